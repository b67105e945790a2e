/*
 * Builds the fractal controls of the main window and the graph window, largely from two tables,
 * and keeps them in step with the records in `Funktionsspeicher`. A typed text runs its change
 * handler, which checks it, colours the edit green or pink, stores a valid value, mirrors it
 * silently to the other window, asks for a preview and marks the picture out of date. Input in the
 * graph window is passed to the main window's control, whose handler does the storing.
 * `FraktalUpdate` goes the other way, from the records into the controls, largely through the same
 * change handlers. `Form1->boxzeichnen` is the flag they share: while it is set, handlers draw no
 * preview of their own. The handlers find controls by name, so `ErzeugeFraktalpanels` has to run
 * first.
 */
#include "fractals/fractal_panels.h"

#include "platform/pending_messages.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"

#include "fractals/complex_formula_editor.h"
#include "fractals/fractal_colour_panel.h"
#include "fractals/fractal_colour_window.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_ring.h"
#include "fractals/fractal_settings.h"
#include "fractals/fractal_texts.h"
#include "fractals/lyapunov_formula_editor.h"
#include "fractals/lyapunov_examples.h"
#include "fractals/panel_examples.h"
#include "fractals/third_parameter_window.h"
#include "document/document_bounds.h"
#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "formula/function_object.h"
#include "platform/bitmap.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/text_fit.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/module_switch.h"
#include "windows/control_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/presentation_layout.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

// Whether the complex formula could be parsed and gave a value at the test point of
// `PruefeKomplexeFormel`, which sets this anew on each run.
bool parserfunk = true;
// The coordinate window of the current type, copied from its record at the end of `FraktalUpdate`
// in the order x from, x to, y from, y to.
TBildfenster Bildfenster;

namespace {

// The background of an edit tells whether its text counts: green means the value was accepted,
// pink means it was refused and the record keeps the value before.
constexpr TColor kGruen = 13172710, kRosa = 13166335;
// Used as a bound it means "no limit": `LiesWert` refuses infinite numbers before it compares, so
// infinity itself cannot be entered through such a field.
constexpr double kUnendlich = std::numeric_limits<double>::infinity();

// Changes only the Base role of a copy of the widget's palette, so its other colours stay. Null is
// accepted, which lets callers hand in the result of a lookup unchecked, such as an edit of an
// editor that does not exist.
void Faerbe(QWidget *w, TColor farbe)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ColorToQColor(farbe));
    w->setPalette(p);
}

// Both windows use the same object names for different controls: "Edit9" is the preliminary run of
// the Lyapunov diagram in the main window but the step count in the graph window. The name alone
// is therefore not enough, and the helper chosen decides which control is meant.
QLineEdit *HauptEdit(const char *name) { return Fraktalelement<QLineEdit>(name); }
QLineEdit *GrafikEdit(const char *name) { return GibElement<QLineEdit>(Graphik, name); }

// The record of the current fractal type.
int Aktuell()
{
    // With another module's number in `Modusnummer` the Mandelbrot record stands in. The result
    // can thus be used as an index into the records, and less 41 it gives the type tab: 42 gives
    // tab 1.
    return Modusnummer >= mdMandelbrot && Modusnummer <= mdLjapunow ? Modusnummer : int(mdMandelbrot);
}

QTabBar *Typreiter() { return Fraktalelement<QTabBar>("TabControl1"); }

// The colour tab of the main panel: 0 outer colours, 1 inner colours.
int Farbseite()
{
    // The bar is looked for among the direct children only, so no tab bar deeper in the panel is
    // taken for it. Without the frame or its bar the outer colours count as shown.
    QWidget *rahmen = Fraktalelement("TabControl2");
    const QTabBar *leiste = rahmen ? rahmen->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return leiste && leiste->currentIndex() == 1 ? 1 : 0;
}

// The preview once, unless a batch of changes holds it back; with `umfaerben` the stored counts
// are only coloured anew.
void Vorschau(bool umfaerben = false)
{
    // The flag has two roles. Set by someone else it means that a batch of changes is under way
    // and its owner draws the preview at the end, so nothing happens here. Otherwise it is set
    // here because `EinmalZeichnen` draws only when it is set, and clears it again.
    if (!Form1 || Form1->boxzeichnen)
        return;
    Form1->boxzeichnen = true;
    Form1->boxarrayverwenden = umfaerben;
    EinmalZeichnen();
    // Reset at once, so that the next preview computes its counts afresh unless it too asks for
    // recolouring.
    Form1->boxarrayverwenden = false;
}


bool Deutsch()
{
    // German is the answer also when the menu entry is missing or cannot be checked.
    const QAction *deutsch = GibElement<QAction>(Form1, QStringLiteral("deutsch1"));
    return !deutsch || !deutsch->isCheckable() || deutsch->isChecked();
}

// Brings the first foreign decimal separator into the current format; the text is written back
// with the caret at its end. Returns the text.
QString NormiereTrenner(QLineEdit *edit)
{
    // With the comma as the current separator, "0.64" becomes "0,64" while the user types. Only
    // one character is exchanged for another, so the length of the text does not change.
    QString text = edit->text();
    const QChar trenner = DecimalSeparator();
    const QChar fremd = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const int stelle = text.indexOf(fremd);
    if (stelle >= 0) {
        text[stelle] = trenner;
        // This runs inside the edit's own change handler. Unblocked, `setText` would call that
        // handler a second time from within itself.
        const QSignalBlocker sperre(edit);
        edit->setText(text);
        edit->setCursorPosition(int(text.size()));
    }
    return text;
}

// Reads a whole number or a floating-point number within [min, max].
std::optional<double> LiesWert(const QString &text, bool ganz, double min, double max)
{
    // Both bounds belong to the range. An empty result means "do not store": the callers then
    // colour the edit pink and leave the record alone. A whole number has to be readable as an
    // int, so an empty text or "12.5" is refused when `ganz` is set.
    double wert;
    if (ganz) {
        bool ok = false;
        wert = text.toInt(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        // A text that ends in a separator is still being typed.
        if (text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char('.')))
            return std::nullopt;
        const auto zahl = TextToFloat(text.trimmed());
        // NaN would pass the range test below, as both of its comparisons are false for it, and
        // infinity would pass a range without limits. Both are stopped here.
        if (!zahl || !std::isfinite(double(*zahl)))
            return std::nullopt;
        wert = double(*zahl);
    }
    if (wert < min || wert > max)
        return std::nullopt;
    return wert;
}

// `Zahltext` writes a number as `FloatToText` gives it, for coordinates and start values.
// `Festtext` keeps two decimals, as in the form texts "2,00" and "0,00".
QString Zahltext(double wert) { return FloatToText(wert); }
QString Festtext(double wert) { return FloatToTextFixed(wert, 15, 2); }

// Sets an edit's text as typing would: its change handler runs when the text changes.
void SetzeText(QWidget *w, const QString &text)
{
    // Qt sends `textChanged` only when the text differs. Showing a value that already stands in
    // the edit therefore stores nothing and draws no preview. Null and widgets that are not edits
    // are passed over.
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(text);
        ZeigeAnfang(edit);
    }
}

// The counterpart of `SetzeText` for twins: the value has already been checked and stored by the
// caller, so the twin's handler must not run and send it back.
void SetzeStill(QWidget *w, const QString &text)
{
    // The twin the user types into holds the text already: it keeps its caret (set again, the
    // caret went to the start, and "6001" typed read "1006").
    if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->text() != text) {
        const QSignalBlocker sperre(edit);
        edit->setText(text);
        ZeigeAnfang(edit);
    }
}

// The index is brought into the list's range, so a record with a value beyond the end selects the
// last item: 9 in a list of eight items becomes 7. The inner block releases the signals before the
// font is fitted.
void SetzeIndexStill(QWidget *w, int index)
{
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        {
            const QSignalBlocker sperre(combo);
            combo->setCurrentIndex(std::clamp(index, 0, std::max(combo->count() - 1, 0)));
        }
        // The font follows the item shown, as it does when the user chooses it.
        PasseListeAn(combo);
    }
}

// Works for check boxes and radio buttons alike. Setting one radio button also lets Qt clear the
// others of its exclusive group, but only the signals of the button given are blocked.
void SetzeHakenStill(QWidget *w, bool an)
{
    if (auto *box = qobject_cast<QAbstractButton *>(w)) {
        const QSignalBlocker sperre(box);
        box->setChecked(an);
    }
}

// The formula editors and the third-parameter window; while one does not exist, the buttons
// that open it stay hidden.
TForm35 *Formeleditor() { return Form35; }
TForm38 *Ljapunoweditor() { return Form38; }
TLjapDlg *Drittparameterfenster() { return LjapDlg; }

// The text in the editor comes first, since it may have been changed after the record was written.
// `ersatz`, usually the record's text, is used while the editor or that edit has not been built.
QString EditorText(const char *name, const QString &ersatz)
{
    if (QWidget *editor = Formeleditor())
        if (auto *edit = GibElementFallsGebaut<QLineEdit>(editor, QLatin1String(name)))
            return edit->text();
    return ersatz;
}

bool EditorReell()
{
    // Page 1 of the editor holds the pair of real formulas, page 0 the complex one. Without an
    // editor `xStep` of record 41 tells the same, the value from which `PruefeKomplexeFormel` also
    // chooses the page.
    if (TForm35 *editor = Formeleditor())
        return editor->PageControl1->currentIndex() == 1;
    return Funktionsspeicher[41].xStep != 0;
}

// ---- The controls, as data -------------------------------------------------------------------

struct TElement
{
    char art;           // G group, F frame, E edit, L label, C check box, O combo, B tool
                        // button, P push button, R radio button, S slider, W colour swatch
    const char *name;
    const char *eltern; // null: the panel itself
    // Relative to the parent named in the row, in pixels, and not to the window.
    QRect platz;
    const char *text;   // German form text
    bool verborgen;     // stays hidden until its part of the program exists
};

// The main window's fractal panel (inside Panel4, below the type tabs).
const TElement kHauptpanel[] = {
    {'G', "GroupBox10", nullptr, {4, 34, 276, 78}, " Vorgaben ", false},
    {'L', "Label14", "GroupBox10", {6, 22, 64, 18}, "Schritte", false},
    {'E', "Edit5", "GroupBox10", {70, 20, 50, 22}, "200", false},
    {'L', "Label9", "GroupBox10", {126, 22, 12, 18}, "b", false},
    {'E', "Edit6", "GroupBox10", {140, 20, 44, 22}, "128", false},
    {'C', "CheckBox1", "GroupBox10", {192, 20, 80, 22}, "invers", false},
    {'L', "Label22", "GroupBox10", {6, 50, 64, 18}, "Formel", false},
    {'P', "ButtonEdit", "GroupBox10", {218, 48, 52, 24}, "...", true},
    {'G', "GroupBox14", nullptr, {4, 34, 276, 78}, " Vorgaben ", false},
    {'L', "Label18", "GroupBox14", {6, 22, 122, 18}, "Schritte:  Vorlauf", false},
    {'E', "Edit9", "GroupBox14", {130, 20, 40, 22}, "6", false},
    {'L', "Label21", "GroupBox14", {176, 22, 36, 18}, "max.", false},
    {'E', "Edit8", "GroupBox14", {214, 20, 54, 22}, "36", false},
    {'L', "Label23", "GroupBox14", {6, 50, 64, 18}, "Formel", false},
    {'O', "ComboBox4", "GroupBox14", {70, 48, 144, 24}, nullptr, false},
    {'P', "FormeleditLjapButton", "GroupBox14", {218, 48, 52, 24}, "...", true},
    {'G', "GroupBox9", nullptr, {4, 116, 276, 52}, " Startwert z  ", false},
    {'L', "LabelZx", "GroupBox9", {6, 24, 30, 18}, "z.x", false},
    {'E', "Edit11", "GroupBox9", {38, 22, 92, 22}, "0", false},
    {'L', "LabelZy", "GroupBox9", {142, 24, 30, 18}, "z.y", false},
    {'E', "Edit12", "GroupBox9", {174, 22, 92, 22}, "0,64", false},
    {'G', "GroupBox6", nullptr, {4, 116, 276, 52}, " Julia Konstante c  ", false},
    {'L', "LabelCx", "GroupBox6", {6, 24, 30, 18}, "c.x", false},
    {'E', "Edit4", "GroupBox6", {38, 22, 92, 22}, "0", false},
    {'L', "LabelCy", "GroupBox6", {142, 24, 30, 18}, "c.y", false},
    {'E', "Edit7", "GroupBox6", {174, 22, 92, 22}, "0,64", false},
    {'G', "GroupBox8", nullptr, {4, 116, 276, 52}, " Sequenz ", false},
    {'L', "Label15", "GroupBox8", {6, 24, 70, 18}, "a, b oder", false},
    {'E', "EditZustaende", "GroupBox8", {80, 22, 140, 22}, "bbaba", false},
    {'B', "SpeedButton232", "GroupBox8", {226, 22, 40, 22}, "c", true},
    {'G', "GroupBox7", nullptr, {4, 172, 153, 145}, " Vorschau ", false},
    // " Beispiele, Hilfe" of each type: the web buttons (the example buttons come with the
    // examples).
    {'G', "GroupBox13", nullptr, {161, 172, 119, 145}, " Beispiele, Hilfe", false},
    {'B', "SpeedButton273", "GroupBox13", {4, 60, 111, 24}, "WIKIPEDIA", false},
    {'B', "SpeedButton274", "GroupBox13", {4, 88, 111, 24}, "Web-Hilfe", false},
    {'B', "SpeedButton275", "GroupBox13", {4, 116, 111, 24}, "Galerie", false},
    {'G', "GroupBox15", nullptr, {161, 172, 119, 145}, " Beispiele, Hilfe", false},
    {'B', "SpeedButton270", "GroupBox15", {4, 60, 111, 24}, "WIKIPEDIA", false},
    {'B', "SpeedButton271", "GroupBox15", {4, 88, 111, 24}, "Web-Hilfe", false},
    {'B', "SpeedButton272", "GroupBox15", {4, 116, 111, 24}, "Galerie", false},
    {'G', "GroupBox11", nullptr, {161, 172, 119, 145}, " Beispiele, Hilfe", false},
    {'B', "SpeedButton268", "GroupBox11", {4, 60, 111, 24}, "WIKIPEDIA", false},
    {'B', "SpeedButton269", "GroupBox11", {4, 88, 111, 24}, "Web-Hilfe", false},
    {'B', "SpeedButton267", "GroupBox11", {4, 116, 111, 24}, "Galerie", false},
    // The colour options come with the colour tabs.
    {'F', "TabControl2", nullptr, {4, 322, 276, 236}, nullptr, true},
    {'G', "GroupBox12", "TabControl2", {0, 22, 276, 212}, " Farboptionen  ", false},
    {'R', "RadioButton1", "GroupBox12", {6, 18, 80, 20}, "1 Farbe", false},
    {'R', "RadioButton3", "GroupBox12", {90, 18, 84, 20}, "2 Farben", false},
    {'R', "RadioButton2", "GroupBox12", {178, 18, 90, 20}, "4 Farben", false},
    {'W', "Shape1", "GroupBox12", {6, 42, 24, 20}, nullptr, false},
    {'W', "Shape3", "GroupBox12", {34, 42, 24, 20}, nullptr, false},
    {'W', "Shape4", "GroupBox12", {62, 42, 24, 20}, nullptr, false},
    {'W', "Shape5", "GroupBox12", {90, 42, 24, 20}, nullptr, false},
    {'W', "Shape14", "GroupBox12", {6, 42, 24, 20}, nullptr, false},
    {'W', "Shape15", "GroupBox12", {34, 42, 24, 20}, nullptr, false},
    {'W', "Shape18", "GroupBox12", {6, 42, 24, 20}, nullptr, false},
    {'C', "CheckBox3", "GroupBox12", {180, 42, 90, 20}, "linear", false},
    {'L', "Label16", "GroupBox12", {6, 70, 60, 18}, "Dichte", false},
    {'S', "TrackBar1", "GroupBox12", {70, 70, 140, 20}, nullptr, false},
    {'E', "Edit2", "GroupBox12", {216, 68, 52, 22}, "100", false},
    {'L', "Label17", "GroupBox12", {6, 98, 60, 18}, "Wechsel", false},
    {'S', "TrackBar2", "GroupBox12", {70, 98, 140, 20}, nullptr, false},
    {'E', "Edit3", "GroupBox12", {216, 96, 52, 22}, "0", false},
    {'L', "Label24", "GroupBox12", {6, 126, 60, 18}, "Ränder", false},
    {'S', "TrackBar4", "GroupBox12", {70, 126, 140, 20}, nullptr, false},
    {'E', "Edit10", "GroupBox12", {216, 124, 52, 22}, "2,00", false},
    {'L', "Label25", "GroupBox12", {6, 126, 60, 18}, "Grenze λ", false},
    {'S', "TrackBar5", "GroupBox12", {70, 126, 140, 20}, nullptr, false},
    {'E', "EditLambda", "GroupBox12", {216, 124, 52, 22}, "0,00", false},
};

// The graph window's fractal panels: picture size and rotation on "Seitenverhältnis", the
// presentation panel PanelG8.
const TElement kGrafikpanel[] = {
    {'L', "LabelMal", "Troupbox7", {58, 25, 12, 18}, "x", false},
    {'L', "LabelCm7", "Troupbox7", {122, 25, 26, 18}, "cm", false},
    {'R', "KRadioButton", "Troupbox7", {156, 21, 90, 20}, "keine", false},
    {'R', "RRadioButton", "Troupbox7", {156, 41, 90, 20}, "rechts", false},
    {'R', "LRadioButton", "Troupbox7", {156, 61, 90, 20}, "links", false},
    {'G', "GroupBox10", "TabControl2", {0, 20, 204, 66}, " Vorgaben ", false},
    {'L', "Label24", "GroupBox10", {4, 17, 44, 16}, "Schritte", false},
    {'E', "Edit9", "GroupBox10", {50, 15, 44, 20}, "200", false},
    {'L', "Label26", "GroupBox10", {98, 17, 10, 16}, "b", false},
    {'E', "Edit8", "GroupBox10", {110, 15, 38, 20}, "128", false},
    {'C', "CheckBox4", "GroupBox10", {150, 15, 52, 20}, "invers", false},
    {'O', "ComboBox9", "GroupBox10", {4, 40, 150, 22}, nullptr, false},
    {'G', "GroupBox14", "TabControl2", {0, 20, 204, 66}, " Vorgaben ", false},
    {'L', "Label30", "GroupBox14", {4, 17, 44, 16}, "Vorlauf", false},
    {'E', "Edit12", "GroupBox14", {50, 15, 36, 20}, "6", false},
    {'L', "Label31", "GroupBox14", {90, 17, 50, 16}, "Schritte", false},
    {'E', "Edit13", "GroupBox14", {142, 15, 52, 20}, "36", false},
    {'O', "ComboBox10", "GroupBox14", {4, 40, 150, 22}, nullptr, false},
    {'B', "SpeedButton31", "GroupBox14", {158, 40, 40, 22}, "...", true},
    {'G', "GroupBox9", "TabControl2", {208, 20, 226, 66}, " Julia Konstante ", false},
    {'L', "Label27", "GroupBox9", {4, 17, 26, 16}, "c.x", false},
    {'E', "Edit16", "GroupBox9", {32, 15, 80, 20}, "0", false},
    {'L', "Label28", "GroupBox9", {116, 17, 26, 16}, "c.y", false},
    {'E', "Edit17", "GroupBox9", {142, 15, 80, 20}, "0,64", false},
    {'G', "GroupBox11", "TabControl2", {208, 20, 226, 66}, " Sequenz ", false},
    {'L', "Label29", "GroupBox11", {4, 17, 80, 16}, "a, b oder", false},
    {'E', "EditZustaende", "GroupBox11", {4, 38, 170, 20}, "bbaba", false},
    {'B', "SpeedButton232", "GroupBox11", {178, 38, 40, 20}, "c", true},
    {'F', "Panel6", nullptr, {440, 2, 107, 81}, nullptr, false},
    {'L', "GBox", "Panel6", {0, 3, 107, 74}, nullptr, false},
    // The example tips of the presentation come with the examples.
    {'F', "TabControl1", nullptr, {0, 0, 10, 10}, nullptr, true},
};

// Makes the control for a table letter as a child of `eltern`, which then owns it. A letter not
// listed gives a plain widget, so the caller gets a usable pointer in any case.
QWidget *NeuesElement(char art, QWidget *eltern)
{
    switch (art) {
    case 'G': return new QGroupBox(eltern);
    case 'F': {
        auto *rahmen = new QFrame(eltern);
        rahmen->setFrameShape(QFrame::NoFrame);
        return rahmen;
    }
    case 'E': return new QLineEdit(eltern);
    case 'L': return new QLabel(eltern);
    case 'C': return new QCheckBox(eltern);
    case 'O': return new QComboBox(eltern);
    case 'B': return new QToolButton(eltern);
    case 'P': return NeuerKnopf(eltern);
    case 'R': return new QRadioButton(eltern);
    case 'S': return new QSlider(Qt::Horizontal, eltern);
    case 'W': return new TFormShape(eltern);
    default: return new QWidget(eltern);
    }
}

// A null text leaves the control as it is. The texts are UTF-8 because of captions such as
// "Ränder" and "Grenze λ". For edits this happens before the change handlers are connected, so the
// start texts write nothing into the records.
void SetzeFormtext(QWidget *w, const char *text)
{
    if (!text)
        return;
    const QString t = QString::fromUtf8(text);
    if (auto *g = qobject_cast<QGroupBox *>(w))
        g->setTitle(t);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(t);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(t);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(t);
}

// Creates the controls of a table under `wurzel` that are not there yet; `finde` looks a name
// up among the panel's controls, `uebernimm` among the window's hidden stand-ins.
template <typename Finde, typename Uebernimm>
void ErzeugeAusTabelle(QWidget *wurzel, const TElement *anfang, const TElement *ende, Finde finde,
                       Uebernimm uebernimm)
{
    // The rows are worked in order, and a parent is looked up among what exists by then. A group
    // must therefore stand before its contents in the table; a row whose parent cannot be found is
    // left out.
    for (const TElement *e = anfang; e != ende; ++e) {
        QWidget *eltern = e->eltern ? finde(e->eltern) : wurzel;
        if (!eltern)
            continue;
        if (QWidget *da = GibElementFallsGebaut<QWidget>(eltern, QLatin1String(e->name), Qt::FindDirectChildrenOnly);
            da && da->property("fraktalpanel").toBool())
            continue;
        QWidget *w = uebernimm(e->name, e->art);
        if (!w)
            w = NeuesElement(e->art, eltern);
        w->setParent(eltern);
        w->setObjectName(QLatin1String(e->name));
        w->setProperty("fraktalpanel", true);
        w->setGeometry(e->platz);
        SetzeFormtext(w, e->text);
        // An edit's start text is a valid value: it shows so, as after any input.
        if (e->art == 'E')
            Faerbe(w, kGruen);
        // Needed for controls taken over as well: Qt hides a widget when `setParent` is called, so
        // without this line it would stay invisible in its new group.
        w->setVisible(!e->verborgen);
    }
}

// The type of a table's control matches a stand-in of the module table.
bool PasstZu(QWidget *w, char art)
{
    // Only groups, radio buttons, tool buttons and labels are ever taken over. For other letters,
    // edits and lists among them, the answer is false and a new control is made.
    switch (art) {
    case 'G': return qobject_cast<QGroupBox *>(w);
    case 'R': return qobject_cast<QRadioButton *>(w);
    case 'B': return qobject_cast<QToolButton *>(w);
    case 'L': return qobject_cast<QLabel *>(w);
    default: return false;
    }
}

// ---- Handlers of the main panel ----------------------------------------------------------------

// The record edits: text check, twin, field, info cell.
struct TSatzfeld
{
    const char *name;
    // Whether the text must be a whole number. If not, a foreign decimal separator is exchanged
    // before the text is read.
    bool ganz;
    double min, max;
    // Writes the checked value into its record. It looks up the current type when it is called,
    // not when the table is built.
    void (*speichere)(double);
    // Name of the edit in the graph window that shows the same value.
    const char *zwilling;
    // Column and row of the cell in the info table that shows the text behind `praefix`, for
    // instance "nmax = 200".
    int spalte, zeile;
    const char *praefix;
    bool nurJulia; // marks the picture only while the Julia set is shown
};

// "Edit5" and "Edit6" go through `Aktuell()`, so Mandelbrot and Julia keep separate step counts
// and escape radii although they share the edits. The Julia constant belongs to record 42 whatever
// type is shown. The names in the twin column must agree with the rows of `kZwillingsfelder`,
// which lead back the other way.
const TSatzfeld kSatzfelder[] = {
    {"Edit5", true, kKleinsteIterationen, kHoechsteIterationen, [](double v) { Funktionsspeicher[Aktuell()].astep = v; }, "Edit9", 1, 1, "nmax = ", false},
    {"Edit6", true, kKleinsterFluchtradius, kGroessterFluchtradius, [](double v) { Funktionsspeicher[Aktuell()].bstep = v; }, "Edit8", 2, 1, "b = ", false},
    {"Edit4", false, -kUnendlich, kUnendlich, [](double v) { Funktionsspeicher[42].avon = v; }, "Edit16", 1, 2, "cx = ", true},
    {"Edit7", false, -kUnendlich, kUnendlich, [](double v) { Funktionsspeicher[42].abis = v; }, "Edit17", 2, 2, "cy = ", true},
    {"Edit9", true, kKleinsteVorlaeufe, kHoechsteVorlaeufe, [](double v) { Funktionsspeicher[43].astep = v; }, "Edit12", 1, 1, "n1 = ", false},
    {"Edit8", true, kKleinsteSummenlaeufe, kHoechsteSummenlaeufe, [](double v) { Funktionsspeicher[Aktuell()].bstep = v; }, "Edit13", 2, 1, "n2 = ", false},
};

// Typing 200 into "Edit5" in Mandelbrot mode colours it green, shows "200" in the graph window's
// "Edit9", stores 200 in `astep` of record 41 and writes "nmax = 200" into cell (1, 1). Then the
// caption, the preview and the out-of-date mark follow. The value is stored before the caption and
// the preview, because both read the records.
void Satzfeldaenderung(const TSatzfeld &f)
{
    QLineEdit *edit = HauptEdit(f.name);
    if (!edit)
        return;
    const QString text = f.ganz ? edit->text() : NormiereTrenner(edit);
    const auto wert = LiesWert(text, f.ganz, f.min, f.max);
    // A refused text ends the handler before anything is touched: record, twin, info table and
    // pictures still show the last valid value, and only the pink edit differs.
    if (!wert) {
        Faerbe(edit, kRosa);
        return;
    }
    Faerbe(edit, kGruen);
    // The twin is set silently. With its signals on, `Zwillingsaenderung` would send the same text
    // straight back here.
    if (QLineEdit *zwilling = GrafikEdit(f.zwilling)) {
        SetzeStill(zwilling, text);
        Faerbe(zwilling, kGruen);
    }
    f.speichere(*wert);
    SetzeInfozelle(f.spalte, f.zeile, QString::fromLatin1(f.praefix) + text);
    bl();
    Vorschau();
    // The Julia constant does not enter the Mandelbrot or Lyapunov picture, so editing it while
    // one of those is shown leaves that picture valid.
    if (!f.nurJulia || Modusnummer == mdJulia)
        MarkiereFraktalbildVeraltet();
}

// The start value z0: checked like the other number edits (both separators, green or pink),
// stored only when valid.
void Startwertaenderung(const char *name, double TFunktionSpeicher::*feld)
{
    QLineEdit *edit = HauptEdit(name);
    if (!edit)
        return;
    const auto wert = LiesWert(NormiereTrenner(edit), false, -kUnendlich, kUnendlich);
    if (!wert) {
        Faerbe(edit, kRosa);
        return;
    }
    Faerbe(edit, kGruen);
    // The member pointer picks the part of z0: `avon` for "Edit11", `abis` for "Edit12". The start
    // value has no twin in the graph window's panel, so nothing is mirrored.
    Funktionsspeicher[41].*feld = *wert;
    Vorschau();
    // The start value changes the Mandelbrot picture as the other settings do.
    MarkiereFraktalbildVeraltet();
}

// A non-empty text of the letters a, b and c only; colours the edit as it checks.
bool PruefeSequenz(QLineEdit *edit)
{
    // Case matters: "A" is refused. The first foreign letter ends the check, so "abxa" turns pink
    // at the x even though the letters before it had set green.
    const QString text = edit->text();
    if (text.isEmpty()) {
        Faerbe(edit, kRosa);
        return false;
    }
    for (const QChar ch : text) {
        if (ch != QLatin1Char('a') && ch != QLatin1Char('b') && ch != QLatin1Char('c')) {
            Faerbe(edit, kRosa);
            return false;
        }
        Faerbe(edit, kGruen);
    }
    return true;
}

// Runs for a sequence typed here, sent over from the graph window or shown by `FraktalUpdate`.
// While the text is empty or holds a foreign letter, the record keeps the last valid sequence.
void EditZustaendeChange()
{
    QLineEdit *edit = HauptEdit("EditZustaende");
    if (!edit || !PruefeSequenz(edit))
        return;
    const QString folge = edit->text();
    if (QLineEdit *zwilling = GrafikEdit("EditZustaende")) {
        SetzeStill(zwilling, folge);
        Faerbe(zwilling, kGruen);
    }
    // The edits of the Lyapunov editor are set with their handlers active. Setting the same
    // sequence back from there would change no text and so send no further signal.
    if (QWidget *editor = Ljapunoweditor())
        for (const char *name : {"EditZustaende", "EditZustaende2", "Edit1", "Edit9"})
            SetzeText(GibElement<QLineEdit>(editor, QLatin1String(name)), folge);
    Funktionsspeicher[43].Zustand = folge;
    SetzeInfozelle(1, 2, folge);
    // The sequence takes only the first cell of this row. The second may still hold the "cy" value
    // of a Julia set and is emptied.
    SetzeInfozelle(2, 2, QString());
    bl();
    Vorschau();
    MarkiereFraktalbildVeraltet();
}

// The main window's option box, mirrored to the graph window's; the preview is redrawn.
void CheckBox1Click()
{
    const auto *box = Fraktalelement<QCheckBox>("CheckBox1");
    if (!box)
        return;
    SetzeHakenStill(GibElement<QWidget>(Graphik, "CheckBox4"), box->isChecked());
    // Mandelbrot and Julia share the option, so both records are written and a type switch keeps
    // it. The handler hangs on `toggled`, so it also runs when the graph window's box or
    // `FraktalUpdate` sets this one.
    Funktionsspeicher[41].id = Funktionsspeicher[42].id = box->isChecked() ? 1 : 0;
    Vorschau();
    MarkiereFraktalbildVeraltet();
}

// The colour edits: density, shift, the smoothing base and the Lyapunov limit.
void SetzeSchieberStill(const char *name, int wert)
{
    // Blocked, so that the slider merely follows the edit. Its own handler would otherwise turn
    // the slider's coarser position back into a text.
    if (auto *schieber = Fraktalelement<QSlider>(name)) {
        const QSignalBlocker sperre(schieber);
        schieber->setValue(wert);
    }
}

// One handler for the four colour edits, told apart by name. "Edit2" is the density, kept as a
// period; "Edit3" is the shift in percent of that period; "Edit10" is the smoothing base;
// "EditLambda" is the limit of the Lyapunov colours.
void Farbeditaenderung(const char *name)
{
    QLineEdit *edit = HauptEdit(name);
    if (!edit)
        return;
    const QString n = QString::fromLatin1(name);
    const bool ganz = n == QLatin1String("Edit2") || n == QLatin1String("Edit3");
    const QString text = ganz ? edit->text() : NormiereTrenner(edit);
    std::optional<double> wert;
    // The lower bound here and both bounds of the limit below lie a trace outside the intended
    // range, so that the edge values 1.01, -0.1 and 0.9 are accepted even if they are not exact in
    // binary.
    if (n == QLatin1String("Edit10"))
        wert = LiesWert(text, false, 1.00999, 6);
    else if (n == QLatin1String("EditLambda"))
        wert = LiesWert(text, false, -0.100001, 0.900001);
    else
        wert = LiesWert(text, true, 0, 101);
    if (!wert) {
        Faerbe(edit, kRosa);
        return;
    }
    Faerbe(edit, kGruen);
    TFunktionSpeicher &m = Funktionsspeicher[41];
    // The colour tab in front decides which pair of record 41 is meant: `bvon` and `bbis` for the
    // outer colours, `cvon` and `cbis` for the inner ones. The two references below write straight
    // into the record.
    const bool innen = Farbseite() == 1;
    double &periode = innen ? m.cvon : m.bvon;
    double &offset = innen ? m.cbis : m.bbis;
    // Density and shift are rounded views of the period and the offset: a text that shows the
    // stored value (the panel showing a document or an example) leaves the record as it is.
    if (n == QLatin1String("Edit2")) {
        SetzeSchieberStill("TrackBar1", int(*wert));
        if (GibDichte(periode) != int(*wert)) {
            periode = GibPeriode(int(*wert));
            // The offset is stored as a length, not as a percentage, so it has to be worked out
            // again when the period changes. With a shift of 25 and a new period of 8 it becomes
            // 25 * 8 / 100 = 2. A shift that cannot be read counts as 0.
            const auto wechsel = LiesWert(HauptEdit("Edit3") ? HauptEdit("Edit3")->text() : QString(), true, 0, 101);
            offset = wechsel.value_or(0) * periode / 100;
        }
    } else if (n == QLatin1String("Edit3")) {
        SetzeSchieberStill("TrackBar2", int(*wert));
        if (GibWechsel(offset, periode) != int(*wert))
            offset = *wert * periode / 100;
    } else if (n == QLatin1String("Edit10")) {
        m.Takut = *wert;
        // The slider runs on a logarithmic scale: 2,00 gives 300 * ln(20), about 898.7, so
        // position 899. A base of 5 gives 1174, the end of the slider's range; for larger bases up
        // to 6 the slider stays at its end while the record holds the typed value.
        SetzeSchieberStill("TrackBar4", int(Round(300 * std::log(10 * *wert))));
    } else {
        // Moves the range from -0.1 to 0.9 onto the slider's 0 to 100: a limit of 0,00 stands at
        // 10 and 0,90 at 100.
        SetzeSchieberStill("TrackBar5", int(Round(100 * *wert + 10)));
        Funktionsspeicher[47].Takut = *wert;
    }
    // These settings change the colouring and not the iteration, so the counts stored by the last
    // preview are used again.
    Vorschau(true);
    MarkiereFraktalbildVeraltet();
}

// This list is a member of the main window and not a row of the table, which is why it is not
// looked up by name. Mandelbrot and Julia share it.
QComboBox *Formelliste() { return Form1 ? Form1->ComboBox3 : nullptr; }

// ---- Handlers of the graph window's panels -----------------------------------------------------

struct TZwillingsfeld
{
    const char *name;
    bool ganz;
    double min, max;
    // Name of the edit in the main window that receives the text; its handler does the storing.
    const char *haupt;
};

// The way back for the twin column of `kSatzfelder`: "Edit9" here leads to "Edit5", whose row
// there names "Edit9". A pair changed in one table has to be changed in the other.
const TZwillingsfeld kZwillingsfelder[] = {
    {"Edit9", true, kKleinsteIterationen, kHoechsteIterationen, "Edit5"},
    {"Edit8", true, kKleinsterFluchtradius, kGroessterFluchtradius, "Edit6"},
    {"Edit12", true, 1, kHoechsteVorlaeufe, "Edit9"},
    {"Edit13", true, kKleinsteSummenlaeufe, kHoechsteSummenlaeufe, "Edit8"},
    {"Edit16", false, -kUnendlich, kUnendlich, "Edit4"},
    {"Edit17", false, -kUnendlich, kUnendlich, "Edit7"},
};

// Checks the text only to colour the edit and to keep a half-typed number away from the main
// window. Record, info table, preview and the mark on the picture are left to `Satzfeldaenderung`,
// which runs when the main edit's text changes.
void Zwillingsaenderung(const TZwillingsfeld &f)
{
    QLineEdit *edit = GrafikEdit(f.name);
    if (!edit)
        return;
    const QString text = f.ganz ? edit->text() : NormiereTrenner(edit);
    if (!LiesWert(text, f.ganz, f.min, f.max)) {
        Faerbe(edit, kRosa);
        return;
    }
    Faerbe(edit, kGruen);
    // The main edit's handler mirrors the text back with `SetzeStill`, which leaves an edit alone
    // that already holds it. So the caret stays where the user is typing.
    SetzeText(HauptEdit(f.haupt), text);
}

// Passes a valid sequence on to the main window's edit, whose `EditZustaendeChange` stores it.
void GrafikEditZustaendeChange()
{
    QLineEdit *edit = GrafikEdit("EditZustaende");
    if (edit && PruefeSequenz(edit))
        SetzeText(HauptEdit("EditZustaende"), edit->text());
}

// 0 stands for a missing list or a text that is not a whole number; `PasseVorschaugroessenAn` then
// leaves the preview boxes alone.
int Groessentext(QComboBox *combo)
{
    bool ok = false;
    const int wert = combo ? combo->currentText().toInt(&ok) : 0;
    return ok ? wert : 0;
}

// The picture size lists' handler; without `vorschau` it draws no preview: its caller (a layout
// switch, a Reset, an open) asks for the one preview of the boxes it leaves.
void Groessenaenderung(QObject *Sender, bool breite, bool vorschau = true)
{
    if (!Graphik || !Form1)
        return;
    TGraphik &g = *Graphik;
    // Each dimension has two lists with matching positions, whole centimetres and half that size:
    // position 7 is 10 in the one and 5 in the other. Copying the index therefore keeps them
    // together.
    QComboBox *cm = breite ? g.ComboBox5 : g.ComboBox6;
    QComboBox *halb = breite ? g.ComboBox7 : g.ComboBox8;
    // The half list leads only when it is the sender. Any other sender, the null of
    // `PasseBildbreiteAn` and `PasseBildhoeheAn` included, makes the whole-centimetre list the
    // source.
    if (Sender == halb)
        SetzeIndexStill(cm, halb->currentIndex());
    else
        SetzeIndexStill(halb, cm->currentIndex());
    MarkiereFraktalbildVeraltet();
    QComboBox *achse = breite ? g.ComboBox2 : g.ComboBox1;
    // The height is passed on to its axis list whatever module is shown, the width only while
    // "Fraktale" is.
    if (!breite || Form1->TabSet1->currentIndex() == mFraktale) {
        // Without this test an index beyond the end of the axis list would be clamped to its last
        // item, a length nobody chose. The list is set silently, so its handler is called directly
        // below.
        if (achse->count() > cm->currentIndex())
            SetzeIndexStill(achse, cm->currentIndex());
        if (breite)
            g.ComboBox2Change(&g);
        else
            g.ComboBox1Change(&g);
    }
    // The boxes take the new proportions before the preview is drawn into them.
    PasseVorschaugroessenAn();
    // The flag is set while messages are processed, so that handlers running in between draw no
    // preview. Without `vorschau` the former state is put back afterwards. Otherwise
    // `EinmalZeichnen` uses up the flag, except during an open, where nothing is drawn here and
    // the flag stays set. `oeffnenmode` holds for one call and is cleared at the end.
    const bool gewuenscht = Form1->boxzeichnen;
    Form1->boxzeichnen = true;
    VerarbeiteNachrichten();
    if (!vorschau)
        Form1->boxzeichnen = gewuenscht;
    else if (!Form1->oeffnenmode)
        EinmalZeichnen();
    Form1->oeffnenmode = false;
}

void FuelleGroessen(QComboBox *combo, bool halb, int start)
{
    // A list that already has items keeps them and its choice, so this only ever does the first
    // filling.
    if (!combo || combo->count() > 0)
        return;
    // Gives 28 items in either form, 3 to 30 or 1.5 to 15. Position i holds i + 3, or half of
    // that, and the common positions rest on this.
    for (int i = 3; i <= 30; ++i)
        combo->addItem(halb ? QString::number(i / 2.0) : QString::number(i));
    combo->setCurrentIndex(start);
}

// Uses `textChanged` and not `textEdited`, so the handler also runs for texts the program sets;
// `SetzeText` depends on that. The edit is the context object, so the connection ends with it.
void VerbindeEdit(QLineEdit *edit, std::function<void()> handler)
{
    if (edit)
        QObject::connect(edit, &QLineEdit::textChanged, edit, [handler = std::move(handler)] { handler(); });
}

void FuelleListe(QComboBox *combo, std::initializer_list<const char *> eintraege)
{
    // A list that holds fewer items (the module table's stand-in holds one empty item) is
    // filled anew.
    if (!combo || combo->count() >= int(eintraege.size()))
        return;
    const QSignalBlocker sperre(combo);
    combo->clear();
    for (const char *e : eintraege)
        combo->addItem(QString::fromUtf8(e));
}

// A press on the presentation panel's preview.
class TVorschauklick : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        // The preview is a label and has no click signal, so the press is caught here and
        // consumed. Other events pass through to the label.
        if (ereignis->type() != QEvent::MouseButtonPress)
            return false;
        GBoxClick();
        return true;
    }
};

// The presentation panel follows the graph window's state.
class TPraesentationsbeobachter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        // One observer watches the graph window and the size group. Entering or leaving full
        // screen arrives as a window state change.
        if (ereignis->type() == QEvent::WindowStateChange || ereignis->type() == QEvent::Show)
            PasseFraktalpraesentationAn();
        else if (ereignis->type() == QEvent::Resize && Graphik && objekt == Graphik->Troupbox7) {
            QWidget *box = Graphik->Troupbox7;
            if (Graphik->PanelG8 && Graphik->PanelG8->isVisible()) {
                // The group ends 4 pixels before the presentation panel: with the group at x = 10
                // and the panel at x = 200 it becomes 186 wide. Comparing the width first matters,
                // as `resize` sends another Resize event to this filter; that one finds the width
                // right and stops.
                const int breite = Graphik->PanelG8->x() - box->x() - 4;
                if (breite > 0 && box->width() != breite)
                    box->resize(breite, box->height());
            }
            // The tab strip spans the box, so the longer caption of the Lyapunov diagram fits.
            if (QTabBar *leiste = box->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
                leiste->resize(box->width(), leiste->height());
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

// After `setText` the caret stands at the end, and a number longer than the edit would show only
// its tail. An edit with the focus is left alone, as the caret belongs to the user there.
void ZeigeAnfang(QLineEdit *edit)
{
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

QWidget *Fraktalbehaelter()
{
    return Form1 ? Form1->Panel4 : nullptr;
}

// The property is set when the building begins, so the answer is already true for code that runs
// while the panels are being made.
bool FraktalpanelsGebaut()
{
    return Form1 && Form1->Panel4 && Form1->Panel4->property("fraktalpanels").toBool();
}

namespace {

// The formula list of the escape-time fractals and the map list of the Lyapunov diagrams, in
// the main window's panel and in the graph window's presentation panel alike.
const std::initializer_list<const char *> kFormelnamen = {
    "1. Mandelbrot", "2. Mandelbrot (^3)", "3. Mandelbrot (^4)", "4. Mandelbar",
    "5. Burning Ship", "6. Magnet I", "7. Manowar", "8. Formeleditor"};
// The position of an entry is the value stored in the records, here `Modus` of record 47 and for
// the list above `Staerke` of record 41. The order is therefore fixed. Entry 3 here and entry 7
// above are the users' own formulas and are tested for by number in this code.
const std::initializer_list<const char *> kAbbildungsnamen = {
    "Logistische Gleichung", "Sinusquadrat einfach", "Sinusquadrat Ziduvu", "Eigene Formel"};

// The main window's fractal panel: its controls from the table, lists, web buttons, edits and
// their handlers.
void ErzeugeHauptpanel(QWidget *panel)
{
    // The main window: take over the hidden stand-ins of the module table (direct children of
    // the window), never controls of other panels with the same names.
    const auto uebernimmHaupt = [](const char *name, char art) -> QWidget * {
        QWidget *w = GibElementFallsGebaut<QWidget>(Form1, QLatin1String(name), Qt::FindDirectChildrenOnly);
        return w && PasstZu(w, art) ? w : nullptr;
    };
    ErzeugeAusTabelle(panel, std::begin(kHauptpanel), std::end(kHauptpanel),
                      [](const char *name) { return Fraktalelement(name); }, uebernimmHaupt);
    if (QWidget *farben = Fraktalelement("TabControl2")) {
        QTabBar *leiste = ErzeugeReiterleiste(farben, QStringList(2));
        leiste->setTabText(0, QStringLiteral("Außenfarben"));
        leiste->setTabText(1, QStringLiteral("Innenfarben"));
        // The tabs take their full height; the colour options start right below them.
        const int hoehe = std::max(leiste->height(), leiste->sizeHint().height());
        leiste->resize(leiste->width(), hoehe);
        // The options get what the tab bar leaves of the frame: in a frame 236 high with a bar of
        // 24 they start at 24 and are 212 high.
        if (QWidget *optionen = Fraktalelement("GroupBox12"))
            optionen->setGeometry(optionen->x(), hoehe, optionen->width(),
                                  farben->height() - hoehe);
    }
    if (QComboBox *formeln = Formelliste()) {
        // The window's own list is moved into the gap the table leaves between the label "Formel"
        // and the "..." button. `setParent` hides it, so it has to be shown again.
        formeln->setParent(Fraktalelement("GroupBox10"));
        formeln->setGeometry(70, 48, 144, 24);
        formeln->show();
        FuelleListe(formeln, kFormelnamen);
        // `activated` is sent for a choice of the user and not for an index set by the program, so
        // showing a record does not run `ComboBox3Change`.
        QObject::connect(formeln, &QComboBox::activated, formeln, [formeln] { ComboBox3Change(formeln); });
    }
    FuelleListe(Fraktalelement<QComboBox>("ComboBox4"), kAbbildungsnamen);
    // The web buttons (glyphs of the main window's table): the address goes into the hint for
    // the opening, then the tooltip returns.
    const struct
    {
        const char *name;
        int adresse;       // entry of the address, or 0 for the help base + `seite`
        const char *seite;
        int hinweis;
    } webknoepfe[] = {{"SpeedButton273", 944, nullptr, 883}, {"SpeedButton274", 0, "/f_man.html", 61},
                      {"SpeedButton275", 0, "/galerie4.html", 526}, {"SpeedButton270", 945, nullptr, 883},
                      {"SpeedButton271", 0, "/f_jul.html", 61}, {"SpeedButton272", 0, "/galerie4.html", 526},
                      {"SpeedButton268", 943, nullptr, 883}, {"SpeedButton269", 0, "/f_lja.html", 61},
                      {"SpeedButton267", 0, "/galerie5.html", 526}};
    for (const auto &w : webknoepfe)
        if (auto *knopf = Fraktalelement<QToolButton>(w.name)) {
            knopf->setToolTip(Sprachtext(w.hinweis));
            // The row is captured by copy, because the array is local and gone by the time a
            // button is clicked.
            QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf, w] {
                knopf->setToolTip(w.adresse ? Sprachtext(w.adresse)
                                            : Sprachtext(521) + QString::fromLatin1(w.seite));
                OeffneSpeedButtonHinweis(knopf);
                knopf->setToolTip(Sprachtext(w.hinweis));
            });
        }
    // The info table's menu entries.
    const struct
    {
        const char *name;
        int art;
    } tabellenmenue[] = {{"tf1", 0}, {"tf2", 1}, {"tf3", 2}};
    for (const auto &t : tabellenmenue)
        if (QAction *a = GibElement<QAction>(Form1, QLatin1String(t.name)))
            QObject::connect(a, &QAction::triggered, a, [art = t.art] {
                Form36_beschriftung();
                if (!Form36)
                    return;
                if (art == 0)
                    Form36->SpeedButton3Click();
                else if (art == 1)
                    Form36->SpeedButton5Click();
                else
                    Form36->SpeedButton2Click();
            });
    // Moved like the formula list and shown again. Its place inside the group is set later by
    // `PasseVorschaugroessenAn`, from the proportions of the picture.
    if (QLabel *box = Form1->Box) {
        box->setParent(Fraktalelement("GroupBox7"));
        box->show();
    }
    // Capturing the row by reference is sound here, since the table lives as long as the program.
    for (const TSatzfeld &f : kSatzfelder)
        VerbindeEdit(HauptEdit(f.name), [&f] { Satzfeldaenderung(f); });
    VerbindeEdit(HauptEdit("Edit11"), [] { Startwertaenderung("Edit11", &TFunktionSpeicher::avon); });
    VerbindeEdit(HauptEdit("Edit12"), [] { Startwertaenderung("Edit12", &TFunktionSpeicher::abis); });
    VerbindeEdit(HauptEdit("EditZustaende"), [] { EditZustaendeChange(); });
    for (const char *name : {"Edit2", "Edit3", "Edit10", "EditLambda"})
        VerbindeEdit(HauptEdit(name), [name] { Farbeditaenderung(name); });
    // `toggled` also reports a change made by the program, which the graph window's box relies on
    // when it sets this one.
    if (auto *invers = Fraktalelement<QCheckBox>("CheckBox1"))
        QObject::connect(invers, &QCheckBox::toggled, invers, [] { CheckBox1Click(); });
    if (auto *abb = Fraktalelement<QComboBox>("ComboBox4"))
        QObject::connect(abb, &QComboBox::activated, abb, [abb] { ComboBox4Change(abb); });
    if (auto *knopf = Fraktalelement<QPushButton>("ButtonEdit"))
        QObject::connect(knopf, &QPushButton::clicked, knopf, [knopf] { ButtonEditClick(knopf); });
    if (auto *knopf = Fraktalelement<QToolButton>("SpeedButton232")) {
        // The table creates this button hidden. It appears only if the window it opens exists when
        // the panel is built; the two editor buttons below follow the same rule.
        knopf->setVisible(Drittparameterfenster() != nullptr);
        QObject::connect(knopf, &QToolButton::clicked, knopf, [] { SpeedButton232Click(false); });
    }
    if (auto *knopf = Fraktalelement<QPushButton>("FormeleditLjapButton")) {
        knopf->setVisible(Ljapunoweditor() != nullptr);
        QObject::connect(knopf, &QPushButton::clicked, knopf, [knopf] { FormeleditLjapButtonClick(knopf); });
    }
    if (auto *knopf = Fraktalelement<QPushButton>("ButtonEdit"))
        knopf->setVisible(Formeleditor() != nullptr);
    // The menu entry names the panel's "..." button as sender, so it acts like a click on it, the
    // switch of the formula list to the editor's entry included.
    if (QAction *menue = GibElement<QAction>(Form1, QStringLiteral("Formeleditor1")))
        QObject::connect(menue, &QAction::triggered, menue, [] { ButtonEditClick(Fraktalelement("ButtonEdit")); });
    // The last two sliders hold scaled values, matching `Farbeditaenderung`: "TrackBar4" stands at
    // 300 * ln(10 * base), so its end 1174 means a base of about 5, and "TrackBar5" at 100 * limit
    // + 10, so 10 means 0,00.
    for (const auto &[schieber, min, max, wert] : {std::tuple{"TrackBar1", 0, 101, 100}, {"TrackBar2", 0, 101, 0},
                                                   {"TrackBar4", 693, 1174, 898}, {"TrackBar5", 0, 100, 10}})
        if (auto *s = Fraktalelement<QSlider>(schieber)) {
            s->setRange(min, max);
            s->setValue(wert);
        }
}

// The graph window's presentation panel: its controls from the table, lists, edits, the
// twins of the main window's controls and the type tabs.
void ErzeugeGrafikpanel(TGraphik &g)
{
    const auto uebernimmGrafik = [](const char *name, char art) -> QWidget * {
        QWidget *w = GibElementFallsGebaut<QWidget>(Graphik, QLatin1String(name), Qt::FindDirectChildrenOnly);
        return w && PasstZu(w, art) ? w : nullptr;
    };
    const auto findeGrafik = [](const char *name) -> QWidget * {
        if (QWidget *w = GibElement<QWidget>(Graphik, name))
            return w;
        return nullptr;
    };
    // "Troupbox7" and "TabControl2" are named as parents but have no row of their own: they must
    // already exist in the graph window, otherwise their rows are left out.
    ErzeugeAusTabelle(g.PanelG8, std::begin(kGrafikpanel), std::end(kGrafikpanel), findeGrafik, uebernimmGrafik);
    // The preview ends at x = 547. The rest of the 575 pixels holds the rotation arrow set below
    // and the colour button that `ErzeugeFraktalpanels` adds.
    g.PanelG8->resize(575, 86);
    g.TabControl2->setGeometry(0, 0, 436, 86);
    // The tips of the presentation live in the example-tip control until the examples use them.
    if (QWidget *tipps = GibElement<QWidget>(Graphik, "TabControl1"))
        for (QWidget *w : std::initializer_list<QWidget *>{g.Label20, g.Label23, g.Label33, g.ImageFraktal,
                                                           g.ImageFarbe, g.ImageStift, g.ImageDreieck, g.cm2_2})
            if (w && w->parentWidget() == g.PanelG8)
                w->setParent(tipps);
    g.RotPfeil->setParent(g.PanelG8);
    g.RotPfeil->setGeometry(553, 34, 16, 16);
    g.ButtonEdit->setParent(GibElement<QWidget>(Graphik, "GroupBox10"));
    g.ButtonEdit->setGeometry(158, 40, 40, 22);
    g.ButtonEdit->setText(QStringLiteral("..."));
    g.ButtonEdit->setVisible(Formeleditor() != nullptr);
    QObject::connect(g.ButtonEdit, &QPushButton::clicked, g.ButtonEdit, [] { GraphikButtonEditClick(Graphik->ButtonEdit); });
    FuelleListe(GibElement<QComboBox>(Graphik, "ComboBox9"), kFormelnamen);
    FuelleListe(GibElement<QComboBox>(Graphik, "ComboBox10"), kAbbildungsnamen);
    for (const TZwillingsfeld &f : kZwillingsfelder)
        VerbindeEdit(GrafikEdit(f.name), [&f] { Zwillingsaenderung(f); });
    VerbindeEdit(GrafikEdit("EditZustaende"), [] { GrafikEditZustaendeChange(); });
    // The choice is copied to the main list and handled as if it had been made there. Passing the
    // main list as sender matters: `ComboBox3Change` opens or closes the editor and sets the
    // smoothing base only for that sender.
    if (auto *combo = GibElement<QComboBox>(Graphik, "ComboBox9"))
        QObject::connect(combo, &QComboBox::activated, combo, [combo] {
            SetzeIndexStill(Formelliste(), combo->currentIndex());
            ComboBox3Change(Formelliste());
        });
    // The same detour for the maps: `ComboBox4Change` stores the mode only when the main window's
    // list is the sender.
    if (auto *combo = GibElement<QComboBox>(Graphik, "ComboBox10"))
        QObject::connect(combo, &QComboBox::activated, combo, [combo] {
            auto *haupt = Fraktalelement<QComboBox>("ComboBox4");
            SetzeIndexStill(haupt, combo->currentIndex());
            ComboBox4Change(haupt);
        });
    // Setting the main box sends its `toggled`, which stores the option and mirrors it back
    // silently. If the main box already has that state, nothing is sent.
    if (auto *invers = GibElement<QCheckBox>(Graphik, "CheckBox4"))
        QObject::connect(invers, &QCheckBox::toggled, invers, [invers] {
            if (auto *haupt = Fraktalelement<QCheckBox>("CheckBox1"))
                haupt->setChecked(invers->isChecked());
        });
    if (auto *knopf = GibElement<QToolButton>(Graphik, "SpeedButton232")) {
        knopf->setVisible(Drittparameterfenster() != nullptr);
        QObject::connect(knopf, &QToolButton::clicked, knopf, [] { SpeedButton232Click(true); });
    }
    if (auto *knopf = GibElement<QToolButton>(Graphik, "SpeedButton31")) {
        knopf->setVisible(Ljapunoweditor() != nullptr);
        QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf] {
            // TGraphik.SpeedButton31Click: closes a shown editor, else opens it on the map's page.
            if (TForm38 *editor = Ljapunoweditor(); editor && editor->isVisible())
                editor->close();
            else
                FormeleditLjapButtonClick(knopf);
        });
    }
    if (QTabBar *reiter = g.TabControl2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        for (int i = 0; i < reiter->count(); ++i)
            reiter->setTabText(i, GibFraktalname(i, true));
        // Connected after the captions are set. `currentChanged` is also sent when the program
        // selects a tab; the handler ignores it unless the graph window is maximised.
        QObject::connect(reiter, &QTabBar::currentChanged, reiter, [] { GraphikTabControl2Change(); });
    }
}

// Picture size and rotation on "Seitenverhältnis", and the step-back button.
void ErzeugeBildgroessen(TGraphik &g)
{
    // Picture size and rotation on "Seitenverhältnis".
    for (QComboBox *combo : {g.ComboBox5, g.ComboBox6, g.ComboBox7, g.ComboBox8}) {
        combo->setParent(g.Troupbox7);
        combo->setProperty("fraktalpanel", true);
    }
    // The half lists lie exactly over the whole-centimetre ones. Only the latter are shown here;
    // the others stay hidden after their `setParent`.
    g.ComboBox5->setGeometry(8, 22, 48, 24);
    g.ComboBox7->setGeometry(8, 22, 48, 24);
    g.ComboBox6->setGeometry(70, 22, 48, 24);
    g.ComboBox8->setGeometry(70, 22, 48, 24);
    g.ComboBox5->show();
    g.ComboBox6->show();
    // The size starts at the position of the matching axis list, width with `ComboBox2` and height
    // with `ComboBox1`, the pairs `Groessenaenderung` also uses. An axis list without a choice
    // reports -1, which becomes 0.
    FuelleGroessen(g.ComboBox5, false, std::max(g.ComboBox2->currentIndex(), 0));
    FuelleGroessen(g.ComboBox7, true, std::max(g.ComboBox2->currentIndex(), 0));
    FuelleGroessen(g.ComboBox6, false, std::max(g.ComboBox1->currentIndex(), 0));
    FuelleGroessen(g.ComboBox8, true, std::max(g.ComboBox1->currentIndex(), 0));
    QObject::connect(g.ComboBox5, &QComboBox::activated, &g, [] { GraphikComboBox5Change(Graphik->ComboBox5); });
    QObject::connect(g.ComboBox7, &QComboBox::activated, &g, [] { GraphikComboBox5Change(Graphik->ComboBox7); });
    QObject::connect(g.ComboBox6, &QComboBox::activated, &g, [] { GraphikComboBox6Change(Graphik->ComboBox6); });
    QObject::connect(g.ComboBox8, &QComboBox::activated, &g, [] { GraphikComboBox6Change(Graphik->ComboBox8); });
    // The position in this array is the number stored in `id` of record 48: 0 no rotation, 1
    // right, 2 left. `ZeigeIterationUndBereich` reads it back with an array in the same order.
    const char *drehung[] = {"KRadioButton", "RRadioButton", "LRadioButton"};
    for (int tag = 0; tag < 3; ++tag)
        if (auto *knopf = GibElement<QRadioButton>(Graphik, drehung[tag])) {
            knopf->setChecked(tag == 0);
            // `clicked` comes only from the user, so setting the button from a record does not
            // store the rotation again.
            QObject::connect(knopf, &QRadioButton::clicked, knopf, [tag] { KRadioButtonMouseUp(tag); });
        }

    // The step-back button in the group " Neu zeichnen ".
    if (QWidget *gruppe = GibElement<QWidget>(Graphik, "AktivBox2")) {
        // The group grows to 140 so that the button, 26 high and starting at 110, fits inside.
        gruppe->resize(gruppe->width(), 140);
        g.SpeedButton16->setParent(gruppe);
        g.SpeedButton16->setGeometry(2, 110, gruppe->width() - 4, 26);
        g.SpeedButton16->setText(Sprachtext(992));
        g.SpeedButton16->setToolTip(Sprachtext(992));
        // The font of its neighbours, whatever a fitting gave its caption before (the labelling
        // writes it while the button still stands narrow outside the group).
        SetzeEigeneSchrift(g.SpeedButton16, GibEigeneSchrift(g.ZeichnenButton));
        // There is nothing to step back to until a change has been stored.
        g.SpeedButton16->setEnabled(Fraktalaenderungen.gespeichert != 0);
        g.SpeedButton16->show();
        QObject::connect(g.SpeedButton16, &QToolButton::clicked, &g, [] { SpeedButton16Click(); });
    }
}

} // namespace

void ErzeugeFraktalpanels()
{
    // Without both windows nothing is built and nothing is marked, so a later call can still do
    // the whole job.
    if (!Form1 || !Graphik || !Form1->Panel4)
        return;
    QWidget *panel = Form1->Panel4;
    if (panel->property("fraktalpanels").toBool())
        return;
    // Set before the building starts: a call that arrives while the controls are being made
    // returns at once instead of building them twice.
    panel->setProperty("fraktalpanels", true);

    // The building comes in one run before the inputs are tied further down, so that the edits,
    // lists and buttons exist when `VerbindeFraktaleingaben` goes through the panels.
    ErzeugeHauptpanel(panel);
    TGraphik &g = *Graphik;
    ErzeugeGrafikpanel(g);
    ErzeugeBildgroessen(g);
    ErzeugeFraktalinteraktion();
    ErzeugeFarbpanel();
    // The preview of the presentation panel and the button beside it open the colour window.
    if (QWidget *gbox = GibElement<QWidget>(Graphik, "GBox")) {
        gbox->setCursor(Qt::PointingHandCursor);
        gbox->setToolTip(Sprachtext(991));
        // The filter is a child of the label and is deleted with it.
        gbox->installEventFilter(new TVorschauklick(gbox));
    }
    auto *farbe = new QToolButton(g.PanelG8);
    farbe->setObjectName(QStringLiteral("SpeedButton27"));
    farbe->setGeometry(551, 56, 20, 20);
    farbe->setToolTip(Sprachtext(991));
    {
        // The icon is painted in code: four squares of 7 pixels, the red one at the upper left
        // being what is left of the fill.
        QPixmap glyphe(14, 14);
        glyphe.fill(Qt::red);
        QPainter maler(&glyphe);
        maler.fillRect(7, 0, 7, 7, Qt::yellow);
        maler.fillRect(0, 7, 7, 7, Qt::blue);
        maler.fillRect(7, 7, 7, 7, Qt::green);
        // Painting has to be finished before the pixmap is handed to the icon.
        maler.end();
        farbe->setIcon(QIcon(glyphe));
    }
    QObject::connect(farbe, &QToolButton::clicked, farbe, [] { GBoxClick(); });
    // Owned by the graph window, one object filters both the window and its size group;
    // `eventFilter` tells them apart by the object it is given.
    auto *beobachter = new TPraesentationsbeobachter(&g);
    g.installEventFilter(beobachter);
    g.Troupbox7->installEventFilter(beobachter);
    ErzeugePanelbeispiele();
    ErzeugeLjapunowknoepfe();
    // With "sofort neu" the end of each input of the panels, of the drawing range and of the
    // picture's size draws the picture.
    for (QWidget *eingaben : {panel, static_cast<QWidget *>(g.PanelG8), static_cast<QWidget *>(g.troupbox6),
                              static_cast<QWidget *>(g.Troupbox7)})
        VerbindeFraktaleingaben(eingaben);
    // A first fitting of preview boxes, groups and captions, since no event has done it for the
    // new controls yet.
    PasseVorschaugroessenAn();
    PasseFraktalpraesentationAn();
    BeschrifteFraktalpanels();
}

void PasseFraktalpraesentationAn()
{
    if (!Graphik || !Form1 || !Graphik->PanelG8)
        return;
    TGraphik &g = *Graphik;
    // The groups of the presentation panel for the current type; the mouse mode "Julia
    // Konstante" shows the Julia constant in place of the presets.
    const int typ = Modusnummer >= mdMandelbrot && Modusnummer <= mdLjapunow ? Modusnummer : int(mdMandelbrot);
    const bool julia = JuliamodusAn();
    // "GroupBox10" and "GroupBox14" share the left place, "GroupBox9" and "GroupBox11" the right
    // one. Without the mouse mode, type 42 shows 10 and 9, type 43 shows 14 and 11, and type 41
    // only 10. With it, type 41 shows 9 alone.
    const struct
    {
        const char *name;
        bool sichtbar;
    } gruppen[] = {{"GroupBox10", typ != 43 && !julia}, {"GroupBox14", typ == 43}, {"GroupBox9", typ == 42 || julia},
                   {"GroupBox11", typ == 43}};
    for (const auto &gruppe : gruppen)
        if (QWidget *w = GibElement<QWidget>(g.TabControl2, QLatin1String(gruppe.name)))
            w->setVisible(gruppe.sichtbar);
    // The panel belongs to full screen in "Fraktale" only. The visibility is set on each call, so
    // leaving either one hides it.
    const bool zeigen = g.isMaximized() && Form1->TabSet1->currentIndex() == mFraktale;
    if (zeigen) {
        // Beside the group of size and rotation by the design gap, moved on by the offset the
        // presentation gives the module's input tabs (the layout widens the panel to the window's
        // right edge). Nothing of an earlier placing counts: neither the panel's width nor where
        // a scale switch left its controls, so a switch or a visit to another module places it
        // as entering full screen does.
        g.PanelG8->move(g.Troupbox7->x() + 160 + GibSeitenversatz(g), g.Troupbox7->y());
        g.PanelG8->raise();
        // Leaves a gap of 4 pixels to the panel. With an offset of 0 the panel stands 160 to the
        // right of the group, which then becomes 156 wide.
        g.Troupbox7->resize(g.PanelG8->x() - g.Troupbox7->x() - 4, g.Troupbox7->height());
    }
    g.PanelG8->setVisible(zeigen);
}

void PasseVorschaugroessenAn()
{
    if (!Graphik || !Form1)
        return;
    const int a = Groessentext(Graphik->ComboBox5), b = Groessentext(Graphik->ComboBox6);
    // A list that is empty or cannot be read gives 0. The boxes then keep their geometry, as no
    // proportion can be worked out.
    if (a < 1 || b < 1)
        return;
    if (QWidget *panel = GibElement<QWidget>(Graphik, "Panel6"))
        if (QWidget *gbox = GibElement<QWidget>(Graphik, "GBox"))
            gbox->setGeometry(GibVorschauGBox(panel->size(), a, b));
    if (QWidget *gruppe = Fraktalelement("GroupBox7"))
        if (Form1->Box)
            Form1->Box->setGeometry(GibVorschauBox(gruppe->size(), a, b));
}

// The picture width and height lists: resize the fractal picture.
void GraphikComboBox5Change(QObject *Sender) { Groessenaenderung(Sender, true); }
void GraphikComboBox6Change(QObject *Sender) { Groessenaenderung(Sender, false); }
// The null sender makes the whole-centimetre list lead, and the last argument leaves the preview
// to the caller.
void PasseBildbreiteAn() { Groessenaenderung(nullptr, true, false); }
void PasseBildhoeheAn() { Groessenaenderung(nullptr, false, false); }

void KRadioButtonMouseUp(int tag)
{
    if (!Form1)
        return;
    // Stored before `massstabboxzeigen` runs, because a rotated view shows another scale box.
    Funktionsspeicher[48].id = tag;
    massstabboxzeigen();
    // With the flag already set, someone else is going to draw the preview. Otherwise it is set
    // before the messages are processed, so that handlers running there do not draw one of their
    // own. During an open no preview is drawn here, and `oeffnenmode` is used up.
    if (!Form1->boxzeichnen) {
        Form1->boxzeichnen = true;
        VerarbeiteNachrichten();
        if (!Form1->oeffnenmode)
            EinmalZeichnen();
        Form1->oeffnenmode = false;
    }
    MarkiereFraktalbildVeraltet();
}

// The graph window's fractal-type tabs: switch the type like the main window's tabs.
void GraphikTabControl2Change()
{
    // These tabs serve the presentation only; in a normal window a change of tab has no effect
    // here.
    if (!Graphik || !Graphik->isMaximized())
        return;
    const QTabBar *reiter = Graphik->TabControl2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (QTabBar *haupt = Typreiter(); haupt && reiter) {
        // The main tabs are moved silently and the type switch is then called once. It reads the
        // tab from the main window, so the order matters.
        const QSignalBlocker sperre(haupt);
        haupt->setCurrentIndex(reiter->currentIndex());
    }
    TabControl1Change();
    if (Fraktalbitmap) {
        Fraktalbitmap->SetSize(Fraktalbitmap->Width(), Fraktalbitmap->Height());
        Graphik->Image1->setPixmap(QPixmap::fromImage(Fraktalbitmap->Image()));
    }
    MarkiereFraktalbildVeraltet();
    Graphik->GraphikResize(Graphik);
}

// Opens the third-parameter window below its panel when the states use c.
void SpeedButton232Click(bool ausGraphik)
{
    // Input still waiting is worked off first, so that the sequence read next is the one the user
    // has finished typing.
    VerarbeiteNachrichten();
    const QLineEdit *edit = ausGraphik ? GrafikEdit("EditZustaende") : HauptEdit("EditZustaende");
    // The third parameter has a meaning only when the sequence uses c: "abc" opens the window,
    // while "bbaba" leads to the message at the end.
    if (edit && edit->text().contains(QLatin1Char('c'))) {
        if (QWidget *fenster = Drittparameterfenster()) {
            // Just above the preview group's lower-left corner, or the presentation panel's.
            const QWidget *bezug = ausGraphik ? static_cast<QWidget *>(Graphik->PanelG8) : Fraktalelement("GroupBox7");
            if (bezug)
                fenster->move(bezug->mapToGlobal(QPoint(ausGraphik ? -3 : -2, bezug->height() - 2)));
            ZeigeUnterEdit(fenster, nullptr);
        }
        return;
    }
    const QString zeilenende = QStringLiteral("\n\r");
    ZeigeInfo(Sprachtext(757) + QLatin1Char(' ') + Sprachtext(2020),
              Sprachtext(2021) + zeilenende + zeilenende + Sprachtext(2022) + zeilenende + Sprachtext(2023));
}

QString GibAktuellenFormeltext()
{
    // A Lyapunov diagram is named by its map's list entry, except for mode 3, the user's own
    // formula, which is written out from record 48.
    if (Modusnummer == mdLjapunow) {
        const auto *abb = Fraktalelement<QComboBox>("ComboBox4");
        if (Funktionsspeicher[47].Modus == 3)
            return QStringLiteral("x(n+1) = ") + Funktionsspeicher[48].Gleichung;
        return abb ? abb->currentText() : QString();
    }
    const QComboBox *formeln = Formelliste();
    const int index = formeln ? formeln->currentIndex() : Funktionsspeicher[41].Staerke;
    // Three formulas go along: the real pair from "Edit3" and "Edit1" and the complex one from
    // "Edit7". `EditorReell` says which kind applies when the list stands on the formula editor.
    return GibFormeltext(index, formeln ? formeln->currentText() : QString(), EditorReell(),
                         EditorText("Edit3", Funktionsspeicher[41].Gleichung),
                         EditorText("Edit1", Funktionsspeicher[42].Gleichung),
                         EditorText("Edit7", Funktionsspeicher[43].Gleichung));
}

QString GibBildunterschrift()
{
    // Collects the state and hands it to the overload of the same name that puts the caption
    // together. Without tabs the number comes from the record: 42 gives 1.
    const QTabBar *reiter = Typreiter();
    const int tab = reiter ? reiter->currentIndex() : Aktuell() - 41;
    const QComboBox *formeln = Formelliste();
    const int index = formeln ? formeln->currentIndex() : 0;
    const QString formel = GibFormeltext(index, formeln ? formeln->currentText() : QString(), EditorReell(),
                                         EditorText("Edit3", Funktionsspeicher[41].Gleichung),
                                         EditorText("Edit1", Funktionsspeicher[42].Gleichung),
                                         EditorText("Edit7", Funktionsspeicher[43].Gleichung));
    return GibBildunterschrift(tab, Deutsch(), formel, Funktionsspeicher[43].Zustand);
}

void bl()
{
    // Called after any change the caption may show. The label is fitted to its text each time,
    // since a new text alone does not resize it.
    if (!Graphik || !Graphik->LabelMandel)
        return;
    Graphik->LabelMandel->setText(GibBildunterschrift());
    Graphik->LabelMandel->adjustSize();
}

void GraphikButtonEditClick(QObject *Sender)
{
    if (Graphik) {
        // The tip is shown only while `merktipps2` is not set; the rest is the ordinary click.
        Graphik->merktipps3 = true;
        if (!Graphik->merktipps2)
            Graphik->tipps(2);
    }
    ButtonEditClick(Sender);
}

void ButtonEditClick(QObject *Sender)
{
    QWidget *editor = Formeleditor();
    if (!editor || !Form1 || !Graphik)
        return;
    // The button works as a switch: a second click closes the editor and changes nothing else.
    if (editor->isVisible()) {
        editor->close();
        return;
    }
    // Placed below the type tabs only on the first opening. Afterwards the editor stays where the
    // user has moved it.
    if (!Graphik->form35gestartet)
        if (QTabBar *reiter = Typreiter())
            editor->move(reiter->mapToGlobal(QPoint(0, reiter->height())));
    bool gewechselt = false;
    QComboBox *formeln = Formelliste();
    // Opening the editor by a "..." button also selects its entry 7 in both lists. A call from the
    // formula list itself comes with that entry already chosen.
    if (formeln && (Sender == Fraktalelement("ButtonEdit") || Sender == Graphik->ButtonEdit)
        && formeln->currentIndex() != 7) {
        SetzeIndexStill(formeln, 7);
        SetzeIndexStill(GibElement<QWidget>(Graphik, "ComboBox9"), 7);
        gewechselt = true;
    }
    const struct
    {
        const char *name;
        TFunktion *funktion;
    } paar[] = {{"Edit3", FunktionXneu}, {"Edit1", FunktionYneu}};
    // The colours show whether each real formula was accepted when it was last set. A function
    // object that does not exist counts as not accepted.
    for (const auto &p : paar)
        if (auto *edit = GibElement<QLineEdit>(editor, QLatin1String(p.name)))
            Faerbe(edit, p.funktion && p.funktion->GibGleichungOK() ? kGruen : kRosa);
    editor->show();
    // Only now are the new entry's effects carried out. The sender is a button and not the list,
    // so `ComboBox3Change` does not open or close the editor, and the two functions do not call
    // each other endlessly.
    if (gewechselt)
        ComboBox3Change(Sender);
    Graphik->form35gestartet = true;
}

void FormeleditLjapButtonClick(QObject *Sender)
{
    TForm38 *editor = Ljapunoweditor();
    if (!editor || !Graphik)
        return;
    // Only the panel's own button closes a shown editor. When the map list calls, the editor stays
    // open and turns to the chosen map.
    if (Sender == Fraktalelement("FormeleditLjapButton") && editor->isVisible()) {
        editor->close();
        return;
    }
    if (!Graphik->form38gestartet)
        if (QTabBar *reiter = Typreiter())
            editor->move(reiter->mapToGlobal(QPoint(0, reiter->height())));
    {
        // The page follows the stored mode without the tab's handler running. The mode is held to
        // 0 to 3, the positions of the map list.
        const QSignalBlocker sperre(editor->Formeltab);
        editor->Formeltab->setCurrentIndex(std::clamp(Funktionsspeicher[47].Modus, 0, 3));
    }
    editor->show();
    Graphik->form38gestartet = true;
}

// The formula list: picks the fractal's formula; the last entry opens the formula editor.
void ComboBox3Change(QObject *Sender)
{
    QComboBox *formeln = Formelliste();
    if (!formeln || !Form1)
        return;
    const int index = formeln->currentIndex();
    SetzeIndexStill(GibElement<QWidget>(Graphik, "ComboBox9"), index);
    Funktionsspeicher[41].Staerke = index;
    // Called by a "..." button, the function updates record, lists and captions but leaves the
    // picture's bitmap and the editor window alone.
    const bool vomEditor = Sender == Fraktalelement("ButtonEdit") || (Graphik && Sender == Graphik->ButtonEdit);
    if (!vomEditor && Fraktalbitmap && Graphik) {
        Fraktalbitmap->SetSize(Fraktalbitmap->Width(), Fraktalbitmap->Height());
        Graphik->Image1->setPixmap(QPixmap::fromImage(Fraktalbitmap->Image()));
    }
    // This part belongs to a choice in the list, made here or passed on from the graph window's
    // list.
    if (Sender == formeln) {
        if (index == 7) {
            ButtonEditClick(formeln);
        } else {
            if (QWidget *editor = Formeleditor())
                editor->close();
            // The smoothing base that goes with each built-in formula, by list position: entry 2,
            // the fourth power, gets 4, and entry 5 gets 1.73. Setting the text runs
            // `Farbeditaenderung`, which stores the base and moves the slider.
            static const double kRaender[] = {2, 3, 4, 2, 2, 1.73, 2};
            SetzeText(Fraktalelement("Edit10"), Festtext(kRaender[std::clamp(index, 0, 6)]));
        }
    }
    if (Modusnummer != mdLjapunow) {
        SetzeInfozelle(2, 0, GibAktuellenFormeltext());
        bl();
    }
    if (Modusnummer == mdMandelbrot) {
        // Only the formula editor's entry shows the start value of the record; the info table
        // gives 0 for the built-in formulas.
        if (index == 7) {
            SetzeInfozelle(1, 2, QStringLiteral("x = ") + EditorText("Edit2", Zahltext(Funktionsspeicher[41].avon)));
            SetzeInfozelle(2, 2, QStringLiteral("y = ") + EditorText("Edit4", Zahltext(Funktionsspeicher[41].abis)));
        } else {
            SetzeInfozelle(1, 2, QStringLiteral("x = 0"));
            SetzeInfozelle(2, 2, QStringLiteral("y = 0"));
        }
    }
    bl();
    Vorschau();
    MarkiereFraktalbildVeraltet();
}

// The Lyapunov mapping list: picks the mapping and relabels its buttons.
void ComboBox4Change(QObject *Sender)
{
    auto *abb = Fraktalelement<QComboBox>("ComboBox4");
    if (!abb)
        return;
    SetzeIndexStill(GibElement<QWidget>(Graphik, "ComboBox10"), abb->currentIndex());
    // Any sender gets the twin list brought into line, but only a choice in the main list is
    // stored and has further effects.
    if (Sender != abb)
        return;
    // Must be stored first: `FormeleditLjapButtonClick` below picks the editor's page from this
    // value.
    Funktionsspeicher[47].Modus = abb->currentIndex();
    BeschrifteLjapunowknoepfe();
    if (TForm38 *editor = Ljapunoweditor()) {
        FormeleditLjapButtonClick(abb);
        editor->SpeedButton9Click();
    }
    Form36_beschriftung();
    bl();
    Vorschau();
    MarkiereFraktalbildVeraltet();
}

// TForm1.FraktalUpdate: carries the records of the current type into every panel and rebuilds
// the working state.
namespace {

// The type tab of the marked type, the colour scheme, the inverse option, the
// formula and line boxes and the exponent.
void ZeigeTypUndFormelwahl(int nummer, TFunktionSpeicher &m)
{
    // The tab moves only if the record of the type is marked, and silently, because the type
    // switch would otherwise run in the middle of the update.
    if (QTabBar *reiter = Typreiter())
        if (Funktionsspeicher[nummer].checked) {
            const QSignalBlocker sperre(reiter);
            reiter->setCurrentIndex(nummer - 41);
        }
    SetzeFarbschema();
    if (nummer != 43) {
        // Set with signals on: a change runs `CheckBox1Click`, which writes the option into both
        // escape-time records and mirrors it to the graph window.
        if (auto *invers = Fraktalelement<QCheckBox>("CheckBox1"))
            invers->setChecked(Funktionsspeicher[nummer].id == 1);
        SetzeIndexStill(Formelliste(), m.Staerke);
        SetzeIndexStill(GibElement<QWidget>(Graphik, "ComboBox9"), m.Staerke);
    }
    // Written as a negated comparison so that NaN is caught as well. A record never filled, with 0
    // here, gets the base 2.
    if (!(m.Takut >= 1.001))
        m.Takut = 2.0;
    SetzeText(Fraktalelement("Edit10"), Festtext(m.Takut));
}

// The real iteration formulas in the editor and in their function objects.
void UebertrageIterationsformeln(const TFunktionSpeicher &m)
{
    // The formulas are spread over the records: the real pair in 41 and 42, the own Lyapunov map
    // in 48 and its companion g in 47. Each is given a head naming the variables it may use.
    // Editor and function objects get the same texts, and any that does not exist is skipped.
    if (QWidget *editor = Formeleditor()) {
        SetzeText(GibElement<QLineEdit>(editor, QStringLiteral("Edit3")), m.Gleichung);
        SetzeText(GibElement<QLineEdit>(editor, QStringLiteral("Edit1")), Funktionsspeicher[42].Gleichung);
    }
    if (FunktionXneu)
        FunktionXneu->SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = ") + m.Gleichung);
    if (FunktionYneu)
        FunktionYneu->SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = ") + Funktionsspeicher[42].Gleichung);
    if (FunktionLjapF)
        FunktionLjapF->SetzeGleichung(QStringLiteral("f(x,r) = ") + Funktionsspeicher[48].Gleichung);
    if (FunktionLjapG)
        FunktionLjapG->SetzeGleichung(QStringLiteral("g(x,r) = ") + Funktionsspeicher[47].Gleichung);
}

// The editor page and the complex formula, parsed and test-evaluated once as the
// editor does; a formula that cannot be evaluated is reported once and the update goes on.
void PruefeKomplexeFormel(const TFunktionSpeicher &m)
{
    if (TForm35 *editor = Formeleditor())
        editor->PageControl1->setCurrentIndex(m.xStep != 0 ? 1 : 0);
    QLineEdit *editorFormel = GibElement<QLineEdit>(Formeleditor(), QStringLiteral("Edit7"));
    if (editorFormel)
        SetzeText(editorFormel, Funktionsspeicher[43].Gleichung);
    // A new parser for each update, so nothing of the previous formula or its values remains. The
    // old one is deleted first, so pointers to it must not be kept beyond this call.
    delete Fraktalparser;
    Fraktalparser = new TCQParser;
    parserfunk = true;
    try {
        Fraktalparser->ParseC(Funktionsspeicher[43].Gleichung);
        // Any test point would do that is unlikely to hit a special case such as 0. The formula
        // counts as usable only if it gives a value there; a parse error arrives as an exception
        // and an evaluation without a result as an empty value.
        Fraktalparser->Zc = {3, 2};
        Fraktalparser->Cc = {10, 11};
        parserfunk = Fraktalparser->SolveC().has_value();
    } catch (const std::exception &) {
        parserfunk = false;
    }
    if (!parserfunk) {
        // Works without an editor too, as colouring a null edit does nothing.
        Faerbe(editorFormel, kRosa);
        const QString formel = Funktionsspeicher[43].Gleichung;
        ZeigeInfoEinmal(QStringLiteral("Fraktalformel:") + formel, Sprachtext(327),
                        Sprachtext(877) + QStringLiteral(": z(n+1) = ") + formel);
    }
}

// The Lyapunov states and the window of the third parameter.
void ZeigeZustaende(int nummer)
{
    // Restricted to the Lyapunov type because the edit's handler also writes cells of the info
    // table that show the start value or the Julia constant for the other types.
    if (nummer == 43)
        SetzeText(Fraktalelement("EditZustaende"), Funktionsspeicher[43].Zustand);
    if (QWidget *dritter = Drittparameterfenster()) {
        // The window has no use once the type is another one or the sequence no longer contains c.
        if (dritter->isVisible() && (nummer != 43 || !Funktionsspeicher[43].Zustand.contains(QLatin1Char('c'))))
            dritter->close();
        if (!Zweitgleichungen[15].Radius.isEmpty())
            SetzeText(GibElement<QLineEdit>(dritter, QStringLiteral("EditC")), Zweitgleichungen[15].Radius);
    }
}

// The start values in the panel and in the formula editor.
void ZeigeStartwerte(const TFunktionSpeicher &m)
{
    // Each text that differs runs its edit's handler, which reads the value back into the record
    // it came from.
    SetzeText(Fraktalelement("Edit11"), Zahltext(m.avon));
    SetzeText(Fraktalelement("Edit12"), Zahltext(m.abis));
    SetzeText(Fraktalelement("Edit4"), Zahltext(Funktionsspeicher[42].avon));
    SetzeText(Fraktalelement("Edit7"), Zahltext(Funktionsspeicher[42].abis));
    if (QWidget *editor = Formeleditor()) {
        const struct
        {
            // The list is filled with all its values before the first edit is set, so a handler in
            // the editor that writes a record cannot alter what the later edits receive.
            const char *name;
            double wert;
        } werte[] = {{"Edit2", m.avon}, {"Edit4", m.abis}, {"Edit5", m.avon}, {"Edit6", m.abis},
                     {"Edit8", Funktionsspeicher[42].avon}, {"Edit9", Funktionsspeicher[42].abis},
                     {"Edit10", Funktionsspeicher[42].avon}, {"Edit11", Funktionsspeicher[42].abis}};
        for (const auto &w : werte)
            SetzeText(GibElement<QLineEdit>(editor, QLatin1String(w.name)), Zahltext(w.wert));
    }
}

// Iteration counts, the Lyapunov mode, the picture extent, the colour modes and
// the turn of the iteration.
void ZeigeIterationUndBereich(int nummer, const TFunktionSpeicher &satz)
{
    // Only the pair of the type shown is set. "Edit5" and "Edit6" store into the record of the
    // current type, so filling them with another type's numbers would overwrite it.
    if (nummer != 43) {
        SetzeText(Fraktalelement("Edit5"), QString::number(Round(satz.astep)));
        SetzeText(Fraktalelement("Edit6"), QString::number(Round(satz.bstep)));
    } else {
        SetzeText(Fraktalelement("Edit9"), QString::number(Round(satz.astep)));
        SetzeText(Fraktalelement("Edit8"), QString::number(Round(satz.bstep)));
    }
    SetzeIndexStill(Fraktalelement("ComboBox4"), Funktionsspeicher[47].Modus);
    SetzeIndexStill(GibElement<QWidget>(Graphik, "ComboBox10"), Funktionsspeicher[47].Modus);
    if (TForm38 *editor = Ljapunoweditor())
        editor->ZeigeSaetze();
    SetzeText(Fraktalelement("EditLambda"), Festtext(Funktionsspeicher[47].Takut));
    // The names pair with the values one by one: "Edit4" and "Edit7" take the lower x and y
    // bounds, "Edit5" and "Edit6" the upper ones. The search is limited to "troupbox6" because the
    // same names occur in other panels.
    const char *fensteredits[] = {"Edit4", "Edit7", "Edit5", "Edit6"};
    const double fenster[] = {satz.Xvon, satz.yvon, satz.Xbis, satz.ybis};
    for (int i = 0; i < 4; ++i)
        if (QWidget *bereich = GibElement<QWidget>(Graphik, "troupbox6"))
            SetzeText(GibElement<QLineEdit>(bereich, QLatin1String(fensteredits[i])), Zahltext(fenster[i]));
    // Record 44 holds the mode of the outer colours, record 45 that of the inner ones. A value of
    // 0, as in a record not yet filled, becomes 1.
    FarbmodusAussen = std::clamp(Funktionsspeicher[44].Modus, 1, 3);
    FarbmodusInnen = std::clamp(Funktionsspeicher[45].Modus, 1, 3);
    const char *drehung[] = {"KRadioButton", "RRadioButton", "LRadioButton"};
    SetzeHakenStill(GibElement<QWidget>(Graphik, drehung[std::clamp(Funktionsspeicher[48].id, 0, 2)]), true);
    // A rotated view always has equal scales: the check box "Maßstab" gives way to its second box.
    massstabboxzeigen();
}

// The side of the colour tab.
void ZeigeFarbseite(const TFunktionSpeicher &m)
{
    const bool innen = Farbseite() == 1;
    SetzeHakenStill(Fraktalelement("CheckBox3"), innen ? Funktionsspeicher[48].checked : Funktionsspeicher[47].checked);
    const char *flecken[] = {"Shape1", "Shape3", "Shape4", "Shape5", "Shape14", "Shape15", "Shape18"};
    // The palette holds the seven outer colours first and the seven inner ones behind them: the
    // third swatch shows entry 2 or entry 9.
    for (int i = 0; i < 7; ++i)
        if (auto *fleck = Fraktalelement<TFormShape>(flecken[i]))
            fleck->setzePinsel(ColorToQColor(TColor(Fraktalfarben[std::size_t(i + (innen ? 7 : 0))])));
    // Copies and not references, because the handlers started by the next two lines work on the
    // record itself.
    const double periode = innen ? m.cvon : m.bvon, offset = innen ? m.cbis : m.bbis;
    SetzeText(Fraktalelement("Edit3"), QString::number(GibWechsel(offset, periode)));
    SetzeText(Fraktalelement("Edit2"), QString::number(GibDichte(periode)));
    // The order follows the number of colours, not the names: mode 2 is "RadioButton3" with two
    // colours, mode 3 is "RadioButton2" with four.
    const char *anzahl[] = {"RadioButton1", "RadioButton3", "RadioButton2"};
    SetzeHakenStill(Fraktalelement(anzahl[std::clamp(innen ? FarbmodusInnen : FarbmodusAussen, 1, 3) - 1]), true);
    // The rows of the colour tab follow the number of colours just shown.
    PasseFarbzeilenAn();
}

// The info table of the fractal module.
void FuelleFraktalinfo(int nummer, const TFunktionSpeicher &m, const TFunktionSpeicher &satz)
{
    // Takes the texts from the edits, so the table shows exactly what the panel shows. It
    // therefore has to run after the edits have been filled, and the main panel must exist, which
    // `FraktalUpdate` sees to first.
    if (nummer != 43) {
        SetzeInfozelle(1, 1, QStringLiteral("nmax = ") + HauptEdit("Edit5")->text());
        SetzeInfozelle(2, 1, QStringLiteral("b = ") + HauptEdit("Edit6")->text());
        if (nummer == 41) {
            SetzeInfozelle(1, 2, QStringLiteral("x = ") + EditorText("Edit2", Zahltext(m.avon)));
            SetzeInfozelle(2, 2, QStringLiteral("y = ") + EditorText("Edit4", Zahltext(m.abis)));
        } else {
            SetzeInfozelle(1, 2, QStringLiteral("cx = ") + HauptEdit("Edit4")->text());
            SetzeInfozelle(2, 2, QStringLiteral("cy = ") + HauptEdit("Edit7")->text());
        }
    } else {
        SetzeInfozelle(1, 1, QStringLiteral("n1 = ") + HauptEdit("Edit9")->text());
        SetzeInfozelle(2, 1, QStringLiteral("n2 = ") + HauptEdit("Edit8")->text());
        SetzeInfozelle(1, 2, Funktionsspeicher[43].Zustand);
        SetzeInfozelle(2, 2, QString());
    }
    SetzeInfozelle(1, 3, QStringLiteral("x1 = ") + Zahltext(satz.Xvon));
    SetzeInfozelle(2, 3, QStringLiteral("x2 = ") + Zahltext(satz.Xbis));
    SetzeInfozelle(1, 4, QStringLiteral("y1 = ") + Zahltext(satz.ybis));
    SetzeInfozelle(2, 4, QStringLiteral("y2 = ") + Zahltext(satz.yvon));
}

} // namespace

void FraktalUpdate()
{
    // The steps below look controls up by name, so these are created first. Texts that change ask
    // for a preview through their handlers; a caller that wants just one sets `boxzeichnen`
    // beforehand and draws at the end.
    ErzeugeFraktalsteuerelemente();
    if (!Form1)
        return;
    const int nummer = Aktuell();
    // Record 41 holds what the types share here, such as formula choice, start value and colours.
    // The record of the current type, taken as `satz` below, supplies step counts and the
    // coordinate window.
    TFunktionSpeicher &m = Funktionsspeicher[41];
    ZeigeTypUndFormelwahl(nummer, m);
    UebertrageIterationsformeln(m);
    PruefeKomplexeFormel(m);
    ZeigeZustaende(nummer);
    ZeigeStartwerte(m);
    // Taken as a reference to the live record, so it also shows what the handlers write while the
    // edits are being filled.
    const TFunktionSpeicher &satz = Funktionsspeicher[nummer];
    ZeigeIterationUndBereich(nummer, satz);
    ZeigeFarbseite(m);
    // The scale box and the picture window of the record.
    if (QWidget *bereich = GibElement<QWidget>(Graphik, "AktivBox3"))
        SetzeHakenStill(GibElement<QCheckBox>(bereich, QStringLiteral("CheckBox1")), satz.mode == 1);
    // Set once the edits of the range have been filled, so it matches the record as their handlers
    // left it.
    Bildfenster = {satz.Xvon, satz.Xbis, satz.yvon, satz.ybis};
    FuelleFraktalinfo(nummer, m, satz);
    // The colour window refreshes itself once it exists.
    BeschrifteLjapunowknoepfe();
    bl();
    Form36_beschriftung();
}

void BeschrifteFraktalpanels()
{
    // An empty entry means that the text table has not been filled yet. The German form texts then
    // stay, rather than being replaced by blanks.
    if (!Form1 || !Graphik || Sprachtext(923).isEmpty())
        return;
    if (auto *gruppe = Fraktalelement<QGroupBox>("GroupBox9"))
        gruppe->setTitle(QLatin1Char(' ') + Sprachtext(923) + QStringLiteral(" z  "));
    Graphik->SpeedButton16->setText(Sprachtext(992));
    Graphik->SpeedButton16->setToolTip(Sprachtext(992));
    const struct
    {
        // The numbers are the tooltip entries of `ErzeugeHauptpanel`, so a button shows the same
        // hint after a click as after a change of language.
        const char *name;
        int text;
    } texte[] = {{"SpeedButton273", 883}, {"SpeedButton274", 61}, {"SpeedButton275", 526},
                 {"SpeedButton270", 883}, {"SpeedButton271", 61}, {"SpeedButton272", 526},
                 {"SpeedButton268", 883}, {"SpeedButton269", 61}, {"SpeedButton267", 526}};
    for (const auto &t : texte)
        if (auto *knopf = Fraktalelement<QToolButton>(t.name)) {
            knopf->setText(Sprachtext(t.text));
            knopf->setToolTip(Sprachtext(t.text));
        }
    for (const char *name : {"GroupBox13", "GroupBox15", "GroupBox11"})
        if (auto *gruppe = Fraktalelement<QGroupBox>(name))
            gruppe->setTitle(QLatin1Char(' ') + Sprachtext(20) + QStringLiteral(", ") + Sprachtext(950) + QLatin1Char(' '));
    // The lookups stay inside this group, as "CheckBox1" and "CheckBox3" are also names of
    // controls in the main window's panel.
    if (QWidget *bereich = GibElement<QWidget>(Graphik, "AktivBox3")) {
        if (auto *sofort = GibElement<QCheckBox>(bereich, QStringLiteral("CheckBox3")))
            sofort->setText(Sprachtext(911));
        if (auto *l = GibElement<QLabel>(bereich, QStringLiteral("Label19")))
            l->setText(Sprachtext(916));
        if (auto *massstab = GibElement<QCheckBox>(bereich, QStringLiteral("CheckBox1")))
            massstab->setText(Sprachtext(916));
        if (auto *l = GibElement<QLabel>(bereich, QStringLiteral("Label13")))
            l->setText(Sprachtext(935));
        if (auto *gruppe = qobject_cast<QGroupBox *>(bereich))
            gruppe->setTitle(QLatin1Char(' ') + Sprachtext(507) + QLatin1Char(' '));
    }
    BeschrifteFarbfenster();
    BeschriftePanelbeispiele();
}
