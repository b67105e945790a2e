// The connecting line of a data set ("Verbinden"): its rows joined in stored order.
#include "document/document_globals.h"
#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"

void ZeichneVerbindungslinien(TZeichenkontext &k)
{
    if (DatenGesperrt(k))
        return;
    TCanvas &c = k.Canvas;
    for (int s = 0; s <= 3; ++s) {
        TDatenRecord &satz = Datensaetze[s];
        // Element 0 of Punkt is not a row, so a size below 2 means there is nothing to join, and
        // the loop starts at 1.
        if (!satz.LinienZeige || !satz.PunktZeigeDat || satz.Punkt.size() < 2)
            continue;
        bool begonnen = false;
        for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
            TPunkte &zeile = satz.Punkt[i];
            if (zeile.xStr.isEmpty() || zeile.yStr.isEmpty())
                continue;
            try {
                const std::optional<QPointF> p = LiesKorrigierteDatenzeile(k, zeile);
                // A skipped row does not break the line: if row 2 of three cannot be read, row 1
                // is joined directly to row 3.
                if (!p)
                    continue;
                c.Pen.Color = k.Einstellungen.farbig ? satz.Linienfarbe : clBlack;
                // A Liniendicke outside 0..2 keeps the pen width that was set before.
                if (satz.Liniendicke >= 0 && satz.Liniendicke <= 2)
                    c.Pen.Width = GibStiftbreite(k, GibLinienbreite(satz.Liniendicke));
                c.Pen.Style = psSolid;
                c.Brush.Color = clWhite;
                const int X = GibBildX(k, p->x() / k.Fenster.faktor);
                const int Y = GibBildY(k, p->y() / k.Fenster.faktory);
                // The first visible row only places the pen. Both coordinates are mapped before
                // this point, so a TZeichenfehler leaves pen position and begonnen untouched and
                // the next row carries on from the last good one.
                if (PruefeDatenpunktSichtbar(k, X)) {
                    if (begonnen) {
                        c.LineTo(X, Y);
                    } else {
                        c.MoveTo(X, Y);
                        begonnen = true;
                    }
                }
            } catch (const TZeichenfehler &) {
            }
            c.Brush.Color = clWhite;
        }
    }
}
