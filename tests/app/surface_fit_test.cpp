// The surface examples as a user opens them at 100 % and at 125 %: the drawn surface with its
// box and scales lies inside the chart, so the chart's outermost rows and columns show only
// its background.
#include "program_start_fixture.h"

#include "platform/plot3d.h"
#include "windows/interface_scale.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>

namespace {

class Flaechenbeispiele : public Programmstarttest
{
protected:
    void TearDown() override
    {
        Programmstarttest::TearDown();
        SetzeArbeitsflaeche(QRect());
    }

    // The pixels of the chart's border (two pixels deep) that are not its background.
    static int FremdeRandpixel(const QImage &bild, QRgb hintergrund)
    {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const bool rand = x < 2 || y < 2 || x >= bild.width() - 2 || y >= bild.height() - 2;
                n += rand && (bild.pixel(x, y) & 0xFFFFFF) != hintergrund;
            }
        return n;
    }
};

TEST_F(Flaechenbeispiele, SurfaceLiesInsideTheChartAtBothScales)
{
    const char *const beispiele[] = {"Bsp1Click",  "Bsp2Click",  "Bsp3Click",  "Bsp4Click",  "Bsp5Click",
                                     "Bsp6Click",  "Bsp7Click",  "Bsp11Click", "Bsp21Click", "Bsp31Click",
                                     "Bsp41Click", "Bsp51Click", "Bsp61Click", "Bsp71Click", "Bsp81Click",
                                     "Bsp121Click", "Bsp91Click", "Bsp101Click", "Bsp111Click",
                                     "EasamFunktion1Click"};
    for (const bool gross : {false, true}) {
        StarteAufFlaeche(QRect(0, 0, 1600, 1000), false);
        Vergroessere(gross, QRect(0, 0, 1600, 1000), 96);
        Laufe();
        const std::string skala = gross ? "125 %" : "100 %";
        for (const char *name : beispiele) {
            const std::string wo = skala + ", " + name;
            ASSERT_TRUE(Dienste().LadeBeispielNamens(QString::fromLatin1(name), nullptr, false)) << wo;
            Laufe();
            TPlot3D &chart = *Graphik->Plot3D1;
            ASSERT_TRUE(chart.isVisible()) << wo;
            const QImage bild = chart.Bild();
            const TColor c = chart.ColorChart; // $BBGGRR
            const QRgb hintergrund = qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)) & 0xFFFFFF;
            EXPECT_EQ(FremdeRandpixel(bild, hintergrund), 0)
                << wo << ", chart " << bild.width() << " x " << bild.height() << ", magnification " << chart.Magnification();
            // The caption switch and edit under the chart can be reached.
            for (QWidget *w : {static_cast<QWidget *>(Graphik->CheckBoxBeschriftPlot3D),
                               static_cast<QWidget *>(Graphik->EditBeschriftPlot3D)})
                EXPECT_EQ(Graphik->childAt(w->mapTo(Graphik, w->rect().center())), w) << wo << ", " << w->objectName().toStdString();
        }
        Beende();
    }
}

} // namespace
