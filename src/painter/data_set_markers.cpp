// The markers at the rows of the data sets, drawn at the end of pass 0 over everything else.
#include "document/document_globals.h"
#include "painter/data_set_rules.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"

void ZeichneDatenpunkte(TZeichenkontext &k)
{
    if (DatenGesperrt(k))
        return;
    const TMassstab &f = k.Fenster;
    for (int s = 0; s <= 3; ++s) {
        TDatenRecord &satz = Datensaetze[s];
        if (satz.Punkt.isEmpty() || !satz.PunktZeigeDat)
            continue;
        // Starts at 1 because element 0 holds no row; a set with that element alone draws nothing.
        for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
            TPunkte &zeile = satz.Punkt[i];
            if (zeile.xStr.isEmpty() || zeile.yStr.isEmpty())
                continue;
            // The try sits inside the loop, so a row that cannot be mapped costs only its own
            // marker.
            try {
                const std::optional<QPointF> p = LiesKorrigierteDatenzeile(k, zeile);
                if (!p)
                    continue;
                const double x = p->x() / f.faktor;
                // Same test as for the connecting line, so a marker and its line corner appear or
                // vanish together.
                if (!PruefeDatenpunktSichtbar(k, GibBildX(k, x)))
                    continue;
                const TColor farbe = k.Einstellungen.farbig ? satz.PunktFarbe : clBlack;
                // The flag is set only if a shape was really drawn: a PunktForm outside 1..5
                // returns false. This loop never clears it.
                if (ZeichneMarkenform(k, satz.PunktForm, x, p->y() / f.faktory, farbe, false))
                    zeile.punktgezeichnet = true;
            } catch (const TZeichenfehler &) {
            }
            k.Canvas.Brush.Color = clWhite;
        }
    }
}
