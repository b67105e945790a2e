/*
 * Runs the section painters of one pass in a fixed order, where a later section paints over an
 * earlier one. ZeichneInhalt first fills the context fields that the sections share, then calls
 * the 3D view if it is active, and then either a tree or the list of the current pass. Afterwards
 * it puts back the canvas state and the current function, which the sections change on the way.
 */
#include "painter/content_painter.h"

#include "document/module_numbers.h"
#include "functions/function_rows.h"
#include "painter/function_graphs.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"
#include "shell/services.h"

namespace {

void ZeichneDurchgang0(TZeichenkontext &k)
{
    // Order is stacking: circles marked unten come first and lie under everything else of this
    // pass, the other circles follow the polygons, and the point markers come last so that no line
    // or fill hides them.
    Zeichenabschnitt("ZeichneKreise", [&] { ZeichneKreise(k, true); });
    Zeichenabschnitt("ZeichneVerbindungslinien", [&] { ZeichneVerbindungslinien(k); });
    Zeichenabschnitt("ZeichneFlaechen", [&] { ZeichneFlaechen(k); });
    Zeichenabschnitt("ZeichneHistogramme", [&] { ZeichneHistogramme(k); });
    Zeichenabschnitt("ZeichneVerteilungen", [&] { ZeichneVerteilungen(k); });
    Zeichenabschnitt("ZeichneSenkrechten", [&] { ZeichneSenkrechten(k); });
    Zeichenabschnitt("ZeichneFunktionsgraphen", [&] { ZeichneFunktionsgraphen(k); });
    Zeichenabschnitt("ZeichneVielecke", [&] { ZeichneVielecke(k); });
    Zeichenabschnitt("ZeichneKreise", [&] { ZeichneKreise(k, false); });
    Zeichenabschnitt("ZeichneZweipunktfiguren", [&] { ZeichneZweipunktfiguren(k); });
    Zeichenabschnitt("ZeichneDatenpunkte", [&] {
        ZeichneDatenpunkte(k);
        ZeichneVerteilungspunkte(k);
    });
    Zeichenabschnitt("ZeichnePunkte", [&] { ZeichnePunkte(k); });
}

void ZeichneDurchgang1(TZeichenkontext &k)
{
    // Circles and polygons keep the relative order they have in pass 0. ZeichneKreise adds only
    // the discs of fill code "2" here.
    Zeichenabschnitt("ZeichneKreise", [&] { ZeichneKreise(k, true); });
    Zeichenabschnitt("ZeichneVielecke", [&] { ZeichneVielecke(k); });
    Zeichenabschnitt("ZeichneKreise", [&] { ZeichneKreise(k, false); });
    Zeichenabschnitt("ZeichneFlaechen", [&] { ZeichneFlaechen(k); });
    Zeichenabschnitt("ZeichneHistogramme", [&] { ZeichneHistogramme(k); });
    Zeichenabschnitt("ZeichneVerteilungen", [&] { ZeichneVerteilungen(k); });
    Zeichenabschnitt("ZeichnePolarraster", [&] { ZeichnePolarraster(k); });
}

} // namespace

void ZeichneInhalt(TZeichenkontext &k)
{
    const TMalEinstellungen &e = k.Einstellungen;
    k.yRichtung = k.Drucker ? -1 : 1;
    // Must be set before any section runs: PruefeWaagerecht adds it to the left strip, which then
    // ends at u1 + 2.2 instead of u1 + 1.2.
    k.HilfreserveC = GibLogY() && GibRand2cm() ? 1 : 0;

    // Tests GraphikModul, not Modul, and does not return: the tree or pass list below still runs
    // and paints over the 3D view.
    if (e.GraphikModul == m3DGeometrie)
        Zeichenabschnitt("Zeichne3DGeometrie", [&] { Rufe(Dienste().Zeichne3DGeometrie, k); });

    if (e.Modul == mStochastik && (e.StochastikSeite == 0 || e.StochastikSeite == 1)) {
        LoescheGezeichnetMarken();
        Zeichenabschnitt("ZeichneBaumdiagramm", [&] {
            if (e.StochastikSeite == 1)
                ZeichneBaumdiagramm(k);
            else
                ZeichneBaum2(k);
        });
    } else if (k.Durchgang) {
        ZeichneDurchgang1(k);
    } else {
        ZeichneDurchgang0(k);
    }

    k.Canvas.Brush.Color = clWhite;
    k.Canvas.Brush.Style = bsSolid;
    k.Canvas.Pen.Color = clBlack;
    // Evaluating a function moves AktuelleFunktion, as the area strokes do for each boundary. The
    // range test guards the index; with no valid row the pointer stays where the last section left
    // it.
    if (Funktionsnummer >= 1 && Funktionsnummer <= 13 && Funktionszeilen[std::size_t(Funktionsnummer)])
        AktuelleFunktion = Funktionszeilen[std::size_t(Funktionsnummer)];
}
