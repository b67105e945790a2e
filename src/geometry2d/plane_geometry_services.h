// The services of plane geometry that other subsystems call (the points dialog's refill and
// total reset, ...), installed once at start.
#pragma once

void InstalliereGeometrie2DDienste();

// The plane geometry dialogs in use (opened by the user) show their record again on their
// current tab: run after the stored number texts took the new decimal separator.
void ZeigeEbeneGeometriedialoge();
