/*
 * Loads the Lyapunov examples through the real windows and checks the global records, edits and
 * combo boxes they leave behind. A numbered example goes through the full loader, a panel button
 * changes only part of the settings, and the c buttons run the third parameter up in its own
 * window. The fixture builds these windows for each test, and the tests share state through
 * Funktionsspeicher, Zweitgleichungen and Graphik. Where a test writes a record directly,
 * FraktalUpdate has to follow before the panel buttons are read.
 */
#include "document/document_bounds.h"
#include "fractals/lyapunov_examples.h"
#include "fractals/lyapunov_formula_editor.h"
#include "fractals/third_parameter_window.h"
#include "shell/services.h"
#include "windows/example_shows.h"

#include "fractal_test_globals.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Both windows in the module "Fraktale" with the Lyapunov editor and the third-parameter window.
class Ljapunowbeispiele : public FraktalFenstertest
{
protected:
    // The base class goes first: the resize uses GroupBox7 without a null check, so the group must
    // exist by then.
    void SetUp() override
    {
        FraktalFenstertest::SetUp();
        // A small preview group keeps the previews the loaders draw small.
        Fraktalelement("GroupBox7")->resize(40, 34);
    }
    void ErzeugeZusatzfenster() override
    {
        ErzeugeForm38();
        ErzeugeLjapDlg();
    }
    // Deletes in the reverse order of ErzeugeZusatzfenster.
    void LoescheZusatzfenster() override
    {
        delete LjapDlg;
        delete Form38;
    }
    // Searches GroupBox11 by object name and gives null if the group or the button is not found.
    static QToolButton *Panelknopf(const char *name)
    {
        QWidget *gruppe = Fraktalelement("GroupBox11");
        return gruppe ? gruppe->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
    }
    // The diagram as the settings stand, drawn small.
    static int ZeichneKlein()
    {
        // The tests expect the image width as the return value of the drawing, here 24.
        QImage bild(24, 16, QImage::Format_RGB32);
        bild.fill(Qt::white);
        return ZeichnenLyapunow(bild, TZeichenziel::Bild);
    }
};

TEST_F(Ljapunowbeispiele, JedesBeispielLaedtUndZeichnet)
{
    for (const TLjapunowbeispiel &b : GibLjapunowbeispiele()) {
        SCOPED_TRACE(std::string(b.name) + " " + std::to_string(b.nummer) + "/" + std::to_string(b.knopf));
        // Three kinds of entry: a positive nummer takes the full loader, which also sets the
        // gallery number, the map and the picture size; an entry with only a knopf takes the panel
        // loader; the rest is skipped.
        if (b.nummer > 0) {
            LadeLjapunowbeispiel(b);
            EXPECT_EQ(Graphik->merktagf, b.nummer);
            EXPECT_EQ(Funktionsspeicher[47].Modus, b.abbildung);
            EXPECT_EQ(Graphik->ComboBox5->currentText().toInt(), b.breite);
            EXPECT_EQ(Graphik->ComboBox6->currentText().toInt(), b.hoehe);
        } else if (b.knopf > 0) {
            // A panel button keeps the current map, so the example's own map is set first.
            // Otherwise the map left by the previous entry would decide what the button loads.
            Funktionsspeicher[47].Modus = b.abbildung;
            LadeLjapunowknopf(b.knopf);
        } else {
            continue; // the run-ups of c have a test of their own
        }
        EXPECT_EQ(Modusnummer, 43);
        const TFunktionSpeicher &l = Funktionsspeicher[43];
        // Compared exactly: a loader that rounded the limits on their way into the record would
        // fail here.
        EXPECT_EQ(l.Xvon, b.Xvon);
        EXPECT_EQ(l.Xbis, b.Xbis);
        EXPECT_EQ(l.yvon, b.yvon);
        EXPECT_EQ(l.ybis, b.ybis);
        EXPECT_EQ(l.Zustand, QString::fromLatin1(b.folge));
        // Saved, the example opens with its own passes: they lie in their edits' ranges.
        EXPECT_TRUE(l.astep >= kKleinsteVorlaeufe && l.astep <= kHoechsteVorlaeufe) << l.astep;
        EXPECT_TRUE(l.bstep >= kKleinsteSummenlaeufe && l.bstep <= kHoechsteSummenlaeufe) << l.bstep;
        EXPECT_EQ(Funktionsspeicher[48].id, b.rotation);
        // The flag has to be down again after each load, whichever of the two loaders ran.
        EXPECT_FALSE(Form1->beispielwahl);
        EXPECT_EQ(ZeichneKlein(), 24);
    }
}

TEST_F(Ljapunowbeispiele, KroneUndProzentwerte)
{
    // The editor's button "Krone" loads number 34.
    QToolButton *krone = Form38->findChild<QToolButton *>(QStringLiteral("SpeedButton7"));
    ASSERT_TRUE(krone);
    EXPECT_FALSE(krone->isHidden()) << "a button with a loader shows";
    krone->click();
    EXPECT_EQ(Graphik->merktagf, 34);
    EXPECT_EQ(Funktionsspeicher[47].Modus, 1);
    EXPECT_EQ(Funktionsspeicher[47].Tbis, 1.95);
    EXPECT_EQ(Funktionsspeicher[48].id, 1);
    EXPECT_EQ(Funktionsspeicher[41].cbis, 96.0);
    EXPECT_TRUE(Form38->SpeedButton9->isEnabled()) << "the editor is unlocked again";
    EXPECT_EQ(Form38->Formeltab->currentIndex(), 1);

    // An offset as a percentage of the period just set.
    LadeLjapunowbeispiel(*GibLjapunowbeispiel(27));
    EXPECT_EQ(Funktionsspeicher[41].bvon, 240.0);
    // 163.2 is 68 percent of the 240 checked above, so the period must be in place before the
    // offset is worked out from it. The product is rounded, hence the comparison with tolerance.
    EXPECT_DOUBLE_EQ(Funktionsspeicher[41].bbis, 163.2);
    EXPECT_EQ(Funktionsspeicher[45].Farbe2, TColor(0x002F75));
    EXPECT_EQ(Funktionsspeicher[44].Modus, 3);
    EXPECT_EQ(Funktionsspeicher[45].Modus, 2);
}

TEST_F(Ljapunowbeispiele, KartenabhaengigeKnoepfe)
{
    Reiter()->setCurrentIndex(2);
    // Known values for the map and both colour modes, so that the checks after the click can tell
    // that the button left them alone.
    Funktionsspeicher[47].Modus = 1;
    Funktionsspeicher[44].Modus = 1;
    Funktionsspeicher[45].Modus = 1;
    // Kept to show that a panel button, unlike a numbered example, leaves the gallery number as it
    // was.
    const int merk = Graphik->merktagf;
    // Writing Modus directly does not touch the panel; this call brings the buttons' texts and
    // visibility in line with the map.
    FraktalUpdate();
    QToolButton *bsp4 = Panelknopf("Bsp4Button");
    ASSERT_TRUE(bsp4);
    EXPECT_EQ(bsp4->text(), QStringLiteral("Krone"));
    EXPECT_TRUE(Panelknopf("c1")->isHidden()) << "the c buttons belong to the logistic map";
    bsp4->click();
    EXPECT_EQ(Funktionsspeicher[43].Xvon, 0.421076750001442);
    EXPECT_EQ(Funktionsspeicher[43].Xbis, 0.977862815889557);
    EXPECT_EQ(Funktionsspeicher[43].yvon, -0.88671317212);
    EXPECT_EQ(Funktionsspeicher[41].bbis, 84.0);
    EXPECT_EQ(Funktionsspeicher[47].Modus, 1) << "a variant keeps the map";
    EXPECT_EQ(Funktionsspeicher[44].Modus, 1) << "and the colour modes";
    EXPECT_EQ(Funktionsspeicher[45].Modus, 1);
    EXPECT_EQ(Graphik->merktagf, merk);

    Funktionsspeicher[47].Modus = 3;
    FraktalUpdate();
    EXPECT_EQ(Panelknopf("Bsp2Button")->text(), QStringLiteral("Ziduvu 74"));
    Funktionsspeicher[47].Modus = 0;
    FraktalUpdate();
    EXPECT_EQ(Panelknopf("Bsp1Button")->text(), QStringLiteral("Zircon Zity"));
    EXPECT_FALSE(Panelknopf("c1")->isHidden());
}

TEST_F(Ljapunowbeispiele, DrittparameterBeispielLaeuftBisZumZiel)
{
    Reiter()->setCurrentIndex(2);
    // The checks follow the click directly, so the whole run of c has to be finished when click
    // returns.
    Panelknopf("c1")->click();
    EXPECT_TRUE(LjapDlg->isVisible());
    // The end value is text with a decimal comma, and the window and the stored equation must hold
    // the same text.
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("3,77"));
    EXPECT_EQ(Zweitgleichungen[15].Radius, QStringLiteral("3,77"));
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("bbbbbbaaaaac"));
    EXPECT_EQ(Funktionsspeicher[43].astep, 5);
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_FALSE(Form1->beispielwahl);
}

} // namespace

namespace {

TEST_F(Ljapunowbeispiele, GaleriestufenLadenDieBeispiele)
{
    // The list is global and the next call writes into it, so a copy is put back at the end for
    // the tests that follow.
    const auto shows = Beispielshows().Fraktale;
    TrageLjapunowgalerieEin();
    // Starts on another tab, so that the change to tab 6 can only come from the gallery step.
    Form1->TabSet1->setCurrentIndex(0);
    // The position in the list is the example's number: entry 35 must leave merktagf at 35.
    Rufe(Beispielshows().Fraktale.at(35), nullptr);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 6) << "the module follows the example";
    EXPECT_EQ(Modusnummer, 43);
    EXPECT_EQ(Graphik->merktagf, 35);
    EXPECT_EQ(Funktionsspeicher[43].Xvon, 0.83888389294);
    Rufe(Beispielshows().Fraktale.at(53), nullptr);
    EXPECT_EQ(Graphik->merktagf, 53);
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("1,8"));
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("babababac"));
    Beispielshows().Fraktale = shows;
}

// A sequence with c draws its first picture with the c the window shows, the same picture as
// after stepping c up and back; a document that has stored no c yet makes no difference.
TEST_F(Ljapunowbeispiele, ErstesBildMitCNimmtDasCDesFensters)
{
    const auto bild = [] {
        QImage b(48, 32, QImage::Format_RGB32);
        b.fill(Qt::white);
        // EXPECT, not ASSERT: a fatal assertion cannot stand in a lambda that returns a value.
        EXPECT_EQ(ZeichnenLyapunow(b, TZeichenziel::Bild), 48);
        return b;
    };
    // The null string plays the document without a stored c; the window then has to start with its
    // own value, 1.
    Zweitgleichungen[15].Radius = QString();
    Reiter()->setCurrentIndex(2);
    TabControl1Change();
    Haupt("EditZustaende")->setText(QStringLiteral("bac"));
    SpeedButton232Click(false);
    ASSERT_TRUE(LjapDlg->isVisible());
    ASSERT_EQ(LjapDlg->EditC->text(), QStringLiteral("1"));
    const QImage erstes = bild();
    // One step is 0.1: this button takes c from 1 to 1,1 and SpeedButton1 takes it back to 1.
    LjapDlg->SpeedButton3->click();
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("1,1"));
    LjapDlg->SpeedButton1->click();
    EXPECT_EQ(LjapDlg->EditC->text(), QStringLiteral("1"));
    EXPECT_TRUE(bild() == erstes) << "pixel for pixel";
    // The value of c shows in the picture.
    LjapDlg->EditC->setText(QStringLiteral("0"));
    // Without this check the comparison above would also pass if the drawing ignored c altogether.
    EXPECT_FALSE(bild() == erstes);
}

} // namespace
