#include "geometry2d/tool_modes.h"

#include "windows/status_recall_list.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

std::vector<int> Bereich(int von, int bis)
{
    std::vector<int> werte;
    for (int w = von; w <= bis; ++w)
        werte.push_back(w);
    return werte;
}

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
    std::vector<int> werte;
    N neuzeichnen;
    TGraphart graphart = TGraphart::Jede;
};

const std::vector<TAbschnittzeile> &Vorschaureihenfolge()
{
    static const std::vector<TAbschnittzeile> t = {
        {1, {3100}, N::JedenTick},
        {2, {3102}, N::NachBewegung},
        {3, {3101}, N::NachBewegung},
        {4, {3300}, N::JedenTick},
        {5, {3200}, N::JedenTick},
        {6, {2507}, N::JedenTick},
        {7, {2506}, N::JedenTick},
        {8, {2505}, N::JedenTick},
        {9, {2504}, N::JedenTick},
        {10, {2503}, N::JedenTick},
        {11, {2403}, N::JedenTick},
        {12, {2202}, N::NachBewegung},
        {13, {2203}, N::NachBewegung},
        {14, {2102}, N::NachBewegung},
        {15, {2302, 2402, 2502}, N::NachBewegung},
        {16, {2101, 2201, 2301, 2401, 2501}, N::NachBewegung},
        {17, {1061}, N::NachBewegung},
        {18, {1071}, N::NachBewegung},
        {19, {1052}, N::NachBewegung},
        {20, {1051}, N::NachBewegung},
        {21, {1057}, N::NachBewegung},
        {22, {1056}, N::NachBewegung},
        {23, {1041}, N::NachBewegung},
        {24, {1031}, N::NachBewegung},
        {25, {1021}, N::NachBewegung},
        {26, {1011}, N::NachBewegung},
        {27, {38}, N::NachBewegung},
        {28, {381}, N::NachBewegung},
        {29, {81}, N::NachBewegung},
        {30, {8}, N::NachBewegung},
        {31, {93}, N::NachBewegung},
        {32, {91}, N::NachBewegung},
        {33, {9}, N::NachBewegung},
        {34, {109}, N::NachBewegung},
        {35, {5}, N::NachBewegung},
        {36, {4}, N::NachBewegungOderSchar, TGraphart::Explizit},
        {37, {3}, N::NachBewegungOderSchar, TGraphart::Explizit},
        {38, {4}, N::NachBewegungOderSchar, TGraphart::Kurve},
        {39, {3}, N::NachBewegungOderSchar, TGraphart::KurveMitBereich},
        {40, {5002, 5012, 5022, 5032, 5042}, N::NachBewegung},
        {41, {5003, 5013, 5023, 5033, 5043}, N::NachBewegung},
        {42, {5014, 5024, 5034, 5044}, N::NachBewegung},
        {43, {5015, 5025, 5035, 5045}, N::NachBewegung},
        {44, {2, 7}, N::NachBewegung},
        {44, {28, 58, 509, 1010, 1020, 1030, 1040, 1050, 1055, 1060, 1070, 2100, 2200, 2300, 2400, 2500}, N::JedenTick},
        {45, {519}, N::NachBewegung},
        {46, {529}, N::NachBewegung},
        {47, {581}, N::NachBewegung},
        {48, {281}, N::NachBewegung},
        {49, {71}, N::NachBewegung},
    };
    return t;
}

// Gives each family the sections of the dispatch table that draw at its values.
void OrdneVorschauZu(std::vector<TWerkzeug> &r)
{
    for (const TAbschnittzeile &z : Vorschaureihenfolge())
        for (TWerkzeug &w : r) {
            TVorschauabschnitt a{z.rang, {}, z.neuzeichnen, z.graphart, {}};
            for (int wert : z.werte)
                if (std::find(w.werte.begin(), w.werte.end(), wert) != w.werte.end())
                    a.werte.push_back(wert);
            if (!a.werte.empty())
                w.Vorschau.push_back(std::move(a));
        }
}

std::vector<TWerkzeug> &Register()
{
    static std::vector<TWerkzeug> r = {
        Familie("Punkte", 2, {2}),
        Familie("Trace", 3, {3}),
        Familie("Tangente", 4, {4}),
        Familie("Senkrechte x = a", 5, {5}),
        Familie("Beschriftung", 6, {6}),
        Familie("Kreis", 7, {7, 71}),
        Familie("Parallele Geraden", 8, {8, 81}, 82),
        Familie("Gerade durch zwei Punkte", 28, {28, 281}, 282),
        Familie("Geradengleichung", 38, {38, 381}, 382),
        Familie("Sekante", 58, {58, 581}),
        Familie("Parabelgleichung", 9, {9, 91, 93}, 92),
        Familie("Normalparabel", 109, {109}, 192),
        Familie("Parabel durch drei Punkte", 509, {509, 519, 529}, 592),
        Familie("Gerade", 1010, {1010, 1011}),
        Familie("Strecke", 1020, {1020, 1021}),
        Familie("Halbgerade", 1030, {1030, 1031}),
        Familie("Vektor", 1040, {1040, 1041}),
        Familie("Senkrechte", 1050, Bereich(1050, 1052)),
        Familie("Parallele", 1055, Bereich(1055, 1057)),
        Familie("Mittelsenkrechte", 1060, {1060, 1061}),
        Familie("Mittelpunkt", 1070, {1070, 1071}),
        Familie("Winkel", 2100, Bereich(2100, 2102)),
        Familie("Kreisbogen", 2200, Bereich(2200, 2203)),
        Familie("Dreieck", 2300, Bereich(2300, 2302)),
        Familie("Viereck", 2400, Bereich(2400, 2403)),
        Familie("Vieleck", 2500, Bereich(2500, 2507)),
        Familie("Geodreieck", 3100, Bereich(3100, 3102)),
        Familie("Dreiecksbaukasten", 3200, {3200}),
        Familie("Viereckbaukasten", 3300, {3300}),
        Familie("Punkt 3D", 5002, {5002, 5003}),
        Familie("Strecke 3D", 5012, Bereich(5012, 5015)),
        Familie("Gerade 3D", 5022, Bereich(5022, 5025)),
        Familie("Halbgerade 3D", 5032, Bereich(5032, 5035)),
        Familie("Vektor 3D", 5042, Bereich(5042, 5045)),
        Familie("Assistent Fläche", 5052, {5052}),
        Familie("Assistent Körper", 5062, {5062}),
    };
    static const bool zugeordnet = (OrdneVorschauZu(r), true);
    (void)zugeordnet;
    return r;
}

std::array<TKlickfunktion, std::size_t(TKlickhandler::Anzahl)> &Klickhandler()
{
    static std::array<TKlickfunktion, std::size_t(TKlickhandler::Anzahl)> h;
    return h;
}

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

// --- the sender table ---

enum class TArt { Umschalten, Immer, Ursprung, Tangente, Normale, Vieleck, Streckenzug };
enum class TModulbedingung { Jedes, Nur5, Nicht5 };

struct TSenderzeile
{
    TFenster fenster;
    const char *name;
    TModulbedingung modul;
    TArt art;
    int wert;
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
const std::vector<TSenderzeile> kSendertabelle = {
    {F::Graphik, "Geodreieck1", M::Jedes, A::Umschalten, 3100, 3100, "F:GeodreieckButton F:I3100"},
    {F::Graphik, "Viereckbauk1", M::Jedes, A::Umschalten, 3300, 3300, "F:VierecksbaukastenButton F:I3300", false, TBaukasten::Viereck},
    {F::Graphik, "Dreieckbauk1", M::Jedes, A::Umschalten, 3200, 3200, "F:DreiecksbaukastenButton F:I3200", false, TBaukasten::Dreieck},
    {F::Graphik, "WinkButton", M::Jedes, A::Umschalten, 2100, 2100, "F:WinkButton F:I2100", true},
    {F::Graphik, "MenuItem8", M::Jedes, A::Umschalten, 2100, 2100, "F:WinkButton F:I2100", true},
    {F::Graphik, "KreisbogButton", M::Jedes, A::Umschalten, 2200, 2200, "F:KreisbogButton F:I2200", true},
    {F::Graphik, "MenuItem7", M::Jedes, A::Umschalten, 2200, 2200, "F:KreisbogButton F:I2200", true},
    {F::Graphik, "Vieleck1", M::Jedes, A::Vieleck, 2500, 2500, ""},
    {F::Graphik, "MenuItem17", M::Jedes, A::Vieleck, 2500, 2500, ""},
    {F::Graphik, "Streckenzug1", M::Jedes, A::Streckenzug, 2500, 2500, ""},
    {F::Graphik, "MenuItem17a", M::Jedes, A::Streckenzug, 2500, 2500, ""},
    {F::Graphik, "Viereck1", M::Jedes, A::Umschalten, 2400, 2400, "F:ViereckButton F:I2400 G:FlaechenButton", true},
    {F::Graphik, "MenuItem16", M::Jedes, A::Umschalten, 2400, 2400, "F:ViereckButton F:I2400 G:FlaechenButton", true},
    {F::Graphik, "Dreieck1", M::Jedes, A::Umschalten, 2300, 2300, "F:DreieckButton~ F:I2300 G:FlaechenButton", true},
    {F::Graphik, "MenuItem15", M::Jedes, A::Umschalten, 2300, 2300, "F:DreieckButton~ F:I2300 G:FlaechenButton", true},
    {F::Graphik, "Vektor1", M::Nicht5, A::Umschalten, 1040, 1040, "F:VektorButton~ F:I1040 G:LinienButton", true},
    {F::Graphik, "MenuItem13", M::Jedes, A::Umschalten, 1040, 1040, "F:VektorButton~ F:I1040 G:LinienButton", true},
    {F::Graphik, "Gerade1", M::Nicht5, A::Umschalten, 1010, 1010, "F:GeradButton~ F:I1010 G:LinienButton", true},
    {F::Graphik, "MenuItem11", M::Jedes, A::Umschalten, 1010, 1010, "F:GeradButton~ F:I1010 G:LinienButton", true},
    {F::Graphik, "Strecke1", M::Nicht5, A::Umschalten, 1020, 1020, "F:StreckButton~ F:I1020 G:LinienButton", true},
    {F::Graphik, "MenuItem10", M::Jedes, A::Umschalten, 1020, 1020, "F:StreckButton~ F:I1020 G:LinienButton", true},
    {F::Graphik, "Halbgerade1", M::Nicht5, A::Umschalten, 1030, 1030, "F:HalbgeradButton~ F:I1030 G:LinienButton", true},
    {F::Graphik, "MenuItem12", M::Jedes, A::Umschalten, 1030, 1030, "F:HalbgeradButton~ F:I1030 G:LinienButton", true},
    {F::Graphik, "Senkrechte1", M::Jedes, A::Umschalten, 1050, 1050, "F:SenkButton F:I1050 G:KonstruktButton"},
    {F::Graphik, "Parallele1", M::Jedes, A::Umschalten, 1055, 1055, "F:ParallelButton F:I1055 G:KonstruktButton"},
    {F::Graphik, "Mittelsenkrechte1", M::Jedes, A::Umschalten, 1060, 1060, "F:MittelsenkButton F:I1060 G:KonstruktButton"},
    {F::Graphik, "Mittelpunkt1", M::Jedes, A::Umschalten, 1070, 1070, "F:MittelpunktButton F:I1070 G:KonstruktButton"},
    {F::Graphik, "UrsprungButton", M::Jedes, A::Ursprung, 1, 1, "G:UrsprungButton F:Ursprungbutton"},
    {F::Graphik, "PunktButton", M::Nicht5, A::Umschalten, 2, 2, "F:Punktbutton~", true},
    {F::Graphik, "MenuItem6", M::Jedes, A::Umschalten, 2, 2, "F:Punktbutton~", true},
    {F::Graphik, "PunktButton", M::Nur5, A::Umschalten, 5002, 5003, "F:Punktbutton"},
    {F::Graphik, "SpeedButton383D", M::Nur5, A::Umschalten, 5012, 5015, "F:StreckButton"},
    {F::Graphik, "Strecke1", M::Nur5, A::Umschalten, 5012, 5015, "F:StreckButton"},
    {F::Graphik, "SpeedButton403D", M::Nur5, A::Umschalten, 5022, 5025, "F:GeradButton"},
    {F::Graphik, "Gerade1", M::Nur5, A::Umschalten, 5022, 5025, "F:GeradButton"},
    {F::Graphik, "SpeedButton393D", M::Nur5, A::Umschalten, 5032, 5035, "F:HalbgeradButton"},
    {F::Graphik, "Halbgerade1", M::Nur5, A::Umschalten, 5032, 5035, "F:HalbgeradButton"},
    {F::Graphik, "VektorButton", M::Nur5, A::Umschalten, 5042, 5045, "F:VektorButton"},
    {F::Graphik, "Vektor1", M::Nur5, A::Umschalten, 5042, 5045, "F:VektorButton"},
    {F::Hauptfenster, "FlaechenB", M::Nur5, A::Umschalten, 5052, 5052, "F:FlaechenB F:FlaechenB2 G:FlaechenB", false, TBaukasten::Keiner, TAssistent::Flaeche},
    {F::Hauptfenster, "WuerfelB", M::Nur5, A::Umschalten, 5062, 5062, "F:WuerfelB F:WuerfelB2 G:WuerfelB", false, TBaukasten::Keiner, TAssistent::Koerper},
    {F::Graphik, "Tracebutton", M::Jedes, A::Umschalten, 3, 3, ""},
    {F::Graphik, "TangenteButton", M::Jedes, A::Tangente, 4, 4, ""},
    {F::Graphik, "NormaleButton", M::Jedes, A::Normale, 4, 4, ""},
    {F::Graphik, "Senkrechtebutton", M::Jedes, A::Umschalten, 5, 5, ""},
    {F::Graphik, "BeschriftButton", M::Jedes, A::Umschalten, 6, 6, "F:Beschriftbutton"},
    {F::Graphik, "KreisButton", M::Jedes, A::Umschalten, 7, 7, "F:Kreisbutton G:FlaechenButton", true},
    {F::Graphik, "MenuItem18", M::Jedes, A::Umschalten, 7, 7, "F:Kreisbutton G:FlaechenButton", true},
    {F::Graphik, "GeradeMenu", M::Jedes, A::Immer, 82, 82, ""},
    {F::Graphik, "Gerade2Menu", M::Jedes, A::Immer, 282, 282, ""},
    {F::Graphik, "Sekante1", M::Jedes, A::Immer, 58, 58, ""},
    {F::Graphik, "Gerade3Menu", M::Jedes, A::Immer, 382, 382, ""},
    {F::Graphik, "ParabelMenu", M::Jedes, A::Immer, 92, 92, ""},
    {F::Graphik, "NormalparabelMenu", M::Jedes, A::Immer, 192, 192, ""},
    {F::Graphik, "ParabeldurchdreiPunkte", M::Jedes, A::Immer, 592, 592, ""},
};

void Extras(TWahl &w, const char *extras, int modul)
{
    for (const QString &teil : QString::fromLatin1(extras).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool nicht5 = teil.endsWith(QLatin1Char('~'));
        if (nicht5 && modul == 5)
            continue;
        const QString name = nicht5 ? teil.chopped(1) : teil;
        w.druecken.push_back({name.at(0).toLatin1(), name.mid(2).toStdString()});
    }
}

void Ausschalten(TWahl &w)
{
    w.modus = 1;
    w.ausgeschaltet = true;
    w.druecken = {{'G', "UrsprungButton"}, {'F', "Ursprungbutton"}};
}

} // namespace

void SetzeKlickhandler(TKlickhandler h, TKlickfunktion f)
{
    Klickhandler()[std::size_t(h)] = std::move(f);
}

const TKlickfunktion &GibKlickhandler(TKlickhandler h)
{
    return Klickhandler()[std::size_t(h)];
}

std::span<TWerkzeug> Werkzeugregister()
{
    return Register();
}

void SetzeVorschau(int rang, std::function<void(TVorschaukontext &)> zeichne)
{
    for (TWerkzeug &w : Register())
        for (TVorschauabschnitt &a : w.Vorschau)
            if (a.rang == rang)
                a.zeichne = zeichne;
}

TWerkzeug *GibWerkzeug(int modus)
{
    for (TWerkzeug &w : Register())
        if (std::find(w.werte.begin(), w.werte.end(), modus) != w.werte.end())
            return &w;
    return nullptr;
}

bool IstAssistentenwert(int modus)
{
    return In(modus, {82, 92, 192, 282, 382, 592});
}

int Arbeitswert(int modus)
{
    if (!IstAssistentenwert(modus))
        return modus;
    if (modus == 592)
        return 509;
    if (modus == 192)
        return 109;
    return modus / 10;
}

bool IstFigurwert(int modus)
{
    return modus >= 1001 && modus <= 4999;
}

int Werkzeugfamilie(int modus)
{
    if (modus >= 2100 && modus <= 3399)
        return modus / 100;
    if (modus >= 5000 && modus <= 5069)
        return modus / 10;
    return modus;
}

TWahl WaehleWerkzeug(TFenster fenster, std::string_view name, const TWahllage &lage)
{
    TWahl w;
    w.modus = lage.modus;
    w.tangentenModus = lage.tangentenModus;
    w.streckenzugmode = lage.streckenzugmode;
    const auto passt = [&](const TSenderzeile &z) {
        if (z.fenster != fenster || name != z.name)
            return false;
        return z.modul == M::Jedes || (z.modul == M::Nur5) == (lage.modul == 5);
    };
    const auto zeile = std::find_if(kSendertabelle.begin(), kSendertabelle.end(), passt);
    if (zeile == kSendertabelle.end())
        return w;
    const TSenderzeile &z = *zeile;
    w.erkannt = true;
    switch (z.art) {
    case A::Ursprung:
        w.modus = 1;
        Extras(w, z.extras, lage.modul);
        w.koerperSchliessen = true;
        return w;
    case A::Immer:
        w.modus = z.wert;
        return w;
    case A::Tangente:
    case A::Normale: {
        const bool tangente = z.art == A::Tangente;
        if (lage.modus == 4 && lage.tangentenModus == tangente)
            Ausschalten(w);
        else
            w.modus = 4;
        w.tangentenModus = tangente;
        return w;
    }
    case A::Vieleck:
    case A::Streckenzug: {
        const bool zug = z.art == A::Streckenzug;
        if (lage.modus == 2500 && lage.streckenzugmode == zug) {
            Ausschalten(w);
            return w;
        }
        w.modus = 2500;
        w.streckenzugmode = zug;
        w.zweiDISpiegeln = true;
        Extras(w, zug ? "F:VieleckButton F:I2500 G:LinienButton F:StreckenzugButton"
                      : "F:VieleckButton F:I2500 G:FlaechenButton",
               lage.modul);
        return w;
    }
    case A::Umschalten:
        if (lage.modus >= z.wert && lage.modus <= z.bis) {
            Ausschalten(w);
            if (z.assistent != TAssistent::Keiner)
                w.assistent = z.assistent;
        } else {
            w.modus = z.wert;
            Extras(w, z.extras, lage.modul);
            w.zweiDISpiegeln = z.zweiDI;
            w.datenpunkteFolgen = z.wert == 2;
            w.baukasten = z.baukasten;
            w.assistent = z.assistent;
        }
        if (z.wert == 3)
            w.tangentenModus = true;
        return w;
    }
    return w;
}

TStatusvorgabe GibWerkzeugstatus(int modus, bool tangentenModus, int raste)
{
    const int punkte = GibStatusbreite(2, raste, false, false, false, 0);
    const int graphpunkte = GibStatusbreite(3, raste, false, false, false, 0);
    const auto vorgabe = [](const char *text, int breite) {
        return TStatusvorgabe{true, QString::fromUtf8(text), breite};
    };
    if (IstGrundwert(modus)) {
        if (modus == 1)
            return vorgabe(" P(|)", 100);
        if (In(modus, {92, 192, 3100}))
            return vorgabe(" S(|)", -1);
        if (In(modus, {282, 592, 3200, 3300}) || (modus >= 1010 && modus <= 2500))
            return vorgabe(" A(|)", -1);
        return vorgabe(" P(|)", -1);
    }
    switch (modus) {
    case 2: return vorgabe(" P(|)", punkte);
    case 3: return vorgabe(" T(|)", graphpunkte);
    case 58: return vorgabe(" A(|)", graphpunkte);
    case 4: return vorgabe(tangentenModus ? " B(|)" : " N(|)", graphpunkte);
    case 5: return vorgabe(" P(|)", punkte);
    case 7: return vorgabe(" M(|)", punkte);
    case 6: return vorgabe("", 10);
    default: return {};
    }
}

bool IstGrundwert(int modus)
{
    return In(modus, {1, 82, 92, 192, 592, 282, 382, 1010, 1020, 1030, 1040, 1050, 1055, 1060,
                      1070, 2100, 2200, 2300, 2400, 2500, 3100, 3200, 3300});
}

bool ZeigeRechteck1(int modus)
{
    return modus != 1;
}

bool ZeigeRechteck2(int modus)
{
    if (In(modus, {1, 2, 3, 6, 5002, 5003, 5052, 5062}))
        return false;
    return !(modus >= 5012 && modus <= 5045 && modus % 10 >= 2 && modus % 10 <= 5);
}

bool ZeigeGeoButton(int modus)
{
    return In(modus, {1010, 1020, 1030, 1040, 1050, 1055, 1060, 1070, 2100, 2200, 2201, 2202,
                      2203, 7, 71});
}

bool HatVorschau(int modus)
{
    return modus > 1000 || In(modus, {2, 3, 4, 5, 7, 71, 8, 81, 9, 91, 93, 109, 191, 193, 509,
                                      519, 529, 28, 58, 581, 281, 38, 381});
}
