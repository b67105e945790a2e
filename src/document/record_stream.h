// TStream1: the typed record stream of document files. It writes by appending to a byte
// buffer and reads from a byte buffer, so the file is opened around it and tests work on
// byte strings. Little-endian throughout; a document file is nothing but the concatenation
// of these encodings, with no tags, lengths or checksums.
//
// Reading treats the bytes as outside input: a read past the end, a count larger than the
// remaining bytes can hold, a negative dynamic-array count or an index outside its array
// throws EStreamError before anything is allocated or stored.
#pragma once

#include "document/record_types.h"

#include <QByteArray>

#include <stdexcept>
#include <utility>

// A read that the bytes cannot satisfy (the caller treats the document as damaged).
class EStreamError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Entries read from a sparse array: index and entry, in the order of the file.
template <class Entry>
using TSparseEintraege = QList<std::pair<int, Entry>>;

// Stores entries read from a sparse array at their indexes (checked by the reader).
template <class A, class Entry>
void SpeichereEintraege(A &a, TSparseEintraege<Entry> &&eintraege)
{
    for (auto &[k, e] : eintraege)
        a[k] = std::move(e);
}

class TStream1
{
public:
    // An empty stream to write into.
    TStream1() = default;
    // A stream that reads the given bytes from the start.
    explicit TStream1(QByteArray bytes);

    // Everything written so far (or the bytes being read).
    const QByteArray &bytes() const { return daten; }
    // Read position and the number of bytes not read yet.
    qsizetype position() const { return pos; }
    qsizetype remaining() const { return daten.size() - pos; }

    // Primitives.
    void WriteInteger(qint32 v);
    qint32 ReadInteger();
    void WriteColor(TColor v);
    TColor ReadColor();
    void WriteBoolean(bool v);   // 0 or 1
    bool ReadBoolean();          // any non-zero byte is true
    void WriteFontStyles(TFontStyles v); // the low byte
    TFontStyles ReadFontStyles();
    void WriteReal(double v);
    double ReadReal();
    void WriteDouble(double v);  // the same bytes as WriteReal
    double ReadDouble();
    void WriteExtended(long double v); // 10 bytes, bit-exact
    long double ReadExtended();
    void WriteString(const QString &s); // 32-bit count of UTF-16 units, then the units
    QString ReadString();               // a count <= 0 reads as the empty string

    // Records (one layout each unless named otherwise).
    void WriteTSchrift(const TSchrift &r);
    void WriteTPunkte(const TPunkte &r);
    TPunkte ReadTPunkte();
    void WriteTPunkte3Dneu(const TPunkte3D &r);
    TPunkte3D ReadTPunkte3Dneu();
    void WriteTBeSchrift(const TBeschrift &r);
    TBeschrift ReadTBeSchrift();
    void WriteTgerade(const TGerade &r);
    TGerade ReadTgerade();
    void WriteTFlaeche(const TFlaeche &r);
    TFlaeche ReadTFlaeche();
    void WriteTKreis(const TKreis &r);
    TKreis ReadTKreis();
    void WriteTReserve(const TReserve &r);
    TReserve ReadTReserve();
    void WriteTReihenfolgeneu(const TReihenfolge &r);
    void WriteTAbschnittneu(const TAbschnitt &r);
    void WriteTFigur3dneu(const TFigur3D &r);
    TFigur3D ReadTFigur3dneu();
    void SparWriteTFigur(const TFigur &r);  // sparse layout, ends with geaendert
    TFigur SparReadTFigur();
    TFigur ReadTFigur();                    // dense layout of the oldest format
    void SparWriteTVieleck(const TVieleck &r);
    TVieleck SparReadTVieleck();
    TVieleck ReadTVieleck();                // dense layout of the oldest format
    void WriteAlles(const Alles &r);
    Alles ReadAlles();
    void WriteGraphikspeicher(const GraphikSpeicher &r);
    void WriteForm1speicher(const Form1Speicher &r);
    void WriteGraphikspeicherNeu10(const GraphikSpeicherNeu10 &r);
    GraphikSpeicherNeu10 ReadGraphikspeicherNeu10();
    void WritePlot3dSpeicherNeu(const TPlot3DSpeicher &r);
    TPlot3DSpeicher ReadPlot3dSpeicherNeu();
    void WriteKugel(const TKugel &r);
    void WriteKnoten(const TKnoten &r);
    void WriteBaumdiagramm(const TBaumDiagramm &r);  // urn-tree layout
    TBaumDiagramm ReadBaumdiagramm();
    void WriteBaumdiagramm2(const TBaumDiagramm &r); // designer-tree layout
    TBaumDiagramm ReadBaumdiagramm2();
    void WriteBerdatenRecord(const TBerDatenRecord &r);
    TBerDatenRecord ReadBerDatenRecord();

    // A function record in its five layouts, oldest first; documents are written in layout
    // 121 only.
    TFunktionSpeicher ReadTFunktionSpeicher();
    TFunktionSpeicher ReadTFunktionSpeicherNeu();
    TFunktionSpeicher ReadTFunktionSpeicher11();
    TFunktionSpeicher ReadTFunktionSpeicher12();
    void WriteTFunktionSpeicher121(const TFunktionSpeicher &r);
    TFunktionSpeicher ReadTFunktionSpeicher121();

    // Dynamic arrays: a count, then the elements (the node tree: always 12 stages).
    void WriteDynarray(const TPunkteDynArray &a);
    TPunkteDynArray ReadDynArray();
    void WriteKnotenDynarray(const TKnotenDynarray &a);
    TKnotenDynarray ReadKnotenDynArray();

    // Dense arrays: every element in index order, no count. The readers overwrite every
    // element of the given array.
    void WriteTReserveArray(const TReserveArray &a);
    void ReadTReserveArray(TReserveArray &a);
    void WriteTFlaechenArray(const TFlaechenArray &a);
    void ReadTFlaechenArray(TFlaechenArray &a);
    void WriteTPunkteArray(const TPunkteArray &a);
    void ReadTPunkteArray(TPunkteArray &a);
    void WriteTKreisArray(const TKreisArray &a);
    void ReadTKreisArray(TKreisArray &a);
    void WriteTGeradeArray(const TGeradeArray &a);
    void ReadTGeradeArray(TGeradeArray &a);
    void WriteTBeschriftungsArray(const TBeschriftungsArray &a);
    void ReadTBeschriftungsArray(TBeschriftungsArray &a);
    void WriteTBeschriftAchsArray(const TBeschriftAchsArray &a);
    void ReadTBeschriftAchsArray(TBeschriftAchsArray &a);
    void WriteTFunktionenArray121(const TFunktionenArray &a);
    void ReadTFunktionenArray121(TFunktionenArray &a);
    void WriteBerdaten(const TBerDatenarray &a);
    void ReadBerDaten(TBerDatenarray &a);
    void WriteDatenarray121(const TDatenarray &a);
    void ReadDatenArray121(TDatenarray &a);
    // The arrays of the older formats; their writers build older documents for tests.
    void WriteTFunktionenArray(const TFunktionenArray &a);
    void ReadTFunktionenArray(TFunktionenArray &a);
    void WriteTFunktionenArrayNeu(const TFunktionenArray &a);
    void ReadTFunktionenArrayNeu(TFunktionenArray &a);
    void WriteTFunktionenArray11(const TFunktionenArray &a);
    void ReadTFunktionenArray11(TFunktionenArray &a);
    void WriteTFunktionenArray12(const TFunktionenArray &a);
    void ReadTFunktionenArray12(TFunktionenArray &a);
    void WriteDatenArray(const TDatenarray &a); // layout 11
    void ReadDatenArray(TDatenarray &a);
    void WriteDatenArray12(const TDatenarray &a);
    void ReadDatenArray12(TDatenarray &a);
    void WriteTZweipunktArray(const TZweipunktArray &a); // 160 dense figures
    void ReadTZweipunktArray(TZweipunktArray &a);
    void WriteTMehrpunktArray(const TMehrpunktArray &a); // 50 dense polygons
    void ReadTMehrpunktArray(TMehrpunktArray &a);

    // Sparse arrays: the count of entries in use (geaendert set), then index and entry for
    // each of them in ascending order. The readers replace the stored entries of the given
    // array and leave the others as they are; on a read failure the array is unchanged.
    void SparWriteTZweipunktArray(const TZweipunktArray &a);
    void SparReadTZweipunktArray(TZweipunktArray &a);
    void SparWriteTMehrpunktArray(const TMehrpunktArray &a);
    void SparReadTMehrpunktArray(TMehrpunktArray &a);
    void WriteTPunkteArrayNeu(const TPunkte3DArray &a);
    void ReadTPunkteArrayNeu(TPunkte3DArray &a);
    // Slots 81..140 are stored with all five records, the others with their first one.
    void WriteTZweipunktArrayNeu(const TZweipunkt3DArray &a);
    void ReadTZweipunktArrayNeu(TZweipunkt3DArray &a);

    // The same four readers, returning the stored entries with their indexes instead of
    // storing them (SpeichereEintraege stores them), so a caller can take over a whole
    // document at once. A 3D figure slot below 81 comes with its records 2..5 from a, or
    // empty without a.
    TSparseEintraege<TFigur> SparReadTZweipunktEintraege();
    TSparseEintraege<TVieleck> SparReadTMehrpunktEintraege();
    TSparseEintraege<TPunkte3D> ReadTPunkteEintraegeNeu();
    TSparseEintraege<TArray<TFigur3D, 1, 5>> ReadTZweipunktEintraegeNeu(const TZweipunkt3DArray &a);
    TSparseEintraege<TArray<TFigur3D, 1, 5>> ReadTZweipunktEintraegeNeu();

private:
    class Schreiber;
    class Leser;
    friend class Schreiber;
    friend class Leser;

    template <class R, class L>
    void schreibe(const R &r, L layout);
    template <class R, class L>
    R lies(L layout);
    template <class A, class L>
    void schreibeDicht(const A &a, L layout);
    template <class A, class L>
    void liesDicht(A &a, L layout);
    template <class A, class InUse, class L>
    void schreibeSparse(const A &a, InUse inUse, L layout);
    template <class A, class L, class Start>
    auto liesSparse(L layout, Start start);

    // Throws unless n more bytes can be read.
    void brauche(qsizetype n) const;
    // Reads a dynamic-array count; throws when it is negative or more than the remaining
    // bytes can hold at minSize bytes per element.
    qsizetype liesAnzahl(qsizetype minSize);

    QByteArray daten;
    qsizetype pos = 0;
};
