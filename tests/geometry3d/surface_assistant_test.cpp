// The surface assistant and the three plane forms beside the main, graph and plane-dialog
// windows: the forms' points and their transfer, the assistant's example, check, colour
// schemes, drawing mode, label size, loading without writing, and the way in and out through
// the tool selector.
#include "../painter/window_fixture.h"
#include "support/control_look.h"

#include "geometry2d/dialog_kit.h"
#include "geometry2d/geometry_panel.h"
#include "geometry2d/tool_selector.h"
#include "geometry3d/planar_dialog.h"
#include "geometry3d/plane_input_forms.h"
#include "geometry3d/surface_assistant.h"
#include "platform/core/numbers.h"
#include "shell/confirm_dialogs.h"
#include "shell/control_texts.h"
#include "shell/help_link.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Builds the plane dialog, the three plane forms and the assistant afresh for each test and drives
// them through their widgets. Input goes in through the line edits, and results are read back from
// the global Figuren3D slots or from the other windows. The assistant and the plane dialog share
// those slots: entry i of the assistant's ComboBox1 and tab i of the dialog both stand for
// Figuren3D[81 + i]. One figure is spread over several records of its slot, with the corners A, B,
// C in Punkt[1], Punkt[2] and Punkt[10] of record 1 and D in Punkt[11].
class Flaechenassistent : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The separator is global state, so the old one is kept for TearDown. The expected texts
        // in most tests, such as "0,5", depend on the comma.
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        dlg.reset(new TDreieck3DDlg);
        dlg->FormCreate(dlg.get());
        dlg->SpeedButton100Click();
        parameter.reset(new TParameterformular);
        normale.reset(new TNormalenformular);
        gleichung.reset(new TForm39);
        for (TEbenenformular *f : {static_cast<TEbenenformular *>(parameter.get()),
                                   static_cast<TEbenenformular *>(normale.get()),
                                   static_cast<TEbenenformular *>(gleichung.get())})
            f->FormCreate(f);
        assistent.reset(new TFlaechenW);
        assistent->FormCreate(assistent.get());
        // The window has to be up for the tests that ask its children for isVisible(), which is
        // false for a child of a hidden window.
        assistent->show();
    }
    void TearDown() override
    {
        // The windows go in the reverse order of their creation, and before the base class takes
        // down its own part. Left to the destructors of the members, they would outlive
        // WindowTest::TearDown().
        assistent.reset();
        gleichung.reset();
        normale.reset();
        parameter.reset();
        dlg.reset();
        SetDecimalSeparator(trenner_);
        WindowTest::TearDown();
    }

    // Replaces the whole content the way a user would: insert() deletes the selection and checks
    // the result against the edit's validator, which setText() does not do. An empty text just
    // clears the edit.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
    }
    void Reiter(int tab) { assistent->TabControl1->setCurrentIndex(tab); }
    // Types the three points A, B, C into the assistant.
    void Punkte(const QStringList &a, const QStringList &b, const QStringList &c)
    {
        TFlaechenW &w = *assistent;
        // The order is x, y, z of A, then of B, then of C. The numbers of the edits do not follow
        // it: B's y is Edit3 and C's z is Edit10. Each list passed in must hold three texts, since
        // nine are read below.
        QLineEdit *edits[9] = {w.Edit4, w.Edit5, w.Edit11, w.Edit2, w.Edit3, w.Edit7, w.Edit1, w.Edit6, w.Edit10};
        const QStringList alle = a + b + c;
        for (int i = 0; i < 9; ++i)
            Tippe(edits[i], alle[i]);
    }
    // Joins the coordinates as typed texts, not as the computed doubles, so a comparison also
    // notices a changed spelling of the same number.
    static QString Ecke(const TPunkte3D &p) { return p.xStr + QLatin1Char('|') + p.yStr + QLatin1Char('|') + p.zStr; }
    // Runs `zeigen` (which shows a form modally) and, once the form is up, `dann` on it.
    static void Modal(TEbenenformular *form, const std::function<void()> &zeigen, const std::function<void()> &dann)
    {
        // The timer must be queued before `zeigen` blocks: it fires inside the modal event loop
        // that `zeigen` starts. With the form as its context, the call is dropped if the form is
        // destroyed first.
        QTimer::singleShot(0, form, [form, dann] {
            if (form->isVisible())
                dann();
            // If `dann` left the form open, it is closed here, because otherwise `zeigen` would
            // not return and the test would hang.
            if (form->isVisible())
                form->reject();
        });
        zeigen();
    }

    std::unique_ptr<TDreieck3DDlg> dlg;
    std::unique_ptr<TParameterformular> parameter;
    std::unique_ptr<TNormalenformular> normale;
    std::unique_ptr<TForm39> gleichung;
    std::unique_ptr<TFlaechenW> assistent;
    QChar trenner_;
};

} // namespace

// Feeds each form with numbers and compares the three point labels with points worked out by hand,
// for planes as well as for input that gives none.
TEST_F(Flaechenassistent, EbenenformenSchlagenDreiPunkteVor)
{
    struct TFall
    {
        TEbenenformular *form;
        // The texts go into Eingaben() in order: four for the equation a, b, c, d, nine for the
        // support point and two direction vectors, six for a point and a normal vector. For 1, 1,
        // 1, 2 the plane is x + y + z = 2, so x = y = 0 gives z = 2, which is point A.
        QStringList eingaben;
        QStringList zeilen;
    };
    const TFall faelle[] = {
        {gleichung.get(), {"1", "1", "1", "2"}, {"A ( 0 | 0 | 2 )", "B ( 1 | 0 | 1 )", "C ( 0 | 1 | 1 )"}},
        // The x1 intercept is a tenth: the points lie on x1 = 0,5.
        {gleichung.get(), {"2", "0", "0", "1"}, {"A ( 0,5 | 0 | 0 )", "B ( 0,5 | 2 | 0 )", "C ( 0,5 | 0 | 2 )"}},
        {parameter.get(), {"1", "2", "3", "1", "0", "0", "0", "1", "0"},
         {"A ( 1 | 2 | 3 )", "B ( 2 | 2 | 3 )", "C ( 1 | 3 | 3 )"}},
        {normale.get(), {"1", "1", "1", "0", "0", "1"}, {"A ( 1 | 1 | 1 )", "B ( 2 | 1 | 1 )", "C ( 1 | 2 | 1 )"}},
        // No plane: only the names.
        {gleichung.get(), {"0", "0", "0", "5"}, {"A", "B", "C"}},
        {normale.get(), {"1", "1", "1", "0", "0", "0"}, {"A", "B", "C"}},
        {parameter.get(), {"1", "x", "3", "1", "0", "0", "0", "1", "0"}, {"A", "B", "C"}},
    };
    for (const TFall &f : faelle) {
        // The same form serves several cases, so the entries of the case before have to go first.
        f.form->loesche();
        f.form->SetzeNamen(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
        for (int i = 0; i < f.eingaben.size(); ++i)
            Tippe(f.form->Eingaben()[std::size_t(i)], f.eingaben[i]);
        const QStringList zeilen = {f.form->Label3->text(), f.form->Label4->text(), f.form->Label5->text()};
        EXPECT_EQ(zeilen, f.zeilen) << f.eingaben.join(QLatin1Char(' ')).toStdString();
        // A bare name is one character long, so the expected line itself tells whether the form
        // should report usable points.
        EXPECT_EQ(f.form->okpunkte, f.zeilen[0].size() > 1);
    }
    // A point typed in German becomes a comma at once; "PI/2" reads in every form.
    Tippe(parameter->Edit12, QStringLiteral("1.5"));
    EXPECT_EQ(parameter->Edit12->text(), QStringLiteral("1,5"));
    Tippe(parameter->Edit13, QStringLiteral("PI/2"));
    EXPECT_EQ(parameter->Edit13->palette().color(QPalette::Base), QColor(0xE6, 0xFF, 0xC8));
}

// Opens two of the forms from the plane dialog and follows the transfer back: a form without a
// plane must leave the dialog's points alone, a valid one replaces them and has the figure
// recomputed.
TEST_F(Flaechenassistent, UebertragenSchreibtInDenFlaechendialogOderNichts)
{
    dlg->geklickt = true;
    dlg->show();
    dlg->TabControl1->setCurrentIndex(9);
    const char *p[3] = {"1", "0", "0"}, *q[3] = {"0", "1", "0"}, *r[3] = {"0", "0", "1"};
    QLineEdit *edits[9] = {dlg->Edit4, dlg->Edit5, dlg->Edit11, dlg->Edit6, dlg->Edit7, dlg->Edit10,
                           dlg->Edit25, dlg->Edit26, dlg->Edit28};
    // Goes through the axes, so each pass types one coordinate of all three points. The result is
    // P = (1|0|0), Q = (0|1|0), R = (0|0|1).
    for (int a = 0; a < 3; ++a) {
        Tippe(edits[a], QLatin1String(p[a]));
        Tippe(edits[3 + a], QLatin1String(q[a]));
        Tippe(edits[6 + a], QLatin1String(r[a]));
    }
    // Tab 9 of the dialog belongs to slot 81 + 9 = 90. This is a reference, so the checks further
    // down see what the transfers have written in the meantime.
    const TFigur3D &f = Figuren3D[90][1];
    // The form starts from the dialog's plane x + y + z = 1 and its point names.
    Modal(gleichung.get(), [this] { dlg->SpeedButton53->click(); }, [this] {
        EXPECT_EQ(gleichung->Edit1->text() + gleichung->Edit2->text() + gleichung->Edit3->text()
                      + gleichung->Edit4->text(),
                  QStringLiteral("1111"));
        EXPECT_FALSE(gleichung->assistentmodus);
        EXPECT_TRUE(gleichung->Label3->text().startsWith(QStringLiteral("P ( ")));
        // a = b = c = 0: no plane, the window closes and the dialog keeps its points.
        Tippe(gleichung->Edit1, QStringLiteral("0"));
        Tippe(gleichung->Edit2, QStringLiteral("0"));
        Tippe(gleichung->Edit3, QStringLiteral("0"));
        gleichung->Button1->click();
    });
    EXPECT_FALSE(gleichung->isVisible());
    EXPECT_EQ(Ecke(f.Punkt[1]), QStringLiteral("1|0|0"));
    EXPECT_EQ(Ecke(f.Punkt[10]), QStringLiteral("0|0|1"));

    // A normal form moved by 1 along x: the new points go into P, Q, R and are computed.
    Modal(normale.get(), [this] { dlg->SpeedButton54->click(); }, [this] {
        // Only the x of the given point changes, from 1 to 2. With the normal (1, 1, 1) kept, the
        // plane becomes x + y + z = 2.
        Tippe(normale->Edit12, QStringLiteral("2"));
        normale->Button1->click();
    });
    EXPECT_EQ(Ecke(f.Punkt[1]), QStringLiteral("2|0|0"));
    EXPECT_EQ(dlg->Edit4->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.linieok);
    // Each of the three points must have the coordinate sum 2, which makes 6 in total. The test
    // thereby need not know which second and third point the form picks, and it reads the doubles,
    // so it also needs the recomputation.
    EXPECT_DOUBLE_EQ(f.Punkt[1].x + f.Punkt[2].x + f.Punkt[10].x + f.Punkt[1].y + f.Punkt[2].y + f.Punkt[10].y
                         + f.Punkt[1].z + f.Punkt[2].z + f.Punkt[10].z,
                     6.0)
        << "three points of x + y + z = 2";
    EXPECT_FALSE(normale->assistentmodus);
}

// Loads the built-in example on two tabs and checks the status line, the record written to the
// slot and the plane dialog's reaction to it.
TEST_F(Flaechenassistent, BeispielAufDemParallelogrammReiter)
{
    Reiter(1);
    assistent->SpeedButton25->click();
    // D comes from A + C - B: (3|4|1) + (0|6|5) - (2|8|2) = (1|2|4).
    EXPECT_EQ(assistent->LabelD->text(), QStringLiteral("(1|2|4)"));
    // AB = (-1, 4, 1) and BC = (-2, -2, 3) have the scalar product 2 - 8 + 3 = -3, so the angle at
    // B is not a right one. That is only a hint in green, and the figure is still written.
    EXPECT_EQ(assistent->Statuslabel->text(), QStringLiteral("Hinweis: AB nicht senkrecht BC. "));
    EXPECT_EQ(assistent->Statuslabel->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    const auto &slot = Figuren3D[81];
    EXPECT_EQ(slot[1].combobox2itemindex, 1);
    // ReserveB separates the two figures with four corners: false for the parallelogram, whose D
    // is computed, and true for the quadrilateral, whose D is typed.
    EXPECT_FALSE(slot[1].ReserveB);
    EXPECT_TRUE(slot[1].geaendert);
    EXPECT_EQ(Ecke(slot[1].Punkt[1]), QStringLiteral("3|4|1"));
    EXPECT_EQ(Ecke(slot[1].Punkt[10]), QStringLiteral("0|6|5"));
    EXPECT_EQ(slot[1].Punkt[11].Text, QStringLiteral("D"));
    // The plane dialog computed D and shows the figure.
    EXPECT_EQ(Ecke(slot[1].Punkt[11]), QStringLiteral("1|2|4"));
    EXPECT_TRUE(slot[1].linieok);
    EXPECT_EQ(dlg->tsIndex, 1);
    EXPECT_EQ(slot[1].Punkt[1].Ort1, 1) << "label toggle of A";
    EXPECT_EQ(slot[1].Punkt[7].Ort, 1) << "side a";
    // The side names are spread over the records: side a is switched in record 1, side d in record
    // 3, both at Punkt[7].
    EXPECT_EQ(slot[3].Punkt[7].Ort, 1) << "side d";
    EXPECT_EQ(slot[1].Punkt[1].Anzeige3D, 1);

    // The same numbers as a quadrilateral: D lies in the plane, D off it is an error.
    Reiter(2);
    assistent->SpeedButton25->click();
    EXPECT_EQ(assistent->Statuslabel->text(), QStringLiteral("Hinweis: ABCD in einer Ebene! "));
    EXPECT_TRUE(slot[1].ReserveB);
    // D fits the plane: AB x AC = (14, 1, 10), and with AD = (-1, -6, 2) the product is -14 - 6 +
    // 20 = 0.
    EXPECT_EQ(Ecke(slot[1].Punkt[11]), QStringLiteral("2|-2|3"));
    // Raising z from 3 to 4 turns that product into -14 - 6 + 30 = 10, so the four corners no
    // longer share a plane.
    Tippe(assistent->Edit15, QStringLiteral("4"));
    EXPECT_EQ(assistent->Statuslabel->text(), QStringLiteral("Fehler: ABCD keine Ebene!"));
    EXPECT_EQ(assistent->Statuslabel->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    // An error, unlike a hint, holds back the write: the slot keeps the last valid z while the
    // edit already shows 4.
    EXPECT_EQ(slot[1].Punkt[11].zStr, QStringLiteral("3")) << "not written";
}

// Checks both drawing modes. Normally each entry reaches the slot at once; with SpeedButton14
// pressed, entries stay in the window until SpeedButton15 is clicked.
TEST_F(Flaechenassistent, SofortZeichnenGedruecktWartetAufZeichnen)
{
    Reiter(0);
    Punkte({"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"});
    // Not a single button was pressed so far, which shows that writing at once is the starting
    // state.
    EXPECT_EQ(Ecke(Figuren3D[81][1].Punkt[2]), QStringLiteral("0|1|0"));
    assistent->SpeedButton14->click();
    EXPECT_TRUE(assistent->SpeedButton15->isEnabled());
    Tippe(assistent->Edit3, QStringLiteral("7"));
    Tippe(assistent->EditB, QStringLiteral("Q"));
    // Both kinds of entry have to wait, the coordinate as well as the corner's name.
    EXPECT_EQ(Ecke(Figuren3D[81][1].Punkt[2]), QStringLiteral("0|1|0"));
    EXPECT_EQ(Figuren3D[81][1].Punkt[2].Text, QStringLiteral("B"));
    // One click writes everything that has gathered, here B's y and its new name together.
    assistent->SpeedButton15->click();
    EXPECT_EQ(Ecke(Figuren3D[81][1].Punkt[2]), QStringLiteral("0|7|0"));
    EXPECT_EQ(Figuren3D[81][1].Punkt[2].Text, QStringLiteral("Q"));
    assistent->SpeedButton14->click();
    EXPECT_FALSE(assistent->SpeedButton15->isEnabled());
}

// Goes through what the assistant sets besides the points: colour schemes, names and label size.
// The steps build on each other in one slot, so their order matters.
TEST_F(Flaechenassistent, FarbschemaSeitennamenUndSchriftgroesse)
{
    Reiter(0);
    Punkte({"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"});
    const auto &slot = Figuren3D[81];
    // Scheme "4" colours the outline, the fill and the corners; "2" loads as "2".
    assistent->SpeedButton27->click();
    EXPECT_EQ(slot[1].Farbe, TColor(0x562FCA));
    EXPECT_EQ(slot[1].Farbe2, TColor(0xD5D5FF));
    // The corners take the outline's colour, and they are kept in another record than the outline
    // itself.
    EXPECT_EQ(slot[3].Punkt[2].Farbe, TColor(0x562FCA));
    assistent->SpeedButton17->click();
    EXPECT_EQ(slot[1].Farbe, TColor(0xFF0000));
    EXPECT_EQ(slot[1].Farbe3, TColor(0xFFFF00));
    // SpeedButton16 and SpeedButton17 are told apart here by Farbe3 alone, so a scheme has to be
    // recognised by more than its outline colour.
    assistent->SpeedButton16->click();
    EXPECT_EQ(slot[1].Farbe3, TColor(0xFFAC00));
    assistent->SpeedButton17->click();
    assistent->SpeedButton18->click();
    EXPECT_EQ(slot[1].Farbe, TColor(0x869500));
    assistent->SpeedButton17->click();
    DrueckeKnopf(assistent->Farbgruppe, 2);
    // Reloads the figure from the slot, so the checked button afterwards shows which scheme the
    // stored colours were taken for.
    assistent->RadioGroup1Click();
    EXPECT_TRUE(assistent->SpeedButton17->isChecked());

    // A plane by vectors: u, v and A's name in lower case, whatever the side names say.
    Tippe(assistent->Editaa, QStringLiteral("x"));
    Tippe(assistent->EditA, QStringLiteral("Stütz"));
    Reiter(4);
    EXPECT_EQ(slot[1].combobox2itemindex, 3);
    EXPECT_EQ(slot[1].Beschrift, QStringLiteral("u"));
    EXPECT_EQ(slot[3].Beschrift, QStringLiteral("v"));
    EXPECT_EQ(slot[1].Beschrift3, QStringLiteral("v"));
    EXPECT_EQ(slot[2].Beschrift, QStringLiteral("stütz"));
    EXPECT_EQ(slot[2].Farbe, TColor(0x0080FF));
    EXPECT_EQ(slot[2].Reservei, 13);

    // The label size: 10, 8, 6 and no further.
    for (int erwartet : {8, 6, 6}) {
        // Each click takes 2 off the size. The third one starts at 6 and must leave it there,
        // hence 6 twice in the list.
        assistent->Pfeil_l->click();
        EXPECT_EQ(assistent->merksize, erwartet);
        EXPECT_EQ(slot[1].Punkt[10].SchriftReserv.size, erwartet);
    }
    assistent->Pfeil_r->click();
    // Looks at a different record than the loop above, since the size has to reach the labels of
    // the whole figure: 6 + 2 = 8.
    EXPECT_EQ(slot[4].Punkt[1].SchriftReserv.size, 8);
    // Clearing empties the slot and starts again at 10.
    assistent->SpeedButton2->click();
    EXPECT_EQ(assistent->merksize, 10);
    EXPECT_TRUE(slot[1].Punkt[1].xStr.isEmpty());
    EXPECT_FALSE(slot[1].geaendert);
    // The name "Stütz" typed above is gone too: clearing brings back the default names along with
    // the empty points.
    EXPECT_EQ(assistent->EditA->text(), QStringLiteral("A"));
}

// Guards the rule that showing a figure never alters it. The slot is compared as a whole before
// and after loading, and only an entry by the user may rewrite it.
TEST_F(Flaechenassistent, LadenZeigtUndSchreibtErstNachEinerAenderung)
{
    // A figure of the plane dialog: "1.23456" typed in English, a dashed outline, label 14.
    SetDecimalSeparator(QLatin1Char('.'));
    auto &slot = Figuren3D[83];
    slot[1].Punkt[1].xStr = QStringLiteral("1.23456");
    slot[1].Punkt[1].yStr = QStringLiteral("0");
    slot[1].Punkt[1].zStr = QStringLiteral("0");
    // Together with the line after the loop this gives B = (0|2|0) and C = (0|0|3).
    for (int nr : {2, 10}) {
        slot[1].Punkt[nr].xStr = slot[1].Punkt[nr].zStr = QStringLiteral("0");
        slot[1].Punkt[nr].yStr = nr == 2 ? QStringLiteral("2") : QStringLiteral("0");
    }
    slot[1].Punkt[10].zStr = QStringLiteral("3");
    slot[1].AussenGestrichelt = 4;
    slot[1].Punkt[2].weg = true;
    slot[1].geaendert = true;
    // A full copy, as auto drops the reference. Later changes to the slot do not reach it.
    const auto vorher = slot;
    assistent->ComboBox1->setCurrentIndex(2);
    assistent->RadioGroup1Click();
    EXPECT_TRUE(slot == vorher) << "loading writes nothing";
    // The text appears with all its digits, so it is taken from the stored string and not
    // formatted from a rounded number.
    EXPECT_EQ(assistent->Edit4->text(), QStringLiteral("1.23456"));
    EXPECT_TRUE(assistent->SpeedButton22->isChecked());
    EXPECT_EQ(assistent->TabControl1->currentIndex(), 0);
    // A tab change of the plane dialog reloads the assistant; nothing is written either.
    dlg->TabControl1->setCurrentIndex(3);
    EXPECT_EQ(assistent->ComboBox1->currentIndex(), 3);
    dlg->TabControl1->setCurrentIndex(2);
    EXPECT_EQ(slot[1].AussenGestrichelt, 4);
    EXPECT_EQ(slot[1].Punkt[1].xStr, QStringLiteral("1.23456"));

    // The user's change writes the figure in the assistant's layout; typed texts stay exact.
    Tippe(assistent->Edit10, QStringLiteral("4"));
    // The first real change rewrites the figure as a whole: the dashing of the outline, unknown to
    // the assistant's layout, falls to 0, while `weg` and the untouched texts survive.
    EXPECT_EQ(slot[1].AussenGestrichelt, 0);
    EXPECT_EQ(slot[1].Punkt[1].xStr, QStringLiteral("1.23456"));
    EXPECT_EQ(slot[1].Punkt[10].zStr, QStringLiteral("4"));
    EXPECT_TRUE(slot[1].Punkt[2].weg);

    // A slot the document left blank shows its defaults and stays blank.
    static const TDokument *const frisch = new TDokument();
    Figuren3D[95] = frisch->Figuren3D[95];
    const auto leer = Figuren3D[95];
    // Entry 14 belongs to slot 81 + 14 = 95.
    assistent->ComboBox1->setCurrentIndex(14);
    assistent->RadioGroup1Click();
    EXPECT_TRUE(Figuren3D[95] == leer);
    EXPECT_EQ(assistent->TabControl1->currentIndex(), 3);
    EXPECT_EQ(assistent->EditA->text(), QStringLiteral("P"));
    EXPECT_TRUE(assistent->Edit4->text().isEmpty());
}

// Opens the plane forms from the assistant instead of the plane dialog, so the transfer has to end
// in the assistant's corners and from there in slot 81.
TEST_F(Flaechenassistent, ParameterformUebertraegtInDieEckenDesAssistenten)
{
    Reiter(3);
    assistent->SpeedButton50->click();
    EXPECT_TRUE(assistent->Editaa->text().isEmpty()) << "planes take no side names";
    Modal(parameter.get(), [this] { assistent->SpeedButton3->click(); }, [this] {
        // S = A, U = B - A, V = C - A of the example.
        EXPECT_EQ(parameter->Edit12->text() + parameter->Edit13->text() + parameter->Edit19->text(),
                  QStringLiteral("341"));
        EXPECT_EQ(parameter->Edit14->text() + QLatin1Char(' ') + parameter->Edit15->text() + QLatin1Char(' ')
                      + parameter->Edit18->text(),
                  QStringLiteral("-1 4 1"));
        // Changes the z of the support point S from 1 to 10 and leaves U and V as they are.
        Tippe(parameter->Edit19, QStringLiteral("10"));
        parameter->Button1->click();
    });
    EXPECT_EQ(assistent->Edit11->text(), QStringLiteral("10"));
    // B is S + U, so it moves along with A: (3 - 1 | 4 + 4 | 10 + 1) = (2|8|11).
    EXPECT_EQ(assistent->Edit7->text(), QStringLiteral("11"));
    const TFigur3D &f = Figuren3D[81][1];
    EXPECT_EQ(f.combobox2itemindex, 2);
    EXPECT_EQ(Ecke(f.Punkt[1]), QStringLiteral("3|4|10"));
    EXPECT_EQ(Ecke(f.Punkt[2]), QStringLiteral("2|8|11"));
    // The coordinate-equation form aims at the assistant while the assistant opened it.
    Modal(gleichung.get(), [this] { assistent->SpeedButton1->click(); }, [this] {
        EXPECT_TRUE(gleichung->assistentmodus);
        EXPECT_TRUE(gleichung->okpunkte);
        gleichung->Button2->click();
    });
    // The flag has to fall again on closing, because the plane dialog opens the same form and
    // expects it to be off.
    EXPECT_FALSE(gleichung->assistentmodus);
}

// Runs the assistant as a tool of the main window: opened from the plane dialog's toggle and from
// the panel, and closed by its own button, by the panel and by choosing another tool.
TEST_F(Flaechenassistent, WerkzeugZeigtLaedtUndSchliesst)
{
    const auto frage = StelleResetFrage;
    // Answers the reset question with no at once, so no modal box can stop the test while modules
    // and tools change.
    StelleResetFrage = [](const QString &) { return ModalNein; };
    // A copy, not a reference: the two calls below install their functions in the global services,
    // and the end of the test puts this copy back.
    const TDienste dienste = Dienste();
    InstalliereWerkzeugdienste();
    InstalliereFlaechenassistentDienste();
    MeldeFormularAn(QStringLiteral("FlaechenW"), assistent.get());
    MeldeFormularAn(QStringLiteral("Dreieck3DDlg"), dlg.get());
    // Builds the panel only if the main window has none yet. A second one would leave two children
    // of each name, and findChild() would return just one of them.
    if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
        ErzeugeGeometriepanel(*Form1);
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    Form1->TabSet1Click(Form1);
    // The fixture has already shown the window. Without hiding it, the checks below could not tell
    // whether the tool opened it.
    assistent->hide();
    // Slot 82 belongs to tab 1, chosen below. The 9 is how the test recognises that this figure
    // was loaded.
    Figuren3D[82][1].Punkt[1].xStr = QStringLiteral("9");

    // The plane dialog's toggle loads its figure and chooses the tool, which shows the window.
    dlg->show();
    dlg->TabControl1->setCurrentIndex(1);
    ASSERT_FALSE(dlg->SpeedInter->isHidden());
    dlg->SpeedInter->click();
    // 5052 is the mode while the assistant's tool is active, and closing it returns to mode 1.
    EXPECT_EQ(Modusnummer, 5052);
    EXPECT_TRUE(assistent->isVisible());
    EXPECT_EQ(assistent->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(assistent->Edit4->text(), QStringLiteral("9"));
    EXPECT_TRUE(dlg->SpeedInter->isChecked());
    // "Schließen" ends the tool and raises the toggle.
    assistent->OKBtn->click();
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_FALSE(dlg->SpeedInter->isChecked());

    // The panel's button opens and closes it.
    auto *knopf = Form1->findChild<QToolButton *>(QStringLiteral("FlaechenB2"));
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->isHidden());
    assistent->ComboBox1->setCurrentIndex(0);
    // Written straight into the slot after the entry was chosen, so the 7 can reach the edit only
    // if opening the tool loads the slot again.
    Figuren3D[81][1].Punkt[1].xStr = QStringLiteral("7");
    knopf->click();
    EXPECT_TRUE(assistent->isVisible());
    EXPECT_EQ(assistent->Edit4->text(), QStringLiteral("7")) << "the tool loads the slot";
    EXPECT_EQ(Modusnummer, 5052);
    knopf->click();
    EXPECT_FALSE(assistent->isVisible());
    EXPECT_EQ(Modusnummer, 1);
    // Another tool closes it as well.
    knopf->click();
    TracebuttonClick(Graphik->UrsprungButton);
    EXPECT_FALSE(assistent->isVisible());

    // Services and the question function are global and outlive the fixture, so both are put back
    // for the tests that follow.
    Dienste() = dienste;
    StelleResetFrage = frage;
}

// Compares captions with the text table instead of fixed words, which lets one set of checks serve
// both languages.
TEST_F(Flaechenassistent, BeschriftungInBeidenSprachen)
{
    // Language 0 comes last and therefore stays set when the test ends.
    for (int sprache : {1, 0}) {
        WaehleSprache(sprache);
        // The windows keep their captions until beschrifte() is called, so each one needs it after
        // the change of language.
        assistent->beschrifte();
        gleichung->beschrifte();
        EXPECT_EQ(assistent->windowTitle(),
                  Sprachtext(1252) + QStringLiteral(": ") + Sprachtext(1207) + QStringLiteral(", ") + Sprachtext(1204)
                      + QStringLiteral(" 3D"));
        EXPECT_EQ(assistent->TabControl1->tabText(4),
                  Sprachtext(1204) + QStringLiteral(" (") + Sprachtext(655) + QLatin1Char(')'));
        EXPECT_EQ(assistent->SpeedButton14->text(), Sprachtext(1264));
        EXPECT_EQ(GibHinweisText(assistent->SpeedButton22), Sprachtext(512) + QLatin1Char('|') + Sprachtext(647));
        EXPECT_EQ(gleichung->Button1->text(), Sprachtext(1244));
        EXPECT_EQ(gleichung->windowTitle(), Sprachtext(1213));
    }
    assistent->BitBtn5->setToolTip(QString());
}

// Goes through the five tabs with a table of what each must show, and catches the address that the
// help button would open.
TEST_F(Flaechenassistent, ReiterZeigenIhreEingabenUndHilfeseiten)
{
    QString geoeffnet;
    // The function holds a reference to a local variable, so it must be taken out again before the
    // test returns, as the last line does.
    SetzeAdressOeffner([&geoeffnet](const QUrl &url) { geoeffnet = url.toString(); });
    struct TFall
    {
        int tab;
        bool dZeile, dKoordinaten, seiten, ebenenformen;
        const char *hilfe;
    };
    const TFall faelle[] = {{0, false, false, true, false, "/3d8.html"}, {1, true, false, true, false, "/3d8.html"},
                            {2, true, true, true, false, "/3d8.html"},   {3, false, false, false, true, "/3d9.html"},
                            {4, false, false, false, true, "/3d9.html"}};
    TFlaechenW &w = *assistent;
    for (const TFall &f : faelle) {
        Reiter(f.tab);
        EXPECT_EQ(w.EditD->isVisible(), f.dZeile) << f.tab;
        EXPECT_EQ(w.Edit13->isVisible(), f.dKoordinaten) << f.tab;
        EXPECT_EQ(w.LabelD->isVisible(), f.tab == 1) << f.tab;
        EXPECT_EQ(w.GroupBox4->isVisible(), f.seiten) << f.tab;
        EXPECT_EQ(w.SpeedButton1->isVisible(), f.ebenenformen) << f.tab;
        EXPECT_EQ(w.SpeedButton50->isVisible(), f.ebenenformen) << f.tab;
        EXPECT_EQ(w.SpeedButton25->isVisible(), !f.ebenenformen) << f.tab;
        // A plane through points hides no labels, a plane by vectors no points.
        EXPECT_EQ(w.SpeedButton31->isVisible(), f.tab != 3) << f.tab;
        EXPECT_EQ(w.SpeedButton21->isVisible(), f.tab != 4) << f.tab;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.Bilder[std::size_t(i)]->isVisible(), i == f.tab);
        w.BitBtn5->click();
        // Only the end of the address is compared, so the place where the help pages live does not
        // matter.
        EXPECT_TRUE(geoeffnet.endsWith(QLatin1String(f.hilfe))) << f.tab;
    }
    // A triangle's third side name stands in the third column, where c is hidden.
    Reiter(0);
    EXPECT_FALSE(w.Editcc->isVisible());
    // The columns start at 8 and are 104 apart, so the third one lies at 8 + 208 = 216.
    EXPECT_EQ(w.Editdd->x(), 8 + 2 * 104);
    SetzeAdressOeffner({});
}

// Renders the little pictures and looks at single pixels: fill colour inside a figure, white
// outside it.
TEST_F(Flaechenassistent, BilderZeigenIhreFigur)
{
    // Takes the position as a fraction of the picture, from 0 up to but not including 1, so the
    // sample points hold for any size or screen scaling.
    const auto farbe = [](TAssistentenbild *bild, double x, double y) {
        const QImage b = bild->grab().toImage();
        return QColor(b.pixel(int(x * b.width()), int(y * b.height())));
    };
    const QColor fuellung(215, 242, 255), weiss(Qt::white);
    // Triangle: filled inside, white outside; the parallelogram is filled where its fourth
    // corner closes it, the free quadrilateral is not.
    EXPECT_EQ(farbe(assistent->Bilder[0], 0.45, 0.55), fuellung);
    EXPECT_EQ(farbe(assistent->Bilder[0], 0.1, 0.2), weiss);
    EXPECT_EQ(farbe(assistent->Bilder[1], 0.4, 0.25), fuellung);
    // The same spot as in the line before: filled for the parallelogram, empty for the
    // quadrilateral, so the pair shows that the two shapes differ.
    EXPECT_EQ(farbe(assistent->Bilder[2], 0.4, 0.25), weiss);
    // The planes: a plane piece round the points; the vectors' plane shows u in orange.
    EXPECT_EQ(farbe(assistent->Bilder[3], 0.5, 0.5), fuellung);
    const QImage vektoren = assistent->Bilder[4]->grab().toImage();
    bool orange = false;
    // Searches the whole picture, since one pixel in pure orange is enough and its exact place
    // does not matter.
    for (int y = 0; y < vektoren.height(); ++y)
        for (int x = 0; x < vektoren.width(); ++x)
            orange |= QColor(vektoren.pixel(x, y)) == QColor(255, 128, 0);
    EXPECT_TRUE(orange);
}

// Runs the layout check over every tab of the assistant and over the three forms, in both
// languages, as longer words can push controls into each other.
TEST_F(Flaechenassistent, NichtsVerdecktOderAbgeschnittenInBeidenSprachen)
{
    // Collects the findings of all passes, so one run reports every problem and not just the
    // first.
    QStringList fehler;
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        assistent->beschrifte();
        for (int tab = 0; tab < 5; ++tab) {
            Reiter(tab);
            PruefeFenster(assistent.get(), QStringLiteral("language %1, tab %2").arg(sprache).arg(tab), fehler);
        }
        for (TEbenenformular *f : {static_cast<TEbenenformular *>(parameter.get()),
                                   static_cast<TEbenenformular *>(normale.get()),
                                   static_cast<TEbenenformular *>(gleichung.get())}) {
            f->beschrifte();
            f->show();
            PruefeFenster(f, f->objectName(), fehler);
            f->hide();
        }
    }
    WaehleSprache(0);
    // The forms are reported under their object name without the language, so the same finding can
    // arrive twice.
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}
