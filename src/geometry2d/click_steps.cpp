/*
 * Decides what a mouse click does in the step-by-step construction tools, where the current step
 * is a tool number. LiesKlickpunkt turns the two displayed texts into a point, KlickAngenommen
 * tells whether a click counts, FuehreKlickhandlerAus runs the handlers of the step, and
 * Klickschritt stores the point and works out the next number from the table kSchritte. Points and
 * flags live in the TFlagge passed in, and sound, buttons and new number are returned for the
 * caller to act on. For the secant the handlers have to run before Klickschritt, because they set
 * sekanteFertig, on which its second step depends.
 */
#include "geometry2d/click_steps.h"

#include "document/record_types.h"
#include "platform/core/number_text.h"
#include "windows/tool_numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// This overload takes the lists written in braces at the call, the next one the modi of a table
// row.
bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

bool In(int w, const std::vector<int> &liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

// Point n (1 to 8) of the construction state with its texts.
struct TPunktfeld
{
    // Pointers to members let a point be chosen by number although TFlagge has separate fields:
    // f.*kPunkte[3].x is f.x3. Number and text are separate values and can differ, as they do on
    // logarithmic axes.
    double TFlagge::*x;
    double TFlagge::*y;
    QString TFlagge::*xs;
    QString TFlagge::*ys;
};
// Entry 0 is a placeholder that makes the index equal to the point number. Its null pointers must
// never be applied to a TFlagge.
constexpr TPunktfeld kPunkte[9] = {
    {nullptr, nullptr, nullptr, nullptr},
    {&TFlagge::x, &TFlagge::y, &TFlagge::xs, &TFlagge::ys},
    {&TFlagge::x2, &TFlagge::y2, &TFlagge::x2s, &TFlagge::y2s},
    {&TFlagge::x3, &TFlagge::y3, &TFlagge::x3s, &TFlagge::y3s},
    {&TFlagge::x4, &TFlagge::y4, &TFlagge::x4s, &TFlagge::y4s},
    {&TFlagge::x5, &TFlagge::y5, &TFlagge::x5s, &TFlagge::y5s},
    {&TFlagge::x6, &TFlagge::y6, &TFlagge::x6s, &TFlagge::y6s},
    {&TFlagge::x7, &TFlagge::y7, &TFlagge::x7s, &TFlagge::y7s},
    {&TFlagge::x8, &TFlagge::y8, &TFlagge::x8s, &TFlagge::y8s},
};

// There is no range check: n has to be 1 to 8.
QPointF Punkt(const TFlagge &f, int n)
{
    return {f.*kPunkte[n].x, f.*kPunkte[n].y};
}

// "P differs from Q": by at least 1e-8 in one coordinate.
bool Verschieden(QPointF p, QPointF q)
{
    // With x = 2 and x = 2.000000001 and equal y the points still count as the same.
    return std::abs(p.x() - q.x()) >= 1e-8 || std::abs(p.y() - q.y()) >= 1e-8;
}

// "P differs from Q by more than 1e-5".
bool Weit(QPointF p, QPointF q)
{
    // Coarser than Verschieden: x = 2 and x = 2.000005 with equal y differ there but are not far
    // enough apart here.
    return std::abs(p.x() - q.x()) > 1e-5 || std::abs(p.y() - q.y()) > 1e-5;
}

// A parabola as a function of x needs three different x values, so y is not looked at. The test
// uses the x3 already in f and is shared by KlickAngenommen, the handler chain and the step table.
bool DritterXFrei(const TFlagge &f)
{
    return std::abs(f.x3 - f.x) > 1e-7 && std::abs(f.x3 - f.x2) > 1e-7;
}

// --- the click-step table ---

// Whether a row runs at all.
enum class TLauf { Immer, SekanteFertig, MitMOK, ZweiterXFrei, DritterXFrei };
// How the next value follows (before its condition).
enum class TZiel { Fest, Plus1, Minus3 };
// The condition under which the value changes; otherwise it stays.
enum class TWechsel {
    Immer,
    PWeitVon1,      // the click lies more than 1e-5 from point 1
    PNeben1,        // the click differs from point 1
    PNeben12,       // ... from points 2 and 1
    PNeben123,      // ... from points 2, 3 and 1
    Gespeichert,    // the stored point differs from the points listed in `vergleich`
    XNebenX2,       // x differs from x2
    X7Neben1,       // (x7, y7) differs from point 1
};
// OhneEcken gives the sound only while f.ecken is 0.
enum class TBlop { Nein, Ja, OhneEcken };

// One step of a tool: the numbers it serves, whether it may run, what it stores and where it
// leads. Traced for the segment: at 1020 the click becomes point 1 and leads to 1021 with altmovex
// -6. At 1021 a click on the same spot stays there, while one farther off than 1e-5 returns to
// 1020 with altmovex -4 and asks for TracebuttonClick. The rows are filled by position, so a field
// inserted in the middle shifts the values of all rows.
struct TSchrittzeile
{
    std::vector<int> modi;
    TLauf lauf;
    int speichere;    // point 1..8 that receives the click, 0: none
    bool log;         // line tools: logarithms of the stored first point on log axes
    TBlop blop;
    TZiel ziel;
    // Rows with Plus1 or Minus3 carry 0 here, as their target is computed from the current number.
    int fest;         // TZiel::Fest
    TWechsel wechsel;
    // These points are compared with the one named in speichere, so a row with Gespeichert needs
    // speichere above 0, or the null entry of kPunkte would be used.
    std::vector<int> vergleich; // TWechsel::Gespeichert
    bool tracebutton;   // TracebuttonClick after the change
    // When set, a click that leaves the number unchanged does not ask for TracebuttonClick either.
    bool tbcNurBeiWechsel;
    int altmovex;       // 0: unchanged
    int altmovexSonst;  // when the value stays (0: as altmovex)
};

using L = TLauf;
using Z = TZiel;
using W = TWechsel;
using B = TBlop;

// Groups A to R; the first row whose value matches runs (a row's change never leads into a
// later row).
const std::vector<TSchrittzeile> kSchritte = {
    // A: parabola assistant
    {{9}, L::Immer, 0, false, B::Ja, Z::Fest, 91, W::Immer, {}, false, false, -4, 0},
    {{91}, L::Immer, 0, false, B::Ja, Z::Fest, 93, W::Immer, {}, false, false, -4, 0},
    {{93}, L::Immer, 0, false, B::Nein, Z::Fest, 9, W::Immer, {}, true, false, 0, 0},
    // B: parallel lines (a refused click keeps the chosen slope's step)
    {{8}, L::MitMOK, 0, false, B::Ja, Z::Fest, 81, W::Immer, {}, false, false, -4, 0},
    // C: line-equation assistant
    {{38}, L::Immer, 0, false, B::Ja, Z::Fest, 381, W::Immer, {}, false, false, -4, 0},
    {{381}, L::MitMOK, 0, false, B::Nein, Z::Fest, 38, W::Immer, {}, true, false, 0, 0},
    // D: circle (71 also presses KreisButton, see Klickschritt)
    {{7}, L::Immer, 1, false, B::Ja, Z::Fest, 71, W::Immer, {}, false, false, -4, 0},
    {{71}, L::Immer, 0, false, B::Nein, Z::Fest, 7, W::Immer, {}, true, false, -4, 0},
    // E: line through two points
    {{28}, L::Immer, 1, false, B::Ja, Z::Fest, 281, W::Immer, {}, false, false, -4, 0},
    {{281}, L::Immer, 0, false, B::Nein, Z::Fest, 28, W::XNebenX2, {}, true, false, -4, 0},
    // F: secant
    {{58}, L::Immer, 1, false, B::Ja, Z::Fest, 581, W::Immer, {}, false, false, -4, 0},
    {{581}, L::SekanteFertig, 0, false, B::Nein, Z::Fest, 58, W::XNebenX2, {}, true, false, -4, 0},
    // G: line
    {{1010}, L::Immer, 1, true, B::Ja, Z::Fest, 1011, W::Immer, {}, false, false, -4, 0},
    {{1011}, L::Immer, 0, false, B::Nein, Z::Fest, 1010, W::PWeitVon1, {}, true, true, -4, -4},
    // H: 3D point
    {{5002}, L::Immer, 0, false, B::Ja, Z::Fest, 5003, W::Immer, {}, false, false, -6, 0},
    {{5003}, L::Immer, 0, false, B::Nein, Z::Fest, 5002, W::Immer, {}, true, false, -4, 0},
    // I: 3D segment, line, ray, vector
    {{5012, 5022, 5032, 5042, 5013, 5023, 5033, 5043, 5014, 5024, 5034, 5044}, L::Immer, 0, false,
     B::Ja, Z::Plus1, 0, W::Immer, {}, false, false, -6, 0},
    {{5015, 5025, 5035, 5045}, L::Immer, 0, false, B::Nein, Z::Minus3, 0, W::Immer, {}, true, false, -4, 0},
    // J: segment
    {{1020}, L::Immer, 1, true, B::Ja, Z::Fest, 1021, W::Immer, {}, false, false, -6, 0},
    {{1021}, L::Immer, 0, false, B::Nein, Z::Fest, 1020, W::PWeitVon1, {}, true, true, -4, -6},
    // K: ray
    {{1030}, L::Immer, 1, true, B::Ja, Z::Fest, 1031, W::Immer, {}, false, false, -4, 0},
    {{1031}, L::Immer, 0, false, B::Nein, Z::Fest, 1030, W::PWeitVon1, {}, true, true, -4, -6},
    // L: vector
    {{1040}, L::Immer, 1, true, B::Ja, Z::Fest, 1041, W::Immer, {}, false, false, -6, 0},
    {{1041}, L::Immer, 0, false, B::Nein, Z::Fest, 1040, W::PWeitVon1, {}, true, true, -4, -6},
    // M: perpendicular bisector
    {{1060}, L::Immer, 1, false, B::Ja, Z::Fest, 1061, W::Immer, {}, false, false, -4, 0},
    {{1061}, L::Immer, 0, false, B::Nein, Z::Fest, 1060, W::PWeitVon1, {}, true, true, -4, -6},
    // N: midpoint
    {{1070}, L::Immer, 1, false, B::Ja, Z::Fest, 1071, W::Immer, {}, false, false, -4, 0},
    {{1071}, L::Immer, 0, false, B::Nein, Z::Fest, 1070, W::Immer, {}, true, false, -4, 0},
    // O: angle, set square, arc, triangle, quadrilateral, polygon
    {{2100, 3100, 2200, 2300, 2400, 2500}, L::Immer, 1, false, B::Ja, Z::Plus1, 0, W::Immer, {}, false, false, -4, 0},
    {{2101, 3101, 2201, 2301, 2401, 2501}, L::Immer, 2, false, B::Ja, Z::Plus1, 0, W::Gespeichert, {1}, false, false, -4, 0},
    {{2202}, L::Immer, 0, false, B::Ja, Z::Fest, 2203, W::X7Neben1, {}, false, false, -4, 0},
    {{2102}, L::Immer, 0, false, B::Nein, Z::Fest, 2100, W::PNeben1, {}, true, false, -4, 0},
    {{3102}, L::Immer, 0, false, B::Nein, Z::Fest, 3100, W::PNeben1, {}, true, false, -4, 0},
    {{2203}, L::Immer, 0, false, B::Nein, Z::Fest, 2200, W::PNeben1, {}, true, false, -4, 0},
    {{2302}, L::Immer, 0, false, B::Nein, Z::Fest, 2300, W::PNeben12, {}, true, false, -4, 0},
    {{2402, 2502}, L::Immer, 3, false, B::OhneEcken, Z::Plus1, 0, W::Gespeichert, {2, 1}, false, false, -4, 0},
    {{2403}, L::Immer, 0, false, B::Nein, Z::Fest, 2400, W::PNeben123, {}, true, false, -4, 0},
    {{2503}, L::Immer, 4, false, B::OhneEcken, Z::Plus1, 0, W::Gespeichert, {3}, false, false, -4, 0},
    {{2504}, L::Immer, 5, false, B::OhneEcken, Z::Plus1, 0, W::Gespeichert, {4}, false, false, -4, 0},
    {{2505}, L::Immer, 6, false, B::OhneEcken, Z::Plus1, 0, W::Gespeichert, {5}, false, false, -4, 0},
    {{2506}, L::Immer, 7, false, B::OhneEcken, Z::Plus1, 0, W::Gespeichert, {6}, false, false, -4, 0},
    {{2507}, L::Immer, 8, false, B::Nein, Z::Fest, 2500, W::Gespeichert, {7}, true, false, -4, 0},
    // P, Q: perpendicular and parallel through a point
    {{1050, 1055}, L::Immer, 1, false, B::Ja, Z::Plus1, 0, W::Immer, {}, false, false, -4, 0},
    {{1051, 1056}, L::Immer, 2, false, B::Ja, Z::Plus1, 0, W::Gespeichert, {1}, false, false, -4, 0},
    {{1052}, L::Immer, 0, false, B::Nein, Z::Fest, 1050, W::Immer, {}, true, false, -4, 0},
    {{1057}, L::Immer, 0, false, B::Nein, Z::Fest, 1055, W::Immer, {}, true, false, -4, 0},
    // R: parabola through three points
    {{509}, L::Immer, 1, false, B::Ja, Z::Fest, 519, W::Immer, {}, false, false, -4, 0},
    {{519}, L::ZweiterXFrei, 2, false, B::Ja, Z::Fest, 529, W::Immer, {}, false, false, -4, 0},
    {{529}, L::DritterXFrei, 0, false, B::Nein, Z::Fest, 509, W::Immer, {}, true, false, -4, 0},
};

// Asked before the click is stored, so the conditions see f as the click found it: ZweiterXFrei
// tests the x2 present at that moment. When the answer is no, Klickschritt leaves f and the tool
// number alone.
bool Laeuft(TLauf lauf, const TFlagge &f, bool mOK, bool sekanteFertig)
{
    switch (lauf) {
    case L::Immer: return true;
    case L::SekanteFertig: return sekanteFertig;
    case L::MitMOK: return mOK;
    case L::ZweiterXFrei: return std::abs(f.x2 - f.x) > 1e-7;
    case L::DritterXFrei: return DritterXFrei(f);
    }
    return false;
}

// Asked after the click is stored. The conditions beginning with P compare the click p itself,
// while Gespeichert, XNebenX2 and X7Neben1 compare values in f and ignore p.
bool Wechselt(const TSchrittzeile &z, const TFlagge &f, QPointF p)
{
    switch (z.wechsel) {
    case W::Immer: return true;
    case W::PWeitVon1: return Weit(p, Punkt(f, 1));
    case W::PNeben1: return Verschieden(p, Punkt(f, 1));
    case W::PNeben12: return Verschieden(p, Punkt(f, 2)) && Verschieden(p, Punkt(f, 1));
    case W::PNeben123:
        return Verschieden(p, Punkt(f, 2)) && Verschieden(p, Punkt(f, 3)) && Verschieden(p, Punkt(f, 1));
    case W::Gespeichert:
        // At 2402 the new point 3 is compared with points 2 and 1. From 2503 on a corner is
        // compared with its predecessor alone, so a polygon may return to an earlier corner.
        return std::all_of(z.vergleich.begin(), z.vergleich.end(),
                           [&](int n) { return Verschieden(Punkt(f, z.speichere), Punkt(f, n)); });
    case W::XNebenX2: return std::abs(f.x - f.x2) >= 1e-8;
    case W::X7Neben1: return Verschieden(Punkt(f, 7), Punkt(f, 1));
    }
    return false;
}

} // namespace

std::optional<QPointF> LiesKlickpunkt(const QString &anzeigeL, const QString &anzeigeR)
{
    const auto x = TextToFloat(anzeigeL.trimmed());
    const auto y = TextToFloat(anzeigeR.trimmed());
    // One text that is no number, or one infinite or NaN value, voids the whole point, so later
    // comparisons and logarithms work on finite numbers.
    if (!x || !y || !std::isfinite(double(*x)) || !std::isfinite(double(*y)))
        return std::nullopt;
    return QPointF(double(*x), double(*y));
}

std::pair<QString, QString> Punkttexte(const TFlagge &f, int n)
{
    // A number outside 1 to 8 gives two empty texts and keeps the lookup away from the null entry
    // 0.
    if (n < 1 || n > 8)
        return {};
    return {f.*kPunkte[n].xs, f.*kPunkte[n].ys};
}

// These nine modes are also in the unconditional list of KlickAngenommen. Once mOK is true for
// them, only an unreadable position refuses the click.
bool ErzwingtMOK(int modus)
{
    return In(modus,
              {mdPunkt, mdTrace, mdSenkrechteXa, mdKreisK1, mdPunkt3DK1, mdStrecke3DK3, mdGerade3DK3,
               mdHalbgerade3DK3, mdVektor3DK3});
}

// The tests go from general to special, and the first that fits decides. Without mOK or a readable
// position nothing is accepted, whatever the mode.
bool KlickAngenommen(int modus, const TFlagge &f, bool mOK, const std::optional<QPointF> &pos)
{
    if (!mOK || !pos)
        return false;
    // A nonzero drin accepts the click in any mode and skips the distance tests below.
    if (f.drin != 0)
        return true;
    const QPointF p = *pos;
    if (In(modus,
           {mdPunkt, mdTrace, mdTangente, mdSenkrechteXa, mdKreisK1, mdParallelenK1, mdParabelgleichungK2,
            mdNormalparabel, mdGeradeZweiPunkteK1, mdGeradengleichungK1, mdSekanteK1, mdPunkt3DK1,
            mdStrecke3DK3, mdGerade3DK3, mdHalbgerade3DK3, mdVektor3DK3, mdSenkrechteK2, mdParalleleK2,
            mdMittelpunktK1}))
        return true;
    if (modus == mdParabelDreiPunkteK2)
        return DritterXFrei(f);
    // Uses the same limit of 1e-5 as TWechsel::PWeitVon1 in the step table; the two should be
    // changed together.
    if (In(modus, {mdGeradeK1, mdStreckeK1, mdHalbgeradeK1, mdVektorK1, mdMittelsenkrechteK1}))
        return Weit(p, Punkt(f, 1));
    // Here the state in dreieckOK decides; the click's position matters only in that it has to be
    // readable. The quadrilateral below works alike.
    if (modus == mdDreiecksbaukasten)
        return f.dreieckOK >= 1;
    if (modus == mdViereckbaukasten)
        return f.viereckOK >= 1;
    if (modus == mdDreieckK2)
        return Verschieden(p, Punkt(f, 2)) && Verschieden(p, Punkt(f, 1));
    if (modus == mdWinkelK2 || modus == mdKreisbogenK3)
        return Verschieden(p, Punkt(f, 1));
    if (modus == mdViereckK3)
        return Verschieden(p, Punkt(f, 2)) && Verschieden(p, Punkt(f, 3)) && Verschieden(p, Punkt(f, 1));
    // Compares points 8 and 7 as they stand in f, not the click position.
    if (modus == mdVieleckK7)
        return Verschieden(Punkt(f, 8), Punkt(f, 7));
    // A mode not named above refuses the click, so a new tool has to be entered in one of the
    // tests.
    return false;
}

// Runs a chain of separate tests, not an either-or: after a handler the later links are still
// tested. modus() is asked anew for each link, and f and mOK are read through references, so a
// handler that changes them influences the rest and the order matters. If nothing changes and
// ecken is 0, mdDreiecksbaukasten with dreieckOK = 2 calls Links_1011 twice, first with 1 and then
// with 2; with dreieckOK = 1 it is called once, with 1.
void FuehreKlickhandlerAus(const std::function<int()> &modus, const TFlagge &f, const bool &mOK,
                           const std::function<void(TKlickhandler, int)> &rufe, bool &sekanteFertig)
{
    using H = TKlickhandler;
    const struct
    {
        // Receives the tool number valid at the moment of the test; x below is handed on to rufe
        // together with the handler.
        std::function<bool(int)> test;
        H handler;
        int x;
    } kette[] = {
        {[](int m) {
             return In(m,
                       {mdPunkt, mdTrace, mdPunkt3DK1, mdStrecke3DK3, mdGerade3DK3, mdHalbgerade3DK3,
                        mdVektor3DK3});
         },
         H::Links_23, 0},
        {[&](int m) { return mOK && m == mdTangente; }, H::Links_4, 0},
        {[](int m) { return m == mdSenkrechteXa; }, H::Links_5, 0},
        {[](int m) { return m == mdKreisK1; }, H::Links_71, 0},
        {[](int m) { return m == mdParallelenK1; }, H::Links_81, 0},
        {[](int m) { return m == mdGeradeZweiPunkteK1; }, H::Links_81, 0},
        {[](int m) { return m == mdSekanteK1; }, H::Links_481, 0},
        {[&](int m) {
             // A nonzero ecken makes this link match whatever the tool number is.
             return In(m,
                       {mdGeradeK1, mdStreckeK1, mdHalbgeradeK1, mdVektorK1, mdSenkrechteK2, mdParalleleK2,
                        mdMittelsenkrechteK1, mdMittelpunktK1, mdDreieckK2, mdWinkelK2, mdKreisbogenK3})
                 || f.ecken != 0;
         },
         H::Links_1011, 0},
        {[&](int m) { return m == mdDreiecksbaukasten && f.dreieckOK >= 1; }, H::Links_1011, 1},
        {[&](int m) { return m == mdDreiecksbaukasten && f.dreieckOK == 2; }, H::Links_1011, 2},
        {[&](int m) { return m == mdViereckbaukasten && f.viereckOK >= 1; }, H::Links_1011, 0},
        {[](int m) { return m == mdViereckK3; }, H::Links_1011, 0},
        {[](int m) { return m == mdVieleckK7; }, H::Links_1011, 0},
        {[](int m) { return m == mdGeradengleichungK1; }, H::Links_81, 0},
        {[](int m) { return m == mdParabelgleichungK2; }, H::Links_93, 0},
        {[](int m) { return m == mdNormalparabel; }, H::Links_93, 0},
        {[&](int m) { return m == mdParabelDreiPunkteK2 && DritterXFrei(f); }, H::Links_93, 0},
    };
    for (const auto &glied : kette)
        if (glied.test(modus())) {
            rufe(glied.handler, glied.x);
            // Set after the handler has returned. Nothing here sets it back to false, so a value
            // of true from the caller stays true.
            if (glied.handler == H::Links_481)
                sekanteFertig = true;
        }
}

// Finds the row, stores the click in f, then decides on sound, change and follow-up actions. The
// order counts: Laeuft has to see f before the click is stored and Wechselt after it.
TKlickschritt Klickschritt(int modus, TFlagge &f, const QString &anzeigeL, const QString &anzeigeR,
                           bool mOK, bool sekanteFertig, TLogKlick log)
{
    TKlickschritt s;
    s.modus = modus;
    const std::optional<QPointF> p = LiesKlickpunkt(anzeigeL, anzeigeR);
    // An unreadable position returns the unchanged tool number and leaves f untouched.
    if (!p)
        return s;
    // One row runs per click, so the step it leads to waits for the next click. A tool number
    // without a row passes through unchanged.
    const auto zeile = std::find_if(kSchritte.begin(), kSchritte.end(),
                                    [&](const TSchrittzeile &z) { return In(modus, z.modi); });
    if (zeile == kSchritte.end() || !Laeuft(zeile->lauf, f, mOK, sekanteFertig))
        return s;
    const TSchrittzeile &z = *zeile;
    s.gelaufen = true;
    if (z.speichere > 0) {
        const TPunktfeld &pf = kPunkte[z.speichere];
        f.*pf.x = p->x();
        f.*pf.y = p->y();
        // The texts are kept exactly as displayed, including blanks that LiesKlickpunkt trims for
        // the numbers.
        f.*pf.xs = anzeigeL;
        f.*pf.ys = anzeigeR;
        // On a logarithmic axis the number becomes its base-10 logarithm while the text stays: a
        // click at y = 100 stores 2 and the text "100". Zero and negative values have no logarithm
        // and remain as read. The axes are converted independently.
        if (z.log) {
            if (log.y && p->y() > 0)
                f.*pf.y = std::log10(p->y());
            if (log.x && p->x() > 0)
                f.*pf.x = std::log10(p->x());
        }
    }
    // Replaces whatever the row has put into point 2: the coordinates come from point 8, the texts
    // from point 7 with 15 digits. This has to precede Wechselt, which compares the stored points.
    if (modus == mdKreisbogenK2) {
        f.x2 = f.x8;
        f.y2 = f.y8;
        f.x2s = FloatToTextGeneral(f.x7, 15);
        f.y2s = FloatToTextGeneral(f.y7, 15);
    }
    // Decided before the change is known, so a click that leaves the tool number as it was can
    // still sound.
    if (z.blop == B::Ja || (z.blop == B::OhneEcken && f.ecken == 0))
        s.klang = TKlang::Blop;
    const bool wechsel = Wechselt(z, f, *p);
    // Plus1 leads from 5013 to 5014, and Minus3 leads from 5015 back to 5012, the first step of
    // that tool. Both rely on the steps of a tool having consecutive numbers.
    if (wechsel)
        s.modus = z.ziel == Z::Fest ? z.fest : z.ziel == Z::Plus1 ? modus + 1 : modus - 3;
    // A measurement that follows the mouse's turning starts undecided, whatever the last angle,
    // arc or set square left (the info box resets it only while it is shown).
    if (wechsel && In(s.modus, {mdWinkelK2, mdKreisbogenK3, mdGeodreieckK2}))
        f.richtung = 0;
    // At 2102 a click on point 1 changes nothing but still asks for TracebuttonClick; at 1011 such
    // a click does not.
    s.tracebutton = z.tracebutton && (wechsel || !z.tbcNurBeiWechsel);
    // Step 1021 gives -4 when the number changes and -6 when it stays. Step 2102 has altmovexSonst
    // 0 and gives -4 in both cases.
    const int sentinel = wechsel || z.altmovexSonst == 0 ? z.altmovex : z.altmovexSonst;
    if (sentinel != 0)
        s.altmovex = sentinel;
    // Tests the number before the change, since s.modus may already hold the next step.
    s.kreisButtonDown = modus == mdKreisK1;
    return s;
}
