/*
 * Carries out the example lines that set up the 3D sheet, the axes in space, points, figures and
 * the page of the body assistant. RegistriereRaumbeispielverben ties a verb to its handler and to
 * a stage; the handler takes its fields from the parsed line and writes straight into shared state
 * such as Figuren3D, Punkte3D or the graph window. The point and figure handlers then ask the
 * matching dialog, if there is one, to show the new entry. A malformed coordinate or an unknown
 * figure field ends the line with std::invalid_argument.
 */
#include "geometry3d/space_examples.h"

#include "document/document_globals.h"
#include "functions/example_library.h"
#include "geometry3d/body_assistant.h"
#include "geometry3d/body_examples.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/points3d_dialog.h"
#include "geometry3d/view_controls.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabBar>

#include <array>
#include <stdexcept>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

// "x;y;z": the three coordinate texts in the separator of the moment and their numbers.
struct TKoordinaten
{
    std::array<QString, 3> text;
    std::array<double, 3> zahl{};
};

// Splits at the semicolons and insists on exactly three parts. For "1,5;2;-3" the first part
// becomes "1.5", which gives the number 1.5 and is also what BeispielZahltext turns into the shown
// text. In "1;;3" the empty middle part still counts as a part and is then rejected as not being a
// number.
TKoordinaten Koordinaten(const TBeispielWert &wert)
{
    const QStringList teile = wert.Text().split(QLatin1Char(';'));
    if (teile.size() != 3)
        throw std::invalid_argument("a point in space needs x;y;z");
    TKoordinaten k;
    for (int i = 0; i < 3; ++i) {
        // Read with a point whatever the language; the text takes the separator of the moment.
        QString mitPunkt = teile[i];
        mitPunkt.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        k.zahl[std::size_t(i)] = mitPunkt.toDouble(&ok);
        if (!ok)
            throw std::invalid_argument(("not a coordinate: " + teile[i]).toStdString());
        k.text[std::size_t(i)] = BeispielZahltext(mitPunkt);
    }
    return k;
}

// Texts and numbers are written together, since a point holds its coordinates twice and both forms
// have to describe the same place.
void SetzeKoordinaten(TPunkte3D &p, const TKoordinaten &k)
{
    p.xStr = k.text[0];
    p.yStr = k.text[1];
    p.zStr = k.text[2];
    p.x = k.zahl[0];
    p.y = k.zahl[1];
    p.z = k.zahl[2];
}

void Blatt3D(const Z &z, L &)
{
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    // The 2D extents are read at this moment, so a line that changes them must have run before;
    // the verb is registered at bsBlatt + 1.
    g.u23D = g.u2;
    g.u13D = g.u1;
    g.v23D = g.v2;
    g.v13D = g.v1;
    // The type's buttons go down in both windows; type 2 has none, they stay as they are.
    const int typ = z.Ganzzahl(QStringLiteral("ks3d"));
    if (Form1)
        Raum_TypKlick(typ);
    // Written directly as well as through the click, so that type 2, which has no button to press,
    // still takes effect.
    g.ks3D = typ;
    if (z.Hat(QStringLiteral("box"))) {
        g.box = z.Ganzzahl(QStringLiteral("box")) != 0 ? 1 : 0;
        Raum_But2cKlick(g.box == 1);
    }
}

// "negativ" and "auch <0" ticked in both windows through their handlers.
void Raumachsen(const Z &z, L &)
{
    if (z.Hat(QStringLiteral("negativ"))) {
        const bool an = z.Ganzzahl(QStringLiteral("negativ")) != 0;
        Raum_CBnegativKlick(an);
        Achsenbeschriftungen.at(9).vorne = an;
    }
    if (z.Hat(QStringLiteral("null")))
        Raum_CBNullKlick(z.Ganzzahl(QStringLiteral("null")) != 0);
    // Runs once after both switches, so it works from their final state, and also when the line
    // names neither of them.
    PasseRaumachsenfelderAn();
}

// The corners by their letter: entries 1, 2, 10, 11 of record 0.
int Eckeneintrag(const QString &buchstabe)
{
    static const std::pair<const char *, int> ecken[] = {{"p", 1}, {"q", 2}, {"r", 10}, {"d", 11}};
    for (const auto &[b, eintrag] : ecken)
        if (buchstabe == QLatin1String(b))
            return eintrag;
    return 0;
}

// Defaults go in first and the fields of the line after them, so a field can override a default:
// durchstoss=0 clears the flag set here, and art replaces the style 13 of a planar figure. Fields
// handled before an unknown key is met stay written.
void Raumfigur(const Z &z, L &)
{
    const int s = z.Nummer();
    if (s < 1 || s > 100)
        throw std::invalid_argument("figures in space are slots 1 .. 100");
    const bool eben = s > 80;
    auto &slot = Figuren3D.at(s);
    // The line's records 0 to 3 sit in slot[1] to slot[4]; the figure's general data belongs to
    // record 0, hence index 1.
    TFigur3D &f = slot[1];
    f.geaendert = true;
    f.linieok = true;
    f.durchstossauto = true;
    if (eben) {
        f.weg = false;
        f.komplettweg = false;
        f.fertig = true;
        f.Art = 13;
    }
    static const QRegularExpression satzschluessel(QStringLiteral("^(seite|weg|merke)([0-3])$"));
    static const QRegularExpression eckenschluessel(QStringLiteral("^([pqrd])(?:_([a-z0-9]+))?$"));
    for (const auto &[schluessel, wert] : z.felder) {
        if (schluessel == QLatin1String("art"))
            f.Art = wert.Ganzzahl();
        else if (schluessel == QLatin1String("farbe"))
            f.Farbe = TColor(wert.Ganzzahl());
        else if (schluessel == QLatin1String("mode"))
            f.Mode = wert.Ganzzahl();
        else if (schluessel == QLatin1String("gestrichelt"))
            f.Gestrichelt = wert.Ganzzahl();
        else if (schluessel == QLatin1String("beschrift"))
            f.Beschrift = wert.Text();
        else if (schluessel == QLatin1String("fuellfarbe"))
            f.Farbe2 = TColor(wert.Ganzzahl());
        else if (schluessel == QLatin1String("form"))
            f.combobox2itemindex = wert.Ganzzahl();
        else if (schluessel == QLatin1String("durchstoss"))
            f.durchstossauto = wert.Ganzzahl() != 0;
        else if (const auto m = satzschluessel.match(schluessel); m.hasMatch()) {
            // The digit in the key is the record number, one less than the index: "weg2" captures
            // 2 and writes to slot[3].
            TFigur3D &satz = slot[m.captured(2).toInt() + 1];
            const QString art = m.captured(1);
            if (art == QLatin1String("seite"))
                satz.Punkt[7].Ort = wert.Ganzzahl();
            else if (art == QLatin1String("weg"))
                satz.weg = wert.Ganzzahl() != 0;
            else
                satz.Punkt[7].merke = wert.Ganzzahl() != 0;
        } else if (const auto e = eckenschluessel.match(schluessel); e.hasMatch()) {
            // "q_xyz" captures the letter q, which is entry 2, and the part "xyz". A bare "q"
            // leaves the second capture empty and so sets the name.
            TPunkte3D &p = f.Punkt[Eckeneintrag(e.captured(1))];
            const QString teil = e.captured(2);
            if (teil.isEmpty())
                p.Text = wert.Text();
            else if (teil == QLatin1String("xyz"))
                SetzeKoordinaten(p, Koordinaten(wert));
            else if (teil == QLatin1String("hilf"))
                p.Anzeige3D = wert.Ganzzahl();
            else if (teil == QLatin1String("aus"))
                p.ausblenden = wert.Ganzzahl() != 0;
            else if (teil == QLatin1String("ort1"))
                p.Ort1 = wert.Ganzzahl();
            else if (teil == QLatin1String("farbe"))
                p.Farbe = TColor(wert.Ganzzahl());
            else
                throw std::invalid_argument(("unknown corner field " + schluessel).toStdString());
        } else {
            throw std::invalid_argument(("unknown figure field " + schluessel).toStdString());
        }
    }
    if (z.HatWort(QStringLiteral("durchstossnamen_leer")))
        for (int i = 3; i <= 5; ++i)
            f.Punkt[i].Text.clear();
    // Twenty slots share a dialog, and the dialog counts its own from 1. Slot 80 gives group 3 and
    // index 20, slot 81 gives group 4 and index 1.
    const int gruppe = (s - 1) / 20;
    if (TGeraden3DDlg *dialog = GibFigurendialog3D(gruppe)) {
        dialog->tsIndex = s - 20 * gruppe;
        dialog->zeige(dialog->tsIndex);
    }
}

void Raumpunkt(const Z &z, L &)
{
    TPunkte3D &p = Punkte3D.at(z.Nummer());
    p.Text = z.Text(QStringLiteral("name"));
    SetzeKoordinaten(p, Koordinaten(z.Wert(QStringLiteral("xyz"))));
    p.Anzeige3D = 0;
    p.merkgegenwinkel = false;
    p.geaendert = true;
    p.Ort = z.Ganzzahl(QStringLiteral("ort"));
    if (Punkte3DDlg)
        Punkte3DDlg->zeigepunk();
}

// The page list of the body assistant, set as a program would, without its handler.
void Koerperreiter(const Z &z, L &)
{
    if (!KoerperW || !KoerperW->TabControl1)
        return;
    // Without the blocker, setting the page would run its handler at once; KoerperreiterZeigen
    // calls that handler at a later stage instead.
    const QSignalBlocker stumm(KoerperW->TabControl1);
    KoerperW->TabControl1->setCurrentIndex(z.Nummer());
}

void KoerperreiterZeigen(const Z &, L &)
{
    if (KoerperW)
        KoerperW->TabControl1Change(KoerperW->TabControl1);
}

} // namespace

void RegistriereRaumbeispielverben()
{
    RegistriereBeispielverb(QStringLiteral("koerperreiter"), bsNachFrage, Koerperreiter);
    RegistriereBeispielverb(QStringLiteral("blatt3d"), bsBlatt + 1, Blatt3D);
    RegistriereBeispielverb(QStringLiteral("raumachsen"), bsSicht, Raumachsen);
    RegistriereBeispielverb(QStringLiteral("raumpunkt"), bsObjekte, Raumpunkt);
    RegistriereBeispielverb(QStringLiteral("raumfigur"), bsObjekte, Raumfigur);
    RegistriereBeispielverb(QStringLiteral("koerperreiter_zeigen"), bsNachEnde, KoerperreiterZeigen);
    RegistriereKoerperbeispielverben();
}
