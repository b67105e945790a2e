// The result texts of the distribution pages: every probability, standardised bound and tail
// sum of the current record as texts and colours for named result controls, computed without
// widgets. AktualisiereBinomial writes them into the main window and its twins.
#pragma once

#include "document/record_types.h"
#include "platform/core/color.h"
#include "stochastics/distribution_arrays.h"

#include <QString>

#include <optional>
#include <vector>

// Windows that receive a result: the main window, the settings dialog, the graph window.
enum TAnzeigeFenster { fHaupt = 1, fDialog = 2, fGrafik = 4 };

// One write into a named control; an absent part leaves that property alone.
struct TAnzeige
{
    QString Name;
    std::optional<QString> Text;
    std::optional<TColor> Schrift;
    std::optional<TColor> Grund;
    int Fenster = fHaupt | fDialog;
};

// Colours of the result fields ($00BBGGRR).
inline constexpr TColor kAqua = 0xFFFF00, kRotSchrift = 0x0000FF, kGelbSchrift = 0x00FFFF,
                        kHellblau = 0xFEE9CF, kRosa = 0x8282FF, kHellgruen = 0xC8FFE6,
                        kHellorange = 0xC8E6FF;

// Computes the results of record r on the given page and writes the derived fields back into
// the record (the standardised bounds, their Phi values and, from binomial data, the normal
// fields). schreibnorm keeps the inputs of "Norm." that the user is typing in.
std::vector<TAnzeige> BerechneErgebnisse(TBerDatenRecord &r, const TVerteilungsLage &lage,
                                         bool schreibnorm);
