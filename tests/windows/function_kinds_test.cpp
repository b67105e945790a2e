// The kind tabs of the function panel, the family-parameter tabs and their animation, the
// style and colours of the current row and the balloon-help switch, on both real windows.
#include "painter/window_fixture.h"

#include "functions/function_rows.h"
#include "platform/fonts.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/balloon_help.h"
#include "windows/form_shape.h"
#include "windows/module_tab_set.h"
#include "windows/row_colour_choice.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cmath>

namespace {

constexpr QRgb kRot = 0xFF0000; // row 1's colour as QRgb

class Funktionsarten : public WindowTest
{
protected:
    void SetUp() override
    {
        LoadApplicationFonts();
        WindowTest::SetUp();
        Form1->TabSet1->setCurrentIndex(0);
    }
    void TearDown() override
    {
        SetzeSprechblasen(false);
        WindowTest::TearDown();
    }
    TForm1 &f() { return *Form1; }
    void Reiter(int i) { f().TabControl3->setCurrentIndex(i); }
};

TEST_F(Funktionsarten, PolarTabDrawsRadiusTwoAsACircle)
{
    Reiter(1);
    EXPECT_EQ(GibFunktionsart(1), faPolar);
    f().Edit1->setText(QStringLiteral("r(t) = 2"));
    Graphik->GraphikResize(Graphik);
    const double w = std::sqrt(2.0);
    for (const auto &[x, y] : {std::pair{2.0, 0.0}, {0.0, 2.0}, {-2.0, 0.0}, {1.0, -std::sqrt(3.0)}, {w, w}, {-w, -w}})
        EXPECT_TRUE(ZeigtBei(x, y, kRot)) << x << ", " << y;
    // not the line y = 2
    EXPECT_FALSE(ZeigtBei(2.0, 2.0, kRot));
    EXPECT_FALSE(ZeigtBei(-3.0, 2.0, kRot));
    EXPECT_TRUE(f().EvonxPi->isVisibleTo(&f()));
    EXPECT_FALSE(f().Evonx->isVisibleTo(&f()));
    // a fresh row takes one full turn, and the edits show it in multiples of pi
    EXPECT_EQ(f().EvonxPi->text(), QStringLiteral("0"));
    EXPECT_EQ(f().EbisxPi->text(), QStringLiteral("2"));
    EXPECT_EQ(f().StatusBar1->Text(0),
              QStringLiteral(" ") + Sprachtext(657) + QStringLiteral(": ") + Sprachtext(1063));
}

TEST_F(Funktionsarten, ParameterTabTakesTheKindWithTheSecondEquation)
{
    Reiter(2);
    EXPECT_EQ(GibFunktionsart(1), faParameter);
    EXPECT_TRUE(f().StatusBar1->Text(0).endsWith(QStringLiteral("Parametergleichungen")));
    EXPECT_TRUE(f().Edit1p->isVisibleTo(&f()));
    EXPECT_TRUE(Graphik->Edit3p->isVisibleTo(Graphik));
    // x(t) = 2cos t, y(t) = 2 sin t over 0 .. 6.3 is the same circle
    f().Evonx->setText(QStringLiteral("0"));
    f().Ebisx->setText(QStringLiteral("6,3"));
    Funktionszeilen[1]->SetzeXvon(0);
    Funktionszeilen[1]->SetzeXbis(6.3);
    f().Edit1p->setText(QStringLiteral("y(t) = 2*sin(t)"));
    f().Edit1->setText(QStringLiteral("x(t) = 2*cos(t)"));
    Graphik->GraphikResize(Graphik);
    EXPECT_TRUE(ZeigtBei(0.0, 2.0, kRot));
    EXPECT_TRUE(ZeigtBei(-2.0, 0.0, kRot));
    // back to "Funktion": the second equation goes
    Reiter(0);
    EXPECT_EQ(GibFunktionsart(1), faExplizit);
    EXPECT_FALSE(f().Edit1p->isVisibleTo(&f()));
}

TEST_F(Funktionsarten, OmegaKeyNamesTheParameterOnTheParameterTabOnly)
{
    auto *omega = f().findChild<QPushButton *>(QStringLiteral("Byvonx2Pi"));
    ASSERT_TRUE(omega);
    ASSERT_NE(Sprachtext(601), Sprachtext(602));
    const auto zeige = [omega] {
        QEvent eintritt(QEvent::Enter);
        QApplication::sendEvent(omega, &eintritt);
        return omega->toolTip();
    };
    Reiter(2);
    EXPECT_EQ(zeige(), Sprachtext(602));
    Reiter(1);
    EXPECT_EQ(zeige(), Sprachtext(601));
    Reiter(0);
}

TEST_F(Funktionsarten, CurveKindsSwitchLogarithmicAxesOffAndSurfaceShowsTheChart)
{
    Achsenreserve[16].Art = 1;
    Reiter(4);
    EXPECT_TRUE(GibLogY()) << "the formula kind keeps log axes";
    Reiter(1);
    EXPECT_FALSE(GibLogY());
    EXPECT_FALSE(GibLogX());

    // The chart takes the drawing's place with its own controls; the 2D tool box and the grid
    // pages make way for it and come back with the next kind.
    Reiter(3);
    EXPECT_TRUE(Graphik->Plot3D1->isVisibleTo(Graphik));
    EXPECT_FALSE(Graphik->PaintBox1->isVisibleTo(Graphik));
    EXPECT_TRUE(f().ksid4->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(Graphik->AktivBox), static_cast<QWidget *>(Graphik->Troupbox2)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // Nor do the plane's axis captions, units, decades and shift arrows stay on the axis panel.
    const auto verborgen = [](const char *name) {
        auto *w = Graphik->findChild<QWidget *>(QLatin1String(name));
        return w && w->isHidden();
    };
    for (const char *name : {"Edit1", "Edit2", "TrackBar1", "TrackBar2", "BitBtn1", "BitBtn2", "TrackBar5",
                             "ComboBox12", "Label38", "Pfeilo", "Pfeilu", "Pfeill", "Pfeilr"})
        EXPECT_TRUE(verborgen(name)) << name;
    Reiter(0);
    for (const char *name : {"Edit1", "Edit2", "TrackBar1", "TrackBar2", "BitBtn1", "BitBtn2", "Pfeilo", "Pfeilu",
                             "Pfeill", "Pfeilr"})
        EXPECT_FALSE(verborgen(name)) << name;
    EXPECT_TRUE(verborgen("TrackBar5"));
    EXPECT_FALSE(Graphik->Plot3D1->isVisibleTo(Graphik));
    EXPECT_TRUE(Graphik->PaintBox1->isVisibleTo(Graphik));
    EXPECT_FALSE(f().ksid4->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(Graphik->AktivBox), static_cast<QWidget *>(Graphik->Troupbox2)})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    // The accessory row has its "Beschriftung" button again.
    EXPECT_FALSE(f().findChild<QWidget *>(QStringLiteral("SpeedButton12"))->isHidden());
}

TEST_F(Funktionsarten, KindButtonsChooseTheKindAndShowTheRowsKind)
{
    struct Fall
    {
        QToolButton *TForm1::*knopf;
        int art, reiter, statustext;
    };
    const Fall faelle[] = {{&TForm1::kb, faPolar, 1, 1063},
                           {&TForm1::kp, faParameterPi, 2, 1064},
                           {&TForm1::kps, faParameter, 2, 1065},
                           {&TForm1::ks, faExplizit, 0, 1033}};
    QToolButton *const alle[] = {f().ks, f().kb, f().kp, f().kps, f().ksid4, f().ksid5};
    // The range edits in multiples of pi show the row's own range when they come into view.
    SetzeBereichPi(1, -1, 1);
    f().kb->click();
    EXPECT_EQ(f().EvonxPi->text(), QStringLiteral("-1"));
    EXPECT_EQ(f().EbisxPi->text(), QStringLiteral("1"));
    for (const Fall &fall : faelle) {
        QToolButton *knopf = f().*fall.knopf;
        SCOPED_TRACE(knopf->objectName().toStdString());
        EXPECT_FALSE(knopf->text().trimmed().isEmpty());
        EXPECT_TRUE(knopf->isVisibleTo(&f()));
        for (int mal = 0; mal < 2; ++mal) { // a second click keeps the kind and the button
            knopf->click();
            EXPECT_EQ(GibFunktionsart(1), fall.art);
            EXPECT_EQ(f().TabControl3->currentIndex(), fall.reiter);
            EXPECT_TRUE(f().StatusBar1->Text(0).endsWith(Sprachtext(fall.statustext)));
            for (QToolButton *k : alle)
                EXPECT_EQ(k->isChecked(), k == knopf) << k->objectName().toStdString();
            // The graph window's buttons of the same names follow.
            for (QToolButton *k : Graphik->GibArtknoepfe())
                EXPECT_EQ(k->isChecked(), k->objectName() == knopf->objectName()) << "graph window " << k->objectName().toStdString();
        }
    }
    // A graph window's kind button chooses its kind as its twin does.
    Graphik->kb->click();
    EXPECT_EQ(GibFunktionsart(1), faPolar);
    EXPECT_TRUE(f().kb->isChecked());
    EXPECT_EQ(f().TabControl3->currentIndex(), 1);
    Graphik->ks->click();
    EXPECT_EQ(GibFunktionsart(1), faExplizit);
    EXPECT_TRUE(f().ks->isChecked());
    // Without a file the graph window's caption names the kind.
    EXPECT_TRUE(Graphik->windowTitle().startsWith(f().StatusBar1->Text(0)));

    // "3D": the surface chart, whose colours take the row of the kind buttons.
    f().ksid4->click();
    EXPECT_EQ(GibFunktionsart(1), faFlaeche);
    EXPECT_TRUE(Graphik->Plot3D1->isVisibleTo(Graphik));
    EXPECT_FALSE(f().ks->isVisibleTo(&f()));
    // The "Polar" tab presses kb; the row switch shows the new row's kind.
    Reiter(1);
    EXPECT_TRUE(f().kb->isChecked());
    EXPECT_FALSE(f().ksid4->isChecked());
    EXPECT_TRUE(f().ks->isVisibleTo(&f()));
    SetzeFunktionsart(2, faParameter);
    f().ComboBox1->setEditText(QStringLiteral("2."));
    f().ComboBox1Change(f().ComboBox1);
    EXPECT_TRUE(f().kps->isChecked());
    EXPECT_FALSE(f().kb->isChecked());
    SetzeFunktionsart(2, faExplizit);
}

// Rows in column x of a grabbed widget that show the colour.
int Strichdicke(QWidget *w, int x, QRgb farbe)
{
    const QImage bild = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        n += (bild.pixel(x, y) & 0xFFFFFF) == farbe;
    return n;
}

TEST_F(Funktionsarten, LineStyleCombosShowTheChosenSampleInTheRowColour)
{
    for (QComboBox *combo : {f().ComboBox2, f().ComboBox15, Graphik->ComboBox4}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        combo->resize(80, 22);
        for (const auto &[index, dicke] : {std::pair{0, 1}, {1, 3}, {2, 5}}) {
            combo->setCurrentIndex(index);
            EXPECT_EQ(Strichdicke(combo, 20, kRot), dicke) << index;
        }
        // "4." is dotted: some columns of the stroke stay white.
        combo->setCurrentIndex(3);
        int luecken = 0;
        for (int x = 12; x < 40; ++x)
            luecken += Strichdicke(combo, x, kRot) == 0;
        EXPECT_GT(luecken, 5);
    }
}

class Scharparameter : public Funktionsarten
{
protected:
    void SetUp() override
    {
        Funktionsarten::SetUp();
        Reiter(4);
        f().Edit1->setText(QStringLiteral("f(x,a,b) = a*x+b"));
        TFunktion &z = *AktuelleFunktion;
        z.SetzeVvon(-5, 1);
        z.SetzeVbis(5, 1);
        z.SetzeVstep(0.5, 1);
        z.SetzeVakut(1, 1);
        z.SetzeVakut(2, 2);
        z.SetzeVvon(0, 2);
        z.SetzeVbis(4, 2);
        z.SetzeVstep(1, 2);
    }
};

TEST_F(Scharparameter, TabsNameTheParametersAndTheSliderFollowsTheRange)
{
    EXPECT_TRUE(f().GroupBox67->isVisibleTo(&f()));
    f().TabSetVChange(0);
    EXPECT_EQ(f().TabSetV->tabText(0), QStringLiteral("a = 1"));
    EXPECT_EQ(f().TabSetV->tabText(1), QStringLiteral("b = 2"));
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(f().TabSetV->tabText(i), QStringLiteral(" ")) << i;
    EXPECT_EQ(f().Label303->text(), QStringLiteral("a ="));
    EXPECT_EQ(f().TrackBar6->maximum(), 20);
    EXPECT_EQ(f().TrackBar6->value(), 12);
    EXPECT_FALSE(f().verhindereaendern);

    // a step of 0 leaves the slider as it is
    AktuelleFunktion->SetzeVstep(0, 2);
    f().TabSetVChange(1);
    EXPECT_EQ(f().TrackBar6->maximum(), 20);
    EXPECT_EQ(f().TrackBar6->value(), 12);

    // a tab without a parameter shows the grey placeholders instead of the range edits
    f().TabSetVChange(2);
    EXPECT_TRUE(f().EvonParameter->isHidden());
    EXPECT_FALSE(f().EvonParameterSh->isHidden());
    EXPECT_FALSE(f().TrackBar6->isEnabled());
}

TEST_F(Scharparameter, ReleasedSliderRebuildsTheValueTableWithTheParameters)
{
    QWidget tabelle;
    MeldeFormularAn(QStringLiteral("Form2"), &tabelle);
    int neu = 0;
    TDienstErsatz<void()> tabellen(&TDienste::Form2_Wertetabelle, [&] { ++neu; });
    TDienstErsatz<QString(int)> parameter(&TDienste::Uebersicht_Dlg_stab,
                                          [](int zeile) { return QStringLiteral("P%1").arg(zeile); });
    f().TabSetVChange(0);
    neu = 0;
    f().TrackBar6->setValue(14);
    EXPECT_EQ(f().EditTAkut->text(), QStringLiteral("2"));
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(tabelle.windowTitle(), Sprachtext(132) + QStringLiteral(":      1.  f(x,a,b) = a*x+b P1"));
    // choosing the formula kind lists them too
    tabelle.setWindowTitle(QString());
    f().kbClick(faFesteParameter, &f());
    EXPECT_TRUE(tabelle.windowTitle().endsWith(QStringLiteral("a*x+b P1")));
    MeldeFormularAn(QStringLiteral("Form2"), nullptr);
}

TEST_F(Scharparameter, TinyStepKeepsTheEditsAlive)
{
    AktuelleFunktion->SetzeVstep(1e-300, 1);
    f().TabSetVChange(0);
    EXPECT_EQ(f().TrackBar6->maximum(), INT_MAX);
    EXPECT_FALSE(f().verhindereaendern);
    // typing a current value is stored and still moves the slider
    f().EstepParameter->setText(QStringLiteral("0,5"));
    f().EditTAkut->setText(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(AktuelleFunktion->GibVakut(1), 3.0);
    EXPECT_EQ(f().TrackBar6->maximum(), 20);
    EXPECT_EQ(f().TrackBar6->value(), 16);
    // and the slider writes the current value
    f().TrackBar6->setValue(10);
    EXPECT_EQ(f().EditTAkut->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(AktuelleFunktion->GibVakut(1), 0.0);
    EXPECT_FALSE(f().tracksendet);
}

TEST_F(Scharparameter, AnimationStepsStopsAtTheEndAndOnAMousePress)
{
    f().TabSetVChange(0);
    f().Speedzurueck->setChecked(true);
    f().SpeedzurueckClick(f().Speedzurueck);
    EXPECT_TRUE(f().Timer3->isActive());
    f().Timer3Timer();
    EXPECT_EQ(f().TrackBar6->value(), 13);
    EXPECT_EQ(f().Timer3->interval(), 200);
    EXPECT_EQ(f().TabSetV->tabText(0), QStringLiteral("a = 1,5"));

    // pressing the mouse on the slider ends it and releases the buttons
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f().TrackBar6, &druck);
    EXPECT_FALSE(f().Timer3->isActive());
    EXPECT_FALSE(f().Speedzurueck->isChecked());

    // at the end of the range the first tick stops
    f().TrackBar6->setValue(0);
    f().Speedvor->setChecked(true);
    f().SpeedvorClick(f().Speedvor);
    f().Timer3Timer();
    EXPECT_FALSE(f().Timer3->isActive());
    EXPECT_FALSE(f().Speedvor->isChecked());
    EXPECT_EQ(f().TrackBar6->value(), 0);
}

TEST_F(Scharparameter, ClosingTheMainWindowStopsTheAnimation)
{
    Einstellungen.OhneBeendenDialog = true;
    f().ProStart->setChecked(false);
    f().SpeedButton236->setChecked(true);
    f().SpeedzurueckClick(f().SpeedButton236);
    ASSERT_TRUE(f().Timer3->isActive());
    f().FormClose();
    EXPECT_FALSE(f().Timer3->isActive());
    EXPECT_FALSE(f().SpeedButton236->isChecked());
}

TEST_F(Funktionsarten, LineStyleAndColoursOfTheRowAct)
{
    int neu = 0;
    TDienstErsatz<void()> ersatz(&TDienste::Graphik_Statusanzeige, [&] { ++neu; });
    f().ComboBox2->setCurrentIndex(10);
    f().ComboBox2Change(f().ComboBox2);
    EXPECT_EQ(AktuelleFunktion->GibStaerke(), 10);
    EXPECT_EQ(Graphik->ComboBox4->currentIndex(), 10);
    EXPECT_EQ(f().ComboBox15->currentIndex(), 10);

    const auto dialog = WaehleZeilenfarbe;
    WaehleZeilenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(clBlue); };
    f().ComboBox2->setCurrentIndex(1);
    f().ComboBox2Change(f().ComboBox2);
    f().SFarbe->click();
    EXPECT_EQ(AktuelleFunktion->GibFarbe(), clBlue);
    EXPECT_TRUE(ZeigtBei(1.0, 1.0, 0x0000FF)) << "the parabola is drawn in blue";
    f().SFarbe2->click();
    EXPECT_EQ(AktuelleFunktion->GibFarbe2(), clBlue);
    // a cancelled dialog keeps the colour
    WaehleZeilenfarbe = [](QWidget *, TColor) { return std::optional<TColor>(); };
    f().SFarbe->click();
    EXPECT_EQ(AktuelleFunktion->GibFarbe(), clBlue);
    WaehleZeilenfarbe = dialog;
}

// Counts the tooltip requests that reach a widget.
class TTippzaehler : public QObject
{
public:
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        n += e->type() == QEvent::ToolTip;
        return false;
    }
};

// Each balloon switch of both windows ("Tipps": the main window's, the graph window's picture
// and its captioned one) turns every hint off, presses the other two and writes the option;
// the menu item and the start bring all of them to the same state.
TEST_F(Funktionsarten, BalloonHelpOffSuppressesTooltipsAndPersists)
{
    TTippzaehler zaehler;
    QWidget *ziele[] = {f().EditTAkut, Graphik->StatusBar1};
    for (QWidget *w : ziele)
        w->installEventFilter(&zaehler);
    const auto frage = [&] {
        zaehler.n = 0;
        for (QWidget *w : ziele) {
            QHelpEvent tipp(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &tipp);
        }
        return zaehler.n;
    };
    QToolButton *const schalter[] = {f().BlasenButton, Graphik->BlasenButton, Graphik->Blasenbutton2};
    for (QToolButton *k : schalter)
        ASSERT_TRUE(k);
    const auto alleUnten = [&](bool unten) {
        for (QToolButton *k : schalter)
            EXPECT_EQ(k->isChecked(), unten) << k->objectName().toStdString() << " of " << k->window()->objectName().toStdString();
        EXPECT_EQ(f().Sprechblasenhilfe1->isChecked(), !unten);
        EXPECT_EQ(f().Sprechblasenhilfe2->isChecked(), !unten);
    };
    for (QToolButton *k : schalter) {
        SCOPED_TRACE(k->window()->objectName().toStdString() + "." + k->objectName().toStdString());
        k->click();
        EXPECT_TRUE(Einstellungen.TippsAus);
        alleUnten(true);
        EXPECT_EQ(frage(), 0);
        QFile datei(EinstellungsPfad(EinstellungsDateiName));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();
        ASSERT_GT(bytes.size(), 129);
        EXPECT_EQ(bytes[129], char(1));
        EXPECT_TRUE(LiesEinstellungen(SchreibeEinstellungen(Einstellungen)).TippsAus);
        // Released again: the hints come back.
        k->click();
        EXPECT_FALSE(Einstellungen.TippsAus);
        alleUnten(false);
        EXPECT_EQ(frage(), 2);
    }

    // the menu item switches them off and on again, the buttons with it
    f().Sprechblasenhilfe1->trigger();
    EXPECT_TRUE(Einstellungen.TippsAus);
    alleUnten(true);
    f().Sprechblasenhilfe1->trigger();
    EXPECT_FALSE(Einstellungen.TippsAus);
    alleUnten(false);
    EXPECT_EQ(frage(), 2);

    // the start applies the stored value
    Einstellungen.TippsAus = true;
    WendeSprechblasenEinstellungAn();
    EXPECT_TRUE(SprechblasenAus());
    alleUnten(true);
    Einstellungen.TippsAus = false;
    WendeSprechblasenEinstellungAn();
    EXPECT_FALSE(SprechblasenAus());
}

} // namespace
