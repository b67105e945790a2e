#include "support/both_windows.h"
#include "axes/axis_panels.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "platform/fonts.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/label_dialog.h"
#include "windows/unit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr TColor kRosa = 0xC8E6FF;

TEST(Beschriftungsvorgaben, LabelsStartOnTheirPageAndRow)
{
    const TBeschrift eins = StandardBeschriftung(1, 7, false);
    EXPECT_DOUBLE_EQ(eins.ortx, 2.1);
    EXPECT_DOUBLE_EQ(eins.orty, 0.4);
    EXPECT_DOUBLE_EQ(eins.kortx, 0.6);
    EXPECT_DOUBLE_EQ(eins.korty, 6.8);
    EXPECT_EQ(eins.Schrift.size, 12);
    EXPECT_EQ(eins.Schrift.name, QStringLiteral("Tahoma"));
    EXPECT_TRUE(eins.vorne);
    EXPECT_TRUE(eins.verschiebbar);
    EXPECT_EQ(eins.Art, -1);
    const TBeschrift zehn = StandardBeschriftung(10, 7, true);
    EXPECT_DOUBLE_EQ(zehn.ortx, 3.1);
    EXPECT_DOUBLE_EQ(zehn.orty, 0.4);
    EXPECT_EQ(zehn.Schrift.name, QStringLiteral("Arial"));
    const TBeschrift letzte = StandardBeschriftung(27, 3, false);
    EXPECT_DOUBLE_EQ(letzte.ortx, 4.1);
    EXPECT_DOUBLE_EQ(letzte.orty, 8.4);
    EXPECT_DOUBLE_EQ(letzte.korty, 3 + 0.7 - 8.1);
    // Fields the dialog does not edit stay.
    TBeschrift alt;
    alt.Text = QStringLiteral("weg");
    alt.Farbe1 = 0x123456;
    alt.Rahmen = 3;
    const TBeschrift neu = StandardBeschriftung(2, 7, false, alt);
    EXPECT_TRUE(neu.Text.isEmpty());
    EXPECT_EQ(neu.Farbe1, 0x123456u);
    EXPECT_EQ(neu.Rahmen, 3);
}

TEST(Beschriftungsvorgaben, StartValuesKeepToTheirLimits)
{
    EXPECT_EQ(LiesStartwert(QStringLiteral("9999999"), 10000000), 9999999);
    EXPECT_EQ(LiesStartwert(QStringLiteral("-10000000"), 10000000), -10000000);
    for (const char *text : {"10000001", "-10000001", "1,5", "Pi", ""})
        EXPECT_FALSE(LiesStartwert(QString::fromLatin1(text), 10000000).has_value()) << text;
    EXPECT_EQ(LiesStartwert(QStringLiteral("100000000"), 100000000), 100000000);
}

class Beschriftungsfenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadApplicationFonts();
        gesichert_ = Dokument;
        ErzeugeBeideFenster(true);
        new TBeschriftungDlg;
        BeschriftungDlg->FormCreate(BeschriftungDlg);
    }
    void TearDown() override
    {
        delete BeschriftungDlg;
        delete EinheitXDlg;
        delete EinheitYDlg;
        LoescheBeideFenster();
        Dokument = gesichert_;
    }
    TDokument gesichert_;
};

TEST_F(Beschriftungsfenster, RowsEditTheLabelsOfTheirPage)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    d.TabControl1->setCurrentIndex(1);
    d.TextEdits[1]->setText(QStringLiteral("A<t>1</t>"));
    EXPECT_EQ(Beschriftungen[10].Text, QStringLiteral("A<t>1</t>"));
    EXPECT_TRUE(Beschriftungen[1].Text.isEmpty());
    d.Zeig[2]->click();
    EXPECT_EQ(Beschriftungen[11].id, 1);
    d.HintergrundWeiss[3]->click();
    EXPECT_FALSE(Beschriftungen[12].vorne);
    d.Groessen[1]->setCurrentIndex(14);
    d.ComboBox2Change(1);
    EXPECT_EQ(Beschriftungen[10].Schrift.size, 36);
    d.SpeedButton5Click(1);
    EXPECT_TRUE(Beschriftungen[10].Text.isEmpty());
    EXPECT_EQ(Beschriftungen[10].Schrift.size, 12);
    EXPECT_TRUE(d.TextEdits[1]->text().isEmpty());
}

TEST_F(Beschriftungsfenster, ServicesRefillAndReset)
{
    const TDienste gesichert = Dienste();
    InstalliereBeschriftungsdienste();
    Beschriftungen[3].Text = QStringLiteral("aus Datei");
    Rufe(Dienste().BeschriftungDlg_zeigeBeschr);
    EXPECT_EQ(BeschriftungDlg->TextEdits[3]->text(), QStringLiteral("aus Datei"));
    Graphik->v1 = 5;
    Rufe(Dienste().BeschriftungDlg_SpeedButton100Click);
    EXPECT_TRUE(Beschriftungen[3].Text.isEmpty());
    EXPECT_DOUBLE_EQ(Beschriftungen[1].korty, 5 + 0.7 - 0.9);
    BeschriftungDlg->TabControl1->setCurrentIndex(3);
    EXPECT_TRUE(BeschriftungDlg->Panel1->isVisibleTo(BeschriftungDlg));
    EXPECT_FALSE(BeschriftungDlg->Panel2->isVisibleTo(BeschriftungDlg));
    Dienste() = gesichert;
}

TEST_F(Beschriftungsfenster, StartValuesMoveTheAxesAndAreRecordedForTheModule)
{
    TBeschriftungDlg &d = *BeschriftungDlg;
    TGraphik &g = *Graphik;
    const int hoehe = g.v1 - g.v2;
    d.Starty->setText(QStringLiteral("9999999"));
    d.StartyChange(d.Starty);
    EXPECT_EQ(g.v2, 9999999);
    EXPECT_EQ(g.v1, 9999999 + hoehe);
    EXPECT_EQ(g.v22D, 9999999);
    d.Starty->setText(QStringLiteral("10000001"));
    d.StartyChange(d.Starty);
    EXPECT_EQ(GibHintergrund(d.Starty), kRosa);
    EXPECT_EQ(g.v2, 9999999);

    const int breite = g.u2 - g.u1;
    d.Startx->setText(QStringLiteral("-3"));
    d.StartxChange(d.Startx);
    EXPECT_EQ(g.u1, -3);
    EXPECT_EQ(g.u2, -3 + breite);
    EXPECT_EQ(g.u12D, -3);
}

} // namespace
