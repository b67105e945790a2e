// The language switched while the program runs, taken as a picture of the whole program: each
// module, entered fresh with a typical example loaded, is after "englisch" and "deutsch" again
// what it was: the numbers the program computed into labels and tabs, the data grid, the 3D
// examples' short names and the graph window's buttons that a module hides come back as they
// were.
#include "language_switch_cases.h"

#include "platform/rot3d.h"
#include "space/space_examples.h"
#include "space/space_functions.h"
#include "space/space_presets.h"

#include <QComboBox>

namespace {

// The drawing's size as the user sees and saves it: the size boxes of the graph window (the
// drawing's and the fractal picture's, in cm and in inches), the pixel size of the view the
// module shows and the extents the document stores, those of the plane and of the space.
struct TGroesse
{
    QStringList boxen;
    QSize sicht;
    std::vector<int> ausdehnung;
    bool operator==(const TGroesse &) const = default;
};

std::string Text(const TGroesse &g)
{
    QStringList ausdehnung;
    for (int a : g.ausdehnung)
        ausdehnung << QString::number(a);
    return QStringLiteral("boxes %1, view %2 x %3, extents %4")
        .arg(g.boxen.join(QLatin1Char('/')))
        .arg(g.sicht.width())
        .arg(g.sicht.height())
        .arg(ausdehnung.join(QLatin1Char(' ')))
        .toStdString();
}

TGroesse Groesse()
{
    TGroesse g;
    const TGraphik &w = *Graphik;
    for (const QComboBox *box : {w.ComboBox2, w.ComboBox1, w.ComboBox2a, w.ComboBox1a, w.ComboBox5,
                                 w.ComboBox6, w.ComboBox7, w.ComboBox8})
        g.boxen << (box ? box->currentText() : QStringLiteral("-"));
    const int modul = Form1->TabSet1->currentIndex();
    const QWidget *sicht = modul == mRaummodul ? static_cast<const QWidget *>(w.Rot3D1)
                           : modul == mFraktale ? static_cast<const QWidget *>(w.Image1)
                                                : static_cast<const QWidget *>(w.PaintBox1);
    g.sicht = sicht->size();
    g.ausdehnung = {w.u1, w.u2, w.v1, w.v2, w.u12D, w.u22D, w.v12D, w.v22D, w.u13D, w.u23D, w.v13D, w.v23D};
    return g;
}

// The size boxes that show the picture's width and height read what the module draws.
void PruefeBoxenZeigenAusdehnung(const std::string &wo)
{
    const TGraphik &w = *Graphik;
    const QString breite = QString::number(w.u2 - w.u1), hoehe = QString::number(w.v1 - w.v2);
    EXPECT_EQ(w.ComboBox2->currentText(), breite) << wo;
    EXPECT_EQ(w.ComboBox1->currentText(), hoehe) << wo;
    if (Form1->TabSet1->currentIndex() == mFraktale) {
        ASSERT_TRUE(w.ComboBox5 && w.ComboBox6) << wo;
        EXPECT_EQ(w.ComboBox5->currentText(), breite) << wo;
        EXPECT_EQ(w.ComboBox6->currentText(), hoehe) << wo;
    }
}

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

// The case of the mouse mode "Julia Konstante".
const TModulfall &Juliafall()
{
    const auto fall = std::find_if(Modulfaelle().begin(), Modulfaelle().end(), [](const TModulfall &f) {
        return std::string(f.name) == "Fraktale, Julia constant mode";
    });
    EXPECT_NE(fall, Modulfaelle().end());
    return *fall;
}

// The mouse mode "Julia Konstante" through the switch with F11 between, and the switch made in
// full screen; "sofort neu" unchecked and checked: its groups, its preview and the picture (not
// marked out of date) as before.
TEST_F(Sprachwechselbild, TheJuliaConstantModeKeepsItsStateThroughTheSwitchAndF11)
{
    const auto fall = &Juliafall();
    const auto hinUndZurueck = [] {
        Englisch();
        Deutsch();
    };
    struct TReise
    {
        const char *name;
        std::function<void()> reise, vorher = {}, nachher = {};
    };
    const TReise reisen[] = {
        {"F11, English, German, F11", [=] {
             F11();
             hinUndZurueck();
             F11();
         }},
        {"English, F11, F11, German", [] {
             Englisch();
             F11();
             F11();
             Deutsch();
         }},
        {"in full screen: English, German", hinUndZurueck, [] { F11(); }, [] { F11(); }},
    };
    QSet<QString> gesehen;
    for (const bool sofort : {false, true})
        for (const TReise &r : reisen) {
            const std::string wo = std::string(r.name) + (sofort ? ", \"sofort neu\"" : "");
            StarteFall(*fall);
            if (HasFatalFailure())
                return;
            auto *box = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"))->findChild<QCheckBox *>(QStringLiteral("CheckBox3"));
            ASSERT_TRUE(box);
            box->setChecked(sofort);
            if (r.vorher)
                r.vorher();
            const TProgrammbild vorher = Schnappschuss();
            r.reise();
            Vergleiche(vorher, Schnappschuss(), wo, kOffenRundreise, gesehen);
            if (r.nachher)
                r.nachher();
            Beende();
        }
}

// A visit to another module ends the mouse mode "Julia Konstante" for "Ausschneiden" and gives
// back the colour options it hid, in the language shown: back in "Fraktale" the module is what
// the click on "Ausschneiden" leaves. A visit made in English, German after it, and one in
// German, from every other module.
TEST_F(Sprachwechselbild, AModuleVisitEndsTheJuliaConstantMode)
{
    StarteFall(Juliafall());
    if (HasFatalFailure())
        return;
    auto *julia = qobject_cast<QAbstractButton *>(Element(Graphik, "SpeedButton26"));
    auto *ausschneiden = qobject_cast<QAbstractButton *>(Element(Graphik, "SpeedButton21"));
    ASSERT_TRUE(julia && ausschneiden);
    ausschneiden->click();
    Laufe();
    const TProgrammbild ohneModus = Schnappschuss();
    QSet<QString> gesehen;
    for (int ziel = 0; ziel < ModulAnzahl; ++ziel) {
        if (ziel == mFraktale)
            continue;
        julia->click();
        Laufe();
        ASSERT_TRUE(julia->isChecked() && Fraktalelement<QWidget>("GroupBox6")->isVisible());
        const bool englisch = ziel == mFunktionen;
        if (englisch)
            Englisch();
        KlickeModul(ziel);
        KlickeModul(mFraktale);
        if (englisch)
            Deutsch();
        EXPECT_TRUE(ausschneiden->isChecked() && !julia->isChecked()) << "module " << ziel;
        Vergleiche(ohneModus, Schnappschuss(), "back from module " + std::to_string(ziel) + (englisch ? " in English" : ""),
                   kOffenRundreise, gesehen);
    }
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

// A language switch relabels and changes no size of the user's: "Funktionen" with the height
// 11 cm, then "Raummodul" with each surface example and one curve (each sets the drawing 13 x 9
// cm), and "Fraktale" entered from "3D-Geometrie", keep their size boxes, their view's pixel
// size and the extents the document stores through German, English and German again.
TEST_F(Sprachwechselbild, ALanguageSwitchKeepsTheDrawingsSize)
{
    StarteAuf();
    struct TFall
    {
        std::string name;
        std::function<void()> bereite;
    };
    std::vector<TFall> faelle;
    const auto raum = [](int nr) {
        return [nr] {
            KlickeModul(mFunktionen);
            // The user's height in "Funktionen".
            Graphik->ComboBox1->setCurrentIndex(11 - 3);
            emit Graphik->ComboBox1->activated(11 - 3);
            Laufe();
            ASSERT_EQ(Graphik->v1 - Graphik->v2, 11);
            KlickeModul(mRaummodul);
            ZeigeRaumseite(RaumbeispielArt(nr));
            Laufe();
            const TRaumbeispielKnopf &k = Raumbeispielknoepfe[nr - 1];
            ASSERT_EQ(k.nr, nr);
            auto *knopf = Form1->findChild<QAbstractButton *>(QLatin1String(k.haupt));
            ASSERT_TRUE(knopf) << k.haupt;
            knopf->click();
            Laufe();
            ASSERT_EQ(Graphik->v1 - Graphik->v2, 9) << "the example's drawing";
        };
    };
    for (int nr = 1; nr <= RaumbeispielAnzahl; ++nr)
        if (RaumbeispielArt(nr) == raOberflaechen || nr == 1)
            faelle.push_back({"Raummodul, example " + std::to_string(nr), raum(nr)});
    faelle.push_back({"Fraktale after 3D-Geometrie", [] {
                          KlickeModul(m3DGeometrie);
                          KlickeModul(mFraktale);
                      }});
    for (const TFall &fall : faelle) {
        fall.bereite();
        if (HasFatalFailure())
            return;
        PruefeBoxenZeigenAusdehnung(fall.name + ", before the switch");
        const TGroesse vorher = Groesse();
        Englisch();
        EXPECT_EQ(Text(Groesse()), Text(vorher)) << fall.name << ", English";
        Deutsch();
        EXPECT_EQ(Text(Groesse()), Text(vorher)) << fall.name << ", German again";
        PruefeBoxenZeigenAusdehnung(fall.name + ", after the switch");
    }
}

// After every module, its reset question answered "Nein" or "Ja", "Fraktale" shows the
// picture's size in its size boxes (a Reset in "3D-Geometrie" writes the space's size into
// them).
TEST_F(Sprachwechselbild, FraktaleShowsThePicturesSizeAfterEveryModule)
{
    StarteAuf();
    for (const bool ja : {false, true})
        for (int modul = 0; modul < ModulAnzahl; ++modul) {
            if (modul == mFraktale)
                continue;
            KlickeModul(modul, ja);
            KlickeModul(mFraktale);
            PruefeBoxenZeigenAusdehnung(std::string("after module ") + std::to_string(modul) + (ja ? ", \"Ja\"" : ""));
        }
}

} // namespace
