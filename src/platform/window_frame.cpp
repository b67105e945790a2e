#include "platform/window_frame.h"

#include "platform/window_filter.h"
#include "platform/window_system.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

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

// The name of a window's watch that keeps its frame in place.
constexpr char kRahmenplatzName[] = "HalteRahmenplatz";

// The name of a window's last placement rule (kept while the window stands where it put it).
constexpr char kRegelName[] = "GemerkteRahmenregel";

// A window's last placement rule and the frame corner it gave, as long as neither the user nor
// the program has placed the window elsewhere since. The window manager may move it on its own
// (it pushes a window that grew past the screen's edge back onto the screen): that is no other
// place of the user's or the program's, and the window stays the rule's. A move the window system
// reports while a mouse button is held on the window's frame or the pointer stands on its title
// bar is the user's drag.
class TGemerkteRegel : public QObject
{
public:
    TGemerkteRegel(QWidget *fenster, TRahmenregel regel) : QObject(fenster), regel(std::move(regel))
    {
        setObjectName(QLatin1String(kRegelName));
        fenster->installEventFilter(this);
    }

    // The rule's place reached: the inside's place as Qt has it then.
    void Erreicht()
    {
        erreicht = true;
        innen = static_cast<QWidget *>(parent())->geometry().topLeft();
    }

    // Whether the window still stands where the rule (or the window manager after it) put it:
    // not dragged by the user, and not moved by the program (Qt has the place the program asks
    // for at once, the window manager's only once the window system has told it).
    bool StehtNachRegel() const
    {
        return erreicht && !gezogen && static_cast<QWidget *>(parent())->geometry().topLeft() == innen;
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel != parent() || ereignis->type() != QEvent::Move || !ereignis->spontaneous() || !erreicht || gezogen)
            return false;
        auto *fenster = static_cast<QWidget *>(parent());
        if (!fenster->isVisible())
            return false;
        const std::optional<TSystemfenster> system = FrageFensterBeimSystem(fenster);
        if (system && VomNutzerBewegt(*system, MaustasteGedrueckt() && ZeigerAufRahmen(*system)))
            gezogen = true;
        else
            innen = fenster->geometry().topLeft();
        return false;
    }

    TRahmenregel regel;

private:
    QPoint innen;
    bool erreicht = false, gezogen = false;
};

TGemerkteRegel *GemerkteRegel(const QWidget *fenster)
{
    return fenster ? fenster->findChild<TGemerkteRegel *>(QLatin1String(kRegelName), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

// The window is the user's or stands where the program put it otherwise: its rule is forgotten.
void VergissRegel(QWidget *fenster)
{
    delete GemerkteRegel(fenster);
}

// The frame Qt knows for the window, when it knows one. Qt reads it once from the window
// manager's frame window and keeps it: read while the window manager has just made that frame
// (one pixel wide, the window at its corner), it is a frame smaller than the window, which no
// window has.
std::optional<QMargins> QtsRahmen(const QWidget *fenster)
{
    const QRect rahmen = fenster->frameGeometry(), innen = fenster->geometry();
    const QMargins eigener(innen.left() - rahmen.left(), innen.top() - rahmen.top(),
                           rahmen.right() - innen.right(), rahmen.bottom() - innen.bottom());
    if (eigener.isNull() || eigener.left() < 0 || eigener.top() < 0 || eigener.right() < 0 || eigener.bottom() < 0)
        return std::nullopt;
    return eigener;
}

} // namespace

QMargins GibFensterrahmen(const QWidget *fenster)
{
    if (!fenster || !fenster->isWindow() || fenster->isFullScreen()
        || fenster->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (Rahmenersatz())
        return *Rahmenersatz();
    if (const std::optional<QMargins> eigener = QtsRahmen(fenster)) {
        BekannterRahmen() = *eigener;
        return *eigener;
    }
    // Framed once, a window keeps its frame in Qt's knowledge.
    return BekannterRahmen();
}

QRect GibRahmenrechteck(const QWidget *fenster)
{
    return fenster ? fenster->geometry().marginsAdded(GibFensterrahmen(fenster)) : QRect();
}

namespace {
// The frame corner the program last asked for a hidden window, and Qt's place of the window
// right after. A window manager under load releases a window hidden just before (it takes it out
// of its frame and leaves it at the frame's corner) only after that: the release overwrites the
// place asked, and its place is kept then as the window manager's (kFreigabe) until the window
// shows, which puts the window at the corner asked after all.
constexpr char kVerlangteEcke[] = "schulmathe_verlangte_ecke";
constexpr char kVerlangterPlatz[] = "schulmathe_verlangter_platz";
constexpr char kFreigabe[] = "schulmathe_platz_der_freigabe";

void SetzeRahmeneckeJetzt(QWidget *fenster, const QPoint &ecke);
} // namespace

void SetzeRahmenecke(QWidget *fenster, const QPoint &ecke)
{
    if (!fenster)
        return;
    SetzeRahmeneckeJetzt(fenster, ecke);
    const bool verborgen = fenster->isWindow() && fenster->testAttribute(Qt::WA_WState_Created) && !fenster->isVisible();
    fenster->setProperty(kVerlangteEcke, verborgen ? QVariant(ecke) : QVariant());
    fenster->setProperty(kVerlangterPlatz, verborgen ? QVariant(fenster->geometry().topLeft()) : QVariant());
    fenster->setProperty(kFreigabe, QVariant());
}

namespace {
void SetzeRahmeneckeJetzt(QWidget *fenster, const QPoint &ecke)
{
    // Qt places the frame itself when it knows the frame, and for a window not made yet (the
    // window manager frames it at that place); a window made but not framed yet is placed
    // by its inside.
    const bool rahmenBekannt = QtsRahmen(fenster).has_value();
    const bool gemacht = fenster->testAttribute(Qt::WA_WState_Created);
    if (!Rahmenersatz() && ((rahmenBekannt && gemacht) || (!gemacht && !rahmenBekannt))) {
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
} // namespace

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

// Keeps a window's frame at the corner its rule gives for the frame's size, from the window's
// showing until the window manager has framed it. The window's own show and the scale it takes
// as it shows may resize it before it is mapped: each such resize places it again at once, so it
// is mapped where it belongs. The frame guessed before may miss a part that this window's frame
// has not (the grip below a window that can be resized), a window manager under load may place
// the window before it has told its frame, and one that handles requests late may move it after
// the program has put it right. So the watch looks at the window as the window system has it,
// and asks again for the rule's place while it stands elsewhere. A mouse button held down on its
// frame makes the window the user's (a drag of the title bar or an edge, which a loaded window
// manager may carry out only after the release); after a short time from its framing, and a
// longer one in any case, it is the user's too. A move of the program's own places it elsewhere for good.
class THalteRahmenplatz : public QObject
{
public:
    THalteRahmenplatz(QWidget *fenster, TRahmenregel regel) : QObject(fenster), regel_(std::move(regel))
    {
        setObjectName(QLatin1String(kRahmenplatzName));
        fenster->installEventFilter(this);
        uhr_.start();
        takt_.start(kTaktMs, this);
    }

    void SetzeRegel(TRahmenregel regel) { regel_ = std::move(regel); }

    // The window's frame placed by the rule for its size now.
    void Setze()
    {
        auto *fenster = static_cast<QWidget *>(parent());
        const QPoint ecke = regel_(fenster->size().grownBy(GibFensterrahmen(fenster)));
        setzt_ = true;
        SetzeRahmenecke(fenster, ecke);
        setzt_ = false;
        gesetzt_ = fenster->geometry().topLeft();
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel != parent())
            return false;
        switch (ereignis->type()) {
        case QEvent::Hide:
            Ende(kBehalten);
            break;
        case QEvent::Show:
            if (!ereignis->spontaneous() && gerahmtSeit_ < 0)
                Setze();
            break;
        case QEvent::Move:
            // The program placed the window elsewhere: that place holds. (A hidden window's
            // move reaches it only as it shows: the rule's own is passed.)
            if (!ereignis->spontaneous()) {
                auto *fenster = static_cast<QWidget *>(parent());
                if (!setzt_ && (fenster->isVisible() || fenster->geometry().topLeft() != gesetzt_))
                    Ende(kVergessen);
                break;
            }
            Frage();
            break;
        case QEvent::Resize:
            // Resized by the program before the window manager framed it (its own show, the
            // scale it takes): placed again before it is mapped.
            if (!ereignis->spontaneous() && gerahmtSeit_ < 0 && !setzt_) {
                Setze();
                break;
            }
            Frage();
            break;
        case QEvent::Paint:
        case QEvent::WindowActivate:
            Frage();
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
    // How long after its framing, and after its showing in any case, the window is kept in place.
    static constexpr int kFristMs = 1500;
    static constexpr int kLaengsteFristMs = 10000;
    // How long an answer to a request may take before the request is made again, and how often.
    static constexpr int kAntwortMs = 500;
    static constexpr int kAnfragen = 6;

    // The window system has news of the window: a look once they are handled.
    void Frage()
    {
        if (angefragt_)
            return;
        angefragt_ = true;
        QTimer::singleShot(0, this, [this] {
            angefragt_ = false;
            Schaue();
        });
    }

    void Schaue()
    {
        auto *fenster = static_cast<QWidget *>(parent());
        const qint64 jetzt = uhr_.elapsed();
        if (beendet_)
            return;
        const std::optional<TSystemfenster> system =
            fenster->isVisible() ? FrageFensterBeimSystem(fenster) : std::nullopt;
        // A button held on the window's frame: the user drags it by its title bar or an edge
        // (which a loaded window manager may carry out only after the release). One held
        // elsewhere is a click on another control (the full-screen bar's scale button), no drag.
        if (MaustasteGedrueckt() && (!system || ZeigerAufRahmen(*system))) {
            Ende(kVergessen);
            return;
        }
        if (jetzt > kLaengsteFristMs || (gerahmtSeit_ >= 0 && jetzt - gerahmtSeit_ > kFristMs)) {
            Ende(kBehalten);
            return;
        }
        if (!fenster->isVisible())
            return;
        if (!system) {
            // No window system to ask: Qt placed the window where it was asked to.
            erreicht_ = true;
            Ende(kBehalten);
            return;
        }
        if (system->rahmen.isNull() || system->maximiert)
            return; // not framed yet, or the window manager holds it at its own size
        if (gerahmtSeit_ < 0)
            gerahmtSeit_ = jetzt;
        const QRect aussen = system->innen.marginsAdded(system->rahmen);
        const QPoint ecke = regel_(aussen.size());
        const QPoint ab = aussen.topLeft() - ecke;
        const bool gleichGross = aussen.size() == groesse_;
        groesse_ = aussen.size();
        // A window manager may nudge a window it maps by a pixel.
        if (ab.manhattanLength() <= 1) {
            erreicht_ = true;
            return;
        }
        // Moved off its place at its size by the user, faster than a look could see the button
        // held (a held one ends the watch above).
        if (erreicht_ && gleichGross && VomNutzerBewegt(*system, false)) {
            Ende(kVergessen);
            return;
        }
        if (jetzt - letzteAnfrage_ < kAntwortMs)
            return;
        if (anfragen_ >= kAnfragen) {
            Ende(kBehalten);
            return;
        }
        ++anfragen_;
        letzteAnfrage_ = jetzt;
        FordereFensterrechteckAn(
            fenster, QRect(ecke + QPoint(system->rahmen.left(), system->rahmen.top()), system->innen.size()));
    }

    // Whether the window's rule is kept for a later placement (PlatziereNachRegel): not when the
    // user or the program has placed the window elsewhere.
    enum TEnde { kBehalten, kVergessen };

    void Ende(TEnde wie)
    {
        if (beendet_)
            return;
        auto *fenster = static_cast<QWidget *>(parent());
        if (TGemerkteRegel *gemerkt = GemerkteRegel(fenster)) {
            if (wie == kVergessen || !erreicht_)
                VergissRegel(fenster);
            else
                gemerkt->Erreicht();
        }
        beendet_ = true;
        takt_.stop();
        parent()->removeEventFilter(this);
        // Unnamed at once: the window shown again before the deletion has come gets a watch of
        // its own.
        setObjectName(QString());
        deleteLater();
    }

    TRahmenregel regel_;
    QPoint gesetzt_;
    QElapsedTimer uhr_;
    QBasicTimer takt_;
    qint64 gerahmtSeit_ = -1, letzteAnfrage_ = -kAntwortMs;
    QSize groesse_;
    int anfragen_ = 0;
    bool angefragt_ = false, beendet_ = false, erreicht_ = false, setzt_ = false;
};

} // namespace

void PlatziereRahmen(QWidget *fenster, TRahmenregel regel, TRegelart art)
{
    if (!fenster || !regel)
        return;
    // A window the window manager will frame is watched even while no frame is known yet (the
    // first window placed before any other was framed stands by its inside till then).
    const bool rahmen = !Rahmenersatz() && fenster->isWindow() && !fenster->isFullScreen()
                        && !fenster->windowFlags().testFlag(Qt::FramelessWindowHint) && IstEigenstaendigesFenster(fenster);
    if (!rahmen) {
        SetzeRahmenecke(fenster, regel(fenster->size().grownBy(GibFensterrahmen(fenster))));
        return;
    }
    VergissRegel(fenster);
    if (art == TRegelart::folgt)
        new TGemerkteRegel(fenster, regel);
    auto *halte = fenster->findChild<THalteRahmenplatz *>(QLatin1String(kRahmenplatzName), Qt::FindDirectChildrenOnly);
    if (halte)
        halte->SetzeRegel(std::move(regel));
    else
        halte = new THalteRahmenplatz(fenster, std::move(regel));
    halte->Setze();
}

void PlatziereNachRegel(QWidget *fenster)
{
    TGemerkteRegel *gemerkt = GemerkteRegel(fenster);
    if (!fenster || !gemerkt || !fenster->isVisible())
        return;
    // Still held by its watch: the watch asks the rule again as the window changes.
    if (fenster->findChild<THalteRahmenplatz *>(QLatin1String(kRahmenplatzName), Qt::FindDirectChildrenOnly)) {
        PlatziereRahmen(fenster, gemerkt->regel, TRegelart::folgt);
        return;
    }
    // Where the rule (or the window manager after it) put it: placed again.
    if (!gemerkt->StehtNachRegel()) {
        VergissRegel(fenster);
        return;
    }
    PlatziereRahmen(fenster, gemerkt->regel, TRegelart::folgt);
}

void ZentriereRahmen(QWidget *fenster, const QRect &flaeche, const QRect &grenze)
{
    if (flaeche.isEmpty())
        return;
    PlatziereRahmen(fenster, [flaeche, grenze](const QSize &aussen) {
        const QPoint ecke = MittigeEcke(flaeche, aussen);
        return grenze.isEmpty() ? ecke : EckeInFlaeche(ecke, aussen, grenze);
    });
}

QPoint EckeInFlaeche(const QPoint &ecke, const QSize &aussen, const QRect &flaeche)
{
    return {std::max(flaeche.left(), std::min(ecke.x(), flaeche.right() + 1 - aussen.width())),
            std::max(flaeche.top(), std::min(ecke.y(), flaeche.bottom() + 1 - aussen.height()))};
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

// Any frame Qt knows says the window manager has framed the window, one read while the window
// manager was making it too.
bool Gerahmt(const QWidget *w)
{
    return w->frameGeometry() != w->geometry();
}

bool HatEigenenPlatz(const QWidget *w)
{
    return IstEigenstaendigesFenster(w)
           && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void VergissVerlangtenPlatz(QWidget *fenster)
{
    for (const char *name : {kVerlangteEcke, kVerlangterPlatz, kFreigabe})
        fenster->setProperty(name, QVariant());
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
        if (typ == QEvent::Move && ereignis->spontaneous() && !fenster->isVisible()
            && fenster->property(kVerlangterPlatz).isValid()) {
            // The window system moved the hidden window off the place the program asked for:
            // the window manager's late release of it (a move from that place), or a place
            // asked otherwise since, which holds.
            const auto *bewegung = static_cast<QMoveEvent *>(ereignis);
            if (bewegung->oldPos() == fenster->property(kVerlangterPlatz).toPoint())
                fenster->setProperty(kFreigabe, bewegung->pos());
            else
                VergissVerlangtenPlatz(fenster);
        }
        if (typ == QEvent::Resize || ereignis->spontaneous())
            return false;
        switch (typ) {
        case QEvent::Hide:
            VergissVerlangtenPlatz(fenster);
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
            // Left by the window manager's late release where the program had not asked for it:
            // placed at the frame corner asked (a window held by its rule's watch is placed by
            // the watch as it shows).
            const QVariant freigabe = fenster->property(kFreigabe), ecke = fenster->property(kVerlangteEcke);
            VergissVerlangtenPlatz(fenster);
            if (freigabe.isValid() && ecke.isValid() && fenster->geometry().topLeft() == freigabe.toPoint()
                && HatEigenenPlatz(fenster)
                && !fenster->findChild<QObject *>(QLatin1String(kRahmenplatzName), Qt::FindDirectChildrenOnly))
                SetzeRahmeneckeJetzt(fenster, ecke.toPoint());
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
