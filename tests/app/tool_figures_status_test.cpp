// Figures made with the mouse by the two-point tools of plane geometry: each is in use at once,
// so the graph window's status bar lists it and a press on its panel brings it up in its
// dialog, before any save.
#include "program_start_fixture.h"

#include "document/document_globals.h"
#include "geometry2d/two_point_dialogs.h"
#include "platform/status_bar.h"
#include "windows/paint_box.h"

#include <QElapsedTimer>
#include <QMouseEvent>

namespace {

class Werkzeugfiguren : public Programmstarttest
{
protected:
    // The mouse moved to `p` of the drawing, the preview given its time, then a left click.
    static void KlickeZeichnung(const QPoint &p)
    {
        QWidget *flaeche = Graphik->PaintBox1;
        const QPointF hier(p), global(flaeche->mapToGlobal(p));
        QMouseEvent hin(QEvent::MouseMove, hier, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &hin);
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 80)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QMouseEvent druck(QEvent::MouseButtonPress, hier, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, hier, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &los);
        QCoreApplication::processEvents();
    }

    // The status panel that lists `code`, or -1.
    static int PanelMit(int code)
    {
        TStatusleiste &leiste = *Graphik->StatusBar1;
        if (leiste.OnVorbereiten)
            leiste.OnVorbereiten();
        for (int i = 1; i < int(Graphik->StatusbarS.size()); ++i)
            if (Graphik->StatusbarS[std::size_t(i)] == code && leiste.Breite(i) > 0)
                return i;
        return -1;
    }

    // A left press on the middle of panel i, as the mouse gives it to the bar.
    static void DrueckePanel(int i)
    {
        TStatusleiste &leiste = *Graphik->StatusBar1;
        const TRect r = leiste.PanelRechteck(i);
        const QPointF hier((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QMouseEvent druck(QEvent::MouseButtonPress, hier, leiste.mapToGlobal(hier), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&leiste, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, hier, leiste.mapToGlobal(hier), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&leiste, &los);
        QCoreApplication::processEvents();
    }
};

TEST_F(Werkzeugfiguren, EveryTwoPointToolsFigureIsListedAndReopenedFromTheStatusBar)
{
    struct TFall
    {
        const char *knopf;   // the tool's button on the main window's panel
        int klicks;          // clicks on the drawing
        int ersterSlot;      // the family's first slot of Figuren
        int codeVersatz;     // status code = slot + this
        const char *dialog;  // the dialog that shows the figure
    };
    const TFall faelle[] = {
        {"StreckButton", 2, 1, 100, "Strecken2Dlg"},
        {"GeradButton", 2, 21, 100, "Geraden2Dlg"},
        {"HalbgeradButton", 2, 41, 100, "Strahl2Dlg"},
        {"VektorButton", 2, 61, 100, "Vektor2Dlg"},
        {"SenkButton", 3, 21, 100, "Geraden2Dlg"},
        {"ParallelButton", 3, 21, 100, "Geraden2Dlg"},
    };
    Starte();
    Klicke(mGeometrie);
    Form1->show();
    Graphik->show();
    Laufe();
    const QSize flaeche = Graphik->PaintBox1->size();
    const QPoint punkte[3] = {QPoint(flaeche.width() * 3 / 10, flaeche.height() * 6 / 10),
                              QPoint(flaeche.width() * 6 / 10, flaeche.height() * 4 / 10),
                              QPoint(flaeche.width() * 4 / 10, flaeche.height() * 3 / 10)};
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.knopf);
        // The figures made before stay: each tool takes the next free slot of its family.
        int slot = f.ersterSlot;
        while (!Figuren[slot].Punkt1.xStr.isEmpty())
            ++slot;
        auto *knopf = Form1->findChild<QAbstractButton *>(QLatin1String(f.knopf));
        ASSERT_TRUE(knopf);
        knopf->click();
        Laufe();
        for (int k = 0; k < f.klicks; ++k)
            KlickeZeichnung(punkte[k]);
        ASSERT_FALSE(Figuren[slot].Punkt1.xStr.isEmpty()) << "no figure in slot " << slot;
        EXPECT_TRUE(Figuren[slot].geaendert);
        const int code = slot + f.codeVersatz;
        const int panel = PanelMit(code);
        ASSERT_GT(panel, 0) << "code " << code << " not in the status bar";

        // The press on the panel, with the dialog closed and on another tab, brings it back.
        auto *dialog = qobject_cast<TGeraden2Dlg *>(GibFormular(QLatin1String(f.dialog)));
        ASSERT_TRUE(dialog);
        dialog->hide();
        {
            const QSignalBlocker still(dialog->TabControl1);
            dialog->TabControl1->setCurrentIndex(19);
        }
        dialog->tsIndex = 20;
        DrueckePanel(panel);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->TabControl1->currentIndex(), slot - f.ersterSlot);
        EXPECT_EQ(dialog->tsIndex, slot - f.ersterSlot + 1);
        dialog->hide();
        // Back to no tool for the next one.
        if (knopf->isChecked())
            knopf->click();
        Laufe();
    }
}

// The figures a geometry example loads are in use at once: the status bar lists each of them
// right after the example, before any save.
TEST_F(Werkzeugfiguren, EveryFigureAnExampleLoadsIsListedInTheStatusBar)
{
    struct TFall
    {
        const char *beispiel;
        std::vector<int> codes; // a polygon record r is code r, two-point figure k code 100 + k
    };
    const TFall faelle[] = {
        {"gleichsch1Click", {40}},                             // a triangle
        {"achteck1Click", {30}},                               // a polygon
        {"WinkelanparallelenGeraden1Click", {121, 123, 10, 12}}, // lines and angles
        {"BeiKreisflae", {101, 105, 10}},                      // segments and a sector
    };
    Starte();
    Klicke(mGeometrie);
    Form1->show();
    Graphik->show();
    Laufe();
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.beispiel);
        ASSERT_TRUE(Dienste().LadeBeispielNamens(QLatin1String(f.beispiel), nullptr, false));
        Laufe();
        for (const int code : f.codes)
            EXPECT_GT(PanelMit(code), 0) << "code " << code << " not in the status bar";
    }
}

} // namespace
