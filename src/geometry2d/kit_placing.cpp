/*
 * Turns the offsets a kit solver left in Flagge into corners and stores them as texts in a record
 * of Vielecke. LegeDreieckAb and LegeViereckAb check that a solved figure is there, add the
 * offsets to the point for A and pass the corners to LegeKitfigurAb, which picks a record, writes
 * it, marks it in VieleckS and shows it in the dialog. The graph is redrawn last, once the records
 * are written. The second triangle takes its corner from ZweiteEckeA, as the preview does, so both
 * put it at the same place.
 */
#include "geometry2d/kit_placing.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "geometry2d/closing_clicks.h"
#include "geometry2d/kit_preview.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/triangle_dialog.h"
#include "platform/core/number_text.h"
#include "windows/graph_window.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

namespace {

// The ranges of the two dialogs in `Vielecke`.
constexpr int kErstesDreieck = 40, kLetztesDreieck = 49;
constexpr int kErstesViereck = 20, kLetztesViereck = 29;

QString Ecktext(double wert)
{
    return FloatToTextGeneral(wert, 4);
}

} // namespace

bool FotoMit()
{
    const auto *foto = GibElement<QCheckBox>(Graphik, QStringLiteral("CheckBox2"));
    return !foto || foto->isChecked();
}

void LoescheFigurnamen(TVieleck &r, int n, bool zweiteWinkel)
{
    r.Beschrift.clear();
    for (int k = 1; k <= std::min(n, 12); ++k) {
        r.Punkt[k].Text.clear();
        r.Punkt[k].fuell = 0;
        r.Winkel[k].Text.clear();
        if (zweiteWinkel)
            r.Winkel2[k].Text.clear();
        r.Beschriftung[k].clear();
    }
}

int LegeKitfigurAb(TBaukasten art, std::span<const QPointF> ecken)
{
    if (!Graphik || art == TBaukasten::Keiner)
        return -1;
    const bool dreieck = art == TBaukasten::Dreieck;
    TVieleckDlg *dialog = GibVieleckdialog(dreieck ? "DreieckDlg" : "ViereckDlg");
    const int erster = dreieck ? kErstesDreieck : kErstesViereck;
    const int letzter = dreieck ? kLetztesDreieck : kLetztesViereck;
    const int platz = FreierVieleckplatz(erster, letzter, Graphik->VieleckS);
    SchreibeBaukastenfigur(Vielecke[platz], ecken, FotoMit(), !dreieck);
    Graphik->VieleckS[std::size_t(platz)] = 1;
    if (dialog) {
        // Records count from the start of their range, fig from 1 and tabs from 0: triangle record
        // 42 gives fig 3 and tab index 2.
        const int fig = platz - erster + 1;
        {
            // Changing the tab would otherwise signal its listeners while tsIndex still names the
            // old figure; the explicit zeige below does the showing.
            const QSignalBlocker stumm(dialog->TabControl1);
            dialog->TabControl1->setCurrentIndex(fig - 1);
        }
        dialog->tsIndex = fig;
        dialog->geklickt = true;
        dialog->zeige(fig);
    }
    return platz;
}

std::array<QPointF, 3> Dreiecksecken(const TFlagge &f, int loesung, QPointF a)
{
    if (loesung == 2) {
        const QPointF a2 = ZweiteEckeA(f, a);
        // x52 to y62 count from A' and not from A, so they are added to a2.
        return {a2, a2 + QPointF(f.x52, f.y52), a2 + QPointF(f.x62, f.y62)};
    }
    return {a, a + QPointF(f.x5, f.y5), a + QPointF(f.x6, f.y6)};
}

std::array<QPointF, 4> Vierecksecken(const TFlagge &f, QPointF a)
{
    return {a, a + QPointF(f.x5, f.y5), a + QPointF(f.x6, f.y6), a + QPointF(f.x7, f.y7)};
}

int FreierVieleckplatz(int erster, int letzter, std::span<const int> marken)
{
    return FreierPlatz(erster, letzter, [&](int p) {
        // A record past the end of marken is judged by its first corner alone.
        return (std::size_t(p) < marken.size() && marken[std::size_t(p)] == 1) || !Vielecke[p].Punkt[1].xStr.isEmpty();
    });
}

void SchreibeBaukastenfigur(TVieleck &r, std::span<const QPointF> ecken, bool fotoMit, bool zweiteWinkel)
{
    // A record holds at most 12 corners.
    const int n = std::min(int(ecken.size()), 12);
    for (int k = 1; k <= n; ++k) {
        r.Punkt[k].xStr = Ecktext(ecken[std::size_t(k - 1)].x());
        r.Punkt[k].yStr = Ecktext(ecken[std::size_t(k - 1)].y());
    }
    if (!fotoMit)
        LoescheFigurnamen(r, n, zweiteWinkel);
}

int LegeDreieckAb(QPointF a)
{
    if (Flagge.dreieckOK < 1)
        return -1;
    int platz = -1;
    // dreieckOK is the number of solutions, so an ambiguous case writes two records and platz
    // keeps the second one's.
    for (int loesung = 1; loesung <= Flagge.dreieckOK && loesung <= 2; ++loesung) {
        const auto ecken = Dreiecksecken(Flagge, loesung, a);
        platz = LegeKitfigurAb(TBaukasten::Dreieck, ecken);
    }
    Flagge.winkel1s = QStringLiteral("0");
    if (Graphik)
        Graphik->GraphikResize();
    return platz;
}

int LegeViereckAb(QPointF a)
{
    if (Flagge.viereckOK < 1)
        return -1;
    const auto ecken = Vierecksecken(Flagge, a);
    const int platz = LegeKitfigurAb(TBaukasten::Viereck, ecken);
    if (Graphik)
        Graphik->GraphikResize();
    return platz;
}
