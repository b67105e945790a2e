/*
 * Fills distribution records with starting values and picks axis captions from a record's flags.
 * Mode 0 rebuilds the six records from scratch through Grundwerte; a page mode lays the example n
 * = 50, p = 0.6 over record 1 through Seitenbeispiel. The moments and bounds of the example are
 * written as finished numbers, so they must be changed together with n and p.
 */
#include "stochastics/distribution_defaults.h"

#include "document/module_numbers.h"

namespace {

// Red sits in the low byte: kRot is 0x0000FF and kBlau 0xFF0000.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

constexpr TColor kBlau = Rgb(0, 0, 255), kRot = Rgb(255, 0, 0), kGruen = Rgb(0, 128, 0),
                 kGelb = Rgb(255, 255, 0);

// Bar colours of records 1-3 and 4-6, and of the test example.
constexpr TColor kHistoFarben123[6] = {kGelb,             Rgb(128, 255, 128), Rgb(255, 64, 64),
                                       Rgb(255, 0, 128),  Rgb(128, 0, 255),   Rgb(0, 128, 255)};
constexpr TColor kHistoFarben456[6] = {Rgb(155, 255, 0), Rgb(0, 255, 255), Rgb(128, 0, 255),
                                       Rgb(128, 0, 255), Rgb(255, 0, 255), Rgb(255, 0, 128)};
constexpr TColor kHistoFarbenTest[6] = {Rgb(128, 255, 0), Rgb(0, 255, 128), Rgb(255, 64, 64),
                                        Rgb(255, 0, 128), Rgb(128, 0, 255), Rgb(0, 128, 255)};
constexpr TColor kHistoFarbenTestH1[4] = {Rgb(64, 128, 128), Rgb(0, 213, 213), Rgb(193, 0, 97),
                                          Rgb(193, 0, 97)};

// Record arrays count from 1, the tables from 0. The reference to exactly six colours makes the
// compiler reject the four-entry table.
void SetzeFarben(TArray<TColor, 1, 6> &feld, const TColor (&farben)[6])
{
    for (int i = 0; i < 6; ++i)
        feld[i + 1] = farben[i];
}

void Grundwerte(TBerDatenRecord &r, int i, bool testseite)
{
    // What a distribution computed goes too (its normal curve's points, its regions): a record
    // is as at the start whatever was computed into it.
    r = TBerDatenRecord{};
    r.aktuell = i == 1;
    // BerechneVerteilung takes n = 0 as no distribution, which agrees with the empty term set
    // below.
    r.nBer = 0;
    r.pBer = 0.5;
    r.mue = r.Sigma = 0;
    r.FunkNormal = QStringLiteral("f(x) =");
    r.FunkNummer = i;
    r.ZeigeFunk = !testseite;
    r.ZeigeFunkchecked = true;
    for (int j = 1; j <= 6; ++j)
        r.PunktFarbe[j] = i <= 3 ? kBlau : (j == 1 ? kRot : kGruen);
    r.PunktForm = 0;
    r.PunktZeigeDat = true;
    // In BerechneVerteilung the first three flags colour the bar at the mean, the bars up to k1
    // and the bars from k2 on.
    const bool bereiche[5] = {true, true, true, false, false};
    for (int j = 1; j <= 5; ++j)
        r.checkbereich[j] = bereiche[j - 1];
    SetzeFarben(r.HistoFarbe, i <= 3 ? kHistoFarben123 : kHistoFarben456);
    r.HistoForm = 3;
    r.HistoMuster = i <= 3 ? 0 : 1;
    r.HistoTransparent = false;
    r.normiert = r.summiert = r.korrektur = false;
    r.BerPunkte.clear();
    r.Bersumme.clear();
    r.HistoFarbArray.clear();
    r.aktualisiere = false;
    r.k1 = 3;
    r.k2 = 8;
    r.Normalmodus = 1;
    r.mueNorm = r.sigmanorm = 0;
    // These are k1 + 0.5 and k2 - 0.5, the same shift BerechneVerteilung applies.
    r.k1Norm = 3.5;
    r.k2Norm = 7.5;
    r.Korrektur05 = true;
    r.pluseineStelle = r.pluseineStellebino = false;
    r.normiertnorm = r.summiertnorm = false;
    r.k1Standard = -0.95;
    r.k2Standard = 1.58;
    const TColor flaechen[3] = {Rgb(255, 128, 128), Rgb(255, 128, 182), Rgb(255, 255, 128)};
    const TColor senkrechte[3] = {kRot, kBlau, kBlau};
    for (int j = 1; j <= 3; ++j) {
        r.checkBereichNorm[j] = false;
        r.HistoFarbeNorm[j] = flaechen[j - 1];
        r.checkSenkrechtNorm[j] = false;
        r.SenkrechtFarbeNorm[j] = senkrechte[j - 1];
    }
    r.FarbeKurve = kRot;
    r.StaerkeKurve = 1;
    r.Tabset3tabindex = 0;
    r.ZeigeBeschrift = true;
    r.DreiD = testseite && i <= 3 ? 1 : 0;
    r.testart = 1;
    r.alpha = r.beta = 0;
    r.Testgenau = 0;
}

// Writes only part of the record: Normalmodus, the curve colour and other fields keep what they
// had, so the result depends on what was set before.
void Seitenbeispiel(TBerDatenRecord &r, int modus)
{
    r.aktuell = true;
    r.nBer = 50;
    r.pBer = 0.6;
    r.mue = r.mueNorm = 30;
    // The root of 50 * 0.6 * 0.4 = 12, rounded to four decimals.
    r.Sigma = r.sigmanorm = 3.4641;
    r.PunktZeigeDat = modus != 2;
    r.ZeigeFunk = modus == 2;
    // Mode 3 leaves this flag, checkSenkrechtNorm, FunkNummer and korrektur as they were.
    if (modus != 3)
        r.ZeigeFunkchecked = modus == 2;
    for (int j = 1; j <= 3; ++j) {
        if (modus != 3)
            r.checkSenkrechtNorm[j] = true;
        if (modus == 2)
            r.checkBereichNorm[j] = true;
    }
    if (modus != 2)
        r.DreiD = 0;
    r.PunktForm = 0;
    r.HistoForm = 3;
    r.HistoMuster = 0;
    r.HistoTransparent = r.summiert = r.normiert = r.pluseineStelle = false;
    for (int j = 1; j <= 6; ++j)
        r.PunktFarbe[j] = kBlau;
    SetzeFarben(r.HistoFarbe, modus == 4 ? kHistoFarbenTest : kHistoFarben123);
    const bool bereiche[5] = {true, true, true, false, false};
    for (int j = 1; j <= 5; ++j)
        r.checkbereich[j] = bereiche[j - 1];
    r.k1 = 23;
    r.k2 = 37;
    r.k1Norm = 23.5;
    r.k2Norm = 36.5;
    // (23.5 - 30) / 3.4641 is about -1.876, hence -1.88; the upper bound mirrors it.
    r.k1Standard = -1.88;
    r.k2Standard = 1.88;
    if (modus != 3) {
        r.FunkNummer = 1;
        r.korrektur = false;
    }
    if (modus == 4) {
        r.alpha = 10;
        r.beta = 0;
        r.testart = 0;
        // With 0 here BerechneVerteilung keeps deriving k1Norm and k2Norm from k1 and k2 on the
        // test page.
        r.Testgenau = 0;
    }
}

} // namespace

bool SetzeZurueckVerteilungen(TBerDatenarray &d, int modus, const TVerteilungsLage &lage)
{
    if (modus == 0) {
        // Mode 0 works in any module and on any page; the place only decides whether the records
        // get the test page's variant of ZeigeFunk and DreiD.
        const bool testseite = lage.Modul == mStochastik && lage.Seite == sTest;
        for (int i = 1; i <= 6; ++i)
            Grundwerte(d[i], i, testseite);
        return true;
    }
    // Modes 2 to 4 equal the page numbers sNorm, sBin and sTest, so one comparison checks the
    // page. A mismatch writes nothing.
    if (modus < 2 || modus > 4 || lage.Modul != mStochastik || lage.Seite != modus)
        return false;
    Seitenbeispiel(d[1], modus);
    if (modus == 4) {
        // The table has four entries, so colours 5 and 6 of record 4 keep their values.
        for (int j = 1; j <= 4; ++j)
            d[4].HistoFarbe[j] = kHistoFarbenTestH1[j - 1];
        d[4].HistoMuster = 1;
    }
    return true;
}

std::optional<std::pair<QString, QString>> Achsentexte(const TBerDatenRecord &r,
                                                       const TVerteilungsLage &lage, int altertab)
{
    if (lage.Modul != mStochastik || altertab == sHistogramm || !r.aktuell)
        return std::nullopt;
    const QString x = QStringLiteral("x");
    if (lage.Seite == sBin || lage.Seite == sTest) {
        // Tested before summiert, so a normalised running sum is captioned y too.
        if (r.normiert)
            return std::pair{x, QStringLiteral("y")};
        return std::pair{QStringLiteral("k"),
                         r.summiert ? QStringLiteral("P(X≤k)") : QStringLiteral("P(X=k)")};
    }
    if (lage.Seite == sNorm) {
        // The same condition as in NormalKurventerm, so caption and curve term name the same
        // function.
        if (r.normiertnorm || r.Normalmodus == 2)
            return std::pair{x, r.summiertnorm ? QStringLiteral("Φ(x)") : QStringLiteral("φ(x)")};
        return std::pair{x, r.summiertnorm ? QStringLiteral("F(x)") : QStringLiteral("f(x)")};
    }
    return std::nullopt;
}
