/*
 * Checks the program's table of replaceable services: its description list, which entries get
 * installed, and how calls through it behave. The tests work on the one table behind Dienste(), so
 * the fixture copies it before each test and puts it back afterwards. The installation test
 * compares the freshly filled table with a text file of known gaps, in both directions, so code
 * and file have to change together.
 */
#include "app/service_installer.h"
#include "shell/services.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <iostream>
#include <map>
#include <utility>

namespace {

// Services that no subsystem installs yet, from the test data file: one a line, the member
// name followed by " -- " and the reason.
QSet<QString> ErwarteteLuecken()
{
    QSet<QString> namen;
    QFile datei(QStringLiteral(SCHULMATHE_TEST_DATA "/missing_services.txt"));
    // An unreadable file fails the test here; the empty set returned then makes the caller report
    // every missing service as unlisted too.
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read missing_services.txt";
        return namen;
    }
    QTextStream ein(&datei);
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        // For "abc -- later" the separator is at 3, the name is the 3 characters before it and the
        // reason starts at 3 + 4 = 7.
        const qsizetype trenner = zeile.indexOf(QStringLiteral(" -- "));
        EXPECT_GT(trenner, 0) << "a known gap without its reason: " << zeile.toStdString();
        EXPECT_FALSE(trenner > 0 && zeile.mid(trenner + 4).trimmed().isEmpty())
            << "a known gap without its reason: " << zeile.toStdString();
        // A line without a separator has already failed above, but still counts as a gap under its
        // whole text, so it isn't reported a second time as unlisted.
        namen.insert((trenner > 0 ? zeile.left(trenner) : zeile).trimmed());
    }
    return namen;
}

// Saves every service and restores it afterwards.
class Dienstliste : public ::testing::Test {
protected:
    void SetUp() override { gesichert = Dienste(); }
    void TearDown() override { Dienste() = std::move(gesichert); }
    TDienste gesichert;
};

} // namespace

TEST_F(Dienstliste, EveryServiceHasANameARoutineAndAProvider)
{
    QSet<QString> namen;
    for (const TDienstBeschreibung &d : DienstListe()) {
        EXPECT_FALSE(QString::fromLatin1(d.routine).isEmpty()) << d.name;
        EXPECT_FALSE(QString::fromLatin1(d.teil).isEmpty()) << d.name;
        // The installation test keys its sets by name, where two entries of one name would merge
        // unnoticed.
        EXPECT_FALSE(namen.contains(QString::fromLatin1(d.name))) << "twice: " << d.name;
        namen.insert(QString::fromLatin1(d.name));
    }
}

// The list of known gaps names exactly the services that are missing: an unlisted missing
// service fails, and so does a listed one that a subsystem installs now.
TEST_F(Dienstliste, TheProgramInstallsWhatItsSubsystemsProvide)
{
    // Starting from an empty table makes sure that only what InstalliereDienste() sets counts as
    // installed.
    Dienste() = TDienste();
    InstalliereDienste();
    const QSet<QString> luecken = ErwarteteLuecken();

    std::map<QString, QStringList> fehlend;   // by providing folder
    QStringList unerwartet;
    QStringList nunDa;
    QSet<QString> bekannt;
    for (const TDienstBeschreibung &d : DienstListe()) {
        const QString name = QString::fromLatin1(d.name);
        bekannt.insert(name);
        if (d.installiert(Dienste())) {
            if (luecken.contains(name))
                nunDa << name;
        } else {
            fehlend[QString::fromLatin1(d.teil)] << QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(d.routine));
            if (!luecken.contains(name))
                unerwartet << name;
        }
    }
    // Printed on passing runs too, as a survey of the open work; the map sorts it by folder.
    std::cout << "Services not installed yet, by the folder that will provide them:\n";
    for (const auto &[teil, namen] : fehlend)
        std::cout << "  " << teil.toStdString() << ": " << namen.join(QStringLiteral(", ")).toStdString() << "\n";
    EXPECT_TRUE(nunDa.isEmpty()) << "installed now, remove from missing_services.txt: "
                                 << nunDa.join(QStringLiteral(", ")).toStdString();
    // The loop above walks only described services, so a misspelt or renamed entry in the file
    // shows up only here.
    for (const QString &name : luecken)
        EXPECT_TRUE(bekannt.contains(name)) << "missing_services.txt names no service: " << name.toStdString();
    EXPECT_TRUE(unerwartet.isEmpty())
        << "missing and not listed as a known gap: " << unerwartet.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Dienstliste, CallsSkipMissingServicesAndScopedReplacementsRestore)
{
    Dienste().buttonsanpassen = nullptr;
    EXPECT_FALSE(Rufe(Dienste().buttonsanpassen));
    EXPECT_FALSE(Rufe(&TDienste::buttonsanpassen));
    int aufrufe = 0;
    {
        // The replacement lasts as long as this named object; the end of the block brings back the
        // empty service.
        const TDienstErsatz<void()> ersatz(&TDienste::buttonsanpassen, [&aufrufe] { ++aufrufe; });
        EXPECT_TRUE(Rufe(&TDienste::buttonsanpassen));
        EXPECT_EQ(aufrufe, 1);
    }
    EXPECT_FALSE(static_cast<bool>(Dienste().buttonsanpassen));
    // A service that replaces itself while it runs finishes its own call.
    Dienste().buttonsanpassen = [&aufrufe] {
        // The counter is raised after the assignment, through the closure's own capture, so the
        // closure must outlive its place in the table.
        Dienste().buttonsanpassen = nullptr;
        ++aufrufe;
    };
    EXPECT_TRUE(Rufe(Dienste().buttonsanpassen));
    EXPECT_EQ(aufrufe, 2);
}
