#include "stochastics/example_buttons.h"

#include "platform/control_lookup.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/designer_graph.h"
#include "stochastics/designer_page.h"
#include "stochastics/graph_distribution_controls.h"
#include "platform/control_kit.h"
#include "stochastics/urn_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace {

// The tree and urn examples of the page buttons (their entries of the example menu are rows of
// the example library's table, functions/example_links.cpp).
constexpr TStochastikbeispiel kBeispiele[] = {
    {"SpeedUrnenClick", "SpeedUrnen", true},
    {"SpeedProduktionClick", "SpeedProduktion", true},
    {"SpeedGewinnspielClick", "SpeedGewinnspiel", true},
    {"SpeedZiege1Click", "SpeedZiege1", true},
    {"SpeedZiege2Click", "SpeedZiege2", true},
    {"SpeedGrammatikClick", "SpeedGrammatik", true},
    {"SpeedButton211Click", "SpeedButton211", true},
    {"SpeedButton212Click", "SpeedButton212", true},
    {"SpeedButton132Click", "SpeedButton132", true},
    {"SpeedButton134Click", "SpeedButton134", true},
    {"SpeedButton130Click", "SpeedButton130", true},
    {"SpeedButton133Click", "SpeedButton133", true},
    {"SpeedButton135Click", "SpeedButton135", true},
    {"SpeedButton136Click", "SpeedButton136", true},
    {"SpeedButton260Click", "SpeedButton260", true},
};

// Connects every button of this name below `fenster` that loads nothing yet.
void VerbindeKnoepfe(QWidget *fenster)
{
    if (!fenster)
        return;
    for (const TStochastikbeispiel &b : kBeispiele) {
        if (!b.knopf)
            continue;
        for (QAbstractButton *k : fenster->findChildren<QAbstractButton *>(QLatin1String(b.knopf))) {
            if (k->property("beispiel").isValid())
                continue;
            k->setProperty("beispiel", QLatin1String(b.beispiel));
            const TStochastikbeispiel *eintrag = &b;
            QObject::connect(k, &QAbstractButton::clicked, k, [eintrag, k] { LadeStochastikbeispiel(*eintrag, k); });
        }
    }
}

// The urn examples on the page "Urne": Münzwurf, Würfel: Sechs, Asse ziehen, Augensumme (made
// but hidden, as the main window shows it), Galtonbrett, Urnenmodell, Roulette. The page has no
// room left for a group of buttons, so "Beispiele" (GroupBox62) is one button below the other
// groups whose menu holds the examples under the buttons' names.
void BaueUrnengruppe()
{
    TUrnenseite *u = Urnenseite();
    if (!u || GibElementFallsGebaut<QToolButton>(u->Seite, QStringLiteral("GroupBox62")))
        return;
    int unten = 0;
    for (QGroupBox *g : u->Seite->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        unten = std::max(unten, g->geometry().bottom() + 1);
    auto *knopf = NeuesElement<QToolButton>(u->Seite, "GroupBox62", {4, unten + 3, 276, 24},
                                                  QLatin1Char(' ') + Sprachtext(20) + QLatin1Char(' '));
    knopf->setPopupMode(QToolButton::InstantPopup);
    auto *menue = new QMenu(knopf);
    const std::pair<const char *, int> eintraege[] = {
        {"SpeedButton132", 1489}, {"SpeedButton133", 1492}, {"SpeedButton134", 1490}, {"SpeedButton135", 1493},
        {"SpeedButton130", 1491}, {"SpeedButton136", 1494}, {"SpeedButton260", 2018},
    };
    for (const auto &[name, text] : eintraege) {
        QAction *a = menue->addAction(Sprachtext(text));
        a->setObjectName(QLatin1String(name));
        a->setVisible(qstrcmp(name, "SpeedButton135") != 0);
        for (const TStochastikbeispiel &b : kBeispiele)
            if (b.knopf && qstrcmp(b.knopf, name) == 0) {
                const TStochastikbeispiel *eintrag = &b;
                QObject::connect(a, &QAction::triggered, knopf, [eintrag, a] { LadeStochastikbeispiel(*eintrag, a); });
            }
    }
    knopf->setMenu(menue);
}

// The graph window's page of the urn: its six examples.
void BaueGrafikUrnenseite()
{
    QWidget *rahmen = Graphik ? Graphik->PageControlStochGra : nullptr;
    if (!rahmen || GibElementFallsGebaut<QWidget>(rahmen, QStringLiteral("TabSheet5")))
        return;
    auto *seite = NeuesElement<QWidget>(rahmen, "TabSheet5", {0, 24, rahmen->width(), rahmen->height() - 24});
    const std::pair<const char *, int> knoepfe[] = {
        {"SpeedButton132", 1489}, {"SpeedButton133", 1495}, {"SpeedButton134", 1490},
        {"SpeedButton135", 1496}, {"SpeedButton130", 1522}, {"SpeedButton136", 1480},
    };
    int i = 0;
    for (const auto &[name, text] : knoepfe) {
        NeuerGrafikseitenknopf(seite, name, i++, Sprachtext(text));
    }
    // The page of the online help on the urn.
    QToolButton *hilfe = NeuerGrafikseitenknopf(seite, "SpeedButton140", i, Sprachtext(61));
    QObject::connect(hilfe, &QToolButton::clicked, hilfe, [hilfe] { GrafikHilfeKnopfClick(hilfe); });
    // The page follows the main window's page "Urne".
    if (TUrnenseite *u = Urnenseite())
        FolgeHauptseite(seite, u->Seite);
}

} // namespace

bool LadeStochastikbeispiel(const TStochastikbeispiel &b, QObject *Sender)
{
    // The frame of the popup's wrapped entries and of the tree pages: resetGraphik while the
    // graph window is maximised.
    const bool rahmen = b.rahmen && Graphik && Graphik->isMaximized();
    const auto &lade = Dienste().LadeBeispielNamens;
    return lade && lade(QLatin1String(b.beispiel), Sender, rahmen);
}

void ErzeugeStochastikbeispiele(TForm1 &)
{
    BaueUrnengruppe();
    if (TUrnenseite *u = Urnenseite())
        VerbindeKnoepfe(u->Seite);
    if (TBaumseite *b = Baumseite())
        VerbindeKnoepfe(b->Seite);
}

void ErzeugeGrafikStochastikbeispiele()
{
    BaueGrafikUrnenseite();
    if (Graphik && Graphik->PageControlStochGra)
        for (const char *seite : {"TabSheet5", "TabSheet9"})
            VerbindeKnoepfe(GibElement<QWidget>(Graphik->PageControlStochGra, QLatin1String(seite)));
}
