/*
 * Keeps the tool windows at one common opacity, at program start and while the user moves a
 * slider. The table `kFenster` drives both paths: its columns say which windows take the value at
 * start, which follow the dialog's slider, and which have a slider to be moved along. Both paths
 * end in `Uebertrage`, which sets the alpha first and the window's own slider second. The dialog
 * previews each slider position at once through `TrackBar2Change`, but only `OKBtnClick` writes
 * the value to `Einstellungen.Deckkraft`, from which the start functions read it.
 */
#include "shell/transparency_dialog.h"
#include "platform/control_lookup.h"

#include <algorithm>

#include "platform/control_kit.h"
#include "shell/start_state.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

// Set by the constructor and cleared by the destructor, so it is null while no dialog exists.
TTransparDlg *TransparDlg = nullptr;

namespace {
// start, slider, own slider
const std::vector<TDeckkraftFenster> kFenster = {
    {"TUebersicht_Dlg", true, true, true},
    {"TStochdlg", true, true, true},
    {"TSplineDlg", true, true, true},
    {"TBeschriftungDlg", true, true, true},
    {"TSenkrechteDlg", true, true, true},
    {"TPunkteDlg", true, true, true},
    {"TFormel_Dlg", true, true, false},
    {"TSonderz_Dlg", true, false, false},
    {"TPunktrech", true, true, true},
    {"TGleiRot", true, true, false},
    {"TFarbRot", true, true, false},
    {"TPunkte3DDlg", true, true, true},
    {"TKreise2dlg", true, true, true},
    {"TGeraden2Dlg", true, true, true},
    {"TGeraden3DDlg", true, true, true},
    {"TDreieck3DDlg", true, true, true},
    {"TVieleckDlg", true, true, true},
    {"TViereckDlg", true, true, true},
    {"TDreieckDlg", true, true, true},
    {"TKreisbogenDlg", true, true, true},
    {"TWinkelDlg", true, true, true},
    {"TVektor2Dlg", true, true, true},
    {"TStrahl2Dlg", true, true, true},
    {"TStrecken2Dlg", true, true, true},
    {"TVektor3DDlg", true, true, true},
    {"TStrahl3DDlg", true, true, true},
    {"TStrecken3DDlg", true, true, true},
    {"TFlaechenDlg", true, true, true},
    {"TTraceParam", false, true, false},
    {"TEinheitXDlg", false, true, false},
    {"TEinheitYDlg", false, true, false},
    {"TForm35", true, true, false},
    {"TForm37", true, true, false},
    {"TForm38", true, true, false},
    {"TLjapDlg", true, true, false},
    {"TKoerperW", true, true, false},
    {"TFlaechenW", true, true, false},
    {"TForm39", true, true, false},
    {"TNormalenformular", true, true, false},
    {"TParameterformular", true, true, false},
    {"TSplineForm", true, true, false},
    {"TLogiDlg", true, true, false},
    {"TUebernahmeDlg", true, true, false},
    {"TTippsBaumDlg", true, true, false},
    {"TBaumDlg", true, true, false},
    {"TBaumDesigner", true, true, false},
};

QWidget *Fenster(const char *klasse)
{
    // The form name is the class name without its leading T: "TPunkteDlg" is looked up as
    // "PunkteDlg". Each `klasse` in the table therefore has to begin with that one letter.
    return GibFormular(QString::fromLatin1(klasse + 1));
}

// Gives the window the alpha and, when it has a slider of its own, that slider the position.
void Uebertrage(const TDeckkraftFenster &eintrag, QWidget *fenster, int alpha, int stellung,
                bool regler)
{
    // A null window is skipped here, so callers can pass on the result of a lookup unchecked.
    if (!fenster)
        return;
    SetzeTransparenz(fenster, alpha);
    // Two conditions guard the slider: the caller's `regler` and the table's `eigenerRegler`. The
    // slider gets `stellung`, the full opacity value rather than the 0..25 position of this
    // dialog's slider.
    if (regler && eintrag.eigenerRegler)
        if (QSlider *eigener = GibElement<QSlider>(fenster, QStringLiteral("TrackBar2")))
            eigener->setValue(stellung);
}
} // namespace

int DeckkraftVonReglerstellung(int stellung)
{
    // Position 0 gives 130, position 22 gives 240 and position 25 gives 255, fully opaque. The
    // range 0..25 set in the constructor thus keeps the result within one byte.
    return stellung * 5 + 130;
}

void WendeStartDeckkraftAn()
{
    // The default is written into the settings record itself, so later readers see 240 instead of
    // 0.
    if (Einstellungen.Deckkraft == 0)
        Einstellungen.Deckkraft = 240;
    for (const TDeckkraftFenster &eintrag : kFenster)
        // A window built later takes its start opacity then.
        WendeStartDeckkraftAn(QString::fromLatin1(eintrag.klasse),
                              GibFormularFallsGebaut(QString::fromLatin1(eintrag.klasse + 1)));
}

void WendeStartDeckkraftAn(const QString &klasse, QWidget *fenster)
{
    // Here 0 counts as 240 without changing the record, so a window can be handled whether or not
    // the start function has already run.
    const int deckkraft = Einstellungen.Deckkraft == 0 ? 240 : Einstellungen.Deckkraft;
    // 255 means fully opaque, so neither the window nor its own slider is touched.
    if (deckkraft == 255 || !fenster)
        return;
    // The class names in the table are all different, so at most one entry acts. A class that is
    // missing, or has `beimStart` false such as "TTraceParam", leaves the window as it is.
    for (const TDeckkraftFenster &eintrag : kFenster)
        if (klasse == QLatin1String(eintrag.klasse) && eintrag.beimStart)
            Uebertrage(eintrag, fenster, deckkraft & 0xFF, deckkraft, true);
}

TTransparDlg::TTransparDlg(QWidget *parent) : TKleinerDialog(parent)
{
    TransparDlg = this;
    setObjectName(QStringLiteral("TransparDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(300, 150);
    // The type selector limits the background to the dialog itself; a bare background-color rule
    // would also reach the child widgets.
    setStyleSheet(QStringLiteral("TTransparDlg { background-color: #FEFDE2; }"));

    GroupBox3 = NeuesElement<QGroupBox>(this, QStringLiteral("GroupBox3"), QRect(8, 8, 284, 96), QStringLiteral(" Transparenz "));
    TrackBar2 = new QSlider(Qt::Horizontal, GroupBox3);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setGeometry(10, 22, 264, 26);
    TrackBar2->setRange(0, 25);
    // Set before the signal is connected, so building the dialog changes no window's opacity.
    // Position 22 corresponds to the default opacity 240.
    TrackBar2->setValue(22);

    // The scale below the slider, from left to right.
    struct TSkala
    {
        // A pointer to member, so that the loop below can store each new label in its own field of
        // the dialog.
        QLabel *TTransparDlg::*feld;
        const char *name;
        const char *text;
        const char *farbe;
        bool fett;
        int x;
    };
    const TSkala skala[] = {
        {&TTransparDlg::Label1, "Label1", "25", "#FF0000", true, 10},
        {&TTransparDlg::Label2, "Label2", "20", "#808080", false, 58},
        {&TTransparDlg::Label3, "Label3", "15", "#808080", false, 106},
        {&TTransparDlg::Label4, "Label4", "10", "#808080", false, 154},
        {&TTransparDlg::Label5, "Label5", "5", "#808080", false, 202},
        {&TTransparDlg::Label6, "Label6", "OK", "#008000", true, 232},
        {&TTransparDlg::Label7, "Label7", "0", "#008000", true, 262},
    };
    for (const TSkala &s : skala) {
        // The width is cut so that a label ends at least 2 pixels inside the group box: at x = 262
        // it is min(30, 284 - 2 - 262) = 20, while the others keep 30.
        auto *label = NeuesElement<QLabel>(GroupBox3, QLatin1String(s.name), QRect(s.x, 54, std::min(30, GroupBox3->width() - 2 - s.x), 16), QString::fromLatin1(s.text));
        label->setStyleSheet(QStringLiteral("color: %1;%2").arg(QLatin1String(s.farbe),
            s.fett ? QStringLiteral(" font-weight: bold;") : QString()));
        this->*s.feld = label;
    }

    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(120, 114, 80, 26), QStringLiteral("OK"));
    OKBtn->setDefault(true);
    CancelBtn = NeuesElement<QPushButton>(this, QStringLiteral("CancelBtn"), QRect(208, 114, 84, 26), QStringLiteral("Abbrechen"));

    // Positions set from code preview as well.
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(TrackBar2); });
    // The value is stored before `accept` closes the dialog, so code that continues after the
    // dialog already finds the new setting.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        OKBtnClick(OKBtn);
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TTransparDlg::~TTransparDlg()
{
    // Only the instance the global still points to clears it; a dialog created later keeps its
    // entry.
    if (TransparDlg == this)
        TransparDlg = nullptr;
}

void TTransparDlg::FormCreate(QObject *)
{
    SetzeTransparenz(this, 255);
}

// The opacity slider: applies the chosen opacity to this dialog and the windows that follow it.
void TTransparDlg::TrackBar2Change(QObject *)
{
    ti = DeckkraftVonReglerstellung(TrackBar2->value());
    SetzeTransparenz(this, ti & 0xFF);
    // Entries with `vomRegler` false, such as "TSonderz_Dlg", keep their opacity during the
    // preview although they take it at start.
    for (const TDeckkraftFenster &eintrag : kFenster)
        if (eintrag.vomRegler)
            Uebertrage(eintrag, Fenster(eintrag.klasse), ti & 0xFF, ti, true);
}

void TTransparDlg::OKBtnClick(QObject *)
{
    // Computed afresh from the slider instead of taken from `ti`, which stays 0 until the slider
    // has moved once.
    Einstellungen.Deckkraft = DeckkraftVonReglerstellung(TrackBar2->value());
    SpeichereEinstellung();
}
