// The transfer of an urn simulation into the module "Daten": the tables the data grids take
// (no widgets), and the handlers of the summary window TUebernahmeDlg (urn_page.h).
#pragma once

#include "document/record_types.h"
#include "shell/histogram_transfer.h"

#include <QChar>

// The kinds of a table: H(i) hits, h(i) relative hits, p(i) probability, n*p(i) expected hits.
enum TTabellenart { taH = 0, tah = 1, tap = 2, tanp = 3 };

// The caption of column 2 for a kind.
QString Tabellenkopf(int art);
// The value texts of a kind, one per possible result path in path order (paths without `ok`
// take no row): whole numbers for H(i), else fixed-point texts with four decimals and the
// separator `dezimal`. h(i) before any hit (S = 0) is 0.
QStringList Tabellenwerte(const TBaumDiagramm &b, int art, QChar dezimal);
// The size band of m result paths: data rows 20, 50, 70, 100, 500, or m above 500, and the
// entry of the size box (4 also above 500).
struct TGittergroesse
{
    int datenzeilen = 20;
    int groessenindex = 0;
};
TGittergroesse Gittergroesse(int m);
// Both tables of a choice of the radio group: 0 "h und p" (A p(i), B h(i)), 1 "H und n*p"
// (A n*p(i), B H(i)).
THistogrammUebernahme BildeUebernahme(const TBaumDiagramm &b, int wahl, QChar dezimal);
// The y-axis caption of a choice.
QString Uebernahmeachsentitel(int wahl);
