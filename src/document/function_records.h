// Between a function object and its stored record: the save snapshot reads a row through its
// accessors, the reader loads a row through its setters.
#pragma once

#include "document/record_types.h"

class TFunktion;

// Copies function `f` into record `r`. With `mitNaeherung` false the fields from
// EditQualitaetText to Sber_logtext keep their values (the template's current row).
// Farbe3, the x/y/a/b/c ranges, mode, id, ColorReserve, TrackbarFposition and the spline
// ends are not the object's and keep their values.
void SchreibeFunktionInSpeicher(const TFunktion &f, TFunktionSpeicher &r, bool mitNaeherung);

// How LadeFunktionAusSpeicher treats the family parameters 1..10.
enum class TParameterLaden {
    Setzen,     // the object takes the record's parameters
    Zurueckholen, // the record takes the object's parameters (the object keeps its own)
};

// Loads record `r` into function `f` through its setters, in the order of the stored
// fields; `mitTakutModus` adds the current t value and the mode (the stored current row).
void LadeFunktionAusSpeicher(TFunktion &f, TFunktionSpeicher &r, bool mitTakutModus,
                             TParameterLaden parameter = TParameterLaden::Setzen);
