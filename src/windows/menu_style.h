// The owner-drawn look of the graph window's popup menus: a light icon column, highlight
// colours chosen by the item's tag, centred bold headings (tags 100 and 101), separators as a
// thin line. The measuring and drawing routines are free functions so that tests render an
// item into a QImage; TMenuStil applies them to a QMenu.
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

// The tag of a menu item (the "Tag" property of its action; 0 when it has none).
int GibMenueTag(const QAction *aktion);
void SetzeMenueTag(QAction *aktion, int tag);

// Colours of the look.
inline const QColor MenueIconspalte(222, 228, 243);
inline const QColor MenueGraublau(79, 94, 119);
inline const QColor MenueKopflinie(170, 170, 215);
// The highlight colour of a tag: tags 1 .. 16 have their own, any other tag (0, 0, 114, 198).
QColor GibHervorhebungsfarbe(int tag);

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

// Draws an item into the rectangle r.
void ZeichneMenuepunkt(QPainter &p, const QRect &r, const TMenuepunkt &punkt, const QFont &schrift);

// The style of an owner-drawn menu; the font size follows `schriftgroesse` (points; 0: the
// menu's own).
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

// Gives a menu and all its submenus the owner-drawn look.
void SetzeMenuStil(QMenu *menue);
