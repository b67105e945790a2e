// Sections of the document painter whose subsystems are not built yet: each draws nothing
// until its subsystem replaces it.
#include "painter/painter_sections.h"

