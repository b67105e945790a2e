#include "geometry2d/button_rows.h"

#include "platform/text_fit.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The width a button needs for its caption (its widest line) in its own font, and its
// picture: a caption shrunk to fit a narrower place before (another language, another
// scale) gets the cells its own font needs again.
int Bedarf(const QAbstractButton *k)
{
    int breite = GibZeilenbreite(GibEigeneSchrift(k), k, k->text());
    if (!k->icon().isNull())
        breite += k->iconSize().width() + 4;
    return breite + 12;
}

// The height a button needs for its caption: `hoehe` for one line; for more lines their
// spacing in the button's own font and `rand` above and below them together.
int Hoehe(const QAbstractButton *k, int hoehe, int rand)
{
    const qsizetype zeilen = k->text().count(QLatin1Char('\n')) + 1;
    if (zeilen < 2)
        return hoehe;
    return std::max(hoehe, int(zeilen) * QFontMetrics(GibEigeneSchrift(k), k).lineSpacing() + rand);
}

class TKnopfreihen : public QObject
{
public:
    TKnopfreihen(QWidget *flaeche, int oben, int links, int unten, std::function<void(int, int)> danach)
        : QObject(flaeche), flaeche_(flaeche), oben_(oben), links_(links), unten_(unten), danach_(std::move(danach))
    {
        flaeche->installEventFilter(this);
        for (QObject *kind : flaeche->children())
            kind->installEventFilter(this);
    }

    void Ordne()
    {
        // Resizing the panel below sends it a resize event; that one is ours.
        if (ordnet_)
            return;
        ordnet_ = true;
        // The cells fill the width; at another interface scale the heights and margins follow
        // the scale of the width (a cell is 84 pixels at 100 %).
        const double mass = std::max(0.5, (flaeche_->width() - 2.0 * links_ - 8) / 3 / 84.0);
        const auto skaliert = [mass](int laenge) { return int(std::lround(laenge * mass)); };
        const int kAbstand = skaliert(4), kHoehe = skaliert(22), kZeile = skaliert(25);
        const int links = skaliert(links_), oben = skaliert(oben_);
        const int zelle = (flaeche_->width() - 2 * links - 2 * kAbstand) / 3;
        QList<QAbstractButton *> knoepfe;
        for (QObject *kind : flaeche_->children())
            if (auto *k = qobject_cast<QAbstractButton *>(kind); k && !k->isHidden())
                knoepfe << k;
        std::stable_partition(knoepfe.begin(), knoepfe.end(),
                              [](QAbstractButton *k) { return !k->property("zuletzt").toBool(); });
        // Cells first: each button's row, column and span.
        struct TPlatz
        {
            QAbstractButton *k;
            int zeile, spalte, breite;
        };
        std::vector<TPlatz> plaetze;
        int spalte = 0, zeile = 0;
        for (QAbstractButton *k : knoepfe) {
            int breite = 1;
            while (breite < 3 && zelle + (zelle + kAbstand) * (breite - 1) < Bedarf(k))
                ++breite;
            if (spalte + breite > 3) {
                spalte = 0;
                ++zeile;
            }
            plaetze.push_back({k, zeile, spalte, breite});
            spalte += breite;
        }
        const int zeilen = knoepfe.isEmpty() ? 0 : zeile + 1;
        // A row is as high as its tallest caption needs: a caption of two lines makes its row
        // taller, the rows below move down.
        std::vector<int> hoehen(size_t(zeilen), kHoehe);
        for (const TPlatz &p : plaetze)
            hoehen[size_t(p.zeile)] = std::max(hoehen[size_t(p.zeile)], Hoehe(p.k, kHoehe, skaliert(6)));
        std::vector<int> tops(size_t(zeilen) + 1, oben);
        for (int z = 0; z < zeilen; ++z)
            tops[size_t(z) + 1] = tops[size_t(z)] + hoehen[size_t(z)] + kZeile - kHoehe;
        for (const TPlatz &p : plaetze) {
            p.k->setGeometry(links + (zelle + kAbstand) * p.spalte, tops[size_t(p.zeile)],
                             zelle + (zelle + kAbstand) * (p.breite - 1), hoehen[size_t(p.zeile)]);
            // The caption fitted to its new place: its own font where that fits now.
            PasseSchriftAn(p.k);
        }
        const int alt = flaeche_->height();
        const int neu = tops[size_t(zeilen)] + skaliert(unten_);
        flaeche_->resize(flaeche_->width(), neu);
        if (danach_)
            danach_(alt, neu);
        ordnet_ = false;
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::ChildAdded:
            if (objekt == flaeche_)
                static_cast<QChildEvent *>(ereignis)->child()->installEventFilter(this);
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (objekt != flaeche_ && objekt->parent() == flaeche_)
                Ordne();
            break;
        case QEvent::LayoutRequest:
        case QEvent::Show:
        case QEvent::Resize: // another scale, or a size set from outside
            if (objekt == flaeche_)
                Ordne();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *flaeche_;
    int oben_, links_, unten_;
    std::function<void(int, int)> danach_;
    bool ordnet_ = false;
};

} // namespace

void OrdneKnopfreihen(QWidget *flaeche, int oben, int links, int unten, std::function<void(int alt, int neu)> danach)
{
    (new TKnopfreihen(flaeche, oben, links, unten, std::move(danach)))->Ordne();
}
