// A document asks for no more than the program's own controls allow: a count that sizes work
// or the graph window once the document is shown, set in the reset document to the control's
// maximum, one more, the largest integer, 0 and -1 (and a real number also to no number), opens
// without a crash, a hang or a box, with its arrays bounded and the drawing area in its window,
// shows what the control would show, and is saved as it shows it.
#include "round_trip_fixture.h"
#include "program_snapshot.h"

#include "data/data_grid.h"
#include "document/document_bounds.h"
#include "document/document_conversions.h"
#include "data/data_panel.h"
#include "fractals/fractal_panels.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "geometry2d/polygon_dialog.h"
#include "painter/urn_tree_layout.h"
#include "platform/colors.h"
#include "space/space_input_panel.h"
#include "platform/plot3d.h"
#include "space/surface_panel.h"
#include "windows/example_shows.h"
#include "windows/module_switch.h"
#include "windows/paint_box.h"

#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <climits>
#include <limits>
#include <optional>

namespace {

struct TGrenzfall
{
    const char *feld;
    void (*setze)(TDokument &, qint32);
    int modul, seite; // the module the document opens in, and its stochastics page
    // What the windows show of the value after opening (the control's text or the value the
    // module works with).
    QString (*gezeigt)();
    qint32 gespeichert;
    QString erwartet;
    bool abgelehnt = false; // a damaged document: the read refuses it with a message
    bool fenster = false;   // opened with both windows shown: the drawing area is checked
    // The value the document is saved with: the file saved after the open is the one the
    // document with this value gives (nothing else changes).
    std::optional<qint32> gespeichertAls = std::nullopt;
    // Sets the saved value where `setze` cannot (a real number): the document saved after the
    // open is this one, with `gespeichertAls` (or 0) passed.
    void (*gespeichertMit)(TDokument &, qint32) = nullptr;
    bool flaeche = false; // the document of a surface row, in place of the reset one
};

void N1(TDokument &d, qint32 n) { d.BerDaten[1].nBer = n; }
void N4(TDokument &d, qint32 n) { d.BerDaten[4].nBer = n; }
void Versuche(TDokument &d, qint32 n) { d.Baumdiagramm.Simulationsversuche = n; }
void Zeilen(TDokument &d, qint32 n) { d.Datensaetze[0].AnzahlDaten = n; }
void Kugeln(TDokument &d, qint32 n) { d.Baumdiagramm.Kugel[1].Anzahl = n; }
void Ziehungen(TDokument &d, qint32 n) { d.Baumdiagramm.Stufen = n; }
void AktiveZeile(TDokument &d, qint32 n) { d.AllesSp.aktivSp = n; }
// Row 1 current, with its record stored as the current row's.
void ZeileEins(TDokument &d, qint32)
{
    d.AllesSp.aktivSp = 1;
    d.Funktionsspeicher[0] = d.Funktionsspeicher[1];
}
// The drawing's width and height from an edge at 0.
void Breite(TDokument &d, qint32 u2) { d.AllesSp.GraphikSp.u1 = 0, d.AllesSp.GraphikSp.u2 = u2; }
void Hoehe(TDokument &d, qint32 v1) { d.AllesSp.GraphikSp.v2 = 0, d.AllesSp.GraphikSp.v1 = v1; }
// A fractal step count, its type the one the document shows.
template <int satz, double TFunktionSpeicher::*feld>
void Fraktalschritte(TDokument &d, qint32 n)
{
    for (int typ = 41; typ <= 43; ++typ)
        d.Funktionsspeicher[typ].checked = typ == satz;
    d.Funktionsspeicher[satz].*feld = n;
}

// Polygon 1 (record 30) with its corners, in use.
void Ecken(TDokument &d, qint32 n)
{
    d.Vielecke[30].ecken = n;
    d.Vielecke[30].geaendert = true;
}
// The surface chart's sliders, and the colour density of the first row.
template <qint32 TPlot3DSpeicher::*feld>
void Flaechenschieber(TDokument &d, qint32 n) { d.Plot3dSpeicher.*feld = n; }
// The current row's density (stored as the current row too).
void Dichtewert(TDokument &d, qint32 n)
{
    d.Funktionsspeicher[0].SGauge1value = d.Funktionsspeicher[d.AllesSp.aktivSp].SGauge1value = n;
}
// The histogram colour numbers of data set A.
template <qint32 TDatenRecord::*feld>
void Farbnummer(TDokument &d, qint32 n) { d.Datensaetze[0].*feld = n; }

QString Text(const char *name)
{
    const auto *edit = Form1->findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}
QString NEdit() { return Text("Edit21"); }
// The twin of the test page takes its n from its distribution once the page shows.
QString N4Begrenzt() { return BerDaten[4].nBer <= kHoechstesN ? QStringLiteral("bounded") : QStringLiteral("beyond"); }
QString VersucheEdit() { return Text("Edit13"); }
// The row-count choice and the data rows of the grid.
QString Zeilenwahl()
{
    return Form1->ComboBox6->currentText().trimmed() + QStringLiteral(" / %1").arg(Form1->StringGrid1->rowCount() - 1);
}
QString Zeilenliste() { return Form1->ComboBox1->currentText(); }
// The urn's first count, and whether the urn gives a tree.
QString KugelnEdit()
{
    return Text("EditAnz1") + (BerechneUrnenbaum(Baumdiagramm).zeichnen ? QString() : QStringLiteral(" (no tree)"));
}
// The draws the list shows, and the leaves of the tree the sheet draws.
QString ZiehungenListe()
{
    const auto *liste = Form1->findChild<QComboBox *>(QStringLiteral("ComboBoxZieh"));
    const TUrnenbaum baum = BerechneUrnenbaum(Baumdiagramm);
    return (liste ? liste->currentText() : QStringLiteral("(no ComboBoxZieh)"))
           + QStringLiteral(" / %1 leaves").arg(baum.zeichnen ? baum.Blaetter().size() - 1 : 0); // slot 0 is empty
}
QString BreiteCombo() { return Graphik->ComboBox2->currentText(); }
QString HoeheCombo() { return Graphik->ComboBox1->currentText(); }
QString Fraktaledit(const char *name)
{
    const auto *edit = Fraktalelement<QLineEdit>(name);
    return edit ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}
QString NmaxEdit() { return Fraktaledit("Edit5"); }
QString VorlaufEdit() { return Fraktaledit("Edit9"); }
QString SummenEdit() { return Fraktaledit("Edit8"); }
// The polygon dialog's corner list for polygon 1.
QString EckenListe()
{
    auto *dialog = dynamic_cast<TVieleckDlg *>(GibFormular(QStringLiteral("VieleckDlg")));
    if (!dialog)
        return QStringLiteral("(no VieleckDlg)");
    dialog->zeige(1);
    return QString::number(dialog->ComboBox2->currentIndex() + kKleinsteEcken);
}
// A slider of the surface chart (its stored position while the chart's panel is not built).
template <const char *name, qint32 TPlot3DSpeicher::*feld>
QString Schieber()
{
    const auto *schieber = Graphik->findChild<QSlider *>(QLatin1String(name));
    return QString::number(schieber ? schieber->value() : Plot3dSpeicher.*feld);
}
constexpr char kLupe[] = "TrackBarV", kZBreite[] = "TrackBarZ", kZHoch[] = "TrackBarZhoch";
QString Dichte() { return QString::number(Funktionszeilen[1]->GibSGauge1value()); }
void FarbdichteNaN(TDokument &d, qint32)
{
    d.Funktionsspeicher[0].SGauge1value = d.Funktionsspeicher[d.AllesSp.aktivSp].SGauge1value =
        std::numeric_limits<double>::quiet_NaN();
}

// The surface chart of a surface row: its z sliders and the density as shown, the typed z
// range and the z range and colour scale the chart draws with. The document holds a z range
// and colour scale of its own, not the ones its sliders would give (as a document written
// elsewhere may).
QString Flaechendiagramm()
{
    const auto *z = Graphik->findChild<QSlider *>(QLatin1String(kZBreite));
    const auto *k = Graphik->findChild<QSlider *>(QLatin1String(kZHoch));
    if (!z || !k || Graphik->Plot3D1->isHidden())
        return QStringLiteral("(no surface chart)");
    const TPlot3D &c = *Graphik->Plot3D1;
    return QStringLiteral("%1 / %2, density %3; typed %4 .. %5, z %6 .. %7, colours %8 .. %9")
        .arg(z->value())
        .arg(k->value())
        .arg(Farbdichte())
        .arg(Plot3dSpeicher.RangezlowAnzeige)
        .arg(Plot3dSpeicher.RangezHighAnzeige)
        .arg(c.RangeZLow)
        .arg(c.RangeZHigh)
        .arg(c.ColorScaleLow)
        .arg(c.ColorScaleHigh);
}
void FlaechenbereichNaN(TDokument &d, qint32) { d.Plot3dSpeicher.RangezHigh = std::numeric_limits<double>::quiet_NaN(); }
void FarbskalaNaN(TDokument &d, qint32) { d.Plot3dSpeicher.ColorScaleLow = std::numeric_limits<double>::quiet_NaN(); }
void GetippterBereichNaN(TDokument &d, qint32) { d.Plot3dSpeicher.RangezlowAnzeige = std::numeric_limits<double>::quiet_NaN(); }
// The start range typed, the shown range and colour scale as the document holds them.
void GetippterStartbereich(TDokument &d, qint32)
{
    d.Plot3dSpeicher.RangezHighAnzeige = kStartZBereich;
    d.Plot3dSpeicher.RangezlowAnzeige = -kStartZBereich;
}
// The z range and colour scale the sliders at 100 and 1 give at density 0: the typed range.
void AbgeleiteterBereich(TDokument &d, qint32)
{
    TPlot3DSpeicher &p = d.Plot3dSpeicher;
    p.Rangezlow = p.ColorScaleLow = -10;
    p.RangezHigh = p.ColorScalehigh = 10;
    p.DecPlaceZ = 0;
}
// A colour number's edit on the histogram page, with its colour.
template <QLineEdit *TDatenpanel::*edit>
QString Farbedit()
{
    const QLineEdit *e = GibDatenpanel().*edit;
    if (!e)
        return QStringLiteral("(no edit)");
    return e->text() + (GibHintergrund(e) == RGBColor(255, 230, 200) ? QStringLiteral(" (invalid)") : QString());
}

// The 3D module's counts: the surface's u steps, the curve's steps and the sequence's
// pre-steps, shown by their edits (with the colour of a refused text).
template <int satz, qint32 TFunktionSpeicher::*feld>
void Raumzahl(TDokument &d, qint32 n) { d.Raumfunktionen[satz].*feld = n; }
template <const char *name>
QString Raumedit()
{
    const QLineEdit *e = Raumeingabe() ? Raumeingabe()->Feld(name) : nullptr;
    if (!e)
        return QStringLiteral("(no %1)").arg(QLatin1String(name));
    return e->text() + (GibHintergrund(e) == QColorToColor(RaumfeldFarbeSchlecht()) ? QStringLiteral(" (refused)") : QString());
}
constexpr char kFlaechenschritte[] = "EditSchritte4r", kFlaechenschritteV[] = "EditSchritte4s", kKurvenschritte[] = "EditSchritte1", kVorschritte[] = "EditVor3";
// The family step of the current row (row 1), a real number the table's counts cannot hold.
template <int tausendstel>
void Tschritt(TDokument &d, qint32) { d.Funktionsspeicher[0].Tstep = d.Funktionsspeicher[1].Tstep = tausendstel / 1000.0; }
void TschrittWinzig(TDokument &d, qint32) { d.Funktionsspeicher[0].Tstep = d.Funktionsspeicher[1].Tstep = 1e-300; }
void TschrittGanz(TDokument &d, qint32 n) { d.Funktionsspeicher[0].Tstep = d.Funktionsspeicher[1].Tstep = n; }
void TschrittNaN(TDokument &d, qint32)
{
    d.Funktionsspeicher[0].Tstep = d.Funktionsspeicher[1].Tstep = std::numeric_limits<double>::quiet_NaN();
}
QString TschrittEdit()
{
    return Form1->Estept->text() + (GibHintergrund(Form1->Estept) == FarbeUngueltig ? QStringLiteral(" (invalid)") : QString());
}
// The range of the first family parameter of the current row.
void ParameterbereichNaN(TDokument &d, qint32)
{
    for (int zeile : {0, 1})
        d.Funktionsspeicher[zeile].Vvon[1] = std::numeric_limits<double>::quiet_NaN();
}
void ParameterbereichRiesig(TDokument &d, qint32)
{
    for (int zeile : {0, 1}) {
        d.Funktionsspeicher[zeile].Vvon[1] = -1e308;
        d.Funktionsspeicher[zeile].Vbis[1] = 1e308;
    }
}
// The end of that range, and its step.
void ParameterBis(TDokument &d, qint32 n)
{
    for (int zeile : {0, 1})
        d.Funktionsspeicher[zeile].Vbis[1] = n;
}
void ParameterBisNaN(TDokument &d, qint32)
{
    for (int zeile : {0, 1})
        d.Funktionsspeicher[zeile].Vbis[1] = std::numeric_limits<double>::quiet_NaN();
}
void Parameterschritt(TDokument &d, qint32 n)
{
    for (int zeile : {0, 1})
        d.Funktionsspeicher[zeile].Vstep[1] = n;
}
void ParameterschrittNaN(TDokument &d, qint32)
{
    for (int zeile : {0, 1})
        d.Funktionsspeicher[zeile].Vstep[1] = std::numeric_limits<double>::quiet_NaN();
}
void Unveraendert(TDokument &, qint32) {}
QString Parameterbereich()
{
    return QStringLiteral("%1 .. %2, step %3")
        .arg(Funktionszeilen[1]->GibVvon(1), 0, 'g', 12)
        .arg(Funktionszeilen[1]->GibVbis(1), 0, 'g', 12)
        .arg(Funktionszeilen[1]->GibVstep(1), 0, 'g', 12);
}

using Dokumentgrenzen = Rundreise;

TEST_F(Dokumentgrenzen, CountsBeyondTheirControlsOpenAsTheControlsWouldShowThem)
{
    constexpr int bin = 3, urne = 1;
    const QString nMax = QString::number(kHoechstesN), vMax = QString::number(kHoechsteSimulationsversuche),
                  kMax = QString::number(kMaxKugelnJeSorte);
    const TGrenzfall faelle[] = {
        {"nBer 1", N1, mStochastik, bin, NEdit, kHoechstesN, nMax, false, false, kHoechstesN},
        // The axes follow the distribution brought into range (the ones stored were made for
        // another): saved, the document opens showing the same and saves the same again.
        {"nBer 1", N1, mStochastik, bin, NEdit, kHoechstesN + 1, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, INT_MAX, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, 100000000, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, 0, QStringLiteral("0"), false, false, 0},
        {"nBer 1", N1, mStochastik, bin, NEdit, -1, QStringLiteral("0"), false, false, 0},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, kHoechstesN + 1, QStringLiteral("bounded"), false, false, kHoechstesN},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, INT_MAX, QStringLiteral("bounded"), false, false, kHoechstesN},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, 100000000, QStringLiteral("bounded"), false, false, kHoechstesN},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, -1, QStringLiteral("bounded"), false, false, 0},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, kHoechsteSimulationsversuche, vMax, false, false,
         kHoechsteSimulationsversuche},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, kHoechsteSimulationsversuche + 1, vMax, false, false,
         kHoechsteSimulationsversuche},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, INT_MAX, vMax, false, false, kHoechsteSimulationsversuche},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, -1, QStringLiteral("0"), false, false, 0},
        // The rows of the shown data set: the choice " 20" .. "500" with as many rows, a
        // count up to 501 the size of its choice, another count 20.
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 500, QStringLiteral("500 / 500")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 501, QStringLiteral("500 / 500"), false, false, 500},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 35, QStringLiteral("50 / 50"), false, false, 50},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, INT_MAX, QStringLiteral("20 / 20"), false, false, 20},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 0, QStringLiteral("20 / 20"), false, false, 20},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, -1, QStringLiteral("20 / 20"), false, false, 20},
        // The balls of one kind: 0 .. 10001, the tree drawn from them.
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, kMaxKugelnJeSorte, kMax, false, false, kMaxKugelnJeSorte},
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, kMaxKugelnJeSorte + 1, kMax, false, false, kMaxKugelnJeSorte},
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, INT_MAX, kMax, false, false, kMaxKugelnJeSorte},
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, -1, QStringLiteral("0"), false, false, 0},
        // The draws: 1 .. 6, the tree of the two kinds drawn for as many draws as the list
        // shows, and saved so.
        {"draws", Ziehungen, mStochastik, urne, ZiehungenListe, 6, QStringLiteral("6 / 64 leaves"), false, false, 6},
        {"draws", Ziehungen, mStochastik, urne, ZiehungenListe, 7, QStringLiteral("6 / 64 leaves"), false, false, 6},
        {"draws", Ziehungen, mStochastik, urne, ZiehungenListe, INT_MAX, QStringLiteral("6 / 64 leaves"), false, false, 6},
        {"draws", Ziehungen, mStochastik, urne, ZiehungenListe, 0, QStringLiteral("1 / 2 leaves"), false, false, 1},
        {"draws", Ziehungen, mStochastik, urne, ZiehungenListe, -1, QStringLiteral("1 / 2 leaves"), false, false, 1},
        // The current row: "1." .. "9."; a row the list does not offer gives row 1, a number
        // that names none of the twelve rows is a damaged document.
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, 9, QStringLiteral("9.")},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, 10, QStringLiteral("1."), false, false, 1, ZeileEins},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, 12, QStringLiteral("1."), false, false, 1, ZeileEins},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, INT_MAX, QStringLiteral("1."), true},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, -1, QStringLiteral("1."), true},
        // Width and height of the drawing: 3 .. 30 cm, in "Funktionen" and in "3D Geometrie".
        {"u2", Breite, mFunktionen, 0, BreiteCombo, 30, QStringLiteral("30"), false, true, 30},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, 31, QStringLiteral("30"), false, true, 30},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, 1000, QStringLiteral("30"), false, true, 30},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, INT_MAX, QStringLiteral("30"), false, true, 30},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, -1, QStringLiteral("3"), false, true, 3},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, 30, QStringLiteral("30"), false, true, 30},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, 31, QStringLiteral("30"), false, true, 30},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, 1000, QStringLiteral("30"), false, true, 30},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, INT_MAX, QStringLiteral("30"), false, true, 30},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, -1, QStringLiteral("3"), false, true, 3},
        {"u2", Breite, m3DGeometrie, 0, BreiteCombo, INT_MAX, QStringLiteral("30"), false, true, 30},
        {"v1", Hoehe, m3DGeometrie, 0, HoeheCombo, 45, QStringLiteral("30"), false, true, 30},
        // The fractal step counts as their edits take them: nmax 1 .. 6001, the Lyapunov
        // passes n1 2 .. 1001 and n2 1 .. 6001.
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6001, QStringLiteral("6001"), false, false, 6001},
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6002, QStringLiteral("6001"), false, false, 6001},
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, INT_MAX, QStringLiteral("6001"), false, false, 6001},
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, -1, QStringLiteral("1"), false, false, 1},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6001, QStringLiteral("6001"), false, false, 6001},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6002, QStringLiteral("6001"), false, false, 6001},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, INT_MAX, QStringLiteral("6001"), false, false, 6001},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, -1, QStringLiteral("1"), false, false, 1},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, 1001, QStringLiteral("1001"), false, false, 1001},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, 1002, QStringLiteral("1001"), false, false, 1001},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, INT_MAX, QStringLiteral("1001"), false, false, 1001},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, -1, QStringLiteral("2"), false, false, 2},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, 6001, QStringLiteral("6001"), false, false, 6001},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, 6002, QStringLiteral("6001"), false, false, 6001},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, INT_MAX, QStringLiteral("6001"), false, false, 6001},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, -1, QStringLiteral("1"), false, false, 1},
        // The polygon's corners as the dialog offers them: 3 .. 8.
        {"corners", Ecken, mGeometrie, 0, EckenListe, 8, QStringLiteral("8"), false, false, 8},
        {"corners", Ecken, mGeometrie, 0, EckenListe, 9, QStringLiteral("8"), false, false, 8},
        {"corners", Ecken, mGeometrie, 0, EckenListe, INT_MAX, QStringLiteral("8"), false, false, 8},
        {"corners", Ecken, mGeometrie, 0, EckenListe, -1, QStringLiteral("3"), false, false, 3},
        // The surface chart's sliders and colour density: the chart keeps the z range and
        // colour scale the document holds.
        {"magnifier", Flaechenschieber<&TPlot3DSpeicher::Trackbarvposition>, mFunktionen, 0,
         Schieber<kLupe, &TPlot3DSpeicher::Trackbarvposition>, 485, QStringLiteral("485"), false, false, 485},
        {"magnifier", Flaechenschieber<&TPlot3DSpeicher::Trackbarvposition>, mFunktionen, 0,
         Schieber<kLupe, &TPlot3DSpeicher::Trackbarvposition>, 486, QStringLiteral("485"), false, false, 485},
        {"magnifier", Flaechenschieber<&TPlot3DSpeicher::Trackbarvposition>, mFunktionen, 0,
         Schieber<kLupe, &TPlot3DSpeicher::Trackbarvposition>, INT_MAX, QStringLiteral("485"), false, false, 485},
        {"magnifier", Flaechenschieber<&TPlot3DSpeicher::Trackbarvposition>, mFunktionen, 0,
         Schieber<kLupe, &TPlot3DSpeicher::Trackbarvposition>, 0, QStringLiteral("1"), false, false, 1},
        {"magnifier", Flaechenschieber<&TPlot3DSpeicher::Trackbarvposition>, mFunktionen, 0,
         Schieber<kLupe, &TPlot3DSpeicher::Trackbarvposition>, -1, QStringLiteral("1"), false, false, 1},
        {"z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0,
         Schieber<kZBreite, &TPlot3DSpeicher::Trackbarzposition>, 300, QStringLiteral("300"), false, false, 300},
        {"z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0,
         Schieber<kZBreite, &TPlot3DSpeicher::Trackbarzposition>, 301, QStringLiteral("300"), false, false, 300},
        {"z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0,
         Schieber<kZBreite, &TPlot3DSpeicher::Trackbarzposition>, INT_MAX, QStringLiteral("300"), false, false, 300},
        {"z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0,
         Schieber<kZBreite, &TPlot3DSpeicher::Trackbarzposition>, 0, QStringLiteral("20"), false, false, 20},
        {"z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0,
         Schieber<kZBreite, &TPlot3DSpeicher::Trackbarzposition>, -1, QStringLiteral("20"), false, false, 20},
        {"z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0,
         Schieber<kZHoch, &TPlot3DSpeicher::Trackbarzhochposition>, 80, QStringLiteral("80"), false, false, 80},
        {"z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0,
         Schieber<kZHoch, &TPlot3DSpeicher::Trackbarzhochposition>, 81, QStringLiteral("80"), false, false, 80},
        {"z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0,
         Schieber<kZHoch, &TPlot3DSpeicher::Trackbarzhochposition>, INT_MAX, QStringLiteral("80"), false, false, 80},
        {"z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0,
         Schieber<kZHoch, &TPlot3DSpeicher::Trackbarzhochposition>, 0, QStringLiteral("0"), false, false, 0},
        {"z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0,
         Schieber<kZHoch, &TPlot3DSpeicher::Trackbarzhochposition>, -1, QStringLiteral("-1"), false, false, -1},
        {"z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0,
         Schieber<kZHoch, &TPlot3DSpeicher::Trackbarzhochposition>, -81, QStringLiteral("-80"), false, false, -80},
        {"colour density", Dichtewert, mFunktionen, 0, Dichte, 100, QStringLiteral("100"), false, false, 100},
        {"colour density", Dichtewert, mFunktionen, 0, Dichte, 101, QStringLiteral("100"), false, false, 100},
        {"colour density", Dichtewert, mFunktionen, 0, Dichte, INT_MAX, QStringLiteral("100"), false, false, 100},
        {"colour density", Dichtewert, mFunktionen, 0, Dichte, 0, QStringLiteral("0"), false, false, 0},
        {"colour density", Dichtewert, mFunktionen, 0, Dichte, -1, QStringLiteral("-1"), false, false, -1},
        {"colour density", FarbdichteNaN, mFunktionen, 0, Dichte, 0, QStringLiteral("0"), false, false, 0, Dichtewert},
        // The histogram colour numbers of a data set: 1 .. 20, shown as valid.
        {"start colour", Farbnummer<&TDatenRecord::Startfarbe>, mDaten, 0, Farbedit<&TDatenpanel::Edit74>, 20,
         QStringLiteral("20"), false, false, 20},
        {"start colour", Farbnummer<&TDatenRecord::Startfarbe>, mDaten, 0, Farbedit<&TDatenpanel::Edit74>, 21,
         QStringLiteral("20"), false, false, 20},
        {"start colour", Farbnummer<&TDatenRecord::Startfarbe>, mDaten, 0, Farbedit<&TDatenpanel::Edit74>, INT_MAX,
         QStringLiteral("20"), false, false, 20},
        {"start colour", Farbnummer<&TDatenRecord::Startfarbe>, mDaten, 0, Farbedit<&TDatenpanel::Edit74>, -1,
         QStringLiteral("1"), false, false, 1},
        {"colour repeat", Farbnummer<&TDatenRecord::Farbwiederholung>, mDaten, 0, Farbedit<&TDatenpanel::Edit29a>, 20,
         QStringLiteral("20"), false, false, 20},
        {"colour repeat", Farbnummer<&TDatenRecord::Farbwiederholung>, mDaten, 0, Farbedit<&TDatenpanel::Edit29a>, 21,
         QStringLiteral("20"), false, false, 20},
        {"colour repeat", Farbnummer<&TDatenRecord::Farbwiederholung>, mDaten, 0, Farbedit<&TDatenpanel::Edit29a>,
         INT_MAX, QStringLiteral("20"), false, false, 20},
        {"colour repeat", Farbnummer<&TDatenRecord::Farbwiederholung>, mDaten, 0, Farbedit<&TDatenpanel::Edit29a>, -1,
         QStringLiteral("1"), false, false, 1},
        // The 3D module's surface steps: 1 .. 999 (the grid the drawing takes), a negative count
        // 0, which the edit shows refused, all without the message the edit gives the user.
        {"surface steps", Raumzahl<47, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritte>, 999,
         QStringLiteral("999"), false, false, 999},
        {"surface steps", Raumzahl<47, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritte>, 1000,
         QStringLiteral("999"), false, false, 999},
        {"surface steps", Raumzahl<47, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritte>, INT_MAX,
         QStringLiteral("999"), false, false, 999},
        {"surface steps", Raumzahl<47, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritte>, 0,
         QStringLiteral("0 (refused)"), false, false, 0},
        {"surface steps", Raumzahl<47, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritte>, -1,
         QStringLiteral("0 (refused)"), false, false, 0},
        {"surface v steps", Raumzahl<48, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritteV>, 999,
         QStringLiteral("999"), false, false, 999},
        {"surface v steps", Raumzahl<48, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritteV>, 1000,
         QStringLiteral("999"), false, false, 999},
        {"surface v steps", Raumzahl<48, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritteV>, INT_MAX,
         QStringLiteral("999"), false, false, 999},
        {"surface v steps", Raumzahl<48, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritteV>, 0,
         QStringLiteral("0 (refused)"), false, false, 0},
        {"surface v steps", Raumzahl<48, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kFlaechenschritteV>, -1,
         QStringLiteral("0 (refused)"), false, false, 0},
        // A curve's steps: 1 .. a million, the most its drawing takes.
        {"curve steps", Raumzahl<45, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kKurvenschritte>, 1000000,
         QStringLiteral("1000000"), false, false, 1000000},
        {"curve steps", Raumzahl<45, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kKurvenschritte>, 1000001,
         QStringLiteral("1000000"), false, false, 1000000},
        {"curve steps", Raumzahl<45, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kKurvenschritte>, INT_MAX,
         QStringLiteral("1000000"), false, false, 1000000},
        {"curve steps", Raumzahl<45, &TFunktionSpeicher::mode>, mRaummodul, 0, Raumedit<kKurvenschritte>, -1,
         QStringLiteral("0 (refused)"), false, false, 0},
        // The leading steps: 0 .. one less than a million, so that a step is left to draw.
        {"pre-steps", Raumzahl<43, &TFunktionSpeicher::Modus>, mRaummodul, 0, Raumedit<kVorschritte>, 999999,
         QStringLiteral("999999"), false, false, 999999},
        {"pre-steps", Raumzahl<43, &TFunktionSpeicher::Modus>, mRaummodul, 0, Raumedit<kVorschritte>, 1000000,
         QStringLiteral("999999"), false, false, 999999},
        {"pre-steps", Raumzahl<43, &TFunktionSpeicher::Modus>, mRaummodul, 0, Raumedit<kVorschritte>, INT_MAX,
         QStringLiteral("999999"), false, false, 999999},
        {"pre-steps", Raumzahl<43, &TFunktionSpeicher::Modus>, mRaummodul, 0, Raumedit<kVorschritte>, -1,
         QStringLiteral("0"), false, false, 0},
        // The family step "Schritt": one the family cannot draw with shows invalid.
        {"t step", Tschritt<500>, mFunktionen, 0, TschrittEdit, 0, QStringLiteral("0,5"), false, false, 0},
        {"t step", TschrittWinzig, mFunktionen, 0, TschrittEdit, 0, QStringLiteral("1E-300 (invalid)"), false, false, 0},
        {"t step", Tschritt<0>, mFunktionen, 0, TschrittEdit, 0, QStringLiteral("0 (invalid)"), false, false, 0},
        {"t step", Tschritt<-1000>, mFunktionen, 0, TschrittEdit, 0, QStringLiteral("-1 (invalid)"), false, false, 0},
        {"t step", TschrittGanz, mFunktionen, 0, TschrittEdit, INT_MAX, QStringLiteral("2,147E09"), false, false, INT_MAX},
        // A step that is no number reads as the 0 its edit shows.
        {"t step", TschrittNaN, mFunktionen, 0, TschrittEdit, 0, QStringLiteral("0 (invalid)"), false, false, 0,
         TschrittGanz},
        // A family parameter's range that is no number or wider than every number: the start
        // range, and a step for it.
        {"parameter range", ParameterbereichNaN, mFunktionen, 0, Parameterbereich, 0, QStringLiteral("-5 .. 5, step 0.2"),
         false, false, 0, Unveraendert},
        {"parameter range", ParameterbereichRiesig, mFunktionen, 0, Parameterbereich, 0,
         QStringLiteral("-5 .. 5, step 0.2"), false, false, 0, Unveraendert},
        {"parameter end", ParameterBis, mFunktionen, 0, Parameterbereich, -1, QStringLiteral("-5 .. -1, step 0.2"),
         false, false, -1},
        {"parameter end", ParameterBis, mFunktionen, 0, Parameterbereich, 0, QStringLiteral("-5 .. 0, step 0.2"), false,
         false, 0},
        // The step follows the width: no finer than the slider's positions allow.
        {"parameter end", ParameterBis, mFunktionen, 0, Parameterbereich, INT_MAX,
         QStringLiteral("-5 .. 2147483647, step 21474.83652"), false, false, INT_MAX},
        {"parameter end", ParameterBisNaN, mFunktionen, 0, Parameterbereich, 0, QStringLiteral("-5 .. 5, step 0.2"),
         false, false, 0, Unveraendert},
        // The step: a positive one no finer than the range allows, else the start step.
        {"parameter step", Parameterschritt, mFunktionen, 0, Parameterbereich, INT_MAX,
         QStringLiteral("-5 .. 5, step 2147483647"), false, false, INT_MAX},
        {"parameter step", Parameterschritt, mFunktionen, 0, Parameterbereich, 0, QStringLiteral("-5 .. 5, step 0.2"),
         false, false, 0, Unveraendert},
        {"parameter step", Parameterschritt, mFunktionen, 0, Parameterbereich, -1, QStringLiteral("-5 .. 5, step 0.2"),
         false, false, 0, Unveraendert},
        {"parameter step", ParameterschrittNaN, mFunktionen, 0, Parameterbereich, 0,
         QStringLiteral("-5 .. 5, step 0.2"), false, false, 0, Unveraendert},
        // The surface chart of a surface row keeps the z range and colour scale its document
        // holds, with the sliders and the density in their ranges; one that is no number is
        // derived from the typed range as the sliders would derive it.
        {"surface z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0, Flaechendiagramm, 300,
         QStringLiteral("300 / 1, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 300, nullptr, true},
        {"surface z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0, Flaechendiagramm, 301,
         QStringLiteral("300 / 1, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 300, nullptr, true},
        {"surface z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0, Flaechendiagramm,
         INT_MAX, QStringLiteral("300 / 1, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 300,
         nullptr, true},
        {"surface z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0, Flaechendiagramm, 0,
         QStringLiteral("20 / 1, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 20, nullptr, true},
        {"surface z width", Flaechenschieber<&TPlot3DSpeicher::Trackbarzposition>, mFunktionen, 0, Flaechendiagramm, -1,
         QStringLiteral("20 / 1, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 20, nullptr, true},
        {"surface z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0, Flaechendiagramm,
         80, QStringLiteral("100 / 80, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 80, nullptr,
         true},
        {"surface z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0, Flaechendiagramm,
         81, QStringLiteral("100 / 80, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 80, nullptr,
         true},
        {"surface z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0, Flaechendiagramm,
         INT_MAX, QStringLiteral("100 / 80, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 80,
         nullptr, true},
        {"surface z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0, Flaechendiagramm,
         0, QStringLiteral("100 / 0, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 0, nullptr,
         true},
        {"surface z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0, Flaechendiagramm,
         -1, QStringLiteral("100 / -1, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, -1, nullptr,
         true},
        {"surface z shift", Flaechenschieber<&TPlot3DSpeicher::Trackbarzhochposition>, mFunktionen, 0, Flaechendiagramm,
         -81, QStringLiteral("100 / -80, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, -80,
         nullptr, true},
        {"surface density", Dichtewert, mFunktionen, 0, Flaechendiagramm, 100,
         QStringLiteral("100 / 1, density 100; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 100, nullptr,
         true},
        {"surface density", Dichtewert, mFunktionen, 0, Flaechendiagramm, 101,
         QStringLiteral("100 / 1, density 100; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 100, nullptr,
         true},
        {"surface density", Dichtewert, mFunktionen, 0, Flaechendiagramm, INT_MAX,
         QStringLiteral("100 / 1, density 100; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 100, nullptr,
         true},
        {"surface density", Dichtewert, mFunktionen, 0, Flaechendiagramm, -1,
         QStringLiteral("100 / 1, density -1; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, -1, nullptr,
         true},
        {"surface density", FarbdichteNaN, mFunktionen, 0, Flaechendiagramm, 0,
         QStringLiteral("100 / 1, density 0; typed -10 .. 10, z -3 .. 7, colours -2 .. 5"), false, false, 0, Dichtewert,
         true},
        {"surface z range", FlaechenbereichNaN, mFunktionen, 0, Flaechendiagramm, 0,
         QStringLiteral("100 / 1, density 0; typed -10 .. 10, z -10 .. 10, colours -10 .. 10"), false, false, 0,
         AbgeleiteterBereich, true},
        {"surface colour scale", FarbskalaNaN, mFunktionen, 0, Flaechendiagramm, 0,
         QStringLiteral("100 / 1, density 0; typed -10 .. 10, z -10 .. 10, colours -10 .. 10"), false, false, 0,
         AbgeleiteterBereich, true},
        {"surface typed range", GetippterBereichNaN, mFunktionen, 0, Flaechendiagramm, 0,
         QStringLiteral("100 / 1, density 0; typed -11.5 .. 11.5, z -3 .. 7, colours -2 .. 5"), false, false, 0,
         GetippterStartbereich, true},
    };
    // The reset document as the program saves it, read back.
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    const QByteArray zurueckgesetzt = Speichere(QStringLiteral("reset"));
    ASSERT_FALSE(zurueckgesetzt.isEmpty());
    // A surface example saved standing still, with a typed z range of -10 .. 10 at the sliders'
    // start positions and density 0, and a z range and colour scale of its own.
    Form1->AntwortJa = true;
    Rufe(Beispielshows().Funktionen.at(96), nullptr);
    Laufe();
    HalteDrehungAn();
    QByteArray flaeche = Speichere(QStringLiteral("flaeche"));
    {
        auto d = std::make_unique<TDokument>();
        TFensterwerte w;
        ASSERT_TRUE(LiesDokument(flaeche, *d, w, [](const TDokumentAuszug &) { return true; }));
        ASSERT_EQ(d->Funktionsspeicher[d->AllesSp.aktivSp].id, faFlaeche);
        TPlot3DSpeicher &p = d->Plot3dSpeicher;
        p.Rot3DBdown = false;
        p.RangezlowAnzeige = -10;
        p.RangezHighAnzeige = 10;
        p.Trackbarzposition = 100;
        p.Trackbarzhochposition = 1;
        p.Rangezlow = -3;
        p.RangezHigh = 7;
        p.ColorScaleLow = -2;
        p.ColorScalehigh = 5;
        p.DecPlaceZ = 0;
        for (int zeile : {0, d->AllesSp.aktivSp})
            d->Funktionsspeicher[zeile].SGauge1value = 0;
        flaeche = SchreibeDokument(*d, w);
    }
    // The reset or surface document with the case's value in its field, written to `pfad`.
    const auto schreibe = [&](const TGrenzfall &f, void (*setze)(TDokument &, qint32), qint32 wert, const QString &pfad) {
        auto d = std::make_unique<TDokument>();
        TFensterwerte w;
        if (!LiesDokument(f.flaeche ? flaeche : zurueckgesetzt, *d, w, [](const TDokumentAuszug &) { return true; }))
            return false;
        SetzeModulcode(*d, f.modul, w);
        d->AllesSp.Form1Sp.Int3 = f.seite;
        setze(*d, wert);
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write(SchreibeDokument(*d, w)) > 0;
    };
    for (const TGrenzfall &f : faelle) {
        const std::string name = std::string(f.feld) + " = " + std::to_string(f.gespeichert);
        const QString pfad = Pfad(QStringLiteral("grenze.kv12"));
        ASSERT_TRUE(schreibe(f, f.setze, f.gespeichert, pfad)) << name;
        if (f.fenster) {
            Form1->show();
            Graphik->show();
            Form1->AlignForm();
            Laufe();
        }
        const qsizetype gemeldet = meldungen.size();
        Oeffne(pfad);
        EXPECT_EQ(meldungen.size() > gemeldet, f.abgelehnt) << name;
        meldungen = meldungen.mid(0, gemeldet);
        if (!f.abgelehnt)
            EXPECT_EQ(Form1->TabSet1->currentIndex(), f.modul) << name;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_LE(BerDaten[i].BerPunkte.size(), kHoechstesN + 1) << name;
            EXPECT_LE(BerDaten[i].HistoFarbArray.size(), kHoechstesN + 1) << name;
        }
        EXPECT_EQ(f.gezeigt().toStdString(), f.erwartet.toStdString()) << name;
        if (!f.abgelehnt) {
            // Open -> save writes what the controls show. A value brought into its control's
            // range is saved as the document holding the bound is saved after its open; any other
            // document is saved so that it opens showing the same and saves the same bytes again.
            const QByteArray gespeichert = Speichere(QStringLiteral("grenze_gespeichert"));
            if (f.gespeichertMit || (f.gespeichertAls && *f.gespeichertAls != f.gespeichert)) {
                ASSERT_TRUE(schreibe(f, f.gespeichertMit ? f.gespeichertMit : f.setze, f.gespeichertAls.value_or(0), pfad))
                    << name;
                Oeffne(pfad);
                const QByteArray erwartet = Speichere(QStringLiteral("grenze_erwartet"));
                EXPECT_TRUE(gespeichert == erwartet) << name << ": " << Stelle(gespeichert, erwartet);
            } else {
                Oeffne(Pfad(QStringLiteral("grenze_gespeichert.kv12")));
                EXPECT_EQ(f.gezeigt().toStdString(), f.erwartet.toStdString()) << name << ", saved and opened again";
                const QByteArray wieder = Speichere(QStringLiteral("grenze_wieder"));
                EXPECT_TRUE(wieder == gespeichert) << name << ", saved again: " << Stelle(gespeichert, wieder);
            }
        }
        if (f.fenster) {
            // The graph window keeps its drawing area: the picture where the user reaches it.
            const QRect flaeche = Graphik->PaintBox1->geometry();
            EXPECT_TRUE(flaeche.width() > 50 && flaeche.height() > 50) << name;
            QWidget *oben = Graphik->PaintBox1->parentWidget()->childAt(flaeche.center());
            EXPECT_TRUE(oben && (oben == Graphik->PaintBox1 || Graphik->PaintBox1->isAncestorOf(oben)))
                << name << ": the drawing at " << flaeche.x() << ", " << flaeche.y() << " of size "
                << flaeche.width() << " x " << flaeche.height();
            VerbergeNebenfenster();
            Form1->hide();
            Graphik->hide();
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// A binomial document whose n lies beyond the control (the test example with the largest
// integer) draws the distribution the page shows: the axes the document holds were made for its
// n of 50, and the graph follows the bounded n as it follows an n typed into the page, with the
// histogram's bars in the picture and the page's mean on the k axis.
TEST_F(Dokumentgrenzen, ABinomialDocumentBroughtIntoRangeDrawsTheDistributionThePageShows)
{
    Form1->AntwortJa = true;
    Rufe(Beispielshows().StochastikDaten.at(23), nullptr);
    Laufe();
    auto d = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(Speichere(QStringLiteral("test")), *d, w, [](const TDokumentAuszug &) { return true; }));
    ASSERT_EQ(d->BerDaten[1].nBer, 50);
    d->BerDaten[1].nBer = INT_MAX;
    const QString pfad = Pfad(QStringLiteral("gross.kv12"));
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(SchreibeDokument(*d, w)) > 0);
    }
    Form1->show();
    Graphik->show();
    Form1->AlignForm();
    Laufe();
    Oeffne(pfad);
    Laufe();
    EXPECT_EQ(NEdit(), QString::number(kHoechstesN));
    const TBerDatenRecord &r = BerDaten[1];
    EXPECT_TRUE(Graphik->u1 * Graphik->faktor < r.mue && r.mue < Graphik->u2 * Graphik->faktor)
        << "k axis " << Graphik->u1 * Graphik->faktor << " .. " << Graphik->u2 * Graphik->faktor << ", the mean "
        << r.mue;
    // The bars (a thousand columns a pixel wide, their outlines dark) fill the middle of the
    // picture, where the empty graph shows the light grid only.
    const QImage bild = Grafikbild();
    qint64 dunkel = 0;
    for (int y = bild.height() / 4; y < bild.height() * 3 / 4; ++y)
        for (int x = bild.width() / 3; x < bild.width() * 2 / 3; ++x)
            dunkel += qGray(bild.pixel(x, y)) < 100;
    EXPECT_GT(dunkel, bild.width() * bild.height() / 100) << "no bars in the picture of " << bild.width() << " x "
                                                          << bild.height();
    VerbergeNebenfenster();
    Form1->hide();
    Graphik->hide();
}

} // namespace
