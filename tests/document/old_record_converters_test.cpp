/*
 * Checks that fixed-size records of the old file format turn into the current record types. Each
 * test writes values at byte offsets into a zeroed or partly filled buffer, hands a view of it to
 * a converter and compares the target fields. Targets are often preset with other values first,
 * because the converters must overwrite what the old layout carries and leave the remaining fields
 * alone. The last test moves from single records to whole blocks and to input that ends too early.
 */
#include "document/old_record_converters.h"
#include "old_format_files.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One old record image with fields written at offsets (the .kvd block writer on a buffer of
// the record's size).
struct Bild
{
    explicit Bild(qsizetype groesse) : k(groesse) {}
    KvdDatei k;
    // The view does not own its bytes, so the Bild has to outlive it and k must not be resized
    // while a converter reads.
    QByteArrayView view() const { return k.daten; }
};

} // namespace

TEST(OldRecordConverters, ShortStringsReadTheirLengthInWindows1252)
{
    const struct
    {
        QByteArray bytes;
        char rest;
        QString text;
    } faelle[] = {
        {"Tahoma", 'x', QStringLiteral("Tahoma")},      // the rest of the 256 bytes ignored
        {"", 'q', QString()},                           // length 0
        {"\xE4", '\0', QString::fromUtf8("ä")},
        {"\x80\x9F\xA0\xFF", '\0', QString::fromUtf8("€Ÿ\u00A0ÿ")},
        {"a\x81z", '\0', QString::fromUtf8("a\u0081z")}, // an unassigned byte stays itself
        {QByteArray(255, 'w'), '\0', QString(255, QLatin1Char('w'))},
    };
    for (const auto &f : faelle) {
        Bild b(256);
        // The third argument fills the bytes behind the text. With "Tahoma" and 'x' the length
        // byte is 6, so a reader that ran on to a terminator would return trailing x characters
        // and fail.
        b.k.kurz(0, f.bytes, f.rest);
        EXPECT_EQ(LiesKurzstring(b.view()), f.text) << f.bytes.toHex().constData();
    }
    // A length byte beyond the bytes at hand reads what there is, never more.
    EXPECT_EQ(LiesKurzstring(QByteArrayView("\x09" "abc", 4)), QStringLiteral("abc"));
    EXPECT_EQ(LiesKurzstring(QByteArrayView()), QString());
}

TEST(OldRecordConverters, FontLabelAndPointTakeTheirOffsetsAndKeepTheRest)
{
    Bild schrift(AltGroesse::Schrift);
    // The name takes 256 bytes, one for the length and up to 255 for text, so the colour starts at
    // 256, the size at 260 and the style at 264. The 0x7F at 265 lies behind the style byte and
    // must not get into the 5.
    schrift.k.kurz(0, "Tahoma").i32(256, 0x123456).i32(260, 11).byte(264, 5).byte(265, 0x7F);
    TSchrift s;
    ConvertOldSchrift(schrift.view(), s);
    EXPECT_EQ(s, (TSchrift{QStringLiteral("Tahoma"), 0x123456, 11, 5}));

    // An empty label with zero coordinates: empty text, zero place, id unchanged.
    Bild leer(AltGroesse::Beschrift);
    TBeschrift l;
    // These presets tell a field reset by the converter from one it never touched: text and place
    // must change, while id and kortx must survive.
    l.Text = QStringLiteral("alt");
    l.ortx = l.orty = 7;
    l.id = 3;
    l.kortx = 2.5;
    ConvertOldBeschrift(leer.view(), l);
    EXPECT_TRUE(l.Text.isEmpty());
    EXPECT_EQ(l.ortx, 0.0);
    EXPECT_EQ(l.orty, 0.0);
    EXPECT_EQ(l.id, 3);
    EXPECT_EQ(l.kortx, 2.5);

    Bild beschrift(AltGroesse::Beschrift);
    // Text (256) and two reals (16) put the nested font at 272. Its size field is therefore at 272
    // + 260 = 532, and the flag read into vorne follows the 268-byte font at 540.
    beschrift.k.kurz(0, "Hallo").real(256, 1.5).real(264, -2.25).kurz(272, "Arial");
    beschrift.k.i32(272 + 260, 14).byte(540, 1).byte(541, 9);
    ConvertOldBeschrift(beschrift.view(), l);
    EXPECT_EQ(l.Text, QStringLiteral("Hallo"));
    EXPECT_EQ(l.ortx, 1.5);
    EXPECT_EQ(l.orty, -2.25);
    EXPECT_EQ(l.Schrift.name, QStringLiteral("Arial"));
    EXPECT_EQ(l.Schrift.size, 14);
    EXPECT_TRUE(l.vorne);

    // The colour comes from offset 776; Farbe2 and art2 stay.
    Bild punkt(AltGroesse::Punkte);
    // Three strings of 256 bytes end at 768, three integers follow, and the font starts at 780.
    // With its 268 bytes the record ends at 1048.
    punkt.k.kurz(0, "1").kurz(256, "2").kurz(512, "P").i32(768, 4).i32(772, 6).i32(776, 0xFF);
    punkt.k.kurz(780, "Courier");
    TPunkte p;
    p.Farbe2 = 0x00AA00;
    p.art2 = 2;
    p.id = 8;
    ConvertOldPunkte(punkt.view(), p);
    EXPECT_EQ(p.xStr, QStringLiteral("1"));
    EXPECT_EQ(p.yStr, QStringLiteral("2"));
    EXPECT_EQ(p.Text, QStringLiteral("P"));
    EXPECT_EQ(p.fuell, 4);
    EXPECT_EQ(p.Ort, 6);
    EXPECT_EQ(p.Farbe, 0xFF);
    EXPECT_EQ(p.SchriftReserv.name, QStringLiteral("Courier"));
    EXPECT_EQ(p.Farbe2, 0x00AA00);
    EXPECT_EQ(p.art2, 2);
    EXPECT_EQ(p.id, 8);
}

TEST(OldRecordConverters, FunctionRecordKeepsCheckedIdAndParameters)
{
    Bild alt(AltGroesse::FunktionSpeicher);
    // The 77 at offset 36 fills the gap that aligns the next real to 40. A converter that read the
    // fields without the gap would get a wrong Xbis.
    alt.k.real(0, 9).real(8, 0.5).real(16, -9).real(24, 1.25).i32(32, 2).i32(36, 77);
    alt.k.real(40, 5).real(48, -5).kurz(56, "f(x) = x\xB2").kurz(312, " Funktion ");
    alt.k.i32(568, 1).i32(572, 2).i32(576, 3).i32(580, 4);
    TFunktionSpeicher r;
    // The old record has no place for these five values, so they must come through the conversion
    // unchanged.
    r.checked = true;
    r.id = 4;
    r.Vvon[3] = 7;
    r.Vakut[10] = -1;
    r.bvon = 0.5;
    ConvertOldFunktionSpeicher(alt.view(), r);
    EXPECT_EQ(r.Tbis, 9.0);
    EXPECT_EQ(r.Tstep, 0.5);
    EXPECT_EQ(r.Tvon, -9.0);
    EXPECT_EQ(r.Takut, 1.25);
    EXPECT_EQ(r.Modus, 2);
    EXPECT_EQ(r.Xbis, 5.0);
    EXPECT_EQ(r.Xvon, -5.0);
    EXPECT_EQ(r.Gleichung, QString::fromUtf8("f(x) = x²"));
    EXPECT_EQ(r.Zustand, QStringLiteral(" Funktion "));
    EXPECT_EQ(r.Farbe, 1);
    EXPECT_EQ(r.Farbe2, 2);
    EXPECT_EQ(r.Farbe3, 3);
    EXPECT_EQ(r.Staerke, 4);
    EXPECT_TRUE(r.checked);
    EXPECT_EQ(r.id, 4);
    EXPECT_EQ(r.Vvon[3], 7.0);
    EXPECT_EQ(r.Vakut[10], -1.0);
    EXPECT_EQ(r.bvon, 0.5);
}

TEST(OldRecordConverters, WholeDocumentAndReserveRecord)
{
    Bild alt(AltGroesse::Alles);
    // The strings from 56 on are 256 bytes apart, so the sixth is at 56 + 5 * 256 = 1336 and the
    // four flag bytes begin at 1592. Setting only 1593 and 1595 gives two true and two false
    // flags. The twelve strings from 1600 end at 4672, where aktivSp is stored.
    alt.k.i32(0, -7).i32(12, 8).i32(24, 1).real(32, 2.5).kurz(56, "e1").kurz(1336, "res");
    alt.k.byte(1593, 1).byte(1595, 1);
    alt.k.kurz(1600, "-5").kurz(1600 + 9 * 256, "3.").kurz(1600 + 11 * 256, "r2");
    alt.k.i32(4672, 4);
    Alles a;
    a.GraphikSp.Bool2 = true;
    a.GraphikSp.Int4 = 12;
    a.Form1Sp.Int3 = 2;
    ConvertOldDocument(alt.view(), a);
    EXPECT_EQ(a.GraphikSp.u1, -7);
    EXPECT_EQ(a.GraphikSp.v2, 8);
    EXPECT_EQ(a.GraphikSp.TrackbarReserve, 1);
    EXPECT_EQ(a.GraphikSp.faktor, 2.5);
    EXPECT_EQ(a.GraphikSp.Edit1Text, QStringLiteral("e1"));
    EXPECT_EQ(a.GraphikSp.Reserve, QStringLiteral("res"));
    EXPECT_FALSE(a.GraphikSp.CheckBox1checked);
    EXPECT_TRUE(a.GraphikSp.CB4checked);
    EXPECT_FALSE(a.GraphikSp.CB2checked);
    EXPECT_TRUE(a.GraphikSp.CB3checked);
    EXPECT_EQ(a.Form1Sp.EvonxText, QStringLiteral("-5"));
    EXPECT_EQ(a.Form1Sp.Combobox1Text, QStringLiteral("3."));
    EXPECT_EQ(a.Form1Sp.Reserve2, QStringLiteral("r2"));
    EXPECT_EQ(a.aktivSp, 4);
    EXPECT_TRUE(a.GraphikSp.Bool2); // fields the old layout lacks keep their values
    EXPECT_EQ(a.GraphikSp.Int4, 12);
    EXPECT_EQ(a.Form1Sp.Int3, 2);

    Bild reserve(AltGroesse::Reserve);
    reserve.k.byte(0, 1).byte(1, 1).i32(4, 1).i32(8, 2).i32(12, 3).i32(16, 4).i32(20, 5);
    reserve.k.real(24, 0.5).real(56, 4.5).kurz(64, "r").kurz(832, "R").kurz(1088, "F");
    // The font at 1088 ends at 1088 + 268 = 1356, where the two colours start. The 99 at 1364 lies
    // behind the last field checked here.
    reserve.k.i32(1356, 11).i32(1360, 12).i32(1364, 99);
    TReserve r;
    r.id = 6;
    r.kreisgezeichnet = true;
    ConvertOldReserve(reserve.view(), r);
    EXPECT_TRUE(r.unten);
    EXPECT_TRUE(r.c);
    EXPECT_EQ(r.Art, 1);
    EXPECT_EQ(r.k, 5);
    EXPECT_EQ(r.r, 0.5);
    EXPECT_EQ(r.z, 4.5);
    EXPECT_EQ(r.rechts, QStringLiteral("r"));
    EXPECT_EQ(r.Radius, QStringLiteral("R"));
    EXPECT_EQ(r.Schrift.name, QStringLiteral("F"));
    EXPECT_EQ(r.Farbe, 11);
    EXPECT_EQ(r.Farbe2, 12);
    EXPECT_EQ(r.id, 6);
    EXPECT_TRUE(r.kreisgezeichnet);
}

TEST(OldRecordConverters, ArraysFillTheirEntriesFromTheFirstOne)
{
    // Record i of a block lands in entry i counted from the first entry of the target.
    auto d = std::make_unique<TDokument>();
    KvdDatei k;
    // Satz takes a record number counted from 0, and 56 is the offset of Gleichung. Functions fill
    // entries from 0, so record 20 goes to entry 20; points and ellipses fill from 1, so point
    // record 19 also goes to entry 20.
    k.kurz(KvdDatei::Satz(KvdDatei::Funktionen, AltGroesse::FunktionSpeicher, 0) + 56, "g0");
    k.kurz(KvdDatei::Satz(KvdDatei::Funktionen, AltGroesse::FunktionSpeicher, 20) + 56, "g20");
    k.kurz(KvdDatei::Satz(KvdDatei::Punkte, AltGroesse::Punkte, 0), "p1");
    k.kurz(KvdDatei::Satz(KvdDatei::Punkte, AltGroesse::Punkte, 19), "p20");
    k.i32(KvdDatei::Satz(KvdDatei::Ellipsen, AltGroesse::Reserve, 7) + 4, 8);
    k.i32(KvdDatei::Satz(KvdDatei::Ellipsen, AltGroesse::Reserve, 8) + 4, 9);
    const QByteArrayView v(k.daten);
    // Entries just behind the converted range act as guards: a loop that ran one record too far
    // would replace them.
    d->Funktionsspeicher[21].Gleichung = QStringLiteral("bleibt");
    d->Punkte[21].xStr = QStringLiteral("bleibt");
    d->Ellipsen[9].Art = -1;
    // The lengths are whole blocks: 21 * 584 = 12264 for functions and 20 * 1048 = 20960 for
    // points. The ellipse block of 21888 bytes is longer than the eight records that are used.
    ConvertOldFunktionenArray(v.sliced(KvdDatei::Funktionen, 12264), d->Funktionsspeicher);
    ConvertOldPunkteArray(v.sliced(KvdDatei::Punkte, 20960), d->Punkte);
    ConvertOldReserveArray(v.sliced(KvdDatei::Ellipsen, 21888), d->Ellipsen);
    EXPECT_EQ(d->Funktionsspeicher[0].Gleichung, QStringLiteral("g0"));
    EXPECT_EQ(d->Funktionsspeicher[20].Gleichung, QStringLiteral("g20"));
    EXPECT_EQ(d->Funktionsspeicher[21].Gleichung, QStringLiteral("bleibt"));
    EXPECT_EQ(d->Punkte[1].xStr, QStringLiteral("p1"));
    EXPECT_EQ(d->Punkte[20].xStr, QStringLiteral("p20"));
    EXPECT_EQ(d->Punkte[21].xStr, QStringLiteral("bleibt"));
    EXPECT_EQ(d->Ellipsen[8].Art, 8);
    EXPECT_EQ(d->Ellipsen[9].Art, -1); // only the first eight reserve records are converted

    // A record cut short reads zeros past its bytes, never beyond them; a block shorter
    // than one circle converts none.
    TKreis kreis;
    kreis.id = 5;
    // The literal is split after \x03 because a hex escape takes in all hex digits that follow,
    // and a, b and c are hex digits.
    ConvertOldKreis(QByteArrayView("\x03" "abc", 4), kreis);
    EXPECT_EQ(kreis.Mitte, QStringLiteral("abc"));
    EXPECT_TRUE(kreis.Radius.isEmpty());
    EXPECT_EQ(kreis.Gestrichelt, 0);
    EXPECT_EQ(kreis.id, 5);
    TKreisArray kreise;
    kreise[1].Text = QStringLiteral("eins");
    ConvertOldKreisArray(QByteArrayView("\x03" "abc", 4), kreise);
    EXPECT_EQ(kreise[1].Text, QStringLiteral("eins"));
}
