// The data examples: the verbs their lines use (data_example_verbs.cpp) and the places they are
// loaded from (data_example_menus.cpp): the page "Beispiele" of the data panel, the menus of
// data and log-plot examples and the example buttons of the data and logistic dialogs.
#pragma once

#include <QString>

class QToolButton;
class TForm1;
class TLogiDlg;

// Registers the verbs of the data examples with the example loader.
void RegistriereDatenbeispielverben();

// Builds the page "Beispiele" (TabDat4) of the data panel with its example, help and
// encyclopedia buttons, and the menus PopupMenuSpline, PopupLog, PopupLog2 and PopupLog3 of
// the main window. Run once the data panel exists, before the example menus are connected.
void ErzeugeDatenbeispielseite(TForm1 &f);

// Opens the data examples menu PopupMenuSpline of the main window below a button.
void ZeigeDatenbeispielmenue(QToolButton *knopf);

// Connects the example buttons of the logistic dialog's page "Beispiele" and shows them.
void VerbindeLogistikbeispiele(TLogiDlg &d);

// The address of an encyclopedia article: the English article for language 1, else the German.
QString Lexikonadresse(int sprache, const QString &deutsch, const QString &englisch);
