// Rewrites the number texts kept by the document and the windows to the current decimal
// separator, after the language (and with it the separator) has changed.
#pragma once

#include <functional>

// The stages of the rewrite that belong to the document and the geometry dialogs, in the
// order they run; between the second and the third the shell rewrites the range and
// parameter edits of the main, formula and graph windows itself.
enum class KommaSchritt {
    Geometrietexte,          // coordinate texts of points, two-point figures, ellipses,
                             // vertical lines and areas
    PunktdialogeZeigen,      // re-show the point, 3D-point, vertical-line and area dialogs in use
    Vieleckpunkte,           // the corner texts of all polygons
    GeometriedialogeZeigen,  // re-show the geometry dialogs in use on their current tab
};

// Hook for the data sets and dialogs that are not part of the shell: the owner of a stage
// installs the routine that rewrites its texts with SwapDecimalSeparator (or re-shows its
// dialogs). Replaces an earlier routine of the same stage; an empty function removes it.
void SetzeKommaPruefung(KommaSchritt schritt, std::function<void()> routine);

// Runs every stage in order. The window edits are found by their names among the top-level
// windows "Form1", "Formel_Dlg" and "Graphik"; missing windows or edits are skipped.
void CheckKomma();
