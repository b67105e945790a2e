#include "../support/control_look.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The look checks find what they look for: a narrow edit whose caret stands at the end of a
// long text has scrolled its start out of sight; at its start, or wide enough, it has not.
TEST(Blickpruefung, FindsAnEditThatHidesTheStartOfItsText)
{
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("fenster"));
    fenster.resize(400, 100);
    auto *edit = new QLineEdit(&fenster);
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setGeometry(10, 10, 60, 22);
    edit->setText(QStringLiteral("Ein recht langer Text, der nicht passt"));
    fenster.show();
    // The caret at the end, as a user leaves it (the program's start rule may have put it at
    // the start when the text came).
    edit->setCursorPosition(edit->text().size());
    QStringList fehler;
    PruefeTextanfaenge(&fenster, QStringLiteral("narrow"), fehler);
    EXPECT_EQ(fehler.size(), 1) << fehler.join(QLatin1Char('\n')).toStdString();

    fehler.clear();
    edit->setCursorPosition(0);
    PruefeTextanfaenge(&fenster, QStringLiteral("caret at the start"), fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();

    fehler.clear();
    edit->resize(380, 22);
    edit->setCursorPosition(edit->text().size());
    PruefeTextanfaenge(&fenster, QStringLiteral("wide"), fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace
