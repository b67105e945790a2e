// The coordinate-system controls of the 3D geometry view in both windows.
#include "geometry3d/view_controls.h"
#include "geometry3d/view_settings.h"

#include "document/document_globals.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/startup_completion.h"
#include "windows/graph_window.h"
#include "windows/label_dialog.h"
#include "windows/main_window.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives the 3D geometry controls that exist in both the main window (Form1) and the graph window
// (Graphik), and checks that a change in one reaches its twin, the document globals and the stored
// settings. SetUp points the settings at a temporary folder, replaces the message and reset hooks,
// assigns an empty document, creates the windows and opens tab 5; TearDown frees the windows
// before it puts the hooks back. The tests click widgets found by object name or call the Raum_
// handlers directly, then read the result through In, Gezeigt and LiesRaumeinstellungen.
class Raumachsenfelder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt's standard paths now lead to test locations, so the run does not touch the user's own
        // files.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp_.isValid());
        SetzeEinstellungsOrdner(temp_.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        Einstellungen = TEinstellungen();
        alterReset_ = ResetAllerModule;
        alteFrage_ = StelleResetFrage;
        ResetAllerModule = [] {};
        // Returns 0 at once, so a reset started by a test does not wait for an answer.
        StelleResetFrage = [](const QString &) { return 0; };
        // Built once on first use and shared by the later tests as the source of a fresh document.
        static const TDokument *const leer = new TDokument();
        Dokument = *leer;
        InstalliereRaumgeometriedienste();
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik);
        // Tab 5 is the 3D geometry module; tests that need another module switch away from it
        // themselves.
        Form1->TabSet1->setCurrentIndex(5);
        neuzeichnungen_ = 0;
    }
    void TearDown() override
    {
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        StelleResetFrage = alteFrage_;
        ResetAllerModule = alterReset_;
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
    }

    // Searches the whole tree below the window and gives a null pointer when the name is absent or
    // the widget is not a T. The default T suits checks that need no more than QWidget.
    template <class T = QWidget>
    T *In(QWidget *fenster, const char *name)
    {
        return fenster->findChild<T *>(QLatin1String(name));
    }
    bool Gezeigt(QWidget *fenster, const char *name)
    {
        QWidget *w = In(fenster, name);
        // isHidden looks at the widget's own state, whereas isVisible would also require its
        // parents to be on screen. A name that is not found counts as not shown.
        return w && !w->isHidden();
    }

    QTemporaryDir temp_;
    std::function<void()> alterReset_;
    std::function<int(const QString &)> alteFrage_;
    int neuzeichnungen_ = 0;
};

TEST_F(Raumachsenfelder, TypknoepfeSchaltenBeideFensterUndDieSichtbarkeit)
{
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        for (const char *name : {"But1", "But2", "But3", "But4", "CBnegativ", "CBNull", "But2c"})
            ASSERT_NE(In(fenster, name), nullptr) << name;
    // The fresh state is type 1: the options for type 4 are hidden and the number button is shown.
    EXPECT_TRUE(In<QToolButton>(Form1, "But1")->isChecked());
    EXPECT_FALSE(Gezeigt(Form1, "CBnegativ"));
    EXPECT_TRUE(Gezeigt(Form1, "SpeedZahl"));

    // Type 4 from the graph window: the main window's button goes down too.
    In<QToolButton>(Graphik, "But2")->click();
    EXPECT_EQ(Graphik->ks3D, 4);
    EXPECT_TRUE(In<QToolButton>(Form1, "But2")->isChecked());
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
        EXPECT_TRUE(Gezeigt(fenster, "CBnegativ"));
        EXPECT_TRUE(Gezeigt(fenster, "CBNull"));
    }
    EXPECT_TRUE(Gezeigt(Graphik, "SpeedButton6"));
    EXPECT_FALSE(Gezeigt(Form1, "SpeedZahl"));

    // Type 0 from the main window.
    In<QToolButton>(Form1, "But3")->click();
    EXPECT_EQ(Graphik->ks3D, 0);
    EXPECT_TRUE(In<QToolButton>(Graphik, "But3")->isChecked());
    EXPECT_FALSE(Gezeigt(Graphik, "CBnegativ"));
    EXPECT_FALSE(Gezeigt(Graphik, "SpeedButton6"));
    EXPECT_TRUE(Gezeigt(Form1, "SpeedZahl"));

    // Another module hides the main window's 3D panel and the graph window's 3D pages.
    Form1->TabSet1->setCurrentIndex(0);
    EXPECT_FALSE(Gezeigt(Form1, "GroupBox16"));
    EXPECT_FALSE(Gezeigt(Graphik, "TabAchs3D"));
}

TEST_F(Raumachsenfelder, JederTypknopfDesHauptfenstersSetztSeinenTyp)
{
    ASSERT_TRUE(In<QGroupBox>(Form1, "GroupBox16"));
    // The type buttons sit inside this box, so hiding the box in another module takes them along.
    EXPECT_TRUE(In<QGroupBox>(Form1, "GroupBox16")->isAncestorOf(In(Form1, "But1")));
    // The start is type 1, so each step changes the type. Type 4 is entered from 1 and from 3 and
    // left towards 1 and 0, which tests the showing and hiding of its options in both directions.
    const std::pair<const char *, int> faelle[] = {{"But2", 4}, {"But1", 1}, {"But4", 3}, {"But2", 4}, {"But3", 0}};
    for (auto [name, typ] : faelle) {
        In<QToolButton>(Form1, name)->click();
        EXPECT_EQ(Graphik->ks3D, typ) << name;
        EXPECT_TRUE(In<QToolButton>(Graphik, name)->isChecked()) << name;
        const bool typ4 = typ == 4;
        EXPECT_EQ(Gezeigt(Form1, "CBnegativ"), typ4) << name;
        EXPECT_EQ(Gezeigt(Form1, "CBNull"), typ4) << name;
        EXPECT_EQ(Gezeigt(Form1, "SpeedZahl"), !typ4) << name;
        EXPECT_TRUE(Gezeigt(Form1, "But2c")) << name;
    }
}

TEST_F(Raumachsenfelder, OptionenWerdenGespeichertUndGespiegelt)
{
    In<QCheckBox>(Form1, "But2c")->click();
    EXPECT_EQ(Graphik->box, 1);
    EXPECT_TRUE(In<QCheckBox>(Graphik, "But2c")->isChecked());

    // Writing the type directly bypasses the button's handler, so the checkbox has to be shown by
    // hand in the next line.
    Graphik->ks3D = 4;
    In<QCheckBox>(Graphik, "CBnegativ")->setVisible(true);
    In<QCheckBox>(Graphik, "CBnegativ")->click();
    EXPECT_TRUE(In<QCheckBox>(Form1, "CBnegativ")->isChecked());
    // The "negativ" option drives the vorne flags of entries 6 to 8, while CBNull below drives
    // entry 9.
    for (int k : {6, 7, 8})
        EXPECT_TRUE(Achsenbeschriftungen[k].vorne) << k;

    Raum_CBNullKlick(false);
    EXPECT_FALSE(In<QCheckBox>(Form1, "CBNull")->isChecked());
    EXPECT_FALSE(Achsenbeschriftungen[9].vorne);

    // "skaliert" reaches the label dialog: its "Zahlen verbergen" buttons, and the number places
    // restored from the codes.
    ASSERT_TRUE(BeschriftungDlg);
    QWidget *beschriftung = BeschriftungDlg;
    const auto unten = [&](const char *name) {
        auto *k = In<QAbstractButton>(beschriftung, name);
        return k && k->isChecked();
    };
    // Hiding the numbers adds 10 to a place code and showing them takes it off again: 1 becomes 11
    // and returns to 1, 0 becomes 10 and returns to 0.
    Ellipsen[15].j = 1;
    Ellipsen[15].k = 0;
    // These two buttons contradict the codes set above. After the numbers return, "oben" and
    // "links" must be down, which shows that the places come from the codes and not from the
    // buttons' last state.
    In<QAbstractButton>(beschriftung, "SpeedButton18")->setChecked(true); // x numbers "unten"
    In<QAbstractButton>(beschriftung, "SpeedButton21")->setChecked(true); // y numbers "rechts"
    Raum_CB4Klick(false);
    EXPECT_EQ(Ellipsen[15].j, 11);
    EXPECT_EQ(Ellipsen[15].k, 10);
    EXPECT_TRUE(unten("StopX"));
    EXPECT_TRUE(unten("StopY"));
    EXPECT_FALSE(In<QCheckBox>(Form1, "CB4")->isChecked());
    Raum_CB4Klick(true);
    EXPECT_EQ(Ellipsen[15].j, 1);
    EXPECT_EQ(Ellipsen[15].k, 0);
    EXPECT_FALSE(unten("StopX"));
    EXPECT_FALSE(unten("StopY"));
    EXPECT_TRUE(unten("SpeedButton19")) << "x numbers \"oben\"";
    EXPECT_TRUE(unten("SpeedButton20")) << "y numbers \"links\"";
    EXPECT_TRUE(In<QCheckBox>(Form1, "CB4")->isChecked());

    // Switching "sichtbar" off clears the label dialog's two visibility buttons and the ids, and
    // locks the dependent controls; switching it on must undo this.
    Raum_CB3Klick(false);
    EXPECT_FALSE(unten("sichtx"));
    EXPECT_FALSE(unten("sichty"));
    EXPECT_EQ(Achsenbeschriftungen[1].id, 0);
    EXPECT_FALSE(In<QCheckBox>(Form1, "CB3")->isChecked());
    EXPECT_FALSE(In(Form1, "CB4")->isEnabled());
    EXPECT_FALSE(In(Graphik, "But1")->isEnabled());
    Raum_CB3Klick(true);
    EXPECT_TRUE(unten("sichtx"));
    EXPECT_TRUE(unten("sichty"));
    EXPECT_EQ(Achsenbeschriftungen[2].id, 1);
    EXPECT_TRUE(In(Graphik, "But1")->isEnabled());

    // Read back at the end, the settings must hold the box and "negativ" clicks from the graph and
    // main windows as well as the direct CBNull call.
    TRaumEinstellungen r;
    LiesRaumeinstellungen(r);
    EXPECT_EQ(r.box, 1);
    EXPECT_TRUE(r.negativ);
    EXPECT_FALSE(r.auchNegativ);
}

TEST_F(Raumachsenfelder, BeschriftungsschrittReistMitDemDokument)
{
    auto *gruppe = In<QGroupBox>(Graphik, "AchsG2");
    ASSERT_NE(gruppe, nullptr);
    // The group's button with id 2 is the step index itself. Record n of Datensaetze belongs to
    // Schrittindex[n - 1], so record 2 is read back at index 1.
    gruppe->findChild<QButtonGroup *>()->button(2)->click();
    EXPECT_EQ(Datensaetze[2].AchsGItemindex, 2);
    TRaumEinstellungen r;
    LiesRaumeinstellungen(r);
    EXPECT_EQ(r.Schrittindex[1], 2);

    // A document brings its steps and options back into both windows.
    Datensaetze[2].AchsGItemindex = 0;
    Datensaetze[3].AchsGItemindex = 1;
    Achsenbeschriftungen[9].vorne = false;
    Graphik->ks3D = 3;
    Graphik->box = 1;
    // The assignments above change the globals alone; this call carries them into the controls of
    // both windows and into the settings. Type 3 must then show as But4 pressed.
    ZeigeRaumachsenoptionen();
    LiesRaumeinstellungen(r);
    EXPECT_EQ(r.Schrittindex[1], 0);
    EXPECT_EQ(r.Schrittindex[2], 1);
    EXPECT_FALSE(r.auchNegativ);
    EXPECT_TRUE(In<QToolButton>(Form1, "But4")->isChecked());
    EXPECT_TRUE(In<QToolButton>(Graphik, "But4")->isChecked());
    EXPECT_TRUE(In<QCheckBox>(Form1, "But2c")->isChecked());
}

// A typed axis name goes into the document's axis record 13 (which a saved document keeps)
// and into the picture; the record holds the names from then on.
TEST_F(Raumachsenfelder, AchsennamenGehenInDenAchsensatzDesDokuments)
{
    // The record is global, so it is copied here and put back at the end. Clearing c first makes
    // it visible that an edit sets it.
    const TReserve vorher = Achsenreserve[13];
    Achsenreserve[13].c = false;
    // Pairs each edit field with the member it must fill, so one loop can check the three names
    // through a member pointer.
    const struct
    {
        const char *name;
        QString TReserve::*feld;
    } faelle[] = {{"EdiX1", &TReserve::oben}, {"EdiX2", &TReserve::mitte}, {"EdiX3", &TReserve::rechts}};
    for (int i = 0; i < 3; ++i) {
        auto *edit = In<QLineEdit>(Graphik, faelle[i].name);
        ASSERT_NE(edit, nullptr) << faelle[i].name;
        EXPECT_EQ(edit->text(), QStringLiteral("x<t>%1").arg(i + 1));
        // Selecting the old name first makes insert replace it rather than add to it.
        edit->selectAll();
        edit->insert(QStringLiteral("h<t>%1").arg(i));
        EXPECT_EQ(Achsenreserve[13].*faelle[i].feld, QStringLiteral("h<t>%1").arg(i)) << faelle[i].name;
        EXPECT_TRUE(Achsenreserve[13].c);
        TRaumEinstellungen r;
        LiesRaumeinstellungen(r);
        EXPECT_EQ(r.Achsenname[i], QStringLiteral("h<t>%1").arg(i));
    }
    Achsenreserve[13] = vorher;
}

TEST_F(Raumachsenfelder, DerResetSchaltetNegativAusUndAuchNegativEin)
{
    // The three calls move the options away from what the reset should produce, so that the checks
    // below cannot pass on the starting state.
    Raum_CBnegativKlick(true);
    Raum_CBNullKlick(false);
    Raum_TypKlick(0);
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    EXPECT_EQ(Graphik->ks3D, 1);
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
        EXPECT_FALSE(In<QCheckBox>(fenster, "CBnegativ")->isChecked());
        EXPECT_TRUE(In<QCheckBox>(fenster, "CBNull")->isChecked());
        EXPECT_TRUE(In<QToolButton>(fenster, "But1")->isChecked());
    }
    EXPECT_FALSE(Achsenbeschriftungen[6].vorne);
    EXPECT_TRUE(Achsenbeschriftungen[9].vorne);
}

TEST_F(Raumachsenfelder, ZahlenknopfZeigtDieSeiteZahlen)
{
    auto *zahl = In<QToolButton>(Form1, "SpeedZahl");
    // The button works as a toggle: the first click brings up the numbers page, the second selects
    // tab 0 again. The selected tab and the shown page are separate, as both pages are hidden
    // after the second click.
    zahl->click();
    EXPECT_TRUE(Gezeigt(Graphik, "TabZahl3D"));
    EXPECT_FALSE(Gezeigt(Graphik, "TabAchs3D"));
    zahl->click();
    EXPECT_EQ(In<QTabBar>(Graphik, "Troupbox1Reiter")->currentIndex(), 0) << "back on the page \"Achsen\"";
    EXPECT_FALSE(Gezeigt(Graphik, "TabAchs3D"));
    EXPECT_FALSE(Gezeigt(Graphik, "TabZahl3D"));
}

} // namespace

TEST_F(Raumachsenfelder, HauptfensterSichtbarFolgtDemGraphikfensterBeimModulwechsel)
{
    // "sichtbar" switched off in another module stays off in the main window's twin.
    Form1->TabSet1->setCurrentIndex(4);
    auto *graphikCB3 = Graphik->findChild<QCheckBox *>(QStringLiteral("CB3"));
    ASSERT_TRUE(graphikCB3);
    // Unchecked while tab 4 is open, so the main window's box is judged after the return to tab 5.
    graphikCB3->setChecked(false);
    Form1->TabSet1->setCurrentIndex(5);
    auto *haupt = Form1->findChild<QCheckBox *>(QStringLiteral("CB3"));
    ASSERT_TRUE(haupt);
    EXPECT_FALSE(haupt->isChecked());
}

TEST_F(Raumachsenfelder, OptionenGitterUndLinienFolgenSichtbarBeimModulwechselUndBeimKlick)
{
    // In "3D Geometrie" the coordinate system's options, the grid and the line styles can be
    // changed exactly while "sichtbar" is checked, in both windows, however the state came.
    const auto pruefe = [this](bool sichtbar, const char *wo) {
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            for (const char *name : {"CB4", "But1", "But2", "But3", "But4"})
                EXPECT_EQ(In(fenster, name)->isEnabled(), sichtbar) << wo << ": " << fenster->objectName().toStdString() << "/" << name;
        // A line grid is chosen, so the line style box may be enabled; it follows "sichtbar"
        // through every redraw, too.
        const std::vector<QWidget *> gitter = {Graphik->SpeedButton1, Graphik->SpeedButton2, Graphik->SpeedButton3,
                                               Graphik->CB2, Graphik->Vorhang, Graphik->ComboStrich};
        // These exist in the graph window alone, so they are checked outside the loop over both
        // windows.
        for (QWidget *w : gitter)
            EXPECT_EQ(w->isEnabled(), sichtbar) << wo << ": Graphik/" << w->objectName().toStdString();
        EXPECT_TRUE(In(Form1, "But2c")->isEnabled()) << wo << ": \"Box\" stays available";
    };
    auto *graphikCB3 = Graphik->findChild<QCheckBox *>(QStringLiteral("CB3"));
    ASSERT_TRUE(graphikCB3);
    graphikCB3->setChecked(true);
    Graphik->SpeedButton2->click();
    // The line style box must be enabled before the loop starts, or its later state would not show
    // the influence of "sichtbar".
    ASSERT_TRUE(Graphik->ComboStrich->isEnabled());
    // Each round enters the module with one state, clicks to the opposite and clicks back, so both
    // states are reached by a module switch as well as by a click.
    for (const bool sichtbar : {false, true}) {
        // Left in another module (a start in "Geometrie" I hides the axes) and entered again.
        Form1->TabSet1->setCurrentIndex(4);
        // Set before tab 5 is opened, so the first check of the round covers what the module
        // switch does on its own.
        graphikCB3->setChecked(sichtbar);
        Form1->TabSet1->setCurrentIndex(5);
        pruefe(sichtbar, sichtbar ? "entered with \"sichtbar\"" : "entered without \"sichtbar\"");
        // Clicked off and on again, or on and off again: as it was.
        Raum_CB3Klick(!sichtbar);
        pruefe(!sichtbar, "clicked once");
        Raum_CB3Klick(sichtbar);
        pruefe(sichtbar, "clicked back");
    }
}
