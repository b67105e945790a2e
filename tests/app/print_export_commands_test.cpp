// The print and export commands with every form of the program: the copy dialog's table page
// hands on the table of the module, the print dialog hides the table windows nobody asked for,
// the toolbar's export and poster buttons, the save page the export dialog opens on, the 3D
// module's pictures against the viewer's own, and the printed numbers of the 3D geometry view.
#include "app/service_installer.h"
#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "export/copy_dialog.h"
#include "export/print_dialog.h"
#include "export/picture_export.h"
#include "export/print_job.h"
#include "export/print_layout.h"
#include "export/print_text.h"
#include "export/value_table_export.h"
#include "platform/office_files.h"
#include "platform/page_canvas.h"
#include "platform/rot3d.h"
#include "shell/confirm_dialogs.h"
#include "shell/print_requests.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/start_state.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Colours the 3D test scenes are drawn in, each used by nothing else: the viewer's background,
// its box's frame and the axes with their numbers and the caption.
constexpr QRgb kGrund = 0xFFFAF0E6u, kRahmen = 0xFF01FE03u, kNetz = 0xFF0000FFu;

TColor AlsTColor(QRgb c)
{
    return TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// The pixels of exactly colour c.
QRect Pixel(const QImage &bild, QRgb c, QRect bereich = {})
{
    if (bereich.isNull())
        bereich = bild.rect();
    bereich &= bild.rect();
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if ((bild.pixel(x, y) | 0xFF000000u) == c)
                r |= QRect(x, y, 1, 1);
    return r;
}

// The centre of the solid axis-coloured patch near `um` (within `radius`): the pixels whose
// whole square of half side `kern` has the axis colour exactly. Lines and digit strokes are
// thinner than the square; the origin's filled triangle is not.
std::optional<QPointF> Kernmitte(const QImage &bild, QPointF um, double radius, int kern)
{
    double sx = 0, sy = 0;
    int n = 0;
    const QRect bereich = QRectF(um.x() - radius, um.y() - radius, 2 * radius, 2 * radius).toAlignedRect()
                          & bild.rect().adjusted(kern, kern, -kern, -kern);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            bool voll = true;
            for (int dy = -kern; voll && dy <= kern; ++dy)
                for (int dx = -kern; voll && dx <= kern; ++dx)
                    voll = (bild.pixel(x + dx, y + dy) | 0xFF000000u) == kNetz;
            if (voll) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    if (n == 0)
        return std::nullopt;
    return QPointF(sx / n, sy / n);
}

// The bounds of the 8-connected part of the pixels of `bereich` where `maske` holds that
// `start` belongs to; `gesehen` (one flag per pixel of bereich, row by row) marks its pixels.
QRect Teil(QPoint start, QRect bereich, const std::function<bool(int, int)> &maske, std::vector<char> &gesehen)
{
    const auto index = [&](int x, int y) {
        return std::size_t(y - bereich.top()) * std::size_t(bereich.width()) + std::size_t(x - bereich.left());
    };
    QRect r;
    std::vector<QPoint> offen{start};
    gesehen[index(start.x(), start.y())] = 1;
    while (!offen.empty()) {
        const QPoint q = offen.back();
        offen.pop_back();
        r |= QRect(q, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = q.x() + dx, y = q.y() + dy;
                if (bereich.contains(x, y) && !gesehen[index(x, y)] && maske(x, y)) {
                    gesehen[index(x, y)] = 1;
                    offen.push_back(QPoint(x, y));
                }
            }
    }
    return r;
}

// The bounds of the 8-connected parts of the pixels where `maske` holds.
std::vector<QRect> Teile(const QImage &bild, const std::function<bool(int, int)> &maske)
{
    std::vector<QRect> teile;
    std::vector<char> gesehen(std::size_t(bild.width()) * std::size_t(bild.height()), 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (!gesehen[std::size_t(y) * std::size_t(bild.width()) + std::size_t(x)] && maske(x, y))
                teile.push_back(Teil(QPoint(x, y), bild.rect(), maske, gesehen));
    return teile;
}

// The bounds of the glyph nearest to `p` within `zelle` that picture `mit` holds and `ohne`
// does not: the 8-connected part of the pixels where they differ, within the cell.
QRect Glyphe(const QImage &mit, const QImage &ohne, QPointF p, QRect zelle)
{
    zelle &= mit.rect();
    const auto anders = [&](int x, int y) { return mit.pixel(x, y) != ohne.pixel(x, y); };
    QPoint start(-1, -1);
    double best = 1e18;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x)
            if (anders(x, y)) {
                const double d = std::hypot(x + 0.5 - p.x(), y + 0.5 - p.y());
                if (d < best) {
                    best = d;
                    start = QPoint(x, y);
                }
            }
    if (start.x() < 0)
        return {};
    std::vector<char> gesehen(std::size_t(zelle.width()) * std::size_t(zelle.height()), 0);
    return Teil(start, zelle, anders, gesehen);
}

// The rows where two pictures of one size differ: the lowest such row, or -1.
int UntersteAbweichung(const QImage &a, const QImage &b)
{
    for (int y = a.height() - 1; y >= 0; --y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return y;
    return -1;
}

// The columns where two pictures of one size differ: the leftmost such column, or -1.
int LinksteAbweichung(const QImage &a, const QImage &b)
{
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                return x;
    return -1;
}

class DruckUndExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        einstellungen = Einstellungen;
        Einstellungen = TEinstellungen();
        alterFrage = StelleResetFrage;
        StelleResetFrage = [](const QString &) { return ModalNein; };
        oeffnen = OeffneMitStandardprogramm;
        OeffneMitStandardprogramm = [this](const QString &pfad) {
            geoeffnet << pfad;
            return true;
        };
        drucker = WaehleDrucker;
        WaehleDrucker = [](QPrinter &) { return false; };
        dienste = Dienste();
        InstalliereDienste();
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik && KopierDlg && DruckDlg);
    }
    void TearDown() override
    {
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        Dienste() = dienste;
        WaehleDrucker = drucker;
        for (const QString &pfad : geoeffnet)
            QFile::remove(pfad);
        OeffneMitStandardprogramm = oeffnen;
        StelleResetFrage = alterFrage;
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        Einstellungen = einstellungen;
    }
    void Modul(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    void Haken(const char *punkt, bool an)
    {
        QAction *a = Form1->findChild<QAction *>(QLatin1String(punkt));
        ASSERT_TRUE(a) << punkt;
        a->setChecked(an);
    }

    QTemporaryDir temp;
    TEinstellungen einstellungen;
    TDienste dienste;
    std::function<int(const QString &)> alterFrage;
    std::function<bool(const QString &)> oeffnen;
    std::function<bool(QPrinter &)> drucker;
    QStringList geoeffnet;
};

// In "Geometrie" and "Fraktale" the table page sends the geometry info table, not the value
// table: to the clipboard (R5), a spreadsheet (R2) or a word processor (R4).
TEST_F(DruckUndExport, TheTablePageSendsTheGeometryTableInGeometryAndFractals)
{
    for (int modul : {mGeometrie, mFraktale}) {
        Modul(modul);
        auto *tabelle =
            GibFormular(QStringLiteral("Form23"))->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        ASSERT_TRUE(tabelle);
        tabelle->setRowCount(2);
        tabelle->setColumnCount(2);
        tabelle->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Seite")));
        tabelle->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Länge")));
        tabelle->setItem(1, 0, new QTableWidgetItem(QStringLiteral("a")));
        tabelle->setItem(1, 1, new QTableWidgetItem(QStringLiteral("3,61")));
        struct Fall
        {
            QRadioButton *knopf;
            const char *endung;
        } const faelle[] = {{KopierDlg->R5, nullptr}, {KopierDlg->R2, ".xlsx"}, {KopierDlg->R4, ".rtf"}};
        for (const Fall &f : faelle) {
            QApplication::clipboard()->clear();
            for (const QString &pfad : std::exchange(geoeffnet, {}))
                QFile::remove(pfad);
            KopierDlg->Formeltab->setCurrentWidget(KopierDlg->TabSheet3);
            f.knopf->setChecked(true);
            KopierDlg->OKBtnClick();
            const QString wo = QStringLiteral("module %1, %2").arg(modul).arg(f.knopf->objectName());
            EXPECT_TRUE(GibFormular(QStringLiteral("Form23"))->isVisible()) << wo.toStdString();
            EXPECT_FALSE(GibFormular(QStringLiteral("Form2"))->isVisible()) << wo.toStdString();
            for (QWidget *dialog : {static_cast<QWidget *>(WertetabKopierDlg),
                                    static_cast<QWidget *>(ExcelDlg), static_cast<QWidget *>(WordDlg)})
                EXPECT_FALSE(dialog->isVisible()) << wo.toStdString();
            if (!f.endung) {
                EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("3,61")))
                    << wo.toStdString();
            } else {
                ASSERT_EQ(geoeffnet.size(), 1) << wo.toStdString();
                EXPECT_TRUE(geoeffnet[0].endsWith(QLatin1String(f.endung))) << wo.toStdString();
            }
        }
        GibFormular(QStringLiteral("Form23"))->hide();
    }
}

// After the print dialog closes, each table window the print entry showed stays only while its
// menu item keeps it shown; in "Stochastik" the value table goes in any case.
TEST_F(DruckUndExport, ThePrintDialogLeavesOnlyTheTableWindowsTheirMenuItemsAskFor)
{
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> ersatz(
        &TDienste::ZeichneFraktalbild,
        [](QImage &, const std::function<void(int, int)> &, bool &fertig) { fertig = true; });
    struct Fall
    {
        int modul;
        bool geometrie, fraktal;
        const char *fenster, *punkt;
    } const faelle[] = {
        {mFunktionen, false, false, "Form2", "Wertetabelle1"},
        {mGeometrie, true, false, "Form23", "InfotabelleGeometrie1"},
        {mFraktale, true, true, "Form36", "Fraktale1"},
        {mStochastik, false, false, "Form2", "Wertetabelle1"},
    };
    for (const Fall &f : faelle) {
        Modul(f.modul);
        for (bool gehakt : {false, true})
            for (bool ok : {false, true}) {
                Einstellungen.ModulGeometrie = f.geometrie;
                Haken(f.punkt, gehakt);
                QWidget *fenster = GibFormular(QLatin1String(f.fenster));
                ASSERT_TRUE(fenster) << f.fenster;
                fenster->show();
                TDruckauftrag auftrag;
                auftrag.fraktal = f.fraktal;
                Graphik->fraktaldruck = f.fraktal;
                DruckDlg->Bereite(auftrag);
                if (ok)
                    DruckDlg->OKBtnClick();
                else
                    DruckDlg->CancelBtnClick();
                Graphik->fraktaldruck = false;
                const bool erwartet = gehakt && f.modul != mStochastik;
                EXPECT_EQ(fenster->isVisible(), erwartet)
                    << "module " << f.modul << (gehakt ? ", item checked" : ", item unchecked")
                    << (ok ? ", OK" : ", Cancel");
                fenster->hide();
                Haken(f.punkt, false);
            }
    }
}

// The toolbar shows the export button in every module but "Fraktale" and the poster button only
// there, on the same place and not covered; the poster button opens the poster dialog.
TEST_F(DruckUndExport, ExportAndPosterButtonsFollowTheModuleAndOpenTheirDialogs)
{
    Form1->show();
    for (int modul : {mFunktionen, mDaten, mGeometrie, mFraktale}) {
        Modul(modul);
        QToolButton *gezeigt = modul == mFraktale ? Form1->SpeedButton18 : Form1->SpeedButton2;
        QToolButton *verborgen = modul == mFraktale ? Form1->SpeedButton2 : Form1->SpeedButton18;
        EXPECT_TRUE(gezeigt->isVisibleTo(Form1)) << modul;
        EXPECT_FALSE(verborgen->isVisibleTo(Form1)) << modul;
        EXPECT_FALSE(gezeigt->icon().isNull()) << modul;
        const QPoint mitte = gezeigt->mapTo(Form1, gezeigt->rect().center());
        EXPECT_EQ(Form1->childAt(mitte), gezeigt) << modul;
    }
    QString geoeffnetesFenster;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            geoeffnetesFenster = dialog->objectName();
            dialog->reject();
        }
    });
    Form1->SpeedButton18->click();
    EXPECT_EQ(geoeffnetesFenster, QStringLiteral("Form34"));
    Form1->hide();
}

// The pictures of the 3D module equal the viewer's own picture scaled to their size, in a file
// at 65 and at 130 pixels per cm, on the clipboard and on paper (the print job drawn onto a
// page picture, and the same job into a PDF file), for a scene with symmetric ranges (Lorenz)
// and one with asymmetric ranges (Viviani, x from -2 to 6): the box's outer corners and the
// axis origin mark in the same place, the axis numbers scaled with the picture, the caption
// at the lower left at the same share of the height. The windows are shown, so the viewer has
// its real size.
TEST_F(DruckUndExport, PicturesOfTheSpaceModuleEqualTheViewerScaledToTheirSize)
{
    // The document and the export's dialogs come back however the test ends.
    struct TZurueck
    {
        std::unique_ptr<TDokument> dokument = std::make_unique<TDokument>(Dokument);
        ~TZurueck()
        {
            SetzeExportDialogeZurueck();
            Dokument = *dokument;
        }
    } zurueck;
    Form1->AntwortJa = true;
    Form1->show();
    Graphik->show();
    Modul(mRaummodul);
    TRot3D &v = *Graphik->Rot3D1;
    ASSERT_GT(v.width(), 300);
    ASSERT_GT(v.height(), 200);
    QImage seitenbild;
    TExportDialoge &dialoge = ExportDialoge();
    const QString datei = temp.filePath(QStringLiteral("raum.bmp"));
    dialoge.WaehleBilddatei = [&](const QString &, const QString &) { return datei; };
    dialoge.FrageUeberschreiben = [](const QString &) { return true; };
    // A picture file of a 3D view is written without a confirmation box.
    QStringList bestaetigt;
    dialoge.Bestaetige = [&](const TBestaetigung &b) { bestaetigt << b.titel; };
    std::unique_ptr<QMimeData> ablage;
    dialoge.Zwischenablage = [&](QMimeData *daten) { ablage.reset(daten); };

    enum TAusgabe { Datei65, Datei130, Zwischenablage, Papier };
    // The picture one output makes of the scene as it is now.
    const auto ausgabe = [&](TAusgabe a) -> QImage {
        if (a == Datei65 || a == Datei130) {
            QFile::remove(datei);
            (a == Datei65 ? KopierDlg->B65 : KopierDlg->B130)->setChecked(true);
            KopierDlg->RadioButton1->setChecked(true);
            KopierDlg->Formeltab->setCurrentWidget(KopierDlg->TabSheet2);
            bestaetigt.clear();
            KopierDlg->OKBtnClick();
            EXPECT_TRUE(bestaetigt.isEmpty()) << bestaetigt.join(QLatin1Char('|')).toStdString();
            return QImage(datei).convertToFormat(QImage::Format_RGB32);
        }
        if (a == Zwischenablage) {
            ablage.reset();
            KopierDlg->Formeltab->setCurrentWidget(KopierDlg->TabSheet1);
            KopierDlg->R3->setChecked(true);
            KopierDlg->OKBtnClick();
            return ablage ? qvariant_cast<QImage>(ablage->imageData()).convertToFormat(QImage::Format_RGB32)
                          : QImage();
        }
        // The 3D job on an A4 page of 150 dots per inch: the view is the background's rectangle.
        QImage seite(1240, 1754, QImage::Format_RGB32);
        seite.fill(Qt::white);
        seite.setDotsPerMeterX(5906);
        seite.setDotsPerMeterY(5906);
        {
            TDruckseite druck(&seite, {});
            DruckeDreiD(druck, *Graphik);
            druck.Beende();
        }
        const QRect bild = Pixel(seite, kGrund);
        return bild.isValid() ? seite.copy(bild) : QImage();
    };
    const auto knopf = [](const char *name) {
        auto *k = Graphik->findChild<QAbstractButton *>(QLatin1String(name));
        EXPECT_TRUE(k) << name;
        return k;
    };
    const auto zahlen = [&](bool an) {
        if (knopf("Zahlen3d3")->isChecked() != an)
            knopf("Zahlen3d3")->click();
    };
    const auto beschriftung = [&](bool an) {
        if (Graphik->CheckBoxBeschriftRot3D->isChecked() != an)
            Graphik->CheckBoxBeschriftRot3D->click();
    };

    // The examples are loaded by their buttons on the main window's pages.
    const auto beispiel = [](const char *knopf) {
        auto *b = Form1->findChild<QAbstractButton *>(QLatin1String(knopf));
        ASSERT_TRUE(b) << knopf;
        b->click();
    };
    struct Szene
    {
        const char *name;
        std::function<void()> lade;
    } const szenen[] = {
        {"Lorenz", [&] { beispiel("SpeedButton32"); }},
        {"Viviani, x -2 .. 6", [&] {
             beispiel("SpeedButton36");
             for (const auto &[name, text] : {std::pair{"XLow2", "-2"}, std::pair{"xHigh2", "6"}}) {
                 auto *edit = Graphik->findChild<QLineEdit *>(QLatin1String(name));
                 ASSERT_TRUE(edit) << name;
                 edit->setFocus();
                 edit->selectAll();
                 for (QChar z : QString::fromLatin1(text)) {
                     QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
                     QApplication::sendEvent(edit, &taste);
                 }
             }
         }},
    };
    for (const Szene &sz : szenen) {
        sz.lade();
        // The planes' grids off, the axes with their numbers on.
        for (const char *gitter : {"xyEb", "xzEb", "yzEb"})
            if (knopf(gitter)->isChecked())
                knopf(gitter)->click();
        if (!knopf("skaliert3d3")->isChecked())
            knopf("skaliert3d3")->click();
        zahlen(true);
        // Turned a little, so that no edge of the box runs through the origin.
        v.SetViewAngleZ(30);
        Plot3dSpeicher2.ColorMesh = AlsTColor(kNetz);
        Plot3dSpeicher2.Isometric = true;
        v.ColorChart = AlsTColor(kGrund);
        v.ColorCubeFrame = AlsTColor(kRahmen);
        beschriftung(true);
        Rufe(Dienste().ZeichneRaummodul);
        if (std::string(sz.name).starts_with("Viviani")) {
            ASSERT_EQ(Plot3dSpeicher2.RangeXlow, -2);
            ASSERT_EQ(Plot3dSpeicher2.RangeXHigh, 6);
        }

        // The viewer's own picture, and where its projection puts the box and the origin.
        const QImage grab = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(grab.size(), v.size());
        const TProjektion3D projektion = v.Projektion(v.size());
        QRectF box;
        for (const TPunkt3D &ecke : TQuader({v.OriginX, v.OriginY, v.OriginZ}, v.BoundBoxSize).Ecken)
            box |= QRectF(projektion.Bild(ecke), QSizeF(0.001, 0.001));
        const QRect rahmen = Pixel(grab, kRahmen);
        ASSERT_TRUE(rahmen.isValid()) << sz.name;
        EXPECT_NEAR(rahmen.left(), box.left(), 1.5) << sz.name;
        EXPECT_NEAR(rahmen.right() + 1, box.right(), 1.5) << sz.name;
        const QPointF ursprung = projektion.Bild({0, 0, 0});
        const int t0 = v.TextMarkSize;
        // The viewer's picture without the axis numbers (and their ticks), to tell the numbers.
        zahlen(false);
        const QImage grabOhneZahlen = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
        zahlen(true);
        // The axis numbers' glyphs that stand alone in their cells on the screen.
        struct Ziffer
        {
            QRectF glyphe;
        };
        std::vector<Ziffer> ziffern;
        for (const TRot3DEintrag &e : v.Items())
            if (!e.istLinie && e.code >= 200 && e.code <= 209) {
                const QPointF p = projektion.Bild(e.a);
                const QRect zelle = QRectF(p.x() - e.groesse, p.y() - e.groesse, 2 * e.groesse, 2 * e.groesse)
                                        .toAlignedRect();
                const QRect g = Glyphe(grab, grabOhneZahlen, p, zelle);
                // Digits clear of the ticks: as high as digits of that size are (a number's digits
                // may touch each other).
                if (g.isValid() && zelle.adjusted(1, 1, -1, -1).contains(g) && g.height() >= e.groesse / 2
                    && g.height() <= 0.9 * e.groesse && g.width() <= 1.4 * e.groesse)
                    ziffern.push_back({QRectF(g)});
            }
        ASSERT_FALSE(ziffern.empty()) << sz.name;
        beschriftung(false);
        const QImage grabOhne = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
        beschriftung(true);
        const int grundlinie = UntersteAbweichung(grab, grabOhne);
        ASSERT_GT(grundlinie, grab.height() * 3 / 4) << sz.name;
        EXPECT_LT(LinksteAbweichung(grab, grabOhne), grab.width() / 10) << sz.name;

        for (TAusgabe a : {Datei65, Datei130, Zwischenablage, Papier}) {
            const std::string wo = std::string(sz.name) + ", output " + std::to_string(a);
            const QImage bild = ausgabe(a);
            ASSERT_FALSE(bild.isNull()) << wo;
            const double fx = double(bild.width()) / grab.width(), fy = double(bild.height()) / grab.height();
            EXPECT_NEAR(fx, fy, 0.02 * fx) << wo;
            if (a == Datei65 || a == Datei130) {
                EXPECT_NEAR(bild.width(), (Graphik->u2 - Graphik->u1) * (a == Datei65 ? 65 : 130), 1) << wo;
            }
            // The box's outer corners.
            const QRect r = Pixel(bild, kRahmen);
            ASSERT_TRUE(r.isValid()) << wo;
            EXPECT_NEAR(r.left(), box.left() * fx, 2) << wo;
            EXPECT_NEAR(r.right() + 1, box.right() * fx, 2) << wo;
            EXPECT_NEAR(r.top(), box.top() * fy, 2) << wo;
            EXPECT_NEAR(r.bottom() + 1, box.bottom() * fy, 2) << wo;
            // The origin mark, a filled triangle of about a quarter of the text size around the
            // point, its centre a fifth of that below.
            const double dreieck = std::max(2.0, t0 * fx / 4);
            const QPointF soll(ursprung.x() * fx, ursprung.y() * fy + 0.2 * dreieck);
            const std::optional<QPointF> mitte =
                Kernmitte(bild, soll, 3 * dreieck, std::max(1, int(0.3 * dreieck)));
            ASSERT_TRUE(mitte) << wo;
            EXPECT_NEAR(mitte->x(), soll.x(), 2) << wo;
            EXPECT_NEAR(mitte->y(), soll.y(), 2) << wo;
            // The axis numbers, scaled with the picture (measured in screen pixels).
            zahlen(false);
            const QImage ohneZahlen = ausgabe(a);
            zahlen(true);
            ASSERT_EQ(ohneZahlen.size(), bild.size()) << wo;
            // Each digit is looked for where the screen's glyph lies, scaled: the rows of that
            // column range (with a margin above and below) where the numbers were drawn. The
            // middle of the heights is compared, each measured to a pixel.
            std::vector<double> hoehen, screen;
            for (const Ziffer &z : ziffern) {
                const QRectF soll(z.glyphe.x() * fx, z.glyphe.y() * fy, z.glyphe.width() * fx, z.glyphe.height() * fy);
                const double rand = std::max(2.0, 0.3 * soll.height());
                const QRect bereich = soll.adjusted(1, -rand, -1, rand).toAlignedRect() & bild.rect();
                QRect g;
                for (int y = bereich.top(); y <= bereich.bottom(); ++y)
                    for (int x = bereich.left(); x <= bereich.right(); ++x)
                        if (bild.pixel(x, y) != ohneZahlen.pixel(x, y))
                            g |= QRect(x, y, 1, 1);
                ASSERT_TRUE(g.isValid()) << wo << " at " << soll.x() << "," << soll.y();
                hoehen.push_back(g.height() / fy);
                screen.push_back(z.glyphe.height());
            }
            std::nth_element(hoehen.begin(), hoehen.begin() + hoehen.size() / 2, hoehen.end());
            std::nth_element(screen.begin(), screen.begin() + screen.size() / 2, screen.end());
            EXPECT_NEAR(hoehen[hoehen.size() / 2], screen[screen.size() / 2], 1 + 0.5 / fy) << wo;
            // The caption at the lower left, its baseline at the same share of the height.
            beschriftung(false);
            const QImage ohne = ausgabe(a);
            beschriftung(true);
            ASSERT_EQ(ohne.size(), bild.size()) << wo;
            EXPECT_NEAR(double(UntersteAbweichung(bild, ohne) + 1) / bild.height(),
                        double(grundlinie + 1) / grab.height(), 2.0 / grab.height()) << wo;
            EXPECT_LT(LinksteAbweichung(bild, ohne), bild.width() / 10) << wo;
        }
    }

    // The same job on a PDF device.
    const QString pdf = temp.filePath(QStringLiteral("raum.pdf"));
    WaehleDrucker = [&](QPrinter &drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    };
    BDruckClick();
    QFile gedruckt(pdf);
    ASSERT_TRUE(gedruckt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gedruckt.readAll().startsWith("%PDF"));

    // Lorenz with "Würfel" on and "Rotieren" off, zoomed in (the wheel): the box reaches beyond
    // the viewer above and below, and on paper it ends at the picture's edges as on screen.
    // Outside the picture and the title line (taken from the page without the box) every pixel
    // of the page is white.
    beispiel("SpeedButton32");
    const double lupe = v.Magnification;
    v.Magnification = 1.8 * lupe;
    if (knopf("Rot3DB2")->isChecked())
        knopf("Rot3DB2")->click();
    auto *wuerfel = Graphik->findChild<QAbstractButton *>(QString::fromUtf8("W\u00fcrfel3D2"));
    ASSERT_TRUE(wuerfel);
    if (wuerfel->isChecked())
        wuerfel->click();
    v.ColorChart = AlsTColor(kGrund);
    const auto seite = [&] {
        QImage s(1240, 1754, QImage::Format_RGB32);
        s.fill(Qt::white);
        s.setDotsPerMeterX(5906);
        s.setDotsPerMeterY(5906);
        TDruckseite druck(&s, {});
        DruckeDreiD(druck, *Graphik);
        druck.Beende();
        return s;
    };
    const QImage ohneWuerfel = seite();
    const QRect bildOhne = Pixel(ohneWuerfel, kGrund);
    ASSERT_TRUE(bildOhne.isValid());
    QRect titel;
    for (int y = 0; y < bildOhne.top(); ++y)
        for (int x = 0; x < ohneWuerfel.width(); ++x)
            if (ohneWuerfel.pixel(x, y) != qRgb(255, 255, 255))
                titel |= QRect(x, y, 1, 1);
    ASSERT_TRUE(titel.isValid());
    wuerfel->click();
    ASSERT_TRUE(wuerfel->isChecked());
    ASSERT_NE(v.BoundBoxStyle, bbNone);
    const QImage mitWuerfel = seite();
    v.Magnification = lupe;
    const QRect bild = Pixel(mitWuerfel, kGrund);
    ASSERT_EQ(bild, bildOhne) << "the picture keeps its place";
    QRect draussen;
    for (int y = 0; y < mitWuerfel.height(); ++y)
        for (int x = 0; x < mitWuerfel.width(); ++x)
            if (!bild.contains(x, y) && !titel.contains(x, y) && mitWuerfel.pixel(x, y) != qRgb(255, 255, 255))
                draussen |= QRect(x, y, 1, 1);
    EXPECT_FALSE(draussen.isValid()) << "ink outside the picture " << bild.x() << "," << bild.y() << " "
                                     << bild.width() << "x" << bild.height() << ": " << draussen.x() << ","
                                     << draussen.y() << " " << draussen.width() << "x" << draussen.height();
    Form1->hide();
    Graphik->hide();
}

// On paper the axis numbers of the 3D geometry view are 10 pt like a 10 pt text the same job
// writes (on screen they follow the drawing's scale): the job drawn onto a page picture at
// 300 dots per inch, through the code a printer's page takes, and the same job into a PDF file.
// The numbers are what the pages with and without "skaliert" differ in; the ticks and the
// minus signs are lower than any digit.
TEST_F(DruckUndExport, PrintedAxisNumbersOfTheSpaceGeometryViewAreTenPoints)
{
    Modul(m3DGeometrie);
    QCheckBox *skaliert = Graphik->CB4;
    ASSERT_TRUE(skaliert && skaliert->isChecked());
    TDrucklayout layout;
    layout.u1 = Graphik->u1;
    layout.u2 = Graphik->u2;
    layout.v1 = Graphik->v1;
    layout.v2 = Graphik->v2;
    layout.zollfaktor = Graphik->zollfaktor;
    layout.kopf = false;
    const double unter = Graphik->v1 - Graphik->v2 + 1.0; // cm below the graph's top
    const auto drucke = [&](bool zahlen) {
        if (skaliert->isChecked() != zahlen)
            skaliert->click();
        QImage seite(2480, 3508, QImage::Format_RGB32);
        seite.fill(Qt::white);
        seite.setDotsPerMeterX(11811);
        seite.setDotsPerMeterY(11811);
        TDruckseite druck(&seite, {});
        TDruckoptionen o = GibDruckoptionen();
        o.kopf = false;
        o.tabelle = false;
        DruckeSeiten(druck, *Graphik, o);
        TFont zehn;
        zehn.Name = QStringLiteral("Tahoma");
        zehn.Size = 10;
        zehn.Color = clBlack;
        druck.Canvas.SetMapMode(MM_HIMETRIC);
        SchreibeAnDruckposition(druck.Canvas, layout, QStringLiteral("0123456789"), zehn, true, false, false,
                                unter, 0);
        druck.Beende();
        return seite;
    };
    const QImage mit = drucke(true), ohne = drucke(false);
    skaliert->click();
    const auto dunkel = [](const QImage &b) {
        return [&b](int x, int y) { return qGray(b.pixel(x, y)) < 160; };
    };
    // The reference: the digits below the graph.
    const int grenze = int(std::lround((2 + unter - 0.3) / 2.54 * 300));
    const QImage referenz = mit.copy(0, grenze, mit.width(), mit.height() - grenze);
    std::vector<QRect> zehnPunkt = Teile(referenz, dunkel(referenz));
    ASSERT_EQ(zehnPunkt.size(), 10u);
    int hoehe = 0, schmal = 1000, breit = 0;
    for (const QRect &r : zehnPunkt) {
        hoehe = std::max(hoehe, r.height());
        schmal = std::min(schmal, r.width());
        breit = std::max(breit, r.width());
    }
    // 10 pt digits are about 0.73 of 10/72 inch high.
    EXPECT_NEAR(hoehe, 0.73 * 10 / 72 * 300, 4);
    const auto zahl = [&](int x, int y) { return y < grenze && mit.pixel(x, y) != ohne.pixel(x, y) && dunkel(mit)(x, y); };
    int ziffern = 0;
    for (const QRect &r : Teile(mit, zahl)) {
        if (r.height() < hoehe / 2)
            continue; // a tick or a minus sign
        // A digit that touches a line drawn anyway (an axis) is cut where they meet.
        bool frei = true;
        const QRect rand = r.adjusted(-1, -1, 1, 1) & mit.rect();
        for (int y = rand.top(); frei && y <= rand.bottom(); ++y)
            for (int x = rand.left(); frei && x <= rand.right(); ++x)
                frei = !dunkel(ohne)(x, y);
        if (!frei)
            continue;
        ++ziffern;
        EXPECT_NEAR(r.height(), hoehe, 0.1 * hoehe) << r.x() << "," << r.y();
        EXPECT_GE(r.width(), 0.9 * schmal) << r.x() << "," << r.y();
        EXPECT_LE(r.width(), 1.1 * breit) << r.x() << "," << r.y();
    }
    EXPECT_GE(ziffern, 8);

    // The same job on a PDF device.
    const QString pdf = temp.filePath(QStringLiteral("geometrie.pdf"));
    WaehleDrucker = [&](QPrinter &drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setResolution(300);
        return true;
    };
    BDruckClick();
    QFile gedruckt(pdf);
    ASSERT_TRUE(gedruckt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gedruckt.readAll().startsWith("%PDF"));
}

// "Speichern als Bilddatei..." opens the export dialog on its save page wherever it is asked
// for: by Ctrl+I in either window and by the graph window's menu item, in every module that has
// the dialog and on every stochastics page, also where the table page is hidden ("Raummodul",
// "3D Geometrie", the pages "Baum" and "Urne"), after the dialog was last left on its copy page.
TEST_F(DruckUndExport, SavingAsAPictureFileOpensTheSavePageOfTheExportDialog)
{
    struct Fall
    {
        int modul, stochastikseite;
    };
    std::vector<Fall> faelle;
    for (int modul : {mFunktionen, mRaummodul, mDaten, mGeometrie, m3DGeometrie})
        faelle.push_back({modul, -1});
    for (int seite = 0; seite < Form1->PageControlStochU1->count(); ++seite)
        faelle.push_back({mStochastik, seite});
    enum TWeg { TasteHaupt, TasteGrafik, Menuepunkt };
    for (const Fall &f : faelle) {
        Modul(f.modul);
        if (f.stochastikseite >= 0)
            Form1->PageControlStochU1->setCurrentIndex(f.stochastikseite);
        for (TWeg weg : {TasteHaupt, TasteGrafik, Menuepunkt}) {
            const std::string wo = "module " + std::to_string(f.modul) + ", page "
                                   + std::to_string(f.stochastikseite) + ", way " + std::to_string(weg);
            KopierDlg->Formeltab->setCurrentWidget(KopierDlg->TabSheet1);
            QWidget *gezeigt = nullptr;
            bool tabellenseite = false;
            QTimer::singleShot(0, [&] {
                if (QApplication::activeModalWidget() != KopierDlg)
                    return;
                gezeigt = KopierDlg->Formeltab->currentWidget();
                tabellenseite = KopierDlg->Formeltab->isTabVisible(
                    KopierDlg->Formeltab->indexOf(KopierDlg->TabSheet3));
                KopierDlg->CancelBtnClick();
            });
            if (weg == Menuepunkt) {
                Graphik->Exportieren1->trigger();
            } else {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_I, Qt::ControlModifier);
                QApplication::sendEvent(weg == TasteHaupt ? static_cast<QWidget *>(Form1) : Graphik, &taste);
            }
            EXPECT_EQ(gezeigt, KopierDlg->TabSheet2) << wo;
            const bool ohneTabelle = f.modul == mRaummodul || f.modul == m3DGeometrie
                                     || (f.modul == mStochastik && f.stochastikseite <= 1);
            EXPECT_EQ(tabellenseite, !ohneTabelle) << wo;
        }
    }
}

} // namespace
