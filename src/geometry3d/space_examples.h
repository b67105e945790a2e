// The scenes of "3D Geometrie" among the examples (resources/examples/space_scenes.txt and the
// cube of constructions.txt): vectors, lines, rays, segments, planar figures and planes in the
// slots of Figuren3D, 3D points and bodies (geometry3d/body_examples.h). Their lines besides the
// function module's verbs:
//
//   blatt3d ks3d=T [box=0|1]
//                  the 2D extents copied into the 3D sheet; the coordinate-system type T
//                  (types 0 and 4 put their buttons down in both windows, type 2 has none);
//                  "box" ticks or clears the graph window's "Box" and runs its handler
//   raumachsen negativ=1 null=1
//                  "negativ" and "auch <0" ticked as a click would (type 4: both boxes show)
//   raumfigur S ...
//                  slot S (1..100) of Figuren3D, then shown by the dialog of its group:
//                  art, farbe, mode, gestrichelt, beschrift, fuellfarbe (Farbe2), form
//                  (combobox2itemindex of a planar figure), durchstoss=0 (no automatic piercing
//                  points); per record N (0..3): seiteN (label side, Ort of entry 7), wegN,
//                  merkeN (entry 7 merke); per corner p, q, r, d (entries 1, 2, 10, 11): its
//                  name, p_xyz=x;y;z, p_hilf (guide lines), p_aus (hidden), p_ort1 (name on
//                  the other side), p_farbe; the word durchstossnamen_leer empties the names of
//                  the piercing points. Every figure is in use, complete and computed
//                  (geaendert, linieok, durchstossauto); a planar one is shown (weg,
//                  komplettweg false), finished and of style 13
//   raumpunkt K name= xyz=x;y;z ort=
//                  3D point K, shown without guide lines, then the points dialog
//   koerperreiter N          before the module switch: the body assistant's page N
//   koerperreiter_zeigen     after the finish: the body assistant's page handler
#pragma once

void RegistriereRaumbeispielverben();
