/*
 * Builds and runs the dialog that edits the ten polygon or polyline records Vielecke[c + 1] to
 * Vielecke[c + 10], where c is the base given to the constructor. The constructor creates the
 * controls, then Verbinde ties them to handlers, many of which write into the record that Satz()
 * picks by the current tab. After a change, Neuzeichnen redraws the graph window and Zeige copies
 * the record back into the controls; both do nothing until geklickt is set. Handlers that check
 * umschalt ignore events while it is true. The static reset routines work on the records even when
 * no dialog exists.
 */
#include "geometry2d/polygon_dialog.h"
#include "shell/small_dialog.h"
#include "geometry2d/angle_dialog.h"
#include "geometry2d/arc_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/triangle_dialog.h"
#include "geometry2d/tool_selector.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/info_table.h"
#include "geometry2d/polygon_records.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/start_state.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

// Set by the constructor for base 29 and cleared by the destructor, so code that uses it has to
// allow for null.
TVieleckDlg *VieleckDlg = nullptr;

namespace {

// Row k sits at y = 20 + 26·(k - 1) inside its group: row 1 at 20, row 8 at 202. The buttons below
// the rows start at 20 + 26·8 = 228. BaueGruppen, BaueZeilen and OrdneGruppenAn each work out
// these positions for themselves, so a change of the 20 has to be made in all three.
constexpr int kZeilen = 8;
constexpr int kZeilenhoehe = 26;
constexpr int kGruppenoben = 36;
// Caption colours of the two mode buttons: green for the mode in force, grey for the other one.
constexpr TColor kAktiv = 0x008000, kPassiv = 0x6C6C6C;

// The names of the controls of corner row k (1..8).
struct TZeilennamen
{
    // Object names, which other code can use to look a control up. The numbers follow no formula
    // from row to row, hence the table.
    const char *name, *x, *y, *zeigen, *seite, *winkel;
    // The other two strokes take the next numbers: 41 in row 1 stands for SpeedButton41, 42 and
    // 43, so the font button can start at 44 at the earliest.
    int strich; // first of the three stroke buttons
    int schrift, fuellung, winkelZeigen;
    const char *winkel2;
    // In row 5 the strokes use 97 to 99 and the font button goes on with 101, because number 100
    // belongs to the dialog's reset button.
    int strich2, schrift2, fuellung2, winkel2Zeigen;
};
// clang-format off
constexpr TZeilennamen kZeilennamen[kZeilen] = {
    {"Edit5", "Edit1", "Edit2", "SpeedButton6", "Edit25", "ComboBox3", 41, 44, 73, 4, "ComboBox11", 81, 84, 114, 25},
    {"Edit6", "Edit3", "Edit4", "SpeedButton7", "Edit27", "ComboBox4", 45, 48, 74, 5, "ComboBox12", 85, 88, 115, 26},
    {"Edit11", "Edit7", "Edit8", "SpeedButton9", "Edit28", "ComboBox5", 49, 52, 75, 13, "ComboBox13", 89, 92, 116, 27},
    {"Edit12", "Edit9", "Edit10", "SpeedButton10", "Edit29", "ComboBox6", 53, 56, 76, 18, "ComboBox14", 93, 96, 117, 28},
    {"Edit17", "Edit13", "Edit14", "SpeedButton11", "Edit30", "ComboBox7", 57, 60, 77, 21, "ComboBox15", 97, 101, 118, 29},
    {"Edit18", "Edit15", "Edit16", "SpeedButton12", "Edit31", "ComboBox8", 61, 64, 78, 22, "ComboBox16", 102, 105, 119, 30},
    {"Edit23", "Edit19", "Edit20", "SpeedButton14", "Edit32", "ComboBox9", 65, 68, 79, 23, "ComboBox17", 106, 109, 120, 31},
    {"Edit24", "Edit21", "Edit22", "SpeedButton15", "Edit26", "ComboBox10", 69, 72, 80, 24, "ComboBox18", 110, 113, 121, 32},
};
// clang-format on

// The items of the angle lists.
const char *const kWinkelnamen[] = {"·", "α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ω", "φ"};
// Position i in this list belongs to the value art2 = i + 1 of an angle mark, so "||" is stored as
// 2.
const char *const kStriche[] = {"|", "||", "|||"};

// Returns the array by value. A caller that passes constData() on may use the pointer only within
// the same full expression, since the temporary array is destroyed after it.
QByteArray Knopfname(int nummer)
{
    return "SpeedButton" + QByteArray::number(nummer);
}

QToolButton *Glyphe(QWidget *eltern, const char *name, const QRect &platz, TGlyphe glyphe)
{
    auto *k = NeuesElement<QToolButton>(eltern, name, platz);
    k->setIcon(GlyphenIcon(glyphe));
    return k;
}

// An editable list: the user picks one of the offered letters or types a text of their own. With
// NoInsert a typed text is not added to the list when Enter is pressed.
QComboBox *Winkelliste(QWidget *eltern, const char *name, const QRect &platz)
{
    auto *liste = NeuesElement<QComboBox>(eltern, name, platz);
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    for (const char *t : kWinkelnamen)
        liste->addItem(QString::fromUtf8(t));
    return liste;
}

QString Rahmen(const QString &text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

// Joins two language texts to "title|text", the form in which this dialog hands two-part hints to
// SetzeHinweisText.
QString Hinweis(int titel, int text)
{
    return Sprachtext(titel) + QLatin1Char('|') + Sprachtext(text);
}

// Sets a button's state without sending its signals. The show toggles of the rows write to the
// record on toggled, so an unblocked setChecked during zeige would write back into the record that
// is just being displayed and start a redraw.
void SetzeKnopf(QAbstractButton *knopf, bool unten)
{
    const QSignalBlocker stumm(knopf);
    knopf->setChecked(unten);
}

// Leaves an equal text alone. While the user types in an angle list, its handler calls Zeige,
// which ends up here; setting the same text again would move the cursor to the end after a
// keystroke in the middle of the word.
void SetzeListentext(QComboBox *liste, const QString &text)
{
    if (liste->currentText() == text)
        return;
    const QSignalBlocker stumm(liste);
    liste->setEditText(text);
}

// Takes over family, bold and italic from the record's font, but not its size, so the controls
// keep the text size they have. An empty font name keeps the control's present family.
void SetzeSchriftart(QWidget *w, const TSchrift &s)
{
    QFont f = w->font();
    if (!s.name.isEmpty())
        f.setFamily(s.name);
    f.setBold(s.style & fsBold);
    f.setItalic(s.style & fsItalic);
    // Every refresh sets the fonts of all rows; a font the control has of its own already
    // (the usual case) is not set again, which would only work out the inherited font anew.
    if (w->testAttribute(Qt::WA_SetFont) && f == w->font() && f.resolveMask() == w->font().resolveMask())
        return;
    w->setFont(f);
}

} // namespace

// The order matters: BaueZeilen puts its controls into the groups that BaueGruppen creates,
// Verbinde needs all controls to exist, and anzeige places the bottom buttons. Calls made from
// here run this class's own versions, not those of a subclass, so a subclass has to arrange its
// differences in its own constructor.
TVieleckDlg::TVieleckDlg(QWidget *parent, int basis, const char *name) : QDialog(parent), c(basis)
{
    OeffneMittig(this);
    setObjectName(QLatin1String(name));
    // Dialogs with another base share this constructor but must not take over the global pointer.
    if (basis == 29)
        VieleckDlg = this;
    setWindowTitle(QStringLiteral("Vielecke"));
    RichteWerkzeugfensterEin(this, 783, 424);

    TabControl1 = NeuesElement<QTabBar>(this, "TabControl1", QRect(8, 4, 760, 26));
    for (int i = 1; i <= 10; ++i)
        TabControl1->addTab(QString::number(i) + QLatin1Char('.'));
    TabControl1->setExpanding(false);

    BaueGruppen();
    BaueZeilen();
    OrdneGruppenAn(kZeilen);

    const int unten = 390;
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(8, unten, 60, 28), QStringLiteral("Hilfe"));
    SpeedInter = NeuesElement<QToolButton>(this, "SpeedInter", QRect(72, unten, 80, 28), QStringLiteral("Interaktiv"));
    SpeedInter->setCheckable(true);
    // Here Pfeil_r enlarges and Pfeil_l shrinks the fonts. In the panel on the right it is the
    // other way round: Pfeil_l_2 carries the plus sign and Pfeil_r_2 the minus sign.
    Pfeil_r = NeuesElement<QToolButton>(this, "Pfeil_r", QRect(158, unten + 2, 24, 24), QStringLiteral("+"));
    Pfeil_l = NeuesElement<QToolButton>(this, "Pfeil_l", QRect(184, unten + 2, 24, 24), QStringLiteral("−"));
    SetzeGroessenpfeile(Pfeil_r, Pfeil_l);
    Label28 = NeuesElement<QLabel>(this, "Label28", QRect(212, unten + 5, 78, 18), QStringLiteral("Schriftgröße"));
    TrackBar2 = NeuesElement<QSlider>(this, "TrackBar2", QRect(292, unten + 2, 42, 24));
    RichteTransparenzreglerEin(TrackBar2);
    // This button and the next two start at x = 0, because PasseBreiteAn lines them up from the
    // right edge as soon as anzeige runs below.
    SpeedButton127 = NeuesElement<QPushButton>(this, "SpeedButton127", QRect(0, unten, 70, 28), QStringLiteral("Info"));
    Speedbutton100 = NeuesElement<QPushButton>(this, "Speedbutton100", QRect(0, unten, 70, 28), QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(0, unten, 90, 28), QStringLiteral("Schließen"));
    OKBtn->setDefault(true);

    Verbinde();
    RichteDialoghinweiseEin(this);
    RichteTastenvorschauEin(this, [this](QKeyEvent *e) { return FormShortCut(e->key()); });
    // The routine captures nothing and checks the type of the widget it is given, so one
    // registration under this name can serve any dialog of the class, whichever base it was built
    // with.
    if (basis == 29 || basis == 19 || basis == 39)
        SetzeLabelRoutine(QStringLiteral("TVieleckDlg.beschriften"), [](QWidget *w) {
            if (auto *d = qobject_cast<TVieleckDlg *>(w))
                d->beschriften();
        });
    anzeige(false);
}

// The comparison keeps the pointer intact when a dialog with another base is destroyed.
TVieleckDlg::~TVieleckDlg()
{
    if (VieleckDlg == this)
        VieleckDlg = nullptr;
}

void TVieleckDlg::BaueGruppen()
{
    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(8, kGruppenoben, 232, 290));
    GroupBox1->setTitle(QStringLiteral(" Punkte "));
    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(244, kGruppenoben, 112, 290));
    GroupBox2->setTitle(QStringLiteral(" Linien "));
    GroupBox4 = NeuesElement<QGroupBox>(this, "GroupBox4", QRect(360, kGruppenoben, 204, 290));
    GroupBox4->setTitle(QStringLiteral(" Winkel 1 "));
    // The second angle marks serve the subclasses that show them; here the group stays hidden
    // beyond the right edge.
    GroupBox6 = NeuesElement<QGroupBox>(this, "GroupBox6", QRect(800, kGruppenoben, 204, 290));
    GroupBox6->setTitle(QStringLiteral(" Winkel 2 "));
    GroupBox6->hide();
    // Two hidden labels that serve as position marks. anzeige moves GroupBox7 and PGroupBox5 to
    // the left in the narrow layout and reads their x for the wide layout from L3 and L4, so these
    // labels must stay in place, and moving them changes the wide layout.
    L3 = NeuesElement<QLabel>(this, "L3", QRect(568, 0, 1, 1));
    L4 = NeuesElement<QLabel>(this, "L4", QRect(568, 0, 1, 1));
    L3->hide();
    L4->hide();
    GroupBox7 = NeuesElement<QGroupBox>(this, "GroupBox7", QRect(568, kGruppenoben, 200, 130));
    GroupBox7->setTitle(QStringLiteral(" Füllfläche und Beschriftung "));
    // Takes the place of GroupBox7 while the record is a polyline, which has no area to fill;
    // zeige shows one or the other.
    LabelModus = NeuesElement<QLabel>(this, "LabelModus", QRect(568, kGruppenoben + 30, 190, 40),
                                      QStringLiteral("Modus\nStreckenzug"));
    LabelModus->hide();
    PGroupBox5 = NeuesElement<QWidget>(this, "PGroupBox5", QRect(568, kGruppenoben + 136, 200, 212));
    GroupBox8a = NeuesElement<QGroupBox>(PGroupBox5, "GroupBox8a", QRect(0, 0, 200, 80));
    GroupBox8a->setTitle(QStringLiteral(" Vieleck ↔ Streckenzug "));

    // Points.
    const int fuss = 20 + kZeilenhoehe * kZeilen;
    SpeedButton8 = NeuesElement<QToolButton>(GroupBox1, "SpeedButton8", QRect(6, fuss, 22, 22));
    SpeedButton3 = NeuesElement<QToolButton>(GroupBox1, "SpeedButton3", QRect(28, fuss, 22, 22));
    SpeedButton2 = NeuesElement<QToolButton>(GroupBox1, "SpeedButton2", QRect(50, fuss, 22, 22));
    SpeedButton8->setIcon(GlyphenIcon(TGlyphe::Punkt));
    SpeedButton3->setIcon(GlyphenIcon(TGlyphe::Kreuz));
    SpeedButton2->setIcon(GlyphenIcon(TGlyphe::Ring));
    // The position in the list has to match the value stored in Ort: zeige presses the button with
    // the number Ort, from 0 to 2, and a click stores the button's number there.
    Formgruppe = ErzeugeKnopfgruppe(this, {SpeedButton8, SpeedButton3, SpeedButton2});
    SpeedButton1 = NeuesElement<QToolButton>(GroupBox1, "SpeedButton1", QRect(78, fuss, 50, 22), QStringLiteral("Farbe"));
    SpeedButton17 = Glyphe(GroupBox1, "SpeedButton17", QRect(130, fuss, 22, 22), TGlyphe::Schrift);
    SpeedButton36 = NeuerSchalter(GroupBox1, "SpeedButton36", QRect(180, fuss, 22, 22));
    SpeedButtonEraser1 = Glyphe(GroupBox1, "SpeedButtonEraser1", QRect(204, fuss, 22, 22), TGlyphe::Weg);

    // Lines.
    SpeedButton16 = NeuesElement<QToolButton>(GroupBox2, "SpeedButton16", QRect(6, fuss, 50, 22), QStringLiteral("Farbe"));
    SpeedButtonEraser2 = Glyphe(GroupBox2, "SpeedButtonEraser2", QRect(84, fuss, 22, 22), TGlyphe::Weg);
    ComboBox1 = NeuesElement<QComboBox>(GroupBox2, "ComboBox1", QRect(6, fuss + 26, 100, 22));
    // The colour is fetched through a function and not passed once, so that the list can draw its
    // line samples in the colour of whichever record the current tab selects.
    RichteLinienstilListeEin(ComboBox1, 4, [this] { return Satz().Farbe; });
    Label843 = NeuesElement<QLabel>(GroupBox2, "Label843", QRect(6, 18, 100, 16), QStringLiteral("Beschriftung"));
    Label843->hide();

    // Angle marks, and the second marks built alike.
    using TKnopfplatz = std::pair<QToolButton **, const char *>;
    using TRadioplatz = std::pair<QRadioButton **, const char *>;
    // Builds the lower controls of one angle group. The callers pass the addresses of the member
    // pointers together with the object names, and the function stores each new control through
    // them; gruppe is a reference for the same reason. Both angle groups therefore keep the same
    // layout, and a change here affects the two of them.
    auto winkelgruppe = [this, fuss](QGroupBox *g, std::array<TKnopfplatz, 4> knoepfe, std::array<TRadioplatz, 3> radio,
                                     QButtonGroup *&gruppe) {
        *knoepfe[0].first = NeuesElement<QToolButton>(g, knoepfe[0].second, QRect(6, fuss, 48, 22), QStringLiteral("Schrift"));
        *knoepfe[1].first = NeuesElement<QToolButton>(g, knoepfe[1].second, QRect(56, fuss, 52, 22), QStringLiteral("Füllung"));
        *knoepfe[2].first = Glyphe(g, knoepfe[2].second, QRect(110, fuss, 22, 22), TGlyphe::Schrift);
        *knoepfe[3].first = NeuerSchalter(g, knoepfe[3].second, QRect(152, fuss, 22, 22));
        const char *texte[] = {"gefüllt", "farblos", "transp."};
        // The ids 0 to 2 are the values kept in winkelgefuellt and winkelgefuellt2, so the order
        // of the three texts is part of the record format.
        gruppe = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i) {
            *radio[i].first = NeuesElement<QRadioButton>(g, radio[i].second, QRect(6 + 64 * i, fuss + 26, 62, 20),
                                                         QString::fromUtf8(texte[i]));
            gruppe->addButton(*radio[i].first, i);
        }
    };
    winkelgruppe(GroupBox4,
                 {TKnopfplatz{&SpeedButton35, "SpeedButton35"}, {&SpeedButton33, "SpeedButton33"},
                  {&SpeedButton38, "SpeedButton38"}, {&SpeedButton37, "SpeedButton37"}},
                 {TRadioplatz{&RadioButton4, "RadioButton4"}, {&RadioButton5, "RadioButton5"}, {&RadioButton6, "RadioButton6"}},
                 Winkelfuellung);
    SpeedButtonEraser3 = Glyphe(GroupBox4, "SpeedButtonEraser3", QRect(176, fuss, 22, 22), TGlyphe::Weg);
    winkelgruppe(GroupBox6,
                 {TKnopfplatz{&SpeedButton39, "SpeedButton39"}, {&SpeedButton40, "SpeedButton40"},
                  {&SpeedButton123, "SpeedButton123"}, {&SpeedButton122, "SpeedButton122"}},
                 {TRadioplatz{&RadioButton1, "RadioButton1"}, {&RadioButton2, "RadioButton2"}, {&RadioButton3, "RadioButton3"}},
                 Winkelfuellung2);

    // Area and figure label.
    SpeedButton125 = NeuesElement<QToolButton>(GroupBox7, "SpeedButton125", QRect(8, 22, 56, 22), QStringLiteral("Schrift"));
    SpeedButton34 = NeuesElement<QToolButton>(GroupBox7, "SpeedButton34", QRect(66, 22, 60, 22), QStringLiteral("Füllung"));
    SpeedButton124 = Glyphe(GroupBox7, "SpeedButton124", QRect(128, 22, 22, 22), TGlyphe::Schrift);
    Edit49 = NeuesElement<QLineEdit>(GroupBox7, "Edit49", QRect(152, 22, 40, 22), QStringLiteral("F"));
    Flaechenfuellung = new QButtonGroup(this);
    const char *flaechen[] = {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10"};
    const char *flaechentexte[] = {"gefüllt", "farblos", "transparent", "schraffiert"};
    // Two columns and two rows: i = 3 gives x = 8 + 96 = 104 and y = 52 + 24 = 76. The index is
    // also the button's id and the value stored in gefuellt, from 0 for "gefüllt" to 3 for
    // "schraffiert".
    std::array<QRadioButton *, 4> f{};
    for (int i = 0; i < 4; ++i) {
        f[i] = NeuesElement<QRadioButton>(GroupBox7, flaechen[i], QRect(8 + 96 * (i % 2), 52 + 24 * (i / 2), 94, 20),
                                          QString::fromUtf8(flaechentexte[i]));
        Flaechenfuellung->addButton(f[i], i);
    }
    RadioButton7 = f[0];
    RadioButton8 = f[1];
    RadioButton9 = f[2];
    RadioButton10 = f[3];
    RadioButton9->setChecked(true);

    // Mode panel.
    OnOff2Speed = NeuesElement<QToolButton>(GroupBox8a, "OnOff2Speed", QRect(8, 20, 90, 24), QStringLiteral("Vieleck"));
    OnOffSpeed = NeuesElement<QToolButton>(GroupBox8a, "OnOffSpeed", QRect(100, 20, 92, 24), QStringLiteral("Streckenzug"));
    OnOff2Speed->setCheckable(true);
    OnOffSpeed->setCheckable(true);
    Modusgruppe = ErzeugeKnopfgruppe(this, {OnOff2Speed, OnOffSpeed});
    // Entry i stands for i + 3 corners, so the six entries cover 3 to 8. The handler in
    // VerbindeFigur and zeige both rely on this offset.
    ComboBox2 = NeuesElement<QComboBox>(GroupBox8a, "ComboBox2", QRect(8, 50, 184, 22));
    for (int e = 3; e <= 8; ++e)
        ComboBox2->addItem(Vieleckart(e, false));
    Pfeil_l_2 = NeuesElement<QToolButton>(PGroupBox5, "Pfeil_l_2", QRect(0, 88, 24, 24), QStringLiteral("+"));
    Pfeil_r_2 = NeuesElement<QToolButton>(PGroupBox5, "Pfeil_r_2", QRect(26, 88, 24, 24), QStringLiteral("−"));
    SetzeGroessenpfeile(Pfeil_l_2, Pfeil_r_2);
    Label28_2 = NeuesElement<QLabel>(PGroupBox5, "Label28_2", QRect(54, 91, 140, 18), QStringLiteral("Schriftgröße"));
    SpeedButton19 = NeuesElement<QToolButton>(PGroupBox5, "SpeedButton19", QRect(0, 118, 200, 26), QStringLiteral("Zeige"));
    SpeedButton19->setCheckable(true);
    SpeedButton19->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
    SpeedButton19->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton20 = NeuesElement<QToolButton>(PGroupBox5, "SpeedButton20", QRect(0, 148, 200, 26), QStringLiteral("Reset"));
    SpeedButton20->setIcon(GlyphenIcon(TGlyphe::Zurueck));
    SpeedButton20->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton126 = NeuesElement<QToolButton>(PGroupBox5, "SpeedButton126", QRect(0, 178, 200, 26),
                                               QStringLiteral("Winkel zeigen"));
    SpeedButton126->setCheckable(true);
}

void TVieleckDlg::BaueZeilen()
{
    QFont fett = font();
    fett.setBold(true);
    // Zeilen is used from index 1, like the corners in the records, while the table of names
    // starts at 0.
    for (int k = 1; k <= kZeilen; ++k) {
        const TZeilennamen &n = kZeilennamen[k - 1];
        TEckzeile &z = Zeilen[k];
        const int y = 20 + kZeilenhoehe * (k - 1);
        z.Nummer = NeuesElement<QLabel>(GroupBox1, QByteArray("Label" + QByteArray::number(k)).constData(),
                                        QRect(6, y + 3, 18, 18), QString::number(k) + QLatin1Char('.'));
        // The name given a moment ago is taken away again, so a search of the dialog for "Label1"
        // to "Label8" does not find these row numbers.
        z.Nummer->setObjectName(QString());
        z.Name = NeuesElement<QLineEdit>(GroupBox1, n.name, QRect(24, y, 34, 22));
        z.Name->setFont(fett);
        const int klammerX[] = {60, 122, 182};
        const char *klammern[] = {"(", "|", ")"};
        for (int i = 0; i < 3; ++i) {
            // The brackets get no object name. GroupBox1 is their parent and deletes them.
            z.Klammern[i] = new QLabel(QString::fromLatin1(klammern[i]), GroupBox1);
            z.Klammern[i]->setGeometry(klammerX[i], y + 3, 6, 18);
        }
        z.X = NeuesElement<QLineEdit>(GroupBox1, n.x, QRect(66, y, 54, 22));
        z.Y = NeuesElement<QLineEdit>(GroupBox1, n.y, QRect(128, y, 52, 22));
        z.Zeigen = NeuerSchalter(GroupBox1, n.zeigen, QRect(204, y, 22, 22));
        z.Seite = NeuesElement<QLineEdit>(GroupBox2, n.seite, QRect(6, y, 100, 22));
        z.Winkel = Winkelliste(GroupBox4, n.winkel, QRect(6, y, 56, 22));
        z.Winkel2 = Winkelliste(GroupBox6, n.winkel2, QRect(6, y, 56, 22));
        for (int i = 0; i < 3; ++i) {
            // The index i is the button's place in the stroke group, and the click handler stores
            // i + 1 in art2.
            z.Striche[i] = NeuesElement<QToolButton>(GroupBox4, Knopfname(n.strich + i).constData(),
                                                     QRect(64 + 20 * i, y, 20, 22), QString::fromLatin1(kStriche[i]));
            z.Striche2[i] = NeuesElement<QToolButton>(GroupBox6, Knopfname(n.strich2 + i).constData(),
                                                      QRect(64 + 20 * i, y, 20, 22), QString::fromLatin1(kStriche[i]));
            z.Striche[i]->setCheckable(true);
            z.Striche2[i]->setCheckable(true);
        }
        z.Strichgruppe = ErzeugeKnopfgruppe(this, {z.Striche[0], z.Striche[1], z.Striche[2]});
        z.Strichgruppe2 = ErzeugeKnopfgruppe(this, {z.Striche2[0], z.Striche2[1], z.Striche2[2]});
        z.WinkelSchrift = Glyphe(GroupBox4, Knopfname(n.schrift).constData(), QRect(128, y, 22, 22), TGlyphe::Farbe);
        z.WinkelFuellung = Glyphe(GroupBox4, Knopfname(n.fuellung).constData(), QRect(150, y, 22, 22), TGlyphe::Quadrat);
        z.WinkelZeigen = NeuerSchalter(GroupBox4, Knopfname(n.winkelZeigen).constData(), QRect(176, y, 22, 22));
        z.Winkel2Schrift = Glyphe(GroupBox6, Knopfname(n.schrift2).constData(), QRect(128, y, 22, 22), TGlyphe::Farbe);
        z.Winkel2Fuellung = Glyphe(GroupBox6, Knopfname(n.fuellung2).constData(), QRect(150, y, 22, 22), TGlyphe::Quadrat);
        z.Winkel2Zeigen = NeuerSchalter(GroupBox6, Knopfname(n.winkel2Zeigen).constData(), QRect(176, y, 22, 22));
        // Each row control carries 100·k + 1; the coordinate edits carry 1.
        for (QObject *o : std::initializer_list<QObject *>{
                 z.Name, z.Zeigen, z.Seite, z.Winkel, z.Winkel2, z.Striche[0], z.Striche[1], z.Striche[2],
                 z.Striche2[0], z.Striche2[1], z.Striche2[2], z.WinkelSchrift, z.WinkelFuellung, z.WinkelZeigen,
                 z.Winkel2Schrift, z.Winkel2Fuellung, z.Winkel2Zeigen})
            SetzeZeile(o, 100 * k + 1);
        // The coordinate edits carry no row in their number. Their handlers capture the row
        // directly, so dividing this number by 100, as the show toggles do, would give 0 here.
        SetzeZeile(z.X, 1);
        SetzeZeile(z.Y, 1);
    }
}

// Adapts the groups to a smaller number of rows. Controls that stand at 227 or lower are moved up
// by the height of the missing rows: for four rows the new foot is 20 + 26·4 = 124, so a button at
// 228 goes to 124 and one at 254 to 150. The rows themselves stay where they are; hiding the
// surplus ones is up to zeige or the caller.
void TVieleckDlg::OrdneGruppenAn(int zeilen)
{
    const int fuss = 20 + kZeilenhoehe * zeilen;
    for (QGroupBox *g : {GroupBox1, GroupBox2, GroupBox4, GroupBox6}) {
        // The limit refers to the positions BaueGruppen gave, so the move works on a freshly built
        // layout. Once the foot has been moved up, a further call no longer recognises its
        // controls and changes just the height of the groups.
        for (QObject *o : g->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && w->y() >= 20 + kZeilenhoehe * kZeilen - 1)
                w->move(w->x(), w->y() - (20 + kZeilenhoehe * kZeilen) + fuss);
        g->resize(g->width(), fuss + 54);
    }
}

void TVieleckDlg::Verbinde()
{
    VerbindeEckzeilen();
    VerbindeFigur();
    VerbindeFarbenUndSchriften();
}

// The edits, marks and colour buttons of the twelve corner rows.
void TVieleckDlg::VerbindeEckzeilen()
{
    for (int k = 1; k <= kZeilen; ++k) {
        TEckzeile &z = Zeilen[k];
        // textEdited is sent for user input but not for setText, so filling the edits in zeige
        // does not come back here as a change.
        connect(z.Name, &QLineEdit::textEdited, this,
                Bewacht([k](TVieleck &r, const QString &t) { r.Punkt[k].Text = t; }));
        connect(z.Seite, &QLineEdit::textEdited, this,
                Bewacht([k](TVieleck &r, const QString &t) { r.Beschriftung[k] = t; }));
        // Typing and picking from the list are different signals, so both lead to the same
        // function. It captures the row and the control by value, as the local variables are gone
        // when the signal arrives.
        auto winkeltext = [this, k](QComboBox *liste, bool zweite) {
            auto aendern = [this, k, liste, zweite] {
                if (umschalt)
                    return;
                (zweite ? Satz().Winkel2[k] : Satz().Winkel[k]).Text = liste->currentText();
                Neuzeichnen();
                if (!zweite)
                    Zeige();
            };
            connect(liste->lineEdit(), &QLineEdit::textEdited, this, aendern);
            connect(liste, &QComboBox::activated, this, aendern);
        };
        winkeltext(z.Winkel, false);
        winkeltext(z.Winkel2, true);
        // Both coordinate edits share one handler; the flag tells it whether xStr or yStr of
        // corner k receives the text.
        connect(z.X, &QLineEdit::textEdited, this, [this, k, e = z.X] { KoordinateGetippt(k, true, e); });
        connect(z.Y, &QLineEdit::textEdited, this, [this, k, e = z.Y] { KoordinateGetippt(k, false, e); });
        // The handler listens to toggled, not clicked, so that the master buttons reach it through
        // setChecked. It finds the row from the number set in BaueZeilen: 301 / 100 = 3. A pressed
        // button stores 0 in fuell and a released one 5, and zeige shows the button pressed for
        // exactly the value 0.
        auto zeigen = [this](QToolButton *knopf, auto feld) {
            connect(knopf, &QToolButton::toggled, this, [this, knopf, feld](bool unten) {
                if (umschalt)
                    return;
                (Satz().*feld)[ZeileVon(knopf) / 100].fuell = unten ? 0 : 5;
                Neuzeichnen();
            });
        };
        zeigen(z.Zeigen, &TVieleck::Punkt);
        zeigen(z.WinkelZeigen, &TVieleck::Winkel);
        zeigen(z.Winkel2Zeigen, &TVieleck::Winkel2);
        // idClicked is sent for clicks, not when zeige presses a button. The row comes from the
        // number of the clicked button, and id 0 to 2 becomes art2 1 to 3.
        auto striche = [this](QButtonGroup *gruppe, auto feld) {
            connect(gruppe, &QButtonGroup::idClicked, this, [this, gruppe, feld](int id) {
                if (umschalt)
                    return;
                (Satz().*feld)[ZeileVon(gruppe->button(id)) / 100].art2 = id + 1;
                Zeige();
                Neuzeichnen();
            });
        };
        striche(z.Strichgruppe, &TVieleck::Winkel);
        striche(z.Strichgruppe2, &TVieleck::Winkel2);
        // Satz() is evaluated at the moment of the click, so the colour goes to the record of the
        // tab shown then, not to the one shown when the connection was made.
        connect(z.WinkelSchrift, &QToolButton::clicked, this, [this, k] { Farbknopf(Satz().Winkel[k].Farbe); });
        connect(z.WinkelFuellung, &QToolButton::clicked, this, [this, k] { Farbknopf(Satz().Winkel[k].Farbe2); });
        connect(z.Winkel2Schrift, &QToolButton::clicked, this, [this, k] { Farbknopf(Satz().Winkel2[k].Farbe); });
        connect(z.Winkel2Fuellung, &QToolButton::clicked, this, [this, k] { Farbknopf(Satz().Winkel2[k].Farbe2); });
    }
}

// The whole figure: tabs, shape, fills, the master and eraser buttons, the mode and the bottom row.
void TVieleckDlg::VerbindeFigur()
{
    // The order counts: TabControl1Change sets tsIndex, and TabControl1MouseUp then fills the
    // controls from the record that tsIndex selects. The signal also comes when code switches the
    // tab, which is why ZeigeGrundzustand blocks it.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] {
        TabControl1Change();
        TabControl1MouseUp();
    });
    connect(Edit49, &QLineEdit::textEdited, this, Bewacht([](TVieleck &r, const QString &t) { r.Beschrift = t; }));
    // The point form is kept per corner but chosen for the whole figure, so it is written to all
    // twelve corners, including those with no row in the dialog. zeige reads it back from corner
    // 1.
    connect(Formgruppe, &QButtonGroup::idClicked, this,
            Bewacht(
                [](TVieleck &r, int ort) {
                    for (int i = 1; i <= 12; ++i)
                        r.Punkt[i].Ort = ort;
                },
                false));
    connect(Flaechenfuellung, &QButtonGroup::idClicked, this, Bewacht([](TVieleck &r, int wert) {
                r.gefuellt = wert;
                // A filled or hatched area cannot have transparent angle marks.
                if (r.winkelgefuellt == 2 && (wert == 0 || wert == 3))
                    r.winkelgefuellt = 0;
            }));
    connect(Winkelfuellung, &QButtonGroup::idClicked, this,
            Bewacht([](TVieleck &r, int wert) { r.winkelgefuellt = wert; }));
    connect(Winkelfuellung2, &QButtonGroup::idClicked, this,
            Bewacht([](TVieleck &r, int wert) { r.winkelgefuellt2 = wert; }));
    connect(ComboBox1, &QComboBox::activated, this, Bewacht([](TVieleck &r, int i) { r.Art = i; }, false));
    // Maps the list entry to the number of corners: entry 0 is a triangle, entry 5 an octagon.
    connect(ComboBox2, &QComboBox::activated, this, Bewacht([](TVieleck &r, int i) { r.ecken = i + 3; }));
    // A master button passes its state to the row toggles without blocking their signals, so each
    // toggle that really changes writes its own fuell value and redraws. Rows already in that
    // state send nothing. meisterZeilen sets how many rows are reached.
    auto meister = [this](QToolButton *knopf, auto zeile) {
        connect(knopf, &QToolButton::clicked, this, [this, knopf, zeile] {
            for (int k = 1; k <= meisterZeilen; ++k)
                (Zeilen[k].*zeile)->setChecked(knopf->isChecked());
        });
    };
    meister(SpeedButton36, &TEckzeile::Zeigen);
    meister(SpeedButton37, &TEckzeile::WinkelZeigen);
    meister(SpeedButton122, &TEckzeile::Winkel2Zeigen);
    // Pressed stores Mode 0 and released 1; zeige reads it back in the same way.
    connect(SpeedButton19, &QToolButton::clicked, this, [this](bool unten) {
        Satz().Mode = unten ? 0 : 1;
        Neuzeichnen();
        Zeige();
    });
    // Empties one kind of text in rows 1 to 8 of the current record: 1 stands for the corner
    // names, 2 for the side labels, and 3 for the texts of both sets of angle marks. Rows hidden
    // because the figure has fewer corners are emptied as well, so their old texts do not reappear
    // when the number of corners grows.
    auto radierer = [this](QToolButton *knopf, int was) {
        connect(knopf, &QToolButton::clicked, this, [this, was] {
            TVieleck &r = Satz();
            for (int k = 1; k <= kZeilen; ++k) {
                if (was == 1)
                    r.Punkt[k].Text.clear();
                else if (was == 2)
                    r.Beschriftung[k].clear();
                else {
                    r.Winkel[k].Text.clear();
                    r.Winkel2[k].Text.clear();
                }
            }
            Zeige();
            Neuzeichnen();
            Fokus();
        });
    };
    radierer(SpeedButtonEraser1, 1);
    radierer(SpeedButtonEraser2, 2);
    radierer(SpeedButtonEraser3, 3);
    // tt is a floating-point field that serves here as the mode flag, 1.0 for a polyline and 0.0
    // for a polygon. zeige is called directly, so the rows and the mode buttons follow even before
    // geklickt is set.
    connect(Modusgruppe, &QButtonGroup::idClicked, this, [this] {
        Satz().tt = OnOffSpeed->isChecked() ? 1.0 : 0.0;
        zeige(tsIndex);
        // The polygon dialog's tool button mirrors the tool, built or not.
        if (TVieleckDlg *vieleck = GibVieleckdialog("VieleckDlg"); vieleck && vieleck->SpeedInter->isChecked())
            vieleck->SpeedInterClick();
        Neuzeichnen();
    });
    connect(SpeedButton126, &QToolButton::clicked, this, [this] { SpeedButton126Click(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this](int wert) { SetzeTransparenz(this, wert); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { SchliesseGeometriedialog(this); });
    // A menu entry that is already checked ends the handler at once. If the entry is not found,
    // the table is still shown, just without a check mark to set.
    connect(SpeedButton127, &QPushButton::clicked, this, [] {
        QAction *haken = GibElement<QAction>(Form1, QStringLiteral("InfotabelleGeometrie1"));
        if (haken && haken->isChecked())
            return;
        if (Form23)
            Form23->show();
        if (haken)
            haken->setChecked(true);
    });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(Speedbutton100, &QPushButton::clicked, this, [this] { Speedbutton100Click(); });
    connect(SpeedButton20, &QToolButton::clicked, this, [this] { SpeedButton20Click(); });
    connect(SpeedInter, &QToolButton::clicked, this, [this] { SpeedInterClick(); });
}

// Colours and fonts; font sizes of all ten records, or of the one shown.
void TVieleckDlg::VerbindeFarbenUndSchriften()
{
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { Farbknopf(Satz().Farbe); });
    connect(SpeedButton34, &QToolButton::clicked, this, [this] { Farbknopf(Satz().Farbe2); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Farbknopf(Satz().Farbe3); });
    connect(SpeedButton125, &QToolButton::clicked, this, [this] { Farbknopf(Satz().Farbe8); });
    // Changes a colour of the figure and the same colour in its angle marks 1 to 8, so that the
    // marks do not keep differing colours of their own. The member pointers choose the set of
    // marks and whether the font or the fill colour is meant.
    auto alleWinkel = [this](QToolButton *knopf, TColor TVieleck::*farbe, TArray<TPunkte, 1, 12> TVieleck::*marken,
                             TColor TPunkte::*markenfarbe) {
        connect(knopf, &QToolButton::clicked, this, [this, farbe, marken, markenfarbe] {
            TVieleck &r = Satz();
            // The list is a named variable, so the array behind it lives until the end of the
            // handler and the pointers are still valid while Farbknopf uses them.
            std::initializer_list<TColor *> auch = {
                &((r.*marken)[1].*markenfarbe), &((r.*marken)[2].*markenfarbe), &((r.*marken)[3].*markenfarbe),
                &((r.*marken)[4].*markenfarbe), &((r.*marken)[5].*markenfarbe), &((r.*marken)[6].*markenfarbe),
                &((r.*marken)[7].*markenfarbe), &((r.*marken)[8].*markenfarbe)};
            Farbknopf(r.*farbe, auch);
        });
    };
    alleWinkel(SpeedButton35, &TVieleck::Farbe4, &TVieleck::Winkel, &TPunkte::Farbe);
    alleWinkel(SpeedButton33, &TVieleck::Farbe5, &TVieleck::Winkel, &TPunkte::Farbe2);
    alleWinkel(SpeedButton39, &TVieleck::Farbe6, &TVieleck::Winkel2, &TPunkte::Farbe);
    alleWinkel(SpeedButton40, &TVieleck::Farbe7, &TVieleck::Winkel2, &TPunkte::Farbe2);
    // The font for the names is taken from corner 1, and zeige uses that one font for all corner
    // names and side labels. This is the one font button here that also takes over the colour from
    // the font choice.
    connect(SpeedButton17, &QToolButton::clicked, this, [this] { Schriftknopf(Satz().Punkt[1].SchriftReserv, true); });
    connect(SpeedButton124, &QToolButton::clicked, this, [this] { Schriftknopf(Satz().Schrift2, false); });
    connect(SpeedButton38, &QToolButton::clicked, this, [this] { Schriftknopf(Satz().Schrift3, false); });
    connect(SpeedButton123, &QToolButton::clicked, this, [this] { Schriftknopf(Satz().Schrift4, false); });

    // Font sizes: all ten records, or the one shown.
    auto stufe = [this](QToolButton *knopf, bool alle, void (*schritt)(TVieleck &, int)) {
        connect(knopf, &QToolButton::clicked, this, [this, alle, schritt] {
            if (alle)
                for (int fig = 1; fig <= 10; ++fig)
                    schritt(Vielecke[c + fig], pfeilEcken);
            else
                schritt(Satz(), 8);
            Neuzeichnen();
        });
    };
    stufe(Pfeil_r, true, VergroessereSchriften);
    stufe(Pfeil_l, true, VerkleinereSchriften);
    stufe(Pfeil_l_2, false, VergroessereSchriften);
    stufe(Pfeil_r_2, false, VerkleinereSchriften);
}

// Finds the record of the current tab: with c = 29, tab 1 gives record 30 and tab 10 gives record
// 39. The clamp keeps the index within 0 to 49. The result is a reference into Vielecke, so a
// write through it changes the document directly.
TVieleck &TVieleckDlg::Satz() const
{
    return Vielecke[std::clamp(c + tsIndex, 0, 49)];
}

// Sets the starting state after construction. geklickt goes to false, so changes cause no redraw
// until something outside these routines sets it.
void TVieleckDlg::FormCreate(QObject *)
{
    anzeige(false);
    umschalt = false;
    geklickt = false;
    tsIndex = 1;
}

// Does nothing without a graph window or while geklickt is false, so callers need not check either
// condition.
void TVieleckDlg::Neuzeichnen() const
{
    if (geklickt && Graphik)
        Graphik->GraphikResize();
}

// Differs from zeige by more than the capital letter: this one refreshes the current figure
// provided geklickt is set, while zeige(fig) fills the controls in any case.
void TVieleckDlg::Zeige()
{
    if (geklickt) {
        zeige(tsIndex);
        update();
    }
}

void TVieleckDlg::Fokus()
{
    FokussiereAmEnde(Zeilen[1].Name);
}

void TVieleckDlg::KoordinateGetippt(int k, bool x, QLineEdit *edit)
{
    Koordinate(k, x, edit);
}

// Stores a typed coordinate in corner k. An empty text is stored too, which clears the coordinate,
// but it does not set geaendert; the flag stays as it was.
void TVieleckDlg::Koordinate(int k, bool x, QLineEdit *edit)
{
    const QString text = NimmKoordinateAn(edit, TTrennerErsatz::Erstes, false);
    if (k == 1 && umschalt)
        return;
    TVieleck &r = Satz();
    if (!text.isEmpty())
        r.geaendert = true;
    (x ? r.Punkt[k].xStr : r.Punkt[k].yStr) = text;
    // zeige comes after the redraw, because the tab texts it writes depend on Figurgezeichnet,
    // which belongs to the drawing. It also colours the edit according to whether the new text can
    // be read as a coordinate.
    if (geklickt) {
        Neuzeichnen();
        zeige(tsIndex);
    }
}

// farbe is a reference into the record, and auch lists further colours that are to follow it. If
// the user cancels, none of them changes; refresh and redraw run all the same.
void TVieleckDlg::Farbknopf(TColor &farbe, std::initializer_list<TColor *> auch)
{
    if (const std::optional<TColor> wahl = WaehleObjektfarbe(this, farbe)) {
        farbe = *wahl;
        for (TColor *f : auch)
            *f = *wahl;
    }
    Zeige();
    Neuzeichnen();
}

// Fonts without a name open the choice with "Tahoma", unless the colour is included. The name goes
// into the copy, so cancelling leaves the record's empty name as it was. The fields are copied one
// by one so that the colour can be left out when mitFarbe is false. Without an installed
// WaehleSchrift the record stays unchanged.
void TVieleckDlg::Schriftknopf(TSchrift &schrift, bool mitFarbe)
{
    TSchrift vorgabe = schrift;
    if (!mitFarbe && vorgabe.name.isEmpty())
        vorgabe.name = QStringLiteral("Tahoma");
    if (const std::optional<TSchrift> wahl = WaehleSchrift ? WaehleSchrift(this, vorgabe) : std::nullopt) {
        schrift.size = wahl->size;
        schrift.name = wahl->name;
        schrift.style = wahl->style;
        if (mitFarbe)
            schrift.color = wahl->color;
    }
    Zeige();
    Neuzeichnen();
}

QString TVieleckDlg::Tabname(int fig) const
{
    const TVieleck &r = Vielecke[c + fig];
    return Vieleckart(GezeigteEcken(r), IstStreckenzug(r));
}

// Writes the tab texts of all ten figures, not just of fig, since one change can alter what was
// drawn elsewhere. A drawn third figure gets "3. " and the name of its kind, one that is not drawn
// gets "3.". Records up to 19 keep their present tab texts.
void TVieleckDlg::ZeigeReitertexte(int fig)
{
    // The polygons, quadrilaterals and triangles name the figures the painter drew.
    if (c + fig <= 19)
        return;
    for (int i = 1; i <= 10; ++i)
        if (c + i > 19)
            TabControl1->setTabText(i - 1, QString::number(i) + (Vielecke[c + i].Figurgezeichnet
                                                                     ? QStringLiteral(". ") + Tabname(i)
                                                                     : QStringLiteral(".")));
}

int TVieleckDlg::RechterRand() const
{
    return GroupBox7->x() + GroupBox7->width();
}

QString TVieleckDlg::Winkelknopftext(bool gross) const
{
    return Sprachtext(gross ? 2078 : 2077);
}

QString TVieleckDlg::Hilfeseite() const
{
    return QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("5.html");
}

// Depends on the mode button and not on the record, so zeige has to set the buttons first when the
// two differ.
const char *TVieleckDlg::Werkzeug() const
{
    return OnOffSpeed->isChecked() ? "Streckenzug1" : "Vieleck1";
}

// Copies record c + fig into the controls. It does not change tsIndex, so callers pass tsIndex, or
// else the handlers would write to another record than the one shown. It is more than a display:
// coordinates are written back with a uniform separator and geaendert may be set. A figure or
// record number outside the range is ignored.
void TVieleckDlg::zeige(int fig)
{
    if (fig < 1 || fig > 10 || c + fig < 0 || c + fig > 49)
        return;
    TVieleck &r = Vielecke[c + fig];
    // A damaged record shows as the nearest count the dialog offers.
    const int n = GezeigteEcken(r);
    const bool offen = IstStreckenzug(r);

    // Mode panel and kind list.
    SetzeKnopf(OnOff2Speed, !offen);
    SetzeKnopf(OnOffSpeed, offen);
    // The colours mark the active mode in addition to the pressed state of the button.
    SetzeSchriftfarbe(OnOff2Speed, offen ? kPassiv : kAktiv);
    SetzeSchriftfarbe(OnOffSpeed, offen ? kAktiv : kPassiv);
    LabelModus->setVisible(offen);
    GroupBox7->setVisible(!offen);
    // Renaming the entries instead of filling the list anew keeps their number and order, so index
    // n - 3 below stays valid: five corners select entry 2.
    for (int i = 0; i < 6; ++i)
        ComboBox2->setItemText(i, Vieleckart(i + 3, offen));
    {
        const QSignalBlocker stumm(ComboBox2);
        ComboBox2->setCurrentIndex(n - 3);
    }

    // 3 - 7: the rows.
    for (int k = 1; k <= kZeilen; ++k) {
        TEckzeile &z = Zeilen[k];
        // Rows 1 to 3 always show, because no figure here has fewer than three corners; further
        // rows show up to corner n.
        const bool da = k <= 3 || k <= n;
        for (QWidget *w : std::initializer_list<QWidget *>{z.Nummer, z.Klammern[0], z.Klammern[1], z.Klammern[2], z.Name,
                                                           z.X, z.Y, z.Zeigen, z.Seite})
            w->setVisible(da);
        // The two ends of a polyline have no angle. With five corners a polygon shows the angles 1
        // to 5, a polyline 2 to 4.
        const bool winkelDa = da && !(offen && (k == 1 || k == n));
        for (QWidget *w : std::initializer_list<QWidget *>{z.Winkel, z.Striche[0], z.Striche[1], z.Striche[2],
                                                           z.WinkelSchrift, z.WinkelFuellung, z.WinkelZeigen,
                                                           z.Winkel2, z.Striche2[0], z.Striche2[1], z.Striche2[2],
                                                           z.Winkel2Schrift, z.Winkel2Fuellung, z.Winkel2Zeigen})
            w->setVisible(winkelDa);
        // A polyline has no closing side.
        z.Seite->setVisible(da && !(offen && k == n));

        TPunkte &p = r.Punkt[k];
        // Writing the coordinates back normalises their separator and marks a record in use.
        for (auto [edit, text] : {std::pair{z.X, &p.xStr}, std::pair{z.Y, &p.yStr}}) {
            *text = ErsetzeFremdenTrenner(*text, TTrennerErsatz::Erstes);
            if (!text->isEmpty())
                r.geaendert = true;
            // Each control is written whether its row is visible or not, so a row that appears
            // later already holds the values of this record.
            SchreibeEdit(edit, *text);
            FaerbeKoordinate(edit, KoordinateLesbar(*text, false));
            SetzeSchriftfarbe(edit, r.Farbe3);
        }
        SchreibeEdit(z.Name, p.Text);
        SetzeSchriftfarbe(z.Name, r.Farbe3);
        SetzeSchriftart(z.Name, r.Punkt[1].SchriftReserv);
        SchreibeEdit(z.Seite, r.Beschriftung[k]);
        SetzeSchriftfarbe(z.Seite, r.Farbe);
        SetzeSchriftart(z.Seite, r.Punkt[1].SchriftReserv);
        auto liste = [](QComboBox *l, const TPunkte &w, const TSchrift &s) {
            SetzeListentext(l, w.Text);
            SetzeSchriftfarbe(l, w.Farbe);
            SetzeHintergrund(l, w.Farbe2);
            SetzeSchriftart(l, s);
        };
        liste(z.Winkel, r.Winkel[k], r.Schrift3);
        liste(z.Winkel2, r.Winkel2[k], r.Schrift4);
        for (int i = 0; i < 3; ++i) {
            SetzeSchriftfarbe(z.Striche[i], r.Winkel[k].Farbe);
            SetzeSchriftfarbe(z.Striche2[i], r.Winkel2[k].Farbe);
        }
        // Show toggles, down while hidden.
        SetzeKnopf(z.Zeigen, p.fuell == 0);
        SetzeKnopf(z.WinkelZeigen, r.Winkel[k].fuell == 0);
        SetzeKnopf(z.Winkel2Zeigen, r.Winkel2[k].fuell == 0);
        // Strokes; a value outside 1..3 leaves the row as it was.
        if (r.Winkel[k].art2 >= 1 && r.Winkel[k].art2 <= 3)
            DrueckeKnopf(z.Strichgruppe, r.Winkel[k].art2 - 1);
        if (r.Winkel2[k].art2 >= 1 && r.Winkel2[k].art2 <= 3)
            DrueckeKnopf(z.Strichgruppe2, r.Winkel2[k].art2 - 1);
    }

    // Figure label.
    SetzeHintergrund(Edit49, r.Farbe2);
    SetzeSchriftfarbe(Edit49, r.Farbe8);
    SchreibeEdit(Edit49, r.Beschrift);
    SetzeSchriftart(Edit49, r.Schrift2);

    // Caption colours of the colour buttons.
    const std::pair<QToolButton *, TColor> farben[] = {{SpeedButton125, r.Farbe8}, {SpeedButton16, r.Farbe},
                                                       {SpeedButton1, r.Farbe3},   {SpeedButton35, r.Farbe4},
                                                       {SpeedButton39, r.Farbe6}};
    for (const auto &[knopf, farbe] : farben)
        SetzeSchriftfarbe(knopf, farbe);
    // The fill colours show as the buttons' faces: a caption in a pale fill colour could not be
    // read.
    for (auto [knopf, farbe] : {std::pair{SpeedButton34, r.Farbe2}, {SpeedButton33, r.Farbe5}, {SpeedButton40, r.Farbe7}})
        ZeigeFuellfarbe(knopf, farbe);

    {
        const QSignalBlocker stumm(ComboBox1);
        // A line style outside 0 to 3 clears the selection, so the list does not claim a style the
        // record does not have.
        ComboBox1->setCurrentIndex(r.Art >= 0 && r.Art <= 3 ? r.Art : -1);
    }
    // The list draws with the colour of the current record. When the next figure has the same
    // style, the index does not change, and without this call the sample could keep the old
    // colour.
    ComboBox1->update();
    // A value outside the range leaves the group as it stands, as with the strokes in the rows.
    if (r.gefuellt >= 0 && r.gefuellt <= 3)
        DrueckeKnopf(Flaechenfuellung, r.gefuellt);
    if (r.winkelgefuellt >= 0 && r.winkelgefuellt <= 2)
        DrueckeKnopf(Winkelfuellung, r.winkelgefuellt);
    if (r.winkelgefuellt2 >= 0 && r.winkelgefuellt2 <= 2)
        DrueckeKnopf(Winkelfuellung2, r.winkelgefuellt2);
    SetzeKnopf(SpeedButton19, r.Mode == 0);
    if (r.Punkt[1].Ort >= 0 && r.Punkt[1].Ort <= 2)
        DrueckeKnopf(Formgruppe, r.Punkt[1].Ort);

    // Disables "transparent" for the angle marks when the area is filled (0) or hatched (3), the
    // same two values at which the click handler turns a transparent choice back to 0.
    RadioButton6->setEnabled(r.gefuellt != 0 && r.gefuellt != 3);
    // A master button shows as pressed when the toggles of rows 1 and 2 are both pressed; the
    // other rows do not count. The rows must have been set by the loop above before their states
    // are read here.
    SetzeKnopf(SpeedButton36, Zeilen[1].Zeigen->isChecked() && Zeilen[2].Zeigen->isChecked());
    SetzeKnopf(SpeedButton37, Zeilen[1].WinkelZeigen->isChecked() && Zeilen[2].WinkelZeigen->isChecked());
    SetzeKnopf(SpeedButton122, Zeilen[1].Winkel2Zeigen->isChecked() && Zeilen[2].Winkel2Zeigen->isChecked());

    ZeigeReitertexte(fig);

    // Panel hints.
    const QString art = Sprachtext(offen ? 2046 : 667);
    const QString vorne = QString::number(fig) + QStringLiteral(". ") + art + QLatin1Char('|');
    SetzeHinweisText(SpeedButton20, vorne + Sprachtext(358));
    SetzeHinweisText(SpeedButton19, vorne + Sprachtext(647));

    // The info table follows the figure shown.
    if (geklickt && Form23)
        Form23->beschriftung(c + fig);

    // Erasers.
    bool winkel = false, namen = false, seiten = false;
    // Looks at all eight rows, visible or not, to match the erasers, which also empty hidden rows.
    // An old name in row 7 of a triangle therefore keeps its eraser enabled.
    for (int k = 1; k <= kZeilen; ++k) {
        winkel = winkel || !r.Winkel[k].Text.isEmpty();
        namen = namen || !r.Punkt[k].Text.isEmpty();
        seiten = seiten || !r.Beschriftung[k].isEmpty();
    }
    SpeedButtonEraser3->setEnabled(winkel);
    SpeedButtonEraser1->setEnabled(namen);
    SpeedButtonEraser2->setEnabled(seiten);
}

// Static, so that its address can be passed to SetzeDatenZurueck and used without a dialog. An
// index outside 0 to 49 is ignored. The setting GeometrieEinfach takes part in choosing the
// default values.
void TVieleckDlg::LoescheVieleck(int i)
{
    if (i >= 0 && i <= 49)
        SetzeVieleckZurueck(Vielecke[i], Einstellungen.GeometrieEinfach);
}

void TVieleckDlg::loesche(int i)
{
    LoescheVieleck(i);
}

// Empties the records and marks first and shows them afterwards, so that display and drawing use
// the cleared data. SetzeMarkenZurueck gets false because the tool's counter is handled in the
// last step here.
void TVieleckDlg::SetzeAlleZurueck(bool werkzeugZaehler, TGesamtreset art)
{
    for (int fig = 1; fig <= 10; ++fig)
        loesche(c + fig);
    SetzeMarkenZurueck(c, art, false);
    ZeigeGrundzustand();
    Neuzeichnen();
    Fokus();
    if (werkzeugZaehler)
        SetzeWerkzeugzaehlerZurueck();
}

void TVieleckDlg::ZeigeGrundzustand()
{
    {
        // Without the blocker, leaving another tab would run the tab handlers, which move the
        // focus and fill the dialog while the reset is still under way.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(0);
    }
    tsIndex = 1;
    // Plain numbers come first. For records from 20 on, zeige then writes the tab texts again
    // according to what counts as drawn.
    for (int i = 1; i <= 10; ++i)
        TabControl1->setTabText(i - 1, QString::number(i) + QLatin1Char('.'));
    zeige(tsIndex);
}

// The parameter c hides the member of the same name; the method is static and has no dialog to
// ask. Depending on art it clears either the tool marks in the graph window, which use the same
// numbers as Vielecke and are skipped when there is no window, or the drawn flag of the records.
void TVieleckDlg::SetzeMarkenZurueck(int c, TGesamtreset art, bool werkzeugZaehler)
{
    for (int fig = 1; fig <= 10; ++fig) {
        if (art == TGesamtreset::Werkzeugmarken && Graphik)
            Graphik->VieleckS[std::size_t(c + fig)] = 0;
        else if (art == TGesamtreset::Gezeichnet)
            Vielecke[c + fig].Figurgezeichnet = false;
    }
    if (werkzeugZaehler)
        SetzeWerkzeugzaehlerZurueck();
}

// The reset for a dialog that has not been built: it clears the ten records through the function
// passed in, then the marks, and touches no controls of a dialog.
void TVieleckDlg::SetzeDatenZurueck(int c, void (*loesche)(int i), TGesamtreset art, bool werkzeugZaehler)
{
    for (int fig = 1; fig <= 10; ++fig)
        loesche(c + fig);
    SetzeMarkenZurueck(c, art, werkzeugZaehler);
}

void TVieleckDlg::SetzeWerkzeugzaehlerZurueck()
{
    // The polygon tool starts again with six corners.
    if (!Graphik)
        return;
    // The number and the pressed button in the graph window have to agree, so both are set
    // together.
    Graphik->Punktezahl = 6;
    if (auto *sechs = GibElement<QToolButton>(Graphik, QStringLiteral("SpeedButton162")))
        sechs->setChecked(true);
}

// Clears the one record of the current tab. Unlike the total reset it keeps the tab and does not
// call SetzeMarkenZurueck.
void TVieleckDlg::SetzeAktuellenZurueck(bool werkzeugZaehler)
{
    loesche(c + tsIndex);
    if (geklickt) {
        zeige(tsIndex);
        Neuzeichnen();
    }
    Fokus();
    if (werkzeugZaehler)
        SetzeWerkzeugzaehlerZurueck();
}

// "Reset" below the dialog: clears every polygon and the polygon tool's corner count.
void TVieleckDlg::Speedbutton100Click()
{
    SetzeAlleZurueck(true);
}

// "Reset" beside the tabs: clears the current polygon and the tool's corner count.
void TVieleckDlg::SpeedButton20Click()
{
    SetzeAktuellenZurueck(true);
}

// Switching tabs selects that polygon.
void TVieleckDlg::TabControl1Change()
{
    // Handlers that check umschalt ignore events that arrive while the figure number changes, so
    // nothing is written to the wrong record. The tab index starts at 0, tsIndex at 1.
    umschalt = true;
    tsIndex = TabControl1->currentIndex() + 1;
    umschalt = false;
    Fokus();
}

// A click on a polygon tab shows its record.
void TVieleckDlg::TabControl1MouseUp()
{
    zeige(tsIndex);
    Fokus();
}

// Shows or hides the dialog's extra group of controls, widening or narrowing it.
void TVieleckDlg::SpeedButton126Click()
{
    anzeige(SpeedButton126->isChecked());
    update();
}

// Opens the help page of the polygon dialog.
void TVieleckDlg::BitBtn5Click()
{
    OeffneDialoghilfe(BitBtn5, Hilfeseite());
}

// Switches between the wide layout with the angle group and the narrow one without it. In the
// narrow layout GroupBox7 takes the place of the hidden angle group, moving from x = 568 to 360,
// and the panel keeps the distance to it that L4 has to L3. PasseBreiteAn must come last, since it
// measures the right edge of GroupBox7.
void TVieleckDlg::anzeige(bool gross)
{
    if (gross) {
        GroupBox4->show();
        PGroupBox5->move(L4->x(), PGroupBox5->y());
        GroupBox7->move(L3->x(), GroupBox7->y());
    } else {
        GroupBox7->move(GroupBox4->x(), GroupBox7->y());
        GroupBox4->hide();
        PGroupBox5->move(GroupBox7->x() + L4->x() - L3->x(), PGroupBox5->y());
    }
    // Adds a position from the panel to that of GroupBox7 so that the mode label lines up with the
    // font size label below it: 568 + 54 = 622 in the wide layout.
    LabelModus->move(GroupBox7->x() + Label28_2->x(), LabelModus->y());
    SetzeKnopf(SpeedButton126, gross);
    SpeedButton126->setText(Winkelknopftext(gross));
    PasseBreiteAn();
}

// Moves the bottom row so that the help button stands at oben. The other controls move by the same
// amount and keep their small offsets: for oben = 300 the step is -90, the arrows go from 392 to
// 302, and the window becomes 300 + 28 + 8 = 336 high.
void TVieleckDlg::SetzeUntereLeiste(int oben)
{
    const int schritt = oben - BitBtn5->y();
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn5, SpeedInter, Pfeil_r, Pfeil_l, Label28, TrackBar2,
                                                       SpeedButton127, Speedbutton100, OKBtn})
        w->move(w->x(), w->y() + schritt);
    setFixedHeight(oben + BitBtn5->height() + 8);
}

// Packs the panel into three lines at 0, 28 and 58, with "Zeige" and "Reset" side by side: 98 + 4
// + 98 = 200. The mode group GroupBox8a is left alone although it fills the same area from 0 to
// 80, so a dialog that uses this layout has to hide or move it.
void TVieleckDlg::VerdichtePanel(int oben)
{
    PGroupBox5->move(PGroupBox5->x(), oben);
    PGroupBox5->resize(PGroupBox5->width(), 88);
    Pfeil_l_2->move(0, 0);
    Pfeil_r_2->move(26, 0);
    Label28_2->move(54, 3);
    SpeedButton19->setGeometry(0, 28, 98, 26);
    SpeedButton20->setGeometry(102, 28, 98, 26);
    SpeedButton126->setGeometry(0, 58, 200, 26);
}

// Derives the width of the tab bar and the window from the right edge, then places the three
// buttons from right to left, each depending on the one before. In the narrow layout the edge is
// 360 + 200 = 560, the tab bar ends at 578, the window is 593 wide, and the close button starts at
// 488.
void TVieleckDlg::PasseBreiteAn()
{
    TabControl1->resize(RechterRand() + 18 - TabControl1->x(), TabControl1->height());
    const int rechts = TabControl1->x() + TabControl1->width();
    setFixedWidth(rechts + 15);
    OKBtn->move(rechts - OKBtn->width(), OKBtn->y());
    Speedbutton100->move(OKBtn->x() - 4 - Speedbutton100->width(), OKBtn->y());
    SpeedButton127->move(Speedbutton100->x() - 4 - SpeedButton127->width(), OKBtn->y());
}

// Reads the state the button has after the click: pressed selects the tool that fits the mode,
// released goes back to the origin button. The mode buttons call it as well, so that an active
// tool changes between polygon and polyline.
void TVieleckDlg::SpeedInterClick()
{
    if (!Graphik)
        return;
    const char *knopf = SpeedInter->isChecked() ? Werkzeug() : "UrsprungButton";
    TracebuttonClick(GibElement<QObject>(Graphik, QLatin1String(knopf)));
}

// BlaettereReiter decides whether the key belongs to the tabs and moves them. For other keys this
// returns false and changes nothing here; otherwise tsIndex follows the new tab before its record
// is shown.
bool TVieleckDlg::FormShortCut(int taste)
{
    if (!BlaettereReiter(TabControl1, taste))
        return false;
    umschalt = true;
    tsIndex = TabControl1->currentIndex() + 1;
    umschalt = false;
    zeige(tsIndex);
    Fokus();
    return true;
}

// Sets the captions and hints from the numbered language texts. It can run again at a later change
// of language, because it replaces texts and adds nothing.
void TVieleckDlg::beschriften()
{
    GroupBox8a->setTitle(QLatin1Char(' ') + Sprachtext(756) + QStringLiteral(" ↔  ") + Sprachtext(2046)
                         + QLatin1Char(' '));
    BitBtn5->setText(Sprachtext(60));
    SetzeHinweisText(SpeedButtonEraser1, Sprachtext(1245));
    SetzeHinweisText(SpeedButtonEraser3, Sprachtext(1245));
    SetzeHinweisText(SpeedButtonEraser2, Sprachtext(1246));
    Label843->setText(Sprachtext(351));
    SpeedButton1->setText(Sprachtext(257));
    SpeedButton16->setText(Sprachtext(257));
    for (QToolButton *k : {SpeedButton35, SpeedButton39, SpeedButton125})
        k->setText(Sprachtext(723));
    for (QToolButton *k : {SpeedButton33, SpeedButton40, SpeedButton34})
        k->setText(Sprachtext(724));
    // Points.
    GroupBox1->setTitle(Rahmen(Sprachtext(51)));
    for (QToolButton *k : {SpeedButton8, SpeedButton3, SpeedButton2})
        SetzeHinweisText(k, Hinweis(51, 650));
    SetzeHinweisText(SpeedButton1, Hinweis(51, 147));
    SetzeHinweisText(SpeedButton17, Hinweis(51, 357));
    SetzeHinweisText(SpeedButton36, Hinweis(51, 647));
    // 5 - 7: lines and angle marks.
    GroupBox2->setTitle(Rahmen(Sprachtext(393)));
    SetzeHinweisText(SpeedButton16, Hinweis(393, 147));
    SetzeHinweisText(ComboBox1, Sprachtext(240));
    GroupBox4->setTitle(Rahmen(Sprachtext(590)));
    SetzeHinweisText(SpeedButton35, Hinweis(351, 147));
    SetzeHinweisText(SpeedButton33, Hinweis(383, 147));
    SetzeHinweisText(SpeedButton38, Hinweis(351, 357));
    SetzeHinweisText(SpeedButton37, Hinweis(590, 647));
    GroupBox6->setTitle(QLatin1Char(' ') + Sprachtext(590) + QStringLiteral(" 2 "));
    SetzeHinweisText(SpeedButton39, Hinweis(351, 147));
    SetzeHinweisText(SpeedButton40, Hinweis(383, 147));
    SetzeHinweisText(SpeedButton123, Hinweis(351, 357));
    SetzeHinweisText(SpeedButton122, Sprachtext(590) + QStringLiteral(" 2|") + Sprachtext(647));
    for (int k = 1; k <= kZeilen; ++k) {
        const TEckzeile &z = Zeilen[k];
        SetzeHinweisText(z.Zeigen, Sprachtext(647));
        SetzeHinweisText(z.Name, Sprachtext(351));
        SetzeHinweisText(z.X, Sprachtext(359));
        SetzeHinweisText(z.Y, Sprachtext(359));
        SetzeHinweisText(z.Seite, Sprachtext(351));
        SetzeHinweisText(z.WinkelSchrift, Hinweis(351, 147));
        SetzeHinweisText(z.WinkelFuellung, Hinweis(383, 147));
        SetzeHinweisText(z.WinkelZeigen, Sprachtext(647));
        SetzeHinweisText(z.Winkel2Schrift, Hinweis(351, 147));
        SetzeHinweisText(z.Winkel2Fuellung, Hinweis(383, 147));
        SetzeHinweisText(z.Winkel2Zeigen, Sprachtext(647));
    }
    RadioButton4->setText(Sprachtext(386));
    RadioButton5->setText(Sprachtext(387));
    RadioButton6->setText(Sprachtext(671));
    RadioButton1->setText(Sprachtext(386));
    RadioButton2->setText(Sprachtext(387));
    RadioButton3->setText(Sprachtext(671));
    // Area and label.
    GroupBox7->setTitle(Rahmen(Sprachtext(383)));
    SetzeHinweisText(SpeedButton125, Hinweis(351, 147));
    SetzeHinweisText(SpeedButton34, Hinweis(383, 147));
    SetzeHinweisText(SpeedButton124, Hinweis(351, 357));
    SetzeHinweisText(Edit49, Hinweis(383, 351));
    RadioButton7->setText(Sprachtext(386));
    RadioButton8->setText(Sprachtext(387));
    RadioButton9->setText(Sprachtext(670));
    RadioButton10->setText(Sprachtext(389));
    // The caption depends on whether the angle group is open, so it is chosen by the state of the
    // button.
    SpeedButton126->setText(Winkelknopftext(SpeedButton126->isChecked()));
    SetzeHinweisText(SpeedButton126, Hinweis(590, 668));
    SetzeHinweisText(ComboBox2, Sprachtext(669));
    SpeedButton19->setText(Sprachtext(647));
    SpeedButton20->setText(Sprachtext(358));
    SpeedInter->setText(Sprachtext(507));
    Label28->setText(Sprachtext(648));
    Label28_2->setText(Sprachtext(648));
    SetzeHinweisText(TrackBar2, Sprachtext(337));
    SetzeHinweisText(SpeedButton127, Sprachtext(58));
    SpeedButton127->setText(Sprachtext(775));
    SetzeHinweisText(Speedbutton100, Hinweis(661, 358));
    Speedbutton100->setText(Sprachtext(358));
    OKBtn->setText(Sprachtext(336));
    // The kind list keeps its choice.
    zeige(tsIndex);
}

// Fills the controls each time the dialog appears, since the records can have changed while it was
// hidden.
void TVieleckDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The construction tools work with the graph window's tool selection: shown when there is one.
    SpeedInter->setVisible(Graphik != nullptr);
    zeige(tsIndex);
}

void TVieleckDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    if (geklickt)
        Rufe(Dienste().Graphik_Statusanzeige);
}

// Looks through the dialogs of this family that exist already and compares their object names,
// then asks GibFormular. The casts give the list a single element type, which the loop needs. The
// result is null when the form found is not a TVieleckDlg, so callers have to check it.
TVieleckDlg *GibVieleckdialog(const char *name)
{
    for (TVieleckDlg *d : {VieleckDlg, static_cast<TVieleckDlg *>(ViereckDlg), static_cast<TVieleckDlg *>(DreieckDlg),
                           static_cast<TVieleckDlg *>(WinkelDlg), static_cast<TVieleckDlg *>(KreisbogenDlg)})
        if (d && d->objectName() == QLatin1String(name))
            return d;
    return qobject_cast<TVieleckDlg *>(GibFormular(QLatin1String(name)));
}

QWidget *ErzeugeVieleckDlg()
{
    auto *dlg = new TVieleckDlg; // sets VieleckDlg
    dlg->FormCreate(dlg);
    return dlg;
}

// Connects the services of one dialog of the family. The functions capture dialog as a function
// and not its result, so each call asks anew and finds a dialog that was built or destroyed in the
// meantime. anzeige may be null for a dialog without that service; reset must point to a member.
void InstalliereFamiliendienste(TVieleckDlg *(*dialog)(), std::function<void()> TDienste::*anzeige,
                                std::function<void()> TDienste::*reset, void (*datenreset)())
{
    if (anzeige)
        Dienste().*anzeige = [dialog] {
            if (TVieleckDlg *d = dialog())
                d->anzeige(false);
        };
    // A dialog not built yet shows the emptied records when it is built.
    Dienste().*reset = [dialog, datenreset] {
        if (TVieleckDlg *d = dialog())
            d->Speedbutton100Click();
        else
            datenreset();
    };
}

void InstalliereVieleckdienste()
{
    // The base 29 below has to be the one for which the constructor sets VieleckDlg. Otherwise the
    // reset without a dialog would clear other records than the reset with one.
    InstalliereFamiliendienste([]() -> TVieleckDlg * { return VieleckDlg; }, &TDienste::VieleckDlg_anzeige,
                               &TDienste::VieleckDlg_SpeedButton100Click, [] {
                                   TVieleckDlg::SetzeDatenZurueck(29, TVieleckDlg::LoescheVieleck,
                                                                  TVieleckDlg::TGesamtreset::Werkzeugmarken, true);
                               });
}
