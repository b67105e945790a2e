// The one-term inserts: ready-made terms of every kind that the term menu of the function
// edits (PopupMenu1) and the main menu "Einfügen" write into the current row. An insert is no
// example: it asks nothing, resets nothing and changes only the current row, through the
// main window's edits and their change handlers.
#pragma once

#include <QString>

#include <initializer_list>

class QObject;
class TForm1;

// One insert: its name (the handler's), the menu items that run it, the row kind, the range
// texts (Evonx/Ebisx, for the polar kind EvonxPi/EbisxPi; none for surfaces), the equation
// (Edit1) and for kind 3 the y equation (Edit1p), for a family the texts of Evont, Ebist and
// Estept. "{sep}" in a text stands for the decimal separator of the moment.
struct TTermEinsatz
{
    const char *name;
    std::initializer_list<const char *> menues;
    int art;
    const char *von, *bis;
    const char *gleichung;
    const char *zweit = "";
    const char *tvon = "", *tbis = "", *tstep = "";
    // The edits' handlers do not redraw; the insert redraws once at the end.
    bool einmal = false;
    // The equation goes in before the range texts.
    bool gleichungZuerst = false;
};

// The table of inserts.
const std::initializer_list<TTermEinsatz> &Termeinsaetze();
// The insert of this name, or null.
const TTermEinsatz *GibTermeinsatz(const QString &name);

// Writes the insert into the current row. The graph window's redraw switch and the surface
// chart's painting are restored on every path, also when a change handler fails.
void FuegeTermEin(const TTermEinsatz &einsatz, QObject *Sender = nullptr);

// A formula insert: a formula with named parameters written into the row chosen in the
// formula panel (ComboBox14), with its domain texts, its y-axis caption and per parameter
// (its number in the equation head) the current value, start, end and step (NaN: the row
// keeps its step).
struct TFormelparameter
{
    int nummer;
    double akut, von, bis, step;
};
struct TFormeleinsatz
{
    const char *name;
    const char *menue;
    const char *von, *bis;
    const char *gleichung;
    const char *ytitel;
    std::initializer_list<TFormelparameter> parameter;
    // The row becomes the current function object as well.
    bool aktuell = false;
};

const std::initializer_list<TFormeleinsatz> &Formeleinsaetze();
const TFormeleinsatz *GibFormeleinsatz(const QString &name);

// Writes the formula insert. Drawing is allowed again and the graph window's reset switch is
// clear when it ends, however it ends; with the graph window maximised the parameter window
// follows.
void FuegeFormelEin(const TFormeleinsatz &einsatz, QObject *Sender = nullptr);

// Builds the main menu "Einfügen" and connects it and the term menu's items to their inserts.
void ErzeugeEinfuegemenues(TForm1 &f);
