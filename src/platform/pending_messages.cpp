#include "platform/pending_messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

struct TGehalten
{
    QPointer<QObject> ziel;
    std::unique_ptr<QEvent> ereignis;
    bool sichtbar = false; // its window showed when the input came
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
    int freigabe = 0; // held input is being given back
    std::vector<TArbeitslauf *> laeufe; // the works on the stack, the latest last
    std::vector<TGehalten> gehalten;
    std::vector<TNachher> nachher;
    bool freigabeGeplant = false;
    QObject *halter = nullptr;
    // Modal windows shown while messages were processed: they take the user's input.
    std::vector<QPointer<QWidget>> modalInnen;
    std::vector<QPointer<QWidget>> stoppknoepfe;
    std::vector<QPointer<QWidget>> sperren;
    std::function<bool(QObject *, const QKeyEvent &)> tastenpruefung;
    QPointer<QWidget> bewachtesModal; // the modal window whose close gives the requests free
};

TNachrichtenzustand &Zustand()
{
    static TNachrichtenzustand z;
    return z;
}

bool ArbeitAufDemStapel()
{
    const TNachrichtenzustand &z = Zustand();
    return z.tiefe > 0 || z.freigabe > 0 || !z.laeufe.empty();
}

bool ModalOffen() { return QApplication::activeModalWidget() != nullptr; }

bool Beschaeftigt() { return ArbeitAufDemStapel() || ModalOffen(); }

bool Innerhalb(const QWidget *aussen, const QWidget *w)
{
    return aussen && w && (aussen == w || aussen->isAncestorOf(w));
}

void PlaneFreigabe();

// Gives the waiting requests free once the modal window open now has closed.
class TModalwache : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && objekt == Zustand().bewachtesModal) {
            objekt->removeEventFilter(this);
            Zustand().bewachtesModal = nullptr;
            QTimer::singleShot(0, qApp, [] { PlaneFreigabe(); });
        }
        return false;
    }
};

void BewacheModal()
{
    TNachrichtenzustand &z = Zustand();
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || z.bewachtesModal == modal)
        return;
    static TModalwache *wache = nullptr;
    if (!wache) {
        wache = new TModalwache;
        wache->setParent(qApp);
    }
    if (z.bewachtesModal)
        z.bewachtesModal->removeEventFilter(wache);
    z.bewachtesModal = modal;
    modal->installEventFilter(wache);
    // A modal window deleted without being hidden gives free too.
    if (!modal->property("schulmatheModalwache").toBool()) {
        modal->setProperty("schulmatheModalwache", true);
        QObject::connect(modal, &QObject::destroyed, wache, [] { QTimer::singleShot(0, qApp, [] { PlaneFreigabe(); }); });
    }
}

// Once nothing works any more: the held input in its order, then the requests that waited
// (once no modal window is open).
void GibFrei()
{
    TNachrichtenzustand &z = Zustand();
    z.freigabeGeplant = false;
    if (ArbeitAufDemStapel())
        return; // a work started meanwhile; its end gives free
    std::vector<TGehalten> gehalten;
    gehalten.swap(z.gehalten);
    {
        // Requests the held input makes wait until all of it is given back.
        ++z.freigabe;
        struct TEnde
        {
            ~TEnde() { --Zustand().freigabe; }
        } ende;
        // A window that a given-back input opened takes the keys that follow, as it would
        // have taken them from the window system once it showed.
        QPointer<QWidget> geoeffnet;
        const QPointer<QWidget> fokusAmAnfang = QApplication::focusWidget();
        for (std::size_t i = 0; i < gehalten.size(); ++i) {
            TGehalten &g = gehalten[i];
            if (!g.ziel)
                continue;
            // Of the moves of a drag one after the other only the last: the drag follows the mouse.
            if (g.ereignis->type() == QEvent::MouseMove && i + 1 < gehalten.size()
                && gehalten[i + 1].ereignis->type() == QEvent::MouseMove && gehalten[i + 1].ziel == g.ziel)
                continue;
            auto *w = qobject_cast<QWidget *>(g.ziel.data());
            // A window hidden meanwhile takes no input, as the window system would not give it any.
            if (w && g.sichtbar && !w->window()->isVisible())
                continue;
            // A window a modal one opened meanwhile blocks takes no input either.
            if (QWidget *modal = QApplication::activeModalWidget())
                if (!w || (w->window() != modal && !modal->isAncestorOf(w)))
                    continue;
            if (g.ereignis->type() == QEvent::Close) {
                if (w)
                    w->close();
                continue;
            }
            QObject *empfaenger = g.ziel;
            if (g.ereignis->type() == QEvent::KeyPress || g.ereignis->type() == QEvent::KeyRelease) {
                // Keys go where the keys are now when a click given back before them moved them
                // or their control is gone or locked, and to the window a given-back input
                // opened when there is one.
                QWidget *fokus = QApplication::focusWidget();
                if (geoeffnet && geoeffnet->isVisible())
                    empfaenger = geoeffnet->focusWidget() ? geoeffnet->focusWidget() : geoeffnet.data();
                else if (fokus && (fokus != fokusAmAnfang || !w || !w->isVisible() || !w->isEnabled()))
                    empfaenger = fokus;
            }
            const QWidgetList vorher = QApplication::topLevelWidgets();
            std::vector<QWidget *> sichtbarVorher;
            for (QWidget *f : vorher)
                if (f->isVisible())
                    sichtbarVorher.push_back(f);
            QCoreApplication::sendEvent(empfaenger, g.ereignis.get());
            for (QWidget *f : QApplication::topLevelWidgets())
                if (f->isVisible() && (f->windowType() == Qt::Window || f->windowType() == Qt::Dialog)
                    && std::find(sichtbarVorher.begin(), sichtbarVorher.end(), f) == sichtbarVorher.end())
                    geoeffnet = f;
        }
    }
    if (ArbeitAufDemStapel())
        return; // the requests wait for the work the held input started
    if (ModalOffen()) {
        BewacheModal();
        return;
    }
    std::vector<TNachher> nachher;
    nachher.swap(z.nachher);
    for (TNachher &n : nachher)
        if (n.kontext)
            n.tun();
}

void PlaneFreigabe()
{
    TNachrichtenzustand &z = Zustand();
    if (ArbeitAufDemStapel() || z.freigabeGeplant || (z.gehalten.empty() && z.nachher.empty()))
        return;
    if (z.gehalten.empty() && ModalOffen()) {
        BewacheModal();
        return;
    }
    z.freigabeGeplant = true;
    QTimer::singleShot(0, qApp, [] { GibFrei(); });
}

bool IstMaus(QEvent::Type typ)
{
    switch (typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    case QEvent::MouseMove:
        // A drag goes with the press it belongs to; hovering passes.
        return static_cast<QMouseEvent *>(e)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// Whether a press on `w` works a control that acts: a button, a tab, an enabled menu item, a
// list, a slider or a spin box; a click into a field, a label or a window's face does not.
bool TrifftBedienelement(QWidget *w, QPoint lokal)
{
    for (QWidget *v = w; v && !v->isWindow(); v = v->parentWidget()) {
        if (!v->isEnabled())
            return false;
        if (auto *leiste = qobject_cast<QMenuBar *>(v)) {
            const QAction *a = leiste->actionAt(v == w ? lokal : v->mapFrom(w, lokal));
            return a && a->isEnabled();
        }
        if (qobject_cast<QAbstractButton *>(v) || qobject_cast<QTabBar *>(v) || qobject_cast<QComboBox *>(v)
            || qobject_cast<QAbstractSlider *>(v) || qobject_cast<QAbstractSpinBox *>(v)
            || qobject_cast<QAbstractItemView *>(v))
            return true;
    }
    if (auto *menue = qobject_cast<QMenu *>(w)) {
        const QAction *a = menue->actionAt(lokal);
        return a && a->isEnabled() && !a->isSeparator();
    }
    return false;
}

// Whether a held input asks for something: it stops a work that has a stop.
bool IstAnfrage(QObject *ziel, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Close:
    case QEvent::Shortcut:
        return true;
    case QEvent::KeyPress: {
        const auto *taste = static_cast<QKeyEvent *>(e);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
            return true;
        const TNachrichtenzustand &z = Zustand();
        return z.tastenpruefung && z.tastenpruefung(ziel, *taste);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (auto *w = qobject_cast<QWidget *>(ziel))
            return TrifftBedienelement(w, static_cast<QMouseEvent *>(e)->position().toPoint());
        return false;
    default:
        return false;
    }
}

// Whether mouse input at the global point lies on an area a work locked.
bool AufGesperrterFlaeche(QEvent *e)
{
    QPointF global;
    if (e->type() == QEvent::Wheel)
        global = static_cast<QWheelEvent *>(e)->globalPosition();
    else
        global = static_cast<QMouseEvent *>(e)->globalPosition();
    for (const QPointer<QWidget> &f : Zustand().sperren)
        if (f && f->isVisible() && f->rect().contains(f->mapFromGlobal(global.toPoint())))
            return true;
    return false;
}

bool Durchgelassen(QWidget *w)
{
    TNachrichtenzustand &z = Zustand();
    if (!w)
        return false;
    for (const QPointer<QWidget> &k : z.stoppknoepfe)
        if (Innerhalb(k, w))
            return true;
    for (const QPointer<QWidget> &m : z.modalInnen)
        if (m && m->isVisible() && (Innerhalb(m, w) || Innerhalb(m, w->window()->parentWidget())))
            return true;
    return false;
}

} // namespace

// Holds the user's input back while messages are processed inside a work.
class TEingabehalter : public QObject
{
public:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        if (Zustand().tiefe == 0)
            return false;
        auto *w = qobject_cast<QWidget *>(ziel);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->isModal()) {
            // A question asked from inside the work takes its answer.
            std::erase_if(Zustand().modalInnen, [](const QPointer<QWidget> &m) { return !m || !m->isVisible(); });
            Zustand().modalInnen.push_back(w);
            return false;
        }
        if (!IstEingabe(e))
            return false;
        if (e->type() == QEvent::Close) {
            if (!w || !w->isWindow())
                return false;
        } else if (e->type() == QEvent::Shortcut) {
            // A menu item's or a shortcut object's key: held for its receiver.
        } else if (!w) {
            return false; // the window system's window passes it on to the widget
        }
        if (Durchgelassen(w))
            return false;
        if (w)
            for (TArbeitslauf *lauf : Zustand().laeufe)
                for (const QPointer<QWidget> &d : lauf->durch)
                    if (Innerhalb(d, w))
                        return false;
        if (IstMaus(e->type()) && AufGesperrterFlaeche(e))
            return true; // locked: it does nothing
        if (w && !w->isEnabled() && e->type() != QEvent::Close)
            return false; // dropped by the control as always
        Zustand().gehalten.push_back({ziel, std::unique_ptr<QEvent>(e->clone()), w && w->window()->isVisible()});
        if (e->type() == QEvent::Close)
            e->ignore();
        if (IstAnfrage(ziel, e))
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
                z.modalInnen.clear();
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
    PlaneFreigabe();
}

bool AnfragenWarten() { return Zustand().tiefe > 0 || Zustand().freigabe > 0 || ModalOffen(); }

bool WirdNachgereicht() { return Zustand().freigabe > 0; }

void MeldeStoppknopf(QWidget *knopf)
{
    std::vector<QPointer<QWidget>> &k = Zustand().stoppknoepfe;
    std::erase_if(k, [](const QPointer<QWidget> &p) { return !p; });
    if (knopf && std::find(k.begin(), k.end(), knopf) == k.end())
        k.push_back(knopf);
}

void SetzeTastenpruefung(std::function<bool(QObject *, const QKeyEvent &)> pruefung)
{
    Zustand().tastenpruefung = std::move(pruefung);
}

TEingabesperre::TEingabesperre(QWidget *f) : flaeche(f)
{
    if (f)
        Zustand().sperren.push_back(f);
}

TEingabesperre::~TEingabesperre()
{
    std::vector<QPointer<QWidget>> &s = Zustand().sperren;
    if (auto it = std::find(s.begin(), s.end(), flaeche); it != s.end())
        s.erase(it);
    std::erase_if(s, [](const QPointer<QWidget> &p) { return !p; });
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
