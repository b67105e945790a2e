// The formula keyboard of the function panel as data: every button with its caption and its
// place in the keyboard's grid, and which head and variable buttons a row's kind shows.
#pragma once

#include <QRect>
#include <QString>

#include <span>

struct TTaste
{
    const char *name;     // objectName
    const char *text;     // caption before the labelling
    int zeile, spalte;    // grid cell: row, column
    int raster;           // columns of its row
};

// All buttons of the keyboard in their grid order.
std::span<const TTaste> GibTastatur();

// The place of a key inside a keyboard `breite` pixels wide with rows `hoehe` pixels high.
QRect GibTastenplatz(const TTaste &taste, int breite, int hoehe);

// Rows of the keyboard grid.
int GibTastaturzeilen();

// What decides the visibility of the head and variable buttons.
struct TTastenlage
{
    int art;        // the current row's kind (0 .. 5)
    bool flaeche;   // the 3D toggle `ksid4` is down
    bool schar;     // the equation is a family (state " Funktionenschar ")
    int reiter;     // the kind tab shown
};

// Whether the button `name` is shown; buttons without a rule (digits, operators, functions)
// always are.
bool IstTasteSichtbar(const QString &name, const TTastenlage &lage);
