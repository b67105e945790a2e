/*
 * Works out the measures of the object under construction for the current mode, leaves them as
 * numbers and texts in the shared flags and tick context, and paints them as framed boxes at the
 * bottom left of the canvas. GibInfolage gathers the window's state, and ZeichneInfokasten passes
 * it through the sections of TInfokaesten, which test the mode, write their measures and append
 * boxes. TMaler then paints what was collected. The sections share f and k and run in a fixed
 * order, so a later one can overwrite values an earlier one left. Measuring also happens with a
 * null canvas or a hidden box.
 */
#include "geometry2d/info_box.h"

#include "platform/control_lookup.h"
#include "document/record_types.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/prompt_box.h"
#include "geometry2d/tool_selector.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"
#include "shell/program_start.h"
#include "shell/start_state.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QComboBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Blue sits in the high byte and red in the low one: kRot is 0x0000FF, and kOrange, 0x0080FF, is
// full red with half green.
constexpr TColor kSchwarz = 0x000000, kWeiss = 0xFFFFFF, kRot = 0x0000FF, kBlau = 0xFF0000, kGruen = 0x008000,
                 kGrau = 0x808080, kSilber = 0xC0C0C0, kLimette = 0x00FF00, kOrange = 0x0080FF, kFuchsia = 0xFF00FF,
                 kMarine = 0x800000, kSchiefer = 0xBF8080;

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

double Abstand(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

// The points P1 .. P8 of the object under construction.
struct TEckpunkte
{
    // Element 0 is padding, so that an index equals the point's number. The coordinates are copied
    // at construction, so later writes to the flags do not move these points.
    double x[9], y[9];
    explicit TEckpunkte(const TFlagge &f)
        : x{0, f.x, f.x2, f.x3, f.x4, f.x5, f.x6, f.x7, f.x8}, y{0, f.y, f.y2, f.y3, f.y4, f.y5, f.y6, f.y7, f.y8}
    {
    }
    double d(int i, int j) const { return Abstand(x[i], y[i], x[j], y[j]); }
};

// The value arrives as finished text. The name goes through fromUtf8 because callers pass Greek
// letters: "α" and "90" give "α = 90°".
QString Winkel(const char *name, const QString &wert)
{
    return QString::fromUtf8(name) + QStringLiteral(" = ") + wert + QStringLiteral("°");
}

// One box: its rows of texts in columns or at given places, its frame colour and font size
// (0: the section's), its width sample or minimum.
struct TZelle
{
    QString text;
    TColor farbe;
    // Any negative value counts as "by column", so the -2 set by zweiTexte is a placeholder until
    // hinter fills in the measured place.
    int x = -1; // fixed place; -1: by column
};

struct TKasten
{
    // Many boxes are built with positional braces, so the order of these fields matters. A field
    // inserted in the middle would shift the values after it.
    TColor rahmen = kBlau;
    int groesse = 0;
    std::vector<std::vector<TZelle>> zeilen;
    QString muster;       // width sample
    int mindestens = 0;   // minimum width
    int spalten = 0;      // columns of width W(muster); 0: one text column
};

class TMaler
{
public:
    TMaler(TCanvas &c, int H) : c(c), H(H) {}

    void Zeichne(const TKasten &k)
    {
        // Size 0 keeps whatever size the canvas font has. Size and style must be set before
        // anything is measured, because the row height and the widths below come from the current
        // font.
        if (k.groesse > 0)
            c.Font.Size = k.groesse;
        c.Font.Style = 0;
        const int h = c.TextHeight(Sprachtext(215));
        const int n = int(k.zeilen.size());
        int rechts;
        if (k.spalten > 0) {
            // Text starts at x = 12 and 7 pixels stay free on the right, which makes 19. Three
            // columns of 100 pixels begin at 12, 112 and 212, and the frame ends at 319. The cell
            // texts are not measured here, so the sample must be at least as wide as the widest of
            // them.
            rechts = k.spalten * c.TextWidth(k.muster) + 19;
        } else {
            int w = std::max(k.mindestens, c.TextWidth(k.muster));
            for (const auto &zeile : k.zeilen) {
                int breite = 0;
                // A text at a fixed place is counted from the left margin of 12: at x = 60 and 40
                // pixels wide it needs 88, and the right edge becomes 107, again 7 pixels behind
                // the text. Cells by column all start at 12 in this mode, so the widest one
                // decides.
                for (const TZelle &z : zeile)
                    breite = std::max(breite, (z.x < 0 ? 0 : z.x - 12) + c.TextWidth(z.text));
                w = std::max(w, breite);
            }
            rechts = w + 19;
        }
        c.Pen.Color = k.rahmen;
        c.Pen.Width = 1;
        c.Pen.Style = psSolid;
        c.Brush.Color = kWeiss;
        c.Brush.Style = bsSolid;
        // The box grows upwards from the bottom edge. With H = 400, two rows and h = 16 the frame
        // runs from 357 to 395 and the rows start at 360 and 376, which leaves 3 pixels above and
        // below the text.
        c.Rectangle(5, H - 11 - n * h, rechts, H - 5);
        // A clear brush keeps the texts from filling their own background over the frame or a
        // neighbouring text. The solid brush is put back after the last row.
        c.Brush.Style = bsClear;
        const int spalte = k.spalten > 0 ? c.TextWidth(k.muster) : 0;
        for (int i = 0; i < n; ++i) {
            const int y = H - 8 - (n - i) * h;
            for (std::size_t j = 0; j < k.zeilen[std::size_t(i)].size(); ++j) {
                const TZelle &z = k.zeilen[std::size_t(i)][j];
                c.Font.Color = z.farbe;
                c.TextOut(z.x >= 0 ? z.x : 12 + int(j) * spalte, y, z.text);
            }
        }
        c.Brush.Style = bsSolid;
    }

    TCanvas &c;
    int H;
};

// The colours of the quadrilateral kit's texts by type: b, c, d, alpha, beta.
struct TViereckfarben
{
    // Side a and the angles γ and δ are missing here because Vieleckmasse gives them the same
    // colour for every type.
    TColor b, c, d, alpha, beta;
};
const TViereckfarben kViereckfarben[7] = {
    {kRot, kRot, kRot, kSilber, kSilber},     {kBlau, kRot, kBlau, kSilber, kSilber},
    {kRot, kRot, kRot, kGruen, kSilber},      {kBlau, kRot, kBlau, kGruen, kSilber},
    {kBlau, kGruen, kSilber, kSilber, kSchwarz}, {kSilber, kGruen, kSilber, kSilber, kSilber},
    {kSilber, kSilber, kRot, kSilber, kSilber},
};

} // namespace

// Variant II is tested first, so it also decides for the quadrilateral kit. Outside the geometry
// module both tests fail and the length gets one decimal, even in the kit's mode.
QString Laengentext(double laenge, const TInfolage &l)
{
    if (l.geometrie && l.varianteII)
        return FloatToTextFixed(laenge, 4, 2);
    if (l.modus == mdViereckbaukasten && l.geometrie)
        return FloatToTextGeneral(laenge, 3, 0);
    return FloatToTextFixed(laenge, 3, 1);
}

namespace {

// The boxes of one drawing: what the sections read and the boxes they add, one routine per kind
// of construction.
struct TInfokaesten
{
    // May be null. A section that measures text or sets the font has to test it first, while the
    // measures themselves are written in either case.
    TCanvas *c;
    TVorschaukontext &k;
    TFlagge &f;
    const TInfolage &l;
    const int modus;
    const TEckpunkte p;
    const bool I, II; // the first or second variant of the geometry measures
    std::vector<TKasten> kaesten;

    // Sets number and text together, so that f.radius and f.radiuss describe the same length.
    void laenge(double d)
    {
        f.radius = d;
        f.radiuss = Laengentext(d, l);
    }
    void Parabeln();
    void LotAbstand();
    void Dreiecksbaukasten();
    void Vieleckmasse();
    void Punktabstand();
    void Kreis();
    void Geraden();
    void Senkrechte();
};

// Parabolas: the equation in normal and vertex form.
void TInfokaesten::Parabeln()
{
    if (In(modus,
           {mdParabelgleichung, mdParabelgleichungK1, mdParabelgleichungK2, mdNormalparabel,
            mdParabelDreiPunkteK2})) {
        // Two modes have a blue frame and a red normal form; the other three have a red frame and
        // a grey normal form. The first row takes the frame's colour in both cases.
        const bool blau = modus == mdNormalparabel || modus == mdParabelDreiPunkteK2;
        SchreibeNormalform(k, modus, l.parabel);
        SchreibeScheitelform(k, modus, l.parabel);
        TKasten b;
        b.rahmen = blau ? kBlau : kRot;
        b.muster = modus == mdParabelgleichungK2 ? QStringLiteral("y = -0,229x² -0,924x +0,64044")
                   : modus == mdParabelDreiPunkteK2 ? QStringLiteral("y = -0,229x² -0,924x +0,640441")
                                  : QStringLiteral("y = x² +0,694x +3,3644");
        // The texts are copied into the cells, so the box has to be built after both Schreibe
        // calls have worked on k.
        b.zeilen = {{{k.Gleichung, b.rahmen}}, {{k.Normalform, blau ? kRot : kGrau}}};
        kaesten.push_back(b);
    }
}

// The distance at the third step of the perpendicular and the parallel.
void TInfokaesten::LotAbstand()
{
    if (modus == mdSenkrechteK2 || modus == mdParalleleK2) {
        // The length runs from P3 to P4. It goes through laenge first because the text below is
        // put together from f.radiuss.
        laenge(p.d(3, 4));
        k.Messtext = QString::fromLatin1(modus == mdSenkrechteK2 ? "d(SC) = " : "d = ") + f.radiuss;
        kaesten.push_back({kBlau,
                           0,
                           {{{k.Messtext, modus == mdSenkrechteK2 ? kRot : kBlau}}},
                           QStringLiteral("y = x² +0,69")});
    }
}

// The triangle kit: the sides and, in the second variant, the angles.
void TInfokaesten::Dreiecksbaukasten()
{
    if (modus == mdDreiecksbaukasten && l.geometrie) {
        // The side index is also the colour index: sides use f.Farbe[0] to f.Farbe[2], and the
        // angles added below use f.Farbe[3] to f.Farbe[5].
        const auto seite = [this](const char *n, double w, int i) {
            return TZelle{QString::fromLatin1(n) + FloatToTextGeneral(w, 4, 0), f.Farbe[i]};
        };
        TKasten b;
        b.spalten = 3;
        b.zeilen = {{seite("a = ", f.a, 0), seite("b = ", f.b, 1), seite("c = ", f.c, 2)}};
        if (I) {
            b.muster = QStringLiteral("a = 3,12345");
        } else {
            b.muster = QStringLiteral("a = 3,123456789");
            std::vector<TZelle> winkel;
            // The order 1, 3, 2 is needed: in a triangle β is stored in winkel3s and γ in
            // winkel2s. The box for mdDreieckK2 in Vieleckmasse reads them the same way.
            const QString *texte[3] = {&f.winkel1s, &f.winkel3s, &f.winkel2s};
            const char *namen[3] = {"α", "β", "γ"};
            for (int i = 0; i < 3; ++i) {
                k.Messtext = Winkel(namen[i], *texte[i]);
                winkel.push_back({k.Messtext, f.Farbe[3 + i]});
            }
            b.zeilen.push_back(winkel);
        }
        kaesten.push_back(b);
    }
}

// The measures of polygons, arcs, angles and the quadrilateral kit.
void TInfokaesten::Vieleckmasse()
{
    if (In(modus, {mdWinkelK2, mdKreisbogenK3, mdDreieckK2, mdViereckK2, mdViereckK3, mdViereckbaukasten})
        || modus > mdVieleckK1) {
        // First pass: one side is measured, from the general case to the special ones. P3 to P2 is
        // the default, and the tests below replace it for later steps. mdKreisbogenK3 keeps the
        // radius it finds in f.
        if (modus != mdKreisbogenK3)
            f.radius = p.d(3, 2);
        if (In(modus, {mdViereckK3, mdViereckbaukasten, mdVieleckK3}))
            f.radius = p.d(4, 3);
        // Mode 2505, for example, measures P6 to P5, gets the label "e = " from the table further
        // down and ends up in k.Messtext.
        const std::pair<int, std::pair<int, int>> weitere[] = {{2504, {4, 5}}, {2505, {6, 5}}, {2506, {6, 7}}, {2507, {7, 8}}};
        for (const auto &[w, ij] : weitere)
            if (modus == w)
                f.radius = p.d(ij.first, ij.second);
        f.radiuss = Laengentext(f.radius, l);
        if (modus == mdDreieckK2)
            k.Messtext = QStringLiteral("a = ") + f.radiuss;
        // The text of side b is also kept in f.merks2, because the box of mdViereckK3 shows it in
        // a later step, when f.radius holds other lengths.
        if (In(modus, {mdWinkelK2, mdKreisbogenK3, mdViereckK2, mdVieleckK2})) {
            k.Messtext = QStringLiteral("b = ") + f.radiuss;
            f.merks2 = k.Messtext;
        }
        // The kit shows four sides at once. At this point f.radius already holds P4 to P3 for side
        // c, so b is measured separately and leaves f.radius alone.
        if (modus == mdViereckbaukasten)
            f.merks2 = QStringLiteral("b = ") + (II ? FloatToTextFixed(p.d(3, 2), 4, 2) : FloatToTextGeneral(p.d(3, 2), 3, 0));
        const std::pair<int, const char *> namen[] = {{2403, "c = "}, {2503, "c = "}, {3300, "c = "}, {2504, "d = "},
                                                      {2505, "e = "}, {2506, "f = "}, {2507, "g = "}};
        for (const auto &[w, n] : namen)
            if (modus == w)
                k.Messtext = QString::fromLatin1(n) + f.radiuss;
        // Second pass: f.radius is reused for the distance back to P1, taken from P3 by default,
        // from P4 for the quadrilaterals and from P8 for mdVieleckK7. The first length survives as
        // text in k.Messtext, which must therefore be written before this line. T stays empty in
        // modes without a closing side.
        if (modus != mdKreisbogenK3)
            f.radius = p.d(3, 1);
        if (modus == mdViereckK3 || modus == mdViereckbaukasten)
            f.radius = p.d(4, 1);
        if (modus == mdVieleckK7)
            f.radius = p.d(8, 1);
        f.radiuss = Laengentext(f.radius, l);
        QString T;
        if (modus == mdDreieckK2)
            T = QStringLiteral("b = ") + f.radiuss;
        else if (modus == mdViereckK3 || modus == mdViereckbaukasten)
            T = QStringLiteral("d = ") + f.radiuss;
        else if (modus == mdVieleckK7)
            T = QStringLiteral("h = ") + f.radiuss;
        // Modes that have a closing side T get the larger minimum width, because two texts may
        // share their row.
        const int m = In(modus, {mdDreieckK2, mdViereckK3, mdVieleckK7, mdViereckbaukasten}) ? 120 : 65;

        // One row: T at the left, the side text after it.
        const auto zweiTexte = [&](TColor farbeT, TColor farbeM, int groesse) {
            // T is the first cell but the second part of the sample. The sample only supplies a
            // width, so its order does not matter.
            TKasten b{kBlau, groesse, {}, k.Messtext + QStringLiteral("  ") + T + QStringLiteral("  "), m};
            b.zeilen = {{{T, farbeT, 12}, {k.Messtext, farbeM, -2}}};
            return b;
        };
        // Measures T with the canvas font as it is now. Callers set the style, and the size where
        // the box has its own, beforehand; otherwise the gap would not match the font Zeichne
        // uses. Without a canvas the place stays at -2, and nothing is drawn.
        const auto hinter = [&](TKasten b) {
            // The side text's place: behind T and three blanks.
            if (c)
                b.zeilen[0][1].x = 12 + c->TextWidth(T + QStringLiteral("   "));
            return b;
        };
        // An empty second text gives a box of one row. A given one is added as a second row in the
        // same colour.
        const auto einzeln = [&](TColor farbe, const QString &zweite, int groesse) {
            TKasten b{kBlau, groesse, {{{k.Messtext, farbe}}}, zweite.isEmpty() ? k.Messtext : zweite, m};
            if (!zweite.isEmpty())
                b.zeilen.push_back({{zweite, farbe}});
            return b;
        };
        // This chain adds at most one box. When no branch fits, for instance with a polygon mode
        // outside the geometry module, the measures above are still stored.
        if (In(modus, {mdWinkelK2, mdKreisbogenK3})) {
            const QString a = Winkel("α", f.winkel1s);
            kaesten.push_back({kBlau, 0, {{{a, kOrange}}}, QStringLiteral("y = x² +0,69")});
        } else if (modus == mdDreieckK2 && I) {
            if (c)
                c->Font.Style = 0;
            kaesten.push_back(hinter(zweiTexte(kBlau, kRot, 0)));
        } else if (modus == mdDreieckK2 && II) {
            kaesten.push_back({kBlau, 0,
                               {{{k.Messtext, kRot}, {T, kBlau}, {f.merks, kGruen}},
                                {{Winkel("α", f.winkel1s), kRot}, {Winkel("β", f.winkel3s), kBlau}, {Winkel("γ", f.winkel2s), kGruen}}},
                               QStringLiteral("y = x² +0,694x +33"), 0, 3});
        } else if (In(modus, {mdViereckK2, mdVieleckK2}) && II) {
            kaesten.push_back(einzeln(kOrange, Winkel("β", f.winkel3s), 10));
        } else if (In(modus, {mdViereckK2, mdVieleckK2}) && I) {
            kaesten.push_back(einzeln(kOrange, {}, 10));
        } else if (modus == mdViereckbaukasten && l.geometrie) {
            // The combo box index can be -1 when nothing is selected. The clamp turns that into
            // type 0 and keeps any other value inside the seven rows of the table.
            const TViereckfarben &v = kViereckfarben[std::clamp(l.viereckart, 0, 6)];
            TKasten b{kBlau, 10, {{{f.merks, kRot}, {f.merks2, v.b}, {k.Messtext, v.c}, {T, v.d}}}, QStringLiteral("y = x² +0,693"), 0, 4};
            if (II)
                b.zeilen.push_back({{Winkel("α", f.winkel1s), v.alpha}, {Winkel("β", f.winkel2s), v.beta},
                                    {Winkel("γ", f.winkel3s), kSilber}, {Winkel("δ", f.winkel4s), kSilber}});
            kaesten.push_back(b);
        } else if (modus == mdViereckK3 && II) {
            kaesten.push_back({kBlau, 10,
                               {{{f.merks, kGruen}, {f.merks2, kOrange}, {k.Messtext, kBlau}, {T, kRot}},
                                {{Winkel("α", f.winkel1s), kGruen}, {Winkel("β", f.winkel2s), kOrange},
                                 {Winkel("γ", f.winkel3s), kBlau}, {Winkel("δ", f.winkel4s), kRot}}},
                               QStringLiteral("y = x² +0,694x +"), 0, 4});
        } else if (modus == mdViereckK3 && I) {
            if (c)
                c->Font.Style = 0;
            kaesten.push_back(hinter(zweiTexte(kRot, kBlau, 0)));
        } else if (modus >= mdVieleckK3 && modus <= mdVieleckK6 && l.geometrie) {
            const TColor farben[4] = {kRot, kFuchsia, kBlau, kMarine};
            const char *namen4[4] = {"γ", "δ", "ε", "ζ"};
            const QString *winkel[4] = {&f.winkel3s, &f.winkel4s, &f.winkel5s, &f.winkel6s};
            // Relies on consecutive mode numbers from 2503. Mode 2505 gives i = 2 and so picks
            // blue, "ε" and winkel5s, matching side e.
            const int i = modus - 2503;
            kaesten.push_back(einzeln(farben[i], II ? Winkel(namen4[i], *winkel[i]) : QString(), 10));
        } else if (modus == mdVieleckK7 && II && f.drin == 0) {
            kaesten.push_back({kBlau, 10,
                               {{{k.Messtext, kSchiefer}, {T, kLimette}},
                                {{Winkel("η", f.winkel7s), kSchiefer}, {Winkel("θ", f.winkel8s), kLimette}}},
                               QStringLiteral("y = x² +0,6932"), 0, 2});
        } else if (modus == mdVieleckK7 && II) {
            const QString eta = Winkel("η", f.winkel7s);
            kaesten.push_back({kBlau, 10, {{{k.Messtext, kSchiefer}}, {{eta, kSchiefer}}}, QStringLiteral("y = x² +0,69")});
        } else if (modus == mdVieleckK7 && I) {
            if (c) {
                // The box is drawn at size 10, so hinter has to measure at size 10 as well.
                c->Font.Size = 10;
                c->Font.Style = 0;
            }
            kaesten.push_back(hinter(zweiTexte(kLimette, kSchiefer, 10)));
        }
    }
}

// The distance of two points.
void TInfokaesten::Punktabstand()
{
    if (In(modus,
           {mdGeradeK1, mdStreckeK1, mdHalbgeradeK1, mdVektorK1, mdSenkrechteK1, mdParalleleK1,
            mdMittelsenkrechteK1, mdMittelpunktK1, mdViereckbaukasten, mdWinkelK1, mdKreisbogenK1,
            mdKreisbogenK2, mdDreieckK1, mdViereckK1, mdVieleckK1})) {
        // The length runs from P1 to P2. The label depends on the mode: c in a triangle, a in
        // other polygons, r for angles and arcs, d otherwise.
        laenge(p.d(2, 1));
        const char *name = modus == mdDreieckK1                         ? "c = "
            : In(modus, {mdViereckK1, mdVieleckK1, mdViereckbaukasten}) ? "a = "
            : In(modus, {mdWinkelK1, mdKreisbogenK1, mdKreisbogenK2})   ? "r = "
                                                                        : "d = ";
        k.Messtext = QString::fromLatin1(name) + f.radiuss;
        if (modus == mdWinkelK1 || modus == mdKreisbogenK1)
            f.richtung = 0;
        // The first side's text is kept for later steps: the boxes of mdDreieckK2 and mdViereckK3
        // show it beside the sides measured then.
        f.merks = k.Messtext;
        // The kit gets no box here because Vieleckmasse has already added one. As this section
        // runs after it, the f.merks written here is read by the kit's box on the next call, and
        // f.radius ends as side a.
        if (modus != mdViereckbaukasten) {
            const bool grau = In(modus, {mdGeradeK1, mdHalbgeradeK1, mdSenkrechteK1, mdParalleleK1});
            kaesten.push_back({kBlau, 0, {{{k.Messtext, grau ? kGrau : kGruen}}}, QStringLiteral("y = x² +0,6")});
        }
    }
}

// The circle: its centre and radius.
void TInfokaesten::Kreis()
{
    if (modus == mdKreisK1) {
        // The radius is not measured from points here: f.radius must already hold it, and just its
        // text is renewed.
        f.radiuss = Laengentext(f.radius, l);
        const QString M = QStringLiteral("M(") + FloatToText(f.x) + QLatin1Char('|') + FloatToText(f.y) + QStringLiteral(")   ");
        k.Messtext = QStringLiteral("r = ") + f.radiuss;
        TKasten b{kGruen, 0, {{{M, kGruen, 12}, {k.Messtext, kRot, 12}}}, QStringLiteral("y = x² +0,694x +3,3644")};
        if (c) {
            c->Font.Style = 0;
            // The radius follows directly behind the centre. The three blanks at the end of M make
            // the gap, and the style is reset first so that M is measured as it will be drawn.
            b.zeilen[0][1].x = 12 + c->TextWidth(M);
        }
        kaesten.push_back(b);
    }
}

// Lines: their equation.
void TInfokaesten::Geraden()
{
    if (In(modus,
           {mdTangente, mdParallelen, mdParallelenK1, mdGeradeZweiPunkteK1, mdGeradengleichungK1,
            mdSekanteK1})) {
        // Both routines are followed by the same box, which takes its text from k.Gleichung. The
        // muster strings below differ just to give the modes different least widths.
        if (modus == mdGeradeZweiPunkteK1)
            SchreibeGeradengleichung(k, l.mOK);
        else
            SchreibeTangentengleichung(k, modus, l.mOK, l.tangentenModus);
        const QString muster = modus == mdTangente   ? QStringLiteral("y = x² +0,694x +3,3644")
                               : modus == mdParallelen ? QStringLiteral("y = x² +0,694x +")
                                            : QStringLiteral("y = x² +0,694x +3,36");
        kaesten.push_back({kBlau, 0, {{{k.Gleichung, kBlau}}}, muster});
    }
}

// The vertical line: its equation.
void TInfokaesten::Senkrechte()
{
    if (modus == mdSenkrechteXa) {
        k.Gleichung = QStringLiteral("x = ") + l.anzeigeL;
        kaesten.push_back({kGruen, 0, {{{k.Gleichung, kGruen}}}, QStringLiteral("y = x² +0,6")});
    }
}

} // namespace

void ZeichneInfokasten(TCanvas *c, TVorschaukontext &k, TFlagge &f, const TInfolage &l)
{
    // The points are copied from f before any section writes to it. The sections then run one
    // after the other on the same f and k, and their order decides whose radius, radiuss and
    // Messtext remain.
    TInfokaesten b{c, k, f, l, l.modus, TEckpunkte(f), l.geometrie && !l.varianteII, l.geometrie && l.varianteII, {}};
    b.Parabeln();
    b.LotAbstand();
    b.Dreiecksbaukasten();
    b.Vieleckmasse();
    b.Punktabstand();
    b.Kreis();
    b.Geraden();
    b.Senkrechte();
    const std::vector<TKasten> &kaesten = b.kaesten;
    // Leaves after the measures are written, so a caller without a canvas still gets them.
    if (!c)
        return;
    if (!l.ausgeblendet) {
        TMaler maler(*c, l.H);
        // The boxes share one anchor at the bottom left, so a later box would cover an earlier
        // one.
        for (const TKasten &b : kaesten)
            maler.Zeichne(b);
    }
    c->Font.Style = 0;
}

TInfolage GibInfolage(const TGraphik &g)
{
    TInfolage l;
    l.modus = Modusnummer;
    l.geometrie = AktuellesModul() == mGeometrie;
    // The setting is stored the other way round: GeometrieEinfach false means variant II.
    l.varianteII = !Einstellungen.GeometrieEinfach;
    // The kit is built on its first use: until then its type is the one it starts with (the
    // preview asks on every tick, so it does not build the kit).
    if (const QWidget *kit = GibFormularFallsGebaut(QStringLiteral("VierecksbaukastenDlg")))
        if (const auto *w = GibElement<QComboBox>(kit, QStringLiteral("w")))
            l.viereckart = w->currentIndex();
    // A missing button counts as not hidden. A missing paint box is replaced by a height of
    // g.unten + 1.
    l.ausgeblendet = g.Rechteck2 && g.Rechteck2->isChecked();
    l.H = g.PaintBox1 ? g.PaintBox1->height() : g.unten + 1;
    l.parabel = {g.mein_b, g.mein_c, g.mein_d};
    l.mOK = g.mOK;
    l.tangentenModus = g.TangentenModus;
    l.anzeigeL = g.AnzeigeL;
    return l;
}
