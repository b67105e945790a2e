// The data module's share of the urn simulation's transfer: data sets A and B take the two
// tables as histograms side by side (typed service UebernehmeHistogramme).
#pragma once

struct THistogrammUebernahme;

// Shows the page "3. Histogramm", writes both tables through the grid into data sets A and B
// (every row the grid holds is cleared first, so rows of an earlier, larger table cannot come
// back), stores the size class in `AnzahlDaten` of both, fits the axes to A and sets the
// display of both sets; the panel and the data dialog then show data set A.
void UebernehmeHistogramme(const THistogrammUebernahme &u);
