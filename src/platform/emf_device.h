// An enhanced metafile (EMF) as a paint device: what a QPainter draws on it is recorded with
// libEMF as metafile records in 0.01 mm (mapping mode MM_HIMETRIC, y upwards), so a word
// processor scales the picture without loss. One device unit is 0.01 mm (2540 dots per inch),
// with y downwards like every Qt device; the engine turns it into the metafile's y-up units.
//
// Lines, polygons and paths become polylines and poly-polygons, text stays text (font, size,
// colour, rotation), pictures become device-independent bitmaps. Clipping is applied to
// filled shapes; strokes are not clipped.
#pragma once

#include <QByteArray>
#include <QPaintDevice>

#include <memory>

class TEmfPaintEngine;

class TEmfZeichenflaeche : public QPaintDevice
{
public:
    // A metafile of breite x hoehe hundredths of a millimetre (its frame and its device size).
    TEmfZeichenflaeche(int breite, int hoehe);
    ~TEmfZeichenflaeche() override;
    TEmfZeichenflaeche(const TEmfZeichenflaeche &) = delete;
    TEmfZeichenflaeche &operator=(const TEmfZeichenflaeche &) = delete;

    QPaintEngine *paintEngine() const override;

    // Ends the recording and returns the metafile's bytes; empty when it could not be made.
    // Every painter on the device must have ended before. Later calls return the same bytes.
    QByteArray Beende();

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int breite_, hoehe_;
    std::unique_ptr<TEmfPaintEngine> engine_;
    QByteArray bytes_;
    bool beendet_ = false;
};

// The frame of a metafile's header (bytes 24..39: left, top, right, bottom in 0.01 mm);
// false when the bytes hold no enhanced metafile header.
bool LiesEmfRahmen(const QByteArray &emf, int &links, int &oben, int &rechts, int &unten);
