// Reading a document of the current format into the globals: the checked decode and the
// conversions that bring what older writers stored into today's form. The parts that touch
// windows (tabs, sliders, fractal defaults) live with the open command.
#pragma once

#include "document/document_format.h"

#include <optional>

// What the document side of the reader hands to the window synchronisation.
struct TGelesenesDokument
{
    int modultab = 0;              // module tab 0..6 the document is shown in
    bool geometrieEinfach = false; // the document asks for the page "Geometrie I"
    int datensatz = 0;             // data set 0..3 shown in the data panels
    // A distribution the document shows was brought into its control's range: the axes the
    // document holds were made for another one.
    bool verteilungBegrenzt = false;
};

// The module code M, S of a document (and checked of Funktionsspeicher[44]) as a module tab.
// Code 2 with a sub-code other than 11 (old geometry documents) also sets Form1Sp.Bool1 of d
// and asks for the page "Geometrie I".
TGelesenesDokument RechneModulcodeUm(TDokument &d, const TFensterwerte &w);

// Functions of kind 2 (x in multiples of pi) become kind 3 with x from pi * bvon to
// pi * bbis: first the stored current row (AllesSp.aktivSp, which must lie in 0..50; the
// window texts of its range and record 0 follow it), then the rows 1..12.
void WandleArt2InArt3(TDokument &d);

// Axis settings: element 14 c marks a logarithmic axis (elements 15, 16 Art = 1); a decade
// size j below 1 of element 15 or 16 becomes 4.
void KonvertiereAchsenreserve(TDokument &d);

// Whether no fractal record (41..43 of Funktionsspeicher) is marked as chosen, so that all
// three get their defaults.
bool KeinFraktalGewaehlt(const TDokument &d);

// Points 1..10 and 21..40 without a label font get "Tahoma" 10 in the point's colour.
void SetzePunktschriften(TDokument &d);

// Data sets with no row count get 20 rows; the shown set `gezeigt` gets the size of the item
// its count chooses (GibZeilenauswahl; 20 when its count lies outside 0..501).
void KorrigiereDatenanzahl(TDokument &d, int gezeigt);

// The item of the row-count combo (" 20", " 50", " 70", "100", "500") for a row count, or
// nothing when the count lies outside 0..501.
std::optional<int> GibZeilenauswahl(int anzahl);

// The data set a document shows: the stored tab, replaced by the set that the current
// row's equation fits (SPLINE_DATA .. SPLINE_DATD, any case; the last match wins).
int GibGezeigtenDatensatz(const TDokument &d, int gespeichert);
int GibGezeigtenDatensatz(const TFunktionenArray &funktionen, int aktivSp, int gespeichert);
// The data set an equation reads the curve of (SPLINE_DATA .. SPLINE_DATD, any case; the last
// one named wins), else `sonst`.
int GibDatensatzDerGleichung(const QString &gleichung, int sonst);

// Reads a document of the current format into d and w and applies the conversions of the
// reader's protected part (module code, kind 2, tree maximum, axis settings, row counts).
// Nothing reaches d or w unless everything succeeds: a wrong magic number, damaged bytes, a
// current row outside 1..12 or a shown data set outside 0..3 or without its head row give
// nothing. Entries of the sparse arrays that the file does not store get their start values.
std::optional<TGelesenesDokument> LiesAktuellesFormat(const QByteArray &bytes, TDokument &d,
                                                      TFensterwerte &w);
