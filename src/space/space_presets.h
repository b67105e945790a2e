// The 52 numbered examples of the module "Raummodul": 12 space curves (1..12, records 45/46),
// 16 parameter surfaces (13..28, records 47/48), 12 point sequences (29..40, records 43/44) and
// 12 attractors (41..52, records 41/42). Every example is one row of data: its terms, ranges,
// start values, parameters and box, and its appearance (box colours, view, colours, colour
// mode). A preset only writes the view record Plot3dSpeicher2 and the record pair it is given;
// it draws nothing.
#pragma once

#include "document/record_types.h"

#include <QString>
#include <QStringList>

#include <array>

// A field value of the appearance table that the preset leaves as it was.
inline constexpr int kBleibt = -1;

// The terms and numbers of one example.
struct TRaumbeispielDaten
{
    int nr = 0;
    // The caption: "{n}" stands for entry n of the text table, everything else is literal.
    // titel2 is the caption for language value 2 (nullptr: the same as titel).
    const char *titel = "";
    const char *titel2 = nullptr;
    const char *x = "", *y = "", *z = "";   // the three component terms, stored as written
    double von = 0, bis = 0;                // kind 0: t range, kind 1: u range
    int schritte = 0;                       // steps of t or u, points or steps of kinds 2, 3
    double vvon = 0, vbis = 0;              // kind 1: v range
    int vschritte = 0;                      // kind 1: steps of v
    std::array<double, 3> start{};          // kinds 2, 3: start point (x, y, z)
    int vorlauf = 0;                        // kinds 2, 3: leading steps not drawn
    double h = 0;                           // kind 3: Euler step width
    std::array<double, 7> parameter{};      // a .. g
    std::array<double, 6> box{};            // x from, to; y from, to; z from, to
};

// How one example looks.
struct TRaumbeispielAussehen
{
    int nr = 0;
    int wuerfel = 1;          // box colour scheme 1..5
    int ansicht = 1;          // view variant W1 .. W11
    double winkelX = 0, winkelZ = 0;
    int lupe = 409;           // magnification slider position
    bool rotiert = false;     // the view turns by itself after loading
    int drehcode = 1;         // rotzahl
    int option = 0;           // colour option 1..12, 0 none
    std::array<TColor, 4> farben{}; // Farbe, Farbe2, Farbe3, record 2 Farbe (kBleibt: kept)
    int farbmodus = 1;        // record 1 id
    int formel = kBleibt;     // record 1 TrackbarFposition
    int verlauf = kBleibt;    // record 2 id
    int ebene = kBleibt;      // record 2 Staerke
    int stil = 0;             // record 1 Staerke: 0 lines, 1 marks
    bool duenn = false;       // record 1 checked
};

// A view variant: the axis names and the switches passed to SetzeRaumansicht.
struct TRaumansichtVariante
{
    const char *achseX, *achseY, *achseZ;
    bool gitterXZ, gitterYZ, gitterXY, achsen, zahlen, wuerfel, flaechen, farbig;
};

inline constexpr int RaumbeispielAnzahl = 52;
// The rows, entry k holds example k + 1.
extern const std::array<TRaumbeispielDaten, RaumbeispielAnzahl> Raumbeispieldaten;
extern const std::array<TRaumbeispielAussehen, RaumbeispielAnzahl> Raumbeispielaussehen;
// W1 .. W11 (entry 0 is W1).
extern const std::array<TRaumansichtVariante, 11> Raumansichtvarianten;

// The kind of example nr (0 curves, 1 surfaces, 2 sequences, 3 attractors; 1..52).
int RaumbeispielArt(int nr);
// The caption of example nr in the active language (language value 2 of the settings takes the
// second form). Empty outside 1..52.
QString RaumbeispielTitel(int nr);
// The caption of example nr with the entries of the language list `texte` (line k = entry k).
QString RaumbeispielTitel(int nr, const QStringList &texte);
// The captions of the kinds' shown examples that still read as the example wrote them in the
// language list `vorher` take the active language, as a start in it writes them; a caption
// the user typed stays. The graph window's caption edit follows.
void UebersetzeRaumbeispieltitel(const QStringList &vorher);

// Runs example nr (1..52) into the pair r1, r2: box colours, view, colour option, then the
// fields of record 1 and record 2. Any other nr changes nothing.
void SetzeRaumbeispiel(int nr, TFunktionSpeicher &r1, TFunktionSpeicher &r2);
// The same into the kind's pair of Raumfunktionen.
void SetzeRaumbeispiel(int nr);
