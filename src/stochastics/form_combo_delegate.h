// The items of the point-form and histogram-form combo boxes of the distribution pages, drawn
// from two tables of small drawings in the colours of the current distribution.
#pragma once

#include "platform/core/color.h"

#include <QStyledItemDelegate>

#include <span>

class TCanvas;

// One step of an item drawing, in pixels relative to the item's centre.
struct TFormSchritt
{
    enum Art { Linie, Ellipse, Rechteck } art;
    int x1, y1, x2, y2;
    int stift;       // pen width
    bool eigeneFarbe; // in the distribution's colour; black otherwise
    bool punktiert = false;
};

// The drawing of item `index` of the point-form (0..5) or histogram-form (0..4) list.
std::span<const TFormSchritt> Punktformzeichnung(int index);
std::span<const TFormSchritt> Histogrammformzeichnung(int index);

// Draws one item: clears the rectangle white and runs the steps around its centre
// (cx = left + width div 2, cy = top + itemHoehe div 2).
void ZeichneFormEintrag(TCanvas &c, int links, int oben, int rechts, int itemHoehe,
                        std::span<const TFormSchritt> schritte, TColor farbe);

class TFormEintragDelegate : public QStyledItemDelegate
{
public:
    enum TListe { Punktform, Histogrammform };
    TFormEintragDelegate(TListe liste, QObject *eltern) : QStyledItemDelegate(eltern), m_liste(liste) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TListe m_liste;
};
