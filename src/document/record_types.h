// The record types of the document (unit Typen): plain value types whose assignment copies
// every field, strings included. Integer fields are qint32, Real and Double fields double,
// Extended fields long double, Boolean fields bool, texts QString, colours TColor ($00BBGGRR)
// and font-style sets TFontStyles (one byte in documents).
#pragma once

#include "document/ranged_array.h"
#include "platform/core/color.h"
#include "platform/core/font_styles.h"
#include "platform/core/rect.h"

#include <QList>
#include <QString>

#include <cstdint>

// Font of a caption.
struct TSchrift
{
    QString name;
    TColor color = 0;
    qint32 size = 0;
    TFontStyles style = 0;
    bool operator==(const TSchrift &) const = default;
};

// A 2D point; also the corner record inside figures, polygons and circles.
struct TPunkte
{
    QString xStr, yStr, Text;
    qint32 fuell = 0, Ort = 0, art2 = 0;
    TColor Farbe = 0, Farbe2 = 0;
    TSchrift SchriftReserv;
    bool merke = false, merkgegenwinkel = false;
    qint32 id = 0;
    double winkelP = 0, laengeP = 0;
    bool punktgezeichnet = false; // drawing flag; not stored
    bool operator==(const TPunkte &) const = default;
};

// A 3D point.
struct TPunkte3D
{
    QString xStr, yStr, zStr, Text;
    qint32 fuell = 0, Ort = 0, Ort1 = 0, art2 = 0;
    TColor Farbe = 0, Farbe2 = 0;
    TSchrift SchriftReserv;
    bool merke = false, merkgegenwinkel = false;
    qint32 id = 0;
    double winkelP = 0, laengeP = 0;
    bool punktgezeichnet = false;
    long double x = 0, y = 0, z = 0;
    double x2D = 0, y2D = 0;
    qint32 Anzeige3D = 0;
    bool SchnittpunktKoordinatenebene = false, Linie_in_Koordinatenebene = false,
         sichtbar = false, sichtbar2 = false, sichtbar_vor_x2x3 = false, punktok = false,
         ausblenden = false, geaendert = false, weg = false;
    qint32 Koordinatenlinienmode = 0;
    TColor Koordinatenlinienfarbe = 0, Koordinatenlinienfarbe_weg = 0, Reservec = 0;
    qint32 Koordinatenlinienstaerke = 0, ReserveI = 0;
    bool ReserveB = false;
    double ReserveR = 0;
    bool operator==(const TPunkte3D &) const = default;
};

// A free text label or an axis caption.
struct TBeschrift
{
    QString Text;
    double ortx = 0, orty = 0, kortx = 0, korty = 0;
    TSchrift Schrift;
    bool vorne = false, verschiebbar = false;
    TColor Farbe1 = 0, Farbe2 = 0, Farbe3 = 0;
    qint32 Rahmen = 0, Art = 0, id = 0;
    bool operator==(const TBeschrift &) const = default;
};

// A vertical line x = c.
struct TGerade
{
    QString xgleichStr, yvonStr, ybisStr, xvonStr, xbisStr;
    TColor Farbe = 0;
    qint32 Art = 0, Gestrichelt = 0, id = 0;
    bool outside = false; // not stored
    bool operator==(const TGerade &) const = default;
};

// An area between two graphs or a graph and the x-axis.
struct TFlaeche
{
    qint32 zwischen = 0, und = 0;
    QString vonxStr, bisxStr, BeschriftReserv;
    TColor Farbe = 0;
    bool Art = false;
    TSchrift SchriftReserv;
    qint32 id = 0;
    bool operator==(const TFlaeche &) const = default;
};

// A circle; kept only in documents.
struct TKreis
{
    QString Mitte, Radius, links, oben, rechts, unten, Text;
    TColor Farbe = 0;
    qint32 Art = 0, gefuellt = 0, Gestrichelt = 0;
    TPunkte Punkt;
    TSchrift Schrift;
    TColor Farbe2 = 0;
    double r = 0, t = 0, x = 0, y = 0, z = 0;
    qint32 id = 0;
    bool operator==(const TKreis &) const = default;
};

// General-purpose record (circles and ellipses, second equations, axis settings).
struct TReserve
{
    bool unten = false, c = false;
    qint32 Art = 0, j = 0, m = 0, n = 0, k = 0;
    double r = 0, t = 0, x = 0, y = 0, z = 0;
    QString rechts, oben, mitte, Radius;
    TSchrift Schrift;
    TColor Farbe = 0, Farbe2 = 0;
    qint32 id = 0;
    bool kreisgezeichnet = false; // drawing flag; not stored
    bool operator==(const TReserve &) const = default;
};

// One entry of the order of points along a 3D line.
struct TReihenfolge
{
    qint32 Punkt = 0, strecke = 0;
    long double x1 = 0; // sort key
    bool operator==(const TReihenfolge &) const = default;
};

// One section of a 3D figure.
struct TAbschnitt
{
    TArray<TPunkte3D, 0, 2> PunktAbschnitt;
    qint32 Art = 0;
    bool sichtbar = false, sichtbar2 = false, sichtbar_vor_x2x3 = false,
         soll_gezeichnet_werden = false;
    qint32 typ1 = 0, typ2 = 0;
    bool mittelpunktdrin = false;
    bool operator==(const TAbschnitt &) const = default;
};

// One kind of ball in the urn.
struct TKugel
{
    qint32 Anzahl = 0;
    TColor Farbe = 0;
    QString Text;
    bool TextQuer = false, TextWeiss = false;
    bool operator==(const TKugel &) const = default;
};

// One simulated path of the urn tree; not stored.
struct TSimulation
{
    double wk = 0;
    bool ok = false;
    qint32 Treffer = 0;
    bool operator==(const TSimulation &) const = default;
};

// One node of a tree diagram.
struct TKnoten
{
    qint32 Stufe = 0, Nummer = 0, Mutter = 0; // Nummer: not stored
    bool zeichneok = false, ok1 = false, ok2 = false, ok3 = false;
    TColor Farbe = 0, FarbeRand = 0, FarbePfad = 0, Farbereserve = 0;
    QString Text, Text1, Text2, Bruch1, Bruch2;
    bool TextQuer = false, TextWeiss = false, Rechteck = false;
    qint32 Anzahlkinder = 0; // not stored
    TRect KRect;             // not stored
    qint32 ReserveInteger = 0;
    bool operator==(const TKnoten &) const = default;
};

// The current document file; not stored.
struct TDatei
{
    QString name;     // file name without folder
    QString Pfad;     // folder with trailing separator
    QString filename; // full path
    bool direkt = false;    // the next save writes to filename without a dialog
    bool unbenannt = false; // the document has no file of its own
    bool ausset = false;    // a template document
    bool operator==(const TDatei &) const = default;
};

// A two-point figure: segment, line, ray or vector.
struct TFigur
{
    QString xgleichStr, yvonStr, ybisStr, xvonStr, xbisStr;
    TColor Farbe = 0;
    qint32 Art = 0, Gestrichelt = 0;
    TPunkte Punkt1, Punkt2, Punkt3, punkt4, punkt5, Punkt6, Punkt7;
    TSchrift Schrift;
    TColor Farbe2 = 0;
    qint32 gefuellt = 0;
    QString Beschrift;
    qint32 Mode = 0;
    double r = 0, t = 0, x = 0, y = 0, z = 0;
    qint32 id = 0;
    bool liniegezeichnet = false; // drawing flag; not stored
    bool geaendert = false;       // the entry is in use
    bool operator==(const TFigur &) const = default;
};

// A polygon, polyline, triangle, quadrilateral, angle or arc.
struct TVieleck
{
    QString xgleichStr, yvonStr, ybisStr, xvonStr, xbisStr;
    TColor Farbe = 0, Farbe2 = 0, Farbe3 = 0, Farbe4 = 0, Farbe5 = 0, Farbe6 = 0, Farbe7 = 0,
           Farbe8 = 0, Farbe9 = 0;
    qint32 Art = 0, ArtDiag = 0, Gestrichelt = 0, gefuellt = 0, winkelgefuellt = 0,
           winkelgefuellt2 = 0, Mode = 0, autoradius = 0, zeigschenkel1 = 0, zeigschenkel2 = 0,
           autoschenkel = 0;
    double r = 0, tt = 0, x = 0, y = 0, z = 0, radius = 0;
    qint32 id = 0, ecken = 0;
    TArray<TPunkte, 1, 12> Punkt;   // corners
    TArray<TPunkte, 1, 12> Winkel;
    TArray<TPunkte, 1, 12> Winkel2;
    TArray<TPunkte, 1, 16> Linie;
    TArray<QString, 0, 12> Beschriftung; // element 0 is not stored
    QString Beschrift;
    TSchrift Schrift, Schrift2, Schrift3, Schrift4;
    bool Figurgezeichnet = false, diag1 = false, diag2 = false;
    bool geaendert = false; // the entry is in use
    bool operator==(const TVieleck &) const = default;
};

// A 3D figure from segment to plane.
struct TFigur3D
{
    QString xgleichStr, yvonStr, ybisStr, xvonStr, xbisStr;
    TColor Farbe = 0;
    qint32 Art = 0, Gestrichelt = 0;
    TArray<TPunkte3D, 1, 14> Punkt;
    TSchrift Schrift;
    TColor Farbe2 = 0;
    qint32 gefuellt = 0;
    QString Beschrift, Beschrift2, Beschrift3, Beschrift4, beschriftReserve;
    qint32 Mode = 0;
    double r = 0, tneu = 0, x = 0, y = 0, z = 0;
    qint32 id = 0;
    bool liniegezeichnet = false; // not stored
    TArray<TReihenfolge, 0, 7> Reihenfolge;
    TArray<TReihenfolge, 0, 7> ReihenfolgeDreieck;
    bool fertig = false;
    TArray<TAbschnitt, 0, 7> Abschnitt;
    qint32 zuzeichnen = 0;
    bool linieok = false, punktegleich = false, durchstossauto = false;
    bool geaendert = false; // of the first record of a slot: the slot is in use
    qint32 combobox2itemindex = 0;
    double na = 0, nb = 0, nc = 0, nd = 0; // plane coefficients
    TColor Farbe3 = 0;
    qint32 AussenGestrichelt = 0, res1 = 0, res2 = 0, Koordinatenlinienmode = 0;
    TColor FlaecheNichtSichtbarFarbe = 0, LinieNichtSichtbarFarbe = 0,
           Koordinatenlinienfarbe = 0, Koordinatenlinienfarbe_weg = 0, Reservec = 0;
    qint32 Koordinatenlinienstaerke = 0;
    bool weg = false, komplettweg = false;
    qint32 Reservei = 0;
    bool ReserveB = false;
    double ReserveR = 0;
    bool operator==(const TFigur3D &) const = default;
};

// The stored form of one function slot. Element i of Vvon .. Vakut holds parameter i.
struct TFunktionSpeicher
{
    double Tbis = 0, Tstep = 0, Tvon = 0, Takut = 0;
    TArray<double, 1, 10> Vvon, Vbis, Vstep, Vakut;
    qint32 Modus = 0;
    double Xbis = 0, Xvon = 0;
    QString Gleichung, Zustand;
    TColor Farbe = 0, Farbe2 = 0, Farbe3 = 0;
    qint32 Staerke = 0;
    double xStep = 0, ybis = 0, ystep = 0, yvon = 0, abis = 0, astep = 0, avon = 0, bbis = 0,
           bstep = 0, bvon = 0, cbis = 0, cstep = 0, cvon = 0;
    qint32 mode = 0, id = 0;
    bool checked = false;
    TColor ColorHigh = 0, ColorLow = 0, ColorReserve = 0, ColorMid = 0;
    bool zweifarbenchecked = false;
    double SGauge1value = 0;
    qint32 TrackbarFposition = 0;
    bool NatSplineLinks = false, NatSplineRechts = false;
    double NatSplineAbLinks = 0, NatSplineAbRechts = 0;
    bool checkBeschrift = false;
    QString Beschrift1, Beschrift2;
    TColor EditQualitaetFontColor = 0, EditNaehFontColor = 0;
    QString EditQualitaetText, EditNaehText, fukkstr;
    qint32 tabset2tabindex = 0, tabsetVtabindex = 0, TrackbarSplinePosition = 0,
           StellItemIndex = 0, DezimalItemIndex = 0;
    bool checkbox1checked = false, checkbox2checked = false, stellenchecked = false,
         dezimalechecked = false;
    QString SEdit1text, SEdit2text, xWP, yWP, y0_LogText, k_LogText, S_logtext, Sber_logtext;
    bool operator==(const TFunktionSpeicher &) const = default;
};

// State of the graph window.
struct GraphikSpeicher
{
    qint32 u1 = 0, u2 = 0, v1 = 0, v2 = 0, TrackBar1Position = 0, TrackBar2Position = 0,
           TrackbarReserve = 0;
    double faktor = 0, faktory = 0, Reserve1 = 0;
    QString Edit1Text, Edit2Text, ComboBox1Text, Combobox2Text, linienmodus, Reserve;
    bool CheckBox1checked = false, CB4checked = false, CB2checked = false, CB3checked = false,
         reserve2 = false, Bool1 = false, Bool2 = false, Bool3 = false;
    QString Text1, text2, text3, text4, text5, text6, text7, text8, text9, text10;
    qint32 Int1 = 0, Int2 = 0, Int3 = 0, Int4 = 0, Int5 = 0;
    bool operator==(const GraphikSpeicher &) const = default;
};

// State of the main window. Int3 holds the selected page of the stochastics page control.
struct Form1Speicher
{
    QString EvonxText, EbisxText, EvontText, EbistText, EsteptText, Edit1Text, Edit2Text,
        Edit3Text, EditErgebnisText, Combobox1Text, Reserve1, Reserve2;
    bool Bool1 = false, Bool2 = false, Bool3 = false;
    QString Text1, text2, text3, text4, text5, text6, text7, text8, text9, text10;
    qint32 Int1 = 0, Int2 = 0, Int3 = 0, Int4 = 0, Int5 = 0;
    bool operator==(const Form1Speicher &) const = default;
};

// The first record of every document.
struct Alles
{
    GraphikSpeicher GraphikSp;
    Form1Speicher Form1Sp;
    qint32 aktivSp = 0; // number of the current function row
    bool operator==(const Alles &) const = default;
};

// Modes and colours of the 3D coordinate lines and areas.
struct GraphikSpeicherNeu10
{
    qint32 Koordinatenlinienmode = 0, Flaechenmode = 0;
    TColor Flaechex12Farbe = 0, Flaechex23Farbe = 0, Flaechex13Farbe = 0,
           FlaecheNichtSichtbarFarbe = 0, LinieNichtSichtbarFarbe = 0,
           Koordinatenlinienfarbe = 0, Koordinatenlinienfarbe_weg = 0;
    qint32 ReserveI = 0;
    bool ReserveB = false;
    double ReserveR = 0;
    bool operator==(const GraphikSpeicherNeu10 &) const = default;
};

// Settings of a 3D view. reserv[0] holds the kind of the 3D module's view in Plot3dSpeicher2.
struct TPlot3DSpeicher
{
    qint32 Boundboxstyle = 0;
    QString CaptionX, CaptionY, CaptionZ;
    qint32 CentX = 0, CentY = 0, ColorCodingMode = 0;
    TColor ColorBakGnd = 0, ColorCubeFacehigh = 0, ColorCubeFaceLow = 0, ColorCubeFrame = 0,
           ColorCubeHidLin = 0, ColorFrame = 0, ColorHigh = 0, ColorLow = 0, ColorMesh = 0,
           ColorMid = 0, ColorxCoords = 0, ColoryKoords = 0, ColorzKoords = 0, ColorReserv = 0;
    double Magnification = 0, ColorScalehigh = 0, ColorScaleLow = 0;
    qint32 DecPlaceX = 0, DecPlaceY = 0, DecPlaceZ = 0, Framestyle = 0, Height = 0, Width = 0,
           Top = 0, Left = 0, LabDistX = 0, LabDisty = 0, LabDistZ = 0, MinTickX = 0,
           MinTickY = 0, MinTickZ = 0, meshkind = 0, MouseAction = 0;
    bool meshvisible = false, visibleXCoords = false, visibleyCoords = false,
         visibleZCoords = false;
    double RangeXHigh = 0, RangeXlow = 0, RangeyHigh = 0, Rangeylow = 0, RangezHigh = 0,
           Rangezlow = 0, RangeXHighAnzeige = 0, RangeXlowAnzeige = 0, RangeyHighAnzeige = 0,
           RangeylowAnzeige = 0, RangezHighAnzeige = 0, RangezlowAnzeige = 0;
    QString RangeXHighS, RangeXlowS, RangeyHighS, RangeylowS, RangezHighS, RangezlowS;
    double ScaleFactX = 0, ScaleFactY = 0, ScaleFactZ = 0, ViewAngleX = 0, ViewAngleZ = 0;
    qint32 Trackbarvposition = 0, Trackbarzposition = 0, Trackbarzhochposition = 0,
           TrackbarFposition = 0;
    bool Rot3DBdown = false, zweifarbenchecked = false;
    qint32 XRes = 0, Yres = 0;
    QString AxNamex, AxNamey, Axnamez;
    qint32 AxSize = 0, BoundBoxsize = 0;
    TSchrift Font;
    bool Isometric = false;
    double Originx = 0, originy = 0, originz = 0;
    bool showaxes = false;
    TFontStyles TextFontstyle = 0;
    qint32 TextMarkSize = 0, rotzahl = 0;
    TArray<qint32, 0, 4> reserv;
    TArray<QString, 0, 4> resString;
    TArray<double, 0, 4> resDouble;
    bool OhneGitter3Ddown = false, GrossesGitter3ddown = false, NormalesGitter3Ddown = false,
         KleinesGitter3Ddown = false, NormaleLinien3Ddown = false, KleineLinien3Ddown = false,
         würfel3Dchecked = false, farbig3dchecked = false, Skaliert3Dchecked = false,
         Vorhang3Dchecked = false;
    bool operator==(const TPlot3DSpeicher &) const = default;
};

// The values of one data set: entry 0 is unused, entries 1..n hold the pairs in xStr, yStr.
using TPunkteDynArray = QList<TPunkte>;

// One data set.
struct TDatenRecord
{
    TPunkteDynArray Punkt;
    TColor PunktFarbe = 0;
    qint32 PunktForm = 0; // marker 0..5
    double PunktSplineSmoothingFactor = 0;
    bool PunktZeigeDat = false, SplineNaturalN = false, SplineNatural1 = false;
    double SplineDerivY1 = 0, SplineDerivYN = 0;
    qint32 AnzahlDaten = 0;
    TColor HistoFarbe = 0;
    TArray<TColor, 0, 20> HistoFarbArray;
    qint32 HistoForm = 0, HistoMuster = 0;
    double HistoBreite = 0;
    qint32 DreiD = 0;
    bool Histotransparent = false, HistoNur = false, Einfarbig = false;
    qint32 Farbwiederholung = 0, Startfarbe = 0;
    TColor Linienfarbe = 0;
    qint32 Liniendicke = 0;
    bool LinienZeige = false;
    qint32 AchsGItemindex = 0;
    bool operator==(const TDatenRecord &) const = default;
};

// One dynamic array of nodes per stage of a tree.
using TKnotenDynarray = QList<QList<TKnoten>>;

// A probability tree: the urn tree or the free tree of the designer.
struct TBaumDiagramm
{
    qint32 AnzahlKisten = 0, summe = 0, Stufen = 0;
    double startlinksy = 0, startlinksx = 0, startobeny = 0, startobenx = 0, schrittx = 0,
           schritty = 0, radx = 0, rady = 0;
    TArray<TKugel, 1, 10> Kugel;
    bool MitZurueckLegen = false, waagerecht = false;
    QString Pfade1, Pfade2, Pfade3;
    TColor PfadeFarbe1 = 0, PfadeFarbe2 = 0, PfadeFarbe3 = 0;
    bool CheckPfade1 = false, CheckPfade2 = false, CheckPfade3 = false, Urneninhalt = false,
         WKPfad = false, Ergebnistupel = false, WKErgebnis = false, WKErgebnisProzent = false,
         Nummer = false, schwarz = false, transparent = false, relh = false, absh = false,
         aktuellerPfad = false;
    qint32 Simulationsversuche = 0, AnzahlPfade = 0, Stufeindex = 0, Knotenindex = 0;
    TArray<qint32, 0, 12> KnotenjeStufe;
    TKnotenDynarray Knoten;
    QList<QList<qint32>> Pfadfeld; // [stage][path], derived: not stored
    qint32 Pfadegesamt = 0;
    QList<TSimulation> WKArray;
    qint32 MaxwertArr = 0, DickePfad = 0, DickeKnoten = 0;
    TSchrift SchriftPfad, SchriftKnoten;
    bool alleK = false, alleP = false;
    qint32 pfadwaagerecht = 0;
    bool pfadwaag = false;
    bool operator==(const TBaumDiagramm &) const = default;
};

using TBerPunkteArray = QList<double>;
using THistoFarbArray = QList<qint32>;

// One distribution of the stochastics pages.
struct TBerDatenRecord
{
    bool aktuell = false;
    qint32 nBer = 0;
    double pBer = 0, Sigma = 0, mue = 0;
    QString FunkNormal;
    qint32 FunkNummer = 0;
    bool ZeigeFunk = false;
    TArray<TColor, 1, 6> PunktFarbe;
    qint32 PunktForm = 0;
    bool PunktZeigeDat = false;
    TArray<bool, 1, 5> checkbereich;
    TArray<TColor, 1, 6> HistoFarbe;
    qint32 HistoForm = 0, HistoMuster = 0;
    bool HistoTransparent = false, normiert = false, summiert = false, korrektur = false;
    TBerPunkteArray BerPunkte, Bersumme; // not stored
    THistoFarbArray HistoFarbArray;      // not stored
    bool aktualisiere = false;           // not stored
    qint32 k1 = 0, k2 = 0, Normalmodus = 0;
    double xNormPhi1 = 0, xNormPhi2 = 0, xNormPhi3 = 0, xNormPhi4 = 0, xNorm1 = 0, xNorm2 = 0,
           xNorm3 = 0, xNorm4 = 0, mueNorm = 0, sigmanorm = 0, yNormPhi1 = 0, yNormPhi2 = 0,
           yNormPhi3 = 0, yNormPhi4 = 0, yNorm1 = 0, yNorm2 = 0, yNorm3 = 0, yNorm4 = 0,
           k1Norm = 0, k2Norm = 0;
    bool Korrektur05 = false, pluseineStelle = false, pluseineStellebino = false,
         normiertnorm = false, summiertnorm = false;
    double k1Standard = 0, k2Standard = 0;
    TArray<bool, 1, 3> checkBereichNorm;
    TArray<TColor, 1, 3> HistoFarbeNorm;
    TArray<bool, 1, 3> checkSenkrechtNorm;
    TArray<TColor, 1, 3> SenkrechtFarbeNorm;
    TColor FarbeKurve = 0;
    qint32 StaerkeKurve = 0, Tabset3tabindex = 0;
    bool ZeigeFunkchecked = false, ZeigeBeschrift = false;
    qint32 DreiD = 0, testart = 0;
    double alpha = 0, beta = 0;
    qint32 Testgenau = 0;
    bool p0oderp1 = false;
    bool operator==(const TBerDatenRecord &) const = default;
};

// The shared construction state of the interactive tools; never stored.
struct TFlagge
{
    double x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0, x5 = 0, x6 = 0, x7 = 0,
           x8 = 0, y6 = 0, y5 = 0, y7 = 0, y8 = 0, radius = 0, m = 0, m2 = 0, b = 0, b2 = 0,
           x1Null = 0, x1NullB = 0, z = 0, x2B = 0, x3B = 0, x2D = 0, y2D = 0, x22D = 0,
           y22D = 0, x42 = 0, y42 = 0, x52 = 0, x62 = 0, y62 = 0, y52 = 0, xZus = 0, yZus = 0,
           x2Zus = 0, y2Zus = 0, x3Zus = 0, y3Zus = 0, winkel1Zus = 0, winkel2Zus = 0,
           winkel3Zus = 0, winkel1 = 0, winkel2 = 0, winkel3 = 0, winkel4 = 0, winkel5 = 0,
           winkel6 = 0, winkel7 = 0, winkel8 = 0, a = 0, c = 0, a2 = 0, c2 = 0;
    QString xs, ys, x2s, y2s, x3s, y3s, x4s, y4s, x5s, y5s, x6s, y6s, x7s, y7s, x8s, y8s,
        radiuss, winkel1s, winkel2s, winkel3s, winkel4s, winkel5s, winkel6s, winkel7s,
        winkel8s, merks, merks2;
    qint32 drin = 0, ecken = 0, x1merk = 0, y1merk = 0;
    bool linksrum = false;
    qint32 richtung = 0;
    TArray<TColor, 0, 5> Farbe;  // part colours by part index
    TArray<TColor, 0, 5> BFarbe; // fill colours by part index
    qint32 dreieckOK = 0, viereckOK = 0, fall = 0;
    bool zeichne_Fahne_nochmal = false;
    bool operator==(const TFlagge &) const = default;
};

// A ring of 20 remembered fractal settings; never stored. Position p of AlleFunktionenMerk
// holds the nine fractal function records, indexed like Funktionsspeicher 41..49.
struct TMerkRecord
{
    qint32 gespeichert = 0; // position 1..20 of the latest entry
    bool restore = false;
    TArray<qint32, 1, 20> ItemindexMerk5, ItemindexMerk6, ItemindexMerk7, ItemindexMerk8;
    TArray<bool, 1, 20> ok;
    TArray<qint32, 1, 20> aktivmodeMerk;
    TArray<TArray<TFunktionSpeicher, 41, 49>, 1, 20> AlleFunktionenMerk;
    bool operator==(const TMerkRecord &) const = default;
};

// Array types of the document.
using TFunktionenArray = TArray<TFunktionSpeicher, 0, 50>;
using TBeschriftungsArray = TArray<TBeschrift, 1, 36>;
using TBeschriftAchsArray = TArray<TBeschrift, 1, 10>;
using TGeradeArray = TArray<TGerade, 1, 20>;
using TPunkteArray = TArray<TPunkte, 1, 100>;
using TFlaechenArray = TArray<TFlaeche, 1, 14>;
using TReserveArray = TArray<TReserve, 1, 16>;
using TKreisArray = TArray<TKreis, 1, 25>;
using TZweipunktArray = TArray<TFigur, 1, 160>;
using TMehrpunktArray = TArray<TVieleck, 0, 49>;
using TPunkte3DArray = TArray<TPunkte3D, 1, 30>;
// 140 slots of five records: record 1 is the figure, records 2..5 its derived parts.
using TZweipunkt3DArray = TArray<TArray<TFigur3D, 1, 5>, 1, 140>;
using TDatenarray = TArray<TDatenRecord, 0, 3>;
using TBerDatenarray = TArray<TBerDatenRecord, 1, 6>;
