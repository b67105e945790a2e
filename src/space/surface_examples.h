// The twenty surface examples (resources/examples/surfaces.txt) are loaded by the example
// library's protocol; these are the verbs of their lines, in the order they run:
//
//   flaeche_pause     after the confirmation: the chart stops painting (until flaeche_frei, or
//                     until a later step fails)
//   flaechenart       row 1 becomes a "Plot" row; the kind button "Plot" goes down
//   flaechenzeile     row 1: term (exactly as written), state " Funktionenschar ", the colours
//                     hoch, mitte, tief ($BBGGRR; absent: the reset's), "zwei" or "drei",
//                     density, caption shown with `text`
//   flaeche_ansicht   the ranges into Plot3dSpeicher: texts xl/xh, yl/yh, zl/zh (read as the
//                     numbers unless x=a;b or y=a;b give others), zfenster=a;b, farbskala=a;b
//   flaeche_sicht     the view into Plot3dSpeicher (gitter, wuerfel, hintergrund with box and
//                     achsen, netz, lupe, schieber, winkel, winkelz (else 135), dreh, schalter=w;f;s, stellen,
//                     knopf, ohnelinien), then the transfers and the colour scale
//   flaeche_frei      after the finish: the chart paints once
#pragma once

void RegistriereFlaechenbeispielverben();
