/*
 * Works out texts, swatch layouts, row steps and gauge values for the function overview without
 * touching a control. The functions share no changing state: each computes its result from its
 * arguments alone, and the colour sets are constant. The refresh passes in a row's function, kind
 * and current swatch geometry, then applies the returned summary, caption number and layout
 * itself. An empty optional means there is nothing to apply.
 */
#include "functions/overview_rules.h"

#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/function_rows.h"
#include "platform/core/numbers.h"
#include "platform/virtual_keys.h"

#include <algorithm>
#include <cmath>

QString GibParameterzusammenfassung(const TFunktion &f, int art, const QString &mit)
{
    int erster = 0;
    if (art == faFesteParameter)
        erster = 1;
    else if (art == faExplizit)
        erster = 2;
    else
        return QString();
    QString text;
    for (int k = erster; k <= 10; ++k) {
        const QString name = f.GibParameterV(k);
        // A name of one blank marks a parameter to leave out.
        if (name == QStringLiteral(" "))
            continue;
        const QString teil = name + QStringLiteral(" = ") + FormatierePiBruch(f.GibVakut(k));
        // The first parameter of the range starts the text; every further one is appended
        // with its separator, also when the text is still empty.
        if (k == erster)
            text = teil;
        else
            text += QStringLiteral(",  ") + teil;
    }
    if (text.isEmpty())
        return text;
    return mit + QStringLiteral("  ") + text;
}

// The outer edges and the middle swatch's geometry stay unchanged, so repeated refreshes don't
// drift and three colours can be restored from two. With three swatches of height 20 from top 0,
// two colours give 0..30 and 30..60; switching back gives 20 each.
TFarbfelder OrdneFarbfelder(const TFarbfelder &jetzt, bool zweiFarben)
{
    TFarbfelder neu = jetzt;
    const int unten = jetzt.untenTop + jetzt.untenHoehe;
    if (zweiFarben) {
        neu.mitteSichtbar = false;
        neu.obenHoehe = int(Round(1.5L * jetzt.mitteHoehe));
        neu.untenTop = neu.obenTop + neu.obenHoehe;
    } else {
        neu.mitteSichtbar = true;
        neu.obenHoehe = jetzt.mitteTop - jetzt.obenTop;
        neu.untenTop = jetzt.mitteTop + jetzt.mitteHoehe;
    }
    neu.untenHoehe = unten - neu.untenTop;
    return neu;
}

std::optional<int> GibArtbeschriftung(int art)
{
    switch (art) {
    case faExplizit:
        return 534;
    case faPolar:
        return 1389;
    case faParameterPi:
    case faParameter:
        return 602;
    case faFlaeche:
        return 2003;
    case faFesteParameter:
        return 1876;
    default:
        return std::nullopt;
    }
}

namespace {
// Red is the lowest byte and blue the highest, the reverse of the usual RGB notation.
constexpr TColor kRot = 0x0000FF, kBlau = 0xFF0000, kGruen = 0x008000, kLila = 0x800080;
constexpr TColor kHellgruen = 0x00FF00, kTuerkis = 0xFFFF00, kPink = 0xFF00FF;
constexpr TColor kGrau = 0x808080, kSchwarz = 0x000000, kMarine = 0x800000, kBraun = 0x000080;
constexpr TColor kSilber = 0xC0C0C0;
} // namespace

const std::array<TFarbsatz, 4> Farbsaetze = {{
    {{kBlau, kRot, kMarine, kGruen, kSchwarz, kTuerkis, kPink, kGrau, kLila},
     {kRot, kBlau, kLila, kLila, kGrau, kBraun, kBraun, kSilber, kGruen}},
    {{kRot, kBlau, kGruen, kLila, kHellgruen, kTuerkis, kPink, kGrau, kSchwarz},
     {kBlau, kRot, kLila, kGruen, kLila, kBraun, kBraun, kSilber, kGrau}},
    {{kSchwarz, kRot, kBlau, kGruen, kLila, kHellgruen, kTuerkis, kPink, kGrau},
     {kGrau, kBlau, kRot, kLila, kGruen, kLila, kBraun, kBraun, kSilber}},
    {{kGruen, kBlau, kRot, kSchwarz, kLila, kHellgruen, kTuerkis, kPink, kGrau},
     {kLila, kRot, kBlau, kGrau, kGruen, kLila, kBraun, kBraun, kSilber}},
}};

bool IstZeilentaste(int taste)
{
    return taste == VK::Up || taste == VK::Prior || taste == VK::Down || taste == VK::Next;
}

std::optional<int> GibZeileNachTaste(int zeile, int taste)
{
    // Row 0, a control without a row, has no neighbour.
    if (zeile < 1 || zeile > 9)
        return std::nullopt;
    if (taste == VK::Up || taste == VK::Prior)
        return zeile == 1 ? 9 : zeile - 1;
    if (taste == VK::Down || taste == VK::Next)
        return zeile == 9 ? 1 : zeile + 1;
    return std::nullopt;
}

double BegrenzeFarbdichte(double wert)
{
    // Clamping alone would let NaN through, since its comparisons are all false.
    if (std::isnan(wert))
        return 0.0;
    return std::clamp(wert, -100.0, 100.0);
}

double GibGezogeneFarbdichte(double merkvalue, int mausX, int breite)
{
    if (breite <= 0)
        return BegrenzeFarbdichte(merkvalue);
    // The full width spans the whole range of 200, and larger x lowers the value: from 50, x 30 of
    // 120 gives 0, while x -60 gives 150, cut to 100. The cast prevents integer division.
    return BegrenzeFarbdichte(merkvalue - double(mausX) / breite * 200.0);
}

std::optional<QString> KorrigiereTrennzeichen(const QString &text, QChar trenner)
{
    const QChar falsch = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const QChar richtig = trenner == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
    // Only the first wrong separator is replaced: with a comma wanted, "1.5.2" becomes "1,5.2".
    const qsizetype stelle = text.indexOf(falsch);
    if (stelle < 0)
        return std::nullopt;
    QString neu = text;
    neu[stelle] = richtig;
    return neu;
}
