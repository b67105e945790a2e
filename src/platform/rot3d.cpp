/*
 * Keeps a list of lines and marks in space and replays it for each painting. Moveto, Drawto and
 * MarkAt take the colour, width and size set at the time of the call into the entry and do not
 * repaint, so a caller fills the list and then calls MakeVisible. Zeichne projects the entries in
 * the order they were added, without sorting by depth, between the rear and the front of the box.
 * Mouse drags change only the view, never the list.
 */
#include "platform/rot3d.h"

#include "platform/core/numbers.h"

#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QColor Farbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The character of a mark code of 52 and above.
QChar Zeichen(int code)
{
    // Code 203 gives the digit 3.
    if (code >= 200 && code <= 209)
        return QChar(u'0' + (code - 200));
    switch (code) {
    case 173: return QChar(u'-');  // a soft hyphen would be invisible
    case 183: return QChar(u'\u00B7'); // the decimal point, drawn centred as a middle dot
    case 184: return QChar(u',');  // the cedilla stands for the decimal comma
    default: return QChar(char16_t(code & 0xFF));
    }
}

// A symbol mark (codes below 52) of about `r` pixels radius at p.
void Symbol(QPainter &painter, QPointF p, int code, double r, const QColor &farbe)
{
    // Only the pen is set for all shapes. The brush stays from the mark before, so each closed
    // shape sets its own, the hollow ones NoBrush.
    painter.setPen(QPen(farbe, 1));
    switch (code) {
    case 15: { // small filled triangle
        QPolygonF dreieck;
        dreieck << QPointF(p.x(), p.y() - r) << QPointF(p.x() - r, p.y() + r * 0.8)
                << QPointF(p.x() + r, p.y() + r * 0.8);
        painter.setBrush(farbe);
        painter.drawPolygon(dreieck);
        break;
    }
    case 0:
        painter.drawPoint(p);
        break;
    case 1: // cross
        painter.drawLine(QPointF(p.x() - r, p.y() - r), QPointF(p.x() + r, p.y() + r));
        painter.drawLine(QPointF(p.x() - r, p.y() + r), QPointF(p.x() + r, p.y() - r));
        break;
    case 2: // plus
        painter.drawLine(QPointF(p.x() - r, p.y()), QPointF(p.x() + r, p.y()));
        painter.drawLine(QPointF(p.x(), p.y() - r), QPointF(p.x(), p.y() + r));
        break;
    case 3: // square
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r));
        break;
    case 4: // filled square
        painter.setBrush(farbe);
        painter.drawRect(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r));
        break;
    case 5: // filled circle
        painter.setBrush(farbe);
        painter.drawEllipse(p, r, r);
        break;
    // Also takes the codes without a shape of their own, 6 to 14 and 16 to 51.
    default: // circle
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(p, r, r);
        break;
    }
}

} // namespace

int RaumTextgroesse(double magnification, double dpiKorrektur)
{
    // Magnification 1 without correction gives 29 pixels; 10 gives 290, which is cut to 255. A
    // product that cannot be rounded gives the smallest size.
    const auto groesse = TryRound(static_cast<long double>(magnification) * 29 * dpiKorrektur);
    if (!groesse)
        return 1;
    return int(std::clamp<std::int64_t>(*groesse, 1, 255));
}

TRot3D::TRot3D(QWidget *parent) : QWidget(parent)
{
    // Tells Qt not to erase the background first, which holds because Zeichne fills the whole
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events, and with them Rot3DMouseMove, come only while a button is down.
    setMouseTracking(false);
}

void TRot3D::Clear()
{
    // The drawing position goes back to its default too, but no painting is requested: the old
    // picture stands until the next one.
    items.clear();
    stift = {};
}

void TRot3D::Moveto(double x, double y, double z)
{
    // Adds no entry; it only sets where the next Drawto begins.
    stift = {x, y, z};
}

void TRot3D::Drawto(double x, double y, double z)
{
    const TPunkt3D ziel{x, y, z};
    TRot3DEintrag item;
    item.a = stift;
    item.b = ziel;
    item.farbe = ColorData;
    // At least 1, which Zeichne relies on for its start value of -1.
    item.breite = std::clamp(LineWidth, 1, 32);
    items.push_back(item);
    // The end becomes the next start, so repeated calls form a connected line.
    stift = ziel;
}

void TRot3D::Line(double x1, double y1, double z1, double x2, double y2, double z2)
{
    Moveto(x1, y1, z1);
    Drawto(x2, y2, z2);
}

void TRot3D::MarkAt(double x, double y, double z, int code)
{
    TRot3DEintrag item;
    // A mark uses only point a and leaves the drawing position alone, so it can be set in the
    // middle of a line.
    item.istLinie = false;
    item.a = {x, y, z};
    item.farbe = ColorData;
    // Only the low byte counts: 321 is drawn as 65.
    item.code = code & 0xFF;
    item.groesse = std::clamp(TextMarkSize, 1, 255);
    item.stil = TextFontStyle;
    items.push_back(item);
}

void TRot3D::SetzeMarkengroesse(int groesse)
{
    // Applies to later marks and to those already in the list, whose own sizes are lost; lines
    // keep their width.
    TextMarkSize = groesse;
    for (TRot3DEintrag &item : items)
        if (!item.istLinie)
            item.groesse = std::clamp(groesse, 1, 255);
    update();
}

void TRot3D::MakeVisible()
{
    update();
}

void TRot3D::Repaint()
{
    update();
}

void TRot3D::SetViewAngles(double x, double y, double z)
{
    winkelX = x;
    winkelY = y;
    winkelZ = z;
    update();
}

TProjektion3D TRot3D::Projektion(QSize groesse) const
{
    // The origin given here is also the one Zeichne gives the box, so both have to change
    // together.
    return TProjektion3D(winkelX, winkelY, winkelZ, Magnification, {OriginX, OriginY, OriginZ},
                         QPointF(groesse.width() / 2.0, groesse.height() / 2.0));
}

void TRot3D::Zeichne(QPainter &painter, QSize groesse)
{
    painter.fillRect(QRect(QPoint(0, 0), groesse), Farbe(ColorChart));
    const TProjektion3D projektion = Projektion(groesse);
    const TQuader quader({OriginX, OriginY, OriginZ}, BoundBoxSize);
    const TQuaderFarben farben{ColorCubeFaceHigh, ColorCubeFaceLow, ColorCubeFrame, ColorCubeHidLin};
    ZeichneQuaderHinten(painter, projektion, quader, BoundBoxStyle, farben);

    painter.save();
    QFont schrift = FontName.isEmpty() ? font() : QFont(FontName);
    // No entry has a size or width of -1, so the first one sets its font or pen.
    int schriftgroesse = -1;
    TFontStyles schriftstil = ~0u;
    TColor stiftfarbe = -1;
    int stiftbreite = -1;
    for (const TRot3DEintrag &item : items) {
        if (item.istLinie) {
            // Entries often share their look, so the pen is rebuilt only on a change.
            if (item.farbe != stiftfarbe || item.breite != stiftbreite) {
                stiftfarbe = item.farbe;
                stiftbreite = item.breite;
                QPen pen(Farbe(stiftfarbe), stiftbreite);
                // Round ends close the notches where thick segments meet at an angle.
                pen.setCapStyle(Qt::RoundCap);
                painter.setPen(pen);
            }
            painter.drawLine(projektion.Bild(item.a), projektion.Bild(item.b));
            continue;
        }
        const QPointF p = projektion.Bild(item.a);
        if (item.code < 52) {
            // The radius is a quarter of the mark size, at least 2 pixels: size 29 gives 7.25,
            // size 4 gives 2 instead of 1.
            Symbol(painter, p, item.code, std::max(2.0, item.groesse / 4.0), Farbe(item.farbe));
            // Symbol has changed the painter's pen, so the remembered colour no longer holds;
            // without this the next line could be drawn with the mark's pen.
            stiftfarbe = -1;
            continue;
        }
        if (item.groesse != schriftgroesse || item.stil != schriftstil) {
            schriftgroesse = item.groesse;
            schriftstil = item.stil;
            schrift.setPixelSize(schriftgroesse);
            schrift.setBold(schriftstil & fsBold);
            schrift.setItalic(schriftstil & fsItalic);
            painter.setFont(schrift);
        }
        painter.setPen(Farbe(item.farbe));
        stiftfarbe = -1;
        const double s = item.groesse;
        // A square of twice the text size leaves room for the character and centres it on the
        // projected point.
        painter.drawText(QRectF(p.x() - s, p.y() - s, 2 * s, 2 * s), Qt::AlignCenter,
                         QString(Zeichen(item.code)));
    }
    painter.restore();

    ZeichneQuaderVorn(painter, projektion, quader, BoundBoxStyle, farben);
    // After the front of the box, so that a receiver draws over the whole scene; Bild sends it
    // too.
    emit DataRendered(painter, groesse);
}

QImage TRot3D::Bild()
{
    QImage bild(size(), QImage::Format_RGB32);
    QPainter painter(&bild);
    Zeichne(painter, size());
    return bild;
}

void TRot3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Zeichne(painter, size());
}

void TRot3D::mousePressEvent(QMouseEvent *ereignis)
{
    // The first move measures its distance from here.
    letzterOrt = ereignis->position().toPoint();
    zieht = ereignis->button();
    emit Rot3DMouseDown(ereignis->button(), letzterOrt);
}

void TRot3D::mouseMoveEvent(QMouseEvent *ereignis)
{
    const QPoint ort = ereignis->position().toPoint();
    const QPoint d = ort - letzterOrt;
    // Each move turns by the step since the last event, not since the press, and the position
    // advances even while turning is off.
    letzterOrt = ort;
    // The buttons that turn or zoom: none while the mouse's turning is off.
    const Qt::MouseButtons knoepfe = Mausdrehung() ? ereignis->buttons() : Qt::NoButton;
    // With both buttons down the left one wins.
    if (knoepfe & Qt::LeftButton) {
        // Dragging right turns the scene to the right; dragging down tilts it toward the eye.
        DreheMitMaus(winkelX, winkelZ, d.x(), d.y());
        update();
    } else if (knoepfe & Qt::RightButton) {
        // The new magnification is kept within 0.001 .. 100.
        Magnification = ZoomeMitMaus(Magnification, d.y(), 0.001, 100.0);
        update();
    }
    // Reports the buttons really held, even when turning is off.
    emit Rot3DMouseMove(ereignis->buttons(), ort);
}

void TRot3D::mouseReleaseEvent(QMouseEvent *ereignis)
{
    zieht = Qt::NoButton;
    emit Rot3DMouseUp(ereignis->button(), ereignis->position().toPoint());
}
