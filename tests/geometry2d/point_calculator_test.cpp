/*
 * Drives the point calculator through its edits and buttons and checks what it stores in the
 * shared table Punkte. Oeffne comes first in each test: it puts an equation into function row 1
 * and fills the calculator for one point. After that a change in an edit runs its handler, which
 * evaluates the text, stores the point and brings the other edits into line. One group of edits
 * computes the point from the function, another converts the same point between cartesian and
 * polar form. Input that cannot be evaluated must leave the stored point as it was.
 */
#include "geometry_dialogs_fixture.h"

#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Two ways of typing are used: Tippe adds to the text already in an edit, Ersetze replaces it.
class Punktrechner : public GeometrieDialogTest
{
protected:
    // Function row 1 of the given kind with this equation, the calculator filled for
    // point `nr` as its button does.
    void Oeffne(int art, const QString &gleichung, int nr = 1)
    {
        Funktionsspeicher[1].id = art;
        Form1->Edit1->setText(gleichung);
        // The direct call makes the row take over kind and equation even if it already held the
        // same text, in which case QLineEdit emits no textChanged.
        Form1->Edit1Change(Form1);
        // Set before the fill, which shows the point with this number.
        rechner->nr = nr;
        rechner->zeigePunktRech();
    }
    // Radius, angle in radians and angle in degrees, in this order.
    std::array<QString, 3> Polar() const
    {
        return {rechner->Edit4->text(), rechner->Edit5->text(), rechner->Edit9->text()};
    }
};

TEST_F(Punktrechner, ExplicitFunctionKeepsAnExactValueAsTypedAndWritesOthersAsNumbers)
{
    Oeffne(faExplizit, QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(rechner->Label12->text(), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(rechner->Label9->text(), QStringLiteral("x ="));
    EXPECT_FALSE(rechner->GroupBox4->isVisibleTo(rechner.get()));
    // x keeps the typed fraction, while y is computed as 0.25 and written with four places.
    Tippe(rechner->Edit7, QStringLiteral("1/2"));
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("1/2"));
    EXPECT_EQ(Punkte[1].yStr, QStringLiteral("0,2500"));
    EXPECT_EQ(rechner->Label14->text(), QStringLiteral(" (1/2|0,2500)"));
    EXPECT_EQ(punkte->Zeilen[1].y->text(), QStringLiteral("0,2500")) << "the points dialog is refilled";
    EXPECT_EQ(rechner->Edit1->text(), QStringLiteral("1/2"));

    Ersetze(rechner->Edit7, QStringLiteral("sqrt(2)"));
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("1,4142"));
    EXPECT_EQ(Punkte[1].yStr, QStringLiteral("2,0000"));
    // The stored point is (1.4142, 2), so the radius is the root of 6, about 2.4495.
    EXPECT_EQ(Polar()[0], QStringLiteral("2,4495")) << "the polar page follows the stored point";
}

TEST_F(Punktrechner, UndefinedOrUnreadableValuesKeepThePoint)
{
    Oeffne(faExplizit, QStringLiteral("f(x) = sqrt(x)"), 22);
    // Set after Oeffne, so the loop starts from a known point. The three inputs fail differently:
    // -1 is a number outside the domain of the root, "1/" is incomplete and "abc" has no value.
    Punkte[22].xStr = QStringLiteral("4");
    Punkte[22].yStr = QStringLiteral("2");
    for (const char *text : {"-1", "1/", "abc"}) {
        rechner->Edit7->setText(QString::fromLatin1(text)); // runs the handler as typing does
        EXPECT_EQ(Punkte[22].xStr, QStringLiteral("4")) << text;
        EXPECT_EQ(Punkte[22].yStr, QStringLiteral("2")) << text;
        EXPECT_EQ(rechner->Label14->text(), QStringLiteral("(|)")) << text;
    }
    // Checked after the last input, "abc"; the loop says nothing about the colour for -1, which is
    // readable but undefined.
    EXPECT_EQ(GibHintergrund(rechner->Edit7), kKoordinateUnlesbar);
}

TEST_F(Punktrechner, FamilyParameterRecomputesWithTheCurrentValue)
{
    Oeffne(faExplizit, QStringLiteral("f(x,t) = t*x"));
    EXPECT_TRUE(rechner->GroupBox4->isVisibleTo(rechner.get()));
    EXPECT_EQ(rechner->Label11->text(), QStringLiteral("t ="));
    Tippe(rechner->Edit7, QStringLiteral("0.5"));
    EXPECT_EQ(rechner->Edit7->text(), QStringLiteral("0,5"));
    // Changing t alone recomputes y from the x already entered: 3 * 0.5 = 1.5. The stored x keeps
    // its typed form.
    Ersetze(rechner->Edit6, QStringLiteral("3"));
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("0,5"));
    EXPECT_EQ(Punkte[1].yStr, QStringLiteral("1,5000"));
    Ersetze(rechner->Edit7, QStringLiteral("2*0,25"));
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("0,5000")) << "not an exact form: the number format";
}

TEST_F(Punktrechner, ParametricCurveTakesXAndYFromBothEquations)
{
    // Oeffne fills just the x equation, so the kind and the y equation are set beforehand.
    Funktionsspeicher[1].id = faParameter;
    Form1->Edit1p->setText(QStringLiteral("y(t) = t^2"));
    Oeffne(faParameter, QStringLiteral("x(t) = t"));
    EXPECT_TRUE(rechner->Label13->isVisibleTo(rechner.get()));
    EXPECT_EQ(rechner->Label13->text(), QStringLiteral("y(t) = t^2"));
    Tippe(rechner->Edit7, QStringLiteral("3"));
    // The typed 3 is the parameter t, not x. Both coordinates are therefore results and take the
    // number format, even though x equals t here.
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("3,0000"));
    EXPECT_EQ(Punkte[1].yStr, QStringLiteral("9,0000"));
    EXPECT_EQ(rechner->Label14->text(), QStringLiteral("(3,0000|9,0000)"));
}

TEST_F(Punktrechner, PolarFunctionInDegreesAndTheSwitchOfTheUnit)
{
    Oeffne(faPolar, QStringLiteral("r(x) = 2"));
    EXPECT_TRUE(rechner->walpha->isVisibleTo(rechner.get()));
    rechner->walpha->click();
    EXPECT_TRUE(rechner->Label16->isVisibleTo(rechner.get()));
    // 90 degrees at radius 2 gives the point (0, 2).
    Tippe(rechner->Edit7, QStringLiteral("90"));
    EXPECT_EQ(rechner->Label4->text(), QStringLiteral("r = 2,0000"));
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("0,0000"));
    EXPECT_EQ(Punkte[1].yStr, QStringLiteral("2,0000"));
    // The switch converts the number in the edit, 90 to 1.5708, and the point must stay where it
    // is.
    rechner->wphi->click();
    EXPECT_EQ(rechner->Edit7->text(), QStringLiteral("1,5708"));
    EXPECT_EQ(Punkte[1].yStr, QStringLiteral("2,0000"));
    // The unit is already radians. Converting again would turn 1.5708 into about 0.0274.
    rechner->wphi->click();
    EXPECT_EQ(rechner->Edit7->text(), QStringLiteral("1,5708")) << "no second conversion";
}

TEST_F(Punktrechner, CartesianPointShownInPolarForm)
{
    struct Fall
    {
        const char *x, *y, *r, *phi, *alpha;
    };
    // The cases cover x = 0, where y/x cannot be formed, the negative x axis, which must give +π,
    // the origin with angle 0, and a coordinate that is not read as a number and leaves the polar
    // edits empty.
    const Fall faelle[] = {
        {"0", "5", "5,0000", "1,5708", "90,0000"},
        {"-1", "0", "1,0000", "3,1416", "180,0000"},
        {"0", "0", "0,0000", "0,0000", "0,0000"},
        {"PI", "1", "", "", ""},
    };
    for (const Fall &f : faelle) {
        Punkte[3].xStr = QString::fromLatin1(f.x);
        Punkte[3].yStr = QString::fromLatin1(f.y);
        Oeffne(faExplizit, QStringLiteral("f(x) = x"), 3);
        EXPECT_EQ(Polar(), (std::array<QString, 3>{QString::fromLatin1(f.r), QString::fromLatin1(f.phi),
                                                   QString::fromLatin1(f.alpha)}))
            << f.x << "|" << f.y;
        EXPECT_EQ(Punkte[3].xStr, QString::fromLatin1(f.x)) << "filling stores nothing";
    }
    // Typing a coordinate stores it and converts.
    Ersetze(rechner->Edit1, QStringLiteral("3"));
    // 3 and 4 give the radius 5; after the first edit alone y was still the 1 of the last case.
    Ersetze(rechner->Edit2, QStringLiteral("4"));
    EXPECT_EQ(Punkte[3].xStr, QStringLiteral("3"));
    EXPECT_EQ(Punkte[3].yStr, QStringLiteral("4"));
    EXPECT_EQ(Polar()[0], QStringLiteral("5,0000"));
}

TEST_F(Punktrechner, PolarInputStoresTheCartesianPoint)
{
    Oeffne(faExplizit, QStringLiteral("f(x) = x"), 4);
    Ersetze(rechner->Edit5, QStringLiteral("PI/2"));
    Ersetze(rechner->Edit4, QStringLiteral("2"));
    EXPECT_EQ(Punkte[4].xStr, QStringLiteral("0,0000"));
    EXPECT_EQ(Punkte[4].yStr, QStringLiteral("2,0000"));
    EXPECT_EQ(rechner->Edit9->text(), QStringLiteral("90,0000"));
    EXPECT_EQ(rechner->Edit5->text(), QStringLiteral("1,5708")) << "the degree handler writes phi back";
    // The radius being typed is not rewritten under the caret.
    Tippe(rechner->Edit4, QStringLiteral("5"));
    EXPECT_EQ(rechner->Edit4->text(), QStringLiteral("25"));
    EXPECT_EQ(Punkte[4].yStr, QStringLiteral("25,0000"));
    // The degree edit drives the same conversion: 25 at 180 degrees gives x = -25, and the edit in
    // radians follows with 3.1416.
    Ersetze(rechner->Edit9, QStringLiteral("180"));
    EXPECT_EQ(Punkte[4].xStr, QStringLiteral("-25,0000"));
    EXPECT_EQ(rechner->Edit5->text(), QStringLiteral("3,1416"));
    // An unreadable radius empties the cartesian edits and keeps the point.
    Ersetze(rechner->Edit4, QStringLiteral("x"));
    EXPECT_TRUE(rechner->Edit1->text().isEmpty());
    EXPECT_EQ(Punkte[4].xStr, QStringLiteral("-25,0000"));
    // The four flags must be back in this state even when the conversion fails.
    EXPECT_FALSE(rechner->machkartes);
    EXPECT_FALSE(rechner->machpolar);
    EXPECT_TRUE(rechner->change5);
    EXPECT_TRUE(rechner->change9);
}

TEST_F(Punktrechner, NameEditsShareThePointsName)
{
    Oeffne(faExplizit, QStringLiteral("f(x) = x"), 2);
    // Edit8 and Edit3 show the same name: a change in one is stored, copied to the other and shown
    // in row 2 of the points dialog.
    Ersetze(rechner->Edit8, QStringLiteral("P"));
    EXPECT_EQ(Punkte[2].Text, QStringLiteral("P"));
    EXPECT_EQ(rechner->Edit3->text(), QStringLiteral("P"));
    EXPECT_EQ(punkte->Zeilen[2].name->text(), QStringLiteral("P"));
    Ersetze(rechner->Edit3, QString());
    EXPECT_EQ(Punkte[2].Text, QStringLiteral("P")) << "an empty name is not stored";
}

} // namespace
