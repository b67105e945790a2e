// The construction tools of the graph window: what each value of `Modusnummer` means, which
// tool family owns it, and how a pressed tool control turns into a value. Everything here is
// plain data and plain functions of a small state, so the tools can be walked through without
// windows; tool_selector.cpp applies the results to the controls.
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QObject;
class TGraphik;
struct TVorschaukontext;

// The click handlers that the press on the drawing hands an accepted click to. Each is
// installed by the issue that builds its figures (SetzeKlickhandler); a handler not installed
// is skipped.
enum class TKlickhandler {
    Links_23,   // points, trace points, 3D points and figures
    Links_4,    // tangent and normal
    Links_5,    // vertical line
    Links_71,   // circle
    Links_81,   // lines of the assistants
    Links_481,  // secant
    Links_93,   // parabolas
    Links_1011, // closing clicks of figures
    Anzahl
};

// What a click handler gets: the press's sender and pixel, the pixel column replaced by 1 or
// 2 for the first or second triangle of the triangle kit.
struct TKlickaufruf
{
    TGraphik *graphik = nullptr;
    QObject *Sender = nullptr;
    int X = 0, Y = 0;
};
using TKlickfunktion = std::function<void(const TKlickaufruf &)>;
void SetzeKlickhandler(TKlickhandler h, TKlickfunktion f);
const TKlickfunktion &GibKlickhandler(TKlickhandler h);

// When a preview section draws: only after the mouse moved since the last frame (or a tool
// stored a sentinel in altmovex); also without a move, on every tick on which what its frame is
// drawn from changed (the construction state, the picture the paint box shows, ...:
// preview_tick.h); or so too while the current row is a family (" Funktionenschar ").
enum class TNeuzeichnen { NachBewegung, BeiAenderung, NachBewegungOderSchar };
// Which kinds of the current function row a graph-following section works on: any, explicit
// rows (kind 0 or at least 5), curves (kinds 1 to 4), curves whose parameter range is not
// empty (its ends more than 1e-5 apart: Parameterbereich of curve_parameter.h).
enum class TGraphart { Jede, Explizit, Kurve, KurveMitBereich };

// One preview section of the animator tick: its place in the tick's fixed order (`rang`,
// lower first; several sections may share one), the values it draws at, when it redraws,
// and the drawing itself, filled in by the work that builds the section (SetzeVorschau);
// while it is empty the section draws nothing.
struct TVorschauabschnitt
{
    int rang = 0;
    std::vector<int> werte;
    TNeuzeichnen neuzeichnen = TNeuzeichnen::NachBewegung;
    TGraphart graphart = TGraphart::Jede;
    std::function<void(TVorschaukontext &)> zeichne;
};

// One tool family: the values it owns, its base value and the slots that later work fills
// (preview sections, undo). Looked up by value with GibWerkzeug.
struct TWerkzeug
{
    const char *name = "";  // for messages and tests
    int basis = 0;          // base value: the tool as freshly chosen
    std::vector<int> werte; // every value the family owns, base value first
    int wartewert = 0;     // the value while the assistant window asks (0: none)
    // The preview sections of the animator tick for the family's values, in their order.
    std::vector<TVorschauabschnitt> Vorschau;
    // The right click's undo of the family (PaintBoxClick_Rechts or _1000 ask for it).
    TKlickfunktion Rechtsklick;
};

// Every tool family, in a fixed order; a value no family owns (1, -1, 41 to 43, the waiting
// values of the assistants) does nothing on the drawing.
std::span<TWerkzeug> Werkzeugregister();
// The family that works at `modus`; nullptr for values that are no working tool value.
TWerkzeug *GibWerkzeug(int modus);

// Fills the drawing of every preview section of rank `rang` (the order of the animator
// tick's dispatch table, 1 to 49); replaces what was there.
void SetzeVorschau(int rang, std::function<void(TVorschaukontext &)> zeichne);

// The working value of an assistant value (82, 92, 192, 282, 382, 592); other values unchanged.
int Arbeitswert(int modus);
bool IstAssistentenwert(int modus);
// Figure tools (1001 to 4999) undo through the figure undo, all others through the point undo.
bool IstFigurwert(int modus);
// The family number of a value: value / 100 for 2100 to 3300, value / 10 for the 3D tools,
// else the value itself.
int Werkzeugfamilie(int modus);

// --- tool selection ---

// Which window a control belongs to.
enum class TFenster { Graphik, Hauptfenster, Sonst };

// What the selector reads before choosing.
struct TWahllage
{
    int modus = 1;
    int modul = 0; // module index of the main window
    bool tangentenModus = true;
    bool streckenzugmode = false;
};

// A control whose state the choice sets: window ('G' graph, 'F' main) and name; menu items
// are checked, buttons pressed.
struct TKnopfwirkung
{
    char fenster;
    std::string name;
    bool operator==(const TKnopfwirkung &) const = default;
};

enum class TBaukasten { Keiner, Dreieck, Viereck };
enum class TAssistent { Keiner, Flaeche, Koerper };

// The result of one choice.
struct TWahl
{
    bool erkannt = false; // the sender is a tool control; else nothing changes
    int modus = 1;
    bool ausgeschaltet = false; // the tool was active and is switched off (value 1)
    bool tangentenModus = true;
    bool streckenzugmode = false;
    std::vector<TKnopfwirkung> druecken; // pressed or checked when switched on
    bool zweiDISpiegeln = false; // ZweiDIButt pressed and mirrored to the main window
    bool datenpunkteFolgen = false; // the data-point buttons follow ZweiDIButt
    TBaukasten baukasten = TBaukasten::Keiner;
    TAssistent assistent = TAssistent::Keiner; // shown (switched on) or released (off)
    bool koerperSchliessen = false; // "Ursprung" closes the body assistant
};

// The sender table of the tool selector, tested in order: the control `name` of window
// `fenster` pressed in the situation `lage`.
TWahl WaehleWerkzeug(TFenster fenster, std::string_view name, const TWahllage &lage);

// The button of the main window's tool group that shows the tool in force at `modus` in module
// `modul` (the button that chooses its family there, "Ursprungbutton" for no tool); empty where
// the group has none for it (the function tools, the 3D assistants).
std::string HauptfensterWerkzeugknopf(int modus, int modul, bool streckenzugmode);

// Status panel 0 for a value: its prompt text and width (-1: width unchanged), with the
// snap position p (0 to 4) of TrackBar3.
struct TStatusvorgabe
{
    bool gesetzt = false;
    QString text;
    int breite = -1;
};
TStatusvorgabe GibWerkzeugstatus(int modus, bool tangentenModus, int raste);

// The prompt-box toggles and the set-square toggle by value.
bool ZeigeRechteck1(int modus);
bool ZeigeRechteck2(int modus);
bool ZeigeGeoButton(int modus);
// The values the mouse move hands to the preview timer.
bool HatVorschau(int modus);
// The values at which the snap controls and the tool's prompt are prepared.
bool IstGrundwert(int modus);
