/*
 * Works out, without any widget, which axis positions a table shows, how its headers and values
 * are written, and which cells go to another program. GibErsteTabellenposition and
 * VerschiebeUrsprung convert between axis range and columns in whole-number arithmetic, so a
 * change to one has to suit the other. For sending, GibZelle turns gaps into empty text,
 * GibTabellenblattzellen selects and orients the cells, and the clipboard and word processor
 * versions build on its result.
 */
#include "export/value_table_rules.h"

#include "platform/core/number_text.h"

#include <cmath>

int GibErsteTabellenposition(int u1, int u2)
{
    // For -6..6, c is 0 and column 1 stands at -12, which puts position 0 in column 13.
    const int c = u1 + (u2 - u1) / 2;
    return 2 * (c - 6);
}

bool IstPiSchieber(int schieber)
{
    return schieber == 2 || schieber == 3 || schieber == 5;
}

QString GibSpaltenkopf(int i, int schieber, double faktor, int stellen)
{
    double wert;
    switch (schieber) {
    case 2:
        wert = std::nearbyint(i / 6.0 * 100) / 100;
        break;
    case 3:
        wert = std::nearbyint(i / 4.0 * 100) / 100;
        break;
    case 5:
        wert = std::nearbyint(i / 2.0 * 100) / 100;
        break;
    default:
        wert = i / 2.0 * faktor;
    }
    return FloatToTextGeneral(wert, stellen);
}

QString GibWertetext(long double v)
{
    auto fest = [v](int stellen) { return FloatToTextFixed(v, 15, stellen); };
    // Non-finite values have to leave here: NaN fails every comparison below and would end in the
    // last fixed format.
    if (!std::isfinite(v))
        return FloatToTextGeneral(v, 15);
    if (v >= 100000 || v < -100000)
        return FloatToTextExponentPattern(v);
    if (v <= -1000)
        return fest(0);
    if (v <= -100)
        return fest(1);
    if (v <= -10)
        return fest(2);
    if (v <= -0.1L)
        return fest(3);
    if (v <= -0.01L)
        return fest(4);
    if (std::fabs(v) <= 1e-12L)
        return QStringLiteral("0");
    // Also catches small negatives: -0.005 matches no test above and gets the exponent pattern,
    // while -0.05 has already left with four decimals.
    if (v <= 0.01L)
        return FloatToTextExponentPattern(v);
    if (v < 10)
        return fest(3);
    if (v < 100)
        return fest(2);
    if (v < 1000)
        return fest(1);
    return fest(0);
}

TAchsenlage VerschiebeUrsprung(int u1, int u2, int spalte)
{
    const int a = u2 - u1;
    // With -6..6, a click on column 17 gives 6 - 6 - 8 = -8, hence -8..4. The halving drops the
    // odd column, so 16 and 17 act alike.
    const int neu = 6 - a / 2 - spalte / 2;
    return {neu, neu + a};
}

QString GibZelle(const TTabellenzellen &t, int spalte, int zeile)
{
    if (zeile < 0 || zeile >= int(t.size()) || spalte < 0 || spalte >= t[std::size_t(zeile)].size())
        return {};
    return t[std::size_t(zeile)][spalte];
}

int GibGesendeteSpalten(int paare)
{
    const int n = paare + 1;
    return n < 2 || n > 26 ? 26 : n;
}

namespace {

const QString kTab = QStringLiteral("\t");
const QString kZeilenende = QStringLiteral("\r\n");

QString Zeilen(const TTabellenzellen &zellen)
{
    QString text;
    for (const QStringList &zeile : zellen)
        text += zeile.join(kTab) + kZeilenende;
    return text;
}

} // namespace

TTabellenzellen GibTabellenblattzellen(const TTabellenzellen &t, int n, bool waagerecht)
{
    TTabellenzellen r;
    if (waagerecht) {
        for (int z = 0; z < 2; ++z) {
            QStringList zeile;
            for (int c = 0; c < n; ++c)
                zeile << GibZelle(t, c, z);
            r.push_back(zeile);
        }
    } else {
        for (int c = 0; c < n; ++c)
            r.push_back({GibZelle(t, c, 0), GibZelle(t, c, 1)});
    }
    return r;
}

QString GibZwischenablagetext(const TTabellenzellen &t, int n, bool waagerecht)
{
    return Zeilen(GibTabellenblattzellen(t, n, waagerecht));
}

TTabellenzellen GibTextverarbeitungszellen(const TTabellenzellen &t, int n, bool waagerecht,
                                           int zeilen)
{
    TTabellenzellen r = GibTabellenblattzellen(t, n, waagerecht);
    if (zeilen > 2) {
        if (waagerecht)
            r.push_back(QStringList(QList<QString>(n)));
        else
            for (QStringList &zeile : r)
                zeile << QString();
    }
    return r;
}

QString GibInfotabellentext(const TTabellenzellen &t)
{
    return Zeilen(t);
}
