/*
 * Takes back the last step of a drawing tool on a right click, either one click of an unfinished
 * construction or the newest finished object. Figure tools are undone by KonstruktionZurueck1000,
 * which searches the tool's marks from the highest slot down; the other tools go through
 * KonstruktionZurueck and the history strings of the graph window. Beside these strings
 * MerkeVerlauf keeps records of the slots an entry filled and their texts, so that
 * NimmVerlaufseintrag can leave alone what has been changed since. A tool must therefore write its
 * objects and append its entry before it calls MerkeVerlauf.
 */
#include "geometry2d/construction_undo.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "geometry2d/angle_dialog.h"
#include "geometry2d/arc_dialog.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/closing_clicks.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/tool_modes.h"
#include "geometry2d/tool_selector.h"
#include "geometry2d/triangle_dialog.h"
#include "geometry2d/two_point_dialogs.h"
#include "platform/sounds.h"
#include "platform/status_bar.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/main_window_commands.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>

namespace {

// --- the letters of the point and trace-point tools ---

// A run of letters standing for consecutive points, the first one `erster`.
struct TBuchstabenlauf
{
    // Both ends belong to the run, and a letter's point is `erster` plus its distance from `von`.
    char16_t von, bis;
    int erster;
};
// D gives point 4, K gives 21 and Z gives 36. Points 11 to 20 have no letter; the centres of the
// circles lie there.
constexpr TBuchstabenlauf kPunktbuchstaben[] = {
    {u'A', u'J', 1}, {u'K', u'Z', 21}, {u'Ä', u'Ä', 37}, {u'Ö', u'Ö', 38}, {u'Ü', u'Ü', 39}, {u'Ë', u'Ë', 40},
};
// The trace tool covers the same points with other letters: P is point 1, Y is 10, A is 22 and O
// is 36.
constexpr TBuchstabenlauf kTracebuchstaben[] = {
    {u'P', u'Y', 1}, {u'Z', u'Z', 21}, {u'A', u'O', 22}, {u'Ä', u'Ä', 37}, {u'Ö', u'Ö', 38}, {u'Ü', u'Ü', 39}, {u'Ë', u'Ë', 40},
};

const TBuchstabenlauf *Buchstabenlaeufe(bool trace, std::size_t &anzahl)
{
    anzahl = trace ? std::size(kTracebuchstaben) : std::size(kPunktbuchstaben);
    return trace ? kTracebuchstaben : kPunktbuchstaben;
}

// --- the records beside the history strings ---

struct TAufzeichnung
{
    // Serves as the record's key: a record belongs to the newest entry exactly when this text
    // equals the whole current history.
    QString stand; // the history string right after the entry was written
    std::vector<TVerlaufsplatz> plaetze;
};

// One list per history, oldest record first, created empty on first access and kept until the
// program ends.
std::map<TVerlauf, std::vector<TAufzeichnung>> &Aufzeichnungen()
{
    static std::map<TVerlauf, std::vector<TAufzeichnung>> a;
    return a;
}

// A point digit of an entry: "1".."9" rows 1..9, "0" row 10, anything else no point.
int Punktziffer(QChar c)
{
    if (!c.isDigit())
        return 0;
    return c == QLatin1Char('0') ? 10 : c.digitValue();
}

// The text stays null, which later marks the slot as one without a comparison: it is taken back
// whatever it holds now.
TVerlaufsplatz Platz(TVerlaufsplatz::TArt art, int nummer, int seite = 0)
{
    TVerlaufsplatz p;
    p.art = art;
    p.nummer = nummer;
    p.seite = seite;
    return p;
}

// The slots an entry names by itself (no text: they are taken as they are).
std::vector<TVerlaufsplatz> PlaetzeAusEintrag(TVerlauf v, const QString &e)
{
    using A = TVerlaufsplatz::TArt;
    std::vector<TVerlaufsplatz> p;
    // Function rows are named by 1 to 9; "0" names none here, whereas for a point it means row 10.
    auto zeile = [&](QChar c) {
        if (c.isDigit() && c != QLatin1Char('0'))
            p.push_back(Platz(A::Funktionszeile, c.digitValue()));
    };
    auto punkt = [&](QChar c) {
        if (const int n = Punktziffer(c))
            p.push_back(Platz(A::Punkt, n));
    };
    // An entry that is no number becomes 0 and fails the range checks of the 3D cases below.
    const int zahl = e.toInt();
    switch (v) {
    case TVerlauf::Punkt:
    case TVerlauf::Trace:
        if (const int n = PunktZuBuchstabe(e.at(0), v == TVerlauf::Trace))
            p.push_back(Platz(A::Punkt, n));
        break;
    case TVerlauf::Tangente:
    case TVerlauf::Normale:
    case TVerlauf::Sekante:
        // The first digit is the function row, the rest are points: "35" means row 3 and point 5,
        // the secant's "340" means row 3 and points 4 and 10.
        zeile(e.at(0));
        for (int i = 1; i < e.size(); ++i)
            punkt(e.at(i));
        break;
    case TVerlauf::Gerade:
    case TVerlauf::Parabel:
        zeile(e.at(0));
        break;
    case TVerlauf::Senkrechte: {
        // Without a record the row is taken on the page the dialog shows.
        const auto &seitenDienst = Dienste().SenkrechteDlg_Seite;
        // Page 0 serves when the service is not installed, and a negative page is raised to 0
        // below, so that the index into Senkrechten cannot fall below the first page.
        const int seite = seitenDienst ? seitenDienst() : 0;
        if (const int r = e.at(0).digitValue(); r >= 1 && r <= 8)
            p.push_back(Platz(A::Senkrechte, r, std::max(seite, 0)));
        break;
    }
    case TVerlauf::Kreis:
        if (const int k = Punktziffer(e.at(0)))
            p.push_back(Platz(A::Kreis, k));
        break;
    case TVerlauf::Punkt3D:
        if (zahl >= 1 && zahl <= 30)
            p.push_back(Platz(A::Punkt3D, zahl));
        break;
    case TVerlauf::Strecke3D:
    case TVerlauf::Gerade3D:
    case TVerlauf::Strahl3D:
    case TVerlauf::Vektor3D:
        if (zahl >= 1 && zahl <= 80)
            p.push_back(Platz(A::Figur3D, zahl));
        break;
    }
    return p;
}

// Holds the hooks of the 3D part; its `zurueck` may be empty and is tested before each call.
TRaumteil &Raumteil()
{
    static TRaumteil t;
    return t;
}

TGraphik *G() { return Graphik; }

void Neuzeichnen(QObject *Sender)
{
    if (Graphik)
        Graphik->GraphikResize(Sender);
}

void Statusleiste()
{
    if (Graphik && Graphik->StatusBar1)
        Graphik->StatusBar1->update();
}

void Druecke(const char *name)
{
    // Only the checked state changes. In Qt setChecked sends no clicked signal, which is why the
    // callers run TracebuttonClick themselves afterwards.
    if (QAbstractButton *k = GibElement<QAbstractButton>(Graphik, name))
        k->setChecked(true);
}

// --- resetting the slots of an entry ---

void LeereFunktionszeile(int r)
{
    // A cleared row is not empty but holds the bare left side "f(x) =". Numbers outside the table
    // and rows without an object are passed over.
    if (r >= 1 && r < int(Funktionszeilen.size()) && Funktionszeilen[r])
        Funktionszeilen[r]->SetzeGleichung(QStringLiteral("f(x) ="));
}

// Point n through the points dialog: its page chosen and the row's reset pressed.
void SetzePunktzeileZurueck(int n)
{
    if (!PunkteDlg) {
        SetzePunktZurueck(n);
        return;
    }
    // The page is chosen before the press, because the reset button is found by its row alone:
    // point 23 is row 3 of page 1, and point 3 is row 3 of page 0.
    PunkteDlg->TabControl1->setCurrentIndex(Punktseite(n));
    const int r = Punktzeile(n);
    PunkteDlg->SpeedButton90Click(PunkteDlg->Zeilen[std::size_t(r)].reset);
}

// The x of vertical line r on page `seite`; the dialog shows its page again.
void LeereSenkrechte(int seite, int r)
{
    // Eight rows to a page, counted from 1: row 3 of page 2 is entry 19.
    Senkrechten[8 * seite + r].xgleichStr.clear();
    Rufe(Dienste().SenkrechteDlg_zeigeSenk);
}

// The function-row undo's display: redraw, status bar, overview.
void NachFunktionszeile(QObject *Sender)
{
    Neuzeichnen(Sender);
    Statusleiste();
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
}

// Row "1." current again on the main window, after a line or parabola was taken back.
void ErsteZeileAktuell(QObject *Sender)
{
    NachFunktionszeile(Sender);
    Statusleiste();
    if (Form1 && Form1->ComboBox1) {
        Form1->ComboBox1->setCurrentText(QStringLiteral("1."));
        // Called directly so that the row's display is refreshed even if "1." was already
        // selected, when Qt reports no change.
        Form1->ComboBox1Change(Sender);
        Form1->update();
    }
    Statusleiste();
}

// Resets every slot of an undone entry through the controls the user would use.
void SetzePlaetzeZurueck(const std::vector<TVerlaufsplatz> &plaetze)
{
    using A = TVerlaufsplatz::TArt;
    // Circles and 3D objects are not reset here; whoever takes back such an entry has to do it, as
    // KreisZurueck does for circles.
    for (const TVerlaufsplatz &p : plaetze)
        switch (p.art) {
        case A::Funktionszeile:
            LeereFunktionszeile(p.nummer);
            break;
        case A::Punkt:
            SetzePunktzeileZurueck(p.nummer);
            break;
        case A::Senkrechte:
            LeereSenkrechte(p.seite, p.nummer);
            break;
        case A::Kreis:
        case A::Punkt3D:
        case A::Figur3D:
            break; // shown in their dialogs by the steps themselves
        }
}

// --- the figure undo ---

// The values that go one click step back.
bool GehtSchrittZurueck1000(int modus)
{
    // Values reached after at least one click. The caller subtracts 1, so 1052 goes to 1051 and,
    // with another right click, to 1050.
    static constexpr int kWerte[] = {1011, 1021, 1031, 1041, 1051, 1052, 1056, 1057, 1061, 1071, 2101,
                                     2102, 2201, 2202, 2203, 2301, 2302, 2401, 2402, 2403};
    return std::find(std::begin(kWerte), std::end(kWerte), modus) != std::end(kWerte)
           || (modus >= mdVieleckK1 && modus <= mdVieleckK7);
}

void LoescheFigur(const TSchlussfamilie &f, int d, QObject *Sender)
{
    switch (f.bestand) {
    case TBestand::Figuren: {
        // Twenty figures share a dialog: slot 25 belongs to group 1, tab 4, counted from 0. The
        // subtraction of 1 keeps slot 20 in group 0.
        TGeraden2Dlg *dlg = GibZweipunktDialog((d - 1) / 20);
        if (!dlg) {
            Figuren[d].Punkt1.xStr.clear();
            break;
        }
        TObjektanzeige a = Reiteranzeige(dlg, (d - 1) % 20, Sender);
        // Runs inside ZeigeObjektImDialog once the tab has been chosen; the tab's change handler
        // then runs a second time so that the page shows the emptied object.
        a.loesche = [dlg, d] { dlg->loesche(d); };
        a.wechselDanach = true;
        ZeigeObjektImDialog(a);
        break;
    }
    case TBestand::Punkte:
        SetzePunktZurueck(d);
        if (PunkteDlg)
            PunkteDlg->zeigePunk();
        break;
    case TBestand::Vielecke: {
        // Here the slots count from 0 within each ten: record 23 is tab 3 of the quadrilateral
        // dialog. The figures above count from 1 and need the subtraction.
        TVieleckDlg *dlg = Vieleckdialog(d);
        if (!dlg) {
            Vielecke[d].Punkt[1].xStr.clear();
            break;
        }
        // Tab d mod 10 shows record c + tsIndex = d.
        TObjektanzeige a = Reiteranzeige(dlg, d % 10);
        a.loesche = [dlg, d] { dlg->loesche(d); };
        a.wechselDanach = true;
        ZeigeObjektImDialog(a);
        break;
    }
    }
}

// --- the steps of the point-like tools ---

void Schlag() { SpieleKlang(TKlang::Schlag); }
// Goes with the removal of an object or value; Schlag goes with a step back inside a construction.
void Weg() { SpieleKlang(TKlang::Weg); }

bool AufDatenseite()
{
    return Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == mDaten && Form1->PageControl2
           && Form1->PageControl2->currentIndex() == 0;
}

// Takes back the newest entry of `v` whose slots still hold their text; false when none is left.
bool NimmZurueck(TVerlauf v, std::vector<TVerlaufsplatz> &plaetze)
{
    if (!G())
        return false;
    // An empty result means the whole history was used up without finding a slot that could be
    // taken back.
    plaetze = NimmVerlaufseintrag(*G(), v);
    return !plaetze.empty();
}

void KreisZurueck(QObject *Sender)
{
    std::vector<TVerlaufsplatz> plaetze;
    if (!NimmZurueck(TVerlauf::Kreis, plaetze))
        return;
    Weg();
    // A circle's entry is one character wide and names a single circle, so the first slot is
    // enough.
    const int k = plaetze.front().nummer;
    TKreise2dlg *d = Kreise2dlg;
    if (!d) {
        SetzeKreisZurueck(k);
        return;
    }
    // Circles count from 1 and tabs from 0. The dialog exists on this path, so the deletion in
    // SetzeKreisZurueck goes through the dialog's own loesche.
    TObjektanzeige a = Reiteranzeige(d, k - 1, Sender);
    a.loesche = [k] { SetzeKreisZurueck(k); };
    a.wechselDanach = true;
    ZeigeObjektImDialog(a);
}

void ZeileZurueck(TVerlauf v, QObject *Sender, bool ersteZeile)
{
    std::vector<TVerlaufsplatz> plaetze;
    if (!NimmZurueck(v, plaetze))
        return;
    Weg();
    // Resets every slot that is left, so for a secant the function row and its two points
    // together, unless one of them was changed since.
    SetzePlaetzeZurueck(plaetze);
    if (ersteZeile)
        ErsteZeileAktuell(Sender);
    else
        NachFunktionszeile(Sender);
}

// The parabola tools' step back: from, to, altmovex before and after the tool selector.
struct TParabelschritt
{
    // `vorher` is what altmovex holds while the tool selector runs; `nachher`, if given, is what
    // it holds for the AnimatorTimer call after it.
    int von, nach, vorher;
    std::optional<int> nachher;
};
// Read as chains: 94 goes to 93, then 91, then 9; 529 goes to 519, then 509. Each right click
// makes one of these steps.
constexpr TParabelschritt kParabelschritte[] = {
    {91, 9, -11, std::nullopt}, {93, 91, -42, -99}, {94, 93, -9, -99}, {519, 509, -42, -99}, {529, 519, -9, -99},
};

} // namespace

// --- showing an object in its dialog ---

void ZeigeObjektImDialog(const TObjektanzeige &a)
{
    if (!a.dialog)
        return;
    if (a.geklickt)
        a.dialog->setProperty("geklickt", true);
    // A tab outside the bar is ignored and the current one stays, yet the callbacks below still
    // run.
    if (a.reiter && a.tab >= 0 && a.tab < a.reiter->count())
        a.reiter->setCurrentIndex(a.tab);
    // The order matters: the handler first brings the dialog to the chosen tab, only then is the
    // object deleted, and the optional second call shows the result.
    if (a.wechsel)
        a.wechsel();
    if (a.loesche)
        a.loesche();
    if (a.zeige)
        a.zeige();
    if (a.wechsel && a.wechselDanach)
        a.wechsel();
    if (a.zeigen) {
        // The states are noted before show() so that they can be put back if showing the dialog
        // changes them. A null button gets an entry as well, to keep both lists in step.
        std::vector<bool> vorher;
        for (QAbstractButton *k : a.behalten)
            vorher.push_back(k && k->isChecked());
        a.dialog->show();
        a.dialog->raise();
        // Checked ones first: in an exclusive group they uncheck the others themselves.
        for (bool an : {true, false})
            for (std::size_t i = 0; i < a.behalten.size(); ++i) {
                QAbstractButton *k = a.behalten[i];
                // The first pass handles buttons that were checked, the second those that were
                // not; one that already has its old state is left untouched and sends no signal.
                if (!k || vorher[i] != an || k->isChecked() == an)
                    continue;
                QButtonGroup *gruppe = k->group();
                const bool exklusiv = (gruppe && gruppe->exclusive()) || (!gruppe && k->autoExclusive());
                // Qt does not let the checked button of an exclusive group be unchecked, so
                // exclusivity is lifted for this one call and restored right after it.
                if (!an && exklusiv) {
                    if (gruppe)
                        gruppe->setExclusive(false);
                    else
                        k->setAutoExclusive(false);
                }
                k->setChecked(an);
                if (!an && exklusiv) {
                    if (gruppe)
                        gruppe->setExclusive(true);
                    else
                        k->setAutoExclusive(true);
                }
                k->update();
            }
    }
    if (a.fokus)
        Fokussiere(a.dialog, a.fokus);
    else if (a.zeigen)
        Aktiviere(a.dialog);
}

TVieleckDlg *Vieleckdialog(int d)
{
    // Ten records to a dialog: 7 opens the arcs, 14 the angles, 23 the quadrilaterals, 35 the
    // polygons, and from 40 on the triangles.
    switch (d / 10) {
    case 0: return GibVieleckdialog("KreisbogenDlg");
    case 1: return GibVieleckdialog("WinkelDlg");
    case 2: return GibVieleckdialog("ViereckDlg");
    case 3: return GibVieleckdialog("VieleckDlg");
    default: return GibVieleckdialog("DreieckDlg");
    }
}

// --- the history strings ---

QString &Verlaufstext(TGraphik &g, TVerlauf v)
{
    // The result refers to the window's own string, so shortening or clearing it changes the
    // history itself. A caller that needs the present state must copy it, as MerkeVerlauf does.
    switch (v) {
    case TVerlauf::Punkt: return g.PunktS;
    case TVerlauf::Trace: return g.TraceS;
    case TVerlauf::Tangente: return g.FunkS;
    case TVerlauf::Normale: return g.NormS;
    case TVerlauf::Senkrechte: return g.SenkrechteS;
    case TVerlauf::Kreis: return g.KreiseS;
    case TVerlauf::Sekante: return g.FunkNeuS;
    case TVerlauf::Gerade: return g.GeradenS;
    case TVerlauf::Parabel: return g.ParabelS;
    case TVerlauf::Punkt3D: return g.Punkt3Ds;
    case TVerlauf::Strecke3D: return g.Streck3DS;
    case TVerlauf::Gerade3D: return g.Gerad3DS;
    case TVerlauf::Strahl3D: return g.Strahl3DS;
    case TVerlauf::Vektor3D: return g.Vektor3DS;
    }
    return g.PunktS;
}

int Eintragsbreite(TVerlauf v)
{
    // Must agree with the number of characters a tool appends per entry; otherwise the undo would
    // cut entries in the middle and read wrong slots.
    switch (v) {
    case TVerlauf::Tangente:
    case TVerlauf::Normale:
    case TVerlauf::Punkt3D:
    case TVerlauf::Strecke3D:
    case TVerlauf::Gerade3D:
    case TVerlauf::Strahl3D:
    case TVerlauf::Vektor3D:
        return 2;
    case TVerlauf::Sekante:
        return 3;
    default:
        return 1;
    }
}

QString Platzinhalt(const TVerlaufsplatz &p)
{
    using A = TVerlaufsplatz::TArt;
    // The separator keeps different pairs apart: "1" and "23" would otherwise give the same text
    // as "12" and "3".
    const QChar s = QLatin1Char('|');
    switch (p.art) {
    case A::Funktionszeile:
        return p.nummer >= 1 && p.nummer < int(Funktionszeilen.size()) && Funktionszeilen[p.nummer]
                   ? Funktionszeilen[p.nummer]->GibGleichung()
                   : QString();
    case A::Punkt:
        return Punkte[p.nummer].xStr + s + Punkte[p.nummer].yStr;
    case A::Senkrechte:
        return Senkrechten[8 * p.seite + p.nummer].xgleichStr;
    case A::Kreis:
        // Centre and `rechts` decide whether a circle counts as unchanged; a new name, colour or
        // `oben` does not prevent its undo.
        return Punkte[10 + p.nummer].xStr + s + Punkte[10 + p.nummer].yStr + s + Ellipsen[p.nummer].rechts;
    case A::Punkt3D: {
        const TPunkte3D &q = Punkte3D[p.nummer];
        return q.xStr + s + q.yStr + s + q.zStr;
    }
    case A::Figur3D: {
        const TFigur3D &f = Figuren3D[p.nummer][1];
        return f.Punkt[1].xStr + s + f.Punkt[1].yStr + s + f.Punkt[1].zStr + s + f.Punkt[2].xStr + s
               + f.Punkt[2].yStr + s + f.Punkt[2].zStr;
    }
    }
    return {};
}

void MerkeVerlauf(TGraphik &g, TVerlauf v, std::vector<TVerlaufsplatz> plaetze)
{
    // Expects the new entry to be in the history already, as this copy becomes the record's key.
    const QString stand = Verlaufstext(g, v);
    for (TVerlaufsplatz &p : plaetze)
        p.text = Platzinhalt(p);
    // Records that no longer lead up to the history (the entry replaced, the history cleared
    // or shortened) go.
    std::vector<TAufzeichnung> &liste = Aufzeichnungen()[v];
    // What stays is each record whose history is a shorter beginning of the present one. With
    // records for "A", "AB" and "ABC" and the history now "ABD", the first two stay and the third
    // goes.
    std::erase_if(liste, [&](const TAufzeichnung &a) { return a.stand.size() >= stand.size() || !stand.startsWith(a.stand); });
    liste.push_back({stand, std::move(plaetze)});
}

void VergissVerlaeufe()
{
    // The history strings stay as they are; entries still in them are afterwards read from their
    // letters and digits, without a comparison of texts.
    Aufzeichnungen().clear();
}

std::vector<TVerlaufsplatz> LetzteVerlaufsplaetze(TGraphik &g, TVerlauf v)
{
    // Only looks and takes nothing away. A history shorter than one entry gives an empty list.
    const QString &h = Verlaufstext(g, v);
    const int breite = Eintragsbreite(v);
    if (h.size() < breite)
        return {};
    const std::vector<TAufzeichnung> &liste = Aufzeichnungen()[v];
    for (auto a = liste.rbegin(); a != liste.rend(); ++a)
        if (a->stand == h)
            return a->plaetze;
    // Without a matching record the entry's own characters have to do; the slots then carry no
    // text.
    return PlaetzeAusEintrag(v, h.right(breite));
}

std::vector<TVerlaufsplatz> NimmVerlaufseintrag(TGraphik &g, TVerlauf v)
{
    QString &h = Verlaufstext(g, v);
    const int breite = Eintragsbreite(v);
    // Each round cuts one entry, so the loop ends. If the object of C in "ABC" was changed since,
    // C is dropped, B is returned and "A" remains.
    while (h.size() >= breite) {
        std::vector<TVerlaufsplatz> plaetze = LetzteVerlaufsplaetze(g, v);
        // Has to come before the cut: `h` is the live history, and after shortening it would match
        // the record of the entry before.
        std::erase_if(Aufzeichnungen()[v], [&](const TAufzeichnung &a) { return a.stand == h; });
        h.chop(breite);
        // Only the slots that still hold what the tool wrote are taken back.
        std::erase_if(plaetze, [](const TVerlaufsplatz &p) { return !p.text.isNull() && Platzinhalt(p) != p.text; });
        if (!plaetze.empty())
            return plaetze;
    }
    // Reached with less than one entry left; a remainder too short to be read is removed.
    h.clear();
    return {};
}

int PunktZuBuchstabe(QChar buchstabe, bool trace)
{
    std::size_t anzahl = 0;
    const TBuchstabenlauf *l = Buchstabenlaeufe(trace, anzahl);
    // M as a point gives 21 + 2 = 23, C as a trace point 22 + 2 = 24. A letter in no run gives 0,
    // which callers treat as no point.
    for (std::size_t i = 0; i < anzahl; ++i)
        if (buchstabe.unicode() >= l[i].von && buchstabe.unicode() <= l[i].bis)
            return l[i].erster + (buchstabe.unicode() - l[i].von);
    return 0;
}

QChar BuchstabeZuPunkt(int punkt, bool trace)
{
    std::size_t anzahl = 0;
    const TBuchstabenlauf *l = Buchstabenlaeufe(trace, anzahl);
    // The reverse of PunktZuBuchstabe over the same table; a number without a letter, such as 15,
    // gives the null character.
    for (std::size_t i = 0; i < anzahl; ++i)
        if (punkt >= l[i].erster && punkt <= l[i].erster + (l[i].bis - l[i].von))
            return QChar(char16_t(l[i].von + (punkt - l[i].erster)));
    return {};
}

int Punktseite(int punkt)
{
    // Page 0 holds points 1 to 10, page 1 serves up to 30 and page 2 everything above.
    return punkt <= 10 ? 0 : punkt <= 30 ? 1 : 2;
}

int Punktzeile(int punkt)
{
    // Subtracting 1 before the remainder makes 30 and 40 row 10 instead of row 0; 23 becomes row
    // 3.
    return punkt <= 10 ? punkt : (punkt - 1) % 10 + 1;
}

// --- the undo ---

void KonstruktionZurueck1000(QObject *Sender)
{
    TGraphik *g = G();
    if (!g)
        return;
    // An unfinished construction loses just its last click; no object is touched, because the
    // function returns before the marks are searched.
    if (GehtSchrittZurueck1000(Modusnummer)) {
        Modusnummer -= 1;
        g->altmovex = g->altmovey = -111;
        Schlag();
        return;
    }
    const TSchlussfamilie *f = GibSchlussfamilie(Modusnummer);
    if (!f)
        return;
    // The highest slot the tool made whose object still exists; typed objects (mark 0) and
    // cleared ones are passed over.
    const std::span<int> marken = Markenfeld(*g, f->marken);
    for (int d = f->letzter; d >= f->erster; --d) {
        // The bound is tested first because the next test reads the mark. With marks 1, 1, 0 on
        // slots 21 to 23, slot 23 is passed over and 22 is deleted.
        if (std::size_t(d) >= marken.size() || marken[std::size_t(d)] == 0 || Schluesseltext(f->bestand, d).isEmpty())
            continue;
        // Only mark 1 leads to deletion. Any other non-zero mark on an existing object ends the
        // search as well, so older objects behind it stay.
        if (marken[std::size_t(d)] == 1) {
            Weg();
            LoescheFigur(*f, d, Sender);
            marken[std::size_t(d)] = 0;
        }
        break;
    }
}

void KonstruktionZurueck(QObject *Sender)
{
    TGraphik *g = G();
    if (!g)
        return;
    g->altmovex = -41;
    // The 3D tools (3D point, 3D figures, their step back).
    if (Raumteil().zurueck)
        Raumteil().zurueck(Sender);
    std::vector<TVerlaufsplatz> plaetze;
    // Secant: its row and its two points; the lines of the line assistants stay.
    if (Modusnummer == mdSekante)
        ZeileZurueck(TVerlauf::Sekante, Sender, false);
    // Tangent or normal: its row and its point of contact.
    if (Modusnummer == mdTangente)
        ZeileZurueck(g->TangentenModus ? TVerlauf::Tangente : TVerlauf::Normale, Sender, false);
    // Points; in the data module's first page the last measured value instead.
    if (Modusnummer == mdPunkt) {
        // On the data page a right click removes a measured value and leaves the point history
        // alone; the sound comes only if the service reports success.
        if (AufDatenseite()) {
            if (Form1 && Form1->TabSet2 && Dienste().EntferneLetztenMesswert
                && Dienste().EntferneLetztenMesswert(Form1->TabSet2->currentIndex()))
                Weg();
        } else if (NimmZurueck(TVerlauf::Punkt, plaetze)) {
            Weg();
            SetzePlaetzeZurueck(plaetze);
        }
    }
    if (Modusnummer == mdTrace && NimmZurueck(TVerlauf::Trace, plaetze)) {
        Weg();
        SetzePlaetzeZurueck(plaetze);
    }
    if (Modusnummer == mdSenkrechteXa && NimmZurueck(TVerlauf::Senkrechte, plaetze)) {
        Weg();
        SetzePlaetzeZurueck(plaetze);
    }
    // The two branches exclude each other on purpose: the second sets the mode to mdKreis, and
    // with a separate test afterwards the same click would also delete a finished circle.
    if (Modusnummer == mdKreis)
        KreisZurueck(Sender);
    else if (Modusnummer == mdKreisK1) {
        Modusnummer = mdKreis;
        Druecke("KreisButton");
        TracebuttonClick(Sender);
        g->altmovex = -6;
        Schlag();
        g->altmovex = -7;
    }
    // Line assistants.
    if (Modusnummer == mdParallelen || Modusnummer == mdGeradeZweiPunkte || Modusnummer == mdGeradengleichung
        || Modusnummer == mdSekante) {
        // For the secant this is all that happens here, since its entry was already taken back
        // further up.
        if (Form1)
            Form1->ComboBox1Change(Sender);
        if (Modusnummer != mdSekante)
            ZeileZurueck(TVerlauf::Gerade, Sender, true);
    } else if (Modusnummer == mdParallelenK1 || Modusnummer == mdGeradeZweiPunkteK1
               || Modusnummer == mdGeradengleichungK1 || Modusnummer == mdSekanteK1) {
        Schlag();
        // Relies on the value after the first click being the tool's own value with one more digit
        // at the end, so that the integer division yields the tool again.
        Modusnummer /= 10;
        g->altmovex = -5;
        Druecke("ParabelButton");
        TracebuttonClick(Sender);
        g->altmovex = -99;
        AnimatorTimer();
    }
    // Parabolas.
    if (Modusnummer == mdNormalparabel || Modusnummer == mdParabelgleichung
        || Modusnummer == mdParabelDreiPunkte)
        ZeileZurueck(TVerlauf::Parabel, Sender, true);
    for (const TParabelschritt &s : kParabelschritte)
        if (Modusnummer == s.von) {
            Schlag();
            // Pending messages are worked off while the old mode still holds; only then does the
            // mode step back.
            VerarbeiteNachrichten();
            Modusnummer = s.nach;
            g->altmovex = s.vorher;
            Druecke("ParabelButton");
            TracebuttonClick(Sender);
            if (s.nachher)
                g->altmovex = *s.nachher;
            AnimatorTimer();
            // One step per click, even though the mode has just been changed to a value that may
            // stand in the table itself.
            break;
        }
    // Replaces the values set on the way, which only the calls made in between could see.
    g->altmovex = g->altmovey = -111;
}

void SetzeKreisZurueck(int k)
{
    if (k < 1 || k > 10)
        return;
    // An open or hidden dialog object does the reset itself; the lines below serve when there is
    // none.
    if (Kreise2dlg) {
        Kreise2dlg->loesche(k);
        return;
    }
    TPunkte &m = Punkte[10 + k];
    m.xStr.clear();
    m.yStr.clear();
    // Default names run from M for circle 1 to V for circle 10, and both radii go back to "2".
    // Colours and markers are not touched here.
    m.Text = QChar(u'M' + (k - 1));
    Ellipsen[k].rechts = QStringLiteral("2");
    Ellipsen[k].oben = QStringLiteral("2");
}

void SetzeRaumteil(TRaumteil teil)
{
    // Replaces the whole set of hooks, so a hook left empty in `teil` is empty afterwards.
    Raumteil() = std::move(teil);
}

const TRaumteil &GibRaumteil()
{
    return Raumteil();
}

void InstalliereKonstruktionsZurueck()
{
    // Reaches the tools registered at this moment, so it has to run after their registration.
    for (TWerkzeug &w : Werkzeugregister())
        w.Rechtsklick = [](const TKlickaufruf &k) {
            // Decided at the click, not at installation: the mode current then chooses the kind of
            // undo, whichever tool received the click.
            if (IstFigurwert(Modusnummer))
                KonstruktionZurueck1000(k.Sender);
            else
                KonstruktionZurueck(k.Sender);
        };
}
