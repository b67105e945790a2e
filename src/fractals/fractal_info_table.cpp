/*
 * Shows the current fractal's data in a small grid and passes that grid on as clipboard text,
 * spreadsheet or text document. Single values come in through SetzeInfozelle, while beschriftung
 * fills the titles and the first row. The export buttons take a text copy of the grid through
 * Tabelle, so the writers at the end work without the window. The constructor makes the controls
 * and publishes the window in Form36; FormCreate must follow, as in ErzeugeForm36, since it
 * colours and labels them.
 */
#include "fractals/fractal_info_table.h"

#include "platform/control_lookup.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_texts.h"
#include "platform/control_kit.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/info_table_buttons.h"
#include "windows/main_window.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

#include <xlsxwriter.h>

TForm36 *Form36 = nullptr;

namespace {

constexpr int kSpalten = 3, kZeilen = 5;

// Holds the replacement for the desktop's opener; as long as it is empty, Oeffne uses the program
// the system assigns to the file. Being a function's static, it is ready whenever it is first
// asked for.
std::function<void(const QString &)> &Oeffner()
{
    static std::function<void(const QString &)> oeffner;
    return oeffner;
}

void Oeffne(const QString &datei)
{
    if (Oeffner())
        Oeffner()(datei);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
}

// A file for a hand-over in the temporary folder; a new name each time, so an open document
// is never overwritten.
QString Uebergabedatei(const QString &endung)
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // Takes the first free number: with number 1 present as xlsx the next xlsx gets 2, while an
    // rtf file may still get 1.
    for (int i = 1;; ++i) {
        const QString name = QDir(ordner).filePath(QStringLiteral("infotabelle_fraktale_%1.%2").arg(i).arg(endung));
        if (!QFile::exists(name))
            return name;
    }
}

QToolButton *Knopf(QWidget *eltern, const char *name, QRect platz)
{
    auto *knopf = new QToolButton(eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    knopf->setAutoRaise(true);
    knopf->setGeometry(platz);
    return knopf;
}

QString Rtf(const QString &text)
{
    QString aus;
    for (const QChar ch : text) {
        const ushort c = ch.unicode();
        if (c == '\\' || c == '{' || c == '}')
            aus += QLatin1Char('\\') + QString(ch);
        else if (c < 128)
            aus += ch;
        else
            aus += QStringLiteral("\\u%1?").arg(qint16(c));
    }
    return aus;
}

} // namespace

TForm36::TForm36(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    Form36 = this;
    setObjectName(QStringLiteral("Form36"));
    // Closing just hides the window, so Form36 and the cell contents outlive it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window is still hidden, so Qt holds the resize event back until it is shown; resizeEvent
    // would otherwise reach PasseZellenAn before StringGrid1 exists.
    resize(1014, 101);
    StringGrid1 = new QTableWidget(kZeilen, kSpalten, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(0, 0, 757, 101);  // as high as the window
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    for (int z = 0; z < kZeilen; ++z)
        for (int s = 0; s < kSpalten; ++s) {
            // SetzeZelle writes into existing items only, so every cell gets one here.
            auto *zelle = new QTableWidgetItem;
            if (s == 0) // the fixed column
                zelle->setBackground(palette().button());
            StringGrid1->setItem(z, s, zelle);
        }
    BitBtn5 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn5"), QRect(765, 4, 200, 24));
    SpeedButton1 = Knopf(this, "SpeedButton1", {765, 32, 58, 64});
    SpeedButton3 = Knopf(this, "SpeedButton3", {825, 32, 58, 64});
    SpeedButton5 = Knopf(this, "SpeedButton5", {885, 32, 58, 64});
    SpeedButton2 = Knopf(this, "SpeedButton2", {945, 32, 58, 64});
    SetzeTabellenknopfglyphen(SpeedButton1, SpeedButton3, SpeedButton5, SpeedButton2);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

TForm36::~TForm36()
{
    // The pointer is cleared only if it still means this window, as a later one may have replaced
    // it.
    if (Form36 == this)
        Form36 = nullptr;
}

void TForm36::FormCreate()
{
    if (Form1 && Form1->vergroessert)
        resize(1116, height());
    if (GibBildschirmDPI() > 105)
        resize(1351, height());
    QPalette p = StringGrid1->palette();
    p.setColor(QPalette::Base, QColor(250, 255, 210));
    StringGrid1->setPalette(p);
    // PasseZellenAn makes rows of 18 pixels at the grid's height of 101, and a style's default
    // minimum could be larger than that.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    beschriftung();
}

// Column 0 gets at least a third of the width, more for a long title, but at most half. At 757
// pixels a title of 300 gives 312 for column 0 and 222 for each value column.
void TForm36::PasseZellenAn()
{
    const int hoehe = StringGrid1->height() / kZeilen - 2;
    for (int z = 0; z < kZeilen; ++z)
        StringGrid1->setRowHeight(z, hoehe);
    const QFontMetrics masse(StringGrid1->font());
    int titel = StringGrid1->width() / kSpalten;
    for (int z = 0; z < kZeilen; ++z)
        titel = std::max(titel, masse.horizontalAdvance(Zelle(0, z)) + 12);
    titel = std::min(titel, StringGrid1->width() / 2);
    StringGrid1->setColumnWidth(0, titel);
    for (int s = 1; s < kSpalten; ++s)
        StringGrid1->setColumnWidth(s, (StringGrid1->width() - titel) / (kSpalten - 1));
}

void TForm36::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PasseZellenAn();
}

// Takes column before row, the reverse of QTableWidget::item; a missing item reads as empty text.
QString TForm36::Zelle(int spalte, int zeile) const
{
    const QTableWidgetItem *zelle = StringGrid1->item(zeile, spalte);
    return zelle ? zelle->text() : QString();
}

void TForm36::SetzeZelle(int spalte, int zeile, const QString &text)
{
    if (QTableWidgetItem *zelle = StringGrid1->item(zeile, spalte))
        zelle->setText(text);
}

std::vector<QStringList> TForm36::Tabelle() const
{
    std::vector<QStringList> tabelle;
    for (int z = 0; z < kZeilen; ++z) {
        QStringList zeile;
        for (int s = 0; s < kSpalten; ++s)
            zeile << Zelle(s, z);
        tabelle.push_back(zeile);
    }
    return tabelle;
}

void TForm36::beschriftung()
{
    BitBtn5->setText(Sprachtext(1131));
    setWindowTitle(Sprachtext(953));
    // Outside the range from mdMandelbrot to mdLjapunow the titles of mdMandelbrot are used.
    const int typ = Modusnummer >= mdMandelbrot && Modusnummer <= mdLjapunow ? Modusnummer : int(mdMandelbrot);
    for (int z = 0; z < kZeilen; ++z)
        SetzeZelle(0, z, GibInfoZeilentitel(z, typ));
    const auto *reiter = Form1 ? Fraktalelement<QTabBar>("TabControl1") : nullptr;
    SetzeZelle(1, 0, reiter ? reiter->tabText(reiter->currentIndex()) : QString());
    SetzeZelle(2, 0, GibAktuellenFormeltext());
    const struct
    {
        QToolButton *knopf;
        int text, hinweis, lang;
    } knoepfe[] = {{SpeedButton1, 17, 17, 228},
                   {SpeedButton3, 18, 320, 319},
                   {SpeedButton5, 309, 479, 321},
                   {SpeedButton2, 310, 479, 322}};
    for (const auto &k : knoepfe) {
        k.knopf->setText(Sprachtext(k.text));
        k.knopf->setToolTip(Sprachtext(k.hinweis));
        k.knopf->setStatusTip(Sprachtext(k.lang));
    }
    // Printing goes through the print dialog, which another part of the program provides.
    SpeedButton1->setVisible(bool(Dienste().DruckDlg_Zeige));
    // Comes last because it measures the titles just written, whose widths change with the
    // language.
    PasseZellenAn();
}

void TForm36::showEvent(QShowEvent *event)
{
    // The width follows the rightmost button plus 30 percent of its width as a margin: 945 + 58 *
    // 1.3 gives 1020. This replaces the width set earlier, at each showing.
    resize(int(std::lround(SpeedButton2->x() + SpeedButton2->width() * 1.3)), height());
    QWidget::showEvent(event);
}

void TForm36::hideEvent(QHideEvent *event)
{
    if (Form1)
        if (QAction *haken = GibElement<QAction>(Form1, QStringLiteral("Fraktale1")))
            haken->setChecked(false);
    QWidget::hideEvent(event);
}

// Opens the table's help page.
void TForm36::BitBtn5Click()
{
    // The tooltip carries the page's address during the call and is emptied afterwards, so that
    // hovering over the button does not show it.
    BitBtn5->setToolTip(Sprachtext(521) + QStringLiteral("/f_tab.html"));
    OeffneBitBtnHinweis(BitBtn5);
    BitBtn5->setToolTip(QString());
}

// The main window's button of the same name.
void TForm36::SpeedButton1Click()
{
    if (Form1)
        Form1->SpeedButton1Click(SpeedButton1);
}

// Copies the table as text.
void TForm36::SpeedButton3Click()
{
    QApplication::clipboard()->setText(GibTabellentext(Tabelle()));
}

// Opens the table as a spreadsheet.
void TForm36::SpeedButton5Click()
{
    const QString datei = Uebergabedatei(QStringLiteral("xlsx"));
    if (SchreibeTabelleXlsx(Tabelle(), datei))
        Oeffne(datei);
    else
        ZeigeInfo(Sprachtext(757), Sprachtext(495));
}

// Opens the table as a text document.
void TForm36::SpeedButton2Click()
{
    const QString datei = Uebergabedatei(QStringLiteral("rtf"));
    if (SchreibeTabelleRtf(Tabelle(), datei))
        Oeffne(datei);
    else
        ZeigeInfo(Sprachtext(757), Sprachtext(498));
}

QWidget *ErzeugeForm36()
{
    auto *form = new TForm36; // sets Form36
    form->FormCreate();
    return form;
}

void SetzeInfozelle(int spalte, int zeile, const QString &text)
{
    // A value sent before the window exists is dropped, not kept for later.
    if (Form36)
        Form36->SetzeZelle(spalte, zeile, text);
}

void Form36_beschriftung()
{
    if (Form36)
        Form36->beschriftung();
}

QString GibTabellentext(const std::vector<QStringList> &tabelle)
{
    QString text;
    for (const QStringList &zeile : tabelle)
        text += zeile.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    return text;
}

bool SchreibeTabelleXlsx(const std::vector<QStringList> &tabelle, const QString &datei)
{
    const QByteArray pfad = QFile::encodeName(datei);
    lxw_workbook *mappe = workbook_new(pfad.constData());
    if (!mappe)
        return false;
    lxw_worksheet *blatt = workbook_add_worksheet(mappe, nullptr);
    bool ok = blatt != nullptr;
    for (std::size_t z = 0; ok && z < tabelle.size(); ++z)
        for (int s = 0; ok && s < tabelle[z].size(); ++s) {
            const QByteArray text = tabelle[z][s].toUtf8();
            ok = worksheet_write_string(blatt, lxw_row_t(z), lxw_col_t(s), text.constData(), nullptr)
                 == LXW_NO_ERROR;
        }
    if (ok)
        worksheet_set_column(blatt, 0, 2, 40, nullptr);
    // Must run after a failed cell as well, since it frees the workbook besides writing the file;
    // its result therefore gets a variable of its own instead of being joined to ok by a
    // short-circuit.
    const bool geschlossen = workbook_close(mappe) == LXW_NO_ERROR;
    if (!(ok && geschlossen))
        QFile::remove(datei);
    return ok && geschlossen;
}

bool SchreibeTabelleRtf(const std::vector<QStringList> &tabelle, const QString &datei)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\n");
    for (const QStringList &zeile : tabelle) {
        rtf += QStringLiteral("\\trowd\\trgaph70");
        // \cellx gives a cell's right edge counted from the left in twips, so three cells end at
        // 3200, 6400 and 9600. A row needs as many of these as it has \cell below.
        for (int s = 1; s <= zeile.size(); ++s)
            rtf += QStringLiteral("\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx%1").arg(s * 3200);
        rtf += QLatin1Char('\n');
        for (const QString &zelle : zeile)
            rtf += QStringLiteral("\\pard\\intbl ") + Rtf(zelle) + QStringLiteral("\\cell ");
        rtf += QStringLiteral("\\row\n");
    }
    rtf += QStringLiteral("}\n");
    // QSaveFile writes to a temporary file and replaces the target at commit, which also reports a
    // failed write; that is why write's own result is not looked at.
    QSaveFile datei_(datei);
    if (!datei_.open(QIODevice::WriteOnly))
        return false;
    // Latin-1 loses nothing here, because Rtf left only ASCII in the cells.
    datei_.write(rtf.toLatin1());
    return datei_.commit();
}

// An empty function brings back the desktop's opener.
void SetzeTabellenOeffner(std::function<void(const QString &)> oeffner) { Oeffner() = std::move(oeffner); }
