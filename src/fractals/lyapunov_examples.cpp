/*
 * Holds a fixed table of Lyapunov examples and brings an entry into the running fractal module.
 * Loading runs one way: an entry is found by gallery number or by button and map, its values go
 * into the global Funktionsspeicher records, its colour changes follow, and then the controls are
 * refreshed and the picture is drawn. The same entries can also be turned into a picture
 * description without those records. The rest connects gallery slots, editor buttons and the
 * group's own buttons to the loaders, and keeps those buttons' widths and captions in step with
 * the chosen map.
 */
#include "fractals/lyapunov_examples.h"

#include "platform/focus_rules.h"
#include "platform/control_lookup.h"
#include "fractals/fractal_colour_panel.h"
#include "fractals/fractal_colour_window.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/third_parameter_window.h"
#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "shell/label_registry.h"
#include "shell/text_table.h"
#include "windows/example_shows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace {

using N = TNachwert;

// The example table: the named examples in gallery order, the map-dependent variants and the
// third-parameter examples. Maps 0 and 3 take no parameters in `p` but x0 for map 3.
const std::vector<TLjapunowbeispiel> kBeispiele = {
    // Map 0, the logistic map.
    {24, "Zircon Zity", 891, 0, 0, "bbbbbbaaaaaa", 2.52, 3.65, 4, 3.46, 10, 30, 0.01, 0, 16, 9, {}, nullptr, nullptr, 8, {}},
    {25, "The Swallow", 892, 0, 0, "ba", 3.808, 3.867, 3.867, 3.808, 50, 100, 0, 0, 16, 9, {}, nullptr, nullptr, 5, {}},
    {26, "Jellyfish", 893, 0, 0, "bbaba", 3.817, 3.864, 3.874, 3.818, 25, 50, 0, 0, 16, 9, {}, nullptr, nullptr, 5, {}},
    {27, "Ljapunow Space", 894, 0, 0, "ba", 2, 4, 4.3, 2, 60, 100, 0.02, 0, 13, 9, {}, nullptr, nullptr, 6,
     {{N::Farbe2, 45, 0x002F75}, {N::Farbe3, 45, 0x0071FB}, {N::Bvon, 41, 240}, {N::BbisProzent, 41, 68}}},
    {28, "Ziduvu 121", 0, 0, 0, "aaaaabbbbb", 2.87510703, 3.19344998, 3.76566456, 3.54576038, 40, 50, 0.23, 2, 13, 9,
     {}, nullptr, nullptr, 7, {}},
    {29, "Ziduvu 124", 0, 0, 0, "bbaba", 3.44697752, 3.609605417, 3.668632718, 3.544619664, 40, 60, 0.02, 0, 13, 9,
     {}, nullptr, nullptr, 7, {{N::Bvon, 41, 47}, {N::BbisProzent, 41, 51}}},
    // Map 1, the simple sine square: factor, x0.
    {30, "Ziduvu 133", 0, 1, 0, "aaaaaabbbbbb", 1.349246498, 2.849534542, 2.666084762, 1.629719422, 30, 30, 0.09, 2,
     13, 9, {1.95, 0}, nullptr, nullptr, 8,
     {{N::Farbe2, 45, 0x00FFFF}, {N::Farbe3, 45, 0x02A5FD}, {N::Farbe, 41, 0x0000FF}, {N::Farbe2, 41, 0x000000},
      {N::Farbe3, 41, 0x404080}, {N::Farbe, 42, 0x00FFFF}, {N::Bvon, 41, 63}, {N::BbisProzent, 41, 87},
      {N::Cvon, 41, 30}, {N::CbisProzent, 41, 9}}},
    {31, "Ziduvu 134", 0, 1, 0, "aaaaaaaaaabbbbbbbbbb", 0.17349266695, 0.26333142677, 2.82336527362, 2.7613066728, 30,
     30, 0.04, 1, 13, 9, {1.7, 0}, nullptr, nullptr, 3,
     {{N::Farbe2, 45, 0x5B2E00}, {N::Farbe3, 45, 0xFEF9CB}, {N::Bvon, 41, 40}, {N::BbisProzent, 41, 60},
      {N::Cvon, 41, 21}, {N::CbisProzent, 41, 18}}},
    {32, "Ziduvu 138", 0, 1, 0, "aaaaaabbbbbb", 2.984272214, 3.278161409, 2.029484737, 1.735595542, 30, 30, 0.19, 1,
     9, 9, {2.6, 0}, nullptr, nullptr, 6,
     {{N::Linear, 47, 1}, {N::Linear, 48, 1}, {N::Farbe2, 45, 0xC08000}, {N::Farbe3, 45, 0x000000},
      {N::Bvon, 41, 137}, {N::BbisProzent, 41, 78}, {N::Cvon, 41, 142}, {N::CbisProzent, 41, 24}}},
    {33, "Ziduvu 139", 0, 1, 0, "aaaaaabbbbbb", 0.7740262054, 1.2385693922, 1.2317576272, 0.7672144403, 30, 30, 0.02,
     2, 9, 9, {2.7, 0}, nullptr, nullptr, 8, {{N::BbisProzent, 41, 9}, {N::Cvon, 41, 72}}},
    {34, "Krone", 1017, 1, 0, "aaaaaabbbbbb", 0.507162118237, 0.891777447654, -0.88671317212, -1.27132850154, 30, 30,
     0.01, 1, 9, 9, {1.95, 0}, nullptr, nullptr, 8,
     {{N::Bvon, 41, 30}, {N::Bbis, 41, 0}, {N::Cvon, 41, 100}, {N::CbisProzent, 41, 96}}},
    {35, "Stein", 1018, 1, 0, "aaaaaabbbbbb", 0.83888389294, 0.97994936329, 1.16104923584, 1.01998376548, 30, 30,
     0.19, 2, 9, 9, {2.7, 0}, nullptr, nullptr, 8, {{N::Bvon, 41, 42}, {N::Bbis, 41, 0}, {N::Cvon, 41, 72}}},
    // Map 2, the sine square after Ziduvu: Tbis, Tvon, Takut, Staerke, mode, x0.
    {36, "Ziduvu 27", 0, 2, 0, "aabb", 4.589307, 6.666032, 6.667438, 4.590713, 25, 25, 0.09, 2, 12, 12,
     {1.7, 0, 1.5, 1, 1, 0.3}, nullptr, nullptr, 7, {{N::Bvon, 41, 61}, {N::BbisProzent, 41, 91}}},
    {37, "Ziduvu 30", 0, 2, 0, "aaabbb", 1.649416235619, 3.951011830601, 3.959179880904, 1.657584285922, 25, 25, 0.01,
     2, 12, 12, {2, 0, 1.25, 1, 1, 1.5}, nullptr, nullptr, 9,
     {{N::Farbe2, 45, 0x000000}, {N::Farbe3, 45, 0xFFFFFF}, {N::BbisProzent, 41, 23}}},
    {38, "Ziduvu 32", 0, 2, 0, "bbaa", 1.167725765, 3.07735216, 3.080698772, 1.171072376, 25, 25, 0.03, 2, 12, 12,
     {1.5, -0.4, 0, 1, 1, 0.5}, nullptr, nullptr, 10, {{N::BbisProzent, 41, 96}}},
    {39, "Ziduvu 34", 0, 2, 0, "ab", -2.23821989528, 12.23821989528, 10, 0, 25, 25, 0.01, 0, 13, 9,
     {1, 1, 0, 1, 1, 0.4}, nullptr, nullptr, 9,
     {{N::Bvon, 41, 158}, {N::BbisProzent, 41, 24}, {N::Cvon, 41, 184}, {N::CbisProzent, 41, 58}}},
    {40, "Ziduvu 43", 0, 2, 0, "aaabbb", 0.275071312919706, 0.760036080109451, 0.773380486032194, 0.288415718842449,
     60, 70, 0.03, 2, 12, 12, {2.75, 0.2, 0, 1, 1, 0.5}, nullptr, nullptr, 9,
     {{N::Bvon, 41, 75}, {N::BbisProzent, 41, 24}, {N::CbisProzent, 41, 42}}},
    {41, "Ziduvu 53", 0, 2, 0, "aaabbb", 4.895978715, 5.884218725, 5.88264874, 4.89440873, 30, 50, 0.02, 2, 12, 12,
     {2, 0, 1.25, 1, 2, 1.5}, nullptr, nullptr, 8, {}},
    {42, "Ziduvu 58", 0, 2, 0, "aabb", 4.79574069570706, 4.98217868314683, 4.98634784462872, 4.79990985718895, 70, 40,
     0, 2, 12, 12, {2, 0.7, 0, 2, 1, 0.5}, nullptr, nullptr, 7, {{N::Bvon, 41, 42}, {N::BbisProzent, 41, 96}}},
    {43, "Ziduvu 61", 0, 2, 0, "bbbaaa", 0.298644038990275, 0.79137737872717, 0.711115778032087, 0.218382438295193, 15,
     25, 0.02, 2, 12, 12, {1.8, 0, 1.5, 2, 1, 0.5}, nullptr, nullptr, 9,
     {{N::Bvon, 41, 37}, {N::BbisProzent, 41, 21}}},
    // Map 3, an own formula: x0.
    {44, "Logistische Gleichung", 1004, 3, 0, "bbbaaa", 2, 4, 5.95676719655326, 2.94889318080522, 2, 40, 0, 0, 10, 15,
     {0.5}, "r*x*(1-x)", "r-2*r*x", 9,
     {{N::Farbe2, 45, 0x000000}, {N::Farbe3, 45, 0xFFB58C}, {N::BbisProzent, 41, 54}, {N::CbisProzent, 41, 71}}},
    {45, "Ziduvu 70", 0, 3, 0, "bbbaaa", 1.06956730145067, 1.39942441422649, 1.40102474065592, 1.0711676278801, 60, 30,
     0.84, 2, 12, 12, {0.5}, "4*sin(x-r)^4", "16*sin(x-r)^3*cos(x-r)", 9, {{N::BbisProzent, 41, 40}}},
    {46, "Ziduvu 72", 0, 3, 0, "ab", -6.7099358974359, 3.86698717948721, 3.87242798353909, -0.699588477366256, 40, 25,
     0.03, 0, 16, 7, {0.5}, "3/2*exp(cos(1-x)+sin(r))", "3/2*exp(cos(1-x)+sin(r))*sin(1-x)", 1,
     {{N::Bvon, 41, 68}, {N::BbisProzent, 41, 74}}},
    {47, "Ziduvu 74v", 0, 3, 0, "ab", 0, 20, 20, 0, 60, 30, 0.84, 0, 13, 9, {0.5}, "6/5*sin(x)*sin(r*x)",
     "6/5*cos(x)*sin(r*x)+6/5*r*sin(x)*cos(r*x)", 9, {{N::BbisProzent, 41, 19}}},
    {48, "Ziduvu 95", 0, 3, 0, "ab", 2.21319065620934, 2.66094862500489, 2.7661548405774, 2.09275506073527, 15, 25, 0,
     2, 8, 12, {0.5}, "0.5*exp(tan(r*x)-x)", "0.5*(r*1/cos(r*x)^2-1)*exp(tan(r*x)-x)", 7,
     {{N::Bvon, 41, 240}, {N::BbisProzent, 41, 49}}},
    {49, "Kreise", 52, 3, 0, "ab", -0.0753131767221303, 2.39589101175955, 2.5, -0.253926701570676, 50, 25, 0.03, 0, 12,
     12, {0.5}, "1.1*exp(cos(x-r)^2-sin(x-1)^3)",
     "1.1*exp(cos(x-r)^2-sin(x-1)^3)*(-2*cos(x-r)*sin(x-r)-3*cos(x-1)*sin(x-1)^2)", 8,
     {{N::Bvon, 41, 165}, {N::BbisProzent, 41, 8}, {N::CbisProzent, 41, 95}}},

    // The map-dependent buttons: four variants per map, all 13 x 9.
    {0, "Zircon Zity", 891, 0, 1, "bbbbbbaaaaaa", 2.52, 3.65, 4, 3.46, 5, 30, 0, 0, 13, 9, {}, nullptr, nullptr, 5, {}},
    {0, "Jellyfish", 893, 0, 2, "bbaba", 3.821, 3.86, 3.873, 3.82, 25, 50, 0, 0, 13, 9, {}, nullptr, nullptr, 6,
     {{N::Farbe2, 45, 0x21323D}, {N::Farbe3, 45, 0x86CBF0}}},
    {0, "The Swallow", 892, 0, 3, "ba", 3.808, 3.867, 3.867, 3.808, 50, 100, 0, 0, 13, 9, {}, nullptr, nullptr, 12,
     {{N::Farbe, 42, 0x0000FF}, {N::Farbe3, 45, 0xC08000}}},
    {0, "Ljapunow Space", 894, 0, 4, "ba", 2, 4, 4, 2, 50, 100, 0, 0, 13, 9, {}, nullptr, nullptr, 8,
     {{N::Farbe3, 45, 0xFFD2A6}, {N::Bvon, 41, 110}}},
    {0, "Ziduvu 133", 0, 1, 1, "aaaaaabbbbbb", 1.349246498, 2.849534542, 2.666084762, 1.629719422, 30, 30, 0.09, 2, 13,
     9, {1.95, 0}, nullptr, nullptr, 5, {}},
    {0, "Ziduvu 139", 0, 1, 2, "aaaaaabbbbbb", 0.670051225035995, 1.34254437256401, 1.2317576272, 0.7672144403, 30, 30,
     0.02, 2, 13, 9, {2.7, 0}, nullptr, nullptr, 8, {}},
    {0, "Ziduvu 138", 0, 1, 3, "aaaaaabbbbbb", 2.91849334967408, 3.34394027332592, 2.029484737, 1.735595542, 30, 30,
     0.19, 1, 13, 9, {2.6, 0}, nullptr, nullptr, 6, {}},
    {0, "Krone", 1017, 1, 4, "aaaaaabbbbbb", 0.421076750001442, 0.977862815889557, -0.88671317212, -1.27132850154, 30,
     30, 0.01, 1, 13, 9, {1.95, 0}, nullptr, nullptr, 6, {{N::Bbis, 41, 84}}},
    {0, "Ziduvu 30", 0, 2, 1, "aaabbb", 1.13426853045942, 4.46615953576058, 3.959179880904, 1.657584285922, 25, 25, 0.01,
     2, 13, 9, {2, 0, 1.25, 1, 1, 1.5}, nullptr, nullptr, 9, {}},
    {0, "Ziduvu 34", 0, 2, 2, "ab", -2.23821989528, 12.23821989528, 10, 0, 25, 25, 0.01, 0, 13, 9, {1, 1, 0, 1, 1, 0.4},
     nullptr, nullptr, 3, {}},
    {0, "Ziduvu 32", 0, 2, 3, "bbaa", 0.740309385290576, 3.50476853970942, 3.080698772, 1.171072376, 25, 25, 0.03, 2,
     13, 9, {1.5, -0.4, 0, 1, 1, 0.5}, nullptr, nullptr, 9, {}},
    {0, "Ziduvu 61", 0, 2, 4, "bbbaaa", 0.188359482583196, 0.901661935134249, 0.711115778032087, 0.218382438295193, 15,
     25, 0.02, 2, 13, 9, {1.8, 0, 1.5, 2, 1, 0.5}, nullptr, nullptr, 10, {}},
    {0, "Ziduvu 70", 0, 3, 1, "bbbaaa", 0.995738026208961, 1.4732536894682, 1.40102474065592, 1.0711676278801, 60, 30,
     0.84, 2, 13, 9, {0.5}, "4*sin(x-r)^4", "16*sin(x-r)^3*cos(x-r)", 9, {{N::BbisProzent, 41, 45}}},
    {0, "Ziduvu 74", 0, 3, 2, "ab", 0, 20, 20, 0, 60, 30, 0.84, 0, 13, 9, {0.5}, "6/5*sin(x)*sin(r*x)",
     "6/5*cos(x)*sin(r*x)+6/5*r*sin(x)*cos(r*x)", 9, {{N::BbisProzent, 41, 19}}},
    {0, "Ziduvu 72", 0, 3, 3, "ab", -6.7099358974359, 3.86698717948721, 3.87242798353909, -0.699588477366256, 40, 25,
     0.03, 0, 13, 9, {0.5}, "3/2*exp(cos(1-x)+sin(r))", "3/2*exp(cos(1-x)+sin(r))*sin(1-x)", 4, {}},
    {0, "Kreise", 52, 3, 4, "ab", -0.0753131767221303, 2.39589101175955, 2.5, -0.253926701570676, 50, 25, 0.03, 0, 13,
     9, {0.5}, "1.1*exp(cos(x-r)^2-sin(x-1)^3)",
     "1.1*exp(cos(x-r)^2-sin(x-1)^3)*(-2*cos(x-r)*sin(x-r)-3*cos(x-1)*sin(x-1)^2)", 8, {}},

    // The third-parameter examples (map 0, lambda 0, no rotation, 13 x 9).
    {-1, "c", 0, 0, 0, "bbbbbbaaaaac", 2.52, 3.65, 4, 3.46, 5, 30, 0, 0, 13, 9, {}, nullptr, nullptr, 5, {}, "1.5", 3.6,
     "3.77"},
    {-2, "c", 0, 0, 0, "bababc", 3.808, 3.867, 3.867, 3.808, 50, 100, 0, 0, 13, 9, {}, nullptr, nullptr, 12,
     {{N::Farbe, 42, 0x0000FF}, {N::Farbe3, 45, 0xC08000}}, "3.1", 3.7, "3.86"},
    {-3, "c", 0, 0, 0, "bbababbababbabc", 3.821, 3.86, 3.873, 3.82, 25, 50, 0, 0, 13, 9, {}, nullptr, nullptr, 6,
     {{N::Farbe2, 45, 0x21323D}, {N::Farbe3, 45, 0x86CBF0}}, "3.3", 3.7, "3.86"},
    {-4, "c", 0, 0, 0, "babababac", 2, 4, 4, 2, 50, 100, 0, 0, 13, 9, {}, nullptr, nullptr, 8,
     {{N::Farbe3, 45, 0xFFD2A6}, {N::Bvon, 41, 110}}, "1.0", 1.8, "1.8"},
};

// The buttons of the Lyapunov editor and the gallery numbers they load.
const struct
{
    // The object name under which the button is found on Form38.
    const char *knopf;
    // Positive numbers are gallery entries; negative ones are the third-parameter entries, which
    // LadeLjapunowbeispiel passes on to LadeDrittbeispiel.
    int nummer;
} kEditorknoepfe[] = {
    {"Bsp1Button", 24},    {"sw", 25},            {"Bsp2Button", 26},    {"Bsp4Button", 27},    {"SpeedButton1", 28},
    {"SpeedButton2", 29},  {"SpeedButton3", 30},  {"SpeedButton6", 31},  {"SpeedButton4", 32},  {"SpeedButton5", 33},
    {"SpeedButton7", 34},  {"SpeedButton10", 35}, {"SpeedButton11", 36}, {"SpeedButton14", 37}, {"SpeedButton12", 38},
    {"SpeedButton23", 39}, {"SpeedButton13", 40}, {"SpeedButton15", 41}, {"SpeedButton16", 42}, {"SpeedButton24", 43},
    {"SpeedButton17", 44}, {"SpeedButton20", 45}, {"SpeedButton18", 46}, {"SpeedButton19", 47}, {"SpeedButton21", 48},
    {"SpeedButton22", 49}, {"c1", -1},            {"c2", -2},            {"c3", -3},
};

// The protocols' window, the passes, the map's parameters and the sequence.
void SchreibeEinstellungen(const TLjapunowbeispiel &b, bool abbildungSetzen)
{
    // Record 43 takes the window, the pass counts and the sequence. Records 47 and 48 share the
    // map, lambda, the rotation and the parameters, and map 3 also uses record 49.
    TFunktionSpeicher &l = Funktionsspeicher[43];
    TFunktionSpeicher &k47 = Funktionsspeicher[47];
    TFunktionSpeicher &k48 = Funktionsspeicher[48];
    // Without this the current map stays. LadeLjapunowknopf can leave it out because it picked the
    // entry by this very Modus, so the parameters below still belong to the map in force.
    if (abbildungSetzen)
        k47.Modus = b.abbildung;
    k48.id = b.rotation;
    k47.Takut = b.lambda;
    l.Xvon = b.Xvon;
    l.ybis = b.ybis;
    l.Xbis = b.Xbis;
    l.yvon = b.yvon;
    l.astep = b.pre;
    l.bstep = b.sum;
    // The meaning of p depends on the map, and the order here must match GibLjapunowbeispielbild.
    // For number 36, {1.7, 0, 1.5, 1, 1, 0.3} gives the factor 1.7, the slopes 0 and 1.5, the
    // exponent 1, the period multiple 1 and the start value 0.3.
    switch (b.abbildung) {
    case 1:
        k47.Tbis = b.p[0];
        k47.Tstep = b.p[1];
        break;
    case 2:
        k48.Tbis = b.p[0];
        k48.Tvon = b.p[1];
        k48.Takut = b.p[2];
        // This and the next value are whole numbers kept in an array of floating-point parameters;
        // the table holds just 1 and 2 here, so the cast loses nothing.
        k48.Staerke = int(b.p[3]);
        k48.mode = int(b.p[4]);
        k48.Tstep = b.p[5];
        break;
    case 3:
        // The formula goes to record 48 and its derivative to record 47, not the other way round;
        // the start value has a record of its own.
        k48.Gleichung = QString::fromLatin1(b.f);
        k47.Gleichung = QString::fromLatin1(b.g);
        Funktionsspeicher[49].Tstep = b.p[0];
        break;
    // Map 0 has no parameters in the table, so those of the other maps stay in the records as they
    // were.
    default:
        break;
    }
    l.Zustand = QString::fromLatin1(b.folge);
    l.checked = true;
    l.mode = 0;
}

// The common end of LadeLjapunowbeispiel and LadeLjapunowknopf. The example flag is cleared before
// the colour window is refreshed and the picture drawn. LadeDrittbeispiel spells out the same
// steps because it has to run the third parameter between the two drawing calls.
void Abschluss()
{
    Form1->beispielwahl = false;
    AktualisiereFarbfenster();
    EinmalZeichnen();
    if (SofortNeuGewaehlt())
        ZeichnenButtonClick();
}

// The table writes numbers with a point, while the edit field expects the program's separator:
// with a comma as separator, "3.77" becomes "3,77".
QString Ctext(const char *text) { return QString::fromLatin1(text).replace(QLatin1Char('.'), DecimalSeparator()); }

// The start of the named protocol: the number, the flags, the module and the Lyapunov tab.
void WaehleLjapunow(int nummer)
{
    // Notes the gallery number before the module and the tab are switched. LadeLjapunowknopf does
    // not come through here, so a map button leaves the noted number alone.
    Graphik->merktagf = nummer;
    Form1->beispielwahl = true;
    Form1->boxzeichnen = true;
    ZeigeFraktaltyp(2);
    Form1->BetreteModul(mFraktale);
    TabControl1Change();
    // Set once more so that the flag is true on return, whatever the module and tab switches did
    // with it. The loaders repeat it between their steps for the same reason.
    Form1->boxzeichnen = true;
}


// Null while the group cannot be found; both callers test for that.
QWidget *Gruppe() { return Fraktalelement("GroupBox11"); }

// An example button ends one pixel before its "c" button, or with it where that is hidden. Kept
// whenever either is placed anew: a scale switch places each control from its own place before
// the switch, and the width set by the labelling would otherwise drift by a pixel through a
// language and scale round trip, and the centred caption with it.
class TKnopfende : public QObject
{
public:
    // The example button is the parent, so this object and its filters go when the button goes,
    // and nobody else has to delete it. Both buttons are watched because a move of either one
    // changes the right width.
    TKnopfende(QWidget *knopf, QWidget *c) : QObject(knopf), knopf_(knopf), c_(c)
    {
        knopf->installEventFilter(this);
        c->installEventFilter(this);
    }

    void Passe()
    {
        // resize() delivers its Resize event to the filter at once, which calls this method again;
        // the flag ends that inner call.
        if (passt_ || !c_)
            return;
        passt_ = true;
        // right() is the last pixel inside, hence the + 1. With the "c" button at x = 94 and 15
        // wide, its right() is 108: hidden it gives the end 109, shown it gives 93. For a button
        // at x = 4 these are the widths 105 and 89. isHidden() asks for the button's own state, so
        // the answer holds even while the whole group is not on screen.
        const int ende = c_->isHidden() ? c_->geometry().right() + 1 : c_->x() - 1;
        // An end at or left of the button's start would give no usable width, so the old one is
        // kept. An unchanged width is not set again.
        if (ende - knopf_->x() != knopf_->width() && ende > knopf_->x())
            knopf_->resize(ende - knopf_->x(), knopf_->height());
        passt_ = false;
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        // ShowToParent and HideToParent also arrive when the parent itself is not visible, so a
        // change of map behind another tab is noticed too.
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            Passe();
            // A hidden "c" button placed anew tells nothing: once the switch has placed every
            // control, the button's end is taken again.
            if (c_ && c_->isHidden() && !nachgereicht_) {
                // Qt holds back the move and resize events of a hidden widget until it is shown,
                // so the end may have been taken from an old place. However many events come
                // before the event loop runs again, one later call is enough.
                nachgereicht_ = true;
                // Queued with this object as context: the call runs after the current round of
                // placing, and is dropped if the object is gone by then.
                QMetaObject::invokeMethod(this, [this] {
                    // Cleared first, so a resize made by this Passe can queue one further call.
                    // That one finds the width right, changes nothing and sends no event, and the
                    // chain ends.
                    nachgereicht_ = false;
                    Passe();
                }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        // The filter just watches; the buttons still handle their events themselves.
        return false;
    }

private:
    QWidget *knopf_;
    // Becomes null by itself when the "c" button is destroyed first, which Passe and the filter
    // test for.
    QPointer<QWidget> c_;
    bool passt_ = false;
    bool nachgereicht_ = false;
};

} // namespace

// The table lives as long as the program, so pointers to its entries from the two finders below
// stay valid.
const std::vector<TLjapunowbeispiel> &GibLjapunowbeispiele() { return kBeispiele; }

// Sets the picture size through the two size boxes. A side of 3 is index 0, so 16 x 9 selects the
// indexes 13 and 6.
void SetzeBeispielgroesse(int breite, int hoehe)
{
    if (!Graphik)
        return;
    Graphik->ComboBox5->setCurrentIndex(breite - 3);
    Graphik->ComboBox6->setCurrentIndex(hoehe - 3);
    // Called directly, after both indexes are set, because a combo box reports no change when it
    // already had the index; the handlers run in either case.
    GraphikComboBox5Change(Graphik->ComboBox5);
    GraphikComboBox6Change(Graphik->ComboBox6);
}


// Applies the preset chosen by stern and then the entry's own changes. The preset has to come
// first, so that a value in the list wins where both set the same field.
void SchreibeNachwerte(int stern, const std::vector<TNachwert> &nachher)
{
    Stern1Click(stern);
    TFunktionSpeicher &m = Funktionsspeicher[41];
    // The order of the list counts, since a percentage is taken from the start value as it stands
    // at that moment. Number 27 sets Bvon to 240 and then BbisProzent to 68, which gives 163.2.
    // Number 33 gives BbisProzent without a Bvon, so its 9 percent refer to the value already in
    // the record.
    for (const TNachwert &n : nachher) {
        // The record named by the entry matters for the colours and Linear; the B and C values go
        // to record 41 whatever it says.
        TFunktionSpeicher &satz = Funktionsspeicher[n.satz];
        switch (n.feld) {
        case N::Farbe: satz.Farbe = TColor(n.wert); break;
        case N::Farbe2: satz.Farbe2 = TColor(n.wert); break;
        case N::Farbe3: satz.Farbe3 = TColor(n.wert); break;
        case N::Linear: satz.checked = n.wert != 0; break;
        case N::Bvon: m.bvon = n.wert; break;
        case N::Bbis: m.bbis = n.wert; break;
        case N::BbisProzent: m.bbis = double((long double)m.bvon * n.wert / 100); break;
        case N::Cvon: m.cvon = n.wert; break;
        case N::Cbis: m.cbis = n.wert; break;
        case N::CbisProzent: m.cbis = double((long double)m.cvon * n.wert / 100); break;
        }
    }
}


// Finds gallery entries and, by negative number, third-parameter entries. The variants carry the
// number 0 and a button from 1 to 4, so the test for button 0 keeps them out, and asking for 0
// gives null.
const TLjapunowbeispiel *GibLjapunowbeispiel(int nummer)
{
    for (const TLjapunowbeispiel &b : kBeispiele)
        if (b.nummer == nummer && b.knopf == 0)
            return &b;
    return nullptr;
}

// Finds the variant for a button from 1 to 4 and a map from 0 to 3: button 2 with map 1 gives
// "Ziduvu 139". Null when the map has no variant. Button 0 is not a valid request, as it would
// match the first gallery entry of the map.
const TLjapunowbeispiel *GibLjapunowvariante(int knopf, int abbildung)
{
    for (const TLjapunowbeispiel &b : kBeispiele)
        if (b.knopf == knopf && b.abbildung == abbildung)
            return &b;
    return nullptr;
}

// The counterpart of SchreibeEinstellungen for drawing an entry apart from the current settings:
// it writes none of the records. The colours come from preset 1 with the entry's lambda; stern and
// the list of later changes are not applied.
TLjapunowbild GibLjapunowbeispielbild(const TLjapunowbeispiel &b)
{
    TLjapunowbild a;
    a.Xvon = b.Xvon;
    a.Xbis = b.Xbis;
    a.yvon = b.yvon;
    a.ybis = b.ybis;
    a.n1 = b.pre;
    a.n2 = b.sum;
    a.folge = QString::fromLatin1(b.folge);
    a.rotation = b.rotation;
    a.farben.farben = GibFarbpreset(1);
    a.farben.lambda0 = b.lambda;
    // The map starts with its defaults, so the logistic map keeps the start value 0.5.
    TLjapunowAbbildung &m = a.abbildung;
    m.art = b.abbildung;
    // Same parameter order as in SchreibeEinstellungen. For number 42, {2, 0.7, 0, 2, 1, 0.5}
    // gives k2 = 2, A = 0.7, B = 0, N = 2, M = 1 and x0 = 0.5.
    if (m.art == 1) {
        m.k1 = b.p[0];
        m.x0 = b.p[1];
    } else if (m.art == 2) {
        m.k2 = b.p[0];
        m.A = b.p[1];
        m.B = b.p[2];
        m.N = int(b.p[3]);
        m.M = int(b.p[4]);
        m.x0 = b.p[5];
    } else if (m.art == 3) {
        m.x0 = b.p[0];
        // Just the texts are handed over. The caller must build the function objects f and g from
        // them, because BerechneLjapunow gives LjapunowDivergiert for map 3 while either is null.
        a.fText = QString::fromLatin1(b.f);
        a.gText = QString::fromLatin1(b.g);
    }
    if (b.cStart)
        a.rc = QString::fromLatin1(b.cStart).toDouble(); // written with "." in the table
    return a;
}

QString GibLjapunowbeispieltext(const TLjapunowbeispiel &b)
{
    // Text number 0 means that the entry has no translated name. The name in the table also steps
    // in when the language table gives an empty text.
    return b.text && !Sprachtext(b.text).isEmpty() ? Sprachtext(b.text) : QString::fromUtf8(b.name);
}

// Loads a complete example, including the switch to the Lyapunov tab. Does nothing until the main
// window and the graph window exist.
void LadeLjapunowbeispiel(const TLjapunowbeispiel &b)
{
    if (!Form1 || !Graphik)
        return;
    // Lives until the function returns, so it covers the whole loading. For a third-parameter
    // entry LadeDrittbeispiel creates a second one inside this one.
    const TBeispielLaedt laedt;
    if (b.nummer < 0) {
        // The sign is turned here and back again there: entry -2 is passed as 2 and looked up as
        // -2.
        LadeDrittbeispiel(-b.nummer);
        return;
    }
    WaehleLjapunow(b.nummer);
    SetzeBeispielgroesse(b.breite, b.hoehe);
    Form1->boxzeichnen = true;
    SchreibeEinstellungen(b, true);
    Funktionsspeicher[44].Modus = 3;
    Funktionsspeicher[45].Modus = 2;
    // Comes after the settings and the two modes, so that the entry's colour values are the last
    // ones written before the update.
    SchreibeNachwerte(b.stern, b.nachher);
    Form1->boxzeichnen = true;
    FraktalUpdate();
    Abschluss();
}

// Loads a variant for the map already chosen, without switching module, tab or map. Unlike the
// full loader it does not set the modes of records 44 and 45 itself.
void LadeLjapunowknopf(int knopf)
{
    if (!Form1 || !Graphik)
        return;
    const TBeispielLaedt laedt;
    Form1->beispielwahl = true;
    Form1->boxzeichnen = true;
    SetzeBeispielgroesse(13, 9);
    // A map without a variant for this button leaves the settings as they are; the size is still
    // set and the picture still drawn.
    if (const TLjapunowbeispiel *b = GibLjapunowvariante(knopf, Funktionsspeicher[47].Modus)) {
        Form1->boxzeichnen = true;
        SchreibeEinstellungen(*b, false);
        SchreibeNachwerte(b->stern, b->nachher);
    }
    Form1->boxzeichnen = true;
    FraktalUpdate();
    Form1->boxzeichnen = true;
    Abschluss();
}

// Takes 1 to 4 and loads the entries -1 to -4. It does not switch to the Lyapunov tab itself;
// LadeGaleriebeispiel does that before calling it. Without the third-parameter window it returns
// before changing anything.
void LadeDrittbeispiel(int nummer)
{
    const TLjapunowbeispiel *b = GibLjapunowbeispiel(-nummer);
    if (!b || !Form1 || !Graphik || !LjapDlg)
        return;
    const TBeispielLaedt laedt;
    Form1->beispielwahl = true;
    Form1->boxzeichnen = true;
    // The start value has to be in the field before the settings are written and the first picture
    // is drawn; the end value replaces it after the run.
    LjapDlg->EditC->setText(Ctext(b->cStart));
    ZeigeAnfang(LjapDlg->EditC);
    if (nummer == 1)
        LjapDlg->RadioGroup1Click(0);
    // The edit line may be missing; SchreibeEinstellungen puts the same sequence into record 43 in
    // any case.
    if (auto *folge = Fraktalelement<QLineEdit>("EditZustaende"))
        folge->setText(QString::fromLatin1(b->folge));
    SpeedButton232Click(false);
    SetzeBeispielgroesse(13, 9);
    Form1->boxzeichnen = true;
    // Sets the map as well: these entries belong to the logistic map, whichever map was chosen
    // before.
    SchreibeEinstellungen(*b, true);
    Funktionsspeicher[44].Modus = 3;
    Funktionsspeicher[45].Modus = 2;
    SchreibeNachwerte(b->stern, b->nachher);
    Form1->boxzeichnen = true;
    FraktalUpdate();
    Form1->beispielwahl = false;
    AktualisiereFarbfenster();
    EinmalZeichnen();
    // Runs after the first drawing and before the final text. For number 1 the field starts with
    // 1.5, vorlauf is given 3.6, and the field ends with 3.77.
    LjapDlg->vorlauf(b->cLauf);
    LjapDlg->EditC->setText(Ctext(b->cEnde));
    ZeigeAnfang(LjapDlg->EditC);
    if (SofortNeuGewaehlt())
        ZeichnenButtonClick();
}


// Maps a gallery number to its loader; numbers outside 24 to 53 do nothing.
void LadeGaleriebeispiel(int nummer)
{
    if (!Form1 || !Graphik)
        return;
    if (nummer >= 50 && nummer <= 53) {
        // LadeLjapunowbeispiel would switch the tab itself, but LadeDrittbeispiel does not, so it
        // is done here, and the gallery number is noted with it.
        WaehleLjapunow(nummer);
        // Gallery numbers 50 to 53 become 1 to 4, so 52 loads the entry -3.
        LadeDrittbeispiel(nummer - 49);
    } else if (const TLjapunowbeispiel *b = nummer >= 24 ? GibLjapunowbeispiel(nummer) : nullptr) {
        LadeLjapunowbeispiel(*b);
    }
}

void TrageLjapunowgalerieEin()
{
    TBeispielshows &shows = Beispielshows();
    // The list must already have at least 54 places, as none are added here. The number is
    // captured by value because the function is called long after the loop has ended.
    for (int nummer = 24; nummer <= 53; ++nummer)
        shows.Fraktale[std::size_t(nummer)] = [nummer](QObject *) { LadeGaleriebeispiel(nummer); };
}

void InstalliereLjapunowbeispiele()
{
    // The number is copied into the handler and the entry looked up at the click, so nothing
    // depends on the loop variable later.
    for (const auto &k : kEditorknoepfe)
        SetzeEditorbeispiel(QStringLiteral("Form38"), QLatin1String(k.knopf), [nummer = k.nummer] {
            if (const TLjapunowbeispiel *b = GibLjapunowbeispiel(nummer))
                LadeLjapunowbeispiel(*b);
        });
}

void ErzeugeLjapunowknoepfe()
{
    QWidget *gruppe = Gruppe();
    if (!gruppe || gruppe->property("ljapunowknoepfe").toBool())
        return;
    // The mark sits on the group itself: a second call for the same group adds no second set of
    // buttons, while a newly made group gets its own.
    gruppe->setProperty("ljapunowknoepfe", true);
    // The example buttons are 89 pixels wide beside the "c" buttons and 105 without them, the
    // web buttons below as wide.
    for (int i = 0; i < 3; ++i)
        if (QWidget *web = Fraktalelement(i == 0 ? "SpeedButton268" : i == 1 ? "SpeedButton269" : "SpeedButton267"))
            web->setGeometry(4, 78 + i * 22, 105, 20);
    QFont klein = gruppe->font();
    // Two points smaller than the group's font, but at least 6: 9 becomes 7, and 7 becomes 6. A
    // font set in pixels reports -1 and also ends at 6.
    klein.setPointSizeF(std::max(6.0, klein.pointSizeF() - 2));
    // The rows are 16 pixels apart, so the fourth starts at 62 and covers the pixels up to 76,
    // just above the first web button at 78.
    for (int k = 1; k <= 4; ++k) {
        auto *knopf = new QToolButton(gruppe);
        // BeschrifteLjapunowknoepfe finds the buttons by this name and by "c" with the number, so
        // the names must agree in both places.
        knopf->setObjectName(QStringLiteral("Bsp%1Button").arg(k));
        knopf->setFont(klein);
        knopf->setGeometry(4, 14 + (k - 1) * 16, 105, 15);
        QObject::connect(knopf, &QToolButton::clicked, knopf, [k] { LadeLjapunowknopf(k); });
        auto *c = new QToolButton(gruppe);
        c->setObjectName(QStringLiteral("c%1").arg(k));
        c->setText(QStringLiteral("c"));
        c->setFont(klein);
        // Lies over the right end of the example button, which is still at full width here; the
        // labelling at the end settles which of the two gets the space.
        c->setGeometry(94, 14 + (k - 1) * 16, 15, 15);
        QObject::connect(c, &QToolButton::clicked, c, [k] { LadeDrittbeispiel(k); });
        // Needs no pointer kept, as the example button owns it.
        new TKnopfende(knopf, c);
    }
    // The labelling captions the buttons after the map.
    SetzeLabelZustand(QStringLiteral("LjapunowFormel"), [] { return QVariant(Funktionsspeicher[47].Modus); });
    // Gives the new buttons their first captions, widths and visibility; until then they have no
    // text.
    BeschrifteLjapunowknoepfe();
}

// Brings captions, state and widths in line with the map in record 47. It has to run again after
// the map or the language changes, and does nothing while the group is missing.
void BeschrifteLjapunowknoepfe()
{
    QWidget *gruppe = Gruppe();
    if (!gruppe)
        return;
    const int abbildung = Funktionsspeicher[47].Modus;
    for (int k = 1; k <= 4; ++k) {
        auto *knopf = GibElement<QToolButton>(gruppe, QStringLiteral("Bsp%1Button").arg(k));
        auto *c = GibElement<QToolButton>(gruppe, QStringLiteral("c%1").arg(k));
        if (!knopf || !c)
            continue;
        const TLjapunowbeispiel *b = GibLjapunowvariante(k, abbildung);
        knopf->setText(b ? GibLjapunowbeispieltext(*b) : QString());
        knopf->setToolTip(knopf->text());
        // A map without a variant leaves an empty, disabled button instead of one that loads
        // nothing.
        knopf->setEnabled(b != nullptr);
        // With the logistic map the "c" buttons show beside narrower example buttons, which end
        // before them; else the example buttons reach over their place (at either scale).
        // (TKnopfende keeps this through later switches.)
        const bool mitC = abbildung == 0 && LjapDlg;
        c->setVisible(mitC);
        // The same end as in TKnopfende::Passe. The two formulas must stay equal, or the next
        // event would undo the width set here.
        knopf->resize((mitC ? c->x() - 1 : c->geometry().right() + 1) - knopf->x(), knopf->height());
        // Made after their group was shown, they show only when told so.
        knopf->show();
    }
}
