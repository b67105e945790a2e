#include "space/space_services.h"

#include "shell/services.h"
#include "space/space_scene.h"
#include "space/space_view.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

void InstalliereRaumdienste()
{
    TDienste &d = Dienste();
    d.SetzeZurueckRaumansicht = [] { SetzeZurueckRaumansicht(); };
    d.ZeichneRaummodul = [] {
        if (!Graphik || !Graphik->Rot3D1 || !Form1)
            return;
        TRaumszenenSchalter s = RaumszenenSchalterAusSpeicher();
        s.Zeichnen = !Form1->oeffnen3dmode && !Form1->beispiel3dmode
                     && Form1->TabSet1->currentIndex() == 1;
        s.DPIKorrektur = Graphik->DPIKorrektur;
        ZeichneRaummodul(*Graphik->Rot3D1, s);
    };
    // The viewer's part of the view transfer; the controls of the input panel and the 3D
    // toolbar join it once they exist.
    d.uebertragePlot3dSpeicher2 = [] {
        if (Graphik && Graphik->Rot3D1)
            UebertrageRaumansichtInBetrachter(*Graphik->Rot3D1);
    };
}
