// The tool values, the sender table of the tool selector and the click decisions of a press
// on the drawing, walked through without windows.
#include "document/record_types.h"
#include "geometry2d/click_steps.h"
#include "geometry2d/tool_modes.h"
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Both the window letter and the name have to match one entry of the list, so a button pressed in
// the other window does not count.
bool Drueckt(const TWahl &w, char fenster, const char *name)
{
    return std::find(w.druecken.begin(), w.druecken.end(), TKnopfwirkung{fenster, name})
           != w.druecken.end();
}

TEST(Werkzeugwerte, JederArbeitswertGehoertGenauEinerFamilieUndWartewerteKeiner)
{
    // One set serves all the tools, so insert reports false both for a value listed twice in one
    // tool and for a value that two tools claim.
    std::set<int> gesehen;
    for (const TWerkzeug &w : Werkzeugregister()) {
        // The assertion ends the test here, because front() on an empty list in the next check
        // would be undefined.
        ASSERT_FALSE(w.werte.empty()) << w.name;
        EXPECT_EQ(w.werte.front(), w.basis) << w.name;
        for (int wert : w.werte)
            EXPECT_TRUE(gesehen.insert(wert).second) << wert << " twice";
        // A wartewert of 0 means that the tool has no waiting value. Where there is one,
        // GibWerkzeug must not find it as a working value, while Arbeitswert still leads from it
        // to the base: 592 gives 509.
        if (w.wartewert) {
            EXPECT_EQ(GibWerkzeug(w.wartewert), nullptr) << w.wartewert;
            EXPECT_EQ(Arbeitswert(w.wartewert), w.basis) << w.name;
        }
    }
    // Free values are the resting value 1, the waiting values of the assistants such as 82 and
    // 592, and numbers next to used ones: 2507 is the last polygon step, so 2508 belongs to no
    // tool.
    for (int frei : {1, -1, 0, 41, 42, 43, 82, 92, 192, 282, 382, 592, 2508, 5016})
        EXPECT_EQ(GibWerkzeug(frei), nullptr) << frei;
    // A step in the middle of a figure finds the tool as well as the base value does: 2505 is a
    // later step of the polygon that starts at 2500.
    EXPECT_STREQ(GibWerkzeug(2505)->name, "Vieleck");
    EXPECT_STREQ(GibWerkzeug(5034)->name, "Halbgerade 3D");
}

TEST(Werkzeugwerte, AbgeleiteteRegeln)
{
    // Three results are possible here. Values such as 2102 lose two digits and give 21, values
    // from 5000 on lose one, so 5045 gives 504, and the rest are their own family, such as 4 and
    // 1011. 4999 stands just below the 5000 limit and must still come back whole.
    const struct
    {
        int wert, familie;
        bool figur;
    } faelle[] = {{2102, 21, true},  {2203, 22, true},  {3300, 33, true},  {2507, 25, true},
                  {5003, 500, false}, {5045, 504, false}, {1011, 1011, true}, {4, 4, false},
                  {1000, 1000, false}, {5000, 500, false}, {4999, 4999, true}};
    for (const auto &f : faelle) {
        EXPECT_EQ(Werkzeugfamilie(f.wert), f.familie) << f.wert;
        EXPECT_EQ(IstFigurwert(f.wert), f.figur) << f.wert;
    }
    // A waiting value maps to the base of its own tool, and no single arithmetic rule covers the
    // pairs: 82 gives 8, but 592 gives 509. A value that is not waiting, such as 1020, comes back
    // unchanged.
    EXPECT_EQ(Arbeitswert(592), 509);
    EXPECT_EQ(Arbeitswert(192), 109);
    EXPECT_EQ(Arbeitswert(82), 8);
    EXPECT_EQ(Arbeitswert(282), 28);
    EXPECT_EQ(Arbeitswert(1020), 1020);
}

TEST(Werkzeugwahl, PunkteZweimalSchaltetAusUndDrueckenUrsprung)
{
    // The entries are the current tool value, the module number, the tangent meaning and the
    // polyline mode. The result of a choice depends on these and the sender alone, so no window is
    // needed.
    TWahllage lage{1, 4, true, false};
    TWahl an = WaehleWerkzeug(TFenster::Graphik, "PunktButton", lage);
    ASSERT_TRUE(an.erkannt);
    EXPECT_EQ(an.modus, 2);
    EXPECT_TRUE(Drueckt(an, 'F', "Punktbutton"));
    EXPECT_TRUE(an.zweiDISpiegeln);
    EXPECT_TRUE(an.datenpunkteFolgen);
    // Handing the new value back in makes the second choice see its own tool active, and that is
    // what turns it into switching off.
    lage.modus = an.modus;
    TWahl aus = WaehleWerkzeug(TFenster::Graphik, "PunktButton", lage);
    EXPECT_EQ(aus.modus, 1);
    EXPECT_TRUE(aus.ausgeschaltet);
    EXPECT_TRUE(Drueckt(aus, 'G', "UrsprungButton"));
    // The two windows spell the name differently, UrsprungButton in one and Ursprungbutton in the
    // other, so the case of each letter matters in these checks.
    EXPECT_TRUE(Drueckt(aus, 'F', "Ursprungbutton"));
    EXPECT_FALSE(Drueckt(aus, 'F', "Punktbutton"));
}

TEST(Werkzeugwahl, ImRaummodulWaehltPunkteDen3DPunktAuchMittenInEinerStrecke)
{
    // 5013 is a step of the 3D segment, which is another tool, so the choice goes straight to 5002
    // and does not stop at 1 first.
    TWahl w = WaehleWerkzeug(TFenster::Graphik, "PunktButton", {5013, 5, true, false});
    EXPECT_EQ(w.modus, 5002);
    // Switched off from any step of the 3D point, not only from its base value.
    EXPECT_EQ(WaehleWerkzeug(TFenster::Graphik, "PunktButton", {5003, 5, true, false}).modus, 1);
    // The line items of the popup mean the 3D figures there, the 2D figures elsewhere.
    EXPECT_EQ(WaehleWerkzeug(TFenster::Graphik, "Strecke1", {1, 5, true, false}).modus, 5012);
    EXPECT_EQ(WaehleWerkzeug(TFenster::Graphik, "Strecke1", {1, 4, true, false}).modus, 1020);
    // The vector button is a tool only in the 3D module.
    EXPECT_FALSE(WaehleWerkzeug(TFenster::Graphik, "VektorButton", {1, 4, true, false}).erkannt);
    // The main window's assistant buttons, not the graph window's twins.
    EXPECT_EQ(WaehleWerkzeug(TFenster::Hauptfenster, "FlaechenB", {1, 5, true, false}).modus, 5052);
    EXPECT_FALSE(WaehleWerkzeug(TFenster::Graphik, "FlaechenB", {1, 5, true, false}).erkannt);
}

TEST(Werkzeugwahl, TangenteUndNormaleTeilenSichDenWert4)
{
    // The active tool is known here only from the value and the flag together. Value 4 with the
    // flag false is the normal, so choosing the tangent keeps the 4 and turns the flag.
    TWahl w = WaehleWerkzeug(TFenster::Graphik, "TangenteButton", {4, 0, false, false});
    EXPECT_EQ(w.modus, 4);
    EXPECT_TRUE(w.tangentenModus);
    // Now the tangent itself is active and the same sender switches it off. The flag stays true
    // although the value falls back to 1.
    w = WaehleWerkzeug(TFenster::Graphik, "TangenteButton", {4, 0, true, false});
    EXPECT_EQ(w.modus, 1);
    EXPECT_TRUE(w.tangentenModus);
    // Tangent active and the normal chosen is a change of tool, so the value must remain 4 and not
    // drop to 1.
    w = WaehleWerkzeug(TFenster::Graphik, "NormaleButton", {4, 0, true, false});
    EXPECT_EQ(w.modus, 4);
    EXPECT_FALSE(w.tangentenModus);
    // "Trace" sets the tangent meaning whether it switches on or off.
    EXPECT_TRUE(WaehleWerkzeug(TFenster::Graphik, "Tracebutton", {3, 0, false, false}).tangentenModus);
}

TEST(Werkzeugwahl, VieleckUndStreckenzug)
{
    // The polyline shares its values with the polygon, and the last entry tells them apart.
    // Choosing the polygon in the middle of a polyline is therefore a change: it restarts at 2500
    // with the mode cleared, and the corners counted in 2503 are dropped.
    TWahl w = WaehleWerkzeug(TFenster::Graphik, "Vieleck1", {2503, 4, true, true});
    EXPECT_EQ(w.modus, 2500);
    EXPECT_FALSE(w.streckenzugmode);
    EXPECT_TRUE(Drueckt(w, 'G', "FlaechenButton"));
    EXPECT_FALSE(Drueckt(w, 'F', "StreckenzugButton"));
    // The polyline is already active here, so its menu item switches it off, even though the value
    // 2500 alone could also mean the polygon.
    w = WaehleWerkzeug(TFenster::Graphik, "MenuItem17a", {2500, 4, true, true});
    EXPECT_EQ(w.modus, 1);
    // The value is the same as in the step before but the mode is off, so the polygon is active
    // and the choice changes over instead of switching off.
    w = WaehleWerkzeug(TFenster::Graphik, "Streckenzug1", {2500, 4, true, false});
    EXPECT_EQ(w.modus, 2500);
    EXPECT_TRUE(w.streckenzugmode);
    EXPECT_TRUE(Drueckt(w, 'G', "LinienButton"));
    EXPECT_TRUE(Drueckt(w, 'F', "StreckenzugButton"));
}

TEST(Werkzeugwahl, AssistentenUndUnbekannteSender)
{
    const struct
    {
        const char *name;
        int wert;
    } faelle[] = {{"GeradeMenu", 82},  {"Gerade2Menu", 282},       {"Sekante1", 58},
                  {"Gerade3Menu", 382}, {"ParabelMenu", 92},       {"NormalparabelMenu", 192},
                  {"ParabeldurchdreiPunkte", 592}, {"UrsprungButton", 1}};
    // Each sender starts with its own value already set. For UrsprungButton the value 1 would look
    // the same after switching off, so ausgeschaltet has to be checked too.
    for (const auto &f : faelle) {
        // "always": choosing again does not switch off.
        const TWahl w = WaehleWerkzeug(TFenster::Graphik, f.name, {f.wert, 0, true, false});
        EXPECT_EQ(w.modus, f.wert) << f.name;
        EXPECT_FALSE(w.ausgeschaltet) << f.name;
    }
    // A sender outside the table leaves the value as it was, so a segment waiting for its second
    // point at 1021 survives a mere refresh.
    const TWahl fremd = WaehleWerkzeug(TFenster::Graphik, "PaintBox1", {1021, 4, true, false});
    EXPECT_FALSE(fremd.erkannt);
    EXPECT_EQ(fremd.modus, 1021);
}

TEST(Werkzeugwahl, ExtrasNurAusserhalbDesRaummodulsWoVerlangt)
{
    // The module does not change the value 2300 here, only the extra button: DreieckButton is
    // pressed in module 4 and left out in module 5, while I2300 is pressed in module 5 too.
    TWahl w = WaehleWerkzeug(TFenster::Graphik, "MenuItem15", {1, 5, true, false});
    EXPECT_EQ(w.modus, 2300);
    EXPECT_FALSE(Drueckt(w, 'F', "DreieckButton"));
    EXPECT_TRUE(Drueckt(w, 'F', "I2300"));
    w = WaehleWerkzeug(TFenster::Graphik, "MenuItem15", {1, 4, true, false});
    EXPECT_TRUE(Drueckt(w, 'F', "DreieckButton"));
    w = WaehleWerkzeug(TFenster::Graphik, "Viereckbauk1", {1, 4, true, false});
    EXPECT_EQ(w.baukasten, TBaukasten::Viereck);
}

TEST(Werkzeugstatus, PromptUndBreiteNachRaste)
{
    // The third argument changes the width for the same tool: value 2 needs 68 at 0, 85 at 1 and
    // 117 at 4.
    EXPECT_EQ(GibWerkzeugstatus(2, true, 0).breite, 68);
    EXPECT_EQ(GibWerkzeugstatus(2, true, 1).breite, 85);
    EXPECT_EQ(GibWerkzeugstatus(2, true, 4).breite, 117);
    EXPECT_EQ(GibWerkzeugstatus(3, true, 0).breite, 82);
    EXPECT_EQ(GibWerkzeugstatus(4, true, 1).breite, 89);
    EXPECT_EQ(GibWerkzeugstatus(58, true, 2).breite, 89);
    // Value 4 has two prompts, and the second argument picks between them: false gives the N of
    // the normal, true the B of the tangent.
    EXPECT_EQ(GibWerkzeugstatus(4, false, 2).text, QStringLiteral(" N(|)"));
    EXPECT_EQ(GibWerkzeugstatus(4, true, 2).text, QStringLiteral(" B(|)"));
    EXPECT_EQ(GibWerkzeugstatus(1, true, 2).breite, 100);
    EXPECT_EQ(GibWerkzeugstatus(92, true, 2).text, QStringLiteral(" S(|)"));
    EXPECT_EQ(GibWerkzeugstatus(82, true, 2).text, QStringLiteral(" P(|)"));
    EXPECT_EQ(GibWerkzeugstatus(1020, true, 2).text, QStringLiteral(" A(|)"));
    EXPECT_EQ(GibWerkzeugstatus(3100, true, 2).text, QStringLiteral(" S(|)"));
    EXPECT_EQ(GibWerkzeugstatus(6, true, 2).breite, 10);
    // gesetzt is false for a 3D step, which tells this result apart from one that carries a text
    // and a width.
    EXPECT_FALSE(GibWerkzeugstatus(5013, true, 2).gesetzt);
}

TEST(Werkzeugstatus, SichtbarkeitDerUmschalter)
{
    EXPECT_FALSE(ZeigeRechteck1(1));
    EXPECT_TRUE(ZeigeRechteck1(2));
    // The second switch stays hidden for the resting value, for some simple tools and for the 3D
    // steps listed, and it shows for value 4 and the 2D figures below.
    for (int w : {1, 2, 3, 6, 5002, 5003, 5012, 5025, 5045, 5052, 5062})
        EXPECT_FALSE(ZeigeRechteck2(w)) << w;
    for (int w : {4, 1020, 2500, 3100})
        EXPECT_TRUE(ZeigeRechteck2(w)) << w;
    for (int w : {7, 71, 2201, 1070})
        EXPECT_TRUE(ZeigeGeoButton(w)) << w;
    for (int w : {1011, 2300, 2101, 2})
        EXPECT_FALSE(ZeigeGeoButton(w)) << w;
}

// --- a press on the drawing ---

class Klick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The separator is shared by the whole program, so the old one is saved before the comma
        // is set. In the other order TearDown would put the comma back and later tests would read
        // numbers differently.
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(trenner_); }

    // Runs the step table for one committing press at (x|y), given as readout texts.
    TKlickschritt Druecke(int modus, const char *x, const char *y, bool mOK = true, bool sekante = false)
    {
        // The step writes into f, so successive presses in one test build on each other. The value
        // is not kept here: a test passes the returned modus to its next press. KlickAngenommen is
        // not asked either, so the tests check acceptance separately.
        return Klickschritt(modus, f, QString::fromLatin1(x), QString::fromLatin1(y), mOK, sekante);
    }

    // The framework builds a new fixture object for each test, so points stored by one test do not
    // reach the next.
    TFlagge f;
    QChar trenner_;
};

TEST_F(Klick, GeradeBrauchtZweiVerschiedenePunkte)
{
    TKlickschritt s = Druecke(1010, "1,50", "2,00");
    EXPECT_EQ(s.modus, 1011);
    EXPECT_EQ(s.klang, TKlang::Blop);
    EXPECT_EQ(s.altmovex, -4);
    EXPECT_DOUBLE_EQ(f.x, 1.5);
    EXPECT_EQ(f.xs, QStringLiteral("1,50"));
    // Within 1e-5 of the first point: refused, no step.
    const auto nah = LiesKlickpunkt(QStringLiteral("1,500004"), QStringLiteral("2,00"));
    EXPECT_FALSE(KlickAngenommen(1011, f, true, nah));
    // The step table must refuse by itself as well. If it moved on after KlickAngenommen had said
    // no, the tool would be at a step whose point was not taken.
    s = Druecke(1011, "1,500004", "2,00");
    EXPECT_EQ(s.modus, 1011);
    EXPECT_FALSE(s.tracebutton);
    EXPECT_EQ(s.klang, TKlang::Keiner);
    // Elsewhere: accepted, the closing handler runs, back to 1010.
    EXPECT_TRUE(KlickAngenommen(1011, f, true, LiesKlickpunkt(QStringLiteral("3"), QStringLiteral("2"))));
    s = Druecke(1011, "3,00", "2,00");
    EXPECT_EQ(s.modus, 1010);
    EXPECT_TRUE(s.tracebutton);
}

TEST_F(Klick, StreckeSetztDenSentinelNachSchritt)
{
    // altmovex depends on the step: -6 after the first point, and -6 again when the second press
    // hits that point. Only (1|0), which differs from the stored (0|0), completes the segment and
    // gives -4.
    EXPECT_EQ(Druecke(1020, "0", "0").altmovex, -6);
    EXPECT_EQ(Druecke(1021, "0", "0").altmovex, -6); // on the first point: stays
    EXPECT_EQ(Druecke(1021, "1", "0").altmovex, -4);
}

TEST_F(Klick, LogarithmischeAchsenSpeichernDenLogarithmusUndDenAngezeigtenText)
{
    // With both axes logarithmic the stored numbers are base 10 logarithms, 100 giving 2 and 0,01
    // giving -2, while the text keeps what the readout showed.
    Klickschritt(1020, f, QStringLiteral("100"), QStringLiteral("0,01"), true, false, {true, true});
    EXPECT_DOUBLE_EQ(f.x, 2);
    EXPECT_DOUBLE_EQ(f.y, -2);
    EXPECT_EQ(f.xs, QStringLiteral("100"));
    // Only the line tools.
    Klickschritt(1050, f, QStringLiteral("100"), QStringLiteral("10"), true, false, {true, true});
    // f.x still held 2 from the press before, so 100 proves both that the press was stored and
    // that no logarithm was taken.
    EXPECT_DOUBLE_EQ(f.x, 100);
}

TEST_F(Klick, EinUnlesbarerKoordinatentextSpeichertNichtsUndBleibtStehen)
{
    // The 7 is a marker. The x text can be read and the y text cannot, so storing x before y is
    // checked would leave 1 here.
    f.x = 7;
    const TKlickschritt s = Druecke(58, "1,00", " --- ");
    EXPECT_FALSE(s.gelaufen);
    EXPECT_EQ(s.modus, 58);
    EXPECT_EQ(s.klang, TKlang::Keiner);
    EXPECT_DOUBLE_EQ(f.x, 7);
    EXPECT_FALSE(KlickAngenommen(3, f, true, LiesKlickpunkt(QStringLiteral("1"), QStringLiteral(" --- "))));
}

TEST_F(Klick, AbgelehnteKlicksSchreitenBeiParallelenUndGeradengleichungNichtFort)
{
    // mOK false: refused, and the step does not move on with a stale slope or intercept.
    EXPECT_FALSE(KlickAngenommen(381, f, false, QPointF(0, 1)));
    EXPECT_EQ(Druecke(381, "0", "1", false).modus, 381);
    EXPECT_EQ(Druecke(8, "0", "1", false).modus, 8);
    // The same presses with mOK true do move on, 381 back to its base 38 and 8 to 81, so the
    // refusals above come from the flag and not from the position.
    EXPECT_EQ(Druecke(381, "0", "1", true).modus, 38);
    EXPECT_EQ(Druecke(8, "1", "1", true).modus, 81);
}

TEST_F(Klick, GeradeDurchZweiPunkteMitGleichemXWirdAbgelehnt)
{
    // Two points with x = 2 lie on a vertical line, which has no slope, so mOK is false.
    f.x = 2;
    f.x2 = 2;
    EXPECT_FALSE(KlickAngenommen(281, f, false, QPointF(2, 5)));
    std::vector<TKlickhandler> gerufen;
    bool sekante = false;
    bool mOK = false;
    // The acceptance test stands in front of the handlers as in a real press. The lambda would
    // record any handler that ran, so the empty list shows that nothing was reached.
    if (KlickAngenommen(281, f, mOK, QPointF(2, 5)))
        FuehreKlickhandlerAus([] { return 281; }, f, mOK,
                              [&](TKlickhandler h, int) { gerufen.push_back(h); }, sekante);
    EXPECT_TRUE(gerufen.empty());
    EXPECT_EQ(Druecke(281, "2", "5", false).modus, 281);
}

TEST_F(Klick, VieleckSchrittTabelle)
{
    // Each corner step stores the click and moves on only when it differs from the last.
    int modus = 2500;
    const char *ecken[][2] = {{"0", "0"}, {"4", "0"}, {"4", "3"}, {"4", "3"}, {"0", "3"}};
    // The fourth press repeats (4|3), therefore 2503 appears twice: the value stays and the next
    // press still supplies the fourth corner.
    const int erwartet[] = {2501, 2502, 2503, 2503, 2504};
    for (int i = 0; i < 5; ++i) {
        modus = Druecke(modus, ecken[i][0], ecken[i][1]).modus;
        EXPECT_EQ(modus, erwartet[i]) << i;
    }
    EXPECT_DOUBLE_EQ(f.x4, 0);
    EXPECT_DOUBLE_EQ(f.y4, 3);
    // A closing click (ecken set) plays no "blop".
    f.ecken = 4;
    EXPECT_EQ(Druecke(2504, "1", "1").klang, TKlang::Keiner);
}

TEST_F(Klick, DreiDSchritteUndSekante)
{
    // All four presses hit the same place, so these 3D steps move on without comparing points.
    // After 5025 the round starts again at 5022.
    int modus = 5022;
    for (int erwartet : {5023, 5024, 5025, 5022})
        EXPECT_EQ(modus = Druecke(modus, "1", "1").modus, erwartet);
    // The secant's second step waits for its handler.
    f.x = 1;
    f.x2 = 2;
    // The sekante argument is the flag that FuehreKlickhandlerAus raises at 581. Until then the
    // row does not run, whatever the points are.
    EXPECT_FALSE(Druecke(581, "2", "1", true, false).gelaufen);
    EXPECT_EQ(Druecke(581, "2", "1", true, true).modus, 58);
}

TEST_F(Klick, Kreisbogen2202UebernimmtDenVonDerVorschauBerechnetenPunkt)
{
    f.x = 0;
    f.y = 0;
    // x7|y7 and x8|y8 hold different numbers so that a mix-up shows: x8 becomes the stored x2,
    // while x7 and y7 become the texts. The pressed place (9|9) must turn up in neither.
    f.x7 = 1.25;
    f.y7 = -0.5;
    f.x8 = 3;
    f.y8 = 4;
    const TKlickschritt s = Druecke(2202, "9", "9");
    EXPECT_EQ(s.modus, 2203);
    EXPECT_DOUBLE_EQ(f.x2, 3);
    EXPECT_EQ(f.x2s, QStringLiteral("1,25"));
    EXPECT_EQ(f.y2s, QStringLiteral("-0,5"));
}

TEST_F(Klick, AnnahmeTabelle)
{
    // The earlier points are (0|0), (1|0) and (1|1). 2302 refuses a press on either of the first
    // two, 2403 one on the third, and 2507 refuses because points 7 and 8 are both (5|5), wherever
    // the press is.
    f.x = 0, f.y = 0, f.x2 = 1, f.y2 = 0, f.x3 = 1, f.y3 = 1, f.x7 = 5, f.y7 = 5, f.x8 = 5, f.y8 = 5;
    const struct
    {
        int modus;
        QPointF p;
        bool angenommen;
    } faelle[] = {
        {2302, {1, 0}, false}, {2302, {0, 0}, false}, {2302, {2, 2}, true},
        {2102, {0, 0}, false}, {2203, {0.5, 0}, true},
        {2403, {1, 1}, false}, {2403, {3, 1}, true},
        {2507, {9, 9}, false}, // the eighth corner lies on the seventh
        {3200, {9, 9}, false}, {3300, {9, 9}, false},
        {1052, {0, 0}, true}, {2101, {9, 9}, false}, {1, {9, 9}, false},
    };
    for (const auto &c : faelle)
        EXPECT_EQ(KlickAngenommen(c.modus, f, true, c.p), c.angenommen) << c.modus;
    // For 3200 the number of triangles found decides and not the position: the same value was
    // refused above while dreieckOK was 0.
    f.dreieckOK = 1;
    EXPECT_TRUE(KlickAngenommen(3200, f, true, QPointF()));
    // A polygon the click closes is accepted whatever the value's own rule says.
    f.drin = 3;
    EXPECT_TRUE(KlickAngenommen(2503, f, true, QPointF()));
    // mOK false outweighs even the closing click.
    EXPECT_FALSE(KlickAngenommen(2503, f, false, QPointF()));
}

TEST_F(Klick, HandlerketteLiestDenWertNachJedemHandlerNeu)
{
    // Two solutions of one triangle construction make the closing handler run twice, with the
    // arguments 1 and 2.
    f.dreieckOK = 2;
    int modus = 3200;
    std::vector<std::pair<TKlickhandler, int>> gerufen;
    bool sekante = false;
    bool mOK = true;
    // The value is passed as a function and not as a number, because a handler may change it and
    // the chain has to see that before its next row.
    FuehreKlickhandlerAus([&] { return modus; }, f, mOK,
                          [&](TKlickhandler h, int x) { gerufen.push_back({h, x}); }, sekante);
    ASSERT_EQ(gerufen.size(), 2u);
    EXPECT_EQ(gerufen[0].second, 1);
    EXPECT_EQ(gerufen[1].second, 2);
    // A handler that changes the value stops the rows of the old value.
    gerufen.clear();
    // With no triangle ready, the new value 3200 adds no call of its own, so one call in all shows
    // that the rest of the 581 rows was dropped.
    f.dreieckOK = 0;
    modus = 581;
    FuehreKlickhandlerAus([&] { return modus; }, f, mOK,
                          [&](TKlickhandler h, int) {
                              gerufen.push_back({h, 0});
                              modus = 3200;
                          },
                          sekante);
    EXPECT_TRUE(sekante);
    ASSERT_EQ(gerufen.size(), 1u);
    EXPECT_EQ(gerufen[0].first, TKlickhandler::Links_481);
    // ecken set: the closing handler whatever the value.
    gerufen.clear();
    f.ecken = 3;
    modus = 2503;
    FuehreKlickhandlerAus([&] { return modus; }, f, mOK,
                          [&](TKlickhandler h, int) { gerufen.push_back({h, 0}); }, sekante);
    ASSERT_EQ(gerufen.size(), 1u);
    EXPECT_EQ(gerufen[0].first, TKlickhandler::Links_1011);
}

TEST_F(Klick, ParabelDurchDreiPunkte)
{
    EXPECT_EQ(Druecke(509, "1", "1").modus, 519);
    // x2 as the preview left it equals x: the row does not run.
    f.x2 = f.x;
    EXPECT_FALSE(Druecke(519, "1", "3").gelaufen);
    // The row for 519 compares x2, which the preview normally writes, with x. The test has to set
    // it by hand before the press.
    f.x2 = 2;
    EXPECT_EQ(Druecke(519, "2", "3").modus, 529);
    // The third point would share x = 2 with the second, and no parabola passes through both.
    // Acceptance and step table refuse alike, and with x3 = 3 the figure closes and returns to
    // 509.
    f.x3 = 2;
    EXPECT_FALSE(KlickAngenommen(529, f, true, QPointF(2, 0)));
    EXPECT_EQ(Druecke(529, "2", "0").modus, 529);
    f.x3 = 3;
    const TKlickschritt s = Druecke(529, "3", "0");
    EXPECT_EQ(s.modus, 509);
    EXPECT_TRUE(s.tracebutton);
}

} // namespace
