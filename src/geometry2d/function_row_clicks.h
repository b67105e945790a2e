// The clicks that store the function the preview shows as a function row: the tangent or
// normal at a graph point (tool 4, with its point of contact), the lines of the assistants
// (81, 281, 381), the parabolas (93, 109, 529) and the secant (581, with its two points). The
// term comes from the preview in TGraphik::AusgabeFunk; each object goes into the first empty
// row of 1..8, or replaces row 9, and leaves an entry in its history string for the undo.
#pragma once

#include "document/record_types.h"

#include <QString>

#include <functional>
#include <optional>

class TGraphik;
struct TKlickaufruf;

// The readout text where the followed graph has no value.
inline const QString kKeinWert = QStringLiteral(" --- ");

// The graph window's "Foto mit": points and names carry their coordinates.
bool FotoMit(const TGraphik &g);

// An equation with nothing after its "=" ("f(x) =", or an empty text): the row is free. A
// half-typed term ("f(x) = 1/") is not.
bool IstLeereGleichung(const QString &gleichung);
// The row a new function takes: the first of 1..8 whose equation is empty, else 9.
int FreieFunktionszeile(const std::function<QString(int)> &gleichung);

// The digit of a point slot in a history entry: "0" for 10.
QChar Punktziffer(int slot);
// The point slot a digit names (10 for "0"); empty for no digit ("x").
std::optional<int> ZifferPunkt(QChar ziffer);

// The slot a made point takes on the first page of the points dialog: the first of 1..`bis`
// whose x text is empty or that is `wieder` (a slot of the replaced object, taken again),
// skipping `ausser`; `bis` + 1 when none is.
int FreierSeitenplatz(const TPunkteArray &punkte, int bis, std::optional<int> wieder, int ausser = 0);

// The history entry that replacing row 9 removes: when the last entry of `verlauf` (entries of
// `laenge` characters, the row digit first) belongs to row 9, its length; else 0.
int EintragVonZeile9(const QString &verlauf, int laenge);

// The tangent or normal of tool 4 into row r, its history (FunkS or NormS) and, with "Foto
// mit" and a value at the click, its point of contact.
void PaintBoxClick_Links_4(const TKlickaufruf &a);
// The line of the assistants (GeradenS) and the parabolas (ParabelS) into row r.
void PaintBoxClick_Links_81(const TKlickaufruf &a);
void PaintBoxClick_Links_93(const TKlickaufruf &a);
// The secant (FunkNeuS) and, with "Foto mit" and a value at the second click, its points A
// and B.
void PaintBoxClick_Links_481(const TKlickaufruf &a);
