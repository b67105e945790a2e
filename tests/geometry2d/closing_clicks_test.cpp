// The closing click of the plane figures: each family's slot, marks and dialog, the slot
// search, clicks on the first point, the order of an angle's corners, polygons closed early,
// the kits, and the names that go without "Foto mit".
#include "polygon_family_fixture.h"
#include "tool_fixture.h"

#include "document/document_globals.h"
#include "geometry2d/click_steps.h"
#include "geometry2d/closing_clicks.h"
#include "geometry2d/triangle_kit.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using M = TMarkenfeld;

class Schlussklick : public WerkzeugTest, protected TVieleckfamilie
{
protected:
    void SetUp() override
    {
        WerkzeugTest::SetUp();
        Erzeuge();
        TGraphik &g = *Graphik;
        modus_ = Modusnummer;
        zweipunkt_ = g.ZweipunktS, senkrechte_ = g.ZweipunktSenkrechte, parallele_ = g.ZweipunktParallele;
        mittel_ = g.ZweipunktMittelsenkrechte, punkte_ = g.PunkteSpeicher, vieleck_ = g.VieleckS;
        strecken_ = g.streckenzugmode;
        foto_ = Foto() && Foto()->isChecked();
        L_ = g.AnzeigeL, R_ = g.AnzeigeR;
        for (M feld : {M::ZweipunktS, M::ZweipunktSenkrechte, M::ZweipunktParallele, M::ZweipunktMittelsenkrechte,
                       M::PunkteSpeicher, M::VieleckS})
            for (int &m : Markenfeld(g, feld))
                m = 0;
        SetzeFoto(true);
        // Points 1 to 8 of the construction state: (1|2), (3|4), (5|1), (0|5), (2|0), (4|4), (6|2), (7|1).
        const double p[8][2] = {{1, 2}, {3, 4}, {5, 1}, {0, 5}, {2, 0}, {4, 4}, {6, 2}, {7, 1}};
        for (int n = 1; n <= 8; ++n)
            SetzePunkt(n, p[n - 1][0], p[n - 1][1]);
        Flagge.linksrum = false;
        Flagge.ecken = 0;
    }
    void TearDown() override
    {
        TGraphik &g = *Graphik;
        g.ZweipunktS = zweipunkt_, g.ZweipunktSenkrechte = senkrechte_, g.ZweipunktParallele = parallele_;
        g.ZweipunktMittelsenkrechte = mittel_, g.PunkteSpeicher = punkte_, g.VieleckS = vieleck_;
        g.streckenzugmode = strecken_;
        g.AnzeigeL = L_, g.AnzeigeR = R_;
        SetzeFoto(foto_);
        Modusnummer = modus_;
        Entferne();
        WerkzeugTest::TearDown();
    }

    static QCheckBox *Foto() { return Graphik->findChild<QCheckBox *>(QStringLiteral("CheckBox2")); }
    static void SetzeFoto(bool an)
    {
        if (QCheckBox *f = Foto())
            f->setChecked(an);
    }
    // Point n of Flagge, numbers and texts.
    static void SetzePunkt(int n, double x, double y)
    {
        double TFlagge::*xs[] = {&TFlagge::x, &TFlagge::x2, &TFlagge::x3, &TFlagge::x4,
                                 &TFlagge::x5, &TFlagge::x6, &TFlagge::x7, &TFlagge::x8};
        double TFlagge::*ys[] = {&TFlagge::y, &TFlagge::y2, &TFlagge::y3, &TFlagge::y4,
                                 &TFlagge::y5, &TFlagge::y6, &TFlagge::y7, &TFlagge::y8};
        QString TFlagge::*xt[] = {&TFlagge::xs, &TFlagge::x2s, &TFlagge::x3s, &TFlagge::x4s,
                                  &TFlagge::x5s, &TFlagge::x6s, &TFlagge::x7s, &TFlagge::x8s};
        QString TFlagge::*yt[] = {&TFlagge::ys, &TFlagge::y2s, &TFlagge::y3s, &TFlagge::y4s,
                                  &TFlagge::y5s, &TFlagge::y6s, &TFlagge::y7s, &TFlagge::y8s};
        Flagge.*xs[n - 1] = x;
        Flagge.*ys[n - 1] = y;
        Flagge.*xt[n - 1] = QString::number(x).replace(QLatin1Char('.'), QLatin1Char(','));
        Flagge.*yt[n - 1] = QString::number(y).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    // The closing click at `modus` on the readout (l | r).
    static void Klick(int modus, const QString &l, const QString &r, QObject *Sender = nullptr, int X = 0)
    {
        Modusnummer = modus;
        Graphik->AnzeigeL = l;
        Graphik->AnzeigeR = r;
        SchliesseFigurAb({Graphik, Sender, X, 0});
    }
    static void Klick(int modus) { Klick(modus, QStringLiteral("6"), QStringLiteral("7")); }

    static QString Text(const TPunkte &p) { return p.xStr + QLatin1Char('|') + p.yStr; }
    static QStringList Ecken(const TVieleck &v, int n)
    {
        QStringList e;
        for (int k = 1; k <= n; ++k)
            e << Text(v.Punkt[k]);
        return e;
    }
    static int Marke(M feld, int p) { return Markenfeld(*Graphik, feld)[std::size_t(p)]; }

private:
    int modus_ = 1;
    std::array<int, 81> zweipunkt_{};
    std::array<int, 41> senkrechte_{}, parallele_{}, mittel_{};
    std::array<int, 11> punkte_{};
    std::array<int, 51> vieleck_{};
    bool strecken_ = false, foto_ = true;
    QString L_, R_;
};

TEST_F(Schlussklick, EveryFamilyWritesItsFirstSlotMarksItAndShowsIt)
{
    int punkteGezeigt = 0;
    TDienstErsatz ersatz(&TDienste::PunkteDlg_zeigePunk, std::function<void()>([&] { ++punkteGezeigt; }));
    Flagge.dreieckOK = 1;
    Flagge.viereckOK = 1;
    // Flagge holds (1|2), (3|4), (5|1), (0|5), ...; the click is (6|7).
    const struct
    {
        int modus;
        int slot;
        M marken;
        QStringList punkte;
    } faelle[] = {
        {1011, 21, M::ZweipunktS, {"1|2", "6|7"}},
        {1021, 1, M::ZweipunktS, {"1|2", "6|7"}},
        {1031, 41, M::ZweipunktS, {"1|2", "6|7"}},
        {1041, 61, M::ZweipunktS, {"1|2", "6|7"}},
        {1052, 22, M::ZweipunktSenkrechte, {"1|2", "5|1"}},
        {1057, 23, M::ZweipunktParallele, {"1|2", "5|1"}},
        {1061, 24, M::ZweipunktMittelsenkrechte, {"1|2", "5|1"}},
        {1071, 1, M::PunkteSpeicher, {"1|2"}},
        {2203, 0, M::VieleckS, {"1|2", "6|7", "3|4"}},
        {2102, 10, M::VieleckS, {"1|2", "6|7", "3|4"}},
        {2302, 40, M::VieleckS, {"1|2", "3|4", "6|7"}},
        {3200, 41, M::VieleckS, {"1|2", "3|4", "5|1"}},
        {2403, 20, M::VieleckS, {"1|2", "3|4", "5|1", "6|7"}},
        {3300, 21, M::VieleckS, {"1|2", "3|4", "5|1", "0|5"}},
        {2507, 30, M::VieleckS, {"1|2", "3|4", "5|1", "0|5", "2|0", "4|4", "6|2", "6|7"}},
    };
    for (const auto &f : faelle) {
        Klick(f.modus, QStringLiteral("6"), QStringLiteral("7"), nullptr, 1);
        EXPECT_EQ(Marke(f.marken, f.slot), 1) << f.modus;
        const TSchlussfamilie &fam = *GibSchlussfamilie(f.modus);
        QStringList geschrieben;
        switch (fam.bestand) {
        case TBestand::Figuren: geschrieben = {Text(Figuren[f.slot].Punkt1), Text(Figuren[f.slot].Punkt2)}; break;
        case TBestand::Punkte: geschrieben = {Text(Punkte[f.slot])}; break;
        case TBestand::Vielecke: geschrieben = Ecken(Vielecke[f.slot], int(f.punkte.size())); break;
        }
        EXPECT_EQ(geschrieben, f.punkte) << f.modus;
        // The dialog shows the new figure.
        if (fam.dialog <= TSchlussdialog::Vektoren) {
            TGeraden2Dlg *d = zweipunkt[std::size_t(fam.dialog)].get();
            if (f.modus <= 1041) {
                EXPECT_EQ(d->tsIndex, f.slot - 20 * d->c) << f.modus;
                EXPECT_EQ(d->TabControl1->currentIndex(), f.slot - 20 * d->c - 1) << f.modus;
            }
        } else if (fam.bestand == TBestand::Vielecke) {
            const std::map<TSchlussdialog, TVieleckDlg *> dialoge = {
                {TSchlussdialog::Kreisbogen, bogen.get()}, {TSchlussdialog::Winkel, winkel.get()},
                {TSchlussdialog::Vierecke, viereck.get()}, {TSchlussdialog::Vielecke, vieleck.get()},
                {TSchlussdialog::Dreiecke, dreieck.get()}};
            TVieleckDlg *d = dialoge.at(fam.dialog);
            EXPECT_EQ(d->tsIndex, f.slot - *fam.tabVersatz + 1) << f.modus;
            EXPECT_EQ(d->TabControl1->currentIndex(), f.slot - *fam.tabVersatz) << f.modus;
        }
    }
    EXPECT_EQ(punkteGezeigt, 1);
    EXPECT_EQ(Figuren[41].Art % 10, 2); // 32, which the dialog shows as the kind "ray"
    EXPECT_EQ(Figuren[61].Art, 13);
    EXPECT_EQ(Figuren[22].Farbe, TColor(255));
    EXPECT_EQ(Punkte[1].fuell, 3);
    // The arc's radius from (1|2) to (3|4) with five significant digits.
    EXPECT_EQ(Flagge.radiuss, QStringLiteral("2,8284"));
    EXPECT_DOUBLE_EQ(Vielecke[0].radius, 2.8284);
    EXPECT_EQ(Vielecke[0].winkelgefuellt, 1);
    EXPECT_EQ(Flagge.winkel1s, QStringLiteral("0"));
    EXPECT_EQ(Vielecke[30].ecken, 8);
    EXPECT_EQ(Vielecke[30].tt, 0.0);
    // Every value of a tool finds its family; other values none.
    EXPECT_EQ(GibSchlussfamilie(1010), GibSchlussfamilie(1011));
    EXPECT_EQ(GibSchlussfamilie(2504), GibSchlussfamilie(2507));
    EXPECT_EQ(GibSchlussfamilie(3300), GibSchlussfamilie(2401));
    EXPECT_EQ(GibSchlussfamilie(2), nullptr);
    EXPECT_EQ(GibSchlussfamilie(3100), nullptr);
}

TEST_F(Schlussklick, TheSlotSearchSkipsMarkedAndTypedSlotsAndOverwritesTheLast)
{
    // 21..39 taken, some by the tool (marked), some typed into the dialog (a key, mark 0).
    for (int p = 21; p <= 39; ++p) {
        if (p % 2)
            Graphik->ZweipunktS[std::size_t(p)] = 1;
        else
            Figuren[p].Punkt1.xStr = QStringLiteral("9");
    }
    Klick(1011);
    EXPECT_EQ(Figuren[40].Punkt2.xStr, QStringLiteral("6"));
    EXPECT_EQ(Graphik->ZweipunktS[40], 1);
    // 40 taken as well: overwritten.
    Klick(1011, QStringLiteral("8"), QStringLiteral("8"));
    EXPECT_EQ(Figuren[40].Punkt2.xStr, QStringLiteral("8"));
    for (int p = 21; p <= 39; ++p)
        EXPECT_TRUE(Figuren[p].Punkt2.xStr.isEmpty()) << p;

    // A line deleted in its dialog frees its slot for the tool.
    Graphik->ZweipunktS[23] = 1;
    Figuren[23].Punkt1.xStr = QStringLiteral("1");
    TGeraden2Dlg &geraden = *zweipunkt[1];
    geraden.TabControl1->setCurrentIndex(2);
    geraden.TabControl1Change();
    geraden.SpeedButton2Click();
    Klick(1011, QStringLiteral("5"), QStringLiteral("5"));
    EXPECT_EQ(Figuren[23].Punkt2.xStr, QStringLiteral("5"));
    EXPECT_EQ(geraden.tsIndex, 3);
}

TEST_F(Schlussklick, AClickOnTheFirstPointOrOnTextsThatAreNoNumbersStoresNothing)
{
    const TZweipunktArray vorher = Figuren;
    // Within 1e-8 of (1|2).
    Klick(1021, QStringLiteral("1,000000001"), QStringLiteral("2"));
    // Before any first click the texts are empty; a graph tool's readout may be " --- ".
    Flagge.xs.clear();
    Flagge.ys.clear();
    Klick(1021);
    Klick(1011);
    SetzePunkt(1, 1, 2);
    Klick(1031, QStringLiteral(" --- "), QStringLiteral("3"));
    EXPECT_EQ(Figuren, vorher);
    EXPECT_EQ(Graphik->ZweipunktS[1], 0);
    EXPECT_EQ(Graphik->ZweipunktS[21], 0);
    // Angle, arc, triangle and quadrilateral refuse the first point too; the polygon does not.
    const TMehrpunktArray vielecke = Vielecke;
    for (int modus : {2102, 2203, 2302, 2403})
        Klick(modus, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(Vielecke, vielecke);
    // A perpendicular bisector or parallel whose points meet stores nothing; the
    // perpendicular takes its alternative point.
    SetzePunkt(3, 1, 2);
    Klick(1061);
    Klick(1057);
    EXPECT_EQ(Figuren, vorher);
    Klick(1052);
    EXPECT_EQ(Text(Figuren[21].Punkt2), QStringLiteral("4|4"));
}

TEST_F(Schlussklick, AnAnglesCornersFollowItsSweepTheTrianglesTheClicks)
{
    const struct
    {
        int modus;
        bool linksrum;
        int slot;
        QStringList ecken;
    } faelle[] = {
        {2102, false, 10, {"1|2", "6|7", "3|4"}}, {2102, true, 11, {"1|2", "3|4", "6|7"}},
        {2302, false, 40, {"1|2", "3|4", "6|7"}}, {2302, true, 41, {"1|2", "3|4", "6|7"}},
        {2203, true, 0, {"1|2", "3|4", "6|7"}},
    };
    for (const auto &f : faelle) {
        Flagge.linksrum = f.linksrum;
        Klick(f.modus);
        EXPECT_EQ(Ecken(Vielecke[f.slot], 3), f.ecken) << f.modus << " " << f.linksrum;
    }
    // An arc between (0|0) and (1|1): the radius with five significant digits.
    SetzePunkt(1, 0, 0);
    SetzePunkt(2, 1, 1);
    Klick(2203);
    EXPECT_DOUBLE_EQ(Vielecke[1].radius, 1.4142);
}

TEST_F(Schlussklick, PolygonsClosedEarlyKeepTheirCornersAndStartAnew)
{
    // Closed on its first corner after five corners.
    Flagge.ecken = 5;
    Klick(2505, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(Vielecke[30].ecken, 5);
    EXPECT_EQ(Ecken(Vielecke[30], 5), (QStringList{"1|2", "3|4", "5|1", "0|5", "2|0"}));
    EXPECT_TRUE(Vielecke[30].Punkt[6].xStr.isEmpty());
    EXPECT_EQ(Modusnummer, 2500);
    // Eight corners: the eighth click is the last corner.
    Flagge.ecken = 0;
    Klick(2507, QStringLiteral("9"), QStringLiteral("9"));
    EXPECT_EQ(Vielecke[31].ecken, 8);
    EXPECT_EQ(Text(Vielecke[31].Punkt[8]), QStringLiteral("9|9"));
    EXPECT_EQ(Modusnummer, 2507);
    // A polyline with four preset corners closes at its fourth click.
    Graphik->streckenzugmode = true;
    Flagge.ecken = 3;
    Klick(2503, QStringLiteral("9"), QStringLiteral("8"));
    EXPECT_EQ(Vielecke[32].ecken, 4);
    EXPECT_EQ(Vielecke[32].tt, 1.0);
    EXPECT_EQ(Ecken(Vielecke[32], 4), (QStringList{"1|2", "3|4", "5|1", "9|8"}));
    EXPECT_EQ(vieleck->tsIndex, 3);
    EXPECT_TRUE(vieleck->geklickt);
}

TEST_F(Schlussklick, TheTriangleKitWritesBothSolutionsIntoConsecutiveSlots)
{
    Flagge.dreieckOK = 2;
    Modusnummer = 3200;
    Graphik->AnzeigeL = QStringLiteral("6");
    Graphik->AnzeigeR = QStringLiteral("7");
    // The press's chain of click handlers calls the closing click once per solution.
    bool sekante = false;
    FuehreKlickhandlerAus([] { return Modusnummer; }, Flagge, Graphik->mOK,
                          [](TKlickhandler h, int X) { GibKlickhandler(h)({Graphik, nullptr, X, 0}); }, sekante);
    EXPECT_EQ(Ecken(Vielecke[40], 3), (QStringList{"1|2", "3|4", "5|1"}));
    EXPECT_EQ(Ecken(Vielecke[41], 3), (QStringList{"0|5", "2|0", "4|4"}));
    EXPECT_EQ(Graphik->VieleckS[40], 1);
    EXPECT_EQ(Graphik->VieleckS[41], 1);
    EXPECT_EQ(dreieck->tsIndex, 2);
    EXPECT_TRUE(dreieck->geklickt);

    // Placed with the kit's button at (2|3): corner A there, the others keep their offsets.
    std::unique_ptr<TDreiecksbaukastenDlg> kit(static_cast<TDreiecksbaukastenDlg *>(ErzeugeDreiecksbaukastenDlg()));
    kit->xDreieck = 2;
    kit->yDreieck = 3;
    Flagge.x52 = 1, Flagge.y52 = 0, Flagge.x62 = 0, Flagge.y62 = 1;
    Klick(3200, QStringLiteral("6"), QStringLiteral("7"), kit->BitBtn1, 1);
    Klick(3200, QStringLiteral("6"), QStringLiteral("7"), kit->BitBtn1, 2);
    EXPECT_EQ(Ecken(Vielecke[42], 3), (QStringList{"2|3", "4|5", "6|2"}));
    EXPECT_EQ(Ecken(Vielecke[43], 3), (QStringList{"2|3", "3|3", "2|4"}));
}

TEST_F(Schlussklick, WithoutFotoMitTheNewFiguresCarryNoNames)
{
    for (const bool foto : {true, false}) {
        SetzeFoto(foto);
        for (int p = 1; p <= 40; ++p)
            Figuren[p] = TFigur{};
        Figuren[21].Punkt1.Text = Figuren[21].Punkt2.Text = QStringLiteral("alt");
        Figuren[21].Beschrift = QStringLiteral("g");
        Graphik->ZweipunktSenkrechte.fill(0);
        Graphik->ZweipunktS.fill(0);
        Graphik->PunkteSpeicher.fill(0);
        Klick(1052);
        EXPECT_EQ(Figuren[21].Punkt1.Text, foto ? QStringLiteral("S") : QString());
        EXPECT_EQ(Figuren[21].Punkt2.Text, foto ? QStringLiteral("C") : QString());
        EXPECT_EQ(Figuren[21].Beschrift, foto ? QStringLiteral("g") : QString());
        Punkte[1] = TPunkte{};
        Klick(1071);
        EXPECT_EQ(Punkte[1].Text, foto ? QStringLiteral("M") : QString());
        Vielecke[40].Punkt[2].Text = QStringLiteral("B");
        Vielecke[40].Punkt[2].fuell = 1;
        Graphik->VieleckS.fill(0);
        for (int p = 40; p <= 49; ++p)
            Vielecke[p].Punkt[1].xStr.clear();
        Klick(2302);
        EXPECT_EQ(Vielecke[40].Punkt[2].Text, foto ? QStringLiteral("B") : QString()) << foto;
        EXPECT_EQ(Vielecke[40].Punkt[2].fuell, foto ? 1 : 0) << foto;
    }
}

TEST_F(Schlussklick, AToolThatReusesALineSlotClearsTheOtherToolsMarksOnIt)
{
    // A stale line mark on an empty slot: the perpendicular fills the slot, and the line
    // tool's undo must no longer take it for a line of its own.
    Graphik->ZweipunktS[21] = 1;
    Klick(1052);
    EXPECT_EQ(Text(Figuren[21].Punkt2), QStringLiteral("5|1"));
    EXPECT_EQ(Graphik->ZweipunktSenkrechte[21], 1);
    EXPECT_EQ(Graphik->ZweipunktS[21], 0);
    // The perpendicular deleted in the lines dialog: the line tool takes the slot and clears
    // the perpendicular's mark.
    TGeraden2Dlg &geraden = *zweipunkt[1];
    geraden.TabControl1->setCurrentIndex(0);
    geraden.TabControl1Change();
    geraden.SpeedButton2Click();
    Klick(1011);
    EXPECT_EQ(Text(Figuren[21].Punkt2), QStringLiteral("6|7"));
    EXPECT_EQ(Graphik->ZweipunktS[21], 1);
    EXPECT_EQ(Graphik->ZweipunktSenkrechte[21], 0);
    // Segments share no slots with the other tools: their marks stay.
    Graphik->ZweipunktParallele[21] = 1;
    Klick(1021);
    EXPECT_EQ(Graphik->ZweipunktParallele[21], 1);
}

} // namespace
