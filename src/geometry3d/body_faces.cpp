/*
 * Turns the inputs for a cube, cuboid, prism, pyramid, frustum or cut-off tip into planar faces,
 * and turns such faces back into inputs. BaueKoerper computes the corners from the typed points,
 * then writes one face after another into six neighbouring slots of Figuren3D, with constant
 * tables deciding which corners, edges, toggles and colours a face gets. LiesKoerper goes the
 * other way: ErkenneKoerper names the body from the stored face kinds and the marks res1 and res2,
 * and further tables say where each input is found. The writing and reading tables describe the
 * same layout, so a change to one needs the matching change to the other. Pyramids also keep their
 * raw inputs in a spare record, because the faces of a cut body no longer hold the whole pyramid.
 */
#include "geometry3d/body_faces.h"
#include "shell/settings_record.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "geometry3d/assistant_kit.h"
#include "geometry3d/planar_figures.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <cmath>
#include <vector>

namespace {

// The byte order is blue, green, red, so 0x0000FF is red; the hexadecimal colours of the schemes
// below read the same way.
constexpr TColor kGruen = 0x008000, kRot = 0x0000FF;

// ---------------------------------------------------------------------------------------
// The inputs' controls.

struct TVorgabename
{
    const char *edit, *text;
};
// Name edits and their form texts; the frustum top over a triangle (Edit27..Edit29) keeps
// what it holds when the inputs are cleared.
constexpr TVorgabename kNamen[] = {
    {"EditA", "A"},  {"EditB", "B"},  {"EditC", "C"},  {"EditD", "D"},  {"EditE", "E"},  {"EditF", "F"},
    {"EditG", "G"},  {"EditH", "H"},  {"EditS", "S"},  {"EditD2", "D"}, {"EditE2", "E"}, {"EditF2", "F"},
    {"Edit22", "E"}, {"Edit23", "F"}, {"Edit24", "G"}, {"Edit25", "H"},
};
// Only GibLeereKoerpereingaben applies these texts. The names begin at D because the triangle
// below already uses A, B and C.
constexpr TVorgabename kNamenDreieckstumpf[] = {{"Edit27", "D"}, {"Edit28", "E"}, {"Edit29", "F"}};

// The coordinate edits of a typed point (x1, x2, x3).
using TKoordinatenedits = std::array<const char *, 3>;
// The edit numbers of a point follow no pattern, so the order x1, x2, x3 is fixed here alone.
// kKoordD is the fourth corner of a base, kKoordDoben the corner D above A in the prism over a
// triangle.
constexpr TKoordinatenedits kKoordA = {"Edit4", "Edit5", "Edit11"}, kKoordB = {"Edit2", "Edit3", "Edit7"},
                            kKoordC = {"Edit1", "Edit6", "Edit10"}, kKoordD = {"Edit13", "Edit14", "Edit15"},
                            kKoordE = {"Edit8", "Edit9", "Edit12"}, kKoordDoben = {"Edit19", "Edit20", "Edit21"},
                            kKoordS = {"Edit16", "Edit17", "Edit18"};
// LeereKoerpereingaben walks this list, so a coordinate triple left out of it would keep its old
// numbers after clearing.
constexpr const TKoordinatenedits *kAlleKoordinaten[] = {&kKoordA, &kKoordB, &kKoordC, &kKoordD,
                                                          &kKoordE, &kKoordDoben, &kKoordS};

// The example: the same numbers serve every tab.
struct TBeispielpunkt
{
    const TKoordinatenedits *edits;
    const char *x, *y, *z;
};
// On the tab of the pyramid over a parallelogram these numbers give D = C + A - B = (-1|3|0) and a
// height of 5, since the base lies in x3 = 0 and the apex is (3|5|5). The typed D (3|3|0) lies in
// that same plane, so the prism over a quadrilateral accepts it.
constexpr TBeispielpunkt kBeispiel[] = {
    {&kKoordA, "5", "3", "0"},  {&kKoordB, "5", "7", "0"}, {&kKoordC, "-1", "7", "0"}, {&kKoordD, "3", "3", "0"},
    {&kKoordE, "5", "3", "4"},  {&kKoordS, "3", "5", "5"}, {&kKoordDoben, "5", "3", "5"},
};
// Dashed-edge boxes for edges at the back: CD, DA, DH, DS and, over a triangle, CA.
constexpr int kBeispielhaken[] = {3, 4, 12, 16, 17};
// All of these are label toggles, the second number of the pairs in kEckschalter; none of them
// hides a corner.
constexpr int kBeispielknoepfe[] = {33, 34, 35, 60, 8, 10, 1};

// ---------------------------------------------------------------------------------------
// The face types: kind index, fill class, which corners show, which edges are hidden here
// because another face draws them.

struct TTypzeile
{
    // The kind index inside is 1 for the quadrilateral types 1 to 6 and 0 for the triangle types 7
    // to 12; the fill class picks the colour from the scheme.
    TFlaechentyp typ;
    bool eckenPQ;        // entries 1 and 2 shown
    bool eckeR;          // entry 10 shown
    // With corners P, Q, R, D, record 0 is the edge PQ, 1 is QR, 2 leads back to P and 3 is RD.
    // Type 1 has 0b1001, so the face D C G H leaves DC and GH to the bottom and top and draws only
    // CG and DH.
    quint8 wegSaetze;    // records (bit r = record r) hidden
    // Over a triangle the type 9 face C A S already draws AS and CS. Hiding record 2 of type 7
    // therefore leaves the face A B S with BS alone, and no lateral edge is drawn twice.
    quint8 wegReiter5;   // records hidden in addition on tab 5
    // These two bodies have no type 1 face that would draw the edge rising from C, so the type 2
    // face takes it over with its record 1.
    quint8 zeigeWieder;  // records shown again on the prism over a triangle and in its frustum
};
// These values index TFarbschema::fuellung, so their order has to match the order side, bottom,
// top there.
enum { kSeite = 0, kBoden = 1, kDeckel = 2 };
constexpr quint8 kAlleSaetze = 0b1111;
// clang-format off
constexpr TTypzeile kTypen[] = {
    {{1, 1, kSeite}, false, false, 0b1001, 0, 0},
    {{2, 1, kSeite}, false, false, kAlleSaetze, 0, 0b0010},
    {{3, 1, kSeite}, false, false, kAlleSaetze, 0, 0},
    {{4, 1, kSeite}, false, false, 0b1001, 0, 0},
    {{5, 1, kBoden}, true, true, 0, 0, 0},
    {{6, 1, kDeckel}, true, true, 0, 0, 0},
    {{7, 0, kSeite}, false, false, 0b0001, 0b0100, 0},
    {{8, 0, kSeite}, false, false, kAlleSaetze, 0, 0},
    {{9, 0, kSeite}, false, true, 0b0001, 0, 0},
    {{10, 0, kSeite}, false, false, kAlleSaetze, 0, 0},
    {{11, 0, kBoden}, true, true, 0, 0, 0},
    {{12, 0, kDeckel}, true, true, 0, 0, 0},
};
// clang-format on

const TTypzeile &Typzeile(int typ)
{
    // The row is found by position, typ - 1, so the rows of kTypen must stay sorted by type
    // without gaps. A type outside 1 to 12 falls to the nearest end.
    return kTypen[std::size_t(std::clamp(typ, 1, 12) - 1)];
}

// ---------------------------------------------------------------------------------------
// The face table: which face goes into which slot, in writing order.

enum class TForm { Quader, Stumpf4, Prisma3, Pyramide4, Spitze4, Pyramide3, Spitze3, Stumpf3 };

// Offsets are not packed: bodies over a triangle leave offset 0 empty, while offset 1 is a side
// and offset 4 a bottom or top in each form. Recognition and loading address faces by offset, so
// moving a face here means changing kRegeln, kLesen, kStrichquellen and kSchalterquellen too.
struct TFlaechenzeile
{
    TForm form;
    int k;     // slot offset
    int typ;
    // Corners go round the face in order, which fixes the edge each record stands for. In a
    // triangle eO only fills the fourth place; its coordinates are not written, because no
    // triangle type is a free quadrilateral.
    std::array<TEcke, 4> ecken;
    std::array<const char *, 4> namen;
};
// clang-format off
constexpr TFlaechenzeile kFlaechen[] = {
    {TForm::Quader, 0, 1, {eD, eC, eG, eH}, {}},
    {TForm::Quader, 1, 2, {eB, eC, eG, eF}, {}},
    {TForm::Quader, 2, 3, {eA, eD, eH, eE}, {}},
    {TForm::Quader, 3, 4, {eA, eB, eF, eE}, {}},
    {TForm::Quader, 5, 5, {eA, eB, eC, eD}, {"EditA", "EditB", "EditC", "EditD"}},
    {TForm::Quader, 4, 6, {eE, eF, eG, eH}, {"EditE", "EditF", "EditG", "EditH"}},

    {TForm::Stumpf4, 0, 1, {eD, eC, eG, eH}, {}},
    {TForm::Stumpf4, 1, 2, {eB, eC, eG, eF}, {}},
    {TForm::Stumpf4, 2, 3, {eA, eD, eH, eE}, {}},
    {TForm::Stumpf4, 3, 4, {eA, eB, eF, eE}, {}},
    {TForm::Stumpf4, 5, 5, {eA, eB, eC, eD}, {"EditA", "EditB", "EditC", "EditD"}},
    {TForm::Stumpf4, 4, 6, {eE, eF, eG, eH}, {"Edit22", "Edit23", "Edit24", "Edit25"}},

    {TForm::Prisma3, 1, 2, {eB, eC, eF, eE}, {}},
    {TForm::Prisma3, 2, 3, {eA, eD, eF, eC}, {}},
    {TForm::Prisma3, 3, 4, {eA, eB, eE, eD}, {}},
    {TForm::Prisma3, 5, 11, {eA, eB, eC, eO}, {"EditA", "EditB", "EditC", nullptr}},
    {TForm::Prisma3, 4, 12, {eD, eE, eF, eO}, {"EditD2", "EditE2", "EditF2", nullptr}},

    {TForm::Pyramide4, 0, 7, {eA, eB, eS, eO}, {}},
    {TForm::Pyramide4, 1, 8, {eB, eC, eS, eO}, {}},
    {TForm::Pyramide4, 2, 9, {eC, eD, eS, eO}, {nullptr, nullptr, "EditS", nullptr}},
    {TForm::Pyramide4, 3, 10, {eD, eA, eS, eO}, {}},
    {TForm::Pyramide4, 4, 5, {eA, eB, eC, eD}, {"EditA", "EditB", "EditC", "EditD"}},

    {TForm::Spitze4, 0, 7, {eE, eF, eS, eO}, {}},
    {TForm::Spitze4, 1, 8, {eF, eG, eS, eO}, {}},
    {TForm::Spitze4, 2, 9, {eG, eH, eS, eO}, {nullptr, nullptr, "EditS", nullptr}},
    {TForm::Spitze4, 3, 10, {eH, eE, eS, eO}, {}},
    {TForm::Spitze4, 4, 5, {eE, eF, eG, eH}, {"Edit22", "Edit23", "Edit24", "Edit25"}},

    {TForm::Pyramide3, 1, 7, {eA, eB, eS, eO}, {}},
    {TForm::Pyramide3, 2, 8, {eB, eC, eS, eO}, {}},
    {TForm::Pyramide3, 3, 9, {eC, eA, eS, eO}, {nullptr, nullptr, "EditS", nullptr}},
    {TForm::Pyramide3, 4, 11, {eA, eB, eC, eO}, {"EditA", "EditB", "EditC", nullptr}},

    {TForm::Spitze3, 1, 7, {eE, eF, eS, eO}, {}},
    {TForm::Spitze3, 2, 8, {eF, eG, eS, eO}, {}},
    {TForm::Spitze3, 3, 9, {eG, eE, eS, eO}, {nullptr, nullptr, "EditS", nullptr}},
    {TForm::Spitze3, 4, 11, {eE, eF, eG, eO}, {"Edit27", "Edit28", "Edit29", nullptr}},

    {TForm::Stumpf3, 1, 2, {eB, eC, eG, eF}, {}},
    {TForm::Stumpf3, 2, 3, {eA, eE, eG, eC}, {}},
    {TForm::Stumpf3, 3, 4, {eA, eB, eF, eE}, {}},
    {TForm::Stumpf3, 5, 11, {eA, eB, eC, eO}, {"EditA", "EditB", "EditC", nullptr}},
    {TForm::Stumpf3, 4, 12, {eE, eF, eG, eO}, {"Edit27", "Edit28", "Edit29", nullptr}},
};
// clang-format on

TForm FormVon(const TKoerpereingaben &e)
{
    // Cube, cuboid and the prism over a quadrilateral share one form: they differ in how the
    // corners are computed, and by now all eight are known.
    switch (e.reiter) {
    case kPrisma3: return TForm::Prisma3;
    case kPyramide4: return e.Stumpf() ? TForm::Stumpf4 : e.Spitze() ? TForm::Spitze4 : TForm::Pyramide4;
    case kPyramide3: return e.Stumpf() ? TForm::Stumpf3 : e.Spitze() ? TForm::Spitze3 : TForm::Pyramide3;
    default: return TForm::Quader;
    }
}

// ---------------------------------------------------------------------------------------
// Colour schemes: outline, outer colour, fills of sides, bottom and top, corner colour.

struct TFarbschema
{
    // Schemes 1 and 2 share their outline, schemes 2 and 3 their fills. LiesKoerper needs both
    // outline and fill to tell them apart, so a new scheme must differ in one of the two.
    TColor rand, aussen;
    std::array<TColor, 3> fuellung; // side, bottom, top
    // As 0 stands for no change, black cannot be chosen as a corner colour.
    TColor ecken;                   // 0: unchanged
};
constexpr TFarbschema kSchemata[4] = {
    {0xFF0000, 0xFFFF00, {0xFFF2D7, 0xFFEBBF, 0xFFF9EC}, 0},
    {0xFF0000, 0xFFFF00, {0xD5FFAA, 0xC0FF82, 0xE9FFD2}, 0},
    {0x869500, 0xFFFF00, {0xD5FFAA, 0xC0FF82, 0xE9FFD2}, 0},
    {0x562FCA, 0x8246E9, {0xD5D5FF, 0xBFBFFF, 0xEAEAFF}, 0x562FCA},
};

// ---------------------------------------------------------------------------------------
// Dashed edges.

// clang-format off
constexpr std::array<TStrichelbox, 28> kStrichelboxen = {{
    {1, "AB", "EF", 5, 0, TReiterbedingung::Immer},
    {2, "BC", "FG", 5, 1, TReiterbedingung::Immer},
    {3, "CD", "GH", 5, 3, TReiterbedingung::Immer},
    {4, "DA", "HE", 5, 2, TReiterbedingung::Immer},
    {5, "EF", nullptr, 6, 0, TReiterbedingung::Immer},
    {6, "FG", nullptr, 6, 1, TReiterbedingung::Immer},
    {7, "GH", nullptr, 6, 3, TReiterbedingung::Immer},
    {8, "HE", nullptr, 6, 2, TReiterbedingung::Immer},
    {9, "AE", nullptr, 4, 2, TReiterbedingung::Immer},
    {10, "BF", nullptr, 4, 1, TReiterbedingung::Immer},
    {11, "CG", nullptr, 1, 1, TReiterbedingung::Immer},
    {12, "DH", nullptr, 1, 2, TReiterbedingung::Immer},
    {13, "AS", "ES", 7, 2, TReiterbedingung::NichtReiter5},
    {14, "BS", "FS", 7, 1, TReiterbedingung::NichtReiter5},
    {15, "CS", "GS", 9, 2, TReiterbedingung::NichtReiter5},
    {16, "DS", "HS", 9, 1, TReiterbedingung::NichtReiter5},
    {19, "AB", "EF", 11, 0, TReiterbedingung::Immer},
    {18, "BC", "FG", 11, 1, TReiterbedingung::Immer},
    {17, "CA", "GE", 11, 2, TReiterbedingung::Immer},
    {20, "DE", nullptr, 12, 0, TReiterbedingung::Immer},
    {21, "EF", nullptr, 12, 1, TReiterbedingung::Immer},
    {22, "FD", nullptr, 12, 2, TReiterbedingung::Immer},
    {24, "AD", nullptr, 4, 2, TReiterbedingung::Immer},
    {25, "BE", nullptr, 4, 1, TReiterbedingung::Immer},
    {26, "CF", nullptr, 2, 1, TReiterbedingung::Immer},
    {23, "AS", "DS", 9, 1, TReiterbedingung::NurReiter5},
    {27, "BS", "ES", 7, 1, TReiterbedingung::NurReiter5},
    {28, "CS", "FS", 9, 2, TReiterbedingung::NurReiter5},
}};
// clang-format on

bool GiltFuerReiter(TReiterbedingung b, int reiter)
{
    // Types 7 and 9 serve both pyramids, but with other corners: record 1 of type 9 is DS over a
    // parallelogram and AS over a triangle. Box 16 (DS) is NichtReiter5, so on the triangle tab
    // the comparison reads false == true and the box is ignored there, while box 23 (AS) holds.
    return b == TReiterbedingung::Immer || (b == TReiterbedingung::NurReiter5) == (reiter == kPyramide3);
}

// ---------------------------------------------------------------------------------------
// Point toggles: the hide and the label toggle of the corners 1, 2, 10, 11 of a face type.

enum class TModus { Spitze, Stumpf, Sonst };
struct TSchalterpaar
{
    // The first button hides the corner, the second puts its name on the other side.
    int weg = 0, ort = 0; // SpeedButtonN; 0: none
};
struct TEckschalter
{
    int typ;
    // The search takes the first fitting row, so a Sonst row has to follow the special rows of its
    // type; placed before them it would always win.
    TModus wann; // Sonst: whenever the rows before it for this type do not hold
    std::array<TSchalterpaar, 4> paare; // entries 1, 2, 10, 11
};
constexpr int kEckeintraege[4] = {1, 2, 10, 11};
// clang-format off
constexpr TEckschalter kEckschalter[] = {
    {5, TModus::Spitze, {{{40, 20}, {42, 29}, {41, 30}, {43, 39}}}},
    {5, TModus::Sonst, {{{21, 31}, {22, 32}, {23, 33}, {24, 34}}}},
    {6, TModus::Stumpf, {{{40, 20}, {42, 29}, {41, 30}, {43, 39}}}},
    {6, TModus::Sonst, {{{25, 35}, {26, 36}, {27, 37}, {28, 38}}}},
    {9, TModus::Sonst, {{{}, {}, {61, 60}, {}}}},
    {11, TModus::Spitze, {{{40, 20}, {42, 29}, {41, 30}, {}}}},
    {11, TModus::Sonst, {{{9, 8}, {11, 10}, {13, 12}, {}}}},
    {12, TModus::Stumpf, {{{40, 20}, {42, 29}, {41, 30}, {}}}},
    {12, TModus::Sonst, {{{3, 1}, {5, 4}, {7, 6}, {}}}},
};
// clang-format on

const TEckschalter *Eckschalter(int typ, const TKoerpereingaben &e)
{
    // The bottom of a tip is type 5 like any other, yet its corners are E to H of the cut. The
    // Spitze row therefore gives it buttons 40 to 43 in place of 21 to 24.
    for (const TEckschalter &z : kEckschalter) {
        if (z.typ != typ)
            continue;
        if (z.wann == TModus::Sonst || (z.wann == TModus::Spitze && e.Spitze()) || (z.wann == TModus::Stumpf && e.Stumpf()))
            return &z;
    }
    // Types 1 to 4, 7, 8 and 10 have no row: their corners stay hidden anyway.
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// The body memory: the pyramid's inputs in the spare record (slot[5]) of one face. Stored
// documents rely on this layout.

struct TMerkzeile
{
    // Entry of the spare record. Its point fields serve as plain storage here: texts and
    // coordinates hold edits, and the flags hold button and box states.
    int eintrag;
    const char *text;
    const TKoordinatenedits *koordinaten;
    int geaendert, ausblenden; // SpeedButtonN, 0: none
    int sichtbar2, sichtbar;   // CheckBoxN, 0: none
};
// clang-format off
constexpr TMerkzeile kMerkViereck[] = {
    {1, "EditA", &kKoordA, 31, 21, 1, 0},
    {2, "EditB", &kKoordB, 32, 22, 2, 0},
    {3, "EditC", &kKoordC, 33, 23, 3, 0},
    {4, "EditD", &kKoordD, 34, 24, 4, 0},
    {5, "EditS", &kKoordS, 60, 61, 5, 0},
    {6, "Edit22", nullptr, 20, 40, 6, 0},
    {7, "Edit23", nullptr, 29, 42, 7, 0},
    {8, "Edit24", nullptr, 30, 41, 8, 0},
    {9, "Edit25", nullptr, 39, 43, 9, 0},
    {10, "Edit26", nullptr, 0, 0, 10, 0},
    {11, nullptr, nullptr, 0, 0, 11, 0},
    {12, nullptr, nullptr, 0, 0, 12, 0},
    {13, nullptr, nullptr, 0, 0, 13, 15},
    {14, nullptr, nullptr, 0, 0, 14, 16},
};
// The box numbers do not rise with the entries (19, 18, 17, then 23 after 26), so they cannot be
// computed from the entry. Entry 10 holds the cutting height in both tables.
constexpr TMerkzeile kMerkDreieck[] = {
    {1, "EditA", &kKoordA, 8, 9, 19, 0},
    {2, "EditB", &kKoordB, 10, 11, 18, 0},
    {3, "EditC", &kKoordC, 12, 13, 17, 0},
    {4, nullptr, nullptr, 0, 0, 20, 0},
    {5, "EditS", &kKoordS, 60, 61, 21, 0},
    {6, "Edit27", nullptr, 20, 40, 22, 0},
    {7, "Edit28", nullptr, 29, 42, 24, 0},
    {8, "Edit29", nullptr, 30, 41, 25, 0},
    {9, nullptr, nullptr, 0, 0, 26, 0},
    {10, "Edit26", nullptr, 0, 0, 23, 0},
    {11, nullptr, nullptr, 0, 0, 27, 0},
    {12, nullptr, nullptr, 0, 0, 28, 0},
};
// clang-format on

template <std::size_t N>
void Merke(const TKoerpereingaben &e, int n, const TMerkzeile (&tabelle)[N])
{
    // Figures 1 to 20 use the slots 81 to 100; any other number is ignored without a message.
    if (n < 1 || n > 20)
        return;
    TFigur3D &speicher = Figuren3D[80 + n][5];
    // A null text or a 0 in a row leaves that field of the record as it was. Boxes 29, 30 and 31
    // are not in the tables; loading gets them from res2 and from face 4.
    for (const TMerkzeile &z : tabelle) {
        TPunkte3D &p = speicher.Punkt[z.eintrag];
        if (z.text)
            p.Text = e.Text(z.text);
        if (z.koordinaten) {
            p.xStr = e.Text((*z.koordinaten)[0]);
            p.yStr = e.Text((*z.koordinaten)[1]);
            p.zStr = e.Text((*z.koordinaten)[2]);
        }
        if (z.geaendert)
            p.geaendert = e.unten[std::size_t(z.geaendert)];
        if (z.ausblenden)
            p.ausblenden = e.unten[std::size_t(z.ausblenden)];
        if (z.sichtbar2)
            p.sichtbar2 = e.haken[std::size_t(z.sichtbar2)];
        if (z.sichtbar)
            p.sichtbar = e.haken[std::size_t(z.sichtbar)];
    }
}

// The inverse of Merke, and it must be given the same table. Note that s is the full slot number,
// whereas Merke takes the figure number and adds 80 itself.
template <std::size_t N>
void LiesGemerkt(TKoerpereingaben &e, int s, const TMerkzeile (&tabelle)[N])
{
    const TFigur3D &speicher = Figuren3D[s][5];
    for (const TMerkzeile &z : tabelle) {
        const TPunkte3D &p = speicher.Punkt[z.eintrag];
        if (z.text)
            e.SetzeText(z.text, p.Text);
        if (z.koordinaten) {
            e.SetzeText((*z.koordinaten)[0], p.xStr);
            e.SetzeText((*z.koordinaten)[1], p.yStr);
            e.SetzeText((*z.koordinaten)[2], p.zStr);
        }
        if (z.geaendert)
            e.unten[std::size_t(z.geaendert)] = p.geaendert;
        if (z.ausblenden)
            e.unten[std::size_t(z.ausblenden)] = p.ausblenden;
        if (z.sichtbar2)
            e.haken[std::size_t(z.sichtbar2)] = p.sichtbar2;
        if (z.sichtbar)
            e.haken[std::size_t(z.sichtbar)] = p.sichtbar;
    }
}

// ---------------------------------------------------------------------------------------
// Recognising a body: a code per face from its kind, then rules a to g (a later rule wins).

int Flaechencode(const TFigur3D &f)
{
    // Separates a parallelogram (1) from a free quadrilateral (2), which share one kind index and
    // differ in ReserveB. An unknown kind gives -2 and not -1, because -1 means "any" in the
    // rules.
    switch (f.combobox2itemindex) {
    case 0: return 0;
    case 1: return f.ReserveB ? 2 : 1;
    case 2: return 3;
    case 3: return 4;
    default: return -2;
    }
}

struct TRegel
{
    std::array<int, 6> codes; // -1: any
    // res1 holds the tab that wrote the face, which settles what the face codes leave open.
    int res1;                 // res1 of face 1; -1: any
    int art;
    bool hakenAusRes2;        // CheckBox29, CheckBox30 from res2 of face 1
};
constexpr int X = -1;
// A cuboid fits rule a by its six parallelograms and then rule b by res1 = 1, so kQuader replaces
// kWuerfel; a cube stops at a. A frustum has free quadrilaterals as sides and fits none of the
// code rules for pyramids, so only its res1 of 4 or 5 identifies it. Moving f or g forward would
// let a code rule override them.
constexpr TRegel kRegeln[] = {
    {{1, 1, 1, 1, 1, 1}, X, kWuerfel, false},     // a
    {{1, 1, 1, 1, 1, 1}, 1, kQuader, false},      // b
    {{1, 1, 1, 1, 2, 2}, X, kPrisma4, false},     // c
    {{X, 1, 1, 1, 0, 0}, X, kPrisma3, false},     // d
    {{0, 0, 0, 0, 1, X}, X, kPyramide4, false},   // e
    {{X, X, X, X, X, X}, 4, kPyramide4, true},    // f
    {{X, X, X, X, X, X}, 5, kPyramide3, true},    // g
};

// What loading reads of each kind when the body is plain (a frustum or a tip comes from the
// memory): face k's entry gives a name and the coordinate texts of a point.
enum class TLesefall { Quader, Prisma3, Pyramide4, Pyramide3 };
// Rows without coordinates belong to corners that are computed from the typed ones, such as F, G
// and H of a cuboid; only their names need reading.
struct TLesezeile
{
    TLesefall fall;
    int k, eintrag;
    const char *name;                      // nullptr: no name
    const TKoordinatenedits *koordinaten;  // nullptr: no coordinates
};
// clang-format off
constexpr TLesezeile kLesen[] = {
    {TLesefall::Quader, 5, 1, "EditA", &kKoordA},
    {TLesefall::Quader, 5, 2, "EditB", &kKoordB},
    {TLesefall::Quader, 5, 10, "EditC", &kKoordC},
    {TLesefall::Quader, 5, 11, "EditD", &kKoordD},
    {TLesefall::Quader, 4, 1, "EditE", &kKoordE},
    {TLesefall::Quader, 4, 2, "EditF", nullptr},
    {TLesefall::Quader, 4, 10, "EditG", nullptr},
    {TLesefall::Quader, 4, 11, "EditH", nullptr},
    {TLesefall::Prisma3, 5, 1, "EditA", &kKoordA},
    {TLesefall::Prisma3, 5, 2, "EditB", &kKoordB},
    {TLesefall::Prisma3, 5, 10, "EditC", &kKoordC},
    {TLesefall::Prisma3, 5, 11, nullptr, &kKoordD},
    {TLesefall::Prisma3, 4, 1, "EditD2", &kKoordDoben},
    {TLesefall::Prisma3, 4, 2, "EditE2", nullptr},
    {TLesefall::Prisma3, 4, 10, "EditF2", nullptr},
    {TLesefall::Pyramide4, 4, 1, "EditA", &kKoordA},
    {TLesefall::Pyramide4, 4, 2, "EditB", &kKoordB},
    {TLesefall::Pyramide4, 4, 10, "EditC", &kKoordC},
    {TLesefall::Pyramide4, 4, 11, "EditD", &kKoordD},
    {TLesefall::Pyramide4, 2, 10, "EditS", &kKoordS},
    {TLesefall::Pyramide3, 4, 1, "EditA", &kKoordA},
    {TLesefall::Pyramide3, 4, 2, "EditB", &kKoordB},
    {TLesefall::Pyramide3, 4, 10, "EditC", &kKoordC},
    {TLesefall::Pyramide3, 4, 11, nullptr, &kKoordD},
    {TLesefall::Pyramide3, 3, 10, "EditS", &kKoordS},
};
// clang-format on

// Which dashed-edge boxes loading reads from which record of which face.
enum class TStrichfall { Pyramide3, Prisma3, Pyramide4, Quader, QuaderOderKeiner };
// Here k is the slot offset, not the face type. Box 1 (AB) is thus read from face 5 of a cuboid
// but from face 4 of a pyramid, where the base lies.
struct TStrichquelle
{
    TStrichfall fall;
    int box, k, satz;
};
// clang-format off
constexpr TStrichquelle kStrichquellen[] = {
    {TStrichfall::Pyramide3, 19, 4, 0}, {TStrichfall::Pyramide3, 18, 4, 1}, {TStrichfall::Pyramide3, 17, 4, 2},
    {TStrichfall::Pyramide3, 23, 3, 1}, {TStrichfall::Pyramide3, 27, 1, 1}, {TStrichfall::Pyramide3, 28, 3, 2},
    {TStrichfall::Prisma3, 19, 5, 0}, {TStrichfall::Prisma3, 18, 5, 1}, {TStrichfall::Prisma3, 17, 5, 2},
    {TStrichfall::Prisma3, 20, 4, 0}, {TStrichfall::Prisma3, 21, 4, 1}, {TStrichfall::Prisma3, 22, 4, 2},
    {TStrichfall::Prisma3, 24, 3, 2}, {TStrichfall::Prisma3, 25, 3, 1}, {TStrichfall::Prisma3, 26, 1, 1},
    {TStrichfall::Pyramide4, 13, 0, 2}, {TStrichfall::Pyramide4, 14, 0, 1}, {TStrichfall::Pyramide4, 15, 2, 2},
    {TStrichfall::Pyramide4, 16, 2, 1}, {TStrichfall::Pyramide4, 1, 4, 0}, {TStrichfall::Pyramide4, 2, 4, 1},
    {TStrichfall::Pyramide4, 3, 4, 3}, {TStrichfall::Pyramide4, 4, 4, 2},
    {TStrichfall::Quader, 1, 5, 0}, {TStrichfall::Quader, 2, 5, 1}, {TStrichfall::Quader, 3, 5, 3},
    {TStrichfall::Quader, 4, 5, 2},
    {TStrichfall::QuaderOderKeiner, 5, 4, 0}, {TStrichfall::QuaderOderKeiner, 6, 4, 1},
    {TStrichfall::QuaderOderKeiner, 7, 4, 3}, {TStrichfall::QuaderOderKeiner, 8, 4, 2},
    {TStrichfall::QuaderOderKeiner, 9, 3, 2}, {TStrichfall::QuaderOderKeiner, 10, 3, 1},
    {TStrichfall::QuaderOderKeiner, 11, 0, 1}, {TStrichfall::QuaderOderKeiner, 12, 0, 2},
};
// clang-format on

// Which point toggles loading reads from which face of each kind (-1: the kind does not use
// the group, its toggles stay up); entries 1, 2, 10, 11 in order (0: none).
struct TSchalterquelle
{
    // The column is the kind itself, so this order must follow the tab constants. For the apex it
    // names the type 9 face: offset 2 over a parallelogram, 3 over a triangle.
    std::array<int, 6> flaeche; // by kind 0..5
    std::array<TSchalterpaar, 4> paare;
};
// clang-format off
constexpr TSchalterquelle kSchalterquellen[] = {
    {{4, 4, 4, -1, -1, -1}, {{{25, 35}, {26, 36}, {27, 37}, {28, 38}}}},   // the top E..H
    {{5, 5, 5, -1, 4, -1}, {{{21, 31}, {22, 32}, {23, 33}, {24, 34}}}},    // the bottom A..D
    {{-1, -1, -1, 4, -1, -1}, {{{3, 1}, {5, 4}, {7, 6}, {}}}},             // the prism's triangle top
    {{-1, -1, -1, 5, -1, 4}, {{{9, 8}, {11, 10}, {13, 12}, {}}}},          // the triangle bottom
    {{-1, -1, -1, -1, 2, 3}, {{{}, {}, {61, 60}, {}}}},                    // the apex
};
// clang-format on

// The memory of a frustum or tip: face 0 over a parallelogram, face 1 over a triangle.
constexpr int kMerkflaecheViereck = 0, kMerkflaecheDreieck = 1;

} // namespace

// ---------------------------------------------------------------------------------------

TKoerpereingaben GibLeereKoerpereingaben()
{
    // The names of the top triangle have to be set here, since the clearing that follows does not
    // touch Edit27 to Edit29.
    TKoerpereingaben e;
    for (const TVorgabename &n : kNamenDreieckstumpf)
        e.SetzeText(n.edit, QLatin1String(n.text));
    LeereKoerpereingaben(e);
    return e;
}

// Tab, range and colour scheme also survive the clearing; LiesKoerper relies on this for the range
// it is about to read.
void LeereKoerpereingaben(TKoerpereingaben &e)
{
    e.merksize = 10;
    for (const TVorgabename &n : kNamen)
        e.SetzeText(n.edit, QLatin1String(n.text));
    for (const TKoordinatenedits *k : kAlleKoordinaten)
        for (const char *edit : *k)
            e.SetzeText(edit, QString());
    e.SetzeText("Edit26", QString());
    e.haken.reset();
    e.unten.reset();
}

// Box 29 is off after the clearing, so the height 1.5 set here has no effect until the user asks
// for a frustum or tip.
void SetzeKoerperbeispiel(TKoerpereingaben &e)
{
    LeereKoerpereingaben(e);
    for (const TBeispielpunkt &p : kBeispiel) {
        e.SetzeText((*p.edits)[0], QLatin1String(p.x));
        e.SetzeText((*p.edits)[1], QLatin1String(p.y));
        e.SetzeText((*p.edits)[2], QLatin1String(p.z));
    }
    // The only example number with a fraction, so it is built with the separator in use.
    e.SetzeText("Edit26", QStringLiteral("1") + DecimalSeparator() + QStringLiteral("5"));
    for (int b : kBeispielhaken)
        e.haken[std::size_t(b)] = true;
    for (int k : kBeispielknoepfe)
        e.unten[std::size_t(k)] = true;
}

// Reads only the edits the tab needs and derives the other corners. The first unreadable edit ends
// the work with its name in fehleredit, before ok is set; hints and the height come after that and
// change no typed corner.
TKoerperpunkte BerechneKoerperpunkte(const TKoerpereingaben &e)
{
    TKoerperpunkte p;
    auto &o = p.ecke;
    const int t = e.reiter;
    const auto lies = [&](const TKoordinatenedits &k, TVektor &ziel) {
        // Each edit is tested singly so that the faulty one can be named. The dereference below
        // relies on LiesVektor3D accepting whatever LiesZahl accepted.
        for (const char *edit : k)
            if (!LiesZahl(e.Text(edit))) {
                p.fehleredit = QLatin1String(edit);
                return false;
            }
        ziel = *LiesVektor3D(e.Text(k[0]), e.Text(k[1]), e.Text(k[2]));
        return true;
    };
    // Only stores text for a label of the form; nothing is drawn here.
    const auto zeige = [&](const char *label, const TVektor &v) {
        p.abgeleitet.insert(QLatin1String(label), FormatiereVektor3D(v));
    };
    const auto plus = AddiereVektoren3D;
    const auto minus = SubtrahiereVektoren3D;

    if (!lies(kKoordA, o[eA]) || !lies(kKoordB, o[eB]))
        return p;
    if (t <= kPrisma4) {
        if (!lies(kKoordE, o[eE]))
            return p;
        // With A(5|3|0), B(5|7|0) and E(5|3|4) this gives F(5|7|4).
        o[eF] = plus(o[eE], minus(o[eB], o[eA]));
        zeige("LabelF", o[eF]);
    }
    if (t == kWuerfel) {
        // The square base: its second edge A -> D runs along -n, n normal to AB and AE.
        const double L = GibVektorlaenge3D(minus(o[eB], o[eA]));
        // The order E, A, B fixes the sign of the normal and so the side on which the cube stands.
        // With the example numbers L is 4 and the normal runs along x1, so D lies 4 away from A in
        // that direction. E does not set the depth, only the plane.
        const TVektor n = GibNormalenvektorDreieck3D(BildePunkttripel3D(o[eE], o[eA], o[eB]));
        const TVektor w = MultipliziereVektor3D(NormiereVektor3D(n), L);
        o[eD] = minus(o[eA], w);
        o[eC] = minus(o[eB], w);
    }
    if (t == kQuader || t == kPyramide4) {
        if (!lies(kKoordC, o[eC]))
            return p;
        // D completes the parallelogram, so a D typed for another tab is ignored here.
        o[eD] = plus(o[eC], minus(o[eA], o[eB]));
    }
    if (t == kPrisma3) {
        if (!lies(kKoordC, o[eC]) || !lies(kKoordDoben, o[eD]))
            return p;
        // On this tab eD, eE and eF are the top corners, not a base corner and two top ones. With
        // D(5|3|5) above A(5|3|0) the shift is (0|0|5), giving E(5|7|5) and F(-1|7|5).
        o[eE] = plus(o[eB], minus(o[eD], o[eA]));
        o[eF] = plus(o[eC], minus(o[eD], o[eA]));
    }
    if (t == kPyramide4 && !lies(kKoordS, o[eS]))
        return p;
    if (t == kPrisma4 && (!lies(kKoordC, o[eC]) || !lies(kKoordD, o[eD])))
        return p;
    // Has to wait until the branches above have set C and D for the cube, the cuboid and the
    // prism.
    if (t <= kPrisma4) {
        o[eG] = plus(o[eC], minus(o[eE], o[eA]));
        o[eH] = plus(o[eD], minus(o[eE], o[eA]));
    }
    if (t == kPyramide3 && (!lies(kKoordC, o[eC]) || !lies(kKoordS, o[eS])))
        return p;
    zeige("LabelC", o[eC]);
    zeige("LabelD", o[eD]);
    if (t <= kPrisma4) {
        zeige("LabelG", o[eG]);
        zeige("LabelH", o[eH]);
    }
    if (t == kPrisma3) {
        zeige("Label83", o[eE]);
        zeige("Label84", o[eF]);
    }
    // From here the body counts as complete; only a D outside the base plane or an unusable
    // cutting height takes this back.
    p.ok = true;

    // Hints: they only inform, except for a prism whose D leaves the plane of A, B, C.
    const TVektor AB = minus(o[eA], o[eB]);
    // Replaces the status text. The check of AB against AE therefore passes the old p.status
    // along, so that a cube with unequal edges and a slanted side shows both hints.
    const auto hinweis = [&](const QString &text) {
        p.hinweis = Sprachtext(1275);
        p.statusfarbe = kGruen;
        p.status = text;
    };
    if (t == kWuerfel && !PruefeGleichLang3D(AB, minus(o[eA], o[eE])))
        hinweis(Sprachtext(1272) + QLatin1Char(' '));
    if ((t == kQuader || t == kPrisma4 || t == kPyramide4) && !PruefeOrthogonal3D(AB, minus(o[eB], o[eC])))
        hinweis(Sprachtext(1271) + QLatin1Char(' '));
    if (t <= kPrisma4 && !PruefeOrthogonal3D(AB, minus(o[eA], o[eE])))
        hinweis(p.status + Sprachtext(1273));
    if (t == kPrisma3 && !PruefeOrthogonal3D(AB, minus(o[eA], o[eD])))
        hinweis(Sprachtext(1274));
    if (t == kPrisma4) {
        // A base that is not planar has no single face to draw, so this is an error in red and
        // SchreibeKoerper will write nothing.
        if (PruefePunktInEbene3D(o[eA], o[eB], o[eC], o[eD])) {
            hinweis(Sprachtext(1270) + QLatin1Char(' '));
        } else {
            p.hinweis = Sprachtext(1275);
            p.statusfarbe = kRot;
            p.status = Sprachtext(1269);
            p.ok = false;
        }
    }

    if (t >= kPyramide4) {
        // The distance of the apex from the plane of A, B and C, so it is the true height even for
        // an oblique pyramid or a tilted base.
        const double hoehe = GibAbstandPunktEbene3D(o[eA], o[eB], o[eC], o[eS]);
        p.berechneteHoehe = hoehe;
        p.hoehe = (Einstellungen.Sprache == 1 ? QStringLiteral("Computed height: ") : QStringLiteral("Berechnete Höhe: "))
                  + FloatToTextGeneral(hoehe, 5);
        if (e.haken[29]) {
            // The top of the frustum lies on the lateral edges at height h above the base. A
            // height that gives no such top is an unreadable input: nothing is written.
            const std::optional<double> h = LiesZahl(e.Text("Edit26"));
            // The sign of the height is dropped: -1.5 cuts at the same place as 1.5.
            const double betrag = h ? std::fabs(*h) : 0;
            // Keeping the amount below the full height also keeps the divisor in the next step
            // above zero. A flat pyramid with height 0 is refused here for every amount.
            if (!h || betrag <= 1e-8 || betrag >= hoehe) {
                p.fehleredit = QStringLiteral("Edit26");
                p.ok = false;
                return p;
            }
            // For height 5 and a cut at 1.5 the factor 1 / teiler is 3.5 / 5 = 0.7. The base
            // corner A(5|3|0) with S(3|5|5) then moves to S + 0.7 * (2|-2|-5) = (4.4|3.6|1.5).
            const double teiler = hoehe / (hoehe - betrag);
            const auto oben = [&](TEcke ecke) {
                return plus(o[eS], MultipliziereVektor3D(minus(o[ecke], o[eS]), 1.0 / teiler));
            };
            const TEcke unten[4] = {eA, eB, eC, eD};
            // On the pyramid tabs E to H are otherwise unused, so they can carry the cut; over a
            // triangle H is left alone.
            const TEcke ziele[4] = {eE, eF, eG, eH};
            for (int i = 0; i < (t == kPyramide4 ? 4 : 3); ++i)
                o[ziele[i]] = oben(unten[i]);
        }
    }
    return p;
}

// Fills one slot from a reset state: first marks and colours, then corners, then the edges and
// toggles that depart from the defaults, and the drawing last. Q holds the corners in the order of
// the face table; a figure number or type out of range writes nothing.
void SchreibeSeitenflaeche(const TKoerpereingaben &e, int n, int typ, const std::array<TVektor, 4> &Q,
                           const std::array<QString, 4> &namen, const TZeigeFigur &zeige)
{
    if (n < 1 || n > 20 || typ < 1 || typ > 12)
        return;
    const int s = 80 + n;
    // Needed first, because the code below mostly sets hiding, dashes and label sides and does not
    // take them back; without the reset those of an earlier body would remain.
    SetzeFlaeche3DZurueck(s);
    auto &slot = Figuren3D[s];
    TFigur3D &f = slot[1];
    const TTypzeile &z = Typzeile(typ);
    const bool stumpf = e.Stumpf();

    SetzeFlaechenschrift3D(s, e.merksize);
    f.res1 = e.reiter;
    // Box 29 counts 1 and box 30 counts 2, so both together give 3. ErkenneKoerper takes this
    // apart again.
    f.res2 = (e.haken[29] ? 1 : 0) + (e.haken[30] ? 2 : 0);
    MarkiereFlaecheGeschrieben3D(s);
    // A free quadrilateral: the bottom and top of the prism over a quadrilateral, and the
    // sides of a frustum; every other quadrilateral face is a parallelogram.
    f.ReserveB = (e.reiter == kPrisma4 && (typ == 5 || typ == 6)) || (stumpf && typ < 5);

    const TFarbschema &schema = kSchemata[std::size_t(std::clamp(e.schema, 1, 4) - 1)];
    SetzeRandfarbe3D(s, schema.rand);
    f.Farbe3 = schema.aussen;
    f.Farbe2 = schema.fuellung[std::size_t(z.typ.fuellung)];
    f.combobox2itemindex = z.typ.art;
    f.Beschrift.clear();
    f.Beschrift2.clear();
    f.Beschrift3.clear();
    f.Beschrift4.clear();

    for (int i = 0; i < 3; ++i) {
        TPunkte3D &p = f.Punkt[kEckeintraege[i]];
        SetzeEcke3D(p, Q[std::size_t(i)], namen[std::size_t(i)], 10);
        // A side shares its corners with the bottom or top, which show them; only the apex appears
        // on a side, as corner R of type 9.
        if (!(i < 2 ? z.eckenPQ : z.eckeR))
            p.ausblenden = p.weg = true;
    }
    TPunkte3D &vierte = f.Punkt[11];
    // The fourth corner of a parallelogram follows from the other three, so its coordinates are
    // written only for a free quadrilateral. Its name is set in either case.
    if (f.ReserveB)
        SetzeEcke3D(vierte, Q[3], namen[3], 10);
    vierte.Text = namen[3];
    vierte.Anzeige3D = 0;
    if (typ < 5)
        vierte.ausblenden = vierte.weg = true;

    // Edges another face draws.
    quint8 weg = z.wegSaetze;
    if (e.reiter == kPyramide3)
        weg |= z.wegReiter5;
    // Comes after the additions so that it has the last word: type 2 goes from 0b1111 to 0b1101
    // and draws its record 1 again.
    if (e.reiter == kPrisma3 || (e.reiter == kPyramide3 && stumpf))
        weg &= quint8(~z.zeigeWieder);
    // Record r lies in slot[r + 1], so record 0 shares slot[1] with the data of the face itself.
    for (int r = 0; r < 4; ++r)
        if (weg & (1 << r))
            slot[r + 1].weg = true;

    for (const TStrichelbox &b : kStrichelboxen)
        if (b.typ == typ && e.haken[std::size_t(b.box)] && GiltFuerReiter(b.wann, e.reiter))
            slot[b.satz + 1].Gestrichelt = 4;

    if (const TEckschalter *schalter = Eckschalter(typ, e))
        for (int i = 0; i < 4; ++i) {
            TPunkte3D &p = f.Punkt[kEckeintraege[i]];
            const TSchalterpaar &paar = schalter->paare[std::size_t(i)];
            // A toggle can hide a corner that the type shows, but a released one does not reveal a
            // corner hidden above. The number 0 means that the corner has no button.
            if (paar.weg && e.unten[std::size_t(paar.weg)])
                p.ausblenden = p.weg = true;
            if (paar.ort && e.unten[std::size_t(paar.ort)])
                p.Ort1 = 1;
        }

    // Sides are left out because their corners recur on the bottom and top; type 9 is the
    // exception, as it alone shows the apex.
    if (e.haken[31] && (z.typ.fuellung != kSeite || typ == 9))
        SetzeHilfslinien3D(s, true);
    if (schema.ecken)
        SetzeEckfarbe3D(s, schema.ecken);

    // A caller may supply its own way of showing the figure; with an empty function the standard
    // drawing is used.
    if (zeige)
        zeige(n);
    else
        ZeigeFlaechenfigur3D(n);
}

void MerkePyramideViereck(const TKoerpereingaben &e, int n) { Merke(e, n, kMerkViereck); }
void MerkePyramideDreieck(const TKoerpereingaben &e, int n) { Merke(e, n, kMerkDreieck); }

// Replaces a whole body in its range. Unusable points leave the previous body standing, since the
// return comes before the first reset.
void SchreibeKoerper(const TKoerpereingaben &e, const TKoerperpunkte &p, const TZeigeFigur &zeige)
{
    if (!p.ok)
        return;
    const int f = e.ErsteFigur();
    // Clears all six slots, including those the new form does not fill. A pyramid over a triangle
    // writes only offsets 1 to 4, so faces 0 and 5 of an earlier cuboid would otherwise stay
    // visible.
    for (int k = 0; k < 6; ++k)
        SetzeFlaeche3DZurueck(80 + f + k);
    const TForm form = FormVon(e);
    for (const TFlaechenzeile &z : kFlaechen) {
        if (z.form != form)
            continue;
        std::array<TVektor, 4> Q;
        std::array<QString, 4> namen;
        for (std::size_t i = 0; i < 4; ++i) {
            Q[i] = p.ecke[z.ecken[i]];
            // A null entry leaves the name empty, which is how sides get unnamed corners.
            if (z.namen[i])
                namen[i] = e.Text(z.namen[i]);
        }
        SchreibeSeitenflaeche(e, f + z.k, z.typ, Q, namen, zeige);
    }
    // Done after the last face so that no reset of this run follows. A plain pyramid is stored
    // too, although loading uses the memory only when box 29 was set.
    if (e.reiter == kPyramide4)
        MerkePyramideViereck(e, f + kMerkflaecheViereck);
    if (e.reiter == kPyramide3)
        MerkePyramideDreieck(e, f + kMerkflaecheDreieck);
}

// Returns the points even when nothing was written, so the caller can show the faulty edit, the
// status and the derived corners.
TKoerperpunkte BaueKoerper(const TKoerpereingaben &e, const TZeigeFigur &zeige)
{
    const TKoerperpunkte p = BerechneKoerperpunkte(e);
    SchreibeKoerper(e, p, zeige);
    return p;
}

TKoerpererkennung ErkenneKoerper(int bereich)
{
    TKoerpererkennung ergebnis;
    if (bereich < 0 || bereich > 2)
        return ergebnis;
    // The three ranges begin at the slots 83, 89 and 95 and hold six faces each, so they end at
    // slot 100.
    const int erste = 80 + 6 * bereich + 3;
    std::array<int, 6> codes{};
    for (int k = 0; k < 6; ++k)
        codes[std::size_t(k)] = Flaechencode(Figuren3D[erste + k][1]);
    // Offset 1 is filled in every form of the face table, which makes it the place to look for the
    // marks of the body.
    const TFigur3D &flaeche1 = Figuren3D[erste + 1][1];
    for (const TRegel &r : kRegeln) {
        bool gilt = r.res1 == X || flaeche1.res1 == r.res1;
        for (std::size_t k = 0; k < 6 && gilt; ++k)
            gilt = r.codes[k] == X || r.codes[k] == codes[k];
        if (!gilt)
            continue;
        // No break here: a later rule that holds overwrites the kind.
        ergebnis.art = r.art;
        if (r.hakenAusRes2) {
            const int res2 = flaeche1.res2;
            // A res2 of 1 gives {true, false}, 2 gives {false, true} and 3 gives both; the pair
            // stays empty for a body found by its face codes alone.
            ergebnis.stumpfhaken = std::pair{res2 == 1 || res2 == 3, res2 == 2 || res2 == 3};
        }
    }
    return ergebnis;
}

// Rebuilds the inputs from the slots of the chosen range, starting from cleared ones so that
// nothing of the last body shows through. An invalid range leaves the inputs as they are.
void LiesKoerper(TKoerpereingaben &e)
{
    if (e.bereich < 0 || e.bereich > 2)
        return;
    LeereKoerpereingaben(e);
    const int erste = 80 + e.ErsteFigur();
    const auto satz = [erste](int k, int r) -> const TFigur3D & { return Figuren3D[erste + k][r + 1]; };

    const TKoerpererkennung erkannt = ErkenneKoerper(e.bereich);
    if (erkannt.stumpfhaken) {
        e.haken[29] = erkannt.stumpfhaken->first;
        e.haken[30] = erkannt.stumpfhaken->second;
    }
    // Without a recognised body the cube tab is shown; later steps ask erkannt.art again where
    // this stand-by kind must not count.
    const int art = erkannt.art.value_or(kWuerfel);
    e.reiter = art;
    const bool pyramide = art >= kPyramide4;
    // The faces of a tip hold only the cut and the apex, not A to D or the height, so both cut
    // bodies take their inputs from the spare record.
    const bool ausSpeicher = pyramide && e.haken[29]; // a frustum or a tip

    // Names and coordinates.
    if (ausSpeicher) {
        if (art == kPyramide4)
            LiesGemerkt(e, erste + kMerkflaecheViereck, kMerkViereck);
        else
            LiesGemerkt(e, erste + kMerkflaecheDreieck, kMerkDreieck);
    } else if (erkannt.art) {
        // Works because the kinds are ordered with cube, cuboid and the prism over a quadrilateral
        // first.
        const TLesefall fall = art <= kPrisma4    ? TLesefall::Quader
                               : art == kPrisma3  ? TLesefall::Prisma3
                               : art == kPyramide4 ? TLesefall::Pyramide4
                                                   : TLesefall::Pyramide3;
        for (const TLesezeile &z : kLesen) {
            if (z.fall != fall)
                continue;
            const TPunkte3D &p = satz(z.k, 0).Punkt[z.eintrag];
            if (z.name)
                e.SetzeText(z.name, p.Text);
            if (z.koordinaten) {
                e.SetzeText((*z.koordinaten)[0], p.xStr);
                e.SetzeText((*z.koordinaten)[1], p.yStr);
                e.SetzeText((*z.koordinaten)[2], p.zStr);
            }
        }
    }

    // Label size and colour scheme from face 1; a range without a body keeps the scheme.
    const TFigur3D &f1 = satz(1, 0);
    e.merksize = f1.Punkt[1].SchriftReserv.size;
    if (erkannt.art) {
        const auto &eins = kSchemata[0].fuellung;
        const bool fuellungEins = f1.Farbe2 == eins[0] || f1.Farbe2 == eins[1] || f1.Farbe2 == eins[2];
        // The outline decides for schemes 3 and 4, and the fill separates 1 from 2. An outline of
        // 0xFF0000 with the fill 0xD5FFAA therefore gives scheme 2.
        e.schema = f1.Farbe == kSchemata[2].rand ? 3 : fuellungEins ? 1 : 2;
        if (f1.Farbe == kSchemata[3].rand)
            e.schema = 4;
    }

    // Dashed edges; a frustum keeps them in its memory alone.
    const bool stumpf = pyramide && e.haken[29] && !e.haken[30];
    for (const TStrichquelle &q : kStrichquellen) {
        bool gilt = false;
        switch (q.fall) {
        case TStrichfall::Pyramide3: gilt = art == kPyramide3 && !stumpf; break;
        case TStrichfall::Prisma3: gilt = art == kPrisma3; break;
        case TStrichfall::Pyramide4: gilt = art == kPyramide4 && !stumpf; break;
        case TStrichfall::Quader: gilt = art <= kPrisma4 && erkannt.art.has_value(); break;
        case TStrichfall::QuaderOderKeiner: gilt = art <= kPrisma4; break;
        }
        // Only sets boxes, so a tick that came from the memory is not lost when the edge in the
        // face is solid.
        if (gilt && satz(q.k, q.satz).Gestrichelt == 4)
            e.haken[std::size_t(q.box)] = true;
    }

    // Point toggles, unless they came from the memory. A corner counts as hidden by its weg
    // alone: the plane computation rewrites ausblenden of the first three corners to mark
    // each corner once for drawing, so ausblenden no longer says what the user hid. Groups
    // the kind does not use stay up: their corners on this body's faces are other corners.
    if (!ausSpeicher)
        for (const TSchalterquelle &q : kSchalterquellen) {
            const int k = q.flaeche[std::size_t(art)];
            if (k < 0)
                continue;
            for (int i = 0; i < 4; ++i) {
                const TPunkte3D &p = satz(k, 0).Punkt[kEckeintraege[i]];
                const TSchalterpaar &paar = q.paare[std::size_t(i)];
                if (paar.weg)
                    e.unten[std::size_t(paar.weg)] = p.weg;
                if (paar.ort)
                    e.unten[std::size_t(paar.ort)] = p.Ort1 == 1;
            }
        }

    const TFigur3D &f4 = satz(4, 0);
    // Face 4 is a bottom or top in every form, hence one of the faces that receive helper lines
    // whenever box 31 is set.
    e.haken[31] = erkannt.art && f4.Punkt[1].Anzeige3D == 1 && f4.Punkt[2].Anzeige3D == 1;
}

// The rows are not sorted by box number (19, 18, 17 and later 23 after 26), so a caller must
// search by the box field and not index by it.
const std::array<TStrichelbox, 28> &GibStrichelboxen() { return kStrichelboxen; }
