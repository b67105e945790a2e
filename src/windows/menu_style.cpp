#include "windows/menu_style.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

constexpr int kIconspalte = 28;
constexpr int kTextLinks = 32;
constexpr int kTextRechts = 8;

// The text and shortcut of a style option: Qt passes "caption\tshortcut".
std::pair<QString, QString> TeileText(const QString &text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {text, QString()};
    return {text.left(tab), text.mid(tab + 1)};
}

QString OhneKuerzel(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

void ZeichneHaken(QPainter &p, const QRect &spalte, bool radio, const QColor &farbe)
{
    const QRect kasten(spalte.center().x() - 8, spalte.center().y() - 8, 16, 16);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (radio) {
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        p.drawEllipse(kasten.adjusted(5, 5, -5, -5));
    } else {
        p.setPen(QPen(farbe, 2));
        QPainterPath pfad;
        pfad.moveTo(kasten.left() + 3, kasten.center().y());
        pfad.lineTo(kasten.left() + 7, kasten.bottom() - 3);
        pfad.lineTo(kasten.right() - 2, kasten.top() + 3);
        p.drawPath(pfad);
    }
    p.restore();
}

} // namespace

int GibMenueTag(const QAction *aktion)
{
    return aktion ? aktion->property("Tag").toInt() : 0;
}

void SetzeMenueTag(QAction *aktion, int tag)
{
    if (aktion)
        aktion->setProperty("Tag", tag);
}

QColor GibHervorhebungsfarbe(int tag)
{
    static const QColor farben[] = {
        {255, 143, 50}, {130, 186, 0},  {93, 178, 255}, {0, 114, 198},  {172, 25, 61},
        {229, 30, 80},  {220, 79, 173}, {71, 24, 181},  {140, 0, 149},  {0, 130, 153},
        {3, 179, 178},  {210, 71, 38},  {251, 148, 11}, {204, 0, 0},    {0, 204, 0},
        {90, 146, 0},
    };
    if (tag >= 1 && tag <= 16)
        return farben[tag - 1];
    return {0, 114, 198};
}

QSize MesseMenuepunkt(const QString &text, const QString &kurz, const QFont &schrift)
{
    const QFontMetrics fm(schrift);
    const QString ganz = kurz.isEmpty() ? text : text + QStringLiteral("   ") + kurz
                                                     + QLatin1Char(' ');
    const int breite = fm.horizontalAdvance(OhneKuerzel(ganz)) + kIconspalte;
    const int hoehe = text == QLatin1String("-") ? 7 : fm.height() + 8;
    return {breite, hoehe};
}

void ZeichneMenuepunkt(QPainter &p, const QRect &r, const TMenuepunkt &punkt, const QFont &schrift)
{
    p.save();
    QFont font = schrift;
    font.setBold(false);
    // 1
    p.fillRect(r, Qt::white);
    p.fillRect(QRect(r.left(), r.top(), kIconspalte, r.height()), MenueIconspalte);
    // 2
    QColor grund = Qt::white;
    QColor schriftfarbe = Qt::black;
    const bool kopf = punkt.tag == 100 || punkt.tag == 101;
    if (punkt.hervorgehoben) {
        grund = GibHervorhebungsfarbe(punkt.tag);
        schriftfarbe = Qt::white;
    }
    if (!punkt.aktiv) {
        grund = Qt::white;
        schriftfarbe = MenueGraublau;
    }
    if (kopf) {
        grund = MenueIconspalte;
        schriftfarbe = MenueGraublau;
        font.setBold(true);
        if (punkt.tag == 101 && punkt.hervorgehoben && punkt.aktiv) {
            grund = QColor(255, 0, 0);
            schriftfarbe = Qt::white;
        }
    }
    // 3
    if (grund != QColor(Qt::white)) {
        p.fillRect(r, grund);
        if (punkt.tag == 100)
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), MenueKopflinie);
    }
    // 4
    p.setFont(font);
    p.setPen(schriftfarbe);
    const QRect textRect(r.left() + kTextLinks, r.top(), r.width() - kTextLinks - kTextRechts,
                         r.height());
    if (punkt.text == QLatin1String("-")) {
        p.fillRect(QRect(r.left() + kIconspalte, r.top() + r.height() / 2 - 1,
                         r.width() - kIconspalte, 2),
                   MenueIconspalte);
    } else if (punkt.tag >= 100) {
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, OhneKuerzel(punkt.text));
    } else {
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine
                                 | Qt::TextShowMnemonic,
                   punkt.text);
    }
    // 5
    if (!punkt.kurz.isEmpty() && punkt.text != QLatin1String("-"))
        p.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   punkt.kurz + QLatin1Char(' '));
    // 6
    const QRect spalte(r.left(), r.top(), kIconspalte, r.height());
    if (punkt.hakbar && punkt.haken) {
        ZeichneHaken(p, spalte, punkt.radio, punkt.hervorgehoben ? schriftfarbe : MenueGraublau);
    } else if (!punkt.bild.isNull()) {
        const QRect bildRect(spalte.center().x() - 8, spalte.center().y() - 8, 16, 16);
        punkt.bild.paint(&p, bildRect, Qt::AlignCenter,
                         punkt.aktiv ? QIcon::Normal : QIcon::Disabled);
    }
    p.restore();
}

TMenuStil::TMenuStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QSize TMenuStil::sizeFromContents(ContentsType type, const QStyleOption *option,
                                  const QSize &size, const QWidget *widget) const
{
    if (type == CT_MenuItem)
        if (const auto *m = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            if (m->menuItemType == QStyleOptionMenuItem::Separator)
                return MesseMenuepunkt(QStringLiteral("-"), QString(), m->font);
            const auto [text, kurz] = TeileText(m->text);
            QSize s = MesseMenuepunkt(text, kurz, m->font);
            if (m->menuItemType == QStyleOptionMenuItem::SubMenu)
                s.rwidth() += 12;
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
            punkt.bild = m->icon;
            ZeichneMenuepunkt(*painter, m->rect, punkt, m->font);
            if (m->menuItemType == QStyleOptionMenuItem::SubMenu) {
                QStyleOption pfeil = *option;
                pfeil.rect = QRect(m->rect.right() - 14, m->rect.top(), 12, m->rect.height());
                pfeil.palette.setColor(QPalette::ButtonText,
                                       punkt.hervorgehoben ? Qt::white : Qt::black);
                QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &pfeil, painter, widget);
            }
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
    static TMenuStil *stil = [] {
        auto *s = new TMenuStil;
        s->setParent(qApp);
        return s;
    }();
    menue->setStyle(stil);
    for (QAction *a : menue->actions())
        if (a->menu())
            SetzeMenuStil(a->menu());
}
