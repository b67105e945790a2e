#include "support/both_windows.h"
#include "document/document_globals.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <numbers>

namespace {

class Massstabsteuerung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadApplicationFonts();
        ErzeugeBeideFenster(true);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
    }
};

TEST_F(Massstabsteuerung, InchWidthSelectsTheSameIndexInCentimetres)
{
    TGraphik &g = *Graphik;
    g.u1 = -6;
    g.ComboBox2a->setCurrentIndex(g.ComboBox2a->findText(QStringLiteral("6.5")));
    g.ComboBox2Change(g.ComboBox2a);
    EXPECT_EQ(g.ComboBox2->currentText(), QStringLiteral("13"));
    EXPECT_EQ(g.ComboBox5->currentIndex(), g.ComboBox2->currentIndex());
    EXPECT_EQ(g.ComboBox7->currentIndex(), g.ComboBox2->currentIndex());
    EXPECT_EQ(g.u2, 7);
    EXPECT_EQ(g.u12D, -6);
    EXPECT_EQ(g.u22D, 7);
}

// A drawing 3, 4, 5 or 30 cm wide with its function: the picture is as wide as its
// centimetres, so a tick step of the x axis and of the y axis is as long as the "1 cm" bar
// under it.
TEST_F(Massstabsteuerung, TheTickStepsOfEveryWidthAreTheLengthOfTheCentimetreBar)
{
    TGraphik &g = *Graphik;
    Form1->show();
    g.show();
    for (const int breite : {3, 4, 5, 30}) {
        g.ComboBox2->setCurrentIndex(g.ComboBox2->findText(QString::number(breite)));
        g.ComboBox2Change(g.ComboBox2);
        ASSERT_EQ(g.u2 - g.u1, breite);
        const TBildMassstab m = g.BildschirmMassstab();
        const int balken = g.Shape6->width();
        EXPECT_NEAR(m.xFaktor, balken, 1.5) << breite << " cm";
        EXPECT_NEAR(m.yFaktor, balken, 1.5) << breite << " cm";
        EXPECT_NEAR(g.PaintBox1->width(), breite * balken, breite + 1.0) << breite << " cm";
    }
}

TEST_F(Massstabsteuerung, HeightKeepsOneCentimetreAboveTheXAxis)
{
    TGraphik &g = *Graphik;
    g.v2 = -5;
    g.ComboBox1->setCurrentIndex(g.ComboBox1->findText(QStringLiteral("3")));
    g.ComboBox1Change(g.ComboBox1);
    EXPECT_EQ(g.v1, 1);
    EXPECT_EQ(g.v2, -2);
    EXPECT_EQ(g.ComboBox1a->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(g.v12D, 1);
    EXPECT_EQ(g.v22D, -2);
}

TEST_F(Massstabsteuerung, UnitSlidersSetTheFactorsUnlessADialogMovesThem)
{
    TGraphik &g = *Graphik;
    ASSERT_NE(g.TrackBar2, nullptr);
    EXPECT_EQ(g.TrackBar2->objectName(), QStringLiteral("TrackBar2"));
    g.TrackBar2->setValue(5);
    EXPECT_DOUBLE_EQ(g.faktor, std::numbers::pi);
    g.TrackBar1->setValue(3);
    EXPECT_DOUBLE_EQ(g.faktory, 2.5);
    g.faktor = 0.3;
    g.einheitxmode = false;
    g.TrackBar2->setValue(0);
    g.einheitxmode = true;
    EXPECT_DOUBLE_EQ(g.faktor, 0.3);
}

TEST_F(Massstabsteuerung, ArrowsShiftAndRecordTheExtents)
{
    TGraphik &g = *Graphik;
    const int u1 = g.u1, u2 = g.u2, v1 = g.v1, v2 = g.v2;
    g.PfeillClick(g.Pfeill);
    g.PfeillClick(g.Pfeill);
    EXPECT_EQ(g.u1, u1 + 2);
    EXPECT_EQ(g.u2, u2 + 2);
    EXPECT_EQ(g.u12D, u1 + 2);
    g.PfeiloClick(g.Pfeilo);
    EXPECT_EQ(g.v1, v1 - 1);
    EXPECT_EQ(g.v2, v2 - 1);
    EXPECT_EQ(g.v22D, v2 - 1);
    // in "3D Geometrie" the 3D slots record and the 2D ones stay
    Form1->TabSet1->setCurrentIndex(5);
    const int u12D = g.u12D;
    g.PfeilrClick(g.Pfeilr);
    EXPECT_EQ(g.u13D, g.u1);
    EXPECT_EQ(g.u12D, u12D);
}

TEST_F(Massstabsteuerung, WindowDrawsItsCoordinateSystem)
{
    TGraphik &g = *Graphik;
    g.u1 = -6;
    g.u2 = 7;
    g.v1 = 7;
    g.v2 = -2;
    g.rechts = 650;
    g.unten = 450;
    TBitmap bild(651, 451, 96);
    g.ZeichneKoordinatensystem(bild.Canvas, true, 50, -50);
    const QImage &b = bild.Image();
    EXPECT_LT(qGray(b.pixel(300, 100)), 128);
    EXPECT_LT(qGray(b.pixel(100, 350)), 128);
    EXPECT_TRUE(g.xNulldrin);
    // a view right of the origin moves the y axis inside the left edge
    g.u1 = 2;
    g.u2 = 15;
    TBitmap rechts(651, 451, 96);
    g.ZeichneKoordinatensystem(rechts.Canvas, true, 50, -50);
    EXPECT_TRUE(g.xNullLinks);
    EXPECT_FALSE(g.xNulldrin);
    EXPECT_LT(qGray(rechts.Image().pixel(50, 100)), 128);
}

TEST_F(Massstabsteuerung, AxisRecordsOfTheDocumentReachThePainter)
{
    TGraphik &g = *Graphik;
    g.u1 = -6;
    g.u2 = 7;
    g.v1 = 7;
    g.v2 = -2;
    EXPECT_EQ(Achsenbeschriftungen[1].id, 1);
    Achsenbeschriftungen[2].id = 0;
    TBitmap bild(651, 451, 96);
    g.ZeichneKoordinatensystem(bild.Canvas, true, 50, -50);
    Achsenbeschriftungen[2].id = 1;
    EXPECT_GT(qGray(bild.Image().pixel(300, 100)), 128);
    EXPECT_LT(qGray(bild.Image().pixel(100, 350)), 128);
}

} // namespace

namespace {

// The length combos show the extents of the view as they are, whatever set them.
TEST(Laengenfelder, ShowTheRealSizeOfTheViewOnEveryScreenAndAfterEveryChange)
{
    LoadApplicationFonts();
    struct Fall
    {
        bool vergroessert;
        const char *breite, *hoehe;
    };
    for (const Fall &fall : {Fall{true, "13", "9"}, Fall{false, "11", "9"}}) {
        new TForm1;
        Form1->FormCreate(Form1);
        Form1->vergroessert = fall.vergroessert;
        new TGraphik;
        Graphik->FormCreate(Graphik);
        Form1->show();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
        TGraphik &g = *Graphik;
        EXPECT_EQ(g.ComboBox2->currentText(), QLatin1String(fall.breite)) << fall.vergroessert;
        EXPECT_EQ(g.ComboBox1->currentText(), QLatin1String(fall.hoehe)) << fall.vergroessert;
        // Extents written by other code (documents, examples, the module switch) show too,
        // in both units.
        g.u1 = -2, g.u2 = 18, g.v1 = 4, g.v2 = -3;
        g.GraphikResize(&g);
        EXPECT_EQ(g.ComboBox2->currentText(), QStringLiteral("20"));
        EXPECT_EQ(g.ComboBox2a->currentText(), QStringLiteral("10"));
        EXPECT_EQ(g.ComboBox1->currentText(), QStringLiteral("7"));
        EXPECT_EQ(g.ComboBox1a->currentText(), QStringLiteral("3.5"));
        // A length the lists do not hold leaves them as they are.
        g.u2 = 60;
        g.GraphikResize(&g);
        EXPECT_EQ(g.ComboBox2->currentText(), QStringLiteral("20"));
        LoescheBeideFenster();
    }
}

} // namespace

namespace {

// Dark pixels of the shown picture in its top right corner, where the x caption stands
// (under the arrow head, above the axis).
int DunkelObenRechts()
{
    const QImage &bild = Graphik->PaintBox1->Angezeigt();
    const QRect ecke(bild.width() * 3 / 4, 0, bild.width() / 4, bild.height());
    int n = 0;
    for (int y = ecke.top(); y <= ecke.bottom(); ++y)
        for (int x = ecke.left(); x <= ecke.right(); ++x)
            n += qGray(bild.pixel(x, y)) < 100;
    return n;
}

TEST_F(Massstabsteuerung, CaptionEditsWriteTheCaptionsThatAreDrawnAndShowTheDocumentsOnes)
{
    TGraphik &g = *Graphik;
    ASSERT_TRUE(g.Edit1 && g.Edit2);
    EXPECT_EQ(g.Edit1->text(), QStringLiteral("x"));
    EXPECT_EQ(g.Edit2->text(), QStringLiteral("y"));
    EXPECT_FALSE(g.Edit1->geometry().isEmpty());
    const int mitX = DunkelObenRechts();
    g.Edit1->setText(QString());
    EXPECT_TRUE(Achsenbeschriftungen[1].Text.isEmpty());
    const int ohne = DunkelObenRechts();
    g.Edit1->setText(QStringLiteral("Weg"));
    EXPECT_EQ(Achsenbeschriftungen[1].Text, QStringLiteral("Weg"));
    EXPECT_GT(mitX, ohne) << "the caption x is drawn";
    EXPECT_GT(DunkelObenRechts(), mitX);
    // A document's (or the label dialog's) captions show in the edits at the next redraw.
    Achsenbeschriftungen[2].Text = QStringLiteral("Zeit");
    g.GraphikResize(&g);
    EXPECT_EQ(g.Edit2->text(), QStringLiteral("Zeit"));
    Achsenbeschriftungen[1].Text = QStringLiteral("x");
    Achsenbeschriftungen[2].Text = QStringLiteral("y");
}

} // namespace

TEST_F(Massstabsteuerung, BoxTogglesStayDownUntilClickedAgain)
{
    for (QToolButton *kasten : {Graphik->Rechteck1, Graphik->Rechteck2}) {
        kasten->show();
        kasten->click();
        EXPECT_TRUE(kasten->isChecked()) << kasten->objectName().toStdString();
        kasten->click();
        EXPECT_FALSE(kasten->isChecked()) << kasten->objectName().toStdString();
        kasten->hide();
    }
}
