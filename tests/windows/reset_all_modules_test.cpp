/*
 * The tests here spoil the global document and window state, call ResetAuf with the tab number of
 * a module, and compare the figures, function rows, axes, extents and controls with the start
 * values of that module. The state is global, so a test sets its wrong values before the reset,
 * and some checks build on what the reset before them left behind. Two tests go beyond plain start
 * values: one follows the user's template through its failure path, the other records service
 * calls to pin down their order.
 */
#include "document_files_fixture.h"

#include "formula/function_object.h"
#include "fractals/fractal_settings.h"
#include "platform/rot3d.h"
#include "shell/services.h"
#include "windows/module.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <memory>

// The reset gives the fractal examples their start values through the fractal module.
class AllesZuruecksetzen : public DokumentDateien
{
protected:
    // Held as a member, so the entry is in place before the test body runs its first reset.
    const TDienstErsatz<void(int, bool)> fraktalstart{&TDienste::FraktalInit, FraktalInit};
};

TEST_F(AllesZuruecksetzen, FunctionsTabGivesTheStartDocument)
{
    // Each value set here differs from the start value, so the checks below see the work of the
    // reset and not a state that was already right.
    Figuren[1].Beschrift = QStringLiteral("q");
    Figuren[14].Punkt1.Text = QStringLiteral("Q");
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = sin(x)"));
    Funktionsnummer = 3;
    AktuelleFunktion = Funktionszeilen[3];
    Datei.filename = QStringLiteral("/t/a.kv12");
    Datei.unbenannt = false;
    Form1->Speichern1->setEnabled(true);

    ResetAuf(0);

    EXPECT_EQ(Figuren[1].Beschrift, QStringLiteral("c"));
    EXPECT_EQ(Figuren[21].Beschrift, QStringLiteral("g"));
    EXPECT_EQ(Figuren[41].Beschrift, QStringLiteral("a"));
    EXPECT_EQ(Figuren[61].Beschrift, QStringLiteral("a"));
    EXPECT_EQ(Figuren[14].Punkt1.Text, QStringLiteral("A"));
    EXPECT_EQ(Figuren[14].Punkt2.Text, QStringLiteral("B"));
    // Number and pointer name the same row and have to go back together; the test had moved both
    // to row 3.
    EXPECT_EQ(Funktionsnummer, 1);
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[1]);
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^2"));
    // A cleared row keeps the head of its equation and only loses the term.
    EXPECT_EQ(Funktionszeilen[3]->GibGleichung(), QStringLiteral("f(x) = "));
    for (const TDatenRecord &s : Datensaetze)
        EXPECT_EQ(s.HistoForm, 0);
    // After the reset the document belongs to no file, so the name is empty and saving is
    // disabled, although the test had enabled it.
    EXPECT_TRUE(Datei.unbenannt);
    EXPECT_TRUE(Datei.ausset);
    EXPECT_TRUE(Datei.filename.isEmpty());
    EXPECT_FALSE(Form1->Speichern1->isEnabled());
    EXPECT_FALSE(Graphik->Speichern2->isEnabled());
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_EQ(Achsenbeschriftungen[1].id, 1);
    EXPECT_EQ(Achsenbeschriftungen[2].id, 1);
    EXPECT_TRUE(Funktionsspeicher[41].checked);
    EXPECT_FALSE(Funktionsspeicher[42].checked);
    // The u pair ascends and the v pair descends: v1 holds the upper bound. The sheet is thus 6 -
    // (-5) = 11 wide and 7 - (-2) = 9 high.
    EXPECT_EQ(Graphik->u1, -5);
    EXPECT_EQ(Graphik->u2, 6);
    EXPECT_EQ(Graphik->v1, 7);
    EXPECT_EQ(Graphik->v2, -2);
}

TEST_F(AllesZuruecksetzen, ModuleTabChoosesHistogramsAxesAndExtents)
{
    ResetAuf(2);
    for (const TDatenRecord &s : Datensaetze)
        EXPECT_EQ(s.HistoForm, 4);
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), QStringLiteral("f(x) = "));
    EXPECT_EQ(Graphik->u1, -1);
    EXPECT_EQ(Graphik->v2, -1);
    EXPECT_EQ(Graphik->v1, 8);

    // The simple geometry hides the plane's axes on its sheet; the space and fractal modules,
    // which draw no plane, leave them shown for the modules that have one.
    {
        const int variante = Form1->TabControl5->currentIndex();
        // Keeps the change of index from running the tab's handlers. It lives to the end of the
        // block, so putting the old index back is silent too.
        const QSignalBlocker still(Form1->TabControl5);
        Form1->TabControl5->setCurrentIndex(0);
        ResetAuf(4);
        EXPECT_EQ(Achsenbeschriftungen[1].id, 0);
        EXPECT_FALSE(Graphik->CB3->isChecked());
        Form1->TabControl5->setCurrentIndex(variante);
    }
    // Runs right after the reset that hid the axes, so tab 1 has to switch them on again itself.
    for (const int tab : {1, 6}) {
        ResetAuf(tab);
        EXPECT_EQ(Achsenbeschriftungen[1].id, 1) << tab;
        EXPECT_TRUE(Graphik->CB3->isChecked()) << tab;
    }

    Form1->vergroessert = true;
    ResetAuf(5);
    EXPECT_EQ(Graphik->u13D, -5);
    EXPECT_EQ(Graphik->u23D, 12);
    EXPECT_EQ(Graphik->v23D, -5);
    EXPECT_EQ(Graphik->v13D, 7);
}

// The template is read when the setting is on and resetStart is set; either one alone is not
// enough.
TEST_F(AllesZuruecksetzen, TemplateOnlyAfterAResetButton)
{
    Einstellungen.EigeneVorlage = true;
    ASSERT_TRUE(ErzeugeEinstellungsOrdner());
    // A damaged template: its failure path resets without opening it again.
    Schreibe(EinstellungsPfad(VorlageDateiName), QByteArray::fromHex("1ab7fb09"));
    Form1->resetStart = true;
    ResetAuf(0);
    // The reset uses the flag up, so the next one starts without the template unless a button sets
    // it again.
    EXPECT_FALSE(Form1->resetStart);
    // One message means that the damaged file was opened once. The assertion also guards the index
    // below.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Information / Fehler: Datei"));
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), QStringLiteral("f(x) = x^2"));

    // "Neu" without the button's mouse-down leaves the template alone.
    meldungen.clear();
    // The setting is still on and the damaged file still exists, so reading the template would
    // bring up a message again.
    Form1->Neu1Click(Form1);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(AllesZuruecksetzen, LogarithmicAxesAndNumberOptionsOff)
{
    Achsenreserve[16].Art = 1;
    Achsenreserve[15].j = 7;
    Achsenreserve[13].Art = 1;
    Ellipsen[16].k = 3;
    Achsenreserve[2].n = 5;
    Graphik->Log1->setChecked(true);
    ResetAuf(0);
    EXPECT_EQ(Achsenreserve[16].Art, 0);
    // This field goes back to 4, not to 0 like its neighbours.
    EXPECT_EQ(Achsenreserve[15].j, 4);
    EXPECT_EQ(Achsenreserve[13].Art, 0);
    EXPECT_EQ(Ellipsen[16].k, 0);
    EXPECT_EQ(Achsenreserve[2].n, 0);
    EXPECT_FALSE(Graphik->Log1->isChecked());
    EXPECT_EQ(Graphik->Edit11->text(), QStringLiteral("0"));
}

TEST_F(AllesZuruecksetzen, WindowsOfTheLogAndToolStepsComeBackForTheModule)
{
    struct Fall
    {
        int tab;
        bool schieber, raumansicht;
    };
    for (const Fall &fall : {Fall{mFunktionen, true, false}, Fall{mRaummodul, false, true},
                             Fall{m3DGeometrie, true, false}}) {
        // What a logarithmic axis and the 3D views leave behind.
        Graphik->TrackBar1->hide();
        Graphik->BitBtn2->hide();
        Graphik->Rot3D1->show();
        // Gives the view an item, so that the count of 0 after the reset means something.
        Graphik->Rot3D1->Line(0, 0, 0, 1, 1, 1);
        Form1->CBnegativ->show();
        Form1->SpeedZahl->hide();
        Form1->SFarbe->resize(10, Form1->SFarbe->height());
        ResetAuf(fall.tab);
        // isHidden reports the widget's own state, whereas isVisible would also depend on its
        // parent windows being shown.
        EXPECT_EQ(!Graphik->TrackBar1->isHidden(), fall.schieber) << fall.tab;
        EXPECT_EQ(!Graphik->BitBtn2->isHidden(), fall.schieber) << fall.tab;
        EXPECT_EQ(!Graphik->Rot3D1->isHidden(), fall.raumansicht) << fall.tab;
        if (!fall.raumansicht)
            EXPECT_EQ(Graphik->Rot3D1->ItemCount(), 0) << fall.tab;
        EXPECT_TRUE(Form1->CBnegativ->isHidden()) << fall.tab;
        EXPECT_FALSE(Form1->SpeedZahl->isHidden()) << fall.tab;
        EXPECT_EQ(Form1->SFarbe->width(), 2 * Form1->SFarbe2->width()) << fall.tab;
        EXPECT_TRUE(Graphik->CB3->isChecked()) << fall.tab;
    }
}

TEST_F(AllesZuruecksetzen, RoutinesOfOtherModulesRunInStepOrder)
{
    const std::pair<TDienstFeld, const char *> dienste[] = {
        {&TDienste::SetzeZurueckBaumdiagramm, "SetzeZurueckBaumdiagramm"},
        {&TDienste::SpeedButton121Click, "SpeedButton121Click"},
        {&TDienste::Kreise2dlg_SpeedButton100Click, "Kreise2dlg_SpeedButton100Click"},
        {&TDienste::Form39_loesche, "Form39_loesche"},
        {&TDienste::Graphik_Statusanzeige, "Graphik_Statusanzeige"}};
    // Selects tab 3 before the recorders exist, so this reset leaves no entries in the list.
    ResetAuf(3);
    QStringList aufrufe;
    std::vector<std::unique_ptr<TDienstErsatz<void()>>> ersatz;
    for (const auto &[feld, name] : dienste)
        ersatz.push_back(std::make_unique<TDienstErsatz<void()>>(
            feld, [&aufrufe, name = name] { aufrufe.push_back(QLatin1String(name)); }));
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    Schreibe(Pfad("kaputt.kv12"), QByteArray("xyz"));
    aufrufe.push_back(QStringLiteral("--"));
    Form1->oeffne(Pfad("kaputt.kv12"));
    // Ends the recording. The recorders refer to aufrufe, which is declared before them and so
    // outlives them on an early exit as well.
    ersatz.clear();

    // The button refresh of the main window (its own routine) shows the status last.
    const QStringList reset = {"SetzeZurueckBaumdiagramm", "SpeedButton121Click",
                               "Kreise2dlg_SpeedButton100Click", "Form39_loesche",
                               "Graphik_Statusanzeige"};
    // The reset on tab 3 (sample data included); then the failed open: its reset, and the
    // dispatcher's closing steps.
    QStringList erwartet = reset;
    // Twelve entries in all: five from the button, the separator, five from the failed open and
    // one closing status call.
    erwartet << QStringLiteral("--") << reset << QStringLiteral("Graphik_Statusanzeige");
    EXPECT_EQ(aufrufe.join(QLatin1Char(' ')).toStdString(), erwartet.join(QLatin1Char(' ')).toStdString());
}
