// "Stopp" and the locked controls while a long Lyapunov picture draws, the user's input given
// through the X server: F11 in and out, the full-screen bar's scale button with F11 at once and a
// second F11, each during a drawing at 6001 steps; a document at 6001 steps, come by the start or
// by Ctrl+O, whose drawing F11 in and out or a click on the greyed module tab meets before
// "Stopp"; a stop button clicked while the preview of a letter typed into "Sequenz" draws; F11 in
// and out, each drawing one preview; and the menu bar's titles, which take no click while a
// drawing runs.
#include "fractal_desktop_fixture.h"
#include "fractal_drawing_counter.h"
#include "support/desktop.h"

#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_raster.h"
#include "platform/pending_messages.h"
#include "windows/presentation_layout.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kGrenzeMs = 30000;
constexpr std::uint32_t kF11 = 0xffc8;

class FraktalstoppAmDesktop : public Fraktaldesktoptest
{
protected:
    void SetUp() override
    {
        Desktopprogrammtest::SetUp();
        if (IsSkipped())
            return;
        // The Lyapunov type drawn and at rest; then its step count that draws for long.
        Klicke(mFraktale);
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(2);
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
        Funktionsspeicher[43].bstep = 6001;
    }
    void TearDown() override
    {
        BeendeFraktalarbeit();
        if (Form1 && Graphik && Graphik->gross && Graphik->GroesserButton2)
            Graphik->GroesserButton2->click();
        Programmstarttest::TearDown();
    }
    static bool ZeichnetBild()
    {
        return GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Bild && GibGehalteneRasterspalten() > 0;
    }
    static QPoint Mitte(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

    // One step of a case: what it does once its state holds.
    struct TSchritt
    {
        const char *wann;
        std::function<bool()> zustand;
        std::function<void()> tue;
    };
    // Runs the steps in order, each at the first turn of the event loop where its state holds,
    // also inside a drawing's message processing (a wait from outside would see a state only
    // once the drawing has returned). The step that never came, or none.
    static std::string Fuehre(const std::vector<TSchritt> &schritte)
    {
        std::size_t i = 0;
        QTimer uhr;
        uhr.setInterval(0);
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            if (i < schritte.size() && schritte[i].zustand()) {
                schritte[i].tue();
                ++i;
            }
        });
        uhr.start();
        for (std::size_t vorher = 0;; vorher = i)
            if (!WarteBis([&] { return i == schritte.size() || i > vorher; }, kGrenzeMs) || i == schritte.size())
                break;
        uhr.stop();
        return i == schritte.size() ? std::string() : schritte[i].wann;
    }
};

// Each act comes while the picture draws; what it asks for is carried out within two seconds of
// the drawing's stop, and the "Stopp" of the layout shown then (docked or full screen), clicked
// where it shows, ends the drawing: no worker holds a column afterwards. A click on the main
// window's locked module tabs meanwhile does nothing, and the docked windows have the frames
// of the scale shown.
TEST_F(FraktalstoppAmDesktop, EveryF11IsCarriedOutAndTheStopOfTheLayoutShownEndsTheDrawing)
{
    auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
    ASSERT_TRUE(stopp && Graphik->GroesserButton2);
    enum class Tat { F11, SkalaUndF11 };
    const struct
    {
        const char *name;
        Tat tat;
        bool vollbildDanach;
    } zeilen[] = {
        {"F11 in", Tat::F11, true},
        {"F11 out", Tat::F11, false},
        {"F11 in again", Tat::F11, true},
        {"the bar's scale button and F11 at once", Tat::SkalaUndF11, false},
        {"a second F11", Tat::F11, true},
        {"F11 out at the other scale", Tat::F11, false},
    };
    // The drawing's end, noted at every turn of the event loop.
    QElapsedTimer seitStopp;
    bool zeichnete = false;
    QTimer waechter;
    waechter.setInterval(0);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        const bool jetzt = GibZeichentiefe() > 0;
        if (zeichnete && !jetzt)
            seitStopp.start();
        zeichnete = jetzt;
    });
    waechter.start();
    // Whether the press on the module tab came in from the window system while the tab was locked
    // (the drawing may have ended otherwise before it came: then the tab rightly takes it), and
    // whether "Stopp" took its press while the picture drew (a picture small enough may be
    // complete before the press comes in).
    struct TPressen : QObject
    {
        QPushButton *stopp = nullptr;
        int gesperrt = 0, frei = 0, gestoppt = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress && e->spontaneous() && o == Form1->windowHandle())
                ++(Form1->TabSet1->isEnabled() ? frei : gesperrt);
            if (e->type() == QEvent::MouseButtonPress && e->spontaneous() && o == stopp && GibZeichentiefe() > 0)
                ++gestoppt;
            return false;
        }
    } pressen;
    pressen.stopp = stopp;
    qApp->installEventFilter(&pressen);
    for (const auto &zeile : zeilen) {
        SCOPED_TRACE(zeile.name);
        bool grossVorher = false;
        qint64 bisF11 = -1;
        const std::string fehlt = Fuehre({
            {"rest", Ruhig, [] { QTimer::singleShot(0, Graphik, [] { ZeichnenButtonClick(); }); }},
            {"the picture drawing", ZeichnetBild,
             [&] {
                 grossVorher = Graphik->gross;
                 seitStopp.invalidate();
                 if (zeile.tat == Tat::SkalaUndF11)
                     EXPECT_TRUE(KlickeMaus(Mitte(Graphik->GroesserButton2)));
                 else
                     EXPECT_TRUE(TippeTaste(kF11));
             }},
            // With the scale button, F11 follows as soon as the click has come in (held while the
            // drawing runs, or at work since it stopped the drawing).
            {"the click on the scale button",
             [&] { return zeile.tat != Tat::SkalaUndF11 || GibWartendeAnfragen() > 0 || GibZeichentiefe() == 0; },
             [&] {
                 if (zeile.tat == Tat::SkalaUndF11)
                     EXPECT_TRUE(TippeTaste(kF11));
             }},
            {"F11 carried out",
             [&] {
                 return Praesentationsmodus == zeile.vollbildDanach && Graphik->fertiggewechselt
                        && (zeile.tat != Tat::SkalaUndF11 || Graphik->gross != grossVorher);
             },
             [&] { bisF11 = seitStopp.isValid() ? seitStopp.elapsed() : -1; }},
            // The drawing that follows the switch, stopped by the "Stopp" of the layout shown; a
            // click on the locked module tab "Funktionen" first, in the docked layout.
            {"a drawing after the switch",
             [&] {
                 // The picture, once the window system has laid the windows out as the switch
                 // asked (its resize of the graph window stops a drawing and draws anew): locked
                 // until its end, so that the clicks come in while it draws.
                 return ZeichnetBild() && stopp->isVisible() && Graphik->fertiggewechselt
                        && (Praesentationsmodus ? Graphik->isMaximized()
                                                : !Form1->TabSet1->isEnabled() && Graphik->height() == Form1->height());
             },
             [&] {
                 if (!Praesentationsmodus) {
                     EXPECT_FALSE(Form1->TabSet1->isEnabled());
                     EXPECT_TRUE(KlickeMaus(Form1->TabSet1->mapToGlobal(Form1->TabSet1->tabRect(mFunktionen).center())));
                 }
                 EXPECT_TRUE(KlickeMaus(Mitte(stopp)));
             }},
            {"the stop", [] { return GibGehalteneRasterspalten() == 0 && GibZeichentiefe() == 0; }, [] {}},
            {"rest after the stop", Ruhig, [] {}},
        });
        EXPECT_EQ(fehlt, "") << "this never came";
        // F11 stops the drawing and is carried out after that stop, not after a whole drawing (how
        // long after is the machine's, not judged here).
        EXPECT_GE(bisF11, 0) << "the drawing was not stopped before F11";
        if (zeile.tat == Tat::SkalaUndF11)
            EXPECT_NE(Graphik->gross, grossVorher) << "no scale switch";
        if (pressen.gestoppt > 0)
            EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << "the stopped picture is not marked out of date";
        EXPECT_EQ(pressen.frei, 0) << "the drawing had ended before the click on the module tab came";
        if (!Praesentationsmodus)
            EXPECT_EQ(pressen.gesperrt, 1) << "the click on the module tab never came";
        pressen.frei = pressen.gesperrt = pressen.gestoppt = 0;
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << "the locked module tab took the click";
        if (!Praesentationsmodus) {
            // Docked at the scale shown: the graph window as high as the main window.
            EXPECT_TRUE(WarteBis([] { return Graphik->height() == Form1->height(); }, 5000))
                << Graphik->width() << " x " << Graphik->height() << " beside a main window " << Form1->height()
                << " high";
        }
        if (!fehlt.empty())
            break;
    }
    waechter.stop();
    qApp->removeEventFilter(&pressen);
}

// A Lyapunov document at 6001 steps, come by the start with it on the command line or by Ctrl+O
// while "Funktionen" is shown; while its preview draws, F11 in and out (each stops the drawing
// and draws the preview anew in the layout shown) or a click on the greyed module tab
// "Funktionen"; then "Stopp", clicked where it shows. A second after the stop came in no worker
// holds a column, and nothing is drawn after it; the greyed tab changed nothing: the module is
// still "Fraktale" and the click drew nothing anew.
TEST_F(FraktalstoppAmDesktop, StoppEndsTheDocumentsDrawingAfterF11OrAClickOnAGreyedModuleTab)
{
    // The document, saved while "Fraktale" shows the Lyapunov type at 6001 steps.
    WaehleSpeicherdatei = [this](QWidget *, const QString &) { return speichername; };
    WaehleOeffnendatei = [this](QWidget *) { return oeffnenname; };
    FrageBestaetigung = [](const QString &) { return ModalJa; };
    ASSERT_FALSE(Speichere(QStringLiteral("lang")).isEmpty());
    const QString dokument = Pfad(QStringLiteral("lang.kv12"));
    const auto vorschau = [] {
        return GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Vorschau && GibGehalteneRasterspalten() > 0;
    };
    const auto angedockt = [] {
        return !Praesentationsmodus && Graphik->fertiggewechselt && Graphik->height() == Form1->height();
    };
    const auto aktiv = [] { return Form1->isActiveWindow() || Graphik->isActiveWindow(); };

    enum class Weg { Start, Oeffnen };
    enum class Tat { F11, GrauerReiter };
    const struct
    {
        const char *name;
        Weg weg;
        Tat tat;
    } zeilen[] = {
        {"start with the document, F11 in and out", Weg::Start, Tat::F11},
        {"start with the document, the greyed module tab", Weg::Start, Tat::GrauerReiter},
        {"Ctrl+O, F11 in and out", Weg::Oeffnen, Tat::F11},
        {"Ctrl+O, the greyed module tab", Weg::Oeffnen, Tat::GrauerReiter},
    };
    for (const auto &zeile : zeilen) {
        SCOPED_TRACE(zeile.name);
        // The program of the row: started with the document (its windows shown and docked, as
        // the start leaves them), or started afresh, at rest in "Funktionen".
        Beende();
        SetzeArbeitsflaeche(QRect(0, 0, 1600, 1000));
        if (zeile.weg == Weg::Start)
            kommandozeile = dokument;
        Starte(zeile.weg == Weg::Oeffnen);
        kommandozeile.clear();
        Form1->show();
        Graphik->show();
        Form1->AlignForm();
        if (zeile.weg == Weg::Oeffnen) {
            ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
            Klicke(mFunktionen);
            ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
            ASSERT_TRUE(WarteBis(aktiv, kGrenzeMs));
            oeffnenname = dokument;
        }
        auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
        ASSERT_TRUE(stopp);

        // What comes in from the window system: the release of the click on the module tabs and
        // of the one on "Stopp" (which stops as it comes in).
        struct TBeobachter : QObject
        {
            QPushButton *stopp = nullptr;
            QElapsedTimer seitStopp;
            bool reiterGeklickt = false;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() != QEvent::MouseButtonRelease || !e->spontaneous())
                    return false;
                if (o == stopp && !seitStopp.isValid())
                    seitStopp.start();
                const QPoint wo = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
                if (o == Form1->windowHandle() && Form1->TabSet1->rect().contains(Form1->TabSet1->mapFromGlobal(wo)))
                    reiterGeklickt = true;
                return false;
            }
        } beobachter;
        beobachter.stopp = stopp;
        qApp->installEventFilter(&beobachter);
        // The drawings begun after the click on the module tab and before the stop, and after
        // the stop.
        int nachReiter = 0, nachStopp = 0;
        bool zeichnete = false;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            const bool jetzt = GibZeichentiefe() > 0;
            if (jetzt && !zeichnete && beobachter.seitStopp.isValid())
                ++nachStopp;
            else if (jetzt && !zeichnete && beobachter.reiterGeklickt)
                ++nachReiter;
            zeichnete = jetzt;
        });
        waechter.start();
        // The module switch runs the fractal switch when "Fraktale" is shown: counted after the
        // click on the tab.
        int modulwechsel = 0;
        const std::function<void()> fraktalwechsel = Dienste().TabControl1Change;
        Dienste().TabControl1Change = [&] {
            modulwechsel += beobachter.reiterGeklickt;
            if (fraktalwechsel)
                fraktalwechsel();
        };
        int spaltenNachSekunde = -1;
        std::vector<TSchritt> schritte;
        if (zeile.weg == Weg::Oeffnen)
            schritte.push_back({"Ctrl+O", [] { return true; }, [] { EXPECT_TRUE(TippeKuerzel(0xffe3, 'o')); }});
        // The document's drawing, in the docked layout, its windows with the keys: its preview
        // for F11; for the click, its picture (the last drawing of the document's job: what
        // begins after the click is the click's) with the module tabs greyed.
        const auto dokumentZeichnet = [&] {
            return stopp->isVisible() && Modusnummer == mdLjapunow && Funktionsspeicher[43].bstep == 6001
                   && angedockt() && aktiv()
                   && (zeile.tat == Tat::F11 ? vorschau() : ZeichnetBild() && !Form1->TabSet1->isEnabled());
        };
        if (zeile.tat == Tat::F11) {
            schritte.push_back({"the document's preview", dokumentZeichnet, [] { EXPECT_TRUE(TippeTaste(kF11)); }});
            schritte.push_back({"the preview drawn anew in full screen",
                                [&] { return Praesentationsmodus && Graphik->fertiggewechselt && Graphik->isMaximized() && vorschau(); },
                                [] { EXPECT_TRUE(TippeTaste(kF11)); }});
            schritte.push_back({"the preview drawn anew docked", [&] { return angedockt() && vorschau() && stopp->isVisible(); },
                                [&] { EXPECT_TRUE(KlickeMaus(Mitte(stopp))); }});
        } else {
            schritte.push_back({"the document's picture with the module tabs greyed", dokumentZeichnet, [] {
                                    EXPECT_TRUE(KlickeMaus(Form1->TabSet1->mapToGlobal(
                                        Form1->TabSet1->tabRect(mFunktionen).center())));
                                }});
            // "Stopp" once the click has come in (the drawing goes on meanwhile).
            schritte.push_back({"the click on the tab", [&] { return beobachter.reiterGeklickt; },
                                [&] { EXPECT_TRUE(KlickeMaus(Mitte(stopp))); }});
        }
        schritte.push_back({"a second after the stop",
                            [&] { return beobachter.seitStopp.isValid() && beobachter.seitStopp.elapsed() >= 1000; },
                            [&] { spaltenNachSekunde = GibGehalteneRasterspalten(); }});
        schritte.push_back({"rest after the stop", Ruhig, [] {}});
        const std::string fehlt = Fuehre(schritte);
        waechter.stop();
        qApp->removeEventFilter(&beobachter);
        Dienste().TabControl1Change = fraktalwechsel;
        EXPECT_EQ(fehlt, "") << "this never came";
        EXPECT_EQ(spaltenNachSekunde, 0) << "workers still held columns a second after the stop";
        EXPECT_EQ(nachStopp, 0) << "drawings begun after the stop";
        EXPECT_EQ(nachReiter, 0) << "drawings begun after the click on the greyed tab";
        EXPECT_EQ(modulwechsel, 0) << "the greyed tab ran the module switch";
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << "the greyed tab took the click";
        EXPECT_EQ(Modusnummer, mdLjapunow);
        EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << "the stopped picture is not marked out of date";
        if (!fehlt.empty())
            break;
    }
}

// "Sequenz" clicked at its end and a letter typed (no Return) while "sofort neu" is on: while
// the letter's preview draws at 6001 steps, a stop button of the graph window, clicked where it
// shows, ends the preview and the picture the field's end of input asks for (the press on the
// stop takes the keys from the field). A second after the stop no worker holds a column and no
// drawing was begun after it; the field keeps its text and the picture is marked out of date.
TEST_F(FraktalstoppAmDesktop, AStopWhileAFieldsPreviewDrawsEndsItAndThePictureItsEndAsksFor)
{
    ASSERT_TRUE(SofortNeuGewaehlt());
    auto *sequenz = Fraktalelement<QLineEdit>("EditZustaende");
    ASSERT_TRUE(sequenz && sequenz->window() == Form1);
    const struct
    {
        const char *name;
        std::function<QWidget *()> knopf;
    } zeilen[] = {
        {"\"Stopp\"", [] { return GibElement<QWidget>(Graphik, "StopButton"); }},
        {"the example show's small stop", [] { return static_cast<QWidget *>(Graphik->Speed2Stop); }},
    };
    for (const auto &zeile : zeilen) {
        SCOPED_TRACE(zeile.name);
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
        QWidget *stopp = zeile.knopf();
        ASSERT_TRUE(stopp);
        const QString text = sequenz->text() + QLatin1Char('b');
        struct TBeobachter : QObject
        {
            QWidget *stopp = nullptr;
            QElapsedTimer seitStopp;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::MouseButtonRelease && e->spontaneous() && o == stopp
                    && !seitStopp.isValid())
                    seitStopp.start();
                return false;
            }
        } beobachter;
        beobachter.stopp = stopp;
        qApp->installEventFilter(&beobachter);
        int nachStopp = 0, spaltenNachSekunde = -1;
        bool zeichnete = false;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            const bool jetzt = GibZeichentiefe() > 0;
            nachStopp += jetzt && !zeichnete && beobachter.seitStopp.isValid();
            zeichnete = jetzt;
        });
        waechter.start();
        const QPoint ende = sequenz->mapToGlobal(QPoint(sequenz->width() - 4, sequenz->height() / 2));
        const std::string fehlt = Fuehre({
            {"rest", Ruhig, [&] { EXPECT_TRUE(KlickeMaus(ende)); }},
            {"the field with the keys", [&] { return sequenz->hasFocus() && Form1->isActiveWindow(); },
             [] { EXPECT_TRUE(TippeTaste(0xff57)); }}, // End
            {"the caret at the end", [&] { return sequenz->cursorPosition() == int(sequenz->text().size()); },
             [] { EXPECT_TRUE(TippeTaste('b')); }},
            // The stop where it shows: the user's click reaches it.
            {"the letter's preview drawing",
             [&] {
                 return sequenz->text() == text && GibZeichentiefe() > 0
                        && GibAuftragsphase() == TAuftragsphase::Vorschau && GibGehalteneRasterspalten() > 0
                        && stopp->isVisible() && stopp->isEnabled();
             },
             [&] {
                 const QPoint mitte = Mitte(stopp);
                 EXPECT_EQ(stopp->window()->childAt(stopp->window()->mapFromGlobal(mitte)), stopp);
                 EXPECT_TRUE(KlickeMaus(mitte));
             }},
            {"a second after the stop",
             [&] { return beobachter.seitStopp.isValid() && beobachter.seitStopp.elapsed() >= 1000; },
             [&] { spaltenNachSekunde = GibGehalteneRasterspalten(); }},
            {"rest after the stop", Ruhig, [] {}},
        });
        waechter.stop();
        qApp->removeEventFilter(&beobachter);
        EXPECT_EQ(fehlt, "") << "this never came";
        EXPECT_EQ(spaltenNachSekunde, 0) << "workers still held columns a second after the stop";
        EXPECT_EQ(nachStopp, 0) << "drawings begun after the stop";
        EXPECT_EQ(sequenz->text().toStdString(), text.toStdString());
        EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << "the stopped picture is not marked out of date";
        if (!fehlt.empty())
            break;
    }
}

// F11 in and F11 out through the X server, the Lyapunov type at 1000 steps and "sofort neu" off:
// each switch begins one preview, drawn whole into the preview box of the layout it shows.
TEST_F(FraktalstoppAmDesktop, F11InAndOutEachDrawOnePreviewForTheNewBox)
{
    QWidget *aktiv = GibElement<QWidget>(Graphik, "AktivBox3");
    auto *sofort = aktiv ? aktiv->findChild<QCheckBox *>(QStringLiteral("CheckBox3")) : nullptr;
    ASSERT_TRUE(sofort);
    sofort->setChecked(false);
    Funktionsspeicher[43].bstep = 1000;
    TZeichnungszaehler vorschauen(TAuftragsphase::Vorschau);
    for (const bool vollbild : {true, false}) {
        SCOPED_TRACE(vollbild ? "F11 in" : "F11 out");
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
        vorschauen.Vergiss();
        ASSERT_TRUE(TippeTaste(kF11));
        // Switched, laid out by the window manager, and at rest for a second after it.
        const auto umgeschaltet = [vollbild] {
            return Praesentationsmodus == vollbild && Graphik->fertiggewechselt
                   && Graphik->isMaximized() == vollbild && Ruhig();
        };
        ASSERT_TRUE(WarteBis(umgeschaltet, kGrenzeMs));
        QElapsedTimer ruhe;
        ruhe.start();
        EXPECT_TRUE(WarteBis([&] {
            if (!umgeschaltet())
                ruhe.restart();
            return ruhe.elapsed() >= 1000;
        }, kGrenzeMs));
        EXPECT_EQ(vorschauen.Begonnen(), 1) << "previews begun";
        const QLabel *box = Vorschauziel();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->window() == Graphik, vollbild);
        EXPECT_EQ(box->pixmap().size(), box->size()) << "the preview is not drawn for the box shown";
    }
    sofort->setChecked(true);
}

// With the menu bar shown, a click on each of its menus' titles while the picture draws opens
// no menu, then or after the drawing; once the drawing has ended, each title opens its menu.
TEST_F(FraktalstoppAmDesktop, TheMenuBarsTitlesTakeNoClickWhileADrawingRuns)
{
    ZeigeHauptmenueleiste(true);
    ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
    QMenuBar *leiste = Form1->MainMenu;
    ASSERT_TRUE(leiste && leiste->isVisible());
    // Where each title of the bar shows (the bar lays its titles out in rows of their own).
    const auto titel = [leiste] {
        std::vector<std::pair<QAction *, QPoint>> orte;
        const QList<QMenuBar *> zeilen = leiste->findChildren<QMenuBar *>();
        for (QAction *menue : leiste->actions()) {
            if (!menue->isVisible() || !menue->menu())
                continue;
            for (QMenuBar *zeile : zeilen)
                if (zeile->isVisible() && zeile->actions().contains(menue))
                    orte.emplace_back(menue, zeile->mapToGlobal(zeile->actionGeometry(menue).center()));
            if (zeilen.isEmpty())
                orte.emplace_back(menue, leiste->mapToGlobal(leiste->actionGeometry(menue).center()));
        }
        return orte;
    };
    const auto orte = titel();
    ASSERT_GE(orte.size(), 5u);
    bool offen = false;
    QTimer waechter;
    waechter.setInterval(0);
    QObject::connect(&waechter, &QTimer::timeout, [&] { offen = offen || QApplication::activePopupWidget(); });
    waechter.start();
    Funktionsspeicher[43].bstep = 3000;
    auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
    ASSERT_TRUE(stopp);
    const std::string fehlt = Fuehre({
        {"rest", Ruhig, [] { QTimer::singleShot(0, Graphik, [] { ZeichnenButtonClick(); }); }},
        // "Stopp" after the titles: once it has ended the drawing, the clicks before it have come in.
        {"the picture drawing", [stopp] { return ZeichnetBild() && stopp->isVisible(); },
         [&] {
             for (const auto &[menue, wo] : orte)
                 EXPECT_TRUE(KlickeMaus(wo)) << menue->text().toStdString();
             EXPECT_TRUE(KlickeMaus(Mitte(stopp)));
         }},
        {"rest after the stop", Ruhig, [] {}},
    });
    waechter.stop();
    EXPECT_EQ(fehlt, "") << "this never came";
    EXPECT_FALSE(offen) << "a menu opened";
    // Afterwards each title opens its menu.
    for (const auto &[menue, wo] : titel()) {
        SCOPED_TRACE(menue->text().toStdString());
        EXPECT_TRUE(menue->isEnabled());
        ASSERT_TRUE(KlickeMaus(wo));
        EXPECT_TRUE(WarteBis([m = menue] { return QApplication::activePopupWidget() == m->menu(); }, 5000));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        WarteBis([] { return !QApplication::activePopupWidget(); }, 5000);
    }
    ZeigeHauptmenueleiste(false);
}

} // namespace
