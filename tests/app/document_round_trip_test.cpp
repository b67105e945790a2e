// What a document holds survives opening and saving again byte for byte: the stochastics
// examples whatever example came before and the fonts of every polygon record.
#include "round_trip_fixture.h"

#include "windows/example_shows.h"

namespace {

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
