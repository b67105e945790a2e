// The rules of the two fractal formula editors and the third-parameter window, free of widgets:
// the bracket check of a complex formula, a key of the formula keyboard inserted over the
// selection, the number checks of the edits, the preset formulas, and the scale of the third
// parameter c.
#pragma once

#include <QString>

#include <optional>
#include <vector>

// Every "(" is closed by a later ")" and no ")" comes before its "(": ')z(', 'sin(z' and
// '(z+c))' fail, '((z))' passes.
bool PruefeKlammern(const QString &formel);

// The text after a key of the formula keyboard replaced the selection (start 0-based, length)
// and the caret position after the inserted text.
struct TEinfuegung
{
    QString text;
    int caret = 0;
};
TEinfuegung FuegeTasteEin(const QString &text, int start, int laenge, const QString &taste);

// The text with its first foreign decimal separator replaced by the current one; `geaendert`
// tells whether it was replaced.
QString NormiereTrennertext(const QString &text, bool *geaendert = nullptr);

// A number of the current format within [min, max] (both included), or nothing.
std::optional<double> LiesEditorzahl(const QString &text, double min, double max);
// A whole number within [min, max], without separator handling, or nothing.
std::optional<int> LiesEditorganzzahl(const QString &text, int min, int max);

// A Lyapunov sequence: not empty, only the letters a, b and c.
bool PruefeSequenztext(const QString &text);

// One item of the complex editor's preset menu: the formula for the complex page, the pair for
// the real page (empty for the complex-only items) and the pending colour-border value.
struct TFormelvorgabe
{
    const char *name;     // the menu item
    const char *text;     // its German caption (the labelling writes the current language's)
    const char *komplex;  // Edit7
    const char *xFormel;  // Edit3, null for the complex-only items
    const char *yFormel;  // Edit1
    double raender;       // the pending value of the colour-border edit
    bool gesperrt;        // runs between the editor's lock and unlock
};
const std::vector<TFormelvorgabe> &GibFormelvorgaben();

// The pending colour-border text of a preset: one digit, the separator, two digits.
QString GibRaendertext(double raender);

// The scale of the third parameter for the step choice k (0, 1, 2 for 0.1, 0.01, 0.001):
// c = position / scale, the track bar runs from 0 to 50 * 10^k with its mark at 10 * 10^k.
int GibDrittSkala(int k);
int GibDrittMaximum(int k);
int GibDrittMarke(int k);
// The position after the step choice changed from a range of `altMax` to one of `neuMax`.
int GibDrittPositionNachWechsel(int position, int altMax, int neuMax);
// The position of c on the scale, clamped to the track bar.
int GibDrittPosition(double c, int k);
// The last position a run up to h may pass: Round(h * scale).
int GibVorlaufGrenze(double h, int k);
