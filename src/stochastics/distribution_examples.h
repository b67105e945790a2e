// The eleven examples of the pages "Norm.", "Bin." and "Test" (resources/examples/
// distributions_and_tests.txt): the verbs their lines use, the example groups of the three
// pages with their buttons, and the submenu "Verteilungen, Testen" of the examples popup.
#pragma once

#include <QString>

class QObject;
class QWidget;
class TForm1;
struct TVerteilungsseiten;

// Registers the verbs of these examples with the example loader.
void RegistriereVerteilungsbeispielverben();

// Loads one of them (e.g. "Button1Click") as its button or menu entry does; a fault of the
// example data is reported to the user, and the graph draws again.
bool LadeVerteilungsbeispiel(const QString &name, QObject *Sender);

// Builds the " Beispiele " groups of the pages "Norm.", "Bin." and "Test" with their example
// and task buttons, and connects the buttons the example data names to their examples (the
// entries of the example menu's group "Verteilungen, Testen" are connected by the example
// library from the "popup" lines).
void ErzeugeVerteilungsbeispiele(TForm1 &f, TVerteilungsseiten &s, QWidget *testseite);

// TForm1.SpeedButton199Click, "Beschriftung": every active distribution that is not being
// updated shows its captions when the button is up and hides them when it is down; each one
// changed is computed, shown and drawn again.
void SpeedButton199Click(QObject *Sender);
