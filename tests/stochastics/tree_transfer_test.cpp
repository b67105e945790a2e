/*
 * Sends the results of the urn simulation into the first two data sets and checks what arrives
 * there. The plain tests cover how path results become lists of text and how the row count selects
 * a grid size. The fixture tests push tables through the UebernehmeHistogramme service, then
 * switch sets or reread the grid to see that no pair is lost or revived. The last test runs the
 * whole way: simulate, transfer from the dialog, change the choice, and return to the urn with its
 * old extents.
 */
#include "urn_fixture.h"

#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "formula/data_set_curves.h"
#include "stochastics/tree_transfer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// Six result paths; paths 2 and 5 cannot happen.
TBaumDiagramm SechsPfade(int summe)
{
    TBaumDiagramm b;
    // Seven elements for six paths, as element 0 is not used.
    b.WKArray = QList<TSimulation>(7);
    const double wk[] = {0, 0.1, 0, 0.2, 0.3, 0, 0.4};
    const int treffer[] = {0, 1, 0, 3, 2, 0, 4};
    // Each entry holds the probability, whether the path is possible, and its hits. With summe 0
    // the hits are all 0, which is the state before any simulation.
    for (int j = 1; j <= 6; ++j)
        b.WKArray[j] = {wk[j], j != 2 && j != 5, summe > 0 ? treffer[j] : 0};
    b.AnzahlKisten = 4;
    b.summe = summe;
    return b;
}

TEST(Uebernahmetabelle, ValuesOfThePossiblePathsInOrder)
{
    const TBaumDiagramm b = SechsPfade(10);
    // taH and tah differ only in case: taH gives the hits, tah the hits divided by summe.
    // Impossible paths are left out, so paths 1, 3, 4 and 6 remain; path 3 has 3 hits of 10, hence
    // 3 and 0,3000. tanp multiplies the probability by summe: 0.1 * 10 gives 1,0000.
    EXPECT_EQ(Tabellenwerte(b, taH, QLatin1Char(',')), QStringList({"1", "3", "2", "4"}));
    EXPECT_EQ(Tabellenwerte(b, tah, QLatin1Char(',')), QStringList({"0,1000", "0,3000", "0,2000", "0,4000"}));
    EXPECT_EQ(Tabellenwerte(b, tap, QLatin1Char('.')), QStringList({"0.1000", "0.2000", "0.3000", "0.4000"}));
    EXPECT_EQ(Tabellenwerte(b, tanp, QLatin1Char(',')), QStringList({"1,0000", "2,0000", "3,0000", "4,0000"}));
    // Before any hit the relative frequencies are 0, not undefined.
    EXPECT_EQ(Tabellenwerte(SechsPfade(0), tah, QLatin1Char(',')), QStringList(4, QStringLiteral("0,0000")));

    const THistogrammUebernahme hp = BildeUebernahme(b, 0, QLatin1Char(','));
    EXPECT_EQ(hp.A.kopf, QStringLiteral("p(i)"));
    EXPECT_EQ(hp.B.kopf, QStringLiteral("h(i)"));
    const THistogrammUebernahme Hnp = BildeUebernahme(b, 1, QLatin1Char(','));
    EXPECT_EQ(Hnp.A.kopf, QStringLiteral("n*p(i)"));
    EXPECT_EQ(Hnp.B.kopf, QStringLiteral("H(i)"));
    // Counts the possible paths, not all six.
    EXPECT_EQ(Hnp.m, 4);
}

TEST(Uebernahmetabelle, SizeBands)
{
    // Each case is m, data rows, size index. Rows jump to the next band as soon as one is
    // exceeded: 20 stays at 20, 21 needs 50. Above 500 the rows follow m exactly while the index
    // stays at 4.
    const std::tuple<int, int, int> faelle[] = {
        {0, 20, 0}, {20, 20, 0}, {21, 50, 1}, {70, 70, 2}, {71, 100, 3}, {500, 500, 4}, {501, 501, 4}, {46656, 46656, 4}};
    for (const auto &[m, zeilen, index] : faelle) {
        EXPECT_EQ(Gittergroesse(m).datenzeilen, zeilen) << m;
        EXPECT_EQ(Gittergroesse(m).groessenindex, index) << m;
    }
}

class Uebernahme : public UrnenseiteTest
{
protected:
    void VorDenFenstern() override
    {
        // Saved before InstalliereDatendienste changes the services; TearDown writes these copies
        // back after the windows' own TearDown.
        m_dokument = Dokument;
        m_dienste = Dienste();
        for (int satz = 0; satz < 4; ++satz)
            m_statistik[size_t(satz)] = Stats(satz);
        m_kurven = GetDataSetCurves();
        InstalliereDatendienste();
    }
    void SetUp() override
    {
        UrnenseiteTest::SetUp();
        ASSERT_NE(GibDatenpanel().CheckBox67, nullptr);
    }
    void TearDown() override
    {
        UrnenseiteTest::TearDown();
        Dienste() = m_dienste;
        Dokument = m_dokument;
        for (int satz = 0; satz < 4; ++satz)
            Stats(satz) = m_statistik[size_t(satz)];
        SetDataSetCurves(m_kurven);
    }

    // A table of m rows 1..m with the values 0.5 + row (A) and row (B).
    static THistogrammUebernahme Tabelle(int m)
    {
        THistogrammUebernahme u;
        u.m = m;
        // Uses the real size rule, so that the rows and size index of a handmade table always fit
        // its m.
        const TGittergroesse g = Gittergroesse(m);
        u.datenzeilen = g.datenzeilen;
        u.groessenindex = g.groessenindex;
        u.A.kopf = QStringLiteral("p(i)");
        u.B.kopf = QStringLiteral("h(i)");
        for (int r = 1; r <= m; ++r) {
            u.A.werte << QString::number(r) + QStringLiteral(",5");
            u.B.werte << QString::number(r);
        }
        return u;
    }
    // Punkt[0] carries the column heading, so there is one pair fewer than elements.
    static int Paare(int satz) { return int(Datensaetze[satz].Punkt.size()) - 1; }
    TDatengitter &Gitter() { return *Form1->StringGrid1; }

    TDokument m_dokument;
    TDienste m_dienste;
    std::array<TCurveFit, 4> m_statistik;
    const DataSetCurves *m_kurven = nullptr;
};

TEST_F(Uebernahme, GridSizeAndSizeClassFollowTheTable)
{
    // The grid has one heading row on top of the data, so 20 pairs give 21 rows. The size list has
    // no entry above 500, and 501 pairs still show that one.
    const std::tuple<int, int, QString> faelle[] = {
        {20, 21, QStringLiteral(" 20")}, {500, 501, QStringLiteral("500")}, {501, 502, QStringLiteral("500")}};
    for (const auto &[m, zeilen, eintrag] : faelle) {
        Rufe(Dienste().UebernehmeHistogramme, Tabelle(m));
        EXPECT_EQ(Gitter().rowCount(), zeilen) << m;
        EXPECT_EQ(Form1->ComboBox6->currentText(), eintrag) << m;
        EXPECT_EQ(Paare(0), m) << m;
        EXPECT_EQ(Paare(1), m) << m;
        // The count stops at 500 although Punkt keeps all 501 pairs, so the two must not be used
        // for one another.
        EXPECT_EQ(Datensaetze[0].AnzahlDaten, std::min(m, 500)) << m;
        EXPECT_EQ(Datensaetze[1].AnzahlDaten, std::min(m, 500)) << m;
        EXPECT_EQ(Form1->TabSet2->currentIndex(), 0) << m;
        EXPECT_EQ(Form1->PageControl2->currentIndex(), 2) << m;
    }
}

TEST_F(Uebernahme, SetSwitchKeepsEveryPairAndNoOldRowComesBack)
{
    Rufe(Dienste().UebernehmeHistogramme, Tabelle(501));
    // Going to the other set and back refills the grid from the stored set, and the key handler
    // then reads the grid into the set. Row 501 survives only if neither direction stops at 500.
    Form1->TabSet2->setCurrentIndex(1);
    Form1->TabSet2->setCurrentIndex(0);
    StringGrid1KeyUp(); // a key typed into the grid reads it again
    EXPECT_EQ(Paare(0), 501);
    EXPECT_EQ(Datensaetze[0].Punkt[501].yStr, QStringLiteral("501,5"));

    // A smaller transfer after a larger one: the rows beyond it are gone for good.
    Rufe(Dienste().UebernehmeHistogramme, Tabelle(30));
    // Picks the largest size again, so the grid regains rows beyond 30. If any still held text of
    // the 501 pairs, the reread would bring them back.
    Form1->ComboBox6->setCurrentIndex(4);
    StringGrid1KeyUp();
    EXPECT_EQ(Paare(0), 30);
    Form1->TabSet2->setCurrentIndex(1);
    EXPECT_EQ(Paare(1), 30);
}

TEST_F(Uebernahme, ShowHistogramFromTheUrnAndBackToTheTree)
{
    Baumdiagramm.Simulationsversuche = 1000;
    s->SpeedButton129->click();
    TUebernahmeDlg &d = *UebernahmeDlg;
    const int m = Baumdiagramm.AnzahlKisten;
    ASSERT_GE(m, 2);
    // Extents chosen to be recognisable, set before the transfer because the way back has to
    // restore exactly these.
    Graphik->u1 = -3;
    Graphik->u2 = 9;
    Graphik->v1 = 6;
    Graphik->v2 = -2;

    // The module switch of the transfer closes the tool windows without the question.
    int fragen = 0;
    FrageZuruecksetzen = [&fragen](const QString &) {
        ++fragen;
        return true;
    };
    d.SpeedButton126->click();
    EXPECT_EQ(fragen, 0);
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 3);
    EXPECT_EQ(Graphik->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("i"));
    EXPECT_EQ(Graphik->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(), QStringLiteral("h<t>i</t>, p<t>i</t> (3D)"));
    const QStringList p = Tabellenwerte(Baumdiagramm, tap, QLatin1Char(','));
    const QStringList h = Tabellenwerte(Baumdiagramm, tah, QLatin1Char(','));
    ASSERT_EQ(Paare(0), m);
    ASSERT_EQ(Paare(1), m);
    EXPECT_EQ(Datensaetze[0].Punkt[0].yStr, QStringLiteral("p(i)"));
    // The lists start at 0 and the points at 1 after the heading, so the last point m belongs to
    // p[m - 1].
    EXPECT_EQ(Datensaetze[0].Punkt[m].yStr, p[m - 1]);
    EXPECT_EQ(Datensaetze[1].Punkt[1].yStr, h[0]);
    EXPECT_EQ(Datensaetze[0].HistoFarbe, 0x4000FFu);
    EXPECT_EQ(Datensaetze[1].HistoMuster, 1);
    EXPECT_EQ(Datensaetze[0].DreiD, 1);
    EXPECT_EQ(d.trageindex, 0);
    EXPECT_FALSE(d.SpeedButton126->isEnabled());
    EXPECT_TRUE(d.SpeedButton1->isEnabled());

    // In "Daten" the other choice transfers at once: n*p(i) into A, H(i) into B.
    d.RadioGroup1Items[1]->click();
    EXPECT_EQ(Datensaetze[0].Punkt[0].yStr, QStringLiteral("n*p(i)"));
    EXPECT_EQ(Datensaetze[0].Punkt[1].yStr, Tabellenwerte(Baumdiagramm, tanp, QLatin1Char(','))[0]);
    // Row 1 matches WKArray[1] only while path 1 is possible, because impossible paths take no
    // row.
    EXPECT_EQ(Datensaetze[1].Punkt[1].yStr, QString::number(Baumdiagramm.WKArray[1].Treffer));
    EXPECT_EQ(Graphik->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(), QStringLiteral("H<t>i</t>, n*p<t>i</t> (3D)"));

    // Closing in "Daten" asks; "Ja" goes back to the urn with the extents of before and the
    // dialog stays open.
    QString frage;
    FrageZuruecksetzen = [&frage](const QString &text) {
        frage = text;
        return true;
    };
    d.OKBtn->click();
    EXPECT_EQ(frage, Sprachtext(2032));
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 2);
    EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), int(sUrne));
    EXPECT_EQ(std::tuple(Graphik->u1, Graphik->u2, Graphik->v1, Graphik->v2), std::tuple(-3, 9, 6, -2));

    // In "Stochastik" the radio group only changes the next choice, and closing asks nothing.
    const QString vorher = Datensaetze[0].Punkt[0].yStr;
    d.RadioGroup1Items[0]->click();
    EXPECT_EQ(Datensaetze[0].Punkt[0].yStr, vorher);
    // Emptied so that a question asked by the second closing would show up.
    frage.clear();
    d.OKBtn->click();
    EXPECT_TRUE(frage.isEmpty());
    EXPECT_TRUE(d.isHidden());
}

} // namespace
