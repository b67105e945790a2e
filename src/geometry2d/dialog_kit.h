// What every geometry dialog shares (plane and space): the coordinate edits, the speed-button
// groups, the row of a control, the balloon hints with a bold title, the font-size lists with
// their arrows, the colour and font choosers, the stay-on-top tool window and the key preview.
// The dialogs keep no data of their own; this kit keeps none either.
//
// Every geometry dialog (plane and space) is a non-modal tool window that owns no data: it shows
// records of the document arrays, writes each change into them at once and, once a user opened it
// (`geklickt`), redraws. Edits whose text the program refills connect `textEdited`, so a refill
// starts nothing; edits that convert into each other (the calculator) connect `textChanged` and
// gate the chains with their flags.
#pragma once

#include "document/record_types.h"
#include "platform/control_kit.h"
#include "platform/core/color.h"

#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDialog;
class QFont;
class QIcon;
class QKeyEvent;
class QLineEdit;
class QObject;
class QTabBar;
class QToolButton;
class QWidget;

// Background of a coordinate edit whose text can be read, and of one whose text cannot.
inline constexpr TColor kKoordinateLesbar = 0xC8FFE6;   // light green
inline constexpr TColor kKoordinateUnlesbar = 0xC8E6FF; // light red

// How much of the other language's decimal separator a coordinate edit replaces: every one
// (the points and circle dialogs) or only the first of the text (the polygon and 3D dialogs).
enum class TTrennerErsatz { Alle, Erstes };

// The text with the other language's separator replaced by the current one.
QString ErsetzeFremdenTrenner(const QString &text, TTrennerErsatz wie);

// Whether a coordinate text is readable: LiesZahl reads it and, on a logarithmic axis that
// is in effect for points (`logAchse` and LogPruefungAktiv), its value is above 0.
bool KoordinateLesbar(const QString &text, bool logAchse);

// A coordinate edit after the user changed it: the separator is replaced (the new text is
// written without running the edit's signals again, the caret goes to its end), the edit is
// coloured by KoordinateLesbar, and the text to store is returned, readable or not.
QString NimmKoordinateAn(QLineEdit *edit, TTrennerErsatz wie, bool logAchse);

// The same for an edit that takes plain decimal numbers only (no pi forms, no fractions):
// every foreign separator replaced, coloured by the plain conversion, the text returned.
QString NimmZahlAn(QLineEdit *edit);

// Colours a coordinate edit light green or light red.
void FaerbeKoordinate(QLineEdit *edit, bool lesbar);

// Writes a text into an edit as the program does: no change signal runs, so a refill starts
// no chain of recomputations; the caret stays where Qt puts it.
void SchreibeEdit(QLineEdit *edit, const QString &text);

// The row of a per-row control: its property "tag" (0 when it has none).
int ZeileVon(const QObject *element);
// The page and row keys of a dialog with `seiten` pages of `zeilen` rows, the focus in row
// `zeile` (0: none) of page `seite`: Page Down/Up turn the page and focus its first row, Up/Down
// move the focus and turn the page at the first or last row. `blaettere(seite, zeile)` shows a
// page with the focus in a row, `fokus(zeile)` moves the focus. False for any other key.
bool BehandleBlaettertaste(int taste, int seite, int seiten, int zeilen, int zeile,
                           const std::function<void(int seite, int zeile)> &blaettere,
                           const std::function<void(int zeile)> &fokus);
void SetzeZeile(QObject *element, int zeile);

// A group of speed buttons (checkable tool buttons): with `alleHoch` false exactly one stays
// down once one was pressed; with it true a click on the pressed button raises it, so all
// may be up. Ids are the buttons' positions in the list unless given.
QButtonGroup *ErzeugeKnopfgruppe(QObject *eltern, std::initializer_list<QAbstractButton *> knoepfe,
                                 bool alleHoch = false);
// Presses button `id` of the group as the program does (no click runs); an id that is not
// in the group raises every button of it.
void DrueckeKnopf(QButtonGroup *gruppe, int id);

// The font-size lists: item 0 "**p" (any other size), items 1..15 the sizes below.
inline constexpr std::array<int, 15> kSchriftgroessen = {8, 9, 10, 11, 12, 14, 16, 18,
                                                         20, 22, 24, 26, 28, 36, 48};
void RichteGroessenlisteEin(QComboBox *liste);
// The item of a size: 1..15, or 0 for a size the list does not offer.
int GroessenIndex(int groesse);
// The size of item 1..15; nothing for item 0 and others.
std::optional<int> GroesseVonIndex(int index);
// The "+" arrow adds 2 without a bound; the "-" arrow takes 2 from sizes above 6 only.
int GroesserePunktgroesse(int groesse);
int KleinerePunktgroesse(int groesse);

// A name edit in the family and style of its label's font; the edit keeps its own size.
void SetzeNamensschrift(QLineEdit *edit, const TSchrift &schrift);
// Fonts: a record's font as a QFont (the stored name stays in the record; Qt substitutes a
// family the system lacks when the font is used) and back, with the colour given apart.
QFont SchriftAlsQFont(const TSchrift &schrift);
TSchrift SchriftAusQFont(const QFont &font, TColor farbe);

// The font chooser of the font buttons, preset with the record's font; nothing when
// cancelled. Replaceable, so tests answer it without a modal dialog. The colour of the
// result is the preset colour unless a chooser changes it.
extern std::function<std::optional<TSchrift>(QWidget *eltern, const TSchrift &vorgabe)> WaehleSchrift;
// A fill-colour button shows its colour as its face (a caption in a pale fill colour could
// not be read).
void ZeigeFuellfarbe(QAbstractButton *knopf, TColor farbe);
// Colour buttons use the replaceable colour chooser of windows/row_colour_choice.h.
std::optional<TColor> WaehleObjektfarbe(QWidget *eltern, TColor vorgabe);

// Makes a dialog a geometry tool window: frameless of a task-bar entry, above the other
// windows, fixed client size, mouse tracking on (the dialogs report mouse moves to the
// graph window's status bar).
void RichteWerkzeugfensterEin(QDialog *dialog, int breite, int hoehe);

// The balloon hints of a dialog: a hint "title|text" shows as a tooltip with the title in
// bold over the text; a hint without "|" shows as it is. Call once after the dialog built
// its controls (later controls are covered as well). The switch turns all hints of that
// dialog off or on; the program-wide balloon switch still applies on top.
void RichteDialoghinweiseEin(QWidget *dialog);
void SetzeDialoghinweise(QWidget *dialog, bool an);
bool DialoghinweiseAn(const QWidget *dialog);
// The rich text a hint "title|text" shows as.
QString HinweisAlsTooltip(const QString &hinweis);

// Key preview: `taste` sees every key press inside the dialog before the focused control
// does; returning true consumes the key.
void RichteTastenvorschauEin(QWidget *dialog, std::function<bool(QKeyEvent *)> taste);

// Puts the focus into an edit with the caret at the end; a hidden or disabled edit is left
// alone (a failure to focus is ignored).
void FokussiereAmEnde(QLineEdit *edit);

// The owner-drawn line-style lists: the nine samples "1." .. "9." of the two-point and polygon
// dialogs, or the four of the circle dialog (thin, medium, thick, dashed), each drawn as its
// line in the colour `farbe` gives.
void RichteLinienstilListeEin(QComboBox *liste, int anzahl, std::function<TColor()> farbe);

// Page Up and Up step a dialog's tab bar back, Page Down and Down forth, wrapping round,
// without running its change signal; true when the key was one of these.
bool BlaettereReiter(QTabBar *reiter, int taste);

// "Schließen" of a geometry dialog: the graph window's CursorBar takes the focus when it can,
// then the dialog closes.
void SchliesseGeometriedialog(QDialog *dialog);

// Pictures of the dialogs' speed buttons.
enum class TGlyphe {
    Kreuz, Ring, Punkt, Quadrat,          // point markers
    Rechner, Farbe, Schrift, Zurueck,     // calculator, colour wheel, "aA", back arrow
    Haken, Weg,                           // shown (green tick) and hidden (red cross)
    Schraeg, Doppelpfeil,                 // the two-point figures' slanted stroke and double arrow
    PfeilLinks, PfeilHoch, PfeilRunter, PfeilRechts, // the places of a name beside its point
};
QIcon GlyphenIcon(TGlyphe glyphe);
// A toggle's picture: `hoch` while it is up, `runter` while it is down.
QIcon SchalterIcon(TGlyphe hoch, TGlyphe runter);
// The dialogs' glyph buttons: a tool button whose picture is drawn at 16 pixels (with a caption
// when one is given).
QToolButton *NeuerGlyphenknopf(QWidget *eltern, const QString &name, const QRect &platz,
                               const QString &text = {});
// The speed button of a row: a raised glyph button that knows its row (ZeileVon).
QToolButton *NeuerZeilenknopf(QWidget *eltern, const QString &name, const QRect &platz, int zeile);
// A toggle button showing `hoch` while it is up and `runter` while it is down.
QToolButton *NeuerSchalter(QWidget *eltern, const QString &name, const QRect &platz,
                           TGlyphe hoch = TGlyphe::Haken, TGlyphe runter = TGlyphe::Weg);
// The same with its picture drawn at 16 pixels, as the space dialogs show it.
QToolButton *NeuerGlyphenschalter(QWidget *eltern, const QString &name, const QRect &platz, TGlyphe hoch,
                                  TGlyphe runter);
// The size arrows of a dialog: `groesser` shows a capital with an arrow up, `kleiner` one with
// an arrow down; their captions ("+", "−") give way to the pictures.
void SetzeGroessenpfeile(QAbstractButton *groesser, QAbstractButton *kleiner);
// The marking buttons over a label: arrow (vector), bar (segment), bar with a start tick (ray).
void SetzeMarkierungsglyphen(QAbstractButton *pfeil, QAbstractButton *strich, QAbstractButton *strahl);
