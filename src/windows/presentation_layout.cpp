#include "windows/presentation_layout.h"

#include "platform/focus_rules.h"
#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "platform/text_fit.h"
#include "platform/window_frame.h"
#include "platform/window_system.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// ---- the strip CoolBar2 ------------------------------------------------------------------------

// The strip's right end: "Präsentation beenden" for a window with a frame, the three frame
// buttons (minimise, back to the docked layout, close) for a frameless one. Under Wine the
// window keeps its frame, so the three buttons stand in whenever it is maximised.
bool RahmenknoepfeZeigen(const TGraphik &g)
{
    return WineModus ? g.isMaximized() : bool(g.windowFlags() & Qt::FramelessWindowHint);
}

void BeobachteLeistenknoepfe(TGraphik &g);

// The presentation's own buttons in the strip, made once: "Präsentation beenden" and `MaxiB`
// ("(F11)") both lead back to the docked layout.
void ErzeugeLeistenknoepfe(TGraphik &g)
{
    if (!g.CoolBar2 || GibElement<QToolButton>(g.CoolBar2, "SpeedButton5"))
        return;
    auto *ende = new QToolButton(g.CoolBar2);
    ende->setObjectName(QStringLiteral("SpeedButton5"));
    ende->move(0, 2);
    ende->hide();
    QObject::connect(ende, &QToolButton::clicked, &g, [ende] { BeendeVollbild(ende); });
    auto *maxi = new QToolButton(g.CoolBar2);
    maxi->setObjectName(QStringLiteral("MaxiB"));
    SetzeGlyphe(maxi, QStringLiteral("window_restore"));
    maxi->setToolTip(QStringLiteral("(F11)"));
    maxi->setGeometry(0, 2, g.ExitB ? g.ExitB->width() : 24, g.ExitB ? g.ExitB->height() : 23);
    maxi->hide();
    QObject::connect(maxi, &QToolButton::clicked, &g, [maxi] { BeendeVollbild(maxi); });
    BeobachteLeistenknoepfe(g);
}

// True while the strip is being laid out: the buttons it shows and hides then need no new
// layout.
bool leisteWirdGeordnet = false;

// The toolbar rows and the left strip stand below the strip `CoolBar2` and right of the module
// tabs during a presentation. They move by an offset and back by the same offset, so that
// leaving the presentation puts them where they were.
constexpr char kVersatz[] = "schulmathePraesentationsversatz";

std::vector<QWidget *> Leisten(TGraphik &g)
{
    std::vector<QWidget *> leisten;
    for (QWidget *w : {static_cast<QWidget *>(g.Troupbox1), static_cast<QWidget *>(g.Troupbox2),
                       static_cast<QWidget *>(g.TroupBox2_2),
                       static_cast<QWidget *>(g.Troupbox2_3D),
                       static_cast<QWidget *>(g.TabControl3Gra),
                       static_cast<QWidget *>(g.PageControl1_2),
                       static_cast<QWidget *>(g.TabControlGeoGr),
                       static_cast<QWidget *>(g.PageControlStochGra),
                       static_cast<QWidget *>(g.PageControl1), static_cast<QWidget *>(g.PanelG8),
                       static_cast<QWidget *>(g.troupbox6), static_cast<QWidget *>(g.Troupbox7),
                       static_cast<QWidget *>(g.TabLinks)})
        if (w)
            leisten.push_back(w);
    return leisten;
}

// The copies of the module's input tabs, right of the toolbar rows.
std::vector<QWidget *> Modulseiten(TGraphik &g)
{
    std::vector<QWidget *> seiten;
    for (QWidget *w : {static_cast<QWidget *>(g.TabControl3Gra), static_cast<QWidget *>(g.PageControl1_2),
                       static_cast<QWidget *>(g.TabControlGeoGr),
                       static_cast<QWidget *>(g.PageControlStochGra),
                       static_cast<QWidget *>(g.PageControl1), static_cast<QWidget *>(g.PanelG8)})
        if (w)
            seiten.push_back(w);
    return seiten;
}

constexpr char kSeitenversatz[] = "schulmatheSeitenversatz";
// The design width of the input tabs with their margin to the window's edge.
constexpr int kSeitenbreite = 243 + 8;
constexpr char kDockbreite[] = "schulmatheDockbreiteTroupbox2";

void VerschiebeLeisten(TGraphik &g, bool an)
{
    const QPoint bisher = g.property(kVersatz).toPoint();
    QPoint versatz;
    if (an && g.Troupbox1 && g.CoolBar2) {
        const int dockOben = g.Troupbox1->y() - bisher.y();
        const int oben = int(Round(g.CoolBar2->height() / 27.0L * 35));
        versatz = QPoint(g.TabSet1->width(), oben - dockOben);
        if (bisher.isNull() && g.Troupbox2 && !g.property(kDockbreite).isValid())
            g.setProperty(kDockbreite, g.Troupbox2->width());
    } else if (!an) {
        g.setProperty(kDockbreite, QVariant());
    }
    const QPoint schritt = versatz - bisher;
    if (!schritt.isNull()) {
        for (QWidget *w : Leisten(g))
            w->move(w->pos() + schritt);
        g.setProperty(kVersatz, versatz);
    }
    // The module's input tabs start where the second toolbar row ends in the docked layout, so
    // the layout does not squeeze that row below its docked width.
    const std::vector<QWidget *> seiten = Modulseiten(g);
    if (seiten.empty() || !g.Troupbox1 || !g.Troupbox2)
        return;
    const int seitenBisher = g.property(kSeitenversatz).toInt();
    int seitenVersatz = 0;
    if (an) {
        const int luecke = std::max(g.Troupbox2->x() - (g.Troupbox1->x() + g.Troupbox1->width()), 0);
        // On narrow screens the tabs keep their own design width instead.
        const int ziel = std::min(g.Troupbox2->x() + g.property(kDockbreite).toInt() + luecke,
                                  g.width() - SkaliereLaenge(kSeitenbreite, g.gross));
        seitenVersatz = std::max(ziel - (seiten.front()->x() - seitenBisher), 0);
    }
    if (seitenVersatz == seitenBisher)
        return;
    for (QWidget *w : seiten)
        w->move(w->x() + seitenVersatz - seitenBisher, w->y());
    g.setProperty(kSeitenversatz, seitenVersatz);
}

// The strip, the toolbar rows and the module tabs of the presentation layout (an) or of the
// docked one.
void ZeigeLeisteUndReiter(TGraphik &g, bool an)
{
    if (g.CoolBar2) {
        ErzeugeLeistenknoepfe(g);
        if (an)
            OrdnePraesentationsleisteAn(g);
        VerschiebeLeisten(g, an);
        g.CoolBar2->setVisible(an);
        if (an)
            g.CoolBar2->raise();
    }
    // The module tabs reach down to the status bar at the window's bottom (the window's resize
    // comes here before the status bar has followed it).
    const int tabsOben = an && g.CoolBar2 ? g.CoolBar2->height() : 0;
    g.TabSet1->setGeometry(0, tabsOben, g.TabSet1->width(),
                           std::max(g.height() - g.StatusBar1->height() - tabsOben, 1));
    g.TabSet1->setVisible(an);
}

// The docked size to come back to. While docked, every resize is noted with the size before
// it: a window system that maximises sends the new size before the new state, so the size
// before that last resize is the docked one when the window now covers the screen.
constexpr char kDockgroesse[] = "schulmatheDockgroesse";
constexpr char kLetzteGroesse[] = "schulmatheLetzteGroesse";
constexpr char kVorletzteGroesse[] = "schulmatheVorletzteGroesse";

void MerkeDockgroesse(TGraphik &g)
{
    // The last docked size stays the only one: a start asked for while the presentation
    // already shows (F11 reaching the main window) must not take the full-screen size for it.
    if (Praesentationsmodus && g.property(kDockgroesse).toSize().isValid())
        return;
    QSize dock = g.size();
    const bool deckt = g.width() >= GibArbeitsflaeche(&g).width() - 20;
    const QSize vorletzte = g.property(kVorletzteGroesse).toSize();
    if (deckt && g.property(kLetzteGroesse).toSize() == g.size() && vorletzte.isValid())
        dock = vorletzte;
    g.setProperty(kDockgroesse, dock);
}

// Who waits for the layout of a switch to settle (BeobachteGesetztesLayout).
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> &Layoutbeobachter()
{
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> beobachter;
    return beobachter;
}

// The docked frame checked against the window system's answers after the docked layout: a
// window manager that handles the end of the maximised state after the docked size was asked
// for keeps the full-screen size (Qt then still believes the docked one), and one that frames
// the window anew only afterwards places its inside where its frame should stand, so the title
// bar leaves the screen. The check asks the X server what it shows, not Qt, and asks again for
// the docked frame while the server shows another, until the server shows the window docked,
// framed and no longer maximised: the layout has settled. For a bounded time afterwards it still
// puts back what the window manager does on its own (the window maximised or screen-wide again,
// its title bar above the work area, or an answer of a loaded window manager to a request it
// handled late); a move or resize by the user (a mouse button seen held down, or the pointer
// left on the title bar: `VomNutzerBewegt`) ends the check, so that place stays. The check also
// ends with the next presentation, a scale switch that gives the window another docked size, a
// key or mouse button the user presses inside the program, and a bounded time after its last
// request.
class TDockrahmenwaechter : public QObject
{
public:
    using QObject::QObject;

    // Starts the check after a docking.
    void Beginne()
    {
        if (!laeuft)
            QCoreApplication::instance()->installEventFilter(this);
        laeuft = true;
        anfragen = 0;
        erreicht = -1;
        gezogen = false;
        uhr.start();
        letzteAnfrage = -kAntwortMs;
        // The key or click that ended the presentation is still on its way through its
        // window's controls.
        frisch = true;
        // The keyboard lost meanwhile, or later while the switch's input comes in.
        tastenZurueck = false;
        if (!tastenGehoert) {
            tastenGehoert = true;
            connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *fenster) {
                if (!fenster)
                    QTimer::singleShot(kTaktMs, this, [this] { GibTastenZurueck(); });
            });
        }
        QTimer::singleShot(kTaktMs, this, [this] { GibTastenZurueck(); });
        Takt(kTaktMs);
        VergleicheDanach();
    }

    // Whether the check still puts back what the window manager does on its own.
    bool Wacht() const
    {
        return laeuft && uhr.elapsed() - Seit() <= kGrenzeMs;
    }

    void Beende()
    {
        if (laeuft)
            QCoreApplication::instance()->removeEventFilter(this);
        laeuft = false;
        takt.stop();
    }

    // The check ends by itself (the docking is done, the user acts, or no answer came): the
    // docked layout has settled.
    void Schliesse()
    {
        const bool melden = laeuft && erreicht < 0;
        Beende();
        if (melden)
            MeldeGesetztesLayout();
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        if ((art == QEvent::MouseButtonPress || art == QEvent::KeyPress) && !frisch) {
            // The user acts on the docked layout: from here the program's own changes of it are
            // not put back. While the window manager still has the window elsewhere (a loaded one
            // that answers late), a press inside the program moves no window: the check goes on.
            if (StehtAngedockt())
                Schliesse();
        } else if (laeuft && !eigene && ziel == Graphik
                 && (art == QEvent::Resize || art == QEvent::Move || art == QEvent::WindowStateChange))
            VergleicheDanach();
        return false;
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        // A comparison the window system asked for comes next and counts at its time.
        if (!angefragt)
            Vergleiche(uhr.elapsed());
    }

private:
    // How long the check waits for the window system's answer to a request before it asks again,
    // and how long after its last request it gives up.
    static constexpr int kAntwortMs = 1000;
    static constexpr int kGrenzeMs = 8000;
    static constexpr int kTaktMs = 50;
    // A loaded window manager answers late and may answer with another frame first: the check
    // asks again each second for a while rather than a few times.
    static constexpr int kAnfragen = 20;
    static constexpr int kSystemgrenzeMs = 60000;

    // Since when the check's time runs: the docking reached or the last request, the later (a
    // request that puts the window back waits for its answer as the docking's did).
    qint64 Seit() const { return std::max<qint64>(std::max<qint64>(erreicht, letzteAnfrage), 0); }

    // The comparison runs once the answer has been handled, never inside a resize; it counts at
    // the time the window system told of the change (a loaded machine may run it later).
    void VergleicheDanach()
    {
        if (angefragt)
            return;
        angefragt = true;
        const qint64 gemeldet = uhr.elapsed();
        QTimer::singleShot(0, this, [this, gemeldet] {
            angefragt = frisch = false;
            Vergleiche(gemeldet);
        });
    }

    // The window as the X server shows it stands in the docked frame asked: framed, no longer
    // maximised.
    bool StehtImDockrahmen(const TSystemfenster &system) const
    {
        return !system.maximiert && system.innen == ziel && system.rahmen.top() > 0;
    }

    // The window has reached its docked frame and stands in it, as the X server says (with no X
    // server, Qt's idea is all there is).
    bool StehtAngedockt() const
    {
        if (!Graphik)
            return true;
        if (erreicht < 0)
            return false;
        const std::optional<TSystemfenster> system = FrageFensterBeimSystem(Graphik);
        return !system || StehtImDockrahmen(*system);
    }

    void Vergleiche(qint64 jetzt)
    {
        TGraphik *g = Graphik;
        if (!laeuft)
            return;
        if (!g || !Form1 || Praesentationsmodus || jetzt - Seit() > kGrenzeMs) {
            Schliesse();
            return;
        }
        // A button held down outside the program (a press inside ends the check): the user may
        // be dragging the window, and a loaded window manager may move it only after the release.
        gezogen = gezogen || MaustasteGedrueckt();
        if (g->resizeoff || !g->isVisible()
            || (g->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
            WarteAufDasSystem();
            return;
        }
        if (erreicht < 0) {
            // The docked frame as the program asks it (Qt asks the window system only for
            // what differs from its own idea).
            const QSize dock = g->property(kDockgroesse).toSize();
            const QScopedValueRollback<bool> selbst(eigene, true);
            if (dock.isValid() && g->size() != dock)
                g->resize(dock);
            Form1->AlignForm();
            // The inside that the docked frame holds: the frame's corner beside the main window
            // and the frame the program's windows share (Qt may not know the graph window's
            // frame yet as the maximised state ends, and hold the frame's corner as its inside's).
            const QMargins rahmen = GibFensterrahmen(Form1);
            ziel = QRect(Form1->Andockecke() + QPoint(rahmen.left(), rahmen.top()), dock.isValid() ? dock : g->size());
        }
        const std::optional<TSystemfenster> system = FrageFensterBeimSystem(g);
        if (!system) {
            // No X server to ask: Qt's idea is all there is, and it has been asked for.
            Schliesse();
            return;
        }
        if (StehtImDockrahmen(*system)) {
            // Docked: the layout has settled. A window manager that frames the window anew
            // late may still move it on its own for a while.
            if (erreicht < 0) {
                erreicht = uhr.elapsed();
                MeldeGesetztesLayout();
            }
            // What the window manager does on its own later is put back with requests of its own.
            anfragen = 0;
            // From here the window's own moves and state changes (and a press inside) call the
            // check; the tick only ends it once its time is up, so the program rests meanwhile.
            Takt(kGrenzeMs);
            return;
        }
        if (erreicht >= 0 && VomNutzerBewegt(*system, gezogen) && !VomVerwalter(*g, *system)) {
            // The user moved or resized the window: that place stays.
            Beende();
            return;
        }
        // The window manager still applies the maximised state: its answer to the end of it
        // is still to come.
        if (system->maximiert || uhr.elapsed() - letzteAnfrage < kAntwortMs) {
            if (system->maximiert)
                WarteAufDasSystem();
            Takt(kTaktMs); // looked at again once the answer may have come
            return;
        }
        if (anfragen >= kAnfragen) {
            Schliesse();
            return;
        }
        ++anfragen;
        letzteAnfrage = uhr.elapsed();
        FordereFensterrechteckAn(g, ziel);
        Takt(kTaktMs); // the answer is looked for again within a second
    }

    // A click given with the switch falls where the window manager has the windows already: on
    // the screen's free part, where it takes the keyboard from every window of the program
    // (the click itself reaches no control, as it should). Until the docking is reached and
    // for the time the window manager answers in afterwards, the main window takes the keys
    // back, once: the user works in the program, as after every switch. A click on the free
    // screen given later, and another program's window, keep the keyboard.
    void GibTastenZurueck()
    {
        if (!laeuft || tastenZurueck || QGuiApplication::focusWindow() || QApplication::activeModalWidget()
            || Praesentationsmodus || !Form1 || !Form1->isVisible())
            return;
        if (erreicht >= 0 && uhr.elapsed() - erreicht > kAntwortMs)
            return;
        if (TastaturBeiAnderemProgramm())
            return;
        tastenZurueck = true;
        GibTasten(Form1);
    }

    // Before the docking is reached, the window system may still be ending the maximised state
    // (a loaded window manager takes seconds): the check's time runs from when it has, within a
    // bound of its own, so that the window framed late is still docked.
    void WarteAufDasSystem()
    {
        if (erreicht < 0 && uhr.elapsed() < kSystemgrenzeMs)
            letzteAnfrage = std::max(letzteAnfrage, uhr.elapsed() - kAntwortMs);
    }

    void Takt(int ms)
    {
        if (taktMs != ms || !takt.isActive())
            takt.start(ms, this);
        taktMs = ms;
    }

    // What only the window manager does on its own, never a user's drag or resize: the window
    // maximised or as wide as the work area, or its title bar above the work area (a drag by the
    // title bar keeps the pointer, and the bar, on the screen).
    static bool VomVerwalter(const TGraphik &g, const TSystemfenster &system)
    {
        const QRect arbeit = GibArbeitsflaeche(&g);
        const int kopf = std::max(system.rahmen.top(), GibFensterrahmen(&g).top());
        return system.maximiert || system.innen.width() >= arbeit.width() - 20
               || system.innen.top() - kopf < arbeit.top();
    }

    QElapsedTimer uhr;
    QBasicTimer takt;
    int taktMs = 0;
    QRect ziel;
    qint64 letzteAnfrage = 0, erreicht = -1;
    int anfragen = 0;
    bool laeuft = false, angefragt = false, eigene = false, frisch = false, gezogen = false;
    bool tastenGehoert = false, tastenZurueck = false;
};

// The graph window's watcher (made with the window, gone with it).
QPointer<TDockrahmenwaechter> dockrahmenwaechter;

TDockrahmenwaechter *Dockrahmenwaechter(TGraphik &g)
{
    return dockrahmenwaechter && dockrahmenwaechter->parent() == &g ? dockrahmenwaechter.data() : nullptr;
}

void PruefeDockrahmen(TGraphik &g)
{
    if (TDockrahmenwaechter *waechter = Dockrahmenwaechter(g))
        waechter->Beginne();
}

} // namespace

void BeobachteGesetztesLayout(QObject *empfaenger, std::function<void()> nachher)
{
    Layoutbeobachter().emplace_back(empfaenger, std::move(nachher));
}

void MeldeGesetztesLayout()
{
    QTimer::singleShot(0, qApp, [] {
        auto &beobachter = Layoutbeobachter();
        std::erase_if(beobachter, [](const auto &b) { return b.first.isNull(); });
        const auto jetzt = beobachter;
        for (const auto &[empfaenger, nachher] : jetzt)
            if (empfaenger && nachher)
                nachher();
    });
}

void SetzeDockgroesse(TGraphik &g, const QSize &groesse)
{
    g.setProperty(kDockgroesse, groesse);
}

void BeendeDockrahmenpruefung(TGraphik &g)
{
    if (TDockrahmenwaechter *waechter = Dockrahmenwaechter(g))
        waechter->Beende();
}

bool DockrahmenpruefungWacht(TGraphik &g)
{
    const TDockrahmenwaechter *waechter = Dockrahmenwaechter(g);
    return waechter && waechter->Wacht();
}

namespace {

// A module that shows or hides buttons of the strip during a presentation lays it out anew,
// so that no gap stays where a button went and no button lies on another.
class TLeistenknopfwaechter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        if ((art == QEvent::ShowToParent || art == QEvent::HideToParent) && !leisteWirdGeordnet
            && Praesentationsmodus && Graphik && Graphik->CoolBar2 && !Graphik->CoolBar2->isHidden())
            ZeigeLeisteUndReiter(*Graphik, true);
        return false;
    }
};

// A caption of a strip's button changed (a language switch): the strip is laid out anew, as
// the presentation lays it out when it begins. Not while the window's layouts wait (controls
// built at the design scale give the strip's captions the fonts of 100 % for a moment: laid out
// then, the rows moved by the offset of that scale and came back a pixel or two off each time).
class TLeistentextwaechter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::LayoutRequest && !leisteWirdGeordnet && Praesentationsmodus && Graphik
            && !Graphik->resizeoff && Graphik->CoolBar2 && !Graphik->CoolBar2->isHidden())
            ZeigeLeisteUndReiter(*Graphik, true);
        return false;
    }
};

void BeobachteLeistenknoepfe(TGraphik &g)
{
    g.CoolBar2->installEventFilter(new TLeistentextwaechter(g.CoolBar2));
    auto *waechter = new TLeistenknopfwaechter(g.CoolBar2);
    for (QToolButton *knopf : g.CoolBar2->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        knopf->installEventFilter(waechter);
}

// Keeps the strip as wide as the window while the presentation lasts and notes the docked
// sizes otherwise. The presentation ends with the graph window it belongs to.
class TLeistenbreite : public QObject
{
public:
    using QObject::QObject;
    ~TLeistenbreite() override { Praesentationsmodus = false; }
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Resize || ziel != Graphik)
            return false;
        if (Praesentationsmodus && Graphik->CoolBar2 && !Graphik->CoolBar2->isHidden()) {
            ZeigeLeisteUndReiter(*Graphik, true);
        } else if (!(Graphik->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
            const auto *groesse = static_cast<QResizeEvent *>(ereignis);
            Graphik->setProperty(kVorletzteGroesse, groesse->oldSize());
            Graphik->setProperty(kLetzteGroesse, groesse->size());
        }
        return false;
    }
};

// ---- what both ways into the presentation share -----------------------------------------------

int AktuellesModul()
{
    return Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : mFunktionen;
}

// The copy of the current module's input tabs shows while the graph window is maximised.
void ZeigeModulseiten(TGraphik &g)
{
    ZeigeModulseitenkopie(g, AktuellesModul());
}

// The value table and the two tables are see-through during a presentation.
void SetzeTabellenalpha(int alpha)
{
    for (const char *name : {"Form2", "Form23", "Form36"})
        if (QWidget *fenster = GibFormular(QLatin1String(name))) {
            SetzeTransparenz(fenster, alpha);
            fenster->update();
        }
}

void SetzeMenueleistenschalterAktiv(bool aktiv)
{
    if (!Form1)
        return;
    if (auto *punkt = GibElement<QAction>(Form1, QStringLiteral("ZeigeHauptmenuleiste1")))
        punkt->setEnabled(aktiv);
}

// The unit dialogs, the construction kits and the trace-parameter window keep to the
// controls they belong to.
void PlatziereWerkzeugfenster(TGraphik &g)
{
    QWidget *einheitX = GibFormular(QStringLiteral("EinheitXDlg"));
    if (einheitX)
        einheitX->move(GibEinheitXPlatz(g));
    if (QWidget *einheitY = GibFormular(QStringLiteral("EinheitYDlg")))
        einheitY->move(GibEinheitYPlatz(g, einheitX ? einheitX->width() : einheitY->width()));
    if (auto *konstrukt = GibElement<QWidget>(&g, QStringLiteral("KonstruktButton")))
        for (const char *name : {"VierecksbaukastenDlg", "DreiecksbaukastenDlg"})
            if (QWidget *kit = GibFormular(QLatin1String(name)))
                kit->move(konstrukt->mapToGlobal(QPoint(konstrukt->width(), 0)));
    if (QWidget *trace = GibFormular(QStringLiteral("TraceParam")); trace && g.Troupbox2)
        trace->move(g.Troupbox2->mapToGlobal(
            QPoint(g.Troupbox2->width() - trace->width(), g.Troupbox2->height())));
}

// The fractal preview is drawn again into the picture of the layout now shown.
void ZeichneFraktalvorschau(TGraphik &g)
{
    if (AktuellesModul() != mFraktale || !Form1)
        return;
    Rufe(Dienste().ZeichneVeraltetesFraktalbild); // with "sofort neu", the picture at its new size once laid out
    // With the mouse mode "Julia Konstante" the preview shows the Julia set of the constant.
    auto *julia = GibElement<QToolButton>(&g, QStringLiteral("SpeedButton26"));
    if (julia && julia->isChecked()) {
        Rufe(Dienste().ZeichneJuliaVorschau);
        return;
    }
    Rufe(Dienste().Graphik_ComboBox5Change);
    Form1->boxzeichnen = true;
    Rufe(Dienste().EinmalZeichnen);
}

// The same once the switch (or the apply-and-redraw entry that switched the layout) has
// returned, since the drawing processes pending events.
void ZeichneFraktalvorschauDanach()
{
    ZeichneNachDemWechsel([] {
        if (Graphik)
            ZeichneFraktalvorschau(*Graphik);
    });
}


// The hourglass while a layout switch runs; the cursor comes back however the switch ends.
class TSanduhr
{
public:
    TSanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSanduhr() { QGuiApplication::restoreOverrideCursor(); }
    TSanduhr(const TSanduhr &) = delete;
    TSanduhr &operator=(const TSanduhr &) = delete;
};

// The parts of the presentation layout that the button and the window frame apply alike.
void WendePraesentationslayoutAn(TGraphik &g)
{
    const TSanduhr sanduhr;
    Praesentationsmodus = true;
    SetzeTabellenalpha(220);
    SetzeMenueleistenschalterAktiv(false);
    ZeigeLeisteUndReiter(g, true);
    ZeigeModulseiten(g);
    // Once the switch has given every control its new size, the drawing takes the room the rows
    // leave, as at the start of a presentation.
    QTimer::singleShot(0, &g, [] {
        if (Graphik && Praesentationsmodus && Graphik->isMaximized())
            Graphik->GraphikResize(Graphik);
    });
}

// The parts of the docked layout that the button and the window frame apply alike.
void WendeAngedocktesLayoutAn(TGraphik &g)
{
    const TSanduhr sanduhr;
    Praesentationsmodus = false;
    SetzeTabellenalpha(255);
    SetzeMenueleistenschalterAktiv(true);
    ZeigeLeisteUndReiter(g, false);
    ZeigeModulseiten(g);
    if (Form1)
        Form1->show();
    // The docked size from before the presentation, or the one a scale switch made meanwhile
    // gave the docked window at its scale (SetzeDockgroesse).
    const QSize dock = g.property(kDockgroesse).toSize();
    g.verkleinern1 = false;
    if (dock.isValid())
        g.resize(dock);
}

} // namespace

void PlatziereLjapDlg(bool praesentation)
{
    QWidget *dlg = GibFormular(QStringLiteral("LjapDlg"));
    if (!dlg || !dlg->isVisible() || !Graphik || !Form1)
        return;
    QWidget *anker = praesentation ? GibElement<QWidget>(Graphik, QStringLiteral("Panel12"))
                                   : GibElement<QWidget>(Form1, QStringLiteral("GroupBox7"));
    if (!anker)
        return;
    dlg->hide();
    dlg->move(anker->mapToGlobal(QPoint(0, anker->height())) - QPoint(praesentation ? 3 : 2, 2));
    SetzeTransparenz(dlg, Einstellungen.Deckkraft);
    dlg->show();
}

void ZeigeModulseitenkopie(TGraphik &g, int modul)
{
    QWidget *const kopie[] = {g.TabControl3Gra,     g.PageControl1_2,  g.PageControlStochGra,
                              g.PageControl1,       g.TabControlGeoGr, g.TabControlGeoGr,
                              g.PanelG8};
    const bool maximiert = g.isMaximized();
    QWidget *zeigen = maximiert && modul >= 0 && modul < int(std::size(kopie)) ? kopie[modul] : nullptr;
    for (QWidget *seite : kopie)
        if (seite && seite != zeigen)
            seite->hide();
    if (zeigen)
        zeigen->show();
}

namespace {
// A caption longer than its button's place widens the button (the bar has room), so that it
// keeps the font of its neighbours; the width is set in the 100 % layout from the button's
// first width, so the scale switch brings it back exactly.
void GibPlatzFuerBeschriftung(QToolButton *knopf)
{
    constexpr char kBreite[] = "schulmatheLeistenbreite";
    if (!knopf->property(kBreite).isValid())
        knopf->setProperty(kBreite, GibEntwurfsplatz(knopf).width());
    const bool gross = IstSkaliert(knopf->window());
    const int noetig = EntwurfsLaenge(GibEigeneBeschriftungsbreite(knopf) + 2, gross) + 1;
    SetzeEntwurfsbreite(knopf, std::max(knopf->property(kBreite).toInt(), noetig));
    // The scaled width from the design width alone: scaled by its edges it would differ by a
    // pixel with the place the button stands at, so a second layout of the bar (after a language
    // switch) would not give the first one again.
    VerschiebeMitEntwurfsgroesse(knopf, knopf->pos());
    PasseSchriftAn(knopf);
}
} // namespace

void OrdnePraesentationsleisteAn(TGraphik &g)
{
    QFrame *leiste = g.CoolBar2;
    if (!leiste)
        return;
    ErzeugeLeistenknoepfe(g);
    const QScopedValueRollback<bool> ordnen(leisteWirdGeordnet, true);
    const int breite = g.width();
    const bool rahmenknoepfe = RahmenknoepfeZeigen(g);
    auto *ende = GibElement<QToolButton>(g.CoolBar2, "SpeedButton5");
    auto *maxi = GibElement<QToolButton>(g.CoolBar2, "MaxiB");
    const int zeile = (g.ExitB ? g.ExitB->height() : 23) + 4;
    // The right end of the first row.
    int rechts = breite - 1;
    for (QToolButton *knopf : {g.ExitB, maxi, g.MiniB}) {
        if (!knopf)
            continue;
        knopf->setVisible(rahmenknoepfe);
        if (!rahmenknoepfe)
            continue;
        rechts -= knopf->width();
        knopf->move(rechts, (zeile - knopf->height()) / 2);
    }
    if (ende) {
        ende->setText(Sprachtext(260)); // "Präsentation beenden" in the current language
        ende->adjustSize();
        ende->resize(ende->width(), zeile - 4);
        ende->move(breite - 1 - ende->width(), 2);
        ende->setVisible(!rahmenknoepfe);
        if (!rahmenknoepfe)
            rechts = ende->x();
    }
    // The other buttons in their order, in as many rows as the width needs.
    int x = 2, y = 0, grenze = rechts - 2;
    for (QToolButton *knopf : leiste->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (knopf == ende || knopf == maxi || knopf == g.ExitB || knopf == g.MiniB || knopf->isHidden())
            continue;
        if (knopf->icon().isNull())
            GibPlatzFuerBeschriftung(knopf);
        if (x > 2 && x + knopf->width() > grenze) {
            x = 2;
            y += zeile;
            grenze = breite - 1;
        }
        knopf->move(x, y + (zeile - knopf->height()) / 2);
        x += knopf->width() + 2;
    }
    leiste->setGeometry(0, 0, breite, y + zeile);
}

void NimmPraesentationsversatzZurueck()
{
    if (Graphik && Praesentationsmodus)
        VerschiebeLeisten(*Graphik, false);
}

int GibSeitenversatz(const TGraphik &g)
{
    return g.property(kSeitenversatz).toInt();
}

void PassePraesentationAnSkalierungAn(int dockbreite)
{
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    // The maximised window keeps its size, so no resize puts the status bar back at its bottom.
    if (g.StatusBar1)
        g.StatusBar1->setGeometry(0, g.height() - g.StatusBar1->height(), g.width(),
                                  g.StatusBar1->height());
    if (!Praesentationsmodus)
        return;
    // The rows move from their docked places at the new scale, by the offsets the presentation
    // takes from them; the input tabs start where the second row ends in the docked window of
    // that scale (its width as the docked layout gives it).
    if (g.Troupbox2)
        g.setProperty(kDockbreite, std::max(dockbreite - g.Troupbox2->x() - 12, g.weite));
    ZeigeLeisteUndReiter(g, true);
    ZeigeModulseiten(g);
    // Once the switch has given every control its new size, the drawing takes the room the rows
    // leave, as at the start of a presentation.
    QTimer::singleShot(0, &g, [] {
        if (Graphik && Praesentationsmodus && Graphik->isMaximized())
            Graphik->GraphikResize(Graphik);
    });
}

QPoint GibEinheitXPlatz(const TGraphik &g)
{
    return g.Troupbox1->mapToGlobal(QPoint(g.TrackBar1->x() + 24, g.Troupbox1->height()));
}

QPoint GibEinheitYPlatz(const TGraphik &g, int xBreite)
{
    return g.Troupbox1->mapToGlobal(
        QPoint(xBreite + 5 + g.TrackBar1->x() + 24, g.Troupbox1->height()));
}

namespace {
// Waits (at most `ms` milliseconds, user input held back) until the window system shows `w`.
void WarteAufAnzeige(QWidget &w, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms && !(w.windowHandle() && w.windowHandle()->isExposed()))
        VerarbeiteNachrichten(10);
}
} // namespace

void StartePraesentation(bool randlos)
{
    if (!Graphik || !Form1)
        return;
    const TPlatzwechsel platzwechsel;
    TGraphik &g = *Graphik;
    g.resizeoff = true;
    g.resetmode3D2 = true;
    if (Form1)
        Form1->stopptimer3();
    g.windows7scharf = false;
    MerkeDockgroesse(g);
    BeendeDockrahmenpruefung(g);
    // The window is maximised as it stands, without its frame where asked.
    if (randlos && !WineModus)
        SetzeRahmenlos(&g, true);
    g.showMaximized();
    if (g.InteraktivBox)
        g.InteraktivBox->setChecked(true);
    const auto *werteTabelle = GibElement<QAction>(Form1, QStringLiteral("Wertetabelle1"));
    Form1->wertetab = werteTabelle && werteTabelle->isChecked();
    WendePraesentationslayoutAn(g);
    g.resizeoff = false;
    g.show();
    g.StatusBar1->update();
    g.windows7scharf = true;
    Rufe(Dienste().Graphik_ComboBox5Change);
    Form1->hide();
    g.GraphikResize(&g);
    ZeichneFraktalvorschauDanach();
    PlatziereWerkzeugfenster(g);
    // 18 - 20: the formula help of the kind "---" opens at its button in the strip's row.
    g.resetmode3D2 = false;
    // It is part of the layout: the keys stay where they are.
    if (AktuellesModul() == mFunktionen && Form1->ksid5 && Form1->ksid5->isChecked() && g.SpeedButton38) {
        ZeigtSichVonSelbst(GibFormular(QStringLiteral("Formel_Dlg")));
        g.SpeedButton38Click(g.SpeedButton38);
    }
    PlatziereLjapDlg(true);
    g.fertiggewechselt = true;
    MeldeGesetztesLayout();
}

void BeendePraesentation()
{
    if (!Graphik || !Form1)
        return;
    const TPlatzwechsel platzwechsel;
    TGraphik &g = *Graphik;
    HalteDrehungAn();
    g.resizeoff = true;
    g.resetmode3D2 = true;
    // The floating 3D windows go; the colour window's settings return to the main window.
    if (QWidget *gleichungen = GibFormular(QStringLiteral("GleiRot")))
        gleichungen->hide();
    QWidget *farben = GibFormular(QStringLiteral("FarbRot"));
    const bool farbenSichtbar = farben && farben->isVisible();
    if (farben)
        farben->hide();
    g.windows7scharf = false;
    g.windowstatewsnormal = true;
    // The windows that belong to the presentation layout close.
    for (const char *name : {"Form37", "BaumDlg", "BaumDesigner", "Formel_Dlg", "Sonderz_Dlg"})
        if (QWidget *fenster = GibFormular(QLatin1String(name)))
            fenster->close();
    // The frame comes back while the window stays shown, as it went: a window hidden and shown
    // anew may meet a window manager that still keeps the maximised state it had and ignores
    // the docked frame asked for.
    SetzeRahmenlos(&g, false);
    g.showNormal();
    WarteAufAnzeige(g, 3000);
    WendeAngedocktesLayoutAn(g);
    g.resizeoff = false;
    Form1->AlignForm();
    g.GraphikResize(&g);
    PlatziereWerkzeugfenster(g);
    g.windows7scharf = true;
    ZeichneFraktalvorschauDanach();
    g.resetmode3D2 = false;
    if (farbenSichtbar)
        Rufe(Dienste().uebertragePlot3dSpeicher2);
    if (QWidget *spline = GibFormular(QStringLiteral("SplineDlg")))
        spline->hide();
    PlatziereLjapDlg(false);
    PruefeDockrahmen(g);
    g.fertiggewechselt = true;
}

void StarteVollbild(QObject *Sender)
{
    const bool randlos = Form1 && Sender
                         && Sender == GibElement<QObject>(Form1, QStringLiteral("SpeedButton5"));
    StartePraesentation(randlos);
}

void BeendeVollbild(QObject *)
{
    BeendePraesentation();
}

void PraesentationDurchRahmen()
{
    if (!Graphik || !Form1)
        return;
    const bool neu = !Praesentationsmodus;
    if (neu)
        MerkeDockgroesse(*Graphik);
    BeendeDockrahmenpruefung(*Graphik);
    WendePraesentationslayoutAn(*Graphik);
    PlatziereWerkzeugfenster(*Graphik);
    Form1->hide();
    if (neu)
        ZeichneFraktalvorschauDanach();
    MeldeGesetztesLayout();
}

void AndockenDurchRahmen()
{
    if (!Graphik || !Form1)
        return;
    // A restore that came without "Präsentation beenden" (a Reset answered in full screen) ends
    // the borderless presentation too: the window gets its frame and title bar back.
    if (!WineModus && (Graphik->windowFlags() & Qt::FramelessWindowHint)) {
        SetzeRahmenlos(Graphik, false);
        Graphik->showNormal();
    }
    WendeAngedocktesLayoutAn(*Graphik);
    PlatziereWerkzeugfenster(*Graphik);
    ZeichneFraktalvorschauDanach();
    PruefeDockrahmen(*Graphik);
}

// ---- window states ------------------------------------------------------------------------------

namespace {

bool Minimiert(const QWidget *w)
{
    return w->windowState() & Qt::WindowMinimized;
}

// A minimise of one window takes the other along, and so does the restore.
void FolgeMinimierung(QWidget *von, QWidget *anderes, Qt::WindowStates vorher)
{
    if (!anderes || !anderes->isVisible())
        return;
    const bool jetzt = Minimiert(von);
    const bool frueher = vorher & Qt::WindowMinimized;
    if (jetzt == frueher || Minimiert(anderes) == jetzt)
        return;
    anderes->setWindowState(jetzt ? anderes->windowState() | Qt::WindowMinimized
                                  : anderes->windowState() & ~Qt::WindowMinimized);
}

class TFensterzustand : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (!Graphik || !Form1)
            return false;
        // A window system that maximises the main window moves it before it tells the new
        // state: that move must not dock the graph window beside a screen-wide main window.
        if (ereignis->type() == QEvent::Move && ziel == Form1) {
            const QScreen *bildschirm = Form1->screen();
            return bildschirm && Form1->width() >= bildschirm->availableGeometry().width() - 20;
        }
        if (ereignis->type() != QEvent::WindowStateChange)
            return false;
        const Qt::WindowStates vorher = static_cast<QWindowStateChangeEvent *>(ereignis)->oldState();
        if (ziel == Graphik) {
            FolgeMinimierung(Graphik, Form1, vorher);
            // A maximise or restore by the window system switches the layout.
            if (!Minimiert(Graphik))
                Graphik->GraphikResize(Graphik);
        } else if (ziel == Form1) {
            FolgeMinimierung(Form1, Graphik, vorher);
            if (Form1->isMaximized() && !(vorher & Qt::WindowMaximized)) {
                // The main window is never maximised: its maximise (button, title bar or
                // keys of the window system) shows the presentation instead.
                // The state goes back to normal once the presentation has hidden the window,
                // so that its restore cannot move the graph window meanwhile.
                QTimer::singleShot(0, Form1, [] {
                    if (!Form1 || !Graphik)
                        return;
                    if (Graphik->fertiggewechselt) {
                        Graphik->fertiggewechselt = false;
                        if (Graphik->isMaximized())
                            BeendeVollbild(Form1);
                        else
                            StarteVollbild(Form1);
                        Graphik->fertiggewechselt = true;
                    }
                    Form1->setWindowState(Form1->windowState() & ~Qt::WindowMaximized);
                });
            }
        }
        return false;
    }
};

} // namespace

void BeobachteGrafikfenster(TGraphik &g)
{
    g.installEventFilter(new TFensterzustand(&g));
    g.installEventFilter(new TLeistenbreite(&g));
    dockrahmenwaechter = new TDockrahmenwaechter(&g);
    g.installEventFilter(dockrahmenwaechter);
}

// ---- the menu bar -------------------------------------------------------------------------------

namespace {

constexpr char kMenuehoehe[] = "schulmatheMenueleistenhoehe";
constexpr char kMenuewache[] = "schulmatheMenueleistenwache";

void LegeMenueleisteAus(bool an, bool vomNutzer);

// After the switch the graph window and the fractal preview follow the main window. A re-layout
// of the bar by its watcher (an item's text, a font) asks for no preview: the drawing's own lock
// and unlock change the items, and would ask for the next drawing after each.
void FolgeMenueleiste(bool vorschau)
{
    TForm1 &f = *Form1;
    f.vergroesserbar = true;
    if (Graphik && !Graphik->isMaximized())
        f.AlignForm();
    if (vorschau && AktuellesModul() == mFraktale)
        ZeichneNachDemWechsel([] {
            if (Form1 && AktuellesModul() == mFraktale) {
                Form1->boxzeichnen = true;
                Rufe(Dienste().EinmalZeichnen);
            }
        });
    f.vergroesserbar = false;
    if (Graphik && !Graphik->isMaximized())
        Graphik->resize(Graphik->width(), f.height());
}

// The main menu bar shows its menus in as many rows as the window's width needs, as the window
// system's menu bar wraps (a menu bar of this platform would hide the rest behind "»"): each row
// is a bar of its own lying over the main menu bar and holding the main menu's entries of that
// row, so that the main menu keeps all of them. Returns the height of the rows.
int VerteileMenuezeilen(QMenuBar &leiste, int breite)
{
    QList<QMenuBar *> zeilen = leiste.findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenuBar *zeile : std::as_const(zeilen))
        for (QAction *menue : zeile->actions())
            zeile->removeAction(menue);
    qsizetype belegt = 0;
    const auto neueZeile = [&] {
        if (belegt == zeilen.size())
            zeilen << new QMenuBar(&leiste);
        return zeilen[belegt++];
    };
    QMenuBar *zeile = nullptr;
    for (QAction *menue : leiste.actions()) {
        if (!menue->isVisible())
            continue;
        if (!zeile)
            zeile = neueZeile();
        zeile->addAction(menue);
        if (zeile->actions().size() > 1 && zeile->sizeHint().width() > breite) {
            zeile->removeAction(menue);
            zeile = neueZeile();
            zeile->addAction(menue);
        }
    }
    int y = 0;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        zeilen[i]->setVisible(i < belegt);
        if (i >= belegt)
            continue;
        const int hoehe = zeilen[i]->sizeHint().height();
        zeilen[i]->setGeometry(0, y, breite, hoehe);
        zeilen[i]->raise();
        y += hoehe;
    }
    return y;
}

// A menu added, taken away, renamed or shown, or another font: the rows are laid out again
// while the bar shows.
class TMenueleistenwache : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
        case QEvent::ActionChanged:
        case QEvent::FontChange:
            if (!geplant) {
                geplant = true;
                QTimer::singleShot(0, this, [this, leiste = static_cast<QMenuBar *>(objekt)] {
                    geplant = false;
                    if (Form1 && leiste == Form1->MainMenu && leiste->parentWidget() == Form1 && !leiste->isHidden())
                        LegeMenueleisteAus(true, false);
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool geplant = false;
};

} // namespace

void ZeigeHauptmenueleiste(bool an)
{
    const TPlatzwechsel platzwechsel;
    LegeMenueleisteAus(an, true);
}

namespace {

void LegeMenueleisteAus(bool an, bool vomNutzer)
{
    if (!Form1 || !Form1->MainMenu)
        return;
    TForm1 &f = *Form1;
    QMenuBar *leiste = f.MainMenu;
    const int bisher = f.property(kMenuehoehe).toInt();
    if (an) {
        // Attached first, so that the bar is measured in the font it shows (the main window's,
        // at its scale): as wide as the window and as high as the rows of its menus need.
        if (leiste->parentWidget() != &f) {
            leiste->setParent(&f);
            if (!leiste->property(kMenuewache).toBool()) {
                leiste->setProperty(kMenuewache, true);
                leiste->installEventFilter(new TMenueleistenwache(leiste));
            }
        }
        leiste->setGeometry(0, 0, f.width(), std::max(VerteileMenuezeilen(*leiste, f.width()), 1));
        leiste->show();
        leiste->raise();
    } else {
        leiste->hide();
        leiste->setParent(nullptr);
    }
    const int hoehe = an ? leiste->height() : 0;
    const int schritt = hoehe - bisher;
    if (schritt != 0) {
        // The controls keep their room below the bar.
        for (QWidget *w : f.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != leiste && !w->isWindow())
                w->move(w->x(), w->y() + schritt);
        f.vergroesserbar = true;
        f.resize(f.width(), f.height() + schritt);
        f.vergroesserbar = false;
        f.setProperty(kMenuehoehe, hoehe);
        // The docked graph window keeps the main window's height at once (a drawing that follows
        // finds both windows equally high); a maximised one comes back at that height (the bar
        // taken away and brought back by a scale switch in full screen, or wrapped anew there).
        if (Graphik && !Graphik->isMaximized() && !Praesentationsmodus)
            Graphik->resize(Graphik->width(), f.height());
        else if (Graphik && Graphik->property(kDockgroesse).toSize().isValid())
            Graphik->setProperty(kDockgroesse, QSize(Graphik->property(kDockgroesse).toSize().width(), f.height()));
    }
    if (QAction *punkt = GibElement<QAction>(Form1, "ZeigeHauptmenuleiste1"))
        punkt->setChecked(an);
    // The watcher's re-layout that left the bar's height follows with nothing.
    if (vomNutzer || schritt != 0)
        FolgeMenueleiste(vomNutzer);
}

} // namespace

// Shows or hides the main menu bar and saves the setting.
void ZeigeHauptmenuleiste1Click()
{
    QAction *punkt = GibElement<QAction>(Form1, "ZeigeHauptmenuleiste1");
    if (!punkt)
        return;
    const bool an = !punkt->isChecked();
    Einstellungen.Menueleiste = an ? 1 : 0;
    SpeichereEinstellung();
    ZeigeHauptmenueleiste(an);
}

// The menu bar's own item: takes the menu bar away and saves the setting.
void ZeigeHauptmenuleiste2Click()
{
    // The item in the bar itself is always checked: it takes the bar away.
    Einstellungen.Menueleiste = 0;
    SpeichereEinstellung();
    if (Graphik && Graphik->isMaximized()) {
        if (QAction *punkt = GibElement<QAction>(Form1, "ZeigeHauptmenuleiste1"))
            punkt->setChecked(false);
        return;
    }
    ZeigeHauptmenueleiste(false);
}

void RichtePraesentationEin(TForm1 &f)
{
    f.installEventFilter(new TFensterzustand(&f));
    if (GibElementFallsGebaut<QAction>(&f, QStringLiteral("ZeigeHauptmenuleiste1")))
        return;
    const QString text = QStringLiteral("Zeige Hauptmenuleiste");
    auto *eins = new QAction(text, &f);
    eins->setObjectName(QStringLiteral("ZeigeHauptmenuleiste1"));
    eins->setCheckable(true);
    auto *zwei = new QAction(text, &f);
    zwei->setObjectName(QStringLiteral("ZeigeHauptmenuleiste2"));
    zwei->setCheckable(true);
    zwei->setChecked(true);
    if (f.PopupMenuEinstell)
        f.PopupMenuEinstell->addAction(eins);
    if (f.Einstellungen1)
        f.Einstellungen1->addAction(zwei);
    // The handlers decide by the check before the click.
    QObject::connect(eins, &QAction::triggered, &f, [eins](bool an) {
        eins->setChecked(!an);
        ZeigeHauptmenuleiste1Click();
    });
    QObject::connect(zwei, &QAction::triggered, &f, [zwei] {
        zwei->setChecked(true);
        ZeigeHauptmenuleiste2Click();
    });
}

void ZeichneNachDemWechsel(std::function<void()> zeichne)
{
    // Run inside the message processing of a drawing that began meanwhile (the picture a stopped
    // drawing still had to draw), the request waits for that drawing's end instead of stopping
    // it: stopped and begun anew, the drawing would leave the controls unlocked in between.
    if (Graphik)
        QTimer::singleShot(0, Graphik, [zeichne = std::move(zeichne)] {
            if (Graphik)
                NachDerArbeit(Graphik, nullptr, zeichne);
        });
}
