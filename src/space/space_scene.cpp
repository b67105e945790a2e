/*
 * Builds the scene of the space module: axes, ticks, numbers and plane grids in a TRot3D viewer,
 * after which a registered callback adds the objects. Ranges come from the second record of the
 * kind's pair, are stored in ascending order in Plot3dSpeicher2 and turned into scale and box
 * centre per axis. BerechneTeilung then picks step and index ranges, and ZahlMarken splits each
 * tick value into digit marks. The results are also collected in a TRaumszene, which the callback
 * receives. Colours, view angles and magnification must reach the viewer first, because text size
 * and digit order are derived from them at drawing time.
 */
#include "space/space_scene.h"

#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "space/space_functions.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The function-local static is built on first use, so a drawer can be registered even during
// static initialisation of another source file.
std::function<void(TRaumszene &, int)> &Objektzeichner()
{
    static std::function<void(TRaumszene &, int)> zeichner;
    return zeichner;
}

// The general number text of a tick value (15 significant digits, the program's separator).
QString Zahltext(double wert, QChar trenner)
{
    // The sign is dropped here because ZahlMarken sets the minus as a mark of its own.
    QString text = QString::number(std::abs(wert), 'g', 15);
    text.replace(QLatin1Char('.'), trenner);
    return text;
}

// Digit k (from the right) of a whole number.
int Ziffer(std::int64_t zahl, int k)
{
    // Position 0 is the units digit: for 1234 and k = 2 the loop leaves 12 and the result is 2.
    // Positions beyond the number give 0, which supplies the leading zeros of 0.05 (stored as 5).
    for (int i = 0; i < k; ++i)
        zahl /= 10;
    return int(zahl % 10);
}

// The tick rule's index range for one step m; false when a bound cannot be rounded.
bool Indexbereich(double lo, double hi, TTeilung &t)
{
    const double m = t.m;
    const auto f = TryRound(lo / m), l = TryRound(hi / m), f2 = TryRound(lo / m - 0.4),
               l2 = TryRound(hi / m + 0.4);
    // Limiting the indices to 1e9 keeps the later conversions to int in range. On this exit t is
    // still unchanged, so the caller has to set an empty range itself.
    if (!f || !l || !f2 || !l2 || std::abs(*f) > 1000000000 || std::abs(*l) > 1000000000)
        return false;
    // Rounding can land outside the range, and one step inward corrects that. A miss of up to 0.01
    // step is tolerated, so that a bound such as 0.3 / 0.1 does not lose its line to
    // floating-point error.
    std::int64_t first = *f;
    if ((first * m < lo || first * m > hi) && !(std::abs(first - lo / m) <= 0.01))
        ++first;
    // Grid lines may lie on the box edge, ticks may not: a tick within about 0.1 step of the bound
    // is dropped. With lo = -5 and m = 1, f2 is the rounding of -5.4, again -5, so gfirst stays -5
    // and first becomes -4.
    t.gfirst = int(first);
    if (*f2 == first)
        ++first;
    std::int64_t last = *l;
    if ((last * m < lo || last * m > hi) && !(std::abs(last - hi / m) <= 0.01))
        --last;
    t.glast = int(last);
    if (*l2 == last)
        --last;
    t.first = int(first);
    t.last = int(last);
    return true;
}

// Whether tick i gets a mark and a number.
bool Ausgewaehlt(int i, int anzahl, int breite)
{
    // Zero is left out on every axis, since the three axes cross there.
    if (i == 0)
        return false;
    // anzahl counts the gaps between first and last tick, not the ticks. Longer numbers thin out
    // sooner: ticks -4 to 4 give 8 gaps, so with one-character numbers the even ticks are kept,
    // while 9 gaps with seven characters leave only multiples of 5.
    const int grenzeFuenf = breite <= 6 ? 18 : 8;
    const int grenzeGerade = breite <= 6 ? 7 : 4;
    if (anzahl > grenzeFuenf)
        return i % 5 == 0;
    if (anzahl >= grenzeGerade)
        return i % 2 == 0;
    return true;
}

} // namespace

// The record's field names do not match the switches they feed: OhneGitter3Ddown, for instance,
// turns the numbers on. Keep this mapping in step with whatever writes the record. Switches not
// assigned here, such as Zeichnen and DPIKorrektur, keep their defaults.
TRaumszenenSchalter RaumszenenSchalterAusSpeicher()
{
    const TPlot3DSpeicher &p = Plot3dSpeicher2;
    TRaumszenenSchalter s;
    s.Art = Raumart();
    s.Zahlen = p.OhneGitter3Ddown;
    s.Achsen = p.Skaliert3Dchecked;
    s.GitterXY = p.NormalesGitter3Ddown;
    s.GitterXZ = p.GrossesGitter3ddown;
    s.GitterYZ = p.KleinesGitter3Ddown;
    s.Farbig = p.Isometric;
    return s;
}

TTeilung BerechneTeilung(double lo, double hi)
{
    TTeilung t;
    const double breite = std::abs(hi - lo);
    if (!(breite > 0) || !std::isfinite(breite)) {
        t.first = t.gfirst = 1;
        return t;
    }
    // The step becomes the largest power of ten not above the width: width 7 gives n = 1 and m =
    // 1, width 0.5 gives n = 0 and m = 0.1, width 0.05 gives n = -1 and m = 0.01.
    const int n = int(std::floor(std::log10(breite) + 1));
    double m = 1;
    if (n > 1)
        for (int i = 0; i < n - 1; ++i)
            m *= 10;
    else if (n == 0)
        m = 0.1;
    else if (n < 0) {
        m = 0.1;
        for (int i = 0; i < std::abs(n + 1) + 1; ++i)
            m *= 0.1;
    }
    t.m = m;
    if (!Indexbereich(lo, hi, t)) {
        // First 1 with last 0 is the empty range: the tick loop and the grid loop both run zero
        // times on it.
        t.first = t.gfirst = 1;
        t.last = t.glast = 0;
        return t;
    }
    // Fewer than four ticks are too coarse, so the step is divided by ten once. For -5 to 5, m =
    // 10 leaves only tick 0; m = 1 then gives ticks -4 to 4 and grid lines -5 to 5.
    if (t.last - t.first < 3) {
        t.m = m / 10;
        if (!Indexbereich(lo, hi, t)) {
            t.first = t.gfirst = 1;
            t.last = t.glast = 0;
        }
    }
    return t;
}

// Returns one mark per character, with offsets relative to the tick; an empty list means the
// number is not drawn. Negating seite reverses the digit order along the axis, so that the number
// reads correctly from the other side.
std::vector<TZiffernmarke> ZahlMarken(double v, bool zAchse, int seite, int dX, QChar trenner)
{
    std::vector<TZiffernmarke> marken;
    // An "e" in this text means exponent notation and an "n" comes from inf or nan; both lead to
    // the empty list below.
    const QString T = Zahltext(v, trenner);
    const int L = int(T.size());
    // p is 0 when there is no separator, otherwise the count of characters up to and including it,
    // which makes d the number of decimals.
    const int p = int(T.indexOf(trenner)) + 1;
    const int d = p > 0 ? L - p : 0;
    // A number the positions 0..9 cannot hold would show a wrong value without its leading
    // digits: such a number is not drawn at all.
    if (L > 10 || d > 8 || T.contains(QLatin1Char('e')) || T.contains(QLatin1Char('n')))
        return marken;
    const bool negativ = v < 0;
    const double S = seite;
    const double tilt = dX / 180.0;

    // Offsets of position k and of the minus sign.
    double b = 0;
    // k counts from the right, 80 units per position. On x and y the number is centred on the
    // tick: three digits with S = 1 sit at -80, 0 and 80. A minus shifts them to -120, -40 and 40,
    // and the sign itself takes 120.
    auto Ort = [&](int k) {
        if (zAchse)
            return b - (L - 1 - 2 * k) * 40.0 * S;
        const double N = negativ ? 40 : 0;
        return -(L - 1 - 2 * k) * 40.0 * S - N * S;
    };
    // On z the number stands beside the axis. With seite 1 the minus falls on the side facing the
    // axis, so a negative number moves out further: for -3, b is -165 and the minus lands at -85
    // instead of -10.
    if (zAchse)
        b = -40.0 * L + 50.0 * ((seite == 1 && negativ) ? -2.5 : -1.0);
    const double hoeheZiffer = zAchse ? 0 : 120;

    if (p == 0) {
        const auto R = TryRound(std::abs(v));
        if (!R)
            return marken;
        for (int k = 0; k < L; ++k)
            marken.push_back({200 + Ziffer(*R, k), Ort(k), hoeheZiffer});
    } else {
        // The decimals are shifted into a whole number so that Ziffer can read them: 2.5 becomes
        // 25 with d = 1. Position 0 shows 5, position 1 the separator, and position 2 reads digit
        // k - 1 of 25, which is 2.
        const auto V = TryRound(std::exp(d * std::log(10.0L)) * std::abs(static_cast<long double>(v)));
        if (!V)
            return marken;
        for (int k = 0; k < L; ++k) {
            if (k < d)
                marken.push_back({200 + Ziffer(*V, k), Ort(k) + 5 * S, hoeheZiffer});
            else if (k == d) {
                if (L < d + 2)
                    continue;
                if (trenner == QLatin1Char('.'))
                    marken.push_back({183, Ort(d), zAchse ? 2 * (33 - 68 * tilt) : 2 * (93 - 68 * tilt)});
                else
                    marken.push_back({184, Ort(d) + (zAchse ? 10 : 5) * S,
                                      zAchse ? 2 * (10 * tilt - 10) : 2 * (50 + 10 * tilt)});
            } else
                marken.push_back({200 + Ziffer(*V, k - 1), Ort(k), hoeheZiffer});
        }
    }
    if (negativ)
        marken.push_back({173, zAchse ? b + (L + 1) * 40.0 * S : L * 40.0 * S, hoeheZiffer});
    return marken;
}

// Replaces any earlier drawer. An empty function switches the objects off, because
// ZeichneRaummodul tests it before the call.
void SetzeRaumobjektZeichner(std::function<void(TRaumszene &, int)> zeichner)
{
    Objektzeichner() = std::move(zeichner);
}

// Hands out a copy, so a caller can keep it and restore it later.
std::function<void(TRaumszene &, int)> RaumobjektZeichner()
{
    return Objektzeichner();
}

// The z range sits in Tvon and Tbis. Only the copy in Plot3dSpeicher2 is sorted; the returned
// record keeps the bounds as entered, possibly reversed.
const TFunktionSpeicher &SetzeRaumbereiche(int art)
{
    const TFunktionSpeicher &r = Raumfunktionen[RaumRecordIndex(art) + 1];
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    p.RangeXHigh = std::max(r.Xbis, r.Xvon);
    p.RangeXlow = std::min(r.Xbis, r.Xvon);
    p.RangeyHigh = std::max(r.ybis, r.yvon);
    p.Rangeylow = std::min(r.ybis, r.yvon);
    p.RangezHigh = std::max(r.Tbis, r.Tvon);
    p.Rangezlow = std::min(r.Tbis, r.Tvon);
    return r;
}

void ZeichneRaummodul(TRot3D &viewer, const TRaumszenenSchalter &s)
{
    // Leaving before Clear means the viewer is not touched at all.
    if (!s.Zeichnen)
        return;
    viewer.Clear();
    TRaumszene szene;
    szene.viewer = &viewer;
    szene.Farbig = s.Farbig;
    szene.BoxSize = viewer.BoundBoxSize;
    szene.h = szene.BoxSize / 2;
    const double h = szene.h;
    viewer.ColorData = s.Farbig ? Plot3dSpeicher2.ColorMesh : clBlack;
    const int textgroesse = RaumTextgroesse(viewer.Magnification, s.DPIKorrektur);
    viewer.TextMarkSize = textgroesse;
    viewer.LineWidth = 1;

    const TFunktionSpeicher &r = SetzeRaumbereiche(s.Art);
    const TPlot3DSpeicher &p = Plot3dSpeicher2;

    // A range of no width (or no number) gives an empty view.
    const auto leer = [](double a, double b) { return !(std::abs(b - a) >= 1e-8); };
    // The finite test is needed in addition, since an infinite width passes the comparison in
    // leer.
    if (leer(r.Xvon, r.Xbis) || leer(r.yvon, r.ybis) || leer(r.Tvon, r.Tbis)
        || !std::isfinite(r.Xbis - r.Xvon) || !std::isfinite(r.ybis - r.yvon)
        || !std::isfinite(r.Tbis - r.Tvon)) {
        viewer.Clear();
        viewer.Repaint();
        return;
    }

    const auto Massstab = [&](double lo, double hi) {
        return std::abs(hi - lo) <= 1e-6 ? 20.0 : szene.BoxSize / (hi - lo);
    };
    szene.sX = Massstab(p.RangeXlow, p.RangeXHigh);
    szene.sY = Massstab(p.Rangeylow, p.RangeyHigh);
    szene.sZ = Massstab(p.Rangezlow, p.RangezHigh);
    // The box centre in scene units; the box reaches from centre - h to centre + h. With a BoxSize
    // of 1000 and x from 0 to 10, sX is 100 and oX is 500. z is negated because its scene axis is
    // mirrored, so oZ - h is the place of the highest z value.
    szene.oX = (p.RangeXHigh + p.RangeXlow) * szene.sX / 2;
    szene.oY = (p.RangeyHigh + p.Rangeylow) * szene.sY / 2;
    szene.oZ = -(p.RangezHigh + p.Rangezlow) * szene.sZ / 2;
    viewer.OriginX = szene.oX;
    viewer.OriginY = szene.oY;
    viewer.OriginZ = szene.oZ;
    const double oX = szene.oX, oY = szene.oY, oZ = szene.oZ;

    // The axes, each ending 120 units before the positive end of the box.
    const auto Name = [](const QString &name) { return name.isEmpty() ? -1 : int(name.at(0).unicode() & 0xFF); };
    // An axis whose range excludes zero is still drawn from the origin to the box, unless the
    // centre lies more than 100000 units away; then it only crosses the box. For z from 5 to 10
    // and BoxSize 1000, oZ is -1500 and the line runs from -1880 to 0.
    if (s.Achsen) {
        if (s.GitterXZ || s.GitterXY || s.GitterYZ)
            viewer.LineWidth = 2;
        viewer.MarkAt(0, 0, 0, 15);
        // z (scene z runs the other way)
        if (-h >= oZ && std::abs(oZ) <= 100000)
            viewer.Line(0, 0, oZ - h + 120, 0, 0, 0);
        else if (h <= oZ && std::abs(oZ) <= 100000)
            viewer.Line(0, 0, 0, 0, 0, oZ + h);
        else
            viewer.Line(0, 0, oZ + h, 0, 0, oZ - h + 120);
        // Arrow head and name appear only if the upper z bound is not below zero. For a wholly
        // negative range the axis ends at the origin and has no positive end in the box.
        if (h >= oZ) {
            viewer.Line(0, 46, oZ - h + 120, 0, 0, oZ - h);
            viewer.Line(0, -46, oZ - h + 120, 0, 0, oZ - h);
            viewer.Line(0, -46, oZ - h + 120, 0, 46, oZ - h + 120);
            // Only the first character of the name is shown, reduced to its low byte as mark code;
            // an empty name sets no mark.
            if (const int code = Name(p.Axnamez); code >= 0)
                viewer.MarkAt(0, 0, oZ - h - 120, code);
        }
        // y
        if (h <= oY && std::abs(oY) <= 100000)
            viewer.Line(0, oY + h - 120, 0, 0, 0, 0);
        else if (-h >= oY && std::abs(oY) <= 100000)
            viewer.Line(0, 0, 0, 0, oY - h, 0);
        else
            viewer.Line(0, oY + h - 120, 0, 0, oY - h, 0);
        if (-h <= oY) {
            viewer.Line(0, oY + h - 120, 46, 0, oY + h, 0);
            viewer.Line(0, oY + h - 120, -46, 0, oY + h, 0);
            viewer.Line(0, oY + h - 120, -46, 0, oY + h - 120, 46);
            if (const int code = Name(p.AxNamey); code >= 0)
                viewer.MarkAt(0, oY + h + 104, -16, code);
        }
        // x
        if (h <= oX && std::abs(oX) <= 100000)
            viewer.Line(oX + h - 120, 0, 0, 0, 0, 0);
        else if (-h >= oX && std::abs(oX) <= 100000)
            viewer.Line(0, 0, 0, oX - h, 0, 0);
        else
            viewer.Line(oX + h - 120, 0, 0, oX - h, 0, 0);
        if (-h <= oX) {
            viewer.Line(oX + h - 120, 0, 46, oX + h, 0, 0);
            viewer.Line(oX + h - 120, 0, -46, oX + h, 0, 0);
            viewer.Line(oX + h - 120, 0, -46, oX + h - 120, 0, 46);
            if (const int code = Name(p.AxNamex); code >= 0)
                viewer.MarkAt(oX + h + 104, 0, -16, code);
        }
    }

    // Ticks and numbers per axis.
    const TAchsenseiten seiten = BerechneAchsenseiten(TRot3DBlickwinkel(viewer));
    szene.sA = seiten.sA;
    szene.sB = seiten.sB;
    szene.sC = seiten.sC;
    szene.dX = seiten.dX;
    const QChar trenner = DecimalSeparator();
    const double lo[3] = {p.RangeXlow, p.Rangeylow, p.Rangezlow};
    const double hi[3] = {p.RangeXHigh, p.RangeyHigh, p.RangezHigh};
    const double skala[3] = {szene.sX, szene.sY, szene.sZ};
    const int seite[3] = {seiten.sA, seiten.sB, seiten.sC};
    for (int a = 0; a < 3; ++a) {
        const TTeilung t = BerechneTeilung(lo[a], hi[a]);
        // The division is stored before the skip below, because the grids and the object drawer
        // need it even when no numbers are shown.
        szene.m[std::size_t(a)] = t.m;
        szene.first[std::size_t(a)] = t.first;
        szene.last[std::size_t(a)] = t.last;
        szene.gfirst[std::size_t(a)] = t.gfirst;
        szene.glast[std::size_t(a)] = t.glast;
        if (t.first > t.last || !s.Zahlen || !s.Achsen)
            continue;
        const int anzahl = t.last - t.first;
        // The text length of the last tick stands for the whole axis, so the spacing of the
        // numbers is uniform.
        const int breite = int(Zahltext(t.last * t.m, trenner).size());
        for (int i = t.first; i <= t.last; ++i) {
            if (!Ausgewaehlt(i, anzahl, breite))
                continue;
            const double v = i * t.m;
            const double P = (a == 2 ? -1.0 : 1.0) * i * skala[a] * t.m;
            if (a == 0)
                viewer.Line(P, 0, 40, P, 0, -40);
            else if (a == 1)
                viewer.Line(0, P, 40, 0, P, -40);
            else
                viewer.Line(0, 40, P, 0, -40, P);
            // On x and y, entlang runs along the axis; on z it is an offset in y, and hoehe shifts
            // the mark along the axis.
            for (const TZiffernmarke &z : ZahlMarken(v, a == 2, seite[a], seiten.dX, trenner)) {
                if (a == 0)
                    viewer.MarkAt(P + z.entlang, 0, z.hoehe, z.code);
                else if (a == 1)
                    viewer.MarkAt(0, P + z.entlang, z.hoehe, z.code);
                else
                    viewer.MarkAt(0, z.entlang, P + z.hoehe, z.code);
            }
        }
    }

    // The plane grids, each family's whole lines first, then the half steps.
    viewer.LineWidth = 1;
    // The line at 0 is left out while the axes are shown, as an axis already lies there. Half
    // steps are added up to 10 intervals: indices -5 to 5 also get -4.5 to 4.5. The lines take a
    // double for that reason.
    const auto Linien = [&](int achse, auto &&linie) {
        const int g0 = szene.gfirst[std::size_t(achse)], g1 = szene.glast[std::size_t(achse)];
        for (int i = g0; i <= g1; ++i)
            if (!(i == 0 && s.Achsen))
                linie(double(i));
        if (g1 - g0 <= 10)
            for (int i = g0; i < g1; ++i)
                linie(i + 0.5);
    };
    const double mX = szene.m[0], mY = szene.m[1], mZ = szene.m[2];
    const double sX = szene.sX, sY = szene.sY, sZ = szene.sZ;
    if (s.GitterXY) {
        Linien(0, [&](double i) { viewer.Line(i * sX * mX, oY - h, 0, i * sX * mX, oY + h, 0); });
        Linien(1, [&](double j) { viewer.Line(oX - h, j * sY * mY, 0, oX + h, j * sY * mY, 0); });
    }
    if (s.GitterYZ) {
        Linien(2, [&](double i) { viewer.Line(0, oY - h, -i * sZ * mZ, 0, oY + h, -i * sZ * mZ); });
        Linien(1, [&](double j) { viewer.Line(0, j * sY * mY, oZ - h, 0, j * sY * mY, oZ + h); });
    }
    if (s.GitterXZ) {
        Linien(2, [&](double i) { viewer.Line(oX - h, 0, -i * sZ * mZ, oX + h, 0, -i * sZ * mZ); });
        Linien(0, [&](double j) { viewer.Line(j * sX * mX, 0, oZ - h, j * sX * mX, 0, oZ + h); });
    }

    // The drawer runs last because it relies on the completed scene: scales, centres, sides and
    // divisions.
    if (const auto &zeichner = Objektzeichner())
        zeichner(szene, s.Art);
    viewer.MakeVisible();
}

double RaumLupe(int position, int pixel)
{
    // Higher positions give a smaller magnification, and the clamp keeps the factor between 0.14
    // and 1.35, so it cannot reach zero. Position 409 at 585 pixels gives 132 / 400 = 0.33.
    return pixel / 585.0 * (541 - std::clamp(position, 1, 485)) / 400.0;
}

TBoundBoxStyle RaumBoxstil(int boundboxstyle)
{
    return boundboxstyle == 1 ? bbFaces : boundboxstyle == 2 ? bbFrame : bbNone;
}

int RaumBoxstilImSatz(TBoundBoxStyle stil)
{
    // The inverse of RaumBoxstil for 0, 1 and 2; any other stored number becomes bbNone there and
    // returns as 0.
    return stil == bbFaces ? 1 : stil == bbFrame ? 2 : 0;
}

// Copies the view record into the viewer but does not rebuild the scene. Call it before
// ZeichneRaummodul, which takes text size and axis sides from the magnification and angles set
// here.
void UebertrageRaumansichtInBetrachter(TRot3D &viewer)
{
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    viewer.ColorChart = p.ColorBakGnd;
    viewer.ColorCubeFaceHigh = p.ColorCubeFacehigh;
    viewer.ColorCubeFaceLow = p.ColorCubeFaceLow;
    viewer.ColorCubeFrame = p.ColorCubeFrame;
    viewer.ColorCubeHidLin = p.ColorCubeHidLin;
    viewer.BoundBoxStyle = RaumBoxstil(p.Boundboxstyle);
    viewer.AxNameX = p.AxNamex;
    viewer.AxNameY = p.AxNamey;
    viewer.AxNameZ = p.Axnamez;
    viewer.SetViewAngleX(p.ViewAngleX);
    viewer.SetViewAngleZ(p.ViewAngleZ);
    ZeigeBlickwinkel(TRot3DBlickwinkel(viewer));
    // The smaller side of the viewer sets the scale, with at least 1 pixel so that a window
    // without size does not give magnification 0. The result is written back so that record and
    // viewer agree.
    viewer.Magnification = RaumLupe(p.Trackbarvposition, std::max(1, std::min(viewer.width(), viewer.height())));
    p.Magnification = viewer.Magnification;
    viewer.Repaint();
}
