// The font colour and the background of a control set through SetzeSchriftfarbe and
// SetzeHintergrund, as the control paints them.
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "support/painted_ground.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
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

// The ground is painted whatever the control's own style sheet says and however the control
// paints its field: a line edit with a frame of its own in its sheet (the function edit on dense
// screens) and a combo box that is no edit show it, after each change and after the sheet is
// applied once more (as the scale switch does).
TEST(Hintergrund, IsPaintedThroughTheControlsOwnStyleSheetAndOnAComboBoxThatIsNoEdit)
{
    const TColor gruen = 0xC8FFE6, rosa = 0xC8E6FF;
    QLineEdit gerahmt(QStringLiteral("f(x)"));
    gerahmt.setStyleSheet(QStringLiteral("QLineEdit { border: 4px inset palette(mid); }"));
    QLineEdit schlicht(QStringLiteral("f(x)"));
    QComboBox liste;
    liste.addItem(QStringLiteral("1."));
    QComboBox eingabe;
    eingabe.setEditable(true);
    eingabe.addItem(QStringLiteral("1."));
    for (QWidget *w : std::initializer_list<QWidget *>{&gerahmt, &schlicht, &liste, &eingabe}) {
        w->resize(200, 26);
        w->show();
    }
    for (const TColor farbe : {rosa, gruen, rosa}) {
        SetzeHintergrund(&gerahmt, farbe);
        SetzeHintergrund(&schlicht, farbe);
        SetzeHintergrund(&eingabe, farbe);
        SetzeHintergrund(&liste, farbe);
        const QColor soll = ColorToQColor(farbe);
        EXPECT_EQ(GemalterGrund(&gerahmt), soll) << "framed edit";
        EXPECT_EQ(GemalterGrund(&schlicht), soll) << "plain edit";
        EXPECT_EQ(GemalterGrund(eingabe.lineEdit()), soll) << "editable combo box";
        // A combo box that is no edit shades its field as a button does: nearer the colour set
        // than the other one.
        const QColor liste_grund = GemalterGrund(&liste);
        EXPECT_EQ(liste_grund.green() > liste_grund.red(), farbe == gruen) << liste_grund.name().toStdString();
        EXPECT_EQ(GibHintergrund(&liste), farbe);
        EXPECT_TRUE(gerahmt.styleSheet().startsWith(QStringLiteral("QLineEdit { border: 4px inset palette(mid); }")));
        EXPECT_TRUE(schlicht.styleSheet().isEmpty());
    }
    gerahmt.setStyleSheet(gerahmt.styleSheet());
    EXPECT_EQ(GemalterGrund(&gerahmt), ColorToQColor(rosa)) << "the sheet applied once more";
}

} // namespace
