/*
 * Converts angles between numbers and edit texts, with radians shown and read as multiples of Pi
 * where one fits. The two directions pair up: each name Bogentext writes is a form LiesBogen
 * accepts.
 */
#include "geometry2d/angle_texts.h"

#include "formula/pi_fraction_text.h"
#include "platform/core/number_text.h"

#include <numbers>

QString Gradtext(double grad)
{
    return FloatToTextFixed(grad, 10, 2);
}

QString Dreistellig(double wert)
{
    return FloatToTextFixed(wert, 15, 3);
}

// Matching happens after rounding to three decimals, so 1.5708 and 1.5712 both become "1,571" and
// show as "Pi/2"; reading that back yields exactly pi/2.
QString Bogentext(double bogen)
{
    const QString text = Dreistellig(bogen);
    // Compared with either separator, as the text stands.
    const struct
    {
        const char *zahl, *name;
    } vielfache[] = {{"1,571", "Pi/2"}, {"6,283", "2Pi"}, {"3,142", "Pi"}, {"0,785", "Pi/4"}, {"1,047", "Pi/3"}};
    for (const auto &v : vielfache) {
        const QString komma = QLatin1String(v.zahl);
        QString punkt = komma;
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        if (text == komma || text == punkt)
            return QLatin1String(v.name);
    }
    return text;
}

std::optional<TBogenwert> LiesBogen(const QString &text)
{
    constexpr double pi = std::numbers::pi;
    const QString gross = text.toUpper();
    const struct
    {
        const char *form;
        double grad, bogen;
    } formen[] = {{"PI/2", 90, pi / 2}, {"2PI", 360, 2 * pi}, {"2*PI", 360, 2 * pi},
                  {"PI", 180, pi},      {"PI/4", 45, pi / 4}, {"PI/3", 60, pi / 3}};
    // Whole-text match, ignoring case; anything else must parse as a number, or the result is
    // empty.
    for (const auto &f : formen)
        if (gross == QLatin1String(f.form))
            return TBogenwert{f.grad, f.bogen};
    const std::optional<double> wert = LiesZahl(text);
    if (!wert)
        return std::nullopt;
    // Not reduced to one turn: 7 rad gives about 401 degrees.
    return TBogenwert{*wert / 2 / pi * 360, *wert};
}

TWinkelmarken Winkelmarken(std::optional<double> grad)
{
    if (!grad)
        return {};
    const double v = *grad;
    // Exactly 360 sets the second mark, 0 the first; 360.01 sets neither.
    return {(v >= 0 && v < 0.5) || (v >= 360.02 && v < 360.5), (v >= 359.5 && v <= 360) || (v >= -0.3 && v < 0)};
}
