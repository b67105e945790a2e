#include "platform/box_owner.h"

#include "platform/focus_rules.h"
#include "platform/window_filter.h"
#include "platform/window_frame.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QMenu>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The property a window keeps its owner in (see `SetzeBesitzer`), and a box the window it was
// asked from.
constexpr char kBesitzer[] = "schulmathe_besitzer";
constexpr char kFrager[] = "schulmathe_frager";

// The window held in the property `name` of `fenster`, while it is still one of the program's
// windows `alle`.
QWidget *GibFensterAus(const QWidget *fenster, const char *name, const QWidgetList &alle)
{
    auto *besitzer = qvariant_cast<QObject *>(fenster->property(name));
    if (!besitzer)
        return nullptr;
    const auto treffer = std::find(alle.begin(), alle.end(), besitzer);
    return treffer != alle.end() ? *treffer : nullptr;
}

void HaengeAn(QWidget *fenster, const QWidget *besitzer)
{
    QWindow *eigen = fenster->windowHandle();
    if (eigen && besitzer && besitzer != fenster && besitzer->windowHandle())
        eigen->setTransientParent(besitzer->windowHandle());
}

// A shown window of the program other than `box` that stays on top; null when none is.
QWidget *GibObenFenster(const QWidget *box)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != box && w->isVisible() && w->windowHandle() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            return w;
    return nullptr;
}

// Qt's own placement of a dialog centred over a window (by frames, inside the screen), reached
// through its member pointer: a dialog placed so before its show keeps the place.
struct TDialogplatz : QDialog
{
    static void Zentriere(QDialog *box, QWidget *ueber)
    {
        void (QDialog::*platziere)(QWidget *) = &TDialogplatz::adjustPosition;
        (box->*platziere)(ueber);
    }
};

// The rule: sees every dialog as it is shown, before its window is mapped.
class TBoxbesitzer : public TAnwendungsfilter
{
public:
    using TAnwendungsfilter::TAnwendungsfilter;

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show && ziel->isWidgetType()) {
            auto *fenster = static_cast<QWidget *>(ziel);
            // A window shown after a box closed takes the keys typed after it.
            if (fenster->isWindow())
                ausstehend = false;
            if (auto *box = qobject_cast<QDialog *>(ziel); box && box->isWindow() && box->isModal()) {
                OrdneZu(box);
            } else if (fenster->isWindow()) {
                ++zeigungen;
                if (const QWidget *besitzer = GibFensterAus(fenster, kBesitzer, QApplication::topLevelWidgets()))
                    HaengeAn(fenster, besitzer);
                MerkeFrager(fenster);
            }
        }
        if (ereignis->type() == QEvent::Hide && ziel->isWidgetType())
            if (auto *fenster = static_cast<QWidget *>(ziel); fenster->isWindow()) {
                auto *box = qobject_cast<QDialog *>(ziel);
                // A box gives the keys back always, another window when it had them (Qt may
                // have taken them from it as it hides).
                if ((box && box->isModal()) || fenster->isActiveWindow() || fenster == letztesAktiv)
                    GibZurueck(fenster);
            }
        // Keys typed at once after the key that closed a window, before the keyboard is back
        // where it is given (the window system still sends them to the closed window, or to the
        // one the window manager made active meanwhile), go to the window it gives them to, until
        // that one is active or the user presses a button of the mouse.
        if (ereignis->type() == QEvent::MouseButtonPress && ereignis->spontaneous())
            ausstehend = false;
        if ((ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::KeyRelease) && ereignis->spontaneous()
            && ziel->isWindowType() && zurueckAn && zurueckAn->isVisible() && zurueckAn->windowHandle()
            && ziel != zurueckAn->windowHandle() && !QApplication::activeModalWidget()
            && ((geschlossen && ziel == geschlossen->windowHandle() && !geschlossen->isVisible())
                || (ausstehend && !zurueckAn->isActiveWindow()))) {
            const std::unique_ptr<QEvent> taste(ereignis->clone());
            QCoreApplication::sendEvent(zurueckAn->windowHandle(), taste.get());
            return true;
        }
        if (ereignis->type() == QEvent::WindowActivate && ziel->isWidgetType() && static_cast<QWidget *>(ziel)->isWindow()) {
            letztesAktiv = static_cast<QWidget *>(ziel);
            if (ziel == zurueckAn)
                ausstehend = false;
            HebeBesesseneAn();
        }
        return false;
    }

private:
    static void OrdneZu(QDialog *box)
    {
        QWindow *fenster = box->windowHandle();
        if (!fenster)
            return;
        QWidget *besitzer = GibFragendesFenster(box->parentWidget());
        if (!besitzer || besitzer == box)
            return;
        besitzer = besitzer->window();
        if (besitzer == box || !besitzer->windowHandle())
            return;
        box->setProperty(kFrager, QVariant::fromValue<QObject *>(besitzer));
        // Owned by a window kept on top, the box is kept on top as well and opens above all of
        // them.
        QWidget *oben = besitzer->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? besitzer : GibObenFenster(box);
        fenster->setTransientParent((oben ? oben : besitzer)->windowHandle());
        if (qobject_cast<QColorDialog *>(box) || qobject_cast<QFontDialog *>(box)) {
            TDialogplatz::Zentriere(box, besitzer);
            // Kept at that place as the centred windows are: on a loaded machine the window
            // manager now and then maps a chooser at the screen's corner, though Qt has asked
            // for this place. Inside the screen by the frame the window manager draws (Qt keeps
            // it there by a guessed frame, and at the size before the chooser took the scale).
            const QScreen *schirm = besitzer->screen();
            ZentriereRahmen(box, QRect(box->pos(), box->size().grownBy(GibFensterrahmen(box))),
                            schirm ? schirm->availableGeometry() : QRect());
        }
    }

    // Every shown window that belongs to a shown owner is raised above the windows: a window
    // manager that raises an owner as it becomes active, or as a box that belonged to it goes,
    // may leave the window it owns under it.
    static void HebeBesesseneAn()
    {
        const QWidgetList alle = QApplication::topLevelWidgets();
        for (QWidget *w : alle)
            if (w->isVisible())
                if (const QWidget *besitzer = GibFensterAus(w, kBesitzer, alle); besitzer && besitzer->isVisible())
                    w->raise();
    }

    // A window of the program other than the main windows, shown while another of its windows
    // has the keys (or in answer to a click in it), was opened from that one.
    static void MerkeFrager(QWidget *fenster)
    {
        if (fenster->windowType() == Qt::Popup || fenster->windowType() == Qt::ToolTip
            || fenster->windowType() == Qt::SplashScreen || qobject_cast<QMenu *>(fenster) || HatRuhefokus(fenster))
            return;
        QWidget *aktiv = GibNutzerfenster();
        if (!aktiv)
            aktiv = QApplication::activeWindow();
        fenster->setProperty(kFrager, aktiv && aktiv != fenster && aktiv->isVisible()
                                          ? QVariant::fromValue<QObject *>(aktiv) : QVariant());
    }

    // A box, or another window the user closes, gives the keyboard back to the window it was
    // asked or opened from (a chooser or calculator asked from a dialog kept on top would leave
    // it to whichever window the window manager picks); when that one is gone as well (a
    // dialog that hides the window it came from), to the window that one came from.
    void GibZurueck(QWidget *box)
    {
        QWidget *frager = GibFensterAus(box, kFrager, QApplication::topLevelWidgets());
        if (qobject_cast<QDialog *>(box) && static_cast<QDialog *>(box)->isModal())
            box->setProperty(kFrager, QVariant());
        for (int tiefe = 0; frager && frager != box && !frager->isVisible() && tiefe < 8; ++tiefe)
            frager = GibFensterAus(frager, kFrager, QApplication::topLevelWidgets());
        if (frager && frager != box && frager->isVisible()) {
            geschlossen = box;
            zurueckAn = frager;
            ausstehend = qobject_cast<QDialog *>(box) && static_cast<QDialog *>(box)->isModal();
            // Asked once the box's own end has run (Qt may activate the box's parent). A window
            // that is not a box leaves the keys to a window shown meanwhile (in the same answer),
            // or made active.
            const bool istBox = qobject_cast<QDialog *>(box) && static_cast<QDialog *>(box)->isModal();
            QTimer::singleShot(0, frager, [this, frager, istBox, geschlossen = QPointer<QWidget>(box), stand = zeigungen] {
                QWidget *aktiv = QApplication::activeWindow();
                const bool vergeben = stand != zeigungen || (aktiv && aktiv != geschlossen && aktiv != frager && aktiv->isVisible());
                if (frager->isVisible() && (istBox || !vergeben))
                    GibTasten(frager);
                HebeBesesseneAn();
            });
        }
    }

public:
    // The window that closed last with the keys, and the window it gave them back to; whether
    // that one has not had them yet.
    QPointer<QWidget> geschlossen, zurueckAn;
    bool ausstehend = false;

private:
    // The windows other than boxes shown so far.
    int zeigungen = 0;
    // The window of the program that became active last.
    QPointer<QWidget> letztesAktiv;
};

QPointer<TBoxbesitzer> regel;

} // namespace

QWidget *GibFragendesFenster(const QWidget *frager)
{
    if (QWidget *aktiv = QApplication::activeWindow(); aktiv && aktiv->isVisible())
        return aktiv;
    if (frager && frager->window()->isVisible())
        return frager->window();
    return nullptr;
}

QWidget *GibTastenempfaenger()
{
    if (QWidget *fokus = QApplication::focusWidget(); fokus && fokus->window()->isVisible())
        return fokus;
    // Between the close and the window manager's answer no shown window is active.
    if (const QWidget *aktiv = QApplication::activeWindow(); aktiv && aktiv->isVisible())
        return nullptr;
    if (!regel || !regel->geschlossen || regel->geschlossen->isVisible() || !regel->zurueckAn
        || !regel->zurueckAn->isVisible())
        return nullptr;
    QWidget *fokus = regel->zurueckAn->focusWidget();
    return fokus ? fokus : regel->zurueckAn.data();
}

void SetzeBesitzer(QWidget *fenster, QWidget *besitzer)
{
    if (!fenster)
        return;
    fenster->setProperty(kBesitzer, QVariant::fromValue<QObject *>(besitzer ? besitzer->window() : nullptr));
    if (besitzer && fenster->isVisible())
        HaengeAn(fenster, besitzer->window());
}

void InstalliereBoxbesitzer()
{
    if (!regel && qApp)
        regel = new TBoxbesitzer(qApp);
}

bool BoxbesitzerInstalliert()
{
    return regel;
}

void EntferneBoxbesitzer()
{
    delete regel;
}
