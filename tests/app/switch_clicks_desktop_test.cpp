// A click given through the X server with a switch that moves the windows (the scale switch in
// full screen and docked, F11 into "Vollbild" and out of it) reaches the control that stood
// under the pointer on the screen before the switch, or nothing where that control is gone; never
// what the new layout puts there. The click comes while the switch runs, once the window system
// shows the windows moved, maximised or docked: a click given at the very same moment reaches the
// X server before the program moves anything, a click a moment later meets the moved windows. No
// such click places a point on the drawing (the point tool is armed where the example show leaves
// room for it).
#include "desktop_keys_fixture.h"

#include "document/document_globals.h"
#include "platform/control_lookup.h"
#include "platform/pending_messages.h"
#include "platform/window_system.h"
#include "windows/paint_box.h"
#include "shell/services.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QScreen>
#include <QTabBar>
#include <QThread>

#include <algorithm>
#include <functional>

namespace {

enum class TWechsel
{
    SkalaImVollbild, // 125 -> 100 % by the graph window's scale button in "Vollbild"
    SkalaAngedockt,  // 100 -> 125 % by the main window's scale button
    F11Hinein,
    F11Hinaus,
};

enum class TZiel
{
    Modulreiter,   // the module tab "Stochastik" of the tabs shown
    Grafikknopf,   // a tool button of the graph window
    Beispielpfeil, // "▸" of the example show
};

struct TFall
{
    TWechsel wechsel;
    TZiel ziel;
    // Whether the control still shows after the switch and takes the click; else the click
    // reaches nothing (the main window's tabs hide with F11, the graph window's with its end).
    bool nimmt;
};

void PrintTo(const TFall &fall, std::ostream *aus)
{
    *aus << "switch " << int(fall.wechsel) << ", target " << int(fall.ziel)
         << (fall.nimmt ? ", taken" : ", dropped");
}

// Records the presses and releases that reach a control of the program, the switch's own button
// aside, and keeps them from buttons and tab bars (their work is not what is looked at); the
// drawing takes its press, so that the point tool shows where a click went astray.
class TDruckzeuge : public QObject
{
public:
    explicit TDruckzeuge(QWidget *schalter) : schalter(schalter) { qApp->installEventFilter(this); }
    ~TDruckzeuge() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease
            && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == schalter)
            return false;
        // The control that takes it first; not the ones a control that ignores it hands it on to.
        std::vector<QPointer<QWidget>> &liste =
            e->type() == QEvent::MouseButtonRelease ? losgelassen : gedrueckt;
        if (liste.empty() || !liste.back() || !w->isAncestorOf(liste.back()))
            liste.emplace_back(w);
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QTabBar *>(w))
            return false;
        e->accept();
        return true;
    }
    QPointer<QWidget> schalter;
    std::vector<QPointer<QWidget>> gedrueckt, losgelassen;
};

// Whether the window system shows the two windows as the program has asked for them: each shown
// one mapped, a maximised one with its frame over the work area, another where Qt has it; each
// hidden one gone from the window manager's stack.
bool SystemZeigtFenster()
{
    const std::vector<std::uint32_t> stapel = GibFensterstapel();
    for (QWidget *w : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
        const auto x = std::uint32_t(w->internalWinId());
        const bool gestapelt = std::find(stapel.begin(), stapel.end(), x) != stapel.end();
        if (gestapelt != w->isVisible())
            return false;
        if (!gestapelt)
            continue;
        const std::optional<TSystemfenster> system = FrageFensterBeimSystem(w);
        if (!system)
            return false;
        const QRect rahmen = system->innen.marginsAdded(system->rahmen);
        if (w->isMaximized() ? !system->maximiert || rahmen != w->screen()->availableGeometry()
                             : system->innen != w->geometry())
            return false;
    }
    return true;
}

// While it lives, `klick` runs once from inside the next switch, once the switch has put the
// windows at their new places and the window system shows them there (bounded: a window manager
// that answers late meets the click a little earlier): the scale switch once both windows are
// scaled and the graph window docked anew, F11 into "Vollbild" once the graph window is
// maximised, F11 out once the main window shows again beside the graph window. The click meets
// the windows where the switch moved them, as a click given a moment after the switch's key or
// click does, and the switch has not ended.
class TImWechsel : public QObject
{
public:
    TImWechsel(TWechsel wechsel, std::function<void()> klick) : klick(std::move(klick))
    {
        if (wechsel == TWechsel::SkalaImVollbild || wechsel == TWechsel::SkalaAngedockt)
            dienst = &Dienste().OrdneRaumleiste;
        else if (wechsel == TWechsel::F11Hinein)
            dienst = &Dienste().Graphik_ComboBox5Change;
        if (dienst) {
            vorher = *dienst;
            *dienst = [this] {
                Klicke();
                if (vorher)
                    vorher();
            };
        } else {
            // The end of "Vollbild" fits the drawing to the docked window after it has shown the
            // main window again.
            Graphik->PaintBox1->installEventFilter(this);
        }
    }
    ~TImWechsel() override
    {
        if (dienst)
            *dienst = vorher;
    }
    TImWechsel(const TImWechsel &) = delete;
    TImWechsel &operator=(const TImWechsel &) = delete;

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && Form1->isVisible())
            Klicke();
        return false;
    }

    bool gegeben = false;

private:
    void Klicke()
    {
        if (gegeben)
            return;
        gegeben = true;
        // No event of the program is handled meanwhile: the window manager works on its own.
        QElapsedTimer uhr;
        uhr.start();
        while (!SystemZeigtFenster() && uhr.elapsed() < 3000)
            QThread::msleep(5);
        klick();
    }

    std::function<void()> klick;
    std::function<void()> *dienst = nullptr;
    std::function<void()> vorher;
};

std::string Namen(const std::vector<QPointer<QWidget>> &liste)
{
    std::string namen;
    for (const QPointer<QWidget> &w : liste)
        namen +=
            (namen.empty() ? "" : ", ") + (w ? w->objectName().toStdString() : std::string("a control gone"));
    return namen.empty() ? "nothing" : namen;
}

class Wechselklicks : public Tastenwege, public ::testing::WithParamInterface<TFall>
{
protected:
    // No switch, no held input and no message turn is on; the input given so far has come in.
    static bool InRuhe()
    {
        return GibWartendeAnfragen() == 0 && GibNachrichtentiefe() == 0 && !QApplication::activeModalWidget();
    }

    // Seen at rest at a few looks in a row, once the window system's mark behind the input given
    // so far has come.
    static bool KommeZurRuhe()
    {
        bool markiert = false;
        MarkiereEingabeende([&markiert](std::uint64_t) { markiert = true; });
        int blicke = 0;
        return WarteBis([&] { return (blicke = markiert && InRuhe() ? blicke + 1 : 0) >= 3; }, kAntwortMs);
    }

    // One of the program's windows has the keyboard (F11 goes to it).
    static bool HatTastatur()
    {
        QWidget *aktiv = QApplication::activeWindow();
        return aktiv && aktiv->isVisible() && GibTastaturfenster() == Xfenster(aktiv);
    }

    bool Vollbild() const { return DecktSchirm() && HatTastatur(); }
    static bool Gedockt() { return Angedockt() && HatTastatur(); }

    static QWidget *Ziel(TZiel ziel)
    {
        switch (ziel) {
        case TZiel::Modulreiter:
            return Praesentationsmodus ? static_cast<QWidget *>(Graphik->TabSet1) : Form1->TabSet1;
        case TZiel::Grafikknopf:
            return GibElement<QWidget>(Graphik, QStringLiteral("WinkButton"));
        case TZiel::Beispielpfeil:
            return Graphik->Speedzurueck;
        }
        return nullptr;
    }

    // Where the user sees the target: the middle of the tab "Stochastik" or of the button.
    static QPoint Zielpunkt(QWidget *ziel)
    {
        const QRect r =
            qobject_cast<QTabBar *>(ziel) ? static_cast<QTabBar *>(ziel)->tabRect(mStochastik) : ziel->rect();
        return ziel->mapToGlobal(r.center());
    }
};

TEST_P(Wechselklicks, AClickGivenWithTheSwitchReachesTheControlThatStoodThere)
{
    const TFall fall = GetParam();
    Klicke(mGeometrie);
    // An armed tool takes the example show's place in the graph window.
    if (fall.ziel != TZiel::Beispielpfeil) {
        auto *punktwerkzeug = GibElement<QAbstractButton>(Graphik, QStringLiteral("PunktButton"));
        ASSERT_TRUE(punktwerkzeug);
        punktwerkzeug->click();
        ASSERT_EQ(Modusnummer, 2) << "the point tool is not armed";
    }
    // The layout the switch starts from: 100 % for the switch to 125 %, else 125 % (as the
    // program starts on this screen).
    const bool gross = fall.wechsel != TWechsel::SkalaAngedockt;
    if (Graphik->gross != gross) {
        Form1->GroesserButton->click();
        ASSERT_TRUE(WarteBis([gross] { return Graphik->gross == gross && Gedockt(); }, kAndockMs))
            << Dockbefund();
    }
    if (fall.wechsel == TWechsel::SkalaImVollbild) {
        GibElement<QAbstractButton>(Form1, QStringLiteral("SpeedButton5"))->click();
    } else if (fall.wechsel == TWechsel::F11Hinaus) {
        ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs));
        ASSERT_TRUE(TippeTaste(kTasteF11));
    }
    const bool vonVollbild = fall.wechsel == TWechsel::SkalaImVollbild || fall.wechsel == TWechsel::F11Hinaus;
    ASSERT_TRUE(WarteBis([&] { return vonVollbild ? Vollbild() : Gedockt(); }, kAndockMs)) << Dockbefund();
    ASSERT_TRUE(KommeZurRuhe());

    QWidget *ziel = Ziel(fall.ziel);
    ASSERT_TRUE(ziel && ziel->isVisible());
    const QPoint punkt = Zielpunkt(ziel);
    ASSERT_EQ(GibFensterBei(punkt), Xfenster(ziel)) << "another window covers the target";
    ASSERT_EQ(ziel->window()->childAt(ziel->window()->mapFromGlobal(punkt)), ziel) << "the target is covered";
    // The graph window's scale button shows in the example show's box or in the tool's.
    QWidget *schalter = fall.wechsel == TWechsel::SkalaAngedockt ? Form1->GroesserButton : nullptr;
    if (fall.wechsel == TWechsel::SkalaImVollbild)
        schalter = Graphik->GroesserButton2->isVisible() ? Graphik->GroesserButton2 : Graphik->GroesserButton;
    ASSERT_TRUE(!schalter || schalter->isVisible());
    const auto punkteVorher = Punkte;
    const bool grossVorher = Graphik->gross;
    {
        TDruckzeuge zeuge(schalter);
        // The switch's click or key through the X server, and the click while the switch runs.
        bool geklickt = false;
        TImWechsel imWechsel(fall.wechsel, [&geklickt, punkt] { geklickt = KlickeMaus(punkt); });
        ASSERT_TRUE(schalter ? KlickeMaus(schalter->mapToGlobal(schalter->rect().center()))
                             : TippeTaste(kTasteF11));
        const bool nachVollbild =
            fall.wechsel == TWechsel::SkalaImVollbild || fall.wechsel == TWechsel::F11Hinein;
        ASSERT_TRUE(WarteBis(
            [&] {
                return (nachVollbild ? DecktSchirm() : Angedockt())
                    && (schalter == nullptr || Graphik->gross != grossVorher);
            },
            kAndockMs))
            << Dockbefund();
        ASSERT_TRUE(imWechsel.gegeben) << "no click given inside the switch";
        ASSERT_TRUE(geklickt);
        ASSERT_TRUE(KommeZurRuhe());
        const std::vector<QPointer<QWidget>> erwartet =
            fall.nimmt ? std::vector<QPointer<QWidget>>{ziel} : std::vector<QPointer<QWidget>>{};
        EXPECT_EQ(zeuge.gedrueckt, erwartet) << "the press reached " << Namen(zeuge.gedrueckt);
        EXPECT_EQ(zeuge.losgelassen, zeuge.gedrueckt) << "the release reached " << Namen(zeuge.losgelassen);
    }
    EXPECT_TRUE(std::equal(std::begin(Punkte), std::end(Punkte), std::begin(punkteVorher)))
        << "a point was placed";
}

std::string Fallname(const ::testing::TestParamInfo<TFall> &info)
{
    static const char *const wechsel[] = {"ScaleInFullScreen", "ScaleDocked", "F11In", "F11Out"};
    static const char *const ziele[] = {"ModuleTab", "GraphWindowButton", "ExampleArrow"};
    return std::string(wechsel[int(info.param.wechsel)]) + "_" + ziele[int(info.param.ziel)];
}

INSTANTIATE_TEST_SUITE_P(Wechsel, Wechselklicks,
                         ::testing::Values(TFall{TWechsel::SkalaImVollbild, TZiel::Modulreiter, true},
                                           TFall{TWechsel::SkalaImVollbild, TZiel::Grafikknopf, true},
                                           TFall{TWechsel::SkalaImVollbild, TZiel::Beispielpfeil, true},
                                           TFall{TWechsel::SkalaAngedockt, TZiel::Modulreiter, true},
                                           TFall{TWechsel::SkalaAngedockt, TZiel::Grafikknopf, true},
                                           TFall{TWechsel::SkalaAngedockt, TZiel::Beispielpfeil, true},
                                           TFall{TWechsel::F11Hinein, TZiel::Modulreiter, false},
                                           TFall{TWechsel::F11Hinein, TZiel::Grafikknopf, true},
                                           TFall{TWechsel::F11Hinein, TZiel::Beispielpfeil, true},
                                           TFall{TWechsel::F11Hinaus, TZiel::Modulreiter, false},
                                           TFall{TWechsel::F11Hinaus, TZiel::Grafikknopf, true},
                                           TFall{TWechsel::F11Hinaus, TZiel::Beispielpfeil, true}),
                         Fallname);

} // namespace
