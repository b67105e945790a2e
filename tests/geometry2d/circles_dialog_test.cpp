/*
 * Exercises the circles dialog by clicking, typing and switching tabs, then checking what lands in
 * the global arrays and what the widgets show. Circle k lives on tab k - 1: its radii and drawing
 * options are in Ellipsen[k], its centre with name, font and mark in Punkte[10 + k]. So circle 3
 * is tab index 2, Ellipsen[3] and Punkte[13]. Because these arrays are global, each test starts
 * from the dialog's own reset, run in the fixture.
 */
#include "geometry_dialogs_fixture.h"

#include "functions/edit_colors.h"
#include "geometry2d/circles_dialog.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace {

class KreiseDialog : public GeometrieDialogTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the dialog exists only inside its
        // lifetime.
        GeometrieDialogTest::SetUp();
        kreise.reset(new TKreise2dlg);
        kreise->FormCreate(kreise.get());
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), kreise.get());
        // The reset fills the arrays with the defaults the tests count on, such as radii "2" and
        // font size 10, whatever an earlier test left there.
        kreise->SpeedButton100Click(kreise->SpeedButton100);
    }
    void TearDown() override
    {
        // Deregistering precedes the destruction, so the name is not left registered to a deleted
        // form.
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), nullptr);
        kreise.reset();
        GeometrieDialogTest::TearDown();
    }
    int Option() const { return kreise->Optionen->checkedId(); }

    std::unique_ptr<TKreise2dlg> kreise;
};

TEST_F(KreiseDialog, ResetWritesTheDefaultCirclesAndShowsTheFirst)
{
    EXPECT_EQ(Punkte[11].Text, QStringLiteral("M"));
    EXPECT_EQ(Punkte[20].Text, QStringLiteral("V"));
    EXPECT_EQ(Punkte[11].Farbe, TColor(0x008000));
    EXPECT_EQ(Punkte[11].SchriftReserv, (TSchrift{QStringLiteral("Tahoma"), 0xFF0000, 10, 0}));
    // The first and last of the ten circles stand for the whole range.
    for (int k : {1, 10}) {
        const TReserve &e = Ellipsen[k];
        EXPECT_EQ(e.rechts, QStringLiteral("2"));
        EXPECT_EQ(e.oben, QStringLiteral("2"));
        EXPECT_EQ(e.mitte, QStringLiteral("1"));
        EXPECT_EQ(e.Radius, QStringLiteral("0"));
        EXPECT_EQ(e.Art, 1);
        EXPECT_EQ(e.Farbe, TColor(0xF4F4FF));
        EXPECT_FALSE(e.unten);
        EXPECT_EQ(e.id, 0);
    }
    EXPECT_EQ(kreise->TabControl1->currentIndex(), 0);
    EXPECT_EQ(kreise->Edit3->text(), QStringLiteral("M"));
    EXPECT_EQ(Option(), 1) << "farblos";
    EXPECT_EQ(kreise->ComboBox2->currentText(), QStringLiteral("2."));
    EXPECT_TRUE(kreise->CheckBox2->isChecked()) << "vorne";
    EXPECT_EQ(kreise->Markengruppe->checkedId(), 0);
    EXPECT_EQ(kreise->Ortgruppe->checkedId(), 3);
}

TEST_F(KreiseDialog, FillOptionsAreStoredAsDigitsAndUnknownTextsLeaveTheGroup)
{
    // The first two buttons are crossed against the stored digits: button 0 stores "1" and button
    // 1 stores "0", while button 4 stores "4".
    kreise->Optionsknoepfe[0]->click();
    EXPECT_EQ(Ellipsen[1].Radius, QStringLiteral("1"));
    kreise->Optionsknoepfe[1]->click();
    EXPECT_EQ(Ellipsen[1].Radius, QStringLiteral("0"));
    kreise->Optionsknoepfe[4]->click();
    EXPECT_EQ(Ellipsen[1].Radius, QStringLiteral("4"));

    struct Fall
    {
        const char *gespeichert;
        int item;
        const char *danach;
    };
    const Fall faelle[] = {
        {"0", 1, "0"}, {"1", 0, "1"}, {"5", 5, "5"}, {"", 0, "1"},
        {"7", 0, "7"}, {"x", 0, "x"}, {"1.5", 0, "1.5"}, // unknown: the group stays on "gefüllt"
    };
    // Showing a circle may change its stored text: an empty one becomes "1", but an unknown one
    // such as "7" is kept. The row before the empty text leaves button 5 checked, so expecting 0
    // there also shows that the previous circle's choice does not carry over.
    for (const Fall &f : faelle) {
        Ellipsen[2].Radius = QString::fromLatin1(f.gespeichert);
        kreise->zeige(2);
        EXPECT_EQ(Option(), f.item) << f.gespeichert;
        EXPECT_EQ(Ellipsen[2].Radius, QString::fromLatin1(f.danach)) << f.gespeichert;
    }
}

TEST_F(KreiseDialog, TogglesAndEditsWriteTheCurrentCircle)
{
    kreise->TabControl1->setCurrentIndex(2); // circle 3
    EXPECT_EQ(kreise->tsIndex, 3);
    EXPECT_EQ(kreise->Edit3->text(), QStringLiteral("O"));
    kreise->zeig1->click();
    EXPECT_EQ(Ellipsen[3].id, 1);
    kreise->SpeedButton102->click();
    EXPECT_EQ(Ellipsen[3].mitte, QStringLiteral("0"));
    // The box is inverted against the field: it starts checked with unten false, so one click
    // unchecks it and sets unten.
    kreise->CheckBox2->click();
    EXPECT_TRUE(Ellipsen[3].unten);
    // Marks and positions are stored as the button index plus one: index 2 gives fuell 3, index 0
    // gives Ort 1.
    kreise->Marken[2]->click();
    kreise->Orte[0]->click();
    EXPECT_EQ(Punkte[13].fuell, 3);
    EXPECT_EQ(Punkte[13].Ort, 1);
    // Typing adds to the default "2", and the point is stored as a decimal comma, giving "2,5".
    Tippe(kreise->Edit31, QStringLiteral(".5"));
    EXPECT_EQ(Ellipsen[3].rechts, QStringLiteral("2,5"));
    Ersetze(kreise->Edit32, QStringLiteral("1.5"));
    EXPECT_EQ(Ellipsen[3].oben, QStringLiteral("1,5"));
    EXPECT_EQ(GibHintergrund(kreise->Edit32), kKoordinateLesbar);
    Tippe(kreise->Edit1, QStringLiteral("a"));
    EXPECT_EQ(Punkte[13].xStr, QStringLiteral("a"));
    EXPECT_EQ(GibHintergrund(kreise->Edit1), kKoordinateUnlesbar);
    EXPECT_EQ(Ellipsen[1].id, 0) << "other circles are untouched";
}

TEST_F(KreiseDialog, FontColourOfTheCentreNameAlsoColoursTheCircleLine)
{
    kreise->geklickt = true;
    // With the centre at (0|0) and the default radius 2 to the right, the line passes through
    // (2|0), the spot probed below.
    Tippe(kreise->Edit1, QStringLiteral("0"));
    Tippe(kreise->Edit2, QStringLiteral("0"));
    EXPECT_TRUE(ZeigtBei(2, 0, 0x008000)) << "the dark green line through (2|0)";
    // Replaces the font dialog with a function that returns the given font with only its colour
    // changed, so no user input is needed.
    WaehleSchrift = [](QWidget *, const TSchrift &v) -> std::optional<TSchrift> {
        TSchrift s = v;
        s.color = 0x0000FF;
        return s;
    };
    kreise->SpeedButton101->click();
    EXPECT_EQ(Punkte[11].SchriftReserv.color, TColor(0x0000FF));
    EXPECT_EQ(Punkte[11].Farbe, TColor(0x0000FF));
    // TColor keeps red in its lowest byte, the picture value in its highest, so 0x0000FF is found
    // as 0xFF0000. The green 0x008000 reads the same both ways.
    EXPECT_TRUE(ZeigtBei(2, 0, 0xFF0000)) << "red in the picture";
    EXPECT_EQ(kreise->TabControl1->tabText(0), QStringLiteral("1. *"));
    EXPECT_EQ(kreise->TabControl1->tabText(1), QStringLiteral("2."));
}

TEST_F(KreiseDialog, SizeArrowsOnTheTabAndAtTheBottom)
{
    kreise->TabControl1->setCurrentIndex(1);
    kreise->Pfeil_l_2->click(); // "+" on the tab
    EXPECT_EQ(Punkte[12].SchriftReserv.size, 12);
    EXPECT_EQ(Punkte[11].SchriftReserv.size, 10);
    // The bottom arrows act on all ten names in steps of 2: circle 2 goes from 12 to 14, the
    // others from 10 to 12.
    kreise->Pfeil_r->click(); // "+" at the bottom
    for (int k = 11; k <= 20; ++k)
        EXPECT_EQ(Punkte[k].SchriftReserv.size, k == 12 ? 14 : 12) << k;
    // Size 6 is the lower limit: the next step down leaves it alone while circle 1 still drops
    // from 12 to 10.
    Punkte[13].SchriftReserv.size = 6;
    kreise->Pfeil_l->click();
    EXPECT_EQ(Punkte[13].SchriftReserv.size, 6);
    EXPECT_EQ(Punkte[11].SchriftReserv.size, 10);
}

TEST_F(KreiseDialog, PageKeysWrapAroundTheTenTabs)
{
    kreise->TabControl1->setCurrentIndex(9);
    EXPECT_TRUE(kreise->FormShortCut(Qt::Key_PageDown));
    EXPECT_EQ(kreise->TabControl1->currentIndex(), 0);
    EXPECT_EQ(kreise->tsIndex, 1);
    // Up from the first circle wraps backwards to the tenth; a key the dialog does not handle,
    // like Left, returns false.
    kreise->FormShortCut(Qt::Key_Up);
    EXPECT_EQ(kreise->tsIndex, 10);
    EXPECT_EQ(kreise->Edit3->text(), QStringLiteral("V"));
    EXPECT_FALSE(kreise->FormShortCut(Qt::Key_Left));
}

TEST_F(KreiseDialog, RowResetRestoresOnlyTheCurrentCircle)
{
    // The arrays are changed before the tab switch, so the dialog loads the altered values and the
    // name field must be refreshed by the reset itself. Circle 5 is the control that must keep its
    // "8".
    Ellipsen[4].rechts = QStringLiteral("7");
    Punkte[14].Text = QStringLiteral("Q");
    Ellipsen[5].rechts = QStringLiteral("8");
    kreise->TabControl1->setCurrentIndex(3);
    kreise->SpeedButton20->click();
    EXPECT_EQ(Ellipsen[4].rechts, QStringLiteral("2"));
    EXPECT_EQ(Punkte[14].Text, QStringLiteral("P"));
    EXPECT_EQ(kreise->Edit3->text(), QStringLiteral("P"));
    EXPECT_EQ(Ellipsen[5].rechts, QStringLiteral("8"));
}

} // namespace
