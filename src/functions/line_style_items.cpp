/*
 * Paints line-style samples in place of a combo's item texts. ZeichneStrichstile gives the combo a
 * delegate for the open list and an event filter for the closed field; both ask the callback for
 * colour and kind at each paint and hand over to ZeichneStrichstilEintrag. A changed row therefore
 * shows at the next repaint without anything being set up again.
 */
#include "functions/line_style_items.h"

#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "platform/colors.h"
#include "windows/main_window.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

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
    // r lies one pixel past rect.right(), since QRect counts its right edge as inside.
    const int l = rect.left(), r = rect.left() + rect.width(), h = rect.height() / 2;
    const int y = rect.top() + h;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect, Qt::white);
    QPen stift(farbe);
    // The default square cap would lengthen each stroke by half the pen width at both ends: the 3
    // pixel strokes of case 7 would become 8 long and their gaps shrink from 7 to 2.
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
        // The loop stops early and leaves the last dash to the next line. With l = 0 and r = 65
        // dashes start at 5 and 29, x comes back as 53, and the closing stroke runs from 53 to 60.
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
            // Drawn after the line of index 10 so that the discs cover it. Each disc is centred on
            // x: with l = 0, r = 100 and a height of 14 the centres are 7, 50 and 93.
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

namespace {

// The list items of a style combo.
class TStrichstilDelegat : public QStyledItemDelegate
{
public:
    TStrichstilDelegat(QObject *eltern, std::function<TStrichstilVorlage()> vorlage)
        : QStyledItemDelegate(eltern), vorlage_(std::move(vorlage))
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const TStrichstilVorlage v = vorlage_();
        ZeichneStrichstilEintrag(*p, option.rect, index.row(), v.farbe, v.kurve);
        if (option.state & QStyle::State_Selected) {
            p->save();
            p->setPen(QPen(option.palette.highlight().color(), 1, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            // A one pixel pen draws the right and bottom edges one pixel outside the rectangle,
            // hence the shrinking.
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
            p->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 14);
    }

private:
    std::function<TStrichstilVorlage()> vorlage_;
};

// The shown item of a closed style combo: the combo paints its frame and button, then the
// sample covers the text field.
class TStrichstilFeld : public QObject
{
public:
    TStrichstilFeld(QComboBox *combo, std::function<TStrichstilVorlage()> vorlage)
        : QObject(combo), combo_(combo), vorlage_(std::move(vorlage))
    {
    }
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel != combo_ || ereignis->type() != QEvent::Paint)
            return false;
        // Called through QObject, where event is public; the direct call skips the event filters,
        // so this one is not entered again. The combo has to paint first, as its own drawing would
        // cover the sample. Returning true below keeps it from painting a second time.
        static_cast<QObject *>(combo_)->event(ereignis);
        if (combo_->currentIndex() < 0)
            return true;
        QStyleOptionComboBox option;
        option.initFrom(combo_);
        option.editable = combo_->isEditable();
        option.frame = combo_->hasFrame();
        const QRect feld = combo_->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo_);
        QPainter p(combo_);
        const TStrichstilVorlage v = vorlage_();
        ZeichneStrichstilEintrag(p, feld, combo_->currentIndex(), v.farbe, v.kurve);
        return true;
    }

private:
    QComboBox *combo_;
    std::function<TStrichstilVorlage()> vorlage_;
};

} // namespace

void ZeichneStrichstile(QComboBox *combo, std::function<TStrichstilVorlage()> vorlage)
{
    // The property marks a combo that is already set up; a later call with another callback
    // changes nothing.
    if (!combo || combo->property("Strichstile").toBool())
        return;
    combo->setProperty("Strichstile", true);
    // The combo is the parent of both objects and deletes them with itself. The callback is copied
    // here and moved in the next line, so the order matters.
    combo->setItemDelegate(new TStrichstilDelegat(combo, vorlage));
    combo->installEventFilter(new TStrichstilFeld(combo, std::move(vorlage)));
    combo->update();
}

void ZeichneStrichstile(QComboBox *combo)
{
    ZeichneStrichstile(combo, [] {
        // Read at paint time, not at set-up. Kinds 1 to 4 count as curves, kinds 0 and 5 get the
        // discs.
        const int art = GibFunktionsart(Funktionsnummer);
        return TStrichstilVorlage{ColorToQColor(AktuelleFunktion ? AktuelleFunktion->GibFarbe() : 0),
                                  art >= faPolar && art <= faFlaeche};
    });
}
