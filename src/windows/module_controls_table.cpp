/*
 * Holds, as constant tables, which controls, menu items and settings flags a module switches,
 * together with the routines that apply one column of a table to the windows. A column index picks
 * one character of a row's state string, and the row's space-separated names are resolved to
 * widgets or actions at the moment it is applied. Names that resolve to nothing are passed over,
 * so missing controls have to be created before a table is applied. Further routines set captions,
 * write the settings flags, turn the y unit into a slider position and fill or fit status bar
 * panels.
 */
#include "windows/module_controls_table.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"

#include "shell/control_texts.h"
#include "shell/services.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "platform/status_bar.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

namespace {
using W = TModulWirkung;

// Modules:                                                     0123456
const std::vector<TModulSteuerzeile> kSteuertabelle = {
    // Main window: input panels and toolbar.
    {"Form1", 'F', "Panel1", "+------", W::Sichtbar},
    {"Form1", 'F', "Panel4_2", "-+-----", W::Sichtbar},
    {"Form1", 'F', "PanelStoch", "--+----", W::Sichtbar},
    {"Form1", 'F', "PanelDaten", "---+---", W::Sichtbar},
    {"Form1", 'F', "Panel2", "----++-", W::Sichtbar},
    {"Form1", 'F', "Panel4", "------+", W::Sichtbar},
    {"Form1", 'G', "GroupBox2a", ".------", W::Sichtbar},
    {"Form1", 'B', "SpeedButton2", "++++++-", W::Sichtbar},
    {"Form1", 'B', "SpeedButton18", "------+", W::Sichtbar},
    {"Form1", 'B', "SpeedButton30", "....--.", W::Sichtbar},
    // Main window: geometry buttons.
    {"Form1", 'B',
     "KreisbogenButton StreckenzugButton WinkelButton ViereckeButton "
     "VieleckeButton SpeedButton8 KreisbogButton WinkButton DreieckButton ViereckButton "
     "VieleckButton Kreisbutton MittelpunktButton ParallelButton DreiecksbaukastenButton "
     "MittelsenkButton SenkButton VierecksbaukastenButton",
     "+++++-+", W::Sichtbar},
    {"Form1", 'G', "GroupBox16", "-----+-", W::Sichtbar},
    {"Form1", 'B', "ParalleloButt ZweiDIButt EbenenButt zweiDButt FlaechenB WuerfelB FlaechenB2 WuerfelB2",
     "-----+-", W::Sichtbar},
    {"Form1", 'B', "But2c", ".....+.", W::Sichtbar},
    // The points button of the geometry panel: the plane or the 3D points dialog.
    {"Form1", 'B', "SpeedButton7", "----++-", W::Sichtbar},
    {"Form1", 'C', "CBnegativ", ".....-.", W::Sichtbar},
    // Graph window: drawing surface, right-hand panels and toolbars.
    {"Graphik", 'W', "PaintBox1", "+-++++-", W::Sichtbar},
    {"Graphik", 'G', "Troupbox2 AktivBox", "+-++++-", W::Sichtbar},
    {"Graphik", 'B', "Pfeill Pfeilr Pfeilo Pfeilu", "+-++++-", W::Sichtbar},
    {"Graphik", 'W', "Shape6", "+-++++-", W::Sichtbar},
    {"Graphik", 'L', "cm3", "+-++++-", W::Sichtbar},
    {"Graphik", 'W', "Rot3D1", "-+-----", W::Sichtbar},
    {"Graphik", 'G', "Aktivbox3D2 TroupBox2_2", "-+-----", W::Sichtbar},
    {"Graphik", 'F', "Panel10_2", "-+-----", W::Sichtbar},
    {"Graphik", 'C', "CheckBoxBeschriftRot3D", "-+-----", W::Sichtbar},
    {"Graphik", 'E', "EditBeschrift3D xHigh2 XLow2 yhigh2 yLow2 zHigh2 zLow2 EditX3d2 Edity3d2 Editz3d2",
     "-+-----", W::Sichtbar},
    {"Graphik", 'L', "von1L von2L von3L bis1L bis2L bis3L", "-+-----", W::Sichtbar},
    {"Graphik", 'G', "Troupbox2_3D", ".------", W::Sichtbar},
    {"Graphik", 'W', "Plot3D1", ".------", W::Sichtbar},
    {"Graphik", 'E', "Editx3d Edity3d Editz3d XHigh XLow YHigh YLow ZHigh ZLow", ".------", W::Sichtbar},
    {"Graphik", 'L', "Image1 LabelMandel", "------+", W::Sichtbar},
    {"Graphik", 'W', "ShapeImage1", "------+", W::Sichtbar},
    {"Graphik", 'G', "troupbox6 Troupbox7 AktivBox2 AktivBox3", "------+", W::Sichtbar},
    {"Graphik", 'F', "AktivPanel2 PanelSpeed2", "------+", W::Sichtbar},
    {"Graphik", 'L', "Label13", "------+", W::Sichtbar},
    {"Graphik", 'C', "CheckBox3", "------+", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton28", "------+", W::Sichtbar},
    {"Graphik", 'F', "Panel4", "......+", W::Sichtbar},
    {"Graphik", 'C', "CheckBox1 CheckBox5", "------.", W::Sichtbar},
    {"Graphik", 'L', "Label14 Label19", "------.", W::Sichtbar},
    {"Graphik", 'F', "PanelG8", "------.", W::Sichtbar},
    {"Graphik", 'G', "Troupbox1", "++++++-", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton13", "++++++-", W::Sichtbar},
    {"Graphik", 'F', "PanelSpeed1", "--++++-", W::Sichtbar},
    {"Graphik", 'F', "PanelSpeed3", "++-----", W::Sichtbar},
    // The layout that ends every switch shows the example show in the fractal module and
    // whenever no tool is active, which every other module sets; the table agrees with it.
    {"Graphik", 'G', "GroupBox12", "+++++++", W::Sichtbar},
    {"Graphik", 'F', "EP", "-++---+", W::Sichtbar},
    {"Graphik", 'F', "EP2", "+--+++-", W::Sichtbar},
    {"Graphik", 'F', "Panel1", "+--+---", W::Sichtbar},
    {"Graphik", 'F', "Panel2", "-+--+-+", W::Sichtbar},
    {"Graphik", 'F', "Panel5", "-----+-", W::Sichtbar},
    {"Graphik", 'E', "EdiX1 EdiX2 EdiX3", "-----+-", W::Sichtbar},
    {"Graphik", 'B', "But2c", "-----+-", W::Sichtbar},
    {"Graphik", 'C', "CB4 CB3", "-----+-", W::Sichtbar},
    {"Graphik", 'E', "Edit1 Edit2", "+--++-+", W::Sichtbar},
    {"Graphik", 'S', "TrackBar1 TrackBar2", "+--++++", W::Sichtbar},
    {"Graphik", 'P', "BitBtn2 BitBtn1", "+--++++", W::Sichtbar},
    {"Graphik", 'B', "PunktButton", "++-++++", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton7 SpeedButton9 SpeedButton10 SpeedButton11", "+--.---", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton12", "+-+.---", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton33 SpeedButton32", "+------", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton155 SpeedButton156", "-++++-+", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton6 SpeedButton127", "++-++-+", W::Sichtbar},
    {"Graphik", 'B', "KreisbogenButton WinkelButton ViereckButton VieleckeButton SpeedButton20",
     "+++++-+", W::Sichtbar},
    {"Graphik", 'B', "ParalleloButt EbenenButt zweiDButt FlaechenB WuerfelB", "-----+-", W::Sichtbar},
    {"Graphik", 'B', "SpeedButton1 SpeedButton2 SpeedButton3 SpeedButton6", "+++++?+", W::Aktiv},
    // ComboStrich is left to the layout, whose grid sync enables it by the grid mode.
    {"Graphik", 'W', "Shape2 Shape3 Shape4 Shape5", "+++++?+", W::Aktiv},
    {"Graphik", 'C', "CB2 Vorhang", "+++++?+", W::Aktiv},
    {"Graphik", 'W', "TabLog", "+--+---", W::Reiter},
    {"BeschriftungDlg", 'C', "cblogx cblogy", "+--+---", W::Sichtbar},
    {"Graphik", 'F', "PanelStochSlider PanelStochSlider2", "--+----", W::Sichtbar},
    // Hidden outside the stochastics module too: it lies on the axis panel of every module.
    {"Graphik", 'F', "PanelCheckbox7", "--+----", W::Sichtbar},
    {"Graphik", 'L', "lb2 lb4", "--+---.", W::Sichtbar},
    {"Graphik", 'O', "ComboBox1 ComboBox2", ".+.....", W::Sichtbar},
    {"Graphik", 'L', "cm1 cm2", ".+.....", W::Sichtbar},
    {"Graphik", 'F', "TabControl3Gra", ".-.....", W::Sichtbar},
    {"Graphik", 'O', "ComboBox1a ComboBox2a", ".-.....", W::Sichtbar},
    {"Graphik", 'B', "GeoButton", ".-.-..-", W::Sichtbar},
    {"Graphik", 'B', "Rechteck1 Rechteck2", ".-....-", W::Sichtbar},
    {"Graphik", 'C', "CheckBox2", ".--...-", W::Sichtbar},
    {"Graphik", 'L', "LabelText Label32 Label1 Label2 Label11 Label10 Label12", ".--...-", W::Sichtbar},
    {"Graphik", 'S', "TrackBar3", ".--...-", W::Sichtbar},
    {"FarbRot", 'W', nullptr, "-.-----", W::Sichtbar},
    {"GleiRot", 'W', nullptr, "-.-----", W::Sichtbar},
};

// The rows leave out the effect because WendeZeileAn never reads it for kind 'A': actions are only
// shown or hidden. Columns 1 and 2 are '.' in every row, so applying them leaves these items as
// the previous column set them.
const std::vector<TModulSteuerzeile> kMenuetabelle = {
    {"Form1", 'A', "GraphenalsBitmap1 GraphenalsMetadatei1", "+..+++-"},
    {"Graphik", 'A', "GraphenalsBitmap1 GraphenalsMetadatei1", "+..+++-"},
    {"Form1", 'A', "FraktalbildalsBitmap1 tf1 tf2 tf3 Formeleditor1", "-..---+"},
    {"Graphik", 'A', "FraktalbildalsBitmap1 tf1 tf2 tf3", "-..---+"},
    {"Form1", 'A', "WertetabelleinZwischenablage1 WertetabelleanExcel1 WertetabelleanWord1", "+..----"},
    {"Graphik", 'A', "WertetabelleinZwischenablage1 WertetabelleanExcel1 WertetabelleanWord1", "+..----"},
    {"Form1", 'A', "tg1 tg2 tg3", "-..-+--"},
    {"Graphik", 'A', "tg1 tg2 tg3", "-..-+--"},
    {"Form1", 'A',
     "Beschriftung1 N16 bersicht1 Senkrechte1 Flchen1 N11 Punkte1 N18 Strecken2 Geraden3 "
     "Halbgeraden2 Vektoren2 N5 Mdr Mvi Mvl Kreise1 N17 Mkb Mwi",
     "+..+++-"},
};

// Columns: 41 Mandelbrot, 42 Julia, 43 Lyapunov, from another module.
const std::vector<TModulSteuerzeile> kFraktalgruppen = {
    {"Form1", 'G', "GroupBox10", "++-+"},
    {"Form1", 'G', "GroupBox9 GroupBox13", "+---"},
    {"Form1", 'G', "GroupBox6 GroupBox15", "-+--"},
    {"Form1", 'G', "GroupBox14 GroupBox8 GroupBox11", "--+-"},
    {"Graphik", 'B', "SpeedButton26", "+---"},
    {"Graphik", 'R', "KRadioButton LRadioButton RRadioButton", "--+-"},
    {"Graphik", 'L', "Label13", "++.+"},
};

// Also a list of controls to create: ErgaenzeModulsteuerelemente adds a name its window lacks, as
// an action when menue is set and otherwise as a tool button. A row therefore needs a name.
const std::vector<TGeometriebeschriftung> kGeometriebeschriftungen = {
    {"Graphik", "ParalleloButt", 680, 0, true, false},
    {"Form1", "ParalleloButt", 680, 0, true, false},
    {"Graphik", "EbenenButt", 1205, 0, false, false},
    {"Form1", "EbenenButt", 1205, 0, true, false},
    {"Graphik", "DreieckeButton", 673, 0, false, false},
    {"Form1", "DreieckeButton", 673, 0, false, false},
    {"Graphik", "GeradenButton", 119, 0, false, false},
    {"Form1", "GeradenButton", 119, 0, false, false},
    {"Graphik", "StreckenButton", 654, 2051, false, false},
    {"Form1", "StreckenButton", 654, 0, false, false},
    {"Graphik", "HalbgeradenButton", 653, 0, false, false},
    {"Form1", "HalbgeradenButton", 653, 0, false, false},
    {"Graphik", "VektorenButton", 655, 0, false, false},
    {"Form1", "VektorenButton", 655, 0, false, false},
    {"Graphik", "SpeedButton18", 51, 0, false, false},
    {"Form1", "SpeedButton7", 51, 0, false, false},
    {"Form1", "Punktbutton", 512, 0, false, false},
    {"Form1", "GeradButton", 530, 0, false, false},
    {"Form1", "StreckButton", 2050, 0, false, false},
    {"Form1", "HalbgeradButton", 2049, 581, false, false},
    {"Graphik", "VektorButton", 583, 0, false, false},
    {"Form1", "VektorButton", 583, 0, false, false},
    {"Graphik", "Geraden3D1", 530, 0, true, true},
    {"Graphik", "Strecken3D1", 579, 0, true, true},
    {"Graphik", "Halbgerade3D1", 581, 0, true, true},
};

// Unlike the rows above, these may lack a name, which suits SetzeBeschriftung: with a null name it
// writes the window title. No control is created from this table.
const std::vector<TGeometrieVariante> kGeometrieVarianten = {
    {"Form1", "VektorButton", 732, 583, true, false},
    {"Form1", "VektorenButton", 733, 655, true, false},
    {"Graphik", "VektorenButton", 733, 655, true, false},
    {"Form1", "DreiecksbaukastenButton", 773, 774, false, false},
    {"DreiecksbaukastenDlg", nullptr, 773, 774, false, false},
    {"Graphik", "Dreieckbauk1", 773, 774, false, true},
    {"Form1", "I3200", 773, 774, false, true},
    {"Graphik", "Vektor1", 732, 583, false, true},
    {"Form1", "I1040", 732, 583, false, true},
    {"Form1", "Vektoren2", 733, 655, false, true},
    {"Vektor2Dlg", nullptr, 733, 655, false, false},
};

// Bytes 6, 24, 130, 131 and 133 of the settings record.
const std::vector<TModulbyte> kModulbytes = {
    {"Modul3DGeometrie", "0kkk010"},
    {"RaummodulAktiv", "0100000"},
    {"ModulGeometrie", "0kkk11k"},
    {"ModulGeometrieRaum", "0kkk01k"},
    {"ModulFraktale", "0kkk001"},
};

// Positions of the y unit slider: the upper end of each range of faktory (the lowest range
// starts at 1e-11).
struct TYStufe
{
    // Inclusive bound: a faktory of exactly 0.25 still gives -1, while 0.26 falls into the next
    // row and gives 0.
    double bis;
    int stellung;
};
// Must stay sorted by rising bound, because the search stops at the first row that fits. A value
// of 3 passes 2.5 and stops at 5, giving 4; with the row for 10 placed earlier it would give 5.
constexpr TYStufe kYStufen[] = {
    {0.001, -4}, {0.01, -3}, {0.1, -2}, {0.25, -1}, {0.5, 0}, {1, 1},   {2, 2},
    {2.5, 3},    {5, 4},     {10, 5},   {50, 6},    {100, 7}, {500, 8}, {1000, 9},
};

// Skipping empty parts keeps a doubled space in a table from producing an empty name, for which a
// nameless control would otherwise be created.
QStringList Namen(const char *namen)
{
    return QString::fromLatin1(namen).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The kind letter decides the widget class. 'W' has no case of its own and gets a plain QWidget,
// as does a letter that is not listed, so a mistyped kind shows up only as a wrong class. The
// window becomes the parent and thereby owns the new widget.
QWidget *NeuesElement(char art, QWidget *fenster)
{
    switch (art) {
    case 'F': return new QFrame(fenster);
    case 'G': return new QGroupBox(fenster);
    case 'B': return new QToolButton(fenster);
    case 'P': return NeuerKnopf(fenster);
    case 'L': return new QLabel(fenster);
    case 'C': return new QCheckBox(fenster);
    case 'E': return new QLineEdit(fenster);
    case 'O': return new QComboBox(fenster);
    case 'S': return new QSlider(Qt::Horizontal, fenster);
    case 'R': return new QRadioButton(fenster);
    default: return new QWidget(fenster);
    }
}

// The names of the widgets and of the actions a window holds: the tables name hundreds of
// controls, and a search through the window's whole tree for each of them was a large part of
// the program's start. Within a search run (a module switch) the run's index answers, and the
// window is walked only when a name is missing there; the names created here are added.
struct TVorhandeneNamen
{
    const QWidget *fenster = nullptr;
    QHash<QString, TElementindex::TEintrag> index;
    // Once set, a name absent from the two sets counts as absent from the window; this holds
    // because Erzeugt enters whatever is created afterwards.
    bool gelaufen = false;
    // Kept apart because a widget and an action may carry the same name, and finding one must not
    // prevent the creation of the other.
    QSet<QString> elemente, aktionen;
    // Number of controls added through this entry; ErgaenzeModulsteuerelemente derives its result
    // from it.
    int erzeugt = 0;

    // Asks the cheapest source first: the two sets, then the search run's index, then a walk
    // through the window. The walk happens at most once per entry, and a result of false implies
    // that it has taken place.
    bool Hat(const QString &name, bool aktion)
    {
        if ((aktion ? aktionen : elemente).contains(name))
            return true;
        if (gelaufen)
            return false;
        // An index hit is checked against the live object, since the index may be older than the
        // window's present state: a destroyed object leaves a null QPointer, a renamed one fails
        // the name comparison, and one of the other kind does not count.
        if (const auto it = index.constFind(name); it != index.cend())
            for (const QPointer<QObject> &o : it->tiefe)
                if (o && o->objectName() == name && (aktion ? qobject_cast<QAction *>(o.data()) != nullptr : o->isWidgetType()))
                    return true;
        // A miss in the index does not prove that the name is absent, so the window itself decides
        // before a duplicate could be created.
        Laufe();
        return (aktion ? aktionen : elemente).contains(name);
    }

    // Covers descendants at any depth but not the window itself. Objects that are neither widget
    // nor action, such as layouts, are left out even when they have a name.
    void Laufe()
    {
        gelaufen = true;
        for (QObject *o : fenster->findChildren<QObject *>()) {
            const QString name = o->objectName();
            if (name.isEmpty())
                continue;
            if (o->isWidgetType())
                elemente.insert(name);
            else if (qobject_cast<QAction *>(o))
                aktionen.insert(name);
        }
    }

    // Has to follow every creation, because the window is not walked again. SpeedButton6 of the
    // graph window, for example, stands in two rows of the control table; without this entry the
    // second row would create it once more.
    void Erzeugt(const QString &name, bool aktion)
    {
        (aktion ? aktionen : elemente).insert(name);
        ++erzeugt;
    }
};

// Fetches or builds the entry of one window. The reference points into the hash and may become
// invalid when another window's entry is inserted, so callers ask again for each row instead of
// keeping it.
TVorhandeneNamen &Vorhandene(QHash<const QWidget *, TVorhandeneNamen> &je, const QWidget *fenster)
{
    auto it = je.find(fenster);
    if (it != je.end())
        return *it;
    TVorhandeneNamen namen;
    namen.fenster = fenster;
    // With a search run the walk is put off until a name is missing from the index. Without one it
    // happens at once, as there is nothing else to answer from.
    if (TElementindex *index = TSuchlauf::Aktuell())
        namen.index = index->Namen(fenster);
    else
        namen.Laufe();
    return *je.insert(fenster, std::move(namen));
}

// Creates the controls a table names and its window lacks; existing ones are not touched. The hash
// is passed in so that several tables share what is known about a window.
void ErzeugeFehlende(const std::vector<TModulSteuerzeile> &tabelle, QHash<const QWidget *, TVorhandeneNamen> &je)
{
    for (const TModulSteuerzeile &zeile : tabelle) {
        const QString fenstername = QString::fromLatin1(zeile.fenster);
        QWidget *fenster = GibModulfenster(zeile.fenster);
        // Rows without names mean a whole window, which cannot be added here. Rows for dialogs
        // such as BeschriftungDlg are passed over as well, so only the main and the graph window
        // are filled up.
        if (!zeile.namen || !fenster ||
            (fenstername != QLatin1String("Form1") && fenstername != QLatin1String("Graphik")))
            continue;
        TVorhandeneNamen &vorhanden = Vorhandene(je, fenster);
        for (const QString &name : Namen(zeile.namen)) {
            if (zeile.art == 'A') {
                if (!vorhanden.Hat(name, true)) {
                    auto *aktion = new QAction(name, fenster);
                    aktion->setObjectName(name);
                    // Starts hidden because a '.' column changes nothing: an item of a "+..+++-"
                    // row created while column 1 is applied stays invisible until column 0, 3, 4
                    // or 5 follows.
                    aktion->setVisible(false);
                    vorhanden.Erzeugt(name, true);
                }
                continue;
            }
            if (vorhanden.Hat(name, false))
                continue;
            QWidget *element = NeuesElement(zeile.art, fenster);
            element->setObjectName(name);
            // Without this a new child widget would keep Qt's default rectangle in the window's
            // top left corner and cover what lies there as soon as a row shows it.
            element->setGeometry(0, 0, 0, 0);
            // An explicit hide is needed: Qt shows a child along with its parent unless the child
            // was hidden by itself.
            element->hide();
            vorhanden.Erzeugt(name, false);
        }
    }
}

// The panels of a status bar (its directly owned labels in creation order), with new panels
// added up to `bis`.
QList<QLabel *> Statusfelder(QStatusBar *leiste, int bis)
{
    // Only direct children count, so a label nested inside another widget of the bar does not
    // shift the panel numbers.
    QList<QLabel *> felder = leiste->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    // bis is an index, not a count, hence the <=: for 17 the loop goes on until there are 18
    // labels.
    while (felder.size() <= bis) {
        auto *label = new QLabel(leiste);
        // Named before it is appended, so the number equals its index: with three labels present
        // the new one is Panel3.
        label->setObjectName(QStringLiteral("Panel%1").arg(felder.size()));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        leiste->addWidget(label);
        felder.append(label);
    }
    return felder;
}
} // namespace

// The accessors hand out references to tables that live until the program ends. The vectors are
// filled during static initialisation, so a static initialiser in another source file must not
// rely on their contents.
const std::vector<TModulSteuerzeile> &GibModulSteuertabelle() { return kSteuertabelle; }
const std::vector<TModulSteuerzeile> &GibModulMenuetabelle() { return kMenuetabelle; }
const std::vector<TModulSteuerzeile> &GibFraktalgruppentabelle() { return kFraktalgruppen; }
const std::vector<TGeometriebeschriftung> &GibGeometriebeschriftungen() { return kGeometriebeschriftungen; }
const std::vector<TGeometrieVariante> &GibGeometrieVarianten() { return kGeometrieVarianten; }
const std::vector<TModulbyte> &GibModulbytes() { return kModulbytes; }

// Resolves the window anew at each call, so the tables need no pointers that could go stale. The
// result can be null while a window does not exist, and callers have to test for it.
QWidget *GibModulfenster(const char *fenster)
{
    const QString name = QString::fromLatin1(fenster);
    if (name == QLatin1String("Form1"))
        return Form1;
    if (name == QLatin1String("Graphik"))
        return Graphik;
    return GibFormular(name);
}

// Returns the widgets in the order the row names them. The list is shorter than the names when
// some are not found, and empty when the window is missing, so positions cannot be matched back to
// names.
std::vector<QWidget *> GibZeilenelemente(const TModulSteuerzeile &zeile)
{
    std::vector<QWidget *> elemente;
    QWidget *fenster = GibModulfenster(zeile.fenster);
    if (!fenster)
        return elemente;
    // A row without names concerns the window itself; this is how the FarbRot and GleiRot rows
    // hide a whole dialog.
    if (!zeile.namen) {
        elemente.push_back(fenster);
        return elemente;
    }
    for (const QString &name : Namen(zeile.namen))
        if (QWidget *w = GibElement<QWidget>(fenster, name))
            elemente.push_back(w);
    return elemente;
}

// Applies one character of the row: '+' turns on, '-' turns off, '.' leaves the present state and
// '?' depends on a check box. The column must lie within the state string, which means 0 to 6 for
// the module tables and 0 to 3 for the fractal groups.
void WendeZeileAn(const TModulSteuerzeile &zeile, int spalte)
{
    const char zustand = zeile.zustand[spalte];
    if (zustand == '.')
        return;
    bool an = zustand == '+';
    // Occurs only in column 5 of the rows with the effect Aktiv: there the controls are enabled
    // when CB3 of the graph window is checked. A missing window or check box counts as unchecked.
    if (zustand == '?')
        an = Graphik && Graphik->CB3 && Graphik->CB3->isChecked();
    // Actions are not widgets and need a search of their own. All actions of a name are switched,
    // so an item present more than once in a window stays consistent.
    if (zeile.art == 'A') {
        QWidget *fenster = GibModulfenster(zeile.fenster);
        if (!fenster)
            return;
        for (const QString &name : Namen(zeile.namen))
            for (QAction *aktion : GibElemente<QAction>(fenster, name))
                aktion->setVisible(an);
        return;
    }
    for (QWidget *w : GibZeilenelemente(zeile)) {
        switch (zeile.wirkung) {
        case TModulWirkung::Sichtbar: w->setVisible(an); break;
        // Independent of visibility, so a control may appear in one row for each effect: column 2
        // hides the graph window's SpeedButton6 in one row and enables it in another.
        case TModulWirkung::Aktiv: w->setEnabled(an); break;
        case TModulWirkung::Reiter: SetzeReiterSichtbar(w, an); break;
        }
    }
}

// Answers false only if a visibility row holds '-' for this module. An unlisted name, a '.' and a
// module outside 0 to 6 all give true. For the graph window's SpeedButton7 with "+--.---", module
// 1 gives false and module 3 gives true. Menu items are not consulted.
bool ModulZeigt(const char *fenster, const QString &name, int modul)
{
    if (modul < 0 || modul > 6)
        return true;
    for (const TModulSteuerzeile &zeile : kSteuertabelle)
        if (zeile.wirkung == TModulWirkung::Sichtbar && zeile.namen && qstrcmp(zeile.fenster, fenster) == 0
            && zeile.zustand[modul] == '-' && Namen(zeile.namen).contains(name))
            return false;
    return true;
}

// Tells whether the table sets the visibility at all, in either direction. Together with
// ModulZeigt this separates "shown by the table" from "left alone": SpeedButton7 of the graph
// window in module 3 gives false here, although ModulZeigt gives true.
bool ModulBestimmt(const char *fenster, const QString &name, int modul)
{
    if (modul < 0 || modul > 6)
        return false;
    for (const TModulSteuerzeile &zeile : kSteuertabelle)
        if (zeile.wirkung == TModulWirkung::Sichtbar && zeile.namen && qstrcmp(zeile.fenster, fenster) == 0
            && (zeile.zustand[modul] == '-' || zeile.zustand[modul] == '+') && Namen(zeile.namen).contains(name))
            return true;
    return false;
}

// Rows take effect in table order, so if a control stood in two rows with the same effect, the
// later one would win unless its column is '.'.
void WendeTabelleAn(const std::vector<TModulSteuerzeile> &tabelle, int spalte)
{
    for (const TModulSteuerzeile &zeile : tabelle)
        WendeZeileAn(zeile, spalte);
}

// Fills up both windows from all the tables and reports whether anything was added. One hash
// serves the whole pass, so a name created for one table is known to the next. The result tests
// contains() before using operator[], which would insert an empty entry for an unknown window.
bool ErgaenzeModulsteuerelemente()
{
    // Both windows are required; until then nothing is created and the caller does not relabel.
    if (!Form1 || !Graphik)
        return false;
    QHash<const QWidget *, TVorhandeneNamen> je;
    ErzeugeFehlende(kSteuertabelle, je);
    ErzeugeFehlende(kMenuetabelle, je);
    ErzeugeFehlende(kFraktalgruppen, je);
    for (const TGeometriebeschriftung &b : kGeometriebeschriftungen) {
        QWidget *fenster = GibModulfenster(b.fenster);
        if (!fenster)
            continue;
        const QString name = QString::fromLatin1(b.name);
        TVorhandeneNamen &vorhanden = Vorhandene(je, fenster);
        if (b.menue && !vorhanden.Hat(name, true)) {
            auto *aktion = new QAction(name, fenster);
            aktion->setObjectName(name);
            aktion->setVisible(false);
            vorhanden.Erzeugt(name, true);
        } else if (!b.menue && !vorhanden.Hat(name, false)) {
            QWidget *knopf = NeuesElement('B', fenster);
            knopf->setObjectName(name);
            knopf->setGeometry(0, 0, 0, 0);
            knopf->hide();
            vorhanden.Erzeugt(name, false);
        }
    }
    // Whether the main or the graph window gained a control.
    return (je.contains(Form1) && je[Form1].erzeugt > 0) || (je.contains(Graphik) && je[Graphik].erzeugt > 0);
}

void ErzeugeModulsteuerelemente()
{
    // Controls created after the labelling of the windows get their texts now.
    if (ErgaenzeModulsteuerelemente())
        Rufe(Dienste().beschriften);
}

// Writes to one of three targets: the window title for a null name, every action of that name for
// a menu item, otherwise a single widget. If SetzeSichtbarenText reports failure, the text is kept
// in the widget's "Caption" property instead of being lost.
void SetzeBeschriftung(QWidget *fenster, const char *name, const QString &text, bool menue)
{
    if (!fenster)
        return;
    if (!name) {
        fenster->setWindowTitle(text);
        return;
    }
    const QString n = QString::fromLatin1(name);
    if (menue) {
        for (QAction *aktion : GibElemente<QAction>(fenster, n))
            aktion->setText(text);
        return;
    }
    if (QWidget *w = GibElementFallsGebaut<QWidget>(fenster, n))
        if (!SetzeSichtbarenText(w, text))
            w->setProperty("Caption", text);
}

// Sets the module flags from one column, where 'k' keeps the present value. Modules 1 to 3 thus
// change only RaummodulAktiv, to 1 for module 1 and to 0 for the other two. Module 6 clears
// Modul3DGeometrie and sets ModulFraktale but keeps ModulGeometrie, so that flag still depends on
// the module before it.
void SchreibeModulbytes(int modul)
{
    if (modul < 0 || modul > 6)
        return;
    const auto setze = [modul](const char *werte, auto &feld) {
        if (werte[modul] != 'k')
            feld = werte[modul] == '1';
    };
    // Rows are matched to fields by name, and a name without a branch here is ignored: a new row
    // in kModulbytes needs a new branch too.
    for (const TModulbyte &byte : kModulbytes) {
        const QLatin1String feld(byte.feld);
        if (feld == QLatin1String("Modul3DGeometrie"))
            setze(byte.werte, Einstellungen.Modul3DGeometrie);
        else if (feld == QLatin1String("RaummodulAktiv")) {
            if (byte.werte[modul] != 'k')
                Einstellungen.RaummodulAktiv = byte.werte[modul] == '1' ? 1 : 0;
        } else if (feld == QLatin1String("ModulGeometrie"))
            setze(byte.werte, Einstellungen.ModulGeometrie);
        else if (feld == QLatin1String("ModulGeometrieRaum"))
            setze(byte.werte, Einstellungen.ModulGeometrieRaum);
        else if (feld == QLatin1String("ModulFraktale"))
            setze(byte.werte, Einstellungen.ModulFraktale);
    }
}

bool GibYEinheitstellung(double faktory, int &stellung)
{
    // The negated comparison also turns away NaN, for which a plain "less than" test would be
    // false and let it pass.
    if (!(faktory >= 1e-11))
        return false;
    for (const TYStufe &stufe : kYStufen)
        if (faktory <= stufe.bis) {
            stellung = stufe.stellung;
            return true;
        }
    if (!(faktory > 1000))
        return false;
    stellung = 10;
    return true;
}

// Panels are counted from 0. A missing bar or a negative number is ignored.
void SetzeStatusfeld(QStatusBar *leiste, int feld, const QString &text)
{
    if (!leiste || feld < 0)
        return;
    if (auto *panels = qobject_cast<TStatusleiste *>(leiste)) {
        // Emptying a panel the bar does not have leaves the bar as it is (the main window's bar
        // has one panel; a second one would take the tool's number).
        if (feld >= panels->PanelAnzahl() && text.isEmpty())
            return;
        panels->SetzeText(feld, text);
        return;
    }
    // Called for its side effect of adding the panels up to feld before the text is set. In
    // contrast to the owner-drawn bar, an empty text adds them as well.
    Statusfelder(leiste, feld);
    SetzePanelText(leiste, feld, text);
}

QString GibStatusfeld(QStatusBar *leiste, int feld)
{
    return GibPanelText(leiste, feld);
}

// Gives each panel of a plain bar the width of its text and hides the empty ones, so it has to run
// again after texts change.
void PasseStatusfelderAn(QStatusBar *leiste)
{
    if (!leiste)
        return;
    // An owner-drawn bar sizes its panels itself before every paint.
    if (auto *panels = qobject_cast<TStatusleiste *>(leiste)) {
        panels->update();
        return;
    }
    // Asking for panel 17 guarantees that the indexes used in the loop exist, even on a bar that
    // had fewer panels.
    const QList<QLabel *> felder = Statusfelder(leiste, 17);
    const QFontMetrics metrik(leiste->font());
    // Starts at 1: panel 0 keeps its width and visibility.
    for (int feld = 1; feld <= 17; ++feld) {
        const QString text = felder[feld]->text();
        // A single space counts as empty, so a panel can be blanked with " " and still disappear.
        const bool leer = text.isEmpty() || text == QLatin1String(" ");
        // The 10 extra pixels leave room for the frame and a margin: a text 40 pixels wide gets a
        // panel of 50.
        felder[feld]->setFixedWidth(leer ? 0 : metrik.horizontalAdvance(text) + 10);
        felder[feld]->setVisible(!leer);
    }
}
