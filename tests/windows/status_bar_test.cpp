/*
 * Checks the status bars first through plain functions and then in the real windows.
 * BaueStatusliste turns the geometry tables into slots of numeric codes, GibStatuseintrag turns a
 * code into text, font and colours, and GibStatusvorlage and GibStatusbreite give the first
 * panel's prompt and width for a mode. The window tests switch modules, then read StatusBar1 back
 * as texts, widths and painted pixels. Nearly all of it works on global tables, so the fixtures
 * save the document, the settings and the mode before a test and put them back afterwards.
 */
#include "windows/status_recall_list.h"

#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "platform/bitmap.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/status_bar.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/module_switch.h"
#include "shell/startup_completion.h"
#include "windows/window_services.h"

#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Keeps the document and the settings of a test to itself.
class Dokumentschutz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copies by value, so a test may overwrite fields of both records without undoing it
        // itself.
        dokument = Dokument;
        einstellungen = Einstellungen;
        modus = Modusnummer;
    }
    void TearDown() override
    {
        Dokument = dokument;
        Einstellungen = einstellungen;
        Modusnummer = modus;
    }
    // A point counts as present as soon as its xStr is not empty; the value in it does not matter
    // to the list.
    static void Punkt(int k) { Punkte[k].xStr = QStringLiteral("1"); }

    TDokument dokument;
    TEinstellungen einstellungen;
    int modus = 1;
};

// Clears what decides whether an object is listed: the coordinate strings of points and the
// geaendert flag of the other kinds. Vielecke starts at index 0, the other tables at 1. The test
// for the space objects sets the flag in element [s][1], so that is the one cleared.
void LeereGeometrie()
{
    for (int k = 1; k <= 100; ++k)
        Punkte[k].xStr.clear(), Punkte[k].yStr.clear();
    for (int k = 1; k <= 160; ++k)
        Figuren[k].geaendert = false;
    for (int r = 0; r <= 49; ++r)
        Vielecke[r].geaendert = false;
    for (int k = 1; k <= 30; ++k)
        Punkte3D[k].xStr.clear();
    for (int s = 1; s <= 140; ++s)
        Figuren3D[s][1].geaendert = false;
}

using Statusliste = Dokumentschutz;

TEST_F(Statusliste, ElevenPointsListTheFirstTenAndTheLastInSlotEleven)
{
    LeereGeometrie();
    for (int k : {1, 2, 4, 5, 6, 7, 8, 9, 22, 30, 40})
        Punkt(k);
    const TStatusliste liste = BaueStatusliste(false);
    // The codes are 200 plus the point's number. Points 11 to 20 serve as circle centres and are
    // left out of the count, so from 21 on the number is the index less 10: point 22 gives 212 and
    // point 40 gives 230.
    const int erwartet[] = {201, 202, 204, 205, 206, 207, 208, 209, 212, 220, 230};
    for (int slot = 1; slot <= 11; ++slot)
        EXPECT_EQ(liste[slot], erwartet[slot - 1]) << slot;
    // Free slots hold -1 because 0 is a real code, that of arc 1.
    for (int slot = 12; slot <= 17; ++slot)
        EXPECT_EQ(liste[slot], -1) << slot;
    // Point 40 is the 30th the list counts.
    EXPECT_EQ(GibStatuseintrag(230, true).text, QStringLiteral("30. ") + Sprachtext(512));
}

TEST_F(Statusliste, KindsFillUpToTheirOwnLastSlotInTheirOrder)
{
    LeereGeometrie();
    Punkt(3);
    for (int k : {1, 25, 70})
        Figuren[k].geaendert = true;
    Vielecke[31].geaendert = true; // polygon 2
    Vielecke[41].geaendert = true; // triangle 2
    Punkte[12].yStr = QStringLiteral("2"); // circle 2 by its centre
    Vielecke[12].geaendert = true; // angle 3
    Vielecke[0].geaendert = true;  // arc 1
    const TStatusliste liste = BaueStatusliste(false);
    // The order is points, figures (100 + index), triangles, polygons, circles (300 + number),
    // arcs, angles. Vielecke holds several kinds, and its index is the code: arcs from 0, angles
    // from 10, polygons from 30, triangles from 40. So triangle 2 (41) comes before polygon 2
    // (31).
    const int erwartet[] = {203, 101, 125, 170, 41, 31, 302, 0, 12, -1};
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(liste[slot], erwartet[slot - 1]) << slot;

    // Past their last slot the later objects of a kind overwrite it.
    LeereGeometrie();
    for (int k = 1; k <= 20; ++k)
        Figuren[k].geaendert = true;
    Vielecke[40].geaendert = true;
    const TStatusliste voll = BaueStatusliste(false);
    // Figures end at slot 14. Figures 1 to 13 take a slot each, while 14 to 20 all write slot 14,
    // where the last one, 120, remains. The triangle still gets slot 15, as its kind has room of
    // its own.
    EXPECT_EQ(voll[13], 113);
    EXPECT_EQ(voll[14], 120);
    EXPECT_EQ(voll[15], 40);
}

TEST_F(Statusliste, SpaceGeometryListsThe3DObjectsFirst)
{
    LeereGeometrie();
    // The text "0" is enough for a point to exist, since only an empty string means absent. Space
    // points have the codes 400 + index, space figures 500 + index.
    Punkte3D[2].xStr = QStringLiteral("0");
    Figuren3D[61][1].geaendert = true; // a 3D vector
    Punkt(1);
    const TStatusliste liste = BaueStatusliste(true);
    EXPECT_EQ(liste[1], 402);
    EXPECT_EQ(liste[2], 561);
    EXPECT_EQ(liste[3], 201);
    EXPECT_EQ(GibStatuseintrag(561, false).text, QStringLiteral("1. ") + Sprachtext(583) + QStringLiteral("^ 3D"));
    // The same tables without space geometry: the 3D objects drop out and the plane point moves up
    // to slot 1.
    EXPECT_EQ(BaueStatusliste(false)[1], 201);
}

TEST_F(Statusliste, TextsFontsAndColoursOfTheCodes)
{
    // For polygons tt chooses the caption. The number counts from index 30, so code 31 reads 2 and
    // code 32 reads 3.
    Vielecke[31].tt = 1;
    Vielecke[32].tt = 0;
    EXPECT_EQ(GibStatuseintrag(31, true).text, QStringLiteral(" 2. ") + Sprachtext(2046));
    EXPECT_EQ(GibStatuseintrag(32, true).text, QStringLiteral(" 3. ") + Sprachtext(667));

    // Code 165 is figure 65, and vectors count from 61, hence number 5. Caption 583 needs both the
    // second argument true and GeometrieEinfach false; either condition failing gives 732.
    Einstellungen.GeometrieEinfach = false;
    EXPECT_EQ(GibStatuseintrag(165, true).text, QStringLiteral("5. ") + Sprachtext(583) + QLatin1Char('^'));
    EXPECT_EQ(GibStatuseintrag(165, false).text, QStringLiteral("5. ") + Sprachtext(732) + QLatin1Char('^'));
    Einstellungen.GeometrieEinfach = true;
    EXPECT_EQ(GibStatuseintrag(165, true).text, QStringLiteral("5. ") + Sprachtext(732) + QLatin1Char('^'));

    // Two different colours show which goes where: Farbe2 fills the panel, Farbe draws its
    // outline.
    Vielecke[3].Farbe = 0x0000FF;
    Vielecke[3].Farbe2 = 0x00FF00;
    const TStatuseintrag bogen = GibStatuseintrag(3, true);
    EXPECT_EQ(bogen.text, QStringLiteral(" 4. ") + Sprachtext(675));
    EXPECT_EQ(bogen.breiteZugabe, 6);
    EXPECT_FALSE(bogen.fett);
    EXPECT_EQ(bogen.pinsel, TColor(0x00FF00));
    EXPECT_EQ(bogen.umriss, TStatusumriss::Abgerundet);
    EXPECT_EQ(bogen.umrissfarbe, TColor(0x0000FF));

    // A circle takes its colours from two tables: the brush from its ellipse and the text from its
    // centre, which is point 10 + 4 = 14.
    Ellipsen[4].Farbe = 0x123456;
    Punkte[14].Farbe = 0x008000;
    const TStatuseintrag kreis = GibStatuseintrag(304, true);
    EXPECT_EQ(kreis.pinsel, TColor(0x123456));
    EXPECT_EQ(kreis.schriftfarbe, TColor(0x008000));
    EXPECT_EQ(kreis.breiteZugabe, 10);

    const TStatuseintrag strahl = GibStatuseintrag(141, true);
    EXPECT_FALSE(strahl.fett);
    EXPECT_TRUE(strahl.unterstrichen);
    // A code that belongs to no object gives an empty text.
    EXPECT_TRUE(GibStatuseintrag(999, true).text.isEmpty());
}

TEST(Statusvorlage, PromptAndWidthByModeAndSnapPosition)
{
    // Mode 1 shows the double bar only for a 3D plot, and mode 4 changes its letter with the third
    // argument. Modes 6 and 5052 have no prompt, so their text is empty.
    const struct
    {
        int modus;
        bool plot3D, tangenten;
        const char *text;
    } vorlagen[] = {
        {1, false, true, " P(|)"}, {1, true, true, " P(||)"}, {2202, false, true, " P(|)"},
        {7, false, true, " M(|)"}, {2201, false, true, " R(|)"}, {1010, false, true, " A(|)"},
        {581, false, true, " B(|)"}, {2402, false, true, " C(|)"}, {2203, false, true, " Q(|)"},
        {2503, false, true, " D(|)"}, {2507, false, true, " H(|)"}, {193, false, true, " S(|)"},
        {2101, false, true, " T(|)"}, {2102, false, true, " U(|)"}, {4, false, true, " B(|)"},
        {4, false, false, " N(|)"}, {41, false, true, " c(|)"}, {42, false, true, " z0(|)"},
        {43, false, true, " P(b|a)"}, {6, false, true, ""}, {5052, false, true, ""},
    };
    for (const auto &v : vorlagen)
        EXPECT_EQ(GibStatusvorlage(v.modus, v.plot3D, v.tangenten), QString::fromLatin1(v.text)) << v.modus;

    // The last argument, fixed at 100 here, is the measured width of a sample text. The row with
    // both plot3D and polar set gives 100 + 8 = 108 and not the polar 234, so the 3D plot takes
    // precedence.
    const struct
    {
        int modus, raste;
        bool plot3D, polar, gross;
        int breite;
    } breiten[] = {
        {1010, 0, false, false, false, 68}, {1010, 1, false, false, false, 85},
        {1010, 4, false, false, false, 117}, {3, 0, false, false, false, 82},
        {4, 1, false, false, false, 89},     {3, 3, false, false, false, 104},
        {1, 2, false, false, false, 100},    {1, 2, false, false, true, 118},
        {1, 0, false, true, false, 234},     {1, 0, false, true, true, 276},
        {1, 0, true, true, false, 108},      {6, 3, false, false, false, 10},
        {42, 3, false, false, false, 2000},
    };
    for (const auto &b : breiten)
        EXPECT_EQ(GibStatusbreite(b.modus, b.raste, b.plot3D, b.polar, b.gross, 100), b.breite)
            << b.modus << " " << b.raste;
}

// Both windows as the program starts them, the status service installed.
class Statusleisten : public Dokumentschutz
{
protected:
    void SetUp() override
    {
        // The base class goes first, so the globals are saved before creating the windows can
        // change them.
        Dokumentschutz::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        // The settings folder has to point into the temporary directory before the windows are
        // created, so that the start works with an empty folder.
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        alterReset = ResetAllerModule;
        alterFrage = StelleResetFrage;
        // The reset hooks are replaced for the test, so a reset neither runs the real routine nor
        // waits for an answer; TearDown puts the saved ones back.
        ResetAllerModule = [] {};
        StelleResetFrage = [](const QString &) { return 0; };
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik);
        Form1->resize(800, 600);
        Graphik->resize(900, 600);
    }
    void TearDown() override
    {
        // The windows go while the replaced hooks are still in place; the saved globals come back
        // last.
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        StelleResetFrage = alterFrage;
        ResetAllerModule = alterReset;
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        Dokumentschutz::TearDown();
    }
    // Setting the index from code sends no mouse event, so the handler that follows a real click
    // is called by hand.
    void Klicke(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    TColor Pixel(const QImage &bild, int x, int y) { return QColorToColor(bild.pixelColor(x, y)); }

    // As a member this is in place before SetUp creates the windows. The check of Graphik covers
    // calls that arrive before the graph window exists.
    TDienstErsatz<void()> status{&TDienste::Graphik_Statusanzeige, [] {
                                     if (Graphik)
                                         Graphik->Statusanzeige();
                                 }};
    QTemporaryDir temp;
    std::function<void()> alterReset;
    std::function<int(const QString &)> alterFrage;
};

TEST_F(Statusleisten, PlotButtonDownGivesTheDoublePromptAsWideAsThreeCoordinates)
{
    Klicke(mFunktionen);
    Modusnummer = 1;
    Form1->ksid4->setChecked(true);
    Graphik->Statusanzeige();
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" P(||)"));
    // The expected width is measured, not written as a number, because it depends on the font. 96
    // pixels per inch is set explicitly, and the 8 is the margin added to the text.
    TBitmap messung(1, 1, 96);
    messung.Canvas.SetPixelsPerInch(96);
    EXPECT_EQ(Graphik->StatusBar1->Breite(0), messung.Canvas.TextWidth(QStringLiteral("P(1234,1234,1234)")) + 8);
    Form1->ksid4->setChecked(false);
}

TEST_F(Statusleisten, LeavingSpaceGeometryTakesThe3DTextAway)
{
    Klicke(m3DGeometrie);
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" 3D"));
    Klicke(mFunktionen);
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" P(|)"));
    Klicke(m3DGeometrie);
    // Space geometry is left a second time towards another module, because each target has to
    // replace the 3D text.
    Klicke(mGeometrie);
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QStringLiteral(" P(|)"));
}

TEST_F(Statusleisten, PolarRowWidensThePromptAndTheResetWritesThePanelOnly)
{
    Klicke(mFunktionen);
    Modusnummer = 1;
    const int art = GibFunktionsart(Funktionsnummer);
    SetzeFunktionsart(Funktionsnummer, faPolar);
    Graphik->Statusanzeige();
    // The row is polar only during the one Statusanzeige call; the panel keeps the width it was
    // given then.
    SetzeFunktionsart(Funktionsnummer, art);
    EXPECT_EQ(Graphik->StatusBar1->Breite(0), Graphik->gross ? 276 : 234);
    EXPECT_GE(Graphik->StatusBar1->PanelRechteck(1).Left, Graphik->StatusBar1->Breite(0));

    // The reset writes the main window's one panel; no second text is laid over it.
    Form1->SpeedButton3Click(Form1);
    // A temporary QStatusBar message would cover the panel, so it has to be empty while the panel
    // itself holds the text.
    EXPECT_TRUE(Form1->StatusBar1->currentMessage().isEmpty());
    EXPECT_EQ(Form1->StatusBar1->Text(0), QStringLiteral(" ") + Sprachtext(657) + QStringLiteral(": ")
                                              + Sprachtext(1027) + QStringLiteral(" ") + Sprachtext(1033));
}

TEST_F(Statusleisten, GeometryPanelsArePaintedInTheObjectsColours)
{
    Klicke(mGeometrie);
    LeereGeometrie();
    Punkte[13].xStr = QStringLiteral("1"); // circle 3
    Punkte[13].Farbe = 0x0000C0;
    Ellipsen[3].Farbe = 0xF0C0A0;
    // Statusanzeige is not called after the tables change: taking the picture has to bring the
    // panels up to date, so it comes before StatusbarS is read.
    const QImage bild = Graphik->StatusBar1->Bild();
    EXPECT_EQ(Graphik->StatusbarS[1], 303);
    const TRect r = Graphik->StatusBar1->PanelRechteck(1);
    ASSERT_GT(r.Width(), 20);
    // The brush is probed near the upper right corner, clear of text and outline, the outline
    // halfway down the left edge. The width check above keeps both points apart.
    EXPECT_EQ(Pixel(bild, r.Right - 3, r.Top + 2), TColor(0xF0C0A0));  // brush
    EXPECT_EQ(Pixel(bild, r.Left, (r.Top + r.Bottom) / 2), TColor(0x0000C0)); // outline
    // Panels without an object stay empty and take no room.
    EXPECT_EQ(Graphik->StatusBar1->Breite(2), 0);
}

TEST_F(Statusleisten, FunctionRowsAndTheMainPanelInTheModuleColour)
{
    Klicke(mFunktionen);
    const QImage bild = Graphik->StatusBar1->Bild();
    const int n = Funktionsnummer;
    // Row n stands in panel n, so the current row has to be one of the nine function panels.
    ASSERT_TRUE(n >= 1 && n <= 9);
    ASSERT_FALSE(Graphik->StatusBar1->Text(n).isEmpty());
    EXPECT_TRUE(Graphik->StatusBar1->Text(n).startsWith(QString::number(n) + QStringLiteral(". ")));
    const TRect r = Graphik->StatusBar1->PanelRechteck(n);
    EXPECT_EQ(Pixel(bild, r.Right - 2, r.Bottom - 2), TColor(0xC8FFE6));
    for (int i = 10; i <= 17; ++i)
        EXPECT_EQ(Graphik->StatusBar1->Breite(i), 0) << i;

    const QImage haupt = Form1->StatusBar1->Bild();
    const TRect p = Form1->StatusBar1->PanelRechteck(0);
    EXPECT_EQ(Pixel(haupt, p.Right - 3, p.Top + 1), TColor(GibModulfarbe(mFunktionen)));
}

TEST_F(Statusleisten, BackFromFractalsTheMainPanelStartsWithTheModuleText)
{
    Klicke(mFraktale);
    Klicke(mFunktionen);
    const QImage haupt = Form1->StatusBar1->Bild();
    const TRect p = Form1->StatusBar1->PanelRechteck(0);
    const TColor modul = GibModulfarbe(mFunktionen);
    // Left of the text (a blank wide) only the panel's colour.
    for (int x = p.Left; x < p.Left + 2; ++x)
        for (int y = p.Top + 1; y < p.Bottom - 1; ++y)
            EXPECT_EQ(Pixel(haupt, x, y), modul) << x << " " << y;
    // Every panel is drawn in its own place: a tool number beyond the first panel's edge is
    // not written over the module text.
    Form1->StatusBar1->SetzePanelAnzahl(2, Form1->StatusBar1->width());
    // The second panel gets a text of its own, and the same two columns of the first are probed
    // again: they must still show nothing but the module colour.
    Form1->StatusBar1->SetzeText(1, QStringLiteral("3200"));
    const QImage mitNummer = Form1->StatusBar1->Bild();
    for (int x = p.Left; x < p.Left + 2; ++x)
        for (int y = p.Top + 1; y < p.Bottom - 1; ++y)
            EXPECT_EQ(Pixel(mitNummer, x, y), modul) << x << " " << y;
    Form1->StatusBar1->SetzePanelAnzahl(1, Form1->StatusBar1->width());
}

} // namespace

namespace {

// The last column of `bild` inside `bereich` holding ink on white, or -1.
int LetzteSpalte(const QImage &bild, const QRect &bereich)
{
    // Scanning from the right makes the first hit the last inked column. Anything but pure white
    // counts, so smoothed letter edges do too. The area must lie inside the picture, as pixel() is
    // undefined outside it.
    for (int x = bereich.right(); x >= bereich.left(); --x)
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            if ((bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return x;
    return -1;
}

} // namespace

// An arc's and an angle's panels show their captions whole in both languages: the last letter
// ("1. Circular arc") ends left of the panel's outline, not under it.
TEST_F(Statusleisten, ArcAndAnglePanelsShowTheirLastLetterInsideTheOutline)
{
    // The program's own fonts, as at its start.
    LoadApplicationFonts();
    Klicke(mGeometrie);
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        LeereGeometrie();
        // Arc 1 and angle 1, whose codes equal these indices. With a white brush, whatever is not
        // white inside the panel must be ink.
        for (int r : {0, 10}) {
            Vielecke[r].geaendert = true;
            Vielecke[r].Farbe = 0x0000FF;   // text and outline
            Vielecke[r].Farbe2 = 0xFFFFFF;  // brush
        }
        const QImage bild = Graphik->StatusBar1->Bild();
        for (int panel = 1; panel <= 2; ++panel) {
            const int code = Graphik->StatusbarS[std::size_t(panel)];
            ASSERT_TRUE(code == 0 || code == 10) << code;
            const QString text = Graphik->StatusBar1->Text(panel);
            SCOPED_TRACE(text.toStdString());
            // The caption alone, as the panel draws it, from the left edge of a wide picture.
            TBitmap allein(400, 30, 96);
            allein.Canvas.SetPixelsPerInch(96);
            allein.Canvas.Brush.Color = 0xFFFFFF;
            allein.Canvas.FillRect(TRect{0, 0, 400, 30});
            allein.Canvas.Font = TFont{};
            allein.Canvas.Font.Color = 0x0000FF;
            allein.Canvas.TextOut(0, 0, text);
            // The text was drawn at x = 0, so this is the distance from the start of the text to
            // its last ink.
            const int tinte = LetzteSpalte(allein.Image(), QRect(0, 0, 400, 30));
            ASSERT_GT(tinte, 0);
            const TRect r = Graphik->StatusBar1->PanelRechteck(panel);
            // Drawn from two pixels right of the panel's left edge; the outline is its right column.
            EXPECT_LT(r.Left + 2 + tinte, r.Right - 1) << "panel " << panel << " " << r.Left << ".." << r.Right;
            // The inset area leaves out the outline, covering columns r.Left + 1 to r.Right - 2.
            // The last ink must sit exactly where the caption drawn alone puts it; with r.Left =
            // 40 and tinte = 90 that is column 132. A smaller value would mean a cut or shifted
            // text.
            EXPECT_EQ(LetzteSpalte(bild, QRect(r.Left + 1, r.Top + 2, r.Width() - 2, r.Height() - 4)),
                      r.Left + 2 + tinte);
        }
    }
    // The language is global, so the tests that follow get language 0 again.
    WaehleSprache(0);
}
