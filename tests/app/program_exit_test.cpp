// The program's end: every window goes, and no filter that reads a window is called while
// its window is deleted, nor outlives it.
#include "program_start_fixture.h"
#include "support/user_close.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_raster.h"
#include "platform/pending_messages.h"
#include "platform/window_filter.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>

namespace {

using Programmende = Programmstarttest;

// Every module visited (its panels and followers built), the surface chart shown, both
// windows on screen: the end deletes the windows with their controls shown.
TEST_F(Programmende, CallsNoFilterOfAWindowBeingDeletedAndLeavesNone)
{
    const int vorher = Fensterfilteranzahl();
    Starte();
    Form1->show();
    Graphik->show();
    Laufe();
    for (int modul = mFunktionen; modul <= mFraktale; ++modul)
        Klicke(modul);
    Klicke(mFunktionen);
    Form1->TabControl3->setCurrentIndex(3);
    Laufe();
    ASSERT_GT(Fensterfilteranzahl(), vorher);
    const int abgewiesen = AufrufeNachFensterende();
    Beende();
    EXPECT_EQ(AufrufeNachFensterende(), abgewiesen);
    EXPECT_EQ(Fensterfilteranzahl(), vorher);
}

// The user's close while a fractal document draws its preview, "Ja" to the quit question: the
// windows go, and so does the drawing: its workers leave their columns, and nothing the job had
// still to draw (the preview the close stopped, the picture after it) is drawn after the windows
// have gone. (The preview was drawn anew behind the hidden windows, and the process lived on for
// seconds.)
TEST_F(Programmende, YesToTheQuitQuestionWhileAFractalDrawsDrawsNothingAfterTheWindowsWent)
{
    const auto ruhig = [] {
        return GibAuftragsphase() == TAuftragsphase::Keine && GibZeichentiefe() == 0 && !FraktalzeichnungWartet()
               && GibWartendeAnfragen() == 0;
    };
    // Bounded only so that a program that never rests does not hold the test.
    const auto warte = [](const std::function<bool()> &bis) {
        const QDeadlineTimer frist(120000);
        while (!bis() && !frist.hasExpired())
            LaufeUndNicke();
        return bis();
    };
    // A Lyapunov document at its largest step count: its preview and its picture take long.
    Starte();
    Klicke(mFraktale);
    WaehleFraktaltyp(2);
    ASSERT_TRUE(warte(ruhig));
    Funktionsspeicher[43].bstep = 6001;
    ASSERT_FALSE(Speichere(QStringLiteral("lang")).isEmpty());
    Beende();
    kommandozeile = Pfad(QStringLiteral("lang.kv12"));
    Starte(false);
    kommandozeile.clear();
    Einstellungen.OhneBeendenDialog = false;
    bool geschlossen = false, gefragt = false, danach = false;
    QTimer waechter;
    waechter.setInterval(0);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (!geschlossen && GibAuftragsphase() == TAuftragsphase::Vorschau && GibGehalteneRasterspalten() > 0) {
            geschlossen = true;
            SchliesseAlsNutzer(Form1);
        } else if (BestaetigungDlg2 && QApplication::activeModalWidget() == BestaetigungDlg2) {
            gefragt = true;
            BestaetigungDlg2->OKBtn->click();
        } else if (geschlossen && Form1 && Form1->isHidden() && GibZeichentiefe() > 0) {
            danach = true;
            StopButtonClick(); // else the test would wait for it
        }
    });
    waechter.start();
    Form1->show();
    Graphik->show();
    const bool geendet = warte([&] { return geschlossen && Form1->isHidden() && ruhig(); });
    waechter.stop();
    EXPECT_TRUE(geschlossen) << "the preview never drew";
    EXPECT_TRUE(geendet) << "the program did not end";
    EXPECT_TRUE(gefragt) << "no quit question";
    EXPECT_FALSE(danach) << "a drawing ran after the windows had gone";
    EXPECT_EQ(GibGehalteneRasterspalten(), 0);
}

} // namespace
