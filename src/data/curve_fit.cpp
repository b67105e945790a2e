/*
 * Fits curves to a list of (x, y) pairs by least squares and evaluates interpolating and smoothing
 * splines through them. Two-parameter models are transformed so that they become a straight line,
 * solved by PasseGeradeAn and transformed back; polynomial and three-parameter models end in the
 * same solver, LoeseAusgleich. Their quality is therefore measured in the transformed values, for
 * example in ln y. The two splines are computed on first use and cached: changes to the pairs drop
 * both caches, changes to a setting only the one that depends on it. Unusable data raise a
 * TFitFehler in the transformed models, while line, parabola and polynomial report them through
 * their results.
 */
#include "data/curve_fit.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Result of a linear least-squares problem.
struct Ausgleich {
    // All zero, with one entry per column, unless `eindeutig` is set.
    Eigen::VectorXd beta;
    double r2 = 0;
    bool eindeutig = false;
    // The system was solved, but its smallest pivot lies below 1e-10 of the largest; below 1e-12
    // it counts as not solvable at all.
    bool fastSingulaer = false;
};

// Coefficient of determination of predictions `p` for observations `z`. Exact predictions
// give 1 (also for constant data); a constant fit that misses gives 0.
double Bestimmtheit(const Eigen::VectorXd &z, const Eigen::VectorXd &p)
{
    // For z = 1, 2, 3 and p = 1, 2, 4 the residual sum is 1 and the total sum 2, which gives 0.5.
    // Both vectors must have the same length and at least one entry.
    const double mittel = z.mean();
    const double ssRest = (z - p).squaredNorm();
    const double ssGesamt = (z.array() - mittel).square().sum();
    const double skala = std::max(z.squaredNorm(), 1e-300);
    // This test comes before the one for constant data, so that a constant met exactly gives 1 and
    // no division by zero. The sums are squares, so 1e-24 means a relative deviation of about
    // 1e-12.
    if (ssRest <= 1e-24 * skala)
        return 1;
    if (ssGesamt <= 0)
        return 0;
    // A model without a constant term can be worse than the plain mean; the quality then stays 0
    // instead of going negative.
    return std::max(0.0, 1 - ssRest / ssGesamt);
}

// Solves min |A·beta − z| with columns scaled to unit length first.
Ausgleich LoeseAusgleich(const Eigen::MatrixXd &a, const Eigen::VectorXd &z)
{
    Ausgleich e;
    const Eigen::Index n = a.cols();
    e.beta = Eigen::VectorXd::Zero(n);
    // Fewer equations than unknowns have no unique solution; the caller sees this from
    // `eindeutig`.
    if (a.rows() < n)
        return e;
    Eigen::VectorXd skala(n);
    for (Eigen::Index j = 0; j < n; ++j) {
        const double norm = a.col(j).norm();
        // A zero column keeps scale 1 to avoid a division by zero; the rank test below then
        // rejects it.
        skala(j) = norm > 0 ? norm : 1;
    }
    const Eigen::MatrixXd b = a * skala.cwiseInverse().asDiagonal();
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(b);
    // The threshold is relative to the largest pivot and has to be set before rank() is asked. It
    // only works evenly because the columns have unit length; otherwise large x powers would hide
    // small columns.
    qr.setThreshold(1e-12);
    if (qr.rank() < n)
        return e;
    // The solution belongs to the scaled columns, so each coefficient is divided by its column's
    // length: 50 for a column of length 100 becomes 0.5.
    e.beta = qr.solve(z).cwiseQuotient(skala);
    if (!e.beta.allFinite()) {
        e.beta.setZero();
        return e;
    }
    const auto diag = qr.matrixR().diagonal().cwiseAbs();
    e.fastSingulaer = diag.minCoeff() < 1e-10 * diag.maxCoeff();
    e.eindeutig = true;
    e.r2 = Bestimmtheit(z, a * e.beta);
    return e;
}

// Straight line z = k·t + d by least squares; quality 0 when t takes one value only.
struct Gerade {
    double k = 0, d = 0, r2 = 0;
    bool eindeutig = false;
};

// With a single pair, or with one t value throughout, the result is the horizontal line through
// the mean of z, with `eindeutig` false. No pairs at all give zeros. Both vectors must have the
// same length.
Gerade PasseGeradeAn(const std::vector<double> &t, const std::vector<double> &z)
{
    Gerade g;
    const size_t n = t.size();
    if (n == 0)
        return g;
    Eigen::MatrixXd a(Eigen::Index(n), 2);
    Eigen::VectorXd w(static_cast<Eigen::Index>(n));
    for (size_t i = 0; i < n; ++i) {
        a(Eigen::Index(i), 0) = t[i];
        a(Eigen::Index(i), 1) = 1;
        w(Eigen::Index(i)) = z[i];
    }
    const Ausgleich e = LoeseAusgleich(a, w);
    if (!e.eindeutig) {
        g.d = w.mean();
        return g;
    }
    g.k = e.beta(0);
    g.d = e.beta(1);
    g.r2 = e.r2;
    g.eindeutig = true;
    return g;
}

// The checks from here on throw before any logarithm or reciprocal is formed, so that infinities
// do not reach the solver. The error kind names the condition that was broken.
void BrauchePaare(size_t n, size_t mindestens)
{
    if (n < mindestens)
        throw TFitFehler(TFitFehlerArt::ZuWenigDaten, "not enough data pairs");
}

void PruefeXPositiv(const std::vector<double> &x)
{
    for (double v : x)
        if (!(v > 0))
            throw TFitFehler(TFitFehlerArt::XNichtPositiv, "x values must be greater than 0");
}

void PruefeYPositiv(const std::vector<double> &y)
{
    for (double v : y)
        if (!(v > 0))
            throw TFitFehler(TFitFehlerArt::YNichtPositiv, "y values must be greater than 0");
}

void PruefeXNichtNull(const std::vector<double> &x)
{
    for (double v : x)
        if (v == 0)
            throw TFitFehler(TFitFehlerArt::XNull, "x values must not be zero");
}

void PruefeYNichtNull(const std::vector<double> &y)
{
    for (double v : y)
        if (v == 0)
            throw TFitFehler(TFitFehlerArt::YNull, "y values must not be zero");
}

template <class F> std::vector<double> Bilde(const std::vector<double> &v, F f)
{
    std::vector<double> r(v.size());
    std::transform(v.begin(), v.end(), r.begin(), f);
    return r;
}

double Ln(double v) { return std::log(v); }
double Kehrwert(double v) { return 1 / v; }

// A linearised two-parameter fit must give finite coefficients.
void PruefeEndlich(std::initializer_list<double> werte)
{
    // The usual cause is exp() of an intercept above about 709, which overflows to infinity.
    for (double v : werte)
        if (!std::isfinite(v))
            throw TFitFehler(TFitFehlerArt::Entartet, "the fit has no finite solution");
}

// Pairs sorted by x (stable, so equal x keep their order).
void Sortiere(const std::vector<double> &x, const std::vector<double> &y,
              std::vector<double> &xs, std::vector<double> &ys)
{
    // Indices are sorted instead of values, so each y stays with its x: x = 3, 1, 2 gives the
    // order 1, 2, 0. The outputs must not be the input vectors, which are still read while the
    // outputs are written.
    std::vector<size_t> ordnung(x.size());
    std::iota(ordnung.begin(), ordnung.end(), size_t(0));
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&](size_t a, size_t b) { return x[a] < x[b]; });
    xs.resize(x.size());
    ys.resize(x.size());
    for (size_t i = 0; i < ordnung.size(); ++i) {
        xs[i] = x[ordnung[i]];
        ys[i] = y[ordnung[i]];
    }
}

// Needs ascending input, since only neighbours are compared. The splines divide by these
// distances, so they give up when this returns true.
bool HatGleicheX(const std::vector<double> &sortiert)
{
    for (size_t i = 1; i < sortiert.size(); ++i)
        if (!(sortiert[i] > sortiert[i - 1]))
            return true;
    return false;
}

} // namespace

// Must run after every change of the pairs; otherwise the splines would go on answering from the
// old data.
void TCurveFit::Veraendert()
{
    interpolierendAktuell_ = false;
    geglaettetAktuell_ = false;
}

void TCurveFit::Init()
{
    x_.clear();
    y_.clear();
    Veraendert();
}

void TCurveFit::EnterStatValue(double x, double y)
{
    // Such a pair is dropped silently as a whole, which keeps both lists equally long and lets the
    // fits assume finite values.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    x_.push_back(x);
    y_.push_back(y);
    Veraendert();
}

double TCurveFit::MinX() const { return x_.empty() ? 0 : *std::min_element(x_.begin(), x_.end()); }
double TCurveFit::MaxX() const { return x_.empty() ? 0 : *std::max_element(x_.begin(), x_.end()); }
double TCurveFit::MinY() const { return y_.empty() ? 0 : *std::min_element(y_.begin(), y_.end()); }
double TCurveFit::MaxY() const { return y_.empty() ? 0 : *std::max_element(y_.begin(), y_.end()); }

void TCurveFit::SetSplineSmoothingFactor(double f)
{
    // Infinity also becomes 0 here, not 1, because this comes before the clamping.
    if (!std::isfinite(f))
        f = 0;
    f = std::clamp(f, 0.0, 1.0);
    if (f != glaettung_) {
        glaettung_ = f;
        // Only the smoothing spline depends on the factor; the interpolating one stays cached.
        geglaettetAktuell_ = false;
    }
}

// True sets the second derivative at the first point to 0; false makes the curve start with the
// slope from SetSplineDerivY1. The smoothing spline does not use the end settings, so its cache
// stays.
void TCurveFit::SetSplineNatural1(bool b)
{
    natuerlich1_ = b;
    interpolierendAktuell_ = false;
}

void TCurveFit::SetSplineNaturalN(bool b)
{
    natuerlichN_ = b;
    interpolierendAktuell_ = false;
}

void TCurveFit::SetSplineDerivY1(double v)
{
    ableitung1_ = std::isfinite(v) ? v : 0;
    interpolierendAktuell_ = false;
}

void TCurveFit::SetSplineDerivYN(double v)
{
    ableitungN_ = std::isfinite(v) ? v : 0;
    interpolierendAktuell_ = false;
}

// Does not throw: a single pair gives k = 0, d = its y value and quality 0.
void TCurveFit::CalcLinFit(double &k, double &d, double &quality) const
{
    const Gerade g = PasseGeradeAn(x_, y_);
    k = g.k;
    d = g.d;
    quality = x_.size() >= 2 ? g.r2 : 0;
}

void TCurveFit::CalcParabolFit(double &a0, double &a1, double &a2, double &quality) const
{
    std::array<double, 9> c{};
    bool fast = false;
    // The return value is not needed, since a failed fit leaves all coefficients and the quality
    // at 0.
    CalcPolyFit(2, c, fast, quality);
    a0 = c[0];
    a1 = c[1];
    a2 = c[2];
}

bool TCurveFit::CalcPolyFit(int n, std::array<double, 9> &c, bool &nearSingular,
                            double &quality) const
{
    c.fill(0);
    nearSingular = false;
    quality = 0;
    // A polynomial of degree n needs n + 1 pairs. The array has nine places, so kMaxGrad must not
    // go beyond 8.
    if (n < 1 || n > kMaxGrad || x_.size() < size_t(n) + 1)
        return false;
    // Fit in t = (x − mitte)/breite for a well-conditioned system, then expand back to x.
    const double mitte = (MinX() + MaxX()) / 2;
    const double breite = (MaxX() - MinX()) / 2;
    // With a single x value the width is 0 and t could not be formed.
    if (!(breite > 0))
        return false;
    const Eigen::Index m = Eigen::Index(x_.size());
    Eigen::MatrixXd a(m, n + 1);
    Eigen::VectorXd z(m);
    for (Eigen::Index i = 0; i < m; ++i) {
        // t runs from -1 to 1, so its powers stay comparable in size. For x from 2000 to 2010 the
        // centre is 2005 and the half width 5, whereas x to the 8th power would be about 1e26.
        const double t = (x_[size_t(i)] - mitte) / breite;
        double p = 1;
        for (int j = 0; j <= n; ++j, p *= t)
            a(i, j) = p;
        z(i) = y_[size_t(i)];
    }
    const Ausgleich e = LoeseAusgleich(a, z);
    if (!e.eindeutig)
        return false;
    // Σ d_j·((x − mitte)/breite)^j = Σ_k c_k·x^k.
    for (int j = 0; j <= n; ++j) {
        // The binomial theorem expands each power of (x − mitte). With centre 2, half width 1 and
        // only t² present, the coefficients become 4, −4, 1, that is (x − 2)².
        const double dj = e.beta(j) / std::pow(breite, j);
        double binom = 1;  // C(j, k)
        for (int k = 0; k <= j; ++k) {
            c[size_t(k)] += dj * binom * std::pow(-mitte, j - k);
            // Steps from C(j, k) to C(j, k + 1); for j = 4 the values are 1, 4, 6, 4, 1.
            binom = binom * (j - k) / (k + 1);
        }
    }
    // The expansion can overflow even though the fit in t was finite; the partly filled result is
    // then cleared.
    for (int k = 0; k <= n; ++k)
        if (!std::isfinite(c[size_t(k)])) {
            c.fill(0);
            return false;
        }
    nearSingular = e.fastSingulaer;
    quality = e.r2;
    return true;
}

void TCurveFit::CalcGaussFit(double &a, double &m, double &s, double &quality) const
{
    BrauchePaare(x_.size(), 3);
    PruefeYPositiv(y_);
    // The logarithm of a Gauss curve is a parabola, so a helper object takes the pairs (x, ln y)
    // and fits degree 2. At least three different x values are needed, otherwise that fit fails
    // and this method throws.
    TCurveFit hilf;
    for (size_t i = 0; i < x_.size(); ++i)
        hilf.EnterStatValue(x_[i], std::log(y_[i]));
    std::array<double, 9> c{};
    bool fast = false;
    if (!hilf.CalcPolyFit(2, c, fast, quality) || c[2] == 0)
        throw TFitFehler(TFitFehlerArt::Entartet, "the data do not determine a Gauss curve");
    // ln y = c0 + c1·x + c2·x² = ln a − (x − m)²/s.
    s = -1 / c[2];
    m = c[1] * s / 2;
    a = std::exp(c[0] + m * m / s);
    PruefeEndlich({a, m, s});
}

// The model y = a·b^x·x^c becomes linear in ln a, ln b and c after taking logarithms. The columns
// are 1, x and ln x, which is why a and b need exp() at the end and c does not.
void TCurveFit::CalcHoerlFit(double &a, double &b, double &c, double &quality) const
{
    BrauchePaare(x_.size(), 3);
    PruefeXPositiv(x_);
    PruefeYPositiv(y_);
    const Eigen::Index n = Eigen::Index(x_.size());
    Eigen::MatrixXd m(n, 3);
    Eigen::VectorXd z(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        m(i, 0) = 1;
        m(i, 1) = x_[size_t(i)];
        m(i, 2) = std::log(x_[size_t(i)]);
        z(i) = std::log(y_[size_t(i)]);
    }
    const Ausgleich e = LoeseAusgleich(m, z);
    if (!e.eindeutig)
        throw TFitFehler(TFitFehlerArt::Entartet, "the data do not determine a Hoerl curve");
    a = std::exp(e.beta(0));
    b = std::exp(e.beta(1));
    c = e.beta(2);
    quality = e.r2;
    PruefeEndlich({a, b, c});
}

// The model y = a·e^(b·x) is the line ln y = b·x + ln a. If all x are equal, no error is raised: b
// is 0, a the geometric mean of the y values and the quality 0.
void TCurveFit::CalcExponentialFit(double &a, double &b, double &quality) const
{
    BrauchePaare(x_.size(), 2);
    PruefeYPositiv(y_);
    const Gerade g = PasseGeradeAn(x_, Bilde(y_, Ln));
    a = std::exp(g.d);
    b = g.k;
    quality = g.r2;
    PruefeEndlich({a, b});
}

// The model y = a·x^b is a straight line in ln x and ln y, hence both coordinates must be
// positive.
void TCurveFit::CalcPowerFit(double &a, double &b, double &quality) const
{
    BrauchePaare(x_.size(), 2);
    PruefeXPositiv(x_);
    PruefeYPositiv(y_);
    const Gerade g = PasseGeradeAn(Bilde(x_, Ln), Bilde(y_, Ln));
    a = std::exp(g.d);
    b = g.k;
    quality = g.r2;
    PruefeEndlich({a, b});
}

// The model is y = a·ln x + b. Here y itself is not transformed, so it may have either sign and
// the quality refers to the real values.
void TCurveFit::CalcLogFit(double &a, double &b, double &quality) const
{
    BrauchePaare(x_.size(), 2);
    PruefeXPositiv(x_);
    const Gerade g = PasseGeradeAn(Bilde(x_, Ln), y_);
    a = g.k;
    b = g.d;
    quality = g.r2;
}

// The model is 1/y = a·ln x + b; y may be negative but not 0.
void TCurveFit::CalcReciLogFit(double &a, double &b, double &quality) const
{
    BrauchePaare(x_.size(), 2);
    PruefeXPositiv(x_);
    PruefeYNichtNull(y_);
    const Gerade g = PasseGeradeAn(Bilde(x_, Ln), Bilde(y_, Kehrwert));
    a = g.k;
    b = g.d;
    quality = g.r2;
}

// The model is y = a/x + b, with `a` as the slope over 1/x.
void TCurveFit::CalcHyperbolFit(double &a, double &b, double &quality) const
{
    BrauchePaare(x_.size(), 2);
    PruefeXNichtNull(x_);
    const Gerade g = PasseGeradeAn(Bilde(x_, Kehrwert), y_);
    a = g.k;
    b = g.d;
    quality = g.r2;
}

void TCurveFit::CalcReciHyperbolFit(double &a, double &b, double &quality) const
{
    BrauchePaare(x_.size(), 2);
    PruefeXNichtNull(x_);
    PruefeYNichtNull(y_);
    // 1/y = a + b/x.
    const Gerade g = PasseGeradeAn(Bilde(x_, Kehrwert), Bilde(y_, Kehrwert));
    // The roles are swapped compared with CalcHyperbolFit: here `a` is the constant term and `b`
    // the slope over 1/x.
    a = g.d;
    b = g.k;
    quality = g.r2;
}

// The model is 1/y = a·x + b, a line in x whose residuals are minimised in 1/y.
void TCurveFit::CalcReciLinFit(double &a, double &b, double &quality) const
{
    BrauchePaare(x_.size(), 2);
    PruefeXNichtNull(x_);
    PruefeYNichtNull(y_);
    const Gerade g = PasseGeradeAn(x_, Bilde(y_, Kehrwert));
    a = g.k;
    b = g.d;
    quality = g.r2;
}

// Needs at least two points with strictly ascending x and one second derivative in `m` per point.
// Left of the first and right of the last point the outermost cubic piece is continued.
double TCurveFit::Spline::Wert(double t) const
{
    const size_t n = x.size();
    size_t i = 0;
    // Handling the last interval first keeps i + 1 inside the vectors. Otherwise upper_bound finds
    // the first x above t and the piece starts one before it: for x = 0, 1, 2, 3 and t = 1.5 it
    // finds index 2, so i is 1.
    if (t >= x[n - 2])
        i = n - 2;
    else if (t > x[0])
        i = size_t(std::upper_bound(x.begin(), x.end(), t) - x.begin()) - 1;
    const double h = x[i + 1] - x[i];
    const double u = t - x[i];
    // The slope at the left point of the piece: the secant corrected by the second derivatives at
    // both ends.
    const double steigung = (y[i + 1] - y[i]) / h - h * (2 * m[i] + m[i + 1]) / 6;
    return y[i] + u * (steigung + u * (m[i] / 2 + u * (m[i + 1] - m[i]) / (6 * h)));
}

const TCurveFit::Spline &TCurveFit::Interpolierend() const
{
    if (interpolierendAktuell_)
        return interpolierend_;
    // Set before the early return, so data without a spline are not sorted again on each call.
    interpolierendAktuell_ = true;
    Spline &s = interpolierend_;
    s = Spline{};
    Sortiere(x_, y_, s.x, s.y);
    const size_t n = s.x.size();
    if (n < 2 || HatGleicheX(s.x))
        return s;
    // Tridiagonal system for the second derivatives (Thomas algorithm).
    std::vector<double> h(n - 1), unter(n, 0), diag(n, 0), ober(n, 0), rechts(n, 0);
    for (size_t i = 0; i + 1 < n; ++i)
        h[i] = s.x[i + 1] - s.x[i];
    auto sekante = [&](size_t i) { return (s.y[i + 1] - s.y[i]) / h[i]; };
    // A natural end needs only the row m = 0. With a given slope the row ties m[0] and m[1] to the
    // difference between the secant and that slope.
    if (natuerlich1_) {
        diag[0] = 1;
    } else {
        diag[0] = 2 * h[0];
        ober[0] = h[0];
        rechts[0] = 6 * (sekante(0) - ableitung1_);
    }
    // Each inner row demands equal slopes of both pieces at point i. For x = 0, 1, 2 and y = 0, 1,
    // 0 with natural ends it reads 4·m = 6·(−1 − 1), so m = −3, and the curve at 0.5 is 0.6875.
    for (size_t i = 1; i + 1 < n; ++i) {
        unter[i] = h[i - 1];
        diag[i] = 2 * (h[i - 1] + h[i]);
        ober[i] = h[i];
        rechts[i] = 6 * (sekante(i) - sekante(i - 1));
    }
    if (natuerlichN_) {
        diag[n - 1] = 1;
    } else {
        unter[n - 1] = h[n - 2];
        diag[n - 1] = 2 * h[n - 2];
        rechts[n - 1] = 6 * (ableitungN_ - sekante(n - 2));
    }
    // Elimination without pivoting is enough: the x distances are positive, and each diagonal
    // entry is larger than the other entries of its row together.
    for (size_t i = 1; i < n; ++i) {
        const double faktor = unter[i] / diag[i - 1];
        diag[i] -= faktor * ober[i - 1];
        rechts[i] -= faktor * rechts[i - 1];
    }
    s.m.assign(n, 0);
    s.m[n - 1] = rechts[n - 1] / diag[n - 1];
    // The test happens before the decrement, so the unsigned index runs from n − 2 down to 0
    // without wrapping.
    for (size_t i = n - 1; i-- > 0;)
        s.m[i] = (rechts[i] - ober[i] * s.m[i + 1]) / diag[i];
    s.gueltig = std::all_of(s.m.begin(), s.m.end(), [](double v) { return std::isfinite(v); });
    return s;
}

// Returns NaN where there is no curve, also for equal x values, whereas SmoothedSpline throws for
// those.
double TCurveFit::CubicSpline(double x) const
{
    const Spline &s = Interpolierend();
    if (!s.gueltig || !std::isfinite(x))
        return kNaN;
    return s.Wert(x);
}

// The smoothing spline g minimises (1 − f)·Σ(y − g)² + f·h³·∫g''², h the mean spacing of the
// x values, so the factor means the same for any unit of x and y. It is computed with
// Reinsch's method on the natural spline's second derivatives.
const TCurveFit::Spline &TCurveFit::Geglaettet() const
{
    if (geglaettetAktuell_)
        return geglaettet_;
    geglaettetAktuell_ = true;
    Spline &s = geglaettet_;
    s = Spline{};
    geglaettetGuete_ = 0;
    Sortiere(x_, y_, s.x, s.y);
    const size_t n = s.x.size();
    // Remembered beside the spline so that SmoothedSpline can raise its error on later calls from
    // the cache too.
    geglaettetDoppelteX_ = HatGleicheX(s.x);
    if (n < 2 || geglaettetDoppelteX_)
        return s;
    s.m.assign(n, 0);
    // A view of the storage of s.y, not a copy. The branches below overwrite or replace that
    // storage, so `y` must not be read after them.
    const Eigen::Map<const Eigen::VectorXd> y(s.y.data(), Eigen::Index(n));
    // Has to come first: factor 1 would divide by zero in `lambda`, and two points have no inner
    // point to solve for. With `m` all zero, Wert() then yields the straight line.
    if (glaettung_ >= 1 || n == 2) {
        // The limit of infinite smoothing is the least-squares line; two pairs give that line too.
        const Gerade g = PasseGeradeAn(s.x, s.y);
        for (size_t i = 0; i < n; ++i)
            s.y[i] = g.k * s.x[i] + g.d;
    } else if (glaettung_ > 0) {
        const Eigen::Index k = Eigen::Index(n) - 2;
        std::vector<double> h(n - 1);
        for (size_t i = 0; i + 1 < n; ++i)
            h[i] = s.x[i + 1] - s.x[i];
        const double mittel = (s.x[n - 1] - s.x[0]) / double(n - 1);
        // The minimised sum divided by (1 − f) leaves this weight on the curvature. For f = 0.5
        // and a mean spacing of 2 it is 8. The cube cancels the unit of x, since the curvature
        // integral shrinks by 1000 when x grows tenfold.
        const double lambda = glaettung_ / (1 - glaettung_) * mittel * mittel * mittel;
        Eigen::SparseMatrix<double> q(Eigen::Index(n), k), r(k, k);
        std::vector<Eigen::Triplet<double>> tq, tr;
        // Column j belongs to the inner point j + 1. `q` forms differences of neighbouring
        // secants, with spacing 1 the weights 1, −2, 1; `r` holds the matching spline matrix with
        // 2/3 on the diagonal and 1/6 beside it.
        for (Eigen::Index j = 0; j < k; ++j) {
            const double h0 = h[size_t(j)], h1 = h[size_t(j) + 1];
            tq.emplace_back(j, j, 1 / h0);
            tq.emplace_back(j + 1, j, -1 / h0 - 1 / h1);
            tq.emplace_back(j + 2, j, 1 / h1);
            tr.emplace_back(j, j, (h0 + h1) / 3);
            if (j + 1 < k) {
                tr.emplace_back(j, j + 1, h1 / 6);
                tr.emplace_back(j + 1, j, h1 / 6);
            }
        }
        q.setFromTriplets(tq.begin(), tq.end());
        r.setFromTriplets(tr.begin(), tr.end());
        const Eigen::VectorXd yv = y;
        // The matrix is symmetric and positive definite, which the LDLT solver relies on, and has
        // only five diagonals, so many pairs stay cheap.
        const Eigen::SparseMatrix<double> a = r + lambda * Eigen::SparseMatrix<double>(q.transpose() * q);
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> loeser(a);
        if (loeser.info() != Eigen::Success)
            return s;
        const Eigen::VectorXd gamma = loeser.solve(q.transpose() * yv);
        // The data are moved by the weighted second derivatives. For x = 0, 1, 2, y = 0, 1, 0 and
        // f = 0.5, lambda is 1 and gamma −2 / (2/3 + 6) = −0.3, which gives the values 0.3, 0.4,
        // 0.3.
        const Eigen::VectorXd g = yv - lambda * (q * gamma);
        for (size_t i = 0; i < n; ++i)
            s.y[i] = g(Eigen::Index(i));
        // Shifted by one because gamma covers inner points only; both ends keep the 0 from above,
        // so the curve has natural ends.
        for (Eigen::Index j = 0; j < k; ++j)
            s.m[size_t(j) + 1] = gamma(j);
    } else {
        // Factor 0: the natural interpolating spline.
        TCurveFit natuerlich;
        // Only the pairs are taken over, so the end settings and slopes of this object have no
        // influence on the result.
        natuerlich.x_ = x_;
        natuerlich.y_ = y_;
        s = natuerlich.Interpolierend();
    }
    s.gueltig = std::all_of(s.y.begin(), s.y.end(), [](double v) { return std::isfinite(v); }) &&
                std::all_of(s.m.begin(), s.m.end(), [](double v) { return std::isfinite(v); });
    if (s.gueltig) {
        std::vector<double> xs, ys;
        // s.y now holds the smoothed values, so the observations are sorted once more, in the same
        // order as the spline points.
        Sortiere(x_, y_, xs, ys);
        Eigen::VectorXd beobachtet(static_cast<Eigen::Index>(n)), geschaetzt(static_cast<Eigen::Index>(n));
        for (size_t i = 0; i < n; ++i) {
            beobachtet(Eigen::Index(i)) = ys[i];
            geschaetzt(Eigen::Index(i)) = s.y[i];
        }
        geglaettetGuete_ = Bestimmtheit(beobachtet, geschaetzt);
    }
    return s;
}

double TCurveFit::SmoothedSpline(double x, double &quality, bool &valid) const
{
    // Must run before the test below, since it brings the flag for equal x values up to date. When
    // the method throws, `quality` and `valid` stay as the caller passed them.
    const Spline &s = Geglaettet();
    if (geglaettetDoppelteX_)
        throw TFitFehler(TFitFehlerArt::GleicheX, "two data pairs share an x value");
    quality = geglaettetGuete_;
    if (!s.gueltig || !std::isfinite(x)) {
        valid = false;
        // A position that is not finite also resets the quality, even if the spline itself is
        // usable.
        quality = 0;
        return 0;
    }
    valid = true;
    return s.Wert(x);
}
