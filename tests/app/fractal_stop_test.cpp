// "Stopp" in every phase of the drawing job of a fractal document at its step counts' maximum,
// on both ways a document comes (the start with it on the command line, Ctrl+O while another
// module is shown): within a second of the stop no raster worker holds a column, nothing draws
// afterwards, and the picture and the preview show what was drawn of this document and nothing
// of the one before.
#include "document_paths_fixture.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_raster.h"
#include "shell/text_table.h"
#include "windows/tool_numbers.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QTabBar>
#include <QThread>
#include <QTimer>

namespace {

// The first column of `bild` that is white from top to bottom (its width when there is none).
int ErsteWeisseSpalte(const QImage &bild)
{
    for (int x = 0; x < bild.width(); ++x) {
        bool weiss = true;
        for (int y = 0; y < bild.height() && weiss; ++y)
            weiss = (bild.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        if (weiss)
            return x;
    }
    return bild.width();
}

// Where a picture of the current fractal type differs from what a stopped drawing of this
// document leaves: its first columns as the raster draws them from the current settings, every
// column after them white. Empty when it is so.
std::string Fremdes(const QImage &gezeigt, int typ)
{
    // A box never drawn into shows nothing.
    if (gezeigt.isNull())
        return {};
    const QImage bild = gezeigt.convertToFormat(QImage::Format_RGB32);
    const int gezeichnet = ErsteWeisseSpalte(bild);
    QImage erwartet(bild.size(), QImage::Format_RGB32);
    erwartet.fill(Qt::white);
    const auto bis = [gezeichnet](int x, bool) { return x < gezeichnet; };
    if (gezeichnet > 0) {
        if (typ == mdLjapunow)
            ZeichneLjapunowRaster(GibLjapunowbild(), erwartet, nullptr, 0, bis);
        else
            ZeichneFraktalRaster(GibFraktalbild(typ), erwartet, nullptr, 0, bis);
    }
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y) {
            const QRgb soll = x < gezeichnet ? erwartet.pixel(x, y) : qRgb(255, 255, 255);
            if ((bild.pixel(x, y) & 0xFFFFFF) != (soll & 0xFFFFFF))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of "
                       + std::to_string(gezeichnet) + " columns drawn";
        }
    return {};
}

TEST_F(Dokumentwege, AStopInEveryPhaseOfTheDrawingJobEndsEveryColumnAndLeavesNothingOfTheDocumentBefore)
{
    const struct
    {
        const char *name;
        int typ, satz;
        double TFunktionSpeicher::*feld;
    } fraktale[] = {
        {"Lyapunov n2", 2, 43, &TFunktionSpeicher::bstep},
        {"Mandelbrot nmax", 0, 41, &TFunktionSpeicher::astep},
        {"Julia nmax", 1, 42, &TFunktionSpeicher::astep},
    };
    const auto gezeichnet = [] { return !FraktalzeichnungWartet() && Graphik->RotPfeil->isHidden(); };
    modul = mFraktale;
    // The three documents, each at its step count's largest value.
    Starte();
    Klicke(mFraktale);
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    for (const auto &f : fraktale) {
        typen->setCurrentIndex(f.typ);
        ASSERT_TRUE(LaufeBis(gezeichnet)) << f.name;
        const double vorher = Funktionsspeicher[f.satz].*f.feld;
        Funktionsspeicher[f.satz].*f.feld = 6001;
        ASSERT_FALSE(Speichere(QStringLiteral("grenze%1").arg(f.typ)).isEmpty()) << f.name;
        Funktionsspeicher[f.satz].*f.feld = vorher;
    }
    Beende();

    const TAuftragsphase phasen[] = {TAuftragsphase::Wartet, TAuftragsphase::Vorschau,
                                     TAuftragsphase::Zwischen, TAuftragsphase::Bild};
    const char *const phasenname[] = {"", "waiting", "preview", "between preview and picture", "picture"};
    for (const auto &f : fraktale)
        for (const bool oeffnen : {false, true})
            for (const TAuftragsphase phase : phasen) {
                const std::string fall = std::string(f.name) + (oeffnen ? ", Ctrl+O" : ", start")
                                         + ", stopped " + phasenname[int(phase)];
                const QString pfad = Pfad(QStringLiteral("grenze%1.kv12").arg(f.typ));
                if (oeffnen) {
                    // The document before: the start's Mandelbrot picture and preview.
                    Starte();
                    Klicke(mFraktale);
                    ASSERT_TRUE(LaufeBis(gezeichnet)) << fall;
                    ASSERT_GT(Farbig(Bild(mFraktale)), 100) << fall;
                    Klicke(mFunktionen);
                    oeffnenname = pfad;
                    Form1->SpeedButton7Click(Form1);
                } else {
                    kommandozeile = pfad;
                    Starte(false);
                    kommandozeile.clear();
                }
                ASSERT_TRUE(Form1 && Graphik) << fall;
                EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << fall;
                EXPECT_EQ(Modusnummer, 41 + f.typ) << fall;
                EXPECT_EQ(GibAuftragsphase(), TAuftragsphase::Wartet) << fall << ": drawn inside the open";
                auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
                ASSERT_TRUE(stopp) << fall;

                // The stop comes in the phase of the case (inside the drawing of the preview or
                // of the picture, as the user's click comes); the columns held are read at once
                // after it, with no message processed, for up to a second.
                bool gestoppt = false, frei = false, zeichnenText = false, stoppSichtbar = false;
                const auto stoppe = [&] {
                    gestoppt = true;
                    zeichnenText = Graphik->ZeichnenButton->text() == Sprachtext(1265);
                    stoppSichtbar = stopp->isVisible();
                    if (stoppSichtbar)
                        stopp->click();
                    else
                        StopButtonClick(); // what "Stopp" runs; the job shows no button yet
                    const QDeadlineTimer frist(1000);
                    while (GibGehalteneRasterspalten() > 0 && !frist.hasExpired())
                        QThread::yieldCurrentThread();
                    frei = GibGehalteneRasterspalten() == 0;
                };
                QTimer waechter;
                waechter.setInterval(0);
                QObject::connect(&waechter, &QTimer::timeout, [&] {
                    if (!gestoppt && GibAuftragsphase() == phase)
                        stoppe();
                });
                if (phase == TAuftragsphase::Wartet)
                    stoppe();
                else
                    waechter.start();
                const bool geendet = LaufeBis([&] {
                    return gestoppt && GibAuftragsphase() == TAuftragsphase::Keine && !stopp->isVisible();
                });
                waechter.stop();
                EXPECT_TRUE(gestoppt) << fall << ": the phase never came";
                EXPECT_TRUE(geendet) << fall << ": the stop did not end the job";
                EXPECT_TRUE(frei) << fall << ": a worker held a column a second after the stop";
                if (phase != TAuftragsphase::Wartet) {
                    EXPECT_TRUE(stoppSichtbar) << fall << ": no stop button while the job drew";
                    EXPECT_TRUE(zeichnenText) << fall << ": the redraw button did not say that it draws";
                }
                // Nothing draws afterwards.
                Laufe();
                EXPECT_EQ(GibAuftragsphase(), TAuftragsphase::Keine) << fall;
                EXPECT_EQ(GibGehalteneRasterspalten(), 0) << fall;
                EXPECT_FALSE(stopp->isVisible()) << fall;
                EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << fall << ": the stopped picture is not marked out of date";
                EXPECT_EQ(Graphik->ZeichnenButton->text().toStdString(), Sprachtext(907).toStdString()) << fall;
                // The picture and the preview: what was drawn of this document, white after it.
                EXPECT_EQ(Fremdes(Bild(mFraktale), Modusnummer), "") << fall << ", the picture";
                if (phase <= TAuftragsphase::Vorschau) {
                    ASSERT_TRUE(Vorschauziel()) << fall;
                    EXPECT_EQ(Fremdes(Vorschauziel()->pixmap().toImage(), Modusnummer), "") << fall << ", the preview";
                }
                Beende();
            }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

} // namespace
