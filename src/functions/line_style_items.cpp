#include "functions/line_style_items.h"

#include <QPainter>

namespace {

void Strich(QPainter &p, int x1, int x2, int y)
{
    p.drawLine(x1, y, x2, y);
}

// Strokes of `laenge` every `abstand` pixels from L+5 while x < grenze, at least one; returns
// the next x.
int Striche(QPainter &p, int l, int grenze, int laenge, int abstand, int y)
{
    int x = l + 5;
    do {
        Strich(p, x, x + laenge, y);
        x += abstand;
    } while (x < grenze);
    return x;
}

} // namespace

void ZeichneStrichstilEintrag(QPainter &p, const QRect &rect, int index, const QColor &farbe,
                              bool kurve)
{
    const int l = rect.left(), r = rect.left() + rect.width(), h = rect.height() / 2;
    const int y = rect.top() + h;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect, Qt::white);
    QPen stift(farbe);
    stift.setCapStyle(Qt::FlatCap);
    auto setze = [&](int breite, Qt::PenStyle stil) {
        stift.setWidth(breite);
        stift.setStyle(stil);
        p.setPen(stift);
    };
    switch (index) {
    case 0: setze(1, Qt::SolidLine); Strich(p, l + 5, r - 5, y); break;
    case 1: setze(3, Qt::SolidLine); Strich(p, l + 5, r - 5, y); break;
    case 2: setze(5, Qt::SolidLine); Strich(p, l + 5, r - 5, y); break;
    case 3: setze(1, Qt::DotLine); Strich(p, l + 5, r - 5, y); break;
    case 4: setze(1, Qt::DashLine); Strich(p, l + 5, r - 5, y); break;
    // A wide pen draws solid; the separate strokes make the dots and dashes.
    case 5: setze(3, Qt::SolidLine); Striche(p, l, r - 5, 4, 8, y); break;
    case 6: {
        setze(3, Qt::SolidLine);
        const int x = Striche(p, l, r - 15, 17, 24, y);
        Strich(p, x, r - 5, y);
        break;
    }
    case 7: setze(5, Qt::SolidLine); Striche(p, l, r - 5, 3, 10, y); break;
    case 8: {
        setze(5, Qt::SolidLine);
        const int x = Striche(p, l, r - 15, 16, 25, y);
        Strich(p, x, r - 5, y);
        break;
    }
    case 9:
    case 10:
        if (kurve) {
            setze(index == 9 ? 1 : 3, Qt::SolidLine);
            const int m = (r - l) / 2;
            Strich(p, l + 5, l + 7, y);
            Strich(p, l + 11, m - 2, y);
            Strich(p, m + 2, m + 4, y);
            Strich(p, m + 8, r - 11, y);
            Strich(p, r - 7, r - 5, y);
        } else {
            if (index == 10) {
                setze(1, Qt::SolidLine);
                Strich(p, l + 5, r - 5, y);
            }
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(farbe);
            for (int x : {l + h, l + (r - l) / 2, r - h})
                p.drawEllipse(QRect(x - 4, y - 4, 9, 9));
        }
        break;
    default: break;
    }
    p.restore();
}
