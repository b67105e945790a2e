// The colour options of the main window's fractal panel: the tabs for the outer and inner
// colours, the colour count, the seven swatches, density, shift, "Ränder" and "Grenze λ" with
// their sliders, "linear", the twelve preset buttons and the gradient bar. The colour window
// (TForm37) hands its changes to these controls.
#pragma once

#include <QIcon>

class QObject;

// Shows the colour section and connects it (once).
void ErzeugeFarbpanel();

// The picture of a colour preset button ("Stern1" .. "Stern12"): the preset's four colours in
// bands; empty for a tag without preset.
QIcon GibSternbild(int tag);

// The colour tab: 0 outer colours, 1 inner colours.
int GibFarbseite();

// TForm1.TabControl2Change: shows the chosen side's colours.
void FarbTabControl2Change();
// TForm1.RadioButton1Click with the Tag of the button (1 one colour, 2 two, 3 four).
void RadioButton1Click(int tag);
// TForm1.Shape1MouseDown with the Tag of the swatch (1..7): the colour dialog.
void Shape1MouseDown(int tag);
// TForm1.CheckBox3Click: "linear" of the side.
void CheckBox3Click(bool vomKasten);
// TForm1.Stern1Click with the Tag of the button (1..12).
void Stern1Click(int tag);
// TForm1.GradientZeichnen: the gradient bar of the side.
void GradientZeichnen();
// TForm1.FarbTrackBarMouseUp: a released slider writes its edit.
void FarbTrackBarMouseUp(const char *schieber);
// Shows the swatches and rows the side's colour count and the fractal type need.
void PasseFarbzeilenAn();
