// The undo of the construction tools (a right click on the drawing, or "Zurück" of the touch
// panel) and the one routine that brings an object up in its dialog, shared by the undo and
// the graph window's status-bar panels.
//
// What a tool made is known from two records of the graph window: the mark arrays of the
// closing clicks (ZweipunktS, VieleckS, ...) and the history strings of the one-click tools
// (PunktS, FunkS, KreiseS, ...), stacks of fixed-width entries read from the end. Beside each
// history string this file keeps what the entry wrote: the page and row (or number) of every
// slot it filled and the text the slot held right after the write. An entry is undone only in
// the slots that still hold that text; an entry none of whose slots holds it any more is
// dropped without touching anything, and the next older one is undone instead.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QObject;
class QTabBar;
class QWidget;
class TGraphik;

// --- showing an object in its dialog ---

// One object brought up in its dialog. The steps run in this order, each only when given:
// `geklickt` := true; tab `reiter` of TabControl1 selected (a tab that does not exist is
// ignored); `wechsel` (the dialog's TabControl1Change); `loesche`; `zeige` (the dialog's
// display of the object); `wechsel` again when `wechselDanach`; the dialog shown, the check
// states of `behalten` noted before and set back after; the edit `fokus` focused with the
// caret at its end (an edit that cannot take the focus is left alone).
struct TObjektanzeige
{
    QWidget *dialog = nullptr;
    QTabBar *reiter = nullptr;
    int tab = -1;
    std::function<void()> wechsel;
    std::function<void()> loesche;
    std::function<void()> zeige;
    bool wechselDanach = false;
    bool geklickt = false;
    bool zeigen = false;
    std::vector<QAbstractButton *> behalten;
    const char *fokus = nullptr;
};
void ZeigeObjektImDialog(const TObjektanzeige &a);

// The display of a dialog's object on tab `tab`: the dialog's own TabControl1Change (with the
// sender where it takes one) and zeige(tsIndex); the caller adds what else the case needs.
template <class D>
TObjektanzeige Reiteranzeige(D *d, int tab, QObject *Sender = nullptr)
{
    TObjektanzeige a;
    a.dialog = d;
    a.reiter = d->TabControl1;
    a.tab = tab;
    a.wechsel = [d, Sender] {
        if constexpr (requires { d->TabControl1Change(Sender); })
            d->TabControl1Change(Sender);
        else
            d->TabControl1Change();
    };
    a.zeige = [d] { d->zeige(d->tsIndex); };
    return a;
}

class TVieleckDlg;
// The dialog of record d (0..49) of Vielecke: arcs, angles, quadrilaterals, polygons, triangles.
TVieleckDlg *Vieleckdialog(int d);

// --- the history strings ---

enum class TVerlauf {
    Punkt,      // PunktS: one letter
    Trace,      // TraceS: one letter
    Tangente,   // FunkS: row digit, point digit or "x"
    Normale,    // NormS: as FunkS
    Senkrechte, // SenkrechteS: row 1..8 of the vertical-lines dialog
    Kreis,      // KreiseS: circle digit, "0" = circle 10
    Sekante,    // FunkNeuS: row digit, two point digits or "x"
    Gerade,     // GeradenS: row digit
    Parabel,    // ParabelS: row digit
    Punkt3D,    // Punkt3Ds: two digits
    Strecke3D,  // Streck3DS: two digits, the slot in Figuren3D
    Gerade3D,   // Gerad3DS
    Strahl3D,   // Strahl3DS
    Vektor3D,   // Vektor3DS
};
QString &Verlaufstext(TGraphik &g, TVerlauf v);
// Characters per entry.
int Eintragsbreite(TVerlauf v);

// A slot that a history entry filled: what it is and where, and the text it held after the
// write (filled in by MerkeVerlauf).
struct TVerlaufsplatz
{
    enum class TArt {
        Funktionszeile, // nummer: the function row 1..9; text: its equation
        Punkt,          // nummer: Punkte 1..10, 21..40; text: "x|y"
        Senkrechte,     // seite 0..1 and nummer = row 1..8 of the dialog; text: "x ="
        Kreis,          // nummer: circle 1..10; text: centre "x|y|" radius
        Punkt3D,        // nummer: Punkte3D 1..30; text: "x|y|z"
        Figur3D,        // nummer: slot of Figuren3D; text: both points' coordinates
    };
    TArt art = TArt::Punkt;
    int nummer = 0;
    int seite = 0;
    QString text{};
};
// The slot's text as the document holds it now.
QString Platzinhalt(const TVerlaufsplatz &p);

// Records what the entry at the end of history `v` wrote, right after the tool wrote its
// slots and appended (or kept, for a full family) the entry. Call it also when a full family
// replaced its last slot without extending the history: the record then follows the new text.
void MerkeVerlauf(TGraphik &g, TVerlauf v, std::vector<TVerlaufsplatz> plaetze);
// Forgets every record (tests; a new graph window).
void VergissVerlaeufe();

// The slots the last entry of history `v` names, each with the text it must still hold; an
// entry recorded by MerkeVerlauf gives its slots, any other one the slots read from the entry
// itself (no text: always taken). Empty for an empty history.
std::vector<TVerlaufsplatz> LetzteVerlaufsplaetze(TGraphik &g, TVerlauf v);
// Takes the last entry off history `v` (and its record) and returns the slots that still hold
// what the entry wrote; entries whose slots all changed since are dropped on the way, so the
// result is empty only when the history ran out.
std::vector<TVerlaufsplatz> NimmVerlaufseintrag(TGraphik &g, TVerlauf v);

// The letters of the point tool (trace = false) and trace-point tool: the point a letter
// stands for (Punkte 1..10, 21..40; 0 for any other letter), and the letter of a point.
int PunktZuBuchstabe(QChar buchstabe, bool trace);
QChar BuchstabeZuPunkt(int punkt, bool trace);
// Page (0..2) and row (1..10) of the points dialog that shows Punkte[punkt].
int Punktseite(int punkt);
int Punktzeile(int punkt);

// --- the undo ---

// Modes 1001..4999: one click step back in the middle of a construction, or at the rest step
// the highest object of the family that the tool made and that still exists.
void KonstruktionZurueck1000(QObject *Sender);
// All other modes: the steps of points, trace points, measured values, tangents, normals,
// vertical lines, circles, secants, lines and parabolas, and of the 3D tools.
void KonstruktionZurueck(QObject *Sender);
// Circle k (1..10) of the circle tool back to its defaults.
void SetzeKreisZurueck(int k);

// The 3D tools' part of the undo and of the panels, installed by the space geometry.
struct TRaumteil
{
    // The 3D steps of KonstruktionZurueck (3D point, 3D figures, their step back).
    std::function<void(QObject *Sender)> zurueck;
    // Shows the object of status-bar code 401..600 in its dialog; false for other codes.
    std::function<bool(int code)> zeigeObjekt;
};
void SetzeRaumteil(TRaumteil teil);
const TRaumteil &GibRaumteil();

// Installs the undo into every tool family of the registry.
void InstalliereKonstruktionsZurueck();
