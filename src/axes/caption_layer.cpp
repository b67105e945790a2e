/*
 * Turns the document's points, polygons, two-point figures and free labels into calls of the
 * shared caption renderer. ZeichneBeschriftungen walks the record ranges and hands the items to
 * functions that read the coordinates, skip what cannot be read and convert world units to
 * centimetres from the left and upper edge of the drawing. Captions beside a line get their side
 * and alignment from BeschrifteAnLinie. The flag behind Sonderfall changes the vertical alignment
 * of the next caption that reads it, so it has to be clear again before another item starts.
 */
#include "axes/caption_layer.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "formula/trigonometry.h"
#include "platform/program_faults.h"
#include "platform/core/numbers.h"

#include <cmath>
#include <optional>

namespace {

// An empty name or a size not above 0 leaves the default of TFont. The colour comes from the
// caller because points and figures keep theirs outside the TSchrift record.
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
    // The negated comparison also turns away NaN, which a test for v <= 0 would let through.
    if (!ok || !(v > 0))
        return std::nullopt;
    return std::log10(v);
}

struct TPunktlage
{
    double x = 0, y = 0; // world units
};

// On a logarithmic axis the text must be a plain decimal number, and 1000 becomes 3; on a linear
// axis whatever LiesZahl reads counts. One unreadable or infinite coordinate drops the whole
// point.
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

// Decides by the x coordinate alone, compared in rounded columns. With u1 = 2 and visible axes a
// caption must lie right of 3.2 cm, which keeps a strip at the left edge free; with u2 <= 0 the
// strip lies at the right edge. When the origin is inside the drawing, 0.05 cm beyond either edge
// still counts. A logarithmic x axis skips these tests.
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
    // With u1 = -0.3 and HilfreserveC 0 the sum is 0.2, so the caption has to lie right of 0.9 cm,
    // although the branch above admits it from the left edge on.
    if (m.u1 + 0.5 + e.HilfreserveC > 0 && !e.logX)
        zahlen = *px > abgebildet(m.u1 + 1.2L + e.HilfreserveC);
    return rand && zahlen;
}

// Sonderfall is handed on as a pointer, so when the renderer clears the flag, the caller's
// variable changes too.
TBeschriftungsUmfeld Umfeld(const TBeschriftungsebene &e)
{
    TBeschriftungsUmfeld u{e.Massstab};
    u.xFaktor = e.xFaktor;
    u.yFaktor = e.yFaktor;
    u.farbig = e.farbig;
    u.DPIFaktor = e.DPIFaktor;
    u.Sonderfall = e.Sonderfall;
    u.SonderDrueber = e.SonderDrueber;
    u.xVersatz = e.xVersatz;
    u.yVersatz = e.yVersatz;
    u.Papier = e.Papier;
    u.Protokoll = e.Protokoll;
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
    // World units to centimetres: with faktor 2 and u1 = -5 a point at x = 4 lands 4 / 2 + 5 = 7
    // cm from the left edge. y counts downwards from the upper edge v1.
    const double x = lage->x / m.faktor - m.u1;
    const double y = m.v1 - lage->y / m.faktory;
    const TFont schrift = Schriftart(p.SchriftReserv, p.Farbe);
    const double groesse = p.SchriftReserv.size;
    SetzeHintergrund(c, p.merkgegenwinkel);
    const TBeschriftungsUmfeld u = Umfeld(e);
    // Ort picks the side: 1 left, 2 above, 3 below, 4 right; other values write nothing. Above the
    // point the shift grows with the font, because the position is the top of the text: size 10
    // lifts it by 0.5 cm.
    switch (p.Ort) {
    case 1: SchreibeHochTiefText(c, u, QString(), p.Text, x - 0.13, y, QString(), schrift, true, false, -1); break;
    case 2: SchreibeHochTiefText(c, u, QString(), p.Text, x, y - 0.05 * groesse, QString(), schrift, false, true, -1); break;
    case 3: SchreibeHochTiefText(c, u, QString(), p.Text, x, y + 0.13, QString(), schrift, false, true, -1); break;
    case 4:
        // A text that starts at its anchor hangs down from it unless this flag is set; with the
        // flag it is centred on the height of the point. The renderer clears it again.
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
    // Labels 1 to 9 are paired with the vertical lines of the same index; higher labels are free
    // of any line.
    if (i < 1 || i > 9)
        return false;
    const TGerade &s = Senkrechten[i];
    if (!s.outside || s.xgleichStr.isEmpty() || !b.verschiebbar)
        return false;
    bool ok = false;
    const double x = s.xgleichStr.trimmed().toDouble(&ok);
    if (!ok) // a pi form or a fraction: the label is drawn
        return false;
    // The pair is recognised by position: the label sits 0.1 or 0.07 cm left of its line, within
    // 0.1 world units. With faktor 2 and a line at x = 3, a label at kortx = 2.8 matches exactly.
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
    // ortx and orty already are centimetres from the left and upper edge, while kortx and korty
    // are world coordinates and have to be converted.
    double x = b.ortx, y = b.orty;
    if (b.verschiebbar) {
        x = b.kortx / m.faktor - m.u1;
        y = m.v1 - b.korty / m.faktory + 0.01;
    }
    // Drops a position that cannot be rounded to canvas units before the renderer has to map it.
    if (!std::isfinite(x) || !std::isfinite(y) || !TryRound(x * e.xFaktor) || !TryRound(y * e.yFaktor))
        return;
    SetzeHintergrund(c, b.vorne);
    SchreibeHochTiefText(c, Umfeld(e), QString(), b.Text, x, y, QString(),
                         Schriftart(b.Schrift, b.Schrift.color), false, false, b.Art);
}

// A world coordinate of a figure: LiesZahl, or on a logarithmic axis its decimal logarithm;
// nothing for a text that is no number or a logarithm of a value not above 0.
std::optional<double> Figurkoordinate(const QString &text, bool log)
{
    const std::optional<double> w = LiesZahl(text);
    if (!w || !std::isfinite(*w))
        return std::nullopt;
    if (!log)
        return w;
    if (!(*w > 0))
        return std::nullopt;
    return std::log10(*w);
}

void Figurbeschriftung(TCanvas &c, const TBeschriftungsebene &e, int k)
{
    TFigur &f = Figuren[k];
    if (f.Mode == 0 || f.Punkt1.xStr.isEmpty() || f.Punkt1.yStr.isEmpty() || f.Punkt2.xStr.isEmpty()
        || f.Punkt2.yStr.isEmpty())
        return;
    // Punkt7 holds settings here, not a place: merke switches the white background off, Ort gives
    // the side of the line, and xStr and yStr are the prefix and the index of the figure's own
    // caption.
    SetzeHintergrund(c, !f.Punkt7.merke);
    const auto x1 = Figurkoordinate(f.Punkt1.xStr, e.logX), y1 = Figurkoordinate(f.Punkt1.yStr, e.logY);
    const auto x2 = Figurkoordinate(f.Punkt2.xStr, e.logX), y2 = Figurkoordinate(f.Punkt2.yStr, e.logY);
    if (!x1 || !y1 || !x2 || !y2)
        return;
    // The texts take the end point's font; the figure's own stored font stays as it is.
    const TSchrift &r = f.Punkt1.SchriftReserv;
    TSchrift schrift{r.name, f.Punkt1.Farbe, r.size, r.style};
    const int seite = f.Punkt7.Ort;
    if (!f.Punkt1.Text.isEmpty())
        BeschrifteAnLinie(c, e, QString(), f.Punkt1.Text, QString(), *x1, *y1, *x2, *y2, *x1, *y1,
                          Schriftart(schrift, schrift.color), -1, seite);
    if (!f.Punkt2.Text.isEmpty())
        BeschrifteAnLinie(c, e, QString(), f.Punkt2.Text, QString(), *x1, *y1, *x2, *y2, *x2, *y2,
                          Schriftart(schrift, schrift.color), -1, seite);
    schrift.color = f.Farbe;
    // The midpoint is taken after the logarithms: between 1 and 100 it is (0 + 2) / 2 = 1, the
    // place of the value 10, which is the middle of the line as drawn.
    if (!f.Beschrift.isEmpty())
        BeschrifteAnLinie(c, e, f.Punkt7.xStr, f.Beschrift, f.Punkt7.yStr, *x1, *y1, *x2, *y2, (*x1 + *x2) / 2,
                          (*y1 + *y2) / 2, Schriftart(schrift, schrift.color), f.id, seite);
}

// These operators let the corner geometry below read as vector formulas; a scalar factor has to
// stand on the left.
TVector operator+(TVector a, TVector b) { return AddiereVektoren(a, b); }
TVector operator-(TVector a, TVector b) { return SubtrahiereVektoren(a, b); }
TVector operator*(double s, TVector a) { return MultipliziereVektor(a, s); }

// The normal of a direction, (0, -1) for the zero vector.
TVector Richtung(TVector v)
{
    const TVector n = GibNormalenvektor(v);
    return (n.X == 0 && n.Y == 0) ? TVector{0, -1} : n;
}

// For angle texts and corner names, fuell = 5 is the mark for "shown".
bool Gezeigt(const TPunkte &p)
{
    return p.fuell == 5 && !p.Text.isEmpty();
}

// One text of a polygon, centred on the point l (cm, y up), in the font s with colour farbe;
// the text "·" (a right angle) in bold.
void Vieleckstext(TCanvas &c, const TBeschriftungsebene &e, const QString &text, TVector l, const TSchrift &s,
                  TColor farbe)
{
    if (text.isEmpty())
        return;
    // A working copy: the record's own stored font is never written by a drawing.
    TSchrift schrift{s.name, farbe, s.size, s.style};
    if (text == QString(QChar(0x00B7)))
        schrift.style = TFontStyles(schrift.style | fsBold);
    const TMassstab &m = e.Massstab;
    SetzeHintergrund(c, false);
    // Art -11 centres the text on the point in both directions, whatever the alignment arguments
    // say.
    SchreibeHochTiefText(c, Umfeld(e), QString(), text, l.X - m.u1, m.v1 - l.Y, QString(),
                         Schriftart(schrift, schrift.color), false, true, -11);
}

// The texts of corner j: name, the two angle texts and the caption of the side to the next
// corner. Returns the corner in world units for the centroid; nothing when it cannot be read.
std::optional<TVector> Eckenbeschriftung(TCanvas &c, const TBeschriftungsebene &e, TVieleck &v, int k, int j)
{
    const TMassstab &m = e.Massstab;
    const int E = v.ecken;
    const std::optional<double> cx = LiesZahl(v.Punkt[j].xStr), cy = LiesZahl(v.Punkt[j].yStr);
    if (!cx || !cy)
        return std::nullopt;
    const TVector ecke{*cx, *cy};
    // The corners form a ring: with four corners, corner 1 follows corner 4 and corner 4 precedes
    // corner 1.
    const TPunkte &vorher = v.Punkt[j == 1 ? E : j - 1];
    const TPunkte &nachher = v.Punkt[j == E ? 1 : j + 1];
    TVector P = LiesVektor(vorher.xStr, vorher.yStr), C = ecke, N = LiesVektor(nachher.xStr, nachher.yStr);
    auto cm = [&](TVector w) { return TVector{w.X / m.faktor, w.Y / m.faktory}; };
    // Three-cornered records up to index 19 are treated as angles whose two legs meet in corner 1.
    // A record whose tt rounds to 1 is an open line, without a closing side and without angles at
    // its ends.
    const bool winkel = E == 3 && k <= 19;
    const bool linienzug = Round(v.tt) == 1;
    const bool eigeneSchenkel = winkel && v.autoschenkel == 0;
    TVector C0, d0;
    // A leg with its own length ends laengeP world units from corner 1 instead of at the next
    // corner, and its caption belongs at the middle of that part. Corner 1 at (0, 0), corner 2 at
    // (10, 0) and length 4 give N = (4, 0) and a caption beside (2, 0).
    if (eigeneSchenkel && j == 1)
        N = C + v.Punkt[12].laengeP * NormiereVektor(N - C);
    if (eigeneSchenkel && j == 3) {
        // The name of corner 3 stays at the real corner while C moves to the end of the leg, so
        // its place and direction must be taken before C changes.
        const TVector u1 = C + NormiereVektor(P - C), u2 = C + NormiereVektor(N - C);
        C0 = cm(C);
        d0 = NormiereVektor(cm(Richtung(u2 - u1)));
        C = N + v.Punkt[11].laengeP * NormiereVektor(C - N);
    }
    P = cm(P);
    C = cm(C);
    N = cm(N);
    // Bisector of the corner as drawn, computed after the conversion because the axes may be
    // scaled differently. The difference of the two unit legs is perpendicular to it and, unlike
    // their sum, does not vanish at a straight corner.
    const TVector n = NormiereVektor(Richtung((C + NormiereVektor(N - C)) - (C + NormiereVektor(P - C))));
    const TVector M = 0.5 * (C + N);
    const TVector s = NormiereVektor(GibNormalenvektor(N - C));

    const double S1 = v.Punkt[1].SchriftReserv.size, S3 = v.Schrift3.size, S4 = v.Schrift4.size;
    const bool zweiter = Gezeigt(v.Winkel2[j]) && (!winkel || v.autoradius == 1);
    // Distances in centimetres grow with the square root of the font size: a name of size 10
    // stands 0.32 off its corner, one of size 40 stands 0.64 off. A second angle text on the same
    // side pushes the name out to 0.75 at size 8, past that text at 0.27.
    const double dn = zweiter ? 0.75 * std::sqrt(S4 / 8) : 0.32 * std::sqrt(S1 / 10);
    const double d1 = 0.3 * std::sqrt(S3 / 8), d2 = 0.27 * std::sqrt(S4 / 8), ds = 0.25 * std::sqrt(S1 / 10);

    TVector name, text1, text2, seite;
    if (!winkel) {
        // sg = -1 mirrors the texts to the other side of corner and edge; text1 lies opposite the
        // name, text2 on the name's side.
        const double sg = v.Punkt[j].merke ? -1 : 1;
        name = C + sg * dn * n;
        text1 = C - sg * d1 * n;
        seite = M + sg * ds * s;
        text2 = C + sg * d2 * n;
    } else {
        const double sg = v.Punkt[j].merkgegenwinkel ? -1 : 1;
        name = (eigeneSchenkel && j == 3) ? C0 + sg * dn * d0 : C + sg * dn * n;
        // With autoradius 0 the distances follow the radius instead of the font: radius 2 and
        // factors of 1 put text1 1.2 cm and text2 1.08 cm from the corner.
        if (v.autoradius == 0) {
            auto radial = [&](double anteil) {
                return TVector{anteil * v.radius * n.X / m.faktor, anteil * v.radius * n.Y / m.faktory};
            };
            text1 = C - sg * radial(0.6);
            text2 = C + sg * radial(0.54);
        } else {
            text1 = C - sg * d1 * n;
            text2 = C + sg * d2 * n;
        }
        seite = M + sg * ds * s;
        // sg is -1 here, so exchanging the two positions brings both texts back to their
        // unmirrored sides, each at the other's distance. The name of corner 1 returns to its
        // unmirrored side as well.
        if (v.Punkt[j].merkgegenwinkel && !v.Punkt[j].merke) {
            std::swap(text1, text2);
            if (j == 1)
                name = C + dn * n;
        }
    }

    const TSchrift &eckschrift = v.Punkt[1].SchriftReserv;
    if (!winkel || j == 1 || v.Punkt[j].fuell == 5)
        Vieleckstext(c, e, v.Punkt[j].Text, name, eckschrift, v.Farbe3);
    if (Gezeigt(v.Winkel[j]) && !(linienzug && (j == 1 || j == E)))
        Vieleckstext(c, e, v.Winkel[j].Text, text1, v.Schrift3, v.Winkel[j].Farbe);
    if (Gezeigt(v.Winkel2[j]))
        Vieleckstext(c, e, v.Winkel2[j].Text, text2, v.Schrift4, v.Winkel2[j].Farbe);
    // In an angle, side 3 runs back to corner 1 and side 1 leaves it, so these are the legs, each
    // with its own switch; side 2 stays without a caption. An open line leaves out the side from
    // the last corner to the first.
    const bool seitentext = winkel ? ((j == 3 && v.zeigschenkel1 == 1) || (j == 1 && v.zeigschenkel2 == 1))
                                   : !(linienzug && j == E);
    if (seitentext)
        Vieleckstext(c, e, v.Beschriftung[j], seite, eckschrift, v.Farbe);
    // The corner as read, not C, which by now is in centimetres and may be the end of a leg.
    return ecke;
}

// Runs one item's drawing; a failure abandons that item only (Zeichenabschnitt).
template <class F>
void Geschuetzt(const TBeschriftungsebene &e, bool sonderfallZurueck, F &&zeichne)
{
    // Punktbeschriftung sets the flag before it writes. If the writing fails, the flag may still
    // be set and would shift the next caption.
    if (!Zeichenabschnitt("a caption", zeichne) && sonderfallZurueck && e.Sonderfall)
        *e.Sonderfall = false;
}

void Vieleckbeschriftung(TCanvas &c, const TBeschriftungsebene &e, int k);

} // namespace

void BeschrifteAnLinie(TCanvas &Canvas, const TBeschriftungsebene &Ebene, const QString &Vorsatz,
                       const QString &Text, const QString &Index, double x1, double y1, double x2,
                       double y2, double x, double y, const TFont &Schrift, int Art, int Seite)
{
    const TMassstab &m = Ebene.Massstab;
    TBeschriftungsUmfeld u = Umfeld(Ebene);
    // The renderer gets a flag of its own, so the alignment chosen here does not depend on what an
    // earlier caption left in Ebene.Sonderfall.
    bool sonderfall = false;
    u.Sonderfall = &sonderfall;
    u.SonderDrueber = false;
    double ax = x / m.faktor - m.u1, ay = m.v1 - y / m.faktory;
    bool links = false, mitte = false;
    const bool unten = Seite == 0;
    // Slope classes as drawn: steep, rising, flat, steeply falling, falling.
    const double t = x1 == x2 ? 0 : (y1 - y2) / (x1 - x2) * m.faktor / m.faktory;
    // t is the slope in centimetres: world slope 1 with faktor 1 and faktory 4 is drawn as 0.25
    // and counts as flat. The tests run from steep to falling and rely on that order; 2.5 itself
    // counts as rising, 0.4 as flat, -0.4 and -2.5 as falling.
    if (x1 == x2 || t > 2.5) {
        if (unten) {
            sonderfall = true;
            ax += 0.15;
        } else {
            ax -= x1 == x2 ? 0.15 : 0.18;
            links = true;
        }
    } else if (t > 0.4) {
        // Below a rising line the text hangs from its upper left corner; above it, the text ends
        // left of the point and is centred on a slightly lifted height.
        if (unten) {
            ax += 0.15;
        } else {
            ax -= 0.3;
            ay -= 0.1;
            links = true;
        }
    } else if (t > -0.4) {
        mitte = true;
        if (unten) {
            ay += 0.13;
        } else {
            // Above a flat line the bottom of the text, not its top, has to rest 0.1 cm over the
            // point.
            u.SonderDrueber = true;
            ay -= 0.1;
        }
    } else if (t < -2.5) {
        if (unten) {
            sonderfall = true;
            ax += 0.15;
        } else {
            ax -= 0.16;
            links = true;
        }
    } else {
        // With links the set flag means "top at the point", so the text hangs to the lower left of
        // the falling line; without links it means "centred", to the right of it.
        sonderfall = true;
        if (unten) {
            ax -= 0.14;
            links = true;
        } else {
            ax += 0.29;
        }
    }
    SchreibeHochTiefText(Canvas, u, Vorsatz, Text, ax, ay, Index, Schrift, links, mitte, Art);
    // The renderer has cleared just the local flag, so the caller's is cleared here.
    if (Ebene.Sonderfall)
        *Ebene.Sonderfall = false;
}

namespace {

void Vieleckbeschriftung(TCanvas &c, const TBeschriftungsebene &e, int k)
{
    TVieleck &v = Vielecke[k];
    // Polygons that were not drawn in this redraw get no texts, and the corner loop relies on
    // ecken lying within 3 .. 12.
    if (v.Mode == 0 || !v.Figurgezeichnet || v.ecken < 3 || v.ecken > 12)
        return;
    for (int j = 1; j <= 3; ++j)
        if (v.Punkt[j].xStr.isEmpty() || v.Punkt[j].yStr.isEmpty())
            return;
    // Mean of the corners in world units, summed while they are captioned: (0, 0), (6, 0) and (0,
    // 3) give (2, 1). An open line gets no text there.
    TVector schwerpunkt{0, 0};
    for (int j = 1; j <= v.ecken; ++j)
        Geschuetzt(e, false, [&] {
            if (const std::optional<TVector> ecke = Eckenbeschriftung(c, e, v, k, j))
                schwerpunkt = schwerpunkt + (1.0 / v.ecken) * *ecke;
        });
    Geschuetzt(e, false, [&] {
        if (Round(v.tt) == 1)
            return;
        const TMassstab &m = e.Massstab;
        Vieleckstext(c, e, v.Beschrift, TVector{schwerpunkt.X / m.faktor, schwerpunkt.Y / m.faktory}, v.Schrift2,
                     v.Farbe8);
    });
}

} // namespace

void ZeichneBeschriftungen(TCanvas &Canvas, const TBeschriftungsebene &Ebene)
{
    // The items below keep changing the brush for their backgrounds, so the caller's brush is kept
    // and put back at the end.
    const TBrush pinsel = Canvas.Brush;
    Canvas.Brush.Style = bsClear;
    if (!Ebene.nurFreieTexte) {
        for (int k = 1; k <= 10; ++k)
            Geschuetzt(Ebene, true, [&] { Punktbeschriftung(Canvas, Ebene, k, true); });
        for (int k = 21; k <= 40; ++k)
            Geschuetzt(Ebene, true, [&] { Punktbeschriftung(Canvas, Ebene, k, true); });
        // The centres of circles 1 .. 10 are points 11 .. 20. Whether one is hidden is read from
        // the circle, since the call with false skips the point's own id test.
        for (int k = 1; k <= 10; ++k)
            if (Ellipsen[k].id != 1)
                Geschuetzt(Ebene, true, [&] { Punktbeschriftung(Canvas, Ebene, 10 + k, false); });
        // The polygon as a whole needs no guard here, because its corners and its central text are
        // guarded one by one.
        for (int k = 0; k <= 49; ++k)
            Vieleckbeschriftung(Canvas, Ebene, k);
        for (int k = 1; k <= 80; ++k)
            Geschuetzt(Ebene, false, [&] { Figurbeschriftung(Canvas, Ebene, k); });
    }
    // Labels behind first, then those in front on white.
    for (bool vorne : {false, true})
        for (int i = 1; i <= 27; ++i)
            if (Beschriftungen[i].vorne == vorne)
                Geschuetzt(Ebene, false, [&] { FreieBeschriftung(Canvas, Ebene, i); });
    Canvas.Brush = pinsel;
}
