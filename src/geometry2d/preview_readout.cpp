/*
 * Turns world coordinates into paint-box pixels, and the mouse position into the texts shown
 * beside it and in the status bar. SchreibeMauskoordinaten gathers the state of window, axes and
 * module into a TMauslage, BerechneMausanzeige works out the texts without touching the window,
 * and the results are then written back. The previous texts go in as the starting point, so a tool
 * number without a rule of its own keeps what was shown. The opening letters come from a table
 * whose row order matters.
 */
#include "geometry2d/preview_readout.h"

#include "axes/scale.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/preview_context.h"
#include "geometry2d/tool_selector.h"
#include "platform/canvas.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/status_bar.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

QString Fest(double wert, int dezimalen)
{
    return FloatToTextFixed(wert, 10, dezimalen);
}

QString Allgemein(double wert)
{
    return FloatToTextGeneral(wert, 4, 2);
}

// The values whose y text is the snapped mouse y.
bool HatFreiesY(int modus)
{
    // Every value from mdWinkel upward counts without being listed, so a new tool number up there
    // gets the mouse y by default; one below it must be added to the list.
    return modus >= mdWinkel
        || In(modus,
              {mdPunkt,
               mdSenkrechteXa,
               mdKreis,
               mdParallelen,
               mdGeradeZweiPunkte,
               mdGeradengleichung,
               mdKreisK1,
               mdParallelenK1,
               mdGeradeZweiPunkteK1,
               mdGeradengleichungK1,
               mdParabelDreiPunkte,
               mdParabelDreiPunkteK1,
               mdParabelDreiPunkteK2,
               mdGerade,
               mdGeradeK1,
               mdStrecke,
               mdStreckeK1,
               mdHalbgerade,
               mdHalbgeradeK1,
               mdVektor,
               mdVektorK1,
               mdSenkrechte,
               mdSenkrechteK1,
               mdSenkrechteK2,
               mdParallele,
               mdParalleleK1,
               mdParalleleK2,
               mdMittelsenkrechte,
               mdMittelsenkrechteK1,
               mdMittelpunkt,
               mdMittelpunktK1});
}

bool FolgtGraph(int modus)
{
    return In(modus, {mdTrace, mdTangente, mdSekante, mdSekanteK1});
}

// One row of the opening texts: the values it holds for, tested in order, a later match
// replacing an earlier one.
struct TEroeffnung
{
    // The list does not own its elements. That works for the constant rows below, whose element
    // arrays live as long as the table, but a row built inside a function must not outlive it.
    std::initializer_list<int> werte;
    int endziffer; // from 2100 on with this last digit (-1: none)
    const char *text;
};

// Specific exceptions must stand below the last-digit rows: 2203 first matches digit 3 and gets
// "D(", then its own row replaces that with "Q(".
const TEroeffnung kEroeffnungen[] = {
    {{2, 5, 8, 81, 38, 381}, -1, "P("},
    {{9, 91, 93, 109}, -1, "S("},
    {{7}, -1, "M("},
    {{71}, -1, "R("},
    {{28, 58}, -1, "A("},
    {{281, 581}, -1, "B("},
    {{1010, 1020, 1030, 1040, 1050}, -1, "A("},
    {{1011, 1021, 1031, 1041, 1051}, -1, "B("},
    {{1052}, -1, "C("},
    {{1055}, -1, "A("},
    {{1056}, -1, "B("},
    {{1057}, -1, "C("},
    {{1060}, -1, "A("},
    {{1061}, -1, "B("},
    {{1070}, -1, "A("},
    {{1071}, -1, "B("},
    {{3200, 3300}, -1, "A("},
    {{3100}, -1, "S("},
    {{2300, 2400, 2500}, -1, "A("},
    {{2100}, -1, "S("},
    {{2200}, -1, "M("},
    {{2301, 2401, 2501}, -1, "B("},
    {{2101}, -1, "T("},
    {{2201}, -1, "R("},
    {{2302, 2402, 2502}, -1, "C("},
    {{2102}, -1, "U("},
    {{2202}, -1, "P("},
    {{}, 3, "D("},
    {{2203}, -1, "Q("},
    {{}, 4, "E("},
    {{}, 5, "F("},
    {{}, 6, "G("},
    {{}, 7, "H("},
    {{529}, -1, "C("},
    {{519}, -1, "B("},
    {{509}, -1, "A("},
    {{3}, -1, "T("},
};

} // namespace

int RundePixel(long double wert)
{
    const std::optional<std::int64_t> r = TryRound(wert);
    // The range is tested on the 64-bit result, because a plain cast could wrap a far-off value
    // into the picture: 4294967301 would become column 5.
    if (!r || *r < INT_MIN || *r > INT_MAX)
        return kPixelAusserhalb;
    return int(*r);
}

int GibPixelX(const TMassstab &m, long double x)
{
    // With faktor 1, u1 = -5, u2 = 5 and rechts = 1000, x = 0 gives 5 * 1000 / 10 = 500.
    return RundePixel((x / m.faktor - m.u1) * m.rechts / (m.u2 - m.u1));
}

int GibPixelY(const TMassstab &m, long double y)
{
    // Rows grow downwards while y grows upwards, hence the distance from v1: with faktory 1, v1 =
    // 4, v2 = -4 and unten = 800, y = 2 gives row 200.
    return RundePixel((m.v1 - y / m.faktory) * m.unten / (m.v1 - m.v2));
}

void GibPixelpunkt(const TMassstab &m, int &px, int &py, long double x, long double y)
{
    px = GibPixelX(m, x);
    py = GibPixelY(m, y);
}

int Anzeigedezimalen(int raste)
{
    // Half steps need one decimal just as tenths do, so position 1 is counted as 2 before one is
    // taken off.
    const int p = raste == 1 ? 2 : raste == 0 ? 1 : raste;
    return p - 1;
}

int Graphdezimalen(int raste)
{
    return raste <= 2 ? 2 : raste;
}

QString Eroeffnungstext(int modus, bool tangentenModus)
{
    // This letter depends on the tangent mode as well as the tool number, so it cannot come from
    // the table.
    if (modus == mdTangente)
        return QStringLiteral("%1(").arg(tangentenModus ? QLatin1Char('B') : QLatin1Char('N'));
    const char *text = nullptr;
    // The loop has no early exit, since a later row may still replace the match.
    for (const TEroeffnung &e : kEroeffnungen)
        if (In(modus, e.werte) || (e.endziffer >= 0 && modus >= mdWinkel && modus % 10 == e.endziffer))
            text = e.text;
    return text ? QString::fromLatin1(text) : QString();
}

TMausanzeige BerechneMausanzeige(const TMauslage &lage, const TMausanzeige &bisher,
                                 const std::function<int(const QString &)> &textbreite)
{
    // Whatever no branch below assigns stays as it was; only the request to write the status panel
    // starts afresh.
    TMausanzeige a = bisher;
    a.statusSetzen = false;
    const int modus = lage.modus;
    const int d = Anzeigedezimalen(lage.raste);
    // On a logarithmic x axis xMaus holds the exponent, so 2 is shown as 100. yMaus is printed
    // below without such a conversion.
    a.L = lage.logX ? Allgemein(std::pow(10.0, lage.xMaus)) : Fest(lage.xMaus, d);
    if (HatFreiesY(modus)) {
        a.R = lage.logY ? Allgemein(lage.yMaus) : Fest(lage.yMaus, d);
    } else if (modus == mdParabelgleichung) {
        a.R = QStringLiteral("0");
    } else if (modus == mdParabelgleichungK1 || modus == mdNormalparabel) {
        // The x text is replaced by the vertex's x, so it no longer follows the mouse; only y
        // still does. In the K2 step both come from the vertex.
        a.L = Fest(lage.mein_b, d);
        a.R = Fest(lage.yMaus, d);
    } else if (modus == mdParabelgleichungK2) {
        a.L = Fest(lage.mein_b, d);
        a.R = Fest(lage.mein_c, d);
    } else if (FolgtGraph(modus)) {
        if (!lage.definiert)
            a.R = QStringLiteral(" --- ");
        else
            a.R = lage.logY ? Allgemein(lage.yMaus) : Fest(lage.yMaus, Graphdezimalen(lage.raste));
    }
    const QString eroeffnung = Eroeffnungstext(modus, lage.tangentenModus);
    if (!eroeffnung.isEmpty())
        a.Anzeige = eroeffnung + a.L + QLatin1Char('|') + a.R + QLatin1Char(')');
    // Taken before the label is shortened below, so the status bar keeps the full coordinates even
    // where the label shrinks to its letter.
    const QString voll = QLatin1Char(' ') + a.Anzeige;
    if (modus != mdBeschriftung && modus <= 5000) {
        const int q = lage.raste;
        int w;
        // Minimum widths by slider position: position 3 gives 15 * 7 - 1 = 104 here and 17 * 6 - 2
        // = 100 for the other tools. A longer text still widens the panel.
        if (modus == mdTrace || modus == mdTangente)
            w = q == 1 ? 89 : q == 0 ? 82 : 15 * (q + 4) - 1;
        else
            w = q == 1 ? 85 : q == 0 ? 68 : 17 * (q + 3) - 2;
        a.statusSetzen = true;
        a.status = voll;
        a.statusbreite = std::max(w, textbreite(voll) + 12);
    }
    if (((modus > 1000 || modus == mdKreis || modus == mdPunkt) && !lage.achsenSichtbar)
        || lage.raumgeometrie)
        a.Anzeige = a.Anzeige.left(1);
    // Must follow the shortening above, which would cut "3D" down to "3".
    if (modus > 5000) {
        a.Anzeige = QStringLiteral("3D");
        a.statusSetzen = true;
        a.status = QStringLiteral(" 3D");
        a.statusbreite = textbreite(a.status) + 12;
    }
    return a;
}

void SchreibeMauskoordinaten(TGraphik &g, const TVorschaukontext &k)
{
    const bool log = LogPruefungAktiv();
    TMauslage lage;
    lage.modus = Modusnummer;
    lage.tangentenModus = g.TangentenModus;
    // Without a slider the readout behaves as at position 2; likewise, without the check box the
    // axes count as visible.
    lage.raste = g.TrackBar3 ? g.TrackBar3->value() : 2;
    lage.xMaus = k.xMaus;
    lage.yMaus = k.yMaus;
    lage.definiert = k.Definiert;
    lage.logX = log && GibLogX();
    lage.logY = log && GibLogY();
    lage.mein_b = g.mein_b;
    lage.mein_c = g.mein_c;
    lage.achsenSichtbar = !g.CB3 || g.CB3->isChecked();
    lage.raumgeometrie = AktuellesModul() == m3DGeometrie;
    const QFontMetrics fm(g.font());
    TMausanzeige bisher;
    bisher.L = g.AnzeigeL;
    bisher.R = g.AnzeigeR;
    bisher.Anzeige = g.Anzeige;
    const TMausanzeige a = BerechneMausanzeige(lage, bisher, [&fm](const QString &t) { return fm.horizontalAdvance(t); });
    g.AnzeigeL = a.L;
    g.AnzeigeR = a.R;
    g.Anzeige = a.Anzeige;
    if (a.statusSetzen && g.StatusBar1 && g.StatusBar1->PanelAnzahl() > 0) {
        g.StatusBar1->SetzeBreite(0, a.statusbreite);
        g.StatusBar1->SetzeText(0, a.status);
    }
}

void SchreibeTextGedreht(TCanvas &canvas, int winkel, int X, int Y, const QString &text)
{
    // The font takes tenths of a degree, so 90 becomes 900. Afterwards the angle is set to 0, not
    // to the value it had before the call.
    canvas.Font.Orientation = winkel * 10;
    canvas.TextOut(X, Y, text);
    canvas.Font.Orientation = 0;
}
