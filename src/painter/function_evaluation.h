// Evaluation of function rows for drawing: fills the eleven variable values of a term,
// evaluates it and applies the logarithmic axes, so that callers work in the axes' own
// coordinates (on a logarithmic axis the decimal logarithm of the value).
#pragma once

#include <array>

class TFunktion;

// Which logarithmic axes take effect for an evaluation.
struct TLogAchsen
{
    bool x = false;
    bool y = false;
};

// The logarithmic axes in effect: the document's switches where the module and the kind tab
// of the function panel allow them (module "Funktionen" with a kind tab index divisible by 4,
// or module "Daten").
TLogAchsen GibLogAchsen(int Modul, int Funktionsart);

// Value of f at x with the family parameter p; parameters 2..10 take the row's current values.
// On a logarithmic x axis x is the axis coordinate (the term sees 10^x); on a logarithmic
// y axis the result is log10 of the value, and a value of 0 or below is marked undefined.
// The caller reads f.GibErgebnisDefiniert afterwards.
long double BerechneFunktionswert(TFunktion &f, const TLogAchsen &log, double x, double p);

// As BerechneFunktionswert with all eleven variable values given (slot 0 the free variable).
long double BerechneFunktionswertMitVariablen(TFunktion &f, const TLogAchsen &log,
                                              const std::array<double, 11> &w);

// Value of the second (y) equation of a parametric curve at x with parameter p; the further
// parameters are 0 and no logarithmic axis applies.
long double BerechneZweitfunktionswert(TFunktion &zweit, double x, double p);
