#include "platform/control_lookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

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

} // namespace
