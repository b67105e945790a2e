// Choosing the examples of the module "Raummodul" (buttons of both windows, the examples menu)
// and the help and gallery links of the input panel's pages.
#pragma once

#include <QString>

#include <array>

class QObject;
class QToolButton;
class QWidget;

// The controls of one example: the main window's button, the graph window's button and the
// entry of the examples menu (null where the example has none).
struct TRaumbeispielKnopf
{
    int nr;
    const char *haupt, *graphik, *menue;
};
extern const std::array<TRaumbeispielKnopf, 52> Raumbeispielknoepfe;

// The example number of a button or menu entry name, 0 when it is none.
int RaumbeispielZuKnopf(const QString &name, bool graphik);

// The example buttons of both windows: the drawing area, the preset of the sender's example,
// the transfer into every control, the magnification and the scene, the rotation restarted when
// "Rotieren" is down. Asks nothing and leaves merktagRot alone.
void SpeedButton32Click(QObject *Sender);
// An entry of the examples menu (its hint holds the example number): asks for confirmation,
// switches to the module, loads the example and sets merktagRot.
void p11Click(QObject *Sender);

// The help buttons webhilfe1 .. webhilfe4 of the four pages: the tutorial page of the kind.
void BitBtn5Click(QObject *Sender);
// The gallery buttons of the pages and "Rotationskörp." of the surface page.
void Raumgalerie(QObject *Sender);

// Marks an example button of either window with its example and the width its caption may
// take, writes caption and hint in the current language and registers the relabelling of all
// such buttons with the labelling ("call TRaumeingabe.beschrifte" in the lists).
void SetzeRaumbeispielknopf(QToolButton *knopf, int nr, int breite);
// Caption (shortened to its width) and hint (the whole name) of every example button of both
// windows in the current language.
void BeschrifteRaumbeispielknoepfe();
// Puts an example button into the row whose first button is `erster` (null: `knopf` starts
// the row and is written there): it gets a font of its own, the one it inherits now, which the
// interface scale scales as every control's own font, and the fitting gives the whole row one
// font, the smallest one of its captions needs.
void ReiheRaumbeispielknopfEin(QToolButton *knopf, QToolButton *&erster);

// Builds the module's entries of the examples menu PopupMenu2 (once).
void ErzeugeRaumbeispielmenue(QWidget &form1);

// The help page of the help button for the module "Raummodul" and page `seite`.
QString RaumHilfeseite(int seite);
