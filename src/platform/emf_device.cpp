/*
 * Records painting as metafile records in a temporary file and reads the finished bytes back. The
 * device creates the engine, which opens the recording; QPainter then reports state changes and
 * drawing calls to it. Shapes are first mapped to device units by the transform, fills are
 * clipped, and the results go through two private helpers, one for areas and one for lines. The
 * metafile handle is the shared switch: it is zero if the setup failed and again after closing,
 * and drawing then does nothing. The bytes are complete only once the recording is closed.
 */
#include "platform/emf_device.h"

#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

// libEMF brings the Windows GDI declarations; they stay inside this file.
#include <libEMF/emf.h>
#undef min
#undef max

namespace {

// Device units (0.01 mm, y down) to the metafile's MM_HIMETRIC units (y up).
POINT Punkt(const QPointF &p)
{
    // Halves round away from zero, and y is negated after rounding: (12.5, 7.4) becomes (13, -7).
    return POINT{static_cast<LONG>(std::lround(p.x())), static_cast<LONG>(-std::lround(p.y()))};
}

COLORREF Farbe(const QColor &c)
{
    return RGB(c.red(), c.green(), c.blue());
}

// Splits a polyline into the dashes of a pattern (lengths in multiples of the pen width).
std::vector<QPolygonF> Striche(const QPolygonF &linie, const QList<qreal> &muster, qreal breite,
                               qreal versatz)
{
    // Even entries of the pattern are dashes, odd ones gaps. With pattern {4, 2}, width 10 and
    // offset 1, one period is 60 units; the offset uses up 10 of the first dash, so the line
    // starts with a dash of 30, then a gap of 20, then a dash of 40.
    std::vector<QPolygonF> striche;
    qreal summe = 0;
    for (qreal m : muster)
        summe += m * breite;
    // Without a usable pattern the line is returned whole; a period of zero would also leave the
    // walk below without progress.
    if (muster.size() < 2 || summe <= 0 || linie.size() < 2) {
        striche.push_back(linie);
        return striche;
    }
    int index = 0;
    qreal rest = muster[0] * breite;
    // Whole periods change nothing, so just the remainder of the offset is walked through.
    qreal weg = std::fmod(versatz * breite, summe);
    while (weg > 0) { // skip the offset
        if (weg < rest) {
            rest -= weg;
            break;
        }
        weg -= rest;
        index = (index + 1) % muster.size();
        rest = muster[index] * breite;
    }
    QPolygonF strich;
    // A line that starts inside a gap gets its first point later, where that gap ends.
    if (index % 2 == 0)
        strich << linie[0];
    for (int i = 1; i < linie.size(); ++i) {
        QPointF a = linie[i - 1];
        const QPointF b = linie[i];
        qreal laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
        while (laenge > 0) {
            // The segment ends within the current dash or gap. What is left of it carries over to
            // the next segment, so a dash can bend round a corner.
            if (rest >= laenge) {
                rest -= laenge;
                if (index % 2 == 0)
                    strich << b;
                break;
            }
            // The length left is measured from a, so a has to move to the cut whenever the length
            // shrinks.
            const QPointF mitte = a + (b - a) * (rest / laenge);
            laenge -= rest;
            a = mitte;
            if (index % 2 == 0) {
                strich << mitte;
                striche.push_back(strich);
                strich.clear();
            } else {
                // The end of a gap is the first point of the next dash.
                strich << mitte;
            }
            index = (index + 1) % muster.size();
            rest = muster[index] * breite;
        }
    }
    // The line may end in the middle of a dash; a lone point is dropped, as it makes no stroke.
    if (index % 2 == 0 && strich.size() > 1)
        striche.push_back(strich);
    return striche;
}

} // namespace

// The paint engine behind the device. It announces that it transforms primitives itself, so
// coordinates arrive untransformed and each drawing method has to apply the current transform.
class TEmfPaintEngine : public QPaintEngine
{
public:
    TEmfPaintEngine(int breite, int hoehe)
        : QPaintEngine(PrimitiveTransform | PatternBrush | PainterPaths | PaintOutsidePaintEvent)
    {
        // If no temporary file can be had, the handle stays zero: begin() then fails and the byte
        // array stays empty.
        datei_ = std::tmpfile();
        if (!datei_)
            return;
        RECT rahmen{0, 0, breite, hoehe};
        // The description holds two strings, each ended by a zero character; the literal's own
        // terminator supplies the closing second zero.
        dc_ = CreateEnhMetaFileWithFILEA(0, datei_, &rahmen, "Schulmathe\0Grafik\0");
        if (dc_) {
            SetMapMode(dc_, MM_HIMETRIC);
            SetBkMode(dc_, TRANSPARENT);
            // Qt hands over text by its baseline origin, so the metafile must align it the same
            // way.
            SetTextAlign(dc_, TA_BASELINE | TA_LEFT);
        }
    }

    ~TEmfPaintEngine() override
    {
        // Closing comes before fclose, because it still writes to the file and reads it back.
        Schliesse();
        if (datei_)
            std::fclose(datei_);
    }

    // Ends the recording and reads the metafile back.
    QByteArray Schliesse()
    {
        // Without an open recording the bytes gathered so far are returned, so a repeated call
        // appends nothing.
        if (!dc_)
            return bytes_;
        HENHMETAFILE mf = CloseEnhMetaFileWithFILE(dc_);
        dc_ = 0;
        if (mf)
            DeleteEnhMetaFile(mf);
        if (!datei_)
            return bytes_;
        // A stream that was written to must be flushed or repositioned before it is read.
        std::fflush(datei_);
        std::rewind(datei_);
        char puffer[65536];
        std::size_t n;
        while ((n = std::fread(puffer, 1, sizeof puffer, datei_)) > 0)
            bytes_.append(puffer, static_cast<qsizetype>(n));
        return bytes_;
    }

    bool begin(QPaintDevice *) override { return dc_ != 0; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags f = state.state();
        if (f & DirtyPen)
            pen_ = state.pen();
        if (f & DirtyBrush)
            brush_ = state.brush();
        if (f & DirtyFont)
            font_ = state.font();
        // The transform is taken over before the clip below, which is mapped with it when both
        // change at once.
        if (f & DirtyTransform)
            transform_ = state.transform();
        // The clip is kept in device units, so a later change of the transform does not move it.
        // If just the enabled flag changed, the stored shape stays.
        if (f & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
            clipAn_ = state.isClipEnabled() && state.clipOperation() != Qt::NoClip;
            if (f & DirtyClipPath)
                clip_ = state.clipPath() * transform_;
            else if (f & DirtyClipRegion) {
                QPainterPath p;
                p.addRegion(state.clipRegion());
                clip_ = p * transform_;
            }
        }
    }

    void drawPath(const QPainterPath &path) override
    {
        const QPainterPath geraet = path * transform_;
        // The area is filled before the outline is drawn, so the pen lies on top of the brush.
        if (brush_.style() != Qt::NoBrush) {
            QPainterPath flaeche = geraet;
            if (clipAn_)
                flaeche = flaeche.intersected(clip_);
            Fuelle(flaeche.toFillPolygons(), path.fillRule());
        }
        if (pen_.style() != Qt::NoPen)
            for (const QPolygonF &linie : geraet.toSubpathPolygons())
                Ziehe(linie);
    }

    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override
    {
        QPolygonF poly;
        for (int i = 0; i < pointCount; ++i)
            poly << transform_.map(points[i]);
        // An open polyline has no interior, so it leaves before the brush is used.
        if (mode == PolylineMode) {
            if (pen_.style() != Qt::NoPen)
                Ziehe(poly);
            return;
        }
        if (brush_.style() != Qt::NoBrush) {
            QPainterPath p;
            p.addPolygon(poly);
            p.closeSubpath();
            p.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            if (clipAn_)
                p = p.intersected(clip_);
            Fuelle(p.toFillPolygons(), p.fillRule());
        }
        if (pen_.style() != Qt::NoPen && !poly.isEmpty()) {
            // The line helper draws open polylines, so the first point is repeated to close the
            // outline: a triangle goes out as four points.
            poly << poly.first();
            Ziehe(poly);
        }
    }

    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr,
                   Qt::ImageConversionFlags) override
    {
        if (!dc_ || image.isNull())
            return;
        const QImage bild = image.copy(sr.toAlignedRect()).convertToFormat(QImage::Format_RGB888);
        const int w = bild.width(), h = bild.height();
        if (w <= 0 || h <= 0)
            return;
        // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and get 16,
        // while 4 pixels need exactly 12.
        const int zeile = (w * 3 + 3) & ~3;
        std::vector<unsigned char> bits(static_cast<std::size_t>(zeile) * h);
        for (int y = 0; y < h; ++y) {
            const uchar *q = bild.constScanLine(h - 1 - y); // bottom-up
            unsigned char *z = bits.data() + static_cast<std::size_t>(y) * zeile;
            for (int x = 0; x < w; ++x) {
                // The bitmap stores blue, green, red, the reverse of the byte order in the Qt
                // image.
                z[3 * x] = q[3 * x + 2];
                z[3 * x + 1] = q[3 * x + 1];
                z[3 * x + 2] = q[3 * x];
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // A positive height declares the rows bottom-up, matching the order they were copied in.
        info.bmiHeader.biHeight = h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        const QRectF ziel = transform_.mapRect(r);
        const POINT a = Punkt(ziel.topLeft());
        const POINT b = Punkt(ziel.bottomRight());
        // The height passed is negative, since y has been negated: a box from 200 to 1200 gives
        // -200 and -1200, so -1000, running down the page from its top left corner.
        StretchDIBits(dc_, a.x, a.y, b.x - a.x, b.y - a.y, 0, 0, w, h, bits.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
    }

    void drawTextItem(const QPointF &p, const QTextItem &textItem) override
    {
        if (!dc_ || textItem.text().isEmpty())
            return;
        const QFont font = textItem.font();
        // A font sized in points reports no pixel size and is converted to 0.01 mm: 12 pt gives
        // about 423 units.
        qreal groesse = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 2540.0 / 72.0;
        // The length of the mapped horizontal unit vector is the scale, whatever the rotation.
        const qreal massstab = std::hypot(transform_.m11(), transform_.m12());
        groesse *= massstab;
        // The metafile wants tenths of a degree counter-clockwise, while a positive Qt angle turns
        // clockwise on the page: a rotation by 30 degrees becomes -300.
        const double winkel = -std::atan2(transform_.m12(), transform_.m11()) * 1800.0 / M_PI;
        LOGFONTW lf{};
        // A negative height asks for the character height, not that of the whole text cell.
        lf.lfHeight = -static_cast<LONG>(std::lround(groesse));
        lf.lfEscapement = lf.lfOrientation = static_cast<LONG>(std::lround(winkel));
        lf.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = font.italic();
        lf.lfUnderline = font.underline();
        lf.lfStrikeOut = font.strikeOut();
        lf.lfCharSet = DEFAULT_CHARSET;
        // The face name has room for 32 units; the last one stays zero from the initialisation and
        // ends the name.
        const QString familie = font.family().left(31);
        for (int i = 0; i < familie.size(); ++i)
            lf.lfFaceName[i] = familie.at(i).unicode();
        HFONT hfont = CreateFontIndirectW(&lf);
        HGDIOBJ alt = SelectObject(dc_, hfont);
        SetTextColor(dc_, Farbe(pen_.color()));
        const POINT ort = Punkt(transform_.map(p));
        const QString text = textItem.text();
        ExtTextOutW(dc_, ort.x, ort.y, 0, nullptr, reinterpret_cast<LPCWSTR>(text.utf16()),
                    static_cast<UINT>(text.size()), nullptr);
        // The old font goes back in first, as an object must not be deleted while it is selected.
        SelectObject(dc_, alt);
        DeleteObject(hfont);
    }

private:
    // Fills the polygons with the brush, without outline.
    void Fuelle(const QList<QPolygonF> &polygone, Qt::FillRule regel)
    {
        if (!dc_ || polygone.isEmpty())
            return;
        std::vector<POINT> punkte;
        std::vector<INT> anzahl;
        for (const QPolygonF &poly : polygone) {
            // Fewer than three points enclose no area. Such a polygon is left out of both arrays,
            // since the counts must add up to the number of points.
            if (poly.size() < 3)
                continue;
            for (const QPointF &q : poly)
                punkte.push_back(Punkt(q));
            anzahl.push_back(static_cast<INT>(poly.size()));
        }
        if (anzahl.empty())
            return;
        LOGBRUSH lb{};
        lb.lbColor = Farbe(brush_.color());
        lb.lbStyle = BS_SOLID;
        switch (brush_.style()) {
        case Qt::HorPattern: lb.lbStyle = BS_HATCHED; lb.lbHatch = HS_HORIZONTAL; break;
        case Qt::VerPattern: lb.lbStyle = BS_HATCHED; lb.lbHatch = HS_VERTICAL; break;
        case Qt::FDiagPattern: lb.lbStyle = BS_HATCHED; lb.lbHatch = HS_FDIAGONAL; break;
        case Qt::BDiagPattern: lb.lbStyle = BS_HATCHED; lb.lbHatch = HS_BDIAGONAL; break;
        case Qt::CrossPattern: lb.lbStyle = BS_HATCHED; lb.lbHatch = HS_CROSS; break;
        case Qt::DiagCrossPattern: lb.lbStyle = BS_HATCHED; lb.lbHatch = HS_DIAGCROSS; break;
        // Any other brush style, gradients included, is filled solid with the brush's colour.
        default: break;
        }
        HBRUSH pinsel = CreateBrushIndirect(&lb);
        HGDIOBJ altPinsel = SelectObject(dc_, pinsel);
        // PolyPolygon also outlines with the selected pen; the null pen prevents that.
        HGDIOBJ altStift = SelectObject(dc_, GetStockObject(NULL_PEN));
        SetPolyFillMode(dc_, regel == Qt::WindingFill ? WINDING : ALTERNATE);
        // All polygons go out in one call, so the fill rule applies across them and an inner one
        // can leave a hole.
        PolyPolygon(dc_, punkte.data(), anzahl.data(), static_cast<UINT>(anzahl.size()));
        SelectObject(dc_, altStift);
        SelectObject(dc_, altPinsel);
        DeleteObject(pinsel);
    }

    // Draws the polyline with the pen; styled pens are split into their dashes.
    void Ziehe(const QPolygonF &linie)
    {
        if (!dc_ || linie.size() < 2)
            return;
        const qreal massstab = std::hypot(transform_.m11(), transform_.m12());
        // A cosmetic pen keeps its width under any scale; others grow with it, so width 2 at scale
        // 10 gives 20. The minimum is one unit, 0.01 mm.
        const qreal breite = std::max<qreal>(1.0, pen_.widthF() * (pen_.isCosmetic() ? 1.0 : massstab));
        // The pen is solid even for dashed styles, whose gaps come from cutting the line into
        // pieces.
        DWORD stil = PS_GEOMETRIC | PS_SOLID;
        stil |= pen_.capStyle() == Qt::RoundCap ? PS_ENDCAP_ROUND
                : pen_.capStyle() == Qt::SquareCap ? PS_ENDCAP_SQUARE : PS_ENDCAP_FLAT;
        stil |= pen_.joinStyle() == Qt::RoundJoin ? PS_JOIN_ROUND : PS_JOIN_MITER;
        LOGBRUSH lb{};
        lb.lbStyle = BS_SOLID;
        lb.lbColor = Farbe(pen_.color());
        HPEN stift = ExtCreatePen(stil, static_cast<DWORD>(std::lround(breite)), &lb, 0, nullptr);
        HGDIOBJ altStift = SelectObject(dc_, stift);
        HGDIOBJ altPinsel = SelectObject(dc_, GetStockObject(NULL_BRUSH));
        std::vector<QPolygonF> teile;
        if (pen_.style() == Qt::SolidLine)
            teile.push_back(linie);
        else
            teile = Striche(linie, pen_.dashPattern(), breite, pen_.dashOffset());
        std::vector<POINT> punkte;
        for (const QPolygonF &teil : teile) {
            if (teil.size() < 2)
                continue;
            punkte.clear();
            for (const QPointF &q : teil)
                punkte.push_back(Punkt(q));
            Polyline(dc_, punkte.data(), static_cast<INT>(punkte.size()));
        }
        SelectObject(dc_, altPinsel);
        SelectObject(dc_, altStift);
        DeleteObject(stift);
    }

    std::FILE *datei_ = nullptr;
    // Non-zero only while recording.
    HDC dc_ = 0;
    QByteArray bytes_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
    // Already in device units, so it is intersected with mapped shapes directly.
    QPainterPath clip_;
    bool clipAn_ = false;
};

// Sizes below 1 are raised to 1. The engine is built from the corrected members, so they must stay
// declared before it.
TEmfZeichenflaeche::TEmfZeichenflaeche(int breite, int hoehe)
    : breite_(std::max(1, breite)), hoehe_(std::max(1, hoehe)),
      engine_(std::make_unique<TEmfPaintEngine>(breite_, hoehe_))
{
}

// Defined here because the engine's type is incomplete in the header, and the owning pointer needs
// the full type to delete it.
TEmfZeichenflaeche::~TEmfZeichenflaeche() = default;

QPaintEngine *TEmfZeichenflaeche::paintEngine() const
{
    return engine_.get();
}

QByteArray TEmfZeichenflaeche::Beende()
{
    if (!beendet_) {
        bytes_ = engine_->Schliesse();
        beendet_ = true;
    }
    return bytes_;
}

int TEmfZeichenflaeche::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return breite_;
    case PdmHeight:
        return hoehe_;
    case PdmWidthMM:
        // Whole millimetres, rounded down: 2150 units report 21.
        return breite_ / 100;
    case PdmHeightMM:
        return hoehe_ / 100;
    case PdmNumColors:
        return 0xFFFFFF;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // One unit per 0.01 mm, matching the factor used to convert font points.
        return 2540;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

bool LiesEmfRahmen(const QByteArray &emf, int &links, int &oben, int &rechts, int &unten)
{
    // Keeps the reads below, which reach byte 43, inside the array.
    if (emf.size() < 88)
        return false;
    const auto *d = reinterpret_cast<const uchar *>(emf.constData());
    // Record type 1 (EMR_HEADER) and the signature " EMF" at byte 40.
    if (qFromLittleEndian<quint32>(d) != 1 || qFromLittleEndian<quint32>(d + 40) != 0x464D4520u)
        return false;
    // The outputs are written only after the checks, so a failed call leaves the caller's values
    // alone.
    links = qFromLittleEndian<qint32>(d + 24);
    oben = qFromLittleEndian<qint32>(d + 28);
    rechts = qFromLittleEndian<qint32>(d + 32);
    unten = qFromLittleEndian<qint32>(d + 36);
    return true;
}
