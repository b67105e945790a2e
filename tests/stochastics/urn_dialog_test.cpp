/*
 * Checks that the urn dialog and the urn page act as two views of one record, Baumdiagramm: an
 * entry accepted in either reaches the other and the record, a rejected one stays where it was
 * typed. Whether an entry redraws the tree is seen by a mark placed in the path data beforehand,
 * so the mark has to be set after the preparing edits and directly before the step under test.
 */
#include "urn_fixture.h"

#include "stochastics/urn_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

class Urnendialog : public UrnenseiteTest
{
protected:
    void SetUp() override
    {
        UrnenseiteTest::SetUp();
        d = BaumDlg();
        ASSERT_NE(d, nullptr);
        // Shown windows, so that a redraw paints the urn tree.
        Form1->show();
        Graphik->show();
        Graphik->GraphikResize(Graphik);
    }

    // Marks the tree; the next drawing recomputes the path probabilities and clears the mark.
    void Markiere()
    {
        // Needs at least one path, as element 0 is unused. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_GT(Baumdiagramm.WKArray.size(), 1);
        // -1 can never be a probability, so finding it later means that nothing was recomputed.
        Baumdiagramm.WKArray[1].wk = -1;
    }
    bool Neugezeichnet() const { return Baumdiagramm.WKArray[1].wk != -1; }
    static QColor Grund(QWidget *w) { return w->palette().color(QPalette::Base); }

    TBaumDlg *d = nullptr;
};

TEST_F(Urnendialog, ShowsTheUrnPageAndIsReachedFromTheGraphWindow)
{
    EXPECT_EQ(d->objectName(), QStringLiteral("BaumDlg"));
    EXPECT_EQ(d->EditAnz[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(d->EditEreig[2]->text(), QStringLiteral("G"));
    EXPECT_EQ(d->EditPfade[1]->text(), QStringLiteral("2 3 5"));
    EXPECT_EQ(d->ComboBoxZieh->currentIndex(), 2);
    EXPECT_TRUE(d->RadioButtonOhne->isChecked());
    EXPECT_TRUE(d->Beschriftung[1]->isChecked());
    // The two kinds of control carry different tags for the same ball 3: 13 on the button, 3 on
    // the count field.
    EXPECT_EQ(d->SBEditEreig[3]->property("Tag").toInt(), 13);
    EXPECT_EQ(d->EditAnz[3]->property("Tag").toInt(), 3);
    // The ball colour shows behind the label, as on the page.
    EXPECT_EQ(Grund(d->EditEreig[1]), Grund(s->EditEreig[1]));

    auto *knopf = Graphik->findChild<QToolButton *>(QStringLiteral("SpeedButton112"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isVisibleTo(Graphik));
    knopf->click();
    EXPECT_TRUE(d->isVisible());
    // Only on the page "Urne".
    WaehleStochastikseite(sBin, nullptr);
    EXPECT_FALSE(knopf->isVisibleTo(Graphik));
    WaehleStochastikseite(sUrne, nullptr);
    EXPECT_TRUE(knopf->isVisibleTo(Graphik));
}

TEST_F(Urnendialog, CountsGoToTheMainWindowOnlyWhenAccepted)
{
    struct Fall
    {
        const char *text;
        bool angenommen;
    };
    // Covers both edges of the accepted range, 0 and 10001, the first value beyond each, and a
    // text that is no number.
    const Fall faelle[] = {{"10001", true}, {"0", true}, {"10002", false}, {"-1", false}, {"abc", false}};
    for (const Fall &f : faelle) {
        // Gives each case the same known count, so a rejected entry has a 7 to leave untouched. It
        // comes before the mark, because this accepted edit redraws and would wipe it.
        s->EditAnz[2]->setText(QStringLiteral("7"));
        Markiere();
        d->EditAnz[2]->setText(QString::fromLatin1(f.text));
        if (f.angenommen) {
            EXPECT_EQ(s->EditAnz[2]->text(), QString::fromLatin1(f.text)) << f.text;
            EXPECT_EQ(Baumdiagramm.Kugel[2].Anzahl, QString::fromLatin1(f.text).toInt()) << f.text;
            EXPECT_EQ(Grund(d->EditAnz[2]), QColor(0xE6, 0xFF, 0xC8)) << f.text;
            EXPECT_TRUE(Neugezeichnet()) << f.text;
        } else {
            // Pink in the dialog only; the main window and the record keep 7, nothing redraws.
            EXPECT_EQ(s->EditAnz[2]->text(), QStringLiteral("7")) << f.text;
            EXPECT_EQ(Baumdiagramm.Kugel[2].Anzahl, 7) << f.text;
            EXPECT_EQ(Grund(d->EditAnz[2]), QColor(0xFF, 0xE6, 0xC8)) << f.text;
            EXPECT_FALSE(Neugezeichnet()) << f.text;
        }
    }
    // The other way: the main window's count shows in the dialog at once.
    s->EditAnz[5]->setText(QStringLiteral("12"));
    EXPECT_EQ(d->EditAnz[5]->text(), QStringLiteral("12"));
    EXPECT_EQ(Baumdiagramm.Kugel[5].Anzahl, 12);
}

TEST_F(Urnendialog, TrialCountIsCheckedAndDoesNotRedraw)
{
    auto *versuche = Graphik->findChild<QLineEdit *>(QStringLiteral("Edit10"));
    ASSERT_NE(versuche, nullptr);
    Markiere();
    s->Edit13->setText(QStringLiteral("0"));
    // 0 is refused and the record keeps its previous 100; unlike a ball count, the number of
    // trials must not be 0.
    EXPECT_EQ(Baumdiagramm.Simulationsversuche, 100);
    EXPECT_EQ(Grund(s->Edit13), QColor(0xFF, 0xE6, 0xC8));
    s->Edit13->setText(QStringLiteral("250"));
    EXPECT_EQ(Baumdiagramm.Simulationsversuche, 250);
    EXPECT_EQ(versuche->text(), QStringLiteral("250"));
    // The mark has outlived both the refused and the accepted entry: the trial count has no part
    // in the drawn tree.
    EXPECT_FALSE(Neugezeichnet());
}

TEST_F(Urnendialog, TextsMarksAndLabelBoxesTravelBothWays)
{
    d->EditEreig[3]->setText(QStringLiteral("B"));
    EXPECT_EQ(s->EditEreig[3]->text(), QStringLiteral("B"));
    EXPECT_EQ(Baumdiagramm.Kugel[3].Text, QStringLiteral("B"));
    d->EditPfade[2]->setText(QStringLiteral("1 4"));
    EXPECT_EQ(Baumdiagramm.Pfade2, QStringLiteral("1 4"));
    d->CheckFarbe[2]->click();
    EXPECT_TRUE(s->CheckFarbe[2]->isChecked());
    EXPECT_TRUE(Baumdiagramm.CheckPfade2);
    s->CheckFarbe[2]->click();
    EXPECT_FALSE(d->CheckFarbe[2]->isChecked());

    // Every label box of the dialog writes its own field only.
    for (int i = 0; i < 10; ++i) {
        if (i == 7)
            continue; // the simulation group's "transparent" only shows the state
        // Compared with the state before the click, since the boxes do not all start alike.
        const bool vorher = s->Beschriftung[size_t(i)]->isChecked();
        d->Beschriftung[size_t(i)]->click();
        EXPECT_NE(s->Beschriftung[size_t(i)]->isChecked(), vorher) << i;
        // Also compares box 7, which is not clicked here but must still agree with the page.
        for (int j = 0; j < 10; ++j)
            if (j != i)
                EXPECT_EQ(d->Beschriftung[size_t(j)]->isChecked(), s->Beschriftung[size_t(j)]->isChecked()) << i << j;
        // The second click undoes the first, so the next box is tested from the original state.
        d->Beschriftung[size_t(i)]->click();
    }

    // CheckBox7 switches "transparent"; the second "transparent" box follows.
    Markiere();
    d->CheckBox7->click();
    EXPECT_TRUE(Baumdiagramm.transparent);
    EXPECT_TRUE(s->Beschriftung[7]->isChecked());
    EXPECT_TRUE(d->Beschriftung[7]->isChecked());
    EXPECT_TRUE(Neugezeichnet());
    // The opposite direction: one click on the page has to clear both boxes of the dialog.
    s->Beschriftung[7]->click();
    EXPECT_FALSE(d->CheckBox7->isChecked());
    EXPECT_FALSE(d->Beschriftung[7]->isChecked());
}

TEST_F(Urnendialog, DrawsReplacementAndToggles)
{
    d->ComboBoxZieh->setCurrentIndex(1);
    EXPECT_EQ(s->ComboBoxZieh->currentIndex(), 1);
    // The list begins with one draw, so index 1 means two stages.
    EXPECT_EQ(Baumdiagramm.Stufen, 2);
    d->RadioButtonMit->click();
    EXPECT_TRUE(s->RadioButtonMit->isChecked());
    EXPECT_TRUE(Baumdiagramm.MitZurueckLegen);
    d->SBEditEreig[4]->click();
    EXPECT_TRUE(s->SBEditEreig[4]->isChecked());
    EXPECT_TRUE(Baumdiagramm.Kugel[4].TextQuer);
    d->SBweiss[2]->click();
    EXPECT_TRUE(Baumdiagramm.Kugel[2].TextWeiss);
    EXPECT_EQ(d->EditEreig[2]->palette().color(QPalette::Text), QColor(Qt::white));
    // And back from the main window.
    s->ComboBoxZieh->setCurrentIndex(4);
    EXPECT_EQ(d->ComboBoxZieh->currentIndex(), 4);
    s->RadioButtonOhne->click();
    EXPECT_TRUE(d->RadioButtonOhne->isChecked());
}

TEST_F(Urnendialog, BallColourKeptOnCancel)
{
    const TColor vorher = Baumdiagramm.Kugel[2].Farbe;
    bool ok = false;
    // Stands in for the colour dialog. It writes green even when it reports a cancel, so the
    // caller must discard the colour by the return value and not by looking for a change. ok is
    // held by reference, which lets the test switch from cancel to accept below.
    WaehleMarkenfarbe = [&ok](QWidget *, TColor &farbe) {
        farbe = 0x00FF00;
        return ok;
    };
    Markiere();
    d->Farbknopf[2]->click();
    EXPECT_EQ(Baumdiagramm.Kugel[2].Farbe, vorher);
    EXPECT_EQ(Grund(d->EditEreig[2]), QColor(GetRValue(vorher), GetGValue(vorher), GetBValue(vorher)));
    // The tree is drawn again even though the choice was cancelled and the colour is the old one.
    EXPECT_TRUE(Neugezeichnet());
    ok = true;
    d->Farbknopf[2]->click();
    EXPECT_EQ(Baumdiagramm.Kugel[2].Farbe, 0x00FF00u);
    // Pure green has the same value in both byte orders; the check with the old colour above is
    // the one that depends on taking the bytes apart correctly.
    EXPECT_EQ(Grund(d->EditEreig[2]), QColor(0, 0xFF, 0));
    EXPECT_EQ(Grund(s->EditEreig[2]), QColor(0, 0xFF, 0));
}

} // namespace
