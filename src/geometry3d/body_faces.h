// Bodies of space geometry as faces: a cube, cuboid, prism or pyramid (also as frustum or tip)
// is up to six planar figures in six consecutive slots 80 + f .. 80 + f + 5 of Figuren3D
// (f = 3, 9 or 15). Widget-free: the inputs of the body assistant as plain data, the corners
// derived from them, writing the faces (and, for the pyramids, the inputs into the spare
// record of one face, the body memory) and reading a body back from its slots. Everything the
// routines decide by is a table in body_faces.cpp.
#pragma once

#include "document/record_types.h"
#include "geometry3d/vector_arithmetic.h"

#include <QHash>
#include <QString>

#include <array>
#include <bitset>
#include <functional>
#include <optional>

// The body kinds, one per tab of the assistant.
enum TKoerperreiter {
    kWuerfel = 0,        // A, B, E typed
    kQuader = 1,         // cuboid or parallelepiped: A, B, C, E typed
    kPrisma4 = 2,        // prism over a quadrilateral: A, B, C, D, E typed
    kPrisma3 = 3,        // prism over a triangle: A, B, C and the top corner D typed
    kPyramide4 = 4,      // pyramid over a parallelogram: A, B, C, S typed
    kPyramide3 = 5,      // pyramid over a triangle: A, B, C, S typed
};

// Every input of the assistant by the control that holds it. Texts are keyed by objectName
// (names "EditA" .. "EditS", "EditD2" .., "Edit22" ..; coordinates "Edit1" .. "Edit21"; the
// frustum height "Edit26"); boxes and toggles by their number.
struct TKoerpereingaben
{
    int reiter = kWuerfel;          // TabControl1
    int bereich = 1;                // ComboBox1: figures 3.., 9.. or 15..
    QHash<QString, QString> texte;
    std::bitset<32> haken;          // CheckBox1 .. CheckBox31 checked
    std::bitset<64> unten;          // the point toggles SpeedButton1 .. SpeedButton61 down
    int schema = 1;                 // colour scheme "1" .. "4"
    int merksize = 10;              // label size of the faces

    QString Text(const char *name) const { return texte.value(QLatin1String(name)); }
    void SetzeText(const char *name, const QString &text) { texte.insert(QLatin1String(name), text); }
    // The first figure of the range: 3, 9 or 15.
    int ErsteFigur() const { return 6 * bereich + 3; }
    // "Zeichne Stumpf" without "Zeichne nur die Spitze", or both, on a pyramid tab.
    bool Stumpf() const { return reiter > 3 && haken[29] && !haken[30]; }
    bool Spitze() const { return reiter > 3 && haken[29] && haken[30]; }
};

// The inputs of a fresh assistant: default names, nothing typed, scheme "1", size 10.
TKoerpereingaben GibLeereKoerpereingaben();
// Clearing: names back to their defaults (the frustum top over a triangle keeps its names),
// coordinates and the frustum height empty, every box unchecked and every toggle up, size 10.
// Tab, range and colour scheme stay.
void LeereKoerpereingaben(TKoerpereingaben &e);
// The example numbers ("Beispielzahlen einfügen") for every tab, with the boxes and toggles
// the example sets, on top of cleared inputs.
void SetzeKoerperbeispiel(TKoerpereingaben &e);

// Corners of a body: A .. H, the apex S and the zero vector O (the fourth corner of
// triangles). On the prism over a triangle D, E, F are the top corners.
enum TEcke { eA, eB, eC, eD, eE, eF, eG, eH, eS, eO, kEckenzahl };

struct TKoerperpunkte
{
    std::array<TVektor, kEckenzahl> ecke{};
    bool ok = false;            // zeichnenok: the faces may be written
    // Texts of the derived-point labels by objectName ("LabelC", "Label83", ...); labels not
    // reached keep what they show.
    QHash<QString, QString> abgeleitet;
    QString hinweis;            // Label14: "Hinweis:" or empty
    QString status;             // Statuslabel
    TColor statusfarbe = 0x008000;
    QString hoehe;              // Hoehenlabel
    double berechneteHoehe = 0; // distance of S from the base plane (pyramids)
    // Edits whose text made the computation fail ("Edit4", ..., "Edit26").
    QString fehleredit;
};

// berechneKoerperpunkte: reads the typed points of the tab, derives the others, the hints and
// the computed height. With "Zeichne Stumpf" a frustum height that is unreadable, at most
// 1e-8, or not below the computed height fails the computation with `fehleredit` "Edit26".
TKoerperpunkte BerechneKoerperpunkte(const TKoerpereingaben &e);

// After each face: computes and shows figure n (1..20). Empty: the plane dialog shows it
// (ZeigeFlaechenfigur3D).
using TZeigeFigur = std::function<void(int n)>;

// schreibeSeitenflaeche: writes one face of type 1..12 as figure n (slot 80 + n) with the
// corners Q1..Q4 (a triangle passes O and an empty fourth name).
void SchreibeSeitenflaeche(const TKoerpereingaben &e, int n, int typ, const std::array<TVektor, 4> &Q,
                           const std::array<QString, 4> &namen, const TZeigeFigur &zeige = {});

// merkePyramideViereck / merkePyramideDreieck: the body memory of a pyramid in the spare
// record of slot 80 + n.
void MerkePyramideViereck(const TKoerpereingaben &e, int n);
void MerkePyramideDreieck(const TKoerpereingaben &e, int n);

// The writing part of zeichneKoerper: resets the six slots of the range and writes the faces
// of the body in the order of the face table, then the pyramid's memory. Needs `p.ok`.
void SchreibeKoerper(const TKoerpereingaben &e, const TKoerperpunkte &p, const TZeigeFigur &zeige = {});

// Computes the corners and writes the body when they are usable; the result of the
// computation. What the examples call to build a body without the window.
TKoerperpunkte BaueKoerper(const TKoerpereingaben &e, const TZeigeFigur &zeige = {});

// The kind of the body in the range, by the recognition rules (a later rule wins); nothing
// when no rule holds. `haken29`/`haken30` receive the frustum boxes of rules f and g.
struct TKoerpererkennung
{
    std::optional<int> art;
    std::optional<std::pair<bool, bool>> stumpfhaken; // CheckBox29, CheckBox30 from res2
};
TKoerpererkennung ErkenneKoerper(int bereich);

// uebertrageKoerper without the window: clears the inputs and fills them from the six slots
// of `e.bereich` (tab, names, coordinates, boxes, toggles, colour scheme, label size).
void LiesKoerper(TKoerpereingaben &e);

// The tables, for the window and for tests.
struct TFlaechentyp
{
    int typ;
    int art;          // combobox2itemindex: 0 triangle, 1 quadrilateral
    int fuellung;     // 0 side, 1 bottom, 2 top
};

// A dashed-edge box: the record of every face of that type it dashes, and on which tabs.
enum class TReiterbedingung { Immer, NichtReiter5, NurReiter5 };
struct TStrichelbox
{
    int box;            // CheckBoxN
    const char *text;   // caption
    const char *spitze; // caption in tip mode (nullptr: the same)
    int typ, satz;      // face type, record 0..3
    TReiterbedingung wann;
};
const std::array<TStrichelbox, 28> &GibStrichelboxen();
