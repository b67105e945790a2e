/*
 * Checks the start of the program at two levels. The first tests call the deciding functions
 * directly with plain values: start tab, start document, first formula, data-set defaults and
 * initial extents. The Startabschluss tests then write settings and documents into the test
 * folder, build the forms through Starte and look at the finished windows. Files have to exist
 * before Starte runs, because the start reads them. Opening and resetting documents go through
 * replaceable global hooks; the fixture swaps them for recorders, so a test sees which paths were
 * handed over without loading them, unless it puts the real hooks back.
 */
#include "shell/startup_completion.h"
#include "document/document_reset.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QDir>
#include "windows/module_tab_set.h"
#include "shell_test_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {

// The rows show the precedence: a start tab of 1 or 3 beats the bytes, Modul3DGeometrie (5) beats
// the rest, and ModulFraktale (6) beats ModulGeometrie. The latter gives 4, or 2 together with
// ModulGeometrieRaum. With nothing set the result is tab 0.
TEST(Startmodul, ChosenFromTheModuleBytesAndTheStartTab)
{
    // The flags stand in the order in which the loop copies them into the settings; letztes
    // becomes LetztesModul and erwartet is a tab index.
    struct Fall
    {
        bool raum3D, geometrie, geometrieRaum, fraktale;
        int letztes;
        int erwartet;
    };
    const Fall faelle[] = {
        {false, false, false, false, 0, 0},
        {true, true, false, true, 0, 5},   // "3D Geometrie" wins over the other bytes
        {false, true, false, false, 0, 4},
        {false, true, true, false, 0, 2},  // last geometry was 3D: "Stochastik"
        {false, false, false, true, 0, 6},
        {false, true, false, true, 0, 6},
        {false, false, true, false, 0, 0}, // byte 131 alone names nothing
        {false, true, false, false, 3, 3}, // the start tab wins
        {true, false, false, false, 1, 1},
        {false, false, false, false, 4, 0}, // start tabs above 3 are ignored
    };
    for (const Fall &f : faelle) {
        TEinstellungen e;
        e.Modul3DGeometrie = f.raum3D;
        e.ModulGeometrie = f.geometrie;
        e.ModulGeometrieRaum = f.geometrieRaum;
        e.ModulFraktale = f.fraktale;
        e.LetztesModul = f.letztes;
        EXPECT_EQ(BestimmeStartmodul(e), f.erwartet)
            << f.raum3D << f.geometrie << f.geometrieRaum << f.fraktale << " " << f.letztes;
    }
}

// The resume flag is examined first and shuts the template out: with it set, the choice runs from
// the resume document to the first-run document to nothing.
TEST(Startdokument, ResumeWinsOverTemplateAndFirstRunDocumentFollows)
{
    using D = TStartdokument;
    // weiter, vorlage, vorlageDa, fortsetzungDa, erststartDa
    EXPECT_EQ(WaehleStartdokument(true, true, true, true, true), D::Fortsetzung);
    // Template option and template file are both present here, yet the first-run document is
    // chosen because the resume flag is on.
    EXPECT_EQ(WaehleStartdokument(true, true, true, false, true), D::Erststart);
    EXPECT_EQ(WaehleStartdokument(true, true, true, false, false), D::Keins);
    EXPECT_EQ(WaehleStartdokument(false, true, true, true, true), D::Vorlage);
    // Without resuming, the template needs both its option and its file; the first-run document
    // does not step in although it exists.
    EXPECT_EQ(WaehleStartdokument(false, true, false, true, true), D::Keins);
    EXPECT_EQ(WaehleStartdokument(false, false, true, true, true), D::Keins);
}

// The first argument marks a start out of a geometry module, the second is the tab. Either that
// mark or tab 2 empties the term.
TEST(Startfunktion, EmptyTermAfterGeometryOrInStochastics)
{
    EXPECT_EQ(GibStartfunktion(false, 0), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(GibStartfunktion(false, 3), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(GibStartfunktion(true, 0), QStringLiteral("f(x) ="));
    EXPECT_EQ(GibStartfunktion(false, 2), QStringLiteral("f(x) ="));
    // Resuming without a document: the other way round.
    EXPECT_EQ(GibStartfunktion(true, 4, true), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(GibStartfunktion(false, 0, true), QStringLiteral("f(x) ="));
}

TEST(Datensatzvorgaben, HeadsColoursAndPalette)
{
    // A marker just past the 20 preset entries; a loop that ran one entry too far would overwrite
    // it.
    Datensaetze[1].HistoFarbArray[20] = 0x123456;
    SetzeDatensatzStandard(Dokument);
    for (int satz = 0; satz <= 3; ++satz) {
        const TDatenRecord &d = Datensaetze[satz];
        // ASSERT rather than EXPECT, because Punkt[0] is read next and an empty list would be
        // indexed out of bounds.
        ASSERT_EQ(d.Punkt.size(), 1);
        EXPECT_EQ(d.Punkt[0].xStr, QStringLiteral("x"));
        EXPECT_EQ(d.Punkt[0].yStr, QStringLiteral("y"));
        EXPECT_EQ(d.PunktForm, 3);
        EXPECT_EQ(d.AnzahlDaten, 20);
        EXPECT_DOUBLE_EQ(d.HistoBreite, 0.25);
        EXPECT_EQ(d.Linienfarbe, 0xC0C0C0u);
        EXPECT_EQ(d.HistoFarbArray[0], 0x4318F4u);
        EXPECT_EQ(d.HistoFarbArray[19], 0x002CDDu);
    }
    EXPECT_EQ(Datensaetze[1].PunktFarbe, 0x0080FFu);
    EXPECT_EQ(Datensaetze[3].HistoFarbe, 0xC080DAu);
    EXPECT_EQ(Datensaetze[1].HistoFarbArray[20], 0x123456u);  // entry 20 is not set
}

TEST(Startausdehnung, PlaneModulesAndTheSpaceView)
{
    // One record goes through all the calls, so a changed value comes from the latest one: u2 is
    // 10 after module 3 and 12 after module 4.
    TMassstab m;
    ASSERT_TRUE(SetzeStartausdehnung(m, 3, false));
    EXPECT_EQ(m.u1, -1);
    EXPECT_EQ(m.u2, 10);
    // v runs downwards from 8 to -1, whereas u runs upwards from -1 to 10.
    EXPECT_EQ(m.v1, 8);
    EXPECT_EQ(m.v2, -1);
    EXPECT_EQ(m.u22D, 10);
    ASSERT_TRUE(SetzeStartausdehnung(m, 4, true));
    EXPECT_EQ(m.u2, 12);
    ASSERT_TRUE(SetzeStartausdehnung(m, 5, false));
    EXPECT_EQ(m.u1, -4);
    EXPECT_EQ(m.u13D, -3);
    EXPECT_EQ(m.u23D, 8);
    const TMassstab vorher = m;
    // Module 0 has no start extent: the call answers false and must leave the record as module 5
    // left it, with u1 still at -4.
    EXPECT_FALSE(SetzeStartausdehnung(m, 0, false));
    EXPECT_EQ(m.u1, vorher.u1);
}

// The whole start: every form created in order, the last one completing the start-up.
class Startabschluss : public ShellTest
{
protected:
    // Clears the command-line path and the document data left by an earlier test, then saves the
    // two hooks before replacing them. The new lambdas capture this fixture, so they must not
    // outlive it.
    void SetUp() override
    {
        ShellTest::SetUp();
        Startdatei.clear();
        Datei = TDatei();
        alterOeffner = OeffneDokument;
        alterReset = ResetAllerModule;
        OeffneDokument = [this](const QString &pfad) {
            geoeffnet << pfad;
            // Read at the time of the call, so a test can let opening fail by changing the member
            // before Starte.
            return oeffnenGelingt;
        };
        ResetAllerModule = [this] { ++resets; };
    }
    // The forms go first, while the recording hooks still stand, so a call made during their
    // removal would still land in this fixture. The saved hooks must come back before the fixture
    // is destroyed, since the replacements hold its address.
    void TearDown() override
    {
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        OeffneDokument = alterOeffner;
        ResetAllerModule = alterReset;
        Startdatei.clear();
        ShellTest::TearDown();
    }
    // Creates the forms in their order; `nachForm1` runs once the main window exists (its
    // creation handler takes the command-line document).
    void Starte(const std::function<void()> &nachForm1 = {})
    {
        // Goes through the program's own creation table, so the tests follow the real order;
        // entries without a factory are skipped.
        for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge()) {
            if (!eintrag.erzeuge)
                continue;
            // The class name without its first letter is the name the form is registered under:
            // "TForm1" becomes "Form1".
            MeldeFormularAn(QString::fromLatin1(eintrag.klasse + 1), eintrag.erzeuge());
            // An empty function object counts as false, so Starte() without an argument skips the
            // call. Comparing the class name makes it run right after the main window and not
            // again after each later form.
            if (Form1 && nachForm1 && QLatin1String(eintrag.klasse) == QLatin1String("TForm1"))
                nachForm1();
        }
    }
    void SchreibeEinstellungen(const TEinstellungen &e)
    {
        // The leading :: is needed: inside this class the plain name finds the member itself,
        // which hides the free function that turns the settings into bytes.
        SchreibeDatei(EinstellungsDateiName, ::SchreibeEinstellungen(e));
    }

    std::function<bool(const QString &)> alterOeffner;
    std::function<void()> alterReset;
    // Paths given to the replaced opener, in call order; they add up over several starts in one
    // test until cleared.
    QStringList geoeffnet;
    bool oeffnenGelingt = true;
    int resets = 0;
};

TEST_F(Startabschluss, WithoutSettingsFileGermanFunctionsAndTheParabola)
{
    Starte();
    // Ends the test here if the main window is missing, since the lines below dereference it.
    ASSERT_TRUE(Form1);
    EXPECT_TRUE(StartAbgeschlossen);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 0);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(Sprachtext(657), QStringLiteral("Funktionen"));
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(Form1->resetStart);  // no start document: the next Reset still opens the template
    EXPECT_EQ(Form1->oldtab, 3);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Graphik->isVisible());
    EXPECT_EQ(Modusnummer, 1);
}

// All three documents exist, so the choice rests on the settings alone. Their contents do not
// matter, as the replaced opener only records the path.
TEST_F(Startabschluss, ResumeAndTemplateBothSetOpensOnlyTheResumeDocument)
{
    TEinstellungen e;
    e.Weiterarbeiten = true;
    e.EigeneVorlage = true;
    SchreibeEinstellungen(e);
    SchreibeDatei(VorlageDateiName, "v");
    SchreibeDatei(FortsetzungsDateiName, "f");
    SchreibeDatei(ErststartDateiName, "e");
    Starte();
    EXPECT_EQ(geoeffnet, QStringList{Pfad(FortsetzungsDateiName)});
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(Form1->resetStart);
}

TEST_F(Startabschluss, TemplateAloneAndTheFirstRunDocumentAfterAReset)
{
    TEinstellungen e;
    e.EigeneVorlage = true;
    SchreibeEinstellungen(e);
    SchreibeDatei(VorlageDateiName, "v");
    Starte();
    EXPECT_EQ(geoeffnet, QStringList{Pfad(VorlageDateiName)});
    // The first set of forms has to go before Starte builds and registers the second.
    GibFormulareFrei();

    geoeffnet.clear();
    e.EigeneVorlage = false;
    e.Weiterarbeiten = true;
    SchreibeEinstellungen(e);
    SchreibeDatei(ErststartDateiName, "e");
    QFile::remove(Pfad(VorlageDateiName));
    Starte();
    EXPECT_EQ(geoeffnet, QStringList{Pfad(ErststartDateiName)});
    // The counter was not cleared between the two starts, so this is the sum of both.
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Graphik->resetGraphik);
}

TEST_F(Startabschluss, MissingTemplateClearsTheOptionAndTheDefaultLineFollowsTheModule)
{
    // The same two geometry flags give tab 2 in the Startmodul table, and tab 2 brings the empty
    // term.
    TEinstellungen e;
    e.EigeneVorlage = true;
    e.ModulGeometrie = true;
    e.ModulGeometrieRaum = true;  // starts in "Stochastik"
    SchreibeEinstellungen(e);
    Starte();
    // Looks at the global settings that the start has loaded and corrected; the local e still has
    // the option set.
    EXPECT_FALSE(Einstellungen.EigeneVorlage);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 2);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) ="));
    EXPECT_TRUE(geoeffnet.isEmpty());
}

// Resume on but no document: the input line reads "f(x) = x^2" after a geometry module and
// "f(x) =" otherwise, the reverse of the start without resume.
TEST_F(Startabschluss, ResumeWithoutDocumentsReversesTheDefaultLine)
{
    // With neither a resume nor a first-run file written, there is no document to choose and the
    // start falls back to a default line.
    TEinstellungen e;
    e.Weiterarbeiten = true;
    SchreibeEinstellungen(e);
    Starte();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) ="));
    EXPECT_TRUE(Form1->resetStart);
    GibFormulareFrei();

    // e still asks for resuming, so only the geometry byte differs: the tab becomes 4 and the
    // formula flips.
    e.ModulGeometrie = true;
    SchreibeEinstellungen(e);
    Starte();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 4);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^2"));
}

// A start in "Daten" empties row 1; the input line shows that row, not the parabola it was
// given before, which the next relabelling (a language switch) would put into the row.
TEST_F(Startabschluss, AStartInDataShowsTheEmptyFirstRowInTheInputLine)
{
    TEinstellungen e;
    e.LetztesModul = mDaten;
    SchreibeEinstellungen(e);
    Starte();
    ASSERT_EQ(Form1->TabSet1->currentIndex(), mDaten);
    ASSERT_TRUE(Funktionszeilen[1]);
    // The blank after the equals sign tells the row's own text from the "f(x) =" of
    // GibStartfunktion, so the next check shows that the input line took its text from the row.
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), QStringLiteral("f(x) = "));
    EXPECT_EQ(Form1->Edit1->text(), Funktionszeilen[1]->GibGleichung());
}

// Both documents are opened, the resume document first. The counter tells that one reset happened,
// but not at which point.
TEST_F(Startabschluss, CommandLineDocumentReplacesTheResumeDocument)
{
    TEinstellungen e;
    e.Weiterarbeiten = true;
    SchreibeEinstellungen(e);
    SchreibeDatei(FortsetzungsDateiName, "f");
    SchreibeDatei("gruss.kv12", "k");
    Starte([this] { Startdatei = Pfad("gruss.kv12"); });
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_EQ(geoeffnet, (QStringList{Pfad(FortsetzungsDateiName), Pfad("gruss.kv12")}));
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Datei.unbenannt);
    EXPECT_EQ(Datei.filename, Pfad("gruss.kv12"));
    EXPECT_EQ(Datei.name, QStringLiteral("gruss.kv12"));
    // The folder is kept with its closing slash, the name without any folder.
    EXPECT_EQ(Datei.Pfad, ordner + QLatin1Char('/'));
}

TEST_F(Startabschluss, ACommandLineDocumentThatCannotBeReadIsNotClaimed)
{
    // The file exists, so the opener is called once; its false result must leave Datei as SetUp
    // created it, unnamed and without a path.
    SchreibeDatei("kaputt.kv12", "x");
    oeffnenGelingt = false;
    Starte([this] { Startdatei = Pfad("kaputt.kv12"); });
    EXPECT_EQ(geoeffnet, QStringList{Pfad("kaputt.kv12")});
    EXPECT_TRUE(Datei.unbenannt);
    EXPECT_TRUE(Datei.filename.isEmpty());
    EXPECT_TRUE(Datei.name.isEmpty());
}

TEST_F(Startabschluss, AMissingCommandLineFileOrAFolderIsReported)
{
    // A folder with a document's ending, so a check for mere existence would let it through to the
    // opener.
    ASSERT_TRUE(QDir().mkpath(Pfad("ordner.kv12")));
    for (const QString &pfad : {Pfad("fehlt.kv12"), Pfad("ordner.kv12")}) {
        // SetUp runs once per test and not per pass, so the records of the previous path are
        // cleared by hand.
        meldungen.clear();
        geoeffnet.clear();
        Starte([&pfad] { Startdatei = pfad; });
        EXPECT_TRUE(geoeffnet.isEmpty()) << pfad.toStdString();
        // front() on an empty container is undefined, so the count must hold before the text is
        // read.
        ASSERT_EQ(meldungen.size(), 1u) << pfad.toStdString();
        EXPECT_TRUE(meldungen.front().second.startsWith(QStringLiteral("Fehler: Datei")));
        EXPECT_TRUE(Datei.unbenannt);
        GibFormulareFrei();
    }
}

TEST_F(Startabschluss, TheDispatcherDecidesWhetherTheCommandLineDocumentIsClaimed)
{
    // Puts the real hooks back, so the file goes through the program's own opener. Its text is no
    // document: the read must fail with a message, the name stays unclaimed and the start still
    // finishes.
    OeffneDokument = alterOeffner;
    ResetAllerModule = alterReset;
    SchreibeDatei("kaputt.kv12", "kein Dokument");
    Starte([this] { Startdatei = Pfad("kaputt.kv12"); });
    EXPECT_TRUE(Datei.unbenannt);
    EXPECT_FALSE(meldungen.empty());  // the failed read was reported
    EXPECT_TRUE(StartAbgeschlossen);
}

TEST_F(Startabschluss, StartTabDataLoadsTheSampleData)
{
    int beispiele = 0;
    const TDienstErsatz<void()> beispiel(&TDienste::SpeedButton121Click, [&beispiele] { ++beispiele; });
    TEinstellungen e;
    e.LetztesModul = 3;
    e.Sprache = 1;
    SchreibeEinstellungen(e);
    Starte();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 3);
    EXPECT_EQ(beispiele, 1);
    EXPECT_EQ(DecimalSeparator(), QLatin1Char('.'));
    // The same -1 and 8 that SetzeStartausdehnung gives for module 3.
    EXPECT_EQ(Graphik->u1, -1);
    EXPECT_EQ(Graphik->v1, 8);
}

} // namespace

TEST_F(Startabschluss, AnEnglishStartDrawsInTheChosenUnitAndInCentimetresWithoutOne)
{
    // Unit 2.0 means inch; 1.0 and the unset 0.0 both give centimetres with factor 1.0, even
    // though the language is English.
    for (const auto &[einheit, zoll] : {std::pair{0.0, false}, std::pair{1.0, false}, std::pair{2.0, true}}) {
        TEinstellungen e;
        e.Sprache = 1;
        e.Masseinheit = einheit;
        SchreibeEinstellungen(e);
        Starte();
        ASSERT_TRUE(Form1 && Graphik);
        EXPECT_EQ(Form1->inch->isChecked(), zoll) << einheit;
        EXPECT_EQ(Form1->cm->isChecked(), !zoll) << einheit;
        EXPECT_DOUBLE_EQ(Graphik->zollfaktor, zoll ? 1.27 : 1.0) << einheit;
        EXPECT_EQ(Graphik->cm3->text(), zoll ? QStringLiteral("1 inch") : QStringLiteral("1 cm")) << einheit;
        // Frees the forms so that the next pass builds new ones from the settings it writes.
        GibFormulareFrei();
    }
}
