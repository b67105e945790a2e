#include "platform/focus_rules.h"

#include "platform/window_filter.h"
#include "platform/window_frame.h"

#include <QAbstractButton>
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
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// The control a window opened by the user starts with when its handler named none: its first
// edit in the Tab order, else its default button, else its first control that takes Tab.
QWidget *ErsteWahl(QWidget *fenster)
{
    QWidget *erstes = nullptr;
    for (QWidget *w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
        if (w->window() != fenster || !NimmtTab(w))
            continue;
        if (NimmtText(w))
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
            });
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::KeyPress: {
            auto *taste = static_cast<QKeyEvent *>(ereignis);
            if (ereignis->spontaneous())
                imAntwort = true;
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
            if (ereignis->spontaneous())
                imAntwort = true;
            return false;
        case QEvent::Show:
            if (imAntwort && ziel->isWidgetType())
                if (auto *w = static_cast<QWidget *>(ziel); w->isWindow()) {
                    if (NimmtTastatur(w))
                        MerkeGeoeffnet(w);
                    else if (GibRuhefokus(w))
                        ZeigeOhneAktivieren(w);
                }
            return false;
        case QEvent::FocusIn:
            if (ziel->isWidgetType())
                return FolgeFokus(static_cast<QWidget *>(ziel), static_cast<QFocusEvent *>(ereignis)->reason());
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
    // program asks the window manager not to give it the keyboard as it maps (the Show is seen
    // before the window is mapped).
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

    // A window shown in answer to the user's key or click: once the answer's handler has run
    // (it may name the control that takes the keys), the last such window still shown is made
    // the active one.
    void MerkeGeoeffnet(QWidget *fenster)
    {
        geoeffnet.push_back(fenster);
        if (geoeffnet.size() == 1)
            QTimer::singleShot(0, this, [this] { AktiviereGeoeffnetes(); });
    }

    void AktiviereGeoeffnetes()
    {
        std::vector<QPointer<QWidget>> fenster;
        fenster.swap(geoeffnet);
        for (auto i = fenster.rbegin(); i != fenster.rend(); ++i) {
            QWidget *w = *i;
            if (!w || !w->isVisible())
                continue;
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != w)
                return; // a box asked meanwhile keeps the keys
            QWidget *fokus = w->focusWidget();
            if (!KannFokus(fokus) || fokus->window() != w)
                if (QWidget *wahl = ErsteWahl(w))
                    wahl->setFocus(Qt::OtherFocusReason);
            w->raise();
            w->activateWindow();
            return;
        }
    }

    // Qt's own choice of a text field in a window with a quiet control goes to the quiet
    // control: the focus passed on by a control being hidden or disabled (a Tab the user did not
    // type) and the first control given to a window activated without a focused one. A control
    // the window had focused before gets the focus back as ever.
    bool FolgeFokus(QWidget *w, Qt::FocusReason grund)
    {
        QWidget *fenster = w->window();
        QWidget *ruhe = GibRuhefokus(fenster);
        if (ruhe && w != ruhe && NimmtText(w) && KannFokus(ruhe)) {
            const bool weitergereicht = (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason) && !tabTaste;
            const bool gewaehlt = grund == Qt::ActiveWindowFocusReason && zuletzt.value(fenster) != w;
            if (weitergereicht || gewaehlt) {
                ruhe->setFocus(Qt::OtherFocusReason);
                return ruhe->hasFocus();
            }
        }
        zuletzt.insert(fenster, w);
        return false;
    }

    bool imAntwort = false;
    bool tabTaste = false;
    std::vector<QPointer<QWidget>> geoeffnet;
    QHash<const QWidget *, QPointer<QWidget>> zuletzt;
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

void SetzeRuhefokus(QWidget *steuerelement)
{
    if (steuerelement)
        Ruhefokusse().insert(steuerelement->window(), steuerelement);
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
