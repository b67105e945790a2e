/*
 * Builds and runs the panel at the right of the surface chart, with its range edits, grid presets,
 * sliders, box switches and rotation buttons. Handlers write a user's change to the chart and to
 * the record Plot3dSpeicher, so that the two stay alike. New x or y ranges lead to a newly sampled
 * grid, while the z range, the z sliders and the colour density lead to a new z window. The panel
 * is built once and follows the chart's show, hide, move and resize events. Many handlers return
 * early while resetmode3D is set, so that controls can be filled without feeding back.
 */
#include "space/surface_panel.h"

#include "platform/window_filter.h"

#include "platform/control_lookup.h"
#include "document/document_bounds.h"
#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "platform/core/numbers.h"
#include "platform/plot3d.h"
#include "shell/services.h"
#include "platform/core/number_text.h"
#include "platform/scale_gauge.h"
#include "platform/status_bar.h"
#include "space/range_edit_text.h"
#include "space/surface_colours.h"
#include "space/surface_plot.h"
#include "space/surface_transfer.h"
#include "space/surface_view_buttons.h"
#include "space/surface_examples.h"
#include "space/toolbar_controls.h"
#include "windows/graph_window.h"
#include "windows/form_shape.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/open_command.h"
#include "formula/function_object.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The object name also marks the panel as built: ErzeugeFlaechenleiste asks for it and returns if
// it is there.
constexpr const char *kGruppe = "AktivBox3D";
constexpr int kBreite = 156;
// The room of the panel's caption " Interaktiv " above its first row; the sliders give it up.
constexpr int kTitel = 10;

// Holds the density as long as the main window has no gauge; once the gauge exists, Farbdichte
// reads that instead.
double &FarbdichteWert()
{
    static double g = 0;
    return g;
}

// The glyph of a preset: a square in the chart's colours with its lines.
QIcon Vorgabebild(const TGittervorgabe &v)
{
    QPixmap bild(18, 18);
    bild.fill(QColor(255, 200, 120));
    QPainter p(&bild);
    p.setPen(QColor(0, 0, 128));
    // A grid of 55 or more gets six lines, one of 45 to 54 gets four and a coarser one two; a
    // preset without lines gets none.
    const int linien = v.linien ? (v.xres >= 55 ? 6 : v.xres >= 45 ? 4 : 2) : 0;
    for (int k = 1; k <= linien; ++k) {
        // Spreads the lines evenly over the 18 pixels in whole numbers: two lines fall on 6 and
        // 12, four on 3, 7, 10 and 14.
        const int t = k * 18 / (linien + 1);
        p.drawLine(t, 0, t, 17);
        if (v.art == mkMesh)
            p.drawLine(0, t, 17, t);
    }
    p.setPen(Qt::black);
    p.drawRect(0, 0, 17, 17);
    return QIcon(bild);
}

// One slider and its reset button. The index into the table below is used throughout: 0 is the
// magnification, 1 the z width and 2 the z shift, so the rows must keep their order.
struct TSchieber
{
    const char *name, *knopf;
    int min, max, start, reset;
};
const TSchieber kSchieber[] = {
    {"TrackBarV", "ButtV", kKleinsteLupe, kGroessteLupe, 201, 201},
    {"TrackBarZ", "ButtZ", kKleinsteZBreite, kGroessteZBreite, 100, 100},
    {"TrackBarZhoch", "ButtZhoch", kKleinsteZVerschiebung, kGroessteZVerschiebung, 1, 1},
};

// Looks the slider up by name on each call, so it works only once the panel is built;
// FlaecheZFensterGeaendert tests the result for null for that reason.
QSlider *Schieber(const TGraphik &g, int k)
{
    return GibElement<QSlider>(&g, kSchieber[k].name);
}

// The panel sits at the chart's right edge: the chart gives up the panel's width whenever the
// layout has given it the whole drawing area.
class TFlaechenleistenPlatz : public TFensterfilter
{
public:
    TFlaechenleistenPlatz(TGraphik &g, QWidget *gruppe) : TFensterfilter(&g, gruppe), g(g), gruppe(gruppe) {}

    // Only watches the chart: it returns false for each event, so the chart still handles them
    // itself. On Show the place is settled before the panel appears, and the grid is sampled
    // because FlaecheErzeugeGitter is not run for a hidden chart by the equation's signals.
    bool Filtere(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            Platziere();
            gruppe->show();
            ZeigeFlaechenfarben(true);
            ZeigeMassstab(false);
            FlaecheErzeugeGitter(g);
            break;
        case QEvent::Hide:
            gruppe->hide();
            ZeigeFlaechenfarben(false);
            // Leaving the kind in the functions module: the plane drawing's scale bar again
            // (another module shows it as its table says).
            if (Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == mFunktionen)
                ZeigeMassstab(true);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Platziere();
            break;
        default:
            break;
        }
        return false;
    }

    // Splits the chart's area between chart and panel. At a width of 156, a chart of 800 pixels at
    // x = 0 shrinks to 642 and the panel starts at 644, leaving a gap of 2.
    void Platziere()
    {
        QWidget *chart = g.Plot3D1;
        const QRect r = chart->geometry();
        // The panel's width and least height at the interface scale.
        const int breite = SkaliereLaenge(kBreite, g.gross);
        // The chart's own setGeometry below brings a Resize event back here; the comparison with
        // gesetzt ends that loop and keeps the chart from shrinking again and again. A chart
        // narrower than two panel widths is left alone.
        if (r == gesetzt || r.width() < 2 * breite)
            return;
        // Stored before setGeometry is called, since the event may arrive during that call.
        gesetzt = QRect(r.x(), r.y(), r.width() - breite - 2, r.height());
        gruppe->setGeometry(r.right() - breite + 1, r.y(), breite, std::max(r.height(), SkaliereLaenge(476, g.gross)));
        chart->setGeometry(gesetzt);
        gruppe->raise();
    }

    // The scale bar "1 cm" under the drawing measures the plane drawing, not the chart.
    void ZeigeMassstab(bool zeigen)
    {
        for (QWidget *w : {static_cast<QWidget *>(g.cm3), static_cast<QWidget *>(g.Shape6)})
            if (w)
                w->setVisible(zeigen);
    }

private:
    TGraphik &g;
    QWidget *gruppe;
    QRect gesetzt;
};

// Answers each keystroke in a range edit. Text that LiesBereichsfeld does not accept leaves chart
// and record as they were, so a half-typed number does no harm.
void BereichGeaendert(TGraphik &g, QLineEdit *edit, TFlaechenbereich welcher)
{
    if (g.resetmode3D)
        return;
    double wert = 0;
    QString text;
    if (!LiesBereichsfeld(edit, LiesFlaechenbereich, wert, text))
        return;
    TPlot3D &c = *g.Plot3D1;
    c.SetSuppressPaint(true);
    SetzeFlaechenbereich(c, welcher, wert, text, Plot3dSpeicher);
    // Set a second time so that painting stays held off for the steps below even if
    // SetzeFlaechenbereich released it.
    c.SetSuppressPaint(true);
    // A new z range puts the z sliders back to their start positions 100 and 1, silently, so that
    // the z window is derived once below and not once per slider. The samples do not depend on the
    // z range; only new x or y ranges need a new grid.
    if (welcher == fbZLow || welcher == fbZHigh) {
        const QSignalBlocker a(Schieber(g, 1)), b(Schieber(g, 2));
        Schieber(g, 1)->setValue(100);
        Schieber(g, 2)->setValue(1);
    } else {
        FlaecheErzeugeGitter(g);
    }
    FlaecheZFensterGeaendert(g);
    c.SetSuppressPaint(false);
}

// The cell under the mouse (its row and column form a grey cross while the chart stands).
struct TMauszelle
{
    int x = 0, y = 0;
};
// One cell shared by the whole program: FlaecheMausUeberPlot writes it and the chart's polygon
// callback reads it at the next paint.
TMauszelle &Mauszelle()
{
    static TMauszelle z;
    return z;
}

bool AnimatorLaeuft(const TGraphik &g)
{
    return g.Animator && g.Animator->isActive();
}

// The chart's callbacks and signals.
void VerbindeChart(TGraphik &g)
{
    TPlot3D *c = g.Plot3D1;
    // Runs for each cell as it is drawn. A hidden cell is reported as done and keeps its colour
    // untouched; otherwise the row and column of the mouse cell turn grey, but not while the
    // surface rotates.
    c->OnBeforeRenderPolygon = [&g](int cx, int cy, bool &erledigt, TColor &farbe) {
        if (FlaechenzelleVerdeckt(cx, cy, g.XREs, g.YRes)) {
            erledigt = true;
            return;
        }
        const TMauszelle &m = Mauszelle();
        if (!AnimatorLaeuft(g) && (cx == m.x || cy == m.y))
            farbe = clGray;
    };
    c->OnBeforeDrawScaleLabel = [&g](QPainter &painter, int, double, QString &text) {
        QFont schrift = painter.font();
        // The labels grow with the chart: magnification 0.8 at a DPI correction of 1 gives 7.2,
        // rounded to 7 points. The lower limit of 1 is needed because Qt rejects point sizes of
        // zero or less.
        schrift.setPointSize(std::max(1, int(std::lround(g.Plot3D1->Magnification() * 9 * g.DPIKorrektur))));
        painter.setFont(schrift);
        const QChar trenner = DecimalSeparator();
        const QChar falsch = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        // Only the first wrong separator is exchanged, which is enough for a number without
        // grouping: "2.5" becomes "2,5" where the comma is the separator.
        const qsizetype stelle = text.indexOf(falsch);
        if (stelle >= 0)
            text[stelle] = trenner;
    };
    QObject::connect(c, &TPlot3D::DataRendered, c, [&g](QPainter &painter) { FlaecheGezeichnet(g, painter); });
    QObject::connect(c, &TPlot3D::MouseMoveOverPlot, c,
                     [&g](bool drueber, Qt::MouseButtons, int cx, int cy) { FlaecheMausUeberPlot(g, drueber, cx, cy); });
    QObject::connect(c, &TPlot3D::Plot3DMouseDown, c, [](Qt::MouseButton knopf, QPoint) {
        // Qt stacks override cursors, so one is pushed only when none is set; FlaecheMausLos then
        // needs a single restore.
        if (knopf == Qt::LeftButton && !QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::SizeAllCursor);
    });
    QObject::connect(c, &TPlot3D::Plot3DMouseUp, c, [&g](Qt::MouseButton knopf, QPoint) { FlaecheMausLos(g, knopf); });
    QObject::connect(c, &TPlot3D::ZoomPan, c, [&g, c] {
        FlaecheZoomPan(g);
        // Silenced because the slider's valueChanged would run FlaecheLupeGeaendert, which would
        // replace the mouse's exact magnification by the one belonging to the slider's
        // whole-number position.
        const QSignalBlocker stumm(g.TrackBarV);
        if (std::min(c->width(), c->height()) > 0)
            g.TrackBarV->setValue(FlaechenLupenposition(c->width(), c->height(), c->Magnification()));
        Plot3dSpeicher.Magnification = c->Magnification();
    });
}

// ---- box, faces, scales, mesh colour, curtain --------------------------------------------

const QString kWuerfel = QString::fromUtf8("w\u00fcrfel3D");

// The mesh colour cells: design fill, the fill while pressed and the mesh colour.
struct TGitterfarbfeld
{
    const char *name;
    TColor fuellung, gedrueckt, gitter;
};
// Fill and mesh colour differ for Shape3a and Shape5a, so the chosen cell is recognised by gitter
// and not by its fill.
const TGitterfarbfeld kGitterfarben[] = {
    {"Shape2a", clBlack, clGray, clBlack},
    {"Shape3a", RGBColor(177, 99, 99), RGBColor(247, 169, 169), clMaroon},
    {"Shape4a", clNavy, RGBColor(70, 70, 198), clNavy},
    {"Shape5a", clGray, RGBColor(178, 178, 178), RGBColor(70, 70, 70)},
};
constexpr TColor kGitterRahmen = RGBColor(93, 93, 93);

QColor QFarbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Mouse handling of one colour cell: the choice is made on press, and release only restores the
// fill. Press and release are consumed, while Enter and Leave pass on. The reference f points into
// the static table kGitterfarben, so it stays valid as long as the filter lives.
class TGitterfarbmaus : public TFensterfilter
{
public:
    TGitterfarbmaus(TGraphik &g, TFormShape *s, const TGitterfarbfeld &f) : TFensterfilter(&g, s), g(g), s(s), f(f) {}
    bool Filtere(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            WaehleGitterfarbe(g, f.name);
            s->setzePinsel(QFarbe(f.gedrueckt));
            return true;
        case QEvent::MouseButtonRelease:
            s->setzePinsel(QFarbe(f.fuellung));
            return true;
        case QEvent::Enter:
            s->setzeStift(QFarbe(clAqua));
            break;
        case QEvent::Leave:
            // The frame is worked out anew from the chart's mesh colour, since the cell may have
            // been chosen between Enter and Leave.
            s->setzeStift(QFarbe(g.Plot3D1->ColorMesh == f.gitter ? clLime : kGitterRahmen));
            break;
        default:
            break;
        }
        return false;
    }

private:
    TGraphik &g;
    TFormShape *s;
    const TGitterfarbfeld &f;
};

// The rotation buttons: "Rotieren", three directions in one group and the fast toggle.
const char *const kDrehknoepfe[] = {"Rot3dbw", "Rot3DBu", "Rot3dbd"};

// A button that does not exist counts as up.
bool Unten(const TGraphik &g, const char *name)
{
    const auto *k = GibElement<QToolButton>(&g, name);
    return k && k->isChecked();
}

// The rotation buttons: start or stop turning the surface in the chosen direction.
void Rot3DBClick(TGraphik &g)
{
    // The code carries direction and speed in one number: 1, -1 or -3 for the three directions,
    // doubled by the fast toggle, so Rot3dbd with Rot3dbs gives -6. With neither Rot3DBu nor
    // Rot3dbd down it is 1.
    int code = Unten(g, "Rot3DBu") ? -1 : Unten(g, "Rot3dbd") ? -3 : 1;
    if (Unten(g, "Rot3dbs"))
        code *= 2;
    // Stored even when the rotation is off. FlaecheDrehschritt reads the record on each step, so a
    // new direction or speed takes effect while the surface is turning.
    Plot3dSpeicher.rotzahl = code;
    Plot3dSpeicher.Rot3DBdown = Unten(g, "Rot3DB");
    if (g.Animator) {
        if (Plot3dSpeicher.Rot3DBdown)
            g.Animator->start();
        else
            g.Animator->stop();
    }
}

void ErzeugeWuerfelteil(TGraphik &g, QWidget *gruppe)
{
    struct TSchalterplatz
    {
        QString name;
        const char *text, *hinweis;
        QRect ort;
        bool an;
    };
    const TSchalterplatz schalter[] = {
        {kWuerfel, "W\u00fcrfel", "Achsen?", {6, 302, 140, 18}, true},
        {QStringLiteral("farbig3D"), "Fl\u00e4chen", "Graphen farbig oder schwarz?", {6, 320, 140, 18}, true},
        {QStringLiteral("skaliert3D"), "Skalen", "Zahlen an den Achsen?", {6, 338, 140, 18}, true},
        {QStringLiteral("Vorhang3D"), "Vorhang", "", {6, 356, 140, 18}, false},
    };
    for (const TSchalterplatz &p : schalter) {
        auto *box = Hole<QCheckBox>(g, p.name.toUtf8().constData(), gruppe);
        box->setText(QString::fromUtf8(p.text));
        if (*p.hinweis)
            box->setToolTip(QString::fromUtf8(p.hinweis));
        box->setGeometry(p.ort);
        {
            const QSignalBlocker stumm(box);
            box->setChecked(p.an);
        }
        // The curtain has a handler of its own; the other three boxes share farbig3DClick, which
        // reads all of them together because they depend on each other.
        if (p.name == QLatin1String("Vorhang3D"))
            QObject::connect(box, &QCheckBox::clicked, &g, [&g] { Vorhang3DClick(g); });
        else
            QObject::connect(box, &QCheckBox::clicked, &g, [&g] { farbig3DClick(g); });
    }
    for (std::size_t k = 0; k < std::size(kGitterfarben); ++k) {
        const TGitterfarbfeld &f = kGitterfarben[k];
        auto *s = Hole<TFormShape>(g, f.name, gruppe);
        s->setGeometry(6 + int(k) * 22, 378, 18, 16);
        s->setzePinsel(QFarbe(f.fuellung));
        s->setzeStift(QFarbe(f.gitter == g.Plot3D1->ColorMesh ? clLime : kGitterRahmen));
        s->setCursor(Qt::PointingHandCursor);
        (new TGitterfarbmaus(g, s, f))->Beobachte(s);
    }
    auto *rot = Hole<QToolButton>(g, "Rot3DB", gruppe);
    rot->setCheckable(true);
    if (rot->text().isEmpty())
        rot->setText(QStringLiteral("Rotieren"));
    rot->setGeometry(6, 398, 144, 22);
    // The group is exclusive, as QButtonGroup is by default, so one direction stays down. Rot3DB
    // and Rot3dbs are kept out of it because they combine with any direction.
    auto *richtungen = new QButtonGroup(gruppe);
    const char *zeichen[] = {"\u21BB", "\u21C5", "\u2197"};
    for (int k = 0; k < 3; ++k) {
        auto *knopf = Hole<QToolButton>(g, kDrehknoepfe[k], gruppe);
        knopf->setCheckable(true);
        knopf->setText(QString::fromUtf8(zeichen[k]));
        knopf->setGeometry(6 + k * 26, 422, 24, 22);
        knopf->setChecked(k == 0);
        richtungen->addButton(knopf);
    }
    auto *schnell = Hole<QToolButton>(g, "Rot3dbs", gruppe);
    schnell->setCheckable(true);
    schnell->setText(QStringLiteral("\u00BB"));
    schnell->setGeometry(90, 422, 24, 22);
    // All five buttons run the same handler, which reads every state afresh, so it does not matter
    // which of them was clicked.
    for (const char *name : {"Rot3DB", "Rot3dbw", "Rot3DBu", "Rot3dbd", "Rot3dbs"})
        QObject::connect(GibElement<QToolButton>(&g, name), &QToolButton::clicked, &g, [&g] { Rot3DBClick(g); });
    // The axis names: the chart's captions and the record's.
    const struct
    {
        const char *name;
        QString TPlot3D::*chart;
        QString TPlot3DSpeicher::*feld;
    } kAchsennamen[] = {
        {"Editx3d", &TPlot3D::CaptionX, &TPlot3DSpeicher::CaptionX},
        {"Edity3d", &TPlot3D::CaptionY, &TPlot3DSpeicher::CaptionY},
        {"Editz3d", &TPlot3D::CaptionZ, &TPlot3DSpeicher::CaptionZ},
    };
    for (int k = 0; k < 3; ++k) {
        const auto &a = kAchsennamen[k];
        auto *edit = Hole<QLineEdit>(g, a.name, gruppe);
        edit->setGeometry(6 + k * 48, 450, 46, 22);
        edit->setText(g.Plot3D1->*a.chart);
        // The entry a is captured by value because the table kAchsennamen is local and gone when
        // the text changes. The text is set before the connection, so building the edit does not
        // write to the record.
        QObject::connect(edit, &QLineEdit::textChanged, &g, [&g, a](const QString &text) {
            if (g.resetmode3D || !g.Plot3D1)
                return;
            g.Plot3D1->*a.chart = text;
            Plot3dSpeicher.*a.feld = text;
            g.Plot3D1->Repaint();
        });
    }
}

} // namespace

double Farbdichte()
{
    if (const TScaleGauge *gauge = Farbfeldzwilling(0).SGauge1)
        return gauge->Value();
    return FarbdichteWert();
}

// NaN becomes 0 because std::clamp would let it through, and other values are cut to the gauge's
// range on both sides of zero. The value is stored first, so it is kept even when no gauge exists
// yet.
void SetzeFarbdichte(double g)
{
    FarbdichteWert() = std::isnan(g) ? 0.0 : std::clamp(g, -kGroessteFarbdichte, kGroessteFarbdichte);
    if (TScaleGauge *gauge = Farbfeldzwilling(0).SGauge1)
        gauge->SetValue(FarbdichteWert());
}

// A cell has the four corners (cx, cy) to (cx + 1, cy + 1) and is hidden as soon as one of them is
// not marked in OKArray. Corners outside the grid are passed over: with xres = 45, cell 45 is
// judged by its corners at 45 alone, not by 46.
bool FlaechenzelleVerdeckt(int cx, int cy, int xres, int yres)
{
    for (int di = 0; di <= 1; ++di)
        for (int dj = 0; dj <= 1; ++dj) {
            const int i = cx + di, j = cy + dj;
            if (i >= 1 && i <= xres && j >= 1 && j <= yres && !OKArray(i, j))
                return true;
        }
    return false;
}

QString FlaechenpunktText(const TPlot3D &c, int cx, int cy, int xres, int yres)
{
    const int n = std::max(1, xres), m = std::max(1, yres);
    // Takes the middle of the cell, counted from 1: for a range from -5 to 5 with 50 cells, cell 1
    // gives -5 + 0.5 * 10 / 50 = -4.9. The limit of 1 above keeps the division valid for an empty
    // grid.
    const long double x = c.RangeXLow + (cx - 0.5L) * (c.RangeXHigh - c.RangeXLow) / n;
    const long double y = c.RangeYLow + (cy - 0.5L) * (c.RangeYHigh - c.RangeYLow) / m;
    // Outside the stored grid z is shown as 0, since GridMat must not be read there. The texts
    // carry one decimal more than the axis labels.
    const bool drin = cx >= 1 && cx <= c.GridMat.Spalten() && cy >= 1 && cy <= c.GridMat.Zeilen();
    const long double z = drin ? c.GridMat(cx, cy) : 0.0L;
    return QStringLiteral("P(%1|%2|%3)")
        .arg(FloatToTextFixed(x, 6, c.DecPlaceX + 1), FloatToTextFixed(y, 6, c.DecPlaceY + 1),
             FloatToTextFixed(z, 6, c.DecPlaceZ + 1));
}

void FlaecheMausUeberPlot(TGraphik &g, bool drueber, int cx, int cy)
{
    if (AnimatorLaeuft(g) || !g.Plot3D1)
        return;
    // The cell is stored even when the mouse is off the surface, so the repaint at the end moves
    // the grey cross with it.
    Mauszelle() = {cx, cy};
    if (g.StatusBar1 && g.StatusBar1->PanelAnzahl() > 0) {
        if (drueber) {
            const QString text = FlaechenpunktText(*g.Plot3D1, cx, cy, g.XREs, g.YRes);
            const QFontMetrics m(g.font());
            // The panel is at least as wide as a sample text, so it does not jump with each short
            // coordinate, and it widens for longer ones. The 8 pixels are added as a margin.
            g.StatusBar1->SetzeBreite(
                0, std::max(m.horizontalAdvance(QStringLiteral(" ") + text),
                            m.horizontalAdvance(QStringLiteral("P(1234,1234,1234)")))
                       + 8);
            g.StatusBar1->SetzeText(0, QStringLiteral(" ") + text);
        } else {
            g.StatusBar1->SetzeText(0, QStringLiteral(" P(||)"));
        }
    }
    g.Plot3D1->Repaint();
}

void FlaecheMausLos(TGraphik &g, Qt::MouseButton knopf)
{
    // Done before the tests below, so the cursor is given back even when the chart has no size or
    // the slider is missing.
    if (knopf == Qt::LeftButton && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    TPlot3D *c = g.Plot3D1;
    // A chart of no size gives no position: the slider stays.
    if (!c || !g.TrackBarV || std::min(c->width(), c->height()) <= 0)
        return;
    // Signals stay on here, unlike in the ZoomPan handler: if the position really changes,
    // FlaecheLupeGeaendert runs and the magnification settles on the slider's step.
    g.TrackBarV->setValue(FlaechenLupenposition(c->width(), c->height(), c->Magnification()));
}

void FlaecheZoomPan(TGraphik &g)
{
    if (!g.Plot3D1)
        return;
    TPlot3D &c = *g.Plot3D1;
    // Keeps the distance of the axis labels in proportion to the drawing: magnification 1.5 gives
    // 63. It has to be called after each change of the magnification.
    c.LabDistX = c.LabDistY = c.LabDistZ = int(std::lround(c.Magnification() * 42));
}

// Maps four dark frame colours to lighter ones for the caption, for example the blue 0x9E0000 to
// 0xC40000; any other frame colour is used as it is.
TColor FlaechenBeschriftungsfarbe(TColor rahmen)
{
    switch (rahmen) {
    case 0x404040: return clGray;
    case 0x004B00: return clGreen;
    case 0x9E0000: return 0xC40000;
    case 0x5A005A: return 0x960096;
    default: return rahmen;
    }
}

// Paints on top of the finished chart with the chart's own painter, hence the save and restore
// around pen, brush and font. The curtain covers the whole area with a solid fill, and the caption
// is drawn after it so that it stays readable.
void FlaecheGezeichnet(TGraphik &g, QPainter &painter)
{
    TPlot3D &c = *g.Plot3D1;
    painter.save();
    if (const QCheckBox *vorhang = GibElement<QCheckBox>(&g, QStringLiteral("Vorhang3D")); vorhang && vorhang->isChecked()) {
        painter.setPen(QFarbe(clSilver));
        painter.setBrush(QFarbe(RGBColor(235, 245, 255)));
        painter.drawRect(0, 0, c.width() - 1, c.height() - 1);
    }
    if (AktuelleFunktion && AktuelleFunktion->GibCheckBeschrift()) {
        QFont schrift = painter.font();
        // The caption's size follows the chart's width: 1000 pixels give 25 points and 600 give
        // 15, at a DPI correction of 1.
        schrift.setPointSize(std::max(1, int(std::lround(c.width() * 25 / 1000.0 * g.DPIKorrektur))));
        schrift.setBold(true);
        painter.setFont(schrift);
        painter.setPen(QFarbe(FlaechenBeschriftungsfarbe(c.ColorCubeFrame)));
        const QFontMetrics m(schrift);
        // The caption's line begins 1.4 line heights above the lower edge. drawText expects the
        // baseline, so the ascent is added below.
        const int y = c.height() - int(std::lround(1.4 * m.height()));
        painter.drawText(QPoint(m.horizontalAdvance(QLatin1Char('w')), y + m.ascent()),
                         AktuelleFunktion->GibBeschrift1());
    }
    painter.restore();
}

// Applies the three box switches together. Without the cube, faces and numbers are off and their
// boxes are disabled but keep their ticks, so they return with the cube.
void farbig3DClick(TGraphik &g)
{
    if (g.resetmode3D || !g.Plot3D1)
        return;
    QCheckBox *wuerfel = GibElement<QCheckBox>(&g, kWuerfel), *farbig = GibElement<QCheckBox>(&g, QStringLiteral("farbig3D")),
              *skaliert = GibElement<QCheckBox>(&g, QStringLiteral("skaliert3D"));
    if (!wuerfel || !farbig || !skaliert)
        return;
    TPlot3D &c = *g.Plot3D1;
    c.SetSuppressPaint(true);
    const bool box = wuerfel->isChecked();
    skaliert->setEnabled(box);
    farbig->setEnabled(box);
    const bool zahlen = box && skaliert->isChecked();
    c.VisibleXCoords = c.VisibleYCoords = c.VisibleZCoords = zahlen;
    const bool flaechen = box && farbig->isChecked();
    c.BoundBoxStyle = flaechen ? bbFaces : box ? bbFrame : bbNone;
    TPlot3DSpeicher &p = Plot3dSpeicher;
    // The record takes the numbers as they are in effect, but farbig3dchecked and
    // Skaliert3Dchecked as the boxes are ticked, so that a choice outlives a hidden cube. The
    // style is stored as 1 for faces, 2 for the frame alone and 0 for none.
    p.visibleXCoords = p.visibleyCoords = p.visibleZCoords = zahlen;
    p.Boundboxstyle = flaechen ? 1 : box ? 2 : 0;
    p.würfel3Dchecked = box;
    p.farbig3dchecked = farbig->isChecked();
    p.Skaliert3Dchecked = skaliert->isChecked();
    c.SetSuppressPaint(false);
}

// Draws the surface with or without its curtain and remembers the choice.
void Vorhang3DClick(TGraphik &g)
{
    if (g.resetmode3D || !g.Plot3D1)
        return;
    // The repaint may come before the record is written because FlaecheGezeichnet reads the check
    // box, not the record.
    g.Plot3D1->Repaint();
    if (const QCheckBox *vorhang = GibElement<QCheckBox>(&g, QStringLiteral("Vorhang3D")))
        Plot3dSpeicher.Vorhang3Dchecked = vorhang->isChecked();
}

// Goes through the whole table so that the old mark disappears along with setting the new one. A
// name that is not in the table clears the marks and leaves the colour alone.
void WaehleGitterfarbe(TGraphik &g, const char *feld)
{
    for (const TGitterfarbfeld &f : kGitterfarben) {
        if (auto *s = GibElement<TFormShape>(&g, f.name))
            s->setzeStift(QFarbe(qstrcmp(f.name, feld) == 0 ? clLime : kGitterRahmen));
        if (qstrcmp(f.name, feld) == 0 && g.Plot3D1) {
            g.Plot3D1->ColorMesh = f.gitter;
            Plot3dSpeicher.ColorMesh = f.gitter;
            g.Plot3D1->Repaint();
        }
    }
}

// Moves only the mark and leaves chart and record untouched. A colour that none of the cells
// offers leaves them all unmarked.
void MarkiereGitterfarbe(TGraphik &g, TColor gitter)
{
    for (const TGitterfarbfeld &f : kGitterfarben)
        if (auto *s = GibElement<TFormShape>(&g, f.name))
            s->setzeStift(QFarbe(f.gitter == gitter ? clLime : kGitterRahmen));
}

// One step of the rotation. It turns nothing outside the functions module or while the "Plot"
// button is up, so a running timer does not turn a surface nobody has selected.
void FlaecheDrehschritt(TGraphik &g)
{
    if (!Form1 || !Form1->TabSet1 || Form1->TabSet1->currentIndex() != mFunktionen || !Form1->ksid4
        || !Form1->ksid4->isChecked() || !g.Plot3D1)
        return;
    DreheFlaechendiagramm(*g.Plot3D1, Plot3dSpeicher.rotzahl);
}

void FlaecheErzeugeGitter(TGraphik &g)
{
    if (g.resizeoff || !g.Plot3D1)
        return;
    // The resolution is limited before it is used for sampling the current function.
    BegrenzeGittergroesse(g.XREs, g.YRes);
    ErzeugeGitter(*g.Plot3D1, g.XREs, g.YRes, AktuelleFunktion);
}

void FlaecheZFensterGeaendert(TGraphik &g)
{
    // While a document opens the chart keeps the z range and colour scale the document holds
    // (the transfer puts them in): its sliders may have been brought into their ranges on
    // reading, or paired with another range where the document was written; the next move of
    // a slider or of the density derives them anew.
    if (g.resetmode3D || !g.Plot3D1 || !Schieber(g, 1) || LaufendeOeffnungen > 0)
        return;
    const TPlot3DSpeicher &p = Plot3dSpeicher;
    // Starts from the Anzeige range, which the sliders do not change, and not from the window now
    // in use. Otherwise each slider move would scale the result of the one before.
    SetzeZFenster(*g.Plot3D1,
                  BerechneZFenster(p.RangezHighAnzeige, p.RangezlowAnzeige, Schieber(g, 1)->value(),
                                   Schieber(g, 2)->value(), Farbdichte()),
                  Plot3dSpeicher);
}

void FlaecheLupeGeaendert(TGraphik &g)
{
    if (g.resetmode3D || !g.Plot3D1)
        return;
    TPlot3D &c = *g.Plot3D1;
    // A chart that has not got its size yet (a placeholder of a few pixels) keeps the stored
    // magnification: one from the placeholder's size would clamp to the smallest.
    if (std::min(c.width(), c.height()) < 40)
        return;
    c.SetSuppressPaint(true);
    // Magnification and label distances change together while painting is held off, so the chart
    // does not show the new size with old distances. The record then takes the value read back
    // from the chart, not the one asked for.
    c.SetMagnification(FlaechenLupe(c.width(), c.height(), g.TrackBarV->value()));
    FlaecheZoomPan(g);
    Plot3dSpeicher.Magnification = c.Magnification();
    c.SetSuppressPaint(false);
}

void ErzeugeFlaechenleiste(TGraphik &g)
{
    // A second call returns here, so controls and signals are not set up twice.
    if (!g.Plot3D1 || Gebaut(g, kGruppe))
        return;
    auto *gruppe = new QGroupBox(&g);
    gruppe->setObjectName(QString::fromLatin1(kGruppe));
    // Stays hidden until the chart shows: TFlaechenleistenPlatz shows it on the Show event, or the
    // end of this function does if the chart is already visible.
    gruppe->hide();
    TPlot3D &c = *g.Plot3D1;
    const TPlot3DSpeicher &p = Plot3dSpeicher;

    // The chart starts from the record's ranges.
    c.RangeXLow = p.RangeXlow;
    c.RangeXHigh = p.RangeXHigh;
    c.RangeYLow = p.Rangeylow;
    c.RangeYHigh = p.RangeyHigh;
    c.RangeZLow = p.Rangezlow;
    c.RangeZHigh = p.RangezHigh;
    c.ColorScaleLow = p.ColorScaleLow;
    c.ColorScaleHigh = p.ColorScalehigh;
    c.CaptionX = p.CaptionX.isEmpty() ? QStringLiteral("x") : p.CaptionX;
    c.CaptionY = p.CaptionY.isEmpty() ? QStringLiteral("y") : p.CaptionY;
    c.CaptionZ = p.CaptionZ.isEmpty() ? QStringLiteral("z") : p.CaptionZ;
    c.ColorMesh = p.ColorMesh;
    c.DecPlaceX = DezimalstellenFuerSpanne(std::abs(c.RangeXHigh - c.RangeXLow));
    c.DecPlaceY = DezimalstellenFuerSpanne(std::abs(c.RangeYHigh - c.RangeYLow));
    c.DecPlaceZ = DezimalstellenFuerSpanne(std::abs(c.RangeZHigh - c.RangeZLow));

    // The range edits, one row per axis: low, high.
    const QString texte[6] = {p.RangeXlowS, p.RangeXHighS, p.RangeylowS, p.RangeyHighS, p.RangezlowS, p.RangezHighS};
    const char *achsen[3] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a) {
        auto *l = new QLabel(QString::fromLatin1(achsen[a]), gruppe);
        l->setGeometry(6, kTitel + 8 + a * 26, 12, 22);
        for (int k = 0; k < 2; ++k) {
            // Counts x low, x high, y low and so on up to 5 for z high (a = 2, k = 1). The texts,
            // Flaechenbereichsnamen and TFlaechenbereich must all keep this order. The text is set
            // before the connection, so filling the edit does not run BereichGeaendert.
            const int nr = 2 * a + k;
            auto *edit = Hole<QLineEdit>(g, Flaechenbereichsnamen[std::size_t(nr)], gruppe);
            edit->setGeometry(20 + k * 66, kTitel + 8 + a * 26, 62, 22);
            edit->setText(texte[nr]);
            QObject::connect(edit, &QLineEdit::textChanged, &g,
                             [&g, edit, nr] { BereichGeaendert(g, edit, TFlaechenbereich(nr)); });
        }
    }

    // The six presets, one group; GrossesGitter3d is down at the start.
    auto *knopfgruppe = new QButtonGroup(gruppe);
    for (std::size_t k = 0; k < Gittervorgaben.size(); ++k) {
        const TGittervorgabe &v = Gittervorgaben[k];
        auto *knopf = Hole<QToolButton>(g, v.knopf, gruppe);
        knopf->setCheckable(true);
        knopf->setIcon(Vorgabebild(v));
        knopf->setGeometry(6 + int(k) * 24, kTitel + 88, 23, 23);
        knopf->setChecked(v.code == 2);
        knopfgruppe->addButton(knopf);
        QObject::connect(knopf, &QToolButton::clicked, &g, [&g, &v, knopf] {
            if (g.resetmode3D)
                return;
            WendeGittervorgabeAn(v, *g.Plot3D1, g.XREs, g.YRes, AktuelleFunktion, knopf->isChecked(),
                                 Plot3dSpeicher);
        });
    }

    // The sliders, vertical, each with its reset button below.
    for (int k = 0; k < 3; ++k) {
        const TSchieber &s = kSchieber[k];
        auto *schieber = Hole<QSlider>(g, s.name, gruppe);
        schieber->setOrientation(Qt::Vertical);
        schieber->setRange(s.min, s.max);
        {
            const QSignalBlocker stumm(schieber);
            // Only the magnification slider takes its position from the record, cut to the
            // slider's range; a stored position of 0 or less means the start value. Both z sliders
            // begin at their start positions.
            schieber->setValue(k == 0 ? std::clamp(p.Trackbarvposition > 0 ? p.Trackbarvposition : s.start, s.min, s.max)
                                      : s.start);
        }
        schieber->setGeometry(14 + k * 48, kTitel + 120, 24, 150 - kTitel);
        auto *knopf = Hole<QToolButton>(g, s.knopf, gruppe);
        knopf->setText(QString::fromUtf8("\u21BA"));
        knopf->setGeometry(12 + k * 48, 274, 28, 22);
        // The reset goes through setValue with signals on, so the slider's own handler updates the
        // chart; a slider already at its reset value does nothing.
        QObject::connect(knopf, &QToolButton::clicked, schieber, [schieber, &s] { schieber->setValue(s.reset); });
        if (k == 0)
            QObject::connect(schieber, &QSlider::valueChanged, &g, [&g] { FlaecheLupeGeaendert(g); });
        else
            QObject::connect(schieber, &QSlider::valueChanged, &g, [&g] { FlaecheZFensterGeaendert(g); });
    }

    ErzeugeWuerfelteil(g, gruppe);
    ErzeugeDiagrammansichtsknoepfe(g, gruppe);
    // Built while 125 % is on: the panel's controls take the scale the panel's width has (the
    // window's own controls it took over among them, whose 100 % places are the ones set here).
    for (QWidget *w : gruppe->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        SetzeEntwurfsplatz(w, w->geometry());
    VerbindeChart(g);
    if (Form1)
        ErzeugeFlaechenfarben(*Form1, g);
    auto *platz = new TFlaechenleistenPlatz(g, gruppe);
    platz->Beobachte(&c);
    // A chart that is already visible sends no further Show event, so the steps of that event are
    // done here, except for the grid.
    if (c.isVisible()) {
        platz->Platziere();
        gruppe->show();
        ZeigeFlaechenfarben(true);
        platz->ZeigeMassstab(false);
        // The buttons under the drawing make room for the panel.
        g.GraphikResize();
    }
    // A new equation or another row of kind "Plot" is sampled again while the chart shows
    // (after the main window has taken the text into the row).
    if (Form1) {
        const auto neu = [&g] {
            if (g.Plot3D1->isVisible() && GibFunktionsart(Funktionsnummer) == faFlaeche)
                FlaecheErzeugeGitter(g);
        };
        if (Form1->Edit1)
            QObject::connect(Form1->Edit1, &QLineEdit::textChanged, &g, neu);
        if (Form1->ComboBox1)
            QObject::connect(Form1->ComboBox1, &QComboBox::currentIndexChanged, &g, neu);
    }
    FlaecheZFensterGeaendert(g);
    // The chart shows the stored magnification (the reset's, a document's or an example's);
    // only the slider or the mouse changes it, so a look at the kind leaves the record as it was.
    c.SetMagnification(Plot3dSpeicher.Magnification);
    FlaecheZoomPan(g);
    // The new controls take the captions and hints of the language of the moment.
    Rufe(Dienste().BeschrifteFenster, QStringLiteral("TGraphik"));
    if (Form1)
        Rufe(Dienste().BeschrifteFenster, QStringLiteral("TForm1"));
}

// Registers the transfer, the example verbs and the service that samples the surface. The panel is
// built on the first use of that service, since ErzeugeFlaechenleiste returns at once later on,
// and it comes before the grid because building it gives the chart its ranges. Without a graph
// window the service does nothing.
void InstalliereFlaechendienste()
{
    InstalliereFlaechentransfer();
    RegistriereFlaechenbeispielverben();
    Dienste().Graphik_erzeugeGitter = [] {
        if (!Graphik)
            return;
        ErzeugeFlaechenleiste(*Graphik);
        FlaecheErzeugeGitter(*Graphik);
    };
}
