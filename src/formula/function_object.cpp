#include "formula/function_object.h"

#include "formula/term_evaluator.h"

#include <QStringList>

namespace {

const QString kKeineAngabe = QStringLiteral("---");

// 1-based position of the first occurrence of c in text, 0 when absent.
int Stelle(const QString &text, QChar c)
{
    return int(text.indexOf(c)) + 1;
}

} // namespace

TFunktion::TFunktion()
{
    Vvon.fill(-5.0);
    Vbis.fill(5.0);
    Vstep.fill(0.2);
    Vakut.fill(1.0);
    resetnaeh();
}

void TFunktion::resetnaeh()
{
    EditQualitaetText = kKeineAngabe;
    EditNaehText = kKeineAngabe;
    EditQualitaetFontColor = 0x9997FF;
    EditNaehFontColor = 0x9997FF;
    fukkstr = QStringLiteral("f(x) = ");
    Tabset2tabindex = 0;
    TabsetVtabindex = 0;
    TrackbarSplinePosition = 0;
    StellItemIndex = 4;
    DezimalItemIndex = 4;
    checkbox1checked = true;
    checkbox2checked = true;
    stellenchecked = true;
    dezimalechecked = false;
    SEdit1text = QStringLiteral("0");
    SEdit2text = QStringLiteral("0");
    xWP = kKeineAngabe;
    yWP = kKeineAngabe;
    y0_LogText = kKeineAngabe;
    k_LogText = kKeineAngabe;
    S_logtext = kKeineAngabe;
    Sber_logtext = kKeineAngabe;
}

void TFunktion::SetzeGleichung(const QString &pGleichung)
{
    Gleichung = pGleichung;
    ANALYSE(F, Gleichung, FehlerOrt, Unstetig, GleichungOK);
    if (Gleichung == QLatin1String("f(x)="))
        Gleichung = QStringLiteral("f(x) = ");
    else if (Gleichung == QLatin1String("f(x,t)="))
        Gleichung = QStringLiteral("f(x,t) = ");
}

void TFunktion::SetzeWertDerVariablen(const FELD &pWerte)
{
    if (!GleichungOK) {
        // A failed analysis may leave an earlier term in F: never show its value.
        Ergebnis = 0;
        ErgebnisDefiniert = false;
        SignumVonNull = false;
        return;
    }
    Ergebnis = FUNKTIONSWERT(F, pWerte, ErgebnisDefiniert, SignumVonNull);
}

// Single function: the text strictly between the first "(" and the first ")" when that
// stretch is 1..3 characters long. Family: between the first "(" and the first ",".
QString TFunktion::GibVariable() const
{
    const int a = Stelle(Gleichung, QLatin1Char('('));
    const int ende = Stelle(Gleichung, Zustand == QLatin1String(" Funktion ") ? QLatin1Char(')') : QLatin1Char(','));
    if (a > 0 && ende > 0 && ende - a > 0 && ende - a < 5)
        return Gleichung.mid(a, ende - a - 1);
    return QString();
}

// The text from the start up to and including the first ")", under the condition of GibVariable.
QString TFunktion::GibFunktion() const
{
    const int a = Stelle(Gleichung, QLatin1Char('('));
    const int c = Stelle(Gleichung, QLatin1Char(')'));
    const int ende = Zustand == QLatin1String(" Funktion ") ? c : Stelle(Gleichung, QLatin1Char(','));
    if (a > 0 && ende > 0 && ende - a > 0 && ende - a < 5)
        return Gleichung.left(c);
    return QString();
}

// Family only: the first name of the list between the first "," and the first ")".
QString TFunktion::GibParameter() const
{
    if (Zustand == QLatin1String(" Funktion "))
        return QString();
    const int b = Stelle(Gleichung, QLatin1Char(','));
    const int c = Stelle(Gleichung, QLatin1Char(')'));
    if (!(b > 0 && c > 0 && c > b))
        return QString();
    const QString liste = Gleichung.mid(b, c - b - 1);
    const qsizetype komma = liste.indexOf(QLatin1Char(','));
    if (komma < 0)
        return liste;
    return liste.left(komma);
}

// Family only: the i-th name (1..10) of the list between the first "," and the first ")";
// " " when there is none.
QString TFunktion::GibParameterV(int i) const
{
    const QString leer = QStringLiteral(" ");
    if (Zustand == QLatin1String(" Funktion ") || i <= 0 || i >= 11)
        return leer;
    const int b = Stelle(Gleichung, QLatin1Char(','));
    const int c = Stelle(Gleichung, QLatin1Char(')'));
    if (!(b > 0 && c > 0 && c > b))
        return leer;
    if (i == 1)
        return GibParameter();
    const QStringList namen = Gleichung.mid(b, c - b - 1).split(QLatin1Char(','));
    return i <= namen.size() ? namen[i - 1] : leer;
}
