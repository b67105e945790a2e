// The tree and urn examples of the stochastics pages: loaded from their data through the
// example library, from the page buttons, the graph window's copies, the example popup and
// the gallery.
#include "designer_page_fixture.h"

#include "functions/example_library.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/form_labelling.h"
#include "stochastics/designer_twin.h"
#include "stochastics/example_buttons.h"
#include "stochastics/urn_simulation.h"
#include "windows/example_shows.h"
#include "windows/paint_box.h"
#include "platform/bitmap.h"

#include <QAction>
#include <QMenu>

namespace {

// Fixture that brings up the tree page with the example library installed. It copies four
// program-wide objects (document, services, gallery entries and settings) and writes them back
// afterwards, so a test may switch language, replace a service or load an example without changing
// what the next test starts from.
class Stochastikbeispiele : public BaumseiteTest
{
protected:
    void SetUp() override
    {
        // The copies have to be taken before the library is installed and the windows are built;
        // taken later, they would carry those changes into the state that TearDown restores.
        m_dokument = Dokument;
        m_dienste = Dienste();
        m_shows = Beispielshows();
        m_einstellungen = Einstellungen;
        // Before the windows, as at the program's start: the pages build their menu entries
        // for the examples the library holds.
        InstalliereBeispielbibliothek();
        BaumseiteTest::SetUp();
        Rufe(Dienste().SetzeZurueckBaumdiagramm);
    }
    void TearDown() override
    {
        ZeichnenErlaubt = true;
        WineModus = false;
        BaumseiteTest::TearDown();
        WaehleSprache(0);
        SetDecimalSeparator(QLatin1Char(','));
        // The settings go back after WaehleSprache, so whatever the language switch writes into
        // them is overwritten by the saved values.
        Einstellungen = m_einstellungen;
        Beispielshows() = m_shows;
        Dienste() = m_dienste;
        Dokument = m_dokument;
    }
    void Zeige()
    {
        // The fixed 96 dpi keeps the pixel checks independent of the screen. GraphikResize is
        // called directly so that the picture is laid out now and not only when a resize event
        // arrives.
        TBitmap::SetDefaultDpi(96);
        Form1->show();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
    }
    static bool Lade(const char *name, QObject *Sender = nullptr)
    {
        return LadeBeispiel(QLatin1String(name), Sender);
    }
    // Whether the picture shown holds this colour somewhere.
    static bool Zeigt(TColor farbe)
    {
        const QImage &bild = Graphik->PaintBox1->Angezeigt();
        // TColor keeps red in its lowest byte and blue in its third, while QRgb has them the other
        // way round, so the bytes are taken apart and reassembled: 0x80FFFF gives red 255, green
        // 255, blue 128. The comparison below masks the alpha byte away on both sides.
        const QRgb rgb = qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
        for (int y = 0; y < bild.height(); y += 1)
            for (int x = 0; x < bild.width(); x += 1)
                if ((bild.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                    return true;
        return false;
    }

private:
    TDokument m_dokument;
    TDienste m_dienste;
    TBeispielshows m_shows;
    TEinstellungen m_einstellungen;
};

// The expected shape of one loaded tree. The same row serves both languages, so it holds numbers
// only and no texts.
struct TBaumfall
{
    const char *name;
    int galerie; // merktags after loading
    int stufen;
    // Starts with stage 0, the single start node, so it has stufen + 1 entries. Stages past its
    // end are expected to hold 0 nodes.
    std::vector<int> knoten; // KnotenjeStufe[0..stufen]
    // Can exceed the node count of the last stage, because branches may end early: the counts 1,
    // 2, 2, 2, 2 give 5 paths, one ending at each of the stages 1 to 3 and two at stage 4.
    int pfade;
};

// The gallery number does not identify a row by itself: the first tree and both exam trees leave 1
// in merktags.
const TBaumfall kBaeume[] = {
    {"SpeedUrnenClick", 1, 2, {1, 2, 6}, 6},
    {"SpeedProduktionClick", 2, 2, {1, 3, 6}, 6},
    {"SpeedGewinnspielClick", 3, 3, {1, 3, 6, 6}, 11},
    {"SpeedZiege1Click", 4, 2, {1, 3, 9}, 9},
    {"SpeedZiege2Click", 5, 4, {1, 3, 9, 12, 12}, 12},
    {"SpeedGrammatikClick", 6, 4, {1, 2, 3, 4, 4}, 4},
    {"Abi11Click", 1, 2, {1, 2, 4}, 4},
    {"Abi21Click", 1, 2, {1, 2, 4}, 4},
    {"SpeedButton211Click", 7, 4, {1, 2, 2, 2, 2}, 5},
    {"SpeedButton212Click", 8, 4, {1, 2, 2, 2, 2}, 5},
};

struct TUrnenfall
{
    const char *name;
    int galerie; // -1: none written
    int stufen;
    // With the same number of results at each draw this is a power: 2 results over 3 stages give 8
    // ends, 6 over 2 stages give 36, 3 over 3 stages give 27.
    int enden; // path ends of the drawn tree
    bool waagerecht;
};

const TUrnenfall kUrnen[] = {
    {"SpeedButton130Click", 11, 3, 8, false},  {"SpeedButton132Click", 9, 3, 8, true},
    {"SpeedButton133Click", 12, 3, 8, true},   {"SpeedButton134Click", 10, 4, 16, true},
    {"SpeedButton135Click", 13, 2, 36, true},  {"SpeedButton136Click", 14, 3, 27, true},
    {"SpeedButton260Click", -1, 1, 3, true},
};

TEST_F(Stochastikbeispiele, EveryTreeExampleLoadsItsTreeInBothLanguagesAndDraws)
{
    Zeige();
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        for (const TBaumfall &f : kBaeume) {
            const std::string name = std::string(f.name) + (sprache ? " en" : " de");
            // 99 is no number in the table, so an example that fails to write its own cannot pass
            // with the value its predecessor left behind.
            Graphik->merktags = 99;
            ASSERT_TRUE(Lade(f.name)) << name;
            const TBaumDiagramm &b = Baumdiagramm2;
            EXPECT_EQ(Graphik->merktags, f.galerie) << name;
            EXPECT_EQ(Form1->TabSet1->currentIndex(), 2) << name;
            EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), int(sBaum)) << name;
            EXPECT_EQ(b.Stufen, f.stufen) << name;
            // Runs past the tree's own stages to catch counts left from a deeper tree. The grammar
            // example leaves 4 nodes at stages 3 and 4; after the two-stage Abi11Click that
            // follows, both must be 0.
            for (int s = 0; s <= 12; ++s)
                EXPECT_EQ(b.KnotenjeStufe[s], s < int(f.knoten.size()) ? f.knoten[std::size_t(s)] : 0) << name << " stage " << s;
            EXPECT_EQ(b.Pfadegesamt, f.pfade) << name;
            EXPECT_EQ(b.Stufeindex, 1) << name;
            EXPECT_EQ(b.Knotenindex, 1) << name;
            // The loop counter s above hides the page pointer of the same name only inside its
            // loop; from here on s means the page again. Its text field has to show node 1.1, the
            // one selected after loading.
            EXPECT_EQ(s->Edit19->text(), b.Knoten[1][1].Text) << name;
            EXPECT_TRUE(ZeichnenErlaubt) << name;
            EXPECT_FALSE(Graphik->resizeoff) << name;
            // Drawn: the first node of stage 1 stands in the picture in its colour.
            EXPECT_TRUE(Zeigt(b.Knoten[1][1].Farbe)) << name;
        }
    }
}

TEST_F(Stochastikbeispiele, EveryUrnExampleLoadsItsUrnAndDraws)
{
    Zeige();
    for (const TUrnenfall &f : kUrnen) {
        Graphik->merktags = 99;
        ASSERT_TRUE(Lade(f.name)) << f.name;
        const TBaumDiagramm &b = Baumdiagramm;
        // For the row with -1 the 99 set before loading has to survive, which proves that the
        // example leaves the number alone.
        EXPECT_EQ(Graphik->merktags, f.galerie < 0 ? 99 : f.galerie) << f.name;
        EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), int(sUrne)) << f.name;
        EXPECT_EQ(b.Stufen, f.stufen) << f.name;
        EXPECT_EQ(b.waagerecht, f.waagerecht) << f.name;
        // Element 0 of WKArray stands for no path, so 8 path ends need 9 elements.
        EXPECT_EQ(b.WKArray.size() - 1, f.enden) << f.name;
        EXPECT_EQ(b.MaxwertArr, 0) << f.name;
        EXPECT_TRUE(Zeigt(b.Kugel[1].Farbe)) << f.name;
        EXPECT_FALSE(Graphik->resizeoff) << f.name;
    }
    // Still the roulette, as it is the last row of kUrnen. Reordering the table would change which
    // urn this line looks at.
    EXPECT_EQ(Baumdiagramm.Kugel[3].Text, QStringLiteral("G"));
    Lade("SpeedButton134Click");
    EXPECT_EQ(Baumdiagramm.Simulationsversuche, 863040);
    EXPECT_EQ(Urnenseite()->Edit13->text(), QStringLiteral("863040"));
    EXPECT_EQ(Baumdiagramm.Kugel[2].Anzahl, 28);
    EXPECT_TRUE(Baumdiagramm.Kugel[2].TextQuer);
    EXPECT_EQ(Baumdiagramm.Kugel[3].Text, QStringLiteral("C"));
    // QString compares null and empty as equal, so either passes; what matters is that no text
    // stays behind in ball 7.
    EXPECT_EQ(Baumdiagramm.Kugel[7].Text, QString());
}

TEST_F(Stochastikbeispiele, RouletteRunsOneHundredSpinsOverItsThreePaths)
{
    Zeige();
    Graphik->merktags = 5;
    ASSERT_TRUE(Lade("SpeedButton260Click"));
    EXPECT_EQ(Graphik->merktags, 5);
    EXPECT_TRUE(Baumdiagramm.absh);
    // The fixed seed makes the run repeatable. The sum checked below does not depend on it, since
    // it adds the hits of all paths, however they are spread.
    SetzeZufallssaat(7);
    Urnenseite()->SpeedButton129->click();
    int summe = 0;
    for (qsizetype i = 1; i < Baumdiagramm.WKArray.size(); ++i)
        summe += Baumdiagramm.WKArray[i].Treffer;
    EXPECT_EQ(summe, 100);
    // Three paths plus the unused element 0.
    EXPECT_EQ(Baumdiagramm.WKArray.size(), 4);
}

TEST_F(Stochastikbeispiele, LabelsTakeTheirEntriesAndSkippedOnesStayEmpty)
{
    ASSERT_TRUE(Lade("SpeedGrammatikClick"));
    EXPECT_EQ(Beschriftungen[10].Text, Sprachtext(1617));
    EXPECT_EQ(Beschriftungen[8].Text, QStringLiteral("D"));
    // Label 9 lies between the filled 8 and 10: a skipped entry keeps its place empty, and the
    // later ones do not move up.
    EXPECT_TRUE(Beschriftungen[9].Text.isEmpty());
    EXPECT_FALSE(Baumdiagramm2.Knoten[3][1].zeichneok);
    // The exam trees and the factory hide their start node and show stage 1.
    for (const char *name : {"Abi11Click", "Abi21Click", "SpeedProduktionClick"}) {
        ASSERT_TRUE(Lade(name));
        EXPECT_FALSE(Baumdiagramm2.Knoten[0][1].zeichneok) << name;
        EXPECT_TRUE(Baumdiagramm2.Knoten[1][1].zeichneok && Baumdiagramm2.Knoten[1][2].zeichneok) << name;
    }
    // These checks read the labels of SpeedProduktionClick, the last name in the loop. Label 9,
    // empty in the grammar example, now has a text, so the order of the names matters.
    EXPECT_EQ(Beschriftungen[9].Text, Sprachtext(1632));
    EXPECT_EQ(Beschriftungen[2].Text, Sprachtext(1601));
    EXPECT_TRUE(Beschriftungen[2].verschiebbar);
    EXPECT_DOUBLE_EQ(Beschriftungen[2].kortx, -1.0);
    EXPECT_EQ(Beschriftungen[1].Schrift.size, 10);
    EXPECT_EQ(Beschriftungen[1].Schrift.style, fsBold);
    EXPECT_EQ(Beschriftungen[3].Schrift.style, TFontStyles(0));
}

TEST_F(Stochastikbeispiele, EnglishTextsAndTheDecimalSeparatorOfTheLanguage)
{
    ASSERT_TRUE(Lade("Abi21Click"));
    EXPECT_EQ(Baumdiagramm2.Knoten[2][1].Bruch1, QStringLiteral("0,85"));
    WaehleSprache(1);
    // Loaded a second time after the switch, since the decimal separator is checked in the text
    // that loading puts into the node.
    ASSERT_TRUE(Lade("Abi21Click"));
    EXPECT_EQ(Baumdiagramm2.Knoten[2][1].Bruch1, QStringLiteral("0.85"));
    ASSERT_TRUE(Lade("SpeedUrnenClick"));
    EXPECT_EQ(Baumdiagramm2.Knoten[1][2].Text, Sprachtext(1480) + QStringLiteral(" 2"));
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("Two urns"));
    ASSERT_TRUE(Lade("SpeedButton132Click"));
    EXPECT_EQ(Baumdiagramm.Kugel[1].Text, Sprachtext(1508));
    // Guards the line before it: if the table still returned the German word in English, both
    // sides there would agree and the check would prove nothing.
    EXPECT_NE(Sprachtext(1508), QStringLiteral("Zahl"));
}

TEST_F(Stochastikbeispiele, UntilTypeTreesAndTheWiderSheetOfAThirdLanguage)
{
    Zeige();
    ASSERT_TRUE(Lade("SpeedButton211Click"));
    EXPECT_TRUE(Baumdiagramm2.pfadwaag);
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 5);
    ASSERT_TRUE(Lade("SpeedButton212Click"));
    // The hidden stage 4 is not drawn but its branches are: the centre of node 4.1 is not
    // filled as node 3.1 is, and the column halfway between stages 3 and 4 holds dark pixels.
    const QImage &bild = Graphik->PaintBox1->Angezeigt();
    // Pixels of the fill colour 0x80FFFF within a node's rectangle.
    auto gefuellt = [&bild](int s, int k) {
        const TRect &r = Baumdiagramm2.Knoten[s][k].KRect;
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (bild.valid(x, y) && (bild.pixel(x, y) & 0xFFFFFF) == (qRgb(0xFF, 0xFF, 0x80) & 0xFFFFFF))
                    ++n;
        return n;
    };
    EXPECT_GT(gefuellt(3, 1), 20);
    EXPECT_EQ(gefuellt(4, 1), 0);
    // Along a branch between the middle fifths of two node centres: the changes between dark
    // and light pixels; a dashed branch has several, a solid one none.
    auto wechsel = [&bild](int s, int k) {
        // Mutter is the index of the parent within stage s - 1, so this works from stage 1 on.
        const TRect &a = Baumdiagramm2.Knoten[s - 1][Baumdiagramm2.Knoten[s][k].Mutter].KRect;
        const TRect &b = Baumdiagramm2.Knoten[s][k].KRect;
        const QPointF p((a.Left + a.Right) / 2.0, (a.Top + a.Bottom) / 2.0);
        const QPointF q((b.Left + b.Right) / 2.0, (b.Top + b.Bottom) / 2.0);
        int n = 0;
        // The start value is never counted: the first sample only replaces it, and changes are
        // counted from i = 1.
        bool vorher = true;
        for (int i = 0; i <= 200; ++i) {
            // Goes from 0.3 of the way at i = 0 over 0.5 at i = 100 to 0.7 at i = 200, which keeps
            // the samples away from the fill and text around both centres.
            const QPointF r = p + (q - p) * (0.3 + 0.4 * i / 200.0);
            bool dunkel = false;
            // Looks at a 3 by 3 block, so a thin slanted line still counts as dark when rounding
            // puts the sample one pixel beside it.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    dunkel = dunkel || qGray(bild.pixel(r.toPoint() + QPoint(dx, dy))) < 128;
            if (i > 0 && dunkel != vorher)
                ++n;
            vorher = dunkel;
        }
        return n;
    };
    // One gap in a line makes two changes, dark to light and back, so four stand for at least two
    // gaps or dashes.
    EXPECT_GE(wechsel(4, 1), 4);
    EXPECT_EQ(wechsel(3, 1), 0);
    for (int k : {1, 2}) {
        EXPECT_FALSE(Baumdiagramm2.Knoten[4][k].zeichneok);
        EXPECT_EQ(Baumdiagramm2.Knoten[4][k].ReserveInteger, 1);
    }
    const TBildMassstab m = Graphik->BildschirmMassstab();
    const int x = Graphik->GibBildX(8.75 / Graphik->faktor, m);
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        if (qGray(bild.pixel(x, y)) < 80)
            ++dunkel;
    EXPECT_GT(dunkel, 0);

    // Set directly and not through WaehleSprache, so only the setting that loading reads changes.
    // With 2 the sheet ends at 13 instead of 12 and the start node moves from 5.5 to 6.5; loading
    // again with 0 shows that neither value sticks.
    Einstellungen.Sprache = 2;
    ASSERT_TRUE(Lade("SpeedZiege2Click"));
    EXPECT_EQ(Graphik->u2, 13);
    EXPECT_DOUBLE_EQ(Baumdiagramm2.startobenx, 6.5);
    Einstellungen.Sprache = 0;
    ASSERT_TRUE(Lade("SpeedZiege2Click"));
    EXPECT_EQ(Graphik->u2, 12);
    EXPECT_DOUBLE_EQ(Baumdiagramm2.startobenx, 5.5);
}

TEST_F(Stochastikbeispiele, OneAgreementServesTheNextExamplesAndNoIsNoChange)
{
    // Withdraws any earlier agreement, so the first load has to ask.
    Form1->AntwortJa = false;
    antwort = ModalNein;
    const TBaumDiagramm vorher = Baumdiagramm2;
    EXPECT_FALSE(Lade("SpeedZiege1Click"));
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(Baumdiagramm2, vorher);
    antwort = ModalJa;
    EXPECT_TRUE(Lade("SpeedZiege1Click"));
    EXPECT_TRUE(Lade("SpeedButton136Click"));
    // One question for the refusal and one for the agreement; the third load, though it goes to
    // the urn page, asks nothing more.
    EXPECT_EQ(fragen, 2);
}

TEST_F(Stochastikbeispiele, MaximisedGraphWindowResetsThroughItsOwnReset)
{
    Zeige();
    Graphik->showMaximized();
    ASSERT_TRUE(Graphik->isMaximized());
    QList<bool> beimReset;
    // The replacement records resetGraphik at the moment of the reset and then does the real
    // reset, so loading continues as usual. The list is declared first because the lambda holds a
    // reference to it and it must live longer.
    TDienstErsatz ersatz(&TDienste::SetzeZurueckBaum2, std::function<void()>([&beimReset] {
                             beimReset << Graphik->resetGraphik;
                             SetzeZurueckBaum2();
                         }));
    ASSERT_TRUE(Lade("SpeedProduktionClick"));
    ASSERT_FALSE(beimReset.isEmpty());
    // Only the last reset counts, as loading may reset more than once. The flag must be set during
    // it and cleared again once loading is done.
    EXPECT_TRUE(beimReset.last());
    EXPECT_FALSE(Graphik->resetGraphik);
    // A wrapped entry of the popup: the frame holds around its function example.
    beimReset.clear();
    QAction *eintrag = Form1->findChild<QAction *>(QStringLiteral("Abibay11"));
    ASSERT_NE(eintrag, nullptr);
    eintrag->trigger();
    ASSERT_FALSE(beimReset.isEmpty());
    EXPECT_TRUE(beimReset.last());
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_EQ(Graphik->merktagx, 49);
    Graphik->showNormal();
}

TEST_F(Stochastikbeispiele, ButtonsPopupAndGalleryLoadTheirExamples)
{
    // Page buttons of both pages.
    s->SpeedZiege1->click();
    EXPECT_EQ(Graphik->merktags, 4);
    // The urn page's "Beispiele" holds them in its menu.
    auto *beispiele = Urnenseite()->Seite->findChild<QToolButton *>(QStringLiteral("GroupBox62"));
    ASSERT_NE(beispiele, nullptr);
    ASSERT_NE(beispiele->menu(), nullptr);
    QAction *muenze = beispiele->menu()->findChild<QAction *>(QStringLiteral("SpeedButton132"));
    ASSERT_NE(muenze, nullptr);
    EXPECT_EQ(muenze->text(), Sprachtext(1489));
    // Hidden in this menu, yet its copy in the graph window is clicked further down and has to
    // work.
    EXPECT_FALSE(beispiele->menu()->findChild<QAction *>(QStringLiteral("SpeedButton135"))->isVisible());
    muenze->trigger();
    EXPECT_EQ(Graphik->merktags, 9);
    EXPECT_EQ(Baumdiagramm.Simulationsversuche, 8);
    // The graph window's copies.
    auto *grafik = Graphik->PageControlStochGra;
    // The search is narrowed to the tab first, since findChild returns the first match and the
    // copies share their object names with other controls.
    grafik->findChild<QWidget *>(QStringLiteral("TabSheet9"))->findChild<QToolButton *>(QStringLiteral("SpeedGrammatik"))->click();
    EXPECT_EQ(Graphik->merktags, 6);
    grafik->findChild<QWidget *>(QStringLiteral("TabSheet5"))->findChild<QToolButton *>(QStringLiteral("SpeedButton135"))->click();
    EXPECT_EQ(Graphik->merktags, 13);
    // "Galton-Brett" of the graph window's urn page.
    grafik->findChild<QWidget *>(QStringLiteral("TabSheet5"))->findChild<QToolButton *>(QStringLiteral("SpeedButton130"))->click();
    EXPECT_EQ(Graphik->merktags, 11);
    EXPECT_EQ(Baumdiagramm.Stufen, 3);
    // The popup: every tree and urn entry names its example.
    auto *popup = Form1->findChild<QMenu *>(QStringLiteral("PopupMenu2"));
    ASSERT_NE(popup, nullptr);
    // The column "Stochastik": its header, the trees, then the distributions with their tests,
    // each entry once.
    QStringList reihe;
    // Keeps the popup's own order and any repeats, so the comparison fails on a wrong position as
    // well as on a doubled entry.
    for (QAction *a : popup->actions())
        if (QStringList{"s1", "s2", "s3", "s11a"}.contains(a->objectName()))
            reihe << a->objectName();
    EXPECT_EQ(reihe, (QStringList{"s1", "s2", "s11a", "s3"}));
    EXPECT_EQ(Form1->findChildren<QAction *>(QStringLiteral("s21a")).size(), 1);
    const std::pair<const char *, int> eintraege[] = {{"s5", 1}, {"s10", 6}, {"SB2", 8}, {"s14", 11}, {"s17", 14}};
    for (const auto &[name, nummer] : eintraege) {
        QAction *a = popup->findChild<QAction *>(QLatin1String(name));
        // An action can be shown in a menu without being its child, so the main window is searched
        // when the popup does not own the entry.
        if (!a)
            a = Form1->findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        EXPECT_EQ(Graphik->merktags, nummer) << name;
    }
    // The replace works on the literal alone, before the addition, so the expected text is
    // Sprachtext(1578) followed by " 1".
    EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("s8"))->text(), Sprachtext(1578) + QStringLiteral(" 2").replace(QLatin1Char('2'), QLatin1Char('1')));
    // The gallery holds 1 to 14.
    for (int n = 1; n <= 14; ++n)
        EXPECT_TRUE(Beispielshows().StochastikDaten[std::size_t(n)]) << n;
    // Entries are called with a sender, here none. Number 7 must bring the tree with 5 paths, as
    // SpeedButton211Click does.
    Beispielshows().StochastikDaten[7](nullptr);
    EXPECT_EQ(Graphik->merktags, 7);
    EXPECT_EQ(Baumdiagramm2.Pfadegesamt, 5);
}

} // namespace

namespace {

TEST_F(Stochastikbeispiele, LanguageSwitchRelabelsTheExampleControls)
{
    // The designer has to exist before beschriften runs, because its check box and title are among
    // the texts checked below.
    GibBaumDesigner();
    WaehleSprache(1);
    beschriften();
    auto *urne = Urnenseite()->Seite->findChild<QToolButton *>(QStringLiteral("GroupBox62"));
    EXPECT_EQ(urne->text(), QStringLiteral(" Examples "));
    EXPECT_EQ(s->SpeedUrnen->text(), QStringLiteral("Two urns"));
    EXPECT_EQ(s->SpeedButton211->text(), QStringLiteral("Until 1"));
    auto *grafik = Graphik->PageControlStochGra->findChild<QWidget *>(QStringLiteral("TabSheet9"));
    EXPECT_EQ(grafik->findChild<QToolButton *>(QStringLiteral("SpeedButton113"))->text(), QStringLiteral("Tree designer"));
    EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("s5"))->text(), QStringLiteral("Two urns"));
    EXPECT_EQ(BaumDesigner->CheckBox57->text(), Sprachtext(1650));
    EXPECT_TRUE(BaumDesigner->windowTitle().startsWith(QStringLiteral("Tree designer - ")));
}

} // namespace
