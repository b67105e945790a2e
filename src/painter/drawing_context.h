// The state of one call of the document painter, shared by its sections and the line
// primitives: the canvas, the scale of the graph window, the seven call arguments, the canvas
// direction, what the painter reads of the windows' controls, and the scratch state of the
// sections. Created fresh for every call.
#pragma once

#include "axes/scale.h"
#include "geometry3d/view_settings.h"
#include "platform/canvas.h"
#include "platform/program_faults.h"

#include <QPointF>

#include <QPoint>
#include <QString>

#include <array>
#include <stdexcept>
#include <vector>

// What the painter reads of the windows' controls, gathered before each call so that the
// painter itself never touches a widget.
struct TMalEinstellungen
{
    // Module tab of the graph window and of the main window (0 "Funktionen" .. 6 "Fraktale").
    int GraphikModul = 0;
    int Modul = 0;
    // Kind tab of the main window's function panel (0 "Funktion" .. 4 "---").
    int Funktionsart = 0;
    // Page of the stochastics module (0 "Baum", 1 "Urne", 2 "Norm." ...).
    int StochastikSeite = 0;
    // Check box "farbig": off draws lines and marks black.
    bool farbig = true;
    // Check box "sichtbar": the axes are shown.
    bool AchsenSichtbar = true;
    // The y axis stands at the left or the right edge of the view (set by the axis painter).
    bool xNullLinks = false;
    bool xNullRechts = false;
    // Grid code of the graph window: first character the kind ("8" and "9" are the polar
    // grids), second the colour scheme "a".."e"; and the grid colours clFarbe1 .. clFarbe4.
    QString linemode = QStringLiteral("1b");
    std::array<TColor, 4> clFarbe = {clBlack, 0x6363B1, 0xC0C0C0, 0x6E6E6E};
    // Text of the y-unit dialog's edit (units per cm of the y axis; decades on a logarithmic
    // axis): the areas put their x-axis boundary near the bottom edge of a logarithmic axis.
    QString yEinheit = QStringLiteral("1");
    // What the 3D geometry view reads (module "3D Geometrie").
    TRaumEinstellungen Raum;
    // The canvas is the graph window's screen picture (not a print or an export): only there
    // the designer tree shows its highlight and records the node rectangles for the mouse.
    bool Bildschirm = false;
};

// Phase state of patterned graph lines: phase counter, length drawn in the current phase and
// the length of the phase, in centimetres.
struct TMusterzustand
{
    int p = 0;
    double acc = 0;
    double len = 0;
};

// One step of the pen of a graph: a move, or a line from the pen position in a colour.
struct TStiftschritt
{
    QPoint Punkt;
    bool Linie = false;
    int Farbe = 0;
    bool operator==(const TStiftschritt &) const = default;
};

struct TZeichenkontext
{
    TZeichenkontext(TCanvas &canvas, const TMassstab &fenster, const TMalEinstellungen &einstellungen,
                    bool drucker, double xfaktor, double yfaktor, double xversatz, double yversatz,
                    bool durchgang)
        : Canvas(canvas), Fenster(fenster), Einstellungen(einstellungen), Drucker(drucker),
          xFaktor(xfaktor), yFaktor(yfaktor), xVersatz(xversatz), yVersatz(yversatz),
          Durchgang(durchgang), yRichtung(drucker ? -1 : 1)
    {
    }

    TCanvas &Canvas;
    // Extents (u1, u2, v1, v2 in whole cm) and units per cm (faktor, faktory).
    const TMassstab &Fenster;
    const TMalEinstellungen &Einstellungen;

    bool Drucker;
    double xFaktor;
    double yFaktor;
    double xVersatz;
    double yVersatz;
    // true: pass 1 under the axes; false: pass 0 over the axes.
    bool Durchgang;
    // +1, or -1 on canvases whose y axis points up.
    int yRichtung;

    // 1 while the y axis is logarithmic with the option "Rand 2cm": vertical lines and areas
    // keep 1 cm more free beside the axis.
    int HilfreserveC = 0;

    // Corners of the last arrow head, in cm.
    std::array<QPointF, 3> Pfeilecken{};
    // Extents of the three axes of the 3D geometry view (x1Vorn, x1Hinten, x2Links, x2Rechts,
    // x3Unten, x3Oben), its coordinate-system type as painted and the type as stored.
    std::array<int, 6> Achsenbereich3D{};
    int ks3D = 0;
    int merkks3d = 0;
    // Pattern of dashed graphs; runs on from one parametric or polar curve to the next.
    TMusterzustand Muster;

    // When set, the graph sweeps append every pen step here (for checking the geometry).
    std::vector<TStiftschritt> *Stiftprotokoll = nullptr;

    // When set, the tree sections append every text they write here, with its position.
    std::vector<std::pair<QPoint, QString>> *Textprotokoll = nullptr;

    // The open line of the graph sweeps: consecutive line steps with one pen are drawn as
    // one polyline when the pen changes, the pen moves, or the sweep ends.
    QList<QPoint> Linienzug;
    TPen LinienzugStift;

    // The scale handed to the shared mapping of the axes.
    TBildMassstab Bildmassstab() const { return {xFaktor, yFaktor, xVersatz, yVersatz}; }
};
