// The closing click of the plane figures built click by click (PaintBoxClick_Links_1011): it
// takes the points the earlier clicks and the preview left in Flagge and the clicked point
// (the readout AnzeigeL, AnzeigeR), writes the figure into the first free slot of its family,
// names or clears its points ("Foto mit"), marks the slot as made by a tool for the undo and
// shows the figure in its dialog. Which slots, marks and dialog belong to a tool is one table.
#pragma once

#include "geometry2d/tool_modes.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

class TGraphik;

// The document array a family writes.
enum class TBestand { Figuren, Punkte, Vielecke };

// The graph window's mark arrays: 1 marks a slot written by a tool's closing click.
enum class TMarkenfeld { ZweipunktS, ZweipunktSenkrechte, ZweipunktParallele, ZweipunktMittelsenkrechte, PunkteSpeicher, VieleckS };

// The dialog that shows a family's figures.
enum class TSchlussdialog { Strecken, Geraden, Halbgeraden, Vektoren, Punkte, Kreisbogen, Winkel, Vierecke, Vielecke, Dreiecke };

// One family: the tool values whose closing click writes it, its slots, its marks, its dialog,
// the dialog's tab of a slot (slot - tabVersatz; none: the tab is left as it is) and the figure
// number handed to the dialog's `zeige` (slot - zeigeVersatz; none: the dialog's tsIndex).
struct TSchlussfamilie
{
    int basis; // the tool's base value (its family in the tool registry)
    std::vector<int> modi;
    TBestand bestand;
    int erster, letzter;
    TMarkenfeld marken;
    TSchlussdialog dialog;
    std::optional<int> tabVersatz;
    std::optional<int> zeigeVersatz;
};

// The family whose closing click works at `modus`, or whose tool owns `modus` (so any value of
// the line tool, 1010 or 1011, finds the lines; every polygon value the polygons); nullptr for
// other values.
const TSchlussfamilie *GibSchlussfamilie(int modus);

// The marks of one array (indexed by slot) and of the family.
std::span<int> Markenfeld(TGraphik &g, TMarkenfeld feld);

// The key of slot p of a document array: the x text of its first point (corner 1 of Vielecke,
// Punkt1 of Figuren); empty when the slot holds no figure.
QString Schluesseltext(TBestand bestand, int p);

// The slot search: from `erster` upwards past every slot that `belegt` says is taken, stopping
// at `letzter` (which is then overwritten).
int FreierPlatz(int erster, int letzter, const std::function<bool(int)> &belegt);
// The first slot of the family neither marked nor holding a first x text; its last slot when
// all are taken.
int FreierPlatz(const TSchlussfamilie &familie, TGraphik &g);

// Marks slot p as written by the family's tool and clears the marks the other tools sharing
// the slot range left on it (a perpendicular's line slot later filled by the line tool must
// not be taken back by the perpendicular's undo); a figure or polygon record is marked in use
// (`geaendert`).
void MarkiereSchlussplatz(const TSchlussfamilie &familie, TGraphik &g, int p);

// The closing click: Modusnummer, Flagge and the readout of `a.graphik` (the graph window when
// null). `a.X` is the triangle kit's solution (1 or 2); `a.Sender` the kit's "Ablegen" button
// when a kit places its figure at its given point. Writes nothing when the click lies within
// 1e-8 of the first point (lines, segments, rays, vectors, angles, arcs, triangles,
// quadrilaterals) or a point to be stored is not a number.
void SchliesseFigurAb(const TKlickaufruf &a);

// Installs SchliesseFigurAb as the click handler of the closing clicks.
void InstalliereSchlussklick();
