#include "document/document_format.h"

#include "document/document_reset.h"
#include "document/record_stream.h"
#include "support/fuzz_seeds.h"
#include "test_bytes.h"

#include <gtest/gtest.h>

#include <QFile>

#include <limits>
#include <memory>
#include <random>

namespace {

// The size of a document whose texts and lists are all empty and whose sparse arrays have
// no entry in use.
constexpr qsizetype LeeresDokument = 91256;

template <class A, class L>
void FuelleAlle(A &array, L layout, int &seed)
{
    for (auto &e : array) {
        Fueller f(seed);
        layout(f, e);
        seed += 1000;
    }
}

template <class T, class L>
void Fuelle(T &record, L layout, int &seed)
{
    Fueller f(seed);
    layout(f, record);
    seed += 1000;
}

// A document in which every kind of record holds values in every stored field; the object
// entries that are not in use hold their start values.
std::unique_ptr<TDokument> VollesDokument()
{
    auto d = std::make_unique<TDokument>();
    SetzeZurueckObjekte(*d, false);
    int seed = 1;
    const auto funktion121 = [](auto &io, auto &f) {
        layouts::TFunktionSpeicher(io, f, layouts::FunktionLayout::L121);
    };
    const auto daten121 = [](auto &io, auto &x) {
        layouts::TDatenRecord(io, x, layouts::DatenLayout::L121);
    };
    Fuelle(d->AllesSp, layouts::Alles, seed);
    FuelleAlle(d->Funktionsspeicher, funktion121, seed);
    FuelleAlle(d->Raumfunktionen, funktion121, seed);
    FuelleAlle(d->Beschriftungen, layouts::TBeschrift, seed);
    FuelleAlle(d->Achsenbeschriftungen, layouts::TBeschrift, seed);
    FuelleAlle(d->Senkrechten, layouts::TGerade, seed);
    FuelleAlle(d->Punkte, layouts::TPunkte, seed);
    FuelleAlle(d->Flaechen, layouts::TFlaeche, seed);
    FuelleAlle(d->Ellipsen, layouts::TReserve, seed);
    FuelleAlle(d->Kreise, layouts::TKreis, seed);
    FuelleAlle(d->Zweitgleichungen, layouts::TReserve, seed);
    FuelleAlle(d->Achsenreserve, layouts::TReserve, seed);
    for (int k : {1, 3, 17, 160}) {
        Fuelle(d->Figuren[k], layouts::TFigurSparse, seed);
        d->Figuren[k].geaendert = true;
    }
    for (int k : {0, 25, 49}) {
        Fuelle(d->Vielecke[k], layouts::TVieleckSparse, seed);
        d->Vielecke[k].geaendert = true;
    }
    for (int k : {1, 30}) {
        Fuelle(d->Punkte3D[k], layouts::TPunkte3D, seed);
        d->Punkte3D[k].geaendert = true;
    }
    for (int k : {1, 80}) {
        Fuelle(d->Figuren3D[k][1], layouts::TFigur3D, seed);
        d->Figuren3D[k][1].geaendert = true;
    }
    for (int k : {81, 140}) {
        FuelleAlle(d->Figuren3D[k], layouts::TFigur3D, seed);
        d->Figuren3D[k][1].geaendert = true;
    }
    Fuelle(d->Plot3dSpeicher, layouts::TPlot3DSpeicher, seed);
    Fuelle(d->Plot3dSpeicher2, layouts::TPlot3DSpeicher, seed);
    Fuelle(d->Plot3dSpeicher3, layouts::TPlot3DSpeicher, seed);
    Fuelle(d->Koordinatenfarben, layouts::GraphikSpeicherNeu10, seed);
    FuelleAlle(d->Datensaetze, daten121, seed);
    Fuelle(d->Baumdiagramm, layouts::BaumdiagrammUrne, seed);
    Fuelle(d->Baumdiagramm2, layouts::BaumdiagrammDesigner, seed);
    FuelleAlle(d->BerDaten, layouts::TBerDatenRecord, seed);
    d->StochAchsenAnpassen = true;
    d->StochSigmaBreite = 5;
    d->ReserveBool1 = true;
    d->ReserveBool2 = false;
    d->Datenseite = 3;
    return d;
}

const TFensterwerte Fenster{2, 1, 3, 0, 3};

// Offsets at which a full document is cut in the truncation tests: every offset near the
// start and the end, and a spread of offsets in between.
QList<qsizetype> Schnittstellen(qsizetype size)
{
    QList<qsizetype> cuts;
    for (qsizetype i = 0; i < size; ++i)
        if (i < 400 || i > size - 400 || i % 613 == 0)
            cuts.append(i);
    return cuts;
}

} // namespace

TEST(DocumentFormat, EmptyDocumentHasEveryItemAndZeroCountsForSparseArrays)
{
    auto d = std::make_unique<TDokument>();
    const QByteArray bytes = SchreibeDokument(*d, TFensterwerte{});
    EXPECT_EQ(bytes.size(), LeeresDokument);
    EXPECT_EQ(bytes.left(4), Bytes().raw({0x1A, 0xB7, 0xFB, 0x09}).data);

    // Items 11 to 14: the reserved Boolean, ks3D and the two empty sparse arrays.
    const qsizetype item11 = 4 + 259 + 2 * 51 * 641 + 36 * 75 + 20 * 36 + 100 * 67 + 14 * 42
                             + 16 * 103 + 25 * 172;
    EXPECT_EQ(bytes.mid(item11, 13), QByteArray(13, 0));
    // Items 20 and 21 follow the three 3D settings records.
    const qsizetype item20 = item11 + 13 + 16 * 103 + 4 + 3 * 520;
    EXPECT_EQ(bytes.mid(item20, 8), QByteArray(8, 0));
}

TEST(DocumentFormat, WindowValuesHaveTheirPlaces)
{
    auto d = std::make_unique<TDokument>();
    d->StochSigmaBreite = 3;
    d->Datenseite = 2;
    d->ReserveBool2 = true;
    const QByteArray bytes = SchreibeDokument(*d, TFensterwerte{7, 8, 2, 11, 3});
    const qsizetype item12 = 4 + 259 + 2 * 51 * 641 + 36 * 75 + 20 * 36 + 100 * 67 + 14 * 42
                             + 16 * 103 + 25 * 172 + 1;
    EXPECT_EQ(bytes.mid(item12, 4), Bytes().i32(7).data);
    const qsizetype item16 = item12 + 4 + 4 + 4 + 16 * 103;
    EXPECT_EQ(bytes.mid(item16, 4), Bytes().i32(2).data);
    const qsizetype item22 = item16 + 4 + 3 * 520 + 4 + 4;
    EXPECT_EQ(bytes.mid(item22, 4), Bytes().i32(8).data);
    EXPECT_EQ(bytes.mid(item22 + 4 + 49, 8), Bytes().i32(11).i32(3).data); // items 24, 25
    // The tail: items 31 to 36.
    const QByteArray tail = bytes.right(1 + 4 + 1 + 1 + 4 + 16 * 103);
    EXPECT_EQ(tail.left(11), Bytes().b(false).i32(3).b(false).b(true).i32(2).data);
}

TEST(DocumentFormat, ModuleCodeByModuleTab)
{
    struct Case { int tab; qint32 M, S; bool checked44; };
    const Case cases[] = {{0, 0, 0, false}, {1, 0, 1, false}, {2, 2, 11, false},
                          {3, 3, 0, false}, {4, 1, 0, false}, {5, 4, 0, false},
                          {6, 0, 0, true},  {7, 0, 0, false}, {-1, 0, 0, false}};
    auto d = std::make_unique<TDokument>();
    for (const Case &c : cases) {
        d->Funktionsspeicher[44].checked = !c.checked44;
        TFensterwerte w;
        SetzeModulcode(*d, c.tab, w);
        EXPECT_EQ(w.M, c.M) << c.tab;
        EXPECT_EQ(w.S, c.S) << c.tab;
        EXPECT_EQ(d->Funktionsspeicher[44].checked, c.checked44) << c.tab;
    }
}

TEST(DocumentFormat, FullDocumentRoundTripsThroughTheGlobals)
{
    const auto voll = VollesDokument();
    Dokument = *voll;
    const QByteArray bytes = SchreibeDokument(Fenster);
    SchreibeFuzzSaat("document", bytes);
    Dokument = *std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(bytes, w));
    EXPECT_EQ(w, Fenster);
    EXPECT_TRUE(Dokument == *voll);
    // The names of the globals reach the same document.
    EXPECT_EQ(Funktionsspeicher[50].Gleichung, voll->Funktionsspeicher[50].Gleichung);
    EXPECT_EQ(Figuren3D[140][5], voll->Figuren3D[140][5]);
    EXPECT_EQ(Datenseite, 3);
    // Written again, the document gives the same bytes.
    EXPECT_EQ(SchreibeDokument(Fenster), bytes);
    Dokument = *std::make_unique<TDokument>();
}

// Whatever the target held before, the object entries that the file does not store get their
// start values: nothing of the previous document survives the read.
TEST(DocumentFormat, SparseArraysHoldOnlyWhatTheFileStores)
{
    auto quelle = std::make_unique<TDokument>();
    quelle->Figuren[5].geaendert = true;
    quelle->Figuren[5].Beschrift = "aus der Datei";
    quelle->Figuren3D[7][1].geaendert = true;
    quelle->Figuren3D[7][1].Beschrift = "Ebene";
    const QByteArray bytes = SchreibeDokument(*quelle, Fenster);

    const auto voll = VollesDokument();
    auto ziel = std::make_unique<TDokument>(*voll);
    for (TFigur &f : ziel->Figuren) {
        f.geaendert = true;
        f.Punkt1.xStr = "1";
    }
    ziel->Figuren3D[7][3].Beschrift = "abgeleitet";
    ziel->Vielecke[4].Punkt[1].xStr = "2";
    ziel->Punkte3D[2].Text = "P";
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(bytes, *ziel, w));

    auto erwartet = std::make_unique<TDokument>();
    SetzeZurueckObjekte(*erwartet, false);
    erwartet->Figuren[5] = quelle->Figuren[5];
    erwartet->Figuren3D[7][1] = quelle->Figuren3D[7][1];
    EXPECT_TRUE(ziel->Figuren == erwartet->Figuren);
    EXPECT_EQ(ziel->Figuren[6].Beschrift, "h"); // a figure the file does not hold: its letter
    EXPECT_FALSE(ziel->Figuren[6].geaendert);
    EXPECT_TRUE(ziel->Vielecke == erwartet->Vielecke);
    EXPECT_TRUE(ziel->Punkte3D == erwartet->Punkte3D);
    EXPECT_TRUE(ziel->Figuren3D == erwartet->Figuren3D); // records 2..5 of slot 7 too
    // Written again, only the file's objects are there.
    EXPECT_EQ(SchreibeDokument(*ziel, w).size(), bytes.size());
}

// The polygon records a file leaves out get the start values of the geometry variant the
// document opens in, as a Reset there gives them: inner angle marks hidden in "Geometrie I"
// (stored, or an old geometry document: code 2 with a sub-code other than 11), shown otherwise.
TEST(DocumentFormat, LeftOutPolygonsFollowTheVariantTheDocumentOpensIn)
{
    const struct
    {
        bool einfach;
        qint32 M, S;
        int winkel; // fuell of the inner angle marks
    } faelle[] = {{false, 1, 0, 5}, {true, 1, 0, 0}, {false, 2, 5, 0}, {false, 2, 11, 5}};
    for (const auto &f : faelle) {
        auto quelle = std::make_unique<TDokument>();
        quelle->AllesSp.Form1Sp.Bool1 = f.einfach;
        TFensterwerte w;
        w.M = f.M;
        w.S = f.S;
        auto ziel = std::make_unique<TDokument>();
        TFensterwerte gelesen;
        ASSERT_TRUE(LiesDokument(SchreibeDokument(*quelle, w), *ziel, gelesen));
        for (int r : {20, 30, 40}) {
            EXPECT_EQ(ziel->Vielecke[r].Winkel[1].fuell, f.winkel) << r << " " << f.M << "/" << f.S;
            EXPECT_EQ(ziel->Vielecke[r].Punkt[1].Text, QStringLiteral("A")) << r;
        }
    }
}

TEST(DocumentFormat, WrongMagicNumberIsRefused)
{
    auto d = std::make_unique<TDokument>();
    QByteArray bytes = SchreibeDokument(*d, Fenster);
    for (const QByteArray &magic : {Bytes().raw({0x1A, 0x98, 0xF1, 0x0F}).data,
                                    Bytes().raw({0x1B, 0xB7, 0xFB, 0x09}).data}) {
        bytes.replace(0, 4, magic);
        d->Datenseite = 42;
        TFensterwerte w{1, 2, 3, 4, 5};
        EXPECT_FALSE(LiesDokument(bytes, *d, w));
        EXPECT_EQ(d->Datenseite, 42);
        EXPECT_EQ(w, (TFensterwerte{1, 2, 3, 4, 5}));
    }
}

TEST(DocumentFormat, ReservedItemAcceptsAnyValueAndTrailingBytesAreIgnored)
{
    auto d = std::make_unique<TDokument>();
    QByteArray bytes = SchreibeDokument(*d, Fenster);
    const qsizetype item11 = 4 + 259 + 2 * 51 * 641 + 36 * 75 + 20 * 36 + 100 * 67 + 14 * 42
                             + 16 * 103 + 25 * 172;
    bytes[item11] = char(0xA5);
    bytes.append("rest");
    TFensterwerte w;
    EXPECT_TRUE(LiesDokument(bytes, *d, w));
    EXPECT_EQ(w, Fenster);
}

// A document cut anywhere before its end is a read failure that leaves the target as it was.
TEST(DocumentFormat, TruncatedDocumentIsAReadFailure)
{
    const auto voll = VollesDokument();
    const QByteArray bytes = SchreibeDokument(*voll, Fenster);
    auto ziel = std::make_unique<TDokument>();
    ziel->Beschriftungen[1].Text = "vorher";
    const auto vorher = std::make_unique<TDokument>(*ziel);
    for (qsizetype cut : Schnittstellen(bytes.size())) {
        TFensterwerte w;
        ASSERT_FALSE(LiesDokument(bytes.left(cut), *ziel, w)) << cut;
    }
    EXPECT_TRUE(*ziel == *vorher);
    TFensterwerte w;
    EXPECT_TRUE(LiesDokument(bytes, *ziel, w));
}

// Damaged counts, indexes and lengths anywhere in a document are reported or read as data,
// never crash (the sanitizer build checks memory and undefined behaviour).
TEST(DocumentFormat, DamagedBytesNeverCrash)
{
    auto d = std::make_unique<TDokument>();
    d->Figuren[2].geaendert = true;
    d->Vielecke[3].geaendert = true;
    d->Punkte3D[4].geaendert = true;
    d->Figuren3D[90][1].geaendert = true;
    d->Datensaetze[1].Punkt.resize(2);
    d->Baumdiagramm2.Knoten = TKnotenDynarray(12);
    d->Baumdiagramm2.Knoten[3].resize(2);
    d->AllesSp.Form1Sp.Edit1Text = "f(x) = x^2";
    const QByteArray gut = SchreibeDokument(*d, Fenster);
    SchreibeFuzzSaat("document", gut);
    const qint32 boese[] = {-1, 0, 1, 50, 81, 141, 161, 0x7FFFFFFF,
                            std::numeric_limits<qint32>::min()};
    std::mt19937 random(4711);
    auto ziel = std::make_unique<TDokument>();
    int fehler = 0;
    for (int n = 0; n < 300; ++n) {
        QByteArray bytes = gut;
        const qsizetype at = 4 + qsizetype(random() % quint32(bytes.size() - 8));
        const qint32 v = boese[random() % std::size(boese)];
        bytes.replace(at, 4, Bytes().i32(v).data);
        TFensterwerte w;
        if (!LiesDokument(bytes, *ziel, w))
            ++fehler;
    }
    EXPECT_GT(fehler, 0);
}

TEST(DocumentFormat, CountsInTheFileAtTheirPlacesAreChecked)
{
    auto d = std::make_unique<TDokument>();
    d->Figuren[2].geaendert = true;
    const QByteArray gut = SchreibeDokument(*d, Fenster);
    const qsizetype item13 = 4 + 259 + 2 * 51 * 641 + 36 * 75 + 20 * 36 + 100 * 67 + 14 * 42
                             + 16 * 103 + 25 * 172 + 1 + 4;
    ASSERT_EQ(gut.mid(item13, 8), Bytes().i32(1).i32(2).data);
    auto ziel = std::make_unique<TDokument>();
    TFensterwerte w;
    for (const QByteArray &kaputt : {Bytes().i32(1).i32(0).data, Bytes().i32(1).i32(161).data,
                                     Bytes().i32(200).i32(2).data,
                                     Bytes().i32(2).i32(2).data}) {
        QByteArray bytes = gut;
        bytes.replace(item13, 8, kaputt);
        EXPECT_FALSE(LiesDokument(bytes, *ziel, w)) << kaputt.toHex().constData();
    }
    // The first string of the document (Edit1Text of the graph window) claims more units
    // than the file holds.
    QByteArray bytes = gut;
    bytes.replace(4 + 28 + 24, 4, Bytes().i32(0x40000000).data);
    EXPECT_FALSE(LiesDokument(bytes, *ziel, w));
}
