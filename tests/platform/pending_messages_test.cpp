// The messages processed while a work runs: the user's input held back and given back in its
// order once the outermost work has returned, the work's own stop let through, a second run of
// a work refused, and requests made meanwhile run once afterwards.
#include "platform/pending_messages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A click of the user on `w`, as the window system posts it.
void PosteKlick(QWidget *w)
{
    const QPointF p = QPointF(w->rect().center());
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

TEST(Nachrichtenverarbeitung, InputInsideAWorkComesBackInOrderAfterItOnlyItsStopPassesAndStopsIt)
{
    QWidget fenster;
    auto *a = new QPushButton(QStringLiteral("a"), &fenster);
    auto *b = new QPushButton(QStringLiteral("b"), &fenster);
    auto *stopp = new QPushButton(QStringLiteral("Stopp"), &fenster);
    auto *aus = new QPushButton(QStringLiteral("aus"), &fenster);
    aus->setEnabled(false);
    for (int i = 0; auto *k : {a, b, stopp, aus})
        k->setGeometry(0, 30 * i++, 80, 25);
    QStringList geklickt;
    for (QPushButton *k : {a, b, stopp, aus})
        QObject::connect(k, &QPushButton::clicked, k, [&, k] { geklickt << k->text(); });
    int gestoppt = 0;
    {
        TArbeitslauf lauf("test work");
        lauf.LassDurch(stopp);
        lauf.BeiEingabe([&] { ++gestoppt; });
        PosteKlick(b);
        PosteKlick(aus);
        PosteKlick(a);
        PosteKlick(stopp);
        VerarbeiteNachrichten();
        EXPECT_EQ(geklickt, QStringList{QStringLiteral("Stopp")}) << "only the stop takes input inside";
        EXPECT_EQ(gestoppt, 2) << "each press of the user stops the work";
        // Messages processed again inside the same work still hold it back.
        VerarbeiteNachrichten();
        EXPECT_EQ(geklickt.size(), 1);
        EXPECT_EQ(GibWartendeAnfragen(), 4);
    }
    // Given back from the event loop, never on the work's stack; the disabled button's click is
    // dropped as the control drops it.
    EXPECT_EQ(geklickt.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(geklickt, (QStringList{QStringLiteral("Stopp"), QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(GibWartendeAnfragen(), 0);
}

TEST(Nachrichtenverarbeitung, AWindowsCloseInsideIsRefusedAndCarriedOutAfterwards)
{
    QWidget fenster;
    fenster.show();
    {
        TArbeitslauf lauf("test work");
        // A close asked for while messages are processed.
        QTimer::singleShot(0, &fenster, [&] { fenster.close(); });
        VerarbeiteNachrichten();
        EXPECT_TRUE(fenster.isVisible());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(fenster.isVisible());
}

TEST(Nachrichtenverarbeitung, ASecondRunOfAWorkIsRefusedAndARequestWaitsForTheWorksEnd)
{
    static const char name[] = "test work";
    int gelaufen = 0;
    QObject kontext;
    static const char schluessel = 0;
    NachDerArbeit(&kontext, &schluessel, [&] { ++gelaufen; });
    EXPECT_EQ(gelaufen, 1) << "nothing works: at once";
    {
        TArbeitslauf erster(name);
        EXPECT_TRUE(erster.Erster());
        EXPECT_TRUE(ArbeitLaeuft(name));
        {
            TArbeitslauf zweiter(name);
            EXPECT_FALSE(zweiter.Erster());
            TArbeitslauf anderer("another work");
            EXPECT_TRUE(anderer.Erster());
        }
        // Asked for twice inside: once, after the work.
        NachDerArbeit(&kontext, &schluessel, [&] { ++gelaufen; });
        NachDerArbeit(&kontext, &schluessel, [&] { ++gelaufen; });
        VerarbeiteNachrichten();
        EXPECT_EQ(gelaufen, 1);
        EXPECT_EQ(GibNachrichtentiefe(), 0);
    }
    EXPECT_FALSE(ArbeitLaeuft(name));
    EXPECT_EQ(gelaufen, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(gelaufen, 2);
}

} // namespace
