#include "platform/stroke_runs.h"

#include <QHash>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct TLauf {
    int y = 0;
    int x0 = 0; // first pixel
    int x1 = 0; // last pixel
};

struct TStrich {
    QPolygonF punkte;
    int breite = 0;
    QSize bildgroesse;
    bool gelernt = false; // runs taken; before, the polyline was seen once
    std::vector<TLauf> laeufe;
};

// Polylines by a hash of their points, width and picture size. Bounded: when it holds too many
// points it starts afresh, so the store stays a few megabytes at most.
struct TSpeicher {
    QHash<size_t, TStrich> striche;
    qsizetype punkte = 0;
};

constexpr qsizetype kHoechstensPunkte = 400000;

TSpeicher &Speicher()
{
    static TSpeicher speicher;
    return speicher;
}

size_t Schluessel(const QPolygonF &punkte, int breite)
{
    return qHashBits(punkte.constData(), size_t(punkte.size()) * sizeof(QPointF), size_t(breite));
}

bool GleichePunkte(const QPolygonF &a, const QPolygonF &b)
{
    return a.size() == b.size()
           && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QPointF)) == 0;
}

// Qt's stroke of the polyline, drawn alone on a clear picture of the same size as the one it
// goes to (so the stroke is computed exactly as it would be there), read back as runs within
// `flaeche`.
std::vector<TLauf> Laeufe(const QPolygonF &punkte, int breite, QSize groesse, const QRect &flaeche)
{
    static QImage maske;
    if (maske.size() != groesse) {
        maske = QImage(groesse, QImage::Format_ARGB32_Premultiplied);
        maske.fill(Qt::transparent);
    }
    {
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen stift(Qt::black);
        stift.setWidth(breite);
        stift.setCapStyle(Qt::RoundCap);
        stift.setJoinStyle(Qt::RoundJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(punkte);
    }
    std::vector<TLauf> laeufe;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
        QRgb *zeile = reinterpret_cast<QRgb *>(maske.scanLine(y));
        for (int x = flaeche.left(); x <= flaeche.right();) {
            if (qAlpha(zeile[x]) == 0) {
                ++x;
                continue;
            }
            const int anfang = x;
            while (x <= flaeche.right() && qAlpha(zeile[x]) != 0)
                zeile[x++] = 0; // cleared for the next polyline
            laeufe.push_back({y, anfang, x - 1});
        }
    }
    return laeufe;
}

} // namespace

bool FuelleGespeichertenStrich(QImage &bild, const QPolygonF &punkte, int breite, QRgb farbe, const QRect &clip)
{
    const QImage::Format format = bild.format();
    // A picture shared with another copy would be detached by writing: its painter would go on
    // drawing into the other one.
    if (punkte.size() < 2 || breite <= 1 || !bild.isDetached()
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied))
        return false;
    // The stroke's extent within the picture: the points' box widened by the pen on every side.
    const QRectF weit = punkte.boundingRect().adjusted(-breite - 2, -breite - 2, breite + 2, breite + 2);
    const QRect flaeche = weit.intersected(QRectF(bild.rect())).toAlignedRect().intersected(bild.rect());

    TSpeicher &speicher = Speicher();
    const size_t schluessel = Schluessel(punkte, breite) ^ qHash(bild.width()) ^ (size_t(bild.height()) << 20);
    auto it = speicher.striche.find(schluessel);
    if (it == speicher.striche.end() || it->breite != breite || it->bildgroesse != bild.size()
        || !GleichePunkte(it->punkte, punkte)) {
        // Seen for the first time (or its hash taken by another): noted, stroked by the caller.
        if (speicher.punkte + punkte.size() > kHoechstensPunkte) {
            speicher.striche.clear();
            speicher.punkte = 0;
        }
        if (it != speicher.striche.end())
            speicher.punkte -= it->punkte.size();
        TStrich &neu = speicher.striche[schluessel];
        // A copy of its own: sharing the caller's buffer would make the caller's next write
        // to it allocate.
        neu = TStrich{QPolygonF(punkte.constBegin(), punkte.constEnd()), breite, bild.size(), false, {}};
        speicher.punkte += punkte.size();
        return false;
    }
    if (!it->gelernt) {
        it->laeufe = flaeche.isEmpty() ? std::vector<TLauf>{} : Laeufe(punkte, breite, bild.size(), flaeche);
        it->gelernt = true;
    }

    const QRgb pixel = farbe | 0xff000000u;
    const QRect grenze = clip.isEmpty() ? bild.rect() : clip.intersected(bild.rect());
    uchar *const bits = bild.bits();
    const qsizetype zeilenlaenge = bild.bytesPerLine();
    for (const TLauf &l : it->laeufe) {
        if (l.y < grenze.top() || l.y > grenze.bottom())
            continue;
        const int x0 = std::max(l.x0, grenze.left());
        const int x1 = std::min(l.x1, grenze.right());
        if (x0 > x1)
            continue;
        QRgb *zeile = reinterpret_cast<QRgb *>(bits + l.y * zeilenlaenge);
        std::fill(zeile + x0, zeile + x1 + 1, pixel);
    }
    return true;
}

void VergissGespeicherteStriche()
{
    TSpeicher &speicher = Speicher();
    speicher.striche.clear();
    speicher.punkte = 0;
}
