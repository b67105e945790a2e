#include "windows/graph_layout.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

TFreiflaeche BerechneFreiflaeche(const TFreiflaecheEingabe &e)
{
    const int m = e.tabSet1Sichtbar ? e.troupbox1.left() - e.tabSet1Breite : e.troupbox1.left();
    TFreiflaeche f;
    f.oben = e.troupbox1.top() + e.troupbox1.height() + m;
    // The upper shift arrow stands on the drawing area (4 pixels below the free area): it stays
    // clear of the top row.
    f.oben = std::max(f.oben, e.troupbox1.top() + e.troupbox1.height() + e.pfeilHoehe - 4);
    f.links = e.interaktiv ? m + e.troupbox1.left() + e.tabLinksBreite : e.troupbox1.left();
    // The left shift arrow stands just left of the drawing area (4 pixels right of the free
    // area): keep it clear of the tool strip and inside the window.
    const int linkeKante = e.interaktiv ? e.troupbox1.left() + e.tabLinksBreite + 1 : 0;
    f.links = std::max(f.links, linkeKante + e.pfeilBreite - 4);
    f.breite = e.clientBreite - m - f.links - 10;
    // The right shift arrow (as wide as the left one) stands just right of the drawing area.
    f.breite = std::min(f.breite, e.clientBreite - f.links - 4 - e.pfeilBreite);
    f.hoehe = e.statusBarOben - m - f.oben - 10;
    // The arrow, the scale bar and the buttons under the drawing area end above the status bar.
    f.hoehe = std::min(f.hoehe, e.statusBarOben - f.oben - 4 - e.untenHoehe);
    if (f.hoehe <= 0)
        f.hoehe = 1;
    return f;
}

QRect BerechneZeichenflaeche(double e, const TFreiflaeche &f)
{
    const double W = f.breite;
    const double H = f.hoehe;
    int breite, hoehe, links, oben;
    if (e > W / H) {
        breite = f.breite;
        hoehe = int(Round(breite / e));
        oben = int(Round((H - W / e) / 2 + f.oben)) + 4;
        links = f.links + 4;
    } else {
        hoehe = f.hoehe;
        breite = int(Round(hoehe * e));
        oben = f.oben + 4;
        links = int(Round((W - H * e) / 2 + f.links)) + 4;
    }
    if (breite < 25 || hoehe < 25) {
        breite = 10;
        hoehe = 10;
    }
    return QRect(links, oben, breite, hoehe);
}

TKnopfgroessen GibKnopfgroessen(bool gross)
{
    if (gross)
        return {{16, 29}, {16, 29}, {29, 17}, {29, 17}, {46, 17},
                {29, 17}, {29, 17}, {45, 17}, {48, 17}};
    return {{15, 23}, {15, 23}, {23, 15}, {23, 16}, {38, 16},
            {23, 15}, {23, 16}, {39, 16}, {45, 16}};
}

TBegleiter BerechneBegleiter(const TBegleiterEingabe &e)
{
    const int L = e.box.left();
    const int T = e.box.top();
    const int W = e.box.width();
    const int H = e.box.height();
    const TKnopfgroessen &k = e.knoepfe;
    TBegleiter b;

    // Scale bar: one unit (two in inch mode) right-aligned under the box, its label left of it.
    // Extents are whole units of any size a document holds: compute in 64 bits.
    const std::int64_t einheiten = std::int64_t(e.u2) - e.u1;
    int balken = int(W / einheiten) + 1;
    if (e.zoll)
        balken *= 2;
    b.shape6 = QRect(L + W - balken, T + H + 6, balken, e.gross ? 4 : 3);
    b.cm3 = QRect(QPoint(b.shape6.left() - k.cm3.width() - 2, b.shape6.top() - 6), k.cm3);

    b.panelTouch = QRect(QPoint(L + W - e.panelTouch.width(), T - e.panelTouch.height() + 1),
                         e.panelTouch);
    b.panelStreckenzug =
        QRect(QPoint(L + W - e.panelStreckenzug.width() - 5, T + 5), e.panelStreckenzug);

    b.rechteck1 = QRect(QPoint(L, T - k.rechteck1.height()), k.rechteck1);
    b.rechteck2 = QRect(QPoint(L, T + H), k.rechteck2);
    const int youtubeLinks = e.youtubeRechts ? L + W - k.youtube.width()
                                             : b.cm3.left() - k.youtube.width();
    b.youtube = QRect(QPoint(youtubeLinks, b.cm3.top()), k.youtube);
    b.geo = QRect(QPoint(youtubeLinks - k.geo.width(), b.cm3.top()), k.geo);

    if (e.achsenSichtbar) {
        const double hoehe = double(e.v1) - double(e.v2);
        double fy = e.v1 / hoehe;
        if (e.v1 < 0.5)
            fy = 1 / hoehe;
        if (e.v2 > -0.5)
            fy = (hoehe - 1) / hoehe;
        const int pfeilrOben = int(Round(fy * H)) + T - k.pfeilr.height() / 2 - 1;
        b.pfeilr = QRect(QPoint(L + W, pfeilrOben), k.pfeilr);
        b.pfeill = QRect(QPoint(L - k.pfeill.width(), pfeilrOben), k.pfeill);

        const double breite = double(e.u2) - double(e.u1);
        double fx = e.u1 / -breite;
        if (e.u1 > -0.5)
            fx = 1 / breite;
        if (e.u2 < 0.5)
            fx = (breite - 1) / breite;
        const int pfeiloLinks = int(Round(fx * W)) + L - k.pfeilo.width() / 2;
        b.pfeilo = QRect(QPoint(pfeiloLinks, T - k.pfeilo.height()), k.pfeilo);
        b.pfeilu = QRect(QPoint(pfeiloLinks, T + H), k.pfeilu);
    } else {
        b.pfeilr = QRect(QPoint(L + W, T + H - k.pfeilr.height()), k.pfeilr);
        b.pfeill = QRect(QPoint(L - k.pfeill.width(), b.pfeilr.top()), k.pfeill);
        b.pfeilo = QRect(QPoint(b.rechteck1.left() + b.rechteck2.width(), b.rechteck1.top()),
                         k.pfeilo);
        b.pfeilu = QRect(QPoint(b.pfeilo.left(), b.rechteck2.top()), k.pfeilu);
    }
    // A narrow drawing has its down arrow near its right edge, where the scale bar lies: the
    // bar, its label and the buttons beside them move left of the arrow.
    const int ueberstand = std::max(b.shape6.right(), b.cm3.right()) - b.pfeilu.left() + 2;
    if (b.pfeilu.left() <= b.shape6.right() && b.pfeilu.right() >= b.cm3.left() && ueberstand > 0) {
        for (QRect *r : {&b.shape6, &b.cm3})
            r->translate(-ueberstand, 0);
        if (!e.youtubeRechts)
            for (QRect *r : {&b.youtube, &b.geo})
                r->translate(-ueberstand, 0);
    }
    return b;
}

namespace {
const TGitterzeile kGitterzeilen[] = {
    {QChar('0'), "SpeedButton1", -1, false},  {QChar('1'), "SpeedButton2", 0, true},
    {QChar('7'), "SpeedButton2", 1, true},    {QChar('3'), "SpeedButton2", 2, true},
    {QChar('2'), "SpeedButton3", 0, true},    {QChar('6'), "SpeedButton3", 1, true},
    {QChar('4'), "SpeedButton3", 2, true},    {QChar('5'), "SpeedButton6", 0, false},
    {QChar('8'), "SpeedButton32", -1, false}, {QChar('9'), "SpeedButton33", -1, false},
    {QChar('a'), "SpeedButton155", 0, true},  {QChar('c'), "SpeedButton155", 1, true},
    {QChar('b'), "SpeedButton155", 2, true},  {QChar('d'), "SpeedButton156", 0, true},
    {QChar('f'), "SpeedButton156", 1, true},  {QChar('e'), "SpeedButton156", 2, true},
};

struct TFarbfeld
{
    QChar farbe;
    const char *name;
};
const TFarbfeld kFarbfelder[] = {
    {QChar(' '), "Shape2"}, {QChar('a'), "Shape3"}, {QChar('b'), "Shape4"},
    {QChar('c'), "Shape5"}, {QChar('d'), "Shape1"}, {QChar('e'), "Shape7"},
};
} // namespace

const TGitterzeile *GibGitterzeile(QChar art)
{
    for (const TGitterzeile &zeile : kGitterzeilen)
        if (zeile.art == art)
            return &zeile;
    return nullptr;
}

const char *GibGitterfarbfeld(QChar farbe)
{
    for (const TFarbfeld &feld : kFarbfelder)
        if (feld.farbe == farbe)
            return feld.name;
    return nullptr;
}
