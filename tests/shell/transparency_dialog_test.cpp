/*
 * Checks the dialog that sets the transparency of the tool windows. A slider position becomes an
 * alpha value, moving the slider previews it on registered windows, OK stores it in the settings
 * and writes the file, and WendeStartDeckkraftAn applies the stored value at the start. Windows
 * are reached through the name they are registered under, so a test creates them before it moves
 * the slider.
 */
#include "shell/transparency_dialog.h"

#include "shell/program_start.h"
#include "shell_test_fixture.h"

#include <QDialog>
#include <QPushButton>
#include <QSlider>

namespace {

// A tool window with a transparency slider of its own (positions 120..255).
struct Werkzeugfenster
{
    // Registering comes last, when the window has its name and slider. The slider is a child of
    // fenster, which deletes it.
    Werkzeugfenster(const char *name, bool mitRegler)
    {
        fenster.setObjectName(QLatin1String(name));
        if (mitRegler) {
            regler = new QSlider(&fenster);
            regler->setObjectName(QStringLiteral("TrackBar2"));
            regler->setRange(120, 255);
            regler->setValue(255);
        }
        MeldeFormularAn(QLatin1String(name), &fenster);
    }
    QDialog fenster;
    QSlider *regler = nullptr;
};

class Transparenz : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        dialog = new TTransparDlg;
        dialog->FormCreate(dialog);
    }
    void TearDown() override
    {
        delete dialog;
        ShellTest::TearDown();
    }
    TTransparDlg *dialog = nullptr;
};

TEST_F(Transparenz, SliderPositionsGiveAlphaFrom130To255)
{
    // Each position adds 5 to 130: position 22 gives 130 + 110 = 240.
    EXPECT_EQ(DeckkraftVonReglerstellung(0), 130);
    EXPECT_EQ(DeckkraftVonReglerstellung(22), 240);
    EXPECT_EQ(DeckkraftVonReglerstellung(25), 255);
    dialog->TrackBar2->setValue(0);
    EXPECT_EQ(dialog->ti, 130);
    dialog->TrackBar2->setValue(25);
    EXPECT_EQ(dialog->ti, 255);
    EXPECT_DOUBLE_EQ(dialog->windowOpacity(), 1.0);
}

TEST_F(Transparenz, SliderPreviewsOnToolWindowsAndMovesTheirOwnSliders)
{
    Werkzeugfenster punkte("PunkteDlg", true);
    Werkzeugfenster sonderzeichen("Sonderz_Dlg", false);
    Werkzeugfenster formel("Formel_Dlg", true);  // has no slider that mirrors the alpha
    // Position 4 gives 130 + 20 = 150, an opacity of about 0.59.
    dialog->TrackBar2->setValue(4);
    EXPECT_EQ(punkte.regler->value(), 150);
    EXPECT_NEAR(punkte.fenster.windowOpacity(), 150 / 255.0, 0.01);
    EXPECT_DOUBLE_EQ(sonderzeichen.fenster.windowOpacity(), 1.0);  // not in the slider column
    EXPECT_NEAR(formel.fenster.windowOpacity(), 150 / 255.0, 0.01);
    EXPECT_EQ(formel.regler->value(), 255);
}

TEST_F(Transparenz, OkStoresWhatTheSliderShowsAndWritesTheSettings)
{
    Einstellungen.Deckkraft = 203;
    // Integer division loses the remainder: (203 - 130) / 5 = 14, and 130 + 14 * 5 = 200. OK
    // therefore stores 200 and not 203.
    dialog->TrackBar2->setValue((Einstellungen.Deckkraft - 130) / 5);
    dialog->OKBtnClick(dialog->OKBtn);
    EXPECT_EQ(Einstellungen.Deckkraft, 200);
    const QByteArray datei = LiesDatei(EinstellungsDateiName);
    ASSERT_EQ(datei.size(), TEinstellungen::Groesse);
    EXPECT_EQ(LiesEinstellungen(datei).Deckkraft, 200);
}

TEST_F(Transparenz, StartAppliesTheStoredAlphaUnlessOpaque)
{
    Werkzeugfenster punkte("PunkteDlg", true);
    Werkzeugfenster sonderzeichen("Sonderz_Dlg", false);
    Werkzeugfenster einheit("EinheitXDlg", false);  // only the slider reaches it

    Einstellungen.Deckkraft = 255;
    WendeStartDeckkraftAn();
    EXPECT_EQ(punkte.regler->value(), 255);
    EXPECT_DOUBLE_EQ(punkte.fenster.windowOpacity(), 1.0);

    // An alpha of 0 would make the windows invisible; it is replaced by 240, in the settings as
    // well as on the windows.
    Einstellungen.Deckkraft = 0;
    WendeStartDeckkraftAn();
    EXPECT_EQ(Einstellungen.Deckkraft, 240);
    EXPECT_EQ(punkte.regler->value(), 240);
    EXPECT_NEAR(sonderzeichen.fenster.windowOpacity(), 240 / 255.0, 0.01);
    EXPECT_DOUBLE_EQ(einheit.fenster.windowOpacity(), 1.0);
}

} // namespace
