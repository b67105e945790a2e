/*
 * Answers from fixed tables, keyed on the decade size in centimetres, which subdivisions of a
 * logarithmic decade are marked. The three table functions share no state, and a size without a
 * case marks nothing. At equal size, the x table marks only subdivisions that the y table marks
 * too.
 */
#include "axes/log_axis_tables.h"

#include <cmath>

long double Log10Extended(long double k)
{
    return std::log(k) / std::log(10.0L);
}

bool LogUnterteilungY(int dekade, int k)
{
    switch (dekade) {
    case 2: return k == 3;
    case 4:
    case 5: return k == 2 || k == 3 || k == 5 || k == 7;
    case 8: return k == 2 || k == 3 || k == 4 || k == 5 || k == 7;
    case 10:
    case 20:
    case 25: return k >= 2 && k <= 9;
    default: return false;
    }
}

bool LogUnterteilungX(int dekade, int k, double wert, int stil)
{
    switch (dekade) {
    case 2: return k == 3 && wert > 0.9 && wert < 999 && (stil == 0 || stil == 4);
    case 4:
    case 5: return k == 2 || k == 5;
    case 8: return k == 2 || k == 5 || ((k == 3 || k == 7) && wert > 0.9);
    case 10:
    case 20: return k == 2 || k == 3 || k == 5 || k == 7;
    case 25: return k >= 2 && k <= 9;
    default: return false;
    }
}

bool LogMillimeterLinie(int dekade, int k)
{
    if (k < 11 || k > 99)
        return false;
    switch (dekade) {
    case 1: return k == 15 || k == 25 || k == 35;
    case 2: return k == 12 || k == 14 || k == 16 || k == 18 || (k >= 25 && k <= 75 && k % 10 == 5);
    case 4:
    case 5:
        // Gives 11 to 29, the even numbers 32 to 48 without 40, then 55, 65 up to 95; 30 and 50
        // fail too.
        return k <= 29 || (k >= 32 && k <= 48 && k % 2 == 0 && k != 40) || (k >= 55 && k % 10 == 5);
    case 8: return k <= 49 || (k % 2 == 0 && k % 10 != 0);
    case 10: return k <= 59 || (k % 2 == 0 && k % 10 != 0);
    case 20:
    case 25: return true;
    default: return false;
    }
}
