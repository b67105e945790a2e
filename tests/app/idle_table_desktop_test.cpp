// A program at rest uses no processor: every module and the formula panel in both languages, at
// both interface scales, docked and in "Vollbild", shown and settled, then a second in its event
// loop with nothing to do, measured on the process's own processor clock. A program that waits
// for the user (a caret blinking, a construction tool waiting for its click) wakes up for the
// caret's blinking alone. One program start walks all rows of a table (the tables are long in
// wall time and cheap in processor time).
#include "rest_counter.h"
#include "switch_walk_desktop_fixture.h"

#include "geometry2d/paint_box_input.h"
#include "geometry2d/triangle_kit.h"
#include "support/drawing_clicks.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QPaintEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTabBar>

#include <cstdio>
#include <ctime>

namespace {

// The quiet the program must keep, and the processor time it may take meanwhile (2 % of a core).
// A program that keeps itself busy (a layout that asks for the next, a timer that never ends)
// spends a large part of a core: one second shows it. A row over the bound is measured once more
// over five seconds, so a tick the system put off (a caret, a cache's timer) cannot fail it.
// On a machine busy with other work an idle process's few wake-ups cost more than at home: a
// row still over the bound then fails when the program did something of its own meanwhile (more
// than a few ticks: a layout, a paint, a queued call), or when it took a large part of a core.
constexpr int kRuheMs = 1000;
constexpr int kNochmalsMs = 5000;
constexpr double kHoechstanteil = 0.02;
constexpr double kBeschaeftigt = 0.10;
constexpr int kRuhehoechstunruhe = 3;

const char *const kModule[] = {"Funktionen", "Raummodul", "Stochastik", "Daten", "Geometrie", "3D-Geometrie", "Fraktale"};

double Prozessorsekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class Ruhetabelle : public Schalterweg
{
protected:
    // A click through the X server on the tab `seite` of a tab bar; true once the bar shows it.
    static bool KlickeReiter(QTabBar *leiste, int seite)
    {
        return leiste && leiste->isVisible()
            && KlickeMaus(leiste->mapToGlobal(leiste->tabRect(seite).center()))
            && WarteBis([leiste, seite] { return leiste->currentIndex() == seite; }, kAntwortMs);
    }

    // Lets the program finish what a switch started (its layout shown by the window system): the
    // program goes 0.6 s without laying out, changing a font, a size or a place, or a timer's tick
    // (a caret may blink meanwhile; the end of "Vollbild" watches the docked frame for a while).
    // Bounded: a program that never settles is what the row then measures. Whether it settled.
    static bool Setze(TUnruhezaehler &zaehler)
    {
        QElapsedTimer uhr;
        uhr.start();
        int ruhig = 0;
        while (uhr.elapsed() < kAntwortMs && ruhig < 3) {
            zaehler.Leere();
            Ruhe(200);
            ruhig = zaehler.umbau == 0 ? ruhig + 1 : 0;
        }
        return ruhig == 3;
    }

    // The row `zeile` as the program shows it now: the share of a core a second at rest takes;
    // a row over the bound (a job the program had put off still ran, a timer's tick) is measured
    // once more, longer: a program that never rests fails both. A row over the bound is added
    // to `fehler` with what the program did meanwhile.
    static void MissRuhe(TUnruhezaehler &zaehler, const QString &zeile, QStringList &fehler)
    {
        double anteil = 1;
        for (int versuch = 0; versuch < 2 && anteil >= kHoechstanteil; ++versuch) {
            Setze(zaehler);
            zaehler.Leere();
            const int dauer = versuch == 0 ? kRuheMs : kNochmalsMs;
            const double vorher = Prozessorsekunden();
            Ruhe(dauer);
            anteil = (Prozessorsekunden() - vorher) * 1000.0 / dauer;
        }
        std::printf("%s: %.1f %% of a core\n", qPrintable(zeile), anteil * 100);
        std::fflush(stdout);
        if (anteil >= kBeschaeftigt || (anteil >= kHoechstanteil && zaehler.unruhe > kRuhehoechstunruhe))
            fehler << QStringLiteral("%1: %2 % of a core; %3 events: %4")
                          .arg(zeile)
                          .arg(anteil * 100, 0, 'f', 1)
                          .arg(zaehler.gesamt)
                          .arg(zaehler.Befund());
    }
};

// Every module x {German, English} x {125 %, 100 %} x {docked, "Vollbild"}: a second at rest
// take less than 2 % of one core. (English "Geometrie" kept a core busy: a caption of two lines,
// measured as one, got a smaller font, the font asked for a layout, the layout gave the caption
// its own font back, and so on.)
TEST_F(Ruhetabelle, EveryModuleAtRestTakesNoProcessor)
{
    TUnruhezaehler zaehler;
    QStringList fehler;
    Durchlaufe([&](bool gross, bool englisch, bool vollbild) {
        for (int modul = 0; modul < ModulAnzahl; ++modul) {
            const QString zeile = QLatin1String(kModule[modul]) + QStringLiteral(", ") + Zustand(gross, englisch, vollbild);
            SCOPED_TRACE(zeile.toStdString());
            ZeigeModul(modul, vollbild);
            MissRuhe(zaehler, zeile, fehler);
        }
    });
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The formula panel ("Funktionen", tab "Formel") with parameter tabs that come near the width
// of their bar: the example "Waagerechter Wurf" (it opens the family dialog too) in every state,
// and, docked, in a row of its own, a formula typed by the user with "-2,5" typed into "a =", as
// the keyboard gives them. (The tabs' fit set two sizes in turn without end: in the larger one
// the blank parameter slots, as wide as the font is high, left too little room, in the smaller
// one they left enough.)
TEST_F(Ruhetabelle, TheFormulaPanelAtRestTakesNoProcessor)
{
    constexpr std::uint32_t kStrg = 0xffe3; // Control_L
    TUnruhezaehler zaehler;
    QStringList fehler;
    Durchlaufe([&](bool gross, bool englisch, bool vollbild) {
        const QString zustand = Zustand(gross, englisch, vollbild);
        ZeigeModul(mFunktionen, vollbild);
        // The example from the formula menu, "Ja" answered to its question.
        auto *wurf = Form1->findChild<QAction *>(QStringLiteral("ph1n"));
        ASSERT_TRUE(wurf);
        wurf->trigger();
        EXPECT_TRUE(WarteBis([&] { return Steht(vollbild); }, kAntwortMs));
        if (!vollbild) {
            ASSERT_EQ(Form1->TabControl3->currentIndex(), 4);
            ASSERT_TRUE(Form1->TabSetV->isVisible());
        }
        // The example leaves the keys in the equation; its caret's blinks are the wait table's to
        // count: here the panel alone is measured.
        if (QWidget *fokus = QApplication::focusWidget())
            fokus->window()->setFocus();
        MissRuhe(zaehler, QStringLiteral("Formel, Waagerechter Wurf, ") + zustand, fehler);
        if (vollbild)
            return;
        // Row 2 (Ctrl+2), its kind "Formel", the formula of three parameters typed, and a value
        // typed for the first: "a = -2,5", "b = 1", "c = 1" and seven blank slots.
        QLineEdit *formel = Form1->Editfkt4;
        ASSERT_TRUE(KlickeMaus(formel->mapToGlobal(formel->rect().center())));
        ASSERT_TRUE(WarteBis(
            [] {
                return Form1->isActiveWindow()
                    && GibTastaturfenster() == std::uint32_t(Form1->internalWinId());
            },
            kAntwortMs));
        ASSERT_TRUE(TippeKuerzel(kStrg, '2'));
        ASSERT_TRUE(WarteBis([] { return Form1->ComboBox1->currentIndex() == 1; }, kAntwortMs));
        ASSERT_TRUE(KlickeReiter(Form1->TabControl3, 4));
        ASSERT_TRUE(SchreibeInsFeld(formel, QStringLiteral("y(x,a,b,c) = a*x^2+b*x+c"), kAntwortMs))
            << formel->text().toStdString();
        const QString wert = englisch ? QStringLiteral("-2.5") : QStringLiteral("-2,5");
        ASSERT_TRUE(SchreibeInsFeld(Form1->EditTAkut, wert, kAntwortMs))
            << Form1->EditTAkut->text().toStdString();
        const QStringList reiter{QStringLiteral("a = ") + wert, QStringLiteral("b = 1"),
                                 QStringLiteral("c = 1")};
        EXPECT_TRUE(WarteBis(
            [&] {
                return Form1->TabSetV->tabText(0) == reiter[0] && Form1->TabSetV->tabText(1) == reiter[1]
                    && Form1->TabSetV->tabText(2) == reiter[2];
            },
            kAntwortMs))
            << Form1->TabSetV->tabText(0).toStdString() << " | " << Form1->TabSetV->tabText(1).toStdString()
            << " | " << Form1->TabSetV->tabText(2).toStdString();
        // Here too the panel alone: the keys leave the value's field, whose caret would blink.
        if (QWidget *fokus = QApplication::focusWidget())
            fokus->window()->setFocus();
        MissRuhe(zaehler, QStringLiteral("Formel, a typed formula with a = %1, %2").arg(wert, zustand),
                 fehler);
    });
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// What a row that waits for the user may do over five seconds: a blinking caret wakes the
// program twice in its blinking time (ten times at the usual second), nothing else does: at most
// a few other ticks (a cache's, a helper's timer that looks every few seconds), no tick of the
// preview's timer once the pointer rests, no layout, no font, size or place changed, no queued
// call of its own making a chain. Counted from what the program does, so that a loaded machine
// (where timers only come late) does not fail it; watched once more when over, as above.
constexpr int kWarteMs = 5000;
constexpr int kWartehoechstunruhe = 3;

// What the program paints while it waits: the paint events of the widget that may change (the
// edit with the caret, the drawing), those of every other widget, those of any widget that reach
// outside it, and (for the record) the ticks of the preview's timer.
class TMalzaehler : public QObject
{
public:
    explicit TMalzaehler(QWidget *w) : ziel(w)
    {
        qApp->installEventFilter(this);
        if (Graphik && Graphik->Animator)
            verbindung = connect(Graphik->Animator, &QTimer::timeout, this, [this] { ++ticks; });
    }
    ~TMalzaehler() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType() || !ziel)
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (w == ziel) {
            ++bilder;
        } else {
            ++andere;
            anderer = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
        }
        const QRect bereich = static_cast<QPaintEvent *>(e)->rect();
        const QRect aussen(w->mapToGlobal(bereich.topLeft()), bereich.size());
        if (!QRect(ziel->mapToGlobal(QPoint()), ziel->size()).contains(aussen)) {
            ++draussen;
            beispiel = QStringLiteral("%1 (%2 x %3 of %4 x %5)")
                           .arg(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName())
                           .arg(bereich.width())
                           .arg(bereich.height())
                           .arg(w->width())
                           .arg(w->height());
        }
        return false;
    }
    void Leere()
    {
        bilder = andere = draussen = ticks = 0;
        beispiel.clear();
        anderer.clear();
    }

    QPointer<QWidget> ziel;
    int bilder = 0, andere = 0, draussen = 0, ticks = 0;
    QString beispiel; // the last paint outside
    QString anderer;  // the last other widget painted
    QMetaObject::Connection verbindung;
};

// The rows of a program that waits for the user: a caret blinking in the equation, and the
// geometry tools that wait for a click with the pointer resting on the drawing.
class Wartetabelle : public Ruhetabelle
{
protected:
    // The caret's ticks over kWarteMs: twice in the platform's blinking time, and two more (the
    // window may catch one at its edge, and a coarse timer may come a little early).
    static int Blinkhoechstzahl()
    {
        const int zeit = QGuiApplication::styleHints()->cursorFlashTime();
        return zeit > 0 ? kWarteMs / (zeit / 2) + 2 : 0;
    }

    static bool ZuUnruhig(const TUnruhezaehler &zaehler)
    {
        return zaehler.umbau > kWartehoechstunruhe || zaehler.caret > Blinkhoechstzahl();
    }

    // What the program does over kWarteMs at rest (`zaehler` and `maler` count it, emptied
    // before each try), once more when over the bound after it had settled; the processor it
    // took meanwhile, for the record.
    static double MissWarten(TUnruhezaehler &zaehler, TMalzaehler &maler)
    {
        double anteil = 1;
        for (int versuch = 0; versuch < 2; ++versuch) {
            const bool gesetzt = Setze(zaehler);
            zaehler.Leere();
            maler.Leere();
            const double vorher = Prozessorsekunden();
            Ruhe(kWarteMs);
            anteil = (Prozessorsekunden() - vorher) * 1000.0 / kWarteMs;
            if (!gesetzt || !ZuUnruhig(zaehler))
                break;
        }
        return anteil;
    }

    // A tool chosen from the graph window's menu (its action, as the user's click triggers it).
    static void WaehleWerkzeug(const char *aktion)
    {
        auto *a = Graphik->findChild<QAction *>(QLatin1String(aktion));
        ASSERT_TRUE(a) << aktion;
        a->trigger();
        Laufe();
    }

    // The pointer moved through the window system across the drawing, from its left edge to `p`
    // (paint-box pixels), where it rests once the tool's preview has followed it there.
    static void ZeigeAuf(const QPoint &p)
    {
        QWidget *flaeche = Graphik->PaintBox1;
        const QPoint start(4, p.y());
        for (int schritt = 0; schritt <= 8; ++schritt)
            ASSERT_TRUE(BewegeMaus(flaeche->mapToGlobal(start + (p - start) * schritt / 8)));
        EXPECT_TRUE(
            WarteBis([p] { return Mauszustand.movex == p.x() && Mauszustand.movey == p.y(); }, kAntwortMs))
            << "the preview took the pointer at " << Mauszustand.movex << ", " << Mauszustand.movey;
    }
};

// {a caret blinking in the equation, the triangle tool, a polyline with three corners, the
// triangle kit} x {docked, "Vollbild"} x {125 %, 100 %}, and docked a caret blinking in the
// formula panel's value field: the program waiting for the user does nothing but blink. A blink
// repaints the caret's place in the edit alone (not the window's face, the panel and the group
// box under it, as every blink did in every field) and
// wakes the program no more often than the caret blinks; a tool waits with the pointer resting on
// the drawing, where its preview's timer stops once the pointer rests, and the drawing is not
// painted again. (Each tick drew the preview anew and showed it: 4 to 14 % of a core, the most
// in "Vollbild", and a polyline repainted its corner panel over the drawing too; the timer went
// on ticking after the pointer had crossed the drawing, with the pointer resting or gone.)
TEST_F(Wartetabelle, ACaretOrAToolWaitingForAClickKeepsTheProgramAtRest)
{
    TUnruhezaehler zaehler;
    QStringList fehler;
    const auto pruefe = [&](const QString &zeile, double anteil, const TMalzaehler &m, bool werkzeug) {
        std::printf(
            "%s: %.1f %% of a core, %d paints of %s, %d of other widgets, %d outside it, %d caret ticks, %d preview "
            "ticks\n",
            qPrintable(zeile), anteil * 100, m.bilder, m.ziel ? qPrintable(m.ziel->objectName()) : "-", m.andere,
            m.draussen, zaehler.caret, m.ticks);
        std::fflush(stdout);
        EXPECT_EQ(m.draussen, 0) << zeile.toStdString() << ": painted outside " << m.beispiel.toStdString();
        // A blink repaints the caret's field alone, not the controls under it.
        if (!werkzeug)
            EXPECT_EQ(m.andere, 0) << zeile.toStdString() << ": " << m.anderer.toStdString() << " painted too";
        if (werkzeug)
            EXPECT_EQ(m.bilder, 0) << zeile.toStdString() << ": the drawing was painted again at rest";
        if (ZuUnruhig(zaehler))
            fehler << QStringLiteral("%1: %2 % of a core; %3 caret ticks (at most %4), %5 events: %6")
                          .arg(zeile)
                          .arg(anteil * 100, 0, 'f', 1)
                          .arg(zaehler.caret)
                          .arg(Blinkhoechstzahl())
                          .arg(zaehler.gesamt)
                          .arg(zaehler.Befund());
    };
    Durchlaufe(
        [&](bool gross, bool englisch, bool vollbild) {
            const QString zustand = Zustand(gross, englisch, vollbild);
            {
                // The caret in the function's equation, clicked into: the main window's, or its
                // twin in the graph window in "Vollbild".
                ZeigeModul(mFunktionen, vollbild);
                QLineEdit *gleichung = vollbild ? Graphik->Edit3 : Form1->Edit1;
                ASSERT_TRUE(gleichung && gleichung->isVisible());
                ASSERT_TRUE(KlickeMaus(gleichung->mapToGlobal(gleichung->rect().center())));
                EXPECT_TRUE(WarteBis([&] { return gleichung->hasFocus() && gleichung->isActiveWindow(); },
                                     kAntwortMs));
                TMalzaehler m(gleichung);
                const double anteil = MissWarten(zaehler, m);
                EXPECT_GT(m.bilder, 0) << "no caret blinked";
                pruefe(QStringLiteral("a caret in the equation, ") + zustand, anteil, m, false);
            }
            if (!vollbild) {
                // The caret in the formula panel's value field ("v₀ =" of the example "Waagerechter
                // Wurf"), clicked into.
                ZeigeModul(mFunktionen, vollbild);
                auto *wurf = Form1->findChild<QAction *>(QStringLiteral("ph1n"));
                ASSERT_TRUE(wurf);
                wurf->trigger();
                EXPECT_TRUE(WarteBis([&] { return Steht(vollbild); }, kAntwortMs));
                QLineEdit *wert = Form1->EditTAkut;
                ASSERT_TRUE(wert->isVisible());
                ASSERT_TRUE(KlickeMaus(wert->mapToGlobal(wert->rect().center())));
                EXPECT_TRUE(WarteBis([&] { return wert->hasFocus() && wert->isActiveWindow(); }, kAntwortMs));
                TMalzaehler m(wert);
                const double anteil = MissWarten(zaehler, m);
                EXPECT_GT(m.bilder, 0) << "no caret blinked";
                pruefe(QStringLiteral("a caret in the formula's value, ") + zustand, anteil, m, false);
            }
            ZeigeModul(mGeometrie, vollbild);
            TMalzaehler m(Graphik->PaintBox1);
            const QPoint mitte = Graphik->PaintBox1->rect().center();
            WaehleWerkzeug("Dreieck1");
            EXPECT_EQ(Modusnummer, mdDreieck);
            ZeigeAuf(mitte);
            pruefe(QStringLiteral("the triangle tool, ") + zustand, MissWarten(zaehler, m), m, true);

            WaehleWerkzeug("Streckenzug1");
            EXPECT_EQ(Modusnummer, mdVieleck);
            for (const QPoint ecke : {QPoint(-120, 60), QPoint(0, -90), QPoint(120, 60)})
                KlickeMitVorschau(Graphik->PaintBox1, mitte + ecke);
            EXPECT_EQ(Modusnummer, mdVieleckK3);
            ZeigeAuf(mitte + QPoint(40, 120));
            pruefe(QStringLiteral("a polyline with three corners, ") + zustand, MissWarten(zaehler, m), m, true);

            WaehleWerkzeug("Dreieckbauk1");
            EXPECT_EQ(Modusnummer, mdDreiecksbaukasten);
            ZeigeAuf(mitte + QPoint(-40, 30));
            pruefe(QStringLiteral("the triangle kit, ") + zustand, MissWarten(zaehler, m), m, true);
            // No tool, no kit in the next state.
            WaehleWerkzeug("Dreieckbauk1");
            EXPECT_EQ(Modusnummer, mdKeiner);
            if (DreiecksbaukastenDlg)
                DreiecksbaukastenDlg->hide();
        },
        false);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace
