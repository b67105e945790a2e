/*
 * Clicks the example buttons of the Mandelbrot and Julia panels and checks which settings each one
 * writes and which it must leave alone. Record 41 holds the Mandelbrot settings and record 42 the
 * Julia ones, but a button may write to both, so the tests look at the two together. The last test
 * reads the example table directly and checks its captions in both languages.
 */
#include "fractals/panel_examples.h"

#include "fractal_test_globals.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Panelbeispiele = FraktalFenstertest;

// Gives null if the group or the button is missing.
QToolButton *Knopf(const char *gruppe, const char *name)
{
    QWidget *g = Fraktalelement(gruppe);
    return g ? g->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
}

TEST_F(Panelbeispiele, JuliaKnopfLaesstDieMandelbrotEinstellungen)
{
    // A copy, not a reference: it must keep the values from before the click for the comparisons
    // below.
    const TFunktionSpeicher mandelbrot = Funktionsspeicher[41];
    // Set after the copy and to 1, so that the button's clearing of the flag can be seen.
    Funktionsspeicher[41].id = 1;
    Reiter()->setCurrentIndex(1);
    QToolButton *manowar = Knopf("GroupBox15", "SpeedButton26");
    ASSERT_TRUE(manowar);
    EXPECT_FALSE(manowar->icon().isNull()) << "the button shows a small picture of its example";
    EXPECT_EQ(manowar->toolTip(), QStringLiteral("Manowar Julia"));
    manowar->click();
    const TFunktionSpeicher &julia = Funktionsspeicher[42];
    EXPECT_EQ(julia.Xvon, -0.492);
    EXPECT_EQ(julia.ybis, -0.135);
    EXPECT_EQ(julia.avon, 0.028);
    EXPECT_EQ(julia.abis, -0.025);
    EXPECT_EQ(julia.astep, 100);
    EXPECT_EQ(julia.Staerke, 6);
    // The strength goes into both records, although the example is a Julia set.
    EXPECT_EQ(Funktionsspeicher[41].Staerke, 6);
    EXPECT_EQ(Funktionsspeicher[41].id, 0) << "the Julia buttons clear record 41's invers flag";
    // The Mandelbrot window, start value and limit stay.
    EXPECT_EQ(Funktionsspeicher[41].Xvon, mandelbrot.Xvon);
    EXPECT_EQ(Funktionsspeicher[41].yvon, mandelbrot.yvon);
    EXPECT_EQ(Funktionsspeicher[41].avon, mandelbrot.avon);
    EXPECT_EQ(Funktionsspeicher[41].astep, mandelbrot.astep);
    EXPECT_EQ(Form36->Zelle(2, 0), QStringLiteral("Manowar"));
    EXPECT_EQ(Graphik->ComboBox5->currentText(), QStringLiteral("13"));
    EXPECT_EQ(Graphik->ComboBox6->currentText(), QStringLiteral("9"));
    EXPECT_EQ(Funktionsspeicher[44].Modus, 3);
    EXPECT_EQ(Funktionsspeicher[45].Modus, 2);
    EXPECT_FALSE(Form1->beispielwahl);
}

TEST_F(Panelbeispiele, MandelbrotKnoepfeSchreibenIhrenSatz)
{
    const int merk = Graphik->merktagf;
    Knopf("GroupBox13", "SpeedButton22")->click();
    EXPECT_EQ(Form36->Zelle(2, 0), QStringLiteral("Mandelbar"));
    EXPECT_EQ(Funktionsspeicher[41].Takut, 1.2);
    // The edit shows the stored 1.2 with a decimal comma and two places.
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("1,20"));
    EXPECT_EQ(Form1->ComboBox3->currentIndex(), 3);

    // "Magnet 1" keeps its reversed window as it is.
    Knopf("GroupBox13", "SpeedButton24")->click();
    EXPECT_EQ(Funktionsspeicher[41].Xvon, 1.6452);
    // Only x runs backwards, from 1.6452 down to 1.6265, while y rises. Sorting the limits on
    // loading would mirror the picture.
    EXPECT_EQ(Funktionsspeicher[41].Xbis, 1.6265);
    EXPECT_LT(Funktionsspeicher[41].yvon, Funktionsspeicher[41].ybis);

    // "Burning Ship" changes one colour and the outer offset after its preset.
    Knopf("GroupBox13", "SpeedButton25")->click();
    EXPECT_EQ(Funktionsspeicher[42].Farbe, TColor(8930304));
    // The changed colour lies in two places, the record and the colour table, and both must agree.
    EXPECT_EQ(Fraktalfarben[3], 8930304U);
    EXPECT_EQ(Funktionsspeicher[41].bbis, 71);
    EXPECT_EQ(Graphik->merktagf, merk) << "the buttons set no gallery number";

    // The buttons are clicked one after another without a reset, so this one starts from the
    // settings Burning Ship left.
    Knopf("GroupBox13", "SpeedButton23")->click();
    EXPECT_EQ(Funktionsspeicher[41].id, 1) << "Mandeldrop is drawn inverted";
}

TEST_F(Panelbeispiele, BeschriftungInBeidenSprachen)
{
    // The indices rely on the order of the table: 0 is the Mandelbrot set, 3 Magnet 1, 7 the Julia
    // set and 9 Burning Ship Julia. Moving an entry means changing them here.
    const TPanelbeispiel &julia = GibPanelbeispiele()[7];
    EXPECT_EQ(GibPanelbeispieltext(julia, true), QStringLiteral("Julia-Menge"));
    EXPECT_EQ(GibPanelbeispieltext(GibPanelbeispiele()[3], true), QStringLiteral("Magnet 1"));
    EXPECT_EQ(GibPanelbeispieltext(GibPanelbeispiele()[9], true), QStringLiteral("Burning Ship Julia"));
    // The German captions are checked before this switch, the English ones after it.
    WaehleSprache(1);
    EXPECT_EQ(GibPanelbeispieltext(julia, false), QStringLiteral("Julia set"));
    EXPECT_EQ(GibPanelbeispieltext(GibPanelbeispiele()[0], false), QStringLiteral("Mandelbrot set"));
}

} // namespace
