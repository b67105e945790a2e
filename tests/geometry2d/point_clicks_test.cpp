// The rules of the one-click objects: slots, names and histories of points, trace points, 3D
// points and figures, vertical lines and circles, the free function row and the point slots
// that tangents and secants take.
#include "geometry2d/function_row_clicks.h"
#include "geometry2d/object_clicks.h"
#include "geometry2d/point_clicks.h"

#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The document arrays are large: each test takes fresh ones from the heap.
template <typename T> std::unique_ptr<T> Neu()
{
    return std::make_unique<T>();
}

// Space points and figures turn numbers into text with the global decimal separator, so the
// fixture sets a comma and puts the former one back for later tests. The plain TEST cases hand
// over finished strings and don't need it.
class Komma : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

private:
    QChar trenner_;
};

TEST(Punktklick, PointsFillTheirSlotsInOrderAndTheLastOneIsReplacedForever)
{
    auto punkte = Neu<TPunkteArray>();
    QString verlauf;
    QStringList namen;
    std::vector<int> plaetze;
    // The first ten clicks take slots 1 to 10, the next twenty 21 to 40, since 11 to 20 hold the
    // circle centres. Clicks 31 to 33 find nothing free and replace slot 40.
    for (int i = 0; i < 33; ++i) {
        plaetze.push_back(SetzeEbenenpunkt(*punkte, verlauf, {2, QStringLiteral("1"), QStringLiteral("2"), false}));
        namen << (*punkte)[plaetze.back()].Text;
    }
    EXPECT_EQ(plaetze[0], 1);
    EXPECT_EQ(plaetze[9], 10);
    EXPECT_EQ(plaetze[10], 21);
    EXPECT_EQ(plaetze[29], 40);
    EXPECT_EQ(plaetze[30], 40);
    EXPECT_EQ(plaetze[32], 40);
    EXPECT_EQ(namen.mid(0, 30).join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜË"));
    EXPECT_EQ(namen[32], QStringLiteral("Ë"));
    // The history names every point once; the replaced last point stands once at its end.
    EXPECT_EQ(verlauf, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜË"));
    EXPECT_EQ(verlauf.size(), 30); // "Ë" is one character
    // Point 40 is the one the later clicks replace, with their style.
    const TPunkte &p = (*punkte)[40];
    EXPECT_EQ(p.Farbe, 0x008000);
    EXPECT_EQ(p.fuell, 3);
    EXPECT_EQ(p.Ort, 4);
    EXPECT_EQ(p.xStr, QStringLiteral("1"));
    EXPECT_EQ(p.yStr, QStringLiteral("2"));
}

TEST(Punktklick, TracePointsHaveTheirOwnNamesColourAndHistory)
{
    auto punkte = Neu<TPunkteArray>();
    QString verlauf;
    int platz = 0;
    // Twelve clicks reach slot 22. Trace names start at P, so slot 10 is Y, slot 21 is Z and slot
    // 22 wraps round to A.
    for (int i = 0; i < 12; ++i)
        platz = SetzeEbenenpunkt(*punkte, verlauf, {3, QStringLiteral("0,5"), QStringLiteral("0,25"), true});
    EXPECT_EQ(platz, 22);
    EXPECT_EQ((*punkte)[22].Text, QStringLiteral("A(0,5|0,25)"));
    EXPECT_EQ((*punkte)[21].Text, QStringLiteral("Z(0,5|0,25)"));
    EXPECT_EQ((*punkte)[1].Text, QStringLiteral("P(0,5|0,25)"));
    EXPECT_EQ((*punkte)[22].Farbe, 0xFF0000);
    EXPECT_EQ((*punkte)[22].fuell, 4);
    EXPECT_EQ(verlauf, QStringLiteral("PQRSTUVWXYZA"));
    const std::map<int, const char *> namen = {{10, "Y"}, {36, "O"}, {37, "Ä"}, {40, "Ë"}};
    for (const auto &[slot, name] : namen)
        EXPECT_EQ(Punktname(slot, true), QString::fromUtf8(name)) << slot;
    EXPECT_EQ(Punktname(36, false), QStringLiteral("Z"));

    // Off the graph the trace point is not made.
    const QString vorher = verlauf;
    // 0 is no slot but the answer for a click that placed nothing. History and slot 23, the next
    // free one, must stay as they were.
    EXPECT_EQ(SetzeEbenenpunkt(*punkte, verlauf, {3, QStringLiteral("7"), kKeinWert, true}), 0);
    EXPECT_EQ(verlauf, vorher);
    EXPECT_TRUE((*punkte)[23].xStr.isEmpty());
}

TEST(Punktklick, AFreedSlotIsTakenAgainAndItsNameJoinsTheHistory)
{
    auto punkte = Neu<TPunkteArray>();
    QString verlauf;
    for (int i = 0; i < 30; ++i)
        SetzeEbenenpunkt(*punkte, verlauf, {2, QStringLiteral("1"), QStringLiteral("1"), false});
    (*punkte)[5].xStr.clear(); // the user emptied point E in the dialog
    // Only xStr was cleared and yStr still holds "1", so an empty x alone frees a plane point's
    // slot. A gap is filled before slot 40 is replaced.
    EXPECT_EQ(SetzeEbenenpunkt(*punkte, verlauf, {2, QStringLiteral("3"), QStringLiteral("3"), false}), 5);
    EXPECT_TRUE(verlauf.endsWith(QStringLiteral("ËE")));
}

TEST_F(Komma, SpacePointsTakeTheFlagPointAndTheirLabelPlace)
{
    auto punkte = Neu<TPunkte3DArray>();
    QString verlauf;
    TFlagge f;
    f.x1Null = -0.75; // first coordinate 1.5
    f.x2 = 2;
    f.x3 = -1;
    EXPECT_EQ(SetzeRaumpunkt(*punkte, verlauf, f, true), 1);
    const TPunkte3D &p = (*punkte)[1];
    // x1Null holds the first coordinate divided by -2: -2 * -0.75 = 1.5.
    EXPECT_EQ(p.xStr, QStringLiteral("1,5"));
    EXPECT_EQ(p.yStr, QStringLiteral("2"));
    EXPECT_EQ(p.zStr, QStringLiteral("-1"));
    EXPECT_EQ(p.Ort, 3) << "a point below the ground plane is labelled below";
    EXPECT_EQ(p.Text, QStringLiteral("(1,5|2|-1)"));
    // Slot 2 gets a name and a label place but no coordinates, so it still counts as free. Both
    // presets must survive the call.
    f.x3 = 2;
    (*punkte)[2].Text = QStringLiteral("B");
    (*punkte)[2].Ort = 1;
    EXPECT_EQ(SetzeRaumpunkt(*punkte, verlauf, f, false), 2);
    EXPECT_EQ((*punkte)[2].Text, QStringLiteral("B")) << "without \"Foto mit\" the name stays";
    EXPECT_EQ((*punkte)[2].Ort, 1);
    // Thirty calls for the 28 slots left: the last two replace slot 30. An entry has two digits,
    // so 30 entries make 60 characters and the replacements add none.
    for (int i = 3; i <= 32; ++i)
        SetzeRaumpunkt(*punkte, verlauf, f, false);
    EXPECT_EQ(verlauf.size(), 60);
    EXPECT_TRUE(verlauf.startsWith(QStringLiteral("010203")));
    EXPECT_TRUE(verlauf.endsWith(QStringLiteral("2930")));
}

TEST_F(Komma, SpaceFiguresTakeTheSlotsOfTheirKind)
{
    auto figuren = Neu<TZweipunkt3DArray>();
    QString verlauf;
    TFlagge f;
    f.x1Null = -0.5, f.x2 = 0, f.x3 = 0.25;
    // The second end uses the same factor of -2: x1NullB = 1 gives "-2".
    f.x1NullB = 1, f.x2B = 3, f.x3B = -4;
    EXPECT_EQ(SetzeRaumfigur(*figuren, verlauf, 1, f, true), 21);
    const TFigur3D &F = (*figuren)[21][1];
    EXPECT_EQ(F.Punkt[1].xStr, QStringLiteral("1"));
    EXPECT_EQ(F.Punkt[1].zStr, QStringLiteral("0,25"));
    EXPECT_EQ(F.Punkt[2].xStr, QStringLiteral("-2"));
    EXPECT_EQ(F.Punkt[2].Text, QStringLiteral("(-2|3|-4)"));
    EXPECT_EQ(verlauf, QStringLiteral("21"));
    // A full group of vectors replaces its slot 80 without extending the history again.
    QString vektoren;
    int platz = 0;
    // Vectors own slots 61 to 80. Twenty calls fill them, the other two replace slot 80, and 20
    // entries of two digits make 40 characters.
    for (int i = 0; i < 22; ++i)
        platz = SetzeRaumfigur(*figuren, vektoren, 3, f, false);
    EXPECT_EQ(platz, 80);
    EXPECT_EQ(vektoren.size(), 40);
    EXPECT_TRUE(vektoren.startsWith(QStringLiteral("6162")));
    EXPECT_TRUE(vektoren.endsWith(QStringLiteral("80")));
    EXPECT_TRUE((*figuren)[1][1].Punkt[1].xStr.isEmpty()) << "segments untouched";
}

TEST(Objektklick, VerticalLinesFillTheRowsOfTheDialogsPage)
{
    auto senkrechten = Neu<TGeradeArray>();
    QString verlauf;
    // The result counts rows within the page, the array counts through all pages of eight rows:
    // page 1, row 1 is slot 1 * 8 + 1 = 9.
    EXPECT_EQ(SetzeSenkrechte(*senkrechten, verlauf, 1, QStringLiteral("2,5")), 1);
    EXPECT_EQ((*senkrechten)[9].xgleichStr, QStringLiteral("2,5"));
    EXPECT_TRUE((*senkrechten)[1].xgleichStr.isEmpty());
    (*senkrechten)[10].xgleichStr = QStringLiteral("1");
    // Row 2 was filled directly in the array, so the click passes over it, and the history of
    // clicks has no 2.
    EXPECT_EQ(SetzeSenkrechte(*senkrechten, verlauf, 1, QStringLiteral("3")), 3);
    for (int i = 0; i < 6; ++i)
        SetzeSenkrechte(*senkrechten, verlauf, 1, QStringLiteral("4"));
    EXPECT_EQ((*senkrechten)[16].xgleichStr, QStringLiteral("4"));
    EXPECT_EQ(verlauf, QStringLiteral("1345678")) << "row 8 stands once at the end";
}

TEST(Objektklick, CirclesTakeTheFirstCentreWithoutCoordinates)
{
    auto punkte = Neu<TPunkteArray>();
    // Circle k has its centre in point 10 + k, so point 11 decides about circle 1.
    EXPECT_EQ(FreierKreis(*punkte), 1);
    (*punkte)[11].yStr = QStringLiteral("1"); // one coordinate is enough to be in use
    EXPECT_EQ(FreierKreis(*punkte), 2);
    for (int k = 1; k <= 9; ++k)
        (*punkte)[10 + k].xStr = QStringLiteral("0");
    EXPECT_EQ(FreierKreis(*punkte), 10);
}

TEST(Funktionszeilenklick, AnEmptyEquationIsFreeAHalfTypedTermIsNot)
{
    const struct
    {
        // A left side with its equals sign is empty whatever the spaces. Text after it, or text
        // without it such as "x", fills the row.
        const char *gleichung;
        bool leer;
    } faelle[] = {{"f(x) =", true}, {"f(x) = ", true}, {"", true}, {"  ", true}, {"f(x)=", true},
                  {"f(x) = 1/", false}, {"f(x) = x^2", false}, {"x", false}};
    for (const auto &f : faelle)
        EXPECT_EQ(IstLeereGleichung(QString::fromLatin1(f.gleichung)), f.leer) << f.gleichung;

    std::map<int, QString> zeilen;
    // Rows missing from the map read as a bare "f(x) =", so each check fills only the rows it
    // needs.
    const auto gleichung = [&zeilen](int r) { return zeilen.count(r) ? zeilen[r] : QStringLiteral("f(x) ="); };
    for (int r = 1; r <= 5; ++r)
        zeilen[r] = QStringLiteral("f(x) = x");
    zeilen[4] = QStringLiteral("f(x) = 1/");
    EXPECT_EQ(FreieFunktionszeile(gleichung), 6) << "the half-typed row 4 is kept";
    for (int r = 1; r <= 8; ++r)
        zeilen[r] = QStringLiteral("f(x) = 1/");
    EXPECT_EQ(FreieFunktionszeile(gleichung), 9);
}

TEST(Funktionszeilenklick, MadePointsTakeFreeSlotsOrTheSlotsOfTheReplacedObject)
{
    auto punkte = Neu<TPunkteArray>();
    for (int k : {1, 2, 3, 5})
        (*punkte)[k].xStr = QStringLiteral("1");
    EXPECT_EQ(FreierSeitenplatz(*punkte, 8, std::nullopt), 4);
    // The last argument bars the slot of the object's other point: 4 is barred and 5 in use, which
    // leaves 6.
    EXPECT_EQ(FreierSeitenplatz(*punkte, 9, std::nullopt, 4), 6);
    EXPECT_EQ(FreierSeitenplatz(*punkte, 9, 2), 2) << "the replaced object's point is taken again";
    for (int k = 1; k <= 10; ++k)
        (*punkte)[k].xStr = QStringLiteral("1");
    // With all ten in use slot 9 is given up, or 10 if 9 is barred.
    EXPECT_EQ(FreierSeitenplatz(*punkte, 8, std::nullopt), 9);
    EXPECT_EQ(FreierSeitenplatz(*punkte, 9, 9, 9), 10) << "never the slot of the other point";

    // Histories spend one character on a point, so slot 10 is written as 0; x stands for no point.
    EXPECT_EQ(Punktziffer(10), QLatin1Char('0'));
    EXPECT_EQ(ZifferPunkt(QLatin1Char('0')), 10);
    EXPECT_EQ(ZifferPunkt(QLatin1Char('x')), std::nullopt);
    // The result is the 1-based start of the last entry if that entry is for row 9, else 0.
    // "3x945" ends in 945 from position 3; "945312" ends in 312, so its earlier 945 doesn't count;
    // "9" is shorter than an entry of two.
    EXPECT_EQ(EintragVonZeile9(QStringLiteral("3x945"), 3), 3);
    EXPECT_EQ(EintragVonZeile9(QStringLiteral("945312"), 3), 0);
    EXPECT_EQ(EintragVonZeile9(QStringLiteral("9"), 2), 0);
}

} // namespace
