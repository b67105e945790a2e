/*
 * Carries the surface chart's settings both ways between the global record Plot3dSpeicher and the
 * graph window. On loading, the record fills the chart's properties and then the panel's controls,
 * with resetmode3D set and painting held off. Later steps deliberately override earlier ones: the
 * mesh preset replaces the stored grid size, and a derived z window replaces stored values that
 * are no number. On saving, the chart supplies what it holds itself, and the controls supply typed
 * texts, slider positions and button states. Callers reach both directions through the service
 * table, whose entries look up the current window at each call.
 */
#include "space/surface_transfer.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "platform/plot3d.h"
#include "shell/services.h"
#include "space/surface_colours.h"
#include "space/surface_panel.h"
#include "space/surface_plot.h"
#include "space/toolbar_controls.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "formula/function_object.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// The three overloads set a control to a stored state with its signals blocked, so that no
// connected handler takes the change for user input and writes back into the record during a
// transfer. A null control is skipped.
void Setze(QCheckBox *box, bool an)
{
    if (box) {
        const QSignalBlocker stumm(box);
        box->setChecked(an);
    }
}

void Setze(QToolButton *knopf, bool unten)
{
    if (knopf) {
        const QSignalBlocker stumm(knopf);
        knopf->setChecked(unten);
    }
}

// QSlider keeps its value within its own range, so a stored position beyond it shows as the
// nearest end while the record keeps the stored number.
void Setze(QSlider *schieber, int wert)
{
    if (schieber) {
        const QSignalBlocker stumm(schieber);
        schieber->setValue(wert);
    }
}

// The rotation buttons of a code (w, u, d down; s fast); none for an unknown code.
struct TDrehcode
{
    // The sign and size choose the direction, and twice a slow code is the fast one: 1 and 2 share
    // a button, as do -3 and -6.
    int code;
    const char *richtung;
    bool schnell;
};
constexpr TDrehcode kDrehcodes[] = {
    {1, "Rot3dbw", false}, {2, "Rot3dbw", true},  {-1, "Rot3DBu", false},
    {-2, "Rot3DBu", true}, {-3, "Rot3dbd", false}, {-6, "Rot3dbd", true},
};

// The record's fields from the controls of a table (name, field) that exist (the toolbars are
// built with the module's first use).
template <class W, class T, std::size_t n, class Wert>
void Uebernimm(const TGraphik &g, const std::pair<const char *, T TPlot3DSpeicher::*> (&tabelle)[n], Wert wert)
{
    // A control that is not built yet leaves its field at the stored value, so saving early does
    // not wipe settings the user has never seen.
    for (const auto &[name, feld] : tabelle)
        if (const W *w = GibElementFallsGebaut<W>(&g, QString::fromUtf8(name)))
            Plot3dSpeicher.*feld = wert(*w);
}

} // namespace

// Needs a chart, otherwise nothing changes. Painting is still held off on return, so the caller
// must sample or release it; the service installed below adds a fallback for that.
void uebertragePlot3dSpeicher(TGraphik &g)
{
    TPlot3D *chart = g.Plot3D1;
    if (!chart)
        return;
    // The strip built on the first transfer leaves the record to the transfer (its sliders
    // would otherwise store a magnification from the chart's size of the moment).
    g.resetmode3D = true;
    ErzeugeFlaechenleiste(g);
    // A reference to the global record, not a copy: the values stored further down for a derived z
    // window are visible through p at once.
    const TPlot3DSpeicher &p = Plot3dSpeicher;
    TPlot3D &c = *chart;
    c.SetSuppressPaint(true);
    g.XREs = p.XRes;
    g.YRes = p.Yres;
    // Limits only the window's grid size. The record keeps what was stored, and a matching preset
    // below replaces both numbers anyway.
    BegrenzeGittergroesse(g.XREs, g.YRes);
    QCheckBox *wuerfel = GibElement<QCheckBox>(&g, QString::fromUtf8("w\u00fcrfel3D"));
    QCheckBox *farbig = GibElement<QCheckBox>(&g, QStringLiteral("farbig3D"));
    QCheckBox *skaliert = GibElement<QCheckBox>(&g, QStringLiteral("skaliert3D"));
    Setze(wuerfel, p.würfel3Dchecked);
    Setze(farbig, p.farbig3dchecked);
    Setze(skaliert, p.Skaliert3Dchecked);
    Setze(GibElement<QCheckBox>(&g, QStringLiteral("Vorhang3D")), p.Vorhang3Dchecked);
    // The box style, not the stored tick, finally decides the cube check box: style 1 is faces, 2
    // is frame, and anything else means no box.
    const bool box = p.Boundboxstyle == 1 || p.Boundboxstyle == 2;
    c.BoundBoxStyle = p.Boundboxstyle == 1 ? bbFaces : p.Boundboxstyle == 2 ? bbFrame : bbNone;
    Setze(wuerfel, box);
    // With a box, the colour tick follows the style (faces ticked, frame not). Without one, the
    // stored tick set above stays, so it is still there when the box returns.
    if (box)
        Setze(farbig, p.Boundboxstyle == 1);
    for (QCheckBox *b : {skaliert, farbig})
        if (b)
            b->setEnabled(box);
    // Axis scales need both the box and the scale tick. The record's own visible...Coords flags
    // are written on saving but not consulted here.
    c.VisibleXCoords = c.VisibleYCoords = c.VisibleZCoords = box && skaliert && skaliert->isChecked();
    c.CaptionX = p.CaptionX;
    c.CaptionY = p.CaptionY;
    c.CaptionZ = p.CaptionZ;
    c.ColorCodingMode = p.ColorCodingMode == 2 ? ccmTwoColors : ccmThreeColors;
    c.ColorChart = p.ColorBakGnd;
    // A white background brings its own fixed greys and black captions in place of the record's
    // cube colours; the record itself is left alone. Other backgrounds use the stored colours.
    if (c.ColorChart == 0xFFFFFF) {
        c.ColorCubeFaceHigh = 0xEEEEEE;
        c.ColorCubeFaceLow = 0xC0C0C0;
        c.ColorCubeFrame = 0x404040;
        c.ColorCubeHidLin = 0xB0B0B0;
        c.ColorScale = c.ColorCaption = 0x000000;
    } else {
        c.ColorCubeFaceHigh = p.ColorCubeFacehigh;
        c.ColorCubeFaceLow = p.ColorCubeFaceLow;
        c.ColorCubeFrame = p.ColorCubeFrame;
        c.ColorCubeHidLin = p.ColorCubeHidLin;
        c.ColorScale = c.ColorCaption = p.ColorxCoords;
    }
    c.ColorHigh = p.ColorHigh;
    c.ColorLow = p.ColorLow;
    c.ColorMesh = p.ColorMesh;
    MarkiereGitterfarbe(g, c.ColorMesh);
    c.ColorMid = p.ColorMid;
    c.ColorScaleHigh = p.ColorScalehigh;
    c.ColorScaleLow = p.ColorScaleLow;
    c.DecPlaceX = p.DecPlaceX;
    c.DecPlaceY = p.DecPlaceY;
    c.DecPlaceZ = p.DecPlaceZ;
    c.SetMagnification(p.Magnification);
    c.MinTicksX = p.MinTickX;
    c.MinTicksY = p.MinTickY;
    c.MinTicksZ = p.MinTickZ;
    // The mesh follows the preset code alone.
    for (const TGittervorgabe &v : Gittervorgaben)
        if (v.code == p.meshkind) {
            // For an unknown preset code no branch runs: the limited stored grid size stays, and
            // so do the chart's mesh kind and line visibility.
            Setze(GibElement<QToolButton>(&g, v.knopf), true);
            g.XREs = v.xres;
            g.YRes = v.yres;
            c.MeshKind = v.art;
            c.MeshVisible = v.linien;
        }
    c.RangeXHigh = p.RangeXHigh;
    c.RangeXLow = p.RangeXlow;
    c.RangeYHigh = p.RangeyHigh;
    c.RangeYLow = p.Rangeylow;
    c.RangeZHigh = p.RangezHigh;
    c.RangeZLow = p.Rangezlow;
    // A shown z range or colour scale that is no number is derived from the typed range and the
    // sliders, as the sliders set them.
    if (!std::isfinite(p.RangezHigh) || !std::isfinite(p.Rangezlow) || !std::isfinite(p.ColorScalehigh)
        || !std::isfinite(p.ColorScaleLow)) {
        // One bad value among the four is enough to recompute them all, because range and colour
        // scale belong together. The results also go into the record, so the next transfer finds
        // finite numbers if the computation gave them.
        const TZFenster z = BerechneZFenster(p.RangezHighAnzeige, p.RangezlowAnzeige, p.Trackbarzposition,
                                             p.Trackbarzhochposition, Farbdichte());
        c.RangeZHigh = Plot3dSpeicher.RangezHigh = z.zHigh;
        c.RangeZLow = Plot3dSpeicher.Rangezlow = z.zLow;
        c.ColorScaleHigh = Plot3dSpeicher.ColorScalehigh = z.farbeHigh;
        c.ColorScaleLow = Plot3dSpeicher.ColorScaleLow = z.farbeLow;
        c.DecPlaceZ = Plot3dSpeicher.DecPlaceZ = z.dezimalstellen;
    }
    c.SetViewAngles(p.ViewAngleX, p.ViewAngleZ);
    Setze(g.TrackBarV, p.Trackbarvposition);
    Setze(GibElement<QSlider>(&g, "TrackBarZ"), p.Trackbarzposition);
    Setze(GibElement<QSlider>(&g, "TrackBarZhoch"), p.Trackbarzhochposition);
    for (const TDrehcode &d : kDrehcodes)
        if (d.code == p.rotzahl) {
            // Code 2, for example, presses Rot3dbw and the fast button, while code 1 presses the
            // same direction with the fast button up. A code outside the table leaves these
            // buttons as they are.
            Setze(GibElement<QToolButton>(&g, d.richtung), true);
            Setze(GibElement<QToolButton>(&g, "Rot3dbs"), d.schnell);
        }
    Setze(GibElement<QToolButton>(&g, "Rot3DB"), p.Rot3DBdown);
    // The array holds copies of the strings, so a handler that reacts to one setText cannot change
    // the texts still to be written. The range edits get the text as typed, such as "PI/2", not
    // the number.
    const std::pair<const char *, QString> texte[] = {
        {"XHigh", p.RangeXHighS}, {"XLow", p.RangeXlowS}, {"YHigh", p.RangeyHighS},
        {"YLow", p.RangeylowS},   {"ZHigh", p.RangezHighS}, {"ZLow", p.RangezlowS},
        {"Editx3d", p.CaptionX},  {"Edity3d", p.CaptionY}, {"Editz3d", p.CaptionZ},
    };
    for (const auto &[name, text] : texte)
        if (auto *edit = GibElement<QLineEdit>(&g, name))
            edit->setText(text);
    // The chart turns only with "Rotieren" down; in "Funktionen" a chart that may not
    // turn stops (the timer is not left running from an earlier load).
    const bool funktionen = Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == mFunktionen;
    if (g.Animator && funktionen) {
        if (p.Rot3DBdown && Form1->ksid4 && Form1->ksid4->isChecked())
            g.Animator->start();
        else if (!p.Rot3DBdown)
            g.Animator->stop();
    }
    // Cleared only after the last control is set, because handlers may consult it while the
    // controls change. Painting is not released here.
    g.resetmode3D = false;
}

// The way back, from chart and controls into the record. Grid size, rotation code, cube colours
// and the high, middle and low surface colours are not read back, so those fields keep their last
// stored values. For the cube this matters on a white background, where the chart holds the fixed
// greys instead of the record's colours.
void Plot3dSpeicherAusAnsicht(TGraphik &g)
{
    // Only a chart that the stored settings have reached describes them.
    if (!g.Plot3D1 || !Gebaut(g, "AktivBox3D"))
        return;
    TPlot3D &c = *g.Plot3D1;
    // The earlier state is restored at the end instead of simply allowing painting, so a hold set
    // by the caller survives this call.
    const bool vorher = c.SuppressPaint();
    c.SetSuppressPaint(true);
    TPlot3DSpeicher &p = Plot3dSpeicher;
    // The inverse of the mapping used on loading: faces 1, frame 2, no box 0.
    p.Boundboxstyle = c.BoundBoxStyle == bbFaces ? 1 : c.BoundBoxStyle == bbFrame ? 2 : 0;
    p.CaptionX = c.CaptionX;
    p.CaptionY = c.CaptionY;
    p.CaptionZ = c.CaptionZ;
    p.ColorCodingMode = c.ColorCodingMode == ccmTwoColors ? 2 : 3;
    p.ColorBakGnd = c.ColorChart;
    p.ColorMesh = c.ColorMesh;
    p.ColorScalehigh = c.ColorScaleHigh;
    p.ColorScaleLow = c.ColorScaleLow;
    p.DecPlaceX = c.DecPlaceX;
    p.DecPlaceY = c.DecPlaceY;
    p.DecPlaceZ = c.DecPlaceZ;
    p.Magnification = c.Magnification();
    p.MinTickX = c.MinTicksX;
    p.MinTickY = c.MinTicksY;
    p.MinTickZ = c.MinTicksZ;
    p.meshvisible = c.MeshVisible;
    p.visibleXCoords = c.VisibleXCoords;
    p.visibleyCoords = c.VisibleYCoords;
    p.visibleZCoords = c.VisibleZCoords;
    p.ViewAngleX = c.ViewAngleX();
    p.ViewAngleZ = c.ViewAngleZ();
    p.RangeXHigh = c.RangeXHigh;
    p.RangeXlow = c.RangeXLow;
    p.RangeyHigh = c.RangeYHigh;
    p.Rangeylow = c.RangeYLow;
    p.RangezHigh = c.RangeZHigh;
    p.Rangezlow = c.RangeZLow;
    // The last preset button that is down.
    for (const TGittervorgabe &v : Gittervorgaben)
        if (const auto *k = GibElement<QToolButton>(&g, v.knopf); k && k->isChecked())
            p.meshkind = v.code;
    // Only the range texts come from the edits; the axis names were already taken from the chart
    // above.
    const std::pair<const char *, QString TPlot3DSpeicher::*> texte[] = {
        {"XHigh", &TPlot3DSpeicher::RangeXHighS}, {"XLow", &TPlot3DSpeicher::RangeXlowS},
        {"YHigh", &TPlot3DSpeicher::RangeyHighS}, {"YLow", &TPlot3DSpeicher::RangeylowS},
        {"ZHigh", &TPlot3DSpeicher::RangezHighS}, {"ZLow", &TPlot3DSpeicher::RangezlowS},
    };
    Uebernimm<QLineEdit>(g, texte, [](const QLineEdit &e) { return e.text(); });
    const std::pair<const char *, qint32 TPlot3DSpeicher::*> schieber[] = {
        {"TrackBarV", &TPlot3DSpeicher::Trackbarvposition},
        {"TrackBarZ", &TPlot3DSpeicher::Trackbarzposition},
        {"TrackBarZhoch", &TPlot3DSpeicher::Trackbarzhochposition},
    };
    Uebernimm<QSlider>(g, schieber, [](const QSlider &s) { return s.value(); });
    // The table mixes a tool button with check boxes, hence the common base QAbstractButton in the
    // call below.
    const std::pair<const char *, bool TPlot3DSpeicher::*> schalter[] = {
        {"Rot3DB", &TPlot3DSpeicher::Rot3DBdown},
        {"w\u00fcrfel3D", &TPlot3DSpeicher::würfel3Dchecked},
        {"farbig3D", &TPlot3DSpeicher::farbig3dchecked},
        {"skaliert3D", &TPlot3DSpeicher::Skaliert3Dchecked},
        {"Vorhang3D", &TPlot3DSpeicher::Vorhang3Dchecked},
    };
    Uebernimm<QAbstractButton>(g, schalter, [](const QAbstractButton &k) { return k.isChecked(); });
    c.SetSuppressPaint(vorher);
}

// Must run before callers use these services. Each entry tests the global pointer when called, so
// it does nothing while there is no window or current row.
void InstalliereFlaechentransfer()
{
    Dienste().Plot3dSpeicherAusAnsicht = [] {
        if (Graphik)
            Plot3dSpeicherAusAnsicht(*Graphik);
    };
    Dienste().Graphik_TrackBarZhochChange = [] {
        if (Graphik)
            FlaecheZFensterGeaendert(*Graphik);
    };
    Dienste().uebertragePlot3dSpeicher = [] {
        if (!Graphik)
            return;
        uebertragePlot3dSpeicher(*Graphik);
        // Whoever called leaves the painting to the next sampling; should none come, the chart
        // paints again once the event loop runs.
        QTimer::singleShot(0, Graphik->Plot3D1, [] {
            // The chart is the timer's context object, so the call is dropped if the chart is
            // destroyed first. The window is looked up again, and painting is released only if it
            // is still held off.
            if (Graphik && Graphik->Plot3D1 && Graphik->Plot3D1->SuppressPaint())
                Graphik->Plot3D1->SetSuppressPaint(false);
        });
    };
    Dienste().uebertrageFunktion = [] {
        if (AktuelleFunktion)
            uebertrageFunktion(*AktuelleFunktion);
    };
}
