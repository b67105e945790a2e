// The dialogs the start leaves to their first use: built after the start, each is the dialog the
// start used to build with every other form (same controls, captions, states, places, fonts and
// colours), in both languages and in another module.
#include "dialog_picture.h"
#include "program_start_fixture.h"

namespace {

constexpr const char *kSpaeteDialoge[] = {"VieleckDlg", "ViereckDlg", "DreieckDlg", "WinkelDlg", "KreisbogenDlg"};

class FormBeiBedarf : public Programmstarttest
{
protected:
    // The program as its start builds it (ErzeugeFormulare), after the same fresh state as
    // Starte, which builds every form at once.
    void StarteMitSpaetenFormen()
    {
        SetzeFrischenZustand();
        ErzeugeFormulare({});
        SplashBeendet = true;
        Laufe();
    }

    // The dialogs' pictures after `schritt` ran on the started program.
    std::vector<QStringList> Abbilder(bool alleSofort, const std::function<void()> &schritt)
    {
        alleSofort ? Starte() : StarteMitSpaetenFormen();
        schritt();
        std::vector<QStringList> bilder;
        for (const char *name : kSpaeteDialoge) {
            QWidget *dialog = GibFormular(QLatin1String(name));
            EXPECT_TRUE(dialog) << name;
            bilder.push_back(dialog ? Dialogabbild(dialog) : QStringList());
        }
        Beende();
        return bilder;
    }

    void Vergleiche(const std::function<void()> &schritt, const char *wo)
    {
        const std::vector<QStringList> sofort = Abbilder(true, schritt);
        const std::vector<QStringList> spaet = Abbilder(false, schritt);
        for (std::size_t i = 0; i < std::size(kSpaeteDialoge); ++i) {
            SCOPED_TRACE(std::string(wo) + " " + kSpaeteDialoge[i]);
            ASSERT_EQ(spaet[i].size(), sofort[i].size());
            for (qsizetype z = 0; z < sofort[i].size(); ++z)
                EXPECT_EQ(spaet[i][z].toStdString(), sofort[i][z].toStdString());
        }
    }
};

TEST_F(FormBeiBedarf, TheStartLeavesThePolygonDialogsToTheirFirstUse)
{
    StarteMitSpaetenFormen();
    for (const char *name : kSpaeteDialoge) {
        EXPECT_FALSE(GibFormularFallsGebaut(QLatin1String(name))) << name;
        EXPECT_TRUE(FormularVorhanden(QLatin1String(name))) << name;
    }
    EXPECT_TRUE(GibFormular(QStringLiteral("DreieckDlg")));
    EXPECT_TRUE(GibFormularFallsGebaut(QStringLiteral("DreieckDlg")));
    EXPECT_FALSE(GibFormularFallsGebaut(QStringLiteral("ViereckDlg")));
}

TEST_F(FormBeiBedarf, ADialogBuiltOnFirstUseIsTheDialogTheStartBuilt)
{
    Vergleiche([] {}, "after the start");
    Vergleiche([] { Form1->english1Click(Form1); }, "in English");
    Vergleiche([] { Klicke(mGeometrie); }, "in plane geometry");
    Vergleiche([] { Klicke(m3DGeometrie); }, "in 3D geometry");
}

} // namespace
