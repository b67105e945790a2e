// A program at rest uses no processor: every module in both languages, at both interface scales,
// docked and in "Vollbild", shown and settled, then a second in its event loop with nothing to
// do, measured on the process's own processor clock. A program that waits for the user (a caret
// blinking, a construction tool waiting for its click) uses hardly any. One program start walks
// all rows of a table (the tables are long in wall time and cheap in processor time).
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
#include <QMap>
#include <QPaintEvent>
#include <QPointer>

#include <cstdio>
#include <ctime>

namespace {

// The quiet the program must keep, and the processor time it may take meanwhile (2 % of a core).
// A program that keeps itself busy (a layout that asks for the next, a timer that never ends)
// spends a large part of a core: one second shows it. A row over the bound is measured once more
// over five seconds, so a tick the system put off (a caret, a cache's timer) cannot fail it.
constexpr int kRuheMs = 1000;
constexpr int kNochmalsMs = 5000;
constexpr double kHoechstanteil = 0.02;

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
    // Lets the program finish what a switch started (its layout shown by the window system): the
    // program goes 0.6 s without laying out, changing a font, a size or a place, or a timer's tick
    // (a caret may blink meanwhile; the end of "Vollbild" watches the docked frame for a while).
    // Bounded: a program that never settles is what the row then measures.
    static void Setze(TUnruhezaehler &zaehler)
    {
        QElapsedTimer uhr;
        uhr.start();
        int ruhig = 0;
        while (uhr.elapsed() < kAntwortMs && ruhig < 3) {
            zaehler.Leere();
            Ruhe(200);
            ruhig = zaehler.umbau == 0 ? ruhig + 1 : 0;
        }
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
            // A row over the bound (a job the program had put off still ran, a timer's tick) is
            // measured once more, longer: a program that never rests fails both.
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
            if (anteil >= kHoechstanteil)
                fehler << QStringLiteral("%1: %2 % of a core; %3 events: %4")
                              .arg(zeile)
                              .arg(anteil * 100, 0, 'f', 1)
                              .arg(zaehler.gesamt)
                              .arg(zaehler.Befund());
        }
    });
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// What a row that waits for the user may do over five seconds (meanwhile a caret blinks ten
// times; the preview's timer rests with the pointer): beside the caret's blinking, at most a few other ticks (a cache's, a helper's timer that looks every few seconds),
// no layout, no font, size or place changed, no queued call of its own making a chain. Counted
// from what the program does, so that a loaded machine does not fail it; watched once more when
// over, as above.
constexpr int kWarteMs = 5000;
constexpr int kWartehoechstunruhe = 3;
// The ticks of the preview's timer a waiting tool may take before its timer rests.
constexpr int kRuhigeTakte = 5;

// What the program paints while it waits: the paint events of the widget that may change (the
// edit with the caret, the drawing), the paint events of any widget that reach outside it, and
// the ticks of the preview's timer.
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
        if (w == ziel)
            ++bilder;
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
        bilder = draussen = ticks = 0;
        beispiel.clear();
    }

    QPointer<QWidget> ziel;
    int bilder = 0, draussen = 0, ticks = 0;
    QString beispiel; // the last paint outside
    QMetaObject::Connection verbindung;
};

// The rows of a program that waits for the user: a caret blinking in the equation, and the
// geometry tools that wait for a click with the pointer resting on the drawing.
class Wartetabelle : public Ruhetabelle
{
protected:
    // What the program does over kWarteMs at rest (`zaehler` and `maler` count it, emptied
    // before each try), once more when over the bound; the processor it took meanwhile, for the
    // record.
    static double MissWarten(TUnruhezaehler &zaehler, TMalzaehler &maler)
    {
        double anteil = 1;
        for (int versuch = 0; versuch < 2 && (versuch == 0 || zaehler.umbau > kWartehoechstunruhe); ++versuch) {
            Setze(zaehler);
            zaehler.Leere();
            maler.Leere();
            const double vorher = Prozessorsekunden();
            Ruhe(kWarteMs);
            anteil = (Prozessorsekunden() - vorher) * 1000.0 / kWarteMs;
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

    // The pointer on the drawing at `p` (paint-box pixels), moved there through the window
    // system, and the preview drawn there.
    static void ZeigeAuf(const QPoint &p)
    {
        ASSERT_TRUE(BewegeMaus(Graphik->PaintBox1->mapToGlobal(p)));
        EXPECT_TRUE(WarteBis([p] { return Mauszustand.movex == p.x() && Mauszustand.movey == p.y(); }, kAntwortMs));
        Laufe();
    }
};

// {a caret blinking in the equation, the triangle tool, a polyline with three corners, the
// triangle kit} x {docked, "Vollbild"} x {125 %, 100 %}: the program waiting for the user does
// nothing but blink and tick. A blink repaints the caret's place in the edit and nothing around it;
// the preview's timer ticks meanwhile, but the drawing is not painted again while neither the
// pointer nor the figure changed. (Each tick drew the preview anew and showed it: 4 to 14 % of a
// core, the most in "Vollbild", and a polyline repainted its corner panel over the drawing too.)
TEST_F(Wartetabelle, ACaretOrAToolWaitingForAClickKeepsTheProgramAtRest)
{
    TUnruhezaehler zaehler;
    QStringList fehler;
    const auto pruefe = [&](const QString &zeile, double anteil, const TMalzaehler &m, bool werkzeug) {
        std::printf("%s: %.1f %% of a core, %d paints of %s, %d outside it, %d ticks\n", qPrintable(zeile), anteil * 100,
                    m.bilder, m.ziel ? qPrintable(m.ziel->objectName()) : "-", m.draussen, m.ticks);
        std::fflush(stdout);
        EXPECT_EQ(m.draussen, 0) << zeile.toStdString() << ": painted outside " << m.beispiel.toStdString();
        if (werkzeug) {
            // The preview's timer rests with the pointer: a few ticks while it comes to rest.
            EXPECT_LE(m.ticks, kRuhigeTakte) << zeile.toStdString() << ": the preview's timer ticks at rest";
            EXPECT_EQ(m.bilder, 0) << zeile.toStdString() << ": the drawing was painted again at rest";
        }
        if (zaehler.umbau > kWartehoechstunruhe)
            fehler << QStringLiteral("%1: %2 % of a core; %3 events: %4")
                          .arg(zeile)
                          .arg(anteil * 100, 0, 'f', 1)
                          .arg(zaehler.gesamt)
                          .arg(zaehler.Befund());
    };
    Durchlaufe(
        [&](bool gross, bool englisch, bool vollbild) {
            const QString zustand = Zustand(gross, englisch, vollbild);
            zaehler.takt = Graphik->Animator;
            {
                // The caret in the function's equation: the main window's, or its twin in the
                // graph window in "Vollbild".
                ZeigeModul(mFunktionen, vollbild);
                QLineEdit *gleichung = vollbild ? Graphik->Edit3 : Form1->Edit1;
                ASSERT_TRUE(gleichung);
                gleichung->window()->activateWindow();
                gleichung->setFocus();
                EXPECT_TRUE(WarteBis([&] { return gleichung->hasFocus(); }, kAntwortMs));
                TMalzaehler m(gleichung);
                const double anteil = MissWarten(zaehler, m);
                EXPECT_GT(m.bilder, 0) << "no caret blinked";
                pruefe(QStringLiteral("a caret in the equation, ") + zustand, anteil, m, false);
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
