/*
 * Keeps the controls of the urn page and the global Baumdiagramm record in step. Baue creates the
 * widgets and Verbinde connects them; a change by the user goes into the record, usually on to the
 * urn dialog, and then to Neuzeichnen. AktualisiereBaumdiagramm runs the other way, filling the
 * controls from the record with their signals blocked so that nothing is written back. Handlers
 * reach the page through Urnenseite, which gives null once the main window is gone.
 * SpeedButton129Click runs the simulation on the same record and puts its result into the summary
 * window TUebernahmeDlg.
 */
#include "stochastics/urn_page.h"
#include "platform/control_lookup.h"

#include "document/document_bounds.h"
#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "painter/urn_tree_layout.h"
#include "platform/colors.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/text_table.h"
#include "stochastics/distribution_arrays.h"
#include "platform/control_kit.h"
#include "stochastics/page_switch.h"
#include "stochastics/tree_tips.h"
#include "stochastics/urn_dialog.h"
#include "stochastics/urn_inputs.h"
#include "stochastics/urn_simulation.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/main_window_commands.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <optional>

// A cancelled dialog returns an invalid QColor; farbe then keeps its value, so callers can simply
// return on false.
std::function<bool(QWidget *, TColor &)> WaehleMarkenfarbe = [](QWidget *eltern, TColor &farbe) {
    const QColor gewaehlt = QColorDialog::getColor(ColorToQColor(farbe), eltern);
    if (!gewaehlt.isValid())
        return false;
    farbe = QColorToColor(gewaehlt);
    return true;
};

// Set by the constructor of TUebernahmeDlg and set back to null when the window is destroyed.
TUebernahmeDlg *UebernahmeDlg = nullptr;

namespace {

// This struct is owned here, but it holds only pointers; the widgets belong to their Qt parents.
// Deleting it therefore removes no control.
TUrnenseite *gUrne = nullptr;
// The main window the page was built for. The QPointer turns null by itself when that window is
// destroyed, which Urnenseite relies on.
QPointer<TForm1> gUrneForm;

// The record may change while no graph window exists; the redraw is then skipped and the record
// alone holds the change.
void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Sets three palette roles because the function serves line edits, which draw with Text, as well
// as tool buttons, which draw with ButtonText.
void SetzeSchriftfarbe(QWidget *w, TColor farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, ColorToQColor(farbe));
    p.setColor(QPalette::ButtonText, ColorToQColor(farbe));
    p.setColor(QPalette::WindowText, ColorToQColor(farbe));
    w->setPalette(p);
}

// Reads back the Text role, one of the three that SetzeSchriftfarbe writes.
TColor Schriftfarbe(QWidget *w)
{
    return QColorToColor(w->palette().color(QPalette::Text));
}

// Maps the index of a label box to its field in the record. The order must match
// TUrnenseite::Beschriftung, since Verbinde and AktualisiereBaumdiagramm use one index for both; i
// must be 0 to 9. The reference points into the global record, not into the local array, so it
// stays valid after the return.
bool &Beschriftungsfeld(int i)
{
    TBaumDiagramm &b = Baumdiagramm;
    bool *felder[] = {&b.Urneninhalt, &b.WKPfad,  &b.Ergebnistupel, &b.WKErgebnis, &b.WKErgebnisProzent,
                      &b.Nummer,      &b.schwarz, &b.transparent,   &b.relh,       &b.absh};
    return *felder[i];
}

// n must be 1 to 3, here and in the two functions below: entry 0 is a null pointer that only makes
// the index equal to the group number.
bool &Markenschalter(int n)
{
    TBaumDiagramm &b = Baumdiagramm;
    bool *felder[] = {nullptr, &b.CheckPfade1, &b.CheckPfade2, &b.CheckPfade3};
    return *felder[n];
}

QString &Markenliste(int n)
{
    TBaumDiagramm &b = Baumdiagramm;
    QString *felder[] = {nullptr, &b.Pfade1, &b.Pfade2, &b.Pfade3};
    return *felder[n];
}

TColor &Markenfarbe(int n)
{
    TBaumDiagramm &b = Baumdiagramm;
    TColor *felder[] = {nullptr, &b.PfadeFarbe1, &b.PfadeFarbe2, &b.PfadeFarbe3};
    return *felder[n];
}

// The label edit's font: white when the label is white (silver on a white ball), else black.
TColor Beschriftungsfarbe(int sorte)
{
    const TKugel &k = Baumdiagramm.Kugel[sorte];
    if (!k.TextWeiss)
        return clBlack;
    return k.Farbe == clWhite ? clSilver : clWhite;
}

// Shows one kind from the record. The blockers matter for the two edits above all: their
// textChanged handlers would write the text back into the record and redraw for each kind shown.
void ZeigeSorte(TUrnenseite &s, int i)
{
    const TKugel &k = Baumdiagramm.Kugel[i];
    const QSignalBlocker a(s.EditAnz[i]), e(s.EditEreig[i]), w(s.SBweiss[i]), q(s.SBEditEreig[i]);
    s.EditAnz[i]->setText(QString::number(k.Anzahl));
    s.EditEreig[i]->setText(k.Text);
    SetzeEditgrund(s.EditEreig[i], k.Farbe);
    SetzeSchriftfarbe(s.EditEreig[i], Beschriftungsfarbe(i));
    s.SBweiss[i]->setChecked(k.TextWeiss);
    // The button shows black or silver only. With TextWeiss set on a red ball, for example, the
    // edit's text is white while the button's is silver.
    SetzeSchriftfarbe(s.SBEditEreig[i], Beschriftungsfarbe(i) == clBlack ? clBlack : clSilver);
    s.SBEditEreig[i]->setChecked(k.TextQuer);
}

// Checkable, so a click flips the state before clicked is emitted and the handlers can read the
// new state with isChecked.
QToolButton *Schalter(QWidget *eltern, const char *name, QRect platz, const QString &text)
{
    auto *b = NeuesElement<QToolButton>(eltern, name, platz, text);
    b->setCheckable(true);
    return b;
}

// Creates the controls and stores them in s; it must run before Verbinde, which dereferences these
// pointers without a check. The object names are more than labels: the twins in the urn dialog are
// looked up by the same names, so renaming a control here breaks that link.
void Baue(TForm1 &f, TUrnenseite &s)
{
    QWidget *seite = s.Seite;
    // The urn: one row per kind.
    auto *urne = NeuesElement<QGroupBox>(seite, "GroupBoxUrne", {4, 0, 276, 168}, QLatin1Char(' ') + Sprachtext(1480) + QLatin1Char(' '));
    static const char *anzahl[] = {nullptr, "EditAnz1", "EditAnz2", "EditAnz3", "EditAnz4", "EditAnz5", "EditAnz6"};
    static const char *ereig[] = {nullptr, "EditEreig1", "EditEreig2", "EditEreig3", "EditEreig4", "EditEreig5", "EditEreig6"};
    static const char *quer[] = {nullptr, "SBEditEreig1", "SBEditEreig2", "SBEditEreig3", "SBEditEreig4", "SBEditEreig5", "SBEditEreig6"};
    static const char *weiss[] = {nullptr, "SBweiss1", "SBweiss2", "SBweiss3", "SBweiss4", "SBweiss5", "SBweiss6"};
    static const char *farbe[] = {nullptr, "SpeedButton184", "SpeedButton185", "SpeedButton186", "SpeedButton187", "SpeedButton188", "SpeedButton189"};
    for (int i = 1; i <= 6; ++i) {
        // Rows are 24 apart: kind 1 starts at 18 and kind 6 at 138, so the last row ends at 160,
        // inside the group's height of 168.
        const int y = 18 + (i - 1) * 24;
        s.EditAnz[i] = NeuesElement<QLineEdit>(urne, anzahl[i], {8, y, 60, 22});
        s.EditAnz[i]->setToolTip(Sprachtext(1481));
        s.EditEreig[i] = NeuesElement<QLineEdit>(urne, ereig[i], {74, y, 110, 22});
        s.EditEreig[i]->setToolTip(Sprachtext(56));
        s.SBEditEreig[i] = Schalter(urne, quer[i], {190, y, 24, 22}, QStringLiteral("\u2014"));
        s.SBEditEreig[i]->setToolTip(Sprachtext(1483));
        s.SBweiss[i] = Schalter(urne, weiss[i], {218, y, 24, 22}, QStringLiteral("W"));
        s.SBweiss[i]->setToolTip(Sprachtext(1482));
        s.Farbknopf[i] = NeuesElement<QToolButton>(urne, farbe[i], {246, y, 24, 22}, QStringLiteral("\u25A0"));
        s.Farbknopf[i]->setToolTip(Sprachtext(147));
        // The handlers in Verbinde do not read this property; they carry the kind in their
        // capture.
        for (QWidget *w : {static_cast<QWidget *>(s.EditAnz[i]), static_cast<QWidget *>(s.EditEreig[i]),
                           static_cast<QWidget *>(s.SBEditEreig[i]), static_cast<QWidget *>(s.SBweiss[i])})
            w->setProperty("Tag", i);
    }

    // Draws and replacement.
    auto *versuch = NeuesElement<QGroupBox>(seite, "GroupBox58", {4, 170, 276, 48}, QLatin1Char(' ') + Sprachtext(1518) + QLatin1Char(' '));
    NeuesElement<QLabel>(versuch, "LabelZiehungen", {6, 20, 66, 20}, Sprachtext(1484));
    s.ComboBoxZieh = NeuesElement<QComboBox>(versuch, "ComboBoxZieh", {72, 18, 44, 22});
    // Entry 0 stands for one draw, so the index is the number of draws minus one;
    // ComboBoxZiehChange and AktualisiereBaumdiagramm both count on this.
    for (int i = 1; i <= 6; ++i)
        s.ComboBoxZieh->addItem(QString::number(i));
    // "Zurücklegen" fits its label; the two radio buttons stand one above the other.
    NeuesElement<QLabel>(versuch, "LabelZuruecklegen", {120, 20, 78, 20}, Sprachtext(1487));
    // Radio buttons with the same parent exclude one another. This pair and the orientation pair
    // therefore need separate group boxes; in a common one, choosing an orientation would clear
    // the choice of replacement.
    s.RadioButtonMit = NeuesElement<QRadioButton>(versuch, "RadioButtonMit", {198, 10, 74, 18}, Sprachtext(1485));
    s.RadioButtonOhne = NeuesElement<QRadioButton>(versuch, "RadioButtonOhne", {198, 28, 74, 18}, Sprachtext(1486));

    // Orientation of the tree.
    auto *richtung = NeuesElement<QGroupBox>(seite, "GroupBox57", {4, 220, 276, 40}, QLatin1Char(' ') + Sprachtext(1521) + QLatin1Char(' '));
    s.Radiowaagerecht = NeuesElement<QRadioButton>(richtung, "Radiowaagerecht", {8, 16, 120, 20}, Sprachtext(1519));
    s.Radiosenkrecht = NeuesElement<QRadioButton>(richtung, "Radiosenkrecht", {140, 16, 120, 20}, Sprachtext(1520));
    // The tips on tree diagrams, as the tree page's "Tipps", in the group's title row.
    auto *tipps = NeuesElement<QToolButton>(richtung, "SpeedButton150", {200, 0, 70, 16}, Sprachtext(1580));
    // Connected here and not in Verbinde because TUrnenseite keeps no pointer to this button.
    QObject::connect(tipps, &QToolButton::clicked, tipps, [] { SpeedTippsClick(); });

    // Path marks.
    auto *marken = NeuesElement<QGroupBox>(seite, "GroupBox60", {4, 262, 276, 90}, QLatin1Char(' ') + Sprachtext(1488) + QLatin1Char(' '));
    static const char *pfade[] = {nullptr, "EditPfade1", "EditPfade2", "EditPfade3"};
    static const char *check[] = {nullptr, "CheckFarbe1", "CheckFarbe2", "CheckFarbe3"};
    static const char *sb[] = {nullptr, "SBFarbe1", "SBFarbe2", "SBFarbe3"};
    for (int n = 1; n <= 3; ++n) {
        // The third row starts at 66 and ends at 88, just inside the group's height of 90; a
        // fourth row would need a taller group.
        const int y = 18 + (n - 1) * 24;
        s.CheckFarbe[n] = NeuesElement<QCheckBox>(marken, check[n], {8, y + 2, 20, 18});
        s.EditPfade[n] = NeuesElement<QLineEdit>(marken, pfade[n], {30, y, 200, 22});
        s.SBFarbe[n] = NeuesElement<QToolButton>(marken, sb[n], {236, y, 30, 22}, QStringLiteral("\u25A0"));
        s.SBFarbe[n]->setToolTip(Sprachtext(147));
    }

    // Labels of the tree.
    auto *beschrift = NeuesElement<QGroupBox>(seite, "GroupBox59", {4, 354, 276, 112}, QLatin1Char(' ') + Sprachtext(56) + QLatin1Char(' '));
    struct TKasten
    {
        const char *name;
        int eintrag;
        QRect platz;
    };
    // In the order of Beschriftungsfeld; "rel." and "abs. Häufigkeit" sit in the simulation group.
    const TKasten kaesten[] = {
        {"CheckBoxInhalt", 1498, {8, 18, 140, 20}},          {"CheckBoxWKPfad", 1497, {150, 18, 122, 20}},
        {"CheckBoxErgebnistupel", 1501, {8, 40, 140, 20}},   {"CheckBoxWKErgebnis", 1502, {150, 40, 122, 20}},
        {"CheckBoxWKErgebnisProzent", 1503, {8, 62, 140, 20}}, {"CheckBoxNummer", 1500, {150, 62, 122, 20}},
        {"CheckBoxSchwarz", 1499, {8, 84, 140, 20}},         {"CheckBoxTransparent", 670, {150, 84, 122, 20}},
    };
    // Fills entries 0 to 7 only. Entries 8 and 9 follow in the simulation group and must be set
    // too, because Verbinde connects all ten.
    for (int i = 0; i < 8; ++i)
        s.Beschriftung[i] = NeuesElement<QCheckBox>(beschrift, kaesten[i].name, kaesten[i].platz, Sprachtext(kaesten[i].eintrag));
    // The label dialog of the drawing, in the group's title row.
    ErzeugeDialogstarter(f, beschrift, {"SpeedButton128", TStarterart::Beschriftung, {180, 0, 92, 16}});

    // Simulation.
    auto *sim = NeuesElement<QGroupBox>(seite, "GroupBox61", {4, 468, 276, 72}, QLatin1Char(' ') + Sprachtext(1506) + QLatin1Char(' '));
    NeuesElement<QLabel>(sim, "Label146", {8, 20, 60, 20}, Sprachtext(1505));
    s.Edit13 = NeuesElement<QLineEdit>(sim, "Edit13", {70, 18, 80, 22});
    s.SpeedButton129 = NeuesElement<QToolButton>(sim, "SpeedButton129", {160, 18, 100, 22}, Sprachtext(79));
    s.Beschriftung[8] = NeuesElement<QCheckBox>(sim, "CheckboxRelH", {8, 46, 130, 20}, Sprachtext(1504));
    s.Beschriftung[9] = NeuesElement<QCheckBox>(sim, "CheckBoxAbsH", {140, 46, 130, 20}, Sprachtext(1517));
}

// The page widget is the context of the connections, so they end with it. Signals that also fire
// on changes made by code (textChanged, toggled, currentIndexChanged) need a QSignalBlocker
// wherever the record is shown; clicked is not emitted by setChecked.
void Verbinde(TUrnenseite &s)
{
    for (int i = 1; i <= 6; ++i) {
        // Runs on each change of the text, so also on half-typed numbers. A rejected text such as
        // "12x" or an empty edit only changes the background; the record and the dialog keep the
        // last accepted count. 0 is accepted and means that the urn has no ball of this kind.
        QObject::connect(s.EditAnz[i], &QLineEdit::textChanged, s.Seite, [i](const QString &text) {
            TUrnenseite *u = Urnenseite();
            if (!u)
                return;
            const auto wert = LiesUrnenzahl(text, 0, kMaxKugelnJeSorte);
            SetzeEditgrund(u->EditAnz[i], wert ? kUrneGueltig : kUrneUngueltig);
            if (!wert)
                return;
            Baumdiagramm.Kugel[i].Anzahl = *wert;
            SpiegleInBaumDlg(u->EditAnz[i]->objectName(), text);
            Neuzeichnen();
        });
        // A label may be any text, including an empty one, so there is no check and no coloured
        // background as with the counts.
        QObject::connect(s.EditEreig[i], &QLineEdit::textChanged, s.Seite, [i](const QString &text) {
            Baumdiagramm.Kugel[i].Text = text;
            SpiegleInBaumDlg(QStringLiteral("EditEreig%1").arg(i), text);
            Neuzeichnen();
        });
        QObject::connect(s.SBEditEreig[i], &QToolButton::clicked, s.Seite, [i] { SBEditEreig1Click(i); });
        QObject::connect(s.SBweiss[i], &QToolButton::clicked, s.Seite, [i] { SBweiss1Click(i); });
        QObject::connect(s.Farbknopf[i], &QToolButton::clicked, s.Seite, [i] { SpeedButton184Click(i); });
    }
    QObject::connect(s.ComboBoxZieh, &QComboBox::currentIndexChanged, s.Seite, [] { ComboBoxZiehChange(); });
    // Both buttons lead to one handler, which reads the state of RadioButtonMit alone; the pair is
    // exclusive, so that decides both cases.
    for (QRadioButton *r : {s.RadioButtonMit, s.RadioButtonOhne})
        QObject::connect(r, &QRadioButton::clicked, s.Seite, [] { RadioButtonMitClick(); });
    for (QRadioButton *r : {s.Radiowaagerecht, s.Radiosenkrecht})
        QObject::connect(r, &QRadioButton::clicked, s.Seite, [] { RadiowaagerechtClick(); });
    for (int n = 1; n <= 3; ++n) {
        QObject::connect(s.EditPfade[n], &QLineEdit::textChanged, s.Seite, [n](const QString &text) {
            Markenliste(n) = text;
            SpiegleInBaumDlg(QStringLiteral("EditPfade%1").arg(n), text);
            Neuzeichnen();
        });
        // toggled also fires when code calls setChecked, so AktualisiereBaumdiagramm blocks these
        // boxes while it fills them.
        QObject::connect(s.CheckFarbe[n], &QCheckBox::toggled, s.Seite, [n](bool an) {
            Markenschalter(n) = an;
            SpiegleInBaumDlg(QStringLiteral("CheckFarbe%1").arg(n), an);
            Neuzeichnen();
        });
        QObject::connect(s.SBFarbe[n], &QToolButton::clicked, s.Seite, [n] { SBFarbe1Click(n); });
    }
    // The object name is copied into the lambda because it is the key for the twin box in the
    // dialog, while i selects the field of the record.
    for (int i = 0; i < 10; ++i)
        QObject::connect(s.Beschriftung[i], &QCheckBox::toggled, s.Seite, [i, name = s.Beschriftung[i]->objectName()](bool an) {
            Beschriftungsfeld(i) = an;
            SpiegleInBaumDlg(name, an);
            Neuzeichnen();
        });
    QObject::connect(s.Edit13, &QLineEdit::textChanged, s.Seite, [](const QString &text) {
        TUrnenseite *u = Urnenseite();
        if (!u)
            return;
        // The lower limit is 1 here, not 0 as for the ball counts, so a run has at least one
        // trial. A rejected text leaves Simulationsversuche as it was.
        const auto wert = LiesUrnenzahl(text, 1, kHoechsteSimulationsversuche);
        SetzeEditgrund(u->Edit13, wert ? kUrneGueltig : kUrneUngueltig);
        if (!wert)
            return;
        Baumdiagramm.Simulationsversuche = *wert;
        // The graph window shows the same number in Edit10. No blocker is used here, so handlers
        // connected to that edit see the new text, unlike in AktualisiereBaumdiagramm.
        if (Graphik)
            if (auto *e = GibElement<QLineEdit>(Graphik, QStringLiteral("Edit10")))
                e->setText(text);
    });
    QObject::connect(s.SpeedButton129, &QToolButton::clicked, s.Seite, [] { SpeedButton129Click(); });
}

// Tests the pointers from left to right, so it can be called before the main window or its page
// control exists and then gives false.
bool UrneAktiv()
{
    return Form1 && Form1->PageControlStochU1 && Form1->PageControlStochU1->currentIndex() == sUrne;
}

} // namespace

// A second call for the same window returns the existing page and ignores platz. For another
// window the old struct is replaced. gUrneForm must be set before AktualisiereBaumdiagramm runs,
// since Urnenseite would otherwise give null and the new page would stay unfilled; the dialog is
// created before that refresh so that it is covered as well.
TUrnenseite &ErzeugeUrnenseite(TForm1 &f, const QRect &platz)
{
    if (gUrne && gUrneForm == &f)
        return *gUrne;
    delete gUrne;
    gUrne = new TUrnenseite;
    gUrneForm = &f;
    gUrne->Seite = NeuesElement<QWidget>(f.PanelStoch, QStringLiteral("SeiteUrne"), platz);
    Baue(f, *gUrne);
    Verbinde(*gUrne);
    ErzeugeBaumDlg(&f);
    AktualisiereBaumdiagramm();
    QObject::connect(&f, &QObject::destroyed, [] {
        delete gUrne;
        gUrne = nullptr;
    });
    return *gUrne;
}

// Needs both pointers: when the window goes, gUrneForm is cleared even if gUrne still holds the
// struct, whose widget pointers are then no longer usable. Callers have to test for null each
// time.
TUrnenseite *Urnenseite()
{
    return gUrne && gUrneForm ? gUrne : nullptr;
}

// Changes the record only; the controls show the defaults after the next AktualisiereBaumdiagramm.
void SetzeZurueckBaumdiagramm()
{
    SetzeUrnenvorgaben(Baumdiagramm);
}

// Copies the record into the page, the fields of the graph window and the dialog. It does not
// redraw the tree, so a caller that changed the record has to see to that. Without a page it
// returns at once, and the dialog is not refreshed either. A control added here whose signal also
// fires on changes by code needs a blocker too.
void AktualisiereBaumdiagramm()
{
    TUrnenseite *s = Urnenseite();
    if (!s)
        return;
    const TBaumDiagramm &b = Baumdiagramm;
    {
        const QSignalBlocker z(s->ComboBoxZieh), m(s->RadioButtonMit), o(s->RadioButtonOhne);
        // The clamp affects the display only: a record with 0 draws shows the entry "1" at index
        // 0, and Stufen itself stays 0.
        s->ComboBoxZieh->setCurrentIndex(std::clamp(b.Stufen, 1, kMaxZiehungen) - 1);
        (b.MitZurueckLegen ? s->RadioButtonMit : s->RadioButtonOhne)->setChecked(true);
    }
    {
        // The page's own orientation buttons always show the record; the graph window's
        // buttons and sliders belong to the page shown and follow only on "Urne".
        const QSignalBlocker w(s->Radiowaagerecht), v(s->Radiosenkrecht);
        (b.waagerecht ? s->Radiowaagerecht : s->Radiosenkrecht)->setChecked(true);
    }
    if (UrneAktiv())
        SpiegleBaumregler(b);
    if (Graphik) {
        const std::pair<const char *, double> start[] = {
            {"Editlx", b.startlinksx}, {"Editly", b.startlinksy}, {"Editox", b.startobenx}, {"Editoy", b.startobeny}};
        // Fields that the lookup does not find are skipped.
        for (const auto &[name, wert] : start)
            if (auto *e = GibElementFallsGebaut<QLineEdit>(Graphik, QString::fromLatin1(name))) {
                const QSignalBlocker still(e);
                // QString::number writes a point and at most six significant digits; the point is
                // replaced by the program's separator, so 2.5 appears as "2,5" when that is a
                // comma.
                e->setText(QString::number(wert).replace(QLatin1Char('.'), DecimalSeparator()));
            }
    }
    for (int i = 1; i <= 6; ++i)
        ZeigeSorte(*s, i);
    for (int n = 1; n <= 3; ++n) {
        const QSignalBlocker e(s->EditPfade[n]), c(s->CheckFarbe[n]);
        s->EditPfade[n]->setText(Markenliste(n));
        SetzeSchriftfarbe(s->EditPfade[n], Markenfarbe(n));
        SetzeSchriftfarbe(s->SBFarbe[n], Markenfarbe(n)); // the button's square shows the colour
        s->CheckFarbe[n]->setChecked(Markenschalter(n));
    }
    for (int i = 0; i < 10; ++i) {
        const QSignalBlocker still(s->Beschriftung[i]);
        s->Beschriftung[i]->setChecked(Beschriftungsfeld(i));
    }
    const QSignalBlocker still(s->Edit13);
    s->Edit13->setText(QString::number(b.Simulationsversuche));
    if (Graphik)
        if (auto *e = GibElementFallsGebaut<QLineEdit>(Graphik, QStringLiteral("Edit10"))) {
            // Without this blocker the number would count as typed in the graph window and start
            // the handlers of Edit10 during the refresh.
            const QSignalBlocker auch(e);
            e->setText(s->Edit13->text());
        }
    AktualisiereBaumDlg();
}

// Index 2, for example, stores 3 draws. The record is set first, so the dialog and the drawing
// both work with the new number.
void ComboBoxZiehChange()
{
    if (TUrnenseite *s = Urnenseite())
        Baumdiagramm.Stufen = s->ComboBoxZieh->currentIndex() + 1;
    AktualisiereBaumDlg();
    Neuzeichnen();
}

void RadioButtonMitClick()
{
    if (TUrnenseite *s = Urnenseite())
        Baumdiagramm.MitZurueckLegen = s->RadioButtonMit->isChecked();
    AktualisiereBaumDlg();
    Neuzeichnen();
}

// Does nothing while another page of the stochastics panel is shown, because the direction
// controls of the graph window then belong to that page.
void RadiowaagerechtClick()
{
    TUrnenseite *s = Urnenseite();
    if (!s || !UrneAktiv())
        return;
    // The flag marks the time in which the direction is being changed from here. It is set after
    // the early return and cleared before the redraw; a new return in between would leave it set.
    Form1->AktualBaummwaag = true;
    Baumdiagramm.waagerecht = s->Radiowaagerecht->isChecked();
    SetzeBaumrichtung(Baumdiagramm.waagerecht);
    if (Graphik)
        if (auto *r = GibElement<QRadioButton>(Graphik, 
                QString::fromLatin1(Baumdiagramm.waagerecht ? "Radiowaagerecht" : "Radiosenkrecht"))) {
            // Keeps the graph window's button from reporting this change as a click or toggle of
            // its own.
            const QSignalBlocker still(r);
            r->setChecked(true);
        }
    Form1->AktualBaummwaag = false;
    Neuzeichnen();
}

// A ball's text-across button: writes its label across the branch and redraws.
void SBEditEreig1Click(int sorte)
{
    // Numbers above 10 mean the same kinds shifted by ten: 13 becomes kind 3. Whatever then lies
    // outside 1 to 6, such as 10 or 17, is ignored. SBweiss1Click follows the same rule.
    const int i = sorte > 10 ? sorte - 10 : sorte;
    TUrnenseite *s = Urnenseite();
    if (!s || i < 1 || i > 6)
        return;
    Baumdiagramm.Kugel[i].TextQuer = s->SBEditEreig[i]->isChecked();
    AktualisiereBaumDlg();
    Neuzeichnen();
}

// A ball's white-text button: writes its label in white and redraws.
void SBweiss1Click(int sorte)
{
    const int i = sorte > 10 ? sorte - 10 : sorte;
    TUrnenseite *s = Urnenseite();
    if (!s || i < 1 || i > 6)
        return;
    Baumdiagramm.Kugel[i].TextWeiss = s->SBweiss[i]->isChecked();
    // The label colour depends on TextWeiss, so the text colours of edit and button must be set
    // again through ZeigeSorte.
    for (int j = 1; j <= 6; ++j)
        ZeigeSorte(*s, j);
    AktualisiereBaumDlg();
    Neuzeichnen();
}

// A group's colour button: lets the user pick the colour of its paths' labels.
void SBFarbe1Click(int gruppe)
{
    TUrnenseite *s = Urnenseite();
    if (!s || gruppe < 1 || gruppe > 3)
        return;
    // The dialog starts with the colour the edit shows at present. On cancel neither the controls
    // nor the record have been touched.
    TColor farbe = Schriftfarbe(s->EditPfade[gruppe]);
    if (!WaehleMarkenfarbe(s->Seite, farbe))
        return;
    SetzeSchriftfarbe(s->EditPfade[gruppe], farbe);
    SetzeSchriftfarbe(s->SBFarbe[gruppe], farbe);
    // Stored before the dialog is refreshed and the tree redrawn.
    Markenfarbe(gruppe) = farbe;
    AktualisiereBaumDlg();
    Neuzeichnen();
}

// A ball's colour button: lets the user pick the ball's colour and redraws.
void SpeedButton184Click(int sorte)
{
    TUrnenseite *s = Urnenseite();
    if (!s || sorte < 1 || sorte > 6)
        return;
    // Works on a copy, so a cancelled choice leaves the ball's colour in the record alone.
    TColor farbe = Baumdiagramm.Kugel[sorte].Farbe;
    if (WaehleMarkenfarbe(s->Seite, farbe)) {
        Baumdiagramm.Kugel[sorte].Farbe = farbe;
        ZeigeSorte(*s, sorte);
        // The twin edit in the dialog has the same object name; only its background is set,
        // without a full refresh of the dialog.
        if (QWidget *zwilling = GibFormular(QStringLiteral("BaumDlg")))
            if (auto *e = GibElement<QLineEdit>(zwilling, s->EditEreig[sorte]->objectName()))
                SetzeEditgrund(e, farbe);
    }
    // Stands outside the condition, so the tree is redrawn after a cancelled choice too.
    Neuzeichnen();
}

// Simulates drawing from the urn and shows the frequencies.
void SpeedButton129Click()
{
    TBaumDiagramm &b = Baumdiagramm;
    // The table of the urn as it is now, also when no redraw happened since the last change.
    BerechneUndAktualisiere(b, DecimalSeparator());
    // The run also writes the hits, summe and AnzahlKisten into b; the lines below read them, so
    // they must stay after this call.
    const TSimulationsergebnis ergebnis = SimuliereUrne(b, Zufallsgenerator());
    TUrnenseite *s = Urnenseite();
    // With both frequency labels off the drawing would show nothing of the run, so the relative
    // ones are switched on. The box is set under a blocker because its toggled handler would
    // redraw at once, and the redraw follows anyway. Without a page only the record changes.
    if (!b.relh && !b.absh) {
        b.relh = true;
        if (s) {
            const QSignalBlocker still(s->Beschriftung[8]);
            s->Beschriftung[8]->setChecked(true);
        }
    }
    Neuzeichnen();

    TUebernahmeDlg &d = GibUebernahmeDlg();
    // If both frequencies are switched on, the absolute ones win. setChecked emits no clicked, so
    // RadioGroup1Click does not run here.
    d.RadioGroup1Items[b.absh ? 1 : 0]->setChecked(true);
    d.Memo1->clear();
    d.Memo1->setPlainText(ergebnis.Zeile);
    d.Label2->setText(QString::number(b.summe));
    d.Label5->setText(Sprachtext(1537) + QLatin1Char(' ') + Sprachtext(1538) + QLatin1Char(' ') + QString::number(b.AnzahlKisten));
    d.SetzeKnoepfe();
    // Does not block: the user can go on working in the main window while the summary stays open.
    d.show();
    // In the module "Daten" the new result goes into the histograms at once.
    if (Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == mDaten)
        d.SpeedButton126Click();
}

// Builds the window and enters it in the global UebernahmeDlg. The texts of Label2, Label5 and
// Memo1 stay empty until SpeedButton129Click fills them after a run.
TUebernahmeDlg::TUebernahmeDlg(QWidget *eltern) : QDialog(eltern, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("UebernahmeDlg"));
    setWindowTitle(Sprachtext(1535));
    resize(300, 264);
    Label1 = NeuesElement<QLabel>(this, "Label1", {8, 8, 200, 18}, Sprachtext(1536));
    Label2 = NeuesElement<QLabel>(this, "Label2", {210, 8, 80, 18});
    Label5 = NeuesElement<QLabel>(this, "Label5", {8, 30, 284, 18});
    Memo1 = NeuesElement<QPlainTextEdit>(this, "Memo1", {8, 50, 284, 80});
    Memo1->setReadOnly(true);
    RadioGroup1 = NeuesElement<QGroupBox>(this, "RadioGroup1", {8, 136, 284, 60}, Sprachtext(1539));
    RadioGroup1Items[0] = new QRadioButton(Sprachtext(1540), RadioGroup1);
    RadioGroup1Items[0]->setGeometry(8, 18, 270, 18);
    RadioGroup1Items[1] = new QRadioButton(Sprachtext(1541), RadioGroup1);
    RadioGroup1Items[1]->setGeometry(8, 38, 270, 18);
    RadioGroup1Items[0]->setChecked(true);
    // Connected to clicked, so choosing a button from code does not start RadioGroup1Click.
    for (QRadioButton *r : RadioGroup1Items)
        QObject::connect(r, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
    SpeedButton126 = NeuesElement<QToolButton>(this, "SpeedButton126", {8, 202, 138, 24}, Sprachtext(1542));
    QObject::connect(SpeedButton126, &QToolButton::clicked, this, [this] { SpeedButton126Click(); });
    SpeedButton1 = NeuesElement<QToolButton>(this, "SpeedButton1", {154, 202, 138, 24}, Sprachtext(1676));
    QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    SpeedButton129 = NeuesElement<QToolButton>(this, "SpeedButton129", {8, 232, 138, 24}, Sprachtext(79));
    // Repeats the simulation from within the summary; as the window already exists, the new result
    // replaces the old one in it.
    QObject::connect(SpeedButton129, &QToolButton::clicked, this, [] { SpeedButton129Click(); });
    OKBtn = NeuesElement<QToolButton>(this, "OKBtn", {192, 232, 100, 24}, Sprachtext(336));
    QObject::connect(OKBtn, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    UebernahmeDlg = this;
    // Lets GibUebernahmeDlg create a fresh window after this one has been destroyed; without it
    // the global would dangle.
    QObject::connect(this, &QObject::destroyed, [] { UebernahmeDlg = nullptr; });
}

TUebernahmeDlg &GibUebernahmeDlg()
{
    if (!UebernahmeDlg) {
        // The result of new is not stored here because the constructor sets UebernahmeDlg itself;
        // the next line and the return depend on that.
        new TUebernahmeDlg(Form1);
        MeldeFormularAn(QStringLiteral("UebernahmeDlg"), UebernahmeDlg);
    }
    return *UebernahmeDlg;
}
