// The points of the 3D geometry view on a picture: markers, colours by region and pass,
// coordinate lines, and where figure labels go beside a line.
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "geometry3d/view_points.h"
#include "painter/painter_fixture.h"
#include "platform/colors.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kRot = 0x0000FF, kSilber = 0xC0C0C0, kLimette = 0x00FF00, kGrau = 0x808080;

class RaumpunkteTest : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        // 40 pixels per cm.
        Fenster(-6, 7, 5, -4, 520, 360);
    }

    void Leeren()
    {
        TCanvas &c = bild_->Canvas;
        c.Pen.Color = clWhite;
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        c.Rectangle(0, 0, bild_->Width(), bild_->Height());
    }

    // A context of pass `durchgang` painting type `typ`.
    TZeichenkontext &Typ(int typ, bool durchgang)
    {
        TZeichenkontext &k = Kontext(durchgang);
        k.ks3D = typ;
        k.merkks3d = typ;
        return k;
    }

    static TPunkte3D Punkt(long double x, long double y, long double z)
    {
        TPunkte3D p;
        p.x = x;
        p.y = y;
        p.z = z;
        p.punktok = true;
        p.sichtbar_vor_x2x3 = x >= 0;
        p.fuell = 3;
        p.Farbe = kRot;
        p.Text = QStringLiteral("A");
        p.Ort = 0;
        p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), kRot, 10, 0};
        return p;
    }

    QPoint Mitte(long double x, long double y, long double z)
    {
        const QPointF p = Projiziere3D(double(x), double(y), double(z), 1, 1);
        return GibBild3D(*kontext_, p.x(), p.y());
    }

    TColor Farbe(QPoint p) { return QColorToColor(QColor(Bild().pixel(p))); }
};

} // namespace

TEST_F(RaumpunkteTest, VerdecktSilbernVorDenAchsenSichtbarDanach)
{
    const TPunkte3D A = Punkt(1, -1, 2);
    struct Fall
    {
        int typ;
        bool vordergrund, durchgang;
        bool achsen, farbig;
        TColor erwartet; // clWhite: nothing drawn
    } faelle[] = {
        {0, true, true, true, true, kSilber},
        {0, true, false, true, true, clWhite},
        {1, false, true, true, true, clWhite},
        {1, true, false, true, true, kRot},
        {0, true, true, false, true, kRot},     // without "sichtbar" no silver
        {0, true, true, true, false, clBlack},  // without "farbig" black
    };
    for (const Fall &f : faelle) {
        Leeren();
        einstellungen_.Raum.sichtbar = f.achsen;
        einstellungen_.farbig = f.farbig;
        TZeichenkontext &k = Typ(f.typ, f.durchgang);
        ZeichnePunkt3D(k, A, f.typ, f.vordergrund);
        EXPECT_EQ(Farbe(Mitte(1, -1, 2)), f.erwartet) << "Typ " << f.typ << " Durchgang " << f.durchgang;
    }
    // A point that is not ok draws nothing.
    Leeren();
    TPunkte3D B = A;
    B.punktok = false;
    ZeichnePunkt3D(Typ(0, true), B, 0, true);
    EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0);
}

TEST_F(RaumpunkteTest, KoordinatenlinienMitRechteck)
{
    TPunkte3D P = Punkt(2, 3, 1);
    P.Anzeige3D = 2;
    P.fuell = 0;
    P.Text.clear();
    Leeren();
    TZeichenkontext &k = Typ(0, false);
    ZeichnePunkt3D(k, P, 0, true);
    // Midpoints of O->A, A->B, B->P, O->C, C->B.
    const QPoint mitten[] = {Mitte(1, 0, 0), Mitte(2, 1.5, 0), Mitte(2, 3, 0.5), Mitte(0, 1.5, 0), Mitte(1, 3, 0)};
    for (QPoint m : mitten)
        EXPECT_EQ(Farbe(m), kLimette) << m.x() << "," << m.y();
    // Without "sichtbar" there are no coordinate lines.
    Leeren();
    einstellungen_.Raum.sichtbar = false;
    ZeichnePunkt3D(Typ(0, false), P, 0, true);
    for (QPoint m : mitten)
        EXPECT_EQ(Farbe(m), clWhite);
}

TEST_F(RaumpunkteTest, DurchstosspunktUndVektorende)
{
    TPunkte3D P1 = Punkt(2, 2, 2), P2 = Punkt(2, 4, 2);
    P1.fuell = 5;
    TPunkte3D D = Punkt(0, 1, 3);
    D.fuell = 0;
    D.Text.clear();
    Leeren();
    TZeichenkontext &k = Typ(1, false);
    // A piercing point of a line whose first point carries arrowheads: a filled grey circle.
    ZeichneEinzelpunkt3D(k, D, 4, 1, P1, P2, 0xFF0000, P1, true, false);
    EXPECT_EQ(Farbe(Mitte(0, 1, 3)), kGrau);
    // A vector's end is an arrowhead in the vector's colour, whatever its own marker.
    P2.fuell = 1;
    ZeichneEinzelpunkt3D(k, P2, 2, 13, P1, P2, 0xFF0000, P1, true, false);
    const QPointF b = Projiziere3D(2, 4, 2, 1, 1);
    // 0.1 cm before the tip on the line: inside the arrowhead.
    const QPoint innen = GibBild3D(k, b.x() - 0.1, b.y());
    EXPECT_EQ(Farbe(innen), 0xFF0000);
    // A hidden piercing point stays hidden unless it is drawn automatically.
    Leeren();
    D.ausblenden = true;
    ZeichneEinzelpunkt3D(Typ(0, false), D, 4, 1, P1, P2, 0xFF0000, P1, false, false);
    EXPECT_EQ(Gezeichnet(Bild(), Bild().rect()), 0);
    ZeichneEinzelpunkt3D(Typ(0, false), D, 4, 1, P1, P2, 0xFF0000, P1, true, false);
    EXPECT_EQ(Farbe(Mitte(0, 1, 3)), kGrau);
}

TEST_F(RaumpunkteTest, FigurenbeschriftungNachSteigung)
{
    std::vector<std::pair<QPoint, QString>> texte;
    struct Fall
    {
        double x2, y2;
        int seite;
        double dx, dy;
    } faelle[] = {
        {1, 2.5, 1, -0.3, 0.1},   // slope exactly 2.5: the row 0.4 < s <= 2.5
        {1, -0.4, 1, 0.29, 0},    // slope exactly -0.4: the row -2.5 <= s <= -0.4
        {1, 0.4, 1, 0, -0.13},    // slope 0.4: below the point
        {1, 0.4, 0, 0.02, 0.135}, // other side: above it
        {0, 3, 0, 0.15, 0},       // vertical
        {1, 3, 1, -0.18, 0},
        {1, -3, 1, -0.16, 0},
    };
    for (const Fall &f : faelle) {
        texte.clear();
        TZeichenkontext &k = Kontext(false);
        k.Textprotokoll = &texte;
        TFont schrift;
        SchreibeNebenLinie3D(k, {}, QStringLiteral("g"), {}, f.seite, -1, schrift, 0, 0, f.x2, f.y2, 1, 1);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0].first, GibBild3D(k, 1 + f.dx, 1 + f.dy)) << f.x2 << "," << f.y2 << " Seite " << f.seite;
    }
}
