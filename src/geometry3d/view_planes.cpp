// The background of the 3D geometry view: the faces of the coordinate planes, their grids and
// outlines, the background grid of type 4 and the box around the scene.
#include "geometry3d/view_layers.h"
#include "geometry3d/view_mapping.h"
#include "painter/line_primitives.h"

#include <cmath>
#include <initializer_list>

namespace {

void Linie(TZeichenkontext &k, double x1, double y1, double x2, double y2)
{
    k.Canvas.MoveTo(GibBildX3D(k, x1), GibBildY3D(k, y1));
    k.Canvas.LineTo(GibBildX3D(k, x2), GibBildY3D(k, y2));
}

// GeheZu and LinieZu take centimetres and share the canvas's pen position, so a chain of calls
// forms one polyline. Any other MoveTo or LineTo in between would break the chain.
void GeheZu(TZeichenkontext &k, double x, double y)
{
    k.Canvas.MoveTo(GibBildX3D(k, x), GibBildY3D(k, y));
}

void LinieZu(TZeichenkontext &k, double x, double y)
{
    k.Canvas.LineTo(GibBildX3D(k, x), GibBildY3D(k, y));
}

// A polyline through the corners, closed when the last corner repeats the first.
void Zug(TZeichenkontext &k, std::initializer_list<QPointF> ecken)
{
    // The pen stays at the last corner afterwards; ZeichneEbenenrand3D continues from there with
    // LinieZu.
    bool erster = true;
    for (const QPointF &e : ecken) {
        if (erster)
            GeheZu(k, e.x(), e.y());
        else
            LinieZu(k, e.x(), e.y());
        erster = false;
    }
}

void Flaeche(TZeichenkontext &k, TColor farbe, std::initializer_list<QPointF> ecken)
{
    QList<QPoint> punkte;
    for (const QPointF &e : ecken)
        punkte.append(GibBild3D(k, e.x(), e.y()));
    // Only the brush colour is set here. The outline pen and the brush style come from the caller.
    k.Canvas.Brush.Color = farbe;
    k.Canvas.Polygon(punkte);
}

char Farbbuchstabe(const TMalEinstellungen &e)
{
    // A code without a second character gives '\0', which selects the default colours.
    return e.linemode.size() > 1 ? e.linemode.at(1).toLatin1() : '\0';
}

char Gitterart(const TMalEinstellungen &e)
{
    return e.linemode.isEmpty() ? '\0' : e.linemode.at(0).toLatin1();
}

// Positions 0, s, 2s, ... up to `bis` (a small allowance keeps the last one).
template <class F>
void Schritte(double bis, double s, F &&f)
{
    // Each position is computed as i * s rather than summed up, so rounding errors do not
    // accumulate. The limit 2 with step 0.5 gives five positions, a negative limit none, which
    // spares callers a check. The step must be positive, or the loop would not end.
    for (int i = 0; i * s <= bis + 1e-9; ++i)
        f(i * s);
}

// Positions 0, -s, -2s, ... down to `bis`.
template <class F>
void SchritteAbwaerts(double bis, double s, F &&f)
{
    // The limit -3 with step 0.25 gives 13 positions, 0 and -3 included; a positive limit gives
    // none.
    for (int i = 0; -i * s >= bis - 1e-9; ++i)
        f(-i * s);
}

} // namespace

void ZeichneKoordinatenebenen3D(TZeichenkontext &k, int Typ)
{
    if (!k.Durchgang)
        return;
    const TMalEinstellungen &e = k.Einstellungen;
    const auto &a = k.Achsenbereich3D;
    const TMassstab &m = k.Fenster;
    TCanvas &c = k.Canvas;
    c.Pen.Color = clWhite;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    TColor C1 = clWhite, C2 = clWhite, C3 = clWhite, C4 = clWhite;
    if (e.farbig) {
        switch (Farbbuchstabe(e)) {
        case 'a':
        case 'c': C1 = 0xE6FFFF, C2 = 0xEBFFFA, C3 = 0xEBFAFF, C4 = 0xF8F8F8; break;
        case 'b': C1 = 0xEBFFFF, C2 = 0xF0FFFA, C3 = 0xEEFCFF, C4 = 0xFAFAFA; break;
        default: C1 = 0xDCFFFF, C2 = 0xE1FFFA, C3 = 0xE2F9FF, C4 = 0xF6F6F6; break;
        }
        // The letters d and e share the default face colours and differ only in the outline.
        if (Farbbuchstabe(e) == 'd')
            c.Pen.Color = 0xB4B4F0;
        else if (Farbbuchstabe(e) == 'e')
            c.Pen.Color = 0xA3E0A3;
        c.Brush.Style = bsSolid;
    } else {
        c.Brush.Style = bsClear;
    }
    const double V = a[x1Vorn], H = a[x1Hinten], L = a[x2Links], R = a[x2Rechts], U = a[x3Unten],
                 O = a[x3Oben];
    if (Typ == 3) {
        // D is the diagonal position where the face of x1 and x3 ends in type 3. With u1 = -8 and
        // v2 = -6 the diagonal reaches the bottom first, so D = -6; with u1 = -4 it reaches the
        // left edge first, so D = -4. If the window does not extend left of zero, D lies far
        // outside it.
        const double D = m.v2 > m.u1 + 0.7 ? m.v2 : (m.u1 + 0.1 < 0 ? m.u1 : -10000.0);
        if (m.v2 < -0.1 && m.u2 > 0.1)
            Flaeche(k, C2, {{0, 0}, {V, V}, {R + V, V}, {R, 0}});
        if (m.v1 > 0.1)
            Flaeche(k, C1, {{0, 0}, {double(m.u2), 0}, {double(m.u2), double(m.v1)}, {0, double(m.v1)}});
        if (m.v2 < -0.1 && m.v1 > 0.1)
            Flaeche(k, C3, {{0, 0}, {D, D}, {D, D + m.v1}, {0, double(m.v1)}});
    }
    // The floor is a single parallelogram here. The window -8, 8, 6, -6 has H = 3 and V = -3,
    // which gives the corners (8, 3), (2, -3), (-8, -3) and (-2, 3).
    if (Typ == 1 || Typ == 2)
        Flaeche(k, C1, {{double(m.u2), H}, {double(m.u2 + m.v2), V}, {double(m.u1), V}, {double(m.u1 - m.v2), H}});
    if (Typ != 0)
        return;
    // From here on the order matters: later polygons cover earlier ones, so the parts in C4 come
    // first and the three faces between the positive half-axes last. Moving one of those three
    // forward would let the parts behind it paint over it.
    Flaeche(k, C4, {{0, 0}, {0, U}, {H, H + U}, {H, H}});
    // The lower part of the x2x3-plane always has to touch the origin, so if the x2 extents lie on
    // one side of zero, zero replaces the nearer end.
    if (L > 0)
        Flaeche(k, C4, {{0, 0}, {R, 0}, {R, U}, {0, U}});
    else if (R < 0)
        Flaeche(k, C4, {{L, 0}, {0, 0}, {0, U}, {L, U}});
    else
        Flaeche(k, C4, {{L, 0}, {R, 0}, {R, U}, {L, U}});
    // L - U equals u1 - v2, the left end of the floor's rear edge: -5 + 3 = -2 in the window -8,
    // 8, 6, -6.
    if (L <= 0)
        Flaeche(k, C4, {{V, V}, {double(m.u1), V}, {L - U, H}, {H, H}});
    Flaeche(k, C4, {{0, 0}, {H, H}, {R + H, H}, {R, 0}});
    // The lower front corner is V + U, which is exactly v2 because the halves in the two extents
    // cancel, even for an odd v2.
    Flaeche(k, C4, {{V, V}, {V, double(m.v2)}, {0, U}, {0, 0}});
    if (O >= 0)
        Flaeche(k, C4, {{0, 0}, {H, H}, {H, H + O}, {0, O}});
    if (O >= 0 && L <= 0)
        Flaeche(k, C4, {{L, 0}, {0, 0}, {0, O}, {L, O}});
    if (R >= 0)
        Flaeche(k, C2, {{0, 0}, {V, V}, {R + V, V}, {R, 0}});
    if (O >= 0 && V <= 0)
        Flaeche(k, C3, {{V, V}, {0, 0}, {0, O}, {V, V + O}});
    if (R >= 1 && O >= 1)
        Flaeche(k, C1, {{0, 0}, {R, 0}, {R, O}, {0, O}});
}

void ZeichneBoxHinten3D(TZeichenkontext &k, int Box)
{
    if (!k.Durchgang || Box != 1)
        return;
    const TMassstab &m = k.Fenster;
    const TRaumEinstellungen &r = k.Einstellungen.Raum;
    TCanvas &c = k.Canvas;
    c.Pen.Color = Gitterfarbe3D(k.Einstellungen);
    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    c.Brush.Style = bsClear;
    // The corner where the three hidden edges meet. In the window -8, 8, 6, -6 it is (-2, 0), and
    // the first edge starts at (-8, -6); for type 1 with a grid that edge ends at (-5, -3), at the
    // height V of the floor's front edge.
    const QPointF R(m.u1 - m.v2, 0);
    const int h = m.v2 / 2;
    // With a floor grid of type 1 the first edge stops where it meets the floor's front edge.
    const QPointF ende = k.ks3D == 1 && !r.keineLinien && r.sichtbar ? QPointF(m.u1 - h, m.v2 - h) : R;
    Linie(k, m.u1, m.v2, ende.x(), ende.y());
    Linie(k, R.x(), R.y(), m.u1 - m.v2, m.v1);
    Linie(k, R.x(), R.y(), m.u2, 0);
    // Solid pen and brush are restored, so the dotted style does not carry over into the next
    // drawing step.
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
}

void ZeichneBoxVorn3D(TZeichenkontext &k, int Box)
{
    if (k.Durchgang || Box != 1)
        return;
    const TMassstab &m = k.Fenster;
    TCanvas &c = k.Canvas;
    c.Pen.Color = Gitterfarbe3D(k.Einstellungen);
    c.Pen.Style = psSolid;
    c.Pen.Width = GibStiftbreite(k, 40);
    // These offsets are canvas units, added after the mapping to both ends of an edge, so an edge
    // is shifted but keeps its direction.
    const int r10 = GibStiftbreite(k, 10), r13 = GibStiftbreite(k, 13), s = k.yRichtung;
    const double u1 = m.u1, u2 = m.u2, v1 = m.v1, v2 = m.v2;
    // The front face, then the top and right faces as far as they are not yet drawn. With the
    // window -8, 8, 6, -6 the front rectangle spans (-8, -6) to (2, 0) and the rear one (-2, 0) to
    // (8, 6); together with the three edges of ZeichneBoxHinten3D this makes the twelve edges of
    // the box.
    const struct
    {
        QPointF von, bis;
        int dx, dy;
    } kanten[] = {
        {{u2 + v2, v2}, {u2, 0}, 0, 0},
        {{u2 + v2, v2}, {u1, v2}, 0, -r10 * s},
        {{u1, v2}, {u1, v1 + v2}, r13, 0},
        {{u1, v1 + v2}, {u2 + v2, v1 + v2}, 0, 0},
        {{u1, v1 + v2}, {u1 - v2, v1}, 0, 0},
        {{u1 - v2, v1}, {u2, v1}, 0, r13 * s},
        {{u2, 0}, {u2, v1}, -r10 * s, 0},
        {{u2 + v2, v2}, {u2 + v2, v1 + v2}, 0, 0},
        {{u2 + v2, v1 + v2}, {u2, v1}, 0, 0},
    };
    for (const auto &kante : kanten) {
        const QPoint d(kante.dx, kante.dy);
        const QPoint von = GibBild3D(k, kante.von.x(), kante.von.y()) + d;
        c.MoveTo(von.x(), von.y());
        const QPoint bis = GibBild3D(k, kante.bis.x(), kante.bis.y()) + d;
        c.LineTo(bis.x(), bis.y());
    }
}

void ZeichneEbenenrand3D(TZeichenkontext &k, int Typ)
{
    const TRaumEinstellungen &r = k.Einstellungen.Raum;
    if (!k.Durchgang || Typ != 0)
        return;
    TCanvas &c = k.Canvas;
    c.Pen.Color = Gitterfarbe3D(k.Einstellungen);
    c.Pen.Width = GibStiftbreite(k, 10);
    SetzeGitterstil3D(k);
    if (!r.keineLinien && !r.halbeLinien && !r.ganzeLinien)
        return;
    const TMassstab &m = k.Fenster;
    const auto &a = k.Achsenbereich3D;
    const double V = a[x1Vorn], H = a[x1Hinten], L = a[x2Links], R = a[x2Rechts], U = a[x3Unten],
                 O = a[x3Oben];
    const int h = m.v2 / 2;

    // First the outline of the x2x3-plane, from the top of the x3-axis round to the right end of
    // the x2-axis. Extents on the far side of zero are clamped to zero, and the left side is left
    // out when the plane starts right of the origin.
    GeheZu(k, 0, O < 0 ? 0 : O);
    if (L <= 0) {
        LinieZu(k, L, O < 0 ? 0 : O);
        LinieZu(k, L, U);
    } else {
        GeheZu(k, 0, U);
    }
    LinieZu(k, R < 0 ? 0 : R, U);
    if (R >= 0)
        LinieZu(k, R, 0);

    if (L > 0) {
        GeheZu(k, H, H);
    } else {
        Zug(k, {{V, V}, {double(m.u1), V}, {L - U, H}});
    }
    // The rear right corner of the floor: u2 is the same as R + H, so the next line to (R, 0) runs
    // along the diagonal.
    LinieZu(k, m.u2, H);
    if (R >= 0)
        LinieZu(k, R, 0);

    // The lower edge of the x1x3-plane disappears behind the front part of the floor if that is at
    // least as wide as the edge still has to rise. With R = 5 and h = -3 it is, so the edge stops
    // at (0, -3), level with the floor's front edge; with R = 2 it is drawn through to (H, H + U).
    // Without grid lines it is also drawn in full.
    const int hoehe = std::abs(GibBildY3D(k, V) - GibBildY3D(k, m.v2));
    const int breite = std::abs(GibBildX3D(k, R) - GibBildX3D(k, 0));
    const QPointF P = hoehe > breite || r.keineLinien ? QPointF(H, H + U) : QPointF(V - h, V);
    Zug(k, {{V, V}, {V, double(m.v2)}, P});
    Zug(k, {{H, H + U}, {H, H + O}});
    if (O >= 0)
        LinieZu(k, 0, O);
}

void ZeichneGitter3D(TZeichenkontext &k, int Typ)
{
    if (k.Durchgang || Typ == 4)
        return;
    const TRaumEinstellungen &r = k.Einstellungen.Raum;
    const TMassstab &m = k.Fenster;
    const auto &a = k.Achsenbereich3D;
    TCanvas &c = k.Canvas;
    c.Pen.Color = Gitterfarbe3D(k.Einstellungen);
    SetzeGitterstil3D(k);
    const bool typ12 = Typ == 1 || Typ == 2;
    // The solid grid codes leave the brush untouched in SetzeGitterstil3D, so it is cleared here
    // for types 0 and 3.
    if (!typ12)
        c.Brush.Style = bsClear;
    const double V = a[x1Vorn], H = a[x1Hinten], R = a[x2Rechts], O = a[x3Oben];
    const double u1 = m.u1, u2 = m.u2, v2 = m.v2;

    // Without grid lines each plane gets just its closed outline, and this option takes precedence
    // over the two line spacings.
    if (r.keineLinien) {
        if (typ12) {
            Zug(k, {{u2, H}, {u2 + v2, V}, {u1, V}, {u1 - v2, H}, {u2, H}});
        } else {
            if (R >= 0)
                Zug(k, {{0, 0}, {V, V}, {R + V, V}, {R, 0}, {0, 0}});
            if (O >= 0 && V <= 0)
                Zug(k, {{V, V}, {0, 0}, {0, O}, {V, V + O}, {V, V}});
            if (R > 0 && O > 0)
                Zug(k, {{0, 0}, {R, 0}, {R, O}, {0, O}, {0, 0}});
        }
        return;
    }
    if (!r.halbeLinien && !r.ganzeLinien)
        return;
    // Spacing in centimetres; whole centimetres win if both options are set.
    const double g = r.ganzeLinien ? 1.0 : 0.5;
    if (typ12) {
        // The x1-axis is drawn at half length, so lines g apart in space are g / 2 apart on the
        // diagonal. From V = -3 to H = 3 with g = 1 that makes 13 lines, each starting further
        // right by as much as it lies higher.
        for (int i = 0; V + i * g / 2 <= H + 1e-9; ++i) {
            const double d = V + i * g / 2;
            Linie(k, u1 + (d - V) + 0.001, d, u2 + v2 + (d - V) + 0.001, d);
        }
        for (int i = 0; u1 + i * g <= u2 + v2 + 1e-9; ++i) {
            const double X = u1 + i * g;
            // H - V equals -v2, so these lines rise at 45 degrees, parallel to the x1-axis.
            Linie(k, X, V, X - v2, H);
        }
        return;
    }
    // Two families of lines follow for each plane: x2x3, then the floor, then x1x3. The conditions
    // here test the other extent of the plane, since the step helpers already draw nothing when
    // their own limit has the wrong sign.
    if (O >= 0.1 && R >= 0)
        Schritte(R, g, [&](double X) { Linie(k, X, O, X, 0); });
    if (R >= 0.1 && O >= 0)
        Schritte(O, g, [&](double Y) { Linie(k, 0, Y, R + 0.01, Y); });
    // The step is halved for the shortened x1-axis, while the diagonals of the next family keep
    // the full g along x2.
    if (R > 0)
        SchritteAbwaerts(V, g / 2, [&](double d) { Linie(k, d, d, d + R + 0.013, d); });
    if (R >= 0)
        Schritte(R, g, [&](double X) { Linie(k, X, 0, X + V, V); });
    if (O >= 0)
        SchritteAbwaerts(V, g / 2, [&](double d) { Linie(k, d, d + O, d, d); });
    if (V <= 0)
        Schritte(O, g, [&](double Y) { Linie(k, 0, Y, V, Y + V); });
}

void ZeichneHintergrundgitter3D(TZeichenkontext &k)
{
    const TMalEinstellungen &e = k.Einstellungen;
    if (!k.Durchgang || k.merkks3d != 4 || !e.Raum.sichtbar)
        return;
    const TMassstab &m = k.Fenster;
    TCanvas &c = k.Canvas;
    c.Pen.Color = Gitterfarbe3D(e);
    SetzeGitterstil3D(k);
    // Lines every `zehntel` tenths of a centimetre over the whole drawing area.
    const auto linien = [&](int zehntel) {
        // Counting in whole tenths keeps the positions exact, and the division by 10.0 must stay
        // in floating point. From v2 = -6 to v1 = 6 with zehntel = 5, i runs from -60 to 60 and
        // gives 25 lines. The horizontal lines start at canvas column 0, not at u1.
        for (int i = m.v2 * 10; i <= m.v1 * 10; i += zehntel) {
            c.MoveTo(0, GibBildY3D(k, i / 10.0));
            c.LineTo(GibBildX3D(k, m.u2 + 0.01), GibBildY3D(k, i / 10.0));
        }
        for (int i = m.u1 * 10; i <= m.u2 * 10; i += zehntel)
            Linie(k, i / 10.0, m.v1, i / 10.0, m.v2);
    };
    switch (Gitterart(e)) {
    case '1':
    case '3':
    case '7': linien(5); break;
    case '2':
    case '4':
    case '6': linien(10); break;
    case '5': {
        // This replaces the wider pen that SetzeGitterstil3D chose for code 5, as lines a
        // millimetre apart are drawn here.
        c.Pen.Width = 1;
        c.Pen.Style = psSolid;
        TColor millimeter = clSilver, halb = clGray;
        if (e.farbig) {
            switch (Farbbuchstabe(e)) {
            case 'a': millimeter = 0xBFBFDF, halb = e.clFarbe[1]; break;
            case 'b': millimeter = 0xE6E6E6, halb = e.clFarbe[2]; break;
            case 'c': millimeter = clSilver, halb = e.clFarbe[3]; break;
            case 'd': millimeter = 0xE6E6FF, halb = 0xB4B4F0; break;
            case 'e': millimeter = 0xDBF2DB, halb = 0xA3E0A3; break;
            default: break;
            }
        } else {
            halb = clBlack;
        }
        c.Pen.Color = millimeter;
        // The fine lines must come first: every fifth one is then drawn over in the stronger
        // colour. In the reverse order they would cover the half-centimetre lines.
        linien(1);
        c.Pen.Color = halb;
        linien(5);
        break;
    }
    // Other codes, an empty one included, draw no background grid.
    default: break;
    }
}
