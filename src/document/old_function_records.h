// Loading function rows from documents of the older formats: each format sets only what its
// function records carry, so the row objects keep their reset state for the rest.
#pragma once

#include "document/old_document_formats.h"
#include "document/record_types.h"

class TFunktion;

// Loads record `r` of a document of the older format `format` into function `f` through the
// setters that format has data for, t value and mode included. The family parameters 1..10,
// the logistic-fit texts and the parameter tab are never set; .k11 and older set none of the
// fit panel's fields, .kvf and .kvd not the two-colour and gauge fields, .kvn and older not
// the 3D captions. The oldest format stores no visibility: its rows are all shown.
void LadeFunktionAusAltemSpeicher(TFunktion &f, const TFunktionSpeicher &r, TLeseformat format);
