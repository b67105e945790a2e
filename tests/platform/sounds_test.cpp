// The sound layer: the sounds are WAVE files in the resources that the player reads, the switch
// gates every sound, and the player does nothing harmful without an audio device.
#include "platform/sounds.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

// Q_INIT_RESOURCE declares the resource's init function at the place of use, so it has to stand in
// a function outside any namespace; within the anonymous one below it would name a different
// function.
static void LadeKlaenge()
{
    Q_INIT_RESOURCE(sounds);
}

namespace {

// Swaps the global player for a recorder during each test. SetUp saves Klangausgabe and KlangAn
// and TearDown puts both back; the recorder captures this fixture, so it must not stay installed
// once the fixture is gone.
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
        // The fixed offsets below assume a header of 44 bytes: 12 for RIFF, size and WAVE, 8 + 16
        // for the format chunk and 8 for the head of the data chunk. Only a longer file holds
        // samples.
        ASSERT_GT(d.size(), 44) << name.toStdString();
        EXPECT_EQ(d.left(4), QByteArray("RIFF"));
        EXPECT_EQ(d.mid(8, 4), QByteArray("WAVE"));
        EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + 22), 1); // mono
        EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + 34), 16); // 16-bit
        // Not silent, and short: a click, not a tune.
        int laut = 0;
        // Two bytes are read per sample, so the condition on i + 1 keeps the last read inside a
        // file of odd length.
        for (qsizetype i = 44; i + 1 < d.size(); i += 2)
            laut = std::max(laut, std::abs(int(qFromLittleEndian<qint16>(d.constData() + i))));
        EXPECT_GT(laut, 3000) << name.toStdString();
        // At 22050 samples a second and 2 bytes each, a second takes 44100 bytes; the limit of
        // 22050 bytes is half a second, header included.
        EXPECT_LT(d.size(), 22050 * 2 / 2) << name.toStdString();
    }
    EXPECT_TRUE(Klangname(TKlang::Keiner).isEmpty());
}

// The player reads every sound of the resources as the samples after the file's header, in
// the header's format.
TEST_F(Klaenge, DerSpielerLiestJedenKlangMitSeinemFormat)
{
    LadeKlaenge();
    for (TKlang k : {TKlang::Klick, TKlang::Klick2, TKlang::Blop, TKlang::Weg, TKlang::Schreib, TKlang::Schlag,
                     TKlang::Ok, TKlang::Nein}) {
        const QString name = Klangname(k);
        SCOPED_TRACE(name.toStdString());
        QFile datei(QStringLiteral(":/sounds/%1.wav").arg(name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray d = datei.readAll();
        const std::optional<TKlangdaten> klang = LeseWave(d);
        ASSERT_TRUE(klang.has_value());
        EXPECT_EQ(klang->format.sampleRate(), 22050);
        EXPECT_EQ(klang->format.channelCount(), 1);
        EXPECT_EQ(klang->format.sampleFormat(), QAudioFormat::Int16);
        // This holds only if the data chunk is the last one in the file, since d.mid(44) would
        // also contain a chunk behind it.
        EXPECT_EQ(klang->pcm, d.mid(44));
    }
}

// A damaged or foreign WAVE file gives no sound; a data chunk that claims more than the file
// holds gives what the file holds.
TEST_F(Klaenge, EineBeschaedigteWavedateiGibtKeinenKlang)
{
    // Builds one chunk: a four-byte name, the length in little endian, then the content. The
    // length is passed separately so that a chunk can claim more than it holds.
    const auto teil = [](const char *kennung, const QByteArray &inhalt, quint32 laenge) {
        QByteArray t(kennung, 4);
        char l[4];
        qToLittleEndian<quint32>(laenge, l);
        return t + QByteArray(l, 4) + inhalt;
    };
    // The 16 bytes of a format chunk: coding at 0 (1 is PCM, 3 is float), channels at 2, sample
    // rate at 4, bits per sample at 14. Byte rate and block size, at 8 and 12, stay zero, so the
    // shortened file below is read only if LeseWave does not insist on them.
    const auto format = [](quint16 art, quint16 bits) {
        QByteArray f(16, '\0');
        qToLittleEndian<quint16>(art, f.data());
        qToLittleEndian<quint16>(1, f.data() + 2);
        qToLittleEndian<quint32>(8000, f.data() + 4);
        qToLittleEndian<quint16>(bits, f.data() + 14);
        return f;
    };
    // The length 12 is given because the literal contains zero bytes; without it QByteArray would
    // stop after "RIFF".
    const auto datei = [](const QByteArray &teile) { return QByteArray("RIFF\0\0\0\0WAVE", 12) + teile; };
    const QByteArray pcm("\x01\x02\x03\x04", 4);
    EXPECT_FALSE(LeseWave(QByteArray()).has_value());
    EXPECT_FALSE(LeseWave(QByteArray("RIFF\0\0\0\0WAV", 11)).has_value());
    EXPECT_FALSE(LeseWave(datei(teil("data", pcm, 4))).has_value()) << "no format";
    EXPECT_FALSE(LeseWave(datei(teil("fmt ", format(1, 16), 16))).has_value()) << "no samples";
    EXPECT_FALSE(LeseWave(datei(teil("fmt ", format(3, 32), 16) + teil("data", pcm, 4))).has_value()) << "floats";
    EXPECT_FALSE(LeseWave(datei(teil("fmt ", format(1, 16).left(10), 10) + teil("data", pcm, 4))).has_value())
        << "short format";
    const std::optional<TKlangdaten> gekuerzt = LeseWave(datei(teil("fmt ", format(1, 16), 16) + teil("data", pcm, 4000)));
    ASSERT_TRUE(gekuerzt.has_value());
    EXPECT_EQ(gekuerzt->pcm, pcm);
    EXPECT_EQ(gekuerzt->format.sampleRate(), 8000);
}

TEST_F(Klaenge, DerSchalterGibtJedenKlangFrei)
{
    // An empty switch counts as off: calling it unchecked would throw, and playing would leave an
    // entry in the list.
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
    // Puts the real player back in place of the recorder, so that both calls below run its code;
    // the test passes if they return.
    Klangausgabe = ausgabe_;
    SpieleKlang(TKlang::Klick);
    SpieleKlang(QStringLiteral("unbekannt"));
    SUCCEED();
}

} // namespace
