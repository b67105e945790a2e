/*
 * Turns a pressed tool control into a tool value and answers questions about such values. Two
 * tables carry the knowledge: the register of tool families with the values they own, and the
 * sender table, which WaehleWerkzeug searches in order to return a TWahl without changing any
 * stored state. HauptfensterWerkzeugknopf reads the sender table the other way, from a value back
 * to a button. The register is built on first use and then receives its preview sections from the
 * dispatch table. Drawings and click handlers start out empty and are put into static storage by
 * SetzeVorschau and SetzeKlickhandler.
 */
#include "geometry2d/tool_modes.h"

#include "document/module_numbers.h"
#include "geometry2d/tool_button_states.h"
#include "windows/status_recall_list.h"
#include "windows/tool_numbers.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Both ends are included: Bereich(5, 8) gives 5, 6, 7, 8, and von > bis gives an empty list. A
// family built this way owns each integer in between, so its steps must be numbered without
// foreign values among them.
std::vector<int> Bereich(int von, int bis)
{
    std::vector<int> werte;
    for (int w = von; w <= bis; ++w)
        werte.push_back(w);
    return werte;
}

// `name` is stored as a bare pointer, so it must outlive the register; string literals do. The
// base value should come first in `werte`, as TWerkzeug promises. Preview sections and Rechtsklick
// stay empty here.
TWerkzeug Familie(const char *name, int basis, std::vector<int> werte, int wartewert = 0)
{
    TWerkzeug w;
    w.name = name;
    w.basis = basis;
    w.werte = std::move(werte);
    w.wartewert = wartewert;
    return w;
}

using N = TNeuzeichnen;

// The animator tick's dispatch table: its sections in their fixed order (the rank), the values
// each draws at and when it redraws. Ranks: 1-3 set square, 4-5 kits, 6-10 polygons, 11
// quadrilateral, 12-13 arcs and sectors, 14 angle, 15 closing click and 16 first corner of the
// figures, 17-22 perpendicular bisector, midpoint, perpendicular, parallel, 23-26 two-point
// figures, 27-30 line assistants, 31-34 parabola assistants, 35 vertical line, 36-39 tangent
// and trace point (explicit rows, then curves), 40-43 the four steps of the 3D tools, 44 the
// tools before their first click, 45-46 curve through given points, 47 secant, 48 line
// through two points, 49 circle.
struct TAbschnittzeile
{
    int rang;
    // May mix values of several families; OrdneVorschauZu splits the row among them.
    std::vector<int> werte;
    N neuzeichnen;
    // Only the tangent and trace rows narrow this, since one value there needs a different drawing
    // for explicit rows and for curves.
    TGraphart graphart = TGraphart::Jede;
};

const std::vector<TAbschnittzeile> &Vorschaureihenfolge()
{
    // Row order matters: OrdneVorschauZu appends in this order, so the sections of each family end
    // up with ascending ranks. Rank 44 takes two rows because its tools redraw under different
    // conditions, and mdTangente and mdTrace appear twice each because their sections differ by
    // graph kind.
    static const std::vector<TAbschnittzeile> t = {
        {1, {mdGeodreieck}, N::BeiAenderung},
        {2, {mdGeodreieckK2}, N::NachBewegung},
        {3, {mdGeodreieckK1}, N::NachBewegung},
        {4, {mdViereckbaukasten}, N::BeiAenderung},
        {5, {mdDreiecksbaukasten}, N::BeiAenderung},
        {6, {mdVieleckK7}, N::BeiAenderung},
        {7, {mdVieleckK6}, N::BeiAenderung},
        {8, {mdVieleckK5}, N::BeiAenderung},
        {9, {mdVieleckK4}, N::BeiAenderung},
        {10, {mdVieleckK3}, N::BeiAenderung},
        {11, {mdViereckK3}, N::BeiAenderung},
        {12, {mdKreisbogenK2}, N::NachBewegung},
        {13, {mdKreisbogenK3}, N::NachBewegung},
        {14, {mdWinkelK2}, N::NachBewegung},
        {15, {mdDreieckK2, mdViereckK2, mdVieleckK2}, N::NachBewegung},
        {16, {mdWinkelK1, mdKreisbogenK1, mdDreieckK1, mdViereckK1, mdVieleckK1}, N::NachBewegung},
        {17, {mdMittelsenkrechteK1}, N::NachBewegung},
        {18, {mdMittelpunktK1}, N::NachBewegung},
        {19, {mdSenkrechteK2}, N::NachBewegung},
        {20, {mdSenkrechteK1}, N::NachBewegung},
        {21, {mdParalleleK2}, N::NachBewegung},
        {22, {mdParalleleK1}, N::NachBewegung},
        {23, {mdVektorK1}, N::NachBewegung},
        {24, {mdHalbgeradeK1}, N::NachBewegung},
        {25, {mdStreckeK1}, N::NachBewegung},
        {26, {mdGeradeK1}, N::NachBewegung},
        {27, {mdGeradengleichung}, N::NachBewegung},
        {28, {mdGeradengleichungK1}, N::NachBewegung},
        {29, {mdParallelenK1}, N::NachBewegung},
        {30, {mdParallelen}, N::NachBewegung},
        {31, {mdParabelgleichungK2}, N::NachBewegung},
        {32, {mdParabelgleichungK1}, N::NachBewegung},
        {33, {mdParabelgleichung}, N::NachBewegung},
        {34, {mdNormalparabel}, N::NachBewegung},
        {35, {mdSenkrechteXa}, N::NachBewegung},
        {36, {mdTangente}, N::NachBewegungOderSchar, TGraphart::Explizit},
        {37, {mdTrace}, N::NachBewegungOderSchar, TGraphart::Explizit},
        {38, {mdTangente}, N::NachBewegungOderSchar, TGraphart::Kurve},
        {39, {mdTrace}, N::NachBewegungOderSchar, TGraphart::KurveMitBereich},
        {40, {mdPunkt3D, mdStrecke3D, mdGerade3D, mdHalbgerade3D, mdVektor3D}, N::NachBewegung},
        {41, {mdPunkt3DK1, mdStrecke3DK1, mdGerade3DK1, mdHalbgerade3DK1, mdVektor3DK1}, N::NachBewegung},
        {42, {mdStrecke3DK2, mdGerade3DK2, mdHalbgerade3DK2, mdVektor3DK2}, N::NachBewegung},
        {43, {mdStrecke3DK3, mdGerade3DK3, mdHalbgerade3DK3, mdVektor3DK3}, N::NachBewegung},
        {44, {mdPunkt, mdKreis}, N::NachBewegung},
        {44,
         {mdGeradeZweiPunkte, mdSekante, mdParabelDreiPunkte, mdGerade, mdStrecke, mdHalbgerade, mdVektor,
          mdSenkrechte, mdParallele, mdMittelsenkrechte, mdMittelpunkt, mdWinkel, mdKreisbogen, mdDreieck,
          mdViereck, mdVieleck},
         N::BeiAenderung},
        {45, {mdParabelDreiPunkteK1}, N::NachBewegung},
        {46, {mdParabelDreiPunkteK2}, N::NachBewegung},
        {47, {mdSekanteK1}, N::NachBewegung},
        {48, {mdGeradeZweiPunkteK1}, N::NachBewegung},
        {49, {mdKreisK1}, N::NachBewegung},
    };
    return t;
}

// Gives each family the sections of the dispatch table that draw at its values.
void OrdneVorschauZu(std::vector<TWerkzeug> &r)
{
    // The rows form the outer loop so that each family collects its sections in rank order. Row
    // 15, for example, holds mdDreieckK2, mdViereckK2 and mdVieleckK2, and becomes three sections
    // of rank 15, one in each of the three families with just that family's value.
    for (const TAbschnittzeile &z : Vorschaureihenfolge())
        for (TWerkzeug &w : r) {
            TVorschauabschnitt a{z.rang, {}, z.neuzeichnen, z.graphart, {}};
            for (int wert : z.werte)
                if (std::find(w.werte.begin(), w.werte.end(), wert) != w.werte.end())
                    a.werte.push_back(wert);
            // A family that owns none of the row's values gets no section, so `werte` of a stored
            // section is never empty.
            if (!a.werte.empty())
                w.Vorschau.push_back(std::move(a));
        }
}

std::vector<TWerkzeug> &Register()
{
    // Built on the first call. The vector is not resized afterwards, so pointers from GibWerkzeug
    // and the span from Werkzeugregister stay valid. A waiting value is kept in `wartewert` and
    // not among `werte`, which is why GibWerkzeug does not find a family while its assistant is
    // still asking.
    static std::vector<TWerkzeug> r = {
        Familie("Punkte", mdPunkt, {mdPunkt}),
        Familie("Trace", mdTrace, {mdTrace}),
        Familie("Tangente", mdTangente, {mdTangente}),
        Familie("Senkrechte x = a", mdSenkrechteXa, {mdSenkrechteXa}),
        Familie("Beschriftung", mdBeschriftung, {mdBeschriftung}),
        Familie("Kreis", mdKreis, {mdKreis, mdKreisK1}),
        Familie("Parallele Geraden", mdParallelen, {mdParallelen, mdParallelenK1}, mdParallelenAssistent),
        Familie("Gerade durch zwei Punkte", mdGeradeZweiPunkte, {mdGeradeZweiPunkte, mdGeradeZweiPunkteK1},
                mdGeradeZweiPunkteAssistent),
        Familie("Geradengleichung", mdGeradengleichung, {mdGeradengleichung, mdGeradengleichungK1},
                mdGeradengleichungAssistent),
        Familie("Sekante", mdSekante, {mdSekante, mdSekanteK1}),
        Familie("Parabelgleichung", mdParabelgleichung,
                {mdParabelgleichung, mdParabelgleichungK1, mdParabelgleichungK2},
                mdParabelgleichungAssistent),
        Familie("Normalparabel", mdNormalparabel, {mdNormalparabel}, mdNormalparabelAssistent),
        Familie("Parabel durch drei Punkte", mdParabelDreiPunkte,
                {mdParabelDreiPunkte, mdParabelDreiPunkteK1, mdParabelDreiPunkteK2},
                mdParabelDreiPunkteAssistent),
        Familie("Gerade", mdGerade, {mdGerade, mdGeradeK1}),
        Familie("Strecke", mdStrecke, {mdStrecke, mdStreckeK1}),
        Familie("Halbgerade", mdHalbgerade, {mdHalbgerade, mdHalbgeradeK1}),
        Familie("Vektor", mdVektor, {mdVektor, mdVektorK1}),
        Familie("Senkrechte", mdSenkrechte, Bereich(mdSenkrechte, mdSenkrechteK2)),
        Familie("Parallele", mdParallele, Bereich(mdParallele, mdParalleleK2)),
        Familie("Mittelsenkrechte", mdMittelsenkrechte, {mdMittelsenkrechte, mdMittelsenkrechteK1}),
        Familie("Mittelpunkt", mdMittelpunkt, {mdMittelpunkt, mdMittelpunktK1}),
        Familie("Winkel", mdWinkel, Bereich(mdWinkel, mdWinkelK2)),
        Familie("Kreisbogen", mdKreisbogen, Bereich(mdKreisbogen, mdKreisbogenK3)),
        Familie("Dreieck", mdDreieck, Bereich(mdDreieck, mdDreieckK2)),
        Familie("Viereck", mdViereck, Bereich(mdViereck, mdViereckK3)),
        Familie("Vieleck", mdVieleck, Bereich(mdVieleck, mdVieleckK7)),
        Familie("Geodreieck", mdGeodreieck, Bereich(mdGeodreieck, mdGeodreieckK2)),
        Familie("Dreiecksbaukasten", mdDreiecksbaukasten, {mdDreiecksbaukasten}),
        Familie("Viereckbaukasten", mdViereckbaukasten, {mdViereckbaukasten}),
        Familie("Punkt 3D", mdPunkt3D, {mdPunkt3D, mdPunkt3DK1}),
        Familie("Strecke 3D", mdStrecke3D, Bereich(mdStrecke3D, mdStrecke3DK3)),
        Familie("Gerade 3D", mdGerade3D, Bereich(mdGerade3D, mdGerade3DK3)),
        Familie("Halbgerade 3D", mdHalbgerade3D, Bereich(mdHalbgerade3D, mdHalbgerade3DK3)),
        Familie("Vektor 3D", mdVektor3D, Bereich(mdVektor3D, mdVektor3DK3)),
        Familie("Assistent Fläche", mdFlaechenassistent, {mdFlaechenassistent}),
        Familie("Assistent Körper", mdKoerperassistent, {mdKoerperassistent}),
    };
    // The static makes the assignment run once, after the families exist. Running it on each call
    // would append the sections again and draw them repeatedly.
    static const bool zugeordnet = (OrdneVorschauZu(r), true);
    (void)zugeordnet;
    return r;
}

std::array<TKlickfunktion, std::size_t(TKlickhandler::Anzahl)> &Klickhandler()
{
    // One slot per handler, sized by the closing enumerator Anzahl, which is therefore no valid
    // index itself. Being local to the function, the array exists as soon as someone installs a
    // handler, even during static initialisation.
    static std::array<TKlickfunktion, std::size_t(TKlickhandler::Anzahl)> h;
    return h;
}

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

// --- the sender table ---

enum class TArt { Umschalten, Immer, Ursprung, Tangente, Normale, Vieleck, Streckenzug };
// Compared against m3DGeometrie. The condition lets one control mean two tools: "PunktButton"
// chooses mdPunkt under Nicht5 and mdPunkt3D under Nur5.
enum class TModulbedingung { Jedes, Nur5, Nicht5 };

// How the columns are used depends on `art`: bis, zweiDI, baukasten and assistent are read for
// Umschalten rows only, and extras has no effect in Immer, Tangente, Normale, Vieleck and
// Streckenzug rows, whose branches in WaehleWerkzeug ignore it.
struct TSenderzeile
{
    TFenster fenster;
    const char *name;
    TModulbedingung modul;
    TArt art;
    // The value set on switching on, and the lower end of the range that counts as "already
    // active".
    int wert;
    // The 3D tools reach up to their last step, so a second press in mid-construction switches
    // them off. In the other toggle rows it equals wert, so a press at a later step such as
    // mdKreisK1 goes back to mdKreis instead of switching off.
    int bis;             // toggle: switched off from wert to bis
    const char *extras;  // "F:Name" / "G:Name", "~" after a name: not in module 5
    bool zweiDI = false; // ZweiDIButt pressed and mirrored
    TBaukasten baukasten = TBaukasten::Keiner;
    TAssistent assistent = TAssistent::Keiner;
};

using F = TFenster;
using M = TModulbedingung;
using A = TArt;

// Tested in this order; the first row whose control and module condition match decides.
// clang-format off
const std::vector<TSenderzeile> kSendertabelle = {
    {F::Graphik, "Geodreieck1", M::Jedes, A::Umschalten, mdGeodreieck, mdGeodreieck, "F:GeodreieckButton F:I3100"},
    {F::Graphik, "Viereckbauk1", M::Jedes, A::Umschalten, mdViereckbaukasten, mdViereckbaukasten, "F:VierecksbaukastenButton F:I3300", false, TBaukasten::Viereck},
    {F::Graphik, "Dreieckbauk1", M::Jedes, A::Umschalten, mdDreiecksbaukasten, mdDreiecksbaukasten, "F:DreiecksbaukastenButton F:I3200", false, TBaukasten::Dreieck},
    {F::Graphik, "WinkButton", M::Jedes, A::Umschalten, mdWinkel, mdWinkel, "F:WinkButton F:I2100", true},
    {F::Graphik, "MenuItem8", M::Jedes, A::Umschalten, mdWinkel, mdWinkel, "F:WinkButton F:I2100", true},
    {F::Graphik, "KreisbogButton", M::Jedes, A::Umschalten, mdKreisbogen, mdKreisbogen, "F:KreisbogButton F:I2200", true},
    {F::Graphik, "MenuItem7", M::Jedes, A::Umschalten, mdKreisbogen, mdKreisbogen, "F:KreisbogButton F:I2200", true},
    {F::Graphik, "Vieleck1", M::Jedes, A::Vieleck, mdVieleck, mdVieleck, ""},
    {F::Graphik, "MenuItem17", M::Jedes, A::Vieleck, mdVieleck, mdVieleck, ""},
    {F::Graphik, "Streckenzug1", M::Jedes, A::Streckenzug, mdVieleck, mdVieleck, ""},
    {F::Graphik, "MenuItem17a", M::Jedes, A::Streckenzug, mdVieleck, mdVieleck, ""},
    {F::Graphik, "Viereck1", M::Jedes, A::Umschalten, mdViereck, mdViereck, "F:ViereckButton F:I2400 G:FlaechenButton", true},
    {F::Graphik, "MenuItem16", M::Jedes, A::Umschalten, mdViereck, mdViereck, "F:ViereckButton F:I2400 G:FlaechenButton", true},
    {F::Graphik, "Dreieck1", M::Jedes, A::Umschalten, mdDreieck, mdDreieck, "F:DreieckButton~ F:I2300 G:FlaechenButton", true},
    {F::Graphik, "MenuItem15", M::Jedes, A::Umschalten, mdDreieck, mdDreieck, "F:DreieckButton~ F:I2300 G:FlaechenButton", true},
    {F::Graphik, "Vektor1", M::Nicht5, A::Umschalten, mdVektor, mdVektor, "F:VektorButton~ F:I1040 G:LinienButton", true},
    {F::Graphik, "MenuItem13", M::Jedes, A::Umschalten, mdVektor, mdVektor, "F:VektorButton~ F:I1040 G:LinienButton", true},
    {F::Graphik, "Gerade1", M::Nicht5, A::Umschalten, mdGerade, mdGerade, "F:GeradButton~ F:I1010 G:LinienButton", true},
    {F::Graphik, "MenuItem11", M::Jedes, A::Umschalten, mdGerade, mdGerade, "F:GeradButton~ F:I1010 G:LinienButton", true},
    {F::Graphik, "Strecke1", M::Nicht5, A::Umschalten, mdStrecke, mdStrecke, "F:StreckButton~ F:I1020 G:LinienButton", true},
    {F::Graphik, "MenuItem10", M::Jedes, A::Umschalten, mdStrecke, mdStrecke, "F:StreckButton~ F:I1020 G:LinienButton", true},
    {F::Graphik, "Halbgerade1", M::Nicht5, A::Umschalten, mdHalbgerade, mdHalbgerade, "F:HalbgeradButton~ F:I1030 G:LinienButton", true},
    {F::Graphik, "MenuItem12", M::Jedes, A::Umschalten, mdHalbgerade, mdHalbgerade, "F:HalbgeradButton~ F:I1030 G:LinienButton", true},
    {F::Graphik, "Senkrechte1", M::Jedes, A::Umschalten, mdSenkrechte, mdSenkrechte, "F:SenkButton F:I1050 G:KonstruktButton"},
    {F::Graphik, "Parallele1", M::Jedes, A::Umschalten, mdParallele, mdParallele, "F:ParallelButton F:I1055 G:KonstruktButton"},
    {F::Graphik, "Mittelsenkrechte1", M::Jedes, A::Umschalten, mdMittelsenkrechte, mdMittelsenkrechte, "F:MittelsenkButton F:I1060 G:KonstruktButton"},
    {F::Graphik, "Mittelpunkt1", M::Jedes, A::Umschalten, mdMittelpunkt, mdMittelpunkt, "F:MittelpunktButton F:I1070 G:KonstruktButton"},
    {F::Graphik, "UrsprungButton", M::Jedes, A::Ursprung, mdKeiner, mdKeiner, "G:UrsprungButton F:Ursprungbutton"},
    {F::Graphik, "PunktButton", M::Nicht5, A::Umschalten, mdPunkt, mdPunkt, "F:Punktbutton~", true},
    {F::Graphik, "MenuItem6", M::Jedes, A::Umschalten, mdPunkt, mdPunkt, "F:Punktbutton~", true},
    {F::Graphik, "PunktButton", M::Nur5, A::Umschalten, mdPunkt3D, mdPunkt3DK1, "F:Punktbutton"},
    {F::Graphik, "SpeedButton383D", M::Nur5, A::Umschalten, mdStrecke3D, mdStrecke3DK3, "F:StreckButton"},
    {F::Graphik, "Strecke1", M::Nur5, A::Umschalten, mdStrecke3D, mdStrecke3DK3, "F:StreckButton"},
    {F::Graphik, "SpeedButton403D", M::Nur5, A::Umschalten, mdGerade3D, mdGerade3DK3, "F:GeradButton"},
    {F::Graphik, "Gerade1", M::Nur5, A::Umschalten, mdGerade3D, mdGerade3DK3, "F:GeradButton"},
    {F::Graphik, "SpeedButton393D", M::Nur5, A::Umschalten, mdHalbgerade3D, mdHalbgerade3DK3, "F:HalbgeradButton"},
    {F::Graphik, "Halbgerade1", M::Nur5, A::Umschalten, mdHalbgerade3D, mdHalbgerade3DK3, "F:HalbgeradButton"},
    {F::Graphik, "VektorButton", M::Nur5, A::Umschalten, mdVektor3D, mdVektor3DK3, "F:VektorButton"},
    {F::Graphik, "Vektor1", M::Nur5, A::Umschalten, mdVektor3D, mdVektor3DK3, "F:VektorButton"},
    {F::Hauptfenster, "FlaechenB", M::Nur5, A::Umschalten, mdFlaechenassistent, mdFlaechenassistent, "F:FlaechenB F:FlaechenB2 G:FlaechenB", false, TBaukasten::Keiner, TAssistent::Flaeche},
    {F::Hauptfenster, "WuerfelB", M::Nur5, A::Umschalten, mdKoerperassistent, mdKoerperassistent, "F:WuerfelB F:WuerfelB2 G:WuerfelB", false, TBaukasten::Keiner, TAssistent::Koerper},
    {F::Graphik, "Tracebutton", M::Jedes, A::Umschalten, mdTrace, mdTrace, ""},
    {F::Graphik, "TangenteButton", M::Jedes, A::Tangente, mdTangente, mdTangente, ""},
    {F::Graphik, "NormaleButton", M::Jedes, A::Normale, mdTangente, mdTangente, ""},
    {F::Graphik, "Senkrechtebutton", M::Jedes, A::Umschalten, mdSenkrechteXa, mdSenkrechteXa, ""},
    {F::Graphik, "BeschriftButton", M::Jedes, A::Umschalten, mdBeschriftung, mdBeschriftung, "F:Beschriftbutton"},
    {F::Graphik, "KreisButton", M::Jedes, A::Umschalten, mdKreis, mdKreis, "F:Kreisbutton G:FlaechenButton", true},
    {F::Graphik, "MenuItem18", M::Jedes, A::Umschalten, mdKreis, mdKreis, "F:Kreisbutton G:FlaechenButton", true},
    {F::Graphik, "GeradeMenu", M::Jedes, A::Immer, mdParallelenAssistent, mdParallelenAssistent, ""},
    {F::Graphik, "Gerade2Menu", M::Jedes, A::Immer, mdGeradeZweiPunkteAssistent, mdGeradeZweiPunkteAssistent, ""},
    {F::Graphik, "Sekante1", M::Jedes, A::Immer, mdSekante, mdSekante, ""},
    {F::Graphik, "Gerade3Menu", M::Jedes, A::Immer, mdGeradengleichungAssistent, mdGeradengleichungAssistent, ""},
    {F::Graphik, "ParabelMenu", M::Jedes, A::Immer, mdParabelgleichungAssistent, mdParabelgleichungAssistent, ""},
    {F::Graphik, "NormalparabelMenu", M::Jedes, A::Immer, mdNormalparabelAssistent, mdNormalparabelAssistent, ""},
    {F::Graphik, "ParabeldurchdreiPunkte", M::Jedes, A::Immer, mdParabelDreiPunkteAssistent, mdParabelDreiPunkteAssistent, ""},
};
// clang-format on

void Extras(TWahl &w, const char *extras, int modul)
{
    // Appends to w.druecken in the order of the text. "F:DreieckButton~ F:I2300 G:FlaechenButton"
    // gives the main window's DreieckButton and I2300 and the graph window's FlaechenButton; in
    // m3DGeometrie the first is left out. An empty text adds nothing.
    for (const QString &teil : QString::fromLatin1(extras).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool nicht5 = teil.endsWith(QLatin1Char('~'));
        if (nicht5 && modul == m3DGeometrie)
            continue;
        const QString name = nicht5 ? teil.chopped(1) : teil;
        // Character 0 is the window letter and the name starts at character 2, behind the colon,
        // so each part needs exactly one letter before its colon.
        w.druecken.push_back({name.at(0).toLatin1(), name.mid(2).toStdString()});
    }
}

void Ausschalten(TWahl &w)
{
    // Leads to the same value and the same two pressed buttons as the "UrsprungButton" row, but
    // without koerperSchliessen. The list is assigned, not extended, so nothing pressed for the
    // old tool survives. The tangent and polyline modes are left to the caller.
    w.modus = mdKeiner;
    w.ausgeschaltet = true;
    w.druecken = {{'G', "UrsprungButton"}, {'F', "Ursprungbutton"}};
}

} // namespace

void SetzeKlickhandler(TKlickhandler h, TKlickfunktion f)
{
    // Replaces an earlier handler; passing an empty function removes it. `h` must be a real
    // handler, not Anzahl.
    Klickhandler()[std::size_t(h)] = std::move(f);
}

const TKlickfunktion &GibKlickhandler(TKlickhandler h)
{
    // The reference leads into the static array, so it shows a handler installed later as well. It
    // may hold an empty function, and calling that throws std::bad_function_call, so test it
    // first.
    return Klickhandler()[std::size_t(h)];
}

std::span<TWerkzeug> Werkzeugregister()
{
    // The elements are writable, which lets other code fill slots such as Rechtsklick in place.
    return Register();
}

void SetzeVorschau(int rang, std::function<void(TVorschaukontext &)> zeichne)
{
    // Searches all families because one rank can be spread over several: rank 16 reaches angle,
    // arc, triangle, quadrilateral and polygon, and each of them gets its own copy of the
    // function. State captured by value is therefore not shared between the copies. A rank without
    // a section changes nothing.
    for (TWerkzeug &w : Register())
        for (TVorschauabschnitt &a : w.Vorschau)
            if (a.rang == rang)
                a.zeichne = zeichne;
}

TWerkzeug *GibWerkzeug(int modus)
{
    // The first family that owns the value wins, so a value must not be listed in two families.
    for (TWerkzeug &w : Register())
        if (std::find(w.werte.begin(), w.werte.end(), modus) != w.werte.end())
            return &w;
    return nullptr;
}

bool IstAssistentenwert(int modus)
{
    // The same six values are entered as `wartewert` in the register; a new assistant has to be
    // added in both places, and Arbeitswert must then yield its working value.
    return In(modus,
              {mdParallelenAssistent, mdParabelgleichungAssistent, mdNormalparabelAssistent,
               mdGeradeZweiPunkteAssistent, mdGeradengleichungAssistent, mdParabelDreiPunkteAssistent});
}

int Arbeitswert(int modus)
{
    if (!IstAssistentenwert(modus))
        return modus;
    // Division by 10 could not produce this result, since that would take a value from 5090 to
    // 5099; the same holds for 109 below. Hence the two explicit cases ahead of the general rule.
    if (modus == mdParabelDreiPunkteAssistent)
        return 509;
    if (modus == mdNormalparabelAssistent)
        return 109;
    // Integer division drops the last digit, so 82 would become 8.
    return modus / 10;
}

bool IstFigurwert(int modus)
{
    return modus >= 1001 && modus <= 4999;
}

int Werkzeugfamilie(int modus)
{
    // Brings the steps of a figure together: 2201 and 2203 both give 22. Values below mdWinkel are
    // not grouped here, so for those GibWerkzeug is the way to find the owning family.
    if (modus >= mdWinkel && modus <= 3399)
        return modus / 100;
    // Here the tens tell the tool and the last digit the step: 5012 gives 501, and 5069 gives 506.
    if (modus >= 5000 && modus <= 5069)
        return modus / 10;
    return modus;
}

std::string HauptfensterWerkzeugknopf(int modus, int modul, bool streckenzugmode)
{
    // Polygon and polyline share their values, so only the mode can tell them apart. The loop
    // below could not answer either, because it skips the rows of kind Vieleck and Streckenzug.
    if (Werkzeugfamilie(modus) == Werkzeugfamilie(mdVieleck))
        return streckenzugmode ? "StreckenzugButton" : "VieleckButton";
    // Steps in mid-construction are traced back to the base value the table holds, such as
    // mdKreisK1 to mdKreis. mdKeiner belongs to no family, keeps its value and so meets the
    // Ursprung row.
    const TWerkzeug *familie = GibWerkzeug(modus);
    const int basis = familie ? familie->basis : modus;
    const auto &gruppe = HauptfensterWerkzeuggruppe();
    for (const TSenderzeile &z : kSendertabelle) {
        // Tangent, normal and the assistant menu entries drop out here, so their values end with
        // an empty name.
        if (z.wert != basis || (z.art != A::Umschalten && z.art != A::Ursprung))
            continue;
        // Skips a row when exactly one of "row is for 3D" and "module is 3D" holds; rows marked
        // Jedes pass in each module.
        if (z.modul != M::Jedes && (z.modul == M::Nur5) != (modul == m3DGeometrie))
            continue;
        // A fresh TWahl per row serves only as a container for the parsed names, so entries of an
        // earlier row cannot be returned.
        TWahl w;
        Extras(w, z.extras, modul);
        // Names are compared by their characters, since k.name is a std::string. Menu items and
        // graph window buttons are passed over. If the row has no button of the group, the search
        // goes on: in the 3D module the "MenuItem11" row loses GeradButton, and a later Nur5 row
        // may still supply a button.
        for (const TKnopfwirkung &k : w.druecken)
            if (k.fenster == 'F' && std::find(gruppe.begin(), gruppe.end(), k.name) != gruppe.end())
                return k.name;
    }
    return {};
}

TWahl WaehleWerkzeug(TFenster fenster, std::string_view name, const TWahllage &lage)
{
    // Starts from the present state, so an unknown control returns erkannt == false with value and
    // modes unchanged, and each branch below needs to set only what it alters.
    TWahl w;
    w.modus = lage.modus;
    w.tangentenModus = lage.tangentenModus;
    w.streckenzugmode = lage.streckenzugmode;
    const auto passt = [&](const TSenderzeile &z) {
        if (z.fenster != fenster || name != z.name)
            return false;
        return z.modul == M::Jedes || (z.modul == M::Nur5) == (lage.modul == m3DGeometrie);
    };
    // The first match decides, so the order of rows sharing a control matters unless their module
    // conditions exclude each other, as the two "Strecke1" rows do.
    const auto zeile = std::find_if(kSendertabelle.begin(), kSendertabelle.end(), passt);
    if (zeile == kSendertabelle.end())
        return w;
    const TSenderzeile &z = *zeile;
    w.erkannt = true;
    switch (z.art) {
    case A::Ursprung:
        // Not a toggle: pressing it again gives mdKeiner once more, and ausgeschaltet stays false.
        w.modus = mdKeiner;
        Extras(w, z.extras, lage.modul);
        w.koerperSchliessen = true;
        return w;
    case A::Immer:
        // Choosing the entry again restarts it with the same value. Nothing is pressed, and the
        // modes stay as they were.
        w.modus = z.wert;
        return w;
    case A::Tangente:
    case A::Normale: {
        const bool tangente = z.art == A::Tangente;
        // Both buttons use mdTangente, so the mode must match too before a press counts as
        // switching off. With the tangent active, "TangenteButton" leads to mdKeiner, while
        // "NormaleButton" stays at mdTangente and only turns tangentenModus to false.
        if (lage.modus == mdTangente && lage.tangentenModus == tangente)
            Ausschalten(w);
        else
            w.modus = mdTangente;
        // Needed when switching on or changing over; on switching off it repeats the mode already
        // held.
        w.tangentenModus = tangente;
        return w;
    }
    case A::Vieleck:
    case A::Streckenzug: {
        const bool zug = z.art == A::Streckenzug;
        // Tests the base value only. After the first corner the value is no longer mdVieleck, so a
        // press starts the figure anew instead of switching it off. Changing between polygon and
        // polyline also lands in the branch below.
        if (lage.modus == mdVieleck && lage.streckenzugmode == zug) {
            Ausschalten(w);
            return w;
        }
        w.modus = mdVieleck;
        w.streckenzugmode = zug;
        w.zweiDISpiegeln = true;
        // The polyline presses the main window's VieleckButton as well as its own
        // StreckenzugButton, and in the graph window it counts among the lines instead of the
        // areas.
        Extras(w, zug ? "F:VieleckButton F:I2500 G:LinienButton F:StreckenzugButton"
                      : "F:VieleckButton F:I2500 G:FlaechenButton",
               lage.modul);
        return w;
    }
    case A::Umschalten:
        // For "Strecke1" in the 3D module, values from mdStrecke3D to mdStrecke3DK3 switch off;
        // with another tool active the press chooses mdStrecke3D.
        if (lage.modus >= z.wert && lage.modus <= z.bis) {
            Ausschalten(w);
            // Reported on switching off too, so that the caller knows which assistant to release;
            // ausgeschaltet tells the two cases apart. The kit field gets no such treatment and
            // stays Keiner.
            if (z.assistent != TAssistent::Keiner)
                w.assistent = z.assistent;
        } else {
            w.modus = z.wert;
            Extras(w, z.extras, lage.modul);
            w.zweiDISpiegeln = z.zweiDI;
            // Tied to the number itself, like the test for 3 below: renumbering the tool constants
            // means adapting both lines.
            w.datenpunkteFolgen = z.wert == 2;
            w.baukasten = z.baukasten;
            w.assistent = z.assistent;
        }
        // Stands outside the branches, so tangentenModus returns to true on switching off as well
        // as on switching on.
        if (z.wert == 3)
            w.tangentenModus = true;
        return w;
    }
    return w;
}

TStatusvorgabe GibWerkzeugstatus(int modus, bool tangentenModus, int raste)
{
    // Both widths depend on the snap position; they are worked out once because several cases
    // below share them.
    const int punkte = GibStatusbreite(mdPunkt, raste, false, false, false, 0);
    const int graphpunkte = GibStatusbreite(mdTrace, raste, false, false, false, 0);
    const auto vorgabe = [](const char *text, int breite) {
        return TStatusvorgabe{true, QString::fromUtf8(text), breite};
    };
    // Base and waiting values are settled completely in this block. The switch below therefore
    // sees only tools such as point, trace and circle, and the later steps of a construction.
    if (IstGrundwert(modus)) {
        // The one base value that sets a width; the others pass -1 and keep the panel as wide as
        // it is.
        if (modus == mdKeiner)
            return vorgabe(" P(|)", 100);
        if (In(modus, {mdParabelgleichungAssistent, mdNormalparabelAssistent, mdGeodreieck}))
            return vorgabe(" S(|)", -1);
        // The range test is reached only by values that passed IstGrundwert, so steps such as
        // mdGeradeK1 do not get this prompt although they may lie between the two bounds.
        if (In(modus,
               {mdGeradeZweiPunkteAssistent, mdParabelDreiPunkteAssistent, mdDreiecksbaukasten,
                mdViereckbaukasten})
            || (modus >= mdGerade && modus <= mdVieleck))
            return vorgabe(" A(|)", -1);
        return vorgabe(" P(|)", -1);
    }
    switch (modus) {
    case mdPunkt: return vorgabe(" P(|)", punkte);
    case mdTrace: return vorgabe(" T(|)", graphpunkte);
    case mdSekante: return vorgabe(" A(|)", graphpunkte);
    // One value serves tangent and normal, so the mode picks the letter.
    case mdTangente: return vorgabe(tangentenModus ? " B(|)" : " N(|)", graphpunkte);
    case mdSenkrechteXa: return vorgabe(" P(|)", punkte);
    case mdKreis: return vorgabe(" M(|)", punkte);
    case mdBeschriftung: return vorgabe("", 10);
    // gesetzt stays false, which tells the caller that this value brings no prompt of its own, as
    // for mdKreisK1 in mid-construction.
    default: return {};
    }
}

bool IstGrundwert(int modus)
{
    // Later steps are left out on purpose of the list's use: the prompt is prepared when a tool
    // begins, not after each click. GibWerkzeugstatus takes its first block from this list, so
    // adding a value here also changes its prompt and bypasses the switch there.
    return In(modus,
              {mdKeiner,
               mdParallelenAssistent,
               mdParabelgleichungAssistent,
               mdNormalparabelAssistent,
               mdParabelDreiPunkteAssistent,
               mdGeradeZweiPunkteAssistent,
               mdGeradengleichungAssistent,
               mdGerade,
               mdStrecke,
               mdHalbgerade,
               mdVektor,
               mdSenkrechte,
               mdParallele,
               mdMittelsenkrechte,
               mdMittelpunkt,
               mdWinkel,
               mdKreisbogen,
               mdDreieck,
               mdViereck,
               mdVieleck,
               mdGeodreieck,
               mdDreiecksbaukasten,
               mdViereckbaukasten});
}

bool ZeigeRechteck1(int modus)
{
    return modus != mdKeiner;
}

bool ZeigeRechteck2(int modus)
{
    if (In(modus,
           {mdKeiner, mdPunkt, mdTrace, mdBeschriftung, mdPunkt3D, mdPunkt3DK1, mdFlaechenassistent,
            mdKoerperassistent}))
        return false;
    // For 3D tools from mdStrecke3D on, the last digit decides: 2 to 5 give false, while 0, 1 and
    // 6 to 9 give true. The two values of the 3D point are already handled by the list above.
    return !(modus >= mdStrecke3D && modus <= mdVektor3DK3 && modus % 10 >= 2 && modus % 10 <= 5);
}

bool ZeigeGeoButton(int modus)
{
    // The line tools, constructions and angle count only at their base value, arc and circle at
    // their later steps too.
    return In(modus,
              {mdGerade, mdStrecke, mdHalbgerade, mdVektor, mdSenkrechte, mdParallele, mdMittelsenkrechte,
               mdMittelpunkt, mdWinkel, mdKreisbogen, mdKreisbogenK1, mdKreisbogenK2, mdKreisbogenK3, mdKreis,
               mdKreisK1});
}

bool HatVorschau(int modus)
{
    // Values above 1000 pass without a lookup; smaller ones must be listed. This does not consult
    // Vorschaureihenfolge, so a new tool numbered 1000 or below needs an entry here in addition to
    // its row there, or mouse moves will not reach its preview.
    return modus > 1000
        || In(modus,
              {mdPunkt,
               mdTrace,
               mdTangente,
               mdSenkrechteXa,
               mdKreis,
               mdKreisK1,
               mdParallelen,
               mdParallelenK1,
               mdParabelgleichung,
               mdParabelgleichungK1,
               mdParabelgleichungK2,
               mdNormalparabel,
               191,
               193,
               mdParabelDreiPunkte,
               mdParabelDreiPunkteK1,
               mdParabelDreiPunkteK2,
               mdGeradeZweiPunkte,
               mdSekante,
               mdSekanteK1,
               mdGeradeZweiPunkteK1,
               mdGeradengleichung,
               mdGeradengleichungK1});
}
