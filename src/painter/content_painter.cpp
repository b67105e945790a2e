#include "painter/content_painter.h"

#include "document/module_numbers.h"
#include "functions/function_rows.h"
#include "painter/function_graphs.h"
#include "painter/painter_sections.h"
#include "platform/canvas.h"
#include "shell/services.h"

namespace {

// Runs one section; a failure of a section that does not guard itself ends only that section.
template <class F>
void Abschnitt(F &&abschnitt)
{
    try {
        abschnitt();
    } catch (const std::exception &) {
    }
}

void ZeichneDurchgang0(TZeichenkontext &k)
{
    Abschnitt([&] { ZeichneKreise(k, true); });
    Abschnitt([&] { ZeichneVerbindungslinien(k); });
    Abschnitt([&] { ZeichneFlaechen(k); });
    Abschnitt([&] { ZeichneHistogramme(k); });
    Abschnitt([&] { ZeichneVerteilungen(k); });
    Abschnitt([&] { ZeichneSenkrechten(k); });
    Abschnitt([&] { ZeichneFunktionsgraphen(k); });
    Abschnitt([&] { ZeichneVielecke(k); });
    Abschnitt([&] { ZeichneKreise(k, false); });
    Abschnitt([&] { ZeichneZweipunktfiguren(k); });
    Abschnitt([&] {
        ZeichneDatenpunkte(k);
        ZeichneVerteilungspunkte(k);
    });
    Abschnitt([&] { ZeichnePunkte(k); });
}

void ZeichneDurchgang1(TZeichenkontext &k)
{
    Abschnitt([&] { ZeichneKreise(k, true); });
    Abschnitt([&] { ZeichneVielecke(k); });
    Abschnitt([&] { ZeichneKreise(k, false); });
    Abschnitt([&] { ZeichneFlaechen(k); });
    Abschnitt([&] { ZeichneHistogramme(k); });
    Abschnitt([&] { ZeichneVerteilungen(k); });
    Abschnitt([&] { ZeichnePolarraster(k); });
}

} // namespace

void ZeichneInhalt(TZeichenkontext &k)
{
    const TMalEinstellungen &e = k.Einstellungen;
    k.yRichtung = k.Drucker ? -1 : 1;
    k.HilfreserveC = GibLogY() && GibRand2cm() ? 1 : 0;

    if (e.GraphikModul == m3DGeometrie)
        Abschnitt([&] { Rufe(Dienste().Zeichne3DGeometrie, k); });

    if (e.Modul == mStochastik && (e.StochastikSeite == 0 || e.StochastikSeite == 1)) {
        LoescheGezeichnetMarken();
        Abschnitt([&] {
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
    if (Funktionsnummer >= 1 && Funktionsnummer <= 13 && Funktionszeilen[std::size_t(Funktionsnummer)])
        AktuelleFunktion = Funktionszeilen[std::size_t(Funktionsnummer)];
}
