/*
 * Turns the current graph into a picture file or clipboard data. The save-as entries go through
 * Speichere, which asks for a file, records the request in the export flags and names and calls
 * ExportiereGrafik; without a flag that same function makes a clipboard copy. It picks the
 * fractal, 3D or plane route, whose drawing functions return images or bytes that are then written
 * or put on the clipboard. Questions, confirmations and clipboard access go through the table
 * behind ExportDialoge, and TExportEnde clears the shared flags at the end.
 */
#include "export/picture_export.h"

#include "document/document_globals.h"
#include "export/copy_dialog.h"
#include "export/metafile_tips_dialog.h"
#include "platform/bitmap.h"
#include "platform/file_dialog.h"
#include "platform/pending_messages.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/emf_device.h"
#include "platform/rot3d.h"
#include "shell/confirm_dialogs.h"
#include "shell/information_dialog.h"
#include "shell/print_requests.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QMimeData>
#include <QPainter>
#include <QRadioButton>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QToolButton>

#include <new>

// ExportDateiName changes as soon as a file is chosen, even if overwriting is then refused. The
// other two change only when the save goes ahead, each with its own flag.
QString ExportDateiName, ExportZielName, ExportBmpName;
TBildformat ExportZielFormat = TBildformat::Png;
QString altlinemode;

namespace {

// Clears both export flags when it goes out of scope, however the export ends.
struct TExportEnde
{
    // Speichere and ExportiereGrafik each hold one of these, so a save clears the flags twice;
    // that does no harm, as the destructor only writes false.
    ~TExportEnde()
    {
        ExportAlsDatei = false;
        ExportAlsBmp = false;
    }
};

// The lambdas look at the dialog pointers when they are called, not when the table is built, so
// the table may exist before the dialogs do.
TExportDialoge StandardDialoge()
{
    TExportDialoge d;
    d.WaehleBilddatei = [](const QString &vorgabe, const QString &filter) {
        return WaehleDateiZumSpeichern(Form1, vorgabe, filter, Datei.filename);
    };
    d.FrageUeberschreiben = [](const QString &frage) {
        // Without the dialog nobody can agree, so the answer is no and the existing file stays.
        if (!BestaetigungDlg)
            return false;
        BestaetigungDlg->Label1->setText(frage);
        return BestaetigungDlg->exec() == ModalJa;
    };
    d.Bestaetige = [](const TBestaetigung &b) {
        // The plain information box stands in for a missing dialog; it carries only the title and
        // the result, not the width hints.
        if (!BestaetigungDlg3) {
            ZeigeInfo(b.titel, b.ergebnis);
            return;
        }
        BestaetigungDlg3->setWindowTitle(b.titel);
        BestaetigungDlg3->Label1->setText(b.ergebnis);
        BestaetigungDlg3->Label2->setText(b.hinweis);
        BestaetigungDlg3->Label3->setText(b.bitte);
        BestaetigungDlg3->Label4->setText(b.breite);
        BestaetigungDlg3->Label5->setText(b.seitenverhaeltnis);
        BestaetigungDlg3->exec();
    };
    d.ZeigeMetadateiTipps = [](const QString &breitenzeile) {
        if (!BestaetigungDlgT)
            return;
        BestaetigungDlgT->SetzeBreitenzeile(breitenzeile);
        BestaetigungDlgT->exec();
    };
    // Ownership of the data ends here in both cases: the clipboard takes it, or it is deleted when
    // there is no clipboard.
    d.Zwischenablage = [](QMimeData *daten) {
        if (QClipboard *ablage = QGuiApplication::clipboard())
            ablage->setMimeData(daten);
        else
            delete daten;
    };
    return d;
}

// The tab index is compared directly with the module constants, so the order of the tabs and those
// constants must agree.
int Modul()
{
    return Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : mFunktionen;
}

// A graph without the check box counts as coloured.
bool Farbig(const TGraphik &g)
{
    return !g.CB2 || g.CB2->isChecked();
}

// The width text and unit of the confirmations: the x-axis length box of the unit shown.
void GibBreite(QString &breite, QString &einheit)
{
    // The text of the unit label decides which box is read: exactly "cm" selects ComboBox2, any
    // other text ComboBox2a. Without a graph the unit is "cm" and the width stays empty.
    einheit = Graphik && Graphik->cm1 ? Graphik->cm1->text() : QStringLiteral("cm");
    const bool cm = einheit == QLatin1String("cm");
    QComboBox *box = Graphik ? (cm ? Graphik->ComboBox2 : Graphik->ComboBox2a) : nullptr;
    breite = box ? box->currentText().trimmed() : QString();
}

TBestaetigung Bestaetigung(const QString &aktion, const QString &ergebnis)
{
    QString breite, einheit;
    GibBreite(breite, einheit);
    TBestaetigung b;
    b.titel = Sprachtext(757) + QStringLiteral(": ") + aktion;
    b.ergebnis = ergebnis;
    // Drops the first two characters of the table text; KopiereMetadatei replaces this hint with
    // another one.
    b.hinweis = Sprachtext(486).mid(2);
    b.bitte = Sprachtext(759);
    // With the width "12,07" and the unit "cm", the caption is followed by four spaces and "12,07
    // cm".
    b.breite = Sprachtext(758) + QStringLiteral("    ") + breite + QLatin1Char(' ') + einheit;
    b.seitenverhaeltnis = Sprachtext(760);
    return b;
}

QString ZuGross()
{
    return Einstellungen.Sprache == 1
               ? QStringLiteral("The picture is too large for this resolution. Please choose a "
                                "lower resolution or a smaller coordinate system.")
               : QStringLiteral("Das Bild ist für diese Auflösung zu groß. Bitte wählen Sie eine "
                                "kleinere Auflösung oder ein kleineres Koordinatensystem.");
}

QString Schreibfehler(const QString &pfad, const QString &grund)
{
    return (Einstellungen.Sprache == 1 ? QStringLiteral("The file could not be written:\n")
                                       : QStringLiteral("Die Datei konnte nicht geschrieben werden:\n"))
           + pfad + QStringLiteral("\n") + grund;
}

void Melde(const QString &text)
{
    ZeigeInfo(Sprachtext(757), text);
}

// Paints the plane graph: pass 1, the axes, pass 0 and the captions at f canvas units per cm.
void MaleGrafik(TGraphik &g, TCanvas &canvas, double f)
{
    // The order decides what covers what: pass 1 lies beneath the axes, pass 0 above them, and the
    // captions come last. ZeichneInhalt takes both factors positive, whereas the axes and captions
    // take the y factor negated.
    g.ZeichneInhalt(canvas, false, f, f, 0, 0, true);
    g.ZeichneKoordinatensystem(canvas, false, f, -f);
    g.ZeichneInhalt(canvas, false, f, f, 0, 0, false);
    g.ZeichneBeschriftungen(canvas, f, -f);
}

// The 3D view of the module, or null.
QWidget *DreiDAnsicht(TGraphik &g)
{
    // Every module other than mRaummodul gets Plot3D1, so callers check IstDreiDAnsicht before
    // they rely on the result.
    if (Modul() == mRaummodul)
        return g.Rot3D1;
    return g.Plot3D1;
}

// Renders a 3D view at scale s onto a painter of the given size. The viewer draws its scene at
// the magnification and with the marks' text size of that scale (its projection puts the
// scene's centre at the picture's centre), and gets both back afterwards.
void MaleDreiD(TGraphik &g, QPainter &maler, QSize groesse, double s)
{
    if (auto *rot = qobject_cast<TRot3D *>(DreiDAnsicht(g))) {
        // The old values are kept and put back as they were, rather than divided by s again, so
        // repeated exports cannot shift the view on screen by rounding.
        const double m0 = rot->Magnification;
        const int t0 = rot->TextMarkSize;
        rot->Magnification = m0 * s;
        // Computed from the magnification already raised, so the line above has to come first.
        rot->SetzeMarkengroesse(RaumTextgroesse(rot->Magnification, g.DPIKorrektur));
        rot->Zeichne(maler, groesse);
        rot->Magnification = m0;
        rot->SetzeMarkengroesse(t0);
    } else if (QWidget *ansicht = DreiDAnsicht(g)) {
        // Other views know no magnification here; the painter is scaled instead, so a widget 400
        // pixels wide drawn at s = 1.5 fills 600 pixels.
        maler.scale(s, s);
        ansicht->render(&maler);
    }
}

QSize DreiDGroesse(TGraphik &g, double s)
{
    QWidget *ansicht = DreiDAnsicht(g);
    const QSize w0 = ansicht ? ansicht->size() : QSize(1, 1);
    // A view of 400 x 300 at s = 1.5 gives 600 x 450. Both sides are kept at 1 or more, so a tiny
    // scale or a missing view does not yield an empty size.
    return QSize(std::max(1, int(Round(w0.width() * s))), std::max(1, int(Round(w0.height() * s))));
}

// The scale of a 3D picture file: w·p·zollfaktor over the view's width.
double DreiDMassstab(TGraphik &g, int p)
{
    QWidget *ansicht = DreiDAnsicht(g);
    const int w0 = ansicht ? std::max(1, ansicht->width()) : 1;
    // For a graph 16 cm wide, p = 50, zollfaktor 1 and a view 400 pixels wide this is 16 * 50 /
    // 400 = 2, and the picture becomes 800 pixels wide, as 16 cm at 50 pixels per cm should. The
    // lower bound of 1 for w0 prevents a division by zero.
    return (g.u2 - g.u1) * p * g.zollfaktor / w0;
}

void BestaetigeDatei(TBildformat format)
{
    // The PNG texts are the starting values; JPEG and BMP replace them as a pair, the action for
    // the title and the result for the body.
    int aktion = 1799, ergebnis = 1802;
    if (format == TBildformat::Jpeg) {
        aktion = 1800;
        ergebnis = 1803;
    } else if (format == TBildformat::Bmp) {
        aktion = 1801;
        ergebnis = 1804;
    }
    if (format == TBildformat::Svg)
        return; // the boxes name PNG, JPG and BMP files only
    Rufe(ExportDialoge().Bestaetige, Bestaetigung(Sprachtext(aktion), Sprachtext(ergebnis)));
}

// Writes the picture file of the request; reports failures.
void SchreibeExportdatei(TGraphik &g, const QString &pfad, TBildformat format, int p)
{
    const bool dreiD = IstDreiDAnsicht();
    QString fehler;
    if (dreiD && format == TBildformat::Svg) {
        fehler = SchreibeDatei(pfad, ZeichneDreiDSvg(g, DreiDMassstab(g, p)));
    } else if (format == TBildformat::Svg) {
        QByteArray svg;
        // Only the SVG is wanted here; the metafile bytes that are drawn along with it are
        // dropped.
        ZeichneGrafikMetadatei(g, &svg);
        fehler = SchreibeDatei(pfad, svg);
    } else {
        std::optional<QImage> bild;
        if (dreiD) {
            QImage b = ZeichneDreiDBild(g, DreiDMassstab(g, p));
            // A null image leaves bild empty, so a failed 3D picture gets the same "too large"
            // message as a plane one.
            if (!b.isNull())
                bild = b;
        } else {
            bild = ZeichneGrafikBitmap(g, p);
        }
        if (!bild) {
            Melde(ZuGross());
            return;
        }
        // isHidden asks whether the box itself was hidden, not whether it can be seen, so the
        // choice still counts while the dialog around it is closed.
        const bool transparent = format == TBildformat::Png && KopierDlg
                                 && KopierDlg->TransparentBox->isChecked()
                                 && !KopierDlg->TransparentBox->isHidden();
        fehler = SchreibeBilddatei(pfad, transparent ? MitTransparenz(*bild) : *bild, format);
    }
    if (!fehler.isEmpty()) {
        Melde(Schreibfehler(pfad, fehler));
        return;
    }
    // The 3D views write their files without a confirmation.
    if (!dreiD)
        BestaetigeDatei(format);
}

void KopiereBitmap(TGraphik &g)
{
    std::optional<QImage> bild;
    if (IstDreiDAnsicht()) {
        // The 3D views are copied at 1.5 times their screen size; KopierAufloesung applies to the
        // plane graph only.
        QImage b = ZeichneDreiDBild(g, 1.5);
        if (!b.isNull())
            bild = b;
    } else {
        bild = ZeichneGrafikBitmap(g, KopierAufloesung);
    }
    // Leaving here keeps the previous clipboard content, since nothing has been handed over yet.
    if (!bild) {
        Melde(ZuGross());
        return;
    }
    auto *daten = new QMimeData;
    daten->setImageData(*bild);
    Rufe(ExportDialoge().Zwischenablage, daten);
    if (IstDreiDAnsicht())
        ZeigeInfo(Sprachtext(757), Sprachtext(767));
    else
        Rufe(ExportDialoge().Bestaetige, Bestaetigung(Sprachtext(477), Sprachtext(767)));
}

void KopiereMetadatei(TGraphik &g)
{
    if (IstDreiDAnsicht()) {
        // A 3D view has no metafile drawing: the empty first argument below makes
        // GibMetadateiDaten leave the EMF formats out.
        const QByteArray svg = ZeichneDreiDSvg(g, 1.5);
        auto *daten = GibMetadateiDaten(QByteArray(), svg, ZeichneDreiDBild(g, 1.5));
        Rufe(ExportDialoge().Zwischenablage, daten);
        ZeigeInfo(Sprachtext(757), Sprachtext(768));
        return;
    }
    QByteArray svg;
    const QByteArray emf = ZeichneGrafikMetadatei(g, &svg);
    // The bitmap is only an extra beside EMF and SVG. If it is too large, a null image is passed
    // and the copy goes ahead without it.
    std::optional<QImage> bild = ZeichneGrafikBitmap(g, KopierAufloesung);
    Rufe(ExportDialoge().Zwischenablage, GibMetadateiDaten(emf, svg, bild ? *bild : QImage()));
    QString breite, einheit;
    GibBreite(breite, einheit);
    const bool zoll = g.zollfaktor != 1.0;
    const QString zeile = GibMetadateiBreitenzeile(Sprachtext(758), breite, einheit, zoll,
                                                   DecimalSeparator());
    // The tips dialog has German texts, so only language 0 sees it; the others get the general box
    // with the hint and the width line replaced.
    if (Einstellungen.Sprache == 0) {
        Rufe(ExportDialoge().ZeigeMetadateiTipps, zeile);
    } else {
        TBestaetigung b = Bestaetigung(Sprachtext(477), Sprachtext(768));
        b.hinweis = Sprachtext(761);
        b.breite = zeile;
        Rufe(ExportDialoge().Bestaetige, b);
    }
}

void Speichere(TSpeichereintrag eintrag)
{
    // Cleared before anything can return early, so a request left from before cannot turn this
    // call into a save.
    ExportAlsDatei = false;
    ExportAlsBmp = false;
    TExportEnde ende;
    // Fractals are not saved here; the service opens its own form and no export flag is set.
    if (Modul() == mFraktale) {
        Rufe(Dienste().Form34_Zeige);
        return;
    }
    const bool dreiD = IstDreiDAnsicht();
    const QString gewaehlt = ExportDialoge().WaehleBilddatei
                                 ? ExportDialoge().WaehleBilddatei(GibVorgabename(eintrag, dreiD),
                                                                   GibDateifilter(eintrag, dreiD))
                                 : QString();
    // Cancelling the file dialog and having no file dialog at all both end here without a trace.
    if (gewaehlt.isEmpty())
        return;
    TFormatwahl wahl;
    wahl.dreiD = dreiD;
    if (KopierDlg) {
        wahl.radio3 = KopierDlg->RadioButton3->isChecked();
        // The second choice is ignored for 3D views, whatever the dialog still has checked.
        wahl.radio2 = KopierDlg->RadioButton2->isChecked() && !dreiD;
        wahl.radio1 = KopierDlg->RadioButton1->isChecked();
    }
    const TSpeicherziel ziel = GibSpeicherziel(gewaehlt, eintrag, wahl);
    ExportDateiName = ziel.name;
    // The test uses the name from GibSpeicherziel, not the one typed, because that is the file
    // which will be written.
    if (QFileInfo::exists(ziel.name)) {
        const auto &frage = ExportDialoge().FrageUeberschreiben;
        if (!frage || !frage(Sprachtext(160)))
            return;
    }
    // BMP has its own flag and name, and ExportiereGrafik looks at that flag first; exactly one of
    // the two is set here.
    if (ziel.format == TBildformat::Bmp) {
        ExportAlsBmp = true;
        ExportBmpName = ziel.name;
    } else {
        ExportAlsDatei = true;
        ExportZielName = ziel.name;
    }
    ExportZielFormat = ziel.format;
    ExportiereGrafik();
}

} // namespace

TExportDialoge &ExportDialoge()
{
    // Built on first use and returned by reference, so replacing a member affects later exports
    // until SetzeExportDialogeZurueck assigns a fresh table.
    static TExportDialoge dialoge = StandardDialoge();
    return dialoge;
}

void SetzeExportDialogeZurueck()
{
    ExportDialoge() = StandardDialoge();
}

bool SchraffierteKreise()
{
    for (int i = 1; i <= 10; ++i) {
        // The fill code is read as text from the Radius member. Blanks around it are ignored, so "
        // 4 " counts as hatched, but "4.0" does not. The loop starts at index 1.
        const QString fuellung = Ellipsen[i].Radius.trimmed();
        if (fuellung == QLatin1String("3") || fuellung == QLatin1String("4")
            || fuellung == QLatin1String("5"))
            return true;
    }
    return false;
}

std::optional<QImage> ZeichneGrafikBitmap(TGraphik &g, int p)
{
    // The height is v1 - v2, the reverse of the order used for the width. No size means the
    // picture cannot be made.
    const std::optional<QSize> groesse = GibBildgroesse(g.u2 - g.u1, g.v1 - g.v2, p, g.zollfaktor);
    if (!groesse)
        return std::nullopt;
    // Running out of memory while painting or converting is reported like an excessive size, so
    // callers have a single failure to handle.
    try {
        TBitmap bitmap(groesse->width(), groesse->height(), TBitmap::DefaultDpi());
        if (bitmap.Image().isNull())
            return std::nullopt;
        MaleGrafik(g, bitmap.Canvas, p * g.zollfaktor);
        QImage bild = bitmap.Image();
        if (!Farbig(g))
            bild = Einfarbig(bild);
        if (bild.isNull())
            return std::nullopt;
        return bild;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

QByteArray ZeichneGrafikMetadatei(TGraphik &g, QByteArray *svg)
{
    const QSize groesse = GibMetadateigroesse(g.u2 - g.u1, g.v1 - g.v2, g.zollfaktor);
    // One unit is 0.01 mm, so 1 cm is 1000 units and a graph 16 cm wide spans 16000 with
    // zollfaktor 1.
    const double f = 1000.0 * g.zollfaktor;
    // Both devices are painted by the same lambda, so the EMF and the SVG cannot drift apart when
    // the drawing changes.
    auto male = [&](QPaintDevice *geraet) {
        TPaintDeviceTarget ziel(geraet);
        TCanvas canvas(&ziel);
        // Font sizes follow the scale as on the bitmaps, which take the screen density.
        canvas.SetPixelsPerInch(TBitmap::DefaultDpi());
        // The white background, 0.4 mm beyond the graph on every side.
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = clWhite;
        canvas.Brush.Style = bsSolid;
        canvas.Rectangle(0, 0, groesse.width(), groesse.height());
        MaleGrafik(g, canvas, f);
        // Ends painting while the target and its device still exist, before the finished bytes are
        // collected.
        canvas.EndPaint();
    };
    TEmfZeichenflaeche emf(groesse.width(), groesse.height());
    male(&emf);
    if (svg) {
        QBuffer puffer(svg);
        puffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&puffer);
        // 2540 units per inch make one unit 25.4 mm / 2540 = 0.01 mm, the same as on the metafile,
        // so both drawings share their coordinates.
        generator.setResolution(2540);
        generator.setSize(groesse);
        generator.setViewBox(QRect(QPoint(0, 0), groesse));
        generator.setTitle(QStringLiteral("Schulmathe"));
        male(&generator);
    }
    return emf.Beende();
}

void MaleDreiDAnsicht(TGraphik &g, QPainter &maler, QSize groesse, double s)
{
    MaleDreiD(g, maler, groesse, s);
}

QSize GibDreiDGroesse(TGraphik &g, double s)
{
    return DreiDGroesse(g, s);
}

QImage ZeichneDreiDBild(TGraphik &g, double s)
{
    const QSize groesse = DreiDGroesse(g, s);
    QImage bild(groesse, QImage::Format_RGB32);
    // A picture too large to allocate comes back null, and no painter is opened on it; callers
    // have to test for that.
    if (bild.isNull())
        return bild;
    // A new QImage holds undefined pixels, so the ground must be painted before the view.
    bild.fill(Qt::white);
    QPainter maler(&bild);
    MaleDreiD(g, maler, groesse, s);
    return bild;
}

QByteArray ZeichneDreiDSvg(TGraphik &g, double s)
{
    const QSize groesse = DreiDGroesse(g, s);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&puffer);
    generator.setSize(groesse);
    generator.setViewBox(QRect(QPoint(0, 0), groesse));
    QPainter maler(&generator);
    MaleDreiD(g, maler, groesse, s);
    // The generator completes the document when painting ends, so this must happen before the
    // bytes are returned.
    maler.end();
    return bytes;
}

QImage Einfarbig(const QImage &bild)
{
    // A threshold instead of dithering keeps lines solid: each pixel turns black or white on its
    // own, and pale colours vanish into the white.
    return bild.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

QImage MitTransparenz(const QImage &bild)
{
    // Gives 32 bits per pixel whatever came in, even a 1-bit picture, so the rows can be read as
    // QRgb below.
    QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    QImage aus(rgb.size(), QImage::Format_ARGB32);
    if (aus.isNull())
        return aus;
    // The new image starts with default densities; without copying them the file would lose the
    // physical size of the picture.
    aus.setDotsPerMeterX(bild.dotsPerMeterX());
    aus.setDotsPerMeterY(bild.dotsPerMeterY());
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *q = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        QRgb *z = reinterpret_cast<QRgb *>(aus.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb farbe = q[x] & 0xFFFFFFu;
            // Only exact white gets alpha 0. A nearly white 0xFFFEFE becomes 0xFFFFFEFE and stays
            // opaque, so softened edges keep their pale pixels.
            z[x] = farbe == 0xFFFFFFu ? farbe : (farbe | 0xFF000000u);
        }
    }
    return aus;
}

QString SchreibeBilddatei(const QString &pfad, const QImage &bild, TBildformat format)
{
    // The format is named explicitly, so the extension of the file plays no part. Anything but PNG
    // and JPEG is written as BMP.
    const char *art = format == TBildformat::Png ? "PNG" : format == TBildformat::Jpeg ? "JPEG" : "BMP";
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return datei.errorString();
    QImageWriter schreiber(&datei, art);
    if (!schreiber.write(bild)) {
        // Discards the temporary file, so a file already at the target keeps its old content.
        datei.cancelWriting();
        return schreiber.errorString();
    }
    if (!datei.commit())
        return datei.errorString();
    return QString();
}

QString SchreibeDatei(const QString &pfad, const QByteArray &bytes)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return datei.errorString();
    if (datei.write(bytes) != bytes.size()) {
        // Read before cancelling, because cancelWriting sets an error text of its own.
        const QString fehler = datei.errorString();
        datei.cancelWriting();
        return fehler;
    }
    if (!datei.commit())
        return datei.errorString();
    return QString();
}

QMimeData *GibMetadateiDaten(const QByteArray &emf, const QByteArray &svg, const QImage &bitmap)
{
    auto *daten = new QMimeData;
    // The same bytes go under two type names, since programs differ in which one they ask for.
    // Empty parts are left out, so no format is offered without content.
    if (!emf.isEmpty()) {
        daten->setData(QStringLiteral("image/emf"), emf);
        daten->setData(QStringLiteral("image/x-emf"), emf);
    }
    if (!svg.isEmpty())
        daten->setData(QStringLiteral("image/svg+xml"), svg);
    if (!bitmap.isNull())
        daten->setImageData(bitmap);
    return daten;
}

void KopiereFraktalbild(TGraphik &g)
{
    const std::optional<QSize> groesse = GibFraktalKopiegroesse(g.u2 - g.u1, g.v1 - g.v2, g.zollfaktor);
    QImage bild;
    if (groesse && !groesse->isEmpty())
        bild = QImage(*groesse, QImage::Format_RGB32);
    // Covers a missing size, an empty size and a failed allocation alike, before any state has
    // been changed.
    if (bild.isNull()) {
        Melde(ZuGross());
        return;
    }
    bild.fill(Qt::white);
    // Marks the graph as being copied while the service computes; it must be reset before either
    // outcome is reported below.
    g.fraktalkopieren = true;
    // The information box shows the remaining time while the picture is computed. It only
    // informs: its OK, Return and close take it away at once (its input passes inside the
    // work), and the copy runs on to its end.
    QPointer<TInformationDlg> info = InformationDlg;
    if (info) {
        info->setWindowTitle(Sprachtext(757));
        info->Label1->setText(Sprachtext(932) + QStringLiteral(":    ??.??.??"));
        info->adjustSize();
        MeldeStoppknopf(info);
        info->show();
    }
    QElapsedTimer uhr;
    uhr.start();
    const std::function<void(int, int)> fortschritt = [&info, &uhr](int spalte, int breite) {
        // Skips the estimate when the box is gone, before the first column, where it would divide
        // by zero, and once the last column is reached.
        if (!info || spalte <= 0 || breite <= 0 || spalte >= breite)
            return;
        const qint64 e = uhr.elapsed();
        // Assumes equal time per column: with 100 of 400 columns done after 3000 ms, the total is
        // 3000 * 400 / 100 = 12000 ms and 9000 ms remain.
        info->Label1->setText(Sprachtext(932) + QStringLiteral(":    ") + FormatiereDauer(e * breite / spalte - e));
    };
    bool fertig = false;
    const bool da = Rufe(Dienste().ZeichneFraktalbild, bild, fortschritt, fertig);
    if (info)
        info->hide();
    g.fraktalkopieren = false;
    // Both results are needed: the service must have been called and must have reported
    // completion. A partial picture does not reach the clipboard.
    if (!da || !fertig) {
        Melde(Einstellungen.Sprache == 1
                  ? QStringLiteral("The fractal picture could not be computed; nothing was copied.")
                  : QStringLiteral("Das Fraktalbild konnte nicht berechnet werden; es wurde nichts kopiert."));
        return;
    }
    auto *daten = new QMimeData;
    daten->setImageData(bild.convertToFormat(QImage::Format_RGB888));
    Rufe(ExportDialoge().Zwischenablage, daten);
    Rufe(ExportDialoge().Bestaetige, Bestaetigung(Sprachtext(477), Sprachtext(767)));
}

void ExportiereGrafik()
{
    // Stands before the test for a graph, so the flags are cleared even when there is nothing to
    // export.
    TExportEnde ende;
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    // The fractal copy (F10): 50 pixels per cm whatever the dialog's resolution.
    if (!ExportAlsDatei && !ExportAlsBmp && Modul() == mFraktale) {
        if (KopierDlg)
            KopierDlg->hide();
        KopiereFraktalbild(g);
        return;
    }
    if (ExportAlsDatei || ExportAlsBmp) {
        // A file takes the resolution from the dialog; KopierAufloesung serves only when there is
        // none.
        const int p = KopierDlg ? KopierDlg->Aufloesung() : KopierAufloesung;
        if (ExportAlsBmp)
            SchreibeExportdatei(g, ExportBmpName, TBildformat::Bmp, p);
        else
            SchreibeExportdatei(g, ExportZielName, ExportZielFormat, p);
        return;
    }
    // The choice is read before the dialog is hidden. A metafile needs both R1 and the copy page;
    // without a dialog the copy is a bitmap.
    const bool metadatei = KopierDlg && KopierDlg->R1->isChecked() && KopierDlg->Kopierseite();
    if (KopierDlg)
        KopierDlg->hide();
    if (metadatei)
        KopiereMetadatei(g);
    else
        KopiereBitmap(g);
}

// The three entries differ only in the value they pass on. The final format comes from
// GibSpeicherziel, which also weighs the chosen name and the dialog's options.
void alsPng1Click() { Speichere(TSpeichereintrag::Png); }
void alsJPEG1Click() { Speichere(TSpeichereintrag::Jpeg); }
void alsBitmap1Click() { Speichere(TSpeichereintrag::Bitmap); }

void InstalliereExportdienste()
{
    // Fills in three members of the shared service table. The lambdas test KopierDlg on each call,
    // so this may run before the dialog is created.
    TDienste &d = Dienste();
    d.Graphik_Button1Click = [] { ExportiereGrafik(); };
    d.KopierDlg_Zeige = [](const TExportauftrag &auftrag) {
        if (KopierDlg)
            KopierDlg->Zeige(auftrag);
    };
    // Checking R1 alone would not ensure a metafile, because ExportiereGrafik also asks
    // Kopierseite; hence the change of page in that case.
    d.KopierDlg_WaehleFormat = [](bool bitmap) {
        if (!KopierDlg)
            return;
        (bitmap ? KopierDlg->R3 : KopierDlg->R1)->setChecked(true);
        // F6 copies the metafile whatever page the dialog was last left on.
        if (!bitmap)
            KopierDlg->Formeltab->setCurrentWidget(KopierDlg->TabSheet1);
    };
}
