/*
 * Works the option, help and exit items of the main window and checks the controls, the settings
 * file and the outside effects. The fixture creates the dialogs and both windows and replaces
 * messages, opened addresses and document writing by lists that a test can read. Most option tests
 * trigger an item, look at the controls that mirror it and read the settings back through Datei().
 * Modal dialogs would block a test, so MitAntwort() queues the answer before it starts the action
 * that opens them.
 */
#include "support/both_windows.h"
#include "shell/confirm_dialogs.h"
#include "shell/document_hooks.h"
#include "shell/form_labelling.h"
#include "shell/help_link.h"
#include "shell/shell_routines.h"
#include "shell/program_start.h"
#include "shell/settings_dialog.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fixture with both windows shown, in German and with default settings. The dialogs are global
// pointers that the windows' code reaches too, so they are created first and deleted last.
class Optionen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) { meldungen.push_back(caption + ": " + text); });
        SetzeAdressOeffner([this](const QUrl &url) { geoeffnet.push_back(url.toString()); });
        // Records the path and reports success without writing a file, so a test can count the
        // documents that would have been saved.
        SchreibeDokumentNach = [this](const QString &pfad) {
            dokumente.push_back(pfad);
            return true;
        };
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        // A global flag that an earlier confirmed exit could have left set.
        BeendenBestaetigt = false;
        BestaetigungDlg = new TBestaetigungDlg;
        BestaetigungDlg2 = new TBestaetigungDlg2;
        EinstellDlg = new TEinstellDlg;
        ErzeugeBeideFenster(false);
        beschriften();
        // Shown for real, because the exit tests judge by isVisible() whether the windows were
        // closed.
        Form1->show();
        Graphik->show();
    }

    void TearDown() override
    {
        // The windows go before the dialogs they use. The pointers are then cleared so that
        // nothing is left pointing at deleted dialogs.
        LoescheBeideFenster();
        delete EinstellDlg;
        delete BestaetigungDlg2;
        delete BestaetigungDlg;
        EinstellDlg = nullptr;
        BestaetigungDlg2 = nullptr;
        BestaetigungDlg = nullptr;
        BeendenBestaetigt = false;
        // This hook and the two handlers below capture the fixture, so they are removed before it
        // is destroyed.
        SchreibeDokumentNach = nullptr;
        SetzeAdressOeffner(nullptr);
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
    }

    // The settings as they stand in the file.
    TEinstellungen Datei() const
    {
        // Opened anew on each call, so a test sees what the last action really stored and not the
        // values in memory.
        QFile f(EinstellungsPfad(EinstellungsDateiName));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bild = f.readAll();
        // The settings are a record of fixed size. A file of another length fails the test and is
        // not parsed; the caller then gets default settings.
        EXPECT_EQ(bild.size(), 152);
        return bild.size() == 152 ? LiesEinstellungen(bild) : TEinstellungen();
    }

    // Runs `aktion` while a modal dialog that opens meanwhile is answered by `antwort`.
    static void MitAntwort(const std::function<void()> &antwort, const std::function<void()> &aktion)
    {
        // A zero timer fires only once an event loop runs, which here is the loop of the modal
        // dialog. It has to be queued first, because `aktion` does not return until the dialog is
        // answered.
        QTimer::singleShot(0, antwort);
        aktion();
    }

    bool Unten(QWidget *fenster, const char *name) const
    {
        auto *knopf = fenster->findChild<QToolButton *>(QLatin1String(name));
        return knopf && knopf->isChecked();
    }

    QTemporaryDir temp;
    // Each list keeps the order of the calls.
    std::vector<QString> meldungen, geoeffnet, dokumente;
};

TEST_F(Optionen, SoundFollowsTheButtonAndTheMenu)
{
    // The button and the menu item are opposites: a pressed button means TonAus is true and Sound1
    // is unchecked.
    Form1->SoundButton->click();  // down: sound off
    EXPECT_FALSE(Form1->Sound1->isChecked());
    EXPECT_TRUE(Einstellungen.TonAus);
    EXPECT_TRUE(Datei().TonAus);

    Form1->Sound1->trigger();  // the menu switches it on again
    EXPECT_TRUE(Form1->Sound1->isChecked());
    EXPECT_FALSE(Form1->SoundButton->isChecked());
    EXPECT_FALSE(Datei().TonAus);
}

TEST_F(Optionen, InchWritesTwoAndRelabelsTheUnits)
{
    Form1->inch->trigger();
    EXPECT_TRUE(Form1->inch->isChecked());
    EXPECT_FALSE(Form1->cm->isChecked());
    // The file holds 2.0 for inch and 1.0 for centimetres.
    EXPECT_EQ(Datei().Masseinheit, 2.0);
    EXPECT_DOUBLE_EQ(Graphik->zollfaktor, 1.27);
    // These two captions carry two trailing blanks in inch, while Label265 below has none; the
    // comparison is exact.
    EXPECT_EQ(Graphik->cm1->text(), QStringLiteral("in  "));
    EXPECT_EQ(Graphik->cm2->text(), QStringLiteral("in  "));
    EXPECT_EQ(Graphik->cm3->text(), QStringLiteral("1 inch"));
    EXPECT_EQ(Form1->Label265->text(), QStringLiteral("in"));

    Form1->cm->trigger();
    EXPECT_TRUE(Form1->cm->isChecked());
    EXPECT_EQ(Datei().Masseinheit, 1.0);
    EXPECT_EQ(Graphik->cm1->text(), QStringLiteral("cm"));
}

TEST_F(Optionen, EnlargedAndTouchOptionsAreSaved)
{
    // One item drives three controls: the menu item itself and the enlarge button of each window.
    Form1->Anzeige1->trigger();
    EXPECT_TRUE(Form1->Anzeige1->isChecked());
    EXPECT_TRUE(Graphik->GroesserButton->isChecked());
    EXPECT_TRUE(Form1->GroesserButton->isChecked());
    EXPECT_EQ(Datei().GrafikGross, 1);

    Form1->Touch1->trigger();
    EXPECT_TRUE(Form1->Touch1->isChecked());
    EXPECT_EQ(Datei().TouchModus, 1);
    Form1->Touch1->trigger();
    // Switched off is stored as -1, not as 0.
    EXPECT_EQ(Datei().TouchModus, -1);
}

TEST_F(Optionen, ResumeAndHideOptionsMirrorTheExitDialog)
{
    // Switching the resume option on writes the resume document at once, without waiting for the
    // program to end.
    Form1->ProStart->trigger();
    EXPECT_TRUE(Form1->ProStart->isChecked());
    EXPECT_TRUE(BestaetigungDlg2->CheckBox1->isChecked());
    ASSERT_EQ(dokumente.size(), 1u);
    EXPECT_EQ(dokumente[0], EinstellungsPfad(FortsetzungsDateiName));
    EXPECT_TRUE(Datei().Weiterarbeiten);

    Form1->BeDi->trigger();
    EXPECT_TRUE(Form1->BeDi->isChecked());
    EXPECT_TRUE(BestaetigungDlg2->CheckBox2->isChecked());
    EXPECT_TRUE(Datei().OhneBeendenDialog);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Optionen, StoredOptionsAreShownWithoutWritingAnything)
{
    // The settings are set in memory only. WendeOptionenAn() has to carry them to the controls and
    // dialogs without setting off the actions that a user's click would.
    Einstellungen.TonAus = true;
    Einstellungen.Masseinheit = 2.0;
    Einstellungen.OhneBeendenDialog = true;
    Einstellungen.Weiterarbeiten = true;
    Einstellungen.EigeneVorlage = true;
    Form1->WendeOptionenAn();
    EXPECT_FALSE(Form1->Sound1->isChecked());
    EXPECT_TRUE(Form1->SoundButton->isChecked());
    EXPECT_TRUE(Form1->inch->isChecked());
    EXPECT_TRUE(Form1->BeDi->isChecked());
    EXPECT_TRUE(Form1->ProStart->isChecked());
    EXPECT_TRUE(BestaetigungDlg2->CheckBox1->isChecked());
    EXPECT_TRUE(EinstellDlg->CheckBox2->isChecked());
    // The folder is new for each test, so an existing file could only come from WendeOptionenAn().
    EXPECT_FALSE(QFile::exists(EinstellungsPfad(EinstellungsDateiName)));
    EXPECT_TRUE(dokumente.empty());
}

TEST_F(Optionen, TransparencyDialogStartsAt240)
{
    // A small dialog built here is registered under the name the program looks up; the slider is
    // found by its object name.
    QDialog transparenz;
    auto *regler = new QSlider(&transparenz);
    regler->setObjectName(QStringLiteral("TrackBar2"));
    regler->setRange(0, 25);
    MeldeFormularAn(QStringLiteral("TransparDlg"), &transparenz);
    // The dialog is accepted without touching the slider, so position 22 was set on opening and
    // stands for the opacity 240.
    MitAntwort([&] { transparenz.accept(); }, [] { Form1->ransparenzderZubehrfenster1->trigger(); });
    EXPECT_EQ(regler->value(), 22);
    EXPECT_EQ(Einstellungen.Deckkraft, 240);
    // The dialog is a local variable, so its registration is withdrawn before it goes out of
    // scope.
    MeldeFormularAn(QStringLiteral("TransparDlg"), nullptr);
}

TEST_F(Optionen, HelpItemsOpenTheirPages)
{
    // Every web help item shows a caption, in both languages; two are the same in both.
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        beschriften();
        // A caption equal to the object name would mean that the labelling never reached the item.
        const QMenu *web = Form1->Inhalt1->menu();
        ASSERT_TRUE(web);
        for (const QAction *a : web->actions())
            EXPECT_NE(a->text(), a->objectName()) << a->objectName().toStdString();
        EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("H2"))->text(), QStringLiteral("A-Z"));
        EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("H3"))->text(), QStringLiteral("FAQ"));
    }
    // The loop ends in English; the addresses and the tooltip below are those of the German texts.
    WaehleSprache(0);
    beschriften();
    Form1->findChild<QAction *>(QStringLiteral("H2"))->trigger();
    Form1->findChild<QAction *>(QStringLiteral("Video1LineareFunktion1"))->trigger();
    Form1->Inhalt1Click(Form1->Inhalt1);
    Form1->Inhalt1Click(Form1);  // other senders open nothing
    // Three entries for four calls: the last one, with the form as sender, must add nothing.
    const std::vector<QString> erwartet{
        QStringLiteral("https://hilfe.schulmathe.invalid/tutorial/index2.html"),
        Sprachtexte[522],
        QStringLiteral("https://hilfe.schulmathe.invalid/tutorial"),
    };
    EXPECT_EQ(geoeffnet, erwartet);

    // Set before the click, since fe6.html is the page expected while ksid4 is checked.
    Form1->ksid4->setChecked(true);
    Form1->SpeedButtonyoutube->click();
    Form1->SpeedButton155->click();
    // ASSERT, because the next lines read entries 3 and 4.
    ASSERT_EQ(geoeffnet.size(), 5u);
    EXPECT_EQ(geoeffnet[3], QStringLiteral("https://hilfe.schulmathe.invalid/tutorial/fe6.html"));
    EXPECT_EQ(geoeffnet[4], QStringLiteral("https://hilfe.schulmathe.invalid/tutorial/dat3.html"));
    EXPECT_EQ(Form1->SpeedButtonyoutube->toolTip(), QStringLiteral("Web-Hilfe"));
    EXPECT_TRUE(Form1->SpeedButton155->toolTip().isEmpty());
}

TEST_F(Optionen, MainMenuHelpHasTheTwinsOfTheHelpItemsAndNewInVersion12OnlyInGerman)
{
    const auto aktion = [](const char *name) { return Form1->findChild<QAction *>(QLatin1String(name)); };
    QAction *hilfe = aktion("Hilfe1");
    ASSERT_TRUE(hilfe && hilfe->menu());
    EXPECT_TRUE(Form1->MainMenu->actions().contains(hilfe));
    for (const char *name : {"Inhalt1Alt", "AltSuchen1", "AltNeu3", "AltKopieren1", "Altastensteuerung1",
                             "AltHotkeys2", "Alteber1", "AltEndungen1", "AltTotalreset"}) {
        ASSERT_TRUE(aktion(name)) << name;
        // Existing is not enough: the item must also hang in the help menu, or the user could not
        // reach it.
        EXPECT_TRUE(hilfe->menu()->actions().contains(aktion(name))) << name;
        EXPECT_FALSE(aktion(name)->text().isEmpty()) << name;
    }
    // The web help groups its items under headings, the installation pages in a submenu.
    EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("\u00dc3"))->text(), QStringLiteral("Stochastik"));
    EXPECT_EQ(aktion("F13")->text(), QStringLiteral("Installation von Schulmathe"));
    ASSERT_TRUE(aktion("F13")->menu());
    EXPECT_TRUE(aktion("F13")->menu()->actions().contains(aktion("InstLin")));

    // The order of these three calls is the order of the expected addresses below.
    aktion("AltNeu3")->trigger();
    aktion("Inhalt1Alt")->trigger();
    aktion("AltSuchen1")->trigger();
    const std::vector<QString> erwartet{
        QStringLiteral("https://hilfe.schulmathe.invalid/tutorial/bb2e.html"),
        QStringLiteral("https://hilfe.schulmathe.invalid/tutorial"),
        Sprachtexte[524],
    };
    EXPECT_EQ(geoeffnet, erwartet);
    EXPECT_EQ(aktion("AltKopieren1")->text(), QStringLiteral("Kopieren"));

    // "Neu in Version 12" of the main menu shows only in German.
    Einstellungen.Sprache = 1;
    WaehleSprache(1);
    beschriften();
    EXPECT_FALSE(aktion("AltNeu3")->isVisible());
    EXPECT_EQ(aktion("AltTotalreset")->text(), Sprachtexte[1197]);
    Einstellungen.Sprache = 0;
    WaehleSprache(0);
    beschriften();
    // Labelling must show the item again, not only hide it, or it would be lost after one visit to
    // English.
    EXPECT_TRUE(aktion("AltNeu3")->isVisible());
}

TEST_F(Optionen, AnswerNoKeepsTheProgramRunning)
{
    // Starts as true, so only a refused close() can make it false.
    bool geschlossen = true;
    MitAntwort([] { BestaetigungDlg2->CancelBtn->click(); }, [&] { geschlossen = Form1->close(); });
    EXPECT_FALSE(geschlossen);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Graphik->isVisible());
    EXPECT_EQ(BestaetigungDlg2->Label1->text(), QStringLiteral("Möchten Sie Schulmathe beenden?"));
    EXPECT_FALSE(BestaetigungDlg2->gestartet);

    // The same dialog object is asked a second time, so the first refusal must leave nothing
    // behind that blocks the exit. Closing the main window closes the graph window with it.
    MitAntwort([] { BestaetigungDlg2->OKBtn->click(); }, [&] { geschlossen = Form1->close(); });
    EXPECT_TRUE(geschlossen);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Graphik->isVisible());
}

TEST_F(Optionen, HiddenExitDialogWritesTheResumeDocumentAndQuits)
{
    Einstellungen.OhneBeendenDialog = true;
    // Unlike trigger(), setChecked() emits no triggered() signal; the single document expected
    // below is the one written on closing.
    Form1->ProStart->setChecked(true);
    EXPECT_TRUE(Form1->close());  // no question: a modal dialog would block here
    ASSERT_EQ(dokumente.size(), 1u);
    EXPECT_EQ(dokumente[0], EinstellungsPfad(FortsetzungsDateiName));
    EXPECT_FALSE(Graphik->isVisible());
}

TEST_F(Optionen, SaveInTheExitDialogEndsOnlyAfterASave)
{
    bool gespeichert = false;
    // The lambda reads the local variable on each call, so the test can turn a failed save into a
    // successful one without setting the hook again.
    SpeichereDokument = [&] { return gespeichert; };
    bool geschlossen = true;
    MitAntwort([] { BestaetigungDlg2->Button1->click(); }, [&] { geschlossen = Form1->close(); });
    // A save that fails or is given up counts as a refusal: the window stays and the exit is not
    // confirmed.
    EXPECT_FALSE(geschlossen);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(BeendenBestaetigt);

    gespeichert = true;
    MitAntwort([] { BestaetigungDlg2->Button1->click(); }, [&] { geschlossen = Form1->close(); });
    EXPECT_TRUE(BeendenBestaetigt);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Graphik->isVisible());
    // The hook refers to a local variable and TearDown() does not clear it, so it is removed here.
    SpeichereDokument = nullptr;
}

TEST_F(Optionen, TotalResetDeletesNothingOnNo)
{
    // Without a file on disk, the check that nothing was deleted would prove nothing.
    Form1->Sound1->trigger();  // writes the settings file
    ASSERT_TRUE(QFile::exists(EinstellungsPfad(EinstellungsDateiName)));
    MitAntwort([] { BestaetigungDlg->CancelBtn->click(); }, [] { Form1->Totalreset->trigger(); });
    EXPECT_EQ(BestaetigungDlg->Label1->text(), Sprachtexte[1196]);
    EXPECT_TRUE(QFile::exists(EinstellungsPfad(EinstellungsDateiName)));
    EXPECT_TRUE(Form1->isVisible());
}

} // namespace
