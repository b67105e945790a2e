// The example library: every example loads through the protocol in both languages, its
// equations parse and it draws; the cases below check what the function graph examples
// state.
#include "windows/document_files_fixture.h"

#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "formula/data_set_curves.h"
#include "functions/example_library.h"
#include "functions/function_rows.h"
#include "platform/bitmap.h"
#include "platform/core/font_styles.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "windows/example_shows.h"
#include "windows/module.h"
#include "windows/paint_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

class Beispielbibliothek : public DokumentDateien
{
protected:
    void SetUp() override
    {
        // The data examples need the data panel and their verbs.
        dienste = Dienste();
        for (int s = 0; s < 4; ++s)
            statistik[std::size_t(s)] = Stats(s);
        kurven = GetDataSetCurves();
        InstalliereDatendienste();
        DokumentDateien::SetUp();
        gesichert = Beispielshows();
        TrageBeispielgalerienEin();
        ErzeugeBeispielmenue(*Form1);
    }
    void TearDown() override
    {
        Beispielshows() = gesichert;
        ZeichnenErlaubt = true;
        WineModus = false;
        WaehleSprache(0);
        DokumentDateien::TearDown();
        Dienste() = dienste;
        for (int s = 0; s < 4; ++s)
            Stats(s) = statistik[std::size_t(s)];
        SetDataSetCurves(kurven);
    }

    void Zeige()
    {
        TBitmap::SetDefaultDpi(96);
        Form1->show();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
    }

    // Whether the shown picture has this colour within one pixel of the world point (x, y).
    bool ZeigtBei(double x, double y, QRgb farbe) const
    {
        const TBildMassstab m = Graphik->BildschirmMassstab();
        const QPoint p(Graphik->GibBildX(x / Graphik->faktor, m),
                       Graphik->GibBildY(y / Graphik->faktory, m));
        const QImage &bild = Graphik->PaintBox1->Angezeigt();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (bild.valid(p.x() + dx, p.y() + dy)
                    && (bild.pixel(p.x() + dx, p.y() + dy) & 0xFFFFFF) == farbe)
                    return true;
        return false;
    }

    static QString Gleichung(int zeile) { return Funktionszeilen[std::size_t(zeile)]->GibGleichung(); }

    TBeispielshows gesichert;
    TDienste dienste;
    std::array<TCurveFit, 4> statistik;
    const DataSetCurves *kurven = nullptr;
};

TEST_F(Beispielbibliothek, EveryExampleLoadsInBothLanguagesWithValidEquationsAndDraws)
{
    Zeige();
    antwort = ModalJa;
    ASSERT_FALSE(Beispiele().isEmpty());
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        for (const TBeispiel &b : Beispiele()) {
            for (const TBeispielZeile &z : b.zeilen)
                EXPECT_TRUE(IstBeispielverb(z.verb)) << b.name.toStdString() << ": " << z.verb.toStdString();
            ASSERT_NO_THROW(EXPECT_TRUE(LadeBeispiel(b, nullptr))) << b.name.toStdString();
            EXPECT_TRUE(ZeichnenErlaubt);
            EXPECT_EQ(Funktionsnummer, 1);
            EXPECT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("1.")) << b.name.toStdString();
            for (const TBeispielZeile &z : b.zeilen)
                if (z.verb == QLatin1String("zeile")) {
                    const TFunktion *f = Funktionszeilen[std::size_t(z.Nummer())];
                    EXPECT_EQ(f->GibGleichung(), z.Text(QStringLiteral("gleichung")));
                    EXPECT_TRUE(f->GibGleichungOK())
                        << b.name.toStdString() << " row " << z.Nummer() << ": "
                        << f->GibGleichung().toStdString() << " in language " << sprache;
                }
            // Something of row 1 is drawn in its colour (data examples may have no rows).
            if (!b.Erste(QStringLiteral("zeile")))
                continue;
            const QImage &bild = Graphik->PaintBox1->Angezeigt();
            const TColor farbe = Funktionszeilen[1]->GibFarbe();
            const QRgb rgb = qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF) & 0xFFFFFF;
            int n = 0;
            for (int y = 0; y < bild.height(); y += 1)
                for (int x = 0; x < bild.width(); ++x)
                    n += (bild.pixel(x, y) & 0xFFFFFF) == rgb;
            EXPECT_GT(n, 20) << b.name.toStdString();
        }
    }
    EXPECT_EQ(fragen.size(), 1);
}

TEST_F(Beispielbibliothek, FunctionGalleryStepsThroughTheMenuExamplesInOrder)
{
    const char *const reihe[] = {
        "VerschiedeneGeraden1Click", "GeradeundSenkrechte1Click", "Geradensteigung1Click",
        "LinearesGleichungssystem1Click", "angente2Click", "QuadratischeParabeln1Click",
        "QuadratischeGleichungI1Click", "QuadratischeGleichung21Click",
        "natrlicheExponenten1Click", "ganzzahligenegativeExponenten1Click",
        "rationaleExponenten1Click", "Exponentialfunktionen1Click",
        "Logarithmusfunktionen1Click", "Umkehrfunktion1Click",
        "SinusundKosinusfunktion1Click", "Verschobenundgestreckt1Click"};
    for (int n = 1; n <= 16; ++n) {
        const TBeispiel *b = GibBeispiel(QLatin1String(reihe[n - 1]));
        ASSERT_TRUE(b);
        EXPECT_EQ(GibGaleriePlatz(*b), std::pair(QStringLiteral("merktagx"), n));
        EXPECT_TRUE(Beispielshows().Funktionen.at(std::size_t(n))) << n;
    }
    EXPECT_EQ(GibGaleriePlatz(*GibBeispiel(QStringLiteral("k"))), std::pair(QStringLiteral("merktagx"), 122));
    EXPECT_TRUE(Beispielshows().Funktionen.at(122));

    // Stepping forward from nothing loaded asks, loads 1, then goes on to 2 without asking.
    antwort = ModalJa;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(Graphik->merktagx, 1);
    EXPECT_EQ(Gleichung(1), QStringLiteral("f1(x) = 1/3*x+2"));
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(Graphik->merktagx, 2);
    EXPECT_EQ(Gleichung(4), QStringLiteral("g2(x) = 5*x-4"));
    EXPECT_EQ(fragen.size(), 1);
}

TEST_F(Beispielbibliothek, BeforeAnyYesTheGalleryStartsByTheKindAndTheLoaderAsks)
{
    // ks down: number 1; declined, nothing changes.
    antwort = ModalNein;
    Graphik->merktagx = 7;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(Graphik->merktagx, 7);
    antwort = ModalJa;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(Graphik->merktagx, 1);
    EXPECT_EQ(fragen.size(), 2);

    // kb down: number 53, whose loader is called and asks.
    Form1->AntwortJa = false;
    Form1->kbClick(faPolar, nullptr);
    int gerufen = 0;
    Beispielshows().Funktionen.at(53) = [&](QObject *) { ++gerufen; };
    Beispielshows().Funktionen.at(1) = nullptr;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    EXPECT_EQ(gerufen, 1);
}

TEST_F(Beispielbibliothek, MenuItemsLoadTheirExamples)
{
    ASSERT_TRUE(Form1->MainMenu);
    QAction *gruppe = Form1->findChild<QAction *>(QStringLiteral("Beispiele2"));
    ASSERT_TRUE(gruppe);
    EXPECT_TRUE(Form1->MainMenu->actions().contains(gruppe));
    EXPECT_EQ(gruppe->text(), QStringLiteral("Beispiele"));
    for (const TBeispiel &b : Beispiele())
        for (const TBeispielZeile &z : b.zeilen)
            if (z.verb == QLatin1String("menue"))
                for (const QString &name : z.woerter) {
                    QAction *a = Form1->findChild<QAction *>(name);
                    ASSERT_TRUE(a) << name.toStdString();
                    EXPECT_FALSE(a->text().isEmpty());
                    EXPECT_EQ(a->property("beispiel").toString(), b.name);
                }
    antwort = ModalJa;
    Form1->findChild<QAction *>(QStringLiteral("Logarithmusfunktionen1"))->trigger();
    EXPECT_EQ(Graphik->merktagx, 13);
    EXPECT_EQ(Gleichung(6), QStringLiteral("f6(x) = log(x)/log(1/10)"));
    EXPECT_EQ(Graphik->u1, -4);
    EXPECT_EQ(Graphik->u2, 10);
    // The example button of the family panel loads the quadratic function.
    auto *knopf = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton164"));
    ASSERT_TRUE(knopf);
    knopf->click();
    EXPECT_EQ(Graphik->merktagx, 122);
}

TEST_F(Beispielbibliothek, NumberTextsFollowTheLanguageAndLiteralEquationsStay)
{
    antwort = ModalJa;
    const struct
    {
        int sprache;
        const char *px, *py, *tangente;
    } faelle[] = {
        {0, "1,5", "2,25", "t(x) = 3*x-2,25"},
        {1, "1.5", "2.25", "t(x) = 3*x-2.25"},
    };
    for (const auto &f : faelle) {
        WaehleSprache(f.sprache);
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("angente2Click")));
        EXPECT_EQ(Punkte.at(1).xStr, QString::fromUtf8(f.px));
        EXPECT_EQ(Punkte.at(1).yStr, QString::fromUtf8(f.py));
        EXPECT_EQ(Gleichung(2), QString::fromUtf8(f.tangente));
        EXPECT_EQ(Gleichung(3), QStringLiteral("n(x) = -1/3*x+2,75"));
        EXPECT_TRUE(Funktionszeilen[3]->GibGleichungOK()) << f.sprache;
        // Angle corners of the right-angle marks are number texts too.
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("GeradeundSenkrechte1Click")));
        EXPECT_EQ(Vielecke.at(11).Punkt.at(2).xStr,
                  f.sprache == 0 ? QStringLiteral("3,5") : QStringLiteral("3.5"));
        EXPECT_EQ(Vielecke.at(12).Punkt.at(3).xStr, QStringLiteral("-3"));
    }
}

TEST_F(Beispielbibliothek, ExponentialFunctionsFillRowsOneToSevenAndSelectRowOne)
{
    antwort = ModalJa;
    ResetAuf(mFunktionen);
    const QString leer = Gleichung(8);
    Form1->ComboBox1->setCurrentIndex(4);
    Form1->ComboBox1Change(Form1->ComboBox1);
    ASSERT_EQ(Funktionsnummer, 5);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Exponentialfunktionen1Click")));
    for (int zeile = 1; zeile <= 7; ++zeile)
        EXPECT_FALSE(Gleichung(zeile).isEmpty()) << zeile;
    EXPECT_EQ(Gleichung(4), QStringLiteral("f6(x) = 4^x"));
    EXPECT_EQ(Gleichung(7), QStringLiteral("f6(x) = (1/4)^x"));
    EXPECT_EQ(Funktionszeilen[4]->GibFarbe(), 16776960);
    // Rows 8 and 9 keep what the reset gives them.
    for (int zeile : {8, 9})
        EXPECT_EQ(Gleichung(zeile), leer) << zeile;
    EXPECT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("1."));
    EXPECT_EQ(Funktionsnummer, 1);
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[1]);
    EXPECT_EQ(Graphik->v1, 8);
    EXPECT_EQ(Graphik->v2, -2);
}

TEST_F(Beispielbibliothek, SineAndCosineRunInHalfPiPerCentimetreWithAFixedTitle)
{
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SinusundKosinusfunktion1Click")));
    EXPECT_EQ(Graphik->TrackBar2->value(), 3);
    EXPECT_EQ(Graphik->TrackBar1->value(), 0);
    EXPECT_NEAR(Graphik->faktor, kPi / 2, 1e-12);
    EXPECT_NEAR(Graphik->faktory, 0.5, 1e-12);
    EXPECT_NEAR(Graphik->u1 * Graphik->faktor, -7 * kPi / 2, 1e-12);
    EXPECT_NEAR(Graphik->u2 * Graphik->faktor, 7 * kPi / 2, 1e-12);
    const TBeschrift &titel = Beschriftungen.at(1);
    EXPECT_EQ(titel.Text, QStringLiteral("Sinus- und Kosinusfunktion"));
    EXPECT_FALSE(titel.verschiebbar);
    EXPECT_DOUBLE_EQ(titel.ortx, 0.6);
    EXPECT_DOUBLE_EQ(titel.orty, 8.7);
    EXPECT_EQ(titel.Schrift.size, 11);
    EXPECT_EQ(titel.Schrift.style, fsBold);
    EXPECT_EQ(titel.Schrift.name, QStringLiteral("Tahoma"));
    EXPECT_TRUE(titel.vorne);
    // Moving the sheet leaves a fixed label where it is.
    Graphik->u1 += 3;
    Graphik->u2 += 3;
    EXPECT_DOUBLE_EQ(Beschriftungen.at(1).ortx, 0.6);
}

TEST_F(Beispielbibliothek, LabelsObjectsAndTheWineFont)
{
    antwort = ModalJa;
    WineModus = true;
    WaehleSprache(1);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("QuadratischeGleichung21Click")));
    EXPECT_EQ(Beschriftungen.at(1).Text, QStringLiteral("Quadratic equation II"));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("x² - 2x - 3 = 0"));
    EXPECT_EQ(Beschriftungen.at(1).Schrift.name, QStringLiteral("Arial"));
    EXPECT_EQ(Punkte.at(1).Text, QStringLiteral("Solution x<t>1</t>=-1"));
    EXPECT_EQ(Punkte.at(2).Ort, 2);
    EXPECT_EQ(Senkrechten.at(2).xgleichStr, QStringLiteral("3"));
    EXPECT_EQ(Senkrechten.at(2).ybisStr, QStringLiteral("10"));
    EXPECT_EQ(Senkrechten.at(2).Art, 6);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Geradensteigung1Click")));
    EXPECT_EQ(Flaechen.at(1).zwischen, 1);
    EXPECT_EQ(Flaechen.at(1).und, 2);
    EXPECT_EQ(Flaechen.at(1).bisxStr, QStringLiteral("1"));
    EXPECT_EQ(Flaechen.at(1).Farbe, 65535);
    EXPECT_FALSE(Flaechen.at(1).Art);
    EXPECT_TRUE(Beschriftungen.at(3).verschiebbar);
    EXPECT_DOUBLE_EQ(Beschriftungen.at(3).kortx, 0.5);
    EXPECT_EQ(Beschriftungen.at(1).Text, QStringLiteral("Linear function"));
    // A label the example does not write keeps the reset's text.
    EXPECT_TRUE(Beschriftungen.at(6).Text.isEmpty() || !Beschriftungen.at(6).vorne);
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("LinearesGleichungssystem1Click")));
    EXPECT_EQ(Punkte.at(1).Text, QStringLiteral("Solution (1|2), x=1, y=2"));
}

TEST_F(Beispielbibliothek, QuadraticFunctionWritesAFormulaRowWithoutArrows)
{
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("k")));
    TFunktion *f = Funktionszeilen[1];
    EXPECT_EQ(f->GibGleichung(), QString::fromUtf8("f(x,a,b,c) = a∙x^2+b∙x+c"));
    EXPECT_TRUE(f->GibGleichungOK());
    EXPECT_EQ(GibFunktionsart(1), faFesteParameter);
    EXPECT_DOUBLE_EQ(f->GibVstep(1), 0.1);
    EXPECT_DOUBLE_EQ(f->GibVakut(3), -1);
    EXPECT_EQ(f->GibZustand(), QStringLiteral(" Funktionenschar "));
    EXPECT_EQ(f->GibFarbe(), 255);
    EXPECT_TRUE(Form1->ksid5->isChecked());
    EXPECT_EQ(Form1->TabControl3->currentIndex(), 4);
    EXPECT_EQ(Achsenbeschriftungen.at(2).Text, QString());
    EXPECT_EQ(Achsenbeschriftungen.at(1).Text, QStringLiteral("x"));
    EXPECT_FALSE(Form1->blink1 || Form1->blink2 || Form1->blink4 || Form1->blink5);
    EXPECT_FALSE(Form1->Timer1 && Form1->Timer1->isActive());
    const TBeschrift &formel = Beschriftungen.at(3);
    EXPECT_TRUE(formel.verschiebbar);
    EXPECT_DOUBLE_EQ(formel.kortx, 0.2);
    EXPECT_DOUBLE_EQ(formel.korty, 4.87);
    EXPECT_DOUBLE_EQ(formel.ortx, 6.2);
    EXPECT_DOUBLE_EQ(formel.orty, 0.15);
    EXPECT_EQ(formel.Schrift.style, TFontStyles(0));
    EXPECT_EQ(Beschriftungen.at(2).Text, QStringLiteral("Quadratische Funktion:"));
    EXPECT_EQ(Graphik->u1, -6);
    EXPECT_EQ(Graphik->v2, -4);
}

TEST_F(Beispielbibliothek, OtherExamplesStartTheirArrows)
{
    antwort = ModalJa;
    // The graph window's tool buttons, shown as they are once their dialogs exist.
    for (QToolButton *knopf : {Graphik->SpeedButton7, Graphik->SpeedButton9, Graphik->SpeedButton11,
                               Graphik->SpeedButton12})
        knopf->show();
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Geradensteigung1Click")));
    // "Editor", "Senkrechte" and "Flächen": all three arrows of the graph window blink.
    EXPECT_TRUE(Form1->blink4 && Form1->blink5 && Form1->blink6);
    EXPECT_EQ(Form1->Zeitblink, 10);
    EXPECT_TRUE(Form1->Timer1 && Form1->Timer1->isActive());
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("VerschiedeneGeraden1Click")));
    EXPECT_TRUE(Form1->blink4 && Form1->blink5);
    EXPECT_FALSE(Form1->blink6);
    // A hidden button gets no arrow.
    Graphik->SpeedButton12->hide();
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("VerschiedeneGeraden1Click")));
    EXPECT_TRUE(Form1->blink4);
    EXPECT_FALSE(Form1->blink5);
}

TEST_F(Beispielbibliothek, FrameKeepsAMaximisedGraphWindowAndClearsResetGraphik)
{
    Zeige();
    Graphik->showMaximized();
    ASSERT_TRUE(Graphik->isMaximized());
    bool waehrendGesetzt = false;
    TDienstErsatz<void()> beobachter(&TDienste::beispieleDatenanzeigen,
                                     [&] { waehrendGesetzt = Graphik->resetGraphik; });
    // Declined: nothing changes, the flag is clear again.
    antwort = ModalNein;
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("k")));
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_TRUE(Graphik->isMaximized());
    // Accepted: loaded inside the frame, still maximised.
    antwort = ModalJa;
    EXPECT_TRUE(LadeBeispiel(QStringLiteral("k")));
    EXPECT_TRUE(waehrendGesetzt);
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_TRUE(Graphik->isMaximized());
    // A gallery step carries the frame as well.
    Beispielshows().Funktionen.at(3)(nullptr);
    EXPECT_TRUE(Graphik->isMaximized());
    EXPECT_FALSE(Graphik->resetGraphik);
    // A menu item without the frame lets the reset restore the window.
    Form1->findChild<QAction *>(QStringLiteral("VerschiedeneGeraden1"))->trigger();
    EXPECT_FALSE(Graphik->isMaximized());
    EXPECT_FALSE(Graphik->resetGraphik);
}

TEST_F(Beispielbibliothek, DecliningLeavesDocumentAndCounterAlone)
{
    Graphik->merktagx = 40;
    Funktionszeilen[2]->SetzeGleichung(QStringLiteral("f(x) = 7"));
    Punkte.at(1).xStr = QStringLiteral("9");
    antwort = ModalNein;
    EXPECT_FALSE(LadeBeispiel(QStringLiteral("angente2Click")));
    EXPECT_EQ(Graphik->merktagx, 40);
    EXPECT_EQ(Gleichung(2), QStringLiteral("f(x) = 7"));
    EXPECT_EQ(Punkte.at(1).xStr, QStringLiteral("9"));
    EXPECT_FALSE(Form1->blink4);
    EXPECT_TRUE(ZeichnenErlaubt);
}

TEST_F(Beispielbibliothek, TheDrawingShowsTheRows)
{
    Zeige();
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("VerschiedeneGeraden1Click")));
    // f2(x) = x/2 in red at (2, 1); f6(x) = 2 in lime at (-4, 2).
    EXPECT_TRUE(ZeigtBei(2, 1, 0xFF0000));
    EXPECT_TRUE(ZeigtBei(-4, 2, 0x00FF00));
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("SinusundKosinusfunktion1Click")));
    // s(x) = sin(x) in blue at x = pi/2.
    EXPECT_TRUE(ZeigtBei(kPi / 2, 1, 0x0000FF));
}

TEST_F(Beispielbibliothek, LinesRunInTheOrderOfTheirStepsWhateverTheOrderWritten)
{
    // Rows written before the sheet and the kind still run after them; the input edits run
    // their handlers; an example without "modul" goes to "Funktionen".
    const QList<TBeispiel> b = LiesBeispiele(
        QStringLiteral("[Probe]\n"
                       "beschriftung 2 text=\"b\" ortx=1 orty=2 farbe=0\n"
                       "zeile 2 gleichung=\"g(x) = x\" von=-1.5 bis=2 farbe=255 staerke=2 tvon=1 tbis=3 tstep=0.5 schar\n"
                       "eingaben Edit1=\"f(x) = 3*x\"\n"
                       "blatt -3 4 2 -1\n"
                       "gitter 0\n"
                       "sicht achsen=0 skaliert=0\n"),
        QStringLiteral("probe"));
    ASSERT_EQ(b.size(), 1);
    Form1->TabSet1->setCurrentIndex(mDaten);
    antwort = ModalJa;
    ASSERT_TRUE(LadeBeispiel(b[0]));
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    EXPECT_EQ(Graphik->u1, -3);
    EXPECT_EQ(Graphik->v1, 2);
    EXPECT_EQ(Graphik->linemode, QStringLiteral("0"));
    EXPECT_FALSE(Graphik->CB3->isChecked());
    EXPECT_FALSE(Graphik->CB4->isChecked());
    EXPECT_TRUE(Graphik->CB2->isChecked());
    EXPECT_EQ(Achsenbeschriftungen.at(1).id, 0);
    EXPECT_EQ(Achsenbeschriftungen.at(2).id, 0);
    const TFunktion *f = Funktionszeilen[2];
    EXPECT_DOUBLE_EQ(f->GibXvon(), -1.5);
    EXPECT_DOUBLE_EQ(f->GibTstep(), 0.5);
    EXPECT_EQ(f->GibStaerke(), 2);
    EXPECT_EQ(f->GibZustand(), QStringLiteral(" Funktionenschar "));
    EXPECT_EQ(Beschriftungen.at(2).Schrift.size, 8);
    EXPECT_EQ(Beschriftungen.at(2).Schrift.style, TFontStyles(0));
    // Row 1 took the equation typed into the edit, through the edit's change handler.
    EXPECT_EQ(Gleichung(1), QStringLiteral("f(x) = 3*x"));
    EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK());
    // The next example shows the axes again.
    ASSERT_TRUE(LadeBeispiel(QStringLiteral("Umkehrfunktion1Click")));
    EXPECT_TRUE(Graphik->CB3->isChecked());
    EXPECT_TRUE(Graphik->CB4->isChecked());
}

TEST_F(Beispielbibliothek, AFaultyLineStopsTheLoadButTheScreenDrawsAgain)
{
    const QList<TBeispiel> b = LiesBeispiele(
        QStringLiteral("[Kaputt]\nrahmen\nzeile 12 gleichung=\"f(x) = x\" von=0 bis=1 farbe=0 staerke=1\n"),
        QStringLiteral("probe"));
    Zeige();
    Graphik->showMaximized();
    antwort = ModalJa;
    EXPECT_THROW(LadeBeispiel(b[0]), std::invalid_argument);
    EXPECT_TRUE(ZeichnenErlaubt);
    EXPECT_FALSE(Graphik->resetGraphik);
}

} // namespace
