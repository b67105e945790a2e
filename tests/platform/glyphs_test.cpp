#include "platform/glyphs.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

// Every picture under resources/glyphs/ is compiled in, renders to something visible and is
// found by its file name; a name without a file gives no icon.
TEST(Glyphen, JedeDateiIstEinSichtbaresBild)
{
    (void)GibGlyphe(QStringLiteral("set_square")); // registers the resource
    const QStringList dateien = QDir(QStringLiteral(":/glyphs")).entryList({QStringLiteral("*.svg")});
    ASSERT_TRUE(dateien.contains(QStringLiteral("set_square.svg")));
    for (const QString &datei : dateien) {
        const QString name = datei.chopped(4);
        const QIcon icon = GibGlyphe(name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        const QImage bild = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        int sichtbar = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                sichtbar += qAlpha(bild.pixel(x, y)) > 0;
        EXPECT_GT(sichtbar, 8) << name.toStdString() << " draws nothing at 16 x 16";
    }
    EXPECT_TRUE(GibGlyphe(QStringLiteral("no_such_glyph")).isNull());
}
