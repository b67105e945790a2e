/*
 * Draws combo box entries as small pictures instead of text. Each picture is a constant list of
 * steps with offsets from the item's centre; the row number selects the list, and a painting
 * routine replays it on a canvas. The delegate paints into an off-screen image of the item's size,
 * then copies that to the view. Colours are read from the global records at every paint, so
 * nothing is cached here.
 */
#include "stochastics/form_combo_delegate.h"

#include "document/document_globals.h"
#include "platform/canvas.h"

#include <QImage>
#include <QPainter>

namespace {

using S = TFormSchritt;

// The point forms 0..5.
const S kPunkt0[] = {{S::Linie, -6, 0, 6, 0, 1, false, true}};
const S kPunkt1[] = {{S::Linie, -3, -3, 3, 3, 2, true}, {S::Linie, 3, -3, -3, 3, 2, true}};
const S kPunkt2[] = {{S::Ellipse, -3, -3, 3, 3, 2, true}};
// Steps run in order and the shapes have a white brush, so nested shapes must go from the largest
// to the smallest; a larger one drawn later would cover those inside it.
const S kPunkt3[] = {{S::Ellipse, -4, -4, 4, 4, 1, true}, {S::Ellipse, -3, -3, 3, 3, 1, true},
                     {S::Ellipse, -2, -2, 2, 2, 1, true}, {S::Ellipse, -1, -1, 1, 1, 1, true},
                     {S::Rechteck, 0, -1, 1, 1, 1, true}};
const S kPunkt4[] = {{S::Ellipse, -4, -4, 4, 4, 1, false}, {S::Ellipse, -3, -3, 3, 3, 1, true},
                     {S::Ellipse, -2, -2, 2, 2, 1, true}, {S::Ellipse, -1, -1, 1, 1, 1, true},
                     {S::Rechteck, 0, -1, 1, 1, 1, true}};
const S kPunkt5[] = {{S::Rechteck, -4, -4, 4, 4, 1, true}, {S::Rechteck, -3, -3, 3, 3, 1, true},
                     {S::Rechteck, -2, -2, 2, 2, 1, true}, {S::Rechteck, -1, -1, 1, 1, 1, true},
                     {S::Rechteck, 0, -1, 1, 1, 1, true}};
const std::span<const S> kPunktformen[] = {kPunkt0, kPunkt1, kPunkt2, kPunkt3, kPunkt4, kPunkt5};

// The histogram forms 0..4.
const S kHisto0[] = {{S::Linie, -6, 0, 6, 0, 1, false, true}};
const S kHisto1[] = {{S::Linie, 0, -5, 0, 4, 2, true}};
const S kHisto2[] = {{S::Rechteck, -2, -5, 2, 5, 1, false}, {S::Rechteck, -1, -4, 1, 4, 1, true},
                     {S::Rechteck, 0, -3, 0, 3, 1, true}};
const S kHisto3[] = {{S::Rechteck, -4, -5, 4, 5, 1, false}, {S::Rechteck, -3, -4, 3, 4, 1, true},
                     {S::Rechteck, -2, -4, 2, 4, 1, true}, {S::Rechteck, -1, -4, 1, 4, 1, true},
                     {S::Rechteck, 0, -3, 0, 3, 1, true}};
// A black step profile with y growing downwards: along y = 3, up to y = -2, across, down again and
// out to x = 8.
const S kHisto4[] = {{S::Linie, -9, 3, -3, 3, 2, false}, {S::Linie, -3, 3, -3, -2, 2, false},
                     {S::Linie, -4, -2, 3, -2, 2, false}, {S::Linie, 3, 3, 3, -2, 2, false},
                     {S::Linie, 3, 3, 8, 3, 2, false}};
const std::span<const S> kHistogrammformen[] = {kHisto0, kHisto1, kHisto2, kHisto3, kHisto4};

} // namespace

// The span points into constant tables that live as long as the program, so the caller may keep
// it. An index outside the table, such as -1 or 6, gives an empty span, which paints as a blank
// white item.
std::span<const TFormSchritt> Punktformzeichnung(int index)
{
    if (index < 0 || index >= int(std::size(kPunktformen)))
        return {};
    return kPunktformen[index];
}

std::span<const TFormSchritt> Histogrammformzeichnung(int index)
{
    if (index < 0 || index >= int(std::size(kHistogrammformen)))
        return {};
    return kHistogrammformen[index];
}

void ZeichneFormEintrag(TCanvas &c, int links, int oben, int rechts, int itemHoehe,
                        std::span<const TFormSchritt> schritte, TColor farbe)
{
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Pen.Style = psSolid;
    c.FillRect(TRect{links, oben, rechts, oben + itemHoehe});
    // Integer halves: a 40 by 16 item at the origin has its centre at (20, 8), so a step from (-9,
    // 3) starts at (11, 11).
    const int cx = links + (rechts - links) / 2;
    const int cy = oben + itemHoehe / 2;
    for (const TFormSchritt &s : schritte) {
        c.Pen.Color = s.eigeneFarbe ? farbe : clBlack;
        c.Pen.Width = s.stift;
        // Set anew for each step, so that a dotted line does not affect the steps after it.
        c.Pen.Style = s.punktiert ? psDot : psSolid;
        c.Brush.Color = clWhite;
        switch (s.art) {
        case TFormSchritt::Linie:
            c.MoveTo(cx + s.x1, cy + s.y1);
            c.LineTo(cx + s.x2, cy + s.y2);
            break;
        case TFormSchritt::Ellipse:
            c.Ellipse(cx + s.x1, cy + s.y1, cx + s.x2, cy + s.y2);
            break;
        case TFormSchritt::Rechteck:
            c.Rectangle(cx + s.x1, cy + s.y1, cx + s.x2, cy + s.y2);
            break;
        }
    }
}

void TFormEintragDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const QRect r = option.rect;
    // An image without area would be null and could not be painted on.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QImage bild(r.size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    TPaintDeviceTarget ziel(&bild);
    TCanvas c(&ziel);
    const int item = index.row();
    // Each pass clears the image first, so the last active record decides the colour: with 1 and 3
    // active, the item shows 3's. With none active it stays white.
    for (int i = 1; i <= 6; ++i) {
        const TBerDatenRecord &v = BerDaten[i];
        if (!v.aktuell)
            continue;
        if (m_liste == Punktform)
            ZeichneFormEintrag(c, 0, 0, r.width(), r.height(), Punktformzeichnung(item), v.PunktFarbe[1]);
        else
            ZeichneFormEintrag(c, 0, 0, r.width(), r.height(), Histogrammformzeichnung(item), v.HistoFarbe[1]);
    }
    c.EndPaint();
    painter->drawImage(r.topLeft(), bild);
    // The base class's painting is not called, so the selection has to be marked here.
    if (option.state & QStyle::State_Selected) {
        painter->save();
        painter->setPen(QPen(option.palette.highlight().color(), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's width and height; the
        // reduction keeps it inside the item.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

QSize TFormEintragDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The minimum leaves room for the largest drawing, which spans -9 to 8 across and -5 to 5
    // down.
    return {std::max(s.width(), 40), std::max(s.height(), 16)};
}
