// Picture export and clipboard copy: the graph of the plane views as a bitmap at p pixels per
// cm or as an enhanced metafile in 0.01 mm (with the same drawing as SVG and a bitmap beside
// it on the clipboard), the 3D views through their own rendering, the fractal picture, the
// picture files (PNG, optionally transparent, JPEG, BMP, SVG) and the three save-as entries.
//
// `ExportiereGrafik` is `TGraphik.Button1Click` (service `Graphik_Button1Click`). Plane pictures
// are drawn with the screen's call order at p pixels per cm on a `TBitmap` (Round(w·p·z) + 1
// pixels, 1 bit when "farbig" is off), or with 1000·z units per cm on the metafile device
// `TEmfZeichenflaeche` (platform/emf_device.h, one device unit = 0.01 mm) and once more on a
// QSvgGenerator. Every file goes through QSaveFile; the file dialog, the overwrite question, the
// confirmations and the clipboard are replaceable (`ExportDialoge`), so tests write into a
// temporary folder.
#pragma once

#include "export/picture_rules.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class TGraphik;
class QMimeData;
class QPainter;

// The request of one picture save, set by the save-as entries and read by ExportiereGrafik;
// both flags are false outside a save.
extern QString ExportDateiName, ExportZielName, ExportBmpName;
// (the flags ExportAlsDatei and ExportAlsBmp belong to the main window, windows/main_window.h)
// The format of ExportZielName, taken from its extension.
extern TBildformat ExportZielFormat;

// The grid code from before the black grid lines of the export or print dialog.
extern QString altlinemode;

// TGraphik.Button1Click: renders the graph for the clipboard (bitmap or metafile as the copy
// dialog's options say) or, while a save is requested, into the file; ends with the
// confirmation. Both export flags are false afterwards, however it ended.
void ExportiereGrafik();

// The fractal copy (F10, ExportiereGrafik in "Fraktale"): the picture at 50 pixels per cm,
// 24 bit, onto the clipboard; computed by the fractal module's service ZeichneFraktalbild.
void KopiereFraktalbild(TGraphik &g);

// The three save-as entries (TForm1.alsPng1Click, alsJPEG1Click, alsBitmap1Click).
void alsPng1Click();
void alsJPEG1Click();
void alsBitmap1Click();

// Whether one of the circles 1..10 has a hatched fill ("3", "4" or "5").
bool SchraffierteKreise();

// --- rendering (no dialog, no clipboard) ---------------------------------------------------
// The plane graph at p pixels per cm: white, 24 bit, or 1 bit when "farbig" is off; nullopt
// when the picture is too large to be allocated.
std::optional<QImage> ZeichneGrafikBitmap(TGraphik &g, int p);
// The plane graph as an enhanced metafile in 0.01 mm; svg (when given) receives the same
// drawing as SVG.
QByteArray ZeichneGrafikMetadatei(TGraphik &g, QByteArray *svg = nullptr);
// Paints a 3D view at scale s onto a painter of the given size, and that size.
void MaleDreiDAnsicht(TGraphik &g, QPainter &maler, QSize groesse, double s);
QSize GibDreiDGroesse(TGraphik &g, double s);
// A 3D view rendered at scale s (its own magnification, size and text marks scaled).
QImage ZeichneDreiDBild(TGraphik &g, double s);
QByteArray ZeichneDreiDSvg(TGraphik &g, double s);

// --- files and clipboard --------------------------------------------------------------------
// A 1-bit copy (threshold at the middle grey).
QImage Einfarbig(const QImage &bild);
// An RGBA copy whose alpha is 0 exactly where the pixel is pure white, else 255.
QImage MitTransparenz(const QImage &bild);
// Writes the picture through a temporary file renamed over the target; returns an error
// text, empty on success.
QString SchreibeBilddatei(const QString &pfad, const QImage &bild, TBildformat format);
QString SchreibeDatei(const QString &pfad, const QByteArray &bytes);
// The clipboard data of a metafile copy: EMF, SVG and a bitmap.
QMimeData *GibMetadateiDaten(const QByteArray &emf, const QByteArray &svg, const QImage &bitmap);

// --- questions and confirmations, replaceable by tests ------------------------------------
struct TBestaetigung
{
    QString titel, ergebnis, hinweis, bitte, breite, seitenverhaeltnis;
};
struct TExportDialoge
{
    // The save dialog with a default name and filter; empty when cancelled.
    std::function<QString(const QString &vorgabe, const QString &filter)> WaehleBilddatei;
    // The overwrite question; true for "Ja".
    std::function<bool(const QString &frage)> FrageUeberschreiben;
    // The confirmation box after a copy or save.
    std::function<void(const TBestaetigung &)> Bestaetige;
    // The metafile tips with the width line.
    std::function<void(const QString &breitenzeile)> ZeigeMetadateiTipps;
    // Puts data onto the clipboard (takes ownership).
    std::function<void(QMimeData *)> Zwischenablage;
};
TExportDialoge &ExportDialoge();
// Puts the real dialogs and the system clipboard back.
void SetzeExportDialogeZurueck();

// Installs the export services (Graphik_Button1Click, KopierDlg_Zeige, KopierDlg_WaehleFormat).
void InstalliereExportdienste();
