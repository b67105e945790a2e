// Questions that come while the program works, asked and answered through the X server: a click
// on a module tab (its reset question), the window's close (the quit question) and Ctrl+O of a
// file that is no document (the error box), each given while a work runs. Every question takes
// Return and a click, its answer is carried out, no drawing runs while it is open, and the
// program rests while it is shown.
#include "desktop_program_fixture.h"
#include "rest_counter.h"
#include "support/desktop.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "platform/pending_messages.h"
#include "windows/presentation_layout.h"
#include "windows/total_reset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kAntwortMs = 20000;
// How long the program is watched at rest while a question is shown, once it has gone
// kStilleMs without doing anything after the question came: a show the work started (an
// example's hint arrows blink for seven seconds) has ended by then. Bounded by kSetzenMs: a
// program that never settles is what the watch then sees.
constexpr int kRuheMs = 1000;
constexpr int kStilleMs = 1000;
constexpr int kSetzenMs = 15000;

constexpr std::uint32_t kReturn = 0xff0d, kSteuerung = 0xffe3;

// What a work is: how it is made ready in a started program, how it starts (it runs to its end
// before `starte` returns, or goes on from the event loop), and when the question's input comes
// (none: as the work starts, before its first message; else once `mitten` holds, told how many
// questions were answered so far: an open and an example ask their own first).
struct TArbeit
{
    const char *name;
    std::function<void()> bereite;
    std::function<void()> starte;
    std::function<bool(std::size_t beantwortet)> mitten;
};

// Inside the work's own message processing, once its own question was answered.
bool NachSeinerFrage(std::size_t beantwortet)
{
    return beantwortet >= 1 && GibNachrichtentiefe() > 0 && !QApplication::activeModalWidget();
}

enum class TFrageart
{
    Modulreiter,
    Beenden,
    KeinDokument,
};

struct TFall
{
    int arbeit;
    TFrageart frage;
    bool mitReturn; // the answer by Return, else by a click on its button
};

class FragenBeiDerArbeit : public Desktopprogrammtest, public ::testing::WithParamInterface<TFall>
{
protected:
    void SetUp() override
    {
        Desktopprogrammtest::SetUp();
        if (IsSkipped())
            return;
        // The file dialogs answered by the test: an open reads the file named for it once (the
        // large document of a work); every other open, Ctrl+O's, reads the file that is no
        // document.
        WaehleOeffnendatei = [this](QWidget *) { return std::exchange(oeffnenname, Pfad(QStringLiteral("kein_dokument.kv12"))); };
        WaehleSpeicherdatei = [this](QWidget *, const QString &) { return speichername; };
        vorherReset = ResetAllerModule;
        ResetAllerModule = [this] {
            ++resets;
            if (vorherReset)
                vorherReset();
        };
    }
    void TearDown() override
    {
        if (vorherReset)
            ResetAllerModule = vorherReset;
        if (Form1 && Praesentationsmodus)
            BeendeVollbild(nullptr);
        Programmstarttest::TearDown();
    }

    static bool Ruhig() { return GibZeichentiefe() == 0 && !FraktalzeichnungWartet(); }

    static void ZeigeVollbild()
    {
        StarteVollbild(Form1->findChild<QObject *>(QStringLiteral("SpeedButton5")));
        ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && Graphik->isActiveWindow(); }, kAntwortMs));
    }

    // The fractal module showing the Lyapunov type at `schritte` steps, drawn and at rest (in
    // "Vollbild" when asked).
    static void ZeigeLjapunow(int schritte, bool vollbild = false)
    {
        Klicke(mFraktale);
        if (vollbild)
            ZeigeVollbild();
        ASSERT_TRUE(WarteBis(Ruhig, kAntwortMs));
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(2);
        ASSERT_TRUE(WarteBis(Ruhig, kAntwortMs));
        Funktionsspeicher[43].bstep = schritte;
    }

    // The window a user works in now: the graph window in "Vollbild", else the main window.
    static QWidget *Arbeitsfenster() { return Praesentationsmodus ? static_cast<QWidget *>(Graphik) : Form1; }

    // The module tabs the user sees, and the screen point of the tab "Stochastik" on them.
    static QPoint Stochastikreiter()
    {
        QTabBar *reiter = Praesentationsmodus ? static_cast<QTabBar *>(Graphik->TabSet1) : Form1->TabSet1;
        return reiter->mapToGlobal(reiter->tabRect(mStochastik).center());
    }

    void GibFrage(TFrageart art)
    {
        switch (art) {
        case TFrageart::Modulreiter:
            KlickeMaus(Stochastikreiter());
            break;
        case TFrageart::Beenden:
            SchliesseBeimVerwalter(std::uint32_t(Arbeitsfenster()->internalWinId()));
            break;
        case TFrageart::KeinDokument:
            TippeKuerzel(kSteuerung, 'o');
            break;
        }
    }

    // What the answering found of one question.
    struct TFrage
    {
        bool nachEingabe = false;   // it came after the input was given (not a work's own)
        QString text;               // its title and texts
        bool zeichnungOffen = false; // a drawing ran while it was open
        int unruhe = -1;             // what the program did while it was watched at rest (none: -1)
        QString befund;              // and which events those were
    };

    // Answers every question that takes the keys, each after watching the program at rest for
    // kRuheMs, by Return or by a click on "Ja" / "OK" (from a timer: a question runs its own
    // event loop). An open asks whether the document may go before it reads. A watch that sees
    // the program do something is made once more after it has settled again, so that an answer
    // of a loaded window system to the question's showing cannot fail it; a program that keeps
    // itself busy fails both.
    static void Beantworte(QTimer &uhr, TUnruhezaehler &zaehler, std::vector<TFrage> &fragen, const bool &gegeben,
                           bool mitReturn)
    {
        struct TStand
        {
            QPointer<QWidget> frage; // the question being watched, until it closes
            QElapsedTimer seit, still, beobachtet;
            int versuche = 0;
            bool beantwortet = false;
        };
        auto stand = std::make_shared<TStand>();
        // A question closes: the next one is another, also when it is the same box asked again.
        struct TSchliessen : QObject
        {
            std::shared_ptr<TStand> stand;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Hide && o == stand->frage)
                    stand->frage = nullptr;
                return false;
            }
        };
        auto *schliessen = new TSchliessen;
        schliessen->stand = stand;
        schliessen->setParent(&uhr);
        uhr.setInterval(100);
        zaehler.Uebergehe(&uhr);
        QObject::connect(&uhr, &QTimer::timeout, [&fragen, &gegeben, &zaehler, stand, schliessen, mitReturn] {
            QWidget *frage = QApplication::activeModalWidget();
            if (!frage)
                return;
            if (frage != stand->frage) {
                *stand = TStand();
                stand->frage = frage;
                frage->installEventFilter(schliessen);
                fragen.emplace_back();
                fragen.back().nachEingabe = gegeben;
            }
            TFrage &f = fragen.back();
            f.zeichnungOffen = f.zeichnungOffen || GibZeichentiefe() > 0;
            if (stand->beantwortet || !frage->windowHandle() || !frage->windowHandle()->isExposed()
                || !frage->isActiveWindow())
                return;
            if (!stand->seit.isValid()) {
                f.text = frage->windowTitle();
                for (QLabel *l : frage->findChildren<QLabel *>())
                    if (l->isVisible())
                        f.text += QLatin1Char('|') + l->text();
                stand->seit.start();
                stand->still.start();
                zaehler.Leere();
                return;
            }
            if (!stand->beobachtet.isValid()) {
                // Settling: the question shown and painted, the window system's answers handled.
                if (zaehler.unruhe > 0) {
                    zaehler.Leere();
                    stand->still.start();
                }
                if (stand->still.elapsed() < kStilleMs && stand->seit.elapsed() < kSetzenMs)
                    return;
                zaehler.Leere();
                stand->beobachtet.start();
                return;
            }
            if (stand->beobachtet.elapsed() < kRuheMs)
                return;
            f.unruhe = zaehler.unruhe;
            f.befund = zaehler.Befund();
            if (f.unruhe > 0 && ++stand->versuche < 2) {
                stand->seit.start();
                stand->still.start();
                stand->beobachtet.invalidate();
                zaehler.Leere();
                return;
            }
            if (mitReturn) {
                stand->beantwortet = TippeTaste(kReturn);
                return;
            }
            for (QAbstractButton *k : frage->findChildren<QAbstractButton *>()) {
                const QString text = k->text().remove(QLatin1Char('&'));
                if (k->isVisible() && (text == QLatin1String("Ja") || text == QLatin1String("Yes")
                                       || text == QLatin1String("OK"))) {
                    stand->beantwortet = KlickeMaus(k->mapToGlobal(k->rect().center()));
                    return;
                }
            }
        });
        uhr.start();
    }

    std::vector<TArbeit> Arbeiten()
    {
        return {
            {"the language switch", {}, [] { Form1->english1Click(Form1); }, {}},
            {"the scale switch", {}, [] { Form1->GroesserButton->click(); }, {}},
            // Back from "Vollbild": the layout waits for the window system to show it.
            {"F11's full-screen wait", [] { ZeigeVollbild(); },
             [] { BeendeVollbild(nullptr); }, {}},
            {"the open of a large document", [this] { BereiteGrossesDokument(); }, [] { Form1->SpeedButton7Click(Form1); },
             NachSeinerFrage},
            {"an example", {},
             [] { Dienste().LadeBeispielNamens(QStringLiteral("GanzrationaleFunktion3Click"), nullptr, false); },
             NachSeinerFrage},
            // The preview the open of that document draws, and a picture, in "Vollbild": while
            // a drawing runs the main window's module tabs are locked with its other controls,
            // the full-screen bar's are not.
            {"a fractal preview",
             [this] {
                 BereiteGrossesDokument();
                 ZeigeVollbild();
             },
             [] { QTimer::singleShot(0, Form1, [] { Form1->SpeedButton7Click(Form1); }); },
             [](std::size_t) { return GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Vorschau; }},
            {"a fractal picture",
             [] { ZeigeLjapunow(6001, true); },
             [] { QTimer::singleShot(0, Graphik, ZeichnenButtonClick); },
             [](std::size_t) { return GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Bild; }},
        };
    }

    // A Lyapunov document of 6001 steps, saved and named for the open; the program back in
    // "Funktionen".
    void BereiteGrossesDokument()
    {
        ZeigeLjapunow(6001);
        Speichere(QStringLiteral("gross"));
        oeffnenname = Pfad(QStringLiteral("gross.kv12"));
        Klicke(mFunktionen);
    }

    std::function<void()> vorherReset;
    int resets = 0;
};

TEST_P(FragenBeiDerArbeit, TheQuestionTakesItsAnswerAndTheProgramRestsWhileItIsShown)
{
    const TFall fall = GetParam();
    const TArbeit arbeit = Arbeiten().at(std::size_t(fall.arbeit));
    SCOPED_TRACE(arbeit.name);
    if (arbeit.bereite)
        arbeit.bereite();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WarteBis([] { return Ruhig() && !QApplication::activeModalWidget(); }, kAntwortMs));
    // From here the program's own reset question.
    StelleResetFrage = alteResetfrage;
    const QString keinDokument = Pfad(QStringLiteral("kein_dokument.kv12"));
    {
        QFile f(keinDokument);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Dies ist kein Dokument.\n");
    }
    const int resetsVorher = resets;
    // The input comes as the work starts, or once it has come to the point it names.
    std::vector<TFrage> fragen;
    bool gegeben = false;
    QTimer wache;
    wache.setInterval(0);
    if (arbeit.mitten) {
        QObject::connect(&wache, &QTimer::timeout, [&] {
            if (!gegeben && arbeit.mitten(fragen.size())) {
                gegeben = true;
                wache.stop();
                GibFrage(fall.frage);
            }
        });
        wache.start();
    }
    QTimer uhr;
    TUnruhezaehler zaehler;
    zaehler.Uebergehe(&wache);
    Beantworte(uhr, zaehler, fragen, gegeben, fall.mitReturn);
    if (!arbeit.mitten) {
        gegeben = true;
        GibFrage(fall.frage);
    }
    if (oeffnenname.isEmpty())
        oeffnenname = keinDokument;
    arbeit.starte();
    // The question the input asks, answered (an open's question of the document before it).
    const auto gesucht = [&](const TFrage &f) {
        switch (fall.frage) {
        case TFrageart::Modulreiter:
            return f.text.contains(Sprachtext(706));
        case TFrageart::Beenden:
            return f.text.contains(Sprachtext(294));
        case TFrageart::KeinDokument:
            return f.text.contains(Sprachtext(327) + QStringLiteral(": ") + Sprachtext(13));
        }
        return false;
    };
    const auto beantwortet = [&] {
        return !fragen.empty() && gesucht(fragen.back()) && fragen.back().unruhe >= 0
               && QApplication::activeModalWidget() == nullptr;
    };
    EXPECT_TRUE(WarteBis(beantwortet, kAntwortMs)) << "the question did not come or stays (input given: " << gegeben
                                                 << ")";
    QStringList gesehen;
    for (const TFrage &f : fragen) {
        gesehen << f.text;
        if (!f.nachEingabe)
            continue; // the work's own question (its rest is the watch's, which waits for it)
        EXPECT_FALSE(f.zeichnungOffen) << "a drawing ran while this was open: " << f.text.toStdString();
        EXPECT_EQ(f.unruhe, 0) << "the program did this while it was shown: " << f.befund.toStdString() << "; "
                               << f.text.toStdString();
    }
    SCOPED_TRACE(gesehen.join(QStringLiteral(" / ")).toStdString());
    const auto beendet = [] { return !Form1->isVisible(); };
    switch (fall.frage) {
    case TFrageart::Modulreiter:
        EXPECT_TRUE(WarteBis([&] { return resets > resetsVorher; }, 5000)) << "\"Ja\" did not reset";
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mStochastik);
        break;
    case TFrageart::Beenden: {
        EXPECT_TRUE(WarteBis(beendet, 2000)) << "\"Ja\" did not end the program";
        // Ended: no drawing starts any more.
        bool gezeichnet = false;
        WarteBis([&] { return (gezeichnet = gezeichnet || GibZeichentiefe() > 0), false; }, 1000);
        EXPECT_FALSE(gezeichnet) << "a drawing ran after the program ended";
        uhr.stop();
        wache.stop();
        return;
    }
    case TFrageart::KeinDokument:
        EXPECT_TRUE(Arbeitsfenster()->isVisible());
        break;
    }
    // Afterwards at most the one drawing the work or the answer asks for, and then rest.
    EXPECT_TRUE(WarteBis([] { return Ruhig() && GibWartendeAnfragen() == 0; }, 60000));
    EXPECT_FALSE(QApplication::activeModalWidget());
    uhr.stop();
    wache.stop();
}

std::vector<TFall> Faelle()
{
    std::vector<TFall> faelle;
    for (int arbeit = 0; arbeit < 7; ++arbeit)
        for (const TFrageart frage : {TFrageart::Modulreiter, TFrageart::Beenden, TFrageart::KeinDokument}) {
            // The full-screen bar's module tabs go with the bar on the way back: a click on one
            // given meanwhile reaches a control that has gone, which takes no click.
            if (arbeit == 2 && frage == TFrageart::Modulreiter)
                continue;
            // Each work and each question meet both answers.
            faelle.push_back({arbeit, frage, (arbeit + int(frage)) % 2 == 0});
        }
    return faelle;
}

std::string Fallname(const ::testing::TestParamInfo<TFall> &info)
{
    static const char *const arbeiten[] = {"LanguageSwitch", "ScaleSwitch", "FullScreenWait", "LargeOpen",
                                           "Example",        "FractalPreview", "FractalPicture"};
    static const char *const fragen[] = {"ModuleTab", "Quit", "NoDocument"};
    return std::string(arbeiten[info.param.arbeit]) + "_" + fragen[int(info.param.frage)]
           + (info.param.mitReturn ? "_Return" : "_Click");
}

INSTANTIATE_TEST_SUITE_P(Arbeiten, FragenBeiDerArbeit, ::testing::ValuesIn(Faelle()), Fallname);

} // namespace
