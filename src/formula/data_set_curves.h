// The fitted curves of the four data sets DatA .. DatD as the term functions SPLINE_DATA ..
// SPLINE_DATD see them. The data-set module registers its curves; until then every set counts
// as having no points, so those functions are undefined.
#pragma once

// The operations of one data set's fitted curve that the evaluator uses. `set` is 0..3 for
// DatA .. DatD. Implementations must not throw; a fault is reported by a non-finite result
// (or `valid` = false for the smoothing spline), which the evaluator treats as undefined.
class DataSetCurves {
public:
    virtual ~DataSetCurves() = default;
    // Number of data points of the set.
    virtual int PointCount(int set) const = 0;
    // Spline smoothing factor: 0 interpolating spline, 1 straight line, between a smoothing spline.
    virtual double SmoothingFactor(int set) const = 0;
    // Value of the interpolating cubic spline at x.
    virtual double CubicSpline(int set, double x) const = 0;
    // The linear regression: slope k, intercept d and fit quality.
    virtual void CalcLinFit(int set, double &k, double &d, double &quality) const = 0;
    // Value of the smoothing spline at x; may set `valid` (preset true by the caller) to false.
    virtual double SmoothedSpline(int set, double x, double &quality, bool &valid) const = 0;
};

// Registers the curves (nullptr unregisters them). They must outlive their registration.
void SetDataSetCurves(const DataSetCurves *curves);

// The registered curves, or nullptr.
const DataSetCurves *GetDataSetCurves();
