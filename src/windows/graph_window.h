// The graph window: the drawing area fitted to the visible extents, the axis and grid boxes,
// the module toolbars, the left tool strip and the status bar. It is docked at the right
// edge of the main window. Every change of the document ends with GraphikResize.
#pragma once

#include "axes/axis_settings.h"
#include "axes/caption_layer.h"
#include "axes/scale.h"
#include "platform/plot3d.h"
#include "platform/rot3d.h"
#include "platform/status_bar.h"
#include "platform/virtual_keys.h"
#include "windows/status_recall_list.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QTimer;
class TBitmap;
class TLinie;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QSlider;
class QTabBar;
struct TRect;
class QToolButton;
class TFormShape;
class TModulTabSet;
class TPaintBox;
class TCanvas;
struct TMalEinstellungen;

struct TAchsenErgebnis;
struct TAchsenZiel;

class TGraphik : public QWidget, public TMassstab
{
    Q_OBJECT
public:
    explicit TGraphik(QWidget *parent = nullptr);
    ~TGraphik() override;

    // The creation handler: start values, bitmaps, start extents, size and docked place,
    // first layout.
    void FormCreate(QObject *Sender = nullptr);

    // Fits the drawing area into the free client area with the aspect of the extents and
    // places everything that hangs on it. Does nothing while the window is hidden.
    void PasseZeichenflaecheAn();

    // The apply-and-redraw entry: layout and screen redraw, satellites, fractal picture and
    // status bar. Does nothing while resizeoff is set. Sender is ignored.
    void GraphikResize(QObject *Sender = nullptr);

    // The screen redraw: composes the picture of the document and copies it to PaintBox1.
    void ZeichneBildschirm();

    // --- document painter, screen redraw and function rows (graph_window_painter.cpp,
    // graph_window_screen.cpp, graph_window_function_panel.cpp) ---
    // The document painter on any canvas: pass 1 (Durchgang true, under the axes) or pass 0.
    void ZeichneInhalt(TCanvas &Canvas, bool Drucker, double xFaktor, double yFaktor,
                       double xVersatz, double yVersatz, bool Durchgang);
    // What the painter reads of this window's and the main window's controls.
    TMalEinstellungen GibMalEinstellungen() const;
    // The paint event of PaintBox1: re-composes the prompt box and copies the composite.
    void PaintBox1Paint(QObject *Sender = nullptr);
    // Copies the drawing onto the screen composite and draws the active tool's prompt box.
    void modeanzeige();
    // The current row at x with family parameter p (further parameters: the row's current
    // values), and the second equation at x; in axis coordinates.
    long double BerechneFunktionswert(double x, double p);
    long double BerechneZweitfunktionswert(double x, double p);
    // Function panel twins: they forward to the main window's controls.
    void Edit3Change(QObject *Sender = nullptr);
    // Shows the special-character keypad below Edit3, or hides it when it is shown.
    void SpeedButton40Click(QObject *Sender = nullptr);
    void Edit3pChange(QObject *Sender = nullptr);
    void ComboBox3Change(QObject *Sender = nullptr);
    void CheckedButtonClick(QObject *Sender = nullptr);
    // The range twins pass the user's typing to the main window's range edits.
    void EvonxChange(QObject *Sender = nullptr);
    void EbisxChange(QObject *Sender = nullptr);
    void EvonXPiChange(QObject *Sender = nullptr);
    void EbisxPiChange(QObject *Sender = nullptr);
    void EvontChange(QObject *Sender = nullptr);
    void EbistChange(QObject *Sender = nullptr);
    void EsteptChange(QObject *Sender = nullptr);
    // Line style, colours and angle unit of the current row through the main window.
    void ComboBox4Change(QObject *Sender = nullptr);
    void SFarbeClick(QObject *Sender = nullptr);
    void SFarbe2Click(QObject *Sender = nullptr);
    void Bog3Click(QObject *Sender = nullptr);
    // The main window's function library menu at the library button or below Edit3.
    void SitBtn3Click(QObject *Sender = nullptr);
    void Edit3RightButtonClick(QObject *Sender = nullptr);
    // "Wertetabelle und Rechner": the value table of the main window.
    void SpeedButton17Click(QObject *Sender = nullptr);
    // The graph window's kind buttons hold the state the kind choice copies; a click chooses
    // the button's kind through the main window's kind choice.
    void kbClick(QObject *Sender = nullptr);
    // The six kind buttons in the order of the kinds.
    std::array<QToolButton *, 6> GibArtknoepfe() const;
    // The kind tabs of the graph window's function panel: the kind of the chosen tab through
    // the main window's kind tabs ("Parameter" always the plain parameter range), the
    // formula buttons only on the formula tab.
    void TabControl3GraChange(QObject *Sender = nullptr);
    QTabBar *GibArtReiterleiste() const;
    // The equation line of the function panel: the equation edit across the line, or its half
    // with the second equation in the other half; the library and table buttons at its end.
    void PasseFunktionszeileAn();
    // "Parameter", "Beispiele" and "Sonderzeichen" of the formula kind.
    void ZeigeFormelknoepfe(bool formel);
    // "Parameter": shows or hides the family dialog below the button.
    void SpeedButton38Click(QObject *Sender = nullptr);
    // "Beispiele": the main window's formula examples menu below the button.
    void SpeedButton39Click(QObject *Sender = nullptr);
    // Line-style drawing of every style combo, the library button of Edit3 and the twins'
    // first texts; runs once both windows exist.
    void VerbindeHauptfensterzwillinge();
    // The curtain picture; captions "t von", "bis" and "Schritt" of the parameter range.
    QLabel *Vorhangbmp = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    // The captions of the domain edits of the function panel ("x von", "bis").
    QLabel *Label5 = nullptr, *Label7 = nullptr;
    // Show-graph toggle of the current row; kind button of rows with fixed parameters.
    QToolButton *CheckedButton = nullptr, *ksid5 = nullptr;
    // "Parameter", "Beispiele" and "Sonderzeichen" buttons of the function row.
    QToolButton *SpeedButton38 = nullptr, *SpeedButton39 = nullptr, *SpeedButton40 = nullptr;
    // Colour and additional-colour buttons of the current row.
    QPushButton *SFarbe = nullptr, *SFarbe2 = nullptr;
    // " Zahlen " group of the axis options.
    QGroupBox *GroupBox2 = nullptr;
    // 1 while the y axis is logarithmic with the option "Rand 2cm" (set by the painter).
    int HilfreserveC = 0;

    // File commands of the graph window (main_window_files.cpp): "Speichern",
    // "Speichern unter...", "Neu", "Öffnen..." and the Reset button run the main window's.
    void ErzeugeDateibefehle();
    void Speichern2Click(QObject *Sender = nullptr);
    void Speichern1Click(QObject *Sender = nullptr);
    void Neu1Click(QObject *Sender = nullptr);
    void ffnen1Click(QObject *Sender = nullptr);
    void SpeedButton15Click(QObject *Sender = nullptr);
    // File menu items "Speichern", "Speichern unter...", "Neu" and "Öffnen...".
    QAction *Speichern2 = nullptr, *Speichern1 = nullptr, *Neu1 = nullptr, *ffnen1 = nullptr;
    // "Reset" of all settings, the origin tool and the angle unit toggle RAD / DEG.
    QToolButton *SpeedButton15 = nullptr, *UrsprungButton = nullptr, *Bog3 = nullptr;
    // Logarithmic scaling of the y axis and of the x axis.
    QToolButton *Log1 = nullptr, *Log2 = nullptr;
    // "Skala" (numbers on the axes); logarithmic x and y axis.
    QCheckBox *CB4 = nullptr, *cblogx = nullptr, *cblogy = nullptr;
    // "Achse": x and y axis shown.
    QCheckBox *sichtx = nullptr, *sichty = nullptr;
    // Start values of the y and x axis.
    QLineEdit *Edit11 = nullptr, *Edit14 = nullptr;
    // The log page: the start-exponent panels of the y and x axis ("10  ", the edit and the
    // button that applies it again) and the number style of logarithmic axes; "Dekade" beside
    // the decade slider of the y and the x axis.
    QFrame *PanelStarty = nullptr, *PanelStartx = nullptr;
    QToolButton *ResHZ = nullptr, *ResHx = nullptr;
    QLabel *Label37 = nullptr, *Label41 = nullptr, *Label38 = nullptr, *Label42 = nullptr;
    QComboBox *ComboBoxSchriftStyle = nullptr;
    void ResHZClick(QObject *Sender = nullptr);
    void ResHxClick(QObject *Sender = nullptr);
    // "Rand 2cm": the x axis starts 2 cm left of 10^n at the next start-exponent change.
    void CheckBoxLinksRandClick(QObject *Sender = nullptr);
    void ComboBoxSchriftStyleChange(QObject *Sender = nullptr);
    // The axis pages "1. Achse" and "2. Achse" of Troupbox1: their controls mirror the label
    // dialog's axis page; each sets the twin and runs the twin's handler.
    void ErzeugeAchsenseiten();
    void AchsenseitenClick(QObject *Sender);
    // The controls of the two axis pages take the state of their twins in the label dialog
    // (without running their handlers); "Zahlen" and "Striche" show as their twins do.
    void ZeigeAchsenzwillinge();
    // The page of Troupbox1 shown: the axis pages over the box's own controls.
    void Troupbox1Change(QObject *Sender = nullptr);
    // EdiX1Change .. EdiX3Change: the caption of the 3D geometry's axis x1, x2 or x3 goes into
    // the document's axis record 13 (oben, mitte, rechts), which from then on holds the names.
    void EdiX1Change(QObject *Sender = nullptr);
    void EdiX2Change(QObject *Sender = nullptr);
    void EdiX3Change(QObject *Sender = nullptr);
    // cblogxMouseUp / cblogyMouseUp: a log check box of the axis pages switches its axis.
    void cblogMouseUp(bool y, QObject *Sender);
    // The tools and menu entries of plane geometry while a log axis is in effect.
    void ZeigeLogWerkzeuge(bool logarithmisch);
    // The decade and unit controls of the two axes, where log axes take effect: after a
    // switch of the log buttons and after a document with log axes is read.
    void ZeigeLogSteuerelemente(bool x, bool y);

    // Example shows (example_shows.cpp): the arrow panels of the left strip and their steps.
    void ErzeugeBeispielshows();
    // Stochastics and data, or geometry: Speedvor steps back, any other sender forward.
    void SpeedvorClick(QObject *Sender = nullptr);
    // Functions and curves, or the presets of the 3D module.
    void Speed3vorClick(QObject *Sender = nullptr);
    // Fractals; SpeedStopClick ends a running computation.
    void Speed2vorClick(QObject *Sender = nullptr);
    void SpeedStopClick(QObject *Sender = nullptr);
    // Holders of the three forward / backward button pairs of the example shows.
    QFrame *PanelSpeed1 = nullptr, *PanelSpeed2 = nullptr, *PanelSpeed3 = nullptr;
    // Example show buttons: forward and backward of the first show, forward of the third.
    QToolButton *Speedvor = nullptr, *Speedzurueck = nullptr, *Speed3vor = nullptr;
    // Example show buttons: backward of the third show, forward and backward of the second.
    QToolButton *Speed3zurueck = nullptr, *Speed2vor = nullptr, *Speed2zurueck = nullptr;
    // Stops the drawing of the second example show.
    QToolButton *Speed2Stop = nullptr;

    // File menu, toolbar strip and sound and touch buttons (graph_window_menus.cpp).
    void ErzeugeMenues();
    // Opens `menue` under `knopf` (lower left corner, or lower right with `rechts`) with the
    // menu-button behaviour.
    void OeffneMenueknopf(QToolButton *knopf, QMenu *menue, bool rechts = false);
    // The main window's example menu PopupMenu2: SpeedButton14 of the toolbar strip (below it),
    // SpeedButton128 and SpeedButton131 of the example panel (at their lower right corner).
    void SpeedButton14Click(QObject *Sender = nullptr);
    void SpeedButton128Click(QObject *Sender = nullptr);
    void SpeedButton4Click(QObject *Sender = nullptr);
    void SpeedButton36Click(QObject *Sender = nullptr);
    void EinstButtonGClick(QObject *Sender = nullptr);
    void SpeedButton28Click(QObject *Sender = nullptr);
    // Sound switch: down means sound off; every sound switch of both windows follows.
    void SoundButtonClick(QObject *Sender = nullptr);
    void soundbutton2Click(QObject *Sender = nullptr);
    // Balloon-help switches ("Tipps"): down means the hints are off; the main window's switch
    // does the work, and every balloon switch of both windows follows.
    void BlasenButtonClick(QObject *Sender = nullptr);
    void Blasenbutton2Click(QObject *Sender = nullptr);
    // Touch buttons: the press writes their hints, the click runs the main window's switch.
    void TouchSpeedMouseDown(QObject *Sender = nullptr);
    void TouchSpeedClick(QObject *Sender = nullptr);
    // Shows only the print and export items whose dialogs are installed.
    void PasseDateimenueAn();
    // Closing the graph window ends the program through the main window's close handling
    // (exit dialog unless switched off); cancelled, both windows stay.
    void FormCloseQuery(QCloseEvent *event);
    // The window's own module tabs (presentation layout): click and mouse release.
    void TabSet1Click(QObject *Sender = nullptr);
    void TabSet1MouseUp(QObject *Sender = nullptr);
    // File menu under the "Datei" button and its "Kopieren..." submenu.
    QMenu *PopupMenu1 = nullptr, *Kopieren1 = nullptr;
    // File menu items: print, save as picture file, "Reset" and "Beenden".
    QAction *Drucken1 = nullptr, *Exportieren1 = nullptr, *Reset1 = nullptr, *Beenden1 = nullptr;
    // Copy the graphic as bitmap or as metafile to the clipboard.
    QAction *GraphenalsBitmap1 = nullptr, *GraphenalsMetadatei1 = nullptr;
    // Copy the fractal picture as bitmap; copy the value table to the clipboard.
    QAction *FraktalbildalsBitmap1 = nullptr, *WertetabelleinZwischenablage1 = nullptr;
    // Value table to Excel and to Word.
    QAction *WertetabelleanExcel1 = nullptr, *WertetabelleanWord1 = nullptr;
    // Tool bar of the graph window (the presentation's own buttons too).
    QFrame *CoolBar2 = nullptr;
    // Tool bar buttons "Datei", help and settings.
    QToolButton *SpeedButton4 = nullptr, *SpeedButton36 = nullptr, *EinstButtonG = nullptr;
    // Tool bar buttons "Editor", "Drucken" and "Flächen".
    QToolButton *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr;
    // Tool bar buttons "Senkrechte", "Beschriftung" and "Export".
    QToolButton *SpeedButton11 = nullptr, *SpeedButton12 = nullptr, *SpeedButton13 = nullptr;
    // "Poster erstellen"; minimise and exit buttons of the presentation.
    QToolButton *SpeedButton28 = nullptr, *MiniB = nullptr, *ExitB = nullptr;
    // "Beispiele" button; the example panel's menu buttons (SpeedButton131 hidden).
    QToolButton *SpeedButton14 = nullptr, *SpeedButton128 = nullptr, *SpeedButton131 = nullptr;
    // System sound toggles.
    QToolButton *SoundButton = nullptr, *soundbutton2 = nullptr;
    // Touch mode toggles.
    QToolButton *TouchSpeed = nullptr, *TouchSpeed2 = nullptr;
    // Balloon-help toggles: the picture in the tool bar, "Tipps" in the settings box.
    QToolButton *BlasenButton = nullptr, *Blasenbutton2 = nullptr;

    // Marks the fractal picture as stale (red "Neu zeichnen") or as current (green
    // "Gezeichnet").
    void Neuzeichnen(QObject *Sender = nullptr);
    void Gezeichnet(QObject *Sender = nullptr);
    // Marks it as its settings and size say (stale while it is not the one they give).
    void ZeigeFraktalbildstand();
    // While a fractal drawing runs (its stop button shown) the redraw button says "Zeichnen"
    // in place of either; the red arrow goes on telling whether the picture is out of date, and
    // the button shows that again when the drawing ends. "Zurück" (SpeedButton16) rests
    // meanwhile; `zurueckNachLauf` is what it shows after.
    void ZeigeZeichenlauf(bool laeuft);
    bool zeichenlauf = false;
    bool zurueckNachLauf = false;

    // --- status bar (graph_window_status.cpp) ---
    // Panel 0's prompt and width for the active tool and the module texts; repaints the bar.
    void Statusanzeige();
    // The "term reads" and "term does not read" signals, played whatever the sound switch says
    // (the callers decide).
    void Tonyes();
    void Tonno();
    // The mouse over the window outside the drawing: the prompt anew, the label edit hidden.
    void GraphikOnMouseOver();
    // Before each paint of the bar: the recall list or the function rows of panels 1 to 17.
    void StatusBar1Vorbereiten();
    // Paints one panel of the bar.
    void StatusBar1DrawPanel(TCanvas &Canvas, int Panel, const TRect &Rect);
    void RichteStatusleisteEin();

    // --- keys (window_hotkeys.cpp) ---
    // The key handler: the tables of windows/hotkey_table.h, then, with the pointer on the
    // drawing, the keyboard cursor. True when the key was used.
    bool FormKeyDown(QObject *Sender, int &Key, TUmschaltung Shift);
    // Arrows move the pointer by one pixel inside `flaeche` (screen coordinates), Return
    // clicks and Delete right-clicks on the drawing at the pointer.
    bool TastenzeigerBewegen(int &Key, TUmschaltung Shift, const QRect &flaeche);
    // Where the keyboard cursor reads and sets the pointer (screen coordinates); empty: the
    // system's mouse pointer.
    std::function<QPoint()> LiesZeiger;
    std::function<void(const QPoint &)> SetzeZeiger;
    // Live coordinate texts of the tools, and the term the line, parabola and tangent tools
    // offer as a function row.
    QString Anzeige, AnzeigeL, AnzeigeR, AusgabeFunk;
    // The tangent tool draws tangents (true) or normals.
    bool TangentenModus = true;
    // How panels 1 to 17 were last drawn.
    std::array<TStatuseintrag, 18> Statuseintraege{};

    // Re-places the small windows that hang on the graph window's controls.
    void AlignForm();

    // Switches the mouse's turning and zooming of the surface chart and the 3D viewer off
    // while a menu or the open dialog lies over them: only where one of them shows (the
    // function module's surface kind, the 3D module); on again always.
    void SchalteMausdrehung3D(bool an);

    // The total reset: asks first; on "Ja" deletes the per-user files and closes the program.
    void otalresetundbeenden1Click(QObject *Sender = nullptr);

    // Deletes the per-user files and closes the main window; false when the per-user folder
    // could not be made (nothing is closed then).
    bool FuehreTotalresetAus();

    // Tip panel of the fractal area: 1 poster, 2 colours, 3 formulas; other kinds do nothing.
    void tipps(int art);

    // Opens the help video page fitting the current module.
    void YoutubeButtonClick(QObject *Sender = nullptr);

    // The help page the video button opens (after the help base address).
    QString GibYoutubeSeite() const;

    // The plane coordinate system on a canvas with this window's settings (screen: Bildschirm
    // true, rechts / (u2 - u1), unten / (v2 - v1)); keeps the axis placement flags.
    void ZeichneKoordinatensystem(TCanvas &Canvas, bool Bildschirm, double xFaktor, double yFaktor);
    // The caption layer over pass 0 (names of points and centres, free labels) at the factors.
    void ZeichneBeschriftungen(TCanvas &Canvas, double xFaktor, double yFaktor);
    // What the axis painter reads, from this window, the main window and the axis records.
    TAchsenEinstellungen GibAchsenEinstellungen() const;
    // The plane coordinate system in the target's flavour (the printed page among them) with
    // this window's settings; keeps the axis placement flags.
    TAchsenErgebnis ZeichneKoordinatensystem(TCanvas &Canvas, const TAchsenZiel &Ziel);
    // What the caption layer reads, from this window and the main window, at the factors.
    TBeschriftungsebene GibBeschriftungsebene(double xFaktor, double yFaktor);

    // Extent and scale controls: width and height combos, unit sliders, shift arrows.
    void ComboBox2Change(QObject *Sender = nullptr);
    void ComboBox1Change(QObject *Sender = nullptr);
    // The width and height combos (and their inch twins) show the visible extents; every
    // apply-and-redraw runs it, so they follow documents, module switches and the arrows.
    void ZeigeAchsenlaengen();
    // Edit1Change / Edit2Change: the caption goes into the label dialog's caption edit (and the
    // caption record), then a redraw.
    void Edit1Change(QObject *Sender = nullptr);
    void Edit2Change(QObject *Sender = nullptr);
    // The caption edits show the caption records (documents, reset, label dialog) and give
    // way to the decade combos of logarithmic axes.
    void ZeigeAchsentitel();
    // The 3D viewer of the space module: shown there, elsewhere hidden and emptied.
    void ZeigeRaumansicht(bool zeigen);
    void TrackBar2Change(QObject *Sender = nullptr);
    void TrackBar1Change(QObject *Sender = nullptr);
    // The y unit slider at the position whose range holds faktory, without running its change
    // handler.
    void ZeigeYEinheitstellung();
    void PfeillClick(QObject *Sender = nullptr);
    void PfeilrClick(QObject *Sender = nullptr);
    void PfeiloClick(QObject *Sender = nullptr);
    void PfeiluClick(QObject *Sender = nullptr);
    // The hidden speed buttons beside the combos: a redraw, and nothing.
    void Rechteck1Click(QObject *Sender = nullptr);
    void Rechteck2Click(QObject *Sender = nullptr);

    // Axis panels (graph_window_axis_panels.cpp): unit dialog buttons, grid page, log axes.
    void BitBtn1Click(QObject *Sender = nullptr);
    void BitBtn2Click(QObject *Sender = nullptr); // opens the y unit dialog beside the x one
    // The grid buttons: none, half, whole, millimetre, the two special grids, the two half ones.
    void SpeedButton1Click(QObject *Sender = nullptr);
    void SpeedButton2Click(QObject *Sender = nullptr);
    void SpeedButton1Click5(QObject *Sender = nullptr);
    void SpeedButton6Click(QObject *Sender = nullptr);
    void SpeedButton32Click(QObject *Sender = nullptr);
    void SpeedButton33Click(QObject *Sender = nullptr);
    void SpeedButton155Click(QObject *Sender = nullptr);
    void SpeedButton156Click(QObject *Sender = nullptr);
    void ComboStrichChange(QObject *Sender = nullptr);
    // A colour swatch pressed: the colour letter of the grid code.
    void GitterfarbeWaehlen(QChar farbe);
    // Brush of the grid colour swatch of `buchstabe` at rest or while pressed; all swatches
    // take their rest brushes.
    QColor GitterfeldPinsel(QChar buchstabe, bool gedrueckt) const;
    void SetzeGitterfeldPinsel();
    // Pens of the swatches: lime for the grid colour chosen, $5D5D5D for the others.
    void SetzeGitterfeldStifte();
    // Draws line-style item i of ComboStrich into R in the current grid colour.
    void ComboStrichDrawItem(QPainter &p, int i, const QRect &R);
    void CB2Click(QObject *Sender = nullptr);
    // The unit labels cm1, cm2, cm2_2 and cm3: switches between centimetres and inches.
    void cm2Click(QObject *Sender = nullptr);
    // "mehr..." of the grid and the log page: opens the label dialog on its axis page, or
    // closes it when it shows that page.
    void BearbeitButtonClick(QObject *Sender = nullptr);
    // Names the length unit in the unit dialogs, the label dialog and the construction kits.
    void SchreibeLaengeneinheitInDialoge();
    void VorhangClick(QObject *Sender = nullptr);
    void Log0Click(QObject *Sender = nullptr);
    void ComboBox12Change(QObject *Sender = nullptr);
    void ComboBox13Change(QObject *Sender = nullptr);
    void TrackBar5Change(QObject *Sender = nullptr);
    void TrackBar6Change(QObject *Sender = nullptr);
    void Edit11Change(QObject *Sender = nullptr);
    void Edit14Change(QObject *Sender = nullptr);
    // Shows the page of the grid box: 0 the grid controls, 1 the log-axis switches.
    void ZeigeGitterseite(int seite);
    // Unit buttons of the x and y axis beside the unit sliders.
    QToolButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    // The row switch for a curve kind: both log axes off, their controls disabled and grey,
    // the grid box back on its first page.
    void SetzeLogSteuerelementeZurueck();
    // The drawing-area layout: the size boxes and their unit labels at one left edge right of
    // `lb2`, the height boxes (ComboBox1, ComboBox1a, cm2) one row below the width boxes.
    void StelleGroessenfelderUntereinander();
    // Puts the size boxes of the drawing area and their unit labels back beside the unit sliders,
    // where the tree pages of the stochastics module moved them away.
    void StelleGroessenfelderWiederHer();
    // World x (y) of paint-box column px (row py), snapped by the snap slider TrackBar3 (0..4,
    // default 2) and, on a logarithmic axis in effect, by its decade size.
    using TMassstab::GibMausXGerastet;
    using TMassstab::GibMausYGerastet;
    double GibMausXGerastet(int px) const;
    double GibMausYGerastet(int py) const;
    // Snap to points in the coordinate system.
    QSlider *TrackBar3 = nullptr;

    // Smaller and larger of two values.
    static double min(double a, double b) { return a < b ? a : b; }
    static double max(double a, double b) { return a > b ? a : b; }

    // Controls (objectName = member name).
    TModulTabSet *TabSet1 = nullptr;
    // The drawing surface.
    TPaintBox *PaintBox1 = nullptr;
    // Status bar: prompt of the tool, coordinates.
    TStatusleiste *StatusBar1 = nullptr;
    // Top strip groups: axes and size, grid and colours, their space-module twin.
    QGroupBox *Troupbox1 = nullptr, *Troupbox2 = nullptr, *TroupBox2_2 = nullptr;
    // Top strip groups: fractal type, 3D grid, fractal picture window.
    QGroupBox *Troupbox7 = nullptr, *Troupbox2_3D = nullptr, *troupbox6 = nullptr;
    // " Einstellungen ", " Beispielshow " and " Interaktiv " groups of the left strip.
    QGroupBox *GroupBox4 = nullptr, *GroupBox12 = nullptr, *AktivBox = nullptr;
    // Copies of the module input tabs shown while maximised: functions, space module, geometry.
    QFrame *TabControl3Gra = nullptr, *PageControl1_2 = nullptr, *TabControlGeoGr = nullptr;
    // Copies for stochastics and the 3D geometry; the fractal presentation panel.
    QFrame *PageControlStochGra = nullptr, *PageControl1 = nullptr, *PanelG8 = nullptr;
    // Fractal panel tabs.
    QFrame *TabControl2 = nullptr;
    // The left tool strip, its inner panel and the settings buttons' holder.
    QFrame *TabLinks = nullptr, *PanelTabLinks = nullptr, *GroupBoxPanel4 = nullptr;
    // Function row of the graph window and its 3D options.
    QFrame *PanelFunk = nullptr, *PanelFunk3D = nullptr;
    // Touch strip; polyline buttons of the polygon tools.
    QFrame *PanelTouch = nullptr, *PanelStreckenzug = nullptr;
    TPlot3D *Plot3D1 = nullptr; // the surface chart of the function kind "Plot"
    TRot3D *Rot3D1 = nullptr; // the rotatable viewer of the module "Raummodul"
    // "Interaktiv" sidebar, "sichtbar" (grid), "Farbe" (coloured or black), "Vorhang" (curtain).
    QCheckBox *InteraktivBox = nullptr, *CB3 = nullptr, *CB2 = nullptr, *Vorhang = nullptr;
    // Caption switches of the space module and of the surface chart.
    QCheckBox *CheckBoxBeschriftRot3D = nullptr, *CheckBoxBeschriftPlot3D = nullptr;
    // Margin left of the y axis.
    QCheckBox *CheckBoxLinksRand = nullptr;
    // Equation of the current row and its second (y) equation.
    QLineEdit *Edit3 = nullptr, *Edit3p = nullptr;
    // The axis captions of the page "Achsen" ("x", "y").
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    // Domain edits: left and right bound, plain and in multiples of pi.
    QLineEdit *Evonx = nullptr, *Ebisx = nullptr, *EvonXPi = nullptr, *EbisxPi = nullptr;
    // The "π" beside each edit of the range in multiples of pi.
    QLabel *Pi1 = nullptr, *Pi2 = nullptr;
    // Parameter range of parametric rows: from, to and step.
    QLineEdit *Evont = nullptr, *Ebist = nullptr, *Estept = nullptr;
    // Caption texts of the space module and of the surface chart.
    QLineEdit *EditBeschrift3D = nullptr, *EditBeschriftPlot3D = nullptr;
    // The fractal picture and its caption; the kind line of the function row; "angleichen".
    QLabel *Image1 = nullptr, *LabelMandel = nullptr, *LabelDG = nullptr, *Label14 = nullptr;
    // Unit captions "cm" / "inch" of the size boxes.
    QLabel *cm1 = nullptr, *cm2 = nullptr, *cm2_2 = nullptr, *cm3 = nullptr;
    // Red arrow at an outdated fractal picture; hint texts of the fractal presentation panel.
    QLabel *RotPfeil = nullptr, *Label20 = nullptr, *Label23 = nullptr, *Label33 = nullptr;
    // Button pictures in the hint texts of the fractal presentation panel.
    QLabel *ImageFraktal = nullptr, *ImageFarbe = nullptr, *ImageStift = nullptr;
    // Button picture in the hint texts of the fractal presentation panel.
    QLabel *ImageDreieck = nullptr;
    // Frame behind the fractal picture; a black line sample (10 x 3 pixels).
    TFormShape *ShapeImage1 = nullptr, *Shape6 = nullptr;
    // Grid colour fields: current, black, chosen colour, light grey.
    TFormShape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
    // Grey grid colour field; one more grid colour field.
    TFormShape *Shape5 = nullptr, *Shape7 = nullptr;
    // Grid kinds: no lines to graph paper.
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    // Grid kinds: graph paper and the two polar graph papers.
    QToolButton *SpeedButton6 = nullptr, *SpeedButton32 = nullptr, *SpeedButton33 = nullptr;
    // Grid buttons of the modules other than functions.
    QToolButton *SpeedButton155 = nullptr, *SpeedButton156 = nullptr;
    // "Zurück", "Wertetabelle und Rechner" and the function library button.
    QToolButton *SpeedButton16 = nullptr, *SpeedButton34 = nullptr, *SitBtn3 = nullptr;
    // Kind buttons of the function panel (hidden: the kind tabs choose the kind), in the order
    // of the kinds: explicit, polar, parameter in multiples of pi, parameter, surface; the
    // formula kind's button ksid5 stands beside the check button.
    QToolButton *ks = nullptr, *kb = nullptr, *kp = nullptr, *kps = nullptr, *ksid4 = nullptr;
    // Arrows that move the origin right, left, up and down.
    QToolButton *Pfeilr = nullptr, *Pfeill = nullptr, *Pfeilo = nullptr, *Pfeilu = nullptr;
    // Prompt-box toggles.
    QToolButton *Rechteck1 = nullptr, *Rechteck2 = nullptr;
    // Set square and compass; the video help button.
    QToolButton *GeoButton = nullptr, *YoutubeButton = nullptr;
    // View 100% / 125% toggles.
    QToolButton *GroesserButton = nullptr, *GroesserButton2 = nullptr;
    // Value table button of the function row; the assistant for 3D solids.
    QToolButton *BWertetab = nullptr, *WuerfelB = nullptr;
    // "Neu zeichnen" of the fractals; the formula editor button.
    QPushButton *ZeichnenButton = nullptr, *ButtonEdit = nullptr;
    // Line style (solid, dashed, dotted); row selector; line width.
    QComboBox *ComboStrich = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
    // Height and width of the drawing area; height on the second row.
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox1a = nullptr;
    // Width of the drawing area on the second row; width and height of the fractal picture.
    QComboBox *ComboBox2a = nullptr, *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    // Two more size boxes of the fractal picture (kept in the fractal change ring).
    QComboBox *ComboBox7 = nullptr, *ComboBox8 = nullptr;
    // Height and width of a decade on logarithmic axes (cm).
    QComboBox *ComboBox12 = nullptr, *ComboBox13 = nullptr;
    // Unit sliders of the y and x axis; decade height and width on logarithmic axes.
    QSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr, *TrackBar5 = nullptr, *TrackBar6 = nullptr;
    // Zoom of the 3D cube and of the space module.
    QSlider *TrackBarV = nullptr, *TrackbarV2 = nullptr;

    // Fields.
    double DPIKorrektur = 1.0;
    // Number of points of the polyline tool.
    int Punktezahl = 6;
    // Polyline mode of the polygon tools; a module switch has finished.
    bool streckenzugmode = false, fertiggewechselt = true;
    // Status texts of the space module and of the 3D geometry.
    QString anzeigetab1, anzeigetab4;
    // 3D resets running; redraws on resize held back.
    bool resetmode3D = false, resetmode3D2 = false, resizeoff = false;
    // The preview timer of the construction tools (20 ms) and the mouse position of the last
    // preview frame (a value other than the mouse column, such as -300, makes the next tick
    // draw afresh).
    QTimer *Animator = nullptr;
    // Last mouse position over the drawing (-3, -1000: none yet).
    int altmovex = 0, altmovey = 0;
    // The line and parabola assistants' values (slope, intercept, vertex and stretch).
    double Abschnittb = 0, Steigungm = 0, mein_b = 0, mein_c = 0, mein_d = 0;
    // Julia hint shown once; the colour window and a later tip have been shown.
    bool juliamessagegezeigt = false, merktipps2 = false, merktipps3 = false;
    // The formula, colour and Lyapunov editors have been opened once.
    bool form35gestartet = false, form37gestartet = false, form38gestartet = false;
    // Click-away flag; the fractal is being copied or printed; shrunk for the presentation.
    bool wegKlick = false, fraktalkopieren = false, fraktaldruck = false, verkleinern1 = false;
    // The 125% view; special cases of the language switch; an animation is running.
    bool gross = false, Sonderfall = false, SonderDrueber = false, Animation = false;
    // A graph reset is running; the status prompt is active.
    bool resetGraphik = false, StatusAktiv = false;
    // Raster of the 3D surface in x and y.
    int XREs = 25, YRes = 25;
    // Axes kind of the 3D geometry (4: with negative axes); the space module's box (1: shown).
    int ks3D = 1, box = 0;
    // Remembered tags of the last chosen controls (merktagRot: the space example) and an index.
    int merktagg = 0, merktags = 0, merktagx = 0, merktagRot = 0, merkindex = 0;
    // Layout corrections of length and top; remembered colour tag.
    int correcLaenge = 0, correcTop = 0, merktagf = -1;
    // Set square allowed; false while the presentation switches; state normal; tangent term valid.
    bool Geodreieckein = true, windows7scharf = true, windowstatewsnormal = true, mOK = true;
    // Status prompt refresh on; the unit sliders store their values; first showing still to come.
    bool statusanzeige_mode = true, einheitxmode = true, einheitymode = true, start = true;
    // The axis range contains zero on x / y.
    bool xNulldrin = true, yNullDrin = true;
    // Where zero lies beyond the range: left, right, above, below.
    bool xNullLinks = false, xNullRechts = false, YnullOben = false, yNullunten = false;
    // Line mode of the tools ("1b" at start; modes "8..." and "9..." count as polar).
    QString linemode = QStringLiteral("1b");
    // Grid colours ($00BBGGRR): black, chosen, light grey, grey.
    unsigned clFarbe1 = 0x000000, clFarbe2 = 0x6363B1, clFarbe3 = 0xC0C0C0, clFarbe4 = 0x6E6E6E;
    // Status prompts kept per tool (point, 3D figures, trace, function).
    QString PunktS, Punkt3Ds, Streck3DS, Gerad3DS, Strahl3DS, Vektor3DS, TraceS, FunkS;
    // More status prompts kept per tool.
    QString FunkNeuS, NormS, BeschrS, KreiseS, GeradenS, ParabelS, SenkrechteS;
    std::array<int, 81> ZweipunktS{};                // entries 1..80
    std::array<int, 41> ZweipunktMittelsenkrechte{}; // entries 21..40
    // Recall codes of the perpendicular tool, 21..40.
    std::array<int, 41> ZweipunktSenkrechte{};
    // Recall codes of the parallel tool, 21..40.
    std::array<int, 41> ZweipunktParallele{};
    std::array<int, 11> PunkteSpeicher{};            // entries 1..10
    std::array<int, 51> VieleckS{};                  // entries 0..50
    TStatusliste StatusbarS{};         // recall codes of panels 1..17
    std::array<int, 10> Statusbar3D{}; // entries 1..9
    // Widths of the strip and settings group, the window's width and height at creation.
    int weite = 0, weite2 = 0, weitegrafik = 0, hoehe = 0;

    // Width of the left tool strip, the same in both languages.
    int GibLeistenbreite() const;
    // The line-style box enabled by the grid kind; in "3D Geometrie" only while the
    // coordinate system is shown ("sichtbar").
    void SetzeStrichwahlAktiv();
    // Places the strip's shown groups one below the other.
    void StapeleLeistengruppen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void SchreibeAchsentitel(bool y);
    void ErzeugeSteuerelemente();
    // Creates the x unit slider, fills the decade boxes, connects the extent and scale
    // controls and writes the defaults of the axis records.
    void RichteAchsenEin();
    void ErzeugeZeichenelemente();
    void ErzeugeFunktionsfeld();
    void RichteAchsenfelderEin();
    // Runs after a shift or a size change: redraw, then record the extents for the module.
    void MerkeAusdehnung(bool breite, bool hoehe);
    void SynchronisiereGitterfeld();
    void SetzeLaengeneinheit();
    void PasseWerkzeugleistenAn();
    // The function panel of the presentation layout: the domain edits under their captions,
    // the family's edits under theirs, the row and colour below, the panel as high as what it
    // shows; with the formula kind the buttons "Parameter", "Beispiele", "Sonderzeichen" in a
    // row of their own below.
    void OrdneFunktionsfeldAn();
    void PasseLinkeLeisteAn();
    void PasseLeistenbreiteAn();
};

// The graph window; set while it is created, before its creation handler runs.
extern TGraphik *Graphik;

// Screen composite and drawing target of the screen redraw, and the fractal picture; after
// every layout the first two have the size of PaintBox1.
extern TBitmap *Bildschirmbitmap, *Zeichenbitmap, *Fraktalbitmap;

// The marker line of the construction preview, drawn on the screen composite.
extern TLinie *Linienmarker;

// While false, the drawing is not copied to the screen (a document is being replaced).
extern bool ZeichnenErlaubt;

// The active construction tool (1: none).
extern int Modusnummer;

// Screen dots per inch / 96, limited to 0.6 .. 2.6 (else 1).
extern double DPIFaktor;

// Presentation (full screen) is on.
extern bool Praesentationsmodus;

// Cursor numbers of the drawing tools: 4713 pen, 4714 move, 4715 pointer, 4716 cross-hair,
// 4717 hand.
QCursor GibCursor(int nummer);
