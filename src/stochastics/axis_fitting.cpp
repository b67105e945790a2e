/*
 * Fits the axes of the stochastics graph to the distributions marked as current. A range is
 * divided by the squares available on the axis, rounded to a convenient unit by a ladder of
 * thresholds, and the axis is then placed near zero or centred on the range. PasseStochAchsenAn
 * chooses the ranges for the open page and must fit y before x, because the x margin depends on
 * the new y unit. AktualisiereAchsen applies the result to the graph window and the unit dialogs.
 * The toggle buttons share one global switch, StochAchsenAnpassen, and a button that is down means
 * fitting is off.
 */
#include "stochastics/axis_fitting.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "platform/core/numbers.h"
#include "stochastics/distribution_pages.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "document/module_numbers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QString>

#include <cmath>
#include <numbers>

namespace {

// Round with halves to the even neighbour (the default rounding mode).
int Runde(double x) { return int(std::nearbyint(x)); }

// Rounds to two significant digits by way of text: 123456 becomes "1.2e+05" and so 120000.
double ZweiStellen(double v) { return QString::number(v, 'g', 2).toDouble(); }

struct TStufe
{
    // The unit applies to values above the threshold, up to the threshold of the entry before it.
    // The entries must stay in descending order, as the search stops at the first hit.
    double schwelle, einheit;
};

// Tried top to bottom; the first threshold that v exceeds gives the unit. Note the step between
// 2.1 and 2.7 (3, not 2.5) and the threshold 0.00261 below 0.01.
constexpr TStufe kLeiter[] = {
    {52000, 100000}, {27000, 50000}, {21000, 25000}, {11000, 20000}, {5200, 10000},
    {2700, 5000},    {2100, 2500},   {1100, 2000},   {520, 1000},    {270, 500},
    {210, 250},      {110, 200},     {52, 100},      {27, 50},       {21, 25},
    {11, 20},        {5.2, 10},      {2.7, 5},       {2.1, 3},       {1.1, 2},
    {0.52, 1},       {0.27, 0.5},    {0.21, 0.25},   {0.11, 0.2},    {0.052, 0.1},
    {0.027, 0.05},   {0.021, 0.025}, {0.011, 0.02},  {0.0052, 0.01}, {0.00261, 0.005},
    {0.0021, 0.0025}, {0.0011, 0.002}, {0.00052, 0.001}, {0.00027, 0.0005}, {0.00021, 0.00025},
    {0.00011, 0.0002}, {0.000052, 0.0001},
};

} // namespace

// Takes the range per square and gives a unit: 0.3 exceeds 0.27 and gives 0.5, while 1.05 does not
// exceed 1.1 and still gives 1. Values above or below the ladder are rounded to two digits
// instead.
double StochEinheit(double v)
{
    if (v > 110000)
        return ZweiStellen(v);
    for (const TStufe &s : kLeiter)
        if (v > s.schwelle)
            return s.einheit;
    return ZweiStellen(v);
}

// Einheit, Anfang and Ende are both input and result. The fit is repeated for each current record,
// starting from the axis the previous round left; every placement keeps the number of squares, so
// only unit and position change. faktory is passed by value, so when the y unit itself is being
// fitted, the margin test still sees the unit from before the call.
void AchseStochAnpassen(double &Einheit, int &Anfang, int &Ende, double von, double bis, char Achse,
                        const TBerDatenarray &daten, double faktory)
{
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &r = daten[i];
        if (!r.aktuell)
            continue;
        double d = bis - von;
        if (!std::isfinite(d))
            return; // keeps what earlier distributions produced
        // A y range that starts at about zero is measured from zero up to its top.
        if (Achse == 'y' && von > -0.1 && bis > 0)
            d = bis;
        // Signed on purpose: Anfang may be the larger end, as on a fitted y axis, and the centring
        // below needs the direction.
        const int L = Ende - Anfang;
        const int A = std::abs(L);
        if (A <= 2.1)
            continue; // no room for the range: the axis stays
        // About two squares are kept free for margins. A range of 0 to 100 on 20 squares gives 100
        // / 17.9 = 5.59, hence the unit 10.
        const double v = std::abs(d) / (A - 2.1);
        Einheit = StochEinheit(v);
        const int t = Runde(von / Einheit);
        const int u = Runde(bis / Einheit);
        const int w = u - t;
        // True when the range, counted in units, starts at or above zero and ends within the axis.
        // In the example t = 0 and u = 10 on 20 squares, so the axis can begin just below zero.
        const bool passt = t >= 0 && u <= A - 1;
        // Squares left of zero on a horizontal axis: two for a y unit of about 0.025 or up to
        // 0.0051, otherwise one.
        const int m = (std::abs(faktory - 0.025) < 1e-9 || std::abs(faktory) <= 0.0051) ? 2 : 1;
        // Centres the w units of the range on the axis. For -5 to 5 with unit 1 and L = 20 it
        // gives -10.05, so the axis runs from -10 to 10. The extra 0.1 keeps odd remainders off
        // exact halves, which would otherwise round to the even neighbour, now up and now down.
        const int mitte = Runde(t - (L - w + 0.1) / 2);
        switch (Achse) {
        case 'x':
            if (passt) {
                // Ende still holds the axis end from before this placement. With nBer = 10 and an
                // old end of 20 the unit becomes 1; a unit below 1 is raised to 1 too.
                if (Einheit < 1 || Ende > r.nBer)
                    Einheit = 1;
                Anfang = -m;
                Ende = A - m;
            } else {
                Anfang = mitte;
                Ende = Anfang + L;
            }
            // A standardised distribution overrides the placement above: unit 1 with zero in the
            // middle, -10 to 10 for L = 20.
            if (r.normiert) {
                Anfang = -(L / 2);
                Ende = Anfang + L;
                Einheit = 1;
            }
            break;
        // Placed like 'x', but the computed unit stands, even below 1, and the standardised case
        // gets no special treatment.
        case 'k':
            if (passt) {
                Anfang = -m;
                Ende = A - m;
            } else {
                Anfang = mitte;
                Ende = Anfang + L;
            }
            break;
        default: // 'y'
            // The y axis runs downwards, from A - 1 at the start to -1 at the end, which leaves
            // one square below zero.
            if (passt) {
                Ende = -1;
                Anfang = A - 1;
            } else {
                Anfang = mitte;
                Ende = L + Anfang;
            }
            break;
        }
    }
}

// Each suitable distribution refits the same axes in turn, so later ones build on and replace
// earlier results. Returns false, with `a` untouched, when no distribution qualifies.
bool PasseStochAchsenAn(TStochAchsen &a, int seite, int sigmaBreite, const TBerDatenarray &daten)
{
    const char art = sigmaBreite == 3 ? 'k' : 'x';
    const double b = sigmaBreite == 3 ? 3 : 5;
    bool gepasst = false;
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &r = daten[i];
        if (!r.aktuell)
            continue;
        if (seite > 2) {
            if (r.BerPunkte.isEmpty() || r.Sigma == 0)
                continue;
            const int mitte = Runde(r.mue);
            // The bar at the rounded mean stands for the highest one; a mean of 2.5 rounds to
            // index 2. A cumulative distribution needs the height 1 instead.
            const double spitze = mitte >= 0 && mitte < r.BerPunkte.size() ? r.BerPunkte[mitte] : 0;
            AchseStochAnpassen(a.faktory, a.v1, a.v2, 0, r.summiert ? 1 : spitze, 'y', daten, a.faktory);
            // Either the whole range 0 to nBer or three sigma around the mean. For mue = 50, Sigma
            // = 5 and 20 squares, 35 to 65 gives the unit 2 and an axis from 15 to 35 units, that
            // is 30 to 70.
            if (art == 'x')
                AchseStochAnpassen(a.faktor, a.u1, a.u2, 0, r.nBer, 'x', daten, a.faktory);
            else if (r.normiert)
                AchseStochAnpassen(a.faktor, a.u1, a.u2, -b, b, art, daten, a.faktory);
            else
                AchseStochAnpassen(a.faktor, a.u1, a.u2, r.mue - b * r.Sigma, r.mue + b * r.Sigma, art,
                                   daten, a.faktory);
            gepasst = true;
        } else if (seite == 2) {
            // Mode 2 is accepted with sigmanorm 0, because it uses the fixed standardised height
            // and range and does not divide by sigma.
            if (r.Normalmodus <= 0 || (r.sigmanorm == 0 && r.Normalmodus != 2))
                continue;
            const bool s = r.normiertnorm || r.Normalmodus == 2;
            // Peak of the normal density, 1 / (sigma * sqrt(2 pi)): about 0.2 for sigma 2. The
            // standardised curve peaks at 0.399, taken as 0.4.
            const double spitze = r.summiertnorm ? 1
                                  : s            ? 0.4
                                                 : 1 / std::sqrt(2 * std::numbers::pi * r.sigmanorm * r.sigmanorm);
            AchseStochAnpassen(a.faktory, a.v1, a.v2, 0, spitze, 'y', daten, a.faktory);
            if (art == 'x') {
                // The general curve is fitted over six sigma each way by the 'k' rule, so that a
                // small sigma may get a unit below 1.
                if (s)
                    AchseStochAnpassen(a.faktor, a.u1, a.u2, -b / 2, b / 2, 'x', daten, a.faktory);
                else
                    AchseStochAnpassen(a.faktor, a.u1, a.u2, r.mueNorm - 6 * r.sigmanorm,
                                       r.mueNorm + 6 * r.sigmanorm, 'k', daten, a.faktory);
            } else if (s) {
                AchseStochAnpassen(a.faktor, a.u1, a.u2, -b, b, 'k', daten, a.faktory);
            } else {
                AchseStochAnpassen(a.faktor, a.u1, a.u2, r.mueNorm - b * r.sigmanorm,
                                   r.mueNorm + b * r.sigmanorm, 'k', daten, a.faktory);
            }
            gepasst = true;
        }
    }
    return gepasst;
}

namespace {

// Names a unit that lies within 0.001 of a listed constant, so 0.7854 is shown as "Pi/4". Other
// values are written as numbers with the program's decimal separator.
QString EinheitText(double f, std::initializer_list<std::pair<double, const char *>> namen)
{
    for (const auto &[c, text] : namen)
        if (std::abs(f - c) < 0.001)
            return QString::fromLatin1(text);
    return QString::number(f).replace(QLatin1Char('.'), DecimalSeparator());
}

void SchreibeEinheitEdit(const char *dialog, const QString &text)
{
    QWidget *d = GibFormular(QString::fromLatin1(dialog));
    if (!d)
        return;
    if (auto *e = GibElement<QLineEdit>(d, QStringLiteral("Edit1")))
        e->setText(text);
}

} // namespace

// Does nothing unless the stochastics module shows a page from index 2 on and fitting is switched
// on. Once the first check is passed, resizeoff is false on return whichever way the function
// leaves, so a caller that wants it set must set it again.
void AktualisiereAchsen()
{
    if (!Form1 || !Graphik || !Form1->TabSet1 || !Form1->PageControlStochU1)
        return;
    struct TEnde
    {
        ~TEnde()
        {
            if (Graphik)
                Graphik->resizeoff = false;
        }
    } ende;
    if (Form1->TabSet1->currentIndex() != mStochastik || Form1->PageControlStochU1->currentIndex() < 2
        || !StochAchsenAnpassen)
        return;
    Graphik->resizeoff = true;
    TStochAchsen a{Graphik->u1, Graphik->u2, Graphik->v1, Graphik->v2, Graphik->faktor, Graphik->faktory};
    if (!PasseStochAchsenAn(a, Form1->PageControlStochU1->currentIndex(), StochSigmaBreite, BerDaten))
        return;
    constexpr double pi = std::numbers::pi;
    Graphik->faktor = a.faktor;
    Graphik->faktory = a.faktory;
    // The y unit slider shows the fitted unit, so that the document stores the view's unit.
    Graphik->ZeigeYEinheitstellung();
    SchreibeEinheitEdit("EinheitXDlg", EinheitText(a.faktor, {{pi / 4, "Pi/4"}}));
    SchreibeEinheitEdit("EinheitYDlg",
                        EinheitText(a.faktory, {{pi, "Pi"}, {pi / 2, "Pi/2"}, {pi / 3, "Pi/3"}, {pi / 4, "Pi/4"}}));
    // Both sets of bounds get the same values, so the plain and the 2D bounds agree after a fit.
    Graphik->u1 = Graphik->u12D = a.u1;
    Graphik->u2 = Graphik->u22D = a.u2;
    Graphik->v1 = Graphik->v12D = a.v1;
    Graphik->v2 = Graphik->v22D = a.v2;
}

namespace {

QToolButton *gAuto[3] = {}; // SpeedButton198 "Norm.", SpeedButton209 "Bin.", SpeedButton210 "Test"

} // namespace

void ErzeugeAchsenknoepfe(QWidget *seiteNorm, QWidget *seiteBin, QWidget *panel)
{
    const struct
    {
        QWidget *eltern;
        const char *name;
        bool sichtbar;
    } knoepfe[] = {{seiteNorm, "SpeedButton198", true}, {seiteBin, "SpeedButton209", true},
                   {panel, "SpeedButton210", false}}; // the "Test" page is not built yet
    for (int i = 0; i < 3; ++i) {
        auto *b = new QToolButton(knoepfe[i].eltern);
        b->setObjectName(QLatin1String(knoepfe[i].name));
        b->setCheckable(true);
        b->setGeometry(4, 424, 26, 22);  // a glyph toggle
        b->setVisible(knoepfe[i].sichtbar);
        QObject::connect(b, &QToolButton::clicked, b, [b] { SpeedButtonAutoClick(b); });
        // Empties the slot when the page deletes its button, so that the loops over gAuto never
        // reach a dead pointer.
        QObject::connect(b, &QObject::destroyed, [i] { gAuto[i] = nullptr; });
        gAuto[i] = b;
    }
    BeschrifteAchsenknoepfe();
}

// Also brings the buttons in line with the switch, inverted: down means no fitting.
void BeschrifteAchsenknoepfe()
{
    for (QToolButton *b : gAuto)
        if (b) {
            b->setText(Sprachtext(1418));
            b->setToolTip(Sprachtext(1418));
            const QSignalBlocker stumm(b);
            b->setChecked(!StochAchsenAnpassen);
        }
}

// The clicked button decides; its siblings and the twin in Stochdlg are set to match with signals
// blocked. Switching fitting off leaves the axes as they are, while switching it on refits and
// recomputes at once.
void SpeedButtonAutoClick(QObject *Sender)
{
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    if (!knopf)
        return;
    StochAchsenAnpassen = !knopf->isChecked();
    for (QToolButton *b : gAuto)
        if (b && b != knopf) {
            const QSignalBlocker stumm(b);
            b->setChecked(knopf->isChecked());
        }
    if (QWidget *twin = GibFormular(QStringLiteral("Stochdlg")))
        if (auto *b = GibElement<QAbstractButton>(twin, QStringLiteral("SpeedButton209"))) {
            const QSignalBlocker stumm(b);
            b->setChecked(knopf->isChecked());
        }
    if (!StochAchsenAnpassen)
        return;
    {
        struct TEnde
        {
            ~TEnde()
            {
                if (Graphik)
                    Graphik->resizeoff = false;
            }
        } ende;
        if (Graphik)
            Graphik->resizeoff = true;
        AktualisiereAchsen();
        // Set again because AktualisiereAchsen lowers the flag when it returns.
        if (Graphik)
            Graphik->resizeoff = true;
        BerechneBinomial();
        if (Graphik)
            Graphik->resizeoff = true;
        AktualisiereBinomial();
    }
    // Called after the block, when the guard's destructor has already set resizeoff to false.
    if (Graphik)
        Graphik->GraphikResize();
}
