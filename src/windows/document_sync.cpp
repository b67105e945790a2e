// The readers of every format and the synchronisation of the windows with a document just
// read: every control that mirrors the document is brought into line, the function objects
// are loaded from their records, and the module view is rebuilt. The steps run in a fixed
// order; an older format runs the steps from its mark on (a format that carries no data for
// a step skips it) and a few steps differ by format. Routines of other modules are typed
// services (shell/services.h), skipped while missing, and steps on windows that do not exist
// yet stay empty until their module fills them in.
#include "windows/document_sync.h"

#include "platform/control_lookup.h"
#include "windows/main_window.h"

#include "document/document_conversions.h"
#include "document/document_globals.h"
#include "document/function_records.h"
#include "document/old_function_records.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/range_input.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "shell/control_texts.h"
#include "windows/graph_window.h"
#include "windows/label_dialog.h"
#include "windows/module_controls_table.h"
#include "windows/unit_dialogs.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/module_switch.h"
#include "windows/value_table_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QGroupBox>
#include <QTabBar>
#include "data/data_grid.h"
#include <QToolButton>

namespace {

struct TLesung
{
    TGelesenesDokument g;
    TLeseformat format = TLeseformat::aktuell;
};

using Schritt = void (*)(TForm1 &, TLesung &);


// The angle unit.
void Winkeleinheit(TForm1 &f, TLesung &)
{
    const bool grad = Achsenreserve[1].c;
    f.Bog->setChecked(grad);
    f.Bog2->setChecked(grad);
    if (Graphik)
        Graphik->Bog3->setChecked(grad);
    if (Form1)
        Form1->Bogaktualisieren();
}

// Probability trees.
void Wahrscheinlichkeitsbaeume(TForm1 &, TLesung &)
{
    Rufe(Dienste().AktualisiereBaumdiagramm);
    Rufe(Dienste().AktualisiereBaum2);
}

// Axis units: the unit dialogs' check boxes and the names of the 3D axes.
void Achseneinheiten(TForm1 &, TLesung &)
{
    {
        QCheckBox *x = GibEinheitXDlg().CheckBoxx;
        const QSignalBlocker sperre(x);
        x->setChecked(Achsenreserve[13].m == 2);
    }
    {
        QCheckBox *y = GibEinheitYDlg().CheckBoxy;
        const QSignalBlocker sperre(y);
        y->setChecked(Achsenreserve[13].n == 2);
    }
    if (!Graphik || !Achsenreserve[13].c)
        return;
    const std::pair<const char *, QString> namen[] = {
        {"EdiX1", Achsenreserve[13].oben}, {"EdiX2", Achsenreserve[13].mitte}, {"EdiX3", Achsenreserve[13].rechts}};
    for (const auto &[name, text] : namen)
        if (auto *edit = GibElement<QLineEdit>(Graphik, QLatin1String(name)))
            edit->setText(text);
}

// Which windows offer logarithmic axes (the log tab, the caption dialog's switches), by the
// module and kind the windows show before the document's own are applied.
void LogAchsenAngebot(TForm1 &, TLesung &)
{
    ZeigeArtabhaengigeSteuerelemente();
}

// The log buttons and boxes of both axes.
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
    if (x || y)
        if (auto *seiten = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            seiten->setCurrentIndex(1);
}

// The log panels of the caption dialog.
void LogPanele(TForm1 &, TLesung &)
{
    if (BeschriftungDlg)
        BeschriftungDlg->ZeigeLogPanels();
}

// The log controls of the graph window, where logarithmic axes are offered: the decade
// controls take the unit slider's place, the start exponents open, and the tools that need
// a linear plane leave (as after a click on the log buttons).
void LogSteuerelemente(TForm1 &f, TLesung &)
{
    if (Graphik && LogAchsenErlaubt(f.TabSet1->currentIndex(), f.TabControl3->currentIndex()))
        Graphik->ZeigeLogSteuerelemente(Achsenreserve[15].Art == 1, Achsenreserve[16].Art == 1);
}

// Decades and start exponents of the log axes.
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

// The number style buttons of the axes: the caption dialog shows the caption place of
// both axes from the records.
void Zahlenstil(TForm1 &, TLesung &)
{
    if (BeschriftungDlg)
        BeschriftungDlg->zeigeBeschr();
}

// The shown data set.
void GezeigterDatensatz(TForm1 &f, TLesung &l)
{
    f.TabSet2->setCurrentIndex(l.g.datensatz);
}

// The row-count choice of the shown set.
void Zeilenanzahl(TForm1 &f, TLesung &l)
{
    const auto auswahl = GibZeilenauswahl(Datensaetze[l.g.datensatz].AnzahlDaten);
    f.ComboBox6->setCurrentIndex(auswahl.value_or(0));
}

// Rows of the data grid.
void Tabellenzeilen(TForm1 &f, TLesung &l)
{
    const int anzahl = Datensaetze[l.g.datensatz].AnzahlDaten;
    if (anzahl < 20)
        return;
    f.StringGrid1->setRowCount(anzahl + 1);
    f.StringGrid1->SetzeZeilenhoehe(f.StringGrid1->height() / 19 - 2);
}

// The numbers of the data sets with the current decimal separator.
void Datentrenner(TForm1 &, TLesung &)
{
    for (TDatenRecord &satz : Datensaetze)
        for (qsizetype i = 1; i < satz.Punkt.size(); ++i) {
            SwapDecimalSeparator(satz.Punkt[i].xStr);
            SwapDecimalSeparator(satz.Punkt[i].yStr);
        }
}

// The value columns of the grid emptied.
void TabelleLeeren(TForm1 &f, TLesung &)
{
    f.StringGrid1->LeereWerte();
}

// The data panel of the shown set (the data dialog and the fits follow with the data
// module).
void Datenpanel(TForm1 &f, TLesung &l)
{
    const TDatenRecord &satz = Datensaetze[l.g.datensatz];
    for (qsizetype i = 0; i < satz.Punkt.size(); ++i) {
        f.StringGrid1->SetzeZelle(int(i), 1, satz.Punkt[i].xStr);
        f.StringGrid1->SetzeZelle(int(i), 2, satz.Punkt[i].yStr);
    }
    f.ComboBox5->setCurrentIndex(satz.PunktForm);
    f.ComboBox7->setCurrentIndex(satz.HistoForm);
    if (l.format >= TLeseformat::k12) {
        f.EditxTab->setText(satz.Punkt[0].xStr);
        f.EdityTab->setText(satz.Punkt[0].yStr);
    }
    Rufe(Dienste().ZeichneBitmapForm1);
    Rufe(Dienste().ZeigeDatensatz);
    // Versions 11 and 12 end an example's spline options here: the example is over.
    if (l.format == TLeseformat::k11 || l.format == TLeseformat::k12)
        f.beispielmode = false;
}

// The module tab and kind 3 were converted with the document; a document of the
// Raummodul keeps the 3D module from drawing until the closing steps.
void Raummodulsperre(TForm1 &f, TLesung &l)
{
    if (l.g.modultab == mRaummodul) {
        f.oeffnen3dmode = true;
        Rufe(Dienste().uebertragePlot3dSpeicher2);
    }
}

// The module tabs of both windows.
void Modulreiter(TForm1 &f, TLesung &)
{
    f.TabSet1->setCurrentIndex(Dokumentmodul);
    if (Graphik)
        Graphik->TabSet1->setCurrentIndex(Dokumentmodul);
}

// Fractal defaults when no fractal is chosen.
void Fraktalstandard(TForm1 &f, TLesung &)
{
    if (KeinFraktalGewaehlt(Dokument))
        for (int nummer : {41, 42, 43})
            f.FraktalInit(nummer);
}

// Label fonts of the points.
void Punktschriften(TForm1 &, TLesung &)
{
    SetzePunktschriften(Dokument);
}

// The current row from record 0; older formats set what their records carry and never touch
// the family parameters.
void LadeAktuelleFunktion(TParameterLaden parameter, TLeseformat format)
{
    if (!AktuelleFunktion)
        return;
    if (format == TLeseformat::aktuell)
        LadeFunktionAusSpeicher(*AktuelleFunktion, Funktionsspeicher[0], true, parameter);
    else
        LadeFunktionAusAltemSpeicher(*AktuelleFunktion, Funktionsspeicher[0], format);
}

// The function rows and the current row. Every row takes its t value and mode too, so
// that opening and saving again keeps what the save stored of each row.
void Funktionszeilenladen(TForm1 &, TLesung &l)
{
    for (int zeile = 1; zeile <= 12; ++zeile)
        if (TFunktion *f = Funktionszeilen[std::size_t(zeile)]) {
            if (l.format == TLeseformat::aktuell)
                LadeFunktionAusSpeicher(*f, Funktionsspeicher[zeile], true);
            else
                LadeFunktionAusAltemSpeicher(*f, Funktionsspeicher[zeile], l.format);
        }
    Funktionsnummer = AllesSp.aktivSp;
    AktuelleFunktion = Funktionszeilen[std::size_t(Funktionsnummer)];
    LadeAktuelleFunktion(TParameterLaden::Setzen, l.format);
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

// The scale of the graph window.
void Massstab(TForm1 &, TLesung &l)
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
    if (l.format >= TLeseformat::k11) {
        sichtbar(Graphik->sichtx, Achsenbeschriftungen[1].id);
        sichtbar(Graphik->sichty, Achsenbeschriftungen[2].id);
    } else {
        // Formats without axis captions of their own show both exactly when CB3 was set;
        // only .kvn brings the caption boxes along.
        for (int k : {1, 2})
            Achsenbeschriftungen[k].id = g.CB3checked ? 1 : 0;
        if (l.format == TLeseformat::kvn) {
            Graphik->sichtx->setChecked(g.CB3checked);
            Graphik->sichty->setChecked(g.CB3checked);
        }
    }
    Graphik->linemode = g.linienmodus;
}

// The geometry page.
void Geometrieseite(TForm1 &f, TLesung &)
{
    Einstellungen.GeometrieEinfach = AllesSp.Form1Sp.Bool1;
    f.TabControl5->setCurrentIndex(AllesSp.Form1Sp.Bool1 ? 0 : 1);
    Rufe(Dienste().TabControl5Change);
}

// The stochastics page.
void Stochastikseite(TForm1 &f, TLesung &)
{
    f.PageControlStochU1->setCurrentIndex(AllesSp.Form1Sp.Int3);
}

// The texts of the main window and the value table.
void Fenstertexte(TForm1 &f, TLesung &)
{
    const Form1Speicher &s = AllesSp.Form1Sp;
    // The narrow range edits show the starts of long numbers.
    for (const auto &[edit, text] : {std::pair{f.Evonx, s.EvonxText}, std::pair{f.Ebisx, s.EbisxText},
                                     std::pair{f.Evont, s.EvontText}, std::pair{f.Ebist, s.EbistText},
                                     std::pair{f.Estept, s.EsteptText}}) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
    // A family step the family cannot draw with shows invalid, as the step edit shows it.
    if (AktuelleFunktion) {
        const TFunktion &a = *AktuelleFunktion;
        SetzeHintergrund(f.Estept, ScharschrittZeichenbar(a.GibTvon(), a.GibTbis(), a.GibTstep()) ? FarbeGueltig : FarbeUngueltig);
    }
    SetzeWertetabellenText("Edit2", s.Edit2Text);
    SetzeWertetabellenText("Edit3", s.Edit3Text);
    SetzeWertetabellenText("EditErgebnis", s.EditErgebnisText);
    f.ComboBox1->setCurrentText(s.Combobox1Text);
}

// The current row once more, its parameters kept.
void AktuelleZeileErneut(TForm1 &, TLesung &l)
{
    LadeAktuelleFunktion(TParameterLaden::Zurueckholen, l.format);
}

// The visibility buttons of the current row and its colour on the controls that show it.
void Zeigeknoepfe(TForm1 &f, TLesung &l)
{
    if (!AktuelleFunktion)
        return;
    const TFunktion &a = *AktuelleFunktion;
    const bool verborgen = !a.GibChecked();
    for (QToolButton *b : {f.CheckedButton, f.SpeedButton139, f.SpeedButton181})
        b->setChecked(verborgen);
    if (Graphik)
        Graphik->CheckedButton->setChecked(verborgen);
    for (QWidget *w : std::initializer_list<QWidget *>{f.Edit1, f.Edit1p, f.Edit14, f.Editfkt4,
                                                        f.ComboBox1, f.Evonx, f.Ebisx, f.EvonxPi,
                                                        f.EbisxPi, f.Evont, f.Ebist, f.Estept,
                                                        f.SFarbe})
        SetzeSchriftfarbe(w, a.GibFarbe());
    // Version 12 left the parameter value and the family row combo in their colour.
    if (l.format != TLeseformat::k12) {
        SetzeSchriftfarbe(f.EditTAkut, a.GibFarbe());
        SetzeSchriftfarbe(f.ComboBox14, a.GibFarbe());
    }
    SetzeSchriftfarbe(f.SFarbe2, a.GibFarbe2());
    if (Graphik) {
        for (QWidget *w : std::initializer_list<QWidget *>{Graphik->Edit3, Graphik->Edit3p,
                                                            Graphik->SFarbe})
            SetzeSchriftfarbe(w, a.GibFarbe());
        SetzeSchriftfarbe(Graphik->SFarbe2, a.GibFarbe2());
    }
}

// Captions of the surface chart.
void Flaechenbeschriftung(TForm1 &, TLesung &)
{
    if (!Graphik || !AktuelleFunktion)
        return;
    Graphik->CheckBoxBeschriftPlot3D->setChecked(AktuelleFunktion->GibCheckBeschrift());
    Graphik->EditBeschriftPlot3D->setText(AktuelleFunktion->GibBeschrift1());
}

// The fit panel of the current row: quality and fit texts, data page, data-set tab.
void Naeherungspanel(TForm1 &f, TLesung &l)
{
    if (!AktuelleFunktion)
        return;
    const TFunktion &a = *AktuelleFunktion;
    f.EditQualitaet->setText(a.GibEditQualitaetText());
    SetzeSchriftfarbe(f.EditQualitaet, a.GibEditQualitaetFontColor());
    f.EditNaeh->setText(a.GibEditNaehText());
    SetzeSchriftfarbe(f.EditNaeh, a.GibEditNaehFontColor());
    if (Datenseite >= 0 && Datenseite <= 3)
        f.PageControl2->setCurrentIndex(Datenseite);
    const bool ohneNaeherung = f.EditNaeh->text() == QLatin1String("---");
    int tab = l.g.datensatz;
    if (!ohneNaeherung) {
        const int gespeichert = a.GibTabset2tabindex();
        tab = gespeichert >= 0 && gespeichert <= 3 ? gespeichert : 0;
    }
    f.TabSet2->setCurrentIndex(tab);
    const char *const namen[] = {"DatA", "DatB", "DatC", "DatD"};
    f.DatEdit->setText(ohneNaeherung ? QStringLiteral("---")
                                     : QLatin1String(namen[f.TabSet2->currentIndex()]));
    // The set's name in the colour of the fit it names, as a row switch shows it.
    SetzeSchriftfarbe(f.DatEdit, a.GibEditQualitaetFontColor());
}

// The kind tab of the current row.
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
    if (Form1)
        Form1->buttonsanpassen();
}

// The range in multiples of pi.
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

// The graph window's row combo.
void Zeilenzwillinge(TForm1 &f, TLesung &)
{
    if (!Graphik || !AktuelleFunktion)
        return;
    const QSignalBlocker sperre(Graphik->ComboBox3);
    Graphik->ComboBox3->setCurrentIndex(f.ComboBox1->currentIndex());
    SetzeSchriftfarbe(Graphik->ComboBox3, AktuelleFunktion->GibFarbe());
}

// The 3D axis buttons and options (3D geometry).
void Achsen3D(TForm1 &, TLesung &)
{
    Rufe(Dienste().ZeigeRaumachsenoptionen);
}

// The row combos of the family and data panels.
void Zeilenauswahlzwillinge(TForm1 &f, TLesung &)
{
    if (!AktuelleFunktion)
        return;
    for (QComboBox *combo : {f.ComboBox8, f.ComboBox14}) {
        const QSignalBlocker sperre(combo);
        combo->setCurrentText(f.ComboBox1->currentText());
        SetzeSchriftfarbe(combo, AktuelleFunktion->GibFarbe());
    }
}

// The function input and the second equation.
void Funktionseingabe(TForm1 &f, TLesung &)
{
    f.Edit1->setText(AllesSp.Form1Sp.Edit1Text);
    f.Edit1p->setText(Zweitgleichungen.at(Funktionsnummer).mitte);
}

// The line width of the current row.
void Linienbreite(TForm1 &f, TLesung &)
{
    if (!AktuelleFunktion)
        return;
    const int staerke = AktuelleFunktion->GibStaerke();
    for (QComboBox *combo : {f.ComboBox2, f.ComboBox9, f.ComboBox15}) {
        const QSignalBlocker sperre(combo);
        combo->setCurrentIndex(staerke);
    }
    if (Graphik) {
        const QSignalBlocker sperre(Graphik->ComboBox4);
        Graphik->ComboBox4->setCurrentIndex(staerke);
    }
}

// The caret of the graph window's input.
void Eingabemarke(TForm1 &, TLesung &)
{
    if (Graphik)
        Graphik->Edit3->end(false);
}

// The object dialogs show the document.
void Objektdialoge(TForm1 &, TLesung &)
{
    if (Graphik)
        Graphik->StatusBar1->repaint();
    for (TDienstFeld dienst : {&TDienste::PunkteDlg_zeigePunk, &TDienste::Punkte3DDlg_zeigepunk,
                               &TDienste::Dreieck3DDlg_zeige, &TDienste::Dreieck3DDlg_ComboBox2Change,
                               &TDienste::FlaechenDlg_ZeigeFlae, &TDienste::SenkrechteDlg_zeigeSenk}) {
        if (Graphik)
            Graphik->resizeoff = true;
        Rufe(dienst);
    }
}

// The caret of the function input; the fractal size combos.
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

// The extents again, kept for the module.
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

// The fractal module shows the type the document chose (the last one marked wins) and
// draws it.
void Fraktalzeichnen(TForm1 &f, TLesung &)
{
    if (f.TabSet1->currentIndex() != mFraktale)
        return;
    // The type switch marks only its own type, so the last marked one is found first.
    int gewaehlt = 0;
    for (int nummer = 41; nummer <= 43; ++nummer)
        if (Funktionsspeicher[nummer].checked)
            gewaehlt = nummer;
    if (gewaehlt == 0)
        return;
    Rufe(Dienste().WaehleFraktaltyp, gewaehlt - 41);
    // The picture shown is the one before the read: out of date until it is drawn, at once
    // with "sofort neu".
    if (Graphik)
        Graphik->Neuzeichnen(&f);
    Rufe(Dienste().ZeichneVeraltetesFraktalbild);
}

// The parameter player shows parameter 1.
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

// The distributions (the stochastics buttons follow with the stochastics module). One brought
// into its control's range is not the one the document's axes were made for: the axes follow
// it, as they follow an n typed into the page (while they follow the distributions at all).
void Stochastikknoepfe(TForm1 &, TLesung &l)
{
    Rufe(Dienste().BerechneBinomial);
    if (l.g.verteilungBegrenzt && Graphik) {
        const bool aus = Graphik->resizeoff;
        Rufe(Dienste().AktualisiereAchsen);
        Graphik->resizeoff = aus;
        Rufe(Dienste().BerechneBinomial);
    }
    Rufe(Dienste().AktualisiereBinomial);
}

// The row selector.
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

// The point forms of the data tabs.
void Datenfarben(TForm1 &, TLesung &)
{
    Rufe(Dienste().ZeichnePunkteForm1);
}

// The label steps of the 3D axes (AchsG1 .. AchsG3) from data sets 1 to 3; the 3D axis
// options show them.
void Regressionsachsen(TForm1 &, TLesung &)
{
    Rufe(Dienste().ZeigeRaumachsenoptionen);
}

// The point tool's caption by module.
void Punktwerkzeug(TForm1 &f, TLesung &)
{
    f.SetzePunktButton();
}

// The labels of the parameter range.
void Parameterbeschriftung(TForm1 &f, TLesung &)
{
    f.BeschrifteBereiche();
}

// The caption dialog shows the captions.
void Beschriftungsdialog(TForm1 &, TLesung &)
{
    if (BeschriftungDlg)
        BeschriftungDlg->zeigeBeschr();
}

// The steps in their order, each with the oldest format that runs it.
struct TSchritt
{
    Schritt schritt;
    TLeseformat ab;
};

constexpr TLeseformat alle = TLeseformat::kvd, kvn = TLeseformat::kvn, k11 = TLeseformat::k11,
                      k12 = TLeseformat::k12, cur = TLeseformat::aktuell;

// The steps up to the plotted functions belong to the protected stretch: everything in them that could fail on a
// damaged file (row number, shown data set and its head row) is checked while reading.
constexpr TSchritt Synchronisation[] = {
    {Winkeleinheit, cur},         {Wahrscheinlichkeitsbaeume, k11}, {Achseneinheiten, cur},
    {LogAchsenAngebot, cur},      {LogAchsen, cur},                 {LogPanele, cur},
    {LogSteuerelemente, cur},     {LogDekaden, cur},                {Zahlenstil, cur},
    {GezeigterDatensatz, k11},    {Zeilenanzahl, k11},              {Tabellenzeilen, k11},
    {Datentrenner, k12},          {TabelleLeeren, cur},             {Datenpanel, k11},
    {Raummodulsperre, kvn},       {Modulreiter, alle},              {Fraktalstandard, alle},
    {Punktschriften, alle},       {Funktionszeilenladen, alle},     {Massstab, alle},
    {Geometrieseite, alle},       {Stochastikseite, alle},          {Fenstertexte, alle},
    {AktuelleZeileErneut, alle},  {Zeigeknoepfe, alle},             {Flaechenbeschriftung, k11},
    {Naeherungspanel, k12},       {Artreiter, alle},                {Pibereich, alle},
    {Zeilenzwillinge, alle},      {Achsen3D, alle},                 {Zeilenauswahlzwillinge, alle},
    {Funktionseingabe, alle},     {Linienbreite, alle},             {Eingabemarke, alle},
    {Objektdialoge, alle},        {Fraktalgroessen, alle},          {Ausdehnung, alle},
    {Fraktalzeichnen, alle},      {AktuelleZeileErneut, alle},      {Parameterspieler, cur},
    {Stochastikknoepfe, k11},     {Zeilenauswahl, k11},             {Datenfarben, k12},
    {Regressionsachsen, cur},     {Punktwerkzeug, cur},             {Parameterbeschriftung, cur},
    {Beschriftungsdialog, cur},
};
static_assert(std::size(Synchronisation) == 49);

} // namespace

void OeffneDokumentformat(TForm1 &f, const QString &filename, TLeseformat format)
{
    if (Graphik)
        Graphik->resizeoff = true;
    QFile datei(filename);
    if (!datei.open(QIODevice::ReadOnly)) {
        f.Lesefehler();
        return;
    }
    const QByteArray bytes = datei.readAll();
    datei.close();
    TFensterwerte w;
    const std::optional<TGelesenesDokument> gelesen =
        format == TLeseformat::aktuell ? LiesAktuellesFormat(bytes, Dokument, w)
                                       : LiesAltesFormat(format, bytes, Dokument, w);
    if (!gelesen) {
        f.Lesefehler();
        // Version 12 always names the graph window after the program.
        if (format == TLeseformat::k12 && Graphik)
            Graphik->setWindowTitle(Sprachtext(59) + QStringLiteral(" - ") + f.windowTitle());
        return;
    }
    if (Graphik && format >= TLeseformat::kvn) {
        Graphik->ks3D = w.ks3D;
        Graphik->box = w.box;
    }
    // The oldest format stores no module: the tab of the last document stays.
    if (gelesen->modultab >= 0)
        Dokumentmodul = gelesen->modultab;
    if (gelesen->geometrieEinfach)
        Einstellungen.GeometrieEinfach = true;
    TLesung lesung{*gelesen, format};
    for (const TSchritt &s : Synchronisation) {
        if (format < s.ab)
            continue;
        // No handler may redraw before the dispatcher's closing steps.
        if (Graphik)
            Graphik->resizeoff = true;
        s.schritt(f, lesung);
    }
}

void TForm1::oeffne_kvn121(const QString &filename)
{
    OeffneDokumentformat(*this, filename, TLeseformat::aktuell);
}
