/*
 * Checks how a document is converted and bounded when it is read, with a write and a read back as
 * the usual route. The helpers build a document the reader accepts, serialize it together with its
 * window values and parse the bytes into a second document, so a difference between the two is the
 * work of the reader. Other tests call a conversion or the bounding step directly on one document.
 * Entry 0 of the function store recurs throughout: it is the working copy of the current row and
 * must agree with it.
 */
#include "document/document_bounds.h"
#include "document/document_conversions.h"
#include "document/document_reset.h"
#include "formula/pi_fraction_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <numbers>

namespace {

// A small valid document: current row 1, data sets with their head rows.
std::unique_ptr<TDokument> GueltigesDokument()
{
    auto d = std::make_unique<TDokument>();
    d->AllesSp.aktivSp = 1;
    // Both steps are needed for a document that reads back: a current row of 0 is refused, and so
    // is a shown data set without its head row. The damaged-file cases below rely on this starting
    // point.
    SetzeZurueckDatensaetze(*d, 0);
    return d;
}

// Returns an empty optional when the reader refuses the bytes. Source and target window values may
// be the same object, because the bytes are complete before the reader starts to fill the target.
std::optional<TGelesenesDokument> Lies(const TDokument &quelle, const TFensterwerte &w,
                                       TDokument &ziel, TFensterwerte &wZiel)
{
    return LiesAktuellesFormat(SchreibeDokument(quelle, w), ziel, wZiel);
}

} // namespace

TEST(DocumentConversions, ModuleCodeBecomesTheModuleTab)
{
    // The sub-code matters for some main codes: 2/11 gives tab 2, while 2/5 gives tab 4 and marks
    // the simple geometry. Main codes outside the known ones, here -3 and 9, fall back to tab 0.
    const struct
    {
        qint32 M, S;
        bool fraktal;
        int tab;
        bool geometrieEinfach;
    } faelle[] = {
        {0, 0, false, 0, false}, {0, 1, false, 1, false}, {0, 1, true, 6, false},
        {1, 0, false, 4, false}, {2, 11, false, 2, false}, {2, 5, false, 4, true},
        {3, 7, false, 3, false}, {4, 0, false, 5, false},  {-3, 0, false, 0, false},
        {9, 1, false, 0, false},
    };
    for (const auto &f : faelle) {
        auto d = std::make_unique<TDokument>();
        // With code 0/1 this flag alone decides between tab 1 and tab 6.
        d->Funktionsspeicher[44].checked = f.fraktal;
        TFensterwerte w;
        w.M = f.M;
        w.S = f.S;
        const TGelesenesDokument g = RechneModulcodeUm(*d, w);
        EXPECT_EQ(g.modultab, f.tab) << f.M << "/" << f.S;
        EXPECT_EQ(g.geometrieEinfach, f.geometrieEinfach) << f.M << "/" << f.S;
        // The variant is not just returned; it is also put into the document itself, so both
        // places must agree.
        EXPECT_EQ(d->AllesSp.Form1Sp.Bool1, f.geometrieEinfach) << f.M << "/" << f.S;
    }
}

TEST(DocumentConversions, EveryTabSurvivesWritingAndReading)
{
    for (int tab = 0; tab <= 6; ++tab) {
        auto d = GueltigesDokument();
        TFensterwerte w;
        // Has to run before the write, since it changes both the window values and the checked
        // flag of entry 44. Tab 6 depends on that flag to be told apart from tab 0.
        SetzeModulcode(*d, tab, w);
        auto ziel = std::make_unique<TDokument>();
        TFensterwerte wZiel;
        const auto g = Lies(*d, w, *ziel, wZiel);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->modultab, tab);
    }
}

TEST(DocumentConversions, CurrentRowOfKind2BecomesKind3WithPiRange)
{
    auto d = GueltigesDokument();
    d->AllesSp.aktivSp = 2;
    d->Funktionsspeicher[2].id = 2;
    // For kind 2 the bounds count multiples of pi: -1 and 1 become -pi and pi, and the 2 in row 10
    // becomes 2 * pi.
    d->Funktionsspeicher[2].bvon = -1;
    d->Funktionsspeicher[2].bbis = 1;
    d->Funktionsspeicher[10].id = 2;
    d->Funktionsspeicher[10].bvon = 0;
    d->Funktionsspeicher[10].bbis = 2;
    d->Funktionsspeicher[13].id = 2;
    auto ziel = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(Lies(*d, TFensterwerte{}, *ziel, w));

    const double pi = std::numbers::pi;
    const TFunktionSpeicher &f = ziel->Funktionsspeicher[2];
    EXPECT_EQ(f.id, 3);
    EXPECT_EQ(f.Xvon, -pi);
    EXPECT_EQ(f.Xbis, pi);
    // The source never filled entry 0, so its range shows that the converted current row was
    // copied there after the conversion, not before.
    EXPECT_EQ(ziel->Funktionsspeicher[0].Xvon, -pi);
    EXPECT_EQ(ziel->Funktionsspeicher[0].Xbis, pi);
    EXPECT_EQ(ziel->AllesSp.Form1Sp.EvonxText, FormatierePiBruch(-pi));
    EXPECT_EQ(ziel->AllesSp.Form1Sp.EbisxText, FormatierePiBruch(pi));
    // Row 10 is converted although it is not the current row, while row 13 keeps kind 2.
    EXPECT_EQ(ziel->Funktionsspeicher[10].id, 3);
    EXPECT_EQ(ziel->Funktionsspeicher[10].Xbis, 2 * pi);
    EXPECT_EQ(ziel->Funktionsspeicher[13].id, 2);
}

TEST(DocumentConversions, DamagedFilesLeaveNothingBehind)
{
    auto vorher = GueltigesDokument();
    vorher->Punkte[3].xStr = QStringLiteral("vorher");

    auto gut = GueltigesDokument();
    gut->Punkte[3].xStr = QStringLiteral("aus der Datei");
    const QByteArray datei = SchreibeDokument(*gut, TFensterwerte{});

    // These bytes have the right magic and full length, so a refusal must come from the check of
    // the row number and not from the parsing.
    auto mitZeile = [&](int aktiv) {
        auto d = GueltigesDokument();
        d->Punkte[3].xStr = QStringLiteral("aus der Datei");
        d->AllesSp.aktivSp = aktiv;
        return SchreibeDokument(*d, TFensterwerte{});
    };
    // No spline term names a set in this document, so the tab number is what counts, and 7 lies
    // outside 0..3.
    TFensterwerte tab7;
    tab7.DatensatzTab = 7;
    auto ohneKopf = GueltigesDokument();
    ohneKopf->Datensaetze[0].Punkt.clear();

    const struct
    {
        const char *fall;
        QByteArray bytes;
    } faelle[] = {
        {"magic only", datei.left(4)},
        {"cut short", datei.left(datei.size() - 1)},
        {"older magic", QByteArray::fromHex("1a90f10f") + datei.mid(4)},
        {"current row 0", mitZeile(0)},
        {"current row 13", mitZeile(13)},
        {"current row 50", mitZeile(50)},
        {"data set tab 7", SchreibeDokument(*gut, tab7)},
        {"shown set without head row", SchreibeDokument(*ohneKopf, TFensterwerte{})},
    };
    for (const auto &f : faelle) {
        // The target starts with recognizable content, a point text and ks3D = 5. A reader that
        // filled it step by step and failed late would leave "aus der Datei" or a changed number
        // behind.
        auto d = std::make_unique<TDokument>(*vorher);
        TFensterwerte w;
        w.ks3D = 5;
        EXPECT_FALSE(LiesAktuellesFormat(f.bytes, *d, w)) << f.fall;
        EXPECT_TRUE(*d == *vorher) << f.fall;
        EXPECT_EQ(w.ks3D, 5) << f.fall;
    }
}

TEST(DocumentConversions, SplineTermChoosesTheShownDataSet)
{
    auto d = GueltigesDokument();
    // The last letter of the term picks the set, a to d giving 0 to 3, in either letter case. The
    // second argument is the stored tab, which comes back unchanged when the formula has no such
    // term.
    d->Funktionsspeicher[1].Gleichung = QStringLiteral("f(x) = spline_datc(x)");
    EXPECT_EQ(GibGezeigtenDatensatz(*d, 0), 2);
    d->Funktionsspeicher[1].Gleichung = QStringLiteral("f(x) = SPLINE_DATD(x)+SPLINE_DATB(x)");
    EXPECT_EQ(GibGezeigtenDatensatz(*d, 9), 3);
    d->Funktionsspeicher[1].Gleichung = QStringLiteral("f(x) = x");
    EXPECT_EQ(GibGezeigtenDatensatz(*d, 9), 9);

    // A stored tab outside 0..3 is fine when the term names the set.
    d->Funktionsspeicher[1].Gleichung = QStringLiteral("f(x) = spline_data(x)");
    TFensterwerte w;
    w.DatensatzTab = 9;
    auto ziel = std::make_unique<TDokument>();
    const auto g = Lies(*d, w, *ziel, w);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->datensatz, 0);
}

TEST(DocumentConversions, RowCountsAndTheirChoice)
{
    // The values sit on both sides of each threshold: up to 21 rows is choice 0, 22 to 51 is 1, 52
    // to 71 is 2, 72 to 101 is 3 and 102 to 501 is 4. Negative counts and counts from 502 have no
    // choice.
    const struct
    {
        int anzahl;
        std::optional<int> auswahl;
    } faelle[] = {{0, 0}, {21, 0}, {22, 1}, {35, 1}, {51, 1}, {52, 2}, {71, 2}, {72, 3},
                  {101, 3}, {102, 4}, {501, 4}, {502, std::nullopt}, {600, std::nullopt},
                  {-1, std::nullopt}};
    for (const auto &f : faelle)
        EXPECT_EQ(GibZeilenauswahl(f.anzahl), f.auswahl) << f.anzahl;

    auto d = GueltigesDokument();
    d->Datensaetze[0].AnzahlDaten = 0;
    d->Datensaetze[1].AnzahlDaten = 600;
    d->Datensaetze[2].AnzahlDaten = 600;
    // Set 1 is the shown one. Its 600 has no matching choice and becomes 20, but the 0 in set 0 is
    // replaced too, although that set is not shown.
    KorrigiereDatenanzahl(*d, 1);
    EXPECT_EQ(d->Datensaetze[0].AnzahlDaten, 20);
    EXPECT_EQ(d->Datensaetze[1].AnzahlDaten, 20);
    EXPECT_EQ(d->Datensaetze[2].AnzahlDaten, 600); // not shown: kept
}

TEST(DocumentConversions, AxisSettingsTreeMaximumAndPointFonts)
{
    auto d = GueltigesDokument();
    d->Achsenreserve[16].Art = 1;
    // A j of 0 is replaced by 4 on reading, while the 3 in the next entry is a value to keep.
    d->Achsenreserve[15].j = 0;
    d->Achsenreserve[16].j = 3;
    d->Baumdiagramm.MaxwertArr = 7;
    auto ziel = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(Lies(*d, TFensterwerte{}, *ziel, w));
    EXPECT_TRUE(ziel->Achsenreserve[14].c);
    EXPECT_EQ(ziel->Achsenreserve[15].j, 4);
    EXPECT_EQ(ziel->Achsenreserve[16].j, 3);
    EXPECT_EQ(ziel->Baumdiagramm.MaxwertArr, 0);

    // Point 5 has a colour but no font name, so it gets the default font in its own colour. A
    // point that already names a font keeps it, and point 15 is passed over even though it has a
    // colour, whereas point 40 is filled.
    d->Punkte[5].Farbe = 0x123456;
    d->Punkte[6].SchriftReserv.name = QStringLiteral("Arial");
    d->Punkte[15].Farbe = 0x123456;
    SetzePunktschriften(*d);
    EXPECT_EQ(d->Punkte[5].SchriftReserv, (TSchrift{QStringLiteral("Tahoma"), 0x123456, 10, 0}));
    EXPECT_EQ(d->Punkte[6].SchriftReserv.name, QStringLiteral("Arial"));
    EXPECT_TRUE(d->Punkte[15].SchriftReserv.name.isEmpty());
    EXPECT_EQ(d->Punkte[40].SchriftReserv.name, QStringLiteral("Tahoma"));

    EXPECT_TRUE(KeinFraktalGewaehlt(*d));
    d->Funktionsspeicher[42].checked = true;
    EXPECT_FALSE(KeinFraktalGewaehlt(*d));
}

// The painter trusts the designer tree's counts: a file that claims more nodes or stages than
// it holds is read with the counts cut to what is there.
TEST(DocumentConversions, DesignerTreeCountsAreCutToTheNodesRead)
{
    auto d = GueltigesDokument();
    TBaumDiagramm &b = d->Baumdiagramm2;
    b.Knoten = TKnotenDynarray(12);
    b.Knoten[0].resize(2);
    b.Knoten[1].resize(3);
    // These entries hold the last node index of a stage, not the number of nodes. Stage 0 has 2
    // nodes, so 4 is cut to 1; stage 1 has 3, so 9 is cut to 2. An empty stage ends at 0, also
    // from -3.
    b.KnotenjeStufe[0] = 4;
    b.KnotenjeStufe[1] = 9;
    b.KnotenjeStufe[2] = -3;
    b.KnotenjeStufe[12] = 5;
    // The same counting applies to the stages: 12 node lists allow a highest stage of 11.
    b.Stufen = 60;
    b.Stufeindex = 1;
    b.Knotenindex = 2;
    auto ziel = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(Lies(*d, TFensterwerte{}, *ziel, w));
    const TBaumDiagramm &g = ziel->Baumdiagramm2;
    EXPECT_EQ(g.Knoten.size(), 12);
    EXPECT_EQ(g.Knoten[1].size(), 3);
    EXPECT_EQ(g.KnotenjeStufe[0], 1);
    EXPECT_EQ(g.KnotenjeStufe[1], 2);
    EXPECT_EQ(g.KnotenjeStufe[2], 0);
    EXPECT_EQ(g.KnotenjeStufe[12], 0);
    EXPECT_EQ(g.Stufen, 11);
    EXPECT_EQ(g.Knotenindex, 2);

    // A sound tree reads back as written.
    b.KnotenjeStufe[0] = 1;
    b.KnotenjeStufe[1] = 2;
    b.KnotenjeStufe[2] = 0;
    b.KnotenjeStufe[12] = 0;
    b.Stufen = 1;
    ASSERT_TRUE(Lies(*d, TFensterwerte{}, *ziel, w));
    EXPECT_TRUE(ziel->Baumdiagramm2 == b);
}

TEST(DocumentConversions, BoundsKeepTheRowsTheEdgesAndTheFractalCounts)
{
    // A current row the row list does not offer: row 1 with its own record, no row's content
    // moved into another.
    auto d = GueltigesDokument();
    d->AllesSp.aktivSp = 11;
    // Entry 0 starts as the copy of row 11. When the current row falls back to 1, entry 0 must be
    // loaded from row 1; storing it there instead would overwrite that row's formula.
    d->Funktionsspeicher[0].Gleichung = QStringLiteral("f(x) = row 11");
    d->Funktionsspeicher[1].Gleichung = QStringLiteral("f(x) = row 1");
    d->Funktionsspeicher[11].Gleichung = QStringLiteral("f(x) = row 11");
    BegrenzeAufSteuerelemente(*d);
    EXPECT_EQ(d->AllesSp.aktivSp, 1);
    EXPECT_EQ(d->Funktionsspeicher[0].Gleichung, QStringLiteral("f(x) = row 1"));
    EXPECT_EQ(d->Funktionsspeicher[11].Gleichung, QStringLiteral("f(x) = row 11"));

    // The drawing's lengths from their left and bottom edges, also at the integer range's end.
    const struct
    {
        // The length is held between 3 and 30 by moving the end: 4..4 becomes 4..7 and 0..31
        // becomes 0..30. Only where the end has no room left does the start move, as at INT_MAX.
        // The distance from INT_MIN to INT_MAX does not fit an int, so it cannot be taken by plain
        // int subtraction.
        qint32 von, bis, vonDanach, bisDanach;
    } laengen[] = {
        {-5, 12, -5, 12},         {0, 31, 0, 30},
        {4, 4, 4, 7},             {INT_MIN, INT_MAX, INT_MIN, INT_MIN + 30},
        {INT_MAX, INT_MAX, INT_MAX - 30, INT_MAX}, {7, -1, 7, 10},
    };
    for (const auto &l : laengen) {
        GraphikSpeicher &g = d->AllesSp.GraphikSp;
        // The vertical pair runs the other way, with v2 as the lower edge and v1 as the upper, so
        // one case covers both axes.
        g.u1 = g.v2 = l.von;
        g.u2 = g.v1 = l.bis;
        BegrenzeAufSteuerelemente(*d);
        EXPECT_EQ(g.u1, l.vonDanach) << l.von << " .. " << l.bis;
        EXPECT_EQ(g.u2, l.bisDanach) << l.von << " .. " << l.bis;
        EXPECT_EQ(g.v2, l.vonDanach) << l.von << " .. " << l.bis;
        EXPECT_EQ(g.v1, l.bisDanach) << l.von << " .. " << l.bis;
    }

    // A count that is no number takes its edit's smallest; one within stays as it is; a
    // document without fractal settings keeps its zeros (the read gives it the defaults).
    BegrenzeAufSteuerelemente(*d);
    EXPECT_EQ(d->Funktionsspeicher[41].astep, 0);
    // Choosing a fractal is what makes the counts subject to bounds; before this the zero in entry
    // 41 was left alone.
    d->Funktionsspeicher[42].checked = true;
    d->Funktionsspeicher[41].astep = std::numeric_limits<double>::quiet_NaN();
    d->Funktionsspeicher[42].astep = 150.4;
    d->Funktionsspeicher[43].astep = -std::numeric_limits<double>::infinity();
    d->Funktionsspeicher[43].bstep = std::numeric_limits<double>::infinity();
    BegrenzeAufSteuerelemente(*d);
    EXPECT_EQ(d->Funktionsspeicher[41].astep, 1);
    EXPECT_EQ(d->Funktionsspeicher[42].astep, 150.4);
    // Infinities go to the nearer limit, 2 below and 6001 above, whereas NaN has no nearer limit
    // and takes the smallest value. The 150.4 shows that a fraction within the range is not
    // rounded.
    EXPECT_EQ(d->Funktionsspeicher[43].astep, 2);
    EXPECT_EQ(d->Funktionsspeicher[43].bstep, 6001);

    // An n brought into its control's range is reported for a distribution the document shows
    // (its axes were made for another), not for one it does not show.
    const struct
    {
        bool aktuell;
        qint32 n;
        bool gemeldet;
    } verteilungen[] = {{true, kHoechstesN, false}, {true, kHoechstesN + 1, true}, {true, INT_MAX, true},
                        {true, -1, true},           {false, INT_MAX, false}};
    for (const auto &v : verteilungen) {
        TBerDatenRecord &r = d->BerDaten[5];
        r.aktuell = v.aktuell;
        r.nBer = v.n;
        // The return value is the report. The record is set anew for each case because the call
        // may already have changed its n.
        EXPECT_EQ(BegrenzeAufSteuerelemente(*d), v.gemeldet) << v.n << (v.aktuell ? " shown" : " not shown");
    }
}

// A family parameter's step as the step edit takes it over its range: positive and no finer
// than the slider's positions allow; a range that is none leaves the step to the range edits.
TEST(DocumentConversions, BoundsGiveEachParameterAStepTheSliderTakes)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        // The finest step is the range divided by 100000: for -5..5 that is 1e-4, which replaces
        // 1e-300. A step that is zero, negative or NaN becomes 0.2, but over 0..1e5 that would be
        // too fine and is raised to 1. An empty range such as 2..2 still gets 0.2, and a reversed
        // one keeps its -1.
        double von, bis, schritt, danach;
    } schritte[] = {
        {-5, 5, 0.5, 0.5},     {-5, 5, 1e-300, 1e-4}, {-5, 5, 0, 0.2},  {-5, 5, -1, 0.2},
        {-5, 5, nan, 0.2},     {0, 1e5, -1, 1},       {2, 2, 0, 0.2},   {5, -5, -1, -1},
    };
    auto d = GueltigesDokument();
    for (const auto &s : schritte) {
        TFunktionSpeicher &r = d->Funktionsspeicher[3];
        r.Vvon[2] = s.von;
        r.Vbis[2] = s.bis;
        r.Vstep[2] = s.schritt;
        BegrenzeAufSteuerelemente(*d);
        EXPECT_DOUBLE_EQ(r.Vstep[2], s.danach) << s.von << " .. " << s.bis << " step " << s.schritt;
    }
}
