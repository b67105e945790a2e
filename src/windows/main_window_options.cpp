// The main window's options, help links and exit: the settings and help popup menus (shared
// with the main menu), the option buttons, the help buttons of the input panels and the close
// handler. Every option handler mirrors its new state into all controls that show it, writes
// it into the settings record and saves the record at once.
#include "windows/main_window.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"

#include "document/module_numbers.h"
#include "platform/core/numbers.h"
#include "shell/confirm_dialogs.h"
#include "shell/control_texts.h"
#include "shell/file_association.h"
#include "shell/help_link.h"
#include "shell/program_start.h"
#include "shell/settings_dialog.h"
#include "shell/settings_record.h"
#include "platform/window_frame.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

// Sets the down state of the named buttons of a window; a change made here runs no handler.
void SetzeUnten(QWidget *fenster, std::initializer_list<const char *> namen, bool unten)
{
    for (const char *name : namen)
        if (QAbstractButton *knopf = GibElement<QAbstractButton>(fenster, name)) {
            knopf->setCheckable(true);
            knopf->setChecked(unten);
        }
}

bool IstUnten(QWidget *fenster, const char *name)
{
    const QAbstractButton *knopf = GibElement<QAbstractButton>(fenster, name);
    return knopf && knopf->isChecked();
}

void SetzeBeschriftung(QWidget *fenster, const char *name, const QString &text)
{
    if (QWidget *element = GibElement<QWidget>(fenster, name))
        SetzeSichtbarenText(element, text);
}

QAction *NeueAktion(QWidget *besitzer, const char *name, const char *text, bool pruefbar)
{
    auto *aktion = new QAction(QString::fromUtf8(text), besitzer);
    aktion->setObjectName(QLatin1String(name));
    aktion->setCheckable(pruefbar);
    return aktion;
}

// The rows of the help menu's "Web-Hilfe" submenu, in menu order, with their German start
// captions: section headings, the items (each opens the address in its hint) and the
// installation group. The labelling replaces the captions in the chosen language, except "A-Z"
// and "FAQ", which are the same in every language.
struct TWebHilfe
{
    enum Art { Kopf, Eintrag, Gruppe, Ende };
    Art art;
    const char *name, *text;
};
constexpr TWebHilfe kWebHilfe[] = {
    {TWebHilfe::Kopf, "Ü1", "Web-Hilfe"},
    {TWebHilfe::Eintrag, "H1", "Inhalt"},
    {TWebHilfe::Eintrag, "H2", "A-Z"},
    {TWebHilfe::Eintrag, "H3", "FAQ"},
    {TWebHilfe::Gruppe, "F13", "Installation von Schulmathe"},
    {TWebHilfe::Eintrag, "InstWin", "Installation unter Windows"},
    {TWebHilfe::Eintrag, "InstMac", "Installation unter macOS"},
    {TWebHilfe::Eintrag, "InstLin", "Installation unter Linux"},
    {TWebHilfe::Ende, "", ""},
    {TWebHilfe::Kopf, "Ü2", "Funktionen"},
    {TWebHilfe::Eintrag, "F4", "Funktionsgleichung erstellen"},
    {TWebHilfe::Eintrag, "F5", "Formel erstellen"},
    {TWebHilfe::Kopf, "Ü3", "Stochastik"},
    {TWebHilfe::Eintrag, "F14", "Bäume"},
    {TWebHilfe::Eintrag, "F6", "Normalverteilung"},
    {TWebHilfe::Eintrag, "F7", "Binomialverteilung"},
    {TWebHilfe::Eintrag, "F8", "Testen von Hypothesen"},
    {TWebHilfe::Kopf, "Ü4", "Daten"},
    {TWebHilfe::Eintrag, "F9", "Regression"},
    {TWebHilfe::Eintrag, "F10", "Säulendiagramm"},
    {TWebHilfe::Kopf, "Ü5", "Geometrie"},
    {TWebHilfe::Eintrag, "G11", "Einführung - Interaktiv zeichnen"},
    {TWebHilfe::Eintrag, "G12", "3D-Geometrie - Zeichenfläche"},
};

// The main menu's help menu "Hilfe1": each item stands for an item of the help popup and runs
// what that one runs (the labelling captions both; "AltNeu3" keeps the German caption, as it
// shows only in German). An empty pair is a separator.
constexpr std::pair<const char *, const char *> kHilfeZwillinge[] = {
    {"Inhalt1Alt", "Inhalt1"}, {"AltSuchen1", "Suchen1"},   {"AltNeu3", "Neu3"},
    {"", ""},                  {"AltKopieren1", "Kopieren1"}, {"Altastensteuerung1", "astensteuerung1"},
    {"AltHotkeys2", "Hotkeys2"}, {"Alteber1", "ber1"},     {"AltEndungen1", "Endungen1"},
    {"AltTotalreset", "Totalreset"},
};

// Items that open the address in their hint (written by the labelling).
constexpr const char *kWeitereVerweise[] = {"Suchen1", "Video1LineareFunktion1", "Video2ZweiteFunktion1", "Neu3"};

} // namespace

void TForm1::ErzeugeOptionen()
{
    // Buttons of the main window.
    struct TKnopf {
        QToolButton *TForm1::*feld;
        const char *name;
        const char *eltern;
        QRect platz;
        const char *text;
        bool pruefbar;
    };
    const TKnopf knoepfe[] = {
        {&TForm1::EinstButton, "EinstButton", "CoolBar1", {0, 30, 70, 22}, "Einstellungen", false},
        {&TForm1::SpeedButtonHilfe, "SpeedButtonHilfe", "CoolBar1", {72, 30, 50, 22}, "Hilfe", false},
        {&TForm1::SoundButton, "SoundButton", "CoolBar1", {124, 30, 28, 22}, "Sound", true},
        {&TForm1::GroesserButton, "GroesserButton", "CoolBar1", {184, 30, 48, 22}, "100%", true},
        {&TForm1::SpeedButtonyoutube, "SpeedButtonyoutube", "Panel1", {224, 76, 56, 20}, "Hilfe", false},
        {&TForm1::SpeedButton155, "SpeedButton155", "PanelDaten", {236, 54, 40, 20}, "Hilfe", false},
    };
    for (const TKnopf &k : knoepfe) {
        QWidget *eltern = k.eltern ? GibElement<QWidget>(this, QLatin1String(k.eltern)) : nullptr;
        auto *knopf = new QToolButton(eltern ? eltern : this);
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setGeometry(k.platz);
        knopf->setText(QString::fromUtf8(k.text));
        knopf->setCheckable(k.pruefbar);
        this->*k.feld = knopf;
    }
    connect(EinstButton, &QToolButton::clicked, this, [this] { EinstButtonclick(EinstButton); });
    connect(SpeedButtonHilfe, &QToolButton::clicked, this, [this] { SpeedButtonHilfeClick(SpeedButtonHilfe); });
    connect(SoundButton, &QToolButton::clicked, this, [this] { SoundButtonClick(SoundButton); });
    connect(GroesserButton, &QToolButton::clicked, this, [this] { GroesserButtonClick(GroesserButton); });
    connect(SpeedButtonyoutube, &QToolButton::clicked, this, [this] { SpeedButtonyoutubeClick(SpeedButtonyoutube); });
    connect(SpeedButton155, &QToolButton::clicked, this, [this] { SpeedButton155Click(SpeedButton155); });

    // The settings popup; its items are shared with the main menu.
    BeDi = NeueAktion(this, "BeDi", "Beenden-Dialog verbergen", true);
    Touch1 = NeueAktion(this, "Touch1", "Touchmodus", true);
    Geodreieck1 = NeueAktion(this, "Geodreieck1", "Geodreieck", true);
    Interaktiv1 = NeueAktion(this, "Interaktiv1", "Interaktiv", true);
    EigeneVorlagefrStartundReset1 = NeueAktion(this, "EigeneVorlagefrStartundReset1",
                                               "Eigene Vorlage für Start und Reset verwenden...", true);
    ransparenzderZubehrfenster1 = NeueAktion(this, "ransparenzderZubehrfenster1",
                                             "Transparenz der Zubehörfenster", false);
    Geodreieck1->setVisible(false);
    Interaktiv1->setVisible(false);
    Geodreieck1->setChecked(true);

    PopupMenuEinstell = new QMenu(this);
    PopupMenuEinstell->setObjectName(QStringLiteral("PopupMenuEinstell"));
    QMenu *masseinheit = PopupMenuEinstell->addMenu(QStringLiteral("Maßeinheit"));
    masseinheit->menuAction()->setObjectName(QStringLiteral("Maeinheit1"));
    masseinheit->addActions({cm, inch});
    PopupMenuEinstell->addActions({ransparenzderZubehrfenster1, Sound1, Anzeige1, Touch1,
                                   EigeneVorlagefrStartundReset1, ProStart, BeDi, Grafikfenster1,
                                   Geodreieck1, Interaktiv1});
    Einstellungen1->addActions({ransparenzderZubehrfenster1, EigeneVorlagefrStartundReset1, BeDi, Geodreieck1});
    RichtePraesentationEin(*this);

    // The help popup, also the main menu's help menu.
    PopupMenuHilfe = new QMenu(QStringLiteral("Hilfe"), this);
    PopupMenuHilfe->setObjectName(QStringLiteral("PopupMenuHilfe"));
    QMenu *webHilfe = PopupMenuHilfe->addMenu(QStringLiteral("Web-Hilfe"));
    Inhalt1 = webHilfe->menuAction();
    Inhalt1->setObjectName(QStringLiteral("Inhalt1"));
    for (QMenu *ziel = webHilfe; const TWebHilfe &h : kWebHilfe) {
        switch (h.art) {
        case TWebHilfe::Kopf:
            ziel->addSection(QString::fromUtf8(h.text))->setObjectName(QString::fromUtf8(h.name));
            break;
        case TWebHilfe::Eintrag:
            ziel->addAction(NeueAktion(this, h.name, h.text, false));
            break;
        case TWebHilfe::Gruppe:
            ziel = ziel->addMenu(QString::fromUtf8(h.text));
            ziel->menuAction()->setObjectName(QLatin1String(h.name));
            break;
        case TWebHilfe::Ende:
            ziel = webHilfe;
            break;
        }
    }
    PopupMenuHilfe->addAction(NeueAktion(this, "Suchen1", "Download", false));
    QMenu *videos = PopupMenuHilfe->addMenu(QStringLiteral("Videotutorial"));
    videos->menuAction()->setObjectName(QStringLiteral("Videotutorial1"));
    videos->addAction(NeueAktion(this, "Video1LineareFunktion1", "Video 1: Lineare Funktion", false));
    videos->addAction(NeueAktion(this, "Video2ZweiteFunktion1", "Video 2: Quadratische Funktion", false));
    PopupMenuHilfe->addAction(NeueAktion(this, "Neu3", "Neu in Version 12", false));
    PopupMenuHilfe->addSeparator();
    PopupMenuHilfe->addAction(NeueAktion(this, "Kopieren1", "Hotkeys - Kopieren", false));
    PopupMenuHilfe->addAction(NeueAktion(this, "astensteuerung1", "Tastensteuerung", false));
    PopupMenuHilfe->addAction(NeueAktion(this, "Hotkeys2", "Hotkeys", false));
    PopupMenuHilfe->addAction(NeueAktion(this, "Update1", "Update", false));
    PopupMenuHilfe->addAction(NeueAktion(this, "Endungen1", "Nur Schulmathe-Dateiendungen registrieren", false));
    PopupMenuHilfe->addAction(NeueAktion(this, "ber1", "Info...", false));
    Totalreset = NeueAktion(this, "Totalreset", "Problemhilfe: Totalreset und beenden", false);
    PopupMenuHilfe->addAction(Totalreset);
    auto *hilfe1 = new QMenu(QStringLiteral("Hilfe"), this);
    MainMenu->addMenu(hilfe1);
    hilfe1->menuAction()->setObjectName(QStringLiteral("Hilfe1"));
    for (const auto &[name, zwilling] : kHilfeZwillinge) {
        if (!*name) {
            hilfe1->addSeparator();
            continue;
        }
        QAction *original = GibElement<QAction>(this, QLatin1String(zwilling));
        QAction *aktion = NeueAktion(this, name, "", false);
        aktion->setText(original->text());
        hilfe1->addAction(aktion);
        connect(aktion, &QAction::triggered, original, &QAction::trigger);
    }
    // "Web-Hilfe" shows its key; the key handler serves F1 in both windows.
    if (QAction *web = GibElement<QAction>(this, QStringLiteral("Inhalt1Alt"))) {
        web->setShortcut(QKeySequence(Qt::Key_F1));
        web->setShortcutContext(Qt::WidgetShortcut);
    }

    // Handlers. Checkable items decide by their state before the click, so the action's own
    // toggle is undone first.
    const auto verbinde = [this](QAction *aktion, void (TForm1::*handler)(QObject *)) {
        connect(aktion, &QAction::triggered, this, [this, aktion, handler](bool an) {
            if (aktion->isCheckable())
                aktion->setChecked(!an);
            (this->*handler)(aktion);
        });
    };
    verbinde(Sound1, &TForm1::Sound1Click);
    verbinde(Anzeige1, &TForm1::Anzeige1Click);
    verbinde(Touch1, &TForm1::Touch1Click);
    verbinde(ransparenzderZubehrfenster1, &TForm1::ransparenzderZubehrfenster1Click);
    verbinde(cm, &TForm1::cmClick);
    verbinde(inch, &TForm1::cmClick);
    verbinde(ProStart, &TForm1::ProStartClick);
    verbinde(BeDi, &TForm1::BeDiClick);
    verbinde(Geodreieck1, &TForm1::Geodreieck1Click);
    verbinde(Interaktiv1, &TForm1::Interaktiv1Click);
    verbinde(EigeneVorlagefrStartundReset1, &TForm1::EigeneVorlagefrStartundReset1Click);
    verbinde(GibElement<QAction>(this, QStringLiteral("Kopieren1")), &TForm1::Kopieren1Click);
    verbinde(GibElement<QAction>(this, QStringLiteral("astensteuerung1")), &TForm1::Altastensteuerung1Click);
    verbinde(GibElement<QAction>(this, QStringLiteral("Hotkeys2")), &TForm1::Hotkeys2Click);
    verbinde(GibElement<QAction>(this, QStringLiteral("Update1")), &TForm1::Update1Click);
    verbinde(GibElement<QAction>(this, QStringLiteral("ber1")), &TForm1::ber1Click);
    verbinde(GibElement<QAction>(this, QStringLiteral("Endungen1")), &TForm1::Endungen1Click);
    verbinde(Totalreset, &TForm1::TotalresetClick);
    for (const TWebHilfe &h : kWebHilfe)
        if (h.art == TWebHilfe::Eintrag)
            verbinde(GibElement<QAction>(this, QLatin1String(h.name)), &TForm1::Inhalt1Click);
    verbinde(Inhalt1, &TForm1::Inhalt1Click);
    for (const char *name : kWeitereVerweise)
        verbinde(GibElement<QAction>(this, QLatin1String(name)), &TForm1::Inhalt1Click);
}

void TForm1::ErzeugeMenueleistenzwillinge()
{
    // The settings popup's items leave the bar; the bar's own twins follow the language menu.
    for (QAction *geteilt : {cm, inch, Anzeige1, ProStart, Sound1, ransparenzderZubehrfenster1,
                             EigeneVorlagefrStartundReset1, BeDi, Sprechblasenhilfe1})
        Einstellungen1->removeAction(geteilt);
    QAction *sprache = GibElementFallsGebaut<QAction>(MainMenu, QStringLiteral("AltSprache1"));
    const QList<QAction *> punkte = Einstellungen1->actions();
    const int nach = punkte.indexOf(sprache);
    QAction *vor = nach >= 0 && nach + 1 < punkte.size() ? punkte[nach + 1] : nullptr;
    auto *masseinheit = new QMenu(QStringLiteral("Maßeinheit"), this);
    masseinheit->menuAction()->setObjectName(QStringLiteral("AltMaeinheit1"));
    masseinheit->addActions({cm, inch});
    Einstellungen1->insertMenu(vor, masseinheit);
    static const std::pair<const char *, QAction *TForm1::*> kZwillinge[] = {
        {"AltransparenzderZubehrfenster1", &TForm1::ransparenzderZubehrfenster1},
        {"AltSprechblasenhilfe1", &TForm1::Sprechblasenhilfe1},
        {"AltSound1", &TForm1::Sound1},
        {"AltAnzeige1", &TForm1::Anzeige1},
        {"AltEigeneVorlagefrStartundReset", &TForm1::EigeneVorlagefrStartundReset1},
        {"AltProStart", &TForm1::ProStart},
        {"AltBeDi", &TForm1::BeDi},
    };
    for (const auto &[name, feld] : kZwillinge) {
        QAction *original = this->*feld;
        auto *zwilling = new QAction(original->text(), this);
        zwilling->setObjectName(QLatin1String(name));
        zwilling->setCheckable(original->isCheckable());
        zwilling->setChecked(original->isChecked());
        Einstellungen1->insertAction(vor, zwilling);
        // A click runs the twin's handler; the check mark is always the twin's.
        connect(zwilling, &QAction::triggered, original, [zwilling, original] {
            zwilling->setChecked(original->isChecked());
            original->trigger();
            zwilling->setChecked(original->isChecked());
        });
        connect(original, &QAction::toggled, zwilling, &QAction::setChecked);
    }
}

void TForm1::WendeOptionenAn()
{
    const TMenueHakenLauf haken;
    const bool tonAus = Einstellungen.TonAus;
    SetzeMenueHaken({"Sound1", "AltSound1"}, !tonAus);
    SetzeUnten(this, {"SoundButton"}, tonAus);
    SetzeUnten(Graphik, {"SoundButton", "soundbutton2"}, tonAus);

    const bool gross = Einstellungen.GrafikGross == 1;
    SetzeMenueHaken({"Anzeige1", "AltAnzeige1"}, gross);
    SetzeUnten(this, {"GroesserButton"}, gross);
    SetzeUnten(Graphik, {"GroesserButton", "GroesserButton2"}, gross);

    const bool zoll = Round(Einstellungen.Masseinheit) == 2;
    SetzeMenueHaken({"cm", "Altcm"}, !zoll);
    SetzeMenueHaken({"inch", "AltInch"}, zoll);

    SetzeMenueHaken({"Touch1"}, Einstellungen.TouchModus == 1);
    SetzeUnten(Graphik, {"TouchSpeed", "TouchSpeed2"}, Einstellungen.TouchModus == 1);
    SetzeMenueHaken({"BeDi", "AltBeDi"}, Einstellungen.OhneBeendenDialog);
    SetzeMenueHaken({"ProStart", "AltProStart"}, Einstellungen.Weiterarbeiten);
    SetzeMenueHaken({"EigeneVorlagefrStartundReset1", "AltEigeneVorlagefrStartundReset"},
                    Einstellungen.EigeneVorlage);
    SetzeMenueHaken({"Geodreieck1"}, !Einstellungen.GeodreieckAus);
    // The exit dialog still ignores its check boxes during start-up.
    if (BestaetigungDlg2 && BestaetigungDlg2->gestartet) {
        BestaetigungDlg2->CheckBox1->setChecked(Einstellungen.Weiterarbeiten);
        BestaetigungDlg2->CheckBox2->setChecked(Einstellungen.OhneBeendenDialog);
    }
    if (EinstellDlg) {
        const QSignalBlocker stumm(EinstellDlg->CheckBox2);
        EinstellDlg->CheckBox2->setChecked(Einstellungen.EigeneVorlage);
    }
}

void TForm1::SpeichereEinstellung()
{
    ::SpeichereEinstellung();
}

// Switches the sound on or off, sets the sound buttons to match and saves the setting.
void TForm1::Sound1Click(QObject *)
{
    const bool an = !Sound1->isChecked();
    SetzeMenueHaken({"Sound1", "AltSound1"}, an);
    SetzeUnten(Graphik, {"SoundButton", "soundbutton2"}, !an);
    SetzeUnten(this, {"SoundButton"}, !an);
    Einstellungen.TonAus = !an;
    SpeichereEinstellung();
}

void TForm1::SoundButtonClick(QObject *)
{
    const bool aus = SoundButton->isChecked();
    SetzeMenueHaken({"Sound1", "AltSound1"}, !aus);
    SetzeUnten(Graphik, {"SoundButton", "soundbutton2"}, aus);
    Einstellungen.TonAus = aus;
    SpeichereEinstellung();
}

// Switches the enlarged display of the graph on or off, with its buttons, and saves it.
void TForm1::Anzeige1Click(QObject *)
{
    const bool gross = !IstUnten(Graphik, "GroesserButton");
    SetzeMenueHaken({"Anzeige1", "AltAnzeige1"}, gross);
    SetzeUnten(Graphik, {"GroesserButton", "GroesserButton2"}, gross);
    SetzeUnten(this, {"GroesserButton"}, gross);
    Einstellungen.GrafikGross = gross ? 1 : 0;
    SpeichereEinstellung();
    Vergroessere(gross);
}

void TForm1::GroesserButtonClick(QObject *)
{
    const bool gross = GroesserButton->isChecked();
    SetzeMenueHaken({"Anzeige1", "AltAnzeige1"}, gross);
    SetzeUnten(Graphik, {"GroesserButton", "GroesserButton2"}, gross);
    Einstellungen.GrafikGross = gross ? 1 : 0;
    SpeichereEinstellung();
    Vergroessere(gross);
}

void TForm1::SetzeTouchHinweis(bool touch)
{
    for (QWidget *fenster : {static_cast<QWidget *>(this), GibFormular(QStringLiteral("BaumDesigner"))})
        SetzeBeschriftung(fenster, "Label152", Sprachtext(touch ? 1868 : 1651));
}

// Switches touch operation on or off and sets the touch buttons and their tips to match.
void TForm1::Touch1Click(QObject *)
{
    const bool an = !Touch1->isChecked();
    Touch1->setChecked(an);
    SetzeUnten(Graphik, {"TouchSpeed", "TouchSpeed2"}, an);
    const QString hinweis = Sprachtext(1856) + QLatin1Char('|') + Sprachtext(an ? 1857 : 1858);
    for (const char *name : {"TouchSpeed", "TouchSpeed2"})
        if (QWidget *knopf = GibElement<QWidget>(Graphik, name))
            SetzeHinweisText(knopf, hinweis);
    SetzeTouchHinweis(an);
    if (QWidget *panel = GibElement<QWidget>(Graphik, "PanelTouch")) {
        const int modul = TabSet1 ? TabSet1->currentIndex() : 0;
        const bool werkzeugFrei = Modusnummer != mdKeiner && Modusnummer != mdFlaechenassistent
            && Modusnummer != mdKoerperassistent;
        panel->setVisible(an && werkzeugFrei
                          && (modul == mFunktionen || modul == mStochastik || modul == mGeometrie
                              || modul == m3DGeometrie));
    }
    Einstellungen.TouchModus = an ? 1 : -1;
    SpeichereEinstellung();
}

void TForm1::ransparenzderZubehrfenster1Click(QObject *)
{
    if (Einstellungen.Deckkraft == 0)
        Einstellungen.Deckkraft = 240;
    QWidget *dialog = GibFormular(QStringLiteral("TransparDlg"));
    auto *fenster = qobject_cast<QDialog *>(dialog);
    if (!fenster)
        return;
    if (QSlider *regler = GibElement<QSlider>(fenster, "TrackBar2"))
        regler->setValue((Einstellungen.Deckkraft - 130) / 5);
    SetzeTransparenz(fenster, Einstellungen.Deckkraft & 0xFF);
    fenster->exec();
}

void TForm1::cmClick(QObject *Sender)
{
    const QString name = Sender ? Sender->objectName() : QString();
    const bool zoll = name == QLatin1String("inch") || name == QLatin1String("AltInch");
    SetzeMenueHaken({"cm", "Altcm"}, !zoll);
    SetzeMenueHaken({"inch", "AltInch"}, zoll);
    if (Graphik)
        Graphik->zollfaktor = zoll ? 1.27 : 1.0;
    SetzeBeschriftung(Graphik, "cm1", zoll ? QStringLiteral("in  ") : QStringLiteral("cm"));
    SetzeBeschriftung(Graphik, "cm2", zoll ? QStringLiteral("in  ") : QStringLiteral("cm"));
    SetzeBeschriftung(Graphik, "cm3", zoll ? QStringLiteral("1 inch") : QStringLiteral("1 cm"));
    const QString kurz = zoll ? QStringLiteral("in") : QStringLiteral("cm");
    SetzeBeschriftung(this, "Label265", kurz);
    SetzeBeschriftung(GibFormular(QStringLiteral("SplineDlg")), "Label265", kurz);
    Einstellungen.Masseinheit = zoll ? 2.0 : 1.0;
    SpeichereEinstellung();
    if (Graphik)
        Graphik->GraphikResize(this);
}

void TForm1::ProStartClick(QObject *)
{
    const bool an = !ProStart->isChecked();
    SetzeMenueHaken({"ProStart", "AltProStart"}, an);
    if (BestaetigungDlg2)
        BestaetigungDlg2->CheckBox1->setChecked(an);
    Einstellungen.Weiterarbeiten = an;
    if (an && EinstellDlg)
        EinstellDlg->BitBtn1Click();
    if (EinstellDlg)
        EinstellDlg->OKBtnClick();
    else
        SpeichereEinstellung();
}

void TForm1::BeDiClick(QObject *)
{
    const bool an = !BeDi->isChecked();
    SetzeMenueHaken({"BeDi", "AltBeDi"}, an);
    if (BestaetigungDlg2)
        BestaetigungDlg2->CheckBox2->setChecked(an);
    Einstellungen.OhneBeendenDialog = an;
    SpeichereEinstellung();
}

// Shows or hides the set square in the graph and saves the setting.
void TForm1::Geodreieck1Click(QObject *)
{
    const bool zeigen = !Geodreieck1->isChecked();
    Geodreieck1->setChecked(zeigen);
    SetzeUnten(Graphik, {"GeoButton"}, !zeigen);
    if (Graphik)
        Graphik->Geodreieckein = zeigen;
    Einstellungen.GeodreieckAus = !zeigen;
    SpeichereEinstellung();
    if (Graphik)
        Graphik->GraphikResize(this);
}

// Switches interactive mode on or off together with the graph window's box.
void TForm1::Interaktiv1Click(QObject *)
{
    const bool an = !Interaktiv1->isChecked();
    Interaktiv1->setChecked(an);
    if (Graphik && Graphik->InteraktivBox)
        Graphik->InteraktivBox->setChecked(an);
}

// Opens the settings dialog for the own template used at start and reset.
void TForm1::EigeneVorlagefrStartundReset1Click(QObject *)
{
    if (!EinstellDlg)
        return;
    EinstellDlg->CheckFile();
    EinstellDlg->exec();
}

namespace {

// Pops a menu up below a toolbar button, the button shown pressed meanwhile.
void ZeigeMenueUnter(QToolButton *knopf, QMenu *menue)
{
    if (!knopf || !menue)
        return;
    knopf->setDown(true);
    menue->exec(knopf->mapToGlobal(QPoint(0, knopf->height())));
    knopf->setDown(false);
    VerarbeiteNachrichten();
}

// Shows a tool window by its reference name when it is hidden.
void ZeigeWennVerborgen(const char *name)
{
    if (QWidget *fenster = GibFormular(QLatin1String(name)); fenster && !fenster->isVisible())
        fenster->show();
}

} // namespace

void TForm1::EinstButtonclick(QObject *)
{
    ZeigeMenueUnter(EinstButton, PopupMenuEinstell);
}

void TForm1::SpeedButtonHilfeClick(QObject *)
{
    ZeigeMenueUnter(SpeedButtonHilfe, PopupMenuHilfe);
}

// Shows the list of shortcut keys.
void TForm1::Hotkeys2Click(QObject *)
{
    ZeigeWennVerborgen("HotkeyDlg");
}

// Shows the tips window.
void TForm1::Kopieren1Click(QObject *)
{
    ZeigeWennVerborgen("TippsDlg");
}

// Shows the dialog of the Alt key control.
void TForm1::Altastensteuerung1Click(QObject *)
{
    ZeigeWennVerborgen("TastenDlg");
}

// Shows or closes the update notice.
void TForm1::Update1Click(QObject *)
{
    QWidget *fenster = GibFormular(QStringLiteral("UpdateDlg"));
    if (!fenster)
        return;
    if (fenster->isVisible()) {
        fenster->close();
        return;
    }
    // Centred on the main window, inside the work area.
    ZentriereRahmen(fenster, GibRahmenrechteck(this), GibArbeitsflaeche(this));
    fenster->show();
}

void TForm1::ber1Click(QObject *)
{
    if (QDialog *info = qobject_cast<QDialog *>(GibFormular(QStringLiteral("AboutBox"))))
        info->exec();
}

// After a confirmation, links the document file endings to this program and reports the result.
void TForm1::Endungen1Click(QObject *)
{
    if (FrageBestaetigung(Sprachtext(163)) != ModalJa)
        return;
    const TZuordnungsErgebnis ergebnis =
        RegistriereEndungen(ZuordnungsOrdner(), Sprachtext(178), Sprachtext(179),
                            QCoreApplication::applicationFilePath());
    // No administrator rights are involved here: a failure names what could not be written.
    ZeigeInfo(Sprachtext(757), ergebnis.erfolg ? Sprachtext(180) : ergebnis.fehler);
}

void TForm1::TotalresetClick(QObject *)
{
    // The graph window's total reset asks first and acts only on "Ja".
    if (Graphik)
        Graphik->otalresetundbeenden1Click(this);
}

// A help menu item: opens the web page the item carries.
void TForm1::Inhalt1Click(QObject *Sender)
{
    if (auto *aktion = qobject_cast<QAction *>(Sender))
        OeffneWebAdresse(aktion->toolTip());
}

void TForm1::SpeedButtonyoutubeClick(QObject *)
{
    // The last kind button that is down, in this order, chooses the page.
    const std::pair<const char *, const char *> seiten[] = {
        {"ks", "/fs.html"}, {"kb", "/fe4.html"}, {"kp", "/fe5.html"},
        {"kps", "/fe5.html"}, {"ksid4", "/fe6.html"}, {"ksid5", "/fs.html"},
    };
    QString seite;
    for (const auto &[knopf, pfad] : seiten)
        if (IstUnten(this, knopf))
            seite = QLatin1String(pfad);
    SpeedButtonyoutube->setToolTip(Sprachtext(521) + seite);
    OeffneSpeedButtonHinweis(SpeedButtonyoutube);
    SetzeHinweisText(SpeedButtonyoutube, Sprachtext(61));
}

// Opens the help page of the data module.
void TForm1::SpeedButton155Click(QObject *)
{
    SpeedButton155->setToolTip(Sprachtext(521) + QStringLiteral("/dat3.html"));
    OeffneSpeedButtonHinweis(SpeedButton155);
    SpeedButton155->setToolTip(QString());
}

bool TForm1::FormClose()
{
    // Stop the animations.
    HalteRaumdrehungAn();
    stopptimer3();
    const auto schliesse = [](const char *name) {
        if (QWidget *fenster = GibFormular(QLatin1String(name)); fenster && fenster->isVisible())
            fenster->close();
    };
    schliesse("LjapDlg");

    if (Einstellungen.OhneBeendenDialog) {
        // Quit without asking; write the resume document when asked for.
        schliesse("KoerperW");
        schliesse("FlaechenW");
        if (ProStart->isChecked() && EinstellDlg)
            EinstellDlg->BitBtn1Click();
    } else if (BeendenBestaetigt) {
        // The exit dialog has confirmed and closed the window itself.
        return true;
    } else {
        if (!BestaetigungDlg2)
            return true;
        BestaetigungDlg2->Label1->setText(Sprachtext(294));
        BestaetigungDlg2->gestartet = false;
        if (BestaetigungDlg2->exec() != ModalJa)
            return false;
        schliesse("KoerperW");
        schliesse("FlaechenW");
    }
    // End the program.
    stop = true;
    hide();
    if (QWidget *wertetabelle = GibFormular(QStringLiteral("Form2")))
        wertetabelle->hide();
    if (Graphik)
        Graphik->hide();
    return true;
}
