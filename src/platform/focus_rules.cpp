#include "platform/focus_rules.h"
#include "platform/pending_messages.h"

#include "platform/window_filter.h"
#include "platform/window_frame.h"
#include "platform/window_system.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A control the user types text into.
bool NimmtText(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return true;
    const auto *liste = qobject_cast<const QComboBox *>(w);
    return liste && liste->isEditable();
}

// A control that Return or Space presses or opens: a button, a list that is not edited.
bool Drueckbar(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w))
        return true;
    const auto *liste = qobject_cast<const QComboBox *>(w);
    return liste && !liste->isEditable();
}

// The first key typed into a text field chosen for a window that opens replaces its text, as
// in a field reached by Tab.
void MarkiereText(QWidget *w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->selectAll();
    else if (auto *feld = qobject_cast<QAbstractSpinBox *>(w))
        feld->selectAll();
    else if (auto *liste = qobject_cast<QComboBox *>(w); liste && liste->isEditable() && liste->lineEdit())
        liste->lineEdit()->selectAll();
}

// A control of a window that can take the focus now: shown within its window and enabled.
bool KannFokus(const QWidget *w)
{
    return w && !w->isWindow() && w->isVisibleTo(w->window()) && w->isEnabled();
}

// Takes the Tab focus: a control the user can reach with Tab.
bool NimmtTab(const QWidget *w)
{
    return KannFokus(w) && (w->focusPolicy() & Qt::TabFocus);
}

// The quiet controls, by window.
QHash<const QWidget *, QPointer<QWidget>> &Ruhefokusse()
{
    static QHash<const QWidget *, QPointer<QWidget>> ruhe;
    return ruhe;
}

QWidget *GibRuhefokus(const QWidget *fenster)
{
    QWidget *ruhe = Ruhefokusse().value(fenster);
    return ruhe && ruhe->window() == fenster ? ruhe : nullptr;
}

// A window the keys could go to once it is shown: no menu, tool tip or splash screen, and none
// that declines to be activated.
bool NimmtTastatur(const QWidget *w)
{
    if (!IstEigenstaendigesFenster(w))
        return false;
    // The main windows (those with a quiet control) are not opened by a button: a layout that
    // shows them again (full screen ended) leaves the keys where they are.
    if (GibRuhefokus(w))
        return false;
    return !qobject_cast<const QMenu *>(w) && !w->testAttribute(Qt::WA_ShowWithoutActivating)
           && !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// A table whose cells take the keys typed into it (each key opens the current cell's editor).
bool NimmtZelltext(const QWidget *w)
{
    const auto *tabelle = qobject_cast<const QAbstractItemView *>(w);
    return tabelle && (tabelle->editTriggers() & QAbstractItemView::AnyKeyPressed);
}

// The control a window opened by the user starts with when its handler named none: its first
// edit in the Tab order (a table whose cells are typed into counts as one), else its default
// button, else its first control that takes Tab.
QWidget *ErsteWahl(QWidget *fenster)
{
    QWidget *erstes = nullptr;
    for (QWidget *w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
        if (w->window() != fenster || !NimmtTab(w))
            continue;
        if (NimmtText(w) || NimmtZelltext(w))
            return w;
        if (!erstes)
            erstes = w;
    }
    for (QPushButton *knopf : fenster->findChildren<QPushButton *>())
        if (knopf->isDefault() && knopf->window() == fenster && KannFokus(knopf))
            return knopf;
    return erstes;
}

class TFokusregeln : public TAnwendungsfilter
{
public:
    explicit TFokusregeln(QObject *eltern) : TAnwendungsfilter(eltern)
    {
        // The answer to a key or click ends when the program waits for the next input.
        if (auto *verteiler = QAbstractEventDispatcher::instance(qApp->thread()))
            connect(verteiler, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                imAntwort = false;
                tabTaste = false;
                vonSelbst.clear();
                seitenwechsel = nullptr;
                geklickteLeiste = nullptr;
            });
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        FolgeNachfrage(ziel, *ereignis);
        // Held input given back after a work is the user's own, as it came.
        const bool vomNutzer = ereignis->spontaneous() || WirdNachgereicht();
        if (vomNutzer
            && (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::MouseButtonPress
                || ereignis->type() == QEvent::MouseButtonRelease))
            MerkeEingabe();
        switch (ereignis->type()) {
        case QEvent::KeyPress: {
            auto *taste = static_cast<QKeyEvent *>(ereignis);
            if (vomNutzer) {
                imAntwort = true;
                klickFenster = nullptr;
                geklickteLeiste = nullptr;
                gezeigt.clear();
            }
            if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)
                tabTaste = true;
            return DrueckeKnopf(ziel, *taste);
        }
        case QEvent::KeyRelease:
            if (const int k = static_cast<QKeyEvent *>(ereignis)->key(); k == Qt::Key_Tab || k == Qt::Key_Backtab)
                tabTaste = false;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (vomNutzer) {
                imAntwort = true;
                if (ereignis->type() == QEvent::MouseButtonPress && ziel->isWidgetType()) {
                    klickFenster = static_cast<QWidget *>(ziel)->window();
                    geklickteLeiste = qobject_cast<QTabBar *>(ziel);
                    gezeigt.clear();
                }
            }
            return false;
        case QEvent::Show:
            if (ziel->isWidgetType())
                if (auto *w = static_cast<QWidget *>(ziel); w->isWindow()) {
                    BeobachteFokus(w);
                    gezeigt.append(w);
                    if (!imAntwort)
                        return false;
                    if (vonSelbst.contains(w))
                        ZeigeOhneAktivieren(w);
                    else if (NimmtTastatur(w))
                        MerkeGeoeffnet(w, true);
                    else if (GibRuhefokus(w))
                        ZeigeOhneAktivieren(w);
                }
            return false;
        case QEvent::Hide:
            // A window opened again starts with the control its handler or the rule above
            // chooses, not with the one the user left it on (a button of the last use).
            if (ziel->isWidgetType()) {
                auto *w = static_cast<QWidget *>(ziel);
                if (w->isWindow() && NimmtTastatur(w)) {
                    if (QWidget *fokus = w->focusWidget(); fokus && fokus != w)
                        fokus->clearFocus();
                } else if (!w->isWindow()) {
                    MerkeSeitenwechsel(w);
                }
            }
            return false;
        case QEvent::FocusIn:
            if (ziel->isWidgetType()) {
                auto *w = static_cast<QWidget *>(ziel);
                // The window manager's focus for a window hidden just after its showing may come
                // after the hide: Qt then makes the hidden window the active one and focuses its
                // first control. That control is forgotten as the hide forgets it, or the window
                // opened again would start on it.
                if (!w->window()->isVisible() && NimmtTastatur(w->window())) {
                    QTimer::singleShot(0, w, [w] {
                        if (!w->window()->isVisible() && w->window()->focusWidget() == w)
                            w->clearFocus();
                    });
                    return false;
                }
                const Qt::FocusReason grund = static_cast<QFocusEvent *>(ereignis)->reason();
                if (NachSeitenwechsel(w, grund))
                    return true;
                return FolgeFokus(w, grund);
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Return or Enter on a focused button is a click on it. Check boxes and radio buttons keep
    // the desktop's way (Space ticks them, Return answers the window's default button).
    static bool DrueckeKnopf(QObject *ziel, const QKeyEvent &taste)
    {
        if (taste.key() != Qt::Key_Return && taste.key() != Qt::Key_Enter)
            return false;
        if ((taste.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *knopf = qobject_cast<QAbstractButton *>(ziel);
        if (!knopf || qobject_cast<QCheckBox *>(knopf) || qobject_cast<QRadioButton *>(knopf))
            return false;
        // The key was sent to the button as its window's focused control (not passed on to it
        // from a control inside it).
        if (knopf->window()->focusWidget() != knopf || !NimmtTab(knopf))
            return false;
        if (!taste.isAutoRepeat())
            knopf->click();
        return true;
    }

    // A main window that a layout shows again while the user works in another window of the
    // program, and a window the program shows on its own, asks the window manager not to give
    // it the keyboard as it maps (the Show is seen before the window is mapped).
    static void ZeigeOhneAktivieren(QWidget *fenster)
    {
        QWidget *aktiv = QApplication::activeWindow();
        QWindow *handle = fenster->windowHandle();
        if (!aktiv || aktiv == fenster || !aktiv->isVisible() || !handle || fenster->testAttribute(Qt::WA_ShowWithoutActivating))
            return;
        fenster->setAttribute(Qt::WA_ShowWithoutActivating, true);
        handle->setProperty("_q_showWithoutActivating", true);
        QTimer::singleShot(0, fenster, [fenster, handle = QPointer<QWindow>(handle)] {
            fenster->setAttribute(Qt::WA_ShowWithoutActivating, false);
            if (handle)
                handle->setProperty("_q_showWithoutActivating", QVariant());
        });
    }

    // The handler of the user's key or click runs now, until the event loop's next turn.
    void MerkeEingabe()
    {
        if (inEingabe)
            return;
        inEingabe = true;
        QTimer::singleShot(0, this, [this] { inEingabe = false; });
    }

    // Every window's focus is heard, that of an inactive window too (Qt sends no focus event
    // there, its window handle says the change).
    void BeobachteFokus(QWidget *fenster)
    {
        QWindow *handle = fenster->windowHandle();
        if (!handle || handle->property(kFokusGehoert).toBool())
            return;
        handle->setProperty(kFokusGehoert, true);
        connect(handle, &QWindow::focusObjectChanged, this,
                [this, fenster = QPointer<QWidget>(fenster)](QObject *objekt) { FokusGesetzt(fenster, objekt); });
    }

    // A text field given the focus in answer to the user's key or click in another window (a
    // keypad writes into an equation) brings its window to the front with the keys, so the key
    // typed next goes where the program sent the caret.
    void FokusGesetzt(QWidget *fenster, QObject *objekt)
    {
        MerkeProgrammwahl(fenster, objekt);
        if (!inEingabe || !fenster || !objekt || !objekt->isWidgetType() || !fenster->isVisible())
            return;
        auto *w = static_cast<QWidget *>(objekt);
        // The window the user clicked (the window manager may make it the active one only
        // after the click's answer has run), else the one the key was typed into.
        QWidget *quelle = Nutzerfenster();
        if (!quelle || quelle == fenster || w->window() != fenster || !NimmtText(w) || !KannFokus(w)
            || QApplication::activeModalWidget())
            return;
        // A window the answer shows (a layout shows the main window again) is left to the rule
        // for shown windows.
        if (gezeigt.contains(fenster))
            return;
        MerkeGeoeffnet(fenster, false);
    }

    // The control the program focused in `fenster` (a handler's choice): one focused while the
    // window is not the active one, and one given the focus from code in the active window
    // (`FolgeFokus`); Qt's own choice as the window becomes active is none. A window whose
    // focus is cleared (as it hides) has none. A focus step made while the window is not the
    // active one (a Reset answering a box, while the box still has the keys) is also the
    // window's own choice for its quiet control: it keeps it as it becomes active.
    void MerkeProgrammwahl(QWidget *fenster, QObject *objekt)
    {
        if (!fenster)
            return;
        auto *w = objekt && objekt->isWidgetType() ? static_cast<QWidget *>(objekt) : nullptr;
        if (!w || w == fenster || w->window() != fenster) {
            programmwahl.remove(fenster);
            return;
        }
        if (!fenster->isActiveWindow()) {
            programmwahl.insert(fenster, w);
            zuletzt.insert(fenster, w);
        }
    }

    // A window shown (`neu`), or given a text field's focus, in answer to the user's key or
    // click: once the answer's handler has run (it may name the control that takes the keys),
    // the last such window still shown is made the active one, a shown one before the others.
    void MerkeGeoeffnet(QWidget *fenster, bool neu)
    {
        geoeffnet.push_back({fenster, neu});
        if (geoeffnet.size() == 1)
            QTimer::singleShot(0, this, [this] { AktiviereGeoeffnetes(); });
    }

    void AktiviereGeoeffnetes()
    {
        std::vector<TGeoeffnet> fenster;
        fenster.swap(geoeffnet);
        // A window opened goes before a window given a text field's focus on the way.
        std::stable_partition(fenster.begin(), fenster.end(), [](const TGeoeffnet &g) { return !g.neu; });
        for (auto i = fenster.rbegin(); i != fenster.rend(); ++i) {
            QWidget *w = i->fenster;
            if (!w || !w->isVisible())
                continue;
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != w)
                return; // a box asked meanwhile keeps the keys
            // The control the window's handler focused keeps the caret the handler placed (an
            // object dialog's name field shows it behind the name); a field chosen here, or by
            // Qt as the window became active, is selected whole.
            QWidget *fokus = w->focusWidget();
            const bool vomHandler = KannFokus(fokus) && fokus->window() == w && programmwahl.value(w) == fokus;
            if (!vomHandler) {
                if (!KannFokus(fokus) || fokus->window() != w) {
                    fokus = ErsteWahl(w);
                    if (fokus)
                        fokus->setFocus(Qt::OtherFocusReason);
                }
                if (fokus && i->neu)
                    MarkiereText(fokus);
            }
            // The control chosen here is the window's own choice, which it keeps as it becomes
            // active.
            if (fokus)
                zuletzt.insert(w, fokus);
            GibTastenAn(w);
            return;
        }
    }

public:
    bool ImAntwort() const { return imAntwort; }
    // The window of the user's click, else the active one.
    QWidget *Nutzerfenster() const
    {
        QWidget *w = klickFenster ? klickFenster.data() : QApplication::activeWindow();
        return w && w->isVisible() ? w : nullptr;
    }

    // See `GibTasten`.
    void GibTastenAn(QWidget *fenster)
    {
        fenster->raise();
        // Asked of the window manager for the user, whose click or key this answers; Qt's own
        // request may be refused as a program taking the focus.
        if (!GibTastaturBeimSystem(fenster))
            fenster->activateWindow();
        nachfrage = fenster;
    }

private:
    // A window manager that gives the keyboard to another window meanwhile (a box that goes)
    // refuses an activation asked for before that: it is asked again once that window has
    // become active. The first activation, and the user's next key or click, end the wait.
    void FolgeNachfrage(QObject *ziel, const QEvent &ereignis)
    {
        if (!nachfrage)
            return;
        if ((ereignis.type() == QEvent::MouseButtonPress || ereignis.type() == QEvent::KeyPress) && ereignis.spontaneous()) {
            nachfrage = nullptr;
        } else if (ereignis.type() == QEvent::WindowActivate && ziel->isWidgetType() && static_cast<QWidget *>(ziel)->isWindow()) {
            const QPointer<QWidget> fenster = std::exchange(nachfrage, nullptr);
            if (fenster && ziel != fenster && fenster->isVisible() && !QApplication::activeModalWidget()
                && !GibTastaturBeimSystem(fenster))
                fenster->activateWindow();
        }
    }

    // Qt's own choice of a text field or a button in a window with a quiet control goes to
    // the quiet control: the focus passed on by a control being hidden or disabled (a Tab the
    // user did not type) and the first control given to a window activated without a focused
    // one. Return or Space typed next then presses nothing the user did not choose (a module
    // switch hides the focused control). When the quiet control cannot take it, the window
    // itself keeps the focus. A control the window had focused before gets the focus back as
    // ever.
    bool FolgeFokus(QWidget *w, Qt::FocusReason grund)
    {
        QWidget *fenster = w->window();
        if (grund == Qt::OtherFocusReason)
            programmwahl.insert(fenster, w);
        QWidget *ruhe = GibRuhefokus(fenster);
        if (ruhe && w != ruhe && (NimmtText(w) || Drueckbar(w))) {
            const bool weitergereicht = (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason) && !tabTaste;
            const bool gewaehlt = grund == Qt::ActiveWindowFocusReason && zuletzt.value(fenster) != w;
            if (weitergereicht || gewaehlt) {
                // A button's focus never goes to a quiet control that takes text: the keys
                // typed next would land in it.
                if (KannFokus(ruhe) && !(Drueckbar(w) && NimmtText(ruhe))) {
                    ruhe->setFocus(Qt::OtherFocusReason);
                    if (ruhe->hasFocus())
                        return true;
                }
                // Else the window keeps the keys: neither a button nor a text field the user
                // did not choose takes them (a full-screen field hidden by F11 passed them to the
                // range edit beside it, which took the next digit).
                fenster->setFocus(Qt::OtherFocusReason);
                return fenster->hasFocus();
            }
        }
        zuletzt.insert(fenster, w);
        return false;
    }

    // A page of a stack hidden while a control on it has its window's focus: Qt passes that
    // focus into the page shown next.
    void MerkeSeitenwechsel(QWidget *seite)
    {
        if (!seite->isHidden() || !qobject_cast<QStackedWidget *>(seite->parentWidget()))
            return;
        if (QWidget *fokus = seite->window()->focusWidget(); fokus && seite->isAncestorOf(fokus))
            seitenwechsel = seite;
    }

    // The focus Qt passes from the page being hidden into the page shown: the tab bar the user
    // clicked takes it, so a key typed next changes no term; else the field chosen shows its
    // caret behind its text. True when the tab bar took it.
    bool NachSeitenwechsel(QWidget *w, Qt::FocusReason grund)
    {
        QWidget *seite = seitenwechsel;
        auto *stapel = seite ? qobject_cast<QStackedWidget *>(seite->parentWidget()) : nullptr;
        if (!stapel || grund != Qt::OtherFocusReason || !stapel->isAncestorOf(w) || seite->isAncestorOf(w))
            return false;
        seitenwechsel = nullptr;
        auto *reiter = qobject_cast<QTabWidget *>(stapel->parentWidget());
        if (QTabBar *leiste = reiter ? reiter->tabBar() : nullptr; leiste && leiste == geklickteLeiste && KannFokus(leiste)) {
            leiste->setFocus(Qt::OtherFocusReason);
            if (leiste->hasFocus())
                return true;
        }
        if (NimmtText(w))
            SetzeMarkeAnsEnde(w);
        return false;
    }

    struct TGeoeffnet
    {
        QPointer<QWidget> fenster;
        bool neu;
    };

    static constexpr char kFokusGehoert[] = "schulmathe_fokusgehoert";
public:
    // The windows shown on their own in this answer (see `ZeigtSichVonSelbst`).
    QList<QPointer<QWidget>> vonSelbst;

private:
    bool imAntwort = false;
    bool tabTaste = false;
    QPointer<QWidget> nachfrage;
    bool inEingabe = false;
    // The windows shown since the user's last key or click.
    QList<QPointer<QWidget>> gezeigt;
    // The window of the user's last click (null after a key).
    QPointer<QWidget> klickFenster;
    // The tab bar the user's click in this answer went to.
    QPointer<QTabBar> geklickteLeiste;
    // The page hidden with the focus in this answer (`MerkeSeitenwechsel`).
    QPointer<QWidget> seitenwechsel;
    std::vector<TGeoeffnet> geoeffnet;
    QHash<const QWidget *, QPointer<QWidget>> zuletzt;
    QHash<const QWidget *, QPointer<QWidget>> programmwahl;
};

QPointer<TFokusregeln> regeln;

} // namespace

bool FokussiereSicher(QWidget *ziel)
{
    if (KannFokus(ziel)) {
        ziel->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (ziel)
        if (QWidget *ruhe = GibRuhefokus(ziel->window()); KannFokus(ruhe))
            ruhe->setFocus(Qt::OtherFocusReason);
    return false;
}

bool NimmtTexteingabe(const QWidget *w)
{
    return KannFokus(w) && NimmtText(w);
}

QWidget *GibErstesTextfeld(QWidget *fenster)
{
    if (!fenster)
        return nullptr;
    for (QWidget *w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain())
        if (w->window() == fenster && NimmtTab(w) && NimmtText(w))
            return w;
    return nullptr;
}

void SetzeMarkeAnsEnde(QWidget *w)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(w);
    if (auto *liste = qobject_cast<QComboBox *>(w); liste && liste->isEditable())
        edit = liste->lineEdit();
    else if (auto *feld = qobject_cast<QAbstractSpinBox *>(w))
        edit = feld->findChild<QLineEdit *>();
    if (edit)
        edit->end(false);
}

void SetzeRuhefokus(QWidget *steuerelement)
{
    if (steuerelement)
        Ruhefokusse().insert(steuerelement->window(), steuerelement);
}

void ZeigtSichVonSelbst(QWidget *fenster)
{
    if (regeln && fenster)
        regeln->vonSelbst.append(fenster);
}

void GibTasten(QWidget *fenster)
{
    if (!fenster)
        return;
    if (regeln) {
        regeln->GibTastenAn(fenster);
    } else {
        fenster->raise();
        fenster->activateWindow();
    }
}

QWidget *GibNutzerfenster()
{
    if (!regeln || !regeln->ImAntwort())
        return nullptr;
    return regeln->Nutzerfenster();
}

bool HatRuhefokus(const QWidget *fenster)
{
    return fenster && GibRuhefokus(fenster);
}

void InstalliereFokusregeln()
{
    if (!regeln && qApp)
        regeln = new TFokusregeln(qApp);
}

bool FokusregelnInstalliert()
{
    return regeln;
}

void EntferneFokusregeln()
{
    delete regeln;
}

THalteFokus::THalteFokus() : fokus_(QApplication::focusWidget())
{
    if (!fokus_)
        if (QWidget *aktiv = QApplication::activeWindow())
            fokus_ = aktiv->focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(fokus_.data())) {
        caret_ = edit->cursorPosition();
        auswahlAnfang_ = edit->selectionStart();
        auswahlLaenge_ = int(edit->selectedText().size());
    }
}

THalteFokus::~THalteFokus()
{
    QWidget *fokus = fokus_;
    if (!KannFokus(fokus) || !fokus->window()->isVisible())
        return;
    if (fokus->window()->focusWidget() != fokus)
        fokus->setFocus(Qt::OtherFocusReason);
    auto *edit = qobject_cast<QLineEdit *>(fokus);
    if (!edit || caret_ < 0)
        return;
    const int laenge = int(edit->text().size());
    if (auswahlLaenge_ > 0 && auswahlAnfang_ >= 0 && auswahlAnfang_ + auswahlLaenge_ <= laenge) {
        // The caret stays at the end of the selection it was at.
        if (caret_ == auswahlAnfang_)
            edit->setSelection(auswahlAnfang_ + auswahlLaenge_, -auswahlLaenge_);
        else
            edit->setSelection(auswahlAnfang_, auswahlLaenge_);
    } else {
        edit->setCursorPosition(std::min(caret_, laenge));
    }
}

namespace {
int laedtBeispiel = 0;
} // namespace

TBeispielLaedt::TBeispielLaedt()
{
    ++laedtBeispiel;
}

TBeispielLaedt::~TBeispielLaedt()
{
    if (--laedtBeispiel > 0)
        return;
    QWidget *fenster = QApplication::activeWindow();
    if (!fenster && regeln)
        fenster = regeln->Nutzerfenster();
    if (QWidget *feld = fenster ? fenster->focusWidget() : nullptr; NimmtTexteingabe(feld))
        SetzeMarkeAnsEnde(feld);
}
