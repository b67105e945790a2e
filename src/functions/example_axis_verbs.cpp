// The verbs of the examples on logarithmic axes and of the axis records they share with the
// data examples: the log switch of the graph window, the axis reserve and caption records,
// the unit dialogs, two-point figures, point fonts and the log page of the graph window.
#include "functions/example_library.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "platform/core/font_styles.h"
#include "platform/core/numbers.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/unit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

// A coordinate number with the separator of the moment, also one with an exponent
// ("1.496E04" reads "1,496E04" in German).
QString Koordinatentext(const QString &wort)
{
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9]+\\.[0-9]+[eE][-+]?[0-9]+$"));
    if (!zahl.match(wort).hasMatch())
        return BeispielZahltext(wort);
    QString text = wort;
    text.replace(QLatin1Char('.'), DecimalSeparator());
    return text;
}

// "x;y" as two coordinate texts with the separator of the moment.
std::pair<QString, QString> Koordinatenpaar(const Z &z, const QString &schluessel)
{
    const QStringList xy = z.Text(schluessel).split(QLatin1Char(';'));
    if (xy.size() != 2)
        throw std::invalid_argument((schluessel + " needs x;y").toStdString());
    return {Koordinatentext(xy[0]), Koordinatentext(xy[1])};
}

// Single extents (u1 u2 v1 v2 as keys), for an example that moves an axis after the log
// switch placed it.
void Ausdehnung(const Z &z, L &)
{
    const std::pair<const char *, int TGraphik::*> felder[] = {
        {"u1", &TGraphik::u1}, {"u2", &TGraphik::u2}, {"v1", &TGraphik::v1}, {"v2", &TGraphik::v2}};
    for (const auto &[schluessel, feld] : felder)
        if (z.Hat(QLatin1String(schluessel)))
            Graphik->*feld = z.Ganzzahl(QLatin1String(schluessel));
}

// Switches axes logarithmic as the graph window's log page does: the flags, the start
// exponent and decade size of each axis named (x=start xdekade=index, y=..., ydekade=...; a
// bare "x" or "y" switches the axis as it is),
// the buttons pressed without their click, the left margin ("rand"), the y start applied for
// log-log data ("edit11"), then one TGraphik::Log0Click with Log2 (x named) or Log1.
void Logachsen(const Z &z, L &)
{
    TGraphik &g = *Graphik;
    const bool x = z.Hat(QStringLiteral("x")) || z.HatWort(QStringLiteral("x"));
    const bool y = z.Hat(QStringLiteral("y")) || z.HatWort(QStringLiteral("y"));
    if (!x && !y)
        throw std::invalid_argument("logachsen needs x or y");
    if (z.HatWort(QStringLiteral("rand"))) {
        Achsenreserve[16].c = true;
        const QSignalBlocker stumm(g.CheckBoxLinksRand);
        g.CheckBoxLinksRand->setChecked(true);
    }
    // One axis: its flag, start exponent and decade size (slider and combo, whose change
    // handlers write the unit text and place the axis), its button down.
    auto achse = [&](int reserve, QLineEdit *start, const char *startschluessel, QComboBox *dekade,
                     QSlider *schieber, const char *dekadenschluessel, QToolButton *knopf, auto aenderung) {
        Achsenreserve[reserve].Art = 1;
        knopf->setChecked(true);
        // A bare "x" or "y" keeps the axis's start and decade size.
        if (!z.Hat(QLatin1String(startschluessel)))
            return;
        start->setText(z.Text(QLatin1String(startschluessel)));
        const int i = z.Ganzzahl(QLatin1String(dekadenschluessel));
        dekade->setCurrentIndex(i);
        if (schieber->value() != i)
            schieber->setValue(i);
        else
            (g.*aenderung)(schieber);
    };
    if (x)
        achse(15, g.Edit14, "x", g.ComboBox13, g.TrackBar6, "xdekade", g.Log2, &TGraphik::TrackBar6Change);
    if (y)
        achse(16, g.Edit11, "y", g.ComboBox12, g.TrackBar5, "ydekade", g.Log1, &TGraphik::TrackBar5Change);
    if (z.HatWort(QStringLiteral("edit11")))
        g.Edit11Change(g.Edit11);
    g.Log0Click(x ? g.Log2 : g.Log1);
    g.linemode = QStringLiteral("5d");
}

// Fields of a record of the axis reserve (13..16): j k m n art c groesse (number font size)
// radius rechts mitte (the parked linear unit texts and grid code).
void Reserve(const Z &z, L &)
{
    TReserve &r = Achsenreserve.at(z.Nummer());
    for (const auto &[schluessel, wert] : z.felder) {
        if (schluessel == QLatin1String("j"))
            r.j = wert.Ganzzahl();
        else if (schluessel == QLatin1String("k"))
            r.k = wert.Ganzzahl();
        else if (schluessel == QLatin1String("m"))
            r.m = wert.Ganzzahl();
        else if (schluessel == QLatin1String("n"))
            r.n = wert.Ganzzahl();
        else if (schluessel == QLatin1String("art"))
            r.Art = wert.Ganzzahl();
        else if (schluessel == QLatin1String("c"))
            r.c = wert.Ganzzahl() != 0;
        else if (schluessel == QLatin1String("groesse"))
            r.Schrift.size = wert.Ganzzahl();
        else if (schluessel == QLatin1String("radius"))
            r.Radius = wert.Text();
        else if (schluessel == QLatin1String("rechts"))
            r.rechts = wert.Text();
        else if (schluessel == QLatin1String("mitte"))
            r.mitte = wert.Text();
        else
            throw std::invalid_argument(("unknown reserve field " + schluessel).toStdString());
    }
}

// A caption or number record of the axes (1, 2 captions; 3, 4 numbers): art, groesse,
// farbe, vorne; "fett" or "normal" sets the style.
void Achsenbeschriftung(const Z &z, L &)
{
    TBeschrift &b = Achsenbeschriftungen.at(z.Nummer());
    if (z.HatWort(QStringLiteral("fett")))
        b.Schrift.style = fsBold;
    if (z.HatWort(QStringLiteral("normal")))
        b.Schrift.style = TFontStyles(0);
    if (z.Hat(QStringLiteral("art")))
        b.Art = z.Ganzzahl(QStringLiteral("art"));
    if (z.Hat(QStringLiteral("groesse")))
        b.Schrift.size = z.Ganzzahl(QStringLiteral("groesse"));
    if (z.Hat(QStringLiteral("farbe")))
        b.Schrift.color = z.Ganzzahl(QStringLiteral("farbe"));
    if (z.Hat(QStringLiteral("vorne")))
        b.vorne = z.Ganzzahl(QStringLiteral("vorne")) != 0;
}

// The placement field j of the ellipse records 15 and 16 (axis numbers and caption).
void Ellipsenfeld(const Z &z, L &)
{
    Ellipsen.at(z.Nummer()).j = z.Ganzzahl(QStringLiteral("j"));
}

// The unit dialogs' edits (their change handlers set the factors) and the factors themselves.
void Einheit(const Z &z, L &)
{
    if (z.Hat(QStringLiteral("x")))
        GibEinheitXDlg().Edit->setText(z.Text(QStringLiteral("x")));
    if (z.Hat(QStringLiteral("y")))
        GibEinheitYDlg().Edit->setText(z.Text(QStringLiteral("y")));
    if (z.Hat(QStringLiteral("faktor")))
        Graphik->faktor = z.Zahl(QStringLiteral("faktor"));
    if (z.Hat(QStringLiteral("faktory"))) {
        Graphik->faktory = z.Zahl(QStringLiteral("faktory"));
        // The y unit slider shows the unit, as opening the document sets it.
        Graphik->ZeigeYEinheitstellung();
    }
}

// A two-point figure (1..20 segments, 61..80 vectors): p1=x;y p2=x;y farbe gestrichelt
// beschrift fuell (both ends) ort1 ort7.
void Figur(const Z &z, L &)
{
    const int k = z.Nummer();
    TFigur &f = Figuren.at(k);
    std::tie(f.Punkt1.xStr, f.Punkt1.yStr) = Koordinatenpaar(z, QStringLiteral("p1"));
    std::tie(f.Punkt2.xStr, f.Punkt2.yStr) = Koordinatenpaar(z, QStringLiteral("p2"));
    f.Punkt1.Text.clear();
    f.Punkt2.Text.clear();
    f.Beschrift = z.Hat(QStringLiteral("beschrift")) ? z.Text(QStringLiteral("beschrift")) : QString();
    f.Farbe = z.Ganzzahl(QStringLiteral("farbe"));
    f.id = f.Art % 10;
    const int fuell = z.Hat(QStringLiteral("fuell")) ? z.Ganzzahl(QStringLiteral("fuell")) : 0;
    f.Punkt1.fuell = fuell;
    f.Punkt2.fuell = fuell;
    f.Punkt1.Ort = z.Hat(QStringLiteral("ort1")) ? z.Ganzzahl(QStringLiteral("ort1")) : 0;
    f.Punkt7.Ort = z.Hat(QStringLiteral("ort7")) ? z.Ganzzahl(QStringLiteral("ort7")) : 0;
    if (z.Hat(QStringLiteral("gestrichelt")))
        f.Gestrichelt = z.Ganzzahl(QStringLiteral("gestrichelt"));
    f.geaendert = true;
}

// The font of a point's name: schrift (font name) and groesse.
void Punktschrift(const Z &z, L &)
{
    TSchrift &s = Punkte.at(z.Nummer()).SchriftReserv;
    if (z.Hat(QStringLiteral("schrift")))
        s.name = z.Text(QStringLiteral("schrift"));
    if (z.Hat(QStringLiteral("groesse")))
        s.size = z.Ganzzahl(QStringLiteral("groesse"));
}

// The graph window's axis page control shows the page "logarithmisch".
void Logseite(const Z &, L &)
{
    if (!Graphik || !Graphik->Troupbox2)
        return;
    if (auto *leiste = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
        leiste->setCurrentIndex(1);
}

// Texts of the domain edits as the example writes them, in place of those the closing
// synchronisation wrote ("0.85" keeps its point in every language). Shown only: the edits'
// handlers neither correct nor store a text written in example mode.
void Bereichstexte(const Z &z, L &)
{
    const bool vorher = Form1->beispielmode;
    Form1->beispielmode = true;
    for (const auto &[schluessel, name] : {std::pair{"von", "Evonx"}, std::pair{"bis", "Ebisx"}})
        if (z.Hat(QLatin1String(schluessel)))
            if (auto *edit = GibElement<QLineEdit>(Form1, QLatin1String(name))) {
                edit->setText(z.Text(QLatin1String(schluessel)));
                edit->setCursorPosition(0);  // a long bound ("1,496E04") shows its start
            }
    Form1->beispielmode = vorher;
}

} // namespace

void RegistriereAchsenverben()
{
    // The log switch, the reserve and the extents share one step, so an example orders them
    // as it needs (some set the extents before the switch, some after, some switch twice).
    RegistriereBeispielverb(QStringLiteral("logachsen"), bsBlatt, Logachsen);
    RegistriereBeispielverb(QStringLiteral("reserve"), bsBlatt, Reserve);
    RegistriereBeispielverb(QStringLiteral("ausdehnung"), bsBlatt, Ausdehnung);
    RegistriereBeispielverb(QStringLiteral("achsenbeschriftung"), bsAchsentitel + 5, Achsenbeschriftung);
    RegistriereBeispielverb(QStringLiteral("ellipsenfeld"), bsAchsentitel + 5, Ellipsenfeld);
    RegistriereBeispielverb(QStringLiteral("einheit"), bsBlatt, Einheit);
    RegistriereBeispielverb(QStringLiteral("figur"), bsObjekte, Figur);
    RegistriereBeispielverb(QStringLiteral("punktschrift"), bsObjekte, Punktschrift);
    RegistriereBeispielverb(QStringLiteral("logseite"), bsNachEnde, Logseite);
    RegistriereBeispielverb(QStringLiteral("logseite_immer"), bsNachProtokoll, Logseite);
    RegistriereBeispielverb(QStringLiteral("bereichstexte"), bsNachEnde, Bereichstexte);
}
