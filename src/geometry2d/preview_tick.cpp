#include "geometry2d/preview_tick.h"

#include "axes/scale.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "functions/trace_parameter_window.h"
#include "geometry2d/curve_parameter.h"
#include "geometry2d/info_box.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/preview_readout.h"
#include "geometry2d/prompt_box.h"
#include "geometry2d/tool_modes.h"
#include "geometry2d/tool_selector.h"
#include "platform/bitmap.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/program_faults.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QLineEdit>
#include <QPoint>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

bool GraphartPasst(TGraphart a, int art, const TFunktionSpeicher &zeile)
{
    switch (a) {
    case TGraphart::Jede: return true;
    case TGraphart::Explizit: return art == faExplizit || art >= faFesteParameter;
    case TGraphart::Kurve: return art >= faPolar && art <= faFlaeche;
    case TGraphart::KurveMitBereich: {
        const TParameterbereich b = Parameterbereich(art, zeile.bvon, zeile.bbis, AktuelleFunktion ? AktuelleFunktion->GibXvon() : 0,
                                                     AktuelleFunktion ? AktuelleFunktion->GibXbis() : 0);
        return art >= faPolar && art <= faFlaeche && std::abs(b.bis - b.von) > 1e-5;
    }
    }
    return false;
}

bool IstSchar()
{
    return Form1 && Form1->Zustand == QLatin1String(" Funktionenschar ");
}

int AktuelleArt()
{
    return GibFunktionsart(Funktionsnummer);
}

// The current row at the eleven values, its parameters 2..10 taken from the row.
std::optional<long double> WerteAus(std::array<long double, 11> werte)
{
    TFunktion *f = AktuelleFunktion;
    if (!f)
        return std::nullopt;
    for (int i = 2; i <= 10; ++i)
        werte[std::size_t(i)] = f->GibVakut(i);
    f->SetzeWertDerVariablen(werte);
    if (!f->GibErgebnisDefiniert() || !f->GibGleichungOK())
        return std::nullopt;
    return f->GibErgebnis();
}

// The tool value of the last frame drawn from the construction state; -1 before the first.
int LetzterVorschaumodus();

// The snapped mouse position. The polygon's capture of its first corner (Flagge.drin: the next
// click closes it) belongs to the frame its section drew at this place: it holds while the
// pointer rests there with the same tool, as the ring shown says, and is taken back by a move or
// another tool (the section sets it anew on its next frame).
void LiesMaus(TGraphik &g, TVorschaukontext &k, int modus)
{
    if (MausBewegt(g) || LetzterVorschaumodus() != modus)
        Flagge.drin = 0;
    k.xMaus = g.GibMausXGerastet(Mauszustand.movex);
    if (In(modus, {mdTrace, mdTangente, mdSekante, mdSekanteK1}))
        k.Werte[0] = k.xMaus;
    if (HatFreieMausY(modus)) {
        k.yMaus = g.GibMausYGerastet(Mauszustand.movey);
        k.yMausAchse = k.yMaus;
        if (LogPruefungAktiv() && GibLogY())
            k.yMaus = std::exp(std::log(10.0) * k.yMaus);
    }
    k.Definiert = true;
}

// The graph of the current row at the mouse column.
void FolgeAktuellemGraph(TGraphik &g, TVorschaukontext &k, int modus)
{
    if (IstSchar()) {
        const QLineEdit *edit = TraceParam ? TraceParam->Edit : nullptr;
        k.Werte[1] = LiesScharparameter(edit ? edit->text() : QString());
    }
    if (AktuelleArt() == faFesteParameter && AktuelleFunktion)
        k.Werte[1] = AktuelleFunktion->GibVakut(1);
    g.mOK = FolgeGraph(k, modus, g.TangentenModus, LogPruefungAktiv() && GibLogX(), WerteAus);
}

// What a frame of the sections that do not wait for the pointer to move is drawn from, besides
// the pointer: the tool value, the tick's mouse and graph values, the construction state (the
// kits and the polygons write their figures into it), what the info box, the prompt box and the
// instruments read, the readout, a click animation, and the picture the paint box shows (a
// redraw of the drawing, or a paint event that composed the picture anew, shows the drawing
// without the preview).
struct TVorschaulage
{
    int modus = 0;
    TVorschaukontext kontext;
    TFlagge flagge;
    TInfolage infolage;
    TKastenlage kastenlage;
    QString anzeige, anzeigeR;
    bool kastenAus = false, instrumente = false, animation = false;
    quint64 bild = 0;
    bool operator==(const TVorschaulage &) const = default;
};

TVorschaulage GibVorschaulage(const TGraphik &g, const TVorschaukontext &k)
{
    TVorschaulage l;
    l.modus = Modusnummer;
    l.kontext = k;
    l.flagge = Flagge;
    l.infolage = GibInfolage(g);
    l.kastenlage = GibKastenlage();
    l.anzeige = g.Anzeige;
    l.anzeigeR = g.AnzeigeR;
    l.kastenAus = g.Rechteck1 && g.Rechteck1->isChecked();
    l.instrumente = g.Geodreieckein;
    l.animation = g.Animation;
    l.bild = g.PaintBox1 ? g.PaintBox1->Bildnummer() : 0;
    return l;
}

// The state the last such frame was drawn from, with the number of the picture that showed it.
// A frame drawn from the same state would be the same picture: it is not drawn again.
std::optional<TVorschaulage> &LetzteVorschaulage()
{
    static std::optional<TVorschaulage> lage;
    return lage;
}

int LetzterVorschaumodus() { return LetzteVorschaulage() ? LetzteVorschaulage()->modus : -1; }

// Auto-rotation of the view shown; false when the tick previews instead.
bool DreheAnsicht(TGraphik &g)
{
    const int modul = AktuellesModul();
    if (modul == mFunktionen && Form1 && Form1->ksid4 && Form1->ksid4->isChecked()) {
        if (g.Plot3D1)
            DreheFlaechendiagramm(*g.Plot3D1, Plot3dSpeicher.rotzahl);
        return true;
    }
    if (modul == mRaummodul) {
        if (g.Rot3D1) {
            DreheRaumbetrachter(*g.Rot3D1, Plot3dSpeicher2.rotzahl, Plot3dSpeicher2.ViewAngleX,
                                Plot3dSpeicher2.ViewAngleZ);
            Rufe(Dienste().ZeigeBlickwinkel);
        }
        return true;
    }
    return false;
}

} // namespace

bool HatFreieMausY(int modus)
{
    return modus > 1000
        || In(modus,
              {mdPunkt, mdSenkrechteXa, mdKreis, mdParallelen, mdParabelgleichung, mdGeradeZweiPunkte,
               mdGeradengleichung, mdKreisK1, mdParallelenK1, mdParabelgleichungK1, mdParabelgleichungK2,
               mdNormalparabel, mdGeradeZweiPunkteK1, mdGeradengleichungK1, mdParabelDreiPunkte,
               mdParabelDreiPunkteK1, mdParabelDreiPunkteK2});
}

bool FolgtGraph(int modus, int funktionsart)
{
    return ((modus == mdTrace || modus == mdTangente)
            && (funktionsart == faExplizit || funktionsart >= faFesteParameter))
        || modus == mdSekante || modus == mdSekanteK1;
}

double LiesScharparameter(const QString &text)
{
    const std::optional<long double> wert = TextToFloat(text);
    return wert && std::isfinite(*wert) ? double(*wert) : 0.0;
}

bool FolgeGraph(TVorschaukontext &k, int modus, bool tangente, bool logX, const TFunktionsauswertung &f)
{
    k.Definiert = k.DefiniertPlus = k.DefiniertMinus = false;
    const auto wert = [&](long double x) -> std::optional<long double> {
        k.Werte[0] = x;
        try {
            return f(k.Werte);
        } catch (...) {
            return std::nullopt;
        }
    };
    if (const auto y = wert(logX ? std::pow(10.0L, (long double)k.xMaus) : k.xMaus)) {
        k.Definiert = true;
        k.yMaus = double(*y);
    }
    k.xPlus = k.xMaus + 0.001;
    if (const auto y = wert(k.xPlus)) {
        k.DefiniertPlus = true;
        k.yPlus = double(*y);
    }
    k.xMinus = k.xMaus - 0.001;
    if (const auto y = wert(k.xMinus)) {
        k.DefiniertMinus = true;
        k.yMinus = double(*y);
    }
    k.Werte[0] = k.xMaus;
    bool ok = k.Definiert && k.DefiniertPlus && k.DefiniertMinus;
    if (k.DefiniertPlus && k.DefiniertMinus)
        k.mVorschau = (k.yPlus - k.yMinus) / (k.xPlus - k.xMinus);
    if (!tangente) {
        if (std::abs(k.mVorschau) >= 1e-6)
            k.mVorschau = -1 / k.mVorschau;
        else
            ok = ok && modus == mdSekanteK1;
    }
    if (!std::isfinite(k.mVorschau))
        ok = false;
    k.bVorschau = k.yMinus - k.mVorschau * k.xMinus;
    return ok;
}

int Vorschauschriftgroesse(const TMassstab &m, double dpiKorrektur)
{
    const double dx = m.GibCmXVonPixel(1) - m.GibCmXVonPixel(2);
    if (dx == 0 || m.zollfaktor == 0)
        return 0;
    const std::optional<std::int64_t> r = TryRound(std::abs(1.02 / dx * 0.264) / m.zollfaktor * dpiKorrektur);
    return r ? int(std::clamp<std::int64_t>(*r, 0, 10000)) : 0;
}

int Vorschaustift(double k, int schriftgroesse, double zollfaktor)
{
    return int(Round(k * schriftgroesse * zollfaktor)) / 10;
}

bool MausBewegt(const TGraphik &g)
{
    return g.altmovex != Mauszustand.movex || g.altmovey != Mauszustand.movey;
}

void BeginneVorschaubild(TGraphik &g, TVorschaukontext &k, bool ohneAnzeige)
{
    if (!ohneAnzeige)
        SchreibeMauskoordinaten(g, k);
    k.pyMaus = GibPixelY(g, k.yMaus);
    k.pxMaus = GibPixelX(g, k.xMaus);
    if (Bildschirmbitmap && Zeichenbitmap)
        g.modeanzeige();
    k.Schriftgroesse = Vorschauschriftgroesse(g, g.DPIKorrektur);
}

void ZeichneVorschauInfokasten(TGraphik &g, TVorschaukontext &k)
{
    ZeichneInfokasten(Bildschirmbitmap ? &Bildschirmbitmap->Canvas : nullptr, k, Flagge, GibInfolage(g));
}

void ZeigeVorschaubild(TGraphik &g)
{
    if (!g.Animation && g.PaintBox1 && Bildschirmbitmap)
        g.PaintBox1->ZeigeFertig(Bildschirmbitmap->Image());
    g.altmovex = Mauszustand.movex;
    g.altmovey = Mauszustand.movey;
}

bool HatVorschauabschnitt(int modus)
{
    const TWerkzeug *w = GibWerkzeug(modus);
    return w && std::any_of(w->Vorschau.begin(), w->Vorschau.end(), [modus](const TVorschauabschnitt &a) {
               return a.zeichne && std::find(a.werte.begin(), a.werte.end(), modus) != a.werte.end();
           });
}

bool FuehreVorschauAus(TGraphik &g, TVorschaukontext &k)
{
    TWerkzeug *w = GibWerkzeug(Modusnummer);
    if (!w)
        return false;
    const int art = AktuelleArt();
    const TFunktionSpeicher &zeile = Funktionsspeicher[std::clamp(Funktionsnummer, 0, 50)];
    const auto passt = [&](const TVorschauabschnitt &a) {
        return a.zeichne && std::find(a.werte.begin(), a.werte.end(), Modusnummer) != a.werte.end()
               && GraphartPasst(a.graphart, art, zeile);
    };
    // The sections that redraw without a move of the pointer draw only when what their frame
    // is drawn from changed since their last frame.
    std::optional<TVorschaulage> lage;
    if (std::any_of(w->Vorschau.begin(), w->Vorschau.end(),
                    [&](const TVorschauabschnitt &a) { return passt(a) && a.neuzeichnen != TNeuzeichnen::NachBewegung; }))
        lage = GibVorschaulage(g, k);
    const bool veraendert = lage && lage != LetzteVorschaulage();
    bool gezeichnet = false;
    for (const TVorschauabschnitt &a : w->Vorschau) {
        if (!passt(a))
            continue;
        const bool neu = MausBewegt(g) || (a.neuzeichnen == TNeuzeichnen::BeiAenderung && veraendert)
                         || (a.neuzeichnen == TNeuzeichnen::NachBewegungOderSchar && veraendert && IstSchar());
        if (!neu)
            continue;
        a.zeichne(k);
        gezeichnet = true;
    }
    if (gezeichnet && lage) {
        lage->bild = g.PaintBox1 ? g.PaintBox1->Bildnummer() : 0;
        LetzteVorschaulage() = lage;
    }
    return gezeichnet;
}

namespace {

// The tick at rest: once the pointer has rested and no frame was drawn for a few ticks, the timer
// stops, so a tool waiting for a click costs nothing. What can change the preview without a move
// of the pointer over the drawing wakes it: the user's input anywhere in the program (a kit's
// field, a tool's button, a key) and a new picture of the drawing (a redraw, a family parameter
// the player changed).
struct TTaktruhe
{
    QPoint maus{-1, -1}; // the pointer at the last tick
    int ruhigeTakte = 0;
    bool ruht = false; // stopped by the rest, not by the program
};

TTaktruhe &Taktruhe()
{
    static TTaktruhe ruhe;
    return ruhe;
}

constexpr int kRuhigeTakteBisZurRuhe = 3;

void ZaehleTakt(TGraphik &g, bool bewegt, bool gezeichnet)
{
    TTaktruhe &r = Taktruhe();
    r.ruht = false;
    if (bewegt || gezeichnet) {
        r.ruhigeTakte = 0;
        return;
    }
    if (++r.ruhigeTakte < kRuhigeTakteBisZurRuhe || !g.Animator)
        return;
    r.ruhigeTakte = 0;
    r.ruht = true;
    g.Animator->stop();
}

} // namespace

void WeckeVorschautakt()
{
    TTaktruhe &r = Taktruhe();
    TGraphik *g = Graphik;
    if (!r.ruht || !g || !g->Animator || g->Animator->isActive() || !HatVorschau(Modusnummer))
        return;
    r.ruht = false;
    g->Animator->start();
}

void AnimatorTimer()
{
    TGraphik *gp = Graphik;
    if (!gp)
        return;
    TGraphik &g = *gp;
    try {
        if (DreheAnsicht(g))
            return;
        const QPoint maus(Mauszustand.movex, Mauszustand.movey);
        const bool bewegt = maus != Taktruhe().maus || MausBewegt(g);
        Taktruhe().maus = maus;
        TVorschaukontext k;
        const int modus = Modusnummer;
        LiesMaus(g, k, modus);
        if (FolgtGraph(modus, AktuelleArt()))
            FolgeAktuellemGraph(g, k, modus);
        // A tool without a preview section of its own still gets the readout: the clicks read
        // it (the status bar repaints only on a change).
        const bool gezeichnet = FuehreVorschauAus(g, k);
        if (!gezeichnet && HatVorschau(modus) && !HatVorschauabschnitt(modus))
            SchreibeMauskoordinaten(g, k);
        ZaehleTakt(g, bewegt, gezeichnet);
    } catch (const TZeichenfehler &) {
        // The next tick tries again.
    } catch (const std::exception &e) {
        MeldeProgrammfehler("the preview", e);
    }
}
