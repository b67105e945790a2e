#include "document/old_document_formats.h"

#include "document/designer_tree_record.h"
#include "document/document_bounds.h"
#include "document/old_record_converters.h"
#include "document/record_stream.h"

#include <memory>

namespace {

enum class Funktionslayout { Neu, L11, L12 };

// Items 2..24, shared by .kvn, .k11 and .k12; only the function layout differs.
void LiesBisUntercode(TStream1 &s, TDokument &d, TFensterwerte &w, Funktionslayout layout)
{
    d.AllesSp = s.ReadAlles(); // block 2
    for (TFunktionenArray *a : {&d.Funktionsspeicher, &d.Raumfunktionen}) { // blocks 3, 4
        switch (layout) {
        case Funktionslayout::Neu: s.ReadTFunktionenArrayNeu(*a); break;
        case Funktionslayout::L11: s.ReadTFunktionenArray11(*a); break;
        case Funktionslayout::L12: s.ReadTFunktionenArray12(*a); break;
        }
    }
    s.ReadTBeschriftungsArray(d.Beschriftungen);  // block 5
    s.ReadTGeradeArray(d.Senkrechten);            // block 6
    s.ReadTPunkteArray(d.Punkte);                 // block 7
    s.ReadTFlaechenArray(d.Flaechen);             // block 8
    s.ReadTReserveArray(d.Ellipsen);              // block 9
    s.ReadTKreisArray(d.Kreise);                  // block 10
    s.ReadBoolean();                              // 11, any value
    w.ks3D = s.ReadInteger();                     // block 12
    s.SparReadTZweipunktArray(d.Figuren);         // block 13
    s.SparReadTMehrpunktArray(d.Vielecke);        // block 14
    s.ReadTReserveArray(d.Zweitgleichungen);      // block 15
    w.M = s.ReadInteger();                        // block 16
    d.Plot3dSpeicher = s.ReadPlot3dSpeicherNeu(); // block 17
    d.Plot3dSpeicher2 = s.ReadPlot3dSpeicherNeu(); // block 18
    d.Plot3dSpeicher3 = s.ReadPlot3dSpeicherNeu(); // block 19
    s.ReadTPunkteArrayNeu(d.Punkte3D);            // block 20
    s.ReadTZweipunktArrayNeu(d.Figuren3D);        // block 21
    w.box = s.ReadInteger();                      // block 22
    d.Koordinatenfarben = s.ReadGraphikspeicherNeu10(); // block 23
    w.S = s.ReadInteger();                        // block 24
}

bool AktiveZeileGueltig(const Alles &alles)
{
    return alles.aktivSp >= 1 && alles.aktivSp <= 12;
}

// The module mapping of the current format; formats without data sets have no arm for
// code 3, which opens "Funktionen" like every unknown code.
TGelesenesDokument Modul(TDokument &d, const TFensterwerte &w, bool mitDaten)
{
    TFensterwerte code = w;
    if (!mitDaten && code.M == 3)
        code.M = -1;
    return RechneModulcodeUm(d, code);
}

// The document every read runs on first. It keeps its memory from read to read and holds
// whatever the last read left; nothing else looks at it.
TDokument &Probedokument()
{
    thread_local const auto dokument = std::make_unique<TDokument>();
    return *dokument;
}

// Runs `lesen` (a reader that works on the document it is given and changes it even when it
// fails) on the scratch document first, and on d only when that succeeded: a damaged file
// leaves d as it was, and no read copies the whole document (ten megabytes). The readers decide
// only on what they read, so the second run succeeds as the first did.
template <class Lesen>
std::optional<TGelesenesDokument> ErstZurProbe(TDokument &d, Lesen lesen)
{
    if (!lesen(Probedokument()))
        return std::nullopt;
    return lesen(d);
}

std::optional<TGelesenesDokument> LiesFormat1x(const QByteArray &bytes, TDokument &d,
                                               TFensterwerte &w, bool version12)
{
    return ErstZurProbe(d, [&](TDokument &dokument) -> std::optional<TGelesenesDokument> {
        TDokument *const neu = &dokument;
        TFensterwerte fenster;
        try {
            TStream1 s(bytes);
            if (s.ReadInteger() != AltesDokumentMagic) // block 1
                return std::nullopt;
            LiesBisUntercode(s, *neu, fenster,
                             version12 ? Funktionslayout::L12 : Funktionslayout::L11);
            fenster.DatensatzTab = s.ReadInteger(); // block 25
            if (version12)                           // block 26
                s.ReadDatenArray12(neu->Datensaetze);
            else
                s.ReadDatenArray(neu->Datensaetze);
            s.ReadTBeschriftAchsArray(neu->Achsenbeschriftungen); // block 27
            neu->Baumdiagramm = s.ReadBaumdiagramm();             // block 28
            neu->Baumdiagramm2 = s.ReadBaumdiagramm2();           // block 29
            s.ReadBerDaten(neu->BerDaten);                        // block 30
            neu->StochAchsenAnpassen = s.ReadBoolean();           // block 31
            neu->StochSigmaBreite = s.ReadInteger();              // block 32
            neu->ReserveBool1 = s.ReadBoolean();                  // block 33
            neu->ReserveBool2 = s.ReadBoolean();                  // block 34
            if (version12)
                neu->Datenseite = s.ReadInteger(); // block 35
        } catch (const EStreamError &) {
            return std::nullopt;
        }
        if (!AktiveZeileGueltig(neu->AllesSp))
            return std::nullopt;
        neu->Baumdiagramm.MaxwertArr = 0;
        PruefeDesignerbaum(neu->Baumdiagramm2);
        // These formats store no automatic-histogram choice: every data set gets it.
        for (int element = 1; element <= 4; ++element)
            neu->Achsenreserve[element].n = 0;
        // The row the bounds leave current.
        const int gezeigt = GibGezeigtenDatensatz(neu->Funktionsspeicher, GibAktiveZeile(neu->AllesSp.aktivSp),
                                                  fenster.DatensatzTab);
        if (!TDatenarray::contains(gezeigt) || neu->Datensaetze[gezeigt].Punkt.isEmpty())
            return std::nullopt;
        KorrigiereDatenanzahl(*neu, gezeigt);
        TGelesenesDokument g = Modul(*neu, fenster, version12);
        g.datensatz = gezeigt;
        WandleArt2InArt3(*neu);
        w = fenster;
        return g;
    });
}

} // namespace

std::optional<TGelesenesDokument> LiesFormat12(const QByteArray &bytes, TDokument &d,
                                               TFensterwerte &w)
{
    return LiesFormat1x(bytes, d, w, true);
}

std::optional<TGelesenesDokument> LiesFormat11(const QByteArray &bytes, TDokument &d,
                                               TFensterwerte &w)
{
    return LiesFormat1x(bytes, d, w, false);
}

std::optional<TGelesenesDokument> LiesKvnFormat(const QByteArray &bytes, TDokument &d,
                                                TFensterwerte &w)
{
    return ErstZurProbe(d, [&](TDokument &dokument) -> std::optional<TGelesenesDokument> {
        TDokument *const neu = &dokument;
        TFensterwerte fenster;
        try {
            TStream1 s(bytes);
            if (s.ReadInteger() != AltesDokumentMagic)
                return std::nullopt;
            LiesBisUntercode(s, *neu, fenster, Funktionslayout::Neu);
        } catch (const EStreamError &) {
            return std::nullopt;
        }
        if (!AktiveZeileGueltig(neu->AllesSp))
            return std::nullopt;
        const TGelesenesDokument g = Modul(*neu, fenster, false);
        WandleArt2InArt3(*neu);
        w = fenster;
        return g;
    });
}

std::optional<TGelesenesDokument> LiesKvfFormat(const QByteArray &bytes, TDokument &d)
{
    // Every block of a .kvf file is dense: it is read on the scratch document once and, when
    // the whole file was read, taken over by d, where the conversions run.
    TDokument &neu = Probedokument();
    TFensterwerte fenster;
    try {
        TStream1 s(bytes);
        neu.AllesSp = s.ReadAlles();                     // block 1
        s.ReadTFunktionenArray(neu.Funktionsspeicher);   // block 2
        s.ReadTBeschriftungsArray(neu.Beschriftungen);   // block 3
        s.ReadTGeradeArray(neu.Senkrechten);             // block 4
        s.ReadTPunkteArray(neu.Punkte);                  // block 5
        s.ReadTFlaechenArray(neu.Flaechen);              // block 6
        s.ReadTReserveArray(neu.Ellipsen);               // block 7
        s.ReadTKreisArray(neu.Kreise);                   // block 8
        s.ReadBoolean();                                 // 9, any value
        s.ReadTZweipunktArray(neu.Figuren);              // block 10
        s.ReadTMehrpunktArray(neu.Vielecke);             // block 11
        s.ReadTReserveArray(neu.Zweitgleichungen);       // block 12
        fenster.M = s.ReadInteger();                     // block 13
    } catch (const EStreamError &) {
        return std::nullopt;
    }
    if (!AktiveZeileGueltig(neu.AllesSp))
        return std::nullopt;
    d.AllesSp = std::move(neu.AllesSp);
    d.Funktionsspeicher = std::move(neu.Funktionsspeicher);
    d.Beschriftungen = std::move(neu.Beschriftungen);
    d.Senkrechten = std::move(neu.Senkrechten);
    d.Punkte = std::move(neu.Punkte);
    d.Flaechen = std::move(neu.Flaechen);
    d.Ellipsen = std::move(neu.Ellipsen);
    d.Kreise = std::move(neu.Kreise);
    d.Figuren = std::move(neu.Figuren);
    d.Vielecke = std::move(neu.Vielecke);
    d.Zweitgleichungen = std::move(neu.Zweitgleichungen);
    // No sub-code: code 2 always means the old geometry page.
    const TGelesenesDokument g = Modul(d, fenster, false);
    // The figures in use are marked, so that the next save writes them.
    for (TFigur &figur : d.Figuren)
        if (!figur.Punkt1.xStr.isEmpty())
            figur.geaendert = true;
    for (TVieleck &vieleck : d.Vielecke)
        if (!vieleck.Punkt[1].xStr.isEmpty())
            vieleck.geaendert = true;
    return g;
}

std::optional<TGelesenesDokument> LiesKvdFormat(const QByteArray &bytes, TDokument &d)
{
    if (bytes.size() < KvdMindestgroesse)
        return std::nullopt;
    const QByteArrayView v(bytes);
    // The conversions cannot fail, and the current row is the only value checked: it is
    // checked on a record of its own, and nothing is written before. So a .kvd file, unlike
    // the streamed formats, needs no trial read on the scratch document. The conversions write
    // only the fields that change.
    const QByteArrayView block1 = v.sliced(0, 4680);
    Alles probe;
    ConvertOldDocument(block1, probe);
    if (!AktiveZeileGueltig(probe))
        return std::nullopt;
    ConvertOldDocument(block1, d.AllesSp);
    ConvertOldFunktionenArray(v.sliced(4680, 12264), d.Funktionsspeicher);
    ConvertOldBeschriftungsArray(v.sliced(16944, 19584), d.Beschriftungen);
    ConvertOldGeradeArray(v.sliced(36528, 25840), d.Senkrechten);
    ConvertOldPunkteArray(v.sliced(62368, 20960), d.Punkte);
    ConvertOldFlaechenArray(v.sliced(83328, 8416), d.Flaechen);
    ConvertOldReserveArray(v.sliced(91744, 21888), d.Ellipsen);
    ConvertOldKreisArray(v.sliced(113632, 1808), d.Kreise);
    // Block 9, the byte at 115440, is ignored.
    TGelesenesDokument g;
    g.modultab = -1;
    return g;
}

std::optional<TGelesenesDokument> LiesAltesFormat(TLeseformat format, const QByteArray &bytes,
                                                  TDokument &d, TFensterwerte &w)
{
    std::optional<TGelesenesDokument> g;
    switch (format) {
    case TLeseformat::kvd: g = LiesKvdFormat(bytes, d); break;
    case TLeseformat::kvf: g = LiesKvfFormat(bytes, d); break;
    case TLeseformat::kvn: g = LiesKvnFormat(bytes, d, w); break;
    case TLeseformat::k11: g = LiesFormat11(bytes, d, w); break;
    case TLeseformat::k12: g = LiesFormat12(bytes, d, w); break;
    case TLeseformat::aktuell: return LiesAktuellesFormat(bytes, d, w);
    }
    if (g)
        g->verteilungBegrenzt = BegrenzeAufSteuerelemente(d);
    return g;
}
