/*
 * Carries out the lines of a surface example on row 1, the record Plot3dSpeicher and the chart.
 * The verbs run by the phase each is registered with: painting stops, row 1 becomes a surface row,
 * its term and colours go in, and then ranges and view fill the record. The view verb comes last
 * of these because it also transfers the record and the row to the windows and derives the z
 * window. A malformed colour or number list throws std::invalid_argument, and the cleanup
 * registered by the first verb is there to let the chart paint again.
 */
#include "space/surface_examples.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/example_library.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "platform/plot3d.h"
#include "space/surface_colours.h"
#include "space/surface_panel.h"
#include "space/surface_plot.h"
#include "space/surface_transfer.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <stdexcept>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

// Called again after each transfer because routines in between may end by releasing the paint, as
// farbig3DClick does. It is used as a switch, not a count: the single SetSuppressPaint(false) in
// Frei ends however many calls came before.
void Pause()
{
    if (Graphik && Graphik->Plot3D1)
        Graphik->Plot3D1->SetSuppressPaint(true);
}

// Reads "$0000FF" as hexadecimal and "255" as decimal, both giving 255, which is pure red since
// the red byte is the lowest. Empty text, a lone "$" and values above 0xFFFFFF throw.
TColor Farbwert(const QString &text)
{
    bool ok = false;
    const uint wert = text.startsWith(QLatin1Char('$')) ? text.mid(1).toUInt(&ok, 16) : text.toUInt(&ok);
    if (!ok || wert > 0xFFFFFF)
        throw std::invalid_argument(("not a colour: " + text).toStdString());
    return TColor(wert);
}

TColor Farbe(const Z &z, const char *schluessel)
{
    return Farbwert(z.Text(QLatin1String(schluessel)));
}

// "a;b" of colours.
QList<TColor> Farben(const Z &z, const char *schluessel)
{
    QList<TColor> farben;
    // An empty text still splits into one empty part, so it throws in Farbwert instead of giving
    // an empty list.
    for (const QString &teil : z.Text(QLatin1String(schluessel)).split(QLatin1Char(';')))
        farben << Farbwert(teil);
    return farben;
}

QList<int> Ganzzahlen(const Z &z, const char *schluessel)
{
    QList<int> zahlen;
    for (const QString &teil : z.Wert(QLatin1String(schluessel)).Text().split(QLatin1Char(';'))) {
        bool ok = false;
        // "1;0;1" gives {1, 0, 1}. A part that is no whole number, an empty one included, throws
        // with the key's name.
        zahlen << teil.toInt(&ok);
        if (!ok)
            throw std::invalid_argument(("not whole numbers: " + std::string(schluessel)));
    }
    return zahlen;
}

void Flaechenart(const Z &, L &lauf)
{
    Pause();
    SetzeFunktionsart(1, faFlaeche);
    // Checking the button in code emits no clicked signal, so kbClick is called by hand. If the
    // button is down already, only the tabs are brought into line.
    if (Form1 && Form1->ksid4 && !Form1->ksid4->isChecked()) {
        Form1->ksid4->setChecked(true);
        Form1->kbClick(faFlaeche, lauf.Sender);
    } else if (Form1 && Form1->TabControl3) {
        // The reset put the kind tabs on "Funktion"; the button stayed down.
        const QSignalBlocker stumm(Form1->TabControl3);
        Form1->TabControl3->setCurrentIndex(GibArtReiter(faFlaeche));
        if (Graphik)
            if (QTabBar *leiste = Graphik->GibArtReiterleiste()) {
                const QSignalBlocker stumm2(leiste);
                leiste->setCurrentIndex(GibArtReiter(faFlaeche));
            }
    }
    Pause();
}

void Flaeche(const Z &z, L &)
{
    TFunktion *f = Funktionszeilen[1];
    if (!f)
        throw std::invalid_argument("row object missing");
    f->SetzeGleichung(z.Text(QStringLiteral("gleichung")));
    f->SetzeZustand(ZustandSchar);
    // The three colours come as a set: "hoch" alone decides, and "mitte" and "tief" are then read
    // too.
    if (z.Hat(QStringLiteral("hoch"))) {
        f->SetzeColorHigh(std::int32_t(Farbe(z, "hoch")));
        f->SetzeColorMid(std::int32_t(Farbe(z, "mitte")));
        f->SetzeColorLow(std::int32_t(Farbe(z, "tief")));
    }
    // Only the word "zwei" is looked for; without it the row gets three colours.
    f->SetzeZweifarbenchecked(z.HatWort(QStringLiteral("zwei")));
    f->SetzeSGauge1value(z.Zahl(QStringLiteral("dichte")));
    f->SetzeCheckBeschrift(true);
    f->SetzeBeschrift1(z.Text(QStringLiteral("text")));
    Pause();
}

void Flaechenansicht(const Z &z, L &)
{
    if (Graphik)
        Graphik->XREs = Graphik->YRes = FlaecheStartgitter;
    TPlot3DSpeicher &p = Plot3dSpeicher;
    // x and y: the field named High holds the lower end.
    const auto bereich = [&z](const char *tief, const char *hoch, const char *werte, double &feldTief,
                              double &feldHoch, QString &textTief, QString &textHoch) {
        if (!z.Hat(QLatin1String(tief)))
            return;
        textTief = z.Text(QLatin1String(tief));
        textHoch = z.Text(QLatin1String(hoch));
        if (z.Hat(QLatin1String(werte)))
            std::tie(feldTief, feldHoch) = z.Wert(QLatin1String(werte)).Paar();
        else {
            feldTief = z.Zahl(QLatin1String(tief));
            feldHoch = z.Zahl(QLatin1String(hoch));
        }
    };
    bereich("xl", "xh", "x", p.RangeXHigh, p.RangeXlow, p.RangeXHighS, p.RangeXlowS);
    bereich("yl", "yh", "y", p.RangeyHigh, p.Rangeylow, p.RangeyHighS, p.RangeylowS);
    p.RangezlowS = z.Text(QStringLiteral("zl"));
    p.RangezHighS = z.Text(QStringLiteral("zh"));
    // The Anzeige pair, the z window and the colour scale start out equal; the two optional keys
    // below then replace only their own pair. With zl=-4, zh=4 and zfenster=-2;2 the window
    // becomes -2 to 2, while the Anzeige pair and the colour scale stay at -4 to 4.
    p.RangezlowAnzeige = p.Rangezlow = p.ColorScaleLow = z.Zahl(QStringLiteral("zl"));
    p.RangezHighAnzeige = p.RangezHigh = p.ColorScalehigh = z.Zahl(QStringLiteral("zh"));
    if (z.Hat(QStringLiteral("zfenster")))
        std::tie(p.Rangezlow, p.RangezHigh) = z.Wert(QStringLiteral("zfenster")).Paar();
    if (z.Hat(QStringLiteral("farbskala")))
        std::tie(p.ColorScaleLow, p.ColorScalehigh) = z.Wert(QStringLiteral("farbskala")).Paar();
}

void Flaechensicht(const Z &z, L &)
{
    TPlot3DSpeicher &p = Plot3dSpeicher;
    p.meshkind = z.Ganzzahl(QStringLiteral("gitter"));
    p.Boundboxstyle = z.Ganzzahl(QStringLiteral("wuerfel"));
    if (z.Hat(QStringLiteral("hintergrund"))) {
        p.ColorBakGnd = Farbe(z, "hintergrund");
        // "box" counts only together with "hintergrund", and "achsen" is read only when "box" is
        // there.
        if (z.Hat(QStringLiteral("box"))) {
            const QList<TColor> box = Farben(z, "box");
            // Checked before the four entries are indexed. A throw here leaves the record fields
            // set further up as they are.
            if (box.size() != 4)
                throw std::invalid_argument("box needs four colours");
            p.ColorCubeFacehigh = box[0];
            p.ColorCubeFaceLow = box[1];
            p.ColorCubeFrame = box[2];
            p.ColorCubeHidLin = box[3];
            p.ColorxCoords = Farbe(z, "achsen");
        }
    }
    p.ColorMesh = Farbe(z, "netz");
    if (z.Hat(QStringLiteral("lupe")))
        p.Magnification = z.Zahl(QStringLiteral("lupe"));
    p.Trackbarvposition = z.Ganzzahl(QStringLiteral("schieber"));
    p.ViewAngleX = z.Zahl(QStringLiteral("winkel"));
    p.ViewAngleZ = z.Hat(QStringLiteral("winkelz")) ? z.Zahl(QStringLiteral("winkelz")) : 135;
    p.rotzahl = z.Ganzzahl(QStringLiteral("dreh"));
    const QList<int> schalter = Ganzzahlen(z, "schalter");
    if (schalter.size() != 3)
        throw std::invalid_argument("schalter needs three switches");
    p.würfel3Dchecked = schalter[0] != 0;
    p.farbig3dchecked = schalter[1] != 0;
    p.Skaliert3Dchecked = schalter[2] != 0;
    const QList<int> stellen = z.Hat(QStringLiteral("stellen")) ? Ganzzahlen(z, "stellen") : QList<int>{0, 0, 0};
    if (stellen.size() != 3)
        throw std::invalid_argument("stellen needs three numbers");
    p.DecPlaceX = stellen[0];
    p.DecPlaceY = stellen[1];
    p.DecPlaceZ = stellen[2];
    p.XRes = p.Yres = FlaecheStartgitter;
    p.meshvisible = !z.HatWort(QStringLiteral("ohnelinien"));
    p.visibleXCoords = p.visibleyCoords = p.visibleZCoords = true;
    p.Vorhang3Dchecked = false;
    p.Rot3DBdown = true;
    // Without "knopf" the preset with code 2 goes down, the same one the panel starts with. Each
    // preset's flag is written, so the one that was down before comes up.
    const int knopf = z.Hat(QStringLiteral("knopf")) ? z.Ganzzahl(QStringLiteral("knopf")) : 2;
    for (const TGittervorgabe &v : Gittervorgaben)
        p.*v.unten = v.code == knopf;
    if (!Graphik || !Funktionszeilen[1])
        return;
    // The order matters: the row's transfer sets the density gauge, and FlaecheZFensterGeaendert
    // reads that gauge through Farbdichte, so the z window comes last. Without a window or a row
    // the function has already returned with the record filled.
    Pause();
    uebertragePlot3dSpeicher(*Graphik);
    Pause();
    uebertrageFunktion(*Funktionszeilen[1]);
    Pause();
    FlaecheZFensterGeaendert(*Graphik);
    Pause();
}

void Frei(const Z &, L &)
{
    if (Graphik && Graphik->Plot3D1)
        Graphik->Plot3D1->SetSuppressPaint(false);
}

} // namespace

void RegistriereFlaechenbeispielverben()
{
    // Held off until "flaeche_frei", or until a step fails.
    RegistriereBeispielverb(QStringLiteral("flaeche_pause"), bsNachFrage, [](const Z &, L &lauf) {
        Pause();
        // Captures nothing and looks up Graphik when it runs, so it holds no pointer to a window
        // that may be gone by then.
        lauf.beiFehler.emplace_back([] {
            if (Graphik && Graphik->Plot3D1)
                Graphik->Plot3D1->SetSuppressPaint(false);
        });
    });
    RegistriereBeispielverb(QStringLiteral("flaechenart"), bsArt, Flaechenart);
    // The offsets 5, 6 and 7 keep the order: the row needs its colours and the record its ranges
    // before "flaeche_sicht" transfers both.
    RegistriereBeispielverb(QStringLiteral("flaechenzeile"), bsNachBeschriftungen + 5, Flaeche);
    RegistriereBeispielverb(QStringLiteral("flaeche_ansicht"), bsNachBeschriftungen + 6, Flaechenansicht);
    RegistriereBeispielverb(QStringLiteral("flaeche_sicht"), bsNachBeschriftungen + 7, Flaechensicht);
    RegistriereBeispielverb(QStringLiteral("flaeche_frei"), bsNachEnde, Frei);
}
