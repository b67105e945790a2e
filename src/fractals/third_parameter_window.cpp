/*
 * Lets the user set the parameter c by typing, by slider, in single steps or in an automatic run,
 * and redraws the picture for the new value. The text of EditC is the central point: steps, runs
 * and slider releases write it, and its change signal leads to EditCChange, which stores the
 * value, moves the slider and starts the drawing. The flags go and goright are shared between the
 * run loop and the stop routines. The loop processes messages after each step, and that is how a
 * stop click reaches it. The main windows are disabled during a run and must be enabled again when
 * it ends.
 */
#include "fractals/third_parameter_window.h"

#include "platform/pending_messages.h"
#include "platform/control_kit.h"
#include "platform/glyphs.h"
#include "platform/window_frame.h"
#include "fractals/fractal_editor_rules.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "document/document_globals.h"
#include "platform/core/number_text.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

TLjapDlg *LjapDlg = nullptr;

void SetzeHauptfensterAktiv(bool aktiv)
{
    if (Form1)
        Form1->setEnabled(aktiv);
    if (Graphik)
        Graphik->setEnabled(aktiv);
}

void ZeigeUnterEdit(QWidget *fenster, const QWidget *edit)
{
    if (!fenster)
        return;
    // Placed by its frame, whose width is known only once the window manager has framed it: the
    // frame rule holds the place until then.
    if (edit) {
        const QRect e(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        // Aligns the right edges: with an edit from x = 500 that is 64 wide, e.right() is 563, so
        // a frame 300 wide starts at 564 - 300 = 264. The rectangle is captured by value because
        // the rule can be used after this function has returned.
        PlatziereRahmen(fenster, [e](const QSize &rahmen) { return QPoint(e.right() + 1 - rahmen.width(), e.bottom() + 1); });
    }
    SetzeTransparenz(fenster, WirksameDeckkraft(Einstellungen));
    fenster->show();
    fenster->raise();
}

namespace {

// A player button: its glyph, the hint naming the step.
QToolButton *NeuerKnopf(QWidget *eltern, const char *name, const char *glyphe, const QString &hinweis, int x)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QLatin1String(name));
    k->setToolTip(hinweis);
    k->setGeometry(x, 0, 32, 26);
    SetzeGlyphe(k, QLatin1String(glyphe));
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

} // namespace

TLjapDlg::TLjapDlg(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    LjapDlg = this;
    setObjectName(QStringLiteral("LjapDlg"));
    setWindowTitle(Sprachtext(2001).isEmpty() ? QStringLiteral("ba-Ebene in Höhe von c") : Sprachtext(2001));
    setFixedSize(292, 101);
    SetzeTransparenz(this, 255);

    auto *c = new QLabel(QStringLiteral("c="), this);
    c->setGeometry(6, 8, 20, 20);
    EditC = new QLineEdit(QStringLiteral("1"), this);
    EditC->setObjectName(QStringLiteral("EditC"));
    EditC->setToolTip(QStringLiteral("Parameter: Aktueller Wert"));
    EditC->setGeometry(26, 6, 64, 22);
    FaerbeEditor(EditC, kEditorGruen);
    Editf = new QLineEdit(QStringLiteral("0,2"), this);
    Editf->setObjectName(QStringLiteral("Editf"));
    Editf->setGeometry(-200, -200, 20, 20); // outside the client area; it only takes the focus

    auto *panel = NeuesElement<QWidget>(this, QStringLiteral("Panel1"), QRect(96, 4, 170, 26));
    Speedvor = NeuerKnopf(panel, "Speedvor", "fast_backward", QStringLiteral("c ↓"), 0);
    SpeedButton1 = NeuerKnopf(panel, "SpeedButton1", "backward", QStringLiteral("c - 1"), 34);
    SpeedButton2 = NeuerKnopf(panel, "SpeedButton2", "stop", QStringLiteral("Stop"), 68);
    SpeedButton3 = NeuerKnopf(panel, "SpeedButton3", "forward", QStringLiteral("c + 1"), 102);
    Speedzurueck = NeuerKnopf(panel, "Speedzurueck", "fast_forward", QStringLiteral("c ↑"), 136);
    Speedvor->setCheckable(true);
    Speedzurueck->setCheckable(true);

    auto *null = new QLabel(QStringLiteral("0"), this);
    null->setGeometry(6, 40, 10, 20);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(16, 38, 152, 24);
    TrackBar1->setFocusPolicy(Qt::NoFocus); // the focus goes on to Editf
    // Range, tick interval and value are all set for step width 0, which must agree with the radio
    // button checked below.
    TrackBar1->setRange(0, GibDrittMaximum(0));
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(GibDrittMarke(0));
    TrackBar1->setValue(GibDrittMarke(0));
    auto *fuenf = new QLabel(QStringLiteral("5"), this);
    fuenf->setGeometry(170, 40, 10, 20);

    RadioGroup1 = NeuesElement<QGroupBox>(this, QStringLiteral("RadioGroup1"), QRect(186, 32, 102, 66), QStringLiteral("Schritte"));
    const char *schritte[] = {"0,1", "0,01", "0,001"};
    for (int k = 0; k < 3; ++k) {
        Schritte[k] = new QRadioButton(QLatin1String(schritte[k]), RadioGroup1);
        Schritte[k]->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(k));
        Schritte[k]->setGeometry(6, 14 + k * 16, 90, 16);
        Schritte[k]->setFocusPolicy(Qt::NoFocus);
        // clicked is not emitted by setChecked, so the preselection below does not run
        // RadioGroup1Click.
        connect(Schritte[k], &QRadioButton::clicked, this, [this, k] { RadioGroup1Click(k); });
    }
    Schritte[0]->setChecked(true);

    BitBtnWiki1 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtnWiki1"), QRect(6, 70, 170, 26), QStringLiteral("WIKIPEDIA"));
    connect(BitBtnWiki1, &QPushButton::clicked, this, [this] { BitBtnWiki1Click(); });

    // textChanged also fires for setText, unlike textEdited. SetzeC and TrackBarMouseUp rely on
    // this to store and draw the value, but setting an identical text triggers nothing.
    connect(EditC, &QLineEdit::textChanged, this, [this] { EditCChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Schritt(-1); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Schritt(+1); });
    connect(Speedvor, &QToolButton::clicked, this, [this] {
        if (go)
            StoppeLaeufe(); // a second click (the mouse released on the held button) stops
        else
            SpeedvorClick();
    });
    connect(Speedzurueck, &QToolButton::clicked, this, [this] {
        if (goright)
            StoppeLaeufe();
        else
            SpeedzurueckClick();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    // Only pressing and releasing the handle are connected, so dragging redraws nothing until the
    // release, and a run cannot move the slider against the mouse.
    connect(TrackBar1, &QSlider::sliderPressed, this, [this] { SpeedButton2Click(); });
    connect(TrackBar1, &QSlider::sliderReleased, this, [this] { TrackBarMouseUp(); });
}

TLjapDlg::~TLjapDlg()
{
    go = goright = false;
    // A window created later may have taken over the pointer, which then must stay.
    if (LjapDlg == this)
        LjapDlg = nullptr;
}

int TLjapDlg::Schrittwahl() const
{
    for (int k = 0; k < 3; ++k)
        if (Schritte[k]->isChecked())
            return k;
    return 0;
}

int TLjapDlg::Skala() const { return GibDrittSkala(Schrittwahl()); }

void TLjapDlg::EditCChange()
{
    const QString text = NormiereEditortrenner(EditC);
    const auto c = TextToFloat(text);
    // Unreadable or non-finite input only turns the field pink; the stored value, the slider and
    // the picture stay as they were.
    if (!c || !std::isfinite(double(*c))) {
        FaerbeEditor(EditC, kEditorRosa);
        return;
    }
    FaerbeEditor(EditC, kEditorGruen);
    if (Graphik)
        Graphik->Neuzeichnen(Graphik);
    Zweitgleichungen[15].Radius = text;
    {
        const QSignalBlocker sperre(TrackBar1);
        TrackBar1->setValue(GibDrittPosition(double(*c), Schrittwahl()));
    }
    // The flag is set before drawing, so a change that arrives while it is set still stores its
    // text and moves the slider but starts no second drawing.
    if (Form1 && !Form1->boxzeichnen) {
        Form1->boxzeichnen = true;
        EinmalZeichnen();
    }
    SetzeInfozelle(2, 2, QStringLiteral("c = ") + text);
    bl();
}

// The step width of the third parameter: adapts the slider's range and keeps its place.
void TLjapDlg::RadioGroup1Click(int k)
{
    StoppeLaeufe();
    // The old maximum and position have to be read before setRange, which clamps the value. If the
    // range shrank from 500 to 50, a position of 230 would already have become 50.
    const int altMax = TrackBar1->maximum();
    const int neuMax = GibDrittMaximum(k);
    const int position = GibDrittPositionNachWechsel(TrackBar1->value(), altMax, neuMax);
    const QSignalBlocker sperre(TrackBar1);
    if (!Schritte[k]->isChecked()) {
        const QSignalBlocker sperreWahl(Schritte[k]);
        Schritte[k]->setChecked(true);
    }
    TrackBar1->setRange(0, neuMax);
    TrackBar1->setTickInterval(GibDrittMarke(k));
    TrackBar1->setValue(position);
}

void TLjapDlg::SetzeC(int position)
{
    {
        const QSignalBlocker sperre(TrackBar1);
        TrackBar1->setValue(position);
    }
    // Reads the position back because the slider clamps it: a step below 0 stays at 0. Position 23
    // with a scale of 10 gives c = 2.3.
    EditC->setText(FloatToText((long double)TrackBar1->value() / Skala()));
    ZeigeAnfang(EditC);
    SetzeFokusStill(Editf);
}

void TLjapDlg::Schritt(int richtung)
{
    // Clearing the flags first makes a run that is waiting in its message processing end once this
    // step returns.
    StoppeLaeufe();
    SetzeC(TrackBar1->value() + richtung);
    VerarbeiteNachrichten();
}

// Steps c in one direction until the flag is cleared, the slider reaches its end or, upwards only,
// the position passes bis. The caller passes go or goright by reference, so StoppeLaeufe can end
// the loop from inside the message processing.
void TLjapDlg::Lauf(int richtung, bool &flagge, QToolButton *knopf, int bis)
{
    // The run takes the clicks of its own window while it processes messages; a run button
    // clicked then ends the runs instead of starting one inside.
    static const char name[] = "third-parameter run";
    TArbeitslauf lauf(name);
    if (!lauf.Erster()) {
        StoppeLaeufe();
        return;
    }
    lauf.LassDurch(this);
    SetzeHauptfensterAktiv(false);
    flagge = true;
    knopf->setChecked(true);
    for (;;) {
        SetzeC(TrackBar1->value() + richtung);
        VerarbeiteNachrichten();
        // Has to follow the message processing, because a stop click handled there clears the
        // flag.
        if (!flagge)
            break;
        if (richtung < 0 ? TrackBar1->value() <= TrackBar1->minimum() : TrackBar1->value() >= TrackBar1->maximum())
            break;
        // Tested after the step, so the run ends one position beyond the limit: with bis = 20 and
        // a start at 18 it shows 19, 20 and 21.
        if (richtung > 0 && TrackBar1->value() > bis)
            break;
    }
    flagge = false;
    knopf->setChecked(false);
    SetzeHauptfensterAktiv(true);
}

void TLjapDlg::SpeedvorClick()
{
    // The click has already checked the button, so a refused start must uncheck it again.
    if (Form1 && Form1->boxzeichnen) {
        Speedvor->setChecked(false);
        return;
    }
    Lauf(-1, go, Speedvor, 0);
}

void TLjapDlg::SpeedzurueckClick()
{
    if (Form1 && Form1->boxzeichnen) {
        Speedzurueck->setChecked(false);
        return;
    }
    Lauf(+1, goright, Speedzurueck, TrackBar1->maximum());
}

void TLjapDlg::vorlauf(double h)
{
    if (Form1 && Form1->boxzeichnen)
        return;
    SetzeHauptfensterAktiv(false);
    Speedzurueck->setChecked(true);
    goright = true;
    // Draws the current c first, since the loop begins with a step and would otherwise skip the
    // starting value.
    EditCChange();
    Lauf(+1, goright, Speedzurueck, GibVorlaufGrenze(h, Schrittwahl()));
}

void TLjapDlg::StoppeLaeufe()
{
    // Only signals the end; Lauf notices it after its message processing and then enables the main
    // windows itself.
    go = goright = false;
    Speedvor->setChecked(false);
    Speedzurueck->setChecked(false);
}

// Stops the running sweeps of the third parameter and enables the main window again.
void TLjapDlg::SpeedButton2Click()
{
    StoppeLaeufe();
    SetzeHauptfensterAktiv(true);
}

void TLjapDlg::TrackBarMouseUp()
{
    EditC->setText(FloatToText((long double)TrackBar1->value() / Skala()));
    ZeigeAnfang(EditC);
}

// Shows the hint of the info button.
void TLjapDlg::BitBtnWiki1Click()
{
    // The text sits in the tooltip only for this call, so hovering over the button later shows no
    // hint.
    BitBtnWiki1->setToolTip(Sprachtext(2000));
    OeffneBitBtnHinweis(BitBtnWiki1);
    BitBtnWiki1->setToolTip(QString());
}

void TLjapDlg::hideEvent(QHideEvent *event)
{
    // A run must not go on unseen, because the main windows would stay disabled while its stop
    // button is hidden.
    SpeedButton2Click();
    QWidget::hideEvent(event);
}

void TLjapDlg::closeEvent(QCloseEvent *event)
{
    SpeedButton2Click();
    QWidget::closeEvent(event);
}

// Created without a parent, so no Qt parent deletes it; the constructor also sets LjapDlg.
QWidget *ErzeugeLjapDlg() { return new TLjapDlg; }
