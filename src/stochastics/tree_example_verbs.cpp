/*
 * Builds the tree and urn pages of an example from its script lines. Each verb has a handler that
 * reads keys and words from its line and writes them into a global record, `Baumdiagramm2` for the
 * tree and `Baumdiagramm` for the urn. The layout verbs must run before `knoten` and `kugel`,
 * because they size the node lists and reset the balls that those fill. `stochastik` sets the
 * graph window's `resizeoff`, and `ende` refreshes the diagram and clears it again. Lines that
 * fail a check throw `std::invalid_argument`.
 */
#include "stochastics/tree_example_verbs.h"

#include "document/document_globals.h"
#include "functions/example_library.h"
#include "shell/settings_record.h"
#include "stochastics/designer_page.h"
#include "stochastics/designer_tree.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "stochastics/urn_page.h"
#include "windows/graph_window.h"

#include <stdexcept>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

// After the layout of `baum`/`urne` come their nodes and balls; the refresh comes after the
// labels.
constexpr int bsBaum = bsObjekte;
constexpr int bsKnoten = bsObjekte + 1;
constexpr int bsStochEnde = bsNachBeschriftungen + 5;

TColor Farbe(const Z &z, const char *schluessel, TColor vorgabe)
{
    if (!z.Hat(QLatin1String(schluessel)))
        return vorgabe;
    bool ok = false;
    // Base 0 follows the C prefixes, so 0x00FF00 and 65280 give the same colour, while a leading 0
    // alone means octal.
    const uint wert = z.Text(QLatin1String(schluessel)).toUInt(&ok, 0);
    if (!ok || wert > 0xFFFFFF)
        throw std::invalid_argument("a colour is 0x000000 .. 0xFFFFFF");
    return TColor(wert);
}

double Zahl(const Z &z, const char *schluessel)
{
    return z.Zahl(QLatin1String(schluessel));
}

bool Schalter(const Z &z, const char *schluessel)
{
    return z.Ganzzahl(QLatin1String(schluessel)) != 0;
}

QStringList Liste(const Z &z, const char *schluessel)
{
    // Repeated blanks leave no empty entries, which would upset the size checks and the positions
    // the callers rely on.
    return z.Text(QLatin1String(schluessel)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The start points, steps and node radii of either tree.
void LiesLayout(const Z &z, TBaumDiagramm &b)
{
    b.startlinksx = Zahl(z, "slx");
    b.startlinksy = Zahl(z, "sly");
    b.startobenx = Zahl(z, "sox");
    b.startobeny = Zahl(z, "soy");
    b.schrittx = Zahl(z, "sx");
    b.schritty = Zahl(z, "sy");
    b.radx = Zahl(z, "rx");
    b.rady = Zahl(z, "ry");
}

void HalteZeichnenAn()
{
    if (Graphik)
        Graphik->resizeoff = true;
}

int Seite(const Z &z)
{
    if (z.HatWort(QStringLiteral("baum")))
        return sBaum;
    if (z.HatWort(QStringLiteral("urne")))
        return sUrne;
    throw std::invalid_argument("stochastik and ende need baum or urne");
}

void Stochnummer(const Z &z, L &)
{
    if (Graphik)
        Graphik->merktags = z.Nummer();
}

void Stochastik(const Z &z, L &lauf)
{
    // Read before anything else, so a line without a page throws before the drawing is held or a
    // step is queued.
    const int seite = Seite(z);
    HalteZeichnenAn();
    QObject *Sender = lauf.Sender;
    // The page change waits until after the reset, and the flag is set once more there in case the
    // reset cleared it. Page and sender are captured by value because the step runs after this
    // handler has returned.
    lauf.nachReset.push_back([seite, Sender] {
        HalteZeichnenAn();
        WaehleStochastikseite(seite, Sender);
    });
}

void Baum(const Z &z, L &)
{
    TBaumDiagramm &b = Baumdiagramm2;
    b.waagerecht = Schalter(z, "waagerecht");
    LiesLayout(z, b);
    b.Stufen = z.Ganzzahl(QStringLiteral("stufen"));
    if (z.HatWort(QStringLiteral("pfadwaag")))
        b.pfadwaag = true;
    // A language setting that is neither German nor English widens some sheets.
    if (Einstellungen.Sprache == 2) {
        if (z.Hat(QStringLiteral("u2_sprache2")) && Graphik)
            Graphik->u2 = z.Ganzzahl(QStringLiteral("u2_sprache2"));
        if (z.Hat(QStringLiteral("sox_sprache2")))
            b.startobenx = Zahl(z, "sox_sprache2");
    }
    b.Stufeindex = 1;
    b.Knotenindex = 1;
    const QStringList anzahl = Liste(z, "anzahl");
    // Entry s is the count of stage s, so stufen = 2 needs three numbers. The one for stage 0 only
    // holds its place, since that stage is given 1 node below.
    if (anzahl.size() != b.Stufen + 1 || b.Stufen < 1 || b.Stufen >= kBaumStufen)
        throw std::invalid_argument("baum needs a count for each stage 0 .. stufen");
    b.Knoten.clear();
    // Clears the stages above `stufen` too, so no counts remain from a deeper tree.
    for (int s = 0; s <= 12; ++s)
        b.KnotenjeStufe[s] = 0;
    b.KnotenjeStufe[0] = 1;
    for (int s = 1; s <= b.Stufen; ++s)
        b.KnotenjeStufe[s] = anzahl[s].toInt();
    // Slot 0 comes on top of the nodes: counts 1, 2, 4 make lists of 2, 3 and 5 records. The
    // remaining stages get a list of 1 record, so a later command can open them.
    for (int s = 0; s < kBaumStufen; ++s)
        b.Knoten.append(QList<TKnoten>(b.KnotenjeStufe[s] + 1));
}

void Knoten(const Z &z, L &)
{
    TBaumDiagramm &b = Baumdiagramm2;
    const int s = z.Nummer();
    // The line's number is the stage and its first word the position; without a word, -1 fails the
    // check below.
    const int k = z.woerter.isEmpty() ? -1 : z.woerter.first().toInt();
    if (s < 0 || s >= b.Knoten.size() || k < 1 || k >= b.Knoten[s].size())
        throw std::invalid_argument("knoten names a node the counts of baum do not hold");
    TKnoten &n = b.Knoten[s][k];
    n.Mutter = z.Ganzzahl(QStringLiteral("mutter"));
    n.zeichneok = !z.HatWort(QStringLiteral("verborgen"));
    // A key left out empties the text instead of keeping an earlier one.
    n.Text = z.Hat(QStringLiteral("text")) ? z.Text(QStringLiteral("text")) : QString();
    n.Bruch1 = z.Hat(QStringLiteral("bruch1")) ? z.Text(QStringLiteral("bruch1")) : QString();
    n.Bruch2 = z.Hat(QStringLiteral("bruch2")) ? z.Text(QStringLiteral("bruch2")) : QString();
    n.Farbe = Farbe(z, "farbe", clBlack);
    n.FarbeRand = Farbe(z, "rand", clBlack);
    n.FarbePfad = Farbe(z, "pfad", clBlack);
    n.TextQuer = z.HatWort(QStringLiteral("quer"));
    n.TextWeiss = z.HatWort(QStringLiteral("weiss"));
    n.Rechteck = z.HatWort(QStringLiteral("rechteck"));
    n.ReserveInteger = z.HatWort(QStringLiteral("gestrichelt")) ? 1 : 0;
    if (z.HatWort(QStringLiteral("ohne_rechteck")))
        n.KRect = TRect{-10, -10, -5, -5};
}

void Urne(const Z &z, L &)
{
    TBaumDiagramm &b = Baumdiagramm;
    b.Stufen = z.Ganzzahl(QStringLiteral("stufen"));
    LiesLayout(z, b);
    b.MitZurueckLegen = Schalter(z, "zuruecklegen");
    b.waagerecht = Schalter(z, "waagerecht");
    // Ball kinds from this number on keep their colour, and the others turn white: 4 keeps kinds 4
    // to 10. The default 11 lies past the last kind, so none is kept.
    const int behalteAb = z.Hat(QStringLiteral("behalte_farben_ab")) ? z.Ganzzahl(QStringLiteral("behalte_farben_ab")) : 11;
    for (int i = 1; i <= 10; ++i) {
        TKugel &k = b.Kugel[i];
        const TColor farbe = k.Farbe;
        // The fresh record also drops the old count and label, so a kind without its own `kugel`
        // line keeps nothing of an earlier urn but perhaps its colour.
        k = TKugel();
        k.Farbe = i >= behalteAb ? farbe : clWhite;
    }
    if (z.Hat(QStringLiteral("pfade1"))) {
        b.Pfade1 = z.Text(QStringLiteral("pfade1"));
        b.Pfade2 = z.Text(QStringLiteral("pfade2"));
        b.Pfade3 = z.Text(QStringLiteral("pfade3"));
        const QStringList markiert = Liste(z, "markiert");
        if (markiert.size() != 3)
            throw std::invalid_argument("markiert needs three switches");
        // Exactly "1" switches a path on; other entries switch it off.
        b.CheckPfade1 = markiert[0] == QLatin1String("1");
        b.CheckPfade2 = markiert[1] == QLatin1String("1");
        b.CheckPfade3 = markiert[2] == QLatin1String("1");
        b.PfadeFarbe1 = Farbe(z, "farbe1", b.PfadeFarbe1);
        b.PfadeFarbe2 = Farbe(z, "farbe2", b.PfadeFarbe2);
        b.PfadeFarbe3 = Farbe(z, "farbe3", b.PfadeFarbe3);
    }
    const QStringList optionen = Liste(z, "optionen");
    const std::pair<const char *, bool TBaumDiagramm::*> felder[] = {
        {"inhalt", &TBaumDiagramm::Urneninhalt},     {"wkpfad", &TBaumDiagramm::WKPfad},
        {"tupel", &TBaumDiagramm::Ergebnistupel},    {"wkergebnis", &TBaumDiagramm::WKErgebnis},
        {"prozent", &TBaumDiagramm::WKErgebnisProzent}, {"nummer", &TBaumDiagramm::Nummer},
        {"schwarz", &TBaumDiagramm::schwarz},        {"transparent", &TBaumDiagramm::transparent},
        {"relh", &TBaumDiagramm::relh},              {"absh", &TBaumDiagramm::absh},
    };
    // Names are checked before the first switch is written, so an unknown one leaves all of them
    // as they were.
    for (const QString &o : optionen)
        if (std::none_of(std::begin(felder), std::end(felder), [&o](const auto &f) { return o == QLatin1String(f.first); }))
            throw std::invalid_argument("an unknown urn option");
    // An option not listed is switched off: the line gives the full set, not changes to it.
    for (const auto &[name, feld] : felder)
        b.*feld = optionen.contains(QLatin1String(name));
    b.Simulationsversuche = z.Ganzzahl(QStringLiteral("versuche"));
    b.MaxwertArr = 0;
}

void Kugel(const Z &z, L &)
{
    const int i = z.Nummer();
    if (i < 1 || i > 10)
        throw std::invalid_argument("ball kinds are 1 .. 10");
    TKugel &k = Baumdiagramm.Kugel[i];
    k.Anzahl = z.Ganzzahl(QStringLiteral("anzahl"));
    // Without `farbe` the ball keeps the colour that `Urne` left, white or the kept one.
    k.Farbe = Farbe(z, "farbe", k.Farbe);
    k.Text = z.Text(QStringLiteral("text"));
    k.TextQuer = z.HatWort(QStringLiteral("quer"));
    k.TextWeiss = z.HatWort(QStringLiteral("weiss"));
}

void Ende(const Z &z, L &)
{
    // The refresh runs while `resizeoff` is still set; the window is released only afterwards.
    if (Seite(z) == sBaum)
        AktualisiereBaum2();
    else
        AktualisiereBaumdiagramm();
    if (Graphik)
        Graphik->resizeoff = false;
}

} // namespace

void RegistriereStochastikbeispielverben()
{
    // The second argument places a verb in the run: `baum` and `urne` share one step, `knoten` and
    // `kugel` take the next, and `ende` comes after the labels.
    RegistriereBeispielverb(QStringLiteral("stochnummer"), bsNachFrage, Stochnummer);
    RegistriereBeispielverb(QStringLiteral("stochastik"), bsNachFrage, Stochastik);
    RegistriereBeispielverb(QStringLiteral("baum"), bsBaum, Baum);
    RegistriereBeispielverb(QStringLiteral("knoten"), bsKnoten, Knoten);
    RegistriereBeispielverb(QStringLiteral("urne"), bsBaum, Urne);
    RegistriereBeispielverb(QStringLiteral("kugel"), bsKnoten, Kugel);
    RegistriereBeispielverb(QStringLiteral("ende"), bsStochEnde, Ende);
}
