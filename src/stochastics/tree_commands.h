// The commands that change the designer tree `Baumdiagramm2` around its current node, as plain
// operations on the record: append, insert and delete nodes, siblings above and below, a new
// successor, the path table as text, the copy and paste of a node's design and the short
// blink that marks the current node. No widgets: the page "Baum" reads the node designer's
// controls into a TKnotenentwurf and calls these. Every loop over a next stage stops at the
// twelve stage arrays (stage 12 has no nodes).
//
// Every command that moves or removes nodes ends a running blink first, so its restore never lands
// on another node; a press while a blink runs is ignored, also by "Kopiere Design" and "Übertrage
// Design", so inverted colours are never copied or kept.
#pragma once

#include "document/record_types.h"

#include <QString>

// The node designer's settings that a new node takes.
struct TKnotenentwurf
{
    QString Text;
    TColor Farbe = clWhite, FarbeRand = clBlack, FarbePfad = clBlack;
    bool TextWeiss = false, TextQuer = false, Rechteck = false;
    bool gestrichelt = false;
    bool verborgen = false; // the hide toggle "Zeige" is down
};

// "Neu": appends a node with parent `mutter` (1 on stage 1) to the current stage; opens the
// stage Stufen + 1. false when nothing was done.
bool HaengeKnotenAn(TBaumDiagramm &b, int mutter, const TKnotenentwurf &e);
// "Einfügen": inserts a node with parent `mutter` at the current position; it keeps the branch
// label and dash style of the node before it (none at position 1).
bool FuegeKnotenEin(TBaumDiagramm &b, int mutter, const TKnotenentwurf &e);
// Removes node k of stage s; the parents of the next stage follow, an emptied last stage
// lowers `Stufen`.
void LoescheKnotenEintrag(TBaumDiagramm &b, int s, int k);
// "Lösche Knoten": the current node with everything below it; never the start node.
bool LoescheKnoten(TBaumDiagramm &b);

// "Neuer Knoten oben", "Neuer Knoten unten", "Neuer Nachfolger": the position of the new node
// (in the current stage, or in the next one for a successor), 0 when nothing was done.
int NeuerKnotenOben(TBaumDiagramm &b, const TKnotenentwurf &e);
int NeuerKnotenUnten(TBaumDiagramm &b, const TKnotenentwurf &e);
int NeuerNachfolger(TBaumDiagramm &b, const TKnotenentwurf &e);

// The number of nodes of stage s + 1 whose parent is node k of stage s.
int Kinderzahl(const TBaumDiagramm &b, int s, int k);

// "Zeige Pfade": one line per path with its node numbers from stage 0, each followed by two
// blanks, lines ended by LF CR.
QString Pfadtabellentext(const TBaumDiagramm &b);

// "Übertrage Design": the copied look; with `mitWK` also the branch label.
void UebertrageKnotendesign(TKnoten &ziel, const TKnoten &design, bool mitWK);

// The blink of the current node: its colours inverted (a white branch complement shows
// silver) until the end restores them.
struct TBlinkspeicher
{
    bool laeuft = false; // Timer2laeuft
    bool mach = false;   // Timer2mach
    TColor AltFarbKnoten = 0, AltFarbPfad = 0;
    bool AltZeichneok = false, Alttextweiss = false;
};
TColor Komplementfarbe(TColor c);
// Starts a blink on the current node; false (and nothing changed) without one or while a
// blink runs.
bool StarteBlinken(TBaumDiagramm &b, TBlinkspeicher &m);
// Restores the node that is current now; true when something was restored.
bool BeendeBlinken(TBaumDiagramm &b, TBlinkspeicher &m);
