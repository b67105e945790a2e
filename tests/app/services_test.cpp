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

// Services that no subsystem installs yet, one member name a line, from the test data file.
QSet<QString> ErwarteteLuecken()
{
    QSet<QString> namen;
    QFile datei(QStringLiteral(SCHULMATHE_TEST_DATA "/missing_services.txt"));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return namen;
    QTextStream ein(&datei);
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine().trimmed();
        if (!zeile.isEmpty() && !zeile.startsWith(QLatin1Char('#')))
            namen.insert(zeile);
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
        EXPECT_FALSE(namen.contains(QString::fromLatin1(d.name))) << "twice: " << d.name;
        namen.insert(QString::fromLatin1(d.name));
    }
}

// No service is missing that the list of known gaps does not name: once a subsystem installs a
// service it stays installed, and the list may only shrink.
TEST_F(Dienstliste, TheProgramInstallsWhatItsSubsystemsProvide)
{
    Dienste() = TDienste();
    InstalliereDienste();
    const QSet<QString> luecken = ErwarteteLuecken();

    std::map<QString, QStringList> fehlend;   // by providing folder
    QStringList unerwartet;
    QStringList nunDa;
    for (const TDienstBeschreibung &d : DienstListe()) {
        const QString name = QString::fromLatin1(d.name);
        if (d.installiert(Dienste())) {
            if (luecken.contains(name))
                nunDa << name;
        } else {
            fehlend[QString::fromLatin1(d.teil)] << QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(d.routine));
            if (!luecken.contains(name))
                unerwartet << name;
        }
    }
    std::cout << "Services not installed yet, by the folder that will provide them:\n";
    for (const auto &[teil, namen] : fehlend)
        std::cout << "  " << teil.toStdString() << ": " << namen.join(QStringLiteral(", ")).toStdString() << "\n";
    if (!nunDa.isEmpty())
        std::cout << "Installed now, remove from missing_services.txt: "
                  << nunDa.join(QStringLiteral(", ")).toStdString() << "\n";
    EXPECT_TRUE(unerwartet.isEmpty())
        << "missing and not listed as a known gap: " << unerwartet.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Dienstliste, CallsSkipMissingServicesAndScopedReplacementsRestore)
{
    Dienste().stopptimer3 = nullptr;
    EXPECT_FALSE(Rufe(Dienste().stopptimer3));
    EXPECT_FALSE(Rufe(&TDienste::stopptimer3));
    int aufrufe = 0;
    {
        const TDienstErsatz<void()> ersatz(&TDienste::stopptimer3, [&aufrufe] { ++aufrufe; });
        EXPECT_TRUE(Rufe(&TDienste::stopptimer3));
        EXPECT_EQ(aufrufe, 1);
    }
    EXPECT_FALSE(static_cast<bool>(Dienste().stopptimer3));
    // A service that replaces itself while it runs finishes its own call.
    Dienste().stopptimer3 = [&aufrufe] {
        Dienste().stopptimer3 = nullptr;
        ++aufrufe;
    };
    EXPECT_TRUE(Rufe(Dienste().stopptimer3));
    EXPECT_EQ(aufrufe, 2);
}
