#include "platform/window_frame.h"

#include "platform/window_filter.h"
#include "platform/window_system.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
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

// The corner of a frame of the size `aussen` centred on `flaeche`.
QPoint MittigeEcke(const QRect &flaeche, const QSize &aussen)
{
    return {flaeche.left() + (flaeche.width() - aussen.width()) / 2, flaeche.top() + (flaeche.height() - aussen.height()) / 2};
}

// The window's frame placed with its centre at the centre of `flaeche`.
void SetzeRahmenmitte(QWidget *fenster, const QRect &flaeche)
{
    SetzeRahmenecke(fenster, MittigeEcke(flaeche, fenster->size().grownBy(GibFensterrahmen(fenster))));
}

// Keeps a window centred while the window manager frames it: the frame guessed before may miss
// a part that this window's frame has not (the grip below a window that can be resized), a
// window manager under load may place the window before it has told its frame, and one that
// handles requests late may move it after the program has put it right. So the watch looks at
// the window as the window system has it, and asks again for the centred place while it stands
// elsewhere. A mouse button held down makes the window the user's (a drag of the title bar or an
// edge, which a loaded window manager may carry out only after the release); after a short time
// from its framing, and a longer one in any case, it is the user's too.
class TZentriereGerahmt : public QObject
{
public:
    TZentriereGerahmt(QWidget *fenster, const QRect &flaeche) : QObject(fenster), flaeche_(flaeche)
    {
        setObjectName(QStringLiteral("ZentriereGerahmt"));
        fenster->installEventFilter(this);
        uhr_.start();
        takt_.start(kTaktMs, this);
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel != parent())
            return false;
        switch (ereignis->type()) {
        case QEvent::Hide:
            Ende();
            break;
        case QEvent::Move:
            // The program placed the window elsewhere: that place holds.
            if (!ereignis->spontaneous()) {
                Ende();
                break;
            }
            [[fallthrough]];
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            // The window system has news of the window: a look once they are handled.
            if (!angefragt_) {
                angefragt_ = true;
                QTimer::singleShot(0, this, [this] {
                    angefragt_ = false;
                    Schaue();
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

protected:
    void timerEvent(QTimerEvent *) override { Schaue(); }

private:
    static constexpr int kTaktMs = 50;
    // How long after its framing, and after its showing in any case, the window is kept centred.
    static constexpr int kFristMs = 1500;
    static constexpr int kLaengsteFristMs = 10000;
    // How long an answer to a request may take before the request is made again, and how often.
    static constexpr int kAntwortMs = 500;
    static constexpr int kAnfragen = 6;

    void Schaue()
    {
        auto *fenster = static_cast<QWidget *>(parent());
        const qint64 jetzt = uhr_.elapsed();
        if (beendet_)
            return;
        if (jetzt > kLaengsteFristMs || (gerahmtSeit_ >= 0 && jetzt - gerahmtSeit_ > kFristMs)
            || MaustasteGedrueckt()) {
            Ende();
            return;
        }
        if (!fenster->isVisible())
            return;
        const std::optional<TSystemfenster> system = FrageFensterBeimSystem(fenster);
        if (!system) {
            // No window system to ask: Qt placed the window where it was asked to.
            Ende();
            return;
        }
        if (system->rahmen.isNull() || system->maximiert)
            return; // not framed yet, or the window manager holds it at its own size
        if (gerahmtSeit_ < 0)
            gerahmtSeit_ = jetzt;
        const QRect aussen = system->innen.marginsAdded(system->rahmen);
        const QPoint ecke = MittigeEcke(flaeche_, aussen.size());
        const QPoint ab = aussen.topLeft() - ecke;
        const bool gleichGross = aussen.size() == groesse_;
        groesse_ = aussen.size();
        // A window manager may nudge a window it maps by a pixel.
        if (ab.manhattanLength() <= 1) {
            zentriert_ = true;
            return;
        }
        // Moved off the centre at its size by the user, faster than a look could see the button
        // held (a held one ends the watch above).
        if (zentriert_ && gleichGross && VomNutzerBewegt(*system, false)) {
            Ende();
            return;
        }
        if (jetzt - letzteAnfrage_ < kAntwortMs)
            return;
        if (anfragen_ >= kAnfragen) {
            Ende();
            return;
        }
        ++anfragen_;
        letzteAnfrage_ = jetzt;
        FordereFensterrechteckAn(
            fenster, QRect(ecke + QPoint(system->rahmen.left(), system->rahmen.top()), system->innen.size()));
    }

    void Ende()
    {
        beendet_ = true;
        takt_.stop();
        parent()->removeEventFilter(this);
        // Unnamed at once: the window shown again before the deletion has come gets a watch of
        // its own.
        setObjectName(QString());
        deleteLater();
    }

    QRect flaeche_;
    QElapsedTimer uhr_;
    QBasicTimer takt_;
    qint64 gerahmtSeit_ = -1, letzteAnfrage_ = -kAntwortMs;
    QSize groesse_;
    int anfragen_ = 0;
    bool angefragt_ = false, beendet_ = false, zentriert_ = false;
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
// The window was framed by the window manager while it showed. Qt forgets a frame it knew when
// the window is mapped again, and learns it anew only later: a window hidden soon after its
// showing may have no frame in Qt's knowledge, though its inside is where the user saw it.
constexpr char kGerahmt[] = "schulmathe_gerahmt_beim_zeigen";

bool Gerahmt(const QWidget *w)
{
    return w->frameGeometry() != w->geometry();
}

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
        if ((typ != QEvent::Hide && typ != QEvent::Show && typ != QEvent::Move && typ != QEvent::Resize)
            || !ziel->isWidgetType())
            return false;
        auto *fenster = static_cast<QWidget *>(ziel);
        if (!fenster->isWindow())
            return false;
        if (fenster->isVisible() && Gerahmt(fenster) && !fenster->property(kGerahmt).toBool())
            fenster->setProperty(kGerahmt, true);
        if (typ == QEvent::Resize || ereignis->spontaneous())
            return false;
        switch (typ) {
        case QEvent::Hide:
            // Only a window the window manager had framed: its inside is where the user saw it
            // (before, Qt may hold the place asked for the frame as the inside's).
            if (HatEigenenPlatz(fenster) && (Gerahmt(fenster) || fenster->property(kGerahmt).toBool()))
                fenster->setProperty(kPlatz, fenster->geometry());
            fenster->setProperty(kGerahmt, QVariant());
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
