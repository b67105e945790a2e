/*
 * Checks the drawing of urn trees, from single parts such as branches, fractions and ball nodes up
 * to whole trees and the painter's choice of page. Shapes are judged by pixels, texts by a log of
 * positions and strings attached to the drawing context. SetUp prepares a white picture and
 * kontext_ with that log. Trees drawn directly need a fixed order: presets and inputs, then
 * BerechneUndAktualisiere, then ZeichneUrnenbaum with its result.
 */
#include "painter/content_painter.h"
#include "painter/line_primitives.h"
#include "painter/tree_primitives.h"
#include "painter/urn_tree.h"

#include "painter_fixture.h"
#include "platform/core/numbers.h"

#include <QColor>

namespace {

class BaumzeichnungTest : public PainterTest
{
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        // The separator is global to the program, so the old one is kept for TearDown; expected
        // texts such as 25,00% rely on the comma.
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        // 0..10 cm on 1001 pixels: 100 pixels per cm.
        Fenster(0, 10, 10, 0, 1000, 1000);
        Bild();
        bild_->Canvas.Brush.Color = clWhite;
        bild_->Canvas.FillRect(TRect{0, 0, 1001, 1001});
        // A further call of Kontext builds a new context, to which the log must be attached again;
        // tests that keep this one use *kontext_.
        Kontext().Textprotokoll = &texte_;
    }
    void TearDown() override
    {
        SetDecimalSeparator(trenner_);
        PainterTest::TearDown();
    }

    bool Dunkel(int x, int y) { return QColor(Bild().pixel(x, y)).lightness() < 128; }

    // The dark runs along row y from x0 to x1: their starts and ends.
    std::vector<std::pair<int, int>> Laeufe(int y, int x0, int x1)
    {
        // Both ends are inclusive: dark pixels at 100, 101, 102 and 110 give (100, 102) and (110,
        // 110).
        std::vector<std::pair<int, int>> l;
        for (int x = x0; x <= x1; ++x)
            if (Dunkel(x, y)) {
                if (l.empty() || l.back().second != x - 1)
                    l.emplace_back(x, x);
                else
                    l.back().second = x;
            }
        return l;
    }

    // Takes the first logged text with this beginning; an empty result means that none was found.
    QString Text(const QString &beginn)
    {
        for (const auto &[p, t] : texte_)
            if (t.startsWith(beginn))
                return t;
        return {};
    }

    std::vector<std::pair<QPoint, QString>> texte_;
    QChar trenner_;
};

TEST_F(BaumzeichnungTest, DashedBranchesHaveHalfDashesAtBothEnds)
{
    TZeichenkontext &k = *kontext_;
    ZeichneZweig2(k, clBlack, 20, true, 1, 5, 1.72, 5);
    const int y = GibBildY(k, 5);
    const auto l = Laeufe(y, 90, 190);
    // 0.72 cm is two periods: 12.5 + 11 + 25 + 11 + 12.5 = 72 pixels, hence three dark runs.
    ASSERT_EQ(l.size(), 3u);
    // Period 0.36 cm: dash 0.25 cm, gap 0.11 cm; half dashes 12.5 px at the ends.
    EXPECT_NEAR(l[0].first, 100, 1);
    EXPECT_NEAR(l[0].second - l[0].first, 12, 2);
    EXPECT_NEAR(l[1].first, 100 + 12.5 + 11, 2);
    EXPECT_NEAR(l[1].second - l[1].first, 25, 2);
    EXPECT_NEAR(l[2].second, 172, 2);
    EXPECT_NEAR(l[2].second - l[2].first, 12, 2);
    // 0.18 cm is half a period: nothing.
    ZeichneZweig2(k, clBlack, 20, true, 1, 3, 1.18, 3);
    EXPECT_TRUE(Laeufe(GibBildY(k, 3), 90, 130).empty());
    // Solid: one run.
    ZeichneZweig2(k, clBlack, 20, false, 1, 7, 1.72, 7);
    EXPECT_EQ(Laeufe(GibBildY(k, 7), 90, 190).size(), 1u);
}

TEST_F(BaumzeichnungTest, FractionCentresTheNumeratorOverTheWiderDenominator)
{
    TZeichenkontext &k = *kontext_;
    SetzeSchrifthoehe(k.Canvas, 30);
    const int w12 = k.Canvas.TextWidth(QStringLiteral("12"));
    const int w3 = k.Canvas.TextWidth(QStringLiteral("3"));
    const int th = k.Canvas.TextHeight(QStringLiteral("3"));
    // This call is made for the width alone, that of the wider part; the log is cleared after it
    // so that both entries below come from the drawing call.
    EXPECT_EQ(ZeichneBruch(k, 200, 200, QStringLiteral("3"), QStringLiteral("12"), true, false), w12);
    texte_.clear();
    const int w = ZeichneBruch(k, 200, 200, QStringLiteral("3"), QStringLiteral("12"), true, true);
    EXPECT_EQ(w, w12);
    ASSERT_EQ(texte_.size(), 2u);
    // The spare width is halved in whole pixels: 15 spare pixels leave 7 on the left and 8 on the
    // right.
    EXPECT_EQ(texte_[0].first, QPoint(200 + (w12 - w3) / 2, 200));
    EXPECT_EQ(texte_[1].first, QPoint(200, 200 + th));
    // The bar spans exactly the denominator's width.
    const auto bar = Laeufe(200 + th, 190, 200 + w12 + 10);
    ASSERT_FALSE(bar.empty());
    EXPECT_NEAR(bar.front().first, 200, 1);
    EXPECT_NEAR(bar.back().second, 200 + w12 - 1, 1);
}

TEST_F(BaumzeichnungTest, OverlineMarkupWritesPartsAndToleratesAMissingEnd)
{
    TZeichenkontext &k = *kontext_;
    SetzeSchrifthoehe(k.Canvas, 30);
    SchreibeMitUeberstrich(k, 100, 100, QStringLiteral("(R,<q>G</q>)"));
    ASSERT_EQ(texte_.size(), 3u);
    EXPECT_EQ(texte_[0].second, QStringLiteral("(R,"));
    EXPECT_EQ(texte_[1].second, QStringLiteral("G"));
    EXPECT_EQ(texte_[2].second, QStringLiteral(")"));
    EXPECT_EQ(texte_[1].first.x(), 100 + k.Canvas.TextWidth(QStringLiteral("(R,")));
    // An end tag before the start tag, and a start tag without an end.
    texte_.clear();
    SchreibeMitUeberstrich(k, 100, 300, QStringLiteral("a</q>b<q>cd"));
    // An end tag counts only after a start tag, so the first one stays in the text; without an end
    // tag the rest of the string becomes the second part.
    ASSERT_EQ(texte_.size(), 2u);
    EXPECT_EQ(texte_[0].second, QStringLiteral("a</q>b"));
    EXPECT_EQ(texte_[1].second, QStringLiteral("cd"));
}

TEST_F(BaumzeichnungTest, BallsAreRoundForOneLetterAndBoxesOtherwise)
{
    TZeichenkontext &k = *kontext_;
    const int eins = ZeichneKugelKnoten(k, 0x4000FF, QStringLiteral("R"), false, 5, 5, 0.3, 0.3, false, false);
    // One letter keeps the given radius: 0.3 cm x 100 = 30 pixels.
    EXPECT_EQ(eins, 30);
    const int sieben = ZeichneKugelKnoten(k, 0x4000FF, QStringLiteral("Rotkugl"), false, 5, 5, 0.3, 0.3, false, false);
    EXPECT_GT(sieben, eins);
    // Drawn: the colour fills the ball when "farbig" is on, white otherwise.
    ZeichneKugelKnoten(k, 0x4000FF, QStringLiteral("R"), false, 3, 3, 0.3, 0.3, false, true);
    const QColor innen(Bild().pixel(GibBildX(k, 3) + 20, GibBildY(k, 3)));
    // TColor holds blue in the high byte and red in the low one, so 0x4000FF is red FF, green 00,
    // blue 40.
    EXPECT_EQ(innen, QColor(0xFF, 0x00, 0x40));
    // The context exists already, so this takes effect only if it refers to einstellungen_ instead
    // of holding a copy.
    einstellungen_.farbig = false;
    ZeichneKugelKnoten(k, 0x4000FF, QStringLiteral("R"), false, 7, 3, 0.3, 0.3, false, true);
    EXPECT_EQ(QColor(Bild().pixel(GibBildX(k, 7) + 20, GibBildY(k, 3))), QColor(Qt::white));
}

TEST_F(BaumzeichnungTest, MarkedBranchesSplitIntoParallelLines)
{
    TZeichenkontext &k = *kontext_;
    const std::array<TColor, 3> farben{0x0000FF, 0x00FF00, 0xFF0000};
    ZeichneZweig(k, true, 1, 5, 4, 5, {true, false, true}, farben);
    const int x = GibBildX(k, 2.5);
    std::vector<int> zeilen;
    for (int y = GibBildY(k, 5) - 10; y <= GibBildY(k, 5) + 10; ++y)
        if (Dunkel(x, y) || QColor(Bild().pixel(x, y)) != QColor(Qt::white))
            zeilen.push_back(y);
    ASSERT_FALSE(zeilen.empty());
    // Two lines 2 x 0.18 mm apart (about 2 px each side of the branch), none on the branch.
    EXPECT_LT(zeilen.front(), GibBildY(k, 5));
    EXPECT_GT(zeilen.back(), GibBildY(k, 5));
    EXPECT_EQ(QColor(Bild().pixel(x, zeilen.front())), QColor(Qt::red));  // mark 1, TColor 0x0000FF
    EXPECT_EQ(QColor(Bild().pixel(x, zeilen.back())), QColor(Qt::blue)); // mark 3
}

TEST_F(BaumzeichnungTest, PercentRowWritesEqualOrApproximately)
{
    TBaumDiagramm b;
    SetzeUrnenvorgaben(b);
    b.Kugel[1].Anzahl = 1;
    b.Kugel[2].Anzahl = 3; // paths 1/4 and 3/4
    b.Stufen = 1;
    b.MitZurueckLegen = true;
    b.Nummer = false;
    b.Ergebnistupel = false;
    b.WKErgebnisProzent = true;
    b.startlinksy = 5;
    // The tree is a result of the inputs in b, so it has to be calculated after they are set, and
    // again for the second case below.
    TUrnenbaum t = BerechneUndAktualisiere(b, DecimalSeparator());
    ZeichneUrnenbaum(*kontext_, b, t);
    EXPECT_EQ(Text(QStringLiteral(" =")), QStringLiteral(" =    "));
    EXPECT_FALSE(Text(QStringLiteral("25,00%")).isEmpty());
    EXPECT_FALSE(Text(QStringLiteral("75,00%")).isEmpty());
    EXPECT_TRUE(Text(QStringLiteral(" \u2248")).isEmpty());

    // Text returns the first match, so entries left from the first tree could hide what the second
    // one writes.
    texte_.clear();
    b.Kugel[1].Anzahl = 1;
    b.Kugel[2].Anzahl = 2; // 1/3 and 2/3
    t = BerechneUndAktualisiere(b, DecimalSeparator());
    ZeichneUrnenbaum(*kontext_, b, t);
    EXPECT_EQ(Text(QStringLiteral(" \u2248")), QStringLiteral(" \u2248    "));
    EXPECT_FALSE(Text(QStringLiteral("33,33%")).isEmpty());
    EXPECT_FALSE(Text(QStringLiteral("66,67%")).isEmpty());
}

TEST_F(BaumzeichnungTest, AbsoluteFrequenciesAlignInAColumnAsWideAsTheLargestCount)
{
    TBaumDiagramm b;
    SetzeUrnenvorgaben(b);
    b.Kugel[1].Anzahl = 1;
    b.Kugel[2].Anzahl = 1;
    b.Stufen = 1;
    b.MitZurueckLegen = true;
    b.absh = true;
    b.startlinksy = 5;
    // The tree is calculated once before the counts go into WKArray, where entries 1 and 2 belong
    // to the two leaves; the counts must survive the second calculation.
    TUrnenbaum t = BerechneUndAktualisiere(b, DecimalSeparator());
    b.WKArray[1].Treffer = 1234;
    b.WKArray[2].Treffer = 7;
    b.MaxwertArr = 1234;
    b.summe = 1241;
    t = BerechneUndAktualisiere(b, DecimalSeparator());
    ZeichneUrnenbaum(*kontext_, b, t);
    // A default QPoint is null, which marks a text that was not found.
    QPoint p1234, p7;
    for (const auto &[p, s] : texte_) {
        if (s == QStringLiteral("1234"))
            p1234 = p;
        if (s == QStringLiteral("7"))
            p7 = p;
    }
    ASSERT_FALSE(p1234.isNull());
    ASSERT_FALSE(p7.isNull());
    TCanvas &C = kontext_->Canvas;
    // Widths depend on the font, so the height of the counts, 6/7 of the base height, is set again
    // before measuring; a base of 35 gives 30.
    SetzeSchrifthoehe(C, static_cast<int>(std::nearbyint(6.0 * GibGrundhoehe(*kontext_, b.rady) / 7)));
    EXPECT_EQ(p7.x() + C.TextWidth(QStringLiteral("7")), p1234.x() + C.TextWidth(QStringLiteral("1234")));
}

TEST_F(BaumzeichnungTest, TreeDrawsEveryPossibleLeafWithItsTuple)
{
    TBaumDiagramm b;
    SetzeUrnenvorgaben(b);
    b.Kugel[1].Anzahl = 1;
    b.Kugel[2].Anzahl = 2;
    b.Stufen = 2;
    b.MitZurueckLegen = false;
    b.startlinksy = 5;
    b.startlinksx = 1;
    TUrnenbaum t = BerechneUndAktualisiere(b, DecimalSeparator());
    ZeichneUrnenbaum(*kontext_, b, t);
    QStringList tupel;
    for (const auto &[p, s] : texte_)
        if (s.startsWith(QLatin1Char('(')))
            tupel << s;
    // With one R in the urn (R,R) cannot occur, so three of the four pairs remain, in this order.
    EXPECT_EQ(tupel, (QStringList{QStringLiteral("(R,G)"), QStringLiteral("(G,R)"), QStringLiteral("(G,G)")}));
    // Nothing for three draws from two balls.
    texte_.clear();
    b.Kugel[2].Anzahl = 1;
    b.Stufen = 3;
    t = BerechneUndAktualisiere(b, DecimalSeparator());
    ZeichneUrnenbaum(*kontext_, b, t);
    EXPECT_TRUE(texte_.empty());
}

TEST_F(BaumzeichnungTest, NodesWhoseBranchLiesOutsideTheViewAreSkipped)
{
    TBaumDiagramm b;
    SetzeUrnenvorgaben(b);
    b.Kugel[1].Anzahl = 1;
    b.Kugel[2].Anzahl = 1;
    b.Stufen = 3;
    b.MitZurueckLegen = true;
    b.startlinksy = 5;
    b.schritty = 3; // leaves from y = 15.5 down to -5.5 on a view of 0..10
    TUrnenbaum t = BerechneUndAktualisiere(b, DecimalSeparator());
    ZeichneUrnenbaum(*kontext_, b, t);
    QStringList tupel;
    for (const auto &[p, s] : texte_)
        if (s.startsWith(QLatin1Char('(')))
            tupel << s;
    EXPECT_EQ(tupel.size(), 6);
    EXPECT_FALSE(tupel.contains(QStringLiteral("(R,R,R)")));
    EXPECT_FALSE(tupel.contains(QStringLiteral("(G,G,G)")));
    // Eight leaves 3 cm apart reach down to 15.5 - 7 x 3 = -5.5. A leaf's own place does not
    // decide: this one, next to the outermost, is beyond the view as well, yet its tuple is
    // expected.
    EXPECT_TRUE(tupel.contains(QStringLiteral("(R,R,G)")));
}

TEST_F(BaumzeichnungTest, ThePainterDrawsTheUrnTreeOnThePageUrneOnly)
{
    SetzeUrnenvorgaben(Baumdiagramm); // the document is a fresh one for every painter test
    Baumdiagramm.startlinksx = 1;
    Baumdiagramm.startlinksy = 5;
    einstellungen_.Modul = 2;
    einstellungen_.StochastikSeite = 1;
    // No tree is calculated here beforehand, so the painter has to do that from the document
    // itself.
    ZeichneInhalt(*kontext_);
    int tupel = 0;
    for (const auto &[p, s] : texte_)
        tupel += s.startsWith(QLatin1Char('(')) ? 1 : 0;
    // There are enough balls for three equal draws of either colour, so 2 x 2 x 2 = 8 paths are
    // possible.
    EXPECT_EQ(tupel, 8); // R 4, G 6, three draws without replacement
    EXPECT_EQ(Baumdiagramm.WKArray.size(), 9);
    texte_.clear();
    einstellungen_.StochastikSeite = 3;
    TZeichenkontext &k = Kontext();
    // Without the log on the new context, texte_ would stay empty whatever was drawn and the check
    // would prove nothing.
    k.Textprotokoll = &texte_;
    ZeichneInhalt(k);
    EXPECT_TRUE(texte_.empty());
}

} // namespace
