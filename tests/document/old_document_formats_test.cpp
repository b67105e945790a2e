/*
 * Checks the readers of the five older document formats by building files in memory, reading them
 * into a prepared document and comparing the result. Quelle supplies the content to be written and
 * Ziel the document read into, whose planted values show what a format leaves alone. Baue covers
 * the stream formats, while .kvd files come from KvdDatei with fields set at byte offsets. A
 * successful read returns a result and changes the document; the failure tests compare against a
 * fresh Ziel to show that a refused file leaves no trace.
 */
#include "document/document_reset.h"
#include "old_format_files.h"
#include "support/fuzz_seeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// A small valid document: current row 1, data sets with their head rows.
std::unique_ptr<TDokument> Quelle()
{
    // Both settings are needed for a file to open at all: the readers refuse a current row outside
    // 1..12, and .k11 and .k12 also refuse a shown data set without its head row.
    auto d = std::make_unique<TDokument>();
    d->AllesSp.aktivSp = 1;
    SetzeZurueckDatensaetze(*d, 0);
    return d;
}

// The document a reader starts from: the reset values it must keep where the file is silent.
std::unique_ptr<TDokument> Ziel()
{
    auto d = Quelle();
    // These values differ from those in Quelle, so a test can tell a field the file overwrote from
    // one the format does not carry.
    d->Datenseite = 2;
    d->Achsenreserve[3].n = 5;
    d->Achsenreserve[5].n = 6;
    d->Raumfunktionen[2].Gleichung = QStringLiteral("raum");
    d->StochSigmaBreite = 3;
    return d;
}

std::optional<TGelesenesDokument> Lies(TLeseformat format, const QByteArray &bytes,
                                       TDokument &d)
{
    // The window values are dropped after the call, so the tests see only the returned result and
    // the document.
    TFensterwerte w;
    return LiesAltesFormat(format, bytes, d, w);
}

QByteArray Baue(TLeseformat format, const TDokument &d, qint32 m = 0, qint32 s = 0)
{
    // For .kvf only m reaches the file, since that layout ends with the module code and has no
    // place for s. A .kvd file cannot be built here, as it has no stream layout.
    TFensterwerte w;
    w.M = m;
    w.S = s;
    if (format == TLeseformat::kvf)
        return BaueKvf(d, m);
    return BaueAltesDokument(format, d, w);
}

// The fuzz target of each format.
const char *Fuzzziel(TLeseformat format)
{
    switch (format) {
    case TLeseformat::kvd: return "kvd";
    case TLeseformat::kvf: return "kvf";
    case TLeseformat::kvn: return "kvn";
    case TLeseformat::k11: return "k11";
    case TLeseformat::k12: return "k12";
    case TLeseformat::aktuell: break;
    }
    return "document";
}

// These formats start with a magic number; .kvf begins directly with its first record, so it has
// none to damage.
constexpr TLeseformat MitMagic[] = {TLeseformat::kvn, TLeseformat::k11, TLeseformat::k12};
constexpr TLeseformat OhneKvd[] = {TLeseformat::kvf, TLeseformat::kvn, TLeseformat::k11,
                                   TLeseformat::k12};

} // namespace

TEST(OldDocumentFormats, EachFormatOpensExactlyAtItsEnd)
{
    // A file that ends right after its last item opens, one byte less fails; bytes after
    // the last item are ignored.
    for (TLeseformat format : OhneKvd) {
        auto q = Quelle();
        q->Punkte[2].xStr = QStringLiteral("7");
        q->Beschriftungen[36].Text = QStringLiteral("ende");
        const QByteArray bytes = Baue(format, *q);
        // The valid file also serves as a starting input for the fuzz target of the same format.
        SchreibeFuzzSaat(Fuzzziel(format), bytes);
        auto d = Ziel();
        ASSERT_TRUE(Lies(format, bytes + QByteArray(9, '\x7F'), *d)) << int(format);
        EXPECT_EQ(d->Punkte[2].xStr, QStringLiteral("7"));
        EXPECT_EQ(d->Beschriftungen[36].Text, QStringLiteral("ende"));
        const auto vorher = std::make_unique<TDokument>(*Ziel());
        auto kurz = Ziel();
        // Almost every item is still readable here, so an unchanged document shows that nothing is
        // taken over before the whole file has been read.
        EXPECT_FALSE(Lies(format, bytes.chopped(1), *kurz)) << int(format);
        EXPECT_TRUE(*kurz == *vorher) << int(format);
    }

    // .k12 ending after item 34 (Datenseite missing), .k11 ending after item 33.
    auto d = Ziel();
    // The last item of .k12 is a four-byte integer, so cutting four bytes removes exactly that
    // item. The file then ends cleanly between two items and must still be refused.
    EXPECT_FALSE(Lies(TLeseformat::k12, Baue(TLeseformat::k12, *Quelle()).chopped(4), *d));
    EXPECT_FALSE(Lies(TLeseformat::k11, Baue(TLeseformat::k11, *Quelle()).chopped(1), *d));

    // .kvd: 115,441 bytes open, 115,440 fail.
    auto kvd = Ziel();
    // The minimum size includes the single byte of the ninth block, which is why one byte less
    // already fails.
    EXPECT_TRUE(Lies(TLeseformat::kvd, KvdDatei(), *kvd));
    EXPECT_FALSE(Lies(TLeseformat::kvd, KvdDatei(KvdMindestgroesse - 1), *Ziel()));
    EXPECT_TRUE(Lies(TLeseformat::kvd, KvdDatei(KvdMindestgroesse + 50), *Ziel()));
}

TEST(OldDocumentFormats, MagicNumbersAndDamagedValuesLeaveTheDocument)
{
    // A current-format file named like an older one is refused.
    for (TLeseformat format : MitMagic) {
        QByteArray bytes = Baue(format, *Quelle());
        const auto vorher = std::make_unique<TDokument>(*Ziel());
        auto d = Ziel();
        // Only the first four bytes change; the rest stays a valid file of the format, so the
        // refusal can come only from the number.
        bytes.replace(0, 4, QByteArray::fromHex("1ab7fb09"));
        EXPECT_FALSE(Lies(format, bytes, *d)) << int(format);
        EXPECT_TRUE(*d == *vorher);
    }

    // A current row outside 1..12 fails in every format.
    for (qint32 aktiv : {0, 13, -1}) {
        for (TLeseformat format : OhneKvd) {
            auto q = Quelle();
            q->AllesSp.aktivSp = aktiv;
            auto d = Ziel();
            EXPECT_FALSE(Lies(format, Baue(format, *q), *d)) << int(format) << " " << aktiv;
        }
        KvdDatei k;
        // Overwrites the current row 1 that the KvdDatei constructor puts at this offset.
        k.i32(KvdDatei::Alles + 4672, aktiv);
        auto d = Ziel();
        EXPECT_FALSE(Lies(TLeseformat::kvd, k, *d)) << aktiv;
        EXPECT_TRUE(*d == *Ziel());
    }

    // The shown data set of .k11 and .k12 must exist and have its head row.
    for (TLeseformat format : {TLeseformat::k11, TLeseformat::k12}) {
        auto q = Quelle();
        TFensterwerte w;
        // The data sets are numbered from 0 to 3, so 4 names one that does not exist.
        w.DatensatzTab = 4;
        auto d = Ziel();
        EXPECT_FALSE(Lies(format, BaueAltesDokument(format, *q, w), *d));
        w.DatensatzTab = 2;
        q->Datensaetze[2].Punkt.clear();
        EXPECT_FALSE(Lies(format, BaueAltesDokument(format, *q, w), *d));
        // An equation naming another set shows that one instead.
        q->Funktionsspeicher[1].Gleichung = QStringLiteral("f(x)=spline_datb(x)");
        const auto g = Lies(format, BaueAltesDokument(format, *q, w), *d);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->datensatz, 1);
    }

    // A sparse count beyond what the bytes hold.
    QByteArray bytes = Baue(TLeseformat::kvn, *Quelle());
    // Finds the offset of the figure count by writing the items that come before it and taking the
    // length. The sequence must match the start of BaueAltesDokument for .kvn; if an item is added
    // there and not here, the bytes replaced below belong to some other field.
    const qsizetype figuren = [&] {
        TStream1 t;
        t.WriteInteger(AltesDokumentMagic);
        t.WriteAlles(Quelle()->AllesSp);
        // Two function arrays precede the labels. Only their length matters here, so the same
        // array is written twice.
        for (int i = 0; i < 2; ++i)
            t.WriteTFunktionenArrayNeu(Quelle()->Funktionsspeicher);
        auto q = Quelle();
        t.WriteTBeschriftungsArray(q->Beschriftungen);
        t.WriteTGeradeArray(q->Senkrechten);
        t.WriteTPunkteArray(q->Punkte);
        t.WriteTFlaechenArray(q->Flaechen);
        t.WriteTReserveArray(q->Ellipsen);
        t.WriteTKreisArray(q->Kreise);
        t.WriteBoolean(false);
        t.WriteInteger(0);
        return t.bytes().size();
    }();
    // Read with the low byte first this is 2147483647, far more figures than the remaining bytes
    // could hold.
    bytes.replace(figuren, 4, QByteArray::fromHex("ffffff7f"));
    auto d = Ziel();
    EXPECT_FALSE(Lies(TLeseformat::kvn, bytes, *d));
    EXPECT_TRUE(*d == *Ziel());
}

TEST(OldDocumentFormats, ModuleCodes)
{
    // The same code means different things per format: M = 3 is tab 3 in .k12 but falls back to 0
    // in the others. Codes outside the known range, such as 5 or -1, also give 0. For .kvn, M = 2
    // with S = 0 leads to tab 4 with simple geometry, while .k11 with M = 2 and S = 11 leads to
    // tab 2.
    const struct
    {
        TLeseformat format;
        qint32 M, S;
        bool fraktal;
        int tab;
        bool geometrieEinfach;
    } faelle[] = {
        {TLeseformat::k12, 3, 0, false, 3, false},  {TLeseformat::k11, 3, 0, false, 0, false},
        {TLeseformat::kvn, 3, 0, false, 0, false},  {TLeseformat::kvf, 3, 0, false, 0, false},
        {TLeseformat::k12, 5, 0, false, 0, false},  {TLeseformat::k12, -1, 0, false, 0, false},
        {TLeseformat::kvn, 0, 1, true, 6, false},   {TLeseformat::kvn, 0, 1, false, 1, false},
        {TLeseformat::kvn, 2, 0, false, 4, true},   {TLeseformat::k11, 2, 11, false, 2, false},
        {TLeseformat::kvf, 2, 0, false, 4, true},   {TLeseformat::kvf, 0, 0, true, 6, false},
        {TLeseformat::kvf, 1, 0, false, 4, false},  {TLeseformat::kvf, 4, 0, false, 5, false},
        {TLeseformat::k12, 4, 0, false, 5, false},
    };
    for (const auto &f : faelle) {
        auto q = Quelle();
        // With M = 0 this check mark decides the tab: .kvn with S = 1 gives 6 when it is set and 1
        // when it is not.
        q->Funktionsspeicher[44].checked = f.fraktal;
        auto d = Ziel();
        const auto g = Lies(f.format, Baue(f.format, *q, f.M, f.S), *d);
        ASSERT_TRUE(g) << int(f.format) << " " << f.M;
        EXPECT_EQ(g->modultab, f.tab) << int(f.format) << " " << f.M << "/" << f.S;
        EXPECT_EQ(g->geometrieEinfach, f.geometrieEinfach) << int(f.format) << " " << f.M;
        // The flag is both returned and stored in the document, and the two must agree.
        EXPECT_EQ(d->AllesSp.Form1Sp.Bool1, f.geometrieEinfach) << int(f.format) << " " << f.M;
    }
    // The oldest format carries no module code.
    auto d = Ziel();
    // -1 is distinct from the 0 given for an unknown code, so a caller can tell a missing code
    // from an unusable one.
    EXPECT_EQ(Lies(TLeseformat::kvd, KvdDatei(), *d)->modultab, -1);
}

TEST(OldDocumentFormats, WhatEachFormatCarriesAndConverts)
{
    auto q = Quelle();
    // Kind 2 is converted to kind 3 in all formats built here but .kvf. Xvon then changes from 3
    // to -pi, which is the -1 in bvon counted in units of pi.
    q->Funktionsspeicher[5].id = 2;
    q->Funktionsspeicher[5].bvon = -1;
    q->Funktionsspeicher[5].bbis = 2;
    q->Funktionsspeicher[5].Xvon = 3;
    q->Funktionsspeicher[6].Vvon[1] = 4; // not in any older layout
    q->Funktionsspeicher[6].EditNaehText = QStringLiteral("naeh"); // layout 12 only
    q->Raumfunktionen[2].Gleichung = QStringLiteral("z=x");
    q->Datenseite = 3;
    q->StochSigmaBreite = 2;
    q->Achsenreserve[3].n = 9;
    q->Figuren[4].Punkt1.xStr = QStringLiteral("1");
    q->Figuren[4].geaendert = true;
    q->Vielecke[7].Punkt[1].xStr = QStringLiteral("2");
    q->Vielecke[7].geaendert = true;
    q->Vielecke[8].Punkt[2].xStr = QStringLiteral("3"); // first corner empty
    q->Vielecke[8].geaendert = true;
    // Together with the head row this makes two points, the size expected from .k11 on.
    q->Datensaetze[0].Punkt.append(TPunkte{});
    q->Datensaetze[0].Punkt[1].xStr = QStringLiteral("1,5");
    q->Datensaetze[1].AnzahlDaten = 0;
    q->Datensaetze[1].Linienfarbe = 0x123; // not in layout 12
    q->Baumdiagramm2.Knoten = TKnotenDynarray(12);
    // The tree is deliberately inconsistent: on reading, the count of 7 becomes 0 and the 20 steps
    // become 11.
    q->Baumdiagramm2.KnotenjeStufe[3] = 7; // no nodes behind the count
    q->Baumdiagramm2.Stufen = 20;

    const double pi = std::numbers::pi;
    for (TLeseformat format : OhneKvd) {
        auto d = Ziel();
        ASSERT_TRUE(Lies(format, Baue(format, *q), *d)) << int(format);
        const TFunktionSpeicher &f5 = d->Funktionsspeicher[5];
        if (format == TLeseformat::k12 || format == TLeseformat::k11) {
            EXPECT_EQ(d->Baumdiagramm2.KnotenjeStufe[3], 0) << int(format);
            EXPECT_EQ(d->Baumdiagramm2.Stufen, 11) << int(format);
        }
        const bool art3 = format != TLeseformat::kvf; // .kvf keeps kind 2
        EXPECT_EQ(f5.id, art3 ? 3 : 2) << int(format);
        EXPECT_DOUBLE_EQ(f5.Xvon, art3 ? -pi : 3.0) << int(format);
        EXPECT_EQ(d->Funktionsspeicher[6].Vvon[1], 0.0) << int(format);
        EXPECT_EQ(d->Funktionsspeicher[6].EditNaehText,
                  format == TLeseformat::k12 ? QStringLiteral("naeh") : QString())
            << int(format);
        // Where the layout lacks the space functions, the text planted by Ziel must still be
        // there.
        EXPECT_EQ(d->Raumfunktionen[2].Gleichung,
                  format == TLeseformat::kvf ? QStringLiteral("raum") : QStringLiteral("z=x"))
            << int(format);
        // Datenseite only in .k12; the stochastics only from .k11 on.
        EXPECT_EQ(d->Datenseite, format == TLeseformat::k12 ? 3 : 2) << int(format);
        // The comparison relies on the order of the enumerators: k11 and k12 have to come after
        // kvn and kvf.
        EXPECT_EQ(d->StochSigmaBreite, format >= TLeseformat::k11 ? 2 : 3) << int(format);
        const bool daten = format >= TLeseformat::k11;
        EXPECT_EQ(d->Datensaetze[0].Punkt.size(), daten ? 2 : 1) << int(format);
        if (daten) {
            // The automatic histograms are switched on, the other axis settings stay.
            EXPECT_EQ(d->Achsenreserve[3].n, 0) << int(format);
            EXPECT_EQ(d->Achsenreserve[5].n, 6) << int(format);
            EXPECT_EQ(d->Datensaetze[0].Punkt[1].xStr, QStringLiteral("1,5"));
            // A count of 0 in the file is replaced by 20 on reading.
            EXPECT_EQ(d->Datensaetze[1].AnzahlDaten, 20);
            EXPECT_EQ(d->Datensaetze[1].Linienfarbe, 0);
        } else {
            EXPECT_EQ(d->Achsenreserve[3].n, 5) << int(format);
        }
        EXPECT_TRUE(d->Figuren[4].geaendert) << int(format);
        EXPECT_TRUE(d->Vielecke[7].geaendert) << int(format);
        // .kvf stores the figures densely and marks those whose first point has a text.
        EXPECT_EQ(d->Vielecke[8].geaendert, format != TLeseformat::kvf) << int(format);
    }
}

TEST(OldDocumentFormats, KvdBlocksReachTheirRecords)
{
    // One field or more is set in each block, often in its last record, so a wrong record size or
    // start would shift the value away from the element checked below.
    KvdDatei k;
    k.i32(KvdDatei::Alles + 0, -4).kurz(KvdDatei::Alles + 568, "12").byte(KvdDatei::Alles + 1595, 1);
    // A short string takes 256 bytes, a length byte and 255 characters, so this is the sixth
    // string of its row. The byte E4 is ä in Windows-1252 and must arrive as that character.
    k.kurz(KvdDatei::Alles + 1600 + 5 * 256, "f(x) = \xE4x");
    k.i32(KvdDatei::Alles + 4672, 3);
    // Function records count from 0 like the array: record 3 starts at 4680 + 3 * 584 = 6432, and
    // its equation lies at 6488.
    k.kurz(KvdDatei::Funktionen + 3 * 584 + 56, "f(x) = x^3");
    k.i32(KvdDatei::Funktionen + 3 * 584 + 580, 2);
    // Label records count from 0 but the array from 1, so record 35 becomes element 36. The lines,
    // points, areas and ellipses are shifted in the same way.
    k.kurz(KvdDatei::Beschriftungen + 35 * 544, "Text36");
    k.kurz(KvdDatei::Senkrechten + 19 * 1292, "4");
    k.kurz(KvdDatei::Punkte + 0, "1").kurz(KvdDatei::Punkte + 780, "Tahoma");
    k.i32(KvdDatei::Flaechen + 7 * 1052, 2);
    k.i32(KvdDatei::Ellipsen + 1368 + 8, 7);
    k.kurz(KvdDatei::Kreis + 1536, "Kreis");
    k.byte(KvdMindestgroesse - 1, 0x55); // block 9: any byte

    SchreibeFuzzSaat("kvd", k.daten);
    auto d = Ziel();
    // The old record has no place for checked and id, so both must keep their values even though
    // the rest of row 3 is replaced.
    d->Funktionsspeicher[3].checked = true;
    d->Funktionsspeicher[3].id = 1;
    // The block holds (16944 - 4680) / 584 = 21 records, rows 0 to 20, so row 30 lies outside it.
    // The planted point, area and circle are likewise beyond their blocks.
    d->Funktionsspeicher[30].Gleichung = QStringLiteral("bleibt");
    d->Punkte[21].xStr = QStringLiteral("bleibt");
    d->Flaechen[9].zwischen = 9;
    d->Kreise[2].Text = QStringLiteral("bleibt");
    ASSERT_TRUE(Lies(TLeseformat::kvd, k, *d));
    EXPECT_EQ(d->AllesSp.GraphikSp.u1, -4);
    EXPECT_EQ(d->AllesSp.GraphikSp.ComboBox1Text, QStringLiteral("12"));
    EXPECT_TRUE(d->AllesSp.GraphikSp.CB3checked);
    EXPECT_EQ(d->AllesSp.Form1Sp.Edit1Text, QString::fromUtf8("f(x) = äx"));
    EXPECT_EQ(d->AllesSp.aktivSp, 3);
    EXPECT_EQ(d->Funktionsspeicher[3].Gleichung, QStringLiteral("f(x) = x^3"));
    EXPECT_EQ(d->Funktionsspeicher[3].Staerke, 2);
    EXPECT_TRUE(d->Funktionsspeicher[3].checked);
    EXPECT_EQ(d->Funktionsspeicher[3].id, 1);
    EXPECT_EQ(d->Funktionsspeicher[30].Gleichung, QStringLiteral("bleibt"));
    EXPECT_EQ(d->Beschriftungen[36].Text, QStringLiteral("Text36"));
    EXPECT_EQ(d->Senkrechten[20].xgleichStr, QStringLiteral("4"));
    EXPECT_EQ(d->Punkte[1].xStr, QStringLiteral("1"));
    EXPECT_EQ(d->Punkte[1].SchriftReserv.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(d->Punkte[21].xStr, QStringLiteral("bleibt"));
    EXPECT_EQ(d->Flaechen[8].zwischen, 2);
    EXPECT_EQ(d->Flaechen[9].zwischen, 9);
    EXPECT_EQ(d->Ellipsen[2].j, 7);
    EXPECT_EQ(d->Kreise[1].Text, QStringLiteral("Kreis"));
    EXPECT_EQ(d->Kreise[2].Text, QStringLiteral("bleibt"));
    EXPECT_EQ(d->Raumfunktionen[2].Gleichung, QStringLiteral("raum"));
    EXPECT_EQ(d->Datenseite, 2);
}

TEST(OldDocumentFormats, ReadingOverAnEarlierDocumentGivesWhatAFreshReadGives)
{
    // The second file differs from the first in a sign of zero, a text made empty and a
    // number; read over the first, it leaves the document as a read into a fresh one does.
    KvdDatei kvd1;
    kvd1.real(KvdDatei::Funktionen + 3 * 584, 0.0).kurz(KvdDatei::Punkte, "1");
    kvd1.i32(KvdDatei::Senkrechten + 1280, 5);
    KvdDatei kvd2;
    // 0.0 and -0.0 compare equal, so a reader that skipped seemingly unchanged numbers would keep
    // the old sign.
    kvd2.real(KvdDatei::Funktionen + 3 * 584, -0.0).i32(KvdDatei::Senkrechten + 1280, 6);

    auto q1 = Quelle();
    // Marks figure 4 on the first read; the second file has no text there, so the mark must go
    // away again.
    q1->Figuren[4].Punkt1.xStr = QStringLiteral("1");
    q1->Punkte[1].xStr = QStringLiteral("7");
    auto q2 = Quelle();
    q2->Funktionsspeicher[3].Tbis = -0.0;

    const struct
    {
        TLeseformat format;
        QByteArray erste, zweite;
    } faelle[] = {
        {TLeseformat::kvd, kvd1, kvd2},
        {TLeseformat::kvf, Baue(TLeseformat::kvf, *q1), Baue(TLeseformat::kvf, *q2)},
    };
    for (const auto &f : faelle) {
        auto d = Ziel();
        ASSERT_TRUE(Lies(f.format, f.erste, *d)) << int(f.format);
        ASSERT_TRUE(Lies(f.format, f.zweite, *d)) << int(f.format);
        // The reference never saw the first file, so any difference is something left over from
        // it.
        auto frisch = Ziel();
        ASSERT_TRUE(Lies(f.format, f.zweite, *frisch)) << int(f.format);
        EXPECT_TRUE(*d == *frisch) << int(f.format);
        // Checked separately because the comparison of the documents cannot tell the two zeros
        // apart.
        EXPECT_TRUE(std::signbit(d->Funktionsspeicher[3].Tbis)) << int(f.format);
        EXPECT_TRUE(d->Punkte[1].xStr.isEmpty()) << int(f.format);
        // A null and an empty QString also compare equal, so this difference needs its own check.
        EXPECT_EQ(d->Punkte[1].xStr.isNull(), frisch->Punkte[1].xStr.isNull()) << int(f.format);
        EXPECT_FALSE(d->Figuren[4].geaendert) << int(f.format);
    }
}
