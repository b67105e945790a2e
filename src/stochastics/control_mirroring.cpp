/*
 * Copies one distribution record into the controls that show it in up to three windows, driven by
 * two constant tables instead of code for each control. Spiegellage takes a snapshot of the page
 * shown, the schreib flags and the record the dialog displays. Spiegle then walks the rows in
 * order, tests each condition, computes one value and passes it to Schreibe for each control
 * found. Order within a table matters, because a later row may overwrite what an earlier one wrote
 * into the same control. The kind of a row also decides whether the control's own handlers run.
 */
#include "stochastics/control_mirroring.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "shell/program_start.h"
#include "shell/text_table.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_input.h"
#include "stochastics/distribution_results.h"
#include "stochastics/test_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

using R = TBerDatenRecord;
using L = TSpiegelLage;
using A = TSpiegelArt;

// Single bits that a row joins with | into its window mask; the function Fenster tests them one by
// one.
constexpr int F = fHaupt, D = fDialog, G = fGrafik;
// Fill for Panel28 and Panel29 in rows B32 and B34; the edits Edit64 and Edit81 take kHellgruen
// under the same tests.
constexpr TColor kBlassgruen = 0xB3EACF;

// Wraps an expression over r and l in a lambda without captures, which converts to the plain
// function pointer a row stores. QVariant lets bool, int, uint and QString values share one
// signature. An expression with a comma outside parentheses would be split into two macro
// arguments.
#define WERT(ausdruck) [](const R &r, const L &l) -> QVariant { (void)r; (void)l; return QVariant(ausdruck); }
// The condition counterpart of WERT; a row without a condition holds nullptr instead.
#define WENN(ausdruck) [](const R &r, const L &l) -> bool { (void)r; (void)l; return ausdruck; }

bool Standard(const R &r) { return r.Normalmodus == 2; }
// Guards the A27 rows: in other modes they are skipped, so labels and edits keep the x or z form
// they last had.
bool Modus12(const R &r) { return r.Normalmodus == 1 || r.Normalmodus == 2; }
// Only forms 2 and 3 enable CheckBox36 and CheckBox53, see A22 and A25.
bool Flaechig(int form) { return form == 2 || form == 3; }
// The flags count from 1 to 3; element 0 is not read.
bool EineSenkrechte(const R &r) { return r.checkSenkrechtNorm[1] || r.checkSenkrechtNorm[2] || r.checkSenkrechtNorm[3]; }
bool EinBereich(const R &r) { return r.checkBereichNorm[1] || r.checkBereichNorm[2] || r.checkBereichNorm[3]; }
// Stores a colour as uint because Schreibe reads it back with toUInt.
uint Farbe(TColor c) { return uint(c); }
// The literals contain ≤ and ≥, which a Latin-1 conversion would garble.
QString Text(const char *t) { return QString::fromUtf8(t); }

// Keep A11 before A22 and A25: A11 enables CheckBox36 and CheckBox53 from PunktZeigeDat alone, and
// the later rows narrow that by the form. With PunktZeigeDat true and HistoForm 1, A11 switches
// them on and A22 switches them off again in the main window. A29 maps record numbers to three
// combo entries, so records 1 and 4 both give index 0, and 3 and 6 both give index 2. Rows that
// read l.Anzeige may show another record than r.
const TSpiegelzeile kGruppeA[] = {
    {"A1", F, "TabSet5", A::Reiter, WENN(!l.schreibtabset5 && r.Normalmodus > 0), WERT(r.Normalmodus - 1)},
    {"A2", F, "TabSet6", A::Reiter, nullptr, WERT(r.Testgenau)},
    {"A3", F | D, "CheckBox27", A::Haken, nullptr, WERT(r.pluseineStellebino)},
    {"A4", F | D, "TabSet3", A::Reiter, nullptr, WERT(r.Tabset3tabindex)},
    {"A4", F | D, "Panel17", A::Sichtbar, nullptr, WERT(r.Tabset3tabindex == 1)},
    {"A4", F, "PanelBinomialExakt", A::Sichtbar, nullptr, WERT(r.Tabset3tabindex != 1)},
    {"A4", D, "Label36", A::Sichtbar, nullptr, WERT(r.Tabset3tabindex == 0)},
    {"A4", D, "Label24", A::Sichtbar, nullptr, WERT(r.Tabset3tabindex == 1)},
    {"A5", F | G | D, "Edit21 Edit39", A::Text, WENN(l.nImHauptfenster != r.nBer), WERT(QString::number(r.nBer))},
    {"A5", F | G | D, "Edit21 Edit39", A::Grund, nullptr, WERT(Farbe(r.nBer <= 0 ? kRosa : kHellgruen))},
    {"A6", F | D, "Edit20 Edit38", A::Text, WENN(!l.schreibp), WERT(FormatierePiBruch(r.pBer))},
    {"A6", G, "Edit20 Edit74", A::Text, WENN(!l.schreibp), WERT(FormatierePiBruch(r.pBer))},
    {"A9", F, "ComboBox10", A::Auswahl, nullptr, WERT(r.PunktForm)},
    {"A9", F, "ComboBox11", A::Auswahl, nullptr, WERT(r.HistoForm)},
    {"A10", F, "CheckBox8 CheckBox22 CheckBox61", A::Haken, nullptr, WERT(r.PunktZeigeDat)},
    {"A10", D, "CheckBox2", A::Haken, nullptr, WERT(r.PunktZeigeDat)},
    {"A10", G, "CheckBox13 CheckBox11", A::Haken, nullptr, WERT(r.PunktZeigeDat)},
    {"A11", F | D, "Label159 Label160 ComboBox11 ComboBox10 CheckBox7 CheckBox36 CheckBox53 SpeedButton205",
     A::Aktiv, nullptr, WERT(r.PunktZeigeDat)},
    {"A11", F | D, "CheckBox12 CheckBox13 CheckBox14 CheckBox17 CheckBox18", A::Sichtbar, nullptr, WERT(r.PunktZeigeDat)},
    {"A12", F, "CheckBox6 CheckBox19 CheckBox58", A::Haken, nullptr, WERT(r.ZeigeFunk)},
    {"A12", G, "CheckBox8 CheckBox19 CheckBox12", A::Haken, nullptr, WERT(r.ZeigeFunk)},
    {"A12", D, "CheckBox1", A::Haken, nullptr, WERT(r.ZeigeFunk)},
    {"A13", F | D, "SpeedButton201 SpeedButton203 SpeedButton204 SpeedButton199", A::Aktiv, nullptr, WERT(r.ZeigeFunk)},
    {"A14", F, "CheckBox7", A::Haken, nullptr, WERT(r.HistoTransparent)},
    {"A14", F, "CheckBox10", A::Haken, nullptr, WERT(r.normiert)},
    {"A14", F, "CheckBox9", A::Haken, nullptr, WERT(r.summiert)},
    {"A15", D, "ComboBox10", A::Auswahl, nullptr, WERT(l.Anzeige->PunktForm)},
    {"A15", D, "ComboBox11", A::Auswahl, nullptr, WERT(l.Anzeige->HistoForm)},
    {"A15", D, "CheckBox7", A::Haken, nullptr, WERT(l.Anzeige->HistoTransparent)},
    {"A18", F, "CheckBox28 CheckBox10 CheckBox60", A::Haken, nullptr, WERT(r.normiertnorm)},
    {"A18", G, "CheckBox28 CheckBox10", A::Haken, nullptr, WERT(r.normiertnorm)},
    {"A18", D, "CheckBox3", A::Haken, nullptr, WERT(r.normiertnorm)},
    {"A19", F, "CheckBox29 CheckBox59", A::Haken, nullptr, WERT(r.summiertnorm)},
    {"A19", G, "CheckBox9 CheckBox29", A::Haken, nullptr, WERT(r.summiertnorm)},
    {"A19", D, "CheckBox4", A::Haken, nullptr, WERT(r.summiertnorm)},
    {"A20", F, "CheckBox11", A::Haken, nullptr, WERT(r.korrektur)},
    {"A20", F | D, "CheckBox24", A::Haken, nullptr, WERT(r.Korrektur05)},
    {"A20", F | D, "CheckBox25 CheckBox35", A::Haken, nullptr, WERT(r.pluseineStelle)},
    {"A21", F, "CheckBox36", A::Haken, WENN(r.HistoMuster == 0 || r.HistoMuster == 1), WERT(r.HistoMuster == 1)},
    {"A22", F, "CheckBox53 CheckBox36", A::Aktiv, nullptr, WERT(Flaechig(r.HistoForm) && r.PunktZeigeDat)},
    {"A23", F, "CheckBox53", A::Haken, WENN(r.DreiD == 0 || r.DreiD == 1), WERT(r.DreiD == 1)},
    {"A25", D, "CheckBox36", A::Haken, WENN(l.Anzeige->HistoMuster == 0 || l.Anzeige->HistoMuster == 1), WERT(l.Anzeige->HistoMuster == 1)},
    {"A25", D, "CheckBox53 CheckBox36", A::Aktiv, nullptr, WERT(Flaechig(l.Anzeige->HistoForm) && r.PunktZeigeDat)},
    {"A25", D, "CheckBox53", A::Haken, WENN(l.Anzeige->DreiD == 0 || l.Anzeige->DreiD == 1), WERT(l.Anzeige->DreiD == 1)},
    {"A27", F | D, "Label217", A::Text, WENN(Modus12(r)), WERT(Text(Standard(r) ? "P(Z≤" : "P(X≤"))},
    {"A27", F | D, "Label218", A::Text, WENN(Modus12(r)), WERT(Text(Standard(r) ? "P(Z≥" : "P(X≥"))},
    {"A27", F | D, "Label216", A::Text, WENN(Modus12(r)), WERT(Text(Standard(r) ? "≤Z≤" : "≤X≤"))},
    {"A27", F | D, "Label223 Label224 Label226 Label229 Label231 Label234", A::Text, WENN(Modus12(r)),
     WERT(Text(Standard(r) ? "z" : "x"))},
    {"A27", D, "Label8 Label10", A::Text, WENN(Modus12(r)), WERT(Text(Standard(r) ? "z" : "x"))},
    {"A27", F | G | D, "Edit68 Edit69", A::Sichtbar, WENN(Modus12(r)), WERT(!Standard(r))},
    {"A27", F | G | D, "Edit72 Edit73", A::Sichtbar, WENN(Modus12(r)), WERT(Standard(r))},
    {"A27", F | D, "Label199 Label203", A::Sichtbar, WENN(Modus12(r)), WERT(Standard(r))},
    {"A27", F | G | D, "Edit51 Edit52", A::Sichtbar, WENN(Modus12(r)), WERT(!Standard(r))},
    {"A27", F | G, "CheckBox28", A::Sichtbar, WENN(Modus12(r)), WERT(!Standard(r))},
    {"A27", D, "CheckBox3", A::Sichtbar, WENN(Modus12(r)), WERT(!Standard(r) || l.Seite != sNorm)},
    {"A27", D, "Label11 Label16 Label39", A::Sichtbar, WENN(Modus12(r)), WERT(!Standard(r))},
    {"A27", D, "Label17 Label18 Label37", A::Sichtbar, WENN(Modus12(r)), WERT(Standard(r))},
    {"A29", F, "ComboBox16 ComboBox17 ComboBox21", A::Auswahl, nullptr, WERT((l.i - 1) % 3)},
    {"A29", D, "ComboBox2", A::Auswahl, nullptr, WERT((l.i - 1) % 3)},
    {"A29", G, "ComboBox16 ComboBox17 ComboBox11", A::Auswahl, nullptr, WERT((l.i - 1) % 3)},
    {"A30", F | D, "CheckBox12", A::Haken, nullptr, WERT(r.checkbereich[1])},
    {"A30", D, "CheckBox8", A::Haken, nullptr, WERT(l.Anzeige->checkbereich[1])},
    {"A31", F | D, "CheckBox13 CheckBox17", A::Haken, nullptr, WERT(r.checkbereich[2])},
    {"A31", D, "CheckBox6", A::Haken, nullptr, WERT(l.Anzeige->checkbereich[2])},
    {"A32", F | D, "CheckBox18 CheckBox14", A::Haken, nullptr, WERT(r.checkbereich[3])},
    {"A32", D, "CheckBox5", A::Haken, nullptr, WERT(l.Anzeige->checkbereich[3])},
    // Set quietly: the box's own handler writes the mean's line (B6 shows that afterwards),
    // which would otherwise follow the range box whenever the box happened to differ.
    {"A33", F | D, "CheckBox26", A::Unten, nullptr, WERT(r.checkbereich[1])},
};

// B8, B9, B12 and B13 are inverted: the button is down when its feature is off. B31 and B32 treat
// an alpha below 1e-9 in size as zero, so 3e-10 appears as "0" on orange. B34 needs beta strictly
// between 0 and 1 for green, so both 0 and 1 turn orange; it has no condition, so the colour
// follows even while B35 holds back the text. The B37 rows write only true, and exactly one of
// them applies: any testart other than 1 or 2 selects RadioButton6.
const TSpiegelzeile kGruppeB[] = {
    // B1, B2, B4, B5: the main window's swatches show the slot each one edits (ZeigeFarbfelder,
    // run with group B); the dialog's swatches by their rows.
    {"B1", D, "Shape22", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[1]))},
    {"B1", D, "Shape11", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[2]))},
    {"B1", D, "Shape20", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[3]))},
    {"B1", D, "Shape21", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[4]))},
    {"B1", D, "Shape16", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[5]))},
    {"B1", D, "Shape17", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[6]))},
    {"B18", D, "Shape13", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[1]))},
    {"B18", D, "Shape19", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[2]))},
    {"B18", D, "Shape9 Shape15", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[3]))},
    {"B18", D, "Shape12 Shape18", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbe[4]))},
    {"B3", F | D, "SpeedButton205", A::Schrift, nullptr, WERT(Farbe(r.PunktFarbe[1]))},
    {"B20", D, "Shape27 Shape1", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbeNorm[1]))},
    {"B20", D, "Shape28 Shape2", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbeNorm[2]))},
    {"B20", D, "Shape29 Shape3", A::Farbfeld, nullptr, WERT(Farbe(r.HistoFarbeNorm[3]))},
    {"B21", D, "Shape35 Shape23 Shape4", A::Farbfeld, nullptr, WERT(Farbe(r.SenkrechtFarbeNorm[1]))},
    {"B21", D, "Shape34 Shape30 Shape6", A::Farbfeld, nullptr, WERT(Farbe(r.SenkrechtFarbeNorm[2]))},
    {"B21", D, "Shape36 Shape37 Shape5", A::Farbfeld, nullptr, WERT(Farbe(r.SenkrechtFarbeNorm[3]))},
    {"B6", F | D, "CheckBox23 CheckBox26", A::Haken, nullptr, WERT(r.checkSenkrechtNorm[1])},
    {"B7", F | D, "CheckBox37 CheckBox39", A::Haken, nullptr, WERT(r.checkSenkrechtNorm[2])},
    {"B7", F | D, "CheckBox38 CheckBox40", A::Haken, nullptr, WERT(r.checkSenkrechtNorm[3])},
    {"B8", F | D, "SpeedButton199", A::Unten, nullptr, WERT(!r.ZeigeBeschrift)},
    {"B9", F | D, "SpeedButton203", A::Unten, nullptr, WERT(!EineSenkrechte(r))},
    {"B10", F | D, "SpeedButton199", A::Aktiv, nullptr, WERT(EineSenkrechte(r) && r.ZeigeFunk)},
    {"B11", F | D, "CheckBox32", A::Haken, nullptr, WERT(r.checkBereichNorm[1])},
    {"B11", F | D, "CheckBox33", A::Haken, nullptr, WERT(r.checkBereichNorm[2])},
    {"B11", F | D, "CheckBox34", A::Haken, nullptr, WERT(r.checkBereichNorm[3])},
    {"B12", F | D, "SpeedButton204", A::Unten, nullptr, WERT(!EinBereich(r))},
    {"B13", F | D, "SpeedButton201", A::Unten, nullptr, WERT(!r.ZeigeFunkchecked)},
    {"B14", F | D, "SpeedButton200", A::Text, nullptr, WERT(Sprachtext(StochNaeherung ? 1754 : 1753))},
    {"B15", F | D, "SpeedButton202", A::Text, nullptr, WERT(Sprachtext(StochNaeherung ? 1755 : 1756))},
    {"B16", F | D, "Shape27 Shape28 Shape29", A::Sichtbar, nullptr, WERT(r.ZeigeFunk && EinBereich(r))},
    {"B17", F | D, "Shape35", A::Sichtbar, nullptr, WERT(r.checkSenkrechtNorm[1] && r.ZeigeFunk && EineSenkrechte(r))},
    {"B17", F | D, "Shape34", A::Sichtbar, nullptr, WERT(r.checkSenkrechtNorm[2] && r.ZeigeFunk && EineSenkrechte(r))},
    {"B17", F | D, "Shape36", A::Sichtbar, nullptr, WERT(r.checkSenkrechtNorm[3] && r.ZeigeFunk && EineSenkrechte(r))},
    {"B19", D, "Shape7", A::Farbfeld, nullptr, WERT(Farbe(l.Anzeige->HistoFarbe[1]))},
    {"B19", D, "Shape14", A::Farbfeld, nullptr, WERT(Farbe(l.Anzeige->HistoFarbe[2]))},
    {"B19", D, "Shape8", A::Farbfeld, nullptr, WERT(Farbe(l.Anzeige->HistoFarbe[3]))},
    {"B19", D, "Shape10", A::Farbfeld, nullptr, WERT(Farbe(l.Anzeige->HistoFarbe[4]))},
    {"B23", D, "SpeedButton169", A::Sichtbar, nullptr, WERT(r.ZeigeFunkchecked && r.ZeigeFunk)},
    {"B24", D, "CheckBox23 CheckBox37 CheckBox38 Label6 Label7 Label8 Label9 Label10", A::Sichtbar, nullptr, WERT(r.ZeigeFunk)},
    {"B25", D, "Shape1 Shape2 Shape3 Label3 Label4 Label5", A::Sichtbar, nullptr, WERT(r.ZeigeFunk && EinBereich(r))},
    {"B26", D, "Shape4", A::Sichtbar, nullptr, WERT(r.checkSenkrechtNorm[1] && r.ZeigeFunk && EineSenkrechte(r))},
    {"B26", D, "Shape6", A::Sichtbar, nullptr, WERT(r.checkSenkrechtNorm[2] && r.ZeigeFunk && EineSenkrechte(r))},
    {"B26", D, "Shape5", A::Sichtbar, nullptr, WERT(r.checkSenkrechtNorm[3] && r.ZeigeFunk && EineSenkrechte(r))},
    {"B31", F | G | D, "Edit64", A::Text, WENN(!l.schreibalf),
     WERT(std::fabs(r.alpha) < 1e-9 ? QStringLiteral("0") : FormatierePiBruch(r.alpha))},
    {"B32", F | G | D, "Edit64", A::Grund, WENN(!l.schreibalf), WERT(Farbe(std::fabs(r.alpha) < 1e-9 ? kHellorange : kHellgruen))},
    {"B32", F | D, "Panel28", A::Farbfeld, WENN(!l.schreibalf), WERT(Farbe(std::fabs(r.alpha) < 1e-9 ? kHellorange : kBlassgruen))},
    {"B34", F | G | D, "Edit81", A::Grund, nullptr, WERT(Farbe(r.beta > 0 && r.beta < 1 ? kHellgruen : kHellorange))},
    {"B34", F | D, "Panel29", A::Farbfeld, nullptr, WERT(Farbe(r.beta > 0 && r.beta < 1 ? kBlassgruen : kHellorange))},
    {"B35", F | G | D, "Edit81", A::Text, WENN(!l.schreibp1 && !l.schreibp),
     WERT(std::fabs(r.beta) < 1e-9 ? QStringLiteral("0") : FormatierePiBruch(r.beta))},
    {"B37", F | G | D, "RadioButton4", A::Haken, WENN(r.testart == 1), WERT(true)},
    {"B37", F | G | D, "RadioButton5", A::Haken, WENN(r.testart == 2), WERT(true)},
    {"B37", F | G | D, "RadioButton6", A::Haken, WENN(r.testart != 1 && r.testart != 2), WERT(true)},
    {"B38", F | D, "SpeedButton199", A::Sichtbar, nullptr, WERT(EineSenkrechte(r) && r.ZeigeFunk)},
};

#undef WERT
#undef WENN

QList<QWidget *> Fenster(int welche)
{
    // Windows that do not exist are left out, so a row may name all three at any time. The order
    // main window, graph window, dialog is also the order of writing.
    QList<QWidget *> f;
    if ((welche & fHaupt) && Form1)
        f.append(Form1);
    if ((welche & fGrafik) && Graphik)
        f.append(Graphik);
    if (welche & fDialog)
        if (QWidget *d = GibFormular(QStringLiteral("Stochdlg")))
            f.append(d);
    return f;
}

// A control that waits in the stochastics panel until its page is laid out, or that its
// window holds back, never becomes visible through the mirroring.
bool Zurueckgehalten(const QWidget *w)
{
    if (w->property("zurueckgehalten").toBool())
        return true;
    // Only the direct parent counts: a control nested deeper inside PanelStoch is not held back by
    // this test.
    const QWidget *eltern = w->parentWidget();
    return eltern && eltern->objectName() == QLatin1String("PanelStoch");
}

// Writes one value into one control. Kinds that need a certain widget class test it with
// qobject_cast, so a control of another class that bears the name is left alone.
void Schreibe(QWidget *w, TSpiegelArt art, const QVariant &wert)
{
    switch (art) {
    case A::Text:
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // Setting a line edit's text moves the cursor to the end and drops the undo history,
            // so equal text is not written again.
            if (e->text() != wert.toString())
                e->setText(wert.toString());
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            l->setText(wert.toString());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->setText(wert.toString());
        }
        break;
    case A::Haken:
        // Signals stay on here, unlike in the next case: a box that changes runs its toggled
        // handlers, and these may alter the record or the controls while Spiegle is still working.
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isChecked() != wert.toBool())
            b->setChecked(wert.toBool());
        break;
    case A::Unten:
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable() && b->isChecked() != wert.toBool()) {
            // Mutes the button until the end of this block; its look still follows the new state.
            const QSignalBlocker stumm(b);
            b->setChecked(wert.toBool());
        }
        break;
    case A::Aktiv:
        w->setEnabled(wert.toBool());
        break;
    case A::Sichtbar:
        // Hiding is carried out at once, while showing must first pass Zurueckgehalten.
        if (!wert.toBool())
            w->setVisible(false);
        else if (!Zurueckgehalten(w))
            w->setVisible(true);
        break;
    case A::Reiter:
        // An index outside the tabs leaves the bar as it is: with three tabs, a Normalmodus of 4
        // gives index 3 in A1 and changes nothing.
        if (auto *t = qobject_cast<QTabBar *>(w); t && wert.toInt() >= 0 && wert.toInt() < t->count()
                                                  && t->currentIndex() != wert.toInt()) {
            const QSignalBlocker stumm(t);
            t->setCurrentIndex(wert.toInt());
        }
        break;
    case A::Auswahl:
        // The lower bound also keeps out -1, which would clear the selection.
        if (auto *c = qobject_cast<QComboBox *>(w); c && wert.toInt() >= 0 && wert.toInt() < c->count()) {
            const QSignalBlocker stumm(c);
            c->setCurrentIndex(wert.toInt());
        }
        break;
    case A::Grund:
        SetzeHintergrund(w, TColor(wert.toUInt()));
        break;
    case A::Schrift:
        SetzeSchriftfarbe(w, TColor(wert.toUInt()));
        break;
    case A::Farbfeld: {
        // A plain widget paints its palette's Window colour only with this flag set. The palette
        // is copied and changed, so its other roles survive.
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, ColorToQColor(TColor(wert.toUInt())));
        w->setPalette(p);
        break;
    }
    }
}

} // namespace

std::span<const TSpiegelzeile> SpiegelgruppeA() { return kGruppeA; }
std::span<const TSpiegelzeile> SpiegelgruppeB() { return kGruppeB; }

void Spiegle(std::span<const TSpiegelzeile> zeilen, const TBerDatenRecord &r, const TSpiegelLage &lage)
{
    // A copy, so that Anzeige can fall back to r without touching the caller's state; the rows
    // dereference it unchecked.
    TSpiegelLage l = lage;
    if (!l.Anzeige)
        l.Anzeige = &r;
    // The rows name the controls of each window over and over: one walk of a window answers all.
    const TSuchlauf lauf;
    for (const TSpiegelzeile &z : zeilen) {
        // A skipped row leaves its controls as they were; it does not reset them.
        if (z.Bedingung && !z.Bedingung(r, l))
            continue;
        // Computed once before any control is written, so all copies of a row agree even if a
        // handler changes r on the way. The next row already sees such a change.
        const QVariant wert = z.Wert(r, l);
        for (QWidget *fenster : Fenster(z.Fenster))
            for (const QString &name : QString::fromLatin1(z.Namen).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // Guarded: what a control's handler does may delete another of the name.
                QList<QPointer<QWidget>> gleichnamige;
                for (QWidget *w : FindeElemente<QWidget>(fenster, name))
                    gleichnamige.append(w);
                // The window test skips controls of a dialog that is a child of this window, since
                // one name can stand for different settings: CheckBox8 shows PunktZeigeDat in the
                // main window (A10), ZeigeFunk in the graph window (A12) and checkbereich[1] in
                // the dialog (A30).
                for (const QPointer<QWidget> &w : gleichnamige)
                    if (w && w->window() == fenster)
                        Schreibe(w, z.Art, wert);
            }
    }
}

TSpiegelLage Spiegellage(const TBerDatenRecord &r, int i)
{
    TSpiegelLage l;
    l.i = i;
    l.Anzeige = &r;
    // Without a main window the defaults stand: page 3, and no schreib flag holding back a row.
    if (Form1) {
        l.Seite = Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
        l.schreibp = Form1->schreibp;
        l.schreibp1 = Form1->schreibp1;
        l.schreibalf = Form1->schreibalf;
        l.schreibtabset5 = Form1->schreibtabset5;
        // A5 compares this number with nBer. If the edit holds 12 and nBer is 12, the text is
        // rewritten in none of the windows; unreadable text gives -1 and so lets A5 write any
        // other nBer.
        if (auto *n = GibElement<QLineEdit>(Form1, QStringLiteral("Edit21")))
            l.nImHauptfenster = LiesGanzzahl(n->text()).value_or(-1);
    }
    // RadioButton2 counts only on the test page; on other pages its state is ignored.
    if (QWidget *d = GibFormular(QStringLiteral("Stochdlg")))
        if (auto *alt = GibElement<QRadioButton>(d, QStringLiteral("RadioButton2")))
            l.Alternativ = l.Seite == sTest && alt->isChecked();
    // The alternative to record i lies three places further on, so record 2 shows BerDaten[5] in
    // the dialog's group. For i above 3, Anzeige stays at r.
    if (l.Alternativ && i <= 3)
        l.Anzeige = &BerDaten[i + 3];
    return l;
}
