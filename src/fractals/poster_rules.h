// The rules of the fractal poster export, free of widgets: the poster sizes (120 pixels per
// centimetre), the screen formats, the format ratio, the preview fit, the file name's
// extension, the memory a picture needs, and writing the picture as PNG (with or without
// transparency), JPEG or 24-bit BMP through a QSaveFile.
#pragma once

#include "fractals/fractal_colours.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// The file types of the export, in the order of the radio groups.
enum class TPostertyp
{
    Png = 0,
    Jpg = 1,
    Bmp = 2,
};

// The items of the poster-size combos ("15 cm" .. "160 cm", "selbst") and their pixels (0 for
// "selbst", index 16).
constexpr int kPosterSelbst = 16;
const std::vector<int> &GibPosterzentimeter();
int GibPosterpixel(int index);
// The item of a pixel value ("selbst" when none has it).
int GibPosterindex(int pixel);

// A pixel edit's whole number within 10..100000.
std::optional<int> LiesPosterpixel(const QString &text);

// Megapixels (width * height div 1000000) and the reduced ratio "3:2".
qint64 GibMegapixel(int breite, int hoehe);
QString GibFormatverhaeltnis(int breite, int hoehe);

// The screen formats of the second page: item text, pixels, the graph window's picture size.
struct THdFormat
{
    const char *text;
    int breite, hoehe;
    int bildBreite, bildHoehe;
};
const std::vector<THdFormat> &GibHdFormate();

// "Vorschau anpassen" on the poster page: the picture size in cm for the combos' items i and
// j, or nothing when the format must be fitted by hand.
std::optional<QSize> GibPostervorschau(int i, int j);

// The name with the extension of its type appended where it lacks it.
QString ErgaenzeEndung(const QString &name, TPostertyp typ);

// The bytes the export needs for a picture of that size (the picture, and its copy with an
// alpha channel for a transparent PNG), and whether that fits into the machine's memory.
qint64 GibPosterbytes(int breite, int hoehe, bool transparent);
bool PasstInSpeicher(qint64 bytes);

// The colour of diverged Lyapunov orbits, transparent in a transparent PNG.
constexpr QRgb kTransparenzfarbe = 0xFFE6E6FF; // red 230, green 230, blue 255
static_assert(kTransparenzfarbe
              == (0xFF000000u | (LjapunowDivergiertFarbe & 0xFFu) << 16 | (LjapunowDivergiertFarbe & 0xFF00u)
                  | (LjapunowDivergiertFarbe >> 16 & 0xFFu)));

// The picture with an alpha channel: 0 exactly where the colour is kTransparenzfarbe.
QImage MacheTransparent(const QImage &bild);

// Writes the picture; the file is replaced only when all of it was written. Returns false
// when it could not be written (nothing is left behind then).
bool SchreibePosterbild(const QImage &bild, const QString &datei, TPostertyp typ, bool transparent);
