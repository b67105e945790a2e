#include "platform/box_owner.h"

#include "platform/window_filter.h"
#include "platform/window_frame.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// The property a window keeps its owner in (see `SetzeBesitzer`), and a box the window it was
// asked from.
constexpr char kBesitzer[] = "schulmathe_besitzer";
constexpr char kFrager[] = "schulmathe_frager";

// The window held in the property `name` of `fenster`, while it is still one of the program's
// windows.
QWidget *GibFensterAus(const QWidget *fenster, const char *name)
{
    auto *besitzer = qvariant_cast<QObject *>(fenster->property(name));
    if (!besitzer)
        return nullptr;
    const QWidgetList alle = QApplication::topLevelWidgets();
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
            if (auto *box = qobject_cast<QDialog *>(ziel); box && box->isWindow() && box->isModal())
                OrdneZu(box);
            else if (fenster->isWindow())
                if (const QWidget *besitzer = GibFensterAus(fenster, kBesitzer))
                    HaengeAn(fenster, besitzer);
        }
        if (ereignis->type() == QEvent::Hide)
            if (auto *box = qobject_cast<QDialog *>(ziel); box && box->isWindow() && box->isModal())
                GibZurueck(box);
        if (rueckgabe)
            FolgeRueckgabe(ziel, ereignis->type());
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

    // A box that closes gives the keyboard back to the window it belongs to (a chooser or
    // calculator asked from a dialog kept on top would leave it to whichever window the window
    // manager picks).
    void GibZurueck(QDialog *box)
    {
        QWidget *frager = GibFensterAus(box, kFrager);
        box->setProperty(kFrager, QVariant());
        if (frager && frager != box && frager->isVisible()) {
            // Asked once the box's own end has run (Qt may activate the box's parent).
            rueckgabe = frager;
            QTimer::singleShot(0, this, [this] {
                if (rueckgabe && rueckgabe->isVisible())
                    rueckgabe->activateWindow();
            });
        }
    }

    // A window manager that gives the keyboard to another window as the box goes refuses an
    // activation asked for before that: it is asked again once that window has become active.
    // The user's next key or click ends the wait.
    void FolgeRueckgabe(QObject *ziel, QEvent::Type art)
    {
        if (art == QEvent::MouseButtonPress || art == QEvent::KeyPress) {
            rueckgabe = nullptr;
        } else if (art == QEvent::WindowActivate && ziel->isWidgetType() && static_cast<QWidget *>(ziel)->isWindow()) {
            const QPointer<QWidget> besitzer = std::exchange(rueckgabe, nullptr);
            if (besitzer && ziel != besitzer && besitzer->isVisible())
                besitzer->activateWindow();
        }
    }

    QPointer<QWidget> rueckgabe;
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
