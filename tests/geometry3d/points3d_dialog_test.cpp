// The 3D points dialog beside the main and graph window: typing points, the refill and its
// region flags, row resets, keys and the position vector.
#include "../painter/window_fixture.h"

#include "functions/edit_colors.h"
#include "geometry2d/dialog_kit.h"
#include "geometry3d/points3d_dialog.h"

#include "document/object_defaults.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include <memory>

namespace {

// Fixture for the 3D points dialog: it puts a fresh dialog beside the windows of WindowTest, sets
// the decimal comma and replaces the hook that shows a vector slot. The tests drive the rows
// through key events and clicks, then compare the widgets with the global Punkte3D and Figuren3D
// that the dialog writes to.
class Punkte3DDialog : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Separator and hook are globals, so their old values are kept here for TearDown. The
        // comma has to be set before typing starts, because the expected texts contain it.
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        vektorslot_ = ZeigeVektorslot3D;
        // The hook only notes the slot, so gezeigterSlot still at 0 means that no vector was
        // shown. The lambda holds this and must not outlive the fixture, hence the restore in
        // TearDown.
        ZeigeVektorslot3D = [this](int slot) { gezeigterSlot = slot; };
        dlg.reset(new TPunkte3DDlg);
        dlg->FormCreate(dlg.get());
        MeldeFormularAn(QStringLiteral("Punkte3DDlg"), dlg.get());
        dlg->show();
    }
    void TearDown() override
    {
        // Unregistered before the dialog is destroyed; otherwise the name would still lead to a
        // deleted form. The fixture stays the owner throughout, since registering passes a raw
        // pointer.
        MeldeFormularAn(QStringLiteral("Punkte3DDlg"), nullptr);
        dlg.reset();
        ZeigeVektorslot3D = vektorslot_;
        SetDecimalSeparator(trenner_);
        WindowTest::TearDown();
    }

    // Sends one key press per character, so the dialog reacts to each intermediate text as it does
    // for a user. The cursor goes to the end first: text is appended, and a field that must hold a
    // new value needs Leere before.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->end(false);
        for (QChar zeichen : text) {
            // The key code can be 0 because QLineEdit inserts the text carried by the event.
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(edit, &druck);
        }
    }

    static void Leere(QLineEdit *edit)
    {
        edit->setFocus();
        edit->selectAll();
        QKeyEvent loeschen(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit, &loeschen);
    }

    // Fills the three coordinates of row r on the page on show. The fields must be empty, as Tippe
    // appends.
    void Punkt(int r, const char *x, const char *y, const char *z)
    {
        Tippe(dlg->Zeilen[r].xyz[0], QString::fromUtf8(x));
        Tippe(dlg->Zeilen[r].xyz[1], QString::fromUtf8(y));
        Tippe(dlg->Zeilen[r].xyz[2], QString::fromUtf8(z));
    }

    std::unique_ptr<TPunkte3DDlg> dlg;
    int gezeigterSlot = 0;
    QChar trenner_;
    std::function<void(int)> vektorslot_;
};

} // namespace

TEST_F(Punkte3DDialog, KoordinatenMitTrennerFarbeUndGueltigkeit)
{
    QLineEdit *x = dlg->Zeilen[1].xyz[0];
    Tippe(x, QStringLiteral("1.5"));
    EXPECT_EQ(x->text(), QStringLiteral("1,5"));
    // The dot was replaced while typing; the cursor must still stand behind the last character, or
    // the 5 would have landed in the wrong place.
    EXPECT_EQ(x->cursorPosition(), 3);
    EXPECT_EQ(Punkte3D[1].xStr, QStringLiteral("1,5"));
    EXPECT_EQ(GibHintergrund(x), kKoordinateLesbar);
    EXPECT_TRUE(Punkte3D[1].geaendert);
    // geaendert is set by the first coordinate, but punktok needs all three and y and z are still
    // empty.
    EXPECT_FALSE(Punkte3D[1].punktok);

    // Only the first separator is replaced: "1.5.2" reads "1,5.2" and is unreadable.
    QLineEdit *y = dlg->Zeilen[1].xyz[1];
    y->setFocus();
    y->insert(QStringLiteral("1.5.2")); // pasted at once
    EXPECT_EQ(y->text(), QStringLiteral("1,5.2"));
    EXPECT_EQ(GibHintergrund(y), kKoordinateUnlesbar);

    // An empty coordinate is peach, the point not drawn and geaendert stays as it was.
    TPunkte3D &B = Punkte3D[2];
    // A coordinate may be a constant such as PI; the point holds its numeric value beside the
    // text.
    Punkt(2, "1", "PI", "3");
    EXPECT_TRUE(B.punktok);
    EXPECT_NEAR(double(B.y), 3.14159265, 1e-8);
    Leere(dlg->Zeilen[2].xyz[2]);
    EXPECT_EQ(GibHintergrund(dlg->Zeilen[2].xyz[2]), kKoordinateUnlesbar);
    EXPECT_FALSE(B.punktok);
    EXPECT_TRUE(B.geaendert);
}

TEST_F(Punkte3DDialog, BereichsflaggenFolgenDenNeuGelesenenKoordinaten)
{
    Punkt(1, "1", "1", "1");
    EXPECT_TRUE(Punkte3D[1].sichtbar_vor_x2x3);
    // Moving the point across x1 = 0 puts it behind the x2x3-plane at once.
    Leere(dlg->Zeilen[1].xyz[0]);
    Tippe(dlg->Zeilen[1].xyz[0], QStringLiteral("-2"));
    EXPECT_EQ(Punkte3D[1].x, -2);
    EXPECT_FALSE(Punkte3D[1].sichtbar_vor_x2x3);
    EXPECT_FALSE(Punkte3D[1].sichtbar);
    // With x1 = -2 sichtbar drops and sichtbar2 stays set, so the two flags cannot stand in for
    // each other.
    EXPECT_TRUE(Punkte3D[1].sichtbar2);
}

TEST_F(Punkte3DDialog, ZeilenresetUndStandardnamen)
{
    dlg->TabControl1->setCurrentIndex(2);
    const char *namen[] = {"Ä", "Ö", "Ü", "Ë"};
    for (int r = 7; r <= 10; ++r) {
        QLineEdit *name = dlg->Zeilen[r].name;
        Tippe(name, QStringLiteral("x"));
        Tippe(dlg->Zeilen[r].xyz[0], QStringLiteral("4"));
        dlg->Zeilen[r].marken[0]->click();
        dlg->Zeilen[r].reset->click();
        // Page index 2 starts after 20 points, so row 7 is point 27, the first one past the
        // letters A to Z.
        const TPunkte3D &p = Punkte3D[20 + r];
        EXPECT_EQ(p.Text, QString::fromUtf8(namen[r - 7]));
        EXPECT_EQ(name->text(), p.Text);
        EXPECT_TRUE(p.xStr.isEmpty());
        EXPECT_FALSE(p.geaendert);
        EXPECT_EQ(p.fuell, 3);
        EXPECT_EQ(p.Ort, 2);
        EXPECT_EQ(p.Anzeige3D, 1);
        // Button id 2 belongs to fuell 3: the ids count from 0, the stored value from 1. The click
        // on marken[0] had moved the choice away before the reset.
        EXPECT_EQ(dlg->Zeilen[r].markengruppe->checkedId(), 2);
    }
}

TEST_F(Punkte3DDialog, UnbenutztePunkteZeigenIhreVorgaben)
{
    // As the start, the document's reset or a reader leaves an unused point.
    Punkte3D[5] = TPunkte3D();
    // Point 5 is set up outside the dialog, so zeigepunk has to bring its name E, the fifth
    // letter, and its marker into the row.
    SetzeStartPunkt3D(Punkte3D[5], 5);
    Punkte3D[6].Text.clear(); // a name the user emptied stays empty
    dlg->zeigepunk();
    EXPECT_EQ(Punkte3D[5].Text, QStringLiteral("E"));
    EXPECT_EQ(Punkte3D[5].fuell, 3);
    EXPECT_EQ(dlg->Zeilen[5].name->text(), QStringLiteral("E"));
    EXPECT_EQ(dlg->Zeilen[5].markengruppe->checkedId(), 2);
    EXPECT_TRUE(Punkte3D[6].Text.isEmpty());
}

TEST_F(Punkte3DDialog, TastenBlaetternUndWandernZwischenZeilen)
{
    dlg->Zeilen[1].name->setFocus();
    // Up from the first row of the first page wraps to row 10 of the last page, which is point 30;
    // Down from there wraps back.
    EXPECT_TRUE(dlg->FormShortCut(Qt::Key_Up));
    EXPECT_EQ(dlg->TabControl1->currentIndex(), 2);
    EXPECT_EQ(dlg->focusWidget(), dlg->Zeilen[10].name);
    EXPECT_EQ(dlg->Zeilen[10].name->text(), QStringLiteral("Ë"));
    EXPECT_TRUE(dlg->FormShortCut(Qt::Key_Down));
    EXPECT_EQ(dlg->TabControl1->currentIndex(), 0);
    EXPECT_EQ(dlg->focusWidget(), dlg->Zeilen[1].name);
    EXPECT_TRUE(dlg->FormShortCut(Qt::Key_PageUp));
    EXPECT_EQ(dlg->TabControl1->currentIndex(), 2);
    // False leaves the key to the edit field, which needs Left to move its cursor.
    EXPECT_FALSE(dlg->FormShortCut(Qt::Key_Left));
}

TEST_F(Punkte3DDialog, OrtsvektorInDenErstenFreienVektorplatz)
{
    Tippe(dlg->Zeilen[1].xyz[0], QStringLiteral("1"));
    Tippe(dlg->Zeilen[1].xyz[1], QStringLiteral("2"));
    // An empty coordinate: no vector.
    dlg->Zeilen[1].vektor->click();
    EXPECT_EQ(gezeigterSlot, 0);
    EXPECT_TRUE(Figuren3D[61][1].Punkt[1].xStr.isEmpty());

    Tippe(dlg->Zeilen[1].xyz[2], QStringLiteral("3"));
    // A text in the first coordinate of the first point is enough to make slot 61 count as taken,
    // so the search goes on to 62.
    Figuren3D[61][1].Punkt[1].xStr = QStringLiteral("7");
    dlg->Zeilen[1].vektor->click();
    EXPECT_EQ(gezeigterSlot, 62);
    const TFigur3D &v = Figuren3D[62][1];
    EXPECT_EQ(v.Punkt[1].xStr + v.Punkt[1].yStr + v.Punkt[1].zStr, QStringLiteral("000"));
    EXPECT_EQ(v.Punkt[2].xStr + v.Punkt[2].yStr + v.Punkt[2].zStr, QStringLiteral("123"));
    EXPECT_EQ(v.Farbe, TColor(0x0080FF));
    // The label is the point's name in lower case: A gives a, and further down Q gives q.
    EXPECT_EQ(v.Beschrift, QStringLiteral("a"));
    EXPECT_EQ(v.Gestrichelt, 2);
    EXPECT_TRUE(v.Punkt[1].ausblenden);
    EXPECT_EQ(v.Punkt[1].Anzeige3D, 0);
    EXPECT_FALSE(v.durchstossauto);
    // The slot counts as used, so the vector is saved with the document.
    EXPECT_TRUE(v.geaendert);

    // Every vector slot in use: slot 80 is overwritten.
    for (int s = 61; s <= 80; ++s)
        Figuren3D[s][1].Punkt[1].xStr = QStringLiteral("9");
    Punkte3D[1].Text = QStringLiteral("Q");
    // With 61 to 80 all taken the function falls back to the last slot, and the 9 put there gives
    // way to the origin's 0.
    EXPECT_EQ(ErzeugeOrtsvektor3D(1), 80);
    EXPECT_EQ(Figuren3D[80][1].Beschrift, QStringLiteral("q"));
    EXPECT_EQ(Figuren3D[80][1].Punkt[1].xStr, QStringLiteral("0"));
}

TEST_F(Punkte3DDialog, SchriftgroessenpfeileUndListe)
{
    Punkte3D[1].SchriftReserv.size = 7;
    Punkte3D[2].SchriftReserv.size = 6;
    for (int i = 0; i < 3; ++i)
        dlg->Pfeil_l->click();
    // Three clicks take 7 to 6, then 5, and the third changes nothing: 5 is the lower limit. Point
    // 2 keeps its 6.
    EXPECT_EQ(Punkte3D[1].SchriftReserv.size, 5);
    EXPECT_EQ(Punkte3D[2].SchriftReserv.size, 6);
    EXPECT_EQ(dlg->Zeilen[1].groesse->currentIndex(), 0); // "**p"
}
