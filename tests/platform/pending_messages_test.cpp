// The messages processed while a work runs: the user's input held back and given back in its
// order once the outermost work has returned, the work's own stop let through, a second run of
// a work refused, and requests made meanwhile run once afterwards.
#include "platform/pending_messages.h"
#include "support/user_close.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The user's close of `w` through the window manager, from the event loop.
void SchliesseSpaeterAlsNutzer(QWidget *w)
{
    QTimer::singleShot(0, w, [w] { SchliesseAlsNutzer(w); });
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
        // The user's close while messages are processed.
        SchliesseSpaeterAlsNutzer(&fenster);
        VerarbeiteNachrichten();
        EXPECT_TRUE(fenster.isVisible());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(fenster.isVisible());
}

// The program's own close of a window is no input of the user: it is carried out at once,
// inside a work and while held input waits to be given back.
TEST(Nachrichtenverarbeitung, TheProgramsOwnCloseOfAWindowIsNeverHeld)
{
    QWidget fenster;
    QWidget anderes;
    auto *knopf = new QPushButton(QStringLiteral("k"), &fenster);
    knopf->setGeometry(0, 0, 80, 25);
    fenster.show();
    anderes.show();
    {
        TArbeitslauf lauf("test work");
        QTimer::singleShot(0, &anderes, [&] { anderes.close(); });
        PosteKlick(knopf);
        VerarbeiteNachrichten();
        EXPECT_FALSE(anderes.isVisible()) << "inside the work";
        anderes.show();
    }
    ASSERT_GT(GibWartendeAnfragen(), 0) << "the click waits to be given back";
    EXPECT_TRUE(anderes.close());
    EXPECT_FALSE(anderes.isVisible()) << "while held input waits";
    QCoreApplication::processEvents();
    EXPECT_EQ(GibWartendeAnfragen(), 0);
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

// The user's stop: what waited for the work's end since before it (requests, held input, and
// what they ask for in turn) knows that it was asked for before the stop; what was asked for
// after it, or asked for again after it, and whatever comes from the event loop does not.
TEST(Nachrichtenverarbeitung, WhatWasAskedForBeforeTheUsersStopKnowsItWhenItRuns)
{
    QWidget fenster;
    auto *knopf = new QPushButton(QStringLiteral("a"), &fenster);
    knopf->setGeometry(0, 0, 80, 25);
    QObject kontext;
    static const char nochmals = 0, einmal = 0;
    std::vector<std::pair<std::string, bool>> gelaufen; // what ran, and whether before the stop
    const auto merke = [&](std::string was) { gelaufen.emplace_back(std::move(was), VorDemStoppAngefragt()); };
    QObject::connect(knopf, &QPushButton::clicked, knopf, [&] {
        merke("the click held before the stop");
        NachDerArbeit(&kontext, nullptr, [&] { merke("what the click asked for"); });
    });
    EXPECT_FALSE(VorDemStoppAngefragt());
    {
        TArbeitslauf lauf("test work");
        NachDerArbeit(&kontext, nullptr, [&] {
            merke("asked for before the stop");
            // Messages processed inside it are new.
            QTimer::singleShot(0, &kontext, [&] { merke("a timer inside it"); });
            VerarbeiteNachrichten();
        });
        NachDerArbeit(&kontext, &nochmals, [&] { merke("asked for before and after the stop"); });
        NachDerArbeit(&kontext, &einmal, [&] { merke("asked for once before the stop"); });
        PosteKlick(knopf);
        VerarbeiteNachrichten();
        MeldeNutzerstopp();
        NachDerArbeit(&kontext, nullptr, [&] { merke("asked for after the stop"); });
        NachDerArbeit(&kontext, &nochmals, [&] { merke("asked for before and after the stop"); });
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const std::vector<std::pair<std::string, bool>> erwartet = {
        {"the click held before the stop", true},
        {"asked for before the stop", true},
        {"a timer inside it", false},
        {"asked for before and after the stop", false},
        {"asked for once before the stop", true},
        {"asked for after the stop", false},
        {"what the click asked for", true},
    };
    EXPECT_EQ(gelaufen, erwartet);
    EXPECT_FALSE(VorDemStoppAngefragt());
    EXPECT_EQ(GibWartendeAnfragen(), 0);
}

} // namespace

namespace {

void PosteTaste(QWidget *w, int taste, const QString &text = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, taste, mod, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, taste, mod, text));
}

// The key check the windows install, restored after each test.
struct TTastenpruefungZurueck
{
    ~TTastenpruefungZurueck() { SetzeTastenpruefung({}); }
};

} // namespace

TEST(Nachrichtenverarbeitung, OnlyARequestStopsAWorkOtherInputWaitsAndInputOnALockedAreaDoesNothing)
{
    QWidget fenster;
    fenster.resize(300, 200);
    auto *knopf = new QPushButton(QStringLiteral("k"), &fenster);
    knopf->setGeometry(0, 0, 80, 25);
    auto *feld = new QLineEdit(&fenster);
    feld->setGeometry(0, 30, 80, 25);
    auto *bild = new QLabel(&fenster);
    bild->setGeometry(100, 0, 150, 150);
    int bildKlicks = 0;
    struct TKlickzaehler : QObject
    {
        int *n;
        explicit TKlickzaehler(int *z) : n(z) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++*n;
            return false;
        }
    } zaehler(&bildKlicks);
    bild->installEventFilter(&zaehler);
    fenster.installEventFilter(&zaehler);
    fenster.show();
    feld->setFocus();
    const TTastenpruefungZurueck zurueck;
    SetzeTastenpruefung([](QObject *, const QKeyEvent &t) { return t.key() == Qt::Key_F11; });

    const struct
    {
        const char *was;
        std::function<void()> tue;
        bool stoppt;
    } faelle[] = {
        {"Shift", [&] { PosteTaste(feld, Qt::Key_Shift, {}, Qt::ShiftModifier); }, false},
        {"Escape", [&] { PosteTaste(feld, Qt::Key_Escape); }, false},
        {"a digit", [&] { PosteTaste(feld, Qt::Key_5, QStringLiteral("5")); }, false},
        {"a click into the field", [&] { PosteKlick(feld); }, false},
        {"a click on the locked picture", [&] { PosteKlick(bild); }, false},
        {"a hotkey", [&] { PosteTaste(feld, Qt::Key_F11); }, true},
        {"Return", [&] { PosteTaste(feld, Qt::Key_Return, QStringLiteral("\r")); }, true},
        {"a click on a button", [&] { PosteKlick(knopf); }, true},
        {"the window's close", [&] { SchliesseSpaeterAlsNutzer(&fenster); }, true},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        feld->clear();
        bildKlicks = 0;
        int gestoppt = 0;
        {
            TArbeitslauf lauf("test work");
            lauf.BeiEingabe([&] { ++gestoppt; });
            const TEingabesperre sperre(bild);
            fall.tue();
            VerarbeiteNachrichten();
            EXPECT_EQ(gestoppt, fall.stoppt ? 1 : 0);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(bildKlicks, 0) << "a click on the locked picture does nothing, also afterwards";
        fenster.show();
    }
    // The digit came back to the field after the work, as the user typed it.
    feld->clear();
    {
        TArbeitslauf lauf("test work");
        PosteTaste(feld, Qt::Key_7, QStringLiteral("7"));
        VerarbeiteNachrichten();
        EXPECT_TRUE(feld->text().isEmpty());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(feld->text(), QStringLiteral("7"));
}

TEST(Nachrichtenverarbeitung, AStopButtonPassesInEveryWorkAndHeldInputComesBackAsTheUsersOwn)
{
    QWidget fenster;
    auto *stopp = new QPushButton(QStringLiteral("Stopp"), &fenster);
    stopp->setGeometry(0, 0, 80, 25);
    auto *anderer = new QPushButton(QStringLiteral("a"), &fenster);
    anderer->setGeometry(0, 30, 80, 25);
    fenster.show();
    MeldeStoppknopf(stopp);
    int gestoppt = 0;
    bool nachgereicht = false;
    QObject::connect(stopp, &QPushButton::clicked, stopp, [&] { ++gestoppt; });
    QObject::connect(anderer, &QPushButton::clicked, anderer, [&] { nachgereicht = WirdNachgereicht(); });
    {
        TArbeitslauf lauf("another test work");
        PosteKlick(anderer);
        PosteKlick(stopp);
        VerarbeiteNachrichten();
        EXPECT_EQ(gestoppt, 1) << "the stop button acts at once, in a work that did not name it";
    }
    EXPECT_FALSE(WirdNachgereicht());
    QCoreApplication::processEvents();
    EXPECT_TRUE(nachgereicht);
    EXPECT_FALSE(WirdNachgereicht());
}

// A lock took the keys from a text field (it is disabled, its window has them): the keys typed
// meanwhile are the field's, in their order, given back to it once the work has ended, Return
// among them (a request all the same: it stops the work), and the field's own editing keys with
// Ctrl too (Ctrl+A to type the value anew). A click on the field itself keeps them its own; a
// click on another locked field makes the keys typed after it that field's, at the end of its
// text (they went into the first field, or nowhere); once the user clicked elsewhere in the
// window, what is typed is no field's.
TEST(Nachrichtenverarbeitung, KeysTypedWhileALockHoldsTheirFieldComeBackToItUntilAClickElsewhere)
{
    enum class TKlick { Keiner, AufsFeld, AufsAndere, AufsEtikett };
    const struct
    {
        const char *name;
        TKlick klick;        // after the "3"
        bool allesMarkiert;  // Ctrl+A after the click
        const char *text;    // the field's text afterwards
        const char *anderes; // the other field's
        int ende;            // the field's Return, given back
    } zeilen[] = {
        {"typed on", TKlick::Keiner, false, "1234", "56", 1},
        {"a click on the locked field itself between", TKlick::AufsFeld, false, "1234", "56", 1},
        {"Ctrl+A between", TKlick::Keiner, true, "4", "56", 1},
        {"a click on another locked field between", TKlick::AufsAndere, false, "123", "564", 0},
        {"a click on another locked field and Ctrl+A between", TKlick::AufsAndere, true, "123", "4", 0},
        {"a click on a label between", TKlick::AufsEtikett, false, "123", "56", 0},
    };
    for (const auto &zeile : zeilen) {
        SCOPED_TRACE(zeile.name);
        QWidget fenster;
        auto *feld = new QLineEdit(QStringLiteral("12"), &fenster);
        feld->setGeometry(0, 0, 80, 25);
        auto *anderes = new QLineEdit(QStringLiteral("56"), &fenster);
        anderes->setGeometry(0, 30, 80, 25);
        anderes->setCursorPosition(0);
        auto *etikett = new QLabel(QStringLiteral("max."), &fenster);
        etikett->setGeometry(90, 0, 40, 25);
        auto *stopp = new QPushButton(QStringLiteral("Stopp"), &fenster);
        stopp->setGeometry(0, 60, 80, 25);
        fenster.show();
        MeldeStoppknopf(stopp);
        int gestoppt = 0, ende = 0;
        QObject::connect(feld, &QLineEdit::returnPressed, feld, [&] { ++ende; });
        {
            TArbeitslauf lauf("locked field work");
            lauf.BeiEingabe([&] { ++gestoppt; });
            const TTastenfeld tastenfeld(feld);
            feld->setEnabled(false);
            anderes->setEnabled(false);
            PosteTaste(&fenster, Qt::Key_3, QStringLiteral("3"));
            // A click on a disabled control goes on to its parents, as the window system's does.
            const std::pair<TKlick, QWidget *> ziele[] = {
                {TKlick::AufsFeld, feld}, {TKlick::AufsAndere, anderes}, {TKlick::AufsEtikett, etikett}};
            for (const auto &[klick, ziel] : ziele)
                if (zeile.klick == klick)
                    PosteKlick(ziel);
            if (zeile.allesMarkiert)
                PosteTaste(&fenster, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            PosteTaste(&fenster, Qt::Key_4, QStringLiteral("4"));
            PosteTaste(&fenster, Qt::Key_Return, QStringLiteral("\r"));
            VerarbeiteNachrichten();
            EXPECT_EQ(feld->text(), QStringLiteral("12")) << "a key reached the locked field inside the work";
            EXPECT_EQ(anderes->text(), QStringLiteral("56")) << "a key reached the other locked field";
            EXPECT_EQ(gestoppt, 1) << "Return stops the work";
            feld->setEnabled(true);
            anderes->setEnabled(true);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(feld->text(), QLatin1String(zeile.text));
        EXPECT_EQ(anderes->text(), QLatin1String(zeile.anderes));
        EXPECT_EQ(ende, zeile.ende);
        EXPECT_EQ(GibWartendeAnfragen(), 0);
    }
}

TEST(Nachrichtenverarbeitung, AQuestionAskedInsideAWorkTakesItsAnswerAndNothingWaitingStartsWhileItIsOpen)
{
    QWidget fenster;
    fenster.show();
    QObject kontext;
    static const char schluessel = 0;
    int gelaufen = 0;
    int antwort = -1;
    bool gesperrtImModal = false;
    {
        TArbeitslauf lauf("test work");
        // A question asked from a timer while the work processes its messages.
        QTimer::singleShot(0, &fenster, [&] {
            QDialog frage(&fenster);
            auto *ja = new QPushButton(QStringLiteral("Ja"), &frage);
            QObject::connect(ja, &QPushButton::clicked, &frage, &QDialog::accept);
            // The user's click, as the window system posts it once the question shows; a
            // question that took no input is closed after a while so that the test ends.
            QTimer::singleShot(0, ja, [&, ja] {
                gesperrtImModal = AnfragenWarten();
                NachDerArbeit(&kontext, &schluessel, [&] { ++gelaufen; });
                PosteKlick(ja);
            });
            QTimer::singleShot(3000, &frage, &QDialog::reject);
            antwort = frage.exec();
        });
        VerarbeiteNachrichten(50);
    }
    EXPECT_EQ(antwort, int(QDialog::Accepted)) << "the question took its answer";
    EXPECT_TRUE(gesperrtImModal);
    EXPECT_EQ(gelaufen, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(gelaufen, 1);

    // A question at rest: what waits stays waiting until it has closed.
    gelaufen = 0;
    QTimer::singleShot(0, &fenster, [&] {
        QDialog frage(&fenster);
        QTimer::singleShot(0, &frage, [&] {
            NachDerArbeit(&kontext, &schluessel, [&] { ++gelaufen; });
            EXPECT_EQ(gelaufen, 0) << "nothing runs inside the question";
            QTimer::singleShot(20, &frage, [&] {
                EXPECT_EQ(gelaufen, 0);
                frage.accept();
            });
        });
        frage.exec();
    });
    QCoreApplication::processEvents();
    for (int i = 0; i < 100 && gelaufen == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(gelaufen, 1);
}

// A shown window with one button that counts its clicks.
struct TEinKnopf
{
    TEinKnopf()
    {
        knopf->setGeometry(0, 0, 80, 25);
        fenster.show();
        QObject::connect(knopf, &QPushButton::clicked, knopf, [this] { ++geklickt; });
    }
    QWidget fenster;
    QPushButton *knopf = new QPushButton(QStringLiteral("k"), &fenster);
    int geklickt = 0;
};

TEST(Nachrichtenverarbeitung, InputHeldForAWindowHiddenMeanwhileIsDropped)
{
    TEinKnopf f;
    {
        TArbeitslauf lauf("test work");
        PosteKlick(f.knopf);
        VerarbeiteNachrichten();
        f.fenster.hide();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(f.geklickt, 0);
}

// A press held inside a work and its release coming after the work's end, before the held
// input is given back: the release does not overtake its press, the click counts once and the
// button is not left down.
TEST(Nachrichtenverarbeitung, AReleaseThatComesAfterTheWorkDoesNotOvertakeItsHeldPress)
{
    TEinKnopf f;
    QPushButton *knopf = f.knopf;
    const QPointF p = QPointF(knopf->rect().center());
    {
        TArbeitslauf lauf("test work");
        QCoreApplication::postEvent(knopf, new QMouseEvent(QEvent::MouseButtonPress, p, knopf->mapToGlobal(p),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        VerarbeiteNachrichten();
    }
    // As the window system delivers it: at once, ahead of anything posted.
    QMouseEvent loslassen(QEvent::MouseButtonRelease, p, knopf->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(knopf, &loslassen);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.geklickt, 1);
    EXPECT_FALSE(knopf->isDown());
    EXPECT_EQ(GibWartendeAnfragen(), 0);
}

// A click of the user on `w` at its point `p`, as the window system gives it: at once (a
// program's own click is not the user's).
void KlickeAlsNutzer(QWidget *w, QPointF p)
{
    for (const auto &[typ, tasten] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                      std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(typ, p, w->mapToGlobal(p), Qt::LeftButton, tasten, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::instance()->notify(w, &e);
    }
}

// Push buttons in `fenster`, each at its place, whose clicks note their texts in `geklickt`.
std::vector<QPushButton *> Knoepfe(QWidget &fenster,
                                   std::initializer_list<std::pair<const char *, QRect>> knoepfe,
                                   QStringList &geklickt)
{
    std::vector<QPushButton *> liste;
    for (const auto &[text, platz] : knoepfe) {
        auto *k = new QPushButton(QString::fromUtf8(text), &fenster);
        k->setGeometry(platz);
        QObject::connect(k, &QPushButton::clicked, k, [&geklickt, k] { geklickt << k->text(); });
        liste.push_back(k);
    }
    return liste;
}

// While a work moves the controls, a click reaches the control that was at its place when the
// work began (the window system finds the one there now), at the same share of its size; one
// hidden meanwhile takes none, and the window's face under it neither.
TEST(Nachrichtenverarbeitung, AClickGivenWhileTheControlsMoveReachesTheControlThatWasThere)
{
    QWidget fenster;
    fenster.resize(200, 200);
    QStringList geklickt;
    const std::vector<QPushButton *> knoepfe =
        Knoepfe(fenster, {{"a", {0, 0, 80, 25}}, {"b", {0, 30, 80, 25}}, {"weg", {0, 60, 80, 25}}}, geklickt);
    QPushButton *a = knoepfe[0], *b = knoepfe[1], *weg = knoepfe[2];
    fenster.show();
    int flaeche = 0;
    struct TZaehler : QObject
    {
        int *n;
        bool eventFilter(QObject *, QEvent *e) override
        {
            *n += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } zaehler;
    zaehler.n = &flaeche;
    fenster.installEventFilter(&zaehler);
    {
        const TPlatzwechsel wechsel;
        // b takes a's place at a larger size, a goes below, "weg" goes.
        b->setGeometry(0, 0, 100, 40);
        a->setGeometry(0, 100, 100, 40);
        weg->hide();
    }
    // Given on a's left end and on "weg" before the input that came with the switch is all in:
    // the window system finds b and the window's face there now.
    KlickeAlsNutzer(b, QPointF(5, 12));
    KlickeAlsNutzer(&fenster, QPointF(40, 72));
    EXPECT_EQ(geklickt, QStringList{QStringLiteral("a")});
    EXPECT_EQ(flaeche, 0) << "the click on the control gone reached the window";
    // A click the program sends to a control meanwhile reaches it.
    geklickt.clear();
    {
        const TPlatzwechsel wechsel;
        a->setGeometry(0, 0, 100, 40);
        b->setGeometry(0, 100, 100, 40);
        PosteKlick(b);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(geklickt, QStringList{QStringLiteral("b")});
    // Once the input that came with the switch is all in, a click goes where it is given.
    geklickt.clear();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    KlickeAlsNutzer(b, QPointF(5, 12));
    EXPECT_EQ(geklickt, QStringList{QStringLiteral("b")});
}

// While a work moves a window, a click reaches the control that stood at its spot on the screen
// when the work began, though the window system gives it to another control of the window moved
// there (a control of the same window at the same window point); a click where no window of the
// program stood then reaches nothing.
TEST(Nachrichtenverarbeitung, AClickGivenWhileAWindowMovesReachesTheControlThatStoodOnTheScreen)
{
    QWidget fenster;
    fenster.setGeometry(300, 200, 200, 100);
    QStringList geklickt;
    const std::vector<QPushButton *> knoepfe =
        Knoepfe(fenster, {{"a", {0, 0, 80, 25}}, {"b", {100, 0, 80, 25}}}, geklickt);
    QPushButton *a = knoepfe[0], *b = knoepfe[1];
    fenster.show();
    const QPoint aufA = a->mapToGlobal(QPoint(40, 12));
    const QPoint nebenDemFenster = a->mapToGlobal(QPoint(-60, 12));
    {
        const TPlatzwechsel wechsel;
        fenster.setGeometry(200, 200, 200, 100);
    }
    ASSERT_EQ(b->mapToGlobal(QPoint(40, 12)), aufA) << "b stands where a stood";
    ASSERT_EQ(a->mapToGlobal(QPoint(40, 12)), nebenDemFenster) << "a stands beside where the window stood";
    KlickeAlsNutzer(b, b->mapFromGlobal(QPointF(aufA)));
    KlickeAlsNutzer(a, a->mapFromGlobal(QPointF(nebenDemFenster)));
    EXPECT_EQ(geklickt, QStringList{QStringLiteral("a")});
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(Nachrichtenverarbeitung, KeysHeldAfterAClickThatOpensAWindowGoToThatWindow)
{
    QWidget fenster;
    auto *oeffner = new QPushButton(QStringLiteral("öffnen"), &fenster);
    oeffner->setGeometry(0, 0, 80, 25);
    auto *hauptfeld = new QLineEdit(&fenster);
    hauptfeld->setGeometry(0, 30, 80, 25);
    fenster.show();
    hauptfeld->setFocus();
    QWidget dialog;
    auto *feld = new QLineEdit(&dialog);
    feld->setFocus();
    QObject::connect(oeffner, &QPushButton::clicked, &dialog, [&] { dialog.show(); });
    {
        TArbeitslauf lauf("test work");
        PosteKlick(oeffner);
        PosteTaste(hauptfeld, Qt::Key_5, QStringLiteral("5"));
        VerarbeiteNachrichten();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(feld->text(), QStringLiteral("5"));
    EXPECT_TRUE(hauptfeld->text().isEmpty());
}

namespace {

// Processes messages until nothing waits to be given back (or a generous number of rounds).
void KommeZurRuhe()
{
    for (int i = 0; i < 200 && GibWartendeAnfragen() > 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A held click given back that starts another work, or asks a question whose answer starts one:
// the input given meanwhile is held inside that work and given back after it; nothing stays held
// (held for ever, the program would take no input again).
TEST(Nachrichtenverarbeitung, AGiveBackThatStartsAWorkOrAsksAQuestionGivesBackWhatCameMeanwhile)
{
    QWidget fenster;
    auto *a = new QPushButton(QStringLiteral("a"), &fenster);
    auto *b = new QPushButton(QStringLiteral("b"), &fenster);
    a->setGeometry(0, 0, 80, 25);
    b->setGeometry(0, 30, 80, 25);
    fenster.show();
    QStringList geklickt;
    QObject::connect(b, &QPushButton::clicked, b, [&] { geklickt << QStringLiteral("b"); });
    // The second work: b clicked by the user while it processes its messages.
    const auto zweiteArbeit = [&] {
        TArbeitslauf lauf("second test work");
        PosteKlick(b);
        VerarbeiteNachrichten();
        EXPECT_FALSE(geklickt.contains(QStringLiteral("b"))) << "held inside the second work";
    };
    const struct
    {
        const char *was;
        std::function<void()> aufA;
    } faelle[] = {
        {"a starts a work", zweiteArbeit},
        {"a asks a question whose answer starts a work",
         [&] {
             QDialog frage(&fenster);
             auto *ja = new QPushButton(QStringLiteral("Ja"), &frage);
             QObject::connect(ja, &QPushButton::clicked, &frage, [&] {
                 frage.accept();
                 zweiteArbeit();
             });
             QTimer::singleShot(0, ja, [ja] { PosteKlick(ja); });
             QTimer::singleShot(3000, &frage, &QDialog::reject);
             EXPECT_EQ(frage.exec(), int(QDialog::Accepted)) << "the question took its answer";
         }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        geklickt.clear();
        const QMetaObject::Connection verbindung = QObject::connect(a, &QPushButton::clicked, a, [&] {
            geklickt << QStringLiteral("a");
            fall.aufA();
        });
        {
            TArbeitslauf lauf("test work");
            PosteKlick(a);
            VerarbeiteNachrichten();
        }
        KommeZurRuhe();
        EXPECT_EQ(geklickt, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        EXPECT_EQ(GibWartendeAnfragen(), 0);
        // And the program takes the user's input at once afterwards.
        PosteKlick(b);
        QCoreApplication::processEvents();
        EXPECT_EQ(geklickt.size(), 3);
        QObject::disconnect(verbindung);
    }
}

// A request held in another work's message turn stops a work with a stop that begins while it
// waits (it is carried out next, not after that work); other held input stops nothing. While
// held input waits to be given back, requests wait for it.
TEST(Nachrichtenverarbeitung, ARequestHeldBeforeAWorkBeganStopsIt)
{
    QWidget fenster;
    auto *knopf = new QPushButton(QStringLiteral("k"), &fenster);
    knopf->setGeometry(0, 0, 80, 25);
    auto *feld = new QLineEdit(&fenster);
    feld->setGeometry(0, 30, 80, 25);
    fenster.show();
    int geklickt = 0;
    QObject::connect(knopf, &QPushButton::clicked, knopf, [&] { ++geklickt; });
    for (const bool anfrage : {true, false}) {
        SCOPED_TRACE(anfrage ? "a click on a button" : "a digit");
        int gestoppt = 0;
        {
            TArbeitslauf ohneStopp("test work");
            if (anfrage)
                PosteKlick(knopf);
            else
                PosteTaste(feld, Qt::Key_4, QStringLiteral("4"));
            VerarbeiteNachrichten();
            TArbeitslauf mitStopp("another test work");
            mitStopp.BeiEingabe([&] { ++gestoppt; });
            EXPECT_EQ(gestoppt, anfrage ? 1 : 0);
        }
        EXPECT_TRUE(AnfragenWarten()) << "held input waits to be given back";
        KommeZurRuhe();
        EXPECT_FALSE(AnfragenWarten());
        // Given back, it stops no later work.
        TArbeitslauf spaeter("another test work");
        spaeter.BeiEingabe([&] { ++gestoppt; });
        EXPECT_EQ(gestoppt, anfrage ? 1 : 0);
    }
    EXPECT_EQ(geklickt, 1);
    EXPECT_EQ(feld->text(), QStringLiteral("4"));
}

// While a work moves the controls, a click on a tab reaches the tab that was there when it was
// given, though the tabs of the bar widen with new captions: at once, and held inside a work
// while the tabs move on before it is given back.
TEST(Nachrichtenverarbeitung, AClickGivenWhileTheTabsMoveReachesTheTabThatWasThere)
{
    QWidget fenster;
    fenster.resize(600, 60);
    auto *leiste = new QTabBar(&fenster);
    leiste->setExpanding(false);
    for (const char *titel : {"Eins", "Zwei", "Drei"})
        leiste->addTab(QString::fromLatin1(titel));
    leiste->setGeometry(0, 0, 600, 30);
    fenster.show();
    const QPointF aufZwei = QPointF(leiste->tabRect(1).center());
    const auto ruhe = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    {
        const TPlatzwechsel wechsel;
        leiste->setTabText(0, QStringLiteral("Ein viel längerer erster Reiter"));
    }
    ASSERT_EQ(leiste->tabAt(aufZwei.toPoint()), 0) << "the first tab lies where the second was";
    KlickeAlsNutzer(leiste, aufZwei);
    EXPECT_EQ(leiste->currentIndex(), 1);
    ruhe();

    leiste->setCurrentIndex(0);
    leiste->setTabText(0, QStringLiteral("Eins"));
    ruhe();
    {
        const TPlatzwechsel wechsel;
        TArbeitslauf lauf("test work");
        leiste->setTabText(0, QStringLiteral("Ein etwas längerer"));
        QTimer::singleShot(0, leiste, [&] { KlickeAlsNutzer(leiste, aufZwei); });
        VerarbeiteNachrichten();
        EXPECT_EQ(leiste->currentIndex(), 0) << "held inside the work";
        leiste->setTabText(0, QStringLiteral("Ein noch viel, viel längerer erster Reiter"));
    }
    KommeZurRuhe();
    EXPECT_EQ(leiste->currentIndex(), 1);
    ruhe();
}

} // namespace
