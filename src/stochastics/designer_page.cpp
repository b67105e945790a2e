/*
 * Builds the tree designer's page in the main window and keeps it, its twin window and the graph
 * window in step with one shared tree, Baumdiagramm2. ErzeugeBaumseite creates the controls,
 * connects them and refreshes them once. After that a handler reads its control on the page,
 * writes the value to the current node or the tree, and passes it on to the twin and the drawing.
 * The way back is AktualisiereBaum2, which recomputes the paths, brings the node number into range
 * and writes the tree to both windows with signals blocked, so that the refresh does not set off
 * the handlers.
 */
#include "stochastics/designer_page.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "shell/label_registry.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "stochastics/designer_tree.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/example_buttons.h"
#include "platform/control_kit.h"
#include "stochastics/page_switch.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/main_window_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPointer>
#include <QTimer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <optional>

namespace {

// The one page record, owned here. Use it through Baumseite(), which also checks that the form
// still exists.
TBaumseite *gBaum = nullptr;
QPointer<TForm1> gBaumForm;

// Backgrounds of the number edits: kGueltig for a number that can be used, kUngueltig for one that
// cannot, kGesperrt for a disabled edit.
constexpr TColor kGueltig = 0xC8FFE6;
constexpr TColor kUngueltig = 0xC8E6FF;
constexpr TColor kGesperrt = 0xF7F7F7;
constexpr TColor kWeissAnzeige = 0xD8D8D8; // a white colour on a button's face
// Redraws by running the graph window's resize handler; without a graph window nothing happens, so
// the tree can be edited before one exists.
void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

std::optional<int> LiesGanzzahl(const QString &text)
{
    // The whole text has to be a number: " 3 " gives 3, while an empty text, "3a" or a number too
    // large for int gives no value.
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(wert) : std::nullopt;
}

// The twin window of the page, when it exists.
QWidget *Zwilling()
{
    return GibFormular(QStringLiteral("BaumDesigner"));
}

// The twin's controls under the page's names (null where the twin has none).
TBaumseite ZwillingsseiteAus()
{
    // A fresh set of pointers at each call, so the twin may be opened and closed in between. A
    // null `Seite` means that there is no twin; callers test it before they use the set as a
    // whole.
    TBaumseite z;
    QWidget *w = Zwilling();
    if (!w)
        return z;
    z.Seite = w;
    z.SpeedButton141 = GibElement<QToolButton>(w, "SpeedButton141");
    z.SpeedButton142 = GibElement<QToolButton>(w, "SpeedButton142");
    z.SpeedButton143 = GibElement<QToolButton>(w, "SpeedButton143");
    z.SpeedButton173 = GibElement<QToolButton>(w, "SpeedButton173");
    z.SpeedButton174 = GibElement<QToolButton>(w, "SpeedButton174");
    z.Speeddrueber = GibElement<QToolButton>(w, "Speeddrueber");
    z.Speeddrunter = GibElement<QToolButton>(w, "Speeddrunter");
    z.Speednachfolger = GibElement<QToolButton>(w, "Speednachfolger");
    z.Edit17 = GibElement<QLineEdit>(w, "Edit17");
    z.Edit18 = GibElement<QLineEdit>(w, "Edit18");
    z.Label150 = GibElement<QLabel>(w, "Label150");
    z.Label151 = GibElement<QLabel>(w, "Label151");
    z.Edit19 = GibElement<QLineEdit>(w, "Edit19");
    z.SpeedButton145 = GibElement<QToolButton>(w, "SpeedButton145");
    z.SpeedButton146 = GibElement<QToolButton>(w, "SpeedButton146");
    z.SpeedButton147 = GibElement<QToolButton>(w, "SpeedButton147");
    z.SpeedButton148 = GibElement<QToolButton>(w, "SpeedButton148");
    z.SpeedButton171 = GibElement<QToolButton>(w, "SpeedButton171");
    z.CheckBox4 = GibElement<QCheckBox>(w, "CheckBox4");
    z.CheckBox64 = GibElement<QCheckBox>(w, "CheckBox64");
    z.CheckBox57 = GibElement<QCheckBox>(w, "CheckBox57");
    z.SpeedButton151 = GibElement<QToolButton>(w, "SpeedButton151");
    // Looked up as a plain widget and then cast, so a widget of another type under this name gives
    // null.
    z.Shape53 = dynamic_cast<TFormfeld *>(GibElement<QWidget>(w, "Shape53"));
    z.Edit30 = GibElement<QLineEdit>(w, "Edit30");
    z.Edit31 = GibElement<QLineEdit>(w, "Edit31");
    z.EditWaag = GibElement<QLineEdit>(w, "EditWaag");
    z.Shape10 = dynamic_cast<TFormfeld *>(GibElement<QWidget>(w, "Shape10"));
    z.SpeedFarbPfad = GibElement<QToolButton>(w, "SpeedFarbPfad");
    z.ComboBox19 = GibElement<QComboBox>(w, "ComboBox19");
    z.CheckBox63 = GibElement<QCheckBox>(w, "CheckBox63");
    z.PfadGestrichelt = GibElement<QCheckBox>(w, "PfadGestrichelt");
    // The twin's control has another name than the field it fills. CheckBox5Click therefore
    // mirrors to "CheckBox1"; the two places must agree.
    z.CheckBox5 = GibElement<QCheckBox>(w, "CheckBox1"); // "Solange-bis-Baum"
    z.GroupBox64 = GibElement<QGroupBox>(w, "GroupBox64");
    z.GroupBox66 = GibElement<QGroupBox>(w, "GroupBox66");
    return z;
}

void SetzeText(QLineEdit *e, const QString &text)
{
    // The comparison keeps the cursor where it is while the user types, since setText moves it to
    // the end. The blocker stops textChanged, which would run the edit's handler for a value that
    // came from the tree.
    if (e && e->text() != text) {
        const QSignalBlocker still(e);
        e->setText(text);
    }
}

void SetzeHaken(QAbstractButton *b, bool an)
{
    // Blocked as well, so that setting a mark from the tree does not look like a change by the
    // user.
    if (b && b->isChecked() != an) {
        const QSignalBlocker still(b);
        b->setChecked(an);
    }
}

void Freigabe(QWidget *w, bool an)
{
    if (w)
        w->setEnabled(an);
}

void GrafikMenue(const char *name, bool an)
{
    // Looks for an entry that exists already and does not create one. Calls made before the node
    // menu is built have no effect, which is why the graph window refreshes after building it.
    if (Graphik)
        if (auto *a = GibElementFallsGebaut<QAction>(Graphik, QLatin1String(name)))
            a->setEnabled(an);
}

bool BaumAktiv()
{
    // Tests the page inside the stochastics module, not whether that module is in front.
    return Form1 && Form1->PageControlStochU1 && Form1->PageControlStochU1->currentIndex() == sBaum;
}

// The fraction bar: black under a denominator, silver otherwise.
void Bruchstrich(TFormfeld *f, bool schwarz)
{
    if (f)
        f->Setze(schwarz ? clBlack : clSilver, schwarz ? clBlack : clSilver, true);
}

// The font of a node label: black, white, or silver for a white label on a white node.
TColor Beschriftungsfarbe(const TKnoten &k)
{
    if (!k.TextWeiss)
        return clBlack;
    return k.Farbe == clWhite ? clSilver : clWhite;
}

TColor AufKnopf(TColor c)
{
    return c == clWhite ? kWeissAnzeige : c;
}

QString Knotentitel()
{
    // Node number first, then stage: node 3 of stage 2 reads as text 1654, 3, text 1655, 2.
    const TBaumDiagramm &b = Baumdiagramm2;
    return Sprachtext(1654) + QLatin1Char(' ') + QString::number(b.Knotenindex) + QLatin1Char(' ') + Sprachtext(1655)
           + QLatin1Char(' ') + QString::number(b.Stufeindex);
}

// The refresh for one window: the enabling table, the design controls and
// the parent edits.
void ZeigeFreigaben(TBaumseite &s, bool zwilling)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    const int v = b.Stufeindex, S = b.Stufen;
    bool neu = false, loeschen = false, einfuegen = false, kopieren = false, drueber = false, nachfolger = false,
         eltern17 = false, eltern18 = false;
    // What is possible depends on the current stage v and the last stage S. With S = 3: stage 0
    // allows copying and a successor; stages 1 to 3 also allow a new node, deleting, inserting and
    // neighbours; stage 4, one past the end, allows a new node with its parent number; from stage
    // 5 on nothing is allowed.
    if (v == 0) {
        kopieren = nachfolger = true;
    } else if (v >= 1 && v <= S) {
        neu = loeschen = einfuegen = kopieren = drueber = true;
        // The twin offers successors up to stage 5, the page up to stage 10.
        nachfolger = v <= (zwilling ? 5 : 10);
        // Nodes of stage 1 all hang on the start node, so a parent number can be chosen from stage
        // 2 on.
        eltern17 = eltern18 = v >= 2;
    } else if (v == S + 1) {
        neu = eltern17 = true;
    }
    Freigabe(s.SpeedButton141, neu);
    Freigabe(s.SpeedButton142, loeschen);
    Freigabe(s.SpeedButton143, einfuegen);
    Freigabe(s.SpeedButton173, kopieren);
    Freigabe(s.Speeddrueber, drueber);
    Freigabe(s.Speeddrunter, drueber);
    // At the start node the twin's successor button keeps its state.
    if (!(zwilling && v == 0))
        Freigabe(s.Speednachfolger, nachfolger);
    Freigabe(s.Edit17, eltern17);
    Freigabe(s.Label150, eltern17);
    Freigabe(s.Edit18, eltern18);
    Freigabe(s.Label151, eltern18);
    // AktualisiereBaum2 has just enabled pasting whenever a design was copied. Past the last stage
    // there is no node to paste on, so it is taken back here; this function has to run after that
    // step.
    if (v > S)
        Freigabe(s.SpeedButton174, false);
    // The graph window's menu follows the page alone. Set from the twin as well, it would end up
    // with the twin's lower limit for successors.
    if (!zwilling) {
        GrafikMenue("menuloeschen", loeschen);
        GrafikMenue("menukopieren", kopieren);
        GrafikMenue("Menudrueber", drueber);
        GrafikMenue("Menudrunter", drueber);
        GrafikMenue("menunachfolger", nachfolger);
        if (v > S) {
            GrafikMenue("menuuebertr", false);
            GrafikMenue("menuuebertr2", false);
        }
    }

    // The design controls.
    const bool knotenDesign = neu || einfuegen || v == 0;
    // No branch leads to the start node, so its path controls stay off.
    const bool pfadDesign = knotenDesign && v != 0;
    // The casts give the list one common pointer type; entries the window lacks are null and
    // skipped by Freigabe.
    for (QWidget *w : {static_cast<QWidget *>(s.SpeedButton145), static_cast<QWidget *>(s.SpeedButton146),
                       static_cast<QWidget *>(s.SpeedButton147), static_cast<QWidget *>(s.SpeedButton148),
                       static_cast<QWidget *>(s.SpeedButton171), static_cast<QWidget *>(s.Edit19),
                       static_cast<QWidget *>(s.CheckBox4)})
        Freigabe(w, knotenDesign);
    for (QWidget *w : {static_cast<QWidget *>(s.Edit30), static_cast<QWidget *>(s.Edit31),
                       static_cast<QWidget *>(s.SpeedFarbPfad)})
        Freigabe(w, pfadDesign);
    // A first colour by permission; ZeigeKnoten sets the bar again by the denominator when there
    // is a current node.
    Bruchstrich(s.Shape10, pfadDesign);

    // The parent edits are checked again; a disabled one is grey.
    for (QLineEdit *e : {s.Edit17, s.Edit18})
        if (e && !e->isEnabled())
            SetzeHintergrund(e, kGesperrt);
}

// For one window: the design of the current node.
void ZeigeKnoten(TBaumseite &s, const TKnoten &k)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    // The setters used here block signals, so showing a node does not write it back or redraw the
    // graph.
    SetzeHaken(s.SpeedButton145, k.TextQuer);
    SetzeHaken(s.SpeedButton146, k.TextWeiss);
    // The button means hidden, the field means drawn, hence the negation; SpeedButton148Click
    // turns it back the same way.
    SetzeHaken(s.SpeedButton148, !k.zeichneok);
    SetzeSchriftfarbe(s.SpeedButton147, AufKnopf(k.Farbe));
    SetzeSchriftfarbe(s.SpeedButton171, AufKnopf(k.FarbeRand));
    SetzeSchriftfarbe(s.SpeedFarbPfad, k.FarbePfad);
    // The label edit doubles as a preview, with the node's fill as background and its label colour
    // as font.
    if (s.Edit19) {
        SetzeHintergrund(s.Edit19, k.Farbe);
        SetzeSchriftfarbe(s.Edit19, Beschriftungsfarbe(k));
        SetzeText(s.Edit19, k.Text);
    }
    SetzeSchriftfarbe(s.SpeedButton145, Beschriftungsfarbe(k));
    if (s.Shape53)
        s.Shape53->Setze(k.Farbe, k.FarbeRand, k.Rechteck);
    SetzeText(s.Edit30, k.Bruch1);
    SetzeText(s.Edit31, k.Bruch2);
    Bruchstrich(s.Shape10, !k.Bruch2.isEmpty());
    // The node keeps the dashed path as the number 1 in this field; any other value counts as
    // solid.
    SetzeHaken(s.PfadGestrichelt, k.ReserveInteger == 1);
    SetzeHaken(s.CheckBox4, k.Rechteck);
    // These two marks belong to the whole tree and do not change with the node.
    SetzeHaken(s.CheckBox64, b.alleK);
    SetzeHaken(s.CheckBox63, b.alleP);
    const QString titel = Knotentitel();
    if (s.GroupBox64)
        s.GroupBox64->setTitle(QLatin1Char(' ') + Sprachtext(1564) + QStringLiteral(" - ") + titel);
    if (s.GroupBox66)
        s.GroupBox66->setTitle(QLatin1Char(' ') + Sprachtext(1565) + QStringLiteral(" - ") + Sprachtext(1758)
                               + QLatin1Char(' ') + titel);
    // The line samples take their colour from SpeedFarbPfad, which has just changed, so the box
    // must be painted again.
    if (s.ComboBox19)
        s.ComboBox19->update();
}

// Writes `text` into the twin's control of the same name.
void SpiegleText(const char *name, const QString &text)
{
    SetzeText(GibElement<QLineEdit>(Zwilling(), name), text);
}

void SpiegleHaken(const char *name, bool an)
{
    // Searched as QAbstractButton, so one function serves check boxes and checkable tool buttons
    // alike.
    SetzeHaken(GibElement<QAbstractButton>(Zwilling(), name), an);
}

QToolButton *Knopf(QWidget *eltern, const char *name, QRect platz, const QString &text, bool schalter = false)
{
    return NeuerBaumknopf(eltern, name, platz, text, schalter);
}

QString Gruppentitel(int eintrag)
{
    return Baumgruppentitel(eintrag);
}

// An edit of the main window adopted into the page (the module table made it before).
QLineEdit *Uebernimm(QLineEdit *vorhanden, QWidget *eltern, const char *name, QRect platz)
{
    // Reusing the existing edit keeps pointers to it held elsewhere valid; a new one is made when
    // there is none.
    QLineEdit *e = vorhanden ? vorhanden : new QLineEdit;
    e->setParent(eltern);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(platz);
    // setParent hides a widget, so the adopted edit has to be shown again.
    e->show();
    return e;
}

// The items of ComboBox19 drawn as line samples in the path colour of the path designer.
class TLinienbreiten : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // The page is asked at paint time, so the samples follow a change of the path colour
        // without a new delegate. Row 0 is drawn one pixel wide, row 4 five.
        const TBaumseite *s = Baumseite();
        ZeichneLinienbreite(*p, o.rect, i.row(), s ? GibSchriftfarbe(s->SpeedFarbPfad) : clBlack);
    }
};

void Baue(TBaumseite &s, TForm1 &f)
{
    QWidget *seite = s.Seite;
    // Navigator.
    s.GroupBox63 = NeuesElement<QGroupBox>(seite, "GroupBox63", {4, 0, 276, 142}, Gruppentitel(1563));
    QGroupBox *nav = s.GroupBox63;
    s.SpeedButton141 = Knopf(nav, "SpeedButton141", {8, 18, 62, 22}, Sprachtext(593));
    s.Label150 = NeuesElement<QLabel>(nav, "Label150", {72, 20, 64, 18}, Sprachtext(1559));
    // The main window's own edit moves into the group, so it keeps its identity; ErzeugeBaumseite
    // writes the pointer back in case it had to be created.
    s.Edit17 = Uebernimm(f.Edit17, nav, "Edit17", {136, 18, 36, 22});
    s.SpeedButton143 = Knopf(nav, "SpeedButton143", {8, 42, 62, 22}, Sprachtext(1630));
    s.Label151 = NeuesElement<QLabel>(nav, "Label151", {72, 44, 64, 18}, Sprachtext(1559));
    s.Edit18 = Uebernimm(f.Edit18, nav, "Edit18", {136, 42, 36, 22});
    s.SpeedButton142 = Knopf(nav, "SpeedButton142", {178, 18, 90, 22}, Sprachtext(1560));
    s.Speeddrueber = Knopf(nav, "Speeddrueber", {8, 66, 128, 22}, Sprachtext(1637));
    s.Speeddrunter = Knopf(nav, "Speeddrunter", {140, 66, 128, 22}, Sprachtext(1638));
    s.Speednachfolger = Knopf(nav, "Speednachfolger", {8, 90, 128, 22}, Sprachtext(1639));
    s.SpeedButton173 = Knopf(nav, "SpeedButton173", {8, 114, 128, 22}, Sprachtext(1561).trimmed());
    s.SpeedButton174 = Knopf(nav, "SpeedButton174", {140, 114, 128, 22}, Sprachtext(1562));
    // Shows the path table; its caption is not translated.
    s.SpeedButton144 = Knopf(nav, "SpeedButton144", {178, 42, 90, 22}, QStringLiteral("Zeige Pfade"));

    // Node designer.
    s.GroupBox64 = NeuesElement<QGroupBox>(seite, "GroupBox64", {4, 144, 276, 138}, Gruppentitel(1564));
    QGroupBox *kn = s.GroupBox64;
    s.Edit19 = NeuesElement<QLineEdit>(kn, "Edit19", {8, 18, 120, 22});
    s.Edit19->setToolTip(Sprachtext(56));
    s.SpeedButton145 = Knopf(kn, "SpeedButton145", {132, 18, 26, 22}, QStringLiteral("\u2014"), true);
    s.SpeedButton145->setToolTip(Sprachtext(1483));
    s.SpeedButton146 = Knopf(kn, "SpeedButton146", {161, 18, 26, 22}, QStringLiteral("W"), true);
    s.SpeedButton146->setToolTip(Sprachtext(1482));
    s.SpeedButton148 = Knopf(kn, "SpeedButton148", {190, 18, 78, 22}, Sprachtext(1397), true);
    s.SpeedButton148->setToolTip(Sprachtext(1573));
    s.SpeedButton147 = Knopf(kn, "SpeedButton147", {8, 42, 110, 22}, Sprachtext(1566));
    s.SpeedButton171 = Knopf(kn, "SpeedButton171", {122, 42, 110, 22}, Sprachtext(1567).trimmed());
    s.Shape53 = NeuesElement<TFormfeld>(kn, "Shape53", {240, 42, 26, 22});
    s.CheckBox4 = NeuesElement<QCheckBox>(kn, "CheckBox4", {8, 68, 120, 20}, Sprachtext(1568));
    s.CheckBox64 = NeuesElement<QCheckBox>(kn, "CheckBox64", {132, 68, 140, 20}, Sprachtext(1739) + QLatin1Char('!'));
    s.CheckBox57 = NeuesElement<QCheckBox>(kn, "CheckBox57", {8, 90, 262, 20}, Sprachtext(1650));
    // The setting says right click alone, the box says left click too, so the value is negated
    // here and in CheckBox57Click.
    s.CheckBox57->setChecked(!Einstellungen.NurRechtsklickMenue);
    // How the node menu opens, by the touch mode (which sets the text from now on), and what
    // it offers; a size smaller, so that each line fits the group.
    s.Label152 = NeuesElement<QLabel>(kn, "Label152", {8, 110, 264, 13}, Sprachtext(Einstellungen.TouchModus == 1 ? 1868 : 1651));
    s.Label155 = NeuesElement<QLabel>(kn, "Label155", {8, 123, 264, 13}, Sprachtext(1652));
    for (QLabel *zeile : {s.Label152, s.Label155}) {
        QFont klein = zeile->font();
        klein.setPointSizeF(klein.pointSizeF() * 0.8);
        zeile->setFont(klein);
    }

    // Path designer.
    s.GroupBox66 = NeuesElement<QGroupBox>(seite, "GroupBox66", {4, 284, 276, 98}, Gruppentitel(1565));
    QGroupBox *pf = s.GroupBox66;
    s.Label153 = NeuesElement<QLabel>(pf, "Label153", {8, 18, 108, 20}, Sprachtext(1571));
    s.Edit30 = NeuesElement<QLineEdit>(pf, "Edit30", {118, 16, 62, 22});
    s.Edit30->setToolTip(Sprachtext(1571));
    s.Shape10 = NeuesElement<TFormfeld>(pf, "Shape10", {118, 40, 62, 3});
    s.Label154 = NeuesElement<QLabel>(pf, "Label154", {8, 46, 108, 20}, Sprachtext(1572));
    s.Edit31 = NeuesElement<QLineEdit>(pf, "Edit31", {118, 45, 62, 22});
    s.Edit31->setToolTip(Sprachtext(1572));
    s.SpeedFarbPfad = Knopf(pf, "SpeedFarbPfad", {186, 16, 82, 22}, Sprachtext(147));
    s.ComboBox19 = NeuesElement<QComboBox>(pf, "ComboBox19", {186, 45, 82, 22});
    // Items 0 to 4 stand for widths 1 to 5, so a width is the index plus 1 wherever the box is
    // read or set.
    for (int i = 1; i <= 5; ++i)
        s.ComboBox19->addItem(QString::number(i) + QLatin1Char('.'));
    s.ComboBox19->setItemDelegate(new TLinienbreiten(s.ComboBox19));
    s.CheckBox63 = NeuesElement<QCheckBox>(pf, "CheckBox63", {8, 72, 130, 20}, Sprachtext(1740) + QLatin1Char('!'));
    s.PfadGestrichelt = NeuesElement<QCheckBox>(pf, "PfadGestrichelt", {142, 72, 126, 20}, Sprachtext(1925));
    // The straight path is chosen by the until-type option; its edit stays hidden.
    s.EditWaag = NeuesElement<QLineEdit>(pf, "EditWaag", {8, 72, 30, 20});
    s.EditWaag->hide();
    s.Label268 = NeuesElement<QLabel>(pf, "Label268", {40, 74, 90, 18});
    s.Label268->hide();

    s.SpeedButton151 = Knopf(nav, "SpeedButton151", {140, 90, 128, 22}, Sprachtext(1653));
    // "Aktueller Pfad" blinks the same branch, in the navigator's title row.
    s.SpeedButton159 = Knopf(nav, "SpeedButton159", {170, 0, 98, 16}, Sprachtext(1659));
    s.Timer2 = new QTimer(seite);
    s.Timer2->setObjectName(QStringLiteral("Timer2"));
    s.Timer2->setInterval(150);
    // Fires once for each start, so a further step needs the timer started again.
    s.Timer2->setSingleShot(true);

    // The label dialog of the drawing; the page's last row places it beside "Aufgabe".
    ErzeugeDialogstarter(f, seite, {"SpeedButton172", TStarterart::Beschriftung, {188, 550, 92, 20}});

    // Until-type tree.
    s.GroupBox85 = NeuesElement<QGroupBox>(seite, "GroupBox85", {4, 384, 276, 44}, Gruppentitel(1768));
    s.CheckBox5 = NeuesElement<QCheckBox>(s.GroupBox85, "CheckBox5", {8, 18, 180, 20}, Sprachtext(1769));
    s.SpeedTipps = Knopf(s.GroupBox85, "SpeedTipps", {192, 16, 76, 22}, Sprachtext(1580));

    // Templates.
    s.GroupBox68 = NeuesElement<QGroupBox>(seite, "GroupBox68", {4, 430, 276, 118}, Gruppentitel(1878));
    s.ComboAuswahl = NeuesElement<QComboBox>(s.GroupBox68, "ComboAuswahl", {8, 18, 260, 22});
    // Four templates at indices 0 to 3. ComboAuswahlChange rejects an index outside this range, so
    // a further entry needs its limit raised too.
    for (int i = 1879; i <= 1882; ++i)
        s.ComboAuswahl->addItem(Sprachtext(i));
    // Shows the third template without building it: the handler is not connected yet, and it
    // listens to choices by the user alone.
    s.ComboAuswahl->setCurrentIndex(2);
    // The examples; the example library connects them by name.
    struct TBeispielknopf
    {
        // A pointer to the record's field, so the loop below can create each button and store it
        // in its own field.
        QToolButton *TBaumseite::*knopf;
        const char *name;
        QString text;
    };
    const TBeispielknopf beispiele[] = {
        {&TBaumseite::SpeedUrnen, "SpeedUrnen", Sprachtext(1575)},
        {&TBaumseite::SpeedProduktion, "SpeedProduktion", Sprachtext(1576)},
        {&TBaumseite::SpeedGewinnspiel, "SpeedGewinnspiel", Sprachtext(1577)},
        {&TBaumseite::SpeedZiege1, "SpeedZiege1", Sprachtext(1578) + QStringLiteral(" 1")},
        {&TBaumseite::SpeedZiege2, "SpeedZiege2", Sprachtext(1578) + QStringLiteral(" 2")},
        {&TBaumseite::SpeedGrammatik, "SpeedGrammatik", Sprachtext(1579)},
        {&TBaumseite::SpeedButton211, "SpeedButton211", Sprachtext(1763) + QStringLiteral(" 1")},
        {&TBaumseite::SpeedButton212, "SpeedButton212", Sprachtext(1763) + QStringLiteral(" 2")},
    };
    // Three rows: the goat problems take half a row each for their longer captions.
    const QRect plaetze[] = {{8, 44, 84, 22},  {96, 44, 84, 22},  {184, 44, 84, 22}, {8, 68, 128, 22},
                             {140, 68, 128, 22}, {8, 92, 84, 22}, {96, 92, 84, 22}, {184, 92, 84, 22}};
    int i = 0;
    for (const TBeispielknopf &b : beispiele)
        s.*b.knopf = Knopf(s.GroupBox68, b.name, plaetze[i++], b.text);
}

void Verbinde(TBaumseite &s)
{
    // The page is the context of the connections, so they end when it is destroyed.
    QObject *w = s.Seite;
    // textChanged also fires when code sets the text; this is why the refresh goes through
    // SetzeText with its blocker.
    QObject::connect(s.Edit17, &QLineEdit::textChanged, w, [] { Edit17Change(); });
    QObject::connect(s.Edit18, &QLineEdit::textChanged, w, [] { Edit18Change(); });
    QObject::connect(s.Edit19, &QLineEdit::textChanged, w, [] { Edit19Change(); });
    QObject::connect(s.Edit30, &QLineEdit::textChanged, w, [] { Edit30Change(); });
    QObject::connect(s.Edit31, &QLineEdit::textChanged, w, [] { Edit31Change(); });
    // The handler is given the edit because the twin has one of its own; whichever was typed in
    // passes its text to the other.
    QObject::connect(s.EditWaag, &QLineEdit::textChanged, w, [e = s.EditWaag] { EditWaagChange(e); });
    // clicked comes from the user and not from setChecked, so the refresh cannot trigger these
    // handlers.
    QObject::connect(s.CheckBox4, &QCheckBox::clicked, w, [] { CheckBox4Click(); });
    QObject::connect(s.CheckBox5, &QCheckBox::clicked, w, [] { CheckBox5Click(); });
    QObject::connect(s.CheckBox63, &QCheckBox::clicked, w, [] { CheckBox63Click(); });
    QObject::connect(s.CheckBox64, &QCheckBox::clicked, w, [] { CheckBox64Click(); });
    QObject::connect(s.PfadGestrichelt, &QCheckBox::clicked, w, [] { PfadGestricheltClick(); });
    QObject::connect(s.CheckBox57, &QCheckBox::clicked, w, [] { CheckBox57Click(); });
    // This signal also comes when code changes the index, so AktualisiereBaum2 blocks it while it
    // sets the width.
    QObject::connect(s.ComboBox19, &QComboBox::currentIndexChanged, w, [] { ComboBox19Change(); });
    QObject::connect(s.SpeedButton145, &QToolButton::clicked, w, [] { SpeedButton145Click(); });
    QObject::connect(s.SpeedButton146, &QToolButton::clicked, w, [] { SpeedButton146Click(); });
    QObject::connect(s.SpeedButton148, &QToolButton::clicked, w, [] { SpeedButton148Click(); });
    // Handlers without parameters. SpeedButton151 and SpeedButton159 share one, as both blink the
    // branch of the current node.
    const std::pair<QToolButton *, void (*)()> befehle[] = {
        {s.SpeedButton141, SpeedButton141Click}, {s.SpeedButton143, SpeedButton143Click},
        {s.SpeedButton142, SpeedButton142Click}, {s.Speeddrueber, SpeeddrueberClick},
        {s.Speeddrunter, SpeeddrunterClick},     {s.Speednachfolger, SpeednachfolgerClick},
        {s.SpeedButton147, SpeedButton147Click}, {s.SpeedButton171, SpeedButton171Click},
        {s.SpeedFarbPfad, SpeedFarbPfadClick},   {s.SpeedButton151, SpeedButton151Click},
        {s.SpeedButton159, SpeedButton151Click},
        {s.SpeedButton173, SpeedButton173Click}, {s.SpeedButton144, SpeedButton144Click},
        {s.SpeedTipps, SpeedTippsClick},
    };
    for (const auto &[knopf, befehl] : befehle)
        QObject::connect(knopf, &QToolButton::clicked, w, befehl);
    // This handler has an optional parameter and does not fit the table's type. The lambda calls
    // it with the default and keeps the button's checked state from being passed on.
    QObject::connect(s.SpeedButton174, &QToolButton::clicked, w, [] { SpeedButton174Click(); });
    QObject::connect(s.Timer2, &QTimer::timeout, w, [] { Timer2Timer(); });
    // The user's choice, also of the item shown: choosing it again rebuilds the tree.
    QObject::connect(s.ComboAuswahl, &QComboBox::activated, w,
                     [c = s.ComboAuswahl](int index) { ComboAuswahlChange(index, c); });
}

} // namespace

void TFormfeld::Setze(TColor fuellung, TColor rand, bool rechteck)
{
    Fuellung = fuellung;
    Rand = rand;
    Rechteck = rechteck;
    update();
}

void TFormfeld::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Smoothing is for the ellipse; a rectangle is drawn without it, so that its edges stay sharp.
    p.setRenderHint(QPainter::Antialiasing, !Rechteck);
    p.setPen(ColorToQColor(Rand));
    p.setBrush(ColorToQColor(Fuellung));
    // A one pixel pen reaches one pixel past the right and bottom of the given rectangle. A field
    // of 26 by 22 therefore draws 25 by 21, and the outline just fits.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (Rechteck)
        p.drawRect(r);
    else
        p.drawEllipse(r);
}

QToolButton *NeuerBaumknopf(QWidget *eltern, const char *name, QRect platz, const QString &text, bool schalter)
{
    auto *b = NeuesElement<QToolButton>(eltern, name, platz, text);
    b->setCheckable(schalter);
    return b;
}

QString Baumgruppentitel(int eintrag)
{
    return QLatin1Char(' ') + Sprachtext(eintrag) + QLatin1Char(' ');
}

void ZeichneLinienbreite(QPainter &p, const QRect &r, int index, TColor farbe)
{
    // When an item is drawn the painter belongs to the view, so its pen is put back at the end.
    p.save();
    p.fillRect(r, Qt::white);
    QPen stift(ColorToQColor(farbe));
    stift.setWidth(index + 1);
    // Flat caps keep thick samples as long as thin ones, where square caps would lengthen them by
    // half the width at each end.
    stift.setCapStyle(Qt::FlatCap);
    p.setPen(stift);
    const int y = r.top() + r.height() / 2;
    // Leaves 5 pixels free on both sides. right() is one less than left plus width, hence the 1: a
    // rectangle from 0 with a width of 82 gives a line from 5 to 77.
    p.drawLine(r.left() + 5, y, r.right() + 1 - 5, y);
    p.restore();
}

TBaumseite &ErzeugeBaumseite(TForm1 &f, const QRect &platz)
{
    // A second call for the same form returns the existing page and ignores `platz`.
    if (gBaum && gBaumForm == &f)
        return *gBaum;
    delete gBaum;
    gBaum = new TBaumseite;
    // Set before the refresh below, because Baumseite() returns null without both the record and
    // the form.
    gBaumForm = &f;
    gBaum->Seite = NeuesElement<QWidget>(f.PanelStoch, QStringLiteral("SeiteBaum"), platz);
    Baue(*gBaum, f);
    // Code that reaches these edits through the form must see the page's edits, including one that
    // was created just now.
    f.Edit17 = gBaum->Edit17;
    f.Edit18 = gBaum->Edit18;
    Verbinde(*gBaum);
    // Both functions read the tree when they are called, so the labels get the node of that moment
    // and not the one at registration.
    SetzeLabelZustand(QStringLiteral("Knotennummer"), [] { return QVariant(Baumdiagramm2.Knotenindex); });
    SetzeLabelZustand(QStringLiteral("Knotenstufe"), [] { return QVariant(Baumdiagramm2.Stufeindex); });
    AktualisiereBaum2();
    ErzeugeStochastikbeispiele(f);
    // Once the form is gone its controls are too, so the record that points to them is dropped.
    QObject::connect(&f, &QObject::destroyed, [] {
        delete gBaum;
        gBaum = nullptr;
    });
    return *gBaum;
}

TBaumseite *Baumseite()
{
    // Null before the page is built and after its form is destroyed; the handlers ask for it first
    // and do nothing without it.
    return gBaum && gBaumForm ? gBaum : nullptr;
}

TBaumseite Zwillingsseite()
{
    return ZwillingsseiteAus();
}

void ZeigeKnotendesign()
{
    // Without a current node, for example one stage past the end of the tree, the controls keep
    // what they showed last.
    const TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!k)
        return;
    if (TBaumseite *s = Baumseite())
        ZeigeKnoten(*s, *k);
    if (TBaumseite z = Zwillingsseite(); z.Seite)
        ZeigeKnoten(z, *k);
}

void SetzeZurueckBaum2()
{
    // Changes the data alone; the controls and the drawing follow when the caller refreshes them.
    SetzeBaum2Vorgaben(Baumdiagramm2);
}

void AktualisiereBaum2()
{
    TBaumDiagramm &b = Baumdiagramm2;
    // The paths first, so that the straight path is judged against the tree shown.
    BerechneBaum2(b);

    // The graph window's tree controls.
    if (Graphik) {
        SetzeHaken(GibElementFallsGebaut<QCheckBox>(Graphik, QStringLiteral("CheckBox7")), b.aktuellerPfad);
        // The tree controls follow once the graph window has built them.
        if (BaumAktiv() && GibElementFallsGebaut<QSlider>(Graphik, QStringLiteral("TrackBar11")))
            SpiegleBaumregler(b);
    }
    // The current node.
    if (b.Stufeindex == 0) {
        b.Knotenindex = 1;
        b.KnotenjeStufe[0] = 1;
    } else if (b.Stufeindex > 0 && b.Stufeindex <= kBaumStufen) {
        // After a deletion the index can lie past the end: with 3 nodes left, index 5 becomes 3.
        // An empty stage leaves the index as it is, since there is no node to move to.
        const int n = b.KnotenjeStufe[b.Stufeindex];
        if (n > 0 && n < b.Knotenindex)
            b.Knotenindex = n;
    }

    TBaumseite *haupt = Baumseite();
    TBaumseite zwilling = Zwillingsseite();
    // Pasting a design.
    Freigabe(haupt ? haupt->SpeedButton174 : nullptr, KnotenDesignKopiert);
    Freigabe(zwilling.SpeedButton174, KnotenDesignKopiert);
    GrafikMenue("menuuebertr", KnotenDesignKopiert);
    GrafikMenue("menuuebertr2", KnotenDesignKopiert);

    // The straight path and the until-type option.
    const QString waag =
        b.pfadwaagerecht < 0 || b.pfadwaagerecht > b.Pfadegesamt ? QStringLiteral("0") : QString::number(b.pfadwaagerecht);
    for (TBaumseite *s : {haupt, &zwilling})
        if (s) {
            SetzeText(s->EditWaag, waag);
            SetzeHaken(s->CheckBox5, b.pfadwaag);
        }

    if (haupt)
        ZeigeFreigaben(*haupt, false);
    if (zwilling.Seite)
        ZeigeFreigaben(zwilling, true);
    // The parent numbers are judged again, since they depend on the current node. This comes after
    // ZeigeFreigaben because the check leaves disabled edits alone.
    if (haupt) {
        Edit17Change();
        Edit18Change();
    }
    // A width outside 1 to 5 has no item, so the box keeps its choice. The blocker prevents
    // ComboBox19Change from writing the value back and redrawing.
    for (TBaumseite *s : {haupt, &zwilling})
        if (s && s->ComboBox19 && b.DickePfad >= 1 && b.DickePfad <= 5) {
            const QSignalBlocker still(s->ComboBox19);
            s->ComboBox19->setCurrentIndex(b.DickePfad - 1);
        }

    // The current node's design.
    ZeigeKnotendesign();
    // Comes after the node number was corrected above, so the title names the node that is shown.
    if (QWidget *z = Zwilling())
        z->setWindowTitle(Sprachtext(1627) + QStringLiteral(" - ") + Knotentitel());
}

bool VorgaengerAnhaengenGueltig(int s, int p)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    // `s` is the stage that gets the node, `p` the wanted parent in stage s - 1. Stages below 2
    // are refused, because there the start node is the one possible parent.
    if (s < 2 || s >= kBaumStufen || s >= b.Knoten.size() || p < 1 || p > b.KnotenjeStufe[s - 1])
        return false;
    const int letzter = b.KnotenjeStufe[s];
    const int mutter = letzter >= 1 && letzter < b.Knoten[s].size() ? b.Knoten[s][letzter].Mutter : 0;
    // Parent numbers must not fall along a stage, and an appended node comes last. If the stage
    // has the parents 1, 1, 2 and the stage before it has 3 nodes, then 2 and 3 are accepted and 1
    // is not. An empty stage counts as parent 0, so any existing parent will do.
    return mutter <= p;
}

bool VorgaengerEinfuegenGueltig(int s, int k, int p)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    if (s < 2 || s >= kBaumStufen || s >= b.Knoten.size() || p < 1 || p > b.KnotenjeStufe[s - 1])
        return false;
    // The place is given by an existing node k, so an empty stage or a number past its end is
    // refused.
    if (k < 1 || k > b.KnotenjeStufe[s] || k >= b.Knoten[s].size())
        return false;
    const int vorher = k >= 2 ? b.Knoten[s][k - 1].Mutter : 0;
    // The new parent has to lie between those of node k - 1 and node k, so that the numbers still
    // do not fall. With the parents 1, 1, 3 a node at k = 3 may take 1, 2 or 3, at k = 2 only 1.
    // For k = 1 the lower bound is 0.
    return vorher <= p && p <= b.Knoten[s][k].Mutter;
}

namespace {

void PruefeVorgaenger(QLineEdit *e, const char *name, const std::function<bool(int)> &gueltig)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    // In stages 0 and 1 there is no parent to choose, so the edit's colour is left alone.
    if (!e || b.Stufeindex <= 1)
        return;
    const auto p = LiesGanzzahl(e->text());
    if (!e->isEnabled())
        return;
    // A usable number alone reaches the twin; while the user types something else, the twin keeps
    // the last good one.
    if (p && gueltig(*p)) {
        SetzeHintergrund(e, kGueltig);
        SpiegleText(name, e->text());
    } else {
        SetzeHintergrund(e, kUngueltig);
    }
}

} // namespace

// The predecessor edit for appending: colours it by whether that node may get a child.
void Edit17Change()
{
    if (TBaumseite *s = Baumseite())
        PruefeVorgaenger(s->Edit17, "Edit17",
                         [](int p) { return VorgaengerAnhaengenGueltig(Baumdiagramm2.Stufeindex, p); });
}

// The predecessor number for a node inserted into the designer tree, checked as typed.
void Edit18Change()
{
    if (TBaumseite *s = Baumseite())
        PruefeVorgaenger(s->Edit18, "Edit18", [](int p) {
            return VorgaengerEinfuegenGueltig(Baumdiagramm2.Stufeindex, Baumdiagramm2.Knotenindex, p);
        });
}

// The text of the current node of the designer tree.
void Edit19Change()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    // The text is stored at once, with no confirming step; without a current node it is still
    // mirrored, but changes no tree.
    if (TKnoten *k = AktuellerKnoten(Baumdiagramm2)) {
        k->Text = s->Edit19->text();
        Neuzeichnen();
    }
    SpiegleText("Edit19", s->Edit19->text());
}

// The fraction of the current node of the designer tree.
void Edit30Change()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    if (TKnoten *k = AktuellerKnoten(Baumdiagramm2)) {
        k->Bruch1 = s->Edit30->text();
        Neuzeichnen();
    }
    SpiegleText("Edit30", s->Edit30->text());
}

// The second fraction edit: stores it in the node, shows the fraction bar and redraws.
void Edit31Change()
{
    TBaumseite *s = Baumseite();
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!s || !k)
        return;
    k->Bruch2 = s->Edit31->text();
    // The bar depends on the denominator alone: black as soon as there is any text, silver when it
    // is empty.
    const bool schwarz = !k->Bruch2.isEmpty();
    Bruchstrich(s->Shape10, schwarz);
    Bruchstrich(Zwillingsseite().Shape10, schwarz);
    SpiegleText("Edit31", s->Edit31->text());
    Neuzeichnen();
}

void EditWaagChange(QLineEdit *Sender)
{
    if (!Sender)
        return;
    const QString text = Sender->text();
    const auto n = LiesGanzzahl(text);
    // 0 up to the number of paths is accepted. With 6 paths a 7 gets the colour for an unusable
    // number, and the tree keeps its former value.
    const bool gut = n && *n >= 0 && *n <= Baumdiagramm2.Pfadegesamt;
    TBaumseite *s = Baumseite();
    const TBaumseite z = Zwillingsseite();
    // Both edits get text and colour, the sender included; its text is already equal, so SetzeText
    // leaves its cursor in place.
    for (QLineEdit *e : {s ? s->EditWaag : nullptr, z.EditWaag}) {
        SetzeText(e, text);
        SetzeHintergrund(e, gut ? kGueltig : kUngueltig);
    }
    if (gut) {
        Baumdiagramm2.pfadwaagerecht = *n;
        Neuzeichnen();
    }
}

// Frames the current node of the designer tree with a rectangle.
void CheckBox4Click()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    const bool an = s->CheckBox4->isChecked();
    SpiegleHaken("CheckBox4", an);
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    for (TFormfeld *f : {s->Shape53, Zwillingsseite().Shape53})
        if (f)
            f->Setze(f->Fuellung, f->Rand, an);
    if (k) {
        k->Rechteck = an;
        Neuzeichnen();
    }
}

// Writes the path probabilities of the designer tree horizontally.
void CheckBox5Click()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    Baumdiagramm2.pfadwaag = s->CheckBox5->isChecked();
    Neuzeichnen();
    SpiegleHaken("CheckBox1", Baumdiagramm2.pfadwaag);
}

// Shows the probability on every path of the designer tree.
void CheckBox63Click()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    Baumdiagramm2.alleP = s->CheckBox63->isChecked();
    if (Baumdiagramm2.alleP)
        Neuzeichnen();
    SpiegleHaken("CheckBox63", Baumdiagramm2.alleP);
}

// Shows every node of the designer tree.
void CheckBox64Click()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    Baumdiagramm2.alleK = s->CheckBox64->isChecked();
    if (Baumdiagramm2.alleK)
        Neuzeichnen();
    SpiegleHaken("CheckBox64", Baumdiagramm2.alleK);
}

// The path width of the designer tree, mirrored to the twin window.
void ComboBox19Change()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    const int i = s->ComboBox19->currentIndex();
    // The inverse of the refresh: index 0 is width 1.
    Baumdiagramm2.DickePfad = i + 1;
    Neuzeichnen();
    if (auto *z = Zwillingsseite().ComboBox19) {
        // Without the blocker the twin's box would report a change of its own for a value that
        // came from here.
        const QSignalBlocker still(z);
        z->setCurrentIndex(i);
        z->update();
    }
}

void PfadGestricheltClick()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    const bool an = s->PfadGestrichelt->isChecked();
    SpiegleHaken("PfadGestrichelt", an);
    if (TKnoten *k = AktuellerKnoten(Baumdiagramm2)) {
        // ZeigeKnoten reads the same field and shows the mark for the value 1.
        k->ReserveInteger = an ? 1 : 0;
        Neuzeichnen();
    }
}

// Shows the designer's controls or leaves only its right-click menu; saved at once.
void CheckBox57Click()
{
    TBaumseite *s = Baumseite();
    if (!s || !s->CheckBox57)
        return;
    const bool an = s->CheckBox57->isChecked();
    // KnotenMausdruck looks at this setting at each press, so the change holds from the next
    // click.
    Einstellungen.NurRechtsklickMenue = !an;
    SpiegleHaken("CheckBox57", an);
    if (Form1)
        Form1->SpeichereEinstellung();
}

// Writes the node's text across or along its branch and redraws.
void SpeedButton145Click()
{
    TBaumseite *s = Baumseite();
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!s || !k)
        return;
    k->TextQuer = s->SpeedButton145->isChecked();
    Neuzeichnen();
    SpiegleHaken("SpeedButton145", k->TextQuer);
}

// White text in the current node of the designer tree.
void SpeedButton146Click()
{
    TBaumseite *s = Baumseite();
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!s || !k)
        return;
    k->TextWeiss = s->SpeedButton146->isChecked();
    // A full refresh in place of one mirrored button, because the label colour also shows in
    // Edit19 and SpeedButton145 of both windows.
    ZeigeKnotendesign();
    Neuzeichnen();
}

// Hides the current node of the designer tree.
void SpeedButton148Click()
{
    TBaumseite *s = Baumseite();
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!s || !k)
        return;
    // verstecken1Click in the node menu ends here too, after turning the button over; the handler
    // takes the button's state as given.
    k->zeichneok = !s->SpeedButton148->isChecked();
    Neuzeichnen();
    SpiegleHaken("SpeedButton148", !k->zeichneok);
}

void ComboAuswahlChange(int index, QObject *Sender)
{
    if (!Form1 || index < 0 || index > 3)
        return;
    TForm1 &f = *Form1;
    // 1 to 3: confirmation, example number, drawing suspended, module, reset of all modules.
    if (!f.BeginneBeispiel(&TGraphik::merktags, 4, mStochastik, Sender, [](int schritt) {
            if (schritt == 3 && Graphik)
                Graphik->resizeoff = true;
        }))
        return;
    // From here to the end of the setup the drawing is held back, so the single changes below do
    // not each redraw a half finished example.
    if (Graphik)
        Graphik->resizeoff = true;
    // The page "Baum" in both windows.
    WaehleStochastikseite(sBaum, nullptr);
    // The graph window's settings.
    if (TGraphik *g = Graphik) {
        if (auto *e = GibElement<QLineEdit>(g, QStringLiteral("Edit1")))
            e->setText(QStringLiteral("x"));
        if (auto *e = GibElement<QLineEdit>(g, QStringLiteral("Edit2")))
            e->setText(QStringLiteral("y"));
        for (QCheckBox *c : {g->CB2, g->CB4, g->CB3})
            if (c)
                c->setChecked(true);
        g->linemode = QStringLiteral("1b");
    }
    // The tree; the fourth template needs a taller drawing.
    if (index == 3 && Graphik) {
        Graphik->v1 = 12;
        Graphik->v2 = -5;
    }
    // The box counts from 0, the templates from 1: the third entry, index 2, loads template 3.
    SetzeVorlage(Baumdiagramm2, index + 1);
    // Brings both windows to the new tree while the drawing is still held back.
    AktualisiereBaum2();
    if (Graphik)
        Graphik->resizeoff = false;
    f.beispiele();
}
