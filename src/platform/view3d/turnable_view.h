// What the animator needs of a 3D view to turn it: its view angles in degrees, read and set
// one by one or all three at once, and a switch that holds painting back while several angles
// change. The surface chart and the rotatable viewer implement it; tests use a plain one.
#pragma once

enum class TBlickachse { X, Y, Z };

class TDrehbareAnsicht
{
public:
    virtual ~TDrehbareAnsicht() = default;
    virtual double Blickwinkel(TBlickachse achse) const = 0;
    virtual void SetzeBlickwinkel(TBlickachse achse, double winkel) = 0;
    virtual void SetzeBlickwinkel(double x, double y, double z) = 0;
    // While set the view does not paint; clearing it paints once.
    virtual void SetzeMalsperre(bool ja) = 0;

    // Whether dragging the mouse turns and zooms the view (and the wheel zooms it): off while
    // a menu or the open dialog of the program lies over the view.
    bool Mausdrehung() const { return mausdrehung_; }
    void SetzeMausdrehung(bool an) { mausdrehung_ = an; }

private:
    bool mausdrehung_ = true;
};

// One animator step of the surface chart with rotation code `code`: 0.2 degrees, 0.4 for the
// doubled codes. 1, 2 lower the angle Z; -1, -2 lower X; -3, -6 raise X and lower Z with
// painting held back between the two, so the chart renders once. Each angle is read back
// after it is set and wrapped into 0 .. 360 by the value read back. Other codes do nothing.
void DreheFlaechendiagramm(TDrehbareAnsicht &ansicht, int code);

// One animator step of the rotatable viewer: its three angles are read once; 1, 2 lower Z;
// -1, -2 raise X; -3, -6 lower X and Z, set in one call; each wrapped into 0 .. 360. Whatever
// the code, X and Z are written to `gespeichertX`, `gespeichertZ` (the stored view).
void DreheRaumbetrachter(TDrehbareAnsicht &ansicht, int code, double &gespeichertX, double &gespeichertZ);
