/*
 * Checks the order in which the program's forms are created, with their splash steps, and how the
 * program arguments become the path of a start document. The first part reads the fixed list from
 * GibErzeugungsreihenfolge. The second calls GibStartdatei with paths in a temporary folder that
 * the fixture removes after the test.
 */
#include "shell/program_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Erzeugungsreihenfolge, SeventyFiveFormsWithThirtyFourSplashSteps)
{
    const std::vector<TFormularEintrag> &liste = GibErzeugungsreihenfolge();
    ASSERT_EQ(liste.size(), 75u);
    EXPECT_STREQ(liste[0].klasse, "TForm1");
    EXPECT_STREQ(liste[9].klasse, "TInformationDlg");
    EXPECT_STREQ(liste[56].klasse, "TGraphik");
    EXPECT_STREQ(liste[74].klasse, "TFormOeffne");
    int summe = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Positions count from 1. Position 39 has 3 steps, positions 40 to 69 have one each (30)
        // and position 74 has one, which gives 3 + 30 + 1 = 34.
        const int nummer = int(i) + 1;
        int erwartet = 0;
        if (nummer == 39)
            erwartet = 3;
        else if ((nummer >= 40 && nummer <= 69) || nummer == 74)
            erwartet = 1;
        EXPECT_EQ(liste[i].splashSchritte, erwartet) << liste[i].klasse;
        summe += liste[i].splashSchritte;
    }
    EXPECT_EQ(summe, 34);
}

TEST(Erzeugungsreihenfolge, EveryClassOnceAndAReferenceNameWithoutT)
{
    const std::vector<TFormularEintrag> &liste = GibErzeugungsreihenfolge();
    QStringList namen;
    for (const TFormularEintrag &eintrag : liste) {
        EXPECT_EQ(eintrag.klasse[0], 'T');
        namen << QString::fromLatin1(eintrag.klasse);
    }
    // A class listed twice would shrink the list below 75 here.
    namen.removeDuplicates();
    EXPECT_EQ(namen.size(), 75);
}

class Startdatei : public ::testing::Test
{
protected:
    // Creates an empty file and returns its path. The subfolder must exist already, because
    // opening a file does not create folders.
    QString Lege(const QString &name)
    {
        const QString pfad = ordner.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        return pfad;
    }
    QTemporaryDir ordner;
};

TEST_F(Startdatei, NoArgumentsGiveNothing)
{
    EXPECT_TRUE(GibStartdatei({}).isEmpty());
    EXPECT_TRUE(GibStartdatei({QString()}).isEmpty());
}

// Only the last four characters count; whether the file exists is checked when it is opened.
TEST_F(Startdatei, DocumentEndingsInAnyCase)
{
    // "abckv12" passes without a dot because its last four characters are "kv12", while "a.kv1"
    // ends in ".kv1" and fails. No file is created here, so the accepted paths do not exist.
    const struct
    {
        const char *name;
        bool genommen;
    } faelle[] = {{"Test.KV12", true}, {"alt.dat", true},  {"x.k11", true},  {"x.K12", true},
                  {"a.kvn", true},     {"a.Kvf", true},    {"a.kvd", true},  {"abckv12", true},
                  {"notiz.txt", false}, {"kv1", false},    {"a.kv1", false}, {"fehlt.kv12", true}};
    for (const auto &fall : faelle) {
        const QString pfad = ordner.filePath(QLatin1String(fall.name));
        EXPECT_EQ(GibStartdatei({pfad}), fall.genommen ? pfad : QString()) << fall.name;
    }
    // Without a folder in front, the argument is shorter than the four characters that are
    // compared.
    EXPECT_TRUE(GibStartdatei({QStringLiteral("kv1")}).isEmpty());
}

TEST_F(Startdatei, SingleArgumentAsItStandsSeveralJoinedWithBlanks)
{
    // The two blanks in the folder name would not survive splitting and rejoining, so a single
    // argument must come back unchanged.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Eigene  Dateien")));
    const QString mitBlanks = Lege(QStringLiteral("Eigene  Dateien/test.kv12"));
    EXPECT_EQ(GibStartdatei({mitBlanks}), mitBlanks);

    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Meine Dateien")));
    const QString geteilt = Lege(QStringLiteral("Meine Dateien/test.kv12"));
    // The path is cut at its blank, as an unquoted path arrives on the command line. Joining the
    // two parts with one blank restores it.
    const QString teil1 = ordner.filePath(QStringLiteral("Meine"));
    EXPECT_EQ(GibStartdatei({teil1, QStringLiteral("Dateien/test.kv12")}), geteilt);
}

} // namespace
