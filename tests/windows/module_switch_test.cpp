/*
 * Switches the main window's module tab in every way the program offers and checks what both
 * windows look like afterwards: panels, captions, plane extents, sliders, status text, settings
 * record and the reset question. The fixture builds the windows afresh for each test in a
 * temporary settings folder, replaces the reset question and the reset itself by recorders, and
 * puts the shared globals back at the end. Setting the tab index runs the switch alone, while
 * Klicke adds the mouse release. Calling TabSet1Click repeats the switch where the index does not
 * change. Expected values come partly from literals and partly from the control tables that the
 * switch works with.
 */
#include "windows/module_switch.h"

#include "document/document_globals.h"
#include "shell/confirm_dialogs.h"
#include "shell/control_texts.h"
#include "shell/shell_routines.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_controls_table.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace beside QString. Inside the anonymous namespace below it would not be found, and failed
// comparisons would not print as readable text.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}

namespace {

// The tokens in which two states differ.
QString Unterschied(const QString &a, const QString &b)
{
    // Tokens are compared by position, so "a:11 b:01" against "a:11 b:11" yields "b:01 -> b:11".
    // The walk ends with the shorter list; tokens beyond it are not reported, which is why the
    // callers decide equality on the whole texts and use this only for the message.
    const QStringList x = a.split(QLatin1Char(' ')), y = b.split(QLatin1Char(' '));
    QStringList anders;
    for (int i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x[i] != y[i])
            anders << x[i] + QStringLiteral(" -> ") + y[i];
    return anders.join(QStringLiteral(", "));
}

TEST(YEinheit, SliderPositionByUnitsPerCentimetre)
{
    // Pairs of unit factor and expected slider position. A limit belongs to the lower position:
    // 0.001 still gives -4 and 0.0011 already -3, just as 1000 gives 9 and 1000.5 gives 10. Above
    // the last limit the position stays at 10.
    const std::pair<double, int> faelle[] = {
        {1e-11, -4}, {0.001, -4}, {0.0011, -3}, {0.01, -3}, {0.1, -2},  {0.25, -1},
        {0.5, 0},    {1, 1},      {2, 2},       {2.5, 3},   {5, 4},     {10, 5},
        {50, 6},     {100, 7},    {500, 8},     {1000, 9},  {1000.5, 10}, {1e9, 10},
    };
    for (const auto &[faktory, erwartet] : faelle) {
        // 99 lies outside the positions -4 to 10, so a call that reports success without writing
        // the result is noticed.
        int stellung = 99;
        EXPECT_TRUE(GibYEinheitstellung(faktory, stellung)) << faktory;
        EXPECT_EQ(stellung, erwartet) << faktory;
    }
    int stellung = 99;
    // Factors that are too small, and zero, are refused and must leave the output argument alone.
    // Both calls share one variable, so the 99 after them proves it for both.
    EXPECT_FALSE(GibYEinheitstellung(5e-12, stellung));
    EXPECT_FALSE(GibYEinheitstellung(0, stellung));
    EXPECT_EQ(stellung, 99);
}

TEST(ModulSteuertabelle, EveryRowHasSevenStatesAndFractalRowsFour)
{
    // A state string has one character per module, indexed by the tab number 0 to 6, so a shorter
    // one would be read past its end. qstrlen gives 0 for a null pointer, which makes a row
    // without states fail here instead of crashing. A row may have no element names; the message
    // then names its window.
    for (const auto *tabelle : {&GibModulSteuertabelle(), &GibModulMenuetabelle()})
        for (const TModulSteuerzeile &zeile : *tabelle)
            EXPECT_EQ(qstrlen(zeile.zustand), 7u) << (zeile.namen ? zeile.namen : zeile.fenster);
    for (const TModulSteuerzeile &zeile : GibFraktalgruppentabelle())
        EXPECT_EQ(qstrlen(zeile.zustand), 4u) << zeile.namen;
    for (const TModulbyte &byte : GibModulbytes())
        EXPECT_EQ(qstrlen(byte.werte), 7u) << byte.feld;
}

// The program after a start without settings file, in module "Funktionen".
class Modulwechsel : public ::testing::Test
{
protected:
    // The order matters: settings folder, globals and hooks have to be in place before
    // ErzeugeFormulare, which runs the program start against them. A failed ASSERT here makes
    // GoogleTest skip the test body, while TearDown still runs.
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        // Messages are swallowed, so no test waits for somebody to close a box.
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        // These globals outlive the windows. The settings start from their defaults, and axis
        // entry 16, which the logarithmic test sets to 1, is back at 0 for whichever test comes
        // next.
        Einstellungen = TEinstellungen();
        Achsenreserve[15].Art = 0;
        Achsenreserve[16].Art = 0;
        // Maximising the graph window switches the presentation layout on.
        praesentation = Praesentationsmodus;
        // The original hooks are kept because the lambdas below capture this fixture object and
        // must not stay installed once it is gone.
        alterReset = ResetAllerModule;
        alterFrage = StelleResetFrage;
        StelleResetFrage = [this](const QString &frage) {
            // Stands in for the dialog: the text is recorded and the answer the test has chosen is
            // returned at once.
            fragen << frage;
            return antwort;
        };
        // A "Ja" only raises the counter, so the tests can tell that a reset was requested without
        // the document changing.
        ResetAllerModule = [this] { ++resets; };
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik && BestaetigungDlg);
    }
    void TearDown() override
    {
        // The windows go first, while the recording hooks are still installed; only then are the
        // hooks and globals restored.
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        Praesentationsmodus = praesentation;
        StelleResetFrage = alterFrage;
        ResetAllerModule = alterReset;
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
    }
    // A click on a module tab: the index changes (the switch runs), then the release.
    void Klicke(int modul)
    {
        // Qt signals a tab change only if the index really differs. For the tab already chosen
        // this line therefore runs no switch, and the release handler is all that remains of the
        // click.
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    QWidget *Element(QWidget *fenster, const char *name)
    {
        return fenster->findChild<QWidget *>(QLatin1String(name));
    }
    bool Gezeigt(QWidget *fenster, const char *name)
    {
        // isHidden looks at the widget's own flag. isVisible would be false for every child as
        // long as the window itself has not been shown. A name that is not found counts as not
        // shown.
        QWidget *w = Element(fenster, name);
        return w && !w->isHidden();
    }
    // Everything the tables and the switch set, as one comparable text.
    QString Zustand()
    {
        // Each table element becomes its name with two digits, shown and enabled: a visible but
        // disabled Panel1 reads "Panel1:10". The menu table is not walked; the loop over all
        // actions of the main window covers its entries with checked and visible.
        QStringList teile;
        for (const auto *tabelle : {&GibModulSteuertabelle(), &GibFraktalgruppentabelle()})
            for (const TModulSteuerzeile &zeile : *tabelle)
                for (QWidget *w : GibZeilenelemente(zeile))
                    teile << QStringLiteral("%1:%2%3").arg(w->objectName()).arg(!w->isHidden()).arg(w->isEnabled());
        for (QAction *aktion : Form1->findChildren<QAction *>())
            teile << aktion->objectName() + QString::number(aktion->isChecked()) + QString::number(aktion->isVisible());
        // Values the tables do not hold. The settings record goes in as one hexadecimal token, so
        // a change in any stored byte makes two states differ.
        teile << GibStatusfeld(Form1->StatusBar1, 0) << QString::number(Modusnummer)
              << QString::number(Graphik->u1) << QString::number(Graphik->v2)
              << QString::number(Graphik->TrackBar1->value())
              << QString::fromLatin1(QByteArray(SchreibeEinstellungen(Einstellungen)).toHex());
        return teile.join(QLatin1Char(' '));
    }

    QTemporaryDir temp;
    std::function<void()> alterReset;
    std::function<int(const QString &)> alterFrage;
    bool praesentation = false;
    QStringList fragen;
    // "Nein" unless a test changes it before its first click, so switching normally leaves the
    // data alone.
    int antwort = ModalNein;
    int resets = 0;
};

// The list of questions only grows, so its size after a click tells whether that click asked: none
// for the first one, then one more each time.
TEST_F(Modulwechsel, FirstClickOnDataAsksNothingAfterTheQuestionForFunctionsItAsks)
{
    Klicke(3);
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_EQ(Form1->oldtab, 3);

    Klicke(0);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(Form1->oldtab, 0);
    Klicke(3);
    ASSERT_EQ(fragen.size(), 2);
    // The tab click breaks the line before the module name, whereas the question of the hidden
    // mode menu further down has a space there.
    EXPECT_EQ(fragen.last(), QStringLiteral("Soll Schulmathe auf die Grundeinstellung\n\"Daten\" zurückgesetzt werden?"));
    // The label is filled outside the replaced hook, which only records, so the dialog carries the
    // text although it never opens.
    EXPECT_EQ(BestaetigungDlg->Label1->text(), fragen.last());
    EXPECT_EQ(resets, 0);  // "Nein" keeps the data
    EXPECT_EQ(Form1->oldtab, 3);
    // The tab is already current, so only the release runs. It must see that the module is
    // unchanged and not ask again.
    Klicke(3);
    EXPECT_EQ(fragen.size(), 2);
}

TEST_F(Modulwechsel, YesResetsAllModulesAndSpaceAndFractalsNeverAsk)
{
    antwort = ModalJa;
    Klicke(4);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(fragen.last().contains(QStringLiteral("\"Geometrie I  (einfach)\"")));
    // Clicks on 1 and 6 leave both counters at 1 even though the answer is still "Ja".
    Klicke(1);
    Klicke(6);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(Einstellungen.LetztesModul, 6);
    EXPECT_EQ(LiesEinstellungen(QByteArray(152, 0)).LetztesModul, 0);
}

TEST_F(Modulwechsel, SpaceGeometryAndBackRestoresThePlaneExtents)
{
    // Plane and space keep separate extents. Each field differs from its counterpart in the other
    // set (-2 and -4, 9 and 7, 6 and 5, -3 and -2), so a value left over from the other module
    // shows at once.
    Graphik->u12D = -2, Graphik->u22D = 9, Graphik->v12D = 6, Graphik->v22D = -3;
    Graphik->u13D = -4, Graphik->u23D = 7, Graphik->v13D = 5, Graphik->v23D = -2;
    Klicke(5);
    EXPECT_EQ(Graphik->u1, -4);
    EXPECT_EQ(Graphik->u2, 7);
    EXPECT_EQ(Graphik->v1, 5);
    EXPECT_EQ(Graphik->v2, -2);
    // The space module must not have written its extents into the plane set, from which the switch
    // now takes the values back.
    Klicke(4);
    EXPECT_EQ(Graphik->u1, -2);
    EXPECT_EQ(Graphik->u2, 9);
    EXPECT_EQ(Graphik->v1, 6);
    EXPECT_EQ(Graphik->v2, -3);
}

TEST_F(Modulwechsel, ALogarithmicAxisKeepsItsDecadeControlsWhereLogAxesTakeEffect)
{
    struct Fall
    {
        int modul;
        bool log;
    };
    // Entry 16 belongs to the y axis and stays logarithmic during the whole loop. Modules that
    // ignore the setting alternate with modules that follow it, so the decade controls have to
    // appear and disappear repeatedly.
    Achsenreserve[16].Art = 1;
    for (const Fall &fall : {Fall{mGeometrie, false}, Fall{mFunktionen, true}, Fall{mStochastik, false},
                             Fall{mDaten, true}}) {
        Klicke(fall.modul);
        for (const char *dekade : {"ComboBox12", "TrackBar5"})
            EXPECT_EQ(Gezeigt(Graphik, dekade), fall.log) << fall.modul << dekade;
        if (!fall.log)
            continue;
        // The unit slider and its button give way to "Dekade", the decade slider and combo;
        // the captions stay, beside them; the x axis keeps its slider.
        for (const char *linear : {"TrackBar1", "BitBtn2"})
            EXPECT_FALSE(Gezeigt(Graphik, linear)) << fall.modul << linear;
        EXPECT_TRUE(Gezeigt(Graphik, "Label38")) << fall.modul;
        EXPECT_TRUE(Gezeigt(Graphik, "TrackBar2")) << fall.modul;
        EXPECT_TRUE(Gezeigt(Graphik, "Edit1") && Gezeigt(Graphik, "Edit2")) << fall.modul;
        EXPECT_FALSE(Graphik->ComboBox12->geometry().intersects(Graphik->Edit2->geometry())) << fall.modul;
    }
    // Resetting the entry moves no control by itself; the linear controls come back with the next
    // switch. The data module is current here, so this click really changes the index.
    Achsenreserve[16].Art = 0;
    Klicke(mFunktionen);
    EXPECT_TRUE(Gezeigt(Graphik, "TrackBar1"));
    EXPECT_TRUE(Gezeigt(Graphik, "Edit1") && Gezeigt(Graphik, "Edit2"));
    EXPECT_FALSE(Graphik->Edit1->geometry().intersects(Graphik->Edit2->geometry()));
}

TEST_F(Modulwechsel, SizeBoxesStandSideBySideAndShowThePlaneSizeAfterEverySwitch)
{
    // The size boxes show differences of these extents: plane width 6 - (-5) = 11, plane height 7
    // - (-2) = 9, space width 12 - (-5) = 17.
    Graphik->u12D = -5, Graphik->u22D = 6, Graphik->v12D = 7, Graphik->v22D = -2;
    Graphik->u13D = -5, Graphik->u23D = 12, Graphik->v13D = 7, Graphik->v23D = -5;
    Einstellungen.GeometrieEinfach = true;
    // Space geometry comes first, so its 17 has to give way to the plane's 11 on the way back, and
    // no later module may disturb it.
    for (int modul : {m3DGeometrie, mGeometrie, mStochastik, mFraktale, mFunktionen}) {
        Klicke(modul);
        if (modul == m3DGeometrie)
            EXPECT_EQ(Graphik->ComboBox2->currentText(), QStringLiteral("17"));
    }
    Einstellungen.GeometrieEinfach = false;
    EXPECT_EQ(Graphik->ComboBox2->currentText(), QStringLiteral("11"));
    EXPECT_EQ(Graphik->ComboBox1->currentText(), QStringLiteral("9"));
    const QRect breite = Graphik->ComboBox2->geometry(), hoehe = Graphik->ComboBox1->geometry();
    EXPECT_EQ(breite.top(), hoehe.top());
    EXPECT_FALSE(breite.intersects(hoehe));
    EXPECT_FALSE(Graphik->cm1->geometry().intersects(breite));
    EXPECT_FALSE(Graphik->cm2->geometry().intersects(hoehe));
}

TEST_F(Modulwechsel, YSliderFollowsTheUnitOnEverySwitch)
{
    // The factor is written directly and the tab stays where it is, so the switch is called by
    // hand to bring the slider along. By the table tested at the top, 0.001 belongs to position -4
    // and 1000 to 9.
    Graphik->faktory = 0.001;
    Form1->TabSet1Click(Form1);
    EXPECT_EQ(Graphik->TrackBar1->value(), -4);
    EXPECT_DOUBLE_EQ(Graphik->faktory, 0.001);  // the assignment ran no handler
    Graphik->faktory = 1000;
    Form1->TabSet1Click(Form1);
    EXPECT_EQ(Graphik->TrackBar1->value(), 9);
    EXPECT_TRUE(Graphik->einheitymode);
}

TEST_F(Modulwechsel, RunningTheSwitchTwiceGivesTheStateOfOnce)
{
    // Visits each module once and does not begin with 0: the program starts there, and setting the
    // same index would run no switch.
    for (int modul : {3, 5, 6, 2, 0, 1, 4}) {
        // The switch alone, then once more.
        Form1->TabSet1->setCurrentIndex(modul);
        const QString einmal = Zustand();
        Form1->TabSet1Click(Form1);
        // The states are compared inside EXPECT_TRUE so that a failure prints the differing tokens
        // instead of two very long texts.
        EXPECT_TRUE(Zustand() == einmal) << modul << ": " << Unterschied(einmal, Zustand()).toStdString();
        // A click (switch, then release) and a hotkey (switch and release called again).
        Form1->TabSet1MouseUp(Form1->TabSet1);
        const QString klick = Zustand();
        Form1->TabSet1Click(Form1);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        EXPECT_TRUE(Zustand() == klick) << modul << ": " << Unterschied(klick, Zustand()).toStdString();
    }
}

TEST_F(Modulwechsel, TablesShowTheModulePanelsAndToolbars)
{
    Klicke(3);
    EXPECT_TRUE(Gezeigt(Form1, "PanelDaten"));
    EXPECT_FALSE(Gezeigt(Form1, "Panel1"));
    EXPECT_FALSE(Gezeigt(Form1, "Panel2"));
    // Position and visibility are separate matters. Panel2 is hidden in this module yet keeps the
    // common panel place, while Panel1 is hidden and also moved away.
    EXPECT_EQ(Element(Form1, "Panel2")->x(), Element(Form1, "Panel4")->x());
    // parked beyond the cool bar, outside the client area
    EXPECT_EQ(Element(Form1, "Panel1")->x(), Element(Form1, "CoolBar1")->width() + 50);
    EXPECT_GE(Element(Form1, "Panel1")->x(), Form1->width());
    EXPECT_TRUE(Gezeigt(Graphik, "PanelSpeed1"));
    EXPECT_FALSE(Gezeigt(Graphik, "PanelSpeed3"));
    EXPECT_TRUE(Gezeigt(Graphik, "EP2"));
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Daten: Daten eingeben"));
    // A hint can hold several parts separated by "|"; only the first is compared.
    EXPECT_EQ(GibHinweisText(Element(Graphik, "PunktButton")).section(QLatin1Char('|'), 0, 0),
              QStringLiteral("Datenpunkt (Linker Mausklick)"));

    Klicke(6);
    // Image1 takes the place of PaintBox1 in the graph window for this module.
    EXPECT_TRUE(Gezeigt(Graphik, "Image1"));
    EXPECT_FALSE(Gezeigt(Graphik, "PaintBox1"));
    EXPECT_TRUE(Gezeigt(Form1, "SpeedButton18"));
    EXPECT_TRUE(Gezeigt(Form1, "GroupBox10"));  // the groups of the chosen Mandelbrot set
    EXPECT_TRUE(Gezeigt(Form1, "GroupBox9"));
    EXPECT_FALSE(Gezeigt(Form1, "GroupBox6"));
    EXPECT_FALSE(Gezeigt(Form1, "GroupBox14"));
    EXPECT_EQ(Modusnummer, 41);
}

TEST_F(Modulwechsel, SpaceGeometryDisablesTheGridControlsUnlessTheAxesAreShown)
{
    // CB3 stands for the shown axes. With it off, the space module disables the grid controls; the
    // tab index remains 5 during the next steps, so the switch is called directly after each
    // change of the box.
    Graphik->CB3->setChecked(false);
    Form1->TabSet1->setCurrentIndex(5);
    EXPECT_FALSE(Element(Graphik, "SpeedButton2")->isEnabled());
    EXPECT_TRUE(Gezeigt(Graphik, "Panel5"));
    Graphik->CB3->setChecked(true);
    Form1->TabSet1Click(Form1);
    EXPECT_TRUE(Element(Graphik, "SpeedButton2")->isEnabled());
    Graphik->CB3->setChecked(false);
    Form1->TabSet1Click(Form1);
    // The box is still off here, so the button is enabled by the change to plane geometry and not
    // by the axes.
    Form1->TabSet1->setCurrentIndex(4);
    EXPECT_TRUE(Element(Graphik, "SpeedButton2")->isEnabled());
}

// The geometry tools' captions: in "3D Geometrie" every one ends in " 3D", the ray button of the
// main window reading "Halbgerade 3D" beside "Gerade 3D"; back in "Geometrie" the plain captions
// with "Strahl" again.
TEST_F(Modulwechsel, GeometryCaptionsEndIn3DInSpaceGeometryOnly)
{
    struct TFall
    {
        const char *fenster, *name, *raum, *ebene;  // ebene null: only in module 5
    };
    const TFall faelle[] = {
        {"Form1", "HalbgeradButton", "Halbgerade 3D", "Strahl"},
        {"Form1", "GeradButton", "Gerade 3D", "Gerade"},
        {"Form1", "StreckButton", "Strecke 3D", "Strecke"},
        {"Form1", "VektorButton", "Vektor 3D", "Vektor"},
        {"Form1", "StreckenButton", "Strecken 3D", "Strecken"},
        {"Graphik", "StreckenButton", "Strecken 3D", "Strecken"},
        {"Graphik", "GeradenButton", "Geraden 3D", "Geraden"},
        {"Form1", "HalbgeradenButton", "Halbgeraden 3D", "Halbgeraden"},
        {"Graphik", "VektorenButton", "Vektoren 3D", "Vektoren"},
        {"Graphik", "DreieckeButton", "Dreiecke 3D", "Dreiecke"},
        {"Graphik", "Halbgerade3D1", "Halbgerade 3D", nullptr},
    };
    // A caption may belong to an action or to a button, so the action is looked up first. A name
    // that fits neither gives "(none)", which fails the comparison with a readable text.
    const auto beschriftung = [](const char *fenster, const char *name) {
        QWidget *w = GibModulfenster(fenster);
        if (QAction *aktion = w->findChild<QAction *>(QLatin1String(name)))
            return aktion->text();
        auto *knopf = w->findChild<QAbstractButton *>(QLatin1String(name));
        return knopf ? knopf->text() : QStringLiteral("(none)");
    };
    Einstellungen.GeometrieEinfach = false;
    // The second round starts from captions the first one has put back, so a suffix that piled up
    // or a "Strahl" that got lost would show.
    for (int runde = 0; runde < 2; ++runde) {
        Klicke(m3DGeometrie);
        for (const TFall &f : faelle)
            EXPECT_EQ(beschriftung(f.fenster, f.name), QString::fromUtf8(f.raum)) << f.fenster << " " << f.name;
        // The table is checked in full for the suffix alone; exact wording is checked only for the
        // cases above.
        for (const TGeometriebeschriftung &b : GibGeometriebeschriftungen())
            EXPECT_TRUE(beschriftung(b.fenster, b.name).endsWith(QStringLiteral(" 3D"))) << b.fenster << " " << b.name;
        Klicke(mGeometrie);
        for (const TFall &f : faelle)
            if (f.ebene)
                EXPECT_EQ(beschriftung(f.fenster, f.name), QString::fromUtf8(f.ebene)) << f.fenster << " " << f.name;
    }
}

TEST_F(Modulwechsel, GeometryVariantTabsOfBothWindows)
{
    // The tab bar is looked up at each use, so no pointer is held across a switch.
    const auto reiter = [] { return Graphik->TabControlGeoGr->findChild<QTabBar *>(); };
    Klicke(5);
    EXPECT_EQ(Form1->TabControl5->count(), 0);
    ASSERT_TRUE(reiter());
    ASSERT_EQ(reiter()->count(), 1);
    EXPECT_EQ(reiter()->tabText(0), QStringLiteral("Bearbeiten - 3D-Geometrie"));
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" 3D-Geometrie (Analytische Geometrie)"));

    // With this setting off, the second variant, the one with coordinates, is chosen, hence index
    // 1 in both windows.
    Einstellungen.GeometrieEinfach = false;
    Klicke(4);
    ASSERT_EQ(Form1->TabControl5->count(), 2);
    EXPECT_EQ(Form1->TabControl5->tabText(1), QStringLiteral("Geometrie II  (mit Koordinaten)"));
    EXPECT_EQ(Form1->TabControl5->currentIndex(), 1);
    ASSERT_EQ(reiter()->count(), 2);
    EXPECT_EQ(reiter()->tabText(0), QStringLiteral("Bearbeiten - Geometrie I"));
    EXPECT_EQ(reiter()->currentIndex(), 1);
    // Entry names and variants run crosswise: Geometrie1 is checked for variant II, and the test
    // of the hidden mode menu finds Geometrie2 checked for variant I.
    EXPECT_TRUE(Form1->findChild<QAction *>(QStringLiteral("Geometrie1"))->isChecked());
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Geometrie II  (mit Koordinaten)"));
}

TEST_F(Modulwechsel, ModuleBytesOfTheSettingsRecord)
{
    // A module byte is not rewritten at every switch. ModulGeometrie, set by 4, survives 6 and is
    // cleared once 0 is reached; ModulFraktale, set by 6, survives 1 and is cleared by 5.
    // Rewriting all bytes each time would break the "kept" lines.
    Klicke(4);
    EXPECT_TRUE(Einstellungen.ModulGeometrie);
    EXPECT_FALSE(Einstellungen.ModulGeometrieRaum);
    Klicke(6);
    EXPECT_TRUE(Einstellungen.ModulGeometrie);  // kept
    EXPECT_TRUE(Einstellungen.ModulFraktale);
    Klicke(1);
    EXPECT_EQ(Einstellungen.RaummodulAktiv, 1);
    EXPECT_TRUE(Einstellungen.ModulFraktale);
    Klicke(5);
    EXPECT_TRUE(Einstellungen.Modul3DGeometrie);
    EXPECT_TRUE(Einstellungen.ModulGeometrieRaum);
    EXPECT_FALSE(Einstellungen.ModulFraktale);
    EXPECT_EQ(Einstellungen.RaummodulAktiv, 0);
    Klicke(0);
    EXPECT_FALSE(Einstellungen.ModulGeometrie);
    EXPECT_FALSE(Einstellungen.Modul3DGeometrie);
}

TEST_F(Modulwechsel, HakenwegClearsEveryToolEntryAndStochasticsPageFiveKeepsTheStatus)
{
    // Checks the entries first, so that Hakenweg has something to clear.
    for (QAction *aktion : Form1->findChildren<QAction *>())
        if (aktion->objectName().startsWith(QLatin1Char('I')) || aktion->objectName() == QLatin1String("Geo1"))
            aktion->setChecked(true);
    Form1->Hakenweg();
    for (const char *name : {"I1", "I3100", "I3300", "Geo1", "Funk1", "Ljap1", "M3"}) {
        QAction *aktion = Form1->findChild<QAction *>(QLatin1String(name));
        ASSERT_TRUE(aktion) << name;
        EXPECT_FALSE(aktion->isChecked()) << name;
    }

    Klicke(3);
    const QString daten = GibStatusfeld(Form1->StatusBar1, 0);
    // On page 5 the switch writes no status text, so the one of the data module is still there.
    // Page 3 does write one, but only after the switch has been run again, since the tab stays at
    // 2.
    Form1->PageControlStochU1->setCurrentIndex(5);
    Klicke(2);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), daten);
    Form1->PageControlStochU1->setCurrentIndex(3);
    Form1->TabSet1Click(Form1);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Stochastik: Binomialverteilung"));
}

TEST_F(Modulwechsel, HiddenModeMenuSwitchesAndAsksOncePerMarker)
{
    // The main window starts with marker 3, the one of "Geometrie 2": no question.
    Form1->Geometrie1Click(Form1);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 4);
    EXPECT_TRUE(fragen.isEmpty());
    // The switch checks the entry of the geometry variant shown: "Geometrie 1" here.
    EXPECT_TRUE(Form1->findChild<QAction *>(QStringLiteral("Geometrie2"))->isChecked());
    Form1->Funktionen1Click(Form1);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 0);
    EXPECT_EQ(Form1->oldtab, 0);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Soll Schulmathe auf die Grundeinstellung \"Funktionen\" zurückgesetzt werden?"));
    Form1->Geometrie1Click(Form1);
    ASSERT_EQ(fragen.size(), 2);
    EXPECT_TRUE(fragen[1].contains(QStringLiteral("\"Geometrie II\"")));
    // After the menu handler oldtab holds its marker, not a tab index: 3 here, although
    // Geometrie1Click leads to tab 4.
    EXPECT_EQ(Form1->oldtab, 3);
    Form1->Geometrie2Click(Form1);
    // The handler names do not tell the tab: Geometrie2Click ends on tab 2 with marker 2, and asks
    // a third time because the marker changes.
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 2);
    EXPECT_EQ(Form1->oldtab, 2);
    EXPECT_EQ(fragen.size(), 3);
}

} // namespace

// The module's own panel stands at the panel place right of the module tab set; the function
// and geometry panels, when not the module's, are parked outside the client area.
TEST_F(Modulwechsel, ModulePanelStandsRightOfTheTabSetInEveryModule)
{
    // Panel4 is read before any switch, and its left edge serves as the common panel place for all
    // cases.
    const int platz = Element(Form1, "Panel4")->x();
    EXPECT_GE(platz, Form1->TabSet1->geometry().right());
    const int park = Element(Form1, "CoolBar1")->width() + 50;
    EXPECT_GE(park, Form1->width());
    struct TFall
    {
        int modul;
        const char *panel;
        // Both edges are checked in every case, hidden or not. In the fractal module both panels
        // are parked; in the data module Panel2 shares the place with PanelDaten.
        int links1, links2;  // expected left of Panel1 and Panel2
    };
    const TFall faelle[] = {
        {0, "Panel1", platz, park}, {3, "PanelDaten", park, platz}, {4, "Panel2", park, platz},
        {5, "Panel2", park, platz}, {6, "Panel4", park, park},
    };
    for (const TFall &f : faelle) {
        Klicke(f.modul);
        EXPECT_TRUE(Gezeigt(Form1, f.panel)) << f.modul;
        EXPECT_EQ(Element(Form1, f.panel)->x(), platz) << f.modul;
        EXPECT_EQ(Element(Form1, "Panel1")->x(), f.links1) << f.modul;
        EXPECT_EQ(Element(Form1, "Panel2")->x(), f.links2) << f.modul;
    }
}

// Only the module's panel, the tab set, the tool bar and the status bar show at the main
// window's top level: the controls of the other modules live inside their hidden panels.
TEST_F(Modulwechsel, NoControlOfAnotherModuleShowsOverThePanel)
{
    const std::pair<int, const char *> faelle[] = {
        {0, "Panel1"}, {2, "PanelStoch"}, {3, "PanelDaten"}, {4, "Panel2"}, {6, "Panel4"}};
    for (const auto &[modul, panel] : faelle) {
        Klicke(modul);
        const QStringList erlaubt = {QString::fromLatin1(panel), QStringLiteral("TabSet1"),
                                     QStringLiteral("CoolBar1"), QStringLiteral("StatusBar1")};
        // Only direct children are looked at; controls inside a panel are covered by the panel.
        // Widgets that are hidden, have no area or are parked beyond the client width cannot cover
        // anything and are passed over.
        for (QWidget *w : Form1->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && !w->geometry().isEmpty() && w->x() < Form1->width())
                EXPECT_TRUE(erlaubt.contains(w->objectName())) << modul << " " << w->objectName().toStdString();
    }
    Klicke(0);
    // isVisibleTo follows the parents up to Form1 without needing Form1 on the screen. A control
    // counts as hidden when its panel is, even though its own flag may say shown.
    for (const char *name : {"StringGrid1", "PageControlStochU1", "TabControl5", "DatEdit"})
        EXPECT_FALSE(Element(Form1, name)->isVisibleTo(Form1)) << name;
}

// The layout that ends every switch and every redraw leaves the example show and the line
// style box as the switch left them, in every module.
TEST_F(Modulwechsel, TheLayoutAfterTheSwitchAgreesWithTheTables)
{
    Graphik->CB3->setChecked(false);
    Graphik->show();
    Graphik->GraphikResize(Graphik);
    for (int modul = 0; modul < 7; ++modul) {
        // The window is hidden during the switch, so the two values read next are what the switch
        // left. Showing it and calling the resize handler then runs the layout, which must not
        // alter them.
        Graphik->hide();
        Form1->TabSet1->setCurrentIndex(modul);
        // Needed for module 0, where the index may already be right and setting it runs nothing.
        Form1->TabSet1Click(Form1);
        const bool beispielshow = !Graphik->GroupBox12->isHidden();
        const bool strich = Graphik->ComboStrich->isEnabled();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
        EXPECT_EQ(!Graphik->GroupBox12->isHidden(), beispielshow) << modul;
        EXPECT_EQ(Graphik->ComboStrich->isEnabled(), strich) << modul;
    }
}

// The graph window shows the copy of the module's input tabs only while it is maximised.
TEST_F(Modulwechsel, InputTabCopiesShowOnlyInTheMaximisedGraphWindow)
{
    const char *kopien[] = {"TabControl3Gra", "PageControl1_2", "PageControlStochGra",
                            "PageControl1", "TabControlGeoGr", "PanelG8"};
    for (const int modul : {0, 3, 4}) {
        Klicke(modul);
        for (const char *name : kopien)
            EXPECT_FALSE(Gezeigt(Graphik, name)) << modul << name;
    }
    // Maximised until the fixture frees the windows. The checks before this line cover the normal
    // window size.
    Graphik->setWindowState(Qt::WindowMaximized);
    const std::pair<int, const char *> faelle[] = {{0, "TabControl3Gra"}, {4, "TabControlGeoGr"},
                                                   {5, "TabControlGeoGr"}, {3, "PageControl1"}};
    for (const auto &[modul, eigene] : faelle) {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1Click(Form1);
        // The comparison is true for the module's own copy alone, so the others must be hidden.
        // Modules 4 and 5 share one copy.
        for (const char *name : kopien)
            EXPECT_EQ(Gezeigt(Graphik, name), qstrcmp(name, eigene) == 0) << modul << name;
    }
}
