/*
 * Measures a caption run by run in device pixels, aligns it to an anchor given in centimetres and
 * writes it. The four caption functions each start with a TBeschriftungsSatz, which maps the
 * anchor, switches the canvas to pixels and derives the font sizes; its destructor switches back.
 * Except for rotated text, MissLaeufe then splits the text and fixes the widths, and ZeichneLaeufe
 * advances by exactly these, so alignment and drawing agree. Measuring changes the canvas font, so
 * the size has to be set again before anything is written.
 */
#include "axes/caption_renderer.h"

#include "axes/caption_markup.h"
#include "platform/core/numbers.h"
#include "platform/rotated_text.h"

#include <utility>
#include <cmath>

int TBeschriftungsUmfeld::BildX(long double x) const
{
    // Round((x - u1 + xVersatz) * xFaktor) is the scale's column mapping.
    return Massstab.GibBildX(x, TBildMassstab{xFaktor, 0.0, xVersatz, 0.0}, AchsenBildFehler);
}

int TBeschriftungsUmfeld::BildY(long double y) const
{
    // Round((y - v1 - yVersatz) * yFaktor) equals Round((v1 + yVersatz - y) * -yFaktor), the
    // scale's row mapping.
    return Massstab.GibBildY(y, TBildMassstab{0.0, -yFaktor, 0.0, yVersatz}, AchsenBildFehler);
}

namespace {

// Which renderer is drawing: the caption layer's or the axis painter's.
enum class TVariante { Beschriftung, Achse };

// Device dots per inch of a canvas in 0.01 mm units (the printed page).
int GeraeteDpi(TCanvas &c)
{
    // 2540 units of 0.01 mm are 25.4 mm, one inch, so the mapped distance is the number of dots
    // per inch. Subtracting the mapped origin removes any shift of the canvas.
    const TMapMode alt = c.MapMode();
    c.SetMapMode(MM_HIMETRIC);
    const int dpi = std::max(1, int(Round(c.LPtoDP(QPoint(2540, 0)).x() - c.LPtoDP(QPoint(0, 0)).x())));
    c.SetMapMode(alt);
    return dpi;
}

// The state of one caption while it is measured and drawn, in device pixels.
class TBeschriftungsSatz
{
public:
    TBeschriftungsSatz(TCanvas &canvas, const TBeschriftungsUmfeld &umfeld, const TFont &schrift, double x, double y)
        : C(canvas), U(umfeld), Schrift(schrift)
    {
        const TMassstab &m = U.Massstab;
        // Canvas units per device pixel, from the mapped bottom-right corner.
        const QPoint q(U.BildX(m.u2), U.BildY(m.v2));
        const QPoint qGeraet = C.LPtoDP(q);
        // Without a usable row the ratio falls back to 1, which also avoids a division by zero.
        const double r = (q.y() != 0 && qGeraet.y() != 0) ? double(q.y()) / double(qGeraet.y()) : 1.0;
        const TBildMassstab anker{U.xFaktor, -U.yFaktor, U.xVersatz, U.yVersatz};
        // Has to come before SetMapMode below, because LPtoDP converts with the mapping mode in
        // force and the anchor is given in the caller's.
        P = C.LPtoDP(QPoint(m.GibBildX(m.u1 + x, anker, U.Ankerfehler),
                            m.GibBildY(m.v1 - y, anker, U.Ankerfehler)));
        alterModus = C.MapMode();
        alteDichte = C.PixelsPerInch();
        if (U.Papier || U.Druckergroesse) {
            // Points at the device's own resolution.
            const int dpi = GeraeteDpi(C);
            C.SetMapMode(MM_TEXT);
            C.SetPixelsPerInch(dpi);
            C.Font.Size = schrift.Size;
        } else {
            C.SetMapMode(MM_TEXT);
            // The base size keeps 0.0264 cm per size unit at the drawing's scale.
            const int d = U.BildX(m.u1 + 0.0264L * schrift.Size) - U.BildX(m.u1);
            const double zoll = m.zollfaktor > 0 ? m.zollfaktor : 1.0;
            const double dpi = U.DPIFaktor > 0 ? U.DPIFaktor : 1.0;
            C.Font.Size = int(Round(std::fabs(d / r) / zoll / dpi));
        }
        // Sizes for base, small and tiny runs: a base of 13 gives 9 and 6.
        s0 = C.Font.Size;
        s1 = int(Round(0.67 * s0));
        s2 = int(Round(0.45 * s0));
        Ha = C.TextHeight(QStringLiteral("a"));
        C.Font.Name = schrift.Name;
        C.Font.Color = U.farbig ? schrift.Color : clBlack;
        C.Font.Style = schrift.Style;
    }

    // Gives back the mapping mode and the dot density, but not the font. Whatever is drawn in
    // pixels must be finished before the object goes out of scope.
    ~TBeschriftungsSatz()
    {
        C.SetMapMode(alterModus);
        if (U.Papier || U.Druckergroesse)
            C.SetPixelsPerInch(alteDichte);
    }

    // Writes text at the device point (x, y) with the current font.
    void Schreibe(int x, int y, const QString &text)
    {
        C.TextOut(x, y, text);
        // The logged extent is measured with the font just used, so the size must be set before
        // the call.
        if (U.Protokoll)
            U.Protokoll->push_back({text, C.Font.Size, QPoint(x, y), QSize(C.TextWidth(text), C.TextHeight(text)),
                                    C.Font.Name, C.Font.Style, C.Font.Color});
    }

    int GroesseDerEbene(int ebene) const
    {
        if (ebene == 0)
            return s0;
        return (ebene == 2 || ebene == 3) ? s2 : s1;
    }

    // Font size `groesse` in the caption's style, or in bold.
    void Setze(int groesse, bool fett = false)
    {
        C.Font.Size = groesse;
        C.Font.Style = fett ? TFontStyles(Schrift.Style | fsBold) : Schrift.Style;
    }

    // Leaves the measured size and weight on the canvas; Setze has to follow before text is
    // written in another one.
    int Breite(const QString &text, int groesse, bool fett = false)
    {
        Setze(groesse, fett);
        return C.TextWidth(text);
    }

    // Row offset of a run of the given level below the caption's top.
    int Versatz(int ebene) const
    {
        // With Ha = 20 a lowered run moves down by 11 pixels and a tiny lowered one by 5. Raised
        // runs need no offset: their smaller font starts level with the top of the base text and
        // so already sits high.
        if (ebene == -1)
            return int(Round(0.55 * Ha));
        if (ebene == 3)
            return int(Round(0.25 * Ha));
        return 0;
    }

    TCanvas &C;
    const TBeschriftungsUmfeld &U;
    TFont Schrift;
    QPoint P;
    TMapMode alterModus = MM_TEXT;
    int alteDichte = 0;
    int s0 = 0, s1 = 0, s2 = 0, Ha = 0;
};

// The runs of a caption with their measured widths; the gap follows every run wider than 0.
struct TGemesseneLaeufe
{
    TTextLaeufe Laeufe;
    std::array<int, MaxTextLaeufe> Breiten{};
    int Luecke = 0;
    int Gesamt = 0;
};

TGemesseneLaeufe MissLaeufe(TBeschriftungsSatz &satz, const QString &text, TVariante variante)
{
    TGemesseneLaeufe g;
    g.Laeufe = ZerlegeHochTiefText(text);
    const bool fett = variante == TVariante::Achse;
    g.Luecke = satz.Breite(QStringLiteral("a"), satz.s1, fett) / 5;
    for (int i = 0; i < MaxTextLaeufe; ++i) {
        const TTextLauf &lauf = g.Laeufe[i];
        // Axis captions measure every raised or lowered run, the tiny ones too, at the small
        // size in bold; they draw it at the size of its level.
        const bool klein = fett && lauf.Ebene != 0;
        g.Breiten[i] = satz.Breite(lauf.Text, klein ? satz.s1 : satz.GroesseDerEbene(lauf.Ebene), klein);
        // An empty run has width 0 and adds no gap. Runs of 20 and 8 pixels with a gap of 2 make
        // 32, the gap behind the last run included.
        g.Gesamt += g.Breiten[i] + (g.Breiten[i] > 0 ? g.Luecke : 0);
    }
    return g;
}

// Draws the runs from (x, y) on; returns the offset reached behind the last run.
int ZeichneLaeufe(TBeschriftungsSatz &satz, const TGemesseneLaeufe &g, int x, int y)
{
    int o = 0;
    for (int i = 0; i < MaxTextLaeufe; ++i) {
        const TTextLauf &lauf = g.Laeufe[i];
        if (!lauf.Text.isEmpty()) {
            satz.Setze(satz.GroesseDerEbene(lauf.Ebene));
            satz.Schreibe(x + o, y + satz.Versatz(lauf.Ebene), lauf.Text);
        }
        // Uses the stored widths instead of measuring anew, so the offset ends at Gesamt, on which
        // the alignment was based.
        o += g.Breiten[i] + (g.Breiten[i] > 0 ? g.Luecke : 0);
    }
    return o;
}

// The height is taken at the base size, which stays set afterwards.
int TextHoehe(TBeschriftungsSatz &satz, const QString &text)
{
    satz.Setze(satz.s0);
    return satz.C.TextHeight(text);
}

bool LiesSonderfall(const TBeschriftungsUmfeld &u)
{
    return u.Sonderfall && *u.Sonderfall;
}

void LoescheSonderfall(const TBeschriftungsUmfeld &u)
{
    if (u.Sonderfall)
        *u.Sonderfall = false;
}

} // namespace

void SchreibeHochTiefText(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Vorsatz,
                          const QString &Text, double x, double y, const QString &Index,
                          const TFont &Schrift, bool Links, bool Mitte, int Art)
{
    if (Art == 0)
        Art = -1;
    TBeschriftungsSatz satz(Canvas, Umfeld, Schrift, x, y);
    const int breiteA0 = satz.Breite(QStringLiteral("a"), satz.s0);
    const int wv = satz.Breite(Vorsatz, satz.s0);
    const int g0 = breiteA0 / 5;
    const int wi = satz.Breite(Index, satz.s1);
    const TGemesseneLaeufe g = MissLaeufe(satz, Text, TVariante::Beschriftung);
    const int w = wv + g.Gesamt + wi;
    const int th = TextHoehe(satz, Text);

    const QPoint p = satz.P;
    // Mitte centres the width on the anchor and puts the top of the text there or, with
    // SonderDrueber, its bottom. Links ends the text at the anchor, centred in height, and a set
    // Sonderfall puts the top there instead. In the last branch the text starts at the anchor and
    // the flag means the reverse. These two branches clear it; Mitte neither reads nor clears it.
    int X, Y;
    if (Mitte) {
        X = p.x() - w / 2;
        Y = Umfeld.SonderDrueber ? p.y() - th : p.y();
    } else if (Links) {
        X = p.x() - w;
        Y = LiesSonderfall(Umfeld) ? p.y() : p.y() - th / 2;
        LoescheSonderfall(Umfeld);
    } else {
        X = p.x();
        Y = LiesSonderfall(Umfeld) ? p.y() - th / 2 : p.y();
        LoescheSonderfall(Umfeld);
    }
    // Overrides the branches above: with w = 40 and th = 16 the text starts 20 pixels left of the
    // anchor and 8 above it.
    if (Art == -11) {
        X = p.x() - w / 2;
        Y = p.y() - th / 2;
    }

    satz.Setze(satz.s0);
    // The runs start at X + wv, so moving the prefix left by g0 opens a gap of a fifth of an "a"
    // between them.
    if (!Vorsatz.isEmpty())
        satz.Schreibe(X - g0, Y, Vorsatz);
    const int o = ZeichneLaeufe(satz, g, X + wv, Y);
    if (!Index.isEmpty()) {
        satz.Setze(satz.s1);
        satz.Schreibe(X + wv + o, Y + int(Round(0.55 * satz.Ha)), Index);
    }
    // The line and its ends take their measures from the base size.
    satz.Setze(satz.s0);

    // Art 10 .. 19 draws a line with an arrowhead along the top of the text, 30 .. 39 one with a
    // bar at its left end, other values from 20 on a plain line. Values below 10, negative ones
    // included, draw nothing.
    const int dekor = Art / 10;
    if (dekor >= 1) {
        const TColor alteFarbe = Canvas.Pen.Color;
        const int breiteA = Canvas.TextWidth(QStringLiteral("a"));
        const int hb = Canvas.TextHeight(QStringLiteral("b")) / 8;
        const TColor farbe = Umfeld.farbig ? Schrift.Color : clBlack;
        Canvas.Pen.Color = farbe;
        Canvas.Pen.Width = breiteA / 6;
        // The line overhangs by an eighth of an "a" at both ends: with a width of 16 it starts 2
        // pixels before the runs and ends 2 pixels behind the index. The prefix stays uncovered.
        const int xs = X + wv - breiteA / 8;
        Canvas.MoveTo(xs, Y);
        if (dekor == 3) {
            Canvas.MoveTo(xs, Y + hb);
            Canvas.LineTo(xs, Y - hb);
            // Drawing the bar moved the pen, so it returns to the start of the line.
            Canvas.MoveTo(xs, Y);
        }
        const int xe = xs + o + wi + (2 * breiteA) / 8;
        Canvas.LineTo(xe, Y);
        if (dekor == 1) {
            const TBrush alterPinsel = Canvas.Brush;
            Canvas.Brush.Style = bsSolid;
            // On paper the head follows the text colour; elsewhere it keeps the caption's.
            Canvas.Brush.Color = Umfeld.Papier ? farbe : Schrift.Color;
            Canvas.Polygon({QPoint(xe, Y), QPoint(xe - breiteA / 2, Y + hb), QPoint(xe - breiteA / 2, Y - hb)});
            Canvas.Brush = alterPinsel;
        }
        Canvas.Pen.Color = alteFarbe;
    }
}

// Axis captions have no prefix, index or decoration. Rechts ends the text at the anchor, centred
// in height, and like Mitte does not look at Sonderfall.
void SchreibeAchsenText(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Text,
                        const TFont &Schrift, double dx, double dy, bool Mitte, bool Rechts)
{
    TBeschriftungsSatz satz(Canvas, Umfeld, Schrift, dx, dy);
    const TGemesseneLaeufe g = MissLaeufe(satz, Text, TVariante::Achse);
    const int w = g.Gesamt;
    const int th = TextHoehe(satz, Text);
    const QPoint p = satz.P;
    int X, Y;
    if (Mitte) {
        X = p.x() - w / 2;
        Y = p.y();
    } else if (Rechts) {
        X = p.x() - w;
        Y = p.y() - th / 2;
    } else {
        X = p.x();
        Y = LiesSonderfall(Umfeld) ? p.y() - th / 2 : p.y();
        LoescheSonderfall(Umfeld);
    }
    ZeichneLaeufe(satz, g, X, Y);
    satz.Setze(satz.s0);
}

// Returns the left and right pixel columns that SchreibeAchsenText would use for the same
// arguments. Nothing is written and Sonderfall keeps its value, so a later drawing is still
// aligned as intended.
std::pair<int, int> MissAchsenText(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Text,
                                   const TFont &Schrift, double dx, double dy, bool Mitte, bool Rechts)
{
    TBeschriftungsSatz satz(Canvas, Umfeld, Schrift, dx, dy);
    const TGemesseneLaeufe g = MissLaeufe(satz, Text, TVariante::Achse);
    const int w = g.Gesamt;
    const int x = satz.P.x();
    satz.Setze(satz.s0);
    // Adding w to the halved start keeps the full width for odd values: w = 41 gives x - 20 and x
    // + 21.
    if (Mitte)
        return {x - w / 2, x - w / 2 + w};
    if (Rechts)
        return {x - w, x};
    return {x, x + w};
}

// The text is not split into runs, so markup in it would be written literally.
void SchreibeAchsenTextGedreht(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Text,
                               const TFont &Schrift, double dx, double dy)
{
    TBeschriftungsSatz satz(Canvas, Umfeld, Schrift, dx, dy);
    satz.Setze(satz.s0);
    const int w = Canvas.TextWidth(Text);
    // The text runs upwards from its start, which therefore lies half its length below the anchor:
    // w = 60 starts 30 pixels lower and is centred on it. The log keeps this start and the extent
    // before rotation.
    ZeichneGedrehtenText(&Canvas, 90, satz.P.x(), satz.P.y() + w / 2, Text);
    if (Umfeld.Protokoll)
        Umfeld.Protokoll->push_back({Text, Canvas.Font.Size, QPoint(satz.P.x(), satz.P.y() + w / 2),
                                     QSize(w, Canvas.TextHeight(Text)), Canvas.Font.Name, Canvas.Font.Style,
                                     Canvas.Font.Color});
}
