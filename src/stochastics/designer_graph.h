// The designer tree in the graph window: its page of the page tabs `PageControlStochGra`
// (`TabSheet9`: "Baum-Designer", "Tipps zum Baum", "Aktueller Knoten" and the tree examples),
// the node pick by the mouse on the paint box, the node menu `PopupKnoten`, the Delete key's
// question and the click flash (`camera`, `camera2`, `camera3`) on a node a structure command
// made. Everything acts on `Baumdiagramm2` through the page's handlers (designer_page.h).
#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QToolButton;
class QWidget;
class TFrageDlg;

// Creates the page, the node menu, the flash pictures and the mouse watch in the graph window
// (once per graph window; nothing without one).
void ErzeugeGrafikBaumdesigner();

// A page of the graph window's page tabs shows exactly while `hauptseite`, the main window's
// page, is set visible.
void FolgeHauptseite(QWidget *grafikseite, QWidget *hauptseite);

// The graph window's page tabs are three rows of buttons high: a page of more rows gets them in
// a widget that scrolls vertically inside `seite`. Returns the widget to put the controls on
// (`zeilen` rows of 19 pixels; as wide as the page less a scroll bar when it scrolls).
QWidget *RollbarerSeiteninhalt(QWidget *seite, int zeilen);
// Once the contents of such a page are built: the page takes its frame's width whenever the
// frame grows (the maximised window), every control keeping its row and stretching with its
// column, and the page and its frame grow to show every row without scrolling.
void FolgeRahmenbreite(QWidget *seite);

// A button of the graph window's pages `TabSheet9` and `TabSheet5`: slot `platz` of a grid of
// three columns (row by row, 19 pixels a row), in a smaller font (the page is narrow).
QToolButton *NeuerGrafikseitenknopf(QWidget *seite, const char *name, int platz, const QString &text);

// The node of the designer tree whose rectangle holds `punkt` (paint-box pixels): the last
// hit of stages 0 .. Stufen; {-1, -1} when none.
std::pair<int, int> KnotenBeiPunkt(const QPoint &punkt);

// TGraphik.PaintBox1MouseDown on the page "Baum": a press on a node makes it current and
// blinks it; with the right button (or the left one while "Auswahlmenü auch bei Linksklick"
// is on) the node menu opens there. Returns whether a node was hit.
bool KnotenMausdruck(const QPoint &punkt, bool rechts);

// The node menu, created on first use.
QMenu &GibPopupKnoten();

// TGraphik.menuloeschenClick: "Löschen" asks first when the node has successors.
void menuloeschenClick();
// TGraphik.verstecken1Click: the hide toggle of the current node.
void verstecken1Click();
// TGraphik.FormKeyDown on the Delete key at `punkt` (paint-box pixels): on the page "Baum"
// with no tool chosen, the node under the pointer is picked and, after the question, deleted.
// Returns whether the key was taken.
bool KnotenLoeschtaste(const QPoint &punkt);

// The modal question of TFrageDlg (replaceable, so tests answer it).
extern std::function<void(TFrageDlg &)> ZeigeLoeschfrage;

// The click flash on node `knoten` of stage `stufe`, placed by its rectangle of the last
// redraw; "klick" sounds. The flash runs only when its centre lies within the paint box.
void StarteKlickblitz(int stufe, int knoten);
// TGraphik.Timer1Timer: one step of the flash (30 ms); `counterA` the steps so far.
void KlickblitzTimer();
int KlickblitzZaehler();
