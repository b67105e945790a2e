// How a line-style combo draws its eleven items "1." .. "11." in the row's colour.
#pragma once

#include <QColor>
#include <QRect>

#include <functional>

class QComboBox;
class QPainter;

// Draws item `index` (0..10) into `rect` on a white ground: solid, dotted and dashed strokes
// of widths 1, 3 and 5; items "10." and "11." show three discs for functions and formulas
// (`kurve` false) and a gapped line for curves and surfaces (`kurve` true).
void ZeichneStrichstilEintrag(QPainter &p, const QRect &rect, int index, const QColor &farbe,
                              bool kurve);

// What the samples of a line-style combo are drawn in, asked at every paint.
struct TStrichstilVorlage
{
    QColor farbe;
    bool kurve = false;
};

// Lets `combo` draw its list items and its shown item as line-style samples instead of
// their texts "1." .. "11." (the texts stay for the labelling and the accessibility).
void ZeichneStrichstile(QComboBox *combo, std::function<TStrichstilVorlage()> vorlage);

// The same in the current row's colour and kind: the main window's style combos and their
// twins in the graph window and the data dialog.
void ZeichneStrichstile(QComboBox *combo);
