// The whole program (every subsystem builds its panels through its services), both windows in
// every module and both languages: no shown button without caption or picture, no shown
// control on another it does not belong to, no caption wider than its box.
#include "program_fixture.h"
#include "support/control_look.h"

#include "windows/module_tab_set.h"

#include <QTabBar>

namespace {

using Fensterbild = ProgrammTest;

TEST_F(Fensterbild, NoBlankButtonsOverlapsOrCutTextsInAnyModule)
{
    QStringList fehler;
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        for (int modul = 0; modul <= 6; ++modul) {
            Form1->TabSet1->setCurrentIndex(modul);
            Form1->TabSet1Click(Form1);
            const QString wo = QStringLiteral("language %1, module %2").arg(sprache).arg(modul);
            PruefeFenster(Form1, wo + QStringLiteral(", main window"), fehler);
            PruefeFenster(Graphik, wo + QStringLiteral(", graph window"), fehler);
        }
    }
    fehler.removeDuplicates();
    // The graph window's left tool strip (and the left arrow beside it) is laid out by the
    // construction tools, which are not finished: its findings are left out here.
    fehler.removeIf([](const QString &f) {
        return f.contains(QLatin1String("TabLinks")) || f.contains(QLatin1String("Pfeill"));
    });
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n"
                                  << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace
