// What the 3D geometry view reads of the windows' controls: the coordinate-system type, the box
// and the axis options of both windows, the label steps and the grid buttons. The graph window
// fills it before every call of the document painter, so the view never touches a widget.
#pragma once

#include <QString>

struct TRaumEinstellungen
{
    // Coordinate-system type 0..4 and the box (1 drawn, 0 not).
    int ks3D = 1;
    int box = 0;
    // "sichtbar" (CB3), "skaliert" (CB4), "negativ" (CBnegativ), "auch <0" (CBNull).
    bool sichtbar = true;
    bool skaliert = true;
    bool negativ = false;
    bool auchNegativ = true;
    // Item index 0, 1, 2 of the label-step groups AchsG1 .. AchsG3 (steps 1, 2, 5).
    int Schrittindex[3] = {0, 0, 0};
    // Position of the x-unit slider: 2, 3, 5 are the pi units.
    int xEinheitPosition = 0;
    // Caption texts of the three axes (markup as in the caption layer).
    QString Achsenname[3] = {QStringLiteral("x<t>1"), QStringLiteral("x<t>2"), QStringLiteral("x<t>3")};
    // Grid buttons "keine Linien", "Linien je 0,5 cm", "Linien je 1 cm".
    bool keineLinien = false;
    bool halbeLinien = true;
    bool ganzeLinien = false;
    // Labels in "Arial" instead of "Tahoma".
    bool Arial = false;
    // Screen dots per inch / 96 (divides the label sizes).
    double DPIFaktor = 1.0;
};
