/*
 * Draws the scales for the two bounds, the significance level and the alternative, and turns mouse
 * presses and drags on them into record values. Drawing and clicking share no state but BerDaten:
 * a handler writes the picked value into the current records, requests a repaint, and the render
 * callbacks read the records again. A moved bound also resets the test and reruns the binomial
 * calculation, while the other two scales pass their value on to the test page's edit. The pure
 * functions for labels and snapping hold the numeric rules and need no widget.
 */
#include "stochastics/distribution_scales.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/slider_scale.h"
#include "shell/program_start.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/test_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QLineEdit>

#include <cmath>

namespace {

constexpr TColor kSkalaBlau = 0xFF0000, kSkalaRot = 0x0000FF;

// One row of kSkalen. Richte picks the row by the number of the TSkalenart, so the rows must stay
// in the order of that enumeration.
struct TSkalenwerte
{
    const char *Name;
    QSize Groesse;
    double Low, High;
    TScaleType Typ;
    bool Logarithmisch;
    int MinTicks, DecPlaces;
    TScaleLabelType Beschriftung;
    TScaleMargins Raender;
    bool Grund; // white ground
};

// The four scales: name, size, range, type and settings.
const TSkalenwerte kSkalen[] = {
    {"Scale4", {274, 18}, -0.5, 10.5, sctXB, false, 2, 0, ftNoFigs, {15, 0, 11, 14}, true},
    {"Scale1", {274, 18}, -0.5, 10.5, sctXT, false, 2, 0, ftNoFigs, {0, 0, 11, 14}, true},
    {"Scale2", {245, 22}, 0.1, 20, sctXB, true, 3, 4, ftNoFigs, {15, 2, 8, 15}, false},
    {"ScaleBeta", {245, 22}, 0, 1, sctXB, false, 3, 1, ftUserText, {15, 2, 8, 11}, false},
};

// The kind travels with the widget as a dynamic property set by Richte, which lets the shared
// callbacks tell the scales apart.
TSkalenart Art(const TScale *s) { return TSkalenart(s->property("skalenart").toInt()); }
bool ImDialog(const TScale *s) { return s->property("imDialog").toBool(); }

// A bit test, so the left button also counts while others are held, and moving the mouse with no
// button down does nothing.
bool LinksGehalten(Qt::MouseButtons b) { return b & Qt::LeftButton; }

// A value clamped to the scale: outside the range to the half beyond the rounded end.
double AufSkala(const TScale *s, double v)
{
    if (v < s->RangeLow)
        return double(Round(s->RangeLow)) - 0.5;
    if (v > s->RangeHigh)
        return double(Round(s->RangeHigh)) + 0.5;
    return v;
}

void Rechteck(TCanvas &c, int x1, int y1, int x2, int y2, TColor farbe)
{
    // Pen and brush share the colour, so no outline shows. The x values are sorted because crossed
    // bounds deliver them in reverse.
    c.Pen = TPen{};
    c.Pen.Color = farbe;
    c.Brush.Color = farbe;
    c.Brush.Style = bsSolid;
    c.Rectangle(std::min(x1, x2), y1, std::max(x1, x2), y2);
}

void Senkrechte(TCanvas &c, int x, int y1, int y2, TColor farbe, int breite = 1)
{
    c.Pen = TPen{};
    c.Pen.Color = farbe;
    c.Pen.Width = breite;
    c.MoveTo(x, y1);
    c.LineTo(x, y2);
    // Back to 1, so that a thick mark does not thicken what is drawn next.
    c.Pen.Width = 1;
}

void Beschrifte(TCanvas &c, const QString &text, int chartX, int y)
{
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    // Centres the text with a small offset. With widths of 20 for the text, 6 for "o" and 3 for
    // ".", it starts (20 - 6 + 3) / 2 = 8 pixels left of the tick.
    const int x = chartX - (c.TextWidth(text) - c.TextWidth(QStringLiteral("o")) + c.TextWidth(QStringLiteral("."))) / 2;
    c.TextOut(x, y, text);
}

// Paints the regions under the ticks. Each scale fills its own tail over the full height and the
// middle region as a narrow strip, at the bottom for Grenze1 and at the top for Grenze2; at height
// 18 the strips cover 14 to 18 and 0 to 4.
void GrenzenVorher(TScale *s, TCanvas &c)
{
    const bool oben = Art(s) == TSkalenart::Grenze1;
    const int H = s->height();
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.nBer <= 0)
            continue;
        // The borders lie halfway between whole numbers, so the value k1 belongs to the left tail
        // and k2 to the right one.
        double a = AufSkala(s, r.k1 + 0.5);
        const double b = AufSkala(s, r.k2 - 0.5);
        // The dialog's lower scale takes the upper one's high end for the lower bound.
        if (!oben && ImDialog(s) && s->parentWidget())
            if (auto *k1 = GibElement<TScale>(s->parentWidget(), QStringLiteral("Scale4")); k1 && r.k1 + 0.5 > k1->RangeHigh)
                a = double(Round(k1->RangeHigh)) + 0.5;
        if (oben) {
            Rechteck(c, s->ConvertToPixelCoords(a), (H + 10) / 2, s->ConvertToPixelCoords(b), H, r.HistoFarbe[1]);
            Rechteck(c, s->ConvertToPixelCoords(-0.5), 0, s->ConvertToPixelCoords(a), H, r.HistoFarbe[3]);
            // Drawn last, since the rectangles would otherwise cover the line.
            Senkrechte(c, s->ConvertToPixelCoords(a), 0, H, kSkalaBlau);
        } else {
            Rechteck(c, s->ConvertToPixelCoords(a), 0, s->ConvertToPixelCoords(b), (H - 10) / 2, r.HistoFarbe[1]);
            Rechteck(c, s->ConvertToPixelCoords(b), 0, s->ConvertToPixelCoords(r.nBer + 0.5), H, r.HistoFarbe[4]);
            Senkrechte(c, s->ConvertToPixelCoords(b), 0, H, kSkalaBlau);
        }
    }
}

// Runs after the scale is rendered, which puts the line at the mean on top of the ticks.
void GrenzenNachher(TScale *s, TCanvas &c)
{
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &r = BerDaten[i];
        if (r.aktuell && r.nBer > 0)
            Senkrechte(c, s->ConvertToPixelCoords(r.mue), 0, s->height(), kSkalaRot);
    }
}

void GrenzenTick(TScale *s, TCanvas &c, TScaleType art, double v, int chartX, int)
{
    // Ticks of another scale type than the scale's own get no label.
    if (art != s->ScaleType)
        return;
    const auto L = Grenzbeschriftung(s->RangeHigh, v);
    if (!L)
        return;
    const QString text = QString::number(*L);
    Beschrifte(c, text, chartX, s->ScaleType == sctXB ? 0 : s->height() - c.TextHeight(text));
}

void NiveauVorher(TScale *s, TCanvas &c)
{
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell)
            continue;
        double v = r.alpha;
        // A level of 0 has no place on a logarithmic axis, so the mark is parked just below the
        // low end of 0.1; 25 does the same beyond the high end of 20.
        if (v < s->RangeLow || r.nBer <= 0)
            v = 0.09;
        if (v > s->RangeHigh && r.nBer > 0)
            v = 25;
        Senkrechte(c, s->ConvertToPixelCoords(v), s->height(), 0, kSkalaRot, 3);
    }
}

void AlternativeVorher(TScale *s, TCanvas &c)
{
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &r = BerDaten[i];
        // Without a significance level there is no alternative to show, so the mark is left out.
        if (!r.aktuell || r.alpha <= 1e-7)
            continue;
        double v = r.beta;
        if (v < s->RangeLow || r.nBer < 0)
            v = 0;
        if (v > s->RangeHigh && r.nBer > 0)
            v = 1;
        Senkrechte(c, s->ConvertToPixelCoords(v), s->height(), 0, kSkalaRot, 3);
    }
}

void ObenBeschriften(TCanvas &c, const std::optional<QString> &text, int chartX, int chartY)
{
    if (text)
        Beschrifte(c, *text, chartX, chartY - c.TextHeight(*text) - 7);
}

void Richte(TScale *s, TSkalenart art)
{
    const TSkalenwerte &w = kSkalen[int(art)];
    s->setObjectName(QLatin1String(w.Name));
    s->resize(w.Groesse);
    s->RangeLow = w.Low;
    s->RangeHigh = w.High;
    s->ScaleType = w.Typ;
    s->Logarithmic = w.Logarithmisch;
    s->MinTicks = w.MinTicks;
    s->ShortTicks = true;
    s->DecPlaces = w.DecPlaces;
    s->LabelType = w.Beschriftung;
    s->Margins = w.Raender;
    s->ShowBaseLine = true;
    s->Transparent = true;
    s->Color = clWhite;
    s->ScaleColor = clBlack;
    s->setProperty("skalenart", int(art));
}

// The "Test" results depend on the bounds: alpha and p1 go back to 0, which empties them.
void SetzeTestZurueck()
{
    SetzeTestfelder("Edit64", QStringLiteral("0"), true);
    LeereTestergebnisse();
    for (int i = 1; i <= 6; ++i)
        if (BerDaten[i].aktuell)
            BerDaten[i].beta = 0;
    SetzeTestfelder("Edit81", QStringLiteral("0"), false);
    // The mark is drawn from beta, which the loop has just set to 0, so this scale needs a repaint
    // of its own.
    AktualisiereSkalen("ScaleBeta");
}

// Sets one bound in the current records that have n above 0, then runs the whole update once. The
// test is reset first, as its results belong to the old bound, and the calculation comes before
// the display that reads it.
void Grenzklick(TScale *s, Qt::MouseButtons b, int x, bool links)
{
    if (!LinksGehalten(b))
        return;
    bool getan = false;
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.nBer <= 0)
            continue;
        const int n = r.nBer;
        // Limited in 64 bits before the cast, so neither a far-off position nor n + 2 can overflow
        // an int. The margin of 2 still lets the next step recognise a click beyond either end.
        const auto k = static_cast<int>(std::clamp<std::int64_t>(Round(s->ConvertPixelToScale(x)), -2, std::int64_t(n) + 2));
        // The left bound may be -1 and the right one n + 1, which stand for empty tails. With n =
        // 10 a click at 12.3 gives 10 on the left scale and 11 on the right; one at -1.2 gives -1
        // and 0.
        if (links)
            r.k1 = k > n ? n : (k <= -1 ? -1 : k);
        else
            r.k2 = k > n ? n + 1 : (k <= 0 ? 0 : k);
        getan = true;
    }
    // No record took the value, so nothing needs recomputing.
    if (!getan)
        return;
    AktualisiereSkalen(links ? "Scale4" : "Scale1");
    SetzeTestZurueck();
    BerechneBinomial();
    AktualisiereBinomial();
    if (Graphik)
        Graphik->GraphikResize();
}

} // namespace

std::optional<int> Grenzbeschriftung(double R, double v)
{
    const std::int64_t L = Round(v);
    // Only ticks within 0.1 of a whole number from 0 upwards are labelled; the scale's end at -0.5
    // gets none.
    if (!(std::fabs(v - double(L)) < 0.1 && double(L) > -0.1))
        return std::nullopt;
    // Long scales label only multiples of a step, or the numbers would run into each other.
    // PasseGrenzskalenAn passes n + 0.5, so n = 1100 still allows every whole tick, while n = 1101
    // labels 1000 and 1200 but not 1100.
    int teiler = 1;
    if (R > 1101 && R < 2101)
        teiler = 200;
    else if (R >= 2101 && R < 100000)
        teiler = 400;
    else if (R >= 100000)
        teiler = 20000;
    if (L % teiler != 0)
        return std::nullopt;
    return int(L);
}

std::optional<QString> Niveaubeschriftung(double v, bool ohne02)
{
    // Tick positions are computed floating-point numbers, hence the tolerance instead of a test
    // for equality.
    for (double t : {20.0, 10.0, 5.0, 2.0, 1.0, 0.5, 0.2, 0.1})
        if (std::fabs(v - t) < 0.001) {
            // The dialog's scale leaves out 0.2; its tick remains, just without text.
            if (ohne02 && t == 0.2)
                return std::nullopt;
            return t < 1 ? FloatToTextFixed(t, 10, 1) : QString::number(int(t));
        }
    return std::nullopt;
}

std::optional<QString> Alternativbeschriftung(double v)
{
    for (double t : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0})
        if (std::fabs(v - t) < 0.001)
            return t > 0 && t < 1 ? FloatToTextFixed(t, 10, 1) : QString::number(int(t));
    return std::nullopt;
}

// Snaps a position to a level: tenths up to 1, whole numbers above. Dragging is coarser at the
// top, so 12.4 becomes 12 on a click but 10 on a drag, and 16 becomes 20.
double NiveauAusSkala(double v, bool ziehen)
{
    double b;
    if (v <= 1)
        b = double(Round(10 * v)) / 10;
    else if (ziehen && v > 10 && v < 15)
        b = 10;
    else if (ziehen && v >= 15 && v <= 20)
        b = 20;
    else
        b = double(Round(v));
    if (b <= 0)
        b = 0;
    // Anything that rounds to 21 or more becomes 25, the same value NiveauVorher uses for a mark
    // beyond the scale.
    if (b >= 21)
        b = 25;
    return b;
}

double AlternativeAusSkala(double v)
{
    // Steps of 0.05 within the scale: 0.37 gives 7.4, rounded to 7, hence 0.35. Positions outside
    // end up at 0 or 1.
    double b = v <= 1 ? double(Round(20 * v)) / 20 : double(Round(v));
    if (b <= 0)
        b = 0;
    if (b >= 1)
        b = 1;
    return b;
}

// The parent owns the new scale. The callbacks capture no pointer to it but receive the scale as
// an argument and read its properties, so both properties must be set before it is first drawn or
// clicked.
TScale *ErzeugeVerteilungsskala(QWidget *parent, TSkalenart art, bool imDialog)
{
    auto *s = new TScale(parent);
    Richte(s, art);
    s->setProperty("imDialog", imDialog);
    s->OnBeforeScaleRendered = [](TScale *sk, TCanvas &c) {
        switch (Art(sk)) {
        case TSkalenart::Grenze1:
        case TSkalenart::Grenze2:
            GrenzenVorher(sk, c);
            break;
        case TSkalenart::Niveau:
            NiveauVorher(sk, c);
            break;
        case TSkalenart::Alternative:
            AlternativeVorher(sk, c);
            break;
        }
    };
    if (art == TSkalenart::Grenze1 || art == TSkalenart::Grenze2) {
        s->OnAfterScaleRendered = GrenzenNachher;
        s->OnScaleTickDrawn = GrenzenTick;
    } else if (art == TSkalenart::Niveau) {
        s->OnScaleTickDrawn = [](TScale *sk, TCanvas &c, TScaleType, double v, int x, int y) {
            ObenBeschriften(c, Niveaubeschriftung(v, ImDialog(sk)), x, y);
        };
    } else {
        s->OnScaleTickDrawn = [](TScale *, TCanvas &c, TScaleType, double v, int x, int y) {
            ObenBeschriften(c, Alternativbeschriftung(v), x, y);
        };
    }
    // Builds the same dispatcher for press and move; only the level scale makes use of the
    // difference. The left button is tested in the handlers.
    auto maus = [](bool ziehen) {
        return [ziehen](TScale *sk, Qt::MouseButtons b, int x, int) {
            switch (Art(sk)) {
            case TSkalenart::Grenze1:
                Scale4MouseDown(sk, b, x);
                break;
            case TSkalenart::Grenze2:
                Scale1MouseDown(sk, b, x);
                break;
            case TSkalenart::Niveau:
                Scale2MouseDown(sk, b, x, ziehen);
                break;
            case TSkalenart::Alternative:
                ScaleBetaMouseDown(sk, b, x);
                break;
            }
        };
    };
    s->OnMouseDown = maus(false);
    s->OnMouseMove = maus(true);
    return s;
}

// A click on the lower or upper bound's scale sets the left or right bound k there.
void Scale4MouseDown(TScale *s, Qt::MouseButtons b, int x) { Grenzklick(s, b, x, true); }
void Scale1MouseDown(TScale *s, Qt::MouseButtons b, int x) { Grenzklick(s, b, x, false); }

// The significance level picked or dragged on the test page's scale.
void Scale2MouseDown(TScale *s, Qt::MouseButtons b, int x, bool ziehen)
{
    if (!LinksGehalten(b))
        return;
    // Stays empty when no current record has n above 0; the edit then keeps its text.
    std::optional<double> wert;
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.nBer <= 0)
            continue;
        r.alpha = NiveauAusSkala(s->ConvertPixelToScale(x), ziehen);
        wert = r.alpha;
    }
    if (!wert)
        return;
    AktualisiereSkalen("Scale2");
    SetzeTestfelder("Edit64", FloatToText(*wert), true);
}

void ScaleBetaMouseDown(TScale *s, Qt::MouseButtons b, int x)
{
    if (!LinksGehalten(b))
        return;
    std::optional<double> wert;
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        // The same threshold as in AlternativeVorher: as long as no level is set, a click changes
        // nothing.
        if (!r.aktuell || r.nBer <= 0 || r.alpha <= 1e-7)
            continue;
        r.beta = AlternativeAusSkala(s->ConvertPixelToScale(x));
        wert = r.beta;
    }
    if (!wert)
        return;
    AktualisiereSkalen("ScaleBeta");
    SetzeTestfelder("Edit81", FloatToText(*wert), true);
}

// Covers the main window and the settings dialog, skipping whichever does not exist. The call only
// schedules the repaint, so values changed before control returns to the event loop are still
// drawn.
void AktualisiereSkalen(const char *name)
{
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), GibFormular(QStringLiteral("Stochdlg"))})
        if (fenster)
            for (TScale *s : GibElemente<TScale>(fenster, QLatin1String(name)))
                s->update();
}

void PasseGrenzskalenAn(int n)
{
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), GibFormular(QStringLiteral("Stochdlg"))}) {
        if (!fenster)
            continue;
        for (const char *name : {"Scale4", "Scale1"})
            for (TScale *s : GibElemente<TScale>(fenster, QLatin1String(name))) {
                // Half a unit beyond n leaves room for the whole column of the last value: n = 25
                // ends at 25.5. Without trials the scale returns to its starting range.
                s->RangeHigh = n < 1 ? 10.5 : n + 0.5;
                s->MinTicks = (n == 19 || n == 20 || n == 40) ? 3 : 2;
                s->update();
            }
    }
}
