/*
 * Plays the Ok and Nein sounds for the graph window.
 */
#include "platform/sounds.h"
#include "windows/graph_window.h"

void TGraphik::Tonyes()
{
    SpieleKlangImmer(TKlang::Ok);
}

void TGraphik::Tonno()
{
    SpieleKlangImmer(TKlang::Nein);
}
