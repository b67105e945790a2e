#include "geometry3d/body_examples.h"

#include "document/document_globals.h"
#include "functions/example_library.h"
#include "geometry3d/figure3d_dialog.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

namespace {

// A corner: its coordinates as written with a point ("4.4"), its name (empty: unnamed) and
// which side its name stands on (-1: as the reset left it, 0 the normal side, 1 the other).
struct TEcke
{
    const char *x, *y, *z;
    const char *name = "";
    int ort1 = -1;
};

enum TFlaechenform { kDreieck = 0, kParallelogramm = 1, kViereck = 2 };

// One face: its number n (slot 80 + n), its form, its fill colour, the corners P, Q, R and D
// (D's coordinates only for a quadrilateral, the others' D is computed) and per edge (records
// 0 to 3) whether it is drawn and whether dashed.
struct TKoerperflaeche
{
    int n;
    TFlaechenform form;
    TColor fuellfarbe;
    std::array<TEcke, 4> ecken;
    std::array<bool, 4> kante;
    std::array<bool, 4> gestrichelt;
};

// A body: its line colour (the edges of every face), the colour of the corners where it sets
// one, whether the named corners stay hidden (the 3D points name them), and its faces in the
// order they are written.
struct TKoerper
{
    const char *name;
    TColor linienfarbe;
    std::optional<TColor> eckenfarbe;
    bool namenVerborgen;
    std::span<const TKoerperflaeche> flaechen;
};

constexpr std::array<bool, 4> kKeine{}, kAlle{true, true, true, true}, kSeiten{false, true, true, false},
    kGestrichelt1{false, true, false, false}, kGestrichelt2{false, false, true, false},
    kGestrichelt23{false, false, true, true};
constexpr TEcke kOhne{"0", "0", "0"};

// The cube of edge 4: A(5|5|0) B(5|9|0) C(1|9|0) D(1|5|0) below, E to H above at height 4.
// Every edge is drawn by exactly one face; the side faces 10 and 11 draw none.
constexpr TKoerperflaeche kWuerfel[] = {
    {9, kParallelogramm, 14013951, {{{"1", "5", "0"}, {"1", "9", "0"}, {"1", "9", "4"}, kOhne}}, kSeiten, kGestrichelt2},
    {10, kParallelogramm, 14013951, {{{"5", "9", "0"}, {"1", "9", "0"}, {"1", "9", "4"}, kOhne}}, kKeine, kKeine},
    {11, kParallelogramm, 14013951, {{{"5", "5", "0"}, {"1", "5", "0"}, {"1", "5", "4"}, kOhne}}, kKeine, kKeine},
    {12, kParallelogramm, 14013951, {{{"5", "5", "0"}, {"5", "9", "0"}, {"5", "9", "4"}, kOhne}}, kSeiten, kKeine},
    {13, kParallelogramm, 15395583,
     {{{"5", "5", "4", "E"}, {"5", "9", "4", "F"}, {"1", "9", "4", "G"}, {"0", "0", "0", "H"}}}, kAlle, kKeine},
    {14, kParallelogramm, 12566527,
     {{{"5", "5", "0", "A"}, {"5", "9", "0", "B"}, {"1", "9", "0", "C", 1}, {"0", "0", "0", "D", 1}}}, kAlle,
     kGestrichelt23},
};

// The oblique pyramid over A(5|3|0) B(5|7|0) C(-1|7|0) D(-1|3|0) with the apex S(3|5|5).
constexpr TKoerperflaeche kPyramide[] = {
    {9, kDreieck, 16698366, {{{"5", "3", "0"}, {"5", "7", "0"}, {"3", "5", "5"}, kOhne}}, kSeiten, kKeine},
    {10, kDreieck, 16698366, {{{"5", "7", "0"}, {"-1", "7", "0"}, {"3", "5", "5"}, kOhne}}, kKeine, kKeine},
    {11, kDreieck, 16698366, {{{"-1", "7", "0"}, {"-1", "3", "0"}, {"3", "5", "5", "S", 1}, kOhne}}, kSeiten,
     kGestrichelt1},
    {12, kDreieck, 16698366, {{{"-1", "3", "0"}, {"5", "3", "0"}, {"3", "5", "5"}, kOhne}}, kKeine, kKeine},
    {13, kParallelogramm, 16691710,
     {{{"5", "3", "0", "A"}, {"5", "7", "0", "B"}, {"-1", "7", "0", "C"}, {"0", "0", "0", "D"}}}, kAlle, kGestrichelt23},
};

// The tip cut off the frustum below at height 1.5, lifted by 2: its base at 3.5, its apex
// S´(3|5|7).
constexpr TKoerperflaeche kPyramidenspitze[] = {
    {9, kDreieck, 14024618, {{{"4.4", "3.6", "3.5"}, {"4.4", "6.4", "3.5"}, {"3", "5", "7"}, kOhne}}, kSeiten, kKeine},
    {10, kDreieck, 14024618, {{{"4.4", "6.4", "3.5"}, {"1.6", "6.4", "3.5"}, {"3", "5", "7"}, kOhne}}, kKeine, kKeine},
    {11, kDreieck, 14024618,
     {{{"1.6", "6.4", "3.5"}, {"1.6", "3.6", "3.5"}, {"3", "5", "7", "S\u00B4", 1}, kOhne}}, kSeiten, kGestrichelt1},
    {12, kDreieck, 14024618, {{{"1.6", "3.6", "3.5"}, {"4.4", "3.6", "3.5"}, {"3", "5", "7"}, kOhne}}, kKeine, kKeine},
    {13, kParallelogramm, 11927402,
     {{{"4.4", "3.6", "3.5", "E\u00B4"}, {"4.4", "6.4", "3.5", "F\u00B4"}, {"1.6", "6.4", "3.5", "G\u00B4"},
       {"0", "0", "0", "H\u00B4"}}},
     kAlle, kGestrichelt23},
};

// The frustum of the pyramid over (5|3|0) (5|7|0) (1|7|0) (1|3|0) with apex (3|5|5), cut at 1.5.
constexpr TKoerperflaeche kPyramidenstumpf[] = {
    {15, kViereck, 14024618, {{{"1", "3", "0"}, {"1", "7", "0"}, {"1.6", "6.4", "1.5"}, {"1.6", "3.6", "1.5"}}},
     kSeiten, kGestrichelt2},
    {16, kViereck, 14024618, {{{"5", "7", "0"}, {"1", "7", "0"}, {"1.6", "6.4", "1.5"}, {"4.4", "6.4", "1.5"}}},
     kKeine, kKeine},
    {17, kViereck, 14024618, {{{"5", "3", "0"}, {"1", "3", "0"}, {"1.6", "3.6", "1.5"}, {"4.4", "3.6", "1.5"}}},
     kKeine, kKeine},
    {18, kViereck, 14024618, {{{"5", "3", "0"}, {"5", "7", "0"}, {"4.4", "6.4", "1.5"}, {"4.4", "3.6", "1.5"}}},
     kSeiten, kKeine},
    {19, kParallelogramm, 15663069,
     {{{"4.4", "3.6", "1.5", "E"}, {"4.4", "6.4", "1.5", "F"}, {"1.6", "6.4", "1.5", "G"}, {"0", "0", "0", "H"}}},
     kAlle, kKeine},
    {20, kParallelogramm, 11927402,
     {{{"5", "3", "0", "A"}, {"5", "7", "0", "B"}, {"1", "7", "0", "C", 1}, {"0", "0", "0", "D", 1}}}, kAlle,
     kGestrichelt23},
};

// The prism over the trapezoid A(5|1|0) B(5|5|0) C(-2|5|0) D(3|1|0), height 4.
constexpr TKoerperflaeche kPrisma[] = {
    {9, kParallelogramm, 16773847, {{{"3", "1", "0"}, {"-2", "5", "0"}, {"-2", "5", "4"}, kOhne}}, kSeiten,
     kGestrichelt2},
    {10, kParallelogramm, 16773847, {{{"5", "5", "0"}, {"-2", "5", "0"}, {"-2", "5", "4"}, kOhne}}, kKeine, kKeine},
    {11, kParallelogramm, 16773847, {{{"5", "1", "0"}, {"3", "1", "0"}, {"3", "1", "4"}, kOhne}}, kKeine, kKeine},
    {12, kParallelogramm, 16773847, {{{"5", "1", "0"}, {"5", "5", "0"}, {"5", "5", "4"}, kOhne}}, kSeiten, kKeine},
    {13, kViereck, 16775660,
     {{{"5", "1", "4", "E", 1}, {"5", "5", "4", "F"}, {"-2", "5", "4", "G"}, {"3", "1", "4", "H"}}}, kAlle, kKeine},
    {14, kViereck, 16772031,
     {{{"5", "1", "0", "A"}, {"5", "5", "0", "B"}, {"-2", "5", "0", "C", 1}, {"3", "1", "0", "D", 1}}}, kAlle,
     kGestrichelt23},
};

// The prism over the rectangle A B C D with the slanted top P Q R S; its 3D points and
// segments name the corners, so the faces' corners stay hidden. The front face A B Q P is a
// trapezoid: the rectangle of face 5 and the triangle of face 6, whose seam from P to (3|7|4)
// neither draws.
constexpr TKoerperflaeche kPrisma2[] = {
    {5, kParallelogramm, 14024618, {{{"3", "4", "0", "A"}, {"3", "7", "0", "B"}, {"3", "7", "4"}, {"0", "0", "0", "P"}}},
     {true, true, true, false}, kKeine},
    {6, kDreieck, 14024618, {{{"3", "4", "4", "P"}, {"3", "7", "4"}, {"3", "7", "5", "Q"}, kOhne}},
     {false, true, true, true}, kKeine},
    {7, kParallelogramm, 11796326,
     {{{"3", "7", "5", "Q"}, {"3", "7", "0", "B"}, {"-1", "7", "0", "C"}, {"0", "0", "0", "R"}}}, kAlle, kKeine},
    {8, kParallelogramm, 15531993,
     {{{"3", "4", "4", "P"}, {"3", "7", "5", "Q"}, {"-1", "7", "5", "R"}, {"0", "0", "0", "S"}}}, kAlle, kKeine},
};

// The cube [0, 2] x [0, 2] x [-2, 0] of an exam problem.
constexpr TKoerperflaeche kAbitur2016[] = {
    {9, kParallelogramm, 14013951, {{{"0", "0", "-2"}, {"0", "2", "-2"}, {"0", "2", "0"}, kOhne}}, kSeiten,
     kGestrichelt2},
    {10, kParallelogramm, 14013951, {{{"2", "2", "-2"}, {"0", "2", "-2"}, {"0", "2", "0"}, kOhne}}, kKeine, kKeine},
    {11, kParallelogramm, 14013951, {{{"2", "0", "-2"}, {"0", "0", "-2"}, {"0", "0", "0"}, kOhne}}, kKeine, kKeine},
    {12, kParallelogramm, 14013951, {{{"2", "0", "-2"}, {"2", "2", "-2"}, {"2", "2", "0"}, kOhne}}, kSeiten, kKeine},
    {13, kParallelogramm, 15395583,
     {{{"2", "0", "0", "E"}, {"2", "2", "0", "F"}, {"0", "2", "0", "G", 0}, {"0", "0", "0", "H", 0}}}, kAlle, kKeine},
    {14, kParallelogramm, 12566527,
     {{{"2", "0", "-2", "A"}, {"2", "2", "-2", "B"}, {"0", "2", "-2", "C", 1}, {"0", "0", "0", "D", 1}}}, kAlle,
     kGestrichelt23},
};

const TKoerper kKoerper[] = {
    {"wuerfel", 16744576, 16711808, false, kWuerfel},
    {"pyramide", 8388736, 8388863, false, kPyramide},
    {"pyramidenstumpf_spitze", 16711680, std::nullopt, false, kPyramidenspitze},
    {"pyramidenstumpf", 16711680, std::nullopt, false, kPyramidenstumpf},
    {"prisma", 16711680, std::nullopt, false, kPrisma},
    {"prisma2", 16711680, std::nullopt, true, kPrisma2},
    {"abitur2016", 16744576, 16711808, false, kAbitur2016},
};

const TKoerper &GibKoerper(const QString &name)
{
    for (const TKoerper &k : kKoerper)
        if (name == QLatin1String(k.name))
            return k;
    throw std::invalid_argument(("no body " + name).toStdString());
}

// The corners P, Q, R, D: entries 1, 2, 10, 11 of record 0.
constexpr int kEcken[4] = {1, 2, 10, 11};

void SchreibeFlaeche(const TKoerper &k, const TKoerperflaeche &flaeche)
{
    auto &slot = Figuren3D.at(80 + flaeche.n);
    TFigur3D &f = slot[1];
    f.weg = false;
    f.komplettweg = false;
    f.fertig = true;
    f.geaendert = true;
    for (int r = 1; r <= 4; ++r)
        slot[r].Farbe = k.linienfarbe;
    if (k.eckenfarbe)
        for (int ecke : kEcken)
            f.Punkt[ecke].Farbe = *k.eckenfarbe;
    f.Farbe3 = 0xFFFF00;
    f.AussenGestrichelt = 0;
    f.Art = 0;
    f.Mode = 1;
    f.Gestrichelt = 1;
    f.gefuellt = 1;
    f.Farbe2 = flaeche.fuellfarbe;
    f.combobox2itemindex = flaeche.form == kDreieck ? 0 : 1;
    if (flaeche.form == kViereck)
        f.ReserveB = true;
    f.Beschrift.clear();
    f.Beschrift2.clear();
    f.Beschrift3.clear();
    f.Beschrift4.clear();
    for (int i = 0; i < 4; ++i) {
        TPunkte3D &p = f.Punkt[kEcken[i]];
        const TEcke &e = flaeche.ecken[std::size_t(i)];
        p.Text.clear();
        p.Anzeige3D = 0;
        p.ausblenden = true;
        p.weg = true;
        // D of a triangle or parallelogram is computed by the dialog.
        if (i < 3 || flaeche.form == kViereck) {
            p.xStr = BeispielZahltext(QLatin1String(e.x));
            p.yStr = BeispielZahltext(QLatin1String(e.y));
            p.zStr = BeispielZahltext(QLatin1String(e.z));
            p.x = QString::fromLatin1(e.x).toDouble();
            p.y = QString::fromLatin1(e.y).toDouble();
            p.z = QString::fromLatin1(e.z).toDouble();
        }
        if (!*e.name)
            continue;
        p.Text = QString::fromUtf8(e.name);
        if (!k.namenVerborgen) {
            p.ausblenden = false;
            p.weg = false;
        }
        if (e.ort1 >= 0)
            p.Ort1 = e.ort1;
    }
    f.linieok = true;
    f.durchstossauto = true;
    for (int r = 1; r <= 4; ++r) {
        slot[r].weg = !flaeche.kante[std::size_t(r - 1)];
        if (flaeche.gestrichelt[std::size_t(r - 1)])
            slot[r].Gestrichelt = 4;
    }
    if (Dreieck3DDlg) {
        Dreieck3DDlg->tsIndex = flaeche.n;
        Dreieck3DDlg->zeige(flaeche.n);
    }
}

void Koerper(const TBeispielZeile &z, TBeispielLauf &)
{
    if (z.woerter.size() != 1)
        throw std::invalid_argument("koerper needs the name of one body");
    BaueBeispielkoerper(z.woerter.first());
}

} // namespace

void BaueBeispielkoerper(const QString &name)
{
    const TKoerper &k = GibKoerper(name);
    for (const TKoerperflaeche &f : k.flaechen)
        SchreibeFlaeche(k, f);
}

void RegistriereKoerperbeispielverben()
{
    RegistriereBeispielverb(QStringLiteral("koerper"), bsObjekte, Koerper);
}
