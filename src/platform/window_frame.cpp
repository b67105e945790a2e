#include "platform/window_frame.h"

#include <QEvent>
#include <QWidget>

namespace {

std::optional<QMargins> &Rahmenersatz()
{
    static std::optional<QMargins> rahmen;
    return rahmen;
}

// The last frame the window manager gave a window of the program.
QMargins &BekannterRahmen()
{
    static QMargins rahmen;
    return rahmen;
}

} // namespace

QMargins GibFensterrahmen(const QWidget *fenster)
{
    if (!fenster || !fenster->isWindow() || fenster->isFullScreen()
        || fenster->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (Rahmenersatz())
        return *Rahmenersatz();
    const QRect rahmen = fenster->frameGeometry(), innen = fenster->geometry();
    const QMargins eigener(innen.left() - rahmen.left(), innen.top() - rahmen.top(),
                           rahmen.right() - innen.right(), rahmen.bottom() - innen.bottom());
    if (!eigener.isNull()) {
        BekannterRahmen() = eigener;
        return eigener;
    }
    // Framed once, a window keeps its frame in Qt's knowledge.
    return BekannterRahmen();
}

QRect GibRahmenrechteck(const QWidget *fenster)
{
    return fenster ? fenster->geometry().marginsAdded(GibFensterrahmen(fenster)) : QRect();
}

void SetzeRahmenecke(QWidget *fenster, const QPoint &ecke)
{
    if (!fenster)
        return;
    // Qt places the frame itself when it knows the frame, and for a window not made yet (the
    // window manager frames it at that place); a window made but not framed yet is placed
    // by its inside.
    const bool rahmenBekannt = fenster->frameGeometry() != fenster->geometry();
    if (!Rahmenersatz() && (rahmenBekannt || !fenster->testAttribute(Qt::WA_WState_Created))) {
        fenster->move(ecke);
        return;
    }
    const QMargins rahmen = GibFensterrahmen(fenster);
    if (rahmen.isNull()) {
        fenster->move(ecke);
        return;
    }
    const QPoint innen = ecke + QPoint(rahmen.left(), rahmen.top());
    if (fenster->geometry().topLeft() != innen)
        fenster->setGeometry(QRect(innen, fenster->size()));
}

void SetzeFensterrahmen(std::optional<QMargins> rahmen)
{
    Rahmenersatz() = rahmen;
}

namespace {

// Centres a window once more when the window manager has framed it: the frame guessed before
// may miss a part that this window's frame has not (the grip below a window that can be
// resized), and the window would open a few pixels off the place of every later opening.
class TZentriereGerahmt : public QObject
{
public:
    TZentriereGerahmt(QWidget *fenster, const QRect &flaeche) : QObject(fenster), flaeche_(flaeche)
    {
        setObjectName(QStringLiteral("ZentriereGerahmt"));
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        auto *fenster = static_cast<QWidget *>(parent());
        if (ziel != fenster)
            return false;
        const QEvent::Type typ = ereignis->type();
        const bool gerahmt = (typ == QEvent::Move || typ == QEvent::Resize || typ == QEvent::Paint
                              || typ == QEvent::WindowActivate)
                             && fenster->frameGeometry() != fenster->geometry();
        if (gerahmt || typ == QEvent::Hide) {
            fenster->removeEventFilter(this);
            deleteLater();
            if (gerahmt)
                ZentriereRahmen(fenster, flaeche_);
        }
        return false;
    }

private:
    QRect flaeche_;
};

} // namespace

void ZentriereRahmen(QWidget *fenster, const QRect &flaeche)
{
    if (!fenster || flaeche.isEmpty())
        return;
    const QMargins rahmen = GibFensterrahmen(fenster);
    const QSize aussen = fenster->size().grownBy(rahmen);
    SetzeRahmenecke(fenster, QPoint(flaeche.left() + (flaeche.width() - aussen.width()) / 2,
                                    flaeche.top() + (flaeche.height() - aussen.height()) / 2));
    const bool geschaetzt = !Rahmenersatz() && !rahmen.isNull() && fenster->frameGeometry() == fenster->geometry();
    if (geschaetzt && !fenster->findChild<QObject *>(QStringLiteral("ZentriereGerahmt"), Qt::FindDirectChildrenOnly))
        new TZentriereGerahmt(fenster, flaeche);
}
