// The whole start of the program into the module "Fraktale" (every form created in order, every
// subsystem's services installed): what the fractal panel shows first is what it shows after
// any later repaint.
#include "fractals/fractal_test_globals.h"
#include "shell/shell_test_fixture.h"

#include "app/service_installer.h"
#include "fractals/fractal_colour_panel.h"
#include "platform/fonts.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/start_state.h"
#include "shell/startup_completion.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

class Fraktalstart : public ShellTest
{
protected:
    // The fractal globals kept and restored as the fractal window tests do.
    struct Fraktalglobale : FraktalTestglobale
    {
        void TestBody() override {}
        using FraktalTestglobale::SetUp;
        using FraktalTestglobale::TearDown;
    };

    void SetUp() override
    {
        globale.SetUp();
        ShellTest::SetUp();
        LoadApplicationFonts();
        dienste = Dienste();
        InstalliereDienste();
        oeffner = OeffneDokument;
        OeffneDokument = [](const QString &) { return false; };
    }
    void TearDown() override
    {
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        BestaetigungDlg = nullptr; // made by the start's list, it does not clear its reference
        OeffneDokument = oeffner;
        Dienste() = dienste;
        ShellTest::TearDown();
        globale.TearDown();
    }
    void Starte()
    {
        for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge())
            if (eintrag.erzeuge)
                MeldeFormularAn(QString::fromLatin1(eintrag.klasse + 1), eintrag.erzeuge());
        QApplication::processEvents();
    }

    TDienste dienste;
    Fraktalglobale globale;
    std::function<bool(const QString &)> oeffner;
};

TEST_F(Fraktalstart, TheGradientBarAtStartShowsTheDensityOfThePanel)
{
    TEinstellungen e;
    e.ModulFraktale = true;
    SchreibeDatei(EinstellungsDateiName, SchreibeEinstellungen(e));
    Starte();
    ASSERT_TRUE(Form1);
    ASSERT_EQ(Form1->TabSet1->currentIndex(), 6);
    auto *balken = Form1->findChild<QLabel *>(QStringLiteral("GradientImage"));
    auto *dichte = Form1->findChild<QLineEdit *>(QStringLiteral("Edit2"));
    ASSERT_TRUE(balken && dichte);
    EXPECT_EQ(dichte->text(), QStringLiteral("60"));
    const QImage beimStart = balken->pixmap().toImage();
    ASSERT_FALSE(beimStart.isNull());
    GradientZeichnen();
    EXPECT_TRUE(balken->pixmap().toImage() == beimStart) << "the same cycles as after a repaint";
}

} // namespace
