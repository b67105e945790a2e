// What the urn simulation hands to the module "Daten" when it shows its result as two
// histograms side by side (data sets A and B): the two tables and the size of the grid.
#pragma once

#include <QString>
#include <QStringList>

// One table: the caption of column 2 and its value texts, one per row from row 1.
struct THistogrammtabelle
{
    QString kopf;
    QStringList werte;
};

struct THistogrammUebernahme
{
    int m = 0;             // column 1 counts 1..m
    int datenzeilen = 20;  // data rows of the grid (20, 50, 70, 100, 500, or m above 500)
    int groessenindex = 0; // entry of the size box: " 20", " 50", " 70", "100", "500"
    THistogrammtabelle A, B;
};
