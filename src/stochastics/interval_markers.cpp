/*
 * Puts the markers of a normal curve into the graph's shared arrays: areas beside and between two
 * bounds, vertical lines at the mean and the bounds, and their captions. MarkenPlaetze assigns
 * each curve number its own slots. SetzeIntervallmarken chooses the curve parameters and bounds,
 * derives the heights, then fills or empties the slots according to the record's switches.
 * Captions with a text other than the program's own keep that text. The result tells whether the
 * caption of the mean was placed.
 */
#include "stochastics/interval_markers.h"

#include "document/module_numbers.h"
#include "formula/pi_fraction_text.h"
#include "platform/core/number_text.h"

#include <cmath>
#include <numbers>

TMarkenPlaetze MarkenPlaetze(int i)
{
    TMarkenPlaetze p;
    for (int j = 0; j < 3; ++j) {
        const int flaeche = 3 * (i - 1) + j + 1;
        p.Flaeche[j] = flaeche <= 14 ? flaeche : 0;
        p.Senkrechte[j] = 3 * (i - 1) + j + 1;
        p.Beschriftung[j] = 3 * i + 3 + j + 1;
    }
    return p;
}

namespace {

QString Text4(double x) { return FloatToTextGeneral(x, 4); }
QString Text15(double x) { return FloatToTextGeneral(x, 15); }

const QString kMue = QStringLiteral("µ");

// The three program texts of a bound caption (standardised, "Norm."/"Bin.", "Test").
bool IstProgrammtext(const QString &t, int grenze)
{
    // Only these texts may be replaced or cleared; anything else counts as the user's caption.
    // Every text written for a bound below must therefore be listed here.
    if (grenze == 1)
        return t == QStringLiteral("z<t>1") || t == QStringLiteral("x<t>1") || t == QStringLiteral("c<t>l");
    return t == QStringLiteral("z<t>2") || t == QStringLiteral("x<t>2") || t == QStringLiteral("c<t>r");
}

void EntferneFlaeche(TFlaechenArray &f, int index)
{
    // Index 0 is the missing slot and is skipped. Bounds and colour of an emptied area stay as
    // they were.
    if (index) {
        f[index].zwischen = 1;
        f[index].und = 1;
    }
}

} // namespace

bool SetzeIntervallmarken(int i, const TBerDatenRecord &r, const TVerteilungsLage &lage, double faktor,
                          double faktory, TMarkenZiel ziel)
{
    bool muePlatziert = false;
    // On other modules and pages the markers stay untouched; they are not cleared.
    if (lage.Modul != mStochastik || (lage.Seite != sNorm && lage.Seite != sBin && lage.Seite != sTest))
        return false;
    const TMarkenPlaetze plaetze = MarkenPlaetze(i);
    // Curve parameters and bounds.
    const bool standardmodus = lage.Seite == sNorm && r.Normalmodus == 2;
    double mue0 = r.mueNorm, s0 = r.sigmanorm, a = r.k1Norm, b = r.k2Norm;
    if (standardmodus) {
        mue0 = 0, s0 = 1, a = r.k1Standard, b = r.k2Standard;
    } else if (r.sigmanorm > 0 && r.normiertnorm) {
        // Standardises the bounds to the rounded z values: mean 50, sigma 5 and k1Norm = 41.78
        // give -1.644, rounded to -1.64 with two decimals.
        const int stellen = r.pluseineStelle ? 3 : 2;
        a = RundeAufStellen(stellen, (r.k1Norm - r.mueNorm) / r.sigmanorm);
        b = RundeAufStellen(stellen, (r.k2Norm - r.mueNorm) / r.sigmanorm);
        mue0 = 0, s0 = 1;
    }
    // The curve formulas divide by s0, so a record without a positive sigma goes to the clearing
    // part below.
    if (s0 > 0 && r.ZeigeFunk) {
        // Heights.
        const double G = 0.6 * faktory;
        const QString yUnten = Text15(-0.55 * faktory);
        // Height of the drawn curve at x: the cumulative normal distribution or the density.
        const auto kurve = [&](double x) {
            if (r.summiertnorm)
                return (1 + std::erf((x - mue0) / std::sqrt(2 * s0 * s0))) / 2;
            return std::exp(-(x - mue0) * (x - mue0) / (2 * s0 * s0)) / std::sqrt(2 * std::numbers::pi * s0 * s0);
        };
        const bool standarddichte = r.normiertnorm || standardmodus;
        // The curve height at the mean is known: 0.5 for the cumulative curve, about 0.4 for the
        // standard density, else the density's peak, such as 0.0798 for s0 = 5.
        const QString yMue = r.summiertnorm    ? Text15(0.5 + G)
                             : standarddichte ? Text15(0.4 + G)
                                              : Text4(1 / std::sqrt(2 * std::numbers::pi * s0 * s0) + G);
        const QString yGrenze[2] = {Text4(kurve(a) + G), Text4(kurve(b) + G)};
        // 4.1 to 4.4: areas.
        const double von[3] = {mue0 - 10 * s0, b, a};
        const double bis[3] = {a, mue0 + 10 * s0, b};
        for (int j = 0; j < 3; ++j) {
            const int index = plaetze.Flaeche[j];
            if (!index)
                continue;
            TFlaeche &f = ziel.Flaechen[index];
            if (r.checkBereichNorm[j + 1]) {
                f.zwischen = r.FunkNummer;
                f.und = 13;
                f.vonxStr = Text4(von[j]);
                f.bisxStr = Text4(bis[j]);
                f.Farbe = r.HistoFarbeNorm[j + 1];
                f.Art = false;
            } else {
                EntferneFlaeche(ziel.Flaechen, index);
            }
        }
        // 4.5 to 4.9: lines and captions.
        const bool standardisiert = standardmodus || r.normiert || r.normiertnorm;
        // Index 0 is the mean, 1 the lower and 2 the upper bound; the record's switches and
        // colours count from 1.
        const double x[3] = {mue0, a, b};
        const double versatz[3] = {0.07, 0.1, 0.1};
        const QString oben[3] = {yMue, yGrenze[0], yGrenze[1]};
        for (int j = 0; j < 3; ++j) {
            TGerade &g = ziel.Senkrechten[plaetze.Senkrechte[j]];
            TBeschrift &t = ziel.Beschriftungen[plaetze.Beschriftung[j]];
            const bool an = r.checkSenkrechtNorm[j + 1];
            // Determined before the text is changed, since both branches below depend on the old
            // caption.
            const bool programmtext = j == 0 ? t.Text == kMue : IstProgrammtext(t.Text, j);
            if (an) {
                g.xgleichStr = Text4(x[j]);
                g.yvonStr = yUnten;
                g.ybisStr = oben[j];
                g.Farbe = r.SenkrechtFarbeNorm[j + 1];
                g.Art = 1;
            } else {
                g.xgleichStr.clear();
            }
            if (an && r.ZeigeBeschrift) {
                // Replacing program texts too lets a caption follow the page: "x<t>1" becomes
                // "c<t>l" on the test page. The user's own text stays but is still moved and
                // coloured.
                if (t.Text.isEmpty() || programmtext) {
                    if (j == 0)
                        t.Text = kMue;
                    else if (standardisiert)
                        t.Text = j == 1 ? QStringLiteral("z<t>1") : QStringLiteral("z<t>2");
                    else if (lage.Seite == sTest)
                        t.Text = j == 1 ? QStringLiteral("c<t>l") : QStringLiteral("c<t>r");
                    else
                        t.Text = j == 1 ? QStringLiteral("x<t>1") : QStringLiteral("x<t>2");
                }
                t.verschiebbar = true;
                // Shifted left of its line in proportion to the scale: the mean's caption at x = 0
                // with faktor 1 lands at -0.07.
                t.kortx = x[j] - versatz[j] * faktor;
                t.korty = -0.52 * faktory;
                t.Schrift.color = g.Farbe;
                t.Schrift.size = 9;
                t.vorne = false;
                if (j == 0)
                    muePlatziert = true;
            } else if (programmtext) {
                // Only a program text disappears with its line or when captions are switched off.
                t.Text.clear();
            }
        }
        return muePlatziert;
    }
    // The current record loses its markers.
    if (!r.aktuell)
        return false;
    for (int j = 0; j < 3; ++j) {
        EntferneFlaeche(ziel.Flaechen, plaetze.Flaeche[j]);
        ziel.Senkrechten[plaetze.Senkrechte[j]].xgleichStr.clear();
        TBeschrift &t = ziel.Beschriftungen[plaetze.Beschriftung[j]];
        if (j == 0 ? t.Text == kMue : IstProgrammtext(t.Text, j))
            t.Text.clear();
    }
    return false;
}
