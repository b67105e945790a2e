// The one-click objects of the point tools: a plane point (tool 2), a trace point on a graph
// (3), a measured value of the current data set (2 in "Daten"), a 3D point (5003) and the end
// points of a 3D segment, line, ray or vector (5015, 5025, 5035, 5045). The handler
// PaintBoxClick_Links_23 writes the object into the first free slot of its family, appends
// the slot to the tool's history (which the undo consumes from the end), shows the object in
// its dialog and redraws. The rules are plain functions, so they are tested without windows.
#pragma once

#include "document/record_types.h"

#include <QString>

struct TKlickaufruf;

// Appends `eintrag` to a history string, except when it is the entry of the family's last slot
// (`letzter`) and the history already ends with it: a full family replaces its last object
// again and again, and the undo must find it there once.
void ErweitereVerlauf(QString &verlauf, const QString &eintrag, const QString &letzter);

// The plane slot of a new point or trace point: the first of 1..10, then 21..40 without an x
// text; 40 when all are used.
int FreierPunktplatz(const TPunkteArray &punkte);
// The name of a point (`spur` false: "A".."J", "K".."Z", "Ä", "Ö", "Ü", "Ë") or of a trace point
// ("P".."Y", "Z", "A".."O", the same umlauts) in plane slot 1..10 or 21..40.
QString Punktname(int slot, bool spur);

// The slot of a new 3D point: the first of 1..30 without an x text, else 30.
int FreierRaumpunktplatz(const TPunkte3DArray &punkte);
// The slot of a new 3D figure of kind 0 segment, 1 line, 2 ray, 3 vector: the first of
// 20k + 1 .. 20k + 20 whose first point has no x text, else 20k + 20.
int FreierRaumfigurplatz(const TZweipunkt3DArray &figuren, int art);
// A slot in two digits ("07", "23").
QString Zweistellig(int slot);

// What the point handler reads besides the document.
struct TPunktklick
{
    int modus = 2;
    QString L, R;          // the readout texts of the click
    bool fotoMit = true;   // the graph window's "Foto mit": names carry their coordinates
};

// A plane point or trace point: the slot it took, or 0 when the readout is " --- " (a trace
// point off the graph). Writes Punkte and appends to `verlauf` (PunktS or TraceS).
int SetzeEbenenpunkt(TPunkteArray &punkte, QString &verlauf, const TPunktklick &k);

// A 3D point from the first point of Flagge (x1Null, x2, x3): the slot it took.
int SetzeRaumpunkt(TPunkte3DArray &punkte, QString &verlauf, const TFlagge &f, bool fotoMit);
// A 3D figure of kind 0..3 from the two points of Flagge: the slot it took.
int SetzeRaumfigur(TZweipunkt3DArray &figuren, QString &verlauf, int art, const TFlagge &f, bool fotoMit);

// TGraphik.PaintBoxClick_Links_23 on the graph window and the document.
void PaintBoxClick_Links_23(const TKlickaufruf &a);
