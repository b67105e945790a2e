#include "platform/pending_messages.h"

#include "platform/window_system.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

namespace {

// Where a control was on the screen (in global points) when a work began to move the controls. A
// tab of a tab bar is a place of its own: the tabs do not scale with their bar, and a relabelling
// moves them. A place without a control is where none of the program's stood.
struct TPlatz
{
    QPointer<QWidget> w;
    QRect ort;
    int eltern;      // the index of the widget it lies in, -1 for a window
    int reiter = -1; // the tab of the tab bar `w`, -1 for the whole control
};

// Mouse input given to the control at `platz`, at `anteil` of its width and height.
struct TUmlenkung
{
    TPlatz platz;
    QPointF anteil;
};

struct TGehalten
{
    QPointer<QObject> ziel;
    std::unique_ptr<QEvent> ereignis;
    bool sichtbar = false; // its window showed when the input came
    // Mouse input given while the controls moved: placed anew when it is given back, since
    // the control may have moved on meanwhile.
    std::optional<TUmlenkung> umlenkung;
    int stand = 0; // the user's stops there had been when it came
    bool fuerFeld = false; // a key typed for the text field a lock took the keys from
};

struct TNachher
{
    QPointer<QObject> kontext;
    const void *schluessel;
    std::function<void()> tun;
    int stand = 0; // the user's stops there had been when it was asked for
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
    QPointer<QWidget> tastenfeld; // the text field the keys typed in its window are for (TTastenfeld)
    std::function<bool(QObject *, const QKeyEvent &)> tastenpruefung;
    QPointer<QWidget> bewachtesModal; // the modal window whose close gives the requests free
    int platzwechsel = 0;             // TPlatzwechsel on the stack
    // The places the user saw before the controls moved: the windows as they lay on each other
    // (the lowest first), each followed by its controls, until the input given meanwhile has
    // come in (the mark `platzmarke`).
    std::vector<TPlatz> plaetze;
    unsigned platzmarke = 0;
    std::optional<std::uint64_t> platzBis; // the window system's time of the mark, once it came
    std::optional<TPlatz> gedrueckt; // the control a press given while the controls moved went to
    bool umgelenkt = false;           // input being sent on to the control it was given to
    bool halterAn = false;
    bool anfrageGehalten = false; // a request is among the held input
    int stopps = 0; // the user's stops so far
    // While a request that waited or a held input runs: the user's stops there had been when it
    // was asked for or given (none while messages are processed: what runs then is new).
    std::optional<int> laufenderStand;
};

TNachrichtenzustand &Zustand()
{
    static TNachrichtenzustand z;
    return z;
}

// The user's stops there had been when what runs now was asked for.
int AktuellerStand()
{
    const TNachrichtenzustand &z = Zustand();
    return z.laufenderStand.value_or(z.stopps);
}

// Runs what was asked for at `stand` (restored afterwards, also by an error).
class TAnfragestand
{
public:
    explicit TAnfragestand(std::optional<int> stand) : vorher(Zustand().laufenderStand)
    {
        Zustand().laufenderStand = stand;
    }
    ~TAnfragestand() { Zustand().laufenderStand = vorher; }
    TAnfragestand(const TAnfragestand &) = delete;
    TAnfragestand &operator=(const TAnfragestand &) = delete;

private:
    const std::optional<int> vorher;
};


bool ArbeitAufDemStapel()
{
    const TNachrichtenzustand &z = Zustand();
    return z.tiefe > 0 || z.freigabe > 0 || !z.laeufe.empty();
}

bool ModalOffen() { return QApplication::activeModalWidget() != nullptr; }

// Held input is given back before any request: while it waits, requests wait too.
bool Beschaeftigt() { return ArbeitAufDemStapel() || !Zustand().gehalten.empty() || ModalOffen(); }

// The filter of the user's input is there while messages are processed inside a work, while
// held input waits to be given back, and while the places from before a switch hold.
void PflegeHalter(bool nachVorn = false)
{
    TNachrichtenzustand &z = Zustand();
    if (!z.halter || !qApp)
        return;
    const bool noetig = z.tiefe > 0 || !z.gehalten.empty() || !z.plaetze.empty() || z.gedrueckt;
    if (noetig && (nachVorn || !z.halterAn))
        qApp->installEventFilter(z.halter); // in front of the others
    else if (!noetig && z.halterAn)
        qApp->removeEventFilter(z.halter);
    z.halterAn = noetig;
}

bool Innerhalb(const QWidget *aussen, const QWidget *w)
{
    return aussen && w && (aussen == w || aussen->isAncestorOf(w));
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

void PlaneFreigabe();
std::unique_ptr<QEvent> FuerDenPlatz(const TUmlenkung &u, const QEvent *e);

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
    z.anfrageGehalten = false;
    PflegeHalter();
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
            // Input given while the controls moved goes to its control where that is now.
            if (g.umlenkung) {
                std::unique_ptr<QEvent> dorthin = FuerDenPlatz(*g.umlenkung, g.ereignis.get());
                if (!dorthin)
                    continue;
                g.ereignis = std::move(dorthin);
            }
            // A window hidden meanwhile takes no input, as the window system would not give it any;
            // a control hidden meanwhile takes no click, move or wheel (a release passes: it ends
            // no more than the press it belongs to began).
            if (w && g.sichtbar && !w->window()->isVisible())
                continue;
            if (w && g.sichtbar && !w->isVisible() && IstMaus(g.ereignis->type())
                && g.ereignis->type() != QEvent::MouseButtonRelease)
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
            if (g.fuerFeld) {
                // The field the lock took the keys from: unlocked now, it takes them again where
                // its window gave them to none of its controls; still locked or gone, it takes
                // none (they were typed for it, no other control).
                if (!w || !w->isVisible() || !w->isEnabled())
                    continue;
                QWidget *dort = w->window()->focusWidget();
                if (!w->hasFocus() && (!dort || dort == w->window() || !dort->isVisible()))
                    w->setFocus(Qt::OtherFocusReason);
            } else if (g.ereignis->type() == QEvent::KeyPress || g.ereignis->type() == QEvent::KeyRelease) {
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
            {
                const TAnfragestand stand(g.stand);
                QCoreApplication::sendEvent(empfaenger, g.ereignis.get());
            }
            for (QWidget *f : QApplication::topLevelWidgets())
                if (f->isVisible() && (f->windowType() == Qt::Window || f->windowType() == Qt::Dialog)
                    && std::find(sichtbarVorher.begin(), sichtbarVorher.end(), f) == sichtbarVorher.end())
                    geoeffnet = f;
        }
    }
    // The end of the giving back is the end of a work like the others: what was held meanwhile
    // (inside a work or a question that a given-back input started) is given back next, before
    // the requests that waited.
    if (ArbeitAufDemStapel())
        return; // the requests wait for the work the held input started
    if (!z.gehalten.empty()) {
        PlaneFreigabe();
        return;
    }
    if (ModalOffen()) {
        BewacheModal();
        return;
    }
    std::vector<TNachher> nachher;
    nachher.swap(z.nachher);
    for (TNachher &n : nachher)
        if (n.kontext) {
            const TAnfragestand stand(n.stand);
            n.tun();
        }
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

// The editing keys with Ctrl a text field takes before any shortcut of its window.
bool IstEditiertaste(const QKeyEvent *taste)
{
    static constexpr QKeySequence::StandardKey kEditiertasten[] = {
        QKeySequence::SelectAll,       QKeySequence::Undo,           QKeySequence::Redo,
        QKeySequence::Cut,             QKeySequence::Copy,           QKeySequence::Paste,
        QKeySequence::MoveToNextWord,  QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    };
    return std::any_of(std::begin(kEditiertasten), std::end(kEditiertasten),
                       [taste](QKeySequence::StandardKey k) { return taste->matches(k); });
}

// Whether the key `e` to `w` was typed for the text field a lock took the keys from: a key that
// edits text, or Return, given to another control of the field's window while the field is
// locked.
bool FuerDasTastenfeld(QWidget *w, QEvent *e)
{
    QWidget *feld = Zustand().tastenfeld;
    if (!feld || !w || w == feld || feld->isEnabled() || w->window() != feld->window()
        || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
        return false;
    const auto *taste = static_cast<QKeyEvent *>(e);
    if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return IstEditiertaste(taste) && (e->type() == QEvent::KeyRelease || !IstAnfrage(w, e));
    switch (taste->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true; // the end of the field's input: a request all the same
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        if (taste->text().isEmpty() || !taste->text().at(0).isPrint())
            return false;
    }
    return e->type() == QEvent::KeyRelease || !IstAnfrage(w, e);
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

// Takes down where `w` is on the screen (`ort`) and every control that lies in it, each followed
// by what lies in it, in the order they lie on each other (the later on top).
void NimmPlaetzeAuf(std::vector<TPlatz> &plaetze, QWidget *w, const QRect &ort, int eltern)
{
    const int nummer = int(plaetze.size());
    plaetze.push_back({w, ort, eltern});
    if (auto *leiste = qobject_cast<QTabBar *>(w))
        for (int i = 0; i < leiste->count(); ++i)
            if (leiste->isTabVisible(i))
                plaetze.push_back({w, leiste->tabRect(i).translated(ort.topLeft()), nummer, i});
    for (QObject *o : w->children())
        if (auto *k = qobject_cast<QWidget *>(o);
            k && !k->isWindow() && k->isVisible() && !k->testAttribute(Qt::WA_TransparentForMouseEvents))
            NimmPlaetzeAuf(plaetze, k, QRect(ort.topLeft() + k->pos(), k->size()), nummer);
}

// Takes down the shown windows where the screen shows them, as they lie on each other, with
// their controls. (Where the window system tells no stacking, the active window and a modal one
// lie above the others.)
void NimmPlaetzeAuf(std::vector<TPlatz> &plaetze)
{
    std::vector<QWidget *> fenster;
    for (QWidget *f : QApplication::topLevelWidgets())
        if (f->isVisible() && f->windowType() != Qt::ToolTip)
            fenster.push_back(f);
    const auto oben = [](const QWidget *f) {
        return f == QApplication::activeModalWidget() ? 2 : f == QApplication::activeWindow() ? 1 : 0;
    };
    std::stable_sort(fenster.begin(), fenster.end(),
                     [&](QWidget *a, QWidget *b) { return oben(a) < oben(b); });
    for (const TFensterort &ort : GibFensterorte(fenster))
        NimmPlaetzeAuf(plaetze, ort.fenster, ort.innen, -1);
}

// The control that was at a point of the screen when the controls began to move: in the
// topmost window that lay there; a place without a control where none of the program's did.
TPlatz DamaligerPlatz(QPoint punkt)
{
    const std::vector<TPlatz> &plaetze = Zustand().plaetze;
    int i = -1;
    for (int j = 0; j < int(plaetze.size()); ++j)
        if (plaetze[std::size_t(j)].eltern < 0 && plaetze[std::size_t(j)].ort.contains(punkt))
            i = j;
    if (i < 0)
        return {nullptr, QRect(punkt, QSize(1, 1)), -1};
    for (;;) {
        int tiefer = -1;
        for (int j = i + 1; j < int(plaetze.size()) && plaetze[std::size_t(j)].eltern >= i; ++j)
            if (plaetze[std::size_t(j)].eltern == i && plaetze[std::size_t(j)].ort.contains(punkt))
                tiefer = j;
        if (tiefer < 0)
            break;
        i = tiefer;
    }
    return plaetze[std::size_t(i)];
}

// Where mouse input lies on the screen: where the user gave it, though its window moved since.
QPoint GlobalerPunkt(QEvent *e)
{
    return static_cast<QSinglePointEvent *>(e)->globalPosition().toPoint();
}

// Whether `fenster` showed when the controls began to move.
bool WarGezeigt(const QWidget *fenster)
{
    const std::vector<TPlatz> &plaetze = Zustand().plaetze;
    return std::any_of(plaetze.begin(), plaetze.end(),
                       [fenster](const TPlatz &p) { return p.eltern < 0 && p.w == fenster; });
}

// The place of `platz` now: its tab's or its control's rectangle (empty where the tab is gone).
QRect OrtJetzt(const TPlatz &platz)
{
    if (platz.reiter < 0)
        return platz.w->rect();
    const auto *leiste = qobject_cast<const QTabBar *>(platz.w.data());
    if (!leiste || platz.reiter >= leiste->count() || !leiste->isTabVisible(platz.reiter))
        return {};
    return leiste->tabRect(platz.reiter);
}

// Mouse input `e` for the control it was given to, at the same share of the control's (or its
// tab's) width and height as then, where the control is now (a tab, a cell or a part of a button
// stays itself at another scale or in another language). None where the control or its tab is
// gone or hidden.
std::unique_ptr<QEvent> FuerDenPlatz(const TUmlenkung &u, const QEvent *e)
{
    const TPlatz &platz = u.platz;
    if (!platz.w || !platz.w->isVisible())
        return nullptr;
    const QRect ort = OrtJetzt(platz);
    if (ort.isEmpty())
        return nullptr;
    const QPointF innen(ort.x() + u.anteil.x() * ort.width(), ort.y() + u.anteil.y() * ort.height());
    const QPointF global = platz.w->mapToGlobal(innen);
    std::unique_ptr<QEvent> dorthin;
    if (e->type() == QEvent::Wheel) {
        const auto *rad = static_cast<const QWheelEvent *>(e);
        dorthin = std::make_unique<QWheelEvent>(innen, global, rad->pixelDelta(), rad->angleDelta(), rad->buttons(),
                                                rad->modifiers(), rad->phase(), rad->inverted(), rad->source(),
                                                rad->pointingDevice());
    } else {
        const auto *maus = static_cast<const QMouseEvent *>(e);
        dorthin = std::make_unique<QMouseEvent>(e->type(), innen, platz.w->window()->mapFromGlobal(global), global,
                                                maus->button(), maus->buttons(), maus->modifiers(),
                                                maus->pointingDevice());
    }
    dorthin->setAccepted(false);
    return dorthin;
}

// Where the user's mouse input given while the controls moved goes: the press (a double click,
// the wheel) to the control that was at its place on the screen then, the drag and the release
// after it to the control that took the press. None where it goes where the window system sends
// it; a control gone meanwhile, or a spot where none of the program's stood, is a place without
// a control.
std::optional<TUmlenkung> UmgelenkterPlatz(QWidget *w, QEvent *e)
{
    TNachrichtenzustand &z = Zustand();
    // The share of the old place the input's point on the screen lies at.
    const auto umlenkung = [p = GlobalerPunkt(e)](const TPlatz &platz) {
        return TUmlenkung{platz, QPointF((p.x() - platz.ort.x() + 0.5) / std::max(platz.ort.width(), 1),
                                         (p.y() - platz.ort.y() + 0.5) / std::max(platz.ort.height(), 1))};
    };
    if (z.umgelenkt || z.freigabe > 0 || !e->spontaneous())
        return std::nullopt; // sent on already, given back, or sent by the program to its control
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease) {
        std::optional<TPlatz> platz = z.gedrueckt;
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->buttons() == Qt::NoButton)
            z.gedrueckt.reset();
        if (!platz || (platz->w == w && platz->reiter < 0))
            return std::nullopt;
        return umlenkung(*platz);
    }
    if (e->type() == QEvent::MouseButtonPress)
        z.gedrueckt.reset();
    if (z.plaetze.empty() || (z.platzBis && static_cast<QInputEvent *>(e)->timestamp() >= *z.platzBis))
        return std::nullopt;
    // A question or a popup that opened meanwhile takes what is given to it: the user saw it.
    QWidget *fenster = w->window();
    if (!WarGezeigt(fenster) && (fenster->isModal() || fenster->windowType() == Qt::Popup))
        return std::nullopt;
    const TPlatz platz = DamaligerPlatz(GlobalerPunkt(e));
    if (platz.w == w && platz.reiter < 0)
        return std::nullopt;
    if (e->type() == QEvent::MouseButtonPress)
        z.gedrueckt = platz;
    return umlenkung(platz);
}

} // namespace

// Holds the user's input back while messages are processed inside a work.
class TEingabehalter : public QObject
{
public:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        // Between the end of the work and the giving back, input that comes joins the held, so
        // that nothing overtakes it (a release its press).
        TNachrichtenzustand &z = Zustand();
        const bool halten = z.tiefe > 0 || (z.freigabe == 0 && !z.gehalten.empty());
        if (!halten && z.plaetze.empty() && !z.gedrueckt)
            return false;
        auto *w = qobject_cast<QWidget *>(ziel);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->isModal()) {
            if (z.tiefe == 0)
                return false;
            // A question asked from inside the work takes its answer.
            std::erase_if(Zustand().modalInnen, [](const QPointer<QWidget> &m) { return !m || !m->isVisible(); });
            Zustand().modalInnen.push_back(w);
            return false;
        }
        if (!IstEingabe(e))
            return false;
        if (e->type() == QEvent::Close) {
            // The user's close of a window; the program's own close() of its windows passes.
            if (!w || !w->isWindow() || !e->spontaneous())
                return false;
        } else if (e->type() == QEvent::Shortcut) {
            // A menu item's or a shortcut object's key: held for its receiver.
        } else if (!w) {
            return false; // the window system's window passes it on to the widget
        }
        // Keys typed for the text field a lock took the keys from wait for it; a click on
        // another text field of its window, locked or not, makes that one the field the keys
        // are typed for (the caret of a locked one at its end, where a click cannot put it);
        // once the user has clicked elsewhere in the window, what is typed is no field's. (A
        // click on a locked field goes on to its parents: they keep the keys the field's.)
        if (z.tastenfeld && w && w != z.tastenfeld && w->window() == z.tastenfeld->window()
            && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            && !z.tastenfeld->rect().contains(z.tastenfeld->mapFromGlobal(
                static_cast<QMouseEvent *>(e)->globalPosition().toPoint()))) {
            auto *feld = qobject_cast<QLineEdit *>(w);
            z.tastenfeld = feld && !feld->isReadOnly() ? feld : nullptr;
            if (feld && !feld->isEnabled())
                feld->end(false);
        }
        if (halten && FuerDasTastenfeld(w, e))
            return Halte(z.tastenfeld, e, std::nullopt, true);
        // Input given while the controls moved goes to the control that was under the pointer,
        // as it would have then; one hidden or gone meanwhile takes none.
        if (IstMaus(e->type())) {
            if (const std::optional<TUmlenkung> umlenkung = UmgelenkterPlatz(w, e)) {
                const QPointer<QWidget> damals = umlenkung->platz.w;
                if (std::unique_ptr<QEvent> dorthin = FuerDenPlatz(*umlenkung, e)) {
                    if (!(halten && Halte(damals, dorthin.get(), umlenkung))) {
                        z.umgelenkt = true;
                        QCoreApplication::sendEvent(damals, dorthin.get());
                        z.umgelenkt = false;
                    }
                }
                PflegeHalter();
                return true;
            }
        }
        return halten && Halte(ziel, e);
    }

private:
    // Holds `e` to `ziel` (or drops it where nothing takes it); false where it passes now.
    // A key `fuerFeld` is held for the locked text field `ziel` it was typed for.
    static bool Halte(QObject *ziel, QEvent *e, const std::optional<TUmlenkung> &umlenkung = std::nullopt,
                      bool fuerFeld = false)
    {
        auto *w = qobject_cast<QWidget *>(ziel);
        if (!fuerFeld) {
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
        }
        Zustand().gehalten.push_back(
            {ziel, std::unique_ptr<QEvent>(e->clone()), w && w->window()->isVisible(), umlenkung, AktuellerStand(),
             fuerFeld});
        if (e->type() == QEvent::Close)
            e->ignore();
        if (IstAnfrage(ziel, e)) {
            Zustand().anfrageGehalten = true;
            for (TArbeitslauf *lauf : std::vector<TArbeitslauf *>(Zustand().laeufe))
                if (lauf->stopp)
                    lauf->stopp();
        }
        // Nothing is held without its giving back planned (when a work is on the stack, its
        // end plans it).
        PlaneFreigabe();
        return true;
    }
};

namespace {
void MacheHalter()
{
    TNachrichtenzustand &z = Zustand();
    if (!z.halter) {
        z.halter = new TEingabehalter;
        z.halter->setParent(qApp);
    }
}
} // namespace

void VerarbeiteNachrichten(int ms)
{
    if (!QCoreApplication::instance())
        return;
    TNachrichtenzustand &z = Zustand();
    MacheHalter();
    if (z.tiefe++ == 0)
        PflegeHalter(true);
    struct TEnde
    {
        ~TEnde()
        {
            TNachrichtenzustand &z = Zustand();
            if (--z.tiefe == 0) {
                PflegeHalter();
                z.modalInnen.clear();
                PlaneFreigabe();
            }
        }
    } ende;
    const TAnfragestand neu(std::nullopt);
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
    // Asked for again: it runs once, as asked for last.
    if (schluessel) {
        const auto gleich = std::find_if(nachher.begin(), nachher.end(),
                                         [&](const TNachher &n) { return n.schluessel == schluessel; });
        if (gleich != nachher.end()) {
            gleich->stand = std::max(gleich->stand, AktuellerStand());
            return;
        }
    }
    nachher.push_back({kontext, schluessel, std::move(tun), AktuellerStand()});
    PlaneFreigabe();
}

void MeldeNutzerstopp() { ++Zustand().stopps; }

bool VorDemStoppAngefragt() { return AktuellerStand() < Zustand().stopps; }

bool AnfragenWarten()
{
    const TNachrichtenzustand &z = Zustand();
    return z.tiefe > 0 || z.freigabe > 0 || !z.gehalten.empty() || ModalOffen();
}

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

TTastenfeld::TTastenfeld(QWidget *feld) : vorher(Zustand().tastenfeld) { Zustand().tastenfeld = feld; }

TTastenfeld::~TTastenfeld() { Zustand().tastenfeld = vorher; }

QWidget *TTastenfeld::Feld() const { return Zustand().tastenfeld; }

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

void TArbeitslauf::BeiEingabe(std::function<void()> s)
{
    stopp = std::move(s);
    // A request held before the work began (in a message turn of another) stops it as one given
    // while it runs: it is carried out next, not after the whole work.
    if (stopp && Zustand().anfrageGehalten)
        stopp();
}

bool ArbeitLaeuft(const char *name)
{
    const std::vector<TArbeitslauf *> &l = Zustand().laeufe;
    return std::any_of(l.begin(), l.end(), [name](const TArbeitslauf *lauf) { return lauf->Name() == name; });
}

TPlatzwechsel::TPlatzwechsel()
{
    TNachrichtenzustand &z = Zustand();
    if (z.platzwechsel++ > 0 || !qApp)
        return;
    // Places from before a switch whose input has not all come in are still the ones shown.
    if (z.plaetze.empty() || z.platzBis) {
        z.plaetze.clear();
        NimmPlaetzeAuf(z.plaetze);
    }
    z.platzBis.reset();
    MacheHalter();
    PflegeHalter(true);
}

TPlatzwechsel::~TPlatzwechsel()
{
    TNachrichtenzustand &z = Zustand();
    if (--z.platzwechsel > 0 || !qApp)
        return;
    // The places hold for the input given before the end of the switch: until the window
    // system's mark behind it has come and that input has reached the windows; at the latest
    // after half a second.
    const unsigned marke = ++z.platzmarke;
    const auto ende = [marke] {
        TNachrichtenzustand &z = Zustand();
        if (z.platzmarke != marke || z.platzwechsel > 0)
            return;
        z.plaetze.clear();
        z.platzBis.reset();
        PflegeHalter();
    };
    MarkiereEingabeende([marke, ende](std::uint64_t zeit) {
        TNachrichtenzustand &z = Zustand();
        if (z.platzmarke != marke || z.platzwechsel > 0)
            return;
        z.platzBis = zeit;
        QMetaObject::invokeMethod(qApp, ende, Qt::QueuedConnection);
    });
    QTimer::singleShot(500, qApp, ende);
}
