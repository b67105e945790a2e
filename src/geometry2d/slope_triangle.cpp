/*
 * Turns a slope at one point of a line into pixel corners, then draws the triangle and writes its
 * labels from those corners. The sign of m picks both the colours and the side of the "1", so the
 * corners and m must come from the same call.
 */
#include "geometry2d/slope_triangle.h"

#include "axes/scale.h"
#include "geometry2d/preview_elements.h"
#include "geometry2d/preview_readout.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"

TSteigungsdreieck BerechneSteigungsdreieck(const TMassstab &ms, int qx, int qy, double xq, double yq, double m)
{
    return {qx, qy, GibPixelX(ms, (long double)xq + 1), GibPixelY(ms, (long double)yq + m), m};
}

void ZeichneSteigungsdreieck(TCanvas &c, const TSteigungsdreieck &d)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = d.m >= 0 ? clLime : clRed;
    c.Polygon({QPoint(d.qx, d.qy), QPoint(d.q1, d.qy), QPoint(d.q1, d.qm)});
}

void BeschrifteSteigungsdreieck(TCanvas &c, const TSteigungsdreieck &d, TColor farbe)
{
    const QString eins = QStringLiteral("1");
    c.Font.Color = farbe;
    // Half the text width comes off the leg's middle: with qx = 100, q1 = 140 and a text 6 wide,
    // links = (240 - 6) / 2 = 117.
    const int links = (d.qx + d.q1 - c.TextWidth(eins)) / 2;
    c.TextOut(links, d.m >= 0 ? d.qy + 2 : d.qy - 2 - c.TextHeight(eins), eins);
    c.Font.Color = d.m >= 0 ? kVorschauDunkellimone : clRed;
    c.TextOut(d.q1 + 6, ZentrierteTextzeile(c, (d.qy + d.qm) / 2), Steigungstext(d.m));
}

QString Steigungstext(double m)
{
    return QStringLiteral("m = ") + FloatToTextGeneral(m, 3, 2);
}

int ZentrierteTextzeile(const TCanvas &c, int r)
{
    return Textversatz(c, 0, r).y();
}

void SchreibeAbschnittsbeschriftung(TCanvas &c, const TMassstab &ms, double b, const QString &wert)
{
    const QString text = QStringLiteral("b = ") + wert;
    c.TextOut(GibPixelX(ms, -0.1L) - c.TextWidth(text), GibPixelY(ms, (long double)b / 2) - c.TextHeight(QStringLiteral("b")) / 2,
              text);
}
