#include "axes/axis_number_format.h"

#include "platform/core/number_text.h"

#include <cmath>
#include <cstdlib>

std::array<QString, 12> Hochzahlen;

namespace {

// The value as a one-digit mantissa rounded to a whole number and a decimal exponent.
struct EZahl
{
    int Mantisse = 0;
    int Exponent = 0;
};

EZahl Zerlege(double wert)
{
    // 'e' with no decimals rounds the mantissa to one digit (halves away from zero, like the
    // program's number texts), carrying into the exponent (9.6e3 becomes 1e+04).
    const QString text = QString::number(wert, 'e', 0);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    EZahl z;
    z.Mantisse = text.left(e).toInt();
    z.Exponent = text.mid(e + 1).toInt();
    return z;
}

// "2E4" (one exponent digit at least) or "2E04" (two at least); a minus only when negative.
QString ETextVon(const EZahl &z, int exponentStellen)
{
    QString exp = QString::number(std::abs(z.Exponent)).rightJustified(exponentStellen, QLatin1Char('0'));
    if (z.Exponent < 0)
        exp.prepend(QLatin1Char('-'));
    return QString::number(z.Mantisse) + QLatin1Char('E') + exp;
}

// "2∙10⁴", "10⁴", "2∙10⁻³": the superscript form. A mantissa of 1 drops the mantissa and the dot.
QString HochTextVon(const EZahl &z)
{
    QString mantisse = QString::number(z.Mantisse);
    if (z.Mantisse == 1) {
        mantisse.clear();
        Hochzahlen[11].clear();
    }
    QString hoch;
    if (z.Exponent < 0)
        hoch = Hochzahlen[10];
    const int n = std::abs(z.Exponent);
    const int einer = n % 10, zehner = (n / 10) % 10, hunderter = (n / 100) % 10;
    if (hunderter > 0)
        hoch += Hochzahlen[hunderter] + Hochzahlen[zehner];
    else if (zehner > 0)
        hoch += Hochzahlen[zehner];
    hoch += Hochzahlen[einer];
    return mantisse + Hochzahlen[11] + QStringLiteral("10") + hoch;
}

void FuelleHochzahlen()
{
    static const char16_t zeichen[12] = {u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074', u'\u2075',
                                         u'\u2076', u'\u2077', u'\u2078', u'\u2079', u'\u207B', u'\u2219'};
    for (int i = 0; i < 12; ++i)
        Hochzahlen[i] = QString(QChar(zeichen[i]));
}

} // namespace

QString FormatiereAchsenzahl(int Modus, double Wert)
{
    FuelleHochzahlen();
    if (!std::isfinite(Wert))
        return QString();
    // The lower bound is compared in extended precision, as the callers compute their values.
    const bool ausserhalb = static_cast<long double>(Wert) < 9.5e-4L || Wert > 9999.0;
    const EZahl z = Zerlege(Wert);
    switch (Modus) {
    case 0: return ausserhalb ? ETextVon(z, 1) : FloatToTextGeneral(Wert, 4);
    case 1: return ETextVon(z, 1);
    case 2: return z.Mantisse == 1 ? ETextVon(z, 1) : QString();
    case 4: return ausserhalb ? ETextVon(z, 2) : FloatToTextGeneral(Wert, 4);
    case 5: return ETextVon(z, 2);
    case 6: return z.Mantisse == 1 ? ETextVon(z, 2) : QString();
    case 8: return ausserhalb ? HochTextVon(z) : FloatToTextGeneral(Wert, 4);
    case 9: return HochTextVon(z);
    case 10: return z.Mantisse == 1 ? HochTextVon(z) : QString();
    default: return QString();
    }
}
