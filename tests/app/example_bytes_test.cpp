// Every example of the stochastics, data, geometry, fractal and 3D-module shows: loaded,
// saved, opened and saved again gives the same bytes; loaded after the example before it and
// once more, it saves what it saves in a program just started (the presets of the fractal and
// 3D modules, which reset no document, what they saved the first time).
#include "round_trip_fixture.h"

#include "functions/edit_colors.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using Beispielbytes = Rundreise;

// The three long shows come first: the tests are run in three shards, the n-th test in shard
// n mod 3, so each long show runs in a shard of its own.
TEST_F(Beispielbytes, StochasticsAndDataExamples)
{
    PruefeShow("stochastics and data", 56, [](int n) { Rufe(Beispielshows().StochastikDaten.at(std::size_t(n)), nullptr); });
}

TEST_F(Beispielbytes, GeometryExamples)
{
    PruefeShow("geometry", 32, [](int n) { Rufe(Beispielshows().Geometrie.at(std::size_t(n)), nullptr); });
}

TEST_F(Beispielbytes, FractalExamples)
{
    // The bytes do not depend on the pictures: the full drawing, which waits for the start
    // screen to go, is left out, and so is the preview, whose box is held at no size.
    SplashBeendet = false;
    Form1->Box->setFixedSize(0, 0);
    PruefeShow("fractals", 54, [](int n) { Rufe(Beispielshows().Fraktale.at(std::size_t(n)), nullptr); }, false);
    Form1->Box->setMinimumSize(0, 0);
    Form1->Box->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SplashBeendet = true;
}

// An example keeps nothing of the state it found: the hypothesis tests (23 .. 25 of the show),
// each loaded after the others and then once more, save the same bytes both times.
TEST_F(Beispielbytes, HypothesisTestsLoadedAgainSaveTheSameBytes)
{
    Form1->AntwortJa = true;
    const auto lade = [this](int n) {
        Rufe(Beispielshows().StochastikDaten.at(std::size_t(n)), nullptr);
        Laufe();
        return Speichere(QStringLiteral("test%1").arg(n));
    };
    QByteArray erst[26];
    for (int n = 23; n <= 25; ++n)
        erst[n] = lade(n);
    for (int n : {23, 24, 25, 24, 23}) {
        const QByteArray wieder = lade(n);
        ASSERT_FALSE(wieder.isEmpty()) << n;
        EXPECT_TRUE(wieder == erst[n]) << "example " << n << ": " << Stelle(erst[n], wieder);
    }
}

// An open shows what the example saved showed: the data set its fit names in the colour of
// the fit (not the pale red of "---"), and the formula from its start.
TEST_F(Beispielbytes, AnOpenShowsTheFitAndTheFormulaAsTheExampleDid)
{
    Form1->AntwortJa = true;
    struct TAnzeige
    {
        const char *was;
        std::function<void()> lade;
        std::function<QString()> zeige;
    };
    const TAnzeige faelle[] = {
        {"the fit's data set", [] { Rufe(Beispielshows().StochastikDaten.at(26), nullptr); },
         [] {
             return Form1->DatEdit->text() + QStringLiteral(" in %1").arg(GibSchriftfarbe(Form1->DatEdit), 6, 16, QLatin1Char('0'));
         }},
        {"the formula", [] { Rufe(Beispielshows().Funktionen.at(118), nullptr); },
         [] {
             return Form1->Editfkt4->text() + QStringLiteral(" from %1").arg(Form1->Editfkt4->cursorPosition());
         }},
    };
    for (const TAnzeige &f : faelle) {
        f.lade();
        Laufe();
        const QString gezeigt = f.zeige();
        const QByteArray gespeichert = Speichere(QStringLiteral("anzeige"));
        ASSERT_FALSE(gespeichert.isEmpty()) << f.was;
        Oeffne(Pfad(QStringLiteral("anzeige.kv12")));
        Laufe();
        EXPECT_EQ(f.zeige().toStdString(), gezeigt.toStdString()) << f.was;
    }
}

TEST_F(Beispielbytes, SpaceModulePresets)
{
    PruefeShow("3D module", 52, [](int n) {
        Klicke(mRaummodul);
        Form1->AntwortJa = true;
        Graphik->merktagRot = n - 1;
        Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    }, false);
}

} // namespace
