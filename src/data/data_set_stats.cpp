/*
 * Holds one fit object per data set and offers the four to the formula engine through the
 * DataSetCurves interface. A query checks its set index before it goes to Stats; a bad index gives
 * zeros, NaN or valid = false and does not reach the array.
 */
#include "data/data_set_stats.h"

#include "formula/data_set_curves.h"

#include <cassert>
#include <cmath>

namespace {

std::array<TCurveFit, 4> &Objekte()
{
    // Built at first use, so a call during another file's static initialisation still finds the
    // objects.
    static std::array<TCurveFit, 4> objekte;
    return objekte;
}

bool GueltigerSatz(int satz) { return satz >= 0 && satz < 4; }

// Reads the fit objects; every fault becomes a non-finite value or `valid` = false.
class TDatensatzkurven final : public DataSetCurves {
public:
    int PointCount(int satz) const override
    {
        return GueltigerSatz(satz) ? Stats(satz).NumData() : 0;
    }
    double SmoothingFactor(int satz) const override
    {
        return GueltigerSatz(satz) ? Stats(satz).SplineSmoothingFactor() : 0;
    }
    double CubicSpline(int satz, double x) const override
    {
        return GueltigerSatz(satz) ? Stats(satz).CubicSpline(x) : std::nan("");
    }
    void CalcLinFit(int satz, double &k, double &d, double &quality) const override
    {
        k = d = quality = 0;
        if (GueltigerSatz(satz))
            Stats(satz).CalcLinFit(k, d, quality);
    }
    double SmoothedSpline(int satz, double x, double &quality, bool &valid) const override
    {
        if (!GueltigerSatz(satz)) {
            // quality stays unwritten here, so callers must check valid before they read it.
            valid = false;
            return 0;
        }
        try {
            return Stats(satz).SmoothedSpline(x, quality, valid);
        } catch (const TFitFehler &) {
            valid = false;
            return 0;
        }
    }
};

} // namespace

TCurveFit &Stats(int satz)
{
    assert(GueltigerSatz(satz));
    return Objekte()[size_t(satz)];
}

void RegistriereDatensatzkurven()
{
    // Static, so the address handed over outlives this call and is the same each time.
    static const TDatensatzkurven kurven;
    SetDataSetCurves(&kurven);
}
