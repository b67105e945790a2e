/*
 * Checks the table of interface texts and the change between decimal comma and point. Lists
 * embedded as Qt resources are split into lines and copied into the global Sprachtexte, where the
 * line number counted from 0 is the entry number. Choosing a language reloads the table, sets the
 * separator and switches Qt's own texts. CheckKomma, called separately, carries the separator into
 * number texts of windows and of the document and runs registered hooks on its way. Table,
 * separator, hooks and document are global, so the CheckKomma tests take out their hooks and empty
 * the document at the end.
 */
#include "shell_test_fixture.h"

#include "document/document_globals.h"
#include "shell/decimal_separator_check.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QUrl>
#include <QWidget>
#include <memory>

namespace {

// Reads a list straight from the resources, past Sprachtexte. A list that cannot be opened gives
// an empty result, which the size checks catch; the resources must have been registered before.
QStringList Ressource(const char *name)
{
    QFile f(QStringLiteral(":/lang/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ZerlegeSprachliste(f.readAll());
}

// Empties the document (a document is too large for the stack).
void LeeresDokument()
{
    // The new document lives on the heap only for this statement; its contents are assigned to
    // Dokument, which stays the same object.
    Dokument = *std::make_unique<TDokument>();
}

bool EnglischVorhanden()
{
    LiesSprachliste(0);  // registers the lists
    return QFile::exists(QStringLiteral(":/lang/english.txt"));
}

} // namespace

using TextTable = ShellTest;

TEST_F(TextTable, GermanListHasItsLinesAndNoStrayBytes)
{
    LiesSprachliste(0);
    QFile f(QStringLiteral(":/lang/german.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are checked, because splitting drops a carriage return and would hide it.
    const QByteArray roh = f.readAll();
    // 2200 line ends, one of them at the very end, make 2200 lines: entries 0 to 2199, the last
    // being "eof".
    EXPECT_EQ(roh.count('\n'), 2200);
    EXPECT_TRUE(roh.endsWith('\n'));
    EXPECT_FALSE(roh.contains('\r'));
    EXPECT_FALSE(roh.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(Ressource("german.txt").size(), SprachlistenZeilen);
}

TEST_F(TextTable, GermanEntriesAreKeptToTheCharacter)
{
    // Samples from the whole table: leading blanks, umlauts, quotes and empty lines must survive.
    // Entries 2200 and 2201 lie behind the last line and stay empty.
    const std::pair<int, const char *> faelle[] = {
        {1, "//Sprache:"},
        {2, "deutsch"},
        {3, ""},
        {4, "// Autor:"},
        {5, "Schulmathe"},
        {7, "1"},
        {9, ","},
        {10, "erf"},
        {11, "//Linkes Fenster ////////////////////////////////////////////////////////////////"},
        {13, "Datei"},
        {160, "Möchten Sie die vorhandene Datei überschreiben?"},
        {221, "Die Einstellungen konnten nicht gespeichert werden."},
        {294, "Möchten Sie Schulmathe beenden?"},
        {304, "        t-Wert"},
        {306, "  Ergebnis"},
        {637, "\"hoch\""},
        {657, "Funktionen"},
        {757, "Information"},
        {1754, "Näh"},
        {1755, "Näherung"},
        {1868, "Touch: Knoten im Diagramm gedrückt halten für Menü"},
        {521, "https://hilfe.schulmathe.invalid/tutorial"},
        {2198, ""},
        {2199, "eof"},
        {2200, ""},
        {2201, ""},
    };
    for (const auto &[nummer, text] : faelle)
        EXPECT_EQ(Sprachtexte[nummer], QString::fromUtf8(text)) << "entry " << nummer;
    // Sprachtext checks its range: a number just before the first or just after the last entry
    // gives an empty string.
    EXPECT_EQ(Sprachtext(-1), QString());
    EXPECT_EQ(Sprachtext(2202), QString());
}

TEST_F(TextTable, EveryAddressOfTheListsIsAWebAddress)
{
    for (const char *liste : {"german.txt", "english.txt"}) {
        const QStringList zeilen = Ressource(liste);
        for (int i = 0; i < zeilen.size(); ++i) {
            if (!zeilen[i].startsWith(QStringLiteral("http")))
                continue;
            // Strict mode refuses a malformed address, such as one with a blank in its path, where
            // Qt's tolerant mode would repair it.
            const QUrl url(zeilen[i], QUrl::StrictMode);
            EXPECT_TRUE(url.isValid() && url.scheme().startsWith(QStringLiteral("http")) && !url.host().isEmpty())
                << liste << " entry " << i;
        }
    }
}

TEST_F(TextTable, BothListsHaveTheSameEmptyEntries)
{
    if (!EnglischVorhanden())
        GTEST_SKIP() << "no English list yet";
    const QStringList deutsch = Ressource("german.txt");
    const QStringList englisch = Ressource("english.txt");
    // The length has to be right before entry 2199 is read.
    ASSERT_EQ(englisch.size(), SprachlistenZeilen);
    EXPECT_EQ(englisch[2199], QStringLiteral("eof"));
    EXPECT_EQ(englisch[9], QStringLiteral("."));
    // An entry that is empty in one language only points to a forgotten translation or to lines
    // that have slipped.
    for (int i = 0; i < SprachlistenZeilen; ++i)
        EXPECT_EQ(deutsch[i].isEmpty(), englisch[i].isEmpty()) << "entry " << i;
}

TEST_F(TextTable, LanguageValueChoosesListAndSeparator)
{
    // English stands between the two German choices, so when its list exists the last check cannot
    // pass on German texts left from before.
    WaehleSprache(2);
    EXPECT_EQ(Sprachtexte[2], QStringLiteral("deutsch"));
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));

    WaehleSprache(1);
    if (EnglischVorhanden()) {
        EXPECT_EQ(Sprachtexte[294], QStringLiteral("Would you like to quit Schulmathe?"));
        EXPECT_EQ(DecimalSeparator(), QLatin1Char('.'));
    } else {
        // Without an English list, value 1 leaves the German texts in the table.
        EXPECT_EQ(Sprachtexte[2], QStringLiteral("deutsch"));
    }
    EXPECT_TRUE(Sprachtexte[2200].isEmpty());
    EXPECT_TRUE(Sprachtexte[2201].isEmpty());

    WaehleSprache(99);  // other values act as German
    EXPECT_EQ(Sprachtexte[2], QStringLiteral("deutsch"));
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
}

// Qt's own dialogs follow: German for every language but English.
TEST_F(TextTable, QtDialogsSpeakTheInterfaceLanguage)
{
    // Looked up anew at each call. Without a translation Qt returns the source text, so "Cancel"
    // is the English case.
    const auto abbrechen = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    WaehleSprache(0);
    EXPECT_EQ(abbrechen(), QStringLiteral("Abbrechen"));
    WaehleSprache(1);
    EXPECT_EQ(abbrechen(), QStringLiteral("Cancel"));
    WaehleSprache(2);
    EXPECT_EQ(abbrechen(), QStringLiteral("Abbrechen"));
    // The last call has to come after WaehleSprache(0), which turns Qt's texts German again. The
    // test thus ends with German entries and English Qt texts.
    SetzeQtSprache(1);
    WaehleSprache(0);
    SetzeQtSprache(1);
}

TEST_F(TextTable, FillCopiesLineByLineAndKeepsTheRest)
{
    // Four lines: the carriage returns go, the empty second line counts as an entry, the blanks
    // around c stay, and d counts without a line end.
    FuelleSprachtexte(ZerlegeSprachliste("a\r\n\r\n c \nd"));
    EXPECT_EQ(Sprachtexte[0], QStringLiteral("a"));
    EXPECT_EQ(Sprachtexte[1], QString());
    EXPECT_EQ(Sprachtexte[2], QStringLiteral(" c "));
    EXPECT_EQ(Sprachtexte[3], QStringLiteral("d"));
    EXPECT_EQ(Sprachtexte[4], QStringLiteral("// Autor:"));  // beyond the list: kept
}

TEST_F(TextTable, HelpAddressesFollowTheConfiguredBase)
{
    // The base is set before the language, so that loading the list can put it into the help
    // entries. Entries for other sites, such as the Wikipedia one, keep their address.
    SetzeHilfeBasisAdresse(QStringLiteral("https://hilfe.example.org/schulmathe"));
    WaehleSprache(0);
    EXPECT_EQ(Sprachtexte[521], QStringLiteral("https://hilfe.example.org/schulmathe/tutorial"));
    EXPECT_EQ(Sprachtexte[517], QStringLiteral("https://hilfe.example.org/schulmathe"));
    EXPECT_EQ(Sprachtexte[1787], QStringLiteral("https://hilfe.example.org/schulmathe/updated.txt"));
    EXPECT_EQ(Sprachtexte[944], QStringLiteral("https://de.wikipedia.org/wiki/Mandelbrot-Menge"));
}

TEST_F(TextTable, SwapReplacesOnlyTheFirstForeignSeparator)
{
    // Separator in force, text before, text after. With the comma in force "1.5.2" becomes
    // "1,5.2": the first point is swapped, the second stays. The text need not be a number.
    struct Fall {
        char trenner;
        const char *vorher;
        const char *nachher;
    };
    const Fall faelle[] = {
        {',', "1.5", "1,5"}, {',', "1.5.2", "1,5.2"}, {',', "1,5", "1,5"}, {',', "", ""},
        {',', "abc", "abc"}, {',', "-.5e3", "-,5e3"}, {'.', "1,5", "1.5"}, {'.', "1,5,2", "1.5,2"},
        {'.', "1.5", "1.5"},
    };
    for (const Fall &f : faelle) {
        SetDecimalSeparator(QLatin1Char(f.trenner));
        QString text = QString::fromLatin1(f.vorher);
        SwapDecimalSeparator(text);
        EXPECT_EQ(text, QString::fromLatin1(f.nachher)) << f.trenner << " " << f.vorher;
    }
}

TEST_F(TextTable, CheckKommaRewritesTheWindowEditsAndRunsTheHooksInOrder)
{
    // The object names matter: CheckKomma is given no pointers and has to find the windows and
    // their edits by name.
    auto form1 = std::make_unique<QWidget>();
    form1->setObjectName(QStringLiteral("Form1"));
    auto *evonx = new QLineEdit(QStringLiteral("1.5"), form1.get());
    evonx->setObjectName(QStringLiteral("Evonx"));
    auto *fremd = new QLineEdit(QStringLiteral("2.5"), form1.get());
    fremd->setObjectName(QStringLiteral("Edit1"));
    auto graphik = std::make_unique<QWidget>();
    graphik->setObjectName(QStringLiteral("Graphik"));
    auto *zhigh = new QLineEdit(QStringLiteral("-2.5.1"), graphik.get());
    zhigh->setObjectName(QStringLiteral("zHigh2"));

    // Each hook records the edit's text and a point's text at its moment.
    std::vector<std::pair<QString, QString>> verlauf;
    const auto merke = [&] { verlauf.emplace_back(evonx->text(), Punkte[1].xStr); };
    // Registered in the opposite order to the one expected below, so the record shows the sequence
    // of CheckKomma and not that of registration.
    SetzeKommaPruefung(KommaSchritt::GeometriedialogeZeigen, merke);
    SetzeKommaPruefung(KommaSchritt::PunktdialogeZeigen, merke);
    Punkte[1].xStr = QStringLiteral("0.5");

    SetDecimalSeparator(QLatin1Char(','));
    CheckKomma();
    EXPECT_EQ(evonx->text(), QStringLiteral("1,5"));
    EXPECT_EQ(zhigh->text(), QStringLiteral("-2,5.1"));
    EXPECT_EQ(fremd->text(), QStringLiteral("2.5"));  // not a number edit of the list
    const std::vector<std::pair<QString, QString>> erwartet{
        {QStringLiteral("1.5"), QStringLiteral("0,5")},  // records first, then the point dialogs
        {QStringLiteral("1,5"), QStringLiteral("0,5")},  // the edits before the geometry dialogs
    };
    EXPECT_EQ(verlauf, erwartet);

    CheckKomma();  // the separator did not change: a converted number stays
    EXPECT_EQ(evonx->text(), QStringLiteral("1,5"));

    // The hooks hold references to local variables and must be taken out before the test returns.
    for (KommaSchritt s : {KommaSchritt::PunktdialogeZeigen, KommaSchritt::GeometriedialogeZeigen})
        SetzeKommaPruefung(s, nullptr);
    // Removes the text put into Punkte[1], which belongs to the shared document.
    LeeresDokument();
}

TEST_F(TextTable, CheckKommaRewritesTheGeometryTextsOfTheDocument)
{
    LeeresDokument();
    // Neighbouring entries mark a limit: the first is still converted, the next must keep its
    // comma. Points end at 40, figures at 60 and ellipses at 10.
    Punkte[40].yStr = QStringLiteral("1,5");
    Punkte[41].xStr = QStringLiteral("1,5");       // beyond the converted points
    Figuren[60].Punkt2.xStr = QStringLiteral("-3,25");
    Figuren[60].Punkt3.xStr = QStringLiteral("3,25");  // not a converted corner
    Figuren[61].Punkt1.xStr = QStringLiteral("3,25");
    Ellipsen[10].rechts = QStringLiteral("2,5");
    Ellipsen[11].rechts = QStringLiteral("2,5");
    // Counted from low, so the check does not depend on the first index: offset 15 is still
    // converted, offset 16 is not.
    Senkrechten[Senkrechten.low + 15].yvonStr = QStringLiteral("-1,5");
    Senkrechten[Senkrechten.low + 16].yvonStr = QStringLiteral("-1,5");
    // The upper ends of these arrays are converted too, down to the last corner of the last
    // polygon. "4,5,6" becomes "4.5,6", as only the first comma is swapped.
    Flaechen[Flaechen.high].bisxStr = QStringLiteral("4,5,6");
    Vielecke[Vielecke.high].Punkt[Vielecke[0].Punkt.high].yStr = QStringLiteral("7,5");
    // Angles are left out, although corners of the polygons are converted.
    Vielecke[0].Winkel[1].xStr = QStringLiteral("7,5");

    SetDecimalSeparator(QLatin1Char('.'));
    CheckKomma();
    EXPECT_EQ(Punkte[40].yStr, QStringLiteral("1.5"));
    EXPECT_EQ(Punkte[41].xStr, QStringLiteral("1,5"));
    EXPECT_EQ(Figuren[60].Punkt2.xStr, QStringLiteral("-3.25"));
    EXPECT_EQ(Figuren[60].Punkt3.xStr, QStringLiteral("3,25"));
    EXPECT_EQ(Figuren[61].Punkt1.xStr, QStringLiteral("3,25"));
    EXPECT_EQ(Ellipsen[10].rechts, QStringLiteral("2.5"));
    EXPECT_EQ(Ellipsen[11].rechts, QStringLiteral("2,5"));
    EXPECT_EQ(Senkrechten[Senkrechten.low + 15].yvonStr, QStringLiteral("-1.5"));
    EXPECT_EQ(Senkrechten[Senkrechten.low + 16].yvonStr, QStringLiteral("-1,5"));
    EXPECT_EQ(Flaechen[Flaechen.high].bisxStr, QStringLiteral("4.5,6"));
    EXPECT_EQ(Vielecke[Vielecke.high].Punkt[Vielecke[0].Punkt.high].yStr, QStringLiteral("7.5"));
    EXPECT_EQ(Vielecke[0].Winkel[1].xStr, QStringLiteral("7,5"));
    LeeresDokument();
}
