/*
 * Runs the print options dialog around one print job. Zeige prepares the controls from the job and
 * runs the dialog modally; OK computes the picture first if the job is a fractal, hides the
 * dialog, prints through BDruckClick and then ends in the same clean-up as Abbrechen. That
 * clean-up puts back what the options changed in the graph window, and offen_ makes it run once
 * per opening whichever way the dialog is left. drucken_ carries a stop from the Stop button back
 * to the waiting OK handler, and the global DruckBitmap hands the fractal picture to the print
 * job.
 */
#include "export/print_dialog.h"

#include "platform/core/number_text.h"
#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "document/module_numbers.h"
#include "export/picture_export.h"
#include "export/print_job.h"
#include "platform/control_kit.h"
#include "platform/core/numbers.h"
#include "shell/help_link.h"
#include "shell/print_requests.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TDruckDlg *DruckDlg = nullptr;


TDruckDlg::TDruckDlg(QWidget *parent)
    : TKleinerDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    DruckDlg = this;
    setObjectName(QStringLiteral("DruckDlg"));
    setWindowTitle(QStringLiteral("Drucken von Grafik und Wertetabelle..."));
    setFixedSize(470, 250);
    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", {8, 8, 454, 84}, " Optionen ");
    CB1 = NeuesElement<QCheckBox>(GroupBox1, "CB1", {12, 24, 430, 22}, "mit Wertetabelle von ");
    CB4 = NeuesElement<QCheckBox>(GroupBox1, "CB4", {12, 52, 430, 22},
                         "mit Kopf (Überschrift und Funktionsgleichungen)");
    CB1->setChecked(true);
    CB4->setChecked(true);
    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", {8, 100, 454, 96}, " Optionen Schwarz-Weiß-Drucker  ");
    CB3 = NeuesElement<QCheckBox>(GroupBox2, "CB3", {12, 26, 430, 22},
                         "schwarze Gitterlinien (empfohlen für SW-Druck)");
    CB2 = NeuesElement<QCheckBox>(GroupBox2, "CB2", {12, 56, 430, 22}, "Graphik schwarz-weiss ");
    // Takes the same rectangle as GroupBox2; Bereite shows one of the two, depending on whether
    // the job is a fractal.
    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", {8, 100, 454, 96},
                               " Berechnen der Bitmap für den Drucker ");
    StopButton = NeuesElement<QPushButton>(GroupBox3, "StopButton", {12, 24, 80, 26}, "Stop");
    StopButton->setEnabled(false);
    MeldeStoppknopf(StopButton);
    ProgressBar1 = NeuesElement<QProgressBar>(GroupBox3, "ProgressBar1", {100, 26, 340, 20});
    ProgressBar1->setRange(0, 100);
    Label7 = NeuesElement<QLabel>(GroupBox3, "Label7", {12, 56, 220, 18}, "Vergangen (Std., Min., Sek.)");
    VergZeitLabel = NeuesElement<QLabel>(GroupBox3, "VergZeitLabel", {240, 56, 100, 18}, "00:00:00");
    Label8 = NeuesElement<QLabel>(GroupBox3, "Label8", {12, 74, 220, 18}, "Restzeit (Std., Min., Sek.)");
    VerbleibZeitLabel = NeuesElement<QLabel>(GroupBox3, "VerbleibZeitLabel", {240, 74, 100, 18}, "??:??:??");
    GroupBox3->hide();
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", {150, 212, 100, 28}, "OK");
    OKBtn->setDefault(true);
    CancelBtn = NeuesElement<QPushButton>(this, "CancelBtn", {258, 212, 100, 28}, "Abbrechen");
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", {366, 212, 96, 28}, "Hilfe");

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(StopButton, &QPushButton::clicked, this, [this] { StopButtonClick(); });
    // Lets eventFilter see the pointer enter and leave the button.
    StopButton->installEventFilter(this);
    // clicked, unlike toggled, is not emitted by setChecked, so Bereite can untick CB2 and CB3
    // without touching the graph. Code that unticks them and wants the effect must call the
    // handler itself, as CancelBtnClick does.
    connect(CB2, &QCheckBox::clicked, this, [this] { CB2Click(); });
    connect(CB3, &QCheckBox::clicked, this, [this] { CB3Click(); });
    connect(BitBtn5, &QPushButton::clicked, this,
            [] { OeffneWebAdresse(Sprachtext(521) + QStringLiteral("/bd7.html")); });
    altlinemode = QStringLiteral("0");
    SetzeSchliessknopf(true);
}

void TDruckDlg::Bereite(const TDruckauftrag &auftrag)
{
    // From here on the clean-up in CancelBtnClick is due.
    offen_ = true;
    farbigVorher_ = !Graphik || !Graphik->CB2 || Graphik->CB2->isChecked();
    // The table option shows only while the job can print its table: the value table, the
    // geometry info table or a fractal print's info table.
    const bool tabelle = auftrag.fraktal                   ? bool(Dienste().Form36_Tabelle)
                         : Einstellungen.ModulGeometrie ? bool(Dienste().Form23_Tabelle)
                                                        : true;
    // Hiding the box also switches the table off: GibDruckoptionen ignores the tick of a hidden
    // CB1.
    CB1->setVisible(auftrag.cb1Sichtbar && tabelle);
    // An empty text leaves the present caption as it is.
    if (!auftrag.cb1Text.isEmpty())
        CB1->setText(auftrag.cb1Text);
    if (!auftrag.cb4Text.isEmpty())
        CB4->setText(auftrag.cb4Text);
    if (!auftrag.titel.isEmpty())
        setWindowTitle(auftrag.titel);
    GroupBox3->setVisible(auftrag.fraktal);
    GroupBox2->setVisible(!auftrag.fraktal);
    CB3->setVisible(auftrag.cb3Sichtbar);
    CB2->setChecked(false);
    CB3->setChecked(false);
    SetzeFortschrittZurueck();
}

void TDruckDlg::Zeige(const TDruckauftrag &auftrag)
{
    Bereite(auftrag);
    exec();
    // However the dialog was left, "farbig" is as before and black grid lines are undone.
    if (offen_)
        CancelBtnClick();
}

// Black and white: unticks the graph window's colour box while ticked, and ticks it again after.
void TDruckDlg::CB2Click()
{
    if (Graphik && Graphik->CB2)
        Graphik->CB2->setChecked(!CB2->isChecked());
}

// While ticked, drops the colour from the graph's line mode for printing; unticked restores it.
void TDruckDlg::CB3Click()
{
    if (!Graphik)
        return;
    if (CB3->isChecked()) {
        // Has to be saved before the line mode is changed; StelleNachDruckWiederHer reads the
        // saved value as well.
        altlinemode = Graphik->linemode;
        const QString code = Graphik->linemode;
        // Keeps the first character and puts a blank in the second place: "3x" becomes "3 ", and
        // an empty code becomes "1 ".
        Graphik->linemode = (code.isEmpty() ? QStringLiteral("1") : code.left(1)) + QLatin1Char(' ');
    } else {
        Graphik->linemode = altlinemode;
    }
    Graphik->GraphikResize(Graphik);
    if (Graphik->ComboStrich)
        Graphik->ComboStrich->update();
}

namespace {

bool MenuepunktGehakt(const char *name)
{
    const QAction *haken = GibElement<QAction>(Form1, QLatin1String(name));
    // A menu item that is not found counts as unticked, so its table window gets hidden.
    return haken && haken->isChecked();
}

void Verberge(const char *formular)
{
    if (QWidget *fenster = GibFormular(QLatin1String(formular)))
        fenster->hide();
}

} // namespace

void VerbergeUngewuenschteTabellen(bool wertOderGeometrie, bool stochastik)
{
    if (wertOderGeometrie) {
        if (Einstellungen.ModulGeometrie) {
            if (!MenuepunktGehakt("InfotabelleGeometrie1"))
                Verberge("Form23");
        } else if (!MenuepunktGehakt("Wertetabelle1")) {
            Verberge("Form2");
        }
    }
    if (!MenuepunktGehakt("Fraktale1"))
        Verberge("Form36");
    // Here the value table goes even if its menu item is ticked.
    if (stochastik)
        Verberge("Form2");
}

// Qt hides a window when its flags change, so a caller that wants it to stay on screen must call
// show() afterwards. CustomizeWindowHint switches off the default title bar buttons, which is what
// lets the close flag decide.
void TDruckDlg::SetzeSchliessknopf(bool an)
{
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowFlag(Qt::WindowCloseButtonHint, an);
}

bool TDruckDlg::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // While the picture is computed the pointer is the hourglass, except over Stop.
    if (objekt == StopButton && StopButton->isEnabled() && QApplication::overrideCursor()) {
        if (ereignis->type() == QEvent::Enter)
            QApplication::changeOverrideCursor(Qt::ArrowCursor);
        else if (ereignis->type() == QEvent::Leave)
            QApplication::changeOverrideCursor(Qt::WaitCursor);
    }
    // The event is passed on in either case; the filter changes the pointer and swallows nothing
    // itself.
    return TKleinerDialog::eventFilter(objekt, ereignis);
}

void TDruckDlg::StopButtonClick()
{
    if (Form1) {
        Form1->stop = true;
        Form1->ausgabestopp = true;
    }
    // Tells the waiting OKBtnClick that the missing picture is the user's wish, so it neither
    // reports a failure nor prints.
    drucken_ = false;
}

void TDruckDlg::SetzeFortschrittZurueck()
{
    ProgressBar1->setValue(0);
    VergZeitLabel->setText(QStringLiteral("00:00:00"));
    VerbleibZeitLabel->setText(QStringLiteral("??:??:??"));
}

bool TDruckDlg::berechneBitmap()
{
    // Emptied first, so each early return leaves no picture from an earlier run.
    DruckBitmap = QImage();
    if (!Graphik)
        return false;
    // v1 is the upper edge and v2 the lower one. A range of 16 x 12 cm gives 1920 x 1440 pixels.
    const long long w = (long long)(Graphik->u2 - Graphik->u1) * 120;
    const long long h = (long long)(Graphik->v1 - Graphik->v2) * 120;
    QImage bild;
    // An empty or reversed range or a side of 100000 pixels or more leaves the image null, as does
    // a failed allocation, so one test below covers them.
    if (w > 0 && h > 0 && w < 100000 && h < 100000)
        bild = QImage(int(w), int(h), QImage::Format_RGB32);
    if (bild.isNull())
        return false;
    bild.fill(Qt::white);
    QElapsedTimer uhr;
    uhr.start();
    const auto fortschritt = [this, &uhr](int spalte, int breite) {
        if (breite <= 0)
            return;
        ProgressBar1->setValue(spalte * 100 / breite);
        const qint64 e = uhr.elapsed();
        VergZeitLabel->setText(FormatiereDauer(e));
        // The remaining time assumes equal time per column: 30 s for 300 of 1200 columns gives 30
        // * 1200 / 300 - 30 = 90 s. Column 0 is left out because it would divide by zero.
        if (spalte > 0)
            VerbleibZeitLabel->setText(FormatiereDauer(e * breite / spalte - e));
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool fertig = false;
    const bool da = Rufe(Dienste().ZeichneFraktalbild, bild, fortschritt, fertig);
    QApplication::restoreOverrideCursor();
    // A picture that was not finished is dropped, never printed in part.
    if (!da || !fertig)
        return false;
    DruckBitmap = bild;
    return true;
}

void TDruckDlg::OKBtnClick()
{
    drucken_ = true;
    const bool fraktal = Graphik && Graphik->fraktaldruck;
    if (fraktal) {
        // While the picture is computed the dialog cannot be closed; Stop is the way out.
        const bool sichtbar = isVisible();
        SetzeSchliessknopf(false);
        // The flag change has just hidden the window; without this the progress and the Stop
        // button would not be seen.
        if (sichtbar)
            show();
        StopButton->setEnabled(true);
        OKBtn->setEnabled(false);
        CancelBtn->setEnabled(false);
        const bool gelungen = berechneBitmap();
        VerarbeiteNachrichten();
        // Needs no show() this time, as the dialog is hidden below anyway.
        SetzeSchliessknopf(true);
        StopButton->setEnabled(false);
        OKBtn->setEnabled(true);
        CancelBtn->setEnabled(true);
        // drucken_ is still true only if Stop was not pressed, so a stopped computation gets no
        // message.
        if (!gelungen && drucken_) {
            // The picture could not be computed: say so and print nothing.
            ZeigeInfo(Sprachtext(757), Einstellungen.Sprache == 1
                                            ? QStringLiteral("The picture for the printer could not be computed; nothing was printed.")
                                            : QStringLiteral("Das Bild für den Drucker konnte nicht berechnet werden; es wurde nichts gedruckt."));
            drucken_ = false;
        }
    }
    // The dialog stays on top of other windows, so it goes before BDruckClick asks for the
    // printer. The clean-up must wait until after printing, because the job still reads the check
    // boxes and the changed colours and grid lines.
    hide();
    if (drucken_) {
        BDruckClick();
        VerbergeUngewuenschteTabellen(true, false);
    }
    // Releases the picture, so that a later job cannot print it again.
    DruckBitmap = QImage();
    SetzeFortschrittZurueck();
    CancelBtnClick();
}

void TDruckDlg::StelleFarbeWiederHer()
{
    if (Graphik && Graphik->CB2 && Graphik->CB2->isChecked() != farbigVorher_)
        Graphik->CB2->setChecked(farbigVorher_);
}

void TDruckDlg::CancelBtnClick()
{
    if (!offen_)
        return;
    // Cleared before the work, so a call that arrives during or after the clean-up returns at
    // once.
    offen_ = false;
    const bool fraktal = Graphik && Graphik->fraktaldruck;
    VerbergeUngewuenschteTabellen(!fraktal,
                                  Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == mStochastik);
    // This also happens after a successful fractal print, since OKBtnClick ends here too.
    if (fraktal && Form1) {
        Form1->stop = true;
        Form1->ausgabestopp = true;
        drucken_ = false;
    }
    if (CB3->isChecked()) {
        // setChecked does not emit clicked, so the line mode is put back by the explicit call,
        // which finds the box unticked.
        CB3->setChecked(false);
        CB3Click();
    }
    StelleFarbeWiederHer();
    // After OK the dialog is already hidden and done() is skipped.
    if (isVisible())
        done(QDialog::Rejected);
}

void TDruckDlg::reject()
{
    CancelBtn->click();
}

void TDruckDlg::closeEvent(QCloseEvent *event)
{
    CancelBtnClick();
    TKleinerDialog::closeEvent(event);
}

QWidget *ErzeugeDruckDlg()
{
    return new TDruckDlg;
}

void InstalliereDruckdienste()
{
    // The entries look DruckDlg up when they are called, so they may be installed before the
    // dialog exists and do nothing until then.
    TDienste &d = Dienste();
    d.DruckDlg_Zeige = [](const TDruckauftrag &auftrag) {
        if (DruckDlg)
            DruckDlg->Zeige(auftrag);
    };
    d.Graphik_BDruckClick = [] { BDruckClick(); };
    d.DruckDlg_HakeTabelleAn = [] {
        if (DruckDlg)
            DruckDlg->CB1->setChecked(true);
    };
}
