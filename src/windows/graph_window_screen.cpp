// The screen redraw of the graph window: the drawing bitmap gets pass 1 of the painter, the
// axes, pass 0 and the captions; the screen composite adds the tool prompt box (or shows the
// curtain) and is copied to PaintBox1, whose paint event only re-composes and copies.
#include "shell/services.h"
#include "windows/graph_window.h"

#include "platform/glyphs.h"
#include "platform/rot3d.h"

#include "axes/caption_layer.h"
#include "document/document_globals.h"
#include "platform/bitmap.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/form_shape.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QTabBar>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace {

// Smallest paint box that is drawn, in pixels.
constexpr int kMindestgroesse = 25;

} // namespace

// Gathers what the caption painter needs from the controls and fields. A missing control has a
// fallback: the module mFunktionen, type 0, no page, axes shown, colour on.
TBeschriftungsebene TGraphik::GibBeschriftungsebene(double xFaktor, double yFaktor)
{
    const int modul = Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : mFunktionen;
    const int art = Form1 && Form1->TabControl3 ? Form1->TabControl3->currentIndex() : 0;
    // The remainder test lets types 0, 4, 8 and so on have logarithmic axes: type 4 gives 0 and
    // passes, type 5 gives 1 and does not. The module mDaten passes whatever the type.
    const bool logErlaubt = (modul == mFunktionen && art % 4 == 0) || modul == mDaten;
    // Without the page control the value is -1, which matches neither page 0 nor page 1, so
    // nurFreieTexte stays false.
    const int stochSeite = Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : -1;
    TBeschriftungsebene e{*this};
    e.xFaktor = xFaktor;
    e.yFaktor = yFaktor;
    e.achsenSichtbar = !CB3 || CB3->isChecked();
    e.farbig = !CB2 || CB2->isChecked();
    e.DPIFaktor = DPIFaktor;
    e.HilfreserveC = HilfreserveC;
    e.logX = logErlaubt && Achsenreserve[15].Art == 1;
    e.logY = logErlaubt && Achsenreserve[16].Art == 1;
    e.nurFreieTexte = modul == mStochastik && (stochSeite == 0 || stochSeite == 1);
    // Passed by address, so the returned layer must not outlive this window.
    e.Sonderfall = &Sonderfall;
    e.SonderDrueber = SonderDrueber;
    return e;
}

namespace {

// Both ends of the tool number range count as fractal.
bool IstFraktalanzeige()
{
    return Modusnummer >= mdMandelbrot && Modusnummer <= 49;
}

} // namespace

void TGraphik::ZeichneBeschriftungen(TCanvas &Canvas, double xFaktor, double yFaktor)
{
    ::ZeichneBeschriftungen(Canvas, GibBeschriftungsebene(xFaktor, yFaktor));
}

// The label stays hidden and holds the curtain picture for ZeichneVorhang. The paint box gets its
// paint handler here.
void TGraphik::ErzeugeZeichenelemente()
{
    Vorhangbmp = new QLabel(this);
    Vorhangbmp->setObjectName(QStringLiteral("Vorhangbmp"));
    Vorhangbmp->setPixmap(GibGlyphe(QStringLiteral("curtain")).pixmap(QSize(480, 360)));
    Vorhangbmp->hide();
    PaintBox1->OnPaint = [this] { PaintBox1Paint(PaintBox1); };
}

namespace {

// The fractal picture takes the paint box's place: the preview timer stops and the caption
// under the picture is written anew (by the paint event not in the module "Raummodul").
void ZeigeFraktalanzeige(TGraphik &g, bool beschriften)
{
    if (g.Animator)
        g.Animator->stop();
    g.PaintBox1->hide();
    g.Image1->show();
    g.LabelMandel->show();
    g.ShapeImage1->show();
    if (beschriften)
        Rufe(Dienste().bl);
}

// The curtain on the screen composite: a $A4A0A0 frame on silver with the curtain picture
// stretched inside.
void ZeichneVorhang(TGraphik &g)
{
    // Neither bitmap is tested here, so a caller must have checked both, as ZeichneBildschirm and
    // PaintBox1Paint do.
    TCanvas &c = Bildschirmbitmap->Canvas;
    const int breite = Zeichenbitmap->Width();
    const int hoehe = Zeichenbitmap->Height();
    c.Pen.Color = 0xA4A0A0;
    c.Pen.Style = psSolid;
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    c.Rectangle(0, 0, breite, hoehe);
    const QPixmap bild = g.Vorhangbmp->pixmap();
    // One pixel is left free on each side for the frame: at 400 x 300 the picture spans 1, 1 to
    // 399, 299.
    if (!bild.isNull())
        c.StretchDraw({1, 1, breite - 1, hoehe - 1}, bild.toImage());
}

} // namespace

void TGraphik::ZeichneBildschirm()
{
    if (IstFraktalanzeige()) {
        ZeigeFraktalanzeige(*this, true);
        return;
    }
    PaintBox1->show();
    // Without bitmaps, or with a box under 25 pixels either way, nothing is drawn or copied.
    if (!Zeichenbitmap || !Bildschirmbitmap || PaintBox1->width() < kMindestgroesse
        || PaintBox1->height() < kMindestgroesse)
        return;

    // The drawing starts from white, otherwise the previous picture would show through the new
    // one.
    TCanvas &zeichnung = Zeichenbitmap->Canvas;
    zeichnung.Pen.Color = clWhite;
    zeichnung.Pen.Style = psSolid;
    zeichnung.Brush.Color = clWhite;
    zeichnung.Brush.Style = bsSolid;
    zeichnung.Rectangle(0, 0, Zeichenbitmap->Width(), Zeichenbitmap->Height());

    if (ZeichnenErlaubt) {
        // The curtain goes straight to the screen composite. It also stands in for the drawing
        // while the window is not visible.
        if ((Vorhang && Vorhang->isChecked()) || !isVisible()) {
            ZeichneVorhang(*this);
        } else if (u2 != u1 && v2 != v1) {
            // Pixels per axis unit; the casts keep the fraction, and the test above excludes a
            // division by zero. With rechts = 600 and u2 - u1 = 12 the x factor is 50. With unten
            // = 400, v1 = 4 and v2 = -4, yAchse is -50; the painter gets it negated as 50, the
            // axes and captions get -50.
            const double xFaktor = double(rechts) / double(u2 - u1);
            const double yAchse = double(unten) / double(v2 - v1);
            ZeichneInhalt(zeichnung, false, xFaktor, -yAchse, 0, 0, true);
            ZeichneKoordinatensystem(zeichnung, true, xFaktor, yAchse);
            ZeichneInhalt(zeichnung, false, xFaktor, -yAchse, 0, 0, false);
            ZeichneBeschriftungen(zeichnung, xFaktor, yAchse);
            modeanzeige();
        }
    }
    // While drawing is not allowed, this copies the composite as it was last made.
    PaintBox1->Kopiere(Bildschirmbitmap->Image());
}

// Restores the paint box from the bitmaps without running the painters again. With the 3D plot
// switched on in mFunktionen it leaves the box alone.
void TGraphik::PaintBox1Paint(QObject *)
{
    if (Form1 && Form1->TabSet1->currentIndex() == mFunktionen && Form1->ksid4->isChecked())
        return;
    if (IstFraktalanzeige()) {
        ZeigeFraktalanzeige(*this, !Form1 || Form1->TabSet1->currentIndex() != mRaummodul);
        return;
    }
    if (!Zeichenbitmap || !Bildschirmbitmap)
        return;
    const bool vorhang = Vorhang && Vorhang->isChecked();
    // A box that is too small skips the composing, but the last composite is still copied below.
    if (PaintBox1->width() >= kMindestgroesse && PaintBox1->height() >= kMindestgroesse
        && !vorhang)
        modeanzeige();
    if (vorhang) {
        ZeichneVorhang(*this);
        PaintBox1->Kopiere(Bildschirmbitmap->Image());
    }
    if (ZeichnenErlaubt)
        PaintBox1->Kopiere(Bildschirmbitmap->Image());
}

void TGraphik::modeanzeige()
{
    // The drawing comes first because it covers the whole composite, including an earlier prompt
    // box; the box is then put on top.
    Bildschirmbitmap->Canvas.Draw(0, 0, Zeichenbitmap->Image());
    Rufe(Dienste().Graphik_ZeichneEingabekasten);
}

void TGraphik::ZeigeRaumansicht(bool zeigen)
{
    // Showing ends after this step; hiding goes on to clear the view.
    Rot3D1->setVisible(zeigen);
    if (zeigen)
        return;
    Rot3D1->Clear();
    Rot3D1->MakeVisible();
}
