// The reset of all modules ("Reset", and the first step of "Neu", of every example, of
// opening a document and of the start-up): the document and every module's controls go back
// to their built-in defaults. It runs in 24 steps in a fixed order. Routines of other modules
// are typed services (shell/services.h) that each module installs; a missing one is skipped.
#include "windows/main_window.h"
#include "platform/focus_rules.h"
#include "windows/row_colours.h"
#include "platform/status_bar.h"
#include "platform/control_lookup.h"

#include "axes/axis_records.h"
#include "document/document_globals.h"
#include "document/document_reset.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/start_state.h"
#include "shell/startup_completion.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "shell/control_texts.h"
#include "windows/interface_scale.h"
#include "windows/axis_pages.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/module_controls_table.h"
#include "windows/paint_box.h"
#include "platform/plot3d.h"
#include "windows/label_dialog.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/total_reset.h"
#include "windows/value_table_texts.h"
#include "windows/window_placement.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include "data/data_grid.h"
#include "windows/tool_numbers.h"
#include "windows/unit_dialogs.h"
#include "axes/scale_controls.h"
#include <QToolButton>

#include <optional>

std::function<void()> ResetAllerModule = [] {
    if (Form1)
        Form1->SpeedButton3Click(Form1);
};

namespace {

// What every step reads: the module tab (the reset never changes it) and the sender.
struct TReset
{
    int tab = 0;
    QObject *Sender = nullptr;
    bool oeffnen = false; // the Reset of the open command (TForm1.oeffnenmodus)
};

using Schritt = void (*)(TForm1 &, const TReset &);

// The dialogs and assistants of the geometry modules empty themselves in this order.
constexpr TDienstFeld kDialogResets[] = {
    &TDienste::Kreise2dlg_SpeedButton100Click,    &TDienste::VieleckDlg_SpeedButton100Click,
    &TDienste::KreisbogenDlg_SpeedButton100Click, &TDienste::WinkelDlg_SpeedButton100Click,
    &TDienste::ViereckDlg_SpeedButton100Click,    &TDienste::DreieckDlg_SpeedButton100Click,
    &TDienste::Geraden2Dlg_SpeedButton100Click,   &TDienste::Geraden3DDlg_SpeedButton100Click,
    &TDienste::Dreieck3DDlg_SpeedButton100Click,  &TDienste::Vektor3DDlg_SpeedButton100Click,
    &TDienste::Strecken3DDlg_SpeedButton100Click, &TDienste::Strahl3DDlg_SpeedButton100Click,
    &TDienste::Strecken2Dlg_SpeedButton100Click,  &TDienste::Strahl2Dlg_SpeedButton100Click,
    &TDienste::Vektor2Dlg_SpeedButton100Click,    &TDienste::FlaechenW_SpeedButton2Click,
    &TDienste::KoerperW_SpeedButton2Click,        &TDienste::Parameterformular_loesche,
    &TDienste::Normalenformular_loesche,          &TDienste::Form39_loesche,
};

void Verberge(const char *formular)
{
    if (QWidget *w = GibFormularFallsGebaut(QLatin1String(formular)))
        w->hide();
}

// The data page 0 after a Reset button, and kept as the data module's page (the data sets'
// display shows the page kept); in "Daten" the status bar names it (the graph window's caption
// follows with the tool mode).
void Datenseite(TForm1 &f, const TReset &r)
{
    if (r.Sender && (r.Sender == f.SpeedButton3 || (Graphik && r.Sender == Graphik->SpeedButton15))) {
        f.PageControl2->setCurrentIndex(0);
        Dokument.Datenseite = 0;
        if (r.tab == mDaten)
            f.StatusBar1->SetzeText(0, GibModulstatus(mDaten, 0, 0, 0));
    }
}

// Motion off, no file, no redraw, angle buttons up.
void BewegungAus(TForm1 &f, const TReset &)
{
    // The animator and the rotation buttons stop here once the 3D views have them.
    if (Form1)
        Form1->stopptimer3();
    Datei.filename.clear();
    if (Graphik)
        Graphik->resizeoff = true;
    f.CBnegativ->setChecked(false);
    f.CBNull->setChecked(true);
    for (const char *fenster : {"Formel_Dlg", "Sonderz_Dlg"})
        if (QWidget *w = GibFormular(QLatin1String(fenster)))
            w->close();
    f.Bog->setChecked(false);
    f.Bog2->setChecked(false);
    if (Graphik)
        Graphik->Bog3->setChecked(false);
    if (Form1)
        Form1->Bogaktualisieren();
}

// Logarithmic axes off.
void LogAchsenAus(TForm1 &, const TReset &)
{
    SetzeZurueckLogAchsen(Dokument);
    if (!Graphik)
        return;
    // The axis box shows its first page again, as at start (a logarithmic example left it on
    // the log page).
    Graphik->SetzeLogSteuerelementeZurueck();
    Graphik->Log1->setChecked(false);
    Graphik->Log2->setChecked(false);
    Graphik->cblogx->setChecked(false);
    Graphik->cblogy->setChecked(false);
    // The decade controls leave, the start exponents close, and the tools a log axis put away
    // come back.
    Graphik->ZeigeLogSteuerelemente(false, false);
    for (QLineEdit *edit : {Graphik->Edit11, Graphik->Edit14})
        edit->setText(QStringLiteral("0"));
    Graphik->ComboBox12->setCurrentIndex(3);
    Graphik->ComboBox13->setCurrentIndex(3);
    Graphik->TrackBar5->setValue(3);
    Graphik->TrackBar6->setValue(3);
    Graphik->CheckBoxLinksRand->setChecked(false);
}

// Whether the module shows the unit sliders: not the space module, the tree pages of the
// stochastics and the geometry without coordinates.
bool MitEinheitsschiebern(TForm1 &f, const TReset &r)
{
    return !(r.tab == mRaummodul || (r.tab == mStochastik && f.PageControlStochU1->currentIndex() < 2)
             || (r.tab == mGeometrie && f.TabControl5->currentIndex() == 0));
}

// Tool bars of the graph window.
void Werkzeugleisten(TForm1 &f, const TReset &r)
{
    f.SetzePunktButton();
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    const bool einheiten = MitEinheitsschiebern(f, r);
    for (QWidget *w : std::initializer_list<QWidget *>{g.TrackBar1, g.BitBtn2, g.TrackBar2, g.BitBtn1})
        if (w)
            w->setVisible(einheiten);
    for (const char *name : kLogZweiDMenuepunkte)
        for (QAction *punkt : GibElemente<QAction>(&g, QLatin1String(name)))
            punkt->setVisible(true);
    if (auto *objekte = GibElement<QAbstractButton>(&g, QStringLiteral("SpeedButton37"))) {
        objekte->setText(Sprachtext(1208));
        SetzeHinweisText(objekte, Sprachtext(1208) + QLatin1Char('|') + Sprachtext(1209));
    }
    for (QToolButton *b : {g.SpeedButton38, g.SpeedButton39, g.SpeedButton40})
        b->hide();
    if (QWidget *box = GibElement<QWidget>(&g, QStringLiteral("But2c")))
        box->setVisible(r.tab == m3DGeometrie);
    for (QWidget *fenster : {static_cast<QWidget *>(&f), static_cast<QWidget *>(&g)})
        if (QWidget *negativ = GibElement<QWidget>(fenster, QStringLiteral("CBnegativ")))
            negativ->hide();
    if (f.SpeedZahl)
        f.SpeedZahl->show();
}

// Stochastics.
void Stochastik(TForm1 &, const TReset &)
{
    SetzeZurueckStochastik(Dokument);
}

// The 3D viewer (3D function module) shows only there; elsewhere it is emptied.
void Raumansicht(TForm1 &, const TReset &r)
{
    if (Graphik)
        Graphik->ZeigeRaumansicht(r.tab == mRaummodul);
}

// Trees and distributions.
void Baeume(TForm1 &f, const TReset &)
{
    Rufe(Dienste().SetzeZurueckBaumdiagramm);
    Rufe(Dienste().AktualisiereBaumdiagramm);
    Rufe(Dienste().SetzeZurueckBaum2);
    Rufe(Dienste().AktualisiereBaum2);
    f.Edit17->setText(QStringLiteral("1"));
    f.Edit18->setText(QStringLiteral("1"));
    Rufe(Dienste().SetzeZurueckBinomial);
    Rufe(Dienste().AktualisiereBinomial);
}

// Grid and colour controls of the graph window enabled.
void Gitterfarben(TForm1 &, const TReset &)
{
    if (!Graphik)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{
             Graphik->SpeedButton1, Graphik->SpeedButton2, Graphik->SpeedButton3,
             Graphik->SpeedButton6, Graphik->ComboStrich, Graphik->Shape2, Graphik->Shape3,
             Graphik->Shape4, Graphik->Shape5, Graphik->CB2, Graphik->Vorhang})
        w->setEnabled(true);
}

// The logistic-growth dialog empty, and its texts kept with the current row.
void Logistik(TForm1 &, const TReset &)
{
    Rufe(Dienste().LeereLogistikdialog);
    SetzeZurueckLogistiktexte(Dokument, Funktionsnummer);
}

// The option panel with captions (EP2) while no tool is at work on the plot kind, the
// stochastics pages with axes, the data and the geometries; else the one with icons (EP).
void SetzeOptionsleiste(TForm1 &f, const TReset &r)
{
    if (!Graphik)
        return;
    const bool mitText = Modusnummer == mdKeiner
                         && ((r.tab == mFunktionen && f.TabControl3->currentIndex() == 3)
                             || (r.tab == mStochastik && f.PageControlStochU1->currentIndex() >= 2)
                             || r.tab == mDaten || r.tab == mGeometrie || r.tab == m3DGeometrie);
    if (QWidget *ep = GibElement<QWidget>(Graphik, QStringLiteral("EP")))
        ep->setVisible(!mitText);
    if (QWidget *ep2 = GibElement<QWidget>(Graphik, QStringLiteral("EP2")))
        ep2->setVisible(mitText);
}

// Axis tabs by module (graph window), the option panel and the start values of the axes.
void Achsenreiter(TForm1 &f, const TReset &r)
{
    SetzeAchsenseiten();
    SetzeOptionsleiste(f, r);
    SetzeZurueckAchsenstarts(Dokument);
}

// The data sets and the data panel.
void Daten(TForm1 &f, const TReset &r)
{
    TDatengitter *grid = f.StringGrid1;
    grid->setRowCount(21);
    grid->LeereWerte();
    grid->SetzeZeilenhoehe(grid->height() / 19 - 2);
    SetzeZurueckDatensaetze(Dokument, r.tab);
    grid->SetzeZelle(0, 1, Datensaetze[0].Punkt[0].xStr);
    grid->SetzeZelle(0, 2, Datensaetze[0].Punkt[0].yStr);
    f.ComboBox5->setCurrentIndex(3);
    f.ComboBox6->setCurrentIndex(0);
    f.ComboBox7->setCurrentIndex(r.tab == mStochastik ? 4 : 0);
    for (QLineEdit *edit : {f.EditQualitaet, f.EditNaeh, f.DatEdit}) {
        edit->setText(QStringLiteral("---"));
        SetzeSchriftfarbe(edit, 0x9997FF);
    }
    SetzeZurueckGuetetexte(Dokument, Funktionsnummer);
    // The current row's own fit goes too: the data sets' display below shows the row's fit.
    if (AktuelleFunktion)
        AktuelleFunktion->resetnaeh();
    f.EditxTab->setText(QStringLiteral("x"));
    f.EdityTab->setText(QStringLiteral("y"));
    f.TabSet2->setCurrentIndex(0);
    Rufe(Dienste().ZeigeDatensatz);
    // The data dialog follows with the data module.
    if (r.tab == mDaten)
        Rufe(Dienste().SpeedButton121Click);
}

// The 3D module and the fractal history.
void Raummodul(TForm1 &, const TReset &)
{
    SetzeZurueckPlot3D();
    // The four presets of the 3D module in this order; the current 3D selection (the kind of
    // the view) stays as it was, as after a first start.
    const qint32 auswahl = Plot3dSpeicher2.reserv[0];
    Rufe(Dienste().SetzeZurueckRaumansicht);
    for (TDienstFeld preset : {&TDienste::SetzeRaumbeispielVivianiKurve,
                               &TDienste::SetzeRaumbeispielQuadrat,
                               &TDienste::SetzeRaumbeispielPickover1,
                               &TDienste::SetzeRaumbeispielLorenz})
        Rufe(preset);
    Plot3dSpeicher2.reserv[0] = auswahl;
    if (Graphik) {
        Graphik->ks3D = 1;
        Graphik->SpeedButton16->setEnabled(false);
    }
    Rufe(Dienste().SetzeZurueckRaumachsen);
    Fraktalaenderungen = MerkReserve;
}

// Tools, windows and the number options of the axes.
void Werkzeuge(TForm1 &f, const TReset &r)
{
    if (Graphik) {
        std::fill(Graphik->ZweipunktS.begin() + 1, Graphik->ZweipunktS.end(), 0);
        Graphik->VieleckS.fill(0);
        Graphik->Speichern2->setEnabled(false);
    }
    f.Speichern1->setEnabled(false);
    for (const char *fenster :
         {"Form37", "SplineDlg", "UebernahmeDlg", "EinheitXDlg", "EinheitYDlg",
          "BeschriftungDlg", "SenkrechteDlg", "FlaechenDlg", "PunkteDlg", "GleiRot", "FarbRot",
          "Punkte3DDlg", "Geraden2Dlg", "Geraden3DDlg", "Dreieck3DDlg", "Vektor3DDlg",
          "Strecken3DDlg", "Strahl3DDlg", "Vektor2Dlg", "Strecken2Dlg", "Strahl2Dlg",
          "VieleckDlg", "ViereckDlg", "DreieckDlg", "KreisbogenDlg", "WinkelDlg",
          "Uebersicht_Dlg", "Kreise2dlg", "Form23", "Form36"})
        Verberge(fenster);
    SetzeZurueckAchsenzahlen(Dokument);
    // Every object entry at its start value (figures, polygons, 3D points and 3D figures), so no
    // object of the previous document survives; the dialogs' resets and displays follow.
    SetzeZurueckObjekte(Dokument, Einstellungen.GeometrieEinfach);
    Rufe(Dienste().PunkteDlg_SpeedButton100Click);
    Rufe(Dienste().Punkte3DDlg_SpeedButton100Click);
    Rufe(Dienste().Punkte3DDlg_zeigepunk);
    if (r.tab != mStochastik && f.PageControlStochU1->currentIndex() < 2)
        Verberge("Stochdlg");
    const bool wertetabelle = Einstellungen.WertetabelleZeigen;
    if (QWidget *form2 = GibFormular(QStringLiteral("Form2")))
        form2->setVisible(wertetabelle);
    if (wertetabelle)
        Rufe(Dienste().Form2_Wertetabelle);
    SetzeMenueHaken({"Wertetabelle1"}, wertetabelle);
}

// Size and place of the graph window, unless its own Reset button runs.
void Grafikfensterplatz(TForm1 &f, const TReset &)
{
    if (!Graphik || Graphik->resetGraphik)
        return;
    const QRect arbeit = GibArbeitsflaeche(&f);
    const QRect haupt = GibRahmenrechteck(&f);
    int breite = Graphik->weitegrafik;
    if (Graphik->gross && arbeit.width() < 1370)
        breite = 844;
    if (Graphik->gross && arbeit.width() < 1302)
        breite = 756;
    if (GibBildschirmDPI() > 105) {
        const long double passend = (long double)Graphik->Troupbox1->width() / 290 * 707;
        const long double raum = arbeit.width() - (haupt.left() + haupt.width() + 10);
        breite = int(Round(std::min(passend, raum)));
    }
    if (breite > 0)
        Graphik->resize(breite, Graphik->height());
    if (KannFensterPlatzieren())
        SetzeRahmenecke(Graphik, BerechneAndockplatz(haupt, DockKorrekturX, DockKorrekturY, WineModus,
                                                     f.istwin10));
    Graphik->resize(Graphik->width(), std::max(f.height() + DockKorrekturH, 1));
    Graphik->show();
}

// Status text and the graph window's caption.
void Beschriftungen(TForm1 &f, const TReset &r)
{
    if (r.tab == mFunktionen)
        f.StatusBar1->SetzeText(0, QStringLiteral(" ") + Sprachtext(657) + QStringLiteral(": ")
                                  + Sprachtext(1027) + QStringLiteral(" ") + Sprachtext(1033));
    f.SetzeGrafiktitelOhneDatei();
}

struct TAusdehnung
{
    int u1, u2, v2, v1;
};

void SetzeLaengen(const std::array<int, 4> &items)
{
    QComboBox *combos[] = {Graphik->ComboBox1, Graphik->ComboBox2, Graphik->ComboBox1a,
                           Graphik->ComboBox2a};
    QComboBox *zwillinge[] = {Graphik->ComboBox6, Graphik->ComboBox5, Graphik->ComboBox8,
                              Graphik->ComboBox7};
    for (int i = 0; i < 4; ++i) {
        combos[i]->setCurrentIndex(items[std::size_t(i)]);
        zwillinge[i]->setCurrentIndex(items[std::size_t(i)]);
    }
}

// The extents a Reset gives: those of the drawing, and the copies kept for the plane and for
// space (each unset where the Reset leaves it as it is).
struct TResetAusdehnungen
{
    std::optional<TAusdehnung> sicht, flach, raum;
};

TResetAusdehnungen GibResetAusdehnungen(const TForm1 &f, const TReset &r)
{
    TResetAusdehnungen a;
    if (!Graphik)
        return a;
    const bool big = f.vergroessert;
    const TAusdehnung raum3D{-3, big ? 10 : 8, -3, 6};
    if (r.tab == m3DGeometrie) {
        if (big) {
            a.sicht = a.raum = TAusdehnung{-5, 12, -5, 7};
        } else {
            a.sicht = a.raum = TAusdehnung{-3, 8, -3, 6};
            a.flach = TAusdehnung{-5, 6, -1, 8};
        }
    }
    if (r.tab == mFunktionen) {
        a.sicht = a.flach = TAusdehnung{big ? -6 : -5, big ? 7 : 6, -2, 7};
        a.raum = raum3D;
    }
    const int grafiktab = Graphik->TabSet1->currentIndex();
    if (r.tab == mStochastik || r.tab == mDaten || r.tab == mGeometrie || grafiktab == mRaummodul
        || grafiktab == mFraktale) {
        a.sicht = a.flach = TAusdehnung{-1, big ? 12 : 10, -1, 8};
        a.raum = raum3D;
    }
    return a;
}

// The top edge the free labels take their places from: that of the extents the Reset gives,
// also while an example keeps the extents it found (they are the example's own afterwards), so
// the labels an example leaves empty stand where a Reset puts them, whatever came before.
int GibResetOberkante(const TForm1 &f, const TReset &r)
{
    const TResetAusdehnungen a = GibResetAusdehnungen(f, r);
    return a.sicht ? a.sicht->v1 : Graphik ? Graphik->v1 : 7;
}

// The default drawing area and scale.
void Zeichenbereich(TForm1 &f, const TReset &r)
{
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    const bool big = f.vergroessert;
    if (!f.sizeueberspringen) {
        const TResetAusdehnungen a = GibResetAusdehnungen(f, r);
        const auto setze = [](int &u1, int &u2, int &v2, int &v1, const std::optional<TAusdehnung> &w) {
            if (!w)
                return;
            u1 = w->u1;
            u2 = w->u2;
            v2 = w->v2;
            v1 = w->v1;
        };
        setze(g.u1, g.u2, g.v2, g.v1, a.sicht);
        setze(g.u12D, g.u22D, g.v22D, g.v12D, a.flach);
        setze(g.u13D, g.u23D, g.v23D, g.v13D, a.raum);
    }
    g.faktor = g.faktory = 1.0;
    {
        const QSignalBlocker sperre1(g.TrackBar1), sperre2(g.TrackBar2);
        g.TrackBar1->setValue(1);
        g.TrackBar2->setValue(1);
    }
    // The unit dialogs show the units of the sliders without applying them, so that the next
    // unit written into them applies, also when it is the text they showed before the Reset.
    if (EinheitXDlg)
        SchreibeXEinheitStill(XEinheitText(g.TrackBar2->value(), g.faktor));
    if (EinheitYDlg) {
        EinheitYDlg->einymode = false;
        EinheitYDlg->Edit->setText(YEinheitText(g.faktory));
        EinheitYDlg->einymode = true;
    }
    if (!f.sizeueberspringen) {
        if (big && r.tab == m3DGeometrie)
            SetzeLaengen({9, 14, 9, 14});
        else if (big)
            SetzeLaengen({6, 10, 6, 10});
        else
            SetzeLaengen({6, 8, 6, 8});
    }
    g.CB2->setChecked(true);
    g.CB4->setChecked(true);
    SetzeZurueckAchsentitel(Dokument, r.tab, f.PageControlStochU1->currentIndex());
    const char *const titeledits[] = {"Edit1", "Edit2"};
    for (int i = 0; i < 2; ++i)
        if (auto *edit = GibElement<QLineEdit>(&g, QLatin1String(titeledits[i])))
            edit->setText(Achsenbeschriftungen[i + 1].Text);
    g.linemode = r.tab == mGeometrie && Einstellungen.GeometrieEinfach ? QStringLiteral("0b")
                                                                        : QStringLiteral("1b");
    g.Vorhang->setChecked(false);
    if (!g.resetGraphik)
        g.setWindowState(Qt::WindowNoState);
    SetzeWertetabellenText("Edit2", QStringLiteral("0"));
    SetzeWertetabellenText("Edit3", QStringLiteral("0"));
}

// The function rows.
void Funktionszeilen_(TForm1 &f, const TReset &r)
{
    Funktionsnummer = 1;
    AktuelleFunktion = Funktionszeilen[1];
    for (int zeile = 1; zeile <= 9; ++zeile) {
        TFunktion *z = Funktionszeilen[std::size_t(zeile)];
        if (!z)
            continue;
        z->SetzeGleichung(QStringLiteral("f(x) = "));
        z->SetzeXvon(-20);
        z->SetzeXbis(20);
        z->SetzeTvon(1);
        z->SetzeTbis(5);
        z->SetzeTstep(1);
        for (int i = 1; i <= 10; ++i) {
            z->SetzeVvon(-5, i);
            z->SetzeVbis(5, i);
            z->SetzeVstep(0.2, i);
            z->SetzeVakut(1, i);
        }
        z->SetzeZustand(QStringLiteral(" Funktion "));
        z->SetzeStaerke(1);
        z->SetzeChecked(true);
        z->SetzeColorHigh(0x00FFFF);
        z->SetzeColorLow(0xFF00FF);
        z->SetzeColorMid(0xFFFF00);
        z->SetzeZweifarbenchecked(true);
        z->SetzeSGauge1value(0);
        z->SetzeCheckBeschrift(true);
        z->SetzeBeschrift1(QString());
        z->SetzeBeschrift2(QString());
        z->resetnaeh();
    }
    SetzeZurueckFunktionsspeicher(Dokument);
    // "Funktion" with its kind button down ("ks") and its tab chosen in both windows before
    // anything names the kind (the status bar's text): the panels of another kind (the
    // formula's) leave with the next look at the equation. An example sets its own kind.
    if (!f.beispielformel)
        f.ZeigeArtknoepfe(faExplizit);
    // The plain range edits instead of the ranges in multiples of pi.
    for (QWidget *pi : std::initializer_list<QWidget *>{f.EvonxPi, f.EbisxPi, f.Pi1, f.Pi2})
        pi->hide();
    for (QLineEdit *x : {f.Evonx, f.Ebisx})
        x->show();
    if (Graphik) {
        for (QWidget *pi : std::initializer_list<QWidget *>{Graphik->EvonXPi, Graphik->EbisxPi,
                                                             Graphik->Pi1, Graphik->Pi2})
            pi->hide();
        for (QLineEdit *x : {Graphik->Evonx, Graphik->Ebisx})
            x->show();
    }
    f.Reset();
    const QString gleichung =
        r.tab == mFunktionen ? QStringLiteral("f(x) = x^2") : QStringLiteral("f(x) = ");
    if (Funktionszeilen[1])
        Funktionszeilen[1]->SetzeGleichung(gleichung);
    f.Edit1->setText(gleichung);
    Rufe(Dienste().uebertragePlot3dSpeicher);
    if (!f.oeffnen3dmode)
        Rufe(Dienste().uebertrageFunktion);
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    if (r.tab == mRaummodul)
        Rufe(Dienste().ZeichneRaummodul);
}

// Axis visibility by module: hidden only in "Geometrie I", whose sheet has no coordinates.
// "Raummodul" and "Fraktale" draw no plane: a Reset there leaves the axes shown for the
// modules that do (hidden, the next of them would show its grid without axes).
void SetzeAchsensichtbarkeit(TForm1 &f, const TReset &r)
{
    const bool sichtbar = r.tab != mGeometrie || f.TabControl5->currentIndex() == 1;
    SetzeAchsenSichtbar(Dokument, sichtbar);
    if (Graphik)
        for (QCheckBox *box : {Graphik->sichtx, Graphik->sichty, Graphik->CB3})
            box->setChecked(sichtbar);
    // The 3D panel's twin of "sichtbar" follows at once: a Reset answered on entering
    // "3D Geometrie" comes after the entry that matched the twins.
    if (auto *zwilling = GibElementFallsGebaut<QCheckBox>(&f, QStringLiteral("CB3"))) {
        const QSignalBlocker stumm(zwilling);
        zwilling->setChecked(sichtbar);
    }
    // ... and so do the options that can be changed only while the system is shown.
    if (r.tab == m3DGeometrie)
        Rufe(Dienste().PasseRaumachsenfelderAn);
    if (BeschriftungDlg)
        for (const auto &haelfte : BeschriftungDlg->Achsen)
            if (haelfte.sicht) {
                const QSignalBlocker stumm(haelfte.sicht);
                haelfte.sicht->setChecked(sichtbar);
            }
}

// Axis visibility, precision and the range edits of row 1.
void Achsensichtbarkeit(TForm1 &f, const TReset &r)
{
    SetzeAchsensichtbarkeit(f, r);
    // The visibility buttons follow row 1, which every row's reset showed.
    const bool verborgen = AktuelleFunktion && !AktuelleFunktion->GibChecked();
    for (QToolButton *knopf : {f.CheckedButton, f.SpeedButton139, f.SpeedButton181})
        knopf->setChecked(verborgen);
    if (Graphik)
        Graphik->CheckedButton->setChecked(verborgen);
    const bool geometrieI = r.tab == mGeometrie && f.TabControl5->currentIndex() == 0;
    const bool eins = r.tab == mStochastik || geometrieI;
    f.TrackBar3->setValue(eins ? 1 : 2);
    f.CheckBox2->setChecked(!(eins || r.tab == m3DGeometrie));
    if (r.tab == m3DGeometrie && Graphik && Graphik->TrackBar3)
        Graphik->TrackBar3->setValue(1);
    // The inputs take row 1's colours; the colour buttons: the row colour twice as wide as the
    // second colour.
    FaerbeZeilenfelder(f);
    SetzeEntwurfsbreite(f.SFarbe, 2 * GibEntwurfsplatz(f.SFarbe2).width());
    // Every row combo shows row 1, the twins of the family and data panels and of the graph
    // window with the main one.
    for (QComboBox *zeilen : {f.ComboBox1, f.ComboBox8, f.ComboBox14, Graphik ? Graphik->ComboBox3 : nullptr})
        if (zeilen) {
            const QSignalBlocker sperre(zeilen);
            zeilen->setCurrentIndex(0);
        }
    if (AktuelleFunktion) {
        f.Evonx->setText(FormatierePiBruch(AktuelleFunktion->GibXvon()));
        f.Ebisx->setText(FormatierePiBruch(AktuelleFunktion->GibXbis()));
        f.Evont->setText(FloatToTextGeneral(AktuelleFunktion->GibTvon(), 4));
        f.Ebist->setText(FloatToTextGeneral(AktuelleFunktion->GibTbis(), 4));
        f.Estept->setText(FloatToTextGeneral(AktuelleFunktion->GibTstep(), 4));
    }
    f.EvonxPi->setText(FloatToTextGeneral(Funktionsspeicher[1].bvon, 4));
    f.EbisxPi->setText(FloatToTextGeneral(Funktionsspeicher[1].bbis, 4));
}

// The tool mode, the second equation and the parameter player.
void Werkzeugmodus(TForm1 &f, const TReset &r)
{
    Modusnummer = mdKeiner;
    if (r.tab != mFraktale)
        Rufe(Dienste().Graphik_TracebuttonClick);
    else
        Rufe(Dienste().Graphik_ZeigeWerkzeug);
    // The document has no file any more: a file name the caption showed goes.
    f.SetzeGrafiktitelAusStatus();
    f.Speichern1->setEnabled(false);
    if (Graphik)
        Graphik->Speichern2->setEnabled(false);
    f.Edit1p->setText(Zweitgleichungen[1].mitte);
    f.EditTAkut->setText(QStringLiteral("1"));
    f.EvonParameter->setText(QStringLiteral("-5"));
    f.EbisParameter->setText(QStringLiteral("5"));
    f.EstepParameter->setText(QStringLiteral("0") + DecimalSeparator() + QStringLiteral("2"));
    f.TabSetV->setCurrentIndex(0);
    f.TrackBar6->setMaximum(50);
    f.TrackBar6->setValue(30);
    f.ComboBox2->setCurrentIndex(1);
    if (Graphik)
        Graphik->ComboBox4->setCurrentIndex(1);
}

// The plane geometry records.
void Geometrie(TForm1 &, const TReset &)
{
    SetzeZurueckGeometrie(Dokument);
}

// Caption dialog, fractal defaults, geometry dialogs and the function kind.
void Dialoge(TForm1 &f, const TReset &r)
{
    const int oben = GibResetOberkante(f, r);
    if (BeschriftungDlg) {
        BeschriftungDlg->SpeedButton100Click(nullptr, oben);
    } else {
        // Until the label dialog exists, its reset of the records runs here.
        SetzeAchsenRecordsZurueck(false);
        SetzeZurueckFreieBeschriftungen(Dokument, oben, WineModus);
    }
    SetzeAchsensichtbarkeit(f, r);
    for (int nummer : {41, 42, 43})
        f.FraktalInit(nummer);
    if (r.tab == mFraktale) {
        Rufe(Dienste().TabControl1Change);
        // The mouse mode back to "Ausschneiden", as at the start: the Julia mode gives back
        // the colour options it hid.
        if (auto *aus = GibElementFallsGebaut<QToolButton>(Graphik, QStringLiteral("SpeedButton21"));
            aus && !aus->isChecked()) {
            aus->setChecked(true);
            Rufe(Dienste().Graphik_SpeedButton26Click, static_cast<QObject *>(aus));
        }
    } else {
        // Made in another module, the same without the drawing the fractal module would do.
        Rufe(Dienste().FraktalmausAusschneiden);
    }
    for (TDienstFeld dienst : kDialogResets)
        Rufe(dienst);
}

// The own start template, after a Reset button only.
void Vorlage(TForm1 &f, const TReset &)
{
    if (!Einstellungen.EigeneVorlage || !f.resetStart || f.vorlageGesperrt)
        return;
    if (Einstellungen.WertetabelleZeigen && Graphik && !Graphik->isActiveWindow()) {
        if (QWidget *wertetabelle = GibFormular(QStringLiteral("Form2")))
            wertetabelle->show();
        Rufe(Dienste().Form2_Wertetabelle);
        SetzeMenueHaken({"Wertetabelle1"}, true);
    }
    Verberge("Form23");
    Verberge("Form36");
    // Cleared before the template opens, so a damaged template cannot open itself again.
    f.resetStart = false;
    const QString vorlage = EinstellungsPfad(VorlageDateiName);
    const QString erststart = EinstellungsPfad(ErststartDateiName);
    if (!vorlage.isEmpty() && QFileInfo::exists(vorlage))
        f.oeffne(vorlage);
    else if (!erststart.isEmpty() && QFileInfo::exists(erststart))
        f.oeffne(erststart);
}

// Focus on the function input; an input hidden or disabled leaves the focus on its window's
// quiet control (the drawing), never on a field Qt would pass it on to.
void Fokus(TForm1 &f, const TReset &)
{
    if (Graphik && Graphik->resetGraphik) {
        Graphik->Edit3Change(Graphik->Edit3);
        if (FokussiereSicher(Graphik->Edit3))
            Graphik->Edit3->end(false);
    } else {
        f.Edit1Change(&f);
        if (FokussiereSicher(f.Edit1))
            f.Edit1->end(false);
    }
}

// No file, and the redraw.
void Abschluss(TForm1 &f, const TReset &r)
{
    SetzeZurueckDatei(Datei);
    Rufe(Dienste().Graphik_ComboBox5Change);
    if (r.tab == mFraktale && !f.oeffnenmodus) {
        f.boxzeichnen = true;
        Rufe(Dienste().EinmalZeichnen);
    }
    // The fractal editors and the tree windows of the pages not shown are closed.
    for (const char *fenster : {"Form35", "Form38", "LjapDlg"})
        if (QWidget *w = GibFormular(QLatin1String(fenster)))
            w->close();
    const int stochastikseite = f.PageControlStochU1->currentIndex();
    if (stochastikseite != 1)
        if (QWidget *w = GibFormular(QStringLiteral("BaumDlg")))
            w->close();
    if (stochastikseite != 0)
        if (QWidget *w = GibFormular(QStringLiteral("BaumDesigner")))
            w->close();
    f.oeffnenmodus = false;
    f.ComboBox3->setCurrentIndex(0);
    if (Form1)
        Form1->buttonsanpassen();
    // The kind buttons show the row's kind now, without the kind switch: a row that is no
    // surface is drawn in place of the 3D chart an earlier surface left shown.
    if (Graphik && r.tab == mFunktionen && GibFunktionsart(Funktionsnummer) != faFlaeche) {
        Graphik->Plot3D1->hide();
        Graphik->PaintBox1->show();
    }
    if (Graphik) {
        // The rectangle tools up and hidden; the axis pages on the modules that have axes.
        for (QToolButton *b : {Graphik->Rechteck1, Graphik->Rechteck2}) {
            b->setChecked(false);
            b->hide();
        }
        if ((r.tab >= mStochastik && r.tab <= m3DGeometrie)
            || (r.tab == mFunktionen && !f.ksid4->isChecked()))
            Graphik->Troupbox2->show();
    }
    // On the geometry tab the polygon, quadrilateral and triangle dialogs empty once more.
    if (r.tab == mGeometrie)
        for (TDienstFeld dialog : {&TDienste::VieleckDlg_SpeedButton100Click,
                                   &TDienste::ViereckDlg_SpeedButton100Click,
                                   &TDienste::DreieckDlg_SpeedButton100Click})
            Rufe(dialog);
    if (Graphik) {
        Graphik->PanelTouch->hide();
        for (QToolButton *b :
             {Graphik->SpeedButton38, Graphik->SpeedButton39, Graphik->SpeedButton40})
            b->hide();
    }
    Rufe(Dienste().SetzeZurueckVerteilungsseiten);
    // The option panel and the axis pages, the axis visibility and the 3D viewer once more.
    SetzeOptionsleiste(f, r);
    SetzeAchsenseiten();
    SetzeAchsensichtbarkeit(f, r);
    Raumansicht(f, r);
    if (Graphik) {
        Graphik->resizeoff = false;
        Graphik->GraphikResize(&f);
    }
    f.Hakenweg();
    // Every Reset of the user, in any module, clears the fractal picture, now that the windows
    // are laid out (it resets the fractal settings too, so the old picture would stand under
    // the default caption); the open command's Reset clears the picture and the preview of the
    // document before, whose blank picture the next document's drawing replaces, and the
    // start's leaves it to the start, which draws the picture never drawn.
    if (!r.oeffnen && StartAbgeschlossen)
        Rufe(Dienste().LeereFraktalbild);
    else if (r.oeffnen)
        Rufe(Dienste().LeereFraktalbildVorDokument);
}

constexpr Schritt Resetschritte[] = {
    Datenseite,      BewegungAus,       LogAchsenAus,   Werkzeugleisten, Stochastik,
    Raumansicht,     Baeume,            Gitterfarben,   Logistik,        Achsenreiter,
    Daten,           Raummodul,         Werkzeuge,      Grafikfensterplatz, Beschriftungen,
    Zeichenbereich,  Funktionszeilen_,  Achsensichtbarkeit, Werkzeugmodus, Geometrie,
    Dialoge,         Vorlage,           Fokus,          Abschluss,
};
static_assert(std::size(Resetschritte) == 24);

} // namespace

// Resets the current module, going through all reset steps in turn.
void TForm1::SpeedButton3Click(QObject *Sender)
{
    // The steps set hundreds of controls and check marks by name.
    const TSuchlauf suche;
    const TMenueHakenLauf haken;
    const TReset r{TabSet1->currentIndex(), Sender, oeffnenmodus};
    for (Schritt schritt : Resetschritte)
        schritt(*this, r);
}
