// The previews of the line and parabola assistants and of the graph tools: the plain pieces
// (slope triangle, parabola columns, the assistants' parabola) and the sections in the animator
// tick, checked by the colours of the frame where they matter.
#include "preview_window_fixture.h"

#include "axes/scale.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "functions/trace_parameter_window.h"
#include "geometry2d/assistant_previews.h"
#include "geometry2d/click_steps.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_tick.h"
#include "geometry2d/slope_triangle.h"
#include "platform/bitmap.h"
#include "platform/status_bar.h"

#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr QRgb kOrange = 0xFF8000, kLimone = 0x00FF00, kDunkellimone = 0x00C100, kRot = 0xFF0000,
               kBlau = 0x0000FF, kGruen = 0x008000;

int Zaehle(const QImage &bild, const QRect &r, QRgb farbe)
{
    int n = 0;
    const QRect f = r & bild.rect();
    for (int y = f.top(); y <= f.bottom(); ++y)
        for (int x = f.left(); x <= f.right(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) == farbe;
    return n;
}

// 50 pixels a unit, the origin at (250, 350).
TMassstab Massstab50()
{
    TMassstab m;
    m.u1 = -5, m.u2 = 6, m.v1 = 7, m.v2 = -2;
    m.rechts = 550, m.unten = 450;
    return m;
}

} // namespace

TEST(Steigungsdreieck, CornersColoursAndLabelsBySign)
{
    const QChar vorher = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char(','));
    const struct
    {
        double m;
        const char *text;
    } texte[] = {{0.5, "m = 0,5"}, {12345, "m = 1,23E04"}, {0, "m = 0"}, {-2, "m = -2"}, {1e-7, "m = 1E-07"}};
    for (const auto &t : texte)
        EXPECT_EQ(Steigungstext(t.m), QString::fromUtf8(t.text));
    SetDecimalSeparator(vorher);

    const TMassstab m = Massstab50();
    for (const double steigung : {2.0, -2.0, 0.0}) {
        SCOPED_TRACE(steigung);
        TBitmap bild(600, 500, 96);
        TCanvas &c = bild.Canvas;
        // At (1, 2): the right corner one unit right, the top m units up.
        const TSteigungsdreieck d = BerechneSteigungsdreieck(m, 300, 250, 1, 2, steigung);
        EXPECT_EQ(d.q1, 350);
        EXPECT_EQ(d.qm, 250 - int(50 * steigung));
        c.Pen.Color = clBlue;
        ZeichneSteigungsdreieck(c, d);
        c.Font.Size = 12;
        c.Brush.Color = clWhite;
        BeschrifteSteigungsdreieck(c, d, kVorschauOrange);
        const QImage &b = bild.Image();
        const QRgb fuellung = steigung >= 0 ? kLimone : kRot;
        if (steigung != 0) {
            // The inside near the right angle is filled by the sign's colour.
            EXPECT_EQ(b.pixel(340, steigung > 0 ? 245 : 255) & 0xFFFFFF, fuellung);
        }
        // "1" in orange below the leg for m >= 0, above it for m < 0.
        const int unten = Zaehle(b, QRect(300, 252, 50, 25), kOrange);
        const int oben = Zaehle(b, QRect(300, 222, 50, 26), kOrange);
        EXPECT_EQ(unten > 0, steigung >= 0);
        EXPECT_EQ(oben > 0, steigung < 0);
        // "m = ..." right of the vertical leg in dark lime or red.
        const QRect rechts(356, std::min(d.qy, d.qm) - 20, 200, std::abs(d.qm - d.qy) + 40);
        EXPECT_GT(Zaehle(b, rechts, steigung >= 0 ? kDunkellimone : kRot), 0);
        EXPECT_EQ(Zaehle(b, rechts, steigung >= 0 ? kRot : kDunkellimone), 0);
    }
}

TEST(Parabelassistent, VisibleColumnsSkipWhatCannotShowAndStayInTheBox)
{
    const TMassstab m = Massstab50();
    // y = x² under y = 4: x from -2 to 2, columns 150 .. 350.
    auto s = Parabelspalten(m, {0, 0, 1}, 4, 551, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->von, 150);
    EXPECT_EQ(s->bis, 350);
    // Opening downward from (1, 3) with a = -1 above y = -1: x from -1 to 3.
    s = Parabelspalten(m, {1, 3, -1}, -1, 551, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->von, 200);
    EXPECT_EQ(s->bis, 400);
    // The vertex above the top edge (a > 0) or below the bottom (a < 0): nothing to draw.
    EXPECT_FALSE(Parabelspalten(m, {0, 9, 1}, 7, 551, false));
    EXPECT_FALSE(Parabelspalten(m, {0, -3, -1}, -2, 551, false));
    EXPECT_FALSE(Parabelspalten(m, {0, 0, 0}, 7, 551, false));
    // Nearly flat: the range is clamped to the paint box's margin.
    s = Parabelspalten(m, {0, 0, 1e-4}, 7, 551, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->von, -1);
    EXPECT_EQ(s->bis, 552);
    // Clamping only where asked, but never beyond the margin.
    s = Parabelspalten(m, {-5, 0, 1}, 1, 551, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->von, -1);
    EXPECT_EQ(s->bis, 50);
    s = Parabelspalten(m, {-5, 0, 1}, 1, 551, true);
    EXPECT_EQ(s->von, -1);

    // The polyline: one point a column, rows that do not fit held far outside.
    const QList<QPoint> zug = Kurvenzug(m, 150, 350, [](double x) { return x * x; });
    ASSERT_EQ(zug.size(), 201);
    EXPECT_EQ(zug.front(), QPoint(150, 150));
    EXPECT_EQ(zug[100], QPoint(250, 350));
    EXPECT_TRUE(Kurvenzug(m, 10, 9, [](double x) { return x; }).isEmpty());
    EXPECT_EQ(Kurvenzug(m, 0, 0, [](double) { return 1e300; }).front().y(), -100000);
}

TEST(Parabelassistent, TheParabolaOfEachStepAndTheShiftLetters)
{
    const TParabel felder{1, 2, 3};
    const struct
    {
        int modus;
        TParabel p;
    } faelle[] = {{9, {4, 0, 1}}, {91, {1, 5, 1}}, {93, {1, 2, 3}}, {109, {4, 5, 1}}};
    for (const auto &f : faelle) {
        const TParabel p = ParabelDesSchritts(f.modus, 4, 5, felder);
        EXPECT_EQ(p.d, f.p.d) << f.modus;
        EXPECT_EQ(p.e, f.p.e) << f.modus;
        EXPECT_EQ(p.a, f.p.a) << f.modus;
    }
    EXPECT_EQ(Verschiebungskopf(true, true), QStringLiteral("d = "));
    EXPECT_EQ(Verschiebungskopf(false, true), QStringLiteral("e = "));
    EXPECT_EQ(Verschiebungskopf(true, false), QStringLiteral("h = "));
    EXPECT_EQ(Verschiebungskopf(false, false), QStringLiteral("k = "));
}

// --- the sections in the tick ----------------------------------------------------------------

class Assistentenvorschau : public VorschauFensterTest
{
protected:
    void SetUp() override
    {
        VorschauFensterTest::SetUp();
        InstalliereAssistentenvorschau();
        Modul(mFunktionen);
        Massstab();
        LeereZeichnung();
    }
    // 50 pixels a unit, the origin at (200, 150), snap step 0.1.
    static void Massstab()
    {
        TGraphik &g = *Graphik;
        g.Animator->stop();
        g.u1 = -4, g.u2 = 4, g.v1 = 3, g.v2 = -3;
        g.faktor = g.faktory = 1;
        g.rechts = 400, g.unten = 300;
        g.TrackBar3->setValue(2);
    }
    // A blank drawing under the frames, so only the preview's colours show.
    static void LeereZeichnung()
    {
        Zeichenbitmap->Canvas.Brush.Style = bsSolid;
        Zeichenbitmap->Canvas.Brush.Color = clWhite;
        Zeichenbitmap->Canvas.FillRect(TRect{0, 0, Zeichenbitmap->Width(), Zeichenbitmap->Height()});
    }
    static int px(double x) { return int(std::lround((x + 4) * 50)); }
    static int py(double y) { return int(std::lround((3 - y) * 50)); }
    // One tick with the mouse at world (x, y) after a move.
    static void Takt(double x, double y)
    {
        Mauszustand.movex = px(x);
        Mauszustand.movey = py(y);
        Graphik->altmovex = -3;
        AnimatorTimer();
    }
    static const QImage &Bild() { return Graphik->PaintBox1->Angezeigt(); }
    static int Zaehle(const QRect &r, QRgb farbe) { return ::Zaehle(Bild(), r, farbe); }
    static int Groesse() { return Vorschauschriftgroesse(*Graphik, Graphik->DPIKorrektur); }
    // Whether the frame shows `text` in `farbe` with the labels' font at (x, y): writing it
    // there once more on white changes no pixel.
    static bool StehtDa(int x, int y, const QString &text, TColor farbe, TFontStyles stil = 0)
    {
        const QImage vorher = Bildschirmbitmap->Image().copy();
        TCanvas &c = Bildschirmbitmap->Canvas;
        c.Font.Size = Groesse();
        c.Font.Style = stil;
        c.Font.Color = farbe;
        c.Brush.Style = bsSolid;
        c.Brush.Color = clWhite;
        c.TextOut(x, y, text);
        const bool gleich = Bildschirmbitmap->Image() == vorher;
        c.Draw(0, 0, vorher);
        return gleich;
    }
};

TEST_F(Assistentenvorschau, InterceptIsRedBelowTheXAxisAndLimeOnOrAboveIt)
{
    TGraphik &g = *Graphik;
    Modusnummer = 38;
    Takt(0.5, -2);
    EXPECT_TRUE(g.mOK);
    EXPECT_EQ(g.Abschnittb, -2);
    EXPECT_EQ(g.altmovex, px(0.5));
    // The axis piece from the origin down to (0, -2), the label left of its middle.
    EXPECT_GT(Zaehle(QRect(199, 160, 3, 80), kRot), 100);
    EXPECT_GT(Zaehle(QRect(100, py(-1) - 12, 95, 24), kRot), 0);
    // The orange dash at (0, b).
    EXPECT_GT(Zaehle(QRect(190, py(-2) - 3, 20, 6), kOrange), 5);
    const int S = Groesse();
    Bildschirmbitmap->Canvas.Font.Size = S;
    const QString text = QStringLiteral("b = -2,0");
    EXPECT_TRUE(StehtDa(px(-0.1) - Bildschirmbitmap->Canvas.TextWidth(text),
                        py(-1) - Bildschirmbitmap->Canvas.TextHeight(QStringLiteral("b")) / 2, text, clRed));

    for (const double y : {1.5, 0.0}) {
        Takt(0.5, y);
        EXPECT_EQ(Zaehle(QRect(100, 0, 200, 300), kRot), 0) << y;
        EXPECT_GT(Zaehle(QRect(100, py(y / 2) - 12, 95, 24), kDunkellimone), 0) << y;
        EXPECT_EQ(Zaehle(QRect(199, 80, 3, 65), kLimone) > 50, y > 0) << y;
    }
}

TEST_F(Assistentenvorschau, SlopeTriangleByTheSignAndNoPictureOnTheYAxis)
{
    TGraphik &g = *Graphik;
    Modusnummer = 381;
    g.Abschnittb = 1;
    // m = (0 - 1) / 2: the red triangle below the leg at (0, 1), "1" above it, red label.
    Takt(2, 0);
    EXPECT_TRUE(g.mOK);
    EXPECT_DOUBLE_EQ(g.Steigungm, -0.5);
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = -0,5*x +1"));
    EXPECT_EQ(Bild().pixel(245, 110) & 0xFFFFFF, kRot);
    EXPECT_GT(Zaehle(QRect(201, 75, 48, 23), kOrange), 0);
    EXPECT_GT(Zaehle(QRect(256, 95, 100, 40), kRot), 0);
    // The ring on the mouse point, the blue axis piece up to b.
    EXPECT_GT(Zaehle(QRect(px(2) - 8, py(0) - 8, 17, 17), kBlau), 0);
    EXPECT_GT(Zaehle(QRect(199, 105, 3, 40), kBlau), 20);

    // m = 0: a flat triangle, "1" below the leg, "m = 0" in dark lime, nothing red.
    Takt(2, 1);
    EXPECT_EQ(g.Steigungm, 0);
    EXPECT_GT(Zaehle(QRect(201, 102, 48, 25), kOrange), 0);
    EXPECT_GT(Zaehle(QRect(256, 85, 100, 30), kDunkellimone), 0);
    EXPECT_EQ(Zaehle(QRect(150, 50, 250, 150), kRot), 0);
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = 1"));

    // On the y axis there is no slope: mOK false, the shown picture stays, the next move
    // draws again.
    const QImage vorher = Bild().copy();
    Takt(0, 2);
    EXPECT_FALSE(g.mOK);
    EXPECT_EQ(g.altmovex, -3);
    EXPECT_EQ(Bild(), vorher);
    EXPECT_EQ(g.Steigungm, 0);
    Takt(1, 3);
    EXPECT_TRUE(g.mOK);
    EXPECT_EQ(g.Steigungm, 2);
}

TEST_F(Assistentenvorschau, OriginLineThenMovedParallelKeepsItsSlope)
{
    TGraphik &g = *Graphik;
    Modusnummer = 8;
    Takt(0, 1);
    EXPECT_FALSE(g.mOK);
    EXPECT_EQ(g.altmovex, -3);
    Takt(2, 1);
    EXPECT_TRUE(g.mOK);
    EXPECT_DOUBLE_EQ(g.Steigungm, 0.5);
    // The lime triangle at the origin, the orange line through it and the point.
    EXPECT_EQ(Bild().pixel(px(0.9), py(0.1)) & 0xFFFFFF, kLimone);
    EXPECT_GT(Zaehle(QRect(px(-3) - 2, py(-1.5) - 2, 5, 5), kOrange), 0);

    Modusnummer = 81;
    for (const double b : {2.0, -1.0}) {
        Takt(-3, b);
        EXPECT_TRUE(g.mOK);
        EXPECT_DOUBLE_EQ(g.Steigungm, 0.5);
        // The triangle and the line moved to (0, b).
        EXPECT_EQ(Bild().pixel(px(0.9), py(b + 0.1)) & 0xFFFFFF, kLimone) << b;
        EXPECT_GT(Zaehle(QRect(px(2) - 2, py(b + 1) - 2, 5, 5), kOrange), 0) << b;
        EXPECT_GT(Zaehle(QRect(199, std::min(py(0), py(b)) + 5, 3, std::abs(py(b) - py(0)) - 10), kBlau), 0) << b;
    }
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = 0,5*x-1"));
}

TEST_F(Assistentenvorschau, ParabolaStepsShiftStretchAndNameTheirShiftsByLanguage)
{
    TGraphik &g = *Graphik;
    const int S = Groesse();
    TCanvas &c = Bildschirmbitmap->Canvas;
    const auto hoehe = [&c, S](const QString &t) {
        c.Font.Size = S;
        return c.TextHeight(t);
    };
    const auto breite = [&c, S](const QString &t) {
        c.Font.Size = S;
        return c.TextWidth(t);
    };

    // Step 9 at x = 0: the standard parabola, the shift collapsed onto the origin.
    Modusnummer = 9;
    Takt(0, 1);
    EXPECT_EQ(g.mein_b, 0);
    EXPECT_GT(Zaehle(QRect(px(1) - 1, py(1) - 1, 3, 3), kOrange), 0);
    EXPECT_GT(Zaehle(QRect(px(0) - 8, py(0) - 8, 17, 17), kGruen), 0);
    QString d0 = QStringLiteral("d = 0");
    EXPECT_TRUE(StehtDa((-breite(d0)) / 2 + px(0), py(0) + 5, d0, clRed));

    // Step 91 in English: moved to d = 1 and down to e = -1, labelled h and k.
    Einstellungen.Sprache = 1;
    Modusnummer = 91;
    g.mein_b = 2;
    Takt(3, 1);
    EXPECT_EQ(g.mein_c, 1);
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = (x -2 )^2 +1"));
    EXPECT_GT(Zaehle(QRect(px(3) - 1, py(2) - 1, 3, 3), kOrange), 0);
    EXPECT_GT(Zaehle(QRect(px(2) - 1, py(1) + 5, 3, py(0) - py(1) - 10), kBlau), 0);
    const QString h = QStringLiteral("h = 2"), k = QStringLiteral("k = 1");
    const int kOben = (py(1) - py(0) - hoehe(QStringLiteral("k"))) / 2 + py(0);
    EXPECT_TRUE(StehtDa((px(2) - px(0) - breite(h)) / 2 + px(0), py(0) + 5, h, clRed));
    EXPECT_TRUE(StehtDa(px(2) + 4, kOben, k, clBlue));
    Einstellungen.Sprache = 0;
    Takt(3, 1);
    EXPECT_FALSE(StehtDa(px(2) + 4, kOben, k, clBlue));
    EXPECT_TRUE(StehtDa(px(2) + 4, (py(1) - py(0) - hoehe(QStringLiteral("e"))) / 2 + py(0), QStringLiteral("e = 1"), clBlue));

    // Step 93 with the mouse below the vertex (1, 1): a = -1, opening downward.
    Modusnummer = 93;
    g.mein_b = 1, g.mein_c = 1;
    Takt(2, 0);
    EXPECT_EQ(g.mein_d, -1);
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = -(x -1 )^2 +1"));
    EXPECT_GT(Zaehle(QRect(px(2) - 1, py(0) - 1, 3, 3), kOrange), 0);
    EXPECT_EQ(Zaehle(QRect(px(2) - 1, py(2) - 1, 3, 3), kOrange), 0);
    EXPECT_GT(Zaehle(QRect(px(3) - 1, py(-3) - 2, 3, 3), kOrange), 0);
    // The rise a in green one unit right of the vertex.
    EXPECT_GT(Zaehle(QRect(px(2) - 2, py(1) + 3, 5, 40), kGruen), 0);
    // At the vertex height: the line y = e across the whole paint box.
    Takt(3, 1);
    EXPECT_EQ(g.mein_d, 0);
    EXPECT_GT(Zaehle(QRect(300, py(1) - 2, 120, 5), kOrange), 110);
    EXPECT_GT(Zaehle(QRect(0, py(1) - 2, 2, 5), kOrange), 0);

    // Step 109: the vertex label reads "S(" in both languages; with the vertex above the
    // paint box nothing of the curve shows, and the info box is drawn all the same.
    Modusnummer = 109;
    for (const int sprache : {1, 0}) {
        Einstellungen.Sprache = sprache;
        Takt(0, 1);
        const QString s = QStringLiteral("S(0|1)");
        EXPECT_TRUE(StehtDa(px(0) - breite(s) / 2, py(1) + int(Round(S * 3.6L)) / 10 + 4, s, clBlue)) << sprache;
    }
    Mauszustand.movey = -40;
    g.altmovex = -3;
    AnimatorTimer();
    EXPECT_EQ(g.altmovex, px(0));
    EXPECT_GT(g.mein_c, 3);
    EXPECT_EQ(Zaehle(QRect(0, 0, 420, 250), kRot), 0);
    EXPECT_GT(Zaehle(QRect(0, 250, 200, 94), kBlau), 20);
}

TEST_F(Assistentenvorschau, TangentAndNormalOnAGraph)
{
    TGraphik &g = *Graphik;
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) = 1-x^2"));
    Modusnummer = 4;
    g.TangentenModus = true;
    // At the maximum: a flat triangle, "m = 0" in dark lime, the tangent y = 1 in blue.
    Takt(0, 2);
    EXPECT_TRUE(g.mOK);
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = 1"));
    EXPECT_GT(Zaehle(QRect(320, py(1), 100, 1), kBlau), 90);
    EXPECT_GT(Zaehle(QRect(px(1) + 6, py(1) - 20, 100, 40), kDunkellimone), 0);
    EXPECT_EQ(Zaehle(QRect(150, 50, 270, 150), kRot), 0);
    // Falling at x = 1 with slope -2: a red triangle and label.
    Takt(1, 2);
    EXPECT_EQ(Bild().pixel(px(1.9), py(-1)) & 0xFFFFFF, kRot);
    EXPECT_GT(Zaehle(QRect(px(2) + 6, py(-1) - 20, 100, 40), kRot), 0);

    // The normal of y = x² at its vertex does not exist: no line, and the click is refused.
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) = x^2"));
    g.TangentenModus = false;
    Takt(0, 2);
    EXPECT_FALSE(g.mOK);
    EXPECT_EQ(g.altmovex, px(0));
    EXPECT_EQ(Zaehle(QRect(150, 60, 100, 180), kBlau), 0);
    EXPECT_FALSE(KlickAngenommen(4, Flagge, g.mOK, QPointF(0, 0)));
    Takt(1, 2);
    EXPECT_TRUE(g.mOK);
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = -0,5*x +1,5"));
}

TEST_F(Assistentenvorschau, TracePointSitsOnTheDrawnGraphAndTheVerticalLineSpansTheBox)
{
    TGraphik &g = *Graphik;
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) = 10^x"));
    Modusnummer = 3;
    Takt(1, 0);
    EXPECT_EQ(Zaehle(QRect(px(1) - 8, py(1) - 8, 17, 17), kBlau), 0) << "f(1) = 10 is off the scale";
    EXPECT_TRUE(g.Anzeige.contains(QStringLiteral("|10")));
    // On a logarithmic y axis f(1) = 10 is drawn at height 1; the text shows 10 itself.
    Achsenreserve[16].Art = 1;
    ASSERT_TRUE(GibLogY());
    Takt(1, 0);
    EXPECT_GT(Zaehle(QRect(px(1) - 8, py(1) - 8, 17, 17), kBlau), 4);
    EXPECT_TRUE(g.Anzeige.contains(QStringLiteral("|10")));
    Achsenreserve[16].Art = 0;
    // Where the graph is undefined the last picture stays.
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) = sqrt(x)"));
    Takt(-2, 0);
    EXPECT_EQ(g.altmovex, -3);

    Modusnummer = 5;
    for (const auto &[x, y] : {std::pair{1.0, 2.0}, {-3.0, -2.9}}) {
        Takt(x, y);
        EXPECT_EQ(Bild().pixel(px(x), 0) & 0xFFFFFF, kGruen);
        EXPECT_EQ(Bild().pixel(px(x), Bild().height() - 1) & 0xFFFFFF, kGruen);
    }
}

// A parametric row of kind 3: x(t) = t, y(t) = t² over -5 .. 5. The scale runs from column 50
// to 350 (1 cm inside the edges), 30 pixels a unit of t, t = 0 at column 200.
class Kurvenvorschau : public Assistentenvorschau
{
protected:
    void SetUp() override
    {
        Assistentenvorschau::SetUp();
        art_ = GibFunktionsart(Funktionsnummer);
        SetzeFunktionsart(Funktionsnummer, 3);
        AktuelleFunktion->SetzeGleichung(QStringLiteral("x(t) = t"));
        AktuelleFunktion->SetzeXvon(-5);
        AktuelleFunktion->SetzeXbis(5);
        Form1->Edit1p->setText(QStringLiteral("y(t) = t^2"));
        Massstab();
        LeereZeichnung();
    }
    void TearDown() override
    {
        SetzeFunktionsart(Funktionsnummer, art_);
        Assistentenvorschau::TearDown();
    }
    // One tick with the mouse in paint-box column `spalte`.
    static void Spalte(int spalte)
    {
        Mauszustand.movex = spalte;
        Mauszustand.movey = 100;
        Graphik->altmovex = -3;
        AnimatorTimer();
    }
    // Whether a bold blue scale label `text` stands centred on `spalte` below the line at `R`:
    // written without a background, its rows below the ticks match the text on white.
    static bool Skalentext(int spalte, int R, const QString &text)
    {
        TBitmap bezug(Bildschirmbitmap->Width(), Bildschirmbitmap->Height(), 96);
        TCanvas &c = bezug.Canvas;
        c.Brush.Style = bsSolid;
        c.Brush.Color = clWhite;
        c.FillRect(TRect{0, 0, bezug.Width(), bezug.Height()});
        c.Font.Name = Bildschirmbitmap->Canvas.Font.Name;
        c.Font.Size = Groesse();
        c.Font.Style = fsBold;
        c.Font.Color = clBlue;
        c.Brush.Style = bsClear;
        const int breite = c.TextWidth(text), hoehe = c.TextHeight(text);
        c.TextOut(spalte - breite / 2, R + 5, text);
        const QRect bereich(spalte - breite / 2 - 2, R + 8, breite + 4, hoehe);
        return bezug.Image().copy(bereich) == Bildschirmbitmap->Image().copy(bereich)
               && ::Zaehle(bezug.Image(), bereich, kBlau) > 0;
    }

private:
    int art_ = 0;
};

TEST_F(Kurvenvorschau, TracePointFollowsTheScaleWithItsSnapAndEnds)
{
    TGraphik &g = *Graphik;
    Modusnummer = 3;
    const int R = 275; // half a centimetre above the bottom edge
    Spalte(200);
    EXPECT_EQ(g.Anzeige, QStringLiteral("T(0|0)"));
    EXPECT_EQ(g.altmovex, 200);
    // The blue square on the curve point, the red one on the scale at t = 0, the middle tick.
    EXPECT_GT(Zaehle(QRect(px(0) - 6, py(0) - 6, 13, 13), kBlau), 4);
    EXPECT_GT(Zaehle(QRect(194, R - 6, 13, 13), kRot), 4);
    EXPECT_GT(Zaehle(QRect(50, R, 301, 1), kBlau), 250);
    // Labels without " π"; the start only while the info box is hidden.
    EXPECT_TRUE(Skalentext(200, R, QStringLiteral("0")));
    EXPECT_TRUE(Skalentext(350, R, QStringLiteral("5")));
    EXPECT_FALSE(Skalentext(50, R, QStringLiteral("-5")));
    g.Rechteck2->setCheckable(true); // the toggle of the info box, pressed
    g.Rechteck2->setChecked(true);
    Massstab();
    LeereZeichnung();
    Spalte(201);
    EXPECT_TRUE(Skalentext(50, R, QStringLiteral("-5")));
    g.Rechteck2->setChecked(false);
    Massstab();

    // Snap position 1: halves of t; left of the scale the start, right of it the end.
    g.TrackBar3->setValue(1);
    for (const auto &[spalte, text] : {std::pair{209, "T(0,5|0,25)"}, {206, "T(0|0)"}, {215, "T(0,5|0,25)"},
                                      {10, "T(-5|25)"}, {419, "T(5|25)"}, {178, "T(-0,5|0,25)"}}) {
        Spalte(spalte);
        EXPECT_EQ(g.Anzeige, QString::fromUtf8(text)) << spalte;
    }
    // The variable's label over the red square.
    const int S = Groesse();
    TCanvas &c = Bildschirmbitmap->Canvas;
    c.Font.Size = S;
    c.Font.Style = 0;
    const QString t = QStringLiteral("t = -0,5");
    const int cT = 200 - 15;
    EXPECT_TRUE(StehtDa(cT - c.TextWidth(t) / 2, R - c.TextHeight(QStringLiteral("Gp")) - 2 - (3 * S) / 10, t, clRed));

    // Panel 0 keeps the width of the widest sample.
    const QFontMetrics fm(g.font());
    EXPECT_GE(g.StatusBar1->Breite(0), fm.horizontalAdvance(QStringLiteral("T(-8,88800|-9,99900)")) + 13);
    EXPECT_EQ(g.StatusBar1->Text(0), QStringLiteral(" T(-0,5|0,25)"));

    // A range with equal ends: no section runs, the last picture stays.
    AktuelleFunktion->SetzeXbis(-5);
    Spalte(250);
    EXPECT_EQ(g.altmovex, -3);
}

TEST_F(Kurvenvorschau, TangentOnTheCurveAndWhereThereIsNone)
{
    TGraphik &g = *Graphik;
    Modusnummer = 4;
    g.TangentenModus = true;
    Spalte(230); // t = 1: the point (1, 1), slope 2
    EXPECT_TRUE(g.mOK);
    EXPECT_EQ(g.Anzeige, QStringLiteral("T(1|1)"));
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = 2*x-1"));
    EXPECT_GT(Zaehle(QRect(px(2) - 2, py(3) - 2, 5, 5), kGruen), 0);
    EXPECT_GT(Zaehle(QRect(px(-1) - 2, py(-3) - 2, 5, 5), kGruen), 0);
    EXPECT_EQ(Bild().pixel(px(1.9), py(2)) & 0xFFFFFF, kLimone);
    EXPECT_GT(Zaehle(QRect(50, 250, 301, 1), kBlau), 250); // the scale 1 cm above the bottom

    // The normal at the vertex t = 0 is vertical: no line, mOK false.
    g.TangentenModus = false;
    Spalte(200);
    EXPECT_FALSE(g.mOK);
    EXPECT_EQ(Zaehle(QRect(0, 60, 420, 180), kGruen), 0);

    // Equal ends of the range: the scale, no point, mOK false.
    g.TangentenModus = true;
    AktuelleFunktion->SetzeXbis(-5);
    Spalte(260);
    EXPECT_FALSE(g.mOK);
    EXPECT_EQ(g.altmovex, 260);
    EXPECT_GT(Zaehle(QRect(50, 250, 301, 1), kBlau), 250);
    EXPECT_EQ(Zaehle(QRect(0, 60, 420, 180), kGruen), 0);
    AktuelleFunktion->SetzeXbis(5);

    // A surface row has no curve point: dashes and no line.
    SetzeFunktionsart(Funktionsnummer, 4);
    Spalte(230);
    EXPECT_FALSE(g.mOK);
    EXPECT_EQ(g.Anzeige, QStringLiteral("T(---|---)"));
    EXPECT_EQ(Zaehle(QRect(0, 60, 420, 180), kGruen), 0);
}

TEST_F(Kurvenvorschau, WhileAFamilyIsAnimatedTheMarksFollowAtARestingMouse)
{
    TGraphik &g = *Graphik;
    std::unique_ptr<TTraceParam> trace(new TTraceParam);
    Form1->Edit1p->setText(QStringLiteral("y(t,a) = a*t^2"));
    Massstab();
    Form1->Zustand = QStringLiteral(" Funktionenschar ");
    trace->Edit->setText(QStringLiteral("2"));
    for (const int modus : {3, 4}) {
        Modusnummer = modus;
        Spalte(230); // t = 1
        EXPECT_EQ(g.Anzeige, QStringLiteral("T(1|2)")) << modus;
        trace->Edit->setText(QStringLiteral("3"));
        AnimatorTimer(); // the mouse has not moved
        EXPECT_EQ(g.Anzeige, QStringLiteral("T(1|3)")) << modus;
        trace->Edit->setText(QStringLiteral("2"));
    }
    EXPECT_EQ(g.AusgabeFunk, QStringLiteral("y(x) = 6*x-3")); // the tangent of y = 3t² at t = 1
    Form1->Zustand = QStringLiteral(" Funktion ");
    AnimatorTimer();
    EXPECT_EQ(g.Anzeige, QStringLiteral("T(1|3)")) << "no family: at rest nothing is drawn";
}

TEST_F(Kurvenvorschau, PolarAndPiRowsCountTheirParameterInMultiplesOfPi)
{
    TGraphik &g = *Graphik;
    Modusnummer = 3;
    const int R = 275;
    const double von = GibBereichVonPi(Funktionsnummer), bis = GibBereichBisPi(Funktionsnummer);
    SetzeBereichPi(Funktionsnummer, 0, 2);
    // r = 2 over 0 .. 2 pi: t = 0.5 (column 125) is the angle pi/2, the point (0, 2).
    SetzeFunktionsart(Funktionsnummer, 1);
    AktuelleFunktion->SetzeGleichung(QStringLiteral("r(t) = 2"));
    Spalte(125);
    EXPECT_EQ(g.Anzeige, QStringLiteral("T(0|2)"));
    EXPECT_TRUE(Skalentext(350, R, QStringLiteral("2 π")));
    EXPECT_TRUE(Skalentext(200, R, QStringLiteral("1 π")));
    // The parametric row counted in pi shows the range its scale maps, in pi as well.
    SetzeFunktionsart(Funktionsnummer, 2);
    AktuelleFunktion->SetzeGleichung(QStringLiteral("x(t) = t"));
    Spalte(200); // t = 1: x = pi
    EXPECT_EQ(g.AnzeigeL, QStringLiteral("3,142"));
    EXPECT_TRUE(Skalentext(350, R, QStringLiteral("2 π")));
    SetzeBereichPi(Funktionsnummer, von, bis);
}
