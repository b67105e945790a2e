// The document globals. Everything a document file stores lives in one TDokument instance,
// Dokument; each stored global is also reachable under its own name (Funktionsspeicher,
// Punkte, Figuren, ...), a reference into Dokument. The globals that are never stored
// (Flagge, Datei, ...) stand beside it.
#pragma once

#include "document/record_types.h"

// Every global a document file stores.
struct TDokument
{
    Alles AllesSp; // window state of the document
    // Element 0 = the current function at the time of saving, 1..12 the function rows,
    // 41..43 the fractal formulas; checked of 44 marks a document saved from the fractals.
    TFunktionenArray Funktionsspeicher;
    TFunktionenArray Raumfunktionen; // function slots of the 3D module
    TBeschriftungsArray Beschriftungen;
    TBeschriftAchsArray Achsenbeschriftungen;
    TGeradeArray Senkrechten;
    TPunkteArray Punkte; // 11..20 are the centres of the circles 1..10
    TFlaechenArray Flaechen;
    TReserveArray Ellipsen;          // circles and ellipses 1..10
    TKreisArray Kreise;              // stored and read; no other use
    TZweipunktArray Figuren;         // groups of 20: segments, lines, rays, vectors
    TMehrpunktArray Vielecke;        // arcs, angles, quadrilaterals, polygons, triangles
    TReserveArray Zweitgleichungen;  // mitte of 1..9: second equation of rows 1..9
    TPlot3DSpeicher Plot3dSpeicher;  // the surface plot z = f(x,y)
    TPlot3DSpeicher Plot3dSpeicher2; // the 3D module's viewer
    TPlot3DSpeicher Plot3dSpeicher3; // only saved, read and reset
    TPunkte3DArray Punkte3D;
    TZweipunkt3DArray Figuren3D;
    GraphikSpeicherNeu10 Koordinatenfarben;
    TDatenarray Datensaetze; // data sets A..D
    TBaumDiagramm Baumdiagramm;  // the urn tree
    TBaumDiagramm Baumdiagramm2; // the designer tree
    TBerDatenarray BerDaten;
    TReserveArray Achsenreserve; // settings of the 2D axes in 13..16
    bool StochAchsenAnpassen = false;
    qint32 StochSigmaBreite = 0; // 3 or 5
    bool ReserveBool1 = false;
    bool ReserveBool2 = false;
    qint32 Datenseite = 0; // page 0..3 of the data module

    bool operator==(const TDokument &) const = default;
};

// The document of the running program.
extern TDokument Dokument;

inline Alles &AllesSp = Dokument.AllesSp;
inline TFunktionenArray &Funktionsspeicher = Dokument.Funktionsspeicher;
inline TFunktionenArray &Raumfunktionen = Dokument.Raumfunktionen;
inline TBeschriftungsArray &Beschriftungen = Dokument.Beschriftungen;
inline TBeschriftAchsArray &Achsenbeschriftungen = Dokument.Achsenbeschriftungen;
inline TGeradeArray &Senkrechten = Dokument.Senkrechten;
inline TPunkteArray &Punkte = Dokument.Punkte;
inline TFlaechenArray &Flaechen = Dokument.Flaechen;
inline TReserveArray &Ellipsen = Dokument.Ellipsen;
inline TKreisArray &Kreise = Dokument.Kreise;
inline TZweipunktArray &Figuren = Dokument.Figuren;
inline TMehrpunktArray &Vielecke = Dokument.Vielecke;
inline TReserveArray &Zweitgleichungen = Dokument.Zweitgleichungen;
inline TPlot3DSpeicher &Plot3dSpeicher = Dokument.Plot3dSpeicher;
inline TPlot3DSpeicher &Plot3dSpeicher2 = Dokument.Plot3dSpeicher2;
inline TPlot3DSpeicher &Plot3dSpeicher3 = Dokument.Plot3dSpeicher3;
inline TPunkte3DArray &Punkte3D = Dokument.Punkte3D;
inline TZweipunkt3DArray &Figuren3D = Dokument.Figuren3D;
inline GraphikSpeicherNeu10 &Koordinatenfarben = Dokument.Koordinatenfarben;
inline TDatenarray &Datensaetze = Dokument.Datensaetze;
inline TBaumDiagramm &Baumdiagramm = Dokument.Baumdiagramm;
inline TBaumDiagramm &Baumdiagramm2 = Dokument.Baumdiagramm2;
inline TBerDatenarray &BerDaten = Dokument.BerDaten;
inline TReserveArray &Achsenreserve = Dokument.Achsenreserve;
inline bool &StochAchsenAnpassen = Dokument.StochAchsenAnpassen;
inline qint32 &StochSigmaBreite = Dokument.StochSigmaBreite;
inline bool &ReserveBool1 = Dokument.ReserveBool1;
inline bool &ReserveBool2 = Dokument.ReserveBool2;
inline qint32 &Datenseite = Dokument.Datenseite;

// Globals of the document model that no file stores.
extern TFlagge Flagge;        // construction state of the interactive tools
extern TDatei Datei;          // the current document file
extern qint32 Dokumentmodul;  // module tab 0..6 of the last document read
extern TFunktionSpeicher FunktionPuffer; // buffer of the function list
extern TKnoten KnotenDesign;  // buffer of the tree designer
extern TMerkRecord Fraktalaenderungen; // ring of the last 20 fractal settings
extern TMerkRecord MerkReserve;        // its empty reserve copy
// 0, or the free label (1..27) that the label dialog's move mode hands to the label tool.
extern int Beschriftungsnummer;
