// The fractal poster window on a desktop with a window manager: while it draws a poster its
// title bar offers neither minimise nor maximise, afterwards both again; the export is started
// and stopped by clicks through the X server.
#include "desktop_program_fixture.h"
#include "support/desktop.h"

#include "export/picture_export.h"
#include "fractals/poster_export.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int kGrenzeMs = 20000;
// How long the window manager may take to show a changed title bar.
constexpr int kVerwalterMs = 5000;

std::uint32_t PosterXFenster(const QWidget *w)
{
    return std::uint32_t(w->internalWinId());
}

QPoint KnopfMitte(const QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

// The title bar's buttons the window manager offers for the window, of minimise and maximise.
QStringList Titelknoepfe(const QWidget *w)
{
    QStringList knoepfe;
    for (const QString &aktion : GibErlaubteAktionen(PosterXFenster(w)))
        if (aktion == QLatin1String("_NET_WM_ACTION_MINIMIZE") || aktion.startsWith(QLatin1String("_NET_WM_ACTION_MAXIMIZE")))
            knoepfe << aktion;
    return knoepfe;
}

class Posterfenster : public Desktopprogrammtest
{
protected:
    void TearDown() override
    {
        if (Form34 && Form34->isVisible())
            static_cast<QDialog *>(Form34)->reject();
        ExportDialoge() = alteDialoge;
        if (Form1)
            Funktionsspeicher[41].astep = astep;
        Programmstarttest::TearDown();
    }

    TExportDialoge alteDialoge = ExportDialoge();
    double astep = 0;
};

TEST_F(Posterfenster, WhileAPosterDrawsTheTitleBarOffersNeitherMinimiseNorMaximise)
{
    Klicke(mFraktale);
    ASSERT_TRUE(Form34);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("poster.bmp"));
    ExportDialoge().WaehleBilddatei = [&datei](const QString &, const QString &) { return datei; };
    // A limit so high that the poster would take minutes: it ends by "Stopp".
    astep = Funktionsspeicher[41].astep;
    Funktionsspeicher[41].astep = 300000;
    Form34->Edit13->setText(QStringLiteral("1200"));
    Form34->Edit14->setText(QStringLiteral("800"));
    TForm34::Waehle(Form34->RadioGroup2, 2);

    // The steps, each at the first turn of the event loop where its state holds (also inside the
    // export's message processing).
    QStringList vorher, waehrend, danach;
    QElapsedTimer seitDemZeichnen;
    int schritt = 0;
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        switch (schritt) {
        case 0: // shown and framed: the buttons it has, then "Speichern" clicked
            if (!Form34->isVisible() || GibRahmenrechteckBeimVerwalter(PosterXFenster(Form34)).isNull())
                return;
            vorher = Titelknoepfe(Form34);
            KlickeMaus(KnopfMitte(Form34->btnSave));
            ++schritt;
            return;
        case 1: // drawing: the buttons once the window manager has taken them away (bounded)
            if (!Form34->zeichnet || Form34->ProgressBar1->value() == 0)
                return;
            if (!seitDemZeichnen.isValid())
                seitDemZeichnen.start();
            waehrend = Titelknoepfe(Form34);
            if (!waehrend.isEmpty() && seitDemZeichnen.elapsed() < kVerwalterMs)
                return;
            KlickeMaus(KnopfMitte(Form34->StopButton));
            seitDemZeichnen.invalidate();
            ++schritt;
            return;
        case 2: { // stopped: the box that says so is open; the buttons back (bounded)
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (Form34->zeichnet || !box || box == Form34)
                return;
            if (!seitDemZeichnen.isValid())
                seitDemZeichnen.start();
            danach = Titelknoepfe(Form34);
            if (danach != vorher && seitDemZeichnen.elapsed() < kVerwalterMs)
                return;
            box->reject();
            ++schritt;
            return;
        }
        case 3:
            if (QApplication::activeModalWidget() == Form34) {
                static_cast<QDialog *>(Form34)->reject();
                ++schritt;
            }
            return;
        default:
            return;
        }
    });
    uhr.start();
    QTimer::singleShot(3 * kGrenzeMs, Form34, [] {
        if (QWidget *box = QApplication::activeModalWidget(); box && box != Form34)
            static_cast<QDialog *>(box)->reject();
        Form34->StopButtonClick();
        static_cast<QDialog *>(Form34)->reject();
    });
    Form34->Zeige();
    uhr.stop();
    ASSERT_EQ(schritt, 4) << "the export went no further than step " << schritt;
    EXPECT_TRUE(vorher.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"))) << vorher.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(waehrend.join(QLatin1Char(' ')).toStdString(), "") << "while the poster draws";
    EXPECT_EQ(danach.join(QLatin1Char(' ')).toStdString(), vorher.join(QLatin1Char(' ')).toStdString())
        << "after the export";
    EXPECT_FALSE(QFile::exists(datei)) << "a stopped poster writes no file";
}

} // namespace
