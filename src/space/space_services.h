// Installs the services (shell/services.h) that the module "Raummodul" provides.
#pragma once

void InstalliereRaumdienste();

// The 3D module drawn anew: the toolbar and the input panel built if need be, the scene from
// their switches and the stored state. Asked for while a document opens (windows/open_command.h),
// the scene is built once the open has ended, so the windows show first.
void ZeichneRaummodul();
// Whether a scene asked for waits for the end of an open.
bool RaumszeneWartet();

// The stored state into the viewer, the graph window's toolbar and the input panel's four
// pages, with every handler held off meanwhile. The caller redraws.
void UebertragePlot3dSpeicher2();
