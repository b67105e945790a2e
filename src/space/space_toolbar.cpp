/*
 * Builds the controls of the 3D module in the graph window and keeps them, the viewer `Rot3D1` and
 * the record `Plot3dSpeicher2` in step. A user's click or typed text is written into the record,
 * then the viewer either repaints what it has or the service `ZeichneRaummodul` builds the scene
 * again. The way back runs through `UebertrageRaumansichtInLeiste`, which raises `resetmode3D2` so
 * that handlers testing it return early. Ranges and caption belong to the second record of the
 * current kind's pair, not to `Plot3dSpeicher2`. Controls are found by object name, so
 * `ErzeugeRaumleiste` has to run before a handler can find them.
 */
#include "space/space_toolbar.h"

#include "windows/interface_scale.h"

#include "platform/box_owner.h"
#include "platform/glyphs.h"
#include "platform/window_filter.h"
#include "space/range_edit_text.h"
#include "formula/pi_fraction_text.h"
#include "stochastics/designer_page.h"
#include "space/space_services.h"
#include "space/toolbar_controls.h"

#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "platform/plot3d.h"
#include "shell/services.h"
#include "space/space_functions.h"
#include "space/space_scene.h"
#include "space/space_view.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "document/module_numbers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace {

// Object name of the group with the view and rotation buttons. The transfer routines test for this
// name to tell whether the toolbar exists.
const char *const kGruppe = "Aktivbox3D2";

// The view buttons: name, caption, the viewer's angles X, Y, Z and the surface chart's view
// angles Z, X. The chart's own buttons Start3DB, Vorn3DB and Oben3DB share the handler of
// their twin. Captions and hints in the current language come from the graph window's label
// list.
struct TBlickknopf
{
    const char *name, *text;
    double x, y, z;
    double diagrammZ, diagrammX;
    const char *diagrammknopf; // the surface chart's twin, or none
};
// The click handlers keep references to these entries, so the table must live as long as the
// window; a local copy would leave them dangling.
const TBlickknopf kBlickknoepfe[] = {
    {"SpeedButton42", "Start", 294, 0, 45, 135, 66, "Start3DB"},
    {"SpeedButton41", "xz", 270, 0, 270, 180, 90, nullptr},
    {"SpeedButton45", "yz", 270, 0, 0, 180, 90, "Vorn3DB"},
    {"SpeedButton44", "xy", 0, 0, 270, 0, 0, "Oben3DB"},
    {"SpeedButton46", "yx", 180, 0, 0, 0, 0, nullptr},
};

// The switches of the box panel: check boxes and toggle buttons, with caption and hint.
struct TSchalter
{
    const char *name, *text;
    bool knopf; // a toggle button, else a check box
    QRect ort;
};
// `OrdneSchalter` lays the check boxes out one after another in this order and takes only width
// and height from their rectangles. For the toggle buttons it takes only the x position.
const TSchalter kSchalter[] = {
    {"Würfel3D2", "Würfel", false, {4, 18, 64, 18}},
    {"farbig3d2", "Flächen", false, {70, 18, 70, 18}},
    {"farbeIn3d2", "farbig", false, {142, 18, 64, 18}},
    {"Vorhang3d2", "Vorhang", false, {208, 18, 76, 18}},
    {"skaliert3d3", "xyz", true, {4, 38, 40, 20}},
    {"Zahlen3d3", "123", true, {46, 38, 40, 20}},
    {"xyEb", "xy", true, {120, 38, 30, 20}},
    {"xzEb", "xz", true, {152, 38, 30, 20}},
    {"yzEb", "yz", true, {184, 38, 30, 20}},
};

// The range edits with their form texts; the field of the kind's second record each writes.
struct TBereichsfeld
{
    const char *name, *text;
    double TFunktionSpeicher::*feld;
};
// The z range lives in `Tvon` and `Tbis`. The handlers of the edits keep references to these
// entries, so the table has to stay static.
const TBereichsfeld kBereiche[] = {
    {"XLow2", "-30", &TFunktionSpeicher::Xvon},
    {"xHigh2", "30", &TFunktionSpeicher::Xbis},
    {"yLow2", "-30", &TFunktionSpeicher::yvon},
    {"yhigh2", "30", &TFunktionSpeicher::ybis},
    {"zLow2", "-5", &TFunktionSpeicher::Tvon},
    {"zHigh2", "55", &TFunktionSpeicher::Tbis},
};


// The axis-name edits of the viewer: name, form text, the record's and the viewer's field.
struct TAchsnamenfeld
{
    const char *name, *text;
    QString TPlot3DSpeicher::*feld;
    QString TRot3D::*betrachter;
};
const TAchsnamenfeld kAchsnamen[] = {
    {"EditX3d2", "x", &TPlot3DSpeicher::AxNamex, &TRot3D::AxNameX},
    {"Edity3d2", "y", &TPlot3DSpeicher::AxNamey, &TRot3D::AxNameY},
    {"Editz3d2", "z", &TPlot3DSpeicher::Axnamez, &TRot3D::AxNameZ},
};

// A control that does not exist counts as not pressed. Code that writes the result into the record
// must therefore make sure the toolbar is built, or it stores false for each switch.
bool Unten(const TGraphik &g, const char *name)
{
    const auto *k = GibElement<QAbstractButton>(&g, name);
    return k && k->isChecked();
}

// `setChecked` does not emit `clicked`, the signal the handlers are connected to, so setting a
// switch here runs none of them.
void Setze(const TGraphik &g, const char *name, bool an)
{
    if (auto *k = GibElement<QAbstractButton>(&g, name))
        k->setChecked(an);
}

// Looks the kind up at each call, so the result follows a change of kind. Do not keep the
// reference across one.
TFunktionSpeicher &Bereichssatz()
{
    return Raumfunktionen[RaumRecordIndex(Raumart()) + 1];
}

// Ranges count as unset only when all six ends are exactly 0; a single end other than 0 makes the
// record count as set.
bool BereicheUngesetzt(const TFunktionSpeicher &r)
{
    return r.Xvon == 0 && r.Xbis == 0 && r.yvon == 0 && r.ybis == 0 && r.Tvon == 0 && r.Tbis == 0;
}

// The viewer is in charge of the view buttons when the graph window shows the module.
bool BetrachterZeigt(const TGraphik &g)
{
    return g.TabSet1 && g.TabSet1->currentIndex() == mRaummodul;
}

// Serves two targets: the surface chart while another module is shown, else the viewer of the 3D
// module.
void Blickknopf(TGraphik &g, const TBlickknopf &k)
{
    if (!BetrachterZeigt(g)) {
        // The surface chart: one paint after both angles.
        if (!g.Plot3D1)
            return;
        TPlot3D &c = *g.Plot3D1;
        c.SetSuppressPaint(true);
        // The first call changes only the second angle and keeps the current X, the next one sets
        // both. Painting is held off around the pair so that the state in between is not seen.
        c.SetViewAngles(c.ViewAngleX(), k.diagrammZ);
        c.SetViewAngles(k.diagrammX, k.diagrammZ);
        c.SetSuppressPaint(false);
        return;
    }
    TRot3D &v = *g.Rot3D1;
    // "Start" also resets the zoom. Slider position 409 gives (541 - 409) / 400 = 0.33 for a
    // viewer whose shorter side has 585 pixels. The slider's own signal carries the value on to
    // the viewer and the record.
    if (qstrcmp(k.name, "SpeedButton42") == 0)
        g.TrackbarV2->setValue(409);
    v.SetViewAngles(k.x, k.y, k.z);
    ZeigeBlickwinkel(TRot3DBlickwinkel(v));
    // The places of the tick numbers depend on the view angles, so with numbers shown the scene
    // has to be built again and not just turned.
    if (Unten(g, "Zahlen3d3"))
        Rufe(Dienste().ZeichneRaummodul);
}

void ZeigeWuerfelbild(const TGraphik &g);
void AnimatorNachRotation(TGraphik &g);

void WuerfelGeklickt(TGraphik &g)
{
    const bool wuerfel = Unten(g, "Würfel3D2"), flaechen = Unten(g, "farbig3d2");
    // The picture is refreshed before the guard, so it follows the switches even while the state
    // is being transferred.
    ZeigeWuerfelbild(g);
    if (g.resetmode3D2)
        return;
    GibElement<QCheckBox>(&g, "farbig3d2")->setEnabled(wuerfel);
    // Faces need both switches, a frame only "Würfel". With "Würfel" off there is no box, whatever
    // "Flächen" says.
    g.Rot3D1->BoundBoxStyle = wuerfel && flaechen ? bbFaces : wuerfel ? bbFrame : bbNone;
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    p.Boundboxstyle = RaumBoxstilImSatz(g.Rot3D1->BoundBoxStyle);
    p.würfel3Dchecked = wuerfel;
    // Stored apart from the box style, because the style "none" cannot tell whether "Flächen" was
    // checked; `UebertrageRaumansichtInLeiste` brings the check back from here.
    p.farbig3dchecked = flaechen;
    p.Skaliert3Dchecked = Unten(g, "skaliert3d3");
    g.Rot3D1->Repaint();
}

// The four colour-scheme buttons and the scheme each applies while "farbig" is checked.
const struct
{
    const char *name;
    int schema;
} kFarbschemata[] = {{"SpeedButton68", 1}, {"SpeedButton69", 2}, {"SpeedButton70", 3}, {"SpeedButton75", 4}};

// `TColor` holds red in the lowest byte, then green, then blue: 0xFF8000 becomes red 0, green 128,
// blue 255.
QColor Farbe(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A small picture of a scheme: its background with the upper face and the frame.
QIcon SchemaBild(int schema)
{
    // `SetzeWuerfelfarben` writes into the global record, so the whole record is saved, the scheme
    // applied and read, and the record put back. Without the last step, making the icons would
    // change the colours of the current view.
    const TPlot3DSpeicher vorher = Plot3dSpeicher2;
    SetzeWuerfelfarben(schema);
    const TPlot3DSpeicher p = Plot3dSpeicher2;
    Plot3dSpeicher2 = vorher;
    return Wuerfelschemabild(p.ColorBakGnd, p.ColorCubeFacehigh, p.ColorCubeFrame);
}

void FarbschemaGeklickt(TGraphik &g, int schema)
{
    if (g.resetmode3D2 || !BetrachterZeigt(g))
        return;
    if (g.Animator)
        g.Animator->stop();
    // With "farbig" unchecked each of the scheme buttons gives scheme 5, so its own number matters
    // only while the box is checked.
    SetzeWuerfelfarben(Unten(g, "farbeIn3d2") ? schema : 5);
    const TPlot3DSpeicher &p = Plot3dSpeicher2;
    TRot3D &v = *g.Rot3D1;
    v.ColorCubeHidLin = p.ColorCubeHidLin;
    v.ColorCubeFrame = p.ColorCubeFrame;
    v.ColorChart = p.ColorBakGnd;
    v.ColorCubeFaceHigh = p.ColorCubeFacehigh;
    v.ColorCubeFaceLow = p.ColorCubeFaceLow;
    ZeigeWuerfelbild(g);
    // Axes and grid lines are items of the scene and take their colour when it is built. With none
    // of them switched on, new box and background colours need only a repaint.
    if (Unten(g, "skaliert3d3") || Unten(g, "xyEb") || Unten(g, "xzEb") || Unten(g, "yzEb"))
        Rufe(Dienste().ZeichneRaummodul);
    else
        v.Repaint();
    // Takes up the rotation stopped above, but only if "Rotieren" is still down.
    AnimatorNachRotation(g);
}


// The colour chooser of the box picture and of the line colour (the main window's colour dialog).
TRaumFarbwahl &Farbwahl()
{
    // Created at the first use and empty until `SetzeRaumFarbwahl` fills it. While it is empty,
    // `WaehleRaumfarbe` opens the colour dialog.
    static TRaumFarbwahl wahl;
    return wahl;
}

std::optional<QColor> WaehleFarbe(TGraphik &g, const QColor &start)
{
    return WaehleRaumfarbe(&g, start);
}

// Inverse of `Farbe`: red goes to the lowest byte, so pure blue becomes 0xFF0000. The alpha part
// is dropped.
TColor AlsTColor(const QColor &c)
{
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}

// Weighted brightness from 0 to 255, used to compare the two faces of the box. White gives 255,
// pure green 150 and pure blue 28, so green counts as much lighter than blue.
int Grauwert(TColor c)
{
    return int(std::lround(0.3 * (c & 0xFF) + 0.59 * ((c >> 8) & 0xFF) + 0.11 * ((c >> 16) & 0xFF)));
}

// The box picture: background, rear and front face, four frame edges, three hidden edges.
enum TBildteil { tHintergrund, tVorn, tHinten, tRahmen, tVerdeckt };
// The order is the stacking order: `BaueRaumleiste` raises each shape as it is made, so later
// entries lie above earlier ones. Background first, then rear and front face, hidden edges and
// frame; another order would let a face cover the edges.
const struct
{
    const char *name;
    TBildteil teil;
    QRect ort;
} kBildteile[] = {
    {"ShapeBG", tHintergrund, {330, 16, 58, 64}},  {"ShapeWhinten", tHinten, {350, 24, 30, 30}},
    {"ShapeWvorn", tVorn, {336, 42, 30, 30}},      {"ShapeH1", tVerdeckt, {350, 24, 2, 30}},
    {"Shapeh2", tVerdeckt, {350, 52, 30, 2}},      {"Shapeh3", tVerdeckt, {336, 70, 30, 2}},
    {"ShapeL1", tRahmen, {336, 42, 30, 2}},        {"ShapeL2", tRahmen, {364, 42, 2, 30}},
    {"ShapeL3", tRahmen, {350, 24, 30, 2}},        {"ShapeL4", tRahmen, {378, 24, 2, 30}},
};

TColor TeilFarbe(TBildteil teil)
{
    const TPlot3DSpeicher &p = Plot3dSpeicher2;
    switch (teil) {
    case tHintergrund: return p.ColorBakGnd;
    case tVorn: return p.ColorCubeFacehigh;
    case tHinten: return p.ColorCubeFaceLow;
    case tRahmen: return p.ColorCubeFrame;
    case tVerdeckt: return p.ColorCubeHidLin;
    }
    // Reached for none of the enumerators; it gives the function a value on the path behind the
    // switch.
    return 0;
}

// The picture takes the record's colours and shows the parts the box switches show.
void ZeigeWuerfelbild(const TGraphik &g)
{
    const bool wuerfel = Unten(g, "Würfel3D2"), flaechen = Unten(g, "farbig3d2");
    for (const auto &b : kBildteile)
        if (auto *form = GibElement<TFormShape>(&g, b.name)) {
            const QColor farbe = Farbe(TeilFarbe(b.teil));
            form->setzeStift(farbe);
            form->setzePinsel(farbe);
            const bool flaeche = b.teil == tVorn || b.teil == tHinten;
            // The background always shows, edges with the box, faces only with box and "Flächen".
            // With "Würfel" alone that leaves the background and seven edges.
            form->setVisible(b.teil == tHintergrund || (wuerfel && (!flaeche || flaechen)));
        }
}

void AnimatorNachRotation(TGraphik &g);

void BildteilGeklickt(TGraphik &g, TBildteil teil)
{
    if (g.resetmode3D2)
        return;
    // The view stands still while the colour dialog is open. The call at the end decides from the
    // button whether it turns again, also after a cancelled or refused choice.
    if (g.Animator)
        g.Animator->stop();
    const std::optional<QColor> wahl = WaehleFarbe(g, Farbe(TeilFarbe(teil)));
    if (wahl) {
        TPlot3DSpeicher &p = Plot3dSpeicher2;
        TRot3D &v = *g.Rot3D1;
        const TColor c = AlsTColor(*wahl);
        // The new colour is compared with the stored colour of the other face, and equal
        // brightness is allowed. With a rear face of grey value 150, a front face of 149 is
        // refused and one of 150 accepted. Background and edges are not tested.
        const bool zuDunkel = (teil == tVorn && Grauwert(c) < Grauwert(p.ColorCubeFaceLow))
                              || (teil == tHinten && Grauwert(c) > Grauwert(p.ColorCubeFacehigh));
        if (zuDunkel) {
            ZeigeInfo(QStringLiteral("Information"),
                      QString::fromUtf8("Die vordere Würfelfarbe darf nicht dunkler als die hintere sein!"));
        } else {
            switch (teil) {
            // Each case sets the record and the viewer together. Setting only one would make the
            // picture, which reads the record, differ from the box drawn.
            case tHintergrund: p.ColorBakGnd = v.ColorChart = c; break;
            case tVorn: p.ColorCubeFacehigh = v.ColorCubeFaceHigh = c; break;
            case tHinten: p.ColorCubeFaceLow = v.ColorCubeFaceLow = c; break;
            case tRahmen: p.ColorCubeFrame = v.ColorCubeFrame = c; break;
            case tVerdeckt: p.ColorCubeHidLin = v.ColorCubeHidLin = c; break;
            }
            ZeigeWuerfelbild(g);
            v.Repaint();
        }
    }
    AnimatorNachRotation(g);
}

// Presses on a part of the box picture.
class TBildklick : public TFensterfilter
{
public:
    TBildklick(TGraphik &g, TBildteil teil, QObject *eltern) : TFensterfilter(&g, eltern), g(g), teil(teil) {}
    bool Filtere(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress)
            BildteilGeklickt(g, teil);
        return false;
    }

private:
    TGraphik &g;
    TBildteil teil;
};

// The colour of axes, grids and caption.
void LinienfarbeGeklickt(TGraphik &g)
{
    if (g.resetmode3D2)
        return;
    if (g.Animator)
        g.Animator->stop();
    if (const std::optional<QColor> wahl = WaehleFarbe(g, Farbe(Plot3dSpeicher2.ColorMesh))) {
        // Goes into the record alone: the scene reads it when it is built, the caption at each
        // paint.
        Plot3dSpeicher2.ColorMesh = AlsTColor(*wahl);
        if (Unten(g, "skaliert3d3") || Unten(g, "xyEb") || Unten(g, "xzEb") || Unten(g, "yzEb"))
            Rufe(Dienste().ZeichneRaummodul);
    }
    AnimatorNachRotation(g);
}

// The rotation buttons: "Rotieren", three directions in one group and the fast toggle.
const char *const kRichtungen[] = {"rot3dbw2", "rot3dbu2", "rot3dbd2"};

// The button "Rotieren" alone decides here. Handlers that stop the animator for their work call
// this at their end, so they need not remember whether it ran.
void AnimatorNachRotation(TGraphik &g)
{
    if (!g.Animator)
        return;
    if (Unten(g, "Rot3DB2"))
        g.Animator->start();
    else
        g.Animator->stop();
}

void RotationGeklickt(TGraphik &g)
{
    // The code joins direction and speed: 1, -1 or -3 for the direction, doubled by the fast
    // button. The third direction with the fast button down gives -6.
    // `UebertrageRaumansichtInLeiste` takes the code apart again, so both places must change
    // together.
    int code = Unten(g, "rot3dbu2") ? -1 : Unten(g, "rot3dbd2") ? -3 : 1;
    if (Unten(g, "rot3dbs2"))
        code *= 2;
    Plot3dSpeicher2.rotzahl = code;
    Plot3dSpeicher2.Rot3DBdown = Unten(g, "Rot3DB2");
    AnimatorNachRotation(g);
    // Once the rotation has stopped, the tick numbers are laid out for the angle it stopped at.
    if (!g.resetmode3D2 && g.Animator && !g.Animator->isActive() && Unten(g, "Zahlen3d3"))
        Rufe(Dienste().ZeichneRaummodul);
}

void SchalterGeklickt(TGraphik &g, const char *name)
{
    const QByteArray n(name);
    // Handled before the guard, since `WuerfelGeklickt` refreshes the picture first and then tests
    // the guard itself.
    if (n == "Würfel3D2" || n == "farbig3d2") {
        WuerfelGeklickt(g);
        return;
    }
    if (g.resetmode3D2)
        return;
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    if (n == "farbeIn3d2") {
        p.Isometric = Unten(g, "farbeIn3d2");
        FarbschemaGeklickt(g, 1); // unchecked: the white scheme
    } else if (n == "skaliert3d3" || n == "Zahlen3d3") {
        // Numbers can be switched only while the axes are on. The button is just disabled and
        // keeps its checked state, so that state is there again when the axes come back.
        GibElement<QToolButton>(&g, "Zahlen3d3")->setEnabled(Unten(g, "skaliert3d3"));
        p.OhneGitter3Ddown = Unten(g, "Zahlen3d3");
        p.Skaliert3Dchecked = Unten(g, "skaliert3d3");
    } else if (n == "xyEb" || n == "xzEb" || n == "yzEb") {
        p.GrossesGitter3ddown = Unten(g, "xzEb");
        p.NormalesGitter3Ddown = Unten(g, "xyEb");
        p.KleinesGitter3Ddown = Unten(g, "yzEb");
    } else if (n == "Vorhang3d2") {
        p.Vorhang3Dchecked = Unten(g, "Vorhang3d2");
        // The curtain is painted over the finished picture in the `DataRendered` handler and is no
        // item of the scene, so a repaint is enough and the common rebuild below is skipped.
        g.Rot3D1->Repaint();
        return;
    }
    Rufe(Dienste().ZeichneRaummodul);
}

void BereichGeaendert(TGraphik &g, QLineEdit *edit, const TBereichsfeld &f)
{
    if (g.resetmode3D2)
        return;
    double wert = 0;
    QString text;
    // Runs on each keystroke, so half-typed text is normal. When no value can be read, the record
    // and the scene stay as they are until the text can be read.
    if (!LiesBereichsfeld(edit, LiesRaumbereich, wert, text))
        return;
    // The member pointer picks the field of the current kind's record: text typed into "zLow2"
    // ends up in `Tvon`.
    Bereichssatz().*f.feld = wert;
    Rufe(Dienste().ZeichneRaummodul);
}

// An axis name typed: one letter (a longer text keeps its first character, a character below
// "4" or above code 199 is refused, each with a message), into the viewer and the record.
void AchsnameGeaendert(TGraphik &g, QLineEdit *edit, const TAchsnamenfeld &f)
{
    if (g.resetmode3D2)
        return;
    const QString text = edit->text();
    if (text.size() > 1) {
        ZeigeInfo(Sprachtext(757), Sprachtext(1304));
        const QSignalBlocker stumm(edit);
        edit->setText(text.left(1));
        edit->setCursorPosition(1);
    } else if (text.size() == 1 && (text[0].unicode() < 52 || text[0].unicode() > 199)) {
        ZeigeInfo(Sprachtext(757), Sprachtext(1304));
        const QSignalBlocker stumm(edit);
        edit->clear();
    }
    // The record copies the viewer's value, so the two agree. An empty field is passed on too and
    // gives an empty name.
    g.Rot3D1->*f.betrachter = edit->text();
    Plot3dSpeicher2.*f.feld = g.Rot3D1->*f.betrachter;
    Rufe(Dienste().ZeichneRaummodul);
}

// The viewer's magnification follows its size: the slider position stands for a share of
// the viewer's shorter side, so a viewer that gets its size after the stored state reached it
// (the start in "Raummodul", a scale switch) shows the scene at the size the slider says. The
// text marks of the scene drawn (axis names and numbers) take the text size of that
// magnification, as the scene drawn anew at this size has them.
class TLupeNachGroesse : public TFensterfilter
{
public:
    TLupeNachGroesse(TRot3D *v, TGraphik &g) : TFensterfilter(&g, v), viewer(v), graphik(g) { Beobachte(v); }
    bool Filtere(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel == viewer && ereignis->type() == QEvent::Resize) {
            // The widget already has its new size when the resize event arrives. The lower bound
            // of 1 keeps a viewer without any extent from giving the magnification 0.
            viewer->Magnification = RaumLupe(Plot3dSpeicher2.Trackbarvposition,
                                             std::max(1, std::min(viewer->width(), viewer->height())));
            Plot3dSpeicher2.Magnification = viewer->Magnification;
            // Adjusts the marks that are already drawn, so a resize does not need the scene built
            // again.
            viewer->SetzeMarkengroesse(RaumTextgroesse(viewer->Magnification, graphik.DPIKorrektur));
        }
        return false;
    }

private:
    TRot3D *viewer;
    const TGraphik &graphik;
};

// The viewer's mouse: angles shown while it turns; after a right-button zoom the slider
// follows the viewer's magnification.
void VerbindeMaus(TGraphik &g)
{
    TRot3D *v = g.Rot3D1;
    new TLupeNachGroesse(v, g);
    QObject::connect(v, &TRot3D::Rot3DMouseDown, v, [&g, v](Qt::MouseButton knopf, QPoint) {
        SpieleKlang(QStringLiteral("schlag"));
        if (knopf == Qt::LeftButton)
            v->setCursor(GibCursor(4714));
        // Stops the animator so that it does not turn the view against the mouse; releasing the
        // button starts it again if "Rotieren" is down.
        if (g.Animator)
            g.Animator->stop();
        ZeigeBlickwinkel(TRot3DBlickwinkel(*v));
    });
    QObject::connect(v, &TRot3D::Rot3DMouseMove, v, [v](Qt::MouseButtons knoepfe, QPoint) {
        if (knoepfe & Qt::LeftButton)
            ZeigeBlickwinkel(TRot3DBlickwinkel(*v));
    });
    QObject::connect(v, &TRot3D::Rot3DMouseUp, v, [&g, v](Qt::MouseButton knopf, QPoint) {
        SpieleKlang(QStringLiteral("blop"));
        if (knopf == Qt::LeftButton)
            v->unsetCursor();
        ZeigeBlickwinkel(TRot3DBlickwinkel(*v));
        // The turned view stays when the module is left and shown again.
        Plot3dSpeicher2.ViewAngleX = v->GetViewAngleX();
        Plot3dSpeicher2.ViewAngleZ = v->GetViewAngleZ();
        // Setting the slider calls `RaumleisteLupeGeaendert`, which computes the magnification
        // again from the whole-numbered position. The zoom therefore snaps to the nearest step of
        // the slider, and viewer, slider and record agree.
        if (knopf == Qt::RightButton)
            if (const std::optional<int> stellung = RaumLupenstellung(v->Magnification, std::min(v->width(), v->height())))
                g.TrackbarV2->setValue(*stellung);
        AnimatorNachRotation(g);
    });
    // Curtain and caption over the drawn data, at the size painted (the screen, a picture file,
    // the clipboard or paper).
    QObject::connect(v, &TRot3D::DataRendered, v, [&g](QPainter &painter, QSize groesse) {
        // Drawn before the caption, which thus stays readable on top of the curtain.
        if (Plot3dSpeicher2.Vorhang3Dchecked) {
            painter.setPen(QColor(0xC0, 0xC0, 0xC0));
            painter.setBrush(QColor(0xEB, 0xF5, 0xFF));
            painter.drawRect(0, 0, groesse.width(), groesse.height());
        }
        const TFunktionSpeicher &r = Bereichssatz();
        if (r.checked && !r.Zustand.isEmpty()) {
            QFont schrift = painter.font();
            // The text size is 2.5 % of the painted width taken as points and turned into pixels.
            // A width of 800 at correction 1 gives 20 points, times 96 / 72 rounded 27 pixels.
            // Because it depends on the painted size, the caption keeps its proportion in a
            // picture file or on paper.
            schrift.setPixelSize(
                std::max(1, int(std::lround(groesse.width() * 25 / 1000.0 * g.DPIKorrektur * 96 / 72))));
            schrift.setBold(true);
            painter.setFont(schrift);
            const TColor c = Plot3dSpeicher2.ColorMesh;
            painter.setPen(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            const QFontMetrics fm(schrift);
            // `drawText` expects the baseline: the line starts 1.4 line heights above the lower
            // edge, and the ascent leads from its top to the baseline.
            painter.drawText(fm.horizontalAdvance(QLatin1Char('w')),
                             groesse.height() - int(std::lround(1.4 * fm.height())) + fm.ascent(), r.Zustand);
        }
    });
}

// The rows of the box panel below its tab (whose height depends on the font): the check boxes
// each as wide as its caption needs (at least as designed), then the toggle buttons, then the
// range edits.
void OrdneSchalter(TGraphik &g)
{
    // Places of the 100 % layout at the interface scale, so the rows match the scaled controls.
    const auto L = [&g](int wert) { return SkaliereLaenge(wert, g.gross); };
    // The rows start at the designed height or just below the tab bar, whichever is lower. Only a
    // direct child is searched for, so a tab bar nested deeper in the panel is not taken by
    // mistake.
    int oben = L(18);
    if (auto *reiter = g.TroupBox2_2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
        oben = std::max(oben, reiter->geometry().bottom() + 1);
    int x = 4;
    for (const TSchalter &s : kSchalter) {
        auto *w = GibElement<QAbstractButton>(&g, s.name);
        if (!w)
            continue;
        if (s.knopf) {
            // Toggle buttons keep their size and x and move only to the second row, 19 design
            // pixels below the check boxes.
            w->move(L(s.ort.x()), oben + L(19));
        } else {
            // No narrower than designed: a caption that a smaller font once fitted does not
            // narrow its box for good.
            w->setGeometry(x, oben, std::max(w->sizeHint().width(), L(s.ort.width())), L(s.ort.height()));
            // Each check box starts where the one before ends, plus 2. At 100 % a first caption
            // that needs 80 pixels instead of the designed 64 puts the next box at 4 + 80 + 2 =
            // 86.
            x += w->width() + 2;
        }
    }
    for (const auto &f : kFarbschemata)
        if (auto *k = GibElement<QToolButton>(&g, f.name))
            k->move(k->x(), oben + L(19));
    if (auto *k = GibElement<QToolButton>(&g, "SpeedButton67"))
        k->move(k->x(), oben + L(19));
    for (const TBereichsfeld &f : kBereiche)
        if (auto *edit = GibElement<QLineEdit>(&g, f.name))
            edit->move(edit->x(), oben + L(40));
    for (const TAchsnamenfeld &f : kAchsnamen)
        if (auto *edit = GibElement<QLineEdit>(&g, f.name))
            edit->move(edit->x(), oben + L(40));
}

void PlatziereGruppe(TGraphik &g, QWidget *gruppe)
{
    OrdneSchalter(g);
    const QRect panel = g.TroupBox2_2->geometry();
    // The minimum width was set by `BaueRaumleiste` to the end of the first button row, so a
    // narrow panel does not cut off the slider or "Reset".
    const int breite = std::max(panel.width(), gruppe->minimumWidth());
    int oben = panel.bottom() + 3;
    // Below the kind pages of "Vollbild" too where it reaches under them.
    if (g.PageControl1_2 && g.PageControl1_2->isVisibleTo(&g)) {
        // Only pages that reach under the group from the left count, and only if they end lower
        // than the panel. `QRect::bottom()` is the last row inside, so adding 3 leaves two free
        // rows of pixels.
        const QRect seiten = g.PageControl1_2->geometry();
        if (seiten.left() < panel.x() + breite && seiten.bottom() + 3 > oben)
            oben = seiten.bottom() + 3;
    }
    // The second button row ends at 42 + 22 = 64 in design pixels, so 68 holds it with a small
    // margin.
    gruppe->setGeometry(panel.x(), oben, breite, SkaliereLaenge(68, g.gross));
}

// Places the group again when the box panel or the kind pages move, change their size, show
// or hide.
class TRaumgruppenplatz : public TFensterfilter
{
public:
    TRaumgruppenplatz(TGraphik &g, QWidget *gruppe) : TFensterfilter(&g, gruppe), g_(g), gruppe_(gruppe)
    {
        Beobachte(g.TroupBox2_2);
        Beobachte(g.PageControl1_2);
    }

protected:
    bool Filtere(QObject *objekt, QEvent *e) override
    {
        // Only the two reference widgets trigger a new placing. `PlatziereGruppe` moves the group
        // and the controls inside the panel but neither of these two, so it does not set itself
        // off again.
        const bool bezug = objekt == g_.TroupBox2_2 || objekt == g_.PageControl1_2;
        if (bezug && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show
                      || e->type() == QEvent::Hide))
            PlatziereGruppe(g_, gruppe_);
        return false;
    }

private:
    TGraphik &g_;
    QWidget *gruppe_;
};

} // namespace

QIcon Wuerfelschemabild(TColor hintergrund, TColor flaeche, TColor rahmen)
{
    QPixmap bild(14, 14);
    bild.fill(Farbe(hintergrund));
    QPainter maler(&bild);
    maler.setPen(Farbe(rahmen));
    maler.setBrush(Farbe(flaeche));
    // With a pen of one pixel the frame covers pixels 3 to 10 in both directions, which leaves a
    // border of three pixels on each side of the 14 by 14 picture.
    maler.drawRect(3, 3, 7, 7);
    return QIcon(bild);
}

void ZeigeRaumachsnamen(TGraphik &g)
{
    if (!g.Rot3D1)
        return;
    // The previous value is put back instead of false, because `UebertragePlot3dSpeicher2` calls
    // this with the guard already raised and still needs it afterwards.
    const bool vorher = g.resetmode3D2;
    g.resetmode3D2 = true;
    for (const TAchsnamenfeld &f : kAchsnamen)
        if (auto *edit = GibElement<QLineEdit>(&g, f.name))
            edit->setText(g.Rot3D1->*f.betrachter);
    g.resetmode3D2 = vorher;
}

// Accepts the name of a viewer button or of its twin at the surface chart; which of the two is
// turned depends on the module shown, not on the name. An unknown name does nothing.
void Blickknopfklick(TGraphik &g, const char *name)
{
    for (const TBlickknopf &k : kBlickknoepfe)
        if (qstrcmp(k.name, name) == 0 || (k.diagrammknopf && qstrcmp(k.diagrammknopf, name) == 0))
            Blickknopf(g, k);
}

std::optional<int> RaumLupenstellung(double lupe, int m)
{
    if (m <= 0)
        return std::nullopt;
    const double p = 541 - lupe * 585 * 400 / m;
    // Tested before rounding, since `lround` has no defined result for NaN. Finite values outside
    // the slider are clamped: magnification 0 would give 541 and becomes 485.
    if (!std::isfinite(p))
        return std::nullopt;
    return int(std::lround(std::clamp(p, 1.0, 485.0)));
}

void RaumleisteDrehschritt(TGraphik &g)
{
    if (!BetrachterZeigt(g) || !g.Rot3D1)
        return;
    // Direction and speed come from the rotation code in the record, as `RotationGeklickt` stored
    // it.
    DreheRaumbetrachter(*g.Rot3D1, Plot3dSpeicher2.rotzahl, Plot3dSpeicher2.ViewAngleX, Plot3dSpeicher2.ViewAngleZ);
    ZeigeBlickwinkel(TRot3DBlickwinkel(*g.Rot3D1));
}

// Reads a multiple or a fraction of pi or a plain number. Empty text returns false and leaves
// `wert` untouched.
bool LiesRaumbereich(const QString &text, QChar trenner, double &wert)
{
    QString t = text.trimmed().toUpper();
    if (t.isEmpty())
        return false;
    double vorzeichen = 1;
    QString rest = t;
    // The sign is split off only for comparing with the pi forms; a plain number is read at the
    // end from `t`, with its sign still in place.
    if (rest.startsWith(QLatin1Char('-'))) {
        vorzeichen = -1;
        rest.remove(0, 1);
    }
    const double pi = std::numbers::pi;
    if (rest == QLatin1String("PI")) {
        wert = vorzeichen * pi;
        return true;
    }
    // Only the divisors 2, 3 and 4 are known here: "-pi/3" gives about -1.0472. Text with another
    // divisor falls through to the number reader.
    for (int n = 2; n <= 4; ++n)
        if (rest == QStringLiteral("PI/%1").arg(n)) {
            wert = vorzeichen * pi / n;
            return true;
        }
    // Whole multiples from 2 to 15, with or without the asterisk: "3pi" and "3*PI" both give about
    // 9.4248.
    for (int k = 2; k <= 15; ++k)
        if (rest == QStringLiteral("%1PI").arg(k) || rest == QStringLiteral("%1*PI").arg(k)) {
            wert = vorzeichen * k * pi;
            return true;
        }
    return LiesBereichszahl(t, trenner, wert);
}

std::optional<QColor> WaehleRaumfarbe(QWidget *eltern, const QColor &start)
{
    // A registered chooser replaces the dialog altogether, and its result is passed on as it is,
    // including "no colour".
    if (Farbwahl())
        return Farbwahl()(start);
    const QColor farbe = QColorDialog::getColor(start, GibFragendesFenster(eltern));
    // A cancelled dialog returns an invalid colour. It is turned into an empty result, so callers
    // keep the old colour.
    if (!farbe.isValid())
        return std::nullopt;
    return farbe;
}

void RaumAnimatorNachRotieren(TGraphik &g)
{
    AnimatorNachRotation(g);
}

void ZeigeRaumbereiche(TGraphik &g, const std::function<QString(double)> &text)
{
    const TFunktionSpeicher &r = Bereichssatz();
    // Unset ranges leave the edits alone. Writing zeros here would destroy the texts that
    // `UebernimmUngesetzteBereiche` later reads into the record.
    if (BereicheUngesetzt(r))
        return;
    for (const TBereichsfeld &f : kBereiche)
        if (auto *edit = GibElement<QLineEdit>(&g, f.name))
            edit->setText(text(r.*f.feld));
}

void SetzeRaumFarbwahl(TRaumFarbwahl wahl)
{
    // Handing over an empty chooser brings the colour dialog back.
    Farbwahl() = std::move(wahl);
}

void RaumleisteLupeGeaendert(TGraphik &g)
{
    // While the stored state is being transferred, the slider's signal must not write back into
    // the record.
    if (g.resetmode3D2 || !g.Rot3D1)
        return;
    TRot3D &v = *g.Rot3D1;
    v.Magnification = RaumLupe(g.TrackbarV2->value(), std::max(1, std::min(v.width(), v.height())));
    // Axis names and numbers get the text size of the new magnification here, so zooming needs
    // only the repaint below and no new scene.
    v.SetzeMarkengroesse(RaumTextgroesse(v.Magnification, g.DPIKorrektur));
    Plot3dSpeicher2.Magnification = v.Magnification;
    Plot3dSpeicher2.Trackbarvposition = g.TrackbarV2->value();
    v.Repaint();
}

namespace {

void BaueRaumleiste(TGraphik &g, QGroupBox *&gruppe);

} // namespace

void OrdneRaumleiste(TGraphik &g)
{
    // Places an existing toolbar but does not build one, so layout code may call this before the
    // module has been used.
    if (!g.property("raumleiste").toBool())
        return;
    if (auto *gruppe = GibElementFallsGebaut<QGroupBox>(&g, QLatin1String(kGruppe)))
        PlatziereGruppe(g, gruppe);
}

void ErzeugeRaumleiste(TGraphik &g)
{
    auto *gruppe = GibElement<QGroupBox>(&g, kGruppe);
    // The group alone does not prove that the toolbar was built, so the window's property is asked
    // as well. Building a second time would connect each handler twice.
    if (gruppe && g.property("raumleiste").toBool()) {
        PlatziereGruppe(g, gruppe);
        return;
    }
    // Built with the places of the 100 % layout, taking the scale with the window.
    BaueImEntwurfsmass([&g, &gruppe] { BaueRaumleiste(g, gruppe); });
    PlatziereGruppe(g, gruppe);
}

namespace {

void BaueRaumleiste(TGraphik &g, QGroupBox *&gruppe)
{
    if (!gruppe) {
        gruppe = new QGroupBox(&g);
        gruppe->setObjectName(QString::fromLatin1(kGruppe));
        gruppe->setVisible(BetrachterZeigt(g));
    }
    // Set before the controls are made: a call of `ErzeugeRaumleiste` that arrives during the
    // build only places the group and does not start a second build.
    g.setProperty("raumleiste", true);
    int x = 4;
    for (const TBlickknopf &k : kBlickknoepfe) {
        auto *knopf = Hole<QToolButton>(g, k.name, gruppe);
        knopf->setText(QString::fromUtf8(k.text));
        const int breite = knopf->sizeHint().width();
        knopf->setGeometry(x, 18, breite, 22);
        x += breite + 1;
        // `k` refers to an entry of the static table, so the captured reference stays valid after
        // the loop.
        QObject::connect(knopf, &QToolButton::clicked, &g, [&g, &k] { Blickknopf(g, k); });
    }
    auto *label34 = Hole<QLabel>(g, "Label34", gruppe), *label35 = Hole<QLabel>(g, "Label35", gruppe);
    label34->setGeometry(x + 4, 20, 36, 18);
    label35->setGeometry(x + 40, 20, 36, 18);
    x += 80;
    SetzeBlickwinkelAnzeige([label34, label35](const QString &z, const QString &xWinkel) {
        label34->setText(z);
        label35->setText(xWinkel);
    });
    // The display callback holds plain pointers to the two labels. It is cleared when the first
    // one goes, so that later angles are not written into deleted widgets.
    QObject::connect(label34, &QObject::destroyed, [] { SetzeBlickwinkelAnzeige({}); });
    g.TrackbarV2->setParent(gruppe);
    g.TrackbarV2->setGeometry(x, 19, 90, 20);
    // Giving a widget a new parent hides it, so the slider has to be shown again.
    g.TrackbarV2->show();
    x += 94;
    QObject::connect(g.TrackbarV2, &QSlider::valueChanged, &g, [&g] { RaumleisteLupeGeaendert(g); });
    auto *reset = Hole<QToolButton>(g, "ButtV2", gruppe);
    reset->setText(QStringLiteral("Reset"));
    reset->setGeometry(x, 18, reset->sizeHint().width(), 22);
    x += reset->width() + 4;
    gruppe->setMinimumWidth(x);
    // Only moves the slider; magnification, record and repaint follow from its signal.
    QObject::connect(reset, &QToolButton::clicked, &g, [&g] { g.TrackbarV2->setValue(409); });

    // Second row: rotation.
    auto *rotieren = Hole<QToolButton>(g, "Rot3DB2", gruppe);
    rotieren->setCheckable(true);
    rotieren->setText(QStringLiteral("Rotieren"));
    rotieren->setGeometry(4, 42, rotieren->sizeHint().width(), 22);
    int rx = rotieren->geometry().right() + 4;
    const char *const glyphen[] = {"rotate_horizontal", "rotate_vertical", "rotate_diagonal"};
    for (int i = 0; i < 3; ++i) {
        auto *knopf = Hole<QToolButton>(g, kRichtungen[i], gruppe);
        knopf->setCheckable(true);
        // Exclusive among the checkable siblings that also have this property. "Rotieren" and the
        // fast button share the parent but lack it, so they switch independently.
        knopf->setAutoExclusive(true);
        knopf->setGeometry(rx, 42, 24, 22);
        SetzeGlyphe(knopf, QLatin1String(glyphen[i]));
        rx += 25;
    }
    auto *schnell = Hole<QToolButton>(g, "rot3dbs2", gruppe);
    schnell->setCheckable(true);
    schnell->setGeometry(rx + 4, 42, 24, 22);
    SetzeGlyphe(schnell, QStringLiteral("rotate_fast"));
    // One handler for all five, because the rotation code is worked out from the state of the
    // whole row and not from the button clicked.
    for (const char *name : {"Rot3DB2", "rot3dbw2", "rot3dbu2", "rot3dbd2", "rot3dbs2"})
        QObject::connect(GibElement<QToolButton>(&g, name), &QToolButton::clicked, &g, [&g] { RotationGeklickt(g); });

    for (const TSchalter &s : kSchalter) {
        QAbstractButton *w;
        if (s.knopf) {
            auto *k = Hole<QToolButton>(g, s.name, g.TroupBox2_2);
            k->setCheckable(true);
            w = k;
        } else {
            w = Hole<QCheckBox>(g, s.name, g.TroupBox2_2);
        }
        w->setText(QString::fromUtf8(s.text));
        SetzeEntwurfsplatz(w, s.ort);
        w->show();
        // Copies the pointer to a string literal, which outlives the loop and the window.
        const char *name = s.name;
        // Connected to `clicked` and not to `toggled`, so the transfer of the stored state can set
        // the switches without running their handlers.
        QObject::connect(w, &QAbstractButton::clicked, &g, [&g, name] { SchalterGeklickt(g, name); });
    }
    int fx = 222;
    for (const auto &f : kFarbschemata) {
        auto *knopf = Hole<QToolButton>(g, f.name, g.TroupBox2_2);
        knopf->setIcon(SchemaBild(f.schema));
        SetzeEntwurfsplatz(knopf, {fx, 38, 22, 20});
        fx += 24;
        const int schema = f.schema;
        QObject::connect(knopf, &QToolButton::clicked, &g, [&g, schema] { FarbschemaGeklickt(g, schema); });
    }
    auto *linienfarbe = Hole<QToolButton>(g, "SpeedButton67", g.TroupBox2_2);
    linienfarbe->setText(QStringLiteral("A"));
    SetzeEntwurfsplatz(linienfarbe, {96, 38, 20, 20});
    QObject::connect(linienfarbe, &QToolButton::clicked, &g, [&g] { LinienfarbeGeklickt(g); });
    for (const auto &b : kBildteile) {
        auto *form = Hole<TFormShape>(g, b.name, g.TroupBox2_2);
        SetzeEntwurfsplatz(form, b.ort);
        form->raise();
        (new TBildklick(g, b.teil, form))->Beobachte(form);
    }
    // The caption drawn into the view: its text and whether it shows.
    QObject::connect(g.EditBeschrift3D, &QLineEdit::textEdited, &g, [&g](const QString &text) {
        if (g.resetmode3D2 || (Form1 && Form1->beispielmode))
            return;
        Bereichssatz().Zustand = text;
        // The caption is painted over the picture at each paint, so typing needs no new scene.
        g.Rot3D1->Repaint();
    });
    QObject::connect(g.CheckBoxBeschriftRot3D, &QCheckBox::clicked, &g, [&g](bool an) {
        Bereichssatz().checked = an;
        if (!g.resetmode3D2)
            Rufe(Dienste().ZeichneRaummodul);
    });
    int bx = 4;
    for (const TBereichsfeld &f : kBereiche) {
        auto *edit = Hole<QLineEdit>(g, f.name, g.TroupBox2_2);
        edit->setText(QString::fromUtf8(f.text));
        SetzeEntwurfsplatz(edit, {bx, 60, 44, 20});
        edit->show();
        bx += 46;
        QObject::connect(edit, &QLineEdit::textEdited, &g, [&g, edit, &f] { BereichGeaendert(g, edit, f); });
    }
    // The axis names after the ranges, one letter each.
    bx += 2;
    // The six range edits end the count at 4 + 6 * 46 = 280, so the names start at 282, 298 and
    // 314. The last one ends at 329, right before the box picture at 330.
    for (const TAchsnamenfeld &f : kAchsnamen) {
        auto *edit = Hole<QLineEdit>(g, f.name, g.TroupBox2_2);
        edit->setText(QString::fromUtf8(f.text));
        SetzeEntwurfsplatz(edit, {bx, 60, 15, 20});
        edit->setAlignment(Qt::AlignCenter);
        edit->show();
        bx += 16;
        QObject::connect(edit, &QLineEdit::textEdited, &g, [&g, edit, &f] { AchsnameGeaendert(g, edit, f); });
    }
    VerbindeMaus(g);
    Rufe(Dienste().BeschrifteFenster, QStringLiteral("TGraphik"));
    // Placed after the captions have been set in the current language, because the widths of the
    // check boxes depend on them.
    PlatziereGruppe(g, gruppe);
    // The group hangs below the box panel wherever a layout moves the panel ("Vollbild" puts
    // the top rows lower).
    new TRaumgruppenplatz(g, gruppe);
    // Has to come last: the transfer uses several of the controls made above without testing
    // whether they exist.
    UebertrageRaumansichtInLeiste(g);
}

} // namespace

void UebertrageRaumansichtInLeiste(TGraphik &g)
{
    if (!Gebaut(g, kGruppe))
        return;
    // Saved and put back, so a caller that already holds the handlers off keeps them off.
    const bool vorher = g.resetmode3D2;
    g.resetmode3D2 = true;
    const TPlot3DSpeicher &p = Plot3dSpeicher2;
    const TBoundBoxStyle stil = RaumBoxstil(p.Boundboxstyle);
    Setze(g, "Würfel3D2", stil != bbNone);
    // Without a box "Flächen" keeps the stored state, disabled.
    Setze(g, "farbig3d2", stil == bbNone ? p.farbig3dchecked : stil == bbFaces);
    GibElement<QCheckBox>(&g, "farbig3d2")->setEnabled(stil != bbNone);
    Setze(g, "farbeIn3d2", p.Isometric);
    Setze(g, "Vorhang3d2", p.Vorhang3Dchecked);
    Setze(g, "skaliert3d3", p.Skaliert3Dchecked);
    Setze(g, "Zahlen3d3", p.OhneGitter3Ddown);
    GibElement<QToolButton>(&g, "Zahlen3d3")->setEnabled(p.Skaliert3Dchecked);
    Setze(g, "xyEb", p.NormalesGitter3Ddown);
    Setze(g, "xzEb", p.GrossesGitter3ddown);
    Setze(g, "yzEb", p.KleinesGitter3Ddown);
    // A stored position outside 1 to 485 is brought to the nearer end of that range.
    g.TrackbarV2->setValue(std::clamp(p.Trackbarvposition, 1, 485));
    // Halves the fast codes: 2 becomes 1, -2 becomes -1 and -6 becomes -3. The slow codes 1, -1
    // and -3 pass unchanged.
    const int richtung = std::abs(p.rotzahl) == 2 || p.rotzahl == -6 ? p.rotzahl / 2 : p.rotzahl;
    // Any other code, such as 0, leaves the direction and fast buttons as they are.
    if (richtung == 1 || richtung == -1 || richtung == -3) {
        Setze(g, richtung == 1 ? "rot3dbw2" : richtung == -1 ? "rot3dbu2" : "rot3dbd2", true);
        // The code was halved above exactly when it stood for the fast rotation, so a difference
        // means the fast button is down.
        Setze(g, "rot3dbs2", richtung != p.rotzahl);
    }
    Setze(g, "Rot3DB2", p.Rot3DBdown);
    ZeigeWuerfelbild(g);
    const TFunktionSpeicher &r = Bereichssatz();
    g.EditBeschrift3D->setText(r.Zustand);
    g.CheckBoxBeschriftRot3D->setChecked(r.checked);
    ZeigeRaumbereiche(g, FormatierePiBruch);
    g.resetmode3D2 = vorher;
}

// Opposite direction of the transfer: viewer and toolbar into the record. Names and colours are
// taken only on request, otherwise the stored ones stay.
void Plot3dSpeicher2AusAnsicht(const TGraphik &g, bool mitNamenUndFarben)
{
    if (!g.Rot3D1)
        return;
    const TRot3D &v = *g.Rot3D1;
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    p.Boundboxstyle = RaumBoxstilImSatz(v.BoundBoxStyle);
    if (mitNamenUndFarben) {
        p.AxNamex = v.AxNameX;
        p.AxNamey = v.AxNameY;
        p.Axnamez = v.AxNameZ;
        p.ColorBakGnd = v.ColorChart;
        p.ColorCubeFacehigh = v.ColorCubeFaceHigh;
        p.ColorCubeFaceLow = v.ColorCubeFaceLow;
        p.ColorCubeFrame = v.ColorCubeFrame;
        p.ColorCubeHidLin = v.ColorCubeHidLin;
    }
    p.ViewAngleX = v.GetViewAngleX();
    p.ViewAngleZ = v.GetViewAngleZ();
    if (g.TrackbarV2)
        p.Trackbarvposition = g.TrackbarV2->value();
    // Without the toolbar each switch would read as false and overwrite the stored state, so only
    // the viewer's part and the slider are taken then.
    if (!Gebaut(g, kGruppe))
        return;
    p.Rot3DBdown = Unten(g, "Rot3DB2");
    p.würfel3Dchecked = Unten(g, "Würfel3D2");
    p.farbig3dchecked = Unten(g, "farbig3d2");
    p.Vorhang3Dchecked = Unten(g, "Vorhang3d2");
    p.Skaliert3Dchecked = Unten(g, "skaliert3d3");
}

void UebernimmUngesetzteBereiche(const TGraphik &g)
{
    TFunktionSpeicher &r = Bereichssatz();
    // Only a wholly unset record is filled, so ranges already stored are not replaced by the texts
    // of the edits.
    if (!BereicheUngesetzt(r))
        return;
    for (const TBereichsfeld &f : kBereiche)
        if (auto *edit = GibElement<QLineEdit>(&g, f.name)) {
            double wert = 0;
            // Text that cannot be read leaves that end at 0. Untouched edits give their form
            // texts, such as -30 to 30 for x and -5 to 55 for z.
            if (LiesRaumbereich(edit->text(), DecimalSeparator(), wert))
                r.*f.feld = wert;
        }
}

TRaumszenenSchalter RaumszenenSchalterAusLeiste(const TGraphik &g)
{
    // Starts from the record, which also supplies the kind, and lets the buttons override the
    // switches they stand for. Without a toolbar the record's values are used as they are.
    TRaumszenenSchalter s = RaumszenenSchalterAusSpeicher();
    if (!Gebaut(g, kGruppe))
        return s;
    s.Zahlen = Unten(g, "Zahlen3d3");
    s.Achsen = Unten(g, "skaliert3d3");
    s.GitterXY = Unten(g, "xyEb");
    s.GitterXZ = Unten(g, "xzEb");
    s.GitterYZ = Unten(g, "yzEb");
    s.Farbig = Unten(g, "farbeIn3d2");
    return s;
}
