// The function rows of the "Funktionen" module as the painter and the function panel see them:
// the kind code of each row, its range in multiples of pi, its second (y) equation, the
// logarithmic axis switches, and the fixed tables of the rows (default colours, kind buttons).
#pragma once

#include "document/document_bounds.h" // SichtbareFunktionszeilen
#include "platform/core/color.h"

#include <QString>

#include <array>
#include <optional>

class TFunktion;

// The thirteen function rows (index 1 to 13; index 0 unused), the current row and its number;
// the main window creates the objects.
extern std::array<TFunktion *, 14> Funktionszeilen;
extern TFunktion *AktuelleFunktion;
extern int Funktionsnummer;

// Scratch function objects created with the main window: the term under test, the check of an
// input and the second function of a pair.
extern TFunktion *TermFunktion, *Prueffunktion, *Zweitfunktion;

// Kind codes of a row (Funktionsspeicher[row].id).
enum TFunktionsart {
    faExplizit = 0,          // y = f(x) or a family f(x,t)
    faPolar = 1,             // r(phi)
    faParameterPi = 2,       // x(t), y(t) with the range in multiples of pi
    faParameter = 3,         // x(t), y(t) with a plain range
    faFlaeche = 4,           // z = f(x,y) in the 3D chart; drawn in the plane like kind 0
    faFesteParameter = 5     // a formula with up to ten named parameters
};

// The tabs of the kind tab set of the function panel (TabControl3, TabControl3Gra); GibArtReiter
// gives the tab of a kind, GibReiterArt the kind a tab chooses.
enum TArtReiter {
    arFunktion = 0,  // "Funktion": explicit rows
    arPolar = 1,     // "Polar"
    arParameter = 2, // "Parameter": kinds 2 and 3
    arPlot = 3,      // "Plot": the surface chart
    arFormel = 4     // "---": the formula with parameters
};

// Kind code of row k (1..13); 0 for a row outside the document's range.
int GibFunktionsart(int zeile);
void SetzeFunktionsart(int zeile, int art);

// Parameter range of kinds 1 and 2 in multiples of pi (bvon, bbis of the row's record).
double GibBereichVonPi(int zeile);
double GibBereichBisPi(int zeile);
void SetzeBereichPi(int zeile, double von, double bis);

// Second (y) equation of row k (1..9).
QString GibZweitgleichung(int zeile);
void SetzeZweitgleichung(int zeile, const QString &text);

// The logarithmic axis switches as the document stores them (in effect only where
// LogAchseWirksam says) and the option "Rand 2cm".
bool GibLogX();
bool GibLogY();
bool GibRand2cm();
// Both logarithmic axes off (the row switch does this for curve kinds).
void SchalteLogAchsenAus();

// Default colours of rows 1..9 ($00BBGGRR): line colour and second colour of a family.
struct TZeilenfarben
{
    TColor Farbe;
    TColor Farbe2;
};
extern const std::array<TZeilenfarben, SichtbareFunktionszeilen> Zeilenstandardfarben;

// The kind tab of the function panel that shows kind `art` (0 "Funktion", 1 "Polar",
// 2 "Parameter" for kinds 2 and 3, 3 "Plot", 4 "---").
int GibArtReiter(int art);

// Name of the kind button of kind `art` ("ks", "kb", "kp", "kps", "ksid4", "ksid5").
const char *GibArtKnopf(int art);

// The kind a tab of the kind tab set chooses: 0 explicit, 1 polar, 2 "Parameter" (the kind
// with the second equation and a plain range), 3 surface, 4 formula with parameters.
int GibReiterArt(int reiter);

// Logarithmic axes are possible for the kind tab (tabs 0 and 4).
inline bool IstLogVertraeglich(int reiter)
{
    return reiter % 4 == 0;
}

// The status text after "Funktionen: " for kind `art`; `nur3D` when the third language is on
// (the surface kind then reads only "3D-Darstellung").
QString GibArtStatustext(int art, bool nur3D);

// Slider range of a family parameter: maximum Round((end - start) / step) and position
// Round((current - start) / step), both clamped to the slider's integer range (position within
// 0 .. maximum). Nothing for a step of 0 or values that give no number.
struct TScharSchieber
{
    int Maximum;
    int Position;
};
std::optional<TScharSchieber> BerechneScharSchieber(double von, double bis, double schritt,
                                                    double akut);
