// Fitting the coordinate system of the distribution pages to the distributions: a round unit
// per centimetre from a fixed ladder, and the origin placed so that the interesting range fills
// the drawing area, whose size in centimetres stays as the user set it.
#pragma once

#include "document/record_types.h"

class QObject;
class QWidget;

// The unit per centimetre for v units that one centimetre must carry (the ladder
// 100000, 50000, 25000, 20000, 10000, ... 0.0001; v rounded to two significant digits beyond
// both ends).
double StochEinheit(double v);

// Fits one axis for every active distribution of `daten` in order (the last one's result
// stays); with none active nothing changes. `Einheit` is the unit per cm, `Anfang` and `Ende`
// the edges of the axis in cm (u1, u2 for x; v1, v2 for y), `von` and `bis` the world range to
// show, `Achse` 'x', 'k' or 'y'. `faktory` is the current unit of the y axis (long y labels
// need a wider left margin).
void AchseStochAnpassen(double &Einheit, int &Anfang, int &Ende, double von, double bis, char Achse,
                        const TBerDatenarray &daten, double faktory);

// The edges and units of the stochastics coordinate system.
struct TStochAchsen
{
    int u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    double faktor = 1, faktory = 1;
};

// Fits both axes for the page `seite` (2 "Norm.", 3 "Bin.", 4 "Test", 5 "Histogr.") and the
// width setting `sigmaBreite` (3 or 5); returns whether any distribution was fitted.
bool PasseStochAchsenAn(TStochAchsen &a, int seite, int sigmaBreite, const TBerDatenarray &daten);

// TForm1.AktualisiereAchsen: fits the graph window's axes when the stochastics module shows a
// distribution page and fitting is on; does not redraw.
void AktualisiereAchsen();

// TForm1.SpeedButtonAutoClick: one of the "automatisch anpassen" buttons has toggled; a
// pressed button freezes the axes, a released one refits, recomputes and redraws at once.
void SpeedButtonAutoClick(QObject *Sender);

// Creates the three "automatisch anpassen" buttons on the pages (the "Test" one hidden while
// that page is not built) and labels them in the current language.
void ErzeugeAchsenknoepfe(QWidget *seiteNorm, QWidget *seiteBin, QWidget *panel);
void BeschrifteAchsenknoepfe();
