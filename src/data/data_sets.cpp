/*
 * Turns the texts of the data grid into the pairs of a data set and those pairs into the input of
 * its fit object. Numbers stay stored as text in the current decimal notation and are parsed again
 * by LiesDatenzahl wherever a value is needed. Entry 0 of Punkt holds the headings, so pairs count
 * from 1 and their number is size - 1. After the pairs of a set change, FuelleStatistik has to run
 * for the fit to follow.
 */
#include "data/data_sets.h"

#include "data/data_set_stats.h"
#include "document/document_globals.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <algorithm>
#include <cmath>

std::optional<int> GroessenEintrag(int anzahlDaten)
{
    for (size_t i = 0; i < kDatengroessen.size(); ++i)
        if (kDatengroessen[i] == anzahlDaten)
            return int(i);
    return std::nullopt;
}

int GroesseFuerPaare(int paare)
{
    for (int groesse : kDatengroessen)
        if (paare <= groesse)
            return groesse;
    return kDatengroessen.back();
}

int DatenzeilenNachMesswert(int werte)
{
    // With 500 as the largest size, 500 values give 500 rows and 501 values give 502.
    return werte <= kDatengroessen.back() ? GroesseFuerPaare(werte) : werte + 1;
}

int DatenzeilenFuer(const TDatenRecord &satz)
{
    // A set without even the heading entry would count -1 pairs, hence the lower bound of 0.
    const int paare = int(std::max<qsizetype>(satz.Punkt.size() - 1, 0));
    return std::max({satz.AnzahlDaten, paare, kDatengroessen.front()});
}

bool NormiereZahltext(QString &text)
{
    const QString vorher = text;
    SwapDecimalSeparator(text);
    return text != vorher;
}

std::optional<double> LiesDatenzahl(const QString &text)
{
    const std::optional<long double> wert = TextToFloat(text);
    // The test runs on the narrowed value: a long double too large for double becomes infinite and
    // is refused too.
    if (!wert || !std::isfinite(double(*wert)))
        return std::nullopt;
    return double(*wert);
}

bool BildenKlassen(const TPunkteDynArray &punkt)
{
    const qsizetype n = punkt.size() - 1;
    if (n < 2)
        return false;
    // r numbers the classes: with n = 5 it compares entries 1 with 2 and 3 with 4, and leaves
    // entry 5 out. The y values must match exactly.
    for (qsizetype r = 1; r <= n / 2; ++r) {
        const auto a = LiesDatenzahl(punkt[2 * r - 1].yStr);
        const auto b = LiesDatenzahl(punkt[2 * r].yStr);
        if (!a || !b || *a != *b)
            return false;
    }
    return true;
}

void LiesZeilenEin(std::vector<TGitterzeile> &zeilen, TDatenRecord &satz)
{
    if (satz.Punkt.isEmpty()) {
        TPunkte kopf;
        kopf.xStr = QStringLiteral("x");
        kopf.yStr = QStringLiteral("y");
        satz.Punkt.append(kopf);
    }
    // Drops the old pairs but keeps the headings.
    satz.Punkt.resize(1);
    for (TGitterzeile &zeile : zeilen) {
        NormiereZahltext(zeile.first);
        NormiereZahltext(zeile.second);
        // A row that fails is left out of the set, yet its normalised texts stay in zeilen for the
        // caller.
        if (!LiesDatenzahl(zeile.first) || !LiesDatenzahl(zeile.second))
            continue;
        TPunkte p;
        p.xStr = zeile.first;
        p.yStr = zeile.second;
        satz.Punkt.append(p);
    }
    satz.HistoNur = BildenKlassen(satz.Punkt);
}

void SortiereDatensatz(TDatenRecord &satz)
{
    const qsizetype n = satz.Punkt.size() - 1;
    if (n < 2)
        return;
    // Parses the text anew at each comparison, so the cost grows with the square of n: 500 pairs
    // take 124750 comparisons of two parses each.
    const auto x = [&](qsizetype i) { return LiesDatenzahl(satz.Punkt[i].xStr).value_or(0); };
    for (qsizetype i = 1; i < n; ++i)
        for (qsizetype j = i + 1; j <= n; ++j)
            if (x(i) > x(j))
                std::swap(satz.Punkt[i], satz.Punkt[j]);
}

void FuelleBeispieldaten(int satzindex, TDatenRecord &satz)
{
    struct TBeispiel {
        const char *kopfX, *kopfY;
        std::vector<const char *> x, y;
    };
    static const TBeispiel kBeispiele[4] = {
        {"x", "y", {"1", "2", "4", "6", "7", "8", "9", "10"},
         {"1.2", "1.4", "3.5", "4.5", "4.8", "5.1", "5.8", "6.0"}},
        {"x", "y", {"2", "3", "4", "5", "6", "7", "8", "9"},
         {"7.2", "6.0", "4.8", "3.8", "3.2", "2.6", "2.2", "1.8"}},
        {"x", "y", {"1.7", "3.5", "3.9", "4.9", "8.6", "10.2"}, {"2.2", "3.8", "5.6", "4.4", "3.2", "2.5"}},
        {"a", "b", {"0", "3", "3", "4", "4", "5", "5", "9"}, {"2", "2", "4", "4", "6", "6", "1", "1"}},
    };
    const TBeispiel &b = kBeispiele[std::clamp(satzindex, 0, 3)];
    // The samples are written with a point; LiesDatenzahl needs the current separator.
    const auto mitTrenner = [](const char *text) {
        QString s = QLatin1String(text);
        s.replace(QLatin1Char('.'), DecimalSeparator());
        return s;
    };
    satz.Punkt.clear();
    TPunkte kopf;
    kopf.xStr = QLatin1String(b.kopfX);
    kopf.yStr = QLatin1String(b.kopfY);
    satz.Punkt.append(kopf);
    for (size_t i = 0; i < b.x.size(); ++i) {
        TPunkte p;
        p.xStr = mitTrenner(b.x[i]);
        p.yStr = mitTrenner(b.y[i]);
        satz.Punkt.append(p);
    }
    // Sets 0 to 2 keep the HistoNur they came with.
    satz.PunktZeigeDat = true;
    if (satzindex == 3)
        satz.HistoNur = true;
}

void FuelleStatistik(int satzindex)
{
    const TDatenRecord &satz = Datensaetze[satzindex];
    TCurveFit &f = Stats(satzindex);
    // Init comes before the pairs are entered, so those of an earlier fill do not count twice.
    f.Init();
    for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
        const auto x = LiesDatenzahl(satz.Punkt[i].xStr);
        const auto y = LiesDatenzahl(satz.Punkt[i].yStr);
        if (x && y)
            f.EnterStatValue(*x, *y);
    }
    f.SetSplineSmoothingFactor(satz.PunktSplineSmoothingFactor);
    f.SetSplineNatural1(satz.SplineNatural1);
    f.SetSplineNaturalN(satz.SplineNaturalN);
    f.SetSplineDerivY1(satz.SplineDerivY1);
    f.SetSplineDerivYN(satz.SplineDerivYN);
}

std::optional<double> PruefeAbstand(const QString &text)
{
    const auto v = LiesDatenzahl(text);
    if (!v || !(*v > 0 && *v <= 10))
        return std::nullopt;
    return v;
}

std::optional<int> PruefeFarbnummer(const QString &text)
{
    const auto v = LiesDatenzahl(text);
    // The range is checked before the cast to int; "3.5" fails the floor test, "3" passes.
    if (!v || *v != std::floor(*v) || *v < kKleinsteFarbnummer || *v > kGroessteFarbnummer)
        return std::nullopt;
    return int(*v);
}

bool AutoHistogrammAn(int satzindex)
{
    // Set 0 uses reserve entry 1, set 3 entry 4. Zero means on, and any other n counts as off.
    return Achsenreserve[satzindex + 1].n == 0;
}

void SetzeAutoHistogramm(int satzindex, bool an)
{
    Achsenreserve[satzindex + 1].n = an ? 0 : 1;
}
