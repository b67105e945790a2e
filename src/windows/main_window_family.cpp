// The family panel of the main window (parameter tabs, range edits, slider and the play
// buttons of the animation), the line style and colours of the current row, and the switch of
// the balloon help.
#include "windows/main_window.h"

#include "platform/pending_messages.h"
#include "platform/box_owner.h"
#include "platform/control_lookup.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "functions/line_style_items.h"
#include "functions/range_input.h"
#include "platform/core/numbers.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/event_hook.h"
#include "platform/program_faults.h"
#include "platform/status_bar.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/balloon_help.h"
#include "windows/row_colour_choice.h"
#include "windows/control_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

using F = TForm1;

const TSteuerelement<F, QToolButton> kSpielknoepfe[] = {
    {&F::Speedvor, "Speedvor", "GroupBox67", {4, 118, 30, 22}, "\u25C0\u25C0"},
    {&F::SpeedButton233, "SpeedButton233", "GroupBox67", {36, 118, 30, 22}, "\u25C0"},
    {&F::SpeedButton234, "SpeedButton234", "GroupBox67", {68, 118, 30, 22}, "\u25A0"},
    {&F::SpeedButton236, "SpeedButton236", "GroupBox67", {100, 118, 30, 22}, "\u25B6"},
    {&F::Speedzurueck, "Speedzurueck", "GroupBox67", {132, 118, 30, 22}, "\u25B6\u25B6"},
    {&F::BlasenButton, "BlasenButton", "CoolBar1", {234, 30, 50, 22}, "Tipps"},
};
const TSteuerelement<F, QLabel> kScharLabels[] = {
    {&F::Label303, "Label303", "GroupBox67", {4, 42, 60, 18}, nullptr},
    {&F::Label302, "Label302", "GroupBox67", {130, 42, 140, 18}, nullptr},
};
const TSteuerelement<F, TFormShape> kScharPlatzhalter[] = {
    {&F::EvonParameterSh, "EvonParameterSh", "GroupBox67", {4, 64, 60, 20}, nullptr},
    {&F::EbisParameterSh, "EbisParameterSh", "GroupBox67", {68, 64, 60, 20}, nullptr},
};
const TSteuerelement<F, QFrame> kScharRahmen[] = {
    {&F::Panel8, "Panel8", "GroupBox67", {4, 88, 268, 26}, nullptr},
};


// Colours of the family slider's panel: with a parameter and without.
constexpr TColor kPanel8Aktiv = 0xEAFFF5;
constexpr TColor kPanel8Leer = 0xF3F3F3;

void SetzeUnten(QToolButton *knopf, bool unten)
{
    if (!knopf)
        return;
    const QSignalBlocker stumm(knopf);
    knopf->setChecked(unten);
}

// The value of a family parameter as its tab and edits show it.
QString ParameterText(double wert)
{
    return FormatierePiBruch(wert);
}

} // namespace

std::function<std::optional<TColor>(QWidget *eltern, TColor vorgabe)> WaehleZeilenfarbe =
    [](QWidget *eltern, TColor vorgabe) -> std::optional<TColor> {
    const QColor c = QColorDialog::getColor(ColorToQColor(vorgabe), GibFragendesFenster(eltern));
    if (!c.isValid())
        return std::nullopt;
    return RGBColor(c.red(), c.green(), c.blue());
};

void TForm1::ErzeugeArtUndScharfeld()
{
    ::ErzeugeSteuerelemente(this, kScharRahmen);
    ::ErzeugeSteuerelemente(this, kSpielknoepfe);
    ::ErzeugeSteuerelemente(this, kScharLabels);
    ::ErzeugeSteuerelemente(this, kScharPlatzhalter);

    // The family panel under the equation line, its controls in rows; it ends right below the
    // last row, so that its examples group fits above the accessory row.
    GroupBox67->setGeometry(4, 296, 276, 166);
    const std::pair<QWidget *, QRect> plaetze[] = {
        {TabSetV, {4, 16, 268, 22}},        {EditTAkut, {66, 40, 60, 20}},
        {EvonParameter, {4, 64, 60, 20}},   {EbisParameter, {68, 64, 60, 20}},
        {EstepParameter, {132, 64, 60, 20}}, {ComboBox14, {4, 144, 44, 20}},
        {Editfkt4, {52, 144, 136, 20}},     {BitBtn20, {190, 144, 22, 20}},
        {ComboBox15, {216, 144, 56, 20}},
    };
    for (const auto &[w, rechteck] : plaetze)
        w->setGeometry(rechteck);
    TrackBar6->setParent(Panel8);
    TrackBar6->setGeometry(2, 2, 264, 22);
    TrackBar6->setRange(0, 50);
    TrackBar6->setValue(30);
    Panel8->setAutoFillBackground(true);
    EvonParameter->setText(QStringLiteral("-5"));
    EbisParameter->setText(QStringLiteral("5"));
    EstepParameter->setText(QStringLiteral("0,2"));
    EditTAkut->setText(QStringLiteral("1"));
    EditTAkut->setToolTip(Sprachtext(154));
    for (QWidget *w : std::initializer_list<QWidget *>{EvonParameterSh, EbisParameterSh, Label302})
        w->hide();
    EvonParameterSh->setzePinsel(QColor(0xF3, 0xF3, 0xF3));
    EbisParameterSh->setzePinsel(QColor(0xF3, 0xF3, 0xF3));
    {
        const QSignalBlocker stumm(TabSetV);
        while (TabSetV->count() < 10)
            TabSetV->addTab(QStringLiteral(" "));
    }
    TabSetV->setExpanding(false);
    TabSetV->setUsesScrollButtons(true);
    for (QToolButton *knopf : {Speedvor, SpeedButton233, SpeedButton234, SpeedButton236,
                               Speedzurueck, BlasenButton})
        knopf->setCheckable(true);
    GroupBox67->hide();
    ErzeugeArtknoepfe();
    for (QComboBox *combo : {ComboBox2, ComboBox9, ComboBox15})
        ZeichneStrichstile(combo);

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });

    // The balloon-help items of the settings menu and of the help menu.
    Sprechblasenhilfe1 = Einstellungen1->addAction(QStringLiteral("Sprechblasenhilfe einschalten"));
    Sprechblasenhilfe1->setObjectName(QStringLiteral("Sprechblasenhilfe1"));
    Sprechblasenhilfe1->setCheckable(true);
    Sprechblasenhilfe1->setChecked(true);
    if (PopupMenuEinstell)
        PopupMenuEinstell->addAction(Sprechblasenhilfe1);
    Sprechblasenhilfe2 = new QAction(QStringLiteral("Sprechblasenhilfe"), this);
    Sprechblasenhilfe2->setObjectName(QStringLiteral("Sprechblasenhilfe2"));
    Sprechblasenhilfe2->setCheckable(true);
    Sprechblasenhilfe2->setChecked(true);
    Sprechblasenhilfe2->setVisible(false);
    connect(Sprechblasenhilfe1, &QAction::triggered, this, [this](bool an) {
        Sprechblasenhilfe1->setChecked(!an);
        Sprechblasenhilfe1Click(Sprechblasenhilfe1);
    });
    connect(Sprechblasenhilfe2, &QAction::triggered, this, [this](bool an) {
        Sprechblasenhilfe2->setChecked(!an);
        Sprechblasenhilfe2Click(Sprechblasenhilfe2);
    });
    // "Vollbild": the presentation layout with a frameless graph window.
    auto *vollbild = new QToolButton(CoolBar1);
    vollbild->setObjectName(QStringLiteral("SpeedButton5"));
    vollbild->setText(QStringLiteral("Vollbild"));
    vollbild->setGeometry(218, 2, 66, 22); // wide enough for "Full screen"
    connect(vollbild, &QToolButton::clicked, this, [vollbild] { StarteVollbild(vollbild); });
    connect(BlasenButton, &QToolButton::clicked, this, [this] { BlasenButtonClick(BlasenButton); });

    connect(TabControl3, &QTabBar::currentChanged, this, [this] { TabControl3Change(TabControl3); });
    // Its tabs read "name = value": a language switch writes the values with the new separator.
    TabSetV->setProperty(kZahlentext, true);
    connect(TabSetV, &QTabBar::currentChanged, this, [this](int neu) {
        if (neu >= 0)
            TabSetVChange(neu);
    });
    connect(TrackBar6, &QSlider::valueChanged, this, [this] { TrackBar6Change(TrackBar6); });
    auto *druck = new TEreignishaken(this, QEvent::MouseButtonPress, [this](QObject *ziel) { TrackBarMouseDown(ziel); });
    TrackBar6->installEventFilter(druck);
    TrackBar1->installEventFilter(druck);
    connect(Speedvor, &QToolButton::clicked, this, [this] { SpeedvorClick(Speedvor); });
    connect(Speedzurueck, &QToolButton::clicked, this, [this] { SpeedzurueckClick(Speedzurueck); });
    // The slow buttons start like the fast ones; the stop button stops.
    connect(SpeedButton233, &QToolButton::clicked, this, [this] { SpeedvorClick(SpeedButton233); });
    connect(SpeedButton236, &QToolButton::clicked, this, [this] { SpeedzurueckClick(SpeedButton236); });
    connect(SpeedButton234, &QToolButton::clicked, this, [this] { stopptimer3(); });
    const std::pair<QLineEdit *, void (TForm1::*)(QObject *)> parameter[] = {
        {EvonParameter, &TForm1::EvonParameterChange},
        {EbisParameter, &TForm1::EbisParameterChange},
        {EstepParameter, &TForm1::EstepParameterChange},
        {EditTAkut, &TForm1::EditTAkutChange}};
    for (const auto &[edit, handler] : parameter)
        connect(edit, &QLineEdit::textChanged, this,
                [this, e = edit, h = handler] { (this->*h)(e); });

    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(ComboBox2); });
    connect(ComboBox9, &QComboBox::activated, this, [this](int index) {
        ComboBox2->setCurrentIndex(index);
        ComboBox2Change(ComboBox9);
    });
    connect(ComboBox15, &QComboBox::activated, this, [this] { ComboBox15Change(ComboBox15); });
    connect(SFarbe, &QPushButton::clicked, this, [this] { BFarbeClick(SFarbe); });
    connect(SFarbe2, &QPushButton::clicked, this, [this] { SFarbe2Click(SFarbe2); });
}

// ---- family parameters ------------------------------------------------------------------------

void TForm1::ZeigeParameterreiter()
{
    if (!AktuelleFunktion)
        return;
    TFunktion &f = *AktuelleFunktion;
    const int reiter = std::max(TabSetV->currentIndex(), 0);
    // The tab texts: "name = value", " " for a slot without a parameter.
    {
        const QSignalBlocker stumm(TabSetV);
        for (int i = 1; i <= 10; ++i) {
            const QString name = f.GibParameterV(i);
            TabSetV->setTabText(i - 1, name.trimmed().isEmpty()
                                           ? QStringLiteral(" ")
                                           : name + QStringLiteral(" = ") + ParameterText(f.GibVakut(i)));
        }
    }
    Label303->setText(f.GibParameterV(reiter + 1) + QStringLiteral(" ="));
    const bool leer = TabSetV->tabText(reiter) == QStringLiteral(" ");
    for (QWidget *w : std::initializer_list<QWidget *>{Label303, EditTAkut, EstepParameter,
                                                        EvonParameter, EbisParameter})
        w->setVisible(!leer);
    EvonParameterSh->setVisible(leer);
    EbisParameterSh->setVisible(leer);
    TrackBar6->setEnabled(!leer);
    Panel8->setEnabled(!leer);
    QPalette palette = Panel8->palette();
    palette.setColor(QPalette::Window, ColorToQColor(leer ? kPanel8Leer : kPanel8Aktiv));
    Panel8->setPalette(palette);
    // The family dialog, while shown, takes the rebuilt panel (the tab texts change without a
    // signal it could follow).
    Rufe(Dienste().Formel_Dlg_UebernimmPanel);
}

void TForm1::TabSetVChange(int NewTab)
{
    if (NewTab < 0 || NewTab > 9 || !AktuelleFunktion)
        return;
    stopptimer3();
    TFunktion &f = *AktuelleFunktion;
    {
        const QSignalBlocker stumm(TabSetV);
        TabSetV->setCurrentIndex(NewTab);
    }
    const int a = NewTab + 1;
    ZeigeParameterreiter();
    // 6 - 11: the edits and the slider; the guard is cleared whatever happens on the way.
    verhindereaendern = true;
    try {
        EditTAkut->setText(ParameterText(f.GibVakut(a)));
        EstepParameter->setText(ParameterText(f.GibVstep(a)));
        EbisParameter->setText(ParameterText(f.GibVbis(a)));
        EvonParameter->setText(ParameterText(f.GibVvon(a)));
        const std::optional<double> von = LiesZahl(EvonParameter->text());
        const std::optional<double> bis = LiesZahl(EbisParameter->text());
        const std::optional<double> schritt = LiesZahl(EstepParameter->text());
        const std::optional<double> akut = LiesZahl(EditTAkut->text());
        if (von && bis && schritt && akut)
            if (const auto schieber = BerechneScharSchieber(*von, *bis, *schritt, *akut)) {
                TrackBar6->setMaximum(schieber->Maximum);
                TrackBar6->setValue(schieber->Position);
            }
        f.SetzeTabsetVtabindex(NewTab);
        if (TFunktion *zeile = Funktionszeilen[std::size_t(Funktionsnummer)])
            zeile->SetzeTabsetVtabindex(NewTab);
        for (QLineEdit *edit : {EvonParameter, EbisParameter, EstepParameter, EditTAkut})
            edit->end(false);
    } catch (const std::exception &e) {
        MeldeProgrammfehler("the parameter tab", e);
    }
    verhindereaendern = false;
}

// ---- the formula parameter of the selected tab ------------------------------------------------

namespace {

constexpr TColor kWeiss = 0xFFFFFF;

void Faerbe(QLineEdit *edit, TColor farbe)
{
    if (GibHintergrund(edit) != farbe) {
        SetzeHintergrund(edit, farbe);
        edit->update();
    }
}

// The separator of the other language in a parameter edit; the rewritten text comes back
// through the edit's handler. True when the text was rewritten.
bool KorrigiereParameteredit(QLineEdit *edit)
{
    const std::optional<QString> neu = KorrigiereTrenner(edit->text(), DecimalSeparator());
    if (!neu)
        return false;
    edit->setText(*neu);
    edit->end(false);
    return true;
}

// A number the user typed: plain numbers only (no pi forms, no fractions).
std::optional<double> LiesGetippt(const QString &text)
{
    const std::optional<long double> zahl = TextToFloat(text);
    if (!zahl || !std::isfinite(double(*zahl)))
        return std::nullopt;
    return double(*zahl);
}

// The tab of the chosen parameter reads "name = current value" while the panel shows the value
// (the parameter is in use); the family dialog takes the tab from here. The panel's own state
// counts, not whether the main window is shown: in "Vollbild" it is hidden and the dialog
// shows its tabs.
void SchreibeParameterreiter(TForm1 &f)
{
    if (!AktuelleFunktion || f.EditTAkut->isHidden())
        return;
    const int reiter = f.TabSetV->currentIndex();
    if (reiter < 0)
        return;
    f.TabSetV->setTabText(reiter, AktuelleFunktion->GibParameterV(reiter + 1)
                                      + QStringLiteral(" = ") + f.EditTAkut->text());
}

int ParameterK(const TForm1 &f)
{
    return std::clamp(f.TabSetV->currentIndex() + 1, 1, 10);
}

} // namespace

void TForm1::EvonParameterChange(QObject *Sender)
{
    const bool ende = Sender == EbisParameter;
    QLineEdit *edit = ende ? EbisParameter : EvonParameter;
    Faerbe(edit, kWeiss);
    if (beispielmode || verhindereaendern || !AktuelleFunktion)
        return;
    if (KorrigiereParameteredit(edit))
        return;
    // The typed bound must be a plain number; the other edit shows a stored value, which may
    // be written as a multiple of pi or a fraction.
    const std::optional<double> wert = LiesGetippt(edit->text());
    const std::optional<double> von = ende ? LiesZahl(EvonParameter->text()) : wert;
    const std::optional<double> bis = ende ? wert : LiesZahl(EbisParameter->text());
    if (!wert || !von || !bis || *von > *bis) {
        Faerbe(edit, FarbeUngueltig);
        edit->setProperty("Tag", 0);
        return;
    }
    const int k = ParameterK(*this);
    if (ende)
        AktuelleFunktion->SetzeVbis(*wert, k);
    else
        AktuelleFunktion->SetzeVvon(*wert, k);
    edit->setProperty("Tag", 1);
    EstepParameterChange(edit);
    TrackBar6Change(edit);
    Edit1Change(edit);
    Faerbe(edit, kWeiss);
}

void TForm1::EbisParameterChange(QObject *)
{
    EvonParameterChange(EbisParameter);
}

void TForm1::EstepParameterChange(QObject *)
{
    Faerbe(EstepParameter, kWeiss);
    const QString akut = EditTAkut->text();
    if (beispielmode || verhindereaendern || !AktuelleFunktion)
        return;
    if (KorrigiereParameteredit(EstepParameter))
        return;
    const std::optional<double> schritt = LiesZahl(EstepParameter->text());
    const std::optional<double> von = LiesZahl(EvonParameter->text());
    const std::optional<double> bis = LiesZahl(EbisParameter->text());
    // A step must be positive and give no more positions than the slider offers.
    const std::optional<int> maximum =
        schritt && von && bis ? GibSchiebermaximum(*von, *bis, *schritt) : std::nullopt;
    if (!maximum) {
        Faerbe(EstepParameter, FarbeUngueltig);
        EstepParameter->setProperty("Tag", 0);
        return;
    }
    const int k = ParameterK(*this);
    TrackBar6->setMaximum(*maximum);
    AktuelleFunktion->SetzeVstep(*schritt, k);
    EstepParameter->setProperty("Tag", 1);
    Faerbe(EstepParameter, kWeiss);
    // Narrowing the slider may have moved the value: the remembered one comes back.
    if (EditTAkut->text() != akut)
        EditTAkut->setText(akut);
    else
        EditTAkutChange(EditTAkut);
    SchreibeParameterreiter(*this);
}

void TForm1::ErneuereUebersichtVonAussen()
{
    QWidget *aktiv = QApplication::activeWindow();
    if (aktiv && (aktiv == this || aktiv == Graphik || aktiv == GibFormular(QStringLiteral("SplineDlg")) ||
                  aktiv == GibFormular(QStringLiteral("Formel_Dlg"))))
        Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
}

void TForm1::EditTAkutChange(QObject *)
{
    Faerbe(EditTAkut, FarbeGueltig);
    if (beispielmode || verhindereaendern || !AktuelleFunktion)
        return;
    if (KorrigiereParameteredit(EditTAkut))
        return;
    // The slider writes multiples of pi and fractions, so they read here.
    const std::optional<double> wert = LiesZahl(EditTAkut->text());
    if (!wert) {
        Faerbe(EditTAkut, FarbeUngueltig);
        EditTAkut->setProperty("Tag", 0);
        return;
    }
    TFunktion &f = *AktuelleFunktion;
    f.SetzeVakut(*wert, ParameterK(*this));
    EditTAkut->setProperty("Tag", 1);
    editsendet = true;
    if (!tracksendet) {
        const std::optional<double> von = LiesZahl(EvonParameter->text());
        const std::optional<double> schritt = LiesZahl(EstepParameter->text());
        if (von && schritt)
            if (const auto schieber = BerechneScharSchieber(*von, *von + TrackBar6->maximum() * *schritt,
                                                            *schritt, *wert))
                TrackBar6->setValue(schieber->Position);
    }
    editsendet = false;
    if (Editfkt4->text() != Edit1->text())
        Editfkt4->setText(Edit1->text());
    SetzeSchriftfarbe(Editfkt4, GibSchriftfarbe(Edit1));
    SetzeHintergrund(Editfkt4, GibHintergrund(Edit1));
    // The overview's parameter summary names the new value; the slider and the player pass
    // here too, as they write this edit.
    ErneuereUebersichtVonAussen();
    if (Graphik) {
        Graphik->StatusBar1->update();
        Graphik->GraphikResize(this);
    }
    Faerbe(EditTAkut, FarbeGueltig);
    SchreibeParameterreiter(*this);
}

// ---- the animation ----------------------------------------------------------------------------

void TForm1::stopptimer3()
{
    if (!Timer3)
        return;
    Timer3->stop();
    for (QToolButton *knopf : {Speedvor, SpeedButton233, SpeedButton234, SpeedButton236, Speedzurueck})
        SetzeUnten(knopf, false);
}

namespace {

void StarteSpiel(TForm1 &f, QToolButton *gedrueckt)
{
    for (QToolButton *knopf : {f.Speedvor, f.SpeedButton233, f.SpeedButton234, f.SpeedButton236,
                               f.Speedzurueck})
        if (knopf != gedrueckt)
            SetzeUnten(knopf, false);
    f.Timer3->start();
    SchreibeParameterreiter(f);
}

} // namespace

void TForm1::SpeedvorClick(QObject *Sender)
{
    StarteSpiel(*this, Sender == SpeedButton233 ? SpeedButton233 : Speedvor);
}

void TForm1::SpeedzurueckClick(QObject *Sender)
{
    StarteSpiel(*this, Sender == SpeedButton236 ? SpeedButton236 : Speedzurueck);
}

// The running family parameter: steps the slider and stops at its end.
void TForm1::Timer3Timer()
{
    const auto halt = [this] {
        Timer3->stop();
        VerarbeiteNachrichten();
        stopptimer3();
    };
    struct TSchritt
    {
        QToolButton *knopf;
        int richtung;
        int intervall;
    };
    const TSchritt schritte[] = {
        {Speedvor, -1, 200}, {SpeedButton233, -1, 1000}, {SpeedButton236, 1, 1000}, {Speedzurueck, 1, 200}};
    for (const TSchritt &s : schritte) {
        if (!s.knopf->isChecked())
            continue;
        const bool weiter = s.richtung < 0 ? TrackBar6->value() > TrackBar6->minimum()
                                           : TrackBar6->value() < TrackBar6->maximum();
        if (weiter) {
            Timer3->setInterval(s.intervall);
            TrackBar6->setValue(TrackBar6->value() + s.richtung);
        } else {
            halt();
        }
    }
}

// The family slider: writes the parameter value and redraws.
void TForm1::TrackBar6Change(QObject *)
{
    if (beispielmode || verhindereaendern)
        return;
    if (!editsendet) {
        tracksendet = true;
        try {
            const double schritt = LiesZahl(EstepParameter->text()).value_or(0.0);
            const double von = LiesZahl(EvonParameter->text()).value_or(0.0);
            const double wert = schritt * TrackBar6->value() + von;
            EditTAkut->setText(std::fabs(wert) < 2e-12 ? QStringLiteral("0") : ParameterText(wert));
            // While the slider is dragged only the value edit follows; tab text and table
            // catch up at the first change after the button is released.
            if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
                SchreibeParameterreiter(*this);
                ErneuereFormeltabelle();
            }
        } catch (const std::exception &e) {
            MeldeProgrammfehler("the parameter slider", e);
        }
        // The row panels of the graph window's status bar name the parameter's new value.
        if (Graphik && Graphik->StatusBar1) {
            Graphik->Statusanzeige();
            Graphik->StatusBar1->update();
        }
        // Cleared in every case, so the edit keeps moving the slider.
        tracksendet = false;
    }
}

void TForm1::ErneuereFormeltabelle()
{
    Rufe(Dienste().Form2_Wertetabelle);
    BeschrifteFormeltabelle();
}

void TForm1::BeschrifteFormeltabelle()
{
    QWidget *tabelle = GibFormular(QStringLiteral("Form2"));
    if (!tabelle || !AktuelleFunktion)
        return;
    const QString parameter =
        Dienste().Uebersicht_Dlg_stab ? Dienste().Uebersicht_Dlg_stab(Funktionsnummer) : QString();
    tabelle->setWindowTitle(GibFormeltabellentitel(Funktionsnummer, AktuelleFunktion->GibGleichung(), parameter));
}

void TForm1::TrackBarMouseDown(QObject *Sender)
{
    if (Sender == TrackBar6)
        stopptimer3();
}

// ---- line style and colours of the current row ------------------------------------------------

void TForm1::SetzeZeilenstil(int stil)
{
    if (!AktuelleFunktion || stil < 0)
        return;
    AktuelleFunktion->SetzeStaerke(stil);
    if (Graphik)
        Graphik->GraphikResize(this);
    // Every line-style combo shows the item; setting it fires no change, so nothing echoes.
    for (QComboBox *combo : {ComboBox2, ComboBox9, ComboBox15, Graphik ? Graphik->ComboBox4 : nullptr}) {
        if (!combo)
            continue;
        const QSignalBlocker stumm(combo);
        combo->setCurrentIndex(stil);
        combo->update();
    }
    Rufe(Dienste().SpiegeleZeilenbereich);
}

// The line style list: sets the style of the current function's line.
void TForm1::ComboBox2Change(QObject *)
{
    SetzeZeilenstil(ComboBox2->currentIndex());
}

// The line style of the current function row.
void TForm1::ComboBox15Change(QObject *)
{
    SetzeZeilenstil(ComboBox15->currentIndex());
}

void TForm1::BFarbeClick(QObject *)
{
    if (!AktuelleFunktion)
        return;
    // A cancelled dialog keeps the colour; the controls are recoloured all the same.
    if (const std::optional<TColor> farbe = WaehleZeilenfarbe(this, AktuelleFunktion->GibFarbe()))
        AktuelleFunktion->SetzeFarbe(*farbe);
    const TColor farbe = AktuelleFunktion->GibFarbe();
    for (QWidget *w : std::initializer_list<QWidget *>{
             Edit1, Edit1p, Editfkt4, Edit14, ComboBox1, ComboBox8, ComboBox14, Evonx, EvonxPi,
             Ebisx, EbisxPi, Edit70, Edit71, Evont, Ebist, Estept, EditTAkut, SFarbe})
        if (w)
            SetzeSchriftfarbe(w, farbe);
    if (Graphik)
        for (QWidget *w : std::initializer_list<QWidget *>{
                 Graphik->Edit3, Graphik->Edit3p, Graphik->Evonx, Graphik->EvonXPi,
                 Graphik->ComboBox3, Graphik->Ebisx, Graphik->EbisxPi, Graphik->Evont,
                 Graphik->Ebist, Graphik->Estept, Graphik->SFarbe})
            if (w)
                SetzeSchriftfarbe(w, farbe);
    if (Edit1->text() != AktuelleFunktion->GibGleichung())
        Edit1->setText(AktuelleFunktion->GibGleichung());
    if (Edit1p->text() != GibZweitgleichung(Funktionsnummer))
        Edit1p->setText(GibZweitgleichung(Funktionsnummer));
    // The line-style items are drawn in the row's colour.
    for (QComboBox *combo : {ComboBox2, ComboBox9, ComboBox15, Graphik ? Graphik->ComboBox4 : nullptr})
        if (combo)
            combo->update();
    Rufe(Dienste().SpiegeleZeilenbereich);
    if (Graphik) {
        Graphik->GraphikResize(this);
        Graphik->StatusBar1->update();
    }
    Edit1->end(false);
}

// Picks the second colour of the current function and colours its buttons to match.
void TForm1::SFarbe2Click(QObject *)
{
    if (!AktuelleFunktion)
        return;
    if (const std::optional<TColor> farbe = WaehleZeilenfarbe(this, AktuelleFunktion->GibFarbe2()))
        AktuelleFunktion->SetzeFarbe2(*farbe);
    SetzeSchriftfarbe(SFarbe2, AktuelleFunktion->GibFarbe2());
    if (Graphik) {
        if (Graphik->SFarbe2)
            SetzeSchriftfarbe(Graphik->SFarbe2, AktuelleFunktion->GibFarbe2());
        Graphik->GraphikResize(this);
        Graphik->StatusBar1->update();
    }
    Edit1->end(false);
}

// ---- balloon help -----------------------------------------------------------------------------

// A balloon switch of either window has toggled already (down: hints off); a menu item of
// this window tells the state by the check mark of the first one.
void TForm1::BlasenButtonClick(QObject *Sender)
{
    const auto *knopf = qobject_cast<const QAbstractButton *>(Sender);
    const bool aus = knopf ? knopf->isChecked() : !Sprechblasenhilfe1->isChecked();
    ZeigeSprechblasenschalter(aus);
    Einstellungen.TippsAus = aus;
    SpeichereEinstellung();
    SetzeSprechblasen(aus);
}

// The menu item for the speech bubble help: switches the bubbles on or off.
void TForm1::Sprechblasenhilfe1Click(QObject *)
{
    Sprechblasenhilfe1->setChecked(!Sprechblasenhilfe1->isChecked());
    ZeigeSprechblasenschalter(!Sprechblasenhilfe1->isChecked());
    BlasenButtonClick(Sprechblasenhilfe1);
}

// The second speech bubble item: switches the bubbles on or off as it is ticked.
void TForm1::Sprechblasenhilfe2Click(QObject *)
{
    const bool aus = Sprechblasenhilfe2->isChecked();
    ZeigeSprechblasenschalter(aus);
    BlasenButtonClick(Sprechblasenhilfe2);
}
