// What the fractal editors' windows share: the validity colours of their edits, the separator
// correction written back into an edit, and the example buttons of their tables.
#pragma once

#include "platform/colors.h"

#include <QRect>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

constexpr TColor kEditorGruen = 13172710, kEditorRosa = 13166335;

// Paints the edit's background; a change of colour repaints the edit at once.
void FaerbeEditor(QWidget *edit, TColor farbe);
TColor GibEditorfarbe(const QWidget *edit);

// Brings the first foreign decimal separator of the edit's text into the current format and
// writes the text back with the caret at its end (without running the edit's handler again).
QString NormiereEditortrenner(QLineEdit *edit);

// Moves the keyboard focus to a widget; a failure (hidden or disabled) is ignored.
void SetzeFokusStill(QWidget *w);

// One control of an editor's layout table, created under the control named `eltern` (a page
// or a group; null: the window). Kinds: G group, L label (width 0: as wide as its text), E edit,
// Z number edit (its text's "," becomes the current separator), R read-only number edit,
// C the "c" button of a sequence.
struct TEditorelement
{
    char art;
    const char *eltern;
    const char *name; // null for labels nobody refers to
    const char *text;
    QRect platz;
};
void ErzeugeEditorelemente(QWidget *fenster, const TEditorelement *anfang, const TEditorelement *ende);

// One example button of an editor: its name, group and designed caption.
struct TEditorknopf
{
    const char *gruppe;
    const char *name;
    const char *beschriftung;
};

// Creates the example buttons of `knoepfe` in their groups of `fenster` (three per row), each
// shown only while the example library has registered a loader for it; `sperre` and `frei`
// run around the loader unless the button is named in `ohneSperre`.
void ErzeugeEditorbeispiele(QWidget *fenster, const TEditorknopf *anfang, const TEditorknopf *ende,
                            std::function<void()> sperre, std::function<void()> frei,
                            const char *ohneSperre = nullptr);

// The example library registers the loader of an editor's example button by the window's and
// the button's name; a button without a loader stays hidden.
void SetzeEditorbeispiel(const QString &fenster, const QString &knopf, std::function<void()> laden);
std::function<void()> GibEditorbeispiel(const QString &fenster, const QString &knopf);
// Shows the example buttons of the window that have a loader; a group without any stays hidden
// while `gruppeErlaubt` says no for it.
void AktualisiereEditorbeispiele(QWidget *fenster, const std::function<bool(const QString &gruppe)> &gruppeErlaubt);
