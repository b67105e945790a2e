/*
 * Builds the spline settings dialog and turns its input into stored row settings and new fits.
 * Slider and smoothing edit mirror each other: a change in one writes the other, and the flags
 * `editstopp` and `trackstopp` keep that write from coming back. Releasing the slider or typing a
 * valid factor runs the regression dispatcher, while the end conditions go straight into the
 * current data set's fit object and record, followed by a redraw. The settings are also kept in
 * the current row's `Funktionsspeicher` record and partly in `AktuelleFunktion`, so a new setting
 * has to reach each place that holds it.
 */
#include "data/spline_settings_dialog.h"

#include "data/data_panel.h"
#include "data/data_set_stats.h"
#include "data/data_sets.h"
#include "data/regression_page.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "platform/control_kit.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "shell/program_start.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

TSplineForm *SplineForm = nullptr;

namespace {

// Slider steps for the factor range 0..1: position 250000 stands for 0.25, and one step is
// 0.000001.
constexpr int kSchritte = 1000000;

void FaerbeLabel(QLabel *l, bool aktiv)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, aktiv ? QColor(Qt::black) : QColor(192, 192, 192));
    l->setPalette(p);
}

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Without a main window this counts as not being in example mode.
bool Beispielmodus()
{
    return Form1 && Form1->beispielmode;
}

// Normalises the separator of an edit's text and writes it back with the caret at the end.
QString Normiert(QLineEdit *edit)
{
    QString t = edit->text();
    if (NormiereZahltext(t)) {
        // `setText` would emit `textChanged` and enter the calling handler a second time.
        const QSignalBlocker sperre(edit);
        edit->setText(t);
        edit->end(false);
    }
    return t;
}

} // namespace

TSplineForm::TSplineForm(QWidget *parent) : QDialog(parent)
{
    SplineForm = this;
    setObjectName(QStringLiteral("SplineForm"));
    setWindowTitle(QStringLiteral("Spline"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(238, 209);
    GroupBox5 = NeuesElement<QGroupBox>(this, QStringLiteral("GroupBox5"), QRect(4, 2, 230, 170), QStringLiteral(" Glättung und Rand "));
    auto text = [this](const char *name, const QRect &r, const char *t) {
        auto *l = NeuesElement<QLabel>(GroupBox5, QLatin1String(name), r, QString::fromUtf8(t));
        return l;
    };
    TrackBarSpline = new QSlider(Qt::Horizontal, GroupBox5);
    TrackBarSpline->setObjectName(QStringLiteral("TrackBarSpline"));
    TrackBarSpline->setRange(0, kSchritte);
    // A page step moves the factor by 0.05, a single step by 0.001.
    TrackBarSpline->setPageStep(kSchritte / 20);
    TrackBarSpline->setSingleStep(kSchritte / 1000);
    TrackBarSpline->setGeometry(8, 18, 214, 22);
    SplineLabel = text("SplineLabel", {8, 40, 60, 16}, "Spline");
    BSplineLabel = text("BSplineLabel", {86, 40, 60, 16}, "B-Spline");
    GeradeLabel = text("GeradeLabel", {170, 40, 52, 16}, "Gerade");
    GeradeLabel->setAlignment(Qt::AlignRight);
    Label137 = text("Label137", {8, 62, 110, 16}, "Glättungsfaktor");
    EditSpline = NeuesElement<QLineEdit>(GroupBox5, QStringLiteral("EditSpline"), QRect(122, 60, 100, 20), QStringLiteral("0"));
    CheckBox1 = NeuesElement<QCheckBox>(GroupBox5, QStringLiteral("CheckBox1"), QRect(8, 86, 214, 18), QString::fromUtf8("natürlich am linken Punkt"));
    CheckBox2 = NeuesElement<QCheckBox>(GroupBox5, QStringLiteral("CheckBox2"), QRect(8, 106, 214, 18), QString::fromUtf8("natürl. am rechten Punkt"));
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    Label2 = text("Label2", {8, 128, 120, 16}, "1. Ableitung links");
    Edit1 = NeuesElement<QLineEdit>(GroupBox5, QStringLiteral("Edit1"), QRect(150, 126, 72, 20), QStringLiteral("0"));
    Label3 = text("Label3", {8, 150, 120, 16}, "1. Ableitung rechts");
    Edit2 = NeuesElement<QLineEdit>(GroupBox5, QStringLiteral("Edit2"), QRect(150, 148, 72, 20), QStringLiteral("0"));
    GroupBox5->setFixedHeight(172);
    // Both ends start as natural, so their slope fields start hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Edit1, Label3, Edit2})
        w->hide();
    // Takes the focus from the slider, so the keyboard does not move it.
    Edit3 = NeuesElement<QLineEdit>(this, QStringLiteral("Edit3"), QRect(-200, -200, 20, 20));
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(150, 178, 84, 26), QString::fromUtf8("Schließen"));

    connect(TrackBarSpline, &QSlider::valueChanged, this, [this] { TrackBarSplineChange(); });
    // `valueChanged` fires all through a drag and just updates display and stored position; the
    // fit waits for the release.
    connect(TrackBarSpline, &QSlider::sliderReleased, this, [this] { TrackBarSplineMouseUp(); });
    connect(EditSpline, &QLineEdit::textChanged, this, [this] { EditSplineChange(); });
    // `clicked` reports user clicks, not `setChecked`, so code that sets the boxes does not
    // trigger an apply and redraw. The text edits below use `textChanged`, which does fire on
    // `setText`.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit2Change(Edit1); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(Edit2); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Brings label colours and field visibility in line with the start position, which emits no
    // change signal of its own.
    TrackBarSplineChange();
}

TSplineForm::~TSplineForm()
{
    if (SplineForm == this)
        SplineForm = nullptr;
}

void TSplineForm::FormCreate()
{
    SetzeTransparenz(this, 230);
    editstopp = trackstopp = false;
}

void TSplineForm::TrackBarSplineMouseUp()
{
    SpeedButton41Click(TFitArt::Spline);
}

// Runs for each new slider value, whether dragged or set by `EditSplineChange`. At 400000, for
// example, the edit gets 0.4, "B-Spline" turns black and the end conditions disappear.
void TSplineForm::TrackBarSplineChange()
{
    const int pos = TrackBarSpline->value();
    Funktionsspeicher[Funktionsnummer].TrackbarSplinePosition = pos;
    // While the user types, the edit must keep its text; rewriting it here would replace a
    // half-typed number and move the caret.
    if (!trackstopp) {
        // `setText` enters `EditSplineChange` at once; the flag lets it colour the field but stops
        // it before the fit.
        editstopp = true;
        EditSpline->setText(FloatToTextGeneral(pos / double(kSchritte), 10));
        editstopp = false;
    }
    FaerbeLabel(SplineLabel, pos == 0);
    FaerbeLabel(GeradeLabel, pos == kSchritte);
    FaerbeLabel(BSplineLabel, pos != 0 && pos != kSchritte);
    // End conditions belong to the interpolating spline at position 0; for any other position they
    // are hidden, and their values stay in the controls.
    if (pos != 0) {
        for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, CheckBox2, Label2, Label3, Edit1, Edit2})
            w->hide();
    } else {
        CheckBox1->show();
        CheckBox2->show();
        Label2->setVisible(!CheckBox1->isChecked());
        Edit1->setVisible(!CheckBox1->isChecked());
        Label3->setVisible(!CheckBox2->isChecked());
        Edit2->setVisible(!CheckBox2->isChecked());
    }
}

// Text that is no number or lies outside 0..1 is coloured and otherwise ignored, so slider, row
// and curve keep the last accepted factor.
void TSplineForm::EditSplineChange()
{
    const QString t = Normiert(EditSpline);
    const std::optional<double> f = LiesDatenzahl(t);
    if (!f || *f < 0 || *f > 1) {
        SetzeHintergrund(EditSpline, RGBColor(255, 230, 200));
        return;
    }
    SetzeHintergrund(EditSpline, RGBColor(230, 255, 200));
    if (editstopp)
        return;
    // Stays set until after the fit, so a slider change in between leaves the typed text alone.
    trackstopp = true;
    const int pos = int(std::lround(*f * kSchritte));
    TrackBarSpline->setValue(pos);
    // Stored here as well because `setValue` emits nothing when the position stays the same.
    Funktionsspeicher[Funktionsnummer].TrackbarSplinePosition = pos;
    if (AktuelleFunktion)
        AktuelleFunktion->SetzeTrackbarSplinePosition(pos);
    SpeedButton41Click(TFitArt::Spline);
    // A positive factor below half a step rounds to 0: 0.0000004 gives 0.4, hence position 0, the
    // interpolating spline. The field is then marked because the slider cannot represent the
    // number.
    if (pos == 0 && *f > 0 && *f < 5.00000001e-7)
        SetzeHintergrund(EditSpline, RGBColor(255, 230, 200));
    trackstopp = false;
}

// Writes the end conditions to the fit object and the data set record alike; the two must stay
// equal. An empty or unreadable slope counts as 0, and the edit's own text is not touched.
void TSplineForm::WendeRandAn()
{
    const int satz = AktuellerDatensatz();
    const auto zahl = [](QLineEdit *e) {
        QString t = e->text();
        NormiereZahltext(t);
        return LiesDatenzahl(t).value_or(0);
    };
    TCurveFit &fit = Stats(satz);
    TDatenRecord &d = Datensaetze[satz];
    fit.SetSplineNatural1(CheckBox1->isChecked());
    fit.SetSplineNaturalN(CheckBox2->isChecked());
    fit.SetSplineDerivY1(zahl(Edit1));
    fit.SetSplineDerivYN(zahl(Edit2));
    d.SplineNatural1 = CheckBox1->isChecked();
    d.SplineNaturalN = CheckBox2->isChecked();
    d.SplineDerivY1 = zahl(Edit1);
    d.SplineDerivYN = zahl(Edit2);
}

// A free end hides its slope edit; the spline is fitted again.
void TSplineForm::CheckBox1Click()
{
    // A box hidden by a nonzero slider position counts as a free end, so the slope fields stay
    // hidden with it. `isHidden` is true just for an explicit hide, whereas `isVisible` would also
    // be false while the dialog itself is closed.
    const bool links = CheckBox1->isChecked() || CheckBox1->isHidden();
    const bool rechts = CheckBox2->isChecked() || CheckBox2->isHidden();
    Label2->setVisible(!links);
    Edit1->setVisible(!links);
    Label3->setVisible(!rechts);
    Edit2->setVisible(!rechts);
    // In example mode the data set and drawing stay untouched, but the row still records the
    // boxes.
    if (!Beispielmodus())
        WendeRandAn();
    Funktionsspeicher[Funktionsnummer].checkbox1checked = CheckBox1->isChecked();
    Funktionsspeicher[Funktionsnummer].checkbox2checked = CheckBox2->isChecked();
    if (AktuelleFunktion) {
        AktuelleFunktion->Setzecheckbox1checked(CheckBox1->isChecked());
        AktuelleFunktion->Setzecheckbox2checked(CheckBox2->isChecked());
    }
    if (!Beispielmodus())
        Neuzeichnen();
}

// A slope edit: checked, stored with the row and applied.
void TSplineForm::Edit2Change(QLineEdit *edit)
{
    if (Beispielmodus())
        return;
    const QString t = Normiert(edit);
    SetzeHintergrund(edit, LiesDatenzahl(t) ? RGBColor(255, 255, 255) : RGBColor(255, 230, 200));
    // Applies both slopes and redraws through the check box handler, which also refreshes the
    // stored box states.
    CheckBox1Click();
    Funktionsspeicher[Funktionsnummer].SEdit1text = Edit1->text();
    Funktionsspeicher[Funktionsnummer].SEdit2text = Edit2->text();
    if (AktuelleFunktion) {
        AktuelleFunktion->SetzeSEdit1text(Edit1->text());
        AktuelleFunktion->SetzeSEdit2text(Edit2->text());
    }
}

// The constructor sets `SplineForm`, so the setup runs once per form. Closing merely hides the
// dialog and keeps its settings; once it is destroyed, the destructor clears the pointer and the
// next call builds a new one.
TSplineForm &GibSplineForm()
{
    if (!SplineForm) {
        auto *d = new TSplineForm(Form1);
        d->setWindowFlag(Qt::Dialog);
        d->setWindowModality(Qt::ApplicationModal);
        d->FormCreate();
        MeldeFormularAn(QStringLiteral("SplineForm"), d);
        Rufe(Dienste().BeschrifteFenster, QStringLiteral("TSplineForm"));
    }
    return *SplineForm;
}

int SplinePosition()
{
    return SplineForm ? SplineForm->TrackBarSpline->value() : 0;
}
