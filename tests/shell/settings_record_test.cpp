/*
 * Checks the 152-byte settings image, its conversion to and from TEinstellungen, and the loading
 * and saving of the file that holds it. The byte-level tests build an image by hand, read it with
 * LiesEinstellungen and compare what SchreibeEinstellungen gives back. The file tests work in the
 * temporary folder of ShellTest: LadeEinstellungen fills the global Einstellungen, and
 * SpeichereEinstellung or SchreibeEinstellungsdatei writes it out. Messages to the user end up in
 * meldungen, so a test can count them. The fixture resets Einstellungen and the folder before each
 * test.
 */
#include "shell_test_fixture.h"
#include "support/fuzz_seeds.h"

#include <QtEndian>
#include <cstring>

namespace {

QByteArray Nullbytes(int n)
{
    return QByteArray(n, '\0');
}

// Writes four bytes, low byte first whatever the host's byte order, so offset + 4 must not pass
// the end of the image.
void SetzeInt(QByteArray &bild, int offset, std::int32_t wert)
{
    qToLittleEndian<std::int32_t>(wert, bild.data() + offset);
}

} // namespace

using SettingsRecord = ShellTest;

TEST_F(SettingsRecord, EveryFieldIsReadFromItsOffsetAndWrittenBack)
{
    QByteArray bild = Nullbytes(152);
    // The filler runs from 0xA0 to 0xA6, so neighbouring bytes differ and a block copied to a
    // shifted place is noticed as well as one that was zeroed.
    for (int i = 0; i < 152; ++i)
        bild[i] = char(0xA0 + i % 7);  // reserved bytes carry something to keep
    // Booleans must hold 0 or 1 here: any other non-zero byte would come back as 1 and break the
    // comparison of the whole image at the end.
    const std::uint8_t booleans[] = {3, 4, 5, 6, 7, 8, 128, 129, 130, 131, 132, 133, 134};
    for (std::uint8_t offset : booleans)
        bild[offset] = 1;
    // Two booleans are off, so a reader that takes a neighbouring byte or returns true throughout
    // fails on EigeneVorlage or ModulGeometrie.
    bild[5] = 0;
    bild[130] = 0;
    SetzeInt(bild, 20, 4);
    SetzeInt(bild, 24, 1);
    SetzeInt(bild, 28, 1);
    const double zoll = 2.0;
    std::uint64_t bits;
    // The double is copied bit by bit into an integer, which can then be stored low byte first
    // like the other numbers.
    std::memcpy(&bits, &zoll, sizeof bits);
    qToLittleEndian<std::uint64_t>(bits, bild.data() + 64);
    SetzeInt(bild, 72, 1);
    SetzeInt(bild, 76, 200);
    SetzeInt(bild, 80, 1);
    SetzeInt(bild, 84, 1);
    SetzeInt(bild, 88, 43);
    SetzeInt(bild, 140, -1);

    SchreibeFuzzSaat("settings", bild);
    const TEinstellungen e = LiesEinstellungen(bild);
    EXPECT_TRUE(e.WertetabelleZeigen);
    EXPECT_TRUE(e.Weiterarbeiten);
    EXPECT_FALSE(e.EigeneVorlage);
    EXPECT_TRUE(e.Modul3DGeometrie);
    EXPECT_TRUE(e.GeometrieEinfach);
    EXPECT_TRUE(e.OhneBeendenDialog);
    EXPECT_EQ(e.LetztesModul, 4);
    EXPECT_EQ(e.RaummodulAktiv, 1);
    EXPECT_EQ(e.Sprache, 1);
    EXPECT_EQ(e.Masseinheit, 2.0);
    EXPECT_EQ(e.GrafikGross, 1);
    EXPECT_EQ(e.Deckkraft, 200);
    EXPECT_EQ(e.DockingAus, 1);
    EXPECT_EQ(e.Menueleiste, 1);
    EXPECT_EQ(e.LetzterFraktaltyp, 43);
    EXPECT_TRUE(e.TonAus);
    EXPECT_TRUE(e.TippsAus);
    EXPECT_FALSE(e.ModulGeometrie);
    EXPECT_TRUE(e.ModulGeometrieRaum);
    EXPECT_TRUE(e.GeodreieckAus);
    EXPECT_TRUE(e.ModulFraktale);
    EXPECT_TRUE(e.NurRechtsklickMenue);
    EXPECT_EQ(e.TouchModus, -1);

    // Compares all 152 bytes. The filler belongs to no field checked above, so the record has to
    // carry it along from reading to writing.
    EXPECT_EQ(SchreibeEinstellungen(e), bild);
}

TEST_F(SettingsRecord, ChangedFieldsLandAtTheirOffsetsOnly)
{
    const QByteArray leer = Nullbytes(152);
    struct Fall {
        const char *feld;
        void (*aendere)(TEinstellungen &);
        int offset;
        QByteArray bytes;
    };
    // Lengths are given because the byte strings contain zeros, at which a QByteArray built from
    // the bare literal would end. The double 1.0 is 0x3FF0000000000000, so low byte first its F0
    // 3F come last, at offsets 70 and 71.
    const Fall faelle[] = {
        {"Weiterarbeiten", [](TEinstellungen &e) { e.Weiterarbeiten = true; }, 4, QByteArray("\x01", 1)},
        {"OhneBeendenDialog", [](TEinstellungen &e) { e.OhneBeendenDialog = true; }, 8, QByteArray("\x01", 1)},
        {"Sprache", [](TEinstellungen &e) { e.Sprache = 2; }, 28, QByteArray("\x02\0\0\0", 4)},
        {"Masseinheit", [](TEinstellungen &e) { e.Masseinheit = 1.0; }, 64, QByteArray("\0\0\0\0\0\0\xF0\x3F", 8)},
        {"Deckkraft", [](TEinstellungen &e) { e.Deckkraft = 255; }, 76, QByteArray("\xFF\0\0\0", 4)},
        {"TonAus", [](TEinstellungen &e) { e.TonAus = true; }, 128, QByteArray("\x01", 1)},
        {"TouchModus", [](TEinstellungen &e) { e.TouchModus = -1; }, 140, QByteArray("\xFF\xFF\xFF\xFF", 4)},
    };
    for (const Fall &fall : faelle) {
        TEinstellungen e = LiesEinstellungen(leer);
        fall.aendere(e);
        QByteArray erwartet = leer;
        // Replaces as many bytes as it inserts, so the expected image stays 152 bytes long and is
        // zero outside the changed field.
        erwartet.replace(fall.offset, fall.bytes.size(), fall.bytes);
        EXPECT_EQ(SchreibeEinstellungen(e), erwartet) << fall.feld;
    }
}

TEST_F(SettingsRecord, ShortImageReadsAsIfZerosFilledItUp)
{
    QByteArray bild = Nullbytes(152);
    bild[3] = 1;
    SetzeInt(bild, 20, 4);
    // The cuts are the empty image, one that ends just before the boolean at 3, one that ends
    // right after the integer at 20 to 23, and one a single byte short. At length 3 the boolean is
    // lost and the result is all zeros; at 24 both values survive.
    for (int laenge : {0, 3, 24, 151}) {
        QByteArray kurz = bild.left(laenge);
        QByteArray erwartet = kurz + Nullbytes(152 - laenge);
        EXPECT_EQ(SchreibeEinstellungen(LiesEinstellungen(kurz)), erwartet) << laenge;
    }
}

TEST_F(SettingsRecord, NonZeroBooleanReadsTrueAndIsWrittenAsOne)
{
    QByteArray bild = Nullbytes(152);
    // Reading reduces 7 to true and writing turns true into 1, so such a byte does not survive a
    // round trip unchanged.
    bild[132] = char(7);
    const TEinstellungen e = LiesEinstellungen(bild);
    EXPECT_TRUE(e.GeodreieckAus);
    EXPECT_EQ(SchreibeEinstellungen(e).at(132), char(1));
}

TEST_F(SettingsRecord, MissingFileKeepsTheDefaultsSilently)
{
    // Starts from a value other than the default, so the 0 below shows that loading resets the
    // record even when there is no file.
    Einstellungen.Sprache = 1;
    EXPECT_EQ(LadeEinstellungen(), EinstellungsDateiZustand::Fehlt);
    EXPECT_EQ(Einstellungen.Sprache, 0);
    EXPECT_TRUE(Einstellungen.GeometrieEinfach);
    EXPECT_FALSE(Einstellungen.OhneBeendenDialog);
    EXPECT_EQ(Einstellungen.LetztesModul, 0);
    EXPECT_EQ(Einstellungen.Menueleiste, 0);
    EXPECT_EQ(WirksameDeckkraft(Einstellungen), 240);
    EXPECT_TRUE(meldungen.empty());
    // Loading must not create the file; that is left to a save.
    EXPECT_FALSE(QFile::exists(Pfad(EinstellungsDateiName)));
}

TEST_F(SettingsRecord, FileOfZerosStartsInGermanWithGeometryTwo)
{
    SchreibeDatei(EinstellungsDateiName, Nullbytes(152));
    ASSERT_EQ(LadeEinstellungen(), EinstellungsDateiZustand::Gelesen);
    EXPECT_EQ(Einstellungen.Sprache, 0);
    EXPECT_EQ(Einstellungen.LetztesModul, 0);  // "Funktionen"
    // The opacity stored in this file is 0, yet the effective one is 240, the same as with the
    // defaults. A stored zero must not make the windows invisible.
    EXPECT_EQ(WirksameDeckkraft(Einstellungen), 240);
    // Here a file of zeros differs from a missing file, where GeometrieEinfach is true.
    EXPECT_FALSE(Einstellungen.GeometrieEinfach);
    EXPECT_EQ(Einstellungen.GrafikGross, 0);
    WaehleSprache(Einstellungen.Sprache);
    EXPECT_EQ(Sprachtexte[657], QStringLiteral("Funktionen"));
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(SettingsRecord, LongerFileIsAcceptedAndTheNextSaveWritesTheRecordOnly)
{
    QByteArray bild(200, '\0');
    // Byte i holds the value i, so a reserved byte that moved or was lost shows up in the
    // comparison below.
    for (int i = 0; i < 200; ++i)
        bild[i] = char(i);
    for (int offset : {3, 4, 5, 6, 7, 8, 128, 129, 130, 131, 132, 133, 134})
        bild[offset] = 1;  // Booleans as the program writes them
    // Without this, bytes 28 to 31 would hold 1C 1D 1E 1F and be read as the language number
    // 0x1F1E1D1C.
    SetzeInt(bild, 28, 0);  // German
    SchreibeDatei(EinstellungsDateiName, bild);
    ASSERT_EQ(LadeEinstellungen(), EinstellungsDateiZustand::Gelesen);

    Einstellungen.TonAus = true;
    SpeichereEinstellung();
    const QByteArray neu = LiesDatei(EinstellungsDateiName);
    ASSERT_EQ(neu.size(), 152);
    // The 48 bytes beyond the record are dropped by the save.
    QByteArray erwartet = bild.left(152);
    erwartet[128] = char(1);
    EXPECT_EQ(neu, erwartet);  // reserved bytes 0-2, 9-19, 32-63, 92-127, 135-139, 144-151 kept
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(SettingsRecord, ShortFileStartsWithDefaultsTellsOnceAndIsRepairedByTheNextSave)
{
    // One byte short. LiesEinstellungen would accept this image and read Sprache as 1 from byte
    // 28, but loading the file refuses it, so Sprache has to stay 0 below.
    QByteArray kurz = Nullbytes(151);
    kurz[28] = char(1);
    SchreibeDatei(EinstellungsDateiName, kurz);
    EXPECT_EQ(LadeEinstellungen(), EinstellungsDateiZustand::Unlesbar);
    EXPECT_EQ(Einstellungen.Sprache, 0);
    EXPECT_TRUE(Einstellungen.GeometrieEinfach);
    EXPECT_FALSE(Einstellungen.OhneBeendenDialog);
    EXPECT_FALSE(Einstellungen.Weiterarbeiten);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Information"));
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Fehler: Einstellungen"));
    EXPECT_EQ(LiesDatei(EinstellungsDateiName), kurz);  // left alone until an option changes

    EXPECT_EQ(LadeEinstellungen(), EinstellungsDateiZustand::Unlesbar);
    EXPECT_EQ(meldungen.size(), 1u);  // told once per run

    Einstellungen.TouchModus = 1;
    // The save starts from the defaults in memory and not from the short file, which is why
    // GeometrieEinfach is true in the new one.
    SpeichereEinstellung();
    const QByteArray neu = LiesDatei(EinstellungsDateiName);
    ASSERT_EQ(neu.size(), 152);
    EXPECT_EQ(LiesEinstellungen(neu).TouchModus, 1);
    EXPECT_TRUE(LiesEinstellungen(neu).GeometrieEinfach);
}

TEST_F(SettingsRecord, UnreadableFileIsReportedWithTheTextsOfTheDefaultLanguage)
{
    Sprachtexte.fill(QString());  // the file is read before the table is filled
    // An empty file exists, so it counts as unreadable and gives a message, unlike a missing one.
    SchreibeDatei(EinstellungsDateiName, QByteArray());
    EXPECT_EQ(LadeEinstellungen(), EinstellungsDateiZustand::Unlesbar);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Information"));
}

TEST_F(SettingsRecord, FailedWriteIsReportedOnceAndTheOptionStays)
{
    // A file where the folder should be: the folder cannot be created.
    QFile sperre(ordner);
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();

    Einstellungen.TonAus = true;
    // Three failed attempts follow, this one and two through SpeichereEinstellung, and together
    // they may give one message.
    EXPECT_FALSE(SchreibeEinstellungsdatei());
    SpeichereEinstellung();
    SpeichereEinstellung();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Information"));
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."));
    EXPECT_TRUE(Einstellungen.TonAus);
}

TEST_F(SettingsRecord, SaveCreatesTheFolderAndReplacesTheFileWhole)
{
    // The old file is longer than the record, so a size of 152 afterwards shows that no tail of it
    // was left.
    SchreibeDatei(EinstellungsDateiName, QByteArray(300, 'x'));
    Einstellungen = TEinstellungen();
    Einstellungen.Sprache = 1;
    ASSERT_TRUE(SchreibeEinstellungsdatei());
    const QByteArray neu = LiesDatei(EinstellungsDateiName);
    ASSERT_EQ(neu.size(), 152);
    EXPECT_EQ(LiesEinstellungen(neu).Sprache, 1);
    EXPECT_TRUE(LiesEinstellungen(neu).GeometrieEinfach);
    EXPECT_EQ(LiesEinstellungen(neu).Deckkraft, 240);
    // no temporary file left behind
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList{QString::fromLatin1(EinstellungsDateiName)});
}

TEST_F(SettingsRecord, EnlargedPresentationFollowsTheScreen)
{
    struct Fall {
        int gespeichert, breite, dpi, erwartet;
    };
    // The rows pin the limits. A stored 1 needs a width of at least 1270. At 1366 pixels 105 dpi
    // keeps it and 106 dpi turns it off, while at 1367 pixels even 144 dpi does no harm. A stored
    // 7 passes at width 1269 but falls to 0 at 1300 pixels and 120 dpi.
    const Fall nachDatei[] = {
        {1, 1269, 96, 0}, {1, 1270, 96, 1}, {0, 1920, 96, 0}, {1, 1366, 106, 0},
        {1, 1366, 105, 1}, {1, 1367, 144, 1}, {7, 1269, 96, 7}, {7, 1300, 120, 0},
    };
    for (const Fall &f : nachDatei)
        EXPECT_EQ(GrafikGrossNachDatei(f.gespeichert, f.breite, f.dpi), f.erwartet)
            << f.gespeichert << " " << f.breite << " " << f.dpi;

    // Without a file the width and density limits apply too, and the height must also suffice: 729
    // is below the 730 worked out beside the call and gives 0, 731 gives 1.
    EXPECT_EQ(GrafikGrossOhneDatei(1269, 1000, 96, 600), 0);
    EXPECT_EQ(GrafikGrossOhneDatei(1366, 1000, 120, 600), 0);
    EXPECT_EQ(GrafikGrossOhneDatei(1920, 1040, 96, 600), 1);
    EXPECT_EQ(GrafikGrossOhneDatei(1920, 729, 96, 600), 0);  // 600 * 1.225 - 5 = 730
    EXPECT_EQ(GrafikGrossOhneDatei(1920, 731, 96, 600), 1);
}

TEST_F(SettingsRecord, FolderIsBelowTheGenericDataLocation)
{
    // Drops the temporary folder set by SetUp so that the computed default shows. The test mode of
    // QStandardPaths, switched on there, keeps that default away from the user's real data.
    SetzeEinstellungsOrdner(QString());
    EXPECT_EQ(EinstellungsOrdner(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/schulmathe"));
    EXPECT_TRUE(EinstellungsPfad(EinstellungsDateiName).endsWith(QStringLiteral("/schulmathe/schulmathe70b.dat")));
}
