#include "document/document_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

struct TGrenze
{
    qint32 &(*feld)(TDokument &, int);
    int elemente; // the field of elements 1 .. elemente (1 for a single field)
    qint32 kleinste, groesste;
};

const TGrenze kGrenzen[] = {
    {[](TDokument &d, int i) -> qint32 & { return d.BerDaten[i].nBer; }, 6, 0, kHoechstesN},
    // No trial below one: the edit refuses it, the simulation runs none; a document without an
    // urn of its own keeps the 0 it holds.
    {[](TDokument &d, int) -> qint32 & { return d.Baumdiagramm.Simulationsversuche; }, 1, 0,
     kHoechsteSimulationsversuche},
    // All ten kinds: the page shows six, the tree counts every one.
    {[](TDokument &d, int i) -> qint32 & { return d.Baumdiagramm.Kugel[i].Anzahl; }, 10, 0,
     kMaxKugelnJeSorte},
    {[](TDokument &d, int i) -> qint32 & { return d.Vielecke[29 + i].ecken; }, 10, kKleinsteEcken, kGroessteEcken},
    {[](TDokument &d, int) -> qint32 & { return d.Plot3dSpeicher.Trackbarvposition; }, 1, kKleinsteLupe,
     kGroessteLupe},
    {[](TDokument &d, int) -> qint32 & { return d.Plot3dSpeicher.Trackbarzposition; }, 1, kKleinsteZBreite,
     kGroessteZBreite},
    {[](TDokument &d, int) -> qint32 & { return d.Plot3dSpeicher.Trackbarzhochposition; }, 1,
     kKleinsteZVerschiebung, kGroessteZVerschiebung},
    {[](TDokument &d, int i) -> qint32 & { return d.Datensaetze[i - 1].Startfarbe; }, 4, kKleinsteFarbnummer,
     kGroessteFarbnummer},
    {[](TDokument &d, int i) -> qint32 & { return d.Datensaetze[i - 1].Farbwiederholung; }, 4,
     kKleinsteFarbnummer, kGroessteFarbnummer},
};

// A count the fractal records keep as a real number (rounded where it is used).
struct TZaehlgrenze
{
    double TFunktionSpeicher::*feld;
    int satz; // the record of Funktionsspeicher
    double kleinste, groesste;
};

const TZaehlgrenze kZaehlgrenzen[] = {
    {&TFunktionSpeicher::astep, 41, kKleinsteIterationen, kHoechsteIterationen},
    {&TFunktionSpeicher::astep, 42, kKleinsteIterationen, kHoechsteIterationen},
    {&TFunktionSpeicher::bstep, 41, kKleinsterFluchtradius, kGroessterFluchtradius},
    {&TFunktionSpeicher::bstep, 42, kKleinsterFluchtradius, kGroessterFluchtradius},
    {&TFunktionSpeicher::astep, 43, kKleinsteVorlaeufe, kHoechsteVorlaeufe},
    {&TFunktionSpeicher::bstep, 43, kKleinsteSummenlaeufe, kHoechsteSummenlaeufe},
};

// A family parameter's range with bounds the edits can show and a width a step can divide: a
// bound that is no number or the width beyond every number gives the range a new row's
// parameters start with (TFunktion's -5 .. 5).
void BegrenzeParameterbereich(double &von, double &bis)
{
    constexpr double kStartParametervon = -5, kStartParameterbis = 5;
    if (!std::isfinite(von) || !std::isfinite(bis) || !std::isfinite(bis - von)) {
        von = kStartParametervon;
        bis = kStartParameterbis;
    }
}

// A family parameter's step as its edit accepts it over the range von .. bis; a range that is
// no range leaves the step to the range edits' own check.
void BegrenzeParameterschritt(double von, double bis, double &schritt)
{
    if (!std::isfinite(von) || !std::isfinite(bis) || bis < von)
        return;
    const double feinster = (bis - von) / MaxSchieberpositionen;
    if (!(schritt > 0) || !std::isfinite(schritt))
        schritt = std::max(kStandardParameterschritt, feinster);
    else if (schritt < feinster)
        schritt = feinster;
}

// A length of the drawing brought into the combos' range: the lower edge `von` stays (far
// enough from the end of the integer range for the longest length), `bis` follows.
void BegrenzeLaenge(qint32 &von, qint32 &bis)
{
    von = std::min(von, std::numeric_limits<qint32>::max() - kGroessteAusdehnung);
    const qint64 laenge = qint64(bis) - von;
    bis = qint32(von + std::clamp<qint64>(laenge, kKleinsteAusdehnung, kGroessteAusdehnung));
}

} // namespace

int GibAktiveZeile(int aktivSp)
{
    return aktivSp >= 1 && aktivSp <= SichtbareFunktionszeilen ? aktivSp : 1;
}

bool BegrenzeAufSteuerelemente(TDokument &d)
{
    std::array<qint32, 7> n{};
    for (int i = 1; i <= 6; ++i)
        n[i] = d.BerDaten[i].nBer;
    for (const TGrenze &g : kGrenzen)
        for (int i = 1; i <= g.elemente; ++i) {
            qint32 &wert = g.feld(d, i);
            wert = std::clamp(wert, g.kleinste, g.groesste);
        }
    bool verteilung = false;
    for (int i = 1; i <= 6; ++i)
        verteilung = verteilung || (d.BerDaten[i].aktuell && d.BerDaten[i].nBer != n[i]);
    // The urn's draws as the list shows them, so that the sheet draws that tree; a document
    // without an urn of its own (no ball of any kind) keeps the number it holds.
    TBaumDiagramm &urne = d.Baumdiagramm;
    bool mitKugeln = false;
    for (int sorte = 1; sorte <= 10; ++sorte)
        mitKugeln = mitKugeln || urne.Kugel[sorte].Anzahl > 0;
    if (mitKugeln)
        urne.Stufen = std::clamp(urne.Stufen, 1, kMaxZiehungen);
    // A document without fractal settings (no type marked) gets the defaults after the read.
    const bool fraktal = d.Funktionsspeicher[41].checked || d.Funktionsspeicher[42].checked
                         || d.Funktionsspeicher[43].checked;
    if (fraktal)
        for (const TZaehlgrenze &g : kZaehlgrenzen) {
            double &wert = d.Funktionsspeicher[g.satz].*g.feld;
            wert = wert >= g.kleinste ? std::min(wert, g.groesste) : g.kleinste; // NaN too
        }
    // The function rows (0 .. 12) with their surface charts.
    for (int zeile = 0; zeile <= 12; ++zeile) {
        TFunktionSpeicher &r = d.Funktionsspeicher[zeile];
        r.SGauge1value = std::isnan(r.SGauge1value) ? 0.0
                                                    : std::clamp(r.SGauge1value, -kGroessteFarbdichte, kGroessteFarbdichte);
        for (int k = 1; k <= 10; ++k) {
            BegrenzeParameterbereich(r.Vvon[k], r.Vbis[k]);
            BegrenzeParameterschritt(r.Vvon[k], r.Vbis[k], r.Vstep[k]);
        }
        // The step edit writes a step that is no number as "0", and refuses it so.
        if (!std::isfinite(r.Tstep))
            r.Tstep = 0;
    }
    // The surface chart's typed z range, from which its sliders derive the z range shown: one
    // that is no number gives the start range (the shown range and colour scale follow it when
    // they are no numbers either; the chart's transfer derives them).
    TPlot3DSpeicher &flaeche = d.Plot3dSpeicher;
    if (!std::isfinite(flaeche.RangezHighAnzeige) || !std::isfinite(flaeche.RangezlowAnzeige)) {
        flaeche.RangezHighAnzeige = kStartZBereich;
        flaeche.RangezlowAnzeige = -kStartZBereich;
    }
    // The 3D module's objects: steps and pre-steps of the curves (records 41, 43, 45) and the
    // surface's u and v steps (records 47, 48). A count of 0 stays: its edit shows it refused.
    for (const int satz : {41, 43, 45, 47, 48}) {
        TFunktionSpeicher &r = d.Raumfunktionen[satz];
        r.mode = std::clamp(r.mode, 0, satz >= 47 ? kHoechsteFlaechenschritte : kHoechsteKurvenschritte);
        if (satz == 41 || satz == 43)
            r.Modus = std::clamp(r.Modus, 0, kHoechsteVorschritte);
    }
    GraphikSpeicher &g = d.AllesSp.GraphikSp;
    BegrenzeLaenge(g.u1, g.u2);
    BegrenzeLaenge(g.v2, g.v1);
    if (const int zeile = GibAktiveZeile(d.AllesSp.aktivSp); zeile != d.AllesSp.aktivSp) {
        d.AllesSp.aktivSp = zeile;
        d.Funktionsspeicher[0] = d.Funktionsspeicher[zeile];
    }
    return verteilung;
}
