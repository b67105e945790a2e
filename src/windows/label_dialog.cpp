/*
 * Builds the label dialog of the graph window, which edits the 27 free labels nine at a time and,
 * on a fourth tab, the axis labels. One set of nine rows serves the three label pages: Nummer
 * turns a row into a label number, zeigeBeschr copies the records in Beschriftungen into the
 * controls, and the row handlers write single fields back and redraw the graph. While a label is
 * being moved, Beschriftungsnummer holds its number and its text lives in the graph window's edit
 * until it is put down. The records and the graph's extents are shared with the rest of the
 * program, so zeigeBeschr has to run after they are changed elsewhere.
 */
#include "windows/label_dialog.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "platform/colors.h"
#include "shell/text_table.h"
#include "axes/axis_panels.h"
#include "axes/axis_records.h"
#include "document/document_reset.h"
#include "axes/scale_controls.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/small_dialog.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/unit_dialogs.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QToolButton>

#include <functional>

// The constructor enters the dialog here and the destructor takes it out again, so the service
// callbacks at the end of the file test it for null on each call.
TBeschriftungDlg *BeschriftungDlg = nullptr;

namespace {

// The lowest byte is red and the third is blue, the order in which zeigeBeschr unpacks a label's
// colour: 0xC8FFE6 is red 230, green 255, blue 200.
constexpr TColor kHellgruen = 0xC8FFE6;
constexpr TColor kRosa = 0xC8E6FF;

// Indexed by the row, 1 to 9; entry 0 is a filler so that row r needs no offset. The four name
// tables below are built the same way.
const char *const kEditNamen[] = {"", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                  "Edit8", "Edit9", "Edit10", "Edit11"};
// The number in a name is not the row: row 1 has ComboBox2 and row 2 has ComboBox1. Go through the
// table instead of computing a name from the row.
const char *const kGroessenNamen[] = {"", "ComboBox2", "ComboBox1", "ComboBox3", "ComboBox4",
                                      "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9"};
// These numbers have gaps (SpeedButton11 is followed by SpeedButton13), so they cannot be derived
// from the row either.
const char *const kFarbNamen[] = {"", "SpeedButton4", "SpeedButton8", "SpeedButton9", "SpeedButton10",
                                  "SpeedButton11", "SpeedButton13", "SpeedButton14", "SpeedButton15",
                                  "SpeedButton16"};
const char *const kSchriftNamen[] = {"", "SpeedButton23", "SpeedButton24", "SpeedButton25", "SpeedButton26",
                                     "SpeedButton32", "SpeedButton38", "SpeedButton44", "SpeedButton50",
                                     "SpeedButton56"};
// Over-mark buttons of each row: "Vektorpfeil", "Halbgerade", "Strecke".
const char *const kMarkenNamen[][3] = {{"", "", ""},
                                       {"SpeedButton27", "SpeedButton28", "SpeedButton29"},
                                       {"SpeedButton30", "SpeedButton33", "SpeedButton34"},
                                       {"SpeedButton35", "SpeedButton36", "SpeedButton39"},
                                       {"SpeedButton45", "SpeedButton46", "SpeedButton47"},
                                       {"SpeedButton48", "SpeedButton51", "SpeedButton52"},
                                       {"SpeedButton53", "SpeedButton54", "SpeedButton57"},
                                       {"SpeedButton58", "SpeedButton59", "SpeedButton60"},
                                       {"SpeedButton61", "SpeedButton62", "SpeedButton63"},
                                       {"SpeedButton64", "SpeedButton65", "SpeedButton66"}};
// The marking buttons: vector arrow, ray (bar with a start tick), segment (bar).
const char *const kMarkenglyphen[] = {"mark_arrow", "mark_ray", "mark_bar"};
// Same order as the glyphs above and as the Art values 10, 30, 20 in zeigeBeschr; reorder all
// three together, with the columns of kMarkenNamen.
const char *const kMarkenHinweise[] = {"Vektorpfeil", "Halbgerade", "Strecke"};
const char *const kResetNamen[] = {"", "SpeedButton5", "SpeedButton12", "SpeedButton17",
                                   "SpeedButton22", "SpeedButton31", "SpeedButton37",
                                   "SpeedButton43", "SpeedButton49", "SpeedButton55"};

// GraphikResize does the redraw. Without a graph window nothing happens, so a handler may call
// this after changing a record in any state.
void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

bool Raumgeometrie()
{
    // A missing main window or tab set counts as "not the 3D module", so callers need no null
    // tests of their own.
    return Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
}

// Runs an action when the mouse is released on the watched control.
class TLoslassen : public QObject
{
public:
    // The parent owns the filter, so one created with its button as parent goes away together with
    // that button.
    TLoslassen(QObject *parent, std::function<void()> aktion) : QObject(parent), aktion_(std::move(aktion)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The action runs before the watched control handles the release. A checkable button
        // therefore still has its old state here, and B1MouseUp relies on that.
        if (event->type() == QEvent::MouseButtonRelease)
            aktion_();
        // The event is passed on and not swallowed; otherwise the button would never toggle or
        // emit clicked.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> aktion_;
};

// The graph window's in-place edit of the label tool.
QLineEdit *BeschrEdit()
{
    // Callers test the result for null before they use it.
    return GibElement<QLineEdit>(Graphik, QStringLiteral("BeschrEdit"));
}

} // namespace

TBeschriftungDlg::TBeschriftungDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    OeffneMittig(this);
    // Set before any control is built, so code reached from the construction below already finds
    // the dialog, although its controls are not all there yet.
    BeschriftungDlg = this;
    setObjectName(QStringLiteral("BeschriftungDlg"));
    setWindowTitle(QStringLiteral("Beschriftung"));
    // 841 is the tab bar's 825 pixels with 8 on either side. The bottom buttons are 28 high, which
    // leaves 11 pixels below them.
    setFixedSize(841, kBeschriftungsfuss + 39);

    TabControl1 = NeuesElement<QTabBar>(this, QStringLiteral("TabControl1"), QRect(8, 6, 825, 22));
    for (const char *text : {"Beschriftung 1 - 9", "Beschriftung 10 - 18", "Beschriftung 19 - 27",
                             "Achsenbeschriftung (2D)"})
        TabControl1->addTab(QString::fromUtf8(text));
    // Connected only after the tabs are added: adding the first tab makes it current and emits
    // currentChanged, and the handler would then reach for panels and rows that do not exist yet.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(TabControl1); });

    Panel2 = NeuesElement<QWidget>(this, QStringLiteral("Panel2"), QRect(8, 30, 825, kAchsenseitenhoehe));
    // Both panels take the same rectangle and TabControl1Change shows one of them. The dialog
    // opens on the first label page, so the axis panel starts hidden.
    Panel1 = NeuesElement<QWidget>(this, QStringLiteral("Panel1"), QRect(8, 30, 825, kAchsenseitenhoehe));
    Panel1->hide();

    for (int r = 1; r <= 9; ++r) {
        // Rows are 40 pixels apart: row 1 starts at 8, row 9 at 328.
        const int y = 8 + (r - 1) * 40;
        TextEdits[r] = NeuesElement<QLineEdit>(Panel2, QString::fromLatin1(kEditNamen[r]), QRect(8, y, 140, 24));
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(15);
        TextEdits[r]->setFont(schrift);
        Farbknoepfe[r] = NeuesElement<QToolButton>(Panel2, QString::fromLatin1(kFarbNamen[r]), QRect(152, y, 24, 24),
                                          QStringLiteral("F"));
        Farbknoepfe[r]->setToolTip(QStringLiteral("Farbe"));
        SetzeGlyphe(Farbknoepfe[r], QStringLiteral("colour_wheel"));
        Schriftknoepfe[r] = NeuesElement<QToolButton>(Panel2, QString::fromLatin1(kSchriftNamen[r]),
                                             QRect(178, y, 24, 24), QStringLiteral("A"));
        Schriftknoepfe[r]->setToolTip(QStringLiteral("Schrift"));
        SetzeGlyphe(Schriftknoepfe[r], QStringLiteral("letters_small_large"));
        Groessen[r] = NeuesElement<QComboBox>(Panel2, QString::fromLatin1(kGroessenNamen[r]), QRect(206, y, 56, 24));
        Groessen[r]->addItems(GroessenlistenTexte());
        // The boxes are 18 high in a row of 24, so 3 pixels down centres them.
        HintergrundWeiss[r] = NeuesElement<QCheckBox>(Panel2, QStringLiteral("CheckBox%1").arg(r),
                                             QRect(266, y + 3, 74, 18), QStringLiteral("HG weiß"));
        // The names go on where the white background boxes end: CheckBox1 to CheckBox9 are those,
        // CheckBox10 to CheckBox18 are these, row 1 having CheckBox10.
        Fest[r] = NeuesElement<QCheckBox>(Panel2, QStringLiteral("CheckBox%1").arg(r + 9),
                                 QRect(342, y + 3, 50, 18), QStringLiteral("fest"));
        Fest[r]->setToolTip(QStringLiteral("bleibt beim Verschieben fest"));
        for (int m = 0; m < 3; ++m) {
            // The three buttons start at 394, 418 and 442; the last ends at 464, just before the
            // hide button at 468.
            auto *k = NeuesElement<QToolButton>(Panel2, QString::fromLatin1(kMarkenNamen[r][m]), QRect(394 + 24 * m, y, 22, 24));
            SetzeGlyphe(k, QLatin1String(kMarkenglyphen[m]));
            k->setToolTip(QString::fromUtf8(kMarkenHinweise[m]));
            k->setCheckable(true);
            k->setProperty("tag", r);
            Marken[r][std::size_t(m)] = k;
            // The tag property holds only the row, so the lambda has to carry the mark's index as
            // well.
            connect(k, &QToolButton::clicked, this, [this, r, m] { UeberzeichenClick(r, m); });
        }
        Zeig[r] = NeuesElement<QToolButton>(Panel2, QStringLiteral("zeig%1").arg(r), QRect(468, y, 60, 24),
                                   QStringLiteral("verbergen"));
        Zeig[r]->setCheckable(true);
        Zuruecksetzen[r] = NeuesElement<QToolButton>(Panel2, QString::fromLatin1(kResetNamen[r]),
                                            QRect(532, y, 44, 24), QStringLiteral("Reset"));
        Zuruecksetzen[r]->setToolTip(QStringLiteral("Reset"));
        for (QWidget *w : std::initializer_list<QWidget *>{Farbknoepfe[r], Schriftknoepfe[r]})
            w->setProperty("tag", r);
        connect(Farbknoepfe[r], &QToolButton::clicked, this, [this, r] { SpeedButton4Click(r); });
        connect(Schriftknoepfe[r], &QToolButton::clicked, this, [this, r] { SpeedButton23Click(r); });
        TextEdits[r]->installEventFilter(this);
        for (QWidget *w : std::initializer_list<QWidget *>{TextEdits[r], Groessen[r], HintergrundWeiss[r],
                                                           Fest[r], Zeig[r], Zuruecksetzen[r]})
            w->setProperty("tag", r);
        // textChanged also fires when the program sets the text, so Edit3Change has to check
        // fuellt_.
        connect(TextEdits[r], &QLineEdit::textChanged, this, [this, r] { Edit3Change(r); });
        // activated, like the clicked signals of the buttons and boxes, comes only from the user
        // and not from setCurrentIndex or setChecked. zeigeBeschr can therefore fill these
        // controls without running their handlers.
        connect(Groessen[r], &QComboBox::activated, this, [this, r] { ComboBox2Change(r); });
        connect(HintergrundWeiss[r], &QCheckBox::clicked, this, [this, r] { CheckBox1Click(r); });
        connect(Fest[r], &QCheckBox::clicked, this, [this, r] { CheckBox10Click(r); });
        connect(Zeig[r], &QToolButton::clicked, this, [this, r] { zeig1Click(r); });
        connect(Zuruecksetzen[r], &QToolButton::clicked, this, [this, r] { SpeedButton5Click(r); });
        Verschieben[r] = NeuesElement<QToolButton>(Panel2, QStringLiteral("B%1").arg(r), QRect(580, y, 84, 24),
                                          QStringLiteral("Verschieben"));
        Verschieben[r]->setCheckable(true);
        Verschieben[r]->setProperty("tag", r);
        connect(Verschieben[r], &QToolButton::clicked, this, [this, r] { B1Click(r); });
        // A separate filter on the release, besides the clicked handler, because B1MouseUp has to
        // act before the button changes its state.
        Verschieben[r]->installEventFilter(new TLoslassen(Verschieben[r], [this, r] { B1MouseUp(r); }));
    }

    // These calls stay ahead of the findChildren loop below, which reaches only the children that
    // exist at that moment.
    BaueAchsenseite();
    BaueTasten();
    BaueAchsentasten();
    merkobject = TextEdits[1];
    // Every key of the dialog passes the page and row keys first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    SpeedButton1 = NeuesElement<QToolButton>(this, QStringLiteral("SpeedButton1"), QRect(312, kBeschriftungsfuss, 78, 28),
                                    QStringLiteral("Interaktiv"));
    SpeedButton1->setCheckable(true);
    SpeedButton3 = NeuesElement<QToolButton>(this, QStringLiteral("SpeedButton3"), QRect(394, kBeschriftungsfuss, 132, 28),
                                    QStringLiteral("Tipp: tiefgestellter Text"));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    SpeedButton100 = NeuesElement<QPushButton>(this, QStringLiteral("SpeedButton100"), QRect(620, kBeschriftungsfuss, 80, 28),
                                      QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(712, kBeschriftungsfuss, 90, 28), QStringLiteral("Schließen"));
    connect(SpeedButton100, &QPushButton::clicked, this, [this] { SpeedButton100Click(SpeedButton100); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
}

TBeschriftungDlg::~TBeschriftungDlg()
{
    // The test keeps a newer dialog's entry when an older one is destroyed after it.
    if (BeschriftungDlg == this)
        BeschriftungDlg = nullptr;
}

void TBeschriftungDlg::FormCreate(QObject *)
{
    // Every label gets its standard record with 7 as the edge, the value the resets also fall back
    // to when there is no graph window. The old record goes in as the last argument.
    for (int i = 1; i <= 27; ++i)
        Beschriftungen[i] = StandardBeschriftung(i, 7, WineModus, Beschriftungen[i]);
    geklickt = false;
    SetzeTransparenz(this, 255);
}

int TBeschriftungDlg::Nummer(int r) const
{
    // Row 4 on the second page is label 13, row 9 on the third is label 27. On the axis page, or
    // with no current tab, the row itself is the number, so the result stays within the 27 labels.
    const int seite = TabControl1->currentIndex();
    return seite >= 0 && seite <= 2 ? r + 9 * seite : r;
}

void TBeschriftungDlg::zeigeBeschr(QObject *)
{
    // Blocks Edit3Change while the texts are set. Without it each changed row would write its text
    // back and redraw the graph, and the row of a label being moved would overwrite the text in
    // the graph window's edit.
    fuellt_ = true;
    // On the axis page the hidden rows are filled with labels 1 to 9, in agreement with Nummer.
    const int seite = TabControl1->currentIndex() == 3 ? 0 : TabControl1->currentIndex();
    for (int r = 1; r <= 9; ++r) {
        const TBeschrift &b = Beschriftungen[r + 9 * seite];
        // id is 1 while the row's hide button is down; zeig1Click writes it the same way.
        Zeig[r]->setChecked(b.id == 1);
        TextEdits[r]->setText(b.Text);
        HintergrundWeiss[r]->setChecked(b.vorne);
        // The box says "fest" and the record says movable, so the value is inverted here and in
        // CheckBox10Click.
        Fest[r]->setChecked(!b.verschiebbar);
        Groessen[r]->setCurrentIndex(GroessenlistenIndex(b.Schrift.size));
        // The edit shows the label in its colour, face and style at its own size.
        QPalette palette = TextEdits[r]->palette();
        palette.setColor(QPalette::Text, QColor(b.Schrift.color & 0xFF, (b.Schrift.color >> 8) & 0xFF,
                                                (b.Schrift.color >> 16) & 0xFF));
        TextEdits[r]->setPalette(palette);
        // Starts from the edit's own font, so the 15 pixels set in the constructor stay and only
        // face and style follow the label.
        QFont schrift = TextEdits[r]->font();
        if (!b.Schrift.name.isEmpty())
            schrift.setFamily(b.Schrift.name);
        schrift.setBold(b.Schrift.style & fsBold);
        schrift.setItalic(b.Schrift.style & fsItalic);
        schrift.setUnderline(b.Schrift.style & fsUnderline);
        TextEdits[r]->setFont(schrift);
        // Art by button: 10 for the arrow, 30 for the ray, 20 for the bar. With another value all
        // three buttons stay up.
        const int marken[] = {10, 30, 20};
        for (int m = 0; m < 3; ++m)
            Marken[r][std::size_t(m)]->setChecked(b.Art == marken[m]);
    }
    if (Graphik) {
        // The two start fields show the left edge u1 and the lower edge v2 of the graph; without a
        // graph window they keep what they have.
        Startx->setText(QString::number(Graphik->u1));
        Starty->setText(QString::number(Graphik->v2));
    }
    ZeigeAchsenBeschr();
    fuellt_ = false;
}

// The dialog's tabs: shows the chosen page; the axis page only where the module has plane axes.
void TBeschriftungDlg::TabControl1Change(QObject *)
{
    const bool achsen = TabControl1->currentIndex() == 3;
    // The axis page belongs to the plane modules only, and not to the first two stochastics pages.
    const bool stochastik = Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == mStochastik &&
                            Form1->PageControlStochU1 && Form1->PageControlStochU1->currentIndex() <= 1;
    if (achsen && (Raumgeometrie() || stochastik)) {
        // Changing the index emits currentChanged, which runs this method again for page 0. That
        // inner call sets the panels and fills the rows, so this one has nothing left to do.
        TabControl1->setCurrentIndex(0);
        return;
    }
    Panel1->setVisible(achsen);
    Panel2->setVisible(!achsen);
    zeigeBeschr(TabControl1);
    if (!achsen) {
        // The axis key field belongs to the axis page and must not stay open over the label rows.
        if (Achsentastenfeld)
            Achsentastenfeld->hide();
        TextEdits[1]->setFocus();
        TextEdits[1]->end(false);
    }
}

// Resets the labels (or the axis labels on the axis page) to their standard look and redraws.
void TBeschriftungDlg::SpeedButton100Click(QObject *Sender, std::optional<int> oben)
{
    // Noted before anything is reset, because the axis branch checks this box; the state is put
    // back after the refill, so a reset leaves it as the user had it.
    const bool achsenVorher = !Graphik || !Graphik->CB3 || Graphik->CB3->isChecked();
    // The button resets only the page that is showing. Any other sender resets the axis labels and
    // all 27 labels, whatever the page.
    const bool knopf = Sender == SpeedButton100;
    const bool achsenseite = knopf && TabControl1->currentIndex() == 3;
    auto achsenZurueck = [] {
        SetzeAchsenRecordsZurueck(false);
        // Comes after the record reset, so that this face is the one that remains.
        if (WineModus)
            for (int i = 1; i <= 4; ++i)
                Achsenbeschriftungen[i].Schrift.name = QStringLiteral("Arial");
        if (Graphik && Graphik->CB4)
            Graphik->CB4->setChecked(true);
    };
    auto beschriftungenZurueck = [this, oben] {
        // The handler is called by hand as well, since setCurrentIndex emits nothing when page 0
        // is already showing.
        TabControl1->setCurrentIndex(0);
        TabControl1Change(TabControl1);
        // The caller's edge wins, then the graph's upper edge v1, then 7. A caller that is about
        // to change the extents can thus place the labels for the new ones.
        const double kante = oben ? *oben : Graphik ? Graphik->v1 : 7;
        for (int i = 1; i <= 27; ++i)
            Beschriftungen[i] = StandardBeschriftung(i, kante, WineModus, Beschriftungen[i]);
    };
    if (!knopf) {
        achsenZurueck();
        beschriftungenZurueck();
    } else if (achsenseite) {
        // A missing main window or page control counts as index 0.
        const int modul = Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : 0;
        const int stoch = Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
        SetzeZurueckAchsentitel(Dokument, modul, stoch);
        achsenZurueck();
        if (Graphik && Graphik->CB3)
            Graphik->CB3->setChecked(true);
    } else {
        beschriftungenZurueck();
    }
    // Needed although the page change has already filled the rows: that happened before the
    // records were replaced.
    zeigeBeschr(SpeedButton100);
    if (Graphik && Graphik->CB3)
        Graphik->CB3->setChecked(achsenVorher);
    update();
    Neuzeichnen();
}

void TBeschriftungDlg::OKBtnClick(QObject *)
{
    close();
}

// A row's text edit: takes over the label's new text (via the label tool while it is moved).
void TBeschriftungDlg::Edit3Change(int r)
{
    if (fuellt_)
        return;
    // The label being moved keeps its text in the label tool's edit until it is placed.
    if (Nummer(r) == Beschriftungsnummer) {
        // An equal text is not set again, because setText would move the cursor of that edit to
        // the end.
        if (QLineEdit *edit = BeschrEdit(); edit && edit->text() != TextEdits[r]->text())
            edit->setText(TextEdits[r]->text());
        return;
    }
    // On the second page row 1 writes label 10.
    Beschriftungen[Nummer(r)].Text = TextEdits[r]->text();
    Neuzeichnen();
}

// A row's move button: picks up that label to place it anew in the graph, or puts it down.
void TBeschriftungDlg::B1Click(int r)
{
    // Clicked arrives after the toggle, so a checked button means "pick up" and an unchecked one
    // "put down".
    const int n = Nummer(r);
    QLineEdit *edit = BeschrEdit();
    if (Verschieben[r]->isChecked()) {
        // One label at a time: the other move buttons go up.
        for (int k = 1; k <= 9; ++k)
            if (k != r && Verschieben[k]->isChecked()) {
                // setChecked emits no clicked, so this method does not run for the other row and
                // its caption has to be set back here.
                Verschieben[k]->setChecked(false);
                Verschieben[k]->setText(Sprachtext(600));
            }
        // From here on Edit3Change sends this row's typing to the graph window's edit. Label
        // numbers start at 1, so 0 stands for "no label is being moved".
        Beschriftungsnummer = n;
        Verschieben[r]->setText(Sprachtext(507));
        Modusnummer = mdBeschriftung;
        if (Graphik)
            if (auto *werkzeug = GibElement<QToolButton>(Graphik, QStringLiteral("BeschriftButton")))
                werkzeug->setChecked(true);
        // Checking the tool button in code emits no clicked signal, so the tool is chosen through
        // the service.
        Rufe(Dienste().Graphik_WaehleWerkzeug, static_cast<QObject *>(Verschieben[r]));
        if (edit) {
            const TBeschrift &b = Beschriftungen[n];
            edit->setText(b.Text);
            QPalette farbe = edit->palette();
            farbe.setColor(QPalette::Text, ColorToQColor(b.Schrift.color));
            edit->setPalette(farbe);
            QFont schrift(b.Schrift.name);
            schrift.setBold(b.Schrift.style & fsBold);
            schrift.setItalic(b.Schrift.style & fsItalic);
            schrift.setUnderline(b.Schrift.style & fsUnderline);
            schrift.setStrikeOut(b.Schrift.style & fsStrikeOut);
            edit->setFont(schrift);
            // The font built above has only face and style; the size is kept in this property.
            // Property names are case-sensitive, so "Tag" is not the rows' "tag".
            edit->setProperty("Tag", b.Schrift.size);
        }
    } else {
        Beschriftungsnummer = 0;
        Verschieben[r]->setText(Sprachtext(600));
        if (edit) {
            // The text has to be taken over before the edit is cleared, as the edit is where it
            // was changed during the move.
            Beschriftungen[n].Text = edit->text();
            edit->clear();
            // The edit goes back to neutral black, size 12 and Tahoma, so the next use does not
            // start with this label's look.
            QPalette farbe = edit->palette();
            farbe.setColor(QPalette::Text, Qt::black);
            edit->setPalette(farbe);
            edit->setProperty("Tag", 12);
            edit->setFont(QFont(QStringLiteral("Tahoma")));
        }
    }
    if (Graphik)
        Graphik->GraphikResize();
}

// A release on a row's move button: gives the pressed button its normal caption back.
void TBeschriftungDlg::B1MouseUp(int r)
{
    // Still checked at this moment means the label was picked up and this click will put it down.
    // A button that was up is left alone, and B1Click gives it its other caption afterwards.
    if (Verschieben[r]->isChecked())
        Verschieben[r]->setText(Sprachtext(600));
}

// Switches the graph window's label tool on or off and keeps this button in step.
void TBeschriftungDlg::SpeedButton1Click(QObject *)
{
    auto *werkzeug = Graphik ? GibElement<QToolButton>(Graphik, QStringLiteral("BeschriftButton")) : nullptr;
    if (!werkzeug) {
        // The button has already toggled itself by the click, so it is raised again when there is
        // no tool to switch on.
        SpeedButton1->setChecked(false);
        return;
    }
    Rufe(Dienste().Graphik_WaehleWerkzeug, static_cast<QObject *>(werkzeug));
    // The tool's state after the call decides, not this button's own toggle, so the two cannot
    // disagree here.
    SpeedButton1->setChecked(werkzeug->isChecked());
}

// Opens the tips on formatting labels as a modal window.
void TBeschriftungDlg::SpeedButton3Click(QObject *)
{
    auto *tipps = qobject_cast<QDialog *>(GibFormular(QStringLiteral("BestaetigungDlgT")));
    if (!tipps)
        return;
    // This Panel2 is the one inside the tips window, not the panel with the label rows.
    if (auto *markup = GibElement<QWidget>(tipps, QStringLiteral("Panel2")))
        markup->show();
    // Set before show, since a change of modality has no effect on a visible window. show returns
    // at once, so nothing here waits for the tips to be closed.
    tipps->setWindowModality(Qt::ApplicationModal);
    tipps->show();
    tipps->raise();
}

// A row's size list: sets the font size of that label and redraws.
void TBeschriftungDlg::ComboBox2Change(int r)
{
    const int k = Groessen[r]->currentIndex();
    // Only entries 1 to 15 set a size; entry 0 and -1 (no selection) leave the label unchanged.
    if (k >= 1 && k < 16) {
        Beschriftungen[Nummer(r)].Schrift.size = GroesseDesListenIndex(k);
        Neuzeichnen();
    }
}

// A row's white background box: draws that label in front on white or not, and redraws.
void TBeschriftungDlg::CheckBox1Click(int r)
{
    Beschriftungen[Nummer(r)].vorne = HintergrundWeiss[r]->isChecked();
    Neuzeichnen();
}

// "fest" of label row r: the label keeps its place in the drawing or moves with the axes.
void TBeschriftungDlg::CheckBox10Click(int r)
{
    TBeschrift &b = Beschriftungen[Nummer(r)];
    b.verschiebbar = !Fest[r]->isChecked();
    // A label that is fixed keeps the place where it stands now.
    if (Graphik && !b.verschiebbar && Graphik->faktor > 0 && Graphik->faktory > 0) {
        // The pixel place is turned into graph coordinates. Both factors were tested above zero
        // because they divide here.
        b.ortx = b.kortx / Graphik->faktor - Graphik->u1;
        // With v1 = 7, faktory = 50 and korty = 100 this gives 7 - 2 = 5.
        b.orty = Graphik->v1 - b.korty / Graphik->faktory;
    } else if (Graphik && b.verschiebbar) {
        // The inverse of the conversion above, so switching the box on and off leaves the label
        // where it is: (7 - 5) * 50 gives 100 again. It only multiplies and needs no test of the
        // factors.
        b.kortx = (b.ortx + Graphik->u1) * Graphik->faktor;
        b.korty = (Graphik->v1 - b.orty) * Graphik->faktory;
    }
    Neuzeichnen();
}

void TBeschriftungDlg::zeig1Click(int r)
{
    Beschriftungen[Nummer(r)].id = Zeig[r]->isChecked() ? 1 : 0;
    Neuzeichnen();
}

// A row's reset button: gives that label its standard look again and redraws.
void TBeschriftungDlg::SpeedButton5Click(int r)
{
    const int n = Nummer(r);
    Beschriftungen[n] = StandardBeschriftung(n, Graphik ? Graphik->v1 : 7, WineModus, Beschriftungen[n]);
    // The row's controls still show the old record, so they are filled again before the redraw.
    zeigeBeschr(Zuruecksetzen[r]);
    Neuzeichnen();
}

void TBeschriftungDlg::StartxChange(QObject *)
{
    // Green is set first and pink replaces it when the text gives no usable number; the graph then
    // keeps its extents.
    SetzeHintergrund(Startx, kHellgruen);
    const std::optional<long long> a = LiesStartwert(Startx->text(), 100000000);
    if (!a) {
        SetzeHintergrund(Startx, kRosa);
        return;
    }
    // A value equal to the current edge ends here, so showing u1 in the field causes no redraw.
    if (!Graphik || *a == Graphik->u1)
        return;
    // Taken before u1 is overwritten, so the graph is shifted and not stretched: from -7 to 9 the
    // width is 16, and a start of 3 gives 3 to 19.
    const int breite = Graphik->u2 - Graphik->u1;
    Graphik->u1 = int(*a);
    Graphik->u2 = int(*a) + breite;
    // Recorded like the width combo's extents, so a module switch keeps them.
    MerkeBreite(*Graphik, Raumgeometrie());
    Neuzeichnen();
}

void TBeschriftungDlg::StartyChange(QObject *)
{
    SetzeHintergrund(Starty, kHellgruen);
    const std::optional<long long> a = LiesStartwert(Starty->text(), 10000000);
    if (!a) {
        SetzeHintergrund(Starty, kRosa);
        return;
    }
    if (!Graphik || *a == Graphik->v2)
        return;
    // The field sets the lower edge and the upper one follows at the same height: from -5 to 7 the
    // height is 12, and a start of 0 gives 0 to 12.
    const int hoehe = Graphik->v1 - Graphik->v2;
    Graphik->v2 = int(*a);
    Graphik->v1 = int(*a) + hoehe;
    // Called only when both edges have their new values, as it receives the graph window itself.
    MerkeHoehe(*Graphik, Raumgeometrie());
    Neuzeichnen();
}

void InstalliereBeschriftungsdienste()
{
    // Each callback looks up BeschriftungDlg when it is called and not now, so they can be
    // installed before the dialog exists and do nothing after it is destroyed.
    TDienste &d = Dienste();
    d.BeschriftungDlg_zeigeBeschr = [] {
        if (BeschriftungDlg)
            BeschriftungDlg->zeigeBeschr();
    };
    d.BeschriftungDlg_TabControl1Change = [] {
        if (BeschriftungDlg)
            BeschriftungDlg->TabControl1Change();
    };
    // Called without the button as sender, so it resets the axis labels together with all 27
    // labels.
    d.BeschriftungDlg_SpeedButton100Click = [] {
        if (BeschriftungDlg)
            BeschriftungDlg->SpeedButton100Click();
    };
}
