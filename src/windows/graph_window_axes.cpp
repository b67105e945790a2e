// The graph window's entry to the axis painter: gathers the settings from the window, the
// main window and the document's axis records, draws, and keeps the placement flags.
#include "windows/graph_window.h"

#include "axes/axis_painter.h"
#include "axes/axis_records.h"
#include "document/document_globals.h"
#include "windows/label_dialog.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

TAchsenEinstellungen TGraphik::GibAchsenEinstellungen() const
{
    TAchsenEinstellungen e;
    e.GraphikModul = TabSet1 ? TabSet1->currentIndex() : 0;
    e.Modul = e.GraphikModul;
    if (Form1) {
        if (Form1->TabSet1)
            e.Modul = Form1->TabSet1->currentIndex();
        if (Form1->TabControl3)
            e.Funktionsart = Form1->TabControl3->currentIndex();
        if (Form1->PageControlStochU1)
            e.StochastikSeite = Form1->PageControlStochU1->currentIndex();
    }
    e.linemode = linemode;
    e.clFarbe = {TColor(clFarbe1), TColor(clFarbe2), TColor(clFarbe3), TColor(clFarbe4)};
    e.farbig = !CB2 || CB2->isChecked();
    if (ComboBox13)
        e.DekadeX = ComboBox13->currentText();
    if (ComboBox12)
        e.DekadeY = ComboBox12->currentText();
    if (TrackBar2)
        e.xEinheitPosition = TrackBar2->value();
    e.DPIFaktor = DPIFaktor;
    // The caption records hold the caption texts; the caption edits write them.
    LiesAchsenRecords(e);
    return e;
}

// The x axis title edit: takes over the new title.
void TGraphik::Edit1Change(QObject *)
{
    SchreibeAchsentitel(false);
}

// The y axis title edit: takes over the new title.
void TGraphik::Edit2Change(QObject *)
{
    SchreibeAchsentitel(true);
}

void TGraphik::SchreibeAchsentitel(bool y)
{
    const QString text = (y ? Edit2 : Edit1)->text();
    Achsenbeschriftungen[y ? 2 : 1].Text = text;
    if (BeschriftungDlg) {
        QLineEdit *zwilling = BeschriftungDlg->Achsen[y ? 1 : 0].Titel;
        if (zwilling && zwilling->text() != text)
            zwilling->setText(text);
    }
    GraphikResize(this);
}

void TGraphik::ZeigeAchsentitel()
{
    const struct
    {
        QLineEdit *edit;
        int record;
    } titel[] = {{Edit1, 1}, {Edit2, 2}};
    for (const auto &t : titel) {
        if (!t.edit)
            continue;
        if (t.edit->text() != Achsenbeschriftungen[t.record].Text) {
            const QSignalBlocker stumm(t.edit);
            t.edit->setText(Achsenbeschriftungen[t.record].Text);
            if (!t.edit->hasFocus())
                t.edit->setCursorPosition(0);  // a caption wider than the edit shows its start
        }
    }
}

void TGraphik::ZeichneKoordinatensystem(TCanvas &Canvas, bool Bildschirm, double xFaktor, double yFaktor)
{
    TAchsenZiel ziel;
    ziel.Bildschirm = Bildschirm;
    ziel.xFaktor = xFaktor;
    ziel.yFaktor = yFaktor;
    ZeichneKoordinatensystem(Canvas, ziel);
}

TAchsenErgebnis TGraphik::ZeichneKoordinatensystem(TCanvas &Canvas, const TAchsenZiel &Ziel)
{
    TAchsenEinstellungen einstellungen = GibAchsenEinstellungen();
    einstellungen.ks3D = ks3D;
    // The printed page starts with both placement flags clear.
    if (Ziel.Druck)
        Sonderfall = SonderDrueber = false;
    const TAchsenErgebnis ergebnis = ::ZeichneKoordinatensystem(Canvas, *this, einstellungen, Ziel, Sonderfall);
    Sonderfall = ergebnis.Sonderfall;
    if (!ergebnis.Gezeichnet)
        return ergebnis;
    xNulldrin = ergebnis.Lage.xNulldrin;
    xNullLinks = ergebnis.Lage.xNullLinks;
    xNullRechts = ergebnis.Lage.xNullRechts;
    yNullDrin = ergebnis.Lage.yNullDrin;
    YnullOben = ergebnis.Lage.YnullOben;
    yNullunten = ergebnis.Lage.yNullunten;
    return ergebnis;
}
