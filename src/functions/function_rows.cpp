/*
 * Gives checked access to the row records of the document and translates between a row's kind, its
 * tab, its button and its status text. Reading a row outside the array bounds gives 0 or an empty
 * text and writing to it does nothing, so callers of these accessors need no range check of their
 * own. The row pointers and the current row number are shared globals without such a check.
 */
#include "functions/function_rows.h"

#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <algorithm>
#include <climits>
#include <cmath>

// Null until the main window creates the objects, so code that may run earlier has to test the
// pointer.
std::array<TFunktion *, 14> Funktionszeilen{};
TFunktion *AktuelleFunktion = nullptr;
int Funktionsnummer = 1;
TFunktion *TermFunktion = nullptr, *Prueffunktion = nullptr, *Zweitfunktion = nullptr;

namespace {

bool IstZeile(int zeile)
{
    return TFunktionenArray::contains(zeile);
}

} // namespace

// Row k has its pair at index k - 1, unlike Funktionszeilen, where index 0 stays unused.
const std::array<TZeilenfarben, SichtbareFunktionszeilen> Zeilenstandardfarben = {{
    {0x0000FF, 0xFF0000}, // red, blue
    {0xFF0000, 0x0000FF}, // blue, red
    {0x008000, 0x800080}, // green, purple
    {0x800080, 0x008000}, // purple, green
    {0x00FF00, 0x800080}, // lime, purple
    {0xFFFF00, 0x000080}, // aqua, maroon
    {0xFF00FF, 0x000080}, // fuchsia, maroon
    {0x808080, 0xC0C0C0}, // grey, silver
    {0x000000, 0x808080}, // black, grey
}};

int GibFunktionsart(int zeile)
{
    return IstZeile(zeile) ? Funktionsspeicher[zeile].id : 0;
}

void SetzeFunktionsart(int zeile, int art)
{
    if (IstZeile(zeile))
        Funktionsspeicher[zeile].id = art;
}

double GibBereichVonPi(int zeile)
{
    return IstZeile(zeile) ? Funktionsspeicher[zeile].bvon : 0.0;
}

double GibBereichBisPi(int zeile)
{
    return IstZeile(zeile) ? Funktionsspeicher[zeile].bbis : 0.0;
}

void SetzeBereichPi(int zeile, double von, double bis)
{
    if (!IstZeile(zeile))
        return;
    Funktionsspeicher[zeile].bvon = von;
    Funktionsspeicher[zeile].bbis = bis;
}

QString GibZweitgleichung(int zeile)
{
    return TReserveArray::contains(zeile) ? Zweitgleichungen[zeile].mitte : QString();
}

void SetzeZweitgleichung(int zeile, const QString &text)
{
    if (TReserveArray::contains(zeile))
        Zweitgleichungen[zeile].mitte = text;
}

bool GibLogX()
{
    return Achsenreserve[15].Art == 1;
}

bool GibLogY()
{
    return Achsenreserve[16].Art == 1;
}

bool GibRand2cm()
{
    return Achsenreserve[16].c;
}

void SchalteLogAchsenAus()
{
    // Record 16 also carries the option "Rand 2cm" in c, so just Art is reset here.
    Achsenreserve[16].Art = 0;
    Achsenreserve[15].Art = 0;
}

int GibArtReiter(int art)
{
    switch (art) {
    case faPolar:
        return arPolar;
    case faParameterPi:
    case faParameter:
        return arParameter;
    case faFlaeche:
        return arPlot;
    case faFesteParameter:
        return arFormel;
    default:
        return arFunktion;
    }
}

const char *GibArtKnopf(int art)
{
    static const char *const kKnoepfe[] = {"ks", "kb", "kp", "kps", "ksid4", "ksid5"};
    return art >= 0 && art <= 5 ? kKnoepfe[art] : kKnoepfe[0];
}

// Not the inverse of GibArtReiter: kind 2 shows tab 2, but tab 2 chooses kind 3. A tab index of
// -1, as from a tab bar without a current tab, gives the explicit kind.
int GibReiterArt(int reiter)
{
    static constexpr int kArten[] = {faExplizit, faPolar, faParameter, faFlaeche, faFesteParameter};
    return reiter >= 0 && reiter < 5 ? kArten[reiter] : faExplizit;
}

QString GibArtStatustext(int art, bool nur3D)
{
    const QString kartesisch = Sprachtext(1027) + QLatin1Char(' ') + Sprachtext(1033);
    switch (art) {
    case faPolar:
        return Sprachtext(1063);
    case faParameterPi:
        return Sprachtext(1064);
    case faParameter:
        return Sprachtext(1065);
    case faFlaeche:
        return nur3D ? Sprachtext(1109)
                     : kartesisch + QStringLiteral(" (") + Sprachtext(1109) + QLatin1Char(')');
    case faFesteParameter:
        return Sprachtext(1876) + QStringLiteral(" (") + Sprachtext(1877) + QLatin1Char(')');
    default:
        return kartesisch;
    }
}

std::optional<TScharSchieber> BerechneScharSchieber(double von, double bis, double schritt,
                                                    double akut)
{
    if (schritt == 0 || !std::isfinite(schritt))
        return std::nullopt;
    const auto klemme = [](double wert, double unten, double oben) -> std::optional<int> {
        // std::clamp lets NaN through, and converting NaN to an int is undefined.
        if (std::isnan(wert))
            return std::nullopt;
        // Halves to even, as everywhere in the program; beyond the 64-bit range the clamp
        // below takes over.
        const double gerundet = std::isfinite(wert) && std::fabs(wert) < 9e18
                                    ? double(Round((long double)wert))
                                    : wert;
        return int(std::clamp(gerundet, unten, oben));
    };
    // The maximum comes first because it is the upper bound of the position. From -5 to 5 in steps
    // of 0.5 it is 20; a current value of 0 gives position 10, and one of 7 gives 24, held at 20.
    // An end below the start with a positive step gives a maximum of 0.
    const std::optional<int> maximum = klemme((bis - von) / schritt, 0.0, double(INT_MAX));
    if (!maximum)
        return std::nullopt;
    const std::optional<int> position = klemme((akut - von) / schritt, 0.0, double(*maximum));
    if (!position)
        return std::nullopt;
    return TScharSchieber{*maximum, *position};
}
