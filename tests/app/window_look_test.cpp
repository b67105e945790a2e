// The whole program (every subsystem builds its panels through its services), both windows in
// every module and both languages, and every page of the data, space, geometry and stochastics
// panels (the graph window with each stochastics page too): no
// shown button without caption or picture, no shown control on another it does not belong to,
// no caption wider than its box.
#include "program_fixture.h"
#include "support/control_look.h"

#include "app/service_installer.h"
#include "platform/fonts.h"
#include "shell/services.h"
#include "shell/confirm_dialogs.h"
#include "stochastics/page_switch.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include "document/module_numbers.h"
#include "space/surface_colours.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>

namespace {

using Fensterbild = ProgrammTest;

TEST_F(Fensterbild, NoBlankButtonsOverlapsOrCutTextsInAnyModule)
{
    const auto frage = StelleResetFrage;
    StelleResetFrage = [](const QString &) { return ModalNein; };
    QStringList fehler;
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        for (int modul = 0; modul <= 6; ++modul) {
            // As a click on the module tab does (the fractal panel comes with the mouse-up),
            // answering the reset question with "Nein".
            Form1->TabSet1->setCurrentIndex(modul);
            Form1->TabSet1MouseUp(Form1->TabSet1);
            const QString wo = QStringLiteral("language %1, module %2").arg(sprache).arg(modul);
            PruefeFenster(Form1, wo + QStringLiteral(", main window"), fehler);
            PruefeFenster(Graphik, wo + QStringLiteral(", graph window"), fehler);
            // The other pages of the module panels, as a click on their tabs shows them.
            for (const char *name : {"PageControl2", "PageControl1", "TabControl5"}) {
                auto *leiste = Form1->findChild<QTabBar *>(QLatin1String(name));
                if (!leiste || !leiste->isVisibleTo(Form1))
                    continue;
                for (int seite = 1; seite < leiste->count(); ++seite) {
                    leiste->setCurrentIndex(seite);
                    PruefeFenster(Form1, wo + QStringLiteral(", main window, %1 page %2").arg(QLatin1String(name)).arg(seite), fehler);
                }
                leiste->setCurrentIndex(0);
            }
            // Every page of the stochastics panel, switched as a command does (nothing asks),
            // with both windows arranged for it.
            auto *stoch = Form1->PageControlStochU1;
            if (stoch && stoch->isVisibleTo(Form1)) {
                for (int seite = 1; seite <= stoch->count(); ++seite) {
                    const int s = seite % stoch->count(); // ends on the first page again
                    if (!stoch->isTabVisible(s))
                        continue;
                    WaehleStochastikseite(s, nullptr);
                    const QString hier = wo + QStringLiteral(", stochastics page %1, ").arg(s);
                    PruefeFenster(Form1, hier + QStringLiteral("main window"), fehler);
                    PruefeFenster(Graphik, hier + QStringLiteral("graph window"), fehler);
                }
            }
        }
    }
    StelleResetFrage = frage;
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n"
                                  << fehler.join(QLatin1Char('\n')).toStdString();
}

// The settings group of the graph window's strip shows only while something in it does, and
// the groups below it keep their place either way.
TEST_F(Fensterbild, TheSettingsGroupOfTheStripShowsOnlyWithContent)
{
    const int modus = Modusnummer;
    Graphik->show();
    Form1->TabSet1->setCurrentIndex(0);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    QGroupBox *gruppe = Graphik->GroupBox4;
    QWidget *beispiele = Graphik->GroupBox12;
    Modusnummer = 1;  // the pointer tool: no settings
    Graphik->GraphikResize();
    ASSERT_TRUE(beispiele->isVisible());
    const int oben = beispiele->y();
    EXPECT_FALSE(gruppe->isVisible());
    // Something shown inside brings the group back, without moving the one below.
    Graphik->Label14->setText(QStringLiteral("x"));
    Graphik->Label14->show();
    EXPECT_TRUE(gruppe->isVisible());
    EXPECT_EQ(beispiele->y(), oben);
    Graphik->Label14->hide();
    EXPECT_FALSE(gruppe->isVisible());
    // A tool with settings fills it.
    Modusnummer = 2;
    Graphik->GraphikResize();
    EXPECT_TRUE(gruppe->isVisible());
    EXPECT_TRUE(Graphik->GroupBoxPanel4->isVisible());
    Modusnummer = modus;
    Graphik->GraphikResize();
}

// Captions the module walk does not reach at 125 %: the surface colours of a plot and the
// fractal window's button that equalises the scale.
TEST_F(Fensterbild, CaptionsOfLaterPanelsFitAtTheLargerScale)
{
    Form1->show();
    Graphik->show();
    const int modus = Modusnummer;
    QStringList fehler;
    Vergroessere(true);
    ErzeugeFlaechenfarben(*Form1, *Graphik);  // as the first plot at 125 % does
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        ZeigeFlaechenfarben(true);
        auto *farben = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBoxFarben3D"));
        ASSERT_TRUE(farben);
        PruefeGeschwister(farben, QStringLiteral("surface colours, language %1").arg(sprache), fehler);
        PruefeGeschwister(Graphik->PanelFunk3D, QStringLiteral("plot colours, language %1").arg(sprache), fehler);
        ZeigeFlaechenfarben(false);
        Form1->TabSet1->setCurrentIndex(mFraktale);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        if (QWidget *fraktal = Graphik->Troupbox7)
            PruefeGeschwister(fraktal, QStringLiteral("fractal bar, language %1").arg(sprache), fehler);
        Form1->TabSet1->setCurrentIndex(0);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    Vergroessere(false);
    Modusnummer = modus;
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace
