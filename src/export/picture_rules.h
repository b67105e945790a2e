// The rules of the picture export that need no window: picture sizes per resolution, the
// megapixel label, the metafile size and width line, and how a chosen file name becomes the
// name and format that are written.
#pragma once

#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The resolutions the export dialog offers, in pixels per centimetre of the coordinate system.
inline constexpr std::array<int, 6> Bildaufloesungen = {65, 130, 200, 260, 400, 500};
// Clipboard bitmaps of the plane views and the fractal copy use these.
inline constexpr int KopierAufloesung = 130;
inline constexpr int FraktalKopierAufloesung = 50;

// Size of the bitmap of a w x h cm coordinate system at p pixels per cm:
// Round(w·p·zollfaktor) + 1 by Round(h·p·zollfaktor) + 1; nullopt when it cannot be counted.
std::optional<QSize> GibBildgroesse(long long w, long long h, int p, double zollfaktor);

// Size of the fractal copy: Round(w·50·zollfaktor) by Round(h·50·zollfaktor), no extra pixel.
std::optional<QSize> GibFraktalKopiegroesse(long long w, long long h, double zollfaktor);

// The megapixel label: Trunc(w·h·p² / 100000) / 10 with the current decimal separator, the
// picture size in megapixels cut (not rounded) to one decimal.
QString GibMegapixelText(long long w, long long h, int p);

// Size of the metafile in 0.01 mm: Round(w·1000·zollfaktor + 40) by Round(h·1000·zollfaktor + 40).
QSize GibMetadateigroesse(long long w, long long h, double zollfaktor);

// The width line of the metafile confirmation: "Breite:" + four blanks + the width text + the
// decimal separator + "07 " + unit in centimetre mode; in inch mode the width text + "3 " + unit
// when the text is longer than one character, else the width text + ".03 " + unit.
QString GibMetadateiBreitenzeile(const QString &breiteWort, const QString &breitenText,
                                 const QString &einheit, bool zoll, QChar dezimaltrenner);

// The file formats a picture is written in. Svg stands for the metafile files of the 3D views.
enum class TBildformat { Png, Jpeg, Bmp, Svg };

// The three save-as entries.
enum class TSpeichereintrag { Png, Jpeg, Bitmap };

// What the format radios of the export dialog's save page show.
struct TFormatwahl
{
    bool radio3 = false;      // "JPEG (*.jpg)", in the 3D views "SVG (*.svg)"
    bool radio2 = false;      // "PNG (*.png)"
    bool radio1 = false;      // "Bitmap (*.bmp)"
    bool dreiD = false;       // one of the two 3D views is shown
};

struct TSpeicherziel
{
    QString name;             // the file name that is written
    TBildformat format;       // taken from its extension
};

// The name and format a save-as entry writes for the chosen name: a name whose whole
// extension (after the last dot, any case) is accepted by the entry stays; any other gets the
// extension of the first checked radio the entry offers (".jpg" or ".svg", ".png" for the PNG
// entry only, ".bmp"), or else the entry's own extension. The format follows the final
// extension.
TSpeicherziel GibSpeicherziel(const QString &gewaehlt, TSpeichereintrag eintrag,
                              const TFormatwahl &wahl);

// The default name and the filter of a save-as entry's file dialog.
QString GibVorgabename(TSpeichereintrag eintrag, bool dreiD);
QString GibDateifilter(TSpeichereintrag eintrag, bool dreiD);
