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

    // Whether a view that turns by itself shows: it stores the angle of the moment.
    static bool Dreht()
    {
        return (!Graphik->Rot3D1->isHidden() && Plot3dSpeicher2.Rot3DBdown)
               || (!Graphik->Plot3D1->isHidden() && Plot3dSpeicher.Rot3DBdown);
    }

    // Loads an example and saves it; empty when the example leaves no document.
    QByteArray LadeUndSpeichere(const std::function<void()> &lade)
    {
        lade();
        Laufe();
        return Speichere(QStringLiteral("beispiel"));
    }

    // Opens the saved example and saves it again: empty when both saves agree (or a view
    // turns), else where they differ.
    std::string Rundreisestelle(const QByteArray &erst)
    {
        SchreibeFuzzSaat("document_sync", erst);
        const QByteArray wieder = OeffneUndSpeichere(Pfad(QStringLiteral("beispiel.kv12")), QStringLiteral("wieder"));
        if (wieder == erst || Dreht())
            return {};
        return Stelle(erst, wieder);
    }

    // The examples 1 .. anzahl of a show. Each is loaded in a program just started, saved,
    // opened and saved again (the same bytes); then, in one program, loaded after the example
    // before it and once more right after: both save the bytes of the program just started,
    // whatever came before (views that turn by themselves aside). With `frisch` false (the
    // presets that reset no document keep by rule what the example before left) the program is
    // started once, and an example loaded once more saves the bytes of its first load.
    void PruefeShow(const char *name, int anzahl, const std::function<void(int)> &lade, bool frisch = true)
    {
        PruefeShow(name, 1, anzahl, lade, frisch);
    }

    // The same for the examples von .. bis (a long show checked in parts, each a test of its
    // own); the first of them is loaded after the one before it too.
    void PruefeShow(const char *name, int von, int bis, const std::function<void(int)> &lade, bool frisch = true)
    {
        const int anzahl = bis;
        QStringList abweichend;
        const auto melde = [&](int n, const char *wie, const std::string &stelle) {
            if (!stelle.empty())
                abweichend << QStringLiteral("%1 %2 %3: %4")
                                  .arg(QLatin1String(name))
                                  .arg(n)
                                  .arg(QLatin1String(wie), QString::fromStdString(stelle));
        };
        std::vector<QByteArray> referenz(std::size_t(anzahl) + 1);
        Form1->AntwortJa = true;
        for (int n = von; n <= anzahl; ++n) {
            if (frisch) {
                Beende();
                Starte();
                Form1->AntwortJa = true;
            }
            const QByteArray erst = LadeUndSpeichere([&] { lade(n); });
            referenz[std::size_t(n)] = erst;
            if (!erst.isEmpty())
                melde(n, "opened and saved again", Rundreisestelle(erst));
            if (!frisch) {
                const QByteArray wieder = LadeUndSpeichere([&] { lade(n); });
                if (wieder != erst && !Dreht())
                    melde(n, "loaded once more", Stelle(erst, wieder));
            }
        }
        if (frisch) {
            Beende();
            Starte();
            Form1->AntwortJa = true;
            if (von > 1)
                LadeUndSpeichere([&] { lade(von - 1); });
            for (int n = von; n <= anzahl; ++n) {
                const QByteArray &erst = referenz[std::size_t(n)];
                for (const char *wie : {"loaded after the example before", "loaded once more"}) {
                    const QByteArray b = LadeUndSpeichere([&] { lade(n); });
                    if (b != erst && !Dreht())
                        melde(n, wie, Stelle(erst, b));
                }
            }
        }
        EXPECT_TRUE(abweichend.isEmpty()) << abweichend.size() << " differences:\n"
                                          << abweichend.join(u'\n').toStdString();
    }
};

