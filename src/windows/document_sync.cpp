// The reader of the current format and the synchronisation of the windows with a document
// just read: every control that mirrors the document is brought into line, the function
// objects are loaded from their records, and the module view is rebuilt. The steps run in a
// fixed order; routines of other modules are typed services (shell/services.h),
// skipped while missing, and steps on windows that do not exist yet stay empty until
// their module fills them in.
#include "windows/main_window.h"

#include "document/document_conversions.h"
#include "document/document_globals.h"
#include "document/function_records.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/value_table_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

struct TLesung
{
    TGelesenesDokument g;
};

using Schritt = void (*)(TForm1 &, TLesung &);

void SetzeTabelle(QTableWidget *grid, int zeile, int spalte, const QString &text)
{
    if (zeile >= grid->rowCount())
        return;
    if (QTableWidgetItem *item = grid->item(zeile, spalte))
        item->setText(text);
    else
        grid->setItem(zeile, spalte, new QTableWidgetItem(text));
}

// 1: the angle unit.
void Winkeleinheit(TForm1 &f, TLesung &)
{
    const bool grad = Achsenreserve[1].c;
    f.Bog->setChecked(grad);
    f.Bog2->setChecked(grad);
    if (Graphik)
        Graphik->Bog3->setChecked(grad);
    Rufe(Dienste().Bogaktualisieren);
}

// 2: probability trees.
void Wahrscheinlichkeitsbaeume(TForm1 &, TLesung &)
{
    Rufe(Dienste().AktualisiereBaumdiagramm);
    Rufe(Dienste().AktualisiereBaum2);
}

// 3: axis units (unit dialogs); 4: which windows offer logarithmic axes (caption dialog,
// log tab).
void Achseneinheiten(TForm1 &, TLesung &) {}
void LogAchsenAngebot(TForm1 &, TLesung &) {}

// 5: the log buttons and boxes of both axes.
void LogAchsen(TForm1 &, TLesung &)
{
    if (!Graphik)
        return;
    const qint32 art15 = Achsenreserve[15].Art;
    const bool y = Achsenreserve[16].Art == 1;
    Graphik->Log1->setChecked(y);
    Graphik->cblogy->setChecked(y);
    Achsenreserve[15].Art = art15;
    const bool x = Achsenreserve[15].Art == 1;
    Graphik->Log2->setChecked(x);
    Graphik->cblogx->setChecked(x);
}

// 6, 7: log panels of the caption dialog and the log controls of the graph window.
void LogPanele(TForm1 &, TLesung &) {}
void LogSteuerelemente(TForm1 &, TLesung &) {}

// 8: decades and start exponents of the log axes.
void LogDekaden(TForm1 &, TLesung &)
{
    if (!Graphik)
        return;
    Graphik->Edit11->setText(QString::number(Achsenreserve[16].n));
    Graphik->Edit14->setText(QString::number(Achsenreserve[15].n));
    Graphik->ComboBox12->setCurrentIndex(Achsenreserve[16].j - 1);
    Graphik->ComboBox13->setCurrentIndex(Achsenreserve[15].j - 1);
    Graphik->TrackBar5->setValue(Graphik->ComboBox12->currentIndex());
    Graphik->TrackBar6->setValue(Graphik->ComboBox13->currentIndex());
    Graphik->CheckBoxLinksRand->setChecked(Achsenreserve[16].c);
}

// 9: the number style buttons of the axes (caption dialog).
void Zahlenstil(TForm1 &, TLesung &) {}

// 10: the shown data set.
void GezeigterDatensatz(TForm1 &f, TLesung &l)
{
    f.TabSet2->setCurrentIndex(l.g.datensatz);
}

// 11: the row-count choice of the shown set.
void Zeilenanzahl(TForm1 &f, TLesung &l)
{
    const auto auswahl = GibZeilenauswahl(Datensaetze[l.g.datensatz].AnzahlDaten);
    f.ComboBox6->setCurrentIndex(auswahl.value_or(0));
}

// 12: rows of the data grid.
void Tabellenzeilen(TForm1 &f, TLesung &l)
{
    const int anzahl = Datensaetze[l.g.datensatz].AnzahlDaten;
    if (anzahl < 20)
        return;
    f.StringGrid1->setRowCount(anzahl + 1);
    const int hoehe = std::max(f.StringGrid1->height() / 19 - 2, 1);
    for (int zeile = 0; zeile <= anzahl; ++zeile) {
        f.StringGrid1->setRowHeight(zeile, hoehe);
        if (zeile > 0)
            SetzeTabelle(f.StringGrid1, zeile, 0, QString::number(zeile));
    }
}

// 13: the numbers of the data sets with the current decimal separator.
void Datentrenner(TForm1 &, TLesung &)
{
    for (TDatenRecord &satz : Datensaetze)
        for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
            SwapDecimalSeparator(satz.Punkt[i].xStr);
            SwapDecimalSeparator(satz.Punkt[i].yStr);
        }
}

// 14: the value columns of the grid emptied.
void TabelleLeeren(TForm1 &f, TLesung &)
{
    for (int zeile = 0; zeile < f.StringGrid1->rowCount(); ++zeile)
        for (int spalte = 1; spalte < f.StringGrid1->columnCount(); ++spalte)
            if (QTableWidgetItem *item = f.StringGrid1->item(zeile, spalte))
                item->setText(QString());
}

// 15: the data panel of the shown set (the data dialog and the fits follow with the data
// module).
void Datenpanel(TForm1 &f, TLesung &l)
{
    const TDatenRecord &satz = Datensaetze[l.g.datensatz];
    for (qsizetype i = 0; i < satz.Punkt.size(); ++i) {
        SetzeTabelle(f.StringGrid1, int(i), 1, satz.Punkt[i].xStr);
        SetzeTabelle(f.StringGrid1, int(i), 2, satz.Punkt[i].yStr);
    }
    f.ComboBox5->setCurrentIndex(satz.PunktForm);
    f.ComboBox7->setCurrentIndex(satz.HistoForm);
    f.EditxTab->setText(satz.Punkt[0].xStr);
    f.EdityTab->setText(satz.Punkt[0].yStr);
    Rufe(Dienste().ZeichneBitmapForm1);
}

// 16: the module tab and kind 3 were converted with the document; a document of the
// Raummodul keeps the 3D module from drawing until the closing steps.
void Raummodulsperre(TForm1 &f, TLesung &l)
{
    if (l.g.modultab == mRaummodul) {
        f.oeffnen3dmode = true;
        Rufe(Dienste().uebertragePlot3dSpeicher2);
    }
}

// 17: the module tabs of both windows.
void Modulreiter(TForm1 &f, TLesung &)
{
    f.TabSet1->setCurrentIndex(Dokumentmodul);
    if (Graphik)
        Graphik->TabSet1->setCurrentIndex(Dokumentmodul);
}

// 18: fractal defaults when no fractal is chosen.
void Fraktalstandard(TForm1 &f, TLesung &)
{
    if (KeinFraktalGewaehlt(Dokument))
        for (int nummer : {41, 42, 43})
            f.FraktalInit(nummer);
}

// 19: label fonts of the points.
void Punktschriften(TForm1 &, TLesung &)
{
    SetzePunktschriften(Dokument);
}

void LadeAktuelleFunktion(TParameterLaden parameter)
{
    if (AktuelleFunktion)
        LadeFunktionAusSpeicher(*AktuelleFunktion, Funktionsspeicher[0], true, parameter);
}

// 20: the function rows and the current row.
void Funktionszeilenladen(TForm1 &, TLesung &)
{
    for (int zeile = 1; zeile <= 12; ++zeile)
        if (TFunktion *f = Funktionszeilen[std::size_t(zeile)])
            LadeFunktionAusSpeicher(*f, Funktionsspeicher[zeile], false);
    Funktionsnummer = AllesSp.aktivSp;
    AktuelleFunktion = Funktionszeilen[std::size_t(Funktionsnummer)];
    LadeAktuelleFunktion(TParameterLaden::Setzen);
}

void SetzeAusdehnung()
{
    const GraphikSpeicher &g = AllesSp.GraphikSp;
    Graphik->u1 = g.u1;
    Graphik->u2 = g.u2;
    Graphik->v1 = g.v1;
    Graphik->v2 = g.v2;
}

// A stored size "3" .. "30" selects the item of that length.
void WaehleLaenge(QComboBox *combo, const QString &text)
{
    bool ok = false;
    const int laenge = text.toInt(&ok);
    if (ok && laenge >= 3 && laenge <= 30)
        combo->setCurrentIndex(laenge - 3);
}

// 21: the scale of the graph window.
void Massstab(TForm1 &, TLesung &)
{
    if (!Graphik)
        return;
    const GraphikSpeicher &g = AllesSp.GraphikSp;
    SetzeAusdehnung();
    {
        const QSignalBlocker sperre1(Graphik->TrackBar1), sperre2(Graphik->TrackBar2);
        Graphik->TrackBar1->setValue(g.TrackBar1Position);
        Graphik->TrackBar2->setValue(g.TrackBar2Position);
        // Documents of older writers stored the sliders one step lower.
        if (g.TrackbarReserve != 1) {
            const int p1 = Graphik->TrackBar1->value(), p2 = Graphik->TrackBar2->value();
            if (p1 == 8 || p1 == 9)
                Graphik->TrackBar1->setValue(p1 + 1);
            if (p2 >= 2 && p2 <= 9)
                Graphik->TrackBar2->setValue(p2 + 1);
        }
    }
    Graphik->faktor = g.faktor;
    Graphik->faktory = g.faktory;
    WaehleLaenge(Graphik->ComboBox2, g.Combobox2Text);
    WaehleLaenge(Graphik->ComboBox1, g.ComboBox1Text);
    Graphik->ComboBox6->setCurrentIndex(Graphik->ComboBox1->currentIndex());
    Graphik->ComboBox5->setCurrentIndex(Graphik->ComboBox2->currentIndex());
    Graphik->ComboBox8->setCurrentIndex(Graphik->ComboBox1a->currentIndex());
    Graphik->ComboBox7->setCurrentIndex(Graphik->ComboBox2a->currentIndex());
    Graphik->CB4->setChecked(g.CB4checked);
    Graphik->CB2->setChecked(g.CB2checked);
    Graphik->CB3->setChecked(g.CB3checked);
    const auto sichtbar = [](QCheckBox *box, qint32 id) {
        if (id == 1 || id == 0)
            box->setChecked(id == 1);
    };
    sichtbar(Graphik->sichtx, Achsenbeschriftungen[1].id);
    sichtbar(Graphik->sichty, Achsenbeschriftungen[2].id);
    Graphik->linemode = g.linienmodus;
}

// 22: the geometry page.
void Geometrieseite(TForm1 &f, TLesung &)
{
    Einstellungen.GeometrieEinfach = AllesSp.Form1Sp.Bool1;
    f.TabControl5->setCurrentIndex(AllesSp.Form1Sp.Bool1 ? 0 : 1);
    Rufe(Dienste().TabControl5Change);
}

// 23: the stochastics page.
void Stochastikseite(TForm1 &f, TLesung &)
{
    f.PageControlStochU1->setCurrentIndex(AllesSp.Form1Sp.Int3);
}

// 24: the texts of the main window and the value table.
void Fenstertexte(TForm1 &f, TLesung &)
{
    const Form1Speicher &s = AllesSp.Form1Sp;
    f.Evonx->setText(s.EvonxText);
    f.Ebisx->setText(s.EbisxText);
    f.Evont->setText(s.EvontText);
    f.Ebist->setText(s.EbistText);
    f.Estept->setText(s.EsteptText);
    SetzeWertetabellenText("Edit2", s.Edit2Text);
    SetzeWertetabellenText("Edit3", s.Edit3Text);
    SetzeWertetabellenText("EditErgebnis", s.EditErgebnisText);
    f.ComboBox1->setCurrentText(s.Combobox1Text);
}

// 25, 41: the current row once more, its parameters kept.
void AktuelleZeileErneut(TForm1 &, TLesung &)
{
    LadeAktuelleFunktion(TParameterLaden::Zurueckholen);
}

// 26: the visibility buttons of the current row.
void Zeigeknoepfe(TForm1 &f, TLesung &)
{
    const bool verborgen = AktuelleFunktion && !AktuelleFunktion->GibChecked();
    for (QToolButton *b : {f.CheckedButton, f.SpeedButton139, f.SpeedButton181})
        b->setChecked(verborgen);
    if (Graphik)
        Graphik->CheckedButton->setChecked(verborgen);
}

// 27: captions of the surface chart; 28: the fit panel of the current row (data module).
void Flaechenbeschriftung(TForm1 &, TLesung &) {}
void Naeherungspanel(TForm1 &, TLesung &) {}

// 29: the kind tab of the current row.
void Artreiter(TForm1 &f, TLesung &)
{
    int reiter = 0;
    switch (Funktionsspeicher[Funktionsnummer].id) {
    case 1: reiter = 1; break;
    case 2:
    case 3: reiter = 2; break;
    case 4: reiter = 3; break;
    case 5: reiter = 4; break;
    default: reiter = 0; break;
    }
    {
        const QSignalBlocker sperre(f.TabControl3);
        f.TabControl3->setCurrentIndex(reiter);
    }
    Rufe(Dienste().buttonsanpassen);
}

// 30: the range in multiples of pi.
void Pibereich(TForm1 &f, TLesung &)
{
    const TFunktionSpeicher &r = Funktionsspeicher[Funktionsnummer];
    f.EvonxPi->setText(FloatToTextGeneral(r.bvon, 4, 2));
    f.EbisxPi->setText(FloatToTextGeneral(r.bbis, 4, 2));
    if (Graphik) {
        Graphik->EvonXPi->setText(f.EvonxPi->text());
        Graphik->EbisxPi->setText(f.EbisxPi->text());
    }
}

// 31 .. 33: twins of the row selector and the 3D axis buttons (3D geometry).
void Zeilenzwillinge(TForm1 &, TLesung &) {}
void Achsen3D(TForm1 &, TLesung &) {}
void Zeilenauswahlzwillinge(TForm1 &, TLesung &) {}

// 34: the function input and the second equation.
void Funktionseingabe(TForm1 &f, TLesung &)
{
    f.Edit1->setText(AllesSp.Form1Sp.Edit1Text);
    f.Edit1p->setText(Zweitgleichungen.at(Funktionsnummer).mitte);
}

// 35: the line width of the current row.
void Linienbreite(TForm1 &f, TLesung &)
{
    if (AktuelleFunktion)
        f.ComboBox2->setCurrentIndex(AktuelleFunktion->GibStaerke());
}

// 36: the caret of the graph window's input.
void Eingabemarke(TForm1 &, TLesung &)
{
    if (Graphik)
        Graphik->Edit3->end(false);
}

// 37: the object dialogs show the document.
void Objektdialoge(TForm1 &, TLesung &)
{
    if (Graphik)
        Graphik->StatusBar1->repaint();
    for (TDienstFeld dienst : {&TDienste::PunkteDlg_zeigePunk, &TDienste::Punkte3DDlg_zeigepunk,
                               &TDienste::Dreieck3DDlg_zeige, &TDienste::Dreieck3DDlg_ComboBox2Change,
                               &TDienste::FlaechenDlg_ZeigeFlae}) {
        if (Graphik)
            Graphik->resizeoff = true;
        Rufe(dienst);
    }
}

// 38: the caret of the function input; the fractal size combos.
void Fraktalgroessen(TForm1 &f, TLesung &)
{
    f.Edit1->end(false);
    f.boxzeichnen = true;
    f.oeffnenmode = true;
    Rufe(Dienste().Graphik_ComboBox5Change);
    f.boxzeichnen = true;
    f.oeffnenmode = true;
    if (Graphik)
        Graphik->resizeoff = true;
    Rufe(Dienste().Graphik_ComboBox6Change);
}

// 39: the extents again, kept for the module.
void Ausdehnung(TForm1 &f, TLesung &)
{
    if (!Graphik)
        return;
    SetzeAusdehnung();
    const GraphikSpeicher &g = AllesSp.GraphikSp;
    if (f.TabSet1->currentIndex() == m3DGeometrie) {
        Graphik->u13D = g.u1;
        Graphik->u23D = g.u2;
        Graphik->v13D = g.v1;
        Graphik->v23D = g.v2;
    } else {
        Graphik->u12D = g.u1;
        Graphik->u22D = g.u2;
        Graphik->v12D = g.v1;
        Graphik->v22D = g.v2;
    }
    f.oeffnenmode = false;
    f.boxzeichnen = true;
}

// 40: the chosen fractal is drawn (fractal module).
void Fraktalzeichnen(TForm1 &, TLesung &) {}

// 42: the parameter player shows parameter 1.
void Parameterspieler(TForm1 &f, TLesung &)
{
    if (!AktuelleFunktion)
        return;
    f.TabSetV->setCurrentIndex(0);
    f.verhindereaendern = true;
    f.EditTAkut->setText(FormatierePiBruch(AktuelleFunktion->GibVakut(1)));
    f.EstepParameter->setText(FormatierePiBruch(AktuelleFunktion->GibVstep(1)));
    f.EbisParameter->setText(FormatierePiBruch(AktuelleFunktion->GibVbis(1)));
    f.EvonParameter->setText(FormatierePiBruch(AktuelleFunktion->GibVvon(1)));
    const auto v = LiesZahl(f.EvonParameter->text());
    const auto b = LiesZahl(f.EbisParameter->text());
    const auto s = LiesZahl(f.EstepParameter->text());
    const auto a = LiesZahl(f.EditTAkut->text());
    if (v && b && s && a && *s != 0) {
        const auto maximum = TryRound((*b - *v) / *s);
        const auto position = TryRound((*a - *v) / *s);
        if (maximum && position && *maximum >= INT_MIN && *maximum <= INT_MAX
            && *position >= INT_MIN && *position <= INT_MAX) {
            f.TrackBar6->setMaximum(int(*maximum));
            f.TrackBar6->setValue(int(*position));
        }
    }
    f.verhindereaendern = false;
}

// 43: the distributions (the stochastics buttons follow with the stochastics module).
void Stochastikknoepfe(TForm1 &, TLesung &)
{
    Rufe(Dienste().BerechneBinomial);
    Rufe(Dienste().AktualisiereBinomial);
}

// 44: the row selector.
void Zeilenauswahl(TForm1 &f, TLesung &)
{
    if (Funktionsnummer <= 0)
        return;
    {
        const QSignalBlocker sperre(f.ComboBox1);
        f.ComboBox1->setCurrentIndex(Funktionsnummer - 1);
    }
    f.ComboBox1Change(&f);
    Rufe(Dienste().Edit64Change);
}

// 45: the point forms of the data tabs.
void Datenfarben(TForm1 &, TLesung &)
{
    Rufe(Dienste().ZeichnePunkteForm1);
}

// 46: regression axes (data module).
void Regressionsachsen(TForm1 &, TLesung &) {}

// 47: the point tool's caption by module.
void Punktwerkzeug(TForm1 &f, TLesung &)
{
    f.SetzePunktButton();
}

// 48: the parameter label (function input).
void Parameterbeschriftung(TForm1 &, TLesung &) {}

// 49: the caption dialog shows the captions.
void Beschriftungsdialog(TForm1 &, TLesung &)
{
    Rufe(Dienste().BeschriftungDlg_zeigeBeschr);
}

constexpr Schritt Synchronisation[] = {
    Winkeleinheit,       Wahrscheinlichkeitsbaeume, Achseneinheiten,     LogAchsenAngebot,
    LogAchsen,           LogPanele,                 LogSteuerelemente,   LogDekaden,
    Zahlenstil,          GezeigterDatensatz,        Zeilenanzahl,        Tabellenzeilen,
    Datentrenner,        TabelleLeeren,             Datenpanel,          Raummodulsperre,
    Modulreiter,         Fraktalstandard,           Punktschriften,      Funktionszeilenladen,
    Massstab,            Geometrieseite,            Stochastikseite,     Fenstertexte,
    AktuelleZeileErneut, Zeigeknoepfe,              Flaechenbeschriftung, Naeherungspanel,
    Artreiter,           Pibereich,                 Zeilenzwillinge,     Achsen3D,
    Zeilenauswahlzwillinge, Funktionseingabe,       Linienbreite,        Eingabemarke,
    Objektdialoge,       Fraktalgroessen,           Ausdehnung,          Fraktalzeichnen,
    AktuelleZeileErneut, Parameterspieler,          Stochastikknoepfe,   Zeilenauswahl,
    Datenfarben,         Regressionsachsen,         Punktwerkzeug,       Parameterbeschriftung,
    Beschriftungsdialog,
};
static_assert(std::size(Synchronisation) == 49);

} // namespace

void TForm1::oeffne_kvn121(const QString &filename)
{
    if (Graphik)
        Graphik->resizeoff = true;
    QFile datei(filename);
    if (!datei.open(QIODevice::ReadOnly)) {
        Lesefehler();
        return;
    }
    TFensterwerte w;
    const std::optional<TGelesenesDokument> gelesen =
        LiesAktuellesFormat(datei.readAll(), Dokument, w);
    datei.close();
    if (!gelesen) {
        Lesefehler();
        return;
    }
    if (Graphik) {
        Graphik->ks3D = w.ks3D;
        Graphik->box = w.box;
    }
    Dokumentmodul = gelesen->modultab;
    if (gelesen->geometrieEinfach)
        Einstellungen.GeometrieEinfach = true;
    TLesung lesung{*gelesen};
    for (Schritt schritt : Synchronisation) {
        // No handler may redraw before the dispatcher's closing steps.
        if (Graphik)
            Graphik->resizeoff = true;
        schritt(*this, lesung);
    }
}
