/*
 * Checks the graph window's controls for the two tree diagrams: sliders for the layout, edits for
 * the start point, orientation buttons, the trial count and the path mark. The page selected in
 * the main window decides which tree a control writes to: Baumdiagramm on "Urne", Baumdiagramm2 on
 * "Baum", and neither on a distribution page. The tests therefore select a page, move a control
 * and compare both global trees. Orientation and trial count on "Urne" also have to agree with the
 * main window's own controls.
 */
#include "stochastics/graph_tree_controls.h"

#include "distribution_fixture.h"
#include "document/document_globals.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "stochastics/stochastics_services.h"
#include "stochastics/urn_page.h"
#include "support/both_windows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

// Starts a test on the page "Urne" with a freshly reset tree. Both trees are global and are
// changed freely by the tests, so they are saved and restored here.
class GrafikBaumreglerTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        // The copies are taken before the windows exist, because building the windows and
        // resetting the tree can already change the globals.
        Verteilungstest::SetUp();
        m_baum = Baumdiagramm;
        m_baum2 = Baumdiagramm2;
        m_texte = Sprachtexte;
        m_frage = FrageZuruecksetzen;
        FuelleSprachtexte(LiesSprachliste(0));
        FrageZuruecksetzen = [](const QString &) { return false; };
        ErzeugeBeideFenster(false);
        InstalliereStochastikDienste();
        Form1->TabSet1->setCurrentIndex(2);
        ASSERT_NE(Verteilungsseiten(), nullptr);
        // Reset and refresh run through the installed services, so they have to follow
        // InstalliereStochastikDienste. The reset supplies the known start values the tests count
        // on, such as 5,5 in Editox.
        Rufe(Dienste().SetzeZurueckBaumdiagramm);
        Rufe(Dienste().AktualisiereBaumdiagramm);
        WaehleStochastikseite(sUrne, nullptr);
    }
    void TearDown() override
    {
        // The windows are deleted before the trees and texts are written back, so none of their
        // controls can act on the restored values.
        LoescheBeideFenster();
        FrageZuruecksetzen = m_frage;
        Sprachtexte = m_texte;
        Baumdiagramm2 = m_baum2;
        Baumdiagramm = m_baum;
        Verteilungstest::TearDown();
    }

    template <typename T>
    static T *G(const char *name)
    {
        // Searches the whole graph window, unlike a search within one page, as the tree controls
        // are addressed here by name alone. A missing control is recorded as a failure and
        // returned as null.
        T *w = Graphik->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

private:
    // Both trees are kept as full copies, since the tests change layout, start points, orientation
    // and trial count.
    TBaumDiagramm m_baum, m_baum2;
    std::array<QString, SprachtexteAnzahl> m_texte;
    std::function<bool(const QString &)> m_frage;
};

TEST_F(GrafikBaumreglerTest, SlidersLayOutTheTreeOfThePage)
{
    // The defaults give the default layout.
    for (auto [name, wert] : {std::pair{"TrackBar11", 14}, {"TrackBar12", 11}, {"TrackBar10", 10}, {"TrackBar4", 0}}) {
        QSlider *s = G<QSlider>(name);
        // QSlider does not emit valueChanged when the value stays the same, so a slider already at
        // its default would do nothing. It is moved one step away first: 14 goes by way of 13, and
        // 0 by way of 1.
        s->setValue(wert == 0 ? 1 : wert - 1);
        s->setValue(wert);
    }
    TBaumDiagramm &b = Baumdiagramm;
    EXPECT_DOUBLE_EQ(b.schritty, 1.0);
    EXPECT_DOUBLE_EQ(b.schrittx, 2.0);
    EXPECT_DOUBLE_EQ(b.rady, 0.275);
    EXPECT_DOUBLE_EQ(b.radx, 0.275);

    // TrackBar4 widens the node and leaves its height alone.
    G<QSlider>("TrackBar4")->setValue(5);
    EXPECT_DOUBLE_EQ(b.rady, 0.275);
    EXPECT_DOUBLE_EQ(b.radx, 0.775);
    // TrackBar10 changes both.
    G<QSlider>("TrackBar10")->setValue(17);
    EXPECT_DOUBLE_EQ(b.rady, 0.1);
    EXPECT_DOUBLE_EQ(b.radx, 0.6);
    // The reset button returns to the default mark.
    G<QToolButton>("ButtonVergr")->click();
    EXPECT_EQ(G<QSlider>("TrackBar10")->value(), 10);
    EXPECT_DOUBLE_EQ(b.rady, 0.275);

    // On "Baum" the designer tree follows, the urn tree keeps its layout.
    WaehleStochastikseite(sBaum, nullptr);
    // A copy and not a reference, so that it still holds the old layout after the slider has
    // moved.
    const TBaumDiagramm urne = Baumdiagramm;
    G<QSlider>("TrackBar12")->setValue(3);
    EXPECT_DOUBLE_EQ(Baumdiagramm2.schrittx, 4.0);
    EXPECT_DOUBLE_EQ(Baumdiagramm.schrittx, urne.schrittx);
}

TEST_F(GrafikBaumreglerTest, OnDistributionPagesTheSlidersWriteNothing)
{
    WaehleStochastikseite(sBin, nullptr);
    // Both trees are copied while the distribution page is already selected, so a change made by
    // the page switch itself is not counted against the sliders.
    const TBaumDiagramm urne = Baumdiagramm, baum = Baumdiagramm2;
    for (const char *name : {"TrackBar11", "TrackBar12", "TrackBar10", "TrackBar4"}) {
        QSlider *s = G<QSlider>(name);
        // Goes to the end of the range where the slider is not yet standing, so the value really
        // changes and the signal is sent.
        s->setValue(s->value() == s->minimum() ? s->maximum() : s->minimum());
    }
    for (const TBaumDiagramm *paar : {&urne, &baum}) {
        // The address of the copy tells which live tree it belongs to. The values must be exactly
        // equal, as nothing may have been computed anew.
        const TBaumDiagramm &jetzt = paar == &urne ? Baumdiagramm : Baumdiagramm2;
        EXPECT_EQ(jetzt.schrittx, paar->schrittx);
        EXPECT_EQ(jetzt.schritty, paar->schritty);
        EXPECT_EQ(jetzt.radx, paar->radx);
        EXPECT_EQ(jetzt.rady, paar->rady);
    }
}

TEST_F(GrafikBaumreglerTest, StartPointEditsTakeEitherSeparator)
{
    const QColor gruen = QColor(0xE6, 0xFF, 0xC8), rosa = QColor(0xFF, 0xE6, 0xC8);
    // The edits show the urn tree also when they came after its last refresh.
    EXPECT_EQ(G<QLineEdit>("Editox")->text(), QStringLiteral("5,5"));
    EXPECT_EQ(G<QLineEdit>("Edit10")->text(), QString::number(Baumdiagramm.Simulationsversuche));
    QLineEdit *lx = G<QLineEdit>("Editlx");
    lx->setText(QStringLiteral("3.5"));
    EXPECT_EQ(lx->text(), QStringLiteral("3,5"));
    // Replacing the point rewrites the text, which could move the cursor. After three characters
    // it must still stand at the end, so that typing can go on.
    EXPECT_EQ(lx->cursorPosition(), 3);
    EXPECT_DOUBLE_EQ(Baumdiagramm.startlinksx, 3.5);
    EXPECT_EQ(lx->palette().color(QPalette::Base), gruen);

    QLineEdit *oy = G<QLineEdit>("Editoy");
    const double vorher = Baumdiagramm.startobeny;
    // Two separators or a letter make the input invalid: the edit turns pink and the tree keeps
    // its last valid value.
    for (const char *falsch : {"1,2,3", "1.2.3", "x"}) {
        oy->setText(QString::fromLatin1(falsch));
        EXPECT_EQ(oy->palette().color(QPalette::Base), rosa) << falsch;
        EXPECT_DOUBLE_EQ(Baumdiagramm.startobeny, vorher) << falsch;
    }
    oy->setText(QStringLiteral("-2,25"));
    EXPECT_DOUBLE_EQ(Baumdiagramm.startobeny, -2.25);

    // In English the comma becomes the point.
    SetDecimalSeparator(QLatin1Char('.'));
    G<QLineEdit>("Editly")->setText(QStringLiteral("1,5"));
    EXPECT_EQ(G<QLineEdit>("Editly")->text(), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(Baumdiagramm.startlinksy, 1.5);

    // While an example loads nothing is touched.
    Form1->beispielmode = true;
    // 7.5 would be a valid input, so the flag alone keeps it out of the tree.
    G<QLineEdit>("Editox")->setText(QStringLiteral("7.5"));
    Form1->beispielmode = false;
    EXPECT_NE(Baumdiagramm.startobenx, 7.5);
}

TEST_F(GrafikBaumreglerTest, OrientationFollowsTheTreeOfThePage)
{
    // "Urne": the main window's radio of the same name is checked and its handler runs.
    G<QRadioButton>("Radiosenkrecht")->click();
    EXPECT_FALSE(Baumdiagramm.waagerecht);
    EXPECT_TRUE(Urnenseite()->Radiosenkrecht->isChecked());
    EXPECT_FALSE(Form1->AktualBaummwaag);
    // Editlx is the start point for the horizontal tree and is hidden for the vertical one.
    // isVisibleTo asks whether it would show if the graph window did, so the window need not be
    // open.
    EXPECT_FALSE(G<QLineEdit>("Editlx")->isVisibleTo(Graphik));

    // "Baum": the designer tree turns, the urn tree stays.
    WaehleStochastikseite(sBaum, nullptr);
    // Set to vertical beforehand, so that the click on the horizontal button has a change to make.
    Baumdiagramm2.waagerecht = false;
    G<QRadioButton>("Radiowaagerecht")->click();
    EXPECT_TRUE(Baumdiagramm2.waagerecht);
    EXPECT_FALSE(Baumdiagramm.waagerecht);
    EXPECT_TRUE(G<QLineEdit>("Editlx")->isVisibleTo(Graphik));
    EXPECT_FALSE(G<QLineEdit>("Editox")->isVisibleTo(Graphik));
    // The two size buttons swap their hints with the orientation; the tooltip is the short part.
    EXPECT_EQ(G<QToolButton>("Buttonhoch")->toolTip(), Sprachtext(1613));
    EXPECT_EQ(G<QToolButton>("ButtonQuer")->toolTip(), Sprachtext(1612));
    G<QRadioButton>("Radiosenkrecht")->click();
    EXPECT_EQ(G<QToolButton>("Buttonhoch")->toolTip(), Sprachtext(1612));
    EXPECT_EQ(G<QToolButton>("ButtonQuer")->toolTip(), Sprachtext(1613));
}

TEST_F(GrafikBaumreglerTest, TrialCountReachesTheMainWindow)
{
    QLineEdit *e = G<QLineEdit>("Edit10");
    EXPECT_TRUE(e->isVisibleTo(Graphik));
    const int vorher = Baumdiagramm.Simulationsversuche;
    // 0 and 1000002 lie directly outside the accepted range, whose upper end 1000001 is tested
    // below. Rejected input colours the edit and leaves the count alone.
    for (const char *falsch : {"0", "1000002", "-5", "zehn"}) {
        e->setText(QString::fromLatin1(falsch));
        EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xFF, 0xE6, 0xC8)) << falsch;
        EXPECT_EQ(Baumdiagramm.Simulationsversuche, vorher) << falsch;
    }
    e->setText(QStringLiteral("1000001"));
    // The value passes through the main window's Edit13, so the edit there and the tree must both
    // show it.
    EXPECT_EQ(Urnenseite()->Edit13->text(), QStringLiteral("1000001"));
    EXPECT_EQ(Baumdiagramm.Simulationsversuche, 1000001);
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xE6, 0xFF, 0xC8));

    // The main window's edit writes back.
    Urnenseite()->Edit13->setText(QStringLiteral("250"));
    EXPECT_EQ(e->text(), QStringLiteral("250"));

    // "Start" and the count belong to the page "Urne".
    WaehleStochastikseite(sBaum, nullptr);
    EXPECT_FALSE(e->isVisibleTo(Graphik));
    EXPECT_FALSE(G<QToolButton>("SpeedButton129")->isVisibleTo(Graphik));
}

} // namespace

namespace {

TEST_F(GrafikBaumreglerTest, CurrentPathMarkBelongsToTheDesignerTree)
{
    WaehleStochastikseite(sBaum, nullptr);
    auto *aktuell = G<QCheckBox>("CheckBox7");
    EXPECT_TRUE(aktuell->isVisibleTo(Graphik));
    // The start value is read and not assumed; the click must turn it round in the tree and in the
    // check box alike.
    const bool vorher = Baumdiagramm2.aktuellerPfad;
    aktuell->click();
    EXPECT_EQ(Baumdiagramm2.aktuellerPfad, !vorher);
    EXPECT_EQ(aktuell->isChecked(), !vorher);
    WaehleStochastikseite(sUrne, nullptr);
    EXPECT_FALSE(aktuell->isVisibleTo(Graphik));
}

} // namespace
