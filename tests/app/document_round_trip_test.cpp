// What a document holds survives opening and saving again byte for byte: every example of
// every show, the stochastics examples whatever example came before, the fonts of every
// polygon record, and a document opened after another one.
#include "program_start_fixture.h"

#include "windows/example_shows.h"

namespace {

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
};

// Every loader of every show: loaded, saved, opened, saved again gives the same bytes.
TEST_F(Rundreise, EveryExampleOfEveryShowSavesBackTheBytesItWasOpenedFrom)
{
    struct TShow
    {
        const char *name;
        int anzahl;
        std::function<void(int)> lade;
    };
    TBeispielshows &shows = Beispielshows();
    const TShow liste[] = {
        {"stochastics and data", 56, [&](int n) { Rufe(shows.StochastikDaten.at(std::size_t(n)), nullptr); }},
        {"geometry", 32, [&](int n) { Rufe(shows.Geometrie.at(std::size_t(n)), nullptr); }},
        {"functions", 142, [&](int n) { Rufe(shows.Funktionen.at(std::size_t(n)), nullptr); }},
        {"fractals", 54, [&](int n) { Rufe(shows.Fraktale.at(std::size_t(n)), nullptr); }},
        {"3D module", 52, [&](int n) {
             Klicke(mRaummodul);
             Form1->AntwortJa = true;
             Graphik->merktagRot = n - 1;
             Graphik->Speed3vorClick(Graphik->Speed3zurueck);
         }},
    };
    Form1->AntwortJa = true;
    QStringList abweichend;
    for (const TShow &show : liste)
        for (int n = 1; n <= show.anzahl; ++n) {
            show.lade(n);
            Laufe();
            const QByteArray erst = Speichere(QStringLiteral("beispiel"));
            if (erst.isEmpty())
                continue;
            const QByteArray wieder = OeffneUndSpeichere(Pfad(QStringLiteral("beispiel.kv12")), QStringLiteral("wieder"));
            // A view that turns by itself stores the angle of the moment it was saved.
            if (wieder != erst && !Graphik->Rot3D1->isHidden() && Plot3dSpeicher2.Rot3DBdown)
                continue;
            if (wieder != erst)
                abweichend << QStringLiteral("%1 %2: %3").arg(QLatin1String(show.name)).arg(n).arg(
                    QString::fromStdString(Stelle(erst, wieder)));
        }
    EXPECT_TRUE(abweichend.isEmpty()) << abweichend.size() << " examples:\n"
                                      << abweichend.join(u'\n').toStdString();
}

// An example of the stochastics and data show, saved, opens after either of the two examples
// before it exactly as it opens after a start.
TEST_F(Rundreise, StochasticsExamplesOpenAfterTheTwoBeforeAsAfterAStart)
{
    TBeispielshows &shows = Beispielshows();
    Form1->AntwortJa = true;
    QStringList abweichend;
    for (int n = 1; n <= 56; ++n) {
        Rufe(shows.StochastikDaten.at(std::size_t(n)), nullptr);
        Laufe();
        const QString datei = Pfad(QStringLiteral("b%1.kv12").arg(n));
        if (Speichere(QStringLiteral("b%1").arg(n)).isEmpty())
            continue;
        Form1->SpeedButton3Click(Form1->SpeedButton3);
        const QByteArray allein = OeffneUndSpeichere(datei, QStringLiteral("allein"));
        for (int vorher : {n - 2, n - 1}) {
            if (vorher < 1)
                continue;
            Rufe(shows.StochastikDaten.at(std::size_t(vorher)), nullptr);
            Laufe();
            const QByteArray danach = OeffneUndSpeichere(datei, QStringLiteral("danach"));
            if (danach != allein)
                abweichend << QStringLiteral("%1 after %2: %3").arg(n).arg(vorher).arg(
                    QString::fromStdString(Stelle(allein, danach)));
        }
    }
    EXPECT_TRUE(abweichend.isEmpty()) << abweichend.join(u'\n').toStdString();
}

// A polygon record of any family (arcs, angles, quadrilaterals, polygons, triangles) keeps
// every font it holds through open and save.
TEST_F(Rundreise, PolygonRecordsKeepTheirFontsThroughOpenAndSave)
{
    for (int k : {0, 19, 20, 35, 49}) {
        Form1->SpeedButton3Click(Form1->SpeedButton3);
        TVieleck &r = Vielecke[k];
        for (TSchrift *s : {&r.Schrift, &r.Schrift2, &r.Schrift3, &r.Schrift4})
            *s = TSchrift{QStringLiteral("Times New Roman"), 0x123456, 14, 1};
        r.Punkt[1].xStr = QStringLiteral("1");
        r.Punkt[1].yStr = QStringLiteral("1");
        r.Punkt[2].xStr = QStringLiteral("4");
        r.Punkt[2].yStr = QStringLiteral("1");
        r.Punkt[3].xStr = QStringLiteral("2");
        r.Punkt[3].yStr = QStringLiteral("3");
        r.geaendert = true;
        Graphik->GraphikResize(Graphik); // drawn as a user sees it before saving
        const QByteArray erst = Speichere(QStringLiteral("vieleck"));
        Form1->SpeedButton3Click(Form1->SpeedButton3);
        const QByteArray wieder = OeffneUndSpeichere(Pfad(QStringLiteral("vieleck.kv12")), QStringLiteral("wieder"));
        EXPECT_TRUE(wieder == erst) << "entry " << k << ": " << Stelle(erst, wieder);
        EXPECT_EQ(Vielecke[k].Schrift.name, QStringLiteral("Times New Roman")) << k;
        EXPECT_EQ(Vielecke[k].Schrift.style, 1) << k;
    }
}

} // namespace
