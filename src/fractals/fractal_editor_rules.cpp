/*
 * Holds the widget-free rules behind the formula editors: text checks and edits, number parsing,
 * the preset table and the scale arithmetic for the third parameter. Apart from the preset table,
 * built once and then only read, nothing is kept between calls, so each result depends on the
 * arguments and the current decimal separator. Bad input is reported through false or an empty
 * optional. The scale functions all build on GibDrittSkala, so position, maximum and mark stay
 * consistent for one k.
 */
#include "fractals/fractal_editor_rules.h"

#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>

// Each round pairs the first remaining "(" with the first remaining ")" and overwrites both with
// x, so the loop ends. In "((z))" it pairs positions 1 and 4, then 2 and 5. An unclosed "(" fails
// because the missing ")" counts as 0; a lone ")" leaves tiefe at -1.
bool PruefeKlammern(const QString &formel)
{
    QString rest = formel;
    bool ok = true;
    int tiefe = 0;
    while (ok && (rest.contains(QLatin1Char('(')) || rest.contains(QLatin1Char(')')))) {
        // Positions counted from 1, a missing bracket as 0.
        const int auf = int(rest.indexOf(QLatin1Char('('))) + 1;
        const int zu = int(rest.indexOf(QLatin1Char(')'))) + 1;
        if (auf > zu)
            ok = false;
        if (auf > 0) {
            rest[auf - 1] = QLatin1Char('x');
            ++tiefe;
        }
        if (zu > 0) {
            rest[zu - 1] = QLatin1Char('x');
            --tiefe;
        }
    }
    return ok && tiefe == 0;
}

TEinfuegung FuegeTasteEin(const QString &text, int start, int laenge, const QString &taste)
{
    start = std::clamp(start, 0, int(text.size()));
    // Must follow the clamp of start, since the longest allowed selection is what remains behind
    // it.
    laenge = std::clamp(laenge, 0, int(text.size()) - start);
    QString neu = text;
    neu.remove(start, laenge);
    neu.insert(start, taste);
    return {neu, start + int(taste.size())};
}

QString NormiereTrennertext(const QString &text, bool *geaendert)
{
    const QChar trenner = DecimalSeparator();
    const QChar fremd = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString neu = text;
    const auto stelle = neu.indexOf(fremd);
    if (stelle >= 0)
        neu[stelle] = trenner;
    if (geaendert)
        *geaendert = stelle >= 0;
    return neu;
}

std::optional<double> LiesEditorzahl(const QString &text, double min, double max)
{
    const auto zahl = TextToFloat(text);
    // NaN has to be refused here, because both range comparisons below would be false for it.
    if (!zahl || !std::isfinite(double(*zahl)))
        return std::nullopt;
    const double wert = double(*zahl);
    if (wert < min || wert > max)
        return std::nullopt;
    return wert;
}

std::optional<int> LiesEditorganzzahl(const QString &text, int min, int max)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    if (!ok || wert < min || wert > max)
        return std::nullopt;
    return wert;
}

bool PruefeSequenztext(const QString &text)
{
    // all_of is true for an empty range, so empty text needs its own refusal.
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar ch) {
        return ch == QLatin1Char('a') || ch == QLatin1Char('b') || ch == QLatin1Char('c');
    });
}

const std::vector<TFormelvorgabe> &GibFormelvorgaben()
{
    static const std::vector<TFormelvorgabe> vorgaben = {
        {"Mandelbrot21", "Mandelbrot^2", "z^2+c", "x*x - y*y + cx", "2*x*y + cy", 2.00, false},
        {"Mandelbrot31", "Mandelbrot^3", "z^3+c", "x*x*x - 3*x*y*y + cx", "3*x*x*y - y*y*y + cy", 3.00, false},
        {"Mandelbrot41", "Mandelbrot^4", "z^4+c", "x^4-6*x^2*y^2+y^4+cx", "4*x^3*y-4*x*y^3+cy", 4.00, false},
        {"BurningShip1", "Burning Ship", "(abs(re(z)) +sqrt( im(z)*im(z)))^2 - c", "x*x - y*y - cx", "2*abs(x*y) - cy", 2.00, true},
        {"Mandelbar1", "Mandelbar", "conj(z)^2 + c", "x*x - y*y + cx", "-2*x*y + cy", 2.00, false},
        {"Manowar1", "Manowar", "z^2+a+c", nullptr, nullptr, 2.00, false},
        {"MagnetI1", "Magnet 1", "((z^2+c-1)/(2*z+c-2))^2", nullptr, nullptr, 1.73, false},
        {"MagnetII1", "Magnet 2", "((z^3+3*(c-1)*z+(c-1)*(c-2))/(3*z^2+3*(c-2)*z+(c-1)*(c-2)+1))^2", nullptr, nullptr, 1.55,
         false},
        {"Celtic1", "Celtic", "abs(re(z^2))+im(z^2)+c", "abs(x*x - y*y) + cx", "2*x*y+cy", 2.00, false},
        {"TirusFormel1", "Tirus Formel", "z^2+c+im(a)", nullptr, nullptr, 2.00, false},
    };
    return vorgaben;
}

QString GibRaendertext(double raender) { return FloatToTextFixed(raender, 15, 2); }

int GibDrittSkala(int k)
{
    // Gives 10, 100 or 1000; a k outside 0..2 takes the nearer end.
    int s = 10;
    for (int i = 0; i < std::clamp(k, 0, 2); ++i)
        s *= 10;
    return s;
}

int GibDrittMaximum(int k) { return 5 * GibDrittSkala(k); }
int GibDrittMarke(int k) { return GibDrittSkala(k); }

int GibDrittPositionNachWechsel(int position, int altMax, int neuMax)
{
    if (altMax <= 0)
        return 0;
    // Multiplies in long double so that large positions cannot overflow int; 25 of 50 becomes 250
    // of 500. neuMax must not be negative.
    return std::clamp(int(Round((long double)position * neuMax / altMax)), 0, neuMax);
}

int GibDrittPosition(double c, int k)
{
    const long double p = (long double)c * GibDrittSkala(k);
    // Positive infinity goes to the right end; negative infinity and NaN go to 0.
    if (!std::isfinite(double(p)))
        return p > 0 ? GibDrittMaximum(k) : 0;
    return int(std::clamp<long double>(Round(std::clamp<long double>(p, -1e9L, 1e9L)), 0, GibDrittMaximum(k)));
}

int GibVorlaufGrenze(double h, int k)
{
    // Not limited to the track bar: h = 7.5 with k = 0 gives 75, although the maximum is 50. The
    // clamp only keeps the result inside int.
    return int(Round(std::clamp<long double>((long double)h * GibDrittSkala(k), -1e9L, 1e9L)));
}
