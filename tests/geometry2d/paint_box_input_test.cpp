// Presses, moves and releases on the drawing: acceptance, click handlers, sounds, the touch
// panel, panning, the label tool and the click animations.
#include "tool_fixture.h"

#include "geometry2d/click_steps.h"
#include "geometry2d/label_tool.h"
#include "geometry2d/paint_box_input.h"
#include "platform/sounds.h"
#include "platform/status_bar.h"
#include "shell/services.h"
#include "windows/paint_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Replaces the sound output, the sound switch and the click handlers with recorders, so a test
// sees which handler a press reaches, with which x, and which sounds it asks for. The real
// handlers do not run, so a mode change seen after a press comes from the input code itself. The
// hooks are globals: SetUp saves each one before replacing it and TearDown puts it back.
class Zeichenflaeche : public WerkzeugTest
{
protected:
    void SetUp() override
    {
        WerkzeugTest::SetUp();
        ausgabe_ = Klangausgabe;
        an_ = KlangAn;
        Klangausgabe = [this](const QString &name) { klaenge.append(name); };
        KlangAn = [] { return true; };
        // h is captured by value, so each recorder reports its own handler. The recorders also
        // hold this and must be replaced again before the fixture is destroyed.
        for (int h = 0; h < int(TKlickhandler::Anzahl); ++h) {
            handler_[h] = GibKlickhandler(TKlickhandler(h));
            SetzeKlickhandler(TKlickhandler(h), [this, h](const TKlickaufruf &a) {
                // Flagge.ecken is read during the call and so shows the corner count the real
                // handler would find, not the one left after the press.
                gerufen.push_back({TKlickhandler(h), a.X, Flagge.ecken});
            });
        }
        maus_ = Mauszustand;
        beschriftungsnummer_ = Beschriftungsnummer;
        Modul(mGeometrie);
        // Cleared last, so that a sound made during setup does not count in a test.
        klaenge.clear();
    }
    void TearDown() override
    {
        // The saved state goes back before the base class tears down, so nothing there can still
        // call into the recorders.
        Beschriftungsnummer = beschriftungsnummer_;
        Mauszustand = maus_;
        for (int h = 0; h < int(TKlickhandler::Anzahl); ++h)
            SetzeKlickhandler(TKlickhandler(h), handler_[h]);
        KlangAn = an_;
        Klangausgabe = ausgabe_;
        WerkzeugTest::TearDown();
    }

    // Calls the press handler directly, giving the same button as the one pressed and as the one
    // held. No release follows; a test that starts a drag has to end it with PaintBox1MouseUp.
    void Druecke(Qt::MouseButton knopf = Qt::LeftButton, int x = 60, int y = 40, QObject *sender = nullptr)
    {
        PaintBox1MouseDown(sender ? sender : Graphik->PaintBox1, knopf, knopf, x, y);
    }
    // The readout as the preview leaves it.
    static void Anzeige(const char *l, const char *r)
    {
        // A press takes its point from these strings, not from its pixels: with "1,50" on the
        // left, a press at pixel 60 stores Flagge.x as 1.5.
        Graphik->AnzeigeL = QString::fromLatin1(l);
        Graphik->AnzeigeR = QString::fromLatin1(r);
    }

    // One recorded handler call: x is the pixel column handed to the handler, ecken the value of
    // Flagge.ecken at that moment.
    struct TRuf
    {
        TKlickhandler h;
        int x, ecken;
    };
    std::vector<TRuf> gerufen;
    QStringList klaenge;

private:
    std::function<void(const QString &)> ausgabe_;
    std::function<bool()> an_;
    // Anzahl ends the enumeration and so gives the number of slots, one for each handler.
    std::array<TKlickfunktion, std::size_t(TKlickhandler::Anzahl)> handler_;
    TMauszustand maus_;
    int beschriftungsnummer_ = 0;
};

// A second point that coincides with the first would define no line, so the press must leave no
// trace: no handler, no sound, no flash and no change of mode.
TEST_F(Zeichenflaeche, ZweiterPunktEinerGeradenAufDemErsten)
{
    Modusnummer = 1011;
    Flagge.x = 1;
    Flagge.y = 2;
    Graphik->mOK = true;
    // The first point is (1, 2). A difference of 0.000004 in x still counts as the same point, so
    // the comparison needs a tolerance.
    Anzeige("1,000004", "2,00");
    Druecke();
    EXPECT_TRUE(gerufen.empty());
    EXPECT_TRUE(klaenge.isEmpty());
    EXPECT_EQ(Modusnummer, 1011);
    // The flash image may not have been made yet, so a missing widget passes as well as a hidden
    // one.
    auto *blitz = Graphik->findChild<QWidget *>(QStringLiteral("camera3"));
    EXPECT_TRUE(!blitz || !blitz->isVisibleTo(Graphik));

    Anzeige("3,00", "2,00");
    Druecke();
    ASSERT_EQ(gerufen.size(), 1u);
    EXPECT_EQ(gerufen[0].h, TKlickhandler::Links_1011);
    EXPECT_EQ(klaenge, QStringList{QStringLiteral("klick")});
    // The accepted second point takes the mode from 1011 back to 1010, ready for the first point
    // of the next line.
    EXPECT_EQ(Modusnummer, 1010);
}

TEST_F(Zeichenflaeche, StreckenzugSchliesstAmLetztenPunkt)
{
    Graphik->streckenzugmode = true;
    // With Punktezahl 4 the closing press sets both Flagge.drin and Flagge.ecken to 3, one less
    // than the count. The corner count must be in place before the handler is called, which is why
    // the recorder reads it there.
    Graphik->Punktezahl = 4;
    Modusnummer = 2503;
    Flagge.drin = 0;
    Anzeige("4,00", "4,00");
    Druecke();
    EXPECT_EQ(Flagge.drin, 3);
    ASSERT_EQ(gerufen.size(), 1u);
    EXPECT_EQ(gerufen[0].h, TKlickhandler::Links_1011);
    EXPECT_EQ(gerufen[0].ecken, 3);
    // The closing handler advances the tool; the click steps are skipped.
    EXPECT_EQ(Modusnummer, 2503);
    EXPECT_EQ(klaenge, QStringList{QStringLiteral("klick")});
}

TEST_F(Zeichenflaeche, ErsterPunktWirdGespeichertMitBlop)
{
    // The first press stores the point and moves the mode from 1020 to 1021 without calling a
    // handler. The x coordinate is checked as a number, the y coordinate as the text of the
    // readout.
    Modusnummer = 1020;
    Graphik->mOK = false; // the first click of a line tool is no object yet
    Anzeige("1,50", "-2,00");
    Druecke();
    EXPECT_TRUE(gerufen.empty());
    EXPECT_EQ(Modusnummer, 1021);
    EXPECT_DOUBLE_EQ(Flagge.x, 1.5);
    EXPECT_EQ(Flagge.ys, QStringLiteral("-2,00"));
    EXPECT_EQ(klaenge, QStringList{QStringLiteral("blop")});
    EXPECT_EQ(Graphik->altmovex, -6);
    // Off the graph (" --- "): nothing stored, the step stays.
    Modusnummer = 58;
    Anzeige("0,50", " --- ");
    klaenge.clear();
    Druecke();
    EXPECT_EQ(Modusnummer, 58);
    EXPECT_TRUE(klaenge.isEmpty());
    // Still the 1.5 of the earlier press: the readable left half "0,50" must not be stored when
    // the right half has no value.
    EXPECT_DOUBLE_EQ(Flagge.x, 1.5);
}

TEST_F(Zeichenflaeche, OhneSoundGleichesVerhaltenOhneKlang)
{
    // The same press as in the test before. The switch may silence the output but must not keep
    // the step from 1020 to 1021 from happening.
    KlangAn = [] { return false; };
    Modusnummer = 1020;
    Anzeige("1,50", "-2,00");
    Druecke();
    EXPECT_EQ(Modusnummer, 1021);
    EXPECT_TRUE(klaenge.isEmpty());
}

// In touch mode a tap and the storing of a point are two actions: the tap places the crosshair,
// and the button on the touch panel then calls the handler with the position of that tap.
TEST_F(Zeichenflaeche, TouchTippenBewegtNurDasFadenkreuz)
{
    Einstellungen.TouchModus = 1;
    TracebuttonClick(G("PunktButton"));
    ASSERT_EQ(Modusnummer, 2);
    EXPECT_TRUE(Graphik->PanelTouch->isVisibleTo(Graphik));
    // Stopped here so that an active animator after the move below could have been started by that
    // move alone.
    Graphik->Animator->stop();
    // Hovering does nothing.
    PaintBox1MouseMove(Graphik->PaintBox1, Qt::NoButton, 33, 44);
    EXPECT_FALSE(Graphik->Animator->isActive());
    EXPECT_NE(Mauszustand.movex, 33);
    Anzeige("2,00", "1,00");
    Druecke(Qt::LeftButton, 70, 80);
    EXPECT_TRUE(gerufen.empty());
    EXPECT_EQ(Mauszustand.movex, 70);
    EXPECT_EQ(Mauszustand.movey, 80);
    auto *speichern = Graphik->findChild<QPushButton *>(QStringLiteral("SpeicherButton"));
    ASSERT_NE(speichern, nullptr);
    EXPECT_EQ(speichern->text(), QStringLiteral("Speichern"));
    speichern->click();
    ASSERT_EQ(gerufen.size(), 1u);
    EXPECT_EQ(gerufen[0].h, TKlickhandler::Links_23);
    // 70 is the column of the tap; the click on the panel button brings no drawing position of its
    // own.
    EXPECT_EQ(gerufen[0].x, 70);
    // At 1 a tap starts a drag as with a mouse.
    TracebuttonClick(G("UrsprungButton"));
    klaenge.clear();
    Druecke(Qt::LeftButton, 15, 25);
    EXPECT_EQ(klaenge, QStringList{QStringLiteral("schlag")});
    EXPECT_EQ(Mauszustand.xKlick, 15);
    PaintBox1MouseUp(Graphik->PaintBox1, Qt::LeftButton, 15, 25);
}

TEST_F(Zeichenflaeche, VorhangIgnoriertDieMaus)
{
    Graphik->Vorhang->setChecked(true);
    Modusnummer = 1011;
    Flagge.x = 0;
    // The point lies 3 away from the first in x, so the press cannot be turned down as a doubled
    // point.
    Anzeige("3,00", "2,00");
    Druecke();
    EXPECT_TRUE(gerufen.empty());
    EXPECT_TRUE(klaenge.isEmpty());
    EXPECT_EQ(Modusnummer, 1011);
    // TearDown of this fixture does not reset the check box, so the test does it.
    Graphik->Vorhang->setChecked(false);
}

TEST_F(Zeichenflaeche, KoordinatenImUrsprungsmodus)
{
    EXPECT_EQ(Mauskoordinaten(1.234, -2, false, false, false).Anzeige, QStringLiteral("P(1,23|-2,00)"));
    // The third argument marks a logarithmic x axis: the position 2 is read as the exponent, and
    // 10^2 gives 100.
    EXPECT_EQ(Mauskoordinaten(2, -1, true, false, false).L, QStringLiteral("100"));
    // The polar angle over the full circle; 0 only at the origin.
    const struct
    {
        // The angles run from 0 up to the full circle. For (0, -2) that means 270° and not -90°,
        // so a plain atan2 result would have to be shifted by 2π.
        double x, y;
        const char *winkel;
    } faelle[] = {{0, 2, "φ=1,57=90°"}, {0, -2, "φ=4,71=270°"}, {-1, 0, "φ=3,14=180°"}, {0, 0, "φ=0,00=0°"}};
    for (const auto &f : faelle)
        EXPECT_TRUE(Mauskoordinaten(f.x, f.y, false, false, true).Anzeige.contains(QString::fromUtf8(f.winkel)))
            << Mauskoordinaten(f.x, f.y, false, false, true).Anzeige.toStdString();

    Modusnummer = -1;
    // The first move turns mode -1 into 1. The second, at the same pixel, runs in mode 1 and
    // leaves the status text that is checked.
    PaintBox1MouseMove(Graphik->PaintBox1, Qt::NoButton, 100, 80);
    EXPECT_EQ(Modusnummer, 1);
    PaintBox1MouseMove(Graphik->PaintBox1, Qt::NoButton, 100, 80);
    // The pixel is first converted to centimetres and then scaled by the factor of its axis, which
    // gives the coordinates shown.
    const QString erwartet = Mauskoordinaten(Graphik->GibCmXVonPixel(100) * Graphik->faktor,
                                             Graphik->GibCmYVonPixel(80) * Graphik->faktory, false, false, false)
                                 .Anzeige;
    EXPECT_EQ(Graphik->StatusBar1->Text(0), QLatin1Char(' ') + erwartet);
}

TEST_F(Zeichenflaeche, ZiehenVerschiebtInGanzenZentimetern)
{
    Modusnummer = 1;
    const int u1 = Graphik->u1, u2 = Graphik->u2, v1 = Graphik->v1, v2 = Graphik->v2;
    // Pixels per centimetre: the width of the drawing divided by the units between u1 and u2.
    const double proZentimeter = double(Graphik->rechts) / (u2 - u1);
    ASSERT_GT(proZentimeter, 10);
    // A button held without a press on the drawing (the press went to a dialog) moves nothing.
    PaintBox1MouseMove(Graphik->PaintBox1, Qt::LeftButton, 400, 300);
    EXPECT_EQ(Graphik->u1, u1);
    EXPECT_EQ(Graphik->v2, v2);
    Druecke(Qt::LeftButton, 200, 100);
    EXPECT_EQ(klaenge, QStringList{QStringLiteral("schlag")});
    // int() cuts off part of a pixel, so the distance can be slightly under 2 cm. The drag must
    // still count it as 2 whole centimetres.
    PaintBox1MouseMove(Graphik->PaintBox1, Qt::LeftButton, 200 + int(2 * proZentimeter), 100);
    // Dragging to the right brings smaller x values into view, so both ends fall by 2 and the
    // width stays the same. The vertical range must not change, as y stays at 100.
    EXPECT_EQ(Graphik->u1, u1 - 2);
    EXPECT_EQ(Graphik->u2 - Graphik->u1, u2 - u1);
    EXPECT_EQ(Graphik->u12D, Graphik->u1);
    EXPECT_EQ(Graphik->v1, v1);
    EXPECT_EQ(Graphik->v2, v2);
    // The release ends the drag and refills the value table for the moved axes.
    int tabellen = 0;
    // Put in place before the release, since the release is what calls the service; the count of 1
    // also rules out a second refill.
    TDienstErsatz<void()> tabelle(&TDienste::Form2_Wertetabelle, [&tabellen] { ++tabellen; });
    PaintBox1MouseUp(Graphik->PaintBox1, Qt::LeftButton, 0, 0);
    EXPECT_EQ(klaenge, (QStringList{QStringLiteral("schlag"), QStringLiteral("blop")}));
    EXPECT_EQ(tabellen, 1);
}

TEST_F(Zeichenflaeche, AchtundzwanzigBeschriftungen)
{
    TracebuttonClick(G("BeschriftButton"));
    ASSERT_EQ(Modusnummer, 6);
    auto *edit = Graphik->findChild<QLineEdit *>(QStringLiteral("BeschrEdit"));
    ASSERT_NE(edit, nullptr);
    for (int i = 1; i <= 28; ++i) {
        // The text is set again for each press, because an empty edit places nothing.
        edit->setText(QStringLiteral("L%1").arg(i));
        Druecke(Qt::LeftButton, 30, 30);
    }
    EXPECT_EQ(Beschriftungen[1].Text, QStringLiteral("L1"));
    // There are 27 slots. The 28th label overwrites the last one, so "L27" is gone while the
    // history BeschrS stays at 27 characters, the last being '[', which follows 'Z' in ASCII.
    EXPECT_EQ(Beschriftungen[27].Text, QStringLiteral("L28"));
    EXPECT_EQ(Graphik->BeschrS.size(), 27);
    EXPECT_TRUE(Graphik->BeschrS.endsWith(QLatin1Char('[')));
    EXPECT_EQ(klaenge.count(QStringLiteral("schreib")), 28);
    // The typewriter types.
    EXPECT_TRUE(Graphik->findChild<QWidget *>(QStringLiteral("typer"))->isVisibleTo(Graphik));
    EXPECT_TRUE(Graphik->findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
    klaenge.clear();
    Druecke(Qt::RightButton);
    // The right click removes the label placed last and takes its character off the history; slot
    // 26 is untouched.
    EXPECT_TRUE(Beschriftungen[27].Text.isEmpty());
    EXPECT_EQ(Beschriftungen[26].Text, QStringLiteral("L26"));
    EXPECT_EQ(klaenge.count(QStringLiteral("weg")), 1);
    EXPECT_FALSE(Graphik->BeschrS.endsWith(QLatin1Char('[')));
    // Without labels placed, a right click removes nothing and is silent.
    Graphik->BeschrS.clear();
    klaenge.clear();
    Druecke(Qt::RightButton);
    EXPECT_TRUE(klaenge.isEmpty());
    // The removal goes by BeschrS and not by the texts: slot 26 still holds a label, but with an
    // empty history it stays.
    EXPECT_EQ(Beschriftungen[26].Text, QStringLiteral("L26"));
}

TEST_F(Zeichenflaeche, KamerabildDauern)
{
    Anzeige("0,00", "0,00");
    // A click on the top row still flashes.
    StarteKamerablitz(0);
    auto *c1 = Graphik->findChild<QWidget *>(QStringLiteral("camera"));
    auto *c2 = Graphik->findChild<QWidget *>(QStringLiteral("camera2"));
    auto *c3 = Graphik->findChild<QWidget *>(QStringLiteral("camera3"));
    auto *timer = Graphik->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_TRUE(c1 && c2 && c3 && timer);
    EXPECT_TRUE(Graphik->Animation);
    // From here the ticks come from the direct calls below, so real time cannot change the count.
    timer->stop();
    QString folge;
    EXPECT_TRUE(c3->isVisibleTo(Graphik));
    for (int tick = 1; tick <= 20; ++tick) {
        Graphikanimation::Timer1Timer();
        // Notes the visible image after each tick. The change to camera2 shows at tick 6, to
        // camera at tick 8, and at tick 20 no image is left.
        folge += c3->isVisibleTo(Graphik) ? QLatin1Char('3') : c2->isVisibleTo(Graphik) ? QLatin1Char('2')
                 : c1->isVisibleTo(Graphik)                   ? QLatin1Char('1')
                                                              : QLatin1Char('-');
    }
    // The frames last 5, 2 and 12 ticks.
    EXPECT_EQ(folge, QStringLiteral("3333322111111111111-"));
    EXPECT_FALSE(c1->isVisibleTo(Graphik));
    EXPECT_FALSE(Graphik->Animation);
    EXPECT_EQ(Graphik->altmovex, 4);
    // The camera stands on the snapped column of the click.
    const QPoint mitte = c1->geometry().center();
    // The flash was started for row 0, so the image is centred on the top edge of PaintBox1; the
    // tolerance allows for whole-pixel rounding.
    EXPECT_NEAR(mitte.y(), Graphik->PaintBox1->y(), 2);
}

TEST_F(Zeichenflaeche, AufEinemBaumknotenKeinZiehen)
{
    Modul(mStochastik);
    if (Form1->PageControlStochU1)
        Form1->PageControlStochU1->setCurrentIndex(0);
    Baumdiagramm2.Knoten = {{TKnoten(), TKnoten()}};
    // Stands in for the hit test of the tree: left of pixel 100 it reports the second node of the
    // first level, elsewhere -1 for no node.
    TDienstErsatz<TKnotenposition(const QPoint &)> knoten(&TDienste::BaumknotenBeiPunkt,
                         [](const QPoint &p) { return p.x() < 100 ? TKnotenposition{0, 1} : TKnotenposition{-1, -1}; });
    Modusnummer = 1;
    PaintBox1MouseMove(Graphik->PaintBox1, Qt::NoButton, 50, 50);
    EXPECT_TRUE(Graphik->StatusBar1->Text(0).contains(Sprachtext(1558) + QStringLiteral("  1 | ")));
    Druecke(Qt::LeftButton, 50, 50);
    PaintBox1MouseUp(Graphik->PaintBox1, Qt::LeftButton, 50, 50);
    // Neither the sound of a drag starting nor that of one ending may occur, so both the press and
    // the release have to respect the node.
    EXPECT_FALSE(klaenge.contains(QStringLiteral("schlag")));
    EXPECT_FALSE(klaenge.contains(QStringLiteral("blop")));
    // Beside the nodes the drawing is dragged as anywhere.
    PaintBox1MouseMove(Graphik->PaintBox1, Qt::NoButton, 150, 50);
    EXPECT_TRUE(Graphik->StatusBar1->Text(0).contains(QStringLiteral(" --")));
    Druecke(Qt::LeftButton, 150, 50);
    PaintBox1MouseUp(Graphik->PaintBox1, Qt::LeftButton, 150, 50);
    EXPECT_EQ(klaenge, (QStringList{QStringLiteral("schlag"), QStringLiteral("blop")}));
}

TEST_F(Zeichenflaeche, VerschiebenEinerGewaehltenBeschriftung)
{
    TracebuttonClick(G("BeschriftButton"));
    auto *edit = Graphik->findChild<QLineEdit *>(QStringLiteral("BeschrEdit"));
    ASSERT_NE(edit, nullptr);
    Beschriftungen[12].Text = QStringLiteral("alt");
    // A number other than 0 names the label to be moved; with 0 a press places a new one.
    Beschriftungsnummer = 12;
    edit->setText(QStringLiteral("neu"));
    BeschriftungFolgtMaus(120, 90);
    Druecke(Qt::LeftButton, 120, 90);
    // The chosen label moves and takes the text; no new label, the history keeps nothing.
    EXPECT_EQ(Beschriftungen[12].Text, QStringLiteral("neu"));
    // The label sits 22 pixels to the right of the pointer, so a press at 120 stores the
    // coordinate of pixel 142.
    EXPECT_NEAR(Beschriftungen[12].kortx, Graphik->GibCmXVonPixel(120 + 22) * Graphik->faktor, 1e-9);
    // Slot 1 is where a first new label would go, so its being empty shows that none was added.
    EXPECT_TRUE(Beschriftungen[1].Text.isEmpty());
    EXPECT_TRUE(Graphik->BeschrS.isEmpty());
    EXPECT_EQ(Beschriftungsnummer, 0);
    EXPECT_TRUE(edit->text().isEmpty());
    // An empty edit places nothing.
    klaenge.clear();
    Druecke(Qt::LeftButton, 120, 90);
    EXPECT_TRUE(Beschriftungen[1].Text.isEmpty());
    EXPECT_FALSE(klaenge.contains(QStringLiteral("schreib")));
}

} // namespace
