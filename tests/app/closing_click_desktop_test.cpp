// The closing click of a polygon and a polyline through the drawing's own mouse input on a real X
// server: the corners clicked as a user clicks them, the last click given either after the
// pointer came to rest on the first corner (the closing ring shows, the preview's tick has run)
// or together with its move there. Either way the figure is stored with its corners and the tool
// waits for the next one. (At rest the tick had taken back the capture of the first corner, so
// the click set a fifth corner on it and the construction went on.)
#include "desktop_keys_fixture.h"

#include "document/document_globals.h"
#include "geometry2d/paint_box_input.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>

#include <array>
#include <vector>

namespace {

// The corners in paint-box pixels: a quadrilateral well inside the drawing.
std::array<QPoint, 4> Ecken(const QWidget *box)
{
    const int w = box->width(), h = box->height();
    return {QPoint(w * 3 / 10, h * 7 / 10), QPoint(w * 6 / 10, h * 7 / 10), QPoint(w * 6 / 10, h * 4 / 10),
            QPoint(w * 4 / 10, h * 3 / 10)};
}

struct TSchlussfall
{
    const char *name;
    bool streckenzug; // a polyline with four corners set by its count, else a polygon
    bool inRuhe;      // the pointer rests on the first corner before the press
};

class Schlussklick : public Tastenwege, public ::testing::WithParamInterface<TSchlussfall>
{
protected:
    void SetUp() override
    {
        Tastenwege::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Form1->AntwortJa = true;
        Klicke(mGeometrie);
        ASSERT_TRUE(WarteBis([] { return Gezeigt(Graphik) && Graphik->PaintBox1->isVisible(); }, kAntwortMs));
    }

    static QAbstractButton *Knopf(QWidget *fenster, const char *name)
    {
        for (QAbstractButton *k : fenster->findChildren<QAbstractButton *>(QLatin1String(name)))
            if (k->window() == fenster && k->isVisible())
                return k;
        return nullptr;
    }

    // The corner counts of the slots of Vielecke.
    static std::vector<int> Eckenzahlen()
    {
        std::vector<int> zahlen;
        for (const TVieleck &v : Vielecke)
            zahlen.push_back(v.ecken);
        return zahlen;
    }

    // The figures stored since `vorher`, each as its corner count.
    static std::vector<int> Neue(const std::vector<int> &vorher)
    {
        const std::vector<int> jetzt = Eckenzahlen();
        std::vector<int> neu;
        for (std::size_t i = 0; i < jetzt.size(); ++i)
            if (jetzt[i] != vorher[i])
                neu.push_back(jetzt[i]);
        return neu;
    }

    // A click through the X server on the drawing at `p` (paint-box pixels); true once the
    // press has reached the drawing's input.
    static bool KlickeZeichnung(const QPoint &p)
    {
        return KlickeMaus(Graphik->PaintBox1->mapToGlobal(p));
    }
};

TEST_P(Schlussklick, TheLastClickStoresTheFigureWithItsCornersAndTheToolWaitsForTheNext)
{
    const TSchlussfall &fall = GetParam();
    QWidget *box = Graphik->PaintBox1;
    const std::vector<int> vorher = Eckenzahlen();
    ASSERT_TRUE(KlickeKnopf(Knopf(Form1, fall.streckenzug ? "StreckenzugButton" : "VieleckButton")));
    ASSERT_TRUE(WarteBis([] { return Modusnummer == mdVieleck; }, kAntwortMs));
    ASSERT_EQ(Graphik->streckenzugmode, fall.streckenzug);
    if (fall.streckenzug) {
        // Four corners by the count of the polyline's panel.
        QAbstractButton *vier = Knopf(Graphik, "SpeedButton160");
        ASSERT_TRUE(vier) << "the polyline's count of four is not shown";
        ASSERT_TRUE(KlickeKnopf(vier));
        ASSERT_TRUE(WarteBis([] { return Graphik->Punktezahl == 4; }, kAntwortMs));
    }
    const std::array<QPoint, 4> ecken = Ecken(box);
    // The polygon's four corners, then the click on the first; the polyline's three, then its
    // fourth, the last its count allows.
    const int gesetzt = fall.streckenzug ? 3 : 4;
    for (int i = 0; i < gesetzt; ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(BewegeMaus(box->mapToGlobal(ecken[std::size_t(i)])));
        ASSERT_TRUE(WarteBis([&] { return Mauszustand.movex == ecken[std::size_t(i)].x(); }, kAntwortMs));
        ASSERT_TRUE(KlickeZeichnung(ecken[std::size_t(i)]));
        ASSERT_TRUE(WarteBis([i] { return Modusnummer == mdVieleck + i + 1; }, kAntwortMs)) << Modusnummer;
    }
    const QPoint schluss = fall.streckenzug ? ecken[3] : ecken[0];
    if (fall.inRuhe) {
        ASSERT_TRUE(BewegeMaus(box->mapToGlobal(schluss)));
        ASSERT_TRUE(WarteBis([&] { return Mauszustand.movex == schluss.x() && Mauszustand.movey == schluss.y(); },
                             kAntwortMs));
        // The preview has drawn the pointer's place and rests there.
        ASSERT_TRUE(WarteBis([&] { return Graphik->altmovex == schluss.x() && Graphik->altmovey == schluss.y(); },
                             kAntwortMs));
        if (!fall.streckenzug)
            ASSERT_NE(Flagge.drin, 0) << "the closing ring does not show at the first corner";
        QThread::msleep(300);
        Laufe();
    }
    ASSERT_TRUE(KlickeZeichnung(schluss));
    EXPECT_TRUE(WarteBis([&] { return !Neue(vorher).empty(); }, kAntwortMs)) << "no figure was stored";
    Laufe();
    EXPECT_EQ(Modusnummer, mdVieleck) << "the tool did not start the next figure";
    EXPECT_EQ(Neue(vorher), std::vector<int>{4}) << "not one figure of four corners";
}

const TSchlussfall kFaelle[] = {
    {"PolygonAtRest", false, true},
    {"PolygonWithItsMove", false, false},
    {"PolylineAtRest", true, true},
    {"PolylineWithItsMove", true, false},
};

INSTANTIATE_TEST_SUITE_P(Figuren, Schlussklick, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<TSchlussfall> &info) { return std::string(info.param.name); });

} // namespace
