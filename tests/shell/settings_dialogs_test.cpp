#include "shell_test_fixture.h"

#include "shell/confirm_dialogs.h"
#include "shell/information_dialog.h"
#include "shell/form_labelling.h"
#include "shell/settings_dialog.h"
#include "shell/settings_startup.h"

#include <QAction>
#include <QDesktopServices>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <memory>

// Receives the addresses the program hands to the browser.
class Browser : public QObject {
    Q_OBJECT
public:
    std::vector<QString> geoeffnet;
public slots:
    // Qt calls this slot by the name given as a string in SetUp, so a renamed slot still compiles
    // but no longer receives anything. Since the class is declared in a .cpp file, its meta-object
    // code comes from the .moc include at the end.
    void oeffne(const QUrl &url) { geoeffnet.push_back(url.toString()); }
};

namespace {

// A stand-in for the main window: the menu items whose check marks mirror the options.
std::unique_ptr<QWidget> Hauptfenster()
{
    // The window owns the menu and the menu owns its actions, so deleting the window frees them
    // together.
    auto fenster = std::make_unique<QWidget>();
    fenster->setObjectName(QStringLiteral("Form1"));
    auto *menue = new QMenu(fenster.get());
    for (const char *name : {"ProStart", "AltProStart", "BeDi", "AltBeDi", "EigeneVorlagefrStartundReset1",
                             "AltEigeneVorlagefrStartundReset"}) {
        QAction *a = menue->addAction(QLatin1String(name));
        // Haken finds the actions by object name, not by the text shown in the menu.
        a->setObjectName(QLatin1String(name));
        // Only a checkable action can report itself as checked.
        a->setCheckable(true);
    }
    return fenster;
}

// A missing action counts as not checked. An expected false therefore says something only after
// the same name has given true.
bool Haken(const QWidget &fenster, const char *name)
{
    const QAction *a = fenster.findChild<QAction *>(QLatin1String(name));
    return a && a->isChecked();
}

} // namespace

class SettingsDialogs : public ShellTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first and is taken down last, so its state surrounds the whole
        // life of the dialogs.
        ShellTest::SetUp();
        hauptfenster = Hauptfenster();
        BestaetigungDlg = new TBestaetigungDlg;
        BestaetigungDlg2 = new TBestaetigungDlg2;
        BestaetigungDlg3 = new TBestaetigungDlg3;
        EinstellDlg = new TEinstellDlg;
        // Both schemes are diverted to the recorder, so that no test opens a real browser.
        for (const char *schema : {"http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(schema), &browser, "oeffne");
        BeendenBestaetigt = false;
        // Notes the path even when the write is meant to fail. On success it leaves a real file of
        // three bytes, because the tests and the template indicator look for the file on disk.
        // With dokumentGelingt false the file is not even opened.
        SchreibeDokumentNach = [this](const QString &pfad) {
            geschriebeneDokumente.push_back(pfad);
            QFile f(pfad);
            return dokumentGelingt && f.open(QIODevice::WriteOnly) && f.write("doc") == 3;
        };
    }

    void TearDown() override
    {
        // The pointers are global and outlive the fixture, so they are set to null once their
        // dialogs are gone.
        delete EinstellDlg;
        delete BestaetigungDlg;
        delete BestaetigungDlg2;
        delete BestaetigungDlg3;
        EinstellDlg = nullptr;
        BestaetigungDlg = nullptr;
        BestaetigungDlg2 = nullptr;
        BestaetigungDlg3 = nullptr;
        BeendenBestaetigt = false;
        // The handlers point to the browser member, so they must go before the fixture is
        // destroyed.
        for (const char *schema : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
        ShellTest::TearDown();
    }

    Browser browser;
    std::unique_ptr<QWidget> hauptfenster;
    std::vector<QString> geschriebeneDokumente;
    bool dokumentGelingt = true;
};

TEST_F(SettingsDialogs, ControlsCarryTheirNames)
{
    // Looks up the controls by name as plain widgets, so their type does not matter here. A
    // missing one is reported with its dialog, for example "EinstellDlg.Button1", and the loop
    // goes on.
    const std::pair<QDialog *, std::vector<const char *>> dialoge[] = {
        {EinstellDlg, {"GroupBox1", "CheckBox2", "GroupBox2", "Label3", "Label2", "BitBtn3", "BitBtn4", "BitBtn5",
                       "Button1", "OKBtn", "CancelBtn"}},
        {BestaetigungDlg, {"Shape1", "Image1", "Label1", "OKBtn", "CancelBtn"}},
        {BestaetigungDlg2, {"Shape1", "Image1", "Label1", "OKBtn", "CancelBtn", "Button1", "GroupBox1", "CheckBox1",
                            "Label2", "Label3", "CheckBox2", "Label4"}},
        {BestaetigungDlg3, {"Shape1", "Image1", "Label1", "Label2", "Label3", "Label4", "Label5", "OKBtn"}},
    };
    for (const auto &[dialog, namen] : dialoge)
        for (const char *name : namen)
            EXPECT_NE(dialog->findChild<QWidget *>(QLatin1String(name)), nullptr)
                << dialog->objectName().toStdString() << "." << name;
    EXPECT_EQ(EinstellDlg->objectName(), QStringLiteral("EinstellDlg"));
    EXPECT_EQ(BestaetigungDlg2->objectName(), QStringLiteral("BestaetigungDlg2"));
    // The labelling finds the dialogs and their controls by these names.
    beschriften();
    EXPECT_EQ(EinstellDlg->windowTitle(), QStringLiteral("Start und Reset - Eigene Einstellungen"));
    EXPECT_EQ(BestaetigungDlg2->Label1->text(), QStringLiteral("Möchten Sie Schulmathe beenden?"));
    EXPECT_EQ(BestaetigungDlg2->GroupBox1->title(), QStringLiteral(" Einstellungen "));
    EXPECT_EQ(BestaetigungDlg2->Label4->text(), QStringLiteral("Diesen Dialog nicht mehr zeigen!"));
}

TEST_F(SettingsDialogs, TemplateIndicatorFollowsTheFile)
{
    // No template has been written yet, so the indicator shows entry 432. Once the file exists it
    // shows entry 431.
    EinstellDlg->CheckFile();
    EXPECT_EQ(EinstellDlg->Label2->text(), Sprachtexte[432]);
    EinstellDlg->BitBtn3Click();  // the template writer refreshes the indicator itself
    ASSERT_EQ(geschriebeneDokumente.size(), 1u);
    EXPECT_EQ(geschriebeneDokumente[0], Pfad(VorlageDateiName));
    EXPECT_EQ(EinstellDlg->Label2->text(), Sprachtexte[431]);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(SettingsDialogs, OwnTemplateOptionIsSavedAtOnceAndMirrored)
{
    EinstellDlg->CheckBox2->setChecked(true);
    EXPECT_TRUE(Einstellungen.EigeneVorlage);
    EXPECT_TRUE(Haken(*hauptfenster, "EigeneVorlagefrStartundReset1"));
    EXPECT_TRUE(Haken(*hauptfenster, "AltEigeneVorlagefrStartundReset"));
    // Reads the file back, since the global alone would not prove that the option was saved.
    EXPECT_TRUE(LiesEinstellungen(LiesDatei(EinstellungsDateiName)).EigeneVorlage);

    // With the file removed, a further write on closing would be noticed because the file would be
    // back.
    QFile::remove(Pfad(EinstellungsDateiName));
    EinstellDlg->Button1->click();  // closing writes nothing further
    EXPECT_FALSE(QFile::exists(Pfad(EinstellungsDateiName)));
}

TEST_F(SettingsDialogs, SettingsWriterReportsFailuresAndStaysOpenWithoutFolder)
{
    // Set directly in the global, without a check box, so that only the click on OK can bring it
    // into the file.
    Einstellungen.TonAus = true;
    EinstellDlg->OKBtnClick();
    EXPECT_TRUE(LiesEinstellungen(LiesDatei(EinstellungsDateiName)).TonAus);
    EXPECT_EQ(BestaetigungDlg->Label1->text(), QStringLiteral("Möchten Sie die Einstellungen speichern?"));
    EXPECT_TRUE(meldungen.empty());

    // The folder cannot be created: nothing written, the failure told once.
    QDir(ordner).removeRecursively();
    // A plain file now takes the name of the folder, so the folder cannot be created again and
    // nothing can be written below it.
    QFile sperre(ordner);
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    EinstellDlg->show();
    EinstellDlg->OKBtnClick();
    EXPECT_TRUE(EinstellDlg->isVisible());
    // A second failure adds no second message, and the dialog is still open after the first.
    EinstellDlg->OKBtnClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."));
    EinstellDlg->hide();
}

TEST_F(SettingsDialogs, InformationTextHasFiveLinesWithAGapAfterTheSecond)
{
    EinstellDlg->BitBtn4->click();
    ASSERT_EQ(meldungen.size(), 1u);
    const QStringList zeilen = meldungen[0].second.split(QLatin1Char('\n'));
    // Five text lines and the empty one at index 2 give six parts. The gap moves the later entries
    // by one, so entry 440 is at index 5.
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_EQ(zeilen[0], Sprachtexte[436]);
    EXPECT_EQ(zeilen[1], Sprachtexte[437]);
    EXPECT_EQ(zeilen[2], QString());
    EXPECT_EQ(zeilen[3], Sprachtexte[438]);
    EXPECT_EQ(zeilen[5], Sprachtexte[440]);
}

TEST_F(SettingsDialogs, HelpButtonOpensItsPageAndKeepsNoTooltip)
{
    EinstellDlg->BitBtn5->click();
    ASSERT_EQ(browser.geoeffnet.size(), 1u);
    EXPECT_EQ(browser.geoeffnet[0], QStringLiteral("https://hilfe.schulmathe.invalid/tutorial/be2.html"));
    EXPECT_TRUE(EinstellDlg->BitBtn5->toolTip().isEmpty());
}

TEST_F(SettingsDialogs, FailedResumeDocumentIsReportedOnce)
{
    dokumentGelingt = false;
    EinstellDlg->BitBtn1Click();
    // The second failing click must not add another message.
    EinstellDlg->BitBtn1Click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Information"));
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Eigene Einstellungen konnten nicht gespeichert werden."));
}

TEST_F(SettingsDialogs, QuestionDialogAnswersYesOrNo)
{
    BestaetigungDlg->OKBtn->click();
    EXPECT_EQ(BestaetigungDlg->result(), ModalJa);
    BestaetigungDlg->CancelBtn->click();
    EXPECT_EQ(BestaetigungDlg->result(), ModalNein);
    // Sets the result to ModalJa again, so that the ModalNein below must come from reject and is
    // not left over from the CancelBtn click.
    BestaetigungDlg->OKBtn->click();
    BestaetigungDlg->reject();  // Esc
    EXPECT_EQ(BestaetigungDlg->result(), ModalNein);
}

TEST_F(SettingsDialogs, ExitOptionsWriteNothingDuringStartUp)
{
    // A new dialog starts with gestartet set. While it is set, changing the boxes touches neither
    // the files nor Einstellungen.
    ASSERT_TRUE(BestaetigungDlg2->gestartet);
    BestaetigungDlg2->CheckBox1->setChecked(true);
    BestaetigungDlg2->CheckBox2->setChecked(true);
    EXPECT_FALSE(QFile::exists(Pfad(EinstellungsDateiName)));
    EXPECT_TRUE(geschriebeneDokumente.empty());
    EXPECT_FALSE(Einstellungen.OhneBeendenDialog);
}

TEST_F(SettingsDialogs, ResumeOptionWritesAtOnceEvenWhenTheAnswerIsNo)
{
    // Ends the start-up state, so that changing a box now takes effect at once.
    BestaetigungDlg2->gestartet = false;
    BestaetigungDlg2->CheckBox1->setChecked(true);
    ASSERT_EQ(geschriebeneDokumente.size(), 1u);
    EXPECT_EQ(geschriebeneDokumente[0], Pfad(FortsetzungsDateiName));
    EXPECT_TRUE(QFile::exists(Pfad(FortsetzungsDateiName)));
    EXPECT_TRUE(LiesEinstellungen(LiesDatei(EinstellungsDateiName)).Weiterarbeiten);
    EXPECT_TRUE(Haken(*hauptfenster, "ProStart"));
    EXPECT_TRUE(Haken(*hauptfenster, "AltProStart"));

    BestaetigungDlg2->CancelBtn->click();
    EXPECT_EQ(BestaetigungDlg2->result(), ModalNein);
    EXPECT_EQ(geschriebeneDokumente.size(), 1u);  // "Nein" writes nothing more
    EXPECT_TRUE(LiesEinstellungen(LiesDatei(EinstellungsDateiName)).Weiterarbeiten);

    // Clearing the box saves the option and the check marks but writes no document, so the count
    // stays at 1.
    BestaetigungDlg2->CheckBox1->setChecked(false);
    EXPECT_FALSE(LiesEinstellungen(LiesDatei(EinstellungsDateiName)).Weiterarbeiten);
    EXPECT_FALSE(Haken(*hauptfenster, "ProStart"));
    EXPECT_EQ(geschriebeneDokumente.size(), 1u);
}

TEST_F(SettingsDialogs, HideOptionIsSavedAndMirrored)
{
    // With gestartet still set, the box would change nothing, as the start-up test shows.
    BestaetigungDlg2->gestartet = false;
    BestaetigungDlg2->CheckBox2->setChecked(true);
    EXPECT_TRUE(Einstellungen.OhneBeendenDialog);
    EXPECT_TRUE(Haken(*hauptfenster, "BeDi"));
    EXPECT_TRUE(Haken(*hauptfenster, "AltBeDi"));
    EXPECT_TRUE(LiesEinstellungen(LiesDatei(EinstellungsDateiName)).OhneBeendenDialog);
}

TEST_F(SettingsDialogs, YesWritesTheResumeDocumentWhenAsked)
{
    // With CheckBox1 not ticked, the answer yes writes no document.
    BestaetigungDlg2->OKBtn->click();
    EXPECT_EQ(BestaetigungDlg2->result(), ModalJa);
    EXPECT_TRUE(geschriebeneDokumente.empty());

    BestaetigungDlg2->CheckBox1->setChecked(true);  // still during start-up: no write
    // gestartet holds back the reaction to the box but not the yes button, which looks at the box
    // when it is clicked.
    BestaetigungDlg2->OKBtn->click();
    EXPECT_EQ(BestaetigungDlg2->result(), ModalJa);
    ASSERT_EQ(geschriebeneDokumente.size(), 1u);
    EXPECT_EQ(geschriebeneDokumente[0], Pfad(FortsetzungsDateiName));
}

TEST_F(SettingsDialogs, SaveEndsTheProgramOnlyWhenTheDocumentWasSaved)
{
    int beendet = 0;
    BeendeProgramm = [&] { ++beendet; };
    // The failed save must come first: the counter is never reset, so it has to be 0 after the
    // first round and 1 after the second.
    for (const bool gespeichert : {false, true}) {
        SpeichereDokument = [gespeichert] { return gespeichert; };
        BestaetigungDlg2->Button1->click();
        // The dialog answers no in both rounds. The program is ended through BeendeProgramm and
        // BeendenBestaetigt, not through the dialog's result.
        EXPECT_EQ(BestaetigungDlg2->result(), ModalNein);
        EXPECT_EQ(BeendenBestaetigt, gespeichert);
        EXPECT_EQ(beendet, gespeichert ? 1 : 0);
    }
}

TEST_F(SettingsDialogs, StartReadsTheSettingsAndFillsTheTableInTheirLanguage)
{
    // The language is the byte at offset 28 of the settings image. The file must be written before
    // the call below, which reads it and fills the text table.
    QByteArray bild(152, '\0');
    bild[28] = 1;  // English
    SchreibeDatei(EinstellungsDateiName, bild);
    LadeEinstellungenUndSprache();
    EXPECT_EQ(Einstellungen.Sprache, 1);
    // The decimal separator follows the language too, so English gives a point.
    EXPECT_EQ(DecimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(Sprachtexte[294], QStringLiteral("Would you like to quit Schulmathe?"));
    EXPECT_EQ(EinstellDlg->Label2->text(), Sprachtexte[432]);  // the template indicator in English
    EXPECT_TRUE(meldungen.empty());
}

// The question and information boxes fit their texts when they show: a long question pushes
// the buttons down inside a taller box, a long line widens the box, and a short text takes the
// box back to its own size.
TEST_F(SettingsDialogs, MessageBoxesFitTheirTextsWhenShown)
{
    // Its own size with a short question, as the window system gives it.
    BestaetigungDlg->Label1->setText(QStringLiteral("Reset?"));
    BestaetigungDlg->show();
    const QSize eigen = BestaetigungDlg->size();
    BestaetigungDlg->hide();
    const QString lang = QStringLiteral("Sollen alle Eingaben dieses Moduls gelöscht und das Modul "
                                        "zurückgesetzt werden? Die Zeichnung und die Tabellen werden "
                                        "dabei ebenfalls geleert, und ein Zurück gibt es nicht.");
    // heightForWidth gives the height the wrapped text needs at the label's present width, so a
    // smaller label would cut it off. The buttons must lie inside the box and must not overlap the
    // text.
    const auto pruefe = [](QDialog *box, QLabel *text) {
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << box->objectName().toStdString();
        EXPECT_TRUE(box->rect().contains(text->geometry()));
        for (QPushButton *knopf : box->findChildren<QPushButton *>()) {
            EXPECT_TRUE(box->rect().contains(knopf->geometry())) << knopf->objectName().toStdString();
            EXPECT_FALSE(knopf->geometry().intersects(text->geometry())) << knopf->objectName().toStdString();
        }
    };
    BestaetigungDlg->Label1->setText(lang);
    BestaetigungDlg->show();
    pruefe(BestaetigungDlg, BestaetigungDlg->Label1);
    EXPECT_GT(BestaetigungDlg->height(), eigen.height());
    // Equal limits fix the size of the box. They have to be set anew for the next text, or the
    // short one below could not bring the box back to its own size.
    EXPECT_EQ(BestaetigungDlg->minimumSize(), BestaetigungDlg->maximumSize());
    BestaetigungDlg->hide();
    BestaetigungDlg->Label1->setText(QStringLiteral("Reset?"));
    BestaetigungDlg->show();
    EXPECT_EQ(BestaetigungDlg->size(), eigen);
    BestaetigungDlg->hide();

    TInformationDlg info;
    // Three copies of the long text with blank lines between them make this box grow much further
    // than a single question does.
    info.Label1->setText(lang + QStringLiteral("\n\n") + lang + QStringLiteral("\n\n") + lang);
    info.show();
    pruefe(&info, info.Label1);
    info.hide();

    // This box grows in width where the others grow in height, so its starting width is kept for
    // comparison.
    const int breit = BestaetigungDlg3->width();
    BestaetigungDlg3->Label1->setText(lang);
    BestaetigungDlg3->show();
    EXPECT_GT(BestaetigungDlg3->width(), breit);
    EXPECT_TRUE(BestaetigungDlg3->rect().contains(BestaetigungDlg3->Label1->geometry()));
    // The label must be at least as wide as its size hint, so that the long line is not cut off.
    EXPECT_GE(BestaetigungDlg3->Label1->width(), BestaetigungDlg3->Label1->sizeHint().width());
    BestaetigungDlg3->hide();
}

TEST_F(SettingsDialogs, CopyInformationBoxAnswersOk)
{
    // This box has no CancelBtn. Its OK gives the same result value as a yes in the question
    // dialogs.
    BestaetigungDlg3->OKBtn->click();
    EXPECT_EQ(BestaetigungDlg3->result(), ModalJa);
}

#include "settings_dialogs_test.moc"
