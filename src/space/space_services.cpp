#include "space/space_services.h"

#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "platform/pending_messages.h"
#include "shell/services.h"
#include "space/floating_panels.h"
#include "space/space_input_panel.h"
#include "space/space_examples.h"
#include "space/space_functions.h"
#include "space/space_kind_pages.h"
#include "space/space_objects.h"
#include "space/space_presets.h"
#include "space/space_scene.h"
#include "space/space_toolbar.h"
#include "space/space_view.h"
#include "windows/example_shows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/open_command.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QTabWidget>

namespace {

// After the mouse has turned the view, the tick numbers are laid out anew for the new angles
// (when numbers are shown). Connected once per viewer, on its first scene.
void VerbindeBetrachter(TRot3D *viewer)
{
    static const char *const kVerbunden = "raumszeneVerbunden";
    if (viewer->property(kVerbunden).toBool())
        return;
    viewer->setProperty(kVerbunden, true);
    QObject::connect(viewer, &TRot3D::Rot3DMouseUp, viewer, [](Qt::MouseButton, QPoint) {
        if (Plot3dSpeicher2.OhneGitter3Ddown && Plot3dSpeicher2.Skaliert3Dchecked)
            Rufe(Dienste().ZeichneRaummodul);
    });
}

// A scene asked for while a document opens (or the start shows its windows) waits for the end
// of the open, as every drawing does, so the windows show first: a surface of a million grid
// points takes seconds. It is then built once, however often it was asked for meanwhile.
bool raumszeneWartet = false;

void PlaneRaumszene()
{
    static QPointer<QTimer> zeitgeber;
    if (!zeitgeber) {
        zeitgeber = new QTimer(Graphik);
        zeitgeber->setSingleShot(true);
        // A program that ends leaves nothing waiting for the next one.
        QObject::connect(zeitgeber, &QObject::destroyed, [] { raumszeneWartet = false; });
        QObject::connect(zeitgeber, &QTimer::timeout, Graphik, [] {
            if (!raumszeneWartet)
                return;
            if (LaufendeOeffnungen > 0) {
                // A question or box of the open, or its message processing: the wait goes on
                // once they have ended, not spinning meanwhile.
                static const char warte = 0;
                if (AnfragenWarten())
                    NachDerArbeit(Graphik, &warte, [] { PlaneRaumszene(); });
                else
                    PlaneRaumszene();
                return;
            }
            // Not inside the message processing of another work either: after it.
            static const char schluessel = 0;
            NachDerArbeit(Graphik, &schluessel, [] {
                if (raumszeneWartet)
                    ZeichneRaummodul();
            });
        });
    }
    raumszeneWartet = true;
    if (!zeitgeber->isActive())
        zeitgeber->start(0);
}

} // namespace

bool RaumszeneWartet()
{
    return raumszeneWartet;
}

void ZeichneRaummodul()
{
    if (!Graphik || !Graphik->Rot3D1 || !Form1)
        return;
    if (LaufendeOeffnungen > 0) {
        PlaneRaumszene();
        return;
    }
    raumszeneWartet = false;
    ErzeugeRaumleiste(*Graphik);
    Raumeingabe();
    TRaumszenenSchalter s = RaumszenenSchalterAusLeiste(*Graphik);
    s.Zeichnen = !Form1->oeffnen3dmode && !Form1->beispiel3dmode
                 && Form1->TabSet1->currentIndex() == mRaummodul;
    if (s.Zeichnen)
        UebernimmUngesetzteBereiche(*Graphik);
    s.DPIKorrektur = Graphik->DPIKorrektur;
    VerbindeBetrachter(Graphik->Rot3D1);
    ZeichneRaummodul(*Graphik->Rot3D1, s);
}

// The stored state into the viewer, the graph window's toolbar and the input panel's four
// pages, with every handler held off meanwhile. The caller redraws.
void UebertragePlot3dSpeicher2()
{
    if (!Graphik || !Graphik->Rot3D1)
        return;
    TGraphik &g = *Graphik;
    ErzeugeRaumleiste(g);
    ErzeugeRaumartseiten(g);
    TRaumeingabe *e = Raumeingabe();
    const bool vorher = g.resetmode3D2;
    g.resetmode3D2 = true;
    const int art = std::clamp(int(Plot3dSpeicher2.reserv[0]), 0, 3);
    if (e) {
        const QSignalBlocker stumm(e->PageControl1);
        e->PageControl1->setCurrentIndex(art);
    }
    SetzeRaumleistenSeite(g, art);
    UebertrageRaumansichtInLeiste(g);
    UebertrageRaumansichtInBetrachter(*g.Rot3D1);
    ZeigeRaumachsnamen(g);
    if (e)
        e->UebertrageSeiten();
    g.resetmode3D2 = vorher;
}

void InstalliereRaumdienste()
{
    Dienste().ErzeugeRaumbeispielmenue = [] {
        if (Form1)
            ErzeugeRaumbeispielmenue(*Form1);
    };
    TDienste &d = Dienste();
    d.SetzeZurueckRaumansicht = [] { SetzeZurueckRaumansicht(); };
    d.ZeigeRaumseite = [](int art) { ZeigeRaumseite(art); };
    d.UebersetzeRaumbeispieltitel = [](const QStringList &vorher) { UebersetzeRaumbeispieltitel(vorher); };
    // The four default objects of start and reset, each into its kind's pair.
    d.SetzeRaumbeispielVivianiKurve = [] { SetzeRaumbeispiel(1); };
    d.SetzeRaumbeispielQuadrat = [] { SetzeRaumbeispiel(13); };
    d.SetzeRaumbeispielPickover1 = [] { SetzeRaumbeispiel(29); };
    d.SetzeRaumbeispielLorenz = [] { SetzeRaumbeispiel(41); };
    // The graph window's example show steps through all presets.
    TBeispielshows &shows = Beispielshows();
    for (int nr = 1; nr <= RaumbeispielAnzahl; ++nr)
        shows.Raummodul[std::size_t(nr)] = [nr] { SetzeRaumbeispiel(nr); };
    SetzeRaumobjektZeichner(ZeichneRaumobjekt);
    d.ZeichneRaummodul = [] { ZeichneRaummodul(); };
    d.OrdneRaumleiste = [] {
        if (Graphik)
            OrdneRaumleiste(*Graphik);
    };
    d.ZeigeBlickwinkel = [] {
        if (Graphik && Graphik->Rot3D1)
            ZeigeBlickwinkel(TRot3DBlickwinkel(*Graphik->Rot3D1));
    };
    d.uebertragePlot3dSpeicher2 = [] { UebertragePlot3dSpeicher2(); };
    // Every save, resume and template write takes the viewer's state. Only while the module is
    // shown is the viewer in step with the record: a document opened in another module has
    // written Plot3dSpeicher2 without reaching the viewer yet. The magnification stored is the
    // one the viewer shows for the stored slider, the value an open computes again from the
    // slider and the viewer's size. The ranges are those of the scene of the current kind,
    // whether or not the module was shown since its records last changed, so that a visit to
    // the module changes nothing that is saved.
    d.Plot3dSpeicher2AusAnsicht = [](bool mitNamenUndFarben) {
        SetzeRaumbereiche(Raumart());
        if (!Graphik || !Graphik->Rot3D1)
            return;
        if (Form1 && Form1->TabSet1->currentIndex() == mRaummodul)
            Plot3dSpeicher2AusAnsicht(*Graphik, mitNamenUndFarben);
        const TRot3D &v = *Graphik->Rot3D1;
        Plot3dSpeicher2.Magnification =
            RaumLupe(Plot3dSpeicher2.Trackbarvposition, std::max(1, std::min(v.width(), v.height())));
    };
    d.FarbRot_uebertrageForm1 = [] {
        if (FarbRot)
            FarbRot->uebertrageForm1();
    };
    d.Graphik_TrackbarV2Change = [] {
        if (Graphik && Graphik->Rot3D1)
            RaumleisteLupeGeaendert(*Graphik);
    };
}
