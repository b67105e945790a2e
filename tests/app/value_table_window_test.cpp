// The value table window as a user opens it with "Tabelle", at 100 % and at 125 %: a curve's
// title names both its equations, every row of the table lies inside the window, and every
// header cell shows its whole text.
#include "program_start_fixture.h"

#include "export/value_table_window.h"
#include "windows/interface_scale.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <numbers>

namespace {

class Wertetabellenansicht : public Programmstarttest
{
protected:
    void TearDown() override
    {
        VerbergeNebenfenster();
        Programmstarttest::TearDown();
        SetzeArbeitsflaeche(QRect());
    }

    void StarteMit(bool gross)
    {
        StarteAufFlaeche(QRect(0, 0, 1600, 1000), false);
        Vergroessere(gross, QRect(0, 0, 1600, 1000), 96);
        Laufe();
    }

    // "Tabelle" of the main window, the table shown afterwards.
    static void ZeigeTabelle()
    {
        if (Form2->isVisible())
            Form2->hide();
        Form1->SpeedButton4Click(Form1->SpeedButton4);
        Laufe();
        ASSERT_TRUE(Form2->isVisible());
    }

    // Every row lies inside the table's viewport and the table inside the window; every cell's
    // text fits its column, and the values of a row share one font (a negative value is not
    // drawn smaller than a positive one).
    static void PruefeTabelle(const std::string &wo)
    {
        const QTableWidget &t = *Form2->StringGrid1;
        const int zeilen = t.rowCount();
        const int unten = t.rowViewportPosition(zeilen - 1) + t.rowHeight(zeilen - 1);
        EXPECT_LE(unten, t.viewport()->height()) << wo;
        EXPECT_LE(t.geometry().bottom(), Form2->height() - 1) << wo;
        // Each row is tall enough for its text.
        const QFontMetrics fm(t.font());
        for (int z = 0; z < zeilen; ++z)
            EXPECT_GE(t.rowHeight(z), fm.height()) << wo << ", row " << z;
        for (int z = 0; z < zeilen; ++z)
            for (int s = 1; s < t.columnCount(); ++s)
                if (const QTableWidgetItem *item = t.item(z, s)) {
                    const QFontMetrics m(item->font());
                    EXPECT_LE(m.horizontalAdvance(item->text()), t.columnWidth(s) - 6)
                        << wo << ", cell " << s << "/" << z << " \"" << item->text().toStdString() << "\"";
                }
        for (int z = 0; z < zeilen; ++z) {
            const QTableWidgetItem *erste = t.item(z, 1);
            for (int s = 2; erste && s < t.columnCount(); ++s)
                if (const QTableWidgetItem *item = t.item(z, s); item && !item->text().isEmpty())
                    EXPECT_EQ(item->font().pointSize(), erste->font().pointSize())
                        << wo << ", cell " << s << "/" << z << " \"" << item->text().toStdString() << "\" beside \""
                        << erste->text().toStdString() << "\"";
        }
    }
};

// The curve examples and a y equation typed by hand: the title holds both equations, the third
// row (the y values) lies inside the window.
TEST_F(Wertetabellenansicht, CurveTitleAndRowsAtBothScales)
{
    const char *const beispiele[] = {"Lissajous12Click",  "Lissajous22Click",  "Lissajous32Click",
                                     "Lissajous42Click",  "Spirograph12Click", "Spirograph22Click",
                                     "Spirograph32Click", "Spirograph41Click"};
    for (const bool gross : {false, true}) {
        StarteMit(gross);
        const std::string skala = gross ? "125 %" : "100 %";
        for (const char *name : beispiele) {
            const std::string wo = skala + ", " + name;
            ASSERT_TRUE(Dienste().LadeBeispielNamens(QString::fromLatin1(name), nullptr, false)) << wo;
            Laufe();
            ZeigeTabelle();
            const QString titel = Form2->windowTitle();
            EXPECT_TRUE(titel.endsWith(Form1->Edit1->text() + QStringLiteral(" | ") + Form1->Edit1p->text()))
                << wo << ": " << titel.toStdString();
            ASSERT_EQ(Form2->StringGrid1->rowCount(), 3) << wo;
            PruefeTabelle(wo);
        }
        // Typed into the y edit: the title follows at once.
        Form1->Edit1p->setText(QStringLiteral("y(t) = t^2"));
        Laufe();
        EXPECT_TRUE(Form2->windowTitle().endsWith(QStringLiteral(" | y(t) = t^2"))) << skala;
        // An invalid y equation leaves "Wertetabelle" alone; mended, both again.
        Form1->Edit1p->setText(QStringLiteral("y(t) = t^"));
        EXPECT_EQ(Form2->windowTitle(), Sprachtext(132)) << skala;
        Form1->Edit1p->setText(QStringLiteral("y(t) = 2*t"));
        EXPECT_TRUE(Form2->windowTitle().endsWith(QStringLiteral(" | y(t) = 2*t"))) << skala;
        Beende();
    }
}

// Values of both signs in one row, at both scales: sin x between -1 and 1 ("-0,841" beside
// "0,841") and 100·sin x, whose cells are as wide as the columns allow.
TEST_F(Wertetabellenansicht, NegativeAndPositiveValuesShareTheRowsFont)
{
    for (const bool gross : {false, true}) {
        StarteMit(gross);
        const std::string skala = gross ? "125 %" : "100 %";
        for (const char *term : {"f(x) = sin(x)", "f(x) = 100*sin(x)", "f(x) = -x/7"}) {
            Form1->Edit1->setText(QString::fromLatin1(term));
            Laufe();
            ZeigeTabelle();
            const QTableWidget &t = *Form2->StringGrid1;
            bool negativ = false, positiv = false;
            for (int s = 1; s < t.columnCount(); ++s)
                if (const QTableWidgetItem *item = t.item(1, s)) {
                    negativ = negativ || item->text().startsWith(QLatin1Char('-'));
                    positiv = positiv || (!item->text().startsWith(QLatin1Char('-')) && item->text() != QStringLiteral("0"));
                }
            EXPECT_TRUE(negativ && positiv) << skala << ", " << term;
            PruefeTabelle(skala + ", " + term);
        }
        Beende();
    }
}

// The x unit pi: the header cells show their values whole.
TEST_F(Wertetabellenansicht, PiHeadersAreWhole)
{
    for (const bool gross : {false, true}) {
        StarteMit(gross);
        const std::string skala = gross ? "125 %" : "100 %";
        Form1->Edit1->setText(QStringLiteral("f(x) = sin(x)"));
        for (const int schieber : {2, 3, 5}) {
            Graphik->TrackBar2->setValue(schieber);
            Laufe();
            ZeigeTabelle();
            PruefeTabelle(skala + ", slider " + std::to_string(schieber));
        }
        // The unit pi/4 typed into the unit dialog: x values such as -1.5 pi, rounded to fit.
        Graphik->TrackBar2->setValue(1);
        Graphik->u1 = -8;
        Graphik->u2 = 8;
        Graphik->faktor = std::numbers::pi / 4;
        Laufe();
        ZeigeTabelle();
        PruefeTabelle(skala + ", unit pi/4");
        EXPECT_EQ(Form2->StringGrid1->item(0, 1)->text(), QStringLiteral("-4,7124")) << skala;
        Beende();
    }
}

} // namespace
