/*
 * Builds the formula editor window for iterated fractals, with one page for a complex formula in z
 * and one for a pair of real formulas for x and y. Typing only colours the edits and stores start
 * values that are accepted; the pictures change when the apply button runs UebernimmKomplex or
 * UebernimmReell, depending on the open page. Both paths validate first, then store formula and
 * start values in Funktionsspeicher, copy the numbers to the other page and finish in
 * UebernimmEnde, which redraws. A rejected formula ends in Fehler instead. Presets and Reset only
 * fill the edits and leave a text in vormerk, which the next successful apply writes out.
 */
#include "fractals/complex_formula_editor.h"

#include "platform/pending_messages.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "fractals/escape_time_examples.h"
#include "fractals/fractal_editor_rules.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "formula/function_object.h"
#include "platform/core/number_text.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/row_settings.h"
#include "windows/tool_numbers.h"
#include "windows/tab_fit.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// The constructor points this at the newest window, and the destructor clears it only while it
// still refers to the window being destroyed.
TForm35 *Form35 = nullptr;

namespace {

constexpr TColor kWeiss = 0xFFFFFF;

// The formula keyboard: name, caption, inserted text, font colour, row, column, left block.
struct TTaste
{
    // Object name, caption and inserted text are separate because function keys insert an opening
    // bracket as well: the key "abs" inserts "abs(".
    const char *name, *text, *einfuegen;
    QColor farbe;
    // Row and column count within the key's own block, so the left and the right block can both
    // have a key at row 1, column 0.
    int zeile, spalte;
    bool links;
};

// kTasten copies these colours, so they have to be defined before it.
const QColor kGruenSchrift(0, 128, 0), kMaroon(128, 0, 0), kBlau(0, 0, 255), kRot(255, 0, 0), kSchwarz(0, 0, 0);

const TTaste kTasten[] = {
    {"Butz", "z", "z", kGruenSchrift, 0, 0, true},      {"Buta", "a", "a", kGruenSchrift, 0, 1, true},
    {"Butc", "c", "c", kGruenSchrift, 0, 2, true},      {"Babs", "abs", "abs(", kSchwarz, 0, 0, false},
    {"Bconj", "conj", "conj(", kSchwarz, 0, 1, false},  {"Bre", "re", "re(", kSchwarz, 0, 2, false},
    {"Bim", "im", "im(", kSchwarz, 0, 3, false},        {"Bplus", "+", "+", kMaroon, 1, 0, true},
    {"Bminus", "-", "-", kMaroon, 1, 1, true},          {"Bmal", "*", "*", kMaroon, 1, 2, true},
    {"Bdurch", "/", "/", kMaroon, 1, 3, true},          {"Bsin", "sin", "sin(", kRot, 1, 0, false},
    {"Bcos", "cos", "cos(", kRot, 1, 1, false},         {"Btan", "tan", "tan(", kRot, 1, 2, false},
    {"Bcotan", "cotan", "cotan(", kRot, 1, 3, false},   {"Bhoch", "^", "^", kBlau, 2, 0, true},
    {"Bklauf", "(", "(", kBlau, 2, 1, true},            {"Bklzu", ")", ")", kBlau, 2, 2, true},
    {"BKomma", ",", ",", kBlau, 2, 3, true},            {"Bsinh", "sinh", "sinh(", kRot, 2, 0, false},
    {"Bcosh", "cosh", "cosh(", kRot, 2, 1, false},      {"Btanh", "tanh", "tanh(", kRot, 2, 2, false},
    {"Bcotanh", "cotanh", "cotanh(", kRot, 2, 3, false}, {"Bsqrt", "sqrt", "sqrt(", kSchwarz, 3, 0, false},
    {"Bsqr", "sqr", "sqr(", kSchwarz, 3, 1, false},     {"Bexp", "exp", "exp(", kRot, 3, 2, false},
    {"Bln", "ln", "ln(", kRot, 3, 3, false},
};

// The layout by fractal type: the control and whether it shows for the Mandelbrot-type set
// (the Julia set shows the reverse).
const struct
{
    // An object name from kElemente, or a group that holds example buttons. A control missing here
    // keeps its visibility whatever the type is.
    const char *name;
    bool mandelbrot;
} kLayout[] = {
    {"GroupBox9", true},  {"GroupBox5", true},   {"Label40", true},  {"Label41", true},  {"Label50", true},
    {"Label35", true},    {"Edit2", true},       {"Edit4", true},    {"Label44", true},  {"Label45", true},
    {"Label51", true},    {"Label34", true},     {"Label10", true},  {"Edit5", true},    {"Edit6", true},
    {"GroupBox10", false}, {"GroupBox6", false}, {"Label28", false}, {"Label48", false}, {"Label11", false},
    {"Edit10", false},    {"Edit11", false},     {"Label47", false}, {"Label37", false}, {"Label46", false},
    {"Edit8", false},     {"Edit9", false},
};

// The windows's layout: both pages with their groups, edits and labels.
const TEditorelement kElemente[] = {
    // The complex page.
    {'G', "TabSheet1", "GroupBox2", " Startwert und Konstante ", {4, 4, 328, 78}},
    {'L', "GroupBox2", nullptr, "z0", {8, 24, 0, 0}},
    {'L', "GroupBox2", "Label40", "=", {30, 24, 0, 0}},
    {'Z', "GroupBox2", "Edit2", "0", {42, 20, 70, 22}},
    {'L', "GroupBox2", "Label41", "+ i*", {116, 24, 0, 0}},
    {'Z', "GroupBox2", "Edit4", "0", {144, 20, 70, 22}},
    {'L', "GroupBox2", "Label50", "(Startwert)", {220, 24, 104, 18}},
    {'L', "GroupBox2", "Label47", "(Startwert: alle Punkte auf der Zahlenebene)", {30, 24, 294, 18}},
    {'L', "GroupBox2", nullptr, "c", {8, 52, 0, 0}},
    {'L', "GroupBox2", "Label37", "=", {30, 52, 0, 0}},
    {'Z', "GroupBox2", "Edit8", "0", {42, 48, 70, 22}},
    {'L', "GroupBox2", "Label46", "+ i*", {116, 52, 0, 0}},
    {'Z', "GroupBox2", "Edit9", "0", {144, 48, 70, 22}},
    {'L', "GroupBox2", "Label35", "(alle Punkte auf der Zahlenebene)", {30, 52, 294, 18}},
    {'G', "TabSheet1", "GroupBox1", " Formel ", {4, 86, 328, 150}},
    {'L', "GroupBox1", nullptr, "z(n+1) =", {8, 24, 0, 0}},
    {'E', "GroupBox1", "Edit7", "z^2+a+c", {68, 20, 252, 22}},
    {'G', "TabSheet1", "GroupBox9", " Beispiele ", {4, 240, 328, 76}},
    {'G', "TabSheet1", "GroupBox10", " Beispiele ", {4, 240, 328, 76}},
    // The real page.
    {'G', "TabSheet2", "GroupBox4", " Startwert und Konstante ", {4, 4, 328, 98}},
    {'L', "GroupBox4", "Label34", "z0", {8, 24, 0, 0}},
    {'L', "GroupBox4", "Label44", "=", {30, 24, 0, 0}},
    {'Z', "GroupBox4", "Edit5", "0", {42, 20, 70, 22}},
    {'L', "GroupBox4", "Label45", "+ i*", {116, 24, 0, 0}},
    {'Z', "GroupBox4", "Edit6", "0", {144, 20, 70, 22}},
    {'L', "GroupBox4", "Label51", "(Startwert)", {220, 24, 104, 18}},
    {'L', "GroupBox4", "Label11", "(Startwert: alle Punkte auf der Zahlenebene)", {30, 24, 294, 18}},
    {'L', "GroupBox4", nullptr, "c", {8, 52, 0, 0}},
    {'L', "GroupBox4", "Label28", "=", {30, 52, 0, 0}},
    {'Z', "GroupBox4", "Edit10", "0", {42, 48, 70, 22}},
    {'L', "GroupBox4", "Label48", "+ i*", {116, 52, 0, 0}},
    {'Z', "GroupBox4", "Edit11", "0", {144, 48, 70, 22}},
    {'L', "GroupBox4", "Label10", "(alle Punkte auf der Zahlenebene)", {30, 52, 294, 18}},
    {'L', "GroupBox4", nullptr, "z(n) =  x + i*y,    c =  cx + i*cy", {8, 76, 316, 18}},
    {'G', "TabSheet2", "GroupBox3", " Formel ", {4, 106, 328, 104}},
    {'L', "GroupBox3", nullptr, "z(n+1) = x(n+1) + i*y(n+1)", {8, 22, 300, 18}},
    {'L', "GroupBox3", nullptr, "x(n+1) =", {8, 48, 0, 0}},
    {'E', "GroupBox3", "Edit3", "x*x - y*y + cx", {68, 44, 252, 22}},
    {'L', "GroupBox3", nullptr, "y(n+1) =", {8, 76, 0, 0}},
    {'E', "GroupBox3", "Edit1", "-2*x*y + cy", {68, 72, 252, 22}},
    {'G', "TabSheet2", "GroupBox5", " Beispiele ", {4, 214, 328, 48}},
    {'G', "TabSheet2", "GroupBox6", " Beispiele ", {4, 214, 328, 48}},
};

// The example buttons: the complex page's groups of six, the real page's groups of three.
const TEditorknopf kBeispiele[] = {
    {"GroupBox9", "Bsp1Button", "cos(z)+1"},        {"GroupBox9", "Bsp2Button", "Tirus Formel"},
    {"GroupBox9", "Bsp3Button", "exp(-z^2)+c"},     {"GroupBox9", "Bsp4Button", "Tirus Formel"},
    {"GroupBox9", "Bsp5Button", "exp(-z^2)+c"},     {"GroupBox9", "Bsp6Button", "z^2+c"},
    {"GroupBox10", "SpeedButton007", "z^2+c"},      {"GroupBox10", "SpeedButton02", "z^2+c"},
    {"GroupBox10", "SpeedButton01", "Tirus Formel"}, {"GroupBox10", "SpeedButton0", "Tirus Formel"},
    {"GroupBox10", "SpeedButton05", "Manowar"},     {"GroupBox10", "SpeedButton07", "Burning Ship"},
    {"GroupBox5", "Bsp7Button", "Mandelbrot"},      {"GroupBox5", "Bsp10Button", "Mandelbrot"},
    {"GroupBox5", "Bsp11Button", "Burning Ship"},   {"GroupBox6", "SpeedButton009", "Celtic"},
    {"GroupBox6", "SpeedButton08", "Celtic"},       {"GroupBox6", "SpeedButton04", "Burning Ship"},
};

// Draws a small black triangle pointing down, on a transparent ground, as the drop-down mark
// inside the formula edits.
QIcon Pfeilsymbol()
{
    QPixmap bild(12, 12);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(Qt::black);
    maler.setPen(Qt::NoPen);
    const QPointF ecken[] = {{2, 4}, {10, 4}, {6, 9}};
    maler.drawPolygon(ecken, 3);
    // Ending the painter completes the drawing before the icon takes its copy of the pixmap.
    maler.end();
    return QIcon(bild);
}


} // namespace

// The order matters: the pages get their object names before the table that refers to them is
// processed, the edits exist before they are looked up by name, and the layout is set last, when
// the example buttons it shows or hides have been created.
TForm35::TForm35(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    Form35 = this;
    setObjectName(QStringLiteral("Form35"));
    setWindowTitle(QStringLiteral("Formeleditor"));
    setFixedSize(342, 423);

    PageControl1 = NeuesElement<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(0, 0, 342, 384));
    auto *komplex = new QWidget;
    komplex->setObjectName(QStringLiteral("TabSheet1"));
    auto *reell = new QWidget;
    reell->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(komplex, QStringLiteral("Formeleditor (komplex)"));
    PageControl1->addTab(reell, QStringLiteral("Formeleditor (reell)"));
    LassReiterPassen(PageControl1->tabBar());

    ErzeugeEditorelemente(this, std::begin(kElemente), std::end(kElemente));
    // The members are only shortcuts to controls created from the table, so a name changed in
    // kElemente has to be changed here and in kLayout too.
    const auto edit = [this](const char *name) { return GibElement<QLineEdit>(this, QLatin1String(name)); };
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    Edit6 = edit("Edit6");
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit9 = edit("Edit9");
    Edit10 = edit("Edit10");
    Edit11 = edit("Edit11");
    QWidget *formel = GibElement<QWidget>(this, QStringLiteral("GroupBox1"));
    for (const TTaste &t : kTasten) {
        auto *knopf = new QToolButton(formel);
        knopf->setObjectName(QLatin1String(t.name));
        knopf->setText(QLatin1String(t.text));
        knopf->setFocusPolicy(Qt::NoFocus); // the formula edit keeps its selection
        // The left block has to end before the right one starts at x = 110. Its three keys in row
        // 0 are 32 wide and the four in the other rows 24, so both end at 8 + 96 = 104. The key
        // "cos" in row 1, column 1 of the right block lands at x = 110 + 52 = 162, y = 50 + 24 =
        // 74.
        const int breite = t.links ? (t.zeile == 0 ? 32 : 24) : 46;
        const int x = t.links ? 8 + t.spalte * breite : 110 + t.spalte * 52;
        knopf->setGeometry(x, 50 + t.zeile * 24, breite, 22);
        QPalette p = knopf->palette();
        p.setColor(QPalette::ButtonText, t.farbe);
        knopf->setPalette(p);
        // The lambda keeps its own copy of the text, so the key does not depend on the loop
        // variable.
        const QString einfuegen = QLatin1String(t.einfuegen);
        connect(knopf, &QToolButton::clicked, this, [this, einfuegen] { ButzClick(einfuegen); });
    }
    auto *reset = new QToolButton(formel);
    reset->setObjectName(QStringLiteral("BitBtn1"));
    reset->setText(QStringLiteral("Reset"));
    reset->setFocusPolicy(Qt::NoFocus);
    // Takes the free row 3 of the left block, with the full block width of 96.
    reset->setGeometry(8, 50 + 3 * 24, 96, 22);
    connect(reset, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    // The two callbacks let an example lock the editor and release it again, in the same way
    // WaehleVorgabe does for locked presets.
    ErzeugeEditorbeispiele(this, std::begin(kBeispiele), std::end(kBeispiele), [this] { stopein(); },
                           [this] { stopaus(); }, "Bsp2Button");

    // Below the pages.
    ButtonUe = NeuesElement<QPushButton>(this, QStringLiteral("ButtonUe"), QRect(4, 390, 230, 28), QStringLiteral("Formel übernehmen und Vorschau"));
    connect(ButtonUe, &QPushButton::clicked, this, [this] { ButtonUeClick(ButtonUe); });
    SpeedButton6 = new QToolButton(this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    // The German word stands in while the language table has no text 906; showEvent fetches the
    // text again later.
    SpeedButton6->setText(Sprachtext(906).isEmpty() ? QStringLiteral("Stopp") : Sprachtext(906));
    SpeedButton6->setGeometry(240, 390, 50, 28);
    // There is nothing to stop yet; stopein enables the button and stopaus disables it.
    SpeedButton6->setEnabled(false);
    MeldeStoppknopf(SpeedButton6);
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    BitBtn5 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn5"), QRect(296, 390, 42, 28), QStringLiteral("?"));
    SetzeGlyphe(BitBtn5, QStringLiteral("question_mark"));
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });

    // The preset menu behind the drop-down buttons of Edit7 and Edit3.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const TFormelvorgabe &v : GibFormelvorgaben()) {
        QAction *eintrag = PopupMenu1->addAction(QString::fromUtf8(v.text));
        eintrag->setObjectName(QLatin1String(v.name));
        // The preset is captured by reference, so the entries delivered by GibFormelvorgaben have
        // to live at least as long as this menu.
        connect(eintrag, &QAction::triggered, this, [this, &v] { WaehleVorgabe(v); });
    }
    for (QLineEdit *edit : {Edit7, Edit3}) {
        // Each edit gets its own arrow action, but both open the same menu; which edit receives
        // the formula is decided in WaehleVorgabe by the open page, not by the arrow clicked.
        QAction *knopf = edit->addAction(Pfeilsymbol(), QLineEdit::TrailingPosition);
        connect(knopf, &QAction::triggered, this, [this, edit] { Edit7RightButtonClick(edit); });
    }

    // The handlers.
    const struct
    {
        QLineEdit *edit;
        // Each of the four numbers has one edit per page, and both edits write to the same member:
        // Edit2 and Edit5 both set zre. The edit changed last with an accepted number therefore
        // decides the value.
        double TForm35::*feld;
    } startwerte[] = {{Edit2, &TForm35::zre}, {Edit4, &TForm35::zim}, {Edit8, &TForm35::cre}, {Edit9, &TForm35::cim},
                      {Edit5, &TForm35::zre}, {Edit6, &TForm35::zim}, {Edit10, &TForm35::cre}, {Edit11, &TForm35::cim}};
    for (const auto &s : startwerte) {
        FaerbeEditor(s.edit, kEditorGruen);
        // The entry is captured by value because the array is local to the constructor, while the
        // connection lives on.
        connect(s.edit, &QLineEdit::textChanged, this, [this, s] { Startwertaenderung(s.edit, s.feld); });
    }
    connect(Edit7, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    // Edit3 goes through Edit7Change, so a new x formula also takes the verdict colour off the
    // complex edit. Edit1 goes straight to the check of the real formulas.
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    FaerbeEditor(Edit7, kWeiss);
    // Called by hand because no page change has been signalled since the connection was made; it
    // sets the menu entries for the first page.
    PageControl1Change();
    InstalliereFluchtbeispiele(); // the loaders behind the example buttons
    SetzeLayout(41);
}

TForm35::~TForm35()
{
    // If a second window has registered itself meanwhile, its pointer must survive the end of this
    // one.
    if (Form35 == this)
        Form35 = nullptr;
}

// Reads the captions again at each showing, so a language changed in between takes effect. An
// empty text leaves the present caption alone.
void TForm35::showEvent(QShowEvent *event)
{
    if (!Sprachtext(881).isEmpty())
        setWindowTitle(Sprachtext(881));
    if (!Sprachtext(906).isEmpty())
        SpeedButton6->setText(Sprachtext(906));
    QWidget::showEvent(event);
}

// Only 42 selects the Julia layout; any other number counts as Mandelbrot type. With 42, GroupBox9
// (flag true) is hidden and GroupBox10 (flag false) is shown. The two share one place on the page,
// so just one of them may be visible.
void TForm35::SetzeLayout(int typ)
{
    const bool mandelbrot = typ != 42;
    // Groups marked with the property "beispielgruppe" are left out here; their visibility is
    // settled through the callback below, which uses the same table.
    for (const auto &l : kLayout)
        if (auto *w = GibElement<QWidget>(this, QLatin1String(l.name)); w && !w->property("beispielgruppe").toBool())
            w->setVisible(l.mandelbrot == mandelbrot);
    AktualisiereEditorbeispiele(this, [mandelbrot](const QString &gruppe) {
        for (const auto &l : kLayout)
            if (gruppe == QLatin1String(l.name))
                return l.mandelbrot == mandelbrot;
        // A group the table does not list belongs to both types and stays visible.
        return true;
    });
}

// Takes over a start value while it is being typed. Text that LiesEditorzahl does not accept
// within the bounds -10 and 10 turns the edit pink and leaves the member at the last accepted
// number.
void TForm35::Startwertaenderung(QLineEdit *edit, double TForm35::*feld)
{
    const auto wert = LiesEditorzahl(NormiereEditortrenner(edit), -10, 10);
    if (!wert) {
        FaerbeEditor(edit, kEditorRosa);
        return;
    }
    FaerbeEditor(edit, kEditorGruen);
    this->*feld = *wert;
}

// The complex formula: clears its colour and checks the two real formulas anew.
void TForm35::Edit7Change()
{
    // The complex formula is not parsed during typing. White means unchecked; green or pink comes
    // from UebernimmKomplex.
    FaerbeEditor(Edit7, kWeiss);
    Edit3Change();
}

// The formulas for the new x and y: coloured green when they parse, pink when not.
void TForm35::Edit3Change()
{
    // The check runs on separate function objects, so half-typed text never reaches FunktionXneu
    // and FunktionYneu, which change only in UebernimmReell. That method later relies on the state
    // left here.
    if (FunktionXneuPruef) {
        FunktionXneuPruef->SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = ") + Edit3->text());
        FaerbeEditor(Edit3, FunktionXneuPruef->GibGleichungOK() ? kEditorGruen : kEditorRosa);
    }
    if (FunktionYneuPruef) {
        FunktionYneuPruef->SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = ") + Edit1->text());
        FaerbeEditor(Edit1, FunktionYneuPruef->GibGleichungOK() ? kEditorGruen : kEditorRosa);
    }
}

// Inserts a key's text into the complex formula at the cursor or in place of the selection. With
// the "2" of "z^2" selected, FuegeTasteEin is given start 2 and length 1; without a selection the
// length is 0.
void TForm35::ButzClick(const QString &taste)
{
    const bool auswahl = Edit7->hasSelectedText();
    const int start = auswahl ? Edit7->selectionStart() : Edit7->cursorPosition();
    const int laenge = auswahl ? int(Edit7->selectedText().size()) : 0;
    const TEinfuegung neu = FuegeTasteEin(Edit7->text(), start, laenge, taste);
    Edit7->setText(neu.text);
    SetzeFokusStill(Edit7);
    // The cursor has to be placed after setText, which moves it to the end of the text.
    Edit7->setCursorPosition(neu.caret);
}

// Resets the editor to the default formula z^2+a+c; the pictures keep the applied one.
void TForm35::BitBtn1Click()
{
    // A new parser holding the applied formula: the pictures keep drawing what was applied.
    delete Fraktalparser;
    Fraktalparser = new TCQParser;
    // Entry 43 holds the complex formula of the last successful apply, not the text in the edit.
    Fraktalparser->ParseC(Funktionsspeicher[43].Gleichung);
    FaerbeEditor(Edit7, kWeiss);
    Edit7->setText(QStringLiteral("z^2+a+c"));
    FaerbeEditor(Edit7, kWeiss);
    // The text waits until the next successful apply, where SchreibeVormerk writes it out.
    vormerk = QStringLiteral("2");
}

// The formula edit's keypad menu at its lower left corner.
void TForm35::Edit7RightButtonClick(QLineEdit *edit)
{
    SetzeFokusStill(edit);
    ZeigeMenue(PopupMenu1, edit->mapToGlobal(QPoint(-2, edit->height() - 4)));
    // The focus is set again because the menu may have taken it, and the cursor is placed last, so
    // that messages handled in between cannot move it from the end.
    SetzeFokusStill(edit);
    VerarbeiteNachrichten();
    edit->setCursorPosition(int(edit->text().size()));
}

// The editor's tabs: offers the complex presets in the menu only on the complex tab.
void TForm35::PageControl1Change()
{
    // Presets without an x formula have no real version, so they are hidden on the real page. The
    // others stay in the menu on both pages.
    const bool komplex = PageControl1->currentIndex() == 0;
    for (const TFormelvorgabe &v : GibFormelvorgaben())
        if (!v.xFormel)
            if (QAction *eintrag = GibElement<QAction>(this, QLatin1String(v.name)))
                eintrag->setVisible(komplex);
}

// Stops the fractal that is being drawn.
void TForm35::SpeedButton6Click()
{
    StopButtonClick();
}

// Shows the hint with the editor's help page.
void TForm35::BitBtn5Click()
{
    // The tooltip holds the page name only during this call and is cleared afterwards, so hovering
    // over the button does not show it.
    BitBtn5->setToolTip(Sprachtext(521) + QStringLiteral("/f_for.html"));
    OeffneBitBtnHinweis(BitBtn5);
    BitBtn5->setToolTip(QString());
}

// Fills in a preset without applying it; the pictures wait for the apply button. The real formulas
// are used only on the real page and only if the preset has them, otherwise the complex edit is
// filled.
void TForm35::WaehleVorgabe(const TFormelvorgabe &vorgabe)
{
    // Disabling the page stops user input only; setText still works on the edits. Each stopein
    // needs its stopaus, or the editor stays locked.
    if (vorgabe.gesperrt)
        stopein();
    if (PageControl1->currentIndex() == 0 || !vorgabe.xFormel) {
        Edit7->setText(QString::fromUtf8(vorgabe.komplex));
    } else {
        Edit3->setText(QString::fromUtf8(vorgabe.xFormel));
        Edit1->setText(QString::fromUtf8(vorgabe.yFormel));
    }
    vormerk = GibRaendertext(vorgabe.raender);
    if (vorgabe.gesperrt)
        stopaus();
}

// Locks input and applying and opens the stop button, which is a child of the window and not of
// PageControl1, so it remains clickable while the pages are disabled.
void TForm35::stopein()
{
    PageControl1->setEnabled(false);
    ButtonUe->setEnabled(false);
    BitBtn5->setEnabled(false);
    SpeedButton6->setEnabled(true);
}

void TForm35::stopaus()
{
    SpeedButton6->setEnabled(false);
    ButtonUe->setEnabled(true);
    BitBtn5->setEnabled(true);
    PageControl1->setEnabled(true);
}

void TForm35::ButtonUeClick(QObject *)
{
    // Raised before the checks. The failing branches of both apply methods call Fehler, which
    // lowers it again, and the successful ones leave it raised through UebernimmEnde.
    if (Form1)
        Form1->boxzeichnen = true;
    if (PageControl1->currentIndex() == 0)
        UebernimmKomplex();
    else
        UebernimmReell();
}

void TForm35::Fehler()
{
    // Nothing is applied, and the previews of later changes must not stay held back.
    if (Form1)
        Form1->boxzeichnen = false;
}

// The value "20" means that nothing is waiting. After Reset, the first successful apply writes "2"
// and sets the mark back; a second apply then returns at once and leaves a value entered by hand
// untouched.
void TForm35::SchreibeVormerk()
{
    if (vormerk == QLatin1String("20"))
        return;
    // This Edit10 is looked up through Fraktalelement and is not the member of the same name. If
    // it is not found, the waiting text is dropped all the same.
    if (auto *raender = Fraktalelement<QLineEdit>("Edit10"))
        raender->setText(vormerk);
    vormerk = QStringLiteral("20");
}

// Stores the last accepted numbers, not the edit texts: entry 41 takes the start value z0 and
// entry 42 the constant c, each with the real part in avon and the imaginary part in abis.
void TForm35::SchreibeStartwerte()
{
    Funktionsspeicher[42].avon = cre;
    Funktionsspeicher[42].abis = cim;
    Funktionsspeicher[41].avon = zre;
    Funktionsspeicher[41].abis = zim;
}

void TForm35::UebernimmKomplex()
{
    FaerbeEditor(Edit7, kEditorGruen);
    const QString formel = Edit7->text();
    // Unbalanced brackets are refused before the parser sees the formula, and only the pink colour
    // reports them, without a message.
    if (!PruefeKlammern(formel)) {
        FaerbeEditor(Edit7, kEditorRosa);
        parserfunk = false;
        Fehler();
        return;
    }
    parserfunk = true;
    if (!Fraktalparser)
        Fraktalparser = new TCQParser;
    // Sample operands for the trial evaluation below. Parsing alone is not enough: a formula for
    // which SolveC gives no value is refused as well.
    Fraktalparser->Zc = {3, 2};
    Fraktalparser->Cc = {10, 11};
    bool gueltig = false;
    try {
        Fraktalparser->ParseC(formel);
        gueltig = Fraktalparser->SolveC().has_value();
    } catch (const std::exception &) {
        // An exception from parsing or solving counts as an invalid formula, so it takes the same
        // path as a missing result.
        gueltig = false;
    }
    if (gueltig)
        SchreibeVormerk();
    if (!gueltig) {
        parserfunk = false;
        // The parser that took the rejected formula is discarded, so none of its state carries
        // over into the next attempt.
        delete Fraktalparser;
        Fraktalparser = new TCQParser;
        FaerbeEditor(Edit7, kEditorRosa);
        // Runs before the message, so boxzeichnen is already lowered while the message is shown.
        Fehler();
        ZeigeInfo(Sprachtext(757), Sprachtext(327) + QLatin1Char('!'));
        return;
    }
    SchreibeStartwerte();
    // The numbers show their start in the narrow edits.
    for (const auto &[ziel, quelle] : {std::pair{Edit5, Edit2}, {Edit6, Edit4}, {Edit10, Edit8}, {Edit11, Edit9}}) {
        // Copies the numbers to the real page. A changed text fires Startwertaenderung, which
        // writes to the same member as the source edit, so both pages and the stored values stay
        // in agreement.
        ziel->setText(quelle->text());
        ZeigeAnfang(ziel);
    }
    // Edit4 and Edit7 come from Fraktalelement here and receive the constant c; this window's own
    // Edit4 holds the imaginary part of z0 and its Edit7 the formula.
    if (auto *cx = Fraktalelement<QLineEdit>("Edit4")) {
        cx->setText(Edit8->text());
        ZeigeAnfang(cx);
    }
    if (auto *cy = Fraktalelement<QLineEdit>("Edit7")) {
        cy->setText(Edit9->text());
        ZeigeAnfang(cy);
    }
    // This is the text Reset parses again to keep the applied formula in the parser.
    Funktionsspeicher[43].Gleichung = formel;
    // The complex path stores 0 here and the real path 1, so the value tells which kind of formula
    // was applied last.
    Funktionsspeicher[41].xStep = 0.0;
    UebernimmEnde();
}

void TForm35::UebernimmReell()
{
    // Nothing is parsed here; the verdict is the one Edit3Change left at the last text change. A
    // missing check object counts as a failed check.
    const bool xOk = FunktionXneuPruef && FunktionXneuPruef->GibGleichungOK();
    const bool yOk = FunktionYneuPruef && FunktionYneuPruef->GibGleichungOK();
    if (!xOk || !yOk) {
        parserfunk = false;
        if (!xOk)
            FaerbeEditor(Edit3, kEditorRosa);
        if (!yOk)
            FaerbeEditor(Edit1, kEditorRosa);
        Fehler();
        ZeigeInfo(Sprachtext(757), Sprachtext(327) + QLatin1Char('!'));
        return;
    }
    parserfunk = true;
    // Only now, with both formulas accepted, do the actual functions receive them. Checking the
    // pair first prevents a new x formula from being combined with an old y formula.
    if (FunktionXneu)
        FunktionXneu->SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = ") + Edit3->text());
    if (FunktionYneu)
        FunktionYneu->SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = ") + Edit1->text());
    SchreibeVormerk();
    SchreibeStartwerte();
    // The numbers show their start in the narrow edits.
    for (const auto &[ziel, quelle] : {std::pair{Edit2, Edit5}, {Edit4, Edit6}, {Edit8, Edit10}, {Edit9, Edit11}}) {
        // The reverse of the copy in UebernimmKomplex. UebernimmEnde reads Edit2 and Edit4, so
        // they have to be filled on this path too.
        ziel->setText(quelle->text());
        ZeigeAnfang(ziel);
    }
    if (auto *cx = Fraktalelement<QLineEdit>("Edit4")) {
        cx->setText(Edit10->text());
        ZeigeAnfang(cx);
    }
    if (auto *cy = Fraktalelement<QLineEdit>("Edit7")) {
        cy->setText(Edit11->text());
        ZeigeAnfang(cy);
    }
    // The real formulas use two entries, x in 41 and y in 42, and leave the complex formula in 43
    // untouched.
    Funktionsspeicher[41].Gleichung = Edit3->text();
    Funktionsspeicher[42].Gleichung = Edit1->text();
    Funktionsspeicher[41].xStep = 1.0;
    UebernimmEnde();
}

// The common end of both apply paths. It reads the numbers back from the edits, so it has to run
// after they have been copied.
void TForm35::UebernimmEnde()
{
    Form36_beschriftung();
    // In Mandelbrot mode c runs over the plane and the table shows the start value z0; otherwise
    // it shows the fixed constant c, or an empty value if its edit is not found.
    if (Modusnummer == mdMandelbrot) {
        SetzeInfozelle(1, 2, QStringLiteral("x = ") + Edit2->text());
        SetzeInfozelle(2, 2, QStringLiteral("y = ") + Edit4->text());
    } else {
        const auto *cx = Fraktalelement<QLineEdit>("Edit4");
        const auto *cy = Fraktalelement<QLineEdit>("Edit7");
        SetzeInfozelle(1, 2, QStringLiteral("cx = ") + (cx ? cx->text() : QString()));
        SetzeInfozelle(2, 2, QStringLiteral("cy = ") + (cy ? cy->text() : QString()));
    }
    bl();
    if (Form1) {
        Form1->boxzeichnen = false;
        Form1->boxzeichnen = true;
    }
    EinmalZeichnen();
    MarkiereFraktalbildVeraltet();
    bl();
}

// The constructor also stores the new window in Form35, so the returned pointer and the global
// refer to the same object.
QWidget *ErzeugeForm35() { return new TForm35; }
