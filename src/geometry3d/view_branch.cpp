// The "3D Geometrie" branch of the document painter: the coordinate system and the objects of
// the oblique-projection view in the painter's fixed order, in both passes.
#include "geometry3d/view_layers.h"
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"

#include "document/document_globals.h"
#include "painter/painter_sections.h"

#include <exception>
#include <vector>

TRaumobjektZeichner &Raumobjektzeichner()
{
    static TRaumobjektZeichner zeichner;
    return zeichner;
}

bool IstRaumflaeche(int Nr)
{
    if (Nr < 81 || Nr > 100)
        return false;
    const TFigur3D &F = Figuren3D[Nr][1];
    if (F.ReihenfolgeDreieck[1].strecke == 0 || F.komplettweg)
        return false;
    for (int position = 1; position <= 3; ++position) {
        const int strecke = F.ReihenfolgeDreieck[position].strecke;
        if (strecke < 1 || strecke > 5 || !Figuren3D[Nr][strecke].fertig)
            return false;
    }
    return true;
}

namespace {

// Runs one step; a coordinate outside the canvas ends only that step, any other fault is
// reported (Zeichenabschnitt).
template <class F>
void Schritt(F &&schritt)
{
    Zeichenabschnitt("the 3D geometry view", schritt);
}

// Puts the stored type back however the branch is left.
class TTypZurueck
{
public:
    explicit TTypZurueck(TZeichenkontext &k) : k_(k) {}
    ~TTypZurueck() { k_.ks3D = k_.merkks3d; }
    TTypZurueck(const TTypZurueck &) = delete;
    TTypZurueck &operator=(const TTypZurueck &) = delete;

private:
    TZeichenkontext &k_;
};

std::vector<int> Raumflaechen()
{
    std::vector<int> nummern;
    for (int nr = 81; nr <= 100; ++nr)
        if (IstRaumflaeche(nr))
            nummern.push_back(nr);
    return nummern;
}

// The corners (kind 2) or the edges of face slot Nr.
void ZeichneFlaechenteile(TZeichenkontext &k, int Nr, bool Vordergrund)
{
    const TRaumobjektZeichner &z = Raumobjektzeichner();
    TFigur3D &F = Figuren3D[Nr][1];
    const int art = F.combobox2itemindex;
    const auto kante = [&](int position) {
        const int strecke = F.ReihenfolgeDreieck[position].strecke;
        if (strecke >= 1 && strecke <= 5)
            Schritt([&] { z.Figur(k, Figuren3D[Nr][strecke], Nr, k.ks3D, Vordergrund); });
    };
    const auto punkt = [&](int i) { Schritt([&] { z.Punkt(k, F.Punkt[i], k.ks3D, Vordergrund); }); };
    if (art == 2)
        punkt(12);
    else
        kante(1);
    if (art != 2)
        kante(2);
    if (art == 2)
        punkt(13);
    else
        kante(3);
    if (art == 2)
        punkt(14);
    if (art == 1)
        kante(4);
}

// One group of objects (types 0 and 3 draw one, types 1, 2 and 4 two) with Vordergrund.
void ZeichneGruppe(TZeichenkontext &k, const std::vector<int> &flaechen, bool Vordergrund, bool sichtbar,
                   bool zweiGruppen)
{
    const TRaumobjektZeichner &z = Raumobjektzeichner();
    for (int nr : flaechen) {
        TFigur3D &F = Figuren3D[nr][1];
        if (!k.Durchgang && sichtbar)
            Schritt([&] { z.Flaeche(k, 0, F, nr, k.ks3D, Vordergrund); });
        Schritt([&] { z.Ebene(k, F, nr, k.ks3D, Vordergrund, false); });
        ZeichneFlaechenteile(k, nr, Vordergrund);
        if (zweiGruppen && !Vordergrund)
            Schritt([&] { z.Ebene(k, F, nr, k.ks3D, Vordergrund, true); });
    }
    for (int nr = 1; nr <= 80; ++nr)
        Schritt([&] { z.Figur(k, Figuren3D[nr][1], nr, k.ks3D, Vordergrund); });
    for (int i = 1; i <= 30; ++i)
        Schritt([&] { z.Punkt(k, Punkte3D[i], k.ks3D, Vordergrund); });
}

void ZeichneEbenenVorn(TZeichenkontext &k, const std::vector<int> &flaechen, bool Vordergrund)
{
    const TRaumobjektZeichner &z = Raumobjektzeichner();
    for (int nr : flaechen)
        Schritt([&] { z.Ebene(k, Figuren3D[nr][1], nr, k.ks3D, Vordergrund, true); });
}

} // namespace

void Zeichne3DGeometrie(TZeichenkontext &k)
{
    const TRaumEinstellungen &r = k.Einstellungen.Raum;
    const TRaumobjektZeichner &z = Raumobjektzeichner();
    k.merkks3d = r.ks3D;
    k.ks3D = r.ks3D == 4 && !r.auchNegativ ? 3 : r.ks3D;
    const TTypZurueck zurueck(k);
    k.Achsenbereich3D = {};
    const std::vector<int> flaechen = Raumflaechen();
    const bool sichtbar = r.sichtbar;
    const auto alleFlaechen = [&](int modus) {
        for (int nr : flaechen)
            Schritt([&] { z.Flaeche(k, modus, Figuren3D[nr][1], nr, k.ks3D, true); });
    };
    if (sichtbar) {
        BerechneAchsenbereich3D(k, k.merkks3d);
        alleFlaechen(4);
        Schritt([&] { ZeichneKoordinatenebenen3D(k, k.merkks3d); });
        alleFlaechen(0);
    }
    Schritt([&] { ZeichneBoxHinten3D(k, r.box); });
    // Type 4 painted as type 3 shows its negative halves only with "negativ".
    if (sichtbar && !(k.ks3D == 3 && k.merkks3d == 4 && !r.negativ)) {
        Schritt([&] { ZeichneEbenenrand3D(k, k.merkks3d); });
        Schritt([&] { ZeichneAchsenteilung3D(k, k.merkks3d); });
    }
    Schritt([&] { ZeichneHintergrundgitter3D(k); });
    if (sichtbar) {
        Schritt([&] { ZeichneGitter3D(k, k.merkks3d); });
        Schritt([&] { ZeichneAchsen3D(k, k.merkks3d); });
        Schritt([&] { ZeichneAchsenzahlen3D(k, k.merkks3d); });
    } else {
        alleFlaechen(0);
    }
    if (k.ks3D == 0 || k.ks3D == 3) {
        ZeichneGruppe(k, flaechen, true, sichtbar, false);
        ZeichneEbenenVorn(k, flaechen, true);
    } else {
        // The parts behind, the axis numbers once more, the parts in front.
        ZeichneGruppe(k, flaechen, false, sichtbar, true);
        Schritt([&] { ZeichneAchsenzahlen3D(k, k.ks3D); });
        ZeichneGruppe(k, flaechen, true, sichtbar, true);
        ZeichneEbenenVorn(k, flaechen, true);
    }
    Schritt([&] { ZeichneBoxVorn3D(k, r.box); });
}
