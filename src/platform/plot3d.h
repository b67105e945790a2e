// The surface chart: a grid of values z over a rectangle in x and y, drawn as coloured cells
// in a box with three scaled axes, turned by the left mouse button and zoomed by the right
// one or the wheel. Projection, box and depth order come from platform/view3d (the same
// angle convention as the rotatable viewer TRot3D).
//
// Grid point (i, j) (1-based, i along x, j along y) stands at the centre of the i-th of XRes
// equal parts of the x range and the j-th of YRes parts of the y range. Cell (cx, cy) is the
// quad between the grid points (cx, cy) and (cx + 1, cy + 1), cx = 1 .. XRes - 1.
//
// The chart's view angles are the stored ones (`Plot3dSpeicher.ViewAngleX` 66 and `ViewAngleZ` 135
// is the start view); the getter and setter map them onto the projection's angles of
// platform/view3d, the one place that knows both conventions.
#pragma once

#include "platform/core/color.h"
#include "platform/view3d/projection3d.h"
#include "platform/view3d/turnable_view.h"

#include <QPolygonF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QImage;

// A matrix counted from 1: column i (1..Spalten), row j (1..Zeilen).
class TMatrix
{
public:
    void Resize(int spalten, int zeilen);
    int Spalten() const { return spalten; }
    int Zeilen() const { return zeilen; }
    double &operator()(int i, int j) { return werte[Index(i, j)]; }
    double operator()(int i, int j) const { return werte[Index(i, j)]; }

private:
    std::size_t Index(int i, int j) const;
    int spalten = 0, zeilen = 0;
    std::vector<double> werte;
};

enum TMeshKind : int { mkMesh = 0, mkWaterfallVert = 1 };
enum TColorCodingMode : int { ccmTwoColors = 0, ccmThreeColors = 1 };

// The colour of value z for the colour scale low .. high (either order): two colours blend
// from low to high, three pass through the middle colour at the centre; values beyond the
// scale take the end colour.
TColor Farbkodierung(double z, double low, double high, TColorCodingMode modus, TColor farbeLow,
                     TColor farbeMid, TColor farbeHigh);

// The decimal places of scale numbers for a span: < 0.05 gives 3, < 0.5 gives 2, < 5 gives 1,
// else 0.
int DezimalstellenFuerSpanne(double spanne);

class TPlot3D : public QWidget, public TDrehbareAnsicht
{
    Q_OBJECT

public:
    explicit TPlot3D(QWidget *parent = nullptr);

    TMatrix GridMat;

    // While set the chart does not paint; clearing it paints once.
    bool SuppressPaint() const { return unterdrueckt; }
    void SetSuppressPaint(bool ja);
    // Paints now unless painting is suppressed.
    void Repaint();

    // Ranges, in either order (a high field may hold the lower end).
    double RangeXLow = -1, RangeXHigh = 1, RangeYLow = -1, RangeYHigh = 1, RangeZLow = -1,
           RangeZHigh = 1;
    double ColorScaleLow = -1, ColorScaleHigh = 1;
    TColorCodingMode ColorCodingMode = ccmTwoColors;
    TColor ColorLow = 0xFF00FF, ColorMid = 0xFFFF00, ColorHigh = 0x00FFFF;

    TMeshKind MeshKind = mkMesh;
    bool MeshVisible = true;
    TColor ColorMesh = 0x000000;

    TBoundBoxStyle BoundBoxStyle = bbFaces;
    TColor ColorChart = 0xFFFFFF, ColorCubeFaceHigh = 0xEEEEEE, ColorCubeFaceLow = 0xC0C0C0,
           ColorCubeFrame = 0x404040, ColorCubeHidLin = 0xB0B0B0;

    // Axes: captions, numbers and their look.
    QString CaptionX = QStringLiteral("x"), CaptionY = QStringLiteral("y"),
            CaptionZ = QStringLiteral("z");
    int DecPlaceX = 0, DecPlaceY = 0, DecPlaceZ = 0;
    int MinTicksX = 4, MinTicksY = 4, MinTicksZ = 4;
    int LabDistX = 42, LabDistY = 42, LabDistZ = 42; // labels' distance from the box, in pixels
    bool VisibleXCoords = true, VisibleYCoords = true, VisibleZCoords = true;
    TColor ColorScale = 0x000000, ColorCaption = 0x000000;

    double Magnification() const { return lupe; }
    void SetMagnification(double m); // kept within 0.1 .. 5
    // The view angles in degrees, 0 .. 360: X tilts the box (0 looks straight down, 90 from
    // the side), Z turns it about the vertical (135 shows the first quadrant's corner in front,
    // 180 looks along the x axis). Stored chart settings use these angles.
    double ViewAngleX() const;
    double ViewAngleZ() const;
    void SetViewAngles(double x, double z);
    // The chart has no angle Y: it reads as 0 and setting it does nothing.
    double Blickwinkel(TBlickachse achse) const override
    {
        return achse == TBlickachse::X ? ViewAngleX() : achse == TBlickachse::Z ? ViewAngleZ() : 0;
    }
    void SetzeBlickwinkel(TBlickachse achse, double winkel) override
    {
        if (achse == TBlickachse::X)
            SetViewAngles(winkel, ViewAngleZ());
        else if (achse == TBlickachse::Z)
            SetViewAngles(ViewAngleX(), winkel);
    }
    void SetzeBlickwinkel(double x, double, double z) override { SetViewAngles(x, z); }
    void SetzeMalsperre(bool ja) override { SetSuppressPaint(ja); }

    // Events. Before each cell is filled: set `handled` to leave it out, or change its colour.
    std::function<void(int cellX, int cellY, bool &handled, TColor &farbe)> OnBeforeRenderPolygon;
    // Before a scale number is written (axis 0 x, 1 y, 2 z): may change its text and the
    // painter's font.
    std::function<void(QPainter &painter, int achse, double wert, QString &text)> OnBeforeDrawScaleLabel;

    // The projection of the current view onto a picture of the given size.
    TProjektion3D Projektion(QSize groesse) const;
    // Draws background, rear box, cells, front box and scales (the data-rendered signal follows).
    void Zeichne(QPainter &painter, QSize groesse);
    QImage Bild();
    // The cell whose drawn quad holds the pixel in the last painting (nearest first), or false.
    bool ZelleBei(QPointF ort, int &cellX, int &cellY) const;

signals:
    void DataRendered(QPainter &painter);
    void MouseMoveOverPlot(bool ueberPlot, Qt::MouseButtons knoepfe, int cellX, int cellY);
    void Plot3DMouseDown(Qt::MouseButton knopf, QPoint ort);
    void Plot3DMouseUp(Qt::MouseButton knopf, QPoint ort);
    // After the mouse zoomed or turned the view.
    void ZoomPan();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void wheelEvent(QWheelEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;

private:
    struct TGezeichneteZelle
    {
        QPolygonF flaeche;
        int x, y;
    };
    void ZeichneZellen(QPainter &painter, const TProjektion3D &p);
    void ZeichneWasserfall(QPainter &painter, const TProjektion3D &p);
    void ZeichneSkalen(QPainter &painter, const TProjektion3D &p);
    TPunkt3D Szenenpunkt(int i, int j) const;
    // The colour of cell (i, j) with mean value z after the render handler; false: left out.
    bool Zellfarbe(int i, int j, double z, TColor &farbe) const;
    TPunkt3D Szenenpunkt(double i, double j, double z) const;

    bool unterdrueckt = false;
    double lupe = 1;
    double winkelX = 294, winkelZ = 45; // the projection's angles (platform/view3d)
    QPoint letzterOrt;
    bool gedreht = false;
    std::vector<TGezeichneteZelle> gezeichnet; // in painting order
};
