// A text written into a line edit by the program shows its start (the caret before its first
// character), in plain edits, spin boxes and editable combo boxes; what the user types and a
// caret the program places after its write stay where they are.
#include "platform/text_start.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString kLang = QStringLiteral("6.28318530717959");

class Textanfang : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorher = TextanfangInstalliert();
        InstalliereTextanfang();
        fenster.resize(300, 100);
        fenster.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (!vorher)
            EntferneTextanfang();
    }

    // A narrow edit of the window, shown.
    QLineEdit *Feld()
    {
        auto *edit = new QLineEdit(&fenster);
        edit->setGeometry(10, 10, 40, 22);
        edit->show();
        QCoreApplication::processEvents();
        return edit;
    }

    static void Tippe(QWidget *ziel, Qt::Key taste, const QString &text)
    {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
        QApplication::sendEvent(ziel, &los);
    }

    bool vorher = false;
    QWidget fenster;
};

TEST_F(Textanfang, EveryWriteOfTheProgramPutsTheCaretBeforeTheFirstCharacter)
{
    QLineEdit *edit = Feld();
    QLineEdit *anderes = Feld();
    edit->setText(kLang);
    EXPECT_EQ(edit->cursorPosition(), 0);
    anderes->setText(QStringLiteral("f(x) = x^2"));
    edit->setText(kLang + QStringLiteral("0"));
    EXPECT_EQ(edit->cursorPosition(), 0);
    // Written while the edit was hidden, before it was ever shown.
    auto *versteckt = new QLineEdit(&fenster);
    versteckt->resize(40, 22);
    versteckt->setText(kLang);
    versteckt->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(versteckt->cursorPosition(), 0);
    // A caret the program puts after its write stays there, also later in the same turn.
    edit->setText(kLang + QStringLiteral("1"));
    edit->end(false);
    EXPECT_EQ(edit->cursorPosition(), kLang.size() + 1);
    anderes->setText(QStringLiteral("f(x) = x^3"));
    edit->setCursorPosition(3);
    EXPECT_EQ(edit->cursorPosition(), 3);
    // Written with the edit's signals blocked (a twin copied, a field filled without its
    // handler), in a shown edit; a caret the program puts afterwards stays there too.
    {
        const QSignalBlocker stumm(edit);
        edit->setText(kLang + QStringLiteral("2"));
    }
    EXPECT_EQ(edit->cursorPosition(), 0);
    {
        const QSignalBlocker stumm(edit);
        edit->setText(kLang + QStringLiteral("3"));
        edit->end(false);
    }
    EXPECT_EQ(edit->cursorPosition(), kLang.size() + 1);
    // Written again with the text it shows (Qt puts the caret at the end though no text
    // changes), also with the edit's signals blocked; a caret put afterwards stays.
    edit->setText(kLang);
    edit->setText(kLang);
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->setCursorPosition(5);
    {
        const QSignalBlocker stumm(edit);
        edit->setText(kLang);
    }
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->setText(kLang);
    edit->end(false);
    EXPECT_EQ(edit->cursorPosition(), kLang.size());
    // A click behind the last character puts the caret at the end.
    auto *kurz = Feld();
    kurz->resize(200, 22);
    kurz->setText(QStringLiteral("f(x) = x^2"));
    const QPoint hinten(kurz->width() - 5, kurz->height() / 2);
    QMouseEvent druck(QEvent::MouseButtonPress, hinten, kurz->mapToGlobal(hinten), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(kurz, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, hinten, kurz->mapToGlobal(hinten), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(kurz, &los);
    EXPECT_EQ(kurz->cursorPosition(), kurz->text().size());
    // In the edit the user works in, the caret the program puts at the end stays.
    anderes->setFocus();
    anderes->end(false);
    EXPECT_EQ(anderes->cursorPosition(), anderes->text().size());
}

TEST_F(Textanfang, SpinBoxesAndEditableCombosShowTheStartOfWhatTheProgramSets)
{
    auto *feld = new QDoubleSpinBox(&fenster);
    feld->setDecimals(8);
    feld->setRange(-1e9, 1e9);
    feld->setGeometry(10, 40, 50, 22);
    auto *combo = new QComboBox(&fenster);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Gedämpfte Lissajous-Figur 9"), kLang});
    combo->setGeometry(70, 40, 60, 22);
    feld->show();
    combo->show();
    QCoreApplication::processEvents();
    auto *feldEdit = feld->findChild<QLineEdit *>();
    ASSERT_TRUE(feldEdit);
    feldEdit->end(false);
    feld->setValue(123456.12345678);
    EXPECT_EQ(feldEdit->cursorPosition(), 0);
    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
    combo->setEditText(QStringLiteral("f(x) = sin(x) + cos(x)"));
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
}

// Typing goes on at the caret, also when the program puts the typed text right at each key.
TEST_F(Textanfang, TypingKeepsTheCaretAtTheTypedCharacter)
{
    QLineEdit *edit = Feld();
    edit->setFocus();
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        if (text.contains(QLatin1Char(',')))
            edit->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    });
    for (const QChar c : QStringLiteral("12,5"))
        Tippe(edit, Qt::Key(c.unicode()), c);
    EXPECT_EQ(edit->text(), QStringLiteral("12.5"));
    EXPECT_EQ(edit->cursorPosition(), 4);
    auto *feld = new QDoubleSpinBox(&fenster);
    feld->setDecimals(3);
    feld->setGeometry(10, 40, 80, 22);
    feld->show();
    feld->setFocus();
    feld->findChild<QLineEdit *>()->selectAll();
    for (const QChar c : QStringLiteral("12"))
        Tippe(feld, Qt::Key(c.unicode()), c);
    EXPECT_EQ(feld->findChild<QLineEdit *>()->cursorPosition(), 2);
}

// A twin that the program writes as the user types into its partner (the graph window's
// equation beside the main window's) shows the user's caret, not its start: a keypad that
// inserts at its caret writes where the user stopped. A write of another text, or one made
// without the user's key, still shows the start.
TEST_F(Textanfang, ATwinWrittenAsTheUserTypesFollowsTheTypedCaret)
{
    QLineEdit *haupt = Feld();
    QLineEdit *zwilling = Feld();
    QLineEdit *zahl = Feld();
    QObject::connect(haupt, &QLineEdit::textChanged, zwilling, [zwilling, zahl](const QString &text) {
        zwilling->setText(text);
        zahl->setText(kLang);
    });
    haupt->setFocus();
    for (const QChar c : QStringLiteral("f(x,a) = a*x"))
        Tippe(haupt, Qt::Key(c.unicode()), c);
    EXPECT_EQ(zwilling->text(), QStringLiteral("f(x,a) = a*x"));
    EXPECT_EQ(zwilling->cursorPosition(), 12);
    EXPECT_EQ(zahl->cursorPosition(), 0);
    // Typed in the middle: the twin's caret stands behind the typed character too.
    haupt->setCursorPosition(6);
    Tippe(haupt, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(zwilling->text(), QStringLiteral("f(x,a)2 = a*x"));
    EXPECT_EQ(zwilling->cursorPosition(), 7);
    // Written by the program alone, once the key's turn has ended.
    QCoreApplication::processEvents();
    haupt->setText(QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(zwilling->cursorPosition(), 0);
}

} // namespace
