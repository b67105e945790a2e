/*
 * Builds a tool window with four formula pages, one per Lyapunov map, and carries values both ways
 * between its fields and records 43 and 47 to 49. Typing triggers a check that colours the field
 * green or pink, and that colour is the validity state read when the user applies a page. Applying
 * locks the window, writes the current page's values and the sequence into the records, redraws,
 * and unlocks. The reverse path fills the fields from the records, which runs the same checks. The
 * window for the third parameter is kept under the sequence field of the current page.
 */
#include "fractals/lyapunov_formula_editor.h"

#include "platform/box_owner.h"

#include "platform/text_fit.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "fractals/fractal_editor_rules.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_module.h"
#include "platform/pending_messages.h"
#include "fractals/fractal_panels.h"
#include "fractals/lyapunov_examples.h"
#include "windows/tab_fit.h"
#include "fractals/third_parameter_window.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Set by the constructor and cleared by the destructor, so it is null while no editor exists.
TForm38 *Form38 = nullptr;

namespace {

// The window's layout: the four pages with their groups, edits and labels.
const TEditorelement kElemente[] = {
    // Page 0: the logistic map.
    {'G', "TabSheet1", "GroupBox1", " Formel, Startwert und Sequenz ", {4, 4, 364, 120}},
    {'L', "GroupBox1", "Label37", "Formel:", {8, 24, 0, 0}},
    {'L', "GroupBox1", nullptr, "x(n+1) = r · x(n) · (1 − x(n))", {110, 24, 0, 0}},
    {'L', "GroupBox1", "Label53", "Startwert:", {8, 52, 0, 0}},
    {'L', "GroupBox1", nullptr, "x0 = 1/2", {110, 52, 0, 0}},
    {'L', "GroupBox1", "Label38", "Sequenz für r:", {8, 84, 0, 0}},
    {'L', "GroupBox1", "Label78", " a, b oder", {110, 84, 0, 0}},
    {'E', "GroupBox1", "EditZustaende", "bbaba", {176, 80, 136, 22}},
    {'C', "GroupBox1", "SpeedButton232", "c", {316, 80, 36, 22}},
    {'G', "TabSheet1", "GroupBox9", " Beispiele ", {4, 130, 364, 110}},
    // Page 1: sin².
    {'G', "Sinusfunktion", "GroupBox2", " Formel, Startwert und Sequenz ", {4, 4, 364, 120}},
    {'L', "GroupBox2", "Label59", "Formel:", {8, 24, 0, 0}},
    {'L', "GroupBox2", nullptr, "x(n+1) =", {110, 24, 0, 0}},
    {'Z', "GroupBox2", "Edit4", "1,95", {166, 20, 50, 22}},
    {'L', "GroupBox2", nullptr, "· sin²(x(n) + r)", {220, 24, 0, 0}},
    {'L', "GroupBox2", "Label17", "Startwert:", {8, 52, 0, 0}},
    {'L', "GroupBox2", nullptr, "x0 =", {110, 52, 0, 0}},
    {'Z', "GroupBox2", "Edit2", "0,5", {166, 48, 50, 22}},
    {'L', "GroupBox2", "Label60", "Sequenz für r:", {8, 84, 0, 0}},
    {'L', "GroupBox2", "Label79", " a, b oder", {110, 84, 0, 0}},
    {'E', "GroupBox2", "EditZustaende2", "aaaaaabbbbbb", {176, 80, 136, 22}},
    {'C', "GroupBox2", "SpeedButton25", "c", {316, 80, 36, 22}},
    {'G', "Sinusfunktion", "GroupBox10", " Beispiele ", {4, 130, 364, 82}},
    // Page 2: the two-branch sin² map.
    {'G', "TabSheet2", "GroupBox3", " 1. Formel ", {4, 4, 364, 78}},
    {'L', "GroupBox3", nullptr, "x(n+1) =", {4, 22, 0, 0}},
    {'Z', "GroupBox3", "Edit3", "20,30", {64, 18, 44, 22}},
    {'L', "GroupBox3", nullptr, "· sin²(x(n) + r^", {112, 22, 0, 0}},
    {'E', "GroupBox3", "Edit7", "5", {206, 18, 30, 22}},
    {'L', "GroupBox3", nullptr, ") +", {238, 22, 0, 0}},
    {'Z', "GroupBox3", "Edit8", "7,00", {260, 18, 46, 22}},
    {'L', "GroupBox3", nullptr, "· r", {310, 22, 0, 0}},
    {'L', "GroupBox3", nullptr, "wenn (x(n) + r^", {4, 50, 0, 0}},
    {'R', "GroupBox3", "Edit10", "5", {104, 46, 28, 22}},
    {'L', "GroupBox3", nullptr, ") mod (", {134, 50, 0, 0}},
    {'E', "GroupBox3", "Edit11", "10", {178, 46, 30, 22}},
    {'L', "GroupBox3", nullptr, "·π) <", {210, 50, 0, 0}},
    {'R', "GroupBox3", "Edit12", "10", {248, 46, 30, 22}},
    {'L', "GroupBox3", nullptr, "·π/2", {280, 50, 0, 0}},
    {'G', "TabSheet2", "GroupBox5", " 2. Formel (sonst) ", {4, 86, 364, 50}},
    {'L', "GroupBox5", nullptr, "x(n+1) =", {4, 22, 0, 0}},
    {'R', "GroupBox5", "Edit13", "20,30", {64, 18, 44, 22}},
    {'L', "GroupBox5", nullptr, "· sin²(x(n) + r^", {112, 22, 0, 0}},
    {'R', "GroupBox5", "Edit14", "5", {206, 18, 30, 22}},
    {'L', "GroupBox5", nullptr, ") +", {238, 22, 0, 0}},
    {'Z', "GroupBox5", "Edit15", "11,25", {260, 18, 46, 22}},
    {'L', "GroupBox5", nullptr, "· r", {310, 22, 0, 0}},
    {'G', "TabSheet2", "GroupBox6", " Startwert und Sequenz ", {4, 140, 364, 76}},
    {'L', "GroupBox6", nullptr, "x0 =", {8, 22, 0, 0}},
    {'Z', "GroupBox6", "Edit17", "8,5", {62, 18, 50, 22}},
    {'L', "GroupBox6", "Label80", " a, b oder", {8, 50, 0, 0}},
    {'E', "GroupBox6", "Edit1", "a", {80, 46, 200, 22}},
    {'C', "GroupBox6", "SpeedButton26", "c", {284, 46, 36, 22}},
    {'G', "TabSheet2", "GroupBox11", " Beispiele ", {4, 220, 364, 110}},
    // Page 3: the own map and its derivative.
    {'G', "TabSheet3", "GroupBox4", " Funktion ", {4, 4, 364, 52}},
    {'L', "GroupBox4", nullptr, "f(x,r) =", {8, 24, 0, 0}},
    {'E', "GroupBox4", "ButtonEdit1", "r*x*(1-x)", {70, 20, 286, 22}},
    {'G', "TabSheet3", "GroupBox7", " Ableitung der Funktion ", {4, 60, 364, 64}},
    {'L', "GroupBox7", nullptr, "f'(x,r) = ", {8, 24, 0, 0}},
    {'G', "TabSheet3", "GroupBox8", " Startwert und Sequenz ", {4, 128, 364, 76}},
    {'L', "GroupBox8", nullptr, "x0 =", {8, 22, 0, 0}},
    {'Z', "GroupBox8", "Edit5", "0,5", {62, 18, 50, 22}},
    {'L', "GroupBox8", "Label81", " a, b oder", {8, 50, 0, 0}},
    {'E', "GroupBox8", "Edit9", "aaabbb", {80, 46, 200, 22}},
    {'C', "GroupBox8", "SpeedButton27", "c", {284, 46, 36, 22}},
    {'G', "TabSheet3", "GroupBox12", " Beispiele ", {4, 208, 364, 82}},
};

// The example buttons of the four pages.
const TEditorknopf kBeispiele[] = {
    {"GroupBox9", "Bsp1Button", "Zircon Zity"},     {"GroupBox9", "c1", "c"},
    {"GroupBox9", "sw", "The Swallow"},             {"GroupBox9", "c2", "c"},
    {"GroupBox9", "Bsp2Button", "Jellyfish"},       {"GroupBox9", "c3", "c"},
    {"GroupBox9", "Bsp4Button", "Lyapunov Space"},  {"GroupBox9", "SpeedButton1", "Ziduvu 121"},
    {"GroupBox9", "SpeedButton2", "Ziduvu 124"},    {"GroupBox10", "SpeedButton3", "Ziduvu 133"},
    {"GroupBox10", "SpeedButton6", "Ziduvu 134"},   {"GroupBox10", "SpeedButton4", "Ziduvu 138"},
    {"GroupBox10", "SpeedButton5", "Ziduvu 139"},   {"GroupBox10", "SpeedButton7", "Stein"},
    {"GroupBox10", "SpeedButton10", "Krone"},       {"GroupBox11", "SpeedButton11", "Ziduvu 27"},
    {"GroupBox11", "SpeedButton14", "Ziduvu 30"},   {"GroupBox11", "SpeedButton12", "Ziduvu 32"},
    {"GroupBox11", "SpeedButton23", "Ziduvu 34"},   {"GroupBox11", "SpeedButton13", "Ziduvu 43"},
    {"GroupBox11", "SpeedButton15", "Ziduvu 53"},   {"GroupBox11", "SpeedButton16", "Ziduvu 58"},
    {"GroupBox11", "SpeedButton24", "Ziduvu 61"},   {"GroupBox12", "SpeedButton17", "Log. Gleichung"},
    {"GroupBox12", "SpeedButton20", "Ziduvu 70"},   {"GroupBox12", "SpeedButton18", "Ziduvu 72"},
    {"GroupBox12", "SpeedButton19", "Ziduvu 74v"},  {"GroupBox12", "SpeedButton21", "Ziduvu 95"},
    {"GroupBox12", "SpeedButton22", "Kreise"},
};

// Accepts null because fields are found by name at run time, and the main panel's sequence field
// may be absent. Setting a different text emits textChanged, so the checks connected to the field
// run as if the user had typed.
void SetzeText(QLineEdit *edit, const QString &text)
{
    if (edit)
        edit->setText(text);
}

} // namespace

// The order of construction matters. The pages must exist under their object names before the
// element table is worked through, because its rows name their parents. The fields can be looked
// up once the table is built, and the checks are connected last, when all the pointers they use
// are set.
TForm38::TForm38(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    Form38 = this;
    setObjectName(QStringLiteral("Form38"));
    setWindowTitle(QStringLiteral("Formeleditor - Ljapunow"));
    // The size is fixed because the elements are placed at absolute coordinates and no layout
    // would move them.
    setFixedSize(378, 415);
    SetzeTransparenz(this, 255);

    Formeltab = NeuesElement<QTabWidget>(this, QStringLiteral("Formeltab"), QRect(0, 0, 378, 374));
    // The position in this list is the map number 0 to 3 that Modus, Sequenzedit, AlleGruen and
    // SpeedButton9Click work with. Reordering the pages means changing all of these together.
    const char *seiten[][2] = {{"TabSheet1", "Logistische Gleichung"}, {"Sinusfunktion", "Sinus²"},
                               {"TabSheet2", "Sinus² Ziduvu"}, {"TabSheet3", "Eigene Formel"}};
    for (const auto &seite : seiten) {
        auto *blatt = new QWidget;
        blatt->setObjectName(QLatin1String(seite[0]));
        // The captions are read as UTF-8 because "Sinus²" holds a character outside ASCII; the
        // object names are plain ASCII.
        Formeltab->addTab(blatt, QString::fromUtf8(seite[1]));
    }
    // All four maps in view with their whole names, in a smaller font where the strip needs it.
    LassReiterPassen(Formeltab->tabBar());
    ErzeugeEditorelemente(this, std::begin(kElemente), std::end(kElemente));
    // The memo is made by hand after the table, since its parent GroupBox7 comes from there.
    MemoEdit2 = new QPlainTextEdit(QStringLiteral("r-2*r*x"), GibElement<QWidget>(this, QStringLiteral("GroupBox7")));
    MemoEdit2->setObjectName(QStringLiteral("MemoEdit2"));
    MemoEdit2->setGeometry(70, 18, 286, 40);
    // Looks a field up by object name and type. The names must match the table's spelling exactly,
    // as the compiler cannot check them.
    const auto edit = [this](const char *name) { return GibElement<QLineEdit>(this, QLatin1String(name)); };
    EditZustaende = edit("EditZustaende");
    EditZustaende2 = edit("EditZustaende2");
    Edit1 = edit("Edit1");
    Edit9 = edit("Edit9");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit10 = edit("Edit10");
    Edit11 = edit("Edit11");
    Edit12 = edit("Edit12");
    Edit13 = edit("Edit13");
    Edit14 = edit("Edit14");
    Edit15 = edit("Edit15");
    Edit17 = edit("Edit17");
    ButtonEdit1 = edit("ButtonEdit1");
    // The example buttons receive the same lock and unlock calls that SpeedButton9Click uses, so
    // the editor has one way of going busy.
    ErzeugeEditorbeispiele(this, std::begin(kBeispiele), std::end(kBeispiele), [this] { stopein(); },
                           [this] { stopaus(); });
    InstalliereLjapunowbeispiele(); // the loaders behind the example buttons
    AktualisiereEditorbeispiele(this, {});

    // Below the pages.
    SpeedButton9 = NeuesElement<QPushButton>(this, QStringLiteral("SpeedButton9"), QRect(4, 382, 250, 28), QStringLiteral("Formel übernehmen und Vorschau"));
    SpeedButton8 = new QToolButton(this);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    // Falls back to the German word while the text table has no entry 906; showEvent asks again at
    // each show.
    SpeedButton8->setText(Sprachtext(906).isEmpty() ? QStringLiteral("Stopp") : Sprachtext(906));
    SpeedButton8->setGeometry(260, 382, 60, 28);
    // Stop starts disabled; stopein enables it and stopaus disables it again.
    SpeedButton8->setEnabled(false);
    MeldeStoppknopf(SpeedButton8);
    BitBtn4 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn4"), QRect(326, 382, 48, 28), QStringLiteral("?"));
    SetzeGlyphe(BitBtn4, QStringLiteral("question_mark"));
    connect(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });

    // The checks while typing.
    for (QLineEdit *folge : {EditZustaende, EditZustaende2, Edit1, Edit9}) {
        // The fields got their starting texts before the signals were connected, so no check has
        // run for them yet. They are painted green here because AlleGruen judges by colour, and an
        // untouched page must be applicable.
        FaerbeEditor(folge, kEditorGruen);
        connect(folge, &QLineEdit::textChanged, this,
                [folge] { FaerbeEditor(folge, PruefeSequenztext(folge->text()) ? kEditorGruen : kEditorRosa); });
    }
    // These numbers stand alone. Edit3, Edit7 and Edit11 are connected separately below because
    // their values appear in further fields of the same page.
    for (QLineEdit *zahl : {Edit2, Edit4, Edit5, Edit8, Edit15, Edit17}) {
        FaerbeEditor(zahl, kEditorGruen);
        connect(zahl, &QLineEdit::textChanged, this, [this, zahl] { Zahlaenderung(zahl, nullptr); });
    }
    FaerbeEditor(Edit3, kEditorGruen);
    // Both branches of the map share one factor, so Edit13 repeats Edit3.
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Zahlaenderung(Edit3, Edit13); });
    FaerbeEditor(Edit7, kEditorGruen);
    // The exponent of r occurs three times on the page: Edit7 is the source, Edit10 and Edit14
    // repeat it.
    connect(Edit7, &QLineEdit::textChanged, this, [this] { Ganzzahlaenderung(Edit7, Edit10, Edit14); });
    FaerbeEditor(Edit11, kEditorGruen);
    // The multiple of π occurs twice; Edit12 repeats Edit11.
    connect(Edit11, &QLineEdit::textChanged, this, [this] { Ganzzahlaenderung(Edit11, Edit12, nullptr); });
    connect(ButtonEdit1, &QLineEdit::textChanged, this, [this] { Eigenaenderung(); });
    connect(MemoEdit2, &QPlainTextEdit::textChanged, this, [this] { Eigenaenderung(); });
    // Connecting emits nothing, so the starting formula and its derivative are checked once by
    // hand to give both fields their colour.
    Eigenaenderung();
    const char *cKnoepfe[] = {"SpeedButton232", "SpeedButton25", "SpeedButton26", "SpeedButton27"};
    for (int i = 0; i < 4; ++i)
        if (auto *knopf = GibElement<QToolButton>(this, QLatin1String(cKnoepfe[i])))
            connect(knopf, &QToolButton::clicked, this, [this, i] { CKnopfClick(i); });
    // Each page has its sequence field at a different place, so changing the page moves the open
    // third-parameter window too.
    connect(Formeltab, &QTabWidget::currentChanged, this, [this] { PlatziereDrittfenster(); });
}

TForm38::~TForm38()
{
    // Clears the pointer only if it still refers to this object; a second editor created meanwhile
    // would have overwritten it and must keep it.
    if (Form38 == this)
        Form38 = nullptr;
}

// Captions are fetched at every show, so a language change made while the editor was hidden takes
// effect when it is opened again. Empty entries leave the present captions standing.
void TForm38::showEvent(QShowEvent *event)
{
    if (!Sprachtext(906).isEmpty())
        SpeedButton8->setText(Sprachtext(906));
    if (!Sprachtext(837).isEmpty())
        setWindowTitle(Sprachtext(837) + QStringLiteral(" - ") + Sprachtext(871));
    QWidget::showEvent(event);
    // A third-parameter window open from the main window's "c" hangs below the page's sequence
    // edit as the editor opens, above it, and belongs to the editor from then on (as after the
    // editor's own "c"): a window shown again at its old place moves no more, and the window
    // would stay under the editor until the user moved the editor. Placed once the editor's
    // show is handled, so that it is raised above the editor the window system then shows.
    if (LjapDlg && LjapDlg->isVisible())
        SetzeBesitzer(LjapDlg, this);
    // Passing this as the context drops the call if the editor is destroyed first. The visibility
    // test covers an editor that was hidden again before the event loop got to it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            PlatziereDrittfenster();
    });
}

// The third-parameter window is closed with the editor, so it does not stay on screen beside a
// sequence field that is gone.
void TForm38::hideEvent(QHideEvent *event)
{
    if (LjapDlg && LjapDlg->isVisible())
        LjapDlg->close();
    QWidget::hideEvent(event);
}

// Lets the third-parameter window follow while the editor is dragged.
void TForm38::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    PlatziereDrittfenster();
}

// Maps a page to its own sequence field, in the order of the tabs. The index is clamped to stay
// inside the array: -1, which QTabWidget reports when it has no page, gives EditZustaende, and 5
// would give Edit9.
QLineEdit *TForm38::Sequenzedit(int seite) const
{
    QLineEdit *edits[] = {EditZustaende, EditZustaende2, Edit1, Edit9};
    return edits[std::clamp(seite, 0, 3)];
}

// Moves the window if it is already open and does nothing otherwise, so it can be called from any
// move, show or page change without opening it.
void TForm38::PlatziereDrittfenster()
{
    if (LjapDlg && LjapDlg->isVisible())
        ZeigeUnterEdit(LjapDlg, Sequenzedit(Formeltab->currentIndex()));
}

// Checks a decimal field against the range -100 to 100 and passes a valid text on to its copy.
// With 250 in Edit3 the field turns pink and Edit13 keeps the last valid text. The copy has no
// check connected, so writing to it starts no further round.
void TForm38::Zahlaenderung(QLineEdit *edit, QLineEdit *kopie)
{
    const QString text = NormiereEditortrenner(edit);
    const bool gut = LiesEditorzahl(text, -100, 100).has_value();
    FaerbeEditor(edit, gut ? kEditorGruen : kEditorRosa);
    if (gut && kopie)
        kopie->setText(text);
}

// Checks a whole number against the range 1 to 10 before copying it. Typing 12 into Edit7 turns it
// pink, while Edit10 and Edit14 stay at their last valid value, for example 5.
void TForm38::Ganzzahlaenderung(QLineEdit *edit, QLineEdit *kopie1, QLineEdit *kopie2)
{
    const bool gut = LiesEditorganzzahl(edit->text(), 1, 10).has_value();
    FaerbeEditor(edit, gut ? kEditorGruen : kEditorRosa);
    if (!gut)
        return;
    // Either copy may be null; Edit11 has just one.
    for (QLineEdit *kopie : {kopie1, kopie2})
        if (kopie)
            kopie->setText(edit->text());
}

void TForm38::Eigenaenderung()
{
    // Checked on objects of their own: the map in force changes only when a page is applied.
    TFunktion f, g;
    // The field holds the right-hand side alone, so the head naming x and r is put in front, the
    // same one SpeedButton9Click uses.
    f.SetzeGleichung(QStringLiteral("f(x,r) = ") + ButtonEdit1->text());
    g.SetzeGleichung(QStringLiteral("g(x,r) = ") + MemoEdit2->toPlainText().remove(QLatin1Char('\n')));
    FaerbeEditor(ButtonEdit1, f.GibGleichungOK() ? kEditorGruen : kEditorRosa);
    FaerbeEditor(MemoEdit2, g.GibGleichungOK() ? kEditorGruen : kEditorRosa);
}

// Tells whether a page can be applied, going by the colours its checks left behind. A field listed
// here therefore needs a check that keeps its colour current. Pink fields on other pages do not
// block this one. The repeating fields Edit10, Edit12, Edit13 and Edit14 are left out, as they
// receive nothing but texts that already passed.
bool TForm38::AlleGruen(int seite) const
{
    std::vector<const QWidget *> edits;
    switch (seite) {
    case 3: edits = {ButtonEdit1, MemoEdit2, Edit5, Edit9}; break;
    case 2: edits = {Edit3, Edit1, Edit7, Edit8, Edit15, Edit11, Edit17}; break;
    case 1: edits = {Edit4, EditZustaende2, Edit2}; break;
    default: edits = {EditZustaende}; break;
    }
    return std::all_of(edits.begin(), edits.end(), [](const QWidget *w) { return GibEditorfarbe(w) == kEditorGruen; });
}

// Locks the pages and the apply and help buttons and leaves Stop as the one usable button. Every
// call needs a matching stopaus, or the editor stays locked.
void TForm38::stopein()
{
    Formeltab->setEnabled(false);
    SpeedButton9->setEnabled(false);
    BitBtn4->setEnabled(false);
    SpeedButton8->setEnabled(true);
}

void TForm38::stopaus()
{
    Form36_beschriftung();
    SpeedButton8->setEnabled(false);
    SpeedButton9->setEnabled(true);
    BitBtn4->setEnabled(true);
    Formeltab->setEnabled(true);
}

// Applies the formulas of the current tab when all are valid; otherwise tells the user.
void TForm38::SpeedButton9Click()
{
    stopein();
    // The page number doubles as the map number below, so it is held within 0 to 3.
    const int seite = std::clamp(Formeltab->currentIndex(), 0, 3);
    if (Form1)
        Form1->boxzeichnen = true;
    if (!AlleGruen(seite)) {
        // Nothing is applied; later changes draw their previews again.
        if (Form1)
            Form1->boxzeichnen = false;
        ZeigeInfo(Sprachtext(757), Sprachtext(327) + QLatin1Char('!'));
        stopaus();
        return;
    }
    // Used after AlleGruen has passed the page. A text that still fails to convert counts as 0 in
    // both helpers.
    const auto zahl = [](const QLineEdit *e) { return double(TextToFloat(e->text()).value_or(0)); };
    const auto ganz = [](const QLineEdit *e) { return e->text().trimmed().toInt(); };
    // From here on the records change. Modus selects the map, and the values written below belong
    // to it.
    Funktionsspeicher[47].Modus = seite;
    // The map is also shown in two lists outside the editor. Either may be missing: the cast then
    // yields null and the list is skipped.
    for (QWidget *liste : {Fraktalelement("ComboBox4"), GibElement<QWidget>(Graphik, "ComboBox10")})
        if (auto *combo = qobject_cast<QComboBox *>(liste)) {
            {
                // Blocks the list's signals so that its change handlers do not react as if the
                // user had picked a map there.
                const QSignalBlocker sperre(combo);
                combo->setCurrentIndex(seite);
            }
            PasseListeAn(combo); // its font follows the map shown
        }
    TFunktionSpeicher &k47 = Funktionsspeicher[47];
    TFunktionSpeicher &k48 = Funktionsspeicher[48];
    // Each map keeps its values in different record fields, and ZeigeSaetze must read them from
    // the same places. The logistic map has a fixed formula and start value, so page 0 adds
    // nothing here.
    switch (seite) {
    case 1:
        // Tbis takes the factor and Tstep the start value x0: the starting texts 1,95 and 0,5 end
        // up in Tbis and Tstep of record 47.
        k47.Tbis = zahl(Edit4);
        k47.Tstep = zahl(Edit2);
        break;
    case 2:
        // Record 48 holds the whole two-branch map: Tbis is the common factor, Tvon and Takut are
        // the multipliers of r in the first and second branch, Staerke is the exponent, mode the
        // multiple of π, and Tstep is x0.
        k48.Tbis = zahl(Edit3);
        k48.Tstep = zahl(Edit17);
        k48.Tvon = zahl(Edit8);
        k48.Takut = zahl(Edit15);
        k48.Staerke = ganz(Edit7);
        k48.mode = ganz(Edit11);
        break;
    case 3:
        // The own map is spread over three records: the function in 48, its derivative in 47 and
        // x0 in 49.
        k48.Gleichung = ButtonEdit1->text();
        k47.Gleichung = MemoEdit2->toPlainText();
        Funktionsspeicher[49].Tstep = zahl(Edit5);
        // The records keep the texts; the function objects are what gets the new equations parsed.
        // They are updated if they exist.
        if (FunktionLjapF)
            FunktionLjapF->SetzeGleichung(QStringLiteral("f(x,r) = ") + ButtonEdit1->text());
        if (FunktionLjapG)
            FunktionLjapG->SetzeGleichung(QStringLiteral("g(x,r) = ") + MemoEdit2->toPlainText());
        break;
    default:
        break;
    }
    // All maps share the one sequence in record 43, so applying a page replaces the sequence for
    // the others too. The main panel's field is set to match, and CKnopfClick reads it from there.
    const QString folge = Sequenzedit(seite)->text();
    Funktionsspeicher[43].Zustand = folge;
    SetzeText(Fraktalelement<QLineEdit>("EditZustaende"), folge);
    bl();
    if (Form1) {
        Form1->boxzeichnen = false;
        Form1->boxzeichnen = true;
    }
    // Drawing comes after all records are written, so that it does not mix old and new values.
    EinmalZeichnen();
    if (Graphik)
        Graphik->Neuzeichnen(Graphik);
    stopaus();
}

// Decides by the sequence in the main panel, not by the one on the page. A "c" typed here counts
// once the page has been applied: with "abc" on the page and "ab" in the panel the message
// appears. The page number just picks the field under which the window is placed.
void TForm38::CKnopfClick(int seite)
{
    const auto *folge = Fraktalelement<QLineEdit>("EditZustaende");
    if (folge && folge->text().contains(QLatin1Char('c'))) {
        // The window belongs to the editor from now on: it stays above it.
        SetzeBesitzer(LjapDlg, this);
        ZeigeUnterEdit(LjapDlg, Sequenzedit(seite));
        return;
    }
    const QString umbruch = QStringLiteral("\n\r");
    ZeigeInfo(Sprachtext(757) + QLatin1Char(' ') + Sprachtext(2020),
              Sprachtext(2021) + umbruch + QString(8, QLatin1Char(' ')) + QLatin1Char('"') + Sprachtext(925)
                  + QStringLiteral("\" ?") + umbruch + Sprachtext(2022) + umbruch + Sprachtext(2023));
}

// Stops the drawing of the fractal.
void TForm38::SpeedButton8Click()
{
    StopButtonClick();
}

// Opens the help page of the Lyapunov formulas.
void TForm38::BitBtn4Click()
{
    // The tooltip carries the help page for the duration of the call and is emptied afterwards, so
    // that the path does not pop up when the mouse rests on the button.
    BitBtn4->setToolTip(Sprachtext(521) + QStringLiteral("/f_forlja.html"));
    OeffneBitBtnHinweis(BitBtn4);
    BitBtn4->setToolTip(QString());
}

// The counterpart of SpeedButton9Click: fills all four pages from the records, whichever map is
// selected.
void TForm38::ZeigeSaetze()
{
    const TFunktionSpeicher &k47 = Funktionsspeicher[47];
    const TFunktionSpeicher &k48 = Funktionsspeicher[48];
    {
        // Mutes just the currentChanged signal of the tab widget itself; its inner tab bar and
        // page stack still switch, so the right page is shown.
        const QSignalBlocker sperre(Formeltab);
        Formeltab->setCurrentIndex(std::clamp(k47.Modus, 0, 3));
    }
    // Setting the texts runs the checks, which recolour the fields and fill the repeating ones;
    // that is why Edit10, Edit12, Edit13 and Edit14 are not set here. A stored exponent of 0 would
    // turn Edit7 pink and leave its copies as they were.
    SetzeText(Edit4, FloatToText(k47.Tbis));
    SetzeText(Edit2, FloatToText(k47.Tstep));
    // Every page shows the same stored sequence.
    for (QLineEdit *folge : {EditZustaende, EditZustaende2, Edit1, Edit9})
        SetzeText(folge, Funktionsspeicher[43].Zustand);
    SetzeText(Edit3, FloatToText(k48.Tbis));
    SetzeText(Edit17, FloatToText(k48.Tstep));
    SetzeText(Edit8, FloatToText(k48.Tvon));
    SetzeText(Edit15, FloatToText(k48.Takut));
    SetzeText(Edit7, QString::number(k48.Staerke));
    SetzeText(Edit11, QString::number(k48.mode));
    SetzeText(ButtonEdit1, k48.Gleichung);
    // Unlike a line edit, the memo signals a change even for an equal text and loses its cursor
    // position and undo history, so it is set only when the text differs.
    if (MemoEdit2->toPlainText() != k47.Gleichung)
        MemoEdit2->setPlainText(k47.Gleichung);
    SetzeText(Edit5, FloatToText(Funktionsspeicher[49].Tstep));
}

// The editor is created without a parent, so no other widget deletes it. Its constructor enters it
// in Form38.
QWidget *ErzeugeForm38() { return new TForm38; }
