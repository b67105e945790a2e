#include "space/surface_panel.h"

#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "platform/core/numbers.h"
#include "platform/plot3d.h"
#include "shell/services.h"
#include "space/range_edit_text.h"
#include "space/surface_plot.h"
#include "space/toolbar_controls.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QButtonGroup>
#include <QComboBox>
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

constexpr const char *kGruppe = "Aktivbox3D";
constexpr int kBreite = 156;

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
    const int linien = v.linien ? (v.xres >= 55 ? 6 : v.xres >= 45 ? 4 : 2) : 0;
    for (int k = 1; k <= linien; ++k) {
        const int t = k * 18 / (linien + 1);
        p.drawLine(t, 0, t, 17);
        if (v.art == mkMesh)
            p.drawLine(0, t, 17, t);
    }
    p.setPen(Qt::black);
    p.drawRect(0, 0, 17, 17);
    return QIcon(bild);
}

struct TSchieber
{
    const char *name, *knopf;
    int min, max, start, reset;
};
const TSchieber kSchieber[] = {
    {"TrackBarV", "ButtV", 1, 485, 201, 201},
    {"TrackBarZ", "ButtZ", 20, 300, 100, 100},
    {"TrackBarZhoch", "ButtZhoch", -80, 80, 1, 1},
};

QSlider *Schieber(const TGraphik &g, int k)
{
    return Element<QSlider>(g, kSchieber[k].name);
}

// The panel sits at the chart's right edge: the chart gives up the panel's width whenever the
// layout has given it the whole drawing area.
class TFlaechenleistenPlatz : public QObject
{
public:
    TFlaechenleistenPlatz(TGraphik &g, QWidget *gruppe) : QObject(gruppe), g(g), gruppe(gruppe) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            Platziere();
            gruppe->show();
            FlaecheErzeugeGitter(g);
            break;
        case QEvent::Hide:
            gruppe->hide();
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

    void Platziere()
    {
        QWidget *chart = g.Plot3D1;
        const QRect r = chart->geometry();
        if (r == gesetzt || r.width() < 2 * kBreite)
            return;
        gesetzt = QRect(r.x(), r.y(), r.width() - kBreite - 2, r.height());
        gruppe->setGeometry(r.right() - kBreite + 1, r.y(), kBreite, std::max(r.height(), 300));
        chart->setGeometry(gesetzt);
        gruppe->raise();
    }

private:
    TGraphik &g;
    QWidget *gruppe;
    QRect gesetzt;
};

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
    c.SetSuppressPaint(true);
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

// Cells with an undefined corner (the first or the opposite one) are left out.
void VerbindeChart(TGraphik &g)
{
    TPlot3D *c = g.Plot3D1;
    c->OnBeforeRenderPolygon = [&g](int cx, int cy, bool &erledigt, TColor &) {
        const auto drin = [&g](int i, int j) { return i >= 1 && i <= g.XREs && j >= 1 && j <= g.YRes; };
        if ((drin(cx, cy) && !OKArray(cx, cy)) || (drin(cx + 1, cy + 1) && !OKArray(cx + 1, cy + 1)))
            erledigt = true;
    };
    QObject::connect(c, &TPlot3D::ZoomPan, c, [&g, c] {
        const QSignalBlocker stumm(g.TrackBarV);
        g.TrackBarV->setValue(FlaechenLupenposition(c->width(), c->height(), c->Magnification()));
        Plot3dSpeicher.Magnification = c->Magnification();
    });
}

} // namespace

double Farbdichte()
{
    return FarbdichteWert();
}

void SetzeFarbdichte(double g)
{
    FarbdichteWert() = std::clamp(g, -100.0, 100.0);
}

void FlaecheErzeugeGitter(TGraphik &g)
{
    if (g.resizeoff || !g.Plot3D1)
        return;
    BegrenzeGittergroesse(g.XREs, g.YRes);
    ErzeugeGitter(*g.Plot3D1, g.XREs, g.YRes, AktuelleFunktion);
}

void FlaecheZFensterGeaendert(TGraphik &g)
{
    if (g.resetmode3D || !g.Plot3D1 || !Schieber(g, 1))
        return;
    const TPlot3DSpeicher &p = Plot3dSpeicher;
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
    c.SetSuppressPaint(true);
    c.SetMagnification(FlaechenLupe(c.width(), c.height(), g.TrackBarV->value()));
    Plot3dSpeicher.Magnification = c.Magnification();
    c.SetSuppressPaint(false);
}

void ErzeugeFlaechenleiste(TGraphik &g)
{
    if (!g.Plot3D1 || Element<QGroupBox>(g, kGruppe))
        return;
    auto *gruppe = new QGroupBox(&g);
    gruppe->setObjectName(QString::fromLatin1(kGruppe));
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
        l->setGeometry(6, 8 + a * 26, 12, 22);
        for (int k = 0; k < 2; ++k) {
            const int nr = 2 * a + k;
            auto *edit = Hole<QLineEdit>(g, Flaechenbereichsnamen[std::size_t(nr)], gruppe);
            edit->setGeometry(20 + k * 66, 8 + a * 26, 62, 22);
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
        knopf->setGeometry(6 + int(k) * 24, 88, 23, 23);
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
            schieber->setValue(k == 0 ? std::clamp(p.Trackbarvposition > 0 ? p.Trackbarvposition : s.start, s.min, s.max)
                                      : s.start);
        }
        schieber->setGeometry(14 + k * 48, 120, 24, 150);
        auto *knopf = Hole<QToolButton>(g, s.knopf, gruppe);
        knopf->setText(QString::fromUtf8("\u21BA"));
        knopf->setGeometry(12 + k * 48, 274, 28, 22);
        QObject::connect(knopf, &QToolButton::clicked, schieber, [schieber, &s] { schieber->setValue(s.reset); });
        if (k == 0)
            QObject::connect(schieber, &QSlider::valueChanged, &g, [&g] { FlaecheLupeGeaendert(g); });
        else
            QObject::connect(schieber, &QSlider::valueChanged, &g, [&g] { FlaecheZFensterGeaendert(g); });
    }

    VerbindeChart(g);
    auto *platz = new TFlaechenleistenPlatz(g, gruppe);
    c.installEventFilter(platz);
    if (c.isVisible()) {
        platz->Platziere();
        gruppe->show();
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
    FlaecheLupeGeaendert(g);
}

void InstalliereFlaechendienste()
{
    Dienste().Graphik_erzeugeGitter = [] {
        if (!Graphik)
            return;
        ErzeugeFlaechenleiste(*Graphik);
        FlaecheErzeugeGitter(*Graphik);
    };
}
