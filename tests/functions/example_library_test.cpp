// The example library: every example loads through the protocol in both languages, its
// equations parse and it draws; the cases below check what the function graph examples
// state.
#include "example_library_fixture.h"

#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "shell/start_state.h"
#include "stochastics/stochastics_services.h"
#include "formula/data_set_curves.h"
#include "functions/example_library.h"
#include "functions/function_dialogs.h"
#include "functions/function_rows.h"
#include "geometry2d/construction_examples.h"
#include "geometry3d/body_examples.h"
#include "platform/bitmap.h"
#include "platform/core/font_styles.h"
#include "shell/program_start.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "space/surface_panel.h"
#include "windows/example_shows.h"
#include "windows/module.h"
#include "windows/paint_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

// Written out because M_PI is not part of standard C++. The expected scale factors, range ends and
// curve points below are computed from it, so the numeric comparisons allow a small tolerance.
constexpr double kPi = 3.14159265358979323846;

// Loads the whole list once per language and checks each example in three steps: its verbs are
// known, its rows hold the written equations and parse, and row 1 leaves pixels in its colour. The
// counts refer to the state right after one load, so each example also has to cope with what its
// predecessor left behind.
TEST_F(Beispielbibliothek, EveryExampleLoadsInBothLanguagesWithValidEquationsAndDraws)
{
    // The pixel count further down reads the picture the paint box shows. The windows must be
    // shown and laid out before the first load, or there is no picture of a proper size to search.
    Zeige();
    antwort = ModalJa;
    // An empty list would let the loops below run through without checking a single example, so
    // the test stops here instead.
    ASSERT_FALSE(Beispiele().isEmpty());
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        for (const TBeispiel &b : Beispiele()) {
            // The verbs are checked before the load, so an unknown word is reported with its own
            // text and the example's name rather than as a failure somewhere inside LadeBeispiel.
            for (const TBeispielZeile &z : b.zeilen)
                EXPECT_TRUE(IstBeispielverb(z.verb)) << b.name.toStdString() << ": " << z.verb.toStdString();
            // Two results are told apart here: an exception ends the test through ASSERT_NO_THROW,
            // while a plain false is recorded and the loop goes on to the next example.
            ASSERT_NO_THROW(EXPECT_TRUE(LadeBeispiel(b, nullptr))) << b.name.toStdString();
            // Drawing has to be allowed again once the load returns; a flag left false would also
            // leave the following examples without a picture.
            EXPECT_TRUE(ZeichnenErlaubt);
            // The row number and the text of the combo box are held separately, so both are
            // compared: whichever row an example wrote last, the selection ends at row 1.
            EXPECT_EQ(Funktionsnummer, 1);
            EXPECT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("1.")) << b.name.toStdString();
            // The comparison runs after the complete load. A row written twice with different
            // equations would therefore fail at its first line, because the row then holds the
            // later text.
            for (const TBeispielZeile &z : b.zeilen)
                if (z.verb == QLatin1String("zeile")) {
                    const TFunktion *f = Funktionszeilen[std::size_t(z.Nummer())];
                    EXPECT_EQ(f->GibGleichung(), z.Text(QStringLiteral("gleichung")));
                    EXPECT_TRUE(f->GibGleichungOK())
                        << b.name.toStdString() << " row " << z.Nummer() << ": "
                        << f->GibGleichung().toStdString() << " in language " << sprache;
                }
            // Something of row 1 is drawn in its colour (data examples may have no rows).
            if (!b.Erste(QStringLiteral("zeile")))
                continue;
            // Angezeigt gives the picture as shown, so this covers the way from the stored row to
            // the screen and not just the stored data.
            const QImage &bild = Graphik->PaintBox1->Angezeigt();
            const TColor farbe = Funktionszeilen[1]->GibFarbe();
            // TColor keeps red in its lowest byte, QRgb keeps it in bits 16 to 23, so the outer
            // bytes change places: 255 becomes 0xFF0000. The mask removes the alpha byte that qRgb
            // sets to 0xFF, as the pixels below are masked in the same way.
            const QRgb rgb = qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF;
            // Pixels count only on an exact match of the colour; shades blended with the
            // background are left out. That is why the limit is a modest 20 and not the length of
            // a curve.
            int n = 0;
            for (int y = 0; y < bild.height(); y += 1)
                for (int x = 0; x < bild.width(); ++x)
                    n += (bild.pixel(x, y) & 0xFFFFFF) == rgb;
            EXPECT_GT(n, 20) << b.name.toStdString();
        }
    }
    // Two passes over the whole list asked a single question. The first yes is remembered, and
    // neither a later load nor the change of language makes the program ask again.
    EXPECT_EQ(fragen.size(), 1);
}

// Surface examples show Plot3D1 in place of the drawing. A function example that follows has to
// undo this, otherwise its curve would be computed but stay hidden behind the chart.
TEST_F(Beispielbibliothek, AFunctionExampleAfterASurfaceExampleDrawsItsCurve)
{
    Zeige();
    antwort = ModalJa;
    // Two surface examples serve as predecessors. The check of ksid4 directly after each load
    // proves that the surface kind was really active, so its absence after the next load means
    // something.
    for (const char *vorher : {"Bsp1Click", "Bsp111Click"}) {
        ASSERT_TRUE(LadeBeispiel(QString::fromLatin1(vorher)));
        EXPECT_TRUE(Form1->ksid4->isChecked());
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("Schar21Click")));
        // The colour is read from row 1 after the second load, so the pixels counted belong to the
        // new curve and not to what the surface example had in that row.
        const auto [n, bereich] = Farbbereich(Funktionszeilen[1]->GibFarbe());
        EXPECT_GT(n, 20) << vorher;
        EXPECT_FALSE(Form1->ksid4->isChecked());
        EXPECT_FALSE(Graphik->Plot3D1->isVisible());
    }
}

// The counterpart of the test above: here the reset button, not another example, has to lead back
// from the chart to the drawing.
TEST_F(Beispielbibliothek, TheResetAfterASurfaceExampleShowsTheDrawingInPlaceOfTheChart)
{
    Zeige();
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Bsp1Click")));
    // An ASSERT, because the checks after the reset would pass trivially if the chart had never
    // been visible.
    ASSERT_TRUE(Graphik->Plot3D1->isVisible());
    // The click handler is called directly with its own button as the sender, which runs the reset
    // without needing mouse events.
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    EXPECT_NE(GibFunktionsart(1), faFlaeche);
    EXPECT_FALSE(Form1->ksid4->isChecked());
    // Both widgets are checked: hiding the chart alone would leave an empty window, and showing
    // the paint box alone could leave it covered.
    EXPECT_FALSE(Graphik->Plot3D1->isVisible());
    EXPECT_TRUE(Graphik->PaintBox1->isVisible());
}

// First compares the numbering of the examples with the expected order, then steps through the
// gallery itself. The counter merktagx holds the number of the example loaded last, and a step
// goes on from it.
TEST_F(Beispielbibliothek, FunctionGalleryStepsThroughTheMenuExamplesInOrder)
{
    // The place in this array is the gallery number minus one: reihe[0] is number 1 and reihe[15]
    // is number 16. A name moved within the list changes the number expected for it.
    const char *const reihe[] = {
        "VerschiedeneGeraden1Click", "GeradeundSenkrechte1Click", "Geradensteigung1Click",
        "LinearesGleichungssystem1Click", "angente2Click", "QuadratischeParabeln1Click",
        "QuadratischeGleichungI1Click", "QuadratischeGleichung21Click",
        "natrlicheExponenten1Click", "ganzzahligenegativeExponenten1Click",
        "rationaleExponenten1Click", "Exponentialfunktionen1Click",
        "Logarithmusfunktionen1Click", "Umkehrfunktion1Click",
        "SinusundKosinusfunktion1Click", "Verschobenundgestreckt1Click"};
    for (int n = 1; n <= 16; ++n) {
        const TBeispiel *b = GibBeispiel(QLatin1String(reihe[n - 1]));
        // GibBeispiel returns a pointer that is followed in the next line, so an unknown name has
        // to end the test here.
        ASSERT_TRUE(b);
        EXPECT_EQ(GibGaleriePlatz(*b), std::pair(QStringLiteral("merktagx"), n));
        // The table of shows is indexed by the gallery number itself, without the offset used for
        // reihe. The entry must hold a callable loader; at() throws if the table is too short for
        // the number.
        EXPECT_TRUE(Beispielshows().Funktionen.at(std::size_t(n))) << n;
    }
    // The example "k" stands far behind the others at 122, so the gallery numbers do not follow
    // from a consecutive count of this list.
    EXPECT_EQ(GibGaleriePlatz(*GibBeispiel(QStringLiteral("k"))), std::pair(QStringLiteral("merktagx"), 122));
    EXPECT_TRUE(Beispielshows().Funktionen.at(122));

    // Stepping forward from nothing loaded asks, loads 1, then goes on to 2 without asking.
    antwort = ModalJa;
    // The direction comes from the handler and not from the sender: with Speed3zurueck passed in,
    // the counter still goes up, here to 1.
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(Graphik->merktagx, 1);
    EXPECT_EQ(Gleichung(1), QStringLiteral("f1(x) = 1/3*x+2"));
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(Graphik->merktagx, 2);
    EXPECT_EQ(Gleichung(4), QStringLiteral("g2(x) = 5*x-4"));
    // Still one question after two steps: the yes given for number 1 also covers number 2.
    EXPECT_EQ(fragen.size(), 1);
}

// As long as no yes has been given, the counter does not decide where the gallery starts; the kind
// that is switched on does. The two halves show this for number 1 and for number 53.
TEST_F(Beispielbibliothek, BeforeAnyYesTheGalleryStartsByTheKindAndTheLoaderAsks)
{
    // ks down: number 1; declined, nothing changes.
    antwort = ModalNein;
    // The 7 is a marker. Had the step gone on from the counter, the accepted click below would
    // give 8; it gives 1, so the start number comes from the kind.
    Graphik->merktagx = 7;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(Graphik->merktagx, 7);
    antwort = ModalJa;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(Graphik->merktagx, 1);
    // The declined click had asked as well, so the count is now 2: a no is not remembered, and the
    // next attempt asks again.
    EXPECT_EQ(fragen.size(), 2);

    // kb down: number 53, whose loader is called and asks.
    Form1->AntwortJa = false;
    // Together with AntwortJa set back to false this recreates the state before the first yes, now
    // with the polar kind chosen.
    Form1->kbClick(faPolar, nullptr);
    int gerufen = 0;
    // The loader at 53 is replaced by a counter and the one at 1 is emptied, so a start at the
    // wrong number cannot be counted as a call. The lambda refers to a local variable; TearDown
    // puts the saved table back, so the lambda does not stay in it for later tests.
    Beispielshows().Funktionen.at(53) = [&](QObject *) { ++gerufen; };
    Beispielshows().Funktionen.at(1) = nullptr;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(gerufen, 1);
}

// Follows the link from the text of an example to its menu item: the words of a "menue" line are
// object names of actions, and each action carries the example's name in its property "beispiel".
// The second half triggers two controls and checks what they load.
TEST_F(Beispielbibliothek, MenuItemsLoadTheirExamples)
{
    ASSERT_TRUE(Form1->MainMenu);
    QAction *gruppe = Form1->findChild<QAction *>(QStringLiteral("Beispiele2"));
    // The later lines use the action without further checks, so a missing group ends the test
    // here.
    ASSERT_TRUE(gruppe);
    EXPECT_TRUE(Form1->MainMenu->actions().contains(gruppe));
    EXPECT_EQ(gruppe->text(), QStringLiteral("Beispiele"));
    for (const TBeispiel &b : Beispiele())
        for (const TBeispielZeile &z : b.zeilen)
            if (z.verb == QLatin1String("menue"))
                for (const QString &name : z.woerter) {
                    // findChild searches the whole tree below Form1, so it does not matter in
                    // which submenu the item sits; the object name alone has to match.
                    QAction *a = Form1->findChild<QAction *>(name);
                    ASSERT_TRUE(a) << name.toStdString();
                    EXPECT_FALSE(a->text().isEmpty());
                    // One example may name several items. The property ties each of them to the
                    // same example even though the object names differ.
                    EXPECT_EQ(a->property("beispiel").toString(), b.name);
                }
    antwort = ModalJa;
    // trigger() takes the same way as a user's choice. Number 13 agrees with the gallery order
    // above, where Logarithmusfunktionen1Click is the thirteenth name, so menu and gallery share
    // one counter.
    Form1->findChild<QAction *>(QStringLiteral("Logarithmusfunktionen1"))->trigger();
    EXPECT_EQ(Graphik->merktagx, 13);
    EXPECT_EQ(Gleichung(6), QStringLiteral("f6(x) = log(x)/log(1/10)"));
    EXPECT_EQ(Graphik->u1, -4);
    EXPECT_EQ(Graphik->u2, 10);
    // The example button of the family panel loads the quadratic function.
    auto *knopf = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton164"));
    ASSERT_TRUE(knopf);
    // The button reaches number 122, the place of "k" in the gallery, so a panel button, like a
    // menu item, also moves the counter.
    knopf->click();
    EXPECT_EQ(Graphik->merktagx, 122);
}

// Number texts are written with the separator of the current language, while an equation given
// literally keeps its characters. The tangent belongs to the first sort, the normal to the second.
TEST_F(Beispielbibliothek, NumberTextsFollowTheLanguageAndLiteralEquationsStay)
{
    antwort = ModalJa;
    const struct
    {
        // The numbers are the same in both cases and only the separator differs. They fit
        // together: at x = 1.5 the tangent gives 3*1.5-2.25 = 2.25, the y value of point 1.
        int sprache;
        const char *px, *py, *tangente;
    } faelle[] = {
        {0, "1,5", "2,25", "t(x) = 3*x-2,25"},
        {1, "1.5", "2.25", "t(x) = 3*x-2.25"},
    };
    for (const auto &f : faelle) {
        // The language has to be chosen before the load, because the load writes the texts and
        // therefore fixes the separator in them.
        WaehleSprache(f.sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("angente2Click")));
        EXPECT_EQ(Punkte.at(1).xStr, QString::fromUtf8(f.px));
        EXPECT_EQ(Punkte.at(1).yStr, QString::fromUtf8(f.py));
        EXPECT_EQ(Gleichung(2), QString::fromUtf8(f.tangente));
        // This text has a comma in English too and must still parse. Its value at the point is
        // right as well: -1/3*1.5+2.75 = 2.25, and the slopes 3 and -1/3 multiply to -1.
        EXPECT_EQ(Gleichung(3), QStringLiteral("n(x) = -1/3*x+2,75"));
        EXPECT_TRUE(Funktionszeilen[3]->GibGleichungOK()) << f.sprache;
        // Angle corners of the right-angle marks are number texts too.
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("GeradeundSenkrechte1Click")));
        EXPECT_EQ(Vielecke.at(11).Punkt.at(2).xStr,
                  f.sprache == 0 ? QStringLiteral("3,5") : QStringLiteral("3.5"));
        // A whole number has no separator, so the same text is expected in both languages.
        EXPECT_EQ(Vielecke.at(12).Punkt.at(3).xStr, QStringLiteral("-3"));
    }
}

// Checks how far an example reaches: it fills rows 1 to 7, leaves rows 8 and 9 as the reset made
// them, and puts the selection back to row 1.
TEST_F(Beispielbibliothek, ExponentialFunctionsFillRowsOneToSevenAndSelectRowOne)
{
    antwort = ModalJa;
    ResetAuf(mFunktionen);
    // The text of an untouched row is taken from a real reset instead of being written here as a
    // constant, so the comparison below does not depend on what the reset puts there.
    const QString leer = Gleichung(8);
    // The index counts from 0, so 4 selects row 5. The load has to start from a row other than 1,
    // or the check of the selection at the end would prove nothing.
    Form1->ComboBox1->setCurrentIndex(4);
    Form1->ComboBox1Change(Form1->ComboBox1);
    ASSERT_EQ(Funktionsnummer, 5);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Exponentialfunktionen1Click")));
    for (int zeile = 1; zeile <= 7; ++zeile)
        EXPECT_FALSE(Gleichung(zeile).isEmpty()) << zeile;
    // Rows 4 and 7 are both called f6. The name inside an equation is plain text and does not have
    // to agree with the number of its row.
    EXPECT_EQ(Gleichung(4), QStringLiteral("f6(x) = 4^x"));
    EXPECT_EQ(Gleichung(7), QStringLiteral("f6(x) = (1/4)^x"));
    // In the byte order of TColor, 16776960 is 0xFFFF00: no red, full green and full blue.
    EXPECT_EQ(Funktionszeilen[4]->GibFarbe(), 16776960);
    // Rows 8 and 9 keep what the reset gives them.
    for (int zeile : {8, 9})
        EXPECT_EQ(Gleichung(zeile), leer) << zeile;
    EXPECT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("1."));
    EXPECT_EQ(Funktionsnummer, 1);
    // Compares pointers: the current row must be the object of row 1 itself. Funktionsnummer could
    // be right while this pointer still referred to row 5, and edits would then go to the wrong
    // row.
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[1]);
    EXPECT_EQ(Graphik->v1, 8);
    EXPECT_EQ(Graphik->v2, -2);
}

// Covers two things of one example: a horizontal scale that is a multiple of pi, and a title fixed
// on the sheet, which does not take part in the movement of the coordinate system.
TEST_F(Beispielbibliothek, SineAndCosineRunInHalfPiPerCentimetreWithAFixedTitle)
{
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SinusundKosinusfunktion1Click")));
    EXPECT_EQ(Graphik->TrackBar2->value(), 3);
    EXPECT_EQ(Graphik->TrackBar1->value(), 0);
    // One unit of the sheet stands for pi/2, about 1.571. The factor is irrational, so it is
    // compared with a tolerance and not for equality.
    EXPECT_NEAR(Graphik->faktor, kPi / 2, 1e-12);
    EXPECT_NEAR(Graphik->faktory, 0.5, 1e-12);
    // With the factor pi/2 this product fixes u1 at -7 and, in the next line, u2 at 7; the range
    // runs from about -10.996 to 10.996.
    EXPECT_NEAR(Graphik->u1 * Graphik->faktor, -7 * kPi / 2, 1e-12);
    EXPECT_NEAR(Graphik->u2 * Graphik->faktor, 7 * kPi / 2, 1e-12);
    const TBeschrift &titel = Beschriftungen.at(1);
    EXPECT_EQ(titel.Text, QStringLiteral("Sinus- und Kosinusfunktion"));
    // A label that is not movable is placed by ortx and orty. For movable labels the tests below
    // check the second pair, kortx and korty.
    EXPECT_FALSE(titel.verschiebbar);
    EXPECT_DOUBLE_EQ(titel.ortx, 0.6);
    EXPECT_DOUBLE_EQ(titel.orty, 8.7);
    EXPECT_EQ(titel.Schrift.size, 11);
    EXPECT_EQ(titel.Schrift.style, fsBold);
    EXPECT_EQ(titel.Schrift.name, QStringLiteral("Tahoma"));
    EXPECT_TRUE(titel.vorne);
    // Moving the sheet leaves a fixed label where it is.
    Graphik->u1 += 3;
    Graphik->u2 += 3;
    EXPECT_DOUBLE_EQ(Beschriftungen.at(1).ortx, 0.6);
}

// Runs three examples in English with WineModus set. Both settings must be in place before the
// first load, as texts and font names are written then; the fixture's TearDown takes both back.
TEST_F(Beispielbibliothek, LabelsObjectsAndTheWineFont)
{
    antwort = ModalJa;
    WineModus = true;
    WaehleSprache(1);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("QuadratischeGleichung21Click")));
    EXPECT_EQ(Beschriftungen.at(1).Text, QStringLiteral("Quadratic equation II"));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("x² - 2x - 3 = 0"));
    EXPECT_EQ(Beschriftungen.at(1).Schrift.name, QStringLiteral("Arial"));
    // The tags around the 1 belong to the stored text, so a comparison or search has to include
    // them. The value is a solution of the equation in label 2: (-1)² + 2 - 3 = 0.
    EXPECT_EQ(Punkte.at(1).Text, QStringLiteral("Solution x<t>1</t>=-1"));
    EXPECT_EQ(Punkte.at(2).Ort, 2);
    // The vertical stands at the second solution: 3² - 2*3 - 3 = 0. The field holds a text, as do
    // the other positions of these records, so it is compared as a string.
    EXPECT_EQ(Senkrechten.at(2).xgleichStr, QStringLiteral("3"));
    EXPECT_EQ(Senkrechten.at(2).ybisStr, QStringLiteral("10"));
    EXPECT_EQ(Senkrechten.at(2).Art, 6);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Geradensteigung1Click")));
    EXPECT_EQ(Flaechen.at(1).zwischen, 1);
    EXPECT_EQ(Flaechen.at(1).und, 2);
    EXPECT_EQ(Flaechen.at(1).bisxStr, QStringLiteral("1"));
    EXPECT_EQ(Flaechen.at(1).Farbe, 65535);
    EXPECT_FALSE(Flaechen.at(1).Art);
    // The counterpart of the fixed title above: this label is movable and has its position in
    // kortx.
    EXPECT_TRUE(Beschriftungen.at(3).verschiebbar);
    EXPECT_DOUBLE_EQ(Beschriftungen.at(3).kortx, 0.5);
    // The previous example wrote "Quadratic equation II" into the same label, so each load
    // replaces the texts of its predecessor.
    EXPECT_EQ(Beschriftungen.at(1).Text, QStringLiteral("Linear function"));
    // A label the example does not write keeps the reset's text.
    EXPECT_TRUE(Beschriftungen.at(6).Text.isEmpty() || !Beschriftungen.at(6).vorne);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("LinearesGleichungssystem1Click")));
    EXPECT_EQ(Punkte.at(1).Text, QStringLiteral("Solution (1|2), x=1, y=2"));
}

// "k" brings a formula with parameters instead of an ordinary equation. The test follows it
// through the row, its kind, the tab of the main window and the labels, and checks that this
// example starts no blinking arrows.
TEST_F(Beispielbibliothek, QuadraticFunctionWritesAFormulaRowWithoutArrows)
{
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("k")));
    TFunktion *f = Funktionszeilen[1];
    EXPECT_EQ(f->GibGleichung(), QString::fromUtf8("f(x,a,b,c) = a∙x^2+b∙x+c"));
    EXPECT_TRUE(f->GibGleichungOK());
    // The equation text alone does not tell the kind. The row must be switched to
    // faFesteParameter, and the button ksid5 and the tab checked below have to agree with it.
    EXPECT_EQ(GibFunktionsart(1), faFesteParameter);
    EXPECT_DOUBLE_EQ(f->GibVstep(1), 0.1);
    EXPECT_DOUBLE_EQ(f->GibVakut(3), -1);
    EXPECT_EQ(f->GibZustand(), QStringLiteral(" Funktionenschar "));
    EXPECT_EQ(f->GibFarbe(), 255);
    EXPECT_TRUE(Form1->ksid5->isChecked());
    // Tab indexes count from 0, so this is the fifth tab.
    EXPECT_EQ(Form1->TabControl3->currentIndex(), 4);
    // The second caption is empty while the first is written. The load has to store the empty text
    // too, or the caption of the reset would remain.
    EXPECT_EQ(Achsenbeschriftungen.at(2).Text, QString());
    EXPECT_EQ(Achsenbeschriftungen.at(1).Text, QStringLiteral("x"));
    EXPECT_FALSE(Form1->blink1 || Form1->blink2 || Form1->blink4 || Form1->blink5);
    // The pointer is tested first, as the timer need not exist; no timer and a stopped one both
    // mean that nothing blinks.
    EXPECT_FALSE(Form1->Timer1 && Form1->Timer1->isActive());
    const TBeschrift &formel = Beschriftungen.at(3);
    EXPECT_TRUE(formel.verschiebbar);
    // This movable label has values in both pairs of coordinates, and they differ, so neither pair
    // may be overwritten with the other during the load.
    EXPECT_DOUBLE_EQ(formel.kortx, 0.2);
    EXPECT_DOUBLE_EQ(formel.korty, 4.87);
    EXPECT_DOUBLE_EQ(formel.ortx, 6.2);
    EXPECT_DOUBLE_EQ(formel.orty, 0.15);
    // An empty set of styles, in contrast to the bold title of the sine example: a label is bold
    // only if its example asks for it.
    EXPECT_EQ(formel.Schrift.style, TFontStyles(0));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Quadratische Funktion:"));
    EXPECT_EQ(Graphik->u1, -6);
    EXPECT_EQ(Graphik->v2, -4);
}

// The arrows depend on what an example uses and on which tool buttons are there. The loads run in
// one sequence, so each also has to clear the arrows of the one before.
TEST_F(Beispielbibliothek, OtherExamplesStartTheirArrows)
{
    antwort = ModalJa;
    // The graph window's tool buttons, shown as they are once their dialogs exist.
    for (QToolButton *knopf : {Graphik->SpeedButton7, Graphik->SpeedButton9, Graphik->SpeedButton11,
                               Graphik->SpeedButton12})
        knopf->show();
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Geradensteigung1Click")));
    // "Editor", "Senkrechte" and "Flächen": all three arrows of the graph window blink.
    EXPECT_TRUE(Form1->blink4 && Form1->blink5 && Form1->blink6);
    EXPECT_EQ(Form1->Zeitblink, 10);
    EXPECT_TRUE(Form1->Timer1 && Form1->Timer1->isActive());
    // blink6 was on after the previous example and must be off now, although nothing but a new
    // load happened in between.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("VerschiedeneGeraden1Click")));
    EXPECT_TRUE(Form1->blink4 && Form1->blink5);
    EXPECT_FALSE(Form1->blink6);
    // Two buttons of the second place: the later one moves on to the third.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("LKMatheBayern20021Click")));
    EXPECT_TRUE(Form1->blink4 && Form1->blink5 && Form1->blink6);
    // A hidden button gets no arrow.
    Graphik->SpeedButton12->hide();
    // The same example set blink5 a few lines above. With the button hidden beforehand it stays
    // off, so the visibility is looked at during the load and the button has to be hidden first.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("VerschiedeneGeraden1Click")));
    EXPECT_TRUE(Form1->blink4);
    EXPECT_FALSE(Form1->blink5);
}

// An example with the frame keeps a maximised graph window through the reset. While it loads,
// resetGraphik is set, and it must be cleared on each way out, whether the question is answered
// with yes or no.
TEST_F(Beispielbibliothek, FrameKeepsAMaximisedGraphWindowAndClearsResetGraphik)
{
    Zeige();
    Graphik->showMaximized();
    // The statements about the window's state mean something only if it could be maximised at all.
    ASSERT_TRUE(Graphik->isMaximized());
    // After LadeBeispiel returns the flag is clear again, so it cannot be observed from outside.
    // The service replaced below is called in the middle of the load and copies the flag into this
    // variable.
    bool waehrendGesetzt = false;
    TDienstErsatz<void()> beobachter(&TDienste::beispieleDatenanzeigen,
                                     [&] { waehrendGesetzt = Graphik->resetGraphik; });
    // Declined: nothing changes, the flag is clear again.
    antwort = ModalNein;
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("k")));
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_TRUE(Graphik->isMaximized());
    // Accepted: loaded inside the frame, still maximised.
    antwort = ModalJa;
    EXPECT_TRUE(LadeBeispiel(QStringLiteral("k")));
    // Shows that the service was really reached inside the frame; the clear flag in the next line
    // would also be found if the frame had never been entered.
    EXPECT_TRUE(waehrendGesetzt);
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_TRUE(Graphik->isMaximized());
    // A gallery step carries the frame as well.
    Beispielshows().Funktionen.at(3)(nullptr);
    EXPECT_TRUE(Graphik->isMaximized());
    EXPECT_FALSE(Graphik->resetGraphik);
    // A menu item without the frame lets the reset restore the window.
    Form1->findChild<QAction *>(QStringLiteral("VerschiedeneGeraden1"))->trigger();
    // Number 1 of the gallery has no frame, so its reset brings the window back from maximised.
    // Together with the check above this shows that the frame, not the loader in general,
    // preserves the state.
    EXPECT_FALSE(Graphik->isMaximized());
    EXPECT_FALSE(Graphik->resetGraphik);
}

// The loaders that reset inside the frame themselves: started from a menu of a maximised graph
// window, they keep it maximised.
TEST_F(Beispielbibliothek, TheLoadersOfTheFrameListKeepAMaximisedGraphWindow)
{
    // The names are listed here instead of being taken from the examples, so a "rahmen" line that
    // gets lost in the text of an example is noticed. An example added with this line has to be
    // entered by hand to be covered.
    const char *const mitRahmen[] = {"Logy6Click",
                                     "Logx8Click",
                                     "Wrfel1Click",
                                     "RosenbrocksFunktion1Click",
                                     "Gerade2Click",
                                     "Logx6bClick",
                                     "Bsp121Click",
                                     "freifall1Click",
                                     "Logx5aClick",
                                     "Logx5bClick",
                                     "Bsp101Click",
                                     "Bsp111Click",
                                     "Bsp11Click",
                                     "Bsp1Click",
                                     "Bsp21Click",
                                     "Bsp2Click",
                                     "Bsp31Click",
                                     "Bsp3Click",
                                     "Bsp41Click",
                                     "Bsp4Click",
                                     "Bsp51Click",
                                     "Bsp5Click",
                                     "Bsp61Click",
                                     "Bsp6Click",
                                     "Bsp71Click",
                                     "Bsp7Click",
                                     "Bsp81Click",
                                     "Bsp91Click",
                                     "Button17Click",
                                     "SpeedButton224Click",
                                     "SpeedButton226Click",
                                     "SpeedButton227Click",
                                     "SpeedButton229Click",
                                     "SpeedButton230Click",
                                     "SpeedButton276Click",
                                     "Logxy7Click",
                                     "EasamFunktion1Click",
                                     "Ebene1Click",
                                     "Ebene2Click",
                                     "Ebene3Click",
                                     "Vektoraddition1Click",
                                     "Vektorsubtraktion1Click",
                                     "Dreieck11Click",
                                     "Dreieck21Click",
                                     "CoronaCOC1Click",
                                     "Bevlkerungswachstum1Click",
                                     "Logy7Click",
                                     "Logx2Click",
                                     "Logx3Click",
                                     "Logx7Click",
                                     "Logxy2Click",
                                     "Logxy3Click",
                                     "Logxy4Click",
                                     "Logy2Click",
                                     "Logy3Click",
                                     "Logy4Click",
                                     "AuckleysFunktion1Click",
                                     "Logy5Click",
                                     "Logxy5Click",
                                     "Logxy6Click",
                                     "Kaninchenvermehrung1Click",
                                     "Hue1Click",
                                     "Hue3Click",
                                     "Parallelogramm11Click",
                                     "Parallelogramm21Click",
                                     "AbiturBayern20161Click",
                                     "MenuItem20Click",
                                     "MenuItem21Click",
                                     "MenuItem22Click",
                                     "MenuItem23Click",
                                     "MenuItem27Click",
                                     "MenuItem28Click",
                                     "MenuItem29Click",
                                     "GeradeundEbene1Click",
                                     "Hefewachstum1Click",
                                     "Pyramide1Click",
                                     "Pyramidenstumpf1Click",
                                     "PrismaI1Click",
                                     "Logx6aClick",
                                     "SpeedButton157Click",
                                     "SpeedButton163Click",
                                     "SpeedButton165Click",
                                     "SpeedButton166Click",
                                     "SpeedButton167Click",
                                     "k",
                                     "SpeedButton178Click",
                                     "Krper1Click",
                                     "hist1Click",
                                     "hist2Click",
                                     "hist3Click",
                                     "hist4Click",
                                     "hist5Click",
                                     "hist6Click",
                                     "hist7Click",
                                     "hist8Click"};
    // First the static part: the example exists and has the line "rahmen". ASSERT_NE has to come
    // before the pointer is used, and Erste gives null if no line has that verb.
    for (const char *name : mitRahmen) {
        const TBeispiel *beispiel = GibBeispiel(QLatin1String(name));
        ASSERT_NE(beispiel, nullptr) << name;
        EXPECT_NE(beispiel->Erste(QStringLiteral("rahmen")), nullptr) << name;
    }
    Zeige();
    antwort = ModalJa;
    // Now the behaviour, through a few menu items. These are object names of actions, not names of
    // examples; the two can differ, as the property "beispiel" makes the link.
    for (const char *eintrag : {"MenuItem20", "Logy6", "Hefewachstum1", "KonstanteKlassenbreite1", "Logx3", "Kreissektoren1"}) {
        // Maximised anew in each round, so that an item which lost the state does not make the
        // following ones fail as well.
        Graphik->showMaximized();
        ASSERT_TRUE(Graphik->isMaximized());
        QAction *punkt = Form1->findChild<QAction *>(QLatin1String(eintrag));
        ASSERT_NE(punkt, nullptr) << eintrag;
        punkt->trigger();
        EXPECT_TRUE(Graphik->isMaximized()) << eintrag;
        EXPECT_FALSE(Graphik->resetGraphik) << eintrag;
    }
    // Leaves the window in its normal state before the fixture takes it down.
    Graphik->showNormal();
}

// After a no, nothing may have been touched, including what a load would set first. The markers
// below are values this example would overwrite if it ran.
TEST_F(Beispielbibliothek, DecliningLeavesDocumentAndCounterAlone)
{
    // Accepting would set the counter to 5, the place of angente2Click in the gallery; row 2 would
    // get the tangent and point 1 the x text 1,5. The markers 40, f(x) = 7 and 9 differ from
    // these, so a partial load shows up.
    Graphik->merktagx = 40;
    Funktionszeilen[2]->SetzeGleichung(QStringLiteral("f(x) = 7"));
    Punkte.at(1).xStr = QStringLiteral("9");
    antwort = ModalNein;
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("angente2Click")));
    EXPECT_EQ(Graphik->merktagx, 40);
    EXPECT_EQ(Gleichung(2), QStringLiteral("f(x) = 7"));
    EXPECT_EQ(Punkte.at(1).xStr, QStringLiteral("9"));
    // A declined load starts no arrows and also has to leave drawing allowed, or the screen would
    // freeze after a no.
    EXPECT_FALSE(Form1->blink4);
    EXPECT_TRUE(ZeichnenErlaubt);
}

// Goes beyond counting pixels: single points are computed by hand from the equations and looked up
// in the picture, so scale, position and colour have to be right together.
TEST_F(Beispielbibliothek, TheDrawingShowsTheRows)
{
    Zeige();
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("VerschiedeneGeraden1Click")));
    // f2(x) = x/2 in red at (2, 1); f6(x) = 2 in lime at (-4, 2).
    EXPECT_TRUE(ZeigtBei(2, 1, 0xFF0000));
    // At x = -4 the line x/2 is at -2, far away from the constant 2, so the red line cannot hide
    // the lime one here.
    EXPECT_TRUE(ZeigtBei(-4, 2, 0x00FF00));
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SinusundKosinusfunktion1Click")));
    // s(x) = sin(x) in blue at x = pi/2.
    EXPECT_TRUE(ZeigtBei(kPi / 2, 1, 0x0000FF));
}

// Uses a small text written for this test, with its lines deliberately out of order, to check that
// the kind of a step decides when it runs and not its place in the text.
TEST_F(Beispielbibliothek, LinesRunInTheOrderOfTheirStepsWhateverTheOrderWritten)
{
    // Rows written before the sheet and the kind still run after them; the input edits run
    // their handlers; an example without "modul" goes to "Funktionen".
    const QList<TBeispiel> b = LiesBeispiele(
        QStringLiteral("[Probe]\n"
                       "beschriftung 2 text=\"b\" ortx=1 orty=2 farbe=0\n"
                       "zeile 2 gleichung=\"g(x) = x\" von=-1.5 bis=2 farbe=255 staerke=2 tvon=1 tbis=3 tstep=0.5 schar\n"
                       "eingaben Edit1=\"f(x) = 3*x\"\n"
                       "blatt -3 4 2 -1\n"
                       "gitter 0\n"
                       "sicht achsen=0 skaliert=0\n"),
        QStringLiteral("probe"));
    // The element b[0] is used below, so the text must have given exactly one example; an index
    // past the end of a QList is not allowed.
    ASSERT_EQ(b.size(), 1);
    // Starts from the data module, so that finding mFunktionen after the load shows a real change
    // of module.
    Form1->TabSet1->setCurrentIndex(mDaten);
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(b[0]));
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    // The line "blatt -3 4 2 -1" gives the first number to u1, and the third, 2, to v1 in the next
    // check.
    EXPECT_EQ(Graphik->u1, -3);
    EXPECT_EQ(Graphik->v1, 2);
    // The grid mode is kept as a text, so the 0 of the line "gitter" is compared as a string.
    EXPECT_EQ(Graphik->linemode, QStringLiteral("0"));
    // The line "sicht" sets both of its values to 0, which clears CB3 and CB4. CB2 is not
    // mentioned there and keeps its check mark.
    EXPECT_FALSE(Graphik->CB3->isChecked());
    EXPECT_FALSE(Graphik->CB4->isChecked());
    EXPECT_TRUE(Graphik->CB2->isChecked());
    // Hidden axes take their captions along: both ids go to 0 although the text of the example
    // says nothing about captions.
    EXPECT_EQ(Achsenbeschriftungen.at(1).id, 0);
    EXPECT_EQ(Achsenbeschriftungen.at(2).id, 0);
    const TFunktion *f = Funktionszeilen[2];
    // Numbers in the example text use a point whatever the language: von=-1.5 and tstep=0.5 arrive
    // as exact values.
    EXPECT_DOUBLE_EQ(f->GibXvon(), -1.5);
    EXPECT_DOUBLE_EQ(f->GibTstep(), 0.5);
    EXPECT_EQ(f->GibStaerke(), 2);
    // The word "schar" without a value turns the row into a family. The blanks at both ends belong
    // to the state text, and a comparison without them would fail.
    EXPECT_EQ(f->GibZustand(), QStringLiteral(" Funktionenschar "));
    // The label line names neither size nor style, so these are the defaults: size 8 and no style.
    EXPECT_EQ(Beschriftungen.at(2).Schrift.size, 8);
    EXPECT_EQ(Beschriftungen.at(2).Schrift.style, TFontStyles(0));
    // Row 1 took the equation typed into the edit, through the edit's change handler.
    EXPECT_EQ(Gleichung(1), QStringLiteral("f(x) = 3*x"));
    // A handler that only stored the text would leave the row unparsed; the equation has to be
    // checked as well, as it is for a row from a "zeile" line.
    EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK());
    // The next example shows the axes again.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Umkehrfunktion1Click")));
    // Hiding the axes is a property of one example, not a lasting setting. The next load has to
    // restore both boxes without naming them.
    EXPECT_TRUE(Graphik->CB3->isChecked());
    EXPECT_TRUE(Graphik->CB4->isChecked());
}

// The load changes global flags before it runs the lines. If one of them throws, these flags have
// to be put back on the way out just as after a normal end.
TEST_F(Beispielbibliothek, AFaultyLineStopsTheLoadButTheScreenDrawsAgain)
{
    // The reader accepts row 12 as text; the error comes when the example is loaded. The word
    // "rahmen" makes sure that resetGraphik is set when this happens.
    const QList<TBeispiel> b = LiesBeispiele(
        QStringLiteral("[Kaputt]\nrahmen\nzeile 12 gleichung=\"f(x) = x\" von=0 bis=1 farbe=0 staerke=1\n"),
        QStringLiteral("probe"));
    Zeige();
    Graphik->showMaximized();
    antwort = ModalJa;
    // The error has to reach the caller and may not be swallowed. The two checks after it show
    // that the flags were nevertheless restored while the exception passed through.
    EXPECT_THROW(LadeBeispiel(b[0]), std::invalid_argument);
    EXPECT_TRUE(ZeichnenErlaubt);
    EXPECT_FALSE(Graphik->resetGraphik);
}

// Curves, curve discussions, families, sequences, solids, exam problems and the gamma and
// normal distribution examples.

TEST_F(Beispielbibliothek, TheFunctionGalleryReachesEveryCurveAndAnalysisExample)
{
    // 17 to 95 and the formula examples 118 to 132, builders included, each once.
    std::map<int, QString> belegt;
    // Collects the number and name of each example that uses this counter. emplace reports false
    // if the number is already taken and keeps the first name, so two examples with one number are
    // found here.
    for (const TBeispiel &b : Beispiele()) {
        const auto [zaehler, nummer] = GibGaleriePlatz(b);
        if (zaehler == QLatin1String("merktagx")) {
            EXPECT_TRUE(belegt.emplace(nummer, b.name).second) << nummer;
        }
    }
    // Runs over 17 to 95 and 118 to 132, that is 79 + 15 = 94 numbers. The gap between them is
    // skipped, not required to be empty.
    for (int n = 17; n <= 132; ++n) {
        if (n > 95 && n < 118)
            continue;
        // count() looks the number up without inserting it. The operator [] used further down
        // would add an empty name for a missing number, which then fails the comparison with the
        // expected one.
        EXPECT_TRUE(belegt.count(n)) << n;
        EXPECT_TRUE(Beispielshows().Funktionen.at(std::size_t(n))) << n;
    }
    // Fixed samples, among them the ends of both ranges: 17, 95, 118 and 132. The first entry is
    // spelled std::pair because the type of the whole list is deduced from it; the plain braces
    // after it could not supply one.
    for (const auto &[name, nummer] : {std::pair{"BeiGamma1", 17}, {"BeiGammaKugel", 18},
                                       {"BeiVerteilung", 19}, {"BeiAbiBay2", 48}, {"BeiAbiBay1", 49},
                                       {"BeiGeradeP", 53}, {"BeiKE", 54}, {"BeiStrecke", 67},
                                       {"BeiKreisEllipse", 68}, {"BeigedrehteEllipse", 69},
                                       {"Rose2Click", 66}, {"Schwingung91Click", 95},
                                       {"Sgezahn1Click", 26}, {"Spannung1Click", 52},
                                       {"SpeedButton157Click", 118}, {"Hue3Click", 132}})
        EXPECT_EQ(belegt[nummer], QLatin1String(name)) << nummer;

    // Stepping on from the last polar curve reaches the first parametric builder.
    antwort = ModalJa;
    // Stands for a yes given earlier. Without it the step would start at the number belonging to
    // the kind, as tested above, and not go from 66 to 67.
    Form1->AntwortJa = true;
    Graphik->merktagx = 66;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(Graphik->merktagx, 67);
    EXPECT_EQ(GibFunktionsart(1), faParameter);
    // A parametric row has two equations, and the second is read on its own. The brackets and
    // factors are kept as built and not simplified; at φ = 0 the value is 4*sin(pi/4)+2, about
    // 4.83.
    EXPECT_EQ(GibZweitgleichung(1), QStringLiteral("y(φ) = (8/2*cos(φ))*sin(pi/4)+2"));
}

// Checks the structure of the menu: each group exists, has its text, and opens a submenu that
// begins with the expected item.
TEST_F(Beispielbibliothek, TheNewMenuGroupsCarryTheirItems)
{
    const struct
    {
        // The first and third columns are object names in plain ASCII, as some leave out the
        // umlaut. The middle one is the visible text in UTF-8, which is why it goes through
        // fromUtf8 below.
        const char *gruppe, *text, *erstes;
    } gruppen[] = {
        {"Oberstufe1", "Kurvendiskussion", "GanzrationaleFunktion3"},
        {"ParabelscharenII1", "Kurvenscharen", "Sgezahn1"},
        {"Physik2", "Physik", "freierFall2"},
        {"ParabelScharen1", "Parabelscharen", "Schar11"},
        {"Zahlenfolgen1", "Zahlenfolgen", "KonvergenteZahlenfolge1"},
        {"Rotationskrper1", "Rotationskörper", "angente1"},
        {"Abitur1", "Abitur", "GKBWrttemberg19991"},
        {"Spiralen1", "Spiralen", "ArchimedischeSpirale2"},
        {"BesondereKurven1", "Polarkoordinaten", "Lemniskate1"},
        {"Spirograph1", "Spirograph", "Spirograph12"},
        {"Harmonograph1", "Harmonograph", "Symmetrisch11"},
        {"Lissajou1", "Lissajous-Figuren", "Lissajous12"},
        {"GedmpfteLissajousSchwingungen1", "Gedämpfte Lissajous-Figuren", "Schwingung11"},
    };
    for (const auto &g : gruppen) {
        auto *a = Form1->findChild<QAction *>(QLatin1String(g.gruppe));
        // Both the action and its submenu are needed in the next lines; an action without a menu
        // would give a null pointer there.
        ASSERT_TRUE(a && a->menu()) << g.gruppe;
        EXPECT_EQ(a->text(), QString::fromUtf8(g.text));
        ASSERT_FALSE(a->menu()->actions().isEmpty());
        // first() needs a list that is not empty, which the line before ensures.
        EXPECT_EQ(a->menu()->actions().first()->objectName(), QLatin1String(g.erstes));
    }
    EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("GKBayern20101"))->text(),
              QStringLiteral("GK Bayern 2010"));
    EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("Schwingung91"))->text(),
              QStringLiteral("Gedämpfte Lissajous-Figur 9"));
    antwort = ModalJa;
    // Index 2 is the third item of the group. It loads number 40, so the place in a submenu says
    // nothing about the place in the gallery.
    Form1->findChild<QAction *>(QStringLiteral("Abitur1"))->menu()->actions().at(2)->trigger();
    EXPECT_EQ(Graphik->merktagx, 40);
}

// Four polar examples in a row: the range in multiples of pi, the hidden axes, records that an
// example leaves out, and a row of another kind next to a polar one.
TEST_F(Beispielbibliothek, PolarCurvesWriteTheirPiRangeAndHideTheAxesWithTheirCaptions)
{
    Zeige();
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Rose2Click")));
    EXPECT_EQ(GibFunktionsart(1), faPolar);
    // The index of the tab is asked from GibArtReiter, since the number of a kind and the place of
    // its tab are not the same thing.
    EXPECT_EQ(Form1->TabControl3->currentIndex(), GibArtReiter(faPolar));
    // Polar ranges are stored as multiples of pi: -10 to 10 here means angles from -10 pi to 10
    // pi. The two edits below show the same multiples, not the angles.
    EXPECT_DOUBLE_EQ(GibBereichVonPi(1), -10);
    EXPECT_DOUBLE_EQ(GibBereichBisPi(1), 10);
    EXPECT_EQ(Form1->EvonxPi->text(), QStringLiteral("-10"));
    EXPECT_EQ(Form1->EbisxPi->text(), QStringLiteral("10"));
    EXPECT_FALSE(Graphik->CB3->isChecked());
    EXPECT_TRUE(Graphik->CB4->isChecked());
    // The boxes sichtx and sichty belong to the axis captions and have to follow the hidden axes,
    // just like the ids checked below.
    EXPECT_FALSE(Graphik->sichtx->isChecked());
    EXPECT_FALSE(Graphik->sichty->isChecked());
    EXPECT_EQ(Achsenbeschriftungen.at(1).id, 0);
    EXPECT_EQ(Achsenbeschriftungen.at(2).id, 0);
    // Only label 2 is written.
    EXPECT_TRUE(Beschriftungen.at(1).Text.isEmpty());
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Rose (rhodonea curve)"));
    EXPECT_DOUBLE_EQ(Beschriftungen.at(2).orty, 7.3);
    EXPECT_EQ(Beschriftungen.at(2).Schrift.color, 240);
    // r(0) = 3.5: the rose passes through (3.5|0) in its colour.
    EXPECT_TRUE(ZeigtBei(3.5, 0, Rgb(240)));
    EXPECT_TRUE(ZeigtBei(-3.5, 0, Rgb(240)));

    // Takes a copy of point 2 right after a reset as the yardstick. The next example writes points
    // 1 and 3 and passes over 2, which must then look as the reset left it.
    ResetAuf(mFunktionen);
    const TPunkte leer = Punkte.at(2);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Lemniskate1Click")));
    EXPECT_EQ(Punkte.at(1).Text, QStringLiteral("A"));
    EXPECT_EQ(Punkte.at(1).xStr, QStringLiteral("-3"));
    EXPECT_EQ(Punkte.at(3).Text, QStringLiteral("B"));
    EXPECT_EQ(Punkte.at(3).Farbe, 17352);
    EXPECT_EQ(Punkte.at(2).xStr, leer.xStr);
    EXPECT_EQ(Punkte.at(2).Text, leer.Text);
    EXPECT_EQ(Punkte.at(2).Farbe, leer.Farbe);

    // Circle and ellipse: row 2, polar as well, reaches (4|0).
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("BeiKE")));
    EXPECT_EQ(GibFunktionsart(2), faPolar);
    EXPECT_TRUE(ZeigtBei(4, 0, Rgb(255)));
    // This point has the distance sqrt(2 + 2) = 2 from the origin and lies at the angle 3 pi/4. It
    // is found in the other colour, so the two curves are told apart and do not stand in for each
    // other.
    EXPECT_TRUE(ZeigtBei(-std::sqrt(2.0), std::sqrt(2.0), Rgb(16711680)));

    // The Folium of Descartes: its asymptote is a row of kind 0 beside the polar row 1.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("KartesischesBlatt2Click")));
    EXPECT_EQ(GibFunktionsart(1), faPolar);
    // The kind belongs to a single row. Loading a polar row 1 must not turn row 2 polar as well,
    // or the straight line would be read as a radius.
    EXPECT_EQ(GibFunktionsart(2), faExplizit);
    EXPECT_DOUBLE_EQ(Funktionszeilen[2]->GibXvon(), -10);
    // The axes are visible and the captions have their id 1 again, although earlier examples in
    // this test hid them.
    EXPECT_TRUE(Graphik->CB3->isChecked());
    EXPECT_EQ(Achsenbeschriftungen.at(1).id, 1);
}

// A decimal comma inside an equation is not converted when the language changes, and the parser
// has to accept it in English too. The picture shows that it is also read as a decimal separator.
TEST_F(Beispielbibliothek, EquationsWithACommaStayAsWrittenAndDrawInBothLanguages)
{
    Zeige();
    antwort = ModalJa;
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("LogarithmischeSpirale2Click")));
        EXPECT_EQ(Gleichung(1), QStringLiteral("r(φ) =0,5*exp(0,1*φ)"));
        EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK()) << sprache;
        // r(0) = 0.5; the spiral winds out four times.
        EXPECT_TRUE(ZeigtBei(0.5, 0, Rgb(11216758))) << sprache;
        // The start point alone would be found even if the curve broke off early. More than 1000
        // pixels of the colour show that the spiral is really drawn out.
        EXPECT_GT(Farbbereich(11216758).first, 1000) << sprache;

        ASSERT_TRUE(LadeBeispiel(QStringLiteral("Schwingung31Click")));
        EXPECT_EQ(Gleichung(1), QStringLiteral("x(t) = 0,7*t*sin(1*t)"));
        EXPECT_EQ(GibZweitgleichung(1), QStringLiteral("y(t) = 0,7*t*sin(1,49*t+2,5)"));
        // The second equation is kept with the row and shown in an edit of its own; both must hold
        // the same text.
        EXPECT_EQ(Form1->Edit1p->text(), GibZweitgleichung(1));
        // For a parametric row this verdict comes after two equations with commas were written,
        // here including 1,49 and 2,5 in the second one.
        EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK()) << sprache;
        EXPECT_GT(Farbbereich(12076891).first, 1000) << sprache;
    }
}

// Follows several parametric examples one after another. Scale, range and line width differ from
// one to the next, so a value left over from a predecessor would be noticed.
TEST_F(Beispielbibliothek, ParametricCurvesTakeTheirRangeTextsScaleAndSecondEquation)
{
    Zeige();
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Schwingung11Click")));
    EXPECT_EQ(GibFunktionsart(1), faParameter);
    // With such a scale the curve would be reduced to a dot if an example forgot its factors; both
    // directions are checked since they are stored separately.
    EXPECT_DOUBLE_EQ(Graphik->faktor, 100);
    EXPECT_DOUBLE_EQ(Graphik->faktory, 100);
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibXvon(), 1);
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibXbis(), 432);

    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Symmetrisch11Click")));
    EXPECT_DOUBLE_EQ(Graphik->faktor, 5);
    EXPECT_DOUBLE_EQ(Graphik->faktory, 5);
    // The range goes to 30 pi, about 94.25. The end is a product with pi, so it is compared with a
    // tolerance.
    EXPECT_NEAR(Funktionszeilen[1]->GibXbis(), 30 * kPi, 1e-9);
    EXPECT_EQ(Funktionszeilen[1]->GibStaerke(), 0);

    // Lissajous 1 passes through (3|3) at φ = π/2 and (0|0) at φ = π/4... and 0.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Lissajous12Click")));
    // The previous example had the factor 5. The curve points below are right only if the scale is
    // back at 1.
    EXPECT_DOUBLE_EQ(Graphik->faktor, 1);
    EXPECT_TRUE(ZeigtBei(3, 3, Rgb(16711680)));
    EXPECT_TRUE(ZeigtBei(-3, 0, Rgb(16711680)));

    // The family of circles: row 2 is of kind 3 and empty; the upper bound reads "2Pi" again
    // after the finish.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("BeiKreisEllipse")));
    EXPECT_EQ(GibFunktionsart(2), faParameter);
    // Either an empty text or one that does not parse is accepted: what matters is that row 2
    // draws nothing while it keeps the parametric kind.
    EXPECT_TRUE(Gleichung(2).isEmpty() || !Funktionszeilen[2]->GibGleichungOK());
    EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("2Pi"));
    // The edit keeps the text as written while the row holds the number, about 6.283. Both have to
    // survive the finish of the load.
    EXPECT_NEAR(Funktionszeilen[1]->GibXbis(), 2 * kPi, 1e-9);
    EXPECT_EQ(Funktionszeilen[1]->GibZustand(), QStringLiteral(" Funktionenschar "));
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibTstep(), 0.3);
    EXPECT_EQ(Beschriftungen.at(1).Text, QStringLiteral("Kreise (Kurvenschar)"));

    // The rotated ellipse with its half-axes as rows 2 and 3 of kind 3.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("BeigedrehteEllipse")));
    for (int zeile : {1, 2, 3})
        EXPECT_EQ(GibFunktionsart(zeile), faParameter) << zeile;
    // The half-axis starts at 3*sin(3 pi/4)+2, about 4.12, for φ = 0. The added 2 is the y value
    // of the centre, which point 1 names as M(3|2).
    EXPECT_EQ(GibZweitgleichung(3), QStringLiteral("y(φ) = (3*cos(φ))*sin(3*pi/4)+2"));
    // From 0 to pi the cosine already goes from 1 to -1, which covers the whole axis once; a range
    // to 2 pi would draw it a second time backwards.
    EXPECT_NEAR(Funktionszeilen[3]->GibXbis(), kPi, 1e-12);
    EXPECT_EQ(Punkte.at(1).Text, QStringLiteral("M(3|2)"));
}

TEST_F(Beispielbibliothek, TheAlternatingSequenceKeepsThreeRowsAndShowsRowOne)
{
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("AlternierendeFolge1Click")));
    // The first entry is a filler, so that the index in this array is the number of the row.
    const QString erwartet[] = {QString(), QStringLiteral("f(x) = (0,8)^x"),
                                QStringLiteral("g(x) = -(0,8)^x"), QStringLiteral("a(n) = (-0,8)^n")};
    for (int zeile : {1, 2, 3})
        EXPECT_EQ(Gleichung(zeile), erwartet[zeile]) << zeile;
    // The rows must be different objects. If two entries pointed at the same one, writing the
    // sequence would replace the first curve.
    EXPECT_NE(Funktionszeilen[1], Funktionszeilen[3]);
    // The row number and the current row agree: row 1.
    EXPECT_EQ(Funktionsnummer, 1);
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[1]);
    EXPECT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("1."));
    // The edit has to show row 1, though row 3 holds the sequence. An edit still showing the text
    // of another row could write that text into row 1 at the next change.
    EXPECT_EQ(Form1->Edit1->text(), erwartet[1]);
    EXPECT_EQ(Funktionszeilen[3]->GibStaerke(), 10);
    EXPECT_DOUBLE_EQ(Graphik->faktory, 0.25);
    EXPECT_DOUBLE_EQ(Graphik->faktor, 2);
    EXPECT_EQ(Achsenbeschriftungen.at(1).Text, QStringLiteral("n"));
    EXPECT_EQ(Achsenbeschriftungen.at(2).Text, QStringLiteral("a(n)"));
    // Whichever row the panels show, the rows keep their equations.
    Form1->ComboBox1->setCurrentIndex(2);
    // Index 2 is row 3. The switch fills the edits anew, and filling them must not be taken for
    // typing, or the text of one row would end up in another.
    Form1->ComboBox1Change(Form1->ComboBox1);
    EXPECT_EQ(Form1->Edit1->text(), erwartet[3]);
    Form1->ComboBox1->setCurrentIndex(0);
    Form1->ComboBox1Change(Form1->ComboBox1);
    for (int zeile : {1, 2, 3})
        EXPECT_EQ(Gleichung(zeile), erwartet[zeile]) << zeile;
}

// Each of the two examples without visible axes is followed by the same solid, which has to show
// them again although it does not depend on its predecessor. The rest checks stored values that
// look unusual but are intended.
TEST_F(Beispielbibliothek, HiddenAxesComeBackWithTheNextExampleAndSolidsKeepTheirBounds)
{
    antwort = ModalJa;
    for (const char *versteckt : {"Schar31Click", "PirksKolibri2Click"}) {
        ASSERT_TRUE(LadeBeispiel(QLatin1String(versteckt)));
        // Of the two boxes only CB3 is cleared here while CB4 stays on, unlike in the test with
        // the line "sicht achsen=0 skaliert=0".
        EXPECT_FALSE(Graphik->CB3->isChecked()) << versteckt;
        EXPECT_TRUE(Graphik->CB4->isChecked()) << versteckt;
        EXPECT_EQ(Achsenbeschriftungen.at(1).id, 0);
        EXPECT_EQ(Achsenbeschriftungen.at(2).id, 0);
        EXPECT_FALSE(Graphik->sichtx->isChecked());
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("Rotationskrperumy1Click")));
        EXPECT_TRUE(Graphik->CB3->isChecked());
        EXPECT_EQ(Achsenbeschriftungen.at(1).id, 1);
        EXPECT_EQ(Achsenbeschriftungen.at(2).id, 1);
        EXPECT_TRUE(Graphik->sichtx->isChecked());
        EXPECT_TRUE(Graphik->sichty->isChecked());
    }
    // Row 3 runs from -0.05 down to -3, as written.
    EXPECT_DOUBLE_EQ(Funktionszeilen[3]->GibXvon(), -0.05);
    // The start is greater than the end, and the two are not swapped when stored. Code that needs
    // the smaller bound first cannot rely on the order of the fields.
    EXPECT_DOUBLE_EQ(Funktionszeilen[3]->GibXbis(), -3);
    EXPECT_EQ(Flaechen.at(2).zwischen, 5);
    EXPECT_EQ(Flaechen.at(2).und, 7);
    EXPECT_EQ(Senkrechten.at(1).ybisStr, QStringLiteral("8"));
    // A dense family is stored as given.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("ParabelSchar41Click")));
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibTvon(), -30);
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibTstep(), 0.1);
    EXPECT_EQ(Funktionszeilen[1]->GibFarbe2(), 16776960);
}

// Looks at texts that an example puts together from numbers, then at the records it leaves alone.
// The latter must have the content of the reset and not that of the example loaded before.
TEST_F(Beispielbibliothek, ExamProblemsBuildNumbersWithTheSeparatorAndWriteOnlyTheirRecords)
{
    antwort = ModalJa;
    const struct
    {
        int sprache;
        // gerade and punkt3 change their separator with the language; hoehe has a point in both
        // cases. The blanks in the equation are part of the text and are compared too.
        const char *gerade, *hoehe, *punkt3;
    } faelle[] = {
        {0, "y(x) = 1,18*x +0,736", "7,524", "(3|-0,5)"},
        {1, "y(x) = 1.18*x +0.736", "7.524", "(3|-0.5)"},
    };
    for (const auto &f : faelle) {
        WaehleSprache(f.sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("BeiAbiBay1")));
        EXPECT_EQ(Gleichung(2), QString::fromUtf8(f.gerade));
        EXPECT_EQ(Gleichung(3), QStringLiteral("y(x) = ") + QLatin1String(f.hoehe));
        EXPECT_TRUE(Funktionszeilen[2]->GibGleichungOK());
        EXPECT_EQ(Senkrechten.at(2).ybisStr, QLatin1String(f.hoehe));
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("GKBayern20101Click")));
        EXPECT_EQ(Punkte.at(3).Text, QLatin1String(f.punkt3));
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("GKHansestadtHamburg20071Click")));
        // The separator is put in at %1, so German gives 0,02*x^3 and English 0.02*x^3. The
        // division by 100000 fits the caption y/100 000 checked below: for x = 0 the value is
        // 500000/100000 = 5.
        EXPECT_EQ(Gleichung(1), QStringLiteral("K(x)= (0%1").arg(f.sprache ? '.' : ',')
                                    + QStringLiteral("02*x^3-18*x^2+6000*x+500000)/100000"));
        EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK());
    }
    // The loop ended in English; the texts that follow are checked in German.
    WaehleSprache(0);
    // Hamburg: 100 units per cm across, 5 up, the y caption and the title in label 1.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("GKHansestadtHamburg20071Click")));
    EXPECT_DOUBLE_EQ(Graphik->faktor, 100);
    EXPECT_DOUBLE_EQ(Graphik->faktory, 5);
    EXPECT_EQ(Achsenbeschriftungen.at(2).Text, QStringLiteral("y/100 000"));
    EXPECT_EQ(Beschriftungen.at(1).Text, QStringLiteral("GK Hamburg"));
    EXPECT_DOUBLE_EQ(Beschriftungen.at(4).kortx, 500);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("LKMatheBayern20021Click")));
    EXPECT_EQ(Beschriftungen.at(1).Text, QStringLiteral("LK Bayern"));

    // What a reset leaves in the records these examples pass over.
    ResetAuf(mFunktionen);
    // These are copies by value. References would show the records after the next load, and the
    // comparison would then compare each record with itself.
    const TPunkte punkt2 = Punkte.at(2);
    const TBeschrift label1 = Beschriftungen.at(1), label3 = Beschriftungen.at(3);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("GKBerlin20071Click")));
    EXPECT_EQ(Punkte.at(1).Text, QStringLiteral("H"));
    EXPECT_EQ(Punkte.at(3).yStr, QStringLiteral("0,736"));
    // Point 2 is passed over by this example, while points 1 and 3 are written. Position, text and
    // colour are compared with the copy taken after the reset.
    EXPECT_EQ(Punkte.at(2).xStr, punkt2.xStr);
    EXPECT_EQ(Punkte.at(2).Text, punkt2.Text);
    EXPECT_EQ(Punkte.at(2).Farbe, punkt2.Farbe);
    // This example writes labels 2, 4, 5 and 6. Labels 1 and 3 must equal the copies even though
    // another example was loaded since the reset, so each load has to reset the labels itself.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("LKG9Bayern20111Click")));
    for (int k : {2, 4, 5, 6})
        EXPECT_FALSE(Beschriftungen.at(k).Text.isEmpty()) << k;
    EXPECT_EQ(Beschriftungen.at(6).Text, QStringLiteral("(III)"));
    EXPECT_EQ(Beschriftungen.at(1).Text, label1.Text);
    EXPECT_EQ(Beschriftungen.at(3).Text, label3.Text);
    EXPECT_EQ(Beschriftungen.at(3).ortx, label3.ortx);
    // Point 2 of the origin has no name.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("LKBayern20071Click")));
    EXPECT_TRUE(Punkte.at(2).Text.isEmpty());
    EXPECT_EQ(Punkte.at(3).Text, QStringLiteral("W(e²|e²/2)"));
}

// Checks scales and families of the distribution examples, compares drawn curves with values known
// from mathematics, and finally moves the view to tell movable labels from a fixed one.
TEST_F(Beispielbibliothek, GammaAndNormalDistributionExamples)
{
    Zeige();
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("BeiGamma1")));
    // 0.025 units per cm although the y bar stands at -2; 5 units per cm across.
    EXPECT_EQ(Graphik->TrackBar1->value(), -2);
    EXPECT_DOUBLE_EQ(Graphik->faktory, 0.025);
    EXPECT_DOUBLE_EQ(Graphik->faktor, 5);
    // Marks that the vertical unit is given freely; the bar at -2 and the factor 0.025 are both
    // kept, and neither is computed back from the other.
    EXPECT_TRUE(Graphik->einheitymode);
    EXPECT_EQ(Achsenbeschriftungen.at(2).Text, QStringLiteral("f(x,n)"));
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibTstep(), 4);
    EXPECT_DOUBLE_EQ(Funktionszeilen[2]->GibTvon(), 10);
    EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK());
    EXPECT_EQ(Beschriftungen.at(1).Schrift.style, TFontStyles(0));
    // The density for n = 1 is drawn (its start colour); for n = 5 at x = 3 about 0.154.
    EXPECT_GT(Farbbereich(4259584).first, 50);

    ASSERT_TRUE(LadeBeispiel(QStringLiteral("BeiGammaKugel")));
    // Two rows hold the same formula and differ in the width of their lines, so they have to be
    // stored as separate rows with their own settings.
    EXPECT_EQ(Gleichung(1), Gleichung(2));
    EXPECT_EQ(Funktionszeilen[1]->GibStaerke(), 1);
    EXPECT_EQ(Funktionszeilen[2]->GibStaerke(), 9);
    EXPECT_EQ(Achsenbeschriftungen.at(2).Text, QStringLiteral("V<t>1</t>(n)"));
    EXPECT_DOUBLE_EQ(Graphik->faktor, 2);
    // The value looked up next is 2*pi^1.25/(2.5*Γ(1.25)), about 3.69. It lies between the area pi
    // of the unit disc and the volume 4.19 of the unit ball, as it should for 2.5 dimensions.
    EXPECT_DOUBLE_EQ(Graphik->faktory, 1);
    // The volume of the 2.5-dimensional unit ball lies on the drawn curve.
    EXPECT_TRUE(ZeigtBei(2.5, 2 * std::pow(kPi, 1.25) / (2.5 * std::tgamma(1.25)), Rgb(255)));

    ASSERT_TRUE(LadeBeispiel(QStringLiteral("BeiVerteilung")));
    // A normal distribution function reaches 0.5 at its mean. The value 0.8413447 in the next line
    // is the one that belongs to one standard deviation above the mean.
    EXPECT_TRUE(ZeigtBei(0, 0.5, Rgb(255)));
    EXPECT_TRUE(ZeigtBei(10, 0.8413447, Rgb(16711680)));
    // Labels 1 and 2 move with the coordinate system, label 3 stays on the sheet: with the
    // rows and the grid in other colours and label 3 in its own, shift the view.
    for (int zeile : {1, 2})
        Funktionszeilen[std::size_t(zeile)]->SetzeFarbe(32768);
    constexpr TColor kTitel = 0x8000FF;
    Beschriftungen.at(3).Schrift.color = kTitel;
    // The colours were changed directly in the records, which does not draw by itself. This call
    // renews the picture, so the measurements before the shift already see the new colours.
    Graphik->GraphikResize(Graphik);
    const auto [n1, vorher1] = Farbbereich(255);
    const auto [n2, vorher2] = Farbbereich(16711680);
    const auto [n3, vorher3] = Farbbereich(kTitel);
    // Without pixels the rectangle would be empty and its edges meaningless, so these three checks
    // have to come before any comparison of positions.
    ASSERT_GT(n1, 20);
    ASSERT_GT(n2, 20);
    ASSERT_GT(n3, 20);
    Graphik->PfeilrClick(Graphik->Pfeilr);
    const QRect nachher1 = Farbbereich(255).second, nachher2 = Farbbereich(16711680).second;
    // The left edges give the distance of the shift. It must not be 0, it must be the same for
    // both movable labels, and an unchanged top edge shows that the movement is purely horizontal;
    // the title has to keep its whole rectangle.
    const int dx = nachher1.left() - vorher1.left();
    EXPECT_NE(dx, 0);
    EXPECT_EQ(nachher2.left() - vorher2.left(), dx);
    EXPECT_EQ(nachher1.top(), vorher1.top());
    EXPECT_EQ(Farbbereich(kTitel).second, vorher3);
}

// Goes through the formula examples with unusual settings: scales apart from the bar positions,
// tabs chosen in two windows, very small steps, degrees, and the different ways to start an
// example.
TEST_F(Beispielbibliothek, FormulaExamplesKeepTheirParametersScalesAndTabs)
{
    antwort = ModalJa;
    // The x bar cannot go below its first position: it stands at -4, the factor is 0.005.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton229Click")));
    EXPECT_EQ(Graphik->TrackBar2->value(), Graphik->TrackBar2->minimum());
    // Fixes the limit itself. The line before would also hold if the minimum of the bar were
    // changed, and then the meaning of its positions would shift unnoticed.
    EXPECT_EQ(Graphik->TrackBar2->minimum(), -4);
    EXPECT_DOUBLE_EQ(Graphik->faktor, 0.005);
    EXPECT_EQ(Achsenbeschriftungen.at(3).Art, 1);
    EXPECT_EQ(GibFunktionsart(1), faFesteParameter);
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibVakut(2), 540);
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibVbis(1), 600);
    EXPECT_EQ(Achsenbeschriftungen.at(1).Text, QStringLiteral("t (s)"));

    // Noise cancelling ends with f2 chosen in both parameter tab sets.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton230Click")));
    const int hauptreiter = Form1->TabSetV->currentIndex();
    // The parameter window has a tab set with the same object name as the main window. The search
    // therefore starts at parameterfenster, so that its own tab set is found.
    const int dialogreiter =
        parameterfenster->findChild<QTabBar *>(QStringLiteral("TabSetV"))->currentIndex();
    // Index 1 is the second tab, f2. Both windows must agree, or one would change the parameters
    // of a different row than the other shows.
    EXPECT_EQ(hauptreiter, 1);
    EXPECT_EQ(dialogreiter, 1);
    EXPECT_FALSE(Beschriftungen.at(2).vorne);
    EXPECT_TRUE(Beschriftungen.at(3).vorne);
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibVakut(4), -1.9);

    // A y factor no bar position gives; two rows of the same formula.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton178Click")));
    EXPECT_DOUBLE_EQ(Graphik->faktory, 20);
    // The bar rests at 4 while the factor is 20, so the factor must not be computed again from the
    // bar after the load.
    EXPECT_EQ(Graphik->TrackBar1->value(), 4);
    EXPECT_DOUBLE_EQ(Funktionszeilen[2]->GibVakut(2), 5.27);
    EXPECT_EQ(GibFunktionsart(2), faFesteParameter);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton224Click")));
    // EXPECT_DOUBLE_EQ compares relative to the size of the number, so a step rounded to 0 or to a
    // few decimals on the way through a text would fail.
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibVstep(2), 0.000001);
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Fe: α ≈ 1,2∙10<h>-5</h>/ K"));

    // The projectile: degrees; the family of envelopes keeps row 2 an ordinary family.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton166Click")));
    EXPECT_TRUE(Form1->Bog->isChecked());
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibVakut(3), 4);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Hue1Click")));
    // Row 2 is a family of the ordinary kind beside a formula row 1, so the kind of row 1 must not
    // be carried over to it.
    EXPECT_EQ(GibFunktionsart(2), faExplizit);
    EXPECT_EQ(GibFunktionsart(1), faFesteParameter);
    EXPECT_DOUBLE_EQ(Funktionszeilen[2]->GibTbis(), 90);
    EXPECT_TRUE(Form1->Bog2->isChecked());
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Wurfparabelschar"));
    // In English the labels take their longer forms.
    Einstellungen.Sprache = 1;
    // The language is set in Einstellungen and through WaehleSprache, so that both agree while the
    // example writes its labels.
    WaehleSprache(1);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Hue1Click")));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Family of projectile parabolas - Parabolas"));
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton276Click")));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Family of functions - Lines"));
    // Both are taken back here; TearDown of this fixture calls WaehleSprache(0) but does not touch
    // Einstellungen.Sprache.
    Einstellungen.Sprache = 0;
    WaehleSprache(0);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton276Click")));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Geradenschar"));

    // The buttons of the formula panel load their examples.
    auto *knopf = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton157"));
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->text(), QStringLiteral("Geradengleichung"));
    knopf->click();
    // The same number is reached by the button, the gallery and the loader name
    // SpeedButton157Click; the equation in the next line shows that the load really followed.
    EXPECT_EQ(Graphik->merktagx, 118);
    EXPECT_EQ(Gleichung(1), QStringLiteral("y(x,m,b) = m∙x+b"));
    // So does the formula menu of the graph window's "Beispiele" button.
    auto *formeln = Form1->findChild<QMenu *>(QStringLiteral("PopupMenu4"));
    ASSERT_TRUE(formeln);
    // The items of this menu have names of their own: ma5n leads to 122, the place of "k", and
    // Hue3 to 132. The search starts at the menu itself, so an item elsewhere in the window with
    // the same name is not picked up.
    for (const auto &[name, nummer] : {std::pair{"ph7n", 126}, {"Hue2", 131}, {"ma5n", 122}, {"Hue3", 132}}) {
        QAction *a = formeln->findChild<QAction *>(QLatin1String(name));
        ASSERT_TRUE(a) << name;
        a->trigger();
        EXPECT_EQ(Graphik->merktagx, nummer) << name;
    }
    EXPECT_EQ(formeln->findChild<QAction *>(QStringLiteral("Hue0"))->text(),
              QStringLiteral("Funktionenscharen und Hüllkurven"));
    // An entry that just opens a submenu has no example. property() gives an invalid QVariant for
    // a name that was never set, which distinguishes it from an empty name.
    EXPECT_FALSE(formeln->findChild<QAction *>(QStringLiteral("Physik4"))->property("beispiel").isValid());
}

// Here the number 9.81 is put into equations and labels with the separator of the language. That
// differs from equations written literally, which keep their comma in English.
TEST_F(Beispielbibliothek, PhysicsFunctionsBuildTheirNumbersWithTheSeparator)
{
    antwort = ModalJa;
    // Each tuple holds the language and the two texts expected in it; 0.5 in the label and -1/2 in
    // the equation are the same factor, and only the first needs a separator.
    for (const auto &[sprache, g, halb] : {std::tuple{0, "9,81", "0,5"}, std::tuple{1, "9.81", "0.5"}}) {
        WaehleSprache(sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("freierFall2Click")));
        EXPECT_EQ(Gleichung(1), QStringLiteral("s(t) = -1/2*") + QLatin1String(g) + QStringLiteral("*t^2"));
        EXPECT_EQ(Gleichung(2), QStringLiteral("v(t) = -") + QLatin1String(g) + QStringLiteral("*t"));
        EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK());
        EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("s(t) = -") + QLatin1String(halb) + QStringLiteral("gt²"));
    }
    // The loop ended with language 1, and the checks from here on see that last load; this is why
    // the caption below is expected in English.
    EXPECT_DOUBLE_EQ(Graphik->faktory, 10);
    EXPECT_TRUE(Flaechen.at(1).Art);
    EXPECT_EQ(Achsenbeschriftungen.at(1).Text, QStringLiteral("Time t"));
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Sgezahn1Click")));
    EXPECT_EQ(Funktionszeilen[1]->GibZustand(), QStringLiteral(" Funktionenschar "));
    EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibTvon(), -3);
    // Being a family is a state of the row and not a kind: the row remains explicit although its
    // parameter starts at -3.
    EXPECT_EQ(GibFunktionsart(1), faExplizit);
}

} // namespace

namespace {

// The reset inside a load adjusts the panels to the default kind, which could take the user away
// from the formula tab. The test starts one example from that tab and one from another and expects
// the formula panels both times.
TEST_F(Beispielbibliothek, FormulaExamplesKeepTheFormulaTabAndItsPanelsThroughTheReset)
{
    // The reset adjusts the kind panels through this service, as the program does.
    TDienstErsatz<void()> anpassen(&TDienste::buttonsanpassen, [] { Form1->buttonsanpassen(); });
    antwort = ModalJa;
    // isVisible() is true only if the parents are shown as well, so the windows must be open
    // before the visibility of a panel says anything.
    Zeige();
    auto *beispiele = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBox97"));
    ASSERT_TRUE(beispiele);
    EXPECT_EQ(beispiele->title(), QStringLiteral(" Beispiele "));
    EXPECT_FALSE(beispiele->isVisible());
    // Switching the tab has to bring out both groups: the formula group and the one with the
    // examples, which was hidden a moment ago.
    Form1->TabControl3->setCurrentIndex(GibArtReiter(faFesteParameter));
    ASSERT_TRUE(Form1->GroupBox67->isVisible());
    EXPECT_TRUE(beispiele->isVisible());
    // The group stands below the formula group, its hidden buttons stay hidden.
    EXPECT_GE(beispiele->y(), Form1->GroupBox67->geometry().bottom());
    // The group itself is visible at this point, so a false result of isVisible() comes from the
    // button's own state. The hidden buttons must still exist and have a text.
    for (const auto &[name, sichtbar] : {std::pair{"SpeedButton157", true}, {"SpeedButton230", true},
                                         {"SpeedButton276", true}, {"SpeedButton285", true},
                                         {"SpeedButton224", false}, {"SpeedButton178", false}}) {
        auto *knopf = beispiele->findChild<QToolButton *>(QLatin1String(name));
        ASSERT_TRUE(knopf) << name;
        EXPECT_EQ(knopf->isVisible(), sichtbar) << name;
        EXPECT_FALSE(knopf->text().isEmpty()) << name;
    }

    // Started from the formula tab, the example stays there and so do its panels.
    beispiele->findChild<QToolButton *>(QStringLiteral("SpeedButton163"))->click();
    EXPECT_EQ(Graphik->merktagx, 120);
    EXPECT_EQ(Form1->TabControl3->currentIndex(), GibArtReiter(faFesteParameter));
    EXPECT_EQ(GibFunktionsart(1), faFesteParameter);
    EXPECT_TRUE(Form1->GroupBox67->isVisible());
    EXPECT_TRUE(beispiele->isVisible());
    // This flag may be set only while the example loads. If it stayed on, later resets would go on
    // treating the formula tab as the one to keep.
    EXPECT_FALSE(Form1->beispielformel);

    // Started from the function tab, the kind switch brings the formula tab.
    Form1->TabControl3->setCurrentIndex(0);
    // Confirms that the panels really disappear with the tab, so that finding them after the load
    // is a result of the load.
    EXPECT_FALSE(beispiele->isVisible());
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton157Click")));
    EXPECT_EQ(Form1->TabControl3->currentIndex(), GibArtReiter(faFesteParameter));
    EXPECT_TRUE(Form1->GroupBox67->isVisible());
}

// Replaces the opening of addresses with a list, so that the clicks are recorded and no browser
// starts.
TEST_F(Beispielbibliothek, TheHelpButtonsOfTheFormulaExamplesOpenTheirTutorialPages)
{
    QStringList geoeffnet;
    // The lambda refers to the local list, so it has to be removed before the function ends. This
    // is done right after the clicks and before the checks, as a failing ASSERT returns early.
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet << url.toString(); });
    auto *beispiele = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBox97"));
    ASSERT_TRUE(beispiele);
    for (const char *name : {"SpeedButton238", "SpeedButton253"})
        beispiele->findChild<QToolButton *>(QLatin1String(name))->click();
    SetzeAdressOeffner({});
    // The two entries are accessed by index below, so their number has to be certain first; the
    // order is that of the clicks.
    ASSERT_EQ(geoeffnet.size(), 2);
    // The beginning depends on the language and is therefore taken from the language texts, while
    // the page name at the end is fixed.
    EXPECT_TRUE(geoeffnet[0].startsWith(Sprachtext(521))) << geoeffnet[0].toStdString();
    EXPECT_TRUE(geoeffnet[0].endsWith(QStringLiteral("/fe7.html")));
    EXPECT_TRUE(geoeffnet[1].endsWith(QStringLiteral("/galerie13.html")));
    // The hint holds the address only while it opens.
    EXPECT_TRUE(beispiele->findChild<QToolButton *>(QStringLiteral("SpeedButton238"))->toolTip().isEmpty());
}

// Loading a formula example opens the parameter window if the graph window is maximised. The test
// goes through three cases: not maximised, maximised and accepted, and maximised and declined.
TEST_F(Beispielbibliothek, AFormulaExampleOpensTheParameterWindowOfTheMaximisedGraphEvenWhenDeclined)
{
    QWidget *formel = GibFormular(QStringLiteral("Formel_Dlg"));
    ASSERT_TRUE(formel);
    // Hidden explicitly, so that a visible window later on is the work of the load and not a
    // leftover from the start.
    formel->hide();
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton157Click")));
    EXPECT_FALSE(formel->isVisible()); // not maximised
    Graphik->show();
    Graphik->showMaximized();
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SpeedButton226Click")));
    EXPECT_TRUE(formel->isVisible());
    // The window now has the graph window as its Qt parent, which deletes its children, while the
    // fixture's unique_ptr owns it too. TearDown therefore has to release it before the graph
    // window goes.
    EXPECT_EQ(formel->parentWidget(), Graphik);
    EXPECT_FALSE(Graphik->resetGraphik);
    // Takes back the yes of the earlier loads; otherwise the next load would not ask, and the
    // prepared no would have no effect.
    Form1->AntwortJa = false;
    antwort = ModalNein;
    const QString vorher = Gleichung(1);
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("SpeedButton167Click")));
    // The equation is still the one of the example accepted before, so the declined load changed
    // no row although the window belonging to it is on the screen.
    EXPECT_EQ(Gleichung(1), vorher);
    EXPECT_TRUE(formel->isVisible()); // open already: it stays open
    EXPECT_FALSE(Graphik->resetGraphik);
    formel->hide();
    Graphik->showNormal();
}

} // namespace
