/*
 * Takes back steps of the 3D construction tools and brings 3D points and figures up in their
 * dialogs. What a step back does depends on Modusnummer: a tool at rest takes an entry from its
 * history and has that object reset, while a tool in the middle of its clicks drops to the mode
 * before. Installing hands both functions to the undo of the plane tools.
 */
#include "geometry3d/construction_undo3d.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "geometry2d/construction_undo.h"
#include "geometry2d/status_panels.h"
#include "geometry2d/tool_selector.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/points3d_dialog.h"
#include "platform/sounds.h"
#include "windows/graph_window.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QTabBar>

namespace {

// The 3D figure tools at rest, their history and group (0 segments .. 3 vectors).
struct TRaumfigurwerkzeug
{
    int ruhewert;
    TVerlauf verlauf;
    int gruppe;
};
constexpr TRaumfigurwerkzeug kRaumfiguren[] = {
    {5012, TVerlauf::Strecke3D, 0},
    {5022, TVerlauf::Gerade3D, 1},
    {5032, TVerlauf::Strahl3D, 2},
    {5042, TVerlauf::Vektor3D, 3},
};

// The last digit tells a click step from rest: 5012 ends in 2 and is refused, so lowering the mode
// by one stops at the resting value.
bool GehtSchrittZurueck3D(int modus)
{
    if (modus == mdPunkt3DK1)
        return true;
    const int schritt = modus % 10;
    return modus >= mdStrecke3DK1 && modus <= mdVektor3DK3 && schritt >= 3 && schritt <= 5;
}

} // namespace

void Raumkonstruktion_Zurueck(QObject *Sender)
{
    TGraphik *g = Graphik;
    if (!g)
        return;
    if (Modusnummer == mdPunkt3D) {
        const std::vector<TVerlaufsplatz> plaetze = NimmVerlaufseintrag(*g, TVerlauf::Punkt3D);
        if (!plaetze.empty()) {
            SpieleKlang(TKlang::Weg);
            const int n = plaetze.front().nummer;
            SetzePunkt3DZurueck(n);
            if (Punkte3DDlg) {
                Punkte3DDlg->TabControl1->setCurrentIndex((n - 1) / 10);
                Punkte3DDlg->zeigepunk();
            }
        }
    }
    for (const TRaumfigurwerkzeug &w : kRaumfiguren) {
        if (Modusnummer != w.ruhewert)
            continue;
        const std::vector<TVerlaufsplatz> plaetze = NimmVerlaufseintrag(*g, w.verlauf);
        if (plaetze.empty())
            break;
        SpieleKlang(TKlang::Weg);
        const int n = plaetze.front().nummer;
        if (TGeraden3DDlg *d = GibFigurendialog3D(w.gruppe)) {
            d->loesche(n);
            // Figure numbers run on through the groups, 20 to each: figure 45 of group 2 is 45 - 1
            // - 40 = tab 4, and tsIndex counts the same tab from 1, so 5.
            const int tab = n - 1 - 20 * w.gruppe;
            d->TabControl1->setCurrentIndex(tab);
            d->tsIndex = tab + 1;
            d->zeige(d->tsIndex);
        }
        break;
    }
    if (GehtSchrittZurueck3D(Modusnummer)) {
        Modusnummer -= 1;
        if (auto *k = GibElement<QAbstractButton>(g, QStringLiteral("PunktButton")))
            k->setChecked(true);
        TracebuttonClick(Sender);
        g->altmovex = -6;
        SpieleKlang(TKlang::Schlag);
    }
}

bool ZeigeRaumobjekt(int code)
{
    // True means that the code belongs to the 3D objects, even when their dialog does not exist
    // and nothing is shown.
    if (code >= 401 && code <= 430) {
        if (!Punkte3DDlg)
            return true;
        TObjektanzeige a;
        a.dialog = Punkte3DDlg;
        a.geklickt = true;
        a.reiter = Punkte3DDlg->TabControl1;
        // Ten points share a tab: code 417 gives tab 16 / 10 = 1 and, from the remainder 6, name
        // edit 7.
        a.tab = (code - 401) / 10;
        a.zeigen = true;
        a.fokus = Namensedit((code - 401) % 10 + 1);
        ZeigeObjektImDialog(a);
        return true;
    }
    if (code < 501 || code > 600)
        return false;
    TGeraden3DDlg *d = GibFigurendialog3D((code - 501) / 20);
    if (!d)
        return true;
    TObjektanzeige a = Reiteranzeige(d, (code - 501) % 20, d);
    a.geklickt = true;
    a.zeigen = true;
    ZeigeObjektImDialog(a);
    return true;
}

void InstalliereRaumkonstruktionZurueck()
{
    SetzeRaumteil({Raumkonstruktion_Zurueck, ZeigeRaumobjekt});
}
