/*
 * Supplies the example verbs for plane constructions by writing a line's values straight into the
 * settings and the global document records, with no dialog or mouse click involved. The
 * registration at the end hands each handler to the example library together with a stage; a
 * handler then works from the parsed line and, for the variant, from the state of the run. Numbers
 * out of range and malformed coordinate pairs end in std::invalid_argument.
 */
#include "geometry2d/construction_examples.h"

#include "document/document_globals.h"
#include "functions/example_library.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "windows/main_window.h"
#include "windows/module.h"

#include <QSignalBlocker>
#include <QStringList>
#include <QTabBar>

#include <stdexcept>
#include <tuple>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

void Variante(const Z &z, L &lauf)
{
    const int variante = z.Nummer();
    if (variante != 1 && variante != 2)
        throw std::invalid_argument("variante is 1 or 2");
    const bool einfach = variante == 1;
    // Compared before the setting is overwritten below; afterwards the old variant would be gone
    // and a change of variant could no longer be noticed.
    const bool gewechselt = Einstellungen.GeometrieEinfach != einfach || lauf.modulVorher != mGeometrie;
    Einstellungen.GeometrieEinfach = einfach;
    SpeichereEinstellung();
    if (Form1 && Form1->TabControl5) {
        // The switch below runs once or twice as the example says, not once more here.
        const QSignalBlocker stumm(Form1->TabControl5);
        Form1->TabControl5->setCurrentIndex(einfach ? 0 : 1);
    }
    if (z.HatWort(QStringLiteral("unbedingt"))) {
        Rufe(Dienste().TabControl5Change);
        return;
    }
    // With "immer" and a change the switch runs twice, with one of the two once, with neither not
    // at all.
    if (z.HatWort(QStringLiteral("immer")))
        Rufe(Dienste().TabControl5Change);
    if (gewechselt)
        Rufe(Dienste().TabControl5Change);
}

// "x;y" as two number texts in the separator of the moment.
std::pair<QString, QString> Koordinaten(const Z &z, const char *schluessel)
{
    // Exactly one semicolon is accepted: "2;3" gives two texts, while "2" and "2;3;4" are refused.
    const QStringList xy = z.Text(QLatin1String(schluessel)).split(QLatin1Char(';'));
    if (xy.size() != 2)
        throw std::invalid_argument(std::string(schluessel) + " needs x;y");
    return {BeispielZahltext(xy[0]), BeispielZahltext(xy[1])};
}

void Kreis(const Z &z, L &)
{
    const int k = z.Nummer();
    if (k < 1 || k > 10)
        throw std::invalid_argument("circles are 1 .. 10");
    TPunkte &mitte = Punkte.at(10 + k);
    mitte.xStr = z.Text(QStringLiteral("x"));
    mitte.yStr = z.Text(QStringLiteral("y"));
    mitte.Text = z.Hat(QStringLiteral("name")) ? z.Text(QStringLiteral("name")) : QString();
    // A centre without colour or marker keeps the reset's.
    if (z.Hat(QStringLiteral("mittefarbe")))
        mitte.Farbe = TColor(z.Ganzzahl(QStringLiteral("mittefarbe")));
    if (z.Hat(QStringLiteral("mittefuell")))
        mitte.fuell = z.Ganzzahl(QStringLiteral("mittefuell"));
    // rx and ry go into rechts and oben, while the field Radius takes the text of `fuellung`; no
    // length may be expected there.
    TReserve &kreis = Ellipsen.at(k);
    kreis.rechts = z.Text(QStringLiteral("rx"));
    kreis.oben = z.Text(QStringLiteral("ry"));
    kreis.Radius = z.Text(QStringLiteral("fuellung"));
    kreis.mitte = QStringLiteral("1");
    if (z.Hat(QStringLiteral("farbe")))
        kreis.Farbe = TColor(z.Ganzzahl(QStringLiteral("farbe")));
}

// Two-point figure K of a group (segments 1 .. 20, lines 21 .. 40 of Figuren): unnamed end
// points of marker `fuell`, no label; colour and line style where given.
void Zweipunktfigur(const Z &z, int gruppe)
{
    const int k = z.Nummer();
    if (k < 1 || k > 20)
        throw std::invalid_argument("two-point figures are 1 .. 20 of their group");
    // "strecke 5" comes with group 0 and fills Figuren 5, "gerade 5" comes with group 1 and fills
    // Figuren 25. The check above keeps one group from running into the other.
    TFigur &f = Figuren.at(20 * gruppe + k);
    const int fuell = z.Ganzzahl(QStringLiteral("fuell"));
    for (const auto &[punkt, schluessel] : {std::pair{&f.Punkt1, "von"}, std::pair{&f.Punkt2, "bis"}}) {
        std::tie(punkt->xStr, punkt->yStr) = Koordinaten(z, schluessel);
        punkt->fuell = fuell;
        punkt->Text.clear();
    }
    f.Beschrift.clear();
    if (z.Hat(QStringLiteral("farbe")))
        f.Farbe = TColor(z.Ganzzahl(QStringLiteral("farbe")));
    if (z.Hat(QStringLiteral("gestrichelt")))
        f.Gestrichelt = z.Ganzzahl(QStringLiteral("gestrichelt"));
    // In use at once, so that the status bar lists it.
    f.geaendert = true;
}

void Strecke(const Z &z, L &)
{
    Zweipunktfigur(z, 0);
}

void Gerade(const Z &z, L &)
{
    Zweipunktfigur(z, 1);
}

} // namespace

void RegistriereKonstruktionsbeispielverben()
{
    // The lower stage places the variant ahead of the arrows; the three drawing verbs share one
    // stage.
    RegistriereBeispielverb(QStringLiteral("variante"), bsPfeile - 5, Variante);
    RegistriereBeispielverb(QStringLiteral("kreis"), bsObjekte, Kreis);
    RegistriereBeispielverb(QStringLiteral("strecke"), bsObjekte, Strecke);
    RegistriereBeispielverb(QStringLiteral("gerade"), bsObjekte, Gerade);
}
