// The fixture of the example library's tests: the program with the services the examples of
// every module need, the galleries and the example menus; it restores what it changes.
#pragma once

#include "windows/document_files_fixture.h"
#include "painter/window_fixture.h"

#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "formula/data_set_curves.h"
#include "functions/example_library.h"
#include "functions/function_dialogs.h"
#include "geometry2d/construction_examples.h"
#include "geometry3d/space_examples.h"
#include "platform/bitmap.h"
#include "shell/program_start.h"
#include "shell/start_state.h"
#include "shell/services.h"
#include "space/surface_panel.h"
#include "stochastics/stochastics_services.h"
#include "windows/example_shows.h"
#include "windows/paint_box.h"

#include <array>
#include <memory>

class Beispielbibliothek : public DokumentDateien
{
protected:
    void SetUp() override
    {
        // The data examples need the data panel and their verbs.
        dienste = Dienste();
        for (int s = 0; s < 4; ++s)
            statistik[std::size_t(s)] = Stats(s);
        kurven = GetDataSetCurves();
        InstalliereDatendienste();
        InstalliereFlaechendienste(); // the surface examples' verbs
        // The tree, urn and distribution examples need the stochastics pages and their verbs.
        InstalliereStochastikDienste();
        // The constructions of the geometry modules need their verbs.
        RegistriereKonstruktionsbeispielverben();
        RegistriereRaumbeispielverben();
        DokumentDateien::SetUp();
        gesichert = Beispielshows();
        TrageBeispielgalerienEin();
        ErzeugeBeispielmenue(*Form1);
        // The parameter window of the families, created and registered as the start does.
        parameterfenster.reset(ErzeugeFormelDlg());
        MeldeFormularAn(QStringLiteral("Formel_Dlg"), parameterfenster.get());
    }
    void TearDown() override
    {
        Beispielshows() = gesichert;
        ZeichnenErlaubt = true;
        WineModus = false;
        WaehleSprache(0);
        parameterfenster.reset(); // before the graph window, which may have become its parent
        DokumentDateien::TearDown();
        Dienste() = dienste;
        for (int s = 0; s < 4; ++s)
            Stats(s) = statistik[std::size_t(s)];
        SetDataSetCurves(kurven);
    }

    void Zeige()
    {
        TBitmap::SetDefaultDpi(96);
        Form1->show();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
    }

    // Whether the shown picture has this colour within one pixel of the world point (x, y).
    bool ZeigtBei(double x, double y, QRgb farbe) const { return GraphikZeigtBei(x, y, farbe); }

    static QString Gleichung(int zeile) { return Funktionszeilen[std::size_t(zeile)]->GibGleichung(); }

    static QRgb Rgb(TColor farbe)
    {
        return qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF;
    }

    // The pixels of the shown picture in this colour: how many and where.
    static std::pair<int, QRect> Farbbereich(TColor farbe)
    {
        const QImage &bild = Graphik->PaintBox1->Angezeigt();
        int n = 0;
        QRect bereich;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) == Rgb(farbe)) {
                    ++n;
                    bereich |= QRect(x, y, 1, 1);
                }
        return {n, bereich};
    }

    std::unique_ptr<QWidget> parameterfenster;
    TBeispielshows gesichert;
    TDienste dienste;
    std::array<TCurveFit, 4> statistik;
    const DataSetCurves *kurven = nullptr;
};
