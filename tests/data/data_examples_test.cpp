// The data examples and the examples on logarithmic axes: each loads in both languages with
// the pairs its file lists, its stored fits are the fits the regression computes from those
// pairs, and what the menus, pages and dialogs offer loads it.
#include "windows/document_files_fixture.h"

#include "data/data_example_verbs.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "data/data_sets.h"
#include "data/logistic_dialog.h"
#include "data/regression.h"
#include "data/regression_page.h"
#include "formula/data_set_curves.h"
#include "functions/edit_colors.h"
#include "functions/example_library.h"
#include "functions/function_rows.h"
#include "platform/bitmap.h"
#include "platform/core/numbers.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "support/mouse_clicks.h"
#include "windows/example_shows.h"
#include "windows/paint_box.h"
#include "windows/unit_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// Fixture for the example tests. Loading an example overwrites the document, the settings and the
// fit objects, all of them global, so the fixture copies these before anything is installed and
// writes the copies back after the windows are torn down.
class Datenbeispiele : public DokumentDateien
{
protected:
    void SetUp() override
    {
        // The copies come before InstalliereDatendienste and the base set-up, as those change the
        // service table and the document. Taken later, they would preserve the changed state.
        dokument = Dokument;
        einstellungen = Einstellungen;
        dienste = Dienste();
        for (int s = 0; s < 4; ++s)
            statistik[size_t(s)] = Stats(s);
        kurven = GetDataSetCurves();
        gesichert = Beispielshows();
        InstalliereDatendienste();
        DokumentDateien::SetUp();
        TrageBeispielgalerienEin();
        // Needs the main window, so it comes after the base set-up.
        ErzeugeBeispielmenue(*Form1);
        antwort = ModalJa;
    }
    void TearDown() override
    {
        // A test may end with drawing switched off or in English, so both are put back before the
        // base class tears its part down.
        ZeichnenErlaubt = true;
        WaehleSprache(0);
        DokumentDateien::TearDown();
        // Tests that never opened the logistic dialog have nothing to delete here; deleting a null
        // pointer does nothing.
        delete LogiDlg;
        Beispielshows() = gesichert;
        Dienste() = dienste;
        for (int s = 0; s < 4; ++s)
            Stats(s) = statistik[size_t(s)];
        SetDataSetCurves(kurven);
        // Removes the address opener of a test, which may be a lambda holding references to
        // variables that no longer exist.
        SetzeAdressOeffner(nullptr);
        Dokument = dokument;
        Einstellungen = einstellungen;
    }

    // k is the row number counted from 1, the way the examples name their rows.
    static const TFunktion &Zeile(int k) { return *Funktionszeilen[std::size_t(k)]; }
    static TDatengitter &Gitter() { return *Form1->StringGrid1; }

    // Pixels of the shown picture in this colour.
    static int Pixel(TColor farbe)
    {
        // Counts exact matches in the picture as shown; pixels blended at an edge do not count.
        // TColor has red in the lowest byte, so 0xFF8000 is searched as red 0, green 128, blue
        // 255. The masks on both sides leave alpha out.
        const QImage &bild = Graphik->PaintBox1->Angezeigt();
        const QRgb rgb = qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF;
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += (bild.pixel(x, y) & 0xFFFFFF) == rgb;
        return n;
    }

    // The examples of the data module and of the log axes: those whose lines use their verbs.
    static std::vector<const TBeispiel *> Eigene()
    {
        // One of the two verbs is enough to belong here. The entries point into the library's own
        // list and are not owned.
        std::vector<const TBeispiel *> liste;
        for (const TBeispiel &b : Beispiele())
            if (b.Erste(QStringLiteral("datensatz")) || b.Erste(QStringLiteral("logachsen")))
                liste.push_back(&b);
        return liste;
    }

    TDokument dokument;
    TEinstellungen einstellungen;
    TDienste dienste;
    std::array<TCurveFit, 4> statistik;
    // Just the pointer is kept and handed back in TearDown; the fixture does not own the object.
    const DataSetCurves *kurven = nullptr;
    TBeispielshows gesichert;
};

TEST_F(Datenbeispiele, EveryExampleLoadsItsPairsRowsAndFitTextsInBothLanguagesAndDraws)
{
    // Fixes the resolution so that the pixel counts below do not depend on the screen.
    TBitmap::SetDefaultDpi(96);
    Form1->show();
    Graphik->show();
    // Guards the loops: with an empty or shortened list they would pass without testing much.
    ASSERT_GE(Eigene().size(), 12u);
    // Language 0 is German and 1 is English. It is chosen before the load because number texts and
    // labels are written in the language in force.
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        for (const TBeispiel *b : Eigene()) {
            const std::string name = b->name.toStdString() + (sprache ? " en" : " de");
            for (const TBeispielZeile &z : b->zeilen)
                EXPECT_TRUE(IstBeispielverb(z.verb)) << name << ": " << z.verb.toStdString();
            // An exception during the load is reported with the example's name and ends the test,
            // since the checks below would read a half-loaded document.
            ASSERT_NO_THROW(ASSERT_TRUE(LadeBeispiel(*b))) << name;
            // Loading must leave drawing enabled when it returns.
            EXPECT_TRUE(ZeichnenErlaubt);
            // Each set holds the pairs its lines list, as number texts of this language.
            std::array<int, 4> paare{};
            for (const TBeispielZeile &z : b->zeilen)
                if (z.verb == QLatin1String("paare"))
                    paare[size_t(z.Nummer())] += int(z.woerter.size());
            // A set may be spread over several lines, so the counts were summed per set first and
            // are compared here. Two lines of 12 words for set 0, for example, would call for 24
            // pairs.
            for (const TBeispielZeile &z : b->zeilen)
                if (z.verb == QLatin1String("datensatz")) {
                    const TDatenRecord &satz = Datensaetze[z.Nummer()];
                    // Entry 0 of Punkt carries the headings and is no pair; hence the minus 1 here
                    // and the start at 1 in the loop below.
                    EXPECT_EQ(satz.Punkt.size() - 1, paare[size_t(z.Nummer())]) << name;
                    EXPECT_TRUE(satz.PunktZeigeDat);
                    for (qsizetype i = 1; i < satz.Punkt.size(); ++i)
                        EXPECT_TRUE(LiesDatenzahl(satz.Punkt[i].xStr) && LiesDatenzahl(satz.Punkt[i].yStr))
                            << name << " pair " << i << ": " << satz.Punkt[i].xStr.toStdString();
                }
            // The grid shows DatA from row 0.
            if (b->Erste(QStringLiteral("datensatz"))) {
                const TDatenRecord &a = Datensaetze[0];
                // Starts at 0, unlike the loop above, so that the headings in row 0 are compared
                // as well.
                for (qsizetype i = 0; i < a.Punkt.size(); ++i) {
                    EXPECT_EQ(Gitter().Zelle(int(i), 1), a.Punkt[i].xStr) << name;
                    EXPECT_EQ(Gitter().Zelle(int(i), 2), a.Punkt[i].yStr) << name;
                }
                // The first tab must be chosen even when the example has filled further sets after
                // DatA.
                EXPECT_EQ(Form1->TabSet2->currentIndex(), 0);
            }
            // Rows parse; a stored fit text is the row's own equation.
            for (const TBeispielZeile &z : b->zeilen) {
                if (z.verb == QLatin1String("zeile")) {
                    EXPECT_EQ(Zeile(z.Nummer()).GibGleichung(), z.Text(QStringLiteral("gleichung"))) << name;
                    EXPECT_TRUE(Zeile(z.Nummer()).GibGleichungOK())
                        << name << ": " << Zeile(z.Nummer()).GibGleichung().toStdString();
                }
                if (z.verb == QLatin1String("anpassung")) {
                    const TFunktion &f = Zeile(z.Nummer());
                    EXPECT_EQ(f.Gibfukkstr(), f.GibGleichung()) << name;
                    // Text 1435 is the word before the quality value, "Anpassung" in German and
                    // "Quality" in English, so the check holds in both languages.
                    EXPECT_TRUE(f.GibEditQualitaetText().startsWith(Sprachtext(1435) + QStringLiteral(": ")));
                    // 16776960 is 0xFFFF00. With red in the lowest byte that means no red and full
                    // green and blue.
                    EXPECT_EQ(f.GibEditNaehFontColor(), 16776960);
                }
            }
            // Row 1 is drawn in its colour where the example writes it.
            if (b->Erste(QStringLiteral("zeile")))
                EXPECT_GT(Pixel(Zeile(1).GibFarbe()), 20) << name;
        }
    }
}

TEST_F(Datenbeispiele, FreeFallHoldsTheParabolaThatTheRegressionGivesWithFourDigits)
{
    // Both languages expect the same digits and differ in the separator and the words. The label
    // uses that the distance fallen is half of g times the time squared: the coefficient 4.943
    // doubled gives 9.886.
    const struct
    {
        int sprache;
        const char *term, *guete, *label, *erstes;
    } faelle[] = {
        {0, "f(x) = 4,943*x^2 - 0,01691*x + 0,0001356", "Anpassung: 0,9995303",
         " Freier Fall: g ≈ 4,943*2 m/s² = 9,886 m/s² ", "0,3045"},
        {1, "f(x) = 4.943*x^2 - 0.01691*x + 0.0001356", "Quality: 0.9995303",
         " Free fall: g ≈ 4.943*2 m/s² = 9.886 m/s² ", "0.3045"},
    };
    for (const auto &f : faelle) {
        WaehleSprache(f.sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("freifall1Click")));
        const TDatenRecord &a = Datensaetze[0];
        // 24 pairs and the heading entry.
        ASSERT_EQ(a.Punkt.size(), 25);
        EXPECT_EQ(a.Punkt[1].xStr, QString::fromUtf8(f.erstes));
        EXPECT_EQ(a.Punkt[4].yStr, f.sprache ? QStringLiteral("0.40") : QStringLiteral("0,40"));
        EXPECT_EQ(a.Punkt[24].xStr, f.sprache ? QStringLiteral("0.00") : QStringLiteral("0,00"));
        EXPECT_EQ(Zeile(1).GibGleichung(), QString::fromUtf8(f.term));
        EXPECT_EQ(Zeile(1).GibEditQualitaetText(), QString::fromUtf8(f.guete));
        EXPECT_EQ(Zeile(1).GibEditNaehText(), Sprachtext(531));
        EXPECT_EQ(Beschriftungen.at(3).Text, QString::fromUtf8(f.label));
        // The stored term is what "Parabel" with four digits computes from the 24 pairs.
        TCurveFit fit;
        // The fit is computed afresh from the record's texts in an object of its own, so the
        // stored term is not compared with something the example itself wrote.
        LadeRegressionsdaten(a, TFitArt::Parabel, std::nullopt, fit);
        TRegressionsauftrag auftrag;
        // The kind of fit is the one setting made here; the other fields keep their defaults, and
        // those must lead to four significant digits as in 4,943.
        auftrag.art = TFitArt::Parabel;
        const TRegressionsergebnis r = BerechneRegression(auftrag, fit);
        EXPECT_EQ(r.fukstr, Zeile(1).GibGleichung());
        EXPECT_EQ(Guetetext(r.guete), Zeile(1).GibEditQualitaetText());
        // The fit object of DatA holds the pairs, the origin three times.
        EXPECT_EQ(Stats(0).NumData(), 24);
        // The domain edits: "31.5" with a point in every language.
        EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("31.5"));
        EXPECT_DOUBLE_EQ(Zeile(1).GibXbis(), 31.5);
        // The grid keeps spare rows: 25 are used, headings included.
        EXPECT_EQ(Form1->StringGrid1->rowCount(), 71);
        // merktags identifies the example loaded last. The menu entry FreierFall3 is tested
        // further down against the same 27.
        EXPECT_EQ(Graphik->merktags, 27);
    }
}

TEST_F(Datenbeispiele, TitrationHas83ValuesAndItsSplineRunsThroughEach)
{
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("Button17Click")));
        const TDatenRecord &a = Datensaetze[0];
        // 83 pairs and the heading entry. The values checked fit a step of 0.5 in x: pair 47 lies
        // at 46 * 0.5 = 23, pair 55 at 27 and pair 83 at 41, which are the places where the spline
        // is probed below.
        ASSERT_EQ(a.Punkt.size(), 84);
        const QString s = DecimalSeparator();
        EXPECT_EQ(a.Punkt[1].xStr, QStringLiteral("0") + s + QStringLiteral("0"));
        EXPECT_EQ(a.Punkt[83].xStr, QStringLiteral("41") + s + QStringLiteral("0"));
        EXPECT_EQ(a.Punkt[47].yStr, QStringLiteral("2") + s + QStringLiteral("2"));
        EXPECT_EQ(a.Punkt[48].yStr, QStringLiteral("2") + s + QStringLiteral("3"));
        EXPECT_EQ(a.Punkt[55].yStr, QStringLiteral("6") + s + QStringLiteral("30"));
        // 84 entries would not fit into the 71 rows that other examples use.
        EXPECT_EQ(Form1->StringGrid1->rowCount(), 101);
        EXPECT_EQ(Gitter().Zelle(83, 2), QStringLiteral("11") + s + QStringLiteral("13"));
        // The interpolating spline of Stats1 passes through the measured values.
        ASSERT_EQ(Stats(0).NumData(), 83);
        EXPECT_EQ(Zeile(1).GibGleichung(), QStringLiteral("f(x) = Spline_DatA(x)"));
        // The probes are measured points, where an interpolating spline returns the measured value
        // up to rounding; hence the tight tolerance.
        for (const auto &[x, y] : {std::pair{0.0, 0.99}, {23.0, 2.2}, {27.0, 6.30}, {41.0, 11.13}})
            EXPECT_NEAR(Stats(0).CubicSpline(x), y, 1e-9) << x;
        EXPECT_EQ(Zeile(1).GibEditNaehText(), Sprachtext(1398));
        // A curve through every point has quality 1, written with seven decimals.
        EXPECT_EQ(Zeile(1).GibEditQualitaetText(), Sprachtext(1435) + QStringLiteral(": 1") + s + QStringLiteral("0000000"));
    }
}

TEST_F(Datenbeispiele, HistogramExamplesSetFormColoursAndLabelsAsTheirRowsSay)
{
    // One line for each histogram example. A value of -1 in a number column means that the example
    // makes no claim about it and the check is skipped; farbe counts only where einfarbig is true.
    const struct
    {
        const char *name;
        int galerie, form, punktform, startfarbe, wiederholung, dreiD, zahlen;
        bool einfarbig, nur;
        TColor farbe;
        double breite;
        int u2;
        const char *y;
    } faelle[] = {
        {"hist1Click", 39, 4, 0, 9, -1, 0, 0, false, false, 0, -1, 8, "0,02"},
        {"hist2Click", 40, 4, 0, 10, -1, -1, 1, false, true, 0, -1, 8, "0,02"},
        {"hist3Click", 41, 1, 0, 8, 11, 1, 0, false, false, 0, -1, 7, "2"},
        {"hist4Click", 42, 2, 0, 8, 11, 1, 0, false, false, 0, 0.5, 7, "2"},
        {"hist5Click", 43, 2, 0, -1, -1, -1, 0, true, false, 0xFF8000, 0.3, 7, "2"},
        {"hist6Click", 44, 2, 0, -1, -1, -1, 0, true, false, 0xFF8080, 0.4, 7, "2"},
        {"hist7Click", 46, -1, -1, -1, -1, 1, 0, false, false, 0, -1, 7, "2"},
        {"hist8Click", 45, 4, 0, 8, 11, -1, 0, false, true, 0, 0.5, 7, "2"},
    };
    for (const auto &f : faelle) {
        ASSERT_TRUE(LadeBeispiel(QLatin1String(f.name))) << f.name;
        const TDatenRecord &a = Datensaetze[0];
        EXPECT_EQ(Graphik->merktags, f.galerie) << f.name;
        if (f.form >= 0) {
            // The form has to arrive in the record and in the combo box that shows it.
            EXPECT_EQ(a.HistoForm, f.form) << f.name;
            EXPECT_EQ(Form1->ComboBox7->currentIndex(), f.form) << f.name;
        }
        if (f.punktform >= 0)
            EXPECT_EQ(a.PunktForm, f.punktform) << f.name;
        EXPECT_EQ(a.Einfarbig, f.einfarbig) << f.name;
        if (f.einfarbig)
            EXPECT_EQ(a.HistoFarbe, f.farbe) << f.name;
        if (f.startfarbe >= 0)
            EXPECT_EQ(a.Startfarbe, f.startfarbe) << f.name;
        if (f.wiederholung >= 0)
            EXPECT_EQ(a.Farbwiederholung, f.wiederholung) << f.name;
        if (f.dreiD >= 0)
            EXPECT_EQ(a.DreiD, f.dreiD) << f.name;
        if (f.breite >= 0)
            EXPECT_DOUBLE_EQ(a.HistoBreite, f.breite) << f.name;
        EXPECT_EQ(a.HistoNur, f.nur) << f.name;
        // Reads as "if nur is set, the automatic histogram must be on". For the other examples
        // both sides are the same value and nothing is demanded.
        EXPECT_EQ(AutoHistogrammAn(0), f.nur || AutoHistogrammAn(0)) << f.name;
        EXPECT_EQ(Achsenbeschriftungen.at(3).Art, f.zahlen) << f.name;
        EXPECT_EQ(Graphik->u2, f.u2) << f.name;
        EXPECT_EQ(GibEinheitYDlg().Edit->text(), QString::fromUtf8(f.y)) << f.name;
        EXPECT_EQ(Form1->ComboBox6->currentIndex(), 0) << f.name;
        EXPECT_EQ(Form1->StringGrid1->rowCount(), 71) << f.name;
        EXPECT_EQ(Beschriftungen.at(1).Schrift.size, 12) << f.name;
        EXPECT_EQ(Beschriftungen.at(1).Schrift.style, fsBold) << f.name;
    }
    // hist2 and hist8 lock the form buttons under the ticked auto-histogram box.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("hist8Click")));
    EXPECT_TRUE(AutoHistogrammAn(0));
    EXPECT_FALSE(GibDatenpanel().CheckBox67->isHidden());
    EXPECT_TRUE(GibDatenpanel().CheckBox67->isChecked());
    // The line chart joins its points in red.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("hist7Click")));
    EXPECT_TRUE(Datensaetze[0].LinienZeige);
    // 255 fills just the lowest byte of the colour, which is red.
    EXPECT_EQ(Datensaetze[0].Linienfarbe, 255);
    // The grouped bars: DatB beside DatA, each in its colour, both drawn.
    TBitmap::SetDefaultDpi(96);
    // The table above reads records and controls; from here on pixels are counted, so both windows
    // have to be shown before the example is loaded.
    Form1->show();
    Graphik->show();
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("hist5Click")));
    const TDatenRecord &b = Datensaetze[1];
    ASSERT_EQ(b.Punkt.size(), 7);
    // DatB's first x is 1 plus 0,15, which is half of the bar width 0,3 listed for this example.
    EXPECT_EQ(b.Punkt[1].xStr, QStringLiteral("1,15"));
    // DatB has red 255, green 128, blue 0, while DatA's 0xFF8000 has red 0 and blue 255, so the
    // two pixel counts below cannot take one set for the other.
    EXPECT_EQ(b.HistoFarbe, 0x0080FF);
    EXPECT_EQ(b.HistoForm, 2);
    EXPECT_EQ(Stats(1).NumData(), 6);
    EXPECT_GT(Pixel(0xFF8000), 200);
    EXPECT_GT(Pixel(0x0080FF), 200);
    // The caption of DatB is written in the colour of its bars.
    EXPECT_EQ(Beschriftungen.at(6).Schrift.color, 0x0080FF);
}

TEST_F(Datenbeispiele, AxisLabelsOfAbsoluteFrequencyReadAsSuchInEnglish)
{
    // The language is chosen first so that the load writes the English labels.
    WaehleSprache(1);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("hist3Click")));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Absolute frequency (count)"));
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("hist8Click")));
    EXPECT_EQ(Beschriftungen.at(3).Text, QStringLiteral("Absolute frequency / class width"));
}

TEST_F(Datenbeispiele, BodeExamplesSwitchTheXAxisToLogWithTheirReserves)
{
    for (const char *name : {"Logx5aClick", "Logx5bClick", "Logx6bClick"}) {
        ASSERT_TRUE(LadeBeispiel(QLatin1String(name))) << name;
        EXPECT_EQ(Form1->TabSet1->currentIndex(), 0);
        // Entry 15 describes the x axis and entry 16 the y axis, with Art 1 for logarithmic. The
        // boxes are numbered the other way round: Log2 belongs to x and Log1 to y.
        EXPECT_EQ(Achsenreserve[15].Art, 1) << name;
        EXPECT_EQ(Achsenreserve[16].Art, 0) << name;
        EXPECT_TRUE(Graphik->Log2->isChecked());
        EXPECT_FALSE(Graphik->Log1->isChecked());
        // Entry 14 parks the linear settings while an axis is logarithmic: rechts holds the x
        // unit, Radius the y unit and mitte the grid mode. Its flag c says that something is
        // parked. Switching the log axes off reads these values back, as the tests below show.
        const TReserve &park = Achsenreserve[14];
        EXPECT_TRUE(park.c);
        EXPECT_EQ(park.rechts, QStringLiteral("100000"));
        EXPECT_EQ(park.Radius, QStringLiteral("10"));
        EXPECT_EQ(park.mitte, QStringLiteral("1b"));
        EXPECT_EQ(park.Schrift.size, 10);
        EXPECT_TRUE(Achsenreserve[16].c);
        EXPECT_EQ(Ellipsen.at(15).j, 1);
        EXPECT_EQ(Graphik->linemode, QStringLiteral("5d"));
        EXPECT_EQ(Graphik->Edit14->text(), QStringLiteral("1"));
        EXPECT_EQ(Graphik->ComboBox13->currentIndex(), 1);
        EXPECT_TRUE(Zeile(1).GibGleichungOK()) << name;
        // The search stops at direct children so that a tab bar nested deeper in the box is not
        // picked up instead.
        QTabBar *seiten = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(seiten);
        EXPECT_EQ(seiten->currentIndex(), 1) << name;
    }
    // The phase family: R 1..10 in steps of 0.1, C at 15, and the dashed reference in grey.
    EXPECT_EQ(GibFunktionsart(1), 5);
    EXPECT_DOUBLE_EQ(Zeile(1).GibVakut(2), 15);
    EXPECT_DOUBLE_EQ(Zeile(1).GibVstep(1), 0.1);
    EXPECT_EQ(Zeile(2).GibStaerke(), 6);
    EXPECT_EQ(Figuren.at(1).Punkt2.xStr, QStringLiteral("1500000"));
    EXPECT_EQ(Figuren.at(1).Punkt1.yStr, QStringLiteral("-90"));
}

TEST_F(Datenbeispiele, KeplerStoresThePowerFitAndLeavesItsFitObjectEmpty)
{
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("Logxy7Click")));
        const QString s = DecimalSeparator();
        // Both axes are logarithmic here, so both entries read 1.
        EXPECT_EQ(Achsenreserve[15].Art, 1);
        EXPECT_EQ(Achsenreserve[16].Art, 1);
        EXPECT_EQ(Graphik->u1, 4);
        EXPECT_EQ(Graphik->u2, 17);
        // Eight pairs and the heading entry.
        ASSERT_EQ(Datensaetze[0].Punkt.size(), 9);
        EXPECT_EQ(Gitter().Zelle(0, 1), QStringLiteral("a [10^6 km]"));
        EXPECT_EQ(Gitter().Zelle(8, 2), QStringLiteral("164") + s + QStringLiteral("8"));
        // The pairs stand in the record and in the grid, yet the fit object of the set stays
        // empty: the row carries the finished term and does not need it.
        EXPECT_EQ(Stats(0).NumData(), 0);
        // The exponent 1.5 is Kepler's third law: a period proportional to a^1.5 means that its
        // square is proportional to a^3. That is why the label shows the constant squared.
        EXPECT_EQ(Zeile(1).GibGleichung(), QStringLiteral("f(x) = 0") + s + QStringLiteral("0005469*x^1") + s + QStringLiteral("5"));
        EXPECT_EQ(Zeile(1).GibEditNaehText(), Sprachtext(1408));
        // The label states the fitted constant.
        EXPECT_TRUE(Beschriftungen.at(1).Text.contains(QStringLiteral("0") + s + QStringLiteral("0005469²")));
        EXPECT_EQ(Figuren.at(62).Punkt2.xStr, QStringLiteral("1") + s + QStringLiteral("496E04"));
        EXPECT_EQ(Punkte.at(3).Text, QStringLiteral("♁"));
        EXPECT_EQ(Punkte.at(3).SchriftReserv.size, 16);
        EXPECT_EQ(Datensaetze[0].PunktForm, 3);
    }
    // Switching both log axes off brings back the linear settings the example parked.
    Achsenbeschriftungen.at(3).Schrift.size = 7;
    Achsenbeschriftungen.at(4).Schrift.size = 7;
    // setChecked does not emit clicked, so the handler is called by hand. Both boxes are cleared
    // before the single call, because it reads the state of the boxes.
    Graphik->Log1->setChecked(false);
    Graphik->Log2->setChecked(false);
    Graphik->Log0Click(Graphik->Log2);
    EXPECT_EQ(Achsenreserve[15].Art, 0);
    EXPECT_EQ(Achsenreserve[16].Art, 0);
    // With both axes linear again nothing is parked any more, and the units 25 and 500 are back in
    // the dialogs and in the factors.
    EXPECT_FALSE(Achsenreserve[14].c);
    EXPECT_EQ(Graphik->linemode, QStringLiteral("1b"));
    EXPECT_EQ(GibEinheitYDlg().Edit->text(), QStringLiteral("25"));
    EXPECT_EQ(GibEinheitXDlg().Edit->text(), QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(Graphik->faktory, 25);
    EXPECT_DOUBLE_EQ(Graphik->faktor, 500);
    EXPECT_EQ(Achsenbeschriftungen.at(3).Schrift.size, 10);
    EXPECT_EQ(Achsenbeschriftungen.at(4).Schrift.size, 10);
    // Switched on again, the settings of the moment are parked.
    Graphik->Log1->setChecked(true);
    Graphik->Log0Click(Graphik->Log1);
    EXPECT_TRUE(Achsenreserve[14].c);
    // What is parked now is the y unit restored a moment ago.
    EXPECT_EQ(Achsenreserve[14].Radius, QStringLiteral("25"));
    EXPECT_EQ(Graphik->linemode, QStringLiteral("5d"));
}

TEST_F(Datenbeispiele, PageMenusAndDialogsLoadTheirExamples)
{
    TDatenpanel &p = GibDatenpanel();
    ASSERT_TRUE(p.TabDat4);
    EXPECT_TRUE(Form1->PageControl2->isTabVisible(3));
    // Goes through the button names written in the example files, so a button missing from the
    // windows or tied to another example is found without a list kept here. The property
    // "beispiel" holds the name of the example a button stands for.
    for (const TBeispiel &b : Beispiele())
        for (const TBeispielZeile &z : b.zeilen)
            if (z.verb == QLatin1String("knopf") && (b.Erste(QStringLiteral("datensatz")) || b.Erste(QStringLiteral("logachsen"))))
                for (const QString &name : z.woerter) {
                    auto *knopf = Form1->findChild<QAbstractButton *>(name);
                    ASSERT_TRUE(knopf) << name.toStdString();
                    EXPECT_FALSE(knopf->text().isEmpty());
                    EXPECT_EQ(knopf->property("beispiel").toString(), b.name);
                }
    KlickeReiter(Form1->PageControl2, 3);
    ASSERT_EQ(Form1->PageControl2->currentIndex(), 3);
    Form1->findChild<QAbstractButton *>(QStringLiteral("hist6"))->click();
    // 44 is the number of hist6Click in the histogram table above.
    EXPECT_EQ(Graphik->merktags, 44);
    // The user stays on the examples page.
    EXPECT_EQ(Form1->PageControl2->currentIndex(), 3);
    EXPECT_TRUE(p.TabDat4->isVisibleTo(p.Seiten));
    auto *spline = Form1->findChild<QMenu *>(QStringLiteral("PopupMenuSpline"));
    ASSERT_TRUE(spline);
    spline->findChild<QAction *>(QStringLiteral("FreierFall3"))->trigger();
    // Same number as for freifall1Click: the menu entry leads to the same example as its name.
    EXPECT_EQ(Graphik->merktags, 27);
    Form1->findChild<QAction *>(QStringLiteral("log2xy7"))->trigger();
    EXPECT_EQ(Graphik->merktags, 56);
    // The graph window's log page offers the log examples through the data module's menu.
    auto *log = Graphik->Troupbox2->findChild<QToolButton *>(QStringLiteral("SpeedButton165"));
    ASSERT_TRUE(log);
    QObject *gezeigt = nullptr;
    {
        // Replaces the service until the end of this block, so the click reports which button
        // asked for the menu and no popup opens in the test.
        TDienstErsatz<void(QObject *)> ersatz(&TDienste::ZeigeLogBeispielmenue, [&](QObject *k) { gezeigt = k; });
        log->click();
    }
    EXPECT_EQ(gezeigt, log);
    ASSERT_TRUE(Form1->findChild<QMenu *>(QStringLiteral("PopupLog")));
    Form1->findChild<QAction *>(QStringLiteral("Logx5b"))->trigger();
    EXPECT_EQ(Graphik->merktagx, 136);
    // Help and encyclopedia buttons open their page in the language of the settings.
    std::vector<QUrl> geoeffnet;
    // Collects the addresses where otherwise a browser would be asked to open them. The clicks
    // below fill the list in their order: help page, English article, German article, gallery.
    SetzeAdressOeffner([&](const QUrl &u) { geoeffnet.push_back(u); });
    Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton242"))->click();
    // The same button is pressed twice with the setting changed in between, which shows that the
    // language is looked up at the click. TearDown puts the settings back.
    Einstellungen.Sprache = 1;
    Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton249"))->click();
    Einstellungen.Sprache = 0;
    Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton249"))->click();
    Form1->findChild<QAction *>(QStringLiteral("Galerie1"))->trigger();
    ASSERT_EQ(geoeffnet.size(), 4u);
    EXPECT_TRUE(geoeffnet[3].toString().endsWith(QStringLiteral("/galerie19.html#bode")));
    EXPECT_TRUE(geoeffnet[0].toString().endsWith(QStringLiteral("/dat4.html")));
    EXPECT_EQ(geoeffnet[1].toString(), QStringLiteral("https://en.wikipedia.org/wiki/Logistic_function"));
    EXPECT_EQ(geoeffnet[2].toString(), QStringLiteral("https://de.wikipedia.org/wiki/Logistische_Funktion"));
}

} // namespace

namespace {

TEST_F(Datenbeispiele, StoredFitsAreWhatTheRegressionComputesFromThePairs)
{
    // Each fitted example's row against the regression of its set with four digits.
    const struct
    {
        const char *name;
        // zeile counts from 1 and satz from 0: MenuItem22Click is listed twice, for row 1 with set
        // 0 and for row 2 with set 1.
        int zeile, satz;
        TFitArt art;
        bool guete; // whether the stored quality is this program's measure of the fit
    } faelle[] = {
        {"MenuItem20Click", 1, 0, TFitArt::Gerade, true},
        {"MenuItem22Click", 1, 0, TFitArt::Gerade, true},
        {"MenuItem22Click", 2, 1, TFitArt::Gerade, true},
        {"Logx7Click", 1, 0, TFitArt::Logarithmus, false},
        {"Logxy4Click", 1, 0, TFitArt::Potenz, true},
        {"Logxy5Click", 1, 0, TFitArt::Potenz, true},
        {"Logxy6Click", 1, 0, TFitArt::Potenz, true},
    };
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        for (const auto &f : faelle) {
            ASSERT_TRUE(LadeBeispiel(QLatin1String(f.name)));
            TCurveFit fit;
            // The pairs are read from the record and not from Stats, because examples with a
            // stored term may leave their fit object empty, as MenuItem20Click does.
            LadeRegressionsdaten(Datensaetze[f.satz], f.art, std::nullopt, fit);
            TRegressionsauftrag auftrag;
            auftrag.art = f.art;
            const TRegressionsergebnis r = BerechneRegression(auftrag, fit);
            EXPECT_EQ(r.fukstr, Zeile(f.zeile).GibGleichung()) << f.name << " row " << f.zeile;
            // The term must match in all cases; the quality is compared only where the table says
            // that it was measured in the same way.
            if (f.guete)
                EXPECT_EQ(Guetetext(r.guete), Zeile(f.zeile).GibEditQualitaetText()) << f.name;
        }
    }
}

TEST_F(Datenbeispiele, HookesLawWritesItsNumbersWithTheSeparatorOfTheLanguage)
{
    // English comes first and German second, so the second load also has to replace the texts left
    // by the first.
    const struct
    {
        int sprache;
        const char *x, *y, *term, *fuenf;
    } faelle[] = {
        {1, "1.7", "0.5", "f(x) = 0.309*x - 0.02921", "5.0"},
        {0, "1,7", "0,5", "f(x) = 0,309*x - 0,02921", "5,0"},
    };
    for (const auto &f : faelle) {
        WaehleSprache(f.sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("MenuItem20Click")));
        const TDatenRecord &a = Datensaetze[0];
        ASSERT_EQ(a.Punkt.size(), 7);
        EXPECT_EQ(a.Punkt[1].xStr, QLatin1String(f.x));
        EXPECT_EQ(a.Punkt[1].yStr, QLatin1String(f.y));
        // The trailing zero must survive: the separator is exchanged in the text as measured, and
        // "5.0" does not shrink to "5".
        EXPECT_EQ(a.Punkt[3].xStr, QLatin1String(f.fuenf));
        EXPECT_EQ(Zeile(1).GibGleichung(), QLatin1String(f.term));
        EXPECT_EQ(Zeile(1).Gibfukkstr(), QLatin1String(f.term));
        EXPECT_EQ(Gitter().Zelle(1, 1), QLatin1String(f.x));
        EXPECT_EQ(Gitter().Zelle(0, 1), QStringLiteral("Δs (cm)"));
        // The unit follows the language too, unlike the domain edits of some examples, which keep
        // the point.
        EXPECT_EQ(GibEinheitYDlg().Edit->text(), f.sprache ? QStringLiteral("0.5") : QStringLiteral("0,5"));
        EXPECT_EQ(Stats(0).NumData(), 0);
    }
}

TEST_F(Datenbeispiele, PhysicsSeriesShowNoHistogramAndTheirSplinesAtOnce)
{
    TBitmap::SetDefaultDpi(96);
    Form1->show();
    Graphik->show();
    for (const char *name : {"MenuItem20Click", "MenuItem21Click", "MenuItem22Click", "MenuItem23Click",
                             "MenuItem27Click", "MenuItem28Click", "MenuItem29Click"}) {
        ASSERT_TRUE(LadeBeispiel(QLatin1String(name)));
        // Entry "0." of the combo box stands for form 0, no histogram.
        EXPECT_EQ(Form1->ComboBox7->currentText(), QStringLiteral("0.")) << name;
        // A set that holds no more than its heading entry has size 1 and is passed over.
        for (int s = 0; s < 4; ++s)
            if (Datensaetze[s].Punkt.size() > 1)
                EXPECT_EQ(Datensaetze[s].HistoForm, 0) << name;
    }
    // Franck-Hertz: 71 grid rows, 64 pairs, the spline through all of them drawn at once.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("MenuItem29Click")));
    EXPECT_EQ(Form1->StringGrid1->rowCount(), 71);
    EXPECT_EQ(Form1->ComboBox6->currentIndex(), 2);
    // 64 pairs and the heading entry, so row 65 of the grid is the first empty one.
    ASSERT_EQ(Datensaetze[0].Punkt.size(), 65);
    EXPECT_EQ(Gitter().Zelle(64, 1), QStringLiteral("31,5"));
    EXPECT_EQ(Gitter().Zelle(22, 2), QStringLiteral("23,0"));
    EXPECT_TRUE(Gitter().Zelle(65, 1).isEmpty());
    ASSERT_EQ(Stats(0).NumData(), 64);
    // The values fit a step of 0.5 in x: pair 22 lies at 21 * 0.5 = 10.5, and its y of 23,0 from
    // the grid must be what the spline returns there.
    EXPECT_NEAR(Stats(0).CubicSpline(10.5), 23.0, 1e-9);
    // The curve has to be in the picture right after the load, with no further action by the test.
    EXPECT_GT(Pixel(Zeile(1).GibFarbe()), 100);
    EXPECT_EQ(Senkrechten.at(6).xgleichStr, QStringLiteral("30,33"));
    // The bottle: domain texts with a point in both languages; both splines loaded.
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("MenuItem28Click")));
        EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("0.85"));
        EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("16.9"));
        // The text with a point must still be read as 0.85 when the language uses a comma.
        EXPECT_DOUBLE_EQ(Zeile(1).GibXvon(), 0.85);
        EXPECT_EQ(Stats(0).NumData(), 19);
        EXPECT_EQ(Stats(1).NumData(), 19);
        // The measured values do change their separator with the language, in contrast to the
        // domain texts above.
        EXPECT_EQ(Datensaetze[1].Punkt[1].yStr, sprache ? QStringLiteral("-1.40") : QStringLiteral("-1,40"));
    }
    // Ohm's law: the light bulb's smoothing spline on DatC, the others' fit objects empty.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("MenuItem22Click")));
    // The smoothing spline is evaluated from its fit object, so that one is filled, while the
    // first set's stays empty.
    EXPECT_EQ(Stats(2).NumData(), 11);
    EXPECT_DOUBLE_EQ(Stats(2).SplineSmoothingFactor(), 0.0001);
    EXPECT_EQ(Stats(0).NumData(), 0);
    EXPECT_EQ(Zeile(3).GibTrackbarSplinePosition(), 100);
    EXPECT_EQ(Zeile(2).GibTabset2tabindex(), 1);
}

TEST_F(Datenbeispiele, PopulationFillsFourSetsShowsDatAAndKeepsEachRowsOwnFit)
{
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Logy6Click")));
    // Set s belongs to row s + 1, since sets count from 0 and rows from 1. Size 11 is ten pairs
    // and the heading entry.
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(Datensaetze[s].Punkt.size(), 11) << s;
        EXPECT_EQ(Stats(s).NumData(), 0) << s;
        // Each row must keep its own fit text; a load that wrote the last fit to all rows would
        // fail here.
        EXPECT_EQ(Zeile(s + 1).Gibfukkstr(), Zeile(s + 1).GibGleichung()) << s;
        EXPECT_TRUE(Zeile(s + 1).GibGleichungOK()) << s;
    }
    // The 1994 values stay where the data has them.
    EXPECT_EQ(Datensaetze[2].Punkt[8].yStr, QStringLiteral("1205"));
    EXPECT_EQ(Gitter().Zelle(8, 2), QStringLiteral("504"));
    EXPECT_EQ(Form1->TabSet2->currentIndex(), 0);
    // Loaded again after the reset, the decade size applies its unit although the unit
    // dialog shows that text already: 5 cm per decade.
    GibEinheitYDlg();
    for (int mal = 0; mal < 2; ++mal) {
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("Logy6Click")));
        // The factor is the reciprocal of the size: 5 cm for one decade makes 1 / 5 = 0.2. The
        // second pass is the one where the dialog's text does not change any more.
        EXPECT_DOUBLE_EQ(Graphik->faktory, 0.2) << mal;
    }
}

TEST_F(Datenbeispiele, LogExamplesSwitchTheirAxesOnceAndRestoreTheLinearSettingsWhenSwitchedOff)
{
    // x and y say which axes become logarithmic. radius and rechts are the y and x unit texts, and
    // gitter the grid mode, that must be back once the axes are linear again.
    const struct
    {
        const char *name;
        bool x, y;
        double von, bis;
        const char *radius, *rechts, *gitter;
    } faelle[] = {
        {"Logx7Click", true, false, 1, 50, "20", "5", "1b"},
        {"Logy5Click", false, true, 0, 1, "0,2", "0,1", "1b"},
        {"Logxy4Click", true, true, 0.97, 11, "10", "1", "1b"},
        {"Logy7Click", false, true, 0, 0, "5", "1", "5d"},
        {"Logx2Click", true, false, 0.8, 50, "1", "1", "1b"},
        {"Logxy3Click", true, true, 0.7, 100, "1", "1", "1b"},
    };
    for (const auto &f : faelle) {
        ASSERT_TRUE(LadeBeispiel(QLatin1String(f.name))) << f.name;
        EXPECT_EQ(Graphik->Log2->isChecked(), f.x) << f.name;
        EXPECT_EQ(Graphik->Log1->isChecked(), f.y) << f.name;
        EXPECT_EQ(Achsenreserve[15].Art, f.x ? 1 : 0) << f.name;
        EXPECT_EQ(Achsenreserve[16].Art, f.y ? 1 : 0) << f.name;
        EXPECT_EQ(Graphik->linemode, QStringLiteral("5d"));
        // The pair 0, 0 in the table marks an example without a claim about its domain.
        if (f.bis > f.von) {
            EXPECT_DOUBLE_EQ(Zeile(1).GibXvon(), f.von) << f.name;
            EXPECT_DOUBLE_EQ(Zeile(1).GibXbis(), f.bis) << f.name;
        }
        // Both boxes are cleared first and the handler runs once, so one call has to undo either
        // or both axes.
        Graphik->Log1->setChecked(false);
        Graphik->Log2->setChecked(false);
        Graphik->Log0Click(Graphik->Log2);
        EXPECT_EQ(GibEinheitYDlg().Edit->text(), QLatin1String(f.radius)) << f.name;
        EXPECT_EQ(GibEinheitXDlg().Edit->text(), QLatin1String(f.rechts)) << f.name;
        EXPECT_EQ(Achsenbeschriftungen.at(3).Schrift.size, 10) << f.name;
        EXPECT_EQ(Achsenbeschriftungen.at(4).Schrift.size, 10) << f.name;
        EXPECT_EQ(Graphik->linemode, QLatin1String(f.gitter)) << f.name;
    }
    // Logy5 ends with the domain of its edits, not the 0..20 first set.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Logy5Click")));
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("0"));
    EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("1"));
}

TEST_F(Datenbeispiele, RabbitsFillTheLogisticDialogInEnglish)
{
    // English has to be in force before the load, as the dialog's number texts are expected with a
    // point.
    WaehleSprache(1);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Kaninchenvermehrung1Click")));
    ASSERT_TRUE(LogiDlg);
    EXPECT_EQ(LogiDlg->EditS->text(), QStringLiteral("2000"));
    EXPECT_EQ(LogiDlg->Label20->text(), QStringLiteral("2000"));
    EXPECT_EQ(LogiDlg->Edit2->text(), QStringLiteral("151.13"));
    EXPECT_EQ(LogiDlg->Edit1->text(), QStringLiteral("6.96701E-5"));
    EXPECT_EQ(LogiDlg->Edit3->text(), QStringLiteral("17.9718"));
    EXPECT_EQ(LogiDlg->Edit4->text(), QStringLiteral("1000"));
    EXPECT_EQ(LogiDlg->EditSopt->text(), QStringLiteral("1995.87"));
    EXPECT_EQ(LogiDlg->LabelMax->text(), QStringLiteral("1910"));
    // The term carries rounded numbers, while the edits above keep the finer values they come
    // from.
    EXPECT_EQ(Zeile(1).Gibfukkstr(), QStringLiteral("y(t) = 3.023E0005 / (151.1+ 1849*exp(-0.1393*t))"));
    EXPECT_EQ(Zeile(1).Gibfukkstr(), Zeile(1).GibGleichung());
    EXPECT_EQ(Zeile(1).GibEditNaehText(), Sprachtext(1926));
    // The logistic relation: numerator S·y0, factor S − y0 and exponent S·k, four digits.
    EXPECT_NEAR(2000 * 151.13, 3.023e5, 0.0005e5);
    EXPECT_NEAR(2000 - 151.13, 1849, 0.5);
    EXPECT_NEAR(2000 * 6.96701e-5, 0.1393, 0.00005);
    // The dialog's example buttons load the example of their caption.
    Form1->AntwortJa = true;
    LogiDlg->Button18->click();
    // The three buttons used here give 31, 33 and 34, so a button that loaded its neighbour's
    // example would be noticed.
    EXPECT_EQ(Graphik->merktags, 31);
    EXPECT_DOUBLE_EQ(Zeile(1).GibXbis(), 22);
    LogiDlg->Button20->click();
    EXPECT_EQ(Graphik->merktags, 33);
    EXPECT_EQ(Form1->ComboBox6->currentIndex(), 1);
    // Corona: 3D bars of variable width in one colour, square markers, dates for x numbers.
    LogiDlg->Button21->click();
    EXPECT_EQ(Graphik->merktags, 34);
    const TDatenRecord &a = Datensaetze[0];
    EXPECT_EQ(a.Punkt.size(), 32);
    EXPECT_EQ(a.HistoForm, 2);
    EXPECT_EQ(a.DreiD, 1);
    EXPECT_TRUE(a.Einfarbig);
    // 8421631 is 0x8080FF: red 255 with green and blue at 128, a light red.
    EXPECT_EQ(a.HistoFarbe, 8421631);
    EXPECT_EQ(a.PunktForm, 5);
    EXPECT_EQ(Ellipsen.at(15).j, 10);
    EXPECT_EQ(Achsenbeschriftungen.at(1).Art, 1);
    EXPECT_EQ(LogiDlg->LabelMax->text(), QStringLiteral("122"));
}

// Where the rabbits' fit no longer belongs to the row shown, the limit S reads "---" as the
// user's own "---" would: the edit turns the invalid colour and the page "Wendepunkt" no longer
// names the old limit; the row with the fit shows its limit again.
TEST_F(Datenbeispiele, TheLogisticLimitEmptiedShowsInvalidAndLeavesTheInflectionPage)
{
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Kaninchenvermehrung1Click")));
    ASSERT_TRUE(LogiDlg);
    ASSERT_EQ(LogiDlg->EditS->text(), QStringLiteral("2000"));
    // (230, 255, 200) is the colour of a valid edit; the invalid one below has red and green
    // exchanged.
    EXPECT_EQ(GibHintergrund(LogiDlg->EditS), RGBColor(230, 255, 200));
    // The three signs of an emptied limit belong together: the text, the colour and the label on
    // the other page. The argument names the step in a failure message.
    const auto leer = [](const char *wo) {
        EXPECT_EQ(LogiDlg->EditS->text(), QStringLiteral("---")) << wo;
        EXPECT_EQ(GibHintergrund(LogiDlg->EditS), RGBColor(255, 230, 200)) << wo;
        EXPECT_EQ(LogiDlg->Label20->text(), QStringLiteral("---")) << wo;
    };
    // Another row, whose memory holds no fit, and back.
    Form1->ComboBox8->setCurrentIndex(1);
    ComboBox8Change();
    leer("row 2");
    Form1->ComboBox8->setCurrentIndex(0);
    ComboBox8Change();
    // The way back proves that the limit is stored with row 1 and was not lost when the dialog
    // showed "---".
    EXPECT_EQ(LogiDlg->EditS->text(), QStringLiteral("2000"));
    EXPECT_EQ(GibHintergrund(LogiDlg->EditS), RGBColor(230, 255, 200));
    EXPECT_EQ(LogiDlg->Label20->text(), QStringLiteral("2000"));
    // A term typed over the fitted one.
    Form1->Edit14->setText(QStringLiteral("f(x) = x"));
    Edit14Change();
    leer("typed term");
}

// The logistic dialog shows its four pages; on "Beispiele" each example button, reached with the
// mouse, loads the example of its caption, and the help button opens its page.
TEST_F(Datenbeispiele, TheLogisticDialogsExamplePageLoadsEachExample)
{
    TLogiDlg &d = GibLogiDlg();
    // Set before show(), since Qt applies a change of modality when a window is shown. The dialog
    // must not block the main window, into which the examples are loaded.
    d.setWindowModality(Qt::NonModal);
    d.show();
    QTabBar *reiter = d.PageControl1->tabBar();
    ASSERT_EQ(reiter->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(reiter->isTabVisible(i)) << i;
    EXPECT_EQ(reiter->tabText(3), QStringLiteral("Beispiele"));
    KlickeReiter(reiter, 3);
    ASSERT_EQ(d.PageControl1->currentWidget(), d.TabSheet4);
    Form1->AntwortJa = true;
    const std::pair<QAbstractButton *, int> beispiele[] = {
        {d.Button18, 31}, {d.Button19, 32}, {d.Button20, 33}, {d.Button21, 34}};
    for (const auto &[knopf, merktag] : beispiele) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        const QPoint mitte = knopf->mapTo(&d, knopf->rect().center());
        // childAt returns the visible widget at that point, so this proves that the button is on
        // the current page and not covered. A click sent straight to the widget would succeed even
        // if a user could not reach it.
        ASSERT_EQ(d.childAt(mitte), knopf);
        // Reset before each click, so that the expected number cannot be left over from an earlier
        // load.
        Graphik->merktags = 0;
        KlickeMaus(knopf, knopf->rect().center());
        EXPECT_EQ(Graphik->merktags, merktag);
    }
    QStringList geoeffnet;
    // Notes the address and opens nothing. The lambda refers to the local list, and TearDown
    // removes it.
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet << url.toString(); });
    ASSERT_EQ(d.childAt(d.SpeedButton244->mapTo(&d, d.SpeedButton244->rect().center())), d.SpeedButton244);
    KlickeMaus(d.SpeedButton244, d.SpeedButton244->rect().center());
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet[0].endsWith(QStringLiteral("/dat5.html"))) << geoeffnet[0].toStdString();
    d.hide();
}

} // namespace
