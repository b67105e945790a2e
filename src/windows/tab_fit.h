// Tab bars too narrow for their tab texts: rather than scrolling a tab out of sight, the bar
// sets its texts in a smaller font, just small enough for every tab to show whole.
#pragma once

#include <QTabBar>

// From now on `leiste` keeps its tabs inside its width: whenever its texts, its width or its
// font change, it takes the largest font size (its own size at most, 6 points or 8 pixels at least) at
// which all tabs fit side by side. Where even that is too wide, the bar shows its scroll arrows.
// The size is a function of the bar's room, its own font and its texts, never of the size the
// bar shows now, so that a fit settles: one font for one width and tab set.
// `behaelterbreit`: the bar stands along the top edge of its parent and takes its width.
void LassReiterPassen(QTabBar *leiste, bool behaelterbreit = false);

// The font size at which tabs of the given text widths fit into `breite`: the text widths are
// measured at `groesse` (points, or pixels) and each tab adds its `raender` pixels that do not
// scale with the font; sizes go down in steps of `stufe`, to 6 points (8 pixels) at the least.
double PassendeReitergroesse(double groesse, const int *textbreiten, const int *raender, int anzahl, int breite,
                             double stufe);

// A tab bar of slots, some of them blank (a tab that reads " " stands for a slot not in use, as
// the family parameters' tabs do): a blank tab shows no text and takes only a narrow place, as
// wide as its text is high, so that the room goes to the tabs that read something and a fit
// keeps their font.
class TLueckenreiter : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};
