#include "stochastics/example_buttons.h"

#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/designer_graph.h"
#include "stochastics/designer_page.h"
#include "stochastics/page_controls.h"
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

// Menu order: the trees of submenu s2, the urn trees of s11a, then the function examples the
// popup reaches through the frame. The submenu s3 of the distributions and tests, with its test
// examples, is built with those examples (distribution_examples.h).
constexpr TStochastikbeispiel kBeispiele[] = {
    {"SpeedUrnenClick", "s5", "SpeedUrnen", true},
    {"SpeedProduktionClick", "s6", "SpeedProduktion", true},
    {"SpeedGewinnspielClick", "s7", "SpeedGewinnspiel", true},
    {"SpeedZiege1Click", "s8", "SpeedZiege1", true},
    {"SpeedZiege2Click", "s9", "SpeedZiege2", true},
    {"SpeedGrammatikClick", "s10", "SpeedGrammatik", true},
    {"SpeedButton211Click", "SB1", "SpeedButton211", true},
    {"SpeedButton212Click", "SB2", "SpeedButton212", true},
    {"Abi11Click", "Abi11", nullptr, true},
    {"Abi21Click", "Abi21", nullptr, true},
    {"SpeedButton132Click", "s12", "SpeedButton132", true},
    {"SpeedButton134Click", "s13", "SpeedButton134", true},
    {"SpeedButton130Click", "s14", "SpeedButton130", true},
    {"SpeedButton133Click", "s15", "SpeedButton133", true},
    {"SpeedButton135Click", "s16", "SpeedButton135", true},
    {"SpeedButton136Click", "s17", "SpeedButton136", true},
    {"SpeedButton260Click", "Roulette1", "SpeedButton260", true},
    {"BeiAbiBay2", "Abibay21", nullptr, true},
    {"BeiAbiBay1", "Abibay11", nullptr, true},
    {"BeiVerteilung", "Standardnormalverteilungx1", nullptr, true},
};

// The submenu of each entry: its name and caption entry.
struct TUntermenue
{
    const char *name;
    int text;
    const char *eintraege[12];
};
constexpr TUntermenue kUntermenues[] = {
    {"s2", 1747, {"s5", "s6", "s7", "s8", "s9", "s10", "SB1", "SB2", "-", "Abi11", "Abi21"}},
    {"s11a", 1748, {"s12", "s13", "s14", "s15", "s16", "s17", "Roulette1"}},
    {"ScharenFolgenKrper1", 1372, {"Abibay21", "Abibay11"}},
    {"Winkelfunktionen2", 1135, {"Standardnormalverteilungx1"}},
};

// Captions of the entries (the labelling writes them again after a language switch).
QString Menuetext(const char *name)
{
    const std::pair<const char *, QString> texte[] = {
        {"s5", Sprachtext(1575)},
        {"s6", Sprachtext(1576)},
        {"s7", Sprachtext(1577)},
        {"s8", Sprachtext(1578) + QStringLiteral(" 1")},
        {"s9", Sprachtext(1578) + QStringLiteral(" 2")},
        {"s10", Sprachtext(1579)},
        {"SB1", Sprachtext(1764) + QStringLiteral(" 1")},
        {"SB2", Sprachtext(1764) + QStringLiteral(" 2")},
        {"Abi11", Sprachtext(1818) + QStringLiteral(" (1)")},
        {"Abi21", Sprachtext(1818) + QStringLiteral(" (2)")},
        {"s12", Sprachtext(1489)},
        {"s13", Sprachtext(1490)},
        {"s14", Sprachtext(1491)},
        {"s15", Sprachtext(1492)},
        {"s16", Sprachtext(1493)},
        {"s17", Sprachtext(1494)},
        {"Roulette1", QStringLiteral("Roulette")},
        {"Abibay21", Sprachtext(1810)},
        {"Abibay11", Sprachtext(1811)},
        {"Standardnormalverteilungx1", Sprachtext(1809)},
    };
    for (const auto &[n, text] : texte)
        if (qstrcmp(n, name) == 0)
            return text;
    return QString::fromLatin1(name);
}

const TStochastikbeispiel *Zu(const char *menue)
{
    for (const TStochastikbeispiel &b : kBeispiele)
        if (b.menue && qstrcmp(b.menue, menue) == 0)
            return &b;
    return nullptr;
}

bool Vorhanden(const TStochastikbeispiel &b)
{
    const auto &gibt = Dienste().GibtBeispiel;
    return gibt && gibt(QLatin1String(b.beispiel));
}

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

// The entry of this name in the popup, or null.
QAction *Eintrag(QMenu *popup, const char *name)
{
    for (QAction *a : popup->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// A submenu of the popup; the stochastics entries stand before the distributions' submenu s3
// when that is there already.
QMenu *Untermenue(TForm1 &f, QMenu *popup, const TUntermenue &u)
{
    if (QAction *a = Eintrag(popup, u.name); a && a->menu())
        return a->menu();
    auto *m = new QMenu(Sprachtext(u.text), &f);
    m->menuAction()->setObjectName(QLatin1String(u.name));
    popup->insertMenu(Eintrag(popup, "s3"), m);
    return m;
}

// The urn examples on the page "Urne": Münzwurf, Würfel: Sechs, Asse ziehen, Augensumme (made
// but hidden, as the main window shows it), Galtonbrett, Urnenmodell, Roulette. The page has no
// room left for a group of buttons, so "Beispiele" (GroupBox62) is one button below the other
// groups whose menu holds the examples under the buttons' names.
void BaueUrnengruppe()
{
    TUrnenseite *u = Urnenseite();
    if (!u || u->Seite->findChild<QToolButton *>(QStringLiteral("GroupBox62")))
        return;
    int unten = 0;
    for (QGroupBox *g : u->Seite->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        unten = std::max(unten, g->geometry().bottom() + 1);
    auto *knopf = NeuesSteuerelement<QToolButton>(u->Seite, "GroupBox62", {4, unten + 3, 276, 24},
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
    if (!rahmen || rahmen->findChild<QWidget *>(QStringLiteral("TabSheet5")))
        return;
    auto *seite = NeuesSteuerelement<QWidget>(rahmen, "TabSheet5", {0, 24, rahmen->width(), rahmen->height() - 24});
    const std::pair<const char *, int> knoepfe[] = {
        {"SpeedButton132", 1489}, {"SpeedButton133", 1495}, {"SpeedButton134", 1490},
        {"SpeedButton135", 1496}, {"SpeedButton130", 1522}, {"SpeedButton136", 1480},
    };
    int i = 0;
    for (const auto &[name, text] : knoepfe) {
        NeuerGrafikseitenknopf(seite, name, i++, Sprachtext(text));
    }
    // The page follows the main window's page "Urne".
    if (TUrnenseite *u = Urnenseite())
        FolgeHauptseite(seite, u->Seite);
}

} // namespace

const TStochastikbeispiel *Stochastikbeispiele(int &anzahl)
{
    anzahl = int(std::size(kBeispiele));
    return kBeispiele;
}

bool LadeStochastikbeispiel(const TStochastikbeispiel &b, QObject *Sender)
{
    // The frame of the popup's wrapped entries and of the tree pages: resetGraphik while the
    // graph window is maximised.
    const bool rahmen = b.rahmen && Graphik && Graphik->isMaximized();
    const auto &lade = Dienste().LadeBeispielNamens;
    return lade && lade(QLatin1String(b.beispiel), Sender, rahmen);
}

void ErzeugeStochastikbeispiele(TForm1 &f)
{
    BaueUrnengruppe();
    if (TUrnenseite *u = Urnenseite())
        VerbindeKnoepfe(u->Seite);
    if (TBaumseite *b = Baumseite())
        VerbindeKnoepfe(b->Seite);
    if (f.findChild<QAction *>(QStringLiteral("s5")))
        return;
    auto *popup = f.findChild<QMenu *>(QStringLiteral("PopupMenu2"));
    if (!popup) {
        popup = new QMenu(&f);
        popup->setObjectName(QStringLiteral("PopupMenu2"));
    }
    auto *kopf = new QAction(Sprachtext(1386), &f);
    kopf->setObjectName(QStringLiteral("s1"));
    QFont fett = kopf->font();
    fett.setBold(true);
    kopf->setFont(fett);
    popup->insertAction(Eintrag(popup, "s3"), kopf);
    for (const TUntermenue &u : kUntermenues) {
        // Entries whose example the library does not hold are left out.
        bool etwas = false;
        for (const char *name : u.eintraege)
            if (name && Zu(name) && Vorhanden(*Zu(name)))
                etwas = true;
        if (!etwas)
            continue;
        QMenu *menue = Untermenue(f, popup, u);
        for (const char *name : u.eintraege) {
            if (!name)
                break;
            if (qstrcmp(name, "-") == 0) {
                menue->addSeparator();
                continue;
            }
            const TStochastikbeispiel *b = Zu(name);
            if (!b || !Vorhanden(*b))
                continue;
            auto *a = menue->addAction(Menuetext(name));
            a->setObjectName(QLatin1String(name));
            a->setProperty("beispiel", QLatin1String(b->beispiel));
            QObject::connect(a, &QAction::triggered, &f, [b, a] { LadeStochastikbeispiel(*b, a); });
        }
    }
}

void ErzeugeGrafikStochastikbeispiele()
{
    BaueGrafikUrnenseite();
    if (Graphik && Graphik->PageControlStochGra)
        for (const char *seite : {"TabSheet5", "TabSheet9"})
            VerbindeKnoepfe(Graphik->PageControlStochGra->findChild<QWidget *>(QLatin1String(seite)));
}
