/*
 * Runs the value table window: a grid of captions and 25 value columns, a calculator for a single
 * x, and buttons that print or export. Wertetabelle is the central path: it takes range, unit and
 * factor from the graph window and the equations from the global current functions, writes the
 * cells and then fits the fonts. A click on the grid or a readable t leads back into it, whereas
 * the x edit only drives BerechneErgebnis. The row count has to be set by PasseZeilenAn before
 * cells are written, and the font fitting has to follow the texts.
 */
#include "export/value_table_window.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "axes/scale_controls.h"
#include "document/document_globals.h"
#include "export/value_table_export.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

TForm2 *Form2 = nullptr;

namespace {

// Background of an edit whose text could be read; kRosa marks one that could not.
constexpr TColor kHellgruen = 0xC8FFE6;
constexpr TColor kRosa = 0xC8E6FF;
constexpr TColor kTabellenfarbe = 13828090;
// The room a cell's frame and margins take from its column's width.
constexpr int kZellrand = 6;
// Compared literally with GibZustand to decide whether the t controls appear, so the spaces at
// both ends count.
const QString kFamilie = QStringLiteral(" Funktionenschar ");

bool IstParameterkurve()
{
    // Judges the row named by the global Funktionsnummer, so the answer changes with the current
    // row and is asked anew on each use.
    const int art = GibFunktionsart(Funktionsnummer);
    return art == faParameterPi || art == faParameter;
}

// The first foreign decimal separator becomes the current one; true when the text changed.
bool KorrigiereTrennzeichen(QLineEdit *edit)
{
    const bool komma = DecimalSeparator() == QLatin1Char(',');
    QString text = edit->text();
    const qsizetype i = text.indexOf(komma ? QLatin1Char('.') : QLatin1Char(','));
    if (i < 0)
        return false;
    text[i] = DecimalSeparator();
    // setText emits textChanged, so the edit's change handler runs again inside this call, now
    // with the corrected text. With "1.2.3" and a comma as separator, each nested run replaces one
    // more point. The outer handler therefore returns at once on true, as the nested one has done
    // its work.
    edit->setText(text);
    edit->end(false);
    return true;
}

} // namespace

// Builds the controls and sets their starting texts and values before connecting the signals, so
// construction triggers no calculation and moves no slider of the graph window. Form2 points to
// the newest instance from the first line on.
TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Wertetabelle:      1.  f(x) = x^2"));
    // The grid does not exist yet at this point. Qt holds back the resize event of a hidden window
    // until it is shown, so resizeEvent finds StringGrid1 in place.
    resize(1014, 101);
    setMouseTracking(true);

    StringGrid1 = NeuesElement<QTableWidget>(this, "StringGrid1", QRect(4, 2, 1006, 46));
    // Two rows are the normal case; PasseZeilenAn adds the third for a parametric curve and
    // removes it again.
    StringGrid1->setRowCount(2);
    StringGrid1->setColumnCount(WertetabellenSpalten + 1);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // The rows share the table's height however small the font makes them (the headers'
    // minimum section size would push the third row of a curve out of the window).
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setCursor(Qt::PointingHandCursor);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setWordWrap(false);
    StringGrid1->setShowGrid(true);
    StringGrid1->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px; }"));
    StringGrid1->setToolTip(QStringLiteral("Null verschieben: Linker Mausklick auf eine Zelle"));
    SetzeHintergrund(StringGrid1, kTabellenfarbe);
    // The clicked row is dropped, since only the column decides where the origin goes.
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int, int spalte) { StringGrid1Click(spalte); });

    GroupBox6 = NeuesElement<QGroupBox>(this, "GroupBox6", QRect(4, 50, 470, 48));
    GroupBox6->setTitle(QStringLiteral(" Funktionsrechner  "));
    Label1 = NeuesElement<QLabel>(GroupBox6, "Label1", QRect(8, 22, 14, 18), QStringLiteral("x"));
    NeuesElement<QLabel>(GroupBox6, "Label2", QRect(22, 22, 10, 18), QStringLiteral("="));
    Edit2 = NeuesElement<QLineEdit>(GroupBox6, "Edit2", QRect(34, 18, 70, 22), QStringLiteral("0"));
    Edit2->setToolTip(QStringLiteral("x-Wert in der Funktionsgleichung oder Funktionenschar"));
    NeuesElement<QLabel>(GroupBox6, "Label6", QRect(108, 22, 104, 18), QStringLiteral("(Brüche, Pi, Term)"));
    Label3 = NeuesElement<QLabel>(GroupBox6, "Label3", QRect(214, 22, 14, 18), QStringLiteral("t"));
    Label5 = NeuesElement<QLabel>(GroupBox6, "Label5", QRect(228, 22, 10, 18), QStringLiteral("="));
    Edit3 = NeuesElement<QLineEdit>(GroupBox6, "Edit3", QRect(240, 18, 50, 22), QStringLiteral("0"));
    Edit3->setToolTip(QStringLiteral("Dieser t-Wert gilt auch für die Wertetabelle!"));
    // The t controls stay hidden until Wertetabelle finds a family of functions in the current
    // row.
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, Label5, Edit3})
        w->hide();
    // Tag is 1 while the edit's text can be read and 0 otherwise. It is set by hand here because
    // the change handlers, which maintain it later, are not connected yet.
    Edit2->setProperty("Tag", 1);
    Edit3->setProperty("Tag", 1);
    NeuesElement<QLabel>(GroupBox6, "Label4", QRect(291, 22, 63, 18), QStringLiteral("  Ergebnis"));
    EditErgebnis = NeuesElement<QLineEdit>(GroupBox6, "EditErgebnis", QRect(354, 18, 86, 22));
    EditErgebnis->setReadOnly(true);
    EditErgebnis->setToolTip(QStringLiteral("Wert der Funktion oder Funktionenschar"));
    SetzeHintergrund(EditErgebnis, 6905895);
    SetzeSchriftfarbe(EditErgebnis, 0xFFFFFF);
    SpeedButton149 = NeuesElement<QToolButton>(GroupBox6, "SpeedButton149", QRect(444, 18, 22, 22), QStringLiteral("?"));
    SetzeGlyphe(SpeedButton149, QStringLiteral("question_mark"));
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(Edit2); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(Edit3); });
    connect(SpeedButton149, &QToolButton::clicked, this, [this] { SpeedButton149Click(SpeedButton149); });

    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(480, 50, 250, 48));
    GroupBox1->setTitle(QStringLiteral(" Wertetabelle einrichten "));
    NeuesElement<QLabel>(GroupBox1, "LabelBeschr", QRect(6, 22, 64, 18), QStringLiteral("     Abstand"));
    TrackBar2 = NeuesElement<QSlider>(GroupBox1, "TrackBar2", QRect(72, 20, 130, 22));
    TrackBar2->setOrientation(Qt::Horizontal);
    TrackBar2->setRange(-4, 10);
    TrackBar2->setValue(1);
    TrackBar2->setToolTip(QStringLiteral("Einheit der x-Achse und Abstand in der Wertetabelle"));
    BitBtn1 = NeuesElement<QPushButton>(GroupBox1, "BitBtn1", QRect(206, 18, 36, 24), QStringLiteral("..."));
    BitBtn1->setToolTip(QStringLiteral("Einheit"));
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(TrackBar2); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });

    SpeedButton1 = NeuesElement<QToolButton>(this, "SpeedButton1", QRect(736, 56, 66, 36), QStringLiteral("Drucken"));
    SpeedButton1->setToolTip(QStringLiteral("Drucken von Wertetabelle und Graphen..."));
    SpeedButton3 = NeuesElement<QToolButton>(this, "SpeedButton3", QRect(806, 56, 66, 36), QStringLiteral("Kopieren"));
    SpeedButton3->setToolTip(QStringLiteral("Kopieren der Wertetabelle in die Zwischenablage für OpenOffice und Excel..."));
    SpeedButton5 = NeuesElement<QToolButton>(this, "SpeedButton5", QRect(876, 56, 64, 36), QStringLiteral("Excel"));
    SpeedButton5->setToolTip(QStringLiteral("Einfügen der Wertetabelle in Excel..."));
    SpeedButton2 = NeuesElement<QToolButton>(this, "SpeedButton2", QRect(944, 56, 64, 36), QStringLiteral("Word"));
    SpeedButton2->setToolTip(QStringLiteral("Einfügen der Wertetabelle in Word..."));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton3, &QToolButton::clicked, this, [] { ZeigeWertetabellenExportdialog(TExportziel::Zwischenablage); });
    connect(SpeedButton5, &QToolButton::clicked, this, [] { ZeigeWertetabellenExportdialog(TExportziel::Tabellenblatt); });
    connect(SpeedButton2, &QToolButton::clicked, this, [] { ZeigeWertetabellenExportdialog(TExportziel::Textverarbeitung); });
}

// Clears the global pointer only if it still refers to this window; a newer instance may have
// taken it over.
TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// Gives the window its starting size, place and content. The sample table of x squared needs no
// function or graph window, so the grid is filled before Wertetabelle can run.
void TForm2::FormCreate(QObject *)
{
    // Has to read vergroesserbar before the next statement clears it.
    if (vergroesserbar && Form1 && Form1->vergroessert)
        resize(1116, height());
    vergroesserbar = groesse = false;
    weite = width();
    if (Form1) {
        const QRect haupt = GibRahmenrechteck(Form1);
        // The bottom edge is top plus height, because QRect::bottom() lies one pixel higher.
        SetzeRahmenecke(this, QPoint(haupt.left(), haupt.top() + haupt.height() + DockKorrekturX + 2));
    }
    SetzeZelle(0, 0, QStringLiteral("   x"));
    SetzeZelle(0, 1, QStringLiteral("   y"));
    for (int k = 1; k <= WertetabellenSpalten; ++k) {
        // Column 13 is the centre: k = 1 gives -6, k = 13 gives 0 and k = 25 gives 6.
        const double x = (k - 13) / 2.0;
        SetzeZelle(k, 0, FloatToTextGeneral(x, 8));
        SetzeZelle(k, 1, FloatToTextFixed(x * x, 15, 2));
    }
    PasseZeilenAn(2);
}

// Creates the item on first use; the grid then owns it. The row must already exist, because the
// grid takes no item outside its row count.
void TForm2::SetzeZelle(int spalte, int zeile, const QString &text)
{
    QTableWidgetItem *item = StringGrid1->item(zeile, spalte);
    if (!item) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(zeile, spalte, item);
    }
    item->setText(text);
}

// Empties the value columns and keeps the caption in column 0. The row test matters for row 2,
// which exists only for a parametric curve; without it SetzeZelle would create an item with no
// place in the grid.
void TForm2::LeereZeile(int zeile)
{
    if (zeile >= StringGrid1->rowCount())
        return;
    for (int k = 1; k <= WertetabellenSpalten; ++k)
        SetzeZelle(k, zeile, QString());
}

void TForm2::Wertetabelle_leer()
{
    LeereZeile(1);
}

// Sets the row count, then derives font size, row height and column width from the grid's present
// size. Reducing the count deletes the items of the dropped row. The count must not be 0, since
// the height is divided by it.
void TForm2::PasseZeilenAn(int zeilen)
{
    StringGrid1->setRowCount(zeilen);
    const bool gross = Graphik && Graphik->gross;
    QFont schrift = StringGrid1->font();
    schrift.setPointSize(zeilen == 3 ? (gross ? 9 : 7) : (gross ? 11 : 8));
    StringGrid1->setFont(schrift);
    // The grid is 46 pixels high, so two rows get 22 pixels each and three rows get 14.
    const int hoehe = StringGrid1->height() / zeilen - 1;
    for (int z = 0; z < zeilen; ++z)
        StringGrid1->setRowHeight(z, hoehe);
    // With a width of 1006 and 26 columns, 1006 / 26 is 38, less 1 gives 37. The columns together
    // take 962 pixels and stay inside the grid.
    const int breite = StringGrid1->width() / StringGrid1->columnCount() - 1;
    for (int s = 0; s < StringGrid1->columnCount(); ++s)
        StringGrid1->setColumnWidth(s, breite);
    PasseZellschriftenAn();
}

void TForm2::PasseZellschriftenAn()
{
    // Starts from the grid's font and not from the cells' own, so that cells shrunk for an
    // earlier, longer text can grow back.
    const QFont grund = StringGrid1->font();
    // The font at which every cell of columns `von`..`bis` of row `z` fits its column (no
    // smaller than 5 points).
    const auto passend = [&](int z, int von, int bis) {
        QFont schrift = grund;
        const auto passt = [&] {
            const QFontMetrics masse(schrift);
            for (int s = von; s <= bis; ++s)
                if (const QTableWidgetItem *item = StringGrid1->item(z, s))
                    if (masse.horizontalAdvance(item->text()) > StringGrid1->columnWidth(s) - kZellrand)
                        return false;
            return true;
        };
        // At 5 points the loop stops even if a text is still too wide; such a text is cut off, as
        // eliding is switched off.
        while (schrift.pointSize() > 5 && !passt())
            schrift.setPointSize(schrift.pointSize() - 1);
        return schrift;
    };
    // The caption cell has a font of its own; the values of a row share one, so that a
    // negative value (one character longer) is not drawn smaller than its neighbours.
    const int letzte = StringGrid1->columnCount() - 1;
    for (int z = 0; z < StringGrid1->rowCount(); ++z)
        for (const auto &[von, bis] : {std::pair{0, 0}, std::pair{1, letzte}}) {
            const QFont schrift = passend(z, von, bis);
            for (int s = von; s <= bis; ++s)
                if (QTableWidgetItem *item = StringGrid1->item(z, s); item && item->font() != schrift)
                    item->setFont(schrift);
        }
}

// Copies the grid's texts in the row-by-row form that the export rules take. A cell without an
// item becomes empty text, so every row has the same length.
TTabellenzellen TForm2::Zellen() const
{
    TTabellenzellen t;
    for (int z = 0; z < StringGrid1->rowCount(); ++z) {
        QStringList zeile;
        for (int s = 0; s < StringGrid1->columnCount(); ++s) {
            const QTableWidgetItem *item = StringGrid1->item(z, s);
            zeile << (item ? item->text() : QString());
        }
        t.push_back(zeile);
    }
    return t;
}

// Refills the whole table from the current function and the graph window. Labels, captions and
// headers are written even when the equation is invalid; only the values depend on it.
void TForm2::Wertetabelle()
{
    if (!AktuelleFunktion || !Graphik)
        return;
    TFunktion &f = *AktuelleFunktion;
    const bool parameterkurve = IstParameterkurve();
    const int zeilen = parameterkurve ? 3 : 2;
    // Comes before any cell is written, because row 2 has to exist for a curve. Its font fitting
    // still sees the old texts, so it is repeated at the end.
    PasseZeilenAn(zeilen);
    Label1->setText(f.GibVariable());
    Label3->setText(f.GibParameter());
    const bool familie = f.GibZustand() == kFamilie && GibFunktionsart(Funktionsnummer) != faFesteParameter;
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, Label5, Edit3})
        w->setVisible(familie);

    // The graph window's slider counts here, not the one in this window; without it the unit is
    // treated as plain numbers.
    const int schieber = Graphik->TrackBar2 ? Graphik->TrackBar2->value() : 1;
    SetzeZelle(0, 0, f.GibVariable() + (IstPiSchieber(schieber) ? QStringLiteral(" * Pi") : QString()));
    SetzeZelle(0, 1, f.GibFunktion());
    if (zeilen == 3 && Zweitfunktion)
        SetzeZelle(0, 2, Zweitfunktion->GibFunktion());

    const int i0 = GibErsteTabellenposition(Graphik->u1, Graphik->u2);
    // A header too wide for its column is rounded to fewer digits (down to 5) before its font
    // shrinks.
    const QFontMetrics masse(StringGrid1->font());
    for (int k = 1; k <= WertetabellenSpalten; ++k) {
        QString kopf = GibSpaltenkopf(i0 + k - 1, schieber, Graphik->faktor);
        // With i = 1 and a factor of 0.3333333333 the header is 0.16666667 at 8 digits and 0.16667
        // at 5.
        for (int stellen = 7; stellen >= 5 && masse.horizontalAdvance(kopf) > StringGrid1->columnWidth(k) - kZellrand;
             --stellen)
            kopf = GibSpaltenkopf(i0 + k - 1, schieber, Graphik->faktor, stellen);
        SetzeZelle(k, 0, kopf);
    }

    // Stays null unless both equations of a curve are valid, and so also switches off the third
    // row in the loop below.
    TFunktion *zweit = nullptr;
    if (parameterkurve && Zweitfunktion) {
        // The second equation is taken afresh from the main window's edit, so its validity is
        // tested on the text shown there now.
        if (Form1 && Form1->Edit1p)
            Zweitfunktion->SetzeGleichung(Form1->Edit1p->text());
        if (f.GibGleichungOK() && Zweitfunktion->GibGleichungOK())
            zweit = Zweitfunktion;
        else
            LeereZeile(2);
    }
    // Row 1 shows the current row whenever its equation is valid (also for a parametric curve
    // whose y equation is not), and is emptied otherwise.
    if (!f.GibGleichungOK()) {
        LeereZeile(1);
        PasseZellschriftenAn();
        return;
    }
    const bool eigeneParameter = GibFunktionsart(Funktionsnummer) == faFesteParameter;
    for (int k = 1; k <= WertetabellenSpalten; ++k) {
        // Calculated from the position and not from the header, whose rounding would distort it:
        // at slider 2 and position 1 the header reads 0.17, but x is exactly half the factor.
        const double x = (i0 + k - 1) / 2.0 * Graphik->faktor;
        // Evaluates one function at x and returns the cell's text. Slot 0 holds x, slot 1 the
        // parameter t, and slots 2 to 10 further values, which come from f even when g is the
        // second equation.
        auto werte = [&](TFunktion &g) {
            FELD w{};
            w[0] = x;
            if (eigeneParameter) {
                w[1] = f.GibVakut(1);
            } else {
                const std::optional<double> t = LiesZahl(Edit3->text());
                // An unreadable t fails in the same way at every column, so the handlers below
                // leave the row empty at the end.
                if (!t)
                    throw std::runtime_error("t");
                w[1] = *t;
            }
            for (int j = 2; j <= 10; ++j)
                w[std::size_t(j)] = f.GibVakut(j);
            // Set before each evaluation, so that the flag read afterwards speaks for this column
            // and not for an earlier one.
            g.SetzeErgebnisDefiniert(true);
            g.SetzeWertDerVariablen(w);
            const long double v = g.GibErgebnis();
            return g.GibErgebnisDefiniert() ? GibWertetext(v) : QStringLiteral(" ") + Sprachtext(313);
        };
        try {
            SetzeZelle(k, 1, werte(f));
        } catch (const std::exception &) {
            LeereZeile(1);
        }
        if (zweit) {
            try {
                SetzeZelle(k, 2, werte(*zweit));
            } catch (const std::exception &) {
                LeereZeile(2);
            }
        }
    }
    // Fits the fonts again, now to the new headers and values.
    PasseZellschriftenAn();
}

// A click on a column: moves the x range so the origin lies at that column and refills the table.
void TForm2::StringGrid1Click(int spalte)
{
    if (!Graphik || spalte < 0 || spalte > WertetabellenSpalten)
        return;
    // From -6..6, column 17 gives -8..4. The table then starts at position -16, and column 17
    // shows position 0.
    const TAchsenlage neu = VerschiebeUrsprung(Graphik->u1, Graphik->u2, spalte);
    Graphik->u1 = neu.u1;
    Graphik->u2 = neu.u2;
    MerkeBreite(*Graphik, false);
    Graphik->GraphikResize();
    // Runs after the new range is stored, because the headers and x values are derived from u1 and
    // u2.
    Wertetabelle();
}

// The x unit slider: passes its position on to the graph window's x unit slider.
void TForm2::TrackBar2Change(QObject *)
{
    // Nothing is recalculated here, since Wertetabelle reads the unit from the graph window's
    // slider.
    if (Graphik && Graphik->TrackBar2)
        Graphik->TrackBar2->setValue(TrackBar2->value());
}

// Opens the graph window's dialog for the unit on the x axis.
void TForm2::BitBtn1Click(QObject *)
{
    if (Graphik)
        Graphik->BitBtn1Click(Graphik->BitBtn1);
}

// Fills the result line for the x and t in the edits: a single value, or a point for a parametric
// curve. ausZweitgleichung tells which equation has to be valid for anything to appear.
void TForm2::BerechneErgebnis(bool ausZweitgleichung)
{
    // Whatever cannot be read or evaluated leaves the line empty.
    EditErgebnis->clear();
    if (!AktuelleFunktion)
        return;
    TFunktion &f = *AktuelleFunktion;
    const int art = GibFunktionsart(Funktionsnummer);
    TFunktion *y = IstParameterkurve() ? Zweitfunktion : nullptr;
    // For a curve only the named equation is tested here. If the other one is invalid, the code
    // goes on and shows the text for an undefined result.
    if (ausZweitgleichung ? !y || !y->GibGleichungOK() : !f.GibGleichungOK())
        return;
    const std::optional<double> x = LiesTerm(Edit2->text());
    // With fixed parameters, t comes from the function itself and the content of Edit3 does not
    // matter.
    const std::optional<double> t =
        art == faFesteParameter ? std::optional<double>(f.GibVakut(1)) : LiesZahl(Edit3->text());
    if (!x || !t)
        return;
    FELD w{};
    w[0] = *x;
    w[1] = *t;
    // The y equation's input sets no further variable.
    if (!ausZweitgleichung)
        for (int j = 2; j <= 10; ++j)
            w[std::size_t(j)] = f.GibVakut(j);
    const auto wert = [&w](TFunktion &g) -> std::optional<long double> {
        g.SetzeErgebnisDefiniert(true);
        g.SetzeWertDerVariablen(w);
        const long double v = g.GibErgebnis();
        return g.GibErgebnisDefiniert() ? std::optional<long double>(v) : std::nullopt;
    };
    const QString undefiniert = QStringLiteral(" ") + Sprachtext(153);
    try {
        if (!y) {
            const std::optional<long double> v = wert(f);
            EditErgebnis->setText(v ? QStringLiteral(" ") + FloatToTextGeneral(*v, 8, 3) : undefiniert);
            return;
        }
        // A curve: the point, when both equations hold and both are defined there.
        const bool beideGueltig = f.GibGleichungOK() && y->GibGleichungOK();
        const std::optional<long double> vx = beideGueltig ? wert(f) : std::nullopt;
        const std::optional<long double> vy = beideGueltig ? wert(*y) : std::nullopt;
        // Either both coordinates appear or neither: one undefined coordinate is enough for the
        // undefined text.
        EditErgebnis->setText(vx && vy ? QStringLiteral(" (") + FloatToTextGeneral(*vx, 5, 2) + QLatin1Char('|')
                                             + FloatToTextGeneral(*vy, 5, 2) + QLatin1Char(')')
                                       : undefiniert);
    } catch (const std::exception &) {
        // An evaluation that throws leaves the line empty, which sets it apart from a result that
        // is merely undefined.
        EditErgebnis->clear();
    }
}

// The x edit: checks the x value, colours the edit and computes the function value there.
void TForm2::Edit2Change(QObject *)
{
    // The corrected text has already been handled by the nested call; going on would calculate
    // twice.
    if (KorrigiereTrennzeichen(Edit2))
        return;
    if (LiesTerm(Edit2->text())) {
        Edit2->setProperty("Tag", 1);
        SetzeHintergrund(Edit2, kHellgruen);
        BerechneErgebnis();
    } else {
        SetzeHintergrund(Edit2, kRosa);
        EditErgebnis->clear();
        Edit2->setProperty("Tag", 0);
    }
}

void TForm2::ZeigeParameterfehler()
{
    // Builds the window title from the row number and its equation, with both equations of a curve
    // separated by a bar, and appends the error text at the end.
    QString titel = Sprachtext(132) + QStringLiteral(":      ") + QString::number(Funktionsnummer)
                    + QStringLiteral(".  ") + (AktuelleFunktion ? AktuelleFunktion->GibGleichung() : QString());
    if (IstParameterkurve() && Zweitfunktion)
        titel += QStringLiteral(" | ") + Zweitfunktion->GibGleichung();
    setWindowTitle(titel + QStringLiteral(", ") + Sprachtext(314));
}

// The t edit: checks the value of t, colours the edit, computes the result, refills the table.
void TForm2::Edit3Change(QObject *)
{
    if (KorrigiereTrennzeichen(Edit3))
        return;
    if (LiesZahl(Edit3->text())) {
        Edit3->setProperty("Tag", 1);
        SetzeHintergrund(Edit3, kHellgruen);
        BerechneErgebnis();
        Wertetabelle();
        // The caption names the family member shown.
        if (Form1)
            Form1->BeschrifteWertetabelle();
    } else {
        SetzeHintergrund(Edit3, kRosa);
        EditErgebnis->clear();
        Edit3->setProperty("Tag", 0);
        // The old values belong to a different t, so they are removed while the new one cannot be
        // read.
        Wertetabelle_leer();
        ZeigeParameterfehler();
    }
}

// Prints, as the main window's print button does.
void TForm2::SpeedButton1Click(QObject *)
{
    if (Form1)
        Form1->SpeedButton1Click(this);
}

// Opens the help page of the value table.
void TForm2::SpeedButton149Click(QObject *)
{
    // The tooltip carries the help page's path only for the duration of the call and is cleared
    // afterwards, so that the path does not pop up as a hint over the button.
    SpeedButton149->setToolTip(Sprachtext(521) + QStringLiteral("/Bt.html"));
    OeffneSpeedButtonHinweis(SpeedButton149);
    SpeedButton149->setToolTip(QString());
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The print dialog is part of this library: the print button is always there.
    SpeedButton1->setVisible(true);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    if (Form1)
        if (auto *haken = GibElement<QAction>(Form1, QStringLiteral("Wertetabelle1")))
            haken->setChecked(false);
    QWidget::closeEvent(event);
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The table spans the window; its columns share the width.
    StringGrid1->resize(std::max(width() - 8, 100), StringGrid1->height());
    PasseZeilenAn(StringGrid1->rowCount());
}

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // Mouse tracking is switched on in the constructor, so this also runs on moves without a
    // pressed button.
    Rufe(Dienste().Graphik_Statusanzeige);
}
