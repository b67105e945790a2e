// The canvas every drawing goes through: pens, brushes, fonts and the drawing operations with
// the pixel rules of the classic Windows GDI (exclusive right and bottom edges, the last pixel
// of a line left out, counter-clockwise arcs), drawn with QPainter on an exchangeable target.
//
// Coordinates passed to the canvas are logical units of its mapping mode: pixels with y down
// (MM_TEXT, the default) or 0.01 mm with y up (MM_HIMETRIC). The canvas converts them to
// device pixels itself; its QPainter always works in device pixels.
#pragma once

#include "platform/colors.h"
#include "platform/core/color.h"
#include "platform/core/font_styles.h"
#include "platform/core/rect.h"
#include "platform/ellipse_raster.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;
class QFont;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// How pen and brush combine with what is already drawn: copy, invert the background, or
// exclusive-or (twice drawn is erased) and its negation.
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor };

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal, // lines falling to the right
    bsBDiagonal, // lines rising to the right
    bsCross,
    bsDiagCross
};

// Mapping modes of the canvas (values as the original platform numbers them).
enum TMapMode { MM_TEXT = 1, MM_HIMETRIC = 3 };

struct TPen
{
    TColor Color = clBlack;
    int Width = 1; // logical units; 0 draws the thinnest line of the device
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush
{
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TFont
{
    QString Name = QStringLiteral("Tahoma");
    int Size = 8; // points, converted with the canvas's PixelsPerInch
    TColor Color = clBlack;
    TFontStyles Style = 0;
    int Orientation = 0; // escapement in tenths of degrees, counter-clockwise
};

// Where a canvas draws: a paint device (image, printer page, PDF, metafile) with its density.
class TCanvasTarget
{
public:
    virtual ~TCanvasTarget();
    // The device QPainter draws on.
    virtual QPaintDevice *PaintDevice() = 0;
    // The pixels of a raster target (for pixel access, flood fill and copies); nullptr otherwise.
    virtual QImage *RasterImage() { return nullptr; }
};

// A target on a paint device owned elsewhere (a QPrinter, a QPdfWriter, a widget's picture).
class TPaintDeviceTarget : public TCanvasTarget
{
public:
    explicit TPaintDeviceTarget(QPaintDevice *device) : device_(device) {}
    QPaintDevice *PaintDevice() override { return device_; }

private:
    QPaintDevice *device_;
};

class TCanvas
{
public:
    // A canvas drawing on target (not owned).
    explicit TCanvas(TCanvasTarget *target = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    TCanvasTarget *Target() const { return target_; }

    // Ends the QPainter session so the target's pixels can be read or the target resized
    // (on a printer or PDF writer this finishes the document); the next drawing operation
    // starts a new session.
    void EndPaint();

    // --- pen position and lines -------------------------------------------------------
    // Sets the pen position without drawing.
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y) with the pen, leaving out the end pixel,
    // and makes (x, y) the pen position.
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    // Connects the points with the pen (each end pixel left out); the pen position stays.
    void Polyline(const QList<QPoint> &points);

    // --- filled shapes: outline with the pen, interior with the brush --------------------
    // The rectangle covering columns x1..x2-1 and rows y1..y2-1.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect &r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // The same rectangle with corners rounded by ellipses of w x h.
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    // The ellipse inscribed in the rectangle (x1, y1)-(x2, y2), right and bottom exclusive.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect &r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // The closed polygon through the points.
    void Polygon(const QList<QPoint> &points);
    // Fills the rectangle with the brush alone, no outline (columns Left..Right-1).
    void FillRect(const TRect &r);

    // --- arcs of the ellipse in the box (x1, y1)-(x2, y2): from the ray through (x3, y3)
    // counter-clockwise to the ray through (x4, y4), as seen on the page ------------------
    // The arc alone, with the pen.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The sector (arc and two radii), filled with the brush.
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The segment cut off by the chord between the arc's ends, filled with the brush.
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // --- text -----------------------------------------------------------------------
    // Writes text with the font; (x, y) is the top-left corner of the text cell (before
    // any rotation, which turns the cell about that corner). A solid brush paints the cell's
    // background in the brush colour first; a clear brush leaves it.
    void TextOut(int x, int y, const QString &text);
    // Width and height of text with the current font, in logical units.
    int TextWidth(const QString &text);
    int TextHeight(const QString &text);
    // The dots per inch that turn font sizes in points into pixels.
    int PixelsPerInch() const;
    // Pins the dots per inch for font sizes (0: take the target's logical density).
    void SetPixelsPerInch(int dpi) { pixelsPerInch_ = dpi; }

    // --- pixels -------------------------------------------------------------------------
    // The colour at (x, y) of a raster target; -1 when there is none or outside it.
    TColor Pixels(int x, int y);
    // Sets the pixel at (x, y) of a raster target; ignored outside it.
    void SetPixels(int x, int y, TColor color);

    // --- copies -------------------------------------------------------------------------
    // Copies the rectangle source of the canvas from onto dest of this canvas, stretched
    // to fit; from may be this canvas. The source must be a raster target.
    void CopyRect(const TRect &dest, TCanvas &from, const TRect &source);
    // Draws picture with its top-left corner at (x, y), at its own pixel size.
    void Draw(int x, int y, const QImage &picture);
    // Draws picture stretched into dest.
    void StretchDraw(const TRect &dest, const QImage &picture);

    // --- mapping mode -------------------------------------------------------------------
    void SetMapMode(TMapMode mode) { mapMode_ = mode; }
    TMapMode MapMode() const { return mapMode_; }
    // Logical point to device pixel and back.
    QPoint LPtoDP(QPoint p) const;
    QPoint DPtoLP(QPoint p) const;

    // Size of the target in device pixels (0 without a target).
    int DeviceWidth() const;
    int DeviceHeight() const;

    // --- clip and direct painting -------------------------------------------------------
    // Limits drawing to a rectangle of device pixels, also in later painting sessions; an
    // empty rectangle removes the limit.
    void SetClipRect(const QRect &device);
    // Runs body with the canvas's painter (device pixels), for pictures drawn by Qt itself.
    void PaintDirect(const std::function<void(QPainter &)> &body);

private:
    QPainter &Painter();
    double ScaleX() const;
    double ScaleY() const;
    QPointF ToDevice(QPoint p) const;
    // The device pixels of the logical rectangle (x1, y1)-(x2, y2), right and bottom exclusive.
    QRect DevicePixels(int x1, int y1, int x2, int y2) const;
    int DevicePenWidth() const;
    bool ExactPixels() const;
    void EllipseShape(TEllipsePart part, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                      int y4);
    QFont DeviceFont() const;
    struct TextCell
    {
        int ascent = 0; // baseline below the top of the cell, device pixels
        int height = 0;
    };
    TextCell CellOf(const QFont &font) const;
    // Runs body on a painter whose results are combined with the picture by the pen mode;
    // extent (device pixels) bounds what body draws, apart from the pen's width.
    void PaintWithMode(const QRectF &extent, const std::function<void(QPainter &)> &body);
    // Runs draw with pen and brush set up, including the opaque gaps of dashed pens.
    void Stroke(const QRectF &extent, bool withBrush, const std::function<void(QPainter &)> &draw);
    void StrokeWith(QPainter &p, bool withBrush, const std::function<void(QPainter &)> &draw);
    void PaintPixels(QPainter &p, TEllipsePart part, const TEllipsePixels &pixels);
    QImage *Raster();

    TCanvasTarget *target_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    QPoint penPos_;
    TMapMode mapMode_ = MM_TEXT;
    int pixelsPerInch_ = 0;
    QRect clip_;
    QPolygonF polylinePunkte_; // device points of the last polyline, reused by the next
};
