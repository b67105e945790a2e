/*
 * Turns the points collected in Flagge, and where needed the readout of the current click, into
 * one stored figure. SchliesseFigurAb picks a section by Modusnummer, and that section looks up
 * its row of the family table for slots, marks and dialog. Every section keeps the same order:
 * gather the point texts, give up if one is unreadable, search a slot, write the record, mark the
 * slot, bring up the dialog. Since each refusal comes before the slot search, a refused click
 * leaves the document arrays and marks untouched. Flagge, Modusnummer and the document arrays are
 * globals shared with the rest of the program.
 */
#include "geometry2d/closing_clicks.h"
#include "geometry2d/construction_undo.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "geometry2d/angle_dialog.h"
#include "geometry2d/arc_dialog.h"
#include "geometry2d/click_steps.h"
#include "geometry2d/kit_placing.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/quadrilateral_kit.h"
#include "geometry2d/triangle_dialog.h"
#include "geometry2d/triangle_kit.h"
#include "geometry2d/two_point_dialogs.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/tool_numbers.h"

#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

using B = TBestand;
using M = TMarkenfeld;
using D = TSchlussdialog;

// Columns follow TSchlussfamilie: base, closing values, array, first and last slot, marks, dialog,
// tab offset, figure offset. For a polygon in slot 32 the offsets 30 and 29 give tab 2 and figure
// 3. The perpendicular, parallel and bisector rows share slots 21 to 40 with the lines and differ
// in their mark array. The ranges within Vielecke must stay disjoint, because those five families
// share the one array VieleckS.
const std::vector<TSchlussfamilie> kFamilien = {
    {1010, {1011}, B::Figuren, 21, 40, M::ZweipunktS, D::Geraden, 21, std::nullopt},
    {1020, {1021}, B::Figuren, 1, 20, M::ZweipunktS, D::Strecken, 1, std::nullopt},
    {1030, {1031}, B::Figuren, 41, 60, M::ZweipunktS, D::Halbgeraden, 41, std::nullopt},
    {1040, {1041}, B::Figuren, 61, 80, M::ZweipunktS, D::Vektoren, 61, std::nullopt},
    {1050, {1052}, B::Figuren, 21, 40, M::ZweipunktSenkrechte, D::Geraden, std::nullopt, std::nullopt},
    {1055, {1057}, B::Figuren, 21, 40, M::ZweipunktParallele, D::Geraden, std::nullopt, std::nullopt},
    {1060, {1061}, B::Figuren, 21, 40, M::ZweipunktMittelsenkrechte, D::Geraden, std::nullopt, std::nullopt},
    {1070, {1071}, B::Punkte, 1, 10, M::PunkteSpeicher, D::Punkte, std::nullopt, std::nullopt},
    {2200, {2203}, B::Vielecke, 0, 9, M::VieleckS, D::Kreisbogen, 0, -1},
    {2100, {2102}, B::Vielecke, 10, 19, M::VieleckS, D::Winkel, 10, 9},
    {2400, {2403, 3300}, B::Vielecke, 20, 29, M::VieleckS, D::Vierecke, 20, 19},
    {2500, {2507}, B::Vielecke, 30, 39, M::VieleckS, D::Vielecke, 30, 29},
    {2300, {2302, 3200}, B::Vielecke, 40, 49, M::VieleckS, D::Dreiecke, 40, 39},
};

bool In(int w, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

// A point of two texts; empty when either is no number.
using TTextpunkt = std::pair<QString, QString>;

// Points stay text until they are compared or checked; the records receive the original texts, so
// nothing is rounded on the way.
std::optional<QPointF> Lies(const TTextpunkt &p)
{
    return LiesKlickpunkt(p.first, p.second);
}

// Guards the writing sections: one unreadable text in either coordinate makes the whole list fail.
bool AlleLesbar(std::initializer_list<TTextpunkt> punkte)
{
    return std::all_of(punkte.begin(), punkte.end(), [](const TTextpunkt &p) { return Lies(p).has_value(); });
}

// Two text points are equal when both read and lie within 1e-8 in x and in y.
bool Gleich(const TTextpunkt &a, const TTextpunkt &b)
{
    // An unreadable point is equal to nothing, so a false result does not prove that both points
    // are usable. Callers test AlleLesbar as well.
    const auto p = Lies(a), q = Lies(b);
    return p && q && std::abs(p->x() - q->x()) < 1e-8 && std::abs(p->y() - q->y()) < 1e-8;
}

// Reads the global Flagge at the moment of the call; n runs from 1 to 8 as in Punkttexte.
TTextpunkt F(int n)
{
    return Punkttexte(Flagge, n);
}

// Replaces only the two coordinate texts; name, colour and fill of a reused slot stay until the
// caller sets them.
void Setze(TPunkte &p, const TTextpunkt &t)
{
    p.xStr = t.first;
    p.yStr = t.second;
}

// Corners computed as numbers, which happens when a kit figure is shifted, become texts here
// because the records store texts.
TTextpunkt Zahlenpunkt(double x, double y)
{
    return {FloatToTextGeneral(x, 4), FloatToTextGeneral(y, 4)};
}

// Gives nullptr for the kinds that are no two-point dialog, so callers test the result before
// showing anything.
TGeraden2Dlg *Zweipunktdialog(D d)
{
    switch (d) {
    case D::Strecken: return GibZweipunktDialog(0);
    case D::Geraden: return GibZweipunktDialog(1);
    case D::Halbgeraden: return GibZweipunktDialog(2);
    case D::Vektoren: return GibZweipunktDialog(3);
    default: return nullptr;
    }
}

// The counterpart for the families stored in Vielecke; the kinds handled by Zweipunktdialog and
// the points dialog give nullptr.
TVieleckDlg *Vieleckdialog(D d)
{
    switch (d) {
    case D::Kreisbogen: return GibVieleckdialog("KreisbogenDlg");
    case D::Winkel: return GibVieleckdialog("WinkelDlg");
    case D::Vierecke: return GibVieleckdialog("ViereckDlg");
    case D::Vielecke: return GibVieleckdialog("VieleckDlg");
    case D::Dreiecke: return GibVieleckdialog("DreieckDlg");
    default: return nullptr;
    }
}

// Shifts from the zero-based list to the record's corners, which count from 1. At most 12 corners
// are written, and corners beyond the list keep their old contents.
void SetzeEcken(TVieleck &r, std::span<const TTextpunkt> ecken)
{
    for (std::size_t k = 0; k < ecken.size() && k < 12; ++k)
        Setze(r.Punkt[int(k) + 1], ecken[k]);
}

// Slot p of a polygon-family dialog brought up: its tab chosen and taken over, the figure
// shown (the tab's figure is the family's figure number), the dialog marked as opened when
// `geklickt`, the tab taken over once more when `wechselDanach` (angle, arc).
void ZeigeVieleck(const TSchlussfamilie &fam, int p, bool geklickt, bool wechselDanach = false)
{
    // The record is already written and marked by now, so returning here skips only the display.
    TVieleckDlg *d = Vieleckdialog(fam.dialog);
    if (!d || !fam.tabVersatz)
        return;
    TObjektanzeige a = Reiteranzeige(d, p - *fam.tabVersatz);
    // The dialog pointer and the figure number are captured by value, so the callback does not
    // depend on this function's locals. For an arc in slot 0 the offset -1 gives figure 1.
    a.zeige = [d, figur = p - fam.zeigeVersatz.value_or(0)] { d->zeige(figur); };
    a.geklickt = geklickt;
    a.wechselDanach = wechselDanach;
    ZeigeObjektImDialog(a);
}

// --- the sections ---------------------------------------------------------------------------

void Zweipunktfigur(TGraphik &g, int modus)
{
    // The lookup is dereferenced without a test, here and in the other sections: a value that
    // SchliesseFigurAb sends on needs a row in kFamilien.
    const TSchlussfamilie &fam = *GibSchlussfamilie(modus);
    const TTextpunkt A = F(1), klick{g.AnzeigeL, g.AnzeigeR};
    if (!AlleLesbar({A, klick}) || Gleich(A, klick))
        return;
    const int p = FreierPlatz(fam, g);
    TFigur &f = Figuren[p];
    Setze(f.Punkt1, A);
    Setze(f.Punkt2, klick);
    MarkiereSchlussplatz(fam, g, p);
    // Without "Foto mit" the names and the label are cleared explicitly, since a reused slot may
    // still carry those of its former figure.
    const bool foto = FotoMit();
    if (!foto) {
        f.Punkt1.Text.clear();
        f.Punkt2.Text.clear();
        f.Beschrift.clear();
    }
    if (modus != mdGeradeK1)
        f.Punkt1.Ort = 1;
    if (modus == mdVektorK1 && !foto)
        f.Punkt1.fuell = 0;
    if (modus == mdVektorK1)
        f.Art = 13;
    if (modus == mdHalbgeradeK1)
        f.Art = 32;
    // For a segment in slot 5 the offset 1 chooses tab 4. Record and mark are complete before the
    // dialog comes up.
    if (TGeraden2Dlg *d = Zweipunktdialog(fam.dialog); d && fam.tabVersatz) {
        TObjektanzeige anzeige = Reiteranzeige(d, p - *fam.tabVersatz, &g);
        anzeige.wechselDanach = true;
        ZeigeObjektImDialog(anzeige);
    }
}

// Perpendicular bisector, perpendicular and parallel: the foot or midpoint in point 1 and a
// second point of the new line in point 3 (the perpendicular's alternative in point 6).
void Hilfslinie(TGraphik &g, int modus)
{
    // Takes both points from Flagge and ignores the readout, because the second point of the new
    // line is derived from earlier points, not clicked.
    const TSchlussfamilie &fam = *GibSchlussfamilie(modus);
    const TTextpunkt A = F(1);
    TTextpunkt B = F(3);
    // When points 1 and 3 coincide they fix no direction. The perpendicular then falls back on
    // point 6, while the other two tools give up. The local B hides the alias for TBestand within
    // this function.
    if (modus == mdSenkrechteK2 && Gleich(A, B))
        B = F(6);
    else if (Gleich(A, B))
        return;
    // Still needed after the comparison above, since Gleich is also false for unreadable points.
    if (!AlleLesbar({A, B}))
        return;
    const int p = FreierPlatz(fam, g);
    TFigur &f = Figuren[p];
    f.Farbe = 255;
    Setze(f.Punkt1, A);
    Setze(f.Punkt2, B);
    MarkiereSchlussplatz(fam, g, p);
    const bool foto = FotoMit();
    switch (modus) {
    case 1061:
        f.Punkt1.Text = foto ? QStringLiteral("M") : QString();
        f.Punkt2.Text.clear();
        break;
    case 1052:
        f.Punkt1.Text = foto ? QStringLiteral("S") : QString();
        f.Punkt2.Text = foto ? QStringLiteral("C") : QString();
        if (!foto)
            f.Beschrift.clear();
        break;
    case 1057:
        f.Punkt1.fuell = 0;
        f.Punkt1.Text.clear();
        f.Punkt2.Text = foto ? QStringLiteral("C") : QString();
        if (!foto)
            f.Beschrift.clear();
        break;
    }
    // These three families have no tab offset, so the dialog is redrawn at its current index
    // instead of moving to the new slot.
    if (TGeraden2Dlg *d = Zweipunktdialog(fam.dialog))
        d->zeige(d->tsIndex);
}

// Stores a single point, so there is no second point to compare with. It goes to slots 1 to 10 of
// Punkte, and the local M hides the alias for TMarkenfeld.
void Mittelpunkt(TGraphik &g)
{
    const TSchlussfamilie &fam = *GibSchlussfamilie(1071);
    const TTextpunkt M = F(1);
    if (!AlleLesbar({M}))
        return;
    const int p = FreierPlatz(fam, g);
    TPunkte &punkt = Punkte[p];
    Setze(punkt, M);
    punkt.Farbe = 255;
    punkt.fuell = 3;
    punkt.Text = FotoMit() ? QStringLiteral("M") : QString();
    MarkiereSchlussplatz(fam, g, p);
    Rufe(Dienste().PunkteDlg_zeigePunk);
}

// The kit's "Ablegen" button as the sender: the figure is laid at the kit's given point.
bool AusKitknopf(const QObject *sender, QWidget *kit)
{
    // The test for a null sender matters: without it, a press with no sender would match a button
    // that was not found, as both pointers would be null.
    const auto *knopf = GibElement<QPushButton>(kit, QStringLiteral("BitBtn1"));
    return sender && sender == knopf;
}

// Angle, arc, triangle and the triangle kit (solution `loesung`).
void Dreipunktfigur(TGraphik &g, int modus, const QObject *sender, int loesung)
{
    const TSchlussfamilie &fam = *GibSchlussfamilie(modus);
    const TTextpunkt klick{g.AnzeigeL, g.AnzeigeR};
    std::array<TTextpunkt, 3> ecken;
    if (modus == mdDreiecksbaukasten) {
        if (AusKitknopf(sender, DreiecksbaukastenDlg)) {
            // Placed by button, the triangle is shifted so that its first corner lands on the
            // kit's given point. With Flagge.x = 1, Flagge.x2 = 4 and xDreieck = 10, the second
            // corner gets x = 13. Solution 2 takes its corners from Dreiecksecken instead.
            const QPointF a(DreiecksbaukastenDlg->xDreieck, DreiecksbaukastenDlg->yDreieck);
            const auto zweite = Dreiecksecken(Flagge, 2, a);
            ecken[0] = Zahlenpunkt(a.x(), a.y());
            ecken[1] = loesung == 2 ? Zahlenpunkt(zweite[1].x(), zweite[1].y())
                                    : Zahlenpunkt(Flagge.x2 - Flagge.x + a.x(), Flagge.y2 - Flagge.y + a.y());
            ecken[2] = loesung == 2 ? Zahlenpunkt(zweite[2].x(), zweite[2].y())
                                    : Zahlenpunkt(Flagge.x3 - Flagge.x + a.x(), Flagge.y3 - Flagge.y + a.y());
        } else {
            // Placed by a click, the corners are ready in Flagge: points 1 to 3 hold solution 1,
            // points 4 to 6 solution 2.
            const int n = loesung == 2 ? 4 : 1;
            ecken = {F(n), F(n + 1), F(n + 2)};
        }
    } else {
        if (!AlleLesbar({F(1), F(2), klick}) || Gleich(F(1), klick))
            return;
        // Corner order carries the sense of rotation: the click goes in the middle unless linksrum
        // is set. A triangle always keeps the order in which it was clicked.
        ecken = {F(1), klick, F(2)};
        if (Flagge.linksrum || modus == mdDreieckK2)
            ecken = {F(1), F(2), klick};
    }
    if (!AlleLesbar({ecken[0], ecken[1], ecken[2]}))
        return;
    const int p = FreierPlatz(fam, g);
    TVieleck &r = Vielecke[p];
    SetzeEcken(r, ecken);
    if (modus == mdKreisbogenK3) {
        // The radius is the distance between points 1 and 2, so (1, 2) and (4, 6) give 5. It is
        // read back from its text so that record and text agree; the unrounded value serves only
        // if that text cannot be read.
        Flagge.radius = std::hypot(Flagge.x - Flagge.x2, Flagge.y - Flagge.y2);
        Flagge.radiuss = FloatToTextGeneral(Flagge.radius, 5);
        r.radius = double(TextToFloat(Flagge.radiuss).value_or(Flagge.radius));
        r.winkelgefuellt = 1;
        r.Winkel[1].Text.clear();
    }
    if (!FotoMit())
        LoescheFigurnamen(r, 3, false);
    MarkiereSchlussplatz(fam, g, p);
    const bool dreieck = modus == mdDreieckK2 || modus == mdDreiecksbaukasten;
    // Triangles are marked as opened by a click, whereas angle and arc have the tab taken over a
    // second time instead.
    ZeigeVieleck(fam, p, dreieck, !dreieck);
    Flagge.winkel1s = QStringLiteral("0");
}

void Viereck(TGraphik &g, int modus, const QObject *sender)
{
    const TSchlussfamilie &fam = *GibSchlussfamilie(modus);
    const TTextpunkt klick{g.AnzeigeL, g.AnzeigeR};
    // The quadrilateral tool takes its fourth corner from the click; the kit has all four in
    // Flagge.
    std::array<TTextpunkt, 4> ecken = {F(1), F(2), F(3), modus == mdViereckK3 ? klick : F(4)};
    if (modus == mdViereckK3 && Gleich(F(1), klick))
        return;
    if (modus == mdViereckbaukasten && AusKitknopf(sender, VierecksbaukastenDlg)) {
        // Moves all four corners by the same amount. With Flagge.x = 1, Flagge.x3 = 5 and xViereck
        // = 10 the third corner gets x = 14, and the first lands exactly on the given point.
        const double xa = VierecksbaukastenDlg->xViereck, ya = VierecksbaukastenDlg->yViereck;
        const double xs[4] = {Flagge.x, Flagge.x2, Flagge.x3, Flagge.x4};
        const double ys[4] = {Flagge.y, Flagge.y2, Flagge.y3, Flagge.y4};
        for (int k = 0; k < 4; ++k)
            ecken[std::size_t(k)] = Zahlenpunkt(xs[k] - Flagge.x + xa, ys[k] - Flagge.y + ya);
    }
    if (!AlleLesbar({ecken[0], ecken[1], ecken[2], ecken[3]}))
        return;
    const int p = FreierPlatz(fam, g);
    TVieleck &r = Vielecke[p];
    SetzeEcken(r, ecken);
    if (!FotoMit())
        LoescheFigurnamen(r, 4, true);
    MarkiereSchlussplatz(fam, g, p);
    ZeigeVieleck(fam, p, true);
}

// Polygon and polyline: eight corners, or as many as Flagge.ecken says when it was closed
// early (on its first corner, or at a polyline's preset count); then the tool starts anew.
void Vieleck(TGraphik &g)
{
    const TSchlussfamilie &fam = *GibSchlussfamilie(2507);
    int ecken = 8;
    // A nonzero Flagge.ecken means an early close. A polyline counts one corner more, because the
    // click itself is its end point. Modusnummer is reset before the points are checked, so the
    // tool starts anew even if the figure is then refused.
    if (Flagge.ecken != 0) {
        ecken = Flagge.ecken + (g.streckenzugmode ? 1 : 0);
        Modusnummer = mdVieleck;
    }
    ecken = std::clamp(ecken, 1, 8);
    const TTextpunkt klick{g.AnzeigeL, g.AnzeigeR};
    std::vector<TTextpunkt> punkte = {F(1), F(2)};
    // A polyline with Flagge.ecken = 4 has five corners: points 1 to 4 and the click. A polygon
    // with 5 takes points 1 to 5 and leaves the click out. The loop ends at 7 because an eighth
    // corner is the click in both cases, added below.
    for (int k = 3; k <= 7 && k <= ecken; ++k)
        punkte.push_back(g.streckenzugmode && ecken == k ? klick : F(k));
    if (ecken == 8)
        punkte.push_back(klick);
    if (!std::all_of(punkte.begin(), punkte.end(), [](const TTextpunkt &t) { return Lies(t).has_value(); }))
        return;
    const int p = FreierPlatz(fam, g);
    TVieleck &r = Vielecke[p];
    r.ecken = ecken;
    r.tt = g.streckenzugmode ? 1.0 : 0.0;
    SetzeEcken(r, punkte);
    if (!FotoMit())
        LoescheFigurnamen(r, 8, true);
    MarkiereSchlussplatz(fam, g, p);
    ZeigeVieleck(fam, p, true);
}

} // namespace

const TSchlussfamilie *GibSchlussfamilie(int modus)
{
    // The listed values go first, so the kit values 3200 and 3300 find their family whatever base
    // the tool registry gives them. The second pass matches the tool's base. The returned pointer
    // leads into the constant table and must not be freed.
    for (const TSchlussfamilie &f : kFamilien)
        if (std::find(f.modi.begin(), f.modi.end(), modus) != f.modi.end())
            return &f;
    const TWerkzeug *w = GibWerkzeug(modus);
    for (const TSchlussfamilie &f : kFamilien)
        if (w && w->basis == f.basis)
            return &f;
    return nullptr;
}

// The span refers to the window's own array, so writing through it changes the marks. An unlisted
// value gives an empty span, which callers catch by comparing the slot with its size.
std::span<int> Markenfeld(TGraphik &g, TMarkenfeld feld)
{
    switch (feld) {
    case M::ZweipunktS: return g.ZweipunktS;
    case M::ZweipunktSenkrechte: return g.ZweipunktSenkrechte;
    case M::ZweipunktParallele: return g.ZweipunktParallele;
    case M::ZweipunktMittelsenkrechte: return g.ZweipunktMittelsenkrechte;
    case M::PunkteSpeicher: return g.PunkteSpeicher;
    case M::VieleckS: return g.VieleckS;
    }
    return {};
}

int FreierPlatz(int erster, int letzter, const std::function<bool(int)> &belegt)
{
    // The last slot is never tested. With 21 to 40 and slots 21 and 22 taken the result is 23;
    // with all taken it is 40.
    int p = erster;
    while (p < letzter && belegt(p))
        ++p;
    return p;
}

int FreierPlatz(const TSchlussfamilie &familie, TGraphik &g)
{
    const std::span<int> marken = Markenfeld(g, familie.marken);
    // Either sign is enough: a figure without a mark is kept, and so is a marked slot whose text
    // is empty. The size test must precede the index.
    return FreierPlatz(familie.erster, familie.letzter, [&](int p) {
        return (std::size_t(p) < marken.size() && marken[std::size_t(p)] == 1)
               || !Schluesseltext(familie.bestand, p).isEmpty();
    });
}

QString Schluesseltext(TBestand bestand, int p)
{
    // p is not checked against the array, so it has to come from a family's slot range.
    switch (bestand) {
    case B::Figuren: return Figuren[p].Punkt1.xStr;
    case B::Punkte: return Punkte[p].xStr;
    case B::Vielecke: return Vielecke[p].Punkt[1].xStr;
    }
    return {};
}

void MarkiereSchlussplatz(const TSchlussfamilie &familie, TGraphik &g, int p)
{
    // Only the line tools have separate mark arrays over one slot range. The slot search looks at
    // the family's own marks alone, so it can pick an emptied slot that still carries another
    // tool's mark.
    if (familie.bestand == B::Figuren)
        for (M andere : {M::ZweipunktS, M::ZweipunktSenkrechte, M::ZweipunktParallele, M::ZweipunktMittelsenkrechte}) {
            const std::span<int> marken = Markenfeld(g, andere);
            if (andere != familie.marken && std::size_t(p) < marken.size())
                marken[std::size_t(p)] = 0;
        }
    const std::span<int> marken = Markenfeld(g, familie.marken);
    if (std::size_t(p) < marken.size())
        marken[std::size_t(p)] = 1;
    // The figure is in use from now on: the status bar lists it and a press there reopens it.
    if (familie.bestand == B::Figuren)
        Figuren[p].geaendert = true;
    else if (familie.bestand == B::Vielecke)
        Vielecke[p].geaendert = true;
}

void SchliesseFigurAb(const TKlickaufruf &a)
{
    TGraphik *gp = a.graphik ? a.graphik : Graphik;
    if (!gp)
        return;
    TGraphik &g = *gp;
    // Copied first because Vieleck may change the global during the call.
    const int modus = Modusnummer;
    // Flagge.ecken is tested ahead of the other tools, so a nonzero count leads to the polygon
    // whatever the value is; they are reached only while it is 0. A value matched by no branch
    // does nothing.
    if (modus == mdVieleckK7 || Flagge.ecken != 0)
        Vieleck(g);
    else if (In(modus, {mdViereckK3, mdViereckbaukasten}))
        Viereck(g, modus, a.Sender);
    else if (In(modus, {mdWinkelK2, mdKreisbogenK3, mdDreieckK2, mdDreiecksbaukasten}))
        Dreipunktfigur(g, modus, a.Sender, modus == mdDreiecksbaukasten ? a.X : 1);
    else if (In(modus, {mdGeradeK1, mdStreckeK1, mdHalbgeradeK1, mdVektorK1}))
        Zweipunktfigur(g, modus);
    else if (modus == mdMittelpunktK1)
        Mittelpunkt(g);
    else if (In(modus, {mdSenkrechteK2, mdParalleleK2, mdMittelsenkrechteK1}))
        Hilfslinie(g, modus);
}

void InstalliereSchlussklick()
{
    // Needs no window at this point, since each call brings its own in TKlickaufruf or falls back
    // on the global Graphik.
    SetzeKlickhandler(TKlickhandler::Links_1011, SchliesseFigurAb);
}
