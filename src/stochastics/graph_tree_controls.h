// The graph window's own controls for the trees of the stochastics pages "Baum" and "Urne":
// the layout sliders with their reset buttons (panel PanelStochSlider), the start point, the
// orientation, and the urn's trial count with "Start" (panel PanelStochSlider2). The page
// switch shows the panels on the tree pages; the handlers write the tree of the page shown
// and redraw, or forward to the main window's handler of the same control.
#pragma once

class QObject;
class QLineEdit;

// Creates the panels in the graph window (once per graph window; nothing without one).
void ErzeugeGrafikBaumregler();
// "Start" and the trial edit are shown on the page "Urne" only.
void ZeigeGrafikUrnenstart(bool urne);

// TGraphik.TrackBar10Change (also for TrackBar4): node size, and the tree's height.
void TrackBar10Change(QObject *Sender);
// TGraphik.TrackBar11Change: distance of neighbouring rows.
void TrackBar11Change();
// TGraphik.TrackBar12Change: distance of the stages.
void TrackBar12Change();
// TGraphik.EditlxChange / EditlyChange: a start-point edit (Editlx, Editox, Editly, Editoy)
// writes its coordinate of the urn tree.
void StartpunktChange(QLineEdit *edit);
// TGraphik.RadiowaagerechtClick: the orientation radios of the graph window.
void GrafikRadiowaagerechtClick(QObject *Sender);
// TGraphik.Edit10Change: the trial count goes to the main window's Edit13.
void GrafikEdit10Change();
// TGraphik.CheckBox7Click: "aktueller Pfad" marks the designer tree's current path and node.
void GrafikCheckBox7Click();
