#include "platform/core/number_text.h"

#include "platform/core/numbers.h"

#include <cstdlib>

std::optional<long double> TextToFloat(const QString &text, QChar separator)
{
    // Provisional: the full rules replace this.
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (separator != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(separator, QLatin1Char('.'));
    }
    const QByteArray bytes = t.toLatin1();
    char *end = nullptr;
    const long double v = std::strtold(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    return v;
}

std::optional<long double> TextToFloat(const QString &text)
{
    return TextToFloat(text, DecimalSeparator());
}
