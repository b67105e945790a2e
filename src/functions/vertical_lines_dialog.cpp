/*
 * Edits the sixteen vertical lines of the document through eight rows of controls, with the tab
 * deciding whether a row means line r or r + 8. Input goes straight from a row handler into
 * Senkrechten and then to a graph redraw, while zeigeSenk takes the opposite way and loads the
 * rows from the records. Loading sets the edits' texts, so their handlers run as well and store
 * the same text again. For this reason the tab has to be right before zeigeSenk is called. The
 * flag geklickt holds back redraws from edits and style lists, and the resets, until the dialog
 * has been opened by a button.
 */
#include "functions/vertical_lines_dialog.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "platform/control_kit.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "windows/row_colour_choice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

TSenkrechteDlg *SenkrechteDlg = nullptr;

namespace {

// Rows count from 1 to 8, so the control arrays have nine slots and slot 0 stays null.
constexpr int kZeilen = 8;

// The names follow no formula (row 1 is ComboBox2, row 2 ComboBox1), so they are looked up by row;
// the empty entry fills slot 0.
const char *const kStilNamen[] = {"", "ComboBox2", "ComboBox1", "ComboBox3", "ComboBox4",
                                  "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8"};
const char *const kFarbNamen[] = {"", "SFarbe", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                                  "SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8"};
const char *const kResetNamen[] = {"", "SpeedButton9", "SpeedButton12", "SpeedButton17",
                                   "SpeedButton22", "SpeedButton31", "SpeedButton37",
                                   "SpeedButton43", "SpeedButton49"};

// Redraws by way of the graph window's resize handler; without a graph window it does nothing.
void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Row label: two blanks before the numbers 1..9, none before 10..16.
QString Zeilentext(int i)
{
    return (i <= 9 ? QStringLiteral("  ") : QString()) + QString::number(i) + QStringLiteral(".  x =");
}

} // namespace

void SetzeSenkrechteZurueck(TGerade &g)
{
    g.xgleichStr.clear();
    g.yvonStr = QStringLiteral("-100");
    g.ybisStr = QStringLiteral("100");
    g.Farbe = 0x008000;
    // Art is an index into the style list counted from 0, so 1 is its second entry. For id, 1
    // means hidden and 0 shown.
    g.Art = 1;
    g.id = 0;
}

// Builds the controls and connects them, but loads no line: the rows get their contents from
// zeigeSenk when the dialog is shown.
TSenkrechteDlg::TSenkrechteDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    SenkrechteDlg = this;
    setObjectName(QStringLiteral("SenkrechteDlg"));
    setWindowTitle(QStringLiteral("Senkrechte"));
    setFixedSize(650, 318);
    // Needed for mouseMoveEvent to arrive without a pressed button.
    setMouseTracking(true);

    TabControl1 = NeuesElement<QTabBar>(this, QStringLiteral("TabControl1"), QRect(8, 6, 634, 24));
    TabControl1->addTab(QStringLiteral("Senkrechte 1 - 8"));
    TabControl1->addTab(QStringLiteral("Senkrechte 9 - 16"));
    // Connected after the tabs are added: the first addTab already changes the current index, and
    // the handler would then reach for rows that do not exist yet.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(TabControl1); });

    for (int r = 1; r <= kZeilen; ++r) {
        const int y = 38 + (r - 1) * 30;
        // Row 3 has n = 9 and so gets Edit7 for x, Edit8 for the lower and Edit9 for the upper
        // bound, with the labels numbered alike.
        const int n = 3 * r; // Edit/Label numbers 3r-2 .. 3r
        Zeilentexte[r] = NeuesElement<QLabel>(this, QStringLiteral("Label%1").arg(n - 2), QRect(8, y + 3, 60, 18),
                                     Zeilentext(r));
        xEdits[r] = NeuesElement<QLineEdit>(this, QStringLiteral("Edit%1").arg(n - 2), QRect(68, y, 80, 24));
        NeuesElement<QLabel>(this, QStringLiteral("Label%1").arg(n - 1), QRect(154, y + 3, 44, 18), QStringLiteral("y von"));
        vonEdits[r] = NeuesElement<QLineEdit>(this, QStringLiteral("Edit%1").arg(n - 1), QRect(198, y, 70, 24));
        NeuesElement<QLabel>(this, QStringLiteral("Label%1").arg(n), QRect(274, y + 3, 26, 18), QStringLiteral("bis"));
        bisEdits[r] = NeuesElement<QLineEdit>(this, QStringLiteral("Edit%1").arg(n), QRect(300, y, 70, 24));
        for (QLineEdit *e : {vonEdits[r], bisEdits[r]})
            e->setToolTip(QStringLiteral("Grenze"));
        Stile[r] = NeuesElement<QComboBox>(this, QString::fromLatin1(kStilNamen[r]), QRect(378, y, 76, 24));
        // The function works out the line when it is called, so the list follows the current tab
        // and not the line the row had at creation.
        RichteLinienstillisteEin(Stile[r], [this, r] { return Senkrechten[Element(r)].Farbe; });
        Stile[r]->setToolTip(QStringLiteral("Linienstärke"));
        Farben[r] = NeuesElement<QToolButton>(this, QString::fromLatin1(kFarbNamen[r]), QRect(460, y, 56, 24),
                                     QStringLiteral("Farbe"));
        Zeig[r] = NeuesElement<QToolButton>(this, QStringLiteral("zeig%1").arg(r), QRect(522, y, 66, 24),
                                   QStringLiteral("verbergen"));
        Zeig[r]->setCheckable(true);
        Zuruecksetzen[r] = NeuesElement<QToolButton>(this, QString::fromLatin1(kResetNamen[r]), QRect(594, y, 48, 24),
                                            QStringLiteral("Reset"));
        Zuruecksetzen[r]->setToolTip(QStringLiteral("Reset"));
        for (QWidget *w : std::initializer_list<QWidget *>{Zeilentexte[r], xEdits[r], vonEdits[r], bisEdits[r],
                                                           Stile[r], Farben[r], Zeig[r], Zuruecksetzen[r]})
            w->setProperty("tag", r);
        // textChanged also fires when the program sets a text, so loading a row passes through
        // these three handlers.
        connect(xEdits[r], &QLineEdit::textChanged, this, [this, r] { Edit1Change(r); });
        connect(vonEdits[r], &QLineEdit::textChanged, this, [this, r] { Edit2Change(r); });
        connect(bisEdits[r], &QLineEdit::textChanged, this, [this, r] { Edit3Change(r); });
        // activated and clicked report only the user's action (or an explicit click call), so the
        // setCurrentIndex and setChecked calls of zeigeSenk write nothing back.
        connect(Stile[r], &QComboBox::activated, this, [this, r] { ComboBox2Change(r); });
        connect(Farben[r], &QToolButton::clicked, this, [this, r] { SFarbeClick(r); });
        connect(Zeig[r], &QToolButton::clicked, this, [this, r] { zeig1Click(r); });
        connect(Zuruecksetzen[r], &QToolButton::clicked, this, [this, r] { SpeedButton9Click(r); });
    }

    // 38 + 8 * 30 + 6 = 284: the bottom bar starts below the eighth row, which stands at y = 248.
    const int unten = 38 + kZeilen * 30 + 6;
    BitBtn5 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn5"), QRect(8, unten, 70, 28), QStringLiteral("Hilfe"));
    // The interactive vertical-line tool of the graph window, switched on and off from here.
    SpeedButton4 = NeuesElement<QToolButton>(this, QStringLiteral("SpeedButton4"), QRect(84, unten, 80, 28),
                                    QStringLiteral("Interaktiv"));
    SpeedButton4->setCheckable(true);
    NeuesElement<QLabel>(this, QStringLiteral("Label55"), QRect(200, unten + 5, 90, 18), QStringLiteral("Transparenz"));
    TrackBar2 = NeuesElement<QSlider>(this, QStringLiteral("TrackBar2"), QRect(292, unten + 2, 130, 24));
    RichteTransparenzreglerEin(TrackBar2);
    SpeedButton100 = NeuesElement<QPushButton>(this, QStringLiteral("SpeedButton100"), QRect(460, unten, 80, 28),
                                      QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(552, unten, 90, 28), QStringLiteral("Schließen"));
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(TrackBar2); });
    connect(SpeedButton100, &QPushButton::clicked, this, [this] { SpeedButton100Click(SpeedButton100); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
}

TSenkrechteDlg::~TSenkrechteDlg()
{
    // A newer dialog may have taken over the global pointer; it is cleared only if it still names
    // this one.
    if (SenkrechteDlg == this)
        SenkrechteDlg = nullptr;
}

// Resets all sixteen lines of the document too, so a call after lines have been entered or loaded
// loses them.
void TSenkrechteDlg::FormCreate(QObject *)
{
    geklickt = false;
    SetzeTransparenz(this, 255);
    for (int i = 1; i <= 16; ++i)
        SetzeSenkrechteZurueck(Senkrechten[i]);
}

int TSenkrechteDlg::Element(int r) const
{
    return TabControl1->currentIndex() == 1 ? r + kZeilen : r;
}

// The common path of the three edits: settle the decimal separator, colour the edit, store the
// text, redraw. The member pointer names the field of the record, and logAchseX picks which axis's
// logarithmic setting the colouring gets.
void TSenkrechteDlg::WerteditGeaendert(int r, QLineEdit *edit, QString TGerade::*feld, bool logAchseX)
{
    if (KorrigiereTrennzeichen(edit))
        return; // the corrected text ran this handler again
    FaerbeGetipptesEdit(edit, logAchseX ? GibLogX() : GibLogY());
    // Stored as text exactly as it stands, whether or not it reads as a number, so half-typed
    // input reaches the record as well.
    Senkrechten[Element(r)].*feld = edit->text();
    if (geklickt)
        Neuzeichnen();
}

// The x value of the vertical line: stores it and redraws.
void TSenkrechteDlg::Edit1Change(int r)
{
    WerteditGeaendert(r, xEdits[r], &TGerade::xgleichStr, true);
}

// The lower y end of the vertical line: stores it and redraws.
void TSenkrechteDlg::Edit2Change(int r)
{
    WerteditGeaendert(r, vonEdits[r], &TGerade::yvonStr, false);
}

// The upper y end of the vertical line: stores it and redraws.
void TSenkrechteDlg::Edit3Change(int r)
{
    WerteditGeaendert(r, bisEdits[r], &TGerade::ybisStr, false);
}

// The line style of row r.
void TSenkrechteDlg::ComboBox2Change(int r)
{
    Senkrechten[Element(r)].Art = Stile[r]->currentIndex();
    if (geklickt)
        Neuzeichnen();
}

// If no colour comes back from the choice, the line keeps its own; the rows are reloaded and the
// graph redrawn in either case. zeigeSenk then gives the row's edits and colour button the new
// text colour.
void TSenkrechteDlg::SFarbeClick(int r)
{
    TGerade &g = Senkrechten[Element(r)];
    if (const std::optional<TColor> farbe = WaehleZeilenfarbe(this, g.Farbe))
        g.Farbe = *farbe;
    zeigeSenk(Farben[r]);
    update();
    Neuzeichnen();
}

void TSenkrechteDlg::zeig1Click(int r)
{
    // A pressed toggle means hidden, which is stored as 1.
    Senkrechten[Element(r)].id = Zeig[r]->isChecked() ? 1 : 0;
    Neuzeichnen();
}

// Clears the line of row r.
void TSenkrechteDlg::SpeedButton9Click(int r)
{
    if (!geklickt)
        return;
    // The record is reset first because zeigeSenk fills the rows from it.
    SetzeSenkrechteZurueck(Senkrechten[Element(r)]);
    zeigeSenk(Zuruecksetzen[r]);
    Neuzeichnen();
}

// Clears every line.
void TSenkrechteDlg::SpeedButton100Click(QObject *)
{
    if (geklickt) {
        // Takes in the eight lines of the tab that is not showing.
        for (int i = 1; i <= 16; ++i)
            SetzeSenkrechteZurueck(Senkrechten[i]);
        {
            // The blocked signal keeps TabControl1Change from loading the rows too; the zeigeSenk
            // call below does it once. The tab must change before that call, since it picks the
            // lines by tab.
            const QSignalBlocker stumm(TabControl1);
            TabControl1->setCurrentIndex(0);
        }
        zeigeSenk(SpeedButton100);
    }
    // A hidden edit is not given the focus. end(false) puts the cursor behind the text without
    // selecting it.
    if (xEdits[1]->isVisible()) {
        xEdits[1]->setFocus();
        xEdits[1]->end(false);
    }
    Neuzeichnen();
}

// Switches the vertical-line tool of the graph window on or off.
void TSenkrechteDlg::SpeedButton4Click(QObject *)
{
    // The graph window's tool button "Senkrechte" is pressed (or released) and the tool
    // selection runs for it; "Interaktiv" shows the button's state.
    auto *werkzeug = Graphik ? GibElement<QToolButton>(Graphik, QStringLiteral("Senkrechtebutton")) : nullptr;
    // The click has already toggled this checkable button, so it is released again when there is
    // no tool to switch.
    if (!werkzeug) {
        SpeedButton4->setChecked(false);
        return;
    }
    werkzeug->click();
    SpeedButton4->setChecked(werkzeug->isChecked());
}

// Opens the dialog's help page.
void TSenkrechteDlg::BitBtn5Click(QObject *)
{
    OeffneDialoghilfe(BitBtn5, QStringLiteral("/fb2.html"));
}

// The dialog's transparency.
void TSenkrechteDlg::TrackBar2Change(QObject *)
{
    SetzeTransparenz(this, TrackBar2->value());
}

void TSenkrechteDlg::OKBtnClick(QObject *)
{
    close();
}

// Another page of lines: shown, its first edit focused.
void TSenkrechteDlg::TabControl1Change(QObject *)
{
    zeigeSenk(TabControl1);
    if (xEdits[1]->isVisible()) {
        xEdits[1]->setFocus();
        xEdits[1]->end(false);
    }
}

void TSenkrechteDlg::zeigeSenk(QObject *)
{
    const int t = TabControl1->currentIndex() == 1 ? 1 : 0;
    for (int r = 1; r <= kZeilen; ++r)
        Zeilentexte[r]->setText(Zeilentext(kZeilen * t + r));
    for (int r = 1; r <= kZeilen; ++r) {
        const int i = kZeilen * t + r;
        Zeig[r]->setChecked(Senkrechten[i].id == 1);
        // Setting a different text runs the edit's handler, which stores it again.
        xEdits[r]->setText(Senkrechten[i].xgleichStr);
        vonEdits[r]->setText(Senkrechten[i].yvonStr);
        bisEdits[r]->setText(Senkrechten[i].ybisStr);
        const TColor farbe = Senkrechten[i].Farbe;
        for (QWidget *w : std::initializer_list<QWidget *>{xEdits[r], vonEdits[r], bisEdits[r], Farben[r]})
            SetzeSchriftfarbe(w, farbe);
        const int art = Senkrechten[i].Art;
        // A style outside 0..8 shows an empty choice, while the record keeps its value.
        Stile[r]->setCurrentIndex(art >= 0 && art <= 8 ? art : -1);
        Stile[r]->update();
    }
    // A separate pass after the loading, because the handlers run by setText colour their edits as
    // typed ones; the colouring for loaded texts must come last.
    const bool logX = GibLogX(), logY = GibLogY();
    for (int r = 1; r <= kZeilen; ++r) {
        FaerbeGeladenesEdit(vonEdits[r], logY);
        FaerbeGeladenesEdit(bisEdits[r], logY);
        FaerbeGeladenesEdit(xEdits[r], logX);
    }
}

// Reloads at each showing, so changes made to the records while the dialog was hidden appear.
void TSenkrechteDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    zeigeSenk(this);
}

void TSenkrechteDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    Rufe(Dienste().Graphik_Statusanzeige);
}
