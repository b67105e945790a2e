// The keyboard commands of both windows: each window sees a key before its focused control
// (one application-wide filter), runs the key tables of windows/hotkey_table.h on the key's
// virtual-key code, and in the graph window moves a keyboard cursor over the drawing.
#include "windows/graph_window.h"
#include "windows/presentation_layout.h"
#include "windows/main_window.h"
#include "platform/control_lookup.h"

#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "platform/pending_messages.h"
#include "windows/hotkey_table.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Valid-term colour of the function edit ($C8FFE6).
const QColor kGueltig(0xE6, 0xFF, 0xC8);

// Sees every key of both windows before the focused control: a key that a window's table
// takes is claimed against the controls' own short cuts and, when the window's handler ran
// a command for it, goes no further.
class TTastenvorschau : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const QEvent::Type typ = ereignis->type();
        if (typ != QEvent::KeyPress && typ != QEvent::ShortcutOverride)
            return false;
        auto *widget = qobject_cast<QWidget *>(ziel);
        if (!widget)
            return false;
        QWidget *fenster = widget->window();
        const bool haupt = Form1 && fenster == Form1;
        const bool grafik = Graphik && fenster == Graphik;
        if (!haupt && !grafik)
            return false;
        auto *taste = static_cast<QKeyEvent *>(ereignis);
        int code = VirtuellerTastencode(*taste);
        if (code == 0)
            return false;
        const TUmschaltung u = GibUmschaltung(taste->modifiers());
        if (typ == QEvent::ShortcutOverride) {
            // The window's command wins over a control's own short cut (Ctrl+U in a line edit).
            const bool nimmt = NimmtFenster(haupt, code, u);
            if (nimmt) {
                ereignis->accept();
                return true;
            }
            // So does an entry of the main menu while the menu bar shows (Ctrl+E in a line edit
            // opens "Senkrechte"): the control does not claim the key, the entry's short cut runs.
            return haupt && IstMenuekuerzel(*taste);
        }
        const bool genommen = haupt ? Form1->FormKeyDown(ziel, code, u) : Graphik->FormKeyDown(ziel, code, u);
        return genommen || code == 0;
    }

public:
    // Whether a window's key table takes the key (it runs a command, or the main window
    // swallows it).
    static bool NimmtFenster(bool haupt, int code, TUmschaltung u)
    {
        const int modul = Form1->TabSet1->currentIndex();
        return !GibTastenaktionen(haupt ? TTastenfenster::Haupt : TTastenfenster::Grafik, code, u, modul).empty()
               || (haupt && WirdVerschluckt(code, u));
    }

    // Whether the key is the short cut of an enabled entry of the main menu while the menu bar
    // is attached to the main window; the window's table does not take it.
    static bool IstMenuekuerzel(const QKeyEvent &taste)
    {
        QMenuBar *leiste = Form1->MainMenu;
        if (!leiste || leiste->parentWidget() != Form1 || leiste->isHidden())
            return false;
        return HatKuerzel(leiste->actions(), QKeySequence(taste.keyCombination()));
    }

    // Whether one of the entries or of their submenus' entries runs on the key.
    static bool HatKuerzel(const QList<QAction *> &eintraege, const QKeySequence &kuerzel)
    {
        for (const QAction *a : eintraege) {
            if (a->shortcut() == kuerzel && a->isEnabled() && a->shortcutContext() != Qt::WidgetShortcut)
                return true;
            if (const QMenu *untermenue = a->menu(); untermenue && HatKuerzel(untermenue->actions(), kuerzel))
                return true;
        }
        return false;
    }

    // Whether a key to `ziel` runs a command of a window's key table: it asks for something.
    static bool RuftBefehl(QObject *ziel, const QKeyEvent &taste)
    {
        auto *widget = qobject_cast<QWidget *>(ziel);
        if (!widget || !Form1)
            return false;
        QWidget *fenster = widget->window();
        const bool haupt = fenster == Form1;
        if (!haupt && !(Graphik && fenster == Graphik))
            return false;
        const int code = VirtuellerTastencode(taste);
        return code != 0
               && !GibTastenaktionen(haupt ? TTastenfenster::Haupt : TTastenfenster::Grafik, code,
                                     GibUmschaltung(taste.modifiers()), Form1->TabSet1->currentIndex())
                       .empty();
    }
};

void Fokussiere(QWidget *w)
{
    // A control that cannot take the focus is passed over.
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::ShortcutFocusReason);
}

// Sets the index of a page or tab control; signals of a control whose handler is run
// explicitly are held back.
void SetzeSeite(QObject *element, int seite, bool still)
{
    if (!element || seite < 0)
        return;
    const QSignalBlocker stumm(still ? element : nullptr);
    if (auto *leiste = qobject_cast<QTabBar *>(element))
        leiste->setCurrentIndex(seite);
    else if (auto *tabs = qobject_cast<QTabWidget *>(element))
        tabs->setCurrentIndex(seite);
    else if (auto *stapel = qobject_cast<QStackedWidget *>(element))
        stapel->setCurrentIndex(seite);
    else if (element->property("currentIndex").isValid())
        element->setProperty("currentIndex", seite);
}

// The page control of a module in the main window and its handler's service, if any.
struct TSeitensteuerung
{
    const char *haupt, *grafik;
    std::function<void()> TDienste::*handler;
};

const TSeitensteuerung *GibSeitensteuerung(int modul)
{
    static const TSeitensteuerung kSteuerungen[] = {
        {"TabControl3", "TabControl3Gra", nullptr},
        {"PageControl1", "PageControl1_2", nullptr},
        {"PageControlStochU1", "PageControlStochGra", &TDienste::PageControlStochU1Change},
        {nullptr, nullptr, nullptr},
        {"TabControl5", "TabControlGeoGr", &TDienste::TabControl5Change},
        {nullptr, nullptr, nullptr},
        {"TabControl1", "TabControl2", &TDienste::TabControl1Change},
    };
    return modul >= 0 && modul < 7 && kSteuerungen[modul].haupt ? &kSteuerungen[modul] : nullptr;
}

// The main window's page of a module: the index and the page handler.
void WaehleHauptseite(int modul, int seite)
{
    const TSeitensteuerung *s = GibSeitensteuerung(modul);
    if (!s || seite < 0)
        return;
    QObject *element = GibElement<QObject>(Form1, QLatin1String(s->haupt));
    const bool dienst = s->handler && Dienste().*(s->handler);
    SetzeSeite(element, seite, dienst);
    if (dienst)
        Rufe(s->handler);
}

void WaehleModul(TTastenfenster fenster, const TTastenaktion &a)
{
    Form1->TabSet1->setCurrentIndex(a.modul);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    if (fenster == TTastenfenster::Grafik) {
        // The graph window's page control shows the page; its handler hands the index to the
        // main window's control.
        if (const TSeitensteuerung *s = GibSeitensteuerung(a.modul))
            SetzeSeite(GibElement<QObject>(Graphik, QLatin1String(s->grafik)), a.seite, true);
        WaehleHauptseite(a.modul, GibHauptseiteZurGrafikseite(a.modul, a.seite));
        return;
    }
    WaehleHauptseite(a.modul, a.seite);
}

} // namespace

void TForm1::ErzeugeHotkeys()
{
    // "Hotkeys", never shown: the nine row items the key handlers run.
    auto *menue = new QMenu(QStringLiteral("Hotkeys"), this);
    menue->menuAction()->setObjectName(QStringLiteral("Hotkeys1"));
    menue->menuAction()->setVisible(false);
    MainMenu->addMenu(menue);
    for (int n = 1; n <= 9; ++n) {
        auto *aktion = menue->addAction(QStringLiteral("F%1").arg(n));
        aktion->setObjectName(QLatin1Char('F') + QString::number(n) + QLatin1Char('1'));
        connect(aktion, &QAction::triggered, this, [this, n, aktion] { WaehleZeilentaste(n, aktion); });
    }
    qApp->installEventFilter(new TTastenvorschau(this));
    // A command key that comes while the program works stops a drawing, as a click on a control
    // does; other keys wait for its end.
    SetzeTastenpruefung(&TTastenvorschau::RuftBefehl);
}

void TForm1::WaehleZeilentaste(int zeile, QObject *Sender)
{
    if (zeile < 1 || zeile > 9 || !ComboBox1)
        return;
    ComboBox1->setCurrentIndex(zeile - 1);
    ComboBox1Change(Sender);
    if (Graphik && Graphik->isMaximized()) {
        if (TabSet1->currentIndex() == mFunktionen)
            Fokussiere(Graphik->Edit3);
        Graphik->Edit3->end(false);
    } else {
        Fokussiere(Edit1);
        Edit1->end(false);
    }
}

bool TForm1::FuehreTastenaktionAus(bool grafikfenster, const TTastenaktion &a, QObject *Sender)
{
    const TTastenfenster fenster = grafikfenster ? TTastenfenster::Grafik : TTastenfenster::Haupt;
    switch (a.befehl) {
    case TTastenbefehl::Modul:
        WaehleModul(fenster, a);
        break;
    case TTastenbefehl::Ton:
        // Played whatever the sound option says.
        if (!Graphik)
            break;
        if (Edit1->palette().color(QPalette::Base) == kGueltig)
            Graphik->Tonyes();
        else
            Graphik->Tonno();
        break;
    case TTastenbefehl::Neu:
        if (Graphik)
            Graphik->Neu1Click(Sender);
        break;
    case TTastenbefehl::Oeffnen:
        SpeedButton7Click(Sender);
        break;
    case TTastenbefehl::Speichern:
        Speichern1Click(Sender);
        break;
    case TTastenbefehl::SpeichernUnter:
        SpeedButton6Click(Sender);
        break;
    case TTastenbefehl::Reset:
        if (grafikfenster && Graphik && Graphik->isMaximized())
            Graphik->SpeedButton15Click(Sender);
        else
            Neu1Click(Sender);
        break;
    case TTastenbefehl::Hilfe:
        Inhalt1Click(Inhalt1);
        break;
    case TTastenbefehl::Drucken:
        Drucken1Click(Sender);
        break;
    case TTastenbefehl::Exportieren:
        // The graph window's export item, in either window.
        if (!Graphik || !Graphik->Exportieren1)
            return false;
        Graphik->Exportieren1->trigger();
        break;
    case TTastenbefehl::Bitmap:
        GraphenalsBitmap1Click(Sender);
        break;
    case TTastenbefehl::Metadatei:
        GraphenalsMetadatei1Click(Sender);
        break;
    case TTastenbefehl::Vollbild: {
        if (!Graphik || !Graphik->fertiggewechselt)
            return false;
        Graphik->fertiggewechselt = false;
        if (grafikfenster && Graphik->isMaximized()) {
            BeendeVollbild(GibElement<QObject>(Graphik, QStringLiteral("SpeedButton5")));
        } else {
            StarteVollbild(GibElement<QObject>(this, QStringLiteral("SpeedButton5")));
            if (grafikfenster)
                Warte(2000);
        }
        break;
    }
    case TTastenbefehl::Zeile:
        WaehleZeilentaste(a.zeile, Sender);
        break;
    }
    return true;
}

bool TForm1::FormKeyDown(QObject *Sender, int &Key, TUmschaltung Shift)
{
    // The system's warning beep stays as the user set it: a swallowed key makes no sound.
    bool genommen = false;
    for (const TTastenaktion &a : GibTastenaktionen(TTastenfenster::Haupt, Key, Shift, TabSet1->currentIndex())) {
        if (a.befehl == TTastenbefehl::Vollbild && !(Graphik && Graphik->fertiggewechselt))
            return true;
        genommen |= FuehreTastenaktionAus(false, a, Sender);
    }
    if (WirdVerschluckt(Key, Shift)) {
        // A swallowed key that ran no command passes the focus on; after a command (a dialog
        // it opened has closed, an open has put the caret behind the equation) the keys stay
        // where the user typed it (the data grid's cell being edited keeps its editor for them
        // while the dialog has the keys, data/data_grid.h).
        if (!genommen)
            focusNextChild();
        Key = 0;
        genommen = true;
    }
    return genommen;
}

bool TGraphik::FormKeyDown(QObject *Sender, int &Key, TUmschaltung Shift)
{
    if (!Form1)
        return false;
    // Whether the pointer is on the drawing, decided once.
    const QPoint links_oben = PaintBox1->mapToGlobal(QPoint(0, 0));
    const int L = links_oben.x(), T = links_oben.y();
    const int R = L + PaintBox1->width(), B = T + PaintBox1->height();
    const QPoint zeiger = LiesZeiger ? LiesZeiger() : QCursor::pos();
    const bool aufZeichnung = zeiger.x() >= L && zeiger.x() < R && zeiger.y() >= T && zeiger.y() < B;

    bool genommen = false;
    for (const TTastenaktion &a : GibTastenaktionen(TTastenfenster::Grafik, Key, Shift,
                                                    Form1->TabSet1->currentIndex())) {
        if (a.befehl == TTastenbefehl::Vollbild && !fertiggewechselt)
            return true;
        genommen |= Form1->FuehreTastenaktionAus(true, a, Sender);
    }
    // The Delete key on a node of the designer tree asks and deletes it.
    if (Key == VK::Delete && aufZeichnung) {
        const auto &knoten = Dienste().Graphik_KnotenLoeschtaste;
        if (knoten && knoten(zeiger.x() - L, zeiger.y() - T))
            return true;
    }
    // The keyboard cursor.
    if (!aufZeichnung)
        return genommen;
    return TastenzeigerBewegen(Key, Shift, QRect(L, T, R - L, B - T)) || genommen;
}

bool TGraphik::TastenzeigerBewegen(int &Key, TUmschaltung Shift, const QRect &flaeche)
{
    auto lies = [this] { return LiesZeiger ? LiesZeiger() : QCursor::pos(); };
    auto setze = [this](const QPoint &p) {
        if (SetzeZeiger)
            SetzeZeiger(p);
        else
            QCursor::setPos(p);
    };
    auto fokus = [this] {
        if (Modusnummer != mdBeschriftung)
            Fokussiere(GibElement<QWidget>(this, QStringLiteral("CursorBar")));
    };
    const int L = flaeche.left(), T = flaeche.top();
    const int R = L + flaeche.width(), B = T + flaeche.height();
    QPoint p = lies();
    QWidget *trace = GibFormular(QStringLiteral("TraceParam"));
    if (trace && !trace->isVisible())
        trace = nullptr;
    // A press (left or right button) on the drawing at the pointer, then a repaint and a move.
    auto klick = [&](Qt::MouseButton knopf) {
        const QPointF punkt(p.x() - L, p.y() - T);
        Qt::KeyboardModifiers mod;
        if (Shift.Shift)
            mod |= Qt::ShiftModifier;
        if (Shift.Ctrl)
            mod |= Qt::ControlModifier;
        if (Shift.Alt)
            mod |= Qt::AltModifier;
        fokus();
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, PaintBox1->mapToGlobal(punkt), knopf, knopf, mod);
        QCoreApplication::sendEvent(PaintBox1, &druck);
        PaintBox1->repaint();
        QMouseEvent bewegung(QEvent::MouseMove, punkt, PaintBox1->mapToGlobal(punkt), Qt::NoButton,
                             Qt::NoButton, mod);
        QCoreApplication::sendEvent(PaintBox1, &bewegung);
    };
    switch (Key) {
    case VK::Left:
        if (p.x() > L)
            setze(QPoint(p.x() - 1, p.y()));
        fokus();
        return true;
    case VK::Right:
        if (p.x() < R - 1)
            setze(QPoint(p.x() + 1, p.y()));
        fokus();
        return true;
    case VK::Up:
        if (trace)
            Rufe(Dienste().TraceParam_SpinButton1UpClick);
        else if (p.y() > T)
            setze(QPoint(p.x(), p.y() - 1));
        fokus();
        return true;
    case VK::Down:
        if (trace)
            Rufe(Dienste().TraceParam_SpinButton1DownClick);
        else if (p.y() < B - 1)
            setze(QPoint(p.x(), p.y() + 1));
        fokus();
        return true;
    case VK::Return:
        if (Modusnummer == mdKeiner)
            return false;
        if (Modusnummer == mdBeschriftung)
            Key = 0;
        klick(Qt::LeftButton);
        return true;
    case VK::Delete:
        if (Modusnummer == mdKeiner)
            return false;
        klick(Qt::RightButton);
        return true;
    default:
        return false;
    }
}
