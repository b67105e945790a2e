/*
 * Checks the texts, the ring of earlier settings, the paired edits of both windows and the info
 * table of the fractal module. The first tests compare the results of plain functions; the
 * Fraktalpanel tests set a record or a widget, call FraktalUpdate or a handler, and read the
 * outcome from records, edits and table cells. A value typed in the graph window travels to its
 * twin in the main window and from there into Funktionsspeicher, so one refused on the way leaves
 * the record alone. Each test builds on the state its own earlier lines have left, so lines within
 * a test cannot be reordered freely.
 */
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_ring.h"
#include "fractals/fractal_settings.h"
#include "fractals/fractal_texts.h"

#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "platform/colors.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/splash_screen.h"
#include "shell/text_table.h"
#include "fractal_test_globals.h"
#include "support/both_windows.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Backgrounds of an edit: kGruen after an accepted text, kRosa after a refused one.
constexpr TColor kGruen = 13172710, kRosa = 13166335;

TColor Hintergrund(const QWidget *w) { return QColorToColor(w->palette().color(QPalette::Base)); }

using FraktalpanelGlobale = FraktalTestglobale;
using Fraktaltexte = FraktalpanelGlobale;

using Fraktalpanel = FraktalFenstertest;

} // namespace

TEST_F(Fraktaltexte, NamenUnterschriftUndInfozeilen)
{
    EXPECT_EQ(GibFraktalname(0, true), QStringLiteral("Mandelbrot-Menge"));
    EXPECT_EQ(GibFraktalname(2, true), QStringLiteral("Ljapunow-Diagramm"));
    EXPECT_EQ(GibFraktalname(1, false), QStringLiteral("Julia Menge"));
    // Entry 7 is the formula editor, so its text z^2+a+c appears in the caption instead of the
    // list entry. The sequence "ba" is passed too but plays no part for type 0.
    EXPECT_EQ(GibBildunterschrift(0, true, GibFormeltext(7, QStringLiteral("8. Formeleditor"), false,
                                                         QStringLiteral("x"), QStringLiteral("y"),
                                                         QStringLiteral("z^2+a+c")),
                                  QStringLiteral("ba")),
              QStringLiteral("Mandelbrot-Menge, Formel: z(n+1) = z^2+a+c"));
    // For type 2 it is the other way round: the formula text is ignored and the sequence is shown.
    EXPECT_EQ(GibBildunterschrift(2, true, QStringLiteral("egal"), QStringLiteral("ba")),
              QStringLiteral("Ljapunow-Diagramm, Sequenz: ba"));
    // With the flag set, the formula is given as separate x and y parts, and both are put into the
    // text.
    EXPECT_EQ(GibFormeltext(7, {}, true, QStringLiteral("x*x - y*y + cx"), QStringLiteral("2*x*y + cy"), {}),
              QStringLiteral("x := x*x - y*y + cx; y := 2*x*y + cy"));
    // For the other entries the text comes from the list itself, without its leading number "3. ".
    EXPECT_EQ(GibFormeltext(2, QStringLiteral("3. Mandelbrot (^4)"), false, {}, {}, {}),
              QStringLiteral("Mandelbrot (^4)"));

    // The same row has another meaning for each type, so the title depends on the row and on the
    // type number.
    EXPECT_EQ(GibInfoZeilentitel(2, 41), QStringLiteral("Startwert z0 = x+i*y"));
    EXPECT_EQ(GibInfoZeilentitel(2, 42), QStringLiteral("Konstante c = cx+i*cy"));
    EXPECT_EQ(GibInfoZeilentitel(2, 43), QStringLiteral("Sequenz (a, b oder c)"));
    EXPECT_EQ(GibInfoZeilentitel(1, 43), QStringLiteral("Warmup n1 und Schritte n2"));
    EXPECT_EQ(GibInfoZeilentitel(4, 41), QStringLiteral("Zeichenbereich: Imaginäre Achse"));
}

TEST_F(Fraktaltexte, DichteWechselUndVorschaugroessen)
{
    // GibDichte turns a stored period into the density shown, GibPeriode goes the other way. The
    // values below lie on a line from period 240 at density 0 to 7 at 100, that is 2.33 per step;
    // period 100 gives 140 / 2.33, about 60.
    EXPECT_EQ(GibDichte(100), 60);
    // The shift is shown as a percentage of the period: 25 of 100 is 25. A period of 0 cannot be
    // divided by, so it needs its own answer.
    EXPECT_EQ(GibWechsel(25, 100), 25);
    EXPECT_EQ(GibWechsel(5, 0), 0) << "a period of 0 has no shift";
    EXPECT_EQ(GibPeriode(100), 7);
    EXPECT_EQ(GibPeriode(0), 240);
    EXPECT_EQ(GibDichte(7), 100);

    // 81 * 13 / 9 = 117 > 107: the full width, centred vertically.
    EXPECT_EQ(GibVorschauGBox({107, 81}, 13, 9), QRect(0, 3, 107, 74));
    // A tall picture takes the full height and is centred horizontally.
    EXPECT_EQ(GibVorschauGBox({107, 81}, 9, 13), QRect(25, 0, 56, 81));
    // The ratio is reduced first: 26:18 is 13:9.
    EXPECT_EQ(GibVorschauGBox({107, 81}, 26, 18), QRect(0, 3, 107, 74));
    // 121 * 13 / 9 = 174 fits into 197 - 18: the full height below the title.
    EXPECT_EQ(GibVorschauBox({197, 145}, 13, 9), QRect(11, 16, 174, 121));
    // A wide picture takes the width less the margins and is centred below the title.
    EXPECT_EQ(GibVorschauBox({197, 145}, 30, 3), QRect(10, 68, 177, 17));
}

TEST_F(Fraktaltexte, RingSlotsWandernReihum)
{
    // The slots are numbered 1 to 20. The 0 is the position of a ring that has stored nothing yet,
    // so its first push lands in slot 1.
    EXPECT_EQ(GibNaechstenRingplatz(0), 1);
    EXPECT_EQ(GibNaechstenRingplatz(19), 20);
    EXPECT_EQ(GibNaechstenRingplatz(20), 1);
    EXPECT_EQ(GibVorigenRingplatz(0), 19) << "0 - 1 wraps to 19, as the empty ring finds it";
    EXPECT_EQ(GibVorigenRingplatz(1), 20);
    EXPECT_EQ(GibVorigenRingplatz(5), 4);

    TMerkRecord ring;
    // 25 pushes into 20 slots: pushes 21 to 25 overwrite slots 1 to 5. The push number is stored
    // as astep and as the first list index, so each slot tells which push it holds.
    for (int push = 1; push <= 25; ++push) {
        Funktionsspeicher[41].astep = push;
        LegeInRingAb(ring, 41, {push, 0, 0, 0});
    }
    EXPECT_EQ(ring.gespeichert, 5);
    for (int platz = 1; platz <= 20; ++platz) {
        // Slot 5 must hold push 25, while slot 6 still holds push 6.
        const int erwartet = platz <= 5 ? platz + 20 : platz;
        EXPECT_EQ(ring.AlleFunktionenMerk[platz][41].astep, erwartet) << platz;
        EXPECT_EQ(ring.ItemindexMerk5[platz], erwartet) << platz;
        EXPECT_TRUE(ring.ok[platz]);
    }
}

TEST_F(Fraktalpanel, UpdateSchreibtDiePaneleUndDieUnterschrift)
{
    // 0.5 is too small for the smoothing base; the update replaces it by 2.0 in the record before
    // the edit shows it.
    Funktionsspeicher[41].Takut = 0.5;
    Funktionsspeicher[41].bvon = 100;
    // A shift of 25 in a period of 100 appears as 25 percent in Edit3, and the period itself as
    // density 60 in Edit2.
    Funktionsspeicher[41].bbis = 25;
    Funktionsspeicher[41].astep = 321;
    Form1->boxzeichnen = true;
    FraktalUpdate();
    EXPECT_EQ(Funktionsspeicher[41].Takut, 2.0);
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("2,00"));
    EXPECT_EQ(Haupt("Edit2")->text(), QStringLiteral("60"));
    EXPECT_EQ(Haupt("Edit3")->text(), QStringLiteral("25"));
    EXPECT_EQ(Haupt("Edit5")->text(), QStringLiteral("321"));
    EXPECT_EQ(Grafik("Edit9")->text(), QStringLiteral("321")) << "the presentation twin follows";
    // Zelle takes the column first and the row second: column 0 holds the titles, column 1 the
    // values.
    EXPECT_EQ(Form36->Zelle(1, 1), QStringLiteral("nmax = 321"));
    EXPECT_EQ(Form36->Zelle(0, 2), QStringLiteral("Startwert z0 = x+i*y"));

    // Formula 8 of the list: the editor's formula stands in the caption.
    Form1->ComboBox3->setCurrentIndex(7);
    // The list position was changed without calling ComboBox3Change, so the record is set by hand
    // to match before bl renews the caption and the table.
    Funktionsspeicher[41].Staerke = 7;
    bl();
    EXPECT_EQ(Graphik->LabelMandel->text(), QStringLiteral("Mandelbrot-Menge, Formel: z(n+1) = z^2+a+c"));
    EXPECT_EQ(Form36->Zelle(1, 3), QStringLiteral("x1 = -2,45"));

    // Relabelling keeps the values of columns 1 and 2.
    Form36->SetzeZelle(1, 2, QStringLiteral("x = 7"));
    Form36->beschriftung();
    EXPECT_EQ(Form36->Zelle(1, 2), QStringLiteral("x = 7"));
    EXPECT_EQ(Form36->Zelle(1, 1), QStringLiteral("nmax = 321"));
    EXPECT_EQ(Form36->Zelle(2, 0), QStringLiteral("z(n+1) = z^2+a+c"));

    // Changing the tab alone must switch the type, caption, table titles and groups; no handler is
    // called by hand.
    Reiter()->setCurrentIndex(2);
    EXPECT_EQ(Modusnummer, 43);
    EXPECT_EQ(Graphik->LabelMandel->text(), QStringLiteral("Ljapunow-Diagramm, Sequenz: ba"));
    EXPECT_EQ(Form36->Zelle(0, 1), QStringLiteral("Warmup n1 und Schritte n2"));
    EXPECT_EQ(Form36->Zelle(1, 2), QStringLiteral("ba"));
    EXPECT_TRUE(Fraktalelement("GroupBox8")->isVisibleTo(Form1->Panel4));
    EXPECT_FALSE(Fraktalelement("GroupBox9")->isVisibleTo(Form1->Panel4));
    EXPECT_EQ(Einstellungen.LetzterFraktaltyp, 43) << "the type switch records the last type";
}

TEST_F(Fraktalpanel, EineUnlesbareFormelWirdEinmalGemeldetUndDasUpdateLaeuftWeiter)
{
    QStringList meldungen;
    SetzeInfoAnzeige([&](const QString &, const QString &text) { meldungen << text; });
    // The formula breaks off after the plus sign, so it cannot be parsed. The step limit 77 is set
    // as a marker that shows whether the update went on after the parser.
    Funktionsspeicher[43].Gleichung = QStringLiteral("z^2+");
    Funktionsspeicher[41].astep = 77;
    Form1->boxzeichnen = true;
    FraktalUpdate();
    EXPECT_FALSE(parserfunk);
    // The check is fatal because the next line reads the first message, which an empty list would
    // not have.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("z^2+")));
    // The steps after the parser ran: the panels and the caption are up to date.
    EXPECT_EQ(Haupt("Edit5")->text(), QStringLiteral("77"));
    EXPECT_EQ(Form36->Zelle(1, 1), QStringLiteral("nmax = 77"));
    EXPECT_FALSE(Graphik->LabelMandel->text().isEmpty());
    FraktalUpdate();
    EXPECT_EQ(meldungen.size(), 1) << "the same formula is reported once";

    Funktionsspeicher[43].Gleichung = QStringLiteral("z^3+c");
    FraktalUpdate();
    // A readable formula sets the flag again, so one failure does not block the parser for later
    // updates.
    EXPECT_TRUE(parserfunk);
}

TEST_F(Fraktalpanel, EditsPruefenKopierenInDenZwillingUndSpeichern)
{
    struct Fall
    {
        const char *text;
        bool gueltig;
    };
    // The presentation twin of the step limit accepts 1 ... 6001.
    for (const Fall &f : {Fall{"0", false}, Fall{"6002", false}, Fall{"abc", false}, Fall{"1", true}, Fall{"6001", true}}) {
        // The main edit goes back to 200 before each case; if the twin refuses its text, that 200
        // is what must still stand there.
        Haupt("Edit5")->setText(QStringLiteral("200"));
        Grafik("Edit9")->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(Hintergrund(Grafik("Edit9")), f.gueltig ? kGruen : kRosa) << f.text;
        EXPECT_EQ(Haupt("Edit5")->text(), f.gueltig ? QString::fromLatin1(f.text) : QStringLiteral("200")) << f.text;
    }
    // The last case of the loop is valid, so the record ends at the upper limit 6001.
    EXPECT_EQ(Funktionsspeicher[41].astep, 6001);

    // The pre-run twin accepts 1, which the main window's edit refuses; nothing is stored.
    Haupt("Edit9")->setText(QStringLiteral("6"));
    // Read after the valid 6 has been entered, so the comparison below sees only what the twin's 1
    // does.
    const double vorlauf = Funktionsspeicher[43].astep;
    Grafik("Edit12")->setText(QStringLiteral("1"));
    EXPECT_EQ(Hintergrund(Grafik("Edit12")), kGruen);
    // The twin hands its 1 on, but the main window's edit has a stricter lower limit and it is the
    // one that stores. So one text is green in one window and pink in the other.
    EXPECT_EQ(Hintergrund(Haupt("Edit9")), kRosa);
    EXPECT_EQ(Funktionsspeicher[43].astep, vorlauf);

    // The Julia constant takes either separator.
    Grafik("Edit17")->setText(QStringLiteral("0.25"));
    EXPECT_EQ(Grafik("Edit17")->text(), QStringLiteral("0,25"));
    EXPECT_EQ(Funktionsspeicher[42].abis, 0.25);
    EXPECT_EQ(Form36->Zelle(2, 2).isEmpty() || Modusnummer != 42, true);

    // The start value is checked like the other number edits: a half-typed text is pink and
    // leaves the value alone.
    Haupt("Edit11")->setText(QStringLiteral("0.5"));
    EXPECT_EQ(Funktionsspeicher[41].avon, 0.5);
    // These are the states an edit passes through while a negative or decimal number is typed;
    // none of them may replace the 0.5.
    for (const char *zwischen : {"", "-", "0,"}) {
        Haupt("Edit11")->setText(QString::fromLatin1(zwischen));
        EXPECT_EQ(Funktionsspeicher[41].avon, 0.5) << zwischen;
    }
    Haupt("Edit11")->setText(QStringLiteral("-"));
    EXPECT_EQ(Hintergrund(Haupt("Edit11")), kRosa);

    // A sequence with a capital letter is pink at that letter; the old sequence stays.
    Haupt("EditZustaende")->setText(QStringLiteral("abba"));
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("abba"));
    // The sequence is now typed in the twin, while the record still holds "abba" from the main
    // window. Neither the capital letter nor the empty text may replace it.
    Grafik("EditZustaende")->setText(QStringLiteral("abA"));
    EXPECT_EQ(Hintergrund(Grafik("EditZustaende")), kRosa);
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("abba"));
    Grafik("EditZustaende")->setText(QString());
    EXPECT_EQ(Hintergrund(Grafik("EditZustaende")), kRosa);
    Grafik("EditZustaende")->setText(QStringLiteral("bcc"));
    EXPECT_EQ(Funktionsspeicher[43].Zustand, QStringLiteral("bcc"));
    EXPECT_EQ(Haupt("EditZustaende")->text(), QStringLiteral("bcc"));

    // "invers" of either window sets both records.
    GibElement<QCheckBox>(Graphik, "CheckBox4")->setChecked(true);
    EXPECT_EQ(Funktionsspeicher[41].id, 1);
    EXPECT_EQ(Funktionsspeicher[42].id, 1);
    EXPECT_TRUE(Fraktalelement<QCheckBox>("CheckBox1")->isChecked());

    // The colour edits: density and shift of the outer colours.
    Haupt("Edit3")->setText(QStringLiteral("50"));
    Haupt("Edit2")->setText(QStringLiteral("100"));
    EXPECT_EQ(Funktionsspeicher[41].bvon, 7);
    EXPECT_EQ(Funktionsspeicher[41].bbis, 3.5);
    // 1,00 is just below the accepted range and 6,01 just above it; 6 itself still counts.
    Haupt("Edit10")->setText(QStringLiteral("1,00"));
    EXPECT_EQ(Hintergrund(Haupt("Edit10")), kRosa);
    Haupt("Edit10")->setText(QStringLiteral("6"));
    EXPECT_EQ(Funktionsspeicher[41].Takut, 6.0);
    Haupt("Edit10")->setText(QStringLiteral("6,01"));
    EXPECT_EQ(Funktionsspeicher[41].Takut, 6.0);
}

// Typed key by key into a presentation twin, the text is the one typed: the main window's edit
// writing it back used to put the caret at the start, so "6001" read "1006".
TEST_F(Fraktalpanel, EinZwillingBehaeltBeimTippenDieSchreibmarke)
{
    QLineEdit *zwilling = Grafik("Edit9");
    zwilling->setText(QStringLiteral("200"));
    // With the old text selected, the first key replaces the 200 instead of adding to it.
    zwilling->selectAll();
    for (const QChar zeichen : QStringLiteral("6001")) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
        // sendEvent returns only after the edit has handled the key, so the text has gone to the
        // main window and back before the next key comes. The steps 6, 60, 600 and 6001 are all
        // valid, so each one makes that round trip.
        QCoreApplication::sendEvent(zwilling, &druck);
    }
    EXPECT_EQ(zwilling->text(), QStringLiteral("6001"));
    EXPECT_EQ(Haupt("Edit5")->text(), QStringLiteral("6001"));
}

TEST_F(Fraktalpanel, FormellisteSetztRaenderUndDenZwilling)
{
    Form1->ComboBox3->setCurrentIndex(5);
    // The handler is called directly, as after a choice by the user. It stores the entry, moves
    // the twin list and loads the smoothing base that belongs to this formula, here 1.73.
    ComboBox3Change(Form1->ComboBox3);
    EXPECT_EQ(Funktionsspeicher[41].Staerke, 5);
    EXPECT_EQ(GibElement<QComboBox>(Graphik, "ComboBox9")->currentIndex(), 5);
    EXPECT_EQ(Haupt("Edit10")->text(), QStringLiteral("1,73"));
    EXPECT_EQ(Funktionsspeicher[41].Takut, 1.73);
    EXPECT_EQ(Form36->Zelle(1, 2), QStringLiteral("x = 0"));

    // The map list of the presentation panel chooses the map.
    auto *karten = GibElement<QComboBox>(Graphik, "ComboBox10");
    karten->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test sends the signal itself.
    emit karten->activated(2);
    EXPECT_EQ(Funktionsspeicher[47].Modus, 2);
}

TEST_F(Fraktalpanel, BildgroesseHaeltDieZwillingeGleichUndRichtetDieVorschauAus)
{
    QComboBox *breite = Graphik->ComboBox5;
    const int index = breite->findText(QStringLiteral("20"));
    // findText gives -1 for a missing entry; going on would clear the selection instead of
    // choosing a width.
    ASSERT_GE(index, 0);
    breite->setCurrentIndex(index);
    // The argument tells the handler which list was changed, and the others are set from it: 20
    // becomes 10 in the half-scale list and stays 20 in ComboBox2.
    GraphikComboBox5Change(breite);
    EXPECT_EQ(Graphik->ComboBox7->currentText(), QStringLiteral("10"));
    EXPECT_EQ(Graphik->ComboBox2->currentText(), QStringLiteral("20"));
    // The half-scale twin drives the pair the other way.
    Graphik->ComboBox7->setCurrentIndex(Graphik->ComboBox7->findText(QStringLiteral("6.5")));
    GraphikComboBox5Change(Graphik->ComboBox7);
    EXPECT_EQ(breite->currentText(), QStringLiteral("13"));
    Graphik->ComboBox6->setCurrentIndex(Graphik->ComboBox6->findText(QStringLiteral("9")));
    GraphikComboBox6Change(Graphik->ComboBox6);
    // Width 13 and height 9 give the same rectangle as the direct call of GibVorschauGBox for 13:9
    // above.
    EXPECT_EQ(GibElement<QWidget>(Graphik, "GBox")->geometry(), QRect(0, 3, 107, 74));
    // The expected place is computed from the real size of the group box, so the check does not
    // depend on how large that box is laid out.
    EXPECT_EQ(Form1->Box->geometry(), GibVorschauBox(Fraktalelement("GroupBox7")->size(), 13, 9));
    EXPECT_EQ(Form1->Box->pixmap().size(), Form1->Box->size()) << "the preview is drawn at the new size";
}

TEST_F(Fraktalpanel, RotationUndPraesentationsreiter)
{
    Reiter()->setCurrentIndex(2);
    KRadioButtonMouseUp(1);
    EXPECT_EQ(Funktionsspeicher[48].id, 1);
    KRadioButtonMouseUp(0);
    EXPECT_EQ(Funktionsspeicher[48].id, 0);

    // The presentation panel's tabs act only while the graph window is maximised.
    ASSERT_FALSE(Graphik->isMaximized());
    auto *reiter = Graphik->TabControl2->findChild<QTabBar *>();
    reiter->setCurrentIndex(0);
    EXPECT_EQ(Modusnummer, 43);
    EXPECT_EQ(Reiter()->currentIndex(), 2);
    EXPECT_FALSE(Graphik->PanelG8->isVisible());
}

TEST_F(Fraktalpanel, RingSchrittZurueckStelltHerUndSperrtAmEnde)
{
    // Both guards are made before the services are installed, so the previous ones are put back
    // when the test ends, even if an ASSERT leaves it early.
    const TDienstErsatz<void()> speichern(&TDienste::aenderungspeichern, {});
    const TDienstErsatz<void()> update(&TDienste::FraktalUpdate, {});
    InstalliereFraktaldienste();
    Fraktalaenderungen = MerkReserve;
    // An empty ring: the step back finds nothing and disables itself.
    Graphik->SpeedButton16->setEnabled(true);
    SpeedButton16Click();
    EXPECT_FALSE(Graphik->SpeedButton16->isEnabled());
    EXPECT_EQ(Funktionsspeicher[41].astep, 200);

    // Every picture marked as drawn pushes its settings.
    Funktionsspeicher[41].astep = 111;
    Graphik->Gezeichnet(Graphik);
    Funktionsspeicher[41].astep = 222;
    Graphik->Gezeichnet(Graphik);
    EXPECT_EQ(Fraktalaenderungen.gespeichert, 2);
    EXPECT_TRUE(Graphik->SpeedButton16->isEnabled());

    // Going from slot 2 back to slot 1 must restore the record and also renew the edit that shows
    // it.
    SpeedButton16Click();
    EXPECT_EQ(Fraktalaenderungen.gespeichert, 1);
    EXPECT_EQ(Funktionsspeicher[41].astep, 111);
    EXPECT_EQ(Haupt("Edit5")->text(), QStringLiteral("111"));
    EXPECT_FALSE(Fraktalaenderungen.ok[2]) << "the newer picture can no longer be reached";
    EXPECT_FALSE(Fraktalaenderungen.restore) << "the redraw of the restored picture pushed nothing";

    Funktionsspeicher[41].astep = 333;
    Graphik->Gezeichnet(Graphik);
    EXPECT_EQ(Fraktalaenderungen.gespeichert, 2) << "the third push lands in slot 2 again";
    // The 222 given up by the step back has been overwritten, so the ring holds one line of
    // pictures without a branch.
    EXPECT_EQ(Fraktalaenderungen.AlleFunktionenMerk[2][41].astep, 333);

    // A step back to a picture of another type switches the type and the tabs.
    Reiter()->setCurrentIndex(1);
    // This push is made with type 42 current, the one before it with type 41, so the next step
    // back has to cross from one type to the other.
    Graphik->Gezeichnet(Graphik);
    ASSERT_EQ(Modusnummer, 42);
    SpeedButton16Click();
    EXPECT_EQ(Modusnummer, 41);
    EXPECT_EQ(Reiter()->currentIndex(), 0);
}

TEST_F(Fraktalpanel, InfotabelleKopiertUndUebergibtIhrGitter)
{
    Form1->boxzeichnen = true;
    FraktalUpdate();
    const std::vector<QStringList> tabelle = Form36->Tabelle();
    ASSERT_EQ(tabelle.size(), 5u);
    const QString text = GibTabellentext(tabelle);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Typ und Formel\t")));
    // Five rows and five line ends: the last row is closed by one as well.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 5);

    QTemporaryDir ordner;
    const QString xlsx = ordner.filePath(QStringLiteral("t.xlsx"));
    ASSERT_TRUE(SchreibeTabelleXlsx(tabelle, xlsx));
    QFile mappe(xlsx);
    ASSERT_TRUE(mappe.open(QIODevice::ReadOnly));
    EXPECT_EQ(mappe.read(2), QByteArray("PK")) << "an .xlsx file is a zip archive";
    // The folder "fehlt" does not exist, so the file cannot be created and the function must
    // report this by its result.
    EXPECT_FALSE(SchreibeTabelleXlsx(tabelle, ordner.filePath(QStringLiteral("fehlt/t.xlsx"))));

    const QString rtf = ordner.filePath(QStringLiteral("t.rtf"));
    ASSERT_TRUE(SchreibeTabelleRtf({{QStringLiteral("Imaginäre {Achse}"), QStringLiteral("y1 = 1")}}, rtf));
    QFile dokument(rtf);
    ASSERT_TRUE(dokument.open(QIODevice::ReadOnly));
    const QByteArray inhalt = dokument.readAll();
    EXPECT_TRUE(inhalt.startsWith("{\\rtf1"));
    EXPECT_TRUE(inhalt.contains("Imagin\\u228?re \\{Achse\\}\\cell"));
    EXPECT_TRUE(inhalt.contains("y1 = 1\\cell"));

    QString geoeffnet;
    // The opener is replaced so that the test receives the path of the file and no other program
    // starts; the empty one set afterwards drops the reference to the local variable.
    SetzeTabellenOeffner([&](const QString &datei) { geoeffnet = datei; });
    Form36->SpeedButton5Click();
    SetzeTabellenOeffner({});
    EXPECT_TRUE(geoeffnet.endsWith(QStringLiteral(".xlsx")));
    // Removing succeeds only if the file was really written, and it also clears away what the
    // button left behind.
    EXPECT_TRUE(QFile::remove(geoeffnet));
}

namespace {

// The colour tabs show their whole height and the colour options start below them.
TEST_F(Fraktalpanel, FarbreiterLiegenUeberDenFarboptionen)
{
    QWidget *rahmen = Fraktalelement("TabControl2");
    ASSERT_TRUE(rahmen);
    // Only direct children are searched, so a tab bar nested deeper in the frame is not taken by
    // mistake.
    auto *leiste = rahmen->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(leiste);
    EXPECT_GE(leiste->height(), leiste->sizeHint().height());
    // QRect::bottom is the last row inside the rectangle. A bar at 0 with height 20 ends at 19, so
    // the group box may start at 20; likewise the last row of the frame is its height less 1.
    EXPECT_GE(Fraktalelement("GroupBox12")->y(), leiste->geometry().bottom() + 1);
    EXPECT_LE(Fraktalelement("GroupBox12")->geometry().bottom(), rahmen->height() - 1);
}

} // namespace
