// The font colour of a control set through SetzeSchriftfarbe, as the control paints it.
#include "functions/edit_colors.h"
#include "platform/colors.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

// Whether the picture has a pixel of about `farbe` (glyph edges are smoothed towards the ground).
bool HatFarbe(const QImage &bild, QColor farbe)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor p = bild.pixelColor(x, y);
            if (std::abs(p.red() - farbe.red()) < 40 && std::abs(p.green() - farbe.green()) < 40
                && std::abs(p.blue() - farbe.blue()) < 40)
                return true;
        }
    return false;
}

TEST(Schriftfarbe, LabelsCheckBoxesAndEditsPaintTheirTextInTheColourSet)
{
    const TColor rot = 0x0000FF;
    const QColor qrot = ColorToQColor(rot);
    QLabel label(QStringLiteral("Fehler: zwei oder mehr Punkte sind gleich!"));
    QCheckBox box(QStringLiteral("Kästchen"));
    QLineEdit edit(QStringLiteral("WWWW"));
    for (QWidget *w : {static_cast<QWidget *>(&label), static_cast<QWidget *>(&box), static_cast<QWidget *>(&edit)}) {
        SCOPED_TRACE(w->metaObject()->className());
        w->resize(w->sizeHint());
        EXPECT_FALSE(HatFarbe(w->grab().toImage(), qrot)) << "red before";
        SetzeSchriftfarbe(w, rot);
        EXPECT_TRUE(HatFarbe(w->grab().toImage(), qrot));
        EXPECT_EQ(GibSchriftfarbe(w), rot);
    }
}

// Setting a colour the control already shows makes it the control's own: a colour it only
// took from its parent, or set before, stays when the parent changes to another one.
TEST(Schriftfarbe, AColourSetEqualToTheShownOneStaysWhenTheParentChanges)
{
    const TColor rot = 0x0000FF, blau = 0xFF0000;
    struct Fall
    {
        const char *name;
        void (*setze)(QWidget *, TColor);
        QPalette::ColorRole rolle;
        bool vorherEigene;
    };
    const Fall faelle[] = {
        {"font colour taken from the parent", SetzeSchriftfarbe, QPalette::Text, false},
        {"font colour set before", SetzeSchriftfarbe, QPalette::Text, true},
        {"background taken from the parent", SetzeHintergrund, QPalette::Base, false},
        {"background set before", SetzeHintergrund, QPalette::Base, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget eltern;
        QPalette p = eltern.palette();
        p.setColor(f.rolle, ColorToQColor(rot));
        eltern.setPalette(p);
        auto *edit = new QLineEdit(&eltern);
        if (f.vorherEigene)
            f.setze(edit, rot);
        ASSERT_EQ(edit->palette().color(f.rolle), ColorToQColor(rot));
        f.setze(edit, rot);
        p.setColor(f.rolle, ColorToQColor(blau));
        eltern.setPalette(p);
        EXPECT_EQ(edit->palette().color(f.rolle), ColorToQColor(rot));
        f.setze(edit, blau);
        EXPECT_EQ(edit->palette().color(f.rolle), ColorToQColor(blau));
    }
}

} // namespace
