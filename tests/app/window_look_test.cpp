// The whole program (every subsystem builds its panels through its services), both windows in
// every module and both languages, and every page of the data, space and geometry panels: no
// shown button without caption or picture, no shown control on another it does not belong to,
// no caption wider than its box.
#include "program_fixture.h"
#include "support/control_look.h"

#include "app/service_installer.h"
#include "platform/fonts.h"
#include "shell/services.h"
#include "shell/confirm_dialogs.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QTabBar>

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
        }
    }
    StelleResetFrage = frage;
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n"
                                  << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace
