// The graph window's kind pages of the module "Raummodul" (in PageControl1_2, shown while the
// graph window is maximised): per kind the example buttons, "Gleichungen" and "Farben", which
// show or hide the floating windows, and the line options "dünn" and "Punkte", twins of the
// main window's.
#pragma once

class QTabWidget;
class TGraphik;

// Builds the pages once.
void ErzeugeRaumartseiten(TGraphik &g);
// The tab control of the pages (null before they are built).
QTabWidget *Raumartseiten(const TGraphik &g);
// Shows the page of kind `art` without running its change handler.
void SetzeRaumleistenSeite(TGraphik &g, int art);

// "Gleichungen" and "Farben": hide the floating window when it shows, else show it with the
// current kind's page below the kind pages.
void SpeedButton48Click(TGraphik &g);
void SpeedButton53Click(TGraphik &g);
