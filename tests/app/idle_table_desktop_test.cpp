// A program at rest uses no processor: every module in both languages, at both interface scales,
// docked and in "Vollbild", shown and settled, then a second in its event loop with nothing to
// do, measured on the process's own processor clock. One program start walks all rows (the
// table is long in wall time and cheap in processor time).
#include "switch_walk_desktop_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>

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

// Counts what the program lays out and paints, by the name of the widget it happens to, for the
// message of a row that was not at rest.
class TUnruhezaehler : public QObject
{
public:
    TUnruhezaehler() { qApp->installEventFilter(this); }
    ~TUnruhezaehler() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        const QEvent::Type art = e->type();
        if (art == QEvent::LayoutRequest || art == QEvent::Paint || art == QEvent::FontChange || art == QEvent::Resize
            || art == QEvent::Move || art == QEvent::Timer) {
            ++gesamt;
            if (art != QEvent::Paint && (art != QEvent::Timer || !Blinkt(objekt)))
                ++umbau;
            if (objekt->isWidgetType() || art == QEvent::Timer) {
                ++je[Art(art) + QLatin1Char(' ') + Name(objekt)
                     + (objekt->parent() ? QStringLiteral(" in ") + Name(objekt->parent()) : QString())];
            }
        }
        return false;
    }

    void Leere()
    {
        gesamt = umbau = 0;
        je.clear();
    }

    // The most frequent events, most first.
    QString Befund() const
    {
        QList<QPair<int, QString>> liste;
        for (auto it = je.cbegin(); it != je.cend(); ++it)
            liste << qMakePair(it.value(), it.key());
        std::sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList teile;
        for (qsizetype i = 0; i < std::min<qsizetype>(12, liste.size()); ++i)
            teile << QStringLiteral("%1 x %2").arg(liste[i].first).arg(liste[i].second);
        return teile.join(QStringLiteral(", "));
    }

    int gesamt = 0;
    // Layouts, fonts, sizes, places and timers (but a caret's): what a settled program no longer
    // changes or waits for.
    int umbau = 0;

private:
    // The timers of a program at rest: a caret's blinking, and the wait of the test itself.
    static bool Blinkt(const QObject *o)
    {
        return o->inherits("QWidgetLineControl") || o->inherits("QSingleShotTimer") || o->inherits("QPMCache");
    }
    static QString Name(const QObject *o)
    {
        return o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName();
    }
    static QString Art(QEvent::Type art)
    {
        switch (art) {
        case QEvent::LayoutRequest: return QStringLiteral("layout");
        case QEvent::Paint: return QStringLiteral("paint");
        case QEvent::FontChange: return QStringLiteral("font");
        case QEvent::Resize: return QStringLiteral("resize");
        case QEvent::Move: return QStringLiteral("move");
        default: return QStringLiteral("timer");
        }
    }
    QMap<QString, int> je;
};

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

} // namespace
