// The main window: the vertical module tab set at its left edge, the input panels of the
// modules and the status bar. The graph window stays docked at its right edge.
#pragma once

#include "formula/angle_mode.h"
#include "functions/function_rows.h"

#include "platform/status_bar.h"
#include "windows/hotkey_table.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class TCanvas;
struct TRect;
class QTabBar;
class QTimer;
class TDatengitter;
class QToolButton;
class TCQParser;
class TFormShape;
class TFunktion;
class TGraphik;
class TModulTabSet;

class TSymbolfeld;
class TForm1 : public QWidget, private AngleModeSource
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The creation handler: sets up the function rows, the module defaults, the placement by
    // the screen's work area and the document named on the command line. Runs before any
    // other form exists.
    void FormCreate(QObject *Sender = nullptr);

    // Docks the graph window at the right edge and the three tables below the main window.
    void AlignForm();
    // This window's frame on the screen, and where the graph window's frame stands docked
    // beside it: its top-left corner.
    QRect Hauptrahmen() const;
    QPoint Andockecke() const;

    // Focuses the function edit with the caret after its last character.
    void FormShow(QObject *Sender = nullptr);

    // Lays out the data grid: column widths in the ratio 1 : 2 : 2 and 19 rows.
    void FormResize(QObject *Sender = nullptr);

    // The main window's move handler: re-docks while the main window is visible.
    void WMMove();

    // Whether docking is switched off (the settings option; the menu items Grafikfenster1
    // and Grafikfenster2 mirror it).
    bool DockingAus() const;

    // Toggle the docking option from the main menu or the settings popup.
    void Grafikfenster1Click(QObject *Sender = nullptr);
    void Grafikfenster2Click(QObject *Sender = nullptr);

    // --- function rows and function input (main_window_function_rows.cpp,
    // main_window_function_input.cpp) ---
    // Row defaults: edit colours, row 1 current, " Funktion ", the rows' colours, style "2.".
    void Reset();
    // The row switch: makes the row named by ComboBox1 current and loads it into every
    // control that mirrors it; changes no stored value.
    void ComboBox1Change(QObject *Sender = nullptr);
    // A text typed into the edit of a row list (ComboBox1 or its twin in the graph window):
    // the row switch reads it at once and the edit keeps the typed text to go on typing.
    void ZeileGetippt(QComboBox *liste, const QString &getippt);
    // The function input: family rule, parse into the current row, green or pink, panel,
    // twins, redraw.
    void Edit1Change(QObject *Sender = nullptr);
    // The captions of the domain and the family range: the current row's variable and
    // parameter with "von" (also the graph window's parameter caption).
    void BeschrifteBereiche();
    // The second (y) equation of parametric rows.
    void Edit1pChange(QObject *Sender = nullptr);
    // The value table's caption for the current row: its equations, a formula row's parameter
    // values, a family's t value while the table shows one member; "Wertetabelle" alone for an
    // invalid equation.
    void BeschrifteWertetabelle();
    // Delete left of the caret in Edit1 / Edit1p.
    void BitBtn1Click(QObject *Sender = nullptr);
    void BitBtn1pClick(QObject *Sender = nullptr);
    // Visibility toggle of the current row (down = hidden); `unten` is the new state.
    void CheckedButtonClick(QObject *Sender = nullptr);
    void SetzeZeileVerborgen(bool unten);
    // The family panel's twins: its row combo and its equation edit forward to ComboBox1 and
    // Edit1; its delete-left button works on its edit.
    void ComboBox14Change(QObject *Sender = nullptr);
    void Editfkt4Change(QObject *Sender = nullptr);
    void BitBtn20Click(QObject *Sender = nullptr);
    // Row selector (1 to 13) and line-width combo of the function panel.
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    // Mirrors of the row in the panels of the family parameters and the data module: row
    // combos, style combos and equation edits (placed by those panels).
    QComboBox *ComboBox8 = nullptr, *ComboBox9 = nullptr, *ComboBox14 = nullptr;
    // Line-width twin of ComboBox2 in the family panel.
    QComboBox *ComboBox15 = nullptr;
    // Equation twins: the data panel's regression curve and the family panel's equation edit.
    QLineEdit *Edit14 = nullptr, *Editfkt4 = nullptr;
    // Delete-left button of Editfkt4.
    QPushButton *BitBtn20 = nullptr;
    // Second (y) equation of a parametric row.
    QLineEdit *Edit1p = nullptr;
    // Domain edits: left and right bound, plain and in multiples of pi.
    QLineEdit *Evonx = nullptr, *Ebisx = nullptr, *EvonxPi = nullptr, *EbisxPi = nullptr;
    // The "π" beside each edit of the range in multiples of pi.
    QLabel *Pi1 = nullptr, *Pi2 = nullptr;
    // Parameter range of parametric rows: from, to and step.
    QLineEdit *Evont = nullptr, *Ebist = nullptr, *Estept = nullptr;
    // Family parameter of the selected tab: start, end and step.
    QLineEdit *EvonParameter = nullptr, *EbisParameter = nullptr, *EstepParameter = nullptr;
    // Current value of the family parameter.
    QLineEdit *EditTAkut = nullptr;
    // Delete-left buttons of Edit1 and Edit1p; colour and additional-colour buttons of the row.
    QPushButton *BitBtn1 = nullptr, *BitBtn1p = nullptr, *SFarbe = nullptr, *SFarbe2 = nullptr;
    // Frame of the equation edits at the top of the function panel.
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr; // domain, colour and line style
    // Captions "t von", "bis" and "Schritt" of the parameter range edits.
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    // Show-graph toggles of the current row (function panel and its twins).
    QToolButton *CheckedButton = nullptr, *SpeedButton139 = nullptr, *SpeedButton181 = nullptr;
    // Kind button of rows with fixed parameters.
    QToolButton *ksid5 = nullptr;
    // Kind buttons: Cartesian, polar, parametric, parametric with parameter.
    QToolButton *ks = nullptr, *kb = nullptr, *kp = nullptr, *kps = nullptr;
    // Holder of the domain and parameter range edits.
    QFrame *PanelFunkX = nullptr;
    // Markers beside the range edits for family rows and plain rows.
    TFormShape *ShapeFunkX1 = nullptr, *ShapeFunkX2 = nullptr;
    // --- kind tabs, family parameters, their animation, style and colours of the row and
    // the balloon-help switch (main_window_function_kinds.cpp, main_window_family.cpp) ---
    void ErzeugeArtUndScharfeld();
    // The kind tab set: log axes, animation stop, then the kind of the chosen tab.
    void TabControl3Change(QObject *Sender = nullptr);
    // The hint of the formula key "ω": the parameter on the tab of parameter curves, else a variable.
    void Byvonx2PiMouseEnter(QObject *Sender = nullptr);
    // Applies kind `art` (0..5) to the current row and both windows.
    void kbClick(int art, QObject *Sender = nullptr);
    // The kind buttons ks .. ksid5 and the kind tabs of both windows show kind `art`.
    void ZeigeArtknoepfe(int art);
    // Creates the kind buttons ks, kb, kp, kps and ties all six to kbClick.
    void ErzeugeArtknoepfe();
    // Shows the inputs that suit the current row's kind.
    void buttonsanpassen();
    // The family-parameter tabs: texts, edits and slider of parameter NewTab + 1.
    void TabSetVChange(int NewTab);
    // The tab texts "name = value", the name label and which parameter controls show.
    void ZeigeParameterreiter();
    // Rebuilds the value table of a formula row and names its parameter values in the caption.
    void ErneuereFormeltabelle();
    void BeschrifteFormeltabelle();
    // Stops the family animation and releases the play buttons.
    void stopptimer3();
    void SpeedvorClick(QObject *Sender = nullptr);
    void SpeedzurueckClick(QObject *Sender = nullptr);
    void Timer3Timer();
    void TrackBar6Change(QObject *Sender = nullptr);
    // Mouse press on a slider: on TrackBar6 it ends a running animation.
    void TrackBarMouseDown(QObject *Sender);
    // The formula parameter k = TabSetV index + 1: start and end (plain numbers, start not
    // above end), step (positive, within the slider's positions) and current value.
    void EvonParameterChange(QObject *Sender = nullptr);
    void EbisParameterChange(QObject *Sender = nullptr);
    void EstepParameterChange(QObject *Sender = nullptr);
    void EditTAkutChange(QObject *Sender = nullptr);
    // A row changed in a window the user works in (this one, the graph window, the spline and
    // the family parameter dialogs) reaches the overview; a change made in the overview itself
    // leaves its edits as the user is typing them.
    void ErneuereUebersichtVonAussen();
    // Line style: the row stores it, every style combo shows it.
    void SetzeZeilenstil(int stil);
    void ComboBox2Change(QObject *Sender = nullptr);
    void ComboBox15Change(QObject *Sender = nullptr);
    // The colour dialog for the row colour; a cancelled dialog keeps the colour but still
    // recolours every control that shows the row.
    void BFarbeClick(QObject *Sender = nullptr);
    // The same, under the name the regression panel's colour buttons use.
    void SFarbeClick(QObject *Sender = nullptr) { BFarbeClick(Sender); }
    void SFarbe2Click(QObject *Sender = nullptr);
    void BlasenButtonClick(QObject *Sender = nullptr);
    void Sprechblasenhilfe1Click(QObject *Sender = nullptr);
    void Sprechblasenhilfe2Click(QObject *Sender = nullptr);
    // Tick of the family-parameter animation.
    QTimer *Timer3 = nullptr;
    // Animation buttons of the family parameter: forward, back, stop.
    QToolButton *Speedvor = nullptr, *SpeedButton233 = nullptr, *SpeedButton234 = nullptr;
    // Animation play and backward buttons; the balloon-help switch.
    QToolButton *SpeedButton236 = nullptr, *Speedzurueck = nullptr, *BlasenButton = nullptr;
    // "name =" before the current parameter value and the "Schritt" caption.
    QLabel *Label303 = nullptr, *Label302 = nullptr;
    // Grey backgrounds behind the parameter start and end edits.
    TFormShape *EvonParameterSh = nullptr, *EbisParameterSh = nullptr;
    // Holder of the family-parameter slider TrackBar6.
    QFrame *Panel8 = nullptr;
    // "Sprechblasenhilfe" items of the main menu and the settings popup.
    QAction *Sprechblasenhilfe1 = nullptr, *Sprechblasenhilfe2 = nullptr;
    // --- domain and parameter ranges (main_window_ranges.cpp) ---
    void ErzeugeBereichsfeld();
    // The seven range edits: each stores into the current row what the user typed there (or
    // in a twin), never a text that code wrote to show a stored value.
    void EvonxChange(QObject *Sender = nullptr);
    void EbisxChange(QObject *Sender = nullptr);
    void EvonxPiChange(QObject *Sender = nullptr);
    void EbisxPiChange(QObject *Sender = nullptr);
    void EvontChange(QObject *Sender = nullptr);
    void EbistChange(QObject *Sender = nullptr);
    void EsteptChange(QObject *Sender = nullptr);
    // The family panel's domain twins forward to Evonx and Ebisx.
    void Edit71Change(QObject *Sender = nullptr);
    void Edit70Change(QObject *Sender = nullptr);
    // Shows the current row's ranges in the range edits and all their twins without storing
    // anything (row switch, reset, overview refresh, document load).
    void ZeigeZeilenbereiche();
    // Domain twins (right, left bound) in the family panel.
    QLineEdit *Edit70 = nullptr, *Edit71 = nullptr;
    // --- formula keyboard, symbol panel, angle unit, library menu and gallery
    // (main_window_keyboard.cpp) ---
    void ErzeugeEingabehilfen();
    // The keyboard buttons and the symbol panel's buttons; the sender selects the token.
    void ClickButton(QObject *Sender);
    void BitBtnEintrag(QObject *Sender);
    // The family panel's symbol panel: the toggle "Sonderzeichen" shows it while down, its
    // close button releases the toggle, its delete button deletes left of the caret.
    void SpeedButton225Click(QObject *Sender = nullptr);
    void SpeedButton228Click(QObject *Sender = nullptr);
    void BitBtn5Click(QObject *Sender = nullptr);
    // Symbol panel of the family panel (shown by SpeedButton225).
    TSymbolfeld *PanelSonderzeichen = nullptr;
    // "Sonderzeichen" toggle of the family panel's symbol panel.
    QToolButton *SpeedButton225 = nullptr;
    // Shows the head and variable buttons of the keyboard that the current row's kind offers.
    void Tastaturanpassen();
    // The formula keyboard below the equation edits.
    QFrame *PanelFkt = nullptr;
    // Angle unit: Bog (main), Bog2 (family panel); Bogaktualisieren shows it everywhere.
    void BogClick(QObject *Sender = nullptr);
    void Bog2Click(QObject *Sender = nullptr);
    void Bogaktualisieren();
    // The function library menu below the term edits.
    void Edit1RightButtonClick(QObject *Sender = nullptr);
    void Editfkt4RightButtonClick(QObject *Sender = nullptr);
    // "Galerie": the gallery page of the current row's kind.
    void SpeedButton259Click(QObject *Sender = nullptr);
    // Function library menu below the equation edits.
    QMenu *PopupMenu1 = nullptr;
    // "Galerie" button.
    QToolButton *SpeedButton259 = nullptr;

    // " Funktion " or " Funktionenschar ": the state of the current equation.
    QString Zustand = QStringLiteral(" Funktion ");
    // Equation text kept by the function input between edits (cleared by Reset).
    QString Speicher;

    // --- saving, opening and the reset of all modules (main_window_files.cpp,
    // document_sync.cpp, reset_all_modules.cpp) ---
    void ErzeugeDateisteuerelemente();
    // The save routine behind "Speichern", "Speichern unter..." and "Neu": chooses the name,
    // asks before overwriting, writes atomically and makes the file the current document.
    // True when the document was written.
    bool SpeedButton6Click(QObject *Sender = nullptr);
    void Speichern1Click(QObject *Sender = nullptr);
    void Speichernunter1Click(QObject *Sender = nullptr);
    void Neu2Click(QObject *Sender = nullptr);
    void Neu1Click(QObject *Sender = nullptr);
    // Writes the resume document (vorlage false) or the start template (true) to `pfad`.
    bool SchreibeStartdokument(const QString &pfad, bool vorlage);
    // The open command: asks for a file and for confirmation, resets and opens it.
    void SpeedButton7Click(QObject *Sender = nullptr);
    void ffnen1Click(QObject *Sender = nullptr);
    // The keys go back where the user types on, after an open or a dialog that wrote the
    // document: into `eingabe`, the text field of either window the user had typed in, when it
    // is still shown, else, in the layout shown (the graph window in full screen, else the main
    // window), into the function equation, else into the first field of the module's panel
    // (docked; the graph window's other fields are captions). The caret stands behind the
    // text, and that field's window has the keys.
    void GibTastenZurueck(QWidget *eingabe);
    // Opens a document by its extension and brings the windows into line; redrawing is on
    // again afterwards whatever happened.
    void oeffne(const QString &filename);
    // The reader of the current format.
    void oeffne_kvn121(const QString &filename);
    // The readers of the older formats: .k12, .k11, .kvn, .kvf and .kvd (also the first-run
    // document "schulmathe1.dat").
    void oeffne_kvn12(const QString &filename);
    void oeffne_kvn11(const QString &filename);
    void oeffne_kvn(const QString &filename);
    void oeffne_kvf(const QString &filename);
    void oeffne_kvd(const QString &filename);
    // The graph window's caption when it shows no file name: status text, " - ", caption.
    void SetzeGrafiktitelOhneDatei();
    // In "Funktionen": the status bar names the kind `art` ("Funktionen: Polarkoordinaten"),
    // and the graph window's caption follows unless it names a file.
    void ZeigeArtstatus(int art);
    // The graph window's caption rebuilt from the status text, whatever it showed before.
    void SetzeGrafiktitelAusStatus();
    // The failure path of every reader: no file name of its own, a full reset (never the
    // template), and the information box "Fehler: Datei".
    void Lesefehler();
    // Asks whether the file may be opened; sets AntwortJa on "Ja".
    void Meldung2();

    // --- the example protocol (example_protocol.cpp) ---
    // Asks once whether examples may replace the document; sets AntwortJa on "Ja" and never
    // clears it.
    void Meldung();
    // Starts the blinking hint arrows at the buttons s[k] whose b[k] is set (slots 1..3 in
    // the main window, 4..6 in the graph window); they stop after zeit ticks of 700 ms.
    void timestart(const std::array<QWidget *, 6> &s, const std::array<bool, 6> &b, int zeit);
    void Timer1Timer(QObject *Sender = nullptr);
    // The closing synchronisation of every example: row 1 into every mirrored control,
    // drawing allowed again, redraw, extents stored for the module.
    void beispiele();
    // The start of every loader: confirmation, example number into `merker`, drawing
    // locked, module selected, reset of all modules. False (and nothing changed) when the
    // user declined. `zwischen` (if given) runs with 3 right after the confirmation, with 7
    // after the module is selected and with 8 just before the reset.
    bool BeginneBeispiel(int TGraphik::*merker, int nummer, int modul, QObject *Sender = nullptr,
                         const std::function<void(int)> &zwischen = {});
    // Blink tick (700 ms) of the example hint arrows.
    QTimer *Timer1 = nullptr;
    // The reset of all modules.
    void SpeedButton3Click(QObject *Sender = nullptr);
    void SpeedButton3MouseDown();
    // Gives fractal record 41, 42 or 43 of Funktionsspeicher its defaults and resets the
    // settings all fractal types share (fractals/fractal_settings.h); 41 is marked as the
    // chosen fractal, 42 and 43 are not.
    void FraktalInit(int nummer);
    // File menu items "Speichern", "Speichern unter...", "Reset" and "Neu".
    QAction *Speichern1 = nullptr, *Speichernunter1 = nullptr, *Neu1 = nullptr, *Neu2 = nullptr;
    // File menu item "Öffnen...".
    QAction *ffnen1 = nullptr;
    // "Reset" of all settings.
    QToolButton *SpeedButton3 = nullptr;
    // Geometry panel: angle unit toggle, "Zahlen" (number spacing) and "Ursprung verschieben".
    QToolButton *Bog2 = nullptr, *SpeedZahl = nullptr, *Ursprungbutton = nullptr;
    // 3D axis options "negativ" and "auch <0"; "Foto mit" of the photo row.
    QCheckBox *CBnegativ = nullptr, *CBNull = nullptr, *CheckBox2 = nullptr;
    // Data set tabs and page tabs of the data panel.
    QTabBar *TabSet2 = nullptr, *PageControl2 = nullptr;
    // Designer tree navigation edits (taken over by the designer page).
    QLineEdit *Edit17 = nullptr, *Edit18 = nullptr;
    // Fractal formula list; point shape and data-set size of the data panel.
    QComboBox *ComboBox3 = nullptr, *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    // Histogram and bar chart shape of the data panel.
    QComboBox *ComboBox7 = nullptr;
    // Snap to points in the coordinate system.
    QSlider *TrackBar3 = nullptr;
    // True while a document opens in the Raummodul tab: the 3D module does not draw.
    bool oeffnen3dmode = false;
    // Set while the failure path of a reader resets: the reset then never opens the template.
    bool vorlageGesperrt = false;

    // Controls (objectName = member name).
    TModulTabSet *TabSet1 = nullptr;
    // Status bar: module and page (0), tool number (1).
    TStatusleiste *StatusBar1 = nullptr;
    // Main menu bar, shown only when the option asks for it.
    QMenuBar *MainMenu = nullptr;
    // "sin" key of the formula keyboard (its height sets the status bar's).
    QPushButton *Bsin = nullptr;
    // Row below the kind tabs of the function panel.
    QFrame *PanelZei = nullptr;
    // Input panel of the function module.
    QFrame *Panel1 = nullptr;
    // The input panels of the other modules and the tool bar under them.
    QFrame *Panel2 = nullptr, *Panel4 = nullptr, *Panel4_2 = nullptr;
    // Input panels of stochastics and data; the tool bar under the panels.
    QFrame *PanelStoch = nullptr, *PanelDaten = nullptr, *CoolBar1 = nullptr;
    // " Formel " group: the family parameters with tabs, slider and animation.
    QGroupBox *GroupBox67 = nullptr;
    // Tabs of the family parameters.
    QTabBar *TabSetV = nullptr;
    // Kind tabs of the function panel (Cartesian, polar, parametric, plot, formula).
    QTabBar *TabControl3 = nullptr;
    // Geometry I / II tabs of the geometry panel.
    QTabBar *TabControl5 = nullptr;
    // Page tabs of the stochastics panel.
    QTabBar *PageControlStochU1 = nullptr;
    // Data grid of the data panel.
    TDatengitter *StringGrid1 = nullptr;
    // Equation of the current row.
    QLineEdit *Edit1 = nullptr;
    // Heading of the grid's x column.
    QLineEdit *EditxTab = nullptr;
    // Heading of the grid's y column.
    QLineEdit *EdityTab = nullptr;
    // Quality of the curve fit (1 = optimal).
    QLineEdit *EditQualitaet = nullptr;
    // Term of the curve fit.
    QLineEdit *EditNaeh = nullptr;
    // Name of the current data set.
    QLineEdit *DatEdit = nullptr;
    // Preview picture of the fractal panel.
    QLabel *Box = nullptr;
    // Unit caption "cm" of the data panel.
    QLabel *Label265 = nullptr;
    // "3D" kind button: Cartesian coordinates in the 3D view.
    QToolButton *ksid4 = nullptr;
    // Angle unit toggle RAD / DEG.
    QToolButton *Bog = nullptr;
    // Function panel slider (first row, left).
    QSlider *TrackBar1 = nullptr;
    // Function panel slider (first row, right).
    QSlider *TrackBar2 = nullptr;
    // Function panel slider (second row, left).
    QSlider *TrackBar4 = nullptr;
    // Function panel slider (second row, right).
    QSlider *TrackBar5 = nullptr;
    // Slider of the family parameter's current value.
    QSlider *TrackBar6 = nullptr;
    // Position mark: PanelZei starts below it.
    TFormShape *ShapeMerk1 = nullptr;
    // Colour fields ("Farbe ändern") of the function panel.
    TFormShape *Shape1 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape5 = nullptr;
    // More colour fields ("Farbe ändern") of the function panel.
    TFormShape *Shape14 = nullptr, *Shape15 = nullptr, *Shape18 = nullptr;
    // Colour scale of the first space-module surface: start, middle, end.
    TFormShape *ShapeStart = nullptr, *ShapeMittig = nullptr, *ShapeEnd = nullptr;
    // Fourth colour of the first scale; start and middle of the second.
    TFormShape *Shape4Farb = nullptr, *ShapeStart2 = nullptr, *ShapeMittig2 = nullptr;
    // End and fourth colour of the second scale; start of the third.
    TFormShape *ShapeEnd2 = nullptr, *Shape4farb2 = nullptr, *ShapeStart3 = nullptr;
    // Middle, end and fourth colour of the third scale.
    TFormShape *ShapeMittig3 = nullptr, *ShapeEnd3 = nullptr, *Shape4Farb3 = nullptr;
    // Start, middle and end of the fourth scale.
    TFormShape *ShapeStart4 = nullptr, *ShapeMittig4 = nullptr, *ShapeEnd4 = nullptr;
    // Fourth colour of the fourth scale.
    TFormShape *Shape4Farb4 = nullptr;

    // Menu items of the main menu (objectName = member name).
    QMenu *Einstellungen1 = nullptr;
    // Unit item "1 cm".
    QAction *cm = nullptr;
    // Unit item "1/2 inch".
    QAction *inch = nullptr;
    // Magnifies the view to 125%.
    QAction *Anzeige1 = nullptr;
    // "Projekt beim nächsten Start fortsetzen".
    QAction *ProStart = nullptr;
    // The program's system sounds on or off.
    QAction *Sound1 = nullptr;
    // "Grafikfenster folgt Hauptfenster" in the main menu.
    QAction *Grafikfenster1 = nullptr;
    // "Grafikfenster folgt Hauptfenster" in the settings popup.
    QAction *Grafikfenster2 = nullptr;

    // Options, help links and exit (main_window_options.cpp).
    void ErzeugeOptionen();
    void WendeOptionenAn();
    void SpeichereEinstellung();
    void Sound1Click(QObject *Sender = nullptr);
    void SoundButtonClick(QObject *Sender = nullptr);
    void Anzeige1Click(QObject *Sender = nullptr);
    void GroesserButtonClick(QObject *Sender = nullptr);
    void Touch1Click(QObject *Sender = nullptr);
    // The tree pages' hint how the node menu opens, by the touch mode (after every labelling).
    void SetzeTouchHinweis(bool touch);
    void ransparenzderZubehrfenster1Click(QObject *Sender = nullptr);
    void cmClick(QObject *Sender);
    void ProStartClick(QObject *Sender = nullptr);
    void BeDiClick(QObject *Sender = nullptr);
    void Geodreieck1Click(QObject *Sender = nullptr);
    void Interaktiv1Click(QObject *Sender = nullptr);
    void EigeneVorlagefrStartundReset1Click(QObject *Sender = nullptr);
    void EinstButtonclick(QObject *Sender = nullptr);
    void SpeedButtonHilfeClick(QObject *Sender = nullptr);
    void Hotkeys2Click(QObject *Sender = nullptr);
    // "Info...": the about box, modal.
    void ber1Click(QObject *Sender = nullptr);
    // Associates the document extensions with the program for the current user.
    void Endungen1Click(QObject *Sender = nullptr);
    void Kopieren1Click(QObject *Sender = nullptr);
    void Altastensteuerung1Click(QObject *Sender = nullptr);
    void Update1Click(QObject *Sender = nullptr);
    void TotalresetClick(QObject *Sender = nullptr);
    void Inhalt1Click(QObject *Sender);
    void SpeedButtonyoutubeClick(QObject *Sender = nullptr);
    void SpeedButton155Click(QObject *Sender = nullptr);
    // The close handler: returns whether the program may end.
    bool FormClose();

    // Language switch (main_window_language.cpp): the items deutsch1, english1 and the hidden
    // franzsisch1 of the settings popup and their twins Altdeutsch1, Altenglish1 of the main
    // menu, created when missing; the check marks follow a `Sprache` value.
    void ErzeugeSprachmenue();
    // The main menu bar's settings menu: its own items ("Alt...") that act and are checked as
    // their twins of the settings popup.
    void ErzeugeMenueleistenzwillinge();
    void SetzeSprachhaken(int sprache);
    void deutsch1Click(QObject *Sender = nullptr);
    void english1Click(QObject *Sender = nullptr);
    // Module switch (module_switch.cpp): brings every control of both windows in line with the
    // module TabSet1 shows; idempotent. Runs whenever the tab index changes.
    void TabSet1Click(QObject *Sender = nullptr);
    // Builds everything the module TabSet1 shows, as the release of its tab does, without the
    // start tab and the reset question: the switch, the fractal type or the redraw, the touch
    // panel. Every way into a module ends here (a tab, a document, an example of another module).
    void ZeigeModul(QObject *Sender = nullptr);
    // A way into `modul` from the program (an example or a show step of another module, a tool
    // of the menu, the start module): the tab of both windows on it, then ZeigeModul, as a
    // click on its tab and the release do. Shown already, it changes nothing.
    void BetreteModul(int modul, QObject *Sender = nullptr);
    // The tab set's mouse-up: ZeigeModul, the start tab saved, the reset question.
    void TabSet1MouseUp(QObject *Sender = nullptr);
    // Unchecks the tool and module entries of the "Interaktiv" menu.
    void Hakenweg();
    // The entries of the hidden "Modus" menu.
    void Funktionen1Click(QObject *Sender = nullptr);
    void Geometrie2Click(QObject *Sender = nullptr);
    void Geometrie1Click(QObject *Sender = nullptr);
    // The module the geometry entries of the "Interaktiv" menu work in: "Stochastik",
    // "Geometrie" and "3D Geometrie" keep theirs, any other module gives "Geometrie".
    int GibMenueModul() const;
    // Caption and hint of the graph window's point tool button for the module.
    void SetzePunktButton();
    // The geometry variant tabs of both windows for the module.
    void SetzeGeometrieTabs();
    // Status panel 0 of the "Raummodul" with its page.
    void SetzeRaummodulStatus();

    // Status bar (graph_window_status.cpp): the one panel in the module's tab colour, and the
    // prompt refreshed while the mouse moves over the window.
    void RichteStatusleisteEin();
    void StatusBar1DrawPanel(TCanvas &Canvas, int Panel, const TRect &Rect);
    void FormMouseMove();

    // Keyboard commands (window_hotkeys.cpp). The key handler runs the tables of
    // windows/hotkey_table.h on a virtual-key code; true when it ran a command or swallowed the
    // key (Key is 0 then), so the key goes no further.
    bool FormKeyDown(QObject *Sender, int &Key, TUmschaltung Shift);
    // One entry of the tables, for this window or the graph window; false when it did nothing.
    bool FuehreTastenaktionAus(bool grafikfenster, const TTastenaktion &aktion, QObject *Sender);
    // The hidden menu "Hotkeys" with the row items F11 .. F91, and the key preview of both
    // windows.
    void ErzeugeHotkeys();
    // Row n: the row selector, then the caret at the end of the function edit.
    void WaehleZeilentaste(int zeile, QObject *Sender);
    // Popups of the settings and help buttons.
    QMenu *PopupMenuEinstell = nullptr, *PopupMenuHilfe = nullptr;
    // Settings items: hide exit dialog, touch mode, set square and compass, interactive sidebar.
    QAction *BeDi = nullptr, *Touch1 = nullptr, *Geodreieck1 = nullptr, *Interaktiv1 = nullptr;
    // Settings items: own start template, transparency of the accessory windows.
    QAction *EigeneVorlagefrStartundReset1 = nullptr, *ransparenzderZubehrfenster1 = nullptr;
    // Help items: web help and the total reset.
    QAction *Inhalt1 = nullptr, *Totalreset = nullptr;
    // Tool bar buttons: settings, help, sound.
    QToolButton *EinstButton = nullptr, *SpeedButtonHilfe = nullptr, *SoundButton = nullptr;
    // View 100% / 125%, web help of the function panel and help of the data panel.
    QToolButton *GroesserButton = nullptr, *SpeedButtonyoutube = nullptr, *SpeedButton155 = nullptr;

    // --- commands of the main window (main_window_commands.cpp) ---
    void ErzeugeBefehle();
    // The window menu's switches "Graphen", "Wertetabelle (Funktionen)" and "Infotabelle Fraktale".
    void ErzeugeFenstermenue();
    // The "Interaktiv" entries: module and tool of the graph window for the entry (Sender).
    void I1Click(QObject *Sender);
    // Print and export: they choose what the print and copy dialogs offer and open them.
    void SpeedButton1Click(QObject *Sender = nullptr);
    void Drucken1Click(QObject *Sender = nullptr);
    void SpeedButton2Click(QObject *Sender = nullptr); // opens the copy dialog for the drawing
    void Exportieren1Click(QObject *Sender = nullptr);
    void GraphenalsBitmap1Click(QObject *Sender = nullptr);
    void GraphenalsMetadatei1Click(QObject *Sender = nullptr);
    void WertetabelleinZwischenablage1Click(QObject *Sender = nullptr);
    void WertetabelleanExcel1Click(QObject *Sender = nullptr);
    void WertetabelleanWord1Click(QObject *Sender = nullptr);
    void SpeedButton18Click(QObject *Sender = nullptr);
    // F10 and the copy items: the fractal picture to the clipboard (switches to "Fraktale").
    void FraktalbildalsBitmap1Click(QObject *Sender = nullptr);
    // "2D" of the function, data and stochastics panels: the graph window's 2D objects menu.
    void ZweiDButtonClick(QObject *Sender = nullptr);
    // The colour buttons of the regression page and the family panel: the current row's colour.
    void SpeedButton137Click(QObject *Sender = nullptr);
    // Help items that open the address in their hint; neu3a only while it has one.
    void neu3aClick(QObject *Sender = nullptr);
    void ExperimentierenmitGraphen2Click(QObject *Sender = nullptr);
    // Exit, window toggles, the table button and the tool-dialog buttons.
    void Beenden1Click(QObject *Sender = nullptr);
    void Wertetabelle1Click(QObject *Sender = nullptr);
    void Graphen1Click(QObject *Sender = nullptr);
    // "Infotabelle Fraktale" of the window menu: shows the fractal info table with its mark, or
    // hides it and clears the mark.
    void Fraktale1Click(QObject *Sender = nullptr);
    void SpeedButton4Click(QObject *Sender = nullptr);  // shows or hides the table of the module
    void SpeedButton9Click(QObject *Sender = nullptr);  // shows or hides the areas dialog
    void SpeedButton10Click(QObject *Sender = nullptr); // shows or hides the points dialog
    void SpeedButton11Click(QObject *Sender = nullptr);
    void SpeedButton12Click(QObject *Sender = nullptr);
    void SpeedButton13Click(QObject *Sender = nullptr);
    // "Datei": the graph window's file menu under the button.
    void SpeedButton14Click(QObject *Sender = nullptr);
    // "Datei" button.
    QToolButton *SpeedButton14 = nullptr;
    // Export and poster (module "Fraktale") of the toolbar.
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton18 = nullptr;
    // The example menu PopupMenu2 below the examples button (main_window_examples.cpp).
    void SpeedButton16Click(QObject *Sender = nullptr);
    void ErzeugeBeispielknopf();
    // "Beispiele" button.
    QToolButton *SpeedButton16 = nullptr;
    // Opens a menu below a toolbar button with the menu-button behaviour: the button held down,
    // the function edit focused before and after, the 3D views turning again afterwards.
    // With obenRechts the menu opens at the upper right corner and the edit is left alone.
    void OeffneMenueknopf(QToolButton *knopf, QMenu *menue, bool obenRechts = false);
    // "Senkrechte" and "Flächen" of the function panel: open the vertical-lines and areas dialogs.
    QToolButton *SpeedButton11 = nullptr, *SpeedButton9 = nullptr;
    // "Tabelle": the value table (or the info table of the geometry and fractal modules).
    QToolButton *SpeedButton4 = nullptr;
    // The next export opens the copy dialog on its page "Speichern der Grafik".
    bool Speicherseitezeigen = false;

    // Fields.
    bool oeffnenmodus = false, MerkArow = false, beispielformel = false;
    // Write guards: family parameters, test page p and alpha, distribution p.
    bool verhindereaendern = false, schreibp = false, schreibalf = false, schreibp1 = false;
    // Guards while code writes the normal-distribution values and the tab sets 5 and 3.
    bool schreibnorm = false, schreibtabset5 = false, schreibtabset3 = false;
    // Family slider and edit echo guards; designer blink timer state.
    bool tracksendet = false, editsendet = false, Timer2laeuft = false, Timer2mach = false;
    // Urn tree layout pending; spline tab guard; guard of the space module's mirrored options.
    bool AktualBaummwaag = false, Schaltesplinetab = false, wechsel = false;
    // Set while a document opens, a 3D example loads, and resizing is to be skipped.
    bool oeffnenmode = false, beispiel3dmode = false, sizeueberspringen = false;
    // Fractal preview from the cache, colour choice running, fractal example choice running.
    bool boxarrayverwenden = false, farbwahl = false, beispielwahl = false;
    // Which of the six example hint arrows blink.
    bool blink1 = false, blink2 = false, blink3 = false, blink4 = false, blink5 = false,
         blink6 = false;
    // Windows may grow (menu bar); an example loads; value table flag; "Ja" to the last question.
    bool vergroesserbar = false, beispielmode = false, wertetab = false, AntwortJa = false;
    // Created; data redraw allowed; keyboard writes into Edit1 (not Edit1p); fractal preview drawn.
    bool gestartet = true, aendereZeichne = true, edit1gek = true, boxzeichnen = true;
    // The first reset of the start-up is still to come.
    bool resetStart = true;
    // The main window was placed enlarged for a large work area.
    bool vergroessert = false;
    // The system is Windows 10 or later (docking offset); never on this platform.
    bool istwin10 = false;
    // Abort request polled by a running fractal computation.
    bool stop = false;
    // The stop of a print, copy or export drawing: only their own stop buttons set it (a
    // relayout, a preview or a redraw that sets `stop` meanwhile leaves them running).
    bool ausgabestopp = false;
    // Previous stochastics page; blink ticks counted so far.
    int altertab = 0, blinki = 0;
    // Module shown before the current one.
    int oldtab = 3;
    // Blink ticks until the hint arrows stop.
    int Zeitblink = 10;
    // Kept slider position (-1: none).
    double spos = -1.0;
    // Fitted term and its text for the fit display.
    QString fukstr, naehstr;
    // The preview cache of the fractal drawings, [column][row]: the smoothed count or the
    // Lyapunov exponent, and the final |z|^2 of the points that stay.
    QVector<QVector<double>> boxarray, Radiusarray;

protected:
    void moveEvent(QMoveEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Closing the main window ends the program (FormClose may keep it open).
    void closeEvent(QCloseEvent *event) override;

private:
    // The degree rule of the term evaluator: the angle button Bog and the module tab.
    bool AngleButtonDown() const override;
    int ModuleTabIndex() const override;

    void ErzeugeSteuerelemente();
    void ErzeugeMenue();
    void ErzeugeFunktionen();
    void ErzeugeFunktionsfeld();
    // The "Interaktiv" and hidden "Modus" menus and the tab set's switch handlers.
    void ErzeugeModulmenues();
};

// The main window; set while it is created, before its creation handler runs.
extern TForm1 *Form1;

// The function rows (Funktionszeilen, AktuelleFunktion, Funktionsnummer) and the scratch
// objects TermFunktion, Prueffunktion, Zweitfunktion live in functions/function_rows.h.

// Iteration function objects created with the main window.
extern TFunktion *FunktionXneu, *FunktionYneu, *FunktionXneuPruef, *FunktionYneuPruef;
extern TFunktion *FunktionLjapF, *FunktionLjapG;

// Gives every function object the state of a fresh program: the thirteen rows empty (row 13 the
// constant "f(x) = 0"), the scratch objects cleared, the iteration formulas those of the
// Mandelbrot map. Nothing while the main window has not created them yet.
void SetzeFunktionenFrisch();

// The parser of the fractal iteration formula.
extern TCQParser *Fraktalparser;

// Fractal palette ($00BBGGRR, outer colours 0..6, inner 7..13) and colour modes.
extern std::array<unsigned, 14> Fraktalfarben;
extern int FarbmodusAussen, FarbmodusInnen;

// The next picture export goes to a file / as a bitmap.
extern bool ExportAlsDatei, ExportAlsBmp;
// A designer tree node has been copied.
extern bool KnotenDesignKopiert;
