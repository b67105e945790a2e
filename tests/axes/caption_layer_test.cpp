#include "axes/caption_layer.h"
#include "document/document_globals.h"
#include "painting_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

// A 501 x 501 drawing of -5..5 cm both ways: 50 pixels per centimetre, the origin in the middle.
class Beschriftungsebene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadApplicationFonts();
        gesichert_ = Dokument;
        Punkte = {};
        Beschriftungen = {};
        Ellipsen = {};
        Vielecke = {};
        Senkrechten = {};
        m_ = Massstab(-5, 5, 5, -5, 500, 500);
    }
    void TearDown() override { Dokument = gesichert_; }

    QImage Zeichne(TMassstab m, bool achsen = true, bool logX = false)
    {
        TBitmap bild(501, 501);
        TBeschriftungsebene e{m};
        e.xFaktor = 50;
        e.yFaktor = -50;
        e.achsenSichtbar = achsen;
        e.logX = logX;
        ZeichneBeschriftungen(bild.Canvas, e);
        return bild.Image();
    }
    QImage Zeichne() { return Zeichne(m_); }

    static void SetzePunkt(int k, const char *x, const char *y, int ort, const char *name = "P")
    {
        TPunkte &p = Punkte[k];
        p.xStr = QString::fromLatin1(x);
        p.yStr = QString::fromLatin1(y);
        p.Text = QString::fromLatin1(name);
        p.Ort = ort;
        p.SchriftReserv.size = 14;
    }
    static void SetzeText(int i, double ortx, double orty, const char *text = "Text")
    {
        TBeschrift &b = Beschriftungen[i];
        b.Text = QString::fromLatin1(text);
        b.ortx = ortx;
        b.orty = orty;
        b.Schrift.size = 14;
    }

    TDokument gesichert_;
    TMassstab m_;
};

TEST_F(Beschriftungsebene, PointNamesStandOnTheSideTheirPlaceAsks)
{
    // Point (2|0) sits at pixel (350, 250).
    SetzePunkt(1, "2", "0", 4);
    QRect r = DunklerBereich(Zeichne(), QRect(0, 0, 501, 501));
    EXPECT_GE(r.left(), 350);
    EXPECT_LE(r.left(), 365);
    SetzePunkt(1, "2", "0", 1);
    r = DunklerBereich(Zeichne(), QRect(0, 0, 501, 501));
    EXPECT_LE(r.right(), 345);
    SetzePunkt(1, "2", "0", 3);
    r = DunklerBereich(Zeichne(), QRect(0, 0, 501, 501));
    EXPECT_GE(r.top(), 255);
    for (int ort : {0, 5}) {
        SetzePunkt(1, "2", "0", ort);
        EXPECT_TRUE(DunklerBereich(Zeichne(), QRect(0, 0, 501, 501)).isEmpty()) << ort;
    }
}

TEST_F(Beschriftungsebene, PointsNearTheAxisNumbersGetNoName)
{
    // With the origin at the left edge, 1 cm right of it is too close; 1.3 cm is not.
    const TMassstab m = Massstab(0, 10, 5, -5, 500, 500);
    for (bool achsen : {true, false}) {
        SetzePunkt(1, "1", "0", 4);
        EXPECT_TRUE(DunklerBereich(Zeichne(m, achsen), QRect(0, 0, 501, 501)).isEmpty()) << achsen;
        SetzePunkt(1, "1,3", "0", 4);
        EXPECT_FALSE(DunklerBereich(Zeichne(m, achsen), QRect(0, 0, 501, 501)).isEmpty()) << achsen;
    }
    // A logarithmic x axis never suppresses a name.
    SetzePunkt(1, "10", "0", 4);
    EXPECT_FALSE(DunklerBereich(Zeichne(m, true, true), QRect(0, 0, 501, 501)).isEmpty());
}

TEST_F(Beschriftungsebene, HiddenPointsAreMarkedUndrawn)
{
    SetzePunkt(2, "2", "0", 4);
    Punkte[2].id = 1;
    Punkte[2].punktgezeichnet = true;
    EXPECT_TRUE(DunklerBereich(Zeichne(), QRect(0, 0, 501, 501)).isEmpty());
    EXPECT_FALSE(Punkte[2].punktgezeichnet);
}

TEST_F(Beschriftungsebene, OneUnreadableItemNeverAbortsTheRest)
{
    // Unreadable coordinates, a label far beyond any canvas and a vertical line whose x is a
    // pi form: each is left out or drawn on its own, and the items after them still appear.
    SetzePunkt(1, "abc", "0", 4);
    SetzePunkt(3, "1e308", "1e308", 4);
    SetzePunkt(21, "2", "-3", 4);
    SetzeText(1, 0, 0);
    Beschriftungen[1].verschiebbar = true;
    Beschriftungen[1].kortx = std::numeric_limits<double>::max();
    Senkrechten[2].outside = true;
    Senkrechten[2].xgleichStr = QStringLiteral("Pi");
    SetzeText(2, 1, 1);
    Beschriftungen[2].verschiebbar = true;
    Beschriftungen[2].kortx = -4;
    Beschriftungen[2].korty = 4;
    SetzeText(5, 6, 1);
    const QImage bild = Zeichne();
    EXPECT_FALSE(DunklerBereich(bild, QRect(350, 380, 100, 60)).isEmpty()); // point 21 at (350, 400)
    EXPECT_FALSE(DunklerBereich(bild, QRect(45, 45, 100, 40)).isEmpty());   // label 2 at (50, 50)
    EXPECT_FALSE(DunklerBereich(bild, QRect(295, 45, 120, 40)).isEmpty());  // label 5 at (300, 50)
}

TEST_F(Beschriftungsebene, VerticalLineCaptionsAreLeftToTheLine)
{
    Senkrechten[1].outside = true;
    Senkrechten[1].xgleichStr = QStringLiteral("2");
    SetzeText(1, 0, 0);
    Beschriftungen[1].verschiebbar = true;
    Beschriftungen[1].kortx = 1.9;
    Beschriftungen[1].korty = 2;
    EXPECT_TRUE(DunklerBereich(Zeichne(), QRect(0, 0, 501, 501)).isEmpty());
    Beschriftungen[1].kortx = 0;
    EXPECT_FALSE(DunklerBereich(Zeichne(), QRect(0, 0, 501, 501)).isEmpty());
}

TEST_F(Beschriftungsebene, LabelsInFrontCoverThoseBehind)
{
    // The same place twice: behind "WWWW", in front "...." on white; the front one's white
    // background hides most of the one behind.
    SetzeText(1, 2, 2, "WWWW");
    const int allein = Dunkel(Zeichne(), QRect(0, 0, 501, 501));
    SetzeText(2, 2, 2, "....");
    Beschriftungen[2].vorne = true;
    EXPECT_LT(Dunkel(Zeichne(), QRect(0, 0, 501, 501)), allein);
    // Drawn in index order, the front label would lie below the one behind.
    Beschriftungen[1].vorne = true;
    Beschriftungen[2].vorne = false;
    EXPECT_GE(Dunkel(Zeichne(), QRect(0, 0, 501, 501)), allein);
}

TEST_F(Beschriftungsebene, TreePagesShowOnlyTheFreeLabels)
{
    SetzePunkt(1, "2", "0", 4);
    SetzeText(1, 1, 1);
    TBitmap bild(501, 501);
    TBeschriftungsebene e{m_};
    e.xFaktor = 50;
    e.yFaktor = -50;
    e.nurFreieTexte = true;
    ZeichneBeschriftungen(bild.Canvas, e);
    EXPECT_TRUE(DunklerBereich(bild.Image(), QRect(345, 200, 150, 100)).isEmpty());
    EXPECT_FALSE(DunklerBereich(bild.Image(), QRect(45, 45, 100, 40)).isEmpty());
}

} // namespace

namespace {

// Triangle record 40 with corners (0|0), (4|0), (0|3) in the given order; corner 1 carries
// either its name or its first angle text.
void SetzeDreieck(const std::array<std::pair<const char *, const char *>, 3> &ecken, bool name, bool merke = false)
{
    TVieleck &v = Vielecke[40];
    v.Mode = 1;
    v.Figurgezeichnet = true;
    v.ecken = 3;
    for (int j = 1; j <= 3; ++j) {
        v.Punkt[j].xStr = QString::fromLatin1(ecken[j - 1].first);
        v.Punkt[j].yStr = QString::fromLatin1(ecken[j - 1].second);
    }
    v.Punkt[1].SchriftReserv.size = 14;
    v.Schrift3.size = 14;
    v.Schrift4.size = 14;
    v.Punkt[1].Text = name ? QStringLiteral("A") : QString();
    v.Winkel[1].fuell = name ? 0 : 5;
    v.Winkel[1].Text = name ? QString() : QStringLiteral("W");
    v.Punkt[1].merke = merke;
}

} // namespace

TEST_F(Beschriftungsebene, TriangleNamesOutsideAndAnglesInsideByTheTurnOfItsCorners)
{
    // Corner (0|0) sits at pixel (250, 250); the triangle lies up and to the right of it.
    const std::array<std::pair<const char *, const char *>, 3> gegen{{{"0", "0"}, {"4", "0"}, {"0", "3"}}};
    const std::array<std::pair<const char *, const char *>, 3> mit{{{"0", "0"}, {"0", "3"}, {"4", "0"}}};
    struct Fall
    {
        const std::array<std::pair<const char *, const char *>, 3> *ecken;
        bool name, merke, innen;
    } faelle[] = {
        {&gegen, true, false, false}, {&gegen, false, false, true}, // counter-clockwise
        {&mit, true, false, true},    {&mit, false, false, false},  // clockwise
        {&gegen, true, true, true},   {&gegen, false, true, false}, // merke flips the corner
    };
    for (const Fall &f : faelle) {
        Vielecke = {};
        SetzeDreieck(*f.ecken, f.name, f.merke);
        const QRect r = DunklerBereich(Zeichne(), QRect(0, 0, 501, 501));
        ASSERT_FALSE(r.isEmpty());
        const QPoint mitte = r.center();
        if (f.innen) {
            EXPECT_GT(mitte.x(), 252) << f.name << f.merke;
            EXPECT_LT(mitte.y(), 248) << f.name << f.merke;
        } else {
            EXPECT_LT(mitte.x(), 248) << f.name << f.merke;
            EXPECT_GT(mitte.y(), 252) << f.name << f.merke;
        }
    }
}
