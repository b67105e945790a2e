// unity build: alone
// The language switched while the program runs, taken as a picture of the whole program: each
// module, entered fresh with a typical example loaded, is after "englisch" and "deutsch" again
// what it was: the numbers the program computed into labels and tabs, the data grid, the 3D
// examples' short names and the graph window's buttons that a module hides come back as they
// were.
#include "language_switch_cases.h"

namespace {

// German, English, German again: every module as it was, both windows, the graph window's
// picture and the document.
TEST_F(Sprachwechselbild, GermanEnglishGermanLeavesEveryModuleAsItWas)
{
    QSet<QString> gesehen;
    for (const TModulfall &fall : Modulfaelle()) {
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        const TProgrammbild vorher = Schnappschuss();
        Englisch();
        Deutsch();
        Vergleiche(vorher, Schnappschuss(), fall.name, kOffenRundreise, gesehen);
        Beende();
    }
    PruefeOffene(kOffenRundreise, gesehen);
}

// The graph window's stochastics page tabs (shown while it is maximised) read as the main
// window's after each switch, not in the language from before.
TEST_F(Sprachwechselbild, TheGraphWindowsStochasticsTabsFollowTheSwitch)
{
    StarteFall(Modulfaelle()[2]);
    const auto pruefe = [](int sprache) {
        QTabBar *grafik = Graphik->PageControlStochGra->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(grafik);
        for (int i = 0; i < Form1->PageControlStochU1->count(); ++i)
            EXPECT_EQ(grafik->tabText(i).toStdString(), Form1->PageControlStochU1->tabText(i).toStdString())
                << "tab " << i << ", language " << sprache;
        EXPECT_EQ(grafik->tabText(0).toStdString(), Sprachtext(1471).toStdString());
    };
    Englisch();
    pruefe(1);
    Deutsch();
    pruefe(0);
}

// On the Mandelbrot set, whose view is not turned, "Maßstab" is a check box of its own: after
// English and German again no second word "angleichen" shows below it, and the program is as
// it was.
TEST_F(Sprachwechselbild, TheMandelbrotViewKeepsItsOwnScaleBoxThroughTheSwitch)
{
    StarteFall(Modulfaelle()[6]);
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    typen->setCurrentIndex(0);
    TabControl1Change();
    Laufe();
    QWidget *gruppe = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"));
    ASSERT_TRUE(gruppe);
    const TProgrammbild vorher = Schnappschuss();
    for (const bool englisch : {true, false}) {
        englisch ? Englisch() : Deutsch();
        EXPECT_TRUE(Element(gruppe, "CheckBox1")->isVisibleTo(Graphik)) << englisch;
        for (const char *name : {"CheckBox5", "Label19", "Label13"})
            EXPECT_FALSE(Element(gruppe, name)->isVisibleTo(Graphik)) << name << ", " << englisch;
    }
    QSet<QString> gesehen;
    Vergleiche(vorher, Schnappschuss(), "Mandelbrot", kOffenRundreise, gesehen);
}

// A turned Lyapunov view shows the disabled, checked second box with both its words,
// "Scale" beside it and "equalize" below, and no "Scale" box of its own; ticking and unticking
// "redraw at once" leaves the program as it was.
TEST_F(Sprachwechselbild, TheTurnedLyapunovViewShowsItsEqualScaleBoxWithBothWords)
{
    StarteFall(Modulfaelle()[6]);
    Englisch();
    QWidget *gruppe = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"));
    ASSERT_TRUE(gruppe);
    auto *zweite = qobject_cast<QCheckBox *>(Element(gruppe, "CheckBox5"));
    ASSERT_TRUE(zweite);
    EXPECT_TRUE(zweite->isVisibleTo(Graphik));
    EXPECT_FALSE(zweite->isEnabled());
    EXPECT_TRUE(zweite->isChecked());
    EXPECT_FALSE(Element(gruppe, "CheckBox1")->isVisibleTo(Graphik));
    QWidget *oben = Element(gruppe, "Label19"), *unten = Element(gruppe, "Label13");
    ASSERT_TRUE(oben && unten);
    EXPECT_TRUE(oben->isVisibleTo(Graphik));
    EXPECT_TRUE(unten->isVisibleTo(Graphik));
    EXPECT_EQ(GibSichtbarenText(oben).toStdString(), "Scale");
    EXPECT_EQ(GibSichtbarenText(unten).toStdString(), "equalize");
    EXPECT_GT(oben->x(), zweite->geometry().right());
    EXPECT_GT(unten->y(), oben->y());

    auto *sofort = qobject_cast<QCheckBox *>(Element(gruppe, "CheckBox3"));
    ASSERT_TRUE(sofort);
    const TProgrammbild vorher = Schnappschuss();
    sofort->click();
    Laufe();
    sofort->click();
    PruefeGleich(vorher, Schnappschuss(), "\"redraw at once\" ticked and unticked");
}

} // namespace
