// The construction preview of the 3D tools: projection, snap and visibility as tables, and the
// four steps and the figure's points and sections drawn into a picture of pinned size.
#include "../painter/window_fixture.h"
#include "support/preview_sections.h"

#include "axes/scale.h"
#include "document/document_globals.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/tool_modes.h"
#include "geometry3d/preview3d.h"
#include "geometry3d/view_mapping.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "windows/module_tab_set.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(Raumvorschau, ProjectionSnapAndVisibility)
{
    for (const auto &[x1, x2, x3] : {std::tuple{2.0, 0.0, 0.0}, {0.0, 3.0, 4.0}, {-1.5, 2.0, -3.0}}) {
        const QPointF w = Vorschauwelt3D(x1, x2, x3, 2, 0.5);
        EXPECT_DOUBLE_EQ(w.x(), x2 - x1 / 2);
        EXPECT_DOUBLE_EQ(w.y(), x3 - x1 / 2 * 0.5 / 2);
    }
    const int k[5] = {1, 2, 10, 100, 1000};
    for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(Rastfaktor3D(p), k[p]);
    EXPECT_DOUBLE_EQ(Raste3D(2.37, 10), 2.4);
    EXPECT_DOUBLE_EQ(Raste3D(2.25, 2), 2.0); // halves to even
    EXPECT_DOUBLE_EQ(Raste3D(-0.74, 2), -0.5);

    const struct
    {
        int ks3D;
        double x1, x2, x3;
        TSicht3D sicht;
    } faelle[] = {
        {0, 2, -1, 3, {true, false, false}}, {0, -2, 1, 3, {false, false, false}}, {0, 2, 1, -3, {true, true, false}},
        {0, 0, 0, 0, {true, true, true}},    {3, 2, 1, 3, {true, true, true}},      {1, 2, -1, 3, {true, true, true}},
        {1, -2, -1, -3, {true, true, false}}, {2, -2, 5, 0, {true, true, true}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Sicht3D(f.ks3D, f.x1, f.x2, f.x3), f.sicht) << f.ks3D << " " << f.x1 << " " << f.x2 << " " << f.x3;
}

class Raumvorschaubild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        flagge_ = Flagge;
        Flagge = TFlagge();
        m.u1 = -6, m.u2 = 6, m.v1 = 5, m.v2 = -5;
        m.faktor = m.faktory = 1;
        m.rechts = 599, m.unten = 499;
    }
    void TearDown() override { Flagge = flagge_; }

    TRaumvorschau V(int ks3D, int modus)
    {
        return {bild.Canvas, m, Flagge, ks3D, 13, modus, 600, 500};
    }
    // The pixel of world point w.
    QPoint P(double x, double y) const { return {GibPixelX(m, x), GibPixelY(m, y)}; }
    QPoint P3(double x1, double x2, double x3) const
    {
        const QPointF w = Vorschauwelt3D(x1, x2, x3, m.faktor, m.faktory);
        return P(w.x(), w.y());
    }
    QRgb Farbe(QPoint p) { return bild.Image().pixel(p) & 0xFFFFFF; }
    int Zaehle(QRgb farbe, QRect in = QRect(0, 0, 600, 500))
    {
        const QImage &b = bild.Image();
        int n = 0;
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x)
                n += b.valid(x, y) && (b.pixel(x, y) & 0xFFFFFF) == farbe;
        return n;
    }
    int NichtWeiss()
    {
        return 600 * 500 - Zaehle(0xFFFFFF);
    }
    // The mouse pixel that gives x2, x3 in the plane through the axis point of h.
    QPoint MausInEbene(double h, double x2, double x3) const { return P(x2 + h, x3 + h); }

    TMassstab m;
    TBitmap bild{600, 500, 96};

private:
    TFlagge flagge_;
};

constexpr QRgb kLimette = 0x00FF00, kSilber = 0xC0C0C0, kRot = 0xFF0000, kGrau = 0x808080, kBlau = 0x0000FF;

TEST_F(Raumvorschaubild, AxisStepSnapsToWholeNumbersAndGreysANegativeX1)
{
    TRaumvorschau v = V(0, 5002);
    for (int zeile = 0; zeile < 500; zeile += 7) {
        ZeichneRaumschrittA(v, {300, zeile}, 1);
        const double x1 = -2 * Flagge.x1Null;
        EXPECT_EQ(x1, std::round(x1)) << zeile;
    }
    // Row of world height -1.3: h = -1.5 at snap 1 (x1 = 3), lime towards the viewer.
    bild.SetSize(600, 500);
    ZeichneRaumschrittA(v, P(0, -1.3), 1);
    EXPECT_EQ(Flagge.x1Null, -1.5);
    EXPECT_EQ(Farbe(P3(1.5, 0, 0)), kLimette);
    EXPECT_GT(Zaehle(0x00BE00), 10); // the label in front
    // A negative x1 lies behind: silver path, grey label.
    bild.SetSize(600, 500);
    ZeichneRaumschrittA(v, P(0, 1.2), 10);
    EXPECT_DOUBLE_EQ(Flagge.x1Null, 1.2);
    EXPECT_EQ(Farbe(P3(-1.2, 0, 0)), kSilber);
    EXPECT_EQ(Zaehle(0x00BE00), 0);
    EXPECT_GT(Zaehle(kGrau), 10);
}

TEST_F(Raumvorschaubild, CoordinatePathColoursByTheCoordinateSystemType)
{
    // A = (2, -1, 3): h = -1.
    for (int ks3D : {0, 1}) {
        bild.SetSize(600, 500);
        Flagge.x1Null = -1;
        TRaumvorschau v = V(ks3D, 5003);
        ZeichneRaumschrittB(v, MausInEbene(-1, -1, 3), 1);
        EXPECT_EQ(Flagge.x2, -1);
        EXPECT_EQ(Flagge.x3, 3);
        const QRgb x1 = Farbe(P3(1, 0, 0)), x2 = Farbe(P3(2, -0.5, 0)), x3 = Farbe(P3(2, -1, 1.5));
        const QPoint E = P3(2, -1, 3);
        const QRect umE(E.x() - 3, E.y() - 60, 70, 66); // label, marker and pencil
        if (ks3D == 0) {
            EXPECT_EQ(x1, kLimette);
            EXPECT_EQ(x2, kSilber);
            EXPECT_EQ(x3, kSilber);
            EXPECT_EQ(Zaehle(kRot, umE), 0);
            EXPECT_GT(Zaehle(kGrau, umE), 10);
            EXPECT_EQ(Zaehle(qRgb(240, 200, 0) & 0xFFFFFF, umE), 0); // grey pencil
        } else {
            EXPECT_EQ(x1, kLimette);
            EXPECT_EQ(x2, kLimette);
            EXPECT_EQ(x3, kLimette);
            EXPECT_GT(Zaehle(kRot, umE), 10);
            EXPECT_EQ(Zaehle(kGrau, umE), 0);
            EXPECT_GT(Zaehle(qRgb(240, 200, 0) & 0xFFFFFF, umE), 10);
        }
        // The flag at the axis point is coloured in both: x1 is not negative.
        const QPoint A1 = P3(2, 0, 0);
        EXPECT_GT(Zaehle(qRgb(220, 0, 0) & 0xFFFFFF, QRect(A1.x() - 4, A1.y() - 33, 12, 37)), 10) << ks3D;
    }
}

TEST_F(Raumvorschaubild, SecondPointOnTheFirstDrawsNothingAndAVectorEndsInAnArrowHead)
{
    Flagge.x1Null = -1; // A = (2, 0, 0)
    Flagge.x2 = 0;
    Flagge.x3 = 0;
    Flagge.x1NullB = -1;
    TRaumvorschau v = V(1, 5045);
    EXPECT_FALSE(BerechneRaumschrittD(v, MausInEbene(-1, 0, 0), 1));
    EXPECT_EQ(NichtWeiss(), 0);

    // B = (0, 3, 4).
    Flagge.x1NullB = 0;
    ASSERT_TRUE(BerechneRaumschrittD(v, MausInEbene(0, 3, 4), 1));
    EXPECT_EQ(Flagge.x22D, 3);
    EXPECT_EQ(Flagge.y22D, 4);
    EXPECT_EQ(Flagge.x2D, -1);
    EXPECT_EQ(Flagge.y2D, -1);
    ZeichneRaumschrittD(v);
    const QPoint B = P3(0, 3, 4);
    const QRect umB(B.x() - 6, B.y() - 6, 13, 13);
    EXPECT_GT(Zaehle(kBlau, umB), 20);  // the filled head
    EXPECT_EQ(Zaehle(kRot, umB), 0);    // no marker
    // The segment itself is blue in front, and the head points away from A: its back lies
    // towards A, its tip at B.
    EXPECT_EQ(Farbe(P3(1, 1.5, 2)), kBlau);
    const QPoint jenseits = P(3 + 0.15, 4 + 0.2);
    EXPECT_NE(Farbe(jenseits), kBlau);

    // The same figure as a segment gets B's marker instead.
    bild.SetSize(600, 500);
    TRaumvorschau s = V(1, 5015);
    ASSERT_TRUE(BerechneRaumschrittD(s, MausInEbene(0, 3, 4), 1));
    ZeichneRaumschrittD(s);
    EXPECT_GT(Zaehle(kRot, umB), 10);
}

TEST_F(Raumvorschaubild, SectionsAndPiercingPoints)
{
    TRaumvorschau v = V(1, 5025);
    TAbschnitt a;
    a.sichtbar2 = true;
    a.PunktAbschnitt[0].y = 1;
    a.PunktAbschnitt[1].y = 1;
    a.Art = 2; // on one pixel: nothing
    ZeichneAbschnitt3DVorschau(v, a, 0);
    a.Art = 1;
    a.PunktAbschnitt[1].y = 2;
    ZeichneAbschnitt3DVorschau(v, a, 0);
    EXPECT_EQ(NichtWeiss(), 0);
    // A horizontal ray from P away from Q runs to the border.
    a.Art = 2;
    ZeichneAbschnitt3DVorschau(v, a, 0);
    const QPoint p = P3(0, 1, 0);
    EXPECT_EQ(Farbe({3, p.y()}), kBlau);
    EXPECT_NE(Farbe({p.x() + 20, p.y()}), kBlau);
    // Hidden: silver; ks3D 0 reads `sichtbar`.
    bild.SetSize(600, 500);
    a.Art = 0;
    TRaumvorschau v0 = V(0, 5025);
    ZeichneAbschnitt3DVorschau(v0, a, 0);
    EXPECT_EQ(Farbe(P3(0, 1.5, 0)), kSilber);

    // Piercing points 4 and 5 only with ks3D 0 or 3; 3 always; 0 nothing.
    TPunkte3D d;
    d.y = 2, d.z = 1;
    for (const auto &[ks3D, nummer, sichtbar] :
         {std::tuple{1, 4, false}, {1, 5, false}, {1, 3, true}, {0, 4, true}, {0, 5, true}, {3, 5, true}, {0, 0, false}}) {
        bild.SetSize(600, 500);
        TRaumvorschau w = V(ks3D, 5025);
        ZeichnePunkt3DVorschau(w, d, nummer);
        EXPECT_EQ(Zaehle(kSilber) > 0, sichtbar) << ks3D << " " << nummer;
    }
}

// The sections in the tick, in the windows.
class Raumvorschautakt : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        flagge_ = Flagge;
        maus_ = Mauszustand;
        vorschau_ = std::make_unique<TVorschauSicherung>();
        InstalliereRaumvorschau();
        Form1->TabSet1->setCurrentIndex(5);
        QCoreApplication::processEvents();
        Graphik->Animator->stop();
    }
    void TearDown() override
    {
        vorschau_.reset();
        Mauszustand = maus_;
        Flagge = flagge_;
        Modusnummer = 1;
        WindowTest::TearDown();
    }

private:
    TFlagge flagge_;
    TMauszustand maus_;
    std::unique_ptr<TVorschauSicherung> vorschau_;
};

TEST_F(Raumvorschautakt, EachStepDrawsOnceAfterAMoveAndBOnALeavesThePreviousFrame)
{
    TGraphik &g = *Graphik;
    Modusnummer = 5012;
    Mauszustand.movex = 200;
    Mauszustand.movey = 120;
    g.altmovex = -3;
    AnimatorTimer();
    EXPECT_EQ(g.altmovex, 200);
    EXPECT_EQ(g.Anzeige, QStringLiteral("3D"));
    const double h = Flagge.x1Null;
    Flagge.x1Null = 99;
    AnimatorTimer(); // at rest: nothing
    EXPECT_EQ(Flagge.x1Null, 99);
    Flagge.x1Null = h;

    // Step D: B where the mouse is; then A moved onto B: no frame, the sentinel stays.
    Modusnummer = 5015;
    Flagge.x1NullB = h;
    Mauszustand.movex = 260;
    Mauszustand.movey = 100;
    g.altmovex = -6;
    AnimatorTimer();
    EXPECT_EQ(g.altmovex, 260);
    Flagge.x1Null = Flagge.x1NullB;
    Flagge.x2 = Flagge.x2B;
    Flagge.x3 = Flagge.x3B;
    g.altmovex = -6;
    Bildschirmbitmap->Canvas.Pen.Color = clRed;
    Bildschirmbitmap->Canvas.MoveTo(0, 0);
    Bildschirmbitmap->Canvas.LineTo(30, 0);
    AnimatorTimer();
    EXPECT_EQ(g.altmovex, -6);
    EXPECT_EQ(Bildschirmbitmap->Image().pixel(10, 0) & 0xFFFFFF, 0xFF0000u); // not restored
    Mauszustand.movex += 40;
    AnimatorTimer();
    EXPECT_EQ(g.altmovex, 300);
}

} // namespace
