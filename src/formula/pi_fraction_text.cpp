/*
 * Converts between field texts and numbers with two fixed tables, one for reading pi forms and one
 * for writing multiples of pi and fractions. Both readers try the pi table first; after that
 * LiesZahl splits a quotient, while LiesTerm hands the text to a function object, and both end
 * with a plain number text. Values stay in extended precision until AlsDouble narrows them. The
 * tables are built on first use and stay unchanged afterwards.
 */
#include "formula/pi_fraction_text.h"

#include "formula/function_object.h"
#include "formula/math_constants.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <cmath>
#include <vector>

namespace {

struct PiForm {
    QString text; // upper case
    long double wert;
};

// Every accepted pi form with its value.
const std::vector<PiForm> &PiFormen()
{
    // The positive forms are collected first and then copied with a leading minus, so a new form
    // needs one entry to be accepted with both signs.
    static const std::vector<PiForm> formen = [] {
        std::vector<PiForm> positiv;
        auto add = [&](const char *text, long double zaehler, long double nenner) {
            positiv.push_back({QString::fromLatin1(text), kPi * zaehler / nenner});
        };
        add("PI", 1, 1);
        add("1*PI", 1, 1);
        add("1PI", 1, 1);
        add("PI/2", 1, 2);
        add("PI/3", 1, 3);
        add("PI/6", 1, 6);
        add("PI/4", 1, 4);
        add("2PI/3", 2, 3);
        add("2*PI/3", 2, 3);
        add("3PI/4", 3, 4);
        add("3*PI/4", 3, 4);
        const int vielfache[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
        for (int m : vielfache) {
            positiv.push_back({QString::number(m) + QLatin1String("*PI"), kPi * m});
            positiv.push_back({QString::number(m) + QLatin1String("PI"), kPi * m});
        }
        std::vector<PiForm> alle = positiv;
        for (const PiForm &f : positiv)
            alle.push_back({QLatin1Char('-') + f.text, -f.wert});
        return alle;
    }();
    return formen;
}

std::optional<long double> PiFormWert(const QString &text)
{
    // The comparison is exact after upper-casing: a blank inside or around the text prevents a
    // match.
    QString gross = text;
    for (QChar &c : gross)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    for (const PiForm &f : PiFormen())
        if (f.text == gross)
            return f.wert;
    return std::nullopt;
}

// A plain number text in the program's decimal separator, or else in the other one, so that
// texts written under the other language still read.
std::optional<long double> LiesZahltext(const QString &text)
{
    const QChar eigenes = DecimalSeparator();
    if (const auto v = TextToFloat(text, eigenes))
        return v;
    const QChar anderes = eigenes == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    return TextToFloat(text, anderes);
}

std::optional<double> AlsDouble(long double v)
{
    // A finite extended value can still become infinite here, for example 1e400, so the test
    // follows the conversion.
    const double d = double(v);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

struct Ziel {
    long double wert;
    QString text;
};

// The targets of FormatierePiBruch with their texts, negatives included.
const std::vector<Ziel> &PiBruchZiele()
{
    static const std::vector<Ziel> ziele = [] {
        std::vector<Ziel> positiv;
        const int vielfache[] = {100, 90, 80, 70, 60, 50, 40, 30, 25, 20, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
        for (int m : vielfache)
            positiv.push_back({kPi * m, QString::number(m) + QLatin1String("Pi")});
        positiv.push_back({kPi, QStringLiteral("Pi")});
        const struct { int z, n; const char *text; } piBrueche[] = {
            {1, 2, "Pi/2"}, {1, 3, "Pi/3"}, {1, 4, "Pi/4"}, {1, 6, "Pi/6"}, {3, 4, "3Pi/4"}, {2, 3, "2Pi/3"},
        };
        for (const auto &b : piBrueche)
            positiv.push_back({kPi * b.z / b.n, QString::fromLatin1(b.text)});
        const struct { int z, n; } brueche[] = {
            {1, 3}, {2, 3}, {1, 6}, {5, 6}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7},
            {1, 9}, {2, 9}, {4, 9}, {5, 9}, {7, 9}, {8, 9},
        };
        for (const auto &b : brueche)
            positiv.push_back({(long double)b.z / b.n, QStringLiteral("%1/%2").arg(b.z).arg(b.n)});
        std::vector<Ziel> alle = positiv;
        for (const Ziel &z : positiv)
            alle.push_back({-z.wert, QLatin1Char('-') + z.text});
        return alle;
    }();
    return ziele;
}

} // namespace

std::optional<double> LiesZahl(const QString &text)
{
    // Pi forms come before the quotient, since "PI/2" also contains a slash but its left part is
    // no number text.
    if (const auto pi = PiFormWert(text))
        return AlsDouble(*pi);
    const qsizetype strich = text.indexOf(QLatin1Char('/'));
    if (strich >= 0) {
        const auto zaehler = LiesZahltext(text.left(strich));
        const auto nenner = LiesZahltext(text.mid(strich + 1));
        if (!zaehler || !nenner || *nenner == 0)
            return std::nullopt;
        return AlsDouble(*zaehler / *nenner);
    }
    if (const auto v = LiesZahltext(text))
        return AlsDouble(*v);
    return std::nullopt;
}

std::optional<double> LiesTerm(const QString &text)
{
    if (const auto pi = PiFormWert(text))
        return AlsDouble(*pi);
    // One object serves all calls and gets a new equation each time, so calls must not overlap.
    static TFunktion termFunktion; // the constant-term evaluator
    termFunktion.SetzeGleichung(QLatin1String("f(uzg)=") + text);
    // A term that parses but is undefined or beyond the double range does not end the search; the
    // text is still tried as a plain number.
    if (termFunktion.GibGleichungOK()) {
        termFunktion.SetzeWertDerVariablen(FELD{});
        if (termFunktion.GibErgebnisDefiniert())
            if (const auto v = AlsDouble(termFunktion.GibErgebnis()))
                return v;
    }
    if (const auto v = LiesZahltext(text))
        return AlsDouble(*v);
    return std::nullopt;
}

QString FormatierePiBruch(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    // The first target within the tolerance wins: 1.5708 is about 4e-6 away from pi/2 and becomes
    // "Pi/2". Zero is no target and takes the general format.
    for (const Ziel &z : PiBruchZiele())
        if (std::fabs((long double)x - z.wert) < 1e-5L)
            return z.text;
    return FloatToTextGeneral(x, 4, 2);
}

double RundeAufStellen(int n, double x)
{
    // The scale is 10^n, built from |n| and inverted for negative n. With n = 2, 3.14159 becomes
    // 314.159, then 314, then 3.14; with n = -2, 1234 becomes 12.34, then 12, then 1200.
    long double f = 1;
    for (int i = 0; i < std::abs(n); ++i)
        f *= 10;
    if (n < 0)
        f = 1 / f;
    const std::optional<std::int64_t> r = TryRound((long double)x * f);
    if (!r)
        return x;
    return double((long double)*r / f);
}

std::int64_t BerechneGgT(std::int64_t a, std::int64_t b)
{
    // For 12 and 18 the pair runs (12, 18), (18, 12), (12, 6), (6, 0) and gives 6. When a is
    // smaller than b, the first pass merely swaps them.
    while (b != 0) {
        const std::int64_t rest = b == -1 ? 0 : a % b; // a % -1 would overflow for the smallest a
        a = b;
        b = rest;
    }
    return a;
}

int GibMaximum(int a, int b)
{
    return a > b ? a : b;
}
