/*
 * Pins down how a file name becomes a save name, a choice of reader, a dialog preset and a set of
 * path parts. The first three tests work on the bare string. The last two go through a TDatei,
 * whose filename and ausset flag steer the preset and whose filename, name and Pfad are set
 * together from one path.
 */
#include "document/document_names.h"

#include <gtest/gtest.h>

// Older extensions are replaced in either case, while an unknown one such as .txt stays and gets
// .kv12 appended. The match for the current ending needs neither a dot nor lower case, so "akv12"
// and "a.KV12" come back unchanged.
TEST(DocumentNames, SaveNamesGetTheCurrentExtension)
{
    const struct
    {
        const char *eingabe, *erwartet;
    } faelle[] = {
        {"a", "a.kv12"},         {"a.k11", "a.kv12"},     {"a.KVD", "a.kv12"},
        {"a.kvf", "a.kv12"},     {"a.Kvn", "a.kv12"},     {"a.K12", "a.kv12"},
        {"a.kv12", "a.kv12"},    {"a.KV12", "a.KV12"},    {"a.txt", "a.txt.kv12"},
        {"akv12", "akv12"},      {"dir/x.k11", "dir/x.kv12"}, {"kv1", "kv1.kv12"},
        {"", ".kv12"},           {"a.dat", "a.dat.kv12"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(NormalisiereDokumentname(QString::fromUtf8(f.eingabe)),
                  QString::fromUtf8(f.erwartet))
            << f.eingabe;
}

TEST(DocumentNames, DispatchByTheLastFourCharacters)
{
    using L = TDokumentLeser;
    // The .dat rows turn on the character before the extension: a 0 there selects kvn121, while a
    // 1, a letter or nothing at all selects kvd.
    const struct
    {
        const char *pfad;
        L leser;
    } faelle[] = {
        {"x.KV12", L::kvn121},
        {"x.kv12", L::kvn121},
        {"xkv12", L::kvn121},
        {"x.k12", L::kvn12},
        {"x.K11", L::kvn11},
        {"x.kvn", L::kvn},
        {"x.KVF", L::kvf},
        {"x.kvd", L::kvd},
        {"/home/u/schulmathe/schulmathe80.dat", L::kvn121},
        {"/home/u/schulmathe/schulmathe70.dat", L::kvn121},
        {"foo0.dat", L::kvn121},
        {"foo0.DAT", L::kvn121},
        {"schulmathe1.dat", L::kvd},
        {"a.dat", L::kvd},
        {".dat", L::kvd},
        {"x.txt", L::Keiner},
        {"kv1", L::Keiner},
        {"", L::Keiner},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(GibDokumentLeser(QString::fromUtf8(f.pfad)), f.leser) << f.pfad;
}

TEST(DocumentNames, UpperCasingIsPerCharacter)
{
    // A sharp s would become "SS" with whole-string upper-casing and shift the extension.
    EXPECT_EQ(GibEndung(QStringLiteral("a.ßv12")), QStringLiteral("ßV12"));
    EXPECT_EQ(GibDokumentLeser(QStringLiteral("a.ßv12")), TDokumentLeser::Keiner);
}

TEST(DocumentNames, SaveDialogPreset)
{
    TDatei d;
    // With no filename yet, the suggestion gains a leading 0.
    EXPECT_EQ(GibSpeichervorgabe(d, QStringLiteral("001.kv12")), QStringLiteral("0001.kv12"));
    d.filename = QStringLiteral("/t/a.kv12");
    EXPECT_EQ(GibSpeichervorgabe(d, QStringLiteral("001.kv12")), QStringLiteral("/t/a.kv12"));
    d.filename = QStringLiteral("/t/a.K11");
    EXPECT_EQ(GibSpeichervorgabe(d, QString()), QStringLiteral("/t/a.kv12"));
    // A template keeps the dialog's own name.
    d.filename = QStringLiteral("/t/schulmathe80.dat");
    d.ausset = true;
    EXPECT_EQ(GibSpeichervorgabe(d, QStringLiteral("001.kv12")), QStringLiteral("001.kv12"));
}

TEST(DocumentNames, PathSplitsAtTheLastSeparator)
{
    TDatei d;
    SetzeDateipfad(d, QStringLiteral("/home/u/a b.kv12"));
    EXPECT_EQ(d.filename, QStringLiteral("/home/u/a b.kv12"));
    EXPECT_EQ(d.name, QStringLiteral("a b.kv12"));
    EXPECT_EQ(d.Pfad, QStringLiteral("/home/u/"));
    // Reusing d shows that the folder of the first path is cleared.
    SetzeDateipfad(d, QStringLiteral("x.kv12"));
    EXPECT_EQ(d.name, QStringLiteral("x.kv12"));
    EXPECT_EQ(d.Pfad, QString());
}
