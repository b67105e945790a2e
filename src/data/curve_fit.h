// Least-squares curve fits and splines for the data sets of the module "Daten".
//
// `TCurveFit` collects (x, y) pairs and fits the regression kinds the data panel offers.
// The non-linear kinds are computed on a linearised form (for example ln y = ln a + b·x for
// the exponential kind); the quality of every fit is R² of the least-squares fit that was
// actually computed, so exact data gives 1 and a quality of exactly 0 means no usable fit.
// Data outside a kind's domain raises `TFitFehler`; nothing here is fatal.
//
// Plain C++ on Eigen, no Qt, so that the formula engine and tests can use it directly.
#pragma once

#include <array>
#include <stdexcept>
#include <vector>

// Why a fit refused its data.
enum class TFitFehlerArt {
    ZuWenigDaten,    // fewer pairs than the kind needs
    XNichtPositiv,   // some x <= 0 where the kind takes ln x
    YNichtPositiv,   // some y <= 0 where the kind takes ln y
    XNull,           // some x = 0 where the kind divides by x
    YNull,           // some y = 0 where the kind divides by y
    GleicheX,        // two pairs share an x value (splines)
    Entartet,        // the normal equations have no unique solution
};

class TFitFehler : public std::runtime_error {
public:
    TFitFehler(TFitFehlerArt art, const char *text) : std::runtime_error(text), Art(art) {}
    TFitFehlerArt Art;
};

class TCurveFit {
public:
    static constexpr int kMaxGrad = 8;

    // Empties the object (pairs only; spline settings stay).
    void Init();
    // Adds one pair; pairs with a non-finite coordinate are ignored.
    void EnterStatValue(double x, double y);

    int NumData() const { return int(x_.size()); }
    double MinX() const;
    double MaxX() const;
    double MinY() const;
    double MaxY() const;
    double X(int i) const { return x_[size_t(i)]; }
    double Y(int i) const { return y_[size_t(i)]; }

    // Spline settings. The smoothing factor is kept within 0..1: 0 interpolates every pair,
    // 1 gives the least-squares line, values between a smoothing spline.
    double SplineSmoothingFactor() const { return glaettung_; }
    void SetSplineSmoothingFactor(double f);
    bool SplineNatural1() const { return natuerlich1_; }
    bool SplineNaturalN() const { return natuerlichN_; }
    double SplineDerivY1() const { return ableitung1_; }
    double SplineDerivYN() const { return ableitungN_; }
    void SetSplineNatural1(bool b);
    void SetSplineNaturalN(bool b);
    void SetSplineDerivY1(double v);
    void SetSplineDerivYN(double v);

    // y = k·x + d. Fewer than 2 pairs or a single x value give k = 0, d = mean y, quality 0.
    void CalcLinFit(double &k, double &d, double &quality) const;
    // y = a2·x² + a1·x + a0; quality 0 when the data do not determine a parabola.
    void CalcParabolFit(double &a0, double &a1, double &a2, double &quality) const;
    // y = Σ c[i]·x^i, i = 0..n, n = 1..8. Returns false (c all 0, quality 0) for a degree out
    // of range, fewer than n + 1 distinct x values or a singular system; `nearSingular` is set
    // when the system is badly conditioned although solved.
    bool CalcPolyFit(int n, std::array<double, 9> &c, bool &nearSingular, double &quality) const;

    // y = a·exp(−(x − m)²/s), fitted as a parabola to ln y. Needs y > 0, 3 pairs.
    void CalcGaussFit(double &a, double &m, double &s, double &quality) const;
    // y = a·b^x·x^c, fitted to ln y over x and ln x. Needs x > 0, y > 0, 3 pairs.
    void CalcHoerlFit(double &a, double &b, double &c, double &quality) const;
    // y = a·exp(b·x), fitted to ln y. Needs y > 0.
    void CalcExponentialFit(double &a, double &b, double &quality) const;
    // y = a·x^b, fitted to ln y over ln x. Needs x > 0, y > 0.
    void CalcPowerFit(double &a, double &b, double &quality) const;
    // y = a·ln x + b. Needs x > 0.
    void CalcLogFit(double &a, double &b, double &quality) const;
    // y = 1/(a·ln x + b), fitted to 1/y over ln x. Needs x > 0, y ≠ 0.
    void CalcReciLogFit(double &a, double &b, double &quality) const;
    // y = a/x + b. Needs x ≠ 0.
    void CalcHyperbolFit(double &a, double &b, double &quality) const;
    // y = x/(a·x + b), fitted to 1/y over 1/x. Needs x ≠ 0, y ≠ 0.
    void CalcReciHyperbolFit(double &a, double &b, double &quality) const;
    // y = 1/(a·x + b), fitted to 1/y over x. Needs x ≠ 0 (as every reciprocal kind) and y ≠ 0.
    void CalcReciLinFit(double &a, double &b, double &quality) const;

    // Interpolating cubic spline through the pairs (sorted by x) with the end conditions set
    // above; outside the data the end pieces continue. NaN with fewer than 2 pairs or when
    // two pairs share an x value.
    double CubicSpline(double x) const;
    // Value of the spline for the current smoothing factor at x, its quality (R² against the
    // pairs) and validity (false with fewer than 2 pairs). Throws `TFitFehler` (GleicheX) when
    // two pairs share an x value. Factor 0 gives the natural interpolating spline, 1 the line.
    double SmoothedSpline(double x, double &quality, bool &valid) const;

private:
    struct Spline {
        bool gueltig = false;
        std::vector<double> x, y, m;  // knots, values and second derivatives
        double Wert(double t) const;
    };
    void Veraendert();
    const Spline &Interpolierend() const;
    const Spline &Geglaettet() const;

    std::vector<double> x_, y_;
    double glaettung_ = 0;
    bool natuerlich1_ = true, natuerlichN_ = true;
    double ableitung1_ = 0, ableitungN_ = 0;

    // Splines are computed once and kept until the pairs or settings change, because the
    // formula engine evaluates them for every pixel column.
    mutable bool interpolierendAktuell_ = false, geglaettetAktuell_ = false;
    mutable Spline interpolierend_, geglaettet_;
    mutable double geglaettetGuete_ = 0;
    mutable bool geglaettetDoppelteX_ = false;
};
