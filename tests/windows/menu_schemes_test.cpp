// The colour schemes of the owner-drawn menus: every menu is drawn by one routine, the scheme
// and the item's tag decide the colours. Items are painted into a QImage.
#include "platform/colors.h"
#include "windows/menu_style.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>

namespace {

QColor Win(int farbe)
{
    return ColorToQColor(TColor(farbe));
}

QImage Zeichne(const TMenuepunkt &punkt, TMenueschema schema)
{
    QImage bild(200, 24, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    QFont schrift;
    schrift.setPixelSize(16);
    ZeichneMenuepunkt(p, bild.rect(), punkt, schrift, schema);
    return bild;
}

bool EnthaeltFarbe(const QImage &bild, const QRect &bereich, const QColor &farbe)
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                return true;
    return false;
}

// The darkest pixel of a region (the text).
int Fettmass(const QImage &bild)
{
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y).lightness() < 160)
                ++dunkel;
    return dunkel;
}

TEST(Menueschemata, BackgroundByTagSchemeAndState)
{
    using S = TMenueschema;
    const struct
    {
        S schema;
        int tag;
        bool hervorgehoben, aktiv;
        int farbe; // at the right end of the item
    } faelle[] = {
        {S::Funktionen, 16, true, true, 6579430},
        {S::Geometrie, 16, true, true, 15093880},
        {S::Raummodul, 16, true, true, 2508754},
        {S::Stochastik, 3, true, true, 13808235},
        {S::Daten, 8, true, true, 11643194},
        {S::Fraktale, 10, true, true, 9198309},
        // 33 and 51 have colours of their own only in some schemes.
        {S::Stochastik, 33, true, true, 16757341},
        {S::Geometrie, 33, true, true, 13005312},
        {S::Funktionen, 51, true, true, 3313663},
        {S::Verschiedene, 0, true, true, 13005312},
        {S::Verschiedene, 77, true, true, 13005312},
        // Not highlighted: white; disabled: white even when highlighted.
        {S::Funktionen, 16, false, true, 16777215},
        {S::Stochastik, 3, true, false, 16777215},
        // A heading keeps the stripe colour when highlighted, disabled or both.
        {S::Geometrie, 100, true, true, 9568222},
        {S::Daten, 100, true, false, 14019518},
        // Every tag from 100 up is a heading in the function scheme only.
        {S::Funktionen, 105, false, true, 7600379},
        {S::Geometrie, 105, false, true, 16777215},
        // The graph window's tag-101 heading turns red, the other schemes' 101 is no heading.
        {S::Grafik, 101, true, true, 255},
        {S::Fraktale, 101, true, true, 13005312},
    };
    for (const auto &f : faelle) {
        TMenuepunkt punkt;
        punkt.text = QStringLiteral("Eintrag");
        punkt.tag = f.tag;
        punkt.hervorgehoben = f.hervorgehoben;
        punkt.aktiv = f.aktiv;
        const QImage bild = Zeichne(punkt, f.schema);
        EXPECT_EQ(bild.pixelColor(195, 20), Win(f.farbe))
            << "scheme " << int(f.schema) << " tag " << f.tag << " highlighted "
            << f.hervorgehoben << " enabled " << f.aktiv;
    }
}

TEST(Menueschemata, DisabledItemIsGreyTextOnWhiteEvenWhenSelected)
{
    for (TMenueschema schema : {TMenueschema::Stochastik, TMenueschema::Funktionen}) {
        TMenuepunkt punkt;
        punkt.text = QStringLiteral("MMMMMM");
        punkt.tag = 16;
        punkt.hervorgehoben = true;
        punkt.aktiv = false;
        const QImage bild = Zeichne(punkt, schema);
        const TMenueschemadaten &s = GibMenueschemadaten(schema);
        EXPECT_EQ(bild.pixelColor(2, 2), s.streifen);
        EXPECT_EQ(bild.pixelColor(195, 2), QColor(Qt::white));
        EXPECT_TRUE(EnthaeltFarbe(bild, QRect(32, 0, 120, 24), s.grau));
        EXPECT_FALSE(EnthaeltFarbe(bild, bild.rect(), GibHervorhebungsfarbe(16, schema)));
    }
}

TEST(Menueschemata, SelectedHeadingKeepsTheHeadingLook)
{
    TMenuepunkt kopf;
    kopf.text = QStringLiteral("Geometrie");
    kopf.tag = 100;
    const QImage ruhig = Zeichne(kopf, TMenueschema::Geometrie);
    kopf.hervorgehoben = true;
    const QImage gewaehlt = Zeichne(kopf, TMenueschema::Geometrie);
    // The same picture: stripe colour, top line, bold centred text.
    EXPECT_EQ(ruhig, gewaehlt);
    const TMenueschemadaten &s = GibMenueschemadaten(TMenueschema::Geometrie);
    EXPECT_EQ(gewaehlt.pixelColor(100, 0), s.kopflinie);
    EXPECT_EQ(gewaehlt.pixelColor(2, 20), s.streifen);
    EXPECT_TRUE(EnthaeltFarbe(gewaehlt, QRect(60, 2, 80, 20), s.kopftext));
    // Centred: the text keeps off the left part where plain captions start.
    EXPECT_FALSE(EnthaeltFarbe(gewaehlt, QRect(32, 2, 20, 20), s.kopftext));
    // Bold: more dark pixels than the same caption as a plain item.
    TMenuepunkt normal = kopf;
    normal.tag = 0;
    normal.hervorgehoben = false;
    EXPECT_GT(Fettmass(gewaehlt.copy(28, 1, 172, 22)),
              Fettmass(Zeichne(normal, TMenueschema::Geometrie).copy(28, 1, 172, 22)));
}

TEST(Menueschemata, CheckedRadioItemShowsTheRadioMarkOfItsState)
{
    TMenuepunkt punkt;
    punkt.text = QStringLiteral("Deutsch");
    punkt.hakbar = punkt.haken = punkt.radio = true;
    QPixmap rot(16, 16);
    rot.fill(Qt::red);
    punkt.bild = QIcon(rot);
    EXPECT_EQ(GibHakenbild(punkt), 88);
    QImage bild = Zeichne(punkt, TMenueschema::Verschiedene);
    // Image 88: the grey-blue dot in the middle of the stripe; the item's own image not shown.
    EXPECT_EQ(bild.pixelColor(14, 12), MenueGraublau);
    EXPECT_FALSE(EnthaeltFarbe(bild, bild.rect(), QColor(Qt::red)));
    punkt.hervorgehoben = true;
    EXPECT_EQ(GibHakenbild(punkt), 89);
    bild = Zeichne(punkt, TMenueschema::Verschiedene);
    EXPECT_EQ(bild.pixelColor(14, 12), QColor(Qt::white));
    // A check item: 86 and 87; unchecked: its own image.
    punkt.radio = false;
    EXPECT_EQ(GibHakenbild(punkt), 87);
    punkt.hervorgehoben = false;
    EXPECT_EQ(GibHakenbild(punkt), 86);
    punkt.haken = false;
    EXPECT_EQ(GibHakenbild(punkt), -1);
    EXPECT_TRUE(EnthaeltFarbe(Zeichne(punkt, TMenueschema::Verschiedene), QRect(6, 4, 16, 16),
                              QColor(Qt::red)));
}

TEST(Menueschemata, SeparatorUsesTheSchemesSeparatorColour)
{
    TMenuepunkt trenner;
    trenner.text = QStringLiteral("-");
    const QImage bild = Zeichne(trenner, TMenueschema::NurRaummodul);
    // Stripe and separator differ in this scheme only.
    EXPECT_EQ(bild.pixelColor(100, 11), Win(11061759));
    EXPECT_EQ(bild.pixelColor(100, 12), Win(11061759));
    EXPECT_EQ(bild.pixelColor(10, 12), Win(11070207));
    EXPECT_EQ(bild.pixelColor(100, 5), QColor(Qt::white));
}

// The style finds the scheme of a real menu: set on the menu, inherited by a submenu, or
// set on one item.
TEST(Menueschemata, MenusDrawTheirItemsInTheirScheme)
{
    QMenu menue;
    QAction *a = menue.addAction(QStringLiteral("Sinus"));
    SetzeMenueTag(a, 16);
    QMenu *unter = menue.addMenu(QStringLiteral("Mehr"));
    QAction *b = unter->addAction(QStringLiteral("Kosinus"));
    SetzeMenueTag(b, 16);
    QAction *t = menue.addSeparator();
    QAction *c = menue.addAction(QStringLiteral("Punkt"));
    SetzeMenueTag(c, 16);
    SetzeMenueschema(c, TMenueschema::Geometrie);
    SetzeMenuStil(&menue, TMenueschema::Funktionen);
    EXPECT_EQ(GibMenueschema(a, &menue), TMenueschema::Funktionen);
    EXPECT_EQ(GibMenueschema(b, unter), TMenueschema::Funktionen);
    EXPECT_EQ(GibMenueschema(c, &menue), TMenueschema::Geometrie);
    // A menu without a scheme is drawn like the graph window's menus.
    QMenu ohne;
    EXPECT_EQ(GibMenueschema(ohne.addAction(QStringLiteral("x")), &ohne), TMenueschema::Grafik);

    menue.popup(QPoint(0, 0));
    menue.setActiveAction(a);
    QImage bild = menue.grab().toImage();
    const QRect ra = menue.actionGeometry(a);
    EXPECT_EQ(bild.pixelColor(ra.right() - 4, ra.center().y()), Win(6579430));
    menue.setActiveAction(c);
    bild = menue.grab().toImage();
    const QRect rc = menue.actionGeometry(c);
    EXPECT_EQ(bild.pixelColor(rc.right() - 4, rc.center().y()), Win(15093880));
    EXPECT_EQ(menue.actionGeometry(t).height(), 7);
    menue.hide();
}

} // namespace
