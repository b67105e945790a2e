/*
 * Turns the document records into bytes and back by running the layouts of record_layouts.h with a
 * Schreiber, which appends to one byte buffer, or a Leser, which takes bytes from that buffer at a
 * moving position. Numbers are little endian, and texts and lists carry a 32-bit count that is
 * checked against the bytes left before memory is reserved for it. Dense arrays store all entries
 * without a count; sparse arrays store a count, then index and record of each entry in use. The
 * bytes carry no type or layout marks, so a caller must read in the order of writing and with the
 * matching layout. Damaged data ends in an EStreamError.
 */
#include "document/record_stream.h"

#include "document/record_layouts.h"
#include "platform/core/extended_codec.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// Part of the stored format: size estimate, writer and reader all use it, and another value would
// make existing trees unreadable.
constexpr int KnotenStufen = 12;

// Sums the smallest number of bytes a record can occupy (every string and list empty);
// the readers use it to refuse counts the remaining bytes cannot hold.
struct Zaehler
{
    // Running total in bytes; the layout adds to it field by field.
    qsizetype n = 0;
    // The sizes here must agree with what the Write methods append. One that is too large would
    // make the readers refuse valid data. The parameters are const because the layout runs over a
    // const record.
    void operator()(const qint32 &) { n += 4; }
    void operator()(const bool &) { n += 1; }
    void operator()(const TFontStyles &) { n += 1; }
    void operator()(const double &) { n += 8; }
    // Counts the 10 bytes of the stored form, not sizeof(long double), which depends on the
    // platform.
    void operator()(const long double &) { n += 10; }
    void operator()(const QString &) { n += 4; }
    // An empty list still stores its count, so 4 bytes are certain; the element layout is
    // irrelevant for the minimum.
    template <class T, class L>
    void liste(const QList<T> &, L) { n += 4; }
    // An empty tree stores 12 zero counts, 48 bytes.
    void knoten(const TKnotenDynarray &) { n += 4 * KnotenStufen; }
};

// Runs the layout over a default record, so the estimate follows every change of a layout by
// itself. A record of one text and one bool, for example, gives 4 + 1 = 5. Fixed arrays count with
// all their elements.
template <class T, class L>
qsizetype MindestGroesse(L layout)
{
    Zaehler z;
    const T t{};
    layout(z, t);
    return z.n;
}

// The sparse writers ask this for each entry; an entry without the flag leaves no trace in the
// stream.
template <class T>
bool InUse(const T &entry)
{
    return entry.geaendert;
}

// Slots of Figuren3D from this index on are stored with all five records.
constexpr int ErsterVollerSlot = 81;

// A sparse reader reads every entry into a fresh record, so fields the layout does not
// store come out zero, like every other record read.
template <class T>
T Frisch(int)
{
    // The index parameter is unused; it is there so that the function fits the start(k) call in
    // liesSparse.
    return T{};
}

// A 3D figure slot below 81 stores only its first record; the other four keep their values.
TArray<TFigur3D, 1, 5> Figur3DSlotFrisch(const TArray<TFigur3D, 1, 5> &slot, int k)
{
    // All five records of such a slot are read from the stream, so nothing of the old slot is
    // needed.
    if (k >= ErsterVollerSlot)
        return {};
    TArray<TFigur3D, 1, 5> neu = slot;
    // Record 1 is cleared before it is read, so a field the layout omits, such as liniegezeichnet,
    // does not survive from the old figure. For slot 80, records 2 to 5 stay as copied.
    neu[1] = TFigur3D{};
    return neu;
}

} // namespace

// The writing side of the io object: the type of the field selects the overload and with it the
// stored form. It keeps a reference to the stream and must not outlive it.
class TStream1::Schreiber
{
public:
    explicit Schreiber(TStream1 &s) : s(s) {}
    void operator()(const qint32 &v) { s.WriteInteger(v); }
    void operator()(const bool &v) { s.WriteBoolean(v); }
    void operator()(const TFontStyles &v) { s.WriteFontStyles(v); }
    void operator()(const double &v) { s.WriteReal(v); }
    void operator()(const long double &v) { s.WriteExtended(v); }
    void operator()(const QString &v) { s.WriteString(v); }
    template <class T, class L>
    void liste(const QList<T> &l, L layout)
    {
        // The count is stored in 32 bits, so a longer list is refused before the cast could cut
        // its size.
        if (l.size() > std::numeric_limits<qint32>::max())
            throw EStreamError("array too long to store");
        s.WriteInteger(qint32(l.size()));
        for (const T &e : l)
            layout(*this, e);
    }
    void knoten(const TKnotenDynarray &k)
    {
        // Always 12 stages: missing ones are written empty, further ones are left out.
        static const QList<TKnoten> leer;
        // A tree with 3 stages writes stages 0 to 2 and then nine zero counts.
        for (int i = 0; i < KnotenStufen; ++i)
            liste(i < k.size() ? k[i] : leer, layouts::TKnoten);
    }

private:
    TStream1 &s;
};

// The reading side of the io object. Its non-const references bind only to exactly these types, so
// a layout field of some other type fails to compile and is not silently converted.
class TStream1::Leser
{
public:
    explicit Leser(TStream1 &s) : s(s) {}
    void operator()(qint32 &v) { v = s.ReadInteger(); }
    void operator()(bool &v) { v = s.ReadBoolean(); }
    void operator()(TFontStyles &v) { v = s.ReadFontStyles(); }
    void operator()(double &v) { v = s.ReadReal(); }
    void operator()(long double &v) { v = s.ReadExtended(); }
    void operator()(QString &v) { v = s.ReadString(); }
    template <class T, class L>
    void liste(QList<T> &l, L layout)
    {
        // Computed once per element and layout type. This holds for layouts without state, like
        // those passed here; a callable that captures a layout number would keep the size found
        // for its first value.
        static const qsizetype minSize = MindestGroesse<T>(layout);
        // The count is checked before the reservation below, so a damaged count cannot ask for far
        // more elements than the remaining bytes could hold.
        const qsizetype n = s.liesAnzahl(minSize);
        // Filled apart from the target and moved in at the end, so a read that throws midway
        // leaves the old list intact.
        QList<T> neu;
        neu.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            T e{};
            layout(*this, e);
            neu.append(std::move(e));
        }
        l = std::move(neu);
    }
    void knoten(TKnotenDynarray &k)
    {
        // The result has 12 stages even if the saved tree used fewer; the rest are empty lists.
        TKnotenDynarray neu(KnotenStufen);
        for (auto &stufe : neu)
            liste(stufe, layouts::TKnoten);
        k = std::move(neu);
    }

private:
    TStream1 &s;
};

TStream1::TStream1(QByteArray bytes) : daten(std::move(bytes)) {}

// Must come before each direct access to the buffer. It throws before pos is moved, so a primitive
// that fails leaves the position where it was.
void TStream1::brauche(qsizetype n) const
{
    if (n < 0 || n > remaining())
        throw EStreamError("unexpected end of document data");
}

// Reads the count of a list whose elements take at least minSize bytes each. The 4 bytes of the
// count are consumed even when it is then refused.
qsizetype TStream1::liesAnzahl(qsizetype minSize)
{
    const qint32 n = ReadInteger();
    if (n < 0)
        throw EStreamError("negative array count");
    // Dividing avoids the overflow that n * minSize could cause. With 100 bytes left and a minimum
    // of 30, the limit is 100 / 30 = 3, so a count of 4 is refused.
    if (minSize > 0 && n > remaining() / minSize)
        throw EStreamError("array count larger than the data");
    return n;
}

// ---- primitives -------------------------------------------------------------------------

void TStream1::WriteInteger(qint32 v)
{
    // Shifting the unsigned value and taking the low byte first gives the same bytes on any host:
    // 258 becomes 02 01 00 00.
    const quint32 u = quint32(v);
    const char b[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
    daten.append(b, 4);
}

qint32 TStream1::ReadInteger()
{
    brauche(4);
    // The position need not be a multiple of 4; qFromLittleEndian reads from an unaligned address.
    const qint32 v = qFromLittleEndian<qint32>(daten.constData() + pos);
    pos += 4;
    return v;
}

// Colours share the stored form of integers, which is why the io objects need no overload for
// them.
void TStream1::WriteColor(TColor v) { WriteInteger(v); }
TColor TStream1::ReadColor() { return ReadInteger(); }

void TStream1::WriteBoolean(bool v) { daten.append(char(v ? 1 : 0)); }

bool TStream1::ReadBoolean()
{
    brauche(1);
    // Any byte other than 0 counts as true, although the writer produces only 0 and 1.
    return daten.at(pos++) != 0;
}

// Keeps the low 8 bits; the style set must fit into one byte.
void TStream1::WriteFontStyles(TFontStyles v) { daten.append(char(v & 0xFF)); }

TFontStyles TStream1::ReadFontStyles()
{
    brauche(1);
    // The buffer holds plain char, which may be signed. Going through quint8 keeps a byte of 0x80
    // at 128 instead of -128.
    return TFontStyles(quint8(daten.at(pos++)));
}

void TStream1::WriteReal(double v)
{
    quint64 u;
    // Copies the bit pattern without a numeric conversion, so negative zero, infinities and NaN
    // values are stored as they are.
    std::memcpy(&u, &v, 8);
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = char(u >> (8 * i));
    daten.append(b, 8);
}

double TStream1::ReadReal()
{
    brauche(8);
    // The byte order is settled on the integer first; only then are the bits taken as a double.
    const quint64 u = qFromLittleEndian<quint64>(daten.constData() + pos);
    pos += 8;
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

// Same 8 bytes as WriteReal, so values written by one can be read by the other's counterpart.
void TStream1::WriteDouble(double v) { WriteReal(v); }
double TStream1::ReadDouble() { return ReadReal(); }

void TStream1::WriteExtended(long double v)
{
    const ExtendedBytes b = EncodeExtended(v);
    daten.append(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

long double TStream1::ReadExtended()
{
    // The check and the step use 10 while the copy uses the size of ExtendedBytes, so the two must
    // stay equal.
    brauche(10);
    ExtendedBytes b;
    std::memcpy(b.data(), daten.constData() + pos, b.size());
    pos += 10;
    return DecodeExtended(b);
}

// The count is in UTF-16 code units, not bytes or characters: a character outside the basic plane
// counts as 2. The text "Ab" becomes 02 00 00 00 41 00 62 00, with no terminating zero.
void TStream1::WriteString(const QString &s)
{
    if (s.size() > std::numeric_limits<qint32>::max())
        throw EStreamError("text too long to store");
    WriteInteger(qint32(s.size()));
    QByteArray units(s.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s.at(i).unicode();
        units[2 * i] = char(u & 0xFF);
        units[2 * i + 1] = char(u >> 8);
    }
    daten.append(units);
}

QString TStream1::ReadString()
{
    const qint32 n = ReadInteger();
    // A negative count gives an empty text here, whereas liesAnzahl throws for lists. In both
    // cases only the 4 bytes of the count are consumed.
    if (n <= 0)
        return QString();
    // Each unit takes 2 bytes, so 7 remaining bytes allow at most 3 units. The check comes before
    // the string is allocated.
    if (n > remaining() / 2)
        throw EStreamError("text longer than the data");
    QString s(n, Qt::Uninitialized);
    // UTF-16 code units, little endian: a plain copy on this byte order.
    qFromLittleEndian<char16_t>(daten.constData() + pos, n, s.data());
    // Widened before doubling, since n * 2 could overflow 32 bits.
    pos += qsizetype(n) * 2;
    return s;
}

// ---- generic record and array helpers ---------------------------------------------------

template <class R, class L>
void TStream1::schreibe(const R &r, L layout)
{
    Schreiber w(*this);
    layout(w, r);
}

template <class R, class L>
R TStream1::lies(L layout)
{
    Leser l(*this);
    // Value-initialised, so fields the layout does not store have their defaults. If the layout
    // throws, no partial record reaches the caller.
    R r{};
    layout(l, r);
    return r;
}

template <class A, class L>
void TStream1::schreibeDicht(const A &a, L layout)
{
    // Stores no count: the array type fixes the number of entries, and the reader must use the
    // same type.
    Schreiber w(*this);
    for (const auto &e : a)
        layout(w, e);
}

template <class A, class L>
void TStream1::liesDicht(A &a, L layout)
{
    Leser l(*this);
    for (auto &e : a) {
        // The fresh record replaces the entry as a whole, including fields the layout omits. If a
        // later entry throws, those before it have already been replaced.
        std::remove_reference_t<decltype(e)> neu{};
        layout(l, neu);
        e = std::move(neu);
    }
}

template <class A, class InUse, class L>
void TStream1::schreibeSparse(const A &a, InUse inUse, L layout)
{
    // Counts first because the number stands ahead of the entries. With entries 3 and 7 in use the
    // stream holds 2, 3, record, 7, record. The test must answer the same in both passes.
    qint32 m = 0;
    for (const auto &e : a)
        m += inUse(e) ? 1 : 0;
    WriteInteger(m);
    Schreiber w(*this);
    for (int k = a.low; k <= a.high; ++k) {
        if (!inUse(a[k]))
            continue;
        WriteInteger(k);
        // The layout gets the index as well, since the stored form of a 3D figure slot depends on
        // it.
        layout(w, k, a[k]);
    }
}

// Reads the entries of a sparse array of type A: start(k) gives the entry that the entry
// stored under index k is read into, layout(io, k, entry) reads it. Nothing is stored; a
// damaged array throws.
template <class A, class L, class Start>
auto TStream1::liesSparse(L layout, Start start)
{
    using Entry = decltype(start(A::low));
    // The smallest size one entry (index included) can have.
    static const qsizetype minEntry = 4 + MindestGroesse<Entry>([&](auto &io, auto &e) {
                                          // Measured at the lowest index because a 3D figure slot
                                          // below 81 stores one record and not five, so the result
                                          // is a minimum for all indexes.
                                          layout(io, A::low, e);
                                      });
    TSparseEintraege<Entry> eintraege;
    const qint32 m = ReadInteger();
    // A negative count is treated like zero and gives an empty list.
    if (m <= 0)
        return eintraege;
    // More entries than the array has places are refused, as are more than the remaining bytes can
    // hold. A repeated index is not detected here; both entries enter the list in stored order.
    if (m > A::count || m > remaining() / minEntry)
        throw EStreamError("sparse array count out of range");
    Leser l(*this);
    eintraege.reserve(m);
    for (qint32 i = 0; i < m; ++i) {
        const qint32 k = ReadInteger();
        // Must precede start(k), which may use k to index the target array, and operator[] there
        // checks the range in debug builds only.
        if (!A::contains(k))
            throw EStreamError("sparse array index out of range");
        Entry neu = start(k);
        layout(l, k, neu);
        eintraege.append({k, std::move(neu)});
    }
    return eintraege;
}

// ---- records ----------------------------------------------------------------------------

void TStream1::WriteTSchrift(const TSchrift &r) { schreibe(r, layouts::TSchrift); }
void TStream1::WriteTPunkte(const TPunkte &r) { schreibe(r, layouts::TPunkte); }
TPunkte TStream1::ReadTPunkte() { return lies<TPunkte>(layouts::TPunkte); }
void TStream1::WriteTPunkte3Dneu(const TPunkte3D &r) { schreibe(r, layouts::TPunkte3D); }
TPunkte3D TStream1::ReadTPunkte3Dneu() { return lies<TPunkte3D>(layouts::TPunkte3D); }
void TStream1::WriteTBeSchrift(const TBeschrift &r) { schreibe(r, layouts::TBeschrift); }
TBeschrift TStream1::ReadTBeSchrift() { return lies<TBeschrift>(layouts::TBeschrift); }
void TStream1::WriteTgerade(const TGerade &r) { schreibe(r, layouts::TGerade); }
TGerade TStream1::ReadTgerade() { return lies<TGerade>(layouts::TGerade); }
void TStream1::WriteTFlaeche(const TFlaeche &r) { schreibe(r, layouts::TFlaeche); }
TFlaeche TStream1::ReadTFlaeche() { return lies<TFlaeche>(layouts::TFlaeche); }
void TStream1::WriteTKreis(const TKreis &r) { schreibe(r, layouts::TKreis); }
TKreis TStream1::ReadTKreis() { return lies<TKreis>(layouts::TKreis); }
void TStream1::WriteTReserve(const TReserve &r) { schreibe(r, layouts::TReserve); }
TReserve TStream1::ReadTReserve() { return lies<TReserve>(layouts::TReserve); }
void TStream1::WriteTReihenfolgeneu(const TReihenfolge &r) { schreibe(r, layouts::TReihenfolge); }
void TStream1::WriteTAbschnittneu(const TAbschnitt &r) { schreibe(r, layouts::TAbschnitt); }
void TStream1::WriteTFigur3dneu(const TFigur3D &r) { schreibe(r, layouts::TFigur3D); }
TFigur3D TStream1::ReadTFigur3dneu() { return lies<TFigur3D>(layouts::TFigur3D); }
// Writes the record alone, without the index that precedes it in a sparse array.
void TStream1::SparWriteTFigur(const TFigur &r) { schreibe(r, layouts::TFigurSparse); }
TFigur TStream1::SparReadTFigur() { return lies<TFigur>(layouts::TFigurSparse); }
// Uses the dense layout, so the returned figure has geaendert at its default; the reader for
// records that include the flag is SparReadTFigur.
TFigur TStream1::ReadTFigur() { return lies<TFigur>(layouts::TFigurDicht); }
void TStream1::SparWriteTVieleck(const TVieleck &r) { schreibe(r, layouts::TVieleckSparse); }
TVieleck TStream1::SparReadTVieleck() { return lies<TVieleck>(layouts::TVieleckSparse); }
TVieleck TStream1::ReadTVieleck() { return lies<TVieleck>(layouts::TVieleckDicht); }
void TStream1::WriteAlles(const Alles &r) { schreibe(r, layouts::Alles); }
Alles TStream1::ReadAlles() { return lies<Alles>(layouts::Alles); }
void TStream1::WriteGraphikspeicher(const GraphikSpeicher &r)
{
    schreibe(r, layouts::GraphikSpeicher);
}

void TStream1::WriteForm1speicher(const Form1Speicher &r) { schreibe(r, layouts::Form1Speicher); }

void TStream1::WriteGraphikspeicherNeu10(const GraphikSpeicherNeu10 &r)
{
    schreibe(r, layouts::GraphikSpeicherNeu10);
}

GraphikSpeicherNeu10 TStream1::ReadGraphikspeicherNeu10()
{
    return lies<GraphikSpeicherNeu10>(layouts::GraphikSpeicherNeu10);
}

void TStream1::WritePlot3dSpeicherNeu(const TPlot3DSpeicher &r)
{
    schreibe(r, layouts::TPlot3DSpeicher);
}

TPlot3DSpeicher TStream1::ReadPlot3dSpeicherNeu()
{
    return lies<TPlot3DSpeicher>(layouts::TPlot3DSpeicher);
}

void TStream1::WriteKugel(const TKugel &r) { schreibe(r, layouts::TKugel); }
void TStream1::WriteKnoten(const TKnoten &r) { schreibe(r, layouts::TKnoten); }
void TStream1::WriteBaumdiagramm(const TBaumDiagramm &r) { schreibe(r, layouts::BaumdiagrammUrne); }
TBaumDiagramm TStream1::ReadBaumdiagramm()
{
    return lies<TBaumDiagramm>(layouts::BaumdiagrammUrne);
}

// The same type as in WriteBaumdiagramm but another layout, so the result must be read with
// ReadBaumdiagramm2.
void TStream1::WriteBaumdiagramm2(const TBaumDiagramm &r)
{
    schreibe(r, layouts::BaumdiagrammDesigner);
}

TBaumDiagramm TStream1::ReadBaumdiagramm2()
{
    return lies<TBaumDiagramm>(layouts::BaumdiagrammDesigner);
}

void TStream1::WriteBerdatenRecord(const TBerDatenRecord &r)
{
    schreibe(r, layouts::TBerDatenRecord);
}

TBerDatenRecord TStream1::ReadBerDatenRecord()
{
    return lies<TBerDatenRecord>(layouts::TBerDatenRecord);
}

namespace {

// A function-record layout as a callable of (io, record).
constexpr auto Funktion(layouts::FunktionLayout layout)
{
    // Captures the layout by value, so the callable stays valid after this function returns and
    // can be handed on like the stateless layout objects.
    return [layout](auto &io, auto &f) { layouts::TFunktionSpeicher(io, f, layout); };
}

constexpr auto Daten(layouts::DatenLayout layout)
{
    return [layout](auto &io, auto &d) { layouts::TDatenRecord(io, d, layout); };
}

using layouts::DatenLayout;
using layouts::FunktionLayout;

} // namespace

// The five readers for function records differ only in the layout they name. Fields that a layout
// lacks come back with the defaults of a fresh record.
TFunktionSpeicher TStream1::ReadTFunktionSpeicher()
{
    return lies<TFunktionSpeicher>(Funktion(FunktionLayout::Erste));
}

TFunktionSpeicher TStream1::ReadTFunktionSpeicherNeu()
{
    return lies<TFunktionSpeicher>(Funktion(FunktionLayout::Neu));
}

TFunktionSpeicher TStream1::ReadTFunktionSpeicher11()
{
    return lies<TFunktionSpeicher>(Funktion(FunktionLayout::L11));
}

TFunktionSpeicher TStream1::ReadTFunktionSpeicher12()
{
    return lies<TFunktionSpeicher>(Funktion(FunktionLayout::L12));
}

void TStream1::WriteTFunktionSpeicher121(const TFunktionSpeicher &r)
{
    schreibe(r, Funktion(FunktionLayout::L121));
}

TFunktionSpeicher TStream1::ReadTFunktionSpeicher121()
{
    return lies<TFunktionSpeicher>(Funktion(FunktionLayout::L121));
}

void TStream1::WriteDynarray(const TPunkteDynArray &a)
{
    // Uses the writer directly because a list with its count is an operation of the io object and
    // not a layout that schreibe could run.
    Schreiber w(*this);
    w.liste(a, layouts::TPunkte);
}

TPunkteDynArray TStream1::ReadDynArray()
{
    TPunkteDynArray a;
    Leser l(*this);
    l.liste(a, layouts::TPunkte);
    return a;
}

void TStream1::WriteKnotenDynarray(const TKnotenDynarray &a)
{
    Schreiber w(*this);
    w.knoten(a);
}

TKnotenDynarray TStream1::ReadKnotenDynArray()
{
    TKnotenDynarray a;
    Leser l(*this);
    l.knoten(a);
    return a;
}

// ---- dense arrays -----------------------------------------------------------------------

void TStream1::WriteTReserveArray(const TReserveArray &a) { schreibeDicht(a, layouts::TReserve); }
void TStream1::ReadTReserveArray(TReserveArray &a) { liesDicht(a, layouts::TReserve); }
void TStream1::WriteTFlaechenArray(const TFlaechenArray &a) { schreibeDicht(a, layouts::TFlaeche); }
void TStream1::ReadTFlaechenArray(TFlaechenArray &a) { liesDicht(a, layouts::TFlaeche); }
void TStream1::WriteTPunkteArray(const TPunkteArray &a) { schreibeDicht(a, layouts::TPunkte); }
void TStream1::ReadTPunkteArray(TPunkteArray &a) { liesDicht(a, layouts::TPunkte); }
void TStream1::WriteTKreisArray(const TKreisArray &a) { schreibeDicht(a, layouts::TKreis); }
void TStream1::ReadTKreisArray(TKreisArray &a) { liesDicht(a, layouts::TKreis); }
void TStream1::WriteTGeradeArray(const TGeradeArray &a) { schreibeDicht(a, layouts::TGerade); }
void TStream1::ReadTGeradeArray(TGeradeArray &a) { liesDicht(a, layouts::TGerade); }
void TStream1::WriteTBeschriftungsArray(const TBeschriftungsArray &a)
{
    schreibeDicht(a, layouts::TBeschrift);
}

void TStream1::ReadTBeschriftungsArray(TBeschriftungsArray &a)
{
    liesDicht(a, layouts::TBeschrift);
}

void TStream1::WriteTBeschriftAchsArray(const TBeschriftAchsArray &a)
{
    schreibeDicht(a, layouts::TBeschrift);
}

void TStream1::ReadTBeschriftAchsArray(TBeschriftAchsArray &a)
{
    liesDicht(a, layouts::TBeschrift);
}

// Each array writer below has a reader with the same suffix. Nothing in the bytes tells the
// layouts apart, so the caller must know which one applies.
void TStream1::WriteTFunktionenArray121(const TFunktionenArray &a)
{
    schreibeDicht(a, Funktion(FunktionLayout::L121));
}

void TStream1::ReadTFunktionenArray121(TFunktionenArray &a)
{
    liesDicht(a, Funktion(FunktionLayout::L121));
}

void TStream1::WriteTFunktionenArray(const TFunktionenArray &a)
{
    schreibeDicht(a, Funktion(FunktionLayout::Erste));
}

void TStream1::ReadTFunktionenArray(TFunktionenArray &a)
{
    liesDicht(a, Funktion(FunktionLayout::Erste));
}

void TStream1::WriteTFunktionenArrayNeu(const TFunktionenArray &a)
{
    schreibeDicht(a, Funktion(FunktionLayout::Neu));
}

void TStream1::ReadTFunktionenArrayNeu(TFunktionenArray &a)
{
    liesDicht(a, Funktion(FunktionLayout::Neu));
}

void TStream1::WriteTFunktionenArray11(const TFunktionenArray &a)
{
    schreibeDicht(a, Funktion(FunktionLayout::L11));
}

void TStream1::ReadTFunktionenArray11(TFunktionenArray &a)
{
    liesDicht(a, Funktion(FunktionLayout::L11));
}

void TStream1::WriteTFunktionenArray12(const TFunktionenArray &a)
{
    schreibeDicht(a, Funktion(FunktionLayout::L12));
}

void TStream1::ReadTFunktionenArray12(TFunktionenArray &a)
{
    liesDicht(a, Funktion(FunktionLayout::L12));
}

void TStream1::WriteDatenarray121(const TDatenarray &a)
{
    schreibeDicht(a, Daten(DatenLayout::L121));
}

void TStream1::ReadDatenArray121(TDatenarray &a) { liesDicht(a, Daten(DatenLayout::L121)); }
void TStream1::WriteDatenArray(const TDatenarray &a) { schreibeDicht(a, Daten(DatenLayout::L11)); }
void TStream1::ReadDatenArray(TDatenarray &a) { liesDicht(a, Daten(DatenLayout::L11)); }
void TStream1::WriteDatenArray12(const TDatenarray &a)
{
    schreibeDicht(a, Daten(DatenLayout::L12));
}

void TStream1::ReadDatenArray12(TDatenarray &a) { liesDicht(a, Daten(DatenLayout::L12)); }
void TStream1::WriteBerdaten(const TBerDatenarray &a)
{
    schreibeDicht(a, layouts::TBerDatenRecord);
}

void TStream1::ReadBerDaten(TBerDatenarray &a) { liesDicht(a, layouts::TBerDatenRecord); }
// Stores all entries, used or not, and without geaendert; the sparse form stores the flagged
// entries and includes the flag.
void TStream1::WriteTZweipunktArray(const TZweipunktArray &a)
{
    schreibeDicht(a, layouts::TFigurDicht);
}

void TStream1::ReadTZweipunktArray(TZweipunktArray &a) { liesDicht(a, layouts::TFigurDicht); }
void TStream1::WriteTMehrpunktArray(const TMehrpunktArray &a)
{
    schreibeDicht(a, layouts::TVieleckDicht);
}

void TStream1::ReadTMehrpunktArray(TMehrpunktArray &a) { liesDicht(a, layouts::TVieleckDicht); }

// ---- sparse arrays ----------------------------------------------------------------------

namespace {

// An entry of a sparse array stored as one record, whatever its index.
template <class L>
constexpr auto Einzeln(L layout)
{
    // Drops the index, so that a plain layout of (io, record) fits the (io, index, entry) call of
    // the sparse helpers.
    return [layout](auto &io, int, auto &e) { layout(io, e); };
}

// A 3D figure slot: its first record, and for slots 81..140 all five.
constexpr auto Figur3DSlot = [](auto &io, int k, auto &slot) {
    // Writer and reader take the same branch because the index is stored ahead of the entry: slot
    // 80 holds one record, slot 81 five.
    if (k < ErsterVollerSlot) {
        layouts::TFigur3D(io, slot[1]);
        return;
    }
    for (auto &r : slot)
        layouts::TFigur3D(io, r);
};

} // namespace

void TStream1::SparWriteTZweipunktArray(const TZweipunktArray &a)
{
    schreibeSparse(a, InUse<TFigur>, Einzeln(layouts::TFigurSparse));
}

// Returns the entries without touching an array, so a caller can read further parts of the data
// before changing anything.
TSparseEintraege<TFigur> TStream1::SparReadTZweipunktEintraege()
{
    return liesSparse<TZweipunktArray>(Einzeln(layouts::TFigurSparse), Frisch<TFigur>);
}

void TStream1::SparReadTZweipunktArray(TZweipunktArray &a)
{
    // The argument is read completely before the call, so damaged data throws while the target
    // still has its old contents.
    SpeichereEintraege(a, SparReadTZweipunktEintraege());
}

void TStream1::SparWriteTMehrpunktArray(const TMehrpunktArray &a)
{
    schreibeSparse(a, InUse<TVieleck>, Einzeln(layouts::TVieleckSparse));
}

TSparseEintraege<TVieleck> TStream1::SparReadTMehrpunktEintraege()
{
    return liesSparse<TMehrpunktArray>(Einzeln(layouts::TVieleckSparse), Frisch<TVieleck>);
}

void TStream1::SparReadTMehrpunktArray(TMehrpunktArray &a)
{
    SpeichereEintraege(a, SparReadTMehrpunktEintraege());
}

void TStream1::WriteTPunkteArrayNeu(const TPunkte3DArray &a)
{
    schreibeSparse(a, InUse<TPunkte3D>, Einzeln(layouts::TPunkte3D));
}

TSparseEintraege<TPunkte3D> TStream1::ReadTPunkteEintraegeNeu()
{
    return liesSparse<TPunkte3DArray>(Einzeln(layouts::TPunkte3D), Frisch<TPunkte3D>);
}

void TStream1::ReadTPunkteArrayNeu(TPunkte3DArray &a)
{
    SpeichereEintraege(a, ReadTPunkteEintraegeNeu());
}

void TStream1::WriteTZweipunktArrayNeu(const TZweipunkt3DArray &a)
{
    // A slot is an array and has no flag of its own, so its first record speaks for it and InUse
    // cannot be used.
    schreibeSparse(a, [](const auto &slot) { return slot[1].geaendert; }, Figur3DSlot);
}

TSparseEintraege<TArray<TFigur3D, 1, 5>>
TStream1::ReadTZweipunktEintraegeNeu(const TZweipunkt3DArray &a)
{
    // The target is only read here: it supplies records 2 to 5 for slots below 81. The captured
    // reference is used during this call alone.
    return liesSparse<TZweipunkt3DArray>(Figur3DSlot,
                                         [&a](int k) { return Figur3DSlotFrisch(a[k], k); });
}

TSparseEintraege<TArray<TFigur3D, 1, 5>> TStream1::ReadTZweipunktEintraegeNeu()
{
    // Without a target to copy from, records 2 to 5 of a slot below 81 come out fresh, so storing
    // such an entry whole would replace those records with default values.
    return liesSparse<TZweipunkt3DArray>(Figur3DSlot, Frisch<TArray<TFigur3D, 1, 5>>);
}

void TStream1::ReadTZweipunktArrayNeu(TZweipunkt3DArray &a)
{
    // Passes the target in first so that the entries already contain the records the stream lacks,
    // then stores them in it.
    SpeichereEintraege(a, ReadTZweipunktEintraegeNeu(a));
}
