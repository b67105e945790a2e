// The layout of the urn tree of the page "Urne": every node of the tree of outcomes of the urn
// record `Baumdiagramm` with its position, tuple, exact branch and path probabilities and path
// marks, and the simulation table `WKArray` that each drawing keeps current. No widgets: the
// section urn_tree.cpp draws from it, the simulation (stochastics/urn_simulation.h) counts
// into its table.
#pragma once

#include "document/document_bounds.h"
#include "document/record_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Exact fractions of the tree: a path over six draws from an urn of up to 60006 balls has a
// denominator up to 60006^6, beyond 64 bits.
using TBaumzahl = __int128;

// The decimal text of a tree number.
QString BaumzahlText(TBaumzahl z);

// One node of the urn tree (TPunktUrnenbaum).
struct TPunktUrnenbaum
{
    double x = 0, y = 0;
    // Per kind of the tree (1..k), the balls left after the draws of the path to this node.
    std::array<qint64, 11> TupelStelle{};
    bool ok = true;
    int Mutter = 0;
    // The kind (1..k) of the ball drawn into this node; 0 at the root.
    int Sorte = 0;
    TBaumzahl NennerWK = 0, ZaehlerWK = 0, NennerWKgesamt = 1, ZaehlerWKgesamt = 1;
    int Nummer = 0;
    QString TupelString, TupelStringQuer;
    std::array<bool, 3> Markierung{};
    QString ah, rh;
};

// The whole tree of one drawing.
struct TUrnenbaum
{
    int k = 0;        // kinds with balls
    qint64 N = 0;     // balls in the urn
    int S = 0;        // draws
    bool mitZuruecklegen = false;
    // The record's kinds (1..10) of the tree's kinds 1..k; entry 0 unused.
    std::vector<int> Sorten;
    // Stage s holds the nodes 1..k^s; slot 0 stays empty.
    std::vector<std::vector<TPunktUrnenbaum>> Stufe;
    // false: the record allows no tree (no ball, draws without replacement above the balls,
    // counts or draws out of range); nothing is drawn.
    bool zeichnen = false;

    const std::vector<TPunktUrnenbaum> &Blaetter() const { return Stufe.back(); }
};

int AnzahlKugelsorten(const TBaumDiagramm &b);
qint64 AnzahlKugeln(const TBaumDiagramm &b);

// The path numbers of a mark list: leading characters up to the first digit are dropped,
// every run of digits is one number, anything else separates; at most 39 numbers are taken,
// and a number too large for an integer is ignored.
std::vector<int> LiesPfadnummern(const QString &text);
bool IstPfadMarkiert(int nummer, const QString &text);

// Lays the tree out from the record (positions in cm, orientation applied, marks set). Does not
// touch the record.
TUrnenbaum BerechneUrnenbaum(const TBaumDiagramm &b);

// Brings `WKArray` up to the tree: when its length differs, or when counts, kinds, draws or
// replacement changed since the table was filled, it is cleared to k^S + 1 entries and the
// hits, `summe` and `MaxwertArr` are reset. Then it sets `wk` and `ok` of every path and the
// frequency texts `ah` and `rh` of the leaves (`rh` over `summe`, the trials of the run that
// counted the hits). `dezimal` is the decimal separator of the texts.
void AktualisiereWKArray(TBaumDiagramm &b, TUrnenbaum &baum, QChar dezimal);

// Both at once: the tree of the record with its table brought up to date.
TUrnenbaum BerechneUndAktualisiere(TBaumDiagramm &b, QChar dezimal);

// The urn defaults (TForm1.SetzeZurueckBaumdiagramm) on a record.
void SetzeUrnenvorgaben(TBaumDiagramm &b);
