#include "axes/scale.h"

bool TMassstab::KorrigiereAusdehnung(bool vergroessert)
{
    bool geaendert = false;
    if (v1 <= v2) {
        v1 = 7;
        v2 = -2;
        geaendert = true;
    }
    if (u2 <= u1) {
        u1 = vergroessert ? -6 : -5;
        u2 = vergroessert ? 7 : 6;
        geaendert = true;
    }
    return geaendert;
}

double TMassstab::Seitenverhaeltnis() const
{
    return double(u2 - u1) / double(v1 - v2);
}
