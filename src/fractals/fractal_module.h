// The fractal module's routines on the windows: the escape-time and Lyapunov drawings into a
// picture with progress and stop, the preview with its cache, the redraw button of the graph
// window with its stop button, the type switch, and the services the rest of the program
// calls (shell/services.h).
//
// Every change ends in the screen redraw, which in "Fraktale" also marks the fractal picture out
// of date ("Neu zeichnen") exactly while the picture is not the one the settings give at its
// size (`FraktalbildVeraltet`); the settings' own handlers mark it at once
// (`MarkiereFraktalbildVeraltet`), and with "sofort neu" the end of the user's input (Return or
// leaving an edit, an item, a box or a slider let go: `VerbindeFraktaleingaben`) draws it. A
// Reset of the user, in this module or another, clears the picture to white (`LeereFraktalbild`);
// full screen and the scale switch ask for the same drawing when their layout is done
// (`ZeichneVeraltetesFraktalbild`). An open clears the preview of the document before, and its
// picture unless it is the new document's. The stop (`StopButtonClick`) is the one stop of every
// drawing: one drawing runs at a time (what comes while it processes messages stops it and runs
// after it, platform/pending_messages.h); its workers read its stop flag directly
// (`GibGehalteneRasterspalten` counts the columns they hold), so the stop ends them at once, ends
// the job in whatever phase, and leaves the picture as drawn until a drawing is asked for.
#pragma once

#include "fractals/fractal_raster.h"

class QImage;
class QLabel;

// Installs the fractal services: FraktalUpdate, EinmalZeichnen, TabControl1Change.
void InstalliereFraktaldienste();

// Gathers the settings of type 41 or 42 (records 41..49, the working palette, the "invers"
// box) for one picture.
TFraktalbild GibFraktalbild(int Typ);
TLjapunowbild GibLjapunowbild();

// What the drawings into a picture report their progress to.
enum class TZeichenziel
{
    Bild,     // the graph window's picture
    Vorschau, // a preview box: fills or reads the preview cache
    Ausgabe,  // a picture of a print, a copy or a poster: it runs to its end, or to its own stop
};

// TForm1.ZeichnenFraktale and TForm1.ZeichnenLyapunow: set the stop flag, read the settings,
// clear the flag and draw into `bild` on all cores, processing pending messages while the
// workers run; a set stop flag ends the drawing at the next column and the drawn columns stay.
// A drawing of the screen is also ended by a request of the user that comes meanwhile; one of
// `TZeichenziel::Ausgabe` only by a stop button.
// `zeigen` is called with the picture between columns so it can be shown as it grows. Returns
// the number of columns drawn. `spalten` hears of every column x of the width before it is
// drawn (or of the columns finished so far while the workers draw).
int ZeichnenFraktale(QImage &bild, int Typ, TZeichenziel ziel,
                     const std::function<void(const QImage &)> &zeigen = {},
                     const std::function<void(int x, int breite)> &spalten = {});
int ZeichnenLyapunow(QImage &bild, TZeichenziel ziel,
                     const std::function<void(const QImage &)> &zeigen = {},
                     const std::function<void(int x, int breite)> &spalten = {});

// TForm1.EinmalZeichnen: when a preview is wanted (boxzeichnen) and no example is being
// applied, draws the current type into the preview box; clears boxzeichnen.
void EinmalZeichnen();

// The preview box of the layout shown: the main window's, or the graph window's while it is
// maximised; null while it has no size.
QLabel *Vorschauziel();

// Whether a drawing asked for while a document opened (its preview, or its picture) waits to
// run once the open has ended and the windows are shown, or runs now.
bool FraktalzeichnungWartet();

// The phase of that drawing job: none, waiting (for the open, the windows or another drawing),
// its preview, between its preview and its picture, its picture.
enum class TAuftragsphase
{
    Keine,
    Wartet,
    Vorschau,
    Zwischen,
    Bild,
};
TAuftragsphase GibAuftragsphase();

// How many drawings of the fractal module are on the stack now: 0 or 1.
int GibZeichentiefe();

// TGraphik.ZeichnenButtonClick: draws the current type into the graph window's picture with
// the controls that could start other work disabled and the stop button shown; the picture
// is kept in Fraktalbitmap. Before start-up has completed only the picture window is noted.
void ZeichnenButtonClick();

// The user's Reset, in "Fraktale" or in another module: the graph window's picture cleared to
// white and marked out of date; with "sofort neu" the reset's picture is drawn once the windows
// are laid out and the module is shown, else the picture stays white until a drawing is asked
// for.
void LeereFraktalbild();

// Whether the graph window's picture is not the one the current settings and picture size
// give: never drawn whole, or a record, the type or the size changed since it was drawn.
bool FraktalbildVeraltet();

// An input of the fractal panels (or a mouse action on the picture) changed what the picture
// shows: the picture is marked out of date ("Neu zeichnen").
void MarkiereFraktalbildVeraltet();

// The user ended an input of the fractal panels (a text with Return or by leaving its edit, a
// list item chosen, a box or button clicked, a slider let go): with "sofort neu" a picture an
// input marked out of date is drawn once the change has come in, as a drawing the user asks for;
// a stop of the user since the input's change ended that picture too (the press on a stop button
// ends the input of the field it takes the keys from).
void BeendeFraktaleingabe();

// Ties the end of every input below `panel` (edits, lists, check boxes, radio buttons, sliders,
// the colour-scheme buttons) to BeendeFraktaleingabe.
void VerbindeFraktaleingaben(QWidget *panel);

// TGraphik.StopButtonClick, the one stop of the fractal drawings: every drawing running (also
// one another drawing runs inside) ends, its workers leave their columns at once, and the
// drawing job ends in whatever phase; the picture keeps the columns drawn, marked out of date,
// and is not drawn again until a drawing is asked for.
void StopButtonClick();

// The open command's Reset: the preview of the document before is cleared to white and the
// drawing job planned for it dropped; once the open has ended its picture is cleared too unless
// it is the one the new document gives, so nothing of it stays under the next one. With
// "sofort neu" the blank picture is drawn then, else it stays white, marked out of date, until
// a drawing is asked for.
void LeereFraktalbildVorDokument();

// The working state the drawings read, rebuilt from the records: smoothing base, colour modes
// and palette, the editor formula and the real pair, the own Lyapunov map; the type tab shows
// the marked type.
void FraktalUpdate();

// The type switch of the main window's type tabs (0 Mandelbrot, 1 Julia, 2 Lyapunov).
void TabControl1Change();
// Selects type `typ` (0 Mandelbrot, 1 Julia, 2 Lyapunov) on the type tabs, building the
// fractal controls first, and runs the type switch.
void WaehleFraktaltyp(int typ);
// Shows type `typ` on the type tabs without running the type switch, building the fractal
// controls first (an example started from another module finds its tab there).
void ZeigeFraktaltyp(int typ);

// Creates the fractal controls of both windows that do not exist yet.
void ErzeugeFraktalsteuerelemente();
