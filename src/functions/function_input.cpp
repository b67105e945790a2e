/*
 * Turns texts of the function panel into decisions and captions without touching a control:
 * whether an equation is a family, which row a combo text names, what a delete-left leaves, and
 * how the titles read. The functions keep no state; the captions are put together from entries of
 * the text table.
 */
#include "functions/function_input.h"

#include "functions/function_rows.h"
#include "shell/text_table.h"

bool IstFunktionenschar(const QString &gleichung)
{
    const qsizetype komma = gleichung.indexOf(QLatin1Char(','));
    const qsizetype klammer = gleichung.indexOf(QLatin1Char(')'));
    // A missing bracket gives -1, which cannot exceed the comma's place, so an unfinished f(x,t
    // stays a plain function. In f(x)=max(x,2) the bracket at 3 comes before the comma at 10, so
    // this is no family either.
    return komma >= 0 && klammer > komma;
}

QString GibZustand(const QString &gleichung)
{
    return IstFunktionenschar(gleichung) ? ZustandSchar : ZustandFunktion;
}

std::optional<int> LiesZeilennummer(const QString &text)
{
    // Whole texts are compared, so 03 or a leading blank names no row.
    for (int i = 1; i <= SichtbareFunktionszeilen; ++i) {
        const QString ziffern = QString::number(i);
        if (text == ziffern || text == ziffern + QLatin1Char('.'))
            return i;
    }
    return std::nullopt;
}

TLoeschung LoescheLinks(const QString &text, int cursor, int auswahlStart, int auswahlLaenge)
{
    if (text.isEmpty())
        return {text, 0};
    // A selection takes precedence over the caret, whose position is then ignored.
    if (auswahlLaenge > 0) {
        QString neu = text;
        neu.remove(auswahlStart, auswahlLaenge);
        return {neu, auswahlStart};
    }
    if (cursor <= 0)
        return {text, 0};
    QString neu = text;
    neu.remove(cursor - 1, 1);
    return {neu, cursor - 1};
}

QString GibWertetabellentitel(int zeile, const QString &gleichung, const QString &zweitgleichung,
                              bool kurve, const QString &parameter, const QString &wert)
{
    QString titel = Sprachtext(132) + QStringLiteral(":      ") + QString::number(zeile)
                    + QStringLiteral(".  ") + gleichung;
    if (kurve)
        titel += QStringLiteral(" | ") + zweitgleichung;
    if (!parameter.isEmpty())
        titel += QStringLiteral("  ") + Sprachtext(154) + QStringLiteral("  ") + parameter
                 + QLatin1Char('=') + wert;
    return titel;
}

QString GibFormeltabellentitel(int zeile, const QString &gleichung, const QString &parameter)
{
    return Sprachtext(132) + QStringLiteral(":      ") + QString::number(zeile) + QStringLiteral(".  ")
           + gleichung + QLatin1Char(' ') + parameter;
}

QString GibGleichungsboxTitel(int art, bool schar)
{
    int eintrag = schar ? 135 : 134;
    if (art == faPolar || art == faParameterPi || art == faParameter)
        eintrag = schar ? 1036 : 1035;
    else if (art == faFlaeche)
        eintrag = schar ? 1174 : 134;
    return QLatin1Char(' ') + Sprachtext(eintrag) + QLatin1Char(' ');
}
