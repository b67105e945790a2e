/*
 * Builds the surface chart's colour controls twice, in the main window and in the graph window,
 * and keeps both sets in step with the chart, the current function row and the overview dialog.
 * The sets lie in a static array, index 0 for the main window and 1 for the graph window, beside a
 * parallel array with the drag state of their gauges. User actions on either set end in shared
 * handlers that update both sets, the chart and the row. The opposite way, from a stored function
 * to the controls, is uebertrageFunktion, which uses the flag resetmode3D to hold handlers off.
 * The controls must have been created before they can show anything; until then the handlers skip
 * what is absent.
 */
#include "space/surface_colours.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "shell/settings_record.h"
#include "platform/text_fit.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/overview_dialog.h"
#include "functions/overview_rules.h"
#include "platform/plot3d.h"
#include "platform/scale_gauge.h"
#include "shell/services.h"
#include "space/surface_panel.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module_switch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

namespace {

// The title of the surface colours' group for row `zeile`, in the interface language.
QString FarbenGraphTitel(int zeile)
{
    // The group is built with row 1 in its title; uebertrageFunktion later puts in
    // Funktionsnummer.
    return (Einstellungen.Sprache == 1 ? QStringLiteral(" Colors graph:  %1. ") : QStringLiteral(" Farben Graph:  %1. "))
        .arg(zeile);
}


// This object name is how the group is found again, and its presence also marks the main window's
// controls as built.
constexpr const char *kGruppe = "GroupBoxFarben3D";

// Converts channel by channel, so nothing depends on how either type packs its bytes. AlsFarbe is
// the way back and drops the alpha value.
QColor Farbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor AlsFarbe(const QColor &c)
{
    return RGBColor(c.red(), c.green(), c.blue());
}

// The array lives until the program ends, so references to its elements may be kept.
std::array<TFarbfeldzwillinge, 2> &Zwillinge()
{
    static std::array<TFarbfeldzwillinge, 2> z;
    return z;
}

// Same index as Zwillinge(). The gauge callbacks capture references to these elements, which is
// why they need static storage.
std::array<TDichteZug, 2> &Zuege()
{
    static std::array<TDichteZug, 2> z;
    return z;
}

// Looked up afresh on each call, because the graph window or its chart may not exist; callers test
// for null.
TPlot3D *Chart()
{
    return Graphik ? Graphik->Plot3D1 : nullptr;
}

void Uebersicht()
{
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
}

// Painting of the chart held off for the lifetime, released at the end.
class TMalpause
{
public:
    TMalpause()
    {
        if (TPlot3D *c = Chart())
            c->SetSuppressPaint(true);
    }
    ~TMalpause()
    {
        if (TPlot3D *c = Chart())
            c->SetSuppressPaint(false);
    }
    // A copy's destructor would release the painting while the first object still wants it held.
    TMalpause(const TMalpause &) = delete;
    TMalpause &operator=(const TMalpause &) = delete;
};

// The order fixes the field numbers used by TFeldmaus and SetzeFlaechenfarbe: 0 high, 1 middle, 2
// low. The pointers are null until the window's controls are built.
std::array<TFormShape *, 3> Felder(const TFarbfeldzwillinge &w)
{
    return {w.ShapeOben, w.ShapeMitte, w.Shapeunten};
}

void SetzeFeld(TFormShape *s, TColor farbe)
{
    if (!s)
        return;
    // Pen and brush get the same colour, so no border shows. The hover code relies on this when it
    // restores the pen from the brush.
    s->setzePinsel(Farbe(farbe));
    s->setzeStift(Farbe(farbe));
}

// The swatches of one window for two or three colours: the far edge of the low swatch stays.
void OrdneFelderAn(TFarbfeldzwillinge &w, bool zwei)
{
    if (!w.ShapeOben || !w.ShapeMitte || !w.Shapeunten)
        return;
    const auto lage = [&w](const TFormShape *s) {
        // Reduces both layouts to a start and a length along one axis, so the same calculation
        // serves side by side and stacked swatches.
        return w.waagerecht ? std::pair{s->x(), s->width()} : std::pair{s->y(), s->height()};
    };
    const auto [oa, ol] = lage(w.ShapeOben);
    const auto [ma, ml] = lage(w.ShapeMitte);
    const auto [ua, ul] = lage(w.Shapeunten);
    // The last value tells whether three swatches are laid out at present. isHidden() is asked
    // rather than isVisible(), which would also be false while just the surrounding group is
    // hidden.
    const TFarbfelder neu = OrdneFarbfelder({oa, ol, ma, ml, ua, ul, !w.ShapeMitte->isHidden()}, zwei);
    const auto setze = [&w](TFormShape *s, int a, int l) {
        if (w.waagerecht)
            s->setGeometry(a, s->y(), l, s->height());
        else
            s->setGeometry(s->x(), a, s->width(), l);
    };
    // Only the outer two swatches are moved; the middle one keeps its geometry and is shown or
    // hidden.
    setze(w.ShapeOben, neu.obenTop, neu.obenHoehe);
    setze(w.Shapeunten, neu.untenTop, neu.untenHoehe);
    w.ShapeMitte->setHidden(!neu.mitteSichtbar);
}

// The glyph of a colour preset: its three colours as stripes.
QIcon Vorgabebild(const TFarbvorgabe &v)
{
    // Three stripes of 5 pixels fill rows 0-4, 5-9 and 10-14. They cover the whole pixmap, whose
    // content is undefined after construction.
    QPixmap bild(15, 15);
    QPainter p(&bild);
    const TColor farben[3] = {v.hoch, v.mitte, v.tief};
    for (int k = 0; k < 3; ++k)
        p.fillRect(0, k * 5, 15, 5, Farbe(farben[k]));
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, 14, 14);
    return QIcon(bild);
}

// Hover and click of a swatch.
class TFeldmaus : public QObject
{
public:
    TFeldmaus(TFormShape *s, int feld) : QObject(s), s(s), feld(feld) {}
    // Returning true swallows a press; hover events are passed on after the pen has changed.
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Enter:
            s->setzeStift(Qt::gray);
            break;
        case QEvent::Leave:
            // Reads the brush now instead of a remembered colour, so a colour set while the mouse
            // was over the swatch is kept.
            s->setzeStift(s->pinsel());
            break;
        case QEvent::MouseButtonPress: {
            // While a function is being transferred a press is swallowed without opening the
            // chooser.
            if (Graphik && Graphik->resetmode3D)
                return true;
            // The swatch may be destroyed while the colour is being chosen. This filter is its
            // child and would go with it, so the guard must be tested before feld is read.
            const QPointer<TFormShape> wache(s);
            const std::optional<TColor> wahl =
                TUebersicht_Dlg::WaehleFarbe(s->window(), AlsFarbe(s->pinsel()));
            if (wahl && wache)
                SetzeFlaechenfarbe(feld, *wahl);
            // SetzeFlaechenfarbe does not refresh the overview, so that is done here, also after a
            // cancelled choice.
            Uebersicht();
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    TFormShape *s;
    int feld;
};

// The controls of one window in `eltern`; `waagerecht`: swatches side by side.
struct TFarblage
{
    // Rectangles are relative to the parent widget. vorgaben is the corner of the first preset
    // button, and the others follow to the right at vorgabeschritt.
    QRect zwei, drei, oben, mitte, unten, gauge, reset;
    QPoint vorgaben;
    int vorgabeschritt, vorgabegroesse;
};

// Overwrites the pointers stored for this window, so it must run once per window;
// ErzeugeFlaechenfarben sees to that.
void ErzeugeFenster(int fenster, QWidget *eltern, const TFarblage &l, const char *resetname)
{
    TFarbfeldzwillinge &w = Zwillinge()[std::size_t(fenster)];
    w.waagerecht = fenster == 0;
    const auto neu = [eltern](auto *widget, const char *name, const QRect &r) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(r);
        return widget;
    };
    w.ZweiFarben = neu(new QRadioButton(QStringLiteral("2 Farben"), eltern), "ZweiFarben", l.zwei);
    w.DreiFarben = neu(new QRadioButton(QStringLiteral("3 Farben"), eltern), "DreiFarben", l.drei);
    auto *gruppe = new QButtonGroup(eltern);
    gruppe->addButton(w.ZweiFarben);
    gruppe->addButton(w.DreiFarben);
    // Set before the signals are connected further down, so building the controls runs no handler.
    // It agrees with the middle swatch being hidden below.
    w.ZweiFarben->setChecked(true);
    w.ShapeOben = neu(new TFormShape(eltern), "ShapeOben", l.oben);
    w.ShapeMitte = neu(new TFormShape(eltern), "ShapeMitte", l.mitte);
    w.Shapeunten = neu(new TFormShape(eltern), "Shapeunten", l.unten);
    SetzeFeld(w.ShapeOben, clYellow);
    SetzeFeld(w.ShapeMitte, clAqua);
    SetzeFeld(w.Shapeunten, clFuchsia);
    w.ShapeMitte->hide();
    int feld = 0;
    // feld counts along the order of Felder(), so each filter reports the number that
    // SetzeFlaechenfarbe expects.
    for (TFormShape *s : Felder(w)) {
        s->setCursor(Qt::PointingHandCursor);
        s->installEventFilter(new TFeldmaus(s, feld++));
    }
    for (std::size_t k = 0; k < Farbvorgaben.size(); ++k) {
        const TFarbvorgabe &v = Farbvorgaben[k];
        // In the main window, with start 184 and step 22, the four buttons stand at x 184, 206,
        // 228 and 250; in the graph window, with 20 and 15, at 20, 35, 50 and 65.
        auto *knopf = neu(new QToolButton(eltern), v.knopf,
                          QRect(l.vorgaben + QPoint(int(k) * l.vorgabeschritt, 0),
                                QSize(l.vorgabegroesse, l.vorgabegroesse)));
        knopf->setIcon(Vorgabebild(v));
        knopf->setAutoRaise(true);
        // The captured reference points into the constant array Farbvorgaben, which outlives the
        // buttons.
        QObject::connect(knopf, &QToolButton::clicked, knopf, [&v] { WendeFarbvorgabeAn(v); });
    }
    w.SGauge1 = neu(new TScaleGauge(eltern), "SGauge1", l.gauge);
    TDichteZug &zug = Zuege()[std::size_t(fenster)];
    // Only notes the pointer's x; the drag handler below reads it through the same zug.
    w.SGauge1->OnMouseMove = [&zug](TScale *, Qt::MouseButtons, int x, int) { zug.merkgaugex = x; };
    w.SGauge1->OnMouseMoveInGauge = [&zug](TScaleGauge *g, bool, Qt::MouseButtons knoepfe, double pos) {
        DichteMausBewegt(*g, zug, knoepfe & Qt::LeftButton, pos);
    };
    auto *reset = neu(NeuerKnopf(eltern, QStringLiteral("0")), resetname, l.reset);
    QObject::connect(reset, &QPushButton::clicked, reset, [] { ButtFClick(); });

    if (fenster == 0) {
        // The main window's radios act; the graph window's forward to them.
        QObject::connect(w.ZweiFarben, &QRadioButton::toggled, w.ZweiFarben,
                         [](bool an) { if (an) ZweiFarbenClick(true); });
        QObject::connect(w.DreiFarben, &QRadioButton::toggled, w.DreiFarben,
                         [](bool an) { if (an) ZweiFarbenClick(false); });
    } else {
        // These listen to clicked, not toggled, so a setChecked from the program does not send the
        // choice back to the main window.
        for (QRadioButton *r : {w.ZweiFarben, w.DreiFarben})
            QObject::connect(r, &QRadioButton::clicked, r, [r] {
                TFarbfeldzwillinge &haupt = Zwillinge()[0];
                QRadioButton *ziel = r->objectName() == QLatin1String("ZweiFarben") ? haupt.ZweiFarben
                                                                                      : haupt.DreiFarben;
                // Checking the main radio fires its toggled handler, which does the work; if it is
                // already checked nothing happens. Without a main window set the handler is called
                // directly.
                if (ziel)
                    ziel->setChecked(true);
                else
                    ZweiFarbenClick(r == Zwillinge()[1].ZweiFarben);
            });
    }
}

// Places the main window's group in the row of the kind buttons, between the kind tabs and
// the row "Senkrechte", "Flächen", "Punkte" below, and the examples' group beside the
// accessory group at the bottom.
void PlatziereGruppe()
{
    if (!Form1 || !Form1->TabControl3)
        return;
    if (auto *gruppe = GibElement<QGroupBox>(Form1, QString::fromLatin1(kGruppe))) {
        const QRect tabs = Form1->TabControl3->geometry();
        // Fallback height for when the row below cannot be used as the lower limit.
        int unten = tabs.bottom() + 1 + SkaliereLaenge(48, Graphik && Graphik->gross);
        // Positions can be compared only within the same parent, and the row must really lie below
        // the tabs.
        if (QWidget *reihe = GibElement<QWidget>(Form1, QStringLiteral("SpeedButton11")))
            if (reihe->parentWidget() == gruppe->parentWidget() && reihe->y() > tabs.bottom())
                unten = reihe->y() - 1;
        // QRect::bottom() is the last row inside the tabs. With bottom 100 and the button row at
        // 150, unten is 149 and the group covers 101 to 148, one pixel clear of the row.
        gruppe->setGeometry(tabs.x(), tabs.bottom() + 1, tabs.width(), unten - tabs.bottom() - 1);
        gruppe->raise();
        // Fitted at its place: a caption shrunk while the group had its first, smaller size
        // takes its own font again.
        PasseSchriftenAn(gruppe);
    }
    OrdneZubehoerzeileAn(true);
}

// The group " Beispiele " with the buttons of six surface examples.
void ErzeugeBeispielgruppe(TForm1 &f, QWidget *eltern)
{
    auto *box = new QGroupBox(QStringLiteral(" Beispiele "), eltern);
    box->setObjectName(QStringLiteral("BeispielBox"));
    box->hide();
    const char *knoepfe[] = {"SpeedButton217", "SpeedButton218", "SpeedButton219", "SpeedButton220",
                             "SpeedButton221", "SpeedButton222"};
    for (int k = 0; k < 6; ++k) {
        QToolButton *knopf = GibElement<QToolButton>(&f, QString::fromLatin1(knoepfe[k]));
        // A button that already exists is taken over into the box; otherwise one is created under
        // the same name, without a parent until the common setParent below.
        if (!knopf) {
            knopf = new QToolButton;
            knopf->setObjectName(QString::fromLatin1(knoepfe[k]));
        }
        knopf->setParent(box);  // placed with the accessory row
        QFont klein = knopf->font();
        klein.setPointSizeF(klein.pointSizeF() * 0.8);
        knopf->setFont(klein);
        // setParent hides a widget, so the button must be shown again; it then appears together
        // with its box, which is still hidden here.
        knopf->show();
    }
}

// The caption switch and texts below the chart write into the current row and repaint.
void VerbindeBeschriftung(TGraphik &g)
{
    // An edit that is already there is reused. A new one gets its text before the connection is
    // made, so the default text does not run the handler.
    auto *zweit = GibElementFallsGebaut<QLineEdit>(&g, QStringLiteral("Edit2BeschriftPlot3D"));
    if (!zweit) {
        zweit = new QLineEdit(&g);
        zweit->setObjectName(QStringLiteral("Edit2BeschriftPlot3D"));
        zweit->setText(QStringLiteral("Zusatz: 3D Plot"));
        zweit->hide();
    }
    const auto text = [&g] {
        if (AktuelleFunktion && g.EditBeschriftPlot3D)
            AktuelleFunktion->SetzeBeschrift1(g.EditBeschriftPlot3D->text());
        if (g.Plot3D1)
            g.Plot3D1->Repaint();
    };
    // The window is the context object of these connections, so they end with it and the captured
    // reference to g is not used afterwards.
    if (g.EditBeschriftPlot3D)
        QObject::connect(g.EditBeschriftPlot3D, &QLineEdit::textChanged, &g, text);
    QObject::connect(zweit, &QLineEdit::textChanged, &g, text);
    if (g.CheckBoxBeschriftPlot3D)
        QObject::connect(g.CheckBoxBeschriftPlot3D, &QCheckBox::toggled, &g, [&g](bool an) {
            if (AktuelleFunktion)
                AktuelleFunktion->SetzeCheckBeschrift(an);
            if (g.Plot3D1)
                g.Plot3D1->Repaint();
        });
}

} // namespace

// The array order is the button order from left to right. The first preset has the same colours
// the swatches receive when built.
const std::array<TFarbvorgabe, 4> Farbvorgaben = {{
    {"SpeedButtonfuchs", clYellow, clAqua, clFuchsia},
    {"SpeedButtonGelb", RGBColor(255, 236, 0), clRed, clAqua},
    {"SpeedButtonGreen", RGBColor(255, 128, 128), RGBColor(128, 255, 128), RGBColor(128, 128, 255)},
    {"SpeedButtonBlack", clWhite, clSilver, clBlack},
}};

// The index is not checked: fenster must be 0 or 1.
TFarbfeldzwillinge &Farbfeldzwilling(int fenster)
{
    return Zwillinge()[std::size_t(fenster)];
}

void ErzeugeFlaechenfarben(TForm1 &f, TGraphik &g)
{
    // The gauge pointer marks the graph window's set as built. Each half has its own mark, so
    // repeated calls build nothing twice.
    if (!Zwillinge()[1].SGauge1) {
        QWidget *panel = g.PanelFunk3D ? static_cast<QWidget *>(g.PanelFunk3D) : static_cast<QWidget *>(&g);
        ErzeugeFenster(1, panel,
                       {{20, 0, 62, 16}, {20, 16, 62, 16}, {2, 1, 14, 24}, {2, 17, 14, 16},
                        {2, 25, 14, 24}, {0, 52, 62, 22}, {63, 52, 17, 22}, {20, 34}, 15, 14},
                       "Buttf");
        // Covers every widget below the panel, not just the new ones. It belongs inside the
        // once-only block, as a second pass would shrink the fonts to 0.64 of their size.
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            QFont s = w->font();
            s.setPointSizeF(s.pointSizeF() * 0.8);
            w->setFont(s);
        }
        // Created at 125 % too: the colour choices take the panel's width where they need it.
        for (QRadioButton *r : {Zwillinge()[1].ZweiFarben, Zwillinge()[1].DreiFarben})
            VerbreitereFuerBeschriftung(r, panel->width());
        VerbindeBeschriftung(g);
    }
    // Only the main window's half is skipped by this return, which is why the graph window's half
    // comes first.
    if (GibElementFallsGebaut<QGroupBox>(&f, QString::fromLatin1(kGruppe)))
        return;
    // Built while 125 % is on (the first plot at that scale), the groups are placed at their
    // design sizes and take the scale with the window's own controls.
    BaueImEntwurfsmass([&f] {
        auto *gruppe = new QGroupBox(FarbenGraphTitel(1), f.Panel1 ? static_cast<QWidget *>(f.Panel1) : static_cast<QWidget *>(&f));
        gruppe->setObjectName(QString::fromLatin1(kGruppe));
        ErzeugeFenster(0, gruppe,
                       {{4, 15, 82, 15}, {4, 30, 82, 15}, {89, 15, 45, 15}, {119, 15, 30, 15},
                        {134, 15, 45, 15}, {88, 30, 142, 15}, {234, 30, 36, 15}, {184, 13}, 22, 16},
                       "ButtF");
        // Stays hidden until ZeigeFlaechenfarben(true) has placed it.
        gruppe->hide();
        ErzeugeBeispielgruppe(f, gruppe->parentWidget());
    });
}

void ZeigeFlaechenfarben(bool zeigen)
{
    if (!Form1)
        return;
    // Placed before being made visible, so the group comes up at its position with fitted fonts.
    if (zeigen)
        PlatziereGruppe();
    for (const char *name : {kGruppe, "BeispielBox"})
        if (auto *gruppe = GibElement<QGroupBox>(Form1, QString::fromLatin1(name)))
            gruppe->setVisible(zeigen);
    // The function panel they take the place of follows the kind (TForm1::buttonsanpassen).
    if (Graphik && Graphik->PanelFunk3D)
        Graphik->PanelFunk3D->setVisible(zeigen);
    // Without the chart the accessory row takes its full width again, "Beschriftung" and "2D"
    // with it.
    if (!zeigen)
        OrdneZubehoerzeileAn(false);
}

void ZweiFarbenClick(bool zwei)
{
    // A transfer sets the controls itself; acting here would write into the chart and the row in
    // between.
    if (Graphik && Graphik->resetmode3D)
        return;
    for (TFarbfeldzwillinge &w : Zwillinge())
        OrdneFelderAn(w, zwei);
    if (TPlot3D *c = Chart()) {
        c->ColorCodingMode = zwei ? ccmTwoColors : ccmThreeColors;
        c->Repaint();
    }
    if (AktuelleFunktion)
        AktuelleFunktion->SetzeZweifarbenchecked(zwei);
    TFarbfeldzwillinge &g = Zwillinge()[1];
    // Brings the graph window's radios into line with signals blocked. The button group clears the
    // other radio by itself, so just the chosen one is set.
    if (QRadioButton *r = zwei ? g.ZweiFarben : g.DreiFarben) {
        const QSignalBlocker stumm(r);
        r->setChecked(true);
    }
    Uebersicht();
}

// feld must be 0, 1 or 2, since it indexes the swatches unchecked. The overview is left to the
// caller, so a preset can set three colours and refresh it once.
void SetzeFlaechenfarbe(int feld, TColor farbe)
{
    for (TFarbfeldzwillinge &w : Zwillinge())
        SetzeFeld(Felder(w)[std::size_t(feld)], farbe);
    if (TPlot3D *c = Chart()) {
        (feld == 0 ? c->ColorHigh : feld == 1 ? c->ColorMid : c->ColorLow) = farbe;
        c->Repaint();
    }
    if (AktuelleFunktion) {
        if (feld == 0)
            AktuelleFunktion->SetzeColorHigh(std::int32_t(farbe));
        else if (feld == 1)
            AktuelleFunktion->SetzeColorMid(std::int32_t(farbe));
        else
            AktuelleFunktion->SetzeColorLow(std::int32_t(farbe));
    }
}

void WendeFarbvorgabeAn(const TFarbvorgabe &v)
{
    {
        // The repaint requests of the three calls fall into the pause, so no mixture of old and
        // new colours is painted. The inner braces end the pause before the overview is refreshed.
        const TMalpause pause;
        SetzeFlaechenfarbe(0, v.hoch);
        SetzeFlaechenfarbe(1, v.mitte);
        SetzeFlaechenfarbe(2, v.tief);
    }
    Uebersicht();
}

void DichteMausBewegt(TScaleGauge &gauge, TDichteZug &zug, bool links, double rMousePos)
{
    // Without the left button the value under the pointer is remembered as a distance from the
    // minimum: at position 3 on a gauge starting at -2 merkvalue is 5. A drag then starts from the
    // last value hovered over.
    if (!links) {
        zug.merkvalue = rMousePos - gauge.Min();
        return;
    }
    gauge.SetValue(GibGezogeneFarbdichte(zug.merkvalue, zug.merkgaugex, gauge.width()));
    // Read back from the gauge, so the twin, the chart and the row all get the value it actually
    // holds.
    const double wert = gauge.Value();
    // The dragged gauge is left out because it already has the value.
    for (TFarbfeldzwillinge &w : Zwillinge())
        if (w.SGauge1 && w.SGauge1 != &gauge)
            w.SGauge1->SetValue(wert);
    SetzeFarbdichte(wert);
    if (AktuelleFunktion)
        AktuelleFunktion->SetzeSGauge1value(wert);
    Uebersicht();
    if (Graphik)
        FlaecheZFensterGeaendert(*Graphik);
}

void ButtFClick()
{
    // Both gauges go to 0 directly, without the drag handler, so density, chart, row and overview
    // are updated here too.
    for (TFarbfeldzwillinge &w : Zwillinge())
        if (w.SGauge1)
            w.SGauge1->SetValue(0);
    SetzeFarbdichte(0);
    if (Graphik)
        FlaecheZFensterGeaendert(*Graphik);
    if (AktuelleFunktion)
        AktuelleFunktion->SetzeSGauge1value(0);
    Uebersicht();
}

namespace {

// Lowers both guard flags when the transfer ends, however it ends.
class TSchutzflaggen
{
public:
    // Both flags are simply lowered at the end, not restored to earlier values, so two of these
    // objects must not be nested.
    TSchutzflaggen()
    {
        if (Graphik)
            Graphik->resetmode3D = Graphik->resetmode3D2 = true;
    }
    ~TSchutzflaggen()
    {
        if (Graphik)
            Graphik->resetmode3D = Graphik->resetmode3D2 = false;
    }
    // A copy would lower the flags at its own end, while the transfer is still running.
    TSchutzflaggen(const TSchutzflaggen &) = delete;
    TSchutzflaggen &operator=(const TSchutzflaggen &) = delete;
};

// Writes straight to the controls instead of using SetzeFlaechenfarbe, so showing a function
// stores nothing in the current row.
void ZeigeFarben(TFarbfeldzwillinge &w, TColor hoch, TColor mitte, TColor tief, double dichte)
{
    SetzeFeld(w.ShapeOben, hoch);
    SetzeFeld(w.ShapeMitte, mitte);
    SetzeFeld(w.Shapeunten, tief);
    if (w.SGauge1)
        w.SGauge1->SetValue(dichte);
}

} // namespace

void uebertrageFunktion(const TFunktion &funk)
{
    // Lowered first because ZweiFarbenClick returns at once while resetmode3D is set, and the main
    // window's radio below has to reach it.
    if (Graphik)
        Graphik->resetmode3D = Graphik->resetmode3D2 = false;
    // A handler below may store into the current row, which may be `funk` itself: work on a
    // copy of what is shown.
    const bool zwei = funk.GibZweifarbenchecked();
    const TColor hoch = TColor(funk.GibColorHigh()), mitte = TColor(funk.GibColorMid()),
                 tief = TColor(funk.GibColorLow());
    const bool beschrift = funk.GibCheckBeschrift();
    // The caption handlers do not test the flags, so setChecked and setText below write into
    // AktuelleFunktion; both texts are therefore read before the first control changes.
    const QString text1 = funk.GibBeschrift1(), text2 = funk.GibBeschrift2();
    const double dichte = funk.GibSGauge1value();
    TFarbfeldzwillinge &haupt = Zwillinge()[0];
    // setChecked signals only a real change. If the main window already shows the right choice,
    // ZweiFarbenClick does not run, and the later steps set the swatches and chart mode
    // themselves.
    if (QRadioButton *r = zwei ? haupt.ZweiFarben : haupt.DreiFarben)
        r->setChecked(true);
    else
        ZweiFarbenClick(zwei);
    ZeigeFarben(haupt, hoch, mitte, tief, dichte);
    SetzeFarbdichte(dichte);
    // Needed even when the radio did not change, since no handler has then arranged the swatches.
    OrdneFelderAn(haupt, haupt.ZweiFarben ? haupt.ZweiFarben->isChecked() : zwei);
    {
        // From here to the end of the block the flags are up. The main window's radio had to be
        // set before this, or its handler would have been blocked.
        const TSchutzflaggen flaggen;
        TFarbfeldzwillinge &g = Zwillinge()[1];
        if (QRadioButton *r = zwei ? g.ZweiFarben : g.DreiFarben) {
            const QSignalBlocker stumm(r);
            r->setChecked(true);
        }
        ZeigeFarben(g, hoch, mitte, tief, dichte);
        OrdneFelderAn(g, g.ZweiFarben ? g.ZweiFarben->isChecked() : zwei);
        if (Graphik) {
            if (Graphik->CheckBoxBeschriftPlot3D)
                Graphik->CheckBoxBeschriftPlot3D->setChecked(beschrift);
            if (Graphik->EditBeschriftPlot3D)
                Graphik->EditBeschriftPlot3D->setText(text1);
            if (auto *zweit = GibElementFallsGebaut<QLineEdit>(Graphik, QStringLiteral("Edit2BeschriftPlot3D")))
                zweit->setText(text2);
        }
        // Written directly, so the row is not stored again; this step itself requests no repaint.
        if (TPlot3D *c = Chart()) {
            c->ColorHigh = hoch;
            c->ColorLow = tief;
            c->ColorMid = mitte;
            c->ColorCodingMode = zwei ? ccmTwoColors : ccmThreeColors;
        }
    }
    // The flags are down again.
    if (Form1)
        if (auto *gruppe = GibElementFallsGebaut<QGroupBox>(Form1, QString::fromLatin1(kGruppe)))
            gruppe->setTitle(FarbenGraphTitel(Funktionsnummer));
}
