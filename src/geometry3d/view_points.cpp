// The points of the 3D geometry view.
#include "geometry3d/view_points.h"

#include "axes/caption_renderer.h"
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "painter/line_primitives.h"
#include "platform/colors.h"

#include <cmath>
#include <exception>

namespace {

// Draws single points of a 3D view in two passes and sets captions beside projected lines.
// ZeichnePunkt3D picks pass and layer for a named point and hands it to ZeichneEinzelpunkt3D,
// which draws coordinate lines, marker and label in that order. An element is normally painted
// when its hidden state equals the pass flag Durchgang; some coordinate lines follow their own
// rule. Positions go from space to cm through Lage and from there to the canvas through the
// GibBild routines. The steps share one pen and brush, so colours must be set just before they are
// used.
constexpr TColor kSilber = 0xC0C0C0;
constexpr TColor kGrau = 0x808080;
constexpr TColor kLimette = 0x00FF00;
constexpr TColor kRot = 0x0000FF;
// Passed as the figure colour for a named point, which has no owning figure.
constexpr TColor kKeineFarbe = 0x1FFFFFFF;

const TRaumEinstellungen &Raum(const TZeichenkontext &k)
{
    return k.Einstellungen.Raum;
}

// "sichtbar" (the coordinate system shown) and "farbig".
bool Achsen(const TZeichenkontext &k)
{
    return Raum(k).sichtbar;
}

bool Farbig(const TZeichenkontext &k)
{
    return k.Einstellungen.farbig;
}

QPointF Lage(const TZeichenkontext &k, long double x, long double y, long double z)
{
    return Projiziere3D(double(x), double(y), double(z), k.Fenster.faktor, k.Fenster.faktory);
}

QPointF Lage(const TZeichenkontext &k, const TPunkte3D &p)
{
    return Raumlage(k, p);
}

TColor Teilfarbe(const TZeichenkontext &k, TColor eigen, TColor wiederEigen, bool verdeckt)
{
    return Raumteilfarbe(k, eigen, wiederEigen, verdeckt);
}

TFont Schrift(const TSchrift &s, TColor farbe)
{
    TFont f;
    f.Name = s.name;
    f.Size = s.size;
    f.Style = s.style;
    f.Color = farbe;
    return f;
}

// The naming form of the caption renderer at (X, Y) cm with the graph window's placement
// requests; both are false afterwards.
void SchreibeName(TZeichenkontext &k, const QString &Name, const QString &Text, const QString &Index,
                  const TFont &schrift, double X, double Y, bool Links, bool Mitte, int Modus, bool Sonderfall,
                  bool SonderDrueber)
{
    const TMassstab &m = k.Fenster;
    TBeschriftungsUmfeld u{m};
    u.xFaktor = k.xFaktor;
    u.yFaktor = -k.yFaktor;
    u.farbig = Farbig(k);
    u.DPIFaktor = Raum(k).DPIFaktor;
    u.xVersatz = k.xVersatz;
    u.yVersatz = k.yVersatz;
    u.Ankerfehler = -1;
    bool sonderfall = Sonderfall;
    // The renderer gets the address of this local copy, so whatever it writes there does not reach
    // the caller.
    u.Sonderfall = &sonderfall;
    u.SonderDrueber = SonderDrueber;
    // A print job writes the labels in points at the page's resolution, whatever its device.
    u.Druckergroesse = k.Drucker;
    // The anchor is passed relative to the window: X from the left edge u1, Y downward from v1.
    // With v1 = 10 and Y = 7 the label sits 3 cm below the top.
    SchreibeHochTiefText(k.Canvas, u, Name, Text, X - m.u1, m.v1 - Y, Index, schrift, Links, Mitte, Modus);
    if (k.Textprotokoll)
        k.Textprotokoll->emplace_back(GibBild3D(k, X, Y), Name + Text + Index);
}

// The marker of P at its position `p` (cm).
void ZeichnePunktmarke3D(TZeichenkontext &k, QPointF p, int code, int Nummer, int Art,
                         const TPunkte3D &Punkt1, const TPunkte3D &Punkt2)
{
    // The caller must have set Pen.Color, which the filled markers also copy into the brush.
    // Style, width and brush are set here.
    TCanvas &c = k.Canvas;
    c.Pen.Style = psSolid;
    c.Pen.Width = GibStiftbreite(k, 40);
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    const QPointF a = Lage(k, Punkt1), b = Lage(k, Punkt2);
    // Narrows the pen for the arrow head and fills it with the pen colour. Nummer 2 selects end 2
    // of the line Punkt1-Punkt2, every other number end 1.
    const auto pfeil = [&] {
        c.Pen.Width = GibStiftbreite(k, 15);
        c.Brush.Color = c.Pen.Color;
        if (!Farbig(k))
            c.Pen.Color = clBlack;
        ZeichnePfeilspitze(k, Nummer == 2 ? 2 : 1, a.x(), a.y(), b.x(), b.y());
    };
    // The second point of kind 13 gets an arrow head whatever its marker code says.
    if (Art == 13 && Nummer == 2) {
        pfeil();
    } else {
        switch (code) {
        case 1:
            ZeichneKreuz(k, p.x(), p.y());
            break;
        case 2:
            // Code 2 is an open circle, so the brush is cleared to let the background show
            // through; code 3 draws the same circle filled.
            c.Brush.Style = bsClear;
            ZeichnePunktkreis(k, p.x(), p.y(), Nummer == 5 ? -0.02 : 0, Nummer == 3 ? -0.02 : 0);
            break;
        case 3:
            c.Brush.Color = c.Pen.Color;
            ZeichnePunktkreis(k, p.x(), p.y(), 0, 0);
            break;
        case 4:
            c.Brush.Color = c.Pen.Color;
            // A square of 0.10 cm, reaching 0.02 cm further right and down than left and up: for p
            // = (1, 1) it runs from 0.96 to 1.06 across and from 1.04 down to 0.94.
            c.Rectangle(GibBildX3D(k, p.x() - 0.04), GibBildY3D(k, p.y() + 0.04), GibBildX3D(k, p.x() + 0.06),
                        GibBildY3D(k, p.y() - 0.06));
            break;
        case 5:
            pfeil();
            break;
        case 6:
            // Unlike the arrow head, the stroke goes to end 2 for every number except 1.
            ZeichneEndstrich(k, Nummer == 1 ? 1 : 2, a.x(), a.y(), b.x(), b.y());
            break;
        default:
            break;
        }
    }
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
}

// The label of a figure's point.
void ZeichneFigurpunktname3D(TZeichenkontext &k, const TPunkte3D &P, QPointF p, int Nummer, int Art,
                             const TPunkte3D &Punkt1, const TPunkte3D &Punkt2, TColor Farbe,
                             const TPunkte3D &Punkt7)
{
    k.Canvas.Brush.Style = Punkt7.merke ? bsClear : bsSolid;
    // Font and base colour come from Punkt1 and not from P, so the labels of one figure look
    // alike; the vector end takes the figure colour and piercing points are grey.
    TColor eigen = Punkt1.Farbe;
    if (Art == 13 && Nummer == 2)
        eigen = Farbe;
    if (Nummer >= 3 && Nummer <= 5)
        eigen = kGrau;
    // Uses the visibility flags stored in the point, sichtbar for types 0 and 3 and sichtbar2 for
    // the rest, and does not test the coordinates again.
    const bool verdeckt = (k.ks3D == 0 || k.ks3D == 3) ? !P.sichtbar : !P.sichtbar2;
    const TFont schrift = Schrift(Punkt1.SchriftReserv, Teilfarbe(k, eigen, eigen, verdeckt));
    const QPointF a = Lage(k, Punkt1), b = Lage(k, Punkt2);
    SchreibeNebenLinie3D(k, {}, P.Text, {}, P.Ort1, -1, schrift, a.x(), a.y(), b.x(), b.y(), p.x(), p.y());
}

struct TKoordinatenstrecke
{
    long double x1, y1, z1, x2, y2, z2;
    bool verdeckt;   // types 0, 3, 4
    bool jederAufruf; // drawn in both passes
};

} // namespace

QPointF Raumlage(const TZeichenkontext &k, const TPunkte3D &p)
{
    return Lage(k, p.x, p.y, p.z);
}

TColor Raumteilfarbe(const TZeichenkontext &k, TColor eigen, TColor ohneAchsen, bool verdeckt)
{
    // The later tests win. A hidden point is silver, but with the axes off or in type 4 it takes
    // ohneAchsen, and without colour it is black in every case.
    TColor farbe = verdeckt ? kSilber : eigen;
    if (!Achsen(k) || k.ks3D == 4)
        farbe = ohneAchsen;
    if (!Farbig(k))
        farbe = clBlack;
    return farbe;
}

bool Raumpunkt_verdeckt(long double x, long double y, long double z, int ks3D)
{
    // Points on a coordinate plane count as visible because the comparisons are strict. (-1, 2, 3)
    // is hidden in types 0 and 3 but visible in 1, 2 and 4, where z alone decides.
    if (ks3D == 0 || ks3D == 3)
        return x < 0 || y < 0 || z < 0;
    return z < 0;
}

void ZeichneKoordinatenlinien3D(TZeichenkontext &k, int Modus, bool Durchgang, long double x, long double y,
                                long double z)
{
    // Modus 1 draws three segments and Modus 2 five; other values draw nothing.
    if (Modus != 1 && Modus != 2)
        return;
    TCanvas &c = k.Canvas;
    c.Pen.Style = psSolid;
    c.Pen.Width = GibStiftbreite(k, 40);
    const bool typ12 = k.ks3D == 1 || k.ks3D == 2;
    // Draws one segment if the pass allows it. The parameters ending in 034 apply to types 0, 3
    // and 4, those ending in 12 to types 1 and 2. jederAufruf draws in both passes, nurNachher12
    // in the pass with Durchgang false, and otherwise the hidden state must equal Durchgang.
    const auto strecke = [&](long double ax, long double ay, long double az, long double bx, long double by,
                             long double bz, bool verdeckt034, bool verdeckt12, bool jederAufruf034,
                             bool jederAufruf12, bool nurNachher12) {
        const bool verdeckt = typ12 ? verdeckt12 : verdeckt034;
        TColor farbe = verdeckt ? (k.ks3D == 4 ? kRot : kSilber) : kLimette;
        if (!Farbig(k))
            farbe = clBlack;
        bool zeichnen;
        if (typ12)
            zeichnen = jederAufruf12 || (nurNachher12 ? !Durchgang : verdeckt == Durchgang);
        else
            zeichnen = jederAufruf034 || verdeckt == Durchgang;
        const QPointF a = Lage(k, ax, ay, az), b = Lage(k, bx, by, bz);
        // Every segment sets its own start, so one skipped by the pass does not break the path.
        c.MoveTo(GibBildX3D(k, a.x()), GibBildY3D(k, a.y()));
        if (!zeichnen)
            return;
        c.Pen.Color = farbe;
        c.LineTo(GibBildX3D(k, b.x()), GibBildY3D(k, b.y()));
    };
    // O -> A, A -> B, B -> P
    strecke(0, 0, 0, x, 0, 0, x < 0, false, false, false, true);
    // Example P = (2, -1, 3). In type 0, O -> A is lime in the visible pass, while A -> B and B ->
    // P are silver in the hidden pass. In type 1 all three are lime and A -> B is drawn in both
    // passes.
    strecke(x, 0, 0, x, y, 0, x < 0 || y < 0, false, false, true, false);
    strecke(x, y, 0, x, y, z, x < 0 || y < 0 || z < 0, z < 0, false, false, false);
    if (Modus == 2) {
        // O -> C, C -> B
        strecke(0, 0, 0, 0, y, 0, y < 0, false, true, true, false);
        strecke(0, y, 0, x, y, 0, x < 0 || y < 0, false, true, true, false);
    }
}

void ZeichnePunktname3D(TZeichenkontext &k, const TPunkte3D &P, bool Durchgang)
{
    // A drawing error ends this label alone; the exception does not reach the caller.
    try {
        k.Canvas.Brush.Color = clWhite;
        k.Canvas.Brush.Style = P.merkgegenwinkel ? bsSolid : bsClear;
        const bool verdeckt = Raumpunkt_verdeckt(P.x, P.y, P.z, k.ks3D);
        const TFont schrift = Schrift(P.SchriftReserv, Teilfarbe(k, P.Farbe, P.Farbe, verdeckt));
        if (verdeckt != Durchgang)
            return;
        const QPointF p = Lage(k, P);
        // An Ort outside 1 to 4 gives no label. The offsets are in cm; above the point the
        // distance grows with the font, 0.58 cm at size 10, so that larger text clears the marker.
        switch (P.Ort) {
        case 1:
            SchreibeName(k, {}, P.Text, {}, schrift, p.x() - 0.13, p.y(), true, false, -1, false, false);
            break;
        case 2:
            SchreibeName(k, {}, P.Text, {}, schrift, p.x(), p.y() + 0.058 * P.SchriftReserv.size, false, true, -1,
                         false, false);
            break;
        case 3:
            SchreibeName(k, {}, P.Text, {}, schrift, p.x(), p.y() - 0.13, false, true, -1, false, false);
            break;
        case 4:
            SchreibeName(k, {}, P.Text, {}, schrift, p.x() + 0.15, p.y(), false, false, -1, true, false);
            break;
        default:
            break;
        }
    } catch (const TZeichenfehler &) {
    }
}

void SchreibeNebenLinie3D(TZeichenkontext &k, const QString &Name, const QString &Text, const QString &Index,
                          int Seite, int Modus, const TFont &Schrift, double x1, double y1, double x2, double y2,
                          double px, double py)
{
    // Every non-zero Seite means the other side of the line.
    const bool andere = Seite != 0;
    // Rechts: the text ends at the anchor; Links: it starts there; v: centred on it.
    enum TLage { RechtsV, RechtsOben, LinksV, LinksOben, MitteOben, MitteUnten };
    double X = px, Y = py;
    TLage lage;
    const auto setze = [&](double dx, double dy, TLage l) {
        X = px + dx;
        Y = py + dy;
        lage = l;
    };
    // Keeps the slope below from dividing by zero. Very steep lines get nearly the same offsets,
    // so the label does not jump near the vertical.
    if (x1 == x2) {
        andere ? setze(-0.15, 0, RechtsV) : setze(0.15, 0, LinksV);
    } else {
        // The ratio of the two axis factors corrects the slope before it is classed. With equal
        // factors, (0,0)-(2,1) gives 0.5: Seite 0 starts the text 0.15 right of the point, Seite 1
        // ends it 0.3 left and 0.1 higher. The limits 2.5 and 0.4 belong to the flatter class,
        // -0.4 and -2.5 to the falling one.
        const double s = (y1 - y2) / (x1 - x2) * k.Fenster.faktor / k.Fenster.faktory;
        if (s > 2.5)
            andere ? setze(-0.18, 0, RechtsV) : setze(0.15, 0, LinksV);
        else if (s > 0.4)
            andere ? setze(-0.3, 0.1, RechtsV) : setze(0.15, 0, LinksOben);
        else if (s > -0.4)
            andere ? setze(0, -0.13, MitteOben) : setze(0.02, 0.135, MitteUnten);
        else if (s >= -2.5)
            andere ? setze(0.29, 0, LinksV) : setze(-0.14, 0, RechtsOben);
        else
            andere ? setze(-0.16, 0, RechtsV) : setze(0.15, 0, LinksV);
    }
    // Text that ends at the anchor needs Links true. The Sonderfall flag separates the V and Oben
    // forms, but in opposite senses: true for RechtsOben and for LinksV.
    switch (lage) {
    case RechtsV: SchreibeName(k, Name, Text, Index, Schrift, X, Y, true, false, Modus, false, false); break;
    case RechtsOben: SchreibeName(k, Name, Text, Index, Schrift, X, Y, true, false, Modus, true, false); break;
    case LinksV: SchreibeName(k, Name, Text, Index, Schrift, X, Y, false, false, Modus, true, false); break;
    case LinksOben: SchreibeName(k, Name, Text, Index, Schrift, X, Y, false, false, Modus, false, false); break;
    case MitteOben: SchreibeName(k, Name, Text, Index, Schrift, X, Y, false, true, Modus, false, false); break;
    case MitteUnten: SchreibeName(k, Name, Text, Index, Schrift, X, Y, false, true, Modus, false, true); break;
    }
}

void ZeichneEinzelpunkt3D(TZeichenkontext &k, const TPunkte3D &P, int Nummer, int Art, const TPunkte3D &Punkt1,
                          const TPunkte3D &Punkt2, TColor Farbe, const TPunkte3D &Punkt7, bool Automatisch,
                          bool Durchgang)
{
    if (P.ausblenden) {
        // A hidden piercing point still appears under automatic display with the axes on: number 3
        // in types 0 to 3, numbers 4 and 5 in types 0 and 3. Hidden points 0 to 2 end here.
        const bool zeigen = Automatisch && Achsen(k)
                            && ((Nummer == 3 && k.ks3D != 4) || ((Nummer == 4 || Nummer == 5) && (k.ks3D == 0 || k.ks3D == 3)));
        if (!zeigen)
            return;
    }
    const QPointF p = Lage(k, P);
    // Not filtered by the point's own hidden state, since parts of the path can be visible when
    // the point is not.
    if (Nummer >= 0 && Nummer <= 2 && Achsen(k))
        ZeichneKoordinatenlinien3D(k, Punkt1.Anzeige3D, Durchgang, P.x, P.y, P.z);
    const bool verdeckt = Raumpunkt_verdeckt(P.x, P.y, P.z, k.ks3D);
    const bool vektorende = Art == 13 && Nummer == 2;
    const TColor eigen = (P.fuell == 5 || vektorende) ? Farbe : P.Farbe;
    TColor stift = Teilfarbe(k, eigen, vektorende ? Farbe : P.Farbe, verdeckt);
    // Piercing points take the figure's marker, a filled circle for arrows and strokes.
    int code = P.fuell;
    if (code == 0) {
        // Codes 5 and 6 need a line end and so become 3 here; with Punkt1.fuell = 2 the piercing
        // point is an open circle too.
        code = Punkt1.fuell > 4 ? 3 : Punkt1.fuell;
        stift = Teilfarbe(k, kGrau, kGrau, verdeckt);
    }
    // Must follow the coordinate lines, which leave their own colour in the pen, and precede the
    // marker, which reads it.
    k.Canvas.Pen.Color = stift;
    if (verdeckt == Durchgang)
        ZeichnePunktmarke3D(k, p, code, Nummer, Art, Punkt1, Punkt2);
    k.Canvas.Brush.Color = clWhite;
    // ZeichnePunktname3D makes its own pass test; figure labels are tested here, and numbers above
    // 5 get none.
    if (Nummer == 0)
        ZeichnePunktname3D(k, P, Durchgang);
    else if (Nummer <= 5 && !P.Text.isEmpty() && verdeckt == Durchgang)
        ZeichneFigurpunktname3D(k, P, p, Nummer, Art, Punkt1, Punkt2, Farbe, Punkt7);
}

void ZeichnePunkt3D(TZeichenkontext &k, const TPunkte3D &Punkt, int ks3D, bool Vordergrund)
{
    if (!Punkt.punktok)
        return;
    try {
        const auto zeichne = [&](bool durchgang) {
            ZeichneEinzelpunkt3D(k, Punkt, 0, 0, Punkt, Punkt, kKeineFarbe, Punkt, true, durchgang);
        };
        // Types 0 and 3 have no layers, so Vordergrund is ignored. The argument ks3D chooses this
        // rule while the hidden test reads k.ks3D, so both must name the same type.
        if (ks3D == 0 || ks3D == 3) {
            zeichne(k.Durchgang);
        } else if (!Vordergrund) {
            // The background call takes the whole hidden pass, and in the visible pass the points
            // not in front of the x2x3-plane. The foreground call draws the rest, so a visible
            // point is not painted twice.
            if (k.Durchgang)
                zeichne(true);
            else if (!Punkt.sichtbar_vor_x2x3)
                zeichne(false);
        } else if (!k.Durchgang && Punkt.sichtbar_vor_x2x3) {
            zeichne(false);
        }
    } catch (const TZeichenfehler &) {
    }
}
