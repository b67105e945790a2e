// The main menu "Beispiele": its groups and items as a table. The captions are set by the
// labelling from the label lists (resources/labels/menus.txt, MainMenu1 > Beispiele2); the
// texts here are the German start captions. Which example an item loads is said by the
// example data ("menue" lines).
#include "shell/text_table.h"
#include "windows/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

struct TMenuegruppe
{
    const char *name; // objectName of the group's menu action
    int text;         // text-table entry of its caption
    struct TEintrag
    {
        const char *name; // objectName of the item
        int text;         // text-table entry of its caption
        const char *anhang = "";
    };
    std::initializer_list<TEintrag> eintraege;
};

// The function graph examples in the order of their gallery numbers 1 to 16.
const TMenuegruppe kGruppen[] = {
    {"Verschiedene1", 119,
     {{"VerschiedeneGeraden1", 1071}, {"GeradeundSenkrechte1", 1072},
      {"Geradensteigung1", 22}, {"LinearesGleichungssystem1", 1073}}},
    {"Parabeln2", 120,
     {{"angente2", 23}, {"QuadratischeParabeln1", 1074}, {"QuadratischeGleichungI1", 1075, " I"},
      {"QuadratischeGleichung21", 1075, " II"}}},
    {"Potenzfunktionen3", 121,
     {{"natrlicheExponenten1", 1076}, {"ganzzahligenegativeExponenten1", 1077},
      {"rationaleExponenten1", 1078}}},
    {"ExponentialundLogarithmusfunktionen1", 1079,
     {{"Exponentialfunktionen1", 99}, {"Logarithmusfunktionen1", 1081},
      {"Umkehrfunktion1", 1078}}},
    {"W1", 108, {{"SinusundKosinusfunktion1", 1082}, {"Verschobenundgestreckt1", 1083}}},
};

} // namespace

void ErzeugeBeispielmenueleiste(TForm1 &f)
{
    if (!f.MainMenu || f.findChild<QMenu *>(QStringLiteral("BeispieleMenue")))
        return;
    auto *beispiele = new QMenu(Sprachtext(20), &f);
    beispiele->setObjectName(QStringLiteral("BeispieleMenue"));
    beispiele->menuAction()->setObjectName(QStringLiteral("Beispiele2"));
    // Before "Einstellungen" where that menu is in the bar.
    QAction *vor = f.Einstellungen1 ? f.Einstellungen1->menuAction() : nullptr;
    if (vor && f.MainMenu->actions().contains(vor))
        f.MainMenu->insertMenu(vor, beispiele);
    else
        f.MainMenu->addMenu(beispiele);
    for (const TMenuegruppe &g : kGruppen) {
        auto *gruppe = new QMenu(Sprachtext(g.text), &f);
        gruppe->menuAction()->setObjectName(QLatin1String(g.name));
        beispiele->addMenu(gruppe);
        for (const auto &e : g.eintraege) {
            auto *a = new QAction(Sprachtext(e.text) + QLatin1String(e.anhang), &f);
            a->setObjectName(QLatin1String(e.name));
            gruppe->addAction(a);
        }
    }
    // The quadratic function's button of the family panel's example box; the box belongs to
    // the formula panel, so the button stays hidden until that panel places it.
    if (!f.findChild<QToolButton *>(QStringLiteral("SpeedButton164"))) {
        auto *knopf = new QToolButton(&f);
        knopf->setObjectName(QStringLiteral("SpeedButton164"));
        knopf->setText(Sprachtext(1982) + QLatin1Char(' ') + Sprachtext(1985));
        knopf->hide();
    }
}
