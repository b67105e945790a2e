/*
 * Builds the pages of the data module and keeps the data sets, the page controls and the graph
 * window in step. The option handlers work on the set whose tab is current in TabSet2: they store
 * the control's value in its record, then redraw the graph and mirror the data dialog. Keys typed
 * in the grid are read into the set, while TabSet2Change goes the other way and fills the grid and
 * controls from a record. During that filling beispielmode and signal blockers keep handlers from
 * taking it for user input. ErzeugeDatenpanel has to run first, as it fills the shared g_panel.
 */
#include "data/data_panel.h"

#include "platform/control_lookup.h"
#include "data/csv_files.h"
#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/data_sets.h"
#include "data/regression_page.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "platform/control_kit.h"
#include "platform/core/numbers.h"
#include "platform/event_hook.h"
#include "shell/control_texts.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window_commands.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/module_controls_table.h"
#include "windows/module_switch.h"
#include "platform/text_fit.h"
#include "windows/tab_fit.h"
#include "windows/tool_numbers.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

namespace {

// The one set of control pointers that the functions here share. It's emptied when the page
// container is destroyed, so a null Seiten or CheckBox67 tells a handler that there is no panel.
TDatenpanel g_panel;

QColor Farbe(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
TColor AusFarbe(const QColor &c) { return RGBColor(c.red(), c.green(), c.blue()); }

// The tab is read anew at each call, so after a tab change the same call gives another record.
// Functions that work through several steps therefore hold one reference.
TDatenRecord &Satz() { return Datensaetze[AktuellerDatensatz()]; }

void Neuzeichnen()
{
    // The graph window may not exist yet; the data dialog is mirrored either way. Deleting,
    // sorting and filling with example data follow this with SpiegeleDatendialog(true).
    if (Graphik)
        Graphik->GraphikResize();
    SpiegeleDatendialog(false);
}

void SetzeEditfarbe(QLineEdit *edit, TColor farbe)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, Farbe(farbe));
    edit->setPalette(p);
}

// Writes a normalised text back into its edit with the caret at the end, without raising the
// edit's change handler again.
void SchreibeZurueck(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker sperre(edit);
    edit->setText(text);
    edit->end(false);
}

// Runs `aktion` with `beispielmode` set, so option handlers ignore the events it raises.
template <class F> void ImBeispielmodus(F aktion)
{
    // The earlier value is put back rather than false, so a call made inside another one leaves
    // the flag set for the outer one.
    const bool vorher = Form1->beispielmode;
    Form1->beispielmode = true;
    aktion();
    Form1->beispielmode = vorher;
}

void Verschiebe(QWidget *w, QWidget *eltern, const QRect &platz)
{
    // Qt hides a widget when it gets a new parent, so it has to be shown again after the move.
    w->setParent(eltern);
    w->setGeometry(platz);
    w->show();
}

// Clicks and hovering on the colour swatches.
class TFeldfilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objekt, QEvent *event) override
    {
        auto *feld = qobject_cast<TFormShape *>(objekt);
        if (!feld)
            return false;
        const TDatenpanel &p = g_panel;
        // The position is 0 to 19 for the twenty histogram swatches. A field that isn't among them
        // yields the array's end, which the test against 20 sends on to the three single fields.
        // Swatch position 0 is passed on as colour 1, since Shape55MouseDown counts from 1.
        const auto nummer = std::find(p.Farbfelder.begin(), p.Farbfelder.end(), feld) - p.Farbfelder.begin();
        if (event->type() == QEvent::MouseButtonPress) {
            if (nummer < 20)
                Shape55MouseDown(int(nummer) + 1);
            else if (feld == p.Shape54)
                Shape54MouseDown();
            else if (feld == p.Shape75)
                SpeedButton123Click();
            else if (feld == p.Shape76)
                Shape76MouseDown();
            return true;
        }
        // Only the twenty swatches show hovering, by a cyan outline that turns grey again on
        // leaving.
        if (nummer < 20 && event->type() == QEvent::Enter)
            feld->setzeStift(QColor(0, 255, 255));
        else if (nummer < 20 && event->type() == QEvent::Leave)
            feld->setzeStift(QColor(160, 160, 164));
        return false;
    }
};

// The size list item for the current set's size.
void ZeigeGroesse(TForm1 &f, TDatenRecord &satz)
{
    // A size that isn't in the list is replaced by the first listed one, in the record as well as
    // in the display. A caller whose set may hold more pairs than that has to enlarge the size
    // afterwards, as TabSet2Change does.
    const std::optional<int> eintrag = GroessenEintrag(satz.AnzahlDaten);
    if (!eintrag)
        satz.AnzahlDaten = kDatengroessen[0];
    const QSignalBlocker sperre(f.ComboBox6);
    f.ComboBox6->setCurrentIndex(eintrag.value_or(0));
}

// Row count, heights and numbers of the grid for `datenzeilen` data rows.
void SetzeGittergroesse(TForm1 &f, int datenzeilen)
{
    // One row more than the data rows, for the heading. The height comes from the grid's own
    // height: 276 / 19 gives 14, less 2 is 12, and the grid raises that where its font needs more.
    // The lower limit of 1 covers a grid that has hardly any height.
    f.StringGrid1->setRowCount(datenzeilen + 1);
    f.StringGrid1->SetzeZeilenhoehe(std::max(f.StringGrid1->height() / 19 - 2, 1));
}

// Writes entries 0..n of the set into rows 0..n of the emptied grid.
void SchreibeGitter(TForm1 &f, const TDatenRecord &satz)
{
    // Emptying takes the heading row along, so it's written again in both cases: from entry 0 of
    // the set, or as plain x and y when the set has no entry at all. Emptying first also keeps
    // longer former contents from showing below the last pair.
    f.StringGrid1->LeereWerte();
    if (satz.Punkt.isEmpty()) {
        f.StringGrid1->SetzeZelle(0, 1, QStringLiteral("x"));
        f.StringGrid1->SetzeZelle(0, 2, QStringLiteral("y"));
        return;
    }
    for (qsizetype i = 0; i < satz.Punkt.size(); ++i) {
        f.StringGrid1->SetzeZelle(int(i), 1, satz.Punkt[i].xStr);
        f.StringGrid1->SetzeZelle(int(i), 2, satz.Punkt[i].yStr);
    }
}

void ZeigeAutoHistogramm(int satzindex)
{
    const TDatenRecord &satz = Datensaetze[satzindex];
    // The box is offered only for a set with HistoNur. WendeAutoHistogrammSperreAn reads both the
    // check and the visibility of this box, so it has to run after this function.
    ImBeispielmodus([&] {
        g_panel.CheckBox67->setChecked(AutoHistogrammAn(satzindex));
        g_panel.CheckBox67->setVisible(satz.HistoNur);
    });
}

void ZeigeKoepfe(TForm1 &f, const TDatenRecord &satz)
{
    // Without the blockers the new texts would run EditxTabChange and EdityTabChange, which write
    // into the current set and the grid.
    const QSignalBlocker a(f.EditxTab), b(f.EdityTab);
    f.EditxTab->setText(satz.Punkt.isEmpty() ? QStringLiteral("x") : satz.Punkt[0].xStr);
    f.EdityTab->setText(satz.Punkt.isEmpty() ? QStringLiteral("y") : satz.Punkt[0].yStr);
}

void SetzeReiterfarbe(QTabBar *leiste, TColor farbe)
{
    // The colour belongs to the current tab alone, so it has to be set again whenever the index of
    // a bar moves.
    for (int i = 0; i < leiste->count(); ++i)
        leiste->setTabTextColor(i, i == leiste->currentIndex() ? Farbe(farbe) : QColor(Qt::black));
}

void SetzeReiterfarben(TColor farbe)
{
    for (QTabBar *leiste : {Form1->TabSet2, g_panel.TabSet4, g_panel.TabSet7})
        SetzeReiterfarbe(leiste, farbe);
}

QPixmap Linienglyphe(int dicke, TColor farbe)
{
    QPixmap bild(60, 12);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    // Width steps 0, 1 and 2 are drawn 1, 3 and 5 pixels thick.
    maler.setPen(QPen(Farbe(farbe), dicke == 0 ? 1 : dicke == 1 ? 3 : 5));
    maler.drawLine(5, 6, 55, 6);
    return bild;
}

void ZeichneLinienliste()
{
    // The samples carry the line colour of the current set and have to be drawn again when the set
    // or that colour changes.
    const TColor farbe = Satz().Linienfarbe;
    for (int i = 0; i < g_panel.ComboBox22->count(); ++i)
        g_panel.ComboBox22->setItemIcon(i, Linienglyphe(i, farbe));
}

void HilfeKnopf(QToolButton *knopf, const char *pfad)
{
    // The path is kept at the button itself; HilfeknopfClick reads it from there, so one handler
    // serves all help buttons.
    knopf->setProperty("Hilfeseite", QLatin1String(pfad));
    QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf] { HilfeknopfClick(knopf); });
}

void ErzeugeSeite1(TForm1 &f, QWidget *seite)
{
    // Controls reached through f already exist in the main window and are only moved onto the
    // page. Those reached through p are created here and live in g_panel.
    TDatenpanel &p = g_panel;
    Verschiebe(f.TabSet2, seite, {4, 2, 276, 22});
    p.GroupBox56 = NeuesElement<QGroupBox>(seite, "GroupBox56", {4, 26, 276, 300}, " Daten eingeben ");
    Verschiebe(f.StringGrid1, p.GroupBox56, {6, 18, 150, 276});
    Verschiebe(f.ComboBox6, p.GroupBox56, {162, 18, 60, 22});
    p.SpeedButton121 = NeuesElement<QToolButton>(p.GroupBox56, "SpeedButton121", {162, 46, 108, 22}, "Beispiel");
    p.SpeedButton278 = NeuesElement<QToolButton>(p.GroupBox56, "SpeedButton278", {162, 72, 108, 22}, "Sortieren");
    p.LoescheDatBut = NeuesElement<QToolButton>(p.GroupBox56, "LoescheDatBut", {162, 98, 108, 22}, "Löschen");
    p.SpeedButton120 = NeuesElement<QToolButton>(p.GroupBox56, "SpeedButton120", {162, 124, 108, 22}, "Achsen anpassen");
    p.SpeedButton237 = NeuesElement<QToolButton>(p.GroupBox56, "SpeedButton237", {162, 270, 56, 22}, "Hilfe");
    p.SpeedButton279 = NeuesElement<QToolButton>(p.GroupBox56, "SpeedButton279", {222, 270, 24, 22}, nullptr);
    HilfeKnopf(p.SpeedButton237, "/dat3.html");
    HilfeKnopf(p.SpeedButton279, "/galerie14.html");
    // Opens the floating data dialog beside the graph window.
    p.SplineDButt = NeuesElement<QToolButton>(p.GroupBox56, "SplineDButt", {250, 270, 22, 22}, nullptr);
    p.SplineDButt->setToolTip(Sprachtext(1396));

    p.GroupBox86 = NeuesElement<QGroupBox>(seite, "GroupBox86", {4, 330, 276, 46}, " Tabellenüberschrift ");
    Verschiebe(f.EditxTab, p.GroupBox86, {8, 20, 70, 22});
    Verschiebe(f.EdityTab, p.GroupBox86, {84, 20, 70, 22});
    p.UebertragB = NeuesElement<QToolButton>(p.GroupBox86, "UebertragB", {162, 20, 108, 22}, "Übertragen");
    p.UebertragB->hide();  // the axis captions of the graph window come with their own issue

    p.GroupBox92 = NeuesElement<QGroupBox>(seite, "GroupBox92", {4, 378, 276, 46}, " Achsen, Punkte ");
    Verschiebe(f.ComboBox5, p.GroupBox92, {8, 20, 80, 22});
    p.SpeedButton126 = NeuesElement<QToolButton>(p.GroupBox92, "SpeedButton126", {94, 20, 80, 22}, "Farbe");

    p.GroupBox5 = NeuesElement<QGroupBox>(seite, "GroupBox5", {4, 426, 276, 46}, " Datenpunkt zeichnen ");
    p.DatenPunktInteraktiv = NeuesElement<QToolButton>(p.GroupBox5, "DatenPunktInteraktiv", {8, 20, 108, 22}, "Interaktiv");

    p.GroupBox88 = NeuesElement<QGroupBox>(seite, "GroupBox88", {4, 474, 276, 46}, " Beispieldaten ");
    p.SpeedButton121b = NeuesElement<QToolButton>(p.GroupBox88, "SpeedButton121b", {8, 20, 120, 22}, "Beispieldaten");
    p.SpeedButton156 = NeuesElement<QToolButton>(p.GroupBox88, "SpeedButton156", {134, 20, 120, 22}, "Daten löschen");

    // The import group as wide as its title needs in the page's font, as the export group's
    // title has it; the export group's two buttons share what is left by their captions.
    p.GroupBox89 = NeuesElement<QGroupBox>(seite, "GroupBox89", {4, 522, 104, 50}, " Import Daten ");
    p.GroupBox90 = NeuesElement<QGroupBox>(seite, "GroupBox90", {112, 522, 168, 50}, " Export Daten ");
    p.ImportBtn = NeuesElement<QToolButton>(p.GroupBox89, "ImportBtn", {4, 20, 96, 22}, "Import CSV");
    p.ExportBtn = NeuesElement<QToolButton>(p.GroupBox90, "ExportBtn", {4, 20, 66, 22}, "Export CSV");
    p.SpeedButton125 = NeuesElement<QToolButton>(p.GroupBox90, "SpeedButton125", {72, 20, 92, 22}, "Vorlage erstellen");
    TeileZeile({p.ExportBtn, p.SpeedButton125});
    // The three buttons read as one row: where the export group's two need a smaller font, the
    // import button takes it too.
    VerbindeTextzeilen({p.ImportBtn, p.ExportBtn, p.SpeedButton125});
}

void ErzeugeSeite2(TForm1 &f, QWidget *seite)
{
    TDatenpanel &p = g_panel;
    p.GroupBox93 = NeuesElement<QGroupBox>(seite, "GroupBox93", {4, 398, 276, 50}, " Aktueller Datensatz ");
    p.TabSet4 = NeuesElement<QTabBar>(p.GroupBox93, QStringLiteral("TabSet4"), QRect(8, 20, 170, 22));
    p.SpeedButton239 = NeuesElement<QToolButton>(p.GroupBox93, "SpeedButton239", {184, 20, 56, 22}, "Hilfe");
    p.SpeedButton280 = NeuesElement<QToolButton>(p.GroupBox93, "SpeedButton280", {244, 20, 24, 22}, nullptr);
    HilfeKnopf(p.SpeedButton239, "/dat1.html");
    HilfeKnopf(p.SpeedButton280, "/galerie14.html#reg");
    f.SpeedButton155->setParent(seite);
    f.SpeedButton155->hide();  // the page's own help button takes its place
    ErzeugeRegressionsseite(f, seite);
    // Below the data set: the dialogs of the module, as the function panel opens them.
    using A = TStarterart;
    static constexpr TDialogstarter kStarter[] = {
        {"SpeedButton41", A::Editor, {8, 18, 84, 22}},     {"SpeedButton119", A::Beschriftung, {96, 18, 84, 22}},
        {"SpeedButton122", A::Senkrechte, {184, 18, 84, 22}}, {"SpeedButton131", A::Punkte, {8, 44, 84, 22}},
        {"SpeedButton153", A::Flaechen, {96, 44, 84, 22}},  {"SpeedButton154", A::ZweiD, {184, 44, 84, 22}},
    };
    ErzeugeBearbeitengruppe(f, seite, "GroupBox3", {4, 452, 276, 72}, kStarter);
}

void ErzeugeSeite3(TForm1 &f, QWidget *seite)
{
    TDatenpanel &p = g_panel;
    p.GroupBox95 = NeuesElement<QGroupBox>(seite, "GroupBox95", {4, 2, 276, 134}, " Punkte ");
    p.Label306 = NeuesElement<QLabel>(p.GroupBox95, "Label306", {8, 18, 60, 16}, "Form");
    const char *punkttexte[] = {"Zeigen", "Kreuz", "Kreisring", "Kreisfläche", "Kreislinie", "Quadrat"};
    auto *punktgruppe = new QButtonGroup(p.GroupBox95);
    // The index i is at once the button's id and the value stored in PunktForm. The buttons fill
    // two columns: i = 3 lands at x = 8 + 132 = 140 and y = 36 + 24 = 60. The group is exclusive,
    // so checking one button releases the one before.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "pb7ti" + QByteArray::number(i);
        QToolButton *k = NeuesElement<QToolButton>(p.GroupBox95, name.constData(), {8 + (i % 2) * 132, 36 + (i / 2) * 24, 128, 22},
                               punkttexte[i]);
        k->setCheckable(true);
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        punktgruppe->addButton(k, i);
        p.pb7ti[size_t(i)] = k;
        QObject::connect(k, &QToolButton::clicked, k, [i] { pb7ti0Click(i); });
    }
    p.Label166 = NeuesElement<QLabel>(p.GroupBox95, "Label166", {8, 110, 40, 18}, "Farbe");
    p.Shape75 = NeuesFarbfeld(p.GroupBox95, QStringLiteral("Shape75"), {50, 110, 18, 18});
    p.CheckBox66 = NeuesElement<QCheckBox>(p.GroupBox95, "CheckBox66", {80, 110, 18, 18}, "");
    p.LabelVerbinden = NeuesElement<QLabel>(p.GroupBox95, "LabelVerbinden", {98, 110, 60, 18}, "Verbinden");
    p.Shape76 = NeuesFarbfeld(p.GroupBox95, QStringLiteral("Shape76"), {160, 110, 18, 18});
    p.ComboBox22 = NeuesElement<QComboBox>(p.GroupBox95, QStringLiteral("ComboBox22"), QRect(184, 108, 84, 22));
    // The line's sample beside its number ("1." whole at either scale).
    p.ComboBox22->setIconSize(QSize(40, 12));
    // The captions count from 1, but the record stores the item index 0 to 2.
    for (const char *text : {"1.", "2.", "3."})
        p.ComboBox22->addItem(QLatin1String(text));

    p.GroupBox43 = NeuesElement<QGroupBox>(seite, "GroupBox43", {4, 140, 276, 330}, " Histogramm ");
    p.Label140 = NeuesElement<QLabel>(p.GroupBox43, "Label140", {8, 18, 60, 16}, "Form");
    const char *histotexte[] = {"Zeigen", "Stabdiagramm", "variable Breite", "Breite 1 Einheit", "automat. Breite"};
    auto *histogruppe = new QButtonGroup(p.GroupBox43);
    // Here too the index is the stored value, this time HistoForm from 0 to 4.
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "cb7ti" + QByteArray::number(i);
        QToolButton *k = NeuesElement<QToolButton>(p.GroupBox43, name.constData(), {8 + (i % 2) * 132, 36 + (i / 2) * 24, 128, 22},
                               histotexte[i]);
        k->setCheckable(true);
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        histogruppe->addButton(k, i);
        p.cb7ti[size_t(i)] = k;
        QObject::connect(k, &QToolButton::clicked, k, [i] { cb7ti0Click(i); });
    }
    p.Label141 = NeuesElement<QLabel>(p.GroupBox43, "Label141", {8, 112, 70, 18}, "Füllfläche");
    p.CheckBox54 = NeuesElement<QCheckBox>(p.GroupBox43, "CheckBox54", {80, 112, 90, 18}, "transparent");
    p.CheckBox55 = NeuesElement<QCheckBox>(p.GroupBox43, "CheckBox55", {172, 112, 96, 18}, "schraffiert");
    p.CheckBox56 = NeuesElement<QCheckBox>(p.GroupBox43, "CheckBox56", {80, 132, 60, 18}, "3D");
    p.Label136 = NeuesElement<QLabel>(p.GroupBox43, "Label136", {150, 134, 50, 16}, "Breite");
    p.Edit116 = NeuesElement<QLineEdit>(p.GroupBox43, "Edit116", {200, 132, 40, 20});
    Verschiebe(f.Label265, p.GroupBox43, {244, 134, 24, 16});
    p.LabelHistofarbe = NeuesElement<QLabel>(p.GroupBox43, "LabelHistofarbe", {8, 158, 40, 18}, "Farbe");
    p.Shape54 = NeuesFarbfeld(p.GroupBox43, QStringLiteral("Shape54"), {50, 158, 18, 18});
    p.RadioEin = NeuesElement<QRadioButton>(p.GroupBox43, QStringLiteral("RadioEin"), QRect(80, 158, 90, 18), QStringLiteral("einfarbig"));
    p.RadioMehr = NeuesElement<QRadioButton>(p.GroupBox43, QStringLiteral("RadioMehr"), QRect(172, 158, 96, 18), QStringLiteral("mehrfarbig"));
    // Two rows of ten, named from Shape55 on: k = 13 becomes Shape68 at x = 8 + 3 * 26 = 86 and y
    // = 184 + 24 = 208. The click filter and TabSet2Change find a swatch by its position in this
    // array, so the order must match HistoFarbArray.
    for (int k = 0; k < 20; ++k)
        p.Farbfelder[size_t(k)] = NeuesFarbfeld(p.GroupBox43, QStringLiteral("Shape%1").arg(55 + k),
                                       {8 + (k % 10) * 26, 184 + (k / 10) * 24, 20, 20});
    p.Label295 = NeuesElement<QLabel>(p.GroupBox43, "Label295", {8, 238, 150, 18}, "Start ab Farbe");
    p.Edit74 = NeuesElement<QLineEdit>(p.GroupBox43, "Edit74", {200, 236, 40, 20});
    p.Label294 = NeuesElement<QLabel>(p.GroupBox43, "Label294", {8, 262, 150, 18}, "Wiederholung ab Farbe");
    p.Edit29a = NeuesElement<QLineEdit>(p.GroupBox43, "Edit29a", {200, 260, 40, 20});
    p.CheckBox67 = NeuesElement<QCheckBox>(p.GroupBox43, "CheckBox67", {8, 290, 200, 18}, "Auto Histogramm");
    p.SpeedButton240 = NeuesElement<QToolButton>(p.GroupBox43, "SpeedButton240", {184, 300, 56, 22}, "Hilfe");
    p.SpeedButton281 = NeuesElement<QToolButton>(p.GroupBox43, "SpeedButton281", {244, 300, 24, 22}, nullptr);
    HilfeKnopf(p.SpeedButton240, "/dat2.html");
    HilfeKnopf(p.SpeedButton281, "/galerie14.html#dia");

    // The two buttons above the set tabs, so "Achsen anpassen" and all four tabs fit.
    p.GroupBox94 = NeuesElement<QGroupBox>(seite, "GroupBox94", {4, 474, 276, 74}, " Aktueller Datensatz ");
    p.ZeigeDatBut = NeuesElement<QToolButton>(p.GroupBox94, "ZeigeDatBut", {8, 20, 100, 22}, "Zeige");
    p.ZeigeDatBut->setCheckable(true);
    p.ButAchs = NeuesElement<QToolButton>(p.GroupBox94, "ButAchs", {112, 20, 156, 22}, "Achsen");
    p.TabSet7 = NeuesElement<QTabBar>(p.GroupBox94, QStringLiteral("TabSet7"), QRect(8, 46, 260, 22));
    // The label dialog below the data set, as on the regression page.
    ErzeugeDialogstarter(f, seite, {"SpeedButton152", TStarterart::Beschriftung, {4, 552, 100, 22}});

    // Hidden holders of the histogram form and the two glyph colours.
    f.ComboBox7->setParent(seite);
    f.ComboBox7->hide();
    p.SpeedButton123 = NeuesElement<QToolButton>(seite, "SpeedButton123", {0, 0, 10, 10}, nullptr);
    p.SpeedButton127 = NeuesElement<QToolButton>(seite, "SpeedButton127", {0, 0, 10, 10}, nullptr);
    p.SpeedButton123->hide();
    p.SpeedButton127->hide();
}

void Verbinde(TForm1 &f)
{
    // The grid is the context of most connections, so they end with it. The signals differ in a
    // way that matters: activated and clicked come from the user alone, while textChanged, toggled
    // and currentChanged also fire when code sets a value. Code that sets those controls has to
    // block the signal or set beispielmode.
    TDatenpanel &p = g_panel;
    auto *g = f.StringGrid1;
    QObject::connect(g, &TDatengitter::TasteLosgelassen, g, [] { StringGrid1KeyUp(); });
    QObject::connect(g, &TDatengitter::ZelleWirdGewaehlt, g, [] { StringGrid1SelectCell(); });
    QObject::connect(g, &TDatengitter::KopfGeklickt, g, [](int s) { StringGrid1FixedCellClick(s); });
    QObject::connect(f.ComboBox6, &QComboBox::activated, g, [] { ComboBox6Change(); });
    QObject::connect(p.LoescheDatBut, &QToolButton::clicked, g, [] { LoescheDatButClick(); });
    QObject::connect(p.SpeedButton156, &QToolButton::clicked, g, [] { LoescheDatButClick(); });
    QObject::connect(p.SpeedButton278, &QToolButton::clicked, g, [] { SpeedButton278Click(); });
    QObject::connect(p.SpeedButton121, &QToolButton::clicked, g, [] { SpeedButton121Click(); });
    QObject::connect(p.SpeedButton121b, &QToolButton::clicked, g, [] { SpeedButton121Click(); });
    QObject::connect(f.EditxTab, &QLineEdit::textChanged, g, [] { EditxTabChange(); });
    QObject::connect(f.EdityTab, &QLineEdit::textChanged, g, [] { EdityTabChange(); });
    QObject::connect(f.TabSet2, &QTabBar::currentChanged, g, [](int s) { TabSet2Change(s); });
    QObject::connect(p.TabSet4, &QTabBar::currentChanged, g, [](int s) { TabSet4Change(s); });
    QObject::connect(p.TabSet7, &QTabBar::currentChanged, g, [](int s) { TabSet4Change(s); });
    // Every index change shows its page; only a page the user picks runs the page handler
    // (a Reset or an opened document sets the index from code).
    auto *wahl = new TBenutzerfilter(f.PageControl2);
    f.PageControl2->installEventFilter(wahl);
    QObject::connect(f.PageControl2, &QTabBar::currentChanged, wahl, [wahl](int seite) {
        ZeigeDatenseite(seite);
        if (wahl->aktiv)
            PageControl2Change();
    });
    QObject::connect(p.DatenPunktInteraktiv, &QToolButton::clicked, g, [] { DatenPunktInteraktivClick(); });

    QObject::connect(f.ComboBox5, &QComboBox::activated, g, [] { ComboBox5Change(); });
    QObject::connect(f.ComboBox7, &QComboBox::activated, g, [] { ComboBox7Change(); });
    QObject::connect(p.CheckBox54, &QCheckBox::clicked, g, [] { CheckBox54Click(); });
    QObject::connect(p.CheckBox55, &QCheckBox::clicked, g, [] { CheckBox55Click(); });
    QObject::connect(p.CheckBox56, &QCheckBox::clicked, g, [] { CheckBox56Click(); });
    QObject::connect(p.CheckBox67, &QCheckBox::clicked, g, [] { CheckBox67Click(); });
    QObject::connect(p.CheckBox66, &QCheckBox::clicked, g, [] { CheckBox66Click(); });
    QObject::connect(p.Edit116, &QLineEdit::textChanged, g, [] { Edit116Change(); });
    QObject::connect(p.Edit74, &QLineEdit::textChanged, g, [] { Edit74Change(); });
    QObject::connect(p.Edit29a, &QLineEdit::textChanged, g, [] { Edit29aChange(); });
    // Changing the choice makes both radio buttons report a toggle. Acting only on the one
    // switched on runs the handler once for each change.
    QObject::connect(p.RadioEin, &QRadioButton::toggled, g, [](bool an) { if (an) RadioEinClick(); });
    QObject::connect(p.RadioMehr, &QRadioButton::toggled, g, [](bool an) { if (an) RadioEinClick(); });
    QObject::connect(p.SpeedButton126, &QToolButton::clicked, g, [] { SpeedButton123Click(); });
    QObject::connect(p.ComboBox22, &QComboBox::activated, g, [] { ComboBox22Change(); });
    QObject::connect(p.ZeigeDatBut, &QToolButton::clicked, g, [] { ZeigeDatButClick(); });
    QObject::connect(p.SpeedButton120, &QToolButton::clicked, g, [] { ButAchsClick(); });
    QObject::connect(p.ImportBtn, &QToolButton::clicked, g, [] { CsvImportieren(); });
    QObject::connect(p.SplineDButt, &QToolButton::clicked, g, [] { SplineDButtClick(); });
    QObject::connect(p.ExportBtn, &QToolButton::clicked, g, [] { CsvExportieren(); });
    QObject::connect(p.SpeedButton125, &QToolButton::clicked, g, [] { CsvVorlageSchreiben(); });
    QObject::connect(p.ButAchs, &QToolButton::clicked, g, [] { ButAchsClick(); });
    // One filter serves all the swatches and the three single colour fields, and tells them apart
    // by pointer.
    auto *filter = new TFeldfilter(g);
    for (TFormShape *feld : p.Farbfelder)
        feld->installEventFilter(filter);
    for (TFormShape *feld : {p.Shape54, p.Shape75, p.Shape76})
        feld->installEventFilter(filter);
}

} // namespace

// Asks for a colour and returns nothing when the user cancels; the callers then leave record and
// controls as they are. Being a variable, it can be given another function in place of the dialog.
std::function<std::optional<TColor>(QWidget *, TColor)> WaehleDatenfarbe = [](QWidget *eltern, TColor vorgabe)
    -> std::optional<TColor> {
    const QColor c = QColorDialog::getColor(Farbe(vorgabe), eltern);
    if (!c.isValid())
        return std::nullopt;
    return AusFarbe(c);
};

TDatenpanel &GibDatenpanel()
{
    return g_panel;
}

int AktuellerDatensatz()
{
    // Without a window or a tab bar, or with no current tab (index -1), this gives set 0. The
    // result is always a valid index into the four sets.
    return Form1 && Form1->TabSet2 ? std::clamp(Form1->TabSet2->currentIndex(), 0, 3) : 0;
}

void ErzeugeDatenpanel(TForm1 &f)
{
    TDatenpanel &p = g_panel;
    // Starts from an empty struct, so no pointer of an earlier panel is left over while the pages
    // are built.
    p = TDatenpanel{};
    p.Seiten = new QWidget(f.PanelDaten);
    p.Seiten->setObjectName(QStringLiteral("DatenSeiten"));
    // The controls go with their window; the handlers then find no panel.
    QObject::connect(p.Seiten, &QObject::destroyed, [] { g_panel = TDatenpanel{}; });
    p.Seiten->setGeometry(0, 0, f.PanelDaten->width(), f.PanelDaten->height());
    // The page bar is the container's first tab bar, so the labelling finds the pages' tabs.
    Verschiebe(f.PageControl2, p.Seiten, {0, 0, p.Seiten->width(), 22});
    f.PageControl2->setExpanding(false);
    f.PageControl2->setUsesScrollButtons(false);
    // The four pages share the panel's width: their captions whole, in a smaller font where
    // they need it.
    LassReiterPassen(f.PageControl2);
    // The order of the tabs isn't that of the numbers in the names: tab 1 is TabDat3 with the
    // regression, tab 2 is TabDat2 with the histogram. Both arrays must keep the same order.
    const char *namen[] = {"TabDat1", "TabDat3", "TabDat2", "TabDat4"};
    QWidget **seiten[] = {&p.TabDat1, &p.TabDat3, &p.TabDat2, &p.TabDat4};
    for (int i = 0; i < 4; ++i) {
        auto *seite = NeuesElement<QWidget>(p.Seiten, QLatin1String(namen[i]), QRect(0, 24, p.Seiten->width(), p.Seiten->height() - 24));
        seite->setVisible(i == 0);
        // The page's name is stored with its tab. ZeigeDatenseite and ZeigeDatensatz compare it
        // with the object names, so they don't depend on the tab order.
        f.PageControl2->setTabData(i, QLatin1String(namen[i]));
        *seiten[i] = seite;
    }
    const char *seitentexte[] = {"1. Dateneingabe", "2. Regression", "3. Histogramm", "Beispiele"};
    for (int i = 0; i < 4; ++i)
        f.PageControl2->setTabText(i, QString::fromUtf8(seitentexte[i]));
    // The examples page comes with the data examples.
    SetzeReiterSichtbar(f.PageControl2, 3, false);
    p.TabDat4->setProperty("TabVisible", false);

    f.StringGrid1->setStyleSheet(QString());
    ErzeugeSeite1(f, p.TabDat1);
    ErzeugeSeite2(f, p.TabDat3);
    ErzeugeSeite3(f, p.TabDat2);
    QFont klein = f.PageControl2->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    // These two bars repeat the set tabs of TabSet2 on the regression and histogram pages. Their
    // tab order must be that of the sets, because the tab index is used as the set's number.
    for (QTabBar *leiste : {p.TabSet4, p.TabSet7}) {
        for (const char *name : {"DatA", "DatB", "DatC", "DatD"})
            leiste->addTab(QLatin1String(name));
        leiste->setUsesScrollButtons(false);
        leiste->setExpanding(false);
        leiste->setFont(klein);
        LassReiterPassen(leiste);
    }
    for (int i = 0; i < f.ComboBox5->count(); ++i)
        f.ComboBox5->setItemText(i, QStringLiteral("%1.").arg(i));
    for (int i = 0; i < f.ComboBox7->count(); ++i)
        f.ComboBox7->setItemText(i, QStringLiteral("%1.").arg(i));
    f.ComboBox5->setIconSize(QSize(16, 16));
    f.ComboBox6->setToolTip(QStringLiteral("Paare"));
    f.PageControl2->show();
    p.Seiten->show();
    // Connecting comes after the tabs and lists are filled, so filling them runs none of these
    // handlers. The first display comes last because it needs every control of the three pages.
    Verbinde(f);
    ZeigeDatensatz();
}

// ---- grid and data sets ----

// After a key in the data table: reads the pairs into the current data set.
void StringGrid1KeyUp()
{
    if (!Form1 || !Form1->StringGrid1 || !g_panel.Seiten)
        return;
    const int s = AktuellerDatensatz();
    TDatengitter *g = Form1->StringGrid1;
    std::vector<TGitterzeile> zeilen;
    zeilen.reserve(size_t(g->rowCount()));
    // Row 0 holds the headings and is left out. Only visible rows are passed on, so a pair in a
    // row hidden by a smaller row count isn't read, though the grid still keeps its text.
    for (int r = 1; r < g->rowCount(); ++r)
        zeilen.emplace_back(g->Zelle(r, 1), g->Zelle(r, 2));
    LiesZeilenEin(zeilen, Datensaetze[s]);
    // The fit object is filled from the set, so the set has to be read first; the redraw follows
    // when both are current.
    FuelleStatistik(s);
    if (g_panel.CheckBox67) {
        // The box has to be brought up to date first, since the lock is derived from its check and
        // visibility.
        ZeigeAutoHistogramm(s);
        WendeAutoHistogrammSperreAn();
    }
    Neuzeichnen();
}

void StringGrid1SelectCell()
{
    if (!Form1 || !Form1->StringGrid1 || !g_panel.Seiten)
        return;
    TDatengitter *g = Form1->StringGrid1;
    // Goes through every visible value cell, not just the one left, and writes back the texts that
    // NormiereZahltext reports as changed. Only the grid is touched here; the data set takes the
    // texts over at the next key release.
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 1; c <= 2; ++c) {
            QString text = g->Zelle(r, c);
            if (NormiereZahltext(text))
                g->SetzeZelle(r, c, text);
        }
}

// A click on a column head of the data grid focuses its x or y edit.
void StringGrid1FixedCellClick(int spalte)
{
    // Column 1 leads to the x heading and column 2 to the y heading; another column has no edit
    // and does nothing.
    QLineEdit *edit = spalte == 1 ? Form1->EditxTab : spalte == 2 ? Form1->EdityTab : nullptr;
    if (edit && edit->isVisible() && edit->isEnabled())
        edit->setFocus();
}

// The number of rows of the current data set: resizes its grid.
void ComboBox6Change()
{
    TForm1 &f = *Form1;
    TDatenRecord &satz = Satz();
    // The index is -1 when nothing is chosen; that falls back to the first size of the list.
    const int eintrag = f.ComboBox6->currentIndex();
    satz.AnzahlDaten = eintrag >= 0 && eintrag < int(kDatengroessen.size()) ? kDatengroessen[size_t(eintrag)]
                                                                             : kDatengroessen[0];
    // A smaller size only hides rows. The pairs in the record stay untouched here, and the hidden
    // texts come back when a larger size is chosen.
    SetzeGittergroesse(f, satz.AnzahlDaten);
    SpiegeleDatendialog(true);
}

void LoescheDatButClick()
{
    TForm1 &f = *Form1;
    const int s = AktuellerDatensatz();
    TDatenRecord &satz = Datensaetze[s];
    // Every stored row, also those hidden by a smaller row count, so none comes back.
    f.StringGrid1->LeereWerte();
    f.StringGrid1->SetzeZelle(0, 1, QStringLiteral("x"));
    f.StringGrid1->SetzeZelle(0, 2, QStringLiteral("y"));
    // An emptied set keeps one entry, the heading. Other functions count on it, taking the number
    // of pairs as the number of entries less one.
    TPunkte kopf;
    kopf.xStr = QStringLiteral("x");
    kopf.yStr = QStringLiteral("y");
    satz.Punkt = {kopf};
    ZeigeKoepfe(f, satz);
    FuelleStatistik(s);
    Neuzeichnen();
    SpiegeleDatendialog(true);
}

// Sorts the current data set by x and writes it back into the grid.
void SpeedButton278Click()
{
    TForm1 &f = *Form1;
    const int s = AktuellerDatensatz();
    TDatenRecord &satz = Datensaetze[s];
    // Entry 0 is the heading, so three entries are two pairs, the fewest that can be sorted. A set
    // without entries gives -1 and returns here too.
    if (satz.Punkt.size() - 1 < 2)
        return;
    SortiereDatensatz(satz);
    // Blanking first removes texts that stood below the last entry written next. The heading row
    // is blanked as well and comes back from entry 0.
    for (int r = 0; r < f.StringGrid1->rowCount(); ++r) {
        f.StringGrid1->SetzeZelle(r, 1, QString());
        f.StringGrid1->SetzeZelle(r, 2, QString());
    }
    for (qsizetype i = 0; i < satz.Punkt.size(); ++i) {
        f.StringGrid1->SetzeZelle(int(i), 1, satz.Punkt[i].xStr);
        f.StringGrid1->SetzeZelle(int(i), 2, satz.Punkt[i].yStr);
    }
    FuelleStatistik(s);
    // A connecting line follows the new order.
    Neuzeichnen();
    SpiegeleDatendialog(true);
}

// Fills the current data set with its example data.
void SpeedButton121Click()
{
    if (!Form1 || !g_panel.CheckBox67)
        return;
    TForm1 &f = *Form1;
    const int s = AktuellerDatensatz();
    TDatenRecord &satz = Datensaetze[s];
    FuelleBeispieldaten(s, satz);
    ZeigeKoepfe(f, satz);
    // The example of the fourth set is shown as an automatic histogram: the automatic mode is
    // switched on, its box is checked and shown, and form 4 is chosen.
    if (s == 3) {
        SetzeAutoHistogramm(s, true);
        ImBeispielmodus([] {
            g_panel.CheckBox67->setChecked(true);
            g_panel.CheckBox67->setVisible(true);
        });
        g_panel.cb7ti[4]->setChecked(true);
        // Setting the index from code doesn't raise activated, so the handler is called by hand.
        // It stores the form in the record and adapts the option controls.
        f.ComboBox7->setCurrentIndex(4);
        ComboBox7Change();
        WendeAutoHistogrammSperreAn();
    }
    // The grid may grow for the example but never shrinks: with 21 rows, 20 of them for data, an
    // example that needs 10 leaves it at 20.
    SetzeGittergroesse(f, std::max(f.StringGrid1->rowCount() - 1, DatenzeilenFuer(satz)));
    SchreibeGitter(f, satz);
    FuelleStatistik(s);
    // Released means that the points are shown. setChecked raises no clicked, so this line changes
    // the button but not the record.
    g_panel.ZeigeDatBut->setChecked(false);
    Neuzeichnen();
    SpiegeleDatendialog(true);
}

void EditxTabChange()
{
    // A set can be without any entry; the heading entry is created first, so that the text isn't
    // lost and later pairs start at entry 1.
    if (Satz().Punkt.isEmpty())
        Satz().Punkt.append(TPunkte{});
    Satz().Punkt[0].xStr = Form1->EditxTab->text();
    // The heading cell is written directly, since a key release in the grid reads the data rows
    // only and wouldn't bring the two together.
    Form1->StringGrid1->SetzeZelle(0, 1, Form1->EditxTab->text());
}

void EdityTabChange()
{
    if (Satz().Punkt.isEmpty())
        Satz().Punkt.append(TPunkte{});
    Satz().Punkt[0].yStr = Form1->EdityTab->text();
    Form1->StringGrid1->SetzeZelle(0, 2, Form1->EdityTab->text());
}

// The data-set tabs: shows the chosen set's pairs and settings.
void TabSet2Change(int s)
{
    // A tab bar reports -1 when it has no current tab, which is turned away here along with calls
    // made before the panel is built.
    if (!Form1 || s < 0 || s > 3 || !g_panel.CheckBox67)
        return;
    TForm1 &f = *Form1;
    TDatenRecord &satz = Datensaetze[s];
    // Comes before the comparison because it may set an unlisted size back to the first of the
    // list. The second call below shows the size after it has grown.
    ZeigeGroesse(f, satz);
    // A set may hold more pairs than its size (imports, transfers): its size class grows so
    // that every pair has a row and survives the next re-read.
    const int paare = int(satz.Punkt.size()) - 1;
    if (paare > satz.AnzahlDaten) {
        satz.AnzahlDaten = GroesseFuerPaare(paare);
        ZeigeGroesse(f, satz);
    }
    SetzeGittergroesse(f, DatenzeilenFuer(satz));
    SchreibeGitter(f, satz);
    SetzeReiterfarben(satz.PunktFarbe);
    // The three number edits are filled without blockers; their handlers return because of
    // beispielmode. Without it each text would be checked, written back into the record and
    // followed by a redraw.
    ImBeispielmodus([&] {
        TDatenpanel &p = g_panel;
        {
            const QSignalBlocker a(f.ComboBox5), b(f.ComboBox7);
            // An index outside the list is shown as the nearest valid one, while the value in the
            // record stays as it is.
            f.ComboBox5->setCurrentIndex(std::clamp(satz.PunktForm, 0, 5));
            f.ComboBox7->setCurrentIndex(std::clamp(satz.HistoForm, 0, 4));
        }
        p.pb7ti[size_t(std::clamp(satz.PunktForm, 0, 5))]->setChecked(true);
        // Checks the form's button and decides which options it allows. The lock of the automatic
        // histogram is applied further down, since it overrules part of this.
        WendeHistoformAn(satz.HistoForm);
        p.ZeigeDatBut->setChecked(!satz.PunktZeigeDat);
        p.Shape54->setzePinsel(Farbe(satz.HistoFarbe));
        // Swatch k shows colour k, the k-th entry of the array.
        for (int k = 0; k < 20; ++k)
            p.Farbfelder[size_t(k)]->setzePinsel(Farbe(satz.HistoFarbArray[k]));
        {
            const QSignalBlocker a(p.RadioEin), b(p.RadioMehr);
            p.RadioMehr->setChecked(!satz.Einfarbig);
            p.RadioEin->setChecked(satz.Einfarbig);
        }
        p.Shape76->setzePinsel(Farbe(satz.Linienfarbe));
        p.Shape75->setzePinsel(Farbe(satz.PunktFarbe));
        f.aendereZeichne = false;
        p.CheckBox66->setChecked(satz.LinienZeige);
        f.aendereZeichne = true;
        {
            const QSignalBlocker a(p.ComboBox22);
            p.ComboBox22->setCurrentIndex(std::clamp(satz.Liniendicke, 0, 2));
        }
        ZeigeKoepfe(f, satz);
        p.CheckBox55->setChecked(satz.HistoMuster == 1);
        p.CheckBox56->setChecked(satz.DreiD == 1);
        p.CheckBox54->setChecked(satz.Histotransparent);
        p.CheckBox67->setChecked(AutoHistogrammAn(s));
        p.CheckBox67->setVisible(satz.HistoNur);
        // Shown with two decimals and the separator in use: a width of 0.5 reads 0,50 where that
        // is a comma.
        p.Edit116->setText(QString::number(satz.HistoBreite, 'f', 2).replace(QLatin1Char('.'), DecimalSeparator()));
        p.Edit74->setText(QString::number(satz.Startfarbe));
        p.Edit29a->setText(QString::number(satz.Farbwiederholung));
        // The two other set bars follow the chosen set. They're blocked because TabSet4Change
        // would otherwise try to move TabSet2 in turn.
        for (QTabBar *leiste : {p.TabSet4, p.TabSet7}) {
            const QSignalBlocker sperre(leiste);
            leiste->setCurrentIndex(s);
        }
    });
    SetzeSchriftfarbe(g_panel.SpeedButton123, satz.PunktFarbe);
    SetzeSchriftfarbe(g_panel.SpeedButton127, satz.HistoFarbe);
    FuelleStatistik(s);
    // These three drawing functions ask for the current set themselves and don't use s. The tab of
    // TabSet2 must therefore already stand on s when this function is called, or the icons get the
    // colours of another set.
    ZeichnePunkteForm1();
    ZeichneBitmapForm1();
    ZeichneLinienliste();
    WendeAutoHistogrammSperreAn();
    // Repeated on purpose: the two smaller bars have changed their index since the first call, and
    // only now is the right tab the current one.
    SetzeReiterfarben(satz.PunktFarbe);
    SpiegeleDatendialog(true);
}

// Data-set tab of the graph window: chooses the same tab in the main window.
void TabSet4Change(int s)
{
    // The comparison ends the circle between the bars. Otherwise moving TabSet2 runs
    // TabSet2Change, which shows the set and brings both smaller bars along.
    if (Form1->TabSet2->currentIndex() != s)
        Form1->TabSet2->setCurrentIndex(s);
}

bool EntferneLetztenMesswert(int s)
{
    // Returns false when nothing was removed, be it for a wrong set number, a missing window or a
    // set without values.
    if (!Form1 || s < 0 || s > 3)
        return false;
    TDatenRecord &satz = Datensaetze[s];
    // Entry 0 is the grid's header row: a set holding only it keeps it.
    if (satz.Punkt.size() <= 1)
        return false;
    satz.Punkt.removeLast();
    // Rewrites the texts without changing the number of rows. The grid is taken to show set s, and
    // the graph isn't redrawn here.
    SchreibeGitter(*Form1, satz);
    // Never fewer rows than values, and no rounding up to the size list's steps.
    satz.AnzahlDaten = int(satz.Punkt.size()) + 1;
    // After the last of six pairs is gone, six entries are left with the heading, and the size
    // above becomes 7. Such a size need not be in the list; the next full display of the set
    // replaces it with a listed one.
    FuelleStatistik(s);
    SpiegeleDatendialog(true);
    return true;
}

void ZeigeDatensatz()
{
    if (!Form1 || !g_panel.CheckBox67)
        return;
    // Fills the controls from the current set before the page is chosen, so the page appears with
    // its final contents.
    TabSet2Change(AktuellerDatensatz());
    ZeigeRegressionDerZeile();
    // With the signal blocked the usual page switch doesn't run, which is why the loop below sets
    // the visibility itself. A stored page 3 falls back to page 2 while the examples tab is
    // hidden.
    const QSignalBlocker sperre(Form1->PageControl2);
    // The examples page once it is there: a loaded example leaves the user on it.
    Form1->PageControl2->setCurrentIndex(
        std::clamp(int(Datenseite), 0, Form1->PageControl2->isTabVisible(3) ? 3 : 2));
    for (QWidget *seite : {g_panel.TabDat1, g_panel.TabDat3, g_panel.TabDat2, g_panel.TabDat4})
        seite->setVisible(Form1->PageControl2->tabData(Form1->PageControl2->currentIndex()).toString() ==
                          seite->objectName());
}

bool FuegeMesswertHinzu(const QString &x, const QString &y)
{
    // A value is taken only while the data module is open on its first page. Otherwise the answer
    // is false and nothing has been changed.
    if (!Form1 || !g_panel.CheckBox67 || !Form1->TabSet1 || Form1->TabSet1->currentIndex() != mDaten || !Form1->PageControl2
        || Form1->PageControl2->currentIndex() != 0)
        return false;
    TForm1 &f = *Form1;
    const int s = AktuellerDatensatz();
    TDatenRecord &satz = Datensaetze[s];
    if (satz.Punkt.isEmpty()) {
        // Entry 0 holds the headings, never a value.
        TPunkte kopf;
        kopf.xStr = QStringLiteral("x");
        kopf.yStr = QStringLiteral("y");
        satz.Punkt = {kopf};
    }
    TPunkte wert;
    wert.xStr = x;
    wert.yStr = y;
    satz.Punkt.append(wert);
    // The heading doesn't count as a value, hence the entry count less one.
    satz.AnzahlDaten = DatenzeilenNachMesswert(int(satz.Punkt.size()) - 1);
    {
        const QSignalBlocker sperre(f.ComboBox6);
        // A size that isn't in the list shows the first item, but the record keeps it.
        // ZeigeGroesse would overwrite it, so it isn't used here.
        f.ComboBox6->setCurrentIndex(GroessenEintrag(satz.AnzahlDaten).value_or(0));
    }
    // The row count is set before the texts, and the whole grid is written again rather than just
    // the new row.
    SetzeGittergroesse(f, DatenzeilenFuer(satz));
    SchreibeGitter(f, satz);
    FuelleStatistik(s);
    SpiegeleDatendialog(true);
    return true;
}

// ---- display options ----

void WendeHistoformAn(int form)
{
    TDatenpanel &p = g_panel;
    // Adapts the controls only; the caller stores the form in the record. Values outside 0 to 4
    // are pulled to the nearest one, as the table and the buttons have five entries.
    form = std::clamp(form, 0, 4);
    const THistoformZeile &zeile = kHistoformen[size_t(form)];
    p.cb7ti[size_t(form)]->setChecked(true);
    // The table row of the form says which fill options can be used and whether the width field is
    // shown at all. An option that is disabled keeps its check.
    p.CheckBox54->setEnabled(zeile.transparent);
    p.CheckBox55->setEnabled(zeile.schraffiert);
    p.CheckBox56->setEnabled(zeile.dreiD);
    for (QWidget *w : {static_cast<QWidget *>(p.Label136), static_cast<QWidget *>(p.Edit116),
                       static_cast<QWidget *>(Form1->Label265)})
        w->setVisible(zeile.abstandSichtbar);
}

void WendeAutoHistogrammSperreAn()
{
    TDatenpanel &p = g_panel;
    // isHidden asks for the box's own setting. isVisible would be false whenever the histogram
    // page isn't in front, and the lock would then be missing after a set is changed on another
    // page.
    const bool gesperrt = !p.CheckBox67->isHidden() && p.CheckBox67->isChecked();
    for (QToolButton *k : p.cb7ti)
        k->setEnabled(!gesperrt);
    for (QWidget *w : {static_cast<QWidget *>(p.Label136), static_cast<QWidget *>(p.Edit116),
                       static_cast<QWidget *>(Form1->Label265)})
        w->setEnabled(!gesperrt);
    // The automatic histogram allows all three fill options, whatever the form chosen before
    // allowed. Since WendeHistoformAn sets the same boxes, it has to run before this function.
    if (gesperrt)
        for (QCheckBox *c : {p.CheckBox54, p.CheckBox55, p.CheckBox56})
            c->setEnabled(true);
}

// The point shape list: draws the set's points with the chosen shape.
void ComboBox5Change()
{
    // The clamp turns a missing choice (-1) into form 0 and keeps the index within the six
    // buttons.
    const int form = std::clamp(Form1->ComboBox5->currentIndex(), 0, 5);
    Satz().PunktForm = form;
    g_panel.pb7ti[size_t(form)]->setChecked(true);
    Neuzeichnen();
}

void pb7ti0Click(int form)
{
    // The button goes through the list, so list, button and record are set in one place. The
    // signal is blocked and the handler called directly, which makes it run exactly once.
    const QSignalBlocker sperre(Form1->ComboBox5);
    Form1->ComboBox5->setCurrentIndex(form);
    ComboBox5Change();
}

// The histogram form of the current data set.
void ComboBox7Change()
{
    const int form = std::clamp(Form1->ComboBox7->currentIndex(), 0, 4);
    Satz().HistoForm = form;
    // The order counts: first what the form allows, then the lock of the automatic histogram on
    // top of it.
    WendeHistoformAn(form);
    WendeAutoHistogrammSperreAn();
    Neuzeichnen();
}

void cb7ti0Click(int form)
{
    // The hidden list holds the form, and the visible buttons only set its index. ComboBox7Change
    // then does the same work for either way in.
    const QSignalBlocker sperre(Form1->ComboBox7);
    Form1->ComboBox7->setCurrentIndex(form);
    ComboBox7Change();
}

// Transparent histogram bars of the current data set.
void CheckBox54Click()
{
    // TabSet2Change sets this box while it shows a set; that must not count as a choice by the
    // user.
    if (Form1->beispielmode)
        return;
    Satz().Histotransparent = g_panel.CheckBox54->isChecked();
    Neuzeichnen();
}

// Hatched histogram bars of the current data set.
void CheckBox55Click()
{
    if (Form1->beispielmode)
        return;
    Satz().HistoMuster = g_panel.CheckBox55->isChecked() ? 1 : 0;
    Neuzeichnen();
}

// Histogram bars of the current data set drawn in 3D.
void CheckBox56Click()
{
    if (Form1->beispielmode)
        return;
    Satz().DreiD = g_panel.CheckBox56->isChecked() ? 1 : 0;
    Neuzeichnen();
}

// Lets the histogram of the current data set choose its classes itself.
void CheckBox67Click()
{
    if (Form1->beispielmode)
        return;
    // The setting is stored before the redraw, so that the graph is drawn with it. The form
    // buttons are locked or released afterwards.
    SetzeAutoHistogramm(AktuellerDatensatz(), g_panel.CheckBox67->isChecked());
    Neuzeichnen();
    WendeAutoHistogrammSperreAn();
}

// The class width of the current data set's histogram; coloured by its check.
void Edit116Change()
{
    if (Form1->beispielmode)
        return;
    QLineEdit *edit = g_panel.Edit116;
    QString text = edit->text();
    // The normalised text goes back into the edit with its signal blocked, so this handler doesn't
    // call itself. The check that follows uses the normalised text.
    if (NormiereZahltext(text))
        SchreibeZurueck(edit, text);
    // A text that isn't a valid width only colours the edit. The record keeps its last valid width
    // and the graph stays as it is while the user goes on typing.
    const std::optional<double> wert = PruefeAbstand(text);
    if (!wert) {
        SetzeEditfarbe(edit, kUngueltigFarbe);
        return;
    }
    Satz().HistoBreite = *wert;
    SetzeEditfarbe(edit, kGueltigFarbe);
    Neuzeichnen();
}

namespace {
// Shared by the two edits for colour numbers; the member pointer says which field of the record
// gets the number. As with the class width, an invalid text colours the edit and leaves the record
// alone.
void Farbnummer(QLineEdit *edit, qint32 TDatenRecord::*feld)
{
    if (Form1->beispielmode)
        return;
    QString text = edit->text();
    if (NormiereZahltext(text))
        SchreibeZurueck(edit, text);
    const std::optional<int> k = PruefeFarbnummer(text);
    if (!k) {
        SetzeEditfarbe(edit, kUngueltigFarbe);
        return;
    }
    SetzeEditfarbe(edit, kGueltigFarbe);
    Satz().*feld = *k;
    Neuzeichnen();
}
} // namespace

// The first histogram colour of the current data set.
void Edit74Change()
{
    Farbnummer(g_panel.Edit74, &TDatenRecord::Startfarbe);
}

// After how many colours the histogram colours of the current data set repeat.
void Edit29aChange()
{
    Farbnummer(g_panel.Edit29a, &TDatenRecord::Farbwiederholung);
}

void RadioEinClick()
{
    if (Form1->beispielmode)
        return;
    // Serves both radio buttons. When the newly chosen one reports itself, Qt has already released
    // the other, so the state of RadioEin alone gives the answer.
    Satz().Einfarbig = g_panel.RadioEin->isChecked();
    Neuzeichnen();
}

// Picks histogram colour k of the current data set.
void Shape55MouseDown(int k)
{
    // Colours count from 1: k = 1 is the swatch Shape55 and entry 0 of the array. Other numbers
    // than 1 to 20 are dropped before the array is read.
    if (k < 1 || k > 20)
        return;
    TDatenRecord &satz = Satz();
    // Colour k (from 1) is entry k - 1, as the reset writes it and the painter reads it.
    const std::optional<TColor> farbe = WaehleDatenfarbe(Form1, satz.HistoFarbArray[k - 1]);
    if (!farbe)
        return;
    satz.HistoFarbArray[k - 1] = *farbe;
    g_panel.Farbfelder[size_t(k - 1)]->setzePinsel(Farbe(*farbe));
    Neuzeichnen();
}

// Picks the histogram colour of the current data set.
void Shape54MouseDown()
{
    TDatenRecord &satz = Satz();
    const std::optional<TColor> farbe = WaehleDatenfarbe(Form1, satz.HistoFarbe);
    if (!farbe)
        return;
    // The record has to be set before ZeichneBitmapForm1 runs, because that function takes the
    // colour from it and not from here.
    satz.HistoFarbe = *farbe;
    g_panel.Shape54->setzePinsel(Farbe(*farbe));
    SetzeSchriftfarbe(g_panel.SpeedButton127, *farbe);
    ZeichneBitmapForm1();
    Neuzeichnen();
}

// Picks the point colour of the current data set.
void SpeedButton123Click()
{
    TDatenRecord &satz = Satz();
    const std::optional<TColor> farbe = WaehleDatenfarbe(Form1, satz.PunktFarbe);
    if (!farbe)
        return;
    // Stored first, since both icon functions below read it from the record. The point colour also
    // shows in the set tabs, the colour field and the hidden button, and all of them are updated
    // here.
    satz.PunktFarbe = *farbe;
    SetzeSchriftfarbe(g_panel.SpeedButton123, *farbe);
    SetzeReiterfarben(*farbe);
    g_panel.Shape75->setzePinsel(Farbe(*farbe));
    ZeichneBitmapForm1();
    ZeichnePunkteForm1();
    Neuzeichnen();
}

// Picks the line colour of the current data set.
void Shape76MouseDown()
{
    TDatenRecord &satz = Satz();
    const std::optional<TColor> farbe = WaehleDatenfarbe(Form1, satz.Linienfarbe);
    if (!farbe)
        return;
    // ZeichneLinienliste reads this field for its samples, so it's written before that call.
    satz.Linienfarbe = *farbe;
    g_panel.Shape76->setzePinsel(Farbe(*farbe));
    ZeichneLinienliste();
    Neuzeichnen();
}

// Joins the points of the current data set with lines.
void CheckBox66Click()
{
    // While the flag is down a click is passed over, and the flag is raised again at the end. It
    // therefore suppresses one event at most, and the next click counts.
    if (Form1->aendereZeichne) {
        Satz().LinienZeige = g_panel.CheckBox66->isChecked();
        Neuzeichnen();
    }
    Form1->aendereZeichne = true;
}

// The line width of the current data set.
void ComboBox22Change()
{
    // A missing choice (-1) becomes step 0, the thinnest line.
    Satz().Liniendicke = std::clamp(g_panel.ComboBox22->currentIndex(), 0, 2);
    Neuzeichnen();
}

void ZeigeDatButClick()
{
    // The button works inversely: pressed means that the points are hidden. TabSet2Change turns
    // the value round in the same way when it shows a set.
    Satz().PunktZeigeDat = !g_panel.ZeigeDatBut->isChecked();
    Neuzeichnen();
}

QPixmap Punktglyphe(int form, TColor farbe, const QColor &grund)
{
    QPixmap bild(16, 16);
    bild.fill(grund);
    QPainter m(&bild);
    const QColor c = Farbe(farbe);
    // A QRect built from two points includes both corners, so b itself is left out: kreis(4, 12)
    // spans 4 to 11 and is 8 wide.
    const auto kreis = [&](int a, int b) { m.drawEllipse(QRect(QPoint(a, a), QPoint(b - 1, b - 1))); };
    switch (form) {
    case 1:
        m.setPen(QPen(c, 2));
        m.drawLine(5, 5, 11, 11);
        m.drawLine(11, 5, 5, 11);
        break;
    case 2:
        m.setPen(QPen(c, 2));
        m.setBrush(Qt::white);
        kreis(5, 11);
        break;
    case 3:
    // Forms 3 and 4 differ in the outermost ring alone, which is black for 4. The smaller rings
    // and the centre point fill the disc in the set's colour.
    case 4:
        m.setPen(QPen(form == 4 ? QColor(Qt::black) : c, 1));
        kreis(4, 12);
        m.setPen(QPen(c, 1));
        kreis(5, 11);
        kreis(6, 10);
        kreis(7, 9);
        m.drawPoint(8, 8);
        break;
    case 5:
        m.setPen(QPen(c, 1));
        // Four nested squares fill the area, from corners 4 and 11 down to 7 and 8.
        for (int d = 4; d <= 7; ++d)
            m.drawRect(QRect(QPoint(d, d), QPoint(15 - d, 15 - d)));
        m.drawPoint(8, 8);
        break;
    // Form 0 and unknown forms stay an empty field in the ground colour.
    default:
        break;
    }
    return bild;
}

QPixmap Histoglyphe(int form, TColor farbe, const QColor &grund)
{
    QPixmap bild(16, 16);
    bild.fill(grund);
    QPainter m(&bild);
    const QColor c = Farbe(farbe);
    // With a pen of one pixel drawRect reaches one pixel further than the rectangle's size, hence
    // the reduction. A bar from 5 to 10 gets its outline on exactly these columns, and the filling
    // takes 6 to 9.
    const auto balken = [&](QRect r) {
        m.setPen(Qt::black);
        m.setBrush(Qt::NoBrush);
        m.drawRect(r.adjusted(0, 0, -1, -1));
        m.fillRect(r.adjusted(1, 1, -1, -1), c);
    };
    switch (form) {
    case 1:
        m.setPen(QPen(c, 2));
        m.drawLine(8, 3, 8, 13);
        break;
    case 2:
        balken(QRect(QPoint(5, 3), QPoint(10, 14)));
        // Arrows pointing outwards on both sides stand for a bar of variable width.
        m.setPen(Qt::black);
        m.drawLine(0, 8, 5, 8);
        m.drawLine(11, 8, 16, 8);
        m.drawLine(0, 8, 2, 6);
        m.drawLine(0, 8, 2, 10);
        m.drawLine(15, 8, 13, 6);
        m.drawLine(15, 8, 13, 10);
        break;
    case 3:
        balken(QRect(QPoint(4, 3), QPoint(12, 14)));
        // The three strokes draw a figure 1 on the bar, for the width of one unit.
        m.setPen(Qt::black);
        m.drawLine(8, 5, 8, 12);
        m.drawLine(8, 5, 6, 7);
        m.drawLine(6, 12, 10, 12);
        break;
    case 4:
        balken(QRect(QPoint(4, 3), QPoint(12, 14)));
        break;
    default:
        break;
    }
    return bild;
}

void ZeichnePunkteForm1()
{
    // This hidden button is created after the shape buttons of the same page, so once it exists
    // they do too.
    if (!g_panel.SpeedButton123)
        return;
    const TColor farbe = Satz().PunktFarbe;
    // The icons take the button's own ground colour to blend in, while those of the list are drawn
    // on white.
    const QColor grund = g_panel.pb7ti[0]->palette().button().color();
    // Button 0 gets no icon, since form 0 has no sign of its own.
    for (int i = 1; i < 6; ++i)
        g_panel.pb7ti[size_t(i)]->setIcon(Punktglyphe(i, farbe, grund));
    for (int i = 0; i < Form1->ComboBox5->count(); ++i) {
        QPixmap bild = Punktglyphe(i, farbe, Qt::white);
        if (i == 0) {
            // "ausblenden" shows a black dotted line in the list.
            QPainter m(&bild);
            m.setPen(QPen(Qt::black, 1, Qt::DotLine));
            m.drawLine(2, 8, 14, 8);
        }
        Form1->ComboBox5->setItemIcon(i, bild);
    }
}

void ZeichneBitmapForm1()
{
    if (!g_panel.SpeedButton127)
        return;
    // The colour comes from the current record, so a new colour must be stored before this is
    // called. As with the points, button 0 stays without an icon.
    const TColor farbe = Satz().HistoFarbe;
    const QColor grund = g_panel.cb7ti[0]->palette().button().color();
    for (int i = 1; i < 5; ++i)
        g_panel.cb7ti[size_t(i)]->setIcon(Histoglyphe(i, farbe, grund));
}

// ---- pages ----

void ZeigeDatenseite(int seite)
{
    const QTabBar *reiter = Form1->PageControl2;
    // Pages are matched by name, so exactly the page whose name is stored at the tab is shown. An
    // index without a tab matches none and hides all four.
    for (QWidget *w : {g_panel.TabDat1, g_panel.TabDat3, g_panel.TabDat2, g_panel.TabDat4})
        w->setVisible(reiter->tabData(seite).toString() == w->objectName());
}

// The user picked a data page: its status text, the point tool's caption and controls, the
// stored page index and the graph window's caption.
void PageControl2Change()
{
    TForm1 &f = *Form1;
    const int seite = f.PageControl2->currentIndex();
    ZeigeDatenseite(seite);
    const bool datenModul = f.TabSet1 && f.TabSet1->currentIndex() == mDaten;
    // With the point tool active, two controls of the graph window are hidden on the data module's
    // first page and shown elsewhere. It's the same condition under which FuegeMesswertHinzu
    // accepts a value.
    if (Graphik && Modusnummer == mdPunkt) {
        for (const char *name : {"CheckBox2", "LabelText"})
            if (QWidget *w = GibElement<QWidget>(Graphik, QLatin1String(name)))
                w->setVisible(!(datenModul && seite == 0));
    }
    // The same text serves the status bar and the start of the graph window's title.
    const QString status = GibModulstatus(mDaten, 0, seite, 0);
    SetzeStatusfeld(f.StatusBar1, 0, status);
    f.SetzePunktButton();
    // ZeigeDatensatz returns to this page. The tab bar's connection calls this function only for a
    // page picked by the user, so an index set from code leaves the stored page alone.
    Datenseite = seite;
    if (Graphik)
        Graphik->setWindowTitle(status + QStringLiteral(" - ") + f.windowTitle());
    Neuzeichnen();
}

void HilfeknopfClick(QToolButton *knopf)
{
    // OeffneSpeedButtonHinweis is given nothing but the button, so the page's path is put into the
    // tooltip for the call. It's cleared afterwards, so it doesn't show when the pointer rests on
    // the button.
    knopf->setToolTip(Sprachtext(521) + knopf->property("Hilfeseite").toString());
    OeffneSpeedButtonHinweis(knopf);
    knopf->setToolTip(QString());
}

// The graph window's point tool, switched as its own button "Punkte" switches it.
void DatenPunktInteraktivClick()
{
    // Does nothing without a graph window. The window's own PunktButton is handed over as the
    // chosen tool.
    if (Graphik)
        Rufe(Dienste().Graphik_WaehleWerkzeug, GibElement<QObject>(Graphik, QStringLiteral("PunktButton")));
}
