#include "geometry2d/panel_tools.h"

#include "platform/control_lookup.h"
#include "platform/event_hook.h"
#include "geometry2d/button_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/tool_selector.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// One tool button: its name, design caption and the graph window's control it hands on (null:
// `klick` runs instead). The module table shows each in its modules.
struct TPanelwerkzeug
{
    const char *name;
    const char *text;
    const char *steuerung;
    void (*klick)(QObject *) = nullptr;
};

// "2D-Objekte" of the panel: the graph window's 2D tool menu; the button stays down for the
// tools that do not put it down themselves, here also for mode 83.
void ZweiDIButtPanelClick(QObject *Sender)
{
    ZweiDIButtClick(Sender);
    if (auto *knopf = qobject_cast<QAbstractButton *>(Sender); knopf && Modusnummer == 83)
        knopf->setChecked(true);
}

// clang-format off
const TPanelwerkzeug kWerkzeuge[] = {
    {"Ursprungbutton", "Ursprung verschieben", "UrsprungButton"},
    {"Beschriftbutton", "Beschriftung", "BeschriftButton"},
    {"Punktbutton", "Punkt", "PunktButton"},
    {"KreisbogButton", "Zirkel", "KreisbogButton"},
    {"WinkButton", "Winkel", "WinkButton"},
    {"StreckButton", "Strecke", "Strecke1"},
    {"GeradButton", "Gerade", "Gerade1"},
    {"HalbgeradButton", "Strahl", "Halbgerade1"},
    {"VektorButton", "Vektor", "Vektor1"},
    {"StreckenzugButton", "Streckenzug", "Streckenzug1"},
    {"DreieckButton", "Dreieck", "Dreieck1"},
    {"ViereckButton", "Viereck", "Viereck1"},
    {"VieleckButton", "Vieleck", "Vieleck1"},
    {"Kreisbutton", "Kreis", "KreisButton"},
    {"MittelpunktButton", "Mittelpunkt", "Mittelpunkt1"},
    {"ParallelButton", "Parallele", "Parallele1"},
    {"MittelsenkButton", "Mittelsenkr.", "Mittelsenkrechte1"},
    {"SenkButton", "Senkrechte", "Senkrechte1"},
    {"ZweiDIButt", "2D-Objekte", nullptr, ZweiDIButtPanelClick},
    {"GeodreieckButton", "Geodreieck", "Geodreieck1"},
    {"KoerperbaukastenButton", "Körper", "WuerfelB"},
};
// clang-format on

// The snap row: control, left and top below the tool buttons (lengths of the 100 % scale).
struct TRastenplatz
{
    const char *name;
    int links, oben;
};
constexpr TRastenplatz kRastenzeile[] = {
    {"CheckBox2", 8, 2},  {"LabelText", 90, 4}, {"Label12", 196, 4},  {"TrackBar3", 8, 24}, {"Label10", 8, 46},
    {"Label2", 66, 46},   {"Label11", 124, 46}, {"Label1", 182, 46},  {"Label32", 240, 46},
};
constexpr int kRastenhoehe = 64;

void OrdneZeichengruppe(QWidget *zeichnen, QWidget *tasten)
{
    const double mass = zeichnen->width() / 276.0;
    const auto skaliert = [mass](int laenge) { return int(std::lround(laenge * mass)); };
    const int unter = tasten->geometry().bottom() + 1;
    QList<QWidget *> platziert{tasten};
    // The snap row shows only while a tool is at work, "Foto mit" with some tools alone: each
    // takes its room only while it shows.
    int hoehe = 4;
    for (const TRastenplatz &r : kRastenzeile)
        if (auto *w = GibElement<QWidget>(zeichnen, QLatin1String(r.name), Qt::FindDirectChildrenOnly)) {
            w->move(skaliert(r.links), unter + skaliert(r.oben));
            platziert << w;
            if (!w->isHidden())
                hoehe = std::max(hoehe, r.name == QLatin1String("CheckBox2") ? 24 : kRastenhoehe);
        }
    int y = unter + skaliert(hoehe);
    QList<QWidget *> weitere;
    for (QObject *kind : zeichnen->children())
        if (auto *w = qobject_cast<QWidget *>(kind); w && !platziert.contains(w) && !w->isWindow()
                                                      && w->objectName() != QLatin1String("qt_groupbox_frame"))
            weitere << w;
    std::stable_sort(weitere.begin(), weitere.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    for (QWidget *w : weitere) {
        w->move(w->x(), y);
        if (!w->isHidden())
            y += w->height() + skaliert(4);
    }
    zeichnen->resize(zeichnen->width(), y + skaliert(4));
    if (QWidget *panel = zeichnen->parentWidget()) {
        auto *bearbeiten = GibElement<QWidget>(panel, QStringLiteral("GroupBox4"), Qt::FindDirectChildrenOnly);
        auto *raum = GibElementFallsGebaut<QWidget>(panel, QStringLiteral("GroupBox16"), Qt::FindDirectChildrenOnly);
        if (bearbeiten)
            bearbeiten->move(bearbeiten->x(), zeichnen->geometry().bottom() + skaliert(6));
        if (bearbeiten && raum)
            raum->move(raum->x(), bearbeiten->geometry().bottom() + skaliert(6));
    }
}

} // namespace

void ErzeugeWerkzeugknoepfe(TForm1 &, QWidget *zeichnen)
{
    auto *tasten = NeuesElement<QWidget>(zeichnen, "PanelTas", QRect(4, 20, zeichnen->width() - 8, 0));
    for (const TPanelwerkzeug &w : kWerkzeuge) {
        // The main window keeps a hidden stand-in of some buttons in the panel (the reset puts
        // "Ursprung verschieben" down): that one becomes the button.
        QWidget *panel = zeichnen->parentWidget();
        auto *knopf = panel ? GibElementFallsGebaut<QToolButton>(panel, QLatin1String(w.name), Qt::FindDirectChildrenOnly) : nullptr;
        if (knopf) {
            knopf->setParent(tasten);
            knopf->setText(QString::fromUtf8(w.text));
            knopf->show();
        } else {
            knopf = NeuesElement<QToolButton>(tasten, w.name, QRect(), QString::fromUtf8(w.text));
        }
        knopf->setCheckable(true);
        if (w.klick) {
            const auto klick = w.klick;
            QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf, klick] { klick(knopf); });
            continue;
        }
        const char *steuerung = w.steuerung;
        QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf, steuerung] {
            // The selector puts the pressed buttons down; until then the click changes nothing.
            knopf->setChecked(!knopf->isChecked());
            if (QObject *s = GibElement<QObject>(Graphik, QLatin1String(steuerung)))
                TracebuttonClick(s);
        });
    }
    // The set square and the body kit (the body assistant serves) are not offered.
    GibElement<QToolButton>(tasten, QStringLiteral("GeodreieckButton"))->hide();
    GibElement<QToolButton>(tasten, QStringLiteral("KoerperbaukastenButton"))->hide();
    GibElement<QToolButton>(tasten, QStringLiteral("Ursprungbutton"))->setChecked(true);
    // Below the buttons the snap row, then whatever else the group holds (the kits' buttons),
    // each in its place; the groups below follow the group's new height.
    OrdneKnopfreihen(tasten, 0, 4, 0, [zeichnen, tasten](int, int) { OrdneZeichengruppe(zeichnen, tasten); });
    // The snap row takes its room only while it shows: every control of it shown or hidden
    // lays the group out again, whoever shows or hides it.
    for (const QEvent::Type art : {QEvent::ShowToParent, QEvent::HideToParent}) {
        auto *haken = new TEreignishaken(zeichnen, art, [zeichnen, tasten](QObject *) { OrdneZeichengruppe(zeichnen, tasten); });
        for (const TRastenplatz &r : kRastenzeile)
            if (auto *w = GibElementFallsGebaut<QWidget>(zeichnen, QLatin1String(r.name), Qt::FindDirectChildrenOnly))
                w->installEventFilter(haken);
    }
}

void OrdneZeichengruppeNeu(QWidget *zeichnen)
{
    if (!zeichnen)
        return;
    if (auto *tasten = GibElement<QWidget>(zeichnen, QStringLiteral("PanelTas"), Qt::FindDirectChildrenOnly))
        OrdneZeichengruppe(zeichnen, tasten);
}

void UebernimmWerkzeugknoepfe()
{
    QWidget *tasten = Form1 ? GibElement<QWidget>(Form1, QStringLiteral("PanelTas")) : nullptr;
    if (!tasten)
        return;
    bool neu = false;
    for (const char *name : {"DreiecksbaukastenButton", "VierecksbaukastenButton", "FlaechenB2", "WuerfelB2",
                             "KoerperbaukastenButton"}) {
        auto *knopf = GibElement<QAbstractButton>(Form1, QLatin1String(name));
        if (!knopf || knopf->parentWidget() == tasten)
            continue;
        const bool versteckt = knopf->isHidden();
        knopf->setParent(tasten);
        knopf->setVisible(!versteckt);
        neu = true;
    }
    if (neu) {
        QEvent ordnen(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(tasten, &ordnen);
    }
}

