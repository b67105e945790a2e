/*
 * Builds a small tool window that mirrors the main window's parameter panel and sends the user's
 * changes back to it. Signals of the widgets in Form1 lead to UebernimmPanel, which copies texts,
 * tab, slider and player state into the dialog; the dialog's own handlers write into the matching
 * widget of Form1 or call its handlers directly. The flag uebernimmt_ breaks the loop between the
 * two directions, because a copy fires the dialog's change signals as well. Copies started by
 * Form1's signals are skipped while the dialog is hidden, so showEvent catches up, and hiding or
 * closing stops the player.
 */
#include "functions/family_parameter_dialog.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "shell/shell_routines.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/tab_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

TFormel_Dlg *Formel_Dlg = nullptr;

namespace {

constexpr TColor kPanelFarbe = 0xFEFDE2;
constexpr TColor kSpielerAktiv = 0xF5FFEA;
constexpr TColor kSpielerLeer = 0xF3F3F3;

void SetzeFlaechenfarbe(QWidget *w, TColor farbe)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, ColorToQColor(farbe));
    w->setPalette(palette);
    // A child widget does not paint its palette's Window colour by itself, so without this the
    // colour set above would not show.
    w->setAutoFillBackground(true);
}

template <class T>
T *Neu(QWidget *eltern, const char *name, const QRect &platz)
{
    return NeuesElement<T>(eltern, QLatin1String(name), platz);
}

} // namespace

TFormel_Dlg::TFormel_Dlg(QWidget *parent) : QDialog(parent)
{
    Formel_Dlg = this;
    setObjectName(QStringLiteral("Formel_Dlg"));
    setWindowTitle(QStringLiteral("Parameter"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(379, 94);
    SetzeFlaechenfarbe(this, 0xFFFFFF);

    TabSetV = Neu<TLueckenreiter>(this, "TabSetV", {0, 0, 379, 22});
    TabSetV->setExpanding(false);
    TabSetV->setUsesScrollButtons(true);
    // A blank text marks a slot as unused: UebernimmPanel trims the tab text, so " " counts as
    // empty until the main window's text replaces it.
    for (int i = 0; i < 10; ++i)
        TabSetV->addTab(QStringLiteral(" "));
    PanelParameter = Neu<QFrame>(this, "PanelParameter", {0, 22, 379, 72});
    SetzeFlaechenfarbe(PanelParameter, kPanelFarbe);
    QFrame *p = PanelParameter;
    Label303 = Neu<QLabel>(p, "Label303", {2, 6, 48, 16});
    Label303->setText(QStringLiteral("="));
    Label303->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // ParameterEditChange and SpielknopfClick find the main window's twin through objectName(), so
    // the names of the edits and player buttons have to equal the names used there.
    EditTAkut = Neu<QLineEdit>(p, "EditTAkut", {52, 4, 60, 20});
    EditTAkut->setToolTip(QStringLiteral("Parameter: Aktueller Wert"));
    QFont fett = EditTAkut->font();
    fett.setBold(true);
    EditTAkut->setFont(fett);
    SetzeSchriftfarbe(EditTAkut, 0x0000FF);
    SetzeHintergrund(EditTAkut, 0xC8FFE6);
    EvonParameter = Neu<QLineEdit>(p, "EvonParameter", {118, 4, 56, 20});
    EvonParameter->setToolTip(QStringLiteral("Parameter: Startwert"));
    EbisParameter = Neu<QLineEdit>(p, "EbisParameter", {178, 4, 56, 20});
    EbisParameter->setToolTip(QStringLiteral("Parameter: Endwert"));
    Label302 = Neu<QLabel>(p, "Label302", {236, 6, 42, 16});
    Label302->setText(QStringLiteral("Schritt"));
    Label302->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EstepParameter = Neu<QLineEdit>(p, "EstepParameter", {280, 4, 56, 20});
    EstepParameter->setToolTip(QStringLiteral("Parameter: Schrittweite"));
    // These defaults are set before any signal is connected, so they are not passed on to the main
    // window.
    EvonParameter->setText(QStringLiteral("1"));
    EbisParameter->setText(QStringLiteral("5"));
    EstepParameter->setText(QStringLiteral("0,2"));
    EditTAkut->setText(QStringLiteral("1"));
    // Placeholders in the places of the four edits while no parameter is chosen.
    const std::pair<TFormShape **, QLineEdit *> platzhalter[] = {
        {&EvonParameterSh, EvonParameter}, {&EbisParameterSh, EbisParameter},
        {&EstepParameterSh, EstepParameter}, {&EditTakutSh, EditTAkut}};
    const char *namen[] = {"EvonParameterSh", "EbisParameterSh", "EstepParameterSh", "EditTakutSh"};
    // Each placeholder takes over the geometry of its edit, so the edits have to be created and
    // placed before this loop.
    for (std::size_t i = 0; i < 4; ++i) {
        TFormShape *s = Neu<TFormShape>(p, namen[i], platzhalter[i].second->geometry());
        s->setzePinsel(ColorToQColor(kPanelFarbe));
        s->setzeStift(QColor(0xC0, 0xC0, 0xC0));
        *platzhalter[i].first = s;
    }
    // The dialog starts in the state for an unused slot; UebernimmPanel later shows either these
    // widgets or the placeholders, never both.
    for (QWidget *w : std::initializer_list<QWidget *>{EvonParameter, EbisParameter, EstepParameter,
                                                        EditTAkut, Label303, Label302})
        w->hide();
    TrackBar6 = Neu<QSlider>(p, "TrackBar6", {4, 32, 226, 24});
    TrackBar6->setOrientation(Qt::Horizontal);
    TrackBar6->setCursor(Qt::PointingHandCursor);
    TrackBar6->setRange(0, 50);
    TrackBar6->setValue(30);
    TrackBar6->setEnabled(false);
    Panel8 = Neu<QFrame>(p, "Panel8", {236, 30, 139, 28});
    SetzeFlaechenfarbe(Panel8, kSpielerLeer);
    Panel8->setEnabled(false);
    // Pointers to members let one loop create the buttons and fill the matching fields, from left
    // to right.
    const struct
    {
        QToolButton *TFormel_Dlg::*feld;
        const char *name, *text;
    } spieler[] = {
        {&TFormel_Dlg::Speedvor, "Speedvor", "\u25C0\u25C0"},
        {&TFormel_Dlg::SpeedButton233, "SpeedButton233", "\u25C0"},
        {&TFormel_Dlg::SpeedButton234, "SpeedButton234", "\u25A0"},
        {&TFormel_Dlg::SpeedButton236, "SpeedButton236", "\u25B6"},
        {&TFormel_Dlg::Speedzurueck, "Speedzurueck", "\u25B6\u25B6"},
    };
    // With a step of 27 the buttons start at 2, 29, 56, 83 and 110; the last one ends at 136,
    // inside the panel's width of 139.
    int x = 2;
    for (const auto &s : spieler) {
        QToolButton *k = Neu<QToolButton>(Panel8, s.name, {x, 2, 26, 24});
        k->setText(QString::fromUtf8(s.text));
        k->setCheckable(true);
        this->*s.feld = k;
        x += 27;
    }

    // Own handlers.
    for (QLineEdit *edit : {EvonParameter, EbisParameter, EstepParameter, EditTAkut})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { ParameterEditChange(edit); });
    // clicked comes from the user and not from setChecked, so the copy in UebernimmPanel cannot
    // start the player through these connections.
    for (QToolButton *k : {Speedvor, SpeedButton233, SpeedButton236, Speedzurueck})
        connect(k, &QToolButton::clicked, this, [this, k] { SpielknopfClick(k); });
    connect(SpeedButton234, &QToolButton::clicked, this, [this] { SpeedButton234Click(); });
    // QTabBar reports -1 when no tab is current, which TabSetVChange could not use as an index.
    connect(TabSetV, &QTabBar::currentChanged, this, [this](int neu) {
        if (neu >= 0)
            TabSetVChange(neu);
    });
    connect(TrackBar6, &QSlider::valueChanged, this, [this] { TrackBar6Change(); });
    // Mouse press, focus and key release have no signal on these widgets that would serve here, so
    // eventFilter watches for them.
    TrackBar6->installEventFilter(this);
    EditTAkut->installEventFilter(this);

    // What the main window writes into its panel reaches the dialog while it is shown.
    if (Form1) {
        // Passing `this` as the context object ends these connections together with the dialog, so
        // the lambda cannot run on a destroyed one.
        auto folge = [this] {
            if (isVisible())
                UebernimmPanel();
        };
        for (QLineEdit *edit : {Form1->EvonParameter, Form1->EbisParameter, Form1->EstepParameter, Form1->EditTAkut})
            if (edit)
                connect(edit, &QLineEdit::textChanged, this, folge);
        if (Form1->TrackBar6) {
            connect(Form1->TrackBar6, &QSlider::valueChanged, this, folge);
            connect(Form1->TrackBar6, &QSlider::rangeChanged, this, folge);
        }
        if (Form1->TabSetV)
            connect(Form1->TabSetV, &QTabBar::currentChanged, this, folge);
        // The player's clock ticks after the main window's handler, which may have stopped it.
        if (Form1->Timer3)
            connect(Form1->Timer3, &QTimer::timeout, this, folge);
        // toggled also reports changes made by code, so a button that is released without a click
        // is followed too.
        for (QToolButton *k : {Form1->Speedvor, Form1->SpeedButton233, Form1->SpeedButton234,
                               Form1->SpeedButton236, Form1->Speedzurueck})
            if (k)
                connect(k, &QToolButton::toggled, this, folge);
    }
    // Creation: opaque.
    SetzeTransparenz(this, 255);
}

TFormel_Dlg::~TFormel_Dlg()
{
    // A dialog created later has already taken over the pointer, and destroying an older one must
    // not clear it.
    if (Formel_Dlg == this)
        Formel_Dlg = nullptr;
}

bool TFormel_Dlg::IstAktiv() const
{
    return QApplication::activeWindow() == this;
}

void TFormel_Dlg::UebernimmPanel()
{
    // The flag also stops nested calls: a signal that arrives from Form1 during a copy does not
    // start a second one.
    if (!Form1 || !Form1->TabSetV || uebernimmt_)
        return;
    // Every setter below may emit a change signal whose handler checks this flag. It is cleared
    // only at the end, so an early return added in between would leave the dialog deaf to its
    // user.
    uebernimmt_ = true;
    TForm1 &f = *Form1;
    // The two tab bars may differ in length; only the slots present in both are copied.
    for (int i = 0; i < std::min(TabSetV->count(), f.TabSetV->count()); ++i)
        if (TabSetV->tabText(i) != f.TabSetV->tabText(i))
            TabSetV->setTabText(i, f.TabSetV->tabText(i));
    if (f.TabSetV->currentIndex() >= 0 && f.TabSetV->currentIndex() < TabSetV->count())
        TabSetV->setCurrentIndex(f.TabSetV->currentIndex());
    const std::pair<QLineEdit *, QLineEdit *> edits[] = {{EvonParameter, f.EvonParameter},
                                                         {EbisParameter, f.EbisParameter},
                                                         {EstepParameter, f.EstepParameter},
                                                         {EditTAkut, f.EditTAkut}};
    // Equal texts are left alone because setText moves the cursor to the end. While the user types
    // here, the text travels to the twin and comes straight back through this loop, and the
    // comparison keeps the cursor in place.
    for (const auto &[eigen, haupt] : edits)
        if (haupt && eigen->text() != haupt->text())
            eigen->setText(haupt->text());
    if (f.Label303)
        Label303->setText(f.Label303->text());
    // The current value in the row's colour, as the main window's.
    if (f.EditTAkut)
        SetzeSchriftfarbe(EditTAkut, GibSchriftfarbe(f.EditTAkut));
    // A parameter slot not in use shows the placeholders and locks slider and player.
    const int reiter = TabSetV->currentIndex();
    // The decision rests on the tab text copied above: " " is an unused slot, while "a = 2" is one
    // in use.
    const bool leer = reiter < 0 || TabSetV->tabText(reiter).trimmed().isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{EvonParameter, EbisParameter, EstepParameter,
                                                        EditTAkut, Label303, Label302})
        w->setVisible(!leer);
    for (QWidget *w : std::initializer_list<QWidget *>{EvonParameterSh, EbisParameterSh,
                                                        EstepParameterSh, EditTakutSh})
        w->setVisible(leer);
    if (f.TrackBar6) {
        // The range has to come before the value, since setValue clamps to the current range. With
        // an old range of 0 to 50 and a new one of 0 to 200, a value of 120 set first would end up
        // as 50.
        TrackBar6->setRange(f.TrackBar6->minimum(), f.TrackBar6->maximum());
        TrackBar6->setValue(f.TrackBar6->value());
    }
    TrackBar6->setEnabled(!leer);
    Panel8->setEnabled(!leer);
    SetzeFlaechenfarbe(Panel8, leer ? kSpielerLeer : kSpielerAktiv);
    const std::pair<QToolButton *, QToolButton *> spieler[] = {
        {Speedvor, f.Speedvor}, {SpeedButton233, f.SpeedButton233}, {SpeedButton234, f.SpeedButton234},
        {SpeedButton236, f.SpeedButton236}, {Speedzurueck, f.Speedzurueck}};
    for (const auto &[eigen, haupt] : spieler)
        if (haupt)
            eigen->setChecked(haupt->isChecked());
    uebernimmt_ = false;
}

void TFormel_Dlg::ZeigeAn(QWidget *eltern, const QPoint &ort, int alpha)
{
    // The window flags are handed over again because setParent without them would turn the dialog
    // into an embedded child. Changing the parent also hides a visible window, so show() has to
    // follow. With a null `eltern` the present parent stays.
    if (eltern && parentWidget() != eltern)
        setParent(eltern, windowFlags());
    move(ort);
    SetzeTransparenz(this, alpha);
    show();
    raise();
}

void TFormel_Dlg::ParameterEditChange(QLineEdit *edit)
{
    // Besides the copy guard, two switches of the main window block the way back; the text typed
    // here then stays local until the next copy.
    if (uebernimmt_ || !Form1 || Form1->beispielmode || Form1->verhindereaendern)
        return;
    // Writing to the twin emits its textChanged, which calls UebernimmPanel again before this
    // method returns; by then both texts are equal.
    QLineEdit *zwilling = GibElement<QLineEdit>(Form1, edit->objectName());
    if (zwilling && zwilling->text() != edit->text())
        zwilling->setText(edit->text());
}

void TFormel_Dlg::EditTAkutKeyUp()
{
    if (!AktuelleFunktion || !Form1)
        return;
    const int i = TabSetV->currentIndex();
    if (i < 0)
        return;
    // Tabs count from 0 and parameters from 1, so tab 0 asks for parameter 1. If its name is "a"
    // and the edit holds "2", the tab reads "a = 2".
    const QString text = AktuelleFunktion->GibParameterV(i + 1) + QStringLiteral(" = ") + EditTAkut->text();
    TabSetV->setTabText(i, text);
    if (Form1->TabSetV && i < Form1->TabSetV->count())
        Form1->TabSetV->setTabText(i, text);
}

void TFormel_Dlg::SpielknopfClick(QToolButton *knopf)
{
    if (!Form1)
        return;
    QToolButton *zwilling = GibElement<QToolButton>(Form1, knopf->objectName());
    if (!zwilling)
        return;
    {
        // Switches the twin as a real click would, but silently: its toggled signal would
        // otherwise copy the panel before the click handler below has run. The block ends with
        // this scope, so changes made by that handler are signalled again.
        const QSignalBlocker stumm(zwilling);
        zwilling->setChecked(!zwilling->isChecked());
    }
    // The two left buttons share one handler of the main window and the two right ones the other;
    // the twin is passed so that the handler can tell which was pressed.
    if (knopf == Speedvor || knopf == SpeedButton233)
        Form1->SpeedvorClick(zwilling);
    else
        Form1->SpeedzurueckClick(zwilling);
    UebernimmPanel();
}

// Stops the running parameter and takes the main window's panel.
void TFormel_Dlg::SpeedButton234Click()
{
    if (Form1)
        Form1->stopptimer3();
    // The click has already toggled this checkable button; the copy sets it back to whatever the
    // main window's button shows.
    UebernimmPanel();
}

void TFormel_Dlg::TabSetVChange(int NewTab)
{
    if (uebernimmt_ || !Form1)
        return;
    // The player is stopped before the index moves on. If the dialog is not the active window, the
    // new index is not passed on and the copy below returns to the main window's tab.
    Form1->stopptimer3();
    // Only the user's own change travels; the main window passes its own on while it is active.
    if (IstAktiv() && Form1->TabSetV)
        Form1->TabSetV->setCurrentIndex(NewTab);
    UebernimmPanel();
}

// The family slider, passed on to the main window's.
void TFormel_Dlg::TrackBar6Change()
{
    if (uebernimmt_ || !Form1 || !Form1->TrackBar6)
        return;
    // setValue emits nothing when the value stays the same, so with equal positions the main
    // window's handler has to be called directly.
    if (Form1->TrackBar6->value() != TrackBar6->value())
        Form1->TrackBar6->setValue(TrackBar6->value());  // runs the main window's handler
    else
        Form1->TrackBar6Change(Form1->TrackBar6);
    UebernimmPanel();
}

// Gives the focus to the parameter tabs.
void TFormel_Dlg::TrackBar6Enter()
{
    if (TabSetV->isVisible())
        TabSetV->setFocus();
}

// Stops the running parameter when the slider is grabbed.
void TFormel_Dlg::TrackBar6MouseDown()
{
    // The event filter sees the press before the slider does, so the player is stopped before
    // dragging can begin.
    if (Form1)
        Form1->stopptimer3();
    UebernimmPanel();
}

void TFormel_Dlg::FormClose()
{
    // Closing runs this twice, once from closeEvent and once from the hideEvent that follows, so
    // each step here has to bear repetition.
    if (Form1)
        Form1->stopptimer3();
    if (Graphik && Graphik->SpeedButton38) {
        Graphik->SpeedButton38->setChecked(false);
        Graphik->SpeedButton38->setDown(false);
    }
}

bool TFormel_Dlg::eventFilter(QObject *ziel, QEvent *ereignis)
{
    // The focus is moved on by a zero timer, after the current focus change has been completed,
    // instead of from inside it.
    if (ziel == TrackBar6) {
        if (ereignis->type() == QEvent::MouseButtonPress)
            TrackBar6MouseDown();
        else if (ereignis->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { TrackBar6Enter(); });
    } else if (ziel == EditTAkut && ereignis->type() == QEvent::KeyRelease) {
        // On release the edit already contains the character typed, so the tab text is built from
        // the new value.
        EditTAkutKeyUp();
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void TFormel_Dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Signals of the main window are ignored while the dialog is hidden, so everything missed is
    // fetched here.
    UebernimmPanel();
}

void TFormel_Dlg::hideEvent(QHideEvent *event)
{
    // Covers hiding without a close, which sends no closeEvent.
    FormClose();
    QDialog::hideEvent(event);
}

void TFormel_Dlg::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}
