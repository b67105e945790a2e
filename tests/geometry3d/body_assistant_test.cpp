// The body assistant beside the main and graph window: writing through the window, the
// "Sofort zeichnen" gate, the frustum height, loading without writing, the tool that opens it,
// the label size arrows and the drawn faces.
#include "../painter/window_fixture.h"
#include "support/control_look.h"

#include "geometry2d/geometry_panel.h"
#include "geometry2d/tool_selector.h"
#include "geometry3d/body_assistant.h"
#include "geometry3d/planar_dialog.h"
#include "geometry3d/planar_figures.h"
#include "platform/core/numbers.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "geometry3d/view_layers.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include <memory>

namespace {

// Holds the plane dialog and the assistant side by side, since the assistant's faces also show up
// in the plane dialog. Both are owned here and registered as bare pointers.
class Koerperassistent : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Expected texts such as "1,5" need a decimal comma. The separator is global, so the old
        // one is kept for TearDown.
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        flaechen.reset(new TDreieck3DDlg);
        flaechen->FormCreate(flaechen.get());
        flaechen->SpeedButton100Click();
        assistent.reset(new TKoerperW);
        assistent->FormCreate(assistent.get());
        MeldeFormularAn(QStringLiteral("Dreieck3DDlg"), flaechen.get());
        MeldeFormularAn(QStringLiteral("KoerperW"), assistent.get());
        InstalliereKoerperdienste();
    }
    void TearDown() override
    {
        // Both names are cleared before either window is destroyed, so a lookup cannot return a
        // dead window.
        MeldeFormularAn(QStringLiteral("KoerperW"), nullptr);
        MeldeFormularAn(QStringLiteral("Dreieck3DDlg"), nullptr);
        assistent.reset();
        flaechen.reset();
        SetDecimalSeparator(trenner_);
        WindowTest::TearDown();
    }

    // Types a text into an edit as a user does.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        // With everything selected, insert replaces the old content instead of adding to it.
        edit->selectAll();
        edit->insert(text);
    }
    // Showing the window comes first because later checks with isVisible would fail on a hidden
    // parent. Button 50 then fills in the example values, and the faces are written for the chosen
    // tab.
    void Beispiel(int reiter)
    {
        assistent->show();
        assistent->TabControl1->setCurrentIndex(reiter);
        assistent->SpeedButton[50]->click();
    }
    // The name must be that of an existing label, as the result of findChild is used without a
    // null check.
    QString Label(const char *name) const { return assistent->findChild<QLabel *>(QLatin1String(name))->text(); }
    // A body occupies the first figure of each of the slots 89 to 94, one face per slot.
    static bool Benutzt(int s) { return Figuren3D[s][1].geaendert; }

    std::unique_ptr<TDreieck3DDlg> flaechen;
    std::unique_ptr<TKoerperW> assistent;
    QChar trenner_;
    // The document painter draws the 3D view through its service.
    const TDienstErsatz<void(TZeichenkontext &)> raumansicht{&TDienste::Zeichne3DGeometrie, Zeichne3DGeometrie};
};

} // namespace

TEST_F(Koerperassistent, BeispielJeReiterSchreibtDieFlaechen)
{
    Beispiel(kWuerfel);
    // C and H are shown in labels instead of edits. In this cube they differ by its edge length 4,
    // once in y and once in z.
    EXPECT_EQ(Label("LabelC"), QStringLiteral("(1|7|0)"));
    EXPECT_EQ(Label("LabelH"), QStringLiteral("(1|3|4)"));
    EXPECT_TRUE(Label("Statuslabel").isEmpty());
    for (int s = 89; s <= 94; ++s)
        EXPECT_TRUE(Benutzt(s)) << s;
    // The plane dialog shows the last face written: the top.
    EXPECT_EQ(flaechen->tsIndex, 13);

    // Changing the tab is enough to write the new body from the inputs already there; the example
    // is not clicked again.
    assistent->TabControl1->setCurrentIndex(kPrisma4);
    EXPECT_EQ(Label("Statuslabel"), QStringLiteral("ABCD in einer Ebene! "));
    for (int s = 89; s <= 94; ++s)
        EXPECT_TRUE(Benutzt(s)) << s;
    EXPECT_EQ(Label("Label14"), QStringLiteral("Hinweis:"));
    EXPECT_TRUE(Figuren3D[94][1].ReserveB);

    assistent->TabControl1->setCurrentIndex(kPrisma3);
    EXPECT_EQ(Label("Label83"), QStringLiteral("(5|7|5)"));
    EXPECT_EQ(Label("Label84"), QStringLiteral("(-1|7|5)"));
    // A prism over a triangle has five faces. Slot 89 was in use for the previous body and has to
    // be released, or an old face would stay in the drawing.
    EXPECT_FALSE(Benutzt(89));
    EXPECT_TRUE(assistent->Knopf(8)->isVisible());
    EXPECT_FALSE(assistent->Knopf(31)->isVisible());

    assistent->TabControl1->setCurrentIndex(kPyramide4);
    EXPECT_EQ(Label("Hoehenlabel"), QStringLiteral("Berechnete Höhe: 5"));
    EXPECT_EQ(Label("LabelD"), QStringLiteral("(-1|3|0)"));
    EXPECT_TRUE(assistent->GroupBox3->isVisible());
    // The pyramid over a parallelogram also has five faces, but here slot 94 is the free one, not
    // 89.
    EXPECT_FALSE(Benutzt(94));
}

TEST_F(Koerperassistent, SofortZeichnenHaeltZurueckBisZeichnen)
{
    Beispiel(kQuader);
    // A copy by value, so the later comparison covers the complete figure and not just the
    // coordinate being typed.
    const TFigur3D vorher = Figuren3D[94][1];
    // Releasing "Sofort zeichnen" enables the separate draw button, the one way left in this test
    // to get the inputs into the slots.
    assistent->SpeedButton[14]->click();
    EXPECT_TRUE(assistent->SpeedButton[15]->isEnabled());
    Tippe(assistent->Edit("Edit4"), QStringLiteral("6"));
    // The window follows, the slots do not.
    EXPECT_EQ(Label("LabelD"), QStringLiteral("(0|3|0)"));
    EXPECT_TRUE(Figuren3D[94][1] == vorher);
    // Now the typed 6 arrives as x of the first point of the face in slot 94.
    assistent->SpeedButton[15]->click();
    EXPECT_EQ(Figuren3D[94][1].Punkt[1].xStr, QStringLiteral("6"));
    assistent->SpeedButton[14]->click();
    EXPECT_FALSE(assistent->SpeedButton[15]->isEnabled());
}

TEST_F(Koerperassistent, StumpfhoeheNullSchreibtNichtsUndFaerbtRot)
{
    assistent->show();
    assistent->TabControl1->setCurrentIndex(kPyramide4);
    assistent->SpeedButton[50]->click();
    // The example has already written its faces, so they are deleted again. Otherwise the check
    // after the frustum click would pass without that click writing anything.
    assistent->SpeedButton[2]->click();
    ASSERT_FALSE(Benutzt(89));
    // The example is put into the inputs through the structure instead of the button, which leaves
    // the writing to the click on check box 29.
    TKoerpereingaben e = assistent->Eingaben();
    SetzeKoerperbeispiel(e);
    assistent->SetzeEingaben(e);
    assistent->Haken(29)->click();
    EXPECT_TRUE(Benutzt(89)) << "the frustum of height 1,5";
    EXPECT_TRUE(assistent->Edit("Edit22")->isVisible());
    EXPECT_TRUE(assistent->Panel[15]->isVisible());
    // The frustum swaps the panels: 15 is shown and 16 is gone.
    EXPECT_FALSE(assistent->Panel[16]->isVisible());
    EXPECT_FALSE(assistent->Knopf(60)->isVisible()) << "the apex is not drawn in a frustum";
    const TFigur3D vorher = Figuren3D[89][1];
    // With height 0 the top would coincide with the bottom. The input is refused: zeichnenok
    // drops, the edit changes colour, and the faces of the last valid height stay.
    Tippe(assistent->Edit("Edit26"), QStringLiteral("0"));
    EXPECT_FALSE(assistent->zeichnenok);
    EXPECT_EQ(assistent->Edit("Edit26")->palette().color(QPalette::Base), QColor(0xFF, 0xE6, 0xC8));
    EXPECT_TRUE(Figuren3D[89][1] == vorher);
    // A valid height lifts the block by itself; no reset is needed.
    Tippe(assistent->Edit("Edit26"), QStringLiteral("2"));
    EXPECT_TRUE(assistent->zeichnenok);
    EXPECT_EQ(assistent->Edit("Edit26")->palette().color(QPalette::Base), QColor(0xE6, 0xFF, 0xC8));
    // Tip mode: the bottom toggles go, the captions name the top.
    assistent->Haken(30)->click();
    EXPECT_FALSE(assistent->Knopf(31)->isVisible());
    EXPECT_EQ(Label("Label21"), QStringLiteral("EF"));
    EXPECT_EQ(Label("Label85"), QStringLiteral("ES"));
}

TEST_F(Koerperassistent, LadenSchreibtNichts)
{
    // Six parallelograms made in the plane dialog read as a cube but stay as they were.
    for (int s = 89; s <= 94; ++s) {
        // Each pass builds one parallelogram by hand, so that the slots hold figures the assistant
        // did not write.
        TFigur3D &f = Figuren3D[s][1];
        f.combobox2itemindex = 1;
        f.geaendert = true;
        const char *ecken[3][3] = {{"0", "0", "0"}, {"0", "2", "0"}, {"1", "2", "1"}};
        for (int i = 0; i < 3; ++i) {
            // The three given corners go to points 1, 2 and 10 of the figure; the loop index is
            // mapped to these numbers.
            TPunkte3D &p = f.Punkt[i == 0 ? 1 : i == 1 ? 2 : 10];
            p.xStr = QLatin1String(ecken[i][0]);
            p.yStr = QLatin1String(ecken[i][1]);
            // z is the slot number for all three corners, so the faces lie in parallel planes from
            // z = 89 to z = 94. They do not form a real cube, so writing one over them would
            // change them.
            p.zStr = QString::number(s);
        }
        // Works on the face before the snapshot is taken, so its results are already part of the
        // copy.
        BerechneFlaeche3D(s, 1, 1);
    }
    assistent->show();
    // Starts on a different tab, so ending on the cube shows that the kind was found from the
    // slots.
    assistent->TabControl1->setCurrentIndex(kPyramide3);
    // Taken after the tab change, so that just the loading call lies between the copy and the
    // comparison.
    const auto vorher = std::make_unique<TZweipunkt3DArray>(Figuren3D);
    assistent->ComboBox1Change();
    EXPECT_EQ(assistent->TabControl1->currentIndex(), kWuerfel);
    // The 94 is the z given to the face in slot 94, which shows that the inputs were read from
    // there.
    EXPECT_EQ(assistent->Edit("Edit11")->text(), QStringLiteral("94"));
    for (int s = 89; s <= 94; ++s)
        EXPECT_TRUE(Figuren3D[s] == (*vorher)[s]) << s;
    // The next change writes the cube.
    Tippe(assistent->Edit("EditA"), QStringLiteral("P"));
    // Typing one name is enough to turn the loaded inputs into a written body. res1 then records
    // the tab it was built with.
    EXPECT_EQ(Figuren3D[94][1].Punkt[1].Text, QStringLiteral("P"));
    EXPECT_EQ(Figuren3D[94][1].res1, kWuerfel);
}

TEST_F(Koerperassistent, WerkzeugOeffnetUndSchliessenBeendet)
{
    const auto frage = StelleResetFrage;
    // The question before a reset is answered with No at once, so no modal box waits for a click
    // during the test. The pointer is global and is put back at the end.
    StelleResetFrage = [](const QString &) { return ModalNein; };
    // Sends the tool service to TracebuttonClick, the same function the test calls directly
    // further down.
    TDienstErsatz<void(QObject *)> werkzeug(&TDienste::Graphik_WaehleWerkzeug, [](QObject *w) { TracebuttonClick(w); });
    if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
        ErzeugeGeometriepanel(*Form1);
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    // A cuboid in figures 9..14, then the tool from the main window's button.
    TKoerpereingaben e = GibLeereKoerpereingaben();
    SetzeKoerperbeispiel(e);
    // The example leaves the choice of body to the caller. BaueKoerper fills the slots without the
    // window, which then has to recognise the cuboid by itself when the tool opens it.
    e.reiter = kQuader;
    BaueKoerper(e);
    auto *knopf = Form1->findChild<QToolButton *>(QStringLiteral("WuerfelB"));
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->isHidden());
    knopf->click();
    // One click has four effects that belong together: the mode number, the visible window, the
    // loaded body and the pressed toggle in the plane dialog.
    EXPECT_EQ(Modusnummer, 5062);
    EXPECT_TRUE(assistent->isVisible());
    EXPECT_EQ(assistent->TabControl1->currentIndex(), kQuader);
    EXPECT_EQ(assistent->Edit("Edit1")->text(), QStringLiteral("-1"));
    EXPECT_TRUE(flaechen->SpeedInterK->isChecked());
    // The button again closes the window, which ends the tool.
    knopf->click();
    EXPECT_FALSE(assistent->isVisible());
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_FALSE(flaechen->SpeedInterK->isChecked());
    // The plane dialog's toggle loads and opens it too.
    flaechen->show();
    EXPECT_TRUE(flaechen->SpeedInterK->isVisible());
    flaechen->SpeedInterK->click();
    EXPECT_TRUE(assistent->isVisible());
    EXPECT_EQ(Modusnummer, 5062);
    // Closing with OK must end the tool just as the second click on its button did, or the mode
    // would stay 5062 without a window.
    assistent->OKBtn->click();
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_FALSE(flaechen->SpeedInterK->isChecked());
    // Another tool closes the assistant and stays chosen.
    knopf->click();
    ASSERT_TRUE(assistent->isVisible());
    TracebuttonClick(Graphik->findChild<QObject *>(QStringLiteral("PunktButton")));
    EXPECT_FALSE(assistent->isVisible());
    // Closing the assistant normally sets the mode to 1. Here the newly chosen tool is already
    // 5002, and the closing must not overwrite it.
    EXPECT_EQ(Modusnummer, 5002);
    EXPECT_FALSE(flaechen->SpeedInterK->isChecked());
    EXPECT_FALSE(knopf->isChecked());
    TracebuttonClick(Graphik->UrsprungButton);
    // " Assistent: Körper" does the same as " Assist. Körper".
    auto *zwilling = Form1->findChild<QToolButton *>(QStringLiteral("WuerfelB2"));
    ASSERT_TRUE(zwilling);
    EXPECT_FALSE(zwilling->isHidden());
    zwilling->click();
    EXPECT_TRUE(assistent->isVisible());
    // The two buttons stand for one tool, so both are pressed whichever of them was clicked.
    EXPECT_TRUE(knopf->isChecked() && zwilling->isChecked());
    zwilling->click();
    EXPECT_FALSE(assistent->isVisible());
    EXPECT_EQ(Modusnummer, 1);
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    StelleResetFrage = frage;
}

TEST_F(Koerperassistent, SchriftgroesseUndSchemaZurueck)
{
    Beispiel(kWuerfel);
    // Each click takes off 2 and 6 is the lowest size: after 8 comes 6, and the third click
    // changes nothing.
    const int groessen[3] = {8, 6, 6};
    for (int g : groessen) {
        assistent->Pfeil_l->click();
        EXPECT_EQ(Figuren3D[94][1].Punkt[1].SchriftReserv.size, g);
        EXPECT_EQ(assistent->merksize, g);
    }
    assistent->Pfeil_r->click();
    // The remembered size moves with the arrows, here from 6 back to 8.
    EXPECT_EQ(assistent->merksize, 8);
    assistent->SpeedButton[18]->click();
    EXPECT_EQ(Figuren3D[90][1].Farbe, TColor(0x869500));
    assistent->SpeedButton[16]->click();
    // setChecked does not emit clicked, so the button changes while the written faces keep the
    // scheme of button 16. Reloading must then show button 16 again, together with size 8.
    assistent->SpeedButton[44]->setChecked(true);
    assistent->ComboBox1Change();
    EXPECT_TRUE(assistent->SpeedButton[16]->isChecked());
    EXPECT_EQ(assistent->merksize, 8);
}

TEST_F(Koerperassistent, GezeichneterWuerfelZeigtSeineFuellungen)
{
    const auto frage = StelleResetFrage;
    StelleResetFrage = [](const QString &) { return ModalNein; };
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    // Redraws the graph for the 3D module before the empty picture is kept for comparison.
    Graphik->GraphikResize();
    // The faces are filled translucently in the blue of scheme "1": light pixels with more
    // blue than red.
    const auto blaeulich = [] {
        const QImage &bild = Graphik->PaintBox1->Angezeigt();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // The comparison adds 1 or 0. A pixel of red 200, green 215, blue 240 counts,
                // since 240 - 200 = 40 is above 12; white does not, its difference being 0.
                n += c.blue() > 200 && c.blue() - c.red() > 12 && c.green() > c.red();
            }
        return n;
    };
    // copy makes an image of its own, so later drawing cannot change the reference.
    const QImage leer = Graphik->PaintBox1->Angezeigt().copy();
    // The empty view may already hold some bluish pixels, so the test measures the increase and
    // not the plain count.
    const int vorher = blaeulich();
    Beispiel(kWuerfel);
    Graphik->GraphikResize();
    EXPECT_GT(blaeulich(), vorher + 5000);
    // "Lösche" empties the six slots again.
    assistent->SpeedButton[2]->click();
    Graphik->GraphikResize();
    // Compared pixel by pixel, so even a leftover edge or label of the cube would be noticed.
    EXPECT_EQ(Graphik->PaintBox1->Angezeigt(), leer);
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    StelleResetFrage = frage;
}

TEST_F(Koerperassistent, KeineLeerenKnoepfeUeberlappungenOderAbgeschnitteneTexte)
{
    assistent->show();
    QStringList fehler;
    // Two languages, six tabs and three modes give 36 states of the window. The findings are
    // gathered over all of them, so one bad state does not hide the next.
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        assistent->beschrifte();
        for (int reiter = 0; reiter < 6; ++reiter)
            for (int modus = 0; modus < 3; ++modus) {
                assistent->TabControl1->setCurrentIndex(reiter);
                TKoerpereingaben e = assistent->Eingaben();
                // Mode 0 is the full body, mode 1 the frustum, and mode 2 adds the tip check box,
                // which is tested on top of the frustum.
                e.haken[29] = modus >= 1;
                e.haken[30] = modus == 2;
                assistent->SetzeEingaben(e);
                // Called by hand after the inputs are set, so the controls are arranged for this
                // mode before the window is examined.
                assistent->CheckBox29Click();
                PruefeFenster(assistent.get(), QStringLiteral("language %1, tab %2, mode %3").arg(sprache).arg(reiter).arg(modus),
                              fehler);
            }
    }
    // The language goes back before the verdict, as other tests compare German texts.
    WaehleSprache(0);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Koerperassistent, GesamtresetUndSprache)
{
    Beispiel(kWuerfel);
    // Any index other than 1 would do; it shows that the reset really moves the list back.
    assistent->ComboBox1->setCurrentIndex(2);
    // The reset runs through the service table, not through a click in the window.
    Rufe(Dienste().KoerperW_SpeedButton2Click);
    EXPECT_EQ(assistent->ComboBox1->currentIndex(), 1);
    for (int s = 89; s <= 94; ++s)
        EXPECT_FALSE(Benutzt(s)) << s;
    EXPECT_TRUE(assistent->Edit("Edit4")->text().isEmpty());
    // Coordinates are emptied by the reset, but the corner names return to their defaults.
    EXPECT_EQ(assistent->Edit("EditH")->text(), QStringLiteral("H"));

    WaehleSprache(1);
    // Choosing a language is followed by beschrifte each time, which puts the texts into the
    // existing window.
    assistent->beschrifte();
    EXPECT_EQ(assistent->TabControl1->tabText(0), QStringLiteral("Cube"));
    EXPECT_EQ(assistent->TabControl1->tabText(4), QStringLiteral("Pyramid (Parallelogram)"));
    EXPECT_EQ(assistent->windowTitle(), QStringLiteral("Assistant: Solid 3D"));
    EXPECT_EQ(assistent->Haken(29)->text(), QStringLiteral("Draw frustum"));
    WaehleSprache(0);
    assistent->beschrifte();
    EXPECT_EQ(assistent->TabControl1->tabText(0), QStringLiteral("Würfel"));
}
