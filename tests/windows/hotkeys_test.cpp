#include "windows/hotkey_table.h"

#include "document/document_globals.h"
#include "platform/virtual_keys.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/startup_completion.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/presentation_layout.h"
#include "windows/window_services.h"
#include "platform/sounds.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using B = TTastenbefehl;
// The members stand in the order Shift, Ctrl, Alt, so {false, true, false} is Ctrl alone.
constexpr TUmschaltung kCtrl{false, true, false}, kAlt{false, false, true}, kKeine{};
constexpr TUmschaltung kCtrlAlt{false, true, true}, kCtrlShift{true, true, false};
constexpr TUmschaltung kCtrlAltShift{true, true, true};

// The keypad modifier decides between two codes for the same Qt key: 4 gives 0x34 on the digit row
// but 0x64, that is 0x60 + 4, on the keypad. Ctrl and Shift leave the code alone, so Ctrl+Shift+N
// is still 0x4E. Period and comma of the keypad share 0x6E, and a plus typed off the keypad has no
// code and gives 0.
TEST(VirtuelleTasten, QtKeysBecomeTheirKeyCodes)
{
    const struct
    {
        int taste;
        Qt::KeyboardModifiers mod;
        int code;
    } faelle[] = {
        {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, 0x4E},
        {Qt::Key_4, Qt::NoModifier, 0x34},
        {Qt::Key_4, Qt::KeypadModifier | Qt::ControlModifier, 0x64},
        {Qt::Key_0, Qt::KeypadModifier, 0x60},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 0x6A},
        {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
        {Qt::Key_Period, Qt::KeypadModifier, 0x6E},
        {Qt::Key_Comma, Qt::KeypadModifier, 0x6E},
        {Qt::Key_Slash, Qt::KeypadModifier, 0x6F},
        {Qt::Key_Plus, Qt::NoModifier, 0},
        {Qt::Key_F1, Qt::NoModifier, 0x70},
        {Qt::Key_F11, Qt::NoModifier, 0x7A},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Return, Qt::NoModifier, 0x0D},
        {Qt::Key_Left, Qt::NoModifier, 0x25},
        {Qt::Key_Down, Qt::KeypadModifier, 0x28},
        {Qt::Key_Delete, Qt::NoModifier, 0x2E},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(VirtuellerTastencode(f.taste, f.mod), f.code) << std::hex << f.taste;
    const TUmschaltung u = GibUmschaltung(Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(u.Ctrl && u.Alt && !u.Shift);
}

// An action holds a command, a module, a page and a row, with -1 for a part that does not apply:
// Ctrl with 0x64 gives {Zeile, -1, -1, 4}, row 4, and Ctrl+Alt with '3' gives module 5 without a
// page. The lists are compared whole, so an extra action fails as well as a missing one; an empty
// list means the key runs nothing.
TEST(Tastentabelle, EntriesBySecondCodesAndModifiers)
{
    using A = std::vector<TTastenaktion>;
    const auto H = TTastenfenster::Haupt, G = TTastenfenster::Grafik;
    const struct
    {
        TTastenfenster fenster;
        int code;
        TUmschaltung u;
        // The module that is current when the key arrives. It can decide the result: 0x74 with Alt
        // gives Ton in module 0 and nothing in module 2.
        int modul;
        A erwartet;
    } faelle[] = {
        // Shift is never tested.
        {H, 'N', kCtrlShift, 0, {{B::Neu}}},
        {G, 'N', kCtrlShift, 0, {{B::Neu}}},
        {H, 'F', kCtrlAltShift, 0, {{B::Modul, 0, 0}}},
        // Keypad digits select rows; the letter-only entries do not fire on them.
        {H, 0x64, kCtrl, 0, {{B::Zeile, -1, -1, 4}}},
        {H, 0x69, kCtrl, 0, {{B::Zeile, -1, -1, 9}}},
        {H, '7', kCtrl, 3, {{B::Zeile, -1, -1, 7}}},
        {H, 0x61, kCtrl, 0, {{B::Zeile, -1, -1, 1}}},
        {H, 0x61, kCtrlAlt, 0, {{B::Modul, 1, 3}}},
        {H, 0x75, kCtrl, 0, {}},
        // F5: the term sound with Alt in module 0, the copy alone, the plot tab with Ctrl+Alt.
        {H, 0x74, kAlt, 0, {{B::Ton}}},
        {H, 0x74, kAlt, 2, {}},
        {H, 0x74, kKeine, 2, {{B::Bitmap}}},
        {H, 0x74, kCtrlAlt, 0, {{B::Modul, 0, 3}}},
        {H, 0x70, kKeine, 0, {{B::Hilfe}}},
        {H, 0x7A, kKeine, 0, {{B::Vollbild}}},
        {H, 0x7A, kCtrl, 0, {}},
        {H, 0x72, kCtrl, 0, {{B::Reset}}},
        {H, 0x73, kCtrl, 0, {{B::Speichern}}},
        {H, 'U', kCtrl, 0, {{B::SpeichernUnter}}},
        {H, 'D', kCtrl, 0, {{B::Drucken}}},
        // The graph window has no "Urne" hotkey, and its stochastics pages are numbered on.
        {G, 'U', kCtrlAlt, 0, {}},
        {H, 'U', kCtrlAlt, 0, {{B::Modul, 2, 1}}},
        {G, 'H', kCtrlAlt, 0, {{B::Modul, 2, 1}}},
        {H, 'H', kCtrlAlt, 0, {{B::Modul, 2, 2}}},
        {H, '3', kCtrlAlt, 0, {{B::Modul, 5, -1}}},
        {H, 'S', kCtrlAlt, 0, {}},
        {H, 'Q', kCtrl, 0, {}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(GibTastenaktionen(f.fenster, f.code, f.u, f.modul), f.erwartet)
            << std::hex << f.code << " ctrl " << f.u.Ctrl << " alt " << f.u.Alt;

    // Swallowing is decided apart from the actions: 'Q' and 0x75 have empty lists with Ctrl in the
    // table above, yet both are swallowed.
    for (int code : {int('N'), 0x6E, int('Q'), 0x71, 0x64, 0x75})
        EXPECT_TRUE(WirdVerschluckt(code, kCtrl)) << code;
    EXPECT_TRUE(WirdVerschluckt('U', kCtrlAlt));
    // Alt alone does not swallow 'U', and '1' of the digit row passes even with Ctrl, unlike the
    // keypad's 0x64.
    EXPECT_FALSE(WirdVerschluckt('U', kAlt));
    EXPECT_FALSE(WirdVerschluckt('1', kCtrl));
}

// Both windows as the program starts them.
class Tasten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        dokument = Dokument;
        einstellungen = Einstellungen;
        modus = Modusnummer;
        alterReset = ResetAllerModule;
        alterFrage = StelleResetFrage;
        ResetAllerModule = [] {};
        // Answers the reset question with 0 at once, so that no test waits for a user.
        StelleResetFrage = [](const QString &) { return 0; };
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik);
        Form1->show();
        Graphik->show();
    }
    void TearDown() override
    {
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        SetzeDateidialogeZurueck();
        StelleResetFrage = alterFrage;
        ResetAllerModule = alterReset;
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        Dokument = dokument;
        Einstellungen = einstellungen;
        Modusnummer = modus;
    }
    // A key as the system delivers it: the short-cut check first, then the press, unless a
    // short cut took the key.
    bool Taste(QWidget *ziel, int taste, Qt::KeyboardModifiers mod)
    {
        QKeyEvent pruefung(QEvent::ShortcutOverride, taste, mod);
        // A new key event counts as accepted; clearing the flag leaves it to the receiver to claim
        // the key.
        pruefung.ignore();
        QApplication::sendEvent(ziel, &pruefung);
        // Only digits carry text. Qt::Key_0 to Qt::Key_9 have the values of the characters '0' to
        // '9', so Qt::Key_4 brings "4", which an edit can type.
        QKeyEvent druck(QEvent::KeyPress, taste, mod, taste >= Qt::Key_0 && taste <= Qt::Key_9
                                                          ? QString(QChar(taste)) : QString());
        return QApplication::sendEvent(ziel, &druck);
    }

    QTemporaryDir temp;
    TDokument dokument; // the function keys change the rows' kinds
    TEinstellungen einstellungen;
    int modus = 1;
    std::function<void()> alterReset;
    std::function<int(const QString &)> alterFrage;
};

TEST_F(Tasten, CtrlUInTheTermEditOpensSaveAsAndLeavesTheTerm)
{
    int dialoge = 0;
    WaehleSpeicherdatei = [&](QWidget *, const QString &) {
        ++dialoge;
        return QString(); // cancelled
    };
    Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
    Form1->Edit1->setFocus();
    Taste(Form1->Edit1, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = x^2"));
    // The same in the graph window's term edit.
    Graphik->Edit3->setText(QStringLiteral("f(x) = x^3"));
    Taste(Graphik->Edit3, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(dialoge, 2);
    EXPECT_EQ(Graphik->Edit3->text(), QStringLiteral("f(x) = x^3"));
}

// The main window swallows its Ctrl commands; a command that ran (its dialog answered) leaves the
// focus in the control the key was typed in, and only a swallowed key that runs nothing passes
// the focus on.
TEST_F(Tasten, ASwallowedCommandKeyLeavesTheFocusWhereItWasTyped)
{
    WaehleSpeicherdatei = [](QWidget *, const QString &) { return QString(); };
    WaehleOeffnendatei = [](QWidget *) { return QString(); };
    FrageBestaetigung = [](const QString &) { return int(ModalNein); };
    const struct
    {
        int taste;
        bool bleibt;
    } faelle[] = {{Qt::Key_U, true}, {Qt::Key_O, true}, {Qt::Key_N, true}, {Qt::Key_Q, false}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString());
        // Set again for each key, since a key that passes the focus on would spoil the start of
        // the next case.
        Form1->Edit1->setFocus();
        ASSERT_EQ(Form1->focusWidget(), Form1->Edit1);
        EXPECT_TRUE(Taste(Form1->Edit1, f.taste, Qt::ControlModifier));
        // Ctrl+Q is swallowed but has no action in the table, so it is the one case where the
        // focus has to move.
        EXPECT_EQ(Form1->focusWidget() == Form1->Edit1, f.bleibt);
    }
}

TEST_F(Tasten, CtrlKeypadFourSelectsRowFourAndTypesNothing)
{
    // Starts on the first row, so that reaching the fourth shows a real change.
    Form1->ComboBox1->setCurrentIndex(0);
    Form1->ComboBox1Change(Form1);
    Taste(Form1->Edit1, Qt::Key_4, Qt::ControlModifier | Qt::KeypadModifier);
    // Rows count from 1 and the combo box from 0, so row 4 is index 3.
    EXPECT_EQ(Form1->ComboBox1->currentIndex(), 3);
    EXPECT_FALSE(Form1->Edit1->text().endsWith(QLatin1Char('4')));
    // A plain keypad digit reaches the edit.
    Form1->Edit1->setText(QString());
    Taste(Form1->Edit1, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("4"));
}

// The flag fertiggewechselt acts as a lock: while it is false, F11 leaves Praesentationsmodus
// alone; once it is true, F11 starts the presentation and the flag is true again afterwards.
TEST_F(Tasten, FullScreenKeyStartsNoSwitchWhileOneIsRunning)
{
    Graphik->fertiggewechselt = false; // a switch is still running
    Taste(Form1->Edit1, Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(Praesentationsmodus);
    Graphik->fertiggewechselt = true; // the switch has ended
    Taste(Form1->Edit1, Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(Praesentationsmodus);
    EXPECT_TRUE(Graphik->fertiggewechselt);
    // The fixture does not restore Praesentationsmodus, so the test has to leave the presentation
    // itself or later tests would start in it.
    BeendeVollbild(nullptr);
    EXPECT_FALSE(Praesentationsmodus);
    Graphik->fertiggewechselt = true;
}

// Both windows steer the same tab set in Form1. Ctrl+Alt+H typed in the main window stands for
// page 2 of module 2 in the table, and the second key, typed in the graph window, works in spite
// of the added Shift.
TEST_F(Tasten, ModuleHotkeysSwitchModuleAndPage)
{
    Taste(Form1->Edit1, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), int(mStochastik));
    EXPECT_EQ(Form1->PageControlStochU1->currentIndex(), 2);
    Taste(Graphik->Edit3, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), int(mFunktionen));
}

// The pointer is a local variable behind LiesZeiger and SetzeZeiger, so the test neither needs nor
// moves the real mouse. It holds global coordinates, hence the offset oben_links in each expected
// place.
TEST_F(Tasten, KeyboardCursorMovesInsideTheDrawingOnly)
{
    Graphik->GraphikResize(Graphik);
    const QPoint oben_links = Graphik->PaintBox1->mapToGlobal(QPoint(0, 0));
    const int breite = Graphik->PaintBox1->width(), hoehe = Graphik->PaintBox1->height();
    ASSERT_GT(breite, 10);
    // The last column: with a width of 200 the columns run from 0 to 199, and the pointer starts
    // at 199.
    QPoint zeiger = oben_links + QPoint(breite - 1, 5);
    Graphik->LiesZeiger = [&] { return zeiger; };
    Graphik->SetzeZeiger = [&](const QPoint &p) { zeiger = p; };

    int code = VK::Right;
    // The key is reported as handled even though the edge stops the pointer, so it does not go on
    // to the focused control.
    EXPECT_TRUE(Graphik->FormKeyDown(Graphik, code, {}));
    EXPECT_EQ(zeiger, oben_links + QPoint(breite - 1, 5)); // the last column: no move
    code = VK::Left;
    Graphik->FormKeyDown(Graphik, code, {});
    EXPECT_EQ(zeiger, oben_links + QPoint(breite - 2, 5));
    code = VK::Up;
    Graphik->FormKeyDown(Graphik, code, {});
    EXPECT_EQ(zeiger, oben_links + QPoint(breite - 2, 4));

    // Return in a tool mode clicks on the drawing at the pointer.
    struct TKlickzaehler : QObject
    {
        QList<QPoint> punkte;
        QList<Qt::MouseButton> knoepfe;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress) {
                auto *m = static_cast<QMouseEvent *>(e);
                punkte << m->position().toPoint();
                knoepfe << m->button();
            }
            // False lets the event travel on to the paint box; the filter only records it.
            return false;
        }
    } zaehler;
    Graphik->PaintBox1->installEventFilter(&zaehler);
    // In mode 1 Return is not handled and clicks nothing. In mode 2 Return gives a left click and
    // Delete a right one, so exactly two presses must be recorded.
    Modusnummer = 1;
    code = VK::Return;
    EXPECT_FALSE(Graphik->FormKeyDown(Graphik, code, {}));
    Modusnummer = 2;
    EXPECT_TRUE(Graphik->FormKeyDown(Graphik, code, {}));
    code = VK::Delete;
    EXPECT_TRUE(Graphik->FormKeyDown(Graphik, code, {}));
    // Stops here on a wrong count, because the lines below index into both lists.
    ASSERT_EQ(zaehler.punkte.size(), 2);
    // The click arrives in the paint box's own coordinates, so oben_links is gone: the arrows left
    // the pointer at column breite - 2, row 4.
    EXPECT_EQ(zaehler.punkte[0], QPoint(breite - 2, 4));
    EXPECT_EQ(zaehler.knoepfe[0], Qt::LeftButton);
    EXPECT_EQ(zaehler.knoepfe[1], Qt::RightButton);
    Graphik->PaintBox1->removeEventFilter(&zaehler);

    // Outside the drawing the arrows are left to the focused control.
    zeiger = oben_links + QPoint(-3, hoehe / 2);
    code = VK::Right;
    EXPECT_FALSE(Graphik->FormKeyDown(Graphik, code, {}));
    EXPECT_EQ(zeiger, oben_links + QPoint(-3, hoehe / 2));
}

} // namespace

namespace {

// Each copy key first passes the format on, true for F5 and false for F6, and then triggers one
// copy. One key goes to each window, so the two windows together give two copies.
TEST_F(Tasten, CopyKeysChooseTheFormatInBothWindows)
{
    QList<bool> formate;
    int kopien = 0;
    TDienstErsatz<void(bool)> format(&TDienste::KopierDlg_WaehleFormat, [&](bool bitmap) { formate << bitmap; });
    TDienstErsatz<void()> kopie(&TDienste::Graphik_Button1Click, [&] { ++kopien; });
    Taste(Form1->Edit1, Qt::Key_F5, Qt::NoModifier);
    Taste(Graphik->Edit3, Qt::Key_F6, Qt::NoModifier);
    EXPECT_EQ(formate, (QList<bool>{true, false}));
    EXPECT_EQ(kopien, 2);
    // Ctrl+F5 is no copy.
    Taste(Form1->Edit1, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(kopien, 2);
}

} // namespace

// A term that reads plays "ok"; "f(x) = x^" lacks its exponent and plays "no". KlangAn returns
// false throughout, which shows that this signal does not depend on the sound switch.
TEST_F(Tasten, AltTSignalsWhetherTheTermReadsWhateverTheSoundSwitchSays)
{
    // A full copy of the services, because InstalliereFensterdienste changes the shared set and
    // the fixture does not restore it.
    const TDienste vorher = Dienste();
    const auto ausgabe = Klangausgabe;
    const auto an = KlangAn;
    InstalliereFensterdienste();
    QStringList gespielt;
    Klangausgabe = [&](const QString &name) { gespielt << name; };
    KlangAn = [] { return false; };
    Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
    Taste(Form1->Edit1, Qt::Key_T, Qt::AltModifier);
    Form1->Edit1->setText(QStringLiteral("f(x) = x^"));
    Taste(Form1->Edit1, Qt::Key_T, Qt::AltModifier);
    // EXPECT rather than ASSERT: a failed ASSERT would return here and skip the restoring below.
    EXPECT_EQ(gespielt, QStringList({QStringLiteral("ok"), QStringLiteral("no")}));
    Klangausgabe = ausgabe;
    KlangAn = an;
    Dienste() = vorher;
}
