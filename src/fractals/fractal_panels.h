// The fractal panels of both windows: the main window's fractal panel (its groups of iteration
// settings, start value, Julia constant, sequence, preview and colour options) and the graph
// window's panels (picture size and rotation on "Seitenverhältnis", the presentation panel
// PanelG8 that mirrors the main window's inputs while the graph window is maximised, the
// step-back button). Every input stores its value in the fractal records at once, mirrors it
// into its twin and the info table, redraws the preview and marks the picture out of date.
//
// Every number edit is a row of a table (range, field, twin, info cell); a valid text is stored,
// copied into its twin with the twin's signals blocked, written into the info table, and the
// preview drawn once unless `boxzeichnen` holds it back. The main window's groups are looked up in
// `Panel4` with `Fraktalelement`, since the main window has other controls of the same names.
#pragma once

#include <QString>

#include "platform/control_lookup.h"

#include <QWidget>

// Creates the panels' controls that do not exist yet (taking over the hidden stand-ins the
// module table made) and connects their handlers.
void ErzeugeFraktalpanels();

// The main window's panel that holds the fractal controls (the main window holds other
// controls of the same names, so they are looked up inside it only), and whether the module's
// first use built them yet.
QWidget *Fraktalbehaelter();
bool FraktalpanelsGebaut();

// A control of the main window's fractal panel by name. Before the module's first use the panel
// holds none of its controls: callers then go by the stored state, and nothing is missing yet.
template <class T = QWidget>
T *Fraktalelement(const char *name)
{
    QWidget *panel = Fraktalbehaelter();
    return FraktalpanelsGebaut() ? GibElement<T>(panel, name) : GibElementFallsGebaut<T>(panel, name);
}

// A number written by code shows its start (sign and leading digits) in a narrow edit; the
// caret of an edit being typed in stays where it is.
class QLineEdit;
void ZeigeAnfang(QLineEdit *edit);

// The texts of the panels that no label list writes, in the current language (run with the
// info table's labelling after a language switch).
void BeschrifteFraktalpanels();

// TForm1.bl: the caption under the fractal picture.
void bl();
QString GibBildunterschrift();
// The formula text of the formula list (info cell (2, 0) and the caption).
QString GibAktuellenFormeltext();

// TForm1.ButtonEditClick: opens or closes the complex formula editor (once it exists).
void ButtonEditClick(QObject *Sender);
// TGraphik.ButtonEditClick: the graph window's twin; it notes that the editor was asked for
// and, unless the colour tip was shown, shows the colour tip before it opens or closes the editor.
void GraphikButtonEditClick(QObject *Sender);

// TForm1.FormeleditLjapButtonClick: the Lyapunov formula editor on the map's page; the button
// itself closes a shown editor.
void FormeleditLjapButtonClick(QObject *Sender);

// TForm1.ComboBox3Change, ComboBox4Change, CheckBox1Click, EditZustaendeChange and the
// record edits of the main panel, run as if the control itself were the Sender.
void ComboBox3Change(QObject *Sender);
void ComboBox4Change(QObject *Sender);

// TGraphik.ComboBox5Change (width) and ComboBox6Change (height): keep the twins on one index,
// size the axis system and the preview images, draw the preview.
void GraphikComboBox5Change(QObject *Sender);
void GraphikComboBox6Change(QObject *Sender);
// The same without the preview, for a caller that draws it once itself when it has laid out the
// boxes (a layout switch, a Reset) or draws none (an open).
void PasseBildbreiteAn();
void PasseBildhoeheAn();

// TGraphik.KRadioButtonMouseUp: the rotation of the Lyapunov diagram, 0 keine, 1 rechts,
// 2 links.
void KRadioButtonMouseUp(int tag);

// TGraphik.TabControl2Change: the fractal tabs of the presentation panel; only while the graph
// window is maximised.
void GraphikTabControl2Change();

// TGraphik.SpeedButton232Click and TForm1.SpeedButton232Click: the third-parameter window, or
// the hint that the sequence needs a "c".
void SpeedButton232Click(bool ausGraphik);

// Shows the presentation panel PanelG8 while the graph window is maximised in the module
// "Fraktale", and hides it otherwise.
void PasseFraktalpraesentationAn();

// The texts of the main window's number edits in the current language, written by the
// formula update; the preview images' sizes from the size combos.
void PasseVorschaugroessenAn();

// The window of the picture Image1 shows now (image1xvon, image1xbis, image1yvon, image1ybis).
struct TBildfenster
{
    double xvon = 0, xbis = 0, yvon = 0, ybis = 0;
};
extern TBildfenster Bildfenster;

// True while a stored complex formula has been parsed and test-evaluated successfully.
extern bool parserfunk;
