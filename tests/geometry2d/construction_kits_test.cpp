// The two construction kits as windows: chosen as tools of the graph window or from the
// geometry panel, their status line and traffic light, the typed values, and "Ablegen",
// which lays the figure down in the triangle or quadrilateral dialog.
#include "tool_fixture.h"
#include "support/control_look.h"
#include "windows/interface_scale.h"

#include "geometry2d/geometry_panel.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/quadrilateral_kit.h"
#include "geometry2d/triangle_dialog.h"
#include "geometry2d/triangle_kit.h"
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "shell/form_labelling.h"
#include "shell/services.h"
#include "shell/settings_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

// Drives the two kits through their real widgets, with no mocks for the solver. A test picks parts
// or a shape and types values; the kit answers at once by solving, writing corners and an outcome
// code into the global Flagge, and setting its status line and lamp. Clicking BitBtn1 then copies
// the figure into a record of Vielecke and turns to it in the triangle or quadrilateral dialog.
// Flagge, Vielecke, Graphik, Einstellungen and the interface language lie outside the fixture, so
// tests that change the language or the scale switch them back at their end.
class Baukasten : public WerkzeugTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the steps below already use Form1 and the global
        // services.
        WerkzeugTest::SetUp();
        // The factories hand back a more general pointer. The static_cast is unchecked, so factory
        // and member type must be kept in step by hand.
        dreieckDlg.reset(static_cast<TDreieckDlg *>(ErzeugeDreieckDlg()));
        viereckDlg.reset(static_cast<TViereckDlg *>(ErzeugeViereckDlg()));
        dreieck.reset(static_cast<TDreiecksbaukastenDlg *>(ErzeugeDreiecksbaukastenDlg()));
        viereck.reset(static_cast<TVierecksbaukastenDlg *>(ErzeugeVierecksbaukastenDlg()));
        // The kits and dialogs are registered by name with raw pointers; ownership stays with the
        // unique_ptr members, and TearDown has to take the names back.
        MeldeFormularAn(QStringLiteral("DreieckDlg"), dreieckDlg.get());
        MeldeFormularAn(QStringLiteral("ViereckDlg"), viereckDlg.get());
        MeldeFormularAn(QStringLiteral("DreiecksbaukastenDlg"), dreieck.get());
        MeldeFormularAn(QStringLiteral("VierecksbaukastenDlg"), viereck.get());
        dreieckDlg->Speedbutton100Click();
        viereckDlg->Speedbutton100Click();
        // Form1 may already hold the panel from an earlier test; a second one would give duplicate
        // object names, and lookups by name could find the wrong widget.
        if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
            ErzeugeGeometriepanel(*Form1);
        // The panel shows its kit buttons in plane geometry but not in 3D geometry, so the tests
        // start from this module.
        Modul(mGeometrie);
    }
    void TearDown() override
    {
        dreieck->hide();
        viereck->hide();
        // The names are withdrawn before the windows are destroyed; in the other order the
        // registry would for a while hold dangling pointers.
        for (const char *name : {"DreieckDlg", "ViereckDlg", "DreiecksbaukastenDlg", "VierecksbaukastenDlg"})
            MeldeFormularAn(QLatin1String(name), nullptr);
        // Destroyed in the reverse order of creation, the kits before the dialogs they lay figures
        // down in, and all of them before the base fixture is torn down.
        viereck.reset();
        dreieck.reset();
        viereckDlg.reset();
        dreieckDlg.reset();
        WerkzeugTest::TearDown();
    }

    // Rows of the triangle kit: parts and typed values.
    void Zeilen(std::array<int, 3> teile, std::array<const char *, 3> werte)
    {
        const std::array<QComboBox *, 3> listen = {dreieck->ComboBox1, dreieck->ComboBox2, dreieck->ComboBox3};
        const std::array<QLineEdit *, 3> edits = {dreieck->Edit1, dreieck->Edit2, dreieck->Edit3};
        // The part is set before its value, row by row, so the kit passes through mixed states on
        // the way, such as a new part beside an old value. Only the state after the last row
        // counts for the caller. Part indices 0, 1, 2 are the sides a, b, c and 3, 4, 5 the angles
        // alpha, beta, gamma.
        for (std::size_t r = 0; r < 3; ++r) {
            listen[r]->setCurrentIndex(teile[r]);
            Ersetze(edits[r], QString::fromUtf8(werte[r]));
        }
    }
    // Reads the colour from the label's palette and not from rendered pixels, so it works without
    // painting.
    static TColor Hintergrund(QLabel *label) { return QColorToColor(label->palette().color(QPalette::Window)); }

    std::unique_ptr<TDreieckDlg> dreieckDlg;
    std::unique_ptr<TViereckDlg> viereckDlg;
    std::unique_ptr<TDreiecksbaukastenDlg> dreieck;
    std::unique_ptr<TVierecksbaukastenDlg> viereck;
    // The language switch labels the kits through the labelling's service.
    const TDienstErsatz<void()> beschriftung{&TDienste::beschriften, beschriften};
};

TEST_F(Baukasten, ChoosingTheToolShowsTheKitBesideTheConstructionButtonWithItsTriangleSolved)
{
    // Clears what earlier steps left in Flagge, so that the solved triangle checked below can only
    // come from choosing the tool.
    Flagge = TFlagge();
    TracebuttonClick(G<QAction>("Dreieckbauk1"));
    EXPECT_EQ(Modusnummer, 3200);
    ASSERT_TRUE(dreieck->isVisible());
    auto *knopf = G<QWidget>("KonstruktButton");
    ASSERT_TRUE(knopf);
    // The kit's top left corner belongs at the button's top right corner. pos() of a window is in
    // screen coordinates, hence mapToGlobal.
    EXPECT_EQ(dreieck->pos(), knopf->mapToGlobal(QPoint(knopf->width(), 0)));
    // The solver ran before the first preview tick: the 3-4-5 triangle.
    EXPECT_EQ(Flagge.dreieckOK, 1);
    EXPECT_DOUBLE_EQ(Flagge.x5, 5);
    // A is the origin and B = (5, 0). C follows from b = 4 and a = 3: x = (16 + 25 - 9) / 10 = 3.2
    // and y = sqrt(16 - 10.24) = 2.4.
    EXPECT_DOUBLE_EQ(Flagge.x6, 3.2);
    EXPECT_DOUBLE_EQ(Flagge.y6, 2.4);
    EXPECT_EQ(dreieck->Ampelstand(), 3);
    EXPECT_TRUE(Unten(F("DreiecksbaukastenButton")));

    // Another kit: this one hides, the other shows with its square.
    TracebuttonClick(G<QAction>("Viereckbauk1"));
    EXPECT_EQ(Modusnummer, 3300);
    EXPECT_FALSE(dreieck->isVisible());
    EXPECT_TRUE(viereck->isVisible());
    EXPECT_EQ(Flagge.viereckOK, 1);
    // The square has side 3: C has x = 3, and D, straight above A, has y = 3.
    EXPECT_DOUBLE_EQ(Flagge.x6, 3);
    EXPECT_DOUBLE_EQ(Flagge.y7, 3);

    // Closing the kit ends the tool.
    viereck->close();
    // Mode 1 is the state without a kit tool; the origin button goes down in place of the kit's
    // button.
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_TRUE(Unten(G("UrsprungButton")));
    EXPECT_FALSE(Unten(F("VierecksbaukastenButton")));
}

TEST_F(Baukasten, StatusLineAndTrafficLightTellTheOutcome)
{
    struct TFall
    {
        std::array<int, 3> teile;
        // Kept as text, since one case types a letter where a number belongs.
        std::array<const char *, 3> werte;
        // Fragments that must all occur in the status line; line breaks and padding between them
        // are not compared.
        QStringList texte;
        TColor farbe;
        int lampe;
    };
    // TColor keeps red in the lowest byte: 0x9CEBFE is red FE, green EB, blue 9C, a yellow.
    const TColor gruen = 0xC8FFE6, gelb = 0x9CEBFE, rosa = 0xC8E6FF;
    // The cases with parts 0, 1, 4 give a, b and beta, the angle opposite b. With a = 1, b = 4 the
    // side b is the longer one and the triangle is unique. With a = 3, b = 2, beta = 30 the height
    // a * sin(beta) = 1.5 is below b and b is below a, so two triangles fit. With a = 3, b = 1,
    // beta = 60 the height 2.6 exceeds b and none fits. The sides 1, 2, 3 fail because 1 + 2 only
    // equals 3.
    const TFall faelle[] = {
        {{0, 1, 2}, {"3", "4", "5"}, {"Kongruenzsatz", "SSS"}, gruen, 3},
        {{0, 1, 5}, {"3", "4", "90"}, {"Kongruenzsatz", "SWS"}, gruen, 3},
        {{2, 3, 4}, {"5", "30", "60"}, {"Kongruenzsatz", "WSW (WWS, SWW)"}, gruen, 3},
        {{0, 1, 4}, {"1", "4", "30"}, {"Kongruenzsatz", "SsW"}, gruen, 3},
        {{0, 1, 4}, {"3", "2", "30"}, {"Nicht: Kongruenzsatz", "SsW"}, gelb, 2},
        {{0, 1, 4}, {"3", "1", "60"}, {" Fehler! "}, rosa, 1},
        {{0, 0, 2}, {"3", "4", "5"}, {" Wiederholung! "}, rosa, 1},
        {{3, 4, 5}, {"50", "60", "70"}, {" 3 Winkel! "}, rosa, 1},
        {{0, 1, 2}, {"1", "2", "3"}, {" Dreiecksungleichung! "}, rosa, 1},
        {{0, 1, 5}, {"3", "4", "200"}, {" Fehler! "}, rosa, 1},
        {{0, 1, 2}, {"3", "x", "5"}, {" Fehler! "}, rosa, 1},
    };
    Einstellungen.GeometrieEinfach = false; // variant II names the theorem
    dreieck->show();
    // One kit serves all cases in turn, so a case also checks that nothing of the previous outcome
    // sticks, such as a red lamp or an old text.
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.texte.join(QLatin1Char('/')).toStdString());
        Zeilen(fall.teile, fall.werte);
        for (const QString &text : fall.texte)
            EXPECT_TRUE(dreieck->StatusLabel->text().contains(text)) << dreieck->StatusLabel->text().toStdString();
        EXPECT_EQ(Hintergrund(dreieck->StatusLabel), fall.farbe);
        EXPECT_EQ(dreieck->Ampelstand(), fall.lampe);
        // Lamp and outcome code are numbered differently: green 3 goes with code 1, yellow 2 with
        // code 2 and red 1 with code 0. The code equals the number of triangles found.
        EXPECT_EQ(Flagge.dreieckOK, fall.lampe == 3 ? 1 : fall.lampe == 2 ? 2 : 0);
    }
    // "SsW" never reads "Nicht" when the triangle is unique.
    Zeilen({0, 1, 4}, {"2", "1", "30"});
    EXPECT_FALSE(dreieck->StatusLabel->text().contains(QStringLiteral("Nicht")));
    EXPECT_EQ(dreieck->Ampelstand(), 3);
    EXPECT_EQ(Flagge.dreieckOK, 1);
}

TEST_F(Baukasten, GeometryOneNamesATriangleInsteadOfTheTheorem)
{
    // The setting is read when the kit solves, not when it is built, so switching it here and
    // again below works on the same window.
    Einstellungen.GeometrieEinfach = true;
    dreieck->show();
    Zeilen({0, 1, 5}, {"3", "4", "90"});
    EXPECT_EQ(dreieck->StatusLabel->text(), QStringLiteral(" Dreieck OK "));
    // Two triangles are named as such in either variant.
    Zeilen({0, 1, 4}, {"3", "2", "30"});
    EXPECT_TRUE(dreieck->StatusLabel->text().contains(QStringLiteral("Nicht")));
    // The label does not change by itself here; the values are entered again so that the kit
    // composes the text under the new setting.
    Einstellungen.GeometrieEinfach = false;
    Zeilen({0, 1, 5}, {"3", "4", "90"});
    EXPECT_EQ(dreieck->StatusLabel->text(), QStringLiteral(" Kongruenzsatz \n SWS "));
}

TEST_F(Baukasten, TypedValuesTakeTheSeparatorAndAColourThatIsOnlyAHint)
{
    dreieck->show();
    Zeilen({0, 1, 5}, {"3", "4", "90"});
    Ersetze(dreieck->Edit1, QStringLiteral("1.5"));
    // The edit itself rewrites the typed point to the comma in use, and the value is then read
    // from the corrected text.
    EXPECT_EQ(dreieck->Edit1->text(), QStringLiteral("1,5"));
    EXPECT_EQ(GibHintergrund(dreieck->Edit1), kKoordinateLesbar);
    EXPECT_DOUBLE_EQ(Flagge.a, 1.5);
    // A side of -2 is pink, and still used: the sides form no triangle.
    Zeilen({0, 1, 2}, {"-2", "4", "5"});
    EXPECT_EQ(GibHintergrund(dreieck->Edit1), kKoordinateUnlesbar);
    // The colour does not hold the value back: -2 reaches the solver, and -2 + 4 < 5 breaks the
    // triangle inequality.
    EXPECT_DOUBLE_EQ(Flagge.a, -2);
    EXPECT_TRUE(dreieck->StatusLabel->text().contains(QStringLiteral("Dreiecksungleichung!")));
    // An angle of 180 is pink in an angle row, a side of 180 is not.
    Zeilen({0, 1, 5}, {"3", "4", "180"});
    EXPECT_EQ(GibHintergrund(dreieck->Edit3), kKoordinateUnlesbar);
    // The part is changed before the value, since the same text is judged by different limits as
    // an angle and as a side.
    dreieck->ComboBox3->setCurrentIndex(2);
    Ersetze(dreieck->Edit3, QStringLiteral("6"));
    EXPECT_EQ(GibHintergrund(dreieck->Edit3), kKoordinateLesbar);
    // The unit beside a value follows its part.
    EXPECT_EQ(dreieck->Label9->text(), Graphik->cm1->text());
    dreieck->ComboBox3->setCurrentIndex(5);
    EXPECT_EQ(dreieck->Label9->text(), QStringLiteral("°"));
}

TEST_F(Baukasten, ValuesTypedBeforeALanguageSwitchStillCount)
{
    dreieck->show();
    viereck->show();
    Zeilen({0, 1, 2}, {"3,5", "4", "5"});
    Ersetze(viereck->Edit1, QStringLiteral("2,5"));
    // From here on the separator is a point, while "3,5" and "2,5" were typed with a comma. Both
    // notations have to be read in the same run: a = 3.5 from the old text, b = 4.5 from the new.
    Form1->english1Click(Form1);
    Ersetze(dreieck->Edit2, QStringLiteral("4.5"));
    EXPECT_DOUBLE_EQ(Flagge.a, 3.5);
    EXPECT_DOUBLE_EQ(Flagge.b, 4.5);
    EXPECT_EQ(dreieck->Ampelstand(), 3);
    // Changing the shape forces a new run that reads Edit1 again; B at x = 2.5 proves that the old
    // text was understood.
    viereck->w->setCurrentIndex(Rechteck);
    EXPECT_EQ(Flagge.viereckOK, 1);
    EXPECT_DOUBLE_EQ(Flagge.x5, 2.5);
    // Other tests compare German captions and texts with a comma, so German has to be restored.
    Form1->deutsch1Click(Form1);
}

TEST_F(Baukasten, APlacingPointThatIsNoNumberIsOneAndStartsNoRun)
{
    dreieck->show();
    Ersetze(dreieck->Edit8, QStringLiteral("2.5"));
    EXPECT_EQ(dreieck->Edit8->text(), QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(dreieck->xDreieck, 2.5);
    // A marker value. Edit1 holds something else, so a solver run would overwrite it; if 42
    // survives, typing the placing point did not solve the triangle.
    Flagge.a = 42;
    Ersetze(dreieck->Edit8, QStringLiteral("zwei"));
    // An unreadable coordinate falls back to 1 instead of keeping the previous 2.5.
    EXPECT_DOUBLE_EQ(dreieck->xDreieck, 1);
    EXPECT_EQ(GibHintergrund(dreieck->Edit8), kKoordinateUnlesbar);
    Ersetze(dreieck->Edit9, QStringLiteral("-3"));
    EXPECT_DOUBLE_EQ(dreieck->yDreieck, -3);
    EXPECT_EQ(Flagge.a, 42) << "the triangle is not solved again";
}

TEST_F(Baukasten, AblegenLaysTheTriangleDownInTheNextFreeRecordAndShowsIt)
{
    TracebuttonClick(G<QAction>("Dreieckbauk1"));
    Ersetze(dreieck->Edit8, QStringLiteral("2"));
    Ersetze(dreieck->Edit9, QStringLiteral("3"));
    // A text in the first corner is enough to make record 40 count as taken, even though its
    // VieleckS entry is not set here. The kit must therefore go on to 41.
    Vielecke[40].Punkt[1].xStr = QStringLiteral("9"); // a triangle typed into the dialog
    dreieck->BitBtn1->click();
    const TVieleck &r = Vielecke[41];
    EXPECT_EQ(r.Punkt[1].xStr, QStringLiteral("2"));
    EXPECT_EQ(r.Punkt[1].yStr, QStringLiteral("3"));
    // The solved corners are shifted by the placing point (2, 3): B = (5 + 2, 0 + 3) and C = (3.2
    // + 2, 2.4 + 3).
    EXPECT_EQ(r.Punkt[2].xStr, QStringLiteral("7"));
    EXPECT_EQ(r.Punkt[2].yStr, QStringLiteral("3"));
    EXPECT_EQ(r.Punkt[3].xStr, QStringLiteral("5,2"));
    EXPECT_EQ(r.Punkt[3].yStr, QStringLiteral("5,4"));
    EXPECT_EQ(r.Punkt[1].Text, QStringLiteral("A")) << "\"Foto mit\" keeps the names";
    EXPECT_EQ(Graphik->VieleckS[41], 1);
    // tsIndex counts the triangle records from 1, with 40 as the first, so record 41 is 2; the tab
    // index counts from 0 and is 1.
    EXPECT_EQ(dreieckDlg->tsIndex, 2);
    EXPECT_EQ(dreieckDlg->TabControl1->currentIndex(), 1);
    EXPECT_TRUE(dreieckDlg->geklickt);

    // Both triangles of an ambiguous case, each into the next free record, without names.
    G<QCheckBox>("CheckBox2")->setChecked(false);
    Zeilen({0, 1, 4}, {"3", "2", "30"});
    dreieck->BitBtn1->click();
    for (int k : {42, 43}) {
        EXPECT_TRUE(Vielecke[k].Punkt[1].Text.isEmpty()) << k;
        EXPECT_EQ(Vielecke[k].Punkt[1].fuell, 0) << k;
        EXPECT_TRUE(Vielecke[k].Winkel[1].Text.isEmpty()) << k;
        EXPECT_TRUE(Vielecke[k].Beschriftung[1].isEmpty()) << k;
        EXPECT_TRUE(Vielecke[k].Beschrift.isEmpty()) << k;
    }
    // a = 3, b = 2, beta = 30: as the preview shows, the second triangle shares B and C with the
    // first, which has A at the typed point.
    EXPECT_EQ(Vielecke[42].Punkt[1].xStr + QLatin1Char('|') + Vielecke[42].Punkt[1].yStr, QStringLiteral("2|3"));
    // The first triangle is the one with the longer side c = 3 * cos(30°) + sqrt(4 - 2.25) =
    // 3.921. Its C lies 1.323 to the right of A, which gives 2 + 1.323 = 3.323.
    EXPECT_EQ(Vielecke[42].Punkt[3].xStr, QStringLiteral("3,323"));
    for (int e : {2, 3}) {
        EXPECT_EQ(Vielecke[43].Punkt[e].xStr, Vielecke[42].Punkt[e].xStr) << e;
        EXPECT_EQ(Vielecke[43].Punkt[e].yStr, Vielecke[42].Punkt[e].yStr) << e;
    }
    // In the second triangle c is only 2.598 - 1.323 = 1.275. As B stays where it is, A has to
    // move right by 2.646, away from the typed point.
    EXPECT_NE(Vielecke[43].Punkt[1].xStr, QStringLiteral("2"));
    EXPECT_EQ(dreieckDlg->tsIndex, 4) << "the dialog ends on the second triangle";

    // With every record taken the last one is overwritten; without a triangle nothing is.
    for (int k = 40; k <= 49; ++k)
        Graphik->VieleckS[std::size_t(k)] = 1;
    Zeilen({0, 1, 2}, {"3", "4", "5"});
    dreieck->BitBtn1->click();
    // Record 49 is the last of the triangle records 40 to 49. A is still placed at (2, 3) and c is
    // 5, so a B at x = 7 shows that 49 was written.
    EXPECT_EQ(Vielecke[49].Punkt[2].xStr, QStringLiteral("7"));
    Zeilen({0, 1, 2}, {"1", "2", "3"});
    // Emptied after the invalid values were entered and before the click, so that a write by the
    // click would show up here.
    Vielecke[49].Punkt[2].xStr.clear();
    dreieck->BitBtn1->click();
    EXPECT_TRUE(Vielecke[49].Punkt[2].xStr.isEmpty());
}

TEST_F(Baukasten, TheQuadrilateralKitShowsTheMeasuresOfItsShape)
{
    // isVisible() is false for the children of a hidden window, so the kit has to be shown before
    // its edits are checked.
    viereck->show();
    // The position in this array is the measure's number as MasseDerForm lists it; the order must
    // match that numbering.
    const std::array<QLineEdit *, Viereckmasse> edits = {viereck->Edit1, viereck->Edit2, viereck->Edit3, viereck->Edit4,
                                                         viereck->Edit5, viereck->Edit6, viereck->Edit7};
    for (int form = 0; form < Viereckformen; ++form) {
        SCOPED_TRACE(form);
        viereck->w->setCurrentIndex(form);
        const auto masse = MasseDerForm(form);
        for (int m = 0; m < Viereckmasse; ++m)
            EXPECT_EQ(edits[std::size_t(m)]->isVisible(), std::find(masse.begin(), masse.end(), m) != masse.end())
                << "measure " << m;
        EXPECT_EQ(viereck->CheckBox1->isVisible(), form == Trapez);
    }
}

// In both languages, every outcome and every shape: no control on another, none outside its
// kit, no caption cut.
TEST_F(Baukasten, BothKitsShowEveryCaptionWholeInBothLanguages)
{
    dreieck->show();
    viereck->show();
    // Findings are gathered over all languages and shapes and reported together at the end, so one
    // run shows the whole list and not just the first clash.
    QStringList fehler;
    // Looks at direct children only, because geometry() is relative to the parent and can be
    // compared with the window's rect() only at that level.
    const auto liegtDrin = [&fehler](QWidget *fenster, const QString &wo) {
        for (QWidget *w : fenster->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !fenster->rect().contains(w->geometry()))
                fehler << wo + QStringLiteral(": outside ") + w->objectName();
    };
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        // With a, b and beta these rows produce the three outcomes and so the differing status
        // texts: 1.5 < 2 < 3 gives two triangles, 1.5 > 1 gives none, and b = 2 > a = 1 gives
        // exactly one.
        for (const auto &zeilen : {std::array<const char *, 3>{"3", "2", "30"}, {"3", "1", "30"}, {"1", "2", "80"}}) {
            Zeilen({0, 1, 4}, zeilen);
            const QString wo = QStringLiteral("language %1, triangle kit, a = %2").arg(sprache).arg(QLatin1String(zeilen[0]));
            PruefeFenster(dreieck.get(), wo, fehler);
            liegtDrin(dreieck.get(), wo);
        }
        for (int form = 0; form < Viereckformen; ++form) {
            viereck->w->setCurrentIndex(form);
            const QString wo = QStringLiteral("language %1, shape %2").arg(sprache).arg(form);
            PruefeFenster(viereck.get(), wo, fehler);
            liegtDrin(viereck.get(), wo);
        }
    }
    Form1->deutsch1Click(Form1);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The placing row reads "bei A(" (or "at A("): "A(" starts 4 pixels behind the text of "bei",
// and the row's labels and edits follow without overlapping, in both kits and both languages.
TEST_F(Baukasten, PlacingRowKeepsAGapBetweenBeiAndTheCorner)
{
    dreieck->show();
    viereck->show();
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        // Lets pending events, such as posted layout requests, take effect before positions are
        // measured.
        QCoreApplication::processEvents();
        for (TBaukastenDlg *kit : {static_cast<TBaukastenDlg *>(dreieck.get()), static_cast<TBaukastenDlg *>(viereck.get())}) {
            SCOPED_TRACE(kit->objectName().toStdString() + (sprache ? " English" : " German"));
            const QLabel *bei = kit->Label16, *a = kit->Label15;
            EXPECT_EQ(bei->text(), sprache ? QStringLiteral("at") : QStringLiteral("bei"));
            const int text = bei->fontMetrics().horizontalAdvance(bei->text());
            // The gap is measured from the end of the text and not from the label's edge, so a
            // label wider than its caption does not hide a wrong position.
            EXPECT_EQ(a->x(), bei->x() + text + 4);
            EXPECT_GE(bei->width(), text);
            EXPECT_GE(a->width(), a->fontMetrics().horizontalAdvance(a->text()));
            const QWidget *reihe[] = {kit->Label16, kit->Label15, kit->Edit8, kit->Label13, kit->Edit9, kit->Label14};
            for (std::size_t i = 1; i < std::size(reihe); ++i)
                EXPECT_GT(reihe[i]->x(), reihe[i - 1]->geometry().right()) << reihe[i]->objectName().toStdString();
        }
    }
    Form1->deutsch1Click(Form1);
    // At 125 % "bei" shows in the size of "A(".
    Vergroessere(true, QRect(0, 0, 1600, 1000), 96);
    QCoreApplication::processEvents();
    for (TBaukastenDlg *kit : {static_cast<TBaukastenDlg *>(dreieck.get()), static_cast<TBaukastenDlg *>(viereck.get())}) {
        SCOPED_TRACE(kit->objectName().toStdString() + " at 125 %");
        EXPECT_EQ(kit->Label16->font().pointSizeF(), kit->Label15->font().pointSizeF());
        EXPECT_GE(kit->Label16->width(), kit->Label16->fontMetrics().horizontalAdvance(kit->Label16->text()));
    }
    // The enlargement applies to the whole interface, not just to these windows, so it is switched
    // off again for the tests that follow.
    Vergroessere(false, QRect(0, 0, 1600, 1000), 96);
}

TEST_F(Baukasten, EveryRunChecksAllMeasuresOfTheShape)
{
    viereck->show();
    Ersetze(viereck->Edit1, QStringLiteral("0"));
    EXPECT_EQ(viereck->Ampelstand(), 1);
    EXPECT_EQ(GibHintergrund(viereck->Edit1), kKoordinateUnlesbar);
    // Edit1 is not touched: the new shape has to judge the 0 that is already there, not only a
    // value as it is typed.
    viereck->w->setCurrentIndex(Rechteck);
    EXPECT_EQ(viereck->Ampelstand(), 1) << "the side a is still 0";
    EXPECT_EQ(Flagge.viereckOK, 0);
    Ersetze(viereck->Edit1, QStringLiteral("3"));
    EXPECT_EQ(viereck->Ampelstand(), 3);
    // An angle of 200 makes the rhombus red; the trapezoid does not read it.
    viereck->w->setCurrentIndex(Raute);
    Ersetze(viereck->Edit3, QStringLiteral("200"));
    EXPECT_EQ(viereck->Ampelstand(), 1);
    // The text 200 stays in Edit3; the trapezoid turns green because it checks only the measures
    // it uses.
    viereck->w->setCurrentIndex(Trapez);
    EXPECT_EQ(viereck->Ampelstand(), 3);
    // The trapezoid's check box moves C to the other side of the perpendicular through B.
    const double links = Flagge.x6;
    viereck->CheckBox1->click();
    EXPECT_GT(Flagge.x6, links);
}

TEST_F(Baukasten, AblegenLaysTheQuadrilateralDownWithItsFourCorners)
{
    TracebuttonClick(G<QAction>("Viereckbauk1"));
    viereck->w->setCurrentIndex(Raute);
    Ersetze(viereck->Edit3, QStringLiteral("120"));
    Ersetze(viereck->Edit8, QStringLiteral("-1"));
    viereck->BitBtn1->click();
    const TVieleck &r = Vielecke[20];
    // Side 3 and angle 120 with A at (-1, 1): D = A + 3 * (cos 120°, sin 120°) = (-1 - 1.5, 1 +
    // 2.598), and C is D moved 3 to the right. The texts are rounded to three decimals and use the
    // comma.
    const char *soll[4][2] = {{"-1", "1"}, {"2", "1"}, {"0,5", "3,598"}, {"-2,5", "3,598"}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(r.Punkt[k].xStr, QLatin1String(soll[k - 1][0])) << k;
        EXPECT_EQ(r.Punkt[k].yStr, QLatin1String(soll[k - 1][1])) << k;
    }
    EXPECT_EQ(Graphik->VieleckS[20], 1);
    EXPECT_EQ(viereckDlg->tsIndex, 1);
    EXPECT_TRUE(viereckDlg->geklickt);
    // An invalid quadrilateral is not laid down.
    Ersetze(viereck->Edit3, QStringLiteral("0"));
    viereck->BitBtn1->click();
    EXPECT_TRUE(Vielecke[21].Punkt[1].xStr.isEmpty());
}

TEST_F(Baukasten, OnlyTheLitLampShowsItsColour)
{
    dreieck->show();
    const auto farbe = [this](QWidget *lampe) {
        // The panel is painted anew into an image on each call, so the colours are those of the
        // current state; the lamp's centre is looked up in the panel's coordinates.
        const QImage bild = dreieck->Panel1->grab().toImage();
        return QColor(bild.pixel(lampe->geometry().center()));
    };
    const QColor rot(255, 0, 0), gruen(0, 255, 0);
    EXPECT_EQ(farbe(dreieck->Shape4), gruen);
    EXPECT_NE(farbe(dreieck->Shape6), rot);
    // Three angles fix no triangle, which is an easy way to turn the lamp from green to red.
    Zeilen({3, 4, 5}, {"50", "60", "70"});
    EXPECT_EQ(farbe(dreieck->Shape6), rot);
    EXPECT_NE(farbe(dreieck->Shape4), gruen);
    // A lamp is round: its corners show the dark housing.
    const QImage bild = dreieck->Panel1->grab().toImage();
    // The corner of the lamp's rectangle lies outside its circle, so it must not be red even while
    // the red lamp is lit.
    EXPECT_NE(QColor(bild.pixel(dreieck->Shape6->geometry().topLeft())), rot);
}

TEST_F(Baukasten, ThePanelsKitButtonsChooseTheKitsInPlaneGeometryOnly)
{
    auto *zeichnen = F<QGroupBox>("GroupBox5U1");
    auto *bearbeiten = F<QGroupBox>("GroupBox4");
    ASSERT_TRUE(zeichnen && bearbeiten);
    for (const char *name : {"DreiecksbaukastenButton", "VierecksbaukastenButton"}) {
        QAbstractButton *knopf = F(name);
        ASSERT_TRUE(knopf) << name;
        EXPECT_TRUE(knopf->isVisible()) << name;
        EXPECT_FALSE(knopf->text().isEmpty()) << name;
        // In the drawing group, among its tool rows.
        EXPECT_TRUE(zeichnen->isAncestorOf(knopf)) << name;
        // The button may sit in a nested widget, so its origin is mapped into the group before the
        // rectangles are compared; geometry() alone would refer to its own parent.
        EXPECT_TRUE(zeichnen->rect().contains(QRect(knopf->mapTo(zeichnen, QPoint()), knopf->size()))) << name;
        for (QWidget *anderes : knopf->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (anderes != knopf && anderes->isVisible())
                EXPECT_FALSE(anderes->geometry().intersects(knopf->geometry()))
                    << name << " / " << anderes->objectName().toStdString();
    }
    EXPECT_FALSE(zeichnen->geometry().intersects(bearbeiten->geometry()));
    F("VierecksbaukastenButton")->click();
    EXPECT_EQ(Modusnummer, 3300);
    EXPECT_TRUE(viereck->isVisible());
    // A second click on the same button releases the tool and hides its kit.
    F("VierecksbaukastenButton")->click();
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_FALSE(viereck->isVisible());
    F("DreiecksbaukastenButton")->click();
    EXPECT_EQ(Modusnummer, 3200);
    EXPECT_TRUE(dreieck->isVisible());
    // Taken while the triangle kit is the active tool; both numbers are the reference for the
    // layout after the changes of module below.
    const int hoehe = zeichnen->height(), oben = bearbeiten->y();
    // Both kit buttons lie inside the drawing group, one below the other.
    EXPECT_TRUE(zeichnen->rect().contains(F("DreiecksbaukastenButton")->geometry()));
    EXPECT_FALSE(F("DreiecksbaukastenButton")->geometry().intersects(F("VierecksbaukastenButton")->geometry()));
    Modul(m3DGeometrie);
    EXPECT_FALSE(F("DreiecksbaukastenButton")->isVisible());
    EXPECT_FALSE(F("VierecksbaukastenButton")->isVisible());
    // Their rows go with them, and the edit group follows the group.
    EXPECT_LE(zeichnen->height(), hoehe - 56);
    EXPECT_GT(bearbeiten->y(), zeichnen->geometry().bottom());
    EXPECT_LE(bearbeiten->y() - zeichnen->geometry().bottom(), 12);
    // Leaving plane geometry also ends the running kit tool; otherwise its window would stay open
    // with no button to release it.
    EXPECT_FALSE(dreieck->isVisible());
    EXPECT_NE(Modusnummer, 3200);
    Modul(mGeometrie);
    // Back at rest (no snap row while no tool works) the kit rows are there again.
    EXPECT_TRUE(F("DreiecksbaukastenButton")->isVisible());
    EXPECT_TRUE(F("VierecksbaukastenButton")->isVisible());
    EXPECT_GT(bearbeiten->y(), zeichnen->geometry().bottom());
    // The comparison is "at most" because the reference was taken with a tool at work: without the
    // snap row the drawing group is lower, and the edit group may move up.
    EXPECT_LE(bearbeiten->y(), oben);
}

} // namespace
