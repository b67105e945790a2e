/*
 * Fills TabControlGeoGr with its buttons and keeps the shown ones lined up in rows.
 * ErzeugeObjektleiste walks the button table once, takes over or creates each button, connects its
 * click and then adds one event filter, TObjektleiste. That filter lays the buttons out again when
 * the bar is shown or resized, or when a child of the bar is shown or hidden. It is found again
 * among the bar's children, so OrdneObjektleiste does nothing until the bar has been built.
 */
#include "geometry2d/object_bar.h"

#include "platform/window_filter.h"

#include "geometry2d/geometry_panel.h"
#include "geometry2d/tool_selector.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/text_fit.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"

#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// The bar's buttons in the order they stand: the button, its design caption, and the main
// window's list button whose toggle it runs (null: a handler of its own).
struct TLeistenknopf
{
    const char *name, *text, *listenknopf;
    // Gets the clicked button itself. It is connected only when listenknopf yields no entry; with
    // neither, as for WuerfelB, no click is connected here.
    void (*klick)(QToolButton *);
};
// clang-format off
const TLeistenknopf kLeistenknoepfe[] = {
    {"SpeedButton18", "Punkte", "SpeedButton7", nullptr},
    {"SpeedButton20", "Kreise", "SpeedButton8", nullptr},
    {"StreckenButton", "Strecken", "StreckenButton", nullptr},
    {"GeradenButton", "Geraden", "GeradenButton", nullptr},
    {"HalbgeradenButton", "Halbgeraden", "HalbgeradenButton", nullptr},
    {"VektorenButton", "Vektoren", "VektorenButton", nullptr},
    {"DreieckeButton", "Dreiecke", "DreieckeButton", nullptr},
    {"ViereckButton", "Vierecke", "ViereckeButton", nullptr},
    {"VieleckeButton", "Vielecke...", "VieleckeButton", nullptr},
    {"WinkelButton", "Winkel", "WinkelButton", nullptr},
    {"KreisbogenButton", "KreisBogen", "KreisbogenButton", nullptr},
    {"ParalleloButt", "Parallelogramme", "ParalleloButt", nullptr},
    {"EbenenButt", "Ebenen", "EbenenButt", nullptr},
    {"zweiDButt", "2D-Objekte", nullptr, [](QToolButton *k) { zweiDButtClick(k); }},
    {"FlaechenB", "Assist. Fläche", nullptr, [](QToolButton *) { FlaechenBClick(); }},
    // Its click is the tool strip's (ErzeugeWerkzeuge).
    {"WuerfelB", "Assist. Körper", nullptr, nullptr},
};
// clang-format on

const TListenknopf *HauptListenknopf(const char *name)
{
    int anzahl = 0;
    const TListenknopf *knoepfe = GibListenknoepfe(anzahl);
    for (int i = 0; i < anzahl; ++i)
        if (std::strcmp(knoepfe[i].knopf, name) == 0)
            return &knoepfe[i];
    // An unknown name gives null, and the caller then connects no list toggle.
    return nullptr;
}

// The width a button needs for its caption in its own font.
int Knopfbedarf(const QToolButton *k)
{
    return GibZeilenbreite(GibEigeneSchrift(k), k, k->text()) + 12;
}

// Watches the bar and its children and redoes the rows on the events that can change them. It
// stores no positions: Ordne computes them anew from the table order, the captions and the bar's
// width.
class TObjektleiste : public TFensterfilter
{
public:
    explicit TObjektleiste(TGraphik &g) : TFensterfilter(&g, g.TabControlGeoGr), g_(g)
    {
        Beobachte(g.TabControlGeoGr);
        // Children that exist already send no ChildAdded any more, so they are watched from here;
        // later ones are picked up in Filtere.
        for (QObject *kind : g.TabControlGeoGr->children())
            Beobachte(kind);
    }

    void Ordne()
    {
        QWidget *leiste = g_.TabControlGeoGr;
        if (ordnet_ || !leiste)
            return;
        // The resize at the end can send a Resize event that comes back here through Filtere; the
        // flag stops that nested run.
        ordnet_ = true;
        const auto S = [this](int laenge) { return SkaliereLaenge(laenge, g_.gross); };
        int oben = S(4);
        // bottom() is the last row inside a rectangle, hence the + 1. The lower of the two edges
        // counts, so the buttons also clear a first tab that reaches below the tab bar's geometry.
        if (auto *reiter = leiste->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            oben = std::max(reiter->geometry().bottom(), reiter->y() + reiter->tabRect(0).bottom()) + 1 + S(3);
        const int links = S(4), hoehe = S(22), zeile = S(25), luecke = S(3);
        const int rechts = leiste->width() - links;
        int x = links, y = oben;
        bool erster = true;
        for (const TLeistenknopf &k : kLeistenknoepfe) {
            auto *knopf = leiste->findChild<QToolButton *>(QLatin1String(k.name), Qt::FindDirectChildrenOnly);
            // isHidden asks for the button's own state, so the rows can be computed while the bar
            // itself is not on screen.
            if (!knopf || knopf->isHidden())
                continue;
            // At least S(60) and wide enough for the caption, but capped at one row's width, and
            // never below 1 in a very narrow bar.
            const int breite = std::min(std::max(S(60), Knopfbedarf(knopf)), std::max(rechts - links, 1));
            // With unscaled lengths and a bar 300 wide, rechts is 296: three buttons of 100 would
            // start at 4, 107 and 210, but 310 passes 296, so the third goes to x = 4, 25 lower.
            if (!erster && x + breite > rechts) {
                x = links;
                y += zeile;
            }
            knopf->setGeometry(x, y, breite, hoehe);
            PasseSchriftAn(knopf);
            x += breite + luecke;
            erster = false;
        }
        // With no button shown no row is counted, and the bar keeps its minimum height of S(84).
        const int unten = erster ? oben : y + hoehe;
        leiste->resize(leiste->width(), std::max(S(84), unten + S(4)));
        ordnet_ = false;
    }

protected:
    bool Filtere(QObject *objekt, QEvent *ereignis) override
    {
        QWidget *leiste = g_.TabControlGeoGr;
        switch (ereignis->type()) {
        case QEvent::ChildAdded:
            if (objekt == leiste)
                Beobachte(static_cast<QChildEvent *>(ereignis)->child());
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // These two events reach the child, not the bar, when it is shown or hidden relative
            // to its parent.
            if (objekt != leiste && objekt->parent() == leiste)
                Ordne();
            break;
        case QEvent::LayoutRequest:
        case QEvent::Show:
        case QEvent::Resize:
            if (objekt == leiste)
                Ordne();
            break;
        default:
            break;
        }
        return false;
    }

private:
    TGraphik &g_;
    bool ordnet_ = false;
};

TObjektleiste *GibObjektleiste(TGraphik &g)
{
    // TObjektleiste declares no Q_OBJECT, so a search by meta-object could not tell it from its
    // base class; dynamic_cast checks the real type.
    if (g.TabControlGeoGr)
        for (QObject *kind : g.TabControlGeoGr->children())
            if (auto *leiste = dynamic_cast<TObjektleiste *>(kind))
                return leiste;
    return nullptr;
}

} // namespace

void ErzeugeObjektleiste(TGraphik &g)
{
    QWidget *leiste = g.TabControlGeoGr;
    // A second call must stop here, or the clicks would be connected twice and a list toggle would
    // run twice per click.
    if (!leiste || GibObjektleiste(g))
        return;
    for (const TLeistenknopf &k : kLeistenknoepfe) {
        const QString name = QLatin1String(k.name);
        // One the module table made before (at the window's top level) moves into the bar.
        auto *knopf = leiste->findChild<QToolButton *>(name, Qt::FindDirectChildrenOnly);
        if (!knopf)
            knopf = g.findChild<QToolButton *>(name, Qt::FindDirectChildrenOnly);
        if (knopf) {
            // Read before setParent, because a change of parent hides the widget; the old state is
            // put back afterwards.
            const bool verborgen = knopf->isHidden();
            knopf->setParent(leiste);
            knopf->setVisible(!verborgen);
        } else {
            knopf = NeuesElement<QToolButton>(leiste, k.name, QRect(0, 0, 60, 22), QString::fromUtf8(k.text));
        }
        // Only a missing caption or one that merely repeats the object name is replaced; another
        // text stays.
        if (knopf->text().isEmpty() || knopf->text() == name)
            knopf->setText(QString::fromUtf8(k.text));
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The lambda keeps a pointer into the list, not a copy, so that list must outlive the
        // connection.
        if (const TListenknopf *haupt = k.listenknopf ? HauptListenknopf(k.listenknopf) : nullptr)
            QObject::connect(knopf, &QToolButton::clicked, leiste, [haupt] { SchalteListenknopf(*haupt); });
        else if (k.klick)
            QObject::connect(knopf, &QToolButton::clicked, leiste, [knopf, klick = k.klick] { klick(knopf); });
    }
    (new TObjektleiste(g))->Ordne();
}

void OrdneObjektleiste(TGraphik &g)
{
    if (TObjektleiste *l = GibObjektleiste(g))
        l->Ordne();
}
