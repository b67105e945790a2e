// The graph window's file menu, its toolbar strip of the presentation layout and the sound and
// touch buttons of its left strip.
#include "windows/graph_window.h"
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

namespace {

void SetzeUnten(QWidget *fenster, std::initializer_list<const char *> namen, bool unten)
{
    for (const char *name : namen)
        if (auto *knopf = GibElement<QAbstractButton>(fenster, name)) {
            const QSignalBlocker stumm(knopf);
            knopf->setChecked(unten);
        }
}

// The mouse action of both 3D views: a dynamic property the 3D views read.
void Setze3DMausaktion(bool drehen)
{
    if (!Graphik)
        return;
    for (QWidget *sicht : std::initializer_list<QWidget *>{Graphik->Plot3D1, Graphik->Rot3D1})
        if (sicht)
            sicht->setProperty("maRotAndZoom", drehen);
}

// Items of the copy submenu: member, name, shortcut, tag.
struct TKopierpunkt
{
    QAction *TGraphik::*feld;
    const char *name, *text;
    QKeySequence taste;
    int tag;
};

// The info-table items of the copy submenu: name, caption and the module they belong to.
struct TTabellenpunkt
{
    const char *name, *text;
    bool geometrie; // the geometry info table, else the fractal one
};
constexpr TTabellenpunkt kTabellenpunkte[] = {
    {"tg1", "Tabelle Geometrie in Zwischenablage", true},
    {"tg2", "Tabelle Geometrie an Excel", true},
    {"tg3", "Tabelle Geometrie an Word", true},
    {"tf1", "Infotabelle Fraktale in Zwischenablage", false},
    {"tf2", "Infotabelle Fraktale an Excel", false},
    {"tf3", "Infotabelle Fraktale an Word", false},
};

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

// The pictures of the file menu's items.
const std::pair<const char *, int> kDateibilder[] = {
    {"Neu1", mbNeu},
    {"ffnen1", mbOeffnen},
    {"Speichern2", mbSpeichern},
    {"Speichern1", mbSpeichernUnter},
    {"Drucken1", mbDrucken},
    {"Kopieren1", mbKopieren},
    {"GraphenalsBitmap1", mbBild},
    {"GraphenalsMetadatei1", mbBild},
    {"FraktalbildalsBitmap1", mbBild},
    {"WertetabelleinZwischenablage1", mbTabelle},
    {"WertetabelleanExcel1", mbTabelle},
    {"WertetabelleanWord1", mbTabelle},
    {"tg1", mbTabelle},
    {"tg2", mbTabelle},
    {"tg3", mbTabelle},
    {"tf1", mbTabelle},
    {"tf2", mbTabelle},
    {"tf3", mbTabelle},
    {"Exportieren1", mbExport},
    {"Reset1", mbReset},
    {"Beenden1", mbBeenden},
};

// Runs the graph window's module-tab release after the click has switched.
class TLoslassfilter : public QObject
{
public:
    explicit TLoslassfilter(TGraphik *g) : QObject(g), g_(g) {}
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, g_, [g = g_] { g->TabSet1MouseUp(g->TabSet1); });
        return QObject::eventFilter(objekt, ereignis);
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
    // --- the file menu: the file commands, print, copy and export, reset and exit ---
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (QAction *a : {Neu1, ffnen1, Speichern2, Speichern1}) {
        PopupMenu1->addAction(a);
        SetzeMenueTag(a, 2);
    }
    PopupMenu1->addSeparator();
    auto neuerPunkt = [this](QMenu *menue, const char *name, const char *text, QKeySequence taste,
                             int tag) {
        auto *a = new QAction(QString::fromUtf8(text), this);
        a->setObjectName(QLatin1String(name));
        // The keys themselves belong to the hotkeys of the windows; here they are shown.
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WidgetShortcut);
        SetzeMenueTag(a, tag);
        menue->addAction(a);
        return a;
    };
    Drucken1 = neuerPunkt(PopupMenu1, "Drucken1", "Drucken...", QKeySequence(Qt::CTRL | Qt::Key_D), 3);
    Kopieren1 = new QMenu(QStringLiteral("Kopieren..."), this);
    Kopieren1->setObjectName(QStringLiteral("Kopieren1Menue"));
    Kopieren1->menuAction()->setObjectName(QStringLiteral("Kopieren1"));
    SetzeMenueTag(Kopieren1->menuAction(), 3);
    PopupMenu1->addMenu(Kopieren1);
    const TKopierpunkt kopie[] = {
        {&TGraphik::GraphenalsBitmap1, "GraphenalsBitmap1", "Graphen als Bitmap",
         QKeySequence(Qt::Key_F5), 3},
        {&TGraphik::GraphenalsMetadatei1, "GraphenalsMetadatei1", "Graphen als Metadatei",
         QKeySequence(Qt::Key_F6), 3},
        {&TGraphik::FraktalbildalsBitmap1, "FraktalbildalsBitmap1", "Fraktalbild als Bitmap",
         QKeySequence(Qt::Key_F10), 3},
        {&TGraphik::WertetabelleinZwischenablage1, "WertetabelleinZwischenablage1",
         "Wertetabelle in Zwischenablage", {}, 4},
        {&TGraphik::WertetabelleanExcel1, "WertetabelleanExcel1", "Wertetabelle an Excel", {}, 4},
        {&TGraphik::WertetabelleanWord1, "WertetabelleanWord1", "Wertetabelle an Word", {}, 4},
    };
    for (const TKopierpunkt &k : kopie)
        this->*k.feld = neuerPunkt(Kopieren1, k.name, k.text, k.taste, k.tag);
    // The info tables of the geometry and the fractals run their twins in the main window's
    // file menu, which their modules give their exports.
    for (const TTabellenpunkt &t : kTabellenpunkte) {
        QAction *a = neuerPunkt(Kopieren1, t.name, t.text, {}, 4);
        connect(a, &QAction::triggered, this, [name = t.name] {
            if (QAction *zwilling = GibElement<QAction>(Form1, name))
                zwilling->trigger();
        });
    }
    Exportieren1 = neuerPunkt(PopupMenu1, "Exportieren1", "Speichern als Bilddatei...",
                              QKeySequence(Qt::CTRL | Qt::Key_I), 3);
    PopupMenu1->addSeparator();
    Reset1 = neuerPunkt(PopupMenu1, "Reset1", "Reset", QKeySequence(Qt::CTRL | Qt::Key_R), 5);
    Beenden1 = neuerPunkt(PopupMenu1, "Beenden1", "Beenden", QKeySequence(Qt::ALT | Qt::Key_F4), 5);
    for (const auto &[name, bild] : kDateibilder)
        for (QAction *a : GibElemente<QAction>(this, QLatin1String(name)))
            SetzeMenuebild(a, bild);
    SetzeMenuStil(PopupMenu1);
    installEventFilter(new TMenueaussehenfilter(this));

    auto verbinde = [this](QAction *a, auto handler) {
        connect(a, &QAction::triggered, this, [this, handler] {
            if (Form1)
                (Form1->*handler)(this);
        });
    };
    verbinde(Drucken1, &TForm1::Drucken1Click);
    verbinde(GraphenalsBitmap1, &TForm1::GraphenalsBitmap1Click);
    verbinde(GraphenalsMetadatei1, &TForm1::GraphenalsMetadatei1Click);
    verbinde(WertetabelleinZwischenablage1, &TForm1::WertetabelleinZwischenablage1Click);
    verbinde(WertetabelleanExcel1, &TForm1::WertetabelleanExcel1Click);
    verbinde(WertetabelleanWord1, &TForm1::WertetabelleanWord1Click);
    verbinde(FraktalbildalsBitmap1, &TForm1::FraktalbildalsBitmap1Click);
    verbinde(Reset1, &TForm1::Neu1Click);
    verbinde(Beenden1, &TForm1::Beenden1Click);
    connect(Exportieren1, &QAction::triggered, this, [this] {
        if (!Form1)
            return;
        if (Form1->TabSet1->currentIndex() == mFraktale) {
            Form1->SpeedButton18Click(this);
        } else {
            Form1->Speicherseitezeigen = true;
            Form1->SpeedButton2Click(this);
        }
    });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PasseDateimenueAn(); });

    // --- the toolbar strip of the presentation layout (shown by the full-screen switch) ---
    CoolBar2 = new QFrame(this);
    CoolBar2->setObjectName(QStringLiteral("CoolBar2"));
    CoolBar2->setGeometry(0, 0, width(), 27);
    CoolBar2->hide();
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
        auto *knopf = new QToolButton(CoolBar2);
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setText(QString::fromUtf8(k.text));
        knopf->setCheckable(k.schalter);
        knopf->setGeometry(x, 2, k.breite, 23);
        if (k.glyphe) {
            knopf->setToolTip(knopf->text());
            SetzeGlyphe(knopf, QLatin1String(k.glyphe));
        }
        x += k.breite + 2;
        this->*k.feld = knopf;
    }
    // The Reset button joins the strip after the file button.
    if (SpeedButton15) {
        SpeedButton15->setParent(CoolBar2);
        SpeedButton15->setGeometry(x, 2, 44, 23);
        SpeedButton15->show();
    }
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(SpeedButton14); });
    // The example panel's menu buttons: SpeedButton128 below the example show's arrows, so that
    // the example menu opens from a maximised graph window too; SpeedButton131 hidden.
    for (QToolButton **knopf : {&SpeedButton128, &SpeedButton131}) {
        const bool erster = knopf == &SpeedButton128;
        *knopf = new QToolButton(erster && GroupBox12 ? static_cast<QWidget *>(GroupBox12) : this);
        (*knopf)->setObjectName(erster ? QStringLiteral("SpeedButton128") : QStringLiteral("SpeedButton131"));
        (*knopf)->setText(Sprachtext(20));
        (*knopf)->setToolTip(Sprachtext(20));
        (*knopf)->setIcon(GibBeispielsymbol());
        (*knopf)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        (*knopf)->setGeometry(2, 68, 54, 24);
        (*knopf)->setVisible(erster && GroupBox12);
        connect(*knopf, &QToolButton::clicked, this, [this, k = *knopf] { SpeedButton128Click(k); });
    }
    connect(SpeedButton36, &QToolButton::clicked, this, [this] { SpeedButton36Click(SpeedButton36); });
    connect(EinstButtonG, &QToolButton::clicked, this, [this] { EinstButtonGClick(EinstButtonG); });
    connect(SpeedButton28, &QToolButton::clicked, this, [this] { SpeedButton28Click(SpeedButton28); });
    auto leite = [this](QToolButton *knopf, auto handler) {
        connect(knopf, &QToolButton::clicked, this, [this, handler] {
            if (Form1)
                (Form1->*handler)(this);
        });
    };
    leite(SpeedButton8, &TForm1::SpeedButton1Click);
    leite(SpeedButton13, &TForm1::SpeedButton2Click);
    leite(SpeedButton7, &TForm1::SpeedButton13Click);
    leite(SpeedButton9, &TForm1::SpeedButton9Click);
    leite(SpeedButton11, &TForm1::SpeedButton11Click);
    leite(SpeedButton12, &TForm1::SpeedButton12Click);
    connect(MiniB, &QToolButton::clicked, this, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->showMinimized();
    });
    connect(ExitB, &QToolButton::clicked, this, [this] { close(); });

    // --- tips, sound and touch in the left strip's settings box, below "100%" ---
    QWidget *einstellungen = GroupBoxPanel4 ? static_cast<QWidget *>(GroupBoxPanel4) : this;
    const struct
    {
        QToolButton *TGraphik::*feld;
        const char *name, *text;
    } schalter[] = {
        {&TGraphik::Blasenbutton2, "Blasenbutton2", "Tipps"},
        {&TGraphik::soundbutton2, "soundbutton2", "Sound"},
        {&TGraphik::TouchSpeed2, "TouchSpeed2", "Touch "},
    };
    int y = GroesserButton ? GroesserButton->geometry().bottom() + 3 : 2;
    for (const auto &k : schalter) {
        auto *knopf = new QToolButton(einstellungen);
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setText(QString::fromUtf8(k.text));
        knopf->setCheckable(true);
        knopf->setGeometry(2, y, 50, 20);
        y += 22;
        this->*k.feld = knopf;
    }
    if (GroupBoxPanel4)
        GroupBoxPanel4->resize(GroupBoxPanel4->width(), std::max(GroupBoxPanel4->height(), y));
    connect(BlasenButton, &QToolButton::clicked, this, [this] { BlasenButtonClick(BlasenButton); });
    connect(Blasenbutton2, &QToolButton::clicked, this, [this] { Blasenbutton2Click(Blasenbutton2); });
    connect(SoundButton, &QToolButton::clicked, this, [this] { SoundButtonClick(SoundButton); });
    connect(soundbutton2, &QToolButton::clicked, this, [this] { soundbutton2Click(soundbutton2); });
    for (QToolButton *touch : {TouchSpeed, TouchSpeed2}) {
        connect(touch, &QToolButton::pressed, this, [this, touch] { TouchSpeedMouseDown(touch); });
        connect(touch, &QToolButton::clicked, this, [this, touch] { TouchSpeedClick(touch); });
    }
    PasseDateimenueAn();

    // The module tabs of the presentation layout.
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(TabSet1); });
    TabSet1->installEventFilter(new TLoslassfilter(this));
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
    for (const TTabellenpunkt &t : kTabellenpunkte)
        if (QAction *a = GibElement<QAction>(this, QLatin1String(t.name)))
            zeige(a, (t.geometrie ? bool(d.Form23_Tabelle) : bool(d.Form36_Tabelle)) && GibElement<QAction>(Form1, t.name));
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
    const bool flaeche = Form1->ksid4 && Form1->ksid4->isChecked();
    if ((modul == mFunktionen && flaeche) || modul == mRaummodul)
        Setze3DMausaktion(false);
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
    QCoreApplication::processEvents();
    Setze3DMausaktion(true);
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
