/*
 * Tests the main window and the graph window as a pair: module tabs, the layout of the drawing
 * area, docking, the inch scale, the mark for an outdated fractal picture, help pages and the
 * total reset. The tests drive real widgets through globals such as Form1 and Graphik, then read
 * the outcome back from widgets, globals or files. The fixture redirects the settings folder and
 * resets the settings before it creates the windows, and destroys the windows before it gives the
 * folder up. The reset tests extend it with their own subfolder, four empty files and a
 * confirmation dialog.
 */
#include "support/both_windows.h"
#include "document/document_globals.h"
#include "formula/angle_mode.h"
#include "formula/function_object.h"
#include "platform/bitmap.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Fenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Option changes write the settings file: keep it away from the user's folder.
        SetzeEinstellungsOrdner(ordner.path());
        // Settings and language are globals that outlive a test, so both are set back before the
        // windows are created. The expected texts, such as "Funktionen", are those of language 0.
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        ErzeugeBeideFenster(true);
    }
    void TearDown() override
    {
        // The windows go first, while the settings folder is still the temporary one, so a write
        // during their destruction cannot reach the user's folder.
        LoescheBeideFenster();
        SetzeEinstellungsOrdner(QString());
    }
    // googletest builds a new fixture object for each test, so each gets an empty folder, which is
    // removed after TearDown.
    QTemporaryDir ordner;
};

TEST_F(Fenster, MainWindowHasTheSevenModuleTabs)
{
    // A wrong count ends the test here, because the lines below read tabs up to index 6.
    ASSERT_EQ(Form1->TabSet1->count(), ModulAnzahl);
    EXPECT_EQ(Form1->TabSet1->tabText(0), QStringLiteral("Funktionen"));
    EXPECT_EQ(Form1->TabSet1->tabText(5), QStringLiteral("3D Geometrie"));
    EXPECT_EQ(Form1->TabSet1->tabText(6), QStringLiteral("Fraktale"));
    EXPECT_EQ(Form1->TabSet1->objectName(), QStringLiteral("TabSet1"));
    EXPECT_EQ(GibModulQFarbe(0), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(GibModulQFarbe(6), QColor(0xFF, 0xCD, 0xCD));
}

TEST_F(Fenster, FunctionRowsExistWithTheFirstAsCurrentRow)
{
    // Rows count from 1. The fatal assertion stops the test before a null row is dereferenced
    // below.
    for (int zeile = 1; zeile <= 13; ++zeile)
        ASSERT_NE(Funktionszeilen[zeile], nullptr) << zeile;
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[1]);
    EXPECT_EQ(Funktionszeilen[13]->GibGleichung(), QStringLiteral("f(x) = 0"));
    EXPECT_EQ(AktuelleFunktion->GibGleichung(), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(FunktionYneu->GibGleichung(), QStringLiteral("yneu(x,y,cx,cy) = 2*x*y+cy"));
    EXPECT_TRUE(Startdatei.isEmpty());
    EXPECT_EQ(Zweitgleichungen[9].mitte, QStringLiteral("y(t) = t"));
    EXPECT_EQ(Plot3dSpeicher.MouseAction, 7);
}

TEST_F(Fenster, AngleButtonGivesDegreesInTheModulesOfTheRule)
{
    EXPECT_FALSE(DegreesApply());
    Form1->Bog->setChecked(true);
    EXPECT_TRUE(DegreesApply());
    // Bog stays checked through both switches: the module alone turns degrees off here and on
    // again in mDaten.
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    EXPECT_FALSE(DegreesApply());
    Form1->TabSet1->setCurrentIndex(mDaten);
    EXPECT_TRUE(DegreesApply());
}

TEST_F(Fenster, DrawingAreaKeepsTheAspectAndThePicturesFollowIt)
{
    const QRect box = Graphik->PaintBox1->geometry();
    ASSERT_GE(box.width(), 25);
    ASSERT_GE(box.height(), 25);
    // v1 is the upper extent and v2 the lower, so the height is v1 - v2. With u from -6 to 7 and v
    // from 7 to -2 the ratio is 13 / 9, about 1.44; the tolerance absorbs rounding to whole
    // pixels.
    const double erwartet = double(Graphik->u2 - Graphik->u1) / (Graphik->v1 - Graphik->v2);
    EXPECT_NEAR(double(box.width()) / box.height(), erwartet, 0.02);
    EXPECT_EQ(QSize(Bildschirmbitmap->Width(), Bildschirmbitmap->Height()), box.size());
    EXPECT_EQ(QSize(Zeichenbitmap->Width(), Zeichenbitmap->Height()), box.size());
    // rechts and unten are the last pixel indices, not sizes: a box 651 wide gives rechts 650.
    EXPECT_EQ(Graphik->rechts, box.width() - 1);
    EXPECT_EQ(Graphik->unten, box.height() - 1);
    // The scale bar hangs under the box's right edge.
    EXPECT_EQ(Graphik->Shape6->geometry().right(), box.right());
}

TEST_F(Fenster, ResizeOffDropsTheCall)
{
    const QRect vorher = Graphik->PaintBox1->geometry();
    Graphik->resizeoff = true;
    // The new width has to differ from the old one, or the unchanged geometry would prove nothing.
    // The same call with resizeoff cleared then shows that these extents do move the box.
    Graphik->u2 = Graphik->u1 + 30;
    Graphik->GraphikResize(Graphik);
    EXPECT_EQ(Graphik->PaintBox1->geometry(), vorher);
    Graphik->resizeoff = false;
    Graphik->GraphikResize(Graphik);
    EXPECT_NE(Graphik->PaintBox1->geometry(), vorher);
}

TEST_F(Fenster, DamagedExtentsFallBackAndTheRedrawGoesOn)
{
    // Width 4 - 4 = 0 and height -3 - 5 = -8: neither gives a usable aspect ratio. The test asks
    // only for correctly ordered extents afterwards, not for particular values.
    Graphik->u1 = 4;
    Graphik->u2 = 4;
    Graphik->v1 = -3;
    Graphik->v2 = 5;
    Graphik->GraphikResize(Graphik);
    EXPECT_LT(Graphik->u1, Graphik->u2);
    EXPECT_GT(Graphik->v1, Graphik->v2);
    EXPECT_GE(Graphik->PaintBox1->width(), 25);
    EXPECT_EQ(QSize(Bildschirmbitmap->Width(), Bildschirmbitmap->Height()),
              Graphik->PaintBox1->size());
}

TEST_F(Fenster, GraphWindowDocksAtTheRightOfTheMainWindow)
{
    Form1->move(40, 30);
    const QRect haupt = Form1->frameGeometry();
    // left + width is the first column beyond the frame, so the + 2 leaves a gap of two pixels: a
    // frame at 40 that is 800 wide puts the graph window at 842.
    EXPECT_EQ(Graphik->pos(), QPoint(haupt.left() + haupt.width() + 2, haupt.top()));

    // Docking off: moving the main window moves nothing else; the option is saved at once.
    Form1->Grafikfenster1Click(Form1);
    EXPECT_TRUE(Form1->DockingAus());
    EXPECT_EQ(Einstellungen.DockingAus, 1);
    EXPECT_FALSE(Form1->Grafikfenster2->isChecked());
    EXPECT_TRUE(QFile::exists(EinstellungsPfad(EinstellungsDateiName)));
    const QPoint platz = Graphik->pos();
    Form1->move(60, 50);
    EXPECT_EQ(Graphik->pos(), platz);
    Form1->Grafikfenster2Click(Form1);
    EXPECT_FALSE(Form1->DockingAus());
}

TEST_F(Fenster, InchModeDoublesTheScaleBar)
{
    const int zentimeter = Graphik->Shape6->width();
    Form1->cm->setChecked(false);
    Form1->inch->setChecked(true);
    Graphik->GraphikResize(Graphik);
    EXPECT_DOUBLE_EQ(Graphik->zollfaktor, 1.27);
    // The bar takes a factor of 2 and zollfaktor the remaining 1.27; together they give 2.54, the
    // centimetres in an inch.
    EXPECT_EQ(Graphik->Shape6->width(), 2 * zentimeter);
    EXPECT_EQ(Graphik->cm3->text(), QStringLiteral("1 inch"));
}

// The four per-user files in the per-user folder of the test mode.
class Totalreset : public Fenster
{
protected:
    void SetUp() override
    {
        // Must come first: the base SetUp points the settings at ordner itself and would undo the
        // subfolder set below.
        Fenster::SetUp();
        // A folder of this test's own: test programs run in parallel and must not share one.
        benutzerordner = ordner.path() + QStringLiteral("/schulmathe");
        SetzeEinstellungsOrdner(benutzerordner);
        ASSERT_TRUE(QDir().mkpath(benutzerordner));
        for (const char *name : kNamen) {
            QFile datei(benutzerordner + QLatin1Char('/') + QLatin1String(name));
            // Opening for writing creates the empty file, but not its folder, hence the mkpath
            // before. The QFile closes at the end of each pass.
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        }
        BestaetigungDlg = new TBestaetigungDlg;
    }
    void TearDown() override
    {
        delete BestaetigungDlg;
        BestaetigungDlg = nullptr;
        Fenster::TearDown();
    }
    bool Vorhanden(const char *name) const
    {
        return QFile::exists(benutzerordner + QLatin1Char('/') + QLatin1String(name));
    }
    static constexpr const char *kNamen[] = {"schulmathe70.dat", "schulmathe70b.dat",
                                             "schulmathe80.dat", "schulmathe1.dat"};
    QString benutzerordner;
};

TEST_F(Totalreset, OnJaDeletesThreeFilesKeepsTheFirstRunDocumentAndCloses)
{
    Form1->ProStart->setChecked(true);
    // Queued before the call, because the dialog holds the call until it is answered; the timer
    // fires once the dialog's event loop runs.
    QTimer::singleShot(0, [] { BestaetigungDlg->OKBtn->click(); });
    Graphik->otalresetundbeenden1Click(Graphik);
    EXPECT_FALSE(Vorhanden("schulmathe70.dat"));
    EXPECT_FALSE(Vorhanden("schulmathe70b.dat"));
    EXPECT_FALSE(Vorhanden("schulmathe80.dat"));
    EXPECT_TRUE(Vorhanden("schulmathe1.dat"));
    EXPECT_TRUE(Einstellungen.OhneBeendenDialog);
    EXPECT_FALSE(Form1->ProStart->isChecked());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(Totalreset, AnyOtherAnswerKeepsEverything)
{
    QTimer::singleShot(0, [] { BestaetigungDlg->CancelBtn->click(); });
    Graphik->otalresetundbeenden1Click(Graphik);
    // Covers closing the dialog without a button, as Esc does in a QDialog. The first timer is
    // spent, so this run needs its own.
    QTimer::singleShot(0, [] { BestaetigungDlg->reject(); });
    Graphik->otalresetundbeenden1Click(Graphik);
    for (const char *name : kNamen)
        EXPECT_TRUE(Vorhanden(name)) << name;
    EXPECT_FALSE(Einstellungen.OhneBeendenDialog);
    EXPECT_TRUE(Form1->isVisible());
}

// A redraw stops a fractal drawing; in the fractal module it marks the picture out of date
// exactly while the picture is not the one the settings give at its size, and current again
// once it is; outside the module it leaves the mark alone.
TEST_F(Fenster, ARedrawMarksTheFractalPictureStaleWhileItIsNotTheSettingsOne)
{
    // The replaced service captures this by reference, so the loop changes its answer by
    // assignment. Declared before ersatz, it also outlives it.
    bool veraltet = false;
    const TDienstErsatz<bool()> ersatz(&TDienste::FraktalbildVeraltet, [&veraltet] { return veraltet; });
    const int modul = Form1->TabSet1->currentIndex();
    // Rows one and four differ only in the module: the same outdated picture raises the mark in
    // mFraktale and leaves it down in mFunktionen.
    const struct
    {
        int modul;
        bool veraltet, vorher, nachher; // out of date: the picture, the mark before and after
    } faelle[] = {
        {mFraktale, true, false, true},   {mFraktale, false, true, false},
        {mFraktale, false, false, false}, {mFunktionen, true, false, false},
        {mFunktionen, false, true, true},
    };
    for (const auto &f : faelle) {
        {
            // Switches the module without its change signal, so no connected handler can touch the
            // mark first. The inner block lifts the barrier before the redraw.
            const QSignalBlocker sperre(Form1->TabSet1);
            Form1->TabSet1->setCurrentIndex(f.modul);
        }
        veraltet = f.veraltet;
        // Neuzeichnen puts the mark up and Gezeichnet takes it down, which sets the state before
        // the redraw.
        if (f.vorher)
            Graphik->Neuzeichnen(Graphik);
        else
            Graphik->Gezeichnet(Graphik);
        // Cleared in every pass, so that a true value afterwards comes from this redraw and not
        // from the previous one.
        Form1->stop = false;
        Graphik->GraphikResize(Graphik);
        const std::string wo = "module " + std::to_string(f.modul) + (f.veraltet ? ", picture out of date" : ", picture current");
        EXPECT_EQ(Graphik->ZeichnenButton->text(), f.nachher ? QStringLiteral("Neu zeichnen") : QStringLiteral("Gezeichnet")) << wo;
        EXPECT_EQ(Graphik->RotPfeil->isHidden(), !f.nachher) << wo;
        EXPECT_TRUE(Form1->stop) << wo;
    }
    const QSignalBlocker sperre(Form1->TabSet1);
    Form1->TabSet1->setCurrentIndex(modul);
}

TEST_F(Fenster, TipPanelShowsOneImage)
{
    Graphik->tipps(2);
    EXPECT_EQ(Graphik->Label23->text(), QStringLiteral("Farben"));
    EXPECT_EQ(Graphik->Label20->text(), QStringLiteral("ändern mit"));
    EXPECT_EQ(Graphik->Label33->text(), QStringLiteral("Button"));
    EXPECT_FALSE(Graphik->ImageFarbe->isHidden());
    EXPECT_TRUE(Graphik->ImageFraktal->isHidden());
    Graphik->tipps(7);
    EXPECT_EQ(Graphik->Label23->text(), QStringLiteral("Farben"));
}

TEST_F(Fenster, TotalResetStopsWhenTheFolderCannotBeMade)
{
    // A file stands where the folder would have to be made.
    QFile sperre(ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // The parent of this path is a plain file, so creating the folder fails whatever rights the
    // test runs with.
    SetzeEinstellungsOrdner(ordner.filePath(QStringLiteral("datei/schulmathe")));
    // Called directly, without the confirmation dialog, which this fixture does not create.
    EXPECT_FALSE(Graphik->FuehreTotalresetAus());
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(Fenster, VideoHelpPageFollowsTheModule)
{
    EXPECT_EQ(Graphik->GibYoutubeSeite(), QStringLiteral("/bb3.html"));
    Form1->ksid4->setChecked(true);
    EXPECT_EQ(Graphik->GibYoutubeSeite(), QStringLiteral("/fe6.html"));
    // Switched through the graph window's own tab row, while the cases below use the main
    // window's. ksid4 is still checked, yet the fractal page wins.
    Graphik->TabSet1->setCurrentIndex(mFraktale);
    EXPECT_EQ(Graphik->GibYoutubeSeite(), QStringLiteral("/f_gra.html"));
    Form1->TabSet1->setCurrentIndex(mStochastik);
    // Pages count from 0 but the help files from 1, so index 3 expects stoch4.
    Form1->PageControlStochU1->setCurrentIndex(3);
    EXPECT_EQ(Graphik->GibYoutubeSeite(), QStringLiteral("/stoch4.html"));
    Form1->TabSet1->setCurrentIndex(mRaummodul);
    EXPECT_EQ(Graphik->GibYoutubeSeite(), QStringLiteral("/Rot5.html"));
}

} // namespace
