// The bodies among the examples of "3D Geometrie": the cube (geometry gallery 27), the pyramid
// (28), the frustum with its lifted tip (29), the two prisms (30, 31) and the exam cube (32),
// each a set of planar faces from one table of its own, written by one routine. A face n is
// written into slot 80 + n of Figuren3D over the reset's defaults and shown in the
// planar-figure dialog, which completes and draws it.
//
//   koerper NAME   the faces of the body NAME in the order of its table ("wuerfel", "pyramide",
//                  "pyramidenstumpf_spitze", "pyramidenstumpf", "prisma", "prisma2",
//                  "abitur2016")
#pragma once

#include <QString>
#include <QStringList>

// Writes the faces of a body; throws std::invalid_argument for an unknown name.
void BaueBeispielkoerper(const QString &name);

void RegistriereKoerperbeispielverben();
