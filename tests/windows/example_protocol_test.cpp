// The example protocol, the example shows and their step arithmetic.
#include "document_files_fixture.h"

#include "windows/example_protocol.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "shell/services.h"
#include "windows/example_shows.h"
#include "windows/module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QLabel>
#include <QTimer>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

// Both windows, answers given by the test, and the show tables restored afterwards.
class Beispielprotokoll : public DokumentDateien
{
protected:
    // The base class sets up first, then the show tables are copied whole. Beispielshows() hands
    // out one shared object, so a loader a test puts into a slot would otherwise still be there
    // for the next test.
    void SetUp() override
    {
        DokumentDateien::SetUp();
        gesichert = Beispielshows();
    }
    void TearDown() override
    {
        // The tables go back before the base class tears down. Several tests store lambdas that
        // capture local counters by reference, and such a loader must not stay reachable once its
        // test function has returned.
        Beispielshows() = gesichert;
        // This global flag is forced back on because a test here switches it off itself, and a
        // failed expectation could leave it off for the tests that follow.
        ZeichnenErlaubt = true;
        DokumentDateien::TearDown();
    }

    // A loader that follows the protocol for the functions family and counts its loads.
    TBeispiellader Funktionslader(int nummer)
    {
        // The loader keeps the fixture pointer and its own copy of the number, so it must not
        // outlive the test. When BeginneBeispiel returns false it leaves before the count and
        // before beispiele(), so a declined example counts as not loaded and never reaches the
        // closing step.
        return [this, nummer](QObject *Sender) {
            if (!Form1->BeginneBeispiel(&TGraphik::merktagx, nummer, mFunktionen, Sender))
                return;
            ++geladen;
            Form1->beispiele();
        };
    }

    TBeispielshows gesichert;
    // Counts loads that got past the question; comparing it with fragen.size() tells asked
    // examples from loaded ones.
    int geladen = 0;
};

TEST_F(Beispielprotokoll, OneYesSparesLaterExamplesTheQuestion)
{
    antwort = ModalJa;
    Funktionslader(5)(nullptr);
    Funktionslader(6)(nullptr);
    // Two loads against one recorded question: the Yes given for example 5 also covers example 6.
    EXPECT_EQ(geladen, 2);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].contains(Sprachtext(204)));
    EXPECT_EQ(Graphik->merktagx, 6);
    EXPECT_TRUE(ZeichnenErlaubt);
    EXPECT_FALSE(Form1->sizeueberspringen);
    EXPECT_EQ(Form1->oldtab, mFunktionen);
}

TEST_F(Beispielprotokoll, DecliningChangesNothing)
{
    // Module and number start at values the call does not ask for (mDaten against mFunktionen, 17
    // against 3), so any change made before the refusal would show.
    Form1->TabSet1->setCurrentIndex(mDaten);
    Graphik->merktagx = 17;
    antwort = ModalNein;
    EXPECT_FALSE(Form1->BeginneBeispiel(&TGraphik::merktagx, 3, mFunktionen, nullptr));
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_FALSE(Form1->AntwortJa);
    EXPECT_EQ(Graphik->merktagx, 17);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mDaten);
    EXPECT_TRUE(ZeichnenErlaubt);
}

TEST_F(Beispielprotokoll, TheFileQuestionDecidesWhetherTheNextExampleAsks)
{
    // "Ja" to opening a file spares the next example its question ...
    antwort = ModalJa;
    // Meldung2 records the first question itself. The count of 1 after the loader therefore means
    // that the loader asked nothing.
    Form1->Meldung2();
    Funktionslader(1)(nullptr);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(geladen, 1);
    // ... "Nein" makes it ask again.
    antwort = ModalNein;
    Form1->Meldung2();
    antwort = ModalJa;
    Funktionslader(2)(nullptr);
    // The three questions are the two Meldung2 calls and the one example 2 had to ask after the
    // No.
    EXPECT_EQ(fragen.size(), 3);
    EXPECT_EQ(geladen, 2);
}

TEST_F(Beispielprotokoll, ClosingSynchronisationSizesTheCombosAndStoresTheExtents)
{
    Form1->TabSet1->setCurrentIndex(mDaten);
    // The extents run from -6 to 6 and from 4 down to -4, with v1 as the upper edge. That makes 12
    // by 8 for the size combos, and the halves 6 and 4 belong to entries 9 and 5 of the other two.
    Graphik->u1 = -6;
    Graphik->u2 = 6;
    Graphik->v1 = 4;
    Graphik->v2 = -4;
    Form1->beispiele();
    EXPECT_EQ(Graphik->ComboBox2->currentText(), QStringLiteral("12"));
    EXPECT_EQ(Graphik->ComboBox1->currentText(), QStringLiteral("8"));
    EXPECT_EQ(Graphik->ComboBox5->currentIndex(), 9);
    EXPECT_EQ(Graphik->ComboBox6->currentIndex(), 5);
    EXPECT_EQ(Graphik->u12D, -6);
    EXPECT_EQ(Graphik->v22D, -4);
    EXPECT_EQ(Form1->oldtab, mDaten);
    EXPECT_EQ(Funktionsnummer, 1);
}

TEST_F(Beispielprotokoll, ClosingSynchronisationShowsRow1InBothWindows)
{
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    TFunktion &z = *Funktionszeilen[1];
    // Row 1 is shared between tests, so its whole value is kept here and written back at the end.
    // Failed EXPECT checks do not leave the function, so the restore is still reached.
    const TFunktion vorher = z;
    z.SetzeFarbe(RGBColor(200, 0, 0));
    z.SetzeFarbe2(RGBColor(0, 0, 200));
    z.SetzeStaerke(4);
    z.SetzeXvon(-2.5);
    z.SetzeXbis(7);
    // The loader wrote a plain function while the kind tabs still show "Polar".
    Form1->TabControl3->setCurrentIndex(1);
    // The kind has to be set after the tab switch, because switching the tab gives the row the
    // tab's own kind. In this order row and tab disagree, and beispiele() has to settle it in
    // favour of the row.
    SetzeFunktionsart(1, faExplizit);
    Form1->beispiele();

    EXPECT_EQ(Form1->TabControl3->currentIndex(), 0);
    EXPECT_EQ(Graphik->GibArtReiterleiste()->currentIndex(), 0);
    EXPECT_EQ(GibFunktionsart(1), faExplizit);
    for (QWidget *w : std::initializer_list<QWidget *>{Form1->Evonx, Form1->Edit1, Graphik->Evonx, Graphik->Edit3p})
        EXPECT_EQ(GibSchriftfarbe(w), RGBColor(200, 0, 0)) << w->objectName().toStdString();
    EXPECT_EQ(GibSchriftfarbe(Form1->SFarbe2), RGBColor(0, 0, 200));
    for (QComboBox *breite : {Form1->ComboBox2, Form1->ComboBox15, Graphik->ComboBox4})
        EXPECT_EQ(breite->currentIndex(), 4) << breite->objectName().toStdString();
    // The edits show the number with a decimal comma, so -2.5 reads "-2,5".
    for (QLineEdit *von : {Form1->Evonx, Form1->Edit71, Graphik->Evonx})
        EXPECT_EQ(von->text(), QStringLiteral("-2,5")) << von->objectName().toStdString();
    EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("7"));
    EXPECT_FALSE(Form1->beispielmode);

    // A row of another kind keeps the tabs its loader chose.
    SetzeFunktionsart(1, faPolar);
    {
        // With signals blocked, only the tab index moves and the tab's change handlers do not run.
        const QSignalBlocker stumm(Form1->TabControl3);
        Form1->TabControl3->setCurrentIndex(1);
    }
    Form1->beispiele();
    EXPECT_EQ(Form1->TabControl3->currentIndex(), 1);
    SetzeFunktionsart(1, faExplizit);
    z = vorher;
}

TEST_F(Beispielprotokoll, AFailingStepStillRestoresCursorAndFlags)
{
    // Everything the closing step touches starts with a value that differs from the expected
    // result, so the checks below cannot pass by chance. Row 1 holds -3 while its edit shows 1,
    // which exposes a range step that ran after all.
    Form1->oldtab = -1;
    Form1->sizeueberspringen = true;
    ZeichnenErlaubt = false;
    Form1->Evonx->setText(QStringLiteral("1"));
    Funktionszeilen[1]->SetzeXvon(-3);
    TDienstErsatz<void()> fehler(&TDienste::beispieleDatenanzeigen,
                                 [] { throw std::runtime_error("damaged data set"); });
    Form1->beispiele();
    // Qt returns null here only when the stack of override cursors is empty, so each cursor set on
    // the way was also taken back in spite of the exception.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(Form1->sizeueberspringen);
    EXPECT_TRUE(ZeichnenErlaubt);
    EXPECT_FALSE(Form1->beispielmode);
    // The steps after the failure did not run: no ranges, no module recorded.
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("1"));
    EXPECT_EQ(Form1->oldtab, -1);
}

TEST(Groessenauswahl, HalfSizesAndIndexes)
{
    const struct
    {
        // The order is left, top, right, bottom, the same as the arguments of GibGroessenAuswahl.
        int u1, v1, u2, v2;
        const char *halbB, *halbH;
        int b, h;
    } faelle[] = {
        {-6, 4, 6, -4, "6", "4", 9, 5},
        {-6, 5, 7, -4, "6.5", "4.5", 10, 6},
        {-20, 2, 20, -1, "20", "1.5", -1, 0},
        {0, 1, 2, 0, "1", "0.5", -1, -1},
    };
    // In these cases the index is the full size minus 3: -6 to 7 is 13 wide, half 6.5, index 10,
    // and 2 to -1 is 3 high, half 1.5, index 0. Sizes 1, 2 and 40 have no entry and give -1. The
    // halves are written with a decimal point, unlike the text in the edits.
    for (const auto &f : faelle) {
        const TGroessenAuswahl a = GibGroessenAuswahl(f.u1, f.v1, f.u2, f.v2);
        EXPECT_EQ(a.halbeBreite, QLatin1String(f.halbB));
        EXPECT_EQ(a.halbeHoehe, QLatin1String(f.halbH));
        EXPECT_EQ(a.breiteIndex, f.b) << f.u1 << " " << f.u2;
        EXPECT_EQ(a.hoeheIndex, f.h) << f.v1 << " " << f.v2;
    }
}

TEST_F(Beispielprotokoll, HintArrowsBlinkAndStopAfterZeitTicks)
{
    Form1->TabSet1->setCurrentIndex(mDaten);
    QWidget *knopf = Form1->SpeedButton3;
    // Six places for buttons go with six flags; here only the first is filled, and the hint runs
    // for 4 ticks.
    Form1->timestart({knopf, nullptr, nullptr, nullptr, nullptr, nullptr},
                     {true, false, false, false, false, false}, 4);
    ASSERT_NE(Form1->Timer1, nullptr);
    EXPECT_TRUE(Form1->Timer1->isActive());
    EXPECT_TRUE(Form1->sizeueberspringen);
    auto *pfeil = Form1->findChild<QLabel *>(QStringLiteral("Pfeil1"));
    ASSERT_NE(pfeil, nullptr);
    // Arrow and button share a parent, so their positions use the same coordinates and the offset
    // of 10 and 4 can be compared directly.
    EXPECT_EQ(pfeil->parentWidget(), knopf->parentWidget());
    EXPECT_EQ(pfeil->pos(), QPoint(knopf->x() + 10, knopf->y() + 4));
    EXPECT_TRUE(pfeil->isHidden());
    // The ticks are called by hand, so the test does not wait for the timer. The first shows the
    // arrow, the second hides it, and after the fourth it is hidden and the timer stopped.
    Form1->Timer1Timer();
    EXPECT_FALSE(pfeil->isHidden());
    Form1->Timer1Timer();
    EXPECT_TRUE(pfeil->isHidden());
    Form1->Timer1Timer();
    Form1->Timer1Timer();
    EXPECT_TRUE(pfeil->isHidden());
    EXPECT_FALSE(Form1->Timer1->isActive());
    EXPECT_FALSE(Form1->blink1);
    Form1->sizeueberspringen = false;
}

TEST_F(Beispielprotokoll, HintTimerWithoutArrowsStillRunsOut)
{
    Form1->timestart({}, {}, 2);
    EXPECT_TRUE(Form1->Timer1->isActive());
    Form1->Timer1Timer();
    Form1->Timer1Timer();
    EXPECT_FALSE(Form1->Timer1->isActive());
    // The arrows are numbered from 1 to 6, and each must exist even when no button was given,
    // since the result is dereferenced.
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(GibHinweispfeil(Form1, k)->isHidden());
    Form1->sizeueberspringen = false;
}

TEST(Beispielschritt, NumbersRunRoundBothWays)
{
    const struct
    {
        int nummer, richtung, anzahl, erwartet;
    } faelle[] = {
        {56, 1, 56, 1}, {1, -1, 56, 56}, {0, -1, 56, 56}, {0, 1, 56, 1}, {30, 1, 56, 31},
        {32, 1, 32, 1}, {1, -1, 32, 32}, {54, 1, 54, 1}, {-1, -1, 54, 53}, {-1, 1, 54, 54},
        {142, 1, 142, 1}, {1, -1, 142, 142},
    };
    // Past the end the count restarts at 1 (56 + 1 of 56), and a step back from 1 gives the last
    // number. From 0, meaning nothing shown yet in these cases, forward gives 1 and backward the
    // last. Starting at -1 with 54 examples gives 54 forward and 53 backward.
    for (const auto &f : faelle)
        EXPECT_EQ(GibNaechstesBeispiel(f.nummer, f.richtung, f.anzahl), f.erwartet)
            << f.nummer << " " << f.richtung << " " << f.anzahl;
    EXPECT_EQ(GibNaechstesRaumbeispiel(40, 1), 41);
    EXPECT_EQ(GibNaechstesRaumbeispiel(40, -1), 39);
    EXPECT_EQ(GibNaechstesRaumbeispiel(52, 1), 1);
    EXPECT_EQ(GibNaechstesRaumbeispiel(1, -1), 52);
    EXPECT_EQ(GibStochastikStart(mDaten), 26);
    EXPECT_EQ(GibStochastikStart(mStochastik), 1);
    EXPECT_EQ(GibGeometrieStart(m3DGeometrie), 16);
    EXPECT_EQ(GibGeometrieStart(mGeometrie), 1);
    EXPECT_EQ(GibFunktionenStart(2), 53);
    EXPECT_EQ(GibFunktionenStart(3), 67);
    EXPECT_EQ(GibFunktionenStart(5), 118);
    EXPECT_EQ(GibRaumStart(3), 40);
    // The pairs sit on both sides of each page change: 1 to 12 are page 0, 13 to 28 page 1, 29 to
    // 40 page 2 and 41 to 52 page 3.
    for (const auto &[nummer, seite] : {std::pair{1, 0}, {12, 0}, {13, 1}, {28, 1}, {29, 2}, {40, 2}, {41, 3}, {52, 3}})
        EXPECT_EQ(GibRaumbeispielseite(nummer), seite) << nummer;
}

TEST_F(Beispielprotokoll, StochasticsShowStepsFromTheLastExample)
{
    Form1->TabSet1->setCurrentIndex(mStochastik);
    // With the answer already set to yes, the step continues from the stored number.
    Form1->AntwortJa = true;
    Graphik->merktags = 56;
    int gerufen = 0;
    Beispielshows().StochastikDaten[1] = [&](QObject *) { ++gerufen; };
    // One handler serves both buttons and takes the direction from the sender. Speedzurueck steps
    // forward, here from 56 round to 1, and Speedvor steps back, from 1 to 56.
    Graphik->SpeedvorClick(Graphik->Speedzurueck);
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ(Graphik->merktags, 1);
    // An empty slot loads nothing, but the show moves on.
    Graphik->SpeedvorClick(Graphik->Speedvor);
    EXPECT_EQ(Graphik->merktags, 56);
}

TEST_F(Beispielprotokoll, DeclinedShowStepLeavesTheNumber)
{
    Form1->TabSet1->setCurrentIndex(mDaten);
    Graphik->merktags = 40;
    antwort = ModalNein;
    int gefragt = 0;
    Beispielshows().StochastikDaten[26] = [&](QObject *) {
        ++gefragt;
        if (!Form1->AntwortJa)
            Form1->Meldung();
    };
    Graphik->SpeedvorClick(Graphik->Speedvor);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Graphik->merktags, 40);
    // Confirmed, the first step starts the data part at 26.
    antwort = ModalJa;
    Graphik->SpeedvorClick(Graphik->Speedzurueck);
    EXPECT_EQ(Graphik->merktags, 26);
}

TEST_F(Beispielprotokoll, GeometryAndFunctionShowsStartByModuleAndKind)
{
    int nummer = 0;
    // Each slot reports its own number, so the test sees which one was chosen. n is captured by
    // value because the loop changes it, nummer by reference because the test reads it.
    for (int n = 1; n <= 32; ++n)
        Beispielshows().Geometrie[n] = [&nummer, n](QObject *) { nummer = n; };
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    Graphik->SpeedvorClick(Graphik->Speedzurueck);
    EXPECT_EQ(nummer, 16);

    Form1->TabSet1->setCurrentIndex(mFunktionen);
    // The third kind tab makes the function show begin at 67, the number GibFunktionenStart(3)
    // returns.
    Form1->TabControl3->setCurrentIndex(2);
    Beispielshows().Funktionen[67] = [&nummer](QObject *) { nummer = 67; };
    Graphik->Speed3vorClick(Graphik->Speed3vor);
    EXPECT_EQ(nummer, 67);
    // Another sender changes nothing.
    nummer = 0;
    Graphik->Speed3vorClick(Graphik);
    EXPECT_EQ(nummer, 0);
}

TEST_F(Beispielprotokoll, FractalShowTipsAndArrows)
{
    Form1->TabSet1->setCurrentIndex(mFraktale);
    Form1->AntwortJa = true;
    // 54 is the last fractal example, so the forward step must wrap to 1 and the step back must
    // return to 54.
    Graphik->merktagf = 54;
    Beispielshows().Fraktale[1] = [](QObject *) {};
    Graphik->Speed2vorClick(Graphik->Speed2zurueck);
    EXPECT_EQ(Graphik->merktagf, 1);
    EXPECT_TRUE(Graphik->merktipps2);
    // The two tip flags follow the direction: the forward step sets merktipps2, and merktipps3
    // stays off until the step back.
    EXPECT_FALSE(Graphik->merktipps3);
    EXPECT_TRUE(Graphik->Speed2vor->isEnabled());
    Graphik->Speed2vorClick(Graphik->Speed2vor);
    EXPECT_EQ(Graphik->merktagf, 54);
    EXPECT_TRUE(Graphik->merktipps3);
    EXPECT_TRUE(Form1->stop);
    Form1->stop = false;
}

} // namespace
