// Figures made with the mouse by the two-point tools of plane geometry: each is in use at once,
// so the graph window's status bar lists it and a press on its panel brings it up in its
// dialog, before any save. The polygon tools and the 3D segment tool make their figures after a
// document was opened as in a fresh program: drawn, and listed with their text.
#include "program_start_fixture.h"

#include "document/document_globals.h"
#include "geometry2d/two_point_dialogs.h"
#include "platform/status_bar.h"
#include "support/drawing_clicks.h"
#include "windows/paint_box.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMouseEvent>

namespace {

class Werkzeugfiguren : public Programmstarttest
{
protected:
    // The mouse moved to `p` of the drawing, the preview given its time, then a left click.
    static void KlickeZeichnung(const QPoint &p) { KlickeMitVorschau(Graphik->PaintBox1, p); }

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

    // The pixels of `bild` inside `r` (clipped) that have the colour `farbe` ($00BBGGRR).
    static int Tinte(const QImage &bild, const QRect &r, TColor farbe)
    {
        const QRgb gesucht = qRgb(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
        int zahl = 0;
        const QRect innen = r.intersected(bild.rect());
        for (int y = innen.top(); y <= innen.bottom(); ++y)
            for (int x = innen.left(); x <= innen.right(); ++x)
                zahl += (bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF);
        return zahl;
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

// After a document is opened, the triangle, quadrilateral and polyline tools and the 3D segment
// tool make figures with their families' defaults: each is drawn in its colour inside the box of
// its clicks and its status panel shows its text in that colour.
TEST_F(Werkzeugfiguren, FiguresMadeAfterAnOpenAreDrawnAndListed)
{
    Starte();
    Klicke(mGeometrie);
    Form1->show();
    Graphik->show();
    Laufe();
    ASSERT_FALSE(SpeichereEineStrecke(QStringLiteral("strecke")).isEmpty());
    Oeffne(Pfad(QStringLiteral("strecke.kv12")));
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();

    struct TFall
    {
        const char *name;
        int modul;
        const char *werkzeug; // the main window's tool button, or the graph window's item
        int ecken;            // the polyline's point count chosen in the graph window, or 0
        int klicks;
        int von, bis;         // the records of the family; a status code is its record (3D: + 500)
        TColor farbe;         // the figure's colour by default
    };
    const TFall faelle[] = {
        {"triangle", mGeometrie, "DreieckButton", 0, 3, 40, 49, 0x008000},
        {"quadrilateral", mGeometrie, "ViereckButton", 0, 4, 20, 29, 0x008000},
        {"polyline of 4 points", mGeometrie, "StreckenzugButton", 4, 4, 30, 39, 0x008000},
        {"3D segment", m3DGeometrie, "Strecke1", 0, 4, 1, 20, 0xFF0000}, // two clicks a point
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.name);
        if (Form1->TabSet1->currentIndex() != f.modul)
            Klicke(f.modul);
        Laufe();
        const QSize flaeche = Graphik->PaintBox1->size();
        const QPoint punkte[4] = {QPoint(flaeche.width() * 3 / 10, flaeche.height() * 6 / 10),
                                  QPoint(flaeche.width() * 6 / 10, flaeche.height() * 6 / 10),
                                  QPoint(flaeche.width() * 6 / 10, flaeche.height() * 3 / 10),
                                  QPoint(flaeche.width() * 3 / 10, flaeche.height() * 3 / 10)};
        if (auto *knopf = Form1->findChild<QAbstractButton *>(QLatin1String(f.werkzeug)); knopf && f.modul == mGeometrie)
            knopf->click();
        else if (auto *eintrag = Graphik->findChild<QAction *>(QLatin1String(f.werkzeug)))
            eintrag->trigger();
        else
            FAIL() << "no tool " << f.werkzeug;
        Laufe();
        if (f.ecken) {
            auto *anzahl = Graphik->findChild<QAbstractButton *>(QStringLiteral("SpeedButton%1").arg(156 + f.ecken));
            ASSERT_TRUE(anzahl);
            anzahl->click();
            Laufe();
        }
        for (int k = 0; k < f.klicks; ++k)
            KlickeZeichnung(punkte[k]);
        Laufe();

        int code = -1;
        for (int r = f.von; r <= f.bis && code < 0; ++r)
            if (f.modul == mGeometrie ? Vielecke[r].geaendert : Figuren3D[r][1].geaendert)
                code = f.modul == mGeometrie ? r : 500 + r;
        ASSERT_GE(code, 0) << "no figure made";
        QRect kasten(punkte[0], punkte[0]);
        for (int k = 1; k < f.klicks; ++k)
            kasten = kasten.united(QRect(punkte[k], punkte[k]));
        EXPECT_GT(Tinte(Graphik->PaintBox1->Angezeigt(), kasten.adjusted(-4, -4, 4, 4), f.farbe), 20)
            << "the figure is not drawn in its colour";
        const int panel = PanelMit(code);
        ASSERT_GT(panel, 0) << "code " << code << " not in the status bar";
        TStatusleiste &leiste = *Graphik->StatusBar1;
        EXPECT_FALSE(leiste.Text(panel).trimmed().isEmpty());
        const TRect r = leiste.PanelRechteck(panel);
        EXPECT_GT(Tinte(leiste.Bild(), QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)), f.farbe), 5)
            << "the status panel shows no text in the figure's colour";
        Graphik->UrsprungButton->click();
        Laufe();
    }
}

} // namespace
