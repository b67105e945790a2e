// The records of the polygon family (Vielecke 0..49: arcs, angles, quadrilaterals, polygons,
// triangles) as the dialogs and the geometry info table see them, without widgets: the
// font-size steps, the kind names and the info table's cells. The defaults a reset writes are
// the document's (document/object_defaults.h).
#pragma once

#include "document/object_defaults.h"
#include "document/record_types.h"

#include <QString>
#include <QStringList>

#include <vector>

// The corner count a dialog shows for a record: `ecken` held to 3..8 (a damaged document may
// hold any number).
int GezeigteEcken(const TVieleck &r);

// Whether the record is an open polyline ("Streckenzug"): `tt` rounds to 1.
bool IstStreckenzug(const TVieleck &r);

// The font-size arrows: the figure label, both angle labels and the names of corners
// 1..`ecken` 2 larger, without a bound; or 2 smaller, only when the figure label, both angle
// labels and the first corner are all above 2, and even then a size of 2 or less stays as it
// is.
void VergroessereSchriften(TVieleck &r, int ecken = 8);
void VerkleinereSchriften(TVieleck &r, int ecken = 8);

// The kind name a list shows for `ecken` corners (3..8): "Dreieck" .. "Achteck", or for a
// polyline "Streckenzug: n Punkte".
QString Vieleckart(int ecken, bool streckenzug);

// The geometry info table of one record: four rows ("Form", "Punkte", "Längen", "Winkel"),
// column 0 the row titles, one column per corner (at most twelve, at least one). The numbers
// are those the painter stored when it last drew the figure.
std::vector<QStringList> Infotabellenzellen(const TVieleck &r);
// The number of corner columns the table shows for a record: ecken held to 1..12.
int Infotabellenspalten(const TVieleck &r);
// A stored length as the table shows it: 3 significant digits in the general format.
QString Infolaenge(double wert);
// A stored angle: one decimal and "°".
QString Infowinkel(double wert);
