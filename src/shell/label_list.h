// The label lists: which text-table entries the labelling writes onto which controls of which
// window. The lists are data files (resources/labels/*.txt); this reader turns one file into
// items that the labelling routine (shell/form_labelling.h) applies in order.
//
// Notation, one item per line ('#' starts a comment line or a trailing comment after a
// section header):
//   [TClass]                          the following items belong to the window of that class
//   [TClass] under A > B              ... and lie in the container B inside A: where a control
//                                     name occurs more than once in the window, the items mean
//                                     the one inside these containers
//   call Routine [Instance]           run a registered routine (with the named form)
//   [if COND {and COND}: ] TARGETS [PROPERTY [INDEX]] = VALUES
// TARGETS are control names joined by ", ", or "caption" (the window's own caption) or "self"
// (the window, for "width"). PROPERTY is empty (the visible text), "hint", "tabs", "tab i",
// "items", "item i", "panel i", "lines", or one of the non-text settings "index", "visible",
// "left", "width", "image", "cursor", "field" (a named property of the window).
// A VALUE is pieces joined by " + ": an entry number, a literal in double quotes (\" inside),
// LF, CR, {sep} (the decimal separator), {caption REF}, {hint REF}, {panel0 REF},
// {formcaption TClass}, {state NAME}, {tabnum REF FACTOR OFFSET} (tab index * factor +
// offset), {left REF}, {width REF}, {textwidth REF [ENTRY]}. REF is "Control" of the current
// window or "TClass.Control". "n..m" as the value gives several targets the consecutive
// entries n..m. Lists (tabs, items, lines) separate their values by ", ".
// A COND is NAME (a state is set), NAME=a,b,c (the state is one of the values), NAME>v, or
// checked(REF), down(REF), visible(REF), tabcount(REF)=.., tabindex(REF)=.., fontcolor(REF)=..;
// "not" before a condition negates it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One piece of a value.
struct TLabelStueck
{
    enum Art {
        Eintrag,        // text-table entry `zahl`
        Text,           // literal `text`
        Trenner,        // the decimal separator
        Beschriftung,   // current visible text of `ref`
        Hinweis,        // current hint of `ref`
        Panel0,         // text of panel 0 of the status bar `ref`
        Fenstertitel,   // caption of the window of class `ref`
        Zustand,        // named state value `text`
        Tabnummer,      // tab index of `ref` * zahl + summand
        Links,          // left position of `ref`
        Breite,         // width of `ref`
        Textbreite,     // width of entry `zahl` (or of the control's text when zahl < 0) in `ref`'s font
    };
    Art art = Text;
    int zahl = 0;
    int summand = 0;
    QString text;
    QString ref;
};

using TLabelWert = QList<TLabelStueck>;

// One condition of an item.
struct TLabelBedingung
{
    enum Art { Zustand, Haken, Gedrueckt, Sichtbar, Tabanzahl, Tabindex, Schriftfarbe };
    enum Vergleich { Gesetzt, EinerVon, Groesser };
    Art art = Zustand;
    bool nicht = false;
    QString name;            // state name, or the REF of the control
    Vergleich vergleich = Gesetzt;
    QList<long long> werte;
};

// What an item writes.
enum class TLabelEigenschaft {
    Text, Titel, Hinweis, Tabs, Tab, Items, Item, Panel, Zeilen,
    Index, Sichtbar, Links, Breite, Bild, Cursor, Feld,
};

// One line of a list.
struct TLabelZeile
{
    QString datei;
    int zeile = 0;
    bool aufruf = false;        // a "call" line
    QString routine;            // call: routine name
    QString argument;           // call: instance name, may be empty
    QString fenster;            // class of the section ("TForm1"); empty before the first one
    QStringList behaelter;      // the section's containers, outermost first ("Panel2", "TabControl6")
    QList<TLabelBedingung> bedingungen;
    QStringList ziele;          // control names; empty for the caption and for "self"
    TLabelEigenschaft eigenschaft = TLabelEigenschaft::Text;
    int index = 0;              // tab, item or panel index
    QList<TLabelWert> werte;    // one per target, or the list of a Tabs/Items/Zeilen item
};

struct TLabelListe
{
    QList<TLabelZeile> zeilen;
    QStringList fehler;         // "file:line: message" for every line that could not be read
};

// Reads a list from its text; `datei` names it in the line records and error messages.
TLabelListe LiesLabelListe(const QString &text, const QString &datei);
