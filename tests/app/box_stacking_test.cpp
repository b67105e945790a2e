// Boxes, questions and colour choosers open above the window they were asked from, also when
// that window stays on top of the others: on a real X server with a window manager, the box is
// the top-level window at its own centre.
#include "program_start_fixture.h"
#include "support/desktop.h"

#include "functions/areas_dialog.h"
#include "functions/overview_dialog.h"
#include "functions/vertical_lines_dialog.h"
#include "shell/settings_dialog.h"
#include "windows/label_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

// The window manager stacks a new window within a few event turns.
constexpr int kStapelGrenzeMs = 2000;

// Which of the program's windows an X window is, for the message.
QString Fenstername(std::uint32_t x)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->internalWinId() == x)
            return w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"');
    return x ? QStringLiteral("an X window of another program") : QStringLiteral("no window");
}

class Boxstapel : public Programmstarttest
{
protected:
    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        // The real boxes, not the recorded messages and answers of the fixture.
        SetzeInfoAnzeige(nullptr);
        SetzeDateidialogeZurueck();
        StarteAufFlaeche(QRect(0, 0, 1600, 1000));
        WarteBis([] { return Form1->isActiveWindow() || Graphik->isActiveWindow(); }, 2000);
    }

    // Shows the window and makes it the active one, as a click into it does.
    static bool Oeffne(QWidget *fenster)
    {
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
        return WarteBis([fenster] { return fenster->isActiveWindow(); });
    }

    // Asks the box from the open window and says what lay on top at the box's centre while it
    // was open; the box is closed again in every case.
    static QString Pruefe(QWidget *fenster, const std::function<void()> &frage)
    {
        QString befund = QStringLiteral("no box opened");
        QTimer::singleShot(0, [fenster, &befund] {
            QPointer<QWidget> box;
            WarteBis([&box, fenster] {
                QWidget *modal = QApplication::activeModalWidget();
                if (modal && modal != fenster && modal->isVisible())
                    box = modal;
                return box != nullptr;
            });
            if (!box)
                return;
            const std::uint32_t x = std::uint32_t(box->internalWinId());
            std::uint32_t oben = 0;
            WarteBis(
                [&] {
                    if (!box)
                        return true;
                    oben = GibFensterBei(GibFensterrechteck(x).center());
                    return oben == x;
                },
                kStapelGrenzeMs);
            befund = oben == x ? QString() : Fenstername(oben) + QStringLiteral(" lies over the box");
            if (auto *dialog = qobject_cast<QDialog *>(box.data()))
                dialog->done(QDialog::Rejected);
            else if (box)
                box->close();
        });
        frage();
        return befund;
    }

    static void Klicke(QWidget *fenster, const char *name)
    {
        auto *knopf = fenster->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(knopf, nullptr) << name;
        knopf->click();
    }
};

// The window of a case, its information box and its colour chooser as a user raises them.
struct TFenster
{
    const char *name;
    std::function<QWidget *()> fenster;
    std::function<void(QWidget *)> information;
    std::function<void(QWidget *)> farbe;
};

const std::vector<TFenster> &Fenster()
{
    static const std::vector<TFenster> liste = {
        {"EinstellDlg", [] { return static_cast<QWidget *>(EinstellDlg); },
         // "Info": the template's information text.
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("BitBtn4"))->click(); },
         [](QWidget *) { QColorDialog::getColor(Qt::red); }},
        {"BeschriftungDlg", [] { return static_cast<QWidget *>(BeschriftungDlg); },
         // The refusal of a log axis while a row is no plain function.
         [](QWidget *w) {
             Funktionsspeicher[2].id = 1;
             auto *log = w->findChild<QCheckBox *>(QStringLiteral("cblogx"));
             log->click();
         },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SpeedButton4"))->click(); }},
        {"SenkrechteDlg", [] { return static_cast<QWidget *>(SenkrechteDlg); },
         [](QWidget *) { ZeigeInfo(Sprachtext(757), Sprachtext(314)); },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SFarbe"))->click(); }},
        {"FlaechenDlg", [] { return static_cast<QWidget *>(FlaechenDlg); },
         [](QWidget *) { ZeigeInfo(Sprachtext(757), Sprachtext(314)); },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SFarbe"))->click(); }},
        {"Uebersicht_Dlg", [] { return static_cast<QWidget *>(Uebersicht_Dlg); },
         [](QWidget *) { ZeigeInfo(Sprachtext(757), Sprachtext(314)); },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SFarbe"))->click(); }},
    };
    return liste;
}

} // namespace

// Each stay-on-top window with its information box, a question and its colour chooser.
TEST_F(Boxstapel, EveryBoxShowsAboveTheStayOnTopWindowItWasAskedFrom)
{
    for (const TFenster &f : Fenster()) {
        SCOPED_TRACE(f.name);
        QWidget *fenster = f.fenster();
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        ASSERT_TRUE(Oeffne(fenster)) << "the window did not become active";
        const QString information = Pruefe(fenster, [&] { f.information(fenster); });
        EXPECT_TRUE(information.isEmpty()) << "information box: " << information.toStdString();
        ASSERT_TRUE(Oeffne(fenster));
        const QString frage = Pruefe(fenster, [] { FrageBestaetigung(Sprachtext(441)); });
        EXPECT_TRUE(frage.isEmpty()) << "question: " << frage.toStdString();
        ASSERT_TRUE(Oeffne(fenster));
        const QString farbe = Pruefe(fenster, [&] { f.farbe(fenster); });
        EXPECT_TRUE(farbe.isEmpty()) << "colour chooser: " << farbe.toStdString();
        fenster->hide();
        Funktionsspeicher[2].id = 0;
    }
}
