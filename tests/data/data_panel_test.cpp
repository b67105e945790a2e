/*
 * Drives the data panel through its real windows and checks what reaches the four data sets, the
 * fit objects and the controls. Input goes into the grid or a control, a handler runs either by
 * signal or by a direct call, and the test then reads the global document, the Stats objects or
 * rendered pixels. In Datensaetze[n].Punkt entry 0 holds the column headings, so a set with k
 * pairs has k + 1 entries, while Stats(n) counts number pairs from 0. The document, services and
 * colour chooser are process-wide, so the fixture saves them before building the windows and puts
 * them back after deleting them; the two plain tests do without it.
 */
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "data/data_sets.h"
#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "support/both_windows.h"
#include "support/mouse_clicks.h"
#include "windows/form_shape.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"
#include "formula/data_set_curves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Converts to Qt's colour type so that expected document colours can be compared with palette
// entries, tab text colours and grabbed pixels.
QColor Qt_(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Both windows with the data panel, on a copy of the document that is restored afterwards.
class Datenpanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copies are taken before the language, the services and the windows are set up,
        // because those steps and the tests themselves write to the same globals. A copy taken
        // later would carry one test's state into the next.
        dokument = Dokument;
        dienste = Dienste();
        for (int s = 0; s < 4; ++s)
            statistik[size_t(s)] = Stats(s);
        farbwahl = WaehleDatenfarbe;
        kurven = GetDataSetCurves();
        trenner = DecimalSeparator();
        WaehleSprache(0);
        InstalliereDatendienste();
        ErzeugeBeideFenster(false);
        // A fatal failure here skips the test body but still runs TearDown, so the tests can use
        // the panel's pointers without checking them again.
        ASSERT_NE(GibDatenpanel().CheckBox67, nullptr);
    }

    void TearDown() override
    {
        // The windows go first, while the document and services they were built on are still in
        // place. Anything the controls trigger while closing then hits the test's data and not the
        // restored state.
        LoescheBeideFenster();
        Dokument = dokument;
        Dienste() = dienste;
        for (int s = 0; s < 4; ++s)
            Stats(s) = statistik[size_t(s)];
        // Tests install lambdas that capture their own locals by reference. Those locals are gone
        // by now, so the chooser here and the address opener below must be replaced before
        // anything can call them.
        WaehleDatenfarbe = farbwahl;
        SetDataSetCurves(kurven);
        SetzeAdressOeffner(nullptr);
        SetDecimalSeparator(trenner);
    }

    // Dereferences the current main window, so it may be used only between SetUp and TearDown.
    TDatengitter &Gitter() { return *Form1->StringGrid1; }
    TDatenpanel &P() { return GibDatenpanel(); }

    // Types the rows into the grid (from row 1) and releases a key.
    void Tippe(const std::vector<std::pair<const char *, const char *>> &zeilen)
    {
        // Row 0 holds the headings and column 0 is not a data column, so x goes to column 1 and y
        // to column 2. Rows beyond the list keep their contents; a test that types twice has to
        // clear the grid in between.
        int r = 1;
        for (const auto &[x, y] : zeilen) {
            Gitter().SetzeZelle(r, 1, QString::fromUtf8(x));
            Gitter().SetzeZelle(r, 2, QString::fromUtf8(y));
            ++r;
        }
        // Setting cells from code is not a key press, so the handler is called by hand to have the
        // grid read into the current set. With an empty list this call is all that happens.
        StringGrid1KeyUp();
    }

    TDokument dokument;
    TDienste dienste;
    std::array<TCurveFit, 4> statistik;
    std::function<std::optional<TColor>(QWidget *, TColor)> farbwahl;
    // Held only to be handed back in TearDown; the fixture does not own the object.
    const DataSetCurves *kurven = nullptr;
    QChar trenner;
};

TEST_F(Datenpanel, EmptyGridKeepsOnlyTheHeadingsAndHidesAutoHistogram)
{
    Tippe({});
    const TDatenRecord &satz = Datensaetze[0];
    // The one remaining entry is the headings. The assertion is fatal because the next line
    // indexes into the list.
    ASSERT_EQ(satz.Punkt.size(), 1);
    EXPECT_EQ(satz.Punkt[0].xStr, QStringLiteral("x"));
    EXPECT_EQ(Stats(0).NumData(), 0);
    EXPECT_FALSE(satz.HistoNur);
    EXPECT_TRUE(P().CheckBox67->isHidden());
}

TEST_F(Datenpanel, ReReadTakesCompleteNumberRowsAndFillsTheFitObject)
{
    // Three of the six rows count: "1.5", "4" and "5". The row without a y, the one with both a
    // point and a comma in its number and the one with a letter are left out, which gives 3 pairs
    // plus the headings.
    Tippe({{"1.5", "2"}, {"3", ""}, {"1.234,5", "1"}, {"4", "1,25"}, {"x", "1"}, {"5", "7e1"}});
    const TDatenRecord &satz = Datensaetze[0];
    ASSERT_EQ(satz.Punkt.size(), 4);
    // The set stores the text with the decimal comma although a point was typed. Exponent notation
    // passes through unchanged.
    EXPECT_EQ(satz.Punkt[1].xStr, QStringLiteral("1,5"));
    EXPECT_EQ(satz.Punkt[2].yStr, QStringLiteral("1,25"));
    EXPECT_EQ(satz.Punkt[3].yStr, QStringLiteral("7e1"));
    // The grid keeps what was typed.
    EXPECT_EQ(Gitter().Zelle(1, 1), QStringLiteral("1.5"));
    ASSERT_EQ(Stats(0).NumData(), 3);
    EXPECT_DOUBLE_EQ(Stats(0).X(0), 1.5);
    // Index 2 is the third accepted pair, Punkt[3], whose text "7e1" is read as 70.
    EXPECT_DOUBLE_EQ(Stats(0).Y(2), 70);
    // Selecting another cell writes the normalised texts into the grid.
    StringGrid1SelectCell();
    EXPECT_EQ(Gitter().Zelle(1, 1), QStringLiteral("1,5"));
}

TEST_F(Datenpanel, ClassPairsOfferTheAutoHistogram)
{
    struct Fall {
        std::vector<std::pair<const char *, const char *>> paare;
        bool klassen;
    };
    // Neighbouring pairs with the same y form a class: (0|2),(3|2) is one from 0 to 3, (3|4),(4|4)
    // the next. The third case shows that a left-over pair does not prevent this, and the last
    // that "5" and "5,0" are compared as numbers.
    const Fall faelle[] = {
        {{{"0", "2"}, {"3", "2"}, {"3", "4"}, {"4", "4"}}, true},
        {{{"1", "5"}}, false},
        {{{"1", "5"}, {"2", "5"}, {"3", "7"}}, true},
        {{{"1", "5"}, {"2", "6"}}, false},
        {{{"1", "5"}, {"2", "5,0"}}, true},
    };
    for (const Fall &fall : faelle) {
        // Without this the second case, which has one row, would still find rows 2 to 4 of the
        // first case in the grid.
        Gitter().LeereWerte();
        Tippe(fall.paare);
        EXPECT_EQ(Datensaetze[0].HistoNur, fall.klassen) << fall.paare.size();
        EXPECT_EQ(!P().CheckBox67->isHidden(), fall.klassen);
    }
}

TEST_F(Datenpanel, SortExchangesEntriesAscendingByX)
{
    Tippe({{"2", "10"}, {"2", "20"}, {"1", "30"}});
    SpeedButton278Click();
    const TDatenRecord &satz = Datensaetze[0];
    ASSERT_EQ(satz.Punkt.size(), 4);
    EXPECT_EQ(satz.Punkt[1].yStr, QStringLiteral("30"));
    // Equal x values do not keep their typed order. Exchanging the first entry (2|10) with the
    // smallest (1|30) gives 1, 2, 2 with y 30, 20, 10; a stable sort would give 30, 10, 20.
    EXPECT_EQ(satz.Punkt[2].yStr, QStringLiteral("20"));
    EXPECT_EQ(satz.Punkt[3].yStr, QStringLiteral("10"));
    EXPECT_EQ(Gitter().Zelle(1, 2), QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(Stats(0).X(0), 1);
}

TEST_F(Datenpanel, GridCellsSurviveShrinkingAndDeleteClearsEveryRow)
{
    Form1->ComboBox6->setCurrentIndex(4);  // 500
    ComboBox6Change();
    // The grid has one row more than the chosen size, for the headings: 501 for 500 and 21 for 20.
    EXPECT_EQ(Gitter().rowCount(), 501);
    Gitter().SetzeZelle(300, 1, QStringLiteral("7"));
    Gitter().SetzeZelle(300, 2, QStringLiteral("8"));
    Form1->ComboBox6->setCurrentIndex(0);
    ComboBox6Change();
    EXPECT_EQ(Gitter().rowCount(), 21);
    StringGrid1KeyUp();
    // Row 300 lies outside the 21 rows now shown, so the re-read skips it and leaves the headings
    // alone, yet the grid still stores the cell's text.
    EXPECT_EQ(Datensaetze[0].Punkt.size(), 1);
    Form1->ComboBox6->setCurrentIndex(4);
    ComboBox6Change();
    StringGrid1KeyUp();
    EXPECT_EQ(Datensaetze[0].Punkt.size(), 2);  // the hidden row came back

    // Delete empties rows far beyond the ones shown, so none returns later.
    Gitter().SetzeZelle(12000, 1, QStringLiteral("1"));
    Gitter().SetzeZelle(12000, 2, QStringLiteral("1"));
    LoescheDatButClick();
    EXPECT_EQ(Datensaetze[0].AnzahlDaten, 500);
    // Raises the row count directly, past any size in the list, so that the re-read would pick up
    // row 12000 if Delete had left it filled.
    Gitter().setRowCount(12001);
    StringGrid1KeyUp();
    EXPECT_EQ(Datensaetze[0].Punkt.size(), 1);
    EXPECT_EQ(Gitter().Zelle(0, 1), QStringLiteral("x"));
}

TEST_F(Datenpanel, SetSwitchLoadsSizeAndKeepsPairsBeyondTheSize)
{
    // 30 is not a size the list offers. Loading an empty set with it settles on 20, both in the
    // list and in the set.
    Datensaetze[1].AnzahlDaten = 30;
    Form1->TabSet2->setCurrentIndex(1);
    EXPECT_EQ(Form1->ComboBox6->currentText(), QStringLiteral(" 20"));
    EXPECT_EQ(Datensaetze[1].AnzahlDaten, 20);

    // A set that arrives with more pairs than its size (import, transfer) keeps them all.
    TDatenRecord &c = Datensaetze[2];
    c.AnzahlDaten = 20;
    // Cuts the set down to its headings, so the 60 pairs appended below land at indexes 1 to 60.
    c.Punkt.resize(1);
    for (int i = 1; i <= 60; ++i) {
        TPunkte p;
        p.xStr = QString::number(i);
        p.yStr = QString::number(2 * i);
        c.Punkt.append(p);
    }
    Form1->TabSet2->setCurrentIndex(2);
    // 60 pairs do not fit into 50 rows, so the size rises to 70, the next step.
    EXPECT_EQ(c.AnzahlDaten, 70);
    EXPECT_EQ(Form1->ComboBox6->currentText(), QStringLiteral(" 70"));
    // Reads the grid back into the set. Had loading filled just the original 20 rows, 40 pairs
    // would be lost at this point.
    StringGrid1KeyUp();
    EXPECT_EQ(c.Punkt.size(), 61);
    EXPECT_EQ(Stats(2).NumData(), 60);
    // Back to DatB: its grid shows its own (empty) pairs.
    Form1->TabSet2->setCurrentIndex(1);
    EXPECT_TRUE(Gitter().Zelle(1, 1).isEmpty());
}

TEST_F(Datenpanel, SampleDataOfDatDFormClassesWithAutoHistogram)
{
    Form1->TabSet2->setCurrentIndex(3);
    SpeedButton121Click();
    const TDatenRecord &d = Datensaetze[3];
    // Eight pairs and the headings. The sample brings its own headings "a" and "b", and the
    // heading edit has to follow Punkt[0].
    ASSERT_EQ(d.Punkt.size(), 9);
    EXPECT_EQ(d.Punkt[0].xStr, QStringLiteral("a"));
    EXPECT_EQ(d.Punkt[0].yStr, QStringLiteral("b"));
    EXPECT_TRUE(d.HistoNur);
    EXPECT_EQ(d.HistoForm, 4);
    EXPECT_TRUE(AutoHistogrammAn(3));
    EXPECT_TRUE(P().CheckBox67->isChecked());
    EXPECT_FALSE(P().CheckBox67->isHidden());
    EXPECT_EQ(Form1->EditxTab->text(), QStringLiteral("a"));
    EXPECT_EQ(Stats(3).NumData(), 8);
    // DatA's sample uses the current separator.
    Form1->TabSet2->setCurrentIndex(0);
    SpeedButton121Click();
    EXPECT_EQ(Datensaetze[0].Punkt[1].yStr, QStringLiteral("1,2"));
}

TEST_F(Datenpanel, GridRowsAreBandedByRowModFour)
{
    // Fixed sizes keep rows 1 to 4 inside the viewport; a row scrolled or cut off would have no
    // pixel in the grabbed image.
    Form1->resize(400, 800);
    Gitter().resize(150, 276);
    Gitter().SetzeZeilenhoehe(20);
    Gitter().setColumnWidth(0, 22);
    Gitter().setColumnWidth(1, 44);
    Gitter().setColumnWidth(2, 46);
    const QImage bild = Gitter().viewport()->grab().toImage();
    // The four light bands by row mod 4, written out: the grid must not take another library's colours.
    const QColor baender[4] = {QColor(245, 245, 250), QColor(231, 241, 231), QColor(245, 250, 245),
                               QColor(237, 237, 249)};
    for (int zeile = 1; zeile <= 4; ++zeile) {
        const QRect zelle = Gitter().visualRect(Gitter().model()->index(zeile, 2));
        // The cells are empty, and three pixels in from the right edge the sample misses the cell
        // border. Row 4 takes band 0, since 4 % 4 = 0.
        EXPECT_EQ(bild.pixelColor(zelle.right() - 3, zelle.center().y()), baender[zeile % 4]) << zeile;
    }
}

TEST_F(Datenpanel, SpacingEditAcceptsZeroToTenAndNormalisesTheSeparator)
{
    struct Fall {
        const char *text;
        bool gueltig;
    };
    // The accepted range leaves out 0 and includes 10: "0" and "10,01" are refused, "10" and "2,5"
    // are taken.
    const Fall faelle[] = {{"10", true}, {"0", false}, {"-1", false}, {"10,01", false}, {"2,5", true}};
    for (const Fall &f : faelle) {
        // 3 is none of the tried values, so a width that differs from 3 afterwards proves the edit
        // wrote to the set, and a 3 proves it did not.
        Datensaetze[0].HistoBreite = 3;
        P().Edit116->setText(QString::fromUtf8(f.text));
        EXPECT_EQ(P().Edit116->palette().base().color(), Qt_(f.gueltig ? kGueltigFarbe : kUngueltigFarbe)) << f.text;
        EXPECT_EQ(Datensaetze[0].HistoBreite != 3, f.gueltig) << f.text;
    }
    P().Edit116->setText(QStringLiteral("0.5"));
    EXPECT_EQ(P().Edit116->text(), QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(Datensaetze[0].HistoBreite, 0.5);

    // The start colour has its limit at 20: 21 only marks the field as invalid, 20 reaches the
    // set.
    P().Edit74->setText(QStringLiteral("21"));
    EXPECT_EQ(P().Edit74->palette().base().color(), Qt_(kUngueltigFarbe));
    P().Edit74->setText(QStringLiteral("20"));
    EXPECT_EQ(Datensaetze[0].Startfarbe, 20);
}

TEST_F(Datenpanel, AutoHistogramLocksTheFormButtons)
{
    Tippe({{"0", "2"}, {"3", "2"}, {"3", "4"}, {"4", "4"}});
    P().CheckBox67->setChecked(true);
    CheckBox67Click();
    // Form 2 is included because it is the one that offers the spacing edit; the automatic
    // histogram has to keep that edit disabled even there.
    for (int form : {2, 0, 4}) {
        Form1->ComboBox7->setCurrentIndex(form);
        ComboBox7Change();
        for (QToolButton *k : P().cb7ti)
            EXPECT_FALSE(k->isEnabled()) << form;
        EXPECT_FALSE(P().Edit116->isEnabled());
        EXPECT_TRUE(P().CheckBox55->isEnabled());
    }
    P().CheckBox67->setChecked(false);
    CheckBox67Click();
    EXPECT_FALSE(AutoHistogrammAn(0));
    EXPECT_TRUE(P().cb7ti[0]->isEnabled());
    // Form 2 shows the spacing controls, the others hide them.
    cb7ti0Click(2);
    EXPECT_FALSE(P().Edit116->isHidden());
    cb7ti0Click(1);
    EXPECT_TRUE(P().Edit116->isHidden());
    // With the automatic histogram off and form 1 chosen, this box is disabled, whereas it stayed
    // enabled for the three forms tried above.
    EXPECT_FALSE(P().CheckBox55->isEnabled());
}

TEST_F(Datenpanel, MarkerGlyphsAndTabsTakeTheChosenPointColour)
{
    const TColor rot = RGBColor(200, 0, 0);
    // Replaces the colour dialog, which would wait for a user. A filled optional stands for a
    // chosen colour, an empty one for Cancel.
    WaehleDatenfarbe = [&](QWidget *, TColor) { return std::optional<TColor>(rot); };
    SpeedButton123Click();
    EXPECT_EQ(Datensaetze[0].PunktFarbe, rot);
    const QImage kreuz = P().pb7ti[1]->icon().pixmap(16, 16).toImage();
    // The two strokes of the cross meet in the middle of the 16 by 16 icon, so the centre pixel
    // shows the marker colour and not the background.
    EXPECT_EQ(kreuz.pixelColor(8, 8), Qt_(rot));
    EXPECT_EQ(Form1->TabSet2->tabTextColor(0), Qt_(rot));
    // Cancel keeps the colour.
    WaehleDatenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(); };
    SpeedButton123Click();
    EXPECT_EQ(Datensaetze[0].PunktFarbe, rot);
    // Choosing "Kreisring" sets the marker form and the list.
    pb7ti0Click(2);
    EXPECT_EQ(Datensaetze[0].PunktForm, 2);
    EXPECT_EQ(Form1->ComboBox5->currentIndex(), 2);
}

TEST_F(Datenpanel, PageChangeSetsStatusTextPageIndexAndHelpLinksOpenTheirPages)
{
    // KlickeReiter changes the page as a user's click does, which also updates Datenseite and the
    // status text; setCurrentIndex further down switches the visible controls alone.
    KlickeReiter(Form1->PageControl2, 1);
    EXPECT_EQ(Datenseite, 1);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0),
              QStringLiteral(" Daten: Regression, Splines, logistisches Wachstum"));
    // The container numbers do not follow the page order: page 1 shows TabDat3.
    EXPECT_FALSE(P().TabDat3->isHidden());
    EXPECT_TRUE(P().TabDat1->isHidden());
    KlickeReiter(Form1->PageControl2, 2);
    EXPECT_EQ(Datenseite, 2);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Daten: Histogramm, Säulendiagramm, Stabdiagramm"));
    // A page set from code (a Reset, an opened document) shows its controls and leaves the
    // status text, the stored page and the graph window's title to the caller.
    const QString titel = Graphik->windowTitle();
    Form1->PageControl2->setCurrentIndex(0);
    EXPECT_FALSE(P().TabDat1->isHidden());
    EXPECT_TRUE(P().TabDat2->isHidden());
    EXPECT_EQ(Datenseite, 2);
    EXPECT_EQ(GibStatusfeld(Form1->StatusBar1, 0), QStringLiteral(" Daten: Histogramm, Säulendiagramm, Stabdiagramm"));
    EXPECT_EQ(Graphik->windowTitle(), titel);

    QStringList geoeffnet;
    // Collects the addresses in place of opening a browser. The lambda refers to the local list,
    // so TearDown has to remove it.
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet << url.toString(); });
    P().SpeedButton240->click();
    P().SpeedButton281->click();
    P().SpeedButton237->click();
    ASSERT_EQ(geoeffnet.size(), 3);
    EXPECT_TRUE(geoeffnet[0].endsWith(QStringLiteral("/dat2.html")));
    EXPECT_TRUE(geoeffnet[1].endsWith(QStringLiteral("/galerie14.html#dia")));
    EXPECT_TRUE(geoeffnet[2].endsWith(QStringLiteral("/dat3.html")));
    EXPECT_TRUE(P().SpeedButton240->toolTip().isEmpty());
}

TEST_F(Datenpanel, SplineFunctionsFollowTheTypedData)
{
    Tippe({{"0", "0"}, {"1", "2"}, {"2", "1"}, {"3", "3"}});
    // This local hides the fixture's member of the same name, which keeps the pointer to restore.
    // The curves are fetched here because they have to be the ones installed for this panel.
    const DataSetCurves *kurven = GetDataSetCurves();
    ASSERT_NE(kurven, nullptr);
    // An interpolating cubic spline passes through its data points, so at x = 2 it must give the
    // typed y of 1 up to rounding.
    EXPECT_NEAR(kurven->CubicSpline(0, 2), 1, 1e-12);
    Datensaetze[0].PunktSplineSmoothingFactor = 1;
    // The factor was written straight into the document; the re-read follows so that the curves
    // are asked for it after an update.
    StringGrid1KeyUp();
    EXPECT_EQ(kurven->SmoothingFactor(0), 1);
}

} // namespace

namespace {

TEST_F(Datenpanel, OptionHandlersWriteTheCurrentSetAndIgnoreEventsWhileLoading)
{
    // Set before the switch to this set, because loading is what copies the value to the button.
    // The button works in reverse: it is unchecked while the data are shown, and pressing it turns
    // the flag off.
    Datensaetze[1].PunktZeigeDat = true;
    Form1->TabSet2->setCurrentIndex(1);
    TDatenRecord &b = Datensaetze[1];
    EXPECT_FALSE(P().ZeigeDatBut->isChecked());

    P().ZeigeDatBut->click();
    EXPECT_FALSE(b.PunktZeigeDat);
    P().ZeigeDatBut->click();
    EXPECT_TRUE(b.PunktZeigeDat);

    cb7ti0Click(2);  // a form whose bars have a style
    EXPECT_EQ(b.HistoForm, 2);
    b.Histotransparent = false;
    P().CheckBox54->click();
    EXPECT_TRUE(b.Histotransparent);
    // The flag marks controls as being loaded. The click still toggles the box, but the handler
    // must leave the set alone, so Histotransparent stays true.
    Form1->beispielmode = true;
    P().CheckBox54->click();
    Form1->beispielmode = false;
    EXPECT_TRUE(b.Histotransparent);  // loading controls never writes into the set

    P().RadioEin->setChecked(true);
    EXPECT_TRUE(b.Einfarbig);
    P().RadioMehr->setChecked(true);
    EXPECT_FALSE(b.Einfarbig);

    const TColor gruen = RGBColor(0, 160, 0);
    WaehleDatenfarbe = [&](QWidget *, TColor) { return std::optional<TColor>(gruen); };
    // The colour fields are numbered from 1 here and from 0 in the arrays, so field 7 writes index
    // 6.
    Shape55MouseDown(7);
    EXPECT_EQ(b.HistoFarbArray[6], gruen);
    EXPECT_EQ(P().Farbfelder[6]->pinsel(), Qt_(gruen));
    Shape54MouseDown();
    EXPECT_EQ(b.HistoFarbe, gruen);
    EXPECT_EQ(P().cb7ti[1]->icon().pixmap(16, 16).toImage().pixelColor(8, 8), Qt_(gruen));
    Shape76MouseDown();
    EXPECT_EQ(b.Linienfarbe, gruen);

    P().ComboBox22->setCurrentIndex(2);
    ComboBox22Change();
    EXPECT_EQ(b.Liniendicke, 2);
    P().CheckBox66->click();
    // Compared with the box itself because the test does not fix its state before the click.
    EXPECT_EQ(b.LinienZeige, P().CheckBox66->isChecked());
    // The other set was not touched.
    EXPECT_NE(Datensaetze[0].HistoFarbe, gruen);
}

TEST_F(Datenpanel, InteractiveRunsThePointToolAndHeadingsFollowTheEdits)
{
    // The graph window's point tool, switched as its own button switches it (the tool strip is
    // not built here: its point button alone stands for it).
    ASSERT_TRUE(Graphik);
    std::unique_ptr<QToolButton> punkt(new QToolButton(Graphik));
    // The service has to receive this button as its sender, and the object name under the graph
    // window is what identifies it.
    punkt->setObjectName(QStringLiteral("PunktButton"));
    int aufrufe = 0;
    QObject *sender = nullptr;
    // Declared after the two variables its lambda refers to, so it is destroyed before them.
    const TDienstErsatz<void(QObject *)> ersatz(&TDienste::Graphik_WaehleWerkzeug, [&](QObject *s) {
        ++aufrufe;
        sender = s;
    });
    P().DatenPunktInteraktiv->click();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(sender, punkt.get());
    punkt.reset();

    Form1->EditxTab->setText(QStringLiteral("Zeit"));
    EXPECT_EQ(Datensaetze[0].Punkt[0].xStr, QStringLiteral("Zeit"));
    EXPECT_EQ(Gitter().Zelle(0, 1), QStringLiteral("Zeit"));
    // Delete also resets the headings, so the edit goes from "Zeit" back to "x".
    LoescheDatButClick();
    EXPECT_EQ(Form1->EditxTab->text(), QStringLiteral("x"));
}

// The point tool in "Daten" adds a measured value; the grid never shows fewer rows than the
// set has values.
TEST_F(Datenpanel, AMeasuredValueFromTheDrawingJoinsTheSetAndEveryValueKeepsItsRow)
{
    SetDecimalSeparator(QLatin1Char(','));
    // Fills the first set with the given number of pairs behind its headings and then loads it, so
    // grid and size list match before a value is added.
    const auto fuelle = [](int werte) {
        TDatenRecord &a = Datensaetze[0];
        a.Punkt.resize(1);
        for (int i = 1; i <= werte; ++i) {
            TPunkte p;
            p.xStr = QString::number(i);
            p.yStr = QString::number(i % 7);
            a.Punkt.append(p);
        }
        ZeigeDatensatz();
    };
    const auto &messwert = Dienste().FuegeMesswertHinzu;
    ASSERT_TRUE(messwert);
    // A measured value is accepted only with the data module and its first page in front; the end
    // of this test leaves first one, then the other.
    Form1->TabSet1->setCurrentIndex(mDaten);
    Form1->PageControl2->setCurrentIndex(0);
    const TDatenRecord &a = Datensaetze[0];

    fuelle(21);
    ASSERT_TRUE(messwert(QStringLiteral("1,5"), QStringLiteral("-2,0")));
    // 21 pairs, the new one and the headings make 23 entries. 22 values no longer fit into 20
    // rows, so the size becomes 50.
    EXPECT_EQ(a.Punkt.size(), 23);
    EXPECT_EQ(a.AnzahlDaten, 50);
    EXPECT_EQ(Gitter().rowCount(), 51) << "50 rows and the headings";
    EXPECT_EQ(Form1->ComboBox6->currentText(), QStringLiteral(" 50"));
    EXPECT_EQ(Gitter().Zelle(22, 1), QStringLiteral("1,5"));
    EXPECT_EQ(Gitter().Zelle(22, 2), QStringLiteral("-2,0"));
    EXPECT_EQ(Stats(0).NumData(), 22);

    // Beyond the largest size the set keeps a row for every value.
    fuelle(599);
    ASSERT_TRUE(messwert(QStringLiteral("7"), QStringLiteral("x"))); // kept, but no number for the fit
    // The 600th value exceeds the largest listed size of 500, so the size becomes the number of
    // values plus one, 601, and the headings bring the grid to 602 rows.
    EXPECT_EQ(a.AnzahlDaten, 601);
    EXPECT_EQ(Gitter().rowCount(), 602);
    EXPECT_EQ(Gitter().Zelle(600, 1), QStringLiteral("7"));
    EXPECT_EQ(Gitter().Zelle(599, 1), QStringLiteral("599"));
    EXPECT_EQ(Stats(0).NumData(), 599);

    // On another page, or in another module, the click makes a point instead.
    Form1->PageControl2->setCurrentIndex(1);
    EXPECT_FALSE(messwert(QStringLiteral("1"), QStringLiteral("1")));
    Form1->PageControl2->setCurrentIndex(0);
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    EXPECT_FALSE(messwert(QStringLiteral("1"), QStringLiteral("1")));
    // Still 600 values and the headings: the two refused calls added nothing.
    EXPECT_EQ(a.Punkt.size(), 601);
}

TEST(Datengroesse, AfterAMeasuredValueTheSizeClassHoldsEveryValue)
{
    // Tries both sides of the steps: 20 values fit into 20 rows, 21 need 50. Above 500 the result
    // is the value count plus one, so 501 gives 502.
    const std::pair<int, int> faelle[] = {{1, 20}, {20, 20}, {21, 50}, {50, 50}, {51, 70}, {71, 100},
                                          {101, 500}, {500, 500}, {501, 502}, {600, 601}};
    for (const auto &[werte, zeilen] : faelle)
        EXPECT_EQ(DatenzeilenNachMesswert(werte), zeilen) << werte;
}

} // namespace

namespace {

// Handlers reached through the services do nothing once the window with the panel is gone.
TEST(DatenpanelOhneFenster, ServicesSkipAPanelThatIsGone)
{
    // There is no fixture here, so this test saves and restores the globals itself.
    const TDienste gesichert = Dienste();
    const auto dokument = std::make_unique<TDokument>(Dokument);  // too large for the stack
    const DataSetCurves *kurven = GetDataSetCurves();
    InstalliereDatendienste();
    ErzeugeBeideFenster(false);
    EXPECT_NE(GibDatenpanel().CheckBox67, nullptr);
    LoescheBeideFenster();
    // The accessor still returns a panel object after the windows are deleted, now with null
    // control pointers, and the services can tell from these that nothing is left to draw on.
    EXPECT_EQ(GibDatenpanel().CheckBox67, nullptr);
    // No result is checked; the calls pass by returning without touching a deleted control.
    Rufe(Dienste().ZeichnePunkteForm1);
    Rufe(Dienste().ZeichneBitmapForm1);
    Rufe(Dienste().ZeigeDatensatz);
    Dienste() = gesichert;
    Dokument = *dokument;
    SetDataSetCurves(kurven);
}

} // namespace

namespace {

// The undo of the point tool in the data module: the last measured value goes, the grid shows
// the rest and the set keeps as many rows as values plus one, not the size list's steps.
TEST_F(Datenpanel, LastMeasuredValueIsTakenBack)
{
    Tippe({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}});
    TDatenRecord &satz = Datensaetze[0];
    ASSERT_EQ(satz.Punkt.size(), 5);
    // Written directly into the set, since a re-read of the grid would have dropped a pair with an
    // unreadable number.
    satz.Punkt[3].yStr = QStringLiteral("x");
    ASSERT_TRUE(Dienste().EntferneLetztenMesswert);
    EXPECT_TRUE(Dienste().EntferneLetztenMesswert(0));
    EXPECT_EQ(satz.Punkt.size(), 4);
    // Four entries remain, headings included, and the size becomes 5, although the smallest size
    // in the list is 20.
    EXPECT_EQ(satz.AnzahlDaten, 5);
    EXPECT_EQ(Gitter().Zelle(3, 1), QStringLiteral("5"));
    EXPECT_TRUE(Gitter().Zelle(4, 1).isEmpty());
    // Of the three remaining pairs (1|2), (3|4) and (5|x), the first two are numbers.
    EXPECT_EQ(Stats(0).NumData(), 2) << "the unreadable pair stays out of the fit";

    // A set holding only its header row stays as it is.
    Datensaetze[1].Punkt.resize(1);
    Datensaetze[1].AnzahlDaten = 20;
    EXPECT_FALSE(Dienste().EntferneLetztenMesswert(1));
    EXPECT_EQ(Datensaetze[1].Punkt.size(), 1);
    EXPECT_EQ(Datensaetze[1].AnzahlDaten, 20);
}

} // namespace
