// The actions of a window by name from one walk give what findChildren gives for each name: the
// same actions in the same order, through nested menus and with a name used twice.
#include "platform/action_names.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QAction *Neu(QObject *eltern, const char *name)
{
    auto *a = new QAction(QString::fromLatin1(name), eltern);
    a->setObjectName(QLatin1String(name));
    return a;
}

TEST(Aktionsnamen, EachNameAsFindChildrenGivesIt)
{
    QWidget fenster;
    Neu(&fenster, "Sinus");
    auto *menue = new QMenu(&fenster);
    auto *unter = menue->addMenu(QStringLiteral("Terme"));
    unter->menuAction()->setObjectName(QStringLiteral("Terme1"));
    Neu(unter, "Sinus");
    Neu(menue, "Sinus");
    Neu(unter, "Kosinus");
    new QAction(QStringLiteral("ohne Namen"), menue);

    const TAktionsnamen namen(&fenster);
    for (const char *name : {"Sinus", "Kosinus", "Terme1", "Tangens"})
        EXPECT_EQ(namen[QLatin1String(name)], fenster.findChildren<QAction *>(QLatin1String(name))) << name;
    EXPECT_EQ(namen[QStringLiteral("Sinus")].size(), 3);
    EXPECT_TRUE(TAktionsnamen(nullptr)[QStringLiteral("Sinus")].isEmpty());
}

} // namespace
