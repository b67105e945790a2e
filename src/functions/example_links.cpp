/*
 * Binds old click handler names to the examples they finally load, driven by one constant table. A
 * row names a handler and its target, and the target may be another row's handler, so names are
 * followed from row to row until one is left that the example library knows. Two setup functions
 * walk the table: one connects popup menu items, the other fills gallery slots. Both store a
 * callback holding a pointer to the row, and the target is resolved again when the callback runs.
 * The load itself goes through `LadeBeispiel`, with the frame switched on if a row along the chain
 * asks for it.
 */
#include "functions/example_links.h"

#include "platform/control_lookup.h"
#include "functions/example_library.h"
#include "windows/example_popup.h"
#include "windows/example_shows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QMenu>

namespace {

// Handler, what it runs, frame, menu, group of the example menu, item, gallery counter and
// number.
const TBeispielverweis kVerweise[] = {
    // Gallery wrappers: the loader inside the frame.
    {"gleichsch2Click", "gleichsch1Click", true, "PopupMenu2", "Flaechen2", "gleichsch2", "merktagg", 1},
    {"Parallelo2Click", "parallelo1Click", true, "PopupMenu2", "Flaechen2", "Parallelo2", "merktagg", 2},
    {"SatzPto2Click", "satzpto1Click", true, "PopupMenu2", "Flaechen2", "SatzPto2", "merktagg", 3},
    {"Achteck2Click", "achteck1Click", true, "PopupMenu2", "Flaechen2", "Achteck2", "merktagg", 4},
    {"WinkelanzweiGeraden2Click", "WinkelanzweiGeraden1Click", true, "PopupMenu2", "Flaechen2", "WinkelanzweiGeraden2", "merktagg", 8},
    {"Winkelanparallelengeraden2Click", "WinkelanparallelenGeraden1Click", true, "PopupMenu2", "Flaechen2", "Winkelanparallelengeraden2", "merktagg", 9},
    {"Inkreis2Click", "Inkreis1Click", true, "PopupMenu2", "Flaechen2", "Inkreis2", "merktagg", 10},
    {"Umkreis2Click", "Umkreis1Click", true, "PopupMenu2", "Flaechen2", "Umkreis2", "merktagg", 11},
    {"Flchen3Click", "Flchen2Click", true, "PopupMenu2", "Flaechen2", "Flchen3", "merktagg", 12},
    {"Senkrechte3Click", "Senkrechte2Click", true, "PopupMenu2", "Flaechen2", "Senkrechte3", "merktagg", 13},
    {"Kreise3Click", "Kreise2Click", true, "PopupMenu2", "Flaechen2", "Kreise3", "merktagg", 14},
    {"Punkte3Click", "Punkte2Click", true, "PopupMenu2", "Flaechen2", "Punkte3", "merktagg", 15},
    {"Rose3Click", "Rose2Click", true, "PopupMenu2", "BesondereKurven2", "Rose3", "merktagx", 66},
    {"Exponentialfunktion3Click", "Exponentialfunktion2Click", true, "PopupMenu2", "Kurvendiskussionen1", "Exponentialfunktion3", "merktagx", 23},
    {"Exponentialfunktionen2Click", "Exponentialfunktionen1Click", true, "PopupMenu2", "Winkelfunktionen2", "Exponentialfunktionen2", "merktagx", 12},
    {"Wurzelfunktion2Click", "Wurzelfunktion1Click", true, "PopupMenu2", "Kurvendiskussionen1", "Wurzelfunktion2", "merktagx", 25},
    {"YinYang1Click", "YinYang", true, "PopupMenu2", "Flaechen2", "YinYang1", "merktagg", 6},
    {"Zissoide3Click", "Zissoide2Click", true, "PopupMenu2", "BesondereKurven2", "Zissoide3", "merktagx", 60},
    {"ButterflyFay19892Click", "ButterflyFay19891Click", true, "PopupMenu2", "BesondereKurven2", "ButterflyFay19892", "merktagx", 65},
    {"natrlicheExponenten2Click", "natrlicheExponenten1Click", true, "PopupMenu2", "Winkelfunktionen2", "natrlicheExponenten2", "merktagx", 9},
    {"VerschiedeneGeraden2Click", "VerschiedeneGeraden1Click", true, "PopupMenu2", "Winkelfunktionen2", "VerschiedeneGeraden2", "merktagx", 1},
    {"Verschobenundgestreckt2Click", "Verschobenundgestreckt1Click", true, "PopupMenu2", "Winkelfunktionen2", "Verschobenundgestreckt2", "merktagx", 16},
    {"Spirograph13Click", "Spirograph12Click", true, "PopupMenu2", "LissajousFiguren1", "Spirograph13", "merktagx", 70},
    {"Spirograph23Click", "Spirograph22Click", true, "PopupMenu2", "LissajousFiguren1", "Spirograph23", "merktagx", 71},
    {"Spirograph33Click", "Spirograph32Click", true, "PopupMenu2", "LissajousFiguren1", "Spirograph33", "merktagx", 72},
    {"Spirograph42Click", "Spirograph41Click", true, "PopupMenu2", "LissajousFiguren1", "Spirograph42", "merktagx", 73},
    {"SpitzerWinkel2Click", "SpitzerWinkel1Click", true, "PopupMenu2", "Flaechen2", "SpitzerWinkel2", "merktagg", 7},
    {"gedrehteEllipse1Click", "BeigedrehteEllipse", true, "PopupMenu2", "LissajousFiguren1", "gedrehteEllipse1", "merktagx", 69},
    {"Stern13Click", "Symmetrisch41Click", true, "PopupMenu2", "LissajousFiguren1", "Stern13", "merktagx", 77},
    {"Strophoide3Click", "Strophoide2Click", true, "PopupMenu2", "BesondereKurven2", "Strophoide3", "merktagx", 61},
    {"Symmetrisch12Click", "Symmetrisch11Click", true, "PopupMenu2", "LissajousFiguren1", "Symmetrisch12", "merktagx", 74},
    {"Symmetrisch22Click", "Symmetrisch21Click", true, "PopupMenu2", "LissajousFiguren1", "Symmetrisch22", "merktagx", 75},
    {"Symmetrisch32Click", "Symmetrisch31Click", true, "PopupMenu2", "LissajousFiguren1", "Symmetrisch32", "merktagx", 76},
    {"Umkehrfunktion2Click", "rationaleExponenten1Click", true, "PopupMenu2", "Winkelfunktionen2", "Umkehrfunktion2", "merktagx", 11},
    {"Umkehrfunktion3Click", "Umkehrfunktion1Click", true, "PopupMenu2", "Winkelfunktionen2", "Umkehrfunktion3", "merktagx", 14},
    {"LogarithmischeSpirale3Click", "LogarithmischeSpirale2Click", true, "PopupMenu2", "BesondereKurven2", "LogarithmischeSpirale3", "merktagx", 57},
    {"Logarithmusfunktionen2Click", "Logarithmusfunktionen1Click", true, "PopupMenu2", "Winkelfunktionen2", "Logarithmusfunktionen2", "merktagx", 13},
    {"Logarithmusfunktionenschar1Click", "Exponentialfunktionenschar1Click", true, "PopupMenu2", "Kurvendiskussionen1", "Logarithmusfunktionenschar1", "merktagx", 24},
    {"KartesischesBlatt3Click", "KartesischesBlatt2Click", true, "PopupMenu2", "BesondereKurven2", "KartesischesBlatt3", "merktagx", 62},
    {"Winkel3Click", "WurzeleClick", true, "", "", "", "merktagx", 29},
    {"Ellipse2Click", "BeiKE", true, "PopupMenu2", "BesondereKurven2", "Ellipse2", "merktagx", 54},
    {"KreisuEllips2Click", "BeiKreisEllipse", true, "PopupMenu2", "LissajousFiguren1", "KreisuEllips2", "merktagx", 68},
    {"QuadratischeGleichungI2Click", "QuadratischeGleichungI1Click", true, "PopupMenu2", "Winkelfunktionen2", "QuadratischeGleichungI2", "merktagx", 7},
    {"QuadratischeGleichungII1Click", "QuadratischeGleichung21Click", true, "PopupMenu2", "Winkelfunktionen2", "QuadratischeGleichungII1", "merktagx", 8},
    {"QuadratischeParabeln2Click", "QuadratischeParabeln1Click", true, "PopupMenu2", "Winkelfunktionen2", "QuadratischeParabeln2", "merktagx", 6},
    {"Harmonograph15Click", "Harmonograph14Click", true, "PopupMenu2", "LissajousFiguren1", "Harmonograph15", "merktagx", 78},
    {"Harmonograph22Click", "Harmonograph21Click", true, "PopupMenu2", "LissajousFiguren1", "Harmonograph22", "merktagx", 79},
    {"Harmonograph32Click", "Harmonograph31Click", true, "PopupMenu2", "LissajousFiguren1", "Harmonograph32", "merktagx", 80},
    {"Harmonograph42Click", "Harmonograph41Click", true, "PopupMenu2", "LissajousFiguren1", "Harmonograph42", "merktagx", 81},
    {"Harmonograph52Click", "Harmonograph51Click", true, "PopupMenu2", "LissajousFiguren1", "Harmonograph52", "merktagx", 82},
    {"PascalscheSchnecke3Click", "PascalscheSchnecke2Click", true, "PopupMenu2", "BesondereKurven2", "PascalscheSchnecke3", "merktagx", 63},
    {"ArchimedischeSpirale3Click", "ArchimedischeSpirale2Click", true, "PopupMenu2", "BesondereKurven2", "ArchimedischeSpirale3", "merktagx", 55},
    {"HyperbolischeSpirale3Click", "HyperbolischeSpirale2Click", true, "PopupMenu2", "BesondereKurven2", "HyperbolischeSpirale3", "merktagx", 56},
    {"s11Click", "Schwingung11Click", true, "PopupMenu2", "LissajousFiguren1", "s11", "merktagx", 87},
    {"s21Click", "Schwingung21Click", true, "PopupMenu2", "LissajousFiguren1", "s21", "merktagx", 88},
    {"GeradenundSenkrechte1Click", "GeradeundSenkrechte1Click", true, "PopupMenu2", "Winkelfunktionen2", "GeradenundSenkrechte1", "merktagx", 2},
    {"HauptformderGeradengleichung1Click", "Geradensteigung1Click", true, "PopupMenu2", "Winkelfunktionen2", "HauptformderGeradengleichung1", "merktagx", 3},
    {"angenteundNormale1Click", "angente2Click", true, "PopupMenu2", "Winkelfunktionen2", "angenteundNormale1", "merktagx", 5},
    {"RotationskrperumdiexAchse1Click", "angente1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "RotationskrperumdiexAchse1", "merktagx", 36},
    {"RotationskrperumdieyAchse1Click", "Rotationskrperumy1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "RotationskrperumdieyAchse1", "merktagx", 37},
    {"Sgezahnschar1Click", "Sgezahn1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "Sgezahnschar1", "merktagx", 26},
    {"PirksKolibri1Click", "PirksKolibri2Click", true, "", "", "", "merktagx", 27},
    {"Sinusschar2Click", "Sinusschar1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "Sinusschar2", "merktagx", 28},
    {"SinusundKosinusfunktion2Click", "SinusundKosinusfunktion1Click", true, "PopupMenu2", "Winkelfunktionen2", "SinusundKosinusfunktion2", "merktagx", 15},
    {"Parabelschar11Click", "Schar11Click", true, "PopupMenu2", "ScharenFolgenKrper1", "Parabelschar11", "merktagx", 30},
    {"Parabelschar21Click", "Schar21Click", true, "PopupMenu2", "ScharenFolgenKrper1", "Parabelschar21", "merktagx", 31},
    {"Parabelschar31Click", "Schar31Click", true, "PopupMenu2", "ScharenFolgenKrper1", "Parabelschar31", "merktagx", 32},
    {"Parabelschar42Click", "ParabelSchar41Click", true, "PopupMenu2", "ScharenFolgenKrper1", "Parabelschar42", "merktagx", 33},
    {"GKBadenWrttemberg19991Click", "GKBWrttemberg19991Click", true, "", "", "", "merktagx", 38},
    {"GKHansestadthamburg20072Click", "GKHansestadtHamburg20071Click", true, "PopupMenu2", "ScharenFolgenKrper1", "GKHansestadthamburg20072", "merktagx", 39},
    {"GKBayern20071Click", "BadenWrttemberg20071Click", true, "PopupMenu2", "ScharenFolgenKrper1", "GKBayern20071", "merktagx", 40},
    {"GKBayern20102Click", "GKBayern20101Click", true, "PopupMenu2", "ScharenFolgenKrper1", "GKBayern20102", "merktagx", 46},
    {"GKBerlin20072Click", "GKBerlin20071Click", true, "", "", "", "merktagx", 41},
    {"badenWrttemberg20072Click", "BadWrttemberg20071Click", true, "", "", "", "merktagx", 42},
    {"Lemniskate2Click", "Lemniskate1Click", true, "PopupMenu2", "BesondereKurven2", "Lemniskate2", "merktagx", 59},
    {"Libelle2Click", "Libelle1Click", true, "PopupMenu2", "BesondereKurven2", "Libelle2", "merktagx", 64},
    {"LinearesGleichungssystem2Click", "LinearesGleichungssystem1Click", true, "PopupMenu2", "Winkelfunktionen2", "LinearesGleichungssystem2", "merktagx", 4},
    {"Lissajous13Click", "Lissajous12Click", true, "PopupMenu2", "LissajousFiguren1", "Lissajous13", "merktagx", 83},
    {"Lissajous23Click", "Lissajous22Click", true, "PopupMenu2", "LissajousFiguren1", "Lissajous23", "merktagx", 84},
    {"Lissajous33Click", "Lissajous32Click", true, "PopupMenu2", "LissajousFiguren1", "Lissajous33", "merktagx", 85},
    {"Lissajous43Click", "Lissajous42Click", true, "PopupMenu2", "LissajousFiguren1", "Lissajous43", "merktagx", 86},
    {"LituusKrummstab2Click", "LituusKrummstab1Click", true, "PopupMenu2", "BesondereKurven2", "LituusKrummstab2", "merktagx", 58},
    {"LKBayern20021Click", "LKMatheBayern20021Click", true, "PopupMenu2", "ScharenFolgenKrper1", "LKBayern20021", "merktagx", 43},
    {"LKBayern20072Click", "LKBayern20071Click", true, "PopupMenu2", "ScharenFolgenKrper1", "LKBayern20072", "merktagx", 44},
    {"LKBerlin20072Click", "LKBerlin20071Click", true, "", "", "", "merktagx", 45},
    {"LKG9Bayern20112Click", "LKG9Bayern20111Click", true, "PopupMenu2", "ScharenFolgenKrper1", "LKG9Bayern20112", "merktagx", 47},
    {"FreierFall1Click", "freierFall2Click", true, "PopupMenu2", "ScharenFolgenKrper1", "FreierFall1", "merktagx", 50},
    {"GedmpfteSchwingung2Click", "gedmpfteSchwingung1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "GedmpfteSchwingung2", "merktagx", 51},
    {"gamma11Click", "BeiGamma1", true, "PopupMenu2", "Winkelfunktionen2", "gamma11", "merktagx", 17},
    {"gammakugel1Click", "BeiGammaKugel", true, "PopupMenu2", "Winkelfunktionen2", "gammakugel1", "merktagx", 18},
    {"ganzrationaleFunktion4Click", "GanzrationaleFunktion3Click", true, "PopupMenu2", "Kurvendiskussionen1", "ganzrationaleFunktion4", "merktagx", 20},
    {"ganzzahligenegativeExponenten2Click", "ganzzahligenegativeExponenten1Click", true, "PopupMenu2", "Winkelfunktionen2", "ganzzahligenegativeExponenten2", "merktagx", 10},
    {"gebrochenrationaleFunktion4Click", "GebrochenrationaleFunktion3Click", true, "PopupMenu2", "Kurvendiskussionen1", "gebrochenrationaleFunktion4", "merktagx", 21},
    {"GebrochenrationaleFunktionenschar2Click", "GebrochenrationaleFunktionenschar1Click", true, "PopupMenu2", "Kurvendiskussionen1", "GebrochenrationaleFunktionenschar2", "merktagx", 22},
    {"Spannung2Click", "Spannung1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "Spannung2", "merktagx", 52},
    {"KonvergierendeZahlenfolge1Click", "KonvergenteZahlenfolge1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "KonvergierendeZahlenfolge1", "merktagx", 34},
    {"AlternierendeZahlenfolge1Click", "AlternierendeFolge1Click", true, "PopupMenu2", "ScharenFolgenKrper1", "AlternierendeZahlenfolge1", "merktagx", 35},
    {"Strecke2Click", "BeiStrecke", true, "PopupMenu2", "LissajousFiguren1", "Strecke2", "merktagx", 67},
    {"s31Click", "Schwingung31Click", true, "PopupMenu2", "LissajousFiguren1", "s31", "merktagx", 89},
    {"s41Click", "Schwingung41Click", true, "PopupMenu2", "LissajousFiguren1", "s41", "merktagx", 90},
    {"s51Click", "Schwingung51Click", true, "PopupMenu2", "LissajousFiguren1", "s51", "merktagx", 91},
    {"s61Click", "Schwingung61Click", true, "PopupMenu2", "LissajousFiguren1", "s61", "merktagx", 92},
    {"s71Click", "Schwingung71Click", true, "PopupMenu2", "LissajousFiguren1", "s71", "merktagx", 93},
    {"s81Click", "Schwingung81Click", true, "PopupMenu2", "LissajousFiguren1", "s81", "merktagx", 94},
    {"s91Click", "Schwingung91Click", true, "PopupMenu2", "LissajousFiguren1", "s91", "merktagx", 95},
    // Forwarding stubs: a further item for an example.
    {"ph7Click", "SpeedButton230Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ph7", "", 0},
    {"ph7nClick", "SpeedButton230Click", false, "PopupMenu4", "", "ph7n", "", 0},
    {"ma1Click", "SpeedButton157Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ma1", "", 0},
    {"ma1nClick", "SpeedButton157Click", false, "PopupMenu4", "", "ma1n", "", 0},
    {"ma2Click", "SpeedButton226Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ma2", "", 0},
    {"ma2nClick", "SpeedButton226Click", false, "PopupMenu4", "", "ma2n", "", 0},
    {"ma3Click", "SpeedButton163Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ma3", "", 0},
    {"ma3nClick", "SpeedButton163Click", false, "PopupMenu4", "", "ma3n", "", 0},
    {"ma4Click", "SpeedButton165Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ma4", "", 0},
    {"ma4nClick", "SpeedButton165Click", false, "PopupMenu4", "", "ma4n", "", 0},
    {"ma5Click", "k", false, "PopupMenu2", "ausMathematikundPhysik1", "ma5", "", 0},
    {"ma5nClick", "k", false, "PopupMenu4", "", "ma5n", "", 0},
    {"log4x3Click", "Logx3Click", false, "PopupMenu2", "LogarithmischeSkalierung1", "log4x3", "", 0},
    {"log4x6aClick", "Logx6aClick", false, "PopupMenu2", "LogarithmischeSkalierung1", "log4x6a", "", 0},
    {"log4x6bClick", "Logx6bClick", false, "PopupMenu2", "LogarithmischeSkalierung1", "log4x6b", "", 0},
    {"log4xy3Click", "Logxy3Click", false, "PopupMenu2", "LogarithmischeSkalierung1", "log4xy3", "", 0},
    {"log4y3Click", "Logy3Click", false, "PopupMenu2", "LogarithmischeSkalierung1", "log4y3", "", 0},
    {"log5x7Click", "Logx7Click", false, "PopupMenu2", "logSkalierung", "log5x7", "", 0},
    {"log5x8Click", "Logx8Click", false, "PopupMenu2", "logSkalierung", "log5x8", "", 0},
    {"log5xy4Click", "Logxy4Click", false, "PopupMenu2", "logSkalierung", "log5xy4", "", 0},
    {"log5xy5Click", "Logxy5Click", false, "PopupMenu2", "logSkalierung", "log5xy5", "", 0},
    {"log5xy6Click", "Logxy6Click", false, "PopupMenu2", "logSkalierung", "log5xy6", "", 0},
    {"log5xy7Click", "Logxy7Click", false, "PopupMenu2", "logSkalierung", "log5xy7", "", 0},
    {"log5y4Click", "Logy4Click", false, "PopupMenu2", "logSkalierung", "log5y4", "", 0},
    {"log5y5Click", "Logy5Click", false, "PopupMenu2", "logSkalierung", "log5y5", "", 0},
    {"log5y6Click", "Logy6Click", false, "PopupMenu2", "logSkalierung", "log5y6", "", 0},
    {"log5y7Click", "Logy7Click", false, "PopupMenu2", "logSkalierung", "log5y7", "", 0},
    {"log6x2Click", "Logx2Click", false, "PopupMenu2", "Winkelfunktionen2", "log6x2", "", 0},
    {"log6xy2Click", "Logxy2Click", false, "PopupMenu2", "Winkelfunktionen2", "log6xy2", "", 0},
    {"log6y2Click", "Logy2Click", false, "PopupMenu2", "Winkelfunktionen2", "log6y2", "", 0},
    {"log7x7Click", "Logx7Click", false, "PopupMenuSpline", "", "log7x7", "", 0},
    {"log7x8Click", "Logx8Click", false, "PopupMenuSpline", "", "log7x8", "", 0},
    {"log7xy4Click", "Logxy4Click", false, "PopupMenuSpline", "", "log7xy4", "", 0},
    {"log7xy5Click", "Logxy5Click", false, "PopupMenuSpline", "", "log7xy5", "", 0},
    {"log7xy6Click", "Logxy6Click", false, "PopupMenuSpline", "", "log7xy6", "", 0},
    {"log7xy7Click", "Logxy7Click", false, "PopupMenuSpline", "", "log7xy7", "", 0},
    {"log7y4Click", "Logy4Click", false, "PopupMenuSpline", "", "log7y4", "", 0},
    {"log7y5Click", "Logy5Click", false, "PopupMenuSpline", "", "log7y5", "", 0},
    {"log7y6Click", "Logy6Click", false, "PopupMenuSpline", "", "log7y6", "", 0},
    {"log7y7Click", "Logy7Click", false, "PopupMenuSpline", "", "log7y7", "", 0},
    {"hue11Click", "Hue1Click", false, "PopupMenu2", "ausMathematikundPhysik1", "hue11", "", 0},
    {"hue21Click", "Hue2Click", false, "PopupMenu2", "ausMathematikundPhysik1", "hue21", "", 0},
    {"Hue2Click", "SpeedButton276Click", false, "PopupMenu4", "", "Hue2", "", 0},
    {"hue31Click", "Hue3Click", false, "PopupMenu2", "ausMathematikundPhysik1", "hue31", "", 0},
    {"ph1Click", "SpeedButton167Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ph1", "", 0},
    {"ph1nClick", "SpeedButton167Click", false, "PopupMenu4", "", "ph1n", "", 0},
    {"ph2Click", "SpeedButton166Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ph2", "", 0},
    {"ph2nClick", "SpeedButton166Click", false, "PopupMenu4", "", "ph2n", "", 0},
    {"ph3Click", "SpeedButton227Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ph3", "", 0},
    {"ph3nClick", "SpeedButton227Click", false, "PopupMenu4", "", "ph3n", "", 0},
    {"ph4Click", "SpeedButton229Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ph4", "", 0},
    {"ph4nClick", "SpeedButton229Click", false, "PopupMenu4", "", "ph4n", "", 0},
    {"ph5Click", "SpeedButton178Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ph5", "", 0},
    {"ph5nClick", "SpeedButton178Click", false, "PopupMenu4", "", "ph5n", "", 0},
    {"ph6Click", "SpeedButton224Click", false, "PopupMenu2", "ausMathematikundPhysik1", "ph6", "", 0},
    {"ph6nClick", "SpeedButton224Click", false, "PopupMenu4", "", "ph6n", "", 0},
    {"MenuItem20aClick", "MenuItem20Click", false, "PopupMenu2", "Ausgle1", "MenuItem20a", "", 0},
    {"MenuItem21aClick", "MenuItem21Click", false, "PopupMenu2", "Ausgle1", "MenuItem21a", "", 0},
    {"MenuItem22aClick", "MenuItem22Click", false, "PopupMenu2", "Ausgle1", "MenuItem22a", "", 0},
    {"MenuItem23aClick", "MenuItem23Click", false, "PopupMenu2", "Ausgle1", "MenuItem23a", "", 0},
    {"MenuItem27aClick", "MenuItem27Click", false, "PopupMenu2", "Ausgle1", "MenuItem27a", "", 0},
    {"MenuItem28aClick", "MenuItem28Click", false, "PopupMenu2", "Ausgle1", "MenuItem28a", "", 0},
    {"MenuItem29aClick", "MenuItem29Click", false, "PopupMenu2", "Ausgle1", "MenuItem29a", "", 0},
    {"nLog3x3Click", "Logx3Click", false, "PopupMenu4", "", "nLog3x3", "", 0},
    {"nLog3x6aClick", "Logx6aClick", false, "PopupMenu4", "", "nLog3x6a", "", 0},
    {"nLog3x6bClick", "Logx6bClick", false, "PopupMenu4", "", "nLog3x6b", "", 0},
    {"nLog3xy3Click", "Logxy3Click", false, "PopupMenu4", "", "nLog3xy3", "", 0},
    {"nLog3y3Click", "Logy3Click", false, "PopupMenu4", "", "nLog3y3", "", 0},
    // Items of the example menu whose handler is a loader (the tree examples in the frame).
    {"Gerade3Click", "BeiGeradeP", true, "PopupMenu2", "BesondereKurven2", "Gerade3", "", 0},
    {"freifall1Click", "freifall1Click", false, "PopupMenu2", "Ausgle1", "freifall1", "", 0},
    {"itrationskurve1Click", "Button17Click", false, "PopupMenu2", "Ausgle1", "itrationskurve1", "", 0},
    {"Hefewachstum1Click", "Hefewachstum1Click", false, "PopupMenu2", "Ausgle1", "Hefewachstum1", "", 0},
    {"Kaninchenvermehrung1Click", "Kaninchenvermehrung1Click", false, "PopupMenu2", "Ausgle1", "Kaninchenvermehrung1", "", 0},
    {"Bevlkerungswachstum1Click", "Bevlkerungswachstum1Click", false, "PopupMenu2", "Ausgle1", "Bevlkerungswachstum1", "", 0},
    {"CoronaCOC1Click", "CoronaCOC1Click", false, "PopupMenu2", "Ausgle1", "CoronaCOC1", "", 0},
    {"VariableKlassenbreite1Click", "hist2Click", false, "PopupMenu2", "Histogramme2", "VariableKlassenbreite1", "", 0},
    {"KonstanteKlassenbreite1Click", "hist1Click", false, "PopupMenu2", "Histogramme2", "KonstanteKlassenbreite1", "", 0},
    {"h003hClick", "hist8Click", false, "PopupMenu2", "Histogramme2", "h003h", "", 0},
    {"Stabdiagramm1Click", "hist3Click", false, "PopupMenu2", "Histogramme2", "Stabdiagramm1", "", 0},
    {"Sulendiagramm1Click", "hist4Click", false, "PopupMenu2", "Histogramme2", "Sulendiagramm1", "", 0},
    {"GruppiertesSulendiagramm1Click", "hist5Click", false, "PopupMenu2", "Histogramme2", "GruppiertesSulendiagramm1", "", 0},
    {"berlappendesSulendiagramm1Click", "hist6Click", false, "PopupMenu2", "Histogramme2", "berlappendesSulendiagramm1", "", 0},
    {"s005hClick", "hist7Click", false, "PopupMenu2", "Histogramme2", "s005h", "", 0},
    {"s5Click", "SpeedUrnenClick", true, "PopupMenu2", "s2", "s5", "", 0},
    {"s6Click", "SpeedProduktionClick", true, "PopupMenu2", "s2", "s6", "", 0},
    {"s7Click", "SpeedGewinnspielClick", true, "PopupMenu2", "s2", "s7", "", 0},
    {"s8Click", "SpeedZiege1Click", true, "PopupMenu2", "s2", "s8", "", 0},
    {"s9Click", "SpeedZiege2Click", true, "PopupMenu2", "s2", "s9", "", 0},
    {"s10Click", "SpeedGrammatikClick", true, "PopupMenu2", "s2", "s10", "", 0},
    {"SB1Click", "SpeedButton211Click", true, "PopupMenu2", "s2", "SB1", "", 0},
    {"SB2Click", "SpeedButton212Click", true, "PopupMenu2", "s2", "SB2", "", 0},
    {"Abi11Click", "Abi11Click", true, "PopupMenu2", "s2", "Abi11", "", 0},
    {"Abi21Click", "Abi21Click", true, "PopupMenu2", "s2", "Abi21", "", 0},
    {"s12Click", "SpeedButton132Click", true, "PopupMenu2", "s11a", "s12", "", 0},
    {"s13Click", "SpeedButton134Click", true, "PopupMenu2", "s11a", "s13", "", 0},
    {"s14Click", "SpeedButton130Click", true, "PopupMenu2", "s11a", "s14", "", 0},
    {"s15Click", "SpeedButton133Click", true, "PopupMenu2", "s11a", "s15", "", 0},
    {"s16Click", "SpeedButton135Click", true, "PopupMenu2", "s11a", "s16", "", 0},
    {"s17Click", "SpeedButton136Click", true, "PopupMenu2", "s11a", "s17", "", 0},
    {"Roulette1Click", "SpeedButton260Click", true, "PopupMenu2", "s11a", "Roulette1", "", 0},
    {"Abibay21Click", "BeiAbiBay2", true, "PopupMenu2", "ScharenFolgenKrper1", "Abibay21", "", 0},
    {"Abibay11Click", "BeiAbiBay1", true, "PopupMenu2", "ScharenFolgenKrper1", "Abibay11", "", 0},
    {"Standardnormalverteilungx1Click", "BeiVerteilung", true, "PopupMenu2", "Winkelfunktionen2", "Standardnormalverteilungx1", "", 0},
    {"Kreissektoren1Click", "BeiKreisflae", true, "PopupMenu2", "Flaechen2", "Kreissektoren1", "", 0},
    {"Wrfel1Click", "Wrfel1Click", false, "PopupMenu2", "GeradenundEbenen1", "Wrfel1", "", 0},
    {"AuckleysFunktion1Click", "AuckleysFunktion1Click", false, "PopupMenu2", "N3DFunktionen1", "AuckleysFunktion1", "", 0},
    {"RosenbrocksFunktion1Click", "RosenbrocksFunktion1Click", false, "PopupMenu2", "N3DFunktionen1", "RosenbrocksFunktion1", "", 0},
};

// The menu of a row's item.
QMenu *Menue(TForm1 &f, const char *name)
{
    // The text is compared, not the pointer, since the name comes from a table literal. This one
    // popup is fetched through its own accessor; its rows must not fall through to the lookup by
    // name below.
    if (qstrcmp(name, "PopupMenu2") == 0)
        return GibBeispielpopup(f);
    // The remaining names in the table, such as "PopupMenu4" and "PopupMenuSpline", are looked up
    // by object name starting from the main window. Rows with an empty menu name also have an
    // empty item name, and `VerbindeBeispielverweise` skips them before it gets here.
    return GibElement<QMenu>(&f, name);
}

// A run from a menu item or a gallery step: a fault of the example data must not leave the
// event loop.
void FuehreSicherAus(const TBeispielverweis &verweis, QObject *Sender)
{
    // Qt does not support exceptions travelling through its event loop, and both kinds of callback
    // are started from there. Only types derived from `std::exception` are stopped here; anything
    // else thrown would pass on.
    try {
        // The result is dropped on purpose of the signature: a callback has nobody to report to,
        // so a declined load and a target that cannot be resolved both end quietly, without the
        // warning below.
        FuehreBeispielverweisAus(verweis, Sender);
    } catch (const std::exception &fehler) {
        // The message names the handler of the row that was started, not the example at the end of
        // the chain. For a fault reached through hue21Click it prints hue21Click, and the target
        // has to be followed in the table from there.
        qWarning("example %s: %s", verweis.handler, fehler.what());
    }
}

} // namespace

// Gives other code a read-only view of the whole table in its written order, gallery wrappers
// first, then stubs, then direct menu items.
std::span<const TBeispielverweis> Beispielverweise()
{
    // The span copies nothing and takes its length from the array, so a new row shows up without a
    // count to adjust. The array has static storage, which keeps the view and pointers to its rows
    // valid while the program runs.
    return kVerweise;
}

// Finds the row whose own handler has this name; the target column is not searched. Null is an
// ordinary answer, not a failure: Rose3Click has a row, while its target Rose2Click has none, and
// that null is what tells the callers that the end of a chain is reached.
const TBeispielverweis *GibBeispielverweis(const QString &handler)
{
    // A linear search in table order with an exact, case-sensitive comparison, so hue21Click and
    // Hue21Click would be different names. If a handler were entered twice, the first row would
    // win and the second could not be reached by name. Binding by reference matters, because the
    // address of the row itself is returned.
    for (const TBeispielverweis &v : kVerweise)
        if (handler == QLatin1String(v.handler))
            return &v;
    // No row has this handler. The name may still be that of an example, which only
    // `GibVerweisziel` checks, through `GibBeispiel`.
    return nullptr;
}

// Follows the targets from the given row to the name of an example and returns that name, or an
// empty string if the chain ends at a name the library does not know. The setup functions use the
// empty result to leave a row out, and `FuehreBeispielverweisAus` uses it to load nothing. The
// frame flag plays no part here.
QString GibVerweisziel(const TBeispielverweis &verweis)
{
    // A pointer is used because it moves on from row to row, while the caller's row stays as it
    // is.
    const TBeispielverweis *v = &verweis;
    // A stub may name another stub (hue21 > Hue2 > SpeedButton276); the table has no loops,
    // the bound only guards against one written by mistake.
    for (int schritt = 0; schritt < 8; ++schritt) {
        // For hue21Click the first pass reads Hue2Click, which has a row of its own. The second
        // pass reads SpeedButton276Click, which has none, so that is the name checked against the
        // library.
        const QString ziel = QLatin1String(v->ziel);
        // The table is asked before the library, so a name that is both a handler here and an
        // example is followed as a handler first. The one exception is a row that names itself,
        // handled in the next step.
        const TBeispielverweis *weiter = GibBeispielverweis(ziel);
        // The chain ends in two cases: the target has no row, or the row points to itself. The
        // second is a regular entry: freifall1Click has freifall1Click as its target, meaning the
        // example of that very name. Without the comparison such a row would go round until the
        // bound and come back empty, and its menu item would never be connected.
        if (!weiter || weiter == v)
            return GibBeispiel(ziel) ? ziel : QString();
        // Only a different row gets here, so each pass moves one link further. With the bound of
        // eight, a chain may consist of up to eight rows, counting the starting one; the eighth
        // must already name the example.
        v = weiter;
    }
    // Reached only when eight rows have been read without an end, as with two rows naming each
    // other. The empty name makes the callers treat this like an unknown example.
    return {};
}

// Runs the example behind a row and tells whether it was loaded. It walks the chain twice: first
// to collect the frame flag from the rows, then through `GibVerweisziel` to get the name. False
// covers several cases alike: no known example at the end of the chain, or a load that was
// declined. Exceptions from loading are not caught here; `FuehreSicherAus` does that for menu and
// gallery callbacks.
bool FuehreBeispielverweisAus(const TBeispielverweis &verweis, QObject *Sender)
{
    // A wrapper keeps its frame around whatever it runs; the stubs it passes hand the sender on.
    bool rahmen = false;
    // Starts at the given row itself, so its own flag counts even if its target has no row, which
    // is the case for the gallery wrappers.
    const TBeispielverweis *v = &verweis;
    // Ends when a target has no row, or after eight passes. Unlike `GibVerweisziel`, this loop has
    // no check for a row naming itself: Abi11Click finds its own row again and is read eight
    // times. That changes nothing, since the flag is only ever combined with itself, but it means
    // the bound is needed here in normal use and must not be removed.
    for (int schritt = 0; v && schritt < 8; ++schritt) {
        // Once set, the flag stays set. A wrapper with the frame that points to a stub without it
        // still loads with the frame, and so does a stub without it that leads to a wrapper.
        // hue21Click and Hue2Click both have false, so that chain runs without asking for the
        // frame.
        rahmen = rahmen || v->rahmen;
        // Becomes null as soon as the target is not a handler in the table, and the loop condition
        // then ends the walk before the pointer is used again.
        v = GibBeispielverweis(QLatin1String(v->ziel));
    }
    // The name has to come from this second walk and not from the pointer above, which is null
    // after an ordinary chain and no longer says which row was the last.
    const QString ziel = GibVerweisziel(verweis);
    // The empty check comes first so that `LadeBeispiel` is never called without a name. The
    // sender is passed on as received, however many stubs lie between. The flag goes into the
    // parameter for gallery steps, so menu rows marked with the frame are loaded in the same way
    // as a gallery step.
    return !ziel.isEmpty() && LadeBeispiel(ziel, Sender, rahmen);
}

// Connects the popup items named in the table to their examples. The items are looked up by name,
// so they must exist in their menus by the time each lookup is made. Names are resolved here
// outside the guard of `FuehreSicherAus`, so an exception raised while resolving goes to the
// caller of this function.
void VerbindeBeispielverweise(TForm1 &f)
{
    // A row can serve both setup functions: Rose3Click is connected here through its item and in
    // `TrageVerweisgalerienEin` through its gallery number. Neither depends on the other having
    // run.
    for (const TBeispielverweis &v : kVerweise) {
        // The first character is tested, so a row without an item must hold an empty string, never
        // a null pointer. Winkel3Click is such a row: it has only a gallery place. The second test
        // leaves items alone whose chain does not end at a known example, so no click is bound to
        // a load that cannot happen.
        if (!*v.punkt || GibVerweisziel(v).isEmpty())
            continue;
        // Looked up anew for each row, because neighbouring rows may belong to different popups:
        // ph7Click belongs to PopupMenu2 and ph7nClick to PopupMenu4, though both load the same
        // example.
        QMenu *menue = Menue(f, v.menue);
        // The search is limited to the row's own menu, not the whole window. The item name is
        // often the handler name without "Click", but not by rule, so the column has to be filled
        // in separately for a new row.
        QAction *a = GibElement<QAction>(menue, QLatin1String(v.punkt));
        // The callback runs long after this loop has ended. It keeps the address of the table row,
        // which has static storage, and so depends on nothing that belongs to this call.
        const TBeispielverweis *verweis = &v;
        // The item is marked only after the connection is reported as made, and it is not touched
        // otherwise. The property holds the resolved example, not the row's direct target: for
        // hue21 that is SpeedButton276Click and not Hue2Click. The callback captures the row
        // instead of this name, because the row also carries the frame flag and the handler name
        // for the warning.
        if (VerbindeBeispielpunkt(a, [verweis](QObject *Sender) { FuehreSicherAus(*verweis, Sender); }))
            a->setProperty("beispiel", GibVerweisziel(v));
    }
}

// Puts a callback into the gallery slot of each row that has a counter and a known example. It
// needs no window, since a slot is addressed by counter name and number alone.
void TrageVerweisgalerienEin()
{
    // Slots are filled by the number in the row, not by the row's position, so the order of the
    // table does not affect the order in the gallery. YinYang1Click stands far below Achteck2Click
    // (4) but takes place 6 of the same counter.
    for (const TBeispielverweis &v : kVerweise) {
        // Stubs and plain menu items have an empty counter and number 0 and are left out here. A
        // number without a row is not touched either: the table has no entry for 5 of "merktagg".
        if (!*v.zaehler || GibVerweisziel(v).isEmpty())
            continue;
        // As with the menu items, the slot keeps a pointer into the static table, which outlives
        // this call.
        const TBeispielverweis *verweis = &v;
        // `SetzeGalerieplatz` ignores an unknown counter or a number out of range, so a mistyped
        // row yields no error, just a missing gallery step. The frame is not added here: it comes
        // from the row's flag, which is true in every row with a counter, and a new gallery row
        // must set it as well.
        SetzeGalerieplatz(QLatin1String(v.zaehler), v.nummer,
                          [verweis](QObject *Sender) { FuehreSicherAus(*verweis, Sender); });
    }
}
