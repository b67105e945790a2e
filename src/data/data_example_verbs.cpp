// The verbs of the data examples (resources/examples/data_*.txt): the data sets with their
// pairs and display options, the grid, the fit objects, the stored fit state of function rows
// and the logistic dialog. The examples write finished fits as text; nothing is fitted at load.
#include "data/data_example_verbs.h"

#include "data/data_panel.h"
#include "data/data_grid.h"
#include "data/data_set_stats.h"
#include "data/data_sets.h"
#include "data/data_dialog.h"
#include "data/logistic_dialog.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/example_library.h"
#include "shell/text_table.h"
#include "windows/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

// The steps of the data lines: the sets after the inputs, the rows' fit state right after the
// rows, the logistic dialog after the labels.
constexpr int bsDatensatz = bsEingaben + 2;
constexpr int bsPaare = bsEingaben + 3;
constexpr int bsDatenanzeige = bsEingaben + 5;
constexpr int bsStatistik = bsEingaben + 7;
constexpr int bsAnpassung = bsZeilen + 1;
constexpr int bsLogistik = bsNachBeschriftungen + 1;

TDatenRecord &Satz(const Z &z)
{
    const int s = z.Nummer();
    if (s < 0 || s > 3)
        throw std::invalid_argument("data sets are 0 .. 3 (DatA .. DatD)");
    return Datensaetze[s];
}

// A data set: its column captions x and y (entry 0; the pairs follow with "paare") and its
// display options: anzahl (grid size), form (histogram form), punktform (marker), breite
// (class width), "nur" (class pairs, auto histogram on), einfarbig=colour or "mehrfarbig"
// with start and wiederholung, dreid, linie=colour (connecting line).
void Datensatz(const Z &z, L &)
{
    TDatenRecord &satz = Satz(z);
    TPunkte kopf;
    kopf.xStr = z.Text(QStringLiteral("x"));
    kopf.yStr = z.Text(QStringLiteral("y"));
    satz.Punkt = {kopf};
    satz.PunktZeigeDat = true;
    satz.HistoForm = z.Hat(QStringLiteral("form")) ? z.Ganzzahl(QStringLiteral("form")) : 0;
    if (z.Hat(QStringLiteral("anzahl")))
        satz.AnzahlDaten = z.Ganzzahl(QStringLiteral("anzahl"));
    if (z.Hat(QStringLiteral("punktform")))
        satz.PunktForm = z.Ganzzahl(QStringLiteral("punktform"));
    if (z.Hat(QStringLiteral("breite")))
        satz.HistoBreite = z.Zahl(QStringLiteral("breite"));
    if (z.HatWort(QStringLiteral("nur"))) {
        satz.HistoNur = true;
        SetzeAutoHistogramm(z.Nummer(), true);
    }
    if (z.Hat(QStringLiteral("einfarbig"))) {
        satz.Einfarbig = true;
        satz.HistoFarbe = z.Ganzzahl(QStringLiteral("einfarbig"));
    }
    if (z.HatWort(QStringLiteral("mehrfarbig")))
        satz.Einfarbig = false;
    if (z.Hat(QStringLiteral("start")))
        satz.Startfarbe = z.Ganzzahl(QStringLiteral("start"));
    if (z.Hat(QStringLiteral("wiederholung")))
        satz.Farbwiederholung = z.Ganzzahl(QStringLiteral("wiederholung"));
    if (z.Hat(QStringLiteral("dreid")))
        satz.DreiD = z.Ganzzahl(QStringLiteral("dreid"));
    if (z.Hat(QStringLiteral("linie"))) {
        satz.LinienZeige = true;
        satz.Linienfarbe = z.Ganzzahl(QStringLiteral("linie"));
    }
}

// Pairs appended to a set, each "x;y" with the numbers as written ("5.0" keeps its zero and
// reads "5,0" in German).
void Paare(const Z &z, L &)
{
    TDatenRecord &satz = Satz(z);
    if (satz.Punkt.isEmpty())
        throw std::invalid_argument("paare before datensatz");
    for (const QString &wort : z.woerter) {
        const QStringList xy = wort.split(QLatin1Char(';'));
        if (xy.size() != 2)
            throw std::invalid_argument(("a pair is x;y: " + wort).toStdString());
        TPunkte p;
        p.xStr = BeispielZahltext(xy[0]);
        p.yStr = BeispielZahltext(xy[1]);
        if (!LiesDatenzahl(p.xStr) || !LiesDatenzahl(p.yStr))
            throw std::invalid_argument(("not a number pair: " + wort).toStdString());
        satz.Punkt.append(p);
    }
}

// The data panel and the data dialog show DatA: grid, captions and options; the grid gets
// `zeilen` rows (captions included) where given. Every fit object is emptied: the fits are
// stored texts, and only a spline row's set is loaded again ("spline").
void Datenanzeige(const Z &z, L &)
{
    TForm1 &f = *Form1;
    {
        const QSignalBlocker stumm(f.TabSet2);
        f.TabSet2->setCurrentIndex(0);
    }
    TabSet2Change(0);
    if (z.Hat(QStringLiteral("zeilen"))) {
        f.StringGrid1->setRowCount(z.Ganzzahl(QStringLiteral("zeilen")));
        SpiegeleDatendialog(true);
    }
    for (int s = 0; s < 4; ++s)
        Stats(s).Init();
}

// A set's fit object loaded with its pairs for a spline row, with the smoothing factor
// glaettung (0 interpolates).
void Spline(const Z &z, L &)
{
    TDatenRecord &satz = Satz(z);
    satz.PunktSplineSmoothingFactor = z.Hat(QStringLiteral("glaettung")) ? z.Zahl(QStringLiteral("glaettung")) : 0;
    FuelleStatistik(z.Nummer());
}

// The stored fit of a row, as the regression page shows it: the fit term (the row's equation
// unless term is given), "Anpassung: " + qualitaet, the fit's name, the set (satz, 0 = DatA),
// the logistic texts (k y0 xw yw s sopt) and the spline settings of the page.
void Anpassung(const Z &z, L &)
{
    const int k = z.Nummer();
    if (k < 1 || k > 9)
        throw std::invalid_argument("rows are 1 .. 9");
    TFunktion &f = *Funktionszeilen[std::size_t(k)];
    constexpr TColor kAqua = 16776960;
    f.Setzefukkstr(z.Hat(QStringLiteral("term")) ? z.Text(QStringLiteral("term")) : f.GibGleichung());
    f.SetzeEditQualitaetText(Sprachtext(1435) + QStringLiteral(": ") + z.Text(QStringLiteral("qualitaet")));
    f.SetzeEditQualitaetFontColor(kAqua);
    f.SetzeEditNaehText(z.Text(QStringLiteral("name")));
    f.SetzeEditNaehFontColor(kAqua);
    f.SetzeTabset2tabindex(z.Hat(QStringLiteral("satz")) ? z.Ganzzahl(QStringLiteral("satz")) : 0);
    const std::pair<const char *, void (TFunktion::*)(const QString &)> texte[] = {
        {"k", &TFunktion::Setzek_logText},   {"y0", &TFunktion::Setzey0_logText},
        {"xw", &TFunktion::SetzexWP},        {"yw", &TFunktion::SetzeyWP},
        {"s", &TFunktion::SetzeS_logText},   {"sopt", &TFunktion::SetzeSber_logText},
        {"sedit1", &TFunktion::SetzeSEdit1text}, {"sedit2", &TFunktion::SetzeSEdit2text},
    };
    for (const auto &[schluessel, setzer] : texte)
        if (z.Hat(QLatin1String(schluessel)))
            (f.*setzer)(z.Text(QLatin1String(schluessel)));
    const std::pair<const char *, void (TFunktion::*)(int)> zahlen[] = {
        {"trackbar", &TFunktion::SetzeTrackbarSplinePosition},
        {"stell", &TFunktion::SetzeStellItemIndex},
        {"dezimal", &TFunktion::SetzeDezimalItemIndex},
    };
    for (const auto &[schluessel, setzer] : zahlen)
        if (z.Hat(QLatin1String(schluessel)))
            (f.*setzer)(z.Ganzzahl(QLatin1String(schluessel)));
    const std::pair<const char *, void (TFunktion::*)(bool)> schalter[] = {
        {"checkbox1", &TFunktion::Setzecheckbox1checked},
        {"checkbox2", &TFunktion::Setzecheckbox2checked},
        {"stellen", &TFunktion::Setzestellenchecked},
        {"dezimale", &TFunktion::Setzedezimalechecked},
    };
    for (const auto &[schluessel, setzer] : schalter)
        if (z.Hat(QLatin1String(schluessel)))
            (f.*setzer)(z.Ganzzahl(QLatin1String(schluessel)) != 0);
}

// The logistic dialog: k, y0, the inflection point W (xw, yw), S and the optimal S as the
// row stores them, and the largest y of the data ("max").
void Logistik(const Z &z, L &)
{
    TLogiDlg &d = GibLogiDlg();
    const std::pair<QLineEdit *, const char *> edits[] = {
        {d.Edit1, "k"}, {d.Edit2, "y0"}, {d.Edit3, "xw"}, {d.Edit4, "yw"}, {d.EditS, "s"}, {d.EditSopt, "sopt"}};
    for (const auto &[edit, schluessel] : edits) {
        const QSignalBlocker stumm(edit);
        edit->setText(z.Text(QLatin1String(schluessel)));
    }
    d.LabelMax->setText(z.Text(QStringLiteral("max")));
    d.Label20->setText(z.Text(QStringLiteral("s")));
}

} // namespace

void RegistriereDatenbeispielverben()
{
    RegistriereBeispielverb(QStringLiteral("datensatz"), bsDatensatz, Datensatz);
    RegistriereBeispielverb(QStringLiteral("paare"), bsPaare, Paare);
    RegistriereBeispielverb(QStringLiteral("datenanzeige"), bsDatenanzeige, Datenanzeige);
    RegistriereBeispielverb(QStringLiteral("spline"), bsStatistik, Spline);
    RegistriereBeispielverb(QStringLiteral("anpassung"), bsAnpassung, Anpassung);
    RegistriereBeispielverb(QStringLiteral("logistik"), bsLogistik, Logistik);
}
