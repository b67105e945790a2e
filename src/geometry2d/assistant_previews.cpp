#include "geometry2d/assistant_previews.h"

#include "axes/scale.h"
#include "geometry2d/assistant_section.h"
#include "geometry2d/info_box.h"
#include "geometry2d/preview_marks.h"
#include "geometry2d/slope_triangle.h"
#include "geometry2d/tool_modes.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"

#include <algorithm>
#include <cmath>

namespace {

using B = TAssistentenbild;

bool Deutsch()
{
    return Einstellungen.Sprache != 1;
}

QString Zahl3(double w)
{
    return FloatToTextGeneral(w, 3, 0);
}

// --- the line assistants ---------------------------------------------------------------------

// The intercept b at the mouse height, as a dash on the y axis and the axis piece.
void Achsenabschnitt(B &b)
{
    TGraphik &g = b.g;
    const double y = b.k.yMaus;
    g.mOK = true;
    g.Abschnittb = y;
    b.k.bVorschau = y;
    b.k.mVorschau = 0;
    BeginneVorschaubild(g, b.k);
    b.c.Brush.Style = bsSolid;
    b.PlatziereMarkerlinie(b.px(0), b.py(y), 1 / g.faktor, 0, kVorschauOrange, 20);
    b.c.Pen.Width = b.W();
    b.c.Brush.Color = clWhite;
    b.Schrift(y < 0 ? clRed : kVorschauDunkellimone);
    SchreibeAbschnittsbeschriftung(b.c, g, y, g.AnzeigeR);
    b.Stift(y < 0 ? clRed : clLime, b.W2());
    b.Linie(b.px(0), b.py(0), b.px(0), b.py(y));
    b.Markerlinie();
    ZeigeVorschaubild(g);
}

// The slope triangle at (qx, qy) of the world point (xq, yq), outlined 1 pixel wide in the pen
// colour as it stands, with its labels in orange, and the orange line placed through it.
void DreieckUndLinie(B &b, int qx, int qy, double xq, double yq, double m)
{
    const TSteigungsdreieck d = BerechneSteigungsdreieck(b.g, qx, qy, xq, yq, m);
    b.c.Pen.Width = 1;
    ZeichneSteigungsdreieck(b.c, d);
    b.PlatziereGerade(qx, qy, m, kVorschauOrange, 2 * b.Breite());
    b.c.Pen.Width = b.W();
    b.WeisserGrund();
    b.Schrift(kVorschauOrange);
    BeschrifteSteigungsdreieck(b.c, d, kVorschauOrange);
}

// The slope of the line through (0, b0) and the mouse point into Steigungm and the tick's
// mVorschau, bVorschau; none on the y axis (mOK false).
void SteigungZurMaus(B &b, double b0)
{
    const double x = b.k.xMaus, y = b.k.yMaus;
    b.g.mOK = x != 0;
    if (b.g.mOK)
        b.g.Steigungm = (y - b0) / x;
    b.k.mVorschau = b.g.mOK ? b.g.Steigungm : 0;
    b.k.bVorschau = b0;
}

// The blue ring on the mouse point, and the frame shown.
void RingAnDerMaus(B &b)
{
    b.c.Brush.Style = bsClear;
    b.c.Font.Color = clBlue;
    Punktring(b.c, b.px(b.k.xMaus), b.py(b.k.yMaus), clBlue, b.S());
    ZeigeVorschaubild(b.g);
}

// The slope through the mouse point, the line through (0, b) with its triangle.
void SteigungDurchPunkt(B &b)
{
    TGraphik &g = b.g;
    TVorschaukontext &k = b.k;
    SteigungZurMaus(b, g.Abschnittb);
    BeginneVorschaubild(g, k);
    k.Definiert = k.DefiniertPlus = k.DefiniertMinus = true;
    ZeichneVorschauInfokasten(g, k);
    g.AusgabeFunk = SchreibeTangententerm(k, Modusnummer, g.mOK);
    if (!g.mOK)
        return;
    const int qx = b.px(0), qy = b.py(g.Abschnittb);
    b.c.Pen.Color = clBlue;
    DreieckUndLinie(b, qx, qy, 0, g.Abschnittb, k.mVorschau);
    b.Stift(clBlue, b.W2());
    b.Linie(b.px(0), b.py(0), qx, qy);
    b.c.Font.Color = clBlue;
    SchreibeAbschnittsbeschriftung(b.c, g, g.Abschnittb, FloatToTextGeneral(g.Abschnittb, 8, 3));
    b.c.Pen.Width = b.W();
    b.Markerlinie();
    RingAnDerMaus(b);
}

// The line through the origin and the mouse point.
void Ursprungsgerade(B &b)
{
    TGraphik &g = b.g;
    TVorschaukontext &k = b.k;
    SteigungZurMaus(b, 0);
    BeginneVorschaubild(g, k);
    ZeichneVorschauInfokasten(g, k);
    if (!g.mOK)
        return;
    DreieckUndLinie(b, b.px(0), b.py(0), 0, 0, k.mVorschau);
    b.Markerlinie();
    RingAnDerMaus(b);
}

// The line of slope Steigungm moved to the intercept at the mouse height.
void Parallelverschiebung(B &b)
{
    TGraphik &g = b.g;
    TVorschaukontext &k = b.k;
    const double y = k.yMaus;
    g.mOK = true;
    k.mVorschau = g.Steigungm;
    k.bVorschau = y;
    BeginneVorschaubild(g, k);
    const int qx = b.px(0), qy = b.py(y);
    ZeichneVorschauInfokasten(g, k);
    g.AusgabeFunk = SchreibeTangententerm(k, Modusnummer, g.mOK);
    DreieckUndLinie(b, qx, qy, 0, y, g.Steigungm);
    b.c.Font.Color = clBlue;
    SchreibeAbschnittsbeschriftung(b.c, g, y, g.AnzeigeR);
    b.Markerlinie();
    b.Stift(clBlue, b.W2());
    b.Linie(b.px(0), b.py(0), qx, qy);
    ZeigeVorschaubild(g);
}

// --- the parabola assistants -----------------------------------------------------------------

// World y of the paint-box row r.
double WeltY(const B &b, int r)
{
    return b.g.GibCmYVonPixel(r) * b.g.faktory;
}

void ZeichneParabel(B &b, const TParabel &p, double yRand, bool klemmen, const std::function<double(double)> &f)
{
    if (const auto s = Parabelspalten(b.g, p, yRand, b.Breite(), klemmen))
        b.c.Polyline(Kurvenzug(b.g, s->von, s->bis, f));
}

// The term and the info box of the parabola at this step.
void ParabelTexte(B &b)
{
    TGraphik &g = b.g;
    g.AusgabeFunk = SchreibeParabelterm(b.k, ParabelDesSchritts(Modusnummer, b.k.xMaus, b.k.yMaus,
                                                                 {g.mein_b, g.mein_c, g.mein_d}));
    ZeichneVorschauInfokasten(g, b.k);
}

// The shift d: its text centred between the origin's column and `spalte`, 5 pixels below the
// x axis.
void DBeschriftung(B &b, int spalte)
{
    const QString text = Verschiebungskopf(true, Deutsch()) + Zahl3(b.g.mein_b);
    b.WeisserGrund();
    b.c.TextOut((spalte - b.px(0) - b.c.TextWidth(text)) / 2 + b.px(0), b.py(0) + 5, text);
}

// The shift e beside the vertical segment from the x axis to the vertex row r.
void EBeschriftung(B &b, int r)
{
    const QString kopf = Verschiebungskopf(false, Deutsch());
    const QString text = kopf + Zahl3(b.g.mein_c);
    b.WeisserGrund();
    b.c.TextOut(b.px(b.g.mein_b) + 4, (r - b.py(0) - b.c.TextHeight(kopf.left(1))) / 2 + b.py(0), text);
}

// The red shift along the x axis with its label.
void DVerschiebung(B &b, int spalte)
{
    b.Stift(clRed, b.W());
    b.Linie(b.px(0), b.py(0), spalte, b.py(0));
    b.Schrift(clRed);
    DBeschriftung(b, spalte);
}

// The standard parabola moved sideways to the mouse x.
void Horizontalverschiebung(B &b)
{
    TGraphik &g = b.g;
    const double x = b.k.xMaus;
    BeginneVorschaubild(g, b.k);
    g.mein_b = x;
    ParabelTexte(b);
    const int pxM = b.k.pxMaus;
    const double gx = g.GibMausXGerastet(pxM);
    b.Stift(kVorschauOrange, b.W());
    ZeichneParabel(b, {x, 0, 1}, WeltY(b, -2), false, [gx](double xj) { return (xj - gx) * (xj - gx); });
    DVerschiebung(b, pxM);
    Punktring(b.c, pxM, b.py(0), clGreen, b.S());
    ZeigeVorschaubild(g);
}

// Moved on up or down to the mouse height.
void Vertikalverschiebung(B &b)
{
    TGraphik &g = b.g;
    const double y = b.k.yMaus;
    BeginneVorschaubild(g, b.k);
    g.mein_c = y;
    ParabelTexte(b);
    const int pyM = b.k.pyMaus;
    const double d = g.mein_b, e = g.mein_c;
    DVerschiebung(b, b.px(d));
    b.Stift(kVorschauOrange, b.W());
    ZeichneParabel(b, {d, y, 1}, WeltY(b, -2), false, [d, e](double xj) { return (xj - d) * (xj - d) + e; });
    b.Stift(clBlue, b.W());
    b.Linie(b.px(d), b.py(0), b.px(d), pyM);
    b.Schrift(clBlue);
    EBeschriftung(b, pyM);
    Punktring(b.c, b.px(d), pyM, clGreen, b.S());
    ZeigeVorschaubild(g);
}

// Stretched by the height a of the mouse above the vertex, one unit right of it.
void Streckung(B &b)
{
    TGraphik &g = b.g;
    const double y = b.k.yMaus;
    BeginneVorschaubild(g, b.k);
    g.mein_d = y - g.mein_c;
    ParabelTexte(b);
    const int pyM = b.k.pyMaus;
    const double d = g.mein_b, e = g.mein_c, a = g.mein_d;
    DVerschiebung(b, b.px(d));
    b.Stift(clBlue, b.W());
    b.Linie(b.px(d), b.py(0), b.px(d), b.py(e));
    b.Schrift(clBlue);
    EBeschriftung(b, b.py(e));
    b.Stift(kVorschauOrange, b.W());
    if (std::abs(a) > 1e-5)
        ZeichneParabel(b, {d, e, a}, WeltY(b, a > 0 ? -1 : b.Hoehe() + 1), true,
                       [d, e, a](double xj) { return a * (xj - d) * (xj - d) + e; });
    else
        b.Linie(-1, b.py(e), b.Breite() + 1, b.py(e));
    b.Stift(clGreen, b.W());
    b.Linie(b.px(d + 1), b.py(e), b.px(d + 1), pyM);
    b.c.Pen.Width = 1;
    b.Linie(b.px(d + 0.9), b.py(e), b.px(d + 1.1), b.py(e));
    b.Linie(b.px(d + 0.9), pyM, b.px(d + 1.1), pyM);
    b.Schrift(clGreen);
    b.WeisserGrund();
    b.c.TextOut(b.px(d) + b.px(1) - b.px(0) + 4, (b.py(e) - pyM - b.c.TextHeight(QStringLiteral("a"))) / 2 + pyM,
                QStringLiteral("a = ") + Zahl3(a));
    Punktring(b.c, b.px(d), b.py(e), clGreen, b.S());
    ZeigeVorschaubild(g);
}

// The standard parabola with its vertex at the mouse.
void ScheitelAnDerMaus(B &b)
{
    TGraphik &g = b.g;
    g.mein_d = 1;
    g.mein_b = b.k.xMaus;
    g.mein_c = b.k.yMaus;
    BeginneVorschaubild(g, b.k);
    ParabelTexte(b);
    const int pyM = b.k.pyMaus, pxS = b.px(g.mein_b);
    const double gx = g.GibMausXGerastet(pxS), gy = g.GibMausYGerastet(pyM);
    b.Stift(clRed, b.W());
    b.c.Font.Size = b.S();
    ZeichneParabel(b, {g.mein_b, g.mein_c, 1}, WeltY(b, -2), false,
                   [gx, gy](double xj) { return (xj - gx) * (xj - gx) + gy; });
    b.Schrift(clBlue);
    b.WeisserGrund();
    const QString text = QStringLiteral("S(") + Zahl3(g.mein_b) + QLatin1Char('|') + Zahl3(g.mein_c) + QLatin1Char(')');
    b.c.TextOut(pxS - b.c.TextWidth(text) / 2, pyM + int(Round(b.S() * 3.6L)) / 10 + 4, text);
    Punktring(b.c, pxS, pyM, clBlue, b.S());
    ZeigeVorschaubild(g);
}

} // namespace

std::optional<TSpaltenbereich> Parabelspalten(const TMassstab &m, const TParabel &p, double yRand, int breite,
                                              bool klemmen)
{
    if (p.a == 0)
        return std::nullopt;
    const double quadrat = (yRand - p.e) / p.a;
    if (!(quadrat >= 0))
        return std::nullopt;
    const double q = std::sqrt(quadrat);
    // Nothing beyond a column of the paint box's margin shows: the ends are held there before
    // they are turned into columns, so a very wide parabola neither overflows nor costs time.
    const double links = m.GibCmXVonPixel(-2) * m.faktor, rechts = m.GibCmXVonPixel(breite + 2) * m.faktor;
    TSpaltenbereich s{GibPixelX(m, std::clamp(p.d - q, std::min(links, rechts), std::max(links, rechts))),
                      GibPixelX(m, std::clamp(p.d + q, std::min(links, rechts), std::max(links, rechts)))};
    if (klemmen) {
        if (s.von <= 0)
            s.von = -1;
        if (s.bis >= breite)
            s.bis = breite + 1;
    }
    s.von = std::clamp(s.von, -1, breite + 1);
    s.bis = std::clamp(s.bis, -1, breite + 1);
    return s;
}

QList<QPoint> Kurvenzug(const TMassstab &m, int von, int bis, const std::function<double(double x)> &f)
{
    QList<QPoint> zug;
    if (bis < von)
        return zug;
    zug.reserve(bis - von + 1);
    for (int j = von; j <= bis; ++j) {
        const int r = GibPixelY(m, f(m.GibCmXVonPixel(j) * m.faktor));
        zug.append(QPoint(j, r == kPixelAusserhalb ? -100000 : std::clamp(r, -100000, 100000)));
    }
    return zug;
}

TParabel ParabelDesSchritts(int modus, double x, double y, const TParabel &felder)
{
    switch (modus) {
    case 9: return {x, 0, 1};
    case 91: return {felder.d, y, 1};
    case 109: return {x, y, 1};
    default: return felder;
    }
}

QString Verschiebungskopf(bool waagrecht, bool deutsch)
{
    if (waagrecht)
        return deutsch ? QStringLiteral("d = ") : QStringLiteral("h = ");
    return deutsch ? QStringLiteral("e = ") : QStringLiteral("k = ");
}

void InstalliereAssistentenvorschau()
{
    SetzeVorschau(27, [](TVorschaukontext &k) { FuehreAssistentenbildAus(Achsenabschnitt, k); });
    SetzeVorschau(28, [](TVorschaukontext &k) { FuehreAssistentenbildAus(SteigungDurchPunkt, k); });
    SetzeVorschau(29, [](TVorschaukontext &k) { FuehreAssistentenbildAus(Parallelverschiebung, k); });
    SetzeVorschau(30, [](TVorschaukontext &k) { FuehreAssistentenbildAus(Ursprungsgerade, k); });
    SetzeVorschau(31, [](TVorschaukontext &k) { FuehreAssistentenbildAus(Streckung, k); });
    SetzeVorschau(32, [](TVorschaukontext &k) { FuehreAssistentenbildAus(Vertikalverschiebung, k); });
    SetzeVorschau(33, [](TVorschaukontext &k) { FuehreAssistentenbildAus(Horizontalverschiebung, k); });
    SetzeVorschau(34, [](TVorschaukontext &k) { FuehreAssistentenbildAus(ScheitelAnDerMaus, k); });
    InstalliereGraphwerkzeugvorschau();
}
