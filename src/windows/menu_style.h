// The owner-drawn look of the program's popup menus: a coloured icon column, highlight colours
// chosen by the item's tag, bold section headings, separators as a thin line, check marks from
// the menu image list and the shortcut at the right. Every owner-drawn menu shares one measuring
// and one drawing routine; what differs between menus is a colour scheme, and the schemes and
// their highlight colours are data (menu_style.cpp). The routines are free functions so that
// tests render an item into a QImage; TMenuStil applies them to a QMenu.
//
// An item's look follows the "Tag" property of its action and the scheme (`TMenueschema`) set on
// the action, its menu or the menu's item (`SetzeMenuStil`); an item names its picture with
// `SetzeMenuebild` and shows it greyed while disabled. Every popup menu a module adds to the graph
// window later takes the graph window's look once it is built, its submenus when they open.
// `PopupLog`, `PopupLog2` and `PopupLog3` keep the style's own drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QRect>
#include <QSize>
#include <QString>

class QAction;
class QMenu;
class QPainter;

// The colour schemes: the graph window's menus, then one per module of the main window's
// example menus and the main window's other menus (Verschiedene).
enum class TMenueschema {
    Grafik,
    Funktionen,
    Raummodul,
    NurRaummodul,
    Stochastik,
    Daten,
    Geometrie,
    Fraktale,
    Verschiedene,
};

// The tag of a menu item (the "Tag" property of its action; 0 when it has none).
int GibMenueTag(const QAction *aktion);
void SetzeMenueTag(QAction *aktion, int tag);

// Colours of the graph window's scheme.
inline const QColor MenueIconspalte(222, 228, 243);
inline const QColor MenueGraublau(79, 94, 119);
inline const QColor MenueKopflinie(170, 170, 215);

// One scheme: its colours and which tags are headings.
struct TMenueschemadaten
{
    QColor streifen;  // the icon column, and the background of a heading
    QColor kopflinie; // the top line of a heading
    QColor trenner;   // the separator line
    QColor grau;      // text of a disabled item
    QColor kopftext;  // text of a heading
    int kopfVon, kopfBis;           // tags that make a heading
    int zentriertVon, zentriertBis; // tags whose caption is centred
    int kopflinieBis;               // headings up to this tag get the top line
    QColor rot101;                  // a highlighted tag-101 heading (invalid: none)
    std::initializer_list<int> wineArial; // tags written in Arial under Wine
};
const TMenueschemadaten &GibMenueschemadaten(TMenueschema schema);

// The highlight colour of a tag in a scheme (the graph window's by default).
QColor GibHervorhebungsfarbe(int tag, TMenueschema schema = TMenueschema::Grafik);

// The menu image list: the pictures of the items from 0 on (TMenuebild), images 86 and 87 the
// check mark (not selected, selected), 88 and 89 the radio mark; other indexes give no image.
enum TMenuebild : int {
    mbNeu,
    mbOeffnen,
    mbSpeichern,
    mbSpeichernUnter,
    mbDrucken,
    mbKopieren,
    mbBild,
    mbTabelle,
    mbExport,
    mbReset,
    mbBeenden,
    mbPunkt,
    mbKreisbogen,
    mbWinkel,
    mbGerade,
    mbVektor,
    mbDreieck,
    mbVieleck,
    mbKreis,
    mbAnzahl
};
QIcon GibMenuebild(int index);
// The image an item shows while unchecked (its "ImageIndex"; -1 when it has none).
int GibMenuebildindex(const QAction *aktion);
void SetzeMenuebild(QAction *aktion, int index);

// One item as the drawing routine sees it.
struct TMenuepunkt
{
    QString text;       // caption; "-" is a separator
    QString kurz;       // shortcut text, empty when none
    int tag = 0;
    bool hervorgehoben = false;
    bool aktiv = true;
    bool hakbar = false, haken = false, radio = false;
    QIcon bild;
};

// Size of an item: text (caption, and "   " + shortcut + " " when it has one) + 28 wide,
// text height + 8 high; a separator is 7 high.
QSize MesseMenuepunkt(const QString &text, const QString &kurz, const QFont &schrift);

// The font of an item: under Wine the scheme's Wine tags are written in Arial (their captions
// hold characters such as "Γ", "Φ" or "σ≈").
QFont GibMenueschrift(const QFont &schrift, int tag, TMenueschema schema);

// The image index a checked item shows (86 .. 89), or -1 when it shows its own image.
int GibHakenbild(const TMenuepunkt &punkt);

// Draws an item into the rectangle r in a scheme.
void ZeichneMenuepunkt(QPainter &p, const QRect &r, const TMenuepunkt &punkt, const QFont &schrift,
                       TMenueschema schema = TMenueschema::Grafik);

// The scheme of a menu item: the action's "Menueschema" property, else its menu's, else the
// nearest parent menu's; the graph window's when none is set.
TMenueschema GibMenueschema(const QAction *aktion, const QWidget *menue);

// The style of an owner-drawn menu.
class TMenuStil : public QProxyStyle
{
public:
    TMenuStil();
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
};

// Gives a menu and all its submenus the owner-drawn look; a menu keeps the scheme it has.
void SetzeMenuStil(QMenu *menue);
// The same with a scheme for the menu (its submenus inherit it unless they have their own).
void SetzeMenuStil(QMenu *menue, TMenueschema schema);
// Gives one item (a submenu's action included) a scheme of its own.
void SetzeMenueschema(QAction *aktion, TMenueschema schema);
