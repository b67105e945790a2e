// Helpers of the document tests: a little-endian byte builder that spells out expected file
// contents field by field, and a filler that gives every stored field of a record a
// distinct value.
#pragma once

#include "document/record_layouts.h"
#include "platform/core/extended_codec.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <initializer_list>

class Bytes
{
public:
    Bytes &raw(std::initializer_list<int> list)
    {
        for (int v : list)
            data.append(char(v));
        return *this;
    }
    Bytes &i32(qint32 v)
    {
        for (int i = 0; i < 4; ++i)
            data.append(char(quint32(v) >> (8 * i)));
        return *this;
    }
    Bytes &b(bool v) { return raw({v ? 1 : 0}); }
    Bytes &real(double v)
    {
        quint64 u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i)
            data.append(char(u >> (8 * i)));
        return *this;
    }
    Bytes &ext(long double v)
    {
        const ExtendedBytes e = EncodeExtended(v);
        data.append(reinterpret_cast<const char *>(e.data()), 10);
        return *this;
    }
    Bytes &str(const QString &s)
    {
        i32(qint32(s.size()));
        for (QChar c : s)
            raw({c.unicode() & 0xFF, c.unicode() >> 8});
        return *this;
    }
    // A font record: name, color, size, style byte.
    Bytes &schrift(const TSchrift &s)
    {
        return str(s.name).i32(s.color).i32(s.size).raw({int(s.style & 0xFF)});
    }
    // A 2D point: every field but punktgezeichnet, in declaration order.
    Bytes &punkte(const TPunkte &p)
    {
        str(p.xStr).str(p.yStr).str(p.Text).i32(p.fuell).i32(p.Ort).i32(p.art2);
        i32(p.Farbe).i32(p.Farbe2).schrift(p.SchriftReserv).b(p.merke).b(p.merkgegenwinkel);
        return i32(p.id).real(p.winkelP).real(p.laengeP);
    }
    operator QByteArray() const { return data; }

    QByteArray data;
};

// Gives every field a layout visits a value of its own, counting up from a seed: texts mix
// ASCII, umlauts and a surrogate pair; Extended values are not representable as doubles;
// dynamic arrays get three entries and the node tree 12 stages of differing lengths.
class Fueller
{
public:
    explicit Fueller(int seed = 1) : n(seed) {}

    void operator()(qint32 &v) { v = qint32(quint32(next()) * 7919u); }
    void operator()(bool &v) { v = next() % 2 == 1; }
    void operator()(TFontStyles &v) { v = TFontStyles(next() & 0xFF); }
    void operator()(double &v) { v = next() + 0.25; }
    void operator()(long double &v) { v = next() / 3.0L; }
    void operator()(QString &v)
    {
        v = QStringLiteral("t%1 äß€").arg(next());
        if (n % 5 == 0)
            v += QString::fromUtf8("\xF0\x9D\x84\x9E"); // U+1D11E, two UTF-16 units
    }
    template <class T, class L>
    void liste(QList<T> &l, L layout)
    {
        l.resize(3);
        for (T &e : l)
            layout(*this, e);
    }
    void knoten(TKnotenDynarray &k)
    {
        k.resize(12);
        for (int s = 0; s < 12; ++s) {
            k[s].resize(s % 3);
            for (TKnoten &e : k[s])
                layouts::TKnoten(*this, e);
        }
    }

private:
    int next() { return n++; }
    int n;
};
