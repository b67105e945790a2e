/*
 * Drives the axis, grid, unit and logarithm controls of the graph window and checks what they
 * leave in the window's state, in the global records and in the drawn pixels. The grid is held in
 * linemode, a digit for grid and line style followed by a colour character, and a redraw sets the
 * buttons from it. Whether an axis is logarithmic stands in the Art field of Achsenreserve, entry
 * 15 for x and 16 for y. Controls have twins in the main window and in the dialogs, so many tests
 * act on one side and read the other. The fixture builds both windows anew for a test and puts the
 * globals it touched back afterwards.
 */
#include "support/both_windows.h"
#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "axes/axis_painter.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/core/numbers.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/label_dialog.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/form_shape.h"
#include "windows/unit_dialogs.h"
#include "windows/paint_box.h"
#include "windows/row_settings.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <vector>

namespace {

// Ground that GibHintergrund reports for an edit whose text is refused. A TColor keeps red in its
// low byte, so this is red FF, green E6, blue C8.
constexpr TColor kRosa = 0xC8E6FF;

// Fixture with a live main window and graph window, a decimal comma and nine explicit function
// rows. Tests may change Achsenreserve, the function store and the separator freely; other
// globals, such as Ellipsen or Einstellungen, have to be saved by the test that changes them.
class Achsenfelder : public ::testing::Test
{
protected:
    // The old globals are saved before anything is changed, and the windows come last, so that
    // they are built with the comma and the explicit rows already in force.
    void SetUp() override
    {
        LoadApplicationFonts();
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QChar(','));
        reserve_ = Achsenreserve;
        funktionen_ = Funktionsspeicher;
        // Rows of another kind would make a log axis ask first; every row starts explicit.
        for (int zeile = 1; zeile <= 9; ++zeile)
            SetzeFunktionsart(zeile, faExplizit);
        ErzeugeBeideFenster(true);
    }
    // The unit dialogs go before the windows; deleting a null pointer does nothing, so a test that
    // opened no dialog needs no check. The globals are written back after the windows are gone,
    // which also overwrites whatever the windows stored in them while closing.
    void TearDown() override
    {
        delete EinheitXDlg;
        delete EinheitYDlg;
        LoescheBeideFenster();
        Achsenreserve = reserve_;
        Funktionsspeicher = funktionen_;
        SetDecimalSeparator(separator_);
    }
    // What the three globals held before the test: filled by SetUp, written back by TearDown.
    QChar separator_;
    TReserveArray reserve_;
    TFunktionenArray funktionen_;
};

// The state is checked right after the click and again after GraphikResize. If a click moved the
// button but not linemode, or the reverse, the second redraw would bring the disagreement to
// light.
TEST_F(Achsenfelder, GridButtonRedrawsWithItsGridAndTheNextRedrawKeepsIt)
{
    TGraphik &g = *Graphik;
    g.linemode = QStringLiteral("1a");
    g.GraphikResize();
    g.SpeedButton3->click();
    EXPECT_TRUE(g.SpeedButton3->isChecked());
    EXPECT_EQ(g.linemode, QStringLiteral("2a"));
    g.GraphikResize();
    EXPECT_TRUE(g.SpeedButton3->isChecked());
    EXPECT_EQ(g.linemode, QStringLiteral("2a"));

    g.SpeedButton1->click();
    g.GraphikResize();
    EXPECT_TRUE(g.SpeedButton1->isChecked());
    EXPECT_EQ(g.linemode, QStringLiteral("0a"));
    // Digit 0 means no grid, so there is no line whose style could be chosen.
    EXPECT_FALSE(g.ComboStrich->isEnabled());
}

// The digit joins button and line style. With the first style SpeedButton2 and SpeedButton3 stand
// for 1 and 2, with the style at index 2 for 3 and 4. Thus "1a" becomes "3a" by the style, "4a" by
// SpeedButton3, and the letter stays.
TEST_F(Achsenfelder, LineStyleAndButtonsRunThroughTheRememberedStyle)
{
    TGraphik &g = *Graphik;
    g.linemode = QStringLiteral("1a");
    g.GraphikResize();
    g.ComboStrich->setCurrentIndex(2);
    // The handler is called directly, so the result does not hang on which signal of the combo box
    // is wired to it.
    g.ComboStrichChange(g.ComboStrich);
    EXPECT_EQ(g.linemode, QStringLiteral("3a"));
    g.SpeedButton3->click();
    EXPECT_EQ(g.linemode, QStringLiteral("4a"));
    g.SpeedButton1->click();
    EXPECT_EQ(g.linemode, QStringLiteral("0a"));
    // "0a" carries no line style, so the 3 expected here can come only from a style remembered
    // outside linemode.
    g.SpeedButton2->click();
    EXPECT_EQ(g.linemode, QStringLiteral("3a"));
    g.GitterfarbeWaehlen(QChar('d'));
    EXPECT_EQ(g.linemode, QStringLiteral("3d"));
}

TEST_F(Achsenfelder, LogPageShowsTheSwitchesInPlaceOfTheGridControls)
{
    TGraphik &g = *Graphik;
    // Searching direct children alone keeps a tab bar nested deeper in the box from being taken
    // for its page strip. Page 0 holds the grid controls, page 1 the logarithm controls.
    QTabBar *leiste = g.Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(leiste, nullptr);
    leiste->setCurrentIndex(1);
    for (QWidget *w : std::initializer_list<QWidget *>{g.SpeedButton1, g.SpeedButton2, g.SpeedButton3,
                                                       g.SpeedButton6, g.ComboStrich, g.Shape2})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(g.Log1->isVisible());
    EXPECT_TRUE(g.Log2->isVisible());
    leiste->setCurrentIndex(0);
    EXPECT_TRUE(g.SpeedButton2->isVisible());
    EXPECT_FALSE(g.Log1->isVisible());
}

TEST_F(Achsenfelder, ColourAndCurtainBoxesOfTheGridPageRedrawWhenClicked)
{
    TGraphik &g = *Graphik;
    ASSERT_FALSE(g.Vorhangbmp->pixmap().isNull()) << "the curtain picture is loaded";
    EXPECT_TRUE(g.CB2->isVisible());
    EXPECT_TRUE(g.Vorhang->isVisible());
    // Held by reference: the counts below have to see the picture as the latest click left it,
    // which a copy taken here would not show.
    const QImage &bild = g.PaintBox1->Angezeigt();
    const auto rote = [&bild] {
        int n = 0;
        // The mask drops the alpha byte and the comparison is exact, so a red blended with its
        // ground, such as 0xFF0101, is not counted.
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += (bild.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        return n;
    };
    // Without red in the first picture, the count of 0 after switching the colours off would prove
    // nothing.
    ASSERT_GT(rote(), 20) << "row 1 is drawn in red";
    // "farbig" off: everything black.
    g.CB2->click();
    EXPECT_EQ(rote(), 0);
    g.CB2->click();
    EXPECT_GT(rote(), 20);
    // "Vorhang": the curtain in its frame on silver, then the drawing again.
    g.Vorhang->click();
    EXPECT_EQ(bild.pixel(0, 0) & 0xFFFFFF, 0xA0A0A4u);
    // A point in the middle column, a third of the way down, falls on the curtain picture. Its
    // exact colour is left open; it just must not be the white of an empty drawing.
    const QRgb mitte = bild.pixel(bild.width() / 2, bild.height() / 3) & 0xFFFFFF;
    EXPECT_NE(mitte, 0xFFFFFFu);
    EXPECT_EQ(rote(), 0);
    g.Vorhang->click();
    EXPECT_GT(rote(), 20);
    // On the log page the two boxes go with the grid controls.
    QTabBar *leiste = g.Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(leiste, nullptr);
    leiste->setCurrentIndex(1);
    EXPECT_FALSE(g.CB2->isVisible());
    EXPECT_FALSE(g.Vorhang->isVisible());
    leiste->setCurrentIndex(0);
}

TEST_F(Achsenfelder, WithoutInteraktivTheDrawingTakesTheStripsPlaceAndNothingOfItShows)
{
    TGraphik &g = *Graphik;
    EXPECT_TRUE(g.TabLinks->isVisible());
    const QRect vorher = g.PaintBox1->geometry();
    g.InteraktivBox->setChecked(false);
    // setChecked emits toggled but not clicked, so the layout is recomputed by an explicit call
    // and not left to the wiring of the box.
    g.GraphikResize();
    EXPECT_FALSE(g.TabLinks->isVisible());
    EXPECT_LT(g.PaintBox1->x(), vorher.x());
    // Direct children of the window share one coordinate system, so their rectangles can be
    // compared with that of PaintBox1. The four shift arrows and ShapeImage1 are exempt from the
    // overlap check.
    for (QWidget *w : g.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w != g.PaintBox1 && qobject_cast<QWidget *>(w) && w->geometry().width() > 0
            && w->objectName() != QLatin1String("Pfeill") && w->objectName() != QLatin1String("Pfeilr")
            && w->objectName() != QLatin1String("Pfeilo") && w->objectName() != QLatin1String("Pfeilu")
            && w->objectName() != QLatin1String("ShapeImage1"))
            EXPECT_FALSE(w->geometry().intersects(g.PaintBox1->geometry())) << w->objectName().toStdString();
    g.InteraktivBox->setChecked(true);
    g.GraphikResize();
    EXPECT_TRUE(g.TabLinks->isVisible());
    // The same rectangle to the pixel: the layout must follow from the switch alone and not drift
    // when it is turned off and on.
    EXPECT_EQ(g.PaintBox1->geometry(), vorher);
}

TEST_F(Achsenfelder, XUnitDialogTakesTypedUnitsAndRefusesNegativeOnes)
{
    TGraphik &g = *Graphik;
    // The click handler brings the dialog into being; EinheitXDlg is dereferenced below, hence the
    // ASSERT.
    g.BitBtn1Click(g.BitBtn1);
    ASSERT_NE(EinheitXDlg, nullptr);
    QLineEdit *edit = EinheitXDlg->Edit;

    edit->setText(QStringLiteral("pi/2"));
    EXPECT_DOUBLE_EQ(g.faktor, std::numbers::pi / 2);
    // Typing a unit that the slider knows moves the slider to it; pi/2 is position 3.
    EXPECT_EQ(g.TrackBar2->value(), 3);

    // For 0,3 the slider goes from 3 to 0. Moving the slider normally writes its own unit, so this
    // step would catch a feedback loop that replaces the typed 0.3 by the slider's value.
    edit->setText(QStringLiteral("0,3"));
    EXPECT_EQ(g.TrackBar2->value(), 0);
    EXPECT_EQ(g.faktor, 0.3); // the slider does not overwrite the typed unit

    // A refused text changes the colour and nothing else: unit and slider keep what 0,3 gave them.
    edit->setText(QStringLiteral("-2"));
    EXPECT_EQ(GibHintergrund(edit), kRosa);
    EXPECT_EQ(g.faktor, 0.3);
    EXPECT_EQ(g.TrackBar2->value(), 0);
    EXPECT_FALSE(edit->toolTip().contains(QStringLiteral("negativ")));
}

// Every change of what the value table shows refills it: a typed x unit, a new axis width,
// another row (even one with the same equation) and a released family slider.
TEST_F(Achsenfelder, ChangesOfUnitWidthRowAndParameterRefillTheValueTable)
{
    TGraphik &g = *Graphik;
    TForm1 &f = *Form1;
    int aufrufe = 0;
    // Replaces the table service by a counter. aufrufe has to be declared before it: locals are
    // destroyed in reverse order, so the variable captured by reference outlives the lambda.
    TDienstErsatz<void()> zaehler(&TDienste::Form2_Wertetabelle, [&aufrufe] { ++aufrufe; });
    // Counts the refills caused by one action, starting from zero. The checks ask for more than 0
    // and not for an exact number, since one action may run several handlers.
    const auto nach = [&](auto &&aktion) {
        aufrufe = 0;
        aktion();
        return aufrufe;
    };

    g.BitBtn1Click(g.BitBtn1);
    EXPECT_GT(nach([&] { EinheitXDlg->Edit->setText(QStringLiteral("2")); }), 0);
    EXPECT_EQ(nach([&] { EinheitXDlg->Edit->setText(QStringLiteral("-2")); }), 0); // refused

    EXPECT_GT(nach([&] {
                  g.ComboBox2->setCurrentText(QStringLiteral("14"));
                  g.ComboBox2Change(g.ComboBox2);
              }),
              0);

    // Emptying the equation and moving the index happen outside nach. Refills they cause are wiped
    // by its reset, so the count belongs to the change handler alone.
    f.Edit1->setText(QString());
    f.ComboBox1->setCurrentIndex(1);
    EXPECT_GT(nach([&] { f.ComboBox1Change(f.ComboBox1); }), 0);

    // The slider is not moved; the handler is called as it stands, and that alone has to refill
    // the table.
    EXPECT_GT(nach([&] { f.TrackBar6Change(f.TrackBar6); }), 0);
}

// The reverse direction of the typed units: a slider position is turned into text in the dialog's
// edit, with the decimal comma that SetUp chose.
TEST_F(Achsenfelder, SlidersWriteTheirUnitIntoTheDialogs)
{
    TGraphik &g = *Graphik;
    g.BitBtn1Click(g.BitBtn1);
    g.BitBtn2Click(g.BitBtn2);
    g.TrackBar2->setValue(5);
    EXPECT_EQ(EinheitXDlg->Edit->text(), QStringLiteral("Pi"));
    g.TrackBar2->setValue(-1);
    EXPECT_EQ(EinheitXDlg->Edit->text(), QStringLiteral("0,25"));
    // The two sliders do not share a scale: position 3 is 2,5 on the y axis, while on the x axis
    // it is pi/2.
    g.TrackBar1->setValue(3);
    EXPECT_EQ(EinheitYDlg->Edit->text(), QStringLiteral("2,5"));
    EXPECT_EQ(g.faktory, 2.5);
    // CheckBoxy depends on the typed unit: off for Pi, on again for 2.
    EinheitYDlg->Edit->setText(QStringLiteral("Pi"));
    EXPECT_FALSE(EinheitYDlg->CheckBoxy->isEnabled());
    EinheitYDlg->Edit->setText(QStringLiteral("2"));
    EXPECT_TRUE(EinheitYDlg->CheckBoxy->isEnabled());
}

TEST_F(Achsenfelder, StartExponentMovesTheAxisAndIsRecordedForTheModule)
{
    TGraphik &g = *Graphik;
    // With index 3 a decade is 5 cm, so start exponent -1 lies at -5, and the expected lower edge
    // -6 is one unit below it. The height 7 - (-2) = 9 is kept, which puts the upper edge at 3.
    g.ComboBox12->setCurrentIndex(3); // 5 cm per decade
    g.v1 = 7;
    g.v2 = -2;
    g.Edit11->setText(QStringLiteral("-1"));
    g.Edit11Change(g.Edit11);
    EXPECT_EQ(g.v2, -6);
    EXPECT_EQ(g.v1, 3);
    EXPECT_EQ(Achsenreserve[16].n, -1);
    // Recorded like the height combo's extents, so a module switch keeps them.
    EXPECT_EQ(g.v22D, -6);
    EXPECT_EQ(g.v12D, 3);

    // 101 is a number but refused, abc is no number at all. Both turn the edit pink and leave the
    // extents and the recorded exponent at their last accepted values.
    for (const char *text : {"101", "abc"}) {
        g.Edit11->setText(QString::fromLatin1(text));
        g.Edit11Change(g.Edit11);
        EXPECT_EQ(GibHintergrund(g.Edit11), kRosa) << text;
        EXPECT_EQ(g.v2, -6) << text;
        EXPECT_EQ(Achsenreserve[16].n, -1) << text;
    }

    // Start exponent 2 at 2 cm per decade lies at 4. With the margin flag c set, the expected left
    // edge is two units before it, at 2; the width is kept here too.
    g.ComboBox13->setCurrentIndex(1); // 2 cm per decade
    Achsenreserve[16].c = true;
    const int breite = g.u2 - g.u1;
    g.Edit14->setText(QStringLiteral("2"));
    g.Edit14Change(g.Edit14);
    EXPECT_EQ(g.u1, 2);
    EXPECT_EQ(g.u2, 2 + breite);
    EXPECT_EQ(g.u12D, 2);
}

// The texts the coordinate system draws along one axis, in the order of their places: the
// x axis numbers share a row, the y axis numbers stand one above the other (bottom first).
std::vector<QString> Achsenzahlen(TGraphik &g, bool yAchse)
{
    // Redraws the coordinate system into a scratch bitmap while a log records each text with its
    // place, then picks the numbers of one axis from that log.
    std::vector<TTextEintrag> protokoll;
    // One pixel more than rechts and unten, so that the column and the row with those numbers
    // still lie inside the bitmap.
    TBitmap bild(g.rechts + 1, g.unten + 1);
    TAchsenZiel ziel;
    ziel.Bildschirm = true;
    // Pixels per unit: 1100 pixels for -5 to 6 give 100. The y factor comes out negative, because
    // v1 is the upper edge and v2 the lower, while pixel rows count downwards.
    ziel.xFaktor = double(g.rechts) / double(g.u2 - g.u1);
    ziel.yFaktor = double(g.unten) / double(g.v2 - g.v1);
    ziel.Protokoll = &protokoll;
    g.ZeichneKoordinatensystem(bild.Canvas, ziel);
    std::map<int, int> zeilen;
    for (const TTextEintrag &t : protokoll)
        ++zeilen[t.ort.y()];
    // The row holding the greatest number of texts is taken for the x axis. The map runs from top
    // to bottom and the comparison is strict, so on a tie the upper row wins.
    int xZeile = 0, meiste = 0;
    for (const auto &[zeile, anzahl] : zeilen)
        if (anzahl > meiste) {
            meiste = anzahl;
            xZeile = zeile;
        }
    std::vector<TTextEintrag> auswahl;
    for (const TTextEintrag &t : protokoll) {
        // Captions and units drop out because they do not convert to a number. The comma is
        // replaced in a temporary copy, so the logged text stays as drawn. The != works as an
        // exclusive or: the x axis takes texts in the x row, the y axis those outside it.
        bool zahl = false;
        QString(t.text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&zahl);
        if (zahl && (t.ort.y() == xZeile) != yAchse)
            auswahl.push_back(t);
    }
    // Pixel rows grow downwards, so sorting by falling y lists the y axis from the bottom up, in
    // the order of rising values.
    std::sort(auswahl.begin(), auswahl.end(), [yAchse](const TTextEintrag &a, const TTextEintrag &b) {
        return yAchse ? a.ort.y() > b.ort.y() : a.ort.x() < b.ort.x();
    });
    std::vector<QString> texte;
    for (const TTextEintrag &t : auswahl)
        texte.push_back(t.text);
    return texte;
}

// Runs the eight decade sizes on both axes, switching on and off again each time. While the axis
// is logarithmic its unit is 1 / size, 0.2 for 5 cm, and the grid is "5d"; afterwards unit and
// grid must be back as they were.
TEST_F(Achsenfelder, LogAxesCountInDecadesOfTheirSizeAndGoBackToTheLinearUnit)
{
    TGraphik &g = *Graphik;
    // The switch takes over unit and grid in the functions module; in the geometry module it
    // leaves them alone, so the wrong module would make the checks below meaningless.
    ASSERT_EQ(Form1->TabSet1->currentIndex(), int(mFunktionen));
    const double dekaden[] = {1, 2, 4, 5, 8, 10, 20, 25};
    for (const bool yAchse : {false, true}) {
        for (int index = 0; index < 8; ++index) {
            SCOPED_TRACE(std::string(yAchse ? "y" : "x") + " decade item " + std::to_string(index));
            // Mind the crossed numbering: Log1 and ComboBox12 belong to the y axis, Log2 and
            // ComboBox13 to the x axis.
            QToolButton *schalter = yAchse ? g.Log1 : g.Log2;
            QComboBox *dekade = yAchse ? g.ComboBox12 : g.ComboBox13;
            double &faktor = yAchse ? g.faktory : g.faktor;
            const double linear = faktor;
            const QString gitter = g.linemode;
            dekade->setCurrentIndex(index);
            schalter->click();
            EXPECT_EQ(Achsenreserve[yAchse ? 16 : 15].Art, 1);
            EXPECT_NEAR(faktor, 1.0 / dekaden[index], 1e-12);
            EXPECT_EQ(g.linemode, QStringLiteral("5d"));
            if (index == 3) {
                // 5 cm per decade: the y axis marks 1, 2, 3, 5, 7 in each decade, the x axis
                // (whose numbers stand wider) 1, 2, 5.
                const std::vector<QString> zahlen = Achsenzahlen(g, yAchse);
                std::vector<QString> erwartet;
                for (const char *z : yAchse ? std::vector<const char *>{"1", "2", "3", "5", "7", "10", "20", "30"}
                                            : std::vector<const char *>{"1", "2", "5", "10", "20", "50"})
                    erwartet.push_back(QString::fromLatin1(z));
                // Must stop the test on failure: with fewer numbers than expected, begin() plus
                // the size in the next check would run past the end. The comparison covers the
                // first numbers and leaves open how far the axis goes on.
                ASSERT_GE(zahlen.size(), erwartet.size());
                EXPECT_EQ(std::vector<QString>(zahlen.begin(), zahlen.begin() + erwartet.size()), erwartet);
            }
            schalter->click();
            EXPECT_EQ(Achsenreserve[yAchse ? 16 : 15].Art, 0);
            EXPECT_EQ(faktor, linear);
            EXPECT_EQ(g.linemode, gitter);
        }
    }
}

TEST_F(Achsenfelder, GridSwatchesShowTheirRestAndPressedBrushes)
{
    TGraphik &g = *Graphik;
    g.linemode = QStringLiteral("2 ");
    g.GraphikResize();
    const struct
    {
        // A pointer to member lets one loop visit the swatches; g.*f.feld picks the widget out of
        // the window.
        TFormShape *TGraphik::*feld;
        char buchstabe;
        QRgb ruhe, gedrueckt;
    } faelle[] = {
        {&TGraphik::Shape2, ' ', qRgb(0, 0, 0), qRgb(0x80, 0x80, 0x80)},
        {&TGraphik::Shape3, 'a', qRgb(0xB1, 0x63, 0x63), qRgb(0xF7, 0xA9, 0xA9)},
        {&TGraphik::Shape4, 'b', qRgb(0xC0, 0xC0, 0xC0), qRgb(0xF2, 0xF2, 0xF2)},
        {&TGraphik::Shape5, 'c', qRgb(0x80, 0x80, 0x80), qRgb(0xB2, 0xB2, 0xB2)},
        {&TGraphik::Shape1, 'd', qRgb(0xDF, 0xBF, 0xBF), qRgb(0xFF, 0xF1, 0xF1)},
        {&TGraphik::Shape7, 'e', qRgb(0xA3, 0xE0, 0xA3), qRgb(0xD5, 0xFF, 0xD5)},
    };
    // Renders the widget and reads its centre. Alpha is forced to FF because the qRgb values in
    // the table are opaque, and a differing alpha byte would spoil the comparison.
    const auto mitte = [](TFormShape *feld) {
        const QImage bild = feld->grab().toImage();
        return bild.pixel(bild.width() / 2, bild.height() / 2) | 0xFF000000u;
    };
    for (const auto &f : faelle) {
        TFormShape *feld = g.*f.feld;
        SCOPED_TRACE(feld->objectName().toStdString());
        EXPECT_EQ(mitte(feld), f.ruhe);
        const QPointF punkt(feld->width() / 2.0, feld->height() / 2.0);
        // Press and release are sent separately, since a click() would be over before the pressed
        // look could be read. The letter is already taken at the press, and the digit 2 stays.
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, feld->mapToGlobal(punkt), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &druck);
        EXPECT_EQ(g.linemode, QStringLiteral("2") + QChar::fromLatin1(f.buchstabe));
        EXPECT_EQ(mitte(feld), f.gedrueckt);
        EXPECT_EQ(feld->stift(), QColor(0x00, 0xFF, 0x00));
        // The last but one argument is the set of buttons still held, which is empty once the left
        // one is released.
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, feld->mapToGlobal(punkt), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &los);
        EXPECT_EQ(mitte(feld), f.ruhe);
    }
}

TEST_F(Achsenfelder, LogPageTakesStartExponentAndMarginLikeTheLabelDialog)
{
    TGraphik &g = *Graphik;
    QTabBar *leiste = g.Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(leiste, nullptr);
    leiste->setCurrentIndex(1);
    for (QWidget *w : std::initializer_list<QWidget *>{g.PanelStartx, g.PanelStarty, g.Edit11, g.Edit14, g.ResHx,
                                                       g.ResHZ, g.CheckBoxLinksRand, g.ComboBoxSchriftStyle})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // Linear axes: the start exponents and the margin wait, grey.
    EXPECT_FALSE(g.Edit11->isEnabled());
    EXPECT_FALSE(g.CheckBoxLinksRand->isEnabled());
    EXPECT_EQ(GibHintergrund(g.PanelStarty), 0xF4F4F4u);

    // From here both axes are logarithmic: the waiting fields come alive, and Label38 shows while
    // the unit slider TrackBar1 is hidden.
    g.Log1->click();
    g.Log2->click();
    ASSERT_TRUE(g.Edit11->isEnabled());
    EXPECT_EQ(GibHintergrund(g.PanelStarty), 0xC8FFE6u);
    EXPECT_TRUE(g.ComboBoxSchriftStyle->isEnabled());
    EXPECT_TRUE(g.Label38->isVisible());
    EXPECT_FALSE(g.TrackBar1->isVisible());

    g.ComboBox12->setCurrentIndex(3);
    g.ComboBox12Change(g.ComboBox12);
    const int hoehe = g.v1 - g.v2;
    g.Edit11->setText(QStringLiteral("-1"));
    // The button applies the exponent: -1 at 5 cm per decade gives -5, less one unit is -6, the
    // result that Edit11Change gives in the test of the start exponent.
    g.ResHZ->click();
    EXPECT_EQ(g.v2, -6);
    EXPECT_EQ(g.v1 - g.v2, hoehe);
    // A refused exponent colours the panel as well as the edit, and the lower edge stays at -6.
    for (const char *text : {"101", "abc"}) {
        g.Edit11->setText(QString::fromLatin1(text));
        g.ResHZ->click();
        EXPECT_EQ(GibHintergrund(g.Edit11), kRosa) << text;
        EXPECT_EQ(GibHintergrund(g.PanelStarty), kRosa) << text;
        EXPECT_EQ(g.v2, -6) << text;
    }

    g.ComboBox13->setCurrentIndex(1);
    g.ComboBox13Change(g.ComboBox13);
    // The box sets the margin flag c, so exponent 2 at 2 cm per decade puts the left edge at 4 - 2
    // = 2.
    g.CheckBoxLinksRand->click();
    EXPECT_TRUE(Achsenreserve[16].c);
    const int breite = g.u2 - g.u1;
    g.Edit14->setText(QStringLiteral("2"));
    g.ResHx->click();
    EXPECT_EQ(g.u1, 2);
    EXPECT_EQ(g.u2, 2 + breite);

    g.ComboBoxSchriftStyle->setCurrentIndex(2);
    g.ComboBoxSchriftStyleChange(g.ComboBoxSchriftStyle);
    EXPECT_EQ(Achsenreserve[16].m, 2);
    g.Log1->click();
    g.Log2->click();
    EXPECT_FALSE(g.CheckBoxLinksRand->isEnabled());
    EXPECT_TRUE(g.TrackBar1->isVisible());
    leiste->setCurrentIndex(0);
}

// Switching the log x axis on marks at once every domain bound it cannot show (<= 0) in the
// main window's edits and their graph-window twins; switching it off makes them valid again.
TEST_F(Achsenfelder, LogXMarksANonPositiveDomainBoundAtOnce)
{
    TGraphik &g = *Graphik;
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    Form1->TabControl3->setCurrentIndex(0);
    const struct
    {
        // The bounds as typed, and whether each must turn pink on a logarithmic x axis. 0 counts
        // as not showable, 0,5 as valid.
        const char *von, *bis;
        bool vonRosa, bisRosa;
    } faelle[] = {{"-20", "20", true, false}, {"0", "5", true, false}, {"0,5", "20", false, false},
                  {"-3", "-1", true, true}};
    for (const auto &f : faelle) {
        SchreibeBereichseingabe(Form1->Evonx, QString::fromLatin1(f.von));
        SchreibeBereichseingabe(Form1->Ebisx, QString::fromLatin1(f.bis));
        // On the linear axis the bound has to be accepted first; otherwise the pink found later
        // could not be credited to the switch.
        ASSERT_NE(GibHintergrund(Form1->Evonx), kRosa) << f.von;
        g.Log2->click();
        ASSERT_EQ(Achsenreserve[15].Art, 1);
        // Both windows are held to the same expectation, so a bound marked on one side alone
        // fails.
        const std::pair<QLineEdit *, bool> edits[] = {{Form1->Evonx, f.vonRosa}, {g.Evonx, f.vonRosa},
                                                       {Form1->Ebisx, f.bisRosa}, {g.Ebisx, f.bisRosa}};
        for (const auto &[edit, rosa] : edits)
            EXPECT_EQ(GibHintergrund(edit) == kRosa, rosa)
                << f.von << " .. " << f.bis << ", " << edit->window()->objectName().toStdString() << "."
                << edit->objectName().toStdString();
        g.Log2->click();
        ASSERT_EQ(Achsenreserve[15].Art, 0);
        for (const auto &[edit, rosa] : edits)
            EXPECT_NE(GibHintergrund(edit), kRosa) << f.von << " .. " << f.bis << " after log off, "
                                                   << edit->objectName().toStdString();
    }
}

TEST_F(Achsenfelder, OutsideFunctionsTheLogSwitchLeavesGridAndPanelAlone)
{
    TGraphik &g = *Graphik;
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    g.linemode = QStringLiteral("2a");
    const double faktory = g.faktory;
    // Outside the functions module the click still records the axis as logarithmic, but grid, unit
    // and decade box stay as they are.
    g.Log1->click();
    EXPECT_EQ(Achsenreserve[16].Art, 1);
    EXPECT_EQ(g.linemode, QStringLiteral("2a"));
    EXPECT_EQ(g.faktory, faktory);
    EXPECT_FALSE(g.ComboBox12->isEnabled());
    g.Log1->click();
    EXPECT_EQ(g.linemode, QStringLiteral("2a"));
    Form1->TabSet1->setCurrentIndex(mFunktionen);
}

TEST_F(Achsenfelder, AxisPageControlsRunTheirTwinsInTheLabelDialog)
{
    TGraphik &g = *Graphik;
    // The fixture does not save these two records, so the test keeps copies and writes them back
    // at its end.
    const auto ellipsen = Ellipsen;
    const auto beschriftungen = Achsenbeschriftungen;
    auto *dlg = new TBeschriftungDlg;
    dlg->FormCreate(dlg);
    dlg->zeigeBeschr(dlg);
    QTabBar *leiste = g.Troupbox1->findChild<QTabBar *>(QStringLiteral("Troupbox1Seiten"));
    ASSERT_NE(leiste, nullptr);
    leiste->setVisible(true);
    leiste->setCurrentIndex(1);
    QWidget *seite = g.Troupbox1->findChild<QWidget *>(QStringLiteral("TabAchs1"));
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isVisible()) << leiste->isVisible() << g.Troupbox1->isVisible() << seite->isHidden();
    auto *zahlen = seite->findChild<QCheckBox *>(QStringLiteral("Stopxcheck"));
    ASSERT_TRUE(zahlen && zahlen->isVisible() && zahlen->isChecked());
    // Ten or more in j means that the x axis numbers are hidden. Starting below ten makes the
    // change by the click visible.
    ASSERT_LT(Ellipsen[15].j, 10);
    zahlen->click();
    // The click in the graph window has to reach the dialog's own check box, the record behind it
    // and the dialog's changed flag geklickt.
    EXPECT_FALSE(dlg->Achsen[0].Stopcheck->isChecked());
    EXPECT_GE(Ellipsen[15].j, 10); // the x numbers are hidden
    EXPECT_TRUE(dlg->geklickt);
    zahlen->click();
    EXPECT_LT(Ellipsen[15].j, 10);

    // A caption place of the y page presses the dialog's twin; "hoch" writes the record.
    leiste->setCurrentIndex(2);
    auto *links = g.findChild<QToolButton *>(QStringLiteral("SpeedButton153"));
    ASSERT_TRUE(links && links->isVisible());
    links->click();
    EXPECT_TRUE(dlg->Achsen[1].Titelort[1]->isChecked());
    EXPECT_EQ(Ellipsen[16].k, 1);
    auto *hoch = g.findChild<QToolButton *>(QStringLiteral("SpeedButton158"));
    hoch->click();
    EXPECT_EQ(Achsenreserve[14].Art, 1);
    EXPECT_TRUE(dlg->Achsen[1].Titelort[2]->isChecked());
    leiste->setCurrentIndex(0);
    EXPECT_FALSE(seite->isVisible());
    // The dialog goes before the records are restored, so nothing it writes while closing can
    // outlast the test.
    delete dlg;
    Ellipsen = ellipsen;
    Achsenbeschriftungen = beschriftungen;
}

TEST_F(Achsenfelder, LogSwitchParksTheGridAndRestoresIt)
{
    TGraphik &g = *Graphik;
    g.linemode = QStringLiteral("4b");
    // setChecked followed by the handler replaces a click here. Digit and letter are both swapped,
    // "4b" for "5d", so both must have been kept to come back.
    g.Log1->setChecked(true);
    g.Log0Click(g.Log1);
    EXPECT_EQ(Achsenreserve[16].Art, 1);
    EXPECT_EQ(g.linemode, QStringLiteral("5d"));
    EXPECT_TRUE(g.cblogy->isChecked());
    g.Log1->setChecked(false);
    g.Log0Click(g.Log1);
    EXPECT_EQ(Achsenreserve[16].Art, 0);
    EXPECT_EQ(g.linemode, QStringLiteral("4b"));
}

} // namespace

namespace {

TEST_F(Achsenfelder, SnapFollowsTheSnapSliderAndTheDecadeSize)
{
    TGraphik &g = *Graphik;
    // 11 units on 1100 pixels make 100 pixels per unit, so column 737 is 737 / 100 - 5 = 2.37.
    // Slider position 2 rounds that to tenths, 0 to whole units, and 3 leaves 2.37 as it is.
    g.u1 = -5;
    g.u2 = 6;
    g.faktor = 1;
    g.rechts = 1100;
    EXPECT_EQ(g.TrackBar3->minimum(), 0);
    EXPECT_EQ(g.TrackBar3->maximum(), 4);
    EXPECT_EQ(g.TrackBar3->value(), 2);
    // Column 737 is 2.37 cm.
    EXPECT_DOUBLE_EQ(g.GibMausXGerastet(737), 2.4);
    g.TrackBar3->setValue(0);
    EXPECT_DOUBLE_EQ(g.GibMausXGerastet(737), 2.0);
    g.TrackBar3->setValue(3);
    EXPECT_DOUBLE_EQ(g.GibMausXGerastet(737), 2.37);
    // A logarithmic x axis of 5 cm per decade snaps to fifths of a decade.
    g.TrackBar3->setValue(0);
    g.ComboBox13->setCurrentIndex(3);
    // Art is written directly, without the switch, so faktor stays 1. In fifths, 2.37 * 5 = 11.85
    // rounds to 12, and 12 / 5 = 2.4, although the slider is set to whole units.
    Achsenreserve[15].Art = 1;
    EXPECT_DOUBLE_EQ(g.GibMausXGerastet(737), 2.4);
}

TEST_F(Achsenfelder, CurveKindsResetTheLogControls)
{
    TGraphik &g = *Graphik;
    g.Log1->setChecked(true);
    g.Log2->setChecked(true);
    // One handler call, made for Log2, has to enable the y field Edit11 too. That gives the reset
    // something to undo on both axes.
    g.Log0Click(g.Log2);
    ASSERT_TRUE(g.Edit11->isEnabled());
    g.SetzeLogSteuerelementeZurueck();
    EXPECT_EQ(Achsenreserve[15].Art, 0);
    EXPECT_EQ(Achsenreserve[16].Art, 0);
    EXPECT_FALSE(g.Log1->isChecked());
    EXPECT_FALSE(g.Log2->isChecked());
    EXPECT_FALSE(g.cblogx->isChecked());
    EXPECT_FALSE(g.Edit11->isEnabled());
    EXPECT_FALSE(g.ComboBox13->isEnabled());
    EXPECT_EQ(GibHintergrund(g.Edit14), 0xF4F4F4u);
}

} // namespace

namespace {

// Pixels of the drawing whose red, green and blue differ: what is drawn in colour.
int FarbigePunkte(const QImage &bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += (c.red() != c.green() || c.green() != c.blue()) ? 1 : 0;
        }
    return n;
}

} // namespace

TEST_F(Achsenfelder, ColourAndCurtainBoxesRedrawAtOnce)
{
    TGraphik &g = *Graphik;
    g.linemode = QStringLiteral("2a"); // lines every centimetre in the second grid colour
    g.GraphikResize();
    // A QImage copy shares its pixels until one side is written to, so this one keeps the old
    // picture while the bitmap is redrawn.
    const QImage vorher = Zeichenbitmap->Image();
    ASSERT_GT(FarbigePunkte(vorher), 0);

    g.CB2->click(); // "farbig" off: everything black
    EXPECT_EQ(FarbigePunkte(Zeichenbitmap->Image()), 0);
    g.CB2->click();
    // Equality pixel by pixel: switching back must leave no trace of the black drawing.
    EXPECT_EQ(Zeichenbitmap->Image(), vorher);

    g.Vorhang->click();
    EXPECT_NE(Zeichenbitmap->Image(), vorher);
    g.Vorhang->click();
    EXPECT_EQ(Zeichenbitmap->Image(), vorher);
}

TEST_F(Achsenfelder, LineStyleItemsAreDrawnAsLinesInTheGridColour)
{
    TGraphik &g = *Graphik;
    const int W = g.ComboStrich->width();
    const QRect R(0, 0, W, 16);
    const auto zeile = [&](int i) {
        QImage bild(W, 16, QImage::Format_RGB32);
        // Red is a colour the checks do not expect, so a pixel the item fails to paint cannot pass
        // for white.
        bild.fill(Qt::red);
        QPainter p(&bild);
        g.ComboStrichDrawItem(p, i, R);
        return bild;
    };
    g.linemode = QStringLiteral("2d");
    const QColor lila(0xF0, 0xB4, 0xB4); // $B4B4F0
    QImage bild = zeile(1);
    EXPECT_EQ(bild.pixelColor(0, 0), QColor(Qt::white)); // the item is filled white
    // Three pieces: drawn inside each, white in the gaps between them and at the ends.
    for (int x : {8, W / 2, W - 8})
        EXPECT_EQ(bild.pixelColor(x, 8), lila) << x;
    for (int x : {2, W / 3, 2 * W / 3 + 1, W - 2})
        EXPECT_EQ(bild.pixelColor(x, 8), QColor(Qt::white)) << x;

    g.linemode = QStringLiteral("2 ");
    bild = zeile(0);
    // The five columns at either end are skipped, because the line stops short of the item's
    // edges.
    for (int x = 5; x < W - 5; ++x)
        ASSERT_EQ(bild.pixelColor(x, 8), QColor(Qt::black)) << x;
    // Dotted: gaps along the line.
    bild = zeile(2);
    int weiss = 0;
    for (int x = 5; x < W - 5; ++x)
        weiss += bild.pixelColor(x, 8) == QColor(Qt::white) ? 1 : 0;
    // The loop visits W - 10 columns. More than 3 white and fewer than W - 13 white means at least
    // four gap pixels and at least four line pixels.
    EXPECT_GT(weiss, 3);
    EXPECT_LT(weiss, W - 13);
}

namespace {

// Sends a left press without a release, at a point just inside the widget. sendEvent returns after
// the event is handled, so the effect can be checked at once.
void Druecke(QWidget *w)
{
    const QPointF p(2, 2);
    QMouseEvent ereignis(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ereignis);
}

} // namespace

TEST_F(Achsenfelder, UnitLabelsSwitchBetweenCentimetresAndInchesAndBack)
{
    // The unit switch changes the settings, so they are pointed at a temporary folder, and the
    // record itself is copied for the way back.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    SetzeEinstellungsOrdner(ordner.path());
    const TEinstellungen einstellungen = Einstellungen;
    TGraphik &g = *Graphik;
    // Both dialogs must exist before the switch so that their captions can be followed. The label
    // dialog is reached below through the global BeschriftungDlg.
    new TBeschriftungDlg;
    GibEinheitXDlg();
    ASSERT_EQ(g.cm1->text().trimmed(), QStringLiteral("cm"));
    const int breite = g.u2 - g.u1;

    Druecke(g.cm2);
    EXPECT_TRUE(Form1->inch->isChecked());
    EXPECT_EQ(g.cm1->text().trimmed(), QStringLiteral("in"));
    EXPECT_EQ(g.cm3->text(), QStringLiteral("1 inch"));
    EXPECT_DOUBLE_EQ(Einstellungen.Masseinheit, 2.0);
    EXPECT_TRUE(g.ComboBox2a->isVisibleTo(&g));
    EXPECT_FALSE(g.ComboBox2->isVisibleTo(&g));
    // The switch changes the unit of length, not the count of units across the drawing.
    EXPECT_EQ(g.u2 - g.u1, breite);
    EXPECT_TRUE(EinheitXDlg->Label1->text().endsWith(QStringLiteral(" 1/2 in")));
    // A module switch writes the unit captions again, still in inches.
    Form1->TabSet1Click(Form1->TabSet1);
    EXPECT_TRUE(EinheitXDlg->Label1->text().endsWith(QStringLiteral(" 1/2 in")))
        << EinheitXDlg->Label1->text().toStdString();
    auto *je = BeschriftungDlg->findChild<QLabel *>(QStringLiteral("Label7"));
    ASSERT_NE(je, nullptr);
    EXPECT_EQ(je->text(), Sprachtext(1123));
    EXPECT_TRUE(BeschriftungDlg->Achsen[0].LinksRand->text().endsWith(QStringLiteral(" 2in")));

    // Pressing another of the unit labels leads back, so a label toggles the unit whichever one it
    // is.
    Druecke(g.cm3);
    EXPECT_TRUE(Form1->cm->isChecked());
    EXPECT_EQ(g.cm1->text().trimmed(), QStringLiteral("cm"));
    EXPECT_EQ(g.cm3->text(), QStringLiteral("1 cm"));
    EXPECT_DOUBLE_EQ(Einstellungen.Masseinheit, 1.0);
    EXPECT_TRUE(g.ComboBox2->isVisibleTo(&g));
    EXPECT_TRUE(EinheitXDlg->Label1->text().endsWith(QStringLiteral(" 1 cm")));
    EXPECT_EQ(je->text(), Sprachtext(1122));

    delete BeschriftungDlg;
    Einstellungen = einstellungen;
    // Done while ordner still exists. Its destructor removes the directory on return, so no
    // setting is left pointing to a removed folder.
    SetzeEinstellungsOrdner(QString());
}
