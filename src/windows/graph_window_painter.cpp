// The graph window's entries to the document painter and to the evaluation of function rows:
// they gather what the painter reads of the controls and call the widget-free routines.
#include "windows/graph_window.h"
#include "shell/services.h"

#include "formula/function_object.h"
#include "painter/content_painter.h"
#include "painter/function_evaluation.h"
#include "platform/bitmap.h"
#include "windows/main_window.h"
#include "windows/unit_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

TMalEinstellungen TGraphik::GibMalEinstellungen() const
{
    // The module tabs and the colour option are read as the axis painter reads them.
    const TAchsenEinstellungen achsen = GibAchsenEinstellungen();
    TMalEinstellungen e;
    e.GraphikModul = achsen.GraphikModul;
    e.Modul = achsen.Modul;
    e.Funktionsart = achsen.Funktionsart;
    e.StochastikSeite = achsen.StochastikSeite;
    e.farbig = achsen.farbig;
    e.AchsenSichtbar = !CB3 || CB3->isChecked();
    e.xNullLinks = xNullLinks;
    e.xNullRechts = xNullRechts;
    e.linemode = achsen.linemode;
    e.clFarbe = achsen.clFarbe;
    if (EinheitYDlg)
        e.yEinheit = EinheitYDlg->Edit->text();
    Rufe(Dienste().Graphik_LiesRaumeinstellungen, e.Raum);
    return e;
}

void TGraphik::ZeichneInhalt(TCanvas &Canvas, bool Drucker, double xFaktor, double yFaktor,
                             double xVersatz, double yVersatz, bool Durchgang)
{
    TMalEinstellungen einstellungen = GibMalEinstellungen();
    einstellungen.Bildschirm = Zeichenbitmap && &Canvas == &Zeichenbitmap->Canvas;
    TZeichenkontext k(Canvas, *this, einstellungen, Drucker, xFaktor, yFaktor, xVersatz,
                      yVersatz, Durchgang);
    ::ZeichneInhalt(k);
    HilfreserveC = k.HilfreserveC;
}

namespace {

TLogAchsen LogAchsenDesFensters(const TGraphik &g)
{
    const TMalEinstellungen e = g.GibMalEinstellungen();
    return GibLogAchsen(e.Modul, e.Funktionsart);
}

} // namespace

long double TGraphik::BerechneFunktionswert(double x, double p)
{
    return ::BerechneFunktionswert(*AktuelleFunktion, LogAchsenDesFensters(*this), x, p);
}

long double TGraphik::BerechneZweitfunktionswert(double x, double p)
{
    return ::BerechneZweitfunktionswert(*Zweitfunktion, x, p);
}
