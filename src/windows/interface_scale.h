// The interface scale of 100 % or 125 % and the two layouts of the graph window (docked
// beside the main window, or maximised for a presentation).
//
// `Vergroessere` scales every control by 124/100 by its edges, fonts by the exact factor, fixed,
// minimum and maximum sizes with them, and goes back to exactly the sizes from before unless a
// control was changed meanwhile. `SkaliereFenster` is the one routine for every window; it notes
// the scale a window has and leaves the controls of an owned dialog to that dialog. The application
// filter `InstalliereFensterpflege` gives every dialog, table and tool window the current scale
// when it is shown and pulls each shown window into the work area (`BerechneFensterplatz`).
#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

class QObject;
class QWidget;

// The docked graph window's width at 125 %: its width scaled with the interface, 844 on work
// areas narrower than 1370 pixels, 756 below 1302; on screens above 105 dpi the room right of
// the main window minus 10 pixels, at most troupbox1Breite / 290 * 707.
int BerechneGrafikbreiteGross(int breite, int arbeitsbreite, int dpi, int troupbox1Breite,
                              const QRect &hauptfenster);

// The main window's corner after a scale switch, where a start at that scale puts it: at 125 %
// two pixels into the work area, never lower than the work area allows for its height; at 100 %
// the start's corner (BerechneHauptfensterplatz), so that a round trip leaves the window where
// it started.
QPoint BerechneSkalierungsplatz(const QRect &arbeitsflaeche, bool gross, int dpi, int fensterhoehe);

// A length of the 100 % layout at the interface scale `gross` (125 %) or as it is, and a
// length at that scale back in the 100 % layout (EntwurfsLaenge(SkaliereLaenge(w, g), g) == w).
int SkaliereLaenge(int wert, bool gross);
int EntwurfsLaenge(int wert, bool gross);

// Scales every child control of `fenster` (geometry, explicitly set fonts and any fixed,
// minimum or maximum size) and, with `mitGroesse`, the window's own size with its bounds (a
// window of fixed size too) to 125 % (gross) or back to 100 %. Going back restores the sizes a
// control had before it was enlarged unless it was changed meanwhile, so switching back and
// forth never drifts. A window that already has the scale is left alone.
void SkaliereFenster(QWidget *fenster, bool gross, bool mitGroesse);

// Whether `fenster` has the 125 % scale (SkaliereFenster).
bool IstSkaliert(const QWidget *fenster);

// Whether a window is being scaled now: its controls take their new places one after the other,
// so a control that lays out others by their sizes waits for the end (each control is placed
// from its own place before the switch).
bool SkalierungLaeuft();

// The one-line labels of `fenster` that still stand where the 125 % scale put them, each as
// wide as the scale makes it for the caption it shows now: the few pixels the scale added for
// an earlier caption go, and the new one gets what it misses. A labelling calls it, so that a
// label after a language switch stands as in a program started in that language.
void PasseLabelbreitenAn(QWidget *fenster);

// Puts `w` at `entwurf`, a place of the 100 % layout, at the scale its window has: a control
// placed again by its builder while 125 % is on (one the start made without a place) gets the
// scaled place, and the switch back to 100 % gives it `entwurf` exactly.
void SetzeEntwurfsplatz(QWidget *w, const QRect &entwurf);

// The place of `w` in the 100 % layout: while its window has the 125 % scale, the design place
// noted for it when it still stands where the scale put it, else its geometry scaled back.
QRect GibEntwurfsplatz(const QWidget *w);

// Moves `w` to `platz` (a place at the scale its window has) with its design size at that
// scale: a control that layouts move about while 125 % is on keeps one size wherever a scale
// switch found it, and the switch back to 100 % gives its design size.
void VerschiebeMitEntwurfsgroesse(QWidget *w, const QPoint &platz);

// Gives `w` the width `breite` of the 100 % layout at its design place, at the scale its window
// has (a control sized by another's width keeps the size the scale gives every control).
void SetzeEntwurfsbreite(QWidget *w, int breite);

// Runs `baue`, which builds controls with places and fonts of the 100 % layout, as at 100 %:
// while 125 % is on, the two main windows' controls go back to their design places and fonts
// for it and take the scale again afterwards, the new ones with them, so that the switch back
// to 100 % gives every one its design place. At 100 % it only runs `baue`.
void BaueImEntwurfsmass(const std::function<void()> &baue);

// The corner that puts a window frame `rahmen` inside the work area, moved as little as it
// can; a frame larger than the work area starts at its left or top edge.
QPoint BerechneFensterplatz(const QRect &rahmen, const QRect &arbeitsflaeche);

// Moves a top-level window into its screen's work area (`GibArbeitsflaeche`), or into
// `arbeitsflaeche`, where the window system lets the program place windows.
void PlatziereImArbeitsbereich(QWidget *fenster);
void PlatziereImArbeitsbereich(QWidget *fenster, const QRect &arbeitsflaeche);

// Every dialog, table and tool window of the program takes the current interface scale when
// it is shown and is placed inside the work area (the two main windows keep their own rules,
// and a table docked below the main window takes the docking's place).
class TGraphik;
void InstalliereFensterpflege(TGraphik &g);

// The interface scale: both windows, the docked width and the check marks and captions that
// show it. Nothing happens when the scale already is `gross`.
void Vergroessere(bool gross, const QRect &arbeitsflaeche, int dpi);
// The same with the primary screen's work area and resolution.
void Vergroessere(bool gross);

// Connects the graph window's two scale buttons to the main window's option.
class TGraphik;
void VerbindeSkalierungsknoepfe(TGraphik &g);

// The presentation layout and its switches.
#include "windows/presentation_layout.h"
