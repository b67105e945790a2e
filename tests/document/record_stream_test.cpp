/*
 * Pins down the byte format that TStream1 reads and writes, from single numbers up to whole arrays
 * of records. Expected bytes are put together by hand with Bytes, or records are filled through
 * the layout functions, written, and read back from a second stream. Since the data carry no field
 * names, writer and reader must agree on order and width, and a final check that nothing remains
 * shows that both used the same number of bytes. Further tests cover the sparse arrays, the older
 * layouts and broken input, which must end in EStreamError.
 */
#include "document/record_stream.h"

#include "test_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Reading the given bytes with read() must fail with EStreamError.
void ExpectReadFailure(const QByteArray &bytes, const std::function<void(TStream1 &)> &read)
{
    // Each call gets a stream of its own at position 0, so one failed read cannot influence the
    // next case.
    TStream1 s(bytes);
    EXPECT_THROW(read(s), EStreamError);
}

// The filler takes the place of the stream in the layout function, so only the fields which that
// layout lists get values. All others keep the state of T{}, and that is why a record can be
// compared as a whole after a round trip through the same layout.
template <class T, class L>
T Gefuellt(L layout, int seed = 1)
{
    T t{};
    Fueller f(seed);
    layout(f, t);
    return t;
}

} // namespace

TEST(RecordStream, PrimitivesAreLittleEndian)
{
    TStream1 s;
    s.WriteInteger(-2);
    s.WriteColor(0x00123456);
    s.WriteBoolean(true);
    s.WriteBoolean(false);
    s.WriteFontStyles(fsBold | fsStrikeOut);
    // 1.5 is 0x3FF8000000000000 as a double, so its low zero bytes come first and F8 3F last.
    // Negative zero has only the sign bit set, which ends up as 0x80 in the last byte. The
    // extended value takes ten bytes: eight of significand with the explicit leading one, then the
    // exponent word 0x3FFF.
    s.WriteReal(1.5);
    s.WriteDouble(-0.0);
    s.WriteExtended(1.0L);
    const QByteArray expected = Bytes()
                                    .raw({0xFE, 0xFF, 0xFF, 0xFF})
                                    .raw({0x56, 0x34, 0x12, 0x00})
                                    .raw({1, 0, 9})
                                    .raw({0, 0, 0, 0, 0, 0, 0xF8, 0x3F})
                                    .raw({0, 0, 0, 0, 0, 0, 0, 0x80})
                                    .raw({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
    // Comparing hex text instead of raw bytes makes a failure show readable values.
    EXPECT_EQ(s.bytes().toHex(' '), expected.toHex(' '));

    TStream1 r(s.bytes());
    EXPECT_EQ(r.ReadInteger(), -2);
    EXPECT_EQ(r.ReadColor(), 0x00123456);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_EQ(r.ReadFontStyles(), fsBold | fsStrikeOut);
    EXPECT_EQ(r.ReadReal(), 1.5);
    const double z = r.ReadDouble();
    // Negative zero compares equal to zero, so the sign has to be asked for separately.
    EXPECT_TRUE(z == 0 && std::signbit(z));
    EXPECT_EQ(r.ReadExtended(), 1.0L);
    EXPECT_EQ(r.remaining(), 0);
}

TEST(RecordStream, StringsAreCountedUtf16Units)
{
    struct Case { QString text; QByteArray bytes; };
    // The count is in UTF-16 units, neither characters nor bytes. The last text is one character
    // outside the basic plane, U+1D11E, stored as the surrogate pair D834 DD1E, so its count is 2
    // and four bytes follow.
    const Case cases[] = {
        {QString(), Bytes().raw({0, 0, 0, 0})},
        {QStringLiteral("abc"), Bytes().raw({3, 0, 0, 0, 0x61, 0, 0x62, 0, 0x63, 0})},
        {QStringLiteral("ä€"), Bytes().raw({2, 0, 0, 0, 0xE4, 0, 0xAC, 0x20})},
        {QString::fromUtf8("\xF0\x9D\x84\x9E"), Bytes().raw({2, 0, 0, 0, 0x34, 0xD8, 0x1E, 0xDD})},
    };
    for (const Case &c : cases) {
        TStream1 s;
        s.WriteString(c.text);
        EXPECT_EQ(s.bytes().toHex(' '), c.bytes.toHex(' ')) << c.text.toStdString();
        TStream1 r(c.bytes);
        EXPECT_EQ(r.ReadString(), c.text);
        EXPECT_EQ(r.remaining(), 0);
    }
}

TEST(RecordStream, NonPositiveStringCountReadsAsEmptyAndReadsNoUnits)
{
    for (qint32 count : {0, -1, std::numeric_limits<qint32>::min()}) {
        // The 42 directly behind the count shows that no units were consumed: a reader that
        // skipped or took any would return another integer.
        TStream1 r(Bytes().i32(count).i32(42));
        EXPECT_EQ(r.ReadString(), QString());
        EXPECT_EQ(r.ReadInteger(), 42);
    }
}

TEST(RecordStream, BooleanByteIsTrueWhenNonZeroAndWrittenBackAsOne)
{
    TStream1 r(Bytes().raw({2, 0xFF, 0x80, 0}));
    for (bool expected : {true, true, true, false}) {
        const bool v = r.ReadBoolean();
        EXPECT_EQ(v, expected);
        // Writing normalises the value: a byte of 0xFF is read as true and comes back as 1.
        // Reading and writing a file again can therefore change such bytes without changing their
        // meaning.
        TStream1 w;
        w.WriteBoolean(v);
        EXPECT_EQ(w.bytes(), QByteArray(1, char(expected ? 1 : 0)));
    }
}

TEST(RecordStream, ShortOrOversizedDataFailsBeforeAllocating)
{
    // Each input is shorter than the value asked for, such as nine bytes for a ten-byte extended
    // or seven for an eight-byte real. The string case with count 3 needs six bytes and finds
    // five.
    ExpectReadFailure(QByteArray(), [](TStream1 &s) { s.ReadInteger(); });
    ExpectReadFailure(Bytes().raw({1, 2, 3}), [](TStream1 &s) { s.ReadInteger(); });
    ExpectReadFailure(QByteArray(9, 0), [](TStream1 &s) { s.ReadExtended(); });
    ExpectReadFailure(QByteArray(7, 0), [](TStream1 &s) { s.ReadReal(); });
    // A string count larger than the rest, also the largest count there is.
    ExpectReadFailure(Bytes().i32(3).raw({0x61, 0, 0x62, 0, 0x63}),
                      [](TStream1 &s) { s.ReadString(); });
    // Twice the largest count does not fit in 32 bits, so the comparison with the remaining bytes
    // must not be done on a 32-bit product. With a wrapped product the check could pass and a huge
    // allocation would follow.
    ExpectReadFailure(Bytes().i32(std::numeric_limits<qint32>::max()),
                      [](TStream1 &s) { s.ReadString(); });
    // Dynamic arrays: negative counts and counts the remaining bytes cannot hold.
    ExpectReadFailure(Bytes().i32(-1), [](TStream1 &s) { s.ReadDynArray(); });
    ExpectReadFailure(Bytes().i32(std::numeric_limits<qint32>::max()).data + QByteArray(100, 0),
                      [](TStream1 &s) { s.ReadDynArray(); });
    // Stage 0 is validly empty here and the bad count belongs to stage 1, so the check has to be
    // made for every stage and not just the first.
    ExpectReadFailure(Bytes().i32(0).i32(-5), [](TStream1 &s) { s.ReadKnotenDynArray(); });
    ExpectReadFailure(Bytes().i32(1 << 30).data + QByteArray(1000, 0),
                      [](TStream1 &s) { s.ReadKnotenDynArray(); });
}

// The smallest encoding of each record (every text and list empty) has the size its field
// list gives; a field left out of or added to a layout changes it.
TEST(RecordStream, EmptyRecordsHaveTheirLayoutSizes)
{
    // All records go into one stream, and each size is the growth caused by one write. An empty
    // string costs four bytes for its count, so an empty font is 4 + 4 + 4 + 1 = 13.
    TStream1 s;
    struct Case { const char *name; std::function<void()> write; qsizetype size; };
    // The sizes build on each other. The sparse TFigur is 5 texts (20), 3 integers (12), 7 points
    // of 67 (469), a font (13), 2 integers (8), a text (4), an integer (4), 5 reals (40), an
    // integer (4) and the geaendert byte, together 575. A changed point size therefore shows up in
    // several rows at once.
    const Case cases[] = {
        {"TSchrift", [&] { s.WriteTSchrift({}); }, 13},
        {"TPunkte", [&] { s.WriteTPunkte({}); }, 67},
        {"TPunkte3D", [&] { s.WriteTPunkte3Dneu({}); }, 168},
        {"TBeschrift", [&] { s.WriteTBeSchrift({}); }, 75},
        {"TGerade", [&] { s.WriteTgerade({}); }, 36},
        {"TFlaeche", [&] { s.WriteTFlaeche({}); }, 42},
        {"TKreis", [&] { s.WriteTKreis({}); }, 172},
        {"TReserve", [&] { s.WriteTReserve({}); }, 103},
        {"TReihenfolge", [&] { s.WriteTReihenfolgeneu({}); }, 18},
        {"TAbschnitt", [&] { s.WriteTAbschnittneu({}); }, 521},
        {"TFigur3D", [&] { s.WriteTFigur3dneu({}); }, 7033},
        {"TFigur", [&] { s.SparWriteTFigur({}); }, 575},
        {"TVieleck", [&] { s.SparWriteTVieleck({}); }, 3748},
        {"GraphikSpeicher", [&] { s.WriteGraphikspeicher({}); }, 144},
        {"Form1Speicher", [&] { s.WriteForm1speicher({}); }, 111},
        {"Alles", [&] { s.WriteAlles({}); }, 259},
        {"GraphikSpeicherNeu10", [&] { s.WriteGraphikspeicherNeu10({}); }, 49},
        {"TPlot3DSpeicher", [&] { s.WritePlot3dSpeicherNeu({}); }, 520},
        {"TKugel", [&] { s.WriteKugel({}); }, 14},
        {"TKnoten", [&] { s.WriteKnoten({}); }, 55},
        {"Baumdiagramm", [&] { s.WriteBaumdiagramm({}); }, 277},
        {"Baumdiagramm2", [&] { s.WriteBaumdiagramm2({}); }, 223},
        {"TBerDatenRecord", [&] { s.WriteBerdatenRecord({}); }, 342},
        {"TFunktionSpeicher121", [&] { s.WriteTFunktionSpeicher121({}); }, 641},
        {"TDatenarray121", [&] { s.WriteDatenarray121({}); }, 4 * 175},
        {"TPunkteDynArray", [&] { s.WriteDynarray({}); }, 4},
        {"TKnotenDynarray", [&] { s.WriteKnotenDynarray({}); }, 48},
    };
    for (const Case &c : cases) {
        const qsizetype before = s.bytes().size();
        c.write();
        EXPECT_EQ(s.bytes().size() - before, c.size) << c.name;
    }
}

// Every record written and read back in the same layout keeps every stored field.
TEST(RecordStream, RecordsRoundTrip)
{
    const auto punkte3D = Gefuellt<TPunkte3D>(layouts::TPunkte3D);
    const auto figur3D = Gefuellt<TFigur3D>(layouts::TFigur3D);
    const auto figur = Gefuellt<TFigur>(layouts::TFigurSparse);
    const auto vieleck = Gefuellt<TVieleck>(layouts::TVieleckSparse);
    const auto kreis = Gefuellt<TKreis>(layouts::TKreis);
    const auto reserve = Gefuellt<TReserve>(layouts::TReserve);
    const auto alles = Gefuellt<Alles>(layouts::Alles);
    const auto plot = Gefuellt<TPlot3DSpeicher>(layouts::TPlot3DSpeicher);
    const auto urne = Gefuellt<TBaumDiagramm>(layouts::BaumdiagrammUrne);
    const auto designer = Gefuellt<TBaumDiagramm>(layouts::BaumdiagrammDesigner);
    const auto ber = Gefuellt<TBerDatenRecord>(layouts::TBerDatenRecord);
    // This layout function also needs the version as a third argument, so a lambda supplies it to
    // fit the two-argument call in Gefuellt.
    const auto funktion = Gefuellt<TFunktionSpeicher>([](auto &io, auto &f) {
        layouts::TFunktionSpeicher(io, f, layouts::FunktionLayout::L121);
    });
    const auto beschrift = Gefuellt<TBeschrift>(layouts::TBeschrift);
    const auto gerade = Gefuellt<TGerade>(layouts::TGerade);
    const auto flaeche = Gefuellt<TFlaeche>(layouts::TFlaeche);
    const auto neu10 = Gefuellt<GraphikSpeicherNeu10>(layouts::GraphikSpeicherNeu10);

    // The records share one stream without separators. The reads below must follow the same order,
    // and a reader that takes a byte too many or too few spoils the records after it as well.
    TStream1 s;
    s.WriteTPunkte3Dneu(punkte3D);
    s.WriteTFigur3dneu(figur3D);
    s.SparWriteTFigur(figur);
    s.SparWriteTVieleck(vieleck);
    s.WriteTKreis(kreis);
    s.WriteTReserve(reserve);
    s.WriteAlles(alles);
    s.WritePlot3dSpeicherNeu(plot);
    s.WriteBaumdiagramm(urne);
    s.WriteBaumdiagramm2(designer);
    s.WriteBerdatenRecord(ber);
    s.WriteTFunktionSpeicher121(funktion);
    s.WriteTBeSchrift(beschrift);
    s.WriteTgerade(gerade);
    s.WriteTFlaeche(flaeche);
    s.WriteGraphikspeicherNeu10(neu10);

    TStream1 r(s.bytes());
    EXPECT_EQ(r.ReadTPunkte3Dneu(), punkte3D);
    EXPECT_EQ(r.ReadTFigur3dneu(), figur3D);
    EXPECT_EQ(r.SparReadTFigur(), figur);
    EXPECT_EQ(r.SparReadTVieleck(), vieleck);
    EXPECT_EQ(r.ReadTKreis(), kreis);
    EXPECT_EQ(r.ReadTReserve(), reserve);
    EXPECT_EQ(r.ReadAlles(), alles);
    EXPECT_EQ(r.ReadPlot3dSpeicherNeu(), plot);
    EXPECT_EQ(r.ReadBaumdiagramm(), urne);
    EXPECT_EQ(r.ReadBaumdiagramm2(), designer);
    EXPECT_EQ(r.ReadBerDatenRecord(), ber);
    EXPECT_EQ(r.ReadTFunktionSpeicher121(), funktion);
    EXPECT_EQ(r.ReadTBeSchrift(), beschrift);
    EXPECT_EQ(r.ReadTgerade(), gerade);
    EXPECT_EQ(r.ReadTFlaeche(), flaeche);
    EXPECT_EQ(r.ReadGraphikspeicherNeu10(), neu10);
    EXPECT_EQ(r.remaining(), 0);
}

TEST(RecordStream, FieldsNotStoredAreNotRestored)
{
    // Stored and unstored fields are set side by side. The stored one proves that the record was
    // read at the right place, and the unstored one must come back with its default value, not the
    // one set here.
    TPunkte p;
    p.xStr = "1";
    p.punktgezeichnet = true;
    TReserve e;
    e.kreisgezeichnet = true;
    e.id = 1;
    TBerDatenRecord b;
    b.nBer = 4;
    b.BerPunkte = {0.1, 0.2};
    b.xNorm3 = 7;
    TVieleck v;
    v.Beschriftung[0] = "nicht gespeichert";
    v.Beschriftung[1] = "A";
    TStream1 s;
    s.WriteTPunkte(p);
    s.WriteTReserve(e);
    s.WriteBerdatenRecord(b);
    s.SparWriteTVieleck(v);
    TStream1 r(s.bytes());
    const TPunkte p2 = r.ReadTPunkte();
    EXPECT_EQ(p2.xStr, "1");
    EXPECT_FALSE(p2.punktgezeichnet);
    const TReserve e2 = r.ReadTReserve();
    EXPECT_EQ(e2.id, 1);
    EXPECT_FALSE(e2.kreisgezeichnet);
    const TBerDatenRecord b2 = r.ReadBerDatenRecord();
    EXPECT_EQ(b2.nBer, 4);
    EXPECT_TRUE(b2.BerPunkte.isEmpty());
    EXPECT_EQ(b2.xNorm3, 0);
    const TVieleck v2 = r.SparReadTVieleck();
    EXPECT_EQ(v2.Beschriftung[0], QString());
    EXPECT_EQ(v2.Beschriftung[1], "A");
}

// Layout 121 of a function record: the t range, the ten parameter ranges interleaved by
// parameter, the fields of layout 12 from Modus on, then the new texts and tabsetVtabindex.
TEST(RecordStream, FunctionRecordLayout121InterleavesTheParameterRanges)
{
    TFunktionSpeicher f;
    f.Tbis = 1;
    f.Tstep = 2;
    f.Tvon = 3;
    f.Takut = 4;
    // The hundreds stand for the kind of range value and the rest for the parameter, so Vstep[4]
    // is 304. A writer that stored all Vvon values first would put 102 where 201 is expected.
    for (int i = 1; i <= 10; ++i) {
        f.Vvon[i] = 100 + i;
        f.Vbis[i] = 200 + i;
        f.Vstep[i] = 300 + i;
        f.Vakut[i] = 400 + i;
    }
    f.Modus = 5;
    f.Gleichung = "f(x)=x";
    f.checked = true;
    f.ColorHigh = 0xFF;
    f.Beschrift2 = "B";
    f.SEdit2text = "S";
    f.xWP = "w";
    f.Sber_logtext = "L";
    f.tabsetVtabindex = 3;

    Bytes e;
    e.real(1).real(2).real(3).real(4);
    // Parameters count from 1; entry 0 of the four arrays has no place in the data.
    for (int i = 1; i <= 10; ++i)
        e.real(100 + i).real(200 + i).real(300 + i).real(400 + i);
    e.i32(5).real(0).real(0).str("f(x)=x").str("").i32(0).i32(0).i32(0).i32(0);
    // Thirteen reals follow the colours and the line width, then two integers and the checked
    // flag. This is where the oldest layout ends and each later one adds its own fields.
    for (int i = 0; i < 13; ++i)
        e.real(0);
    e.i32(0).i32(0).b(true);
    e.i32(0xFF).i32(0).i32(0).i32(0).b(false).real(0).i32(0);          // layout Neu
    e.b(false).b(false).real(0).real(0).b(false).str("").str("B");      // layout 11
    e.i32(0).i32(0).str("").str("").str("").i32(0).i32(0).i32(0).i32(0); // layout 12
    e.b(false).b(false).b(false).b(false).str("").str("S");
    e.str("w").str("").str("").str("").str("").str("L").i32(3);

    TStream1 s;
    s.WriteTFunktionSpeicher121(f);
    EXPECT_EQ(s.bytes().toHex(' '), e.data.toHex(' '));
}

// The older function layouts are prefixes of one another and carry no parameter ranges.
TEST(RecordStream, OlderFunctionLayoutsReadTheirFields)
{
    Bytes e;
    e.real(1).real(2).real(3).real(4).i32(5).real(6).real(7).str("x^2").str("z");
    e.i32(10).i32(11).i32(12).i32(13);
    for (int i = 0; i < 13; ++i)
        e.real(20 + i);
    e.i32(40).i32(41).b(true);
    // The copy freezes the bytes of this layout, while further calls on e go on to build the next,
    // longer one.
    const QByteArray erste = e;
    e.i32(50).i32(51).i32(52).i32(53).b(true).real(54).i32(55);
    const QByteArray neu = e;
    e.b(true).b(false).real(60).real(61).b(true).str("b1").str("b2");
    const QByteArray l11 = e;
    e.i32(70).i32(71).str("q").str("n").str("fk").i32(72).i32(73).i32(74).i32(75);
    e.b(true).b(false).b(true).b(false).str("s1").str("s2");
    const QByteArray l12 = e;

    // Nothing in the bytes tells one layout from another, so the caller has to choose the matching
    // reader. With a wrong choice in this chain the following record would start at the wrong
    // byte.
    TStream1 r(erste + neu + l11 + l12);
    const TFunktionSpeicher a = r.ReadTFunktionSpeicher();
    const TFunktionSpeicher b = r.ReadTFunktionSpeicherNeu();
    const TFunktionSpeicher c = r.ReadTFunktionSpeicher11();
    const TFunktionSpeicher d = r.ReadTFunktionSpeicher12();
    EXPECT_EQ(r.remaining(), 0);
    // The shared leading part must be read alike by all four. The thirteen reals run from 20 to
    // 32, so xStep = 20 and cvon = 32 check both ends of that run.
    for (const TFunktionSpeicher *f : {&a, &b, &c, &d}) {
        EXPECT_EQ(f->Tbis, 1);
        EXPECT_EQ(f->Takut, 4);
        EXPECT_EQ(f->Modus, 5);
        EXPECT_EQ(f->Xvon, 7);
        EXPECT_EQ(f->Gleichung, "x^2");
        EXPECT_EQ(f->Staerke, 13);
        EXPECT_EQ(f->xStep, 20);
        EXPECT_EQ(f->cvon, 32);
        EXPECT_EQ(f->id, 41);
        EXPECT_TRUE(f->checked);
        EXPECT_EQ(f->Vvon[1], 0);
    }
    // From here on each record is checked on both sides of its end: the last fields its layout
    // has, and the first ones it lacks, which must keep their defaults.
    EXPECT_EQ(a.ColorHigh, 0);
    EXPECT_EQ(b.ColorMid, 53);
    EXPECT_EQ(b.TrackbarFposition, 55);
    EXPECT_EQ(b.Beschrift2, QString());
    EXPECT_EQ(c.NatSplineAbRechts, 61);
    EXPECT_EQ(c.Beschrift2, "b2");
    EXPECT_EQ(c.fukkstr, QString());
    EXPECT_EQ(d.EditNaehFontColor, 71);
    EXPECT_EQ(d.fukkstr, "fk");
    EXPECT_EQ(d.DezimalItemIndex, 75);
    EXPECT_TRUE(d.stellenchecked);
    EXPECT_EQ(d.SEdit2text, "s2");
    EXPECT_EQ(d.tabsetVtabindex, 0);
}

// A polygon stores ArtDiag before Art, leaves out the first Beschriftung text, and the
// sparse layout ends with geaendert.
TEST(RecordStream, PolygonLayoutExceptions)
{
    TVieleck v;
    v.xbisStr = "xb";
    v.Farbe9 = 9;
    v.Art = 1;
    v.ArtDiag = 2;
    v.autoschenkel = 3;
    v.radius = 0.5;
    v.ecken = 4;
    v.Punkt[1].xStr = "P1";
    v.Punkt[12].Farbe = 12;
    v.Linie[16].Text = "L16";
    // Element 0 is set on purpose although no byte of the expected data contains it. If the writer
    // began at 0, the texts would start with "a" and everything behind them would shift.
    v.Beschriftung[0] = "a";
    v.Beschriftung[1] = "b";
    v.Beschriftung[12] = "c";
    v.Beschrift = "B";
    v.Schrift4.size = 44;
    v.diag2 = true;
    v.geaendert = true;

    Bytes e;
    e.str("").str("").str("").str("").str("xb");
    for (int i = 1; i <= 9; ++i)
        e.i32(i == 9 ? 9 : 0);
    // The two values differ, so a swap of ArtDiag and Art shows in the bytes and again in the
    // read-back below.
    e.i32(2).i32(1);                                     // ArtDiag, then Art
    e.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(3);
    e.real(0).real(0).real(0).real(0).real(0).real(0.5);
    e.i32(0).i32(4);
    // The point arrays are stored from index 1, in the order Punkt, Winkel, Winkel2, Linie. That
    // makes 12 + 12 + 12 + 16 = 52 points of at least 67 bytes each.
    for (int i = 1; i <= 12; ++i)
        e.punkte(v.Punkt[i]);
    for (int i = 1; i <= 12; ++i)
        e.punkte(v.Winkel[i]);
    for (int i = 1; i <= 12; ++i)
        e.punkte(v.Winkel2[i]);
    for (int i = 1; i <= 16; ++i)
        e.punkte(v.Linie[i]);
    for (int i = 1; i <= 12; ++i)
        e.str(v.Beschriftung[i]);                       // element 0 is not stored
    e.str("B").schrift({}).schrift({}).schrift({}).schrift(v.Schrift4);
    e.b(false).b(false).b(true);
    const QByteArray dense = e;
    e.b(true);                                           // geaendert

    TStream1 s;
    s.SparWriteTVieleck(v);
    EXPECT_EQ(s.bytes().toHex(' '), e.data.toHex(' '));

    // The dense reader gets data without the final byte. If it expected geaendert, it would run
    // past the end and throw.
    TStream1 r(dense);
    const TVieleck d = r.ReadTVieleck();
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_EQ(d.Art, 1);
    EXPECT_EQ(d.ArtDiag, 2);
    EXPECT_EQ(d.Beschriftung[12], "c");
    EXPECT_TRUE(d.diag2);
    EXPECT_FALSE(d.geaendert);
}

TEST(RecordStream, TwoPointFigureSparseAndDenseLayouts)
{
    TFigur f;
    f.xgleichStr = "x";
    f.Farbe = 5;
    f.Gestrichelt = 6;
    f.Punkt1.xStr = "1";
    f.Punkt7.yStr = "7";
    f.Schrift.name = "Tahoma";
    f.Farbe2 = 8;
    f.gefuellt = 9;
    f.Beschrift = "AB";
    f.Mode = 10;
    f.z = 2.5;
    f.id = 1;
    // This flag is set but has no byte in the expected data, so it must read back as false below.
    f.liniegezeichnet = true;
    f.geaendert = true;

    Bytes e;
    e.str("x").str("").str("").str("").str("").i32(5).i32(0).i32(6);
    // The points are listed one by one because they are separate members, not an array; the order
    // of this list is the order in the file.
    for (const TPunkte *p : {&f.Punkt1, &f.Punkt2, &f.Punkt3, &f.punkt4, &f.punkt5, &f.Punkt6,
                             &f.Punkt7})
        e.punkte(*p);
    e.schrift(f.Schrift).i32(8).i32(9).str("AB").i32(10);
    e.real(0).real(0).real(0).real(0).real(2.5).i32(1);
    const QByteArray dense = e;
    e.b(true);

    TStream1 s;
    s.SparWriteTFigur(f);
    EXPECT_EQ(s.bytes().toHex(' '), e.data.toHex(' '));
    TStream1 r(dense);
    const TFigur d = r.ReadTFigur();
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_EQ(d.Punkt7.yStr, "7");
    EXPECT_EQ(d.id, 1);
    EXPECT_FALSE(d.geaendert);
    EXPECT_FALSE(d.liniegezeichnet);
}

TEST(RecordStream, ThreeDPointStoresExtendedCoordinates)
{
    TPunkte3D p;
    p.zStr = "z";
    p.punktgezeichnet = true;
    // One third uses the full precision of the significand, while infinity and the smallest
    // denormal sit at the two ends of the exponent. Passing any of the coordinates through a
    // 64-bit double could lose 1/3 or the denormal where long double is wider.
    p.x = 1.0L / 3.0L;
    p.y = -std::numeric_limits<long double>::infinity();
    p.z = std::numeric_limits<long double>::denorm_min();
    p.y2D = 4;
    p.weg = true;
    p.ReserveR = 9;
    TStream1 s;
    s.WriteTPunkte3Dneu(p);
    Bytes e;
    e.str("").str("").str("z").str("").i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
    e.schrift({}).b(false).b(false).i32(0).real(0).real(0).b(true);
    // The three extended values take 30 of the 168 bytes of an empty record. The 4 behind them is
    // y2D, stored as an ordinary real like its neighbour.
    e.ext(p.x).ext(p.y).ext(p.z).real(0).real(4).i32(0);
    e.b(false).b(false).b(false).b(false).b(false).b(false).b(false).b(false).b(true);
    e.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).b(false).real(9);
    EXPECT_EQ(s.bytes().toHex(' '), e.data.toHex(' '));
    TStream1 r(s.bytes());
    EXPECT_EQ(r.ReadTPunkte3Dneu(), p);
}

TEST(RecordStream, SparseFigureArrayStoresOnlyEntriesInUse)
{
    auto figuren = std::make_unique<TZweipunktArray>();
    // A sparse array is a count followed by pairs of index and record. With nothing in use only
    // the count of 0 remains.
    TStream1 leer;
    leer.SparWriteTZweipunktArray(*figuren);
    EXPECT_EQ(leer.bytes(), Bytes().raw({0, 0, 0, 0}).data);

    (*figuren)[3].geaendert = true;
    (*figuren)[3].xgleichStr = "drei";
    (*figuren)[17].geaendert = true;
    (*figuren)[17].id = 17;
    (*figuren)[20].xgleichStr = "nicht in Gebrauch";
    TStream1 s;
    s.SparWriteTZweipunktArray(*figuren);
    // Single records written on streams of their own supply the expected bytes, so this test
    // depends only on the framing: count 2, index 3, record, index 17, record. Entry 20 has
    // content but no geaendert mark and is therefore left out.
    TStream1 e;
    e.SparWriteTFigur((*figuren)[3]);
    const QByteArray r3 = e.bytes();
    TStream1 e17;
    e17.SparWriteTFigur((*figuren)[17]);
    const QByteArray expected = Bytes().i32(2).i32(3).data + r3 + Bytes().i32(17).data
                                + e17.bytes();
    EXPECT_EQ(s.bytes(), expected);

    // Reading replaces the stored entries and keeps the others of the given array.
    auto ziel = std::make_unique<TZweipunktArray>();
    (*ziel)[3].Mode = 99;
    (*ziel)[20].Beschrift = "bleibt";
    // Entry 3 of the target had a Mode of its own, which must vanish because a stored record
    // replaces the whole entry. Entry 20 is not in the data and stays as it was.
    TStream1 r(s.bytes());
    r.SparReadTZweipunktArray(*ziel);
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_EQ((*ziel)[3], (*figuren)[3]);
    EXPECT_EQ((*ziel)[17], (*figuren)[17]);
    EXPECT_EQ((*ziel)[20].Beschrift, "bleibt");
}

TEST(RecordStream, PolygonEntryZeroIsStoredWithIndexZero)
{
    auto vielecke = std::make_unique<TMehrpunktArray>();
    (*vielecke)[0].geaendert = true;
    (*vielecke)[49].geaendert = true;
    TStream1 s;
    s.SparWriteTMehrpunktArray(*vielecke);
    // Polygons use indexes from 0 to 49, unlike the two-point figures, whose lowest index is 1.
    // The second index is at 8 + 3748: count and first index, then one empty polygon record.
    EXPECT_EQ(s.bytes().left(8), Bytes().i32(2).i32(0).data);
    EXPECT_EQ(s.bytes().mid(8 + 3748, 4), Bytes().i32(49).data);
    auto ziel = std::make_unique<TMehrpunktArray>();
    TStream1 r(s.bytes());
    r.SparReadTMehrpunktArray(*ziel);
    EXPECT_EQ(*ziel, *vielecke);
}

TEST(RecordStream, ThreeDFigureSlotsFrom81AreStoredWithAllFiveRecords)
{
    auto figuren = std::make_unique<TZweipunkt3DArray>();
    (*figuren)[80][1].geaendert = true;
    (*figuren)[80][2].Beschrift = "nicht gespeichert";
    (*figuren)[81][1].geaendert = true;
    (*figuren)[81][5].Beschrift = "Teil 5";
    (*figuren)[82][2].geaendert = true; // only the first record marks a slot as in use
    TStream1 s;
    s.WriteTZweipunktArrayNeu(*figuren);
    // Slot 80 stores its index and one record, slot 81 its index and five records, and "Teil 5"
    // adds six units of two bytes. That gives 4 + 7037 + 35181 = 42222 bytes. Slot 82 adds
    // nothing, since its mark is on the second record.
    EXPECT_EQ(s.bytes().size(), 4 + (4 + 7033) + (4 + 5 * 7033 + 12));
    EXPECT_EQ(s.bytes().left(8), Bytes().i32(2).i32(80).data);
    EXPECT_EQ(s.bytes().mid(8 + 7033, 4), Bytes().i32(81).data);

    auto ziel = std::make_unique<TZweipunkt3DArray>();
    (*ziel)[80][2].Beschrift = "bleibt";
    (*ziel)[81][3].Beschrift = "wird ersetzt";
    TStream1 r(s.bytes());
    r.ReadTZweipunktArrayNeu(*ziel);
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_TRUE((*ziel)[80][1].geaendert);
    EXPECT_EQ((*ziel)[80][2].Beschrift, "bleibt");
    // All five records of slot 81 were replaced, including the third with its earlier text. Slot
    // 80 had only its first record in the data, so its second one keeps "bleibt".
    EXPECT_EQ((*ziel)[81], (*figuren)[81]);
    EXPECT_FALSE((*ziel)[82][2].geaendert);
}

TEST(RecordStream, SparseIndexesAndCountsOutsideTheArrayFail)
{
    // Complete encodings of empty records let the index be the only thing wrong in the cases
    // below; without them a read could fail for lack of bytes instead.
    const QByteArray figur = [] {
        TStream1 s;
        s.SparWriteTFigur({});
        return s.bytes();
    }();
    const QByteArray punkt3D = [] {
        TStream1 s;
        s.WriteTPunkte3Dneu({});
        return s.bytes();
    }();
    auto figuren = std::make_unique<TZweipunktArray>();
    auto punkte = std::make_unique<TPunkte3DArray>();
    auto figuren3D = std::make_unique<TZweipunkt3DArray>();
    auto vielecke = std::make_unique<TMehrpunktArray>();
    // The figures run from 1 to 160, so 0 and 161 are the nearest indexes outside. The negative
    // and the largest value check that the test covers the whole range of the integer.
    for (qint32 k : {0, 161, -1, std::numeric_limits<qint32>::max()})
        ExpectReadFailure(Bytes().i32(1).i32(k).data + figur,
                          [&](TStream1 &s) { s.SparReadTZweipunktArray(*figuren); });
    for (qint32 k : {0, 31})
        ExpectReadFailure(Bytes().i32(1).i32(k).data + punkt3D,
                          [&](TStream1 &s) { s.ReadTPunkteArrayNeu(*punkte); });
    ExpectReadFailure(Bytes().i32(1).i32(141),
                      [&](TStream1 &s) { s.ReadTZweipunktArrayNeu(*figuren3D); });
    ExpectReadFailure(Bytes().i32(1).i32(50),
                      [&](TStream1 &s) { s.SparReadTMehrpunktArray(*vielecke); });
    // More entries than the array has, or than the bytes can hold.
    ExpectReadFailure(Bytes().i32(161).data + QByteArray(161 * 600, 0),
                      [&](TStream1 &s) { s.SparReadTZweipunktArray(*figuren); });
    // The count promises two entries but the bytes hold just one, so reading must fail even though
    // the first entry is complete.
    ExpectReadFailure(Bytes().i32(2).i32(1).data + figur,
                      [&](TStream1 &s) { s.SparReadTZweipunktArray(*figuren); });
    // An entry cut short.
    ExpectReadFailure(Bytes().i32(1).i32(5).data + figur.left(figur.size() - 1),
                      [&](TStream1 &s) { s.SparReadTZweipunktArray(*figuren); });
    // After all the failed reads the array still equals a freshly made one.
    EXPECT_EQ(*figuren, TZweipunktArray{});

    // A count of 0 or less ends the array.
    for (qint32 m : {0, -3}) {
        // The 77 must be the next value read, so a count of 0 or -3 uses up four bytes and nothing
        // more.
        TStream1 r(Bytes().i32(m).i32(77));
        r.SparReadTZweipunktArray(*figuren);
        EXPECT_EQ(r.ReadInteger(), 77);
    }
}

TEST(RecordStream, DataSetPointsAreADynamicArrayWithEntryZero)
{
    TDatenarray daten;
    // Pairs count from 1, so two pairs need a size of 3. Entry 0 is stored along with them and has
    // to be part of every size calculation.
    daten[1].Punkt.resize(3); // two pairs and the unused entry 0
    daten[1].Punkt[1].xStr = "1";
    daten[1].Punkt[2].yStr = "4";
    daten[1].HistoFarbArray[20] = 0x123456;
    daten[1].AchsGItemindex = 2;
    TStream1 s;
    s.WriteDatenarray121(daten);
    // Four sets of 175 bytes, three points of 67 and two one-character texts of two bytes each
    // give 700 + 201 + 4 = 905.
    EXPECT_EQ(s.bytes().size(), 4 * 175 + 3 * 67 + 2 + 2);
    EXPECT_EQ(s.bytes().left(4), Bytes().i32(0).data);   // set 0: empty array
    // Set 0 is empty and takes exactly 175 bytes, so the count of set 1 follows at that offset.
    EXPECT_EQ(s.bytes().mid(175, 4), Bytes().i32(3).data); // set 1: three entries
    TDatenarray gelesen;
    TStream1 r(s.bytes());
    r.ReadDatenArray121(gelesen);
    EXPECT_EQ(gelesen, daten);
    EXPECT_TRUE(gelesen[0].Punkt.isEmpty());
}

TEST(RecordStream, OlderDataSetLayouts)
{
    Bytes l11;
    l11.i32(2).punkte({}).punkte({}).i32(1).i32(2).i32(3).i32(4).i32(5).real(0.5);
    l11.b(true).b(false).b(true).real(6).real(7).i32(8).i32(9).b(true).real(0.25);
    Bytes l12;
    l12.i32(0).i32(1).i32(2);
    // The 21 colours run from 100 to 120, and checking entries 0 and 20 below covers both ends of
    // the array.
    for (int i = 0; i <= 20; ++i)
        l12.i32(100 + i);
    l12.i32(3).i32(4).i32(5).real(0.5).b(true).b(false).b(true).real(6).real(7).i32(8).i32(9);
    l12.b(true).real(0.25).b(true).b(true).i32(10).i32(11);
    QByteArray alle;
    // The readers always take all four sets without a count in front, so the same set is repeated
    // four times for each layout.
    for (int i = 0; i < 4; ++i)
        alle += l11.data;
    for (int i = 0; i < 4; ++i)
        alle += l12.data;
    TStream1 r(alle);
    TDatenarray a, b;
    r.ReadDatenArray(a);
    r.ReadDatenArray12(b);
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_EQ(a[3].Punkt.size(), 2);
    EXPECT_EQ(a[3].HistoFarbe, 2);
    EXPECT_EQ(a[3].HistoMuster, 5);
    EXPECT_EQ(a[3].AnzahlDaten, 8);
    EXPECT_EQ(a[3].HistoBreite, 0.25);
    // Einfarbig came with layout 12, so a set read from layout 11 keeps false. In the same way
    // Liniendicke is missing from layout 12 and stays 0 below.
    EXPECT_FALSE(a[3].Einfarbig);
    EXPECT_EQ(b[0].HistoFarbArray[0], 100);
    EXPECT_EQ(b[0].HistoFarbArray[20], 120);
    EXPECT_EQ(b[0].PunktForm, 3);
    EXPECT_TRUE(b[0].Einfarbig);
    EXPECT_EQ(b[0].Startfarbe, 11);
    EXPECT_EQ(b[0].Liniendicke, 0);
}

TEST(RecordStream, NodeTreeAlwaysHasTwelveStages)
{
    TKnotenDynarray drei(3);
    drei[1].resize(2);
    drei[1][1].Text = "A";
    TStream1 s;
    s.WriteKnotenDynarray(drei);
    // Three stages are filled up to twelve: 12 counts of four bytes, two nodes of 55 and one
    // character of two bytes make 160. The reader therefore returns twelve stages even for a
    // smaller tree.
    EXPECT_EQ(s.bytes().size(), 12 * 4 + 2 * 55 + 2);
    TStream1 r(s.bytes());
    const TKnotenDynarray gelesen = r.ReadKnotenDynArray();
    ASSERT_EQ(gelesen.size(), 12);
    EXPECT_EQ(gelesen[1].size(), 2);
    EXPECT_EQ(gelesen[1][1].Text, "A");
    EXPECT_TRUE(gelesen[11].isEmpty());

    TKnotenDynarray vierzehn(14);
    // The only node sits in the fourteenth stage. Neither it nor a larger count reaches the data,
    // and the result is just twelve zero counts.
    vierzehn[13].resize(1);
    TStream1 s2;
    s2.WriteKnotenDynarray(vierzehn);
    EXPECT_EQ(s2.bytes(), QByteArray(48, 0)); // stages after the 12th are left out
}

// The designer tree stores its Booleans, then its Integers, the 13 stage counts, the 12 node
// stages and the fonts, and alleP before alleK.
TEST(RecordStream, DesignerTreeLayout)
{
    TBaumDiagramm b;
    b.startlinksy = 1;
    b.rady = 8;
    b.waagerecht = true;
    b.Nummer = true;
    b.DickePfad = 2;
    b.Knotenindex = 6;
    b.KnotenjeStufe[0] = 1;
    // The stage counts have 13 places and are stored independently of the node lists, which have
    // 12 stages. The value 13 at index 12 thus has no matching list and must still be written.
    b.KnotenjeStufe[12] = 13;
    b.Knoten = TKnotenDynarray(12);
    b.Knoten[0].resize(1);
    b.Knoten[0][0].Text = "Start";
    b.Knoten[0][0].Mutter = -1;
    b.SchriftKnoten.size = 12;
    b.alleP = true;
    b.pfadwaagerecht = 3;
    // The Kugel entries are not part of the designer layout, so this text must not appear in the
    // expected bytes.
    b.Kugel[1].Text = "nicht im Designer";

    Bytes e;
    e.real(1).real(0).real(0).real(0).real(0).real(0).real(0).real(8);
    e.b(true).b(false).b(false).b(false).b(false).b(true);
    e.i32(2).i32(0).i32(0).i32(0).i32(6);
    for (int s = 0; s <= 12; ++s)
        e.i32(s == 0 ? 1 : s == 12 ? 13 : 0);
    // The leading 1 is the node count of stage 0, and the node follows at once, with its Mutter of
    // -1 as the second integer. The loop below adds the empty counts of the other eleven stages.
    e.i32(1).i32(0).i32(-1).b(false).b(false).b(false).b(false).i32(0).i32(0).i32(0).i32(0);
    e.str("Start").str("").str("").str("").str("").b(false).b(false).b(false).i32(0);
    for (int s = 1; s < 12; ++s)
        e.i32(0);
    // SchriftKnoten is the second of the two fonts. Only alleP is true of the two flags behind
    // them, so a swap with alleK would show.
    e.schrift({}).schrift(b.SchriftKnoten).b(true).b(false).i32(3).b(false);
    TStream1 s;
    s.WriteBaumdiagramm2(b);
    EXPECT_EQ(s.bytes().toHex(' '), e.data.toHex(' '));
}

// A distribution record stores DreiD after HistoTransparent and the normal-distribution
// values in their own order; the computed arrays are not stored.
TEST(RecordStream, DistributionRecordLayout)
{
    TBerDatenRecord b;
    b.nBer = 10;
    b.FunkNormal = "f";
    b.PunktFarbe[6] = 6;
    b.checkbereich[1] = true;
    b.HistoFarbe[1] = 11;
    b.HistoTransparent = true;
    b.DreiD = 1;
    b.korrektur = true;
    b.Normalmodus = 2;
    b.xNormPhi1 = 1;
    b.xNorm2 = 6;
    b.yNormPhi1 = 7;
    b.yNorm2 = 12;
    b.pluseineStellebino = true;
    b.k1 = 3;
    b.k2 = 4;
    b.k1Norm = 13;
    b.sigmanorm = 16;
    b.summiertnorm = true;
    b.k2Standard = 18;
    b.checkBereichNorm[3] = true;
    b.SenkrechtFarbeNorm[1] = 21;
    b.FarbeKurve = 22;
    b.Tabset3tabindex = 23;
    b.ZeigeBeschrift = true;
    b.testart = 24;
    b.beta = 25;
    b.Testgenau = 26;
    b.p0oderp1 = true;

    Bytes e;
    e.b(false).i32(10).real(0).real(0).real(0).str("f").i32(0).b(false);
    // Arrays such as PunktFarbe are stored from index 1, so PunktFarbe[6] is the sixth integer
    // here; the seventh belongs to another field.
    e.i32(0).i32(0).i32(0).i32(0).i32(0).i32(6).i32(0).b(false);
    e.b(true).b(false).b(false).b(false).b(false);
    e.i32(11).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
    // DreiD takes four bytes as an integer between Boolean bytes. Storing it as a Boolean would
    // move everything behind it by three bytes.
    e.b(true).i32(1).b(false).b(false).b(true).i32(2);
    // Six x values come first and then six y values, not pairs, with the Phi1 value in front of
    // each group and the value numbered 2 at its end.
    e.real(1).real(0).real(0).real(0).real(0).real(6);
    e.real(7).real(0).real(0).real(0).real(0).real(12);
    e.b(false).b(false).b(true).i32(3).i32(4);
    // The bounds of the normal distribution are reals, while k1 and k2 on the line before are
    // integers. Two flags stand between sigmanorm and the pair that ends with k2Standard.
    e.real(13).real(0).real(0).real(16).b(false).b(true).real(0).real(18);
    e.b(false).b(false).b(true).i32(0).i32(0).i32(0).b(false).b(false).b(false);
    e.i32(21).i32(0).i32(0);
    e.i32(22).i32(0).i32(23).b(false).b(true).i32(24).real(0).real(25).i32(26).b(true);
    TStream1 s;
    s.WriteBerdatenRecord(b);
    EXPECT_EQ(s.bytes().toHex(' '), e.data.toHex(' '));
}

// Each older layout reads back what its writer stored; fields it does not carry stay zero.
TEST(RecordStream, OlderLayoutsRoundTrip)
{
    using layouts::FunktionLayout;
    // The order of this list links index l of the filled arrays to the writer and the reader used
    // for it below.
    const FunktionLayout funktionLayouts[] = {FunktionLayout::Erste, FunktionLayout::Neu,
                                              FunktionLayout::L11, FunktionLayout::L12};
    TFunktionenArray gefuellt[4];
    for (int l = 0; l < 4; ++l) {
        int seed = 1;
        for (auto &f : gefuellt[l]) {
            Fueller fueller(seed);
            layouts::TFunktionSpeicher(fueller, f, funktionLayouts[l]);
            // Each function starts from another seed, so the records of an array are not all
            // filled from the same starting point.
            seed += 500;
        }
    }
    TDatenarray daten11, daten12;
    // One filler runs on through all four sets, so its state carries over from one set to the
    // next.
    Fueller f11(7), f12(9);
    for (auto &d : daten11)
        layouts::TDatenRecord(f11, d, layouts::DatenLayout::L11);
    for (auto &d : daten12)
        layouts::TDatenRecord(f12, d, layouts::DatenLayout::L12);
    auto figuren = std::make_unique<TZweipunktArray>();
    Fueller ff(3);
    // The dense layouts do not carry geaendert, so the entries are written unmarked. The
    // comparison below can succeed only if the dense writers store every entry instead of choosing
    // by that mark.
    for (auto &f : *figuren)
        layouts::TFigurDicht(ff, f);
    auto vielecke = std::make_unique<TMehrpunktArray>();
    Fueller fv(5);
    for (auto &v : *vielecke)
        layouts::TVieleckDicht(fv, v);

    // Eight arrays of different layouts follow each other in one stream, so the reads must come in
    // the same order and each with the reader of its own layout.
    TStream1 s;
    s.WriteTFunktionenArray(gefuellt[0]);
    s.WriteTFunktionenArrayNeu(gefuellt[1]);
    s.WriteTFunktionenArray11(gefuellt[2]);
    s.WriteTFunktionenArray12(gefuellt[3]);
    s.WriteDatenArray(daten11);
    s.WriteDatenArray12(daten12);
    s.WriteTZweipunktArray(*figuren);
    s.WriteTMehrpunktArray(*vielecke);

    TStream1 r(s.bytes());
    TFunktionenArray gelesen[4];
    r.ReadTFunktionenArray(gelesen[0]);
    r.ReadTFunktionenArrayNeu(gelesen[1]);
    r.ReadTFunktionenArray11(gelesen[2]);
    r.ReadTFunktionenArray12(gelesen[3]);
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(gelesen[l], gefuellt[l]) << l;
    TDatenarray d11, d12;
    r.ReadDatenArray(d11);
    r.ReadDatenArray12(d12);
    EXPECT_EQ(d11, daten11);
    EXPECT_EQ(d12, daten12);
    // Reading goes into a fresh array, so equal content cannot be left over from the source.
    auto figuren2 = std::make_unique<TZweipunktArray>();
    r.ReadTZweipunktArray(*figuren2);
    EXPECT_EQ(*figuren2, *figuren);
    auto vielecke2 = std::make_unique<TMehrpunktArray>();
    r.ReadTMehrpunktArray(*vielecke2);
    EXPECT_EQ(*vielecke2, *vielecke);
    EXPECT_EQ(r.remaining(), 0);

    // The oldest layout has no colours of its own and no parameter ranges.
    EXPECT_EQ(gelesen[0][7].ColorHigh, 0);
    EXPECT_EQ(gelesen[0][7].Vvon[1], 0);
    // A filled text from layout 12 shows that the comparison above was not made on empty records.
    // The field xWP was added only with layout 121 and stays empty.
    EXPECT_NE(gelesen[3][7].SEdit2text, QString());
    EXPECT_EQ(gelesen[3][7].xWP, QString());
}
