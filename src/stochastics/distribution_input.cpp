/*
 * Turns typed text into checked values for n, k and p, with an empty optional for rejected input.
 * The two integer readers narrow the range of LiesGanzzahl, while p goes through LiesZahl.
 * Separator replacement is a separate step that callers run themselves.
 */
#include "stochastics/distribution_input.h"

#include "formula/pi_fraction_text.h"
#include "platform/core/numbers.h"

#include <limits>

std::optional<QString> NormalisiereTrenner(const QString &text)
{
    const QChar trenner = DecimalSeparator();
    const QChar anderer = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const qsizetype stelle = text.indexOf(anderer);
    if (stelle < 0)
        return std::nullopt;
    QString neu = text;
    // Later separators stay: with a comma as decimal separator, "1.2.3" becomes "1,2.3".
    neu[stelle] = trenner;
    return neu;
}

std::optional<int> LiesGanzzahl(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negativ = text[i++] == QLatin1Char('-');
    if (i >= text.size())
        return std::nullopt;
    long long wert = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
        wert = wert * 10 + (text[i].unicode() - '0');
        // Lets 2147483648 through, one past the int maximum, because -2147483648 is valid; the
        // unsigned case fails after the loop. Stopping here also keeps long digit strings from
        // overflowing wert.
        if (wert > (long long)std::numeric_limits<int>::max() + 1)
            return std::nullopt;
    }
    wert = negativ ? -wert : wert;
    if (wert > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(wert);
}

std::optional<int> LiesAnzahlVersuche(const QString &text)
{
    const auto n = LiesGanzzahl(text);
    if (!n || *n < 0 || *n > kHoechstesN)
        return std::nullopt;
    return n;
}

std::optional<int> LiesGrenze(const QString &text)
{
    const auto k = LiesGanzzahl(text);
    if (!k || *k < -1 || *k > kHoechstesN)
        return std::nullopt;
    return k;
}

std::optional<double> LiesTrefferwahrscheinlichkeit(const QString &text)
{
    const auto p = LiesZahl(text);
    // The negated range test also rejects NaN, for which both comparisons are false.
    if (!p || !(*p > 0 && *p < 1))
        return std::nullopt;
    return p;
}
