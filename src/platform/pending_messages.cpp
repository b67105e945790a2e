#include "platform/pending_messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

struct TGehalten
{
    QPointer<QObject> ziel;
    std::unique_ptr<QEvent> ereignis;
};

struct TNachher
{
    QPointer<QObject> kontext;
    const void *schluessel;
    std::function<void()> tun;
};

struct TNachrichtenzustand
{
    int tiefe = 0;
    std::vector<TArbeitslauf *> laeufe; // the works on the stack, the latest last
    std::vector<TGehalten> gehalten;
    std::vector<TNachher> nachher;
    bool freigabeGeplant = false;
    QObject *halter = nullptr;
};

TNachrichtenzustand &Zustand()
{
    static TNachrichtenzustand z;
    return z;
}

bool Beschaeftigt() { return Zustand().tiefe > 0 || !Zustand().laeufe.empty(); }

// Once nothing works any more: the held input in its order, then the requests that waited.
void GibFrei()
{
    TNachrichtenzustand &z = Zustand();
    z.freigabeGeplant = false;
    if (Beschaeftigt())
        return; // a work started meanwhile; its end gives free
    std::vector<TGehalten> gehalten;
    gehalten.swap(z.gehalten);
    std::vector<TNachher> nachher;
    nachher.swap(z.nachher);
    for (std::size_t i = 0; i < gehalten.size(); ++i) {
        TGehalten &g = gehalten[i];
        if (!g.ziel)
            continue;
        // Of the moves of a drag one after the other only the last: the drag follows the mouse.
        if (g.ereignis->type() == QEvent::MouseMove && i + 1 < gehalten.size()
            && gehalten[i + 1].ereignis->type() == QEvent::MouseMove && gehalten[i + 1].ziel == g.ziel)
            continue;
        // A window a modal one opened meanwhile blocks takes no input, as the window system
        // would not have given it any.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            auto *w = qobject_cast<QWidget *>(g.ziel.data());
            if (!w || (w->window() != modal && !modal->isAncestorOf(w)))
                continue;
        }
        if (g.ereignis->type() == QEvent::Close) {
            if (auto *fenster = qobject_cast<QWidget *>(g.ziel.data()))
                fenster->close();
        } else {
            QCoreApplication::sendEvent(g.ziel, g.ereignis.get());
        }
    }
    for (TNachher &n : nachher)
        if (n.kontext)
            n.tun();
}

void PlaneFreigabe()
{
    TNachrichtenzustand &z = Zustand();
    if (Beschaeftigt() || z.freigabeGeplant || (z.gehalten.empty() && z.nachher.empty()))
        return;
    z.freigabeGeplant = true;
    QTimer::singleShot(0, qApp, [] { GibFrei(); });
}

bool IstAnfrage(QEvent::Type typ)
{
    switch (typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool IstEingabe(QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseMove:
        // A drag goes with the press it belongs to; hovering passes.
        return static_cast<QMouseEvent *>(e)->buttons() != Qt::NoButton;
    default:
        return IstAnfrage(e->type());
    }
}

} // namespace

// Holds the user's input back while messages are processed inside a work.
class TEingabehalter : public QObject
{
public:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        if (Zustand().tiefe == 0 || !IstEingabe(e))
            return false;
        auto *w = qobject_cast<QWidget *>(ziel);
        if (e->type() == QEvent::Close) {
            if (!w || !w->isWindow())
                return false;
        } else if (e->type() == QEvent::Shortcut) {
            // A menu item's or a shortcut object's key: held for its receiver.
        } else if (!w) {
            return false; // the window system's window passes it on to the widget
        } else if (!w->isEnabled()) {
            return false; // dropped by the control as always
        }
        if (w)
            for (TArbeitslauf *lauf : Zustand().laeufe)
                for (const QPointer<QWidget> &d : lauf->durch)
                    if (d && (d == w || d->isAncestorOf(w)))
                        return false;
        Zustand().gehalten.push_back({ziel, std::unique_ptr<QEvent>(e->clone())});
        if (e->type() == QEvent::Close)
            e->ignore();
        if (IstAnfrage(e->type()))
            for (TArbeitslauf *lauf : std::vector<TArbeitslauf *>(Zustand().laeufe))
                if (lauf->stopp)
                    lauf->stopp();
        return true;
    }
};

void VerarbeiteNachrichten(int ms)
{
    if (!QCoreApplication::instance())
        return;
    TNachrichtenzustand &z = Zustand();
    if (!z.halter) {
        z.halter = new TEingabehalter;
        z.halter->setParent(qApp);
    }
    if (z.tiefe++ == 0)
        qApp->installEventFilter(z.halter);
    struct TEnde
    {
        ~TEnde()
        {
            TNachrichtenzustand &z = Zustand();
            if (--z.tiefe == 0) {
                qApp->removeEventFilter(z.halter);
                PlaneFreigabe();
            }
        }
    } ende;
    if (ms > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    else
        QCoreApplication::processEvents();
}

int GibNachrichtentiefe() { return Zustand().tiefe; }

int GibWartendeAnfragen() { return int(Zustand().gehalten.size() + Zustand().nachher.size()); }

void NachDerArbeit(QObject *kontext, const void *schluessel, std::function<void()> tun)
{
    if (!Beschaeftigt()) {
        tun();
        return;
    }
    std::vector<TNachher> &nachher = Zustand().nachher;
    if (schluessel && std::any_of(nachher.begin(), nachher.end(),
                                  [&](const TNachher &n) { return n.schluessel == schluessel; }))
        return;
    nachher.push_back({kontext, schluessel, std::move(tun)});
}

TArbeitslauf::TArbeitslauf(const char *n) : name(n)
{
    erster = !ArbeitLaeuft(name);
    Zustand().laeufe.push_back(this);
}

TArbeitslauf::~TArbeitslauf()
{
    std::erase(Zustand().laeufe, this);
    PlaneFreigabe();
}

void TArbeitslauf::LassDurch(QWidget *w) { durch.push_back(w); }

void TArbeitslauf::BeiEingabe(std::function<void()> s) { stopp = std::move(s); }

bool ArbeitLaeuft(const char *name)
{
    const std::vector<TArbeitslauf *> &l = Zustand().laeufe;
    return std::any_of(l.begin(), l.end(), [name](const TArbeitslauf *lauf) { return lauf->Name() == name; });
}
