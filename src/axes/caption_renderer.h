// Captions with super- and subscript markup on a canvas: the general renderer used by the
// caption layer and the two text drawers of the axis painter. Caption sizes are kept in
// centimetres of the drawing, so screen, picture export and metafile show the same proportions.
#pragma once

#include "axes/scale.h"
#include "platform/canvas.h"

#include <utility>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

// One text a renderer wrote: the text, its font and size in points, the device point of its
// top-left corner and its width and height in device pixels.
struct TTextEintrag
{
    QString text;
    int groesse = 0;
    QPoint ort;
    QSize ausdehnung;
    QString schriftname;
    TFontStyles stil = 0;
    TColor farbe = clBlack;
};

// Where captions go: the scale fields, the canvas units per centimetre (yFaktor negative on a
// canvas whose rows grow downwards, as the axis painter passes it), the colour option and
// the screen density factor, plus the graph window's two placement flags.
struct TBeschriftungsUmfeld
{
    const TMassstab &Massstab;
    double xFaktor = 1.0;
    double yFaktor = -1.0;
    // Off: texts (and bars) black.
    bool farbig = true;
    // Screen dots per inch / 96.
    double DPIFaktor = 1.0;
    // Default and left-aligned placement: swap top-aligned and vertically centred; reset
    // after such a placement. Null: taken as false.
    bool *Sonderfall = nullptr;
    // Centred placement: put the caption above the anchor.
    bool SonderDrueber = false;
    // Offsets in centimetres added before scaling: the margins of the printed page, or the
    // shift of the 3D geometry view's anchors.
    double xVersatz = 0.0;
    double yVersatz = 0.0;
    // The printed page: fonts at their nominal sizes at the device's resolution, not sized
    // to the drawing; arrow heads black like the text while the colour option is off.
    bool Papier = false;
    // When set, every text written is appended here.
    std::vector<TTextEintrag> *Protokoll = nullptr;
    // What an anchor coordinate that cannot be rounded becomes (the 3D geometry view maps its
    // anchors as its own drawing).
    int Ankerfehler = AchsenBildFehler;
    // A print job's page: the font record's size is taken as it is, in points at the device's
    // resolution as on the printed page, without the scale.
    bool Druckergroesse = false;

    // Canvas column of x cm (Round((x - u1 + xVersatz) * xFaktor); 1000000 when it cannot be
    // computed).
    int BildX(long double x) const;
    // Canvas row of y cm (Round((y - v1 - yVersatz) * yFaktor); 1000000 when it cannot be
    // computed).
    int BildY(long double y) const;
};

// Draws a caption: the plain prefix `Vorsatz`, the marked-up `Text` and a small lowered plain
// `Index`, anchored at (u1 + x, v1 - y) cm. `Mitte` centres the caption horizontally under (or
// with SonderDrueber above) the anchor; else `Links` ends it at the anchor; else it starts
// there. `Art` -11 centres it on the anchor in both directions; Art div 10 of 1 or more draws
// a bar over text and index, with an arrow head for 1 and a stroke at its start for 3.
// The canvas keeps the caption's font afterwards; its mapping mode is restored.
void SchreibeHochTiefText(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Vorsatz,
                          const QString &Text, double x, double y, const QString &Index,
                          const TFont &Schrift, bool Links, bool Mitte, int Art);

// The axis painter's drawer: `Text` with markup anchored at (u1 + dx, v1 - dy) cm; `Mitte`
// centred with its top at the anchor, else `Rechts` ending at the anchor and vertically
// centred, else starting at the anchor (top-aligned, or centred while Sonderfall is set).
// Raised and lowered runs are measured in bold.
void SchreibeAchsenText(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Text,
                        const TFont &Schrift, double dx, double dy, bool Mitte, bool Rechts);

// The device columns from the left edge to past the right edge that `SchreibeAchsenText` with
// these arguments would write into, without writing.
std::pair<int, int> MissAchsenText(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Text,
                                   const TFont &Schrift, double dx, double dy, bool Mitte, bool Rechts);

// The axis painter's rotated drawer: `Text` as typed (tags included), reading upwards and
// centred vertically on the anchor (u1 + dx, v1 - dy) cm.
void SchreibeAchsenTextGedreht(TCanvas &Canvas, const TBeschriftungsUmfeld &Umfeld, const QString &Text,
                               const TFont &Schrift, double dx, double dy);
