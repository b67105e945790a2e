// The data grids of the whole program (every library linked, as in the program): each data row
// lies on the light band of its row mod 4 with its numbers in black on it, in the data panel's
// grid and in the data dialog's.
#include "program_fixture.h"

#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "document/module_numbers.h"
#include "functions/example_library.h"
#include "shell/confirm_dialogs.h"
#include "windows/file_dialogs.h"
#include "windows/interface_scale.h"
#include "windows/module_tab_set.h"
#include "support/mouse_clicks.h"

#include <QImage>
#include <QLabel>

#include <array>

namespace {

class Datengitterbild : public ProgrammTest
{
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        Form1->TabSet1->setCurrentIndex(mDaten);
        Form1->TabSet1Click(Form1);
    }
    void TearDown() override
    {
        delete SplineDlg;
        ProgrammTest::TearDown();
    }

    // Rows of the grid as painted: most of each filled cell in the row's band, and its text in
    // dark pixels on it.
    static void PruefeZeilen(TDatengitter &gitter, std::initializer_list<int> zeilen, const char *wo)
    {
        static const QColor baender[4] = {QColor(245, 245, 250), QColor(231, 241, 231), QColor(245, 250, 245),
                                          QColor(237, 237, 249)};
        gitter.resize(std::max(gitter.width(), 160), std::max(gitter.height(), 200));
        const QImage bild = gitter.viewport()->grab().toImage();
        for (int zeile : zeilen)
            for (int spalte : {1, 2}) {
                SCOPED_TRACE(testing::Message() << wo << ", row " << zeile << ", column " << spalte);
                ASSERT_FALSE(gitter.Zelle(zeile, spalte).isEmpty());
                const QRect zelle = gitter.visualRect(gitter.model()->index(zeile, spalte)) & bild.rect();
                ASSERT_GT(zelle.height(), 10);
                int band = 0, schrift = 0;
                for (int y = zelle.top(); y <= zelle.bottom(); ++y)
                    for (int x = zelle.left(); x <= zelle.right(); ++x) {
                        const QColor c = bild.pixelColor(x, y);
                        band += c == baender[zeile % 4];
                        schrift += qGray(c.rgb()) < 90;
                    }
                const int flaeche = zelle.width() * zelle.height();
                EXPECT_GT(band, flaeche / 2) << "the band of row mod 4";
                EXPECT_GT(schrift, 5) << "the numbers in the text colour";
                EXPECT_LT(schrift, flaeche / 3) << "and not a dark cell";
            }
    }
};

TEST_F(Datengitterbild, SampleRowsAreBandedAndReadableInBothGrids)
{
    SpeedButton121Click();
    ASSERT_GE(Datensaetze[0].Punkt.size(), 9);
    PruefeZeilen(*Form1->StringGrid1, {1, 2, 3, 4, 5, 6, 7, 8}, "data panel");
    SplineDButtClick();
    ASSERT_TRUE(SplineDlg);
    PruefeZeilen(*SplineDlg->StringGrid1, {1, 2, 3, 4, 5, 6, 7, 8}, "data dialog");
}

TEST_F(Datengitterbild, KeplerShowsEarthAndUranusReadable)
{
    const auto frage = FrageBestaetigung;
    FrageBestaetigung = [](const QString &) { return ModalJa; };
    const bool geladen = LadeBeispiel(QStringLiteral("Logxy7Click"));
    FrageBestaetigung = frage;
    ASSERT_TRUE(geladen);
    TDatengitter &gitter = *Form1->StringGrid1;
    EXPECT_EQ(gitter.Zelle(3, 1), QStringLiteral("149,6"));
    EXPECT_EQ(gitter.Zelle(7, 1), QStringLiteral("2871"));
    PruefeZeilen(gitter, {3, 7}, "Kepler");
}

// At 125 % the data dialog's grid fills its width beside the scroll bar on its first opening,
// with the columns and rows a switch of the data set gives; at 100 % in English the two lines of
// the import text show in one font.
TEST_F(Datengitterbild, TheDialogsGridIsLaidOutOnItsFirstOpeningAsAfterASetSwitch)
{
    Vergroessere(true, QRect(0, 0, 1600, 1000), 96);
    SplineDButtClick();
    ASSERT_TRUE(SplineDlg);
    QApplication::sendPostedEvents();
    TDatengitter &g = *SplineDlg->StringGrid1;
    const auto masse = [&g] {
        return std::array<int, 4>{g.columnWidth(0), g.columnWidth(1), g.columnWidth(2), g.rowHeight(1)};
    };
    const std::array<int, 4> erst = masse();
    const int spalten = erst[0] + erst[1] + erst[2];
    EXPECT_LE(spalten, g.viewport()->width());
    EXPECT_GE(spalten, g.viewport()->width() - 8) << "no white band right of the columns";
    EXPECT_GE(erst[3], g.fontMetrics().height() + 4);
    KlickeReiter(SplineDlg->TabSet2, 1);
    KlickeReiter(SplineDlg->TabSet2, 0);
    QApplication::sendPostedEvents();
    EXPECT_EQ(masse(), erst);

    Vergroessere(false, QRect(0, 0, 1600, 1000), 96);
    Form1->english1Click(Form1);
    QApplication::sendPostedEvents();
    EXPECT_EQ(SplineDlg->LabelImport1->font(), SplineDlg->LabelImport2->font())
        << SplineDlg->LabelImport1->font().pointSizeF() << " / " << SplineDlg->LabelImport2->font().pointSizeF();
    Form1->deutsch1Click(Form1);
}

} // namespace
