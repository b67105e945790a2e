// Where the tree and urn examples are loaded from: the page buttons of "Baum" (group
// "Vorlagen und Beispiele") and "Urne" (group " Beispiele "), their copies on the graph
// window's pages `TabSheet9` and `TabSheet5`. One table names, for each example, its buttons;
// every one of them loads it through the typed service `LadeBeispielNamens`. The entries of the
// main window's example menu `PopupMenu2` are rows of the example library's table.
#pragma once

class QObject;
class TForm1;

struct TStochastikbeispiel
{
    const char *beispiel;    // the example's name in resources/examples
    const char *knopf;       // its buttons (page and graph window), or null
    bool rahmen;             // loaded with the frame of a gallery step (resetGraphik)
};

// The urn page's example group (once per main window); the buttons of both windows that exist
// are connected.
void ErzeugeStochastikbeispiele(TForm1 &f);
// The urn examples' page of the graph window's page tabs, and the connection of the graph
// window's example buttons (once per graph window).
void ErzeugeGrafikStochastikbeispiele();
// Loads the example of an entry or button (TForm1.SpeedUrnenClick and the others).
bool LadeStochastikbeispiel(const TStochastikbeispiel &b, QObject *Sender);
