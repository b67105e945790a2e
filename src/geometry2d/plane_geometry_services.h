// The services of plane geometry that other subsystems call (the points dialog's refill and
// total reset, ...), installed once at start.
#pragma once

void InstalliereGeometrie2DDienste();
