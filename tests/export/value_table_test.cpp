/*
 * Checks the value table from its plain rules up to the windows that show and send it. The first
 * fixture fixes the decimal separator for tests of number texts, column positions and the cells
 * handed to clipboard, spreadsheet and word processor. The second builds the table window and
 * three export dialogs on top of WindowTest, installs global services and replaces the message
 * display and the program launcher with recorders. Its tests mostly enter equations through
 * Gleichung and then read grid cells, the calculator line, the caption or the recorded calls.
 * Because these hooks are global, TearDown has to undo what SetUp installed.
 */
#include "../painter/window_fixture.h"

#include "export/value_table_export.h"
#include "export/value_table_rules.h"
#include "export/value_table_window.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/office_files.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

#include <memory>

namespace {

// Rules with the German decimal comma.
class Wertetabellenregeln : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The separator is global, so the old one is kept and put back in TearDown; otherwise
        // later tests would run with the comma.
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(separator_); }
    QChar separator_;
};

TEST_F(Wertetabellenregeln, ValueTextsBySize)
{
    // The format is chosen from the value before rounding: 9.9999 still gets three decimals and
    // reads 10,000, while 10 reads 10,00; likewise -999.96 reads -1000,0 but -1000 has no
    // decimals. The bounds differ by sign: 100000 switches to the exponent form but -100000 does
    // not, and 0.01 gives 1,0E-2 while -0.01 gives -0,0100. A tiny value such as 1e-13 reads as
    // plain 0.
    const struct
    {
        long double wert;
        const char *text;
    } faelle[] = {
        {123456, "1,2E+5"},     {-250, "-250,0"},     {42, "42,00"},        {0.5, "0,500"},
        {0.005L, "5,0E-3"},     {12345.678L, "12346"}, {-0.05L, "-0,0500"}, {1e-13L, "0"},
        {-100000, "-100000"},   {-100001, "-1,0E+5"},  {100000, "1,0E+5"},   {99999.4L, "99999"},
        {-1000, "-1000"},       {-999.96L, "-1000,0"}, {-10, "-10,00"},     {-1, "-1,000"},
        {-0.1L, "-0,100"},      {-0.01L, "-0,0100"},   {-0.002L, "-2,0E-3"}, {0.01L, "1,0E-2"},
        {0.0100001L, "0,010"},  {1, "1,000"},          {9.9999L, "10,000"},  {10, "10,00"},
        {100, "100,0"},         {1000, "1000"},        {0, "0"},            {99999999, "1,0E+8"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(GibWertetext(f.wert), QString::fromUtf8(f.text)) << double(f.wert);
}

TEST_F(Wertetabellenregeln, ExponentPatternOfTheNumberTexts)
{
    EXPECT_EQ(FloatToTextExponentPattern(123456, QLatin1Char('.')), QStringLiteral("1.2E+5"));
    EXPECT_EQ(FloatToTextExponentPattern(-0.000123, QLatin1Char(',')), QStringLiteral("-1,2E-4"));
    // 9.96 rounds up to 10.0, so the carry has to move into the exponent.
    EXPECT_EQ(FloatToTextExponentPattern(9.96, QLatin1Char(',')), QStringLiteral("1,0E+1"));
    EXPECT_EQ(FloatToTextExponentPattern(0, QLatin1Char(',')), QStringLiteral("0,0E+0"));
    EXPECT_EQ(FloatToTextExponentPattern(1.25e300L, QLatin1Char('.')), QStringLiteral("1.3E+300"));
}

TEST_F(Wertetabellenregeln, ColumnsAndHeaders)
{
    // Axis 0..15 cm: the columns run from 1 to 13 in half steps.
    int i0 = GibErsteTabellenposition(0, 15);
    // Positions count half units: 0..15 starts at 2 * (0 + 7 - 6) = 2, which reads 1, and column
    // 25 lies 24 positions further at 26, which reads 13.
    EXPECT_EQ(GibSpaltenkopf(i0, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(GibSpaltenkopf(i0 + 1, 1, 1), QStringLiteral("1,5"));
    EXPECT_EQ(GibSpaltenkopf(i0 + 24, 1, 1), QStringLiteral("13"));
    // Axis -8..8 cm with the slider at pi/2: -3, -2,75, ..., 3.
    i0 = GibErsteTabellenposition(-8, 8);
    // The first position is 2 * (-8 + 8 - 6) = -12, that is -6 steps of pi/2; the header gives the
    // multiple of pi, -3.
    EXPECT_EQ(GibSpaltenkopf(i0, 3, 1.5707963), QStringLiteral("-3"));
    EXPECT_EQ(GibSpaltenkopf(i0 + 1, 3, 1.5707963), QStringLiteral("-2,75"));
    EXPECT_EQ(GibSpaltenkopf(i0 + 24, 3, 1.5707963), QStringLiteral("3"));
    // The same position -11 reads -5.5 / 3 = -1.83 with the slider at 2 and the plain -5.5 with
    // the slider at 1.
    EXPECT_EQ(GibSpaltenkopf(i0 + 1, 2, 1), QStringLiteral("-1,83"));
    EXPECT_EQ(GibSpaltenkopf(i0 + 1, 1, 1), QStringLiteral("-5,5"));
    // Position 1 is half a unit: 0.5 / 3, given with eight significant digits.
    EXPECT_EQ(GibSpaltenkopf(1, 1, 1.0 / 3), QStringLiteral("0,16666667"));
    EXPECT_TRUE(IstPiSchieber(5));
    EXPECT_FALSE(IstPiSchieber(4));
    // Odd negative extents truncate toward zero.
    EXPECT_EQ(GibErsteTabellenposition(-7, 0), 2 * (-7 + 3 - 6));
}

TEST_F(Wertetabellenregeln, OriginShiftByColumn)
{
    // Column 13 of 0..15 stands at x = 7, so both ends move by -7. The table of -7..8 then starts
    // at 2 * (-7 + 7 - 6) = -12, and column 13, 12 positions further, is 0.
    const TAchsenlage a = VerschiebeUrsprung(0, 15, 13);
    EXPECT_EQ(a.u1, -7);
    EXPECT_EQ(a.u2, 8);
    // Column 1 makes the table start at x = 0.
    const TAchsenlage b = VerschiebeUrsprung(-5, 6, 1);
    EXPECT_EQ(GibErsteTabellenposition(b.u1, b.u2), 0);
    EXPECT_EQ(b.u2 - b.u1, 11);
}

// Each cell reads column/row, so a swapped or shifted cell shows up in the expected texts. Column
// 0 holds the captions, 25 value columns follow. zeilen must be at least 2, because a cell of row
// 1 is overwritten with the undefined mark.
TTabellenzellen Beispieltabelle(int zeilen)
{
    TTabellenzellen t;
    for (int z = 0; z < zeilen; ++z) {
        QStringList zeile;
        for (int s = 0; s <= 25; ++s)
            zeile << QStringLiteral("%1/%2").arg(s).arg(z);
        t.push_back(zeile);
    }
    t[1][3] = QStringLiteral(" n.def.");
    return t;
}

TEST_F(Wertetabellenregeln, ClipboardTexts)
{
    const TTabellenzellen t = Beispieltabelle(3);
    // One value pair means two columns, the captions and column 1. Sent horizontally, each table
    // row becomes one line; the third row of the example is not part of the text.
    EXPECT_EQ(GibZwischenablagetext(t, GibGesendeteSpalten(1), true),
              QStringLiteral("0/0\t1/0\r\n0/1\t1/1\r\n"));
    // Sent vertically, each of the 26 columns becomes a line with its cells from rows 0 and 1, so
    // there is one tab per line.
    const QString senkrecht = GibZwischenablagetext(t, GibGesendeteSpalten(25), false);
    const QStringList zeilen = senkrecht.split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 27); // 26 lines and the empty rest after the last CR LF
    EXPECT_EQ(zeilen[0], QStringLiteral("0/0\t0/1"));
    EXPECT_EQ(zeilen[3], QStringLiteral("3/0\t n.def."));
    EXPECT_TRUE(zeilen[26].isEmpty());
    for (int k = 0; k < 26; ++k)
        EXPECT_EQ(zeilen[k].count(QLatin1Char('\t')), 1) << k;
    // A count below 1 or above 25 selects the whole table, captions included.
    for (int paare : {0, -3, 26, 100})
        EXPECT_EQ(GibGesendeteSpalten(paare), 26) << paare;
    EXPECT_EQ(GibInfotabellentext({{"a", "b"}, {"c", "d"}}), QStringLiteral("a\tb\r\nc\td\r\n"));
}

TEST_F(Wertetabellenregeln, SpreadsheetAndWordProcessorCells)
{
    const TTabellenzellen t = Beispieltabelle(3);
    // Vertical again: four columns, captions included, become four rows of two cells.
    const TTabellenzellen blatt = GibTabellenblattzellen(t, 4, false);
    ASSERT_EQ(blatt.size(), 4u);
    EXPECT_EQ(blatt[2], (QStringList{"2/0", "2/1"}));
    // A parametric table "senkrecht" to the word processor: n rows of three, the third empty.
    const TTabellenzellen wort = GibTextverarbeitungszellen(t, 4, false, 3);
    ASSERT_EQ(wort.size(), 4u);
    for (const QStringList &zeile : wort) {
        ASSERT_EQ(zeile.size(), 3);
        EXPECT_TRUE(zeile[2].isEmpty());
    }
    // Horizontally the shape turns round to three rows of four cells, and the empty third one is a
    // row of four empty strings.
    const TTabellenzellen quer = GibTextverarbeitungszellen(t, 4, true, 3);
    ASSERT_EQ(quer.size(), 3u);
    EXPECT_EQ(quer[2], QStringList(QList<QString>(4)));
    EXPECT_EQ(quer[1][1], QStringLiteral("1/1"));
}

TEST(Bueroprogramme, SpreadsheetAndRtfFilesAreWritten)
{
    const QString xlsx = NeueTemporaereDatei(QStringLiteral(".xlsx"));
    ASSERT_TRUE(SchreibeTabellenblatt(xlsx, {{"x", "1,5"}, {"f(x)", " n.def."}}));
    QFile blatt(xlsx);
    ASSERT_TRUE(blatt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(blatt.read(2) == "PK"); // a zip container
    blatt.close();
    QFile::remove(xlsx);
    // The folder does not exist, so the file cannot be created and the call has to report false.
    EXPECT_FALSE(SchreibeTabellenblatt(QStringLiteral("/nonexistent-folder/t.xlsx"), {{"a"}}));

    const QByteArray rtf = GibRtfTabelle({{"x", "f{x}"}, {"Ä", ""}});
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(rtf.count("\\row"), 2);
    // The empty cell needs its end mark too: two rows of two cells give four, or the columns would
    // shift.
    EXPECT_EQ(rtf.count("\\cell\n"), 4);
    // Braces delimit groups in RTF, so those in a cell text are escaped. Ä is written as its code
    // 196 with ? as the substitute for readers without Unicode.
    EXPECT_TRUE(rtf.contains("f\\{x\\}"));
    EXPECT_TRUE(rtf.contains("\\u196?"));
    // Two calls must not share a name, or a second export could hit a file that a program still
    // has open.
    EXPECT_NE(NeueTemporaereDatei(QStringLiteral(".rtf")), NeueTemporaereDatei(QStringLiteral(".rtf")));
}

// The window between the program's two windows, with its senders.
class Wertetabellenfenster : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the windows built here live
        // inside its lifetime.
        WindowTest::SetUp();
        separator_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        fenster_ = std::make_unique<TForm2>();
        fenster_->FormCreate(fenster_.get());
        kopie_ = std::make_unique<TWertetabKopierDlg>();
        excel_ = std::make_unique<TExcelDlg>();
        word_ = std::make_unique<TWordDlg>();
        MeldeFormularAn(QStringLiteral("Form2"), fenster_.get());
        InstalliereWertetabellendienste();
        // Messages are recorded as "caption: text" instead of being shown. The lambda holds this,
        // so TearDown must remove it before the fixture is destroyed.
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) {
            meldungen.push_back(caption + ": " + text);
        });
        oeffnen_ = OeffneMitStandardprogramm;
        // Records the path instead of starting a program and answers with programmDa, which lets a
        // test play a system without a matching program.
        OeffneMitStandardprogramm = [this](const QString &pfad) {
            geoeffnet.push_back(pfad);
            return programmDa;
        };
        // With this range and factor the table runs from x = -6 to 6 in half steps, which the
        // expected cells below rely on.
        Graphik->u1 = -8;
        Graphik->u2 = 8;
        Graphik->faktor = 1;
    }
    void TearDown() override
    {
        // Deletes the exported files. If the sender has already removed one, QFile::remove merely
        // returns false.
        for (const QString &pfad : geoeffnet)
            QFile::remove(pfad);
        OeffneMitStandardprogramm = oeffnen_;
        SetzeInfoAnzeige(nullptr);
        // The services are cleared while the windows still exist, so these entries cannot reach a
        // destroyed window.
        Dienste().Form2_Wertetabelle = nullptr;
        Dienste().Form2_BerechneErgebnis = nullptr;
        Dienste().Form2_weite = nullptr;
        Dienste().SendeTabelle = nullptr;
        Dienste().ZeigeWertetabellenExport = nullptr;
        MeldeFormularAn(QStringLiteral("Form2"), nullptr);
        word_.reset();
        excel_.reset();
        kopie_.reset();
        fenster_.reset();
        SetDecimalSeparator(separator_);
        WindowTest::TearDown();
    }

    // Takes the column before the row, the reverse of QTableWidget::item. A cell without an item
    // reads as empty, so the isEmpty checks hold for missing and for blank cells alike.
    QString Zelle(int spalte, int zeile)
    {
        const QTableWidgetItem *item = fenster_->StringGrid1->item(zeile, spalte);
        return item ? item->text() : QString();
    }

    // QLineEdit signals textChanged only when the text differs; the direct call runs the handler
    // even if the same equation is entered again.
    void Gleichung(const QString &text)
    {
        Form1->Edit1->setText(text);
        Form1->Edit1Change(Form1);
    }

    std::unique_ptr<TForm2> fenster_;
    std::unique_ptr<TWertetabKopierDlg> kopie_;
    std::unique_ptr<TExcelDlg> excel_;
    std::unique_ptr<TWordDlg> word_;
    std::vector<QString> meldungen, geoeffnet;
    bool programmDa = true;
    QChar separator_;
    // The launcher found in SetUp, kept until TearDown puts it back.
    std::function<bool(const QString &)> oeffnen_;
};

TEST_F(Wertetabellenfenster, TableOfTheCurrentRow)
{
    Gleichung(QStringLiteral("f(x) = 1/x"));
    fenster_->Wertetabelle();
    EXPECT_EQ(Zelle(0, 0), QStringLiteral("x"));
    EXPECT_EQ(Zelle(0, 1), QStringLiteral("f(x)"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("-6"));
    EXPECT_EQ(Zelle(2, 0), QStringLiteral("-5,5"));
    // Column 13 lies 12 half steps after -6, at x = 0, where 1/x has no value. Column 1 gives 1 /
    // -6 = -0.167.
    EXPECT_EQ(Zelle(13, 0), QStringLiteral("0"));
    EXPECT_EQ(Zelle(13, 1), QStringLiteral(" n.def."));
    EXPECT_EQ(Zelle(1, 1), QStringLiteral("-0,167"));
    EXPECT_EQ(Zelle(25, 1), QStringLiteral("0,167"));
    // An invalid equation empties row 1 and keeps the captions.
    Gleichung(QStringLiteral("f(x) = 1/"));
    fenster_->Wertetabelle();
    EXPECT_TRUE(Zelle(5, 1).isEmpty());
    EXPECT_EQ(Zelle(5, 0), QStringLiteral("-4"));
}

TEST_F(Wertetabellenfenster, PiHeadersAndOriginShift)
{
    Gleichung(QStringLiteral("f(x) = x^2"));
    Graphik->TrackBar2->setValue(3);
    // The range is set again after the slider has moved, so that the table is built from exactly
    // these ends.
    Graphik->u1 = -8;
    Graphik->u2 = 8;
    fenster_->Wertetabelle();
    EXPECT_EQ(Zelle(0, 0), QStringLiteral("x * Pi"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("-3"));
    EXPECT_EQ(Zelle(2, 0), QStringLiteral("-2,75"));
    Graphik->TrackBar2->setValue(1);
    Graphik->faktor = 1;
    Graphik->u1 = 0;
    Graphik->u2 = 15;
    fenster_->Wertetabelle();
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("1"));
    EXPECT_EQ(Zelle(25, 0), QStringLiteral("13"));
    // The click alone refreshes the grid: column 13 stood at x = 7, the range moves by -7, and the
    // column now reads 0 without a further call of Wertetabelle.
    fenster_->StringGrid1Click(13);
    EXPECT_EQ(Graphik->u1, -7);
    EXPECT_EQ(Graphik->u2, 8);
    EXPECT_EQ(Zelle(13, 0), QStringLiteral("0"));
}

TEST_F(Wertetabellenfenster, CalculatorEdits)
{
    Gleichung(QStringLiteral("f(x,t) = t*x^2"));
    fenster_->Edit3->setText(QStringLiteral("2"));
    // The typed point turns into the current separator, and the cursor must stay behind the third
    // character, or the next key would land in the wrong place.
    fenster_->Edit2->setText(QStringLiteral("2.5"));
    EXPECT_EQ(fenster_->Edit2->text(), QStringLiteral("2,5"));
    EXPECT_EQ(fenster_->Edit2->cursorPosition(), 3);
    EXPECT_EQ(GibHintergrund(fenster_->Edit2), TColor(0xC8FFE6));
    // t * x^2 = 2 * 2.5^2 = 12.5.
    EXPECT_EQ(fenster_->EditErgebnis->text(), QStringLiteral(" 12,5"));
    fenster_->Edit2->setText(QStringLiteral("pi/2"));
    // Tag is 1 while the edit holds a valid expression and 0 otherwise; pi/2 counts as a value
    // just as a plain number does.
    EXPECT_EQ(fenster_->Edit2->property("Tag").toInt(), 1);

    fenster_->Wertetabelle();
    EXPECT_FALSE(Zelle(1, 1).isEmpty());
    // An invalid t takes effect without another call of Wertetabelle: the result line and row 1
    // are emptied and the caption gets an added text.
    fenster_->Edit3->setText(QStringLiteral("a"));
    EXPECT_EQ(GibHintergrund(fenster_->Edit3), TColor(0xC8E6FF));
    EXPECT_EQ(fenster_->Edit3->property("Tag").toInt(), 0);
    EXPECT_TRUE(fenster_->EditErgebnis->text().isEmpty());
    EXPECT_TRUE(Zelle(1, 1).isEmpty());
    EXPECT_TRUE(fenster_->windowTitle().endsWith(QStringLiteral(", ") + Sprachtext(314)));
    EXPECT_TRUE(fenster_->windowTitle().startsWith(QStringLiteral("Wertetabelle:      1.  f(x,t) = t*x^2")));

    fenster_->Edit2->setText(QStringLiteral("x+"));
    EXPECT_EQ(GibHintergrund(fenster_->Edit2), TColor(0xC8E6FF));
    EXPECT_EQ(fenster_->Edit2->property("Tag").toInt(), 0);
}

// The calculator line follows every change of the equation, not only of its own edits:
// (equation before -> after, kind, x, t) -> result.
TEST_F(Wertetabellenfenster, CalculatorLineFollowsTheEquation)
{
    struct TFall
    {
        const char *vorher, *nachher;
        int art;
        const char *x, *t, *y;
        const char *ergebnis;
    };
    // 2^40 = 1099511627776 shows the exponent form with eight digits and a three-digit exponent.
    // The coordinates of a point have only five digits, so 1/3 reads 0,33333 there but 0,33333333
    // on its own. An invalid equation leaves the line empty, while a valid one without a value at
    // x reads "nicht definiert".
    const TFall faelle[] = {
        {"f(x) = x^2", "f(x) = x^3", faExplizit, "3", "2", nullptr, " 27"},
        {"f(x,t) = t*x^2", "f(x,t) = t*x^3", faExplizit, "3", "2", nullptr, " 54"},
        {"f(x) = x^2", "f(x) = x^", faExplizit, "3", "2", nullptr, ""},
        {"f(x) = x^2", "f(x) = 1/x", faExplizit, "0", "2", nullptr, " nicht definiert"},
        {"f(x) = x^2", "f(x) = x/3", faExplizit, "1", "2", nullptr, " 0,33333333"},
        {"f(x) = x^2", "f(x) = 2^x", faExplizit, "40", "2", nullptr, " 1,0995116E012"},
        {"r(x) = 1", "r(x) = 2*x", faPolar, "pi", "0", nullptr, " 6,2831853"},
        {"x(t) = t", "x(t) = t^2", faParameter, "3", "0", "y(t) = 2*t", " (9|6)"},
        {"x(t) = t", "x(t) = t/3", faParameter, "1", "0", "y(t) = 2*t", " (0,33333|2)"},
        // An invalid y equation leaves no point.
        {"x(t) = t", "x(t) = t^2", faParameter, "3", "0", "y(t) = 2*", " nicht definiert"},
        // The formula kind takes t from its own first parameter, not from the t edit.
        {"f(x) = x", "f(x,t) = t*x^2", faFesteParameter, "3", "100", nullptr, " 45"},
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.vorher) + " -> " + fall.nachher);
        Funktionsspeicher[1].id = fall.art;
        // Sets the first parameter to 5: the last case expects 5 * 3^2 = 45, where the t edit
        // would give 100 * 9 = 900.
        AktuelleFunktion->SetzeVakut(5, 1);
        // Without a y equation the case leaves Edit1p as an earlier one set it.
        if (fall.y)
            Form1->Edit1p->setText(QString::fromUtf8(fall.y));
        fenster_->Edit3->setText(QString::fromUtf8(fall.t));
        Gleichung(QString::fromUtf8(fall.vorher));
        fenster_->Edit2->setText(QString::fromUtf8(fall.x));
        // The equation changes last and no calculator edit is touched afterwards, so the expected
        // result shows that this change itself recalculates the line.
        Gleichung(QString::fromUtf8(fall.nachher));
        EXPECT_EQ(fenster_->EditErgebnis->text(), QString::fromUtf8(fall.ergebnis));
    }
}

// The y equation of a curve: the point follows it, an invalid one empties the line.
TEST_F(Wertetabellenfenster, CalculatorLineFollowsTheSecondEquation)
{
    Funktionsspeicher[1].id = faParameter;
    Form1->Edit1p->setText(QStringLiteral("y(t) = t"));
    Gleichung(QStringLiteral("x(t) = 2*t"));
    // For a curve this edit holds t: x = 2 * 3 = 6 and y = 3.
    fenster_->Edit2->setText(QStringLiteral("3"));
    EXPECT_EQ(fenster_->EditErgebnis->text(), QStringLiteral(" (6|3)"));
    Form1->Edit1p->setText(QStringLiteral("y(t) = t^2"));
    EXPECT_EQ(fenster_->EditErgebnis->text(), QStringLiteral(" (6|9)"));
    Form1->Edit1p->setText(QStringLiteral("y(t) = t^"));
    // Breaking the y equation by its own edit empties the line; in the test above, where x changes
    // while y is already invalid, the line reads "nicht definiert".
    EXPECT_EQ(fenster_->EditErgebnis->text(), QString());
    // This equation is valid, but at t = 3 its denominator is 0, so the point has no value.
    Form1->Edit1p->setText(QStringLiteral("y(t) = 1/(t-3)"));
    EXPECT_EQ(fenster_->EditErgebnis->text(), QStringLiteral(" nicht definiert"));
}

// A family shown for one t value names it in the caption, and the caption follows the t edit.
TEST_F(Wertetabellenfenster, CaptionNamesTheFamilyValue)
{
    fenster_->Edit3->setText(QStringLiteral("2"));
    Gleichung(QStringLiteral("f(x,t) = t*x^2"));
    EXPECT_EQ(fenster_->windowTitle(), QStringLiteral("Wertetabelle:      1.  f(x,t) = t*x^2  für  t=2"));
    // Only the t edit changes here; the equation is not entered again.
    fenster_->Edit3->setText(QStringLiteral("3"));
    EXPECT_EQ(fenster_->windowTitle(), QStringLiteral("Wertetabelle:      1.  f(x,t) = t*x^2  für  t=3"));
    // A plain function names no value.
    Gleichung(QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(fenster_->windowTitle(), QStringLiteral("Wertetabelle:      1.  f(x) = x^2"));
}

// An equation that reads a data set's curve shows that set; the last one named wins.
TEST_F(Wertetabellenfenster, DataSetCurveSelectsItsSet)
{
    // Sets A to D have the tab indices 0 to 3, and the order of the rows matters: x^2 names no set
    // and must leave index 2 from the row before. Upper and lower case are equal, and the unclosed
    // bracket in the last row shows that an incomplete equation selects its set too. Where D and A
    // are both named, D is shown although it stands first in the text.
    const struct
    {
        const char *gleichung;
        int satz;
    } faelle[] = {
        {"f(x) = spline_datc(x)", 2},
        {"f(x) = x^2", 2},
        {"f(x) = SPLINE_DATB(x)", 1},
        {"f(x) = spline_datd(x) + spline_data(x)", 3},
        {"f(x) = Spline_DatA(x", 0},
    };
    for (const auto &fall : faelle) {
        Gleichung(QString::fromUtf8(fall.gleichung));
        EXPECT_EQ(Form1->TabSet2->currentIndex(), fall.satz) << fall.gleichung;
    }
}

TEST_F(Wertetabellenfenster, ClipboardSenderAndMissingPrograms)
{
    Gleichung(QStringLiteral("f(x) = 1/x"));
    Dienste().Form2_Wertetabelle();
    // 0 opens the clipboard dialog, 1 the one for the spreadsheet and 2 the one for the word
    // processor.
    Dienste().ZeigeWertetabellenExport(0);
    EXPECT_TRUE(kopie_->isVisible());
    // One pair sends the captions and the first column, x = -6 with 1 / -6 = -0.167.
    kopie_->SpinEdit1->setValue(1);
    kopie_->Waagerecht->setChecked(true);
    kopie_->SpeedButton1->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x\t-6\r\nf(x)\t-0,167\r\n"));
    EXPECT_FALSE(kopie_->isVisible());

    // No program takes the spreadsheet: the message, and the dialog stays open.
    programmDa = false;
    Dienste().ZeigeWertetabellenExport(1);
    excel_->SpeedButton1->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], Sprachtext(757) + QStringLiteral(": ") + Sprachtext(495));
    EXPECT_TRUE(excel_->isVisible());
    // The path is recorded even though the launcher refused, which is what lets the test look for
    // the file afterwards.
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_TRUE(geoeffnet[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_FALSE(QFile::exists(geoeffnet[0])) << "the table nothing took is left in the temporary folder";

    programmDa = true;
    Dienste().ZeigeWertetabellenExport(2);
    word_->SpeedButton1->click();
    EXPECT_FALSE(word_->isVisible());
    ASSERT_EQ(geoeffnet.size(), 2u);
    // A file that a program has taken stays on disk, so it can be read here; TearDown deletes it.
    QFile rtf(geoeffnet[1]);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_EQ(rtf.readAll().count("\\row"), 26); // "senkrecht": 26 rows
}

TEST_F(Wertetabellenfenster, ParametricCurveRows)
{
    Funktionsspeicher[1].id = 3;
    Gleichung(QStringLiteral("x(t) = t"));
    Form1->Edit1p->setText(QStringLiteral("y(t) = 2*t"));
    fenster_->Wertetabelle();
    // A curve needs three rows: the header, x and y.
    ASSERT_EQ(fenster_->StringGrid1->rowCount(), 3);
    EXPECT_EQ(Zelle(1, 1), QStringLiteral("-6,000"));
    EXPECT_EQ(Zelle(1, 2), QStringLiteral("-12,00"));
    // An invalid y equation empties row 2 and keeps row 1 up to date.
    Form1->Edit1p->setText(QStringLiteral("y(t) = 2*"));
    // The new x equation gives -6 + 1 = -5 in column 1, which tells a refreshed row 1 from the old
    // -6.
    Gleichung(QStringLiteral("x(t) = t + 1"));
    fenster_->Wertetabelle();
    EXPECT_EQ(Zelle(1, 1), QStringLiteral("-5,000"));
    EXPECT_TRUE(Zelle(1, 2).isEmpty());
    // An invalid x equation empties row 1 instead of leaving old values standing.
    Gleichung(QStringLiteral("x(t) = t +"));
    fenster_->Wertetabelle();
    EXPECT_TRUE(Zelle(1, 1).isEmpty());
    EXPECT_TRUE(Zelle(1, 2).isEmpty());
}

TEST_F(Wertetabellenfenster, FirstDockingGivesBothTablesTheNominalWidthLaterOnesOnlyMoveThem)
{
    QWidget info;
    info.resize(120, 60);
    MeldeFormularAn(QStringLiteral("Form23"), &info);
    fenster_->weite = 640;
    fenster_->resize(300, fenster_->height());
    // start marks the first docking. AlignForm sets both widths and clears it, so the second call
    // leaves the 300 alone.
    Graphik->start = true;
    Form1->AlignForm();
    EXPECT_EQ(fenster_->width(), 640 + Rahmenzugabe);
    EXPECT_EQ(info.width(), 640 + Rahmenzugabe);
    EXPECT_FALSE(Graphik->start);
    fenster_->resize(300, fenster_->height());
    Form1->AlignForm();
    EXPECT_EQ(fenster_->width(), 300);
    // info is a local widget, so its registration is withdrawn before it is destroyed.
    MeldeFormularAn(QStringLiteral("Form23"), nullptr);
}

} // namespace
