/*
 * Checks the dialogs for angles and for circular arcs: what is typed or clicked must reach the
 * polygon record, the other edits and finally the drawing. The angle dialog is tested on
 * Vielecke[10] and the arc dialog on Vielecke[0]; both use row 1 for the vertex or centre and rows
 * 2 and 3 for the points on the rays. Coordinates and angles are kept in the record as text, so
 * several checks compare strings. The pure text and marking functions are tested first, without a
 * window. Pixel checks need a GraphikResize after the last change.
 */
#include "polygon_family_fixture.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "formula/trigonometry.h"
#include "geometry2d/angle_texts.h"
#include "platform/colors.h"
#include "shell/control_texts.h"
#include "windows/graph_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace {

TEST(Winkeltexte, RadiansNameTheCommonMultiplesOfPi)
{
    // The separator is shared by the whole program, so the old one is kept and put back below. The
    // EXPECT checks in between do not leave the test when they fail, so the restoring line is
    // still reached.
    const QChar trenner = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char(','));
    constexpr double pi = 3.14159265358979323846;
    EXPECT_EQ(Bogentext(pi / 2), QStringLiteral("Pi/2"));
    EXPECT_EQ(Bogentext(2 * pi), QStringLiteral("2Pi"));
    EXPECT_EQ(Bogentext(pi), QStringLiteral("Pi"));
    EXPECT_EQ(Bogentext(pi / 4), QStringLiteral("Pi/4"));
    EXPECT_EQ(Bogentext(pi / 3), QStringLiteral("Pi/3"));
    // pi/6 is not among the named multiples, so it is written as a number with three decimals:
    // 0.5236 becomes 0,524.
    EXPECT_EQ(Bogentext(30 * pi / 180), QStringLiteral("0,524"));
    EXPECT_EQ(Gradtext(90), QStringLiteral("90,00"));
    SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(Bogentext(pi / 2), QStringLiteral("Pi/2"));
    EXPECT_EQ(Bogentext(0.5), QStringLiteral("0.500"));
    SetDecimalSeparator(trenner);

    for (const char *form : {"pi/2", "PI/2", "Pi/2"})
        EXPECT_EQ(LiesBogen(QLatin1String(form))->grad, 90) << form;
    EXPECT_EQ(LiesBogen(QStringLiteral("2*pi"))->grad, 360);
    EXPECT_EQ(LiesBogen(QStringLiteral("pi/3"))->grad, 60);
    EXPECT_NEAR(LiesBogen(QStringLiteral("1"))->grad, 57.2958, 1e-4);
    EXPECT_FALSE(LiesBogen(QStringLiteral("x")));

    // 0.2 marks the angle itself; 359.5 leaves only 0.5 for the remaining angle and marks that
    // one. Just past a full turn the result changes between 360.01, which marks neither, and
    // 360.02, which marks the angle. A missing value marks neither.
    const struct
    {
        std::optional<double> grad;
        bool winkel, rest;
    } marken[] = {{0.2, true, false},  {-0.2, false, true},  {360, false, true},  {359.5, false, true},
                  {360.01, false, false}, {360.02, true, false}, {361, false, false}, {std::nullopt, false, false},
                  {90, false, false}};
    for (const auto &m : marken) {
        const TWinkelmarken w = Winkelmarken(m.grad);
        // The -999 only gives the case without a value something to print when the check fails.
        EXPECT_EQ(w.winkel, m.winkel) << m.grad.value_or(-999);
        EXPECT_EQ(w.rest, m.rest) << m.grad.value_or(-999);
    }
}

class Winkeldialog : public Vieleckdialog
{
protected:
    void SetUp() override
    {
        Vieleckdialog::SetUp();
        winkel->geklickt = true;
        bogen->geklickt = true;
    }
    // Types the three points of the angle on tab 1.
    void Punkte(TWinkelDlg &d, std::initializer_list<std::pair<const char *, const char *>> punkte)
    {
        // Rows count from 1. A list of two pairs leaves row 3 as it was, which the arc radius test
        // uses.
        int k = 1;
        for (auto [x, y] : punkte) {
            Ersetze(d.Zeilen[k].X, QLatin1String(x));
            Ersetze(d.Zeilen[k].Y, QLatin1String(y));
            ++k;
        }
    }
    static TVector Punkt(const TVieleck &r, int k)
    {
        // An unreadable coordinate becomes NAN, and EXPECT_NEAR fails on NAN, so a broken text
        // cannot pass as a position.
        return {LiesZahl(r.Punkt[k].xStr).value_or(NAN), LiesZahl(r.Punkt[k].yStr).value_or(NAN)};
    }
};

TEST_F(Winkeldialog, NewAngleShowsItsVertexAndTheArc)
{
    const TVieleck &r = Vielecke[10];
    EXPECT_EQ(r.Punkt[1].Text, QStringLiteral("S"));
    EXPECT_EQ(r.Punkt[1].fuell, 5);
    EXPECT_EQ(r.Punkt[2].fuell, 0);
    EXPECT_EQ(r.Winkel[1].fuell, 5);
    EXPECT_EQ(r.Winkel2[1].fuell, 0);
    EXPECT_EQ(r.radius, 1.5);
    EXPECT_EQ(r.autoschenkel, 1);
    EXPECT_EQ(r.Beschriftung[3], QStringLiteral("u"));
    EXPECT_TRUE(winkel->RadioButton11->isChecked());
    EXPECT_FALSE(winkel->EditLaenge1->isEnabled());
    EXPECT_EQ(winkel->EditRadius->text(), QStringLiteral("1,5"));
}

TEST_F(Winkeldialog, PointsGiveTheAnglesAndTheAnglesMoveThePoints)
{
    Punkte(*winkel, {{"0", "0"}, {"1", "0"}, {"0", "1"}});
    EXPECT_EQ(winkel->EditWinkel1->text(), QStringLiteral("90,00"));
    EXPECT_EQ(winkel->EditBog->text(), QStringLiteral("Pi/2"));
    EXPECT_EQ(winkel->EditWinkel->text(), QStringLiteral("0,00"));
    EXPECT_EQ(winkel->EditBog1->text(), QStringLiteral("0,000"));
    // Slot 11 of Punkt holds no corner here: its xStr keeps the text of the arc's angle.
    EXPECT_EQ(Vielecke[10].Punkt[11].xStr, QStringLiteral("90,00"));

    // The radian edit of the arc, typed in lower case: U at a right angle, |T - S| from S.
    Punkte(*winkel, {{"1", "1"}, {"3", "1"}, {"2", "5"}});
    Ersetze(winkel->EditBog, QStringLiteral("pi/2"));
    EXPECT_EQ(winkel->EditBog->palette().color(QPalette::Base), ColorToQColor(kKoordinateLesbar));
    EXPECT_EQ(winkel->EditWinkel1->text(), QStringLiteral("90,00"));
    // T is 2 away from S and lies straight to its right, so a right angle puts U at (1, 1 + 2) =
    // (1, 3), regardless of the (2, 5) typed before.
    EXPECT_EQ(winkel->Zeilen[3].X->text(), QStringLiteral("1,000"));
    EXPECT_EQ(winkel->Zeilen[3].Y->text(), QStringLiteral("3,000"));
    EXPECT_EQ(Vielecke[10].Punkt[3].yStr, QStringLiteral("3,000"));
    EXPECT_FALSE(winkel->winkelbog);

    // The direction typed in degrees: T four units along it, the arc's angle kept, U turned
    // with the first ray.
    Ersetze(winkel->EditWinkel, QStringLiteral("30"));
    // r stays bound to the live record, while t and u are copies. The last check of this test
    // relies on that to compare T with its place before the final edit.
    const TVieleck &r = Vielecke[10];
    const TVector t = Punkt(r, 2), u = Punkt(r, 3);
    EXPECT_NEAR(t.X, 1 + 4 * std::cos(M_PI / 6), 1e-3);
    EXPECT_NEAR(t.Y, 1 + 4 * std::sin(M_PI / 6), 1e-3);
    EXPECT_EQ(winkel->EditBog1->text(), QStringLiteral("0,524"));
    EXPECT_EQ(winkel->EditWinkel1->text(), QStringLiteral("90,00"));
    EXPECT_EQ(winkel->EditBog->text(), QStringLiteral("pi/2")) << "as typed";
    // The kept 90 degrees are added to the new direction of 30, so U lies at 120 degrees, four
    // units from S: (1 - 2, 1 + 3.464). The tolerance of 1e-3 allows for coordinates that went
    // through a text with three decimals.
    EXPECT_NEAR(u.X, 1 + 4 * std::cos(2 * M_PI / 3), 1e-3);
    EXPECT_NEAR(u.Y, 1 + 4 * std::sin(2 * M_PI / 3), 1e-3);
    EXPECT_FALSE(winkel->Winkelgrad1 || winkel->winkelbog || winkel->punktsetz1);

    // The arc's angle in degrees moves U only.
    Ersetze(winkel->EditWinkel1, QStringLiteral("180"));
    EXPECT_EQ(winkel->EditBog->text(), QStringLiteral("Pi"));
    EXPECT_NEAR(Punkt(r, 3).X, 1 - 4 * std::cos(M_PI / 6), 1e-3);
    EXPECT_NEAR(Punkt(r, 2).X, t.X, 1e-9);

}

// A typo in either edit of the arc's angle keeps point U, in its edits and in the record.
TEST_F(Winkeldialog, ATypoInTheAngleOfTheArcKeepsPointU)
{
    const TVieleck &r = Vielecke[10];
    for (QLineEdit *edit : {winkel->EditWinkel1, winkel->EditBog}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        Punkte(*winkel, {{"1", "1"}, {"3", "1"}, {"1", "4"}});
        // Typed key by key: the emptied edit, then "9" (a readable angle that places U), then
        // the typo "o".
        Ersetze(edit, QStringLiteral("9"));
        const QString ux = r.Punkt[3].xStr, uy = r.Punkt[3].yStr, grad = winkel->EditWinkel1->text();
        // If "9" had placed no point, the later comparisons would only match empty texts with each
        // other and prove nothing.
        ASSERT_FALSE(ux.isEmpty());
        ASSERT_FALSE(uy.isEmpty());
        Tippe(edit, QStringLiteral("o"));
        ASSERT_EQ(edit->text(), QStringLiteral("9o"));
        EXPECT_EQ(r.Punkt[3].xStr, ux);
        EXPECT_EQ(r.Punkt[3].yStr, uy);
        EXPECT_EQ(winkel->Zeilen[3].X->text(), ux);
        EXPECT_EQ(winkel->Zeilen[3].Y->text(), uy);
        EXPECT_EQ(edit->palette().color(QPalette::Base), ColorToQColor(kKoordinateUnlesbar)) << "the typo shows";
        // Only the pass through the radian edit can check this: in the other pass the degree edit
        // holds the typo itself.
        if (edit == winkel->EditBog)
            EXPECT_EQ(winkel->EditWinkel1->text(), grad);
        // Corrected, the angle places U again.
        Ersetze(edit, edit == winkel->EditBog ? QStringLiteral("pi") : QStringLiteral("180"));
        // T is 2 to the right of S = (1, 1), so 180 degrees puts U 2 to the left, at (-1, 1).
        EXPECT_NEAR(Punkt(r, 3).X, -1, 1e-3);
        EXPECT_NEAR(Punkt(r, 3).Y, 1, 1e-3);
    }
}

TEST_F(Winkeldialog, SmallAnglesMarkWhichArcCannotBeDrawn)
{
    TVieleck &r = Vielecke[10];
    const struct
    {
        const char *text;
        bool winkel, rest;
    } faelle[] = {{"0.2", true, false}, {"-0.2", false, true}, {"360", false, true}, {"361", false, false},
                  {"x", false, false}};
    // The cases build on each other without a reset, so they also show marks being taken back:
    // -0.2 must clear the mark that 0.2 has set.
    for (const auto &f : faelle) {
        Ersetze(winkel->EditWinkel1, QLatin1String(f.text));
        EXPECT_EQ(r.Punkt[11].merkgegenwinkel, f.winkel) << f.text;
        EXPECT_EQ(r.Punkt[12].merkgegenwinkel, f.rest) << f.text;
    }
    // This depends on "x" being the last case above. The record keeps even an unreadable angle as
    // typed.
    EXPECT_EQ(r.Punkt[11].xStr, QStringLiteral("x"));
}

TEST_F(Winkeldialog, RemainingAngleSwapsTheRayPoints)
{
    Punkte(*winkel, {{"0", "0"}, {"1", "0"}, {"0", "1"}});
    // With T and U exchanged the arc runs the other way round: 360 - 90 = 270. A second click must
    // restore the first state.
    winkel->SpeedButton142->click();
    EXPECT_EQ(Vielecke[10].Punkt[2].yStr, QStringLiteral("1"));
    EXPECT_EQ(winkel->EditWinkel1->text(), QStringLiteral("270,00"));
    EXPECT_EQ(Vielecke[10].Punkt[2].Text, QStringLiteral("T")) << "names stay";
    winkel->SpeedButton142->click();
    EXPECT_EQ(winkel->EditWinkel1->text(), QStringLiteral("90,00"));
}

TEST_F(Winkeldialog, ArcStylesRaysAndRadiusWriteTheRecord)
{
    TVieleck &r = Vielecke[10];
    // BLinks1 and the Striche buttons of row 1 write the same field, Winkel[1].art2, so pressing
    // one has to release the other. BRechts2 writes to Winkel2[1] instead.
    winkel->BLinks1->click();
    EXPECT_EQ(r.Winkel[1].art2, 4);
    EXPECT_FALSE(winkel->Zeilen[1].Striche[0]->isChecked());
    winkel->BRechts2->click();
    EXPECT_EQ(r.Winkel2[1].art2, 5);
    winkel->Zeilen[1].Striche[1]->click();
    EXPECT_EQ(r.Winkel[1].art2, 2);
    EXPECT_FALSE(winkel->BLinks1->isChecked());
    winkel->SpeedButton130->click();
    EXPECT_EQ(r.zeigschenkel2, 0);
    winkel->RadioButton12->click();
    EXPECT_EQ(r.autoschenkel, 0);
    EXPECT_TRUE(winkel->EditLaenge1->isEnabled());
    Ersetze(winkel->EditLaenge2, QStringLiteral("2.5"));
    // EditLaenge2 writes to slot 11. The decimal point is read although the dialog itself shows
    // numbers with a comma.
    EXPECT_EQ(r.Punkt[11].laengeP, 2.5);
    Ersetze(winkel->EditRadius, QStringLiteral("3"));
    EXPECT_EQ(r.radius, 3.0);
    EXPECT_EQ(r.Punkt[12].laengeP, 4.0) << "an angle's radius sets no ray length";
    winkel->ComboBox20->setCurrentIndex(2);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit winkel->ComboBox20->activated(2);
    EXPECT_EQ(r.Punkt[12].art2, 2);
}

TEST_F(Winkeldialog, NewArcShowsItsCentreAndTheArcOfRadiusFour)
{
    const TVieleck &r = Vielecke[0];
    EXPECT_EQ(r.Punkt[1].Text, QStringLiteral("M"));
    EXPECT_EQ(r.Punkt[1].fuell, 5);
    EXPECT_EQ(r.Punkt[2].Text, QString());
    EXPECT_EQ(r.Punkt[2].fuell, 0);
    EXPECT_EQ(r.Winkel[1].Text, QStringLiteral("F"));
    EXPECT_EQ(r.Winkel[1].fuell, 5);
    EXPECT_EQ(r.Winkel2[1].Text, QStringLiteral("G"));
    EXPECT_EQ(r.radius, 4.0);
    EXPECT_EQ(r.zeigschenkel1, 0);
    EXPECT_EQ(r.zeigschenkel2, 0);
    // The button is pressed while its ray is hidden: it is checked here with zeigschenkel2 at 0,
    // and the click in the drawing test sets the field to 1.
    EXPECT_TRUE(bogen->SpeedButton130->isChecked());
    EXPECT_EQ(bogen->Zeilen[1].Zeigen->objectName(), QStringLiteral("SpeedButton128"));
    // isVisibleTo asks whether the box would show once the dialog does. isVisible would be false
    // for every control of a dialog not yet shown.
    EXPECT_FALSE(bogen->GroupBox6->isVisibleTo(bogen.get()));
    EXPECT_FALSE(bogen->RadioAuto->isVisibleTo(bogen.get()));
}

TEST_F(Winkeldialog, ArcRadiusFromAPointAndUnreadableRadius)
{
    Punkte(*bogen, {{"0", "0"}, {"3", "4"}});
    // The radius becomes the distance from the centre to the point, the root of 9 + 16, which is
    // 5. For an arc it is also copied to both ray lengths, unlike in the angle dialog.
    bogen->SpeedButton129->click();
    const TVieleck &r = Vielecke[0];
    EXPECT_EQ(bogen->EditRadius->text(), QStringLiteral("5"));
    EXPECT_EQ(r.radius, 5.0);
    EXPECT_EQ(r.Punkt[11].laengeP, 5.0);
    EXPECT_EQ(r.Punkt[12].laengeP, 5.0);
    Ersetze(bogen->EditRadius, QStringLiteral("abc"));
    EXPECT_EQ(bogen->EditRadius->palette().color(QPalette::Base), ColorToQColor(kKoordinateUnlesbar));
    EXPECT_EQ(r.radius, 5.0);
    EXPECT_EQ(r.Punkt[11].laengeP, 5.0);
}

TEST_F(Winkeldialog, ArcSizeArrowsStopAtTwoAndReachTheArcsOnly)
{
    // The size in Punkt[1] decides for the whole record: at 2, record 3 is skipped entirely. In
    // record 4 only Punkt[2] is at the limit, so its other sizes still shrink.
    Vielecke[3].Punkt[1].SchriftReserv.size = 2;
    Vielecke[4].Punkt[2].SchriftReserv.size = 2;
    Vielecke[10].Schrift2.size = 30;
    bogen->Pfeil_l->click();
    EXPECT_EQ(Vielecke[3].Schrift2.size, 12) << "a tested size of 2 leaves the record";
    EXPECT_EQ(Vielecke[4].Punkt[2].SchriftReserv.size, 2) << "a size of 2 is not lowered";
    EXPECT_EQ(Vielecke[4].Punkt[3].SchriftReserv.size, 8);
    EXPECT_EQ(Vielecke[0].Schrift3.size, 10);
    for (int i = 0; i < 20; ++i)
        bogen->Pfeil_r->click();
    // From 10 to 50 in twenty clicks is two a click. Record 10 belongs to the angle dialog and
    // must not follow.
    EXPECT_EQ(Vielecke[0].Schrift3.size, 50);
    EXPECT_EQ(Vielecke[10].Schrift2.size, 30);
}

TEST_F(Winkeldialog, ArcIsDrawnAsArcSectorAndRemainingArc)
{
    bogen->show();
    Punkte(*bogen, {{"0", "0"}, {"4", "0"}, {"0", "4"}});
    TVieleck &r = Vielecke[0];
    const QRgb bogenfarbe = ColorToQColor(r.Winkel[1].Farbe).rgb() & 0xFFFFFF;
    // (d, d) lies on the circle of radius 4 at 45 degrees, inside the quarter from 0 to 90, while
    // (-d, d) at 135 degrees lies outside it.
    const double d = 4 / std::sqrt(2.0);
    Graphik->GraphikResize();
    EXPECT_TRUE(r.Figurgezeichnet);
    EXPECT_TRUE(ZeigtBei(d, d, bogenfarbe)) << "the quarter arc";
    EXPECT_FALSE(ZeigtBei(-d, d, bogenfarbe));

    // Both radii and the fill make a filled quarter sector.
    bogen->SpeedButton130->click();
    bogen->SpeedButton131->click();
    EXPECT_EQ(r.zeigschenkel1, 1);
    EXPECT_EQ(r.zeigschenkel2, 1);
    bogen->RadioButton4->click();
    EXPECT_EQ(r.winkelgefuellt, 0);
    Graphik->GraphikResize();
    // (1.5, 1.5) is about 2.1 from the centre, well inside the sector and away from its arc and
    // radii. The opposite point must stay unfilled.
    EXPECT_TRUE(ZeigtBei(1.5, 1.5, ColorToQColor(r.Winkel[1].Farbe2).rgb() & 0xFFFFFF));
    EXPECT_FALSE(ZeigtBei(-1.5, -1.5, ColorToQColor(r.Winkel[1].Farbe2).rgb() & 0xFFFFFF));

    bogen->SpeedButton142->click(); // "Restbogen"
    EXPECT_EQ(bogen->EditWinkel1->text(), QStringLiteral("270,00"));
    Graphik->GraphikResize();
    // The swapped arc starts at (0, 4) and runs 270 degrees to (4, 0), so it now passes through
    // the point at 135 degrees that was empty before.
    EXPECT_TRUE(ZeigtBei(-d, d, bogenfarbe)) << "the three-quarter arc";
    EXPECT_EQ(bogen->TabControl1->tabText(0), QStringLiteral("1. Bogen"));
}

} // namespace
