// The designer tree's node pick as a service for the graph window's mouse handling.
#pragma once

void InstalliereBaumknotendienst();
