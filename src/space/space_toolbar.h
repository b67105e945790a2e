// The 3D toolbar of the graph window while the module "Raummodul" shows: the group
// "Aktivbox3D2" with the view buttons, the magnification slider TrackbarV2 and its reset
// ButtV2 and the angle labels Label34/Label35, and in the panel TroupBox2_2 the box, axis,
// number and grid switches and the six range edits. Each handler writes Plot3dSpeicher2 (or the
// current kind's range record) and redraws the scene or repaints the viewer.
#pragma once

#include "platform/core/color.h"
#include "space/space_scene.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>
#include <optional>

class TGraphik;
class QWidget;

// The axis-name edits EditX3d2, Edity3d2, Editz3d2 take the viewer's axis names (with the
// handlers held off).
void ZeigeRaumachsnamen(TGraphik &g);

// A view button pressed: "Start" (SpeedButton42 or the surface chart's Start3DB), "xz"
// (SpeedButton41), "yz" / "von vorn" (SpeedButton45, Vorn3DB), "xy" / "von oben"
// (SpeedButton44, Oben3DB), "yx" (SpeedButton46). While the graph window shows the module
// "Raummodul" it turns the viewer, otherwise the surface chart Plot3D1 (start Z 135 / X 66,
// from the front Z 180 / X 90, from above Z 0 / X 0), painting once after both angles.
void Blickknopfklick(TGraphik &g, const char *name);

// The picture of a box colour scheme: its background with a face in the frame colour.
QIcon Wuerfelschemabild(TColor hintergrund, TColor flaeche, TColor rahmen);

// Creates the controls in the graph window once (later calls only place the group) and
// registers Label34/Label35 as the display of the view angles.
void ErzeugeRaumleiste(TGraphik &g);
// Lays the rows of the built box panel out again, as its build does at the interface scale the
// window has now (after a switch of the scale, which scales them by their edges).
void OrdneRaumleiste(TGraphik &g);

// The switches of the scene as the toolbar's controls show them; the kind from Raumart().
// Falls back to the record when the toolbar has not been created.
TRaumszenenSchalter RaumszenenSchalterAusLeiste(const TGraphik &g);

// Sets the toolbar's controls from Plot3dSpeicher2 and the current kind's ranges, with the
// handlers held off (resetmode3D2) meanwhile.
void UebertrageRaumansichtInLeiste(TGraphik &g);

// The viewer and the box panel into Plot3dSpeicher2, as every save, resume and template write
// needs them: box style, view angles, slider and switches; with
// `mitNamenUndFarben` also the axis names and the five colours (documents saved by the user).
void Plot3dSpeicher2AusAnsicht(const TGraphik &g, bool mitNamenUndFarben);

// A kind whose six ranges are all 0 (never set by an example, a document or the edits) takes
// the ranges the edits show, so that the scene has a box to fit.
void UebernimmUngesetzteBereiche(const TGraphik &g);

// One tick of the graph window's animator in the module: the viewer turns by the direction code
// Plot3dSpeicher2.rotzahl (1, 2: view angle Z down by 0.2, 0.4 degrees; -1, -2: X down; -3, -6:
// X up and Z down), angles kept within 0..360, and the angles are shown; the scene stays.
void RaumleisteDrehschritt(TGraphik &g);

// The colour chooser of the box picture and the line colour: the colour dialog unless one is set
// (tests); no value when cancelled.
using TRaumFarbwahl = std::function<std::optional<QColor>(const QColor &start)>;
void SetzeRaumFarbwahl(TRaumFarbwahl wahl);

// The colour chooser in use (the colour dialog over `eltern` unless one is set).
std::optional<QColor> WaehleRaumfarbe(QWidget *eltern, const QColor &start);

// The animator runs exactly while "Rotieren" (Rot3DB2) is down.
void RaumAnimatorNachRotieren(TGraphik &g);

// The six range edits from the current kind's second record, each value written by `text`
// (the edits keep their texts while all six ranges are 0).
void ZeigeRaumbereiche(TGraphik &g, const std::function<QString(double)> &text);

// The slider position that gives magnification `lupe` on a viewer whose smaller side is m
// pixels (the slider follows a right-button zoom): round(541 - lupe * 585 * 400 / m) within
// 1..485; none for a viewer without area (hidden, minimised), which leaves the slider alone.
std::optional<int> RaumLupenstellung(double lupe, int m);

// Magnification of the viewer from the slider position; text mark size and record follow.
void RaumleisteLupeGeaendert(TGraphik &g);

// Reads a range edit's text: "PI", "PI/2", "PI/3", "PI/4", k"PI" and k"*PI" for k = 2..15, each
// also with a leading "-", case-insensitive and as a whole; otherwise a number written with
// `trenner`. False for anything else (also an empty text).
bool LiesRaumbereich(const QString &text, QChar trenner, double &wert);
