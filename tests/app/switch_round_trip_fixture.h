// The round trips of a user through the program's switches, as a table: each row brings the
// program from one state through some switches back to it; the whole program (every shown
// control, the picture, the saved bytes) must be as it was before the row's first switch.
#pragma once

#include "program_snapshot.h"

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

const char *const kModulnamen[] = {"Funktionen", "Raummodul", "Stochastik", "Daten", "Geometrie", "3D-Geometrie", "Fraktale"};

struct TRundreise
{
    std::string name;
    std::function<void()> reise;      // the switches and their way back
    std::function<void()> vorher;     // brings the program to the row's start (not compared)
    std::function<void()> nachher;    // takes it back to where the table runs
    std::vector<TErlaubt> erlaubt;    // what the program's rules let differ
};

class Schalterrundreise : public Programmbildtest
{
protected:
    // The program started on 1600 x 1000 (at 125 %), module `modul` entered fresh and its
    // typical example loaded.
    void BetreteModul(int modul)
    {
        StarteAuf();
        ASSERT_TRUE(Graphik->gross);
        KlickeModul(modul);
        for (const TModulbeispiel &b : Modulbeispiele())
            if (b.modul == modul)
                ASSERT_TRUE(b.Lade()) << b.name;
        Laufe();
        // The arrows that point at the example's controls blink a few times and go.
        while (Form1->Timer1 && Form1->Timer1->isActive())
            Form1->Timer1Timer(Form1->Timer1);
        ASSERT_EQ(Form1->TabSet1->currentIndex(), modul);
    }

    // From module `modul` a visit of every other module and back, the reset question answered
    // "Nein"; each row's name starts with `vorsatz`.
    static std::vector<TRundreise> Besuche(int modul, const std::string &vorsatz)
    {
        std::vector<TRundreise> reisen;
        for (int ziel = 0; ziel < ModulAnzahl; ++ziel)
            if (ziel != modul)
                reisen.push_back({vorsatz + "visit of " + kModulnamen[ziel] + ", \"Nein\"",
                                  [=] {
                                      KlickeModul(ziel);
                                      KlickeModul(modul);
                                  },
                                  {}, {}, {}});
        return reisen;
    }

    // Runs the rows in turn; each compares with the snapshot taken before its first switch.
    // `offen` names differences of the module's rows that are known and not mended yet; one
    // that shows in none of the rows is reported.
    void PruefeReisen(int modul, const std::vector<TRundreise> &reisen, const std::vector<TErlaubt> &offen = {})
    {
        QStringList fehler;
        QSet<QString> gesehen;
        for (const TRundreise &r : reisen) {
            if (r.vorher)
                r.vorher();
            const TProgrammbild vor = Schnappschuss();
            r.reise();
            const TProgrammbild nach = Schnappschuss();
            std::vector<TErlaubt> erlaubt = r.erlaubt;
            erlaubt.insert(erlaubt.end(), offen.begin(), offen.end());
            QStringList erlaubte;
            const QStringList anders = Programmunterschiede(vor, nach, erlaubt, &erlaubte);
            MerkeOffene(offen, erlaubte, gesehen);
            if (!anders.isEmpty())
                fehler << QStringLiteral("== %1, %2: ").arg(QLatin1String(kModulnamen[modul]), QString::fromStdString(r.name))
                              + QString::fromStdString(Unterschiedstext(anders, 40));
            if (r.nachher)
                r.nachher();
        }
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        PruefeOffene(offen, gesehen);
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace
