// The rotatable 3D viewer: a list of lines and marks in the viewer's own (scene) coordinates,
// drawn in insertion order inside an optional box, projected by view angles, magnification and
// origin (platform/view3d/projection3d.h gives the angle convention). The left mouse button
// turns the view while it drags, the right button zooms. The list is drawn when MakeVisible
// or Repaint asks for it; items added in between are not shown before.
#pragma once

#include "platform/core/color.h"
#include "platform/core/font_styles.h"
#include "platform/view3d/projection3d.h"
#include "platform/view3d/turnable_view.h"

#include <QString>
#include <QWidget>

#include <vector>

class QImage;

// One item of the viewer's list.
struct TRot3DEintrag
{
    bool istLinie = true;
    TPunkt3D a, b;     // a line from a to b; a mark at a
    TColor farbe = 0;
    int breite = 1;    // line width
    int code = 0;      // mark code
    int groesse = 8;   // mark size
    TFontStyles stil = 0;
};

// The text size of the marks at a magnification: rnd(magnification * 29 * DPIKorrektur), kept
// within 1..255.
int RaumTextgroesse(double magnification, double dpiKorrektur);

class TRot3D : public QWidget, public TDrehbareAnsicht
{
    Q_OBJECT

public:
    explicit TRot3D(QWidget *parent = nullptr);

    // The item list.
    void Clear();
    void Moveto(double x, double y, double z);
    void Drawto(double x, double y, double z);
    void Line(double x1, double y1, double z1, double x2, double y2, double z2);
    // A mark: codes below 52 are symbols (15 a small filled triangle), any other code one
    // character centred on the point (200..209 the digits, 173 a visible minus sign, 183 a middle dot,
    // 184 a comma, else the Latin-1 character of the code).
    void MarkAt(double x, double y, double z, int code);
    int ItemCount() const { return int(items.size()); }
    // The text mark size for the marks to come and for every mark in the list, as the list
    // drawn again at that size would have it.
    void SetzeMarkengroesse(int groesse);
    const std::vector<TRot3DEintrag> &Items() const { return items; }

    // Shows the item list (the list is complete) / paints again.
    void MakeVisible();
    void Repaint();

    void SetViewAngles(double x, double y, double z);
    double GetViewAngleX() const { return winkelX; }
    double GetViewAngleY() const { return winkelY; }
    double GetViewAngleZ() const { return winkelZ; }
    void SetViewAngleX(double x) { SetViewAngles(x, winkelY, winkelZ); }
    void SetViewAngleZ(double z) { SetViewAngles(winkelX, winkelY, z); }
    double Blickwinkel(TBlickachse achse) const override
    {
        return achse == TBlickachse::X ? winkelX : achse == TBlickachse::Y ? winkelY : winkelZ;
    }
    void SetzeBlickwinkel(TBlickachse achse, double winkel) override
    {
        SetViewAngles(achse == TBlickachse::X ? winkel : winkelX, achse == TBlickachse::Y ? winkel : winkelY,
                      achse == TBlickachse::Z ? winkel : winkelZ);
    }
    void SetzeBlickwinkel(double x, double y, double z) override { SetViewAngles(x, y, z); }
    // The viewer paints only when asked (MakeVisible, Repaint), so there is nothing to hold back.
    void SetzeMalsperre(bool) override {}

    // Drawing state of the items added next.
    TColor ColorData = 0;
    int LineWidth = 1;      // from 1 to 32
    int TextMarkSize = 8;   // character size in pixels, 1..255
    TFontStyles TextFontStyle = 0;
    QString FontName;       // empty: the application font

    // View and box.
    double OriginX = 300, OriginY = 200, OriginZ = -500;
    double Magnification = 0.13; // from 0.001 to 100
    int BoundBoxSize = 4000;
    TBoundBoxStyle BoundBoxStyle = bbFaces;
    QString AxNameX = QStringLiteral("x"), AxNameY = QStringLiteral("y"), AxNameZ = QStringLiteral("z");
    TColor ColorChart = 0xFFFFFF, ColorCubeFaceHigh = 0xEEEEEE, ColorCubeFaceLow = 0xC0C0C0,
           ColorCubeFrame = 0x404040, ColorCubeHidLin = 0xB0B0B0;

    // The projection of the current view onto a picture of the given size.
    TProjektion3D Projektion(QSize groesse) const;
    // Draws background, box and items onto a painter of the given size (the data-rendered
    // signal follows).
    void Zeichne(QPainter &painter, QSize groesse);
    // The picture of the widget's size, as the screen shows it.
    QImage Bild();

signals:
    void Rot3DMouseDown(Qt::MouseButton knopf, QPoint ort);
    void Rot3DMouseMove(Qt::MouseButtons knoepfe, QPoint ort);
    void Rot3DMouseUp(Qt::MouseButton knopf, QPoint ort);
    // After the data are drawn, with the painter still open and the size of the picture
    // painted (curtain, caption).
    void DataRendered(QPainter &painter, QSize groesse);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;

private:
    std::vector<TRot3DEintrag> items;
    TPunkt3D stift;
    double winkelX = 294, winkelY = 0, winkelZ = 45;
    QPoint letzterOrt;
    Qt::MouseButton zieht = Qt::NoButton;
};
