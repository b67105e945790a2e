// The tool buttons of the geometry panel (" 1.  Interaktiv zeichnen ", on `PanelTas`): each
// hands its control of the graph window to the tool selector, which sets the mode and puts the
// buttons of both windows down; "2D-Objekte" opens the graph window's 2D tool menu.
#pragma once

class QWidget;
class TForm1;

// Builds the buttons into `PanelTas` at the top of `zeichnen` (GroupBox5U1); the rows follow the
// shown buttons, and what lies below the buttons in the group and below the group in the panel
// moves with them.
void ErzeugeWerkzeugknoepfe(TForm1 &f, QWidget *zeichnen);

// Lays out the group `zeichnen` again (after a control below the buttons was shown or hidden).
void OrdneZeichengruppeNeu(QWidget *zeichnen);

// The tool buttons that other parts create for the drawing group (the kits, the assistants)
// join the rows of `PanelTas`, wherever they were made.
void UebernimmWerkzeugknoepfe();
