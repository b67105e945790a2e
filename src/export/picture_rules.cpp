/*
 * Works out sizes, labels and file names for exported pictures from the arguments alone, keeping
 * no state between calls. The bitmap sizes go through one checked rounding helper, so a size that
 * does not fit comes back as nullopt instead of wrapping. For saving, the chosen name first gets
 * an extension if the entry does not accept the one it has; the format is then read from the
 * finished name, so name and format cannot disagree.
 */
#include "export/picture_rules.h"

#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <QStringList>

#include <limits>

namespace {

// Round(cm·p·zollfaktor) as a pixel count, when it fits.
std::optional<int> Pixel(long long cm, double pProCm)
{
    const std::optional<std::int64_t> n = TryRound(static_cast<long double>(cm) * pProCm);
    // The largest int itself is refused too, because GibBildgroesse adds 1 to the result and would
    // overflow.
    if (!n || *n < 0 || *n >= std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

QString Endung(const QString &name)
{
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    const int strich = name.lastIndexOf(QLatin1Char('/'));
    // A dot before the last slash belongs to a folder: "a.b/bild" has its dot at 1 and its slash
    // at 3, so it has no extension.
    if (punkt < 0 || punkt < strich)
        return QString();
    return name.mid(punkt + 1).toLower();
}

} // namespace

std::optional<QSize> GibBildgroesse(long long w, long long h, int p, double zollfaktor)
{
    const std::optional<int> b = Pixel(w, p * zollfaktor);
    const std::optional<int> t = Pixel(h, p * zollfaktor);
    if (!b || !t)
        return std::nullopt;
    return QSize(*b + 1, *t + 1);
}

std::optional<QSize> GibFraktalKopiegroesse(long long w, long long h, double zollfaktor)
{
    const std::optional<int> b = Pixel(w, FraktalKopierAufloesung * zollfaktor);
    const std::optional<int> t = Pixel(h, FraktalKopierAufloesung * zollfaktor);
    if (!b || !t)
        return std::nullopt;
    return QSize(*b, *t);
}

QString GibMegapixelText(long long w, long long h, int p)
{
    // The integer division does the cutting: 20 x 15 cm at 130 gives 5070000 pixels, then 50, then
    // 5.0.
    const long long pixel = w * h * static_cast<long long>(p) * p;
    return FloatToText(static_cast<long double>(pixel / 100000) / 10.0L);
}

QSize GibMetadateigroesse(long long w, long long h, double zollfaktor)
{
    return QSize(static_cast<int>(Round(w * 1000.0L * zollfaktor + 40)),
                 static_cast<int>(Round(h * 1000.0L * zollfaktor + 40)));
}

QString GibMetadateiBreitenzeile(const QString &breiteWort, const QString &breitenText,
                                 const QString &einheit, bool zoll, QChar dezimaltrenner)
{
    // With a comma as separator "10" becomes "10,07 "; in inches "3.9" becomes "3.93 " and "4"
    // becomes "4.03 ".
    QString zeile = breiteWort + QStringLiteral("    ") + breitenText;
    if (!zoll)
        zeile += dezimaltrenner + QStringLiteral("07 ");
    else if (breitenText.size() > 1)
        zeile += QStringLiteral("3 ");
    else
        zeile += QStringLiteral(".03 ");
    return zeile + einheit;
}

TSpeicherziel GibSpeicherziel(const QString &gewaehlt, TSpeichereintrag eintrag,
                              const TFormatwahl &wahl)
{
    QStringList angenommen;
    // The Bitmap entry is handled like a flat picture even in a 3D view.
    if (wahl.dreiD && eintrag != TSpeichereintrag::Bitmap) {
        angenommen = {QStringLiteral("svg"), QStringLiteral("bmp")};
    } else {
        angenommen = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp")};
        if (eintrag == TSpeichereintrag::Png)
            angenommen << QStringLiteral("png");
    }
    QString name = gewaehlt;
    // A refused extension is kept and the new one goes behind it: "bild.png" chosen in the Jpeg
    // entry with radio1 checked becomes "bild.png.bmp".
    if (!angenommen.contains(Endung(name))) {
        const bool dreiD = wahl.dreiD && eintrag != TSpeichereintrag::Bitmap;
        QString endung;
        if (wahl.radio3)
            endung = dreiD ? QStringLiteral(".svg") : QStringLiteral(".jpg");
        else if (wahl.radio2 && eintrag == TSpeichereintrag::Png && !dreiD)
            endung = QStringLiteral(".png");
        else if (wahl.radio1)
            endung = QStringLiteral(".bmp");
        else if (eintrag == TSpeichereintrag::Png)
            endung = dreiD ? QStringLiteral(".svg") : QStringLiteral(".png");
        else if (eintrag == TSpeichereintrag::Jpeg)
            endung = dreiD ? QStringLiteral(".svg") : QStringLiteral(".jpg");
        else
            endung = QStringLiteral(".bmp");
        name += endung;
    }
    const QString e = Endung(name);
    TBildformat format = TBildformat::Bmp;
    if (e == QLatin1String("png"))
        format = TBildformat::Png;
    else if (e == QLatin1String("jpg") || e == QLatin1String("jpeg"))
        format = TBildformat::Jpeg;
    else if (e == QLatin1String("svg"))
        format = TBildformat::Svg;
    return {name, format};
}

QString GibVorgabename(TSpeichereintrag eintrag, bool dreiD)
{
    switch (eintrag) {
    case TSpeichereintrag::Png:
        return dreiD ? QStringLiteral("001.svg") : QStringLiteral("001.png");
    case TSpeichereintrag::Jpeg:
        return dreiD ? QStringLiteral("001.svg") : QStringLiteral("001.jpg");
    case TSpeichereintrag::Bitmap:
        break;
    }
    return QStringLiteral("001.bmp");
}

QString GibDateifilter(TSpeichereintrag eintrag, bool dreiD)
{
    // Two semicolons separate the choices of a Qt filter. The filter can be narrower than what
    // GibSpeicherziel accepts: the PNG entry lists *.png alone, yet a typed "x.jpg" stays and is
    // written as JPEG.
    if (dreiD && eintrag != TSpeichereintrag::Bitmap)
        return QStringLiteral("SVG (*.svg);;Bitmap (*.bmp)");
    switch (eintrag) {
    case TSpeichereintrag::Png:
        return QStringLiteral("PNG (*.png)");
    case TSpeichereintrag::Jpeg:
        return QStringLiteral("JPEG (*.jpg);;JPEG (*.jpeg)");
    case TSpeichereintrag::Bitmap:
        break;
    }
    return QStringLiteral("Bitmap (*.bmp)");
}
