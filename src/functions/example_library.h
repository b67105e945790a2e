// The example library: every built-in example is data (resources/examples/*.txt, format in
// functions/example_format.h) run by one loader, `LadeBeispiel`, through the steps of the
// example protocol (windows/example_protocol.h):
//
//   1  frame: while the graph window is maximised, resetGraphik is set for the whole load
//      (examples marked "rahmen" and every load from a gallery step) and cleared on every path
//   2  confirmation (TForm1::Meldung while AntwortJa is false); declined: nothing changes
//   3  lines of step 3 (after the confirmation)
//   4  gallery counter ("galerie merktagx 12"), 5 drawing locked, 6 module ("modul 0")
//   7  hint arrows ("pfeile"), 8 reset of all modules (lines of step 8 run just before it)
//   9 .. 17 sheet, axis captions, view switches, grid, scale, kind, edits, rows, objects,
//      labels, each a verb with its step; lines of one step run in the order written
//   18 TForm1::beispiele, 19 lines after it; lines of step 20 run after the protocol,
//      whether the example was loaded or declined
//
// Each verb is registered with its step; a module adds the verbs its examples need with
// `RegistriereBeispielverb`. The header lines ("galerie", "modul", "rahmen", "menue",
// "knopf") are read by the loader itself.
//
// `LadeBeispiel` runs an example through the protocol of windows/example_protocol.h: the frame
// while the graph window is maximised, `BeginneBeispiel`, then the lines sorted by their verb's
// step (file order within a step), `beispiele`, and the lines after it. Each verb is registered
// with its step (`RegistriereBeispielverb`); a module adds its own. The range edits store only what
// the user types, so an example's row line carries its range itself beside the texts it writes into
// the edits.
#pragma once

#include "functions/example_format.h"

#include <QList>
#include <QString>

#include <functional>

class QObject;
class TForm1;

// The protocol steps, in the order they run (the numbers of the protocol times ten, so that
// a step can be placed between two others).
enum TBeispielschritt {
    bsNachFrage = 30,
    bsPfeile = 70,
    bsVorReset = 80,
    bsBlatt = 90,
    bsAchsentitel = 100,
    bsSicht = 110,
    bsGitter = 120,
    bsSkala = 125,
    bsArt = 130,
    bsEingaben = 140,
    bsZeilen = 150,
    bsObjekte = 160,
    bsBeschriftungen = 170,
    bsNachBeschriftungen = 175,
    bsNachEnde = 190,
    bsNachProtokoll = 200,
};

// The state of one load, handed to every verb.
struct TBeispielLauf
{
    const TBeispiel &beispiel;
    QObject *Sender = nullptr;
    // The module shown when the load began.
    int modulVorher = 0;
    // Run right after the reset of step 8, in order (a line of step 8 that needs to undo
    // something it set for the reset).
    std::vector<std::function<void()>> nachReset;
    // Run when a step fails (a line that holds something off until a later step releases it).
    std::vector<std::function<void()>> beiFehler;
};

using TBeispielverb = std::function<void(const TBeispielZeile &, TBeispielLauf &)>;

// Registers (or replaces) a verb and its step.
void RegistriereBeispielverb(const QString &verb, int schritt, TBeispielverb ausfuehren);
// Whether a verb is known (header verbs included).
bool IstBeispielverb(const QString &verb);

// All examples of the resources, read once; a fault in a file is a fault of the program and
// throws TBeispielFehler.
const QList<TBeispiel> &Beispiele();
// The example of this name, or null.
const TBeispiel *GibBeispiel(const QString &name);

// Loads an example through the protocol. `ausGalerie`: a gallery step (with the frame of
// step 1). Returns whether it was loaded (false: declined or unknown).
bool LadeBeispiel(const TBeispiel &beispiel, QObject *Sender = nullptr, bool ausGalerie = false);
bool LadeBeispiel(const QString &name, QObject *Sender = nullptr, bool ausGalerie = false);

// The gallery counter and number of an example ("merktagx", 12); an empty name when it has
// none.
std::pair<QString, int> GibGaleriePlatz(const TBeispiel &beispiel);

// Puts a loader into the slot `nummer` of the gallery of a counter ("merktagx", "merktags",
// "merktagg", "merktagf"); other counters and numbers out of range are ignored.
void SetzeGalerieplatz(const QString &zaehler, int nummer, std::function<void(QObject *Sender)> lader);

// Fills the slots of the graph window's galleries (Beispielshows) with every example that
// has a gallery number; a gallery step loads it with the frame of step 1.
void TrageBeispielgalerienEin();

// Registers the verbs, fills the gallery slots of every example with a gallery number and
// installs the service that builds the example menus.
void InstalliereBeispielbibliothek();

// Builds the main menu "Beispiele" with its groups and connects every menu item and button
// that an example names ("menue", "knopf") to its example; then the one-term inserts'
// menus (functions/term_inserts.h).
void ErzeugeBeispielmenue(TForm1 &f);

// The caption of the x axis (1) or the y axis (2): the graph window's caption edit, whose
// handler passes it on, and the caption record.
void SetzeAchsentitel(int achse, const QString &text);

// The parameter tabs of the formula panel in this order, each running its change handler.
void WaehleParameterreiter(const QList<int> &reihe);
// The parameter window follows the maximised graph window while the formula kind is on (it
// shows next to the graph, or hides when it is shown).
void FolgeParameterfenster();

// Whether the kind button of kind `art` is down: for the surface and formula kinds their
// button, for the others the current row has that kind and its tab shows.
bool IstArtknopfUnten(int art);
