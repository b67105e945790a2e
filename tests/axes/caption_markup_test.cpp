#include "axes/caption_markup.h"

#include "qstring_printer.h"
#include "support/fuzz_seeds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Lauf = std::pair<QString, int>;

// The non-empty runs plus empty runs up to the last non-empty one, as (text, level) pairs.
std::vector<Lauf> Laeufe(const QString &text)
{
    SchreibeFuzzSaat("caption", text);
    const TTextLaeufe l = ZerlegeHochTiefText(text);
    int letzter = -1;
    for (int i = 0; i < MaxTextLaeufe; ++i)
        if (!l[i].Text.isEmpty())
            letzter = i;
    std::vector<Lauf> ergebnis;
    for (int i = 0; i <= letzter; ++i)
        ergebnis.emplace_back(l[i].Text, l[i].Ebene);
    return ergebnis;
}

Lauf L(const char *text, int ebene) { return {QString::fromUtf8(text), ebene}; }

TEST(CaptionMarkup, SplitsIntoRunsTable)
{
    struct Fall
    {
        const char *text;
        std::vector<Lauf> laeufe;
    };
    const Fall faelle[] = {
        {"x<h>2</h> + y<t>1</t>", {L("x", 0), L("2", 1), L(" + y", 0), L("1", -1)}},
        {"plain", {L("plain", 0)}},
        {"", {}},
        // closing tags without their opening tag and other tag-like text are literal
        {"a</h>b", {L("a</h>b", 0)}},
        {"a<H>b</H>", {L("a<H>b</H>", 0)}},
        {"a<b>c", {L("a<b>c", 0)}},
        // a closing tag of another kind does not close
        {"a<h>2</t>b", {L("a", 0), L("2</t>b", 1)}},
        // unclosed tag runs to the end
        {"a<h>2", {L("a", 0), L("2", 1)}},
        // leading tag gives an empty first run
        {"<t>1</t>", {L("", 0), L("1", -1)}},
        // a tag inside an unclosed tag opens its own run; after its close the level is 0
        {"A<h>x<t>y</t>z", {L("A", 0), L("x", 1), L("y", -1), L("z", 0)}},
        {"e<hh>x</hh>+<ht>i</ht>", {L("e", 0), L("x", 2), L("+", 0), L("i", 3)}},
        // the tag that starts first wins
        {"<t>a<h>b</h></t>", {L("", 0), L("a<h>b</h>", -1)}},
        {"x<h>2</h><h>3</h>", {L("x", 0), L("2", 1), L("", 0), L("3", 1)}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Laeufe(QString::fromUtf8(f.text)), f.laeufe) << f.text;
}

TEST(CaptionMarkup, TheFirstRunHasLevelZeroAndUnusedSlotsStayEmpty)
{
    const TTextLaeufe l = ZerlegeHochTiefText(QStringLiteral("<h>2</h>"));
    EXPECT_EQ(l[0].Ebene, 0);
    for (int i = 3; i < MaxTextLaeufe; ++i) {
        EXPECT_TRUE(l[i].Text.isEmpty());
        EXPECT_EQ(l[i].Ebene, 0);
    }
}

TEST(CaptionMarkup, MoreRunsThanSlotsAreTruncatedIntoTheLastSlot)
{
    // Each "<h>n</h>" pair needs two runs, so 20 pairs need 41 slots.
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("a<h>%1</h>").arg(i);
    const TTextLaeufe l = ZerlegeHochTiefText(text);
    // Slots 1..28 alternate base text and superscript.
    for (int i = 0; i < 28; i += 2) {
        EXPECT_EQ(l[i].Text, QStringLiteral("a"));
        EXPECT_EQ(l[i].Ebene, 0);
        EXPECT_EQ(l[i + 1].Text, QString::number(i / 2));
        EXPECT_EQ(l[i + 1].Ebene, 1);
    }
    // Slot 29 is split once more; the rest stays literal in slot 30.
    EXPECT_EQ(l[28].Text, QStringLiteral("a"));
    EXPECT_EQ(l[29].Ebene, 1);
    EXPECT_EQ(l[29].Text, QStringLiteral("14</h>a<h>15</h>a<h>16</h>a<h>17</h>a<h>18</h>a<h>19</h>"));
    // Nothing of the text is lost: only the tags of pairs 0..13 (7 characters each) and the
    // opening tag of pair 14 were taken out.
    QString zusammen;
    for (const TTextLauf &lauf : l)
        zusammen += lauf.Text;
    EXPECT_EQ(zusammen.size(), text.size() - 14 * 7 - 3);
}

} // namespace
