#include "functions/function_dialogs.h"
#include "platform/control_lookup.h"

#include "functions/family_parameter_dialog.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "functions/overview_rules.h"
#include "shell/text_table.h"
#include "functions/overview_dialog.h"
#include "functions/trace_parameter_window.h"
#include "platform/glyphs.h"
#include "shell/services.h"
#include "windows/main_window.h"

#include <QGroupBox>
#include <QToolButton>

namespace {

// The family parameter's player shows the same pictures as its twin in the main window.
constexpr TKnopfglyphe kSpielerglyphen[] = {
    {"Speedvor", "fast_backward"}, {"SpeedButton233", "backward"}, {"SpeedButton234", "stop"},
    {"SpeedButton236", "forward"}, {"Speedzurueck", "fast_forward"},
};

} // namespace

QWidget *ErzeugeFormelDlg()
{
    SetzeGlyphenBeimZeigen(TFormel_Dlg::staticMetaObject, kSpielerglyphen);
    return new TFormel_Dlg;  // sets Formel_Dlg
}

QWidget *ErzeugeTraceParam()
{
    new TTraceParam;  // sets TraceParam
    TraceParam->FormCreate(TraceParam);
    return TraceParam;
}

QWidget *ErzeugeUebersichtDlg()
{
    new TUebersicht_Dlg;  // sets Uebersicht_Dlg; its creation fills the rows
    if (Form1)
        ErzeugeEditorknopf(*Form1);
    return Uebersicht_Dlg;
}

QWidget *GibZubehoergruppe(TForm1 &f)
{
    // The main window builds the accessory row with its group.
    if (auto *gruppe = GibElementFallsGebaut<QGroupBox>(&f, QStringLiteral("GroupBox3Zub")))
        return gruppe;
    return f.Panel1 ? static_cast<QWidget *>(f.Panel1) : &f;
}

QToolButton *ErzeugeEditorknopf(TForm1 &f)
{
    QWidget *gruppe = GibZubehoergruppe(f);
    if (auto *knopf = GibElementFallsGebaut<QToolButton>(gruppe, QStringLiteral("SpeedButton13")))
        return knopf;
    auto *knopf = new QToolButton(gruppe);
    knopf->setObjectName(QStringLiteral("SpeedButton13"));
    knopf->setText(QStringLiteral("Editor"));
    knopf->setToolTip(QStringLiteral("Editor"));
    knopf->setGeometry(6, 18, 64, 24);
    QObject::connect(knopf, &QToolButton::clicked, &f, [&f, knopf] { f.SpeedButton13Click(knopf); });
    knopf->show();
    return knopf;
}

void InstalliereFunktionsdialogdienste()
{
    TDienste &d = Dienste();
    // The parameter summary of a row is built from the row as it is now (a slider or an
    // edit may have moved a parameter since the overview last drew); the overview keeps it.
    d.Uebersicht_Dlg_stab = [](int zeile) {
        if (zeile < 1 || zeile > 9 || !Funktionszeilen[std::size_t(zeile)])
            return QString();
        const QString text = GibParameterzusammenfassung(*Funktionszeilen[std::size_t(zeile)],
                                                         GibFunktionsart(zeile), Sprachtext(1485));
        if (Uebersicht_Dlg)
            Uebersicht_Dlg->stab[std::size_t(zeile)] = text;
        return text;
    };
    d.Uebersicht_Dlg_zeichneneu = [] {
        if (Uebersicht_Dlg)
            Uebersicht_Dlg->zeichneneu();
    };
    d.Uebersicht_Dlg_zeigeEditsundlabels = [] {
        if (Uebersicht_Dlg)
            Uebersicht_Dlg->zeigeEditsundlabels();
    };
    d.Uebersicht_Dlg_ZeigeEditp = [] {
        if (Uebersicht_Dlg)
            Uebersicht_Dlg->ZeigeEditp();
    };
    d.Formel_Dlg_UebernimmPanel = [] {
        if (Formel_Dlg && Formel_Dlg->isVisible())
            Formel_Dlg->UebernimmPanel();
    };
    d.TraceParam_SpinButton1UpClick = [] {
        if (TraceParam)
            TraceParam->SpinButton1UpClick(TraceParam);
    };
    d.TraceParam_SpinButton1DownClick = [] {
        if (TraceParam)
            TraceParam->SpinButton1DownClick(TraceParam);
    };
    d.TraceParam_Anpassen = [] { PasseTraceParameterAn(); };
}
