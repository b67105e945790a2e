/*
 * Turns the current record and the page shown into a list of text and colour writes, touching no
 * control itself. The steps run in a fixed order: bound texts, the approximation with the normal
 * fields derived from it, the normal rows, then the exact binomial panel. The approximation and
 * the normal rows with mu and sigma take Phi of the already rounded bounds, so the probabilities
 * shown belong to the bounds shown. The record is input and output at once, and derived fields
 * stay in it for later calls. A later entry can name a control that an earlier one filled, so the
 * list must be applied in order.
 */
#include "stochastics/distribution_results.h"

#include "formula/pi_fraction_text.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "stochastics/distribution_input.h"
#include "stochastics/normal_distribution.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

namespace {

QString Fest(double x, int d) { return FloatToTextFixed(x, 10, d); }
QString Allgemein6(double x) { return FloatToTextGeneral(x, 6); }
QString Allgemein15(double x) { return FloatToTextGeneral(x, 15); }
QString Wkt(double x, int d) { return QStringLiteral(" ") + Fest(x, d); }
// Puts the value first; RundeAufStellen itself takes the number of places first.
double rd(double x, int d) { return RundeAufStellen(d, x); }

// Collects the writes in call order. Each method sets one property and leaves the other two
// nullopt, so colouring a field does not disturb its text.
class TListe
{
public:
    std::vector<TAnzeige> a;
    void Text(const char *name, const QString &text, int fenster = fHaupt | fDialog)
    {
        a.push_back({QLatin1String(name), text, std::nullopt, std::nullopt, fenster});
    }
    void Schrift(const char *name, TColor farbe, int fenster = fHaupt | fDialog)
    {
        a.push_back({QLatin1String(name), std::nullopt, farbe, std::nullopt, fenster});
    }
    void Grund(const char *name, TColor farbe, int fenster = fHaupt | fDialog)
    {
        a.push_back({QLatin1String(name), std::nullopt, std::nullopt, farbe, fenster});
    }
};

// The three probabilities of the normal rows from xNorm1..xNorm4 (shared by the approximation,
// the normal and the standard normal branch).
void NormaleWahrscheinlichkeiten(TBerDatenRecord &r, int e, TListe &l, int farbfenster)
{
    // Phi is rounded before the subtractions, so the three displayed numbers fit together. With
    // the bounds -1 and 1 and e = 4, Phi gives 0.1587 and 0.8413; both tails show 0.1587 and the
    // middle 0.6826, which add up to 1.
    r.yNorm1 = rd(NormalCdf(r.xNorm1), e);
    r.yNorm2 = 1 - rd(NormalCdf(r.xNorm2), e);
    r.yNorm3 = rd(NormalCdf(r.xNorm3), e);
    r.yNorm4 = rd(NormalCdf(r.xNorm4), e);
    const double mitte = r.yNorm4 - r.yNorm3;
    l.Text("Edit54", Wkt(r.yNorm1, e));
    l.Text("Edit62", Wkt(r.yNorm2, e));
    l.Text("Edit63", Wkt(mitte, e));
    // The middle turns negative when the upper bound lies below the lower one, and red marks that.
    // The tolerance keeps a tiny floating-point residue from counting as negative.
    l.Schrift("Edit63", mitte < -1e-7 ? kRotSchrift : kAqua, farbfenster);
}

// Reads xNorm1 to xNorm4, so the caller must have filled them first.
void StandardisierteZeilen(const TBerDatenRecord &r, int d, TListe &l)
{
    l.Text("Edit56", Fest(r.xNorm1, d));
    l.Text("Edit57", Fest(r.xNorm2, d));
    l.Text("Edit61", Fest(r.xNorm3, d));
    l.Text("Edit58", Fest(r.xNorm4, d));
}

} // namespace

std::vector<TAnzeige> BerechneErgebnisse(TBerDatenRecord &r, const TVerteilungsLage &lage,
                                         bool schreibnorm)
{
    TListe l;
    const int seite = lage.Seite;
    // Probabilities get two places more than standardised bounds: 2 and 4, or 3 and 5 with
    // pluseineStelle. The exact panel has its own switch and uses 4 or 5.
    const int d = r.pluseineStelle ? 3 : 2, e = d + 2, f = r.pluseineStellebino ? 5 : 4;
    const double mu = r.mue, sigma = r.Sigma;
    const int n = r.nBer;

    // Bound texts.
    l.Text("Edit36", QString::number(r.k1));
    // The middle region runs from k1 + 1 to k2 - 1, both included. With k1 = 3 and k2 = 7 the left
    // tail ends at 3, the middle is 4 to 6 and the right tail starts at 7.
    l.Text("Edit40", QString::number(r.k1 + 1));
    l.Text("Edit37", QString::number(r.k2));
    l.Text("Edit41", QString::number(r.k2 - 1));
    l.Text("Edit53", QString::number(r.k1));
    l.Text("Edit59", QString::number(r.k1 + 1));
    l.Text("Edit55", QString::number(r.k2));
    l.Text("Edit60", QString::number(r.k2 - 1));
    // The bound edits show whether their numbers are bounds, as their own handlers colour typed
    // ones: whichever page was shown when the numbers came, they look alike.
    for (const auto &[namen, k] : {std::pair{std::array{"Edit36", "Edit53"}, r.k1},
                                   std::pair{std::array{"Edit40", "Edit59"}, r.k1 + 1},
                                   std::pair{std::array{"Edit37", "Edit55"}, r.k2},
                                   std::pair{std::array{"Edit41", "Edit60"}, r.k2 - 1}})
        for (const char *name : namen)
            l.Grund(name, LiesGrenze(QString::number(k)) ? kHellgruen : kHellorange);

    // The approximation panel.
    if (seite == sBin || (seite == sTest && r.Testgenau == 0)) {
        for (const char *name : {"Edit33", "Edit42", "Edit43", "Edit44"})
            l.Grund(name, kHellblau);
        // A zero sigma would divide by zero. The approximation's fields are then emptied by the
        // last branch, which tests sigma as well.
        if (sigma != 0) {
            // With n = 25 and p = 0.2 (mu 5, sigma 2), k1 = 3 and k2 = 7, the correction gives
            // -0.75 and 0.75 for both the tails and the middle, so the regions meet. Without it
            // the tails end at -1 and 1 but the middle spans only -0.5 to 0.5, and the three
            // probabilities add up to less than 1.
            const double halb = r.Korrektur05 ? 0.5 : 0;
            r.xNormPhi1 = rd((r.k1 + halb - mu) / sigma, d);
            r.xNormPhi2 = rd((r.k2 - halb - mu) / sigma, d);
            r.xNormPhi3 = rd((r.k1 + 1 - halb - mu) / sigma, d);
            r.xNormPhi4 = rd((r.k2 - 1 + halb - mu) / sigma, d);
            l.Text("Edit33", Fest(r.xNormPhi1, d));
            l.Text("Edit42", Fest(r.xNormPhi2, d));
            l.Text("Edit44", Fest(r.xNormPhi3, d));
            l.Text("Edit43", Fest(r.xNormPhi4, d));
            r.yNormPhi1 = rd(NormalCdf(r.xNormPhi1), e);
            r.yNormPhi2 = 1 - rd(NormalCdf(r.xNormPhi2), e);
            r.yNormPhi3 = rd(NormalCdf(r.xNormPhi3), e);
            r.yNormPhi4 = rd(NormalCdf(r.xNormPhi4), e);
            const double mitte = r.yNormPhi4 - r.yNormPhi3;
            l.Text("Edit25", Wkt(r.yNormPhi1, e));
            l.Text("Edit45", Wkt(r.yNormPhi2, e));
            l.Text("Edit46", Wkt(mitte, e));
            l.Schrift("Edit46", mitte < -1e-7 ? kRotSchrift : kAqua);
            // From here on the fields of "Norm." follow the binomial data, with the half step
            // whatever Korrektur05 says. Fifteen digits keep the ",5" on bounds where six would
            // round it away.
            l.Text("Edit68", Allgemein15(r.k1 + 0.5));
            l.Text("Edit69", Allgemein15(r.k2 - 0.5));
            r.xNorm1 = rd((r.k1 + 0.5 - mu) / sigma, d);
            r.xNorm2 = rd((r.k2 - 0.5 - mu) / sigma, d);
            r.xNorm3 = rd((r.k1 + 1 - 0.5 - mu) / sigma, d);
            r.xNorm4 = rd((r.k2 - 1 + 0.5 - mu) / sigma, d);
            r.k1Standard = r.xNorm1;
            r.k2Standard = r.xNorm2;
            StandardisierteZeilen(r, d, l);
            l.Text("Edit72", Fest(r.xNorm1, d));
            l.Text("Edit73", Fest(r.xNorm2, d));
            NormaleWahrscheinlichkeiten(r, e, l, fHaupt);
            // Stored so that the normal page continues from the binomial's bounds, mu and sigma.
            r.k1Norm = r.k1 + 0.5;
            r.k2Norm = r.k2 - 0.5;
            r.mueNorm = mu;
            r.sigmanorm = sigma;
            r.normiertnorm = r.normiert;
            r.summiertnorm = r.summiert;
        }
    }

    // The normal distribution with mu and sigma.
    if ((seite == sNorm && r.Normalmodus == 1 && std::fabs(r.sigmanorm) >= 1e-8)
        || (seite == sTest && r.Testgenau == 1 && std::fabs(r.sigmanorm) >= 1e-8)) {
        // A continuous variable has no gap between neighbouring values, so the middle starts
        // exactly where the left tail ends and one bound serves both rows.
        r.xNorm1 = r.xNorm3 = rd((r.k1Norm - r.mueNorm) / r.sigmanorm, d);
        r.xNorm2 = r.xNorm4 = rd((r.k2Norm - r.mueNorm) / r.sigmanorm, d);
        r.k1Standard = r.xNorm1;
        r.k2Standard = r.xNorm2;
        StandardisierteZeilen(r, d, l);
        l.Text("Edit72", Fest(r.xNorm1, d));
        l.Text("Edit73", Fest(r.xNorm2, d));
        NormaleWahrscheinlichkeiten(r, e, l, fHaupt);
        if (!schreibnorm) {
            l.Text("Edit51", Allgemein6(r.mueNorm), fHaupt | fDialog | fGrafik);
            l.Grund("Edit51", kHellgruen, fHaupt | fDialog | fGrafik);
            l.Text("Edit52", Allgemein6(r.sigmanorm), fHaupt | fDialog | fGrafik);
            // Values near zero were excluded by the branch condition, so only a negative sigma
            // gets the pink ground here.
            l.Grund("Edit52", r.sigmanorm <= 1e-9 ? kRosa : kHellgruen, fHaupt | fDialog | fGrafik);
            l.Text("Edit68", Allgemein6(r.k1Norm));
            l.Text("Edit69", Allgemein6(r.k2Norm));
        }
    }

    // Zero spread on "Norm.".
    if (seite == sNorm && r.Normalmodus == 1 && r.sigmanorm == 0) {
        for (const char *name : {"Edit56", "Edit57", "Edit61", "Edit58"})
            l.Text(name, QStringLiteral("0"));
        for (const char *name : {"Edit54", "Edit62", "Edit63"})
            l.Text(name, QStringLiteral(" 0"));
        l.Text("Edit68", QStringLiteral("3") + DecimalSeparator() + QStringLiteral("5"));
        l.Text("Edit69", QStringLiteral("7") + DecimalSeparator() + QStringLiteral("5"));
        l.Schrift("Edit63", kAqua);
        if (!schreibnorm) {
            l.Text("Edit51", QStringLiteral("0"), fHaupt | fDialog | fGrafik);
            l.Grund("Edit51", kHellgruen, fHaupt | fDialog | fGrafik);
            l.Text("Edit52", QStringLiteral("0"), fHaupt | fDialog | fGrafik);
            l.Grund("Edit52", kRosa, fHaupt | fDialog | fGrafik);
        }
    }

    // The standard normal distribution.
    if (seite == sNorm && r.Normalmodus == 2) {
        // In this mode the standardised bounds are the input, not a result; they are written back
        // only while the user is not typing them.
        if (!schreibnorm) {
            l.Text("Edit72", Allgemein6(r.k1Standard));
            l.Text("Edit73", Allgemein6(r.k2Standard));
        }
        r.xNorm1 = r.xNorm3 = r.k1Standard;
        r.xNorm2 = r.xNorm4 = r.k2Standard;
        l.Text("Edit56", Fest(r.k1Standard, d));
        l.Text("Edit57", Fest(r.k2Standard, d));
        l.Text("Edit61", Fest(r.k1Standard, d));
        l.Text("Edit58", Fest(r.k2Standard, d));
        NormaleWahrscheinlichkeiten(r, e, l, fHaupt | fDialog);
    }

    // The exact binomial panel.
    if (!r.Bersumme.isEmpty() && sigma != 0) {
        // The cumulative sum up to j, extended beyond the data: 0 below the first value, the last
        // sum above n.
        const auto F = [&r, n](int j) { return j < 0 ? 0.0 : r.Bersumme[std::min(j, n)]; };
        // The limits allow empty tails: a = -1 means no value on the left, b = n + 1 none on the
        // right.
        const int a = std::max(std::min(r.k1, n), -1);
        const int b = std::clamp(r.k2, -1, n + 1);
        l.Text("Edit175", Wkt(F(a), f));
        l.Text("Edit178", Wkt(1 - F(b - 1), f));
        double mitte, enden;
        TColor farbe;
        // No value lies strictly between the bounds, as with a = 3 and b = 4, or the tails
        // overlap. The tails then cover everything, so fixed values replace the differences.
        if (b - 1 < a + 1) {
            mitte = 0;
            enden = 1;
            farbe = kRotSchrift;
        } else {
            // Yellow marks a middle of a single value: a = 3 and b = 5 leave only 4.
            farbe = b == a + 2 ? kGelbSchrift : kAqua;
            mitte = rd(F(b - 1), f) - rd(F(a), f);
            enden = rd(1 - F(b - 1), f) + rd(F(a), f);
        }
        l.Schrift("Edit181", farbe);
        l.Schrift("Edit90", farbe);
        l.Text("Label162", Allgemein6(mu));
        l.Text("Label168", Allgemein6(sigma));
        l.Text("Label195", Allgemein6(mu));
        l.Text("Label197", Allgemein6(sigma));
        // On "Norm." itself mu and sigma are the user's own input and must not be replaced by the
        // binomial's.
        if (seite > sNorm) {
            r.mueNorm = mu;
            r.sigmanorm = sigma;
            l.Text("Edit51", Allgemein6(mu));
            l.Text("Edit52", Allgemein6(sigma));
        }
        l.Text("Edit181", Wkt(mitte, f));
        // Two places fewer, because the factor 100 moves the decimal separator: 0.1234 with f = 4
        // becomes 12.34 %.
        l.Text("Edit90", enden != 0 ? QStringLiteral(" ") + Fest(enden * 100, f - 2) + QStringLiteral(" %")
                                    : QStringLiteral(" 0 %"));
    } else {
        // Without sums or spread there is nothing valid to show. This also blanks approximation
        // texts that were added to the list further up.
        for (const char *name : {"Edit175", "Edit178", "Edit181", "Edit90", "Edit91", "Edit25",
                                 "Edit45", "Edit46", "Edit33", "Edit42", "Edit43", "Edit44",
                                 "Label162", "Label168", "Label195", "Label197"})
            l.Text(name, QString());
    }
    return l.a;
}
