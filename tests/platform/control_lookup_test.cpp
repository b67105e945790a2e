#include "platform/control_lookup.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class Nachschlagen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoescheFehlgriffe();
        fenster = std::make_unique<QWidget>();
        fenster->setObjectName(QStringLiteral("Fenster"));
    }
    void TearDown() override { LoescheFehlgriffe(); }
    std::unique_ptr<QWidget> fenster;
};

// A lookup that finds its control records nothing; a wrong name or a wrong class is recorded with
// the window's name; a window that is not built is no miss.
TEST_F(Nachschlagen, RecordsEveryLookupThatFindsNothing)
{
    auto *label = new QLabel(new QWidget(fenster.get()));
    label->setObjectName(QStringLiteral("Label1"));
    EXPECT_EQ(GibElement<QLabel>(fenster.get(), "Label1"), label);
    EXPECT_EQ(GibElement<QWidget>(fenster.get(), "Label1"), label);
    EXPECT_TRUE(Fehlgriffe().isEmpty());

    EXPECT_EQ(GibElement<QLabel>(fenster.get(), "Label2"), nullptr);
    EXPECT_EQ(GibElement<QLineEdit>(fenster.get(), "Label1"), nullptr);
    EXPECT_EQ(GibElement<QLabel>(nullptr, "Label3"), nullptr);
    const QStringList griffe = Fehlgriffe();
    ASSERT_EQ(griffe.size(), 2) << griffe.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(griffe[0].startsWith(QStringLiteral("Fenster: Label2 (QLabel) at ")));
    EXPECT_TRUE(griffe[1].startsWith(QStringLiteral("Fenster: Label1 (QLineEdit) at ")));
    // The place is the caller's, so a miss says which lookup to mend.
    EXPECT_TRUE(griffe[0].contains(QStringLiteral("control_lookup_test.cpp:"))) << griffe[0].toStdString();
}

// Only the window's own children count when the lookup says so: a grandchild of that name is a
// miss.
TEST_F(Nachschlagen, DirectChildrenOnlyMissesAGrandchild)
{
    auto *label = new QLabel(new QWidget(fenster.get()));
    label->setObjectName(QStringLiteral("Label1"));
    EXPECT_EQ(GibElement<QLabel>(fenster.get(), "Label1", Qt::FindDirectChildrenOnly), nullptr);
    EXPECT_EQ(Fehlgriffe().size(), 1);
}

// A control asked for before it is built is no miss once it is built; one never built is, as long
// as its window exists; a window closed for good takes its early lookups with it.
TEST_F(Nachschlagen, AnEarlyLookupCountsOnlyWhenTheControlIsNeverBuilt)
{
    EXPECT_EQ(GibElementFallsGebaut<QLabel>(fenster.get(), "Spaeter"), nullptr);
    EXPECT_EQ(GibElementFallsGebaut<QLabel>(fenster.get(), "Nie"), nullptr);
    auto *spaeter = new QLabel(fenster.get());
    spaeter->setObjectName(QStringLiteral("Spaeter"));
    EXPECT_EQ(GibElementFallsGebaut<QLabel>(fenster.get(), "Spaeter"), spaeter);

    const QStringList griffe = Fehlgriffe();
    ASSERT_EQ(griffe.size(), 1) << griffe.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(griffe.first().startsWith(QStringLiteral("Fenster: Nie (QLabel)")));

    fenster.reset();
    EXPECT_TRUE(Fehlgriffe().isEmpty());
}

// Inside a search run the lookups answer as Qt's searches do, in their order, through every
// change a window's tree goes through: twins of one name at several depths and of several
// classes, a control added, restacked, renamed, reparented and deleted between lookups (each
// change followed by enough lookups that the index is built anew).
TEST_F(Nachschlagen, ASearchRunAnswersAsTheTreeIsAfterEveryChange)
{
    auto *panel = new QWidget(fenster.get());
    panel->setObjectName(QStringLiteral("Panel"));
    auto *tief = new QWidget(panel);
    auto *erster = new QLabel(tief);
    erster->setObjectName(QStringLiteral("Zwilling"));
    auto *flach = new QLineEdit(fenster.get());
    flach->setObjectName(QStringLiteral("Zwilling"));
    auto *mitte = new QLabel(panel);
    mitte->setObjectName(QStringLiteral("Zwilling"));
    auto *aktion = new QAction(fenster.get());
    aktion->setObjectName(QStringLiteral("Zwilling"));

    const TSuchlauf lauf;
    ASSERT_NE(TSuchlauf::Aktuell(), nullptr);
    const auto gleich = [&](const std::string &nach) {
        SCOPED_TRACE(nach);
        // Past the lookups that search directly after a change.
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("Zwilling");
            EXPECT_EQ(GibElementFallsGebaut<QLabel>(fenster.get(), name), fenster->findChild<QLabel *>(name));
            EXPECT_EQ(GibElementFallsGebaut<QWidget>(fenster.get(), name), fenster->findChild<QWidget *>(name));
            EXPECT_EQ(GibElementFallsGebaut<QObject>(fenster.get(), name), fenster->findChild<QObject *>(name));
            EXPECT_EQ(GibElementFallsGebaut<QLineEdit>(fenster.get(), name), fenster->findChild<QLineEdit *>(name));
            EXPECT_EQ(GibElementFallsGebaut<QLabel>(panel, name), panel->findChild<QLabel *>(name));
            EXPECT_EQ(FindeElemente<QLabel>(fenster.get(), name), fenster->findChildren<QLabel *>(name));
            EXPECT_EQ(FindeElemente<QObject>(fenster.get(), name), fenster->findChildren<QObject *>(name));
            EXPECT_EQ(FindeElemente<QWidget>(panel, name), panel->findChildren<QWidget *>(name));
        }
    };
    gleich("built");
    auto *neu = new QLabel(fenster.get());
    neu->setObjectName(QStringLiteral("Zwilling"));
    gleich("a twin added at the top");
    neu->lower();
    gleich("the twin restacked below its siblings");
    mitte->setObjectName(QStringLiteral("Anders"));
    gleich("a twin renamed");
    erster->setParent(fenster.get());
    gleich("a twin moved up");
    delete flach;
    gleich("a twin deleted");
    auto *spaet = new QLabel(tief);
    spaet->setObjectName(QStringLiteral("Spaet"));
    gleich("a control of another name added");
    EXPECT_EQ(GibElementFallsGebaut<QLabel>(fenster.get(), QStringLiteral("Spaet")), spaet);
    auto *unbenannt = new QLabel(tief);
    gleich("a control without a name added");
    unbenannt->setObjectName(QStringLiteral("Neu"));
    EXPECT_EQ(GibElementFallsGebaut<QLabel>(fenster.get(), QStringLiteral("Neu")), unbenannt)
        << "a name given after the walk";
}

} // namespace
