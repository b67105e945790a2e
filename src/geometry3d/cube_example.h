// The cube of edge 4 in "3D Geometrie" (resources/examples/constructions.txt, geometry gallery
// 27): six faces of the planar-figure group built from one table. Its lines besides the
// function module's verbs:
//
//   blatt3d ks3d=2   the sheet of the 2D extents copied into the 3D sheet, the coordinate type
//   wuerfel          the faces 9 to 14 through BuildCubeBody, in this order
#pragma once

// Writes face n (9 to 14) of the cube into slot 80 + n of Figuren3D and shows it in the
// planar-figure dialog, which completes and draws it.
void BuildCubeBody(int n);

void RegistriereWuerfelbeispielverben();
