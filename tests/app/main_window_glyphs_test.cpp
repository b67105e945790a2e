// The main window's glyph table names glyphs that exist, and in the running program every
// button it names that a module shows carries its picture.
#include "program_fixture.h"

#include "shell/confirm_dialogs.h"
#include "windows/main_window_glyphs.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QSet>
#include <QToolButton>

namespace {

using Hauptfensterglyphen = ProgrammTest;

TEST_F(Hauptfensterglyphen, EveryNamedButtonShowsItsGlyphWhereverItAppears)
{
    for (const TKnopfglyphe &zeile : HauptfensterGlyphen())
        EXPECT_FALSE(GibGlyphe(QLatin1String(zeile.glyphe)).isNull()) << zeile.glyphe;

    const auto frage = StelleResetFrage;
    StelleResetFrage = [](const QString &) { return ModalNein; };
    QSet<QString> gesehen;
    for (int modul = 0; modul <= 6; ++modul) {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        for (const TKnopfglyphe &zeile : HauptfensterGlyphen()) {
            auto *knopf = Form1->findChild<QAbstractButton *>(QLatin1String(zeile.knopf));
            if (!knopf || !knopf->isVisible())
                continue;
            gesehen.insert(QLatin1String(zeile.knopf));
            EXPECT_FALSE(knopf->icon().isNull()) << zeile.knopf << " in module " << modul;
            // A caption shows beside the picture only where the table says so.
            const auto *werkzeug = qobject_cast<QToolButton *>(knopf);
            const bool zeigtText = !knopf->text().isEmpty()
                                   && !(werkzeug && werkzeug->toolButtonStyle() == Qt::ToolButtonIconOnly);
            EXPECT_EQ(zeigtText, zeile.text == TGlyphenText::Daneben) << zeile.knopf;
        }
    }
    StelleResetFrage = frage;
    // The toolbar and the function panel at least were on the screen.
    for (const char *name : {"SoundButton", "SpeedButton14", "BitBtn1", "CheckedButton", "SpeedButton259"})
        EXPECT_TRUE(gesehen.contains(QLatin1String(name))) << name;
}

} // namespace
