/*
 * Checks the shared helpers of the dialogs on bare Qt widgets, without building a real dialog of
 * the program. Text helpers for separators, font sizes and hints are compared by their results,
 * while key preview, hints and button groups are driven with events and clicks sent straight to
 * the controls. Icons are drawn into small images and judged by single pixels. The decimal
 * separator and the tooltip are shared by the whole process, so the tests that change them clean
 * up at their end.
 */
#include "geometry2d/dialog_kit.h"

#include "platform/core/numbers.h"
#include "shell/control_texts.h"

#include <QApplication>
#include <algorithm>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Saves the global decimal separator when the fixture is constructed, before a test body can
// change it, and puts it back even if an expectation fails.
class Trenner : public ::testing::Test
{
protected:
    void TearDown() override { SetDecimalSeparator(vorher_); }
    QChar vorher_ = DecimalSeparator();
};

TEST_F(Trenner, ReplacesEveryOrOnlyTheFirstForeignSeparator)
{
    struct Fall
    {
        char trenner;
        const char *text;
        TTrennerErsatz wie;
        const char *ergebnis;
    };
    // What counts as foreign depends on the separator set: with a comma set it is the point, and
    // the other way round. In 1,5.2.3 the first foreign one is the point after the 5, so Erstes
    // gives 1,5,2.3 and leaves the second point. A text without a separator passes unchanged.
    const Fall faelle[] = {
        {',', "2.5", TTrennerErsatz::Alle, "2,5"},
        {'.', "2,5,1", TTrennerErsatz::Alle, "2.5.1"},
        {'.', "2,5,1", TTrennerErsatz::Erstes, "2.5,1"},
        {',', "1,5.2.3", TTrennerErsatz::Erstes, "1,5,2.3"},
        {',', "PI/2", TTrennerErsatz::Alle, "PI/2"},
    };
    for (const Fall &f : faelle) {
        SetDecimalSeparator(QLatin1Char(f.trenner));
        EXPECT_EQ(ErsetzeFremdenTrenner(QString::fromLatin1(f.text), f.wie), QString::fromLatin1(f.ergebnis))
            << f.text;
    }
}

TEST_F(Trenner, AcceptedCoordinateIsCorrectedColouredAndLeavesTheCaretAtTheEnd)
{
    SetDecimalSeparator(QLatin1Char(','));
    QLineEdit edit;
    int aenderungen = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { ++aenderungen; });
    edit.setText(QStringLiteral("2.5"));
    // The setText above has already raised the counter, so it starts afresh for the correction
    // itself.
    aenderungen = 0;
    // Put at the start, so that position 3 afterwards shows that the caret was moved.
    edit.setCursorPosition(0);
    EXPECT_EQ(NimmKoordinateAn(&edit, TTrennerErsatz::Alle, false), QStringLiteral("2,5"));
    EXPECT_EQ(edit.text(), QStringLiteral("2,5"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    EXPECT_EQ(aenderungen, 0) << "the correction is written without running the change handlers";
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(230, 255, 200));

    // There is no foreign separator to replace, yet the text is no number. It comes back
    // unchanged, and the field takes the reddish colour instead of the greenish one.
    edit.setText(QStringLiteral("2,5,1"));
    EXPECT_EQ(NimmKoordinateAn(&edit, TTrennerErsatz::Alle, false), QStringLiteral("2,5,1"));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 230, 200));
}

TEST(Schriftgroessen, ListItemsSizesAndArrows)
{
    QComboBox liste;
    RichteGroessenlisteEin(&liste);
    // Entry 0 stands for no particular size, and entries 1 to 15 are sizes from 8 to 48. Single
    // digits are padded with blanks to keep the width.
    ASSERT_EQ(liste.count(), 16);
    EXPECT_EQ(liste.itemText(0), QStringLiteral("**p"));
    EXPECT_EQ(liste.itemText(1), QStringLiteral("  8p"));
    EXPECT_EQ(liste.itemText(3), QStringLiteral("10p"));
    EXPECT_EQ(liste.itemText(15), QStringLiteral("48p"));
    // Index to size and back must meet again. Reading the optional is allowed because indexes 1 to
    // 15 have a size.
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(GroessenIndex(*GroesseVonIndex(i)), i);
    // A size that is not in the list, such as 13, falls back to entry 0.
    EXPECT_EQ(GroessenIndex(13), 0);
    EXPECT_EQ(GroessenIndex(0), 0);
    EXPECT_FALSE(GroesseVonIndex(0));
    EXPECT_FALSE(GroesseVonIndex(16));
    // "+" has no bound; "-" never takes a size to 6 or below from 6 or below.
    const std::pair<int, int> kleiner[] = {{10, 8}, {8, 6}, {7, 5}, {6, 6}, {5, 5}, {1, 1}};
    // The step is 2 and applies above 6, so 7 still becomes 5, while 6 and 5 stay as they are.
    for (auto [vorher, nachher] : kleiner)
        EXPECT_EQ(KleinerePunktgroesse(vorher), nachher) << vorher;
    EXPECT_EQ(GroesserePunktgroesse(48), 50);
}

TEST(Schriften, RecordFontAndQFontKeepNameSizeStyleAndColour)
{
    const TSchrift schrift{QStringLiteral("Tahoma"), 0x0000FF, 14, fsBold | fsUnderline};
    const QFont font = SchriftAlsQFont(schrift);
    EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    // A QFont carries no colour, so the colour is handed over separately to get an equal record
    // back.
    EXPECT_EQ(SchriftAusQFont(font, 0x0000FF), schrift);
}

TEST(Hinweise, TitleAndTextBecomeABoldTitleOverTheText)
{
    EXPECT_EQ(HinweisAlsTooltip(QStringLiteral("Punkt|Form")), QStringLiteral("<b>Punkt</b><br>Form"));
    EXPECT_EQ(HinweisAlsTooltip(QStringLiteral("Reset")), QStringLiteral("Reset"));
    // Both parts are escaped, since the result is rich text and a bare < would be read as the
    // start of a tag.
    EXPECT_EQ(HinweisAlsTooltip(QStringLiteral("a<b|x&y")), QStringLiteral("<b>a&lt;b</b><br>x&amp;y"));
}

TEST(Hinweise, DialogShowsRichHintsUntilItsSwitchTurnsThemOff)
{
    QDialog dialog;
    auto *knopf = new QToolButton(&dialog);
    SetzeHinweisText(knopf, QStringLiteral("Punkt|Form"));
    RichteDialoghinweiseEin(&dialog);
    auto *spaeter = new QToolButton(&dialog); // added after the hints were set up
    spaeter->move(40, 0);
    SetzeHinweisText(spaeter, QStringLiteral("Farbe|Text"));
    dialog.show();

    // The text of the tooltip after a tooltip event on the control (a swallowed event leaves
    // the one shown before).
    auto frage = [](QWidget *w) {
        // Sends the tooltip event directly, so the test need not wait for the mouse to rest on the
        // control.
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &hilfe);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(frage(knopf), QStringLiteral("<b>Punkt</b><br>Form"));
    // Asked last on purpose: its tip is now the visible one, so a swallowed event for the other
    // button can be recognised below.
    EXPECT_EQ(frage(spaeter), QStringLiteral("<b>Farbe</b><br>Text"));
    SetzeDialoghinweise(&dialog, false);
    EXPECT_FALSE(DialoghinweiseAn(&dialog));
    EXPECT_EQ(frage(knopf), QStringLiteral("<b>Farbe</b><br>Text")) << "swallowed: the last tip stays";
    SetzeDialoghinweise(&dialog, true);
    EXPECT_EQ(frage(knopf), QStringLiteral("<b>Punkt</b><br>Form"));
    // The tooltip belongs to the application and not to this dialog, so it is taken down before
    // the next test.
    QToolTip::hideText();
}

TEST(Tastenvorschau, SeesKeysOfEveryControlBeforeTheControl)
{
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    std::vector<int> gesehen;
    // The returned value decides: true swallows the key, as for PageDown here, and false lets it
    // go on to the control.
    RichteTastenvorschauEin(&dialog, [&](QKeyEvent *e) {
        gesehen.push_back(e->key());
        return e->key() == Qt::Key_PageDown;
    });
    QKeyEvent blaettern(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(edit, &blaettern);
    QKeyEvent buchstabe(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(edit, &buchstabe);
    EXPECT_EQ(gesehen, (std::vector<int>{Qt::Key_PageDown, Qt::Key_A}));
    EXPECT_EQ(edit->text(), QStringLiteral("a")) << "keys the preview leaves reach the control";
}

TEST(Knopfgruppen, ExclusiveKeepsOneDownAllUpMayRaiseThePressedOne)
{
    QWidget eltern;
    std::array<QToolButton *, 3> a{}, b{};
    for (int i = 0; i < 3; ++i) {
        a[i] = new QToolButton(&eltern);
        b[i] = new QToolButton(&eltern);
    }
    // A button's id is its place in the list, so a[1] has id 1. The further argument true in the
    // next call makes the group one that may have no button down.
    QButtonGroup *exklusiv = ErzeugeKnopfgruppe(&eltern, {a[0], a[1], a[2]});
    QButtonGroup *alleHoch = ErzeugeKnopfgruppe(&eltern, {b[0], b[1], b[2]}, true);

    a[1]->click();
    a[1]->click();
    EXPECT_EQ(exklusiv->checkedId(), 1) << "a pressed button of an exclusive group stays down";
    a[2]->click();
    EXPECT_FALSE(a[1]->isChecked());
    EXPECT_TRUE(a[2]->isChecked());

    b[0]->click();
    b[2]->click();
    EXPECT_FALSE(b[0]->isChecked());
    EXPECT_TRUE(b[2]->isChecked());
    // A second click on the pressed button raises it here, whereas in the exclusive group above it
    // stayed down.
    b[2]->click();
    for (QToolButton *k : b)
        EXPECT_FALSE(k->isChecked());

    // The program presses without running a click, and may raise all of either kind.
    int klicks = 0;
    QObject::connect(exklusiv, &QButtonGroup::idClicked, [&] { ++klicks; });
    DrueckeKnopf(exklusiv, 0);
    EXPECT_EQ(exklusiv->checkedId(), 0);
    // The id -1 raises the pressed button. An exclusive QButtonGroup does not allow that by
    // itself, so the check below makes sure that the group is exclusive again afterwards.
    DrueckeKnopf(exklusiv, -1);
    EXPECT_EQ(exklusiv->checkedId(), -1);
    EXPECT_EQ(klicks, 0);
    EXPECT_TRUE(exklusiv->exclusive());
    DrueckeKnopf(alleHoch, 1);
    EXPECT_TRUE(b[1]->isChecked());
}

TEST(Glyphen, MarkersAndToggleStatesAreDrawnWhereTheyBelong)
{
    // Draws the icon at 16 by 16 in a fixed pixel format, so that the coordinates and alpha values
    // below have a known meaning.
    auto bild = [](const QIcon &icon, QIcon::State zustand = QIcon::Off) {
        return icon.pixmap(16, 16, QIcon::Normal, zustand).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage kreuz = bild(GlyphenIcon(TGlyphe::Kreuz));
    EXPECT_GT(qAlpha(kreuz.pixel(8, 8)), 128) << "the cross passes through the centre";
    // Straight above the centre there is nothing, so the strokes run diagonally.
    EXPECT_EQ(qAlpha(kreuz.pixel(8, 2)), 0);
    const QImage ring = bild(GlyphenIcon(TGlyphe::Ring));
    EXPECT_EQ(qAlpha(ring.pixel(8, 8)), 0) << "a ring is open in the middle";
    // Takes the strongest alpha over four rows, so the test does not depend on the exact row in
    // which the ring's line falls.
    int rand = 0;
    for (int y = 2; y <= 5; ++y)
        rand = std::max(rand, qAlpha(ring.pixel(8, y)));
    EXPECT_GT(rand, 200);
    const QImage punkt = bild(GlyphenIcon(TGlyphe::Punkt));
    EXPECT_LT(QColor(punkt.pixel(8, 8)).lightness(), 64) << "a dark dot";
    EXPECT_EQ(qAlpha(punkt.pixel(8, 8)), 255);

    const QIcon schalter = SchalterIcon(TGlyphe::Haken, TGlyphe::Weg);
    // Looks for one nearly opaque pixel of the wanted colour. Faint pixels at smoothed edges are
    // left out by the alpha limit.
    auto farbig = [](const QImage &b, auto passt) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (qAlpha(b.pixel(x, y)) > 200 && passt(QColor(b.pixel(x, y))))
                    return true;
        return false;
    };
    const auto gruen = [](QColor c) { return c.green() > 100 && c.red() < 60; };
    const auto rot = [](QColor c) { return c.red() > 150 && c.green() < 60; };
    // The first glyph belongs to the Off state and is green, the second to On and is red. The
    // check for no red in Off shows that the two are not mixed.
    EXPECT_TRUE(farbig(bild(schalter, QIcon::Off), gruen));
    EXPECT_FALSE(farbig(bild(schalter, QIcon::Off), rot));
    EXPECT_TRUE(farbig(bild(schalter, QIcon::On), rot));
}

} // namespace
