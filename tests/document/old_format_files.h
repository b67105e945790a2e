// Builds documents of the older formats from their layouts, for the reader tests of the
// document and windows test programs: .kvn, .k11 and .k12 through the stream's writers of the
// older record layouts, .kvd as raw blocks with fields written at their byte offsets.
#pragma once

#include "document/document_format.h"
#include "document/old_document_formats.h"
#include "document/old_record_converters.h"
#include "document/record_stream.h"

#include <QByteArray>
#include <QString>

#include <cstring>

// .kvn (items 1..24), .k11 (1..34) or .k12 (1..35) of document d with window values w.
inline QByteArray BaueAltesDokument(TLeseformat format, const TDokument &d,
                                    const TFensterwerte &w)
{
    TStream1 s;
    s.WriteInteger(AltesDokumentMagic);
    s.WriteAlles(d.AllesSp);
    for (const TFunktionenArray *a : {&d.Funktionsspeicher, &d.Raumfunktionen}) {
        if (format == TLeseformat::kvn)
            s.WriteTFunktionenArrayNeu(*a);
        else if (format == TLeseformat::k11)
            s.WriteTFunktionenArray11(*a);
        else
            s.WriteTFunktionenArray12(*a);
    }
    s.WriteTBeschriftungsArray(d.Beschriftungen);
    s.WriteTGeradeArray(d.Senkrechten);
    s.WriteTPunkteArray(d.Punkte);
    s.WriteTFlaechenArray(d.Flaechen);
    s.WriteTReserveArray(d.Ellipsen);
    s.WriteTKreisArray(d.Kreise);
    s.WriteBoolean(false);
    s.WriteInteger(w.ks3D);
    s.SparWriteTZweipunktArray(d.Figuren);
    s.SparWriteTMehrpunktArray(d.Vielecke);
    s.WriteTReserveArray(d.Zweitgleichungen);
    s.WriteInteger(w.M);
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher);
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher2);
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher3);
    s.WriteTPunkteArrayNeu(d.Punkte3D);
    s.WriteTZweipunktArrayNeu(d.Figuren3D);
    s.WriteInteger(w.box);
    s.WriteGraphikspeicherNeu10(d.Koordinatenfarben);
    s.WriteInteger(w.S);
    if (format == TLeseformat::kvn)
        return s.bytes();
    s.WriteInteger(w.DatensatzTab);
    if (format == TLeseformat::k11)
        s.WriteDatenArray(d.Datensaetze);
    else
        s.WriteDatenArray12(d.Datensaetze);
    s.WriteTBeschriftAchsArray(d.Achsenbeschriftungen);
    s.WriteBaumdiagramm(d.Baumdiagramm);
    s.WriteBaumdiagramm2(d.Baumdiagramm2);
    s.WriteBerdaten(d.BerDaten);
    s.WriteBoolean(d.StochAchsenAnpassen);
    s.WriteInteger(d.StochSigmaBreite);
    s.WriteBoolean(d.ReserveBool1);
    s.WriteBoolean(d.ReserveBool2);
    if (format == TLeseformat::k12)
        s.WriteInteger(d.Datenseite);
    return s.bytes();
}

// .kvf (items 1..13) of document d with module code m.
inline QByteArray BaueKvf(const TDokument &d, qint32 m)
{
    TStream1 s;
    s.WriteAlles(d.AllesSp);
    s.WriteTFunktionenArray(d.Funktionsspeicher);
    s.WriteTBeschriftungsArray(d.Beschriftungen);
    s.WriteTGeradeArray(d.Senkrechten);
    s.WriteTPunkteArray(d.Punkte);
    s.WriteTFlaechenArray(d.Flaechen);
    s.WriteTReserveArray(d.Ellipsen);
    s.WriteTKreisArray(d.Kreise);
    s.WriteBoolean(false);
    s.WriteTZweipunktArray(d.Figuren);
    s.WriteTMehrpunktArray(d.Vielecke);
    s.WriteTReserveArray(d.Zweitgleichungen);
    s.WriteInteger(m);
    return s.bytes();
}

// A .kvd file: nine blocks of old records, zero unless a field is written. Offsets of the
// blocks and the record sizes are those of the format.
class KvdDatei
{
public:
    static constexpr qsizetype Alles = 0, Funktionen = 4680, Beschriftungen = 16944,
                               Senkrechten = 36528, Punkte = 62368, Flaechen = 83328,
                               Ellipsen = 91744, Kreis = 113632;

    // A file of `groesse` bytes with current row 1 (a smaller buffer holds one record).
    explicit KvdDatei(qsizetype groesse = KvdMindestgroesse) : daten(groesse, '\0')
    {
        if (groesse >= Alles + 4676)
            i32(Alles + 4672, 1);
    }

    KvdDatei &i32(qsizetype off, qint32 v)
    {
        for (int i = 0; i < 4; ++i)
            daten[off + i] = char(quint32(v) >> (8 * i));
        return *this;
    }
    KvdDatei &real(qsizetype off, double v)
    {
        quint64 u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i)
            daten[off + i] = char(u >> (8 * i));
        return *this;
    }
    KvdDatei &byte(qsizetype off, int v)
    {
        daten[off] = char(v);
        return *this;
    }
    // A short string of raw Windows-1252 bytes; `rest` fills the unused bytes after it.
    KvdDatei &kurz(qsizetype off, const QByteArray &zeichen, char rest = '\0')
    {
        daten[off] = char(zeichen.size());
        for (qsizetype i = 0; i < 255; ++i)
            daten[off + 1 + i] = i < zeichen.size() ? zeichen[i] : rest;
        return *this;
    }
    // Offset of record `nummer` (counting from 0) of a block.
    static qsizetype Satz(qsizetype block, qsizetype groesse, int nummer)
    {
        return block + groesse * nummer;
    }

    operator QByteArray() const { return daten; }
    QByteArray daten;
};
