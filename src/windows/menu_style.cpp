/*
 * Gives Qt menus an owner-drawn look: a coloured stripe at the left, heading rows, and highlight
 * colours that depend on a row's tag and on one of nine colour schemes. Tag, scheme and image
 * index are kept as dynamic properties on the actions and menus, so the drawing code looks them up
 * again at each paint. A proxy style connects this to Qt: it measures an item, and when painting
 * finds the action under the item, gathers its data into one record and hands that to the painting
 * routine. A menu gets the style through a recursive walk over its submenus, which also passes
 * schemes down, so the submenus must be attached before that walk.
 */
#include "windows/menu_style.h"

#include "platform/colors.h"
#include "platform/glyphs.h"
#include "shell/program_start.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace {

// The stripe is 28 pixels wide and the caption starts 4 pixels to the right of it.
constexpr int kIconspalte = 28;
constexpr int kTextLinks = 32;
constexpr int kTextRechts = 8;
constexpr int kSchemata = 9;
// 32 + 8 - 28 = 12: the measured width already contains the stripe column, so just the rest of the
// two text margins is added. Derived from the other constants so that it follows when they change.
constexpr int kSystemzugabe = kTextLinks + kTextRechts - kIconspalte;
constexpr int kPfeilzugabe = 14;

QColor Win(int farbe)
{
    return ColorToQColor(TColor(farbe));
}

// The schemes, in the order of TMenueschema: stripe, heading line, separator, grey text,
// heading text, heading tags, centred tags, headings with the top line, the red of a
// highlighted tag 101, the tags written in Arial under Wine.
const TMenueschemadaten &Schema(TMenueschema s)
{
    // Built on the first call and then kept. The rows are picked by the numeric value of the
    // scheme, so a new scheme needs its row at the same position here, a larger kSchemata and a
    // further column in the highlight table.
    static const std::array<TMenueschemadaten, kSchemata> schemata = {{
        // Grafik: the graph window's menus.
        {Win(15983838), Win(14133930), Win(15983838), Win(7822927), Win(7822927), 100, 101, 100,
         INT_MAX, 100, QColor(255, 0, 0), {}},
        // Funktionen
        {Win(7600379), Win(9752010), Win(7600379), Win(5207926), Win(5207926), 100, INT_MAX, 100,
         101, INT_MAX, QColor(), {101, 51}},
        // Raummodul (bound to no menu)
        {Win(11070207), Win(10532045), Win(11070207), Win(5201527), Win(5201527), 100, 100, 100,
         100, 100, QColor(), {}},
        // NurRaummodul
        {Win(11070207), Win(10532045), Win(11061759), Win(5201527), Win(5201527), 100, 100, 100,
         100, 100, QColor(), {}},
        // Stochastik
        {Win(16704192), Win(13806250), Win(16774084), Win(7828559), Win(7828559), 100, 100, 100,
         100, 100, QColor(), {33}},
        // Daten
        {Win(14019518), Win(13806250), Win(14019518), Win(7828559), Win(7821873), 100, 100, 100,
         100, 100, QColor(), {33}},
        // Geometrie
        {Win(9568222), Win(11195050), Win(9568222), Win(5207888), Win(5207888), 100, 100, 100,
         100, 100, QColor(), {}},
        // Fraktale
        {Win(13487615), Win(11184855), Win(13487615), Win(5199223), Win(5199223), 100, 100, 100,
         100, 100, QColor(), {}},
        // Verschiedene
        {Win(15983838), Win(14133930), Win(15983838), Win(7822927), Win(7822927), 100, 100, 100,
         100, 100, QColor(), {}},
    }};
    return schemata[std::size_t(s)];
}

// The highlight colours by tag, one column per scheme in the order of TMenueschema; 0 stands
// for the default colour 13005312.
struct THoverzeile
{
    int tag;
    std::array<int, kSchemata> farbe;
};
// Searched from the top, and the first row with the tag wins. Since 0 means the default, a pure 0
// cannot be entered as a highlight colour of its own.
const THoverzeile kHover[] = {
    //      Grafik    Fu        Rm        NR        St        Da        Ge        Fr        Ve
    {1, {3313663, 3313663, 3313663, 3313663, 3313663, 3313663, 3313663, 3313663, 3313663}},
    {2, {47746, 47746, 47746, 47746, 47746, 47746, 47746, 47746, 47746}},
    {3, {16757341, 16757341, 16757341, 16757341, 13808235, 16757341, 16757341, 16757341, 16757341}},
    {4, {13005312, 13803650, 13005312, 13803650, 13803650, 13803650, 13803650, 13803650, 13803650}},
    {5, {4004268, 5258440, 4004268, 4004268, 4004268, 4004268, 4004268, 4004268, 4004268}},
    {6, {5250789, 5258440, 5250789, 5250789, 5250789, 5250789, 5250789, 5250789, 5250789}},
    {7, {11358172, 11358172, 11358172, 11358172, 11358172, 11358172, 11358172, 11358172, 11358172}},
    {8, {11868231, 11868231, 11868231, 11868231, 11868231, 11643194, 11868231, 11868231, 11868231}},
    {9, {9765004, 9765004, 9765004, 9765004, 9765004, 9765004, 9765004, 9765004, 9765004}},
    {10, {10060288, 2508754, 10060288, 8161245, 10060288, 10060288, 10060288, 9198309, 10060288}},
    {11, {11711235, 11711235, 11711235, 11711235, 11711235, 11711235, 11711235, 11711235, 11711235}},
    {12, {2508754, 3313663, 2508754, 2508754, 2508754, 2508754, 2508754, 2508754, 2508754}},
    {13, {759035, 759035, 759035, 759035, 759035, 759035, 759035, 759035, 759035}},
    {14, {204, 204, 204, 204, 204, 204, 204, 204, 204}},
    {15, {52224, 52224, 52224, 52224, 52224, 52224, 52224, 52224, 52224}},
    {16, {37466, 6579430, 2508754, 15093880, 15093880, 15093880, 15093880, 15093880, 15093880}},
    {33, {0, 0, 0, 0, 16757341, 16757341, 0, 0, 0}},
    {51, {0, 3313663, 0, 0, 0, 0, 0, 0, 0}},
};
constexpr int kStandardhover = 13005312;

// The text and shortcut of a style option: Qt passes "caption\tshortcut".
std::pair<QString, QString> TeileText(const QString &text)
{
    // Splits at the first tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab the whole
    // text is the caption and the shortcut is empty.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {text, QString()};
    return {text.left(tab), text.mid(tab + 1)};
}

QString OhneKuerzel(QString text)
{
    // A doubled ampersand stands for a visible one, so it is parked as \x01 while the single
    // mnemonic marks are removed. "Cut && &Paste" becomes "Cut & Paste"; removing the marks
    // directly would lose both kinds.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Both ends count, so 100 to 100 matches one tag, and INT_MAX as the upper end leaves the range
// open.
bool Zwischen(int tag, int von, int bis)
{
    return tag >= von && tag <= bis;
}

// The check and radio marks of the image list, drawn once.
QPixmap Markenbild(bool radio, const QColor &farbe)
{
    QPixmap bild(16, 16);
    // A new QPixmap has undefined contents; without the fill, the area around the mark would show
    // them.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (radio) {
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        p.drawEllipse(QRectF(4, 4, 8, 8));
    } else {
        p.setPen(QPen(farbe, 2));
        QPainterPath pfad;
        pfad.moveTo(3, 8);
        pfad.lineTo(7, 12);
        pfad.lineTo(13, 3);
        p.drawPath(pfad);
    }
    return bild;
}

// The pictures of the menu image list, by index (TMenuebild): glyph files.
constexpr const char *kMenueglyphen[mbAnzahl] = {
    "document_new", "folder_open", "floppy_disk",  "floppy_disk_dots", "printer",   "copy_pages",
    "picture_frame", "table_grid", "picture_export", "reset_arrow",     "exit_door",
    "point_tool",    "arc_sector", "angle_mark",     "line_through_points", "vector_arrow",
    "filled_triangle", "plane_figures", "circle",
};

// The readers and writers below share these keys; the scheme key is used on actions and on menus
// alike.
const char *const kSchemaeigenschaft = "Menueschema";
const char *const kBildeigenschaft = "ImageIndex";

// Tells "no scheme set" apart from scheme 0. Converting a missing property straight to a number
// would give 0, which is Grafik, and the callers could not go on to look at the menu or the parent
// item.
std::optional<TMenueschema> EigenesSchema(const QObject *objekt)
{
    if (!objekt)
        return std::nullopt;
    const QVariant v = objekt->property(kSchemaeigenschaft);
    if (!v.isValid())
        return std::nullopt;
    return TMenueschema(v.toInt());
}

} // namespace

// A null action or a missing property gives 0. That tag has no row in the highlight table and lies
// below the heading ranges, so such an item is drawn as an ordinary one.
int GibMenueTag(const QAction *aktion)
{
    return aktion ? aktion->property("Tag").toInt() : 0;
}

void SetzeMenueTag(QAction *aktion, int tag)
{
    if (aktion)
        aktion->setProperty("Tag", tag);
}

// The reference points into the static table and stays valid after the call.
const TMenueschemadaten &GibMenueschemadaten(TMenueschema schema)
{
    return Schema(schema);
}

// Tag 33 gives 16757341 in Stochastik, but in Grafik its entry is 0 and the default 13005312 is
// used. A tag without a row, such as 17, gets the default as well.
QColor GibHervorhebungsfarbe(int tag, TMenueschema schema)
{
    for (const THoverzeile &z : kHover)
        if (z.tag == tag) {
            const int farbe = z.farbe[std::size_t(schema)];
            return Win(farbe ? farbe : kStandardhover);
        }
    return Win(kStandardhover);
}

QIcon GibMenuebild(int index)
{
    // Indexes 86 to 89 are drawn marks: tick in grey-blue, tick in white, dot in grey-blue, dot in
    // white. They are function statics because a QPixmap needs the running application object,
    // which does not exist yet while file-level objects are initialised.
    static const QIcon bilder[4] = {
        QIcon(Markenbild(false, MenueGraublau)), QIcon(Markenbild(false, Qt::white)),
        QIcon(Markenbild(true, MenueGraublau)), QIcon(Markenbild(true, Qt::white))};
    if (index >= 86 && index <= 89)
        return bilder[index - 86];
    if (index < 0 || index >= mbAnzahl)
        return {};
    // Each glyph is loaded when it is first asked for and then reused. An icon that is still null
    // is requested again on the next call.
    static QIcon glyphen[mbAnzahl];
    if (glyphen[index].isNull())
        glyphen[index] = GibGlyphe(QLatin1String(kMenueglyphen[index]));
    return glyphen[index];
}

// Returns -1 rather than 0 when nothing is set, because 0 is the first glyph; GibMenuebild turns
// -1 into an empty icon.
int GibMenuebildindex(const QAction *aktion)
{
    const QVariant v = aktion ? aktion->property(kBildeigenschaft) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

void SetzeMenuebild(QAction *aktion, int index)
{
    if (aktion)
        aktion->setProperty(kBildeigenschaft, index);
}

// Measures caption, three spaces, shortcut and one closing space in a single run, without mnemonic
// marks since they take no width on screen. The closing space matches the one drawn after the
// shortcut. A separator is 7 pixels high, other items the font height plus 8, so a 16 pixel font
// gives 24.
QSize MesseMenuepunkt(const QString &text, const QString &kurz, const QFont &schrift)
{
    const QFontMetrics fm(schrift);
    const QString ganz = kurz.isEmpty() ? text : text + QStringLiteral("   ") + kurz
                                                     + QLatin1Char(' ');
    const int breite = fm.horizontalAdvance(OhneKuerzel(ganz)) + kIconspalte;
    const int hoehe = text == QLatin1String("-") ? 7 : fm.height() + 8;
    return {breite, hoehe};
}

// Changes the font only under Wine and only for the tags the scheme lists, for example 101 and 51
// in Funktionen; otherwise the menu's font comes back unchanged.
QFont GibMenueschrift(const QFont &schrift, int tag, TMenueschema schema)
{
    const TMenueschemadaten &s = Schema(schema);
    QFont font = schrift;
    if (WineModus && std::find(s.wineArial.begin(), s.wineArial.end(), tag) != s.wineArial.end())
        font.setFamily(QStringLiteral("Arial"));
    return font;
}

// Gives the index of the mark for GibMenuebild, or -1 if the item is not checkable or not checked.
// The white variants 87 and 89 are for highlighted rows, where the grey-blue ones would have to
// stand against the highlight colour.
int GibHakenbild(const TMenuepunkt &punkt)
{
    if (!punkt.hakbar || !punkt.haken)
        return -1;
    if (punkt.radio)
        return punkt.hervorgehoben ? 89 : 88;
    return punkt.hervorgehoben ? 87 : 86;
}

void ZeichneMenuepunkt(QPainter &p, const QRect &r, const TMenuepunkt &punkt, const QFont &schrift,
                       TMenueschema schema)
{
    const TMenueschemadaten &s = Schema(schema);
    // The painter belongs to the caller, so its font and pen are put back by the restore at the
    // end.
    p.save();
    QFont font = GibMenueschrift(schrift, punkt.tag, schema);
    // Bold is reserved for headings, whatever weight the menu font has.
    font.setBold(false);
    // Background and stripe.
    p.fillRect(r, Qt::white);
    p.fillRect(QRect(r.left(), r.top(), kIconspalte, r.height()), s.streifen);
    // Colours: highlight, then disabled, then heading, each overriding the one before.
    QColor grund = Qt::white;
    QColor schriftfarbe = Qt::black;
    const bool kopf = Zwischen(punkt.tag, s.kopfVon, s.kopfBis);
    if (punkt.hervorgehoben) {
        grund = GibHervorhebungsfarbe(punkt.tag, schema);
        schriftfarbe = Qt::white;
    }
    // Puts the background back to white, so a disabled item shows no highlight even when it is
    // selected.
    if (!punkt.aktiv) {
        grund = Qt::white;
        schriftfarbe = s.grau;
    }
    // A heading keeps its look when highlighted or disabled. The exception is tag 101 in a scheme
    // with a valid red: it turns red while highlighted and enabled. The schemes with a default
    // QColor() fail the isValid test and keep the heading colours.
    if (kopf) {
        grund = s.streifen;
        schriftfarbe = s.kopftext;
        font.setBold(true);
        if (punkt.tag == 101 && s.rot101.isValid() && punkt.hervorgehoben && punkt.aktiv) {
            grund = s.rot101;
            schriftfarbe = Qt::white;
        }
    }
    // White means there is nothing more to fill, and the stripe painted above stays visible. Any
    // other background covers the whole row, stripe included.
    if (grund != QColor(Qt::white)) {
        p.fillRect(r, grund);
        // Grafik ends the line at tag 100, so its heading 101 has none; Funktionen sets no upper
        // limit, and 101 gets the line there.
        if (kopf && punkt.tag <= s.kopflinieBis)
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), s.kopflinie);
    }
    // Caption, separator and shortcut.
    p.setFont(font);
    p.setPen(schriftfarbe);
    const QRect textRect(r.left() + kTextLinks, r.top(), r.width() - kTextLinks - kTextRechts,
                         r.height());
    const bool trenner = punkt.text == QLatin1String("-");
    if (trenner) {
        // Two pixels high, beginning right of the stripe. In a 7 pixel row, 7 / 2 - 1 = 2 leaves
        // two pixels above the line and three below.
        p.fillRect(QRect(r.left() + kIconspalte, r.top() + r.height() / 2 - 1,
                         r.width() - kIconspalte, 2),
                   s.trenner);
    } else if (Zwischen(punkt.tag, s.zentriertVon, s.zentriertBis)) {
        // Centred over the whole row, not over the text rectangle. This call does not interpret
        // mnemonics, so the ampersands must be taken out first or they would be drawn.
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   OhneKuerzel(punkt.text));
    } else {
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine
                                 | Qt::TextShowMnemonic,
                   punkt.text);
    }
    if (!punkt.kurz.isEmpty() && !trenner)
        p.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   punkt.kurz + QLatin1Char(' '));
    // The check mark or the item's own image, centred in the stripe.
    const QRect bildRect(r.left() + 6, r.top() + r.height() / 2 - 8, 16, 16);
    // A check mark takes the place of the item's own image, as both use the same 16 pixel square.
    if (const int haken = GibHakenbild(punkt); haken >= 0)
        GibMenuebild(haken).paint(&p, bildRect, Qt::AlignCenter, QIcon::Normal);
    else if (!punkt.bild.isNull())
        punkt.bild.paint(&p, bildRect, Qt::AlignCenter,
                         punkt.aktiv ? QIcon::Normal : QIcon::Disabled);
    p.restore();
}

// The nearest setting wins: the item, then its menu, then the parent item that opens this menu,
// and finally Grafik. Null arguments just skip their step.
TMenueschema GibMenueschema(const QAction *aktion, const QWidget *menue)
{
    if (const auto s = EigenesSchema(aktion))
        return *s;
    if (const auto s = EigenesSchema(menue))
        return *s;
    if (const auto *m = qobject_cast<const QMenu *>(menue))
        if (const auto s = EigenesSchema(m->menuAction()))
            return *s;
    return TMenueschema::Grafik;
}

// The proxy style takes ownership of the Fusion style; whatever is not overridden here goes to it,
// independent of the platform's own style.
TMenuStil::TMenuStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QSize TMenuStil::sizeFromContents(ContentsType type, const QStyleOption *option,
                                  const QSize &size, const QWidget *widget) const
{
    if (type == CT_MenuItem)
        if (const auto *m = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // Returns before the allowances below, so a separator gets neither the text margins
            // nor the arrow room.
            if (m->menuItemType == QStyleOptionMenuItem::Separator)
                return MesseMenuepunkt(QStringLiteral("-"), QString(), m->font);
            const auto [text, kurz] = TeileText(m->text);
            QSize s = MesseMenuepunkt(text, kurz, m->font);
            // The measured width leaves the caption 12 pixels short of its text rectangle
            // (32 from the left, 8 from the right); the menu adds them as the system adds its
            // check-mark room to an owner-drawn item, and a submenu item room for its arrow.
            s.rwidth() += kSystemzugabe;
            if (m->menuItemType == QStyleOptionMenuItem::SubMenu)
                s.rwidth() += kPfeilzugabe;
            return s;
        }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TMenuStil::drawControl(ControlElement element, const QStyleOption *option,
                            QPainter *painter, const QWidget *widget) const
{
    if (element == CE_MenuItem)
        if (const auto *m = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            TMenuepunkt punkt;
            const auto *menue = qobject_cast<const QMenu *>(widget);
            // The style option carries no action, so it is found by position from the centre of
            // the item's rectangle. If the widget is not a menu the action is null, and tag, image
            // and scheme take their fallbacks.
            const QAction *aktion = menue ? menue->actionAt(m->rect.center()) : nullptr;
            if (m->menuItemType == QStyleOptionMenuItem::Separator) {
                punkt.text = QStringLiteral("-");
            } else {
                const auto [text, kurz] = TeileText(m->text);
                punkt.text = text;
                punkt.kurz = kurz;
            }
            punkt.tag = GibMenueTag(aktion);
            punkt.hervorgehoben = m->state & State_Selected;
            punkt.aktiv = m->state & State_Enabled;
            punkt.hakbar = m->checkType != QStyleOptionMenuItem::NotCheckable;
            punkt.haken = m->checked;
            punkt.radio = m->checkType == QStyleOptionMenuItem::Exclusive;
            // An icon set on the action itself goes before the one chosen by image index.
            punkt.bild = m->icon.isNull() ? GibMenuebild(GibMenuebildindex(aktion)) : m->icon;
            const TMenueschema schema = GibMenueschema(aktion, widget);
            ZeichneMenuepunkt(*painter, m->rect, punkt, m->font, schema);
            if (m->menuItemType == QStyleOptionMenuItem::SubMenu) {
                QStyleOption pfeil = *option;
                // Lies in the room added while measuring. A caption 100 pixels wide makes the item
                // 100 + 28 + 12 + 14 = 154 wide; counted from its left edge the caption ends at
                // 131 and the arrow covers 139 to 150.
                pfeil.rect = QRect(m->rect.right() - 14, m->rect.top(), 12, m->rect.height());
                pfeil.palette.setColor(QPalette::ButtonText,
                                       punkt.hervorgehoben ? Qt::white : Qt::black);
                QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &pfeil, painter, widget);
            }
            // The item is complete here; going on to the base style would paint it a second time
            // over this one.
            return;
        }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int TMenuStil::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    if (metric == PM_MenuHMargin || metric == PM_MenuVMargin || metric == PM_MenuPanelWidth)
        return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void SetzeMenuStil(QMenu *menue)
{
    if (!menue)
        return;
    // One instance serves all menus. QWidget::setStyle does not take ownership, so the application
    // object is made the parent and deletes it.
    static TMenuStil *stil = [] {
        auto *s = new TMenuStil;
        s->setParent(qApp);
        return s;
    }();
    menue->setStyle(stil);
    const std::optional<TMenueschema> eigenes = EigenesSchema(menue);
    for (QAction *a : menue->actions())
        if (QMenu *unter = a->menu()) {
            // A submenu takes its item's scheme, else its menu's.
            if (!EigenesSchema(unter)) {
                // The scheme is stored before the recursive call, so deeper levels inherit it in
                // turn. From then on it counts as the submenu's own: a later call with another
                // scheme for the outer menu does not change it.
                if (const auto s = EigenesSchema(a))
                    unter->setProperty(kSchemaeigenschaft, int(*s));
                else if (eigenes)
                    unter->setProperty(kSchemaeigenschaft, int(*eigenes));
            }
            SetzeMenuStil(unter);
        }
}

void SetzeMenuStil(QMenu *menue, TMenueschema schema)
{
    if (!menue)
        return;
    // Must come before the walk, which reads this property to pass it on to the submenus.
    menue->setProperty(kSchemaeigenschaft, int(schema));
    SetzeMenuStil(menue);
}

// For an item with a submenu, call this before SetzeMenuStil; afterwards the submenu may already
// hold a scheme inherited from its menu, and that one goes first.
void SetzeMenueschema(QAction *aktion, TMenueschema schema)
{
    if (aktion)
        aktion->setProperty(kSchemaeigenschaft, int(schema));
}
