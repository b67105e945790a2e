#include "platform/glyphs.h"

#include <QDir>
#include <QPushButton>
#include <QToolButton>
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

// The picture is drawn for the size asked for, in its own proportions, and a disabled
// button's copy is grey.
TEST(Glyphen, ZeichnenScharfInJederGroesseUndGrauWennGesperrt)
{
    const QIcon breit = GibGlyphe(QStringLiteral("set_square"));  // 32 x 16
    const struct {
        QSize gefragt, erwartet;
    } faelle[] = {{{16, 16}, {16, 8}}, {{40, 20}, {40, 20}}, {{64, 64}, {64, 32}}};
    for (const auto &fall : faelle)
        EXPECT_EQ(breit.pixmap(fall.gefragt).size(), fall.erwartet) << fall.gefragt.width();

    const QImage farbig = breit.pixmap(QSize(32, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage grau = breit.pixmap(QSize(32, 16), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    int bunt = 0, bunteGraue = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb a = farbig.pixel(x, y), b = grau.pixel(x, y);
            bunt += qAlpha(a) == 255 && qBlue(a) > qRed(a) + 40;
            bunteGraue += qAlpha(b) > 0 && (qRed(b) != qGreen(b) || qGreen(b) != qBlue(b));
            EXPECT_LE(qAlpha(b), qAlpha(a));
        }
    EXPECT_GT(bunt, 20);
    EXPECT_EQ(bunteGraue, 0);
    // Pictures drawn once are kept: asked again, after the grey one and from another copy of
    // the glyph, the coloured picture is the same.
    EXPECT_EQ(GibGlyphe(QStringLiteral("set_square")).pixmap(QSize(32, 16)).toImage().convertToFormat(QImage::Format_ARGB32),
              farbig);
}

// A button given a glyph shows it 16 high (less on a low button), with or without its
// caption; the glyph follows the button's height alone, so a button the interface scale
// enlarged shows what a button built at that height shows.
TEST(Glyphen, KnopfZeigtGlypheNachSeinerHoehe)
{
    QToolButton werkzeug;
    werkzeug.setText(QStringLiteral("Reset"));
    werkzeug.setGeometry(0, 0, 50, 22);
    werkzeug.show();  // a hidden widget gets its resize events when shown
    ASSERT_TRUE(SetzeGlyphe(&werkzeug, QStringLiteral("video_help")));  // 24 x 16
    EXPECT_FALSE(werkzeug.icon().isNull());
    EXPECT_TRUE(werkzeug.text().isEmpty());
    EXPECT_EQ(werkzeug.toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(werkzeug.iconSize(), QSize(24, 16));
    werkzeug.resize(63, 28);  // 125 %
    EXPECT_EQ(werkzeug.iconSize(), QSize(24, 16));
    werkzeug.resize(50, 16);  // too low for 16
    EXPECT_EQ(werkzeug.iconSize(), QSize(18, 12));
    werkzeug.resize(50, 22);
    EXPECT_EQ(werkzeug.iconSize(), QSize(24, 16));
    // Built at the enlarged height: the same glyph.
    QToolButton gross;
    gross.setGeometry(0, 0, 63, 28);
    gross.show();
    ASSERT_TRUE(SetzeGlyphe(&gross, QStringLiteral("video_help")));
    EXPECT_EQ(gross.iconSize(), werkzeug.iconSize());

    QPushButton knopf(QStringLiteral("Hilfe"));
    knopf.setGeometry(0, 0, 60, 18);
    ASSERT_TRUE(SetzeGlyphe(&knopf, QStringLiteral("video_help"), TGlyphenText::Daneben));
    EXPECT_EQ(knopf.text(), QStringLiteral("Hilfe"));
    EXPECT_EQ(knopf.iconSize().height(), 14);

    QToolButton beschriftet;
    beschriftet.setText(QStringLiteral("Datei"));
    ASSERT_TRUE(SetzeGlyphe(&beschriftet, QStringLiteral("set_square"), TGlyphenText::Daneben));
    EXPECT_EQ(beschriftet.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    beschriftet.setGeometry(0, 0, 80, 22);  // placed after its glyph: this is its 100 % height
    beschriftet.show();
    EXPECT_EQ(beschriftet.iconSize(), QSize(32, 16));

    QToolButton ohne;
    ohne.setText(QStringLiteral("x"));
    EXPECT_FALSE(SetzeGlyphe(&ohne, QStringLiteral("no_such_glyph")));
    EXPECT_TRUE(ohne.icon().isNull());
    EXPECT_EQ(ohne.text(), QStringLiteral("x"));
}

namespace {

// A window class of this test alone, so its glyph table touches no other window.
class TGlyphenTestfenster : public QWidget
{
    Q_OBJECT
};

constexpr TKnopfglyphe kTestglyphen[] = {
    {"Ton", "speaker"},
    {"Video", "video_help", TGlyphenText::Daneben},
};

} // namespace

// A table gives the named buttons of its window class their glyph when they appear, also
// buttons created after the window was shown; buttons of other windows keep their captions.
TEST(Glyphen, TabelleGibtDenKnoepfenIhresFenstersDieGlyphe)
{
    SetzeGlyphenBeimZeigen(TGlyphenTestfenster::staticMetaObject, kTestglyphen);
    SetzeGlyphenBeimZeigen(TGlyphenTestfenster::staticMetaObject, kTestglyphen);  // once is enough

    TGlyphenTestfenster fenster;
    auto *ton = new QToolButton(&fenster);
    ton->setObjectName(QStringLiteral("Ton"));
    ton->setText(QStringLiteral("Sound"));
    ton->setGeometry(0, 0, 40, 22);
    auto *anderer = new QToolButton(&fenster);
    anderer->setObjectName(QStringLiteral("Anderer"));
    anderer->setText(QStringLiteral("Text"));
    fenster.show();
    EXPECT_FALSE(ton->icon().isNull());
    EXPECT_TRUE(ton->text().isEmpty());
    EXPECT_TRUE(anderer->icon().isNull());

    // A panel built later, hidden first and shown on demand.
    auto *video = new QPushButton(QStringLiteral("Hilfe"), &fenster);
    video->setObjectName(QStringLiteral("Video"));
    video->hide();
    EXPECT_TRUE(video->icon().isNull());
    video->show();
    EXPECT_FALSE(video->icon().isNull());
    EXPECT_EQ(video->text(), QStringLiteral("Hilfe"));

    QWidget fremd;
    auto *fremderTon = new QToolButton(&fremd);
    fremderTon->setObjectName(QStringLiteral("Ton"));
    fremderTon->setText(QStringLiteral("Sound"));
    fremd.show();
    EXPECT_TRUE(fremderTon->icon().isNull());
    EXPECT_EQ(fremderTon->text(), QStringLiteral("Sound"));
}

#include "glyphs_test.moc"
