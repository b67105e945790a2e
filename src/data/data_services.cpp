/*
 * Fills the program's service table with the data module's functions, so that other code reaches
 * the grid, the data sets, the histogram import and the examples through Dienste(). The data-set
 * curves, the example verbs and the label routines of the fit dialogs are registered first. The
 * entries capture nothing and look up Form1 and LogiDlg when called, so neither window has to
 * exist at installation.
 */
#include "data/data_services.h"

#include "data/data_dialog.h"
#include "data/data_example_verbs.h"
#include "data/data_panel.h"
#include "data/data_set_stats.h"
#include "data/graph_data_buttons.h"
#include "data/histogram_import.h"
#include "data/logistic_dialog.h"
#include "data/regression_page.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "windows/main_window.h"

void InstalliereDatendienste()
{
    RegistriereDatensatzkurven();
    RegistriereDatenbeispielverben();
    // The fit dialogs' titles: labelled when built and at each switch of the language.
    for (const char *routine : {"TLogiDlg.beschrifte", "TSplineForm.beschrifte"})
        SetzeLabelRoutine(QLatin1String(routine), [](QWidget *) { BeschrifteFitfenster(); });
    TDienste &d = Dienste();
    // Without a main window the call does nothing; otherwise the panel is built before the
    // examples page.
    d.ErzeugeDatenpanel = [] {
        if (Form1) {
            ErzeugeDatenpanel(*Form1);
            ErzeugeDatenbeispielseite(*Form1);
        }
    };
    d.ErzeugeGrafikDatenknoepfe = [] { ErzeugeGrafikDatenknoepfe(); };
    d.ZeigeDatensatz = [] { ZeigeDatensatz(); };
    d.LeereLogistikdialog = [] {
        if (LogiDlg)
            LogiDlg->Leere();
    };
    d.FuegeMesswertHinzu = [](const QString &x, const QString &y) { return FuegeMesswertHinzu(x, y); };
    d.StringGrid1KeyUp = [] { StringGrid1KeyUp(); };
    d.StringGrid1SelectCell = [] { StringGrid1SelectCell(); };
    d.SpiegeleZeilenbereich = [] { SpiegeleZeilenbereich(); };
    d.EntferneLetztenMesswert = [](int satz) { return EntferneLetztenMesswert(satz); };
    d.UebernehmeHistogramme = [](const THistogrammUebernahme &u) { UebernehmeHistogramme(u); };
    d.SpeedButton121Click = [] { SpeedButton121Click(); };
    d.ZeichnePunkteForm1 = [] { ZeichnePunkteForm1(); };
    d.ZeichneBitmapForm1 = [] { ZeichneBitmapForm1(); };
    d.beispieleDatenanzeigen = [] { ZeigeBeispielregression(); };
    // The parameter is a plain QObject; null or an object that is no widget opens no menu, because
    // qobject_cast then yields null.
    d.ZeigeLogBeispielmenue = [](QObject *knopf) {
        if (auto *w = qobject_cast<QWidget *>(knopf))
            ZeigeLogBeispielmenue(w);
    };
}
