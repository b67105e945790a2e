#include "geometry2d/polygon_records.h"

#include "platform/core/font_styles.h"
#include "platform/core/number_text.h"
#include "shell/text_table.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGroesstesEck = 8;  // the dialogs edit corners 1..8
constexpr int kTabellenecken = 12; // Punkt and Beschriftung end at 12

void SetzeSchrift(TSchrift &s, const char *name, int groesse, TFontStyles stil)
{
    s.name = QString::fromLatin1(name);
    s.size = groesse;
    s.style = stil;
}

// The angle label of corner k: the Greek letters from alpha, "φ" for corner 8.
QString Winkelname(int k)
{
    return k == 8 ? QStringLiteral("φ") : QString(QChar(0x3B0 + k));
}

void SetzeWinkelmarke(TPunkte &w, const QString &text, int fuell, TColor farbe, TColor fuellfarbe)
{
    w.Text = text;
    w.fuell = fuell;
    w.art2 = 1;
    w.Farbe = farbe;
    w.Farbe2 = fuellfarbe;
    w.xStr.clear();
    w.yStr.clear();
    w.Ort = 0;
}

} // namespace

int GezeigteEcken(const TVieleck &r)
{
    return std::clamp<int>(r.ecken, 3, kGroesstesEck);
}

bool IstStreckenzug(const TVieleck &r)
{
    return std::isfinite(r.tt) && std::lround(r.tt) == 1;
}

void SetzeVieleckZurueck(TVieleck &r, bool geometrieEinfach, int bisEcke)
{
    r.tt = 0.0;
    r.ecken = 6;
    r.Mode = 1;
    r.Farbe = 0x008000;
    r.Farbe2 = 0xBAFFFF;
    r.Farbe3 = 0x0000FF;
    r.Farbe4 = 0x008000;
    r.Farbe5 = 0xDCFFDC;
    r.Farbe6 = 0x005ABE;
    r.Farbe7 = 0xB4E6FF;
    r.Farbe8 = 0x008000;
    r.Art = 1;
    r.gefuellt = 2;
    r.winkelgefuellt = 2;
    r.winkelgefuellt2 = 2;
    r.Gestrichelt = 1;
    r.Beschrift = QStringLiteral("F");
    SetzeSchrift(r.Schrift2, "Tahoma", 12, fsBold);
    SetzeSchrift(r.Schrift3, "Times New Roman", 8, 0);
    SetzeSchrift(r.Schrift4, "Times New Roman", 8, 0);
    r.geaendert = false;
    for (int k = 1; k <= std::min(bisEcke, kGroesstesEck); ++k) {
        r.Beschriftung[k] = QChar(96 + k);
        TPunkte &p = r.Punkt[k];
        p.xStr.clear();
        p.yStr.clear();
        p.Text = QChar(64 + k);
        p.fuell = 5;
        p.Ort = 0;
        p.Farbe = 0x0000FF;
        p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), 0xFF0000, 10, 0};
        SetzeWinkelmarke(r.Winkel[k], Winkelname(k), geometrieEinfach ? 0 : 5, 0x008000, 0xDCFFDC);
        SetzeWinkelmarke(r.Winkel2[k], Winkelname(k) + QLatin1Char('\''), 0, 0x005ABE, 0xB4E6FF);
    }
    // The labels of angle 8 come after the loop, whatever corners it reached.
    r.Winkel[8].Text = Winkelname(8);
    r.Winkel2[8].Text = Winkelname(8) + QLatin1Char('\'');
    r.Punkt[11].merkgegenwinkel = false;
    r.Punkt[12].merkgegenwinkel = false;
}

void SetzeViereckZurueck(TVieleck &r, bool geometrieEinfach)
{
    SetzeVieleckZurueck(r, geometrieEinfach, 4);
    r.ecken = 4;
    r.Farbe9 = 0xFF0000;
    r.ArtDiag = 0;
    r.diag1 = false;
    r.diag2 = false;
}

namespace {

// What the triangle, angle and arc records share: the figure fields, corners 1..3 and their
// two angle marks, given their names, colours and which of them show.
struct TFigurvorgabe
{
    TColor farben[8];                 // Farbe .. Farbe8
    int art;                          // line style
    const char *winkelschrift;        // font of both angle labels
    int winkelgroesse;
    const char *seiten[3];            // Beschriftung 1..3
    const char *ecken[3];             // corner names
    int eckenfuell[3];                // corner 1..3 shown (5) or not (0)
    const char *winkel[3];            // labels of the angle marks; the second marks add "'"
    const char *winkel2[3];
    TColor winkelfarbe;               // colour of the inner marks; 0: Farbe4
    int winkelfuell[3];
};

void SetzeFigurZurueck(TVieleck &r, const TFigurvorgabe &v)
{
    r.tt = 0.0;
    r.ecken = 3;
    TColor *felder[] = {&r.Farbe, &r.Farbe2, &r.Farbe3, &r.Farbe4, &r.Farbe5, &r.Farbe6, &r.Farbe7, &r.Farbe8};
    for (int i = 0; i < 8; ++i)
        *felder[i] = v.farben[i];
    SetzeSchrift(r.Schrift2, "Tahoma", 12, fsBold);
    SetzeSchrift(r.Schrift3, v.winkelschrift, v.winkelgroesse, 0);
    SetzeSchrift(r.Schrift4, v.winkelschrift, v.winkelgroesse, 0);
    r.Beschrift.clear();
    r.Art = v.art;
    r.Gestrichelt = 1;
    r.Mode = 1;
    r.gefuellt = r.winkelgefuellt = r.winkelgefuellt2 = 2;
    for (int k = 1; k <= 3; ++k) {
        r.Beschriftung[k] = QString::fromUtf8(v.seiten[k - 1]);
        TPunkte &p = r.Punkt[k];
        p.xStr.clear();
        p.yStr.clear();
        p.Text = QString::fromUtf8(v.ecken[k - 1]);
        p.Ort = 0;
        p.Farbe = 0x0000FF;
        p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), 0xFF0000, 10, 0};
        p.fuell = v.eckenfuell[k - 1];
        SetzeWinkelmarke(r.Winkel[k], QString::fromUtf8(v.winkel[k - 1]), v.winkelfuell[k - 1],
                         v.winkelfarbe ? v.winkelfarbe : r.Farbe4, r.Farbe5);
        SetzeWinkelmarke(r.Winkel2[k], QString::fromUtf8(v.winkel2[k - 1]), 0, r.Farbe6, r.Farbe7);
    }
    r.Punkt[11].merkgegenwinkel = false;
    r.Punkt[12].merkgegenwinkel = false;
}

// The angle and arc records: the two marks' text fields and arc widths.
void SetzeBogenfelderZurueck(TVieleck &r, int breite)
{
    r.ecken = 3;
    r.autoradius = 0;
    for (int i : {11, 12}) {
        TPunkte &p = r.Punkt[i];
        p.art2 = breite;
        p.laengeP = 4.0;
        p.xStr.clear();
        p.yStr.clear();
        p.merkgegenwinkel = false;
    }
}

} // namespace

void SetzeDreieckZurueck(TVieleck &r, bool geometrieEinfach)
{
    const int w = geometrieEinfach ? 0 : 5;
    SetzeFigurZurueck(r, {{0x008000, 0xBAFFFF, 0x0000FF, 0x008000, 0xDCFFDC, 0x005ABE, 0xB4E6FF, 0x008000},
                          1,
                          "Times New Roman",
                          8,
                          {"c", "a", "b"},
                          {"A", "B", "C"},
                          {5, 5, 5},
                          {"α", "β", "γ"},
                          {"α'", "β'", "γ'"},
                          0,
                          {w, w, w}});
    r.geaendert = false;
    // Medians, altitudes, angle bisectors and perpendicular bisectors share the colour of their
    // special point.
    constexpr TColor kGruppenfarben[4] = {0xFF8080, 0x0000FF, 0x008000, 0xFF0000};
    for (int i = 1; i <= 12; ++i) {
        TPunkte &l = r.Linie[i];
        l.fuell = 0;
        l.art2 = (i >= 4 && i <= 6) ? 1 : 0;
        l.Farbe = kGruppenfarben[(i - 1) / 3];
    }
    constexpr TColor kPunktfarben[5] = {0xFF8080, 0x0000FF, 0x008000, 0xFF0000, 0x0080FF};
    for (int i = 4; i <= 8; ++i) {
        r.Punkt[i].Ort = 0;
        r.Punkt[i].fuell = 0;
        r.Punkt[i].Farbe = kPunktfarben[i - 4];
    }
    // The Euler line, the incircle, the circumcircle and the nine-point circle.
    constexpr TColor kKreisfarben[4] = {0xFF00FF, 0x008000, 0xFF0000, 0x0080FF};
    for (int i = 5; i <= 8; ++i) {
        r.Winkel[i].fuell = 0;
        r.Winkel[i].art2 = i == 5 ? 1 : 0;
        r.Winkel[i].Farbe = kKreisfarben[i - 5];
    }
}

void SetzeWinkelZurueck(TVieleck &r)
{
    SetzeFigurZurueck(r, {{0xFF0000, 0xBAFFFF, 0x0000FF, 0xFF0000, 0xFFF4DC, 0x0000BB, 0xB5FDFF, 0xFF0000},
                          0,
                          "Times New Roman",
                          8,
                          {"t", "", "u"},
                          {"S", "T", "U"},
                          {5, 0, 0},
                          {"α", "β", "γ"},
                          {"α'", "β'", "γ'"},
                          0xFF0000,
                          {5, 0, 0}});
    SetzeBogenfelderZurueck(r, 0);
    r.radius = 1.5;
    r.autoschenkel = 1;
    r.zeigschenkel1 = r.zeigschenkel2 = 1;
}

void SetzeKreisbogenZurueck(TVieleck &r)
{
    SetzeFigurZurueck(r, {{0x0080FF, 0xBAFFFF, 0x0000FF, 0xFF0000, 0xF4FBFF, 0x0000FF, 0xFEFAF5, 0xFF0000},
                          0,
                          "Tahoma",
                          12,
                          {"", "", ""},
                          {"M", "", ""},
                          {5, 0, 0},
                          {"F", "F", "F"},
                          {"G", "G", "G"},
                          0x0051F9,
                          {5, 0, 0}});
    SetzeBogenfelderZurueck(r, 1);
    r.radius = 4.0;
    r.autoschenkel = 0;
    r.zeigschenkel1 = r.zeigschenkel2 = 0;
}

void VergroessereSchriften(TVieleck &r, int ecken)
{
    for (TSchrift *s : {&r.Schrift2, &r.Schrift3, &r.Schrift4})
        s->size += 2;
    for (int k = 1; k <= std::min(ecken, kGroesstesEck); ++k)
        r.Punkt[k].SchriftReserv.size += 2;
}

void VerkleinereSchriften(TVieleck &r, int ecken)
{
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
    zeilen[0][1] = n >= 3 && n <= 8 ? (offen ? Sprachtext(2046) : Eckname(n)) : QString();
    const int ecken = std::min(n, spalten); // a damaged count reads no more than twelve corners
    for (int i = 1; i <= ecken; ++i) {
        const TPunkte &p = r.Punkt[i];
        zeilen[1][i] = p.Text + QLatin1Char('(') + p.xStr + QLatin1Char('|') + p.yStr + QLatin1Char(')');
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
