/*
 * One dialog class serves segments, lines, rays and vectors; each instance edits its own twenty
 * records in the shared array Figuren. The group number c and the current tab tsIndex select the
 * record. zeige copies that record into the controls, and the edit and button handlers write
 * single fields back and ask the graph window to redraw. Redrawing is held back until geklickt is
 * set, while aendern protects a vector component that is being typed. beschriften replaces the
 * built-in German captions with entries of the text table.
 */
#include "geometry2d/two_point_dialogs.h"
#include "shell/small_dialog.h"

#include "geometry2d/tool_selector.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "document/object_defaults.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/figure_dialog_wiring.h"
#include "platform/core/number_text.h"
#include "platform/glyphs.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/balloon_help.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

TGeraden2Dlg *Strecken2Dlg = nullptr, *Geraden2Dlg = nullptr, *Strahl2Dlg = nullptr, *Vektor2Dlg = nullptr;

namespace {

// Figures per group. Group c owns the slots 20 * c + 1 to 20 * c + 20, so the four groups together
// fill 1..80 and the vectors have 61..80.
constexpr int kFiguren = 20;

// Per group: form name, window caption entry, the graph window's tool
// in "Geometrie" and in "3D Geometrie".
struct TGruppe
{
    const char *name;
    int titel;
    const char *werkzeug, *werkzeug3D;
};
// The index is the group number c, in the same order as the kinds in ComboBox2 and the cases of
// Instanz.
constexpr TGruppe kGruppen[4] = {
    {"Strecken2Dlg", 654, "Strecke1", "MenuItem10"},
    {"Geraden2Dlg", 119, "Gerade1", "MenuItem11"},
    {"Strahl2Dlg", 653, "Halbgerade1", "MenuItem12"},
    {"Vektor2Dlg", 655, "Vektor1", "MenuItem13"},
};

// Returns the global pointer by reference, so the constructor and the destructor can set and clear
// it through the group number. A number outside 0..3 yields a shared dummy, which leaves the four
// real pointers untouched.
TGeraden2Dlg *&Instanz(int c)
{
    static TGeraden2Dlg *dummy = nullptr;
    switch (c) {
    case 0:
        return Strecken2Dlg;
    case 1:
        return Geraden2Dlg;
    case 2:
        return Strahl2Dlg;
    case 3:
        return Vektor2Dlg;
    default:
        return dummy;
    }
}

// The plain value of a coordinate text: a decimal number in the current separator.
std::optional<long double> Wert(const QString &text)
{
    return TextToFloat(text);
}

QString Zahltext(long double wert)
{
    return FloatToTextGeneral(wert, 15);
}

// Puts a blank on each side of the caption, as the group box titles set in the constructor have
// them.
QString Rahmen(int eintrag)
{
    return QLatin1Char(' ') + Sprachtext(eintrag) + QLatin1Char(' ');
}

} // namespace

// Returns null for a group outside 0..3 and also while that group's dialog does not exist, so
// callers have to test the result.
TGeraden2Dlg *GibZweipunktDialog(int c)
{
    return c >= 0 && c <= 3 ? Instanz(c) : nullptr;
}

// The group must be 0..3, since it indexes kGruppen and the title list without a check. The new
// dialog replaces whatever pointer its group had. Child widgets belong to their Qt parents and
// need no deletion here.
TGeraden2Dlg::TGeraden2Dlg(int gruppe, QWidget *parent) : QDialog(parent), c(gruppe)
{
    OeffneMittig(this);
    Instanz(c) = this;
    setObjectName(QLatin1String(kGruppen[c].name));
    const char *titel[] = {"Strecken", "Geraden", "Halbgeraden", "Vektoren"};
    setWindowTitle(QLatin1String(titel[c]));
    const bool vektor = c == 3;
    RichteWerkzeugfensterEin(this, 700, vektor ? 292 : 214);

    TabControl1 = NeuesElement<QTabBar>(this, "TabControl1", QRect(8, 4, 684, 26));
    for (int n = 1; n <= kFiguren; ++n)
        TabControl1->addTab(QString::number(n) + QLatin1Char('.'));
    TabControl1->setUsesScrollButtons(true);
    // Connected after the tabs are added: the first addTab makes a tab current and emits
    // currentChanged, which would call zeige before the edits exist.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] {
        TabControl1Change(TabControl1);
        zeige(tsIndex);
        Fokus();
    });

    QFont fett = font();
    fett.setBold(true);
    // Places a bracket or separator beside the coordinate edits. No pointer is kept, as the parent
    // owns the label.
    auto zeichen = [](QWidget *eltern, const char *text, int x, int y) {
        auto *l = new QLabel(QString::fromUtf8(text), eltern);
        l->setGeometry(x, y, 8, 18);
    };

    // The two points.
    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(8, 34, 300, 134));
    GroupBox1->setTitle(QStringLiteral(" Punkte "));
    Edit1 = NeuesElement<QLineEdit>(GroupBox1, "Edit1", QRect(8, 22, 44, 24), QStringLiteral("P"));
    zeichen(GroupBox1, "(", 56, 25);
    Edit4 = NeuesElement<QLineEdit>(GroupBox1, "Edit4", QRect(64, 22, 70, 24));
    zeichen(GroupBox1, "|", 137, 25);
    Edit5 = NeuesElement<QLineEdit>(GroupBox1, "Edit5", QRect(146, 22, 70, 24));
    zeichen(GroupBox1, ")", 219, 25);
    SpeedButton6 = NeuerGlyphenknopf(GroupBox1, "SpeedButton6", QRect(232, 23, 22, 22));
    Edit2 = NeuesElement<QLineEdit>(GroupBox1, "Edit2", QRect(8, 52, 44, 24), QStringLiteral("Q"));
    zeichen(GroupBox1, "(", 56, 55);
    Edit6 = NeuesElement<QLineEdit>(GroupBox1, "Edit6", QRect(64, 52, 70, 24));
    zeichen(GroupBox1, "|", 137, 55);
    Edit7 = NeuesElement<QLineEdit>(GroupBox1, "Edit7", QRect(146, 52, 70, 24));
    zeichen(GroupBox1, ")", 219, 55);
    SpeedButton7 = NeuerGlyphenknopf(GroupBox1, "SpeedButton7", QRect(232, 53, 22, 22));
    for (QToolButton *k : {SpeedButton6, SpeedButton7}) {
        k->setCheckable(true);
        k->setIcon(GlyphenIcon(TGlyphe::Punkt));
    }
    for (QLineEdit *e : {Edit1, Edit2, Edit4, Edit5, Edit6, Edit7})
        e->setFont(fett);
    const char *formnamen[] = {"SpeedButton14", "SpeedButton13", "SpeedButton12", "SpeedButton16", "SpeedButton17"};
    const TGlyphe formglyphen[] = {TGlyphe::Punkt, TGlyphe::Schraeg, TGlyphe::Kreuz, TGlyphe::Doppelpfeil,
                                   TGlyphe::Ring};
    // The position i is the form number: FormClick stores it in Punkt1.Ort and zeige presses the
    // button again from there. Changing the order would change the meaning of stored figures. The
    // Tag values run 1, 101, 201, 301, 401.
    for (int i = 0; i < 5; ++i) {
        Formen[i] = NeuerGlyphenknopf(GroupBox1, formnamen[i], QRect(8 + 24 * i, 90, 22, 22));
        Formen[i]->setIcon(GlyphenIcon(formglyphen[i]));
        Formen[i]->setProperty("Tag", 100 * i + 1);
    }
    Formgruppe = ErzeugeKnopfgruppe(this, {Formen[0], Formen[1], Formen[2], Formen[3], Formen[4]});
    SpeedButton11 = NeuerGlyphenknopf(GroupBox1, "SpeedButton11", QRect(136, 90, 70, 22), QStringLiteral("Farbe"));

    // Line and label.
    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(314, 34, 222, 134));
    GroupBox2->setTitle(QStringLiteral(" Linie und Beschriftung "));
    // The three mark buttons lie on the same rectangle. ComboBox2Change hides them all and shows
    // the one that fits the kind. Their order in the group gives the mark levels 1 to 3.
    SpeedButton3 = NeuerGlyphenknopf(GroupBox2, "SpeedButton3", QRect(80, 18, 26, 18), QStringLiteral("→"));
    SpeedButton4 = NeuerGlyphenknopf(GroupBox2, "SpeedButton4", QRect(80, 18, 26, 18), QStringLiteral("—"));
    SpeedButton5 = NeuerGlyphenknopf(GroupBox2, "SpeedButton5", QRect(80, 18, 26, 18), QStringLiteral("|—"));
    SetzeMarkierungsglyphen(SpeedButton3, SpeedButton4, SpeedButton5);
    Markierungen = ErzeugeKnopfgruppe(this, {SpeedButton3, SpeedButton4, SpeedButton5}, true);
    Edit8 = NeuesElement<QLineEdit>(GroupBox2, "Edit8", QRect(8, 40, 50, 24));
    Edit3 = NeuesElement<QLineEdit>(GroupBox2, "Edit3", QRect(58, 40, 100, 24));
    Edit9 = NeuesElement<QLineEdit>(GroupBox2, "Edit9", QRect(158, 40, 50, 24));
    ComboBox1 = NeuesElement<QComboBox>(GroupBox2, "ComboBox1", QRect(8, 72, 66, 24));
    // The colour is read through Slot() each time the list asks for it, so the nine styles follow
    // the current figure without being set up again.
    RichteLinienstilListeEin(ComboBox1, 9, [this] { return Figuren[Slot()].Farbe; });
    SpeedButton1 = NeuerGlyphenknopf(GroupBox2, "SpeedButton1", QRect(80, 73, 22, 22));
    SpeedButton1->setIcon(GlyphenIcon(TGlyphe::Schrift));
    SpeedButton8 = NeuerGlyphenknopf(GroupBox2, "SpeedButton8", QRect(106, 73, 64, 22), QStringLiteral("Farbe"));
    SpeedButton15 = NeuerGlyphenknopf(GroupBox2, "SpeedButton15", QRect(176, 73, 32, 22), QStringLiteral("⇅"));
    SpeedButton15->setCheckable(true);
    SetzeGlyphe(SpeedButton15, QStringLiteral("label_other_side"));
    CheckBox1 = NeuesElement<QCheckBox>(GroupBox2, "CheckBox1", QRect(8, 104, 140, 20), QStringLiteral("HG weiß"));

    // Options, show and reset.
    GroupBox4 = NeuesElement<QGroupBox>(this, "GroupBox4", QRect(542, 34, 150, 60));
    GroupBox4->setTitle(QStringLiteral(" Optionen "));
    ComboBox2 = NeuesElement<QComboBox>(GroupBox4, "ComboBox2", QRect(8, 24, 100, 24));
    // The item index is the kind itself: 0 segment, 1 line, 2 ray, 3 vector. beschriften renames
    // the items by the same index, so the order must not change.
    for (const char *art : {"Strecke", "Gerade", "Strahl", "Vektor"})
        ComboBox2->addItem(QLatin1String(art));
    SpeedButton9 = NeuerGlyphenknopf(GroupBox4, "SpeedButton9", QRect(112, 24, 30, 24), QStringLiteral("⇄"));
    SetzeGlyphe(SpeedButton9, QStringLiteral("swap_points"));
    SpeedButton10 = NeuerGlyphenknopf(this, "SpeedButton10", QRect(542, 104, 150, 28), QStringLiteral("Zeigen"));
    SpeedButton10->setCheckable(true);
    // As in the polygon dialogs: up (tick) the figure is drawn, down (cross) it is hidden.
    SpeedButton10->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
    SpeedButton10->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2 = NeuerGlyphenknopf(this, "SpeedButton2", QRect(542, 138, 150, 28), QStringLiteral("Reset"));
    SpeedButton2->setIcon(GlyphenIcon(TGlyphe::Zurueck));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // GroupBox6 and the edits and labels in it are created only for the vector dialog. In the
    // other three dialogs these pointers are not set here, so code that touches them must first
    // test c == 3 or GroupBox6.
    if (vektor) {
        GroupBox6 = NeuesElement<QGroupBox>(this, "GroupBox6", QRect(8, 172, 528, 76));
        GroupBox6->setTitle(QStringLiteral(" Ortsvektor des 1. Punktes und Vektor "));
        auto klammer = [&](const char *text, int x) {
            auto *l = new QLabel(QString::fromUtf8(text), GroupBox6);
            QFont gross = l->font();
            gross.setPixelSize(44);
            l->setFont(gross);
            l->setGeometry(x, 16, 16, 56);
        };
        klammer("(", 8);
        Edit12 = NeuesElement<QLineEdit>(GroupBox6, "Edit12", QRect(24, 20, 80, 24));
        Edit13 = NeuesElement<QLineEdit>(GroupBox6, "Edit13", QRect(24, 46, 80, 24));
        klammer(")", 106);
        Label27 = NeuesElement<QLabel>(GroupBox6, "Label27", QRect(126, 36, 60, 18), QStringLiteral("Start"));
        klammer("(", 200);
        Edit14 = NeuesElement<QLineEdit>(GroupBox6, "Edit14", QRect(216, 20, 80, 24));
        Edit15 = NeuesElement<QLineEdit>(GroupBox6, "Edit15", QRect(216, 46, 80, 24));
        klammer(")", 298);
        Label26 = NeuesElement<QLabel>(GroupBox6, "Label26", QRect(318, 36, 80, 18), QStringLiteral("Vektor"));
        for (QLineEdit *e : {Edit12, Edit13, Edit14, Edit15})
            e->setFont(fett);
    }

    // The vector dialog is 78 pixels taller (292 instead of 214), and the bottom row moves down by
    // the same amount, from 178 to 256.
    const int unten = vektor ? 256 : 178;
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(8, unten, 62, 28), QStringLiteral("Hilfe"));
    SpeedInter = NeuerGlyphenknopf(this, "SpeedInter", QRect(74, unten, 84, 28), QStringLiteral("Interaktiv"));
    SpeedInter->setCheckable(true);
    Pfeil_r = NeuerGlyphenknopf(this, "Pfeil_r", QRect(164, unten + 2, 24, 24), QStringLiteral("+"));
    Pfeil_l = NeuerGlyphenknopf(this, "Pfeil_l", QRect(190, unten + 2, 24, 24), QStringLiteral("−"));
    SetzeGroessenpfeile(Pfeil_r, Pfeil_l);
    Label28 = NeuesElement<QLabel>(this, "Label28", QRect(218, unten + 5, 96, 18), QStringLiteral("Schriftgröße"));
    Label55 = NeuesElement<QLabel>(this, "Label55", QRect(318, unten + 5, 80, 18), QStringLiteral("Transparenz"));
    TrackBar2 = NeuesElement<QSlider>(this, "TrackBar2", QRect(400, unten + 2, 100, 24));
    RichteTransparenzreglerEin(TrackBar2);
    SpeedButton100 = NeuesElement<QPushButton>(this, "SpeedButton100", QRect(506, unten, 80, 28), QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(592, unten, 100, 28), QStringLiteral("Schließen"));
    OKBtn->setDefault(true);

    // Texts the program writes (zeige) arrive without textEdited, so a refill stores nothing.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textEdited, this, [this] { Edit3Change(); });
    connect(Edit8, &QLineEdit::textEdited, this, [this] { Edit8Change(); });
    connect(Edit9, &QLineEdit::textEdited, this, [this] { Edit9Change(); });
    // The four coordinates share one handler, which needs the edit to find the string it belongs
    // to.
    for (QLineEdit *e : {Edit4, Edit5, Edit6, Edit7})
        connect(e, &QLineEdit::textEdited, this, [this, e] { Koordinate(e); });
    if (vektor) {
        connect(Edit12, &QLineEdit::textEdited, this, [this] { Edit12Change(); });
        connect(Edit13, &QLineEdit::textEdited, this, [this] { Edit13Change(); });
        connect(Edit14, &QLineEdit::textEdited, this, [this] { Edit14Change(); });
        connect(Edit15, &QLineEdit::textEdited, this, [this] { Edit15Change(); });
    }
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Formgruppe, &QButtonGroup::idClicked, this, [this](int id) { FormClick(id); });
    // The group numbers its buttons from 0, while the handler counts mark levels from 1, because 0
    // in the tens digit of id means no mark. The middle button has id 1 and gives level 2.
    connect(Markierungen, &QButtonGroup::idClicked, this, [this](int id) { MarkierungClick(id + 1); });
    // activated reports only a choice made by the user, so setting the index from a record does
    // not come back as input.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    VerbindeFigurendialog(this);
    // The routine receives the form as an argument and captures nothing, so the same function
    // serves all four dialogs. The cast skips forms of another class.
    SetzeLabelRoutine(QStringLiteral("TGeraden2Dlg.beschriften"), [](QWidget *form) {
        if (auto *dlg = qobject_cast<TGeraden2Dlg *>(form))
            dlg->beschriften();
    });
}

TGeraden2Dlg::~TGeraden2Dlg()
{
    // An instance that has been replaced in the meantime must not clear the pointer of its
    // successor.
    if (Instanz(c) == this)
        Instanz(c) = nullptr;
}

void TGeraden2Dlg::FormCreate(QObject *)
{
    // The hints follow the balloon-help switch.
    zeigeHint(!SprechblasenAus());
    MeldeSprechblasenbeobachter(this, [this](bool an) { zeigeHint(an); });
    // With geklickt false the dialog can be filled and changed without redrawing the graph window.
    geklickt = false;
    tsIndex = 1;
    aendern = false;
}

// The common gate for redrawing after an input. It does nothing before geklickt is set or when
// there is no graph window, so handlers can call it without checks of their own.
void TGeraden2Dlg::Neuzeichnen() const
{
    if (geklickt && Graphik)
        Graphik->GraphikResize();
}

void TGeraden2Dlg::Fokus()
{
    FokussiereAmEnde(Edit1);
}

// Resets one record to its default values. The index is the slot in Figuren, not the tab number,
// and may lie in any of the four groups. Values outside 1..80 are ignored.
void TGeraden2Dlg::loesche(int i)
{
    if (i >= 1 && i <= 80)
        SetzeZweipunktZurueck(Figuren[i], i);
}

// Arranges the label edits for the kind of the current figure. With Edit8 at x 8 and 50 wide, a
// vector shows it and puts Edit3 at 57 with width 100, just before Edit9 at 158. For the other
// kinds Edit8 is hidden and Edit3 takes its place, from 8 with width 151. The one pixel of overlap
// makes neighbouring frames share an edge.
void TGeraden2Dlg::Beschriftungslage()
{
    const bool vektor = Figuren[Slot()].Art % 10 == 3;
    Edit8->setVisible(vektor);
    if (vektor)
        Edit3->setGeometry(Edit8->x() + Edit8->width() - 1, Edit3->y(), Edit8->width() * 2, Edit3->height());
    else
        Edit3->setGeometry(Edit8->x(), Edit3->y(), Edit9->x() - Edit8->x() + 1, Edit3->height());
}

// Fills the controls from figure n of this group; numbers outside 1..20 are ignored. Callers pass
// tsIndex, because Beschriftungslage and ComboBox2Change work on Slot() and not on n. The call is
// more than a display: through ComboBox2Change it also writes the kind back to the record and
// redraws.
void TGeraden2Dlg::zeige(int n)
{
    if (n < 1 || n > kFiguren)
        return;
    // The first vector, for example, has c = 3 and n = 1 and so slot 61.
    const int i = 20 * c + n;
    TFigur &f = Figuren[i];
    Beschriftungslage();
    SchreibeEdit(Edit1, f.Punkt1.Text);
    SchreibeEdit(Edit2, f.Punkt2.Text);
    SchreibeEdit(Edit3, f.Beschrift);
    SchreibeEdit(Edit4, f.Punkt1.xStr);
    SchreibeEdit(Edit5, f.Punkt1.yStr);
    SchreibeEdit(Edit6, f.Punkt2.xStr);
    SchreibeEdit(Edit7, f.Punkt2.yStr);
    // Colour, font and form are kept once, in Punkt1, and apply here to both points. From Punkt2
    // the dialog takes only the name, the coordinates and the fill.
    for (QLineEdit *e : {Edit1, Edit2, Edit4, Edit5, Edit6, Edit7})
        SetzeSchriftfarbe(e, f.Punkt1.Farbe);
    SetzeSchriftfarbe(Edit3, f.Farbe);
    // Only family, bold and italic are taken over. The size stays that of the dialog, so a large
    // drawing font does not burst the edits.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit8, Edit9}) {
        QFont schrift = e->font();
        schrift.setFamily(f.Punkt1.SchriftReserv.name);
        schrift.setBold(f.Punkt1.SchriftReserv.style & fsBold);
        schrift.setItalic(f.Punkt1.SchriftReserv.style & fsItalic);
        e->setFont(schrift);
    }
    for (QLineEdit *e : {Edit4, Edit5, Edit6, Edit7})
        FaerbeKoordinate(e, KoordinateLesbar(e->text(), false));
    if (c == 3 && i > 60) {
        for (QLineEdit *e : {Edit12, Edit13, Edit14, Edit15})
            SetzeSchriftfarbe(e, f.Punkt1.Farbe);
        SchreibeEdit(Edit12, f.Punkt1.xStr);
        SchreibeEdit(Edit13, f.Punkt1.yStr);
        FaerbeKoordinate(Edit12, Wert(f.Punkt1.xStr).has_value());
        FaerbeKoordinate(Edit13, Wert(f.Punkt1.yStr).has_value());
        // While Komponente runs, the component edits are left alone. Recalculating them would
        // replace the text being typed with a newly formatted number under the user's cursor.
        if (!aendern) {
            // End minus start, so a start of 2 and an end of 5 give 3. If one of the two is not a
            // plain number, the component stays empty.
            auto komponente = [](const QString &start, const QString &ende) {
                const std::optional<long double> a = Wert(start), b = Wert(ende);
                return a && b ? Zahltext(*b - *a) : QString();
            };
            SchreibeEdit(Edit14, komponente(f.Punkt1.xStr, f.Punkt2.xStr));
            SchreibeEdit(Edit15, komponente(f.Punkt1.yStr, f.Punkt2.yStr));
            FaerbeKoordinate(Edit14, Wert(Edit14->text()).has_value());
            FaerbeKoordinate(Edit15, Wert(Edit15->text()).has_value());
        }
    }
    {
        // The record is only being displayed here, so setting these controls must not be reported
        // as a change.
        const QSignalBlocker s1(ComboBox1), s2(SpeedButton6), s3(SpeedButton7), s4(SpeedButton10),
            s5(SpeedButton15), s6(CheckBox1), s7(ComboBox2);
        // A style outside the nine entries selects nothing instead of a wrong one.
        ComboBox1->setCurrentIndex(f.Gestrichelt >= 0 && f.Gestrichelt <= 8 ? f.Gestrichelt : -1);
        // Pressed stands for fuell 0. A click stores 0 or 5, but any other value than 0 shows as
        // released too.
        SpeedButton6->setChecked(f.Punkt1.fuell == 0);
        SpeedButton7->setChecked(f.Punkt2.fuell == 0);
        SpeedButton10->setChecked(f.Mode == 0);
        SpeedButton15->setChecked(f.Punkt7.Ort == 1);
        CheckBox1->setChecked(!f.Punkt7.merke);
        // The ones digit holds the kind: 3 and 13 are both vectors, 32 is a ray. For a digit above
        // 3 the list gets -1, and ComboBox2Change then leaves the stored kind as it is.
        const int art = f.Art % 10;
        ComboBox2->setCurrentIndex(art >= 0 && art <= 3 ? art : -1);
    }
    ComboBox1->update();
    SetzeSchriftfarbe(SpeedButton8, f.Farbe);
    SetzeSchriftfarbe(SpeedButton11, f.Punkt1.Farbe);
    DrueckeKnopf(Formgruppe, f.Punkt1.Ort >= 0 && f.Punkt1.Ort <= 4 ? f.Punkt1.Ort : -1);
    // The tens digit of id is the mark level. An id of 23 gives level 2 and so button 1; an id of
    // 3 has no level and passes -1.
    DrueckeKnopf(Markierungen, f.id / 10 >= 1 && f.id / 10 <= 3 ? f.id / 10 - 1 : -1);
    SchreibeEdit(Edit8, f.Punkt7.xStr);
    SchreibeEdit(Edit9, f.Punkt7.yStr);
    SetzeSchriftfarbe(Edit8, f.Farbe);
    SetzeSchriftfarbe(Edit9, f.Farbe);
    // The kind handler writes the list's kind back, so a ray of the ray tool (32) reads 2.
    ComboBox2Change();
    zeigeTab();
}

// Renames all twenty tabs and adds a star to those whose figure has liniegezeichnet set, as in "3.
// *". Tabs count from 0 and figures from 1. Only zeige calls this, so the stars are as recent as
// its last run.
void TGeraden2Dlg::zeigeTab()
{
    for (int k = 1; k <= kFiguren; ++k)
        TabControl1->setTabText(k - 1, QString::number(k) + (Figuren[20 * c + k].liniegezeichnet
                                                                 ? QStringLiteral(". *")
                                                                 : QStringLiteral(".")));
}

// Switching tabs selects that figure.
void TGeraden2Dlg::TabControl1Change(QObject *)
{
    tsIndex = TabControl1->currentIndex() + 1;
}

// The first point's name edit: renames it and redraws.
void TGeraden2Dlg::Edit1Change()
{
    Figuren[Slot()].Punkt1.Text = Edit1->text();
    Neuzeichnen();
}

// The second point's name edit: renames it and redraws.
void TGeraden2Dlg::Edit2Change()
{
    Figuren[Slot()].Punkt2.Text = Edit2->text();
    Neuzeichnen();
}

// The figure's label edit: sets the label and redraws.
void TGeraden2Dlg::Edit3Change()
{
    Figuren[Slot()].Beschrift = Edit3->text();
    Neuzeichnen();
}

// The text of the figure's label point.
void TGeraden2Dlg::Edit8Change()
{
    // For the label point, xStr and yStr hold free text and not coordinates, so neither is checked
    // as a number.
    Figuren[Slot()].Punkt7.xStr = Edit8->text();
    Neuzeichnen();
}

// The second text of the figure's label point.
void TGeraden2Dlg::Edit9Change()
{
    Figuren[Slot()].Punkt7.yStr = Edit9->text();
    Neuzeichnen();
}

// Takes a coordinate from one of the four point edits. The accepted text is stored even when it is
// empty, but only a non-empty one marks the figure as changed. zeige then refreshes the rest of
// the dialog, in the vector dialog also the start point and the components. As it writes to this
// edit too, the cursor is put at the end afterwards.
void TGeraden2Dlg::Koordinate(QLineEdit *edit)
{
    const QString text = NimmKoordinateAn(edit, TTrennerErsatz::Alle, false);
    TFigur &f = Figuren[Slot()];
    if (!text.isEmpty())
        f.geaendert = true;
    // Every edit other than the first three counts as Edit7, so a further coordinate edit would
    // need its own branch.
    QString *ziel = edit == Edit4   ? &f.Punkt1.xStr
                    : edit == Edit5 ? &f.Punkt1.yStr
                    : edit == Edit6 ? &f.Punkt2.xStr
                                    : &f.Punkt2.yStr;
    *ziel = text;
    zeige(tsIndex);
    edit->end(false);
    Neuzeichnen();
}

// Edit12 and Edit13 show the same strings as Edit4 and Edit5. The end point stays where it is when
// the start moves, so the vector changes: with the end at 5, moving the start from 1 to 2 turns
// the component 4 into 3.
void TGeraden2Dlg::Startpunkt(QLineEdit *edit, bool x)
{
    // The start point is a plain number here: a pi form turns the edit pink.
    const QString text = NimmZahlAn(edit);
    TFigur &f = Figuren[Slot()];
    if (!text.isEmpty())
        f.geaendert = true;
    (x ? f.Punkt1.xStr : f.Punkt1.yStr) = text;
    zeige(tsIndex);
    edit->end(false);
    Neuzeichnen();
}

// The reverse of the calculation in zeige: the start point stays and the end point becomes start
// plus component. A start of 2 and a component of 3 put the end at 5. If the component or the
// start is not a number, the end point keeps its text.
void TGeraden2Dlg::Komponente(QLineEdit *edit, bool x)
{
    const QString text = NimmZahlAn(edit);
    TFigur &f = Figuren[Slot()];
    if (!text.isEmpty())
        f.geaendert = true;
    const QString &start = x ? f.Punkt1.xStr : f.Punkt1.yStr;
    QString &ende = x ? f.Punkt2.xStr : f.Punkt2.yStr;
    const std::optional<long double> v = Wert(text), a = Wert(start);
    if (v && a) {
        const double s = double(*a + *v);
        const std::optional<long double> b = Wert(ende);
        // The end point is rewritten only when its value really differs. A text that already has
        // the right value keeps its spelling, so an end of 5 typed with trailing zeros is not
        // shortened.
        if (ende.isEmpty() || !b || double(*b) != s)
            ende = Zahltext(s);
    }
    // Must enclose the zeige call and be cleared right after it, otherwise later calls would no
    // longer update the components.
    aendern = true;
    zeige(tsIndex);
    aendern = false;
    edit->end(false);
    Neuzeichnen();
}

// The start point's x edit: takes it and redraws.
void TGeraden2Dlg::Edit12Change()
{
    Startpunkt(Edit12, true);
}

// The start point's y edit: takes it and redraws.
void TGeraden2Dlg::Edit13Change()
{
    Startpunkt(Edit13, false);
}

// The vector's x component edit: takes it and redraws.
void TGeraden2Dlg::Edit14Change()
{
    Komponente(Edit14, true);
}

// The vector's y component edit: takes it and redraws.
void TGeraden2Dlg::Edit15Change()
{
    Komponente(Edit15, false);
}

// Shows the first point filled or hollow.
void TGeraden2Dlg::SpeedButton6Click()
{
    Figuren[Slot()].Punkt1.fuell = SpeedButton6->isChecked() ? 0 : 5;
    Neuzeichnen();
}

// Shows the second point filled or hollow.
void TGeraden2Dlg::SpeedButton7Click()
{
    Figuren[Slot()].Punkt2.fuell = SpeedButton7->isChecked() ? 0 : 5;
    Neuzeichnen();
}

// "Zeigen": shows or hides the figure.
void TGeraden2Dlg::SpeedButton10Click()
{
    // Down hides the figure: the painter, the captions, the tools and stored documents draw
    // every Mode but 0, and a cleared figure has Mode 1.
    Figuren[Slot()].Mode = SpeedButton10->isChecked() ? 0 : 1;
    Neuzeichnen();
}

// Places the figure's label point at its own place or along the figure.
void TGeraden2Dlg::SpeedButton15Click()
{
    Figuren[Slot()].Punkt7.Ort = SpeedButton15->isChecked() ? 1 : 0;
    Neuzeichnen();
}

// "HG weiß": gives the label a white background.
void TGeraden2Dlg::CheckBox1Click()
{
    // The flag is stored the other way round: merke is false when the box is ticked. zeige inverts
    // it in the same way.
    Figuren[Slot()].Punkt7.merke = !CheckBox1->isChecked();
    Neuzeichnen();
}

// Stores the form of the points. The argument is the button's position 0..4, and the one value in
// Punkt1 stands for both points.
void TGeraden2Dlg::FormClick(int form)
{
    Figuren[Slot()].Punkt1.Ort = form;
    Neuzeichnen();
}

// Sets the mark of the figure, with stufe from 1 to 3. The id is rebuilt from the kind in the ones
// digit and the level in the tens digit: a ray with level 3 gets 32, and 2 once the mark is off.
void TGeraden2Dlg::MarkierungClick(int stufe)
{
    TFigur &f = Figuren[Slot()];
    // A click can also release the button, so its state is read instead of taking the mark as set.
    QAbstractButton *knopf = Markierungen->button(stufe - 1);
    f.id = f.Art % 10 + (knopf && knopf->isChecked() ? 10 * stufe : 0);
    Neuzeichnen();
}

// The line style list: sets the figure's dash style and redraws.
void TGeraden2Dlg::ComboBox1Change()
{
    Figuren[Slot()].Gestrichelt = ComboBox1->currentIndex();
    Neuzeichnen();
}

// The kind list: sets the figure's kind and shows the buttons that fit it.
void TGeraden2Dlg::ComboBox2Change()
{
    TFigur &f = Figuren[Slot()];
    const int art = ComboBox2->currentIndex();
    // No entry is selected when the stored kind is unknown to the list. The record is then left
    // unchanged.
    if (art < 0)
        return;
    f.Art = art;
    for (QToolButton *k : {SpeedButton3, SpeedButton4, SpeedButton5})
        k->hide();
    switch (art) {
    case 2:
        SpeedButton5->show();
        SpeedButton9->show();
        break;
    case 3:
        SpeedButton3->show();
        SpeedButton9->show();
        // Vectors are stored as 13 and not as 3, which is why the kind is read as Art % 10
        // throughout this dialog.
        f.Art = 13;
        break;
    // Segments and lines look the same with their points exchanged, so the swap button is shown
    // only for rays and vectors.
    default:
        SpeedButton4->show();
        SpeedButton9->hide();
    }
    // Both calls read the kind from the record and therefore have to follow the assignment to Art.
    Arthinweise();
    Beschriftungslage();
    Neuzeichnen();
}

// Sets the hints that name the kind of the current figure. The name comes from the item texts of
// ComboBox2 and stays empty for a kind outside 0..3. The bar separates the two parts of a hint.
void TGeraden2Dlg::Arthinweise()
{
    const int art = Figuren[Slot()].Art % 10;
    const QString k = art >= 0 && art <= 3 ? ComboBox2->itemText(art) : QString();
    SetzeHinweisText(Edit3, Sprachtext(351) + QLatin1Char('|') + k);
    SetzeHinweisText(SpeedButton1, k + QLatin1Char('|') + Sprachtext(357));
    SetzeHinweisText(SpeedButton8, k + QLatin1Char('|') + Sprachtext(257));
    SetzeHinweisText(Edit8, Sprachtext(351) + QLatin1Char('|') + Sprachtext(810));
    SetzeHinweisText(Edit9, Sprachtext(351) + QLatin1Char('|') + Sprachtext(811));
}

// Picks the colour of the figure.
void TGeraden2Dlg::SpeedButton8Click()
{
    TFigur &f = Figuren[Slot()];
    // Without a chosen colour the optional is empty and the figure keeps its old one.
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, f.Farbe))
        f.Farbe = *farbe;
    if (geklickt) {
        zeige(tsIndex);
        update();
        Neuzeichnen();
    }
}

// Picks the colour of the figure's points.
void TGeraden2Dlg::SpeedButton11Click()
{
    TFigur &f = Figuren[Slot()];
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, f.Punkt1.Farbe))
        f.Punkt1.Farbe = *farbe;
    if (geklickt) {
        zeige(tsIndex);
        update();
        Neuzeichnen();
    }
}

// Lets the user pick the font of the point names.
void TGeraden2Dlg::SpeedButton1Click()
{
    TFigur &f = Figuren[Slot()];
    // WaehleSchrift is a replaceable function that may be unset. In that case, as after a choice
    // without a result, the font stays as it is.
    if (const std::optional<TSchrift> schrift = WaehleSchrift ? WaehleSchrift(this, f.Punkt1.SchriftReserv)
                                                              : std::nullopt)
        f.Punkt1.SchriftReserv = *schrift;
    if (geklickt) {
        zeige(tsIndex);
        Neuzeichnen();
    }
}

// "⇄": swaps the two points.
void TGeraden2Dlg::SpeedButton9Click()
{
    TFigur &f = Figuren[Slot()];
    // Only the coordinates change places; names and fill stay with their points. P(1|2) and Q(3|4)
    // become P(3|4) and Q(1|2), and a vector turns round, its components going from 2 and 2 to -2
    // and -2.
    std::swap(f.Punkt1.xStr, f.Punkt2.xStr);
    std::swap(f.Punkt1.yStr, f.Punkt2.yStr);
    if (geklickt) {
        zeige(tsIndex);
        Neuzeichnen();
    }
}

// "Reset" beside the tabs: clears the current figure.
void TGeraden2Dlg::SpeedButton2Click(QObject *)
{
    loesche(Slot());
    // The graph window keeps its own entry for each figure under the same slot number, which has
    // to be reset together with the record.
    if (Graphik)
        Graphik->ZweipunktS[std::size_t(Slot())] = 0;
    if (geklickt) {
        zeige(tsIndex);
        Neuzeichnen();
    }
    Fokus();
}

// "Reset" below the dialog: clears every figure and goes back to the first tab.
void TGeraden2Dlg::SpeedButton100Click(QObject *)
{
    {
        // Without the blocker, going to the first tab would run the tab handler and display a
        // figure that is about to be cleared. As the handler stays silent, tsIndex is set by hand
        // below.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(0);
    }
    tsIndex = 1;
    // Covers this group's slots only, for the lines (c = 1) 21 to 40. The other three dialogs keep
    // their figures.
    for (int i = 20 * c + 1; i <= 20 * c + kFiguren; ++i) {
        loesche(i);
        if (Graphik)
            Graphik->ZweipunktS[std::size_t(i)] = 0;
    }
    zeige(tsIndex);
    Neuzeichnen();
    Fokus();
}

// Enlarges the lettering of all twenty figures of the group, not just the current one. Each size
// moves up from its own value, so different sizes are not made equal. zeige is not needed, since
// the dialog does not display the size.
void TGeraden2Dlg::Pfeil_rClick()
{
    for (int i = 20 * c + 1; i <= 20 * c + kFiguren; ++i)
        Figuren[i].Punkt1.SchriftReserv.size = GroesserePunktgroesse(Figuren[i].Punkt1.SchriftReserv.size);
    Neuzeichnen();
}

// The counterpart of Pfeil_rClick, over the same twenty slots.
void TGeraden2Dlg::Pfeil_lClick()
{
    for (int i = 20 * c + 1; i <= 20 * c + kFiguren; ++i)
        Figuren[i].Punkt1.SchriftReserv.size = KleinerePunktgroesse(Figuren[i].Punkt1.SchriftReserv.size);
    Neuzeichnen();
}

// Switches the graph window to this group's construction tool, or to UrsprungButton when the
// button is released. The tool is looked up by its element name inside the graph window, so
// nothing can be done without that window.
void TGeraden2Dlg::SpeedInterClick()
{
    if (!Graphik)
        return;
    // The 3D tool is chosen only when the main window and its tab set exist and the 3D tab is
    // current; in all other cases the plane tool is used.
    const bool raum = Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
    const char *werkzeug = !SpeedInter->isChecked() ? "UrsprungButton"
                           : raum                   ? kGruppen[c].werkzeug3D
                                                    : kGruppen[c].werkzeug;
    TracebuttonClick(GibElement<QObject>(Graphik, QLatin1String(werkzeug)));
}

// The transparency slider: sets how see-through the dialog is.
void TGeraden2Dlg::TrackBar2Change()
{
    SetzeTransparenz(this, TrackBar2->value());
}

// Opens the help page of the two-point dialogs.
void TGeraden2Dlg::BitBtn5Click()
{
    OeffneDialoghilfe(BitBtn5, QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("se.html"));
}

void TGeraden2Dlg::OKBtnClick()
{
    SchliesseGeometriedialog(this);
}

// Passes the key on to the paging helper for the figure tabs. The callback does what a click on a
// tab does after the switch: it shows the figure at tsIndex and returns the focus to the first
// edit.
bool TGeraden2Dlg::FormShortCut(int taste)
{
    return BlaettereFigurenreiter(TabControl1, taste, tsIndex, [this] {
        zeige(tsIndex);
        Fokus();
    });
}

void TGeraden2Dlg::zeigeHint(bool an)
{
    SetzeDialoghinweise(this, an);
}

// Writes all captions and hints from the text table. It can run again at any time, as it only
// overwrites texts and leaves the figures alone.
void TGeraden2Dlg::beschriften()
{
    BitBtn5->setText(Sprachtext(60));
    OKBtn->setText(Sprachtext(336));
    // In the order of the kinds 0..3. The name for vectors depends on the simple geometry setting,
    // so a change of that setting shows only after this routine has run again.
    const int arten[] = {579, 530, 581, Einstellungen.GeometrieEinfach ? 732 : 583};
    for (int i = 0; i < 4; ++i)
        ComboBox2->setItemText(i, Sprachtext(arten[i]));
    SetzeHinweisText(ComboBox2, Sprachtext(651));
    const QString punkt = Sprachtext(512), koordinate = Sprachtext(359);
    SetzeHinweisText(Edit1, QStringLiteral("1. ") + punkt + QLatin1Char('|') + Sprachtext(351));
    SetzeHinweisText(Edit2, QStringLiteral("2. ") + punkt + QLatin1Char('|') + Sprachtext(351));
    SetzeHinweisText(Edit4, QStringLiteral("1. ") + punkt + QStringLiteral("|1. ") + koordinate);
    SetzeHinweisText(Edit5, QStringLiteral("1. ") + punkt + QStringLiteral("|2. ") + koordinate);
    SetzeHinweisText(Edit6, QStringLiteral("2. ") + punkt + QStringLiteral("|1. ") + koordinate);
    SetzeHinweisText(Edit7, QStringLiteral("2. ") + punkt + QStringLiteral("|2. ") + koordinate);
    SetzeHinweisText(SpeedButton6, QStringLiteral("1. ") + punkt + QLatin1Char('|') + Sprachtext(647));
    SetzeHinweisText(SpeedButton7, QStringLiteral("2. ") + punkt + QLatin1Char('|') + Sprachtext(647));
    SpeedButton11->setText(Sprachtext(147));
    SetzeHinweisText(SpeedButton11, Sprachtext(51) + QLatin1Char('|') + Sprachtext(257));
    // Formen[3] is left out because it gets a hint of its own below.
    for (QToolButton *k : {Formen[0], Formen[1], Formen[2], Formen[4]})
        SetzeHinweisText(k, Sprachtext(51) + QLatin1Char('|') + Sprachtext(650));
    SetzeHinweisText(Formen[3], Sprachtext(149));
    CheckBox1->setText(Sprachtext(816));
    SetzeHinweisText(CheckBox1, Sprachtext(814) + QLatin1Char('|') + Sprachtext(815));
    SetzeHinweisText(SpeedButton15, Sprachtext(351) + QLatin1Char('|') + Sprachtext(817));
    for (QToolButton *k : {SpeedButton3, SpeedButton4, SpeedButton5})
        SetzeHinweisText(k, Sprachtext(812) + QLatin1Char('|') + Sprachtext(813));
    SetzeHinweisText(ComboBox1, Sprachtext(240));
    SetzeHinweisText(SpeedButton9, Sprachtext(652));
    SpeedButton10->setText(Sprachtext(647));
    SpeedButton2->setText(Sprachtext(358));
    GroupBox4->setTitle(Rahmen(365));
    GroupBox2->setTitle(Rahmen(649));
    GroupBox1->setTitle(Rahmen(51));
    setWindowTitle(Sprachtext(kGruppen[c].titel));
    SpeedButton100->setText(Sprachtext(14));
    SpeedInter->setText(Sprachtext(507));
    Label28->setText(Sprachtext(648));
    Label55->setText(Sprachtext(337));
    // The two labels exist only together with this box, so the one test covers all three.
    if (GroupBox6) {
        GroupBox6->setTitle(Rahmen(1145));
        Label27->setText(Sprachtext(79));
        Label26->setText(Sprachtext(583));
    }
    // Has to come after the items of ComboBox2 are renamed, because the hints are built from their
    // texts.
    Arthinweise();
}

void TGeraden2Dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The two-point tools come with the graph window's construction tools.
    SpeedInter->setVisible(Graphik != nullptr);
    // The records are shared with the rest of the program and may have changed while the dialog
    // was hidden, so the controls are refilled at each showing.
    zeige(tsIndex);
}

void TGeraden2Dlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    if (geklickt)
        Rufe(Dienste().Graphik_Statusanzeige);
}

// Registers the total reset of each group as a service. The lambda keeps only the group number, by
// value, and looks the dialog up at the time of the call. A service called before its dialog is
// created or after it is destroyed therefore does nothing.
void InstalliereZweipunktdienste()
{
    auto reset = [](int c) {
        return [c] {
            if (TGeraden2Dlg *d = GibZweipunktDialog(c))
                d->SpeedButton100Click(d->SpeedButton100);
        };
    };
    Dienste().Strecken2Dlg_SpeedButton100Click = reset(0);
    Dienste().Geraden2Dlg_SpeedButton100Click = reset(1);
    Dienste().Strahl2Dlg_SpeedButton100Click = reset(2);
    Dienste().Vektor2Dlg_SpeedButton100Click = reset(3);
}
