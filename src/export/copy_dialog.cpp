/*
 * Builds a modal dialog with a copy page, a table page and a save page, and sends the user's
 * choice to the matching export routine. Zeige calls Bereite, which fits the pages to the request
 * and to the current view, then runs the dialog. OKBtnClick reads the page and radio buttons,
 * hides the dialog and exports. OK, cancel and Escape all end in CancelBtnClick, which takes back
 * the black grid lines that CB3Click writes into the shared Graphik object. Bereite must therefore
 * run before each showing, and the grid must stay changed until the export has returned.
 */
#include "export/copy_dialog.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "export/picture_export.h"
#include "export/picture_rules.h"
#include "export/value_table_export.h"
#include "export/value_table_window.h"
#include "platform/control_kit.h"
#include "shell/control_texts.h"
#include "shell/help_link.h"
#include "shell/print_requests.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Stays null until a TKopierDlg is constructed; the constructor enters itself here, so a second
// instance would take the place of the first.
TKopierDlg *KopierDlg = nullptr;

namespace {

// The tab index is compared directly with the module constants, so the order of the tabs has to
// match them. Without a main window or tab set the answer is mFunktionen.
int Modul()
{
    return Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : mFunktionen;
}

// Looks the button up by its object name. A missing element, or one that is not a button, counts
// as not pressed.
bool Unten(QWidget *fenster, const char *name)
{
    auto *b = GibElement<QAbstractButton>(fenster, QLatin1String(name));
    return b && b->isChecked();
}

// The animator runs only in the surface view of "Funktionen" with its rotation switched on.
void SetzeAnimator()
{
    // Can be called at any time: without a graph window or animator it does nothing, and in every
    // state other than the rotating surface view it stops the animator.
    if (!Graphik || !Graphik->Animator)
        return;
    const bool an = Modul() == mFunktionen && Form1 && Form1->ksid4 && Form1->ksid4->isChecked()
                    && Unten(Graphik, "Rot3DB");
    if (an)
        Graphik->Animator->start();
    else
        Graphik->Animator->stop();
}

void OeffneHilfe()
{
    // Text 521 serves as the base address and has to come without a trailing slash, since the path
    // appended here begins with one.
    OeffneWebAdresse(Sprachtext(521) + QStringLiteral("/bd1.html"));
}

// "Hilfe und Tipps": the help on the copy options, modal.
void ZeigeKopiertipps()
{
    if (TippsDlg)
        TippsDlg->exec();
}

} // namespace

bool IstDreiDAnsicht()
{
    // The view is read afresh on each call. The dialog adapts to it only in FormShow, so a later
    // change of view shows up at the next Bereite.
    const int modul = Modul();
    return modul == mRaummodul
           || (modul == mFunktionen && Form1 && Form1->ksid4 && Form1->ksid4->isChecked());
}

TKopierDlg::TKopierDlg(QWidget *parent)
    : TKleinerDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    KopierDlg = this;
    setObjectName(QStringLiteral("KopierDlg"));
    setWindowTitle(QStringLiteral("Kopieren der Graphen und der Wertetabelle ..."));
    setFixedSize(560, 262);

    // The table page is created second although it is named TabSheet3. Bereite hides it by index
    // 1, so changing this order would hide the wrong page.
    Formeltab = NeuesElement<QTabWidget>(this, "Formeltab", {6, 6, 548, 212});
    TabSheet1 = NeueReiterseite(Formeltab, QStringLiteral("TabSheet1"), QStringLiteral("Kopieren der Grafik"));
    TabSheet3 = NeueReiterseite(Formeltab, QStringLiteral("TabSheet3"), QStringLiteral("Kopieren der Tabelle"));
    TabSheet2 = NeueReiterseite(Formeltab, QStringLiteral("TabSheet2"), QStringLiteral("Speichern der Grafik"));

    // Copy the graph.
    GroupBox1 = NeuesElement<QGroupBox>(TabSheet1, "GroupBox1", {8, 6, 526, 112},
                               " Kopieren der Graphen in die Zwischenablage ");
    R3 = NeuesElement<QRadioButton>(GroupBox1, "R3", {12, 22, 500, 20},
                           "als Bitmap für Druck und  Präsentationen ...");
    R1 = NeuesElement<QRadioButton>(GroupBox1, "R1", {12, 46, 500, 20},
                           "als Metadatei für die Textverarbeitung ...");
    Label1 = NeuesElement<QLabel>(GroupBox1, "Label1", {30, 66, 480, 18}, "(empfohlen für pdf-Erstellung)");
    CB3 = NeuesElement<QCheckBox>(GroupBox1, "CB3", {12, 86, 500, 20},
                         "schwarze Gitterlinien (empfohlen für SW-Druck)");
    R3->setChecked(true);
    BitBtn1 = NeuesElement<QPushButton>(TabSheet1, "BitBtn1", {8, 128, 160, 28}, "Hilfe und Tipps");

    // Copy the table.
    GroupBox2 = NeuesElement<QGroupBox>(TabSheet3, "GroupBox2", {8, 6, 526, 112}, " Kopieren der Wertetabelle ");
    R5 = NeuesElement<QRadioButton>(GroupBox2, "R5", {12, 22, 500, 20}, "in die Zwischenablage ...");
    R2 = NeuesElement<QRadioButton>(GroupBox2, "R2", {12, 46, 500, 20}, "Senden der Wertetabelle an Excel ...");
    R4 = NeuesElement<QRadioButton>(GroupBox2, "R4", {12, 70, 500, 20}, "Senden der Wertetabelle an Word ...");
    R5->setChecked(true);
    BitBtn2 = NeuesElement<QPushButton>(TabSheet3, "BitBtn2", {8, 128, 160, 28}, "Hilfe und Tipps");
    BitBtn2->hide();

    // Save the graph.
    GroupBox3 = NeuesElement<QGroupBox>(TabSheet2, "GroupBox3", {4, 4, 170, 170},
                               " Speichern der Grafik in eine Bilddatei ");
    RadioButton2 = NeuesElement<QRadioButton>(GroupBox3, "RadioButton2", {8, 24, 156, 20}, "PNG (*.png)");
    TransparentBox = NeuesElement<QCheckBox>(GroupBox3, "TransparentBox", {26, 46, 138, 20}, "transparent");
    RadioButton3 = NeuesElement<QRadioButton>(GroupBox3, "RadioButton3", {8, 72, 156, 20}, "JPEG (*.jpg)");
    RadioButton1 = NeuesElement<QRadioButton>(GroupBox3, "RadioButton1", {8, 96, 156, 20}, "Bitmap (*.bmp)");
    RadioButton2->setChecked(true);
    GroupBox4 = NeuesElement<QGroupBox>(TabSheet2, "GroupBox4", {178, 4, 232, 170}, " Auflösung ");
    // Each row ties a member pointer to its object name and label, so one loop creates, stores and
    // connects all the buttons. The dpi figures are pixels per cm times 2.54: 130 gives about 330,
    // 500 gives 1270. Note that B1000 is labelled 500 Pixel/cm.
    const struct
    {
        QRadioButton *TKopierDlg::*feld;
        const char *name, *text;
    } aufloesungen[] = {
        {&TKopierDlg::B65, "B65", "  165 dpi    (  65 Pixel/cm)"},
        {&TKopierDlg::B130, "B130", "  330 dpi  (130 Pixel/cm)"},
        {&TKopierDlg::B200, "B200", "  508 dpi    (200 Pixel/cm)"},
        {&TKopierDlg::B260, "B260", "  660 dpi    (260 Pixel/cm)"},
        {&TKopierDlg::B400, "B400", "1016 dpi    (400 Pixel/cm)"},
        {&TKopierDlg::B1000, "B1000", "1270 dpi    (500 Pixel/cm)"},
    };
    int zeile = 0;
    for (const auto &a : aufloesungen) {
        // Rows are 23 apart and start at 22, so the sixth button sits at 22 + 23 * 5 = 137 and
        // ends at 157, inside the group box height of 170.
        this->*a.feld = NeuesElement<QRadioButton>(GroupBox4, a.name, {8, 22 + 23 * zeile++, 220, 20}, a.text);
        connect(this->*a.feld, &QRadioButton::clicked, this, [this] { B65Click(); });
    }
    B130->setChecked(true);
    GroupBox6 = NeuesElement<QGroupBox>(TabSheet2, "GroupBox6", {414, 4, 124, 170}, "Größe");
    MB = NeuesElement<QLabel>(GroupBox6, "MB", {8, 24, 110, 20}, "");
    Label11 = NeuesElement<QLabel>(GroupBox6, "Label11", {8, 46, 110, 20}, "Megapixel");
    maxLabel = NeuesElement<QLabel>(GroupBox6, "maxLabel", {8, 100, 110, 20}, "max. 38 Mp");

    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", {240, 226, 100, 28}, "OK");
    OKBtn->setDefault(true);
    CancelBtn = NeuesElement<QPushButton>(this, "CancelBtn", {348, 226, 100, 28}, "Abbrechen");
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", {456, 226, 96, 28}, "Hilfe");

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    for (QPushButton *tipps : {BitBtn1, BitBtn2})
        connect(tipps, &QPushButton::clicked, this, [] { ZeigeKopiertipps(); });
    connect(BitBtn5, &QPushButton::clicked, this, [] { OeffneHilfe(); });
    for (QRadioButton *r : {R5, RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::clicked, this, [this] { R5Click(); });
    connect(CB3, &QCheckBox::clicked, this, [this] { CB3Click(); });
    // setChecked does not emit clicked, so the preselected B130 has not filled the megapixel
    // label; this call does, provided Graphik already exists.
    B65Click();
}

void TKopierDlg::Bereite(const TExportauftrag &auftrag)
{
    tabelle_ = auftrag.tabellenseite;
    SetzeReiterSichtbar(Formeltab, 1, tabelle_);
    CB3->setVisible(auftrag.cb3Sichtbar);
    if (auftrag.speicherseite)
        Formeltab->setCurrentWidget(TabSheet2);
    // The page from the previous use stays current unless the save page was requested. If its tab
    // is now hidden, the dialog falls back to the copy page.
    if (!Formeltab->isTabVisible(Formeltab->currentIndex()))
        Formeltab->setCurrentIndex(0);
    // Has to follow the setVisible call for CB3: FormShow hides CB3 in the 3D views but never
    // shows it again, so the reverse order could bring it back there.
    FormShow();
    B65Click();
}

void TKopierDlg::Zeige(const TExportauftrag &auftrag)
{
    Bereite(auftrag);
    exec();
}

int TKopierDlg::Aufloesung() const
{
    // The order must match Bildaufloesungen entry by entry: with B200 checked, i is 2 and the
    // third entry is returned. The loop runs to the size of that list, so an entry added there
    // needs a button here too.
    const QRadioButton *knoepfe[] = {B65, B130, B200, B260, B400, B1000};
    for (std::size_t i = 0; i < Bildaufloesungen.size(); ++i)
        if (knoepfe[i]->isChecked())
            return Bildaufloesungen[i];
    return KopierAufloesung;
}

bool TKopierDlg::Kopierseite() const
{
    return Formeltab->currentWidget() == TabSheet1;
}

// The resolution buttons: shows how many megapixels the copy will have at the chosen resolution.
void TKopierDlg::B65Click()
{
    // Aufloesung falls back to a default when no button is checked, so the selection is tested
    // here first; without one the label keeps its old text.
    const QRadioButton *knoepfe[] = {B65, B130, B200, B260, B400, B1000};
    bool gewaehlt = false;
    for (const QRadioButton *k : knoepfe)
        gewaehlt = gewaehlt || k->isChecked();
    if (!gewaehlt || !Graphik)
        return;
    // The height is v1 - v2, the reverse of the width's order, so it is positive when v1 is the
    // larger value.
    MB->setText(GibMegapixelText(Graphik->u2 - Graphik->u1, Graphik->v1 - Graphik->v2, Aufloesung()));
}

// Shows the transparency option only while "PNG (*.png)" is chosen.
void TKopierDlg::R5Click()
{
    // Uses isHidden rather than isVisible because Bereite calls this before the dialog is on
    // screen, when isVisible would be false for every child.
    TransparentBox->setVisible(RadioButton2->isChecked() && !RadioButton2->isHidden());
}

// While ticked, drops the colour from the graph's line mode for the copy; unticked restores it.
void TKopierDlg::CB3Click()
{
    if (!Graphik)
        return;
    if (CB3->isChecked()) {
        // Keeps the full code and leaves only its first character plus a space: "24" is saved and
        // becomes "2 ", an empty code becomes "1 ". Call this once per change of the box, as a
        // second call while ticked would save the shortened code over the original.
        altlinemode = Graphik->linemode;
        const QString code = Graphik->linemode;
        Graphik->linemode = (code.isEmpty() ? QStringLiteral("1") : code.left(1)) + QLatin1Char(' ');
    } else if (!altlinemode.isEmpty()) {
        Graphik->linemode = altlinemode;
        altlinemode.clear();
    }
    Graphik->GraphikResize(Graphik);
    if (Graphik->ComboStrich)
        Graphik->ComboStrich->update();
}

void TKopierDlg::FormShow()
{
    // The places at the dialog's present scale: SVG takes PNG's, JPEG has its own.
    if (IstDreiDAnsicht()) {
        RadioButton3->move(RadioButton2->pos());
        RadioButton3->setText(QStringLiteral("SVG (*.svg)"));
        // PNG is about to be hidden, so a checked PNG passes its selection on to SVG; a checked
        // bitmap stays as it is.
        if (RadioButton2->isChecked())
            RadioButton3->setChecked(true);
        RadioButton2->hide();
        TransparentBox->hide();
        CB3->hide();
    } else {
        // 72 is the unscaled height the constructor gave this button, so it has to be scaled here.
        // Both values must change together.
        RadioButton3->move(RadioButton2->x(), SkaliereLaenge(72, IstSkaliert(this)));
        RadioButton3->setText(QStringLiteral("JPEG (*.jpg)"));
        // Must come before R5Click, which keeps the transparency box hidden as long as the PNG
        // button is hidden.
        RadioButton2->show();
        R5Click();
    }
}

void TKopierDlg::OKBtnClick()
{
    // While this is set, closeEvent skips CancelBtnClick, so a close during the export cannot
    // restore the grid lines too early.
    schliesst_ = true;
    // Read before the export starts, because VerarbeiteNachrichten below lets other events run
    // that could change the tab.
    const int modul = Modul();
    QWidget *seite = Formeltab->currentWidget();
    if (seite == TabSheet1) {
        // Hatched circles come out as a bitmap only.
        if (R1->isChecked() && Form1 && !(Form1->ksid4 && Form1->ksid4->isChecked())
            && SchraffierteKreise()) {
            // ExportiereGrafik receives no argument for the format, so the switch to bitmap is
            // made in the radio buttons before it is called.
            R3->setChecked(true);
            ZeigeInfo(Sprachtext(757), Sprachtext(158) + QLatin1Char(' ') + Sprachtext(159));
        }
        hide();
        ExportiereGrafik();
    } else if (seite == TabSheet3) {
        hide();
        // The clipboard is the default: it is used whenever neither R2 nor R4 is checked.
        const TExportziel ziel = R2->isChecked() ? TExportziel::Tabellenblatt
            : R4->isChecked()                    ? TExportziel::Textverarbeitung
                                                 : TExportziel::Zwischenablage;
        if (modul == mGeometrie || modul == mFraktale) {
            // These modules have no value table: the geometry info table is shown and its cells go
            // straight to the chosen target.
            if (QWidget *tabelle = GibFormular(QStringLiteral("Form23"))) {
                tabelle->show();
                // Lets the table window handle its pending events before its cells are fetched.
                VerarbeiteNachrichten();
            }
            if (Dienste().Form23_Tabelle) {
                const QList<QStringList> zeilen = Dienste().Form23_Tabelle();
                SendeTabelle(TTabellenzellen(zeilen.begin(), zeilen.end()), ziel);
            }
        } else {
            ZeigeWertetabellenExportdialog(ziel);
            if (QWidget *tabelle = GibFormular(QStringLiteral("Form2"))) {
                tabelle->show();
                if (Form2)
                    Form2->Wertetabelle();
            }
        }
    } else {
        hide();
        // RadioButton3 means JPEG in the plane views and SVG in the 3D views; both go through
        // alsJPEG1Click. PNG counts only while its button is not hidden.
        if (RadioButton3->isChecked())
            alsJPEG1Click();
        else if (RadioButton2->isChecked() && !RadioButton2->isHidden())
            alsPng1Click();
        else
            alsBitmap1Click();
    }
    SetzeAnimator();
    schliesst_ = false;
    // Shares the clean-up with cancelling. The dialog is already hidden, so only the grid lines
    // and the animator are dealt with and done is not called.
    CancelBtnClick();
}

void TKopierDlg::CancelBtnClick()
{
    if (CB3->isChecked()) {
        CB3->setChecked(false);
        // setChecked emits no clicked signal, so the handler is called by hand to put the saved
        // line mode back.
        CB3Click();
    }
    SetzeAnimator();
    if (isVisible())
        done(QDialog::Rejected);
}

void TKopierDlg::reject()
{
    // QDialog calls reject on Escape. Going through the button runs the same clean-up, and
    // CancelBtnClick ends with done, not reject, so there is no recursion.
    CancelBtn->click();
}

void TKopierDlg::closeEvent(QCloseEvent *event)
{
    if (!schliesst_)
        CancelBtnClick();
    TKleinerDialog::closeEvent(event);
}

void TKopierDlg::showEvent(QShowEvent *event)
{
    TKleinerDialog::showEvent(event);
}

QWidget *ErzeugeKopierDlg()
{
    // Created without a parent, so no parent widget deletes it.
    return new TKopierDlg;
}
