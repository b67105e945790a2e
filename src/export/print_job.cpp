/*
 * Carries out a print job, from the choice of the printer to the last page. BDruckClick asks for
 * the printer, then sends a 3D view to DruckeDreiD, which works in device pixels, or anything else
 * to DruckeSeiten, which works in 0.01 mm with y growing upwards. DruckeSeiten lays out tables,
 * table title and header first and the graph last, on a new page if it is too tall to share one.
 * The options come from the print dialog's check boxes and the graph window, so both must keep
 * their state until the job is over; afterwards the line mode is put back on each way out.
 */
#include "export/print_job.h"

#include "export/copy_dialog.h"
#include "export/picture_export.h"
#include "export/print_dialog.h"
#include "platform/box_owner.h"
#include "platform/file_dialog.h"
#include "export/print_graph.h"
#include "export/print_layout.h"
#include "export/print_text.h"
#include "export/value_table_window.h"
#include "functions/overview_dialog.h"
#include "shell/services.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "platform/page_canvas.h"
#include "platform/core/numbers.h"
#include "document/document_globals.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabBar>
#include <QToolButton>

#include <exception>
#include <stdexcept>

// Filled by TDruckDlg::berechneBitmap before a fractal job, read by BDruckClick and emptied by the
// dialog after printing.
QImage DruckBitmap;
// Asks for the printer and returns false to cancel the job. It can be replaced; while it is empty,
// BDruckClick installs the system dialog.
std::function<bool(QPrinter &)> WaehleDrucker;

namespace {

bool SystemDruckdialog(QPrinter &drucker)
{
    QPrintDialog dialog(&drucker, GibFragendesFenster(Form1));
    ZentriereDialog(&dialog, Form1);
    return dialog.exec() == QDialog::Accepted;
}

int Modul()
{
    // Without a main window the job is treated as one of the functions module.
    return Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : mFunktionen;
}

int StochastikSeite()
{
    return Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
}

bool Farbig(const TGraphik &g)
{
    return !g.CB2 || g.CB2->isChecked();
}

// A page point (x cm from the left, d cm from the top) in page units.
QPoint Seite(double x, double d)
{
    // Distances count down from the top while y grows upwards, hence the minus: (2, 3.5) becomes
    // (2000, -3500).
    return QPoint(int(Round(x * 1000)), int(-Round(d * 1000)));
}

void Schreibe(TCanvas &c, double x, double d, const QString &text)
{
    const QPoint p = Seite(x, d);
    c.TextOut(p.x(), p.y(), text);
}

void SetzeSchrift(TCanvas &c, int groesse, bool fett, TColor farbe = clBlack)
{
    c.Font.Name = QStringLiteral("Tahoma");
    c.Font.Size = groesse;
    c.Font.Style = fett ? TFontStyles(fsBold) : TFontStyles(0);
    c.Font.Color = farbe;
    c.Font.Orientation = 0;
}

// Returns the title for the header and sets analysis when it belongs to the function modules,
// which moves the title to another place and leaves the choice to the kinds of the rows. An empty
// title means none is printed.
QString Modultitel(const TDruckoptionen &o, bool &analysis)
{
    analysis = false;
    const int modul = Modul();
    if (modul == mStochastik) {
        const int seite = StochastikSeite();
        // One text number per page; the first two pages share theirs. The bounds test below must
        // match the length of this table.
        const int eintrag[] = {1395, 1395, 1472, 1474, 1476};
        if (seite < 0 || seite > 4)
            return QString();
        return Sprachtext(1525) + QStringLiteral("  ") + Sprachtext(eintrag[seite]);
    }
    if (o.fraktal)
        return Sprachtext(866);
    if (o.geometrie)
        return modul == mDaten ? Sprachtext(1525) + QStringLiteral(" - ") + Sprachtext(1396)
                               : Sprachtext(578);
    analysis = true;
    for (int zeile = 1; zeile <= 9; ++zeile) {
        // One row of a kind from faPolar to faParameter is enough for the curve title. The test
        // relies on the order of these constants.
        const int art = GibFunktionsart(zeile);
        if (art >= faPolar && art <= faParameter)
            return Sprachtext(301);
    }
    return Sprachtext(291);
}

void DruckeFunktionsliste(TCanvas &c, const TGraphik &g)
{
    // Indexed by row number from 1 to 9; slot 0 stays unused.
    bool gueltig[10] = {}, parametrisch[10] = {}, kurven = false;
    for (int zeile = 1; zeile <= 9; ++zeile) {
        const TFunktion *f = Funktionszeilen[std::size_t(zeile)];
        // An empty row or an equation that is not valid is marked false and so kept apart for
        // GibFunktionsliste.
        gueltig[zeile] = f && f->GibGleichungOK();
        const int art = GibFunktionsart(zeile);
        parametrisch[zeile] = art == faParameterPi || art == faParameter;
        kurven = kurven || (art >= faPolar && art <= faParameter);
    }
    if (Modul() == mStochastik)
        kurven = false;
    bool ueberschrift = true;
    const std::vector<TListenzeile> liste = GibFunktionsliste(gueltig, parametrisch, ueberschrift);
    if (ueberschrift) {
        SetzeSchrift(c, 11, true);
        Schreibe(c, 2, 4, Sprachtext(kurven ? 819 : 292));
    }
    for (const TListenzeile &z : liste) {
        // f is used without a null test, so the list may name only rows whose gueltig flag is set.
        const TFunktion *f = Funktionszeilen[std::size_t(z.zeile)];
        SetzeSchrift(c, 11, false, Farbig(g) ? TColor(f->GibFarbe()) : clBlack);
        Schreibe(c, z.ort.x(), z.ort.y(), z.zweitgleichung ? GibZweitgleichung(z.zeile) : f->GibGleichung());
    }
}

void DruckeKopf(TCanvas &c, const TGraphik &g, const TDruckoptionen &o)
{
    c.SetMapMode(MM_HIMETRIC);
    c.Pen.Color = clBlack;
    c.Pen.Width = 50;
    c.Pen.Style = psSolid;
    // Shadow and logo box.
    c.Brush.Color = clBlack;
    c.Brush.Style = bsSolid;
    // The black box lies 0.1 cm to the right of and below the white one. It is drawn first, so the
    // white box covers it except for a strip at the right and bottom edges.
    QPoint a = Seite(2.1, 2.1), b = Seite(6.3, 3.1);
    c.RoundRect(a.x(), a.y(), b.x(), b.y(), 500, 500);
    c.Brush.Color = clWhite;
    a = Seite(2.0, 2.0);
    b = Seite(6.2, 3.0);
    c.RoundRect(a.x(), a.y(), b.x(), b.y(), 500, 500);
    SetzeSchrift(c, 13, true);
    // With a clear brush the texts do not paint a background over the box.
    c.Brush.Style = bsClear;
    // The program's name: there is no web address of its own to print here.
    Schreibe(c, 2.2, 2.25, QStringLiteral("Schulmathe 12"));
    // Module title.
    bool analysis = false;
    const QString titel = Modultitel(o, analysis);
    SetzeSchrift(c, 16, true);
    if (analysis)
        Schreibe(c, 8.0, 2.5, titel);
    else if (!titel.isEmpty())
        Schreibe(c, 7.5, 2.3, titel);
    // The line under the header.
    a = Seite(2, 3.5);
    b = Seite(19, 3.5);
    c.MoveTo(a.x(), a.y());
    c.LineTo(b.x(), b.y());
    // The first two pages of this module print neither the function list nor, by TabellenErlaubt,
    // a table.
    const bool baumseite = Modul() == mStochastik && StochastikSeite() <= 1;
    if (!o.fraktal && !baumseite && !o.geometrie)
        DruckeFunktionsliste(c, g);
}

// The cells of a table window's grid for the printout.
TDruckgitter Gitter(QList<QStringList> zeilen)
{
    TDruckgitter g;
    g.RowCount = int(zeilen.size());
    // The widest row sets the column count, so rows may differ in length.
    for (const QStringList &z : zeilen)
        g.ColCount = std::max(g.ColCount, int(z.size()));
    // The rows move into the function, which keeps them alive as long as the grid; the counts
    // above must therefore be taken first. value() returns an empty text for a cell that a shorter
    // row lacks.
    g.Cells = [zeilen = std::move(zeilen)](int spalte, int zeile) {
        return zeilen.value(zeile).value(spalte);
    };
    return g;
}

// The three places of the tables: a tall graph with or without the header, or below the graph.
enum class TTabellenlage { HochMitKopf, HochOhneKopf, Unten };

TTabellenlage Tabellenlage(const TDrucklayout &l)
{
    if (!l.GraphZuHoch())
        return TTabellenlage::Unten;
    return l.kopf ? TTabellenlage::HochMitKopf : TTabellenlage::HochOhneKopf;
}

// The current row is a parametric curve (kinds 2 and 3): its table and title stand lower.
bool Parametrisch()
{
    const int art = GibFunktionsart(Funktionsnummer);
    return art == faParameterPi || art == faParameter;
}

bool TabellenErlaubt(const TDruckoptionen &o)
{
    return o.tabelle && Modul() != mDaten && !(Modul() == mStochastik && StochastikSeite() <= 1);
}

// Step E.2: the value table in two blocks, or the fractal info table; true when one was printed.
bool DruckeTabellen(TDruckseite &seiten, const TDrucklayout &l, const TDruckoptionen &o)
{
    if (!TabellenErlaubt(o))
        return false;
    TCanvas &c = seiten.Canvas;
    // The tables start 0.1 cm to the left of the graph's left edge.
    const int x = int(l.TextDruckX(l.u1 - 0.1));
    const TTabellenlage lage = Tabellenlage(l);
    // Picks the offset for the present layout and subtracts it, so larger values lie lower. The
    // two tall layouts measure from the graph's upper edge v1, the third from its lower edge v2.
    auto y = [&](double hochMitKopf, double hochOhneKopf, double unten) {
        switch (lage) {
        case TTabellenlage::HochMitKopf: return int(l.DruckY(l.v1 - hochMitKopf));
        case TTabellenlage::HochOhneKopf: return int(l.DruckY(l.v1 - hochOhneKopf));
        default: return int(l.DruckY(l.v2 - unten));
        }
    };
    if (!o.geometrie) {
        if (!Form2)
            return false;
        QList<QStringList> zeilen;
        for (const QStringList &z : Form2->Zellen())
            zeilen << z;
        const TDruckgitter gitter = Gitter(zeilen);
        const bool b = Parametrisch();
        // The second block stands 1.5 cm below the first, for example 2 and 3.5, and for
        // parametric curves 2.2 cm, for example 2.3 and 4.5. The blocks take the indices 0 to 12
        // and 13 to 26.
        const int y1 = b ? y(10.3, 2.3, 1.7) : y(10, 2, 1.5);
        const int y2 = b ? y(12.5, 4.5, 3.9) : y(11.5, 3.5, 3);
        DruckeTabelle(c, gitter, x, y1, 0.75, 0.75, 0, 2, 0, 12, seiten.PhysischerVersatz());
        DruckeTabelle(c, gitter, x, y2, 0.75, 0.75, 0, 2, 13, 26, seiten.PhysischerVersatz());
        return true;
    }
    // The geometry layout: the geometry info table (none in "3D Geometrie"), or a fractal
    // print's own info table.
    if (!o.fraktal) {
        if (Modul() == m3DGeometrie || !Dienste().Form23_Tabelle)
            return false;
        const TDruckgitter gitter = Gitter(Dienste().Form23_Tabelle());
        DruckeTabelle(c, gitter, x, y(4, 2, 1.5), 1.3, 1.3, 0, -1, 0, -1, seiten.PhysischerVersatz());
        return true;
    }
    if (!Dienste().Form36_Tabelle)
        return false;
    const TDruckgitter gitter = Gitter(Dienste().Form36_Tabelle());
    // A tall graph with the header limits this table to the index ranges 0 to 2 and 0 to 3; the
    // other layouts pass -1 as the end.
    const bool teil = lage == TTabellenlage::HochMitKopf;
    DruckeTabelle(c, gitter, x, y(4, 2, 1.5), 4.0, 1.0, 0, teil ? 2 : -1, 0, teil ? 3 : -1,
                  seiten.PhysischerVersatz());
    return true;
}

// Step E.4: the title of the value table, one or two lines by the row's kind.
void DruckeTabellentitel(TCanvas &c, const TDrucklayout &l, const TGraphik &g, const TDruckoptionen &o)
{
    if (!TabellenErlaubt(o) || o.geometrie)
        return;
    // The clamp keeps the index inside rows 1 to 12 whatever the current number is.
    const TFunktion *f = Funktionszeilen[std::size_t(std::clamp(Funktionsnummer, 1, 12))];
    if (!f)
        return;
    const int art = GibFunktionsart(Funktionsnummer);
    QString schar;
    // The curve family's parameter is added only in this exact state, blanks included, and while
    // the Tag of Edit3 is not 0. It then reads like "a=2" behind the equation.
    if (Form1 && Form1->Zustand == QStringLiteral(" Funktionenschar ") && Form2 && Form2->Edit3
        && Form2->Edit3->property("Tag").toInt() != 0)
        schar = QStringLiteral("  ") + Sprachtext(154) + QStringLiteral("  ") + f->GibParameter() + QLatin1Char('=')
                + Form2->Edit3->text();
    const QString kopf = Sprachtext(289) + QLatin1Char(' ') + f->GibGleichung();
    const double z = l.zollfaktor, h = l.v1 - l.v2;
    const TTabellenlage lage = Tabellenlage(l);
    // Gives a distance scaled by the inch factor. The layout below the graph adds the graph's
    // height: with h = 12, z = 1 and an offset of 0.8 the result is 12.8. The lambda in
    // DruckeTabellen starts from v2 instead and needs no height.
    auto abstand = [&](double hochMitKopf, double hochOhneKopf, double unten) {
        switch (lage) {
        case TTabellenlage::HochMitKopf: return hochMitKopf * z;
        case TTabellenlage::HochOhneKopf: return hochOhneKopf * z;
        default: return (h + unten) * z;
        }
    };
    TFont schrift{QStringLiteral("Tahoma"), 11, clBlack, TFontStyles(fsBold), 0};
    const bool farbig = Farbig(g);
    if (art == faParameterPi || art == faParameter) {
        schrift.Size = 10;
        SchreibeAnDruckposition(c, l, kopf + QStringLiteral(" |"), schrift, farbig, false, false,
                                abstand(2.4, 0.4, 0.4), 0);
        SchreibeAnDruckposition(c, l, GibZweitgleichung(Funktionsnummer) + schar, schrift, farbig, false, false,
                                abstand(2.9, 0.9, 0.9), 0);
    } else if (art == faFesteParameter) {
        SchreibeAnDruckposition(c, l, kopf, schrift, farbig, false, false, abstand(2.35, 0.35, 0.35), 0);
        // The second line comes from the overview dialog for rows 1 to 10; otherwise it is empty.
        const QString zweite = Uebersicht_Dlg && Funktionsnummer >= 1 && Funktionsnummer <= 10
                                   ? Uebersicht_Dlg->stab[std::size_t(Funktionsnummer)]
                                   : QString();
        SchreibeAnDruckposition(c, l, zweite, schrift, farbig, false, false, abstand(2.85, 0.85, 0.85), 0);
    } else {
        SchreibeAnDruckposition(c, l, kopf + schar, schrift, farbig, false, false, abstand(2.8, 0.8, 0.8), 0);
    }
}

} // namespace

void SetzeDruckerwahlZurueck()
{
    WaehleDrucker = SystemDruckdialog;
}

TDruckoptionen GibDruckoptionen()
{
    TDruckoptionen o;
    if (DruckDlg) {
        o.kopf = DruckDlg->CB4->isChecked();
        // isHidden tells whether the box itself was hidden by Bereite. isVisible would not do,
        // because OKBtnClick hides the whole dialog before printing and the box would then count
        // as invisible.
        o.tabelle = DruckDlg->CB1->isChecked() && !DruckDlg->CB1->isHidden();
    }
    o.fraktal = Graphik && Graphik->fraktaldruck;
    // A fractal print uses the geometry layout too, so code that treats the two differently has to
    // test fraktal as well.
    o.geometrie = Einstellungen.ModulGeometrie || o.fraktal;
    return o;
}

void DruckeSeiten(TDruckseite &seiten, TGraphik &g, const TDruckoptionen &o, const QImage &fraktalbild)
{
    TDrucklayout l;
    l.u1 = g.u1;
    l.u2 = g.u2;
    l.v1 = g.v1;
    l.v2 = g.v2;
    l.zollfaktor = g.zollfaktor;
    l.kopf = o.kopf;
    l.geometrie = o.geometrie;
    TCanvas &c = seiten.Canvas;
    c.SetMapMode(MM_HIMETRIC);
    bool ersteSeiteBedruckt = DruckeTabellen(seiten, l, o);
    // Set again so that the title does not depend on the mode the table printing leaves behind.
    c.SetMapMode(MM_HIMETRIC);
    DruckeTabellentitel(c, l, g, o);
    if (o.kopf) {
        DruckeKopf(c, g, o);
        ersteSeiteBedruckt = true;
    }
    // A tall graph needs a page of its own, but if nothing was printed yet the first page is still
    // free and no blank one is put out.
    if (l.GraphZuHoch() && ersteSeiteBedruckt)
        seiten.NeueSeite();
    // a is the upper left corner of the graph and b the lower right one; both the clip and the
    // fractal picture use them.
    const QPoint a(int(l.DruckX(g.u1)), int(l.DruckY(g.v1)));
    const QPoint b(int(l.DruckX(g.u2)), int(l.DruckY(g.v2)));
    seiten.SetzeClip(a, b);
    if (o.fraktal) {
        // Without a computed picture the place of the graph stays empty.
        if (!fraktalbild.isNull())
            seiten.ZeichneGestreckt(a, b, fraktalbild);
    } else {
        DruckeGraph(c, g, l);
    }
    // Lifts the clip, so that it does not cut off later output.
    seiten.OhneClip();
}

void DruckeDreiD(TDruckseite &seiten, TGraphik &g)
{
    // The 3D jobs write in device pixels: a text line at (100, 200), the view below it.
    TCanvas &c = seiten.Canvas;
    const TGeraetetext geraet(c);
    c.Pen.Width = 1;
    SetzeSchrift(c, 12, true);
    c.Brush.Style = bsClear;
    if (Modul() == mFunktionen) {
        // The chart job: the current equation behind its label, in the row's colour.
        const QString marke = Sprachtext(134) + QLatin1Char(':');
        c.TextOut(100, 200, marke);
        if (AktuelleFunktion) {
            c.Font.Color = Farbig(g) ? TColor(AktuelleFunktion->GibFarbe()) : clBlack;
            // The label starts at 100, so the equation follows 20 device pixels behind its end.
            c.TextOut(c.TextWidth(marke) + 120, 200, AktuelleFunktion->GibGleichung());
        }
    } else {
        c.TextOut(100, 200, QStringLiteral("Schulmathe 12"));
    }
    const QSize groesse = GibDreiDGroesse(g, 1.0);
    // With no usable view size only the text line is printed; this also keeps the divisions by
    // width and height below from meeting zero.
    if (groesse.width() <= 1 || groesse.height() <= 1)
        return;
    // 700 screen pixels at 96 dpi, in the device's pixels; the height in proportion.
    const double breite = 700.0 / 96 * geraet.Dpi();
    const double hoehe = breite * groesse.height() / groesse.width();
    // Leaves three text lines of space below the start of the text at 200.
    const int oben = 3 * c.TextHeight(QStringLiteral("B")) + 200;
    seiten.ZeichneVektor(QPoint(100, oben), QPoint(100 + int(Round(breite)), oben + int(Round(hoehe))),
                         [&g, groesse](QPainter &maler, const QRectF &ziel) {
                             // The view is painted at its own size and the painter scales it, so
                             // it fills the target without being laid out anew.
                             maler.translate(ziel.topLeft());
                             maler.scale(ziel.width() / groesse.width(), ziel.height() / groesse.height());
                             MaleDreiDAnsicht(g, maler, groesse, 1.0);
                         });
}

void StelleNachDruckWiederHer()
{
    // During a job from the dialog CB3 is still ticked, since the dialog unticks it only after
    // BDruckClick has returned. The empty test keeps an unset altlinemode from wiping the line
    // mode.
    if (DruckDlg && DruckDlg->CB3->isChecked() && !altlinemode.isEmpty() && Graphik)
        Graphik->linemode = altlinemode;
    if (Graphik)
        Graphik->GraphikResize(Graphik);
}

void BDruckClick()
{
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    struct TWiederherstellung
    {
        // Runs on each return from here on, so a cancelled printer choice and a failed job restore
        // the graph as well.
        ~TWiederherstellung() { StelleNachDruckWiederHer(); }
    } wiederherstellung;
    // A: the left margin of vertical lines on a logarithmic y axis.
    g.HilfreserveC = (Achsenreserve[16].Art == 1 && Achsenreserve[16].c) ? 1 : 0;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Schulmathe 12"));
    if (!WaehleDrucker)
        SetzeDruckerwahlZurueck();
    if (!WaehleDrucker(drucker))
        return;
    const int modul = Modul();
    // In the functions module a checked ksid4 selects the 3D job too.
    const bool dreiD = modul == mRaummodul
                       || (modul == mFunktionen && Form1 && Form1->ksid4 && Form1->ksid4->isChecked());
    // Declared after drucker, whose address it holds, so it is destroyed first; declared outside
    // the try block, so the handler can still reach it.
    TDruckseite seiten(&drucker);
    try {
        if (dreiD)
            DruckeDreiD(seiten, g);
        else
            DruckeSeiten(seiten, g, GibDruckoptionen(), DruckBitmap);
        seiten.Beende();
    } catch (const std::exception &fehler) {
        // The job is broken off before the message appears, and the exception's own text is shown
        // to the user.
        seiten.Abbrechen();
        ZeigeInfo(Sprachtext(757), QString::fromUtf8(fehler.what()));
    }
}
