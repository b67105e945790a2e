/*
 * Provides a floating window with a four-row table of one polygon's measures, together with the
 * menu items that show, copy and export it. ErzeugeForm23 builds the window and fills it through
 * beschriftung, which turns an entry of Vielecke into cell texts. Tabelle reads those texts back
 * from the grid, so the clipboard, the exports and the installed service deliver what the table
 * shows. The global Form23 links these parts, and code outside the class tests it for null before
 * using it. The menu item's check mark decides whether a click shows or hides the window, and
 * hiding the window clears it.
 */
#include "geometry2d/info_table.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "geometry2d/polygon_records.h"
#include "platform/control_kit.h"
#include "shell/label_list.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "windows/info_table_buttons.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHideEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

// Set by the constructor and cleared by the destructor, so it is null while no window exists.
TForm23 *Form23 = nullptr;

namespace {

// beschriftung reads this many rows from Infotabellenzellen without a check, so that function must
// deliver at least four.
constexpr int kZeilen = 4;

QToolButton *Knopf(QWidget *eltern, const char *name, const QString &text, QRect platz)
{
    auto *knopf = new QToolButton(eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setText(text);
    knopf->setAutoRaise(true);
    knopf->setGeometry(platz);
    return knopf;
}

// Looked up by object name at each call. The result can be null while the menu is not built, so
// both callers test it.
QAction *Menuehaken()
{
    return GibElement<QAction>(Form1, QStringLiteral("InfotabelleGeometrie1"));
}

} // namespace

TForm23::TForm23(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    Form23 = this;
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Infotabelle Geometrie"));
    resize(1014, 101);
    StringGrid1 = new QTableWidget(kZeilen, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(0, 0, 757, 101);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // Lowers the headers' minimum size, which would otherwise stop rows and columns from becoming
    // as small as FormCreate and beschriftung set them.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    // Display only.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    QFont klein = StringGrid1->font();
    klein.setFamily(QStringLiteral("Tahoma"));
    klein.setPointSize(8);
    StringGrid1->setFont(klein);

    BitBtn5 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn5"), QRect(765, 4, 200, 24), QStringLiteral("Hilfe"));
    SpeedButton1 = Knopf(this, "SpeedButton1", QStringLiteral("Drucken"), {765, 34, 58, 60});
    SpeedButton3 = Knopf(this, "SpeedButton3", QStringLiteral("Kopieren"), {825, 34, 58, 60});
    SpeedButton5 = Knopf(this, "SpeedButton5", QStringLiteral("Excel"), {885, 34, 58, 60});
    SpeedButton2 = Knopf(this, "SpeedButton2", QStringLiteral("Word"), {945, 34, 58, 60});
    SetzeTabellenknopfglyphen(SpeedButton1, SpeedButton3, SpeedButton5, SpeedButton2);
    for (QToolButton *k : {SpeedButton1, SpeedButton3, SpeedButton5, SpeedButton2})
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });

    // The routine captures no window but looks up Form23 when it runs. It writes the table again
    // for the polygon shown last.
    SetzeLabelRoutine(QStringLiteral("TForm23.beschriftung"), [](QWidget *) {
        if (Form23)
            Form23->beschriftung(Form23->merkeVieleck);
    });
}

TForm23::~TForm23()
{
    // Clears the pointer and the label routine just when they belong to this window, so destroying
    // an older window leaves a newer one registered.
    if (Form23 == this) {
        Form23 = nullptr;
        SetzeLabelRoutine(QStringLiteral("TForm23.beschriftung"), {});
    }
}

void TForm23::FormCreate()
{
    int breite = width();
    if (Form1 && Form1->vergroessert)
        breite = 1116;
    // Tested last, so a high screen resolution wins over the enlarged main window. showEvent sets
    // the width anew when the window appears.
    if (GibBildschirmDPI() > 105)
        breite = 1351;
    resize(breite, height());
    QPalette p = StringGrid1->palette();
    p.setColor(QPalette::Base, QColor(0xFA, 0xFF, 0xD2)); // $D2FFFA, light yellow
    StringGrid1->setPalette(p);
    // With a grid height of 101 this gives 101 / 4 - 2 = 23 pixels, so the four rows take 92 and
    // fit without scrolling.
    const int hoehe = StringGrid1->height() / kZeilen - 2;
    for (int z = 0; z < kZeilen; ++z)
        StringGrid1->setRowHeight(z, hoehe);
    beschriftung(merkeVieleck);
}

void TForm23::beschriftung(int k)
{
    // An index outside 0 to 49 changes nothing: the table and the remembered polygon stay as they
    // were.
    if (k < 0 || k > 49)
        return;
    merkeVieleck = k;
    const std::vector<QStringList> zellen = Infotabellenzellen(Vielecke[k]);
    // The first row sets the column count. It must not be empty, because the width is divided by
    // it below, and the other rows must be at least as long.
    const int spalten = int(zellen[0].size());
    StringGrid1->setColumnCount(spalten);
    // Whole pixels only: eight columns in 757 pixels get 94 each, and 5 pixels stay free at the
    // right.
    const int breite = StringGrid1->width() / spalten;
    for (int s = 0; s < spalten; ++s)
        StringGrid1->setColumnWidth(s, breite);
    for (int z = 0; z < kZeilen; ++z)
        for (int s = 0; s < spalten; ++s) {
            QTableWidgetItem *zelle = StringGrid1->item(z, s);
            // Cells are created once and then reused. The grid owns them and deletes those of
            // dropped columns, so a table that grows again gets new ones here.
            if (!zelle) {
                zelle = new QTableWidgetItem;
                if (s == 0) // the fixed column
                    zelle->setBackground(palette().button());
                StringGrid1->setItem(z, s, zelle);
            }
            zelle->setText(zellen[std::size_t(z)][s]);
        }
    StringGrid1->viewport()->update();
    // The hand-over to a spreadsheet or a word processor comes with the table exporters.
    const bool exporte = bool(Dienste().SendeTabelle);
    SpeedButton5->setVisible(exporte);
    SpeedButton2->setVisible(exporte);
    SpeedButton1->setVisible(bool(Dienste().DruckDlg_Zeige));
}

std::vector<QStringList> TForm23::Tabelle() const
{
    std::vector<QStringList> tabelle;
    for (int z = 0; z < StringGrid1->rowCount(); ++z) {
        QStringList zeile;
        for (int s = 0; s < StringGrid1->columnCount(); ++s) {
            const QTableWidgetItem *zelle = StringGrid1->item(z, s);
            // A place without a cell yields an empty text, so the rows keep equal length.
            zeile << (zelle ? zelle->text() : QString());
        }
        tabelle.push_back(zeile);
    }
    return tabelle;
}

// Opens printing with the info table ticked.
void TForm23::SpeedButton1Click()
{
    // The tick has to be set before the main window's print routine is started on the next lines.
    Rufe(Dienste().DruckDlg_HakeTabelleAn);
    if (Form1)
        Form1->SpeedButton1Click(SpeedButton1);
}

// Copies the info table, tab-separated, to the clipboard.
void TForm23::SpeedButton3Click()
{
    QString text;
    // Every row ends with a line break, the last one included: the cells A and B become A, tab, B,
    // carriage return, line feed.
    for (const QStringList &zeile : Tabelle())
        text += zeile.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(text);
}

void TForm23::Exportiere(int ziel)
{
    const std::vector<QStringList> tabelle = Tabelle();
    Rufe(Dienste().SendeTabelle, QList<QStringList>(tabelle.begin(), tabelle.end()), ziel);
}

// Sends the info table to the first export target.
void TForm23::SpeedButton5Click()
{
    Exportiere(1);
}

// Sends the info table to the second export target.
void TForm23::SpeedButton2Click()
{
    Exportiere(2);
}

// Opens the help hint for the info table.
void TForm23::BitBtn5Click()
{
    // The help routine receives nothing but the button, so the page name travels in its tooltip.
    // It is cleared afterwards so that it does not appear when the mouse rests on the button.
    BitBtn5->setToolTip(Sprachtext(521) + QStringLiteral("/Bi.html"));
    OeffneBitBtnHinweis(BitBtn5);
    BitBtn5->setToolTip(QString());
}

void TForm23::showEvent(QShowEvent *event)
{
    // The width follows the last button: 58 * 1.3 rounds to 75, and with its left edge at 945 the
    // window becomes 1020 wide. The height stays.
    resize(int(std::lround(SpeedButton2->width() * 1.3)) + SpeedButton2->x(), height());
    QWidget::showEvent(event);
}

// setChecked does not emit triggered, so clearing the mark here does not run the menu handler
// again.
void TForm23::hideEvent(QHideEvent *event)
{
    // Closed by the user, hidden by the reset of all modules or by a module switch: the menu
    // item loses its check mark.
    if (QAction *haken = Menuehaken())
        haken->setChecked(false);
    QWidget::hideEvent(event);
}

QWidget *ErzeugeForm23()
{
    auto *form = new TForm23; // sets Form23
    // Needs the grid that the constructor builds, and fills the table for the first time. The
    // window is returned without being shown.
    form->FormCreate();
    return form;
}

// The menu item shows or hides the info table.
void InfotabelleGeometrie1Click()
{
    QAction *haken = Menuehaken();
    if (haken && haken->isChecked()) {
        haken->setChecked(false);
        if (Form23)
            Form23->hide();
        return;
    }
    // The blanks around the state's name belong to the compared text. In this state the item stays
    // unchecked and the window hidden.
    if (!Form1 || Form1->Zustand == QLatin1String(" Taschenrechner "))
        return;
    if (haken)
        haken->setChecked(true);
    const bool stochastik = Form1->TabSet1 && Form1->TabSet1->currentIndex() == mStochastik;
    // The mark was set above, so on these pages the item is checked while the window is not shown.
    if (stochastik && Form1->PageControlStochU1 && Form1->PageControlStochU1->currentIndex() <= 1)
        return;
    if (Form23)
        Form23->show();
}

void ErzeugeInfotabellenmenue(TForm1 &f)
{
    // Finding the item by name makes a second call harmless: the menu entries are not added twice.
    if (!f.MainMenu || GibElementFallsGebaut<QAction>(&f, QStringLiteral("InfotabelleGeometrie1")))
        return;
    // The window menu holds the table's item; it is built here while no other part has.
    QMenu *fenster = nullptr;
    if (QAction *a = GibElement<QAction>(&f, QStringLiteral("Fenster1")))
        fenster = a->menu();
    if (!fenster) {
        // Owned by the main window, so its items are found there like every menu item.
        fenster = new QMenu(QStringLiteral("Fenster"), &f);
        fenster->menuAction()->setObjectName(QStringLiteral("Fenster1"));
        f.MainMenu->addMenu(fenster);
    }
    QAction *item = fenster->addAction(QStringLiteral("Fenster Infotabelle (Geometrie)"));
    item->setObjectName(QStringLiteral("InfotabelleGeometrie1"));
    item->setCheckable(true);
    // The handler decides by the state before the click.
    QObject::connect(item, &QAction::triggered, &f, [item](bool an) {
        // Qt has already flipped the mark when triggered arrives. On a click that checks the item,
        // an is true, so the mark goes back to false and the handler then sets it and shows the
        // window.
        item->setChecked(!an);
        InfotabelleGeometrie1Click();
    });

    // The file menu's table exports run the table's own buttons.
    auto *datei = GibElement<QMenu>(f.MainMenu, QStringLiteral("Datei1"));
    if (!datei)
        return;
    datei->addSeparator();
    const struct
    {
        const char *name, *text;
        void (TForm23::*knopf)();
    } exporte[] = {{"tg1", "Tabelle Geometrie in Zwischenablage", &TForm23::SpeedButton3Click},
                   {"tg2", "Tabelle Geometrie an Excel", &TForm23::SpeedButton5Click},
                   {"tg3", "Tabelle Geometrie an Word", &TForm23::SpeedButton2Click}};
    for (const auto &e : exporte) {
        // Owned by the main window, where the module switch finds its items.
        auto *a = new QAction(QString::fromUtf8(e.text), &f);
        datei->addAction(a);
        a->setObjectName(QLatin1String(e.name));
        // The method pointer is copied into the lambda because the table of exports is gone when
        // the action fires. The window is looked up at that moment, so the item does nothing
        // without one.
        QObject::connect(a, &QAction::triggered, &f, [knopf = e.knopf] {
            if (Form23)
                (Form23->*knopf)();
        });
    }
}

void InstalliereInfotabellendienste()
{
    // The window is looked up at call time, so the service can be installed before it exists.
    // Without a window the list is empty.
    Dienste().Form23_Tabelle = [] {
        QList<QStringList> zeilen;
        if (Form23)
            for (const QStringList &z : Form23->Tabelle())
                zeilen << z;
        return zeilen;
    };
}
