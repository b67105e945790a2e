/*
 * Runs ZeichneInhalt on small documents and checks the outcome in three places: pixels of the
 * picture, the pen steps logged in schritte_, and the state left behind in globals and in the
 * context. The fixture supplies the rows, the settings and a context for one of the two passes.
 * Graphs belong to the pass made with Kontext(false), so a test that expects curves has to use
 * that one. The last test swaps a drawing service for one that throws, to see which faults are
 * reported and that drawing continues.
 */
#include "painter/content_painter.h"
#include "document/module_numbers.h"
#include "painter/line_primitives.h"
#include "painter_fixture.h"

#include "platform/canvas.h"
#include "shell/services.h"

#include <gtest/gtest-spi.h>

#include <stdexcept>

namespace {

using ContentPainter = PainterTest;

TEST_F(ContentPainter, DefaultDocumentShowsTheParabolaInRowOnesColour)
{
    // The default document: row 1 "f(x) = x^2" in red, on the start view -5..6 by -2..7.
    Fenster(-5, 6, 7, -2, 439, 359);
    Setze(1, QStringLiteral("f(x) = x^2"), 0, 1, 0x0000FF);
    Funktionsnummer = 1;
    TZeichenkontext &k = Kontext(false);
    k.Stiftprotokoll = nullptr;
    ZeichneInhalt(k);
    const QImage &bild = Bild();
    for (double x : {-2.5, -1.5, -0.5, 0.0, 0.5, 1.0, 2.0, 2.5}) {
        const QPoint p(GibBildX(k, x), GibBildY(k, x * x));
        // TColor keeps red in its lowest byte and QRgb in bits 16 to 23, so the row's 0x0000FF
        // reads back as 0xFF0000. The mask removes the alpha byte.
        EXPECT_EQ(bild.pixel(p) & 0xFFFFFF, 0xFF0000u) << x; // red as QRgb
    }
    // At x = 1 the curve is at y = 1, so (1, 3) lies inside the parabola and must stay white.
    EXPECT_EQ(bild.pixel(GibBildX(k, 1), GibBildY(k, 3)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(k.Canvas.Brush.Color, clWhite);
    EXPECT_EQ(k.Canvas.Pen.Color, clBlack);
}

TEST_F(ContentPainter, RestoresTheCurrentRowAndDrawsGraphsOnlyInPassZero)
{
    Setze(1, QStringLiteral("f(x) = x"));
    Setze(3, QStringLiteral("f(x) = -x"));
    Funktionsnummer = 2;
    // Row 1 is loaded while Funktionsnummer says 2, so the checks below pass only if ZeichneInhalt
    // reloads the row by its number.
    AktuelleFunktion = Funktionszeilen[1];
    TZeichenkontext &k1 = Kontext(true);
    ZeichneInhalt(k1);
    EXPECT_TRUE(schritte_.empty());
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[2]);
    TZeichenkontext &k0 = Kontext(false);
    ZeichneInhalt(k0);
    EXPECT_FALSE(schritte_.empty());
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[2]);
}

TEST_F(ContentPainter, TreePagesClearTheDrawnFlagsAndDrawNoGraphs)
{
    Setze(1, QStringLiteral("f(x) = x"));
    Punkte[5].punktgezeichnet = true;
    Figuren[80].liniegezeichnet = true;
    Ellipsen[10].kreisgezeichnet = true;
    Vielecke[49].Figurgezeichnet = true;
    einstellungen_.Modul = 2;
    einstellungen_.StochastikSeite = 0;
    ZeichneInhalt(Kontext(false));
    EXPECT_TRUE(schritte_.empty());
    EXPECT_FALSE(Punkte[5].punktgezeichnet);
    EXPECT_FALSE(Figuren[80].liniegezeichnet);
    EXPECT_FALSE(Ellipsen[10].kreisgezeichnet);
    EXPECT_FALSE(Vielecke[49].Figurgezeichnet);
}

TEST_F(ContentPainter, MarginFlagFollowsTheLogarithmicYAxisWithTwoCentimetres)
{
    // One context serves both calls, so the flag has to be worked out again from Achsenreserve[16]
    // in the second.
    TZeichenkontext &k = Kontext(true);
    ZeichneInhalt(k);
    EXPECT_EQ(k.HilfreserveC, 0);
    Achsenreserve[16].Art = 1;
    Achsenreserve[16].c = true;
    ZeichneInhalt(k);
    EXPECT_EQ(k.HilfreserveC, 1);
}

// A coordinate outside the canvas ends its section quietly; any other fault of a section
// reaches a warning, and the test programs turn that warning into a failure. The drawing
// goes on with the next section either way.
TEST_F(ContentPainter, OnlyTheCanvasRangeFaultIsSilentOtherFaultsFailTheTest)
{
    Setze(1, QStringLiteral("f(x) = x"));
    Funktionsnummer = 1;
    einstellungen_.GraphikModul = m3DGeometrie;
    TZeichenkontext &k = Kontext(false);
    const auto zeichne = [&](std::function<void()> fehler) {
        const TDienstErsatz<void(TZeichenkontext &)> ersatz(&TDienste::Zeichne3DGeometrie,
                                                            [&](TZeichenkontext &) { fehler(); });
        schritte_.clear();
        ::testing::TestPartResultArray meldungen;
        {
            // The inner block ends the interception before the next EXPECT, whose failure would
            // otherwise land in meldungen instead of failing the test.
            const ::testing::ScopedFakeTestPartResultReporter abfang(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &meldungen);
            ZeichneInhalt(k);
        }
        EXPECT_FALSE(schritte_.empty()); // row 1's graph drawn after the failed section
        QStringList texte;
        for (int i = 0; i < meldungen.size(); ++i)
            texte << QString::fromStdString(meldungen.GetTestPartResult(i).message());
        return texte;
    };
    EXPECT_TRUE(zeichne([] { throw TZeichenfehler(); }).isEmpty());
    const QStringList gemeldet = zeichne([] { throw std::logic_error("index out of step"); });
    // An ASSERT, because gemeldet[0] below needs an entry.
    ASSERT_EQ(gemeldet.size(), 1);
    EXPECT_TRUE(gemeldet[0].contains(QStringLiteral("drawing fault in Zeichne3DGeometrie: index out of step")))
        << gemeldet[0].toStdString();
}

} // namespace
