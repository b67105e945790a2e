/*
 * Turns the objects in use in the document arrays into a short list of integer codes, and turns
 * each code back into the text, font and colours of a panel. The code's number range carries the
 * kind of object and its index, so the building and the decoding must agree on the same ranges.
 * The list is built afresh on each call and keeps no state. Two further functions choose the
 * prompt and the width of panel 0 from the tool mode and need no list.
 */
#include "windows/status_recall_list.h"

#include "document/document_globals.h"
#include "platform/core/font_styles.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/tool_numbers.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Only the x text decides here, while a circle's centre also counts with y alone.
bool PunktBelegt(int k) { return !Punkte[k].xStr.isEmpty(); }

// A circle exists while its centre point (10 + k) has a coordinate.
bool KreisBelegt(int k) { return !Punkte[10 + k].xStr.isEmpty() || !Punkte[10 + k].yStr.isEmpty(); }

QString Nummer(int n) { return QString::number(n) + QStringLiteral(". "); }

// One row of the prompt table: the modes and their prompt.
struct TVorlage
{
    std::initializer_list<int> modi;
    const char *text;
};

// Searched from the top, so a mode entered in two rows would show the upper prompt. The modes
// whose prompt depends on a button or option are answered before the search.
const TVorlage kVorlagen[] = {
    {{2, 5, 8, 82, 83, 2202}, " P(|)"},
    {{7, 2200}, " M(|)"},
    {{71, 2201}, " R(|)"},
    {{28, 58, 282, 509, 592, 1010, 1020, 1030, 1040, 1050, 1055, 1060, 1070, 2300, 2400, 2500,
      3200, 3300},
     " A(|)"},
    {{281, 519, 581, 1011, 1021, 1031, 1041, 1051, 1056, 1061, 1071, 2301, 2401, 2501}, " B(|)"},
    {{529, 1052, 1057, 2302, 2402, 2502}, " C(|)"},
    {{2203}, " Q(|)"},
    {{2403, 2503}, " D(|)"},
    {{2504}, " E(|)"},
    {{2505}, " F(|)"},
    {{2506}, " G(|)"},
    {{2507}, " H(|)"},
    {{3100, 2100, 9, 91, 92, 93, 109, 191, 192, 193}, " S(|)"},
    {{3, 2101}, " T(|)"},
    {{2102}, " U(|)"},
    {{41}, " c(|)"},
    {{42}, " z0(|)"},
    {{43}, " P(b|a)"},
};

} // namespace

void TrageStatuscodeEin(TStatusliste &liste, int code, int letzter)
{
    // Keeps the last slot within 1 to 17, so slot 0 stays unused and the array is never overrun.
    letzter = std::clamp(letzter, 1, int(liste.size()) - 1);
    int slot = 1;
    // The search stops at the last slot without looking at what it holds. With a limit of 11 and
    // points 1 to 10, 21 and 22 in use, codes 201 to 211 fill slots 1 to 11 and then 212 replaces
    // 211.
    while (slot < letzter && liste[slot] != -1 && liste[slot] != code)
        ++slot;
    liste[slot] = code;
}

TStatusliste BaueStatusliste(bool raum3D)
{
    TStatusliste liste;
    liste.fill(-1);
    // The 3D objects take the low slots first. The loops below run in both cases, so with eleven
    // 3D points listed a plane point can only overwrite slot 11.
    if (raum3D) {
        for (int k = 1; k <= 30; ++k)
            if (!Punkte3D[k].xStr.isEmpty())
                TrageStatuscodeEin(liste, 400 + k, 11);
        for (int s = 1; s <= 100; ++s)
            if (Figuren3D[s][1].geaendert)
                TrageStatuscodeEin(liste, 500 + s, 14);
    }
    for (int k = 1; k <= 10; ++k)
        if (PunktBelegt(k))
            TrageStatuscodeEin(liste, 200 + k, 11);
    // Points 11 to 20 are circle centres and are listed as circles further down. Points 21 to 40
    // become codes 211 to 230, a shift that GibStatuseintrag undoes.
    for (int k = 21; k <= 40; ++k)
        if (PunktBelegt(k))
            TrageStatuscodeEin(liste, 190 + k, 11);
    for (int k = 1; k <= 80; ++k)
        if (Figuren[k].geaendert)
            TrageStatuscodeEin(liste, 100 + k, 14);
    // The array index itself is the code here, so 0 is a valid code and only -1 can mean an empty
    // slot. The group from 40 is entered first, which gives it the earlier free slots.
    for (int von : {40, 20, 30})
        for (int r = von; r < von + 10; ++r)
            if (Vielecke[r].geaendert)
                TrageStatuscodeEin(liste, r, 15);
    for (int k = 1; k <= 10; ++k)
        if (KreisBelegt(k))
            TrageStatuscodeEin(liste, 300 + k, 16);
    // Shares its last slot with the circles, so an entry here can replace a circle in slot 16.
    for (int r = 0; r < 20; ++r)
        if (Vielecke[r].geaendert)
            TrageStatuscodeEin(liste, r, 16);
    return liste;
}

TStatuseintrag GibStatuseintrag(int code, bool geometrieModul)
{
    TStatuseintrag e;
    // Uses the code directly as the index into Vielecke, so it may be called for codes 0 to 49
    // only.
    auto vieleck = [&](int nummer, int eintrag, TStatusumriss umriss) {
        const TVieleck &v = Vielecke[code];
        e.text = QLatin1Char(' ') + Nummer(nummer) + Sprachtext(eintrag);
        e.schriftfarbe = v.Farbe;
        e.pinsel = v.Farbe2;
        e.umriss = umriss;
        e.umrissfarbe = v.Farbe;
    };
    // Reads the colour at code - 100 whatever number is shown: code 125 shows number 5 but takes
    // its colour from Figuren[25].
    auto figur = [&](int nummer, int eintrag, const QString &zusatz, bool fett) {
        e.text = Nummer(nummer) + Sprachtext(eintrag) + zusatz;
        e.fett = fett;
        e.unterstrichen = true;
        e.schriftfarbe = Figuren[code - 100].Farbe;
    };
    // Arcs and angles take the narrow room: five pixels, and one more for the last letter's
    // ink, which may reach a pixel past its advance and would lie under the outline.
    if (code >= 0 && code <= 9) {
        vieleck(code + 1, 675, TStatusumriss::Abgerundet);
        e.breiteZugabe = 6;
    } else if (code >= 10 && code <= 19) {
        vieleck(code - 9, 666, TStatusumriss::Rechteck);
        e.breiteZugabe = 6;
    } else if (code >= 20 && code <= 29) {
        vieleck(code - 19, 585, TStatusumriss::Rechteck);
    } else if (code >= 30 && code <= 39) {
        // When the rounding gives no value, the entry counts as not open and takes text 667.
        const std::optional<std::int64_t> tt = TryRound(Vielecke[code].tt);
        const bool offen = tt && *tt == 1;
        vieleck(code - 29, offen ? 2046 : 667, TStatusumriss::Rechteck);
    } else if (code >= 40 && code <= 49) {
        vieleck(code - 39, 584, TStatusumriss::Rechteck);
    } else if (code >= 101 && code <= 120) {
        figur(code - 100, 579, {}, true);
    } else if (code >= 121 && code <= 140) {
        figur(code - 120, 530, {}, true);
    } else if (code >= 141 && code <= 160) {
        figur(code - 140, 581, {}, false);
    } else if (code >= 161 && code <= 180) {
        const bool vektor = geometrieModul && !Einstellungen.GeometrieEinfach;
        figur(code - 160, vektor ? 583 : 732, QStringLiteral("^"), true);
    } else if (code >= 201 && code <= 230) {
        // Undoes the shift of the list: code 211 shows number 11 but reads point 21.
        const int punkt = code <= 210 ? code - 200 : code - 190;
        e.text = Nummer(code - 200) + Sprachtext(512);
        e.fett = true;
        e.schriftfarbe = Punkte[punkt].Farbe;
    } else if (code >= 301 && code <= 310) {
        // The fill comes from the ellipse, while text and outline take the colour of the centre
        // point 10 + k.
        const int k = code - 300;
        e.text = QLatin1Char(' ') + Nummer(k) + Sprachtext(148);
        e.fett = true;
        e.pinsel = Ellipsen[k].Farbe;
        e.schriftfarbe = Punkte[10 + k].Farbe;
        e.umriss = TStatusumriss::Abgerundet;
        e.umrissfarbe = Punkte[10 + k].Farbe;
    } else if (code >= 401 && code <= 430) {
        e.text = Nummer(code - 400) + Sprachtext(512) + QStringLiteral(" 3D");
        e.fett = true;
        e.schriftfarbe = Punkte3D[code - 400].Farbe;
    } else if (code >= 501 && code <= 600) {
        const int s = code - 500;
        static const struct
        {
            int bis, eintrag;
            const char *zusatz;
            bool unterstrichen;
        } kArten[] = {{520, 579, "", true}, {540, 530, "", true}, {560, 581, "", true},
                      {580, 583, "^", true}, {600, 1207, "", false}};
        // Carries the first code of the current kind, so numbering restarts at 1 in each. For code
        // 545 the loop passes 520 and 540, sets 541 as the start and shows number 5. The table
        // must stay sorted by its upper bound.
        int von = 501;
        for (const auto &a : kArten) {
            if (code <= a.bis) {
                e.text = Nummer(code - von + 1) + Sprachtext(a.eintrag) + QString::fromLatin1(a.zusatz)
                         + QStringLiteral(" 3D");
                e.unterstrichen = a.unterstrichen;
                break;
            }
            von = a.bis + 1;
        }
        e.fett = true;
        e.schriftfarbe = Figuren3D[s][1].Farbe;
    }
    return e;
}

QString GibStatusvorlage(int modus, bool plot3D, bool tangenten)
{
    if (modus == mdKeiner)
        return QString::fromLatin1(plot3D ? " P(||)" : " P(|)");
    if (modus == mdTangente)
        return QString::fromLatin1(tangenten ? " B(|)" : " N(|)");
    for (const TVorlage &v : kVorlagen)
        if (std::find(v.modi.begin(), v.modi.end(), modus) != v.modi.end())
            return QString::fromLatin1(v.text);
    return {};
}

int GibStatusbreite(int modus, int raste, bool plot3D, bool polar, bool gross, int breite3D)
{
    // Positions outside the slider's range count as its nearest end.
    const int p = std::clamp(raste, 0, 4);
    // Position 1 has its own width beside the formula; position 3 gives 15 * 3 + 59 = 104.
    if (modus == mdTrace || modus == mdTangente)
        return p == 1 ? 89 : p == 0 ? 82 : 15 * p + 59;
    if (modus == mdKeiner) {
        // The 3D plot is tested first, so the polar and size flags have no effect while it is on.
        if (plot3D)
            return breite3D + 8;
        if (polar)
            return gross ? 276 : 234;
        return gross ? 118 : 100;
    }
    if (modus == mdBeschriftung)
        return 10;
    // Compares by number, so every mode numbered between these two gets this width as well.
    if (modus >= mdMandelbrot && modus <= mdLjapunow)
        return 2000;
    // All remaining tools: position 3 gives 17 * 3 + 49 = 100.
    return p == 1 ? 85 : p == 0 ? 68 : 17 * p + 49;
}
