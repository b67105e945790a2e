/*
 * Decodes the bytes of a stored document into a TDokument and brings older values into today's
 * form. LiesAktuellesFormat drives this: LiesDokument fills d once a check has accepted the
 * current row and the shown data set, then the conversions change d in place. The shown data set
 * is worked out inside that check and reused for the row counts and the result.
 */
#include "document/document_conversions.h"

#include "document/designer_tree_record.h"
#include "document/document_bounds.h"

#include "formula/pi_fraction_text.h"

#include <numbers>

namespace {

// The x range of a kind-2 record in multiples of pi.
long double PiMal(double faktor)
{
    return std::numbers::pi_v<long double> * faktor;
}

// Leaves bvon and bbis as they are, so a caller can still derive further values from them. With
// bvon = 0.5, Xvon becomes about 1.5708.
void SetzeArt3(TFunktionSpeicher &f)
{
    f.id = 3;
    f.Xvon = double(PiMal(f.bvon));
    f.Xbis = double(PiMal(f.bbis));
}

} // namespace

TGelesenesDokument RechneModulcodeUm(TDokument &d, const TFensterwerte &w)
{
    TGelesenesDokument g;
    switch (w.M) {
    case 0:
        // The mark on record 44 wins over S: with it, S = 1 still gives tab 6; without it, S = 1
        // gives 1 and other values give 0.
        g.modultab = d.Funktionsspeicher[44].checked ? 6 : w.S == 1 ? 1 : 0;
        break;
    case 1:
        g.modultab = 4;
        break;
    case 2:
        if (!IstAltesGeometriedokument(w)) {
            g.modultab = 2;
        } else {
            g.modultab = 4;
            d.AllesSp.Form1Sp.Bool1 = true;
            g.geometrieEinfach = true;
        }
        break;
    case 3:
        g.modultab = 3;
        break;
    case 4:
        g.modultab = 5;
        break;
    default:
        g.modultab = 0;
        break;
    }
    return g;
}

void WandleArt2InArt3(TDokument &d)
{
    TFunktionSpeicher &aktiv = d.Funktionsspeicher.at(d.AllesSp.aktivSp);
    // The current row must come before the loop, which would set its id to 3 and so make this test
    // skip the texts and record 0.
    if (aktiv.id == 2) {
        SetzeArt3(aktiv);
        d.AllesSp.Form1Sp.EvonxText = FormatierePiBruch(double(PiMal(aktiv.bvon)));
        d.AllesSp.Form1Sp.EbisxText = FormatierePiBruch(double(PiMal(aktiv.bbis)));
        d.Funktionsspeicher[0].Xbis = double(PiMal(aktiv.bbis));
        d.Funktionsspeicher[0].Xvon = double(PiMal(aktiv.bvon));
    }
    for (int zeile = 1; zeile <= 12; ++zeile)
        if (d.Funktionsspeicher[zeile].id == 2)
            SetzeArt3(d.Funktionsspeicher[zeile]);
}

void KonvertiereAchsenreserve(TDokument &d)
{
    TReserveArray &a = d.Achsenreserve;
    a[14].c = a[16].Art == 1 || a[15].Art == 1;
    for (int element : {15, 16})
        if (a[element].j < 1)
            a[element].j = 4;
}

bool KeinFraktalGewaehlt(const TDokument &d)
{
    return !d.Funktionsspeicher[41].checked && !d.Funktionsspeicher[42].checked
           && !d.Funktionsspeicher[43].checked;
}

void SetzePunktschriften(TDokument &d)
{
    for (int nummer = 1; nummer <= 40; ++nummer) {
        if (nummer > 10 && nummer < 21)
            continue; // the centres of the circles
        TPunkte &p = d.Punkte[nummer];
        if (!p.SchriftReserv.name.isEmpty())
            continue;
        p.SchriftReserv.color = p.Farbe;
        p.SchriftReserv.size = 10;
        p.SchriftReserv.name = QStringLiteral("Tahoma");
        p.SchriftReserv.style = 0;
    }
}

void KorrigiereDatenanzahl(TDokument &d, int gezeigt)
{
    for (TDatenRecord &satz : d.Datensaetze)
        if (satz.AnzahlDaten == 0)
            satz.AnzahlDaten = 20;
    // The shown set takes the size its list's item stands for, as the list sets it: no more
    // rows than the list offers.
    TDatenRecord &satz = d.Datensaetze.at(gezeigt);
    // A count of 60, for example, chooses item 2 and is replaced by that item's size; a count
    // without an item takes the size of item 0.
    satz.AnzahlDaten = kDatengroessen[std::size_t(GibZeilenauswahl(satz.AnzahlDaten).value_or(0))];
}

std::optional<int> GibZeilenauswahl(int anzahl)
{
    if (anzahl < 0 || anzahl > 501)
        return std::nullopt;
    // Negative counts have already returned, so they cannot land in item 0. A count of 21 still
    // gives 0, while 22 gives 1.
    if (anzahl <= 21)
        return 0;
    if (anzahl <= 51)
        return 1;
    if (anzahl <= 71)
        return 2;
    if (anzahl <= 101)
        return 3;
    return 4;
}

int GibGezeigtenDatensatz(const TDokument &d, int gespeichert)
{
    return GibGezeigtenDatensatz(d.Funktionsspeicher, d.AllesSp.aktivSp, gespeichert);
}

// Takes the bare function array so that the check during reading can use it before the document is
// taken over.
int GibGezeigtenDatensatz(const TFunktionenArray &funktionen, int aktivSp, int gespeichert)
{
    return GibDatensatzDerGleichung(funktionen.at(aktivSp).Gleichung, gespeichert);
}

int GibDatensatzDerGleichung(const QString &gleichung, int sonst)
{
    QString gross = gleichung;
    for (QChar &c : gross)
        c = c.toUpper();
    int gezeigt = sonst;
    const char *const namen[] = {"SPLINE_DATA", "SPLINE_DATB", "SPLINE_DATC", "SPLINE_DATD"};
    // There is no early exit, so the table order decides, not the position in the text:
    // "SPLINE_DATD+SPLINE_DATA" gives 3.
    for (int k = 0; k < 4; ++k)
        if (gross.contains(QLatin1String(namen[k])))
            gezeigt = k;
    return gezeigt;
}

std::optional<TGelesenesDokument> LiesAktuellesFormat(const QByteArray &bytes, TDokument &d,
                                                      TFensterwerte &w)
{
    // The checks run on what was read before anything reaches d, so a damaged file leaves
    // nothing behind; the conversions below cannot fail.
    TFensterwerte fenster;
    int gezeigt = 0;
    const auto annehmen = [&gezeigt](const TDokumentAuszug &a) {
        const int aktiv = a.AllesSp.aktivSp;
        if (aktiv < 1 || aktiv > 12)
            return false;
        // The row the bounds below leave current.
        gezeigt = GibGezeigtenDatensatz(a.Funktionsspeicher, GibAktiveZeile(aktiv), a.fenster.DatensatzTab);
        // The range test comes first because the stored tab can be any number and is used here as
        // an index.
        return TDatenarray::contains(gezeigt) && !a.Datensaetze[gezeigt].Punkt.isEmpty();
    };
    if (!LiesDokument(bytes, d, fenster, annehmen))
        return std::nullopt;
    d.Baumdiagramm.MaxwertArr = 0;
    PruefeDesignerbaum(d.Baumdiagramm2);
    const bool begrenzt = BegrenzeAufSteuerelemente(d);
    KonvertiereAchsenreserve(d);
    KorrigiereDatenanzahl(d, gezeigt);
    // Returns a fresh result, so the other fields are filled in after it.
    TGelesenesDokument g = RechneModulcodeUm(d, fenster);
    g.datensatz = gezeigt;
    g.verteilungBegrenzt = begrenzt;
    WandleArt2InArt3(d);
    w = fenster;
    return g;
}
