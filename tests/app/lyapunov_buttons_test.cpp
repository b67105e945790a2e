// The Lyapunov panel of the whole program (with the labelling that captions its example
// buttons): the four map-dependent example buttons show, can be clicked and load the map's
// variant, at both interface scales and after a language switch.
#include "program_fixture.h"

#include "fractals/fractal_test_globals.h"

#include "document/module_numbers.h"
#include "fractals/third_parameter_window.h"
#include "shell/confirm_dialogs.h"
#include "windows/interface_scale.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QToolButton>

namespace {

// Drives the fractal panel of the running program through its widgets. Set-up switches to the
// fractal module and a small preview; each test then picks a map in the list, finds the example
// buttons by object name, and checks their layout and captions. A click on a button is judged by
// what it leaves in the global records of Funktionsspeicher. These records and the reset-question
// hook are shared with the rest of the program, so tear-down has to put both back.
class Ljapunowknoepfe : public ProgrammTest
{
protected:
    // The fractal globals kept and restored as the fractal window tests do.
    struct Fraktalglobale : FraktalTestglobale
    {
        // An empty body makes the class concrete, so it can be a plain member instead of a running
        // test; the using lines make SetUp and TearDown callable from the outer fixture.
        void TestBody() override {}
        using FraktalTestglobale::SetUp;
        using FraktalTestglobale::TearDown;
    };

    void SetUp() override
    {
        ProgrammTest::SetUp();
        globale.SetUp();
        frage = StelleResetFrage;
        // Any reset question is answered No at once, so the module switch below cannot stop at a
        // dialog.
        StelleResetFrage = [](const QString &) { return ModalNein; };
        ErzeugeLjapDlg();
        Form1->TabSet1->setCurrentIndex(mFraktale);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        // Only the previews are drawn, small.
        if (auto *sofort = Graphik->findChild<QCheckBox *>(QStringLiteral("CheckBox3")))
            sofort->setChecked(false);
        Fraktalelement("GroupBox7")->resize(40, 34);
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        // A failure here leaves only SetUp; googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(2);
        TabControl1Change();
    }
    void TearDown() override
    {
        // The scale goes back while the program and its windows still exist; the base fixture, set
        // up first, is torn down last.
        Vergroessere(false);
        delete LjapDlg;
        StelleResetFrage = frage;
        globale.TearDown();
        ProgrammTest::TearDown();
    }

    static QToolButton *Panelknopf(const char *name)
    {
        QWidget *gruppe = Fraktalelement("GroupBox11");
        return gruppe ? gruppe->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
    }
    // The map chosen in the panel's map list.
    static void WaehleAbbildung(int abbildung)
    {
        auto *liste = Fraktalelement<QComboBox>("ComboBox4");
        ASSERT_TRUE(liste);
        liste->setCurrentIndex(abbildung);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit liste->activated(abbildung);
    }
    // Shown, clickable at its centre, its caption whole, and beside the "c" button of its row
    // when that shows.
    static void PruefeKnopf(QToolButton *knopf, int zeile)
    {
        ASSERT_TRUE(knopf);
        EXPECT_TRUE(knopf->isVisible());
        EXPECT_GT(knopf->width(), 0);
        // childAt gives the topmost visible child at that point, so a button covered by a sibling
        // fails although isVisible is true.
        EXPECT_EQ(knopf->parentWidget()->childAt(knopf->geometry().center()), knopf);
        EXPECT_LE(knopf->fontMetrics().horizontalAdvance(knopf->text()), knopf->contentsRect().width())
            << knopf->text().toStdString();
        QToolButton *c = Panelknopf(QStringLiteral("c%1").arg(zeile).toLatin1().constData());
        ASSERT_TRUE(c);
        if (c->isVisible())
            EXPECT_FALSE(c->geometry().intersects(knopf->geometry()));
    }

    Fraktalglobale globale;
    std::function<int(const QString &)> frage;
};

TEST_F(Ljapunowknoepfe, ExampleButtonsShowAndLoadTheVariantOfTheMap)
{
    const struct
    {
        int abbildung, zeile;
        const char *text, *folge;
        double Xvon, yvon;
    } varianten[] = {
        {0, 1, "Zircon Zity", "bbbbbbaaaaaa", 2.52, 4},
        {0, 2, "Jellyfish", "bbaba", 3.821, 3.873},
        {0, 3, "The Swallow", "ba", 3.808, 3.867},
        {0, 4, "Ljapunow Space", "ba", 2, 4},
        {1, 1, "Ziduvu 133", "aaaaaabbbbbb", 1.349246498, 2.666084762},
        {1, 2, "Ziduvu 139", "aaaaaabbbbbb", 0.670051225035995, 1.2317576272},
        {1, 3, "Ziduvu 138", "aaaaaabbbbbb", 2.91849334967408, 2.029484737},
        {1, 4, "Krone", "aaaaaabbbbbb", 0.421076750001442, -0.88671317212},
    };
    // Every variant has its own Xvon, so values left by the previous click cannot pass: rows 3 and
    // 4 of map 0 share "ba", but Xvon must go from 3.808 to 2.
    for (bool gross : {false, true}) {
        Vergroessere(gross);
        for (const auto &v : varianten) {
            SCOPED_TRACE(testing::Message() << (gross ? "125 %" : "100 %") << ", map " << v.abbildung << ", Bsp"
                                            << v.zeile << "Button");
            WaehleAbbildung(v.abbildung);
            QToolButton *knopf = Panelknopf(QStringLiteral("Bsp%1Button").arg(v.zeile).toLatin1().constData());
            PruefeKnopf(knopf, v.zeile);
            EXPECT_EQ(Panelknopf("c1")->isVisible(), v.abbildung == 0);
            EXPECT_EQ(knopf->text(), QString::fromUtf8(v.text));
            knopf->click();
            EXPECT_EQ(Funktionsspeicher[43].Xvon, v.Xvon);
            EXPECT_EQ(Funktionsspeicher[43].yvon, v.yvon);
            EXPECT_EQ(Funktionsspeicher[43].Zustand, QLatin1String(v.folge));
            EXPECT_EQ(Funktionsspeicher[47].Modus, v.abbildung) << "a variant keeps the map";
            // The last variant of map 1 is also checked in a further record, 41.
            if (v.abbildung == 1 && v.zeile == 4) {
                EXPECT_EQ(Funktionsspeicher[41].bbis, 84.0);
            }
        }
    }
}

TEST_F(Ljapunowknoepfe, LanguageSwitchKeepsTheCaptionsOfTheMap)
{
    WaehleAbbildung(1);
    // The map is chosen before the switch and not again after it, so the relabelling itself must
    // keep the captions of map 1.
    Form1->english1Click(Form1);
    EXPECT_EQ(Panelknopf("Bsp1Button")->text(), QStringLiteral("Ziduvu 133"));
    EXPECT_EQ(Panelknopf("Bsp4Button")->text(), Sprachtext(1017));
    EXPECT_FALSE(Panelknopf("c1")->isVisible());
    for (int zeile = 1; zeile <= 4; ++zeile)
        PruefeKnopf(Panelknopf(QStringLiteral("Bsp%1Button").arg(zeile).toLatin1().constData()), zeile);
    // Changing the map after the switch must take the caption from the language now active.
    WaehleAbbildung(0);
    EXPECT_EQ(Panelknopf("Bsp1Button")->text(), Sprachtext(891));
    EXPECT_TRUE(Panelknopf("c1")->isVisible());
    for (int zeile = 1; zeile <= 4; ++zeile)
        PruefeKnopf(Panelknopf(QStringLiteral("Bsp%1Button").arg(zeile).toLatin1().constData()), zeile);
}

} // namespace
