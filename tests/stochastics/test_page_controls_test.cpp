#include "stochastics/test_page_controls.h"

#include "distribution_fixture.h"
#include "shell/services.h"
#include "stochastics/distribution_pages.h"
#include "support/both_windows.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

class TestseiteTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_waehle = WaehleVerteilungsfarbe;
        ErzeugeBeideFenster(false);
        ASSERT_NE(Verteilungsseiten(), nullptr);
        for (int i = 1; i <= 6; ++i)
            BerDaten[i].aktuell = false;
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        WaehleVerteilungsfarbe = m_waehle;
        Verteilungstest::TearDown();
    }

    template <typename T>
    static T *Element(const char *name)
    {
        return Form1->PanelStoch->findChild<T *>(QLatin1String(name));
    }

private:
    std::function<bool(QWidget *, TColor &)> m_waehle;
};

TEST_F(TestseiteTest, SwatchAsksOncePerActiveDistributionAndCancelKeepsTheSlot)
{
    BerDaten[1].aktuell = true;
    BerDaten[2].aktuell = true;
    const TColor vorher = BerDaten[1].HistoFarbe[3];
    int dialoge = 0;
    WaehleVerteilungsfarbe = [&](QWidget *, TColor &farbe) {
        ++dialoge;
        if (dialoge == 1)
            return false;
        farbe = 0x123456;
        return true;
    };
    auto *feld = Element<QFrame>("Shape12"); // histogram colour 3
    ASSERT_NE(feld, nullptr);
    const QPoint p(2, 2);
    QMouseEvent druck(QEvent::MouseButtonPress, p, feld->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(feld, &druck);
    EXPECT_EQ(dialoge, 2);
    EXPECT_EQ(BerDaten[1].HistoFarbe[3], vorher);
    EXPECT_EQ(BerDaten[2].HistoFarbe[3], TColor(0x123456));
    EXPECT_EQ(Farbfeldfarbe(feld), TColor(0x123456));

    // The line and area swatches write their own slots.
    FarbfeldMouseDown(Element<QFrame>("Shape34"));
    EXPECT_EQ(BerDaten[2].SenkrechtFarbeNorm[2], TColor(0x123456));
    FarbfeldMouseDown(Element<QFrame>("Shape29"));
    EXPECT_EQ(BerDaten[1].HistoFarbeNorm[3], TColor(0x123456));
}

TEST_F(TestseiteTest, ApproximationTabSetsHistogramFormOnTheTwinRecord)
{
    BerDaten[2].aktuell = true;
    BerDaten[5].HistoForm = 0;
    BerDaten[2].checkBereichNorm[1] = true;
    int tests = 0;
    TDienstErsatz<void()> ersatz(&TDienste::Edit64Change, [&] { ++tests; });
    TabSet6Click(1);
    EXPECT_EQ(BerDaten[2].HistoForm, 1);
    EXPECT_EQ(BerDaten[5].HistoForm, 1);
    EXPECT_TRUE(BerDaten[2].ZeigeFunk);
    EXPECT_FALSE(BerDaten[2].checkBereichNorm[1]);
    EXPECT_TRUE(BerDaten[2].checkSenkrechtNorm[3]);
    EXPECT_EQ(BerDaten[2].Testgenau, 1);
    EXPECT_EQ(tests, 1);
    EXPECT_TRUE(Element<QWidget>("Panel22")->property("gezeigt").toBool());
    // Records 4 to 6 have no partner.
    BerDaten[2].aktuell = false;
    BerDaten[5].aktuell = true;
    BerDaten[2].HistoForm = 1;
    TabSet6Click(0);
    EXPECT_EQ(BerDaten[5].HistoForm, 3);
    EXPECT_EQ(BerDaten[2].HistoForm, 1);
    EXPECT_FALSE(BerDaten[5].ZeigeFunk);
}

TEST_F(TestseiteTest, DirectionButtonsSetLabelsRegionsAndTestart)
{
    BerDaten[1].aktuell = true;
    BerDaten[1].testart = 2;
    BerDaten[3].testart = 2; // not active: untouched
    int tests = 0;
    TDienstErsatz<void()> ersatz(&TDienste::Edit64Change, [&] { ++tests; });
    struct TFall
    {
        const char *knopf, *niveau, *hypothese;
        bool rechts, links;
        int testart;
    };
    const TFall faelle[] = {
        {"RadioButton6", "α/2", ": p =", true, true, 0},
        {"RadioButton4", "α", ": p ≥", false, true, 1},
        {"RadioButton5", "α", ": p ≤", true, false, 2},
    };
    for (const TFall &f : faelle) {
        auto *b = Element<QRadioButton>(f.knopf);
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_EQ(Element<QLabel>("Label285")->text(), QString::fromUtf8(f.niveau)) << f.knopf;
        EXPECT_EQ(Element<QLabel>("Label288")->text(), QString::fromUtf8(f.niveau)) << f.knopf;
        EXPECT_EQ(Element<QLabel>("Label238")->text(), QString::fromUtf8(f.hypothese)) << f.knopf;
        EXPECT_EQ(Element<QWidget>("Panel24")->property("gezeigt").toBool(), f.rechts) << f.knopf;
        EXPECT_EQ(Element<QWidget>("Panel27")->property("gezeigt").toBool(), f.links) << f.knopf;
        EXPECT_EQ(BerDaten[1].testart, f.testart) << f.knopf;
    }
    EXPECT_EQ(BerDaten[3].testart, 2);
    EXPECT_EQ(tests, 3);
}

} // namespace
