// The coordinate-system controls of the 3D geometry view in both windows: the type buttons
// But1 (type 1), But3 (0), But4 (3), But2 (4), the box switch But2c, the options CB3
// "sichtbar", CB4, CBnegativ "negativ" and CBNull "auch <0", the label steps AchsG1 .. AchsG3
// and the axis captions EdiX1 .. EdiX3. The graph window shows them on the pages TabAchs3D
// and TabZahl3D of its axis box, the main window in its 3D panel. Every handler stores the
// option, keeps the twin in the other window equal and redraws.
#pragma once

struct TRaumEinstellungen;

// Installs the services of the 3D geometry view (controls, settings, document step).
void InstalliereRaumgeometriedienste();

// Creates the controls in both windows (once both exist; again after they were recreated).
void ErzeugeRaumachsenfelder();
// Shows the controls and pages that belong to the current module and type.
void PasseRaumachsenfelderAn();
// What the view reads of the controls.
void LiesRaumeinstellungen(TRaumEinstellungen &r);
// The controls from the document: type buttons, box, "negativ", "auch <0", label steps.
void ZeigeRaumachsenoptionen();
// The reset: "negativ" off and "auch <0" on in the document and both windows, the type
// buttons by the type.
void SetzeZurueckRaumachsen();

// The handlers (Sender: the control of either window).
void Raum_TypKlick(int typ);
void Raum_But2cKlick(bool an);
void Raum_CB3Klick(bool an);
void Raum_CB4Klick(bool an);
void Raum_CBnegativKlick(bool an);
void Raum_CBNullKlick(bool an);
void Raum_AchsGKlick(int achse, int index);
// SpeedZahl: the graph window's page "Zahlen" (down) or "Achsen" (up).
void Raum_SpeedZahlKlick(bool an);
