/*
 * Turns what is typed in a range edit into a number. LiesBereichsfeld drives the rest: it swaps a
 * wrong separator, hands the text to the caller's reader and colours the edit by the result.
 */
#include "space/range_edit_text.h"

#include "platform/core/numbers.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

QString KorrigiereBereichstrenner(QLineEdit *edit, QChar trenner)
{
    QString text = edit->text();
    const QChar anderer = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // Just the first wrong separator is swapped: with ',' wanted, "1.2.3" becomes "1,2.3", which
    // LiesBereichszahl then rejects.
    if (const auto i = text.indexOf(anderer); i >= 0) {
        text[i] = trenner;
        // Without the blocker setText would emit textChanged and run the connected handlers again
        // in mid-edit.
        const QSignalBlocker stumm(edit);
        edit->setText(text);
        edit->setCursorPosition(int(text.size()));
    }
    return text;
}

bool LiesBereichszahl(const QString &text, QChar trenner, double &wert)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char(trenner == QLatin1Char(',') ? '.' : ',')))
        return false;
    t.replace(trenner, QLatin1Char('.'));
    bool ok = false;
    const double zahl = t.toDouble(&ok);
    if (!ok || !std::isfinite(zahl))
        return false;
    // Written on success only, so the caller's old number survives a failed read.
    wert = zahl;
    return true;
}

void FaerbeBereichsfeld(QLineEdit *edit, bool gueltig)
{
    edit->setStyleSheet(gueltig ? QStringLiteral("QLineEdit { background: #ffffff; }")
                                : QStringLiteral("QLineEdit { background: #ffe6c8; }"));
}

bool LiesBereichsfeld(QLineEdit *edit, TBereichsleser leser, double &wert, QString &text)
{
    const QChar trenner = DecimalSeparator();
    text = KorrigiereBereichstrenner(edit, trenner);
    const bool gelesen = leser(text, trenner, wert);
    FaerbeBereichsfeld(edit, gelesen);
    return gelesen;
}
