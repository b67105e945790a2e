/*
 * Copies the axis records out of the document's globals into the painter's settings and writes
 * defaults into those globals; nothing links the two afterwards, so a reset reaches a settings
 * object when LiesAchsenRecords runs on it again.
 */
#include "axes/axis_records.h"

#include "document/document_globals.h"

namespace {

// Font members not assigned here keep the initial values that TAchsenRecord gives them.
TAchsenRecord AlsAchsenRecord(const TBeschrift &b)
{
    TAchsenRecord r;
    r.Schrift.Name = b.Schrift.name;
    r.Schrift.Size = b.Schrift.size;
    r.Schrift.Color = b.Schrift.color;
    r.Schrift.Style = b.Schrift.style;
    r.vorne = b.vorne;
    r.Art = b.Art;
    r.id = b.id;
    r.Rahmen = b.Rahmen;
    return r;
}

} // namespace

void LiesAchsenRecords(TAchsenEinstellungen &e)
{
    e.xAchse = AlsAchsenRecord(Achsenbeschriftungen[1]);
    e.yAchse = AlsAchsenRecord(Achsenbeschriftungen[2]);
    e.xZahlen = AlsAchsenRecord(Achsenbeschriftungen[3]);
    e.yZahlen = AlsAchsenRecord(Achsenbeschriftungen[4]);
    // In both records j belongs to the x axis and k to the y axis.
    e.xZahlenOrt = Ellipsen[15].j;
    e.yZahlenOrt = Ellipsen[15].k;
    e.xTitelOrt = Ellipsen[16].j;
    e.yTitelOrt = Ellipsen[16].k;
    e.xTitelMitte = Achsenreserve[13].Art == 1;
    e.yZweiDezimale = Achsenreserve[13].n == 2;
    e.yTitelHoch = Achsenreserve[14].Art == 1;
    e.xLog = Achsenreserve[15].Art == 1;
    e.yLog = Achsenreserve[16].Art == 1;
    e.Rand2cm = Achsenreserve[16].c;
    e.ZahlenStil = Achsenreserve[16].m;
    e.xTitel = Achsenbeschriftungen[1].Text;
    e.yTitel = Achsenbeschriftungen[2].Text;
}

void SetzeAchsenRecordsZurueck(bool mitTexten)
{
    for (int i = 1; i <= 4; ++i) {
        TBeschrift &b = Achsenbeschriftungen[i];
        b.ortx = b.orty = b.kortx = b.korty = 0;
        b.Schrift.name = QStringLiteral("Tahoma");
        b.Schrift.color = clBlack;
        b.Schrift.size = 10;
        b.Schrift.style = 0;
        b.vorne = true;
        b.verschiebbar = true;
        b.id = 1;
        b.Art = 0;
        b.Rahmen = 1;
        if (mitTexten)
            b.Text = i == 1 ? QStringLiteral("x") : QStringLiteral("y");
    }
    // The places return to 0, which is below and left for the numbers; the switches in
    // Achsenreserve are not touched.
    Ellipsen[15].j = Ellipsen[15].k = 0;
    Ellipsen[16].j = Ellipsen[16].k = 0;
}
