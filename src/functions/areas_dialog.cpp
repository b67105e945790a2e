/*
 * Binds seven rows of controls to the fourteen records in Flaechen, with the tab deciding which
 * half the rows stand for. A row handler passes its row number through Element to find the record,
 * stores the control's value there and asks the graph window to redraw. ZeigeFlae runs the other
 * way, from records to controls, and sets off some of those same handlers while it fills them. The
 * constructor leaves the records alone: FormCreate gives them start values, and showEvent fills
 * the rows. Services installed at the end let other code refresh the dialog.
 */
#include "functions/areas_dialog.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "functions/vertical_lines_dialog.h"
#include "platform/control_kit.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/row_colour_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

TFlaechenDlg *FlaechenDlg = nullptr;

namespace {

// Rows per tab, and also the distance between the areas of a row on the two tabs: row 3 edits area
// 3 or area 10.
constexpr int kZeilen = 7;
// Boundary codes 1 to 9 are function rows, so the axis and "no boundary" need numbers outside that
// range.
constexpr int kXAchse = 13;
constexpr int kKeine = 11;

// The object names follow no single formula in r, so they are tabled. Rows count from 1, and entry
// 0 is a filler.
const char *const kLabelNamen[] = {"", "Label1", "Label2", "Label9", "Label13", "Label17", "Label21", "Label25"};
const char *const kUndNamen[] = {"", "Label4", "Label3", "Label10", "Label14", "Label18", "Label22", "Label26"};
const char *const kVonNamen[] = {"", "Label7", "Label5", "Label11", "Label15", "Label19", "Label23", "Label27"};
const char *const kBisNamen[] = {"", "Label8", "Label6", "Label12", "Label16", "Label20", "Label24", "Label28"};
const char *const kFarbNamen[] = {"", "SFarbe", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                                  "SpeedButton4", "SpeedButton5", "SpeedButton6"};
const char *const kResetNamen[] = {"", "SpeedButton9", "SpeedButton12", "SpeedButton17", "SpeedButton22",
                                   "SpeedButton31", "SpeedButton37", "SpeedButton43"};

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Compared as a whole with GibZustand, so the blanks at both ends count: without them no row would
// match.
const QString kFamilie = QStringLiteral(" Funktionenschar ");

// Takes a boundary code as it is stored. The range test comes first because the code is used as an
// index, and an empty slot counts as no family.
bool IstFamilieOhneParameterart(int zeile)
{
    if (zeile < 1 || zeile > 13 || !Funktionszeilen[std::size_t(zeile)])
        return false;
    return Funktionszeilen[std::size_t(zeile)]->GibZustand() == kFamilie
           && GibFunktionsart(zeile) != faFesteParameter;
}

bool IstKurvenart(int zeile)
{
    const int art = GibFunktionsart(zeile);
    // Relies on the order of the kind constants: a kind placed after faPolar counts as a curve
    // unless it is excluded here by name.
    return art >= faPolar && art != faFesteParameter;
}

} // namespace

// The bounds are kept as text, just as an edit would supply them. BeschriftReserv serves as the
// hide flag, where "1" means hidden.
void SetzeFlaecheZurueck(TFlaeche &f)
{
    f.zwischen = f.und = kKeine;
    f.vonxStr = QStringLiteral("-2");
    f.bisxStr = QStringLiteral("2");
    f.BeschriftReserv.clear();
    f.Farbe = 0x008000;
    f.Art = false;
    f.id = 0;
}

int GrenzeAusEintrag(int eintrag)
{
    // Entry 10 needs no case of its own, since 10 + 1 is kKeine already. An index of -1 (nothing
    // selected) would give 0, which EintragAusGrenze shows as entry 10.
    return eintrag == 9 ? kXAchse : eintrag + 1;
}

int EintragAusGrenze(int grenze)
{
    if (grenze == kXAchse)
        return 9;
    if (grenze >= 1 && grenze <= 11)
        return grenze - 1;
    // A code without an entry, such as 0 or 12, shows as "-". Showing it does not alter the
    // record, because filling a list raises no `activated`.
    return 10;
}

// One unsuitable side is enough. The two codes are not compared here; GrenzeGeaendert does that
// before it reports.
bool IstUnfuellbaresPaar(int a, int b)
{
    return IstFamilieOhneParameterart(a) || IstFamilieOhneParameterart(b) || IstKurvenart(a)
           || IstKurvenart(b);
}

// Derives each row from r: row 3 lies at y = 38 + 2 * 30 = 98 and holds ComboBox5 and 6, Edit5 and
// 6, CheckBox3 and 10.
TFlaechenDlg::TFlaechenDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    FlaechenDlg = this;
    setObjectName(QStringLiteral("FlaechenDlg"));
    setWindowTitle(QStringLiteral("Flächen zwischen zwei Kurven (oder zwischen Kurve und x-Achse)"));
    setFixedSize(872, 290);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // could not refresh the status display on plain hovering.
    setMouseTracking(true);

    TabControl1 = NeuesElement<QTabBar>(this, QStringLiteral("TabControl1"), QRect(8, 6, 856, 24));
    TabControl1->addTab(QStringLiteral("Flächen 1 - 7"));
    TabControl1->addTab(QStringLiteral("Flächen 8 - 14"));
    // Connected after the tabs are added: the first addTab changes the current index, and the
    // handler would then reach for row controls that do not exist yet.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(TabControl1); });

    for (int r = 1; r <= kZeilen; ++r) {
        const int y = 38 + (r - 1) * 30;
        Zeilentexte[r] = NeuesElement<QLabel>(this, QString::fromLatin1(kLabelNamen[r]), QRect(8, y + 3, 86, 18),
                                     QStringLiteral("%1. Zwischen").arg(r));
        Erste[r] = NeuesElement<QComboBox>(this, QStringLiteral("ComboBox%1").arg(2 * r - 1), QRect(96, y, 90, 24));
        NeuesElement<QLabel>(this, QString::fromLatin1(kUndNamen[r]), QRect(190, y + 3, 30, 18), QStringLiteral("und"));
        Zweite[r] = NeuesElement<QComboBox>(this, QStringLiteral("ComboBox%1").arg(2 * r), QRect(222, y, 90, 24));
        // Nine rows, the x axis and "-" give the indices 0 to 10. GrenzeAusEintrag and
        // EintragAusGrenze depend on exactly this order.
        for (QComboBox *liste : {Erste[r], Zweite[r]}) {
            for (int k = 1; k <= 9; ++k)
                liste->addItem(QString::number(k) + QLatin1Char('.'));
            liste->addItem(QStringLiteral("x-A."));
            liste->addItem(QStringLiteral("-"));
            liste->setCurrentIndex(10);
        }
        NeuesElement<QLabel>(this, QString::fromLatin1(kVonNamen[r]), QRect(318, y + 3, 44, 18), QStringLiteral("x von"));
        vonEdits[r] = NeuesElement<QLineEdit>(this, QStringLiteral("Edit%1").arg(2 * r - 1), QRect(364, y, 64, 24));
        NeuesElement<QLabel>(this, QString::fromLatin1(kBisNamen[r]), QRect(432, y + 3, 26, 18), QStringLiteral("bis"));
        bisEdits[r] = NeuesElement<QLineEdit>(this, QStringLiteral("Edit%1").arg(2 * r), QRect(460, y, 64, 24));
        for (QLineEdit *e : {vonEdits[r], bisEdits[r]})
            e->setToolTip(QStringLiteral("Grenze"));
        Farben[r] = NeuesElement<QToolButton>(this, QString::fromLatin1(kFarbNamen[r]), QRect(530, y, 52, 24),
                                     QStringLiteral("Farbe"));
        Linien[r] = NeuesElement<QCheckBox>(this, QStringLiteral("CheckBox%1").arg(r), QRect(588, y + 3, 62, 18),
                                   QStringLiteral("Linien"));
        Transparent[r] = NeuesElement<QCheckBox>(this, QStringLiteral("CheckBox%1").arg(r + 7), QRect(652, y + 3, 90, 18),
                                        QStringLiteral("transparent"));
        Zeig[r] = NeuesElement<QToolButton>(this, QStringLiteral("zeig%1").arg(r), QRect(754, y, 64, 24),
                                   QStringLiteral("verbergen"));
        Zeig[r]->setCheckable(true);
        Zuruecksetzen[r] = NeuesElement<QToolButton>(this, QString::fromLatin1(kResetNamen[r]), QRect(820, y, 44, 24),
                                            QStringLiteral("Reset"));
        Zuruecksetzen[r]->setToolTip(QStringLiteral("Reset"));
        for (QWidget *w : std::initializer_list<QWidget *>{Zeilentexte[r], Erste[r], Zweite[r], vonEdits[r],
                                                           bisEdits[r], Farben[r], Linien[r], Transparent[r],
                                                           Zeig[r], Zuruecksetzen[r]})
            w->setProperty("tag", r);
        // `activated` and `clicked` answer the user alone, whereas `textChanged` and `toggled`
        // also fire when code changes the control. So ZeigeFlae sets off the edit and check box
        // handlers, but not those of the lists, the colour or the hide button.
        connect(Erste[r], &QComboBox::activated, this, [this, r] { ComboBox1Change(r); });
        connect(Zweite[r], &QComboBox::activated, this, [this, r] { ComboBox2Change(r); });
        connect(vonEdits[r], &QLineEdit::textChanged, this, [this, r] { Edit1Change(r); });
        connect(bisEdits[r], &QLineEdit::textChanged, this, [this, r] { Edit2Change(r); });
        connect(Linien[r], &QCheckBox::toggled, this, [this, r] { CheckBox1Click(r); });
        connect(Transparent[r], &QCheckBox::toggled, this, [this, r] { CheckBox8Click(r); });
        connect(Farben[r], &QToolButton::clicked, this, [this, r] { SFarbeClick(r); });
        connect(Zeig[r], &QToolButton::clicked, this, [this, r] { zeig1Click(r); });
        connect(Zuruecksetzen[r], &QToolButton::clicked, this, [this, r] { SpeedButton9Click(r); });
    }

    // 38 + 7 * 30 + 6 = 254; buttons 28 high end at 282, inside the fixed height of 290. Another
    // row count needs another window height.
    const int unten = 38 + kZeilen * 30 + 6;
    BitBtn5 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn5"), QRect(8, unten, 70, 28), QStringLiteral("Hilfe"));
    NeuesElement<QLabel>(this, QStringLiteral("Label55"), QRect(300, unten + 5, 90, 18), QStringLiteral("Transparenz"));
    TrackBar2 = NeuesElement<QSlider>(this, QStringLiteral("TrackBar2"), QRect(392, unten + 2, 130, 24));
    RichteTransparenzreglerEin(TrackBar2);
    SpeedButton100 = NeuesElement<QPushButton>(this, QStringLiteral("SpeedButton100"), QRect(682, unten, 80, 28),
                                      QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(774, unten, 90, 28), QStringLiteral("Schließen"));
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(TrackBar2); });
    connect(SpeedButton100, &QPushButton::clicked, this, [this] { SpeedButton100Click(SpeedButton100); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
}

TFlaechenDlg::~TFlaechenDlg()
{
    // Clears the pointer only if it still names this dialog, so that a later instance stays
    // registered.
    if (FlaechenDlg == this)
        FlaechenDlg = nullptr;
}

// Overwrites all fourteen records, so calling it after a document has been loaded would discard
// that document's areas.
void TFlaechenDlg::FormCreate(QObject *)
{
    geklickt = false;
    SetzeTransparenz(this, 255);
    for (int i = 1; i <= 14; ++i)
        SetzeFlaecheZurueck(Flaechen[i]);
}

int TFlaechenDlg::Element(int r) const
{
    // A tab index other than 1, including -1, counts as the first tab.
    return TabControl1->currentIndex() == 1 ? r + kZeilen : r;
}

// The member pointer selects which boundary is written, so both lists share one path. The choice
// is stored before the check and stays stored even when the message appears.
void TFlaechenDlg::GrenzeGeaendert(int r, QComboBox *liste, qint32 TFlaeche::*feld)
{
    TFlaeche &f = Flaechen[Element(r)];
    f.*feld = GrenzeAusEintrag(liste->currentIndex());
    // Two equal codes raise no message. If row 2 is a family, choosing it against "-" (codes 2 and
    // 11) reports at once.
    if (IstUnfuellbaresPaar(f.zwischen, f.und) && f.zwischen != f.und)
        ZeigeInfo(Sprachtext(757), Sprachtext(314));
    if (geklickt)
        Neuzeichnen();
}

// The first boundary of the area: stores the chosen curve and redraws.
void TFlaechenDlg::ComboBox1Change(int r)
{
    GrenzeGeaendert(r, Erste[r], &TFlaeche::zwischen);
}

// The second boundary of the area: stores the chosen curve and redraws.
void TFlaechenDlg::ComboBox2Change(int r)
{
    GrenzeGeaendert(r, Zweite[r], &TFlaeche::und);
}

void TFlaechenDlg::IntervallGeaendert(int r, QLineEdit *edit, QString TFlaeche::*feld)
{
    if (KorrigiereTrennzeichen(edit))
        return; // the corrected text ran this handler again
    FaerbeGetipptesEdit(edit, GibLogX());
    // Stored whatever the colouring finds, so a half-typed bound such as "-" reaches the record
    // too.
    Flaechen[Element(r)].*feld = edit->text();
    if (geklickt)
        Neuzeichnen();
}

// The lower x bound of the area: stores the typed bound and redraws.
void TFlaechenDlg::Edit1Change(int r)
{
    IntervallGeaendert(r, vonEdits[r], &TFlaeche::vonxStr);
}

// The upper x bound of the area: stores the typed bound and redraws.
void TFlaechenDlg::Edit2Change(int r)
{
    IntervallGeaendert(r, bisEdits[r], &TFlaeche::bisxStr);
}

// Draws the area hatched with lines instead of filled, and redraws.
void TFlaechenDlg::CheckBox1Click(int r)
{
    Flaechen[Element(r)].Art = Linien[r]->isChecked();
    // Does not wait for geklickt, unlike the bounds. ZeigeFlae also gets here, once for each row
    // whose tick it changes.
    Neuzeichnen();
}

// Draws the area transparent or not, and redraws.
void TFlaechenDlg::CheckBox8Click(int r)
{
    Flaechen[Element(r)].id = Transparent[r]->isChecked() ? 1 : 0;
    Neuzeichnen();
}

void TFlaechenDlg::SFarbeClick(int r)
{
    TFlaeche &f = Flaechen[Element(r)];
    // Without a returned colour the record keeps its old one; the refresh and redraw below run in
    // either case.
    if (const std::optional<TColor> farbe = WaehleZeilenfarbe(this, f.Farbe))
        f.Farbe = *farbe;
    // Reloads the rows so that both bound edits and the button take on the new font colour.
    ZeigeFlae(Farben[r]);
    update();
    Neuzeichnen();
}

void TFlaechenDlg::zeig1Click(int r)
{
    Flaechen[Element(r)].BeschriftReserv = Zeig[r]->isChecked() ? QStringLiteral("1") : QString();
    Neuzeichnen();
}

// Resets this row's area to its defaults and redraws.
void TFlaechenDlg::SpeedButton9Click(int r)
{
    if (!geklickt)
        return;
    // The record must be reset before ZeigeFlae, which copies records into controls; the other way
    // round the row would go on showing the old values.
    SetzeFlaecheZurueck(Flaechen[Element(r)]);
    ZeigeFlae(Zuruecksetzen[r]);
    Neuzeichnen();
}

// Resets all the areas to their defaults and goes back to the first tab.
void TFlaechenDlg::SpeedButton100Click(QObject *)
{
    if (!geklickt)
        return;
    for (int i = 1; i <= 14; ++i)
        SetzeFlaecheZurueck(Flaechen[i]);
    {
        // Blocked so that the tab change does not run TabControl1Change, which would fill the rows
        // an extra time and move the focus. ZeigeFlae below fills them for the first tab.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(0);
    }
    ZeigeFlae(SpeedButton100);
    Neuzeichnen();
}

// Opens the dialog's help page.
void TFlaechenDlg::BitBtn5Click(QObject *)
{
    OeffneDialoghilfe(BitBtn5, QStringLiteral("/fb5.html"));
}

// The transparency slider: makes the dialog more or less see-through.
void TFlaechenDlg::TrackBar2Change(QObject *)
{
    SetzeTransparenz(this, TrackBar2->value());
}

// Nothing is left to store or undo on closing, since the row handlers have already written to the
// records.
void TFlaechenDlg::OKBtnClick(QObject *)
{
    close();
}

// The tabs: show the areas of the chosen tab and focus the first bound.
void TFlaechenDlg::TabControl1Change(QObject *)
{
    ZeigeFlae(TabControl1);
    // The tab can also be changed by code while the dialog is hidden; the focus is then left
    // alone.
    if (vonEdits[1]->isVisible()) {
        vonEdits[1]->setFocus();
        vonEdits[1]->end(false);
    }
}

// Replaces item texts in place instead of rebuilding the lists, so positions and selection
// survive. The last two entries stay untouched, and a row that is missing or has no valid equation
// shows its number alone.
void TFlaechenDlg::schreibecomboboxen()
{
    for (int r = 1; r <= kZeilen; ++r)
        for (QComboBox *liste : {Erste[r], Zweite[r]}) {
            const int gewaehlt = liste->currentIndex();
            for (int k = 1; k <= 9; ++k) {
                const TFunktion *f = Funktionszeilen[std::size_t(k)];
                QString text = QString::number(k) + QLatin1Char('.');
                if (f && f->GibGleichungOK())
                    text += QStringLiteral("  ") + f->GibFunktion();
                liste->setItemText(k - 1, text);
            }
            liste->setCurrentIndex(gewaehlt);
        }
}

// Fills the rows from the records of the current tab, so changed records must be in place before
// the call. On the second tab, row 3 is labelled 7 * 1 + 3 = 10.
void TFlaechenDlg::ZeigeFlae(QObject *)
{
    schreibecomboboxen();
    const int t = TabControl1->currentIndex() == 1 ? 1 : 0;
    for (int r = 1; r <= kZeilen; ++r)
        Zeilentexte[r]->setText(QString::number(kZeilen * t + r) + QStringLiteral(". ") + Sprachtext(391));
    for (int r = 1; r <= kZeilen; ++r) {
        const TFlaeche &f = Flaechen[kZeilen * t + r];
        const TFlaeche kopie = f; // the handlers below store into f
        Zeig[r]->setChecked(kopie.BeschriftReserv == QLatin1String("1"));
        Erste[r]->setCurrentIndex(EintragAusGrenze(kopie.zwischen));
        Zweite[r]->setCurrentIndex(EintragAusGrenze(kopie.und));
        vonEdits[r]->setText(kopie.vonxStr);
        bisEdits[r]->setText(kopie.bisxStr);
        for (QWidget *w : std::initializer_list<QWidget *>{vonEdits[r], bisEdits[r], Farben[r]})
            SetzeSchriftfarbe(w, kopie.Farbe);
        Linien[r]->setChecked(kopie.Art);
        // With a stored id of 2 the box gets ticked, its handler may write 1 into the record, and
        // the assignment below puts the 2 back from the copy.
        Transparent[r]->setChecked(kopie.id != 0);
        // "transparent" stores 0 or 1; any other stored id is kept as it was.
        Flaechen[kZeilen * t + r].id = kopie.id;
    }
    const bool logX = GibLogX();
    // Needed although Edit1Change and Edit2Change colour too: setText with an unchanged text
    // raises no signal, so after a switch of the x axis to logarithmic such an edit would keep its
    // old colouring.
    for (int r = 1; r <= kZeilen; ++r) {
        FaerbeGeladenesEdit(vonEdits[r], logX);
        FaerbeGeladenesEdit(bisEdits[r], logX);
    }
}

void TFlaechenDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ZeigeFlae(this);
}

void TFlaechenDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    Rufe(Dienste().Graphik_Statusanzeige);
}

// The lambdas read the global dialog pointers at each call, so they can be installed before the
// dialogs exist and do nothing once those are gone.
void InstalliereFlaechenUndSenkrechtenDienste()
{
    TDienste &d = Dienste();
    d.FlaechenDlg_ZeigeFlae = [] {
        // A hidden dialog refills itself when it is shown.
        if (FlaechenDlg && FlaechenDlg->isVisible())
            FlaechenDlg->ZeigeFlae();
    };
    d.SenkrechteDlg_zeigeSenk = [] {
        if (SenkrechteDlg && SenkrechteDlg->isVisible())
            SenkrechteDlg->zeigeSenk();
    };
    // Gives 0 when there is no dialog or no tab bar, and also turns the -1 of an empty tab bar
    // into 0, so callers never receive a negative page.
    d.SenkrechteDlg_Seite = [] {
        return SenkrechteDlg && SenkrechteDlg->TabControl1 ? std::max(SenkrechteDlg->TabControl1->currentIndex(), 0) : 0;
    };
}
