/*
 * Fits the axes of the graph window to the current data set. achsenanpassen reads minimum and
 * maximum from the statistics, AchseAnpassen picks a readable unit and new edges for y and then x,
 * and the results go straight into the fields of Graphik. An axis whose Achsenreserve entry (15
 * for x, 16 for y) has Art 1 then gets exponent and decade size from BerechneLogAchse; if its
 * minimum or maximum is not positive, saved values are put back and a message is shown.
 */
#include "data/axis_fitting.h"

#include "data/data_panel.h"
#include "axes/scale_controls.h"
#include "data/data_set_stats.h"
#include "document/document_globals.h"
#include "platform/core/number_text.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/unit_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

// Rounds halves to even, as the axis edges need.
double RundeGerade(double z)
{
    return std::nearbyint(z);
}

} // namespace

double LesbareEinheit(double roh)
{
    // Neighbouring bands meet, as 5.2 * z is 0.52 times the next power, so each power takes over
    // where the last one ends. For example 1.27 lies above 1.1 and gives 2, while 1.05 is rounded
    // down to 1.
    for (int k = -4; k <= 4; ++k) {
        const double z = std::pow(10.0, k);
        if (roh > 0.52 * z && roh <= 1.1 * z)
            return 1 * z;
        if (roh > 1.1 * z && roh <= 2.1 * z)
            return 2 * z;
        if (roh > 2.1 * z && roh <= 2.6 * z)
            return 2.5 * z;
        if (roh > 2.6 * z && roh <= 5.2 * z)
            return 5 * z;
    }
    if (roh > 52000 && roh <= 110000)
        return 100000;
    // Outside the table: two significant digits.
    const std::optional<long double> r = TextToFloat(FloatToTextGeneral(roh, 2, 0, QLatin1Char('.')),
                                                     QLatin1Char('.'));
    return r ? double(*r) : roh;
}

void AchseAnpassen(char achse, double low, double high, double &einheit, int &erste, int &zweite, double faktory)
{
    double bereich = high - low;
    // Without clearly negative values the y range counts from 0, so data from 20 to 30 are sized
    // for 30, not 10.
    if (achse == 'y' && low > -0.1 && high > 0)
        bereich = high;
    // A range of nothing (one x value, or all y 0) still needs a unit.
    if (!(bereich > 0))
        bereich = std::abs(high) > 0 ? std::abs(high) : 1;
    if (!std::isfinite(bereich))
        return;
    const int D = zweite - erste;
    const int L = std::abs(D);
    // The divisor below is L - 2.1, which is positive only from 3 cm on. Nothing is written until
    // einheit is assigned, so every early return leaves the caller's unit and edges as they were.
    if (L < 3)
        return;
    const double roh = std::abs(bereich) / (L - 2.1);
    const double neu = LesbareEinheit(roh);
    if (!(neu > 0) || !std::isfinite(neu))
        return;
    const double cLow = RundeGerade(low / neu), cHigh = RundeGerade(high / neu);
    // The limit keeps the later conversions to int in range.
    if (!std::isfinite(cLow) || !std::isfinite(cHigh) || std::abs(cLow) > 1e6 || std::abs(cHigh) > 1e6)
        return;
    einheit = neu;
    const bool innen = cLow >= 0 && cHigh <= L - 1;
    if (achse == 'x') {
        if (innen) {
            // These small y units move the left edge one centimetre further out, so faktory must
            // already be the fitted one; this is why y is fitted before x.
            const bool langeZahlen = std::abs(faktory - 0.025) < 1e-9 || std::abs(faktory) <= 0.0051;
            erste = langeZahlen ? -2 : -1;
            zweite = erste + L;
        } else {
            erste = int(RundeGerade(cLow - (D - (cHigh - cLow) + 0.1) / 2));
            zweite = erste + D;
        }
    } else {
        if (innen) {
            zweite = -1;
            erste = L - 1;
        } else {
            // D is negative here because erste is the top edge. With edges 7 and -2 and data from
            // -5 to 5 the unit is 2, cLow is -2 and cHigh 2, so erste becomes 4.45 rounded to 4,
            // and zweite -5.
            erste = int(RundeGerade(cLow - (D - (cHigh - cLow) + 0.1) / 2));
            zweite = erste + D;
        }
    }
}

// Index of the first bound not below c: 9 gives 5, the place of 10; above 20 the result is 7.
int DekadenPosition(double c)
{
    const double grenzen[] = {1, 2, 4, 5, 8, 10, 20};
    for (int i = 0; i < 7; ++i)
        if (c <= grenzen[i])
            return i;
    return 7;
}

std::optional<TLogAchse> BerechneLogAchse(double min, double max, int laenge)
{
    if (!(min > 0) || !(max > 0))
        return std::nullopt;
    TLogAchse a;
    a.exponent = int(std::floor(std::log10(min)));
    const int m = int(std::floor(std::log10(max))) - a.exponent;
    // One centimetre stays free and both end decades count. From 0.5 to 300 on 11 cm the exponent
    // is -1 and m is 3, so 10 / 4 = 2.5 cm per decade.
    a.cmProDekade = double(laenge - 1) / (m + 1);
    a.position = DekadenPosition(a.cmProDekade);
    return a;
}

double Histogrammrand(int form, double faktor, double breite, double minX, double maxX, int paare)
{
    switch (form) {
    case 1: return 0.1;
    case 2: return faktor * breite / 2;
    case 3: return 0.5;
    case 4: return (maxX - minX) / (paare + 1);
    default: return 0;
    }
}

void achsenanpassen()
{
    if (!Graphik || !Form1)
        return;
    TGraphik &g = *Graphik;
    const int satzindex = AktuellerDatensatz();
    const TCurveFit &fit = Stats(satzindex);
    const TDatenRecord &satz = Datensaetze[satzindex];
    if (fit.NumData() < 1)
        return;
    const int u1 = g.u1, u2 = g.u2, u12D = g.u12D, u22D = g.u22D;
    const int v1 = g.v1, v2 = g.v2, v12D = g.v12D, v22D = g.v22D;
    const double faktor = g.faktor, faktory = g.faktory;
    const int form = Form1->ComboBox7 ? Form1->ComboBox7->currentIndex() : 0;
    // Taken before the fits, so form 2 multiplies by the x unit still in effect, not the fitted
    // one.
    const double h = Histogrammrand(form, g.faktor, satz.HistoBreite, fit.MinX(), fit.MaxX(), fit.NumData());
    const double r = satz.DreiD != 0 ? 1.5 : 1;
    AchseAnpassen('y', fit.MinY(), fit.MaxY(), g.faktory, g.v1, g.v2);
    AchseAnpassen('x', fit.MinX() - h, fit.MaxX() + r * h, g.faktor, g.u1, g.u2, g.faktory);
    if (EinheitXDlg)
        EinheitXDlg->Edit->setText(XEinheitText(0, g.faktor));
    if (EinheitYDlg)
        EinheitYDlg->Edit->setText(YEinheitText(g.faktory));
    // The y unit slider shows the fitted unit, so that the document stores the view's unit.
    g.ZeigeYEinheitstellung();
    g.u12D = g.u1;
    g.u22D = g.u2;
    g.v12D = g.v1;
    g.v22D = g.v2;
    const QString trenner = QStringLiteral("\n\r\n\r");
    if (Achsenreserve[15].Art == 1) {
        const std::optional<TLogAchse> log = BerechneLogAchse(fit.MinX(), fit.MaxX(), g.u2 - g.u1);
        if (!log) {
            g.u1 = u1, g.u2 = u2, g.u12D = u12D, g.u22D = u22D, g.faktor = faktor, g.faktory = faktory;
            g.ZeigeYEinheitstellung();
            g.GraphikResize();
            ZeigeInfo(Sprachtext(757), Sprachtext(2106) + trenner + Sprachtext(2107));
            return;
        }
        {
            // Each control's signals stay blocked while it is set, so no connected handler reacts
            // to a half-finished state; ComboBox13Change then runs with all three in place.
            const QSignalBlocker sperre(g.Edit14);
            g.Edit14->setText(QString::number(log->exponent));
        }
        {
            const QSignalBlocker sperre(g.TrackBar6);
            g.TrackBar6->setValue(log->position);
        }
        {
            const QSignalBlocker sperre(g.ComboBox13);
            g.ComboBox13->setCurrentIndex(log->position);
        }
        g.v12D = g.v1;
        g.v22D = g.v2;
        g.ComboBox13Change(g.TrackBar6);
    }
    if (Achsenreserve[16].Art == 1) {
        const std::optional<TLogAchse> log = BerechneLogAchse(fit.MinY(), fit.MaxY(), g.v1 - g.v2);
        if (!log) {
            g.v1 = v1, g.v2 = v2, g.v12D = v12D, g.v22D = v22D, g.faktor = faktor, g.faktory = faktory;
            g.ZeigeYEinheitstellung();
            g.GraphikResize();
            ZeigeInfo(Sprachtext(757), Sprachtext(2108) + trenner + Sprachtext(2109));
            return;
        }
        {
            const QSignalBlocker sperre(g.Edit11);
            g.Edit11->setText(QString::number(log->exponent));
        }
        {
            const QSignalBlocker sperre(g.TrackBar5);
            g.TrackBar5->setValue(log->position);
        }
        {
            const QSignalBlocker sperre(g.ComboBox12);
            g.ComboBox12->setCurrentIndex(log->position);
        }
        g.u12D = g.u1;
        g.u22D = g.u2;
        g.ComboBox12Change(g.TrackBar5);
    }
    if (Achsenreserve[16].Art != 1 && Achsenreserve[16].Art != 2)
        g.GraphikResize();
}
