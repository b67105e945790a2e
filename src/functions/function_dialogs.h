// The floating dialogs of the function rows: the overview, the family parameter dialog and the
// trace-parameter window. Their factories for the program's start, the main window's "Editor"
// button that opens the overview, and the services they provide.
#pragma once

class QToolButton;
class QWidget;
class TForm1;

// The forms, created in the start-up order; each sets its global reference.
QWidget *ErzeugeFormelDlg();
QWidget *ErzeugeTraceParam();
QWidget *ErzeugeUebersichtDlg();

// The "Bearbeiten" group of the main window's function panel (`PanelZub` with `GroupBox3Zub`),
// created on first use; the buttons of the accessories go into it.
QWidget *GibZubehoergruppe(TForm1 &f);

// The main window's "Editor" button `SpeedButton13` in that group: opens or closes the
// overview. Created once.
QToolButton *ErzeugeEditorknopf(TForm1 &f);

// Installs the services of these dialogs (refresh of the overview, copy of the parameter
// panel, the trace-parameter window's steps and placement).
void InstalliereFunktionsdialogdienste();
