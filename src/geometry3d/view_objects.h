// The objects of the 3D geometry view: points, two-point figures, planar faces and planes.
// The painter's "3D Geometrie" branch reaches them through Raumobjektzeichner(), whose
// members start as the routines below; tests replace a member for their lifetime with
// TRaumobjektErsatz.
#pragma once

#include "document/record_types.h"
#include "painter/drawing_context.h"

#include <functional>
#include <utility>

// A point of Punkte3D (or a corner point of a face), its part behind (Vordergrund false) or in
// front of the x2x3-plane.
void ZeichnePunkt3D(TZeichenkontext &k, const TPunkte3D &Punkt, int ks3D, bool Vordergrund);
// Record 1 of slot Nr (segments, lines, rays, vectors) or an edge of a face.
void ZeichneFigur3D(TZeichenkontext &k, TFigur3D &Figur, int Nr, int ks3D, bool Vordergrund);
// The fill of face slot Nr; Modus 4 the part that lies under the coordinate planes.
void ZeichneFlaeche3D(TZeichenkontext &k, int Modus, TFigur3D &Figur, int Nr, int ks3D, bool Vordergrund);
// The plane of face slot Nr, its outline on the front (Vorderseiten) or back faces of the box.
void ZeichneEbene3D(TZeichenkontext &k, TFigur3D &Figur, int Nr, int ks3D, bool Vordergrund, bool Vorderseiten);

struct TRaumobjektZeichner
{
    std::function<void(TZeichenkontext &, const TPunkte3D &, int, bool)> Punkt = ZeichnePunkt3D;
    std::function<void(TZeichenkontext &, TFigur3D &, int, int, bool)> Figur = ZeichneFigur3D;
    std::function<void(TZeichenkontext &, int, TFigur3D &, int, int, bool)> Flaeche = ZeichneFlaeche3D;
    std::function<void(TZeichenkontext &, TFigur3D &, int, int, bool, bool)> Ebene = ZeichneEbene3D;
};

TRaumobjektZeichner &Raumobjektzeichner();

// Replaces the object routines for its lifetime.
class TRaumobjektErsatz
{
public:
    explicit TRaumobjektErsatz(TRaumobjektZeichner ersatz)
        : vorher_(std::exchange(Raumobjektzeichner(), std::move(ersatz)))
    {
    }
    ~TRaumobjektErsatz() { Raumobjektzeichner() = std::move(vorher_); }
    TRaumobjektErsatz(const TRaumobjektErsatz &) = delete;
    TRaumobjektErsatz &operator=(const TRaumobjektErsatz &) = delete;

private:
    TRaumobjektZeichner vorher_;
};

// Whether face slot Nr (81..100) is drawn: its order names an edge, the edges of positions 1
// to 3 are finished, and it is not removed.
bool IstRaumflaeche(int Nr);
