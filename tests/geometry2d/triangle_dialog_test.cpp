/*
 * Drives the triangle dialog through its controls and checks the record behind it, entry 40 of
 * Vielecke for the first triangle. The special lines, points and circles sit in the dialog as rows
 * of toggles, colours and widths, and a click there must reach the right entries of Linie, Punkt
 * and Winkel. A fuell of 0 means hidden and 5 shown, while a checked toggle means hidden. The last
 * tests look at the layout in both sizes and at the drawing of one width item.
 */
#include "polygon_family_fixture.h"

#include "document/document_globals.h"
#include "platform/colors.h"
#include "shell/control_texts.h"
#include "shell/settings_record.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QToolButton>

namespace {

using Dreieckdialog = Vieleckdialog;

// A row may have fewer toggles than places, so empty places are skipped. The result holds just the
// real ones, which lets the caller check their number.
std::vector<QToolButton *> Sonderschalter(const TDreieckDlg &d)
{
    std::vector<QToolButton *> alle;
    for (const auto *gruppe : {&d.Linien, &d.Punkte, &d.Kreise})
        for (const TDreieckDlg::TSonderzeile &z : *gruppe)
            for (QToolButton *t : z.Zeigen)
                if (t)
                    alle.push_back(t);
    return alle;
}

TEST_F(Dreieckdialog, NewTriangleHasItsNamesAndEverySpecialObjectHidden)
{
    const TVieleck &r = Vielecke[40];
    EXPECT_EQ(r.ecken, 3);
    EXPECT_EQ(r.Beschrift, QString());
    // Row k names the side that starts at corner k, so the first row has c, the side from A to B
    // opposite C, and not a.
    const char *ecken[] = {"A", "B", "C"}, *seiten[] = {"c", "a", "b"}, *winkel[] = {"α", "β", "γ"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(dreieck->Zeilen[k].Name->text(), QString::fromUtf8(ecken[k - 1]));
        EXPECT_EQ(dreieck->Zeilen[k].Seite->text(), QString::fromUtf8(seiten[k - 1]));
        EXPECT_EQ(dreieck->Zeilen[k].Winkel->currentText(), QString::fromUtf8(winkel[k - 1]));
        EXPECT_EQ(r.Winkel[k].fuell, 0) << "variant I hides the arcs";
        EXPECT_EQ(r.Winkel2[k].Text, QString::fromUtf8(winkel[k - 1]) + QLatin1Char('\''));
    }
    const std::vector<QToolButton *> schalter = Sonderschalter(*dreieck);
    ASSERT_EQ(schalter.size(), 20u);
    for (QToolButton *t : schalter)
        EXPECT_TRUE(t->isChecked()) << t->objectName().toStdString();
    // Each object in the colour of its group.
    EXPECT_EQ(r.Linie[2].Farbe, TColor(0xFF8080));
    EXPECT_EQ(r.Linie[5].art2, 1);
    EXPECT_EQ(r.Linie[11].Farbe, TColor(0xFF0000));
    EXPECT_EQ(r.Punkt[8].Farbe, TColor(0x80FF));
    EXPECT_EQ(r.Winkel[5].Farbe, TColor(0xFF00FF));
    EXPECT_EQ(r.Winkel[5].art2, 1);

    // The variant is read when a triangle gets its defaults, so changing the setting needs a reset
    // through SpeedButton20 before the arcs appear.
    Einstellungen.GeometrieEinfach = false;
    dreieck->SpeedButton20->click();
    EXPECT_EQ(r.Winkel[1].fuell, 5) << "variant II shows the arcs";
    EXPECT_EQ(GibHinweisText(dreieck->SpeedButton20), QStringLiteral("1. Dreieck|Reset"));
}

TEST_F(Dreieckdialog, TogglesColoursAndWidthsWriteTheirEntries)
{
    dreieck->geklickt = true;
    dreieck->show();
    dreieck->anzeige(true);
    TVieleck &r = Vielecke[40];
    // The left toggle of a line row is the line of corner A.
    dreieck->Linien[3].Zeigen[0]->click(); // median from A
    EXPECT_EQ(r.Linie[3].fuell, 5);
    EXPECT_EQ(r.Linie[1].fuell, 0);
    // The toggles of a row run against the order of the entries: place 0 of the medians was entry
    // 3, and place 2 here is entry 10.
    dreieck->Linien[0].Zeigen[2]->click(); // perpendicular bisector of c
    EXPECT_EQ(r.Linie[10].fuell, 5);

    // The nine-point circle brings its centre along; its colour stays the centre's own.
    dreieck->Kreise[2].Zeigen[0]->click();
    EXPECT_EQ(r.Winkel[8].fuell, 5);
    EXPECT_EQ(r.Punkt[8].fuell, 5);
    // The replaced colour choice returns a fixed value at once, so no colour dialog opens.
    WaehleZeilenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(0x123456); };
    dreieck->Kreise[2].Farbe->click();
    EXPECT_EQ(r.Winkel[8].Farbe, TColor(0x123456));
    EXPECT_EQ(r.Punkt[8].Farbe, TColor(0x80FF));

    // The altitudes' colour goes to all three and to their label, not to the orthocentre.
    dreieck->Linien[2].Farbe->click();
    for (int k = 4; k <= 6; ++k)
        EXPECT_EQ(r.Linie[k].Farbe, TColor(0x123456)) << k;
    EXPECT_EQ(r.Linie[7].Farbe, TColor(0x008000));
    EXPECT_EQ(r.Punkt[5].Farbe, TColor(0x0000FF));
    EXPECT_EQ(dreieck->Linien[2].Label->palette().color(QPalette::WindowText), ColorToQColor(0x123456));

    dreieck->Linien[1].Breite->setCurrentIndex(2);
    // Qt emits activated only when the user picks an item, not for setCurrentIndex, so the signal
    // is sent by hand to reach the handler.
    emit dreieck->Linien[1].Breite->activated(2);
    for (int k = 7; k <= 9; ++k)
        EXPECT_EQ(r.Linie[k].art2, 2) << k;
    dreieck->Kreise[3].Breite->setCurrentIndex(3);
    emit dreieck->Kreise[3].Breite->activated(3);
    EXPECT_EQ(r.Winkel[5].art2, 3);
    dreieck->Punkte[3].Zeigen[0]->click();
    EXPECT_EQ(r.Punkt[4].fuell, 5);

    // The master toggles switch corners A, B, C only: entries 4..8 are the special points.
    dreieck->SpeedButton36->click();
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(r.Punkt[k].fuell, 0) << k;
    EXPECT_EQ(r.Punkt[4].fuell, 5);
    EXPECT_EQ(r.Punkt[8].fuell, 5);
    dreieck->SpeedButton37->click();
    // The nine-point circle lies in the same array as the angles, at entry 8, and the master
    // toggle for the angles must leave it shown.
    EXPECT_EQ(r.Winkel[8].fuell, 5);

    // Another triangle shows its own state.
    Reiter(*dreieck, 2);
    // The circle was shown for the first triangle, so a checked toggle here proves that the second
    // has a state of its own.
    EXPECT_TRUE(dreieck->Kreise[2].Zeigen[0]->isChecked());
    EXPECT_EQ(dreieck->Linien[1].Breite->currentIndex(), 0);
}

TEST_F(Dreieckdialog, WideLayoutShowsTheSpecialPanelAboveTheBottomBar)
{
    // isVisible is true only when the parent window is shown too, so show has to come before the
    // group boxes are checked.
    dreieck->show();
    for (bool gross : {false, true}) {
        dreieck->anzeige(gross);
        for (QGroupBox *g : {dreieck->GroupBox3, dreieck->GroupBox8, dreieck->GroupBox14, dreieck->GroupBox4})
            EXPECT_EQ(g->isVisible(), gross);
        EXPECT_EQ(dreieck->SpeedButton126->text(), Sprachtext(699));
        EXPECT_LT(dreieck->GroupBox1->geometry().bottom(), dreieck->OKBtn->y());
        EXPECT_LT(dreieck->PGroupBox5->geometry().bottom(), dreieck->OKBtn->y());
        EXPECT_LE(dreieck->OKBtn->geometry().bottom(), dreieck->height());
        if (gross) {
            EXPECT_LT(dreieck->GroupBox14->geometry().bottom(), dreieck->OKBtn->y());
            EXPECT_LE(dreieck->GroupBox14->geometry().right(), dreieck->TabControl1->geometry().right());
            EXPECT_LT(dreieck->PGroupBox5->geometry().bottom(), dreieck->GroupBox14->y());
        }
    }
}

TEST_F(Dreieckdialog, WidthItemFourIsADashedOnePixelLine)
{
    QComboBox *liste = dreieck->Linien[2].Breite; // the altitudes, red
    QImage bild(100, 15, QImage::Format_RGB32);
    bild.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&bild);
        QStyleOptionViewItem option;
        option.rect = bild.rect();
        // Items count from 0, so index 3 is the fourth. The delegate paints it straight into the
        // image, without opening the list.
        liste->itemDelegate()->paint(&p, option, liste->model()->index(3, 0));
    }
    const QRgb rot = ColorToQColor(0x0000FF).rgb();
    int roteZeilen = 0, rotePunkte = 0, luecken = 0;
    for (int y = 0; y < bild.height(); ++y) {
        int rotInZeile = 0;
        for (int x = 10; x < 90; ++x)
            rotInZeile += bild.pixel(x, y) == rot;
        if (rotInZeile > 0) {
            ++roteZeilen;
            rotePunkte = rotInZeile;
            // Columns 10 to 89 are 80 pixels, so a solid line would leave 0 gaps. The counts come
            // from the last row with red in it, which is the only one if the first check holds.
            luecken = 80 - rotInZeile;
        }
    }
    EXPECT_EQ(roteZeilen, 1) << "one pixel wide";
    EXPECT_GT(rotePunkte, 20);
    EXPECT_GT(luecken, 10) << "dashed";
}

} // namespace
