// Typed services: the routines that one part of the program calls in another. Each part that
// owns a routine installs it once at start (`Dienste().SetzeZurueckBinomial = ...`); callers run it
// through `Rufe`, which skips a routine whose part is not there. The list below is the one place
// that declares them: the member name, its signature, the routine it stands for and the part
// (source folder) that provides it.
#pragma once

// The service signatures use these types only by reference or pointer, so a declaration is enough
// here and the header needs none of their headers. Code that creates such an object or reads its
// members has to include the full definition itself, on the calling side as well as in the part
// that installs the service.
class QImage;
class QObject;
class QPoint;
// Passed by const reference to DruckDlg_Zeige: the caller fills the request, and the service can
// read it but reports nothing back through it.
struct TDruckauftrag;
struct TExportauftrag;
struct THistogrammUebernahme;
// Graphik_LiesRaumeinstellungen takes this by non-const reference and returns void, so whatever it
// has to tell the caller goes into the caller's own object.
struct TRaumEinstellungen;
struct TZeichenkontext;

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <utility>

// A node of the designer tree: stage and number, {-1, -1} for none.
using TKnotenposition = std::pair<int, int>;

// X is the name of another macro, which the list applies to each entry; this is how one list
// yields both the fields of TDienste and the rows of DienstListe, and why an entry added or
// renamed here changes both together. Every line but the last must end in a backslash. A comma
// splits macro arguments unless round brackets enclose it: void(int art, int slot) stays one
// argument, but a return type written std::pair<int, int> would be cut in two, which the alias
// TKnotenposition avoids.
#define SCHULMATHE_DIENSTE(X) \
    X(beschriften, void(), "TFormOeffne.beschriften: every window labelled from the label lists", "shell") \
    X(BeschrifteFenster, void(const QString &klasse), "the label lists' items of one window created late", "shell") \
    X(SetzeModulbeschriftungen, void(), "the captions the current module gives the buttons the label lists name (\" 3D\" in the 3D geometry)", "windows") \
    X(buttonsanpassen, void(), "TForm1.buttonsanpassen", "windows") \
    X(Graphik_Blasen, void(), "TGraphik.Blasen", "windows") \
    X(Graphik_Statusanzeige, void(), "TGraphik.Statusanzeige", "windows") \
    X(Graphik_vergroessere, void(), "TGraphik.vergroessere", "windows") \
    X(Uebersicht_Dlg_stab, QString(int), "TUebersicht_Dlg.stab", "functions") \
    X(Uebersicht_Dlg_zeichneneu, void(), "TUebersicht_Dlg.zeichneneu", "functions") \
    X(Uebersicht_Dlg_zeigeEditsundlabels, void(), "TUebersicht_Dlg.zeigeEditsundlabels", "functions") \
    X(Uebersicht_Dlg_ZeigeEditp, void(), "TUebersicht_Dlg.ZeigeEditp", "functions") \
    X(Formel_Dlg_UebernimmPanel, void(), "TFormel_Dlg: the main window's parameter panel copied into the dialog", "functions") \
    X(TraceParam_Anpassen, void(), "TTraceParam: shown, placed or hidden for the current row", "functions") \
    X(Graphik_AktualisiereVorschau, void(), "TGraphik.PaintBox1MouseMove at the pointer: the construction preview", "windows") \
    X(ZeigeHauptmenueleiste, void(bool an), "TForm1.ZeigeHauptmenuleiste1Click: the main menu bar attached or detached", "windows") \
    X(Graphik_Assistentantwort, void(QObject *Sender, bool ja), "TAssistentFenster.JaButtonClick/NeinButtonClick: the graph window's side of the answer", "windows") \
    X(TraceParam_SpinButton1UpClick, void(), "TTraceParam.SpinButton1UpClick", "functions") \
    X(TraceParam_SpinButton1DownClick, void(), "TTraceParam.SpinButton1DownClick", "functions") \
    X(BeschriftungDlg_SpeedButton100Click, void(), "TBeschriftungDlg.SpeedButton100Click", "windows") \
    X(BeschriftungDlg_TabControl1Change, void(), "TBeschriftungDlg.TabControl1Change", "windows") \
    X(BeschriftungDlg_zeigeBeschr, void(), "TBeschriftungDlg.zeigeBeschr", "windows") \
    X(Bogaktualisieren, void(), "TForm1.Bogaktualisieren", "windows") \
    X(Graphik_TracebuttonClick, void(), "TGraphik.TracebuttonClick", "functions") \
    X(DreieckDlg_anzeige, void(), "TDreieckDlg.anzeige", "geometry2d") \
    X(DreieckDlg_SpeedButton100Click, void(), "TDreieckDlg.SpeedButton100Click", "geometry2d") \
    X(Geraden2Dlg_SpeedButton100Click, void(), "TGeraden2Dlg.SpeedButton100Click", "geometry2d") \
    X(KreisbogenDlg_SpeedButton100Click, void(), "TKreisbogenDlg.SpeedButton100Click", "geometry2d") \
    X(Kreise2dlg_SpeedButton100Click, void(), "TKreise2dlg.SpeedButton100Click", "geometry2d") \
    X(PunkteDlg_SpeedButton100Click, void(), "TPunkteDlg.SpeedButton100Click", "geometry2d") \
    X(PunkteDlg_zeigePunk, void(), "TPunkteDlg.zeigePunk", "geometry2d") \
    X(Strahl2Dlg_SpeedButton100Click, void(), "TStrahl2Dlg.SpeedButton100Click", "geometry2d") \
    X(Strecken2Dlg_SpeedButton100Click, void(), "TStrecken2Dlg.SpeedButton100Click", "geometry2d") \
    X(Vektor2Dlg_SpeedButton100Click, void(), "TVektor2Dlg.SpeedButton100Click", "geometry2d") \
    X(VieleckDlg_anzeige, void(), "TVieleckDlg.anzeige", "geometry2d") \
    X(VieleckDlg_SpeedButton100Click, void(), "TVieleckDlg.SpeedButton100Click", "geometry2d") \
    X(ViereckDlg_anzeige, void(), "TViereckDlg.anzeige", "geometry2d") \
    X(ViereckDlg_SpeedButton100Click, void(), "TViereckDlg.SpeedButton100Click", "geometry2d") \
    X(WinkelDlg_SpeedButton100Click, void(), "TWinkelDlg.SpeedButton100Click", "geometry2d") \
    X(Graphik_JaButtonClick, void(QObject *), "TGraphik.JaButtonClick", "geometry2d") \
    X(Graphik_ErzeugeWerkzeuge, void(), "TGraphik: the construction-tool controls of the graph window", "geometry2d") \
    X(Graphik_ZeichneEingabekasten, void(), "TGraphik.modeanzeige: the active tool's prompt box on Bildschirmbitmap", "geometry2d") \
    X(BaumknotenBeiPunkt, TKnotenposition(const QPoint &), "TGraphik: the designer tree's node (stage, number) under a paint-box point", "stochastics") \
    X(Graphik_NeinButtonClick, void(QObject *), "TGraphik.NeinButtonClick", "geometry2d") \
    X(ErzeugeRaumachsenfelder, void(), "TForm1 and TGraphik: the coordinate-system controls of the 3D geometry view", "geometry3d") \
    X(PasseRaumachsenfelderAn, void(), "TForm1.TabSet1Click: the 3D coordinate-system controls of the module shown", "geometry3d") \
    X(Graphik_LiesRaumeinstellungen, void(TRaumEinstellungen &), "TGraphik: what the 3D geometry view reads of both windows", "geometry3d") \
    X(ZeigeRaumachsenoptionen, void(), "TForm1.oeffne: the 3D axis buttons and options from the document", "geometry3d") \
    X(SetzeZurueckRaumachsen, void(), "TForm1.SpeedButton3Click: the 3D axis options back to their start", "geometry3d") \
    X(Zeichne3DGeometrie, void(TZeichenkontext &), "the document painter's section of the 3D geometry view", "geometry3d") \
    X(Dreieck3DDlg_ComboBox2Change, void(), "TDreieck3DDlg.ComboBox2Change", "geometry3d") \
    X(Dreieck3DDlg_SpeedButton100Click, void(), "TDreieck3DDlg.SpeedButton100Click", "geometry3d") \
    X(Dreieck3DDlg_zeige, void(), "TDreieck3DDlg.zeige", "geometry3d") \
    X(FlaechenDlg_ZeigeFlae, void(), "TFlaechenDlg.ZeigeFlae", "functions") \
    X(SenkrechteDlg_zeigeSenk, void(), "TSenkrechteDlg.zeigeSenk", "functions") \
    X(SenkrechteDlg_Seite, int(), "TSenkrechteDlg.TabControl1.TabIndex: the page of the vertical-lines dialog (0 or 1)", "functions") \
    X(FlaechenW_SpeedButton2Click, void(), "TFlaechenW.SpeedButton2Click", "geometry3d") \
    X(FlaechenW_RadioGroup1Click, void(), "TFlaechenW.RadioGroup1Click: loads the chosen planar slot", "geometry3d") \
    X(TabControl5Change, void(), "TForm1.TabControl5Change", "geometry3d") \
    X(Form39_loesche, void(), "TForm39.loesche", "geometry3d") \
    X(Geraden3DDlg_SpeedButton100Click, void(), "TGeraden3DDlg.SpeedButton100Click", "geometry3d") \
    X(KoerperW_SpeedButton2Click, void(), "TKoerperW.SpeedButton2Click", "geometry3d") \
    X(KoerperW_ComboBox1Change, void(), "TKoerperW.ComboBox1Change", "geometry3d") \
    X(Normalenformular_loesche, void(), "TNormalenformular.loesche", "geometry3d") \
    X(Parameterformular_loesche, void(), "TParameterformular.loesche", "geometry3d") \
    X(Punkte3DDlg_SpeedButton100Click, void(), "TPunkte3DDlg.SpeedButton100Click", "geometry3d") \
    X(Punkte3DDlg_zeigepunk, void(), "TPunkte3DDlg.zeigepunk", "geometry3d") \
    X(ZeigeRaumkonstruktion, void(int art, int slot), "TGraphik.PaintBoxClick_Links_23: a 3D point (art -1) or figure (art 0..3) just made, shown in its dialog", "geometry3d") \
    X(Strahl3DDlg_SpeedButton100Click, void(), "TStrahl3DDlg.SpeedButton100Click", "geometry3d") \
    X(Strecken3DDlg_SpeedButton100Click, void(), "TStrecken3DDlg.SpeedButton100Click", "geometry3d") \
    X(Vektor3DDlg_SpeedButton100Click, void(), "TVektor3DDlg.SpeedButton100Click", "geometry3d") \
    X(SetzeRaumbeispielLorenz, void(), "SetzeRaumbeispielLorenz", "space") \
    X(SetzeRaumbeispielPickover1, void(), "SetzeRaumbeispielPickover1", "space") \
    X(SetzeRaumbeispielQuadrat, void(), "SetzeRaumbeispielQuadrat", "space") \
    X(SetzeRaumbeispielVivianiKurve, void(), "SetzeRaumbeispielVivianiKurve", "space") \
    X(SetzeZurueckRaumansicht, void(), "SetzeZurueckRaumansicht", "space") \
    X(UebersetzeRaumbeispieltitel, void(const QStringList &vorher), "the shown 3D examples' captions that still read as written with the language list vorher take the active language", "space") \
    X(ZeigeRaumseite, void(int art), "the graph window's 3D caption, the floating 3D windows and the status bar follow kind page art", "space") \
    X(uebertrageFunktion, void(), "TForm1.uebertrageFunktion", "space") \
    X(uebertragePlot3dSpeicher, void(), "TForm1.uebertragePlot3dSpeicher", "space") \
    X(uebertragePlot3dSpeicher2, void(), "TForm1.uebertragePlot3dSpeicher2", "space") \
    X(Plot3dSpeicherAusAnsicht, void(), "save snapshot: the surface plot into Plot3dSpeicher", "space") \
    X(Plot3dSpeicher2AusAnsicht, void(bool mitNamenUndFarben), "save snapshot: the 3D viewer into Plot3dSpeicher2 (the resume and template writers leave out its axis names and colours)", "space") \
    X(Graphik_erzeugeGitter, void(), "TGraphik.erzeugeGitter", "space") \
    X(Graphik_TrackBarZhochChange, void(), "TGraphik.TrackBarZhochChange", "space") \
    X(ZeichneRaummodul, void(), "ZeichneRaummodul", "space") \
    X(OrdneRaumleiste, void(), "the rows of the 3D module's box panel laid out again at the interface scale (once it is built)", "space") \
    X(ZeigeBlickwinkel, void(), "ZeigeBlickwinkel(TGraphik.Rot3D1): the viewer's view angles in the graph window", "space") \
    X(Edit64Change, void(), "TForm1.Edit64Change", "stochastics") \
    X(PageControlStochU1Change, void(), "TForm1.PageControlStochU1Change for a page the program chose (no reset question)", "stochastics") \
    X(SpeedButton121Click, void(), "TForm1.SpeedButton121Click", "data") \
    X(ZeichneBitmapForm1, void(), "TForm1.ZeichneBitmapForm1", "data") \
    X(ZeichnePunkteForm1, void(), "TForm1.ZeichnePunkteForm1", "data") \
    X(StringGrid1KeyUp, void(), "TForm1.StringGrid1KeyUp", "data") \
    X(StringGrid1SelectCell, void(), "TForm1.StringGrid1SelectCell: the data grid's numbers written with the current decimal separator", "data") \
    X(SpiegeleZeilenbereich, void(), "the data module's twins of the row's domain and line style (regression page and TSplineDlg)", "data") \
    X(EntferneLetztenMesswert, bool(int satz), "TGraphik.PaintBoxClick_Rechts: the last measured value of data set satz taken back", "data") \
    X(UebernehmeHistogramme, void(const THistogrammUebernahme &), "TUebernahmeDlg.SpeedButton126Click: the data sets A and B, the grids and the display of the transfer", "data") \
    X(ErzeugeDatenpanel, void(), "TForm1.ErzeugeDatenpanel", "data") \
    X(ErzeugeGrafikDatenknoepfe, void(), "TGraphik: the data page's buttons of the graph window", "data") \
    X(ErzeugeGeometriepanel, void(), "TForm1: the geometry panel's groups and list buttons", "geometry2d") \
    X(ZeigeDatensatz, void(), "TForm1.ZeigeDatensatz", "data") \
    X(LeereLogistikdialog, void(), "TLogiDlg: the six edits and the labels of the maximum and of S show \"---\" (the Reset)", "data") \
    X(FuegeMesswertHinzu, bool(const QString &x, const QString &y), "TGraphik.PaintBoxClick_Links_23: a measured value into the current data set while the data page shows its grid (false: it does not)", "data") \
    X(AktualisiereBaum2, void(), "TForm1.AktualisiereBaum2", "stochastics") \
    X(AktualisiereBaumdiagramm, void(), "TForm1.AktualisiereBaumdiagramm", "stochastics") \
    X(AktualisiereBinomial, void(), "TForm1.AktualisiereBinomial", "stochastics") \
    X(BerechneBinomial, void(), "TForm1.BerechneBinomial", "stochastics") \
    X(beschrifteNaeherung, void(), "TForm1.beschrifteNaeherung", "stochastics") \
    X(SetzeZurueckBaum2, void(), "TForm1.SetzeZurueckBaum2", "stochastics") \
    X(Graphik_KnotenLoeschtaste, bool(int x, int y), "TGraphik.FormKeyDown: the Delete key on a node of the designer tree", "stochastics") \
    X(SetzeZurueckBaumdiagramm, void(), "TForm1.SetzeZurueckBaumdiagramm", "stochastics") \
    X(SetzeZurueckBinomial, void(), "TForm1.SetzeZurueckBinomial", "stochastics") \
    X(SetzeZurueckVerteilungsseiten, void(), "TForm1.SetzeZurueckBinomial(2, 3, 4)", "stochastics") \
    X(AktualisiereAchsen, void(), "TForm1.AktualisiereAchsen", "stochastics") \
    X(bl, void(), "TForm1.bl", "fractals") \
    X(FraktalInit, void(int nummer, bool vergroessert), "FraktalInit: the start values of fractal example nummer", "fractals") \
    X(EinmalZeichnen, void(), "TForm1.EinmalZeichnen", "fractals") \
    X(StoppeFraktalzeichnung, void(), "TGraphik.StopButtonClick: the one stop of the fractal drawings, for the stop buttons of other windows", "fractals") \
    X(PasseVorschaugroessenAn, void(), "the fractal previews refitted to the proportion of the axes and centred, the full-screen fractal panel placed anew", "fractals") \
    X(ZeichneJuliaVorschau, void(), "TForm1.ZeichnenFraktale of the Julia set into the preview box of the layout shown", "fractals") \
    X(FraktalUpdate, void(), "TForm1.FraktalUpdate", "fractals") \
    X(TabControl1Change, void(), "TForm1.TabControl1Change", "fractals") \
    X(WaehleFraktaltyp, void(int typ), "TForm1.TabControl1.TabIndex := typ (0 Mandelbrot, 1 Julia, 2 Ljapunow), then TForm1.TabControl1Change; the fractal panels are built first", "fractals") \
    X(Graphik_ComboBox5Change, void(), "TGraphik.ComboBox5Change", "fractals") \
    X(Graphik_ComboBox6Change, void(), "TGraphik.ComboBox6Change", "fractals") \
    X(Form36_beschriftung, void(), "TForm36.beschriftung", "fractals") \
    X(aenderungspeichern, void(), "TForm1.aenderungspeichern", "fractals") \
    X(Form2_Wertetabelle, void(), "TForm2.Wertetabelle", "export") \
    X(Form2_BerechneErgebnis, void(bool ausZweitgleichung), "TForm2: the calculator line for the current row, from the x or the y equation's input", "export") \
    X(Form2_weite, int(), "TForm2.weite: the value table's nominal width", "export") \
    X(Graphik_UrsprungButtonClick, void(), "TGraphik.UrsprungButtonClick", "export") \
    X(beispieleDatenanzeigen, void(), "TForm1.beispiele: regression, spline and logistic displays of row 1 and their data-dialog twins", "data") \
    X(Graphik_WaehleWerkzeug, void(QObject *), "TGraphik.TracebuttonClick(Sender)", "geometry2d") \
    X(Graphik_ZeigeWerkzeug, void(), "the tool buttons, menu checks and dialog buttons of every window show the tool in force, nothing else runs", "geometry2d") \
    X(Graphik_SpeedButton26Click, void(QObject *), "TGraphik.SpeedButton26Click", "fractals") \
    X(ZeigeFraktalmausmodus, void(), "the groups and the preview caption of the fractal mouse mode \"Julia Konstante\" again, while it is on, after a table showed the type's groups", "fractals") \
    X(FraktalmausAusschneiden, void(), "the fractal mouse mode back to \"Ausschneiden\" without drawing; the Julia mode gives back what it hid", "fractals") \
    X(LeereFraktalbild, void(), "a Reset of the user in any module clears the fractal picture to white (with \"sofort neu\" the reset's picture is drawn once the windows are laid out)", "fractals") \
    X(LeereFraktalbildVorDokument, void(), "the open command's Reset clears the fractal picture and preview of the document before and drops the drawing planned for it", "fractals") \
    X(FraktalzeichnungLaeuft, bool(), "a fractal drawing runs or waits to run (the example show's arrows are given free at its end)", "fractals") \
    X(FraktalbildVeraltet, bool(), "the fractal picture is not the one the current settings and picture size give (TGraphik.GraphikResize marks it out of date then)", "fractals") \
    X(ZeichneVeraltetesFraktalbild, void(), "TGraphik.ZeichnenButtonClick with \"sofort neu\" checked, once the windows are laid out, when the picture is out of date (after a document read, back in the module after a Reset made elsewhere, after full screen or a scale switch changed its size)", "fractals") \
    X(FarbRot_uebertrageForm1, void(), "TFarbRot.uebertrageForm1", "space") \
    X(Graphik_TrackbarV2Change, void(), "TGraphik.TrackbarV2Change", "space") \
    X(Graphik_BDruckClick, void(), "TGraphik.BDruckClick", "export") \
    X(Graphik_Button1Click, void(), "TGraphik.Button1Click", "export") \
    X(DruckDlg_Zeige, void(const TDruckauftrag &), "TDruckDlg.ShowModal", "export") \
    X(Form36_Tabelle, QList<QStringList>(), "TForm36.StringGrid1: the fractal info table's cells, row by row", "fractals") \
    X(Form23_Tabelle, QList<QStringList>(), "TForm23.StringGrid1: the geometry info table's cells, row by row", "geometry2d") \
    X(SendeTabelle, void(const QList<QStringList> &zeilen, int ziel), "the table exporters: rows of cells to the clipboard (0), a spreadsheet (1) or a word processor (2)", "export") \
    X(DruckDlg_HakeTabelleAn, void(), "TDruckDlg.CB1 checked before a table window's print", "export") \
    X(ZeichneFraktalbild, void(QImage &bild, const std::function<void(int spalte, int breite)> &fortschritt, bool &fertig), "TForm1.ZeichnenFraktale/ZeichnenLyapunow into the print picture", "fractals") \
    X(KopierDlg_Zeige, void(const TExportauftrag &), "TKopierDlg.ShowModal", "export") \
    X(KopierDlg_WaehleFormat, void(bool bitmap), "TKopierDlg.R1/R3", "export") \
    X(ZeigeWertetabellenExport, void(int art), "TWertetabKopierDlg/TExcelDlg/TWordDlg.Show", "export") \
    X(Form34_Zeige, void(), "TForm34.ShowModal", "fractals") \
    X(ErzeugeBeispielmenue, void(), "TForm1: the example menus and buttons", "functions") \
    X(LadeBeispielNamens, bool(const QString &name, QObject *Sender, bool rahmen), "LadeBeispiel: the example of this name, with the frame of a gallery step when asked", "functions") \
    X(ZeigeLogBeispielmenue, void(QObject *knopf), "TGraphik.SpeedButton165Click: the menu PopupLog", "data") \
    X(ErzeugeFraktalbeispielmenues, void(), "TForm1: the fractal example menus", "fractals") \
    X(ErzeugeRaumbeispielmenue, void(), "TForm1: the 3D module's entries of the example menu", "space")

// Every service as a typed member; an empty function is a service not installed (yet).
struct TDienste
{
// Turns an entry into a field, so Form2_weite with the signature int() becomes
// std::function<int()> Form2_weite. The two text arguments are dropped here and serve only the
// rows of DienstListe. Fields start empty, and calling an empty std::function throws
// std::bad_function_call, so a caller has to test the field or go through Rufe. Rufe accepts void
// signatures only: services that return a value, such as Form2_weite or FraktalbildVeraltet, do
// not match it and have to be tested and called through the field itself.
#define SCHULMATHE_DIENST_FELD(name, signatur, routine, teil) std::function<signatur> name;
    // The fields come out in the order of the list. Since the entry's name becomes a member name,
    // it must be a valid identifier and may occur only once; a second entry of the same name stops
    // the build. A wrong signature at an installing or calling place is likewise found by the
    // compiler, as the field carries the exact type.
    SCHULMATHE_DIENSTE(SCHULMATHE_DIENST_FELD)
#undef SCHULMATHE_DIENST_FELD
};

// A service without arguments, for lists of services run in order.
using TDienstFeld = std::function<void()> TDienste::*;

// The services of this program run.
TDienste &Dienste();

// Runs a service with its arguments; false (and nothing run) when it is not installed. The call
// works on a copy, so a service may replace itself while it runs.
template <typename... Argumente, typename... Werte>
bool Rufe(const std::function<void(Argumente...)> &dienst, Werte &&...werte)
{
    // The parameter types are deduced from the field and the values separately, so a value need
    // not have the exact type, only one that converts: an int literal does for ZeigeRaumseite. A
    // field without parameters is run with no values at all, as in Rufe(Dienste().bl). An absent
    // part is thus an ordinary case and not an error; a caller that depends on the effect has to
    // look at the result.
    if (!dienst)
        return false;
    // Assigning to a field destroys the callable it held, together with everything a lambda
    // captured. Were the field called directly, a service that reinstalls itself would go on
    // running with its captures gone; the copy keeps them alive until the call returns. The new
    // routine takes effect from the next call. The copy also means that changes a mutable lambda
    // makes to values it captured by copy are lost after each call, so lasting state belongs
    // outside the callable or behind a captured reference.
    const std::function<void(Argumente...)> kopie = dienst;
    // Only the callable is copied, not what the caller hands over: forwarding keeps an lvalue an
    // lvalue, so a reference parameter reaches the caller's object. ZeichneFraktalbild can
    // therefore paint into the caller's bild and set its fertig. Such a non-const reference
    // parameter needs a named variable, as a temporary does not bind to it. An exception thrown by
    // the service passes through to the caller.
    kopie(std::forward<Werte>(werte)...);
    // True says that the routine was there and came back, not that it achieved anything; a service
    // with an outcome to report needs a reference parameter or a return value.
    return true;
}

// Runs the service behind a member pointer (for lists of services run in order).
bool Rufe(TDienstFeld dienst);

// One line of the service list, for the test that lists what is installed.
struct TDienstBeschreibung
{
    // Made from the entry's name by the preprocessor, so it cannot drift from the field: the entry
    // bl gives the text "bl".
    const char *name;       // member of TDienste
    // Free text for the reader of the list; no code here looks a service up by it, so rewording it
    // changes no behaviour.
    const char *routine;    // the routine it stands for
    // Also plain text that nothing here checks against the place where the service is really
    // installed; it has to be kept right by hand when a routine moves.
    const char *teil;       // the source folder that provides it
    // Tests this entry's field in the table it is given, at the moment of the call. The rows are
    // built once, yet the answer follows later installations and replacements because no state is
    // stored in them. With Dienste() it reports on the running program, with a freshly made
    // TDienste it gives false. It can be a plain function pointer because the lambda behind it
    // captures nothing.
    bool (*installiert)(const TDienste &);
};

// One row for each entry, in the order of the list. The span owns nothing; it points at a static
// array inside the function, so it stays valid after the call and can be kept or walked
// repeatedly.
std::span<const TDienstBeschreibung> DienstListe();

// Replaces a service for the lifetime of this object and restores the previous one after it
// (tests use it so that no replacement outlives the test).
template <typename Signatur>
class TDienstErsatz
{
public:
    // The exchange puts the replacement into the field and hands back what was there, in one step.
    // An empty replacement is allowed and makes the service count as not installed, which lets a
    // test run the branch where Rufe gives false. The signature has to be written out when a
    // lambda is passed, because it cannot be deduced from one: TDienstErsatz<void()>
    // e(&TDienste::bl, [] {}). The object needs a name, since an unnamed temporary would restore
    // the field at the end of the same statement.
    TDienstErsatz(std::function<Signatur> TDienste::*feld, std::function<Signatur> ersatz)
        : m_feld(feld), m_vorher(std::exchange(Dienste().*feld, std::move(ersatz)))
    {
    }
    // Puts the saved routine back whatever the field holds by now, so an installation made in the
    // meantime is lost. Replacements of the same field must end in reverse order, as local objects
    // do. Say the field holds A, the first object sets B and the second sets C: ending the second
    // gives B, then ending the first gives A. The other way round, A would come back first and B
    // would then be left in the field for good.
    ~TDienstErsatz() { Dienste().*m_feld = std::move(m_vorher); }
    // A copy would restore the same field a second time, at the end of its own lifetime, and could
    // undo what was installed in between. Declaring this also means that no move constructor is
    // generated, so the object stays in the scope that made it.
    TDienstErsatz(const TDienstErsatz &) = delete;
    // Assignment would overwrite the saved routine, and the field this object had replaced could
    // then not be given back its own.
    TDienstErsatz &operator=(const TDienstErsatz &) = delete;

private:
    // Names the field and not a particular callable, so the same place is found again at the end,
    // however often its content changed meanwhile.
    std::function<Signatur> TDienste::*m_feld;
    // Empty when the service was not installed before; restoring it then makes the service absent
    // again.
    std::function<Signatur> m_vorher;
};
