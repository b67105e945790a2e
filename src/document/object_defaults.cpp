/*
 * Fills the records of plane figures, polygons, 3D points and 3D figures with their defaults,
 * choosing kind, colours and names from the index of the entry. The functions ending in Zurueck
 * assign fields in place and leave others alone; the SetzeStart functions first empty the entry
 * and then call them, so that nothing of an earlier document remains. Polygon records share one
 * type for five kinds, and the same array element can mean an angle mark in one kind and a circle
 * in another. Triangles, angles and arcs therefore pass their differences as a table to
 * SetzeFigurZurueck and add their own fields afterwards.
 */
#include "document/object_defaults.h"

#include "platform/core/font_styles.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kGroesstesEck = 8; // the polygon dialogs edit corners 1..8
constexpr TColor kRot = 0x0000FF, kBlau = 0xFF0000;

// The caption letter of the first figure of each group of 20, less one: "c", "g", "a", "a" for
// segments, lines, rays and vectors, in the plane and in space.
constexpr int kBuchstabenvor[4] = {98, 102, 96, 96};

void SetzeSchrift(TSchrift &s, const char *name, int groesse, TFontStyles stil)
{
    s.name = QString::fromLatin1(name);
    s.size = groesse;
    s.style = stil;
}

// The angle label of corner k: the Greek letters from alpha, "φ" for corner 8.
QString Winkelname(int k)
{
    // 0x3B0 + 1 is alpha and 0x3B0 + 7 is eta; corner 8 would give theta, so it is taken out of
    // the sequence.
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

// Gives an entry its empty start in place, without a second copy on the stack (the 3D figure
// slots are large).
template <class T>
void SetzeLeer(T &entry)
{
    // The new object takes the same storage, so references to the entry itself stay valid, but
    // those to data the old entry owned do not. T must be constructible without arguments.
    std::destroy_at(&entry);
    std::construct_at(&entry);
}

} // namespace

void SetzeZweipunktZurueck(TFigur &f, int k)
{
    // An index outside 1..80 leaves the figure untouched; the group and letter arithmetic below
    // relies on this range.
    if (k < 1 || k > 80)
        return;
    // c is the group 0..3 and n the place 1..20 within it. Figure 65 has c = 64 / 20 = 3 and n =
    // 5: a vector with Art 13, the caption "e" (96 + 5) and the end points "I" and "J".
    const int c = (k - 1) / 20;
    const int n = k - 20 * c;
    f.geaendert = false;
    f.Farbe = kBlau;
    // Vectors have the line kind 13 instead of their group number 3, and the same 13 goes into id.
    f.Art = c == 3 ? 13 : c;
    f.id = f.Art == 13 ? 13 : 0;
    f.Mode = 1; // drawn (the painter skips Mode 0)
    f.Gestrichelt = 1;
    f.Beschrift = QChar(char16_t(kBuchstabenvor[c] + n));
    const auto punkt = [n](TPunkte &p, int erster) {
        p.xStr.clear();
        p.yStr.clear();
        p.fuell = 5;
        p.Ort = 0;
        p.Farbe = kRot;
        p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), kBlau, 10, 0};
        // Each figure takes two neighbouring letters, so 13 figures use up the alphabet: n = 13
        // gives "Y" and "Z", and n = 14 starts again with "A" and "B".
        p.Text = QChar(char16_t(erster + 2 * ((n - 1) % 13)));
    };
    punkt(f.Punkt1, 65);
    punkt(f.Punkt2, 66);
    // Of this helper point only four fields are reset; text, colour and coordinates keep their
    // values unless the record was emptied before.
    f.Punkt7.Ort = 0;
    f.Punkt7.merke = false;
    f.Punkt7.xStr.clear();
    f.Punkt7.yStr.clear();
}

void SetzeVieleckZurueck(TVieleck &r, bool geometrieEinfach, int bisEcke)
{
    r.tt = 0.0;
    // The polygon starts with six corners, but the loop below prepares names and marks up to
    // corner 8, so that raising the count later finds them filled.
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
    // Corners above `bisEcke` keep their contents, and a larger value is cut to 8. Corner 3 gets
    // the side "c", the point "C" and the angle labels "γ" and "γ'".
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
        // Only the first mark can be visible at the start (fuell 5), and simple geometry hides
        // that one too; the second mark starts with fuell 0 in either case.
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
    // The general reset has to run first because it sets six corners. The limit 4 leaves corners
    // 5..8 as they are, apart from the labels of angle 8.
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
    // The order must match the pointer table in SetzeFigurZurueck. The callers fill this struct by
    // position, so moving or inserting a member shifts the values of all three of them.
    TColor farben[8];                 // Farbe .. Farbe8
    int art;                          // line style
    const char *winkelschrift;        // font of both angle labels
    int winkelgroesse;
    const char *seiten[3];            // Beschriftung 1..3
    const char *ecken[3];             // corner names
    int eckenfuell[3];                // corner 1..3 shown (5) or not (0)
    const char *winkel[3];            // labels of the angle marks; the second marks add "'"
    const char *winkel2[3];
    // 0 serves as the mark for "use Farbe4", so black cannot be requested here. The triangle
    // passes 0 and gets its Farbe4 0x008000, while the arc asks for 0x0051F9 although its Farbe4
    // is 0xFF0000.
    TColor winkelfarbe;               // colour of the inner marks; 0: Farbe4
    int winkelfuell[3];
};

void SetzeFigurZurueck(TVieleck &r, const TFigurvorgabe &v)
{
    r.tt = 0.0;
    r.ecken = 3;
    // The table of pointers lets one loop fill eight separately named fields; it must come before
    // the angle marks, which read Farbe4 to Farbe7 from the record.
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
        // The table counts from 0 and the record from 1, hence k - 1. The labels include Greek
        // letters, so the strings are read as UTF-8 and not as Latin-1.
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
    // In these records elements 11 and 12 are not corners but hold the settings of the two marks;
    // `breite` is 0 for angles and 1 for arcs.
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
    // The value goes to the inner marks of all three corners: 5 shows them, and 0 hides them in
    // simple geometry.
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
    // Points 4..7 repeat the four group colours, and point 8 has the 0x0080FF of the last circle
    // below. They all start hidden.
    for (int i = 4; i <= 8; ++i) {
        r.Punkt[i].Ort = 0;
        r.Punkt[i].fuell = 0;
        r.Punkt[i].Farbe = kPunktfarben[i - 4];
    }
    // The Euler line, the incircle, the circumcircle and the nine-point circle.
    constexpr TColor kKreisfarben[4] = {0xFF00FF, 0x008000, 0xFF0000, 0x0080FF};
    // In a triangle Winkel 5..8 hold this line and these circles, whereas SetzeVieleckZurueck
    // fills the same elements as angle marks of corners 5..8. A record that changes its kind
    // therefore needs the reset of the new kind.
    for (int i = 5; i <= 8; ++i) {
        r.Winkel[i].fuell = 0;
        r.Winkel[i].art2 = i == 5 ? 1 : 0;
        r.Winkel[i].Farbe = kKreisfarben[i - 5];
    }
}

void SetzeWinkelZurueck(TVieleck &r)
{
    // Three corners are named, but only the vertex "S" and the first mark are visible; the points
    // "T" and "U" on the legs start with fuell 0.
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
    // This follows the shared reset and adds the fields of elements 11 and 12 that a triangle does
    // not use.
    SetzeBogenfelderZurueck(r, 0);
    r.radius = 1.5;
    r.autoschenkel = 1;
    r.zeigschenkel1 = r.zeigschenkel2 = 1;
}

void SetzeKreisbogenZurueck(TVieleck &r)
{
    // Only the centre "M" has a name and is shown. The labels "F" and "G" stand in all three
    // entries, though only the first mark is visible.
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

void SetzeVieleckfamilieZurueck(TVieleck &r, int i, bool geometrieEinfach)
{
    // The guard is needed because the switch would take strays: -5 / 10 is 0 and would give an
    // arc, and 55 / 10 is 5 and would reach the triangle by default.
    if (i < 0 || i > 49)
        return;
    // The tens digit is the kind, ten records each: record 27 has 27 / 10 = 2 and becomes a
    // quadrilateral, 40..49 become triangles.
    switch (i / 10) {
    case 0: SetzeKreisbogenZurueck(r); break;
    case 1: SetzeWinkelZurueck(r); break;
    case 2: SetzeViereckZurueck(r, geometrieEinfach); break;
    case 3: SetzeVieleckZurueck(r, geometrieEinfach); break;
    default: SetzeDreieckZurueck(r, geometrieEinfach); break;
    }
}

QString StandardPunkt3Dname(int n)
{
    // 64 + 1 is 'A' and 64 + 26 is 'Z'. Numbers outside 1..30 get an empty name and no error.
    if (n >= 1 && n <= 26)
        return QChar(64 + n);
    switch (n) {
    case 27: return QStringLiteral("Ä");
    case 28: return QStringLiteral("Ö");
    case 29: return QStringLiteral("Ü");
    case 30: return QStringLiteral("Ë");
    default: return {};
    }
}

void SetzePunkt3DZurueck(TPunkte3D &p, int n)
{
    p.xStr.clear();
    p.yStr.clear();
    p.zStr.clear();
    p.Anzeige3D = 1;
    p.merkgegenwinkel = false;
    p.Text = StandardPunkt3Dname(n);
    p.Ort = 2;
    p.fuell = 3;
    p.Farbe = kRot;
    p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), kRot, 10, 0};
}

void SetzeFigur3DZurueck(TFigur3D &f, int s)
{
    // Surfaces from 81 upwards have their own reset and are left untouched here.
    if (s < 1 || s > 80)
        return;
    // The same grouping as in the plane: figure 47 has c = 46 / 20 = 2 and k = 7, so it is a ray
    // with the caption "g" and the end points "M" and "N".
    const int c = (s - 1) / 20;
    const int k = s - 20 * c;
    f.geaendert = false;
    f.linieok = false;
    f.Farbe = kBlau;
    f.Art = c == 3 ? 13 : c;
    // The kind 13 of the vectors is repeated in Reservei here, where the plane figures use id.
    f.Reservei = f.Art == 13 ? 13 : 0;
    f.Mode = 1;
    f.Gestrichelt = 1;
    f.Beschrift = QChar(char16_t(kBuchstabenvor[c] + k));
    f.durchstossauto = true;
    for (int i = 1; i <= 2; ++i) {
        TPunkte3D &p = f.Punkt[i];
        p.xStr.clear();
        p.yStr.clear();
        p.zStr.clear();
        p.fuell = 3;
        p.Ort = 2;
        p.Farbe = kRot;
        p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), kBlau, 10, 0};
        p.Anzeige3D = 1;
        p.ausblenden = false;
        p.Text = QChar(65 + 2 * ((k - 1) % 13) + (i - 1));
    }
    const char *durchstoesse[3] = {"D<t>12", "D<t>23", "D<t>13"};
    // Elements 3..5 receive their labels in advance but stay hidden; their coordinates are not
    // touched.
    for (int i = 3; i <= 5; ++i) {
        f.Punkt[i].Text = QLatin1String(durchstoesse[i - 3]);
        f.Punkt[i].ausblenden = true;
    }
    f.Punkt[7].Ort = 0;
    f.Punkt[7].merke = true;
    f.Punkt[7].xStr.clear();
    f.Punkt[7].yStr.clear();
}

void SetzeFlaeche3DZurueck(TArray<TFigur3D, 1, 5> &slot, int s)
{
    // Valid are 81..84 (triangles), 85..89 (parallelograms) and 90..100 (planes); any other number
    // leaves the slot as it is.
    if (s < 81 || s > 100)
        return;
    const bool ebene = s >= 90;
    const TSchrift schrift{QStringLiteral("Tahoma"), kBlau, 10, 0};
    // Records 1..4 get nearly the same contents. Fields set only for j == 1, and those assigned
    // after the loop, belong to the surface as a whole; record 5 is treated separately at the end.
    for (int j = 1; j <= 4; ++j) {
        TFigur3D &f = slot[j];
        f.res1 = -1;
        if (j == 1)
            f.ReserveB = false;
        f.weg = f.komplettweg = f.fertig = f.geaendert = f.linieok = false;
        f.durchstossauto = true;
        f.Farbe = (j == 2 && ebene) ? 0x0080FF : kBlau;
        f.Farbe3 = 0xFFFF00;
        f.AussenGestrichelt = 0;
        // The edges of triangles and parallelograms are segments, those of planes vectors.
        f.Art = j <= 3 && ebene ? 13 : 0;
        f.Mode = 1;
        f.Gestrichelt = 1;
        if (j == 1)
            f.gefuellt = 1;
        // The corners lie in elements 1, 2, 10 and 11, as the elements between them serve other
        // purposes. Planes rename the first three to P, Q and R, and element 1 starts hidden in
        // either case.
        const struct
        {
            int nr;
            const char *name, *ebenenname;
            bool ausblenden;
        } ecken[] = {{1, "A", "P", true}, {2, "B", "Q", false}, {10, "C", "R", false}, {11, "D", "D", false}};
        for (const auto &e : ecken) {
            TPunkte3D &p = f.Punkt[e.nr];
            p.xStr.clear();
            p.yStr.clear();
            p.zStr.clear();
            p.Text = QLatin1String(ebene ? e.ebenenname : e.name);
            p.ausblenden = e.ausblenden;
            p.weg = false;
            p.Ort1 = 0;
        }
        // The origin gets its coordinates both as text and as numbers, so the two agree without a
        // calculation in between.
        TPunkte3D &o = f.Punkt[9];
        o.xStr = o.yStr = o.zStr = QStringLiteral("0");
        o.x = o.y = o.z = 0;
        o.Text.clear();
        o.ausblenden = true;
        // Element 9 is included so that the origin has the same look as the corners, although it
        // stays hidden.
        for (int nr : {1, 2, 9, 10, 11}) {
            TPunkte3D &p = f.Punkt[nr];
            p.SchriftReserv = schrift;
            p.fuell = 3;
            p.Ort = 2;
            p.Farbe = kRot;
            p.Anzeige3D = 1;
        }
        for (int nr = 3; nr <= 5; ++nr) {
            f.Punkt[nr].Text.clear();
            f.Punkt[nr].ausblenden = true;
        }
        f.Punkt[7].xStr.clear();
        f.Punkt[7].yStr.clear();
        f.Punkt[7].zStr.clear();
        f.Punkt[7].Ort = 0;
        f.Punkt[7].merke = true;
        for (int nr = 12; nr <= 14; ++nr) {
            f.Punkt[nr].ausblenden = true;
            f.Punkt[nr].punktok = false;
        }
    }
    TFigur3D &f = slot[1];
    struct TArt
    {
        int art;
        TColor fuellung;
        const char *b1, *b2, *b3, *b4;
        int reservei;
    };
    // The tests run upwards and rely on the range check above. 87 passes the first and stops at s
    // <= 89, giving kind 1 with the captions a, b, d, c; 95 reaches the last row with u, p, v and
    // Reservei 13.
    const TArt art = s <= 84   ? TArt{0, 0xD5FFAA, "c", "a", "b", "d", 0}
                     : s <= 89 ? TArt{1, 0xD5FFAA, "a", "b", "d", "c", 0}
                               : TArt{2, 0xFFFFB7, "u", "p", "v", "", 13};
    f.combobox2itemindex = art.art;
    f.Farbe2 = art.fuellung;
    f.Beschrift = QLatin1String(art.b1);
    f.Beschrift2 = QLatin1String(art.b2);
    f.Beschrift3 = QLatin1String(art.b3);
    f.Beschrift4 = QLatin1String(art.b4);
    // Only records 1..3 take this value, the same three whose Art is 13 for planes; record 4 keeps
    // its own.
    for (int j = 1; j <= 3; ++j)
        slot[j].Reservei = art.reservei;
    // The assistants' record.
    TFigur3D &hilf = slot[5];
    // Each field has its own range of elements. Element 9 loses its text and flags but keeps its
    // coordinate texts; element 14 only has sichtbar and sichtbar2 cleared.
    for (int nr = 1; nr <= 14; ++nr) {
        TPunkte3D &p = hilf.Punkt[nr];
        if (nr <= 9)
            p.geaendert = p.ausblenden = false;
        p.sichtbar2 = false;
        if (nr >= 13)
            p.sichtbar = false;
        if (nr <= 5)
            p.xStr.clear(), p.yStr.clear(), p.zStr.clear();
        if (nr <= 10)
            p.Text.clear();
    }
}

void SetzeStartFigur(TFigur &f, int k)
{
    // Emptying must come first, as it would wipe the defaults. For an index the reset rejects, the
    // entry stays empty instead of keeping old contents.
    SetzeLeer(f);
    SetzeZweipunktZurueck(f, k);
}

void SetzeStartVieleck(TVieleck &r, int i, bool geometrieEinfach)
{
    // After this, fields that only another kind of polygon sets, such as the diagonals of a
    // quadrilateral, hold their empty values.
    SetzeLeer(r);
    SetzeVieleckfamilieZurueck(r, i, geometrieEinfach);
}

void SetzeStartPunkt3D(TPunkte3D &p, int n)
{
    SetzeLeer(p);
    SetzePunkt3DZurueck(p, n);
    // The region flags of its coordinates 0, 0, 0, as every refresh of the points derives them.
    p.sichtbar = p.sichtbar2 = p.sichtbar_vor_x2x3 = true;
}

void SetzeStartFigur3D(TArray<TFigur3D, 1, 5> &slot, int s)
{
    // All five records are emptied even for a figure up to 80, which then uses only slot[1];
    // otherwise records 2..5 could keep parts of an earlier document.
    for (TFigur3D &f : slot)
        SetzeLeer(f);
    if (s <= 80)
        SetzeFigur3DZurueck(slot[1], s);
    else
        SetzeFlaeche3DZurueck(slot, s);
}
