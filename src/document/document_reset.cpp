/*
 * Writes built-in defaults into the records of a document, one group of records per function, so
 * that a caller can combine the groups it needs. Most functions assign chosen fields in place and
 * leave the others as they were, while SetzeZurueckObjekte has each object entry emptied and
 * rebuilt by the start functions of the object defaults. The data sets and the axis captions also
 * depend on the module tab. Nothing here touches a TFunktion; the slot records written here reach
 * one through LadeFunktionAusSpeicher.
 */
#include "document/document_reset.h"
#include "document/module_numbers.h"
#include "document/object_defaults.h"

#include <memory>

namespace {

// The low byte is red and the high byte blue: 0x4318F4 is red 0xF4, green 0x18, blue 0x43.
// SetzeDatensatzStandard copies all 20 entries, so its loop and this length must stay equal.
constexpr TColor HistoPalette[20] = {
    0x4318F4, 0x631EE9, 0xB0279C, 0xB73A67, 0xB5513F, 0xF39621, 0xF4A903,
    0xD4BC00, 0x889600, 0x50AF4C, 0x4AC38B, 0x39DCCD, 0x3BEBFF, 0x35D8FD,
    0x07C1FF, 0x0098FF, 0x006DFF, 0x2257FF, 0x003DFF, 0x002CDD,
};

struct Datensatzfarben
{
    TColor punkt, linie, histo;
};

// SetzeDatensatzStandard indexes this table with the data set number 0..3, so the rows must keep
// the order of Datensaetze.
constexpr Datensatzfarben Farben[4] = {
    {0xFF0000, 0xC0C0C0, 0x4080FF}, // DatA
    {0x0080FF, 0xC0C0C0, 0x00FF00}, // DatB
    {0x008000, 0xC0C0C0, 0x8000FF}, // DatC
    {0x0000FF, 0xC0C0C0, 0xC080DA}, // DatD
};

TSchrift Tahoma10(TColor farbe)
{
    return TSchrift{QStringLiteral("Tahoma"), farbe, 10, 0};
}

// The label of point 1..10 ("A".."J") or 21..40 ("K".."Z", then "Ä", "Ö", "Ü", "Ë").
QString Punktname(int nummer)
{
    if (nummer <= 10)
        return QChar(u'A' + (nummer - 1));
    // Numbers 11..20 have no name here and the caller has to skip them; 21 gives 'K', 36 gives
    // 'Z', and 37..40 read the table below at 0..3.
    if (nummer <= 36)
        return QChar(u'K' + (nummer - 21));
    constexpr char16_t umlaute[] = {u'Ä', u'Ö', u'Ü', u'Ë'};
    return QChar(umlaute[nummer - 37]);
}

} // namespace

void SetzeZurueckObjekte(TDokument &d, bool geometrieEinfach)
{
    // The index is handed on because the defaults depend on it: it selects the kind of figure and
    // the letters of its names.
    for (int k = TZweipunktArray::low; k <= TZweipunktArray::high; ++k)
        SetzeStartFigur(d.Figuren[k], k);
    for (int i = TMehrpunktArray::low; i <= TMehrpunktArray::high; ++i)
        SetzeStartVieleck(d.Vielecke[i], i, geometrieEinfach);
    for (int n = TPunkte3DArray::low; n <= TPunkte3DArray::high; ++n)
        SetzeStartPunkt3D(d.Punkte3D[n], n);
    for (int s = TZweipunkt3DArray::low; s <= TZweipunkt3DArray::high; ++s)
        SetzeStartFigur3D(d.Figuren3D[s], s);
}

void SetzeZurueckAchsentitel(TDokument &d, int modultab, int stochastikseite)
{
    QString x = QStringLiteral("x"), y = QStringLiteral("y");
    // Page 1 of the stochastics tab keeps "x" and "y", and on the other tabs the page number has
    // no effect.
    if (modultab == mStochastik && stochastikseite == 2) {
        y = QStringLiteral("f(x)");
    } else if (modultab == mStochastik && stochastikseite >= 3) {
        x = QStringLiteral("k");
        y = QStringLiteral("P(X=k)");
    }
    d.Achsenbeschriftungen[1].Text = x;
    d.Achsenbeschriftungen[2].Text = y;
}

void SetzeZurueckFreieBeschriftungen(TDokument &d, int v1, bool wine)
{
    for (int i = 1; i <= 27; ++i) {
        // 27 labels are three pages of nine rows. Label 14 has seite 13 / 9 = 1 and zeile 13 % 9 +
        // 1 = 5, so it lies at x 3.1, y 4.4, and its caption place is x 1.6, y v1 - 3.8.
        const int seite = (i - 1) / 9;
        const int zeile = (i - 1) % 9 + 1;
        TBeschrift &b = d.Beschriftungen[i];
        b.Text.clear();
        b.ortx = seite + 2.1;
        b.orty = zeile - 0.6;
        b.kortx = seite + 0.6;
        b.korty = v1 + 0.7 - 0.9 * zeile;
        b.Schrift = TSchrift{wine ? QStringLiteral("Arial") : QStringLiteral("Tahoma"), 0, 12, 0};
        b.vorne = true;
        b.verschiebbar = true;
        b.Art = -1;
        b.id = 0;
    }
}

void SetzeDatensatzStandard(TDokument &d)
{
    for (int k = 0; k < 4; ++k) {
        TDatenRecord &s = d.Datensaetze[k];
        TPunkte kopf;
        kopf.xStr = QStringLiteral("x");
        kopf.yStr = QStringLiteral("y");
        // Assigning the one-element list drops the rows entered earlier and leaves the record with
        // the column heads in front.
        s.Punkt = {kopf};
        s.PunktForm = 3;
        s.HistoForm = 0;
        s.HistoMuster = 0;
        s.PunktZeigeDat = true;
        s.PunktSplineSmoothingFactor = 0;
        s.SplineNaturalN = s.SplineNatural1 = true;
        s.SplineDerivY1 = s.SplineDerivYN = 0;
        s.AnzahlDaten = 20;
        s.HistoBreite = 0.25;
        s.AchsGItemindex = 0;
        for (int i = 0; i < 20; ++i)
            s.HistoFarbArray[i] = HistoPalette[i];
        s.Einfarbig = false;
        s.Farbwiederholung = 20;
        s.Startfarbe = 1;
        s.Liniendicke = 1;
        s.LinienZeige = false;
        s.PunktFarbe = Farben[k].punkt;
        s.Linienfarbe = Farben[k].linie;
        s.HistoFarbe = Farben[k].histo;
    }
}

void SetzeZurueckDatensaetze(TDokument &d, int modultab)
{
    SetzeDatensatzStandard(d);
    for (TDatenRecord &s : d.Datensaetze) {
        // This has to follow SetzeDatensatzStandard, which sets HistoForm to 0 for every module;
        // in the other order the stochastics form 4 would be lost.
        s.HistoForm = modultab == mStochastik ? 4 : 0;
        s.DreiD = 0;
        s.Histotransparent = false;
        s.HistoNur = false;
    }
}

void SetzeZurueckLogAchsen(TDokument &d)
{
    TReserveArray &a = d.Achsenreserve;
    for (int element : {16, 15}) {
        a[element].Art = 0;
        a[element].n = 0; // start exponent
        a[element].j = 4; // decade size
    }
    a[16].c = false; // margin
    a[16].m = 0;     // number style
    a[14].c = false;
    // What a log axis parked of the linear axes (their units, number sizes and grid) goes
    // with the park.
    const TReserve leer{};
    // The fields are copied singly because the elements also hold other settings: Art of 13 and
    // 14, and m and n of 13, belong to SetzeZurueckAchsenzahlen and must survive this call.
    a[13].Schrift.size = leer.Schrift.size;
    a[14].Radius = leer.Radius;
    a[14].rechts = leer.rechts;
    a[14].Schrift.size = leer.Schrift.size;
    a[14].mitte = leer.mitte;
    a[14].j = leer.j;
    a[14].k = leer.k;
    a[14].m = leer.m;
    a[14].n = leer.n;
}

void SetzeZurueckAchsenstarts(TDokument &d)
{
    for (int element = 1; element <= 4; ++element)
        d.Achsenreserve[element].n = 0;
}

void SetzeZurueckAchsenzahlen(TDokument &d)
{
    for (int element : {15, 16})
        d.Ellipsen[element].j = d.Ellipsen[element].k = 0;
    d.Achsenreserve[13].Art = d.Achsenreserve[14].Art = 0;
    d.Achsenreserve[13].m = d.Achsenreserve[13].n = 0;
}

void SetzeAchsenSichtbar(TDokument &d, bool sichtbar)
{
    d.Achsenbeschriftungen[1].id = d.Achsenbeschriftungen[2].id = sichtbar ? 1 : 0;
}

void SetzeZurueckFunktionsspeicher(TDokument &d)
{
    for (int zeile = 1; zeile <= 9; ++zeile) {
        d.Funktionsspeicher[zeile].id = 0;
        d.Funktionsspeicher[zeile].bvon = -1;
        d.Funktionsspeicher[zeile].bbis = 1;
        d.Zweitgleichungen[zeile].mitte = QStringLiteral("y(t) = t");
    }
}

void SetzeZurueckGeometrie(TDokument &d)
{
    for (int i = 1; i <= 16; ++i) {
        TGerade &g = d.Senkrechten[i];
        g.xgleichStr.clear();
        g.yvonStr = QStringLiteral("-100");
        g.ybisStr = QStringLiteral("100");
        g.Farbe = 0x008000;
        g.Art = 1;
        g.id = 0;
    }
    for (TFlaeche &f : d.Flaechen) {
        f.zwischen = f.und = 11;
        f.vonxStr = QStringLiteral("-2");
        f.bisxStr = QStringLiteral("2");
        f.BeschriftReserv.clear();
        f.Farbe = 0x008000;
        f.Art = false;
        f.id = 0;
    }
    for (int nummer = 1; nummer <= 40; ++nummer) {
        if (nummer > 10 && nummer < 21)
            continue; // the centres of the circles
        TPunkte &p = d.Punkte[nummer];
        p.xStr.clear();
        p.yStr.clear();
        p.Text = Punktname(nummer);
        p.Ort = 4;
        p.fuell = 1;
        p.Farbe = 0xFF0000;
        p.SchriftReserv = Tahoma10(0xFF0000);
        p.id = 0;
    }
    // Unlike SetzeZurueckObjekte, this writes over the figures without emptying them, so a field
    // that SetzeZweipunktZurueck does not set keeps its value.
    for (int nummer = 1; nummer <= 80; ++nummer)
        SetzeZweipunktZurueck(d.Figuren[nummer], nummer);
}

void SetzeZurueckStochastik(TDokument &d)
{
    d.StochSigmaBreite = 3;
    d.StochAchsenAnpassen = true;
}

void SetzeZurueckLogistiktexte(TDokument &d, int zeile)
{
    TFunktionSpeicher &f = d.Funktionsspeicher.at(zeile);
    const QString leer = QStringLiteral("---");
    // Only the stored record changes here; LadeFunktionAusSpeicher passes these six texts on to a
    // function object.
    f.k_LogText = f.y0_LogText = f.xWP = f.yWP = f.S_logtext = f.Sber_logtext = leer;
}

void SetzeZurueckGuetetexte(TDokument &d, int zeile)
{
    TFunktionSpeicher &f = d.Funktionsspeicher.at(zeile);
    f.EditQualitaetText = f.EditNaehText = QStringLiteral("---");
    f.EditQualitaetFontColor = f.EditNaehFontColor = 0x9997FF;
    f.tabset2tabindex = 0;
}

void SetzeZurueckDatei(TDatei &datei)
{
    // With ausset true and an empty filename, GibSpeichervorgabe proposes "0001.kv12" for the next
    // save, whatever name the dialog held.
    datei.unbenannt = true;
    datei.ausset = true;
    datei.filename.clear();
}
