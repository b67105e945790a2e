/*
 * Turns the raw fixed-layout records of a .kvd file into the current record types. The array
 * converters cut a block into records of equal size, and each record converter picks its fields
 * out by byte offset and hands nested records on as smaller views. Values are written only where
 * they differ from what the target holds, and fields the old layout lacks are not touched. Nothing
 * here reports failure: input that is too short yields zeros, false and empty texts, so callers
 * check sizes and values themselves.
 */
#include "document/old_record_converters.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// Reads fields of one old record at their byte offsets; bytes beyond the view read as zero.
class Altbild
{
public:
    explicit Altbild(QByteArrayView v) : v(v) {}

    unsigned char byte(qsizetype off) const
    {
        // The unsigned cast keeps bytes from 0x80 up from becoming negative where char is signed,
        // which would spoil the shifts in i32 and real.
        return off >= 0 && off < v.size() ? static_cast<unsigned char>(v[off]) : 0;
    }
    qint32 i32(qsizetype off) const
    {
        // The sizes are signed, so a view shorter than 4 bytes gives a negative limit and takes
        // the slow path instead of reading past the end.
        if (off >= 0 && off <= v.size() - 4)
            return qFromLittleEndian<qint32>(v.data() + off);
        // Builds the number from the bytes that exist, lowest first: at offset 4 of a 6-byte view,
        // 0x34 0x12 gives 0x1234, the two absent bytes counting as zero.
        quint32 u = 0;
        for (int i = 0; i < 4; ++i)
            u |= quint32(byte(off + i)) << (8 * i);
        return qint32(u);
    }
    double real(qsizetype off) const
    {
        // The eight bytes are gathered as an integer and then copied bit by bit into the double,
        // so neither the machine's byte order nor the alignment of the data matters.
        quint64 u = 0;
        if (off >= 0 && off <= v.size() - 8) {
            u = qFromLittleEndian<quint64>(v.data() + off);
        } else {
            for (int i = 0; i < 8; ++i)
                u |= quint64(byte(off + i)) << (8 * i);
        }
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }
    bool boolean(qsizetype off) const { return byte(off) != 0; }
    QString text(qsizetype off) const { return LiesKurzstring(teil(off, AltGroesse::Kurzstring)); }
    // Cuts a part out, shortened at the end of the view and empty when it starts beyond it,
    // because sliced() requires a range that lies inside. The offset must not be negative.
    QByteArrayView teil(qsizetype off, qsizetype n) const
    {
        if (off >= v.size())
            return {};
        return v.sliced(off, std::min(n, v.size() - off));
    }

private:
    // Only a view: the bytes must outlive this object and every part taken from it.
    QByteArrayView v;
};

// Stores a converted value only where it differs from the value held: numbers bit for bit,
// texts with their null state. The converters write into the document's records, and a
// document that takes in a file much like the one it holds gets only the changed fields written.
template <class T, class W>
void Setze(T &feld, const W &wert)
{
    // Converting first makes the comparison run in the field's own type, the same value that would
    // be stored.
    const T neu = T(wert);
    if constexpr (std::is_floating_point_v<T>) {
        // Equal numbers of one sign are equal bit for bit; NaN is stored each time.
        if (feld == neu && std::signbit(feld) == std::signbit(neu))
            return;
    } else if (feld == neu) {
        return;
    }
    feld = neu;
}

// Chosen over the template for temporary texts, which it can move instead of copy. QString treats
// a null and an empty text as equal, so the null state is compared separately.
void Setze(QString &feld, QString &&wert)
{
    if (feld.isNull() != wert.isNull() || feld != wert)
        feld = std::move(wert);
}

// The characters of 0x80..0x9F; the other bytes are their own code points.
constexpr char16_t Zeichen80bis9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Record i goes to element A::low + i, whatever index the array starts at; with records of 584
// bytes, record 2 starts at byte 1168. Records beyond the block's end reach the converter as empty
// views and are written as zeros and empty texts. Elements after the first `anzahl` keep their
// values, and `anzahl` must not exceed the array's length.
template <class A, class Konverter>
void KonvertiereFeld(QByteArrayView block, A &a, qsizetype groesse, int anzahl, Konverter k)
{
    const Altbild bild(block);
    for (int i = 0; i < anzahl; ++i)
        k(bild.teil(i * groesse, groesse), a[A::low + i]);
}

} // namespace

QChar Windows1252Zeichen(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(Zeichen80bis9F[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString LiesKurzstring(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    // The first byte is the length, limited to the bytes that follow it: a length of 200 in an
    // 11-byte view reads 10 characters. Leftover bytes behind the text are ignored.
    const qsizetype laenge =
        std::min<qsizetype>(static_cast<unsigned char>(bytes[0]), bytes.size() - 1);
    QString s;
    s.reserve(laenge);
    for (qsizetype i = 1; i <= laenge; ++i)
        s.append(Windows1252Zeichen(static_cast<unsigned char>(bytes[i])));
    return s;
}

void ConvertOldSchrift(QByteArrayView alt, TSchrift &r)
{
    const Altbild b(alt);
    Setze(r.name, b.text(0));
    Setze(r.color, b.i32(256));
    Setze(r.size, b.i32(260));
    Setze(r.style, b.byte(264));
}

// The offsets include alignment gaps: TrackbarReserve ends at 28, but the first double starts at
// 32. They must not be recomputed by adding up field sizes.
void ConvertOldGraphikSpeicher(QByteArrayView alt, GraphikSpeicher &r)
{
    const Altbild b(alt);
    Setze(r.u1, b.i32(0));
    Setze(r.u2, b.i32(4));
    Setze(r.v1, b.i32(8));
    Setze(r.v2, b.i32(12));
    Setze(r.TrackBar1Position, b.i32(16));
    Setze(r.TrackBar2Position, b.i32(20));
    Setze(r.TrackbarReserve, b.i32(24));
    Setze(r.faktor, b.real(32));
    Setze(r.faktory, b.real(40));
    Setze(r.Reserve1, b.real(48));
    Setze(r.Edit1Text, b.text(56));
    Setze(r.Edit2Text, b.text(312));
    Setze(r.ComboBox1Text, b.text(568));
    Setze(r.Combobox2Text, b.text(824));
    Setze(r.linienmodus, b.text(1080));
    Setze(r.Reserve, b.text(1336));
    Setze(r.CheckBox1checked, b.boolean(1592));
    Setze(r.CB4checked, b.boolean(1593));
    Setze(r.CB2checked, b.boolean(1594));
    Setze(r.CB3checked, b.boolean(1595));
    Setze(r.reserve2, b.boolean(1596));
}

void ConvertOldForm1Speicher(QByteArrayView alt, Form1Speicher &r)
{
    const Altbild b(alt);
    // The order of this list is the order in the file, since the index gives the offset:
    // Edit1Text, entry 5, is read at 5 * 256 = 1280. Reordering it would swap texts.
    QString *const texte[] = {&r.EvonxText, &r.EbisxText,  &r.EvontText, &r.EbistText,
                              &r.EsteptText, &r.Edit1Text, &r.Edit2Text, &r.Edit3Text,
                              &r.EditErgebnisText, &r.Combobox1Text, &r.Reserve1, &r.Reserve2};
    for (qsizetype i = 0; i < qsizetype(std::size(texte)); ++i)
        Setze(*texte[i], b.text(i * AltGroesse::Kurzstring));
}

void ConvertOldDocument(QByteArrayView alt, Alles &r)
{
    const Altbild b(alt);
    ConvertOldGraphikSpeicher(b.teil(0, AltGroesse::GraphikSpeicher), r.GraphikSp);
    ConvertOldForm1Speicher(b.teil(1600, AltGroesse::Form1Speicher), r.Form1Sp);
    // The twelve texts of 256 bytes starting at 1600 end at 4672, where the current row follows.
    // LiesKvdFormat checks this value on a separate record before it changes the document.
    Setze(r.aktivSp, b.i32(4672));
}

// Fields such as checked and the two-colour settings have no place in the old record and keep what
// r held before.
void ConvertOldFunktionSpeicher(QByteArrayView alt, TFunktionSpeicher &r)
{
    const Altbild b(alt);
    Setze(r.Tbis, b.real(0));
    Setze(r.Tstep, b.real(8));
    Setze(r.Tvon, b.real(16));
    Setze(r.Takut, b.real(24));
    Setze(r.Modus, b.i32(32));
    Setze(r.Xbis, b.real(40));
    Setze(r.Xvon, b.real(48));
    Setze(r.Gleichung, b.text(56));
    Setze(r.Zustand, b.text(312));
    Setze(r.Farbe, b.i32(568));
    Setze(r.Farbe2, b.i32(572));
    Setze(r.Farbe3, b.i32(576));
    Setze(r.Staerke, b.i32(580));
}

void ConvertOldBeschrift(QByteArrayView alt, TBeschrift &r)
{
    const Altbild b(alt);
    Setze(r.Text, b.text(0));
    Setze(r.ortx, b.real(256));
    Setze(r.orty, b.real(264));
    // The font converter counts from the start of its own part, so its colour at 256 lies at 528
    // of this record.
    ConvertOldSchrift(b.teil(272, AltGroesse::Schrift), r.Schrift);
    Setze(r.vorne, b.boolean(540));
}

void ConvertOldGerade(QByteArrayView alt, TGerade &r)
{
    const Altbild b(alt);
    Setze(r.xgleichStr, b.text(0));
    Setze(r.yvonStr, b.text(256));
    Setze(r.ybisStr, b.text(512));
    Setze(r.xvonStr, b.text(768));
    Setze(r.xbisStr, b.text(1024));
    Setze(r.Farbe, b.i32(1280));
    Setze(r.Art, b.i32(1284));
    Setze(r.Gestrichelt, b.i32(1288));
}

void ConvertOldPunkte(QByteArrayView alt, TPunkte &r)
{
    const Altbild b(alt);
    Setze(r.xStr, b.text(0));
    Setze(r.yStr, b.text(256));
    Setze(r.Text, b.text(512));
    Setze(r.fuell, b.i32(768));
    Setze(r.Ort, b.i32(772));
    Setze(r.Farbe, b.i32(776));
    ConvertOldSchrift(b.teil(780, AltGroesse::Schrift), r.SchriftReserv);
}

void ConvertOldFlaeche(QByteArrayView alt, TFlaeche &r)
{
    const Altbild b(alt);
    Setze(r.zwischen, b.i32(0));
    Setze(r.und, b.i32(4));
    Setze(r.vonxStr, b.text(8));
    Setze(r.bisxStr, b.text(264));
    Setze(r.BeschriftReserv, b.text(520));
    Setze(r.Farbe, b.i32(776));
    // Art is a single byte here, unlike the 32-bit Art of lines and circles; the font starts at
    // 784, after three unused bytes.
    Setze(r.Art, b.boolean(780));
    ConvertOldSchrift(b.teil(784, AltGroesse::Schrift), r.SchriftReserv);
}

void ConvertOldReserve(QByteArrayView alt, TReserve &r)
{
    const Altbild b(alt);
    Setze(r.unten, b.boolean(0));
    Setze(r.c, b.boolean(1));
    Setze(r.Art, b.i32(4));
    Setze(r.j, b.i32(8));
    Setze(r.m, b.i32(12));
    Setze(r.n, b.i32(16));
    Setze(r.k, b.i32(20));
    Setze(r.r, b.real(24));
    Setze(r.t, b.real(32));
    Setze(r.x, b.real(40));
    Setze(r.y, b.real(48));
    Setze(r.z, b.real(56));
    Setze(r.rechts, b.text(64));
    Setze(r.oben, b.text(320));
    Setze(r.mitte, b.text(576));
    Setze(r.Radius, b.text(832));
    ConvertOldSchrift(b.teil(1088, AltGroesse::Schrift), r.Schrift);
    Setze(r.Farbe, b.i32(1356));
    Setze(r.Farbe2, b.i32(1360));
}

void ConvertOldKreis(QByteArrayView alt, TKreis &r)
{
    const Altbild b(alt);
    Setze(r.Mitte, b.text(0));
    Setze(r.Radius, b.text(256));
    Setze(r.links, b.text(512));
    Setze(r.oben, b.text(768));
    Setze(r.rechts, b.text(1024));
    Setze(r.unten, b.text(1280));
    Setze(r.Text, b.text(1536));
    Setze(r.Farbe, b.i32(1792));
    Setze(r.Art, b.i32(1796));
    Setze(r.gefuellt, b.i32(1800));
    Setze(r.Gestrichelt, b.i32(1804));
}

void ConvertOldFunktionenArray(QByteArrayView block, TFunktionenArray &a)
{
    // 21 records of 584 bytes fill the 12264 bytes the caller cuts out; count, record size and
    // slice must change together.
    KonvertiereFeld(block, a, AltGroesse::FunktionSpeicher, 21, ConvertOldFunktionSpeicher);
}

void ConvertOldBeschriftungsArray(QByteArrayView block, TBeschriftungsArray &a)
{
    KonvertiereFeld(block, a, AltGroesse::Beschrift, 36, ConvertOldBeschrift);
}

void ConvertOldGeradeArray(QByteArrayView block, TGeradeArray &a)
{
    KonvertiereFeld(block, a, AltGroesse::Gerade, 20, ConvertOldGerade);
}

void ConvertOldPunkteArray(QByteArrayView block, TPunkteArray &a)
{
    KonvertiereFeld(block, a, AltGroesse::Punkte, 20, ConvertOldPunkte);
}

void ConvertOldFlaechenArray(QByteArrayView block, TFlaechenArray &a)
{
    KonvertiereFeld(block, a, AltGroesse::Flaeche, 8, ConvertOldFlaeche);
}

void ConvertOldReserveArray(QByteArrayView block, TReserveArray &a)
{
    KonvertiereFeld(block, a, AltGroesse::Reserve, 8, ConvertOldReserve);
}

void ConvertOldKreisArray(QByteArrayView block, TKreisArray &a)
{
    // Counts the whole records present, at most 16, so a block of 1808 bytes converts one circle
    // and leaves the others as they were, where the fixed counts above would overwrite them with
    // zeros.
    const int anzahl = int(std::min<qsizetype>(block.size() / AltGroesse::Kreis, 16));
    KonvertiereFeld(block, a, AltGroesse::Kreis, anzahl, ConvertOldKreis);
}
