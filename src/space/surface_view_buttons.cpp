#include "space/surface_view_buttons.h"

#include "platform/window_filter.h"

#include "document/document_globals.h"
#include "platform/plot3d.h"
#include "space/space_toolbar.h"
#include "space/toolbar_controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <vector>

const std::array<TDiagrammschema, 4> Diagrammschemata = {{
    {"SpeedButton108", 0xFFFFFF, 0xEEEEEE, 0xC0C0C0, 0x404040, 0xB0B0B0, 0x000000},
    {"SpeedButton109", 0x1900, 0x3C00, 0x2700, 0x4B00, 0x3700, 0x4B00},
    {"SpeedButton110", 0x220000, 0x590000, 0x2B0000, 0x9E0000, 0x510000, 0x9E0000},
    {"SpeedButton111", 0x140014, 0x420042, 0x1C001C, 0x5A005A, 0x460046, 0x5A005A},
}};

void WendeDiagrammschemaAn(const TDiagrammschema &s, TPlot3D &c, TPlot3DSpeicher &p)
{
    p.ColorBakGnd = c.ColorChart = s.hintergrund;
    p.ColorCubeFacehigh = c.ColorCubeFaceHigh = s.flaecheOben;
    p.ColorCubeFaceLow = c.ColorCubeFaceLow = s.flaecheUnten;
    p.ColorCubeFrame = c.ColorCubeFrame = s.rahmen;
    p.ColorCubeHidLin = c.ColorCubeHidLin = s.verdeckt;
    p.ColorxCoords = s.koordinaten;
    c.ColorScale = c.ColorCaption = s.koordinaten;
    c.Repaint();
}

namespace {

const char *const kBlickknoepfe[] = {"Start3DB", "Vorn3DB", "Oben3DB"};

// The scheme buttons as small swatches behind the mesh colour cells; the view buttons in one
// row below the axis names, their font made smaller until the row fits the panel (and wrapped
// only when even that is not enough); the panel is at least as high as the last row.
class TDiagrammknopfreihen : public TFensterfilter
{
public:
    TDiagrammknopfreihen(TGraphik &g, QWidget *gruppe) : TFensterfilter(&g, gruppe), g(g), gruppe(gruppe) {}

    void Ordne()
    {
        if (ordnet)
            return;
        ordnet = true;
        const auto *namen = GibElement<QLineEdit>(&g, "Editx3d");
        const auto *zelle = GibElement<QWidget>(&g, "Shape5a");
        const auto *letzter = GibElement<QLineEdit>(&g, "Editz3d");
        const int links = namen ? namen->x() : 6;
        const int rechts = gruppe->width() - links;
        // Not placed yet: the panel is narrower than its own rows.
        if (letzter && letzter->geometry().right() >= rechts) {
            ordnet = false;
            return;
        }
        // Swatches: as high as the mesh colour cells, in the rest of their row.
        int x = zelle ? zelle->geometry().right() + 6 : links;
        const int hoehe = zelle ? zelle->height() : 16;
        const int breite = std::max(10, std::min(hoehe, (rechts - x - 3) / 4));
        for (const TDiagrammschema &s : Diagrammschemata)
            if (auto *b = GibElement<QToolButton>(&g, s.knopf)) {
                b->setIconSize(QSize(breite - 2, hoehe - 2));
                b->setGeometry(x, zelle ? zelle->y() : 0, breite, hoehe);
                x += breite + 1;
            }
        // The view buttons.
        std::vector<QToolButton *> knoepfe;
        for (const char *name : kBlickknoepfe)
            if (auto *b = GibElement<QToolButton>(&g, name))
                knoepfe.push_back(b);
        const int y0 = namen ? namen->geometry().bottom() + 3 : 474;
        const int h = namen ? namen->height() - 2 : 20;
        QFont schrift = gruppe->font();
        int rand = 8; // beside each caption
        const auto gesamt = [&] {
            int w = 0;
            for (QToolButton *b : knoepfe)
                w += QFontMetrics(schrift).horizontalAdvance(b->text()) + rand + 2;
            return w - 2;
        };
        // Smaller by half a point (or one pixel) at a time, down to about 6.5 points; then
        // narrower margins, and then down to about 5.5 points, so that the longer captions of
        // another language keep one row before they wrap.
        const auto verkleinere = [&](double punkte, int pixel) {
            if (schrift.pixelSize() > 0)
                while (gesamt() > rechts - links && schrift.pixelSize() > pixel)
                    schrift.setPixelSize(schrift.pixelSize() - 1);
            else
                while (gesamt() > rechts - links && schrift.pointSizeF() > punkte)
                    schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        };
        verkleinere(6.5, 9);
        if (gesamt() > rechts - links)
            rand = 4;
        verkleinere(5.5, 8);
        int y = y0;
        x = links;
        for (QToolButton *b : knoepfe) {
            b->setFont(schrift);
            const int w = QFontMetrics(schrift).horizontalAdvance(b->text()) + rand;
            if (x > links && x + w > rechts) {
                x = links;
                y += h + 2;
            }
            b->setGeometry(x, y, w, h);
            x += w + 2;
        }
        gruppe->setMinimumHeight(y + h + 4);
        ordnet = false;
    }

    bool Filtere(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::LayoutRequest: // a new caption
        case QEvent::FontChange:
        case QEvent::Resize:
        case QEvent::Show:
            Ordne();
            break;
        default:
            break;
        }
        return false;
    }

private:
    TGraphik &g;
    QWidget *gruppe;
    bool ordnet = false;
};

} // namespace

void ErzeugeDiagrammansichtsknoepfe(TGraphik &g, QWidget *gruppe)
{
    const char *texte[] = {"Start", "von vorn", "von oben"};
    for (int i = 0; i < 3; ++i) {
        auto *knopf = Hole<QToolButton>(g, kBlickknoepfe[i], gruppe);
        knopf->setText(QString::fromUtf8(texte[i]));
        const char *name = kBlickknoepfe[i];
        QObject::connect(knopf, &QToolButton::clicked, &g, [&g, name] { Blickknopfklick(g, name); });
    }
    for (const TDiagrammschema &s : Diagrammschemata) {
        auto *knopf = Hole<QToolButton>(g, s.knopf, gruppe);
        knopf->setIcon(Wuerfelschemabild(s.hintergrund, s.flaecheOben, s.rahmen));
        QObject::connect(knopf, &QToolButton::clicked, &g, [&g, &s] {
            if (g.Plot3D1)
                WendeDiagrammschemaAn(s, *g.Plot3D1, Plot3dSpeicher);
        });
    }
    auto *reihen = new TDiagrammknopfreihen(g, gruppe);
    reihen->Beobachte(gruppe);
    reihen->Ordne();
}
