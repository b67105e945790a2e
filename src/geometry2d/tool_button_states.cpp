/*
 * Works out how buttons and menu items should look for a given tool mode, module and tab, and
 * returns it as a list of writes without touching a control. Werkzeugknoepfe first writes the
 * neutral state of whole groups and then, from tables keyed by mode, the exceptions. The same
 * control may thus occur several times, and the last write counts, so the list has to be applied
 * in order. Endzustand reads the list by that rule. Dialogspiegel builds a second list for the
 * dialogs' own buttons, partly from button states it asks for through a callback.
 */
#include "geometry2d/tool_button_states.h"

#include "document/module_numbers.h"
#include "geometry2d/tool_modes.h"
#include "windows/tool_numbers.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace {

using TBereiche = std::vector<std::pair<int, int>>;

// Both ends of a range belong to it, and an empty list matches no mode.
bool In(int w, const TBereiche &b)
{
    for (const auto &[von, bis] : b)
        if (w >= von && w <= bis)
            return true;
    return false;
}

// Turns single modes into ranges of length one, w..w, so that tables can mix them with real
// ranges.
TBereiche Werte(std::initializer_list<int> werte)
{
    TBereiche b;
    for (int w : werte)
        b.push_back({w, w});
    return b;
}

// Appends writes for a list of controls "G:Name" (graph window), "F:Name" (main window) or
// "Dialog:Name".
void Setze(std::vector<TKnopfzustand> &aus, const char *liste, TZustandsart art, bool wert)
{
    for (const QString &teil : QString::fromLatin1(liste).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "G:PunktButton" becomes form "Graphik" and name "PunktButton", while
        // "SplineDlg:DatenPunktInteraktiv" keeps its form name. Every entry needs its colon, since
        // the split depends on it.
        const qsizetype doppelpunkt = teil.indexOf(QLatin1Char(':'));
        QString formular = teil.left(doppelpunkt);
        if (formular == QLatin1String("G"))
            formular = QStringLiteral("Graphik");
        else if (formular == QLatin1String("F"))
            formular = QStringLiteral("Form1");
        aus.push_back({formular.toStdString(), teil.mid(doppelpunkt + 1).toStdString(), art, wert});
    }
}

// A row of a table: the values, an extra condition on the situation, the controls.
struct TZeile
{
    TBereiche werte;
    // A plain function pointer without a null test: a row with no extra condition has to name
    // Immer.
    bool (*bedingung)(const TKnopflage &);
    const char *knoepfe;
};

bool Immer(const TKnopflage &) { return true; }
bool Nicht5(const TKnopflage &l) { return l.modul != m3DGeometrie; }
bool Tangente(const TKnopflage &l) { return l.tangentenModus; }
bool Normale(const TKnopflage &l) { return !l.tangentenModus; }
bool Funktionstab(const TKnopflage &l) { return l.tab == 0; }
bool AndererTab(const TKnopflage &l) { return l.tab != 0; }
bool PunkteNichtTab5(const TKnopflage &l) { return l.tab != 5; }

// Applies every row that fits, not just the first, so one mode can affect several groups of
// controls. Rows for the same mode that exclude each other need opposite conditions, as Tangente
// and Normale do for mode 4.
void Wende(std::vector<TKnopfzustand> &aus, const TKnopflage &l, const std::vector<TZeile> &tabelle,
           TZustandsart art, bool wert)
{
    for (const TZeile &z : tabelle)
        if (In(l.modus, z.werte) && z.bedingung(l))
            Setze(aus, z.knoepfe, art, wert);
}

// The range for mode 2 has to stay first, because kZweiDOhnePunkte is made by dropping the first
// entry. The upper bounds are repeated in Dialogspiegel, so a widened range has to be changed
// there too.
const TBereiche kZweiD = {{2, 2},       {7, 7},       {71, 71},     {1010, 1011}, {1020, 1021},
                          {1030, 1031}, {1040, 1041}, {2100, 2102}, {2200, 2203}, {2300, 2302},
                          {2400, 2403}, {2500, 2507}};
// Copies from kZweiD during static initialisation, which runs in order of definition within a
// source file, so it has to stand below it.
const TBereiche kZweiDOhnePunkte(kZweiD.begin() + 1, kZweiD.end());
const TBereiche kAssistenten = Werte({8, 81, 82, 28, 281, 282, 58, 581, 38, 381, 382, 9, 91, 92, 93});
// Holds all the modes of kAssistenten and in addition 4, 109, 192, 509, 519 and 592. A new
// assistant mode has to be entered in both lists.
const TBereiche kEditor = Werte({4, 8, 81, 82, 28, 281, 282, 38, 381, 382, 9, 91, 92, 93, 109, 192,
                                 509, 519, 592, 58, 581});

// The items unchecked before kHaken sets its marks. Every control named in kHaken occurs here; one
// left out would keep its check after a change of tool.
constexpr const char *kMenuepunkte =
    "F:I1 F:I1b F:I4 F:I4b F:I10 F:I8 F:I9 F:I3 F:I2 F:I2b F:I5 F:I12 F:I11 F:Sekante1 F:I6 F:I7 "
    "F:I7a F:I7b F:I1010 F:I1020 F:I1030 F:I1040 F:I1050 F:I1055 F:I1060 F:I1070 F:I2100 F:I2200 "
    "F:I2300 F:I2400 F:I2500 F:I3200 F:I3100 F:I3300";

// The buttons released before kDruecken and kGruppenknoepfe press theirs. A control added to one
// of those tables belongs here too, or it stays down when the mode changes.
constexpr const char *kLoesen =
    "F:ZweiDIButt F:SpeedButton37 F:WuerfelB F:FlaechenB F:WuerfelB2 F:FlaechenB2 "
    "F:DatenPunktInteraktiv SplineDlg:DatenPunktInteraktiv "
    "G:KreisButton G:PunktButton G:Tracebutton G:TangenteButton G:NormaleButton G:Senkrechtebutton "
    "G:BeschriftButton G:UrsprungButton G:SpeedButton37 G:ZweiDIButt G:SpeedButton383D "
    "G:ParabelButton G:LinienButton G:KonstruktButton G:FlaechenButton G:WinkButton "
    "G:KreisbogButton G:VektorButton G:SpeedButton393D G:SpeedButton403D G:WuerfelB G:FlaechenB";

// Mode 2 outside the 3D module matches two rows and presses the point buttons and G:ZweiDIButt; in
// the 3D module only G:ZweiDIButt remains. Mode 1010 presses G:ZweiDIButt and G:SpeedButton37,
// because it lies in both plane lists.
const std::vector<TZeile> kDruecken = {
    {Werte({1}), Immer, "G:UrsprungButton"},
    {Werte({3}), Immer, "G:Tracebutton"},
    {Werte({4}), Tangente, "G:TangenteButton"},
    {Werte({4}), Normale, "G:NormaleButton"},
    {Werte({2}), Nicht5, "G:PunktButton F:DatenPunktInteraktiv SplineDlg:DatenPunktInteraktiv"},
    {Werte({5002, 5003}), Immer, "G:PunktButton"},
    {{{5012, 5015}}, Immer, "G:SpeedButton383D"},
    {{{5022, 5025}}, Immer, "G:SpeedButton403D"},
    {{{5032, 5035}}, Immer, "G:SpeedButton393D"},
    {{{5042, 5045}}, Immer, "G:VektorButton"},
    {Werte({5052}), Immer, "F:FlaechenB F:FlaechenB2 G:FlaechenB"},
    {Werte({5062}), Immer, "F:WuerfelB F:WuerfelB2 G:WuerfelB"},
    {Werte({5}), Immer, "G:Senkrechtebutton"},
    {Werte({6}), Immer, "G:BeschriftButton"},
    {Werte({7}), Immer, "G:FlaechenButton"},
    {kAssistenten, Immer, "G:ParabelButton"},
    {kZweiD, Immer, "G:ZweiDIButt"},
    {kZweiDOhnePunkte, Immer, "G:SpeedButton37"},
};

// Some ranges here are wider than those in kZweiD: mode 2350 would press G:FlaechenButton but not
// G:ZweiDIButt.
const std::vector<TZeile> kGruppenknoepfe = {
    {Werte({109, 192, 509, 519, 592}), Immer, "G:ParabelButton"},
    {{{1010, 1011}, {1020, 1021}, {1030, 1031}, {1040, 1041}}, Immer, "G:LinienButton"},
    {{{1050, 1052}, {1055, 1057}, {1060, 1061}, {1070, 1071}, {3200, 3200}, {3300, 3300}, {3100, 3102}},
     Immer, "G:KonstruktButton"},
    {{{2300, 2599}}, Immer, "G:FlaechenButton"},
    {{{2100, 2199}}, Immer, "G:WinkButton"},
    {{{2200, 2299}}, Immer, "G:KreisbogButton"},
};

// Modes 1, 2 and 6 each have two menu items, and the tab decides which one is checked. The
// construction items react to the first mode of their range only: 1010 checks F:I1010, while 1011
// checks nothing.
const std::vector<TZeile> kHaken = {
    {Werte({1}), Funktionstab, "F:I1"},
    {Werte({6}), Funktionstab, "F:I2"},
    {Werte({2}), Funktionstab, "F:I4"},
    {Werte({1}), AndererTab, "F:I1b"},
    {Werte({6}), AndererTab, "F:I2b"},
    {Werte({2}), AndererTab, "F:I4b"},
    {Werte({5}), Immer, "F:I3"},
    {Werte({7}), Immer, "F:I5"},
    {Werte({8, 81, 82}), Immer, "F:I12"},
    {Werte({28, 281, 282}), Immer, "F:I11"},
    {Werte({58, 581}), Immer, "F:Sekante1"},
    {Werte({38, 381, 382}), Immer, "F:I6"},
    {Werte({9, 91, 92, 93}), Immer, "F:I7"},
    {Werte({109, 192}), Immer, "F:I7a"},
    {Werte({509, 519, 592}), Immer, "F:I7b"},
    {Werte({1010}), Immer, "F:I1010"},
    {Werte({1020}), Immer, "F:I1020"},
    {Werte({1030}), Immer, "F:I1030"},
    {Werte({1040}), Immer, "F:I1040"},
    {Werte({1050}), Immer, "F:I1050"},
    {Werte({1055}), Immer, "F:I1055"},
    {Werte({1060}), Immer, "F:I1060"},
    {Werte({1070}), Immer, "F:I1070"},
    {Werte({2100}), Immer, "F:I2100"},
    {Werte({2200}), Immer, "F:I2200"},
    {Werte({2300}), Immer, "F:I2300"},
    {Werte({2400}), Immer, "F:I2400"},
    {Werte({2500}), Immer, "F:I2500"},
    {Werte({3100}), Immer, "F:I3100"},
    {Werte({3200}), Immer, "F:I3200"},
    {Werte({3300}), Immer, "F:I3300"},
    // the selector's own checks after the rebuild
    {Werte({4}), Tangente, "F:I8"},
    {Werte({4}), Normale, "F:I9"},
    {Werte({3}), Immer, "F:I10"},
};

// Every button that kErhaben can raise is listed here, so that it goes flat again when its mode
// ends. Names differ between the windows (G:ViereckButton, F:ViereckeButton), and F:zweiDButt and
// F:ZweiDButton are two separate entries.
constexpr const char *kStarter =
    "G:SpeedButton7 F:SpeedButton13 F:SpeedButton190 F:SpeedButton169 F:SpeedButton12 "
    "F:SpeedButton17 F:SpeedButton191 F:SpeedButton176 F:SpeedButton197 F:SpeedButton172 "
    "F:SpeedButton128 G:SpeedButton12 G:SpeedButton19 F:SpeedButton11 F:SpeedButton192 "
    "F:SpeedButton177 G:SpeedButton11 F:SpeedButton10 F:SpeedButton7 F:SpeedButton193 "
    "F:SpeedButton179 G:SpeedButton10 G:SpeedButton18 F:SpeedButton9 F:SpeedButton194 "
    "F:SpeedButton180 G:SpeedButton9 F:SpeedButton8 G:SpeedButton20 G:zweiDButt F:zweiDButt "
    "G:GeradenButton G:StreckenButton G:HalbgeradenButton G:VektorenButton G:DreieckeButton "
    "G:ViereckButton G:VieleckeButton G:WinkelButton G:KreisbogenButton "
    "F:GeradenButton F:StreckenButton F:HalbgeradenButton F:VektorenButton F:DreieckeButton "
    "F:ViereckeButton F:VieleckeButton F:WinkelButton F:KreisbogenButton "
    "F:ZweiDButton F:SpeedButton195 F:SpeedButton183";

// Rows add up: mode 1010 outside the 3D module raises the buttons of kZweiD, those of
// kZweiDOhnePunkte and the two GeradenButton entries. In the 3D module the last of these stay
// flat, because their row carries Nicht5.
const std::vector<TZeile> kErhaben = {
    {Werte({5002, 5003}), Immer, "F:SpeedButton7 G:SpeedButton18"},
    {{{5012, 5015}}, Immer, "G:StreckenButton F:StreckenButton"},
    {{{5022, 5025}}, Immer, "G:GeradenButton F:GeradenButton"},
    {{{5032, 5035}}, Immer, "G:HalbgeradenButton F:HalbgeradenButton"},
    {{{5042, 5045}}, Immer, "G:VektorenButton F:VektorenButton"},
    {Werte({2, 3, 4, 58, 581}), Immer, "F:SpeedButton10 F:SpeedButton193 F:SpeedButton179 G:SpeedButton10"},
    {Werte({2}), PunkteNichtTab5, "F:SpeedButton7 G:SpeedButton18"},
    {kEditor, Immer, "G:SpeedButton7 F:SpeedButton13 F:SpeedButton190 F:SpeedButton169"},
    {kZweiD, Immer, "G:zweiDButt F:zweiDButt G:SpeedButton10"},
    {kZweiDOhnePunkte, Immer, "F:ZweiDButton F:SpeedButton195 F:SpeedButton183"},
    {Werte({5}), Immer, "G:SpeedButton11 F:SpeedButton11 F:SpeedButton192 F:SpeedButton177"},
    {Werte({6}), Immer,
     "G:SpeedButton12 G:SpeedButton19 F:SpeedButton12 F:SpeedButton17 F:SpeedButton191 "
     "F:SpeedButton176 F:SpeedButton197 F:SpeedButton172 F:SpeedButton128"},
    {Werte({7}), Immer, "F:SpeedButton8 G:SpeedButton20"},
    {{{1010, 1011}}, Nicht5, "G:GeradenButton F:GeradenButton"},
    {{{1020, 1021}}, Nicht5, "G:StreckenButton F:StreckenButton"},
    {{{1030, 1031}}, Nicht5, "G:HalbgeradenButton F:HalbgeradenButton"},
    {{{1040, 1041}}, Nicht5, "G:VektorenButton F:VektorenButton"},
    {{{1050, 1052}}, Nicht5, "G:GeradenButton F:GeradenButton"},
    {{{1055, 1057}, {1060, 1061}}, Immer, "G:GeradenButton F:GeradenButton"},
    {{{1070, 1071}}, Immer,
     "F:SpeedButton10 F:SpeedButton193 F:SpeedButton179 F:SpeedButton7 G:SpeedButton10 G:SpeedButton18"},
    {{{2100, 2199}}, Immer, "G:WinkelButton F:WinkelButton"},
    {{{2200, 2299}}, Immer, "G:KreisbogenButton F:KreisbogenButton"},
    {{{2300, 2399}, {3200, 3200}}, Nicht5, "G:DreieckeButton F:DreieckeButton"},
    {{{2400, 2499}, {3300, 3300}}, Nicht5, "G:ViereckButton F:ViereckeButton"},
    {{{2500, 2599}}, Nicht5, "G:VieleckeButton F:VieleckeButton"},
};

} // namespace

std::vector<TKnopfzustand> Werkzeugknoepfe(const TKnopflage &l)
{
    using A = TZustandsart;
    std::vector<TKnopfzustand> aus;
    // The neutral state goes in before any table is applied; in the opposite order these writes
    // would undo the marks just set.
    Setze(aus, kMenuepunkte, A::Haken, false);
    Setze(aus, kLoesen, A::Unten, false);
    Wende(aus, l, kDruecken, A::Unten, true);
    // The main window's tool group shows the tool in force, one button of it down.
    for (const char *knopf : HauptfensterWerkzeuggruppe())
        aus.push_back({"Form1", knopf, A::Unten, false});
    // An empty name means that no button of the group belongs to the mode; the group then stays
    // fully released by the loop above.
    if (const std::string knopf = HauptfensterWerkzeugknopf(l.modus, l.modul, l.streckenzugmode); !knopf.empty())
        aus.push_back({"Form1", knopf, A::Unten, true});
    // Reads the outcome back from the list instead of testing the modes again, so the main
    // window's button follows the graph window's. kLoesen has already written this button, so the
    // answer is 0 or 1 here, not -1.
    const bool zweiDI = Endzustand(aus, "Graphik", "ZweiDIButt", A::Unten) == 1;
    Setze(aus, "F:ZweiDIButt", A::Unten, zweiDI);
    // A plane tool in force within the 3D module releases the space tools' buttons, including any
    // that the writes above pressed. It therefore has to follow them.
    if (zweiDI && l.modul == m3DGeometrie)
        Setze(aus,
              "F:DatenPunktInteraktiv SplineDlg:DatenPunktInteraktiv F:Punktbutton F:StreckButton "
              "F:GeradButton F:HalbgeradButton F:VektorButton F:WuerfelB F:FlaechenB F:WuerfelB2 "
              "F:FlaechenB2 G:WuerfelB G:FlaechenB",
              A::Unten, false);
    Wende(aus, l, kGruppenknoepfe, A::Unten, true);
    // With `streckenzugmode` set, the press moves from G:FlaechenButton to G:LinienButton. This
    // has to come after kGruppenknoepfe, which presses G:FlaechenButton for 2300..2599.
    if (l.modus >= mdVieleck && l.modus <= 2599 && l.streckenzugmode) {
        Setze(aus, "G:LinienButton", A::Unten, true);
        Setze(aus, "G:FlaechenButton", A::Unten, false);
    }
    Wende(aus, l, kHaken, A::Haken, true);
    // All starters are written flat first, then those of the current mode are raised, so a starter
    // of the previous mode does not stay raised.
    Setze(aus, kStarter, A::Flach, true);
    Wende(aus, l, kErhaben, A::Flach, false);
    // These three are written as true or false on every call and so need no clearing beforehand.
    Setze(aus, "F:Funk1", A::Haken, l.tab == 0);
    Setze(aus, "F:Geo1", A::Haken, l.tab == 4);
    Setze(aus, "F:Frak1", A::Haken, l.tab == 6);
    return aus;
}

// `unten` is asked for the state of a button by form and name. Its answers are copied as they
// come, so they should already reflect the current tool when this is called.
std::vector<TKnopfzustand> Dialogspiegel(const TKnopflage &l,
                                         const std::function<bool(const char *, const char *)> &unten)
{
    using A = TZustandsart;
    std::vector<TKnopfzustand> aus;
    const auto spiegel = [&](const char *dialog, const char *knopf, bool wert) {
        aus.push_back({dialog, knopf, A::Unten, wert});
    };
    const int m = l.modus;
    if (l.modul != m3DGeometrie) {
        spiegel("PunkteDlg", "SpeedButton5", unten("Graphik", "PunktButton"));
    } else {
        // In the 3D module the plane points dialog gets a write only if the pointer button is down
        // or the mode is 2; otherwise its button is left as it was. If both hold, the later write,
        // true, counts.
        if (unten("Graphik", "UrsprungButton"))
            spiegel("PunkteDlg", "SpeedButton5", false);
        if (m == 2)
            spiegel("PunkteDlg", "SpeedButton5", true);
        // The 3D dialogs get writes in this module only; in the others the list holds no entry for
        // them.
        spiegel("Punkte3DDlg", "SpeedButton5", unten("Graphik", "PunktButton"));
        spiegel("Strecken3DDlg", "SpeedInter", unten("Form1", "StreckButton"));
        spiegel("Geraden3DDlg", "SpeedInter", unten("Form1", "GeradButton"));
        spiegel("Strahl3DDlg", "SpeedInter", unten("Form1", "HalbgeradButton"));
        spiegel("Vektor3DDlg", "SpeedInter", unten("Graphik", "VektorButton"));
    }
    spiegel("BeschriftungDlg", "SpeedButton1", unten("Graphik", "BeschriftButton"));
    spiegel("SenkrechteDlg", "SpeedButton4", unten("Graphik", "Senkrechtebutton"));
    // From here on the mode alone decides, by the same bounds as in kZweiD. Mode 2110 would press
    // G:WinkButton through its wider group range, yet release the button in WinkelDlg.
    spiegel("Kreise2dlg", "SpeedButton99", m == 7);
    spiegel("Geraden2Dlg", "SpeedInter", m == 1010 || m == 1011);
    spiegel("Strecken2Dlg", "SpeedInter", m == 1020 || m == 1021);
    spiegel("Strahl2Dlg", "SpeedInter", m == 1030 || m == 1031);
    spiegel("Vektor2Dlg", "SpeedInter", m == 1040 || m == 1041);
    spiegel("VieleckDlg", "SpeedInter", m >= 2500 && m <= 2507);
    spiegel("ViereckDlg", "SpeedInter", m >= 2400 && m <= 2403);
    spiegel("DreieckDlg", "SpeedInter", m >= 2300 && m <= 2302);
    spiegel("WinkelDlg", "SpeedInter", m >= 2100 && m <= 2102);
    spiegel("KreisbogenDlg", "SpeedInter", m >= 2200 && m <= 2203);
    return aus;
}

int Endzustand(const std::vector<TKnopfzustand> &schreiben, const char *formular, const char *name,
               TZustandsart art)
{
    // Searches from the end because later writes override earlier ones: false followed by true for
    // the same control gives 1. The kind has to match too, so a check mark does not answer for a
    // pressed state. `formular` is the full form name, "Graphik" and not "G".
    for (auto it = schreiben.rbegin(); it != schreiben.rend(); ++it)
        if (it->art == art && it->formular == formular && it->name == name)
            return it->wert ? 1 : 0;
    return -1;
}

const std::vector<const char *> &HauptfensterWerkzeuggruppe()
{
    // The names have to match exactly in upper and lower case: "Punktbutton" here is not the graph
    // window's "PunktButton". A name that HauptfensterWerkzeugknopf returns has to be in this
    // list, or its button would not be released when another tool takes over.
    static const std::vector<const char *> gruppe = {
        "Ursprungbutton", "Punktbutton", "Beschriftbutton", "Kreisbutton", "KreisbogButton",
        "WinkButton", "StreckButton", "GeradButton", "HalbgeradButton", "VektorButton",
        "SenkButton", "ParallelButton", "MittelsenkButton", "MittelpunktButton", "DreieckButton",
        "ViereckButton", "VieleckButton", "StreckenzugButton", "GeodreieckButton",
        "DreiecksbaukastenButton", "VierecksbaukastenButton"};
    return gruppe;
}
