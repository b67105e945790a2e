/*
 * Builds the settings window and turns its clicks into changes of the global record Einstellungen
 * or into files in the settings folder. Toggling the option saves at once, so Button1 only has to
 * close the dialog. The two document writers share one helper, which calls the hook
 * SchreibeDokumentNach and then refreshes the indicator in Label2. A new value must stand in the
 * record before a save starts, because the settings file is written from the record.
 */
#include "shell/settings_dialog.h"

#include "shell/confirm_dialogs.h"
#include "platform/control_kit.h"
#include "shell/document_hooks.h"
#include "shell/shell_routines.h"
#include "shell/start_state.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The constructor does not set this pointer, so code that uses it must test for null, as
// LadeEinstellungenUndSprache does.
TEinstellDlg *EinstellDlg = nullptr;

TEinstellDlg::TEinstellDlg(QWidget *parent)
    : TKleinerDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("EinstellDlg"));
    setFixedSize(406, 220);

    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(8, 8, 390, 44));
    CheckBox2 = NeuesElement<QCheckBox>(GroupBox1, "CheckBox2", QRect(12, 14, 370, 22));
    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(8, 60, 390, 110));
    Label3 = NeuesElement<QLabel>(GroupBox2, "Label3", QRect(12, 22, 200, 20));
    Label2 = NeuesElement<QLabel>(GroupBox2, "Label2", QRect(216, 22, 80, 20));
    BitBtn3 = NeuesElement<QPushButton>(GroupBox2, "BitBtn3", QRect(12, 48, 366, 26));
    BitBtn4 = NeuesElement<QPushButton>(GroupBox2, "BitBtn4", QRect(12, 78, 180, 26));
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(8, 184, 100, 28));
    Button1 = NeuesElement<QPushButton>(this, "Button1", QRect(298, 184, 100, 28));
    // The two buttons below the visible area serve only as handlers for other callers.
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(8, 316, 100, 28));
    CancelBtn = NeuesElement<QPushButton>(this, "CancelBtn", QRect(120, 316, 100, 28));
    OKBtn->hide();
    CancelBtn->hide();

    // toggled also fires when code changes the tick, so a setChecked that alters the state saves
    // the settings file as well.
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

    Einstellungen.WertetabelleZeigen = false;
    Einstellungen.Weiterarbeiten = false;
    CheckFile();
}

void TEinstellDlg::CheckFile()
{
    // Without a folder Label2 keeps the text it had.
    if (!ErzeugeEinstellungsOrdner())
        return;
    const bool vorhanden = QFileInfo(EinstellungsPfad(VorlageDateiName)).isFile();
    Label2->setText(Sprachtext(vorhanden ? 431 : 432));
    Label2->repaint();
}

// Turns the own template for start and reset on or off, ticks the menus and saves the setting.
void TEinstellDlg::CheckBox2Click()
{
    const bool an = CheckBox2->isChecked();
    Einstellungen.EigeneVorlage = an;
    SetzeMenueHaken({"EigeneVorlagefrStartundReset1", "AltEigeneVorlagefrStartundReset"}, an);
    SpeichereEinstellung();
}

void TEinstellDlg::OKBtnClick()
{
    if (BestaetigungDlg)
        BestaetigungDlg->Label1->setText(Sprachtext(441));
    // Tested here although the writer creates the folder too: its single false could not tell a
    // folder failure, where the dialog stays open, from a failed write, where it closes.
    if (!ErzeugeEinstellungsOrdner()) {
        MeldeEinstellungsFehler();
        return;
    }
    if (!SchreibeEinstellungsdatei())
        MeldeEinstellungsFehler();
    close();
}

void TEinstellDlg::CancelBtnClick()
{
    // Nothing is rolled back: a toggled CheckBox2 has already been saved.
    close();
}

// Explains how to set up and save own start settings as a template.
void TEinstellDlg::BitBtn2Click()
{
    const QString zeilenende = QStringLiteral("\n");
    ZeigeNachricht(Sprachtext(436) + zeilenende + Sprachtext(437) + zeilenende + zeilenende + Sprachtext(438)
                   + zeilenende + Sprachtext(439) + zeilenende + Sprachtext(440));
}

// Opens the help page of the settings dialog.
void TEinstellDlg::BitBtn5Click()
{
    // OeffneBitBtnHinweis takes the address from the tooltip, so it is put there for the call and
    // removed afterwards, or it would show on hovering.
    BitBtn5->setToolTip(Sprachtext(521) + QStringLiteral("/be2.html"));
    OeffneBitBtnHinweis(BitBtn5);
    BitBtn5->setToolTip(QString());
}

void TEinstellDlg::SchreibeDokumentdatei(const char *dateiname, const char *anlass)
{
    // The order matters: the folder must exist before the document is written, and the hook is
    // tested for being set before it is called.
    const bool geschrieben = ErzeugeEinstellungsOrdner() && SchreibeDokumentNach
                             && SchreibeDokumentNach(EinstellungsPfad(dateiname));
    // Each writer passes its own cause, so a failed template is still reported after a failed
    // resume document.
    if (!geschrieben)
        ZeigeInfoEinmal(QLatin1String(anlass), Sprachtext(757), Sprachtext(435));
    CheckFile();
}

// Writes the current document as the one to continue with at the next start.
void TEinstellDlg::BitBtn1Click()
{
    SchreibeDokumentdatei(FortsetzungsDateiName, "Fortsetzung schreiben");
}

// Writes the current document as the template for start and reset.
void TEinstellDlg::BitBtn3Click()
{
    SchreibeDokumentdatei(VorlageDateiName, "Vorlage schreiben");
}
