// The menu items and gallery steps that lead to an example without being its loader: gallery
// wrappers (the loader inside the frame that keeps a maximised graph window maximised), forwarding
// stubs (a second or third item for an example) and the items of the example menus whose
// handler is a loader of the library. All are rows of one table (example_links.cpp); one
// routine runs a row.
#pragma once

#include <QString>

#include <span>

class QObject;
class TForm1;

struct TBeispielverweis
{
    const char *handler; // the handler the row stands for ("Achteck2Click")
    const char *ziel;    // what it runs: another row's handler or an example of the library
    bool rahmen;         // a wrapper: resetGraphik while the graph window is maximised
    const char *menue;   // the menu of its item ("PopupMenu2", "PopupMenu4", ...), or ""
    const char *gruppe;  // the group of the example menu its item stands in, or ""
    const char *punkt;   // its menu item, or "" (reached from the gallery only)
    const char *zaehler; // gallery counter ("merktagx"), or ""
    int nummer;          // gallery number
};

std::span<const TBeispielverweis> Beispielverweise();
const TBeispielverweis *GibBeispielverweis(const QString &handler);

// The example a row comes to after following the stubs it names, or null when the library
// does not hold it.
QString GibVerweisziel(const TBeispielverweis &verweis);

// Runs a row with its sender: a wrapper sets resetGraphik while the graph window is maximised
// and clears it on every path; a stub runs its target. Returns whether an example was loaded.
bool FuehreBeispielverweisAus(const TBeispielverweis &verweis, QObject *Sender);

// Connects the menu items of the rows whose example exists, and puts the wrappers into the
// gallery slots of their numbers.
void VerbindeBeispielverweise(TForm1 &f);
void TrageVerweisgalerienEin();
