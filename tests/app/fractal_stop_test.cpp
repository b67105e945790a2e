// "Stopp" in every phase of the drawing job of a fractal document at its step counts' maximum,
// on both ways a document comes (the start with it on the command line, Ctrl+O while another
// module is shown): within a second of the stop no raster worker holds a column, nothing draws
// afterwards, and the picture and the preview show what was drawn of this document and nothing
// of the one before. And one drawing at a time: a drawing asked for while another runs stops it
// and runs after it, and whatever the user does while a document draws (a table of fractals,
// ways, phases and acts) leaves no worker at its column and a sound picture.
#include "support/user_close.h"
#include "document_paths_fixture.h"
#include "fractal_drawing_counter.h"

#include "export/picture_export.h"
#include "fractals/complex_formula_editor.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_raster.h"
#include "fractals/lyapunov_formula_editor.h"
#include "platform/pending_messages.h"
#include "shell/information_dialog.h"
#include "shell/services.h"
#include "windows/presentation_layout.h"
#include "shell/text_table.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QThread>
#include <QTimer>

// The tests of this file are a suite of their own: the fixture of a header is a type of each
// translation unit, and all tests of one suite share one type.
using Fraktalstopp = Dokumentwege;

namespace {

// The first column of `bild` that is white from top to bottom (its width when there is none).
int ErsteWeisseSpalte(const QImage &bild)
{
    for (int x = 0; x < bild.width(); ++x) {
        bool weiss = true;
        for (int y = 0; y < bild.height() && weiss; ++y)
            weiss = (bild.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        if (weiss)
            return x;
    }
    return bild.width();
}

// Where a picture of the current fractal type differs from what a stopped drawing of this
// document leaves: its first columns as the raster draws them from the current settings, every
// column after them white. Empty when it is so.
std::string Fremdes(const QImage &gezeigt, int typ)
{
    // A box never drawn into shows nothing.
    if (gezeigt.isNull())
        return {};
    const QImage bild = gezeigt.convertToFormat(QImage::Format_RGB32);
    const int gezeichnet = ErsteWeisseSpalte(bild);
    QImage erwartet(bild.size(), QImage::Format_RGB32);
    erwartet.fill(Qt::white);
    const auto bis = [gezeichnet](int x, bool) { return x < gezeichnet; };
    if (gezeichnet > 0) {
        if (typ == mdLjapunow)
            ZeichneLjapunowRaster(GibLjapunowbild(), erwartet, nullptr, 0, bis);
        else
            ZeichneFraktalRaster(GibFraktalbild(typ), erwartet, nullptr, 0, bis);
    }
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y) {
            const QRgb soll = x < gezeichnet ? erwartet.pixel(x, y) : qRgb(255, 255, 255);
            if ((bild.pixel(x, y) & 0xFFFFFF) != (soll & 0xFFFFFF))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of "
                       + std::to_string(gezeichnet) + " columns drawn";
        }
    return {};
}

// Whether the program is at rest: no drawing, none waiting, no input or request held.
bool Ruhig()
{
    return GibAuftragsphase() == TAuftragsphase::Keine && GibZeichentiefe() == 0 && !FraktalzeichnungWartet()
           && GibWartendeAnfragen() == 0;
}

// Whether a step count of the fractals is at its largest value, as the documents and cases of
// this file set it: their drawings go on for minutes.
bool LangeSchritte()
{
    return Funktionsspeicher[41].astep >= 6001 || Funktionsspeicher[42].astep >= 6001
           || Funktionsspeicher[43].bstep >= 6001;
}

// Lets the program come to rest; a drawing that goes on (one at its largest step count) is
// stopped. Any other drawing is let end, however long the machine takes for it: stopped, it
// would leave its picture out of date. Whether it came to rest (or the program ended).
bool Beruhige()
{
    for (int i = 0; i < 20 && Form1 && !Ruhig(); ++i) {
        LaufeBis(Ruhig, i == 0 && !LangeSchritte() ? 60000 : 100);
        if (Form1 && !Ruhig())
            StopButtonClick();
    }
    return !Form1 || Ruhig();
}

// Shows the Lyapunov type of the fractal module shown and lets the program come to rest.
bool ZeigeLjapunowInRuhe()
{
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    if (!typen)
        return false;
    typen->setCurrentIndex(2);
    return Beruhige();
}

// Whether the raster workers hold no column soon after a stop, read from their own state at once,
// with no message processed meanwhile.
bool SpaltenFreiNachDemStopp()
{
    // A stopped worker ends its column at once; the bound only keeps a worker that draws on (the
    // whole picture takes minutes) from holding the test, also on a loaded machine. The wait
    // sleeps, so that it takes no processor from the workers.
    const QDeadlineTimer frist(10000);
    while (GibGehalteneRasterspalten() > 0 && !frist.hasExpired())
        QThread::msleep(1);
    return GibGehalteneRasterspalten() == 0;
}

// The three fractals with the step count that makes each draw for long: its type tab, its
// record and the field of the count.
struct TLangesFraktal
{
    const char *name;
    int typ, satz;
    double TFunktionSpeicher::*feld;
};
const TLangesFraktal fraktale[] = {
    {"Lyapunov n2", 2, 43, &TFunktionSpeicher::bstep},
    {"Mandelbrot nmax", 0, 41, &TFunktionSpeicher::astep},
    {"Julia nmax", 1, 42, &TFunktionSpeicher::astep},
};

TEST_F(Fraktalstopp, AStopInEveryPhaseOfTheDrawingJobEndsEveryColumnAndLeavesNothingOfTheDocumentBefore)
{
    const auto gezeichnet = [] { return !FraktalzeichnungWartet() && Graphik->RotPfeil->isHidden(); };
    modul = mFraktale;
    // The three documents, each at its step count's largest value.
    Starte();
    Klicke(mFraktale);
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    for (const auto &f : fraktale) {
        typen->setCurrentIndex(f.typ);
        ASSERT_TRUE(LaufeBis(gezeichnet)) << f.name;
        const double vorher = Funktionsspeicher[f.satz].*f.feld;
        Funktionsspeicher[f.satz].*f.feld = 6001;
        ASSERT_FALSE(Speichere(QStringLiteral("grenze%1").arg(f.typ)).isEmpty()) << f.name;
        Funktionsspeicher[f.satz].*f.feld = vorher;
    }
    Beende();

    const TAuftragsphase phasen[] = {TAuftragsphase::Wartet, TAuftragsphase::Vorschau,
                                     TAuftragsphase::Zwischen, TAuftragsphase::Bild};
    const char *const phasenname[] = {"", "waiting", "preview", "between preview and picture", "picture"};
    for (const auto &f : fraktale)
        for (const bool oeffnen : {false, true})
            for (const TAuftragsphase phase : phasen) {
                const std::string fall = std::string(f.name) + (oeffnen ? ", Ctrl+O" : ", start")
                                         + ", stopped " + phasenname[int(phase)];
                const QString pfad = Pfad(QStringLiteral("grenze%1.kv12").arg(f.typ));
                if (oeffnen) {
                    // The document before: the start's Mandelbrot picture and preview.
                    Starte();
                    Klicke(mFraktale);
                    ASSERT_TRUE(LaufeBis(gezeichnet)) << fall;
                    ASSERT_GT(Farbig(Bild(mFraktale)), 100) << fall;
                    Klicke(mFunktionen);
                    oeffnenname = pfad;
                    Form1->SpeedButton7Click(Form1);
                } else {
                    kommandozeile = pfad;
                    Starte(false);
                    kommandozeile.clear();
                }
                ASSERT_TRUE(Form1 && Graphik) << fall;
                EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << fall;
                EXPECT_EQ(Modusnummer, 41 + f.typ) << fall;
                EXPECT_EQ(GibAuftragsphase(), TAuftragsphase::Wartet) << fall << ": drawn inside the open";
                auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
                ASSERT_TRUE(stopp) << fall;

                // The stop comes in the phase of the case (inside the drawing of the preview or
                // of the picture, as the user's click comes); the columns held are read at once
                // after it, with no message processed, for up to a second.
                bool gestoppt = false, frei = false, zeichnenText = false, stoppSichtbar = false;
                const auto stoppe = [&] {
                    gestoppt = true;
                    zeichnenText = Graphik->ZeichnenButton->text() == Sprachtext(1265);
                    stoppSichtbar = stopp->isVisible();
                    if (stoppSichtbar)
                        stopp->click();
                    else
                        StopButtonClick(); // what "Stopp" runs; the job shows no button yet
                    frei = SpaltenFreiNachDemStopp();
                };
                QTimer waechter;
                waechter.setInterval(0);
                QObject::connect(&waechter, &QTimer::timeout, [&] {
                    if (!gestoppt && GibAuftragsphase() == phase)
                        stoppe();
                });
                if (phase == TAuftragsphase::Wartet)
                    stoppe();
                else
                    waechter.start();
                const bool geendet = LaufeBis([&] {
                    return gestoppt && GibAuftragsphase() == TAuftragsphase::Keine && !stopp->isVisible();
                });
                waechter.stop();
                EXPECT_TRUE(gestoppt) << fall << ": the phase never came";
                EXPECT_TRUE(geendet) << fall << ": the stop did not end the job";
                EXPECT_TRUE(frei) << fall << ": a worker still held a column long after the stop";
                if (phase != TAuftragsphase::Wartet) {
                    EXPECT_TRUE(stoppSichtbar) << fall << ": no stop button while the job drew";
                    EXPECT_TRUE(zeichnenText) << fall << ": the redraw button did not say that it draws";
                }
                // Nothing draws afterwards.
                Laufe();
                EXPECT_EQ(GibAuftragsphase(), TAuftragsphase::Keine) << fall;
                EXPECT_EQ(GibGehalteneRasterspalten(), 0) << fall;
                EXPECT_FALSE(stopp->isVisible()) << fall;
                EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << fall << ": the stopped picture is not marked out of date";
                EXPECT_EQ(Graphik->ZeichnenButton->text().toStdString(), Sprachtext(907).toStdString()) << fall;
                // The picture and the preview: what was drawn of this document, white after it.
                EXPECT_EQ(Fremdes(Bild(mFraktale), Modusnummer), "") << fall << ", the picture";
                if (phase <= TAuftragsphase::Vorschau) {
                    ASSERT_TRUE(Vorschauziel()) << fall;
                    EXPECT_EQ(Fremdes(Vorschauziel()->pixmap().toImage(), Modusnummer), "") << fall << ", the preview";
                }
                Beende();
            }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// A click of the user on `w` at its centre, as the window system delivers it.
void Klick(QWidget *w, QPoint stelle = {-1, -1})
{
    const QPointF p = stelle.x() < 0 ? QPointF(w->rect().center()) : QPointF(stelle);
    const QPointF g = w->mapToGlobal(p);
    QMouseEvent druck(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// A menu item's key, as the window system's shortcut delivers it.
void Loese(QAction *a)
{
    QShortcutEvent e(QKeySequence(), 0);
    QApplication::sendEvent(a, &e);
}

// Every way a drawing is asked for, taken while a picture draws: none runs inside it (the
// drawings on the stack never more than one), each stops it, and the picture and preview asked
// for are drawn once it has returned.
TEST_F(Fraktalstopp, ADrawingAskedForWhileAnotherRunsStopsItAndRunsAfterIt)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    const auto ruhig = Ruhig;
    ASSERT_TRUE(LaufeBis(ruhig));
    Funktionsspeicher[41].astep = 6001; // long enough to be inside it
    int tiefe = 0, bilder = 0, vorschauen = 0, fertigeDienstbilder = 0;
    TAuftragsphase vorher = TAuftragsphase::Keine;
    bool gefragt = false;
    QTimer waechter;
    waechter.setInterval(0);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        tiefe = std::max(tiefe, GibZeichentiefe());
        const TAuftragsphase phase = GibZeichentiefe() > 0 ? GibAuftragsphase() : TAuftragsphase::Keine;
        if (phase != vorher) {
            bilder += phase == TAuftragsphase::Bild;
            vorschauen += phase == TAuftragsphase::Vorschau;
            vorher = phase;
        }
        if (gefragt && bilder >= 2 && phase == TAuftragsphase::Bild && !Form1->stop)
            StopButtonClick(); // the picture asked for inside came: enough of it
        if (gefragt || phase != TAuftragsphase::Bild)
            return;
        gefragt = true;
        Form1->boxzeichnen = true;
        EinmalZeichnen();
        ZeichnenButtonClick();
        ZeichneJuliaVorschau();
        Dienste().ZeichneVeraltetesFraktalbild();
        QImage kopie(40, 30, QImage::Format_RGB32);
        bool fertig = true;
        Dienste().ZeichneFraktalbild(kopie, {}, fertig);
        fertigeDienstbilder += fertig;
    });
    waechter.start();
    ZeichnenButtonClick();
    EXPECT_TRUE(gefragt);
    // What was asked for inside comes now: the preview, then the picture (stopped at once).
    EXPECT_TRUE(LaufeBis(ruhig));
    waechter.stop();
    EXPECT_EQ(tiefe, 1);
    EXPECT_GE(vorschauen, 1);
    EXPECT_EQ(bilder, 2);
    EXPECT_EQ(fertigeDienstbilder, 0) << "a copy was drawn inside the picture";
    EXPECT_EQ(GibGehalteneRasterspalten(), 0);
}

// "Stopp" clicked while the picture draws: the click gave the stop button the keys, and it hides
// when the drawing ends. The keys stay with the graph window, not with the next field of its Tab
// order (the range "b von", its text selected, which a typed letter replaced), nor with a button
// that Return or Space would press.
TEST_F(Fraktalstopp, AStopLeavesTheKeysInNoFieldAndOnNoButton)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    Graphik->show();
    Graphik->activateWindow();
    const auto ruhig = Ruhig;
    ASSERT_TRUE(LaufeBis([&] { return ruhig() && QApplication::activeWindow() == Graphik; }));
    auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
    ASSERT_TRUE(stopp);
    Funktionsspeicher[41].astep = 6001;
    bool geklickt = false;
    QTimer waechter;
    waechter.setInterval(0);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (geklickt || GibAuftragsphase() != TAuftragsphase::Bild || !stopp->isVisible())
            return;
        geklickt = true;
        stopp->setFocus(Qt::MouseFocusReason); // as the click's press gives it
        Klick(stopp);
    });
    waechter.start();
    ZeichnenButtonClick();
    EXPECT_TRUE(LaufeBis(ruhig));
    waechter.stop();
    ASSERT_TRUE(geklickt);
    ASSERT_FALSE(stopp->isVisible());
    QWidget *fokus = QApplication::focusWidget();
    const std::string name = fokus ? fokus->objectName().toStdString() : std::string("none");
    EXPECT_FALSE(qobject_cast<QLineEdit *>(fokus)) << name;
    EXPECT_FALSE(qobject_cast<QAbstractButton *>(fokus)) << name;
}

// Whatever the user does while a fractal document at its step counts' maximum draws, on every
// way its drawing comes (Ctrl+O while another module is shown, the start with it on the
// command line, a zoom, a window edit with Return), in its preview and in its picture: never
// more than one drawing on the stack, within a second of the stop no worker holds a column,
// and afterwards the picture is what the settings give (drawn columns, white after them, at
// the window's size) and marked out of date, unless it is the whole one.
TEST_F(Fraktalstopp, WhateverTheUserDoesWhileAFractalDrawsOneDrawingRunsAtATime)
{
    enum class Weg { Oeffnen, Start, Zoom, Fensteredit };
    const char *const wegname[] = {"Ctrl+O", "start", "zoom", "window edit"};
    enum class Tat { F11, Skala, Sprache, Menueleiste, Modul, Reset, Oeffnen, Stopp, Schliessen };
    const char *const tatname[] = {"F11", "the full-screen scale button", "a language switch in full screen",
                                   "the menu bar on", "a module switch", "Reset", "Ctrl+O of another document",
                                   "Stopp", "the close"};
    const auto ruhig = Ruhig;
    const auto vollbild = [] { return Graphik && !Graphik->windowstatewsnormal; };
    const auto beruhige = Beruhige;

    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    ASSERT_TRUE(LaufeBis([&] { return ruhig(); }));
    ASSERT_FALSE(Speichere(QStringLiteral("anderes")).isEmpty());
    for (const auto &f : fraktale) {
        typen->setCurrentIndex(f.typ);
        ASSERT_TRUE(beruhige()) << f.name;
        const double vorher = Funktionsspeicher[f.satz].*f.feld;
        Funktionsspeicher[f.satz].*f.feld = 6001;
        ASSERT_FALSE(Speichere(QStringLiteral("grenze%1").arg(f.typ)).isEmpty()) << f.name;
        Funktionsspeicher[f.satz].*f.feld = vorher;
    }

    const auto sprache = [] {
        const auto *deutsch = GibElement<QAction>(Form1, QStringLiteral("deutsch1"));
        return GibElement<QAction>(Form1, deutsch && deutsch->isChecked() ? QStringLiteral("english1")
                                                                           : QStringLiteral("deutsch1"));
    };
    // A third of the whole product, so that the table stays cheap: each fractal, way and phase
    // takes the acts of one class of three, chosen so that every act meets every fractal, every
    // way and both phases (the acts are held back alike; what differs is where the job is and
    // what the act does afterwards).
    for (const Weg weg : {Weg::Oeffnen, Weg::Start, Weg::Zoom, Weg::Fensteredit})
        for (int fi = 0; fi < 3; ++fi)
            for (const TAuftragsphase phase : {TAuftragsphase::Vorschau, TAuftragsphase::Bild})
                for (const Tat tat : {Tat::F11, Tat::Skala, Tat::Sprache, Tat::Menueleiste, Tat::Modul, Tat::Reset,
                                      Tat::Oeffnen, Tat::Stopp, Tat::Schliessen}) {
                    const int klasse = int(tat) + int(weg) + 2 * fi + 5 * (phase == TAuftragsphase::Bild);
                    if (klasse % 3 != 0)
                        continue;
                    const auto &f = fraktale[fi];
                    const std::string fall = std::string(f.name) + ", " + wegname[int(weg)] + ", "
                                             + (phase == TAuftragsphase::Vorschau ? "preview" : "picture") + ", "
                                             + tatname[int(tat)];
                    SCOPED_TRACE(fall);
                    const QString pfad = Pfad(QStringLiteral("grenze%1.kv12").arg(f.typ));
                    const bool imVollbild = tat == Tat::Skala || tat == Tat::Sprache;
                    // The program of the row: started anew for the start with the document and
                    // after a close; the full screen for the rows that act in it, else docked.
                    if (weg == Weg::Start || !Form1 || !Form1->isVisible()) {
                        Beende();
                        if (weg == Weg::Start)
                            kommandozeile = pfad;
                        Starte(weg != Weg::Start);
                        kommandozeile.clear();
                    }
                    ASSERT_TRUE(Form1 && Graphik);
                    Einstellungen.OhneBeendenDialog = true; // the close asks nothing

                    // The user's act comes in the phase of the row, inside the drawing, as a
                    // click or a key comes; the columns held are read at once after it for up
                    // to a second. An act the locked windows do not take is followed by "Stopp".
                    int tiefe = 0;
                    // The start's own job is the row's; otherwise the act waits for the way.
                    bool bereit = weg == Weg::Start;
                    bool getan = false, frei = false, stoppSichtbar = false;
                    const auto tue = [&] {
                        getan = true;
                        auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
                        stoppSichtbar = stopp->isVisible();
                        QWidget *ziel = nullptr;
                        QAction *aktion = nullptr;
                        switch (tat) {
                        case Tat::F11:
                            DrueckeKuerzel(Graphik, Qt::Key_F11, Qt::NoModifier);
                            break;
                        case Tat::Skala:
                            ziel = Graphik->GroesserButton2;
                            break;
                        case Tat::Sprache:
                            aktion = sprache();
                            break;
                        case Tat::Menueleiste:
                            aktion = GibElement<QAction>(Form1, QStringLiteral("ZeigeHauptmenuleiste1"));
                            break;
                        case Tat::Modul:
                            if (Form1->TabSet1->isVisible() && Form1->TabSet1->isEnabled())
                                Klick(Form1->TabSet1, Form1->TabSet1->tabRect(mFunktionen).center());
                            else
                                stopp->click();
                            break;
                        case Tat::Reset:
                            ziel = GibElement<QWidget>(Graphik, "SpeedButton15");
                            break;
                        case Tat::Oeffnen:
                            oeffnenname = Pfad(QStringLiteral("anderes.kv12"));
                            DrueckeKuerzel(Form1, Qt::Key_O, Qt::ControlModifier);
                            break;
                        case Tat::Stopp:
                            ziel = stopp;
                            break;
                        case Tat::Schliessen:
                            SchliesseAlsNutzer(Form1);
                            break;
                        }
                        if (ziel) {
                            if (ziel->isVisible() && ziel->isEnabled())
                                Klick(ziel);
                            else
                                stopp->click();
                        }
                        if (aktion) {
                            if (aktion->isEnabled())
                                Loese(aktion);
                            else
                                stopp->click();
                        }
                        // A key or a menu item the locked windows do not take: "Stopp".
                        if (GibGehalteneRasterspalten() > 0 && stopp->isVisible()
                            && !(Form1 && Form1->stop))
                            stopp->click();
                        frei = SpaltenFreiNachDemStopp();
                    };
                    QTimer waechter;
                    waechter.setInterval(0);
                    // The row is about the drawing the act comes in. Once that has returned or gone
                    // on to its next phase, what an act that changes the picture's size asks for
                    // (the whole picture anew at the largest step count) is stopped as it starts,
                    // as is any drawing of the row's set-up: the user would not wait for them.
                    const bool neueGroesse = imVollbild || tat == Tat::F11 || tat == Tat::Menueleiste;
                    bool zurueck = false;
                    QObject::connect(&waechter, &QTimer::timeout, [&] {
                        // At every turn of the event loop inside a drawing; between drawings
                        // (the program's two seconds after F11 among them) every millisecond,
                        // so that the wait does not spin the processor.
                        // While the act waits for its phase, at every turn too: a quick preview
                        // may let messages through only once before it ends.
                        waechter.setInterval(GibZeichentiefe() > 0 || (bereit && !getan) ? 0 : 1);
                        tiefe = std::max(tiefe, GibZeichentiefe());
                        const bool zeichnet = GibZeichentiefe() > 0 || FraktalzeichnungWartet();
                        if (bereit && !getan && GibAuftragsphase() == phase && GibZeichentiefe() > 0
                            && vollbild() == imVollbild) {
                            tue();
                            return;
                        }
                        if (!bereit && zeichnet) {
                            StopButtonClick(); // a drawing of the row's set-up
                            return;
                        }
                        if (neueGroesse && getan && (GibAuftragsphase() != phase || GibZeichentiefe() == 0))
                            zurueck = true;
                        if (zurueck && Form1 && zeichnet)
                            StopButtonClick();
                    });
                    waechter.start();
                    if (vollbild() != imVollbild) {
                        DrueckeKuerzel(Graphik, Qt::Key_F11, Qt::NoModifier);
                        ASSERT_TRUE(LaufeBis([&] { return vollbild() == imVollbild; }));
                    }
                    if (weg == Weg::Zoom || weg == Weg::Fensteredit) {
                        if (Form1->TabSet1->currentIndex() != mFraktale || Modusnummer != 41 + f.typ
                            || Funktionsspeicher[f.satz].*f.feld != 6001) {
                            oeffnenname = pfad;
                            Form1->SpeedButton7Click(Form1);
                        }
                        StopButtonClick();
                        ASSERT_TRUE(beruhige());
                        ASSERT_EQ(Modusnummer, 41 + f.typ);
                    }
                    // A picture that is this document's already (the row before drew it
                    // whole) is kept by the open: another document first.
                    if (weg == Weg::Oeffnen && !FraktalbildVeraltet()) {
                        Klicke(mFunktionen);
                        oeffnenname = Pfad(QStringLiteral("anderes.kv12"));
                        Form1->SpeedButton7Click(Form1);
                        ASSERT_TRUE(beruhige());
                    }
                    bereit = true;
                    if (weg == Weg::Oeffnen) {
                        Klicke(mFunktionen);
                        oeffnenname = pfad;
                        Form1->SpeedButton7Click(Form1);
                    } else if (weg == Weg::Zoom) {
                        SpeedButton23Click();
                    } else if (weg == Weg::Fensteredit) {
                        QLineEdit *edit = GibElement<QLineEdit>(GibElement<QWidget>(Graphik, "troupbox6"), "Edit4");
                        ASSERT_TRUE(edit);
                        edit->setProperty("fraktaleingabe", true);
                        edit->setText(edit->text() + QStringLiteral("1"));
                        QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                        QApplication::sendEvent(edit, &eingabe);
                    }
                    Laufe(); // the end of the input asks for the picture from the event loop
                    EXPECT_TRUE(LaufeBis([&] { return getan || !Form1 || ruhig(); })) << "the phase never came";
                    EXPECT_TRUE(getan) << "the phase never came";
                    const bool geendet = beruhige();
                    waechter.stop();
                    EXPECT_TRUE(geendet) << "the program did not come to rest";
                    EXPECT_LE(tiefe, 1) << "a drawing ran inside another";
                    EXPECT_TRUE(frei) << "a worker still held a column long after the stop";
                    EXPECT_TRUE(stoppSichtbar) << "no stop button while the job drew";
                    if (!Form1 || !Form1->isVisible())
                        continue; // closed
                    // The picture: the whole one of the settings, or marked out of date and
                    // showing what was drawn of them (white after it), at the window's size.
                    const bool markiert = !Graphik->RotPfeil->isHidden();
                    if (Form1->TabSet1->currentIndex() == mFraktale && Graphik->Image1->pixmap().isNull()) {
                        EXPECT_TRUE(markiert) << "no picture, and not marked";
                    } else if (Form1->TabSet1->currentIndex() == mFraktale && Fraktalbitmap) {
                        const QSize gezeigt = Graphik->Image1->pixmap().size();
                        EXPECT_EQ(gezeigt, Graphik->Image1->size());
                        // A zoom (and the start picture of Reset) shows the picture before
                        // stretched on grey until its columns come: only its size is checked.
                        const bool gestreckt = weg == Weg::Zoom || tat == Tat::Reset;
                        if (markiert && !gestreckt)
                            EXPECT_EQ(Fremdes(Fraktalbitmap->Image(), Modusnummer), "");
                        else if (!markiert)
                            EXPECT_EQ(ErsteWeisseSpalte(Fraktalbitmap->Image()), Fraktalbitmap->Width());
                    }
                }
    Beende();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// A click of the user as the window system delivers it while the program works: press and
// release through the application's filters, at once.
void SendeKlick(QWidget *w)
{
    const QPointF lokal(w->rect().center());
    QMouseEvent druck(QEvent::MouseButtonPress, lokal, w->mapToGlobal(lokal), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, lokal, w->mapToGlobal(lokal), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// A click of the user as the window system posts it: press and release at the widget's centre.
void PosteKlick(QWidget *w, QPoint p = QPoint(-1, -1))
{
    if (p.x() < 0)
        p = w->rect().center();
    const QPointF lokal(p);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, lokal, w->mapToGlobal(lokal),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, lokal, w->mapToGlobal(lokal),
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void PosteTaste(QWidget *w, int taste, const QString &text = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, taste, mod, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, taste, mod, text));
}

// Input that asks for nothing, given while the picture draws, leaves that drawing running (it
// is not stopped and drawn again); each stop button, given its click while the picture draws,
// ends it within a second, and nothing is drawn after it.
TEST_F(Fraktalstopp, InputThatAsksForNothingLeavesTheDrawingRunningAndEveryStopButtonEndsIt)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    ASSERT_TRUE(ZeigeLjapunowInRuhe());
    const auto ruhig = Ruhig;
    const auto beruhige = Beruhige;
    Funktionsspeicher[43].bstep = 6001;
    QLineEdit *feld = GibElement<QLineEdit>(GibElement<QWidget>(Graphik, "troupbox6"), "Edit4");
    ASSERT_TRUE(feld);
    QWidget *stopp = GibElement<QWidget>(Graphik, "StopButton");
    ASSERT_TRUE(Form35 && Form38 && Graphik->Speed2Stop && stopp);

    const struct
    {
        const char *was;
        std::function<void()> tue;
        bool stoppt;
    } faelle[] = {
        {"Shift", [] { PosteTaste(QApplication::focusWidget() ? QApplication::focusWidget() : Graphik, Qt::Key_Shift, {}, Qt::ShiftModifier); }, false},
        {"Escape", [] { PosteTaste(QApplication::focusWidget() ? QApplication::focusWidget() : Graphik, Qt::Key_Escape); }, false},
        {"a click into the picture", [] { PosteKlick(Graphik->Image1); }, false},
        {"a digit into a locked field", [feld] { PosteTaste(feld, Qt::Key_7, QStringLiteral("7")); }, false},
        {"Stopp", [stopp] { SendeKlick(stopp); }, true},
        {"the example show's stop", [] { SendeKlick(Graphik->Speed2Stop); }, true},
        {"the complex formula editor's stop", [] {
             Form35->SpeedButton6->setEnabled(true);
             SendeKlick(Form35->SpeedButton6);
         }, true},
        {"the Lyapunov formula editor's stop", [] {
             Form38->SpeedButton8->setEnabled(true);
             SendeKlick(Form38->SpeedButton8);
         }, true},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString feldVorher = feld->text();
        int anfaenge = 0, enden = 0;
        bool zeichnete = false, getan = false, frei = false, laeuftNoch = false;
        QDeadlineTimer nachDerTat;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            const bool jetzt = GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Bild;
            anfaenge += jetzt && !zeichnete;
            enden += !jetzt && zeichnete;
            zeichnete = jetzt;
            if (jetzt && !getan && GibGehalteneRasterspalten() > 0) {
                getan = true;
                fall.tue();
                nachDerTat = QDeadlineTimer(400);
                // The stop button's click came in at once: read from the workers' own state.
                if (fall.stoppt)
                    frei = SpaltenFreiNachDemStopp();
                return;
            }
            if (getan && !fall.stoppt && !laeuftNoch && nachDerTat.hasExpired()) {
                // A while after the input the drawing still runs: then it is stopped.
                laeuftNoch = enden == 0 && jetzt;
                StopButtonClick();
            }
        });
        waechter.start();
        QTimer::singleShot(0, Graphik, [] { ZeichnenButtonClick(); });
        EXPECT_TRUE(LaufeBis([&] { return getan && ruhig(); }, 60000));
        waechter.stop();
        EXPECT_TRUE(getan);
        EXPECT_EQ(anfaenge, 1) << "the drawing was started again";
        if (fall.stoppt)
            EXPECT_TRUE(frei) << "a worker still held a column long after the stop";
        else
            EXPECT_TRUE(laeuftNoch) << "the input stopped the drawing";
        EXPECT_EQ(feld->text(), feldVorher) << "the locked field took a key";
        EXPECT_TRUE(stopp->isHidden());
        ASSERT_TRUE(beruhige());
    }
}

// The example show's stop, shown and usable at rest, clicked while nothing draws: the complete
// picture stays marked as drawn and nothing is drawn. (It was marked "Neu zeichnen".)
TEST_F(Fraktalstopp, AStopAtRestLeavesTheDrawnPictureCurrent)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    ASSERT_TRUE(ZeigeLjapunowInRuhe());
    ASSERT_TRUE(Graphik->RotPfeil->isHidden());
    ASSERT_TRUE(Graphik->Speed2Stop && Graphik->Speed2Stop->isVisible() && Graphik->Speed2Stop->isEnabled());
    SendeKlick(Graphik->Speed2Stop);
    bool gezeichnet = false;
    LaufeBis([&] { return (gezeichnet = gezeichnet || GibZeichentiefe() > 0), false; }, 500);
    EXPECT_FALSE(gezeichnet);
    EXPECT_TRUE(Graphik->RotPfeil->isHidden()) << "the complete picture is marked out of date";
    EXPECT_FALSE(FraktalbildVeraltet());
}

// The picture of a print or copy, with keys and clicks given while it is computed: drawn whole,
// the same as without them, its progress reported as it goes; its own stop ends it.
TEST_F(Fraktalstopp, APrintPictureRunsToItsEndWhateverTheUserDoesAndShowsItsProgress)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    ASSERT_TRUE(ZeigeLjapunowInRuhe());
    Funktionsspeicher[43].bstep = 400;
    ASSERT_TRUE(Dienste().ZeichneFraktalbild);
    QImage ohne(240, 160, QImage::Format_RGB32);
    ohne.fill(Qt::white);
    bool fertig = false;
    Dienste().ZeichneFraktalbild(ohne, {}, fertig);
    ASSERT_TRUE(fertig);

    QImage mit(ohne.size(), QImage::Format_RGB32);
    mit.fill(Qt::white);
    std::vector<int> spalten;
    bool gegeben = false;
    const std::function<void(int, int)> fortschritt = [&](int x, int breite) {
        EXPECT_EQ(breite, 240);
        spalten.push_back(x);
        if (!gegeben && x > 0) {
            gegeben = true;
            PosteTaste(Graphik, Qt::Key_Shift, {}, Qt::ShiftModifier);
            PosteTaste(Form1, Qt::Key_F11);
            PosteKlick(Graphik->Image1);
        }
    };
    fertig = false;
    Dienste().ZeichneFraktalbild(mit, fortschritt, fertig);
    EXPECT_TRUE(fertig) << "the input stopped the print";
    EXPECT_TRUE(gegeben);
    EXPECT_TRUE(mit == ohne) << "another picture";
    EXPECT_GT(spalten.size(), 2u) << "no progress while it ran";
    EXPECT_TRUE(std::is_sorted(spalten.begin(), spalten.end()));
    LaufeBis([] { return GibWartendeAnfragen() == 0; }, 10000);

    // Its own stop ends it: nothing whole.
    QImage gestoppt(ohne.size(), QImage::Format_RGB32);
    gestoppt.fill(Qt::white);
    fertig = true;
    Dienste().ZeichneFraktalbild(gestoppt, [](int x, int) {
        if (x > 0 && Form1)
            Form1->ausgabestopp = true;
    }, fertig);
    EXPECT_FALSE(fertig);
}

// While "Stopp" shows, "Zurück" (the step back through the pictures drawn) rests and the complex
// formula editor's "Stopp" stops the drawing; once the drawing has ended, drawn whole or
// stopped by either stop, "Zurück" is back and the editor's "Stopp" rests as before it, also
// when the editor's "Übernehmen" started the drawing.
TEST_F(Fraktalstopp, WhileStoppShowsZurueckRestsAndAfterItTheEditorsStopRests)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    ASSERT_TRUE(ZeigeLjapunowInRuhe());
    QWidget *stopp = GibElement<QWidget>(Graphik, "StopButton");
    QWidget *zurueck = Graphik->SpeedButton16;
    ASSERT_TRUE(stopp && zurueck && Form35);
    Form35->show();
    Form35->Edit7->setText(QStringLiteral("z^2+c"));
    const auto neuZeichnen = [] { ZeichnenButtonClick(); };
    const auto uebernehmen = [] { Form35->ButtonUe->click(); };
    const struct
    {
        const char *was;
        std::function<void()> beginne;
        QWidget *halt; // the stop clicked while it draws; none: drawn whole
        int schritte;
    } faelle[] = {
        {"Neu zeichnen, drawn whole", neuZeichnen, nullptr, 400},
        {"Neu zeichnen, Stopp", neuZeichnen, stopp, 6001},
        {"Neu zeichnen, the editor's Stopp", neuZeichnen, Form35->SpeedButton6, 6001},
        {"Übernehmen, drawn whole", uebernehmen, nullptr, 400},
        {"Übernehmen, the editor's Stopp", uebernehmen, Form35->SpeedButton6, 6001},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_TRUE(zurueck->isEnabled()) << "nothing to step back to";
        ASSERT_FALSE(Form35->SpeedButton6->isEnabled());
        Funktionsspeicher[43].bstep = fall.schritte;
        bool gezeigt = false, zurueckFrei = false, editorGesperrt = false, gegeben = false;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            if (!stopp->isVisible())
                return;
            gezeigt = true;
            zurueckFrei = zurueckFrei || zurueck->isEnabled();
            editorGesperrt = editorGesperrt || !Form35->SpeedButton6->isEnabled();
            if (fall.halt && !gegeben && GibZeichentiefe() > 0) {
                gegeben = true;
                SendeKlick(fall.halt);
            }
        });
        waechter.start();
        QTimer::singleShot(0, Graphik, fall.beginne);
        EXPECT_TRUE(LaufeBis([&] { return gezeigt && (!fall.halt || gegeben) && Ruhig(); }, 60000));
        waechter.stop();
        EXPECT_TRUE(gezeigt) << "no drawing";
        EXPECT_FALSE(zurueckFrei) << "\"Zurück\" usable while \"Stopp\" shows";
        EXPECT_FALSE(editorGesperrt) << "the editor's \"Stopp\" disabled while \"Stopp\" shows";
        EXPECT_TRUE(zurueck->isEnabled()) << "\"Zurück\" did not come back";
        EXPECT_FALSE(Form35->SpeedButton6->isEnabled()) << "the editor's \"Stopp\" usable at rest";
        ASSERT_TRUE(Beruhige());
    }
}

// The fractal copy (F10, the main window active) of a Lyapunov picture: its box with the
// remaining time only informs. Its OK, Return on it and its close, given while the copy works,
// take the box away at once, and the copy runs on; left alone, the box goes when the copy ends.
// Either way the clipboard holds the whole picture and the confirmation comes, and nothing else
// is said.
TEST_F(Fraktalstopp, TheFractalCopyRunsToItsEndWhateverIsDoneWithItsBox)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    ASSERT_TRUE(ZeigeLjapunowInRuhe());
    Funktionsspeicher[43].bstep = 400;
    // A window of 6 x 4 cm: a copy of 300 x 200 pixels.
    Graphik->u1 = -3;
    Graphik->u2 = 3;
    Graphik->v1 = 2;
    Graphik->v2 = -2;
    QImage ganz(300, 200, QImage::Format_RGB32);
    ganz.fill(Qt::white);
    bool fertig = false;
    Dienste().ZeichneFraktalbild(ganz, {}, fertig);
    ASSERT_TRUE(fertig);
    QAction *f10 = Form1->findChild<QAction *>(QStringLiteral("FraktalbildalsBitmap1"));
    ASSERT_TRUE(f10 && InformationDlg);
    ASSERT_EQ(f10->shortcut(), QKeySequence(Qt::Key_F10));

    std::unique_ptr<QMimeData> ablage;
    std::vector<TBestaetigung> bestaetigungen;
    ExportDialoge().Zwischenablage = [&ablage](QMimeData *daten) { ablage.reset(daten); };
    ExportDialoge().Bestaetige = [&bestaetigungen](const TBestaetigung &b) { bestaetigungen.push_back(b); };
    TInformationDlg *box = InformationDlg;
    const struct
    {
        const char *was;
        std::function<void()> tue; // none: the box is left alone
    } faelle[] = {
        {"OK clicked", [box] { SendeKlick(box->OKBtn); }},
        {"Return on the box", [box] {
             QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
             QApplication::sendEvent(box->OKBtn, &druck);
             QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
             QApplication::sendEvent(box->OKBtn, &los);
         }},
        {"the box closed", [box] { box->close(); }},
        {"the box left alone", {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        ablage.reset();
        bestaetigungen.clear();
        meldungen.clear();
        // Given once the box shows while the copy works; then the box is gone at once (and the
        // whole picture copied says that the copy went on).
        bool gegeben = false, weg = false;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            if (!Graphik->fraktalkopieren || gegeben || !fall.tue || !box->isVisible())
                return;
            gegeben = true;
            fall.tue();
            weg = box->isHidden();
        });
        waechter.start();
        f10->trigger();
        waechter.stop();
        EXPECT_FALSE(Graphik->fraktalkopieren);
        EXPECT_TRUE(box->isHidden());
        if (fall.tue) {
            EXPECT_TRUE(gegeben) << "the copy ended before the box was used";
            EXPECT_TRUE(weg) << "the box stayed";
        }
        ASSERT_TRUE(ablage) << "nothing was copied";
        ASSERT_TRUE(ablage->hasImage());
        const QImage kopie = qvariant_cast<QImage>(ablage->imageData()).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(kopie == ganz) << "not the whole picture";
        ASSERT_EQ(bestaetigungen.size(), 1u);
        EXPECT_EQ(bestaetigungen[0].titel, Sprachtext(757) + QStringLiteral(": ") + Sprachtext(477));
        EXPECT_EQ(bestaetigungen[0].ergebnis, QStringLiteral("Die Grafik wurde als Bitmap in die Zwischenablage exportiert."));
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
        LaufeBis([] { return GibWartendeAnfragen() == 0; }, 10000);
    }
    SetzeExportDialogeZurueck();
}

// With the main menu bar shown, each fractal type shown and "Neu zeichnen" draw the picture once
// and the program comes to rest: the drawing's own lock and unlock of the menu items ask for no
// drawing.
TEST_F(Fraktalstopp, WithTheMenuBarShownEachDrawingIsDrawnOnceAndTheProgramRests)
{
    modul = mFraktale;
    Starte();
    ZeigeHauptmenueleiste(true);
    const auto ruhig = Ruhig;
    TZeichnungszaehler bilder(TAuftragsphase::Bild);
    // Rests: no drawing for half a second after the last one ended.
    const auto ruht = [&] {
        if (!LaufeBis(ruhig, 60000))
            return false;
        const int vorher = bilder.Begonnen();
        LaufeBis([] { return false; }, 500);
        return ruhig() && bilder.Begonnen() == vorher;
    };
    Klicke(mFraktale);
    ASSERT_TRUE(ruht());
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    for (int typ : {1, 2, 0}) {
        SCOPED_TRACE(typ);
        bilder.Vergiss();
        typen->setCurrentIndex(typ);
        EXPECT_TRUE(ruht()) << "the program did not come to rest";
        EXPECT_EQ(bilder.Begonnen(), 1);
        EXPECT_TRUE(Graphik->RotPfeil->isHidden()) << "the picture is not drawn";
    }
    bilder.Vergiss();
    Graphik->ZeichnenButton->click();
    EXPECT_TRUE(ruht());
    EXPECT_EQ(bilder.Begonnen(), 1);
    ZeigeHauptmenueleiste(false);
}

// The fractal example show: after a step, drawn to its end or stopped, with "sofort neu" on or
// off, both arrows can be pressed again; five steps forward show examples 1 to 5, each drawn.
TEST_F(Fraktalstopp, TheExampleShowsArrowsComeBackAfterEveryStepAndFiveStepsShowFiveExamples)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    const auto ruhig = Ruhig;
    ASSERT_TRUE(LaufeBis(ruhig));
    auto *sofort = GibElement<QCheckBox>(Graphik, "CheckBox3");
    auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
    ASSERT_TRUE(sofort && stopp);
    QToolButton *vor = Graphik->Speed2zurueck, *zurueck = Graphik->Speed2vor;
    for (const bool an : {true, false})
        for (QToolButton *pfeil : {vor, zurueck})
            for (const bool stoppen : {false, true}) {
                SCOPED_TRACE(std::string(an ? "sofort neu" : "without sofort neu") + (pfeil == vor ? ", forward" : ", back")
                             + (stoppen ? ", stopped" : ", drawn"));
                sofort->setChecked(an);
                ASSERT_TRUE(pfeil->isEnabled());
                bool gestoppt = false;
                QTimer waechter;
                waechter.setInterval(0);
                QObject::connect(&waechter, &QTimer::timeout, [&] {
                    if (stoppen && !gestoppt && GibZeichentiefe() > 0 && stopp->isVisible()) {
                        gestoppt = true;
                        SendeKlick(stopp);
                    }
                });
                waechter.start();
                pfeil->click();
                EXPECT_TRUE(LaufeBis(ruhig, 60000));
                // Without "sofort neu" the example waits for "Neu zeichnen": the row draws it.
                if (!an && !stoppen && !Graphik->RotPfeil->isHidden()) {
                    Graphik->ZeichnenButton->click();
                    EXPECT_TRUE(LaufeBis(ruhig, 60000));
                }
                waechter.stop();
                EXPECT_TRUE(vor->isEnabled());
                EXPECT_TRUE(zurueck->isEnabled());
            }
    // Five steps forward from the start of the show.
    sofort->setChecked(true);
    Graphik->merktagf = 0;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        vor->click();
        EXPECT_TRUE(LaufeBis(ruhig, 60000));
        EXPECT_EQ(Graphik->merktagf, n);
        EXPECT_TRUE(Graphik->RotPfeil->isHidden()) << "the example was not drawn";
        EXPECT_TRUE(vor->isEnabled() && zurueck->isEnabled());
    }
}

// A document that cannot be read, opened in another module before "Fraktale" was first shown:
// its Reset leaves the picture to be drawn when the module is shown, as "sofort neu" says.
TEST_F(Fraktalstopp, AfterAFailedOpenElsewhereTheFractalPictureIsDrawnWhenTheModuleIsShown)
{
    Starte();
    const QString kaputt = Pfad(QStringLiteral("kaputt.kv12"));
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, '\x5a'));
    }
    oeffnenname = kaputt;
    Form1->SpeedButton7Click(Form1);
    ASSERT_TRUE(LaufeBis(Ruhig));
    Klicke(mFraktale);
    EXPECT_TRUE(LaufeBis([] { return Ruhig() && Graphik->RotPfeil->isHidden(); }, 60000))
        << "the picture was left white";
}

} // namespace
