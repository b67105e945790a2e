// The program started once on a desktop, walking the states a user switches between: both
// interface scales, both languages, docked and in "Vollbild". Tables that check something in
// every state (the program at rest, its captions) run their rows in each.
#pragma once

#include "program_start_fixture.h"
#include "support/desktop.h"

#include "windows/presentation_layout.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <functional>

class Schalterweg : public Programmstarttest
{
protected:
    static constexpr int kAntwortMs = 15000;
    const QRect kSchirm{0, 0, 1600, 1000};

    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
    }

    // The program's own event loop for `ms` milliseconds: it sleeps while nothing happens (a
    // wait that polls would itself keep the processor busy).
    static void Ruhe(int ms)
    {
        QEventLoop schleife;
        QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
        schleife.exec();
    }

    static bool Gezeigt(QWidget *w) { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

    // The layout asked for, as the window system shows it.
    static bool Steht(bool vollbild)
    {
        const QRect x = GibFensterrechteck(std::uint32_t(Graphik->internalWinId()));
        if (vollbild)
            return Praesentationsmodus && Graphik->isMaximized() && Gezeigt(Graphik) && x == QRect(0, 0, 1600, 1000);
        return !Praesentationsmodus && Gezeigt(Graphik) && Gezeigt(Form1) && !Graphik->isMaximized()
               && x == Graphik->geometry();
    }

    // Module `modul`, in "Vollbild" when asked, as the window system shows it.
    static void ZeigeModul(int modul, bool vollbild)
    {
        Klicke(modul);
        if (vollbild && !Praesentationsmodus)
            StarteVollbild(Form1->findChild<QObject *>(QStringLiteral("SpeedButton5")));
        EXPECT_TRUE(WarteBis([&] { return Steht(vollbild); }, kAntwortMs)) << (vollbild ? "full screen" : "docked");
    }

    static QString Zustand(bool gross, bool englisch, bool vollbild)
    {
        return QStringLiteral("%1, %2, %3")
            .arg(englisch ? QStringLiteral("English") : QStringLiteral("German"),
                 gross ? QStringLiteral("125 %") : QStringLiteral("100 %"),
                 vollbild ? QStringLiteral("full screen") : QStringLiteral("docked"));
    }

    // Starts the program at 125 % and walks 125 % and 100 % x German and English (German only
    // without `beideSprachen`) x docked and "Vollbild": `schritt` runs in each state (it shows
    // its modules through ZeigeModul).
    void Durchlaufe(const std::function<void(bool gross, bool englisch, bool vollbild)> &schritt,
                    bool beideSprachen = true)
    {
        SetzeArbeitsflaeche(kSchirm);
        Einstellungen = TEinstellungen();
        Einstellungen.GrafikGross = 1;
        SpeichereEinstellung();
        StarteAufFlaeche(kSchirm);
        ASSERT_TRUE(Graphik->gross);
        for (const bool gross : {true, false}) {
            if (Graphik->gross != gross) {
                Form1->GroesserButton->click();
                ASSERT_TRUE(WarteBis([&] { return Graphik->gross == gross && Steht(false); }, kAntwortMs));
            }
            for (const bool englisch : {false, true}) {
                if (englisch && !beideSprachen)
                    continue;
                if (englisch)
                    Form1->english1Click(Form1);
                else
                    Form1->deutsch1Click(Form1);
                for (const bool vollbild : {false, true}) {
                    schritt(gross, englisch, vollbild);
                    // Back to the docked layout for the next state.
                    if (Praesentationsmodus) {
                        BeendeVollbild(nullptr);
                        ASSERT_TRUE(WarteBis([] { return Steht(false); }, kAntwortMs));
                    }
                }
            }
        }
    }
};
