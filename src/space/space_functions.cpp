/*
 * Parses the three component terms of a space object and turns them into points, one call at a
 * time. AnalysiereRaumfunktion has to fill the global terms and SetzeRaumparameter the value array
 * before BerechneRaumpunkt runs in a loop. For sequences and attractors that array is also the
 * memory between calls, because a defined point is written back into its first three slots. Each
 * step asks for the current kind anew, so the kind must stay the same from parsing to the last
 * point.
 */
#include "space/space_functions.h"

#include "document/document_globals.h"
#include "formula/term_evaluator.h"

#include <cmath>
#include <exception>

FUNKTIONRec RaumFunkX, RaumFunkY, RaumFunkZ;
FELD Raumvariablen{};
long double Raumschrittweite = 0;

namespace {

std::function<int()> &ArtQuelle()
{
    // Constructed on first use, so registering a source works whatever the order of static
    // initialisation.
    static std::function<int()> quelle;
    return quelle;
}

// A stored number as the evaluator takes it; what is no finite number becomes 0.
long double Wert(double v)
{
    return std::isfinite(v) ? static_cast<long double>(v) : 0.0L;
}

bool PaarVorhanden(int index)
{
    // The sum is formed in long long, so an index of INT_MAX does not overflow.
    return TFunktionenArray::contains(index) && TFunktionenArray::contains(index + 1LL);
}

} // namespace

int Raumart()
{
    if (const auto &quelle = ArtQuelle())
        return quelle();
    return Plot3dSpeicher2.reserv[0];
}

void SetzeRaumartQuelle(std::function<int()> quelle)
{
    ArtQuelle() = std::move(quelle);
}

int RaumRecordIndex(int art)
{
    switch (art) {
    case raParameter: return 45;
    case raOberflaechen: return 47;
    case raFolgen: return 43;
    default: return 41;
    }
}

QString RaumKopf(int art)
{
    switch (art) {
    case raParameter: return QStringLiteral("k(t,a,b,c,d,e,f,g)=");
    case raOberflaechen: return QStringLiteral("k(u,v,a,b,c,d,e,f,g)=");
    default: return QStringLiteral("k(x,y,z,a,b,c,d,e,f,g)=");
    }
}

bool AnalysiereRaumfunktion(int Index)
{
    if (!PaarVorhanden(Index))
        return false;
    const QString kopf = RaumKopf(Raumart());
    int fehlerOrt = 0;
    bool unstetig = false, okX = false, okY = false, okZ = false;
    ANALYSE(RaumFunkX, kopf + Raumfunktionen[Index].Gleichung, fehlerOrt, unstetig, okX);
    ANALYSE(RaumFunkY, kopf + Raumfunktionen[Index].Zustand, fehlerOrt, unstetig, okY);
    ANALYSE(RaumFunkZ, kopf + Raumfunktionen[Index + 1].Gleichung, fehlerOrt, unstetig, okZ);
    return okX && okY && okZ;
}

void SetzeRaumparameter(int Index, FELD &Werte)
{
    if (!PaarVorhanden(Index))
        return;
    const TFunktionSpeicher &r1 = Raumfunktionen[Index];
    const TFunktionSpeicher &r2 = Raumfunktionen[Index + 1];
    // The order is a..g, not the order of the record: for a surface erster is 2, so d (abis, k =
    // 3) lands in slot 5.
    const double parameter[7] = {r1.avon, r1.bvon, r1.cvon, r1.abis, r1.bbis, r1.cbis, r1.cstep};
    int erster = 0; // slot of parameter a
    switch (Raumart()) {
    case raParameter:
        Werte[0] = Wert(r1.Tvon);
        erster = 1;
        break;
    case raOberflaechen:
        Werte[0] = Wert(r1.Tvon);
        Werte[1] = Wert(r2.avon);
        erster = 2;
        break;
    default:
        Werte[0] = Wert(r1.Xvon);
        Werte[1] = Wert(r1.yvon);
        Werte[2] = Wert(r1.Tvon);
        erster = 3;
        // Sequences share this branch but leave the step width alone. An infinite width passes
        // here and is refused later, in BerechneRaumpunkt.
        if (Raumart() == raAttraktoren)
            Raumschrittweite = std::isnan(r1.Tstep) ? 0.0L : static_cast<long double>(r1.Tstep);
        break;
    }
    for (int k = 0; k < 7; ++k)
        Werte[erster + k] = Wert(parameter[k]);
}

void BerechneRaumpunkt(FELD &Werte, long double &X, long double &Y, long double &Z, bool &Definiert)
{
    Definiert = false;
    try {
        bool okX = false, okY = false, okZ = false, signum = false;
        const long double fx = FUNKTIONSWERT(RaumFunkX, Werte, okX, signum);
        const long double fy = FUNKTIONSWERT(RaumFunkY, Werte, okY, signum);
        const long double fz = FUNKTIONSWERT(RaumFunkZ, Werte, okZ, signum);
        const bool definiert = okX && okY && okZ && std::isfinite(fx) && std::isfinite(fy)
                               && std::isfinite(fz);
        const int art = Raumart();
        if (art == raAttraktoren) {
            const long double h = Raumschrittweite;
            if (!definiert || !(h > 0) || !std::isfinite(h))
                return;
            // All three new values are checked before one is stored, so a failed step leaves no
            // half-moved point. With a = 10, b = 28.5, c = 2.6, h = 0.01 and the terms a*(y-x),
            // x*(b-z)-y, x*y-c*z, the point (1, 1, 1) has the derivatives 0, 26.5, -1.6 and moves
            // to (1, 1.265, 0.984).
            const long double nx = Werte[0] + h * fx;
            const long double ny = Werte[1] + h * fy;
            const long double nz = Werte[2] + h * fz;
            if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(nz))
                return;
            Werte[0] = X = nx;
            Werte[1] = Y = ny;
            Werte[2] = Z = nz;
            Definiert = true;
            return;
        }
        X = std::isfinite(fx) ? fx : 0.0L;
        Y = std::isfinite(fy) ? fy : 0.0L;
        Z = std::isfinite(fz) ? fz : 0.0L;
        Definiert = definiert;
        if (art != raParameter && art != raOberflaechen && definiert) {
            Werte[0] = fx;
            Werte[1] = fy;
            Werte[2] = fz;
        }
    } catch (const std::exception &) {
        Definiert = false;
    }
}

int GibRestPositiv(int a, int b)
{
    if (b == 0)
        return 0;
    const long long bb = b;
    // For a = -7, b = 5 the inner remainder is -2, the sum 3 and the result 3. In long long
    // neither the sum nor INT_MIN % -1 overflows.
    return static_cast<int>((bb + a % bb) % bb);
}
