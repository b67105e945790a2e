// The graph window's file menu, its toolbar strip of the presentation layout and the sound and
// touch buttons of its left strip.
#include "windows/graph_window.h"

#include "platform/pending_messages.h"
#include "platform/window_filter.h"
#include "platform/control_lookup.h"

#include "platform/glyphs.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "shell/control_texts.h"
#include "windows/example_popup.h"
#include "windows/main_window.h"
#include "windows/row_settings.h"
#include "windows/menu_style.h"
#include "windows/module.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include <vector>

namespace {

void SetzeUnten(QWidget *fenster, std::initializer_list<const char *> namen, bool unten)
{
    for (const char *name : namen)
        if (auto *knopf = GibElement<QAbstractButton>(fenster, name)) {
            const QSignalBlocker stumm(knopf);
            knopf->setChecked(unten);
        }
}

// Whether the module table shows the graph window's menu item in the module ('.' keeps the
// state the item has); items the table does not name are shown.
bool ModulZeigt(const QAction *punkt, int modul)
{
    if (modul < 0 || modul > 6)
        return punkt->isVisible();
    for (const TModulSteuerzeile &z : GibModulMenuetabelle())
        if (qstrcmp(z.fenster, "Graphik") == 0
            && QString::fromLatin1(z.namen).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(punkt->objectName())) {
            const char zustand = z.zustand[modul];
            return zustand == '.' ? punkt->isVisible() : zustand == '+';
        }
    return true;
}

// Runs the graph window's module-tab release after the click has switched, as the main
// window's tabs do: once no work and no question is on the stack (the module's question is
// asked after the work the click came into has returned, never inside it or inside another
// question, which would run the one question box inside itself).
class TLoslassfilter : public TFensterfilter
{
public:
    explicit TLoslassfilter(TGraphik *g) : TFensterfilter(g), g_(g) {}
    bool Filtere(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, g_, [g = g_] {
                static const char schluessel = 0;
                NachDerArbeit(g, &schluessel, [g] { g->TabSet1MouseUp(g->TabSet1); });
            });
        return false;
    }

private:
    TGraphik *g_;
};

// Every popup menu of the graph window is owner-drawn in its scheme, also the ones the modules
// add later (tool menus, the tree node menu): a menu gets the look once it is built, and its
// submenus again whenever it opens.
class TMenueaussehenfilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ChildAdded)
            QTimer::singleShot(0, this, [kind = QPointer<QObject>(static_cast<QChildEvent *>(ereignis)->child())] {
                auto *menue = qobject_cast<QMenu *>(kind.data());
                if (!menue || menue->property("Menueaussehen").toBool())
                    return;
                menue->setProperty("Menueaussehen", true);
                SetzeMenuStil(menue);
                QObject::connect(menue, &QMenu::aboutToShow, menue, [menue] { SetzeMenuStil(menue); });
            });
        return QObject::eventFilter(objekt, ereignis);
    }
};

// What an item of the file menu runs: a handler of the main window with the graph window as
// sender, or a routine of its own.
using TMenuewirkung = void (*)(TGraphik &g, const QAction *punkt);

template <void (TForm1::*Handler)(QObject *)>
void Hauptfenster(TGraphik &g, const QAction *)
{
    if (Form1)
        (Form1->*Handler)(&g);
}

// An info table's item runs its twin in the main window's file menu, which the module of the
// table gives its exports.
void Zwilling(TGraphik &, const QAction *punkt)
{
    if (QAction *zwilling = GibElement<QAction>(Form1, punkt->objectName()))
        zwilling->trigger();
}

// "Speichern als Bilddatei...": the fractals' poster, every other module's save page of the
// copy dialog.
void Bilddatei(TGraphik &g, const QAction *)
{
    if (!Form1)
        return;
    if (Form1->TabSet1->currentIndex() == mFraktale) {
        Form1->SpeedButton18Click(&g);
    } else {
        Form1->Speicherseitezeigen = true;
        Form1->SpeedButton2Click(&g);
    }
}

// The kinds of line in the file menu.
enum class TZeilenart
{
    Vorhanden,   // a file command the window's file buttons made already
    Punkt,       // an item made here
    Trenner,     // a separator
    Kopiermenue, // the submenu "Kopieren..."
};

// The info table an item of the copy submenu hands out (the item shows while the table is part
// of the program and the main window has the twin).
enum class TInfotabelle
{
    Keine,
    Geometrie,
    Fraktale,
};

// One line of the graph window's file menu, in its order: where it goes, the member that keeps
// it, its name, caption, the key it shows (the keys themselves belong to the windows' hotkeys),
// its highlight tag and picture, and what it runs.
struct TDateizeile
{
    TZeilenart art;
    bool kopieren; // in the submenu "Kopieren..."
    QAction *TGraphik::*feld;
    const char *name, *text;
    QKeySequence taste;
    int tag, bild;
    TMenuewirkung wirkung;
    TInfotabelle tabelle = TInfotabelle::Keine;
};

const std::vector<TDateizeile> &GibDateimenue()
{
    using A = TZeilenart;
    using F = TForm1;
    using G = TGraphik;
    using T = TInfotabelle;
    static const std::vector<TDateizeile> zeilen = {
        {A::Vorhanden, false, &G::Neu1, "Neu1", nullptr, {}, 2, mbNeu, nullptr},
        {A::Vorhanden, false, &G::ffnen1, "ffnen1", nullptr, {}, 2, mbOeffnen, nullptr},
        {A::Vorhanden, false, &G::Speichern2, "Speichern2", nullptr, {}, 2, mbSpeichern, nullptr},
        {A::Vorhanden, false, &G::Speichern1, "Speichern1", nullptr, {}, 2, mbSpeichernUnter, nullptr},
        {A::Trenner, false, nullptr, nullptr, nullptr, {}, 0, 0, nullptr},
        {A::Punkt, false, &G::Drucken1, "Drucken1", "Drucken...", QKeySequence(Qt::CTRL | Qt::Key_D), 3,
         mbDrucken, &Hauptfenster<&F::Drucken1Click>},
        {A::Kopiermenue, false, nullptr, "Kopieren1", "Kopieren...", {}, 3, mbKopieren, nullptr},
        {A::Punkt, true, &G::GraphenalsBitmap1, "GraphenalsBitmap1", "Graphen als Bitmap",
         QKeySequence(Qt::Key_F5), 3, mbBild, &Hauptfenster<&F::GraphenalsBitmap1Click>},
        {A::Punkt, true, &G::GraphenalsMetadatei1, "GraphenalsMetadatei1", "Graphen als Metadatei",
         QKeySequence(Qt::Key_F6), 3, mbBild, &Hauptfenster<&F::GraphenalsMetadatei1Click>},
        {A::Punkt, true, &G::FraktalbildalsBitmap1, "FraktalbildalsBitmap1", "Fraktalbild als Bitmap",
         QKeySequence(Qt::Key_F10), 3, mbBild, &Hauptfenster<&F::FraktalbildalsBitmap1Click>},
        {A::Punkt, true, &G::WertetabelleinZwischenablage1, "WertetabelleinZwischenablage1",
         "Wertetabelle in Zwischenablage", {}, 4, mbTabelle, &Hauptfenster<&F::WertetabelleinZwischenablage1Click>},
        {A::Punkt, true, &G::WertetabelleanExcel1, "WertetabelleanExcel1", "Wertetabelle an Excel", {}, 4,
         mbTabelle, &Hauptfenster<&F::WertetabelleanExcel1Click>},
        {A::Punkt, true, &G::WertetabelleanWord1, "WertetabelleanWord1", "Wertetabelle an Word", {}, 4,
         mbTabelle, &Hauptfenster<&F::WertetabelleanWord1Click>},
        {A::Punkt, true, nullptr, "tg1", "Tabelle Geometrie in Zwischenablage", {}, 4, mbTabelle, &Zwilling,
         T::Geometrie},
        {A::Punkt, true, nullptr, "tg2", "Tabelle Geometrie an Excel", {}, 4, mbTabelle, &Zwilling, T::Geometrie},
        {A::Punkt, true, nullptr, "tg3", "Tabelle Geometrie an Word", {}, 4, mbTabelle, &Zwilling, T::Geometrie},
        {A::Punkt, true, nullptr, "tf1", "Infotabelle Fraktale in Zwischenablage", {}, 4, mbTabelle, &Zwilling,
         T::Fraktale},
        {A::Punkt, true, nullptr, "tf2", "Infotabelle Fraktale an Excel", {}, 4, mbTabelle, &Zwilling, T::Fraktale},
        {A::Punkt, true, nullptr, "tf3", "Infotabelle Fraktale an Word", {}, 4, mbTabelle, &Zwilling, T::Fraktale},
        {A::Punkt, false, &G::Exportieren1, "Exportieren1", "Speichern als Bilddatei...",
         QKeySequence(Qt::CTRL | Qt::Key_I), 3, mbExport, &Bilddatei},
        {A::Trenner, false, nullptr, nullptr, nullptr, {}, 0, 0, nullptr},
        {A::Punkt, false, &G::Reset1, "Reset1", "Reset", QKeySequence(Qt::CTRL | Qt::Key_R), 5, mbReset,
         &Hauptfenster<&F::Neu1Click>},
        {A::Punkt, false, &G::Beenden1, "Beenden1", "Beenden", QKeySequence(Qt::ALT | Qt::Key_F4), 5, mbBeenden,
         &Hauptfenster<&F::Beenden1Click>},
    };
    return zeilen;
}

// The file menu and its submenu "Kopieren..." from the table.
void ErzeugeDateimenue(TGraphik &g)
{
    g.PopupMenu1 = new QMenu(&g);
    g.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const TDateizeile &z : GibDateimenue()) {
        QMenu *menue = z.kopieren ? g.Kopieren1 : g.PopupMenu1;
        QAction *punkt = nullptr;
        switch (z.art) {
        case TZeilenart::Trenner:
            menue->addSeparator();
            continue;
        case TZeilenart::Vorhanden:
            punkt = g.*z.feld;
            menue->addAction(punkt);
            break;
        case TZeilenart::Kopiermenue:
            g.Kopieren1 = new QMenu(QString::fromUtf8(z.text), &g);
            g.Kopieren1->setObjectName(QLatin1String(z.name) + QStringLiteral("Menue"));
            punkt = g.Kopieren1->menuAction();
            punkt->setObjectName(QLatin1String(z.name));
            menue->addMenu(g.Kopieren1);
            break;
        case TZeilenart::Punkt:
            punkt = new QAction(QString::fromUtf8(z.text), &g);
            punkt->setObjectName(QLatin1String(z.name));
            punkt->setShortcut(z.taste);
            punkt->setShortcutContext(Qt::WidgetShortcut);
            menue->addAction(punkt);
            if (z.feld)
                g.*z.feld = punkt;
            break;
        }
        SetzeMenueTag(punkt, z.tag);
        SetzeMenuebild(punkt, z.bild);
        if (const TMenuewirkung wirkung = z.wirkung)
            QObject::connect(punkt, &QAction::triggered, &g, [&g, punkt, wirkung] { wirkung(g, punkt); });
    }
    SetzeMenuStil(g.PopupMenu1);
    g.installEventFilter(new TMenueaussehenfilter(&g));
    QObject::connect(g.PopupMenu1, &QMenu::aboutToShow, &g, [&g] { g.PasseDateimenueAn(); });
}

// The toolbar strip of the presentation layout (shown by the full-screen switch) and the
// example panel's menu buttons.
void ErzeugeLeiste(TGraphik &g)
{
    g.CoolBar2 = new QFrame(&g);
    g.CoolBar2->setObjectName(QStringLiteral("CoolBar2"));
    g.CoolBar2->setGeometry(0, 0, g.width(), 27);
    g.CoolBar2->hide();
    const struct
    {
        QToolButton *TGraphik::*feld;
        const char *name, *text;
        int breite;
        bool schalter;
        const char *glyphe; // the picture of a button without caption
    } leiste[] = {
        {&TGraphik::SpeedButton4, "SpeedButton4", "Datei", 50, false, nullptr},
        {&TGraphik::SpeedButton14, "SpeedButton14", "Beispiele", 62, false, nullptr},
        {&TGraphik::SpeedButton8, "SpeedButton8", "Drucken", 56, false, nullptr},
        {&TGraphik::SpeedButton13, "SpeedButton13", "Export", 50, false, nullptr},
        {&TGraphik::SpeedButton28, "SpeedButton28", "Poster", 50, false, nullptr},
        {&TGraphik::SpeedButton7, "SpeedButton7", "Editor", 50, false, nullptr},
        {&TGraphik::SpeedButton9, "SpeedButton9", "Flächen", 56, false, nullptr},
        {&TGraphik::SpeedButton11, "SpeedButton11", "Senkrechte", 70, false, nullptr},
        {&TGraphik::SpeedButton12, "SpeedButton12", "Beschriftung", 80, false, nullptr},
        {&TGraphik::EinstButtonG, "EinstButtonG", "Einstellungen", 24, false, "settings_gear"},
        {&TGraphik::SpeedButton36, "SpeedButton36", "Hilfe", 24, false, "question_mark"},
        {&TGraphik::BlasenButton, "BlasenButton", "Tipps", 24, true, "speech_balloon"},
        {&TGraphik::SoundButton, "SoundButton", "Sound", 24, true, "speaker"},
        {&TGraphik::TouchSpeed, "TouchSpeed", "Touch", 24, true, "touch_finger"},
        {&TGraphik::MiniB, "MiniB", "_", 24, false, "window_minimise"},
        {&TGraphik::ExitB, "ExitB", "X", 24, false, "window_close"},
    };
    int x = 2;
    for (const auto &k : leiste) {
        auto *knopf = new QToolButton(g.CoolBar2);
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setText(QString::fromUtf8(k.text));
        knopf->setCheckable(k.schalter);
        knopf->setGeometry(x, 2, k.breite, 23);
        if (k.glyphe) {
            knopf->setToolTip(knopf->text());
            SetzeGlyphe(knopf, QLatin1String(k.glyphe));
        }
        x += k.breite + 2;
        g.*k.feld = knopf;
    }
    // The Reset button joins the strip after the file button.
    if (g.SpeedButton15) {
        g.SpeedButton15->setParent(g.CoolBar2);
        g.SpeedButton15->setGeometry(x, 2, 44, 23);
        g.SpeedButton15->show();
    }
    QObject::connect(g.SpeedButton4, &QToolButton::clicked, &g, [&g] { g.SpeedButton4Click(g.SpeedButton4); });
    QObject::connect(g.SpeedButton14, &QToolButton::clicked, &g, [&g] { g.SpeedButton14Click(g.SpeedButton14); });
    // The example panel's menu buttons: SpeedButton128 below the example show's arrows, so that
    // the example menu opens from a maximised graph window too; SpeedButton131 hidden.
    for (QToolButton **knopf : {&g.SpeedButton128, &g.SpeedButton131}) {
        const bool erster = knopf == &g.SpeedButton128;
        *knopf = new QToolButton(erster && g.GroupBox12 ? static_cast<QWidget *>(g.GroupBox12) : &g);
        (*knopf)->setObjectName(erster ? QStringLiteral("SpeedButton128") : QStringLiteral("SpeedButton131"));
        (*knopf)->setText(Sprachtext(20));
        (*knopf)->setToolTip(Sprachtext(20));
        (*knopf)->setIcon(GibBeispielsymbol());
        (*knopf)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        (*knopf)->setGeometry(2, 68, 54, 24);
        (*knopf)->setVisible(erster && g.GroupBox12);
        QObject::connect(*knopf, &QToolButton::clicked, &g, [&g, k = *knopf] { g.SpeedButton128Click(k); });
    }
    QObject::connect(g.SpeedButton36, &QToolButton::clicked, &g, [&g] { g.SpeedButton36Click(g.SpeedButton36); });
    QObject::connect(g.EinstButtonG, &QToolButton::clicked, &g, [&g] { g.EinstButtonGClick(g.EinstButtonG); });
    QObject::connect(g.SpeedButton28, &QToolButton::clicked, &g, [&g] { g.SpeedButton28Click(g.SpeedButton28); });
    const auto leite = [&g](QToolButton *knopf, void (TForm1::*handler)(QObject *)) {
        QObject::connect(knopf, &QToolButton::clicked, &g, [&g, handler] {
            if (Form1)
                (Form1->*handler)(&g);
        });
    };
    leite(g.SpeedButton8, &TForm1::SpeedButton1Click);
    leite(g.SpeedButton13, &TForm1::SpeedButton2Click);
    leite(g.SpeedButton7, &TForm1::SpeedButton13Click);
    leite(g.SpeedButton9, &TForm1::SpeedButton9Click);
    leite(g.SpeedButton11, &TForm1::SpeedButton11Click);
    leite(g.SpeedButton12, &TForm1::SpeedButton12Click);
    QObject::connect(g.MiniB, &QToolButton::clicked, &g, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->showMinimized();
    });
    QObject::connect(g.ExitB, &QToolButton::clicked, &g, [&g] { g.close(); });
}

// Tips, sound and touch in the left strip's settings box, below "100%".
void ErzeugeSchalter(TGraphik &g)
{
    QWidget *einstellungen = g.GroupBoxPanel4 ? static_cast<QWidget *>(g.GroupBoxPanel4) : &g;
    const struct
    {
        QToolButton *TGraphik::*feld;
        const char *name, *text;
    } schalter[] = {
        {&TGraphik::Blasenbutton2, "Blasenbutton2", "Tipps"},
        {&TGraphik::soundbutton2, "soundbutton2", "Sound"},
        {&TGraphik::TouchSpeed2, "TouchSpeed2", "Touch "},
    };
    int y = g.GroesserButton ? g.GroesserButton->geometry().bottom() + 3 : 2;
    for (const auto &k : schalter) {
        auto *knopf = new QToolButton(einstellungen);
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setText(QString::fromUtf8(k.text));
        knopf->setCheckable(true);
        knopf->setGeometry(2, y, 50, 20);
        y += 22;
        g.*k.feld = knopf;
    }
    if (g.GroupBoxPanel4)
        g.GroupBoxPanel4->resize(g.GroupBoxPanel4->width(), std::max(g.GroupBoxPanel4->height(), y));
    QObject::connect(g.BlasenButton, &QToolButton::clicked, &g, [&g] { g.BlasenButtonClick(g.BlasenButton); });
    QObject::connect(g.Blasenbutton2, &QToolButton::clicked, &g, [&g] { g.Blasenbutton2Click(g.Blasenbutton2); });
    QObject::connect(g.SoundButton, &QToolButton::clicked, &g, [&g] { g.SoundButtonClick(g.SoundButton); });
    QObject::connect(g.soundbutton2, &QToolButton::clicked, &g, [&g] { g.soundbutton2Click(g.soundbutton2); });
    for (QToolButton *touch : {g.TouchSpeed, g.TouchSpeed2}) {
        QObject::connect(touch, &QToolButton::pressed, &g, [&g, touch] { g.TouchSpeedMouseDown(touch); });
        QObject::connect(touch, &QToolButton::clicked, &g, [&g, touch] { g.TouchSpeedClick(touch); });
    }
}

void HalteAnimationenAn(TGraphik &g)
{
    if (g.Animator)
        g.Animator->stop();
    SetzeUnten(&g, {"Rot3DB", "Rot3DB2"}, false);
    if (Form1)
        Form1->stopptimer3();
}

} // namespace

void TGraphik::closeEvent(QCloseEvent *event)
{
    FormCloseQuery(event);
}

void TGraphik::FormCloseQuery(QCloseEvent *event)
{
    HalteAnimationenAn(*this);
    if (QWidget *spline = GibFenster(QStringLiteral("SplineDlg")); spline && spline->isVisible())
        spline->close();
    // The main window's close handling asks, writes the resume document and ends the
    // program; this window closes with it.
    event->ignore();
    if (Form1)
        Form1->close();
    else
        event->accept();
}

// The module tabs: switch the main window to the chosen module and stop running animations.
void TGraphik::TabSet1Click(QObject *)
{
    if (!Form1)
        return;
    Form1->Hakenweg();
    HalteAnimationenAn(*this);
    if (Form1->TabSet1->currentIndex() != TabSet1->currentIndex())
        Form1->TabSet1->setCurrentIndex(TabSet1->currentIndex());
}

// A release on the module tabs: remembers and shows the module as the main window's tabs do.
void TGraphik::TabSet1MouseUp(QObject *)
{
    if (Form1)
        Form1->TabSet1MouseUp(Form1->TabSet1);
}

void TGraphik::ErzeugeMenues()
{
    ErzeugeDateimenue(*this);
    ErzeugeLeiste(*this);
    ErzeugeSchalter(*this);
    PasseDateimenueAn();

    // The module tabs of the presentation layout.
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(TabSet1); });
    (new TLoslassfilter(this))->Beobachte(TabSet1);
}

void TGraphik::PasseDateimenueAn()
{
    const int modul = Form1 ? Form1->TabSet1->currentIndex() : -1;
    const bool fraktale = modul == mFraktale;
    const TDienste &d = Dienste();
    // The copy items show in the modules the module table gives them, while what they copy
    // is part of the program.
    const auto zeige = [modul](QAction *punkt, bool da) { punkt->setVisible(da && ModulZeigt(punkt, modul)); };
    Drucken1->setVisible(bool(d.DruckDlg_Zeige) || bool(d.Graphik_BDruckClick));
    zeige(GraphenalsBitmap1, bool(d.Graphik_Button1Click));
    zeige(GraphenalsMetadatei1, bool(d.Graphik_Button1Click));
    zeige(FraktalbildalsBitmap1, d.Graphik_Button1Click && d.ZeichneFraktalbild);
    for (QAction *tabelle : {WertetabelleinZwischenablage1, WertetabelleanExcel1, WertetabelleanWord1})
        zeige(tabelle, bool(d.ZeigeWertetabellenExport));
    // An info table's items run their twins in the main window.
    for (const TDateizeile &z : GibDateimenue())
        if (z.tabelle != TInfotabelle::Keine)
            if (QAction *a = GibElement<QAction>(this, QLatin1String(z.name)))
                zeige(a, (z.tabelle == TInfotabelle::Geometrie ? bool(d.Form23_Tabelle) : bool(d.Form36_Tabelle))
                             && GibElement<QAction>(Form1, z.name));
    bool kopieren = false;
    for (QAction *a : Kopieren1->actions())
        kopieren = kopieren || a->isVisible();
    Kopieren1->menuAction()->setVisible(kopieren);
    Exportieren1->setVisible(fraktale ? bool(d.Form34_Zeige) : bool(d.KopierDlg_Zeige));
    SpeedButton8->setVisible(Drucken1->isVisible());
    // The tool buttons show what the program has, in the modules the module table gives them
    // ('.' keeps the state the module left).
    const auto zeigeKnopf = [modul](QToolButton *knopf, bool da) {
        const bool vorher = !knopf->isHidden();
        knopf->setVisible(da && ModulZeigt("Graphik", knopf->objectName(), modul)
                          && (vorher || ModulBestimmt("Graphik", knopf->objectName(), modul)));
    };
    zeigeKnopf(SpeedButton13, bool(d.KopierDlg_Zeige));
    zeigeKnopf(SpeedButton28, bool(d.Form34_Zeige));
    zeigeKnopf(SpeedButton9, GibFenster(QStringLiteral("FlaechenDlg")) != nullptr);
    zeigeKnopf(SpeedButton11, GibFenster(QStringLiteral("SenkrechteDlg")) != nullptr);
    zeigeKnopf(SpeedButton12, GibFenster(QStringLiteral("BeschriftungDlg")) != nullptr);
    zeigeKnopf(SpeedButton7, GibFenster(QStringLiteral("Uebersicht_Dlg")) != nullptr);
}

void TGraphik::OeffneMenueknopf(QToolButton *knopf, QMenu *menue, bool rechts)
{
    if (!knopf || !menue || !Form1)
        return;
    const int modul = Form1->TabSet1->currentIndex();
    knopf->setDown(true);
    if (modul == mFunktionen && Edit3 && Edit3->isVisible())
        Edit3->setFocus();
    SetzeMenuStil(menue);
    ZeigeMenue(menue, knopf->mapToGlobal(QPoint(rechts ? knopf->width() : 0, knopf->height())));
    knopf->setDown(false);
    if (modul == mFunktionen && Edit3 && Edit3->isVisible()) {
        Edit3->setFocus();
        Edit3->end(false);
    }
    VerarbeiteNachrichten();
}

// Opens the file menu below the button.
void TGraphik::SpeedButton4Click(QObject *)
{
    OeffneMenueknopf(SpeedButton4, PopupMenu1);
}

// Opens the examples menu below the button and returns to the end of the equation.
void TGraphik::SpeedButton14Click(QObject *)
{
    if (Form1)
        OeffneMenueknopf(SpeedButton14, GibBeispielpopup(*Form1));
    if (Edit3)
        Edit3->end(false);
}

// Opens the examples menu at its button.
void TGraphik::SpeedButton128Click(QObject *Sender)
{
    auto *knopf = qobject_cast<QToolButton *>(Sender);
    if (Form1 && knopf)
        OeffneMenueknopf(knopf, GibBeispielpopup(*Form1), true);
}

// Opens the help menu at its button.
void TGraphik::SpeedButton36Click(QObject *)
{
    if (Form1)
        OeffneMenueknopf(SpeedButton36, Form1->PopupMenuHilfe);
}

void TGraphik::EinstButtonGClick(QObject *)
{
    if (Form1)
        OeffneMenueknopf(EinstButtonG, Form1->PopupMenuEinstell);
}

// Opens the poster dialog, then the fractal tips once each.
void TGraphik::SpeedButton28Click(QObject *Sender)
{
    if (Form1)
        Form1->SpeedButton18Click(Sender);
    // After the poster dialog: the tips of the fractal area, each once.
    if (!merktipps2) {
        tipps(2);
        merktipps2 = true;
    } else if (!merktipps3) {
        tipps(3);
        merktipps3 = true;
    }
}

void TGraphik::SoundButtonClick(QObject *Sender)
{
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    const bool aus = knopf ? knopf->isChecked() : SoundButton->isChecked();
    SetzeUnten(this, {"SoundButton", "soundbutton2"}, aus);
    SetzeMenueHaken({"Sound1", "AltSound1"}, !aus);
    SetzeUnten(Form1, {"SoundButton"}, aus);
    Einstellungen.TonAus = aus;
    if (Form1)
        Form1->SpeichereEinstellung();
}

void TGraphik::soundbutton2Click(QObject *Sender)
{
    SoundButtonClick(Sender ? Sender : soundbutton2);
}

void TGraphik::BlasenButtonClick(QObject *Sender)
{
    if (Form1)
        Form1->BlasenButtonClick(Sender ? Sender : BlasenButton);
}

void TGraphik::Blasenbutton2Click(QObject *Sender)
{
    BlasenButtonClick(Sender ? Sender : Blasenbutton2);
}

void TGraphik::TouchSpeedMouseDown(QObject *)
{
    // Before the click toggles the button: each button's hint tells its state now.
    for (QToolButton *touch : {TouchSpeed, TouchSpeed2})
        SetzeHinweisText(touch, Sprachtext(1856) + QLatin1Char('|')
                                    + Sprachtext(touch->isChecked() ? 1857 : 1858));
}

void TGraphik::TouchSpeedClick(QObject *Sender)
{
    if (Form1)
        Form1->Touch1Click(Sender);
}
