// The planar-figure dialog beside the main and graph window: the spanning vector, help pages
// by kind, font sizes, markers and fills, the normal vector and the group reset.
#include "../painter/window_fixture.h"

#include "geometry2d/geometry_panel.h"
#include "geometry3d/planar_dialog.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "platform/core/numbers.h"
#include "shell/help_link.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <memory>

namespace {

// Types into the planar dialog's edits and clicks its buttons, then reads the shared Figuren3D
// slots, the labels and the vector dialog to see what arrived. SetUp switches to a decimal comma
// and catches opened addresses in geoeffnet before it builds the two dialogs and runs
// SpeedButton100Click on each. TearDown destroys the dialogs first and then takes back the opener,
// whose lambda holds this fixture, and the separator. The tests mostly pick a tab, fill the
// corners P, Q and R through Ecken and check slot 1 of the matching figure.
class Flaechendialog : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        SetzeAdressOeffner([this](const QUrl &url) { geoeffnet = url.toString(); });
        vektoren.reset(new TGeraden3DDlg(3));
        vektoren->FormCreate(vektoren.get());
        vektoren->SpeedButton100Click();
        dlg.reset(new TDreieck3DDlg);
        dlg->FormCreate(dlg.get());
        dlg->SpeedButton100Click();
        dlg->geklickt = true;
        dlg->show();
    }
    void TearDown() override
    {
        dlg.reset();
        vektoren.reset();
        SetzeAdressOeffner({});
        SetDecimalSeparator(trenner_);
        WindowTest::TearDown();
    }

    // Selecting everything and inserting replaces the text as typing over a selection does.
    // QLineEdit::setText would be a program change, for which no textEdited is emitted.
    static void Ersetze(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
    }

    // The index counts from 0, while tsIndex counts from 1 and the slots of these tabs from 81:
    // index 9 is tsIndex 10 and slot 90, index 0 is slot 81.
    void Tab(int index) { dlg->TabControl1->setCurrentIndex(index); }

    void Ecken(const char *p[3], const char *q[3], const char *r[3])
    {
        // Three edits per corner, in the order P, Q, R, so corner k starts at index 3 * k; Edit25
        // at index 6 is the x1 of R.
        QLineEdit *edits[9] = {dlg->Edit4, dlg->Edit5, dlg->Edit11, dlg->Edit6, dlg->Edit7, dlg->Edit10,
                               dlg->Edit25, dlg->Edit26, dlg->Edit28};
        for (int a = 0; a < 3; ++a) {
            Ersetze(edits[a], QString::fromUtf8(p[a]));
            Ersetze(edits[3 + a], QString::fromUtf8(q[a]));
            Ersetze(edits[6 + a], QString::fromUtf8(r[a]));
        }
    }

    std::unique_ptr<TDreieck3DDlg> dlg;
    std::unique_ptr<TGeraden3DDlg> vektoren;
    QString geoeffnet;
    QChar trenner_;
};

} // namespace

TEST_F(Flaechendialog, SpannvektorBewegtNurGetipptDenDrittenPunkt)
{
    Tab(9);
    // PI serves as a probe: had the display written the spanning vector back into R, the text
    // would have become a number.
    const char *p[3] = {"3", "0", "0"}, *q[3] = {"0", "1", "0"}, *r[3] = {"PI", "0", "1"};
    Ecken(p, q, r);
    const TFigur3D &f = Figuren3D[90][1];
    EXPECT_TRUE(f.linieok);
    // What the display writes into the spanning vector never rewrites R.
    EXPECT_EQ(f.Punkt[10].xStr, QStringLiteral("PI"));
    dlg->zeige(dlg->tsIndex);
    EXPECT_EQ(f.Punkt[10].xStr, QStringLiteral("PI"));
    EXPECT_EQ(dlg->Edit25->text(), QStringLiteral("PI"));
    // Typing 2 into the first component while P has x1 = 3: R's x1 becomes "5".
    Ersetze(dlg->Edit31, QStringLiteral("2"));
    // The vector runs from P to R, so R = 3 + 2 = 5; the sum replaces the text PI in the slot and
    // in the edit.
    EXPECT_EQ(f.Punkt[10].xStr, QStringLiteral("5"));
    EXPECT_EQ(dlg->Edit25->text(), QStringLiteral("5"));
    EXPECT_TRUE(dlg->Label36->text().startsWith(QStringLiteral("Koordinatengleichung:")));
}

TEST_F(Flaechendialog, HilfeSchriftMarkenUndFuellung)
{
    // Kinds 0 and 1 share one help page, 2 and 3 the other. The change handler is called directly
    // after the index is set, and the click leaves its address in geoeffnet.
    for (int art = 0; art <= 3; ++art) {
        dlg->ComboBox2->setCurrentIndex(art);
        dlg->ComboBox2Change(dlg->ComboBox2);
        dlg->BitBtn5->click();
        EXPECT_TRUE(geoeffnet.endsWith(art <= 1 ? QStringLiteral("/3d8.html") : QStringLiteral("/3d9.html"))) << art;
    }
    // Slot 81 starts one size above the others. Two clicks take it from 7 to 5, while slot 95 must
    // still hold its 6, so the arrow may not shrink every slot.
    for (int s = 81; s <= 100; ++s)
        for (int nr : {1, 2, 9, 10, 11})
            Figuren3D[s][1].Punkt[nr].SchriftReserv.size = s == 81 ? 7 : 6;
    dlg->Pfeil_l->click();
    dlg->Pfeil_l->click();
    EXPECT_EQ(Figuren3D[81][1].Punkt[10].SchriftReserv.size, 5);
    EXPECT_EQ(Figuren3D[95][1].Punkt[1].SchriftReserv.size, 6);

    Tab(0);
    const int erwartet[3] = {1, 2, 3};
    // Button i stores i + 1 as the fill of the corners, and corner 11 has to follow along with 1,
    // 2 and 10.
    for (int i = 0; i < 3; ++i) {
        dlg->Marken[std::size_t(i)]->click();
        for (int nr : {1, 2, 10, 11})
            EXPECT_EQ(Figuren3D[81][1].Punkt[nr].fuell, erwartet[i]);
    }
    dlg->RadioButton8->click();
    EXPECT_EQ(Figuren3D[81][1].gefuellt, 0);
    dlg->RadioButton9->click();
    EXPECT_EQ(Figuren3D[81][1].gefuellt, 1);
}

TEST_F(Flaechendialog, NormalenvektorUndGruppenreset)
{
    Tab(9);
    // With the corners still empty the click must leave the target slot 61 untouched.
    dlg->Normalenvektor->click();
    EXPECT_TRUE(Figuren3D[61][1].Punkt[1].xStr.isEmpty()) << "no vector while a corner is empty";
    const char *p[3] = {"1", "0", "0"}, *q[3] = {"0", "1", "0"}, *r[3] = {"0", "0", "1"};
    Ecken(p, q, r);
    dlg->Normalenvektor->click();
    const TFigur3D &n = Figuren3D[61][1];
    // The vector starts at P = (1|0|0). PQ = (-1|1|0) and PR = (-1|0|1) have the cross product
    // (1|1|1), so it ends at (2|1|1).
    EXPECT_EQ(n.Punkt[1].xStr + n.Punkt[1].yStr + n.Punkt[1].zStr, QStringLiteral("100"));
    EXPECT_EQ(n.Punkt[2].xStr + QLatin1Char('|') + n.Punkt[2].yStr + QLatin1Char('|') + n.Punkt[2].zStr,
              QStringLiteral("2|1|1"));
    EXPECT_EQ(n.Beschrift, QStringLiteral("n"));
    EXPECT_EQ(n.Farbe, TColor(0x0080FF));
    EXPECT_EQ(vektoren->tsIndex, 1);

    // The group reset on tab 7 resets every planar slot and shows tab 5.
    Tab(6);
    // Slots 95 and 90 do not belong to the shown tab, which is slot 87. One is changed here and
    // the other was filled by Ecken, so both returning to their defaults shows how far the reset
    // reaches.
    Figuren3D[95][1].Beschrift = QStringLiteral("x");
    dlg->SpeedButton100->click();
    EXPECT_EQ(dlg->TabControl1->currentIndex(), 4);
    EXPECT_EQ(dlg->tsIndex, 5);
    EXPECT_EQ(Figuren3D[95][1].Beschrift, QStringLiteral("u"));
    EXPECT_TRUE(Figuren3D[90][1].Punkt[1].xStr.isEmpty());
}

TEST_F(Flaechendialog, BeschriftungJeGruppe)
{
    // Language 0 comes last because the caption check after the loop expects German text.
    for (int sprache : {1, 0}) {
        WaehleSprache(sprache);
        dlg->beschriften();
        vektoren->beschriften();
        EXPECT_EQ(dlg->windowTitle(), Sprachtext(53) + QStringLiteral(" 3D"));
        EXPECT_EQ(dlg->Normalenvektor->text(), Sprachtext(1200));
        EXPECT_EQ(dlg->ComboBox2->itemText(2), Sprachtext(1204) + QStringLiteral(" (") + Sprachtext(51) + QLatin1Char(')'));
        EXPECT_EQ(vektoren->ComboBox2->itemText(2), Sprachtext(581));
        // The point colour button carries its glyph only in the planar dialog.
        EXPECT_TRUE(dlg->SpeedButton11->text().isEmpty());
        EXPECT_EQ(vektoren->SpeedButton11->text(), Sprachtext(147));
    }
    // A display names the kind in the caption.
    dlg->zeige(10);
    EXPECT_TRUE(dlg->windowTitle().endsWith(QStringLiteral("Ebene (Punkte)")));
}

TEST_F(Flaechendialog, PanelknoepfeOeffnenIhreReiter)
{
    const auto frage = StelleResetFrage;
    StelleResetFrage = [](const QString &) { return ModalNein; };
    // The panel buttons reach the dialog through this registration. It is cleared at the end,
    // before TearDown destroys the dialog, so that no dangling pointer stays behind.
    MeldeFormularAn(QStringLiteral("Dreieck3DDlg"), dlg.get());
    if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
        ErzeugeGeometriepanel(*Form1);
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    dlg->hide();
    dlg->geklickt = false;
    auto *dreiecke = Form1->findChild<QToolButton *>(QStringLiteral("DreieckeButton"));
    auto *vierecke = Form1->findChild<QToolButton *>(QStringLiteral("ParalleloButt"));
    auto *ebenen = Form1->findChild<QToolButton *>(QStringLiteral("EbenenButt"));
    ASSERT_TRUE(dreiecke && vierecke && ebenen);
    // isHidden asks only about the button itself; isVisible would also depend on its parent
    // windows being shown.
    EXPECT_FALSE(ebenen->isHidden());
    // A button opens the dialog on the first tab of its kind, or closes it there.
    Tab(6);
    // The dialog already stands on index 6 and stays there, whereas the next button has to move it
    // to 9. Clicking that one again on its own tab closes the dialog.
    vierecke->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->geklickt);
    EXPECT_EQ(dlg->TabControl1->currentIndex(), 6);
    ebenen->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->TabControl1->currentIndex(), 9);
    EXPECT_EQ(dlg->tsIndex, 10);
    ebenen->click();
    EXPECT_FALSE(dlg->isVisible());
    dreiecke->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->TabControl1->currentIndex(), 0);
    EXPECT_EQ(dlg->focusWidget(), dlg->Edit1) << "the first name edit, not the plane triangle dialog's";
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    MeldeFormularAn(QStringLiteral("Dreieck3DDlg"), nullptr);
    StelleResetFrage = frage;
}

// Two equal corners: the status line says so in red, as the label paints it.
TEST_F(Flaechendialog, GleichePunkteMeldetDieStatuszeileRot)
{
    Tab(9);
    const char *p[3] = {"1", "2", "3"}, *q[3] = {"1", "2", "3"}, *r[3] = {"0", "0", "1"};
    Ecken(p, q, r);
    ASSERT_EQ(dlg->Label42->text(), QStringLiteral("Fehler: zwei oder mehr Punkte sind gleich!"));
    ASSERT_TRUE(dlg->Label42->isVisible());
    // Counts painted pixels, since a colour set on the label need not be the one that is drawn.
    // The limits accept only strong red, which leaves out pale edge pixels of the smoothed
    // letters.
    const QImage bild = dlg->Label42->grab().toImage();
    int rot = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            rot += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(rot, 10) << "the text is painted red";
}
