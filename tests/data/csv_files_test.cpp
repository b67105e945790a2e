/*
 * Checks reading and writing of CSV data, first as pure functions on lines and bytes, then through
 * the program's windows. In the window tests a file goes from a replaced dialog hook through
 * import or export to the grid, the data records and the fit objects, while messages are collected
 * in a list. Those tests work on process-wide state (document, services, statistics, hooks,
 * separator), which the fixture copies before changing it and restores at the end.
 */
#include "data/csv_files.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "document/document_globals.h"
#include "formula/data_set_curves.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "support/both_windows.h"
#include "support/fuzz_seeds.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Felder(std::initializer_list<const char *> texte)
{
    QStringList l;
    for (const char *t : texte)
        l.append(QString::fromUtf8(t));
    return l;
}

// Blanks separate fields just as semicolons do, so "1 000" becomes two fields, but blanks next to
// a semicolon or at the start add no empty field. Quotes protect separators, a doubled quote
// stands for one, and an unclosed quote runs to the end of the line. A trailing semicolon yields a
// final empty field, whereas an empty line yields no fields.
TEST(CsvDateien, DataLinesFollowTheFieldRules)
{
    const std::pair<const char *, QStringList> faelle[] = {
        {"3;1 000;7", Felder({"3", "1", "000", "7"})},
        {"3;1;", Felder({"3", "1", ""})},
        {"7;;", Felder({"7", "", ""})},
        {"1;\"a;\"\"b\";c", Felder({"1", "a;\"b", "c"})},
        {"1;\"offen", Felder({"1", "offen"})},
        {"  2 ;\t4", Felder({"2", "4"})},
        {"", QStringList()},
    };
    for (const auto &[zeile, erwartet] : faelle)
        EXPECT_EQ(TeileCsvDatenzeile(QString::fromUtf8(zeile)), erwartet) << zeile;
    // The header line is cut at each semicolon and keeps its quote characters, unlike a data line.
    EXPECT_EQ(TeileCsvKopfzeile(QStringLiteral("Datenpaar;\"a;b\"")), Felder({"Datenpaar", "\"a", "b\""}));
}

// The check for the extension is case-sensitive, so "daten.CSV" gets a second one, and a dot in a
// folder name does not count as an extension. The row counts sit at the limits of the size list:
// 21 still gives entry 0 and 22 gives 1, 101 gives 3 and 102 gives 4.
TEST(CsvDateien, NamesGetTheirExtension)
{
    EXPECT_EQ(CsvDateiname(QStringLiteral("daten")), QStringLiteral("daten.csv"));
    EXPECT_EQ(CsvDateiname(QStringLiteral("daten.csv")), QStringLiteral("daten.csv"));
    EXPECT_EQ(CsvDateiname(QStringLiteral("daten.CSV")), QStringLiteral("daten.CSV.csv"));
    EXPECT_EQ(CsvDateiname(QStringLiteral("/a.b/daten")), QStringLiteral("/a.b/daten.csv"));
    const std::pair<int, int> groessen[] = {{21, 0}, {22, 1}, {51, 1}, {60, 2}, {72, 3}, {101, 3}, {102, 4}};
    for (const auto &[zeilen, eintrag] : groessen)
        EXPECT_EQ(CsvGroessenEintrag(zeilen), eintrag) << zeilen;
}

TEST(CsvDateien, ExportAndTemplateBytes)
{
    std::vector<std::pair<QString, QString>> zeilen{{QStringLiteral("1,5"), QStringLiteral("2")},
                                                    {QString(), QString()}};
    const QByteArray exportiert = SchreibeCsvExport(QStringLiteral("Datenpaar"), QStringLiteral("t in s"),
                                                    QStringLiteral("a;b"), zeilen);
    // The literal is split after the mark because D is a hex digit and would be read as part of
    // the escape. The export quotes a caption only for the semicolon here, not for blanks, and an
    // empty pair keeps its numbered row.
    EXPECT_EQ(exportiert, QByteArray("\xEF\xBB\xBF" "Datenpaar;t in s;\"a;b\"\r\n1;1,5;2\r\n2;;\r\n"));
    // The template has no mark, quotes a caption with blanks and writes the euro sign as a
    // question mark.
    EXPECT_EQ(SchreibeCsvVorlage(QStringLiteral("t in s"), QStringLiteral("y\u20ac"), 2),
              QByteArray(";\"t in s\";y?\r\n1;;\r\n2;;\r\n"));
}

TEST(CsvDateien, ReadingTakesTheMarksAndRefusesWhatIsNoText)
{
    // CR LF, a lone CR and a lone LF each end a line. The empty line in the middle is kept, but
    // the final line end adds no further entry.
    std::optional<QStringList> z = LiesCsvZeilen(QByteArray("\xEF\xBB\xBF" "x;\xC3\xA4\r\n1;2\r3;4\n\n5;6\r\n"));
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(*z, Felder({"x;ä", "1;2", "3;4", "", "5;6"}));
    // The length is given because the UTF-16 text contains zero bytes, at which a plain string
    // constructor would stop.
    z = LiesCsvZeilen(QByteArray("\xFF\xFE" "a\0;\0b\0", 8));
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(*z, Felder({"a;b"}));
    // A lone E4 is not valid UTF-8; without a mark the bytes are then read as a single-byte
    // encoding, which gives ä.
    z = LiesCsvZeilen(QByteArray("x;\xE4"));
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->first(), QStringLiteral("x;ä"));

    QString grund;
    EXPECT_FALSE(LiesCsvZeilen(QByteArray("PK\x03\x04\0\0\x01\x02", 8), &grund).has_value());
    EXPECT_FALSE(grund.isEmpty());
    // The UTF-8 mark commits the file to that encoding, so invalid bytes after it cause a refusal
    // instead of the single-byte reading above.
    EXPECT_FALSE(LiesCsvZeilen(QByteArray("\xEF\xBB\xBF" "a\xFF\xFE"), &grund).has_value());
    QByteArray viele;
    // This writes kMaxCsvDatenzeilen + 2 lines, one more than allowed. Chopping four bytes removes
    // one "1;2\n" and leaves a header plus the permitted number of data lines.
    for (int i = 0; i <= kMaxCsvDatenzeilen + 1; ++i)
        viele += "1;2\n";
    EXPECT_FALSE(LiesCsvZeilen(viele, &grund).has_value());
    viele.chop(4);
    EXPECT_TRUE(LiesCsvZeilen(viele).has_value());
}

// The panel's CSV buttons on both windows, with the file dialogs answered by the test.
class CsvImFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // The copies must be taken before the language, the services and the windows are set up
        // below, or TearDown would restore the test's state.
        dokument = Dokument;
        dienste = Dienste();
        for (int s = 0; s < 4; ++s)
            statistik[size_t(s)] = Stats(s);
        kurven = GetDataSetCurves();
        trenner = DecimalSeparator();
        speichern = WaehleCsvSpeicherdatei;
        oeffnen = WaehleCsvOeffnendatei;
        frage = FrageCsvUeberschreiben;
        WaehleSprache(0);
        SetzeInfoAnzeige([this](const QString &, const QString &text) { meldungen.push_back(text); });
        InstalliereDatendienste();
        ErzeugeBeideFenster(false);
        // 21 rows are the header and 20 pairs. Cells set from code produce no key event, so the
        // handler is called directly, here and in the tests.
        Form1->StringGrid1->LeereWerte();
        Form1->StringGrid1->setRowCount(21);
        StringGrid1KeyUp();
    }

    void TearDown() override
    {
        // The windows go first, while the document and services they were created with are still
        // in place.
        LoescheBeideFenster();
        // The message hook captures this fixture and must not outlive it.
        SetzeInfoAnzeige(nullptr);
        WaehleCsvSpeicherdatei = speichern;
        WaehleCsvOeffnendatei = oeffnen;
        FrageCsvUeberschreiben = frage;
        Dokument = dokument;
        Dienste() = dienste;
        for (int s = 0; s < 4; ++s)
            Stats(s) = statistik[size_t(s)];
        SetDataSetCurves(kurven);
        SetDecimalSeparator(trenner);
    }

    QString Pfad(const char *name) const { return ordner.filePath(QString::fromUtf8(name)); }

    // The data also goes to the fuzz seeds, except from 100000 bytes upwards. A failed ASSERT_TRUE
    // leaves only this helper, so the calling test carries on after it.
    void Schreibe(const QString &pfad, const QByteArray &daten)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
        if (daten.size() < 100000)
            SchreibeFuzzSaat("csv", daten);
    }

    // A file that cannot be opened reads as empty, so the caller's comparison reports the failure.
    QByteArray Lies(const QString &pfad)
    {
        QFile f(pfad);
        const QByteArray daten = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        SchreibeFuzzSaat("csv", daten);
        return daten;
    }

    bool Importiere(const QString &pfad)
    {
        // The path is captured by value because the hook stays installed after this call returns.
        WaehleCsvOeffnendatei = [pfad](QWidget *) { return pfad; };
        return CsvImportieren();
    }

    // Removes its files when the fixture is destroyed.
    QTemporaryDir ordner;
    TDokument dokument;
    TDienste dienste;
    std::array<TCurveFit, 4> statistik;
    const DataSetCurves *kurven = nullptr;
    QChar trenner;
    std::function<QString(QWidget *, const QString &)> speichern;
    std::function<QString(QWidget *)> oeffnen;
    std::function<bool(QWidget *, const QString &)> frage;
    // Message texts in the order they were shown; tests that count them clear the list first.
    std::vector<QString> meldungen;
};

TEST_F(CsvImFenster, ExportOfThreePairsAndReimport)
{
    TDatengitter &g = *Form1->StringGrid1;
    for (int r = 1; r <= 3; ++r) {
        g.SetzeZelle(r, 1, QString::number(r) + QStringLiteral(",5"));
        g.SetzeZelle(r, 2, QString::number(r * 2));
    }
    StringGrid1KeyUp();
    Form1->EditxTab->setText(QStringLiteral("t in s"));
    const QString ziel = Pfad("daten");
    // The dialog answers with a name without extension, so the export has to add .csv itself. The
    // hook captures locals of the test by reference, and TearDown replaces it.
    WaehleCsvSpeicherdatei = [&](QWidget *, const QString &vorgabe) {
        EXPECT_EQ(vorgabe, QStringLiteral("dat001.csv"));
        return ziel;
    };
    ASSERT_TRUE(CsvExportieren());
    const QByteArray daten = Lies(ziel + QStringLiteral(".csv"));
    ASSERT_TRUE(daten.startsWith("\xEF\xBB\xBF" "Datenpaar;t in s;y\r\n1;1,5;2\r\n"));
    // Skips the three bytes of the mark. Splitting at LF leaves the CR at the end of each line and
    // an empty piece after the last one.
    const QList<QByteArray> zeilen = daten.mid(3).split('\n');
    EXPECT_EQ(zeilen.size(), 22);  // 21 lines, each ended by CR LF
    EXPECT_EQ(zeilen[3], QByteArray("3;3,5;6\r"));
    EXPECT_EQ(zeilen[4], QByteArray("4;;\r"));
    EXPECT_EQ(zeilen[20], QByteArray("20;;\r"));

    // The existing file is kept when the question is answered no.
    bool gefragt = false;
    FrageCsvUeberschreiben = [&](QWidget *, const QString &) { return gefragt = true, false; };
    // The changed cell makes an unwanted overwrite show up as a difference in the bytes.
    g.SetzeZelle(1, 1, QStringLiteral("9"));
    EXPECT_FALSE(CsvExportieren());
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(Lies(ziel + QStringLiteral(".csv")), daten);

    // Re-import into another set restores pairs and captions.
    Form1->TabSet2->setCurrentIndex(1);
    ASSERT_TRUE(Importiere(ziel + QStringLiteral(".csv")));
    const TDatenRecord &satz = Datensaetze[1];
    // Entry 0 holds the captions and the pairs start at 1, so three pairs make four entries. The
    // 17 empty rows of the file add none.
    ASSERT_EQ(satz.Punkt.size(), 4);
    EXPECT_EQ(satz.Punkt[0].xStr, QStringLiteral("t in s"));
    EXPECT_EQ(satz.Punkt[2].xStr, QStringLiteral("2,5"));
    EXPECT_EQ(satz.Punkt[3].yStr, QStringLiteral("6"));
    EXPECT_EQ(Stats(1).NumData(), 3);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(CsvImFenster, ImportSizesTheGridAndSplitsTheFields)
{
    // The header, the line for 3 and the lines for 2 to 59 make 60 lines, which become 60 grid
    // rows and size entry 2. In the first data line the blank splits "1 000", so the two columns
    // receive 1 and 000 and the 7 is not taken.
    QByteArray text = "n;x;y\r\n3;1 000;7\r\n";
    for (int i = 2; i < 60; ++i)
        text += QByteArray::number(i) + ";" + QByteArray::number(i) + ";1\r\n";
    const QString pfad = Pfad("sechzig.csv");
    Schreibe(pfad, text);
    ASSERT_TRUE(Importiere(pfad));
    EXPECT_EQ(Form1->StringGrid1->rowCount(), 60);
    EXPECT_EQ(Form1->ComboBox6->currentIndex(), 2);
    EXPECT_EQ(Form1->StringGrid1->Zelle(1, 1), QStringLiteral("1"));
    EXPECT_EQ(Form1->StringGrid1->Zelle(1, 2), QStringLiteral("000"));
    EXPECT_EQ(Datensaetze[0].Punkt.size(), 60);
}

TEST_F(CsvImFenster, DamagedMissingAndHugeFilesLeaveTheSetAlone)
{
    TDatengitter &g = *Form1->StringGrid1;
    g.SetzeZelle(1, 1, QStringLiteral("1"));
    g.SetzeZelle(1, 2, QStringLiteral("2"));
    StringGrid1KeyUp();
    const TDatenRecord vorher = Datensaetze[0];

    const QString binaer = Pfad("bild.csv");
    Schreibe(binaer, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    QByteArray riesig;
    riesig.reserve(12 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        riesig += "1;2;3\r\n";
    const QString gross = Pfad("gross.csv");
    Schreibe(gross, riesig);
    // Covers binary content, a missing file, a folder in place of a file, and a file of a million
    // lines. Each must give exactly one message and leave record, row count and cells as they
    // were.
    for (const QString &pfad : {binaer, Pfad("fehlt.csv"), ordner.path(), gross}) {
        meldungen.clear();
        EXPECT_FALSE(Importiere(pfad)) << pfad.toStdString();
        ASSERT_EQ(meldungen.size(), 1u) << pfad.toStdString();
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Fehler: Datei"))) << meldungen[0].toStdString();
        EXPECT_EQ(Datensaetze[0].Punkt, vorher.Punkt);
        EXPECT_EQ(g.rowCount(), 21);
        EXPECT_EQ(g.Zelle(1, 1), QStringLiteral("1"));
    }
}

TEST_F(CsvImFenster, TemplateHasTheGridsRows)
{
    // The upper-case extension is not recognised, so the template is written to vorlage.CSV.csv.
    const QString ziel = Pfad("vorlage.CSV");
    WaehleCsvSpeicherdatei = [&](QWidget *, const QString &) { return ziel; };
    ASSERT_TRUE(CsvVorlageSchreiben());
    const QByteArray daten = Lies(ziel + QStringLiteral(".csv"));
    EXPECT_TRUE(daten.startsWith(";x;y\r\n1;;\r\n"));
    EXPECT_TRUE(daten.endsWith("\r\n20;;\r\n"));
    // An unwritable place ends in a message.
    WaehleCsvSpeicherdatei = [&](QWidget *, const QString &) { return Pfad("kein/ordner/datei.csv"); };
    meldungen.clear();
    EXPECT_FALSE(CsvVorlageSchreiben());
    EXPECT_EQ(meldungen.size(), 1u);
}

} // namespace
