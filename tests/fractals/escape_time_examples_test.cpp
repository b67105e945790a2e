/*
 * Loads the escape-time examples into the real windows and checks what arrives in the global state
 * the drawing works from: the records in Funktionsspeicher, Modusnummer and the controls. One test
 * runs through the whole table and draws each example small; the others follow single examples,
 * the editor's button and the gallery entries. Since loading overwrites the same records each
 * time, the expectations have to follow directly after their load.
 */
#include "fractals/complex_formula_editor.h"
#include "fractals/escape_time_examples.h"

#include "document/document_bounds.h"
#include "fractal_test_globals.h"
#include "shell/services.h"
#include "windows/example_shows.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Both windows in the module "Fraktale" with the complex formula editor; the preview group is
// kept small so the previews the loaders draw stay cheap.
class Fluchtbeispiele : public FraktalFenstertest
{
protected:
    void SetUp() override
    {
        FraktalFenstertest::SetUp();
        Fraktalelement("GroupBox7")->resize(40, 34);
    }
    void ErzeugeZusatzfenster() override { ErzeugeForm35(); }
    void LoescheZusatzfenster() override { delete Form35; }
};

TEST_F(Fluchtbeispiele, JedesBeispielLaedtUndZeichnet)
{
    // Starting on another tab shows, for the first example, that the loader itself switches to tab
    // 6.
    Form1->TabSet1->setCurrentIndex(0);
    for (const TFluchtbeispiel &b : GibFluchtbeispiele()) {
        SCOPED_TRACE(b.lader);
        LadeFluchtbeispiel(b);
        // Julia examples keep their range in record 42, the others in 41. Formula number and
        // exponent are read from 41 in both cases, as the checks below do.
        const int nummer = b.julia ? 42 : 41;
        EXPECT_EQ(Form1->TabSet1->currentIndex(), 6);
        EXPECT_EQ(Modusnummer, nummer);
        EXPECT_EQ(Graphik->merktagf, b.nummer);
        const TFunktionSpeicher &satz = Funktionsspeicher[nummer];
        EXPECT_EQ(satz.Xvon, b.Xvon);
        EXPECT_EQ(satz.Xbis, b.Xbis);
        EXPECT_EQ(satz.yvon, b.yvon);
        EXPECT_EQ(satz.ybis, b.ybis);
        EXPECT_EQ(satz.avon, b.avon);
        EXPECT_EQ(satz.astep, b.nmax);
        // Saved, the example opens with its own counts: they lie in their edits' ranges.
        EXPECT_TRUE(satz.astep >= kKleinsteIterationen && satz.astep <= kHoechsteIterationen) << satz.astep;
        EXPECT_TRUE(satz.bstep >= kKleinsterFluchtradius && satz.bstep <= kGroessterFluchtradius) << satz.bstep;
        EXPECT_EQ(Funktionsspeicher[41].Staerke, b.formel);
        EXPECT_DOUBLE_EQ(Funktionsspeicher[41].Takut, b.editorD > 0 ? b.editorD : b.d);
        EXPECT_EQ(Graphik->ComboBox5->currentText().toInt(), b.breite);
        EXPECT_FALSE(Form1->beispielwahl);
        if (b.editor) {
            EXPECT_TRUE(parserfunk) << "the editor took the formula over";
            EXPECT_EQ(Funktionsspeicher[41].xStep, b.editor == 'R' ? 1.0 : 0.0);
        }
        // The expected return value is the image's width, so both have to change together.
        QImage bild(24, 16, QImage::Format_RGB32);
        EXPECT_EQ(ZeichnenFraktale(bild, nummer, TZeichenziel::Bild), 24);
    }
}

TEST_F(Fluchtbeispiele, RaenderMagnetUndEditorknoepfe)
{
    LadeFluchtbeispiel(*GibFluchtbeispiel(23));
    EXPECT_EQ(Funktionsspeicher[41].Takut, 3.0);
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("3,00"));
    EXPECT_EQ(Funktionsspeicher[43].Gleichung, QStringLiteral("z^3+c"));

    LadeFluchtbeispiel(*GibFluchtbeispiel(3));
    // This example runs from the larger X to the smaller; the loader must keep that order, not
    // sort the bounds.
    EXPECT_EQ(Funktionsspeicher[41].Xvon, 1.6473);
    EXPECT_EQ(Funktionsspeicher[41].Xbis, 1.6254);
    EXPECT_FALSE(Form35->isVisible()) << "a fixed formula hides the editor";

    // The editor's button of Formel2J3 sets number 21 and the real pair.
    Reiter()->setCurrentIndex(1);
    QToolButton *knopf = Form35->findChild<QToolButton *>(QStringLiteral("SpeedButton04"));
    ASSERT_TRUE(knopf);
    // isHidden asks about the button's own state; isVisible would also depend on its parents being
    // shown.
    EXPECT_FALSE(knopf->isHidden());
    knopf->click();
    EXPECT_EQ(Graphik->merktagf, 21);
    // The real pair is spread over two records, the x part in 41 and the y part in 42, and both
    // carry the marker 1.0.
    EXPECT_EQ(Funktionsspeicher[41].xStep, 1.0);
    EXPECT_EQ(Funktionsspeicher[42].xStep, 1.0);
    EXPECT_EQ(Funktionsspeicher[41].Gleichung, QStringLiteral("x*x - y*y - cx"));
    EXPECT_EQ(Funktionsspeicher[42].Gleichung, QStringLiteral("2*abs(x*y) - cy"));
    EXPECT_EQ(Form35->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(Form35->ButtonUe->isEnabled()) << "the editor is unlocked again";
}

TEST_F(Fluchtbeispiele, GalerieLaedtDieMenuebeispiele)
{
    // A copy, taken before the gallery is entered: the list outlives this test, so it is put back
    // at the end.
    const auto shows = Beispielshows().Fraktale;
    TrageFluchtgalerieEin();
    Rufe(Beispielshows().Fraktale.at(21), nullptr);
    EXPECT_EQ(Form35->Edit7->text(), QStringLiteral("abs(re(z^2))+im(z^2)+c")) << "number 21 is Celtic32Click";
    EXPECT_EQ(Funktionsspeicher[41].bbis, 7.02);
    Rufe(Beispielshows().Fraktale.at(54), nullptr);
    EXPECT_EQ(Funktionsspeicher[41].Xvon, -2.205);
    EXPECT_EQ(Modusnummer, 41);
    Beispielshows().Fraktale = shows;
}

} // namespace
