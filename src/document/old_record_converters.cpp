#include "document/old_record_converters.h"

#include <cstring>

namespace {

// Reads fields of one old record at their byte offsets; bytes beyond the view read as zero.
class Altbild
{
public:
    explicit Altbild(QByteArrayView v) : v(v) {}

    unsigned char byte(qsizetype off) const
    {
        return off >= 0 && off < v.size() ? static_cast<unsigned char>(v[off]) : 0;
    }
    qint32 i32(qsizetype off) const
    {
        quint32 u = 0;
        for (int i = 0; i < 4; ++i)
            u |= quint32(byte(off + i)) << (8 * i);
        return qint32(u);
    }
    double real(qsizetype off) const
    {
        quint64 u = 0;
        for (int i = 0; i < 8; ++i)
            u |= quint64(byte(off + i)) << (8 * i);
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }
    bool boolean(qsizetype off) const { return byte(off) != 0; }
    QString text(qsizetype off) const { return LiesKurzstring(teil(off, AltGroesse::Kurzstring)); }
    QByteArrayView teil(qsizetype off, qsizetype n) const
    {
        if (off >= v.size())
            return {};
        return v.sliced(off, std::min(n, v.size() - off));
    }

private:
    QByteArrayView v;
};

// The characters of 0x80..0x9F; the other bytes are their own code points.
constexpr char16_t Zeichen80bis9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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
    r.name = b.text(0);
    r.color = b.i32(256);
    r.size = b.i32(260);
    r.style = b.byte(264);
}

void ConvertOldGraphikSpeicher(QByteArrayView alt, GraphikSpeicher &r)
{
    const Altbild b(alt);
    r.u1 = b.i32(0);
    r.u2 = b.i32(4);
    r.v1 = b.i32(8);
    r.v2 = b.i32(12);
    r.TrackBar1Position = b.i32(16);
    r.TrackBar2Position = b.i32(20);
    r.TrackbarReserve = b.i32(24);
    r.faktor = b.real(32);
    r.faktory = b.real(40);
    r.Reserve1 = b.real(48);
    r.Edit1Text = b.text(56);
    r.Edit2Text = b.text(312);
    r.ComboBox1Text = b.text(568);
    r.Combobox2Text = b.text(824);
    r.linienmodus = b.text(1080);
    r.Reserve = b.text(1336);
    r.CheckBox1checked = b.boolean(1592);
    r.CB4checked = b.boolean(1593);
    r.CB2checked = b.boolean(1594);
    r.CB3checked = b.boolean(1595);
    r.reserve2 = b.boolean(1596);
}

void ConvertOldForm1Speicher(QByteArrayView alt, Form1Speicher &r)
{
    const Altbild b(alt);
    QString *const texte[] = {&r.EvonxText, &r.EbisxText,  &r.EvontText, &r.EbistText,
                              &r.EsteptText, &r.Edit1Text, &r.Edit2Text, &r.Edit3Text,
                              &r.EditErgebnisText, &r.Combobox1Text, &r.Reserve1, &r.Reserve2};
    for (qsizetype i = 0; i < qsizetype(std::size(texte)); ++i)
        *texte[i] = b.text(i * AltGroesse::Kurzstring);
}

void ConvertOldDocument(QByteArrayView alt, Alles &r)
{
    const Altbild b(alt);
    ConvertOldGraphikSpeicher(b.teil(0, AltGroesse::GraphikSpeicher), r.GraphikSp);
    ConvertOldForm1Speicher(b.teil(1600, AltGroesse::Form1Speicher), r.Form1Sp);
    r.aktivSp = b.i32(4672);
}

void ConvertOldFunktionSpeicher(QByteArrayView alt, TFunktionSpeicher &r)
{
    const Altbild b(alt);
    r.Tbis = b.real(0);
    r.Tstep = b.real(8);
    r.Tvon = b.real(16);
    r.Takut = b.real(24);
    r.Modus = b.i32(32);
    r.Xbis = b.real(40);
    r.Xvon = b.real(48);
    r.Gleichung = b.text(56);
    r.Zustand = b.text(312);
    r.Farbe = b.i32(568);
    r.Farbe2 = b.i32(572);
    r.Farbe3 = b.i32(576);
    r.Staerke = b.i32(580);
}

void ConvertOldBeschrift(QByteArrayView alt, TBeschrift &r)
{
    const Altbild b(alt);
    r.Text = b.text(0);
    r.ortx = b.real(256);
    r.orty = b.real(264);
    ConvertOldSchrift(b.teil(272, AltGroesse::Schrift), r.Schrift);
    r.vorne = b.boolean(540);
}

void ConvertOldGerade(QByteArrayView alt, TGerade &r)
{
    const Altbild b(alt);
    r.xgleichStr = b.text(0);
    r.yvonStr = b.text(256);
    r.ybisStr = b.text(512);
    r.xvonStr = b.text(768);
    r.xbisStr = b.text(1024);
    r.Farbe = b.i32(1280);
    r.Art = b.i32(1284);
    r.Gestrichelt = b.i32(1288);
}

void ConvertOldPunkte(QByteArrayView alt, TPunkte &r)
{
    const Altbild b(alt);
    r.xStr = b.text(0);
    r.yStr = b.text(256);
    r.Text = b.text(512);
    r.fuell = b.i32(768);
    r.Ort = b.i32(772);
    r.Farbe = b.i32(776);
    ConvertOldSchrift(b.teil(780, AltGroesse::Schrift), r.SchriftReserv);
}

void ConvertOldFlaeche(QByteArrayView alt, TFlaeche &r)
{
    const Altbild b(alt);
    r.zwischen = b.i32(0);
    r.und = b.i32(4);
    r.vonxStr = b.text(8);
    r.bisxStr = b.text(264);
    r.BeschriftReserv = b.text(520);
    r.Farbe = b.i32(776);
    r.Art = b.boolean(780);
    ConvertOldSchrift(b.teil(784, AltGroesse::Schrift), r.SchriftReserv);
}

void ConvertOldReserve(QByteArrayView alt, TReserve &r)
{
    const Altbild b(alt);
    r.unten = b.boolean(0);
    r.c = b.boolean(1);
    r.Art = b.i32(4);
    r.j = b.i32(8);
    r.m = b.i32(12);
    r.n = b.i32(16);
    r.k = b.i32(20);
    r.r = b.real(24);
    r.t = b.real(32);
    r.x = b.real(40);
    r.y = b.real(48);
    r.z = b.real(56);
    r.rechts = b.text(64);
    r.oben = b.text(320);
    r.mitte = b.text(576);
    r.Radius = b.text(832);
    ConvertOldSchrift(b.teil(1088, AltGroesse::Schrift), r.Schrift);
    r.Farbe = b.i32(1356);
    r.Farbe2 = b.i32(1360);
}

void ConvertOldKreis(QByteArrayView alt, TKreis &r)
{
    const Altbild b(alt);
    r.Mitte = b.text(0);
    r.Radius = b.text(256);
    r.links = b.text(512);
    r.oben = b.text(768);
    r.rechts = b.text(1024);
    r.unten = b.text(1280);
    r.Text = b.text(1536);
    r.Farbe = b.i32(1792);
    r.Art = b.i32(1796);
    r.gefuellt = b.i32(1800);
    r.Gestrichelt = b.i32(1804);
}

void ConvertOldFunktionenArray(QByteArrayView block, TFunktionenArray &a)
{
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
    const int anzahl = int(std::min<qsizetype>(block.size() / AltGroesse::Kreis, 16));
    KonvertiereFeld(block, a, AltGroesse::Kreis, anzahl, ConvertOldKreis);
}
