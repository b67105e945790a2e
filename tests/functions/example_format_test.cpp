// The example file format: values, pieces, numbers with the separator of the moment, and the
// faults of form that the reader refuses.
#include "functions/example_format.h"

#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

namespace {

// Restores the German texts and separator after a test that switches the language.
class BeispielFormat : public ::testing::Test
{
protected:
    void SetUp() override { WaehleSprache(0); }
    void TearDown() override { WaehleSprache(0); }
};

TEST_F(BeispielFormat, ValuesJoinTheirPiecesInTheLanguageOfTheMoment)
{
    const QList<TBeispiel> b = LiesBeispiele(
        QStringLiteral("[A]\n"
                       "punkt 1 x=2.828 y=3/2 z=-0.5 name=T1087+\" (1|2), x=1\" leer=\"\"\n"
                       "zeile 2 gleichung=\"t(x) = 3*x-2\"+sep+\"25\" roh=\"n(x) = 2,75\"\n"),
        QStringLiteral("probe"));
    ASSERT_EQ(b.size(), 1);
    ASSERT_EQ(b[0].zeilen.size(), 2);
    const TBeispielZeile &p = b[0].zeilen[0];
    EXPECT_EQ(p.verb, QStringLiteral("punkt"));
    EXPECT_EQ(p.Nummer(), 1);
    const struct
    {
        int sprache;
        const char *x, *y, *z, *name, *gleichung;
    } faelle[] = {
        {0, "2,828", "3/2", "-0,5", "Lösung (1|2), x=1", "t(x) = 3*x-2,25"},
        {1, "2.828", "3/2", "-0.5", "Solution (1|2), x=1", "t(x) = 3*x-2.25"},
    };
    for (const auto &f : faelle) {
        WaehleSprache(f.sprache);
        EXPECT_EQ(p.Text(QStringLiteral("x")), QString::fromUtf8(f.x));
        EXPECT_EQ(p.Text(QStringLiteral("y")), QString::fromUtf8(f.y));
        EXPECT_EQ(p.Text(QStringLiteral("z")), QString::fromUtf8(f.z));
        EXPECT_EQ(p.Text(QStringLiteral("name")), QString::fromUtf8(f.name));
        EXPECT_EQ(p.Text(QStringLiteral("leer")), QString());
        EXPECT_EQ(b[0].zeilen[1].Text(QStringLiteral("gleichung")), QString::fromUtf8(f.gleichung));
        // A literal keeps its own separator in both languages.
        EXPECT_EQ(b[0].zeilen[1].Text(QStringLiteral("roh")), QStringLiteral("n(x) = 2,75"));
    }
    // Numbers for double fields are read with a point whatever the language.
    EXPECT_DOUBLE_EQ(p.Zahl(QStringLiteral("x")), 2.828);
    EXPECT_THROW(p.Zahl(QStringLiteral("name")), std::invalid_argument);
    EXPECT_THROW(p.Zahl(QStringLiteral("fehlt")), std::invalid_argument);
    // Multiples of pi are numbers as well; their text stays as written.
    const QList<TBeispiel> pi = LiesBeispiele(
        QStringLiteral("[B]\neingaben a=Pi b=2Pi c=-0.5pi d=xPi e=Pin\n"), QStringLiteral("probe"));
    const TBeispielZeile &z = pi[0].zeilen[0];
    const double kPi = 3.14159265358979323846;
    EXPECT_DOUBLE_EQ(z.Zahl(QStringLiteral("a")), kPi);
    EXPECT_DOUBLE_EQ(z.Zahl(QStringLiteral("b")), 2 * kPi);
    EXPECT_DOUBLE_EQ(z.Zahl(QStringLiteral("c")), -kPi / 2);
    EXPECT_EQ(z.Text(QStringLiteral("b")), QStringLiteral("2Pi"));
    EXPECT_THROW(z.Zahl(QStringLiteral("d")), std::invalid_argument);
    EXPECT_THROW(z.Zahl(QStringLiteral("e")), std::invalid_argument);
}

TEST_F(BeispielFormat, WordsNumbersCommentsAndQuotedBlanks)
{
    const QList<TBeispiel> b = LiesBeispiele(
        QStringLiteral("# vorne\n"
                       "[Erstes]\n"
                       "  galerie merktagx 12   # Kommentar\n"
                       "blatt -7 7 5 -5\n"
                       "beschriftung 3 text=\"a # b = c\" fett\n"
                       "[Zweites]\n"
                       "modul 4\n"),
        QStringLiteral("probe"));
    ASSERT_EQ(b.size(), 2);
    const TBeispielZeile *galerie = b[0].Erste(QStringLiteral("galerie"));
    ASSERT_TRUE(galerie);
    EXPECT_EQ(galerie->woerter, QStringList({QStringLiteral("merktagx"), QStringLiteral("12")}));
    EXPECT_FALSE(galerie->nummer);
    // A leading number is the record number, also when it is negative.
    const TBeispielZeile *blatt = b[0].Erste(QStringLiteral("blatt"));
    EXPECT_EQ(blatt->nummer, -7);
    EXPECT_EQ(blatt->woerter.size(), 3);
    const TBeispielZeile *beschriftung = b[0].Erste(QStringLiteral("beschriftung"));
    EXPECT_EQ(beschriftung->Text(QStringLiteral("text")), QStringLiteral("a # b = c"));
    EXPECT_TRUE(beschriftung->HatWort(QStringLiteral("fett")));
    EXPECT_EQ(beschriftung->zeilennummer, 5);
    EXPECT_EQ(b[1].Erste(QStringLiteral("modul"))->Nummer(), 4);
}

TEST_F(BeispielFormat, FaultsOfFormNameFileAndLine)
{
    const struct
    {
        const char *text;
        int zeile;
    } faelle[] = {
        {"zeile 1 gleichung=\"x\"\n", 1},                  // before the first example
        {"[A]\nzeile 1 gleichung=\"f(x) = x\n", 2},       // unclosed quote
        {"[A]\n\nzeile 1 gleichung=\n", 3},                // key without a value
        {"[A]\nzeile 1 =3\n", 2},                          // value without a key
        {"[A]\nzeile 1 a=1 a=2\n", 2},                     // a key twice
        {"[A]\nzeile 1 a=T5+\n", 2},                       // value ends with +
        {"[A]\nzeile 1 a=\"x\"T5\n", 2},                   // pieces not joined
        {"[A]\n[A]\n", 2},                                 // a name twice
        {"[]\n", 1},                                       // no name
    };
    for (const auto &f : faelle) {
        try {
            LiesBeispiele(QString::fromUtf8(f.text), QStringLiteral("probe.txt"));
            ADD_FAILURE() << "accepted: " << f.text;
        } catch (const TBeispielFehler &fehler) {
            EXPECT_EQ(fehler.zeile, f.zeile) << f.text;
            EXPECT_EQ(fehler.datei, QStringLiteral("probe.txt"));
        }
    }
}

} // namespace
