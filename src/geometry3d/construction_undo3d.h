// The 3D tools' part of the construction undo (3D point, segment, line, ray, vector and their
// click steps) and of the status-bar panels (3D points and figures shown in their dialogs).
#pragma once

class QObject;

// The 3D steps of the right click on the drawing.
void Raumkonstruktion_Zurueck(QObject *Sender);
// Shows the 3D object of recall code 401..430 (points) or 501..600 (figures) in its dialog;
// false for other codes.
bool ZeigeRaumobjekt(int code);

// Hands both to the construction undo of the plane tools.
void InstalliereRaumkonstruktionZurueck();
