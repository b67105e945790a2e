/*
 * Checks the input side of the three-dimensional module, from the number readers up to the linked
 * windows. A text or option changed in the panel is read, stored in Raumfunktionen if accepted,
 * shown by the field's colour and copied to its twin in a floating window; a change in a floating
 * window travels through the panel to the same records. The service uebertragePlot3dSpeicher2 goes
 * the other way and shows the records without writing them back. Flags such as beispielmode,
 * wechsel and resetmode3D2 hold back parts of this traffic. The fixtures replace global hooks for
 * messages, drawing, colours and questions, so each hook has to be put back after a test.
 */
#include "space_test_support.h"

#include "document/document_bounds.h"
#include "formula/pi_fraction_text.h"
#include "platform/core/numbers.h"
#include "shell/confirm_dialogs.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "space/floating_panels.h"
#include "space/space_examples.h"
#include "space/space_input_panel.h"
#include "space/space_kind_pages.h"
#include "space/space_presets.h"
#include "space/space_services.h"
#include "space/space_toolbar.h"
#include "space/space_view.h"
#include "support/both_windows.h"
#include "windows/file_dialogs.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <limits>
#include <QMenu>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(RaumLeser, EachGroupHasItsOwnRule)
{
    using L = TRaumlesung;
    const QChar komma(QLatin1Char(','));
    // One text goes through all four readers. Zero is a valid parameter and a valid number of
    // leading steps, but is refused as step count and as width. Negativ is kept apart from
    // Abgelehnt because the panel answers a negative entry with a message and a zero only with the
    // field colour.
    struct
    {
        const char *text;
        L parameter, schritte, vorschritte, weite;
    } const faelle[] = {
        {"0", L::Angenommen, L::Abgelehnt, L::Angenommen, L::Abgelehnt},
        {"3", L::Angenommen, L::Angenommen, L::Angenommen, L::Angenommen},
        {"-3", L::Angenommen, L::Negativ, L::Negativ, L::Negativ},
        {"0,01", L::Angenommen, L::Unlesbar, L::Unlesbar, L::Angenommen},
        {"-0,01", L::Angenommen, L::Unlesbar, L::Unlesbar, L::Negativ},
        {"pi/2", L::Angenommen, L::Unlesbar, L::Unlesbar, L::Unlesbar},
        {"pi/6", L::Unlesbar, L::Unlesbar, L::Unlesbar, L::Unlesbar},
        {"1/3", L::Unlesbar, L::Unlesbar, L::Unlesbar, L::Unlesbar},
        {"1*PI", L::Unlesbar, L::Unlesbar, L::Unlesbar, L::Unlesbar},
        {"", L::Unlesbar, L::Unlesbar, L::Unlesbar, L::Unlesbar},
    };
    // The two count readers take no separator, so "0,01" is unreadable to them rather than
    // rounded. The parameter reader knows only certain pi forms: "pi/2" passes, "pi/6" and "1*PI"
    // do not.
    for (const auto &f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        double x = 0;
        int n = 0;
        EXPECT_EQ(LiesRaumparameter(text, komma, x), f.parameter) << f.text;
        EXPECT_EQ(LiesRaumschritte(text, n), f.schritte) << f.text;
        EXPECT_EQ(LiesRaumvorschritte(text, n), f.vorschritte) << f.text;
        EXPECT_EQ(LiesRaumweite(text, komma, x), f.weite) << f.text;
    }
    double x = 0;
    ASSERT_EQ(LiesRaumparameter(QStringLiteral("-15pi"), komma, x), L::Angenommen);
    // The comparison is exact, so the reader must arrive at the very same double as this product.
    EXPECT_EQ(x, -15 * kPi);
    ASSERT_EQ(LiesRaumparameter(QStringLiteral("2*PI"), komma, x), L::Angenommen);
    EXPECT_EQ(x, 2 * kPi);
}

// Both windows, the floating windows and the module's services, in the module "Raummodul".
class RaumEingabe : public RaumTest
{
protected:
    void SetUp() override
    {
        RaumTest::SetUp();
        // The copy of the service table is taken before anything below changes it, so that
        // TearDown can put the whole table back.
        dienste = Dienste();
        trenner = DecimalSeparator();
        // The expected texts, such as "0,5", contain a decimal comma, so the separator is set here
        // whatever was active before.
        SetDecimalSeparator(QLatin1Char(','));
        InstalliereRaumdienste();
        ErzeugeBeideFenster(false);
        // The pointers are not kept here: the tests reach both windows through the globals GleiRot
        // and FarbRot, and TearDown deletes them through the same globals.
        new TGleiRot;
        new TFarbRot;
        FarbRot->FormCreate();
        SetzeZurueckRaumansicht();
        for (int nr : {1, 13, 29, 41})
            SetzeRaumbeispiel(nr);
        {
            // With the signals blocked, both tab sets move to the module's tab without running
            // their change handlers. The blockers end with this scope, so later tab changes are
            // signalled again.
            const QSignalBlocker stumm1(Form1->TabSet1), stumm2(Graphik->TabSet1);
            Form1->TabSet1->setCurrentIndex(1);
            Graphik->TabSet1->setCurrentIndex(1);
        }
        Graphik->Rot3D1->resize(700, 500);
        // This first transfer runs before the message and drawing hooks are installed, so it
        // leaves no trace in `meldungen` or `szenen`.
        Rufe(Dienste().uebertragePlot3dSpeicher2);
        SetzeInfoAnzeige([this](const QString &, const QString &text) { meldungen << text; });
        // The init capture takes the present drawing service before the assignment replaces it.
        // Looking it up inside the lambda instead would find the lambda itself and recurse without
        // end.
        Dienste().ZeichneRaummodul = [this, zeichne = Dienste().ZeichneRaummodul] {
            ++szenen;
            zeichne();
        };
        SetzeRaumFarbwahl([this](const QColor &) { return farbwahl; });
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they are cleared while it still exists. The floating
        // windows go before the two main windows, and the saved service table returns before the
        // base class cleans up.
        SetzeRaumFarbwahl({});
        SetzeInfoAnzeige({});
        delete GleiRot;
        delete FarbRot;
        LoescheBeideFenster();
        SetzeBlickwinkelAnzeige({});
        SetDecimalSeparator(trenner);
        Dienste() = std::move(dienste);
        RaumTest::TearDown();
    }
    static TRaumeingabe &E() { return *Raumeingabe(); }
    static QLineEdit *Feld(const char *name) { return E().Feld(name); }
    static void Seite(int art) { E().PageControl1->setCurrentIndex(art); }
    // `satz` 0 is the first record of the kind's pair and 1 the second. The result refers to the
    // global record itself, so a test can write through it as well as read.
    static TFunktionSpeicher &R(int art, int satz = 0) { return Raumfunktionen[RaumRecordIndex(art) + satz]; }
    static QColor Grund(const QLineEdit *e) { return e->palette().color(QPalette::Base); }
    template <class T> static T *In(QWidget *w, const char *name)
    {
        // A fatal ASSERT needs a function returning void, so this template reports a failed search
        // with EXPECT and the name of the widget.
        T *t = w->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }

    TDienste dienste;
    QChar trenner;
    QStringList meldungen;
    // Counts the calls that pass through the drawing service. Tests set it to 0 just before the
    // step they measure, since the set-up and page changes may draw too.
    int szenen = 0;
    // Answer of the replaced colour dialog; an empty value stands for a cancelled dialog.
    std::optional<QColor> farbwahl;
};

TEST_F(RaumEingabe, ParameterEditFixesTheSeparatorReadsPiFormsAndRefusesFractions)
{
    Seite(raAttraktoren);
    QLineEdit *k1 = Feld("EditK1");
    // The panel corrects the text in the edit itself, and the floating twin receives the corrected
    // text, not the typed one.
    k1->setText(QStringLiteral("0.5"));
    EXPECT_EQ(k1->text(), QStringLiteral("0,5"));
    EXPECT_EQ(R(3).avon, 0.5);
    EXPECT_EQ(Grund(k1), RaumfeldFarbeGut());
    EXPECT_EQ(GleiRot->Feld("EditK1")->text(), QStringLiteral("0,5"));

    // Both points turn into commas, which makes the text unreadable. The record then keeps 0.5
    // while the edit and its twin both take the colour for a bad entry.
    k1->setText(QStringLiteral("1.000.5"));
    EXPECT_EQ(k1->text(), QStringLiteral("1,000,5"));
    EXPECT_EQ(R(3).avon, 0.5);
    EXPECT_EQ(Grund(k1), RaumfeldFarbeSchlecht());
    EXPECT_EQ(Grund(GleiRot->Feld("EditK1")), RaumfeldFarbeSchlecht());

    k1->setText(QStringLiteral("pi/2"));
    EXPECT_EQ(R(3).avon, kPi / 2);
    // The record still holds pi/2 from the line before, which shows that a refused fraction does
    // not reach it.
    k1->setText(QStringLiteral("1/3"));
    EXPECT_EQ(R(3).avon, kPi / 2);
    EXPECT_EQ(Grund(k1), RaumfeldFarbeSchlecht());

    // The range edits read fractions and pi forms through LiesZahl.
    Feld("Editweite1")->setText(QStringLiteral("2pi/3"));
    EXPECT_DOUBLE_EQ(R(0).Tbis, 2 * kPi / 3);
    Feld("EditWeite4s")->setText(QStringLiteral("1/4"));
    EXPECT_EQ(R(1, 1).abis, 0.25);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(RaumEingabe, CountsAndWidthRefuseZeroQuietlyAndNegativeWithAMessage)
{
    // For leading steps zero is an ordinary value: it is stored and the field keeps its good
    // colour, unlike the width below.
    Feld("EditVor3")->setText(QStringLiteral("0"));
    EXPECT_EQ(R(2).Modus, 0);
    EXPECT_EQ(Grund(Feld("EditVor3")), RaumfeldFarbeGut());

    const double weite = R(3).Tstep;
    Feld("EditWeite")->setText(QStringLiteral("0"));
    EXPECT_EQ(Grund(Feld("EditWeite")), RaumfeldFarbeSchlecht());
    EXPECT_TRUE(meldungen.isEmpty());
    Feld("EditWeite")->setText(QStringLiteral("-0,01"));
    EXPECT_EQ(meldungen, QStringList{Sprachtext(156)});
    EXPECT_EQ(R(3).Tstep, weite);

    // This is the second and last message of the test. The count is compared with 2 again at the
    // end, which proves that the oversized numbers in the loop are refused silently.
    Feld("EditSchritte1")->setText(QStringLiteral("-3"));
    EXPECT_EQ(meldungen.size(), 2);
    Feld("EditSchritte4s")->setText(QStringLiteral("17"));
    EXPECT_EQ(R(1, 1).mode, 17);
    Feld("EditVor")->setText(QStringLiteral("25"));
    EXPECT_EQ(R(3).Modus, 25);

    // No field takes more steps than the drawing does: a surface's grid 999, a curve, sequence
    // or attractor a million, their leading steps one less (they count in the million: a million
    // of them left nothing to draw, and nothing said why). One more, or the largest integer, is
    // refused without a message and keeps the steps (a curve of 2147483647 steps drew its first
    // millionth: nothing to see).
    const struct
    {
        const char *feld;
        int art, satz;
        int hoechstens;
        // The member pointer names the field that receives the number. Rows without their own
        // entry use mode; the two rows for leading steps point to Modus.
        qint32 TFunktionSpeicher::*zahl = &TFunktionSpeicher::mode;
    } schritte[] = {{"EditSchritte4r", raOberflaechen, 0, kHoechsteFlaechenschritte},
                    {"EditSchritte4s", raOberflaechen, 1, kHoechsteFlaechenschritte},
                    {"EditSchritte1", raParameter, 0, kHoechsteKurvenschritte},
                    {"EditSchritte3", raFolgen, 0, kHoechsteKurvenschritte},
                    {"EditSchritte", raAttraktoren, 0, kHoechsteKurvenschritte},
                    {"EditVor3", raFolgen, 0, kHoechsteVorschritte, &TFunktionSpeicher::Modus},
                    {"EditVor", raAttraktoren, 0, kHoechsteVorschritte, &TFunktionSpeicher::Modus}};
    for (const auto &s : schritte) {
        Feld(s.feld)->setText(QString::number(s.hoechstens));
        EXPECT_EQ(Grund(Feld(s.feld)), RaumfeldFarbeGut()) << s.feld;
        // The sum is formed in 64 bits, so adding one cannot overflow. For a step limit of one
        // million the loop tries 1000001 and then 2147483647.
        for (const qint64 zuViel : {qint64(s.hoechstens) + 1, qint64(std::numeric_limits<qint32>::max())}) {
            Feld(s.feld)->setText(QString::number(zuViel));
            EXPECT_EQ(Grund(Feld(s.feld)), RaumfeldFarbeSchlecht()) << s.feld << " " << zuViel;
        }
        // The largest accepted number was stored first and two refused ones followed, so the
        // record must still hold that limit.
        EXPECT_EQ(R(s.art, s.satz).*s.zahl, s.hoechstens) << s.feld;
    }
    EXPECT_EQ(meldungen.size(), 2);
}

TEST_F(RaumEingabe, BrokenTermTurnsOrangeKeepsTheRecordAndDrawsNothing)
{
    Seite(raParameter);
    // The page change can leave a drawing pending. Letting it run now keeps it out of the count
    // that starts at 0 below.
    QApplication::processEvents();
    const QString vorher = R(0).Zustand;
    szenen = 0;
    Feld("EdityStr1")->setText(QStringLiteral("sin(t"));
    EXPECT_EQ(Grund(Feld("EdityStr1")), RaumfeldFarbeSchlecht());
    EXPECT_EQ(R(0).Zustand, vorher);
    EXPECT_EQ(szenen, 0);
    Feld("EdityStr1")->setText(QStringLiteral("sin(2*t)"));
    EXPECT_EQ(R(0).Zustand, QStringLiteral("sin(2*t)"));
    EXPECT_EQ(szenen, 1);
    // The z term goes into the second record.
    Feld("EditZStr")->setText(QStringLiteral("x*y-2*z"));
    EXPECT_EQ(R(3, 1).Gleichung, QStringLiteral("x*y-2*z"));
}

TEST_F(RaumEingabe, WhileAnotherModulesExampleLoadsTextsOnlyReachTheFloatingTwins)
{
    // While this flag is set the panel neither corrects the separator nor stores the value, so the
    // twin gets "1.5" with its point. The flag is cleared before the checks so that a failure
    // cannot leave it set.
    Form1->beispielmode = true;
    const double vorher = R(2).avon;
    Feld("EditK13")->setText(QStringLiteral("1.5"));
    Form1->beispielmode = false;
    EXPECT_EQ(GleiRot->Feld("EditK13")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(R(2).avon, vorher);
}

TEST_F(RaumEingabe, TransferShowsTheRecordsAndKeepsTheirExactValues)
{
    // Preset 30's a is -0.759494; the edit shows four digits, the record keeps all.
    SetzeRaumbeispiel(30);
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    EXPECT_EQ(R(2).avon, -0.759494);
    EXPECT_EQ(Feld("EditK13")->text(), FormatierePiBruch(-0.759494));
    EXPECT_EQ(E().PageControl1->currentIndex(), raFolgen);

    TFunktionSpeicher &r1 = R(0);
    r1.avon = 1.0 / 3;
    // The fields count from different bases. id 0 selects modus[0], TrackbarFposition 4 selects
    // formel[3], and in the second record id 3 selects anzahl[1] and Staerke 3 selects ebene[2].
    // checked and Staerke of the first record belong to the two line options.
    r1.id = 0;
    r1.TrackbarFposition = 4;
    r1.checked = true;
    r1.Staerke = 1;
    R(0, 1).id = 3;
    R(0, 1).Staerke = 3;
    R(3).Tstep = 0.015;
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    EXPECT_EQ(r1.avon, 1.0 / 3);
    EXPECT_EQ(Feld("Editk11")->text(), QStringLiteral("1/3"));
    // The colour follows the text shown, not the record. The transfer writes 1/3 as a fraction,
    // which the parameter reader refuses, so the field looks bad although the stored value is
    // valid and stays exact.
    EXPECT_EQ(Grund(Feld("Editk11")), RaumfeldFarbeSchlecht());
    EXPECT_EQ(Feld("EditWeite")->text(), QStringLiteral("0,015"));
    const TFarbseite &s = E().Farbseiten[0];
    EXPECT_TRUE(s.modus[0]->isChecked());
    EXPECT_TRUE(s.formel[3]->isChecked());
    EXPECT_TRUE(s.anzahl[1]->isChecked());
    EXPECT_TRUE(s.ebene[2]->isChecked());
    EXPECT_TRUE(E().CheckFein[0]->isChecked());
    EXPECT_TRUE(E().CheckPunkte[0]->isChecked());
    // The transfer wrote nothing back.
    EXPECT_EQ(R(0).id, 0);
}

TEST_F(RaumEingabe, TransferSetsBoxRotationAndScaleSwitchesOfTheToolbar)
{
    const auto knopf = [](const char *name) { return Graphik->findChild<QAbstractButton *>(QString::fromUtf8(name)); };
    TPlot3DSpeicher &p = Plot3dSpeicher2;
    // Style 0 means no box: its button is released, the colour button is disabled and the edge
    // shapes are hidden. The number button is checked by another field, OhneGitter3Ddown, and
    // keeps that state even while it is disabled.
    p.Boundboxstyle = 0;
    p.Skaliert3Dchecked = false;
    p.OhneGitter3Ddown = true;
    p.rotzahl = -6;
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    EXPECT_FALSE(knopf("Würfel3D2")->isChecked());
    EXPECT_FALSE(knopf("farbig3d2")->isEnabled());
    // isHidden asks whether the widget itself was hidden, so the answer does not depend on whether
    // its window is on the screen.
    for (const char *teil : {"ShapeWvorn", "ShapeWhinten", "ShapeL1", "ShapeL4", "ShapeH1", "Shapeh3"})
        EXPECT_TRUE(Graphik->findChild<QWidget *>(QString::fromUtf8(teil))->isHidden()) << teil;
    EXPECT_FALSE(knopf("Zahlen3d3")->isEnabled());
    EXPECT_TRUE(knopf("Zahlen3d3")->isChecked());
    EXPECT_TRUE(knopf("rot3dbd2")->isChecked());
    EXPECT_TRUE(knopf("rot3dbs2")->isChecked());

    p.Boundboxstyle = 2;
    // The button shows the opposite of the stored flag: farbig3dchecked is true, yet farbig3d2
    // must be released.
    p.farbig3dchecked = true;
    p.rotzahl = 0;
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    EXPECT_TRUE(knopf("Würfel3D2")->isChecked());
    EXPECT_FALSE(knopf("farbig3d2")->isChecked());
    EXPECT_TRUE(knopf("rot3dbd2")->isChecked());
}

TEST_F(RaumEingabe, ColourCellsSplitThePanelByModeAndCount)
{
    Seite(raParameter);
    const TFarbseite &s = E().Farbseiten[0];
    // The stored numbers are not the button indices: modus[1] stores id 2 in the first record, and
    // anzahl[2] stores 4, the number of colours, in the second.
    s.modus[1]->setChecked(true);
    s.anzahl[2]->setChecked(true);
    EXPECT_EQ(R(0).id, 2);
    EXPECT_EQ(R(0, 1).id, 4);
    ASSERT_EQ(s.zellenPanel->height(), 50);
    // ShapeStart, ShapeMittig, Shape4Farb, ShapeEnd from top to bottom.
    const TFormShape *reihe[4] = {s.zellen[0], s.zellen[1], s.zellen[3], s.zellen[2]};
    // Of the 50 pixels of the panel 48 are shared out, starting at y = 1. Four cells are 12 high
    // each, at 1, 13, 25 and 37; three are 16 high, the last at 1 + 2 * 16 = 33; two put the
    // second at 1 + 24 = 25; a single cell takes all 48.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reihe[i]->y(), 1 + 12 * i) << i;
        EXPECT_EQ(reihe[i]->height(), 12) << i;
        EXPECT_FALSE(reihe[i]->isHidden()) << i;
    }
    s.anzahl[1]->setChecked(true);
    EXPECT_TRUE(s.zellen[3]->isHidden());
    EXPECT_EQ(s.zellen[2]->y(), 33);
    EXPECT_EQ(s.zellen[2]->height(), 16);
    EXPECT_FALSE(s.formelBox->isHidden());
    EXPECT_TRUE(s.ebeneBox->isHidden());

    // The plane mode uses two cells, one for each side of the plane, so the third is hidden.
    // ebene[2] stands for the plane z = 0 and is stored as 3 in Staerke of the second record.
    s.modus[2]->setChecked(true);
    s.ebene[2]->setChecked(true);
    EXPECT_FALSE(s.ebeneBox->isHidden());
    EXPECT_TRUE(s.formelBox->isHidden());
    EXPECT_EQ(s.oben->text(), QString::fromUtf8("z ≥ 0"));
    EXPECT_EQ(s.unten->text(), QStringLiteral("z < 0"));
    EXPECT_FALSE(s.oben->isHidden());
    EXPECT_EQ(R(0, 1).Staerke, 3);
    EXPECT_EQ(s.zellen[1]->y(), 25);
    EXPECT_TRUE(s.zellen[2]->isHidden());

    // Here the colour box lies below the mode and plane boxes and keeps its width.
    const int breite = s.farbBox->width();
    s.modus[0]->setChecked(true);
    EXPECT_EQ(s.farbBox->width(), breite);
    EXPECT_FALSE(s.farbBox->geometry().intersects(s.modusBox->geometry()));
    EXPECT_FALSE(s.farbBox->geometry().intersects(s.formelBox->geometry()));
    EXPECT_EQ(s.zellen[0]->height(), 48);
    // Choosing a single colour also resets the stored number of colours to 1, whatever the count
    // buttons showed before.
    EXPECT_EQ(R(0, 1).id, 1);
}

TEST_F(RaumEingabe, ARadioOnOnePageRewritesTheColourFieldsOfAllFourKinds)
{
    for (int art = 0; art < 4; ++art)
        R(art).TrackbarFposition = 0;
    // Position numbers start at 1, so formel[4] stores 5. The change stores the state of each
    // page, not just this one, so the zeros written directly into the other records are replaced
    // by 1, the position their pages show.
    E().Farbseiten[1].formel[4]->setChecked(true);
    EXPECT_EQ(R(1).TrackbarFposition, 5);
    for (int art : {0, 2, 3})
        EXPECT_EQ(R(art).TrackbarFposition, 1) << art;
}

TEST_F(RaumEingabe, PresetButtonsWriteTheirOptionIntoThePageAndTheFloatingCellsFollow)
{
    Seite(raFolgen);
    const TFarbseite &s = E().Farbseiten[2];
    s.vorlagen[2]->click(); // tag 3: the greys of option 7
    EXPECT_EQ(R(2).Farbe, RGBColor(62, 62, 62));
    EXPECT_EQ(R(2, 1).Farbe, RGBColor(210, 210, 210));
    EXPECT_EQ(s.zellen[0]->pinsel(), QColor(62, 62, 62));
    s.vorlagen[6]->click(); // tag 7: option 3
    EXPECT_EQ(R(2).Farbe2, RGBColor(255, 0, 128));

    // The floating window's button of the same name gives the same colours, and all its cells
    // show the records.
    R(0).Farbe = RGBColor(1, 2, 3);
    // The click concerns attractors only, but it refreshes the cells of each page. That is how the
    // colour (1, 2, 3), written into the curve record without any widget, reaches both windows.
    FarbRot->Farbseiten[3].vorlagen[0]->click();
    EXPECT_EQ(R(3).Farbe, RGBColor(255, 255, 0));
    EXPECT_EQ(R(3, 1).Farbe, RGBColor(0, 0, 255));
    for (std::size_t art = 0; art < 4; ++art)
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(FarbRot->Farbseiten[art].zellen[i]->pinsel(), E().Farbseiten[art].zellen[i]->pinsel());
    EXPECT_EQ(FarbRot->Farbseiten[0].zellen[0]->pinsel(), QColor(1, 2, 3));
}

TEST_F(RaumEingabe, CancelledColourDialogKeepsTheRecordButRedrawsAndRotatesAgain)
{
    Graphik->findChild<QAbstractButton *>(QStringLiteral("Rot3DB2"))->setChecked(true);
    const TColor vorher = R(3).Farbe2;
    szenen = 0;
    // sendEvent delivers at once and does not take ownership, so this event on the stack can be
    // sent a second time below.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(E().Farbseiten[3].zellen[1], &druck);
    EXPECT_EQ(R(3).Farbe2, vorher);
    // Even a cancelled choice draws once, and the rotation must be running again once the press
    // has been handled.
    EXPECT_EQ(szenen, 1);
    EXPECT_TRUE(Graphik->Animator->isActive());

    farbwahl = QColor(10, 20, 30);
    QApplication::sendEvent(E().Farbseiten[3].zellen[1], &druck);
    EXPECT_EQ(R(3).Farbe2, RGBColor(10, 20, 30));

    // A page switch stops the rotation meanwhile and starts it again; the scene follows
    // once what is pending has run.
    bool liefWaehrendDesWechsels = true;
    // This replaces the counting service of the fixture and records whether the rotation is
    // running at the moment of drawing. TearDown puts the table back.
    Dienste().ZeichneRaummodul = [&] { liefWaehrendDesWechsels = Graphik->Animator->isActive(); };
    Seite(raFolgen);
    EXPECT_TRUE(Graphik->Animator->isActive());
    QApplication::processEvents();
    EXPECT_TRUE(liefWaehrendDesWechsels);
    EXPECT_EQ(Plot3dSpeicher2.reserv[0], raFolgen);
    EXPECT_EQ(Raumartseiten(*Graphik)->currentIndex(), raFolgen);
    // isVisibleTo tells whether the page would show if the window were open, so the floating
    // window need not be visible.
    EXPECT_TRUE(GleiRot->TabControl[2]->isVisibleTo(GleiRot));
    EXPECT_FALSE(GleiRot->TabControl[0]->isVisibleTo(GleiRot));
    Graphik->Animator->stop();
}

TEST_F(RaumEingabe, ExampleShowStepShowsThePresetsPageOutsideThePanel)
{
    Seite(raParameter);
    Form1->AntwortJa = true;
    // Stepping on from 40 reaches preset 41, an attractor. The panel was on the curve page, so the
    // page, both window titles and the status text all have to change.
    Graphik->merktagRot = 40;
    // The caption belongs to the second record of the pair: its text is in Zustand and its switch
    // in checked. In the first record Zustand holds the y term instead.
    const TFunktionSpeicher &beschriftung = Raumfunktionen[RaumRecordIndex(raAttraktoren) + 1];
    Graphik->EditBeschrift3D->setText(QStringLiteral("vorher"));
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    ASSERT_EQ(Graphik->merktagRot, 41);
    EXPECT_EQ(Graphik->EditBeschrift3D->text(), beschriftung.Zustand);
    EXPECT_EQ(Graphik->CheckBoxBeschriftRot3D->isChecked(), beschriftung.checked);
    for (int art = 0; art < 4; ++art) {
        EXPECT_EQ(GleiRot->TabControl[std::size_t(art)]->isVisibleTo(GleiRot), art == raAttraktoren) << art;
        EXPECT_EQ(FarbRot->TabControl[std::size_t(art)]->isVisibleTo(FarbRot), art == raAttraktoren) << art;
    }
    EXPECT_EQ(GleiRot->windowTitle(), Sprachtext(1283));
    EXPECT_EQ(FarbRot->windowTitle(), Sprachtext(996) + QStringLiteral(" - ") + Sprachtext(1283));
    EXPECT_TRUE(GibStatusfeld(Form1->StatusBar1, 0).endsWith(Sprachtext(1283))) << GibStatusfeld(Form1->StatusBar1, 0).toStdString();
    Graphik->Animator->stop();
}

TEST_F(RaumEingabe, FloatingEquationWindowPassesItsWholeGroupOn)
{
    Seite(raAttraktoren);
    {
        // Texts that only the floating window shows.
        const bool vorher = Form1->wechsel;
        // With this flag set the two texts stay in the floating window, so it now differs from the
        // panel in fields of the curve and surface kinds.
        Form1->wechsel = true;
        GleiRot->Feld("Editk11")->setText(QStringLiteral("7"));
        GleiRot->Feld("Editk74")->setText(QStringLiteral("3"));
        Form1->wechsel = vorher;
    }
    szenen = 0;
    // A single edit sends the whole group, so the two earlier texts arrive as well, although they
    // belong to other kinds. The panel corrects the separator, and "27,5" then returns to the
    // floating window.
    GleiRot->Feld("EditK2")->setText(QStringLiteral("27.5"));
    EXPECT_EQ(Feld("EditK2")->text(), QStringLiteral("27,5"));
    EXPECT_EQ(R(3).bvon, 27.5);
    EXPECT_EQ(GleiRot->Feld("EditK2")->text(), QStringLiteral("27,5"));
    // Several fields change at once and each may cause a drawing, so only a lower bound is
    // certain.
    EXPECT_GE(szenen, 1);
    EXPECT_EQ(Feld("Editk11")->text(), QStringLiteral("7"));
    EXPECT_EQ(R(0).avon, 7);
    EXPECT_EQ(Feld("Editk74")->text(), QStringLiteral("3"));
    EXPECT_EQ(R(1).cstep, 3);
}

TEST_F(RaumEingabe, FloatingColourRadiosForwardUnlessGuardedAndFollowTheMainWindow)
{
    E().Farbseiten[2].modus[0]->setChecked(true);
    // Under the guard the floating radio changes only its own window: the plane box appears there
    // while the panel stays on single colour.
    Form1->beispielmode = true;
    FarbRot->Farbseiten[2].modus[2]->setChecked(true);
    Form1->beispielmode = false;
    EXPECT_TRUE(E().Farbseiten[2].modus[0]->isChecked());
    EXPECT_FALSE(FarbRot->Farbseiten[2].ebeneBox->isHidden());

    E().Farbseiten[3].modus[0]->setChecked(true);
    FarbRot->Farbseiten[3].anzahl[1]->setChecked(true);
    EXPECT_TRUE(E().Farbseiten[3].anzahl[1]->isChecked());
    EXPECT_EQ(R(3, 1).id, 1); // single colour still checked on that page

    // This change starts in the panel, and uebertrageForm1 then brings the floating window up to
    // date.
    E().Farbseiten[0].modus[2]->setChecked(true);
    FarbRot->uebertrageForm1();
    EXPECT_TRUE(FarbRot->Farbseiten[0].modus[2]->isChecked());
    EXPECT_FALSE(FarbRot->Farbseiten[0].ebeneBox->isHidden());
    // In the floating window the colour box gives way to the plane box: 155 wide beside it and 235
    // with a single colour. The box in the panel keeps its width instead.
    EXPECT_EQ(FarbRot->Farbseiten[0].farbBox->width(), 155);
    FarbRot->Farbseiten[0].modus[0]->setChecked(true);
    EXPECT_EQ(FarbRot->Farbseiten[0].farbBox->width(), 235);
}

TEST_F(RaumEingabe, LineOptionsStoreForTheShownKindAndKeepTheGraphWindowTwin)
{
    Seite(raOberflaechen);
    E().CheckFein[1]->setChecked(true);
    EXPECT_TRUE(R(1).checked);
    ErzeugeRaumartseiten(*Graphik);
    auto *zwilling = Graphik->findChild<QCheckBox *>(QStringLiteral("CheckPunkte2"));
    ASSERT_NE(zwilling, nullptr);
    zwilling->click();
    EXPECT_TRUE(E().CheckPunkte[1]->isChecked());
    EXPECT_EQ(R(1).Staerke, 1);
    // While this flag is set the option reaches its twin in the graph window but not the record,
    // which therefore keeps true.
    Graphik->resetmode3D2 = true;
    E().CheckFein[1]->setChecked(false);
    Graphik->resetmode3D2 = false;
    EXPECT_TRUE(R(1).checked);
    EXPECT_FALSE(Graphik->findChild<QCheckBox *>(QStringLiteral("Checkfein4_2"))->isChecked());
}

// Loading examples: the confirmation, the drawing area and the rotation.
class RaumBeispielwahl : public RaumEingabe
{
protected:
    void SetUp() override
    {
        RaumEingabe::SetUp();
        // The question is a global function object. It is saved here and put back in TearDown
        // before the base class runs, because the replacement captures this fixture.
        frage = FrageBestaetigung;
        FrageBestaetigung = [this](const QString &) { ++fragen; return antwort; };
    }
    void TearDown() override
    {
        FrageBestaetigung = frage;
        RaumEingabe::TearDown();
    }
    std::function<int(const QString &)> frage;
    int fragen = 0;
    // The default answer is no, so a test that wants an example loaded after a question has to set
    // ModalJa itself.
    int antwort = ModalNein;
};

TEST_F(RaumBeispielwahl, EllipsoidButtonLoadsSixteenAndRotationRunsAgainAfterwards)
{
    Graphik->findChild<QAbstractButton *>(QStringLiteral("Rot3DB2"))->setChecked(true);
    Graphik->merktagRot = 5;
    // Starts as true so that the later check for false also proves that the transfer was called at
    // all.
    bool drehteBeimLaden = true;
    // Wraps the installed transfer to look at the timer in the middle of loading; `alt` is
    // captured before the assignment and still does the real work.
    Dienste().uebertragePlot3dSpeicher2 = [&, alt = Dienste().uebertragePlot3dSpeicher2] {
        drehteBeimLaden = Graphik->Animator->isActive();
        alt();
    };
    Graphik->ComboBox1->setCurrentIndex(6);
    Graphik->ComboBox2->setCurrentIndex(10);
    const QSize groesse = Graphik->size();
    In<QToolButton>(E().PageControl1, "SpeedButton42")->click();
    EXPECT_FALSE(drehteBeimLaden);
    EXPECT_TRUE(Graphik->Animator->isActive());
    EXPECT_EQ(Plot3dSpeicher2.reserv[0], raOberflaechen);
    EXPECT_EQ(E().PageControl1->currentIndex(), raOberflaechen);
    // The table counts from 0, so preset 16 is entry 15. The button leaves merktagRot at 5 and
    // asks nothing, unlike the menu entry in the next test.
    EXPECT_EQ(R(1).Gleichung, QString::fromUtf8(Raumbeispieldaten[15].x));
    EXPECT_EQ(Graphik->merktagRot, 5);
    EXPECT_EQ(fragen, 0);
    EXPECT_EQ(Graphik->size(), groesse);
    EXPECT_FALSE(Form1->beispiel3dmode);
    Graphik->Animator->stop();
}

TEST_F(RaumBeispielwahl, MenuEntryAsksSwitchesModuleAndRemembersItsNumber)
{
    {
        // Both windows are put on another module's tab without signals, so that the menu entry
        // itself has to perform the module change.
        const QSignalBlocker stumm1(Form1->TabSet1), stumm2(Graphik->TabSet1);
        Form1->TabSet1->setCurrentIndex(0);
        Graphik->TabSet1->setCurrentIndex(0);
    }
    auto *o51 = Form1->findChild<QAction *>(QStringLiteral("o51"));
    ASSERT_NE(o51, nullptr);
    // The menu entry carries its preset number as its tool tip; the same 18 appears later in
    // merktagRot.
    EXPECT_EQ(o51->toolTip(), QStringLiteral("18"));
    // The entries are reached from the example menu's group "Parameter, Attraktoren ...".
    auto *pa1 = Form1->findChild<QAction *>(QStringLiteral("pa1"));
    ASSERT_TRUE(pa1 && pa1->menu());
    EXPECT_TRUE(Form1->findChild<QMenu *>(QStringLiteral("PopupMenu2"))->actions().contains(pa1));
    EXPECT_TRUE(o51->isVisible());
    const auto vorher = std::make_unique<TDokument>(Dokument); // too large for the stack
    // The prepared answer is still no: the question is asked once, and neither the tab nor any
    // part of the document may change.
    o51->trigger();
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 0);
    EXPECT_TRUE(Dokument == *vorher);

    antwort = ModalJa;
    o51->trigger();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 1);
    EXPECT_EQ(Graphik->merktagRot, 18);
    EXPECT_EQ(R(1).Gleichung, QString::fromUtf8(Raumbeispieldaten[17].x));
    EXPECT_EQ(E().PageControl1->currentIndex(), raOberflaechen);
    EXPECT_EQ(Feld("EditXStr4")->text(), R(1).Gleichung);
    Form1->AntwortJa = false;
}

TEST_F(RaumBeispielwahl, HelpAndGalleryButtonsOpenTheirPagesAndKeepTheirHints)
{
    // Text 521 is the base of the addresses for both buttons. It and the opener are put back
    // before the ASSERT, which leaves the test at once when it fails.
    const QString basis = Sprachtexte[521];
    Sprachtexte[521] = QStringLiteral("https://hilfe.example/tutorial");
    QStringList geoeffnet;
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet << url.toString(); });
    Seite(raFolgen);
    auto *hilfe = In<QPushButton>(E().PageControl1, "webhilfe3");
    hilfe->click();
    auto *galerie = In<QToolButton>(E().PageControl1, "SpeedButton255");
    galerie->click();
    SetzeAdressOeffner({});
    Sprachtexte[521] = basis;
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_EQ(geoeffnet[0], QStringLiteral("https://hilfe.example/tutorial/Rot3.html"));
    EXPECT_TRUE(hilfe->toolTip().isEmpty());
    EXPECT_EQ(geoeffnet[1], QStringLiteral("https://hilfe.example/tutorial/galerie11.html#Oberflaechen"));
    // The gallery button's hint is made of two table texts, while the help button must end up with
    // none after its click.
    EXPECT_EQ(galerie->toolTip(), Sprachtext(526) + QLatin1Char(' ') + Sprachtext(1306));
}

TEST_F(RaumEingabe, FloatingWindowsAreFixedToolWindowsShownBesideTheKindPages)
{
    EXPECT_TRUE(GleiRot->windowFlags() & Qt::Tool);
    EXPECT_TRUE(FarbRot->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(GleiRot->size(), QSize(685, 126));
    EXPECT_EQ(FarbRot->size(), QSize(358, 103));
    EXPECT_EQ(FarbRot->Farbseiten[1].zellen[2]->cursor().shape(), Qt::PointingHandCursor);
    ErzeugeRaumartseiten(*Graphik);
    // The graph window's kind pages lead the main window's page control.
    Raumartseiten(*Graphik)->setCurrentIndex(raAttraktoren);
    EXPECT_EQ(E().PageControl1->currentIndex(), raAttraktoren);
    EXPECT_EQ(Plot3dSpeicher2.reserv[0], raAttraktoren);
    // The same call opens the colour window and, when repeated, closes it. On opening, the window
    // must already show the page and title of the kind chosen just before.
    SpeedButton53Click(*Graphik);
    EXPECT_TRUE(FarbRot->isVisible());
    EXPECT_EQ(FarbRot->windowTitle(), Sprachtext(996) + QStringLiteral(" - ") + Sprachtext(1283));
    EXPECT_TRUE(FarbRot->TabControl[3]->isVisibleTo(FarbRot));
    SpeedButton53Click(*Graphik);
    EXPECT_FALSE(FarbRot->isVisible());
}

} // namespace
