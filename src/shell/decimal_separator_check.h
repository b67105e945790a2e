// Rewrites the number texts kept by the document and the windows to the current decimal
// separator, after the language (and with it the separator) has changed.
#pragma once

#include <functional>

// The stages of the rewrite that re-show dialogs of other subsystems, by their place in the
// order: the shell itself rewrites the coordinate texts of the plane geometry records, then
// lets the point dialogs show them again, rewrites the range and parameter edits of the main,
// formula and graph windows and the polygon corners, and lets the geometry dialogs show again.
enum class KommaSchritt {
    PunktdialogeZeigen,      // re-show the point, 3D-point, vertical-line and area dialogs in use
    GeometriedialogeZeigen,  // re-show the geometry dialogs in use on their current tab
};

// Hook for the dialogs that are not built yet: their owner installs the routine that re-shows
// them. Replaces an earlier routine of the same stage; an empty function removes it.
void SetzeKommaPruefung(KommaSchritt schritt, std::function<void()> routine);

// Rewrites, in this order: the coordinate texts of the points 1..40, the two-point figures
// 1..60, the ellipses 1..10, the sixteen editable vertical lines and all areas; the point
// dialogs (hook); the window edits, found by their names among the top-level windows "Form1",
// "Formel_Dlg" and "Graphik" (missing ones are skipped); the twelve corners of all polygons;
// the geometry dialogs (hook). The other number texts of the document stay as they are.
void CheckKomma();
