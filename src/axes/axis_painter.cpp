/*
 * Draws a coordinate system on a canvas: frame, grid, axes with arrowheads and ticks, number
 * labels and titles. Positions are centimetres of a picture that runs from u1 to u2 and from v2 up
 * to v1, with the origin at 0; they become device coordinates at the moment of drawing.
 * BerechneAchsenLage decides where the axes stand, and one painter object per call keeps that
 * layout, the pens and the current font for its steps. The steps have a fixed order, because the
 * zero labels reuse the font and brush left by the number rows. Linear and logarithmic directions
 * take separate branches throughout.
 */
#include "axes/axis_painter.h"

#include "axes/axis_number_format.h"
#include "axes/caption_renderer.h"
#include "axes/log_axis_tables.h"
#include "document/module_numbers.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/fonts.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

// Tells whether position i carries a number. The remainder of a negative multiple is 0 too, so art
// 3 accepts -5, 0, 1, 5 and 10, and art 4 accepts -1 as well. An unknown art shows no numbers.
bool ZahlGezeigt(int art, int i)
{
    switch (art) {
    case 0: return true;
    case 1: return i % 2 == 0;
    case 2: return i % 5 == 0;
    case 3: return i % 5 == 0 || i == 1;
    case 4: return i % 5 == 0 || i == 1 || i == -1;
    default: return false;
    }
}

// Builds the label of i * pi / nenner, writing pi as "p", the letter that shows as pi in the
// Symbol font. nenner must not be 0. The number rows skip i = 0, which would come out as "0p".
QString PiBeschriftung(int i, int nenner)
{
    const QString p = QStringLiteral("p");
    // Division truncates towards zero, so q and r keep the sign of i: -3 over 3 gives q = -1 and r
    // = 0, hence "-p".
    const int q = i / nenner, r = i % nenner;
    if (r == 0) {
        if (q == 1)
            return p;
        if (q == -1)
            return QStringLiteral("-p");
        return QString::number(q) + p;
    }
    // Halves are reduced by calling again with denominator 2: i = 6 over 4 has r = 2 and becomes 3
    // over 2, "3p/2"; i = -2 becomes "-p/2".
    if (nenner == 4 && (r == 2 || r == -2))
        return PiBeschriftung(i / 2, 2);
    const QString bruch = p + QLatin1Char('/') + QString::number(nenner);
    if (i == 1)
        return bruch;
    if (i == -1)
        return QLatin1Char('-') + bruch;
    if (nenner == 3 && (i == 2 || i == -2))
        return (i < 0 ? QStringLiteral("-2") : QStringLiteral("2")) + bruch;
    return QString::number(i) + bruch;
}

// Finds where the axes cross and which of them are broken because zero lies outside the picture.
// Later cases overwrite earlier ones, so the logarithmic cases must stay last. A picture that
// meets no case keeps the defaults of TAchsenLage.
TAchsenLage BerechneAchsenLage(const TMassstab &m, const TAchsenEinstellungen &e)
{
    // The painter's constructor asks LogAchseWirksam with the same arguments, so the layout and
    // the drawing agree on which axis is logarithmic.
    const bool xLog = LogAchseWirksam(e.xLog, e.Modul, e.Funktionsart);
    const bool yLog = LogAchseWirksam(e.yLog, e.Modul, e.Funktionsart);
    TAchsenLage l;
    // With whole-centimetre edges this means u1 >= 0: zero lies on or beyond the left edge. For u1
    // = 0 the y axis moves to 1, and RandLinks = 1 makes the number row start one position later.
    if (m.u1 + 0.5 > 0) {
        l.xNullLinks = true;
        l.xNulldrin = false;
        l.yAchseBeiX = m.u1 + 1;
        l.RandLinks = 1;
    }
    // The wide margin needs two centimetres left of the y axis, so the axis already moves for u1 =
    // -1, to position 1. This overrides the one-centimetre case above.
    if (yLog && e.Rand2cm && m.u1 + 1.5 > 0) {
        l.xNullLinks = true;
        l.xNulldrin = false;
        l.yAchseBeiX = m.u1 + 2;
        l.RandLinks = 2;
    }
    if (m.u2 - 0.5 < 0) {
        l.xNullRechts = true;
        l.xNulldrin = false;
        l.yAchseBeiX = m.u2 - 1;
        l.RandRechts = 1;
    }
    if (m.v1 - 0.5 < 0) {
        l.YnullOben = true;
        l.yNullDrin = false;
        l.xAchseBeiY = m.v1 - 1;
        l.RandOben = 1;
    }
    if (m.v2 + 0.5 > 0) {
        l.yNullunten = true;
        l.yNullDrin = false;
        l.xAchseBeiY = m.v2 + 1;
        l.RandUnten = 1;
    }
    // A logarithmic scale has no zero to cross at, so the other axis gets a fixed place near the
    // lower or left edge and its partner counts as unbroken. The edge flags and margins set above
    // are left as they are.
    if (yLog) {
        l.xAchseBeiY = m.v2 + 1;
        l.yNullDrin = true;
    }
    if (xLog) {
        l.yAchseBeiX = m.u1 + (e.Rand2cm ? 2 : 1);
        l.xNulldrin = true;
    }
    return l;
}

namespace {

constexpr double Pi = std::numbers::pi;
const QString Tahoma = QStringLiteral("Tahoma");
const QString Symbol = QStringLiteral("Symbol");

// Whether the Symbol font is there, asked once per set of registered fonts (asking the font
// database costs a fontconfig lookup at every redraw otherwise).
bool SymbolschriftDa()
{
    static int stand = -1;
    static bool da = false;
    if (stand != ApplicationFontsGeneration()) {
        stand = ApplicationFontsGeneration();
        da = QFontDatabase::hasFamily(Symbol);
    }
    return da;
}

// Decade size from the text of a decade box; 0 when it is not a positive whole number.
int Dekade(const QString &text)
{
    // The logarithmic grid, tick and label loops all test for a positive size first, so a text
    // such as "" or "abc" leaves out those parts instead of failing.
    bool ok = false;
    const int d = text.trimmed().toInt(&ok);
    return ok && d > 0 ? d : 0;
}

// Grid colours: ordinary lines, and the fine and coarse lines of millimetre paper.
struct TGitterfarben
{
    TColor linie, fein, grob;
};

// One row of the grid colour table by the second character of the grid code; a palette index
// 0..3 stands for clFarbe1..clFarbe4, -1 for the fixed colour beside it.
struct TGitterfarbzeile
{
    char buchstabe;
    int liniePalette;
    TColor linie;
    TColor fein;
    int grobPalette;
    TColor grob;
};

// The screen's table and the printer's; the last row of each serves every other character.
constexpr TGitterfarbzeile BildschirmGitterfarben[] = {
    {'a', 1, 0, 0xBFBFDF, 1, 0},       {'b', 2, 0, 0xE6E6E6, 2, 0},
    {'c', 3, 0, 0xC0C0C0, 3, 0},       {'d', -1, 0xB4B4F0, 0xE6E6FF, -1, 0xB4B4F0},
    {'e', -1, 0xA3E0A3, 0xDBF2DB, -1, 0xA3E0A3}, {' ', 0, 0, 0xC0C0C0, -1, 0x808080}};
constexpr TGitterfarbzeile DruckGitterfarben[] = {
    {'a', -1, 0x404080, 0x9191C8, -1, 0x404080}, {'b', -1, 0x808080, 0xC0C0C0, -1, 0x808080},
    {'c', 3, 0, 0xC0C0C0, 3, 0},       {'d', -1, 0xB4B4F0, 0xE6E6FF, -1, 0xB4B4F0},
    {'e', -1, 0xA3E0A3, 0xDBF2DB, -1, 0xA3E0A3}, {' ', 0, 0, 0x808080, -1, clBlack}};

// Picks the line, fine and coarse colours for a letter of the grid code. For example 'a' takes its
// line colour from palette entry 1 on the screen but the fixed 0x404080 in print. Without colour
// the letter and palette are ignored.
TGitterfarben GibGitterfarben(QChar buchstabe, bool druck, const std::array<TColor, 4> &palette, bool farbig)
{
    if (!farbig)
        return {clBlack, 0xC0C0C0, clBlack};
    const auto &tabelle = druck ? DruckGitterfarben : BildschirmGitterfarben;
    // Starts with the last row, so a letter that matches no row, or the blank that stands for a
    // missing one, keeps the general colours.
    const TGitterfarbzeile *z = &tabelle[std::size(tabelle) - 1];
    for (const TGitterfarbzeile &zeile : tabelle)
        if (buchstabe == QLatin1Char(zeile.buchstabe))
            z = &zeile;
    auto farbe = [&](int index, TColor fest) { return index >= 0 ? palette[std::size_t(index)] : fest; };
    return {farbe(z->liniePalette, z->linie), z->fein, farbe(z->grobPalette, z->grob)};
}

// Draws one coordinate system. It holds references to the canvas, scale and settings, so these
// must outlive it, and it is meant to live for a single call of ZeichneKoordinatensystem.
class TAchsenMaler
{
public:
    // U receives the address of this object's own sonderfall_, so a change the text drawers make
    // there is seen by Zeichne. A copy of the painter would still point into the original object.
    TAchsenMaler(TCanvas &canvas, const TMassstab &m, const TAchsenEinstellungen &e, const TAchsenZiel &ziel,
                 bool sonderfall)
        : C(canvas), M(m), E(e), Bildschirm(ziel.Bildschirm), Druck(ziel.Druck), xF(ziel.xFaktor),
          sonderfall_(sonderfall),
          U{m, ziel.xFaktor, ziel.yFaktor, e.farbig, e.DPIFaktor, &sonderfall_, false, ziel.xVersatz,
            ziel.yVersatz, ziel.Druck, ziel.Protokoll}
    {
        xLog = LogAchseWirksam(e.xLog, e.Modul, e.Funktionsart);
        yLog = LogAchseWirksam(e.yLog, e.Modul, e.Funktionsart);
        Dx = Dekade(e.DekadeX);
        Dy = Dekade(e.DekadeY);
        // The first character of the line mode chooses the grid pattern, the second its colour
        // letter. A missing first character means '0', no grid; a missing second one selects the
        // last colour row.
        Stil = e.linemode.isEmpty() ? QLatin1Char('0') : e.linemode[0];
        Farbbuchstabe = e.linemode.size() < 2 ? QLatin1Char(' ') : e.linemode[1];
        // On paper the widths are 0.01 mm each; elsewhere the same physical widths.
        breiteRahmen = Druck ? 1 : int(Round(10 * xF / 1000));
        // Widths follow the scale and are rounded to whole units: xFaktor 100 gives 4 for the axis
        // and Round(0.2) = 0 for the arrow outline.
        breiteAchse = Druck ? 40 : int(Round(40 * xF / 1000));
        breitePfeil = Druck ? 2 : int(Round(2 * xF / 1000));
        // Distance of the y axis from the left edge when x is logarithmic. Ticks and labels left
        // of u1 + a are dropped, in step with the place BerechneAchsenLage chooses.
        a = e.Rand2cm ? 2 : 1;
        symbolDa = SymbolschriftDa();
    }

    TAchsenErgebnis Zeichne();

private:
    int X(long double x) const { return U.BildX(x); }
    int Y(long double y) const { return U.BildY(y); }
    void Linie(long double x1, long double y1, long double x2, long double y2)
    {
        C.MoveTo(X(x1), Y(y1));
        C.LineTo(X(x2), Y(y2));
    }
    void Waagerecht(long double y)
    {
        // The screen carries the line over its last pixel column.
        C.MoveTo(X(M.u1), Y(y));
        C.LineTo(X(Druck ? M.u2 : M.u2 + 0.01L), Y(y));
    }
    void Senkrecht(long double x)
    {
        C.MoveTo(X(x), Y(M.v1));
        C.LineTo(X(x), Y(M.v2));
    }
    void Stift(TColor farbe, int breite, TPenStyle stil = psSolid)
    {
        C.Pen.Color = farbe;
        C.Pen.Width = breite;
        C.Pen.Style = stil;
    }
    // Patterns without grid lines. Zeichne still calls Gitter for '8' and '9', which finds no
    // entry for them and draws nothing.
    bool Gitterlos() const { return Stil == QLatin1Char('0') || Stil == QLatin1Char('8') || Stil == QLatin1Char('9'); }

    void Rahmen();
    void Gitter();
    void LinearesGitter(bool waagerecht, bool senkrecht, int teile);
    void Millimeterpapier();
    // One direction of a logarithmic grid: vertical lines (x) or horizontal ones (y), the
    // decade size and the visible range in cm.
    struct TLogRichtung
    {
        bool senkrecht;
        int D;
        int von;
        int bis;
    };
    TLogRichtung RichtungX() const { return {true, Dx, M.u1, M.u2}; }
    // v2 is the lower edge and v1 the upper one, so they are passed in this order to keep von <=
    // bis, as the range tests in LogLinien require.
    TLogRichtung RichtungY() const { return {false, Dy, M.v2, M.v1}; }
    void Gitterlinie(const TLogRichtung &r, long double p) { r.senkrecht ? Senkrecht(p) : Waagerecht(p); }
    // For every decade position w in wVon..wBis: the decade line in *dekadenfarbe (none when
    // null) and the lines at w + D * log10(k) for k in kVon..kBis that `nimm` accepts (all
    // when null), each only inside the visible range.
    void LogLinien(const TLogRichtung &r, int wVon, int wBis, int kVon, int kBis, bool (*nimm)(int, int),
                   const TColor *dekadenfarbe);
    void LogFeinlinien();
    void LogGrobeLinien(TColor farbe);
    void Achsen();
    void Pfeil(QList<QPoint> ecken);
    void Striche();
    void XZahlen();
    void XNull();
    void XLogZahlen();
    void XTitel();
    void YZahlen();
    void YNull();
    void YLogZahlen();
    void YTitel();

    TColor Farbe(TColor normal) const { return E.farbig ? normal : clBlack; }
    TFont SchriftVon(const TAchsenRecord &r) const
    {
        TFont f = r.Schrift;
        f.Color = Farbe(f.Color);
        return f;
    }
    void Pinsel(bool deckend) { C.Brush.Style = deckend ? bsSolid : bsClear; }
    // Number of a whole-cm position on a linear axis as a label text.
    QString PiOderZahl(int i, int nenner, double faktor);
    // Without the Symbol font the letter p would show as a plain p, so it is replaced by the real
    // pi character for Tahoma. This must go together with SymbolName, which switches on the same
    // flag.
    QString Symboltext(const QString &text) const
    {
        if (symbolDa)
            return text;
        QString t = text;
        t.replace(QLatin1Char('p'), QChar(0x03C0));
        return t;
    }
    QString SymbolName() const { return symbolDa ? Symbol : Tahoma; }
    // dx counts centimetres from the left edge and dy centimetres down from the upper edge, unlike
    // Linie, which takes picture positions. Position x therefore becomes x - u1, and position y
    // becomes v1 - y.
    void Text(const QString &text, double dx, double dy, bool mitte, bool rechts)
    {
        SchreibeAchsenText(C, U, text, Schrift, dx, dy, mitte, rechts);
    }
    // Label row of the x numbers below the top edge.
    double ZahlenzeileX(bool pi) const
    {
        // A smaller value is higher up. With v1 = 5 and the axis at 0, the row above the axis is
        // at 4.46 and the ordinary row below it at 5.075.
        if (E.xZahlenOrt == 1)
            return M.v1 - 0.54 - L.xAchseBeiY;
        return M.v1 + (pi ? (Druck ? 0.07 : 0.055) : 0.075) - L.xAchseBeiY;
    }
    bool XAchseDa() const { return E.xAchse.id == 1; }
    bool YAchseDa() const { return E.yAchse.id == 1; }
    // A place of 10 or more hides the numbers. Place 1 puts them above the x axis or right of the
    // y axis, other places below 10 on the usual side.
    bool XZahlenDa() const { return E.xZahlenOrt < 10; }
    bool YZahlenDa() const { return E.yZahlenOrt < 10; }
    bool XZahlenOben() const { return E.xZahlenOrt == 1; }
    bool YZahlenRechts() const { return E.yZahlenOrt == 1; }

    TCanvas &C;
    const TMassstab &M;
    const TAchsenEinstellungen &E;
    bool Bildschirm;
    bool Druck;
    double xF;
    // Must stay declared before U, which is initialised with the address of this member.
    bool sonderfall_;
    TBeschriftungsUmfeld U;
    bool xLog = false, yLog = false;
    int Dx = 0, Dy = 0;
    QChar Stil, Farbbuchstabe;
    int breiteRahmen = 0, breiteAchse = 0, breitePfeil = 0;
    int a = 1;
    bool symbolDa = false;
    // Filled by Zeichne after frame and grid are drawn; those two do not read it, but everything
    // from Achsen onwards does.
    TAchsenLage L;
    // The painter's font record handed to the text drawers.
    TFont Schrift;
};

// Runs the drawing steps from back to front: frame and grid first, then axes, numbers and titles,
// then the frame once more. Gezeichnet stays at its default when the function leaves before
// setting it, and Lage is filled once the layout is known, even if no axes follow.
TAchsenErgebnis TAchsenMaler::Zeichne()
{
    TAchsenErgebnis ergebnis;
    ergebnis.Sonderfall = sonderfall_;
    // The print job decides itself whether the "3D Geometrie" page gets a coordinate system.
    if (E.GraphikModul == m3DGeometrie && !Druck)
        return ergebnis;
    ergebnis.Gezeichnet = true;

    C.Font.Style = 0;
    C.Font.Color = clBlack;
    C.Font.Name = Tahoma;
    // The canvas font is sized from the scale, for example 11 for xFaktor 40. The labels bring
    // their own font record, Schrift.
    C.Font.Size = int(std::abs(Round(0.275 * xF)));
    C.Font.Orientation = 0;
    Stift(E.clFarbe[2], breiteRahmen);

    if (Gitterlos() || yLog)
        Rahmen();
    if (Stil != QLatin1Char('0'))
        Gitter();
    L = BerechneAchsenLage(M, E);
    ergebnis.Lage = L;
    // These two pages get frame and grid but no axes; the caller still receives the layout. The
    // test below does the same for a printed 3D page with ks3D 4.
    if (E.Modul == mStochastik && (E.StochastikSeite == 0 || E.StochastikSeite == 1))
        return ergebnis;
    if (Druck && E.Modul == m3DGeometrie && E.ks3D == 4)
        return ergebnis;

    // XNull must follow XZahlen, and YNull must follow YZahlen: the zero labels set neither brush
    // nor font size themselves. That is why the brush is made solid again after the zero label and
    // not at the end of the number row.
    Achsen();
    XZahlen();
    XNull();
    C.Brush.Style = bsSolid;
    XLogZahlen();
    XTitel();
    YZahlen();
    YNull();
    C.Brush.Style = bsSolid;
    YLogZahlen();
    YTitel();

    // Axes and labels with a filled background may have covered parts of the frame, so it is drawn
    // again on top.
    if (Gitterlos() || E.yLog || xLog) {
        C.Brush.Style = bsSolid;
        Stift(E.clFarbe[2], breiteRahmen);
        Rahmen();
    }
    ergebnis.Sonderfall = sonderfall_;
    return ergebnis;
}

// Leaves the canvas untouched for a target other than the screen. On the screen it sets its own
// pen, so later steps have to choose theirs again.
void TAchsenMaler::Rahmen()
{
    if (!Bildschirm)
        return;
    Stift(E.clFarbe[2], breiteRahmen);
    Waagerecht(M.v2);
    Waagerecht(M.v1);
    Senkrecht(M.u1);
    Senkrecht(M.u2);
}

// Translates the pattern character into directions, lines per centimetre and pen. Digits draw both
// directions, letters horizontal lines only: '3' is a dotted half-centimetre net, 'c' dashed
// horizontal lines one centimetre apart. A character outside the table draws nothing.
void TAchsenMaler::Gitter()
{
    if (Stil == QLatin1Char('5')) {
        Millimeterpapier();
        return;
    }
    struct TStil
    {
        char zeichen;
        bool senkrecht;
        int teile; // lines per cm
    };
    static const TStil stile[] = {{'1', true, 2}, {'7', true, 2}, {'3', true, 2}, {'2', true, 1}, {'6', true, 1},
                                  {'4', true, 1}, {'a', false, 1}, {'c', false, 1}, {'b', false, 1},
                                  {'d', false, 2}, {'f', false, 2}, {'e', false, 2}};
    const TStil *stil = nullptr;
    for (const TStil &s : stile)
        if (Stil == QLatin1Char(s.zeichen))
            stil = &s;
    if (!stil)
        return;

    const TColor farbe = GibGitterfarben(Farbbuchstabe, Druck, E.clFarbe, E.farbig).linie;
    const QString durchgezogen = QStringLiteral("0125ad");
    const QString gestrichelt = QStringLiteral("67cf");
    // Solid lines take the frame's width. Dashed and dotted ones stay 1 wide, as in the Windows
    // GDI, where a wider simple pen loses its pattern. Characters in neither list are dotted.
    if (durchgezogen.contains(Stil))
        Stift(farbe, breiteRahmen, psSolid);
    else
        Stift(farbe, 1, gestrichelt.contains(Stil) ? psDash : psDot);
    LinearesGitter(true, stil->senkrecht, stil->teile);
}

// Draws the requested directions with the current pen. teile applies to linear axes; a logarithmic
// direction gets its decades and their subdivisions 1 to 9 instead.
void TAchsenMaler::LinearesGitter(bool waagerecht, bool senkrecht, int teile)
{
    if (waagerecht) {
        if (!yLog) {
            // Counting whole steps and dividing keeps rounding errors from adding up and includes
            // both edges: v2 = -2, v1 = 3 and teile = 2 run from -4 to 6, eleven lines.
            for (int i = teile * M.v2; i <= teile * M.v1; ++i)
                Waagerecht(double(i) / teile);
        } else {
            const TColor farbe = C.Pen.Color;
            // Starts well below the picture because a decade that begins outside can still have
            // subdivision lines inside. LogLinien drops whatever falls outside the range.
            LogLinien(RichtungY(), M.v2 - 24, M.v1 - 1, 1, 9, nullptr, &farbe);
        }
    }
    if (senkrecht) {
        if (!xLog) {
            for (int i = teile * M.u1; i <= teile * M.u2; ++i)
                Senkrecht(double(i) / teile);
        } else {
            const TColor farbe = C.Pen.Color;
            LogLinien(RichtungX(), M.u1 - 24, M.u2, 1, 9, nullptr, &farbe);
        }
    }
}

// Walks over whole centimetres, picks those that begin a decade and places the lines inside it by
// logarithm. The pen colour is put back after a decade line, so the subdivisions appear in the
// caller's colour.
void TAchsenMaler::LogLinien(const TLogRichtung &r, int wVon, int wBis, int kVon, int kBis,
                             bool (*nimm)(int, int), const TColor *dekadenfarbe)
{
    if (r.D <= 0)
        return;
    const TColor farbe = C.Pen.Color;
    for (int w = wVon; w <= wBis; ++w) {
        if (!IstDekade(w, r.D))
            continue;
        if (dekadenfarbe && w >= r.von && w <= r.bis) {
            C.Pen.Color = *dekadenfarbe;
            Gitterlinie(r, w);
            C.Pen.Color = farbe;
        }
        for (int k = kVon; k <= kBis; ++k) {
            // With D = 5 and w = 0 the line for k = 2 lies at 1.505 and that for k = 9 at 4.771. A
            // k above 10 lands in the following decade: k = 20 gives 6.505.
            const long double p = w + r.D * Log10Extended(k);
            if ((!nimm || nimm(r.D, k)) && p >= r.von && p <= r.bis)
                Gitterlinie(r, p);
        }
    }
}

// Draws the fine lines of both directions first and the coarse ones afterwards, so that the coarse
// lines stay on top where they coincide.
void TAchsenMaler::Millimeterpapier()
{
    const TGitterfarben farben = GibGitterfarben(Farbbuchstabe, Druck, E.clFarbe, E.farbig);
    const TColor fein = farben.fein, grob = farben.grob;
    Stift(fein, 1);
    if (!yLog) {
        for (int i = 10 * M.v2; i <= 10 * M.v1; ++i)
            Waagerecht(i / 10.0);
    }
    if (!xLog) {
        for (int i = 10 * M.u1; i <= 10 * M.u2; ++i)
            Senkrecht(i / 10.0);
    }
    LogFeinlinien();
    Stift(grob, 1);
    // Half-centimetre lines for the linear directions only. A logarithmic direction is switched
    // off here because LogGrobeLinien supplies its coarse lines.
    LinearesGitter(!yLog, !xLog, 2);
    LogGrobeLinien(grob);
}

void TAchsenMaler::LogFeinlinien()
{
    // The factors 11 to 99 place lines one decade beyond w, so the search has to begin farther
    // outside the picture than for factors 1 to 9.
    if (yLog)
        LogLinien(RichtungY(), M.v2 - 39, M.v1 - 1, 11, 99, LogMillimeterLinie, nullptr);
    if (xLog)
        LogLinien(RichtungX(), M.u1 - 40, M.u2, 11, 99, LogMillimeterLinie, nullptr);
}

void TAchsenMaler::LogGrobeLinien(TColor farbe)
{
    const THLSColor hls = ColorRGBToHLS(farbe);
    const TColor dunkel = ColorHLSToRGB(hls.Hue, hls.Luminance - 40, hls.Saturation);
    C.Pen.Color = farbe;
    // k starts at 2: the line for k = 1 lies exactly on the decade line and would paint the
    // lighter colour over the darker one.
    if (yLog)
        LogLinien(RichtungY(), M.v2 - 24, M.v1 - 1, 2, 9, nullptr, &dunkel);
    if (xLog)
        LogLinien(RichtungX(), M.u1 - 40, M.u2, 2, 9, nullptr, &dunkel);
}

// Fills the arrowhead in black with a thin outline, then restores the white brush and the axis
// width, since Achsen draws its tick marks right after this call.
void TAchsenMaler::Pfeil(QList<QPoint> ecken)
{
    C.Brush.Style = bsSolid;
    C.Brush.Color = clBlack;
    C.Pen.Width = breitePfeil;
    C.Polygon(ecken);
    C.Brush.Color = clWhite;
    C.Pen.Width = breiteAchse;
}

// Draws the axes, their arrowheads and their ticks. The lines end 0.1 cm before the edge with the
// arrow, so that the thick pen does not blunt the tip.
void TAchsenMaler::Achsen()
{
    Stift(clBlack, breiteAchse);
    const int u1 = M.u1, u2 = M.u2, v1 = M.v1, v2 = M.v2;
    static const int dreiStriche[] = {2, 6, 10};
    if (YAchseDa()) {
        const double x = L.yAchseBeiX;
        if (L.yNullDrin)
            Linie(x, v1 - 0.1, x, v2);
        // Zero lies beyond the upper edge, so the axis is broken there: s = 2, 6 and 10 give
        // dashes at 0.15 to 0.26, 0.55 to 0.66 and 0.95 to 1.06 cm from the edge. The last dash
        // carries the crossing at 1 cm, and the solid line starts at 1.35.
        if (L.YnullOben) {
            for (int s : dreiStriche)
                Linie(x, v1 - (s - 0.5) / 10, x, v1 - (s + 0.6) / 10);
            Linie(x, v1 - 1.35, x, v2);
        }
        if (L.yNullunten) {
            Linie(x, v1 - 0.1, x, v2 + 1.35);
            for (int s : dreiStriche)
                Linie(x, v2 + (s - 0.5) / 10, x, v2 + (s + 0.6) / 10);
        }
        Pfeil({QPoint(X(x), Y(v1)), QPoint(X(x - 0.09), Y(v1 - 0.25)), QPoint(X(x + 0.09), Y(v1 - 0.25))});
        // Ticks belong to the numbers, but Art 1 of the axis record asks for them even when the
        // numbers are hidden.
        if (YZahlenDa() || E.yAchse.Art == 1) {
            if (yLog) {
                if (Dy > 0) {
                    for (int w = v2 - 24; w <= v1 - 1; ++w) {
                        if (!IstDekade(w, Dy))
                            continue;
                        // Ticks keep 0.3 cm from the top, clear of the 0.25 cm arrowhead, and
                        // start at v2 + 1, where the x axis stands on a logarithmic y scale.
                        if (w <= v1 - 0.3 && w >= v2 + 1)
                            Linie(x - 0.08, w, x + 0.08, w);
                        // Number styles 2 and 6 label powers of ten only, so the ticks between the
                        // decades are left out as well.
                        if (E.ZahlenStil == 2 || E.ZahlenStil == 6)
                            continue;
                        for (int k = 1; k <= 9; ++k) {
                            const long double y = w + Dy * Log10Extended(k);
                            if (y <= v1 - 0.3 && y >= v2 + 1 && LogUnterteilungY(Dy, k))
                                Linie(x - 0.08, y, x + 0.08, y);
                        }
                    }
                }
            } else {
                for (int y = v2 + 1; y <= v1 - 1; ++y)
                    Linie(x - 0.08, y, x + 0.08, y);
            }
        }
    }
    if (XAchseDa()) {
        const double y = L.xAchseBeiY;
        if (L.xNulldrin)
            Linie(u1, y, u2 - 0.1, y);
        if (L.xNullLinks) {
            // The two-centimetre margin needs a longer break: seven dashes with s = 2, 5, ... 20.
            // The last covers 1.95 to 2.06 cm, around the crossing at 2.
            const bool breit = yLog && E.Rand2cm;
            if (breit) {
                for (int i = 0; i < 7; ++i) {
                    const int s = 3 * i + 2;
                    Linie(u1 + (s - 0.5) / 10, y, u1 + (s + 0.6) / 10, y);
                }
            } else {
                for (int s : dreiStriche)
                    Linie(u1 + (s - 0.5) / 10, y, u1 + (s + 0.6) / 10, y);
            }
            Linie(u1 + (breit ? 2.23 : 1.27), y, u2 - 0.1, y);
        }
        if (L.xNullRechts) {
            Linie(u1, y, u2 - 1.35, y);
            for (int s : dreiStriche)
                Linie(u2 - (s - 0.5) / 10, y, u2 - (s + 0.6) / 10, y);
        }
        Pfeil({QPoint(X(u2), Y(y)), QPoint(X(u2 - 0.25), Y(y + 0.1)), QPoint(X(u2 - 0.25), Y(y - 0.1))});
        if (XZahlenDa() || E.xAchse.Art == 1) {
            if (xLog) {
                if (Dx > 0) {
                    for (int w = u1 - 40; w <= u2 - 1; ++w) {
                        if (!IstDekade(w, Dx))
                            continue;
                        if (w >= u1 && w <= u2 && w >= u1 + a)
                            Linie(w, y - 0.08, w, y + 0.08);
                        if (E.ZahlenStil == 2 || E.ZahlenStil == 6)
                            continue;
                        for (int k = 1; k <= 9; ++k) {
                            const long double x = w + Dx * Log10Extended(k);
                            // The value at this position, needed to decide whether the subdivision
                            // is marked: with D = 4 and faktor 0.25, k = 2 lies at 1.204 and gives
                            // 10^0.301, about 2. XLogZahlen uses the same test, so ticks and
                            // labels match.
                            const double wert = double(std::pow(10.0L, x * M.faktor));
                            if (x >= u1 && x <= u2 && x >= u1 + a && LogUnterteilungX(Dx, k, wert, E.ZahlenStil))
                                Linie(x, y - 0.08, x, y + 0.08);
                        }
                    }
                }
            } else {
                for (int x = u1 + 1; x <= u2 - 1; ++x) {
                    // With the wide margin and u1 of -2 or more, this position lies in the margin,
                    // one centimetre left of u1 + 2. The tick is left out there.
                    if (x == u1 + 1 && yLog && E.Rand2cm && u1 >= -2)
                        continue;
                    Linie(x, y - 0.08, x, y + 0.08);
                }
            }
        }
    }
}

// A denominator above 0 selects a multiple of pi; 0 means a plain number, the position times the
// units per centimetre. The precision of 8 keeps binary rounding noise out of the text.
QString TAchsenMaler::PiOderZahl(int i, int nenner, double faktor)
{
    if (nenner > 0)
        return Symboltext(PiBeschriftung(i, nenner));
    return FloatToTextGeneral(i * static_cast<long double>(faktor), 8);
}

// Labels a linear x axis in three passes: collect the candidate numbers, measure them to find a
// step at which they do not touch, then draw those on that step. It also leaves Schrift and the
// brush ready for XNull.
void TAchsenMaler::XZahlen()
{
    if (!XAchseDa() || !XZahlenDa() || xLog)
        return;
    Pinsel(E.xZahlen.vorne);
    Schrift = SchriftVon(E.xZahlen);
    const double s3 = E.xZahlen.Schrift.Size;
    int nenner = 0;
    bool viertel = false;
    switch (E.xEinheitPosition) {
    case 2: nenner = 3; break;
    case 3: nenner = 2; break;
    case 5: nenner = 1; break;
    default:
        // Quarters of pi have no unit position of their own here and are recognised from the
        // scale, with a tolerance for a rounded factor.
        if (std::fabs(M.faktor - Pi / 4) < 0.001) {
            nenner = 4;
            viertel = true;
        }
        break;
    }
    const bool pi = nenner > 0;
    double shift = 0;
    // Larger type needs more room above the axis: at size 10 the shift is 0, at size 14 it is 0.4
    // * 0.425 = 0.17 cm upwards.
    if (XZahlenOben())
        shift = (s3 / 10 - 1) * (pi ? 0.44 : 0.425);
    struct TZahl
    {
        int i;
        QString text;
    };
    std::vector<TZahl> zahlen;
    // The centimetre at either edge stays free, and one more where the axis is broken: with u1 = 0
    // the first number is at 2. Zero is skipped because XNull and YNull write it.
    for (int i = M.u1 + 1 + L.RandLinks; i <= M.u2 - 1 - L.RandRechts; ++i) {
        if (i == 0 || !ZahlGezeigt(E.xZahlen.Art, i))
            continue;
        // Here -1 lies inside the two-centimetre margin left of the y axis; Achsen leaves out its
        // tick too.
        if (i == -1 && E.Rand2cm && E.yLog && !E.xLog && M.u1 == -2)
            continue;
        zahlen.push_back({i, PiOderZahl(i, nenner, M.faktor)});
    }
    // Numbers too long for their centimetre (six digits at a small unit per centimetre) would
    // run into one line: the row then shows every 2nd, 5th, 10th, ... position only, the
    // positions at whole multiples of that step, each number half a blank's width apart at least.
    const auto schrift = [&] {
        if (pi)
            Schrift.Name = SymbolName();
        C.Font.Name = Schrift.Name;
    };
    // Goes back to Tahoma for quarters of pi only. For the other pi units the Symbol font stays
    // set until XNull resets it.
    const auto zurueck = [&] {
        if (viertel) {
            Schrift.Name = Tahoma;
            C.Font.Name = Tahoma;
        }
    };
    // The columns are measured with the same font and placement as in the drawing loop below.
    // Change both together, or the chosen step no longer fits what is drawn.
    std::vector<std::pair<int, int>> spalten;
    for (const TZahl &z : zahlen) {
        schrift();
        spalten.push_back(MissAchsenText(C, U, z.text, Schrift, z.i - M.u1, ZahlenzeileX(pi) - shift, true, false));
        zurueck();
    }
    int luecke = 1;
    if (!zahlen.empty()) {
        schrift();
        const auto [von, bis] = MissAchsenText(C, U, QStringLiteral(" "), Schrift, 0, ZahlenzeileX(pi) - shift, true, false);
        // Half a blank, but at least 2 device units, so that small type still gets a visible gap.
        luecke = std::max(2, (bis - von) / 2);
        zurueck();
    }
    int schritt = 1;
    // Takes the first step at which no number comes too close to its left neighbour. Numbers 60
    // wide and 40 apart overlap at step 1; at step 2 they are 80 apart and leave 20 free. If no
    // step fits, 1000 remains.
    for (const int versuch : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        schritt = versuch;
        bool frei = true;
        int rechts = std::numeric_limits<int>::min();
        for (std::size_t k = 0; k < zahlen.size() && frei; ++k) {
            // The test uses the position, not the index in the list, so the numbers kept lie at
            // the same distances on both sides of zero.
            if (zahlen[k].i % schritt != 0)
                continue;
            const auto [von, bis] = spalten[k];
            frei = rechts == std::numeric_limits<int>::min() || von >= rechts + luecke;
            rechts = bis;
        }
        if (frei)
            break;
    }
    for (const TZahl &z : zahlen) {
        if (z.i % schritt != 0)
            continue;
        schrift();
        Text(z.text, z.i - M.u1, ZahlenzeileX(pi) - shift, true, false);
        zurueck();
    }
}

// Writes the x axis's zero with the font and brush XZahlen has just set. The record's Rahmen value
// of 1 switches this label on.
void TAchsenMaler::XNull()
{
    // The origin's label stands at the axes' crossing, also where an axis moved inside the
    // edge because its zero lies outside the picture.
    if (!XAchseDa() || !XZahlenDa() || E.xZahlen.Rahmen != 1 || E.xLog)
        return;
    // XZahlen leaves the Symbol font set for these units, so the zero needs the text font back.
    if (E.xEinheitPosition == 2 || E.xEinheitPosition == 3 || E.xEinheitPosition == 5) {
        Schrift.Name = Tahoma;
        C.Font.Name = Tahoma;
    }
    const double s3 = E.xZahlen.Schrift.Size;
    const double shift = XZahlenOben() ? (s3 / 10 - 1) * 0.425 : 0;
    const double dy = ZahlenzeileX(false) - shift;
    const QString null = QStringLiteral("0");
    if (!YAchseDa()) {
        Text(null, -M.u1, dy, true, false);
        return;
    }
    // With a y axis, the zero moves beside it, to the side that carries the y numbers, so that the
    // line does not run through the digit. On a logarithmic y scale it is written only if zero
    // lies clear of the left margin.
    if (!yLog) {
        const double dx = YZahlenRechts() ? L.yAchseBeiX + 0.18 - M.u1 : L.yAchseBeiX - 0.3 - (s3 / 10 - 1) * 0.19 - M.u1;
        Text(null, dx, dy, false, false);
    } else if (!L.xNullRechts && M.u1 < (E.Rand2cm ? -1 : 0)) {
        Text(null, L.yAchseBeiX + 0.18 - M.u1, dy, false, false);
    }
}

// Labels the decades and the accepted subdivisions of a logarithmic x axis. It turns a position
// back into its value as 10^(position * faktor) and leaves the style to FormatiereAchsenzahl.
void TAchsenMaler::XLogZahlen()
{
    if (!XAchseDa() || !XZahlenDa() || !xLog || Dx <= 0)
        return;
    Pinsel(E.xZahlen.vorne);
    Schrift = SchriftVon(E.xZahlen);
    const double s3 = E.xZahlen.Schrift.Size;
    const double dy = ZahlenzeileX(false) - (XZahlenOben() ? (s3 / 10 - 1) * (Druck ? 0.425 : 0.44) : 0);
    const int u1 = M.u1, u2 = M.u2;
    for (int w = u1 - 40; w <= u2 - 1; ++w) {
        if (!IstDekade(w, Dx))
            continue;
        if (w >= u1 && w <= u2 && w >= u1 + a) {
            const QString text = FormatiereAchsenzahl(E.ZahlenStil, double(std::pow(10.0L, w * M.faktor)));
            // The y axis stands at exactly this position, so its label starts 0.05 cm to the right
            // instead of being centred on the line.
            if (w == u1 + a)
                Text(text, L.yAchseBeiX + 0.05 - u1, dy, false, false);
            else
                Text(text, w - u1, dy, true, false);
        }
        for (int k = 1; k <= 9; ++k) {
            const long double x = w + Dx * Log10Extended(k);
            const double wert = double(std::pow(10.0L, x * M.faktor));
            // The formatter may return an empty text, for instance for values between powers of
            // ten in the decade-only styles.
            if (x >= u1 && x <= u2 && x >= u1 + a && LogUnterteilungX(Dx, k, wert, E.ZahlenStil))
                Text(FormatiereAchsenzahl(E.ZahlenStil, wert), double(x - u1), dy, true, false);
        }
    }
    C.Brush.Style = bsSolid;
}

// Places the title either centred near the lower edge or right-aligned at the arrow end of the
// axis, above the line for xTitelOrt 0 and below it otherwise.
void TAchsenMaler::XTitel()
{
    if (!XAchseDa())
        return;
    Schrift = SchriftVon(E.xAchse);
    Pinsel(E.xAchse.vorne);
    const double s1 = E.xAchse.Schrift.Size;
    if (E.xTitelMitte) {
        Text(E.xTitel, (M.u2 - M.u1) / 2.0 + 0.55, (M.v1 - M.v2) - s1 / 24 - 0.03, true, false);
    } else {
        const bool oben = E.xTitelOrt == 0;
        const double zeile = oben ? M.v1 - 0.35 - L.xAchseBeiY : M.v1 + 0.34 - L.xAchseBeiY;
        // Moves larger type away from the axis on either side: at size 20 the title goes 0.21 cm
        // up when above, 0.22 cm down when below.
        const double shift = oben ? (s1 / 10 - 1) * 0.21 : -(s1 / 10 - 1) * 0.22;
        Text(E.xTitel, M.u2 - 0.1 - M.u1, zeile - shift, false, true);
    }
    C.Brush.Style = bsSolid;
}

// Labels a linear y axis. Rows are a centimetre apart, so there is no search for a wider step as
// in XZahlen. YNull relies on the font and brush set here.
void TAchsenMaler::YZahlen()
{
    if (!YAchseDa() || !YZahlenDa() || yLog)
        return;
    Pinsel(E.yZahlen.vorne);
    Schrift = SchriftVon(E.yZahlen);
    const double s4 = E.yZahlen.Schrift.Size;
    const double shift = YZahlenRechts() ? (s4 / 10 - 1) * 0.24 : 0;
    int nenner = 0;
    // Recognises pi, pi/2, pi/3 and pi/4 per centimetre from the scale alone; nenner stays 0 for
    // any other scale.
    for (int n = 1; n <= 4 && nenner == 0; ++n)
        if (std::fabs(M.faktory - Pi / n) < 0.001)
            nenner = n;
    for (int i = M.v2 + 1 + L.RandUnten; i <= M.v1 - 1 - L.RandOben; ++i) {
        if (i == 0 || !ZahlGezeigt(E.yZahlen.Art, i))
            continue;
        QString text;
        if (nenner > 0) {
            Schrift.Name = SymbolName();
            C.Font.Name = Schrift.Name;
            text = PiOderZahl(i, nenner, M.faktory);
        } else if (E.yZweiDezimale) {
            text = FloatToTextFixed(i * static_cast<long double>(M.faktory), 15, 2);
        } else {
            text = PiOderZahl(i, 0, M.faktory);
        }
        // Numbers on the right start 0.18 cm after the axis; those on the left are right-aligned
        // and end 0.12 cm before it, so their last digits line up.
        if (YZahlenRechts())
            Text(text, L.yAchseBeiX + 0.18 - M.u1, M.v1 - i - 0.21 - shift, false, false);
        else
            Text(text, L.yAchseBeiX - 0.12 - M.u1, M.v1 - i, false, true);
        if (nenner > 0) {
            Schrift.Name = Tahoma;
            C.Font.Name = Tahoma;
        }
    }
}

// Writes the y axis's zero. It returns early under the same conditions as YZahlen, so the font and
// brush from there are in place whenever it draws.
void TAchsenMaler::YNull()
{
    if (!YAchseDa() || !YZahlenDa() || yLog || E.yZahlen.Rahmen != 1)
        return;
    const double s4 = E.yZahlen.Schrift.Size;
    const QString null = QStringLiteral("0");
    if (XAchseDa()) {
        const double shift = XZahlenOben() ? (s4 / 10 - 1) * 0.425 : 0;
        const double dx =
            YZahlenRechts() ? L.yAchseBeiX + 0.18 - M.u1 : L.yAchseBeiX - 0.3 - (s4 / 10 - 1) * 0.19 - M.u1;
        if (E.xLog) {
            if (XZahlenOben())
                Text(null, dx, M.v1 + 0.1 - shift, false, false);
            else if (L.yNullDrin)
                Text(null, dx, M.v1 - 0.54 - L.xAchseBeiY - shift, false, false);
        } else {
            // The same place as in XNull for a linear y axis: if both zeros are switched on and
            // the number fonts have equal size, they fall on one another and read as a single 0.
            Text(null, dx, ZahlenzeileX(false) - shift, false, false);
        }
    } else if (YZahlenRechts()) {
        // Without an x axis there is no crossing to avoid, so the zero stands where YZahlen would
        // have put position 0.
        Text(null, L.yAchseBeiX + 0.18 - M.u1, M.v1 - 0.21 - (s4 / 10 - 1) * 0.24, false, false);
    } else {
        Text(null, L.yAchseBeiX - 0.12 - M.u1, M.v1, false, true);
    }
}

// Labels the decades and accepted subdivisions of a logarithmic y axis, with the value computed as
// 10^(y * faktory).
void TAchsenMaler::YLogZahlen()
{
    if (!YAchseDa() || !YZahlenDa() || !yLog || Dy <= 0)
        return;
    Pinsel(E.yZahlen.vorne);
    Schrift = SchriftVon(E.yZahlen);
    const double s4 = E.yZahlen.Schrift.Size;
    const bool rechts = YZahlenRechts();
    const double shift = rechts ? (s4 / 10 - 1) * 0.24 : 0;
    const int v1 = M.v1, v2 = M.v2;
    auto beschrifte = [&](long double y, bool unterste) {
        const QString text = FormatiereAchsenzahl(E.ZahlenStil, double(std::pow(10.0L, y * M.faktory)));
        const double abstand = double(v1 - y);
        // The lowest decade lies on the x axis, so its label is lifted clear of the line: at size
        // 10 by 0.52 cm on the right instead of 0.21, and by 0.3 cm on the left instead of none.
        if (rechts)
            Text(text, L.yAchseBeiX + 0.18 - M.u1, unterste ? abstand - 0.02 - s4 / 20 : abstand - 0.21 - shift, false,
                 false);
        else
            Text(text, L.yAchseBeiX - 0.12 - M.u1, unterste ? abstand - 0.1 - s4 / 50 : abstand, false, true);
    };
    for (int w = v2 - 24; w <= v1 - 1; ++w) {
        if (!IstDekade(w, Dy))
            continue;
        if (w <= v1 - 0.3 && w >= v2 + 1)
            beschrifte(w, w == v2 + 1);
        // Subdivisions pass false even near the bottom; the lifted position is kept for the decade
        // at v2 + 1.
        for (int k = 1; k <= 9; ++k) {
            const long double y = w + Dy * Log10Extended(k);
            if (y <= v1 - 0.3 && y >= v2 + 1 && LogUnterteilungY(Dy, k))
                beschrifte(y, false);
        }
    }
    C.Brush.Style = bsSolid;
}

// Places the title beside the arrow, left of the axis for yTitelOrt above 0 and right of it
// otherwise, or turned along the left edge at half the picture's height.
void TAchsenMaler::YTitel()
{
    if (!YAchseDa())
        return;
    Schrift = SchriftVon(E.yAchse);
    Pinsel(E.yAchse.vorne);
    const double s2 = E.yAchse.Schrift.Size;
    const bool links = E.yTitelOrt > 0;
    const double shift = links ? -(s2 / 10 - 1) * 0.22 : (s2 / 10 - 1) * 0.21;
    if (E.yTitelHoch)
        SchreibeAchsenTextGedreht(C, U, E.yTitel, Schrift, E.Rand2cm ? 0.4 : 0.05, (M.v1 - M.v2) / 2.0);
    else if (links)
        Text(E.yTitel, L.yAchseBeiX - 0.2 - M.u1, 0.35 - shift, false, true);
    else
        Text(E.yTitel, L.yAchseBeiX + 0.2 - M.u1, 0.15, false, false);
    C.Brush.Style = bsSolid;
}

} // namespace

// Builds a painter for this one call, so no pen, font or layout state carries over to the next
// drawing.
TAchsenErgebnis ZeichneKoordinatensystem(TCanvas &Canvas, const TMassstab &m, const TAchsenEinstellungen &e,
                                         const TAchsenZiel &Ziel, bool Sonderfall)
{
    TAchsenMaler maler(Canvas, m, e, Ziel, Sonderfall);
    return maler.Zeichne();
}

// Short form for callers without a print job: Druck, the offsets and the record keep the defaults
// of TAchsenZiel.
TAchsenErgebnis ZeichneKoordinatensystem(TCanvas &Canvas, const TMassstab &m, const TAchsenEinstellungen &e,
                                         bool Bildschirm, double xFaktor, double yFaktor, bool Sonderfall)
{
    TAchsenZiel ziel;
    ziel.Bildschirm = Bildschirm;
    ziel.xFaktor = xFaktor;
    ziel.yFaktor = yFaktor;
    return ZeichneKoordinatensystem(Canvas, m, e, ziel, Sonderfall);
}
