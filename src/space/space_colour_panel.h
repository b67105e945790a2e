// The colour panel of one kind of the module "Raummodul": colour mode, colour count, colour
// formula, separating plane, up to four colour cells and the twelve colour-option buttons. The
// main window's input panel and the floating colour window build the same controls under the
// same names; both lay them out with PasseFarbseiteAn. What the controls mean for the records:
//   mode radios      record 1 id (1 single colour, 2 by distance, 3 by regions)
//   count radios     record 2 id (2, 3, 4; 1 while "single colour" is checked)
//   formula radios   record 1 TrackbarFposition (1..6)
//   plane radios     record 2 Staerke (1 yz, 2 xz, 3 xy; not on the surface page)
//   cells            record 1 Farbe, Farbe2, Farbe3 and record 2 Farbe
#pragma once

#include "document/record_types.h"

#include <QRect>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class QWidget;
class TFormShape;

// The controls of one page; a missing group (the surface page's plane) stays null.
struct TFarbseite
{
    int art = 0;
    QGroupBox *modusBox = nullptr, *farbBox = nullptr, *formelBox = nullptr, *ebeneBox = nullptr;
    std::array<QRadioButton *, 3> modus{}, anzahl{}, ebene{};
    std::array<QRadioButton *, 6> formel{};
    QWidget *zellenPanel = nullptr;
    // ShapeStart, ShapeMittig, ShapeEnd (record 1 Farbe, Farbe2, Farbe3), Shape4Farb (record 2).
    std::array<TFormShape *, 4> zellen{};
    QLabel *oben = nullptr, *unten = nullptr;
    // By tag 1..12 (entry 0 is tag 1).
    std::array<QToolButton *, 12> vorlagen{};
};

// Where the boxes lie on a page: the mode box, the colour box and the formula box (the plane box
// lies on the formula box).
struct TFarbseitenMasse
{
    QRect modus, farbe, formel;
};

// Builds the controls of kind `art` into `eltern` (names as in both windows); the radios of
// single colour, two colours, formula 1 and plane yz start checked, the cells in the colours
// of option 1.
TFarbseite BaueFarbseite(QWidget *eltern, int art, const TFarbseitenMasse &masse);

// The colour option of the preset button with tag 1..12; 0 for any other tag.
int FarboptionZuTag(int tag);

// Lays the page out for its checked radios: side labels by plane, boxes by mode, cells by
// mode and count (H = panel height - 2, the first cell's top at 1), and, where the colour box
// stands in one row between the mode box and the formula box, the colour box's width: it ends
// as far before the formula box as the mode box ends before it while the formula or plane box
// shows, else at the formula box's right edge.
void PasseFarbseiteAn(const TFarbseite &s);

// The mode, count, formula and plane the radios show (0 where none is checked).
int GewaehlterFarbmodus(const TFarbseite &s);
int GewaehlteFarbanzahl(const TFarbseite &s);
int GewaehlteFarbformel(const TFarbseite &s);
int GewaehlteTrennebene(const TFarbseite &s);

// The record pair's colours into the four cells (brush and pen).
void ZeigeZellfarben(const TFarbseite &s, const TFunktionSpeicher &r1, const TFunktionSpeicher &r2);
// Cell i's colour into the record pair.
void SpeichereZellfarbe(int zelle, TColor farbe, TFunktionSpeicher &r1, TFunktionSpeicher &r2);
TColor Zellfarbe(int zelle, const TFunktionSpeicher &r1, const TFunktionSpeicher &r2);
