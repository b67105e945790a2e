// What a press on the drawing does for the active tool, as plain decisions over the
// construction state: whether the click is accepted, which click handlers it runs, and how it
// advances the tool's click step (points stored in Flagge, sound, next value, preview
// sentinel). PaintBox1MouseDown (paint_box_input.cpp) runs them in order.
#pragma once

#include "geometry2d/tool_modes.h"
#include "platform/sounds.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

struct TFlagge;

// The click position read from the coordinate readout; empty when either text is no number
// (" --- " where a graph-following tool finds no value).
std::optional<QPointF> LiesKlickpunkt(const QString &anzeigeL, const QString &anzeigeR);

// The texts of point n (1 to 8) of the construction state: xs and ys, x2s and y2s, ...
std::pair<QString, QString> Punkttexte(const TFlagge &f, int n);

// The tools that accept every click set mOK themselves before the acceptance test.
bool ErzwingtMOK(int modus);

// The acceptance test of a left press: mOK, and the rule of the value or a polygon that the
// click closes (Flagge.drin). A press without a readable position is refused.
bool KlickAngenommen(int modus, const TFlagge &f, bool mOK, const std::optional<QPointF> &p);

// The click handlers of an accepted click, each test made anew after the previous handler
// returned (a handler may change the value). `rufe` runs a handler with the pixel column
// replacement (0: the press's own column). Sets `sekanteFertig` after the secant handler.
void FuehreKlickhandlerAus(const std::function<int()> &modus, const TFlagge &f, const bool &mOK,
                           const std::function<void(TKlickhandler, int)> &rufe, bool &sekanteFertig);

// Which axes turn a stored first point of the line tools into decimal logarithms.
struct TLogKlick
{
    bool x = false, y = false;
};

// One click step.
struct TKlickschritt
{
    bool gelaufen = false;  // a row of the table matched and ran
    int modus = 0;          // the next value
    TKlang klang = TKlang::Keiner;
    std::optional<int> altmovex; // the preview's sentinel; empty: unchanged
    bool tracebutton = false;    // TracebuttonClick after the change
    bool kreisButtonDown = false;
};

// The click-step table of a committing press at `modus`: stores the position in `f` and says
// what follows. A position that cannot be read changes nothing. The steps of the parallel
// lines (8) and the line-equation assistant (381) advance only with mOK.
TKlickschritt Klickschritt(int modus, TFlagge &f, const QString &anzeigeL, const QString &anzeigeR,
                           bool mOK, bool sekanteFertig, TLogKlick log = {});
