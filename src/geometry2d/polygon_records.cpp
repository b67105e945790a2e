/*
 * Turns a polygon record into what the dialogs and the info table show, and steps its font sizes.
 * Corner arrays are read from index 1, and the stored count may be out of range, so it is capped
 * before it serves as a loop bound. Infotabellenzellen brings the polyline test, kind names and
 * number formats together in one grid of strings.
 */
#include "geometry2d/polygon_records.h"

#include "document/document_bounds.h"
#include "platform/core/number_text.h"
#include "shell/text_table.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGroesstesEck = kGroessteEcken; // the dialogs edit corners 1..8
constexpr int kTabellenecken = 12; // Punkt and Beschriftung end at 12

} // namespace

int GezeigteEcken(const TVieleck &r)
{
    return std::clamp<int>(r.ecken, kKleinsteEcken, kGroesstesEck);
}

// The finite test comes first because lround gives no usable result for NaN or infinity. Halves
// round away from zero, so 0.5 and 1.4 count as a polyline and 1.5 does not.
bool IstStreckenzug(const TVieleck &r)
{
    return std::isfinite(r.tt) && std::lround(r.tt) == 1;
}

void VergroessereSchriften(TVieleck &r, int ecken)
{
    for (TSchrift *s : {&r.Schrift2, &r.Schrift3, &r.Schrift4})
        s->size += 2;
    // A count of 0 or less changes only the three labels; one above 8 stops at corner 8.
    for (int k = 1; k <= std::min(ecken, kGroesstesEck); ++k)
        r.Punkt[k].SchriftReserv.size += 2;
}

void VerkleinereSchriften(TVieleck &r, int ecken)
{
    // One small size here blocks the whole step, but corners from 2 on are not asked. With corner
    // 1 at 3 and corner 2 at 2, corner 1 goes to 1 and corner 2 stays.
    if (r.Schrift2.size <= 2 || r.Schrift3.size <= 2 || r.Schrift4.size <= 2 || r.Punkt[1].SchriftReserv.size <= 2)
        return;
    auto kleiner = [](TSchrift &s) {
        if (s.size > 2)
            s.size -= 2;
    };
    for (TSchrift *s : {&r.Schrift2, &r.Schrift3, &r.Schrift4})
        kleiner(*s);
    for (int k = 1; k <= std::min(ecken, kGroesstesEck); ++k)
        kleiner(r.Punkt[k].SchriftReserv);
}

namespace {

// "Dreieck" .. "Achteck" for 3..8 corners; empty for any other count.
QString Eckname(int ecken)
{
    // Indexed by ecken - 3, so 5 corners give index 2 and entry 662.
    static constexpr int kEintraege[] = {584, 585, 662, 663, 664, 665};
    return ecken >= 3 && ecken <= 8 ? Sprachtext(kEintraege[ecken - 3]) : QString();
}

} // namespace

QString Vieleckart(int ecken, bool streckenzug)
{
    if (!streckenzug)
        return Eckname(ecken);
    return Sprachtext(2046) + QStringLiteral(": ") + QString::number(ecken) + QLatin1Char(' ') + Sprachtext(51);
}

int Infotabellenspalten(const TVieleck &r)
{
    // At least one column, because the form cell in column 1 is written even for a count of 0.
    return std::clamp<int>(r.ecken, 1, kTabellenecken);
}

QString Infolaenge(double wert)
{
    return FloatToTextGeneral(wert, 3);
}

QString Infowinkel(double wert)
{
    return FloatToTextFixed(wert, 4, 1) + QStringLiteral("°");
}

std::vector<QStringList> Infotabellenzellen(const TVieleck &r)
{
    const int n = r.ecken;
    const int spalten = Infotabellenspalten(r);
    const bool offen = IstStreckenzug(r);
    const QString strich = QStringLiteral("---");
    std::vector<QStringList> zeilen(4, QStringList(spalten + 1));
    zeilen[0][0] = Sprachtext(669);
    zeilen[1][0] = Sprachtext(51);
    zeilen[2][0] = Sprachtext(672);
    zeilen[3][0] = Sprachtext(590);
    if (!r.Figurgezeichnet) {
        zeilen[0][1] = strich;
        for (int i = 1; i <= std::min(n, spalten); ++i)
            for (int z = 1; z <= 3; ++z)
                zeilen[z][i] = strich;
        return zeilen;
    }
    // Outside 3 to 8 the cell stays empty, for a polyline too, though the corners are still listed
    // below.
    zeilen[0][1] = n >= 3 && n <= 8 ? (offen ? Sprachtext(2046) : Eckname(n)) : QString();
    const int ecken = std::min(n, spalten); // a damaged count reads no more than twelve corners
    for (int i = 1; i <= ecken; ++i) {
        const TPunkte &p = r.Punkt[i];
        zeilen[1][i] = p.Text + QLatin1Char('(') + p.xStr + QLatin1Char('|') + p.yStr + QLatin1Char(')');
        // An open polyline of 4 corners has three sides and two inner corners, so corner 4 shows
        // no length and corners 1 and 4 no angle.
        const bool ohneLaenge = offen && i == n;
        const bool ohneWinkel = offen && (i == 1 || i == n);
        if (ohneLaenge) {
            zeilen[2][i] = strich;
        } else {
            const QString wert = Infolaenge(p.laengeP);
            const QString &name = r.Beschriftung[i];
            zeilen[2][i] = name.isEmpty() ? wert : name + QStringLiteral(" = ") + wert;
        }
        if (ohneWinkel) {
            zeilen[3][i] = strich;
        } else {
            const QString wert = Infowinkel(p.winkelP);
            const QString &name = r.Winkel[i].Text;
            zeilen[3][i] = name.isEmpty() ? wert : name + QStringLiteral(" = ") + wert;
        }
    }
    return zeilen;
}
