// The preview sections of the tools that work on the current function row: the vertical line
// (5), tangent or normal (4) and trace point (3), on graphs y = f(x) and on curves with a
// parameter.
#include "geometry2d/assistant_previews.h"

#include "axes/scale.h"
#include "formula/function_object.h"
#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "functions/trace_parameter_window.h"
#include "geometry2d/assistant_section.h"
#include "geometry2d/curve_parameter.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_marks.h"
#include "geometry2d/slope_triangle.h"
#include "geometry2d/tool_modes.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/status_bar.h"
#include "windows/main_window.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

using B = TAssistentenbild;

// The tangent or normal of slope m through the pixel (qx, qy) of the world point (x, y) in
// `farbe`: the point ring, the slope triangle with its labels (a slope of 1e-5 or less in size
// reads 0) and the line.
void ZeichneTangente(B &b, int qx, int qy, double x, double y, double m, TColor farbe)
{
    b.c.Brush.Style = bsClear;
    b.Schrift(farbe);
    Punktring(b.c, qx, qy, farbe, b.S());
    TSteigungsdreieck d = BerechneSteigungsdreieck(b.g, qx, qy, x, y, m);
    ZeichneSteigungsdreieck(b.c, d);
    b.PlatziereGerade(qx, qy, m, farbe, 2 * b.Breite());
    b.c.Pen.Width = b.W();
    b.WeisserGrund();
    b.c.Font.Size = b.S();
    if (std::abs(d.m) <= 1e-5)
        d.m = 0;
    BeschrifteSteigungsdreieck(b.c, d, farbe);
    b.Markerlinie();
}

// The point's text `Anzeige` right of the mark at (qx, qy), centred on its row.
void Punkttext(B &b, int qx, int qy)
{
    b.c.Brush.Style = bsSolid;
    b.c.TextOut(qx + (2 * b.S()) / 3, ZentrierteTextzeile(b.c, qy), b.g.Anzeige);
}

// The green vertical line at the mouse column across the whole paint box.
void Senkrechte(B &b)
{
    TGraphik &g = b.g;
    BeginneVorschaubild(g, b.k);
    ZeichneVorschauInfokasten(g, b.k);
    const int qx = b.px(b.k.xMaus), qy = b.py(b.k.yMausAchse);
    b.PlatziereMarkerlinie(qx, qy, 0, 1, clGreen, 2 * b.Hoehe() + 5);
    b.c.Pen.Width = b.W();
    b.Markerlinie();
    ZeigeVorschaubild(g);
}

// On a graph: the tangent or normal at the graph point of the mouse column.
void TangenteAmGraph(B &b)
{
    TGraphik &g = b.g;
    TVorschaukontext &k = b.k;
    const bool da = k.Definiert && k.DefiniertPlus && k.DefiniertMinus && g.mOK;
    if (da)
        g.AusgabeFunk = SchreibeTangententerm(k, Modusnummer, g.mOK);
    BeginneVorschaubild(g, k);
    ZeichneVorschauInfokasten(g, k);
    if (da)
        ZeichneTangente(b, b.px(k.xMaus), b.py(k.yMaus), k.xMaus, k.yMaus, k.mVorschau, clBlue);
    ZeigeVorschaubild(g);
}

// On a graph: the square on the graph point with its coordinates. On a logarithmic
// y axis the square sits at the logarithm of f(x), where the graph is drawn.
void SpurpunktAmGraph(B &b)
{
    TGraphik &g = b.g;
    TVorschaukontext &k = b.k;
    SchreibeMauskoordinaten(g, k);
    if (!k.Definiert)
        return;
    double y = k.yMaus;
    if (LogPruefungAktiv() && GibLogY())
        y = std::log(y) / std::log(10.0);
    const int qx = b.px(k.xMaus), qy = b.py(y);
    BeginneVorschaubild(g, k, true);
    b.Schrift(clBlue);
    b.c.Brush.Style = bsClear;
    Punktquadrat(b.c, qx, qy, clBlue, b.S());
    Punkttext(b, qx, qy);
    ZeigeVorschaubild(g);
}

// --- curves with a parameter -----------------------------------------------------------------

// The row's kind (1 to 4) and range, its terms and the family parameter.
struct TKurvenlage
{
    int art = 0;
    TParameterskala skala;
    double cmR = 0; // centimetre height of the scale line
    TTermwert erste, zweite;
};

TTermwert Termwert(TFunktion *f, double p, bool zweite)
{
    return [f, p, zweite](double v) -> std::optional<long double> {
        if (!f || !Graphik)
            return std::nullopt;
        const long double w = zweite ? Graphik->BerechneZweitfunktionswert(v, p) : Graphik->BerechneFunktionswert(v, p);
        if (!f->GibErgebnisDefiniert())
            return std::nullopt;
        return w;
    };
}

double Scharparameter()
{
    const QLineEdit *edit = TraceParam ? TraceParam->Edit : nullptr;
    return LiesScharparameter(edit ? edit->text() : QString());
}

// The second equation of the parametric curves into Zweitfunktion.
void SetzeZweitgleichung()
{
    if (!Zweitfunktion)
        return;
    Zweitfunktion->SetzeGleichung(Form1 && Form1->Edit1p ? Form1->Edit1p->text() : GibZweitgleichung(Funktionsnummer));
}

TKurvenlage Kurvenlage(const B &b, double cmUeberUnten)
{
    TKurvenlage l;
    l.art = GibFunktionsart(Funktionsnummer);
    const TFunktionSpeicher &zeile = Funktionsspeicher[std::clamp(Funktionsnummer, 0, 50)];
    const TParameterbereich bereich = Parameterbereich(l.art, zeile.bvon, zeile.bbis, AktuelleFunktion ? AktuelleFunktion->GibXvon() : 0,
                                                       AktuelleFunktion ? AktuelleFunktion->GibXbis() : 0);
    l.skala.von = bereich.von;
    l.skala.bis = bereich.bis;
    const TGraphik &g = b.g;
    l.skala.L = GibPixelX(g, (g.u1 + 1.0L) * g.faktor);
    l.skala.Rt = GibPixelX(g, (g.u2 - 1.0L) * g.faktor);
    l.cmR = g.v2 + cmUeberUnten;
    const double p = Scharparameter();
    l.erste = Termwert(AktuelleFunktion, p, false);
    l.zweite = Termwert(Zweitfunktion, p, true);
    return l;
}

// The parameter t of the mouse column on the scale, snapped (P1 to P3).
double MausParameter(const B &b, const TKurvenlage &l)
{
    const double x = b.g.GibCmXVonPixel(Mauszustand.movex) * b.g.faktor;
    b.k.xMaus = x;
    return RasteParameter(SkalaParameter(l.skala, b.px(x)), b.g.TrackBar3 ? b.g.TrackBar3->value() : 2);
}

// P5: the curve point of t into the tick's context; no point for kind 4 or an empty range.
TKurvenpunkt Kurvenpunkt(B &b, const TKurvenlage &l, double t, bool berechnen)
{
    TKurvenpunkt p;
    if (berechnen && !SkalaLeer(l.skala))
        p = MarkierterKurvenpunkt(l.art, t, l.erste, l.zweite);
    b.k.xMaus = p.x;
    b.k.yMaus = p.y;
    b.k.DefiniertPlus = p.xDefiniert;
    b.k.DefiniertMinus = p.yDefiniert;
    b.k.Definiert = p.Definiert();
    return p;
}

// The scale with its ticks and labels, the red square at t and the parameter's name and value.
void Parameterskala(B &b, const TKurvenlage &l, double t)
{
    TGraphik &g = b.g;
    TCanvas &c = b.c;
    const int S = b.S();
    const int R = b.py(l.cmR * g.faktory);
    const int L = l.skala.L, Rt = l.skala.Rt, M = (L + Rt) / 2;
    c.Brush.Style = bsClear;
    b.Schrift(clRed);
    b.Stift(clBlue, Vorschaustift(1.8, S, 1));
    b.Linie(L, R, Rt, R);
    const int oben = b.py((l.cmR + 0.12) * g.faktory), unten = b.py((l.cmR - 0.12) * g.faktory);
    for (const int spalte : {L, Rt, M})
        b.Linie(spalte, oben, spalte, unten);
    c.Font.Color = clBlue;
    c.Font.Style = fsBold;
    const bool pi = ParameterInPi(l.art);
    const int textoben = R + int(Round(0.1L * g.unten / (g.v1 - g.v2)));
    const bool infokastenVerborgen = g.Rechteck2 && g.Rechteck2->isChecked();
    const double von = l.skala.von, bis = l.skala.bis;
    for (const auto &[spalte, wert] : {std::pair{L, von}, {Rt, bis}, {M, (bis + von) / 2}}) {
        if (spalte == L && !infokastenVerborgen)
            continue;
        const QString text = Parametertext(wert, pi, 3, 2);
        c.TextOut(spalte - c.TextWidth(text) / 2, textoben, text);
    }
    c.Brush.Style = bsClear;
    const int cT = SkalaSpalte(l.skala, t);
    Punktquadrat(c, cT, R, clRed, S);
    c.Brush.Style = bsSolid;
    b.Schrift(clRed);
    const QString name = AktuelleFunktion ? AktuelleFunktion->GibVariable() : QStringLiteral("t");
    const QString text = name + QStringLiteral(" = ") + Parametertext(t, pi, 8, 0);
    c.TextOut(cT - c.TextWidth(text) / 2, R - c.TextHeight(QStringLiteral("Gp")) - 2 - (3 * S) / 10, text);
}

// The coordinate texts of the curve point and status panel 0.
void Kurvenkoordinaten(TGraphik &g, const TKurvenpunkt &p)
{
    g.AnzeigeL = p.Definiert() ? FloatToTextGeneral(p.x, 4, 3) : QStringLiteral("---");
    g.AnzeigeR = p.Definiert() ? FloatToTextGeneral(p.y, 4, 3) : QStringLiteral("---");
    g.Anzeige = QStringLiteral("T(") + g.AnzeigeL + QLatin1Char('|') + g.AnzeigeR + QLatin1Char(')');
    if (!g.StatusBar1 || g.StatusBar1->PanelAnzahl() == 0)
        return;
    const QFontMetrics fm(g.font());
    const QString text = QLatin1Char(' ') + g.Anzeige;
    g.StatusBar1->SetzeBreite(0, std::max(fm.horizontalAdvance(text) + 12,
                                          fm.horizontalAdvance(QStringLiteral("T(-8,88800|-9,99900)")) + 13));
    g.StatusBar1->SetzeText(0, text);
}

// On a curve: the tangent or normal at the curve point of the parameter on the scale.
void TangenteAnKurve(B &b)
{
    TGraphik &g = b.g;
    TVorschaukontext &k = b.k;
    const TKurvenlage l = Kurvenlage(b, 1);
    g.mOK = true;
    if (l.art == faParameterPi || l.art == faParameter)
        SetzeZweitgleichung();
    if (!AktuelleFunktion || !AktuelleFunktion->GibGleichungOK()
        || ((l.art == faParameterPi || l.art == faParameter)
            && (!Zweitfunktion || !Zweitfunktion->GibGleichungOK())))
        return;
    const double t = MausParameter(b, l);
    const TKurvenpunkt p = Kurvenpunkt(b, l, t, true);
    const TNachbarpunkte n = Nachbarpunkte(l.art, t, l.erste, l.zweite);
    k.xMinus = n.minus.x, k.yMinus = n.minus.y, k.xPlus = n.plus.x, k.yPlus = n.plus.y;
    const TKurvensteigung s = Kurvensteigung(n, g.TangentenModus);
    k.mVorschau = s.m;
    k.bVorschau = p.y - s.m * p.x;
    g.mOK = s.ok && !SkalaLeer(l.skala) && l.art != faFlaeche;
    BeginneVorschaubild(g, k, true);
    ZeichneVorschauInfokasten(g, k);
    Parameterskala(b, l, t);
    Kurvenkoordinaten(g, p);
    if (g.mOK && p.Definiert()) {
        ZeichneTangente(b, b.px(p.x), b.py(p.y), p.x, p.y, s.m, clGreen);
        g.AusgabeFunk = SchreibeTangententerm(k, Modusnummer, g.mOK);
    }
    ZeigeVorschaubild(g);
}

// On a curve: the square on the curve point of the parameter on the scale.
void SpurpunktAnKurve(B &b)
{
    TGraphik &g = b.g;
    const TKurvenlage l = Kurvenlage(b, 0.5);
    const double t = MausParameter(b, l);
    bool gueltig = AktuelleFunktion && AktuelleFunktion->GibGleichungOK();
    if (l.art == faParameterPi || l.art == faParameter) {
        SetzeZweitgleichung();
        gueltig = gueltig && Zweitfunktion && Zweitfunktion->GibGleichungOK();
    }
    const TKurvenpunkt p = Kurvenpunkt(b, l, t, gueltig);
    BeginneVorschaubild(g, b.k, true);
    Parameterskala(b, l, t);
    Kurvenkoordinaten(g, p);
    if (p.Definiert()) {
        const int qx = b.px(p.x), qy = b.py(p.y);
        b.c.Brush.Style = bsClear;
        b.Schrift(clBlue);
        Punktquadrat(b.c, qx, qy, clBlue, b.S());
        Punkttext(b, qx, qy);
    }
    ZeigeVorschaubild(g);
}

} // namespace

void InstalliereGraphwerkzeugvorschau()
{
    SetzeVorschau(35, [](TVorschaukontext &k) { FuehreAssistentenbildAus(Senkrechte, k); });
    SetzeVorschau(36, [](TVorschaukontext &k) { FuehreAssistentenbildAus(TangenteAmGraph, k); });
    SetzeVorschau(37, [](TVorschaukontext &k) { FuehreAssistentenbildAus(SpurpunktAmGraph, k); });
    SetzeVorschau(38, [](TVorschaukontext &k) { FuehreAssistentenbildAus(TangenteAnKurve, k); });
    SetzeVorschau(39, [](TVorschaukontext &k) { FuehreAssistentenbildAus(SpurpunktAnKurve, k); });
}
