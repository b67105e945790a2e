// The 3D figure dialogs of lines and vectors beside the main and graph window: defaults, the
// three views of the points, piercing points, kinds, the vector buttons, keys and labels.
#include "../painter/window_fixture.h"
#include "../axes/painting_fixture.h"

#include "functions/edit_colors.h"
#include "geometry2d/dialog_kit.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/view_mapping.h"
#include "geometry3d/view_objects.h"
#include "painter/drawing_context.h"
#include "platform/colors.h"
#include "shell/help_link.h"
#include "platform/core/numbers.h"
#include "shell/control_texts.h"
#include "shell/program_start.h"
#include "shell/services.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

#include <array>
#include <memory>
#include <vector>

namespace {

// Keeps a lines dialog and a vectors dialog over the shared array of 3D figures. The constructor
// argument selects a group of twenty slots: 0 starts at slot 1, 1 at 21, 2 at 41 and 3 at 61, so
// tab n of group g edits slot 20 * g + n. The tests type into the edits or press buttons and then
// compare the figure record with what the dialog shows.
class Figuren3DDialog : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        trenner_ = DecimalSeparator();
        // The expected texts use a decimal comma, so the separator is set before the dialogs are
        // created and restored after they are gone.
        SetDecimalSeparator(QLatin1Char(','));
        geraden.reset(new TGeraden3DDlg(1));
        geraden->FormCreate(geraden.get());
        vektoren.reset(new TGeraden3DDlg(3));
        vektoren->FormCreate(vektoren.get());
        // Writes the defaults of the whole group, so every test starts from reset slots. The
        // vectors dialog is not shown, which a later test relies on.
        geraden->SpeedButton100Click();
        vektoren->SpeedButton100Click();
        geraden->geklickt = true;
        geraden->show();
    }
    void TearDown() override
    {
        vektoren.reset();
        geraden.reset();
        SetDecimalSeparator(trenner_);
        WindowTest::TearDown();
    }

    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->end(false);
        for (QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(edit, &druck);
        }
    }

    // Inserting over a full selection replaces the old text, and an empty text simply clears the
    // edit. The dialog reacts to the change as it does to input, so figure and other edits may be
    // different afterwards.
    static void Ersetze(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
    }

    // Types P and Q into the point edits of a dialog.
    static void TippePunkte(TGeraden3DDlg &d, const std::array<const char *, 6> &texte)
    {
        // The edit numbers do not follow the coordinates: P is Edit4, Edit5, Edit11 and Q is
        // Edit6, Edit7, Edit10, each in the order x1, x2, x3.
        QLineEdit *edits[6] = {d.Edit4, d.Edit5, d.Edit11, d.Edit6, d.Edit7, d.Edit10};
        for (int i = 0; i < 6; ++i)
            Ersetze(edits[i], QString::fromUtf8(texte[std::size_t(i)]));
    }
    // The same into the lines dialog.
    void Punkte(const char *p1, const char *p2, const char *p3, const char *q1, const char *q2, const char *q3)
    {
        TippePunkte(*geraden, {p1, p2, p3, q1, q2, q3});
    }
    // A dialog created, reset and shown as the program does, with P and Q typed.
    static void OeffneMitPunkten(TGeraden3DDlg &d, const std::array<const char *, 6> &texte)
    {
        d.FormCreate(&d);
        d.SpeedButton100Click();
        d.show();
        TippePunkte(d, texte);
    }

    std::unique_ptr<TGeraden3DDlg> geraden, vektoren;
    QChar trenner_;
};

} // namespace

// A figure the 3D tools just made shows on its tab with its kind.
TEST_F(Figuren3DDialog, EinGezeichneterKoerperZeigtSichAufSeinemReiter)
{
    // The installer below replaces entries of the shared services, so the old set is kept and put
    // back at the end.
    const TDienste dienste = Dienste();
    InstalliereFigurendialog3Ddienste();
    TFigur3D &f = Figuren3D[23][1];
    f.Punkt[1].xStr = QStringLiteral("1,5");
    f.Punkt[2].zStr = QStringLiteral("-2");
    // The arguments are the group and the absolute slot. Slot 23 in group 1 is figure 23 - 20 = 3,
    // so the tab index is 2.
    Rufe(Dienste().ZeigeRaumkonstruktion, 1, 23);
    EXPECT_EQ(geraden->TabControl1->currentIndex(), 2);
    EXPECT_EQ(geraden->tsIndex, 3);
    EXPECT_EQ(geraden->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(f.Art, 1);
    EXPECT_EQ(geraden->Edit4->text(), QStringLiteral("1,5"));
    Rufe(Dienste().ZeigeRaumkonstruktion, 3, 61);
    EXPECT_EQ(vektoren->tsIndex, 1);
    EXPECT_EQ(Figuren3D[61][1].Art, 13) << "a vector";
    Rufe(Dienste().ZeigeRaumkonstruktion, 0, 5); // no segments dialog: nothing happens
    Dienste() = dienste;
}

TEST_F(Figuren3DDialog, GruppenresetSchreibtDieVorgaben)
{
    const TFigur3D &g = Figuren3D[21][1];
    EXPECT_EQ(g.Punkt[1].Text, QStringLiteral("A"));
    EXPECT_EQ(g.Punkt[2].Text, QStringLiteral("B"));
    EXPECT_EQ(g.Beschrift, QStringLiteral("g"));
    EXPECT_EQ(g.Art, 1);
    EXPECT_EQ(g.Reservei, 0);
    // Line names run on from "g": slot 34 is the fourteenth line, thirteen letters after g, which
    // is t.
    EXPECT_EQ(Figuren3D[34][1].Beschrift, QStringLiteral("t"));
    // Each figure takes two point names, so the fourteenth starts 26 letters after A and is at A
    // again. The twentieth starts 38 letters on, 38 - 26 = 12 after A, which is M.
    EXPECT_EQ(Figuren3D[34][1].Punkt[1].Text, QStringLiteral("A"));
    const char *durchstoesse[3] = {"D<t>12", "D<t>23", "D<t>13"};
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(g.Punkt[i].Text, QLatin1String(durchstoesse[i - 3]));
        EXPECT_TRUE(g.Punkt[i].ausblenden);
    }
    for (int s = 61; s <= 80; ++s) {
        // 96 is one below the code of "a", so slot 61 gets a and slot 80 gets t.
        EXPECT_EQ(Figuren3D[s][1].Beschrift, QChar(96 + s - 60));
        EXPECT_EQ(Figuren3D[s][1].Reservei, 13);
        EXPECT_EQ(Figuren3D[s][1].Art, 13);
    }
    // Slot 20 belongs to the segments, for which the fixture has no dialog, so the reset is called
    // directly with the slot number.
    SetzeFigur3DZurueck(Figuren3D[20][1], 20);
    EXPECT_EQ(Figuren3D[20][1].Punkt[1].Text + Figuren3D[20][1].Punkt[2].Text, QStringLiteral("MN"));
    EXPECT_EQ(Figuren3D[20][1].Beschrift, QStringLiteral("v"));
    EXPECT_EQ(geraden->Edit1->text(), QStringLiteral("A"));
    geraden->zeige(3);
    EXPECT_EQ(Figuren3D[23][1].Beschrift, QStringLiteral("i"));
    EXPECT_EQ(geraden->Edit1->text(), QStringLiteral("E"));
    EXPECT_EQ(Figuren3D[23][1].Mode, 1);
}

TEST_F(Figuren3DDialog, PunktStuetzUndRichtungBleibenEinig)
{
    TGeraden3DDlg &d = *geraden;
    const TFigur3D &f = Figuren3D[21][1];
    Punkte("3", "0", "0", "1/3", "1", "1");
    EXPECT_TRUE(f.geaendert);
    // Typing 2 into the direction of x1 while P has x1 = 3: Q's x1 becomes "5".
    Ersetze(d.Edit14, QStringLiteral("2"));
    EXPECT_EQ(f.Punkt[2].xStr, QStringLiteral("5"));
    EXPECT_EQ(d.Edit6->text(), QStringLiteral("5"));
    EXPECT_EQ(d.Edit14->text(), QStringLiteral("2"));

    // A typed support edit changes P; the point edit shows the same and the direction Q - P.
    Ersetze(d.Edit6, QStringLiteral("1/3"));
    // Support 1 with Q at 1/3 gives the direction 1/3 - 1 = -0,666... Comparing the first six
    // characters leaves the number of shown digits open.
    Ersetze(d.Edit12, QStringLiteral("1"));
    EXPECT_EQ(f.Punkt[1].xStr, QStringLiteral("1"));
    EXPECT_EQ(d.Edit4->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Edit14->text().left(6), QStringLiteral("-0,666"));
    // What the program writes into the direction never rewrites Q.
    EXPECT_EQ(f.Punkt[2].xStr, QStringLiteral("1/3"));
    // The direction now on show is a rounded decimal. Were it added back to P, Q would lose its
    // exact text "1/3", so a change of P must leave Q as typed.
    d.zeige(1);
    Ersetze(d.Edit4, QStringLiteral("2"));
    EXPECT_EQ(f.Punkt[2].xStr, QStringLiteral("1/3"));
    EXPECT_EQ(d.Edit6->text(), QStringLiteral("1/3"));

    // The separator: only the first point is replaced, and the rest turns the edit pink.
    Ersetze(d.Edit5, QStringLiteral("1.5.2"));
    EXPECT_EQ(d.Edit5->text(), QStringLiteral("1,5.2"));
    EXPECT_EQ(GibHintergrund(d.Edit5), kKoordinateUnlesbar);
    EXPECT_FALSE(f.linieok);
    EXPECT_TRUE(d.Edit16->text().isEmpty());
}

TEST_F(Figuren3DDialog, DurchstosspunkteUndReiterstern)
{
    TGeraden3DDlg &d = *geraden;
    // An empty figure: no message, not computed, no star.
    d.zeige(1);
    EXPECT_FALSE(Figuren3D[21][1].linieok);
    EXPECT_EQ(d.TabControl1->tabText(0), QStringLiteral("1."));

    // The direction is (2|0|-2). x3 becomes 0 at 1.5 times the direction, at (4|2|0), and x1 at
    // -0.5 times, at (0|2|4). x2 stays 2, so there is no third piercing point and its edit is
    // empty.
    Punkte("1", "2", "3", "3", "2", "1");
    EXPECT_TRUE(Figuren3D[21][1].linieok);
    EXPECT_EQ(d.Edit16->text(), QStringLiteral("(4|2|0)"));
    EXPECT_EQ(d.Edit17->text(), QStringLiteral("(0|2|4)"));
    EXPECT_TRUE(d.Edit20->text().isEmpty());
    EXPECT_EQ(d.TabControl1->tabText(0), QStringLiteral("1. *"));
    // Counts the points along the line: P, Q and the two piercing points.
    EXPECT_EQ(Figuren3D[21][1].zuzeichnen, 4);

    // Coinciding points: not computed, the star stays until a display runs to its end.
    Punkte("1", "1", "1", "1", "1", "1");
    EXPECT_TRUE(Figuren3D[21][1].punktegleich);
    EXPECT_FALSE(Figuren3D[21][1].linieok);
    EXPECT_EQ(d.TabControl1->tabText(0), QStringLiteral("1. *"));
    EXPECT_TRUE(d.Edit16->text().isEmpty());
}

TEST_F(Figuren3DDialog, ArtVektorZeigtStartUndVektor)
{
    TGeraden3DDlg &d = *geraden;
    d.ComboBox2->setCurrentIndex(3);
    // The handler reads the selection from the combo box, so the index has to be set first. Entry
    // 3 stands for kind 13, so index and kind are not the same number.
    d.ComboBox2Change(d.ComboBox2);
    EXPECT_EQ(Figuren3D[21][1].Art, 13);
    EXPECT_TRUE(d.Label26->isVisible());
    EXPECT_TRUE(d.Label27->isVisible());
    EXPECT_FALSE(d.Label11->isVisible());
    EXPECT_FALSE(d.Label17->isVisible());
    EXPECT_TRUE(d.Edit8->isVisible());
    EXPECT_FALSE(d.Richtungsvektor->isEnabled());
    EXPECT_TRUE(d.SpeedButton9->isVisible());
    EXPECT_TRUE(d.GroupBox6->title().contains(QStringLiteral("Ortsvektor")));
    d.ComboBox2->setCurrentIndex(0);
    d.ComboBox2Change(d.ComboBox2);
    EXPECT_EQ(Figuren3D[21][1].Art, 0);
    EXPECT_TRUE(d.Label24->isVisible());
    EXPECT_FALSE(d.Edit8->isVisible());
    EXPECT_TRUE(d.Richtungsvektor->isEnabled());
    EXPECT_FALSE(d.SpeedButton9->isVisible());
}

TEST_F(Figuren3DDialog, VektorknoepfeFuellenDenVektordialog)
{
    TGeraden3DDlg &d = *geraden;
    // The last coordinate of Q is left empty on purpose: the button must then leave the vector
    // slot untouched.
    Punkte("1", "2", "3", "4", "6", "");
    d.Richtungsvektor->click();
    EXPECT_TRUE(Figuren3D[61][1].Punkt[1].xStr.isEmpty()) << "an empty text makes no vector";

    Ersetze(d.Edit10, QStringLiteral("3"));
    d.Richtungsvektor->click();
    const TFigur3D &u = Figuren3D[61][1];
    EXPECT_EQ(u.Punkt[1].xStr + u.Punkt[1].yStr + u.Punkt[1].zStr, QStringLiteral("123"));
    // The vector keeps P and Q as start and end, not the difference Q - P. Joining the three texts
    // checks them in one comparison.
    EXPECT_EQ(u.Punkt[2].xStr + u.Punkt[2].yStr + u.Punkt[2].zStr, QStringLiteral("463"));
    EXPECT_EQ(u.Beschrift, QStringLiteral("u"));
    EXPECT_EQ(u.Farbe, TColor(0x0080FF));
    EXPECT_EQ(u.Gestrichelt, 2);
    EXPECT_EQ(u.Art, 13);
    EXPECT_TRUE(u.geaendert);
    EXPECT_EQ(vektoren->tsIndex, 1);
    EXPECT_EQ(vektoren->Edit6->text(), QStringLiteral("4"));
    // Filling a vector changes the tab and the edits of the vectors dialog but must not open it.
    EXPECT_FALSE(vektoren->isVisible());

    d.Stuetzvektor->click();
    // The second vector goes to the next slot, 62, and runs from the origin to P.
    const TFigur3D &p = Figuren3D[62][1];
    EXPECT_EQ(p.Punkt[1].xStr + p.Punkt[1].yStr + p.Punkt[1].zStr, QStringLiteral("000"));
    EXPECT_EQ(p.Punkt[2].xStr + p.Punkt[2].yStr + p.Punkt[2].zStr, QStringLiteral("123"));
    EXPECT_EQ(p.Beschrift, QStringLiteral("p"));
    EXPECT_EQ(vektoren->tsIndex, 2);
    EXPECT_EQ(vektoren->TabControl1->currentIndex(), 1);
}

TEST_F(Figuren3DDialog, ReiterTastenAendernDasDokumentNicht)
{
    TGeraden3DDlg &d = *geraden;
    // The whole array is too large for the stack: the group's slots on the heap.
    const std::vector<TFigur3D> vorher = [] {
        std::vector<TFigur3D> v;
        for (int s = 21; s <= 40; ++s)
            v.push_back(Figuren3D[s][1]);
        return v;
    }();
    d.Edit1->setFocus();
    // Page Up on the first tab wraps round to the twentieth, and Down on the twentieth wraps back
    // to the first.
    EXPECT_TRUE(d.FormShortCut(Qt::Key_PageUp));
    EXPECT_EQ(d.TabControl1->currentIndex(), 19);
    EXPECT_EQ(d.tsIndex, 20);
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("M"));
    EXPECT_TRUE(d.FormShortCut(Qt::Key_Down));
    EXPECT_EQ(d.tsIndex, 1);
    for (int s = 21; s <= 40; ++s) {
        const TFigur3D &f = Figuren3D[s][1], &v = vorher[std::size_t(s - 21)];
        EXPECT_TRUE(f.Beschrift == v.Beschrift && f.Punkt[1].xStr == v.Punkt[1].xStr && f.Art == v.Art
                    && f.geaendert == v.geaendert);
    }
    // Left is not claimed as a tab key, so it remains available to the edit with the focus.
    EXPECT_FALSE(d.FormShortCut(Qt::Key_Left));
}

TEST_F(Figuren3DDialog, BeschriftungUndArthinweis)
{
    // The titles are compared with the text table in both languages first. German is then selected
    // again for the literal texts below.
    for (int sprache : {0, 1}) {
        WaehleSprache(sprache);
        geraden->beschriften();
        vektoren->beschriften();
        EXPECT_EQ(geraden->windowTitle(), Sprachtext(119) + QStringLiteral(" 3D"));
        EXPECT_EQ(vektoren->windowTitle(), Sprachtext(655) + QStringLiteral(" 3D"));
    }
    WaehleSprache(0);
    geraden->beschriften();
    vektoren->beschriften();
    EXPECT_EQ(geraden->windowTitle(), QStringLiteral("Geraden 3D"));
    EXPECT_EQ(vektoren->windowTitle(), QStringLiteral("Vektoren 3D"));
    // After labelling the colour hint names the kind of the group's first figure, also while
    // another tab shows a segment; a display replaces it.
    Figuren3D[22][1].Art = 0;
    geraden->tsIndex = 2;
    geraden->beschriften();
    EXPECT_TRUE(GibHinweisText(geraden->SpeedButton8).startsWith(QStringLiteral("Gerade|")));
    geraden->zeige(2);
    EXPECT_TRUE(GibHinweisText(geraden->SpeedButton8).startsWith(QStringLiteral("Strecke|")));
}

TEST_F(Figuren3DDialog, StreckeUndStrahlSchneidenIhreGerade)
{
    TGeraden3DDlg strecken(0), strahlen(2);
    for (TGeraden3DDlg *d : {&strecken, &strahlen})
        OeffneMitPunkten(*d, {"1", "2", "3", "4", "5", "6"});
    // The title shows the kind in the group's own wording, with the 3D in brackets, unlike the
    // titles of lines and vectors.
    EXPECT_EQ(strecken.windowTitle(), QStringLiteral("Strecken (3D)"));
    const TFigur3D &s = Figuren3D[1][1], &r = Figuren3D[41][1];
    EXPECT_EQ(s.Art, 0);
    EXPECT_EQ(r.Art, 2);
    // With direction (3|3|3) all three piercing points lie before P, outside the segment, so just
    // P and Q count. Two points make three sections, 0 to 2, and the middle one is the segment
    // itself.
    EXPECT_EQ(s.zuzeichnen, 2);
    EXPECT_FALSE(s.Abschnitt[0].soll_gezeichnet_werden);
    EXPECT_FALSE(s.Abschnitt[2].soll_gezeichnet_werden);
    // The ray runs on beyond (4|5|6), not back beyond (1|2|3).
    EXPECT_FALSE(r.Abschnitt[0].soll_gezeichnet_werden);
    // The section after the last point has the index zuzeichnen. For the ray it is the open end
    // and must be drawn.
    EXPECT_TRUE(r.Abschnitt[r.zuzeichnen].soll_gezeichnet_werden);
    EXPECT_EQ(r.Reihenfolge[1].Punkt, 1);
}

namespace {

// The line of a slot in the 3D view of type 0 (window x -6 .. 7, y -4 .. 5 cm, 40 pixels a cm),
// both passes, on white; `gezeichnet` tells whether a point of the view (cm) got ink.
struct TRaumbild
{
    TMassstab massstab = Massstab(-6, 7, 5, -4, 520, 360);
    TMalEinstellungen einstellungen;
    // One pixel more than 13 cm * 40 = 520 and 9 cm * 40 = 360, so that the border coordinates 520
    // and 360 still fall inside the picture.
    TBitmap bild{521, 361};

    explicit TRaumbild(const TFigur3D &f, int slot)
    {
        bild.Canvas.Pen.Color = clWhite;
        bild.Canvas.Brush.Color = clWhite;
        bild.Canvas.Brush.Style = bsSolid;
        bild.Canvas.Rectangle(0, 0, 521, 361);
        for (bool durchgang : {true, false}) {
            TZeichenkontext k = Kontext(durchgang);
            // The flags below are changed on a copy, so the figure in the document keeps its own
            // settings.
            TFigur3D kopie = f;
            // The line alone: no point markers, guide lines or piercing points.
            for (int i = 1; i <= 5; ++i)
                kopie.Punkt[i].ausblenden = true;
            kopie.durchstossauto = false;
            ZeichneFigur3D(k, kopie, slot, 0, true);
        }
    }
    TZeichenkontext Kontext(bool durchgang)
    {
        TZeichenkontext k(bild.Canvas, massstab, einstellungen, false, 40, 40, 0, 0, durchgang);
        k.ks3D = k.merkks3d = 0;
        return k;
    }
    bool gezeichnet(double x, double y)
    {
        const QPoint p = GibBild3D(Kontext(false), x, y);
        // Looks one pixel to either side, because rounding may shift an upright line sideways.
        // There is no play up or down, which would blur the ends the tests check.
        for (int dx = -1; dx <= 1; ++dx)
            if (QColor(bild.Image().pixel(p + QPoint(dx, 0))) != QColor(Qt::white))
                return true;
        return false;
    }
};

TEST_F(Figuren3DDialog, StreckeEndetAnIhrenPunktenStrahlLaeuftBisZumRand)
{
    TGeraden3DDlg strecken(0), strahlen(2);
    for (TGeraden3DDlg *d : {&strecken, &strahlen})
        OeffneMitPunkten(*d, {"1", "1", "2", "3", "2", "4"});
    EXPECT_EQ(strahlen.windowTitle(), QStringLiteral("Halbgeraden (3D)"));
    // (1|1|2) is seen at (0.5|1.5) cm, (3|2|4) at (0.5|2.5): the figure runs straight up.
    TRaumbild strecke(Figuren3D[1][1], 1);
    // The expected positions follow from x2 - x1/2 across and x3 - x1/2 up: (3|2|4) gives 2 - 1.5
    // = 0.5 and 4 - 1.5 = 2.5. The height 2.0 is therefore the middle of the segment.
    EXPECT_TRUE(strecke.gezeichnet(0.5, 2.0));
    EXPECT_FALSE(strecke.gezeichnet(0.5, 3.4)) << "nothing beyond the second point";
    EXPECT_FALSE(strecke.gezeichnet(0.5, 1.1)) << "nothing before the first point";
    TRaumbild strahl(Figuren3D[41][1], 41);
    EXPECT_TRUE(strahl.gezeichnet(0.5, 2.0));
    // The window ends at 5 cm, so 4.8 is 8 pixels below its top edge and far beyond the second
    // point.
    EXPECT_TRUE(strahl.gezeichnet(0.5, 4.8)) << "on to the window border";
    EXPECT_FALSE(strahl.gezeichnet(0.5, 1.1)) << "not back beyond its start";

    QStringList geoeffnet;
    // Takes the place of the real opener, so the help buttons record their address instead of
    // starting a browser.
    SetzeAdressOeffner([&geoeffnet](const QUrl &url) { geoeffnet << url.toString(); });
    for (TGeraden3DDlg *d : {&strecken, &strahlen})
        d->BitBtn5->click();
    // The opener holds a reference to the local list, so it is removed before the ASSERT below can
    // leave the test early.
    SetzeAdressOeffner(nullptr);
    ASSERT_EQ(geoeffnet.size(), 2);
    for (const QString &adresse : geoeffnet)
        EXPECT_EQ(adresse, Sprachtext(521) + QStringLiteral("/3d3.html"));
}

} // namespace

