// Captions that do not fit get a smaller font, down to a floor; a fitting caption keeps or gets
// back the control's own font; controls in layouts and rich-text labels are left alone.
#include "platform/text_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QFont Schrift(double punkte)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkte);
    return f;
}

TEST(Schriftanpassung, TooLongCaptionsShrinkUntilTheyFitAndComeBackWhenShorter)
{
    QWidget fenster;
    fenster.setFont(Schrift(9));
    auto *knopf = new QPushButton(QStringLiteral("WIKIPEDIA"), &fenster);
    auto *haken = new QCheckBox(QStringLiteral("redraw automatically"), &fenster);
    auto *gruppe = new QGroupBox(QStringLiteral(" Beispiele, Hilfe"), &fenster);
    auto *passt = new QLabel(QStringLiteral("x"), &fenster);
    for (QWidget *w : std::initializer_list<QWidget *>{knopf, haken, gruppe})
        w->resize(GibBeschriftungsbreite(w) * 4 / 5, 22);
    passt->resize(40, 18);

    PasseSchriftenAn(&fenster);
    for (QWidget *w : std::initializer_list<QWidget *>{knopf, haken, gruppe}) {
        EXPECT_LT(w->font().pointSizeF(), 9) << w->metaObject()->className();
        EXPECT_LE(GibBeschriftungsbreite(w), w->width()) << w->metaObject()->className();
    }
    EXPECT_EQ(passt->font().pointSizeF(), 9);

    // Another language: a short caption gets the control's own size back.
    knopf->setText(QStringLiteral("Wiki"));
    PasseSchriftenAn(&fenster);
    EXPECT_EQ(knopf->font().pointSizeF(), 9);
    // Running it twice changes nothing.
    const double vorher = haken->font().pointSizeF();
    PasseSchriftenAn(&fenster);
    EXPECT_EQ(haken->font().pointSizeF(), vorher);
}

// The interface scale switched while a caption has the smaller font (it scales that font): the
// caption that fits again gets the control's own size at the new scale, not the one from before.
TEST(Schriftanpassung, TheOwnSizeFollowsAScaleSwitchMadeMeanwhile)
{
    QWidget fenster;
    fenster.setFont(Schrift(12.4)); // 125 %
    auto *knopf = new QPushButton(QStringLiteral("Full screen"), &fenster);
    knopf->resize(GibBeschriftungsbreite(knopf) * 4 / 5, 22);
    PasseSchriftenAn(&fenster);
    ASSERT_LT(knopf->font().pointSizeF(), 12.4);
    // Back to 100 %: every font by 100 / 124, the size of each control with it.
    QFont kleiner = knopf->font();
    kleiner.setPointSizeF(kleiner.pointSizeF() * 100 / 124);
    knopf->setFont(kleiner);
    knopf->resize(knopf->width() * 100 / 124, 22);
    knopf->setText(QStringLiteral("Voll"));
    PasseSchriftenAn(&fenster);
    EXPECT_NEAR(knopf->font().pointSizeF(), 10, 1e-9);
}

// A control whose caption was fitted in a narrow place and that is then given a font as its own
// (moved into a wider place beside others) keeps that font: the larger own font from before the
// fitting does not come back.
TEST(Schriftanpassung, AFontGivenAsItsOwnReplacesTheOneBeforeTheFitting)
{
    QWidget fenster;
    fenster.setFont(Schrift(9));
    auto *knopf = new QPushButton(QStringLiteral("Zur\u00fcck"), &fenster);
    knopf->resize(GibBeschriftungsbreite(knopf) / 2, 22);
    PasseSchriftenAn(&fenster);
    ASSERT_LT(knopf->font().pointSizeF(), 9);
    knopf->resize(200, 22);
    SetzeEigeneSchrift(knopf, Schrift(7));
    PasseSchriftenAn(&fenster);
    EXPECT_EQ(knopf->font().pointSizeF(), 7);
    EXPECT_EQ(GibEigeneSchrift(knopf).pointSizeF(), 7);
}

// The width the field of a list box (without frame and arrow) leaves its chosen item.
int Feldbreite(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
}

// A list box fits the item it shows beside its arrow, and again as soon as another is chosen;
// one the user types in is left alone.
TEST(Schriftanpassung, AListBoxFitsItsChosenItemAndFollowsTheChoice)
{
    QWidget fenster;
    fenster.setFont(Schrift(9));
    auto *liste = new QComboBox(&fenster);
    liste->addItems({QStringLiteral("Line"), QStringLiteral("Line segment")});
    liste->resize(100, 22);
    const int feld = Feldbreite(liste);
    // As wide as the long item in 9 pt less a fifth: it shrinks, not past the floor.
    liste->resize(100 - feld + liste->fontMetrics().horizontalAdvance(QStringLiteral("Line segment")) * 4 / 5, 22);
    auto *tippen = new QComboBox(&fenster);
    tippen->setEditable(true);
    tippen->addItem(QStringLiteral("Line segment"));
    tippen->resize(liste->size());

    PasseSchriftenAn(&fenster);
    EXPECT_EQ(liste->font().pointSizeF(), 9) << "the short item fits";
    liste->setCurrentIndex(1);
    EXPECT_LT(liste->font().pointSizeF(), 9);
    EXPECT_GE(liste->font().pointSizeF(), kKleinsteSchrift);
    EXPECT_LE(liste->fontMetrics().horizontalAdvance(QStringLiteral("Line segment")), Feldbreite(liste));
    liste->setCurrentIndex(0);
    EXPECT_EQ(liste->font().pointSizeF(), 9);
    EXPECT_EQ(tippen->font().pointSizeF(), 9);

    // An item chosen with the box's signals blocked is fitted on request, both ways; a box the
    // fitting has not met keeps its font.
    const auto stillWaehlen = [](QComboBox *box, int index) {
        {
            const QSignalBlocker sperre(box);
            box->setCurrentIndex(index);
        }
        PasseListeAn(box);
    };
    stillWaehlen(liste, 1);
    EXPECT_LT(liste->font().pointSizeF(), 9);
    EXPECT_LE(liste->fontMetrics().horizontalAdvance(QStringLiteral("Line segment")), Feldbreite(liste));
    stillWaehlen(liste, 0);
    EXPECT_EQ(liste->font().pointSizeF(), 9);
    QComboBox fremd;
    fremd.setFont(Schrift(9));
    fremd.addItems({QStringLiteral("Line"), QStringLiteral("Line segment")});
    fremd.resize(liste->size());
    stillWaehlen(&fremd, 1);
    EXPECT_EQ(fremd.font().pointSizeF(), 9);
}

// A field showing a result: a longer result shrinks its font so that all of it shows, a short
// one gives the own font back; a field the user types in keeps its font (it scrolls).
TEST(Schriftanpassung, AReadOnlyFieldFitsTheTextTheProgramShowsInIt)
{
    QWidget fenster;
    fenster.setFont(Schrift(9));
    const QString lang = QStringLiteral("Anpassung: 0,9995303");
    auto *anzeige = new QLineEdit(QStringLiteral("---"), &fenster);
    anzeige->setReadOnly(true);
    anzeige->resize(anzeige->fontMetrics().horizontalAdvance(lang) * 9 / 10, 20);
    auto *eingabe = new QLineEdit(&fenster);
    eingabe->resize(anzeige->size());

    PasseSchriftenAn(&fenster);
    EXPECT_EQ(anzeige->font().pointSizeF(), 9) << "the short text fits";
    anzeige->setText(lang);
    eingabe->setText(lang);
    EXPECT_LT(anzeige->font().pointSizeF(), 9);
    EXPECT_LT(anzeige->fontMetrics().horizontalAdvance(lang), anzeige->width() - 5);
    EXPECT_EQ(eingabe->font().pointSizeF(), 9);
    anzeige->setText(QStringLiteral("---"));
    EXPECT_EQ(anzeige->font().pointSizeF(), 9);
}

TEST(Schriftanpassung, NeverBelowTheFloorAndLeavesLayoutsAndRichTextAlone)
{
    QWidget fenster;
    fenster.setFont(Schrift(9));
    auto *eng = new QPushButton(QStringLiteral("Sonderzeichen"), &fenster);
    eng->resize(10, 22);
    auto *reich = new QLabel(QStringLiteral("<b>sehr langer fetter Text</b>"), &fenster);
    reich->resize(20, 18);
    QWidget gruppe(&fenster);
    auto *zeile = new QHBoxLayout(&gruppe);
    auto *imLayout = new QPushButton(QStringLiteral("ein sehr langer Text"));
    zeile->addWidget(imLayout);
    imLayout->resize(20, 22);

    PasseSchriftenAn(&fenster);
    EXPECT_EQ(eng->font().pointSizeF(), kKleinsteSchrift);
    EXPECT_EQ(reich->font().pointSizeF(), 9);
    EXPECT_EQ(imLayout->font().pointSizeF(), 9);
}

// The labelling fits every window in one run that measures each caption once: a caption that
// fits one control in a small font still has to shrink in a control of the same width whose
// font is larger or bold, and ends at the size a fitting outside the run gives it.
TEST(Schriftanpassung, OneRunOverSeveralWindowsKeepsTheWidthsOfEachFontApart)
{
    const QString text = QStringLiteral("Schließen");
    QFont fett = Schrift(11);
    fett.setBold(true);
    const auto baue = [&](QWidget &fenster, const QFont &schrift) {
        fenster.setFont(Schrift(8));
        auto *knopf = new QPushButton(text, &fenster);
        knopf->resize(GibBeschriftungsbreite(knopf), 22); // fits in 8 pt exactly
        knopf->setFont(schrift);
        return knopf;
    };
    QWidget klein, gross, fettes, allein;
    QPushButton *k = baue(klein, Schrift(8));
    QPushButton *g = baue(gross, Schrift(11));
    QPushButton *f = baue(fettes, fett);
    QPushButton *a = baue(allein, fett);
    PasseSchriftenAn(&allein);
    {
        const TBreitenLauf lauf;
        for (QWidget *fenster : {&klein, &gross, &fettes})
            PasseSchriftenAn(fenster);
    }
    EXPECT_EQ(k->font().pointSizeF(), 8);
    EXPECT_LT(g->font().pointSizeF(), 11);
    EXPECT_LE(GibBeschriftungsbreite(g), g->width());
    EXPECT_LT(f->font().pointSizeF(), 11);
    EXPECT_TRUE(f->font().bold());
    EXPECT_EQ(f->font().pointSizeF(), a->font().pointSizeF());
}


// A caption of several lines (parted by a line feed, a carriage return or both, as the labelling
// writes them) is measured line by line: it keeps its own font where its widest line fits, and
// shrinks until that line fits where it does not. A fitting sets the font only when it changes,
// since every font set asks the parent for a layout that may fit the caption again.
TEST(Schriftanpassung, ACaptionOfSeveralLinesIsMeasuredByItsWidestLine)
{
    const QString breiteste = QStringLiteral("Linestrings");
    for (const QString &text : {QStringLiteral("Polygons\nLinestrings"), QStringLiteral("Polygons\n\rLinestrings"),
                                QStringLiteral("Polygons\r\nLinestrings")}) {
        SCOPED_TRACE(text.toStdString());
        QWidget fenster;
        fenster.setFont(Schrift(9));
        auto *knopf = new QPushButton(text, &fenster);
        const int zeile = QFontMetrics(Schrift(9), knopf).horizontalAdvance(breiteste);
        EXPECT_EQ(GibZeilenbreite(Schrift(9), knopf, text), zeile);
        knopf->resize(GibBeschriftungsbreite(knopf), 40);
        int schriftwechsel = 0;
        struct TZaehler : QObject
        {
            int &n;
            explicit TZaehler(int &z) : n(z) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                n += e->type() == QEvent::FontChange;
                return false;
            }
        } zaehler(schriftwechsel);
        knopf->installEventFilter(&zaehler);
        PasseSchriftenAn(&fenster);
        PasseSchriftenAn(&fenster);
        EXPECT_EQ(knopf->font().pointSizeF(), 9);
        EXPECT_EQ(schriftwechsel, 0);
        // One pixel less: the widest line shrinks, once.
        knopf->resize(knopf->width() - 1, 40);
        PasseSchriftenAn(&fenster);
        PasseSchriftenAn(&fenster);
        EXPECT_LT(knopf->font().pointSizeF(), 9);
        EXPECT_LE(GibBeschriftungsbreite(knopf), knopf->width());
        EXPECT_EQ(schriftwechsel, 1);
        knopf->removeEventFilter(&zaehler);
    }
}

// A row of check boxes that shares its span by the captions' needs: a long caption takes room
// from short ones instead of a smaller font; a hidden box gives its room to the others; where
// the span is short, all take one smaller font; at another scale (the fonts 1.25 times as
// large) the span grows with them.
TEST(Schriftanpassung, ARowSharesItsSpanByItsCaptionsInOneFont)
{
    QWidget fenster;
    fenster.setFont(Schrift(10));
    fenster.resize(500, 100);
    auto *achse = new QCheckBox(QStringLiteral("Axis"), &fenster);
    auto *zahlen = new QCheckBox(QStringLiteral("Numbers and more"), &fenster);
    auto *striche = new QCheckBox(QStringLiteral("Ticks"), &fenster);
    auto *log = new QCheckBox(QStringLiteral("logarith."), &fenster);
    const std::initializer_list<QCheckBox *> zeile{achse, zahlen, striche, log};
    // The span: room for all four at 9 points, but not at 10.
    const auto bedarf = [&](double punkte) {
        int summe = 0;
        for (QCheckBox *k : zeile) {
            k->setFont(Schrift(punkte));
            summe += GibBeschriftungsbreite(k) + 2;
            k->setFont(QFont());
            k->setAttribute(Qt::WA_SetFont, false);
        }
        return summe + 3 * 2;
    };
    const int spanne = bedarf(9);
    ASSERT_GT(bedarf(10), spanne);
    const int breite = (spanne - 3 * 2) / 4, ende = 2 + spanne;
    int x = 2;
    for (QCheckBox *k : zeile) {
        k->setGeometry(x, 0, k == log ? ende - x : breite, 18);
        x += breite + 2;
    }
    striche->hide();
    fenster.show();
    TeileZeile({achse, zahlen, striche, log});
    // Each shown box holds its caption, all in one font, `abstand` apart, the last ending at `bis`.
    const auto pruefe = [&](double punkte, int abstand, int bis) {
        QWidget *vorige = nullptr;
        for (QCheckBox *k : zeile) {
            if (k->isHidden())
                continue;
            EXPECT_LE(GibBeschriftungsbreite(k), k->width()) << k->text().toStdString();
            EXPECT_NEAR(k->font().pointSizeF(), punkte, 1e-6) << k->text().toStdString();
            if (vorige)
                EXPECT_EQ(k->x(), vorige->x() + vorige->width() + abstand) << k->text().toStdString();
            vorige = k;
        }
        ASSERT_TRUE(vorige);
        EXPECT_EQ(vorige->x() + vorige->width(), bis);
    };
    pruefe(10, 2, ende);
    EXPECT_GT(zahlen->width(), breite) << "the long caption takes room from the short ones";
    // Shown, "Ticks" takes its share; the span is short now: one smaller font for all.
    striche->show();
    QApplication::sendPostedEvents();
    pruefe(9, 2, ende);
    striche->hide();
    QApplication::sendPostedEvents();
    pruefe(10, 2, ende);
    // 125 %: every font and the span 1.25 times as large.
    for (QCheckBox *k : zeile)
        k->setFont(Schrift(12.5));
    QApplication::sendPostedEvents();
    pruefe(12.5, 3, int(std::lround(ende * 1.25)));
}


// A control without a caption in a row (an edit beside its label) keeps its width at the row's
// end; the label takes the room left.
TEST(Schriftanpassung, AnEditInARowKeepsItsWidth)
{
    QWidget fenster;
    fenster.setFont(Schrift(9));
    fenster.resize(300, 100);
    auto *text = new QLabel(QStringLiteral("Predecessor"), &fenster);
    auto *feld = new QLineEdit(&fenster);
    text->setGeometry(8, 0, 60, 18);
    feld->setGeometry(70, 0, 36, 22);
    fenster.show();
    TeileZeile({text, feld});
    EXPECT_EQ(feld->width(), 36);
    EXPECT_EQ(feld->x() + feld->width(), 106);
    EXPECT_EQ(text->x(), 8);
    EXPECT_EQ(text->width(), 60);
    EXPECT_LE(GibBeschriftungsbreite(text), text->width());
    EXPECT_LT(text->font().pointSizeF(), 9) << "a label with no more room shrinks";
}

} // namespace
