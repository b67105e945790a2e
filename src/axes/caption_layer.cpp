#include "axes/caption_layer.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "platform/core/numbers.h"

#include <cmath>
#include <optional>

namespace {

TFont Schriftart(const TSchrift &s, TColor farbe)
{
    TFont f;
    if (!s.name.isEmpty())
        f.Name = s.name;
    if (s.size > 0)
        f.Size = s.size;
    f.Style = s.style;
    f.Color = farbe;
    return f;
}

// A coordinate on a logarithmic axis: log10 of a plain decimal number above 0.
std::optional<double> LogKoordinate(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !(v > 0))
        return std::nullopt;
    return std::log10(v);
}

struct TPunktlage
{
    double x = 0, y = 0; // world units
};

std::optional<TPunktlage> Punktlage(const TPunkte &p, bool logX, bool logY)
{
    if (p.xStr.isEmpty() || p.yStr.isEmpty())
        return std::nullopt;
    const std::optional<double> x = logX ? LogKoordinate(p.xStr) : LiesZahl(p.xStr);
    const std::optional<double> y = logY ? LogKoordinate(p.yStr) : LiesZahl(p.yStr);
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        return std::nullopt;
    return TPunktlage{*x, *y};
}

// The layer's own column of x cm; nothing when it cannot be computed.
std::optional<std::int64_t> BildX(const TBeschriftungsebene &e, long double x)
{
    return TryRound((x - e.Massstab.u1) * e.xFaktor);
}

bool Sichtbar(const TBeschriftungsebene &e, double xWelt)
{
    const TMassstab &m = e.Massstab;
    const auto px = BildX(e, xWelt / m.faktor);
    if (!px)
        return false;
    auto abgebildet = [&](long double cm) { return BildX(e, cm).value_or(0); };
    bool rand = true;
    if (!e.logX) {
        if (m.u1 >= 0)
            rand = *px > abgebildet(m.u1 + (e.achsenSichtbar ? 1.2L : -0.05L));
        else if (m.u2 <= 0)
            rand = *px < abgebildet(m.u2 + (e.achsenSichtbar ? -1.2L : 0.05L));
        else
            rand = abgebildet(m.u1 - 0.05L) <= *px && *px <= abgebildet(m.u2 + 0.05L);
    }
    bool zahlen = true;
    if (m.u1 + 0.5 + e.HilfreserveC > 0 && !e.logX)
        zahlen = *px > abgebildet(m.u1 + 1.2L + e.HilfreserveC);
    return rand && zahlen;
}

TBeschriftungsUmfeld Umfeld(const TBeschriftungsebene &e)
{
    TBeschriftungsUmfeld u{e.Massstab};
    u.xFaktor = e.xFaktor;
    u.yFaktor = e.yFaktor;
    u.farbig = e.farbig;
    u.DPIFaktor = e.DPIFaktor;
    u.Sonderfall = e.Sonderfall;
    u.SonderDrueber = e.SonderDrueber;
    return u;
}

void SetzeHintergrund(TCanvas &c, bool weiss)
{
    c.Brush.Style = weiss ? bsSolid : bsClear;
    if (weiss)
        c.Brush.Color = clWhite;
}

// The caption of point k; the visibility tests and log axes only where asked for.
void Punktbeschriftung(TCanvas &c, const TBeschriftungsebene &e, int k, bool mitTests)
{
    TPunkte &p = Punkte[k];
    if (mitTests && p.id == 1) {
        p.punktgezeichnet = false;
        return;
    }
    const auto lage = Punktlage(p, mitTests && e.logX, mitTests && e.logY);
    if (!lage)
        return;
    if (mitTests && !Sichtbar(e, lage->x))
        return;
    const TMassstab &m = e.Massstab;
    const double x = lage->x / m.faktor - m.u1;
    const double y = m.v1 - lage->y / m.faktory;
    const TFont schrift = Schriftart(p.SchriftReserv, p.Farbe);
    const double groesse = p.SchriftReserv.size;
    SetzeHintergrund(c, p.merkgegenwinkel);
    const TBeschriftungsUmfeld u = Umfeld(e);
    switch (p.Ort) {
    case 1: SchreibeHochTiefText(c, u, QString(), p.Text, x - 0.13, y, QString(), schrift, true, false, -1); break;
    case 2: SchreibeHochTiefText(c, u, QString(), p.Text, x, y - 0.05 * groesse, QString(), schrift, false, true, -1); break;
    case 3: SchreibeHochTiefText(c, u, QString(), p.Text, x, y + 0.13, QString(), schrift, false, true, -1); break;
    case 4:
        if (e.Sonderfall)
            *e.Sonderfall = true;
        SchreibeHochTiefText(c, u, QString(), p.Text, x + 0.15, y, QString(), schrift, false, false, -1);
        break;
    default: break;
    }
}

// Whether label i is the caption of a vertical line, which the line draws itself.
bool GehoertZuSenkrechter(int i, const TBeschrift &b, double faktor)
{
    if (i < 1 || i > 9)
        return false;
    const TGerade &s = Senkrechten[i];
    if (!s.outside || s.xgleichStr.isEmpty() || !b.verschiebbar)
        return false;
    bool ok = false;
    const double x = s.xgleichStr.trimmed().toDouble(&ok);
    if (!ok) // a pi form or a fraction: the label is drawn
        return false;
    return std::abs(x - b.kortx - 0.1 * faktor) < 0.1 || std::abs(x - b.kortx - 0.07 * faktor) < 0.1;
}

void FreieBeschriftung(TCanvas &c, const TBeschriftungsebene &e, int i)
{
    const TBeschrift &b = Beschriftungen[i];
    if (b.id == 1 || b.Text.isEmpty())
        return;
    const TMassstab &m = e.Massstab;
    if (GehoertZuSenkrechter(i, b, m.faktor))
        return;
    double x = b.ortx, y = b.orty;
    if (b.verschiebbar) {
        x = b.kortx / m.faktor - m.u1;
        y = m.v1 - b.korty / m.faktory + 0.01;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || !TryRound(x * e.xFaktor) || !TryRound(y * e.yFaktor))
        return;
    SetzeHintergrund(c, b.vorne);
    SchreibeHochTiefText(c, Umfeld(e), QString(), b.Text, x, y, QString(),
                         Schriftart(b.Schrift, b.Schrift.color), false, false, b.Art);
}

// Runs one item's drawing; a failure abandons that item only.
template <class F>
void Geschuetzt(const TBeschriftungsebene &e, bool sonderfallZurueck, F &&zeichne)
{
    try {
        zeichne();
    } catch (...) {
        if (sonderfallZurueck && e.Sonderfall)
            *e.Sonderfall = false;
    }
}

} // namespace

void ZeichneBeschriftungen(TCanvas &Canvas, const TBeschriftungsebene &Ebene)
{
    const TBrush pinsel = Canvas.Brush;
    Canvas.Brush.Style = bsClear;
    if (!Ebene.nurFreieTexte) {
        for (int k = 1; k <= 10; ++k)
            Geschuetzt(Ebene, true, [&] { Punktbeschriftung(Canvas, Ebene, k, true); });
        for (int k = 21; k <= 40; ++k)
            Geschuetzt(Ebene, true, [&] { Punktbeschriftung(Canvas, Ebene, k, true); });
        for (int k = 1; k <= 10; ++k)
            if (Ellipsen[k].id != 1)
                Geschuetzt(Ebene, true, [&] { Punktbeschriftung(Canvas, Ebene, 10 + k, false); });
    }
    // Labels behind first, then those in front on white.
    for (bool vorne : {false, true})
        for (int i = 1; i <= 27; ++i)
            if (Beschriftungen[i].vorne == vorne)
                Geschuetzt(Ebene, false, [&] { FreieBeschriftung(Canvas, Ebene, i); });
    Canvas.Brush = pinsel;
}
