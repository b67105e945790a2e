/*
 * Builds an example cube from six planar faces and registers the two example verbs that use it. A
 * table row describes one face; BuildCubeBody writes it into slot 80 + n of Figuren3D and then has
 * the dialog show it, if there is one. The verb "wuerfel" does this for every row, and "blatt3d"
 * takes the 3D sheet bounds from the current plane ones.
 */
#include "geometry3d/cube_example.h"

#include "document/document_globals.h"
#include "functions/example_library.h"
#include "geometry3d/figure3d_dialog.h"
#include "windows/graph_window.h"

#include <array>
#include <stdexcept>

namespace {

struct TEcke
{
    int x, y, z;
    const char *name; // empty: the corner is hidden
};

// One face: corners 1, 2 and 10 (the fourth the dialog completes), the name of corner 11,
// the fill colour, and per edge (records 1 to 4) whether it is drawn and whether dashed.
struct TWuerfelflaeche
{
    int n;
    std::array<TEcke, 3> ecken;
    const char *name11;
    TColor fuellfarbe;
    // Index i belongs to record i + 1. Bottom and top draw four edges each, faces 9 and 12 two
    // each, which makes the twelve of the cube; one more true would draw an edge twice.
    std::array<bool, 4> kante;
    std::array<bool, 4> gestrichelt;
};

// A(5|5|0) B(5|9|0) C(1|9|0) D(1|5|0) below, E to H above at height 4. Every edge of the cube
// is drawn by exactly one face; the side faces 10 and 11 draw none.
constexpr TWuerfelflaeche kFlaechen[] = {
    {9, {{{1, 5, 0, ""}, {1, 9, 0, ""}, {1, 9, 4, ""}}}, "", 14013951, {false, true, true, false}, {false, false, true, false}},
    {10, {{{5, 9, 0, ""}, {1, 9, 0, ""}, {1, 9, 4, ""}}}, "", 14013951, {}, {}},
    {11, {{{5, 5, 0, ""}, {1, 5, 0, ""}, {1, 5, 4, ""}}}, "", 14013951, {}, {}},
    {12, {{{5, 5, 0, ""}, {5, 9, 0, ""}, {5, 9, 4, ""}}}, "", 14013951, {false, true, true, false}, {}},
    {13, {{{5, 5, 4, "E"}, {5, 9, 4, "F"}, {1, 9, 4, "G"}}}, "H", 15395583, {true, true, true, true}, {}},
    {14, {{{5, 5, 0, "A"}, {5, 9, 0, "B"}, {1, 9, 0, "C"}}}, "D", 12566527, {true, true, true, true},
     {false, false, true, true}},
};

constexpr TColor kEckenfarbe = 16711808, kLinienfarbe = 16744576, kAussenfarbe = 16776960;

// A corner without a name: hidden and not drawn.
void Verberge(TPunkte3D &p)
{
    p.Text.clear();
    p.Anzeige3D = 0;
    p.ausblenden = true;
    p.weg = true;
}

// Must follow Verberge, whose hiding it lifts when there is a name; Anzeige3D stays 0 either way.
void Benenne(TPunkte3D &p, const char *name)
{
    if (!*name)
        return;
    p.Text = QString::fromLatin1(name);
    p.ausblenden = false;
    p.weg = false;
}

void Wuerfel(const TBeispielZeile &, TBeispielLauf &)
{
    for (const TWuerfelflaeche &f : kFlaechen)
        BuildCubeBody(f.n);
}

void Blatt3D(const TBeispielZeile &z, TBeispielLauf &)
{
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    g.u13D = g.u1;
    g.u23D = g.u2;
    g.v13D = g.v1;
    g.v23D = g.v2;
    g.ks3D = z.Ganzzahl(QStringLiteral("ks3d"));
}

} // namespace

void BuildCubeBody(int n)
{
    const TWuerfelflaeche *flaeche = nullptr;
    for (const TWuerfelflaeche &f : kFlaechen)
        if (f.n == n)
            flaeche = &f;
    // Rejected before any record is touched, so a wrong number leaves Figuren3D as it was.
    if (!flaeche)
        throw std::invalid_argument("the cube has the faces 9 to 14");
    auto &slot = Figuren3D.at(80 + n);
    // Record 1 carries the corners, names and fill of the face and is also its first edge; records
    // 2 to 4 serve here for the other edges.
    TFigur3D &f = slot[1];
    // 1
    f.weg = false;
    f.komplettweg = false;
    f.fertig = true;
    f.geaendert = true;
    for (int ecke : {1, 2, 10, 11})
        f.Punkt[ecke].Farbe = kEckenfarbe;
    for (int r = 1; r <= 4; ++r)
        slot[r].Farbe = kLinienfarbe;
    f.Farbe3 = kAussenfarbe;
    f.AussenGestrichelt = 0;
    f.Art = 0;
    f.Mode = 1;
    f.Gestrichelt = 1;
    f.gefuellt = 1;
    f.Farbe2 = flaeche->fuellfarbe;
    f.combobox2itemindex = 1;
    f.Beschrift.clear();
    f.Beschrift2.clear();
    f.Beschrift3.clear();
    f.Beschrift4.clear();
    // 2
    const int nummern[3] = {1, 2, 10};
    for (int i = 0; i < 3; ++i) {
        TPunkte3D &p = f.Punkt[nummern[i]];
        const TEcke &e = flaeche->ecken[std::size_t(i)];
        Verberge(p);
        p.xStr = QString::number(e.x);
        p.yStr = QString::number(e.y);
        p.zStr = QString::number(e.z);
        p.x = e.x;
        p.y = e.y;
        p.z = e.z;
        Benenne(p, e.name);
        if (qstrcmp(e.name, "C") == 0)
            p.Ort1 = 1;
    }
    // 3
    TPunkte3D &vierte = f.Punkt[11];
    // Only the name is set here, no coordinates. On the bottom face the parallelogram closes at A
    // + C - B = (5+1-5|5+9-9|0) = (1|5|0), which is D.
    Verberge(vierte);
    Benenne(vierte, flaeche->name11);
    if (qstrcmp(flaeche->name11, "D") == 0)
        vierte.Ort1 = 1;
    // 4
    f.linieok = true;
    f.durchstossauto = true;
    for (int r = 1; r <= 4; ++r) {
        // For r = 1 this replaces the f.weg = false set above: faces 9 to 12 do not draw their
        // first edge, so their record 1 ends with weg true while komplettweg stays false.
        slot[r].weg = !flaeche->kante[std::size_t(r - 1)];
        if (flaeche->gestrichelt[std::size_t(r - 1)])
            slot[r].Gestrichelt = 4;
    }
    // 5
    if (Dreieck3DDlg) {
        // Comes last because the dialog is to show the finished records.
        Dreieck3DDlg->tsIndex = n;
        Dreieck3DDlg->zeige(n);
    }
}

void RegistriereWuerfelbeispielverben()
{
    RegistriereBeispielverb(QStringLiteral("blatt3d"), bsBlatt + 1, Blatt3D);
    RegistriereBeispielverb(QStringLiteral("wuerfel"), bsObjekte, Wuerfel);
}
