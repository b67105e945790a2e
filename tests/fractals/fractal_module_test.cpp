#include "fractals/fractal_module.h"
#include "fractals/fractal_settings.h"
#include "fractal_test_globals.h"

#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "platform/bitmap.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/splash_screen.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// Keeps the document, the working palette and the flags these tests change, and restores them.
class FraktalGlobale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dokument = Dokument;
        farben = Fraktalfarben;
        aussen = FarbmodusAussen;
        innen = FarbmodusInnen;
        modus = Modusnummer;
        splash = SplashBeendet;
        einstellungen = Einstellungen;
        ring = Fraktalaenderungen;
        fraktalbild.Merke();
        // The type switch records the last type in the settings file.
        SetzeEinstellungsOrdner(ordner.path());
    }
    void TearDown() override
    {
        Dokument = dokument;
        Fraktalfarben = farben;
        FarbmodusAussen = aussen;
        FarbmodusInnen = innen;
        Modusnummer = modus;
        SplashBeendet = splash;
        SetzeEinstellungsOrdner(QString());
        Einstellungen = einstellungen;
        Fraktalaenderungen = ring;
        fraktalbild.StelleWiederHer();
    }

private:
    TFraktalbildSicherung fraktalbild;
    TDokument dokument;
    std::array<unsigned, 14> farben{};
    int aussen = 0, innen = 0, modus = 0;
    bool splash = false;
    TEinstellungen einstellungen;
    TMerkRecord ring;
    QTemporaryDir ordner;
};

using FraktalEinstellungen = FraktalGlobale;

class FraktalFenster : public FraktalGlobale
{
protected:
    void SetUp() override
    {
        FraktalGlobale::SetUp();
        ErzeugeBeideFenster(true);
        for (int nummer : {41, 42, 43})
            FraktalInit(nummer, false);
        Form1->TabSet1->setCurrentIndex(6);
        ErzeugeFraktalsteuerelemente();
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        // FraktalUpdate replaces the parser; it gets the formula the main window starts with.
        if (Fraktalparser)
            Fraktalparser->ParseC(QStringLiteral("z^2+a+c"));
        FraktalGlobale::TearDown();
    }
    QTabBar *Reiter() const { return Form1->Panel4->findChild<QTabBar *>(QStringLiteral("TabControl1")); }
};

} // namespace

TEST_F(FraktalEinstellungen, StandardwerteJeTyp)
{
    FraktalInit(41, true);
    const TFunktionSpeicher &m = Funktionsspeicher[41];
    EXPECT_EQ(m.Xvon, -2.45);
    EXPECT_EQ(m.Xbis, 1.1);
    EXPECT_EQ(m.yvon, 1.2);
    EXPECT_EQ(m.ybis, -1.2);
    EXPECT_EQ(m.astep, 200);
    EXPECT_EQ(m.bstep, 128);
    EXPECT_TRUE(m.checked);
    FraktalInit(41, false);
    EXPECT_EQ(Funktionsspeicher[41].yvon, 1.4);

    // Type 42 also resets record 41's formula index, inversion and colour cycle.
    Funktionsspeicher[41].Staerke = 5;
    Funktionsspeicher[41].id = 1;
    Funktionsspeicher[41].bvon = 26;
    Funktionsspeicher[41].cbis = 4;
    FraktalInit(42, false);
    EXPECT_EQ(Funktionsspeicher[41].Staerke, 0);
    EXPECT_EQ(Funktionsspeicher[41].id, 0);
    EXPECT_EQ(Funktionsspeicher[41].bvon, 100);
    EXPECT_EQ(Funktionsspeicher[41].cbis, 0);
    EXPECT_EQ(Funktionsspeicher[42].Xvon, -1.7);
    EXPECT_EQ(Funktionsspeicher[42].Xbis, 1.7);
    EXPECT_EQ(Funktionsspeicher[42].avon, -0.73967);
    EXPECT_FALSE(Funktionsspeicher[42].checked);

    FraktalInit(43, false);
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("ba"));
    EXPECT_EQ(Funktionsspeicher[43].bstep, 25);
    EXPECT_EQ(Funktionsspeicher[43].mode, 0);
}

TEST_F(FraktalEinstellungen, GemeinsameStandardwerteFuerJedeNummer)
{
    // Any number writes the shared part: formula texts, colour modes, preset 1, maps.
    Funktionsspeicher[43].Gleichung = QStringLiteral("z^3");
    Funktionsspeicher[44].Modus = 1;
    Funktionsspeicher[41].Takut = 0.5;
    Funktionsspeicher[48].Gleichung = QStringLiteral("x");
    Funktionsspeicher[41].Farbe = 0x123456;
    Funktionsspeicher[41].Xvon = 7;
    FraktalInit(99, false);
    EXPECT_EQ(Funktionsspeicher[43].Gleichung, QStringLiteral("z^2+a+c"));
    EXPECT_EQ(Funktionsspeicher[44].Modus, 3);
    EXPECT_EQ(FarbmodusAussen, 3);
    EXPECT_EQ(FarbmodusInnen, 2);
    EXPECT_EQ(Funktionsspeicher[41].Takut, 2.0);
    EXPECT_EQ(Funktionsspeicher[48].Gleichung, QStringLiteral("r*x*(1-x)"));
    EXPECT_EQ(Funktionsspeicher[47].Gleichung, QStringLiteral("r-2*r*x"));
    EXPECT_EQ(Funktionsspeicher[41].Xvon, 7) << "the window of a type is left alone";
    // Preset 1 in the colour fields and in the working palette, in palette order.
    const auto &preset = GibFarbpreset(1);
    EXPECT_EQ(unsigned(Funktionsspeicher[41].Farbe), preset[0]);
    EXPECT_EQ(unsigned(Funktionsspeicher[43].Farbe), preset[6]);
    EXPECT_EQ(unsigned(Funktionsspeicher[46].Farbe), preset[13]);
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(Fraktalfarben[k], preset[k]) << k;
}

TEST_F(FraktalEinstellungen, GlaettungsbasisUnterEinsKommaNullNullEins)
{
    for (double d : {0.0, -3.0, 1.0, std::nan("")}) {
        Funktionsspeicher[41].Takut = d;
        EXPECT_EQ(GibGlaettungsbasis(), 2.0) << d;
    }
    Funktionsspeicher[41].Takut = 3.5;
    EXPECT_EQ(GibGlaettungsbasis(), 3.5);
}

TEST_F(FraktalEinstellungen, BildauftragAusDenDatensaetzen)
{
    for (int nummer : {41, 42, 43})
        FraktalInit(nummer, false);
    Funktionsspeicher[41].avon = 0.3; // start value, used only by formula 7
    TFraktalbild m = GibFraktalbild(41);
    EXPECT_EQ(m.K.x, 0);
    Funktionsspeicher[41].Staerke = 7;
    m = GibFraktalbild(41);
    EXPECT_EQ(m.K.x, 0.3);
    const TFraktalbild j = GibFraktalbild(42);
    EXPECT_EQ(j.K.x, -0.73967);
    EXPECT_EQ(j.nmax, 150);
    // The third Lyapunov parameter is a text; one that is not a number counts as 0.
    Zweitgleichungen[15].Radius = QStringLiteral("2,5");
    EXPECT_EQ(double(GibLjapunowbild().rc), 2.5);
    Zweitgleichungen[15].Radius = QStringLiteral("abc");
    EXPECT_EQ(double(GibLjapunowbild().rc), 0.0);
}

TEST_F(FraktalFenster, DienstePerTypwechselUndVorschau)
{
    // The services this test installs are put back afterwards.
    const TDienstErsatz<void()> update(&TDienste::FraktalUpdate, {});
    const TDienstErsatz<void()> einmal(&TDienste::EinmalZeichnen, {});
    const TDienstErsatz<void()> typ(&TDienste::TabControl1Change, {});
    InstalliereFraktaldienste();
    ASSERT_TRUE(Dienste().TabControl1Change);
    SplashBeendet = false; // only the preview is drawn
    Reiter()->setCurrentIndex(0);
    Rufe(Dienste().TabControl1Change);
    EXPECT_EQ(Modusnummer, 41);
    EXPECT_TRUE(Funktionsspeicher[41].checked);
    const QImage vorschau = Form1->Box->pixmap().toImage();
    ASSERT_EQ(vorschau.size(), Form1->Box->size());
    EXPECT_EQ(Form1->boxarray.size(), Form1->Box->width()) << "the preview fills its cache";
    // A point of the main cardioid stays: the inner colour; the left edge escapes at once.
    const int x0 = int((-0.2 + 2.45) / 3.55 * vorschau.width());
    EXPECT_NE(vorschau.pixel(x0, vorschau.height() / 2), vorschau.pixel(0, 0));

    // Recolouring from the cache shows the picture in the new colours without iterating.
    SetzeFarbschemaNr(4);
    SetzeFarbschema();
    Funktionsspeicher[41].Xvon = 100; // a window change would show if it iterated
    Form1->boxzeichnen = true;
    Form1->boxarrayverwenden = true;
    Rufe(Dienste().EinmalZeichnen);
    Form1->boxarrayverwenden = false;
    Funktionsspeicher[41].Xvon = -2.45;
    QImage erwartet(Form1->Box->size(), QImage::Format_RGB32);
    ZeichneFraktalRaster(GibFraktalbild(41), erwartet, nullptr, 1);
    EXPECT_EQ(Form1->Box->pixmap().toImage().convertToFormat(QImage::Format_RGB32), erwartet);

    // The Lyapunov tab switches the type.
    Reiter()->setCurrentIndex(2);
    EXPECT_EQ(Modusnummer, 43);
    EXPECT_TRUE(Funktionsspeicher[43].checked);
    EXPECT_FALSE(Funktionsspeicher[41].checked);
}

// The panels are made on the first visit of the module, after the start labelled the windows:
// they ask for the labels of both windows, so they appear in the language chosen.
TEST_F(FraktalGlobale, ErsteFraktalpanelsWerdenBeschriftet)
{
    QStringList beschriftet;
    const TDienstErsatz<void(const QString &)> beschriften(
        &TDienste::BeschrifteFenster, [&](const QString &klasse) { beschriftet << klasse; });
    ErzeugeBeideFenster(true);
    Form1->TabSet1->setCurrentIndex(6);
    ErzeugeFraktalsteuerelemente();
    EXPECT_TRUE(beschriftet.contains(QStringLiteral("TForm1")));
    EXPECT_TRUE(beschriftet.contains(QStringLiteral("TGraphik")));
    beschriftet.clear();
    ErzeugeFraktalsteuerelemente();  // built already: nothing new to label
    EXPECT_TRUE(beschriftet.isEmpty());
    LoescheBeideFenster();
    if (Fraktalparser)
        Fraktalparser->ParseC(QStringLiteral("z^2+a+c"));
}

TEST_F(FraktalFenster, FraktalUpdateBautDenArbeitszustand)
{
    Funktionsspeicher[41].Takut = 0.2;
    Funktionsspeicher[44].Modus = 1;
    Funktionsspeicher[43].Gleichung = QStringLiteral("z^3+c");
    Funktionsspeicher[41].checked = false;
    Funktionsspeicher[42].checked = true;
    Modusnummer = 42; // the update shows the tab of the type it is given, when that is marked
    FraktalUpdate();
    EXPECT_EQ(Funktionsspeicher[41].Takut, 2.0);
    EXPECT_EQ(FarbmodusAussen, 1);
    ASSERT_TRUE(Fraktalparser);
    Fraktalparser->Zc = {2, 0};
    Fraktalparser->Cc = {1, 0};
    EXPECT_EQ(Fraktalparser->SolveC()->x, 9);
    EXPECT_EQ(Reiter()->currentIndex(), 1);
}

TEST_F(FraktalFenster, StoppBeendetDasGrosseBildUndBehaeltDieSpalten)
{
    SplashBeendet = true;
    Reiter()->setCurrentIndex(0);
    Modusnummer = 41;
    // A limit so high that the picture would take minutes.
    Funktionsspeicher[41].astep = 300000;
    QPushButton *stopp = Graphik->findChild<QPushButton *>(QStringLiteral("StopButton"));
    ASSERT_TRUE(stopp);
    bool gesperrt = false, stoppSichtbar = false;
    // Stop as soon as the picture shows its first finished columns, however busy the machine.
    const qint64 leer = Graphik->Image1->pixmap().cacheKey();
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, stopp, [&] {
        if (Graphik->Image1->pixmap().cacheKey() == leer)
            return;
        wache.stop();
        gesperrt = !Form1->Panel4->isEnabled();
        stoppSichtbar = !stopp->isHidden();
        stopp->click();
    });
    wache.start(0);
    ZeichnenButtonClick();
    EXPECT_FALSE(wache.isActive()) << "the picture never showed a column";
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(stoppSichtbar);
    EXPECT_TRUE(stopp->isHidden());
    EXPECT_TRUE(Form1->Panel4->isEnabled());
    // The first column was drawn, the last one not: it is still white.
    const QImage &bild = Fraktalbitmap->Image();
    ASSERT_EQ(bild.size(), Graphik->Image1->size());
    EXPECT_NE(bild.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(bild.width() - 1, bild.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(FraktalFenster, EineZeichnungWaehrendDerAnderenLaeuftNichtDarinSondernStopptSie)
{
    // A drawing asked for while the picture processes pending messages does not run inside it:
    // it draws nothing there and stops the picture, whose workers leave their columns at once,
    // not only when the picture looks at its stop again; the picture keeps its columns, marked
    // out of date. A Lyapunov diagram of so many steps that its workers would go on for many
    // seconds.
    SplashBeendet = true;
    Reiter()->setCurrentIndex(2);
    Modusnummer = 43;
    Funktionsspeicher[43].bstep = 60000;
    QPushButton *stopp = Graphik->findChild<QPushButton *>(QStringLiteral("StopButton"));
    ASSERT_TRUE(stopp);
    const qint64 leer = Graphik->Image1->pixmap().cacheKey();
    bool innen = false, gehalten = false, frei = false, innenGerufen = false;
    int innenGezeichnet = -1, tiefe = 0;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, stopp, [&] {
        if (innen || Graphik->Image1->pixmap().cacheKey() == leer)
            return;
        innen = true;
        wache.stop();
        gehalten = GibGehalteneRasterspalten() > 0;
        QImage klein(40, 30, QImage::Format_RGB32);
        klein.fill(Qt::white);
        innenGezeichnet = ZeichnenLyapunow(klein, TZeichenziel::Bild, {}, [&](int, int) {
            innenGerufen = true;
            tiefe = std::max(tiefe, GibZeichentiefe());
        });
        // No message is processed here: the picture below cannot look at its stop.
        QDeadlineTimer frist(1000);
        while (GibGehalteneRasterspalten() > 0 && !frist.hasExpired())
            QThread::yieldCurrentThread();
        frei = GibGehalteneRasterspalten() == 0;
    });
    wache.start(0);
    ZeichnenButtonClick();
    EXPECT_TRUE(innen) << "the picture never showed a column";
    EXPECT_TRUE(gehalten);
    EXPECT_TRUE(frei) << "a worker of the picture went on with its column";
    EXPECT_EQ(innenGezeichnet, 0);
    EXPECT_FALSE(innenGerufen) << "a drawing ran inside the picture";
    EXPECT_EQ(tiefe, 0);
    EXPECT_EQ(GibGehalteneRasterspalten(), 0);
    EXPECT_TRUE(stopp->isHidden());
    EXPECT_TRUE(Form1->Panel4->isEnabled());
    EXPECT_FALSE(Graphik->RotPfeil->isHidden());
    const QImage &bild = Fraktalbitmap->Image();
    EXPECT_NE(bild.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(bild.width() - 1, bild.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
}

// Copying and printing draw the current fractal into a picture of their own size.
TEST_F(FraktalFenster, DasBildFuerKopieUndDruckWirdGanzGezeichnet)
{
    const TDienste vorher = Dienste();
    const auto zurueck = qScopeGuard([&] { Dienste() = vorher; });
    InstalliereFraktaldienste();
    ASSERT_TRUE(Dienste().ZeichneFraktalbild);
    for (int typ : {0, 2}) {
        Reiter()->setCurrentIndex(typ);
        QImage bild(64, 40, QImage::Format_RGB32);
        bild.fill(Qt::white);
        bool fertig = false;
        int gemeldet = -1;
        Dienste().ZeichneFraktalbild(bild, [&](int spalten, int breite) { gemeldet = spalten == breite; }, fertig);
        EXPECT_TRUE(fertig) << "type tab " << typ;
        EXPECT_EQ(gemeldet, 1);
        int farbig = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farbig += bild.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(farbig, bild.width() * bild.height() / 4) << "type tab " << typ;
    }
}
