// The print job `TGraphik.BDruckClick`: the system print dialog, then the page of the 2D views
// (header with logo box, module title and function list, the graph at true size in its
// rectangle, a fractal picture in its place), or the 3D view on a page of its own. Tests
// print onto images or into a PDF file.
#pragma once

#include <QImage>

#include <functional>

class QPrinter;
class TDruckseite;
class TGraphik;

// What one job is asked to print.
struct TDruckoptionen
{
    bool kopf = true;        // header (TDruckDlg.CB4)
    bool tabelle = true;     // table option (TDruckDlg.CB1)
    bool fraktal = false;    // a fractal print: the picture in place of the graph
    bool geometrie = false;  // geometry layout (info table, header without function list)
};

// The options of the current print: the dialog's boxes, the job's own fractal flag and the
// geometry layout of the settings (a fractal print uses the geometry layout for this job only).
TDruckoptionen GibDruckoptionen();

// TGraphik.BDruckClick: asks for the printer, prints the job of the current module and always
// ends with the restore step (grid code of before the black grid lines, redraw). A failure
// aborts the job and is reported.
void BDruckClick();

// The 2D job on pages; `fraktalbild` is the fractal picture of a fractal print.
void DruckeSeiten(TDruckseite &seiten, TGraphik &g, const TDruckoptionen &o,
                  const QImage &fraktalbild = QImage());
// The 3D jobs in device pixels: at (100, 200) the title ("Raummodul") or the current equation
// behind "Funktionsgleichung:" (the surface chart), below them the view about 18.5 cm wide.
void DruckeDreiD(TDruckseite &seiten, TGraphik &g);

// The fractal picture of a fractal print (set by the print dialog, read by the job).
extern QImage DruckBitmap;

// The system print dialog, replaceable by tests; false when cancelled.
extern std::function<bool(QPrinter &)> WaehleDrucker;
void SetzeDruckerwahlZurueck();

// The restore step: black grid lines undone, the graph redrawn.
void StelleNachDruckWiederHer();
