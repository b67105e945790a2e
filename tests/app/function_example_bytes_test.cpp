// Every example of the function show: loaded, saved, opened and saved again gives the same
// bytes, and loaded after the example before it and once more, what it saves in a program just
// started.
#include "round_trip_fixture.h"

#include <QAbstractButton>
#include <QTimer>

namespace {

using Funktionsbeispielbytes = Rundreise;

// The show in three parts, so that its shards share it.
void LadeFunktionsbeispiel(int n)
{
    Rufe(Beispielshows().Funktionen.at(std::size_t(n)), nullptr);
}

TEST_F(Funktionsbeispielbytes, FunctionExamples1To48)
{
    PruefeShow("functions", 1, 48, LadeFunktionsbeispiel);
}

TEST_F(Funktionsbeispielbytes, FunctionExamples49To95)
{
    PruefeShow("functions", 49, 95, LadeFunktionsbeispiel);
}

TEST_F(Funktionsbeispielbytes, FunctionExamples96To142)
{
    PruefeShow("functions", 96, 142, LadeFunktionsbeispiel);
}

} // namespace

namespace {

// A function surface saved while it turns turns again once its document is opened: the module
// entry of the opening halts every turning view, the stored settings then set it going.
TEST_F(Funktionsbeispielbytes, TurningSurfaceTurnsAgainAfterOpening)
{
    Form1->AntwortJa = true;
    Rufe(Beispielshows().Funktionen.at(96), nullptr);
    Laufe();
    ASSERT_TRUE(Plot3dSpeicher.Rot3DBdown);
    ASSERT_FALSE(Speichere(QStringLiteral("drehend")).isEmpty());
    HalteDrehungAn();
    Oeffne(Pfad(QStringLiteral("drehend.kv12")));
    const auto *rotieren = Graphik->findChild<QAbstractButton *>(QStringLiteral("Rot3DB"));
    ASSERT_NE(rotieren, nullptr);
    EXPECT_TRUE(rotieren->isChecked());
    EXPECT_TRUE(Plot3dSpeicher.Rot3DBdown);
    EXPECT_TRUE(Graphik->Animator->isActive());
    HalteDrehungAn();
}

} // namespace
