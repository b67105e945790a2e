// The tool strip of the graph window (panel " Interaktiv "), its popup menus and the small
// handlers around the tool selector.
#include "geometry2d/tool_selector.h"

#include "platform/pending_messages.h"
#include "geometry2d/object_bar.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "geometry2d/label_tool.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/status_panels.h"
#include "geometry2d/tool_modes.h"
#include "platform/glyphs.h"
#include "platform/pointer_input.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/small_dialogs.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/menu_style.h"
#include "windows/main_window.h"
#include "windows/main_window_commands.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// --- glyphs of the tool buttons ---

QIcon Symbol(const char *glyphe)
{
    return GibGlyphe(QLatin1String(glyphe));
}

// The tool buttons of the panel " Interaktiv ": name, caption (also the tooltip), glyph,
// modules in which it shows (main window's module index 0..6), handler.
struct TWerkzeugknopf
{
    const char *name;
    const char *text;
    const char *symbol; // glyph file
    // One character for each module index 0 to 6, so "----+--" shows the button in module 4 alone.
    // A null pointer leaves the visibility to other code, but the button still takes a place in
    // the strip.
    const char *module; // '+' shown in module i
    // Called with the button itself as Sender. It is either the selector, which reads the tool
    // from the button's object name, or an opener that shows a popup first.
    void (*klick)(QObject *);
};

// The order of the rows is the order of the places in the strip, filled left to right in pairs. In
// module 4 the sequence is UrsprungButton, PunktButton, LinienButton, KonstruktButton,
// FlaechenButton, KreisbogButton, WinkButton, BeschriftButton. A row of seven minus signs is kept
// out of the strip, yet its button exists: KreisButton serves as Sender for the menu item
// "Kreis1".
const TWerkzeugknopf kWerkzeugknoepfe[] = {
    {"UrsprungButton", "Ursprung", "move_origin", "+-+++++", TracebuttonClick},
    {"PunktButton", "Punkte", "point_tool", nullptr, TracebuttonClick},
    {"Tracebutton", "Trace", "trace_point", "+------", TracebuttonClick},
    {"TangenteButton", "Tangente", "tangent_to_curve", "+------", TracebuttonClick},
    {"NormaleButton", "Normale", "normal_to_curve", "+------", TracebuttonClick},
    {"Senkrechtebutton", "Senkrechte", "vertical_line", "+------", TracebuttonClick},
    {"ParabelButton", "Assistenten", "parabola_and_line", "+------", ParabelButtonClick},
    {"ZweiDIButt", "2D-Objekte", "plane_figures", "+------", ZweiDIButtClick},
    {"LinienButton", "Linien", "line_through_points", "----+--", LinienButtonClick},
    {"KonstruktButton", "Konstruktion", "perpendicular_construction", "----+--", KonstruktButtonClick},
    {"FlaechenButton", "Flächen", "filled_triangle", "----+--", FlaechenButtonClick},
    {"KreisbogButton", "Zirkel", "arc_sector", "----+--", TracebuttonClick},
    {"WinkButton", "Winkel", "angle_mark", "----+--", TracebuttonClick},
    {"SpeedButton37", "2D-Objekte", "plane_figures", "-------", ZweiDIButtClick},
    {"KreisButton", "Kreis", "circle", "-------", TracebuttonClick},
    {"VektorButton", "Vektor", "vector_arrow", "-----+-", TracebuttonClick},
    {"SpeedButton383D", "Strecke 3D", "segment_3d", "-----+-", TracebuttonClick},
    {"SpeedButton393D", "Halbgerade 3D", "ray_3d", "-----+-", TracebuttonClick},
    {"SpeedButton403D", "Gerade 3D", "line_3d", "-----+-", TracebuttonClick},
    {"BeschriftButton", "Beschriftung", "label_text", "+-+++--", TracebuttonClick},
};

// --- popup menus: name, items (object name, caption, hidden) ---

struct TMenuepunkt
{
    // The names must be unique over all menus below, because an action found under a name is
    // reused: a second use would put the same action into two menus and connect its command twice.
    const char *name;
    const char *text;
    // A hidden item is still created and connected, so making the action visible is enough to
    // offer it.
    bool versteckt = false;
    bool kopf = false; // the caption of the items below it, not an item to choose
};
struct TWerkzeugmenue
{
    const char *name;
    std::vector<TMenuepunkt> punkte;
};

// Except in PopupMenu7 and for "Kreis1" and "Ursprung2", an item passes itself to
// TracebuttonClick, so its object name decides the tool. The items of PopupMenu7 open object
// dialogs instead and leave Modusnummer alone.
const std::vector<TWerkzeugmenue> kMenues = {
    {"PopupMenu3",
     {{"Linien", "Linien", false, true}, {"Strecke1", "Strecke"}, {"Gerade1", "Gerade"}, {"Halbgerade1", "Halbgerade"},
      {"Vektor1", "Vektor"}, {"Streckenzug1", "Streckenzug"}}},
    {"PopupMenu5",
     {{"Koerper1", "Körper", true}, {"Mittelpunkt1", "Mittelpunkt"}, {"Mittelsenkrechte1", "Mittelsenkrechte"},
      {"Parallele1", "Parallele"}, {"Senkrechte1", "Senkrechte"}, {"Dreieckbauk1", "Dreieckbauk."},
      {"Viereckbauk1", "Viereckbauk."}, {"Geodreieck1", "Geodreieck", true}}},
    {"PopupMenu6", {{"Dreieck1", "Dreieck"}, {"Viereck1", "Viereck"}, {"Vieleck1", "Vieleck"}, {"Kreis1", "Kreis"}}},
    {"PopupMenu2",
     {{"Gerade3Menu", "Assistent: Geradengleichung"}, {"GeradeMenu", "Parallele geraden"},
      {"Gerade2Menu", "Gerade durch zwei Punkte"}, {"Ursprung2", "Ursprung", true},
      {"Sekante1", "Sekante"}, {"ParabelMenu", "Assistent: Parabelgleichung"},
      {"NormalparabelMenu", "Normalparabel verschieben"}, {"ParabeldurchdreiPunkte", "Parabel durch drei Punkte"}}},
    {"PopupMenu8",
     {{"MenuItem5", "Bogen, Winkel,...", false, true}, {"MenuItem6", "Punkte"}, {"MenuItem7", "Kreissektoren"},
      {"MenuItem8", "Winkel"}, {"MenuItem9", "Linien", false, true}, {"MenuItem10", "Strecke"},
      {"MenuItem11", "Gerade"}, {"MenuItem12", "Halbgerade"}, {"MenuItem13", "Pfeil"},
      {"MenuItem17a", "Streckenzug"}, {"MenuItem14", "Flächen", false, true}, {"MenuItem15", "Dreieck"},
      {"MenuItem16", "Viereck"}, {"MenuItem17", "Vieleck"}, {"MenuItem18", "Kreis"}}},
    {"PopupMenu7",
     {{"PunkteWinkel1", "Bogen, Winkel,...", false, true}, {"Punkte1", "Punkte"},
      {"Kreissektoren1", "Kreissektoren"}, {"Winkel1", "Winkel"}, {"Linien1", "Linien", false, true},
      {"Strecke2", "Strecke"}, {"Gerade2", "Gerade"}, {"Halbgerade2", "Halbgerade"},
      {"Vektor2", "Pfeil"}, {"Streckenzge1", "Streckenzüge"}, {"Flchen1", "Flächen", false, true},
      {"MenuItem1", "Dreieck"}, {"MenuItem2", "Viereck"}, {"MenuItem3", "Vieleck"}, {"MenuItem4", "Kreis"}}},
};

// The object dialogs of PopupMenu7: item, dialog, edit that gets the focus.
const struct
{
    // Must equal an item name of PopupMenu7, since an item without a row here gets no command. Two
    // items may share a dialog, as "Streckenzge1" and "MenuItem3" do with VieleckDlg.
    const char *punkt;
    const char *dialog;
    const char *edit;
} kObjektdialoge[] = {
    {"Punkte1", "PunkteDlg", "Edit3"},        {"Kreissektoren1", "KreisbogenDlg", "Edit5"},
    {"Winkel1", "WinkelDlg", "Edit5"},        {"Strecke2", "Strecken2Dlg", "Edit1"},
    {"Gerade2", "Geraden2Dlg", "Edit1"},      {"Halbgerade2", "Strahl2Dlg", "Edit1"},
    {"Vektor2", "Vektor2Dlg", "Edit1"},       {"MenuItem1", "DreieckDlg", "Edit5"},
    {"MenuItem2", "ViereckDlg", "Edit5"},     {"MenuItem3", "VieleckDlg", "Edit5"},
    {"Streckenzge1", "VieleckDlg", "Edit5"},  {"MenuItem4", "Kreise2dlg", "Edit3"},
};

// The pictures of the 2D objects menu's items.
const std::pair<const char *, int> kObjektbilder[] = {
    {"Punkte1", mbPunkt},     {"Kreissektoren1", mbKreisbogen}, {"Winkel1", mbWinkel},
    {"Gerade2", mbGerade},    {"Vektor2", mbVektor},            {"MenuItem1", mbDreieck},
    {"MenuItem2", mbVieleck}, {"MenuItem3", mbVieleck},         {"MenuItem4", mbKreis},
};

// The value ranges for which a group button is pressed again after its popup.
bool InGruppe(const char *knopf, int m)
{
    // An unknown button name ends in false, so its button stays released after the popup. With the
    // value 1060, for instance, KonstruktButton is pressed again and LinienButton is not.
    const QString k = QString::fromLatin1(knopf);
    if (k == QLatin1String("LinienButton"))
        return m >= 1010 && m <= 1049;
    if (k == QLatin1String("KonstruktButton"))
        return (m >= 1050 && m <= 1089) || (m >= 3100 && m <= 3199);
    if (k == QLatin1String("FlaechenButton"))
        return (m >= 2300 && m <= 2599) || m == 7;
    // These values form no continuous range, so they are listed singly; without a match the code
    // falls through to the final false.
    if (k == QLatin1String("ParabelButton"))
        for (int w : {8, 81, 82, 9, 91, 92, 93, 109, 192, 28, 281, 282, 58, 581, 38, 381, 382, 509, 519, 592})
            if (m == w)
                return true;
    return false;
}

// A visible object dialog closes; otherwise it opens with the caret at the end of its edit.
void SchalteObjektdialog(const char *dialog, const char *edit)
{
    QWidget *d = GibFormular(QString::fromLatin1(dialog));
    // The edit gets the focus only when the toggle reports an opened dialog; after closing there
    // is nothing to focus.
    if (Umschalten(d))
        Fokussiere(d, edit);
}

// Lays the tool buttons of the module out in two columns of the panel " Interaktiv ".
void OrdneWerkzeugknoepfe()
{
    TGraphik *g = Graphik;
    if (!g || !g->AktivBox)
        return;
    const int modul = AktuellesModul();
    // Two columns of 26-pixel buttons, centred in the strip: places of the 100 % layout, which
    // take the interface scale the window has. The strip's width at 100 % is noted there (at
    // 125 % the strip is as wide as its titles need, not its scaled width).
    QWidget *box = g->AktivBox;
    // As long as the window is unscaled, the current width is the 100 % width and is noted anew at
    // each layout. Once scaled, the note is read and no longer written, so the scaled width cannot
    // slip into the calculation.
    if (!IstSkaliert(g))
        box->setProperty("schulmatheEntwurfsbreite", box->width());
    const QVariant notiert = box->property("schulmatheEntwurfsbreite");
    // Without a note, when the window was already scaled at the first layout, the width comes from
    // the box's stored 100 % place.
    const int breite = notiert.isValid() ? notiert.toInt() : GibEntwurfsplatz(box).width();
    // Two buttons of 26 pixels and the gap of 1 make 53. A strip of 80 gives (80 - 53) / 2 = 13,
    // so the columns start at 13 and 40. A strip too narrow for this keeps a left margin of 3.
    const int links = std::max(3, (breite - 53) / 2);
    // Counts the placed buttons, not the table rows, so skipped buttons leave no holes.
    int n = 0;
    for (const TWerkzeugknopf &k : kWerkzeugknoepfe) {
        auto *knopf = GibElement<QToolButton>(g, k.name);
        if (!knopf)
            continue;
        // A button whose visibility the module switch keeps (no module list here) has its
        // place in every module.
        // A logarithmic axis puts the tools of plane geometry away.
        const bool hier = (!k.module || (modul >= 0 && modul < 7 && k.module[modul] == '+'))
                          && !knopf->property("schulmatheLogVerborgen").toBool();
        // Visibility is set only for rows with a module list. A row without one keeps its
        // visibility, but a log-axis mark still costs it its place.
        if (k.module)
            knopf->setVisible(hier);
        if (!hier)
            continue;
        // Even counts go left, odd ones right. The sixth button (n = 5) lands in the right column
        // of the third row, at x = links + 27 and y = 18 + 54 = 72.
        SetzeEntwurfsplatz(knopf, QRect(links + 27 * (n % 2), 18 + 27 * (n / 2), 26, 26));
        ++n;
    }
}

// Lays the strip out again when the log-axis mark of a button changes.
class TLogMarkefilter : public QObject
{
public:
    using QObject::QObject;

protected:
    // Qt sends this event after the property is stored, so the layout already reads the new mark.
    // The name test ignores other dynamic properties of the button. Returning false lets the
    // button receive the event as usual.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName() == "schulmatheLogVerborgen")
            OrdneWerkzeugknoepfe();
        return false;
    }
};

// The release of a tool button: mouse or touch.
class TLoslassfilter : public QObject
{
public:
    using QObject::QObject;

protected:
    // The filter sees the release before the button does, so the counting and a possible advice
    // come ahead of the click handler. False passes the release on; true would swallow the click.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            PruefeTouchBedienung(IstBeruehrungOderStift(static_cast<QInputEvent *>(e)));
        return false;
    }
};

// A popup opener: the button released, its menu at the client point `punkt`, the button
// pressed again when the value (from before the choice) belongs to its group.
void OeffneWerkzeugmenue(QObject *Sender, const char *menue, bool unten = false)
{
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    QMenu *m = GibElement<QMenu>(Graphik, menue);
    if (!knopf || !m)
        return;
    // The click has toggled the checkable button, so its state says nothing about the tool. It is
    // released for the time of the popup and set from Modusnummer afterwards.
    knopf->setChecked(false);
    ZeigeWerkzeugmenue()(m, knopf->mapToGlobal(unten ? QPoint(0, knopf->height()) : QPoint(knopf->width(), 0)));
    // The item's command is queued, so Modusnummer still holds the old tool here. When the command
    // runs, the selector sets all tool buttons again through ZeigeWerkzeugknoepfe.
    knopf->setChecked(InGruppe(knopf->objectName().toLatin1().constData(), Modusnummer));
}

void ErzeugeMenues(TGraphik &g)
{
    for (const TWerkzeugmenue &menue : kMenues) {
        // A menu that exists keeps its items and connections; going through it again would run
        // each command twice.
        if (GibElementFallsGebaut<QMenu>(&g, QLatin1String(menue.name)))
            continue;
        auto *m = new QMenu(&g);
        m->setObjectName(QString::fromLatin1(menue.name));
        for (const TMenuepunkt &p : menue.punkte) {
            // An action already present keeps its caption and gets only the visibility, heading
            // look and command of this table.
            auto *a = GibElementFallsGebaut<QAction>(&g, QString::fromLatin1(p.name));
            if (!a) {
                a = new QAction(QString::fromUtf8(p.text), &g);
                a->setObjectName(QString::fromLatin1(p.name));
            }
            a->setVisible(!p.versteckt);
            if (p.kopf) {
                // A disabled action cannot be triggered, so a heading does nothing even though the
                // branches below may connect it.
                a->setEnabled(false);
                QFont fett = a->font();
                fett.setBold(true);
                a->setFont(fett);
            }
            m->addAction(a);
            const QString name = a->objectName();
            // An item's command runs after its opener has returned.
            if (QString::fromLatin1(menue.name) == QLatin1String("PopupMenu7")) {
                for (const auto &[punkt, bild] : kObjektbilder)
                    if (name == QLatin1String(punkt))
                        SetzeMenuebild(a, bild);
                // The row is captured by copy; its pointers refer to string literals, which live
                // as long as the program. The graph window as context drops a queued command if
                // the window is destroyed first.
                for (const auto &d : kObjektdialoge)
                    if (name == QLatin1String(d.punkt))
                        QObject::connect(a, &QAction::triggered, &g,
                                         [d] { SchalteObjektdialog(d.dialog, d.edit); }, Qt::QueuedConnection);
            } else if (name == QLatin1String("Kreis1")) {
                // The circle item acts as a click on KreisButton, so the selector gets the
                // button's name and not "Kreis1".
                QObject::connect(a, &QAction::triggered, &g,
                                 [] { TracebuttonClick(GibElement<QObject>(Graphik, "KreisButton")); },
                                 Qt::QueuedConnection);
            } else if (name == QLatin1String("Ursprung2")) {
                // The value is reset before the selector runs, so the selection starts from no
                // active tool instead of from the one in force.
                QObject::connect(a, &QAction::triggered, &g, [a] {
                    Modusnummer = mdKeiner;
                    if (Graphik && Graphik->UrsprungButton)
                        Graphik->UrsprungButton->setChecked(true);
                    TracebuttonClick(a);
                }, Qt::QueuedConnection);
            } else {
                QObject::connect(a, &QAction::triggered, &g, [a] { TracebuttonClick(a); }, Qt::QueuedConnection);
            }
        }
    }
}

void ErzeugeStreckenzugpanel(TGraphik &g)
{
    // SpeedButton159 is the first button made below, so its presence shows that the panel is
    // already filled.
    if (!g.PanelStreckenzug || GibElementFallsGebaut<QWidget>(&g, QStringLiteral("SpeedButton159")))
        return;
    auto *gruppe = new QButtonGroup(g.PanelStreckenzug);
    gruppe->setExclusive(true);
    for (int t = 3; t <= 8; ++t) {
        auto *knopf = new QToolButton(g.PanelStreckenzug);
        // The corner count is coded in the name: 3 gives SpeedButton159, 8 gives SpeedButton164.
        // SpeedButton159Click relies on the same offset of 156 to find the button of the old
        // count.
        knopf->setObjectName(QStringLiteral("SpeedButton%1").arg(156 + t));
        knopf->setText(QString::number(t));
        // The click handler reads the corner count from this property, not from the caption.
        knopf->setProperty("Tag", t);
        knopf->setCheckable(true);
        knopf->setChecked(t == 6);
        knopf->setGeometry(20 * (t - 3), 1, 20, 24);
        gruppe->addButton(knopf);
        // Connected to clicked, which setChecked does not emit, so the handler can press the old
        // button again without calling itself.
        QObject::connect(knopf, &QToolButton::clicked, &g, [knopf] { SpeedButton159Click(knopf); });
    }
}

void ErzeugeKnoepfe(TGraphik &g)
{
    auto *filter = new TLoslassfilter(&g);
    for (const TWerkzeugknopf &k : kWerkzeugknoepfe) {
        // A button the window already has is taken over with its caption; icon, tooltip and click
        // command are set for both kinds.
        auto *knopf = GibElementFallsGebaut<QToolButton>(&g, QLatin1String(k.name));
        if (!knopf) {
            knopf = new QToolButton(&g);
            knopf->setObjectName(QString::fromLatin1(k.name));
            knopf->setText(QString::fromUtf8(k.text));
        }
        // Reparenting hides a widget in Qt, so the visibility has to be set after this step, as
        // the end of the loop does.
        if (g.AktivBox)
            knopf->setParent(g.AktivBox);
        knopf->setCheckable(true);
        knopf->setIcon(Symbol(k.symbol));
        knopf->setIconSize(QSize(16, 16));
        knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
        knopf->setToolTip(QString::fromUtf8(k.text));
        knopf->installEventFilter(filter);
        const auto klick = k.klick;
        QObject::connect(knopf, &QToolButton::clicked, &g, [knopf, klick] { klick(knopf); });
        // Starting state for module 0; OrdneWerkzeugknoepfe then sets it for the current module. A
        // button without a module list starts hidden and is not shown by the strip's layout.
        knopf->setVisible(k.module && k.module[0] == '+');
    }
    if (g.GeoButton) {
        g.GeoButton->setCheckable(true);
        g.GeoButton->setToolTip(QStringLiteral("Geodreieck"));
        QObject::connect(g.GeoButton, &QToolButton::clicked, &g, [&g] { GeoButtonClick(g.GeoButton); });
    }
    // The prompt-box toggles.
    for (QToolButton *kasten : {g.Rechteck1, g.Rechteck2})
        if (kasten) {
            kasten->setIcon(Symbol("prompt_box"));
            kasten->setIconSize(QSize(18, 10));
            kasten->setToolTip(QStringLiteral("Hinweis"));
        }
    // "Foto mit" starts checked; the main window's box follows it.
    auto *foto = GibElementFallsGebaut<QCheckBox>(&g, QStringLiteral("CheckBox2"));
    if (!foto) {
        foto = new QCheckBox(QStringLiteral("Foto mit"), &g);
        foto->setObjectName(QStringLiteral("CheckBox2"));
        foto->setGeometry(0, 0, 0, 0);
        foto->hide();
    }
    // setChecked emits no clicked, so this start value does not run CheckBox2Click.
    foto->setChecked(true);
    if (g.InteraktivBox)
        QObject::connect(g.InteraktivBox, &QCheckBox::clicked, &g, [&g] { InteraktivBoxClick(g.InteraktivBox); });
    QObject::connect(foto, &QCheckBox::clicked, &g, [foto] { CheckBox2Click(foto); });
    // The user's click on a geometry tab of the object-dialog bar.
    if (g.TabControlGeoGr)
        if (auto *reiter = g.TabControlGeoGr->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            QObject::connect(reiter, &QTabBar::tabBarClicked, &g, [&g](int) {
                // tabBarClicked comes before the tab bar changes its current index. The zero timer
                // delays the handler until the new index is in force, otherwise it would copy the
                // old tab to the main window.
                QTimer::singleShot(0, &g, [&g] { TabControlGeoGrChange(g.TabControlGeoGr); });
            });
    if (auto *wuerfel = GibElement<QToolButton>(&g, "WuerfelB"))
        QObject::connect(wuerfel, &QToolButton::clicked, &g, [wuerfel] { WuerfelBClick(wuerfel); });
}

} // namespace

std::function<void(QMenu *, const QPoint &)> &ZeigeWerkzeugmenue()
{
    // The caller gets a reference to this one static function, so a replacement stays in force for
    // all later popups. The default blocks until the menu closes, which is why the openers can set
    // the button's state right after the call.
    static std::function<void(QMenu *, const QPoint &)> zeige = [](QMenu *m, const QPoint &p) { m->exec(p); };
    return zeige;
}

void ErzeugeWerkzeuge(TGraphik &g)
{
    ErzeugeObjektleiste(g);
    ErzeugeKnoepfe(g);
    ErzeugeMenues(g);
    ErzeugeStreckenzugpanel(g);
    ErzeugeAnimationen(g);
    ErzeugeMauseingabe(g);
    ErzeugeStatusklick(g);
    // The layout finds the buttons by name, so it must follow their creation.
    OrdneWerkzeugknoepfe();
    if (Modusnummer == mdKeiner && g.UrsprungButton)
        g.UrsprungButton->setChecked(true);
    // The prompt-box toggles show only while a tool is active.
    for (QToolButton *kasten : {g.Rechteck1, g.Rechteck2})
        if (kasten && Modusnummer == mdKeiner)
            kasten->hide();
    // The set of visible buttons depends on the module, so each change of the main window's tab
    // lays the strip out again.
    if (Form1 && Form1->TabSet1)
        QObject::connect(Form1->TabSet1, &QTabBar::currentChanged, &g, [] { OrdneWerkzeugknoepfe(); });
    // The graph window marks the tools a logarithmic axis puts away; the strip closes up.
    for (const TWerkzeugknopf &k : kWerkzeugknoepfe)
        if (auto *knopf = GibElement<QToolButton>(&g, k.name))
            knopf->installEventFilter(new TLogMarkefilter(knopf));
}

void LinienButtonClick(QObject *Sender) { OeffneWerkzeugmenue(Sender, "PopupMenu3"); }
void KonstruktButtonClick(QObject *Sender) { OeffneWerkzeugmenue(Sender, "PopupMenu5"); }
void FlaechenButtonClick(QObject *Sender) { OeffneWerkzeugmenue(Sender, "PopupMenu6"); }
void ParabelButtonClick(QObject *Sender) { OeffneWerkzeugmenue(Sender, "PopupMenu2"); }

void WuerfelBClick(QObject *)
{
    QWidget *koerper = GibFormular(QStringLiteral("KoerperW"));
    // This test must come before the selector, which hides KoerperW at its start and would leave
    // no way to tell closing from opening. Closing this way leaves Modusnummer as it is.
    if (koerper && koerper->isVisible()) {
        koerper->hide();
        return;
    }
    // The Sender is the main window's button whichever button was clicked, so the selector takes
    // the choice as coming from the main window.
    if (Form1)
        TracebuttonClick(GibElement<QObject>(Form1, QStringLiteral("WuerfelB")));
}

void ZweiDIButtClick(QObject *Sender)
{
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    QMenu *m = GibElement<QMenu>(Graphik, "PopupMenu8");
    if (!knopf || !m)
        return;
    // ZweiDIButt and SpeedButton37 share this menu, and only the first offers the points. The item
    // is set at each opening because the other button may have changed it.
    if (auto *punkte = GibElement<QAction>(Graphik, "MenuItem6"))
        punkte->setVisible(knopf->objectName() != QLatin1String("SpeedButton37"));
    knopf->setChecked(false);
    ZeigeWerkzeugmenue()(m, knopf->mapToGlobal(QPoint(knopf->width(), 0)));
    // The queued choice has not run yet, so this shows the tool from before the popup; the
    // selector corrects it when the command runs.
    knopf->setChecked(Modusnummer == mdKreis || Modusnummer == mdKreisK1 || Modusnummer == mdParallelenK1);
}

void zweiDButtClick(QObject *Sender)
{
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    QMenu *m = GibElement<QMenu>(Graphik, "PopupMenu7");
    if (!knopf || !m)
        return;
    // Only the dialogs that exist are offered.
    for (const auto &d : kObjektdialoge)
        if (auto *a = GibElement<QAction>(Graphik, d.punkt))
            a->setVisible(FormularVorhanden(QString::fromLatin1(d.dialog)));
    // The 3D views do not turn while the popup is open.
    if (Graphik)
        Graphik->SchalteMausdrehung3D(false);
    // Unlike the tool buttons, this one is down only while its menu is open: the items open
    // dialogs and select no tool, so there is no state to keep.
    knopf->setChecked(true);
    ZeigeWerkzeugmenue()(m, knopf->mapToGlobal(QPoint(0, knopf->height())));
    knopf->setChecked(false);
    // Waiting messages are handled while turning is still off, so a mouse event left over from the
    // popup cannot rotate the view.
    VerarbeiteNachrichten();
    if (Graphik)
        Graphik->SchalteMausdrehung3D(true);
}

void JaButtonClick(QObject *Sender)
{
    TGraphik *g = Graphik;
    // NeinButtonClick makes the same test, but it is needed here too: without it the functions
    // would be emptied although no assistant is waiting for an answer.
    if (!g || (g->Vorhang && g->Vorhang->isChecked()) || !IstAssistentenwert(Modusnummer))
        return;
    // "Ja" first empties the function list.
    if (Form1 && Form1->ComboBox1)
        Form1->ComboBox1->setCurrentIndex(0);
    // The rows count from 1 to 9, and a row may be missing. They are emptied before
    // NeinButtonClick, so its repaint already shows the cleared list.
    for (int i = 1; i <= 9; ++i)
        if (Funktionszeilen[i])
            Funktionszeilen[i]->SetzeGleichung(QStringLiteral("f(x) ="));
    if (AktuelleFunktion)
        AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x) ="));
    if (Form1)
        Form1->beispiele();
    NeinButtonClick(Sender);
}

void NeinButtonClick(QObject *Sender)
{
    TGraphik *g = Graphik;
    if (!g || (g->Vorhang && g->Vorhang->isChecked()) || !IstAssistentenwert(Modusnummer))
        return;
    // The assistant's value gives way to that of its working tool before the selector runs, so the
    // selector prepares prompts and snap controls for the tool itself.
    Modusnummer = Arbeitswert(Modusnummer);
    TracebuttonClick(Sender);
    g->Statusanzeige();
    // This and the start of the timer must follow TracebuttonClick, which stops the animator and
    // may set altmovex to another value.
    g->altmovex = -444;
    g->Animator->start();
    // The first step runs at once instead of after the timer's first interval.
    AnimatorTimer();
}

// The corner-count buttons of the polygon tool: set the count, unless more corners are set already.
void SpeedButton159Click(QObject *Sender)
{
    TGraphik *g = Graphik;
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    if (!g || !knopf)
        return;
    // The values above 2500 carry the number of corners set so far. With 2504 and button "5", 4 <=
    // 4 holds and the count becomes 5; with 2505 the same button is refused and the message names
    // 5.
    const int n = Modusnummer - 2500;
    const int t = knopf->property("Tag").toInt();
    if (n <= t - 1) {
        g->Punktezahl = t;
        return;
    }
    ZeigeInfo(Sprachtext(757) + QLatin1Char(' ') + Sprachtext(2046) + QStringLiteral(": ") + Sprachtext(2052),
              Sprachtext(2053) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + Sprachtext(2054)
                  + QStringLiteral("\n\r\n\r") + Sprachtext(2055));
    // The exclusive group has already switched to the clicked button, so the one of the unchanged
    // count is pressed again: a count of 6 leads to SpeedButton162.
    if (auto *alt = GibElement<QAbstractButton>(g, QStringLiteral("SpeedButton%1").arg(156 + g->Punktezahl).toLatin1().constData()))
        alt->setChecked(true);
}

void PruefeTouchBedienung(bool beruehrung)
{
    if (beruehrung)
        ++Touchklickzahl;
    else
        ++Mausklickzahl;
    const bool an = Touchmodus();
    // With the touch option on, the advice waits for the fourth mouse release; with it off, the
    // first touch or pen release is enough. A counter that has reached 10 unseen gives no advice
    // either, for example after ten mouse releases before the option was switched on.
    if (an && Mausklickzahl > 3 && Mausklickzahl < 10) {
        ZeigeInfo(Sprachtext(757) + QStringLiteral(": ") + Sprachtext(1856) + QLatin1Char(' ') + Sprachtext(1857)
                      + QLatin1Char('.'),
                  Sprachtext(1859) + QStringLiteral("\n\r") + Sprachtext(1861));
    } else if (!an && Touchklickzahl > 0 && Touchklickzahl < 10) {
        ZeigeInfo(Sprachtext(757) + QStringLiteral(": ") + Sprachtext(1856) + QLatin1Char(' ') + Sprachtext(1858)
                      + QLatin1Char('.'),
                  Sprachtext(1860) + QStringLiteral("\n\r") + Sprachtext(1862));
    } else {
        return;
    }
    // 11 lies outside both ranges, so the advice appears at most once in a program run, whichever
    // of the two it was.
    Mausklickzahl = 11;
    Touchklickzahl = 11;
}

// The tool checkbox: sets the tool buttons' flat look; its twin in the other window follows.
void CheckBox2Click(QObject *Sender)
{
    auto *box = qobject_cast<QCheckBox *>(Sender);
    if (!box)
        return;
    const int m = Modusnummer;
    // The letter before the colon names the window, G for the graph window and F for the main
    // window; mid(2) cuts it off to get the button's name.
    const char *starter[] = {"G:SpeedButton10", "F:SpeedButton10", "F:SpeedButton193", "F:SpeedButton179"};
    std::vector<TKnopfzustand> z;
    for (const char *s : starter) {
        const QString t = QString::fromLatin1(s);
        const std::string formular = t.startsWith(QLatin1Char('G')) ? "Graphik" : "Form1";
        // Clearing the box makes the buttons flat only for tool 4, while checking it raises them
        // for 4, 58 and 581. For other values the list stays empty and no button changes.
        if (!box->isChecked() && m == 4)
            z.push_back({formular, t.mid(2).toStdString(), TZustandsart::Flach, true});
        if (box->isChecked() && (m == 4 || m == 58 || m == 581))
            z.push_back({formular, t.mid(2).toStdString(), TZustandsart::Flach, false});
    }
    WendeKnopfzustaendeAn(z);
    // The twin in the other window follows.
    QCheckBox *zwilling = Form1 && box == Form1->CheckBox2
                              ? (GibElement<QCheckBox>(Graphik, QStringLiteral("CheckBox2")))
                              : (Form1 ? Form1->CheckBox2 : nullptr);
    // The selector later copies the graph window's box to the main window, so a click in the main
    // window would be lost without this step. setChecked emits no clicked, so the graph window's
    // box does not answer back.
    if (zwilling && zwilling != box)
        zwilling->setChecked(box->isChecked());
}

void GeoButtonClick(QObject *)
{
    TGraphik *g = Graphik;
    if (!g || !g->GeoButton)
        return;
    // The button works inversely: pressed means the set square is off. Pressed gives Geodreieckein
    // = false, an unchecked menu entry and GeodreieckAus = true, which is saved at once.
    const bool unten = g->GeoButton->isChecked();
    g->Geodreieckein = !unten;
    if (Form1 && Form1->Geodreieck1)
        Form1->Geodreieck1->setChecked(!unten);
    Einstellungen.GeodreieckAus = unten;
    SpeichereEinstellung();
}

void InteraktivBoxClick(QObject *)
{
    TGraphik *g = Graphik;
    if (!g || !g->InteraktivBox)
        return;
    const bool an = g->InteraktivBox->isChecked();
    if (Form1 && Form1->Interaktiv1)
        Form1->Interaktiv1->setChecked(an);
    // All three are hidden first, so changing between the fractals and another module cannot leave
    // both sets showing.
    for (const char *name : {"AktivPanel2", "AktivBox3", "AktivBox"})
        if (auto *w = GibElement<QWidget>(g, name))
            w->hide();
    if (an) {
        // The graph window's own tab decides here, not the main window's tab that AktuellesModul
        // reads.
        const bool fraktale = g->TabSet1 && g->TabSet1->currentIndex() == mFraktale;
        for (const char *name : fraktale ? std::vector<const char *>{"AktivPanel2", "AktivBox3"}
                                         : std::vector<const char *>{"AktivBox"})
            if (auto *w = GibElement<QWidget>(g, name))
                w->show();
        if (g->GroupBoxPanel4)
            g->GroupBoxPanel4->show();
    } else if (g->GroupBoxPanel4) {
        g->GroupBoxPanel4->hide();
    }
    // The layout runs last because it has to see the new visibility of the panels.
    g->GraphikResize();
}

void TabControlGeoGrChange(QObject *Sender)
{
    TGraphik *g = Graphik;
    if (!g || !Form1 || AktuellesModul() != mGeometrie)
        return;
    auto *reiter = g->TabControlGeoGr ? g->TabControlGeoGr->findChild<QTabBar *>() : nullptr;
    if (reiter && Form1->TabControl5) {
        // The blocker keeps the change of index from emitting signals. The change handler is
        // called explicitly below, and only when the user's click on the tabs brought the call
        // here.
        const QSignalBlocker stumm(Form1->TabControl5);
        Form1->TabControl5->setCurrentIndex(reiter->currentIndex());
    }
    const bool vonReiter = Sender && Sender == g->TabControlGeoGr;
    if (vonReiter)
        Rufe(Dienste().TabControl5Change);
    // Read after the service call, so the question names the variant in force once
    // TabControl5Change has run.
    const bool einfach = Einstellungen.GeometrieEinfach;
    const QString frage = Sprachtext(734) + QStringLiteral("\n\r") + QLatin1Char('"') + Sprachtext(578)
                          + (einfach ? QStringLiteral(" I  (") + Sprachtext(752) : QStringLiteral(" II  (") + Sprachtext(753))
                          + QStringLiteral(")") + QLatin1Char('"') + QLatin1Char(' ') + Sprachtext(706);
    if (BestaetigungDlg && BestaetigungDlg->Label1)
        BestaetigungDlg->Label1->setText(frage);
    VerarbeiteNachrichten();
    // The reset needs a user's click on the tabs, an installed question function and the answer
    // yes. Called with another Sender, the routine only carries over the tab and updates the
    // question's text.
    if (vonReiter && StelleResetFrage && StelleResetFrage(frage) == ModalJa)
        g->SpeedButton15Click(g);
}
