#include "geometry2d/kit_preview.h"

#include "document/record_types.h"
#include "formula/trigonometry.h"
#include "geometry2d/construction_lines.h"
#include "geometry2d/corner_marks.h"
#include "platform/colors.h"

#include <QPoint>

void HaengeViereckAn(TFlagge &f, QPointF M)
{
    f.x = M.x();
    f.y = M.y();
    f.x2 = f.x + f.x5;
    f.y2 = f.y + f.y5;
    f.x3 = f.x + f.x6;
    f.y3 = f.y + f.y6;
    f.x4 = f.x + f.x7;
    f.y4 = f.y + f.y7;
    f.xs = Punkttext4(f.x), f.ys = Punkttext4(f.y);
    f.x2s = Punkttext4(f.x2), f.y2s = Punkttext4(f.y2);
    f.x3s = Punkttext4(f.x3), f.y3s = Punkttext4(f.y3);
    f.x4s = Punkttext4(f.x4), f.y4s = Punkttext4(f.y4);
}

void HaengeDreieckAn(TFlagge &f, QPointF M)
{
    if (f.fall == 1 || f.fall == 2 || f.fall == 4) {
        f.xZus = f.x5 + M.x() - f.x52;
        f.yZus = f.y5 + M.y() - f.y52;
    } else {
        f.xZus = M.x();
        f.yZus = M.y();
    }
    f.x2Zus = f.xZus + f.x52;
    f.y2Zus = f.yZus + f.y52;
    f.x3Zus = f.xZus + f.x62;
    f.y3Zus = f.yZus + f.y62;
    f.x = M.x();
    f.y = M.y();
    f.x2 = f.x + f.x5;
    f.y2 = f.y + f.y5;
    f.x3 = f.x + f.x6;
    f.y3 = f.y + f.y6;
    f.xs = Punkttext4(f.x), f.ys = Punkttext4(f.y);
    f.x2s = Punkttext4(f.x2), f.y2s = Punkttext4(f.y2);
    f.x3s = Punkttext4(f.x3), f.y3s = Punkttext4(f.y3);
    f.x4s = Punkttext4(f.xZus), f.y4s = Punkttext4(f.yZus);
    f.x5s = Punkttext4(f.x2Zus), f.y5s = Punkttext4(f.y2Zus);
    f.x6s = Punkttext4(f.x3Zus), f.y6s = Punkttext4(f.y3Zus);
}

void BerechneDreieckswinkel(TFlagge &f)
{
    f.winkel2 = BerechneWinkelGrad(f.x, f.y, f.x3, f.y3, f.x2, f.y2);
    f.winkel3 = BerechneWinkelGrad(f.x3, f.y3, f.x2, f.y2, f.x, f.y);
    f.winkel1 = BerechneWinkelGrad(f.x2, f.y2, f.x, f.y, f.x3, f.y3);
    f.winkel1s = Winkeltext(f.winkel1);
    f.winkel2s = Winkeltext(f.winkel2);
    f.winkel3s = Winkeltext(f.winkel3);
}

TColor Zweitfarbe(TColor farbe)
{
    return ColorAdjustLuma(farbe, 50);
}

TZweitbeschriftung GibZweitbeschriftung(int fall, QPoint A2, QPoint B2, QPoint C2, int H)
{
    switch (fall) {
    case 2:
    case 5: return {"C'", C2.x() + H / 2, C2.y() - H};
    case 4:
    case 6: return {"C'", C2.x() - H, C2.y() - H};
    case 3: return {"B'", B2.x() - 4, B2.y() + H / 5};
    case 1: return {"A'", A2.x() - 6, A2.y() + H / 5};
    default: return {};
    }
}
