// The page layout of the 2D print job that needs no printer: the transforms from graph
// centimetres to page units (1/1000 cm, y upwards from the top-left of the printable area),
// the tall-graph test, the top margin, and where the function list puts each row.
#pragma once

#include <QPointF>
#include <QString>

#include <vector>

// What one job decides once: the graph's extents and inch factor, the header option and the
// geometry layout.
struct TDrucklayout
{
    int u1 = -5, u2 = 6, v1 = 7, v2 = -2;
    double zollfaktor = 1.0;   // z
    bool kopf = true;          // header option
    bool geometrie = false;    // geometry layout (info table, no function list)

    // The graph is tall: v1 - v2 > 14 / (z + (z - 1)/3).
    bool GraphZuHoch() const;
    // Top margin of the graph in cm: 8 with the header on a graph that is not tall (5 in the
    // geometry layout); 2 otherwise, so a tall graph starts 2 cm from the top of its page.
    int Kopfrand() const;
    // Header reference: 8 with the header, else 2.
    int Kopfbezug() const { return kopf ? 8 : 2; }

    // Page x of graph x: Round(z·((2/z + (x - u1))·1000)).
    long long DruckX(double x) const;
    // Page y of graph y: Round(z·((y - v1 - m/z)·1000)), m the top margin; 1000000 when it
    // cannot be computed.
    long long DruckY(long double y) const;
    // Page x and y of header texts and tables: no inch factor, the header reference for y.
    long long TextDruckX(double x) const;
    long long TextDruckY(long double y) const;
};

// One line of the printed function list: the row, its place (cm from the left, cm from the
// top) and whether it is the row's second equation.
struct TListenzeile
{
    int zeile = 0;
    QPointF ort;
    bool zweitgleichung = false;
};

// The function list for the rows 1..9: gueltig[k] and parametrisch[k] (kind 2 or 3) for row
// k = 1..9 (index 0 unused). `ueberschrift` tells whether the heading is printed.
std::vector<TListenzeile> GibFunktionsliste(const bool (&gueltig)[10], const bool (&parametrisch)[10],
                                            bool &ueberschrift);
