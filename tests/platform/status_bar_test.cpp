#include "platform/status_bar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class Malzaehler : public QObject
{
public:
    int anzahl = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

void LasseEreignisseLaufen(int millisekunden)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < millisekunden)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// An owner that refreshes its panels before every paint must not make the bar paint again and
// again: an idle program would keep a core busy.
TEST(Statusleiste, RefreshingBeforeThePaintDoesNotAskForTheNextPaint)
{
    TStatusleiste leiste;
    leiste.resize(400, 22);
    leiste.SetzePanelAnzahl(3, 80);
    int vorbereitet = 0;
    leiste.OnVorbereiten = [&] {
        ++vorbereitet;
        leiste.SetzeText(1, QStringLiteral("1. f(x) = x^2"));
        leiste.SetzeBreite(1, 120 + vorbereitet % 2); // a width that changes on every refresh
    };
    Malzaehler zaehler;
    leiste.installEventFilter(&zaehler);
    leiste.show();
    LasseEreignisseLaufen(300);
    EXPECT_GE(zaehler.anzahl, 1);
    EXPECT_LE(zaehler.anzahl, 2);
    EXPECT_EQ(leiste.Text(1), QStringLiteral("1. f(x) = x^2"));

    // A change from outside is still painted.
    const int vorher = zaehler.anzahl;
    leiste.SetzeText(2, QStringLiteral("neu"));
    LasseEreignisseLaufen(100);
    EXPECT_GT(zaehler.anzahl, vorher);
}

} // namespace
