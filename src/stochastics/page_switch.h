// The page switch of the stochastics panel (`PageControlStochU1`): a change the user makes
// (mouse, keyboard or wheel on the tab bar) first remembers the page being left in `altertab`
// and then runs the switch with the tab bar as sender, which ends with the reset question. Code
// selects a page with WaehleStochastikseite, which runs the same switch with its own sender and
// never asks.
//
// A user's change is kept apart from one made by code: an event filter on `PageControlStochU1`
// marks the handling of mouse, key and wheel input, and only an index change inside it runs the
// switch with the tab bar as sender, which ends with the reset question. Code calls
// `WaehleStochastikseite(seite, Sender)`, which sets the index with signals blocked and runs the
// switch with its own sender (no question).
#pragma once

#include <QString>

#include <functional>

class QObject;
struct TBaumDiagramm;
class TForm1;

// TForm1.PageControlStochU1Changing: altertab := the page shown now. Never refuses.
void PageControlStochU1Changing();
// TForm1.PageControlStochU1Change: arranges both windows for the page now selected, refits the
// axes, recomputes, redraws; asks the reset question only when Sender is the page control of
// the main window or of the graph window.
void PageControlStochU1Change(QObject *Sender);
// TGraphik.PageControlStochGraChange: the main window's page control takes the page of the
// graph window's page tabs; with those tabs as Sender the switch then runs (and asks).
void PageControlStochGraChange(QObject *Sender);
// Selects page `seite` from code (no handler runs on the selection) and runs the switch with
// `Sender`.
void WaehleStochastikseite(int seite, QObject *Sender);

// The text of the reset question for page `seite`; empty for page 5, which keeps the last text.
QString ZuruecksetzFrage(int seite);
// The reset question (replaceable, so tests answer it); true for "Ja".
extern std::function<bool(const QString &frage)> FrageZuruecksetzen;

// The graph window's controls that follow the orientation of a tree: the size buttons' glyphs
// and hints, the start-point edits, the path labels of the designer.
void SetzeBaumrichtung(bool waagerecht);
// The graph window's orientation buttons and layout sliders show a tree's layout.
void SpiegleBaumregler(const TBaumDiagramm &baum);

// Connects the page control of `f` to the switch (once per main window).
void VerbindeSeitenwechsel(TForm1 &f);
