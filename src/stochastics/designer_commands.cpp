// The node commands of the page "Baum": they read the node designer's controls, run the
// record operations of tree_commands.h on `Baumdiagramm2`, refresh the page and redraw.
#include "stochastics/designer_page.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "platform/sounds.h"
#include "shell/shell_routines.h"
#include "stochastics/designer_graph.h"
#include "stochastics/designer_tree.h"
#include "stochastics/tree_commands.h"
#include "stochastics/urn_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr TColor kGueltig = 0xC8FFE6;
constexpr TColor kWeissAnzeige = 0xD8D8D8;

TBlinkspeicher gBlinken;

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// A colour button shows white as light grey; read back it is white again.
TColor VomKnopf(const QWidget *knopf)
{
    const TColor c = GibSchriftfarbe(knopf);
    return c == kWeissAnzeige ? clWhite : c;
}

bool Unten(const QToolButton *b)
{
    return b && b->isChecked();
}

// The node designer's settings for a new node.
TKnotenentwurf Entwurf(const TBaumseite &s)
{
    TKnotenentwurf e;
    e.Text = s.Edit19->text();
    e.Farbe = VomKnopf(s.SpeedButton147);
    e.FarbeRand = VomKnopf(s.SpeedButton171);
    e.FarbePfad = GibSchriftfarbe(s.SpeedFarbPfad);
    e.TextWeiss = Unten(s.SpeedButton146);
    e.TextQuer = Unten(s.SpeedButton145);
    e.Rechteck = s.CheckBox4->isChecked();
    e.gestrichelt = s.PfadGestrichelt->isChecked();
    e.verborgen = Unten(s.SpeedButton148);
    return e;
}

// The preview follows "Form Rechteck" after a node was made.
void FolgeForm(const TBaumseite &s)
{
    for (TFormfeld *f : {s.Shape53, Zwillingsseite().Shape53})
        if (f)
            f->Setze(f->Fuellung, f->Rand, s.CheckBox4->isChecked());
}

bool Gueltig(const QLineEdit *e)
{
    return GibHintergrund(e) == kGueltig;
}

void Fertig()
{
    AktualisiereBaum2();
    Neuzeichnen();
}

void SetzeBlinkflaggen()
{
    if (Form1) {
        Form1->Timer2laeuft = gBlinken.laeuft;
        Form1->Timer2mach = gBlinken.mach;
    }
}

// Starts the blink of the current node and its timer.
void Blinke()
{
    if (!StarteBlinken(Baumdiagramm2, gBlinken))
        return;
    SetzeBlinkflaggen();
    Neuzeichnen();
    if (TBaumseite *s = Baumseite())
        s->Timer2->start();
}

// A command that moves or removes nodes first ends a running blink, so that its restore never
// lands on another node than the one it inverted.
void EndeBlinken()
{
    if (gBlinken.laeuft)
        Timer2Timer();
}

// A structure command with the design of the page; its new node (in the current stage, or in
// the next one for a successor) is announced by the click flash.
void Struktur(int (*befehl)(TBaumDiagramm &, const TKnotenentwurf &), bool naechsteStufe)
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    EndeBlinken();
    const int neu = befehl(Baumdiagramm2, Entwurf(*s));
    if (!neu)
        return;
    FolgeForm(*s);
    Fertig();
    StarteKlickblitz(Baumdiagramm2.Stufeindex + (naechsteStufe ? 1 : 0), neu);
}

} // namespace

bool BlinkenLaeuft()
{
    return gBlinken.laeuft;
}

void SperreNachMenue()
{
    gBlinken.laeuft = true;
    SetzeBlinkflaggen();
    if (TBaumseite *s = Baumseite())
        s->Timer2->start();
}

// Appends a new node to the predecessor typed in its edit and moves on to the next one.
void SpeedButton141Click()
{
    TBaumseite *s = Baumseite();
    if (!s || (!Gueltig(s->Edit17) && Baumdiagramm2.Stufeindex != 1))
        return;
    EndeBlinken();
    if (!HaengeKnotenAn(Baumdiagramm2, s->Edit17->text().trimmed().toInt(), Entwurf(*s)))
        return;
    FolgeForm(*s);
    Fertig();
}

// Inserts a new node after the predecessor typed in its edit and moves on to the next one.
void SpeedButton143Click()
{
    TBaumseite *s = Baumseite();
    if (!s || (!Gueltig(s->Edit18) && Baumdiagramm2.Stufeindex != 1))
        return;
    EndeBlinken();
    if (!FuegeKnotenEin(Baumdiagramm2, s->Edit18->text().trimmed().toInt(), Entwurf(*s)))
        return;
    FolgeForm(*s);
    Fertig();
}

// Deletes the current node of the tree, with its sound.
void SpeedButton142Click()
{
    EndeBlinken();
    if (!LoescheKnoten(Baumdiagramm2))
        return;
    SpieleKlang(QStringLiteral("weg"));
    Fertig();
}

void SpeeddrueberClick()
{
    Struktur(NeuerKnotenOben, false);
}

void SpeeddrunterClick()
{
    Struktur(NeuerKnotenUnten, false);
}

void SpeednachfolgerClick()
{
    Struktur(NeuerNachfolger, true);
}

// Lets the user pick the fill colour of the current node.
void SpeedButton147Click()
{
    TBaumseite *s = Baumseite();
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!s || !k)
        return;
    TColor farbe = k->Farbe;
    if (WaehleMarkenfarbe(s->Seite, farbe)) {
        k->Farbe = farbe;
        ZeigeKnotendesign();
    }
    Neuzeichnen();
}

// Lets the user pick the border colour of the current node; both designer pages show it.
void SpeedButton171Click()
{
    TBaumseite *s = Baumseite();
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!s || !k)
        return;
    TColor farbe = k->FarbeRand;
    if (WaehleMarkenfarbe(s->Seite, farbe)) {
        k->FarbeRand = farbe;
        SetzeSchriftfarbe(s->SpeedButton171, farbe == clWhite ? kWeissAnzeige : farbe);
        if (s->Shape53)
            s->Shape53->Setze(s->Shape53->Fuellung, farbe, s->Shape53->Rechteck);
    }
    const TBaumseite z = Zwillingsseite();
    SetzeSchriftfarbe(z.SpeedButton171, GibSchriftfarbe(s->SpeedButton171));
    if (z.Shape53)
        z.Shape53->Setze(z.Shape53->Fuellung, k->FarbeRand, z.Shape53->Rechteck);
    Neuzeichnen();
}

void SpeedFarbPfadClick()
{
    TBaumseite *s = Baumseite();
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!s || !k)
        return;
    TColor farbe = k->FarbePfad;
    if (WaehleMarkenfarbe(s->Seite, farbe)) {
        k->FarbePfad = farbe;
        for (const TBaumseite &t : {*s, Zwillingsseite()}) {
            SetzeSchriftfarbe(t.SpeedFarbPfad, farbe);
            if (t.ComboBox19)
                t.ComboBox19->update();
        }
    }
    Neuzeichnen();
}

// Shows the table of all paths of the tree in a message.
void SpeedButton144Click()
{
    ZeigeNachricht(Pfadtabellentext(Baumdiagramm2));
}

// Makes the current node blink so the user sees which one it is.
void SpeedButton151Click()
{
    if (gBlinken.laeuft || !AktuellerKnoten(Baumdiagramm2))
        return;
    SpieleKlang(QStringLiteral("klick2"));
    Blinke();
}

// Ends the blinking of the node and restores its look.
void Timer2Timer()
{
    if (TBaumseite *s = Baumseite())
        s->Timer2->stop();
    const bool zurueck = BeendeBlinken(Baumdiagramm2, gBlinken);
    SetzeBlinkflaggen();
    if (zurueck) {
        Neuzeichnen();
        AktualisiereBaum2();
    }
}

// Copies the design of the current node for a later paste.
void SpeedButton173Click()
{
    // A press while the node blinks would copy the inverted colours.
    const TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!k || gBlinken.laeuft)
        return;
    SpieleKlang(QStringLiteral("klick2"));
    KnotenDesignKopiert = true;
    for (const TBaumseite &t : {Baumseite() ? *Baumseite() : TBaumseite{}, Zwillingsseite()})
        if (t.SpeedButton174)
            t.SpeedButton174->setEnabled(true);
    if (Graphik)
        for (const char *name : {"menuuebertr", "menuuebertr2"})
            if (auto *a = GibElement<QAction>(Graphik, QLatin1String(name)))
                a->setEnabled(true);
    KnotenDesign = *k;
    Blinke();
}

// Pastes the copied node design onto the current node, with or without its probability.
void SpeedButton174Click(bool mitWK)
{
    // Nothing to paste into on the place of a new stage, nor while the node blinks.
    TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    if (!KnotenDesignKopiert || !k || gBlinken.laeuft)
        return;
    SpieleKlang(QStringLiteral("klick2"));
    UebertrageKnotendesign(*k, KnotenDesign, mitWK);
    AktualisiereBaum2();
    Blinke();
}
