// The ways that left the graph window's keyboard focus in its x-axis caption, on a real X server
// with a window manager: after each, a letter typed through the X server changes neither axis
// caption nor the equation (a hidden control named by a focus step, or hidden under the
// focus, made Qt pass the focus on to the caption, which then read "xq").
#include "desktop_keys_fixture.h"
#include "fractal_stopper.h"

#include "data/data_grid.h"
#include "export/value_table_window.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "platform/pending_messages.h"
#include "platform/core/dialog_folder.h"
#include "functions/example_library.h"
#include "functions/overview_dialog.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/lyapunov_examples.h"
#include "fractals/panel_examples.h"
#include "platform/status_bar.h"
#include "shell/symbol_keypad.h"
#include "windows/interface_scale.h"
#include "windows/paint_box.h"
#include "shell/start_state.h"
#include "windows/file_dialogs.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace {

constexpr std::uint32_t kTasteStrg = 0xffe3;
constexpr std::uint32_t kTasteO = 0x6f;
constexpr std::uint32_t kTaste2 = 0x32;
constexpr std::uint32_t kTaste7 = 0x37;
constexpr std::uint32_t kTasteLeer = 0x20;
constexpr std::uint32_t kTasteUmschalt = 0xffe1;
constexpr std::uint32_t kTasteA = 0x61;
constexpr std::uint32_t kTasteZ = 0x7a;
constexpr std::uint32_t kTaste5 = 0x35;
constexpr std::uint32_t kTaste9 = 0x39;
constexpr std::uint32_t kTasteEnde = 0xff57;
constexpr std::uint32_t kTasteE = 0x65;
constexpr std::uint32_t kTasteF = 0x66;
constexpr std::uint32_t kTasteL = 0x6c;
constexpr std::uint32_t kTasteU = 0x75;

// No fractal drawing runs or waits, and no input or request waits.
bool FraktaleRuhig()
{
    return GibZeichentiefe() == 0 && !FraktalzeichnungWartet() && GibWartendeAnfragen() == 0;
}

// What keys typed through the X server did: the control each key reached first, the buttons
// pressed and the menus shown meanwhile.
class TTastenfolgen : public QObject
{
public:
    TTastenfolgen() { qApp->installEventFilter(this); }
    ~TTastenfolgen() override { qApp->removeEventFilter(this); }

    void Vergiss()
    {
        empfaenger.clear();
        gedrueckt.clear();
        menues.clear();
    }

    std::vector<std::pair<int, QPointer<QWidget>>> empfaenger;
    QStringList gedrueckt, menues;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::KeyPress && e->spontaneous()) {
            // Only the first receiver of each key (Qt passes it on to the parents); a key typed
            // while a modifier is held may reuse the modifier's event's place.
            const int taste = static_cast<QKeyEvent *>(e)->key();
            if (e != letzte || taste != letzteTaste)
                empfaenger.push_back({taste, w});
            letzte = e;
            letzteTaste = taste;
        } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyRelease) {
            letzte = nullptr;
        } else if (e->type() == QEvent::Show && qobject_cast<QMenu *>(w)) {
            menues << w->objectName();
        }
        return false;
    }

public:
    void Beobachte(QAbstractButton *k)
    {
        if (beobachtet.insert(k).second)
            QObject::connect(k, &QAbstractButton::pressed, this, [this, k] { gedrueckt << k->objectName(); });
    }

    // The receiver of the last key `taste` typed; null when none arrived.
    QWidget *Empfaenger(int taste) const
    {
        for (auto i = empfaenger.rbegin(); i != empfaenger.rend(); ++i)
            if (i->first == taste)
                return i->second;
        return nullptr;
    }

    bool Angekommen(int taste) const
    {
        return std::any_of(empfaenger.begin(), empfaenger.end(), [taste](const auto &e) { return e.first == taste; });
    }

private:
    const QEvent *letzte = nullptr;
    int letzteTaste = 0;
    std::set<QAbstractButton *> beobachtet;
};

class Fokuswege : public Tastenwege
{
protected:
    static bool KlickeKnopf(QAbstractButton *k) { return k && k->isVisible() && Tastenwege::KlickeKnopf(k); }

    void Vollbild()
    {
        ASSERT_TRUE(KlickeKnopf(Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"))));
        ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs));
    }

    // A click through the X server on the tab `seite` of a tab bar; true once the bar shows it.
    static bool KlickeReiter(QTabBar *leiste, int seite)
    {
        if (!leiste || !leiste->isVisible())
            return false;
        const QPoint punkt = leiste->mapToGlobal(leiste->tabRect(seite).center());
        // A window hidden just before may still lie there until the window manager has taken
        // its frame away: the user clicks once the tab shows.
        if (!WarteBis([&] { return GibFensterBei(punkt) == Xfenster(leiste); }, kAntwortMs))
            return false;
        return KlickeMaus(punkt) && WarteBis([leiste, seite] { return leiste->currentIndex() == seite; }, kAntwortMs);
    }

    // Whether the window has the keys, for Qt and for the X server.
    static bool HatTasten(const QWidget *fenster)
    {
        return fenster && fenster->isActiveWindow() && GibTastaturfenster() == Xfenster(fenster);
    }

    // Types the key `zeichen` (an X keysym) through the X server and waits until it has
    // arrived as the Qt key `taste`; false when it never arrived.
    static bool Tippe(TTastenfolgen &folgen, std::uint32_t zeichen, int taste)
    {
        return TippeTaste(zeichen) && WarteBis([&] { return folgen.Angekommen(taste); }, kAntwortMs);
    }

    // Types `text` through the X server as a user does on the X server's US keyboard (the
    // characters above the digits with Shift); true once every key was sent.
    static bool TippeText(const QString &text)
    {
        static const std::map<QChar, std::uint32_t> umgeschaltet = {
            {QLatin1Char('('), 0x39}, {QLatin1Char(')'), 0x30}, {QLatin1Char('*'), 0x38}, {QLatin1Char('^'), 0x36}};
        for (const QChar z : text) {
            const auto u = umgeschaltet.find(z);
            if (!(u != umgeschaltet.end() ? TippeKuerzel(kTasteUmschalt, u->second) : TippeTaste(z.unicode())))
                return false;
        }
        return true;
    }

    // Clicks into the main window's edit `feld` and replaces its text by typing `text`.
    static void SchreibeIn(QLineEdit *feld, const QString &text)
    {
        ASSERT_TRUE(feld && feld->isVisible());
        ASSERT_TRUE(KlickeMaus(feld->mapToGlobal(feld->rect().center())));
        ASSERT_TRUE(WarteBis([feld] { return feld->hasFocus() && HatTasten(feld->window()); }, kAntwortMs));
        ASSERT_TRUE(TippeKuerzel(kTasteStrg, kTasteA));
        ASSERT_TRUE(TippeText(text));
        ASSERT_TRUE(WarteBis([feld, text] { return feld->text() == text; }, kAntwortMs)) << feld->text().toStdString();
    }

    // Clicks through the X server, one after the other, the menu entries named `eintraege` (the
    // objectNames of their actions), each where the main window's menu bar or an open menu shows
    // it, from a timer that also runs in a menu's own loop; `oeffne` opens the first menu where
    // the first entry is not in the menu bar. True once the last entry was clicked and the
    // menus have closed.
    bool WaehleMenue(const std::function<void()> &oeffne, const QStringList &eintraege)
    {
        waechter.stop();
        int schritt = 0;
        QTimer uhr;
        uhr.setInterval(30);
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            if (schritt >= eintraege.size())
                return;
            const QString &name = eintraege[schritt];
            std::vector<QWidget *> orte;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu *>(w) && Gezeigt(w))
                    orte.push_back(w);
            if (Form1->MainMenu && Form1->MainMenu->isVisible())
                orte.push_back(Form1->MainMenu);
            for (QWidget *ort : orte)
                for (QAction *a : ort->actions()) {
                    if (a->objectName() != name || !a->isVisible())
                        continue;
                    const QRect platz = qobject_cast<QMenu *>(ort) ? static_cast<QMenu *>(ort)->actionGeometry(a)
                                                                   : static_cast<QMenuBar *>(ort)->actionGeometry(a);
                    if (platz.isValid() && KlickeMaus(ort->mapToGlobal(platz.center()))) {
                        ++schritt;
                        return;
                    }
                }
        });
        uhr.start();
        if (oeffne)
            oeffne();
        const bool fertig =
            WarteBis([&] { return schritt >= eintraege.size() && !QApplication::activePopupWidget(); }, kAntwortMs);
        uhr.stop();
        waechter.start();
        return fertig;
    }

    // What a setting is in every shown window: the state of each button that stays down, the
    // choice of each list and tab bar.
    static QStringList Einstellungen()
    {
        QStringList zustand;
        QHash<QString, int> gleichnamige;
        const auto merke = [&](const QWidget *fenster, const QWidget *w, int wert) {
            const QString name = fenster->objectName() + QLatin1Char('/') + w->objectName();
            zustand << name + QLatin1Char('#') + QString::number(gleichnamige[name]++) + QLatin1Char('=') + QString::number(wert);
        };
        for (QWidget *w : GezeigteFenster()) {
            for (const QAbstractButton *k : w->findChildren<QAbstractButton *>())
                if (k->isCheckable() && k->isVisible())
                    merke(w, k, k->isChecked());
            for (const QComboBox *c : w->findChildren<QComboBox *>())
                if (c->isVisible())
                    merke(w, c, c->currentIndex());
            for (const QTabBar *t : w->findChildren<QTabBar *>())
                if (t->isVisible())
                    merke(w, t, t->currentIndex());
        }
        return zustand;
    }

    // The middle of the graph window's status panel that shows object code `code` (root
    // coordinates); a null point when none does.
    static QPoint Statuspanel(int code)
    {
        TStatusleiste &leiste = *Graphik->StatusBar1;
        if (leiste.OnVorbereiten)
            leiste.OnVorbereiten();
        int links = leiste.Breite(0);
        for (int p = 1; p <= 16; ++p) {
            if (Graphik->StatusbarS[std::size_t(p)] == code && leiste.Breite(p) > 4)
                return leiste.mapToGlobal(QPoint(links + leiste.Breite(p) / 2, leiste.height() / 2));
            links += leiste.Breite(p);
        }
        return {};
    }
};

// A way to a state of the program, and a letter typed after it; `weiter` where the way gives
// the equation the keys for typing on.
struct TWeg
{
    const char *name;
    std::function<void()> gehe;
    bool weiter = false;
};

// The letter typed after each way reaches no caption and no equation, in whichever of the
// program's windows has the keyboard, but where the way gives the equation the keys (docked, an
// open answered): there it stands behind the term, in both windows' equations.
TEST_F(Fokuswege, ALetterTypedAfterEachWayChangesNoCaptionAndNoEquation)
{
    // A document with a point, for the opens and the status panel.
    Punkte[1].xStr = QStringLiteral("1");
    Punkte[1].yStr = QStringLiteral("2");
    const QByteArray gespeichert = Speichere(QStringLiteral("punkt"));
    ASSERT_FALSE(gespeichert.isEmpty());
    const QString dokument = Pfad(QStringLiteral("punkt.kv12"));

    const TWeg wege[] = {
        {"open by Ctrl+O",
         [&] {
             ASSERT_TRUE(KlickeTitel(Graphik));
             oeffnenname = dokument;
             // The point comes back with the open only: the wait ends once the document is read.
             Punkte[1].xStr.clear();
             ASSERT_TRUE(TippeKuerzel(kTasteStrg, kTasteO));
             ASSERT_TRUE(WarteBis([] { return Punkte[1].xStr == QLatin1String("1"); }, kAntwortMs));
             Laufe();
         },
         true},
        {"open at start",
         [&] {
             Beende();
             kommandozeile = dokument;
             StarteAufFlaeche(kSchirm);
             kommandozeile.clear();
             ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
             ASSERT_TRUE(KlickeTitel(Graphik));
         }},
        {"F11 out of full screen",
         [&] {
             Vollbild();
             ASSERT_TRUE(TippeTaste(kTasteF11));
             ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
             ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
         }},
        {"a geometry tool running",
         [&] {
             Klicke(mGeometrie);
             ASSERT_TRUE(KlickeKnopf(Form1->findChild<QAbstractButton *>(QStringLiteral("StreckButton"))));
             // The segment's first point, clicked into the drawing.
             ASSERT_TRUE(KlickeMaus(Graphik->PaintBox1->mapToGlobal(Graphik->PaintBox1->rect().center())));
             ASSERT_TRUE(WarteBis([] { return Graphik->isActiveWindow(); }, kAntwortMs));
             Laufe();
         }},
        {"the scale button in full screen",
         [&] {
             Vollbild();
             ASSERT_TRUE(KlickeKnopf(Graphik->GroesserButton2->isVisible() ? Graphik->GroesserButton2 : Graphik->GroesserButton));
             ASSERT_TRUE(WarteBis([] { return Form1->vergroessert; }, kAntwortMs));
             ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
             Laufe();
         }},
        {"a dialog from a status panel closed",
         [&] {
             Klicke(mGeometrie);
             QWidget *punkte = GibFormular(QStringLiteral("PunkteDlg"));
             ASSERT_NE(punkte, nullptr);
             const QPoint panel = Statuspanel(201);
             ASSERT_FALSE(panel.isNull()) << "no status panel shows the point";
             ASSERT_TRUE(KlickeMaus(panel));
             ASSERT_TRUE(WarteBis([punkte] { return punkte->isActiveWindow(); }, kAntwortMs));
             ASSERT_TRUE(TippeTaste(kTasteEscape));
             if (!WarteBis([punkte] { return !punkte->isVisible(); }, 2000))
                 punkte->close();
             ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
             Laufe();
         }},
    };
    for (const TWeg &weg : wege) {
        SCOPED_TRACE(weg.name);
        weg.gehe();
        if (HasFatalFailure())
            return;
        QWidget *aktiv = QApplication::activeWindow();
        QWidget *fokus = QApplication::focusWidget();
        QStringList texte = Beschriftungen();
        QWidget *erreicht = TippeQ();
        EXPECT_NE(erreicht, nullptr) << "the letter reached no window of the program";
        if (weg.weiter)
            for (QString &text : texte)
                if (text.startsWith(QLatin1String("Edit3=")) || text.startsWith(QLatin1String("equation=")))
                    text += QLatin1Char('q');
        EXPECT_EQ(Geaendert(texte, Beschriftungen()), "")
            << "active " << Name(aktiv).toStdString() << ", focus on "
            << (fokus ? fokus->objectName().toStdString() : std::string("nothing"));
        // Back to the docked module "Funktionen" at 100 %.
        if (Form1->vergroessert)
            Vergroessere(false);
        if (Praesentationsmodus)
            BeendeVollbild(nullptr);
        Modusnummer = 1;
        VerbergeNebenfenster();
        Klicke(mFunktionen);
        ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
    }
}

// With the menu bar on, a short cut of the main menu typed through the X server into the
// equation runs its entry once (a window its entry shows or hides stays open; the save dialog is
// asked for once), also where the edit has a key of its own (Ctrl+A selects all, Ctrl+E goes to
// the end), and its entry shows the key. With the bar off the entries' keys that the windows'
// key handling has no command for run nothing.
TEST_F(Fokuswege, WithTheMenuBarAMenuShortCutRunsItsEntryOnce)
{
    pruefeBoxen = false;
    TTastenfolgen folgen;
    const struct
    {
        std::uint32_t taste;
        const char *eintrag, *kuerzel, *fenster;
    } faelle[] = {
        {kTasteE, "Senkrechte1", "Ctrl+E", "SenkrechteDlg"},
        {kTasteF, "Flchen1", "Ctrl+F", "FlaechenDlg"},
        {kTasteL, "Strecken2", "Ctrl+L", "Strecken2Dlg"},
        {kTasteA, "Vektoren2", "Ctrl+A", "Vektor2Dlg"},
        // A command of the key handling that the menu shows as well.
        {kTasteU, "Speichernunter1", "Ctrl+U", nullptr},
    };
    const QString gleichung = Form1->Edit1->text();
    // A click into the equation gives the main window the keys there.
    const auto insFeld = [] {
        return KlickeMaus(Form1->Edit1->mapToGlobal(Form1->Edit1->rect().center()))
               && WarteBis([] { return HatTasten(Form1) && Form1->Edit1->hasFocus(); }, kAntwortMs);
    };
    const auto offen = [](const char *name) {
        const QWidget *w = name ? GibFormularFallsGebaut(QLatin1String(name)) : nullptr;
        return w && w->isVisible();
    };
    for (const bool leiste : {true, false}) {
        ZeigeHauptmenueleiste(leiste);
        ASSERT_TRUE(WarteBis(Angedockt, kAndockMs)) << Dockbefund();
        for (const auto &fall : faelle) {
            SCOPED_TRACE(std::string(fall.kuerzel) + (leiste ? ", menu bar on" : ", menu bar off"));
            if (leiste) {
                // The entry the bar shows names the key.
                auto *eintrag = Form1->findChild<QAction *>(QLatin1String(fall.eintrag));
                ASSERT_TRUE(eintrag);
                EXPECT_EQ(eintrag->shortcut(), QKeySequence(QLatin1String(fall.kuerzel)));
            }
            ASSERT_TRUE(insFeld());
            const int dialoge = speicherdialoge;
            if (leiste) {
                ASSERT_TRUE(TippeKuerzel(kTasteStrg, fall.taste));
                EXPECT_TRUE(WarteBis([&] { return fall.fenster ? offen(fall.fenster) : speicherdialoge > dialoge; },
                                     kAntwortMs));
            } else {
                // The key handling has a command for Ctrl+U only; "q" typed next arrives after
                // whatever the short cut did.
                folgen.Vergiss();
                ASSERT_TRUE(TippeKuerzel(kTasteStrg, fall.taste));
                ASSERT_TRUE(Tippe(folgen, kTasteQ, Qt::Key_Q));
                EXPECT_FALSE(offen(fall.fenster));
                Form1->Edit1->setText(gleichung);
            }
            Laufe();
            if (fall.fenster) {
                EXPECT_EQ(offen(fall.fenster), leiste);
                if (QWidget *w = GibFormularFallsGebaut(QLatin1String(fall.fenster)))
                    w->hide();
            } else {
                EXPECT_EQ(speicherdialoge, dialoge + 1);
            }
            EXPECT_EQ(Form1->Edit1->text(), gleichung);
        }
    }
}

// After a module switch by a click on its tab, docked and in full screen, Return and Space
// typed through the X server press no button, open no menu or box and change no setting: the
// focus the hidden controls passed on never lands on a button (Return opened the settings
// menu, or switched the grid off).
TEST_F(Fokuswege, ReturnAndSpaceAfterAModuleSwitchPressNothing)
{
    pruefeBoxen = false;
    TTastenfolgen folgen;
    for (const bool vollbild : {false, true}) {
        if (vollbild)
            Vollbild();
        if (HasFatalFailure())
            return;
        const auto leiste = [vollbild]() -> QTabBar * { return vollbild ? Graphik->TabSet1 : Form1->TabSet1; };
        const int anzahl = leiste()->count();
        ASSERT_GT(anzahl, 1);
        // Every module, and back to the first.
        for (int i = 1; i <= anzahl; ++i) {
            const int modul = i % anzahl;
            SCOPED_TRACE((vollbild ? "full screen, " : "docked, ") + leiste()->tabText(modul).toStdString());
            ASSERT_TRUE(KlickeReiter(leiste(), modul));
            ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
            Laufe();
            for (QWidget *w : GezeigteFenster())
                for (QAbstractButton *k : w->findChildren<QAbstractButton *>())
                    folgen.Beobachte(k);
            const QStringList vorher = Einstellungen();
            const int boxenVorher = int(boxen.size());
            QWidget *fokus = QApplication::focusWidget();
            folgen.Vergiss();
            ASSERT_TRUE(Tippe(folgen, kTasteReturn, Qt::Key_Return));
            ASSERT_TRUE(Tippe(folgen, kTasteLeer, Qt::Key_Space));
            Laufe();
            const std::string wo = "focus on " + (fokus ? fokus->objectName().toStdString() : std::string("nothing"))
                                   + ", Return reached " + Name(folgen.Empfaenger(Qt::Key_Return)).toStdString()
                                   + ", Space reached " + Name(folgen.Empfaenger(Qt::Key_Space)).toStdString();
            EXPECT_TRUE(folgen.gedrueckt.isEmpty()) << wo << ": pressed " << folgen.gedrueckt.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(folgen.menues.isEmpty()) << wo << ": opened " << folgen.menues.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(int(boxen.size()), boxenVorher) << wo << ": asked " << boxen.back().toStdString();
            EXPECT_EQ(Geaendert(vorher, Einstellungen()), "") << wo;
            if (QWidget *menue = QApplication::activePopupWidget())
                menue->close();
        }
    }
}

// The windows that write into a control of another window: every window a button captioned
// "Sonderzeichen" opens (the program's caption for its keypads, found in each of its windows; a
// panel a button shows inside its own window writes there and is no such window). A press of a
// keypad's button writes into the control it serves (found as the edit of another window whose
// text changed) and gives that control's window the keys: "2" typed next stands behind the
// symbol, and Return is that control's own (the graph window's equation takes "+2"; a keypad
// that stays open is not closed by it). Full screen on the formula kind keeps the keys in the
// graph window (the family dialog the layout shows beside it took them).
TEST_F(Fokuswege, AWritingWindowsButtonLeavesTheKeysInTheControlItWritesInto)
{
    pruefeBoxen = false;
    for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge())
        GibFormular(QLatin1String(eintrag.klasse + 1));
    // The way to each window that holds an opener, where a user presses it.
    const auto formelVollbild = [this] {
        if (Praesentationsmodus)
            return;
        ASSERT_TRUE(KlickeReiter(Form1->TabControl3, 4)) // "Formel"
            << Fenstername(GibFensterBei(Form1->TabControl3->mapToGlobal(Form1->TabControl3->tabRect(4).center()))).toStdString()
            << " lies over the tab";
        Vollbild();
        if (HasFatalFailure())
            return;
        QWidget *familie = GibFormular(QStringLiteral("Formel_Dlg"));
        ASSERT_TRUE(familie && WarteBis([familie] { return Gezeigt(familie); }, kAntwortMs));
        EXPECT_TRUE(WarteBis([] { return HatTasten(Graphik); }, kAntwortMs))
            << "the family dialog's show gave the keys to " << Name(QApplication::activeWindow()).toStdString();
    };
    const auto angedockt = [] {
        if (Praesentationsmodus) {
            BeendeVollbild(nullptr);
            ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
        }
    };
    const auto achsenseite = [angedockt] {
        angedockt();
        QWidget *dialog = GibFormular(QStringLiteral("BeschriftungDlg"));
        ASSERT_NE(dialog, nullptr);
        if (!dialog->isVisible())
            Form1->SpeedButton12Click(Form1);
        ASSERT_TRUE(WarteBis([dialog] { return Gezeigt(dialog); }, kAntwortMs));
        auto *reiter = dialog->findChild<QTabBar *>(QStringLiteral("TabControl1"));
        ASSERT_TRUE(reiter && (reiter->currentIndex() == 3 || KlickeReiter(reiter, 3)));
        if (!HatTasten(dialog)) {
            ASSERT_TRUE(KlickeTitel(dialog));
        }
    };
    const std::map<QString, std::function<void()>> wege = {
        {QStringLiteral("Graphik"), formelVollbild},
        {QStringLiteral("BeschriftungDlg"), achsenseite},
        {QStringLiteral("Form1"), angedockt},
    };
    std::vector<QPointer<QAbstractButton>> oeffner;
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QAbstractButton *k : w->findChildren<QAbstractButton *>())
            if (k->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("Sonderzeichen"))
                oeffner.push_back(k);
    ASSERT_GE(oeffner.size(), 2u);
    // The shown windows, popups among them.
    const auto fenster = [] {
        std::set<QWidget *> gezeigt;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::ToolTip && !qobject_cast<QMenu *>(w))
                gezeigt.insert(w);
        return gezeigt;
    };
    // The texts of the edits of every window but `ausser`.
    const auto texte = [](const QWidget *ausser) {
        std::map<QPointer<QLineEdit>, QString> t;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != ausser && w->isVisible())
                for (QLineEdit *e : w->findChildren<QLineEdit *>())
                    t[e] = e->text();
        return t;
    };
    TTastenfolgen folgen;
    // The openers whose keypad window wrote.
    QStringList schreibende;
    for (const QPointer<QAbstractButton> &o : oeffner) {
        ASSERT_TRUE(o);
        const QString fenstername = o->window()->objectName();
        SCOPED_TRACE((fenstername + QLatin1Char('/') + o->objectName()).toStdString());
        const auto weg = wege.find(fenstername);
        ASSERT_NE(weg, wege.end()) << "no way to the window of this opener";
        // Opens the keypad where it is closed; the window it opened (null when none did).
        QPointer<QWidget> tastenfeld;
        const auto oeffne = [&] {
            weg->second();
            if (HasFatalFailure() || !o->isVisible())
                return;
            if (tastenfeld && tastenfeld->isVisible())
                return;
            const std::set<QWidget *> vorher = fenster();
            ASSERT_TRUE(KlickeKnopf(o));
            Laufe();
            for (QWidget *w : fenster())
                if (!vorher.count(w) && w != Form1 && w != Graphik)
                    tastenfeld = w;
            if (tastenfeld) {
                ASSERT_TRUE(WarteBis([&] { return tastenfeld && Gezeigt(tastenfeld); }, kAntwortMs));
            }
        };
        oeffne();
        if (HasFatalFailure())
            return;
        // An opener out of reach in its window's usual state, or one that shows a panel in its
        // own window, opens no keypad window.
        if (!tastenfeld)
            continue;
        std::vector<QPointer<QAbstractButton>> knoepfe;
        for (QAbstractButton *k : tastenfeld->findChildren<QAbstractButton *>())
            if (k->isVisible() && k->isEnabled())
                knoepfe.push_back(k);
        ASSERT_GT(knoepfe.size(), 4u);
        // A few of its buttons: a press of each writes.
        int geschrieben = 0;
        for (const QPointer<QAbstractButton> &k : knoepfe) {
            if (geschrieben >= 4)
                break;
            oeffne();
            if (HasFatalFailure() || !k || !tastenfeld)
                return;
            SCOPED_TRACE(k->objectName().toStdString() + " \"" + k->text().toStdString() + '"');
            if (fenstername == QLatin1String("Graphik")) {
                Graphik->Edit3->setText(QStringLiteral("f(x) = x"));
                Graphik->Edit3->end(false);
                Laufe();
            }
            const std::map<QPointer<QLineEdit>, QString> vorher = texte(tastenfeld);
            ASSERT_TRUE(KlickeKnopf(k));
            Laufe();
            // The control it serves lies in the window it was opened from (its twins in other
            // windows follow it); the one that window focuses where several changed.
            QLineEdit *ziel = nullptr;
            for (const auto &[edit, text] : vorher)
                if (edit && edit->window() == o->window() && edit->text() != text
                    && (!ziel || edit->window()->focusWidget() == edit))
                    ziel = edit;
            // A button that writes nothing (the keypad's close button).
            if (!ziel)
                continue;
            ++geschrieben;
            const bool offen = tastenfeld->isVisible();
            EXPECT_TRUE(WarteBis([ziel] { return HatTasten(ziel->window()); }, kAntwortMs))
                << "the keys stay in " << Name(QApplication::activeWindow()).toStdString();
            QString erwartet = ziel->text();
            erwartet.insert(ziel->cursorPosition(), QLatin1Char('2'));
            folgen.Vergiss();
            ASSERT_TRUE(Tippe(folgen, kTaste2, Qt::Key_2));
            Laufe();
            EXPECT_EQ(ziel->text().toStdString(), erwartet.toStdString())
                << "the 2 reached " << Name(folgen.Empfaenger(Qt::Key_2)).toStdString();
            ASSERT_TRUE(Tippe(folgen, kTasteReturn, Qt::Key_Return));
            Laufe();
            EXPECT_EQ(folgen.Empfaenger(Qt::Key_Return), ziel) << "Return reached " << Name(folgen.Empfaenger(Qt::Key_Return)).toStdString();
            if (offen && ziel->window()->isVisible()) {
                EXPECT_TRUE(tastenfeld && tastenfeld->isVisible()) << "Return closed the keypad";
            }
            if (ziel == Graphik->Edit3 && k->text() == QLatin1String("+")) {
                EXPECT_TRUE(AktuelleFunktion && AktuelleFunktion->GibGleichung().contains(QLatin1String("x+2")))
                    << "the equation was not taken: " << (AktuelleFunktion ? AktuelleFunktion->GibGleichung().toStdString() : "");
            }
        }
        EXPECT_GT(geschrieben, 0) << "no button of " << Name(tastenfeld).toStdString() << " wrote";
        if (geschrieben > 0)
            schreibende << o->window()->objectName() + QLatin1Char('/') + o->objectName();
        // The windows of this opener go; the next one starts from the two main windows.
        VerbergeNebenfenster();
        Laufe();
    }
    // The graph window's symbol keypad and the label dialog's axis keypad (from both of its
    // openers) at least.
    EXPECT_GE(schreibende.size(), 3) << "keypad windows wrote from " << schreibende.join(QStringLiteral(", ")).toStdString();
}

// The dialogs the value table's buttons open (found by pressing each), closed by OK, Cancel,
// Escape and the window manager's close button: the value table has the keys again, and a
// letter typed changes no caption and no equation (the main window took them, and the letter
// went into the equation). Each opening selects the count it focuses, so the first key typed
// replaces it, the second opening too (it kept the focus on the button it was closed with);
// the unit dialog, whose opener puts the caret behind the unit, takes the key there.
TEST_F(Fokuswege, AClosedDialogGivesTheKeysBackToTheWindowItWasOpenedFrom)
{
    pruefeBoxen = false;
    ASSERT_TRUE(KlickeKnopf(Form1->SpeedButton4)); // "Tabelle"
    ASSERT_TRUE(WarteBis([] { return Form2 && HatTasten(Form2); }, kAntwortMs)) << "the value table is not active";
    TTastenfolgen folgen;
    // The value table's own field takes the first key whole.
    if (auto *feld = qobject_cast<QLineEdit *>(Form2->focusWidget())) {
        const QString alt = feld->text();
        ASSERT_TRUE(Tippe(folgen, kTaste7, Qt::Key_7));
        Laufe();
        EXPECT_EQ(feld->text().toStdString(), "7") << "the value table's " << feld->objectName().toStdString() << " held \""
                                                   << alt.toStdString() << '"';
        feld->setText(alt);
    }
    // The dialogs, found from the value table's buttons.
    std::vector<std::pair<QPointer<QAbstractButton>, QPointer<QDialog>>> dialoge;
    for (QAbstractButton *k : Form2->findChildren<QAbstractButton *>()) {
        if (!k->isVisible() || !k->isEnabled() || k->isCheckable())
            continue;
        SCOPED_TRACE(k->objectName().toStdString() + " \"" + k->text().toStdString() + '"');
        const std::set<QWidget *> vorher = GezeigteFenster();
        if (!KlickeKnopf(k))
            continue;
        Laufe();
        for (QWidget *w : GezeigteFenster())
            if (auto *d = qobject_cast<QDialog *>(w); d && !vorher.count(w) && !d->isModal())
                dialoge.push_back({k, d});
        for (QWidget *w : GezeigteFenster())
            if (!vorher.count(w))
                w->hide();
        Laufe();
        ASSERT_TRUE(Form2->isVisible());
        ASSERT_TRUE(WarteBis([] { return HatTasten(Form2); }, kAntwortMs / 4) || KlickeTitel(Form2))
            << "active: " << Name(QApplication::activeWindow()).toStdString() << ", X keyboard on "
            << Fenstername(GibTastaturfenster()).toStdString() << ", at the title: " << Fenstername(GibFensterBei(Form2->frameGeometry().center())).toStdString();
    }
    ASSERT_FALSE(dialoge.empty());
    enum TWeg { OK, Abbrechen, Escape, Schliessknopf };
    const char *wegname[] = {"OK", "Cancel", "Escape", "close button"};
    for (const auto &eintrag : dialoge) {
        const QPointer<QAbstractButton> &knopf = eintrag.first;
        const QPointer<QDialog> &dialog = eintrag.second;
        for (const TWeg weg : {OK, Abbrechen, Escape, Schliessknopf}) {
            ASSERT_TRUE(knopf && dialog);
            SCOPED_TRACE(dialog->objectName().toStdString() + ", " + wegname[weg]);
            if (!HatTasten(Form2))
                ASSERT_TRUE(KlickeTitel(Form2));
            ASSERT_TRUE(KlickeKnopf(knopf));
            ASSERT_TRUE(WarteBis([&] { return HatTasten(dialog); }, kAntwortMs));
            // The focused field is selected whole, so the first key replaces it; the unit
            // dialog's edit has its caret behind the unit.
            QWidget *feld = dialog->focusWidget();
            auto *zeile = qobject_cast<QLineEdit *>(feld);
            if (auto *zahl = qobject_cast<QAbstractSpinBox *>(feld))
                zeile = zahl->findChild<QLineEdit *>();
            if (zeile) {
                const QString vorher = zeile->text();
                const bool hinterText = dialog->objectName() == QLatin1String("EinheitXDlg");
                folgen.Vergiss();
                ASSERT_TRUE(Tippe(folgen, kTaste7, Qt::Key_7));
                Laufe();
                EXPECT_EQ(zeile->text().toStdString(), ((hinterText ? vorher : QString()) + QLatin1Char('7')).toStdString())
                    << feld->objectName().toStdString();
                if (hinterText)
                    zeile->setText(vorher);
            } else if (!dialog->findChildren<QLineEdit *>().isEmpty()) {
                ADD_FAILURE() << "the focus is on " << (feld ? feld->objectName().toStdString() : "nothing");
            }
            QAbstractButton *schliesst = nullptr;
            for (QAbstractButton *k : dialog->findChildren<QAbstractButton *>())
                if ((weg == OK && k->text() == QLatin1String("OK")) || (weg == Abbrechen && k->text() == QLatin1String("Abbrechen")))
                    schliesst = k;
            // A dialog without such a button is closed the other ways only.
            if ((weg == OK || weg == Abbrechen) && !schliesst) {
                dialog->hide();
                continue;
            }
            switch (weg) {
            case OK:
            case Abbrechen:
                ASSERT_TRUE(KlickeKnopf(schliesst));
                break;
            case Escape:
                ASSERT_TRUE(TippeTaste(kTasteEscape));
                break;
            case Schliessknopf:
                ASSERT_TRUE(SchliesseBeimVerwalter(Xfenster(dialog)));
                break;
            }
            ASSERT_TRUE(WarteBis([&] { return !dialog->isVisible(); }, kAntwortMs)) << "the dialog stays open";
            EXPECT_TRUE(WarteBis([] { return HatTasten(Form2); }, kAntwortMs))
                << "the keys went to " << Name(QApplication::activeWindow()).toStdString();
            auto *rechner = qobject_cast<QLineEdit *>(Form2->focusWidget());
            const QString alt = rechner ? rechner->text() : QString();
            const QStringList texte = Beschriftungen();
            EXPECT_EQ(TippeQ(), Form2);
            EXPECT_EQ(Geaendert(texte, Beschriftungen()), "");
            if (rechner)
                rechner->setText(alt);
        }
    }
}

// A dialog closed right after it opened may be made the active window by the window manager's
// late focus after its hide: Qt then focuses its first control (the copy dialog's tab bar). The
// dialog opened again starts on its first field all the same, so the first key typed replaces
// it.
TEST_F(Fokuswege, ADialogActivatedAfterItsHideOpensAgainOnItsFirstField)
{
    pruefeBoxen = false;
    ASSERT_TRUE(KlickeKnopf(Form1->SpeedButton4)); // "Tabelle"
    ASSERT_TRUE(WarteBis([] { return Form2 && HatTasten(Form2); }, kAntwortMs)) << "the value table is not active";
    QAbstractButton *kopieren = Form2->SpeedButton3;
    QWidget *dialog = GibFormular(QStringLiteral("WertetabKopierDlg"));
    ASSERT_TRUE(kopieren && dialog);
    const auto ersteZeile = [dialog] {
        QWidget *feld = dialog->focusWidget();
        if (auto *zahl = qobject_cast<QAbstractSpinBox *>(feld))
            return zahl->findChild<QLineEdit *>() != nullptr;
        return qobject_cast<QLineEdit *>(feld) != nullptr;
    };
    ASSERT_TRUE(KlickeKnopf(kopieren));
    ASSERT_TRUE(WarteBis([dialog] { return HatTasten(dialog); }, kAntwortMs));
    ASSERT_TRUE(ersteZeile()) << "the copy dialog starts on " << Name(dialog->focusWidget()).toStdString();
    dialog->hide();
    // The window manager's focus for the dialog, come after the hide.
    QApplication::setActiveWindow(dialog);
    Laufe();
    ASSERT_TRUE(WarteBis([] { return HatTasten(Form2); }, kAntwortMs) || KlickeTitel(Form2));
    ASSERT_TRUE(KlickeKnopf(kopieren));
    ASSERT_TRUE(WarteBis([dialog] { return HatTasten(dialog); }, kAntwortMs));
    EXPECT_TRUE(ersteZeile()) << "the copy dialog opened again on " << Name(dialog->focusWidget()).toStdString();
    dialog->hide();
}

// The third-parameter window belongs to the Lyapunov editor: a colour chooser, "Öffnen" and a
// question asked from the main window, answered with OK or with Escape typed through the X
// server, leave it above the editor (it lay under it until "c" was pressed again).
TEST_F(Fokuswege, TheThirdParameterWindowStaysAboveTheLyapunovEditorAfterABox)
{
    pruefeBoxen = false;
    boxPerEscape = true;
    Klicke(mFraktale);
    QWidget *editor = GibFormular(QStringLiteral("Form38")), *drittes = GibFormular(QStringLiteral("LjapDlg"));
    ASSERT_TRUE(editor && drittes);
    // A sequence with "c", so that the editor's "c" opens the window; the editor beside the
    // main window's title bar.
    if (auto *folge = Form1->findChild<QLineEdit *>(QStringLiteral("EditZustaende")))
        folge->setText(QStringLiteral("abca"));
    editor->move(620, 180);
    editor->show();
    ASSERT_TRUE(WarteBis([editor] { return Gezeigt(editor); }, kAntwortMs));
    if (auto *c = editor->findChild<QAbstractButton *>(QStringLiteral("SpeedButton232")))
        c->click();
    ASSERT_TRUE(WarteBis([drittes] { return Gezeigt(drittes); }, kAntwortMs));
    const auto ueber = [editor, drittes] {
        const std::vector<std::uint32_t> stapel = GibFensterstapel();
        const auto e = std::find(stapel.begin(), stapel.end(), Xfenster(editor));
        const auto d = std::find(stapel.begin(), stapel.end(), Xfenster(drittes));
        return e != stapel.end() && d != stapel.end() && d > e;
    };
    ASSERT_TRUE(WarteBis(ueber, kAntwortMs)) << "opened under the editor";
    const std::pair<const char *, std::function<void()>> boxen[] = {
        {"colour chooser", [] { QColorDialog::getColor(Qt::red, Form1); }},
        // The program's own open dialog, not the test's answer.
        {"\"Öffnen\"", [] {
             SetzeDateidialogeZurueck();
             WaehleOeffnendatei(Form1);
         }},
        {"question", [] { QMessageBox::question(Form1, QStringLiteral("Frage"), QStringLiteral("Weiter?")); }},
    };
    for (const auto &[name, frage] : boxen)
        for (const int antwort : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
            SCOPED_TRACE(std::string(name) + (antwort == QDialog::Accepted ? ", OK" : ", Escape"));
            // Asked with the main window shown and active where the window manager lets it be
            // (a second click on its title bar right after the first would be a double click,
            // which maximises it; a main window the window manager maximised meanwhile has
            // turned to "Vollbild").
            if (Praesentationsmodus) {
                BeendeVollbild(nullptr);
                ASSERT_TRUE(WarteBis(Angedockt, kAndockMs)) << Dockbefund();
            }
            if (!Form1->isActiveWindow())
                KlickeTitel(Form1);
            boxAntwort = antwort;
            frage();
            boxAntwort = QDialog::Rejected;
            EXPECT_TRUE(WarteBis(ueber, kAntwortMs)) << "the editor lies over it";
        }
    drittes->hide();
    editor->hide();
}

} // namespace

namespace {

// The line edits that draw a caret now: their text control runs the caret's blink (Qt starts it
// as an edit takes the focus and stops it as the edit loses it).
std::vector<QLineEdit *> BlinkendeEdits()
{
    std::vector<QLineEdit *> edits;
    auto *verteiler = QAbstractEventDispatcher::instance();
    for (QWidget *w : QApplication::allWidgets())
        if (auto *e = qobject_cast<QLineEdit *>(w))
            for (QObject *kind : e->children())
                if (kind->inherits("QWidgetLineControl") && !verteiler->registeredTimers(kind).isEmpty())
                    edits.push_back(e);
    return edits;
}

} // namespace

// The plane dialog of "3D Geometrie" through the steps a user takes with it (the module's plane
// examples, the dialog opened by its panel button, its example numbers, typing into P's "x2"
// and into another field, the figure's and the dialog's "Reset", the program's Reset, the
// dialog opened again, a language switch and back), docked and in "Vollbild": after each, one
// caret at most blinks in the program, in the control that has the keys (a second one was seen
// blinking in P's "x2").
TEST_F(Fokuswege, ThePlaneDialogBlinksOneCaretAfterEachStep)
{
    pruefeBoxen = false;
    Klicke(m3DGeometrie);
    QWidget *dialog = GibFormular(QStringLiteral("Dreieck3DDlg"));
    ASSERT_NE(dialog, nullptr);
    const auto knopf = [](QWidget *fenster, const char *name) -> QAbstractButton * {
        for (QAbstractButton *k : fenster->findChildren<QAbstractButton *>(QLatin1String(name)))
            if (k->isVisible())
                return k;
        return nullptr;
    };
    const auto oeffne = [&] {
        if (!dialog->isVisible()) {
            ASSERT_TRUE(KlickeKnopf(knopf(Praesentationsmodus ? static_cast<QWidget *>(Graphik) : Form1, "EbenenButt")));
        }
        ASSERT_TRUE(WarteBis([dialog] { return HatTasten(dialog); }, kAntwortMs) || KlickeTitel(dialog));
    };
    const auto druecke = [&](const char *name) {
        oeffne();
        ASSERT_TRUE(KlickeKnopf(knopf(dialog, name))) << name;
        Laufe();
    };
    TTastenfolgen folgen;
    // A click into the field and a digit typed there.
    const auto tippeIn = [&](const char *name, std::uint32_t zeichen, int taste) {
        oeffne();
        auto *feld = dialog->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_TRUE(feld && feld->isVisible()) << name;
        ASSERT_TRUE(KlickeMaus(feld->mapToGlobal(feld->rect().center())));
        ASSERT_TRUE(WarteBis([feld] { return feld->hasFocus(); }, kAntwortMs)) << name;
        folgen.Vergiss();
        ASSERT_TRUE(Tippe(folgen, zeichen, taste));
        Laufe();
    };
    // An example of the module's planes, loaded as its menu entry does.
    const auto beispiel = [&](const char *name) {
        ASSERT_TRUE(LadeBeispiel(QLatin1String(name))) << name;
        Laufe();
    };
    const TWeg schritte[] = {
        {"the example \"Ebene1\"", [&] { beispiel("Ebene1Click"); }},
        {"opened", oeffne},
        {"example numbers", [&] { druecke("SpeedButton50"); }},
        {"typed into P's x2", [&] { tippeIn("Edit5", kTaste7, Qt::Key_7); }},
        {"typed into Q's x1", [&] { tippeIn("Edit6", kTaste2, Qt::Key_2); }},
        {"the example \"Ebene3\"", [&] { beispiel("Ebene3Click"); }},
        {"typed into P's x2 after it", [&] { tippeIn("Edit5", kTaste7, Qt::Key_7); }},
        {"example numbers again", [&] { druecke("SpeedButton50"); }},
        {"typed into P's x2 again", [&] { tippeIn("Edit5", kTaste2, Qt::Key_2); }},
        {"the figure's \"Reset\"", [&] { druecke("SpeedButton2"); }},
        {"typed into P's x2 after the figure's \"Reset\"", [&] { tippeIn("Edit5", kTaste7, Qt::Key_7); }},
        {"the dialog's \"Reset\"", [&] { druecke("SpeedButton100"); }},
        {"typed into P's x2 after the dialog's \"Reset\"", [&] { tippeIn("Edit5", kTaste2, Qt::Key_2); }},
        {"the program's Reset",
         [&] {
             if (Praesentationsmodus) {
                 ASSERT_TRUE(KlickeKnopf(knopf(Graphik, "SpeedButton15")));
             } else {
                 ASSERT_TRUE(KlickeTitel(Form1));
                 ASSERT_TRUE(KlickeKnopf(Form1->SpeedButton3));
             }
             Laufe();
         }},
        {"opened after the Reset", oeffne},
        {"English",
         [&] {
             Form1->english1Click(Form1);
             Laufe();
         }},
        {"German",
         [&] {
             Form1->deutsch1Click(Form1);
             Laufe();
         }},
        {"opened after the switch", oeffne},
        {"typed into P's x2 at the end", [&] { tippeIn("Edit5", kTaste7, Qt::Key_7); }},
    };
    bool blinktJe = false;
    for (const bool vollbild : {false, true}) {
        SCOPED_TRACE(vollbild ? "full screen" : "docked");
        if (vollbild) {
            VerbergeNebenfenster();
            Vollbild();
            if (HasFatalFailure())
                return;
        }
        for (const TWeg &s : schritte) {
            SCOPED_TRACE(s.name);
            s.gehe();
            if (HasFatalFailure())
                return;
            const std::vector<QLineEdit *> blinkend = BlinkendeEdits();
            QWidget *fokus = QApplication::focusWidget();
            blinktJe = blinktJe || !blinkend.empty();
            QStringList namen;
            for (QLineEdit *e : blinkend)
                namen << e->window()->objectName() + QLatin1Char('/') + e->objectName();
            EXPECT_LE(blinkend.size(), 1u) << namen.join(QStringLiteral(", ")).toStdString();
            // The focused control's own edit (an editable list blinks in the edit it holds).
            for (QLineEdit *e : blinkend)
                EXPECT_TRUE(e == fokus || (fokus && fokus->isAncestorOf(e)))
                    << (e->window()->objectName() + QLatin1Char('/') + e->objectName()).toStdString()
                    << " blinks, the keys are in " << Name(fokus).toStdString();
        }
    }
    // The blink is seen at all (a desktop without one would prove nothing).
    EXPECT_TRUE(blinktJe);
}

namespace {

// A way a user goes, and what the focus must be after it: empty when it stands where it must,
// else what is wrong.
struct TFokusziel
{
    const char *name;
    std::function<void()> gehe;
    std::function<std::string()> pruefe;
};

} // namespace

// The focus each of these ways leaves, in the window the user works in: the version dialog
// opened by "Hilfe" and "Info..." focuses its default button, so Return typed through the X
// server closes it; a Reset, an example and an open (Ctrl+O) made in "Vollbild" all give the
// graph window's equation the keys (after the open it had none); the tree designer opened
// again at stage 1 from the full-screen page, after "Einfügen" was pressed from the keyboard at
// stage 2, starts afresh, not on "Einfügen". After the ways where a user types next, the key
// typed through the X server lands where the user worked, at the caret: an open in "Vollbild"
// answered "Ja" in the program's own question (the key went nowhere), the full-screen keypad
// after a family was typed in the main window (its "+" stood before the family), a language
// switch while the user types a parameter's value in the kind "Formel" (the key went into the
// formula), the data dialog's first key (it replaced the table's heading), an object
// dialog's first key (it replaced the name), and docked, the main window's equation after an
// example and a tool dialog opened and closed over it (the key stood before the term and broke
// it) and after an open by Ctrl+O answered "Ja" (the key went nowhere). An example from the menu
// bar's "Beispiele" or the example show, docked, and from the "Beispiele" menu or the example
// show in full screen, leaves the equation with the keys and the caret behind its term (after
// the menu bar's the key stood before the term). F11 out of full screen with a click given at
// once, which falls on the screen the docked windows leave free, leaves the main window's
// equation with the keys (no window of the program had them). An example button of
// "Ljapunow", of "Mandelbrot" and of the page "Bin." leaves the field the user had the caret in
// with the keys behind the value the example wrote (a digit stood before it). The overview
// opened in full screen, another row made current by a key typed into it and closed by Escape,
// leaves the graph window's equation with the keys (they went to the drawing). A click on a
// page tab of "Raum" while the user types in a term of the page left changes no term with the
// key typed a second later (it stood before the first term of the page shown).
TEST_F(Fokuswege, EachWayLeavesTheFocusWhereItsWindowPutsIt)
{
    pruefeBoxen = false;
    const QByteArray gespeichert = Speichere(QStringLiteral("dokument"));
    ASSERT_FALSE(gespeichert.isEmpty());
    const QString dokument = Pfad(QStringLiteral("dokument.kv12"));
    TTastenfolgen folgen;
    // The equation of the graph window with the keys.
    const auto gleichungHatTasten = [] {
        if (!WarteBis([] { return HatTasten(Graphik) && Graphik->focusWidget() == Graphik->Edit3; }, kAntwortMs))
            return "the keys are in " + Name(QApplication::activeWindow()).toStdString() + ", focus on "
                   + Name(QApplication::focusWidget()).toStdString();
        return std::string();
    };
    // A key typed through the X server lands in `feld` at its caret, so that the field then
    // reads `erwartet`: empty when it does, else where the keys were.
    const auto landet = [&folgen](QLineEdit *feld, std::uint32_t zeichen, int taste, const QString &erwartet,
                                  bool umschalt = false) -> std::string {
        if (!feld)
            return "no field";
        if (!WarteBis([feld] { return HatTasten(feld->window()) && feld->hasFocus(); }, kAntwortMs))
            return "the keys are in " + Name(QApplication::activeWindow()).toStdString() + ", focus on "
                   + Name(QApplication::focusWidget()).toStdString();
        folgen.Vergiss();
        if (!(umschalt ? TippeKuerzel(kTasteUmschalt, zeichen) : TippeTaste(zeichen))
            || !WarteBis([&] { return folgen.Angekommen(taste); }, kAntwortMs))
            return "the key arrived nowhere";
        Laufe();
        if (feld->text() != erwartet)
            return "it reads \"" + feld->text().toStdString() + "\", not \"" + erwartet.toStdString() + "\"; the key reached "
                   + Name(folgen.Empfaenger(taste)).toStdString();
        return {};
    };
    // The equation of the graph window takes a "2" typed next behind its last character.
    const auto gleichungNimmtTaste = [&] {
        std::string fehler = gleichungHatTasten();
        if (fehler.empty())
            fehler = landet(Graphik->Edit3, kTaste2, Qt::Key_2, Graphik->Edit3->text() + QLatin1Char('2'));
        return fehler;
    };
    // Docked, the main window's equation takes a "2" typed next behind its last character.
    const auto hauptgleichungNimmtTaste = [&] {
        return landet(Form1->Edit1, kTaste2, Qt::Key_2, Form1->Edit1->text() + QLatin1Char('2'));
    };
    // The user clicks into the main window's equation.
    const auto klickeInGleichung = [] {
        QLineEdit *gleichung = Form1->Edit1;
        ASSERT_TRUE(gleichung->isVisible());
        ASSERT_TRUE(KlickeMaus(gleichung->mapToGlobal(gleichung->rect().center())));
        ASSERT_TRUE(WarteBis([gleichung] { return gleichung->hasFocus() && HatTasten(Form1); }, kAntwortMs));
    };
    // The function example `nummer` has loaded (with a negative number: another one than -nummer).
    const auto beispielGeladen = [](int nummer) {
        return [nummer] {
            return (nummer > 0 ? Graphik->merktagx == nummer : Graphik->merktagx != -nummer) && ZeichnenErlaubt
                   && !QApplication::activeModalWidget();
        };
    };
    // The example show's "▸" clicked, and the next example loaded.
    const auto naechstesBeispiel = [&] {
        const int vorher = Graphik->merktagx;
        ASSERT_TRUE(KlickeKnopf(Graphik->Speed3vor));
        ASSERT_TRUE(WarteBis(beispielGeladen(-vorher), kAntwortMs));
    };
    // "Vollbild", the graph window with the keys.
    const auto vollbildMitTasten = [this] {
        Vollbild();
        if (!HasFatalFailure()) {
            ASSERT_TRUE(WarteBis([] { return HatTasten(Graphik); }, kAntwortMs));
        }
    };
    // The user clicks into the field and puts the caret behind its text with End.
    const auto klickeAnsEnde = [](QLineEdit *feld) {
        ASSERT_TRUE(feld && feld->isVisible());
        ASSERT_TRUE(KlickeMaus(feld->mapToGlobal(feld->rect().center())));
        ASSERT_TRUE(WarteBis([feld] { return feld->hasFocus() && HatTasten(feld->window()); }, kAntwortMs))
            << "the keys are in " << Name(QApplication::activeWindow()).toStdString() << ", focus on "
            << Name(QApplication::focusWidget()).toStdString();
        ASSERT_TRUE(TippeTaste(kTasteEnde));
        ASSERT_TRUE(WarteBis([feld] { return feld->cursorPosition() == int(feld->text().size()); }, kAntwortMs));
    };
    // The field the user put the caret in before an example wrote it anew takes a "5" typed
    // next behind the example's text.
    QPointer<QLineEdit> feldAmEnde;
    const auto feldNimmtZiffer = [&]() -> std::string {
        return landet(feldAmEnde, kTaste5, Qt::Key_5, feldAmEnde ? feldAmEnde->text() + QLatin1Char('5') : QString());
    };
    // No fractal drawing runs or waits.
    const auto fraktaleRuhen = [] { return GibZeichentiefe() == 0 && !FraktalzeichnungWartet(); };
    // The same for a fractal field; what the digit draws then is stopped, so the next way starts
    // at rest.
    const auto fraktalfeldNimmtZiffer = [&] {
        std::string fehler = feldNimmtZiffer();
        TFraktalstopper halt;
        if (!WarteBis(fraktaleRuhen, kAntwortMs))
            fehler += "; the drawing did not stop";
        return fehler;
    };
    // In "Fraktale" on the type tab `typ`, with the caret behind the text of the field `feld`, the
    // user clicks the example button `knopf` names, whose example writes `wert` into the field.
    const auto fraktalbeispiel = [&](int typ, const char *feld, const std::function<QAbstractButton *()> &knopf,
                                     const std::function<QString()> &wert) {
        Klicke(mFraktale);
        ASSERT_TRUE(KlickeReiter(Fraktalelement<QTabBar>("TabControl1"), typ));
        ASSERT_TRUE(WarteBis(fraktaleRuhen, kAntwortMs));
        feldAmEnde = Fraktalelement<QLineEdit>(feld);
        klickeAnsEnde(feldAmEnde);
        if (HasFatalFailure())
            return;
        ASSERT_NE(feldAmEnde->text(), wert());
        ASSERT_TRUE(KlickeKnopf(knopf()));
        ASSERT_TRUE(WarteBis([&] { return feldAmEnde->text() == wert() && fraktaleRuhen(); }, kAntwortMs))
            << feldAmEnde->text().toStdString();
        Laufe();
    };
    // Every line edit's text in both windows.
    std::map<QPointer<QLineEdit>, QString> texteVorher;
    const auto merkeTexte = [&] {
        texteVorher.clear();
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            for (QLineEdit *e : fenster->findChildren<QLineEdit *>())
                if (e->window() == fenster)
                    texteVorher[e] = e->text();
    };
    // The line edits whose text changed since `merkeTexte`, for a message.
    const auto geaenderteTexte = [&] {
        std::string anders;
        for (const auto &[e, text] : texteVorher)
            if (e && e->text() != text)
                anders += Name(e).toStdString() + ": " + text.toStdString() + " -> " + e->text().toStdString() + "; ";
        return anders;
    };
    // An open by Ctrl+O of the saved document, the program's own question answered by a click on
    // its "Ja" from a timer that runs in its loop; the watcher leaves it.
    const auto oeffneMitJa = [&] {
        oeffnenname = dokument;
        Datei.filename.clear();
        const auto testfrage = FrageBestaetigung;
        const auto testdatei = WaehleOeffnendatei;
        SetzeDateidialogeZurueck();
        WaehleOeffnendatei = testdatei;
        ASSERT_NE(BestaetigungDlg, nullptr);
        offen = BestaetigungDlg;
        waechter.stop();
        bool geklickt = false;
        QTimer schritt;
        schritt.setInterval(30);
        QObject::connect(&schritt, &QTimer::timeout, [&] {
            if (!geklickt && BestaetigungDlg->isVisible() && HatTasten(BestaetigungDlg))
                geklickt = KlickeMaus(BestaetigungDlg->OKBtn->mapToGlobal(BestaetigungDlg->OKBtn->rect().center()));
        });
        schritt.start();
        const bool gesendet = TippeKuerzel(kTasteStrg, kTasteO);
        const bool gelesen =
            gesendet && WarteBis([] { return Datei.filename.endsWith(QLatin1String("dokument.kv12")); }, kAntwortMs);
        schritt.stop();
        offen = nullptr;
        waechter.start();
        FrageBestaetigung = testfrage;
        ASSERT_TRUE(geklickt) << "the question did not come";
        ASSERT_TRUE(gelesen);
    };
    QPointer<QWidget> info, infoFokus;
    bool infoZu = false;
    QPointer<QWidget> designer;
    QWidget *einfuegen = nullptr;
    const TFokusziel ziele[] = {
        {"the version dialog by \"Hilfe\" and \"Info...\"",
         [&] {
             Vollbild();
             info = GibFormular(QStringLiteral("AboutBox"));
             QMenu *menue = Form1->PopupMenuHilfe;
             QAction *eintrag = Form1->findChild<QAction *>(QStringLiteral("ber1"));
             auto *hilfe = Graphik->findChild<QAbstractButton *>(QStringLiteral("SpeedButton36"));
             ASSERT_TRUE(info && menue && eintrag && hilfe);
             // The menu and the dialog run their own loops: the item is clicked, and Return
             // typed in the dialog, from a timer that runs in them; the watcher leaves both.
             offen = info;
             waechter.stop();
             int phase = 0;
             QTimer schritt;
             schritt.setInterval(30);
             QObject::connect(&schritt, &QTimer::timeout, [&] {
                 if (phase == 0 && menue->isVisible() && menue->actionGeometry(eintrag).isValid()) {
                     phase = 1;
                     KlickeMaus(menue->mapToGlobal(menue->actionGeometry(eintrag).center()));
                 } else if (phase == 1 && info && info->isVisible() && HatTasten(info)) {
                     phase = 2;
                     infoFokus = info->focusWidget();
                     folgen.Vergiss();
                     if (Tippe(folgen, kTasteReturn, Qt::Key_Return))
                         infoZu = WarteBis([&] { return !info || !info->isVisible(); }, kAntwortMs);
                     if (info && info->isVisible())
                         static_cast<QDialog *>(info.data())->reject();
                 }
             });
             schritt.start();
             KlickeKnopf(hilfe);
             WarteBis([&] { return phase == 2 && !info->isVisible(); }, kAntwortMs);
             schritt.stop();
             offen = nullptr;
             waechter.start();
             ASSERT_EQ(phase, 2) << "the menu or the dialog did not come";
         },
         [&]() -> std::string {
             auto *ok = info ? info->findChild<QPushButton *>(QStringLiteral("OKButton")) : nullptr;
             if (!ok || !ok->isDefault())
                 return "no default button";
             if (infoFokus != ok)
                 return "the focus is on " + Name(infoFokus).toStdString();
             return infoZu ? std::string() : "Return did not close it";
         }},
        {"Reset in full screen",
         [this] {
             Vollbild();
             ASSERT_TRUE(KlickeKnopf(Graphik->findChild<QAbstractButton *>(QStringLiteral("SpeedButton15"))));
             Laufe();
         },
         gleichungHatTasten},
        {"an example in full screen",
         [this] {
             Vollbild();
             ASSERT_TRUE(HatTasten(Graphik) || KlickeTitel(Graphik));
             ASSERT_TRUE(LadeBeispiel(QStringLiteral("GanzrationaleFunktion3Click"), nullptr, true));
             Laufe();
         },
         gleichungHatTasten},
        {"open by Ctrl+O in full screen",
         [&] {
             Vollbild();
             ASSERT_TRUE(WarteBis([] { return HatTasten(Graphik); }, kAntwortMs));
             oeffnenname = dokument;
             // The open names the document once it is read.
             Datei.filename.clear();
             ASSERT_TRUE(TippeKuerzel(kTasteStrg, kTasteO));
             ASSERT_TRUE(WarteBis([] { return Datei.filename.endsWith(QLatin1String("dokument.kv12")); }, kAntwortMs));
             Laufe();
         },
         gleichungHatTasten},
        {"open by Ctrl+O in full screen answered \"Ja\"",
         [&] {
             Vollbild();
             ASSERT_TRUE(WarteBis([] { return HatTasten(Graphik); }, kAntwortMs));
             oeffneMitJa();
             Laufe();
         },
         gleichungNimmtTaste},
        {"an example and \"Senkrechte\" opened and closed",
         [&] {
             ASSERT_TRUE(LadeBeispiel(QStringLiteral("GanzrationaleFunktion3Click"), nullptr, true));
             Laufe();
             QWidget *senkrechte = GibFormular(QStringLiteral("SenkrechteDlg"));
             ASSERT_NE(senkrechte, nullptr);
             ASSERT_TRUE(KlickeKnopf(Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton11"))));
             ASSERT_TRUE(WarteBis([senkrechte] { return HatTasten(senkrechte); }, kAntwortMs));
             ASSERT_TRUE(KlickeKnopf(senkrechte->findChild<QAbstractButton *>(QStringLiteral("OKBtn"))));
             ASSERT_TRUE(WarteBis([senkrechte] { return !senkrechte->isVisible(); }, kAntwortMs));
             Laufe();
         },
         hauptgleichungNimmtTaste},
        {"open by Ctrl+O answered \"Ja\"",
         [&] {
             ASSERT_TRUE(KlickeTitel(Graphik));
             oeffneMitJa();
             Laufe();
         },
         hauptgleichungNimmtTaste},
        {"the full-screen keypad with a family typed in the main window",
         [&] {
             ASSERT_TRUE(KlickeReiter(Form1->TabControl3, 4)); // "Formel"
             SchreibeIn(Form1->Editfkt4, QStringLiteral("f(x,a) = a*x^2"));
             if (HasFatalFailure())
                 return;
             Vollbild();
             ASSERT_TRUE(WarteBis([] { return HatTasten(Graphik); }, kAntwortMs) || KlickeTitel(Graphik));
             ASSERT_TRUE(KlickeKnopf(Graphik->SpeedButton40)); // "Sonderzeichen"
             ASSERT_TRUE(Sonderz_Dlg && WarteBis([] { return Gezeigt(Sonderz_Dlg); }, kAntwortMs));
             ASSERT_TRUE(KlickeKnopf(Sonderz_Dlg->findChild<QAbstractButton *>(QStringLiteral("BitBtnPlus"))));
             Laufe();
         },
         [&]() -> std::string {
             std::string fehler = landet(Graphik->Edit3, kTaste2, Qt::Key_2, QStringLiteral("f(x,a) = a*x^2+2"));
             if (fehler.empty() && !(AktuelleFunktion && AktuelleFunktion->GibGleichung().contains(QLatin1String("a*x^2+2"))))
                 fehler = "the row holds " + (AktuelleFunktion ? AktuelleFunktion->GibGleichung().toStdString() : "nothing");
             return fehler;
         }},
        {"a language switch in the kind \"Formel\"",
         [&] {
             ASSERT_TRUE(KlickeReiter(Form1->TabControl3, 4)); // "Formel"
             SchreibeIn(Form1->Editfkt4, QStringLiteral("f(x,m) = m*x"));
             if (HasFatalFailure())
                 return;
             // The user works in "m =", the caret behind its value.
             QLineEdit *wert = Form1->EditTAkut;
             ASSERT_TRUE(wert && wert->isVisible());
             ASSERT_EQ(Form1->Label303->text().toStdString(), "m =");
             ASSERT_TRUE(KlickeMaus(wert->mapToGlobal(wert->rect().center())));
             ASSERT_TRUE(WarteBis([wert] { return wert->hasFocus(); }, kAntwortMs));
             ASSERT_TRUE(TippeTaste(kTasteEnde));
             ASSERT_TRUE(WarteBis([wert] { return wert->cursorPosition() == wert->text().size(); }, kAntwortMs));
             Form1->english1Click(Form1);
             Laufe();
         },
         [&]() -> std::string {
             std::string fehler = landet(Form1->EditTAkut, kTaste9, Qt::Key_9, QStringLiteral("19"));
             if (fehler.empty() && Form1->Editfkt4->text() != QLatin1String("f(x,m) = m*x"))
                 fehler = "the formula reads " + Form1->Editfkt4->text().toStdString();
             return fehler;
         }},
        {"the data dialog's first key",
         [&] {
             Klicke(mDaten);
             Vollbild();
             auto *knopf = Graphik->findChild<QAbstractButton *>(QStringLiteral("SplineBButt1")); // "1. Daten eingeben"
             ASSERT_TRUE(knopf && knopf->isVisible());
             ASSERT_TRUE(KlickeKnopf(knopf));
             QWidget *daten = GibFormular(QStringLiteral("SplineDlg"));
             ASSERT_TRUE(daten && WarteBis([daten] { return HatTasten(daten); }, kAntwortMs));
         },
         [&]() -> std::string {
             QWidget *daten = GibFormular(QStringLiteral("SplineDlg"));
             auto *kopf = daten->findChild<QLineEdit *>(QStringLiteral("EditxTab"));
             auto *gitter = daten->findChild<QAbstractItemView *>(QStringLiteral("StringGrid1"));
             if (!kopf || !gitter)
                 return "no heading or grid";
             const QString vorher = kopf->text();
             folgen.Vergiss();
             if (!Tippe(folgen, kTaste5, Qt::Key_5))
                 return "the key arrived nowhere";
             Laufe();
             QWidget *empfaenger = folgen.Empfaenger(Qt::Key_5);
             if (kopf->text() != vorher)
                 return "the heading reads " + kopf->text().toStdString();
             // Into the value cell the grid starts on (its editor, which shows the cell whole).
             if (!empfaenger || !gitter->isAncestorOf(empfaenger))
                 return "the key reached " + Name(empfaenger).toStdString();
             const QModelIndex zelle = gitter->currentIndex();
             if (zelle.row() != 1 || zelle.column() != 1 || zelle.data().toString() != QLatin1String("5"))
                 return "the cell (" + std::to_string(zelle.row()) + ", " + std::to_string(zelle.column()) + ") reads "
                        + zelle.data().toString().toStdString();
             return {};
         }},
        {"an object dialog's first key",
         [&] {
             Klicke(mGeometrie);
             QAbstractButton *dreiecke = nullptr;
             for (QAbstractButton *k : Form1->findChildren<QAbstractButton *>(QStringLiteral("DreieckeButton")))
                 if (k->isVisible())
                     dreiecke = k;
             ASSERT_TRUE(KlickeKnopf(dreiecke));
             QWidget *dialog = GibFormular(QStringLiteral("DreieckDlg"));
             ASSERT_TRUE(dialog && WarteBis([dialog] { return HatTasten(dialog); }, kAntwortMs));
         },
         [&]() -> std::string {
             auto *a = GibFormular(QStringLiteral("DreieckDlg"))->findChild<QLineEdit *>(QStringLiteral("Edit5"));
             return landet(a, kTasteZ, Qt::Key_Z, (a ? a->text() : QString()) + QLatin1Char('Z'), true);
         }},
        {"the tree designer again at stage 1",
         [&] {
             // Opened from the graph window's page, in "Vollbild".
             Klicke(mStochastik);
             WaehleStochastikseite(sBaum, Form1);
             Vollbild();
             Laufe();
             auto *knopf = Graphik->findChild<QAbstractButton *>(QStringLiteral("SpeedButton113"));
             ASSERT_TRUE(knopf && knopf->isVisible());
             const auto stufe = [](int s) {
                 Baumdiagramm2.Stufeindex = s;
                 Baumdiagramm2.Knotenindex = 1;
                 Rufe(Dienste().AktualisiereBaum2);
                 Laufe();
             };
             stufe(2);
             ASSERT_TRUE(KlickeKnopf(knopf));
             designer = GibFormular(QStringLiteral("BaumDesigner"));
             ASSERT_TRUE(designer && WarteBis([&] { return designer && HatTasten(designer); }, kAntwortMs));
             einfuegen = designer->findChild<QAbstractButton *>(QStringLiteral("SpeedButton143"));
             ASSERT_TRUE(einfuegen && einfuegen->isEnabled());
             // "Einfügen" reached by Tab and pressed with Return.
             einfuegen->setFocus(Qt::TabFocusReason);
             folgen.Vergiss();
             ASSERT_TRUE(Tippe(folgen, kTasteReturn, Qt::Key_Return));
             Laufe();
             ASSERT_TRUE(KlickeKnopf(knopf));
             ASSERT_TRUE(WarteBis([&] { return !designer->isVisible(); }, kAntwortMs));
             stufe(1);
             ASSERT_TRUE(KlickeKnopf(knopf));
             ASSERT_TRUE(WarteBis([&] { return designer && HatTasten(designer); }, kAntwortMs));
         },
         [&]() -> std::string {
             if (!designer || designer->focusWidget() == einfuegen)
                 return "the focus is on \"Einfügen\"";
             return {};
         }},
        {"an example from the menu bar's \"Beispiele\", docked",
         [&] {
             ZeigeHauptmenueleiste(true);
             klickeInGleichung();
             if (HasFatalFailure())
                 return;
             ASSERT_TRUE(WaehleMenue({}, {QStringLiteral("Beispiele2"), QStringLiteral("Parabeln2"),
                                          QStringLiteral("QuadratischeGleichungI1")}));
             ASSERT_TRUE(WarteBis(beispielGeladen(7), kAntwortMs));
         },
         hauptgleichungNimmtTaste},
        {"an example from the example show, docked", naechstesBeispiel, hauptgleichungNimmtTaste},
        {"an example from the \"Beispiele\" menu in full screen",
         [&] {
             vollbildMitTasten();
             if (HasFatalFailure())
                 return;
             QAbstractButton *knopf = Graphik->SpeedButton14;
             ASSERT_TRUE(knopf && knopf->isVisible());
             ASSERT_TRUE(WaehleMenue([knopf] { KlickeMaus(knopf->mapToGlobal(knopf->rect().center())); },
                                     {QStringLiteral("Winkelfunktionen2"), QStringLiteral("QuadratischeGleichungI2")}));
             ASSERT_TRUE(WarteBis(beispielGeladen(7), kAntwortMs));
         },
         gleichungNimmtTaste},
        {"an example from the example show in full screen",
         [&] {
             vollbildMitTasten();
             if (!HasFatalFailure())
                 naechstesBeispiel();
         },
         gleichungNimmtTaste},
        {"a Lyapunov example button with the caret in \"max.\"",
         [&] {
             const TLjapunowbeispiel *b = GibLjapunowvariante(1, Funktionsspeicher[47].Modus);
             ASSERT_NE(b, nullptr);
             fraktalbeispiel(
                 2, "Edit8", [] { return Fraktalelement<QAbstractButton>("Bsp1Button"); },
                 [b] { return QString::number(b->sum); });
         },
         fraktalfeldNimmtZiffer},
        {"a Mandelbrot example button with the caret in \"Schritte\"",
         [&] {
             // The first example of the page that writes another number of steps.
             const TPanelbeispiel *b = nullptr;
             const auto beispiel = [&b]() -> const TPanelbeispiel * {
                 for (const TPanelbeispiel &e : GibPanelbeispiele())
                     if (!b && !e.julia && QString::number(e.nmax) != Fraktalelement<QLineEdit>("Edit5")->text())
                         b = &e;
                 return b;
             };
             fraktalbeispiel(
                 0, "Edit5",
                 [&]() -> QAbstractButton * {
                     QWidget *gruppe = Fraktalelement("GroupBox13");
                     return gruppe && beispiel() ? gruppe->findChild<QAbstractButton *>(QLatin1String(b->knopf)) : nullptr;
                 },
                 [&] { return beispiel() ? QString::number(b->nmax) : QString(); });
         },
         fraktalfeldNimmtZiffer},
        {"\"Bin.\": an example with the caret in p",
         [&] {
             Klicke(mStochastik);
             ASSERT_TRUE(KlickeReiter(Form1->PageControlStochU1, sBin));
             QWidget *seite = Form1->findChild<QWidget *>(QStringLiteral("SeiteBinomialverteilung"));
             ASSERT_NE(seite, nullptr);
             feldAmEnde = seite->findChild<QLineEdit *>(QStringLiteral("Edit20"));
             klickeAnsEnde(feldAmEnde);
             if (HasFatalFailure())
                 return;
             const QString vorher = feldAmEnde->text();
             ASSERT_TRUE(KlickeKnopf(seite->findChild<QAbstractButton *>(QStringLiteral("Button1"))));
             ASSERT_TRUE(WarteBis([&] { return feldAmEnde->text() != vorher && ZeichnenErlaubt; }, kAntwortMs));
             Laufe();
         },
         feldNimmtZiffer},
        {"the overview from full screen made another row current by typing in it, Escape",
         [&] {
             vollbildMitTasten();
             if (HasFatalFailure())
                 return;
             ASSERT_TRUE(KlickeKnopf(Graphik->SpeedButton7)); // "Editor"
             ASSERT_TRUE(WarteBis([] { return Uebersicht_Dlg && HatTasten(Uebersicht_Dlg); }, kAntwortMs));
             klickeAnsEnde(Uebersicht_Dlg->Zeilen[2].Gleichung);
             if (HasFatalFailure())
                 return;
             ASSERT_TRUE(TippeTaste(kTaste2));
             ASSERT_TRUE(WarteBis([] { return Funktionsnummer == 2; }, kAntwortMs));
             ASSERT_TRUE(TippeTaste(kTasteEscape));
             ASSERT_TRUE(WarteBis([] { return !Uebersicht_Dlg->isVisible(); }, kAntwortMs));
             WarteBis([] { return false; }, 1000);
         },
         gleichungNimmtTaste},
        {"\"Raum\": a caret in x(u,v), a click on the page tab \"Parameter\"",
         [&] {
             Klicke(mRaummodul);
             auto *seiten = Form1->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
             ASSERT_TRUE(seiten && seiten->isVisible());
             if (seiten->currentIndex() != 1)
                 ASSERT_TRUE(KlickeReiter(seiten->tabBar(), 1));
             klickeAnsEnde(Form1->findChild<QLineEdit *>(QStringLiteral("EditXStr4")));
             if (HasFatalFailure())
                 return;
             ASSERT_TRUE(KlickeReiter(seiten->tabBar(), 0));
             WarteBis([] { return false; }, 1000);
             merkeTexte();
         },
         [&]() -> std::string {
             folgen.Vergiss();
             if (!Tippe(folgen, kTaste7, Qt::Key_7))
                 return "the key arrived nowhere";
             Laufe();
             const std::string anders = geaenderteTexte();
             return anders.empty() ? anders : anders + "the key reached " + Name(folgen.Empfaenger(Qt::Key_7)).toStdString();
         }},
        {"F11 out of full screen with a click at once",
         [&] {
             klickeInGleichung();
             if (!HasFatalFailure())
                 vollbildMitTasten();
             if (HasFatalFailure())
                 return;
             // A place of the full-screen window that the docked windows leave free, clicked as
             // soon as the window manager has the window away from it: the click falls on the
             // free screen while the program switches.
             const QPoint frei(kSchirm.right() - 10, kSchirm.bottom() - 10);
             ASSERT_EQ(GibFensterBei(frei), Xfenster(Graphik));
             bool geklickt = false;
             QTimer schritt;
             schritt.setInterval(5);
             QObject::connect(&schritt, &QTimer::timeout, [&] {
                 if (!geklickt && GibFensterBei(frei) != Xfenster(Graphik))
                     geklickt = KlickeMaus(frei);
             });
             schritt.start();
             ASSERT_TRUE(TippeTaste(kTasteF11));
             const bool angedockt = WarteBis([&] { return geklickt && Angedockt(); }, kAndockMs);
             schritt.stop();
             ASSERT_TRUE(geklickt) << "the full-screen window stayed where the click was to go";
             ASSERT_TRUE(angedockt) << Dockbefund();
             ASSERT_FALSE(Form1->frameGeometry().contains(frei) || Graphik->frameGeometry().contains(frei));
         },
         [&]() -> std::string {
             if (!WarteBis([] { return HatTasten(Form1) && Form1->Edit1->hasFocus(); }, kAntwortMs))
                 return "the keys are in " + Name(QApplication::activeWindow()).toStdString() + ", focus on "
                        + Name(QApplication::focusWidget()).toStdString();
             QString erwartet = Form1->Edit1->text();
             erwartet.insert(Form1->Edit1->cursorPosition(), QLatin1Char('2'));
             return landet(Form1->Edit1, kTaste2, Qt::Key_2, erwartet);
         }},
    };
    for (const TFokusziel &z : ziele) {
        SCOPED_TRACE(z.name);
        z.gehe();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(z.pruefe(), "");
        if (Form1->MainMenu && Form1->MainMenu->parentWidget() == Form1)
            ZeigeHauptmenueleiste(false);
        if (Praesentationsmodus)
            BeendeVollbild(nullptr);
        VerbergeNebenfenster();
        Klicke(mFunktionen);
        ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
        // German, and the kind "Funktion".
        if (::Einstellungen.Sprache != 0)
            Form1->deutsch1Click(Form1);
        if (Form1->TabControl3->currentIndex() != 0)
            ASSERT_TRUE(KlickeReiter(Form1->TabControl3, 0));
    }
}

// A dialog that a shortcut of the main window opened gives the keys back where the user typed
// it: the user clicks into a field, puts the caret behind its text and types the shortcut; the
// program's own dialogs are answered through the X server (the print dialog's Escape with a digit
// typed at once, which lands behind the field's text also while the picture the field's end of
// input asks for draws); a letter typed a second later stands behind the field's text, and no
// other text changes. After an open answered "Ja" the field keeps
// the keys behind the document's text; where the document's module hides the field the equation
// takes them, and where the module hides that too, the field its panel starts with. A field of
// the graph window the user typed in (the name of the x axis) keeps the keys as well. (The main
// window's key handler passed the focus one step along the Tab order once the dialog had
// closed: the letter went into "y(u,v)", or nowhere; after an open, a field of the graph window
// lost them.)
TEST_F(Fokuswege, AfterADialogAShortcutOpenedTheKeysGoBackWhereTheUserTyped)
{
    pruefeBoxen = false;
    waechter.stop();
    // The documents the opens read, one per module, saved through the test's answer.
    const QString funktionen = QStringLiteral("funktionen"), raum = QStringLiteral("raum"),
                  stochastik = QStringLiteral("stochastik");
    // The surfaces page of "Raum" and its "x(u,v)".
    const auto flaeche = []() -> QLineEdit * {
        Klicke(mRaummodul);
        auto *seiten = Form1->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        EXPECT_TRUE(seiten && seiten->isVisible());
        if (!seiten || (seiten->currentIndex() != 1 && !KlickeReiter(seiten->tabBar(), 1)))
            return nullptr;
        return Form1->findChild<QLineEdit *>(QStringLiteral("EditXStr4"));
    };
    ASSERT_FALSE(Speichere(funktionen).isEmpty());
    ASSERT_NE(flaeche(), nullptr);
    ASSERT_FALSE(Speichere(raum).isEmpty());
    Klicke(mStochastik);
    ASSERT_FALSE(Speichere(stochastik).isEmpty());
    Klicke(mFunktionen);
    // The program's own dialogs from here on; the open dialog shows the documents' folder.
    SetzeDateidialogeZurueck();
    VergissDialogordner();
    MerkeDialogordner(Pfad(funktionen));
    const auto modulfrage = StelleResetFrage;

    // Answers to the modal windows a command opens, in their order, each given through the X
    // server once its window has the keys.
    using TAntwort = std::function<void(QWidget *box)>;
    std::vector<TAntwort> antworten;
    std::size_t beantwortet = 0;
    QPointer<QWidget> zuletzt;
    QStringList fremde;
    QTimer antworter;
    antworter.setInterval(30);
    QObject::connect(&antworter, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (beantwortet >= antworten.size() || !box || box == zuletzt || !HatTasten(box))
            return;
        zuletzt = box;
        antworten[beantwortet++](box);
    });
    antworter.start();
    const auto beantworte = [&](std::vector<TAntwort> a) {
        antworten = std::move(a);
        beantwortet = 0;
        zuletzt = nullptr;
    };
    const auto frage = [&](bool ja) -> TAntwort {
        return [&fremde, ja](QWidget *box) {
            if (box != BestaetigungDlg) {
                fremde << Name(box);
                return;
            }
            QPushButton *knopf = ja ? BestaetigungDlg->OKBtn : BestaetigungDlg->CancelBtn;
            KlickeMaus(knopf->mapToGlobal(knopf->rect().center()));
        };
    };
    const TAntwort escape = [](QWidget *) { TippeTaste(kTasteEscape); };
    // Escape and a digit at once, as a user types on.
    const QString ziffer = QStringLiteral("7");
    const TAntwort escapeUndZiffer = [](QWidget *) {
        TippeTaste(kTasteEscape);
        TippeTaste(kTaste7);
    };
    const auto datei = [&fremde](const QString &name) -> TAntwort {
        return [&fremde, name](QWidget *box) {
            if (!qobject_cast<QFileDialog *>(box)) {
                fremde << Name(box);
                return;
            }
            TippeText(name + QStringLiteral(".kv12"));
            TippeTaste(kTasteReturn);
        };
    };

    // The field the main window's panel starts with: its first field in the Tab order.
    const auto erstesFeld = []() -> QLineEdit * {
        for (QWidget *w = Form1->nextInFocusChain(); w && w != Form1; w = w->nextInFocusChain())
            if (auto *e = qobject_cast<QLineEdit *>(w);
                e && e->window() == Form1 && e->isVisible() && e->isEnabled() && (e->focusPolicy() & Qt::TabFocus))
                return e;
        return nullptr;
    };
    struct TZeile
    {
        std::string name;
        // Brings the program where the user types the shortcut; the field the user clicks into
        // (none: the shortcut goes where the window manager has the keys).
        std::function<QLineEdit *()> feld;
        std::uint32_t taste;
        std::vector<TAntwort> antworten;
        QString dokument;                  // the document an open reads
        std::function<QLineEdit *()> ziel; // where the letter lands, where not in the field
        QString getippt;                   // what the answers type after the dialog has closed
    };
    std::vector<TZeile> zeilen;
    const struct
    {
        const char *name;
        std::function<QLineEdit *()> feld;
        QString dokument; // of the field's module
    } felder[] = {
        {"the equation of \"Funktionen\"", [] { return Form1->Edit1; }, funktionen},
        {"\"x(u,v)\" of \"Raum\"", flaeche, raum},
    };
    for (const auto &[feldname, feld, dokument] : felder) {
        const std::string zu = std::string(", ") + feldname;
        zeilen.push_back({"Ctrl+O + \"Ja\"" + zu, feld, 0x6f, {datei(dokument), frage(true)}, dokument, {}});
        zeilen.push_back({"Ctrl+U + Escape" + zu, feld, 0x75, {escape}, {}, {}});
        zeilen.push_back({"Ctrl+N" + zu, feld, 0x6e, {frage(false)}, {}, {}});
        zeilen.push_back({"Ctrl+D + Escape and a digit" + zu, feld, 0x64, {escapeUndZiffer}, {}, {}, ziffer});
    }
    // A cell of the data grid being edited, "1" typed into it: the dialog closed, the cell's
    // editor has the keys with its text (it was closed: the next key began the cell anew).
    zeilen.push_back({"Ctrl+U + Escape, a cell of the data grid being edited",
                      []() -> QLineEdit * {
                          Klicke(mDaten);
                          TDatengitter *gitter = Form1->StringGrid1;
                          EXPECT_TRUE(gitter && gitter->isVisible() && gitter->Zelle(1, 1).isEmpty());
                          if (!gitter || !gitter->isVisible())
                              return nullptr;
                          const QRect zelle = gitter->visualRect(gitter->model()->index(1, 1));
                          const auto editor = [gitter] {
                              auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                              return e && e->parentWidget() == gitter->viewport() ? e : nullptr;
                          };
                          if (!KlickeMaus(gitter->viewport()->mapToGlobal(zelle.center()))
                              || !WarteBis([&] { return editor() && HatTasten(Form1); }, kAntwortMs)
                              || !TippeTaste(0x31)
                              || !WarteBis([&] { return gitter->Zelle(1, 1) == QStringLiteral("1"); }, kAntwortMs))
                              return nullptr;
                          return editor();
                      },
                      0x75, {escape}, {}, {}});
    // "Schritte" of "Fraktale" on a fresh program, "309" typed into it, with "sofort neu" on and
    // off: with it on, the field's end of input as the dialog takes the keys draws the picture
    // once the dialog has closed, and the digit typed with the Escape comes in meanwhile.
    for (const bool sofort : {true, false})
        zeilen.push_back({std::string("Ctrl+D + Escape and a digit, \"Schritte\" of \"Fraktale\", \"sofort neu\" ")
                              + (sofort ? "on" : "off"),
                          [this, sofort]() -> QLineEdit * {
                              Beende();
                              StarteAufFlaeche(kSchirm);
                              EXPECT_TRUE(WarteBis(Angedockt, kAndockMs)) << Dockbefund();
                              Klicke(mFraktale);
                              EXPECT_TRUE(WarteBis(FraktaleRuhig, 60000));
                              QWidget *aktiv = GibElement<QWidget>(Graphik, "AktivBox3");
                              auto *box = aktiv ? aktiv->findChild<QCheckBox *>(QStringLiteral("CheckBox3")) : nullptr;
                              auto *schritte = Fraktalelement<QLineEdit>("Edit5");
                              if (!box || !schritte)
                                  return nullptr;
                              box->setChecked(sofort);
                              SchreibeIn(schritte, QStringLiteral("309"));
                              WarteBis([] { return false; }, 1000);
                              return schritte;
                          },
                          0x64, {escapeUndZiffer}, {}, {}, ziffer});
    // In "Vollbild" the user types in the equation, chooses another module and answers its
    // question "Ja": the windows dock.
    zeilen.push_back({"after a \"Ja\"-docking from \"Vollbild\", Ctrl+O + \"Ja\"",
                      [&]() -> QLineEdit * {
                          Vollbild();
                          QLineEdit *gleichung = Graphik->Edit3;
                          if (HasFatalFailure() || !KlickeMaus(gleichung->mapToGlobal(gleichung->rect().center()))
                              || !WarteBis([gleichung] { return gleichung->hasFocus(); }, kAntwortMs))
                              return nullptr;
                          StelleResetFrage = alteResetfrage;
                          beantworte({frage(true)});
                          const bool angedockt = KlickeReiter(Graphik->TabSet1, mStochastik)
                                                 && WarteBis([&] { return beantwortet == 1 && Angedockt(); }, kAndockMs);
                          StelleResetFrage = modulfrage;
                          EXPECT_TRUE(angedockt) << Dockbefund();
                          EXPECT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
                          return nullptr;
                      },
                      0x6f, {datei(funktionen), frage(true)}, funktionen, [] { return Form1->Edit1; }});
    // Docked in "Stochastik", the user worked in the graph window.
    zeilen.push_back({"\"Stochastik\", Ctrl+O + \"Ja\"",
                      []() -> QLineEdit * {
                          Klicke(mStochastik);
                          EXPECT_TRUE(KlickeTitel(Graphik));
                          return nullptr;
                      },
                      0x6f, {datei(stochastik), frage(true)}, stochastik, erstesFeld});
    // Docked, the user typed in the graph window's name of the x axis.
    zeilen.push_back({"Ctrl+O + \"Ja\", the graph window's name of the x axis", [] { return Graphik->Edit1; }, 0x6f,
                      {datei(funktionen), frage(true)}, funktionen, {}});

    TTastenfolgen folgen;
    for (const TZeile &z : zeilen) {
        SCOPED_TRACE(z.name);
        const QPointer<QLineEdit> feld = z.feld();
        if (HasFatalFailure())
            return;
        if (feld) {
            ASSERT_TRUE(feld->isVisible());
            ASSERT_TRUE(KlickeMaus(feld->mapToGlobal(feld->rect().center())));
            ASSERT_TRUE(WarteBis([&] { return feld->hasFocus() && HatTasten(feld->window()); }, kAntwortMs));
            ASSERT_TRUE(TippeTaste(kTasteEnde));
            ASSERT_TRUE(WarteBis([&] { return feld->cursorPosition() == int(feld->text().size()); }, kAntwortMs));
        }
        const QString vorher = feld ? feld->text() : QString();
        fremde.clear();
        beantworte(z.antworten);
        // An open names its document once it has read it.
        Datei.filename.clear();
        ASSERT_TRUE(TippeKuerzel(kTasteStrg, z.taste));
        const bool fertig = WarteBis(
            [&] {
                return beantwortet == antworten.size() && !QApplication::activeModalWidget()
                       && (z.dokument.isEmpty() || Datei.filename.endsWith(z.dokument + QStringLiteral(".kv12")));
            },
            2 * kAntwortMs);
        ASSERT_TRUE(fertig) << beantwortet << " of " << antworten.size() << " answers given, open: "
                            << Name(QApplication::activeModalWidget()).toStdString();
        EXPECT_TRUE(fremde.isEmpty()) << "unexpected: " << fremde.join(QStringLiteral(", ")).toStdString();
        // The letter a second later, once what the dialog's end asked for has been drawn.
        WarteBis([] { return false; }, 1000);
        EXPECT_TRUE(WarteBis(FraktaleRuhig, 60000));
        const QPointer<QLineEdit> ziel = z.ziel ? z.ziel() : feld.data();
        ASSERT_TRUE(ziel);
        if (z.dokument.isEmpty())
            EXPECT_EQ(ziel->text().toStdString(), (vorher + z.getippt).toStdString())
                << "the caret stood at " << ziel->cursorPosition();
        std::map<QPointer<QLineEdit>, QString> texte;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            for (QLineEdit *e : fenster->findChildren<QLineEdit *>())
                if (e != ziel && e->window() == fenster)
                    texte[e] = e->text();
        const QString erwartet = ziel->text() + QLatin1Char('q');
        folgen.Vergiss();
        ASSERT_TRUE(Tippe(folgen, kTasteQ, Qt::Key_Q));
        Laufe();
        EXPECT_EQ(ziel->text().toStdString(), erwartet.toStdString())
            << "the letter reached " << Name(folgen.Empfaenger(Qt::Key_Q)).toStdString();
        // The twins that show the field's text follow it.
        for (const auto &[e, text] : texte)
            if (e && !(text == erwartet.chopped(1) && e->text() == ziel->text()))
                EXPECT_EQ(e->text().toStdString(), text.toStdString()) << Name(e).toStdString() << " changed";
        // Back to the docked module "Funktionen".
        VerbergeNebenfenster();
        if (Praesentationsmodus)
            BeendeVollbild(nullptr);
        Klicke(mFunktionen);
        ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
    }
    antworter.stop();
    VergissDialogordner();
}
