#include "shell/program_start.h"

#include "document/document_globals.h"
#include "document/document_names.h"
#include "export/copy_dialog.h"
#include "export/metafile_tips_dialog.h"
#include "export/print_dialog.h"
#include "export/value_table_export.h"
#include "export/value_table_window.h"
#include "fractals/complex_formula_editor.h"
#include "fractals/fractal_colour_window.h"
#include "fractals/fractal_info_table.h"
#include "fractals/lyapunov_formula_editor.h"
#include "fractals/poster_export.h"
#include "fractals/third_parameter_window.h"
#include "functions/areas_dialog.h"
#include "functions/vertical_lines_dialog.h"
#include "functions/function_dialogs.h"
#include "geometry2d/angle_dialog.h"
#include "geometry2d/arc_dialog.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/info_table.h"
#include "geometry2d/point_calculator.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/quadrilateral_kit.h"
#include "geometry2d/triangle_dialog.h"
#include "geometry2d/triangle_kit.h"
#include "geometry2d/tool_selector.h"
#include "geometry2d/two_point_dialogs.h"
#include "geometry3d/body_assistant.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/planar_dialog.h"
#include "geometry3d/plane_input_forms.h"
#include "geometry3d/surface_assistant.h"
#include "geometry3d/points3d_dialog.h"
#include "platform/core/large_pages.h"
#include "platform/fonts.h"
#include "shell/confirm_dialogs.h"
#include "shell/form_labelling.h"
#include "space/floating_panels.h"
#include "shell/information_dialog.h"
#include "shell/settings_dialog.h"
#include "shell/settings_record.h"
#include "shell/small_dialogs.h"
#include "shell/symbol_keypad.h"
#include "shell/splash_screen.h"
#include "shell/startup_completion.h"
#include "shell/transparency_dialog.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/label_dialog.h"
#include "windows/unit_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

#include <cstring>
#include <QWidget>


namespace {

// Sets the global reference of a form the factory creates; it is cleared when the form goes, so
// that nothing reaches a deleted form through it.
template <class T>
T *Merke(T *&global, T *form)
{
    global = form;
    QObject::connect(form, &QObject::destroyed, [&global, form] {
        if (global == form)
            global = nullptr;
    });
    return form;
}

QWidget *ErzeugeForm1()
{
    new TForm1;  // sets Form1 before its creation handler runs
    Form1->FormCreate(Form1);
    return Form1;
}

QWidget *ErzeugeInformationDlg()
{
    return Merke(InformationDlg, new TInformationDlg);
}

QWidget *ErzeugeEinstellDlg()
{
    return Merke(EinstellDlg, new TEinstellDlg);
}

QWidget *ErzeugeBestaetigungDlg()
{
    return Merke(BestaetigungDlg, new TBestaetigungDlg);
}

QWidget *ErzeugeBestaetigungDlg2()
{
    return Merke(BestaetigungDlg2, new TBestaetigungDlg2);
}

QWidget *ErzeugeBestaetigungDlg3()
{
    return Merke(BestaetigungDlg3, new TBestaetigungDlg3);
}

QWidget *ErzeugeTransparDlg()
{
    new TTransparDlg;  // sets TransparDlg
    TransparDlg->FormCreate(TransparDlg);
    return TransparDlg;
}

QWidget *ErzeugeFormOeffne()
{
    new TFormOeffne;  // sets FormOeffne; its creation handler completes the start-up
    FormOeffne->FormCreate(FormOeffne);
    return FormOeffne;
}

QWidget *ErzeugeHotkeyDlg()
{
    return new THotkeyDlg;  // sets HotkeyDlg
}

QWidget *ErzeugeUpdateDlg()
{
    return new TUpdateDlg;  // sets UpdateDlg
}

QWidget *ErzeugeSonderzDlg()
{
    new TSonderz_Dlg;  // sets Sonderz_Dlg
    Sonderz_Dlg->FormCreate(Sonderz_Dlg);
    return Sonderz_Dlg;
}

QWidget *ErzeugeTastenDlg()
{
    new TTastenDlg;  // sets TastenDlg
    TastenDlg->FormCreate(TastenDlg);
    return TastenDlg;
}

QWidget *ErzeugeAssistentFenster()
{
    new TAssistentFenster;  // sets AssistentFenster
    AssistentFenster->FormCreate(AssistentFenster);
    return AssistentFenster;
}

QWidget *ErzeugeAboutBox()
{
    return new TAboutBox;  // sets AboutBox
}

QWidget *ErzeugeEinheitXDlg()
{
    return &GibEinheitXDlg();
}

QWidget *ErzeugeEinheitYDlg()
{
    return &GibEinheitYDlg();
}

QWidget *ErzeugeBeschriftungDlg()
{
    new TBeschriftungDlg;  // sets BeschriftungDlg
    BeschriftungDlg->FormCreate(BeschriftungDlg);
    return BeschriftungDlg;
}

QWidget *ErzeugeSenkrechteDlg()
{
    new TSenkrechteDlg;  // sets SenkrechteDlg
    SenkrechteDlg->FormCreate(SenkrechteDlg);
    return SenkrechteDlg;
}

QWidget *ErzeugePunkteDlg()
{
    new TPunkteDlg;  // sets PunkteDlg
    PunkteDlg->FormCreate(PunkteDlg);
    return PunkteDlg;
}

QWidget *ErzeugePunkte3DDlg()
{
    new TPunkte3DDlg;  // sets Punkte3DDlg
    Punkte3DDlg->FormCreate(Punkte3DDlg);
    return Punkte3DDlg;
}

// The figure dialogs of space geometry are one class, told apart by their group.
QWidget *ErzeugeFigurendialog3D(int gruppe)
{
    auto *dlg = new TGeraden3DDlg(gruppe);  // sets Strecken3DDlg, Geraden3DDlg, Strahl3DDlg or Vektor3DDlg
    dlg->FormCreate(dlg);
    return dlg;
}
QWidget *ErzeugeStrecken3DDlg() { return ErzeugeFigurendialog3D(0); }
QWidget *ErzeugeGeraden3DDlg() { return ErzeugeFigurendialog3D(1); }
QWidget *ErzeugeStrahl3DDlg() { return ErzeugeFigurendialog3D(2); }
QWidget *ErzeugeVektor3DDlg() { return ErzeugeFigurendialog3D(3); }
QWidget *ErzeugeDreieck3DDlg()
{
    auto *dlg = new TDreieck3DDlg;  // sets Dreieck3DDlg
    dlg->FormCreate(dlg);
    return dlg;
}

// The plane input forms and the surface assistant come after the plane dialog they fill.
template <class T>
QWidget *ErzeugeEbenenfenster()
{
    auto *form = new T;  // sets Form39, FlaechenW, Parameterformular or Normalenformular
    form->FormCreate(form);
    return form;
}

QWidget *ErzeugeKoerperW()
{
    new TKoerperW;  // sets KoerperW
    KoerperW->FormCreate(KoerperW);
    return KoerperW;
}

QWidget *ErzeugeKreise2dlg()
{
    new TKreise2dlg;  // sets Kreise2dlg
    Kreise2dlg->FormCreate(Kreise2dlg);
    return Kreise2dlg;
}

// The four two-point dialogs are one class, told apart by their group.
QWidget *ErzeugeZweipunktDlg(int gruppe)
{
    auto *dlg = new TGeraden2Dlg(gruppe);  // sets Strecken2Dlg, Geraden2Dlg, Strahl2Dlg or Vektor2Dlg
    dlg->FormCreate(dlg);
    return dlg;
}
QWidget *ErzeugeStrecken2Dlg() { return ErzeugeZweipunktDlg(0); }
QWidget *ErzeugeGeraden2Dlg() { return ErzeugeZweipunktDlg(1); }
QWidget *ErzeugeStrahl2Dlg() { return ErzeugeZweipunktDlg(2); }
QWidget *ErzeugeVektor2Dlg() { return ErzeugeZweipunktDlg(3); }

QWidget *ErzeugePunktrech()
{
    return new TPunktrech;  // sets Punktrech
}

QWidget *ErzeugeFarbRot()
{
    new TFarbRot;  // sets FarbRot
    FarbRot->FormCreate();
    return FarbRot;
}

QWidget *ErzeugeGleiRot()
{
    new TGleiRot;  // sets GleiRot
    GleiRot->FormCreate();
    return GleiRot;
}

QWidget *ErzeugeFlaechenDlg()
{
    new TFlaechenDlg;  // sets FlaechenDlg
    FlaechenDlg->FormCreate(FlaechenDlg);
    return FlaechenDlg;
}

QWidget *ErzeugeWordDlg()
{
    return new TWordDlg;  // sets WordDlg
}

QWidget *ErzeugeExcelDlg()
{
    return new TExcelDlg;  // sets ExcelDlg
}

QWidget *ErzeugeWertetabKopierDlg()
{
    return new TWertetabKopierDlg;  // sets WertetabKopierDlg
}

QWidget *ErzeugeTippsDlg()
{
    return new TTippsDlg;  // sets TippsDlg
}

QWidget *ErzeugeForm2()
{
    new TForm2;  // sets Form2
    Form2->FormCreate(Form2);
    return Form2;
}

QWidget *ErzeugeGraphik()
{
    new TGraphik;  // sets Graphik before its creation handler runs
    Graphik->FormCreate(Graphik);
    return Graphik;
}

// The factory of each form the program has; the forms of the start-up order without one
// (GibFormularklassen) are skipped, their splash steps kept.
struct TFabrik
{
    const char *klasse;
    QWidget *(*erzeuge)();
};
const TFabrik kFabriken[] = {
    {"TForm1", ErzeugeForm1},
    {"TWordDlg", ErzeugeWordDlg},
    {"TExcelDlg", ErzeugeExcelDlg},
    {"TKopierDlg", ErzeugeKopierDlg},
    {"TWertetabKopierDlg", ErzeugeWertetabKopierDlg},
    {"TEinstellDlg", ErzeugeEinstellDlg},
    {"THotkeyDlg", ErzeugeHotkeyDlg},
    {"TEinheitXDlg", ErzeugeEinheitXDlg},
    {"TEinheitYDlg", ErzeugeEinheitYDlg},
    {"TInformationDlg", ErzeugeInformationDlg},
    {"TForm34", ErzeugeForm34},
    {"TForm35", ErzeugeForm35},
    {"TForm36", ErzeugeForm36},
    {"TForm37", ErzeugeForm37},
    {"TForm38", ErzeugeForm38},
    {"TPunkte3DDlg", ErzeugePunkte3DDlg},
    {"TGeraden3DDlg", ErzeugeGeraden3DDlg},
    {"TStrecken3DDlg", ErzeugeStrecken3DDlg},
    {"TVektor3DDlg", ErzeugeVektor3DDlg},
    {"TStrahl3DDlg", ErzeugeStrahl3DDlg},
    {"TDreieck3DDlg", ErzeugeDreieck3DDlg},
    {"TForm39", ErzeugeEbenenfenster<TForm39>},
    {"TKoerperW", ErzeugeKoerperW},
    {"TFlaechenW", ErzeugeEbenenfenster<TFlaechenW>},
    {"TParameterformular", ErzeugeEbenenfenster<TParameterformular>},
    {"TNormalenformular", ErzeugeEbenenfenster<TNormalenformular>},
    {"TUpdateDlg", ErzeugeUpdateDlg},
    {"TFormel_Dlg", ErzeugeFormelDlg},
    {"TSonderz_Dlg", ErzeugeSonderzDlg},
    {"TLjapDlg", ErzeugeLjapDlg},
    {"TTraceParam", ErzeugeTraceParam},
    {"TTastenDlg", ErzeugeTastenDlg},
    {"TAssistentFenster", ErzeugeAssistentFenster},
    {"TBestaetigungDlg", ErzeugeBestaetigungDlg},
    {"TBestaetigungDlg2", ErzeugeBestaetigungDlg2},
    {"TBestaetigungDlg3", ErzeugeBestaetigungDlg3},
    {"TTransparDlg", ErzeugeTransparDlg},
    {"TPunkteDlg", ErzeugePunkteDlg},
    {"TSenkrechteDlg", ErzeugeSenkrechteDlg},
    {"TFlaechenDlg", ErzeugeFlaechenDlg},
    {"TBeschriftungDlg", ErzeugeBeschriftungDlg},
    {"TDruckDlg", ErzeugeDruckDlg},
    {"TAboutBox", ErzeugeAboutBox},
    {"TTippsDlg", ErzeugeTippsDlg},
    {"TUebersicht_Dlg", ErzeugeUebersichtDlg},
    {"TDreiecksbaukastenDlg", ErzeugeDreiecksbaukastenDlg},
    {"TVierecksbaukastenDlg", ErzeugeVierecksbaukastenDlg},
    {"TGraphik", ErzeugeGraphik},
    {"TForm2", ErzeugeForm2},
    {"TForm23", ErzeugeForm23},
    {"TVieleckDlg", ErzeugeVieleckDlg},
    {"TWinkelDlg", ErzeugeWinkelDlg},
    {"TKreisbogenDlg", ErzeugeKreisbogenDlg},
    {"TViereckDlg", ErzeugeViereckDlg},
    {"TDreieckDlg", ErzeugeDreieckDlg},
    {"TKreise2dlg", ErzeugeKreise2dlg},
    {"TGeraden2Dlg", ErzeugeGeraden2Dlg},
    {"TStrecken2Dlg", ErzeugeStrecken2Dlg},
    {"TStrahl2Dlg", ErzeugeStrahl2Dlg},
    {"TVektor2Dlg", ErzeugeVektor2Dlg},
    {"TBestaetigungDlgT", ErzeugeBestaetigungDlgT},
    {"TFarbRot", ErzeugeFarbRot},
    {"TGleiRot", ErzeugeGleiRot},
    {"TPunktrech", ErzeugePunktrech},
    {"TFormOeffne", ErzeugeFormOeffne},
};

// The start-up order with the factories.
const std::vector<TFormularEintrag> &Reihenfolge()
{
    static const std::vector<TFormularEintrag> liste = [] {
        std::vector<TFormularEintrag> l;
        for (const TFormularklasse &f : GibFormularklassen()) {
            QWidget *(*erzeuge)() = nullptr;
            for (const TFabrik &fabrik : kFabriken)
                if (std::strcmp(fabrik.klasse, f.klasse) == 0)
                    erzeuge = fabrik.erzeuge;
            l.push_back({f.klasse, erzeuge, f.splashSchritte});
        }
        return l;
    }();
    return liste;
}

} // namespace

const std::vector<TFormularEintrag> &GibErzeugungsreihenfolge()
{
    return Reihenfolge();
}

namespace {

// The hidden dialogs that are slow to build and are built on their first use (GibFormular):
// the polygon family of plane geometry, some eighty angle lists among them. The start empties
// their records all the same (their Reset services work on the records alone while a dialog is
// not built).
constexpr const char *kBeiBedarf[] = {"TVieleckDlg", "TWinkelDlg", "TKreisbogenDlg", "TViereckDlg", "TDreieckDlg"};

bool BeiBedarf(const char *klasse)
{
    for (const char *k : kBeiBedarf)
        if (std::strcmp(k, klasse) == 0)
            return true;
    return false;
}

// Builds a form left to its first use as the start would have left it: labelled in the language
// in use, its opacity, the state a Reset of its records shows and the tool buttons it mirrors.
QWidget *BaueNachStart(const TFormularEintrag &eintrag)
{
    const QString klasse = QString::fromLatin1(eintrag.klasse);
    QWidget *form = eintrag.erzeuge();
    MeldeFormularAn(klasse.mid(1), form);
    form->ensurePolished();
    BeschrifteFenster(klasse);
    WendeStartDeckkraftAn(klasse, form);
    if (auto *dialog = qobject_cast<TVieleckDlg *>(form))
        dialog->ZeigeGrundzustand();
    SpiegeleDialogknoepfe();
    return form;
}

} // namespace

int ErzeugeFormulare(const std::function<void()> &splashSchritt)
{
    int schritte = 0;
    for (const TFormularEintrag &eintrag : Reihenfolge()) {
        if (eintrag.erzeuge && BeiBedarf(eintrag.klasse)) {
            MeldeBauerAn(QString::fromLatin1(eintrag.klasse + 1), [eintrag] { return BaueNachStart(eintrag); });
        } else if (eintrag.erzeuge) {
            QWidget *form = eintrag.erzeuge();
            MeldeFormularAn(QString::fromLatin1(eintrag.klasse + 1), form);
        }
        for (int i = 0; i < eintrag.splashSchritte; ++i) {
            ++schritte;
            if (splashSchritt)
                splashSchritt();
        }
    }
    return schritte;
}


int Programmstart()
{
    // The windows built next take some 50 MB in small pieces and the document record is first
    // filled by the start-up completion: large pages spare most of their faults (the heap's
    // advice stands already when the program's entry gave it).
    RateGrosseSeitenFuerHeap(kStartvorrat);
    RateGrosseSeiten(&Dokument, sizeof Dokument);
    QApplication::setApplicationName(QStringLiteral("Schulmathe 12"));
    QApplication::setApplicationDisplayName(QStringLiteral("Schulmathe 12"));
    LoadApplicationFonts();
    auto *splash = new Tsplashscreen;
    splash->FormCreate(splash);
    ErzeugeFormulare([] {
        if (splashscreen)
            splashscreen->position();
    });
    if (Form1)
        Form1->show();
    const int ergebnis = QApplication::exec();
    delete splashscreen;
    GibFormulareFrei();
    return ergebnis;
}
