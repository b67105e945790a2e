/*
 * Checks the symbol keypad, the labelling of the dialogs, the help and web links, the prompt
 * window, the message box and the aligned edit. Sonderzeichen tests a keypad of its own that
 * writes into a plain QLineEdit. KleineFenster creates the program's real windows and collects the
 * opened addresses, so its tests can follow a click from one window to another. Both build on
 * ShellTest for the language and the settings folder. The last two tests need neither.
 */
#include "shell/align_edit.h"
#include "shell/form_labelling.h"
#include "shell/help_link.h"
#include "shell/information_dialog.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/small_dialogs.h"
#include "shell/symbol_keypad.h"
#include "shell/text_table.h"
#include "shell_test_fixture.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/window_services.h"

#include <QScreen>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct TEinfuegeFall
{
    const char *text;
    int caret, selStart, selLaenge;  // selLaenge 0: no selection, caret at `caret`
    const char *knopf;
    const char *ergebnis;
    int caretDanach;
};

// Inserting and deleting at the caret, on a plain edit.
const TEinfuegeFall kFaelle[] = {
    {"x", 1, 0, 0, "BitBtnPi", "x\u03C0", 2},
    {"abc", 0, 0, 3, "BitBtnAlpha", "\u03B1", 1},
    {"ab", 1, 0, 0, "BitBtn13", "a*b", 2},
    {"ab", 1, 0, 0, "BitBtnMal", "a\u2219b", 2},
    {"x", 1, 0, 0, "BitBtnt2", "x\u2082", 2},
    {"abc", 2, 0, 0, "BitBtn5", "ac", 1},
    {"abc", 0, 0, 0, "BitBtn5", "abc", 0},
    {"abcd", 0, 1, 2, "BitBtn5", "ad", 1},
    {"", 0, 0, 0, "BitBtn5", "", 0},
};

} // namespace

class Sonderzeichen : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        tastatur = new TSonderz_Dlg;
        edit = new QLineEdit;
        tastatur->SetzeZiel(edit);
        QObject::connect(edit, &QLineEdit::textChanged, [this] { ++aenderungen; });
    }
    void TearDown() override
    {
        // The keypad goes first because it was given the edit as its target.
        delete tastatur;
        delete edit;
        ShellTest::TearDown();
    }
    QPushButton *Knopf(const char *name) { return tastatur->findChild<QPushButton *>(QLatin1String(name)); }

    TSonderz_Dlg *tastatur = nullptr;
    QLineEdit *edit = nullptr;
    int aenderungen = 0;
};

TEST_F(Sonderzeichen, InsertsAndDeletesAtTheCaret)
{
    for (const TEinfuegeFall &f : kFaelle) {
        SCOPED_TRACE(std::string(f.text) + " / " + f.knopf);
        // setText puts the caret at the end and fires textChanged, so selection or caret are set
        // after it and the counter is cleared last.
        edit->setText(QString::fromUtf8(f.text));
        if (f.selLaenge > 0)
            edit->setSelection(f.selStart, f.selLaenge);
        else
            edit->setCursorPosition(f.caret);
        aenderungen = 0;
        QPushButton *knopf = Knopf(f.knopf);
        ASSERT_NE(knopf, nullptr);
        knopf->click();
        EXPECT_EQ(edit->text(), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(edit->cursorPosition(), f.caretDanach);
        // A selection is used up by the click: with "bc" marked in "abcd", BitBtn5 removes both
        // characters at once and leaves "ad" with the caret at 1.
        EXPECT_FALSE(edit->hasSelectedText());
        // The edit's change handler runs once for a change, never for none.
        EXPECT_EQ(aenderungen, QString::fromUtf8(f.text) == QString::fromUtf8(f.ergebnis) ? 0 : 1);
    }
}

TEST_F(Sonderzeichen, ThirtyTwoSymbolButtonsEachInsertOneCharacterAndNoBlank)
{
    int symbole = 0;
    for (QPushButton *knopf : tastatur->findChildren<QPushButton *>()) {
        // This button deletes instead of inserting, so it is not counted as a symbol.
        if (knopf == tastatur->BitBtn5)
            continue;
        ++symbole;
        EXPECT_EQ(knopf->text().size(), 1) << knopf->objectName().toStdString();
        EXPECT_FALSE(knopf->text().contains(QLatin1Char(' ')));
        EXPECT_EQ(knopf->size(), QSize(23, 22));
        // A button that took the focus would pull it away from the edit that is being written to.
        EXPECT_EQ(knopf->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(symbole, 32);
    // These two are the increment sign and the micro sign, not the Greek capital delta U+0394 and
    // the small mu U+03BC that look like them.
    EXPECT_EQ(Knopf("BitBtnDeltaGross")->text(), QString(QChar(0x2206)));
    EXPECT_EQ(Knopf("BitBtnMue")->text(), QString(QChar(0x00B5)));
    EXPECT_EQ(tastatur->BitBtn5->toolTip(), QStringLiteral("Löschen links vom Cursor"));
}

// The program's windows, for the keypad button, the labelling and the prompt window.
class KleineFenster : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ErzeugeFormulare({});
        // The tests use these globals without checking them, so a failed creation has to stop
        // here.
        ASSERT_TRUE(Graphik);
        ASSERT_TRUE(Sonderz_Dlg);
        SetzeAdressOeffner([this](const QUrl &url) { geoeffnet << url.toString(); });
    }
    void TearDown() override
    {
        // Removes the handler that points to this fixture before the windows are freed.
        SetzeAdressOeffner(nullptr);
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        ShellTest::TearDown();
    }
    QStringList geoeffnet;
};

TEST_F(KleineFenster, KeypadButtonTogglesTheKeypadBelowTheEditAndHidingReleasesIt)
{
    Graphik->show();
    Graphik->Edit3->show();
    QToolButton *knopf = Graphik->SpeedButton40;
    knopf->show();
    knopf->click();
    ASSERT_TRUE(Sonderz_Dlg->isVisible());
    EXPECT_TRUE(knopf->isChecked());
    // Below the edit, or moved along its row into the work area.
    const QPoint platz = Graphik->Edit3->mapToGlobal(QPoint(-2, Graphik->Edit3->height() - 3));
    EXPECT_TRUE(Sonderz_Dlg->pos() == platz
                || (Sonderz_Dlg->y() == platz.y() && Sonderz_Dlg->screen()->availableGeometry().contains(Sonderz_Dlg->geometry())));
    // Writing through the keypad reaches the main window's term edit.
    Graphik->Edit3->setText(QStringLiteral("f(x) = "));
    // "f(x) = " is seven characters long, so the caret stands at its end and the symbol is
    // appended.
    Graphik->Edit3->setCursorPosition(7);
    Sonderz_Dlg->findChild<QPushButton *>(QStringLiteral("BitBtnPi"))->click();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = \u03C0"));
    knopf->click();
    EXPECT_FALSE(Sonderz_Dlg->isVisible());
    EXPECT_FALSE(knopf->isChecked());
    // Hidden by its own close button: the graph window's button comes up too.
    knopf->click();
    ASSERT_TRUE(knopf->isChecked());
    Sonderz_Dlg->SpeedButton228->click();
    EXPECT_FALSE(Sonderz_Dlg->isVisible());
    EXPECT_FALSE(knopf->isChecked());
}

TEST_F(KleineFenster, EnglishLabelsTheKeypadAndTheOtherDialogs)
{
    WaehleSprache(1);
    // WaehleSprache changes the text table; the windows show the new words only after beschriften
    // has copied them, so the two calls belong together in this order.
    beschriften();
    EXPECT_EQ(Sonderz_Dlg->windowTitle(), QStringLiteral("Special characters"));
    EXPECT_EQ(Sonderz_Dlg->Label138->text(), QStringLiteral("Constant"));
    EXPECT_EQ(Sonderz_Dlg->Label300->text(), QStringLiteral("Subscript numbers"));
    EXPECT_EQ(Sonderz_Dlg->BitBtn5->toolTip(), Sprachtext(233));
    // The hotkey sheet takes the control-key word of the language.
    auto *taste = HotkeyDlg->findChild<QLabel *>(QStringLiteral("Label20"));
    ASSERT_NE(taste, nullptr);
    EXPECT_EQ(taste->text(), QStringLiteral("(") + Sprachtext(338) + QStringLiteral("+R)"));
    EXPECT_EQ(HotkeyDlg->windowTitle(), Sprachtext(474));
    EXPECT_EQ(AssistentFenster->JaButton->text(), Sprachtext(334));
    WaehleSprache(0);
    beschriften();
    // Reads through the pointer found before the change back, so the same label must have been
    // rewritten in place.
    EXPECT_EQ(taste->text(), QStringLiteral("(Strg+R)"));
}

TEST_F(KleineFenster, HotkeyHelpOpensItsPageAndLeavesItsHintEmpty)
{
    HotkeyDlg->BitBtn5->click();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet.first().endsWith(QStringLiteral("/be6.html")));
    // The page is opened without leaving its address in the button's hint, where the user would
    // see it.
    EXPECT_TRUE(HotkeyDlg->BitBtn5->toolTip().isEmpty());
}

TEST_F(KleineFenster, VersionDialogAndAboutBoxOnlyOpenWebAddresses)
{
    UpdateDlg->LinkLabel1LinkClick(QStringLiteral("https://example.invalid/chronik/"));
    UpdateDlg->LinkLabel1LinkClick(QStringLiteral("file:///etc/passwd"));
    AboutBox->Label5->setToolTip(QStringLiteral("https://example.invalid/"));
    AboutBox->Label5Click(AboutBox->Label5);
    // Three calls but two addresses, in the order of the clicks: the file address was dropped. The
    // label of AboutBox takes its address from its hint.
    EXPECT_EQ(geoeffnet, (QStringList{QStringLiteral("https://example.invalid/chronik/"),
                                      QStringLiteral("https://example.invalid/")}));
    EXPECT_EQ(AboutBox->lblVersion->text(), QStringLiteral("12.2"));
}

TEST_F(KleineFenster, PromptWindowClosesAndRestartsThePreviewEitherWay)
{
    QObject *sender = nullptr;
    int ja = 0, nein = 0;
    // The first two replacements just count the clicks, and the first also keeps the sender. The
    // third passes the answer on to AssistentAntwort, whose effect on Graphik is checked below.
    const TDienstErsatz<void(QObject *)> jaDienst(&TDienste::Graphik_JaButtonClick,
                                                  [&](QObject *s) { ++ja; sender = s; });
    const TDienstErsatz<void(QObject *)> neinDienst(&TDienste::Graphik_NeinButtonClick,
                                                    [&](QObject *) { ++nein; });
    const TDienstErsatz<void(QObject *, bool)> antwort(&TDienste::Graphik_Assistentantwort, AssistentAntwort);
    // Filled beforehand so that the check for empty strings after the click shows they were
    // cleared.
    Graphik->FunkS = QStringLiteral("f");
    Graphik->GeradenS = QStringLiteral("g");
    AssistentFenster->show();
    AssistentFenster->JaButton->click();
    EXPECT_FALSE(AssistentFenster->isVisible());
    EXPECT_EQ(ja, 1);
    EXPECT_EQ(sender, AssistentFenster->JaButton);
    EXPECT_TRUE(Graphik->FunkS.isEmpty());
    EXPECT_TRUE(Graphik->GeradenS.isEmpty());
    EXPECT_EQ(Graphik->altmovex, -300);
    EXPECT_TRUE(Graphik->Animator->isActive());

    // Undoes what the first answer left behind. Otherwise the checks after the second button would
    // pass on the old values.
    Graphik->Animator->stop();
    Graphik->altmovex = 5;
    AssistentFenster->show();
    AssistentFenster->NeinButton->click();
    EXPECT_FALSE(AssistentFenster->isVisible());
    EXPECT_EQ(nein, 1);
    EXPECT_EQ(Graphik->altmovex, -300);
    EXPECT_TRUE(Graphik->Animator->isActive());
    Graphik->Animator->stop();
}

TEST(Informationsbox, LongMessagesWrapInsideTheFixedArea)
{
    TInformationDlg box;
    // Puts the blank at index 7, which leaves a word of 7 and one of 392 letters. The second is
    // far wider than the 297 pixels of the label, yet neither label nor box may grow.
    box.Label1->setText(QString(400, QLatin1Char('w')).replace(7, 1, QLatin1Char(' ')));
    EXPECT_TRUE(box.Label1->wordWrap());
    EXPECT_EQ(box.Label1->geometry(), QRect(72, 16, 297, 82));
    EXPECT_EQ(box.size(), QSize(390, 131));
}

TEST(Ausrichtungsfeld, AStyleChangeRebuildsOnceAndTheSameValueNothing)
{
    TAlignEdit edit;
    EXPECT_EQ(edit.Alignment(), TAlign::eaLeft);
    edit.SetzeAlignment(TAlign::eaCenter);
    // The repeated value must not count, so Neuaufbauten stays at 1 and reaches 2 only with
    // eaRight.
    edit.SetzeAlignment(TAlign::eaCenter);
    EXPECT_EQ(edit.Neuaufbauten(), 1);
    // The mask removes the vertical bits, which the edit also keeps in its alignment.
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    edit.SetzeAlignment(TAlign::eaRight);
    EXPECT_EQ(edit.Neuaufbauten(), 2);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}
