/*
 * Google Test cases that drive the points dialog through its widgets and check the global Punkte
 * records, the texts and colours of the rows and, in two cases, the drawn picture. Data runs both
 * ways: typing or clicking in a row writes the entry behind it, while zeigePunk or a page change
 * refills the rows from the records. The ten rows are shared by three pages, so a test that needs
 * a certain entry selects its page before touching a row. The flag geklickt gates redrawing;
 * opening the dialog from the main window sets it.
 */
#include "geometry_dialogs_fixture.h"

#include "functions/edit_colors.h"
#include "shell/services.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QScreen>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

constexpr TColor kGruen = kKoordinateLesbar;
constexpr TColor kRot = kKoordinateUnlesbar;

class PunkteDialog : public GeometrieDialogTest
{
protected:
    // Pages count from 0, rows from 1. A change of page refills the rows by itself; selecting the
    // page that is already current emits no change signal and refills nothing.
    void Seite(int seite)
    {
        punkte->TabControl1->setCurrentIndex(seite);
    }
    // The reference stands for a row of widgets, not for a point: after Seite() the same row edits
    // another entry.
    TPunkteDlg::TZeile &Zeile(int r) { return punkte->Zeilen[r]; }
};

TEST_F(PunkteDialog, RowsOfEachPageEditTheirEntryWithItsDefaultName)
{
    struct Fall
    {
        int seite, zeile, eintrag;
        const char *name;
    };
    // Page 0 holds entries 1 to 10, page 1 starts at 21 and page 2 at 31, so row 6 of page 2 is 30
    // + 6 = 36. The names run on across the gap: J is entry 10 and K is entry 21.
    const Fall faelle[] = {
        {0, 1, 1, "A"}, {0, 10, 10, "J"}, {1, 1, 21, "K"}, {1, 3, 23, "M"},
        {2, 6, 36, "Z"}, {2, 7, 37, "Ä"}, {2, 8, 38, "Ö"}, {2, 10, 40, "Ë"},
    };
    for (const Fall &f : faelle) {
        Seite(f.seite);
        EXPECT_EQ(punkte->Eintrag(f.zeile), f.eintrag);
        EXPECT_EQ(Zeile(f.zeile).name->text(), QString::fromUtf8(f.name)) << f.eintrag;
        // Tippe adds to the text already in the field, so A becomes A1; Ersetze, used further
        // down, replaces it.
        Tippe(Zeile(f.zeile).name, QStringLiteral("1"));
        EXPECT_EQ(Punkte[f.eintrag].Text, QString::fromUtf8(f.name) + QLatin1Char('1'));
    }
    EXPECT_TRUE(Punkte[11].Text.isEmpty()) << "the circle centres are not the dialog's";
}

TEST_F(PunkteDialog, TypedCoordinatesTakeTheCurrentSeparatorAndAreStoredEvenWhenUnreadable)
{
    Seite(1);
    Tippe(Zeile(3).x, QStringLiteral("2.5"));
    // The typed dot becomes a comma in the record as well as in the field. The cursor has to stay
    // at 3, behind the last character, or further typing would land in the wrong place.
    EXPECT_EQ(Punkte[23].xStr, QStringLiteral("2,5"));
    EXPECT_EQ(Zeile(3).x->text(), QStringLiteral("2,5"));
    EXPECT_EQ(Zeile(3).x->cursorPosition(), 3);
    EXPECT_EQ(GibHintergrund(Zeile(3).x), kGruen);

    // With the dot as separator it is the commas that are converted. The result 2.5.1 has two
    // separators and is no number, yet it is stored; the red background is what tells the user.
    SetDecimalSeparator(QLatin1Char('.'));
    Tippe(Zeile(3).y, QStringLiteral("2,5,1"));
    EXPECT_EQ(Punkte[23].yStr, QStringLiteral("2.5.1"));
    EXPECT_EQ(GibHintergrund(Zeile(3).y), kRot);
}

TEST_F(PunkteDialog, ValuesAtMostZeroAreUnreadableOnlyWhereTheLogarithmicAxisCounts)
{
    Achsenreserve[15].Art = 1; // logarithmic x axis
    struct Fall
    {
        int modul;
        const char *text;
        TColor farbe;
    };
    // A logarithm exists only above 0, so 0 and -1 turn red in the function module while 0,5 does
    // not. The geometry cases repeat the same texts to show that the axis setting does not count
    // there.
    const Fall faelle[] = {
        {mFunktionen, "0", kRot}, {mFunktionen, "-1", kRot}, {mFunktionen, "0,5", kGruen},
        {mGeometrie, "0", kGruen}, {mGeometrie, "-1", kGruen}, {mGeometrie, "0,5", kGruen},
    };
    for (const Fall &f : faelle) {
        Form1->TabSet1->setCurrentIndex(f.modul);
        Form1->TabControl3->setCurrentIndex(0);
        Ersetze(Zeile(1).x, QString::fromLatin1(f.text));
        EXPECT_EQ(GibHintergrund(Zeile(1).x), f.farbe) << f.modul << " " << f.text;
        Ersetze(Zeile(1).y, QString::fromLatin1(f.text));
        EXPECT_EQ(GibHintergrund(Zeile(1).y), kGruen) << "the y axis is not logarithmic";
    }
}

TEST_F(PunkteDialog, RefillColoursAsTypingDoesSoPiFormsStayReadable)
{
    Tippe(Zeile(2).x, QStringLiteral("PI/2"));
    Tippe(Zeile(2).y, QStringLiteral("1/3"));
    EXPECT_EQ(GibHintergrund(Zeile(2).x), kGruen);
    // Leaving the page and coming back fills the rows again from the records. That path has to
    // accept PI/2 as typing does, and must not put the computed value in place of the text.
    Seite(1);
    Seite(0);
    EXPECT_EQ(Zeile(2).x->text(), QStringLiteral("PI/2"));
    EXPECT_EQ(Punkte[2].xStr, QStringLiteral("PI/2"));
    EXPECT_EQ(GibHintergrund(Zeile(2).x), kGruen);
    EXPECT_EQ(GibHintergrund(Zeile(2).y), kGruen);
    EXPECT_EQ(GibHintergrund(Zeile(3).x), kRot) << "an empty coordinate";
}

TEST_F(PunkteDialog, RefillWritesNoTextBackAndTakesAForeignSeparatorIntoThisLanguage)
{
    // Written straight into the record, past the handlers of the edit fields, so the conversion
    // seen below can come only from zeigePunk. 1.5 turns into 1,5 in field and record, while the
    // unreadable x is left as it is.
    Punkte[4].xStr = QStringLiteral("1.5");
    Punkte[4].yStr = QStringLiteral("x");
    Punkte[4].Text = QStringLiteral("Q");
    Punkte[4].Farbe = 0x0000FF;
    punkte->zeigePunk();
    EXPECT_EQ(Zeile(4).x->text(), QStringLiteral("1,5"));
    EXPECT_EQ(Punkte[4].xStr, QStringLiteral("1,5"));
    EXPECT_EQ(Punkte[4].yStr, QStringLiteral("x"));
    EXPECT_EQ(Zeile(4).name->text(), QStringLiteral("Q"));
    EXPECT_EQ(GibSchriftfarbe(Zeile(4).name), TColor(0x0000FF));
    EXPECT_EQ(GibHintergrund(Zeile(4).y), kRot);
}

TEST_F(PunkteDialog, MarkerPlaceBackgroundAndShowToggleWriteThePoint)
{
    Seite(2);
    TPunkteDlg::TZeile &z = Zeile(5); // entry 35
    // Buttons count from 0 but the stored values from 1: marken[2] gives fuell 3 and orte[1] gives
    // Ort 2.
    z.marken[2]->click();
    z.orte[1]->click();
    z.hgWeiss->click();
    // This toggle hides: checked stores id 1 and takes the point out of the picture, unchecked
    // stores id 0 and shows it.
    z.zeig->click();
    EXPECT_EQ(Punkte[35].fuell, 3);
    EXPECT_EQ(Punkte[35].Ort, 2);
    EXPECT_TRUE(Punkte[35].merkgegenwinkel);
    EXPECT_EQ(Punkte[35].id, 1);
    EXPECT_EQ(z.markengruppe->checkedId(), 2);
    z.zeig->click();
    EXPECT_EQ(Punkte[35].id, 0);

    // The opposite direction, from record to widgets, takes the 1 off again: fuell 4 checks button
    // 3 and Ort 1 checks button 0.
    Punkte[36].fuell = 4;
    Punkte[36].Ort = 1;
    Punkte[36].id = 1;
    punkte->zeigePunk();
    EXPECT_EQ(Zeile(6).markengruppe->checkedId(), 3);
    EXPECT_EQ(Zeile(6).ortgruppe->checkedId(), 0);
    EXPECT_TRUE(Zeile(6).zeig->isChecked());
}

TEST_F(PunkteDialog, TypedPointIsDrawnAtOnceOnceOpenedAndHiddenByItsToggle)
{
    // The handler shows the dialog and sets geklickt, so that typing redraws the picture. Called a
    // second time, it hides the dialog again.
    Form1->SpeedButton10Click(nullptr); // the main window's "Punkte" button
    ASSERT_TRUE(punkte->isVisible());
    EXPECT_TRUE(punkte->geklickt);
    Tippe(Zeile(1).x, QStringLiteral("1"));
    Tippe(Zeile(1).y, QStringLiteral("2"));
    // ZeigtBei takes its colour as red-green-blue, whereas a TColor has blue in the high byte, so
    // a point's default 0xFF0000 is looked for as 0x0000FF.
    EXPECT_TRUE(ZeigtBei(1, 2, 0x0000FF)) << "the blue cross of A";
    Zeile(1).zeig->click();
    EXPECT_FALSE(ZeigtBei(1, 2, 0x0000FF));
    Form1->SpeedButton10Click(nullptr);
    EXPECT_FALSE(punkte->isVisible());
}

TEST_F(PunkteDialog, SizeListsAndArrowsChangeAllThirtyPoints)
{
    punkte->show();
    EXPECT_EQ(Zeile(1).groesse->currentText(), QStringLiteral("10p"));
    punkte->Pfeil_r->click();
    // Entries from all three pages, since the arrow must also reach points that are not on the
    // page shown.
    for (int k : {1, 10, 21, 40})
        EXPECT_EQ(Punkte[k].SchriftReserv.size, 12) << k;
    EXPECT_EQ(Zeile(7).groesse->currentText(), QStringLiteral("12p"));

    // The left arrow takes off 2 and does not go below 6: 12 becomes 10, 8 becomes 6, 13 becomes
    // 11, and 6 stays. The 5, already under the limit, is not raised to it.
    Punkte[2].SchriftReserv.size = 8;
    Punkte[3].SchriftReserv.size = 6;
    Punkte[4].SchriftReserv.size = 5;
    Punkte[5].SchriftReserv.size = 13;
    punkte->Pfeil_l->click();
    EXPECT_EQ(Punkte[1].SchriftReserv.size, 10);
    EXPECT_EQ(Punkte[2].SchriftReserv.size, 6);
    EXPECT_EQ(Punkte[3].SchriftReserv.size, 6);
    EXPECT_EQ(Punkte[4].SchriftReserv.size, 5);
    EXPECT_EQ(Zeile(5).groesse->currentText(), QStringLiteral("11p"));
    // 13 is not among the sizes offered, so the list falls back to its placeholder.
    Punkte[5].SchriftReserv.size = 13;
    punkte->zeigePunk();
    EXPECT_EQ(Zeile(5).groesse->currentText(), QStringLiteral("**p"));

    // Choosing an item sets the size; "**p" keeps it.
    Zeile(5).groesse->setCurrentIndex(GroessenIndex(24));
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test has
    // to send the signal itself.
    emit Zeile(5).groesse->activated(Zeile(5).groesse->currentIndex());
    EXPECT_EQ(Punkte[5].SchriftReserv.size, 24);
    Zeile(5).groesse->setCurrentIndex(0);
    emit Zeile(5).groesse->activated(0);
    EXPECT_EQ(Punkte[5].SchriftReserv.size, 24);
}

TEST_F(PunkteDialog, RowResetRestoresTheDefaultPointOfItsEntry)
{
    Seite(2);
    TPunkte &p = Punkte[38];
    // The fields checked below get values other than their defaults, so one that the reset left
    // out would show.
    p = TPunkte{};
    p.xStr = QStringLiteral("3");
    p.yStr = QStringLiteral("4");
    p.Text = QStringLiteral("Zz");
    p.fuell = 3;
    p.Ort = 2;
    p.Farbe = 0x00FF00;
    p.SchriftReserv = TSchrift{QStringLiteral("Arial"), 0x00FF00, 20, fsBold};
    p.merkgegenwinkel = true;
    p.id = 1;
    punkte->zeigePunk();
    Zeile(8).reset->click();
    EXPECT_EQ(p.Text, QStringLiteral("Ö"));
    EXPECT_EQ(p.fuell, 1);
    EXPECT_EQ(p.Ort, 4);
    EXPECT_EQ(p.Farbe, TColor(0xFF0000));
    EXPECT_EQ(p.SchriftReserv, (TSchrift{QStringLiteral("Tahoma"), 0xFF0000, 10, 0}));
    EXPECT_FALSE(p.merkgegenwinkel);
    EXPECT_EQ(p.id, 0);
    EXPECT_TRUE(p.xStr.isEmpty());
    EXPECT_TRUE(p.yStr.isEmpty());
    // The widgets must follow without a further zeigePunk: fuell 1 appears as button 0 and Ort 4
    // as button 3.
    EXPECT_EQ(Zeile(8).name->text(), QStringLiteral("Ö"));
    EXPECT_TRUE(Zeile(8).x->text().isEmpty());
    EXPECT_EQ(Zeile(8).markengruppe->checkedId(), 0);
    EXPECT_EQ(Zeile(8).ortgruppe->checkedId(), 3);
}

TEST_F(PunkteDialog, TotalResetShowsTheFirstPageWithEveryPointEmptyAndShown)
{
    Graphik->PunktS = QStringLiteral("AB");
    for (int k : {1, 25, 40}) {
        Punkte[k].xStr = QStringLiteral("1");
        Punkte[k].id = 1;
    }
    Seite(2);
    // Both service slots first receive an empty function, which InstallierePunktdienste then has
    // to replace. As the reset is called through its slot and not through the button, its effect
    // proves the registration too.
    TDienstErsatz<void()> zeige(&TDienste::PunkteDlg_zeigePunk, {});
    TDienstErsatz<void()> reset(&TDienste::PunkteDlg_SpeedButton100Click, {});
    InstallierePunktdienste();
    Rufe(Dienste().PunkteDlg_SpeedButton100Click);
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 0);
    for (int k : {1, 25, 40}) {
        EXPECT_TRUE(Punkte[k].xStr.isEmpty()) << k;
        EXPECT_EQ(Punkte[k].id, 0) << k;
    }
    EXPECT_TRUE(Graphik->PunktS.isEmpty());
}

TEST_F(PunkteDialog, PageAndRowKeysWrapAroundThePages)
{
    punkte->show();
    // FormShortCut returns true when it has used the key.
    EXPECT_TRUE(punkte->FormShortCut(Qt::Key_PageUp));
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 2);
    punkte->FormShortCut(Qt::Key_PageDown);
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 0);

    Zeile(1).name->setFocus();
    // Up in row 1 leads to row 10 of the page before, within the same column. From page 0 that is
    // page 2, hence entry 40 with the name Ë.
    Taste(Zeile(1).name, Qt::Key_Up);
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 2);
    EXPECT_EQ(punkte->focusWidget(), Zeile(10).name);
    EXPECT_EQ(Zeile(10).name->text(), QStringLiteral("Ë")) << "the page was refilled";
    Taste(Zeile(10).name, Qt::Key_Down);
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 0);
    EXPECT_EQ(punkte->focusWidget(), Zeile(1).name);
    Taste(Zeile(1).name, Qt::Key_Down);
    EXPECT_EQ(punkte->focusWidget(), Zeile(2).name);
    // A control without a row: the key is consumed and nothing moves.
    punkte->OKBtn->setFocus();
    EXPECT_TRUE(punkte->FormShortCut(Qt::Key_Up));
    EXPECT_EQ(punkte->TabControl1->currentIndex(), 0);
    EXPECT_FALSE(punkte->FormShortCut(Qt::Key_A));
}

TEST_F(PunkteDialog, CalculatorButtonsOnlyInTheFunctionModule)
{
    for (int modul : {mFunktionen, mGeometrie}) {
        Form1->TabSet1->setCurrentIndex(modul);
        // A child widget counts as visible only while its window is shown, so the dialog is opened
        // for each module and hidden before the next switch.
        punkte->show();
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(Zeile(r).rechner->isVisible(), modul == mFunktionen) << modul << " " << r;
        punkte->hide();
    }
}

TEST_F(PunkteDialog, ColourAndFontButtonsTakeTheChosenValues)
{
    punkte->geklickt = true;
    TColor vorgabe = 0;
    // Takes the place of the colour dialog: it notes the colour offered and answers at once, so no
    // modal window holds up the test.
    WaehleZeilenfarbe = [&](QWidget *, TColor v) -> std::optional<TColor> {
        vorgabe = v;
        return 0x00FF00;
    };
    Zeile(3).farbe->click();
    EXPECT_EQ(vorgabe, TColor(0xFF0000));
    EXPECT_EQ(Punkte[3].Farbe, TColor(0x00FF00));
    EXPECT_EQ(GibSchriftfarbe(Zeile(3).x), TColor(0x00FF00));

    TSchrift gefragt;
    WaehleSchrift = [&](QWidget *, const TSchrift &v) -> std::optional<TSchrift> {
        gefragt = v;
        return TSchrift{QStringLiteral("Arial"), 0x0000FF, 16, fsItalic};
    };
    Zeile(3).schrift->click();
    EXPECT_EQ(gefragt, (TSchrift{QStringLiteral("Tahoma"), 0x00FF00, 10, 0})) << "preset with the point's colour";
    EXPECT_EQ(Punkte[3].SchriftReserv, (TSchrift{QStringLiteral("Arial"), 0x0000FF, 16, fsItalic}));
    // The colour chosen with the font also becomes the colour of the point.
    EXPECT_EQ(Punkte[3].Farbe, TColor(0x0000FF));
    EXPECT_EQ(Zeile(3).groesse->currentText(), QStringLiteral("16p"));
    EXPECT_TRUE(Zeile(3).name->font().italic());

    // An empty optional is the answer of a cancelled dialog; the record then keeps the font chosen
    // before.
    WaehleSchrift = [](QWidget *, const TSchrift &) -> std::optional<TSchrift> { return std::nullopt; };
    Zeile(3).schrift->click();
    EXPECT_EQ(Punkte[3].SchriftReserv.size, 16) << "cancelled";
}

TEST_F(PunkteDialog, CalculatorOpensForTheRowsEntryBesideItsButtonAndFreesCloseAfterwards)
{
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    punkte->show();
    Seite(1);
    bool schliessenGesperrt = false;
    // The lock on OKBtn can be seen only while the calculator is being shown, so its state is
    // noted inside this call; once click() returns, the button is enabled again.
    ZeigePunktrechner = [&](QDialog *d) {
        ++rechnerGezeigt;
        schliessenGesperrt = !punkte->OKBtn->isEnabled();
        d->show();
        d->hide();
    };
    Zeile(4).rechner->click();
    EXPECT_EQ(rechnerGezeigt, 1);
    EXPECT_EQ(rechner->nr, 24);
    EXPECT_TRUE(schliessenGesperrt);
    EXPECT_TRUE(punkte->OKBtn->isEnabled());
    // Beside its button, or moved along its row into the work area.
    const QPoint platz = Zeile(4).rechner->mapToGlobal(QPoint(22, 0));
    EXPECT_TRUE(rechner->pos() == platz
                || (rechner->y() == platz.y() && rechner->screen()->availableGeometry().contains(rechner->geometry())));
}

TEST_F(PunkteDialog, RowResetBeforeTheDialogWasOpenedChangesThePointButDoesNotRedraw)
{
    Tippe(Zeile(1).x, QStringLiteral("1"));
    Tippe(Zeile(1).y, QStringLiteral("2"));
    // Draws the picture by hand so that the cross is there to begin with. After the reset the
    // record and the row are empty, and the old cross still standing at (1, 2) shows that nothing
    // was redrawn.
    Graphik->GraphikResize();
    ASSERT_TRUE(ZeigtBei(1, 2, 0x0000FF));
    Zeile(1).reset->click();
    EXPECT_TRUE(Punkte[1].xStr.isEmpty());
    EXPECT_TRUE(Zeile(1).x->text().isEmpty());
    EXPECT_TRUE(ZeigtBei(1, 2, 0x0000FF)) << "no redraw while geklickt is false";
}

} // namespace
