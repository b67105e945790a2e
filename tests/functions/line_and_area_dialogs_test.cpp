/*
 * Drives the dialogs for vertical lines and for areas through their controls and checks the three
 * places where a change must show: the global arrays Senkrechten and Flaechen, the controls
 * themselves and the drawn graph. Each dialog has a few rows and two tabs, and the tab decides
 * which array element a row edits. The resets work only after the main window's button has set
 * geklickt, so tests that use a reset open the dialog that way or set the flag. The last test
 * draws the line-style items into an image without any dialog.
 */
#include "../painter/window_fixture.h"

#include "functions/areas_dialog.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "functions/vertical_lines_dialog.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/shell_routines.h"
#include "windows/module_tab_set.h"
#include "windows/row_colour_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// The background of an edit whose text is accepted. A TColor has red in its lowest byte, so this
// is a light green and the next one a light pink for rejected text.
constexpr TColor kGruen = 0xC8FFE6;
constexpr TColor kRosa = 0xC8E6FF;

// Both windows with the two dialogs as the program creates them.
class ObjektDialoge : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Kept before it is changed, since the separator is global and TearDown has to put it
        // back.
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char('.'));
        senk_ = std::make_unique<TSenkrechteDlg>();
        // FormCreate is called by hand, after the constructor and before the dialog is registered
        // for the other windows to find.
        senk_->FormCreate(senk_.get());
        flae_ = std::make_unique<TFlaechenDlg>();
        flae_->FormCreate(flae_.get());
        MeldeFormularAn(QStringLiteral("SenkrechteDlg"), senk_.get());
        MeldeFormularAn(QStringLiteral("FlaechenDlg"), flae_.get());
        // Messages are gathered as "caption: text" so a test can count and read them, and no
        // message box waits for an answer.
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) {
            meldungen.push_back(caption + ": " + text);
        });
        // The colour choice is a replaceable function; a test may swap it, so the original is kept
        // here.
        farbwahl_ = WaehleZeilenfarbe;
    }
    void TearDown() override
    {
        WaehleZeilenfarbe = farbwahl_;
        // The handler holds a pointer to this fixture and must be gone before the fixture is.
        SetzeInfoAnzeige(nullptr);
        // Both dialogs are signed off before they are destroyed, so no registered pointer is left
        // to a deleted window.
        MeldeFormularAn(QStringLiteral("SenkrechteDlg"), nullptr);
        MeldeFormularAn(QStringLiteral("FlaechenDlg"), nullptr);
        flae_.reset();
        senk_.reset();
        SetDecimalSeparator(separator_);
        WindowTest::TearDown();
    }

    TSenkrechteDlg &Senk() { return *senk_; }
    TFlaechenDlg &Flae() { return *flae_; }

    std::unique_ptr<TSenkrechteDlg> senk_;
    std::unique_ptr<TFlaechenDlg> flae_;
    std::vector<QString> meldungen;
    QChar separator_;
    std::function<std::optional<TColor>(QWidget *, TColor)> farbwahl_;
};

using Senkrechtendialog = ObjektDialoge;
using Flaechendialog = ObjektDialoge;

TEST_F(Senkrechtendialog, MainWindowButtonOpensAndClosesTheDialog)
{
    // The button is used through a pointer, so the test stops here if it is missing.
    ASSERT_TRUE(Form1->SpeedButton11);
    EXPECT_FALSE(Senk().geklickt);
    Form1->SpeedButton11->click();
    EXPECT_TRUE(Senk().isVisible());
    EXPECT_TRUE(Senk().geklickt);
    Form1->SpeedButton11->click();
    EXPECT_FALSE(Senk().isVisible());
    EXPECT_TRUE(Senk().geklickt); // never reset
}

TEST_F(Senkrechtendialog, TypedPositionDrawsTheLineAndResetRemovesIt)
{
    // Opening through the handler also sets geklickt, without which the row reset further down
    // would do nothing.
    Form1->SpeedButton11Click(Form1);
    Senk().xEdits[1]->setText(QStringLiteral("3"));
    EXPECT_EQ(Senkrechten[1].xgleichStr, QStringLiteral("3"));
    EXPECT_EQ(GibHintergrund(Senk().xEdits[1]), kGruen);
    // Looks for the line's default green at the point x = 3, y = 1 of the graph.
    EXPECT_TRUE(ZeigtBei(3, 1, 0x008000));

    // The row reset restores the defaults and redraws without the line.
    Senkrechten[1].Art = 4;
    Senkrechten[1].id = 0;
    // An "x" is no number, so the edit turns pink, and the reset has to restore the colour
    // together with the text.
    Senk().vonEdits[1]->setText(QStringLiteral("x"));
    EXPECT_EQ(GibHintergrund(Senk().vonEdits[1]), kRosa);
    Senk().Zuruecksetzen[1]->click();
    const TGerade &g = Senkrechten[1];
    EXPECT_TRUE(g.xgleichStr.isEmpty());
    EXPECT_EQ(g.yvonStr, QStringLiteral("-100"));
    EXPECT_EQ(g.ybisStr, QStringLiteral("100"));
    EXPECT_EQ(g.Farbe, TColor(0x8000));
    EXPECT_EQ(g.Art, 1);
    EXPECT_EQ(g.id, 0);
    EXPECT_EQ(Senk().vonEdits[1]->text(), QStringLiteral("-100"));
    EXPECT_EQ(GibHintergrund(Senk().vonEdits[1]), kGruen);
    // The stored style counts from 0 and the list entries from 1, so style 1 reads "2.".
    EXPECT_EQ(Senk().Stile[1]->currentText(), QStringLiteral("2."));
    EXPECT_FALSE(Senk().Zeig[1]->isChecked());
    EXPECT_FALSE(ZeigtBei(3, 1, 0x008000));
}

// The same clicks are made with the flag off and on. Before the first opening neither the row's
// reset nor the common one may touch the data.
TEST_F(Senkrechtendialog, ResetsDoNothingBeforeTheButtonOpenedTheDialog)
{
    Senkrechten[2].xgleichStr = QStringLiteral("1");
    Senk().Zuruecksetzen[2]->click();
    Senk().SpeedButton100->click();
    EXPECT_EQ(Senkrechten[2].xgleichStr, QStringLiteral("1"));
    Senk().geklickt = true;
    Senk().SpeedButton100->click();
    EXPECT_TRUE(Senkrechten[2].xgleichStr.isEmpty());
}

TEST_F(Senkrechtendialog, SecondTabEditsElementsNineToSixteen)
{
    // Elements 11 and 3 share row 3 on the two tabs. Giving them opposite ids makes the check box
    // show which one was read.
    Senkrechten[11].id = 1;
    Senkrechten[3].id = 0;
    Senk().TabControl1->setCurrentIndex(1);
    // The second tab adds 8 to the row: row 3 becomes element 11 and row 1 element 9.
    EXPECT_EQ(Senk().Element(3), 11);
    EXPECT_EQ(Senk().Zeilentexte[3]->text(), QStringLiteral("11.  x ="));
    EXPECT_EQ(Senk().Zeilentexte[1]->text(), QStringLiteral("  9.  x ="));
    EXPECT_TRUE(Senk().Zeig[3]->isChecked());
    Senk().bisEdits[3]->setText(QStringLiteral("7"));
    EXPECT_EQ(Senkrechten[11].ybisStr, QStringLiteral("7"));
    EXPECT_EQ(Senkrechten[3].ybisStr, QStringLiteral("100"));
    Senk().Zeig[3]->click();
    EXPECT_EQ(Senkrechten[11].id, 0);
    Senk().Stile[3]->setCurrentIndex(6);
    // The handler is given the row, 3, and finds element 11 itself through the tab.
    Senk().ComboBox2Change(3);
    EXPECT_EQ(Senkrechten[11].Art, 6);

    // Back on the first tab, row 3 must show element 3 again, untouched by the edits made to
    // element 11.
    Senk().TabControl1->setCurrentIndex(0);
    EXPECT_EQ(Senk().Zeilentexte[3]->text(), QStringLiteral("  3.  x ="));
    EXPECT_FALSE(Senk().Zeig[3]->isChecked());
    EXPECT_EQ(Senk().bisEdits[3]->text(), QStringLiteral("100"));
}

// With the comma in force, a typed point is replaced in the edit as well as in the stored text.
// The caret stays behind the third character, so typing can go on.
TEST_F(Senkrechtendialog, ForeignDecimalSeparatorIsCorrected)
{
    SetDecimalSeparator(QLatin1Char(','));
    Senk().xEdits[2]->setText(QStringLiteral("1.5"));
    EXPECT_EQ(Senk().xEdits[2]->text(), QStringLiteral("1,5"));
    EXPECT_EQ(Senkrechten[2].xgleichStr, QStringLiteral("1,5"));
    EXPECT_EQ(Senk().xEdits[2]->cursorPosition(), 3);
    EXPECT_EQ(GibHintergrund(Senk().xEdits[2]), kGruen);
}

TEST_F(Senkrechtendialog, LowerBoundsAtMostZeroArePinkOnALogarithmicYAxis)
{
    Senkrechten[1].yvonStr = QStringLiteral("0");
    Senkrechten[2].yvonStr = QStringLiteral("-100");
    Senkrechten[3].yvonStr = QStringLiteral("0.5");
    // Makes the y axis logarithmic. Such an axis has no place for zero or less, so 0 and -100 are
    // refused as lower bounds while 0.5 is accepted.
    Achsenreserve[16].Art = 1;
    Senk().zeigeSenk();
    EXPECT_EQ(GibHintergrund(Senk().vonEdits[1]), kRosa);
    EXPECT_EQ(GibHintergrund(Senk().vonEdits[2]), kRosa);
    EXPECT_EQ(GibHintergrund(Senk().vonEdits[3]), kGruen);
    // Outside the function tabs the logarithmic axes do not count.
    Form1->TabSet1->setCurrentIndex(4);
    Senk().zeigeSenk();
    EXPECT_EQ(GibHintergrund(Senk().vonEdits[2]), kGruen);
    // Put back because the array does not belong to this test and would keep the logarithmic axis.
    Achsenreserve[16].Art = 0;
}

TEST_F(Senkrechtendialog, ColourButtonStoresTheChosenColour)
{
    Form1->SpeedButton11Click(Form1);
    // Stands in for the colour window and answers at once with red.
    WaehleZeilenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(0x0000FF); };
    Senk().Farben[4]->click();
    EXPECT_EQ(Senkrechten[4].Farbe, TColor(0x0000FF));
    EXPECT_EQ(GibSchriftfarbe(Senk().xEdits[4]), TColor(0x0000FF));
    // An empty answer means that no colour was chosen, and the stored one must stay.
    WaehleZeilenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(); };
    Senk().Farben[4]->click();
    EXPECT_EQ(Senkrechten[4].Farbe, TColor(0x0000FF));
}

// List position and stored code differ. Positions 0 and 2 give the codes 1 and 3, one more than
// the position, but the x axis at 9 is stored as 13 and "-" at 10 as 11. The loop at the end
// checks that the two conversions undo each other for every entry.
TEST_F(Flaechendialog, BoundaryItemsAndCodes)
{
    Flae().geklickt = true;
    Flae().Erste[1]->setCurrentIndex(9); // "x-A."
    Flae().ComboBox1Change(1);
    EXPECT_EQ(Flaechen[1].zwischen, 13);
    Flae().Zweite[1]->setCurrentIndex(0);
    Flae().ComboBox2Change(1);
    EXPECT_EQ(Flaechen[1].und, 1);
    Flae().Zweite[1]->setCurrentIndex(10); // "-"
    Flae().ComboBox2Change(1);
    EXPECT_EQ(Flaechen[1].und, 11);
    Flae().ZeigeFlae();
    EXPECT_EQ(Flae().Erste[1]->currentIndex(), 9);
    EXPECT_EQ(Flae().Zweite[1]->currentIndex(), 10);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(EintragAusGrenze(GrenzeAusEintrag(k)), k);
}

TEST_F(Flaechendialog, UnfillableBoundaryIsReportedUnlessBothAreTheSame)
{
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = x"));
    Funktionsspeicher[3].id = 1; // polar
    // Position 2 is row 3, just made polar, which cannot bound an area, so one message is
    // expected.
    Flae().Erste[2]->setCurrentIndex(2);
    Flae().ComboBox1Change(2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Information: Nicht für eine Funktionenschar")));
    EXPECT_EQ(Flaechen[2].zwischen, 3); // stored all the same
    // With the same row on both sides there is nothing to fill between, and no second message may
    // come.
    Flae().Zweite[2]->setCurrentIndex(2);
    Flae().ComboBox2Change(2);
    EXPECT_EQ(meldungen.size(), 1u);
    Funktionsspeicher[3].id = 0;
    Flae().Zweite[2]->setCurrentIndex(9);
    Flae().ComboBox2Change(2);
    EXPECT_EQ(meldungen.size(), 1u);
}

// An entry shows the row number and the head of its function, but only while the equation is
// valid. The trailing plus spoils row 2, so its entry shrinks to "2." in both lists.
TEST_F(Flaechendialog, BoundaryListsShowTheHeadsOfValidRows)
{
    Funktionszeilen[1]->SetzeGleichung(QStringLiteral("f(x) = x^2"));
    Funktionszeilen[2]->SetzeGleichung(QStringLiteral("g(x) = x"));
    Flae().ZeigeFlae();
    EXPECT_EQ(Flae().Erste[4]->itemText(1), QStringLiteral("2.  g(x)"));
    Funktionszeilen[2]->SetzeGleichung(QStringLiteral("g(x) = x +"));
    Flae().Zweite[4]->setCurrentIndex(5);
    Flae().ZeigeFlae();
    EXPECT_EQ(Flae().Erste[4]->itemText(0), QStringLiteral("1.  f(x)"));
    EXPECT_EQ(Flae().Erste[4]->itemText(1), QStringLiteral("2."));
    EXPECT_EQ(Flae().Zweite[4]->itemText(1), QStringLiteral("2."));
    EXPECT_EQ(Flae().Zweite[4]->itemText(10), QStringLiteral("-"));
}

TEST_F(Flaechendialog, RowControlsWriteTheirFieldsAndTheAreaIsDrawn)
{
    Funktionszeilen[1]->SetzeGleichung(QStringLiteral("f(x) = 3"));
    // The real button is used because it also sets geklickt, which the reset at the end of the
    // test needs.
    Form1->SpeedButton9->click();
    ASSERT_TRUE(Flae().isVisible());
    EXPECT_TRUE(Flae().geklickt);
    Flae().TabControl1->setCurrentIndex(1); // row 1 is area 8
    // Position 0 is row 1, the constant 3, and position 9 below is the x axis. The area from 1 to
    // 4 therefore contains the point (2.5, 1.5), while (5, 1.5) lies outside.
    Flae().Erste[1]->setCurrentIndex(0);
    Flae().ComboBox1Change(1);
    Flae().Zweite[1]->setCurrentIndex(9);
    Flae().ComboBox2Change(1);
    Flae().vonEdits[1]->setText(QStringLiteral("1"));
    Flae().bisEdits[1]->setText(QStringLiteral("4"));
    // A reference, so the checks after the later clicks see the current fields.
    const TFlaeche &f = Flaechen[8];
    EXPECT_EQ(f.zwischen, 1);
    EXPECT_EQ(f.und, 13);
    EXPECT_EQ(f.vonxStr, QStringLiteral("1"));
    EXPECT_EQ(f.bisxStr, QStringLiteral("4"));
    EXPECT_TRUE(ZeigtBei(2.5, 1.5, 0x008000));
    EXPECT_FALSE(ZeigtBei(5, 1.5, 0x008000));

    Flae().Linien[1]->click();
    EXPECT_TRUE(f.Art);
    Flae().Transparent[1]->click();
    EXPECT_EQ(f.id, 1);
    // This click switches the area off, which is stored as the text "1"; an empty text means
    // shown.
    Flae().Zeig[1]->click();
    EXPECT_EQ(f.BeschriftReserv, QStringLiteral("1"));
    EXPECT_FALSE(ZeigtBei(2.5, 1.5, 0x008000));
    EXPECT_EQ(Flae().Zeilentexte[1]->text(), QStringLiteral("8. Zwischen"));

    Flae().Zuruecksetzen[1]->click();
    EXPECT_EQ(f.zwischen, 11);
    EXPECT_EQ(f.vonxStr, QStringLiteral("-2"));
    EXPECT_TRUE(f.BeschriftReserv.isEmpty());
    EXPECT_FALSE(Flae().Linien[1]->isChecked());
    // The default code 11 is the entry "-" at position 10, so after the reset no boundary is
    // chosen.
    EXPECT_EQ(Flae().Erste[1]->currentIndex(), 10);
}

TEST_F(Flaechendialog, ResetsDoNothingBeforeTheButtonOpenedTheDialog)
{
    // The second tab adds 7 to the row here, so area 9 is edited in row 2.
    Flaechen[9].vonxStr = QStringLiteral("5");
    Flae().TabControl1->setCurrentIndex(1);
    Flae().Zuruecksetzen[2]->click();
    Flae().SpeedButton100->click();
    EXPECT_EQ(Flaechen[9].vonxStr, QStringLiteral("5"));
    EXPECT_EQ(Flae().TabControl1->currentIndex(), 1);
    Flae().geklickt = true;
    Flae().SpeedButton100->click();
    EXPECT_EQ(Flaechen[9].vonxStr, QStringLiteral("-2"));
    // Unlike the row reset, the common reset also returns to the first tab.
    EXPECT_EQ(Flae().TabControl1->currentIndex(), 0);
}

// Line-style items: the pen widths of "1." .. "3." and the separate strokes of "6." and "7.".
TEST(Linienstilliste, ItemsShowTheirWidthsAndStrokes)
{
    auto zeichne = [](int index) {
        QImage bild(100, 16, QImage::Format_RGB32);
        QPainter p(&bild);
        ZeichneLinienstilEintrag(p, QRect(0, 0, 100, 16), index, 0x0000FF);
        // The painter has to finish before the image it draws on is handed back.
        p.end();
        return bild;
    };
    // The item is drawn with the TColor 0x0000FF, which is red and appears as 0xFF0000 in the
    // image. The mask drops the unused top byte of the pixel.
    auto rot = [](const QImage &b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFF0000; };
    for (const auto &[index, breite] : {std::pair{0, 1}, {1, 3}, {2, 5}}) {
        const QImage b = zeichne(index);
        int zeilen = 0;
        // Counts the red pixels down the middle column, which gives the pen width: 1, 3 and 5 for
        // the first three items. Column 2 must stay free, as the line begins 5 pixels in.
        for (int y = 0; y < 16; ++y)
            zeilen += rot(b, 50, y);
        EXPECT_EQ(zeilen, breite) << index;
        EXPECT_FALSE(rot(b, 2, 8)) << index;
    }
    // Strokes of 5 pixels repeat every 8, so column 6 lies in the first, 11 in the gap from 10 to
    // 12 and 14 in the second.
    const QImage punkte = zeichne(5); // strokes L+5..L+9, L+13..L+17, ...
    EXPECT_TRUE(rot(punkte, 6, 8));
    EXPECT_FALSE(rot(punkte, 11, 8));
    EXPECT_TRUE(rot(punkte, 14, 8));
    // These repeat every 24 pixels: 5 to 21, 29 to 45, 53 to 69 and 77 to 93. Column 25 is in the
    // first gap, and 93 is the final pixel of the last stroke.
    const QImage striche = zeichne(6); // strokes of 17 from L+5, L+29, ...
    EXPECT_TRUE(rot(striche, 20, 8));
    EXPECT_FALSE(rot(striche, 25, 8));
    EXPECT_TRUE(rot(striche, 30, 8));
    EXPECT_TRUE(rot(striche, 93, 8)); // the last stroke reaches R - 5
}

} // namespace
