/*
 * Sends the value table to the clipboard, a spreadsheet or a word processor, and shows the dialogs
 * for it. One base dialog serves all three targets: its OK button reads the direction and the
 * number of pairs, fetches the cells from Form2 and passes them on as text or as a temporary file
 * opened by the standard program. The dialogs enter themselves in global pointers when
 * constructed, and the show function relies on these. Other modules come in through the service
 * table, which has to be filled by the install function first. A separate tips dialog lays itself
 * out according to its texts.
 */
#include "export/value_table_export.h"
#include "shell/small_dialog.h"

#include "platform/control_lookup.h"
#include "export/value_table_window.h"
#include "platform/control_kit.h"
#include "platform/office_files.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// These pointers stay null until the matching dialog has been constructed; each constructor sets
// its own.
TWertetabKopierDlg *WertetabKopierDlg = nullptr;
TExcelDlg *ExcelDlg = nullptr;
TWordDlg *WordDlg = nullptr;
TTippsDlg *TippsDlg = nullptr;

namespace {

// Form2 stays shown only while the main menu's "Wertetabelle (Funktionen)" holds it open.
void VerbergeWertetabelle()
{
    if (!Form2 || !Form1)
        return;
    // The table is hidden only if the menu action is found and unchecked; without the action it
    // stays as it is.
    if (auto *haken = GibElement<QAction>(Form1, QStringLiteral("Wertetabelle1")); haken && !haken->isChecked())
        Form2->hide();
}

// Writes the cells to a temporary file, .xlsx for the spreadsheet and .rtf otherwise, and has the
// standard program open it. On success the file has to stay, because the program started may still
// be reading it.
bool AnProgramm(const TTabellenzellen &zellen, TExportziel ziel)
{
    const bool blatt = ziel == TExportziel::Tabellenblatt;
    const QString pfad = NeueTemporaereDatei(blatt ? QStringLiteral(".xlsx") : QStringLiteral(".rtf"));
    const bool geschrieben = blatt ? SchreibeTabellenblatt(pfad, zellen) : SchreibeRtfTabelle(pfad, zellen);
    // The order matters: the file must be written before it is opened, and the opener is tested
    // for being set before it is called.
    if (geschrieben && OeffneMitStandardprogramm && OeffneMitStandardprogramm(pfad))
        return true;
    // Nothing took the table: no file is left behind.
    QFile::remove(pfad);
    ZeigeInfo(Sprachtext(757), Sprachtext(blatt ? 495 : 498));
    return false;
}

void InZwischenablage(const QString &text)
{
    // Without a clipboard object the user gets a message instead, and the caller learns nothing of
    // it.
    if (QClipboard *ablage = QGuiApplication::clipboard())
        ablage->setText(text);
    else
        ZeigeInfo(Sprachtext(757), Sprachtext(327));
}

struct TDialogtexte
{
    const char *titel;
    const char *schritt4;
};

// The returned pointers refer to string literals and so stay valid for the life of the program.
// They hold UTF-8, which is why the constructor decodes them with fromUtf8.
TDialogtexte Texte(TExportziel ziel)
{
    switch (ziel) {
    case TExportziel::Tabellenblatt:
        return {"Senden der Wertetabelle an Excel",
                "4. Mit einem Klick auf OK wird Excel gestartet und die Tabelle wird eingefügt."};
    case TExportziel::Textverarbeitung:
        return {"Senden der Wertetabelle an Word",
                "4. Mit einem Klick auf OK wird Word gestartet und die Tabelle wird eingefügt."};
    case TExportziel::Zwischenablage:
        // The clipboard leaves the switch for the return below it, which also gives the function a
        // result for a value outside the cases.
        break;
    }
    return {"Kopieren der Wertetabelle in die Zwischenablage",
            "4. Mit einem Klick auf OK wird die Tabelle in die Zwischenablage kopiert."};
}

} // namespace

// Builds the settings page, the help page and the buttons at fixed positions. The target affects
// the title, the fourth help step and the extra clipboard line here, and is kept for Sende to
// choose the path.
TWertetabExportDlg::TWertetabExportDlg(TExportziel ziel, const char *name, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), Ziel(ziel)
{
    setObjectName(QLatin1String(name));
    const TDialogtexte texte = Texte(ziel);
    setWindowTitle(QString::fromUtf8(texte.titel));
    setFixedSize(520, 250);
    PageControl1 = NeuesElement<QTabWidget>(this, "PageControl1", QRect(8, 8, 504, 196));
    // The pages are created without a parent; addTab hands them to the tab widget, which then
    // deletes them.
    auto *seite1 = new QWidget;
    seite1->setObjectName(QStringLiteral("TabSheet1"));
    auto *seite2 = new QWidget;
    seite2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(seite1, QStringLiteral("Einstellungen"));
    PageControl1->addTab(seite2, QStringLiteral("Hilfe"));

    OptGroup = NeuesElement<QGroupBox>(seite1, "OptGroup", QRect(8, 8, 480, 90));
    OptGroup->setTitle(QStringLiteral(" Richtung der Tabelle, Anzahl der kopierten Wertepaare "));
    Senkrecht = NeuesElement<QRadioButton>(OptGroup, "RadioSenkrecht", QRect(12, 26, 140, 20), QStringLiteral("senkrecht"));
    Waagerecht = NeuesElement<QRadioButton>(OptGroup, "RadioWaagerecht", QRect(12, 54, 140, 20), QStringLiteral("waagerecht"));
    Senkrecht->setChecked(true);
    SpinEdit1 = NeuesElement<QSpinBox>(OptGroup, "SpinEdit1", QRect(200, 38, 70, 24));
    SpinEdit1->setRange(1, 25);
    SpinEdit1->setValue(25);

    const char *schritte[][2] = {
        {"Label13", "1. Der Abstand der x-Werte in der Tabelle wird mit dem Schieberegler verändert. "},
        {"Label14", "2. Der Ort für den Ursprung in der Tabelle wird mit einem Klick auf eine Zelle verändert."},
        {"Label15", "3. In den Einstellungen wird gewählt:"},
        {"Label17", "- die Anzahl der (von links) kopierten Wertepaare."},
        {"Label16", "- ob die Tabelle später senkrecht oder waagerecht eingefügt wird,"},
        {"Label18", texte.schritt4},
    };
    // Six steps, 22 pixels apart, run from 6 to 116, which leaves y at 138 for the additional
    // clipboard line.
    int y = 6;
    for (const auto &s : schritte) {
        NeuesElement<QLabel>(seite2, s[0], QRect(8, y, 488, 18), QString::fromUtf8(s[1]));
        y += 22;
    }
    if (ziel == TExportziel::Zwischenablage)
        NeuesElement<QLabel>(seite2, "Label3", QRect(8, y, 488, 18),
                    QStringLiteral("5. Von dort kann die Tabelle in OpenOffice, Word oder Excel eingefügt werden."));

    SpeedButton1 = NeuesElement<QPushButton>(this, "SpeedButton1", QRect(236, 212, 80, 28), QStringLiteral("OK"));
    CancelBtn = NeuesElement<QPushButton>(this, "CancelBtn", QRect(324, 212, 90, 28), QStringLiteral("Abbrechen"));
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(422, 212, 90, 28), QStringLiteral("Hilfe"));
    // The dialog is also the context object of these connections, so they end with it and the
    // captured pointer is not used afterwards.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(CancelBtn); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
}

// Collects the settings and sends the table to this dialog's target. The result decides whether
// the OK button closes the dialog; for the two file targets it is false when writing or opening
// failed.
bool TWertetabExportDlg::Sende()
{
    const int n = GibGesendeteSpalten(SpinEdit1->value());
    // Only the spin box is set back to its upper limit of 25; n stays 26 and goes on to the cell
    // builders like that.
    if (n == 26)
        SpinEdit1->setValue(25);
    VerbergeWertetabelle();
    // Form2 was at most hidden by the line above, not destroyed, so its cells can still be read.
    // Without Form2 an empty table is sent.
    const TTabellenzellen t = Form2 ? Form2->Zellen() : TTabellenzellen{};
    const bool waagerecht = Waagerecht->isChecked();
    switch (Ziel) {
    case TExportziel::Zwischenablage:
        InZwischenablage(GibZwischenablagetext(t, n, waagerecht));
        return true;
    case TExportziel::Tabellenblatt:
        return AnProgramm(GibTabellenblattzellen(t, n, waagerecht), Ziel);
    case TExportziel::Textverarbeitung:
        // The last argument is 3 for a table of three or more rows and 2 for a smaller one.
        return AnProgramm(GibTextverarbeitungszellen(t, n, waagerecht, int(t.size()) >= 3 ? 3 : 2), Ziel);
    }
    return false;
}

// Sends the value table and closes the dialog when that worked.
void TWertetabExportDlg::SpeedButton1Click(QObject *)
{
    // After a failed send the dialog stays open with its settings, so the user can try again or
    // cancel.
    if (Sende())
        close();
}

void TWertetabExportDlg::CancelBtnClick(QObject *)
{
    VerbergeWertetabelle();
    close();
}

// Escape and the window's close button arrive here, because QDialog's close event calls reject()
// while the dialog is visible. The close() calls of the buttons pass through as well; hiding the
// table a second time changes nothing.
void TWertetabExportDlg::reject()
{
    VerbergeWertetabelle();
    QDialog::reject();
}

// Opens the help page of the value table export.
void TWertetabExportDlg::BitBtn5Click(QObject *)
{
    // The tooltip carries the help page only during the call; clearing it afterwards keeps the
    // path from popping up as a hint over the button.
    BitBtn5->setToolTip(Sprachtext(521) + QStringLiteral("/bd5.html"));
    OeffneBitBtnHinweis(BitBtn5);
    BitBtn5->setToolTip(QString());
}

TWertetabKopierDlg::TWertetabKopierDlg(QWidget *parent)
    : TWertetabExportDlg(TExportziel::Zwischenablage, "WertetabKopierDlg", parent)
{
    // Registers the instance for the show function; constructing another one would replace it.
    WertetabKopierDlg = this;
}

TExcelDlg::TExcelDlg(QWidget *parent) : TWertetabExportDlg(TExportziel::Tabellenblatt, "ExcelDlg", parent)
{
    ExcelDlg = this;
}

TWordDlg::TWordDlg(QWidget *parent) : TWertetabExportDlg(TExportziel::Textverarbeitung, "WordDlg", parent)
{
    WordDlg = this;
}

// Shows the registered dialog without blocking the caller. A target whose dialog has not been
// constructed is ignored.
void ZeigeWertetabellenExportdialog(TExportziel ziel)
{
    QDialog *dialog = nullptr;
    switch (ziel) {
    case TExportziel::Zwischenablage:
        dialog = WertetabKopierDlg;
        break;
    case TExportziel::Tabellenblatt:
        dialog = ExcelDlg;
        break;
    case TExportziel::Textverarbeitung:
        dialog = WordDlg;
        break;
    }
    if (dialog) {
        dialog->show();
        // Brings a dialog that is already open to the front, where show() alone would change
        // nothing.
        dialog->raise();
    }
}

// Sends ready-made cells as they are, with no dialog, direction or limit on the pairs. For the
// clipboard the result is true in every case.
bool SendeTabelle(const TTabellenzellen &zellen, TExportziel ziel)
{
    if (ziel == TExportziel::Zwischenablage) {
        InZwischenablage(GibInfotabellentext(zellen));
        return true;
    }
    return AnProgramm(zellen, ziel);
}

TTippsDlg::TTippsDlg(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    OeffneMittig(this);
    TippsDlg = this;
    setObjectName(QStringLiteral("TippsDlg"));
    setWindowTitle(QStringLiteral("Hilfe: Kopieren"));
    setFixedSize(560, 384);
    auto *tabelle = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(8, 8, 544, 186));
    tabelle->setTitle(QStringLiteral(" Kopiermöglichkeiten der Wertetabelle "));
    auto *grafik = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(8, 200, 544, 136));
    grafik->setTitle(QStringLiteral(" Kopiermöglichkeiten der Grafik "));
    // Entries of one group must stand next to each other, since Ordne closes a group as soon as
    // the next entry names a different one.
    const struct
    {
        QGroupBox *gruppe;
        const char *label, *text, *memo, *zeilen;
    } eintraege[] = {
        {tabelle, "Label7", "Senden der Wertetabelle an Excel", "Memo7",
         "Excel wird gestartet und die Wertetabelle wird eingefügt.\nMöglicher Fehler: Excel ist nicht installiert."},
        {tabelle, "Label9", "Senden der Wertetabelle an Word", "Memo9",
         "Word wird gestartet und die Tabelle wird als Word-Tabelle eingefügt.\nMöglicher Fehler: Word ist nicht installiert."},
        {tabelle, "Label10", "Kopieren der Wertetabelle in die Zwischenablage", "Memo10",
         "Die Tabelle wird in die Zwischenablage kopiert.\n- für OpenOffice (Calc) oder Excel (senkrecht oder waagerecht)"},
        {grafik, "Label1", "Grafik als Metadatei in Zwischenablage (nur Textverarbeitung)", "Memo1",
         "- In OpenOffice wird die Grafik millimetergenau eingefügt.\n- Bei Word beachten: Die Größe der Grafik muss noch eingestellt werden."},
        {grafik, "Label2", "Grafik als Bitmap in Zwischenablage (auch Textverarbeitung)", "Memo3",
         "- für Textverarbeitung, für Bildschirmpräsentation, pdf-Dokument.\n- Bei Textverarbeitung beachten: Die Größe der Grafik muss noch eingestellt werden."},
    };
    int yTabelle = 22, yGrafik = 22;
    for (const auto &e : eintraege) {
        // Each group has its own running position; the reference makes the step at the end of the
        // loop advance the right one.
        int &y = e.gruppe == tabelle ? yTabelle : yGrafik;
        auto *titel = NeuesElement<QLabel>(e.gruppe, e.label, QRect(10, y, 524, 18), QString::fromUtf8(e.text));
        QFont fett = titel->font();
        fett.setBold(true);
        titel->setFont(fett);
        // The height of 36 is provisional: Ordne replaces it with the height the text needs.
        auto *memo = NeuesElement<QPlainTextEdit>(e.gruppe, e.memo, QRect(22, y + 18, 512, 36));
        memo->setPlainText(QString::fromUtf8(e.zeilen));
        memo->setReadOnly(true);
        memo->setFrameShape(QFrame::NoFrame);
        // With both scroll bars off, a memo that is too low would cut off its text, so the
        // measured height has to be sufficient.
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        y += 54;
        eintraege_.push_back({e.gruppe, titel, memo});
    }
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(236, 346, 88, 28), QStringLiteral("OK"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::close);
    // Has to come last, as it reads the list of entries and moves the button.
    Ordne();
}

namespace {

// The height a read-only memo needs to show all of its text at its width and font, as its
// document lays the lines out: each paragraph wrapped at the viewport less the document's
// margins, every line with its leading, the margins above and below and the frame.
int MemoHoehe(const QPlainTextEdit *memo)
{
    const int rahmen = memo->frameWidth();
    const qreal rand = memo->document()->documentMargin();
    // With no frame and a document margin of 4, a memo 512 wide leaves 512 - 8 - 1 = 503 for the
    // text; the spare pixel makes lines wrap slightly early rather than late.
    const qreal breite = memo->width() - 2 * rahmen - 2 * rand - 1;
    qreal hoehe = 0;
    for (const QString &absatz : memo->toPlainText().split(QLatin1Char('\n'))) {
        QTextLayout satz(absatz, memo->font());
        QTextOption art;
        art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(art);
        satz.beginLayout();
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLeadingIncluded(true);
            zeile.setLineWidth(breite);
            hoehe += zeile.height();
        }
        satz.endLayout();
    }
    // Rounded up so that no fraction of a line is lost: text 30 high with margins of 4 and no
    // frame gives 38 + 2 = 40.
    return int(std::ceil(hoehe + 2 * rand)) + 2 * rahmen + 2;
}

} // namespace

// Walks through the entries once, with y counted inside the current group and oben in the dialog.
// It can be repeated without drift, because each group starts again from the y of its first title,
// which the pass leaves in place.
void TTippsDlg::Ordne()
{
    // Each title stands above its memo, the memo as high as its text; each group ends below
    // its last memo and the next one follows it, the button below the groups and the window
    // below the button. The distances go with the font.
    const int luft = std::max(2, QFontMetrics(font()).height() / 4);
    QGroupBox *gruppe = nullptr;
    int oben = eintraege_.empty() ? 0 : eintraege_.front().gruppe->y();
    int y = 0;
    // Captures by reference, so it sees the y reached by the last memo. It does nothing before the
    // first group.
    const auto schliesse = [&] {
        if (!gruppe)
            return;
        gruppe->setGeometry(gruppe->x(), oben, gruppe->width(), y + luft);
        // bottom() is the last row inside the rectangle, hence the + 1: a group at 8 with height
        // 186 ends at 193, and with luft = 4 the next one starts at 202.
        oben = gruppe->geometry().bottom() + 1 + 2 * luft;
    };
    for (const TEintrag &e : eintraege_) {
        if (e.gruppe != gruppe) {
            schliesse();
            gruppe = e.gruppe;
            y = e.titel->y();
        }
        // Taking the larger value lets a title grow with its text or font but not shrink below its
        // present height.
        const int titelhoehe = std::max(e.titel->height(), e.titel->sizeHint().height());
        e.titel->setGeometry(e.titel->x(), y, e.titel->width(), titelhoehe);
        y += titelhoehe;
        e.memo->setGeometry(e.memo->x(), y, e.memo->width(), MemoHoehe(e.memo));
        y += e.memo->height() + luft;
    }
    // The loop closes a group only when another follows, so the last one is closed here, which
    // also gives the button its position.
    schliesse();
    OKBtn->move(OKBtn->x(), oben);
    setFixedSize(width(), OKBtn->geometry().bottom() + 1 + 3 * luft);
}

void TTippsDlg::showEvent(QShowEvent *ereignis)
{
    // The labels came in the language of the moment, at the scale of the moment.
    Ordne();
    QDialog::showEvent(ereignis);
}

// Fills the service table so that other modules can reach the value table through it. The
// functions look up Form2 when they are called, not now, so they may be installed before the
// window exists.
void InstalliereWertetabellendienste()
{
    TDienste &d = Dienste();
    d.Form2_Wertetabelle = [] {
        if (Form2)
            Form2->Wertetabelle();
    };
    // Without the window the width reads as 0, so callers need no check of their own.
    d.Form2_weite = [] { return Form2 ? Form2->weite : 0; };
    d.Form2_BerechneErgebnis = [](bool ausZweitgleichung) {
        if (Form2)
            Form2->BerechneErgebnis(ausZweitgleichung);
    };
    d.ZeigeWertetabellenExport = [](int art) {
        // The number is checked before the cast, so values outside 0 to 2 do nothing.
        if (art >= 0 && art <= 2)
            ZeigeWertetabellenExportdialog(TExportziel(art));
    };
    d.SendeTabelle = [](const QList<QStringList> &zeilen, int ziel) {
        // The rows are copied into the cell type expected here; the result of sending is dropped,
        // as the service returns nothing.
        if (ziel >= 0 && ziel <= 2)
            SendeTabelle(TTabellenzellen(zeilen.begin(), zeilen.end()), TExportziel(ziel));
    };
}
