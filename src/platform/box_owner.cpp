#include "platform/box_owner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
