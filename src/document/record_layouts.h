// The stored layouts of the document records: for each record type and layout, the fields in
// the order a document file holds them. Each layout is one function object that visits the
// fields with an "io" callable; the record stream runs it with a writer and with a reader, so
// every reader mirrors its writer by construction.
//
// The io object offers:
//   io(field)                      one primitive field (qint32 and TColor, bool, double,
//                                  long double, QString, TFontStyles)
//   io.liste(list, layout)         a dynamic array: a count, then the elements
// The record argument is const when writing.
#pragma once

#include "document/record_types.h"

namespace layouts {

// Visits every element of a fixed array (or the given index range of it) with layout.
template <class Io, class A, class L>
void Elemente(Io &io, A &array, L layout)
{
    // No count goes ahead of the elements, so writer and reader must see the same number of them:
    // the bounds of the array type are part of the stored format. The reference lets a reader
    // assign each element in place.
    for (auto &e : array)
        layout(io, e);
}

// Wraps the plain io call so that arrays of simple values can go through Elemente, which expects a
// callable of (io, element). The element type picks the overload of io.
inline constexpr auto Primitiv = [](auto &io, auto &v) { io(v); };

// Nested in many other layouts, so a field added or moved here shifts the bytes of all of them.
// The calls are written layouts::TSchrift because the layout object bears the same name as the
// record type.
inline constexpr auto TSchrift = [](auto &io, auto &s) {
    io(s.name);
    io(s.color);
    io(s.size);
    io(s.style);
};

// All fields except punktgezeichnet.
inline constexpr auto TPunkte = [](auto &io, auto &p) {
    // Also used inside circles, two-point figures, polygons and data sets, whose later fields move
    // if this order changes. As punktgezeichnet is left out, a point read into a fresh record has
    // that field's default value.
    io(p.xStr);
    io(p.yStr);
    io(p.Text);
    io(p.fuell);
    io(p.Ort);
    io(p.art2);
    io(p.Farbe);
    io(p.Farbe2);
    layouts::TSchrift(io, p.SchriftReserv);
    io(p.merke);
    io(p.merkgegenwinkel);
    io(p.id);
    io(p.winkelP);
    io(p.laengeP);
};

// All 40 fields.
inline constexpr auto TPunkte3D = [](auto &io, auto &p) {
    // Cannot reuse the TPunkte layout, although the fields look alike: zStr stands between yStr
    // and Text, and Ort1 follows Ort. Unlike the 2D point, this one does store punktgezeichnet.
    io(p.xStr);
    io(p.yStr);
    io(p.zStr);
    io(p.Text);
    io(p.fuell);
    io(p.Ort);
    io(p.Ort1);
    io(p.art2);
    io(p.Farbe);
    io(p.Farbe2);
    layouts::TSchrift(io, p.SchriftReserv);
    io(p.merke);
    io(p.merkgegenwinkel);
    io(p.id);
    io(p.winkelP);
    io(p.laengeP);
    io(p.punktgezeichnet);
    io(p.x);
    io(p.y);
    io(p.z);
    io(p.x2D);
    io(p.y2D);
    io(p.Anzeige3D);
    io(p.SchnittpunktKoordinatenebene);
    io(p.Linie_in_Koordinatenebene);
    io(p.sichtbar);
    io(p.sichtbar2);
    io(p.sichtbar_vor_x2x3);
    io(p.punktok);
    io(p.ausblenden);
    // The writer of the sparse point array keeps just the entries with this flag set. Points
    // nested in 3D figures are stored whatever the flag says.
    io(p.geaendert);
    io(p.weg);
    io(p.Koordinatenlinienmode);
    io(p.Koordinatenlinienfarbe);
    io(p.Koordinatenlinienfarbe_weg);
    io(p.Reservec);
    io(p.Koordinatenlinienstaerke);
    io(p.ReserveI);
    io(p.ReserveB);
    io(p.ReserveR);
};

// Serves both the general label array and the axis label array, so a change here alters the bytes
// of both.
inline constexpr auto TBeschrift = [](auto &io, auto &b) {
    io(b.Text);
    io(b.ortx);
    io(b.orty);
    io(b.kortx);
    io(b.korty);
    layouts::TSchrift(io, b.Schrift);
    io(b.vorne);
    io(b.verschiebbar);
    io(b.Farbe1);
    io(b.Farbe2);
    io(b.Farbe3);
    io(b.Rahmen);
    io(b.Art);
    io(b.id);
};

// All fields except outside.
inline constexpr auto TGerade = [](auto &io, auto &g) {
    // A reader starts from a fresh record, so outside comes back with its default value and not
    // with the one held when the line was saved.
    io(g.xgleichStr);
    io(g.yvonStr);
    io(g.ybisStr);
    io(g.xvonStr);
    io(g.xbisStr);
    io(g.Farbe);
    io(g.Art);
    io(g.Gestrichelt);
    io(g.id);
};

inline constexpr auto TFlaeche = [](auto &io, auto &f) {
    io(f.zwischen);
    io(f.und);
    io(f.vonxStr);
    io(f.bisxStr);
    io(f.BeschriftReserv);
    io(f.Farbe);
    io(f.Art);
    layouts::TSchrift(io, f.SchriftReserv);
    io(f.id);
};

inline constexpr auto TKreis = [](auto &io, auto &k) {
    // The nested Punkt uses the 2D point layout, so its punktgezeichnet is not stored here either.
    io(k.Mitte);
    io(k.Radius);
    io(k.links);
    io(k.oben);
    io(k.rechts);
    io(k.unten);
    io(k.Text);
    io(k.Farbe);
    io(k.Art);
    io(k.gefuellt);
    io(k.Gestrichelt);
    layouts::TPunkte(io, k.Punkt);
    layouts::TSchrift(io, k.Schrift);
    io(k.Farbe2);
    io(k.r);
    io(k.t);
    io(k.x);
    io(k.y);
    io(k.z);
    io(k.id);
};

// All fields except kreisgezeichnet.
inline constexpr auto TReserve = [](auto &io, auto &r) {
    // Shares many field names with TKreis but not their order: unten comes first here and sixth
    // there. The two layouts cannot be merged without changing stored bytes.
    io(r.unten);
    io(r.c);
    io(r.Art);
    io(r.j);
    io(r.m);
    io(r.n);
    io(r.k);
    io(r.r);
    io(r.t);
    io(r.x);
    io(r.y);
    io(r.z);
    io(r.rechts);
    io(r.oben);
    io(r.mitte);
    io(r.Radius);
    layouts::TSchrift(io, r.Schrift);
    io(r.Farbe);
    io(r.Farbe2);
    io(r.id);
};

inline constexpr auto TReihenfolge = [](auto &io, auto &r) {
    // Stored twice over within a 3D figure, once for the elements of Reihenfolge and once for
    // those of ReihenfolgeDreieck.
    io(r.Punkt);
    io(r.strecke);
    io(r.x1);
};

inline constexpr auto TAbschnitt = [](auto &io, auto &a) {
    // Each point of the section is written with all 40 fields of the 3D point, so a section is
    // large even when its texts are empty.
    Elemente(io, a.PunktAbschnitt, layouts::TPunkte3D);
    io(a.Art);
    io(a.sichtbar);
    io(a.sichtbar2);
    io(a.sichtbar_vor_x2x3);
    io(a.soll_gezeichnet_werden);
    io(a.typ1);
    io(a.typ2);
    io(a.mittelpunktdrin);
};

// All fields except liniegezeichnet.
inline constexpr auto TFigur3D = [](auto &io, auto &f) {
    // Punkt, Reihenfolge, ReihenfolgeDreieck and Abschnitt are written in full without counts.
    // Resizing one of these arrays in the record type would therefore move every field stored
    // behind it, and existing data would no longer match.
    io(f.xgleichStr);
    io(f.yvonStr);
    io(f.ybisStr);
    io(f.xvonStr);
    io(f.xbisStr);
    io(f.Farbe);
    io(f.Art);
    io(f.Gestrichelt);
    Elemente(io, f.Punkt, layouts::TPunkte3D);
    layouts::TSchrift(io, f.Schrift);
    io(f.Farbe2);
    io(f.gefuellt);
    io(f.Beschrift);
    io(f.Beschrift2);
    io(f.Beschrift3);
    io(f.Beschrift4);
    io(f.beschriftReserve);
    io(f.Mode);
    io(f.r);
    io(f.tneu);
    io(f.x);
    io(f.y);
    io(f.z);
    io(f.id);
    Elemente(io, f.Reihenfolge, layouts::TReihenfolge);
    Elemente(io, f.ReihenfolgeDreieck, layouts::TReihenfolge);
    io(f.fertig);
    Elemente(io, f.Abschnitt, layouts::TAbschnitt);
    io(f.zuzeichnen);
    io(f.linieok);
    io(f.punktegleich);
    io(f.durchstossauto);
    // In the sparse 3D figure array the flag of a slot's first record decides whether the slot is
    // written. In slots from 81 on, the other four records are stored with it, whatever their own
    // flags hold.
    io(f.geaendert);
    io(f.combobox2itemindex);
    io(f.na);
    io(f.nb);
    io(f.nc);
    io(f.nd);
    io(f.Farbe3);
    io(f.AussenGestrichelt);
    io(f.res1);
    io(f.res2);
    io(f.Koordinatenlinienmode);
    io(f.FlaecheNichtSichtbarFarbe);
    io(f.LinieNichtSichtbarFarbe);
    io(f.Koordinatenlinienfarbe);
    io(f.Koordinatenlinienfarbe_weg);
    io(f.Reservec);
    io(f.Koordinatenlinienstaerke);
    io(f.weg);
    io(f.komplettweg);
    io(f.Reservei);
    io(f.ReserveB);
    io(f.ReserveR);
};

// Dense layout of a two-point figure (oldest format): every field up to id.
inline constexpr auto TFigurDicht = [](auto &io, auto &f) {
    // The seven points are separate fields and not an array, hence one call each. Since geaendert
    // is absent, a figure read this way has the flag at its default, and the sparse writer, which
    // tests that flag, sees this value.
    io(f.xgleichStr);
    io(f.yvonStr);
    io(f.ybisStr);
    io(f.xvonStr);
    io(f.xbisStr);
    io(f.Farbe);
    io(f.Art);
    io(f.Gestrichelt);
    layouts::TPunkte(io, f.Punkt1);
    layouts::TPunkte(io, f.Punkt2);
    layouts::TPunkte(io, f.Punkt3);
    layouts::TPunkte(io, f.punkt4);
    layouts::TPunkte(io, f.punkt5);
    layouts::TPunkte(io, f.Punkt6);
    layouts::TPunkte(io, f.Punkt7);
    layouts::TSchrift(io, f.Schrift);
    io(f.Farbe2);
    io(f.gefuellt);
    io(f.Beschrift);
    io(f.Mode);
    io(f.r);
    io(f.t);
    io(f.x);
    io(f.y);
    io(f.z);
    io(f.id);
};

// Sparse layout of a two-point figure: the dense layout, then geaendert.
inline constexpr auto TFigurSparse = [](auto &io, auto &f) {
    // The extra flag stands last, so the bytes before it are the same as in the dense layout and
    // both can share one field list.
    layouts::TFigurDicht(io, f);
    io(f.geaendert);
};

// Dense layout of a polygon (oldest format). ArtDiag precedes Art, and the first of the 13
// Beschriftung strings is not stored.
inline constexpr auto TVieleckDicht = [](auto &io, auto &v) {
    // Nine colours precede the first non-colour field after the range texts. Fields that look like
    // a natural group elsewhere, such as ArtDiag and diag1, lie far apart here, so go by the calls
    // and not by the record's declaration.
    io(v.xgleichStr);
    io(v.yvonStr);
    io(v.ybisStr);
    io(v.xvonStr);
    io(v.xbisStr);
    io(v.Farbe);
    io(v.Farbe2);
    io(v.Farbe3);
    io(v.Farbe4);
    io(v.Farbe5);
    io(v.Farbe6);
    io(v.Farbe7);
    io(v.Farbe8);
    io(v.Farbe9);
    io(v.ArtDiag);
    io(v.Art);
    io(v.Gestrichelt);
    io(v.gefuellt);
    io(v.winkelgefuellt);
    io(v.winkelgefuellt2);
    io(v.Mode);
    io(v.autoradius);
    io(v.zeigschenkel1);
    io(v.zeigschenkel2);
    io(v.autoschenkel);
    io(v.r);
    io(v.tt);
    io(v.x);
    io(v.y);
    io(v.z);
    io(v.radius);
    io(v.id);
    // The corner count does not limit the arrays below. Punkt, Winkel, Winkel2 and Linie are
    // stored with all their elements whatever ecken holds, so the record's sequence of fields
    // never depends on its data.
    io(v.ecken);
    Elemente(io, v.Punkt, layouts::TPunkte);
    Elemente(io, v.Winkel, layouts::TPunkte);
    Elemente(io, v.Winkel2, layouts::TPunkte);
    Elemente(io, v.Linie, layouts::TPunkte);
    // Starting at 1 stores 12 of the 13 strings. A loop over the whole array would add one more
    // string, at least its 4-byte count, and push Beschrift and everything after it out of place.
    for (int i = 1; i <= v.Beschriftung.high; ++i)
        io(v.Beschriftung[i]);
    io(v.Beschrift);
    layouts::TSchrift(io, v.Schrift);
    layouts::TSchrift(io, v.Schrift2);
    layouts::TSchrift(io, v.Schrift3);
    layouts::TSchrift(io, v.Schrift4);
    io(v.Figurgezeichnet);
    io(v.diag1);
    io(v.diag2);
};

// Sparse layout of a polygon: the dense layout, then geaendert.
inline constexpr auto TVieleckSparse = [](auto &io, auto &v) {
    // A change to the dense polygon layout reaches the sparse one through this call, so both
    // stored forms change together.
    layouts::TVieleckDicht(io, v);
    io(v.geaendert);
};

inline constexpr auto GraphikSpeicher = [](auto &io, auto &g) {
    // The same bytes occur in two places: alone through WriteGraphikspeicher, and as the first
    // part of Alles.
    io(g.u1);
    io(g.u2);
    io(g.v1);
    io(g.v2);
    io(g.TrackBar1Position);
    io(g.TrackBar2Position);
    io(g.TrackbarReserve);
    io(g.faktor);
    io(g.faktory);
    io(g.Reserve1);
    io(g.Edit1Text);
    io(g.Edit2Text);
    io(g.ComboBox1Text);
    io(g.Combobox2Text);
    io(g.linienmodus);
    io(g.Reserve);
    io(g.CheckBox1checked);
    io(g.CB4checked);
    io(g.CB2checked);
    io(g.CB3checked);
    io(g.reserve2);
    io(g.Bool1);
    io(g.Bool2);
    io(g.Bool3);
    io(g.Text1);
    io(g.text2);
    io(g.text3);
    io(g.text4);
    io(g.text5);
    io(g.text6);
    io(g.text7);
    io(g.text8);
    io(g.text9);
    io(g.text10);
    io(g.Int1);
    io(g.Int2);
    io(g.Int3);
    io(g.Int4);
    io(g.Int5);
};

inline constexpr auto Form1Speicher = [](auto &io, auto &f) {
    // Ends with the same run of 18 fields as GraphikSpeicher, three flags, ten texts and five
    // numbers, but the two lists are independent and a change in one does not carry over to the
    // other.
    io(f.EvonxText);
    io(f.EbisxText);
    io(f.EvontText);
    io(f.EbistText);
    io(f.EsteptText);
    io(f.Edit1Text);
    io(f.Edit2Text);
    io(f.Edit3Text);
    io(f.EditErgebnisText);
    io(f.Combobox1Text);
    io(f.Reserve1);
    io(f.Reserve2);
    io(f.Bool1);
    io(f.Bool2);
    io(f.Bool3);
    io(f.Text1);
    io(f.text2);
    io(f.text3);
    io(f.text4);
    io(f.text5);
    io(f.text6);
    io(f.text7);
    io(f.text8);
    io(f.text9);
    io(f.text10);
    io(f.Int1);
    io(f.Int2);
    io(f.Int3);
    io(f.Int4);
    io(f.Int5);
};

inline constexpr auto Alles = [](auto &io, auto &a) {
    // Neither part has a length in front of it, so aktivSp can be reached only by reading both
    // parts completely.
    layouts::GraphikSpeicher(io, a.GraphikSp);
    layouts::Form1Speicher(io, a.Form1Sp);
    io(a.aktivSp);
};

inline constexpr auto GraphikSpeicherNeu10 = [](auto &io, auto &g) {
    // Stored as a record of its own. Adding these fields to GraphikSpeicher would shift Form1Sp
    // and aktivSp inside Alles and break the reading of existing data.
    io(g.Koordinatenlinienmode);
    io(g.Flaechenmode);
    io(g.Flaechex12Farbe);
    io(g.Flaechex23Farbe);
    io(g.Flaechex13Farbe);
    io(g.FlaecheNichtSichtbarFarbe);
    io(g.LinieNichtSichtbarFarbe);
    io(g.Koordinatenlinienfarbe);
    io(g.Koordinatenlinienfarbe_weg);
    io(g.ReserveI);
    io(g.ReserveB);
    io(g.ReserveR);
};

inline constexpr auto TPlot3DSpeicher = [](auto &io, auto &p) {
    // The order follows neither the alphabet nor a strict grouping, and the stream carries no
    // field names. Swapping two neighbours of the same type would still read without an error and
    // silently exchange their values.
    io(p.Boundboxstyle);
    io(p.CaptionX);
    io(p.CaptionY);
    io(p.CaptionZ);
    io(p.CentX);
    io(p.CentY);
    io(p.ColorCodingMode);
    io(p.ColorBakGnd);
    io(p.ColorCubeFacehigh);
    io(p.ColorCubeFaceLow);
    io(p.ColorCubeFrame);
    io(p.ColorCubeHidLin);
    io(p.ColorFrame);
    io(p.ColorHigh);
    io(p.ColorLow);
    io(p.ColorMesh);
    io(p.ColorMid);
    io(p.ColorxCoords);
    io(p.ColoryKoords);
    io(p.ColorzKoords);
    io(p.ColorReserv);
    io(p.Magnification);
    io(p.ColorScalehigh);
    io(p.ColorScaleLow);
    io(p.DecPlaceX);
    io(p.DecPlaceY);
    io(p.DecPlaceZ);
    io(p.Framestyle);
    io(p.Height);
    io(p.Width);
    io(p.Top);
    io(p.Left);
    io(p.LabDistX);
    io(p.LabDisty);
    io(p.LabDistZ);
    io(p.MinTickX);
    io(p.MinTickY);
    io(p.MinTickZ);
    io(p.meshkind);
    io(p.MouseAction);
    io(p.meshvisible);
    io(p.visibleXCoords);
    io(p.visibleyCoords);
    io(p.visibleZCoords);
    // The range limits come in three runs of six: the plain values, those ending in Anzeige and
    // those ending in S. Each run goes x, y, z with the high limit before the low one.
    io(p.RangeXHigh);
    io(p.RangeXlow);
    io(p.RangeyHigh);
    io(p.Rangeylow);
    io(p.RangezHigh);
    io(p.Rangezlow);
    io(p.RangeXHighAnzeige);
    io(p.RangeXlowAnzeige);
    io(p.RangeyHighAnzeige);
    io(p.RangeylowAnzeige);
    io(p.RangezHighAnzeige);
    io(p.RangezlowAnzeige);
    io(p.RangeXHighS);
    io(p.RangeXlowS);
    io(p.RangeyHighS);
    io(p.RangeylowS);
    io(p.RangezHighS);
    io(p.RangezlowS);
    io(p.ScaleFactX);
    io(p.ScaleFactY);
    io(p.ScaleFactZ);
    io(p.ViewAngleX);
    io(p.ViewAngleZ);
    io(p.Trackbarvposition);
    io(p.Trackbarzposition);
    io(p.Trackbarzhochposition);
    io(p.TrackbarFposition);
    io(p.Rot3DBdown);
    io(p.zweifarbenchecked);
    io(p.XRes);
    io(p.Yres);
    io(p.AxNamex);
    io(p.AxNamey);
    io(p.Axnamez);
    io(p.AxSize);
    io(p.BoundBoxsize);
    layouts::TSchrift(io, p.Font);
    io(p.Isometric);
    io(p.Originx);
    io(p.originy);
    io(p.originz);
    io(p.showaxes);
    io(p.TextFontstyle);
    io(p.TextMarkSize);
    io(p.rotzahl);
    // The three spare arrays are stored whole. An empty entry of resString still takes the 4 bytes
    // of its count, so giving an entry a meaning keeps the layout as it is, while changing the
    // number of entries does not.
    Elemente(io, p.reserv, Primitiv);
    Elemente(io, p.resString, Primitiv);
    Elemente(io, p.resDouble, Primitiv);
    io(p.OhneGitter3Ddown);
    io(p.GrossesGitter3ddown);
    io(p.NormalesGitter3Ddown);
    io(p.KleinesGitter3Ddown);
    io(p.NormaleLinien3Ddown);
    io(p.KleineLinien3Ddown);
    // The field name contains a letter outside ASCII, so this header and the one declaring the
    // record must be compiled with the same source encoding.
    io(p.würfel3Dchecked);
    io(p.farbig3dchecked);
    io(p.Skaliert3Dchecked);
    io(p.Vorhang3Dchecked);
};

inline constexpr auto TKugel = [](auto &io, auto &k) {
    // Used for the elements of Kugel in the urn tree and for a single record through WriteKugel.
    io(k.Anzahl);
    io(k.Farbe);
    io(k.Text);
    io(k.TextQuer);
    io(k.TextWeiss);
};

// All fields except Nummer, Anzahlkinder and KRect.
inline constexpr auto TKnoten = [](auto &io, auto &k) {
    // Nummer, Anzahlkinder and KRect hold their default values after a read, so code that needs
    // them for a loaded tree cannot take them from the stream.
    io(k.Stufe);
    io(k.Mutter);
    io(k.zeichneok);
    io(k.ok1);
    io(k.ok2);
    io(k.ok3);
    io(k.Farbe);
    io(k.FarbeRand);
    io(k.FarbePfad);
    io(k.Farbereserve);
    io(k.Text);
    io(k.Text1);
    io(k.Text2);
    io(k.Bruch1);
    io(k.Bruch2);
    io(k.TextQuer);
    io(k.TextWeiss);
    io(k.Rechteck);
    io(k.ReserveInteger);
};

// The urn tree (Baumdiagramm).
inline constexpr auto BaumdiagrammUrne = [](auto &io, auto &b) {
    // Covers only part of TBaumDiagramm. The nodes and the other fields used by the designer
    // layout alone are not stored, and ReadBaumdiagramm returns them with their defaults.
    io(b.Stufen);
    io(b.startlinksy);
    io(b.startlinksx);
    io(b.startobeny);
    io(b.startobenx);
    io(b.schrittx);
    io(b.schritty);
    io(b.radx);
    io(b.rady);
    Elemente(io, b.Kugel, layouts::TKugel);
    io(b.MitZurueckLegen);
    io(b.waagerecht);
    io(b.Pfade1);
    io(b.Pfade2);
    io(b.Pfade3);
    io(b.PfadeFarbe1);
    io(b.PfadeFarbe2);
    io(b.PfadeFarbe3);
    io(b.CheckPfade1);
    io(b.CheckPfade2);
    io(b.CheckPfade3);
    io(b.Urneninhalt);
    io(b.WKPfad);
    io(b.Ergebnistupel);
    io(b.WKErgebnis);
    io(b.WKErgebnisProzent);
    io(b.Nummer);
    io(b.schwarz);
    io(b.transparent);
    io(b.relh);
    io(b.absh);
    io(b.Simulationsversuche);
    layouts::TSchrift(io, b.SchriftPfad);
    layouts::TSchrift(io, b.SchriftKnoten);
};

// The free tree of the designer (Baumdiagramm2); the nodes go through io.knoten.
inline constexpr auto BaumdiagrammDesigner = [](auto &io, auto &b) {
    // Works on the same record type as the urn layout, but the bytes are not interchangeable:
    // Stufen comes first there and seventeenth here. Kugel and the other urn fields come back with
    // their defaults.
    io(b.startlinksy);
    io(b.startlinksx);
    io(b.startobeny);
    io(b.startobenx);
    io(b.schrittx);
    io(b.schritty);
    io(b.radx);
    io(b.rady);
    io(b.waagerecht);
    io(b.aktuellerPfad);
    io(b.Ergebnistupel);
    io(b.WKErgebnis);
    io(b.WKErgebnisProzent);
    io(b.Nummer);
    io(b.DickePfad);
    io(b.DickeKnoten);
    io(b.Stufen);
    io(b.Stufeindex);
    io(b.Knotenindex);
    // Stored in addition to the counts that io.knoten writes for each stage. A reader sizes the
    // stages by those counts and does not consult KnotenjeStufe.
    Elemente(io, b.KnotenjeStufe, Primitiv);
    // A separate io operation is needed because the number of stages is fixed at 12 and not
    // stored, whereas io.liste would put a count in front of the stages.
    io.knoten(b.Knoten);
    layouts::TSchrift(io, b.SchriftPfad);
    layouts::TSchrift(io, b.SchriftKnoten);
    io(b.alleP);
    io(b.alleK);
    io(b.pfadwaagerecht);
    io(b.pfadwaag);
};

inline constexpr auto TBerDatenRecord = [](auto &io, auto &b) {
    // Used unchanged for a single record and for the dense array of these records, so both forms
    // share one order of fields.
    io(b.aktuell);
    io(b.nBer);
    io(b.pBer);
    io(b.Sigma);
    io(b.mue);
    io(b.FunkNormal);
    io(b.FunkNummer);
    io(b.ZeigeFunk);
    Elemente(io, b.PunktFarbe, Primitiv);
    io(b.PunktForm);
    io(b.PunktZeigeDat);
    Elemente(io, b.checkbereich, Primitiv);
    Elemente(io, b.HistoFarbe, Primitiv);
    io(b.HistoForm);
    io(b.HistoMuster);
    io(b.HistoTransparent);
    io(b.DreiD);
    io(b.normiert);
    io(b.summiert);
    io(b.korrektur);
    io(b.Normalmodus);
    // The x values form a run of six, the four Phi values before xNorm1 and xNorm2, and the y
    // values follow in the same pattern.
    io(b.xNormPhi1);
    io(b.xNormPhi2);
    io(b.xNormPhi3);
    io(b.xNormPhi4);
    io(b.xNorm1);
    io(b.xNorm2);
    io(b.yNormPhi1);
    io(b.yNormPhi2);
    io(b.yNormPhi3);
    io(b.yNormPhi4);
    io(b.yNorm1);
    io(b.yNorm2);
    io(b.Korrektur05);
    io(b.pluseineStelle);
    io(b.pluseineStellebino);
    io(b.k1);
    io(b.k2);
    io(b.k1Norm);
    io(b.k2Norm);
    io(b.mueNorm);
    io(b.sigmanorm);
    io(b.normiertnorm);
    io(b.summiertnorm);
    io(b.k1Standard);
    io(b.k2Standard);
    Elemente(io, b.checkBereichNorm, Primitiv);
    Elemente(io, b.HistoFarbeNorm, Primitiv);
    Elemente(io, b.checkSenkrechtNorm, Primitiv);
    Elemente(io, b.SenkrechtFarbeNorm, Primitiv);
    io(b.FarbeKurve);
    io(b.StaerkeKurve);
    io(b.Tabset3tabindex);
    io(b.ZeigeFunkchecked);
    io(b.ZeigeBeschrift);
    io(b.testart);
    io(b.alpha);
    io(b.beta);
    io(b.Testgenau);
    io(b.p0oderp1);
};

// The five layouts of a function record, oldest first.
enum class FunktionLayout { Erste, Neu, L11, L12, L121 };

// The fields from Modus on, as far as the given layout (12 at most) stores them.
template <class Io, class F>
void FunktionAbModus(Io &io, F &f, FunktionLayout layout)
{
    // Each layout extends the one before it, so a single list with early exits serves them all.
    // From here on the first layout stores 25 fields, Neu 32, L11 39 and L12 54.
    io(f.Modus);
    io(f.Xbis);
    io(f.Xvon);
    io(f.Gleichung);
    io(f.Zustand);
    io(f.Farbe);
    io(f.Farbe2);
    io(f.Farbe3);
    io(f.Staerke);
    io(f.xStep);
    io(f.ybis);
    io(f.ystep);
    io(f.yvon);
    io(f.abis);
    io(f.astep);
    io(f.avon);
    io(f.bbis);
    io(f.bstep);
    io(f.bvon);
    io(f.cbis);
    io(f.cstep);
    io(f.cvon);
    // Not the same field as Modus at the head of the list; the names differ in more than case and
    // both are stored.
    io(f.mode);
    io(f.id);
    io(f.checked);
    // The comparison relies on the enumerators being declared from oldest to newest. A new layout
    // must be inserted at its place in that order, or these exits cut off the wrong fields.
    if (layout < FunktionLayout::Neu)
        return;
    io(f.ColorHigh);
    io(f.ColorLow);
    io(f.ColorReserve);
    io(f.ColorMid);
    io(f.zweifarbenchecked);
    io(f.SGauge1value);
    io(f.TrackbarFposition);
    if (layout < FunktionLayout::L11)
        return;
    io(f.NatSplineLinks);
    io(f.NatSplineRechts);
    io(f.NatSplineAbLinks);
    io(f.NatSplineAbRechts);
    io(f.checkBeschrift);
    io(f.Beschrift1);
    io(f.Beschrift2);
    if (layout < FunktionLayout::L12)
        return;
    io(f.EditQualitaetFontColor);
    io(f.EditNaehFontColor);
    io(f.EditQualitaetText);
    io(f.EditNaehText);
    io(f.fukkstr);
    io(f.tabset2tabindex);
    io(f.TrackbarSplinePosition);
    io(f.StellItemIndex);
    io(f.DezimalItemIndex);
    io(f.checkbox1checked);
    io(f.checkbox2checked);
    io(f.stellenchecked);
    io(f.dezimalechecked);
    io(f.SEdit1text);
    io(f.SEdit2text);
}

// A function record in one of its five layouts. Layout 121 interleaves the parameter ranges
// by parameter (Vvon[i], Vbis[i], Vstep[i], Vakut[i] for i = 1..10) after the t range.
template <class Io, class F>
void TFunktionSpeicher(Io &io, F &f, FunktionLayout layout)
{
    // The four t values lead in all five layouts, before the point where layout 121 departs from
    // the others. The first layout thus has 4 + 25 = 29 fields and L12 has 4 + 54 = 58.
    io(f.Tbis);
    io(f.Tstep);
    io(f.Tvon);
    io(f.Takut);
    if (layout != FunktionLayout::L121) {
        FunktionAbModus(io, f, layout);
        return;
    }
    // The bounds of Vvon drive all four arrays, so Vbis, Vstep and Vakut must cover the same
    // indexes. Ten passes store 40 fields.
    for (int i = f.Vvon.low; i <= f.Vvon.high; ++i) {
        io(f.Vvon[i]);
        io(f.Vbis[i]);
        io(f.Vstep[i]);
        io(f.Vakut[i]);
    }
    // Passes L12 so that the shared part runs to its end; the seven fields below exist in layout
    // 121 alone. Together this makes 4 + 40 + 54 + 7 = 105 fields.
    FunktionAbModus(io, f, FunktionLayout::L12);
    io(f.xWP);
    io(f.yWP);
    io(f.y0_LogText);
    io(f.k_LogText);
    io(f.S_logtext);
    io(f.Sber_logtext);
    io(f.tabsetVtabindex);
}

// The three layouts of a data set.
enum class DatenLayout { L11, L12, L121 };

// One function covers the three layouts because most fields are common to them. The tests on
// layout mark where a later one inserts or appends something.
template <class Io, class D>
void TDatenRecord(Io &io, D &d, DatenLayout layout)
{
    // The points are the only part of the record with a stored count, so they need io.liste and
    // not Elemente.
    io.liste(d.Punkt, layouts::TPunkte);
    io(d.PunktFarbe);
    io(d.HistoFarbe);
    // Inserted in the middle and not appended, so the older layout is no prefix of the newer ones:
    // a reader using L11 on L12 data would go wrong right after HistoFarbe.
    if (layout != DatenLayout::L11)
        Elemente(io, d.HistoFarbArray, Primitiv);
    io(d.PunktForm);
    io(d.HistoForm);
    io(d.HistoMuster);
    io(d.PunktSplineSmoothingFactor);
    io(d.PunktZeigeDat);
    io(d.SplineNaturalN);
    io(d.SplineNatural1);
    io(d.SplineDerivY1);
    io(d.SplineDerivYN);
    // A plain stored number. The length of Punkt after reading comes from the list's own count and
    // not from this field.
    io(d.AnzahlDaten);
    io(d.DreiD);
    io(d.Histotransparent);
    io(d.HistoBreite);
    if (layout == DatenLayout::L11)
        return;
    io(d.HistoNur);
    io(d.Einfarbig);
    io(d.Farbwiederholung);
    io(d.Startfarbe);
    // L11 has already returned above, so this exit concerns L12 and the last four fields belong to
    // L121.
    if (layout == DatenLayout::L12)
        return;
    io(d.Linienfarbe);
    io(d.Liniendicke);
    io(d.LinienZeige);
    io(d.AchsGItemindex);
}

} // namespace layouts
