#include "functions/function_rows.h"

#include "document/document_globals.h"

namespace {

bool IstZeile(int zeile)
{
    return TFunktionenArray::contains(zeile);
}

} // namespace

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
    Achsenreserve[16].Art = 0;
    Achsenreserve[15].Art = 0;
}

int GibArtReiter(int art)
{
    switch (art) {
    case faPolar:
        return 1;
    case faParameterPi:
    case faParameter:
        return 2;
    case faFlaeche:
        return 3;
    case faFesteParameter:
        return 4;
    default:
        return 0;
    }
}

const char *GibArtKnopf(int art)
{
    static const char *const kKnoepfe[] = {"ks", "kb", "kp", "kps", "ksid4", "ksid5"};
    return art >= 0 && art <= 5 ? kKnoepfe[art] : kKnoepfe[0];
}
