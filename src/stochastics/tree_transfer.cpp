/*
 * Turns the result paths of the simulated tree into two text tables and hands them to the data
 * module as histograms, with a way back to the urn page. The dialog saves the graph window's view
 * before leaving the tree and restores it on return. Module switches can close the dialog on their
 * way, so the handlers show it again at the end, and trageindex tells closeEvent that a transfer
 * is running.
 */
#include "stochastics/tree_transfer.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "stochastics/urn_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QCloseEvent>
#include <algorithm>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace {

constexpr int kStochastik = 2;
constexpr int kDaten = 3;

// Gives -1 without a main window or tab set, which matches neither module constant.
int Modul()
{
    return Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : -1;
}

void WaehleModul(int modul)
{
    if (Form1 && Form1->TabSet1)
        Form1->BetreteModul(modul);
}

void Achsentitel(const char *name, const QString &text)
{
    if (Graphik)
        if (auto *e = GibElement<QLineEdit>(Graphik, QLatin1String(name)))
            e->setText(text);
}

} // namespace

QString Tabellenkopf(int art)
{
    // The order must follow the values of TTabellenart, which index this array.
    static const char *koepfe[] = {"H(i)", "h(i)", "p(i)", "n*p(i)"};
    return QLatin1String(koepfe[std::clamp(art, 0, 3)]);
}

// With 8 trials in summe, a path with 2 hits and wk 0.5 gives "2" for H(i), 0.2500 for h(i),
// 0.5000 for p(i) and 4.0000 for n*p(i).
QStringList Tabellenwerte(const TBaumDiagramm &b, int art, QChar dezimal)
{
    QStringList werte;
    for (qsizetype j = 1; j < b.WKArray.size(); ++j) {
        const TSimulation &pfad = b.WKArray[j];
        if (!pfad.ok)
            continue;
        double wert = 0;
        switch (art) {
        case taH:
            werte << QString::number(pfad.Treffer);
            // Continues the loop over the paths, so a whole number skips the fixed-point
            // formatting below.
            continue;
        case tah:
            wert = b.summe > 0 ? double(pfad.Treffer) / b.summe : 0.0;
            break;
        case tap:
            wert = pfad.wk;
            break;
        default:
            wert = b.summe * pfad.wk;
            break;
        }
        werte << FloatToTextFixed(wert, 10, 4, dezimal);
    }
    return werte;
}

TGittergroesse Gittergroesse(int m)
{
    static constexpr int baender[] = {20, 50, 70, 100, 500};
    // The first band that holds m wins: 20 gives {20, 0}, 21 gives {50, 1} and 501 falls through
    // to {501, 4}.
    for (int i = 0; i < 5; ++i)
        if (m <= baender[i])
            return {baender[i], i};
    return {m, 4};
}

THistogrammUebernahme BildeUebernahme(const TBaumDiagramm &b, int wahl, QChar dezimal)
{
    THistogrammUebernahme u;
    u.m = b.AnzahlKisten;
    const TGittergroesse g = Gittergroesse(u.m);
    u.datenzeilen = g.datenzeilen;
    u.groessenindex = g.groessenindex;
    const int artA = wahl == 1 ? tanp : tap;
    const int artB = wahl == 1 ? taH : tah;
    // Both tables walk the same paths with the same filter, so equal rows of A and B belong to one
    // path.
    u.A = {Tabellenkopf(artA), Tabellenwerte(b, artA, dezimal)};
    u.B = {Tabellenkopf(artB), Tabellenwerte(b, artB, dezimal)};
    return u;
}

QString Uebernahmeachsentitel(int wahl)
{
    return wahl == 1 ? QStringLiteral("H<t>i</t>, n*p<t>i</t> (3D)") : QStringLiteral("h<t>i</t>, p<t>i</t> (3D)");
}

void TUebernahmeDlg::SetzeKnoepfe()
{
    // Exactly one button is enabled, depending on the current module, so call this after a module
    // switch.
    const bool stochastik = Modul() == kStochastik;
    SpeedButton126->setEnabled(stochastik);
    SpeedButton1->setEnabled(!stochastik);
}

// Transfers the tree's results as histograms into the data module.
void TUebernahmeDlg::SpeedButton126Click()
{
    if (!Form1)
        return;
    const int wahl = RadioGroup1Items[1]->isChecked() ? 1 : 0;
    // The view of the tree; a transfer again from the histograms keeps it.
    if (Graphik && Modul() != kDaten) {
        u1 = Graphik->u1;
        u2 = Graphik->u2;
        v1 = Graphik->v1;
        v2 = Graphik->v2;
    }
    // Becomes 1 or 2, never 0, because 0 means that no transfer is running and lets closeEvent ask
    // its question.
    trageindex = wahl + 1;
    WaehleModul(kDaten);
    Achsentitel("Edit1", QStringLiteral("i"));
    Achsentitel("Edit2", Uebernahmeachsentitel(wahl));
    Rufe(Dienste().UebernehmeHistogramme, BildeUebernahme(Baumdiagramm, wahl, DecimalSeparator()));
    trageindex = 0;
    WaehleModul(kDaten);
    Form1->TabControl3Change(this);
    SetzeKnoepfe();
    show();
}

// Choosing what to transfer: repeats the transfer at once while the data module is shown.
void TUebernahmeDlg::RadioGroup1Click()
{
    // Calls the handler directly, since the transfer button itself is disabled in the data module.
    if (Modul() == kDaten)
        SpeedButton126Click();
}

// Goes back to the urn page with the tree's view as it was before the transfer.
void TUebernahmeDlg::SpeedButton1Click()
{
    auto zurueck = [this] {
        if (!Graphik)
            return;
        Graphik->u1 = u1;
        Graphik->u2 = u2;
        Graphik->v1 = v1;
        Graphik->v2 = v2;
    };
    zurueck();
    WaehleModul(kStochastik);
    WaehleStochastikseite(sUrne, this);
    SetzeKnoepfe();
    // The module switch sets extents of its own, and closes the tool windows.
    zurueck();
    if (Graphik)
        Graphik->GraphikResize();
    show();
}

void TUebernahmeDlg::OKBtnClick()
{
    // With 0 set, closing from the data module still asks the question in closeEvent.
    trageindex = 0;
    close();
}

// The question comes last in the condition, so it appears only in the data module with no transfer
// running. A yes cancels the close and returns to the urn page; otherwise the dialog closes
// normally.
void TUebernahmeDlg::closeEvent(QCloseEvent *ereignis)
{
    // The module switches of a transfer close the dialog on their way; they ask nothing.
    if (trageindex == 0 && Modul() == kDaten && FrageZuruecksetzen(Sprachtext(2032))) {
        ereignis->ignore();
        SpeedButton1Click();
        return;
    }
    QDialog::closeEvent(ereignis);
}
