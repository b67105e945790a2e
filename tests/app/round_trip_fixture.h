// The program started, with the helpers of the byte round trips: open a file and save it
// again, and where two byte strings first differ.
#pragma once

#include "program_start_fixture.h"

#include "support/fuzz_seeds.h"
#include "windows/example_shows.h"

#include <algorithm>
#include <functional>
#include <vector>
#include <string>

class Rundreise : public Programmstarttest
{
protected:
    void SetUp() override
    {
        Programmstarttest::SetUp();
        Starte();
    }

    // Opens the file and saves it again under `name`.
    QByteArray OeffneUndSpeichere(const QString &datei, const QString &name)
    {
        Oeffne(datei);
        return Speichere(name);
    }

    // Where the first difference of two byte strings lies.
    static std::string Stelle(const QByteArray &a, const QByteArray &b)
    {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        const qsizetype von = std::max<qsizetype>(0, i - 24);
        return "sizes " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + ", first difference at byte "
               + std::to_string(i) + ": " + a.mid(von, 40).toHex(' ').toStdString() + " / "
               + b.mid(von, 40).toHex(' ').toStdString();
    }

    // Loads an example and saves it, opens that file and saves again: empty when both saves
    // agree (or the example leaves no document), else where they differ. A view that turns by
    // itself stores the angle of the moment and is left out.
    std::string Beispielrundreise(const std::function<void()> &lade)
    {
        lade();
        Laufe();
        const QByteArray erst = Speichere(QStringLiteral("beispiel"));
        if (erst.isEmpty())
            return {};
        SchreibeFuzzSaat("document_sync", erst);
        const QByteArray wieder = OeffneUndSpeichere(Pfad(QStringLiteral("beispiel.kv12")), QStringLiteral("wieder"));
        const bool dreht = (!Graphik->Rot3D1->isHidden() && Plot3dSpeicher2.Rot3DBdown)
                           || (!Graphik->Plot3D1->isHidden() && Plot3dSpeicher.Rot3DBdown);
        if (wieder == erst || dreht)
            return {};
        return Stelle(erst, wieder);
    }

    // The round trip of examples 1 .. anzahl of a show; the numbers in `offen` are known to
    // differ still (each with its reason at the caller) and are only reported when they agree.
    void PruefeShow(const char *name, int anzahl, const std::function<void(int)> &lade,
                    const std::vector<int> &offen = {})
    {
        Form1->AntwortJa = true;
        QStringList abweichend, behoben;
        for (int n = 1; n <= anzahl; ++n) {
            const std::string stelle = Beispielrundreise([&] { lade(n); });
            const bool bekannt = std::find(offen.begin(), offen.end(), n) != offen.end();
            if (!stelle.empty() && !bekannt)
                abweichend << QStringLiteral("%1 %2: %3").arg(QLatin1String(name)).arg(n).arg(QString::fromStdString(stelle));
            if (stelle.empty() && bekannt)
                behoben << QString::number(n);
        }
        EXPECT_TRUE(abweichend.isEmpty()) << abweichend.size() << " examples:\n" << abweichend.join(u'\n').toStdString();
        EXPECT_TRUE(behoben.isEmpty()) << "now agreeing, take them off the list: " << behoben.join(u' ').toStdString();
    }
};

