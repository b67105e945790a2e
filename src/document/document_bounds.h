// What a document may ask for: no more than the program's own controls can produce. A file
// from elsewhere (another program's, a damaged copy) may hold any number in a count that sizes
// an array or a loop once the document is shown; every reader brings such counts into the
// range their control accepts, as the control itself would, before the windows see them.
#pragma once

#include "document/document_globals.h"

// n of the binomial pages (the n edits accept 0 .. this).
inline constexpr qint32 kHoechstesN = 1000000;
// Trials of the urn simulation (the trials edit accepts 1 .. this).
inline constexpr qint32 kHoechsteSimulationsversuche = 1000001;

// Every bounded count of d clamped into its control's range: n of the six distributions
// (0 .. kHoechstesN; beyond it a distribution would take gigabytes and minutes), the urn
// simulation's trials (0 .. kHoechsteSimulationsversuche; 0 runs none, as any count below the
// edit's 1 would).
void BegrenzeAufSteuerelemente(TDokument &d);
