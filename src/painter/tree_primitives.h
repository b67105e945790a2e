// The drawing primitives of the two probability trees (the urn tree and the designer tree):
// node boxes, stacked fractions, plain labels, branch labels beside their branch, branches
// with path marks or dashes, and text with overlined parts. Positions are world centimetres
// mapped through the painter's context, sizes come from the mapping (never fixed pixels), and
// vertical text offsets follow `yRichtung`, so screen, print and export draw alike.
#pragma once

#include "painter/drawing_context.h"

#include <array>

// The canvas font height `hoehe` (canvas units; the sign is ignored).
void SetzeSchrifthoehe(TCanvas &C, int hoehe);
// Round(n * xFaktor / 1000): n thousandths of a centimetre in canvas units.
int Tausendstel(const TZeichenkontext &k, double n);
// The base height of a tree's fonts: |GibBildY(1.4 rady) - GibBildY(0)|.
int GibGrundhoehe(const TZeichenkontext &k, double rady);

// The box of an urn node (a ball: a circle for a one-character label when radx <= rady, a
// rounded box otherwise) with its label; returns the half width in canvas units. With
// `zeichnen` false it only measures.
int ZeichneKugelKnoten(TZeichenkontext &k, TColor farbe, const QString &text, bool weiss, double x,
                       double y, double radx, double rady, bool quer, bool zeichnen);

// The node box of the designer tree: as the urn node, with a border colour, a margin `rand`
// (cm) around it, rectangles on request and the line thickness `dicke` (thousandths of a cm).
// In a horizontal tree the measuring also gives the branches' attachment points (world x).
struct TKnotenmass
{
    int halbeBreite = 0;
    double xlinks = 0, xrechts = 0;
};
TKnotenmass ZeichneBaumKnoten(TZeichenkontext &k, TColor fuellung, TColor rahmen, const QString &text,
                              double rand, double x, double y, double radx, double rady, bool rechteck,
                              bool quer, bool weiss, bool zeichnen, int dicke, bool waagerecht);

// A fraction with its top left at (X, Y): numerator centred, denominator right-aligned, the
// bar as wide as the wider of the two. Returns the width. ZeichneBruch2 measures the row
// height with "1" instead of the numerator.
int ZeichneBruch(TZeichenkontext &k, int X, int Y, const QString &zaehler, const QString &nenner,
                 bool transparent, bool zeichnen);
int ZeichneBruch2(TZeichenkontext &k, int X, int Y, const QString &zaehler, const QString &nenner,
                  bool transparent, bool zeichnen);
// A plain label at (X, Y) on a white box unless transparent; returns its width.
int ZeichneBeschriftung(TZeichenkontext &k, int X, int Y, const QString &text, bool transparent, bool zeichnen);

// The probability of an urn branch from (x1, y1) to (x2, y2), placed beside the branch.
void ZeichneZweigWahrscheinlichkeit(TZeichenkontext &k, int grundhoehe, bool waagerecht, bool transparent,
                                    const QString &zaehler, const QString &nenner, double x1, double y1,
                                    double x2, double y2);
// The label of a designer branch: the first text alone, or over the second as a fraction.
void ZeichneZweigbeschriftung(TZeichenkontext &k, int grundhoehe, bool waagerecht, const QString &erster,
                              const QString &zweiter, double x1, double y1, double x2, double y2);

// An urn branch with the path marks of its child: one line, or two or three parallel lines
// in the marks' colours.
void ZeichneZweig(TZeichenkontext &k, bool waagerecht, double x1, double y1, double x2, double y2,
                  const std::array<bool, 3> &marken, const std::array<TColor, 3> &farben);
// A designer branch: solid, or dashed with periods of about 0.36 cm (half a dash at each end).
void ZeichneZweig2(TZeichenkontext &k, TColor farbe, int breite, bool gestrichelt, double x1, double y1,
                   double x2, double y2);

// Text with overlined parts marked "<q>".."</q>" (not nested; a missing end tag runs to the
// end of the text), written from (X, Y).
void SchreibeMitUeberstrich(TZeichenkontext &k, int X, int Y, const QString &text);
// Text with a line over it.
void ZeichneUeberstrichen(TZeichenkontext &k, int X, int Y, const QString &text);
