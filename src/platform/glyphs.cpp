#include "platform/glyphs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

static void RegistriereGlyphen()
{
    static const bool registriert = [] {
        Q_INIT_RESOURCE(glyphs);
        return true;
    }();
    (void)registriert;
}

QIcon GibGlyphe(const QString &name)
{
    RegistriereGlyphen();
    QSvgRenderer zeichner(QStringLiteral(":/glyphs/%1.svg").arg(name));
    if (!zeichner.isValid())
        return {};
    const QSize groesse = zeichner.defaultSize();
    QIcon icon;
    // One pixmap for plain screens and one for screens of twice the density.
    for (const qreal faktor : {1.0, 2.0}) {
        QPixmap bild(groesse * faktor);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        zeichner.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
        maler.end();
        icon.addPixmap(bild);
    }
    return icon;
}
