// The 3D geometry view: projection, extents, number texts, the painter's branch and the
// coordinate system on a picture.
#include "geometry3d/view_layers.h"
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "painter/painter_sections.h"
#include "painter/painter_fixture.h"
#include "platform/colors.h"
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// The decimal separator for the test's lifetime.
class TTrennzeichen
{
public:
    explicit TTrennzeichen(QChar z) : vorher_(DecimalSeparator()) { SetDecimalSeparator(z); }
    ~TTrennzeichen() { SetDecimalSeparator(vorher_); }

private:
    QChar vorher_;
};

class RaumansichtTest : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        // The window of the acceptance examples, 40 pixels per cm.
        Fenster(-6, 7, 5, -4, 520, 360);
        Leeren();
    }

    void Leeren()
    {
        TCanvas &c = bild_->Canvas;
        c.Pen.Color = clWhite;
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        c.Rectangle(0, 0, bild_->Width(), bild_->Height());
    }

    TRaumEinstellungen &R() { return einstellungen_.Raum; }

    // Slot nr as a finished planar figure of this kind (0 triangle, 2 plane) through three
    // points, filled after the axes.
    TFigur3D &Flaeche(int nr, int art, const std::array<std::array<long double, 3>, 3> &ecken, TColor fuellung)
    {
        TFigur3D &F = Figuren3D[nr][1];
        F.linieok = true;
        F.Mode = 1;
        F.combobox2itemindex = art;
        F.gefuellt = 2;
        F.Farbe2 = fuellung;
        const int eintraege[3] = {1, 2, 10};
        for (int i = 0; i < 3; ++i) {
            F.Punkt[eintraege[i]].x = ecken[std::size_t(i)][0];
            F.Punkt[eintraege[i]].y = ecken[std::size_t(i)][1];
            F.Punkt[eintraege[i]].z = ecken[std::size_t(i)][2];
        }
        for (int position = 1; position <= 3; ++position)
            F.ReihenfolgeDreieck[position].strecke = position + 1;
        for (int r = 2; r <= 4; ++r)
            Figuren3D[nr][r].fertig = true;
        return F;
    }
    TColor Farbe(long double x, long double y, long double z)
    {
        const QPointF p = Projiziere3D(double(x), double(y), double(z), 1, 1);
        return QColorToColor(QColor(Bild().pixel(GibBild3D(*kontext_, p.x(), p.y()))));
    }

    // Both passes of the branch; the texts written are kept.
    void MaleBeide()
    {
        for (bool durchgang : {true, false}) {
            TZeichenkontext &k = Kontext(durchgang);
            k.Textprotokoll = &texte_;
            Zeichne3DGeometrie(k);
        }
    }

    QStringList Texte() const
    {
        QStringList t;
        for (const auto &[ort, text] : texte_)
            t << text;
        return t;
    }

    std::vector<std::pair<QPoint, QString>> texte_;
};

TEST(Raumprojektion, AchsenbereicheJeTyp)
{
    struct Fall
    {
        int typ, u1, u2, v1, v2;
        TAchsenbereich3D erwartet;
    } faelle[] = {
        {0, -6, 7, 5, -4, {-2, 2, -4, 5, -2, 3}},
        {1, -6, 7, 5, -4, {-2, 2, -4, 5, -2, 3}},
        {2, -6, 7, 5, -4, {-2, 2, -4, 5, -2, 3}},
        {3, -6, 7, 5, -4, {-4, 5, -6, 7, -4, 5}},
        {4, -6, 7, 5, -4, {-4, 5, -6, 7, -4, 5}},
        // h = -5 div 2 = -2 (towards zero), the window of the built-in examples.
        {1, -5, 12, 7, -5, {-3, 2, -2, 10, -2, 5}},
        // An odd positive v2: the negative x1 half ends at -1, so it has no length.
        {1, -6, 7, 9, 3, {2, -1, -8, 8, 1, 10}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(BerechneAchsenbereich3D(f.typ, f.u1, f.u2, f.v1, f.v2), f.erwartet) << "type " << f.typ;
}

TEST(Raumprojektion, SchraegbildDesRaumpunkts)
{
    // x1 goes half length down-left, with faktor in both coordinates.
    const QPointF p = Projiziere3D(2, 3, 4, 1, 2);
    EXPECT_DOUBLE_EQ(p.x(), 2.0);
    EXPECT_DOUBLE_EQ(p.y(), 1.0);
}

TEST_F(RaumansichtTest, BildkoordinatenRundenGeradeUndFangenUnendlichesAb)
{
    Fenster(0, 10, 10, 0, 100, 100);
    TZeichenkontext &k = Kontext();
    k.xFaktor = 1;
    k.yFaktor = 1;
    EXPECT_EQ(GibBildX3D(k, 2.5), 2);
    EXPECT_EQ(GibBildX3D(k, 3.5), 4);
    EXPECT_EQ(GibBildY3D(k, 7.5), 2); // -(7.5 - 10) = 2.5
    // The low 32 bits of the 64-bit value.
    EXPECT_EQ(GibBildX3D(k, 4294967296.0L + 5), 5);
    for (long double schlecht : {std::numeric_limits<long double>::quiet_NaN(),
                                 std::numeric_limits<long double>::infinity(), 1e30L, -1e30L}) {
        EXPECT_EQ(GibBildX3D(k, schlecht), -1);
        EXPECT_EQ(GibBildY3D(k, schlecht), -1);
    }
}

TEST(Raumzahlen, PiVielfacheUndGerundeteZahlen)
{
    const TTrennzeichen komma(QLatin1Char(','));
    QStringList drittel;
    for (int k = 1; k <= 6; ++k)
        drittel << Achsenzahl3D(k, 1, 2);
    EXPECT_EQ(drittel, (QStringList{"π/3", "2π/3", "π", "4π/3", "5π/3", "2π"}));
    EXPECT_EQ(Achsenzahl3D(-6, 1, 2), "-2π");
    EXPECT_EQ(Achsenzahl3D(-1, 1, 2), "-π/3");
    EXPECT_EQ(Achsenzahl3D(1, 1, 3), "π/2");
    EXPECT_EQ(Achsenzahl3D(3, 1, 3), "3π/2");
    EXPECT_EQ(Achsenzahl3D(4, 1, 3), "2π");
    EXPECT_EQ(Achsenzahl3D(-1, 1, 5), "-π");
    // x1 and x2 numbers are rounded to hundredths first, x3 numbers keep their digits.
    EXPECT_EQ(Achsenzahl3D(1, 0.004, 1), "0");
    EXPECT_EQ(Achsenzahl3D(2, 0.004, 1), "0,01");
    EXPECT_EQ(Hochachsenzahl3D(3 * 0.1), "0,3");
    EXPECT_EQ(Hochachsenzahl3D(0.125), "0,125");
}

TEST_F(RaumansichtTest, TypVierOhneNegativeZahlenMaltWieTypDrei)
{
    R().ks3D = 4;
    R().auchNegativ = false;
    std::vector<int> typen;
    TRaumobjektZeichner z;
    z.Punkt = [&](TZeichenkontext &k, const TPunkte3D &, int ks3D, bool) {
        typen.push_back(ks3D);
        EXPECT_EQ(k.merkks3d, 4);
    };
    const TRaumobjektErsatz ersatz(z);
    TZeichenkontext &k = Kontext(false);
    Zeichne3DGeometrie(k);
    ASSERT_EQ(typen.size(), 30u);
    EXPECT_EQ(typen.front(), 3);
    EXPECT_EQ(k.ks3D, 4);
}

TEST_F(RaumansichtTest, ZweiGruppenNurFuerTypenEinsZweiVier)
{
    for (int typ : {0, 1, 2, 3, 4}) {
        R().ks3D = typ;
        std::vector<bool> vorn;
        TRaumobjektZeichner z;
        z.Punkt = [&](TZeichenkontext &, const TPunkte3D &, int, bool v) { vorn.push_back(v); };
        const TRaumobjektErsatz ersatz(z);
        Zeichne3DGeometrie(Kontext(false));
        const bool zwei = typ == 1 || typ == 2 || typ == 4;
        ASSERT_EQ(vorn.size(), zwei ? 60u : 30u) << typ;
        EXPECT_EQ(vorn.front(), !zwei) << typ;
        EXPECT_TRUE(vorn.back()) << typ;
    }
}

TEST_F(RaumansichtTest, FlaechenteileNachArt)
{
    // Slot 81 as a parallelogram: four edges in the order of its records, no corner points.
    TFigur3D &F = Figuren3D[81][1];
    for (int position = 1; position <= 4; ++position)
        F.ReihenfolgeDreieck[position].strecke = position + 1;
    for (int r = 2; r <= 5; ++r)
        Figuren3D[81][r].fertig = true;
    F.combobox2itemindex = 1;
    R().ks3D = 0;
    std::vector<const TFigur3D *> kanten;
    TRaumobjektZeichner z;
    z.Figur = [&](TZeichenkontext &, TFigur3D &f, int nr, int, bool) {
        if (nr == 81)
            kanten.push_back(&f);
    };
    const TRaumobjektErsatz ersatz(z);
    EXPECT_TRUE(IstRaumflaeche(81));
    Zeichne3DGeometrie(Kontext(false));
    ASSERT_EQ(kanten.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(kanten[i], &Figuren3D[81][i + 2]);
    Figuren3D[81][3].fertig = false;
    EXPECT_FALSE(IstRaumflaeche(81));
}

TEST_F(RaumansichtTest, OhneSkalaNurAchsenUndBeschriftungen)
{
    R().skaliert = false;
    MaleBeide();
    EXPECT_EQ(Texte(), (QStringList{"x<t>3", "x<t>1", "x<t>2", "x<t>3", "x<t>1", "x<t>2"}));
    // The arrowheads are there: dark pixels at the x2 tip (5, 0).
    TZeichenkontext &k = Kontext(false);
    const QPoint spitze = GibBild3D(k, 5, 0);
    EXPECT_GT(Dunkel(Bild(), QRect(spitze - QPoint(12, 4), QSize(12, 9))), 10);
}

TEST_F(RaumansichtTest, BeschriftungsschrittFuenfAufDerZweitenAchse)
{
    R().ks3D = 3;
    R().Schrittindex[1] = 2;
    Fenster(-12, 13, 5, -4, 1000, 360);
    MaleBeide();
    QStringList zweite;
    for (const auto &[ort, text] : texte_)
        if (ort.y() == GibBildY3D(Kontext(false), 0.54) && text != "0")
            zweite << text;
    // Positive x2 numbers of pass 0 and negative ones of pass 1 at the same height.
    EXPECT_TRUE(zweite.contains("5"));
    EXPECT_TRUE(zweite.contains("10"));
    EXPECT_TRUE(zweite.contains("-5"));
    EXPECT_FALSE(zweite.contains("1"));
    EXPECT_FALSE(zweite.contains("4"));
}

TEST_F(RaumansichtTest, PiZahlenAufDerErstenAchse)
{
    R().xEinheitPosition = 2;
    R().ks3D = 3;
    Fenster(-8, 7, 5, -8, 600, 520);
    MaleBeide();
    const QStringList t = Texte();
    const qsizetype start = t.indexOf("π/3");
    ASSERT_GE(start, 0);
    EXPECT_EQ(t.mid(start, 6), (QStringList{"π/3", "2π/3", "π", "4π/3", "5π/3", "2π"}));
}

TEST_F(RaumansichtTest, HintereBoxkanteEndetAmBodenBeiGitter)
{
    R().ks3D = 1;
    R().box = 1;
    einstellungen_.linemode = QStringLiteral("1b");
    const TColor gitter = einstellungen_.clFarbe[2];
    Zeichne3DGeometrie(Kontext(true));
    // Pixels of the grid colour near the points of a segment in cm.
    const auto kantenpunkte = [&](QPointF a, QPointF b) {
        const TZeichenkontext &k = *kontext_;
        int n = 0;
        for (int i = 1; i < 20; ++i) {
            const QPointF p = a + (b - a) * (i / 20.0);
            const QPoint q = GibBild3D(k, p.x(), p.y());
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((Bild().pixel(q.x() + dx, q.y() + dy) & 0xFFFFFF) == (ColorToQColor(gitter).rgb() & 0xFFFFFF))
                        ++n;
        }
        return n;
    };
    EXPECT_GT(kantenpunkte({-6, -4}, {-4, -2}), 5);
    EXPECT_EQ(kantenpunkte({-4, -2}, {-2, 0}), 0);

    // Without a grid the edge runs on to the hidden corner (u1 - v2, 0).
    Leeren();
    R().keineLinien = true;
    R().halbeLinien = false;
    Zeichne3DGeometrie(Kontext(true));
    EXPECT_GT(kantenpunkte({-4, -2}, {-2, 0}), 5);

    // No box: nothing of it.
    Leeren();
    R().box = 0;
    Zeichne3DGeometrie(Kontext(true));
    EXPECT_EQ(kantenpunkte({-6, -4}, {-4, -2}), 0);
}

TEST_F(RaumansichtTest, FuellungUnterOderUeberDenAchsen)
{
    // An upright triangle in the plane x1 = 0 across the x2-axis, whole in type 4.
    constexpr TColor kFuellung = 0x00FF00;
    TFigur3D &F = Flaeche(81, 0, {{{0, 1, -1}, {0, 4, -1}, {0, 2.5L, 2}}}, kFuellung);
    R().ks3D = 4;
    // A point of the x2-axis between two grid lines, and one inside the triangle above it.
    const QPointF achse = Projiziere3D(0, 2.25, 0, 1, 1);
    for (int gefuellt : {1, 2}) {
        F.gefuellt = gefuellt;
        Leeren();
        MaleBeide();
        const QPoint p = GibBild3D(*kontext_, achse.x(), achse.y());
        const TColor farbe = QColorToColor(QColor(Bild().pixel(p)));
        const TColor neben = QColorToColor(QColor(Bild().pixel(p + QPoint(0, -10))));
        EXPECT_EQ(neben, kFuellung) << gefuellt << ": the triangle is filled";
        EXPECT_EQ(farbe == kFuellung, gefuellt == 2) << gefuellt << ": 1 lies under the x2-axis, 2 over it";
    }
}

TEST_F(RaumansichtTest, EbeneImErstenOktantenMitUmriss)
{
    // The plane x1 = 3 in type 0 with the coordinate system shown.
    constexpr TColor kFuellung = 0x00FF00, kUmriss = 0x0000FF;
    TFigur3D &E = Flaeche(90, 2, {{{3, 0, 0}, {3, 1, 0}, {3, 0, 1}}}, kFuellung);
    E.na = 1;
    E.nd = 3;
    E.Farbe3 = kUmriss;
    E.AussenGestrichelt = 1;
    R().ks3D = 0;
    MaleBeide();
    EXPECT_EQ(Farbe(3, 1.2L, 1.2L), kFuellung);
    EXPECT_NE(Farbe(3, -1.2L, 1.2L), kFuellung) << "no fill at negative x2";
    EXPECT_NE(Farbe(3, 1.2L, -1.2L), kFuellung) << "no fill below the floor";
    // Its outline on the top face of the view box (x3 = 3) in the outline colour.
    EXPECT_EQ(Farbe(3, 2.2L, 3), kUmriss);
}

TEST_F(RaumansichtTest, SchwarzWeissOhneFuellungen)
{
    R().ks3D = 0;
    einstellungen_.farbig = false;
    MaleBeide();
    // Inside the floor of the first octant: no fill colour, only white, black or grey of
    // anti-aliasing.
    const QImage &b = Bild();
    int farbig = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                ++farbig;
        }
    EXPECT_EQ(farbig, 0);
}

TEST_F(RaumansichtTest, HintergrundgitterNurBeiTypVier)
{
    einstellungen_.linemode = QStringLiteral("5b");
    const QRect ecke(2, 2, 30, 30); // the top left corner, far from axes and planes
    for (int typ : {3, 4}) {
        Leeren();
        R().ks3D = typ;
        MaleBeide();
        EXPECT_EQ(Gezeichnet(Bild(), ecke) > 0, typ == 4) << typ;
    }
}

} // namespace
