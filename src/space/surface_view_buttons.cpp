#include "space/surface_view_buttons.h"

#include "document/document_globals.h"
#include "platform/plot3d.h"
#include "space/space_toolbar.h"
#include "space/toolbar_controls.h"

#include <QEvent>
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

// The buttons in reading order, each as wide as its caption needs, a new row where the panel
// ends; the panel is at least as high as its last row.
class TDiagrammknopfreihen : public QObject
{
public:
    TDiagrammknopfreihen(TGraphik &g, QWidget *gruppe) : QObject(gruppe), g(g), gruppe(gruppe) {}

    void Ordne()
    {
        if (ordnet)
            return;
        ordnet = true;
        const auto *namen = Element<QLineEdit>(g, "Editx3d");
        const int links = namen ? namen->x() : 6;
        const int rechts = gruppe->width() - links;
        int y = namen ? namen->geometry().bottom() + 6 : 478;
        int x = links, zeile = 0;
        for (QToolButton *k : Knoepfe()) {
            const QSize s = k->sizeHint();
            const int w = k->icon().isNull() ? s.width() : std::max(s.width(), 24);
            if (x > links && x + w > rechts) {
                x = links;
                y += zeile + 2;
                zeile = 0;
            }
            k->setGeometry(x, y, w, s.height());
            x += w + 2;
            zeile = std::max(zeile, s.height());
        }
        gruppe->setMinimumHeight(y + zeile + 4);
        ordnet = false;
    }

    bool eventFilter(QObject *, QEvent *e) override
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
    std::vector<QToolButton *> Knoepfe() const
    {
        std::vector<QToolButton *> k;
        for (const char *name : kBlickknoepfe)
            if (auto *b = Element<QToolButton>(g, name))
                k.push_back(b);
        for (const TDiagrammschema &s : Diagrammschemata)
            if (auto *b = Element<QToolButton>(g, s.knopf))
                k.push_back(b);
        return k;
    }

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
    gruppe->installEventFilter(reihen);
    reihen->Ordne();
}
