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
    namen.removeDuplicates();
    EXPECT_EQ(namen.size(), 75);
}

class Startdatei : public ::testing::Test
{
protected:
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

TEST_F(Startdatei, DocumentEndingsInAnyCaseOfExistingFiles)
{
    const QString kv12 = Lege(QStringLiteral("Test.KV12"));
    const QString dat = Lege(QStringLiteral("alt.dat"));
    const QString k11 = Lege(QStringLiteral("x.k11"));
    const QString txt = Lege(QStringLiteral("notiz.txt"));
    const QString ohnePunkt = Lege(QStringLiteral("abckv12"));
    EXPECT_EQ(GibStartdatei({kv12}), kv12);
    EXPECT_EQ(GibStartdatei({dat}), dat);
    EXPECT_EQ(GibStartdatei({k11}), k11);
    EXPECT_TRUE(GibStartdatei({txt}).isEmpty());
    EXPECT_TRUE(GibStartdatei({ohnePunkt}).isEmpty());
    EXPECT_TRUE(GibStartdatei({ordner.filePath(QStringLiteral("fehlt.kv12"))}).isEmpty());
}

TEST_F(Startdatei, SingleArgumentAsItStandsSeveralJoinedWithBlanks)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Eigene  Dateien")));
    const QString mitBlanks = Lege(QStringLiteral("Eigene  Dateien/test.kv12"));
    EXPECT_EQ(GibStartdatei({mitBlanks}), mitBlanks);

    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Meine Dateien")));
    const QString geteilt = Lege(QStringLiteral("Meine Dateien/test.kv12"));
    const QString teil1 = ordner.filePath(QStringLiteral("Meine"));
    EXPECT_EQ(GibStartdatei({teil1, QStringLiteral("Dateien/test.kv12")}), geteilt);
}

TEST_F(Startdatei, AFolderWithADocumentEndingIsNoDocument)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.kv12")));
    EXPECT_TRUE(GibStartdatei({ordner.filePath(QStringLiteral("ordner.kv12"))}).isEmpty());
}

} // namespace
