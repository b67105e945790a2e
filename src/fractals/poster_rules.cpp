/*
 * Turns the choices of the poster export into numbers and writes the finished picture. A combo
 * index becomes centimetres and then pixels, and a pixel value can be mapped back to its index.
 * The byte estimate has the unit that the memory check expects, and the writer picks the pixel
 * format for the chosen file type, going through the alpha conversion for a transparent PNG.
 * Nothing is kept between calls except constant tables.
 */
#include "fractals/poster_rules.h"

#include "fractals/fractal_raster.h"

#include <QSaveFile>

#include <unistd.h>

const std::vector<int> &GibPosterzentimeter()
{
    static const std::vector<int> zentimeter = {15, 20, 30, 40, 45, 50, 60, 70, 75, 80, 90, 100, 120, 135, 150, 160};
    return zentimeter;
}

int GibPosterpixel(int index)
{
    const std::vector<int> &cm = GibPosterzentimeter();
    // Index 0 gives 15 * 120 = 1800 pixels. Index 16, the free entry, lies just past the table and
    // so yields 0, which is why the table length and kPosterSelbst must stay equal.
    return index >= 0 && index < int(cm.size()) ? cm[std::size_t(index)] * 120 : 0;
}

int GibPosterindex(int pixel)
{
    for (int i = 0; i < kPosterSelbst; ++i)
        if (GibPosterpixel(i) == pixel)
            return i;
    return kPosterSelbst;
}

std::optional<int> LiesPosterpixel(const QString &text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    if (!ok || wert < 10 || wert > 100000)
        return std::nullopt;
    return wert;
}

// Widening before the multiplication matters, since 100000 x 100000 would overflow an int. 3600 x
// 2400 is 8640000 pixels and gives 8.
qint64 GibMegapixel(int breite, int hoehe) { return qint64(breite) * hoehe / 1000000; }

QString GibFormatverhaeltnis(int breite, int hoehe)
{
    int a = breite, b = hoehe;
    KuerzeBruch(breite, hoehe, a, b);
    return QString::number(a) + QLatin1Char(':') + QString::number(b);
}

const std::vector<THdFormat> &GibHdFormate()
{
    static const std::vector<THdFormat> formate = {
        {"1920x1080  (Full HD, 16:9)", 1920, 1080, 16, 9}, {"480x272    (PSP, 16:9)", 480, 272, 16, 9},
        {"960x640    (iPhone 4, 3:2)", 960, 640, 15, 10},  {"1024x600  (Netbook, 15:9)", 1024, 600, 15, 9},
        {"1024x768  (iPad, 4:3)", 1024, 768, 16, 12},      {"1280x1024   (5:4)", 1280, 1024, 15, 12},
        {"1366x768     (16:9)", 1366, 768, 16, 9},         {"1440x900     (16:10)", 1440, 900, 16, 10},
        {"1600x900     (16:9)", 1600, 900, 16, 9},         {"1680x1050   (16:10)", 1680, 1050, 16, 10},
    };
    return formate;
}

std::optional<QSize> GibPostervorschau(int i, int j)
{
    if (i < 0 || j < 0 || i >= kPosterSelbst || j >= kPosterSelbst)
        return std::nullopt;
    if ((i <= 1 && j >= 10) || (j <= 1 && i >= 10))
        return std::nullopt;
    // Dividing by 600 leaves a fifth of the centimetres; once a side reaches 90 cm, 1200 leaves a
    // tenth. Fractions are cut off: 45 x 100 cm gives 5400 / 1200 = 4 and 12000 / 1200 = 10.
    const int teiler = i < 10 && j < 10 ? 600 : 1200;
    return QSize(GibPosterpixel(i) / teiler, GibPosterpixel(j) / teiler);
}

QString ErgaenzeEndung(const QString &name, TPostertyp typ)
{
    switch (typ) {
    case TPostertyp::Jpg: {
        const QString klein = name.toLower();
        return klein.endsWith(QLatin1String(".jpg")) || klein.endsWith(QLatin1String(".jpeg"))
                   ? name
                   : name + QStringLiteral(".jpg");
    }
    case TPostertyp::Bmp:
        return name.right(3).toUpper() == QLatin1String("BMP") ? name : name + QStringLiteral(".bmp");
    case TPostertyp::Png:
    default:
        return name.right(3).toUpper() == QLatin1String("PNG") ? name : name + QStringLiteral(".png");
    }
}

qint64 GibPosterbytes(int breite, int hoehe, bool transparent)
{
    const qint64 bild = qint64(breite) * hoehe * 4;
    return transparent ? 2 * bild : bild;
}

bool PasstInSpeicher(qint64 bytes)
{
    const long seiten = sysconf(_SC_PHYS_PAGES);
    const long groesse = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot determine; the limit is then 2 GiB.
    if (seiten <= 0 || groesse <= 0)
        return bytes <= (qint64(1) << 31);
    // At most half of the machine's memory, so the program and the system keep room.
    return bytes <= qint64(seiten) * groesse / 2;
}

QImage MacheTransparent(const QImage &bild)
{
    QImage mitAlpha = bild.convertToFormat(QImage::Format_ARGB32);
    if (mitAlpha.isNull())
        return mitAlpha;
    for (int y = 0; y < mitAlpha.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(mitAlpha.scanLine(y));
        // Alpha is forced to opaque for the comparison, so only red, green and blue decide. A
        // match keeps its colour and loses its alpha (0xFFE6E6FF becomes 0x00E6E6FF); other pixels
        // become fully opaque.
        for (int x = 0; x < mitAlpha.width(); ++x)
            zeile[x] = (zeile[x] | 0xFF000000u) == kTransparenzfarbe ? (zeile[x] & 0x00FFFFFFu) : (zeile[x] | 0xFF000000u);
    }
    return mitAlpha;
}

bool SchreibePosterbild(const QImage &bild, const QString &datei, TPostertyp typ, bool transparent)
{
    QSaveFile datei_(datei);
    if (!datei_.open(QIODevice::WriteOnly))
        return false;
    bool ok = false;
    switch (typ) {
    case TPostertyp::Jpg:
        ok = bild.convertToFormat(QImage::Format_RGB32).save(&datei_, "JPEG", 100);
        break;
    case TPostertyp::Bmp:
        // Without an alpha channel the BMP has 24 bits per pixel.
        ok = bild.convertToFormat(QImage::Format_RGB32).save(&datei_, "BMP");
        break;
    case TPostertyp::Png:
    default:
        if (transparent) {
            const QImage mitAlpha = MacheTransparent(bild);
            ok = !mitAlpha.isNull() && mitAlpha.save(&datei_, "PNG");
        } else {
            ok = bild.convertToFormat(QImage::Format_RGB888).save(&datei_, "PNG");
        }
        break;
    }
    // QSaveFile has written to a temporary file so far, so cancelling leaves an existing target
    // untouched.
    if (!ok) {
        datei_.cancelWriting();
        return false;
    }
    return datei_.commit();
}
