/*
 * Gives the space geometry assistants their common steps for filling planar slots of Figuren3D and
 * for opening, placing and ending their windows. The slot setters change the global records
 * directly and do not redraw, so a caller writes corners, flags and colours first and then has the
 * figure computed, for instance through ZeigeFlaechenfigur3D. That function and the window helpers
 * work with the plane dialog Dreieck3DDlg and the graph window, and each checks for null before
 * using them.
 */
#include "geometry3d/assistant_kit.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "geometry2d/dialog_kit.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/planar_figures.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

// The setters below return without effect for a slot outside this range, so other kinds of figure
// keep their records.
bool Planar(int s) { return s >= 81 && s <= 100; }

} // namespace

void SetzeEcke3D(TPunkte3D &p, const TVektor &v, const QString &name, int stellen)
{
    // A negative zero equals 0 and is replaced by plain 0.0, so the text gets no minus sign.
    const auto text = [stellen](double wert) { return FloatToTextGeneral(wert == 0 ? 0.0 : wert, stellen); };
    p.xStr = text(v.X);
    p.yStr = text(v.Y);
    p.zStr = text(v.Z);
    p.x = v.X;
    p.y = v.Y;
    p.z = v.Z;
    p.Text = name;
    p.Anzeige3D = 0;
}

void SetzeFlaechenschrift3D(int s, int groesse)
{
    if (!Planar(s))
        return;
    for (int j = 1; j <= 4; ++j)
        for (int nr : {1, 2, 9, 10, 11})
            Figuren3D[s][j].Punkt[nr].SchriftReserv.size = groesse;
}

void MarkiereFlaecheGeschrieben3D(int s)
{
    if (!Planar(s))
        return;
    TFigur3D &f = Figuren3D[s][1];
    f.weg = false;
    f.komplettweg = false;
    f.fertig = true;
    f.geaendert = true;
    f.AussenGestrichelt = 0;
    f.Art = 0;
    f.Mode = 1;
    f.Gestrichelt = 1;
    f.gefuellt = 1;
    f.linieok = true;
    f.durchstossauto = true;
}

void SetzeRandfarbe3D(int s, TColor farbe)
{
    if (!Planar(s))
        return;
    for (int j = 1; j <= 4; ++j)
        Figuren3D[s][j].Farbe = farbe;
}

void SetzeEckfarbe3D(int s, TColor farbe)
{
    if (!Planar(s))
        return;
    auto &slot = Figuren3D[s];
    // Entry 9 is left out here, although the label size and the auxiliary lines include it.
    for (int nr : {1, 2, 10, 11})
        slot[1].Punkt[nr].Farbe = farbe;
    for (int j = 2; j <= 4; ++j)
        slot[j].Punkt[1].Farbe = slot[j].Punkt[2].Farbe = farbe;
}

void SetzeHilfslinien3D(int s, bool an)
{
    if (!Planar(s))
        return;
    auto &slot = Figuren3D[s];
    const int wert = an ? 1 : 0;
    for (int nr : {1, 2, 9, 10, 11})
        slot[1].Punkt[nr].Anzeige3D = wert;
    for (int j = 2; j <= 3; ++j)
        slot[j].Punkt[1].Anzeige3D = slot[j].Punkt[2].Anzeige3D = wert;
}

void ZeigeFlaechenfigur3D(int n)
{
    if (n < 1 || n > 20)
        return;
    if (TGeraden3DDlg *dlg = Dreieck3DDlg) {
        {
            // Figure n sits on tab n - 1. The signal is blocked because zeige is called directly
            // below.
            const QSignalBlocker stumm(dlg->TabControl1);
            dlg->TabControl1->setCurrentIndex(n - 1);
        }
        dlg->tsIndex = n;
        dlg->zeige(n);
        return;
    }
    BerechneFlaeche3D(80 + n, Graphik ? Graphik->faktor : 1.0, Graphik ? Graphik->faktory : 1.0);
}

void NimmAssistentenkoordinateAn(QLineEdit *edit)
{
    NimmKoordinateAn(edit, TTrennerErsatz::Erstes, false);
}

void SchalteFlaechendialog3D()
{
    TGeraden3DDlg *dlg = Dreieck3DDlg;
    if (!dlg)
        return;
    if (dlg->isVisible()) {
        dlg->hide();
        return;
    }
    // Set before show, so the dialog already finds it true while its show event runs.
    dlg->geklickt = true;
    dlg->show();
    dlg->raise();
    FokussiereAmEnde(dlg->Edit1);
}

void BeendeAssistent3D(const char *knopfname)
{
    Modusnummer = mdKeiner;
    if (Graphik)
        Rufe(Dienste().Graphik_WaehleWerkzeug, static_cast<QObject *>(Graphik->UrsprungButton));
    if (Dreieck3DDlg)
        if (auto *knopf = GibElement<QAbstractButton>(Dreieck3DDlg, QLatin1String(knopfname))) {
            // Raising the toggle from code must not signal a change by the user.
            const QSignalBlocker stumm(knopf);
            knopf->setChecked(false);
        }
}

void PlatziereAssistent3D(QWidget *fenster)
{
    if (!fenster)
        return;
    QPoint ort(40, 60);
    if (Graphik && Graphik->isVisible())
        ort = Graphik->mapToGlobal(QPoint(12, 60));
    if (const QScreen *schirm = QGuiApplication::primaryScreen()) {
        const QRect frei = schirm->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. On a screen from 0 to 1919 an 800 wide window is held at x = 1119 at most; one
        // wider than the screen starts at the left edge.
        ort.setX(std::clamp(ort.x(), frei.left(), std::max(frei.left(), frei.right() - fenster->width())));
        ort.setY(std::clamp(ort.y(), frei.top(), std::max(frei.top(), frei.bottom() - fenster->height())));
    }
    fenster->move(ort);
}
