/*
 * Turns one click of a point or 3D figure tool into a stored object. PaintBoxClick_Links_23 picks
 * the branch by Modusnummer; a Setze function then finds a slot, extends the history string, fills
 * the record and returns the slot, which the handler passes on to the undo entry and the views. A
 * slot counts as free while the x text of its first point is empty, so writing xStr is what
 * occupies it. Coordinates are kept as text.
 */
#include "geometry2d/point_clicks.h"

#include "document/document_globals.h"
#include "geometry2d/construction_undo.h"
#include "geometry2d/function_row_clicks.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/tool_modes.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QTabBar>

namespace {

// The plane slots of the tools in the order they are taken.
constexpr int kEbenenplaetze[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                  31, 32, 33, 34, 35, 36, 37, 38, 39, 40};

QString Raumtext(double wert)
{
    return FloatToText(wert);
}

QString Koordinatenzusatz(const QString &x, const QString &y, const QString &z)
{
    return QLatin1Char('(') + x + QLatin1Char('|') + y + QLatin1Char('|') + z + QLatin1Char(')');
}

// Kinds 0 to 2 are matched one by one and anything else falls to the vector history, so `art` has
// to be in range already.
QString &Raumverlauf(TGraphik &g, int art)
{
    switch (art) {
    case 0: return g.Streck3DS;
    case 1: return g.Gerad3DS;
    case 2: return g.Strahl3DS;
    default: return g.Vektor3DS;
    }
}

} // namespace

void ErweitereVerlauf(QString &verlauf, const QString &eintrag, const QString &letzter)
{
    // With "2930" stored and slot 30 overwritten once more, the string stays "2930".
    if (eintrag == letzter && verlauf.endsWith(letzter))
        return;
    verlauf += eintrag;
}

int FreierPunktplatz(const TPunkteArray &punkte)
{
    // The search restarts at slot 1, so a gap is refilled first: with 1, 2 and 4 used, the result
    // is 3.
    for (int s : kEbenenplaetze)
        if (punkte[s].xStr.isEmpty())
            return s;
    return 40;
}

QString Punktname(int slot, bool spur)
{
    return QString(BuchstabeZuPunkt(slot, spur));
}

int FreierRaumpunktplatz(const TPunkte3DArray &punkte)
{
    for (int s = 1; s <= 30; ++s)
        if (punkte[s].xStr.isEmpty())
            return s;
    return 30;
}

int FreierRaumfigurplatz(const TZweipunkt3DArray &figuren, int art)
{
    // Kind 2 searches 41..60 and falls back to 60, so a full kind cannot spill into the slots of
    // the next one.
    for (int s = 20 * art + 1; s <= 20 * art + 20; ++s)
        if (figuren[s][1].Punkt[1].xStr.isEmpty())
            return s;
    return 20 * art + 20;
}

QString Zweistellig(int slot)
{
    // The fixed width keeps entries apart in the joined string: slots 7 and 12 give "0712".
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

int SetzeEbenenpunkt(TPunkteArray &punkte, QString &verlauf, const TPunktklick &k)
{
    // Tested before anything is written, so a click without a value leaves the array and the
    // history unchanged.
    if (k.R == kKeinWert)
        return 0;
    const bool spur = k.modus == mdTrace;
    const int s = FreierPunktplatz(punkte);
    TPunkte &p = punkte[s];
    p.Farbe = spur ? 0xFF0000 : 0x008000;
    p.fuell = spur ? 4 : 3;
    QString name = Punktname(s, spur);
    // The history takes the bare name; the coordinates, as in "A(2|3)", are added to the label
    // afterwards.
    ErweitereVerlauf(verlauf, name, Punktname(40, spur));
    if (k.fotoMit)
        name += QLatin1Char('(') + k.L + QLatin1Char('|') + k.R + QLatin1Char(')');
    p.Ort = 4;
    p.Text = name;
    p.xStr = k.L;
    p.yStr = k.R;
    return s;
}

int SetzeRaumpunkt(TPunkte3DArray &punkte, QString &verlauf, const TFlagge &f, bool fotoMit)
{
    const int s = FreierRaumpunktplatz(punkte);
    ErweitereVerlauf(verlauf, Zweistellig(s), Zweistellig(30));
    TPunkte3D &p = punkte[s];
    // The first coordinate is held halved and with opposite sign: x1Null = -1.5 gives x = 3.
    p.xStr = Raumtext(-2 * f.x1Null);
    p.yStr = Raumtext(f.x2);
    p.zStr = Raumtext(f.x3);
    // From zero upwards the slot keeps the Ort it already has.
    if (f.x3 < 0)
        p.Ort = 3;
    if (fotoMit)
        p.Text += Koordinatenzusatz(p.xStr, p.yStr, p.zStr);
    return s;
}

int SetzeRaumfigur(TZweipunkt3DArray &figuren, QString &verlauf, int art, const TFlagge &f, bool fotoMit)
{
    const int s = FreierRaumfigurplatz(figuren, art);
    ErweitereVerlauf(verlauf, Zweistellig(s), Zweistellig(20 * art + 20));
    TFigur3D &F = figuren[s][1];
    F.geaendert = true;
    // One row per end point; Punkt counts from 1, hence the i + 1 below.
    const double werte[2][3] = {{-2 * f.x1Null, f.x2, f.x3}, {-2 * f.x1NullB, f.x2B, f.x3B}};
    for (int i = 0; i < 2; ++i) {
        TPunkte3D &p = F.Punkt[i + 1];
        p.xStr = Raumtext(werte[i][0]);
        p.yStr = Raumtext(werte[i][1]);
        p.zStr = Raumtext(werte[i][2]);
        if (fotoMit)
            p.Text += Koordinatenzusatz(p.xStr, p.yStr, p.zStr);
    }
    return s;
}

void PaintBoxClick_Links_23(const TKlickaufruf &a)
{
    TGraphik *gp = a.graphik ? a.graphik : Graphik;
    if (!gp)
        return;
    TGraphik &g = *gp;
    const int modus = Modusnummer;
    const bool fotoMit = FotoMit(g);
    // A measured value, when the data page takes it.
    if (modus == mdPunkt)
        if (const auto &messwert = Dienste().FuegeMesswertHinzu; messwert && messwert(g.AnzeigeL, g.AnzeigeR))
            return;
    // A plane point or a trace point.
    if (modus == mdPunkt || modus == mdTrace) {
        QString &verlauf = modus == mdTrace ? g.TraceS : g.PunktS;
        const int s = SetzeEbenenpunkt(Punkte, verlauf, {modus, g.AnzeigeL, g.AnzeigeR, fotoMit});
        if (s == 0)
            return;
        MerkeVerlauf(g, modus == mdTrace ? TVerlauf::Trace : TVerlauf::Punkt,
                     {{TVerlaufsplatz::TArt::Punkt, s}});
        // The page must be chosen before the refill below, which shows the current page: slot 27
        // is on page 1, slot 34 on page 2.
        if (PunkteDlg && PunkteDlg->TabControl1)
            PunkteDlg->TabControl1->setCurrentIndex(s < 11 ? 0 : s <= 30 ? 1 : 2);
        Rufe(Dienste().PunkteDlg_zeigePunk);
        g.GraphikResize();
        return;
    }
    // A 3D point.
    if (modus == mdPunkt3DK1) {
        const int s = SetzeRaumpunkt(Punkte3D, g.Punkt3Ds, Flagge, fotoMit);
        MerkeVerlauf(g, TVerlauf::Punkt3D, {{TVerlaufsplatz::TArt::Punkt3D, s}});
        Rufe(Dienste().ZeigeRaumkonstruktion, -1, s);
        g.GraphikResize();
        Rufe(Dienste().Punkte3DDlg_zeigepunk);
        return;
    }
    // The end points of a 3D figure.
    if (modus == mdStrecke3DK3 || modus == mdGerade3DK3 || modus == mdHalbgerade3DK3
        || modus == mdVektor3DK3) {
        // 5015 gives (5015 - 5005) / 10 - 1 = 0 and 5045 gives 3. The same number selects history,
        // slot range and TVerlauf value, so their orders must agree.
        const int art = (modus - 5005) / 10 - 1;
        const int s = SetzeRaumfigur(Figuren3D, Raumverlauf(g, art), art, Flagge, fotoMit);
        MerkeVerlauf(g, TVerlauf(int(TVerlauf::Strecke3D) + art), {{TVerlaufsplatz::TArt::Figur3D, s}});
        Rufe(Dienste().ZeigeRaumkonstruktion, art, s);
        g.GraphikResize();
    }
}
