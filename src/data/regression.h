// The regression kinds of the module "Daten" without widgets: loading a data set into its fit
// object (with the adjustments some kinds make to the pairs), running one fit, writing its
// coefficients in the chosen number format and building the term text that becomes the current
// function row. The dispatcher on the regression page (data/regression_page.h) puts the result
// on the windows.
#pragma once

#include "data/curve_fit.h"
#include "document/record_types.h"

#include <QString>

#include <optional>
#include <vector>

// The fit kinds the dispatcher serves; `Keine` runs no fit (the reset buttons).
enum class TFitArt {
    Keine,
    Gerade,
    Parabel,
    Polynom,
    Gauss,
    Hoerl,
    Exponential,
    Potenz,
    ReziLog,
    Logarithmus,
    ReziHyperbel,
    Hyperbel,
    ReziGerade,
    Logistisch,
    Spline,
};

// How coefficients are written: `stellen` = general format with `stell` significant digits,
// otherwise fixed format with `dezimal` decimals (both 0..9).
struct TZahlformat {
    bool stellen = true;
    int stell = 4;
    int dezimal = 4;
};

// A coefficient in the chosen format with the current decimal separator.
QString FormatiereKoeffizient(double v, const TZahlformat &format);
// As the leading coefficient v itself; later coefficients "+ v" or "- |v|".
QString KoeffizientMitVorzeichen(double v, bool fuehrend, const TZahlformat &format);
// v itself when v >= 0, "(-|v|)" otherwise.
QString KoeffizientInKlammern(double v, const TZahlformat &format);

// Fills `fit` with the convertible pairs of `satz` (entries 1..n). The exponential kind enters
// 0 <= x < 1e-10 as 1e-10, the Gauss kind 0 <= y < 1e-14 as 1e-14; the logistic kind enters
// (t, ln(1/y - 1/S)) and adds the text number of a message per pair it cannot transform
// (1946 for y = 0, 1947 when S is missing or the logarithm fails; such a pair enters unchanged).
void LadeRegressionsdaten(const TDatenRecord &satz, TFitArt art, std::optional<double> S, TCurveFit &fit,
                          std::vector<int> *meldungen = nullptr);

// What one dispatcher run asks for.
struct TRegressionsauftrag {
    TFitArt art = TFitArt::Keine;
    TZahlformat format;
    int gradIndex = 2;      // item index of the degree box, degree = index + 1
    int splinePosition = 0; // spline slider 0..1,000,000
    int satz = 0;           // data set 0..3
    double S = 0;           // saturation limit of the logistic kind
};

// What it gave.
struct TRegressionsergebnis {
    // A message stopped the run before the common end: caption and text entries of the table.
    bool angehalten = false;
    int meldungstext = 0;
    QString titel;          // caption name after "Information "
    QString fukstr = QStringLiteral("f(x) = ");
    QString naehstr = QStringLiteral("---");
    double guete = 0;
    // Polynomial: the degree box index to show (or -1), and the format raised to the degree.
    int gradIndex = -1;
    TZahlformat format;
    // Spline: the factor stored in the set.
    double splineFaktor = 0;
    // Logistic: growth constant, initial value, inflection point (valid with `logistisch`).
    bool logistisch = false;
    double k = 0, y0 = 0, tW = 0, yW = 0;
};

// Runs the requested fit on `fit` (already loaded) and builds the term. Texts come from the
// current language. The spline kind writes the factor into `fit`.
TRegressionsergebnis BerechneRegression(const TRegressionsauftrag &auftrag, TCurveFit &fit);

// The quality text of the regression displays ("Anpassung: 0,9995303"); `genauigkeit` is 15 for
// the main window and 10 for the data dialog.
QString Guetetext(double guete, int genauigkeit = 15);
// "DatA" .. "DatD".
QString Datensatzname(int satz);
