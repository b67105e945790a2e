// The sound layer: the six sounds are WAVE files in the resources, the switch gates every
// sound, and the player does nothing harmful without an audio device.
#include "platform/sounds.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

static void LadeKlaenge()
{
    Q_INIT_RESOURCE(sounds);
}

namespace {

class Klaenge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ausgabe_ = Klangausgabe;
        an_ = KlangAn;
        Klangausgabe = [this](const QString &name) { gespielt.append(name); };
    }
    void TearDown() override
    {
        Klangausgabe = ausgabe_;
        KlangAn = an_;
    }
    QStringList gespielt;
    std::function<void(const QString &)> ausgabe_; // the player the program starts with

private:
    std::function<bool()> an_;
};

TEST_F(Klaenge, JederKlangIstEineHoerbareWavedatei)
{
    LadeKlaenge();
    for (TKlang k : {TKlang::Klick, TKlang::Klick2, TKlang::Blop, TKlang::Weg, TKlang::Schreib, TKlang::Schlag}) {
        const QString name = Klangname(k);
        QFile datei(QStringLiteral(":/sounds/%1.wav").arg(name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray d = datei.readAll();
        ASSERT_GT(d.size(), 44) << name.toStdString();
        EXPECT_EQ(d.left(4), QByteArray("RIFF"));
        EXPECT_EQ(d.mid(8, 4), QByteArray("WAVE"));
        EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + 22), 1); // mono
        EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + 34), 16); // 16-bit
        // Not silent, and short: a click, not a tune.
        int laut = 0;
        for (qsizetype i = 44; i + 1 < d.size(); i += 2)
            laut = std::max(laut, std::abs(int(qFromLittleEndian<qint16>(d.constData() + i))));
        EXPECT_GT(laut, 3000) << name.toStdString();
        EXPECT_LT(d.size(), 22050 * 2 / 2) << name.toStdString();
    }
    EXPECT_TRUE(Klangname(TKlang::Keiner).isEmpty());
}

TEST_F(Klaenge, DerSchalterGibtJedenKlangFrei)
{
    KlangAn = nullptr;
    SpieleKlang(TKlang::Blop);
    KlangAn = [] { return false; };
    SpieleKlang(QStringLiteral("klick"));
    EXPECT_TRUE(gespielt.isEmpty());
    KlangAn = [] { return true; };
    SpieleKlang(TKlang::Blop);
    SpieleKlang(TKlang::Keiner);
    EXPECT_EQ(gespielt, QStringList{QStringLiteral("blop")});
}

TEST_F(Klaenge, OhneAudiogeraetSpieltDerSpielerStill)
{
    KlangAn = [] { return true; };
    Klangausgabe = ausgabe_;
    SpieleKlang(TKlang::Klick);
    SpieleKlang(QStringLiteral("unbekannt"));
    SUCCEED();
}

} // namespace
