// Questions that come while the program works, answered through the X server: the quit question
// asked by the window's close while a fractal picture draws takes a click on "Ja", which ends the
// program at once, no drawing running while the question is open or after it.
#include "program_start_fixture.h"
#include "support/desktop.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "platform/pending_messages.h"
#include "windows/presentation_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kAntwortMs = 20000;

class FragenBeiDerArbeit : public Programmstarttest
{
protected:
    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        StarteMitEchtenDialogen(QRect(0, 0, 1600, 1000));
        WarteBis([] { return Form1->isActiveWindow() || Graphik->isActiveWindow(); }, 5000);
    }
    void TearDown() override
    {
        if (Form1 && Praesentationsmodus)
            BeendeVollbild(nullptr);
        Programmstarttest::TearDown();
    }

    // Answers the first question that takes the keys with `antwort` (from a timer: the question
    // runs its own event loop); `frage` says what it found then.
    struct TAntwort
    {
        QTimer uhr;
        bool gegeben = false;
        bool zeichnungOffen = false; // a drawing ran while the question was open
    };
    static void Beantworte(TAntwort &a, const std::function<bool(QWidget *)> &antwort)
    {
        a.uhr.setInterval(10);
        QObject::connect(&a.uhr, &QTimer::timeout, [&a, antwort] {
            QWidget *frage = QApplication::activeModalWidget();
            if (frage)
                a.zeichnungOffen = a.zeichnungOffen || GibZeichentiefe() > 0;
            if (a.gegeben || !frage || !frage->windowHandle() || !frage->windowHandle()->isExposed()
                || !frage->isActiveWindow())
                return;
            a.gegeben = antwort(frage);
        });
        a.uhr.start();
    }

    static QAbstractButton *Knopf(QWidget *frage, const QStringList &texte)
    {
        for (QAbstractButton *k : frage->findChildren<QAbstractButton *>())
            if (k->isVisible() && texte.contains(k->text().remove(QLatin1Char('&'))))
                return k;
        return nullptr;
    }
};

TEST_F(FragenBeiDerArbeit, YesOnTheQuitQuestionWhileAPictureDrawsEndsTheProgramAtOnce)
{
    Klicke(mFraktale);
    ASSERT_TRUE(WarteBis([] { return GibZeichentiefe() == 0 && !FraktalzeichnungWartet(); }, kAntwortMs));
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    typen->setCurrentIndex(2);
    ASSERT_TRUE(WarteBis([] { return GibZeichentiefe() == 0 && !FraktalzeichnungWartet(); }, kAntwortMs));
    Funktionsspeicher[43].bstep = 6001;
    int zeichnungenDanach = 0;
    const auto beendet = [] { return !Form1->isVisible(); };
    // The close comes while the picture draws, as the window manager's close button sends it.
    QTimer wache;
    wache.setInterval(5);
    bool geschlossen = false;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (!geschlossen && GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Bild) {
            geschlossen = true;
            SchliesseBeimVerwalter(std::uint32_t(Form1->internalWinId()));
        }
        if (beendet() && GibZeichentiefe() > 0)
            ++zeichnungenDanach;
    });
    wache.start();
    QTimer::singleShot(0, Graphik, [] { ZeichnenButtonClick(); });
    TAntwort antwort;
    Beantworte(antwort, [](QWidget *frage) {
        QAbstractButton *ja = Knopf(frage, {QStringLiteral("Ja"), QStringLiteral("Yes")});
        return ja && KlickeMaus(ja->mapToGlobal(ja->rect().center()));
    });
    EXPECT_TRUE(WarteBis([&] { return antwort.gegeben; }, kAntwortMs)) << "no quit question";
    EXPECT_FALSE(antwort.zeichnungOffen) << "a drawing ran while the question was open";
    EXPECT_TRUE(WarteBis(beendet, 2000)) << "Ja did not close the main window";
    WarteBis([] { return false; }, 300);
    wache.stop();
    antwort.uhr.stop();
    EXPECT_EQ(zeichnungenDanach, 0);
    EXPECT_EQ(GibZeichentiefe(), 0);
}

} // namespace
