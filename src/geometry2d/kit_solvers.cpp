#include "geometry2d/kit_solvers.h"

#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "shell/text_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Status backgrounds of the triangle kit.
constexpr TColor kStatusGruen = 0xC8FFE6;
constexpr TColor kStatusGelb = 0x9CEBFE;
constexpr TColor kStatusRosa = 0xC8E6FF;

// An arcsin argument this close to 1 is 1: the angle is a right angle and the triangle is
// unique (rounding would otherwise give two almost equal triangles).
constexpr double kArcsinRand = 1e-12;
// A sine below this divides by (almost) nothing: two angles that fill 180 degrees.
constexpr double kKleinsterSinus = 1e-12;

double SinGrad(double w)
{
    return std::sin(w * std::numbers::pi / 180.0);
}

double CosGrad(double w)
{
    return std::cos(w * std::numbers::pi / 180.0);
}

double ArcsinGrad(double x)
{
    return std::asin(x) * 180.0 / std::numbers::pi;
}

bool IstWinkel(int teil)
{
    return teil >= 3;
}

// The triangle of the sides a, b, c with A at the origin, B on the positive x axis and C above.
struct TDreieck
{
    bool existiert = false;
    TVector A, B, C;
};

TDreieck AusSeiten(double a, double b, double c)
{
    TDreieck d;
    double umfang = 0, flaeche = 0;
    BerechneDreieckAusSeiten(a, b, c, umfang, flaeche, d.existiert, d.A, d.B, d.C);
    return d;
}

// What a case found: whether it could be solved (not: "Fehler"), the theorem, and whether a
// second triangle of the ambiguous case was computed, with its case number.
struct TFallergebnis
{
    bool ok = true;
    int satz = 0;
    bool zweites = false; // a second triangle in `V2`
    int fall = 0;
};

// Law of sines: the side opposite angle `w` from the side `s` opposite angle `ws`.
std::optional<double> Sinussatz(double s, double ws, double w)
{
    const double n = SinGrad(ws);
    if (std::abs(n) < kKleinsterSinus)
        return std::nullopt;
    return s * SinGrad(w) / n;
}

// Two sides and the angle between them ("SWS"): the third side by the law of cosines.
void SeiteWinkelSeite(std::array<double, 6> &V, int fehlend)
{
    const int i = (fehlend + 1) % 3, j = (fehlend + 2) % 3;
    V[fehlend] = std::sqrt(std::max(0.0, V[i] * V[i] + V[j] * V[j] - 2 * V[i] * V[j] * CosGrad(V[3 + fehlend])));
}

// One side and two angles ("WSW"): the third angle, then the other sides by the law of sines.
bool WinkelSeiteWinkel(std::array<double, 6> &V, int seite, const std::array<bool, 6> &gegeben)
{
    int dritter = 3;
    while (gegeben[dritter])
        ++dritter;
    V[dritter] = 180.0;
    for (int w = 3; w < 6; ++w)
        if (w != dritter)
            V[dritter] -= V[w];
    for (int s = 0; s < 3; ++s)
        if (s != seite) {
            const auto wert = Sinussatz(V[seite], V[3 + seite], V[3 + s]);
            if (!wert)
                return false;
            V[s] = *wert;
        }
    return true;
}

// The case numbers of the ambiguous triangles, by the side i opposite the given angle and the
// other given side j.
int Zweideutigkeitsfall(int i, int j)
{
    constexpr int faelle[3][3] = {{0, 3, 4}, {1, 0, 2}, {6, 5, 0}};
    return faelle[i][j];
}

// Two sides and the angle opposite side i ("SsW"); j is the other given side, k the third.
// Fills V and, for the ambiguous case, V2.
bool SeiteSeiteWinkel(std::array<double, 6> &V, std::array<double, 6> &V2, int i, int j, TFallergebnis &e)
{
    const int k = 3 - i - j;
    if (V[i] == 0)
        return false;
    double x = V[j] * SinGrad(V[3 + i]) / V[i];
    if (!std::isfinite(x) || std::abs(x) > 1 + kArcsinRand)
        return false;
    const bool rechterWinkel = std::abs(std::abs(x) - 1) <= kArcsinRand;
    if (rechterWinkel)
        x = std::copysign(1.0, x);
    V[3 + j] = ArcsinGrad(x);
    V[3 + k] = 180.0 - V[3 + i] - V[3 + j];
    const auto seite = Sinussatz(V[i], V[3 + i], V[3 + k]);
    if (!seite)
        return false;
    V[k] = *seite;
    if (!rechterWinkel && V[i] < V[j]) {
        V2[3 + i] = V[3 + i];
        V2[3 + j] = 180.0 - V[3 + j];
        V2[3 + k] = 180.0 - V2[3 + i] - V2[3 + j];
        const auto seite2 = Sinussatz(V[i], V[3 + i], V2[3 + k]);
        if (!seite2)
            return false;
        V2[k] = *seite2;
        e.zweites = true;
        e.fall = Zweideutigkeitsfall(i, j);
    }
    return true;
}

// Decides the case of the given parts and computes the missing sides.
TFallergebnis LoeseFall(std::array<double, 6> &V, std::array<double, 6> &V2, const std::array<bool, 6> &gegeben)
{
    TFallergebnis e;
    int seiten = 0, winkel = 0;
    for (int t = 0; t < 6; ++t)
        (IstWinkel(t) ? winkel : seiten) += gegeben[t] ? 1 : 0;
    if (seiten == 3) {
        e.satz = 785;
    } else if (seiten == 2) {
        int fehlend = 0;
        while (gegeben[fehlend])
            ++fehlend;
        if (gegeben[3 + fehlend]) {
            e.satz = 786;
            SeiteWinkelSeite(V, fehlend);
        } else {
            e.satz = 788;
            // The given angle lies opposite one of the two given sides.
            const int i = gegeben[3 + (fehlend + 1) % 3] ? (fehlend + 1) % 3 : (fehlend + 2) % 3;
            const int j = 3 - fehlend - i;
            e.ok = SeiteSeiteWinkel(V, V2, i, j, e);
        }
    } else if (seiten == 1) {
        e.satz = 787;
        int seite = 0;
        while (!gegeben[seite])
            ++seite;
        e.ok = WinkelSeiteWinkel(V, seite, gegeben);
    } else {
        e.fall = 7;
    }
    return e;
}

} // namespace

bool TeilwertGueltig(int teil, double wert)
{
    return wert > 0 && !(IstWinkel(teil) && wert >= 180);
}

TDreiecksergebnis LoeseDreieck(const std::array<int, 3> &teile,
                               const std::array<std::optional<double>, 3> &werte, TFlagge &f)
{
    TDreiecksergebnis e;
    f.dreieckOK = 0;
    f.fall = 0;
    for (int t = 0; t < kDreiecksteile; ++t) {
        f.Farbe[t] = kTeilNichtGegeben;
        f.BFarbe[t] = kFuellungNichtGegeben;
    }
    for (int r = 0; r < 3; ++r)
        if (teile[r] < 0 || teile[r] >= kDreiecksteile)
            return e;
    if (teile[0] == teile[1] || teile[0] == teile[2] || teile[1] == teile[2]) {
        e.status = TDreiecksstatus::Wiederholung;
        return e;
    }
    std::array<double, 6> V{};
    std::array<bool, 6> gegeben{};
    for (int r = 0; r < 3; ++r) {
        // A value that cannot be read, and an angle that no triangle has, end the run.
        if (!werte[r] || !std::isfinite(*werte[r]) || (IstWinkel(teile[r]) && !TeilwertGueltig(teile[r], *werte[r])))
            return e;
        V[teile[r]] = *werte[r];
        gegeben[teile[r]] = true;
    }
    std::array<double, 6> V2 = V;
    const TFallergebnis fall = LoeseFall(V, V2, gegeben);
    if (!fall.ok)
        return e;
    e.satz = fall.satz;
    e.status = fall.zweites ? TDreiecksstatus::Zweideutig : TDreiecksstatus::Satz;
    f.fall = fall.fall;

    const TDreieck d = AusSeiten(V[0], V[1], V[2]);
    f.a = V[0];
    f.b = V[1];
    f.c = V[2];
    if (!d.existiert) {
        e.status = f.fall == 7 ? TDreiecksstatus::DreiWinkel : TDreiecksstatus::Ungleichung;
        e.ampel = 1;
        return e;
    }
    f.dreieckOK = 1;
    for (int r = 0; r < 3; ++r) {
        f.Farbe[teile[r]] = kKitZeilenfarben[r];
        f.BFarbe[teile[r]] = kZeilenfuellungen[r];
    }
    f.x4 = d.A.X, f.y4 = d.A.Y;
    f.x5 = d.B.X, f.y5 = d.B.Y;
    f.x6 = d.C.X, f.y6 = d.C.Y;
    e.ampel = 3;
    if (fall.zweites) {
        const TDreieck d2 = AusSeiten(V2[0], V2[1], V2[2]);
        if (d2.existiert) {
            f.dreieckOK = 2;
            f.x42 = d2.A.X, f.y42 = d2.A.Y;
            f.x52 = d2.B.X, f.y52 = d2.B.Y;
            f.x62 = d2.C.X, f.y62 = d2.C.Y;
            e.ampel = 2;
        }
    }
    return e;
}

QString Dreiecksstatustext(const TDreiecksergebnis &e, bool geometrieEinfach)
{
    const QChar b = QLatin1Char(' ');
    switch (e.status) {
    case TDreiecksstatus::Satz:
        if (geometrieEinfach)
            return b + Sprachtext(584) + b + Sprachtext(331) + b;
        return b + Sprachtext(784) + b + QLatin1Char('\n') + b + Sprachtext(e.satz) + b;
    case TDreiecksstatus::Zweideutig:
        return b + Sprachtext(790) + QStringLiteral(": ") + Sprachtext(784) + b + QLatin1Char('\n') + b
               + Sprachtext(788) + b;
    case TDreiecksstatus::Wiederholung:
        return b + Sprachtext(789) + b;
    case TDreiecksstatus::Fehler:
        return b + Sprachtext(327) + QStringLiteral("! ");
    case TDreiecksstatus::DreiWinkel:
        return QStringLiteral(" 3 ") + Sprachtext(590) + QStringLiteral("! ");
    case TDreiecksstatus::Ungleichung: {
        QString text = b + Sprachtext(782) + b;
        if (!Sprachtext(783).isEmpty())
            text += QLatin1Char('\n') + b + Sprachtext(783) + b;
        return text;
    }
    }
    return {};
}

TColor Dreiecksstatusfarbe(TDreiecksstatus s)
{
    switch (s) {
    case TDreiecksstatus::Satz: return kStatusGruen;
    case TDreiecksstatus::Zweideutig: return kStatusGelb;
    default: return kStatusRosa;
    }
}

// --- quadrilateral kit ---

namespace {

constexpr TColor kRot = 0x0000FF, kBlau = 0xFF0000, kGruen = 0x008000, kSilber = 0xC0C0C0;

struct TFormzeile
{
    std::array<int, 4> masse;
    int anzahl;
    std::array<TColor, 4> farben; // sides AB, BC, CD, DA
};

// clang-format off
constexpr TFormzeile kFormen[Viereckformen] = {
    {{MassA},                      1, {kRot, kRot, kRot, kRot}},        // square
    {{MassA, MassB},               2, {kRot, kBlau, kRot, kBlau}},      // rectangle
    {{MassA, MassAlpha},           2, {kRot, kRot, kRot, kRot}},        // rhombus
    {{MassA, MassB, MassAlpha},    3, {kRot, kBlau, kRot, kBlau}},      // parallelogram
    {{MassA, MassB, MassH, MassC}, 4, {kRot, kBlau, kGruen, kSilber}},  // trapezoid
    {{MassA, MassH, MassC},        3, {kRot, kSilber, kGruen, kSilber}},// isosceles trapezoid
    {{MassA, MassE, MassF},        3, {kRot, kSilber, kSilber, kRot}},  // kite
};
// clang-format on

} // namespace

std::span<const int> MasseDerForm(int form)
{
    if (form < 0 || form >= Viereckformen)
        return {};
    return {kFormen[form].masse.data(), std::size_t(kFormen[form].anzahl)};
}

bool MasswertGueltig(int form, int mass, double wert)
{
    if (!(wert > 0))
        return false;
    return !(mass == MassAlpha && (form == Raute || form == Parallelogramm) && wert >= 180);
}

int BerechneViereck(int form, const std::array<std::optional<double>, Viereckmasse> &werte, bool spitz, TFlagge &f)
{
    f.viereckOK = 0;
    const std::span<const int> masse = MasseDerForm(form);
    if (masse.empty())
        return 0;
    std::array<bool, Viereckmasse> gueltig;
    gueltig.fill(true);
    std::array<double, Viereckmasse> v{};
    for (int m : masse) {
        if (!werte[m] || !std::isfinite(*werte[m]))
            return 0;
        v[m] = *werte[m];
        gueltig[m] = MasswertGueltig(form, m, v[m]);
    }
    const double a = v[MassA], b = v[MassB], h = v[MassH], c = v[MassC], e = v[MassE], fd = v[MassF];
    const double alpha = v[MassAlpha] * 2 * std::numbers::pi / 360;
    // The root of what may be negative; nothing when it is.
    const auto wurzel = [](double x) { return x < 0 ? std::optional<double>() : std::optional(std::sqrt(x)); };
    TVector B{a, 0}, C, D;
    switch (form) {
    case Quadrat: C = {a, a}, D = {0, a}; break;
    case Rechteck: C = {a, b}, D = {0, b}; break;
    case Raute:
    case Parallelogramm: {
        const double schenkel = form == Raute ? a : b;
        const double hoehe = schenkel * std::sin(alpha);
        const auto d = wurzel(schenkel * schenkel - hoehe * hoehe);
        double dx = 0;
        if (d)
            dx = v[MassAlpha] > 90 ? -*d : *d;
        else if (form == Parallelogramm)
            gueltig[MassAlpha] = false;
        D = {dx, hoehe};
        C = {dx + a, hoehe};
        break;
    }
    case Trapez: {
        const auto d = wurzel(b * b - h * h);
        double cx = 4;
        if (d)
            cx = spitz ? a - *d : a + *d;
        else
            gueltig[MassC] = false;
        C = {cx, h};
        D = {cx - c, h};
        break;
    }
    case GleichschenkligesTrapez: C = {(a + c) / 2, h}, D = {(a - c) / 2, h}; break;
    case Drachenviereck: {
        const auto d = wurzel(a * a - fd * fd / 4);
        if (!d)
            gueltig[MassF] = false;
        const double dx = d.value_or(0);
        B = {dx, -fd / 2};
        C = {e, 0};
        D = {dx, fd / 2};
        break;
    }
    default: break;
    }
    f.viereckOK = std::all_of(masse.begin(), masse.end(), [&](int m) { return gueltig[m]; }) ? 1 : 0;
    f.x4 = 0, f.y4 = 0;
    f.x5 = B.X, f.y5 = B.Y;
    f.x6 = C.X, f.y6 = C.Y;
    f.x7 = D.X, f.y7 = D.Y;
    for (int s = 0; s < 4; ++s)
        f.Farbe[s] = kFormen[form].farben[std::size_t(s)];
    return f.viereckOK;
}
