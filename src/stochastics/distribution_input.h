// Reading the inputs of the distribution pages: the decimal separator normalisation of real
// number edits and the integer conversion of the n and k edits; no widgets.
#pragma once

#include "document/document_bounds.h"

#include <QString>

#include <optional>

// The text with its first "." or "," that is not the current decimal separator replaced by it;
// nothing when there is none to replace.
std::optional<QString> NormalisiereTrenner(const QString &text);

// An integer text: optional leading blanks, an optional sign, decimal digits, within the 32-bit
// range; nothing otherwise.
std::optional<int> LiesGanzzahl(const QString &text);

// n of the binomial pages: an integer in 0..kHoechstesN.
std::optional<int> LiesAnzahlVersuche(const QString &text);
// A bound k of the binomial pages: an integer in -1..1000000.
std::optional<int> LiesGrenze(const QString &text);
// p of the binomial pages: any number form LiesZahl reads, strictly between 0 and 1.
std::optional<double> LiesTrefferwahrscheinlichkeit(const QString &text);
