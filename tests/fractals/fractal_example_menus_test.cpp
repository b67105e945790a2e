#include "fractals/escape_time_examples.h"
#include "fractals/lyapunov_formula_editor.h"
#include "fractals/complex_formula_editor.h"
#include "fractals/fractal_example_menus.h"
#include "fractals/lyapunov_examples.h"
#include "fractals/third_parameter_window.h"

#include "fractal_test_globals.h"
#include "support/control_look.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <set>

namespace {

class Fraktalmenues : public FraktalEditortest
{
protected:
    void SetUp() override
    {
        FraktalFenstertest::SetUp();
        Fraktalelement("GroupBox7")->resize(40, 34);
        // The main menu "Beispiele" as the example library makes it, then the fractal entries.
        if (!Form1->findChild<QMenu *>(QStringLiteral("BeispieleMenue"))) {
            auto *menue = new QMenu(Form1);
            menue->setObjectName(QStringLiteral("BeispieleMenue"));
        }
        ErzeugeFraktalbeispielmenues(*Form1);
    }
    // The item `name` inside the submenu `unter` of the menu `menue`.
    static QAction *Eintrag(const char *menue, const char *unter, const char *name)
    {
        auto *m = Form1->findChild<QMenu *>(QLatin1String(menue));
        if (!m)
            return nullptr;
        for (QAction *a : m->actions())
            if (a->objectName() == QLatin1String(unter) && a->menu())
                for (QAction *e : a->menu()->actions())
                    if (e->objectName() == QLatin1String(name))
                        return e;
        return nullptr;
    }
};

// The edits of the fractal panels, the graph window's fractal bar, the complex-formula editor
// and the third-parameter window too narrow for their number that do not show its start: a long number the program
// writes shows its sign and leading digits, not its last ones.
std::string ZeigenNichtIhrenAnfang()
{
    QStringList namen;
    for (QWidget *wurzel : {Fraktalbehaelter(), static_cast<QWidget *>(Graphik->Troupbox7),
                            static_cast<QWidget *>(Graphik->PanelG8), static_cast<QWidget *>(Form35),
                            static_cast<QWidget *>(LjapDlg)})
        if (wurzel)
            for (QLineEdit *edit : wurzel->findChildren<QLineEdit *>())
                // (A focus catcher kept out of sight shows nothing.)
                if (edit->parentWidget()->rect().intersects(edit->geometry())
                    && edit->fontMetrics().horizontalAdvance(edit->text()) > GibTextfeldbreite(edit)
                    && edit->cursorPosition() != 0 && !edit->hasFocus())
                    namen << edit->objectName() + QStringLiteral(" \"") + edit->text() + QLatin1Char('"');
    return namen.join(QLatin1Char(' ')).toStdString();
}

// Every item of both menus loads the example of its gallery number, its numbers showing
// their start.
TEST_F(Fraktalmenues, JederEintragLaedtSeinBeispiel)
{
    std::set<int> haupt, popup;
    for (const TFraktalmenue &m : GibFraktalmenues()) {
        for (const TFraktalmenueeintrag &e : m.eintraege) {
            if (e.art == TFraktalmenueeintrag::Trenner || e.art == TFraktalmenueeintrag::Kopf)
                continue;
            SCOPED_TRACE(std::string(m.name) + " > " + e.name);
            QAction *a = Eintrag(m.popup ? "PopupMenu2" : "BeispieleMenue", m.name, e.name);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text().isEmpty());
            (m.popup ? popup : haupt).insert(e.nummer);
            Graphik->merktagf = 0;
            Modusnummer = 0;
            a->trigger();
            EXPECT_EQ(Graphik->merktagf, e.nummer);
            EXPECT_EQ(ZeigenNichtIhrenAnfang(), "");
            if (e.art == TFraktalmenueeintrag::Flucht) {
                const TFluchtbeispiel *b = GibFluchtbeispiel(e.nummer);
                ASSERT_NE(b, nullptr);
                const int satz = b->julia ? 42 : 41;
                EXPECT_EQ(Modusnummer, satz);
                EXPECT_EQ(Funktionsspeicher[satz].Xvon, b->Xvon);
                EXPECT_EQ(Funktionsspeicher[satz].ybis, b->ybis);
                EXPECT_EQ(Funktionsspeicher[satz].astep, b->nmax);
            } else {
                EXPECT_EQ(Modusnummer, 43);
                if (const TLjapunowbeispiel *b = GibLjapunowbeispiel(e.nummer)) {
                    EXPECT_EQ(Funktionsspeicher[43].Xvon, b->Xvon);
                    EXPECT_EQ(Funktionsspeicher[43].Zustand, QString::fromLatin1(b->folge));
                }
            }
        }
    }
    // The main menu holds 1 to 20, 22 to 49 and 54; the popup adds 21 and the c examples 50 to 53.
    std::set<int> erwartet;
    for (int n = 1; n <= 49; ++n)
        if (n != 21)
            erwartet.insert(n);
    erwartet.insert(54);
    EXPECT_EQ(haupt, erwartet);
    for (int n : {21, 50, 51, 52, 53})
        erwartet.insert(n);
    EXPECT_EQ(popup, erwartet);
}

// The popup's "Krone" is number 34 (its item is named Stein1); a second call adds nothing.
TEST_F(Fraktalmenues, KroneUndKeineDoppeltenEintraege)
{
    QAction *krone = Eintrag("PopupMenu2", "Ljapunowdiagramm2", "Stein1");
    ASSERT_NE(krone, nullptr);
    EXPECT_EQ(krone->text(), Sprachtext(1017));
    krone->trigger();
    EXPECT_EQ(Graphik->merktagf, 34);
    EXPECT_EQ(Funktionsspeicher[43].Xvon, GibLjapunowbeispiel(34)->Xvon);
    const auto anzahl = Form1->findChildren<QAction *>(QStringLiteral("Stein1")).size();
    ErzeugeFraktalbeispielmenues(*Form1);
    EXPECT_EQ(Form1->findChildren<QAction *>(QStringLiteral("Stein1")).size(), anzahl);
}

} // namespace
