// The "2D" and colour buttons of the input panels, the fractal copy item and the help items
// that open a tutorial page: their controls (tables below) and their handlers.
#include "windows/main_window_commands.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "shell/control_texts.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// The "2D" buttons: name, the panel that holds them and their place. The data and stochastics
// panels' "2D" buttons wait there hidden until their pages put them into their groups
// " Bearbeiten " (ErzeugeBearbeitengruppe).
struct TZweiDKnopf
{
    const char *name;
    const char *panel;
    QRect platz;
    bool sichtbar;
};
constexpr TZweiDKnopf kZweiDKnoepfe[] = {
    // At the right end of the accessory row, inside its group " Bearbeiten ".
    {"ZweiDButton", "PanelZub", {231, 18, 40, 24}, true},
    {"SpeedButton154", "PanelDaten", {0, 0, 40, 24}, false},
    {"SpeedButton183", "PanelStoch", {0, 0, 40, 24}, false},
    {"SpeedButton195", "PanelStoch", {0, 0, 40, 24}, false},
};

QAction *Menuepunkt(const QMenu *menue, const char *name)
{
    if (menue)
        for (QAction *a : menue->actions())
            if (a->objectName() == QLatin1String(name))
                return a;
    return nullptr;
}

QMenu *Untermenue(const QMenu *menue, const char *name)
{
    QAction *a = Menuepunkt(menue, name);
    return a ? a->menu() : nullptr;
}

// Per kind of launcher: its caption and the handler it shares with the function panel's twin.
// The hints are the label lists' (they name one for most launchers), so each follows the
// language.
struct TStarterbild
{
    int text;
    void (TForm1::*handler)(QObject *);
};
TStarterbild Starterbild(TStarterart art)
{
    switch (art) {
    case TStarterart::Editor:
        return {668, &TForm1::SpeedButton13Click};
    case TStarterart::Beschriftung:
        return {56, &TForm1::SpeedButton12Click};
    case TStarterart::Senkrechte:
        return {50, &TForm1::SpeedButton11Click};
    case TStarterart::Punkte:
        return {51, &TForm1::SpeedButton10Click};
    case TStarterart::Flaechen:
        return {53, &TForm1::SpeedButton9Click};
    case TStarterart::ZweiD:
        break;
    }
    return {1107, &TForm1::ZweiDButtonClick};
}

} // namespace

QToolButton *ErzeugeDialogstarter(TForm1 &f, QWidget *eltern, const TDialogstarter &s)
{
    const TStarterbild bild = Starterbild(s.art);
    if (auto *da = GibElementFallsGebaut<QToolButton>(&f, QLatin1String(s.name))) {
        da->setParent(eltern);
        da->setGeometry(s.platz);
        da->show();
        return da;
    }
    QToolButton *knopf = NeuesElement<QToolButton>(eltern, s.name, s.platz, Sprachtext(bild.text));
    const auto handler = bild.handler;
    QObject::connect(knopf, &QToolButton::clicked, &f, [&f, knopf, handler] { (f.*handler)(knopf); });
    return knopf;
}

QGroupBox *ErzeugeBearbeitengruppe(TForm1 &f, QWidget *seite, const char *name, const QRect &platz,
                                   std::span<const TDialogstarter> starter)
{
    auto *gruppe = NeuesElement<QGroupBox>(seite, name, platz, QLatin1Char(' ') + Sprachtext(55) + QLatin1Char(' '));
    for (const TDialogstarter &s : starter)
        ErzeugeDialogstarter(f, gruppe, s);
    return gruppe;
}

QMenu *GibZweiDMenue()
{
    return GibElement<QMenu>(Graphik, QStringLiteral("PopupMenu7"));
}

void ErzeugeBefehlsknoepfe(TForm1 &f)
{
    // The accessory row of the function panel with its group " Bearbeiten "; the overview
    // dialog adds its "Editor" button at the left.
    QWidget *funktionen = f.Panel1 ? static_cast<QWidget *>(f.Panel1) : &f;
    auto *zubehoer = NeuesElement<QWidget>(funktionen, QStringLiteral("PanelZub"), QRect(4, 548, 276, 50));
    auto *gruppe = NeuesElement<QGroupBox>(zubehoer, QStringLiteral("GroupBox3Zub"), QRect(0, 0, 276, 50), QStringLiteral(" Bearbeiten "));
    // "Beschriftung" right of the editor button; the row's arrangement hides it beside the
    // surface examples (OrdneZubehoerzeileAn), where the menu item "Beschriftung" stays.
    ErzeugeDialogstarter(f, gruppe, {"SpeedButton12", TStarterart::Beschriftung, {72, 18, 100, 24}});

    const QString zweiD = QStringLiteral("2D");
    for (const TZweiDKnopf &k : kZweiDKnoepfe) {
        QWidget *panel = GibElement<QWidget>(&f, QLatin1String(k.panel));
        QToolButton *knopf = NeuesElement<QToolButton>(panel ? panel : &f, k.name, k.platz, zweiD);
        SetzeHinweisText(knopf, Sprachtext(55) + QLatin1Char('|') + Sprachtext(1208));
        knopf->setVisible(k.sichtbar && panel);
        QObject::connect(knopf, &QToolButton::clicked, &f, [&f, knopf] { f.ZweiDButtonClick(knopf); });
    }

    // The colour button of the family panel, right of the parameter range.
    QWidget *schar = GibElement<QGroupBox>(&f, QStringLiteral("GroupBox67"));
    QToolButton *farbe = NeuesElement<QToolButton>(schar ? schar : &f, "SpeedButton223", {216, 64, 56, 20},
                                    Sprachtext(147));
    farbe->setVisible(schar != nullptr);
    QObject::connect(farbe, &QToolButton::clicked, &f, [&f, farbe] { f.SpeedButton137Click(farbe); });

    // F10 in the file menu: the fractal picture to the clipboard; the info tables of the
    // fractals follow it (the fractal module gives them their exports).
    if (QMenu *datei = GibElement<QMenu>(f.MainMenu, QStringLiteral("Datei1"))) {
        auto *fraktal = new QAction(Sprachtext(983), &f);
        fraktal->setObjectName(QStringLiteral("FraktalbildalsBitmap1"));
        fraktal->setShortcut(QKeySequence(Qt::Key_F10));
        f.addAction(fraktal); // the key works while the menu bar is hidden
        datei->addAction(fraktal);
        QObject::connect(fraktal, &QAction::triggered, &f, [&f, fraktal] { f.FraktalbildalsBitmap1Click(fraktal); });
        for (int i = 0; i < 3; ++i) {
            auto *tabelle = new QAction(Sprachtext(980 + i), &f);
            tabelle->setObjectName(QStringLiteral("tf%1").arg(i + 1));
            datei->addAction(tabelle);
        }
    }

    // The help menu's tutorial "Experimentieren mit Graphen", after "Inhalt"; the short
    // introduction "neu3a" of the web help has no address and stays hidden.
    QMenu *hilfe = nullptr;
    if (f.MainMenu)
        for (QAction *a : f.MainMenu->actions())
            if (a->objectName() == QLatin1String("Hilfe1"))
                hilfe = a->menu();
    if (hilfe) {
        auto *tutorial = new QAction(Sprachtext(800), &f);
        tutorial->setObjectName(QStringLiteral("AltExperimentierenmitGraphen2"));
        SetzeHinweisText(tutorial, Sprachtext(515));
        const QList<QAction *> punkte = hilfe->actions();
        const qsizetype inhalt = punkte.indexOf(Menuepunkt(hilfe, "Inhalt1Alt"));
        hilfe->insertAction(inhalt >= 0 && inhalt + 1 < punkte.size() ? punkte.at(inhalt + 1) : nullptr,
                            tutorial);
        QObject::connect(tutorial, &QAction::triggered, &f,
                         [&f, tutorial] { f.ExperimentierenmitGraphen2Click(tutorial); });
    }
    if (QMenu *webHilfe = Untermenue(f.PopupMenuHilfe, "Inhalt1")) {
        auto *einfuehrung = new QAction(QStringLiteral("Word-Datei: Kurze Einführung"), &f);
        einfuehrung->setObjectName(QStringLiteral("neu3a"));
        einfuehrung->setVisible(false);
        webHilfe->addAction(einfuehrung);
        QObject::connect(einfuehrung, &QAction::triggered, &f,
                         [&f, einfuehrung] { f.neu3aClick(einfuehrung); });
    }
}

void PasseZweiDKnoepfeAn(TForm1 &f)
{
    if (auto *knopf = GibElement<QToolButton>(&f, QStringLiteral("ZweiDButton")))
        knopf->setVisible(GibZweiDMenue() != nullptr);
}

void TForm1::ZweiDButtonClick(QObject *Sender)
{
    auto *knopf = qobject_cast<QToolButton *>(Sender);
    QMenu *menue = GibZweiDMenue();
    if (!knopf || !menue)
        return;
    // The points have their own button beside these.
    if (QAction *punkte = Menuepunkt(menue, "Punkte1"))
        punkte->setVisible(false);
    OeffneMenueknopf(knopf, menue, true);
}

// Picks the colour of the current function, as the colour button does.
void TForm1::SpeedButton137Click(QObject *Sender)
{
    BFarbeClick(Sender);
}

// Switches to the fractals and copies the fractal picture as a bitmap.
void TForm1::FraktalbildalsBitmap1Click(QObject *)
{
    BetreteModul(mFraktale);
    Rufe(Dienste().Graphik_Button1Click);
}

void TForm1::neu3aClick(QObject *Sender)
{
    // Only a menu item that carries an address opens it.
    if (auto *punkt = qobject_cast<QAction *>(Sender); punkt && !GibHinweisText(punkt).isEmpty())
        OeffneWebAdresse(GibHinweisText(punkt));
}

// Opens the web page the menu item carries, as the help contents item does.
void TForm1::ExperimentierenmitGraphen2Click(QObject *Sender)
{
    Inhalt1Click(Sender);
}
