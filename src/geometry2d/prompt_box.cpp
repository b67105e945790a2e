/*
 * Decides which prompt box belongs to the active tool and paints it on the preview bitmap.
 * GibKastenlage collects the program state into a record, BaueEingabekasten picks the first table
 * row that fits it and lets TAufbau lay out frame, bars and texts, and ZeichneEingabekasten paints
 * that layout. ZeichneModusanzeige joins the last two with a font and text measures from the
 * canvas. The layout step reads only its arguments and the language texts, so program state must
 * reach it through the record. InstalliereEingabekasten registers the whole path as a service.
 */
#include "geometry2d/prompt_box.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "functions/trace_parameter_window.h"
#include "geometry2d/tool_selector.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Blue sits in the high byte and red in the low one, so kRot is 0x0000FF and kBlau 0xFF0000.
constexpr TColor kSchwarz = 0x000000, kWeiss = 0xFFFFFF, kGrau = 0x808080, kGruen = 0x008000, kRot = 0x0000FF,
                 kBlau = 0xFF0000, kFuchsia = 0xFF00FF, kMarine = 0x800000, kLimette = 0x00FF00,
                 kOrange = 0x0080FF, kGraublau = 0xC08080, kHellgrau = 0xE1E1E1, kHellgruen = 0xBEFFBE;

QString E(int n)
{
    return Sprachtext(n);
}

// Measured for a box width, not drawn. Its blanks match the spacing in TAufbau::Punkte: three
// between the two labels and one after the second.
QString P2()
{
    return E(572) + QStringLiteral("   ") + E(573) + QStringLiteral(" ");
}

QString P3()
{
    return E(572) + QStringLiteral("   ") + E(573) + QStringLiteral("  ") + E(645) + QStringLiteral(" ");
}

bool Zwischen(int w, int von, int bis)
{
    return w >= von && w <= bis;
}

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

// Tests a stretch of the numbering with both ends included, so the order of the fa constants
// decides which rows count as curves.
bool Kurvenart(const TKastenlage &l)
{
    return l.funktionsart >= faParameterPi && l.funktionsart <= faFlaeche;
}

// The kinds of box.
enum class TArt {
    Punkte,    // numbered points on row 1, the current one lit
    Balken,    // one step per row, a white bar behind the current one
    Einzeilig, // the title alone
    Raum2,     // coordinate template of two 3D points
    Raum1,     // coordinate template of one 3D point
    Vieleck,   // the polygon's letters
    Viereck,   // the quadrilateral's letters
    Winkel,    // the angle's letters
    Kreisbogen, // steps with bars and a row of two lit pieces
    Graph      // the graph tools quoting the equation
};

// A lit entry: piece `stueck` (1-based) in `farbe` at the values `werte`.
struct TLicht
{
    std::vector<int> werte;
    int stueck;
    TColor farbe;
};

// A step row of a box with bars: its text entry, the value it is current at, its colour.
struct TSchritt
{
    int text;
    int wert;
    TColor farbe;
};

using TTitel = QString (*)(const TKastenlage &);
using TBreite = int (*)(const TKastenlage &, const TKastenmass &);

// One kind of prompt box: when it applies, how it is laid out and which parts light up. The
// functions are plain pointers, so the lambdas in the table must not capture anything.
struct TKastenzeile
{
    bool (*gilt)(const TKastenlage &);
    TArt art;
    TTitel titel;
    TBreite breite = nullptr; // w (empty: the title's bold width)
    // Measures the line height in bold instead of plain type; Einzeilig does so regardless.
    bool hoeheFett = false;
    // Counts the title too, since the frame height is derived from it.
    int zeilen = 1;
    std::vector<TLicht> lichter = {}; // Punkte: lit items; Kreisbogen: its third row
    // At most 3, the size of the arrays in TAufbau::Punkte.
    int stuecke = 2;
    // Adds a blank to the first label, which also widens its white patch when it is lit.
    bool ersterMitBlank = false;
    std::vector<TSchritt> schritte = {};
};

int WP2(const TKastenlage &, const TKastenmass &m)
{
    return m.breite(P2(), false);
}

int WP3(const TKastenlage &, const TKastenmass &m)
{
    return m.breite(P3(), false);
}

// The number and the weight are template arguments so that each use is an ordinary function that
// fits the TBreite pointer.
template <int n, bool fett>
int WText(const TKastenlage &, const TKastenmass &m)
{
    return m.breite(E(n), fett);
}

// Pastes the number into the lambda body, which thus needs no capture and converts to a TTitel
// pointer.
#define TITEL(n) [](const TKastenlage &) { return E(n); }

// The boxes, tested in this order; at most one matches a value.
const std::vector<TKastenzeile> &Kastentabelle()
{
    // Built on the first call and kept. Order matters where conditions overlap: the mdTrace row
    // that demands an invalid equation has to stand before the general row for mdTrace and
    // mdTangente, or the one-line box would not appear.
    static const std::vector<TKastenzeile> t = {
        {[](const TKastenlage &l) { return l.modus >= mdStrecke3D && l.modus <= mdVektor3DK3 && l.modus % 10 >= 2 && l.modus % 10 <= 5; },
         TArt::Raum2,
         [](const TKastenlage &l) {
             // The tens of the value choose the name and the last digit the input step: 5023 gives
             // 13 / 10 = 1, hence entry 530, and step 3. The clamp keeps the index inside the four
             // entries.
             static const int namen[] = {2050, 530, 581, 583};
             return E(namen[std::clamp((l.modus - 5010) / 10, 0, 3)]) + QStringLiteral(" 3D");
         },
         [](const TKastenlage &, const TKastenmass &m) { return m.breite(QStringLiteral("A( x1 | x2 | x3 ) "), false); }, false, 3},
        {[](const TKastenlage &l) { return In(l.modus, {mdPunkt3D, mdPunkt3DK1}); }, TArt::Raum1,
         [](const TKastenlage &) { return E(512) + QStringLiteral(" 3D"); },
         [](const TKastenlage &, const TKastenmass &m) { return m.breite(QStringLiteral("P( x1 | x2 | x3 ) "), false); }, false, 2},
        {[](const TKastenlage &l) { return Zwischen(l.modus, 2500, 2599); }, TArt::Vieleck,
         [](const TKastenlage &l) { return E(l.streckenzugmode ? 2046 : 667); },
         [](const TKastenlage &, const TKastenmass &m) { return m.breite(QStringLiteral("A  B  C   D   E   F   G   H  "), true); },
         true, 2},
        {[](const TKastenlage &l) { return Zwischen(l.modus, 2300, 2399); }, TArt::Punkte, TITEL(584), WP3, false, 2,
         {{{2300}, 1, kRot}, {{2301}, 2, kBlau}, {{2302}, 3, kGruen}}, 3},
        {[](const TKastenlage &l) { return Zwischen(l.modus, 2400, 2499); }, TArt::Viereck, TITEL(585),
         [](const TKastenlage &, const TKastenmass &m) {
             return std::max(m.breite(E(585), true), m.breite(QStringLiteral(" A   "), true) + m.breite(QStringLiteral("B   "), true)
                                                         + m.breite(QStringLiteral("C    "), true) + m.breite(QStringLiteral("D "), true));
         },
         true, 2},
        {[](const TKastenlage &l) { return Zwischen(l.modus, 2100, 2199); }, TArt::Winkel, TITEL(666),
         [](const TKastenlage &, const TKastenmass &m) {
             // Sums the same samples that place T and U later, so the width ends where the piece U
             // ends.
             return m.breite(QStringLiteral(" S   "), false) + m.breite(QStringLiteral("T   "), false) + m.breite(QStringLiteral(" U "), false);
         },
         false, 2},
        {[](const TKastenlage &l) { return Zwischen(l.modus, 2200, 2299); }, TArt::Kreisbogen, TITEL(716), WText<552, false>, false,
         4, {{{2202}, 1, kGruen}, {{2203}, 2, kOrange}}, 2, false, {{552, 2200, kGruen}, {553, 2201, kGruen}}},
        {[](const TKastenlage &l) { return Zwischen(l.modus, 1050, 1052) || Zwischen(l.modus, 1055, 1057); }, TArt::Punkte,
         [](const TKastenlage &l) { return E(l.modus > 1054 ? 554 : 538); }, WP3, false, 2,
         {{{1050, 1055}, 1, kGruen}, {{1051, 1056}, 2, kGruen}, {{1052}, 3, kRot}, {{1057}, 3, kBlau}}, 3},
        {[](const TKastenlage &l) { return In(l.modus, {mdMittelsenkrechte, mdMittelsenkrechteK1}); }, TArt::Punkte, TITEL(589),
         [](const TKastenlage &l, const TKastenmass &m) { return l.franzoesisch ? m.breite(E(589), true) : m.breite(P2(), false); },
         false, 2, {{{1060}, 1, kGruen}, {{1061}, 2, kGruen}}},
        {[](const TKastenlage &l) { return In(l.modus, {mdMittelpunkt, mdMittelpunktK1}); }, TArt::Punkte, TITEL(396), WP2, false, 2,
         {{{1070}, 1, kGruen}, {{1071}, 2, kGruen}}},
        {[](const TKastenlage &l) { return In(l.modus, {mdGeradengleichung, mdGeradengleichungK1}); }, TArt::Balken, TITEL(548), WText<548, true>, true, 3, {}, 2,
         false, {{542, 38, kBlau}, {541, 381, kGruen}}},
        {[](const TKastenlage &l) { return In(l.modus, {mdGeradeZweiPunkte, mdGeradeZweiPunkteK1, mdGerade, mdGeradeK1, mdSekante, mdSekanteK1}); }, TArt::Punkte,
         [](const TKastenlage &l) { return E(In(l.modus, {mdSekante, mdSekanteK1}) ? 946 : 571); }, nullptr, true, 2,
         {{{28, 1010, 58}, 1, kGruen}, {{281, 1011, 581}, 2, kRot}}, 2, true},
        {[](const TKastenlage &l) { return In(l.modus, {mdStrecke, mdStreckeK1}); }, TArt::Punkte, TITEL(579), WP2, false, 2,
         {{{1020}, 1, kGruen}, {{1021}, 2, kRot}}},
        {[](const TKastenlage &l) { return In(l.modus, {mdHalbgerade, mdHalbgeradeK1}); }, TArt::Punkte, TITEL(581), WP2, false, 2,
         {{{1030}, 1, kGruen}, {{1031}, 2, kRot}}},
        {[](const TKastenlage &l) { return In(l.modus, {mdVektor, mdVektorK1}); }, TArt::Punkte,
         [](const TKastenlage &l) { return E(l.geometrieII ? 583 : 732); }, WP2, false, 2,
         {{{1040}, 1, kGruen}, {{1041}, 2, kRot}}},
        {[](const TKastenlage &l) { return In(l.modus, {mdParabelDreiPunkte, mdParabelDreiPunkteK1, mdParabelDreiPunkteK2}); }, TArt::Punkte, TITEL(643), WP3, false, 2,
         {{{509}, 1, kGruen}, {{519}, 2, kRot}, {{529}, 3, kRot}}, 3, true},
        {[](const TKastenlage &l) { return In(l.modus, {mdParabelgleichung, mdParabelgleichungK1, mdParabelgleichungK2}); }, TArt::Balken, TITEL(543), WText<543, true>, true, 4, {}, 2,
         false, {{544, 9, kRot}, {545, 91, kBlau}, {546, 93, kGruen}}},
        {[](const TKastenlage &l) { return l.modus == mdNormalparabel; }, TArt::Einzeilig, TITEL(591)},
        {[](const TKastenlage &l) { return In(l.modus, {mdParallelen, mdParallelenK1}); }, TArt::Balken, TITEL(574),
         [](const TKastenlage &, const TKastenmass &m) { return std::max(m.breite(E(574), true), m.breite(E(576), false)); },
         false, 3, {}, 2, false, {{575, 8, kGruen}, {576, 81, kBlau}}},
        {[](const TKastenlage &l) { return In(l.modus, {mdKreis, mdKreisK1}); }, TArt::Balken, TITEL(148), WText<552, true>, true, 3, {}, 2,
         false, {{552, 7, kGruen}, {553, 71, kRot}}},
        {[](const TKastenlage &l) { return l.modus == mdDreiecksbaukasten; }, TArt::Einzeilig,
         [](const TKastenlage &l) { return E(l.geometrieI ? 773 : 774); }},
        {[](const TKastenlage &l) { return l.modus == mdViereckbaukasten; }, TArt::Einzeilig, TITEL(766)},
        {[](const TKastenlage &l) { return l.modus == mdBeschriftung; }, TArt::Einzeilig, TITEL(351)},
        {[](const TKastenlage &l) { return l.modus == mdFlaechenassistent; }, TArt::Einzeilig,
         [](const TKastenlage &) {
             return E(1252) + QStringLiteral(": ") + E(1207) + QStringLiteral(", ") + E(1204) + QStringLiteral(" 3D");
         }},
        {[](const TKastenlage &l) { return l.modus == mdKoerperassistent; }, TArt::Einzeilig,
         [](const TKastenlage &) { return E(1252) + QStringLiteral(": ") + E(791) + QStringLiteral(" 3D"); }},
        {[](const TKastenlage &l) { return l.modus == mdSenkrechteXa; }, TArt::Einzeilig, TITEL(538)},
        {[](const TKastenlage &l) { return l.modus == mdTrace && !l.gleichungOK; }, TArt::Einzeilig, TITEL(535)},
        {[](const TKastenlage &l) { return l.modus == mdTrace || l.modus == mdTangente; }, TArt::Graph,
         [](const TKastenlage &l) { return E(l.modus == mdTrace ? 535 : l.tangentenModus ? 215 : 216); }},
        {[](const TKastenlage &l) { return l.modus == mdPunkt; }, TArt::Einzeilig,
         [](const TKastenlage &l) { return E(l.datenpunkte ? 2068 : 512); }},
    };
    return t;
}

#undef TITEL

// Writes one box into k. Set h before using Rahmen, Zeile, Stueck or Balken, because their
// vertical positions are multiples of it. The object holds references, so l, m and k must outlive
// it.
class TAufbau
{
public:
    TAufbau(const TKastenlage &l, const TKastenmass &m, TEingabekasten &k) : l(l), m(m), k(k) {}

    const TKastenlage &l;
    const TKastenmass &m;
    TEingabekasten &k;
    int h = 0;

    int W(const QString &s, bool fett = false) const { return m.breite(s, fett); }
    // Row 0 is the title: with h = 16, rows 0, 1 and 2 start at 8, 24 and 40.
    int Zeile(int i) const { return i * h + 8; }

    void Rahmen(int w, int zeilen)
    {
        k.zeilen = zeilen;
        // Text starts at x = 12, so a text of width w has 7 pixels to the frame on either side.
        // Two lines of height 16 end at 40 and the frame at 43.
        k.rahmen = {5, 5, w + 19, zeilen * h + 11};
    }
    // Has to be the first text pushed, since Vieleck reaches for the letter A at index 1.
    void Titel(const QString &t) { k.texte.push_back({t, 12, 8, kSchwarz, true, -1}); }
    // A piece: lit in `farbe` on white, or transparent in `sonst`.
    void Stueck(const QString &t, int x, int zeile, bool hell, TColor farbe, TColor sonst = kSchwarz)
    {
        // The background is a long long so that -1 can mean none beside every colour value.
        k.texte.push_back({t, x, Zeile(zeile), hell ? farbe : sonst, false, hell ? (long long)kWeiss : -1});
    }
    // Runs from 6 to w + 17, inside the frame's 5 and w + 19, so the border stays visible.
    void Balken(int zeile, int w) { k.balken.push_back({6, Zeile(zeile), w + 17, Zeile(zeile + 1)}); }

    // The coordinate template of a point: "A(", " x1 ", "|", " x2 | x3 ", ")".
    void Vorlage(const QString &b, int zeile, bool x1, bool x23)
    {
        Stueck(b + QLatin1Char('('), 12, zeile, false, 0, kGrau);
        // Each offset is the measured width of the plain text before the piece, so lighting one
        // part does not move the others.
        Stueck(QStringLiteral(" x1 "), 12 + W(b + QLatin1Char('(')), zeile, x1, kGruen, kGrau);
        Stueck(QStringLiteral("|"), 12 + W(b + QStringLiteral("( x1 ")), zeile, false, 0, kGrau);
        Stueck(QStringLiteral(" x2 | x3 "), 12 + W(b + QStringLiteral("( x1 |")), zeile, x23, kRot, kGrau);
        Stueck(QStringLiteral(")"), 12 + W(b + QStringLiteral("( x1 | x2 | x3 ")), zeile, false, 0, kGrau);
    }

    void Punkte(const TKastenzeile &z)
    {
        const QString texte[3] = {E(572) + (z.ersterMitBlank ? QStringLiteral(" ") : QString()),
                                  QLatin1Char(' ') + E(573) + QLatin1Char(' '), QLatin1Char(' ') + E(645) + QLatin1Char(' ')};
        const int x[3] = {12, 12 + W(E(572) + QStringLiteral("  ")),
                          12 + W(E(572) + QStringLiteral("  ")) + W(E(573) + QStringLiteral("   "))};
        for (int i = 0; i < z.stuecke; ++i) {
            TColor farbe = kSchwarz;
            bool hell = false;
            // A value without an entry for this piece leaves it black and transparent. In the
            // mdStrecke box, 1021 matches piece 2, so the second label is red on white and the
            // first stays black.
            for (const TLicht &licht : z.lichter)
                if (licht.stueck == i + 1 && std::find(licht.werte.begin(), licht.werte.end(), l.modus) != licht.werte.end())
                    hell = true, farbe = licht.farbe;
            Stueck(texte[i], x[i], 1, hell, farbe);
        }
    }

    // Marks the step whose value is l.modus. With 381 in the mdGeradengleichung box the second
    // step matches: the bar lies on row 2 and text 541 turns green.
    void Schritte(const TKastenzeile &z, int w)
    {
        for (std::size_t i = 0; i < z.schritte.size(); ++i)
            if (z.schritte[i].wert == l.modus)
                Balken(int(i) + 1, w);
        for (std::size_t i = 0; i < z.schritte.size(); ++i) {
            const TSchritt &s = z.schritte[i];
            // Passed as unlit so that the text stays transparent over the white bar; the step's
            // colour goes in through the last argument.
            Stueck(E(s.text), 12, int(i) + 1, false, 0, s.wert == l.modus ? s.farbe : kSchwarz);
        }
    }

    // The two lists run in parallel: entry i of licht gives the value and colour for cell i, so
    // licht must be at least as long as zellen.
    void Buchstaben(const std::vector<std::pair<QString, int>> &zellen, const std::vector<std::pair<int, TColor>> &licht)
    {
        for (std::size_t i = 0; i < zellen.size(); ++i)
            Stueck(zellen[i].first, zellen[i].second, 1, l.modus == licht[i].first, licht[i].second);
    }

    void Vieleck()
    {
        const int x3 = 12 + W(QStringLiteral(" A  ")) + W(QStringLiteral("B  "));
        const int x4 = x3 + W(QStringLiteral("C   ")), x5 = x4 + W(QStringLiteral("D   "));
        const int x6 = x5 + W(QStringLiteral("E   ")), x7 = x6 + W(QStringLiteral("E   "));
        const int x8 = x7 + W(QStringLiteral("G   "));
        const struct
        {
            const char *text;
            int x, wert;
            TColor farbe;
        } zellen[] = {{"A ", 12, 2500, kGruen},
                      {" B ", 12 + W(QStringLiteral(" A ")), 2501, kOrange},
                      {" C ", x3, 2502, kRot},
                      {" D ", x4, 2503, kFuchsia},
                      {" E ", x5, 2504, kBlau},
                      {" F ", x6, 2505, kMarine},
                      {" G ", x7, 2506, kGraublau},
                      {" H ", x8, 2507, kLimette}};
        for (int i = 0; i < 8; ++i) {
            const auto &z = zellen[i];
            // A, B and C are black whenever they are not lit; the later letters are pale until
            // their turn. At 2503 D is fuchsia and E to H are light grey; at 2504 D turns black.
            const TColor sonst = i >= 3 && l.modus < z.wert ? kHellgrau : kSchwarz;
            Stueck(QString::fromLatin1(z.text), z.x, 1, l.modus == z.wert, z.farbe, sonst);
        }
        // Index 0 is the title, so index 1 is the letter A. From mdVieleckK3 on it gets a green
        // ground, except in streckenzugmode.
        if (!l.streckenzugmode && l.modus >= mdVieleckK3)
            k.texte[1].grund = kHellgruen;
    }

    // Composes the box from the quoted equation texts, because its width and number of lines
    // depend on them. It sets h and the frame itself, since BaueEingabekasten returns right after
    // this call.
    void Graph(const QString &titel)
    {
        const QString F = l.F, G = l.G, P = l.P;
        const QString vor = E(l.modus == mdTrace ? 536 : l.tangentenModus ? 550 : 551);
        const QString param = E(537) + QLatin1Char(' ') + P;
        QStringList zeilen;
        // One line for a row that is no curve. A curve has a second term G and takes two lines;
        // with a parameter, the text of entry 392 moves up to the end of the first line to make
        // room.
        if (!Kurvenart(l))
            zeilen = {vor + QStringLiteral("  ") + F + (l.parameter ? QStringLiteral("  ") + param : QString())};
        else if (!l.parameter)
            zeilen = {vor + QStringLiteral("  ") + F, E(392) + QStringLiteral("  ") + G};
        else
            zeilen = {vor + QStringLiteral("  ") + F + QStringLiteral("  ") + E(392), G + QStringLiteral("  ") + param};
        int w = W(titel, true);
        for (const QString &z : zeilen)
            w = std::max(w, W(z));
        h = m.hoehe(false);
        // The normal on a curve row has a fixed spacing. With h = 16 its lines lie at 25 and 42
        // instead of 24 and 40, and the frame ends at 61 instead of 59.
        const bool feste = l.modus == mdTangente && !l.tangentenModus && Kurvenart(l);
        if (feste) {
            k.zeilen = 3;
            k.rahmen = {5, 5, w + 19, h + 45};
        } else {
            Rahmen(w, int(zeilen.size()) + 1);
        }
        Titel(titel);
        for (int i = 0; i < zeilen.size(); ++i) {
            Stueck(zeilen[i], 12, i + 1, false, 0);
            // Stueck has just pushed this line, so back() is the one to move.
            if (feste)
                k.texte.back().y = i == 0 ? 25 : 42;
        }
    }
};

} // namespace

TEingabekasten BaueEingabekasten(const TKastenlage &l, const TKastenmass &m)
{
    TEingabekasten k;
    const auto &tabelle = Kastentabelle();
    const auto z = std::find_if(tabelle.begin(), tabelle.end(), [&l](const TKastenzeile &z) { return z.gilt(l); });
    // A tool without a matching row gets the box back as constructed, without texts or bars.
    if (z == tabelle.end())
        return k;
    k.gezeigt = true;
    TAufbau a(l, m, k);
    const QString titel = z->titel(l);
    if (z->art == TArt::Graph) {
        a.Graph(titel);
        return k;
    }
    const bool einzeilig = z->art == TArt::Einzeilig;
    const int w = z->breite && !einzeilig ? z->breite(l, m) : m.breite(titel, true);
    // Needed before Rahmen and the pieces, which multiply by it.
    a.h = m.hoehe(einzeilig || z->hoeheFett);
    a.Rahmen(w, z->zeilen);
    a.Titel(titel);
    switch (z->art) {
    case TArt::Punkte:
        a.Punkte(*z);
        break;
    case TArt::Balken:
        a.Schritte(*z, w);
        break;
    case TArt::Kreisbogen: {
        a.Schritte(*z, w);
        // The third row holds two steps side by side, each lit on white instead of by a bar; the
        // trailing blanks of r make the gap.
        const QString r = QStringLiteral("3.  R   ");
        a.Stueck(r, 12, 3, l.modus == mdKreisbogenK2, kGruen);
        a.Stueck(QStringLiteral("4.  T "), 12 + a.W(r), 3, l.modus == mdKreisbogenK3, kOrange);
        break;
    }
    case TArt::Raum2: {
        // The last digit is the input step: 2 and 3 light x1 and then x2 | x3 of A, 4 and 5 the
        // same parts of B. B is grey until its turn, and A is shown whole in blue once B is being
        // entered.
        const int d = l.modus % 10;
        if (d <= 3) {
            a.Vorlage(QStringLiteral("A"), 1, d == 2, d == 3);
            a.Stueck(QStringLiteral("B( x1 | x2 | x3 )"), 12, 2, false, 0, kGrau);
        } else {
            a.Stueck(QStringLiteral("A( x1 | x2 | x3 )"), 12, 1, false, 0, kBlau);
            a.Vorlage(QStringLiteral("B"), 2, d == 4, d == 5);
        }
        break;
    }
    case TArt::Raum1:
        a.Vorlage(QStringLiteral("P"), 1, l.modus == mdPunkt3D, l.modus == mdPunkt3DK1);
        break;
    case TArt::Vieleck:
        a.Vieleck();
        break;
    case TArt::Viereck: {
        const int xb = 12 + a.W(QStringLiteral(" A  ")), xc = 12 + a.W(QStringLiteral(" A   ")) + a.W(QStringLiteral("B   "));
        a.Buchstaben({{QStringLiteral("A  "), 12}, {QStringLiteral(" B "), xb}, {QStringLiteral(" C "), xc},
                      {QStringLiteral(" D "), xc + a.W(QStringLiteral("C    "))}},
                     {{2400, kGruen}, {2401, kOrange}, {2402, kBlau}, {2403, kRot}});
        break;
    }
    case TArt::Winkel:
        a.Buchstaben({{QStringLiteral("S  "), 12}, {QStringLiteral(" T "), 12 + a.W(QStringLiteral(" S  "))},
                      {QStringLiteral(" U "), 12 + a.W(QStringLiteral(" S   ")) + a.W(QStringLiteral("T   "))}},
                     {{2100, kGruen}, {2101, kGruen}, {2102, kOrange}});
        break;
    // Einzeilig is complete with its title, and Graph has returned above.
    case TArt::Einzeilig:
    case TArt::Graph:
        break;
    }
    return k;
}

// Paints in layers, frame, bars, then texts, so a bar cannot cover its text. Pen, brush and font
// are left changed.
void ZeichneEingabekasten(TCanvas &c, const TEingabekasten &k)
{
    if (!k.gezeigt)
        return;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Color = kKastenrahmen;
    c.Brush.Color = kKastengelb;
    c.Brush.Style = bsSolid;
    c.Rectangle(k.rahmen);
    if (!k.balken.empty()) {
        // The pen turns white too, so the bars show no outline.
        c.Pen.Color = kWeiss;
        c.Brush.Color = kWeiss;
        for (const TRect &b : k.balken)
            c.Rectangle(b);
    }
    for (const TKastentext &t : k.texte) {
        c.Font.Style = t.fett ? fsBold : 0;
        c.Font.Color = t.farbe;
        // A value of 0 or more is a colour to fill behind the text; -1 lets the box or bar show
        // through.
        if (t.grund >= 0) {
            c.Brush.Style = bsSolid;
            c.Brush.Color = TColor(t.grund);
        } else {
            c.Brush.Style = bsClear;
        }
        c.TextOut(t.x, t.y, t.text);
    }
    c.Brush.Color = kWeiss;
    // Leaves a clear brush after a box of several lines and a solid one after a single line;
    // ZeichneModusanzeige then sets it to solid in both cases.
    c.Brush.Style = k.zeilen > 1 ? bsClear : bsSolid;
}

// Even with ausgeblendet set, pen, font and brush are put into a fixed state for whatever is drawn
// next.
void ZeichneModusanzeige(TCanvas &c, const TKastenlage &lage, bool ausgeblendet)
{
    c.Brush.Color = kKastengelb;
    c.Brush.Style = bsSolid;
    c.Pen.Width = 1;
    c.Pen.Color = kKastenrahmen;
    // The font has to be chosen before BaueEingabekasten runs, because the box is measured with
    // it.
    c.Font.Name = QStringLiteral("Tahoma");
    c.Font.Size = 10;
    c.Font.Style = fsBold;
    c.Font.Color = kSchwarz;
    if (!ausgeblendet) {
        const TFontStyles stil = c.Font.Style;
        // Both measures switch the canvas font style as a side effect and hold c by reference, so
        // they serve this call alone.
        TKastenmass mass{[&c](const QString &s, bool fett) {
                             c.Font.Style = fett ? fsBold : 0;
                             return c.TextWidth(s);
                         },
                         [&c](bool fett) {
                             c.Font.Style = fett ? fsBold : 0;
                             return c.TextHeight(QStringLiteral("A"));
                         }};
        const TEingabekasten k = BaueEingabekasten(lage, mass);
        c.Font.Style = stil;
        ZeichneEingabekasten(c, k);
    }
    c.Brush.Color = kWeiss;
    c.Brush.Style = bsSolid;
}

namespace {

// The main window's item of the hidden third language, looked up once per main window (the
// preview asks for the box's state on every tick).
const QAction *DritteSprache(const TForm1 *f)
{
    // A QPointer turns null when the action is destroyed, so no dangling pointer is kept once the
    // window is gone.
    static QPointer<const QAction> punkt;
    static const TForm1 *fenster = nullptr;
    // A different window needs a new lookup even while the old action lives. While the pointer is
    // null, each call looks again.
    if (!punkt || fenster != f) {
        punkt = GibElement<QAction>(f, QStringLiteral("franzsisch1"));
        fenster = f;
    }
    return punkt;
}

} // namespace

// Snapshot of the state the box depends on. The preview tick compares it with the last frame's
// copy to decide on a redraw, so anything new that changes the box belongs in this record. Missing
// windows leave their fields at the defaults.
TKastenlage GibKastenlage()
{
    TKastenlage l;
    l.modus = Modusnummer;
    const TGraphik *g = Graphik;
    const TForm1 *f = Form1;
    if (g) {
        l.tangentenModus = g->TangentenModus;
        l.streckenzugmode = g->streckenzugmode;
    }
    l.geometrieII = GeometrieIIGezeigt();
    l.geometrieI = GeometrieIGezeigt();
    if (f) {
        l.datenpunkte = AktuellesModul() == mDaten && f->PageControl2 && f->PageControl2->currentIndex() == 0;
        if (const QAction *franz = DritteSprache(f))
            l.franzoesisch = franz->isChecked();
        if (f->Edit1)
            l.F = f->Edit1->text();
        if (f->Edit1p)
            l.G = f->Edit1p->text();
    }
    l.funktionsart = GibFunktionsart(Funktionsnummer);
    // Without a current function this is false, and the trace tool gets its one-line box.
    l.gleichungOK = AktuelleFunktion && AktuelleFunktion->GibGleichungOK();
    // The blanks in the string are part of the comparison. States other than this one count as
    // having a parameter, except on rows of kind faFesteParameter.
    l.parameter = f && f->Zustand != QLatin1String(" Funktion ") && l.funktionsart != faFesteParameter;
    if (TraceParam && TraceParam->Edit)
        l.P = TraceParam->Edit->text();
    return l;
}

void InstalliereEingabekasten()
{
    // The lambda captures nothing and reads the globals at each call, so it follows a replaced
    // bitmap or window.
    Dienste().Graphik_ZeichneEingabekasten = [] {
        if (!Bildschirmbitmap || !Graphik)
            return;
        // A checked Rechteck1 hides the box; without that button it is shown.
        ZeichneModusanzeige(Bildschirmbitmap->Canvas, GibKastenlage(),
                            Graphik->Rechteck1 && Graphik->Rechteck1->isChecked());
    };
}
