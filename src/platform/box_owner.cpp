#include "platform/box_owner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// The rule: sees every dialog as it is shown, before its window is mapped.
class TBoxbesitzer : public QObject
{
public:
    explicit TBoxbesitzer(QObject *eltern) : QObject(eltern) { qApp->installEventFilter(this); }
    ~TBoxbesitzer() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show)
            if (auto *box = qobject_cast<QDialog *>(ziel); box && box->isWindow() && box->isModal())
                OrdneZu(box);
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
        fenster->setTransientParent(besitzer->windowHandle());
    }

    // A box that closes gives the keyboard back to the window it belongs to (a chooser or
    // calculator asked from a dialog kept on top would leave it to whichever window the window
    // manager picks).
    void GibZurueck(QDialog *box)
    {
        const QWindow *fenster = box->windowHandle();
        const QWindow *besitzer = fenster ? fenster->transientParent() : nullptr;
        if (!besitzer)
            return;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != box && w->windowHandle() == besitzer && w->isVisible()) {
                // Asked once the box's own end has run (Qt may activate the box's parent).
                rueckgabe = w;
                QTimer::singleShot(0, this, [this] {
                    if (rueckgabe && rueckgabe->isVisible())
                        rueckgabe->activateWindow();
                });
                return;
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
