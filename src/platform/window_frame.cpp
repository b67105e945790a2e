#include "platform/window_frame.h"

#include "platform/window_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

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

// The window's frame placed with its centre at the centre of `flaeche`.
void SetzeRahmenmitte(QWidget *fenster, const QRect &flaeche)
{
    const QSize aussen = fenster->size().grownBy(GibFensterrahmen(fenster));
    SetzeRahmenecke(fenster, QPoint(flaeche.left() + (flaeche.width() - aussen.width()) / 2,
                                    flaeche.top() + (flaeche.height() - aussen.height()) / 2));
}

// Keeps a window centred while the window manager frames it: the frame guessed before may miss
// a part that this window's frame has not (the grip below a window that can be resized), and a
// window manager under load may place the window before it has told its frame. What the window
// manager does on its own comes with a frame that is new to the window and shifts the window by
// less than the frame's width; each such placement that left the frame off the centre is put
// right. Any other move or resize is the user's (a drag of the title bar or an edge): from then
// on, and after a short time in any case, the window is the user's to move.
class TZentriereGerahmt : public QObject
{
public:
    TZentriereGerahmt(QWidget *fenster, const QRect &flaeche) : QObject(fenster), flaeche_(flaeche)
    {
        setObjectName(QStringLiteral("ZentriereGerahmt"));
        fenster->installEventFilter(this);
        // The short time runs from the window manager's frame: on a loaded machine the frame
        // may come seconds after the show.
        QTimer::singleShot(kLaengsteFristMs, this, [this] { Ende(); });
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        auto *fenster = static_cast<QWidget *>(parent());
        if (ziel != fenster)
            return false;
        const QEvent::Type typ = ereignis->type();
        if (typ == QEvent::Hide) {
            Ende();
        } else if (typ == QEvent::Move || typ == QEvent::Resize || typ == QEvent::Paint
                   || typ == QEvent::WindowActivate) {
            const QRect aussen = fenster->frameGeometry(), innen = fenster->geometry();
            if (aussen == innen)
                return false; // not framed yet
            if (!gerahmt) {
                gerahmt = true;
                QTimer::singleShot(kFristMs, this, [this] { Ende(); });
            }
            const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(),
                                  aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
            const QPoint ab = aussen.center() - flaeche_.center();
            const bool mittig = ab.manhattanLength() <= 1;
            // A frame drawn other than guessed shifts the window by no more than its own width.
            const bool vomRahmen = std::abs(ab.x()) <= rahmen.left() + rahmen.right()
                                   && std::abs(ab.y()) <= rahmen.top() + rahmen.bottom();
            // A window manager that maps a window again may still nudge it by a pixel or two;
            // a drag by the user goes past the window manager's drag threshold first.
            const bool angestossen = ab.manhattanLength() <= kAnstossPx;
            if ((rahmen != rahmen_ && vomRahmen) || (angestossen && !mittig)) {
                rahmen_ = rahmen;
                if (!mittig)
                    SetzeRahmenmitte(fenster, flaeche_);
            } else if (!mittig && (typ == QEvent::Move || typ == QEvent::Resize)) {
                Ende();
            }
        }
        return false;
    }

private:
    static constexpr int kFristMs = 1500;
    static constexpr int kLaengsteFristMs = 10000;
    // Smaller than any window manager's drag threshold (openbox: 8 px).
    static constexpr int kAnstossPx = 3;

    void Ende()
    {
        parent()->removeEventFilter(this);
        // Unnamed at once: the window shown again before the deletion has come gets a watch of
        // its own.
        setObjectName(QString());
        deleteLater();
    }

    QRect flaeche_;
    // The frame the window had at the last look; none before the window manager framed it.
    QMargins rahmen_;
    bool gerahmt = false;
};

} // namespace

void ZentriereRahmen(QWidget *fenster, const QRect &flaeche)
{
    if (!fenster || flaeche.isEmpty())
        return;
    SetzeRahmenmitte(fenster, flaeche);
    // A window the window manager will frame is watched even while no frame is known yet (the
    // first window placed before any other was framed stands by its inside till then).
    const bool rahmen = !Rahmenersatz() && fenster->isWindow() && !fenster->isFullScreen()
                        && !fenster->windowFlags().testFlag(Qt::FramelessWindowHint) && IstEigenstaendigesFenster(fenster);
    if (rahmen && !fenster->findChild<QObject *>(QStringLiteral("ZentriereGerahmt"), Qt::FindDirectChildrenOnly))
        new TZentriereGerahmt(fenster, flaeche);
}

bool IstEigenstaendigesFenster(const QWidget *fenster)
{
    switch (fenster->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

namespace {

// The window's inside when it was hidden, on the screen.
constexpr char kPlatz[] = "schulmathe_platz_beim_verbergen";

bool HatEigenenPlatz(const QWidget *w)
{
    return IstEigenstaendigesFenster(w)
           && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

class TFensterplatzregel : public TAnwendungsfilter
{
public:
    using TAnwendungsfilter::TAnwendungsfilter;

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const QEvent::Type typ = ereignis->type();
        if ((typ != QEvent::Hide && typ != QEvent::Show && typ != QEvent::Move) || !ziel->isWidgetType()
            || ereignis->spontaneous())
            return false;
        auto *fenster = static_cast<QWidget *>(ziel);
        if (!fenster->isWindow())
            return false;
        switch (typ) {
        case QEvent::Hide:
            // Only a window the window manager had framed: its inside is where the user saw it.
            if (HatEigenenPlatz(fenster) && fenster->frameGeometry() != fenster->geometry())
                fenster->setProperty(kPlatz, fenster->geometry());
            break;
        case QEvent::Move:
            // The program placed the hidden window anew (Qt delivers that move as the window
            // shows, before its show): that place holds. The window manager's moves of a hidden
            // window come from the window system and are not the program's.
            if (!fenster->isVisible() || fenster->testAttribute(Qt::WA_PendingMoveEvent))
                fenster->setProperty(kPlatz, QVariant());
            break;
        case QEvent::Show: {
            const QVariant platz = fenster->property(kPlatz);
            fenster->setProperty(kPlatz, QVariant());
            // Placed by its inside, which Qt hands on as it is whether it knows the frame or not.
            if (platz.isValid() && HatEigenenPlatz(fenster))
                fenster->setGeometry(QRect(platz.toRect().topLeft(), fenster->size()));
            break;
        }
        default:
            break;
        }
        return false;
    }
};

QPointer<TFensterplatzregel> platzregel;

} // namespace

void InstalliereFensterplatzregel()
{
    if (!platzregel && qApp)
        platzregel = new TFensterplatzregel(qApp);
}
