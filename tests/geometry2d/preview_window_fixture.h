// Both windows in "Geometrie" with a scale of exactly 50 pixels a unit (world (0, 0) on pixel
// (250, 350)), the mouse, the tool value and the preview sections kept and restored.
#pragma once

#include "tool_fixture.h"

#include "support/preview_sections.h"

#include "geometry2d/paint_box_input.h"
#include "geometry2d/tool_modes.h"
#include "platform/bitmap.h"

#include <QSlider>
#include <QTimer>

// One world unit is exactly 50 pixels: world (0, 0) on pixel (250, 350). Set again after
// anything that lays the graph window out; stops the animator.
inline void SetzeVorschaumassstab()
{
    TGraphik &g = *Graphik;
    g.Animator->stop();
    g.u1 = -5, g.u2 = 6, g.v1 = 7, g.v2 = -2;
    g.faktor = g.faktory = 1;
    g.rechts = 550, g.unten = 450;
}

class VorschauFensterTest : public WerkzeugTest
{
protected:
    void SetUp() override
    {
        WerkzeugTest::SetUp();
        maus_ = Mauszustand;
        modus_ = Modusnummer;
        geo_ = Graphik->Geodreieckein;
        vorschau_ = std::make_unique<TVorschauSicherung>();
        Modul(mGeometrie);
        Graphik->GraphikResize();
        Massstab();
    }
    void TearDown() override
    {
        vorschau_.reset();
        Graphik->Geodreieckein = geo_;
        Modusnummer = modus_;
        Mauszustand = maus_;
        WerkzeugTest::TearDown();
    }
    static void Massstab() { SetzeVorschaumassstab(); }
    static QPoint Pixel(double x, double y) { return {int(std::lround((x + 5) * 50)), int(std::lround((7 - y) * 50))}; }
    // Moves the mouse onto world (x, y) and runs one tick.
    static void Tick(double x, double y)
    {
        const QPoint p = Pixel(x, y);
        Mauszustand.movex = p.x();
        Mauszustand.movey = p.y();
        AnimatorTimer();
    }
    static QRgb Bild(int x, int y)
    {
        Bildschirmbitmap->Canvas.EndPaint();
        return Bildschirmbitmap->Image().pixel(x, y) & 0xFFFFFF;
    }
    static QRgb Bild(QPoint p) { return Bild(p.x(), p.y()); }
    // Whether a pixel of colour `farbe` lies within r pixels of p.
    static bool Nahe(QPoint p, QRgb farbe, int r = 1)
    {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (Bildschirmbitmap->Image().valid(p.x() + dx, p.y() + dy) && Bild(p.x() + dx, p.y() + dy) == farbe)
                    return true;
        return false;
    }

private:
    TMauszustand maus_;
    int modus_ = 1;
    bool geo_ = true;
    std::unique_ptr<TVorschauSicherung> vorschau_;
};
