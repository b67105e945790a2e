// The picture export on real windows: bitmaps at the dialog's resolution, files written and
// read back (dimensions, pixels, headers), the save-as names, the metafile on the clipboard,
// and what happens when a save fails or the picture is too large.
#include "export_fixture.h"

#include "platform/emf_device.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QtEndian>

namespace {

// A file that cannot be opened gives an empty array, which then fails the signature checks below
// and makes the header readers return -1, so a missing file shows up as a failed expectation.
QByteArray Lies(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool IstPng(const QByteArray &b) { return b.startsWith("\x89PNG\r\n\x1a\n"); }
bool IstJpeg(const QByteArray &b) { return b.startsWith("\xFF\xD8\xFF"); }
bool IstBmp(const QByteArray &b) { return b.startsWith("BM"); }

// Bit depth and colour type of a PNG (IHDR).
int PngBittiefe(const QByteArray &b) { return b.size() > 25 ? uchar(b[24]) : -1; }
// The 8-byte signature, chunk length and chunk type take 16 bytes, width and height 8 more; the
// bit depth is therefore byte 24 and the colour type byte 25.
int PngFarbtyp(const QByteArray &b) { return b.size() > 25 ? uchar(b[25]) : -1; }
// The bit count is a little-endian 16-bit field 14 bytes into the info header, which follows the
// 14-byte file header: offset 28. Shorter data gives -1, a value no real depth can match.
int BmpBits(const QByteArray &b)
{
    return b.size() > 30 ? qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + 28) : -1;
}

// The limit of 80 keeps the light grey grid lines, whose channels lie above 150, from passing as
// an axis.
bool Dunkel(QRgb c) { return qGray(c) < 80; }

// Adds the dialog choices to the fixture. The tests pick a resolution and format, set dateiname,
// call a menu handler directly and then check the bytes on disk or the data in ablage.
class Bildexport : public ExportFenster
{
protected:
    // The resolution radio of p pixels per cm.
    void WaehleAufloesung(int p)
    {
        // The buttons must stand in the order of Bildaufloesungen, since both are matched by
        // index. A value that is not in that table checks nothing and leaves the previous
        // selection in place.
        QRadioButton *k[] = {KopierDlg->B65, KopierDlg->B130, KopierDlg->B200,
                             KopierDlg->B260, KopierDlg->B400, KopierDlg->B1000};
        for (std::size_t i = 0; i < Bildaufloesungen.size(); ++i)
            if (Bildaufloesungen[i] == p)
                k[i]->setChecked(true);
    }

    // With CB2 off the drawn bitmap and the files made from it have one bit per pixel.
    void Farbig(bool an) { Graphik->CB2->setChecked(an); }
};

TEST_F(Bildexport, BitmapOfTheGraphHasTheSizeOfTheResolutionAndShowsTheAxes)
{
    const std::optional<QImage> bild = ZeichneGrafikBitmap(*Graphik, 130);
    ASSERT_TRUE(bild);
    // 20 · 130 + 1 by 15 · 130 + 1: the extra pixel gives the line on the far edge a place.
    EXPECT_EQ(bild->size(), QSize(2601, 1951));
    EXPECT_EQ(bild->depth(), 32);
    // The y axis stands at x = 0, 10 cm from the left edge: column 1300, 5 pixels wide.
    const int zeile = 11 * 130 + 65; // y = -3.5, clear of numbers and ticks
    EXPECT_TRUE(Dunkel(bild->pixel(1300, zeile)));
    // 20 pixels to the right is well outside the 5-pixel line, so a dark pixel here would mean a
    // filled area and not an axis.
    EXPECT_FALSE(Dunkel(bild->pixel(1320, zeile)));
    // The x axis at y = 0: row 8 · 130.
    EXPECT_TRUE(Dunkel(bild->pixel(2 * 130 + 65, 8 * 130)));
    // Inside a grid cell the picture is white.
    EXPECT_EQ(bild->pixel(30, 1930) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Bildexport, WithoutColourTheBitmapIsOneBit)
{
    Farbig(false);
    const std::optional<QImage> bild = ZeichneGrafikBitmap(*Graphik, 65);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->depth(), 1);
    EXPECT_EQ(bild->size(), QSize(1301, 976));
    // Column 10 · 65 is the y axis again, and row 747 is about 11.5 cm down, near y = -3.5.
    // pixel() looks the colour up in the colour table, so Dunkel works on a one-bit image too.
    EXPECT_TRUE(Dunkel(bild->pixel(650, 11 * 65 + 32)));
}

TEST_F(Bildexport, PngEntryAddsTheExtensionAndTheFormatFollowsIt)
{
    WaehleAufloesung(65);
    KopierDlg->RadioButton2->setChecked(true);
    const struct
    {
        const char *gewaehlt, *geschrieben;
        // The signature check for the expected format; it looks at the content, so a file with the
        // right name but the wrong encoding fails.
        bool (*art)(const QByteArray &);
    } faelle[] = {
        {"bild", "bild.png", IstPng},
        {"bild.gif", "bild.gif.png", IstPng},
        {"x.jpeg", "x.jpeg", IstJpeg},
        {"y.BMP", "y.BMP", IstBmp},
    };
    for (const auto &f : faelle) {
        dateiname = Pfad(f.gewaehlt);
        alsPng1Click();
        const QByteArray bytes = Lies(Pfad(f.geschrieben));
        EXPECT_TRUE(f.art(bytes)) << f.gewaehlt;
        QImage gelesen;
        ASSERT_TRUE(gelesen.loadFromData(bytes)) << f.gewaehlt;
        EXPECT_EQ(gelesen.size(), QSize(1301, 976)) << f.gewaehlt;
        // Both request flags must be down again after every export, because the handlers share
        // them and a leftover would affect the next call.
        EXPECT_FALSE(ExportAlsDatei || ExportAlsBmp);
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(bestaetigungen.size(), 4u);
    // Confirmations arrive in the order of the table: entry 0 is "bild", entry 2 is "x.jpeg",
    // which is reported as JPG although the PNG entry was used.
    EXPECT_EQ(bestaetigungen[0].titel, QStringLiteral("Information: Export als PNG-Datei"));
    EXPECT_EQ(bestaetigungen[2].ergebnis, QStringLiteral("Die Grafik wurde als JPG-Datei gespeichert."));
    EXPECT_TRUE(vorgaben.first().startsWith(QStringLiteral("001.png | PNG (*.png)")));
}

TEST_F(Bildexport, AnExistingFileIsOverwrittenOnlyAfterYes)
{
    WaehleAufloesung(65);
    KopierDlg->RadioButton2->setChecked(true);
    const QString ziel = Pfad("bild.png");
    {
        // The inner block closes the file, so its three bytes are on disk before the export looks
        // at it.
        QFile alt(ziel);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    dateiname = Pfad("bild"); // the extension is added before the question
    ueberschreiben = false;
    alsPng1Click();
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Möchten Sie die vorhandene Datei überschreiben?"));
    // Answering no must leave the old content untouched and bring no confirmation.
    EXPECT_EQ(Lies(ziel), QByteArray("alt"));
    EXPECT_TRUE(bestaetigungen.empty());
    ueberschreiben = true;
    alsPng1Click();
    EXPECT_TRUE(IstPng(Lies(ziel)));
}

TEST_F(Bildexport, BitmapEntryWithPngCheckedStillWritesABitmap)
{
    WaehleAufloesung(65);
    KopierDlg->RadioButton2->setChecked(true);
    dateiname = Pfad("bild");
    alsBitmap1Click();
    const QByteArray bytes = Lies(Pfad("bild.bmp"));
    ASSERT_TRUE(IstBmp(bytes));
    // A colour picture is drawn with 32 bits but stored in the BMP with 24.
    EXPECT_EQ(BmpBits(bytes), 24);
    // The width follows the 4-byte size field of the info header: 14 + 4 = 18.
    EXPECT_EQ(qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(bytes.constData()) + 18), 1301);
}

TEST_F(Bildexport, WithoutColourPngAndBmpFilesAreOneBit)
{
    Farbig(false);
    WaehleAufloesung(65);
    KopierDlg->RadioButton2->setChecked(true);
    dateiname = Pfad("sw.png");
    alsPng1Click();
    const QByteArray png = Lies(Pfad("sw.png"));
    ASSERT_TRUE(IstPng(png));
    // The depth is read from the file header, since a decoded image could have been converted on
    // loading.
    EXPECT_EQ(PngBittiefe(png), 1);
    dateiname = Pfad("sw.bmp");
    alsBitmap1Click();
    const QByteArray bmp = Lies(Pfad("sw.bmp"));
    ASSERT_TRUE(IstBmp(bmp));
    EXPECT_EQ(BmpBits(bmp), 1);
}

TEST_F(Bildexport, TransparentPngClearsOnlyPureWhite)
{
    WaehleAufloesung(65);
    KopierDlg->RadioButton2->setChecked(true);
    KopierDlg->TransparentBox->setChecked(true);
    // Called by hand because setChecked does not emit clicked; the handler has to run before the
    // box is checked for being shown.
    KopierDlg->R5Click();
    // isHidden tells the box's own state, whereas isVisible would also be false whenever the
    // dialog itself is not on screen.
    ASSERT_FALSE(KopierDlg->TransparentBox->isHidden());
    // An opaque drawing of the same graph at the same 65 pixels per cm, so its pixels can be
    // compared with the file's one to one.
    const std::optional<QImage> vorlage = ZeichneGrafikBitmap(*Graphik, 65);
    ASSERT_TRUE(vorlage);
    dateiname = Pfad("klar.png");
    alsPng1Click();
    const QByteArray bytes = Lies(Pfad("klar.png"));
    ASSERT_TRUE(IstPng(bytes));
    // Colour type 6 is truecolour with an alpha channel.
    EXPECT_EQ(PngFarbtyp(bytes), 6);
    QImage bild;
    ASSERT_TRUE(bild.loadFromData(bytes));
    bild = bild.convertToFormat(QImage::Format_ARGB32);
    int grau = 0, weiss = 0;
    // Every third pixel in both directions is enough: 434 · 326, about 141,000 samples.
    for (int y = 0; y < bild.height(); y += 3)
        for (int x = 0; x < bild.width(); x += 3) {
            const QRgb v = vorlage->pixel(x, y);
            const QRgb b = bild.pixel(x, y);
            if ((v & 0xFFFFFF) == 0xFFFFFF) {
                ++weiss;
                // ASSERT ends the test at the first mismatch, where EXPECT could print thousands
                // of lines.
                ASSERT_EQ(qAlpha(b), 0) << x << "," << y;
            } else {
                ASSERT_EQ(qAlpha(b), 255) << x << "," << y;
                if (qRed(v) == qGreen(v) && qGreen(v) == qBlue(v) && qRed(v) > 150)
                    ++grau;
            }
        }
    // The two counts prove that both branches were really exercised; a blank or an all-dark
    // picture would otherwise pass.
    EXPECT_GT(weiss, 1000);
    EXPECT_GT(grau, 100) << "light grey grid lines stay opaque";
}

TEST_F(Bildexport, AFailedSaveReportsClearsTheRequestAndF5CopiesAgain)
{
    WaehleAufloesung(65);
    // The folder "fehlt" is never created in the temporary directory, so the file cannot be opened
    // for writing.
    dateiname = Pfad("fehlt/bild.png");
    alsPng1Click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("nicht geschrieben")));
    // If a flag stayed set after the failure, the copy below could be taken for another file
    // export.
    EXPECT_FALSE(ExportAlsDatei || ExportAlsBmp);
    EXPECT_TRUE(bestaetigungen.empty());
    Form1->GraphenalsBitmap1Click(Form1);
    ASSERT_TRUE(ablage);
    ASSERT_TRUE(ablage->hasImage());
    // The clipboard copy has 130 pixels per cm, not the 65 selected for files.
    EXPECT_EQ(qvariant_cast<QImage>(ablage->imageData()).size(), QSize(2601, 1951));
    ASSERT_EQ(bestaetigungen.size(), 1u);
    EXPECT_EQ(bestaetigungen[0].titel, QStringLiteral("Information: Kopieren"));
}

TEST_F(Bildexport, APictureTooLargeToAllocateWritesNothing)
{
    Graphik->u1 = -200;
    Graphik->u2 = 200;
    Graphik->v1 = 200;
    Graphik->v2 = -200;
    // 400 cm at 500 pixels per cm makes 200,001 pixels a side. Each side still fits an int, but
    // the whole picture would need about 160 GB at 32 bits, so it is the allocation that has to
    // fail.
    WaehleAufloesung(500);
    dateiname = Pfad("riesig.png");
    alsPng1Click();
    EXPECT_FALSE(QFile::exists(Pfad("riesig.png")));
    ASSERT_EQ(meldungen.size(), 1);
    // The part before the slash is the caption, as the fixture's message handler joins it.
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Information / ")));
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("zu groß")));
    EXPECT_FALSE(ExportAlsDatei || ExportAlsBmp);
}

TEST_F(Bildexport, MetafileOnTheClipboardWithSvgAndBitmapWhateverPageWasLeft)
{
    Graphik->u1 = -6;
    Graphik->u2 = 6;
    Graphik->v1 = 4;
    Graphik->v2 = -4;
    {
        // Only the text is to change: with signals blocked no connected handler can react and
        // alter the extents set above.
        const QSignalBlocker still(Graphik->ComboBox2);
        Graphik->ComboBox2->setCurrentText(QStringLiteral("12"));
    }
    // Leaves the dialog on another page, which must not influence what the metafile entry copies.
    KopierDlg->Formeltab->setCurrentWidget(KopierDlg->TabSheet2);
    Form1->GraphenalsMetadatei1Click(Form1);
    ASSERT_TRUE(ablage);
    const QByteArray emf = ablage->data(QStringLiteral("image/emf"));
    int l = 0, o = 0, r = 0, u = 0;
    ASSERT_TRUE(LiesEmfRahmen(emf, l, o, r, u));
    // The frame is in hundredths of a millimetre, 1000 per cm, plus 40: 12 · 1000 + 40, and 8 ·
    // 1000 + 40 for the height.
    EXPECT_EQ(r - l, 12040);
    EXPECT_EQ(u - o, 8040);
    QSvgRenderer svg(ablage->data(QStringLiteral("image/svg+xml")));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 12040, 8040));
    ASSERT_TRUE(ablage->hasImage());
    // The accompanying bitmap has 130 pixels per cm: 12 · 130 + 1 by 8 · 130 + 1.
    EXPECT_EQ(qvariant_cast<QImage>(ablage->imageData()).size(), QSize(1561, 1041));
    ASSERT_EQ(tipps.size(), 1);
    EXPECT_EQ(tipps[0], QStringLiteral("Breite:    12,07 cm"));
}

TEST_F(Bildexport, MetafileRecordsTheGraphInHundredthsOfAMillimetre)
{
    QByteArray svg;
    const QByteArray emf = ZeichneGrafikMetadatei(*Graphik, &svg);
    int l = 0, o = 0, r = 0, u = 0;
    ASSERT_TRUE(LiesEmfRahmen(emf, l, o, r, u));
    EXPECT_EQ(QRect(l, o, r - l, u - o), QRect(0, 0, 20040, 15040));
    // The header's byte count is the file's, and the last record is EMR_EOF (14).
    const auto *d = reinterpret_cast<const uchar *>(emf.constData());
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 48), quint32(emf.size()));
    // An EMR_EOF record without palette entries is 20 bytes long and begins with its type, hence
    // the offset from the end.
    EXPECT_EQ(qFromLittleEndian<quint32>(d + emf.size() - 20), 14u);
    // The SVG of the same drawing shows the y axis 10 cm from the left edge.
    QSvgRenderer renderer(svg);
    // A twentieth of the 20040 x 15040 frame, which gives 50 pixels per cm: column 500 is 10 cm,
    // row 575 is 11.5 cm down.
    QImage bild(1002, 752, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    renderer.render(&maler);
    maler.end();
    EXPECT_TRUE(Dunkel(bild.pixel(500, 11 * 50 + 25)));
    EXPECT_FALSE(Dunkel(bild.pixel(520, 11 * 50 + 25)));
}

TEST_F(Bildexport, MegapixelLabelFollowsTheResolution)
{
    WaehleAufloesung(260);
    // Calling the handler of the 65 button while 260 is checked shows that the label reads the
    // checked button: 5200 · 3900 = 20.28 million pixels, cut to 20,2.
    KopierDlg->B65Click();
    EXPECT_EQ(KopierDlg->MB->text(), QStringLiteral("20,2"));
}

TEST_F(Bildexport, BlackGridLinesAreUndoneWhenTheDialogCloses)
{
    Graphik->linemode = QStringLiteral("1b");
    KopierDlg->CB3->setChecked(true);
    KopierDlg->CB3Click();
    // The letter becomes a space, so the string keeps its length of two.
    EXPECT_EQ(Graphik->linemode, QStringLiteral("1 "));
    // Cancelling also has to restore the line mode, since CB3 changed the graph itself and not
    // just the dialog.
    KopierDlg->CancelBtnClick();
    EXPECT_FALSE(KopierDlg->CB3->isChecked());
    EXPECT_EQ(Graphik->linemode, QStringLiteral("1b"));
}

} // namespace

namespace {

TEST_F(Bildexport, FractalCopyIsFiftyPixelsPerCentimetreAnd24BitWhateverTheResolution)
{
    WaehleAufloesung(500);
    Form1->TabSet1->setCurrentIndex(mFraktale);
    // A 20 x 15 cm window.
    Graphik->u1 = -10;
    Graphik->u2 = 10;
    Graphik->v1 = 8;
    Graphik->v2 = -7;
    // Stands in for the fractal renderer: it paints a plain red picture and reports completion
    // through fertig, so the test depends only on the size and format handed to it.
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> ersatz(
        &TDienste::ZeichneFraktalbild, [](QImage &bild, const std::function<void(int, int)> &, bool &fertig) {
            bild.fill(Qt::red);
            fertig = true;
        });
    ExportiereGrafik();
    ASSERT_TRUE(ablage);
    const QImage bild = qvariant_cast<QImage>(ablage->imageData());
    // 50 pixels per cm without the extra edge pixel, despite the 500 requested above.
    EXPECT_EQ(bild.size(), QSize(1000, 750));
    EXPECT_EQ(bild.depth(), 24);
    // The mask drops the alpha byte that pixel() supplies.
    EXPECT_EQ(bild.pixel(500, 300) & 0xFFFFFF, 0xFF0000u);
    ASSERT_EQ(bestaetigungen.size(), 1u);
    Form1->TabSet1->setCurrentIndex(mFunktionen);
}

TEST_F(Bildexport, FractalCopyWithoutItsPictureSaysSoAndCopiesNothing)
{
    Form1->TabSet1->setCurrentIndex(mFraktale);
    // An empty service means no picture can be drawn; the export must then report it and leave the
    // clipboard alone.
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> ersatz(
        &TDienste::ZeichneFraktalbild, nullptr);
    ExportiereGrafik();
    EXPECT_FALSE(ablage);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("nichts kopiert")));
    Form1->TabSet1->setCurrentIndex(mFunktionen);
}

} // namespace
