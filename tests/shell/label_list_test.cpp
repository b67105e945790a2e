/*
 * Feeds small label list texts to LiesLabelListe and checks what comes back: the parsed items in
 * zeilen and the messages in fehler. Tests about a single item go through EinzigeZeile, which also
 * expects a parse without errors. Tests about several items or about errors call the parser
 * themselves. The tests share no state, so their order does not matter.
 */
#include "shell/label_list.h"

#include <gtest/gtest.h>

namespace {

// Parses a text that should hold exactly one item. The checks are EXPECT and not ASSERT, because a
// fatal gtest assertion can stand only in a function that returns void.
TLabelZeile EinzigeZeile(const QString &text)
{
    const TLabelListe liste = LiesLabelListe(text, QStringLiteral("test.txt"));
    EXPECT_TRUE(liste.fehler.isEmpty()) << liste.fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(liste.zeilen.size(), 1);
    // value(0) gives a default item when the list is empty, so a failed parse shows up as failed
    // checks in the caller and not as a crash.
    return liste.zeilen.value(0);
}

TEST(LabelListe, ItemsWithTheirPropertiesAndTargets)
{
    // The comma between the quotes does not split the value. The right side is one value of five
    // pieces (blank, 877, comma, 1015, blank), and it is there for both targets, which is why
    // werte has two elements.
    TLabelZeile z = EinzigeZeile(QStringLiteral("[TForm38]\nGroupBox1, GroupBox2 = \" \" + 877 + \", \" + 1015 + \" \""));
    EXPECT_EQ(z.fenster, QStringLiteral("TForm38"));
    EXPECT_EQ(z.ziele, (QStringList{QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2")}));
    EXPECT_EQ(z.eigenschaft, TLabelEigenschaft::Text);
    ASSERT_EQ(z.werte.size(), 2);
    ASSERT_EQ(z.werte[1].size(), 5);
    EXPECT_EQ(z.werte[1][1].art, TLabelStueck::Eintrag);
    EXPECT_EQ(z.werte[1][1].zahl, 877);
    EXPECT_EQ(z.werte[1][2].text, QStringLiteral(", "));

    // Without a control name before the property, the item is about the window itself and ziele
    // stays empty.
    z = EinzigeZeile(QStringLiteral("[TForm38]\ncaption = 837 + \" - \" + 871"));
    EXPECT_EQ(z.eigenschaft, TLabelEigenschaft::Titel);
    EXPECT_TRUE(z.ziele.isEmpty());

    z = EinzigeZeile(QStringLiteral("[TGraphik]\ntroupbox6 tab 0 = \" \" + 912 + \" \""));
    EXPECT_EQ(z.eigenschaft, TLabelEigenschaft::Tab);
    EXPECT_EQ(z.index, 0);

    z = EinzigeZeile(QStringLiteral("[TForm1]\nStatusBar1 panel 0 = \" \" + 657"));
    EXPECT_EQ(z.eigenschaft, TLabelEigenschaft::Panel);

    // Commas outside the quotes separate values, so a single control gets three here. The number
    // of values need not match the number of targets for items.
    z = EinzigeZeile(QStringLiteral("[TForm1]\nComboBox3 items = \"1. \" + 868 + \"^2\", \"2. \" + 868 + \"^3\", 882"));
    EXPECT_EQ(z.eigenschaft, TLabelEigenschaft::Items);
    EXPECT_EQ(z.werte.size(), 3);

    z = EinzigeZeile(QStringLiteral("[TGraphik]\nSpeedButton21 hint = 857 + \"|\" + 858"));
    EXPECT_EQ(z.eigenschaft, TLabelEigenschaft::Hinweis);
}

TEST(LabelListe, RunsGiveConsecutiveEntries)
{
    // A run includes both ends: 874..877 makes four values, so Label14 gets 874 and Label22 gets
    // 877.
    const TLabelZeile z = EinzigeZeile(QStringLiteral("[TForm1]\nLabel14, Label9, CheckBox1, Label22 = 874..877"));
    ASSERT_EQ(z.werte.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(z.werte[i].value(0).zahl, 874 + i);
}

TEST(LabelListe, PiecesBeyondEntriesAndLiterals)
{
    // The ten pieces are numbered from 0 in the order written: the literal 0, sep, LF, CR, the
    // quoted text, caption, hint, state, tabnum and panel0. After the C++ escapes the list text
    // holds a backslash before each inner quote.
    const TLabelZeile z = EinzigeZeile(QStringLiteral(
        "[TForm1]\nLabel1 = \"0\" + {sep} + LF + CR + \"a \\\"b\\\"\" + {caption TGraphik.cm1} + {hint Evonx}"
        " + {state Knotennummer} + {tabnum TabControl1 7 1} + {panel0 TForm1.StatusBar1}"));
    const TLabelWert &w = z.werte.value(0);
    ASSERT_EQ(w.size(), 10);
    EXPECT_EQ(w[1].art, TLabelStueck::Trenner);
    EXPECT_EQ(w[2].text, QStringLiteral("\n"));
    EXPECT_EQ(w[3].text, QString());  // LF + CR is one line break
    // The CR piece keeps its place with an empty text, so the literal after it is still at index
    // 4, now without its backslashes.
    EXPECT_EQ(w[4].text, QStringLiteral("a \"b\""));
    EXPECT_EQ(w[5].art, TLabelStueck::Beschriftung);
    EXPECT_EQ(w[5].ref, QStringLiteral("TGraphik.cm1"));
    EXPECT_EQ(w[6].art, TLabelStueck::Hinweis);
    EXPECT_EQ(w[7].art, TLabelStueck::Zustand);
    EXPECT_EQ(w[8].art, TLabelStueck::Tabnummer);
    // In {tabnum TabControl1 7 1} the first number goes to zahl and the second to summand.
    EXPECT_EQ(w[8].zahl, 7);
    EXPECT_EQ(w[8].summand, 1);
    EXPECT_EQ(w[9].art, TLabelStueck::Panel0);
}

TEST(LabelListe, Conditions)
{
    // The word "and" separates the conditions and the colon ends them. The commas in 0,1,6 belong
    // to the value list of the first condition, so four conditions come out and not six.
    const TLabelZeile z = EinzigeZeile(QStringLiteral(
        "[TForm1]\nif not tabindex(TForm1.TabSet1)=0,1,6 and Modusnummer>1000 and checked(deutsch1) and GeometrieEinfach: "
        "StatusBar1 hint = 803 + \"|\" + 804"));
    ASSERT_EQ(z.bedingungen.size(), 4);
    EXPECT_TRUE(z.bedingungen[0].nicht);
    EXPECT_EQ(z.bedingungen[0].art, TLabelBedingung::Tabindex);
    EXPECT_EQ(z.bedingungen[0].name, QStringLiteral("TForm1.TabSet1"));
    EXPECT_EQ(z.bedingungen[0].werte, (QList<long long>{0, 1, 6}));
    EXPECT_EQ(z.bedingungen[1].vergleich, TLabelBedingung::Groesser);
    EXPECT_EQ(z.bedingungen[2].art, TLabelBedingung::Haken);
    EXPECT_EQ(z.bedingungen[3].art, TLabelBedingung::Zustand);
    // A bare name without a comparison asks whether the state is set.
    EXPECT_EQ(z.bedingungen[3].vergleich, TLabelBedingung::Gesetzt);
    EXPECT_EQ(z.ziele, QStringList{QStringLiteral("StatusBar1")});
}

TEST(LabelListe, CallsAndComments)
{
    // The "under" here stands behind the comment sign, so it is no container path.
    const TLabelListe liste = LiesLabelListe(
        QStringLiteral("# comment\n[TGraphik] # under Troupbox1\n\ncall TGeraden2Dlg.beschriften Strecken2Dlg\ncall TForm1.Edit1Change\n"),
        QStringLiteral("x.txt"));
    ASSERT_TRUE(liste.fehler.isEmpty());
    ASSERT_EQ(liste.zeilen.size(), 2);
    EXPECT_TRUE(liste.zeilen[0].aufruf);
    EXPECT_EQ(liste.zeilen[0].routine, QStringLiteral("TGeraden2Dlg.beschriften"));
    EXPECT_EQ(liste.zeilen[0].argument, QStringLiteral("Strecken2Dlg"));
    EXPECT_EQ(liste.zeilen[1].argument, QString());
    // Lines count from 1 and include comments and blank lines: comment 1, header 2, blank 3, first
    // call 4, second call 5.
    EXPECT_EQ(liste.zeilen[1].zeile, 5);
}

// A section's containers go with each of its items (calls too) and end with the next section.
TEST(LabelListe, SectionContainersReachTheirItems)
{
    const TLabelListe liste = LiesLabelListe(
        QStringLiteral("[TForm1] under Panel2 > TabControl6 # tools\nSpeedButton17 = 56\ncall TForm1.Edit1Change\n"
                       "[TForm1]\nSpeedButton17 = 57\n[TGraphik] under Troupbox2\nLog1 = 1797\n"),
        QStringLiteral("x.txt"));
    ASSERT_TRUE(liste.fehler.isEmpty()) << liste.fehler.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(liste.zeilen.size(), 4);
    const QStringList panel{QStringLiteral("Panel2"), QStringLiteral("TabControl6")};
    EXPECT_EQ(liste.zeilen[0].behaelter, panel);
    EXPECT_EQ(liste.zeilen[1].behaelter, panel);
    // The second [TForm1] header has no path, so the containers of the first one do not carry
    // over, although the window is the same.
    EXPECT_TRUE(liste.zeilen[2].behaelter.isEmpty());
    EXPECT_EQ(liste.zeilen[3].behaelter, QStringList{QStringLiteral("Troupbox2")});
    // A container path without names is no header.
    const QStringList fehler = LiesLabelListe(QStringLiteral("[TForm1] under > \n"), QStringLiteral("y.txt")).fehler;
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler.first().contains(QStringLiteral("section header"))) << fehler.first().toStdString();
}

TEST(LabelListe, FaultyLinesAreReportedWithTheirPlace)
{
    // Pairs a faulty text with a part of the message it must give. For example, 5..7 makes three
    // values for two labels, which "does not match". A list such as 1,2 is refused after a
    // greater-than sign, while tabindex accepts one.
    const struct {
        const char *zeile;
        const char *fehler;
    } faelle[] = {
        {"Label1 = 5", "before the first window section"},
        {"[TForm1]\nLabel1, Label2 = 5..7", "does not match"},
        {"[TForm1]\nLabel1 = {unknown x}", "unknown value piece"},
        {"[TForm1]\nLabel1 = 5 + abc", "unreadable value piece"},
        {"[TForm1]\nLabel1 5", "missing ' = '"},
        {"[TForm1]\nif tabindex(X): Label1 = 5", "needs a value"},
        {"[TForm1]\nif Modusnummer>1,2: Label1 = 5", "one value"},
        {"[TForm1]\nLabel1, Label2 tabs = 5, 6", "one control"},
        {"[TForm1]\nLabel1 left = \"x\"", "numbers only"},
        {"[TForm1] x", "section header"},
    };
    for (const auto &fall : faelle) {
        const TLabelListe liste = LiesLabelListe(QString::fromUtf8(fall.zeile), QStringLiteral("f.txt"));
        // Exactly one message per text, so a fault must not cause follow-up errors. The ASSERT
        // also protects the access to fehler[0] below.
        ASSERT_EQ(liste.fehler.size(), 1) << fall.zeile;
        EXPECT_TRUE(liste.fehler[0].startsWith(QStringLiteral("f.txt:"))) << liste.fehler[0].toStdString();
        EXPECT_TRUE(liste.fehler[0].contains(QString::fromUtf8(fall.fehler))) << liste.fehler[0].toStdString();
    }
}

} // namespace
