// Captions that do not fit their control. The windows are laid out in pixels for a narrow
// 8 pt interface font; with the wider fonts of this platform, and with the longer English
// texts, some captions would be cut off. `PasseSchriftenAn` gives each such control a smaller
// font, step by step down to a floor, until its caption fits; a control whose caption fits
// keeps (or gets back) its own font. A list box the user cannot type in counts its chosen item
// as its caption, and is fitted again whenever another item is chosen; so does a read-only
// field with the text the program shows in it. A caption of several lines is measured by its
// widest line. A fitting sets a font only when it changes: a font set asks the parent for a
// layout, and a layout that fits its captions again must find nothing more to do. A row of
// controls may share its room by their captions (`TeileZeile`) instead of each shrinking alone.
#pragma once

#include "platform/core/run_scope.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <initializer_list>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

// The caption widths measured during one run of fittings, by font, screen density and text:
// the many controls of one caption ("Reset", "Schließen", the row numbers) are measured once.
struct TBreitenspeicher
{
    struct TSchriftbreiten
    {
        QFont schrift;
        int dichte;
        QHash<QString, int> breiten;
    };
    std::vector<TSchriftbreiten> schriften;
};
// Held around several PasseSchriftenAn (the labelling of every window); each one holds its own.
using TBreitenLauf = TLaufbereich<TBreitenspeicher>;

// The width a line edit shows its text in: its contents without frame and text margins, less
// the edit's own margin of 2 pixels on either side and the caret's pixel.
int GibTextfeldbreite(const QLineEdit *edit);

// The width of a caption in `f` on the density of `geraet`: its widest line, for a caption of
// several lines (parted by line feeds, carriage returns or both).
int GibZeilenbreite(const QFont &f, const QWidget *geraet, const QString &text);

// The room a control's caption takes beside its frame, indicator or margins, in pixels; 0 for
// a control without a caption or one this routine leaves alone (layouts, rich text, pictures).
int GibBeschriftungsbreite(const QWidget *w);

// The room a control's caption takes beside its frame, as GibBeschriftungsbreite, in the font
// the control has of its own (GibEigeneSchrift), not in one a fitting made smaller.
int GibEigeneBeschriftungsbreite(const QWidget *w);

// The font `w` has of its own: the one a fitting made smaller, at its size before. A layout
// that makes room for a caption measures it in this font, so that the room does not shrink
// with the fitted font.
QFont GibEigeneSchrift(const QWidget *w);

// Gives `w` the font `f` as its own: a smaller font a fitting gave its caption before (in another
// place, at another width) is forgotten, so that the next fitting starts from `f`.
void SetzeEigeneSchrift(QWidget *w, const QFont &f);

// Widens `w` until its caption fits, its right edge no further than `rechts` (in its parent's
// coordinates); a control that is wide enough keeps its width.
void VerbreitereFuerBeschriftung(QWidget *w, int rechts);

// Fits the caption of `w` alone (not its children) as `PasseSchriftenAn` does.
void PasseSchriftAn(QWidget *w);

// Shrinks the font of every control below `wurzel` (and of `wurzel`) whose caption does not fit
// its width; the smallest size is `kKleinsteSchrift` points.
void PasseSchriftenAn(QWidget *wurzel);
// The same for several windows at once (every window of the program after a labelling or a
// scale switch): the layouts that wait are laid out once before and once after, not around
// each window.
void PasseSchriftenAn(const QList<QWidget *> &wurzeln);

inline constexpr double kKleinsteSchrift = 6.5;

// A list box whose font follows its chosen item, fitted again to the item chosen now: for an
// item chosen with the box's signals blocked, which the box does not hear of. A box the fitting
// has not met yet is left alone.
void PasseListeAn(QComboBox *liste);

// Lets the controls `zeile` (of one parent, left to right, without a layout) share the room
// they span as placed now: a control without a caption (an edit) keeps its width, each other
// shown control takes what its caption needs in its own font and its share of the rest; where the room is short, each gets the same share of its need and the
// captions one smaller font. The row is laid out again when one of them is relabelled, shown or
// hidden, and when its fonts change; its span follows the interface scale as its own fonts do.
void TeileZeile(const std::vector<QWidget *> &zeile);

// Marks labels that show one text in several lines (a long option written in two labels):
// the fitting gives them one font, the smallest that one of them needs.
void VerbindeTextzeilen(std::initializer_list<QWidget *> zeilen);
