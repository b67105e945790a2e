// The print job on pages drawn onto images at 100 dots per inch (positions checked in pixels
// of the page), one run into a PDF file, and the print dialog's options and restore steps.
#include "export_fixture.h"

#include "document/module_numbers.h"
#include "export/print_dialog.h"
#include "export/print_job.h"
#include "export/print_text.h"
#include "export/value_table_window.h"
#include "formula/function_object.h"
#include "platform/page_canvas.h"
#include "shell/print_requests.h"
#include "shell/services.h"
#include "support/ink_bounds.h"
#include "platform/plot3d.h"
#include "platform/rot3d.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

// A centimetre is about 39.4 pixels, so the 3 pixel tolerance of DunkelNahe is roughly 0.8 mm on
// paper.
constexpr int kDpi = 100;

// Pixel of a page distance in cm at 100 dpi.
int Px(double cm) { return int(std::lround(cm * kDpi / 2.54)); }

// Black text and axes pass; a mid grey of 128 does not.
bool Dunkel(QRgb c) { return qGray(c) < 100; }

QImage A4()
{
    QImage seite(Px(21.0), Px(29.7), QImage::Format_RGB32);
    seite.fill(Qt::white);
    // 3937 dots per metre. Without it the page could not tell that the 827 pixels across stand for
    // 21 cm.
    const int dpm = int(std::lround(kDpi / 0.0254));
    seite.setDotsPerMeterX(dpm);
    seite.setDotsPerMeterY(dpm);
    return seite;
}

// Whether a dark pixel lies within 3 pixels of (x, y).
bool DunkelNahe(const QImage &bild, int x, int y)
{
    // A field of 7 x 7 pixels: wide enough for rounding and line width, narrow enough to keep
    // lines one millimetre apart from being the only ones tested by chance.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (bild.valid(x + dx, y + dy) && Dunkel(bild.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// Surrounds each test with a fresh print dialog and saves the global grid code and module setting,
// which the dialog and the tests change.
class Druck : public ExportFenster
{
protected:
    void SetUp() override
    {
        ExportFenster::SetUp();
        InstalliereDruckdienste();
        // The pointer is not kept here: the dialog is reached through the global DruckDlg, which
        // TearDown deletes and clears.
        new TDruckDlg;
        altlinemodeVorher = altlinemode;
        geometrieVorher = Einstellungen.ModulGeometrie;
    }
    void TearDown() override
    {
        delete DruckDlg;
        DruckDlg = nullptr;
        // Tests put lambdas into WaehleDrucker that refer to their local variables; the chooser
        // must not outlive them.
        SetzeDruckerwahlZurueck();
        Einstellungen.ModulGeometrie = geometrieVorher;
        altlinemode = altlinemodeVorher;
        ExportFenster::TearDown();
    }

    // Prints the 2D job onto A4 images; returns the pages.
    std::vector<QImage> DruckeAufBilder(const TDruckoptionen &o)
    {
        // In the option lists the first value turns on the header, the second the table and the
        // fourth the geometry layout.
        std::vector<QImage> seiten;
        QImage seite = A4();
        {
            // Called with a finished page before the next one begins. QImage copies share their
            // pixels until one is written to, so the stored page keeps its content when painting
            // goes on.
            TDruckseite druck(&seite, [&seiten](const QImage &fertig) { seiten.push_back(fertig); });
            DruckeSeiten(druck, *Graphik, o);
            druck.Beende();
        }
        // The last page never goes through the callback and is added here. A job therefore yields
        // at least one image, even a blank one.
        seiten.push_back(seite);
        return seiten;
    }

    // The values found in SetUp, written back in TearDown.
    QString altlinemodeVorher;
    bool geometrieVorher = false;
};

TEST_F(Druck, PageCanvasWorksInThousandthsOfACentimetreFromTheTopLeft)
{
    QImage seite = A4();
    TDruckseite druck(&seite, {});
    TCanvas &c = druck.Canvas;
    c.Pen.Color = clBlack;
    // 1000 units are one centimetre, so 50 units are about two pixels.
    c.Pen.Width = 50; // 0.5 mm
    // y is negative down the page: -3000 is 3 cm below the top edge, row 118.
    c.MoveTo(2000, -3000);
    c.LineTo(10000, -3000);
    // The page has to be finished before its pixels are read.
    druck.Beende();
    EXPECT_TRUE(Dunkel(seite.pixel(Px(5), Px(3))));
    EXPECT_FALSE(Dunkel(seite.pixel(Px(5), Px(3.3))));
    EXPECT_FALSE(Dunkel(seite.pixel(Px(1), Px(3))));
}

TEST_F(Druck, HeaderGraphNotTallStandsEightCentimetresDown)
{
    Graphik->u1 = -5;
    Graphik->u2 = 5;
    Graphik->v1 = 5;
    Graphik->v2 = -5;
    // Header only. The graph is 10 cm high and fits under it, from 8 to 18 cm.
    const std::vector<QImage> seiten = DruckeAufBilder({true, false, false, false});
    ASSERT_EQ(seiten.size(), 1u);
    const QImage &s = seiten[0];
    // The line under the header at 3.5 cm.
    EXPECT_TRUE(DunkelNahe(s, Px(15), Px(3.5)));
    // The x axis at 8 + 5 cm from the top, the y axis 2 + 5 cm from the left.
    EXPECT_TRUE(DunkelNahe(s, Px(4.5), Px(13)));
    // 16.5 cm is still inside the graph, whose lower edge is at 18 cm; the probe at 19 cm then has
    // to miss.
    EXPECT_TRUE(DunkelNahe(s, Px(7), Px(16.5)));
    EXPECT_FALSE(DunkelNahe(s, Px(7), Px(19))) << "nothing below the graph";
}

TEST_F(Druck, WithoutHeaderATallGraphStaysOnOnePageTwoCentimetresFromTheEdges)
{
    Graphik->u1 = -3;
    Graphik->u2 = 7;
    Graphik->v1 = 12;
    Graphik->v2 = -4; // 16 cm: tall
    // The same 16 cm graph as in the header test that follows, so the header alone accounts for
    // the second page there.
    const std::vector<QImage> seiten = DruckeAufBilder({false, false, false, false});
    ASSERT_EQ(seiten.size(), 1u);
    // y axis at 2 + 3 cm from the left, x axis at 2 + 12 cm from the top.
    EXPECT_TRUE(DunkelNahe(seiten[0], Px(5), Px(10.5)));
    EXPECT_TRUE(DunkelNahe(seiten[0], Px(9), Px(14)));
}

TEST_F(Druck, WithHeaderATallGraphGoesOntoTheSecondPage)
{
    Graphik->u1 = -3;
    Graphik->u2 = 7;
    Graphik->v1 = 12;
    Graphik->v2 = -4;
    const std::vector<QImage> seiten = DruckeAufBilder({true, false, false, false});
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_TRUE(DunkelNahe(seiten[0], Px(15), Px(3.5)));
    // The place where the x axis stands on page 2 must be empty here; otherwise the graph would
    // have been printed twice.
    EXPECT_FALSE(DunkelNahe(seiten[0], Px(9), Px(14)));
    EXPECT_TRUE(DunkelNahe(seiten[1], Px(9), Px(14)));
}

TEST_F(Druck, PdfJobHasItsPagesAndRestoresTheGridCode)
{
    const QString pdf = Pfad("druck.pdf");
    int gefragt = 0;
    // Stands in for the printer dialog: it sends the job to a PDF file and reports a confirmed
    // choice.
    WaehleDrucker = [&](QPrinter &drucker) {
        ++gefragt;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    };
    Graphik->u1 = -3;
    Graphik->u2 = 7;
    Graphik->v1 = 12;
    Graphik->v2 = -4;
    Graphik->linemode = QStringLiteral("1b");
    TDruckauftrag auftrag;
    DruckDlg->Bereite(auftrag);
    // With this option the 16 cm graph needs a second page, which the page count at the end
    // confirms.
    DruckDlg->CB4->setChecked(true);
    // The second run shows that the grid code saved for the first job does not leave a stale value
    // behind.
    for (int lauf = 0; lauf < 2; ++lauf) {
        DruckDlg->CB3->setChecked(true);
        DruckDlg->CB3Click();
        // The black grid keeps the pattern and replaces the colour letter by a blank.
        EXPECT_EQ(Graphik->linemode, QStringLiteral("1 "));
        BDruckClick();
        EXPECT_EQ(Graphik->linemode, QStringLiteral("1b")) << "after job " << lauf + 1;
        DruckDlg->CB3->setChecked(false);
    }
    EXPECT_EQ(gefragt, 2);
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    int seiten = 0;
    // The character after "Page" must not be an s, or the page tree entry "/Pages" would be
    // counted too. Latin-1 maps each byte to one character, so binary data cannot upset the
    // search.
    auto treffer = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(bytes));
    while (treffer.hasNext()) {
        treffer.next();
        ++seiten;
    }
    EXPECT_EQ(seiten, 2);
}

TEST_F(Druck, CancelledPrinterDialogStillRestoresTheGrid)
{
    // A false result means that the user cancelled; the grid code has to come back on this path as
    // well.
    WaehleDrucker = [](QPrinter &) { return false; };
    Graphik->linemode = QStringLiteral("3a");
    DruckDlg->Bereite(TDruckauftrag{});
    DruckDlg->CB3->setChecked(true);
    DruckDlg->CB3Click();
    BDruckClick();
    EXPECT_EQ(Graphik->linemode, QStringLiteral("3a"));
}

TEST_F(Druck, DialogHidesBlackGridWhereThereIsNoGridAndCancelRestoresIt)
{
    TDruckauftrag ohneGitter;
    ohneGitter.cb3Sichtbar = false;
    DruckDlg->Bereite(ohneGitter);
    // isHidden reads the box's own state. isVisible would be false in both cases, because the
    // dialog is never shown here.
    EXPECT_TRUE(DruckDlg->CB3->isHidden());
    DruckDlg->CancelBtnClick();
    Graphik->linemode = QStringLiteral("1b");
    DruckDlg->Bereite(TDruckauftrag{});
    EXPECT_FALSE(DruckDlg->CB3->isHidden());
    DruckDlg->CB3->setChecked(true);
    DruckDlg->CB3Click();
    EXPECT_EQ(Graphik->linemode, QStringLiteral("1 "));
    DruckDlg->CancelBtnClick();
    EXPECT_EQ(Graphik->linemode, QStringLiteral("1b"));
    // The tick is cleared along with the grid, so the next opening does not start with a black
    // grid option that has no effect.
    EXPECT_FALSE(DruckDlg->CB3->isChecked());
}

TEST_F(Druck, ColourOptionIsAsBeforeAfterTheDialog)
{
    // Both starting values, so that a restore which simply switches colour back on would fail for
    // false.
    for (const bool vorher : {true, false}) {
        Graphik->CB2->setChecked(vorher);
        DruckDlg->Bereite(TDruckauftrag{});
        DruckDlg->CB2->setChecked(true);
        DruckDlg->CB2Click();
        // The two boxes work in opposite senses: ticking the one in the dialog switches colour off
        // in the graph window.
        EXPECT_FALSE(Graphik->CB2->isChecked());
        DruckDlg->CancelBtnClick();
        EXPECT_EQ(Graphik->CB2->isChecked(), vorher);
    }
}

TEST_F(Druck, FractalPrintUsesTheGeometryLayoutForItsJobOnly)
{
    Einstellungen.ModulGeometrie = false;
    Graphik->fraktaldruck = true;
    // The fractal flag alone brings the geometry layout, although the module setting is off.
    EXPECT_TRUE(GibDruckoptionen().geometrie);
    EXPECT_TRUE(GibDruckoptionen().fraktal);
    Graphik->fraktaldruck = false;
    EXPECT_FALSE(GibDruckoptionen().geometrie);
    // The layout must come from the options of the job and not from a changed global setting,
    // which would outlast the print.
    EXPECT_FALSE(Einstellungen.ModulGeometrie);
}

TEST_F(Druck, FractalPictureThatCannotBeComputedIsReportedAndNothingPrinted)
{
    int gefragt = 0;
    // The comma expression counts the question and then answers as if cancelled.
    WaehleDrucker = [&](QPrinter &) { return ++gefragt, false; };
    // The replaced service reports failure through its last argument; the replacement lasts until
    // the end of the test.
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> ersatz(
        &TDienste::ZeichneFraktalbild, [](QImage &, const std::function<void(int, int)> &, bool &fertig) {
            fertig = false;
        });
    TDruckauftrag auftrag;
    auftrag.fraktal = true;
    Graphik->fraktaldruck = true;
    DruckDlg->Bereite(auftrag);
    DruckDlg->OKBtnClick();
    Graphik->fraktaldruck = false;
    // The picture is computed before the printer is chosen, so a failure must end the job without
    // asking for one.
    EXPECT_EQ(gefragt, 0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("nichts gedruckt")));
}

TEST_F(Druck, FractalPictureIsComputedAtHundredTwentyPixelsPerCentimetre)
{
    QSize groesse;
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> ersatz(
        &TDienste::ZeichneFraktalbild,
        [&](QImage &bild, const std::function<void(int, int)> &fortschritt, bool &fertig) {
            groesse = bild.size();
            // Half the columns done should show as 50 on the progress bar.
            fortschritt(bild.width() / 2, bild.width());
            fertig = true;
        });
    EXPECT_TRUE(DruckDlg->berechneBitmap());
    // 20 x 15 cm at 120 pixels per centimetre.
    EXPECT_EQ(groesse, QSize(2400, 1800));
    EXPECT_EQ(DruckDlg->ProgressBar1->value(), 50);
}

// While the fractal picture is computed the dialog offers no close button; afterwards it does.
TEST_F(Druck, NoCloseButtonWhileTheFractalPictureIsComputed)
{
    WaehleDrucker = [](QPrinter &) { return false; };
    // Starts as true so that the test fails if the service is never called.
    bool schliessbarWaehrend = true;
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> ersatz(
        &TDienste::ZeichneFraktalbild, [&](QImage &, const std::function<void(int, int)> &, bool &fertig) {
            // Read from inside the computation, the only moment at which the button has to be
            // missing.
            schliessbarWaehrend = DruckDlg->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            fertig = true;
        });
    TDruckauftrag auftrag;
    auftrag.fraktal = true;
    Graphik->fraktaldruck = true;
    DruckDlg->Bereite(auftrag);
    // Really shown, so that the last check proves that the dialog closed.
    DruckDlg->show();
    DruckDlg->OKBtnClick();
    Graphik->fraktaldruck = false;
    EXPECT_FALSE(schliessbarWaehrend);
    EXPECT_TRUE(DruckDlg->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(DruckDlg->isVisible());
}

TEST(Druckregeln, TableRangeIsCutToTheGrid)
{
    TDruckgitter g;
    g.RowCount = 3;
    g.ColCount = 25;
    // Arguments are the scale, first and last row, first and last column. Columns 13 to 26 of a 25
    // column grid end at index 24.
    const auto b = GibTabellenbereich(g, 0.75, 0, 2, 13, 26);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->letzteSpalte, 24);
    EXPECT_EQ(b->letzteZeile, 2);
    // Rows 2 to 0 are put in order as 0 to 2, and the first column -4 is raised to 0.
    const auto vertauscht = GibTabellenbereich(g, 1, 2, 0, -4, 3);
    ASSERT_TRUE(vertauscht);
    EXPECT_EQ(vertauscht->ersteZeile, 0);
    EXPECT_EQ(vertauscht->letzteZeile, 2);
    EXPECT_EQ(vertauscht->ersteSpalte, 0);
    EXPECT_FALSE(GibTabellenbereich(g, 0, 0, 2, 0, 3)) << "no positive scale";
    EXPECT_FALSE(GibTabellenbereich(TDruckgitter{}, 1, 0, 2, 0, 3)) << "no cells";
}

// The 3D jobs write in device pixels: one text line at (100, 200) and nothing above it; the chart
// job's line is the equation behind its label, the viewer job's the title alone.
TEST_F(Druck, ThreeDJobsWriteTheirOneLineAtOneHundredTwoHundredDevicePixels)
{
    ASSERT_NE(AktuelleFunktion, nullptr);
    // The function keeps its equation beyond the test, so the old one is saved and written back at
    // the end.
    const QString gleichungVorher = AktuelleFunktion->GibGleichung();
    AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x,y) = sin(x)*cos(y)+x*y/10"));
    struct Fall
    {
        TModul modul;
        // Limits in pixels for the right end of the line: the long equation must reach at least
        // 420, while the title alone has to stop by 300.
        int rechtsMindestens, rechtsHoechstens;
    } const faelle[] = {{mFunktionen, 420, 2000}, {mRaummodul, 140, 300}};
    // The views themselves are left out (no size): only the text line is looked at here.
    QWidget *ansichten[] = {Graphik->Rot3D1, Graphik->Plot3D1};
    // One entry for each view, also for a missing one, so that the indices still match when the
    // sizes are restored.
    std::vector<QSize> groessen;
    for (QWidget *ansicht : ansichten) {
        groessen.push_back(ansicht ? ansicht->size() : QSize());
        if (ansicht)
            ansicht->resize(1, 1);
    }
    for (const Fall &f : faelle) {
        // The selected module decides which of the two 3D jobs runs.
        Form1->TabSet1->setCurrentIndex(f.modul);
        QImage seite = A4();
        {
            TDruckseite druck(&seite, {});
            DruckeDreiD(druck, *Graphik);
            druck.Beende();
        }
        // Cuts out the top 240 rows. The copy starts at (0, 0), so its coordinates are those of
        // the page.
        const QRect zeile = Tinte(seite.copy(0, 0, seite.width(), 240));
        ASSERT_TRUE(zeile.isValid()) << f.modul;
        EXPECT_GE(zeile.top(), 200) << f.modul;
        EXPECT_NEAR(zeile.left(), 101, 3) << f.modul;
        EXPECT_GE(zeile.right(), f.rechtsMindestens) << f.modul;
        EXPECT_LE(zeile.right(), f.rechtsHoechstens) << f.modul;
    }
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    AktuelleFunktion->SetzeGleichung(gleichungVorher);
    for (std::size_t i = 0; i < std::size(ansichten); ++i)
        if (ansichten[i])
            ansichten[i]->resize(groessen[i]);
}

// A header text is written on a white background: a grid line under it does not show through.
TEST_F(Druck, HeaderTextHidesALineUnderIt)
{
    TFont schrift;
    schrift.Size = 12;
    // Prints the same text at the same place on whatever image it is given, which makes the two
    // pages comparable pixel by pixel.
    const auto drucke = [&](QImage &seite) {
        TDruckseite druck(&seite, {});
        SchreibeAnDruckposition(druck.Canvas, TDrucklayout(), QStringLiteral("x  x  x"), schrift, true, false,
                                false, 2, 1);
        druck.Beende();
    };
    QImage nurText = A4();
    drucke(nurText);
    const QRect text = Tinte(nurText);
    ASSERT_TRUE(text.isValid());
    // The middle row of the text crosses both letters and the spaces between them.
    const int y = text.center().y();
    QImage mitLinie = A4();
    for (int x = 0; x < mitLinie.width(); ++x)
        mitLinie.setPixel(x, y, qRgb(0, 0, 0));
    drucke(mitLinie);
    int luecken = 0;
    // Where the page without the line is white between the letters, the black line must have been
    // painted over.
    for (int x = text.left(); x <= text.right(); ++x)
        if (nurText.pixel(x, y) == qRgb(255, 255, 255)) {
            ++luecken;
            EXPECT_EQ(mitLinie.pixel(x, y), qRgb(255, 255, 255)) << x;
        }
    // Guards the loop: without enough white pixels in this row it would have proved nothing.
    EXPECT_GT(luecken, 10);
    EXPECT_EQ(mitLinie.pixel(text.left() - 20, y), qRgb(0, 0, 0)) << "the line goes on beside the text";
}

TEST_F(Druck, SuperscriptDigitPrintsAtTwoThirdsOfTheSizeOnTheSameTop)
{
    QImage seite = A4();
    TDruckseite druck(&seite, {});
    TDrucklayout l;
    TFont schrift;
    schrift.Size = 12;
    // The tags split the text into one run for each change of level: "x", the raised "2" and the
    // lowered "1".
    const std::vector<TDrucklauf> laeufe = SchreibeHochTiefTextDruck(
        druck.Canvas, l, QString(), QStringLiteral("x<h>2</h><t>1</t>"), 0, false, false, schrift,
        true, QString(), 1, 1);
    druck.Beende();
    // The checks below index three runs, so a wrong count has to stop the test.
    ASSERT_EQ(laeufe.size(), 3u);
    EXPECT_EQ(laeufe[0].groesse, 12);
    EXPECT_EQ(laeufe[1].groesse, 8); // Round(0.67 · 12)
    EXPECT_EQ(laeufe[1].ort.y(), laeufe[0].ort.y());
    EXPECT_GT(laeufe[1].ort.x(), laeufe[0].ort.x());
    EXPECT_GT(laeufe[2].ort.y(), laeufe[0].ort.y()) << "the subscript is lowered";
}

} // namespace

namespace {

// A value table window whose row 1 reads "x 1 2 3 ...".
class DruckMitTabelle : public Druck
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the steps after it work on the graph window.
        Druck::SetUp();
        fenster = std::make_unique<TForm2>();
        fenster->FormCreate(fenster.get());
        fenster->StringGrid1->setRowCount(3);
        fenster->StringGrid1->setColumnCount(26);
        // Only row 1 gets items. The table widget takes ownership of them and deletes them itself.
        for (int s = 0; s < 26; ++s)
            fenster->StringGrid1->setItem(1, s, new QTableWidgetItem(QString::number(s)));
        Graphik->u1 = -5;
        Graphik->u2 = 5;
        Graphik->v1 = 5;
        Graphik->v2 = -5;
        // Gives the printed table a function for its title line.
        Funktionszeilen[1]->SetzeGleichung(QStringLiteral("f(x)=x^2"));
    }
    void TearDown() override
    {
        // As a member the window would otherwise live on until after the base TearDown has run.
        fenster.reset();
        Druck::TearDown();
    }
    std::unique_ptr<TForm2> fenster;
};

TEST_F(DruckMitTabelle, ValueTableAndItsTitleStandBelowTheGraph)
{
    const std::vector<QImage> seiten = DruckeAufBilder({false, true, false, false});
    ASSERT_EQ(seiten.size(), 1u);
    const QImage &s = seiten[0];
    // Graph 2 .. 12 cm from the top; the title at 2 + 10 + 0.8 cm, the first block from
    // 2 + 10 + 1.5 cm, 1.9 cm from the left, cells 39 x 21 points at 0.75.
    const double oben = 13.5, zelle = 39 * 0.75 / 72 * 2.54, hoehe = 21 * 0.75 / 72 * 2.54;
    // At 0.75 a cell is 1.03 cm wide and 0.56 cm high. The 26 columns print as two blocks of 13,
    // the first ending at 1.9 + 13.4 = 15.3 cm.
    EXPECT_TRUE(DunkelNahe(s, Px(1.9), Px(oben + hoehe))) << "left edge of the first block";
    EXPECT_TRUE(DunkelNahe(s, Px(1.9 + 13 * zelle), Px(oben + hoehe))) << "its right edge after 13 columns";
    EXPECT_FALSE(DunkelNahe(s, Px(1.9 + 14 * zelle), Px(oben + hoehe)));
    EXPECT_TRUE(DunkelNahe(s, Px(1.9), Px(15 + hoehe))) << "the second block from 2 + 10 + 3 cm";
    bool titel = false;
    // Where the letters have ink depends on the font, so the row 1.5 mm below the top of the title
    // is searched from 2 to 8 cm.
    for (int x = Px(2); x < Px(8); ++x)
        titel = titel || Dunkel(s.pixel(x, Px(12.95)));
    EXPECT_TRUE(titel) << "the title line";
    EXPECT_FALSE(DunkelNahe(s, Px(10), Px(oben - 1.0)));
}

TEST_F(DruckMitTabelle, TallGraphGoesToPageTwoBehindTheTable)
{
    Graphik->v1 = 12;
    Graphik->v2 = -4;
    const std::vector<QImage> seiten = DruckeAufBilder({false, true, false, false});
    ASSERT_EQ(seiten.size(), 2u) << "the table fills page 1";
    // The table begins at 4 cm on page 1, since no graph stands above it there.
    EXPECT_TRUE(DunkelNahe(seiten[0], Px(1.9), Px(4 + 0.2)));
    // Without the table one page.
    EXPECT_EQ(DruckeAufBilder({false, false, false, false}).size(), 1u);
}

TEST_F(DruckMitTabelle, TableMovesByThePhysicalOffsetOfThePrinter)
{
    // Empty cell texts leave the grid lines as the only ink.
    TDruckgitter g{3, 3, [](int, int) { return QString(); }, true};
    QImage ohne = A4(), mit = A4();
    {
        TDruckseite druck(&ohne, {});
        DruckeTabelle(druck.Canvas, g, 2000, -2000, 1, 1, 0, -1, 0, -1);
        druck.Beende();
    }
    {
        TDruckseite druck(&mit, {});
        // The offset is in device pixels, 20 to the right and 10 down, unlike the position, which
        // is in 0.01 mm.
        DruckeTabelle(druck.Canvas, g, 2000, -2000, 1, 1, 0, -1, 0, -1, QPoint(20, 10));
        druck.Beende();
    }
    // Just inside the top left corner of the unshifted table: Px(2) is 79, so the probe starts at
    // 80.
    const int x0 = Px(2) + 1, y0 = Px(2) + 1;
    EXPECT_TRUE(Dunkel(ohne.pixel(x0, y0 + 5)));
    // The old place has to be empty; a table drawn twice would pass the next check alone.
    EXPECT_FALSE(Dunkel(mit.pixel(x0, y0 + 5)));
    EXPECT_TRUE(Dunkel(mit.pixel(x0 + 20, y0 + 15)));
}

TEST_F(DruckMitTabelle, TableOptionShowsWhereTheJobPrintsATable)
{
    Einstellungen.ModulGeometrie = false;
    DruckDlg->Bereite(TDruckauftrag{});
    EXPECT_FALSE(DruckDlg->CB1->isHidden());
    DruckDlg->CancelBtnClick();
    Einstellungen.ModulGeometrie = true; // no geometry info table to print
    DruckDlg->Bereite(TDruckauftrag{});
    EXPECT_TRUE(DruckDlg->CB1->isHidden());
    DruckDlg->CancelBtnClick();
    {
        // In the geometry module the option depends on whether this service exists. An empty list
        // is enough, and the block removes the replacement again.
        const TDienstErsatz<QList<QStringList>()> infotabelle(&TDienste::Form23_Tabelle,
                                                               [] { return QList<QStringList>(); });
        DruckDlg->Bereite(TDruckauftrag{});
        EXPECT_FALSE(DruckDlg->CB1->isHidden()) << "the geometry info table";
        DruckDlg->CancelBtnClick();
    }
    TDruckauftrag ohneTabelle;
    // The job itself can rule the table out, even in a module that has one.
    ohneTabelle.cb1Sichtbar = false;
    Einstellungen.ModulGeometrie = false;
    DruckDlg->Bereite(ohneTabelle);
    EXPECT_TRUE(DruckDlg->CB1->isHidden());
    DruckDlg->CancelBtnClick();
}

TEST_F(DruckMitTabelle, GeometryLayoutPrintsTheInfoTableAtTheFirstTablePosition)
{
    const TDienstErsatz<QList<QStringList>()> infotabelle(&TDienste::Form23_Tabelle, [] {
        // Four equal rows of four cells, the size that the edge probes below rely on.
        return QList<QStringList>(4, QStringList{QStringLiteral("Form"), QStringLiteral("Dreieck"), {}, {}});
    });
    const std::vector<QImage> seiten = DruckeAufBilder({false, true, false, true});
    ASSERT_EQ(seiten.size(), 1u);
    const QImage &s = seiten[0];
    // Graph 2 .. 12 cm from the top, no title: the table from 2 + 10 + 1.5 cm, cells of
    // 39 x 21 points at 1.3, all four columns.
    const double oben = 13.5, zelle = 39 * 1.3 / 72 * 2.54, hoehe = 21 * 1.3 / 72 * 2.54;
    // At 1.3 a cell is 1.79 cm wide and 0.96 cm high, so the table ends at about 9.05 cm on the
    // right and 17.35 cm at the bottom.
    EXPECT_TRUE(DunkelNahe(s, Px(1.9), Px(oben + hoehe)));
    EXPECT_TRUE(DunkelNahe(s, Px(1.9 + 4 * zelle), Px(oben + hoehe))) << "its right edge after 4 columns";
    EXPECT_TRUE(DunkelNahe(s, Px(1.9), Px(oben + 4 * hoehe - 0.1))) << "four rows";
    EXPECT_FALSE(DunkelNahe(s, Px(1.9 + 5 * zelle), Px(oben + hoehe)));
    EXPECT_FALSE(DunkelNahe(s, Px(1.9), Px(oben + 5 * hoehe + 0.2)));

    // Without the table window nothing is printed there.
    const TDienstErsatz<QList<QStringList>()> ohne(&TDienste::Form23_Tabelle, {});
    // The empty function stands for a missing service. It lies over the first replacement and is
    // undone before it, as locals are destroyed in reverse order.
    EXPECT_FALSE(DunkelNahe(DruckeAufBilder({false, true, false, true})[0], Px(1.9), Px(oben + hoehe)));
}

} // namespace
