/*
 * Saves the current fractal as a PNG, JPG or BMP file in a chosen pixel size, through a dialog
 * with a poster page and a page of fixed screen formats. On the poster page the paper sizes and
 * the pixel edits follow each other, and EditChange derives the megapixels, the ratio and the test
 * caption from the edits. btnSaveHDClick is the whole save path: size, memory check, file name,
 * drawing into an image in memory, then writing. While it draws, window input still gets through,
 * so SetzeBeschaeftigt locks the controls and zeichnet turns away keys and a second save. A stop
 * sets flags on Form1 and shows up as a column count below the width.
 */
#include "fractals/poster_export.h"

#include "platform/control_lookup.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "platform/pending_messages.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_raster.h"
#include "export/picture_export.h"
#include "platform/control_kit.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "platform/program_faults.h"
#include "platform/window_system.h"
#include "windows/tool_numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

// Set by the constructor and cleared by the destructor, so it is null while no dialog exists.
TForm34 *Form34 = nullptr;

namespace {

// The layout: both pages, the progress row and the buttons below them. The captions above
// the fields reach to the next one, so the English texts fit as well.
const TEditorelement kElemente[] = {
    {'G', "TabSheet1", "GroupBox2", " Gewünschte Postergröße ", {4, 4, 250, 124}},
    {'L', "GroupBox2", "Label9", "Breite", {8, 22, 84, 18}},
    {'L', "GroupBox2", "Label10", "Höhe", {96, 22, 84, 18}},
    {'L', "GroupBox2", "Label18", "Format", {184, 22, 60, 18}},
    {'L', "GroupBox2", "FB", "3:2", {184, 42, 60, 22}},
    {'G', "TabSheet1", "GroupBox3", " Bildpixel bei 300 dpi ", {258, 4, 184, 124}},
    {'L', "GroupBox3", "Label13", "Breite", {8, 22, 104, 18}},
    {'E', "GroupBox3", "Edit13", "3600", {8, 40, 70, 22}},
    {'L', "GroupBox3", "Label2", "Pixel", {82, 44, 0, 0}},
    {'L', "GroupBox3", "Label14", "Höhe", {8, 66, 104, 18}},
    {'E', "GroupBox3", "Edit14", "2400", {8, 84, 70, 22}},
    {'L', "GroupBox3", "Label16", "Pixel", {82, 88, 0, 0}},
    {'L', "GroupBox3", "Label11", "Megapixel", {116, 22, 64, 18}},
    {'L', "GroupBox3", "MB", "8", {116, 40, 56, 22}},
    {'G', "TabSheet1", "RadioGroup2", " Datei ", {4, 132, 250, 48}},
    {'G', "TabSheet2", "RadioGroup1", " Auflösung ", {4, 4, 438, 124}},
    {'G', "TabSheet2", "RadioGroup3", " Datei ", {4, 132, 250, 48}},
    {'L', nullptr, "Label7", "Vergangen (Std., Min., Sek.)", {8, 262, 0, 0}},
    {'L', nullptr, "VergZeitLabel", "00:00:00", {216, 262, 70, 18}},
    {'L', nullptr, "Label8", "Restzeit (Std., Min., Sek.)", {8, 282, 0, 0}},
    {'L', nullptr, "VerbleibZeitLabel", "??:??:??", {216, 282, 70, 18}},
};

// The order of creation carries meaning: Auswahl returns the position, which is cast to TPostertyp
// and also indexes the name and filter lists in btnSaveHDClick. PNG starts checked, so a fresh
// group gives 0.
void Dateigruppe(QGroupBox *gruppe)
{
    const char *typen[] = {"PNG", "JPG", "BMP"};
    for (int i = 0; i < 3; ++i) {
        auto *k = new QRadioButton(QLatin1String(typen[i]), gruppe);
        k->setGeometry(8 + i * 60, 20, 56, 20);
        k->setChecked(i == 0);
    }
}

// Chooses between the messages written out here in both languages; the other texts come from the
// text table.
bool Deutsch() { return Einstellungen.Sprache == 0; }

// JPG and BMP take their names from the text table and fall back to the plain abbreviation when
// the entry is empty.
QString Typname(TPostertyp typ)
{
    switch (typ) {
    case TPostertyp::Jpg: return Sprachtext(865).isEmpty() ? QStringLiteral("JPG") : Sprachtext(865);
    case TPostertyp::Bmp: return Sprachtext(864).isEmpty() ? QStringLiteral("BMP") : Sprachtext(864);
    default: return QStringLiteral("PNG");
    }
}

} // namespace

// The steps build on each other: the pages must exist before the layout table can name them as
// parents, the table's elements before they are looked up by name, and all controls before the
// connections. The handler calls at the end bring the derived labels and boxes in line with the
// start values.
TForm34::TForm34(QWidget *parent) : QDialog(parent)
{
    Form34 = this;
    setObjectName(QStringLiteral("Form34"));
    setWindowTitle(QStringLiteral("Speichern als Bilddatei"));
    setFixedSize(452, 340);
    PageControl1 = NeuesElement<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(0, 0, 452, 254));
    for (const auto &[name, text] : {std::pair{"TabSheet1", "Postergröße"}, {"TabSheet2", "HD-Bild und besondere Formate"}}) {
        // Created without a parent because addTab takes ownership; the object name is what the
        // layout table and the later lookups use to find the page.
        auto *seite = new QWidget;
        seite->setObjectName(QLatin1String(name));
        PageControl1->addTab(seite, QString::fromUtf8(text));
    }
    // The members below are found by the object names in the table, so a name changed there must
    // be changed here as well.
    ErzeugeEditorelemente(this, std::begin(kElemente), std::end(kElemente));
    Edit13 = GibElement<QLineEdit>(this, QStringLiteral("Edit13"));
    Edit14 = GibElement<QLineEdit>(this, QStringLiteral("Edit14"));
    FB = GibElement<QLabel>(this, QStringLiteral("FB"));
    MB = GibElement<QLabel>(this, QStringLiteral("MB"));
    VergZeitLabel = GibElement<QLabel>(this, QStringLiteral("VergZeitLabel"));
    VerbleibZeitLabel = GibElement<QLabel>(this, QStringLiteral("VerbleibZeitLabel"));
    RadioGroup1 = GibElement<QGroupBox>(this, QStringLiteral("RadioGroup1"));
    RadioGroup2 = GibElement<QGroupBox>(this, QStringLiteral("RadioGroup2"));
    RadioGroup3 = GibElement<QGroupBox>(this, QStringLiteral("RadioGroup3"));

    // The poster page.
    QWidget *poster = GibElement<QWidget>(this, QStringLiteral("GroupBox2"));
    ComboBox1 = NeuesElement<QComboBox>(poster, QStringLiteral("ComboBox1"), QRect(8, 40, 80, 24));
    ComboBox2 = NeuesElement<QComboBox>(poster, QStringLiteral("ComboBox2"), QRect(96, 40, 80, 24));
    for (QComboBox *combo : {ComboBox1, ComboBox2}) {
        // The position in this list is the index passed to GibPosterpixel and GibPostervorschau,
        // with "selbst" as the last entry for a size of the user's own.
        for (int cm : GibPosterzentimeter())
            combo->addItem(QString::number(cm) + QStringLiteral(" cm"));
        combo->addItem(QStringLiteral("selbst"));
    }
    // Start positions: the EditChange calls at the end choose the entries again from accepted
    // pixel values.
    ComboBox1->setCurrentIndex(2);
    ComboBox2->setCurrentIndex(1);
    SpeedButton1 = NeuesElement<QToolButton>(poster, "SpeedButton1", {8, 70, 168, 22}, QStringLiteral("1. Vorschau anpassen"));
    SpeedButton3 = NeuesElement<QToolButton>(poster, "SpeedButton3", {8, 96, 168, 22}, QStringLiteral("2. Maßstab angleichen"));
    // Starts hidden and without text; SetzeTestBeschriftung fills it and shows it from 100
    // megapixels on.
    TestBtn = NeuesElement<QPushButton>(poster, "TestBtn", {180, 70, 66, 48}, QString());
    TestBtn->hide();
    QWidget *seite1 = GibElement<QWidget>(this, QStringLiteral("TabSheet1"));
    Dateigruppe(RadioGroup2);
    TransparentLjap = NeuesElement<QCheckBox>(seite1, QStringLiteral("TransparentLjap"), QRect(262, 150, 80, 20), QStringLiteral("transp."));
    btnSave = NeuesElement<QPushButton>(seite1, "btnSave", {360, 144, 84, 30}, QStringLiteral("Speichern"));
    SpeedButton277 = NeuesElement<QToolButton>(seite1, "SpeedButton277", {360, 184, 84, 22}, QStringLiteral("Galerie"));

    // The screen formats.
    QWidget *seite2 = GibElement<QWidget>(this, QStringLiteral("TabSheet2"));
    const std::vector<THdFormat> &formate = GibHdFormate();
    // Columns of five: format 7 goes to column 1, row 2, at x = 218, y = 60. The buttons keep the
    // order of GibHdFormate, so the position found by Auswahl is the index of the format.
    for (std::size_t i = 0; i < formate.size(); ++i) {
        auto *k = new QRadioButton(QLatin1String(formate[i].text), RadioGroup1);
        k->setGeometry(8 + int(i / 5) * 210, 20 + int(i % 5) * 20, 206, 20);
        k->setChecked(i == 0);
    }
    Dateigruppe(RadioGroup3);
    CheckBox1 = NeuesElement<QCheckBox>(seite2, QStringLiteral("CheckBox1"), QRect(262, 150, 80, 20), QStringLiteral("transparent"));
    SpeedButton4 = NeuesElement<QToolButton>(seite2, "SpeedButton4", {4, 188, 168, 22}, QStringLiteral("1. Vorschau anpassen"));
    SpeedButton2 = NeuesElement<QToolButton>(seite2, "SpeedButton2", {176, 188, 168, 22}, QStringLiteral("2. Maßstab angleichen"));
    btnSaveHD = NeuesElement<QPushButton>(seite2, "btnSaveHD", {360, 144, 84, 30}, QStringLiteral("Speichern"));

    // Below the pages.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar ends at 99, and ZeigeFortschritt clamps its percentage to the same range.
    ProgressBar1->setRange(0, 99);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(304, 262, 144, 16);
    StopButton = NeuesElement<QPushButton>(this, "StopButton", {304, 280, 144, 24}, QStringLiteral("Stopp"));
    StopButton->setEnabled(false);
    MeldeStoppknopf(StopButton);
    // Only a press stops: a key never reaches the button (it is enabled only while drawing).
    StopButton->setFocusPolicy(Qt::NoFocus);
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", {4, 308, 100, 28}, QStringLiteral("Hilfe"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", {348, 308, 100, 28}, QStringLiteral("Schließen"));

    // activated comes from a user's choice alone, while textChanged also follows setText. A chosen
    // paper size therefore writes its edit, and EditChange then updates everything that depends on
    // it.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBoxChange(true); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBoxChange(false); });
    connect(Edit13, &QLineEdit::textChanged, this, [this] { EditChange(true); });
    connect(Edit14, &QLineEdit::textChanged, this, [this] { EditChange(false); });
    for (QRadioButton *k : RadioGroup2->findChildren<QRadioButton *>())
        connect(k, &QRadioButton::clicked, this, [this] { RadioGroup2Click(); });
    for (QRadioButton *k : RadioGroup3->findChildren<QRadioButton *>())
        connect(k, &QRadioButton::clicked, this, [this] { RadioGroup3Click(); });
    // Both pages share one transparency option.
    for (const auto &[quelle, ziel] : {std::pair{TransparentLjap, CheckBox1}, {CheckBox1, TransparentLjap}})
        connect(quelle, &QCheckBox::toggled, this, [ziel = ziel](bool an) {
            // Blocked so that copying the state does not start the copy back. The capture ziel =
            // ziel keeps the pointer itself, since the pair it comes from is gone after the loop.
            const QSignalBlocker sperre(ziel);
            ziel->setChecked(an);
        });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    for (QToolButton *massstab : {SpeedButton2, SpeedButton3})
        connect(massstab, &QToolButton::clicked, this, [] { SpeedButton24Click(); });
    // The three buttons share one save routine, which tells by the sender which page's settings
    // count and whether the test picture is wanted.
    for (QPushButton *speichern : {btnSave, btnSaveHD, TestBtn})
        connect(speichern, &QPushButton::clicked, this, [this, speichern] { btnSaveHDClick(speichern); });
    connect(StopButton, &QPushButton::clicked, this, [this] { StopButtonClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        // The tooltip holds the page path just for the call and is emptied afterwards, so it does
        // not appear under the mouse.
        BitBtn5->setToolTip(Sprachtext(521) + QStringLiteral("/f_pos.html"));
        OeffneBitBtnHinweis(BitBtn5);
        BitBtn5->setToolTip(QString());
    });
    connect(SpeedButton277, &QToolButton::clicked, this, [this] {
        SpeedButton277->setToolTip(Sprachtext(521) + QStringLiteral("/galerie17.html"));
        OeffneSpeedButtonHinweis(SpeedButton277);
        SpeedButton277->setToolTip(Sprachtext(526) + QLatin1Char(' ') + Sprachtext(871) + QStringLiteral(" II"));
    });
    // One call for each edit, since each colours its own field and sets its own combo box. The
    // window is not visible yet, which holds back the notice for large pictures.
    EditChange(true);
    EditChange(false);
    RadioGroup2Click();
    RadioGroup3Click();
}

TForm34::~TForm34()
{
    // A dialog created later has taken over the pointer by then, and it must not be cleared for
    // that one.
    if (Form34 == this)
        Form34 = nullptr;
}

// Returns the position of the checked button among the group's child buttons, which is their order
// of creation, or -1 when none is checked. Callers that need a valid index raise -1 to 0 or stop.
int TForm34::Auswahl(const QGroupBox *gruppe)
{
    const QList<QRadioButton *> knoepfe = gruppe->findChildren<QRadioButton *>();
    for (int i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->isChecked())
            return i;
    return -1;
}

// An index out of range leaves the choice as it is. setChecked sends no clicked signal, so
// RadioGroup2Click and RadioGroup3Click do not follow; Zeige refreshes what depends on the choice.
void TForm34::Waehle(QGroupBox *gruppe, int index)
{
    const QList<QRadioButton *> knoepfe = gruppe->findChildren<QRadioButton *>();
    if (index >= 0 && index < knoepfe.size())
        knoepfe[index]->setChecked(true);
}

void TForm34::Zeige()
{
    // The caption and the boxes are refreshed at each opening, because Modusnummer may have
    // changed since the dialog was built or last shown. exec then returns when the dialog closes.
    SetzeTestBeschriftung();
    // Transparency is offered for a Lyapunov diagram saved as PNG only.
    TransparentLjap->setVisible(Modusnummer == mdLjapunow && Auswahl(RadioGroup2) == 0);
    CheckBox1->setVisible(Modusnummer == mdLjapunow && Auswahl(RadioGroup3) == 0);
    exec();
}

void TForm34::ComboBoxChange(bool breite)
{
    // The pixel count is stored in any case, but a result of 0 or less leaves the edit with its
    // present number.
    const int pixel = GibPosterpixel((breite ? ComboBox1 : ComboBox2)->currentIndex());
    (breite ? Pixelsb : Pixelsh) = pixel;
    if (pixel > 0)
        (breite ? Edit13 : Edit14)->setText(QString::number(pixel));
}

void TForm34::SetzeTestBeschriftung()
{
    // "Test:", the file type and the megapixels of the size shown in MB.
    const QString test = Sprachtext(1003).isEmpty() ? QStringLiteral("Test:") : Sprachtext(1003);
    // With no file type checked, -1 becomes 0 and the caption names PNG.
    TestBtn->setText(test + QStringLiteral("   ") + Typname(TPostertyp(std::max(Auswahl(RadioGroup2), 0)))
                     + QStringLiteral("  ") + MB->text() + QStringLiteral(" MP"));
    // Reads the number back from the label, so MB must be set before this runs; a text that is no
    // number counts as 0 and hides the button.
    TestBtn->setVisible(MB->text().toLongLong() >= 100);
}

void TForm34::EditChange(bool breite)
{
    QLineEdit *edit = breite ? Edit13 : Edit14;
    const auto wert = LiesPosterpixel(edit->text());
    // A value that is not accepted turns the edit pink and ends here, so the megapixels, the ratio
    // and the combo box keep their last valid state.
    if (!wert) {
        FaerbeEditor(edit, kEditorRosa);
        return;
    }
    FaerbeEditor(edit, kEditorGruen);
    {
        QComboBox *combo = breite ? ComboBox1 : ComboBox2;
        // The combo box follows the typed number without sending signals, so no handler writes
        // back into the edit while the user is typing.
        const QSignalBlocker sperre(combo);
        combo->setCurrentIndex(GibPosterindex(*wert));
    }
    // Both edits are read again: the one just changed is valid, but the other may still be pink,
    // and then no product or ratio can be formed.
    const auto b = LiesPosterpixel(Edit13->text()), h = LiesPosterpixel(Edit14->text());
    if (!b || !h)
        return;
    const qint64 mp = GibMegapixel(*b, *h);
    MB->setText(QString::number(mp));
    SetzeTestBeschriftung();
    // The visibility test keeps the notice back while values are set before the dialog is shown.
    if (mp >= 100 && isVisible())
        ZeigeInfo(Sprachtext(947), Sprachtext(904) + QStringLiteral("\n\r") + Sprachtext(905));
    FB->setText(GibFormatverhaeltnis(*b, *h));
}

// The poster's colour choice: the test caption and the transparency box.
void TForm34::RadioGroup2Click()
{
    // The caption contains the file type, so it changes with this choice.
    SetzeTestBeschriftung();
    TransparentLjap->setVisible(Auswahl(RadioGroup2) == 0 && Modusnummer == mdLjapunow);
}

// The Lyapunov option shows with the first kind of picture only.
void TForm34::RadioGroup3Click()
{
    // The test caption stays as it is, because it names the file type of the poster page.
    CheckBox1->setVisible(Auswahl(RadioGroup3) == 0 && Modusnummer == mdLjapunow);
}

// Fits the preview to the chosen paper format and orientation.
void TForm34::SpeedButton1Click()
{
    // Works from the chosen paper sizes, not from the pixel edits. An empty result means that
    // there is no preview size for this pair, and the graph window is left alone.
    const auto groesse = GibPostervorschau(ComboBox1->currentIndex(), ComboBox2->currentIndex());
    if (!groesse) {
        ZeigeInfo(Sprachtext(757), Deutsch() ? QStringLiteral("Dieses Format bitte selbst anpassen!")
                                             : QStringLiteral("Please fit this format yourself!"));
        return;
    }
    if (!Graphik)
        return;
    // As the lists start at 3 cm, a width of 15 cm is index 12. Both indices are set before the
    // change routines run, so neither works with one old and one new size.
    Graphik->ComboBox5->setCurrentIndex(groesse->width() - 3);
    Graphik->ComboBox6->setCurrentIndex(groesse->height() - 3);
    GraphikComboBox5Change(Graphik->ComboBox5);
    GraphikComboBox6Change(Graphik->ComboBox6);
}

// Takes the chosen screen format as the picture size of the graph window.
void TForm34::SpeedButton4Click()
{
    const int i = Auswahl(RadioGroup1);
    if (i < 0 || !Graphik)
        return;
    // A format carries two sizes: bildBreite and bildHoehe for the preview here, breite and hoehe
    // in pixels for the saved file.
    const THdFormat &f = GibHdFormate()[std::size_t(i)];
    Graphik->ComboBox5->setCurrentIndex(f.bildBreite - 3);
    Graphik->ComboBox6->setCurrentIndex(f.bildHoehe - 3);
    GraphikComboBox5Change(Graphik->ComboBox5);
    GraphikComboBox6Change(Graphik->ComboBox6);
}

// Calls must come in pairs, true and then false, because the wait cursor is pushed on a stack and
// taken off again. btnSaveHDClick keeps to this on the stopped and on the finished path.
void TForm34::SetzeBeschaeftigt(bool an)
{
    zeichnet = an;
    // While drawing the window itself holds the keys (and drops them, keyPressEvent): no
    // button that acts then, "Schließen" and "Hilfe", takes the focus from a key or a click.
    if (an) {
        // Remembered before the controls are disabled, since disabling the focused one makes Qt
        // move the focus away.
        fokusVorher = focusWidget();
        setFocus(Qt::OtherFocusReason);
    }
    for (QPushButton *knopf : {OKBtn, BitBtn5})
        knopf->setFocusPolicy(an ? Qt::NoFocus : Qt::StrongFocus);
    // The title bar without its buttons.
    ZeigeTitelleisteOhneKnoepfe(this, an);
    // "Schließen" and "Hilfe" are not in this list and can still be pressed while drawing; "Stopp"
    // goes the opposite way and is enabled then.
    for (QWidget *w : std::initializer_list<QWidget *>{PageControl1, btnSave, btnSaveHD, TestBtn, SpeedButton1,
                                                       SpeedButton2, SpeedButton3, SpeedButton4, Edit13, Edit14,
                                                       RadioGroup1, RadioGroup2, RadioGroup3})
        w->setEnabled(!an);
    StopButton->setEnabled(an);
    ProgressBar1->setValue(0);
    if (an) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        VergZeitLabel->setText(QStringLiteral("00:00:00"));
        VerbleibZeitLabel->setText(QStringLiteral("??:??:??"));
        // Comes after the controls are enabled again, as a disabled or hidden one cannot take the
        // focus back.
        if (fokusVorher && fokusVorher->isEnabled() && fokusVorher->isVisible())
            fokusVorher->setFocus(Qt::OtherFocusReason);
    }
}

void TForm34::ZeigeFortschritt(int x, int breite, qint64 vergangen)
{
    if (breite <= 0)
        return;
    // At column 1800 of 3600 the bar stands at 50; the 100 of the last column is held at 99, the
    // end of the bar's range.
    ProgressBar1->setValue(std::clamp(int(qint64(x) * 100 / breite), 0, 99));
    VergZeitLabel->setText(FormatiereDauer(vergangen));
    // Assumes that the remaining columns take as long as those done: 10000 ms for 900 of 3600
    // columns gives 40000 ms in all and 30000 ms left. At x = 0 the division is impossible, so the
    // label keeps its text.
    if (x > 0)
        VerbleibZeitLabel->setText(FormatiereDauer(vergangen * breite / x - vergangen));
}

void TForm34::btnSaveHDClick(QObject *Sender)
{
    // Events are handled during the drawing, so a second call could arrive while the first is
    // still running.
    if (zeichnet)
        return;
    const bool hd = Sender == btnSaveHD;
    const TPostertyp typ = TPostertyp(std::max(Auswahl(hd ? RadioGroup3 : RadioGroup2), 0));
    const QCheckBox *option = hd ? CheckBox1 : TransparentLjap;
    // isHidden tells whether the box itself was hidden, whichever page is in front. A tick left
    // from a Lyapunov diagram therefore does not count once another kind of fractal or file type
    // has hidden the box.
    const bool transparent = typ == TPostertyp::Png && option->isChecked() && !option->isHidden();
    // The size, checked before anything is asked or written.
    int breite = 0, hoehe = 0;
    if (hd) {
        const THdFormat &f = GibHdFormate()[std::size_t(std::max(Auswahl(RadioGroup1), 0))];
        breite = f.breite;
        hoehe = f.hoehe;
    } else {
        // The edits may hold a pink value at this moment, so they are read again; the labels still
        // show the last valid size and cannot be relied on.
        const auto b = LiesPosterpixel(Edit13->text()), h = LiesPosterpixel(Edit14->text());
        if (!b || !h) {
            ZeigeInfo(Sprachtext(757), Sprachtext(940) + QStringLiteral(": ") + Sprachtext(327) + QLatin1Char('!'));
            return;
        }
        breite = *b;
        hoehe = *h;
    }
    const QString zuGross = QString::number(breite) + QStringLiteral(" x ") + QString::number(hoehe) + QLatin1Char(' ')
                            + Sprachtext(940) + QStringLiteral(": ") + Sprachtext(327) + QLatin1Char('!');
    // The estimate comes before the file dialog, so the user is not asked for a name for a picture
    // that cannot be held in memory.
    if (!PasstInSpeicher(GibPosterbytes(breite, hoehe, transparent))) {
        ZeigeInfo(Sprachtext(947), zuGross);
        return;
    }
    // Both lists are indexed by the file type and must keep its order.
    static const char *const vorschlag[] = {"fraktal_001.png", "fraktal_001.jpg", "fraktal_001.bmp"};
    static const char *const filter[] = {"PNG  (*.png)", "JPEG  (*.jpg *.jpeg)", "BMP  (*.bmp)"};
    const TExportDialoge &dialoge = ExportDialoge();
    // Without a file dialog function the name stays empty, which ends the save just as a cancelled
    // dialog does.
    QString name = dialoge.WaehleBilddatei ? dialoge.WaehleBilddatei(QLatin1String(vorschlag[int(typ)]),
                                                                     QLatin1String(filter[int(typ)]))
                                           : QString();
    if (name.isEmpty())
        return;
    // The extension first, so the question asks about the file that is written.
    name = ErgaenzeEndung(name, typ);
    // Stored before the question about overwriting, so the name stays remembered even if the user
    // declines.
    ExportDateiName = name;
    // An existing file needs a yes; if no question function is set, that counts as a no.
    if (QFileInfo::exists(name) && !(dialoge.FrageUeberschreiben && dialoge.FrageUeberschreiben(Sprachtext(160))))
        return;
    // QImage reports a failed allocation as a null image, so this is tested even after the
    // estimate. The format has no transparency; that option is passed on to the writing step.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull()) {
        ZeigeInfo(Sprachtext(947), zuGross);
        return;
    }
    // A new QImage has undefined contents, so the background must be set before drawing.
    bild.fill(Qt::white);
    // Switched on after the last early return of the checks, so those need not undo it.
    SetzeBeschaeftigt(true);
    QElapsedTimer uhr;
    uhr.start();
    if (Sender == TestBtn) {
        // The test picture is a green area with "OK" in place of the fractal, in full size and
        // through the same writing step. A width of 10000 gives letters of 2000 pixels. The
        // painter ends with this block, before the image is written.
        QPainter maler(&bild);
        maler.fillRect(bild.rect(), QColor(0, 128, 0));
        QFont schrift = maler.font();
        schrift.setPixelSize(std::max(breite / 5, 1));
        maler.setFont(schrift);
        maler.setPen(Qt::black);
        maler.drawText(breite / 3, hoehe / 3 + schrift.pixelSize(), QStringLiteral("OK"));
    } else if (Form1) {
        const auto spalten = [this, &uhr](int x, int w) { ZeigeFortschritt(x, w, uhr.elapsed()); };
        // Stays 0 if the drawing section never runs, which then counts as stopped.
        int gezeichnet = 0;
        {
            // The window's own input passes while the picture is drawn: "Stopp", "Schließen"
            // and the window's close end the drawing at once.
            TArbeitslauf fenster("the fractal poster window");
            // The object lives just in this inner block, so it is gone before any of the messages
            // below appear.
            fenster.LassDurch(this);
            Zeichenabschnitt("the fractal poster", [&] {
                // A mode that is neither Lyapunov nor Julia is drawn as a Mandelbrot picture.
                if (Modusnummer == mdLjapunow)
                    gezeichnet = ZeichnenLyapunow(bild, TZeichenziel::Ausgabe, {}, spalten);
                else
                    gezeichnet = ZeichnenFraktale(bild, Modusnummer == mdJulia ? mdJulia : mdMandelbrot,
                                                  TZeichenziel::Ausgabe, {}, spalten);
            });
        }
        if (gezeichnet < breite) {
            // Stopped (or the drawing could not run): a picture not drawn whole is no poster,
            // and the file the user chose keeps what it held.
            SetzeBeschaeftigt(false);
            // Unlocked before the message, so the dialog behind it is usable again and the wait
            // cursor is gone.
            ZeigeInfo(Sprachtext(757), Deutsch() ? QStringLiteral("Speichern abgebrochen: es wurde keine Datei geschrieben.")
                                                 : QStringLiteral("Saving stopped: no file was written."));
            return;
        }
    }
    // Writing still happens in the locked state; the controls return before the result is
    // reported.
    const bool geschrieben = SchreibePosterbild(bild, name, typ, transparent);
    SetzeBeschaeftigt(false);
    if (!geschrieben) {
        const QString art = typ == TPostertyp::Png ? QStringLiteral("PNG") : Typname(typ);
        ZeigeInfo(Sprachtext(757), art + QLatin1Char(' ') + Sprachtext(327));
        return;
    }
    ZeigeInfo(Sprachtext(757), Sprachtext(976));
}

// Sets flags and returns at once; the drawing ends when it next looks at them, and the dialog
// stays open. Without a main window there is nothing to stop.
void TForm34::StopButtonClick()
{
    if (Form1) {
        Form1->stop = true;
        Form1->ausgabestopp = true;
    }
}

void TForm34::keyPressEvent(QKeyEvent *event)
{
    // A key stops nothing: only a press on "Stopp" or "Schließen" does.
    if (zeichnet) {
        // Accepting the key ends its handling here. QDialog would otherwise turn Escape into
        // reject() and Enter into a press of the default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// "Schließen", the window's close and Escape: a drawing ends at its next column and writes
// nothing, and the window closes.
void TForm34::reject()
{
    // The flags must be set first: during a drawing this call runs inside btnSaveHDClick, which
    // continues after the dialog has closed and then finds too few columns.
    StopButtonClick();
    QDialog::reject();
}

// Created without a parent, so the caller takes ownership; the constructor also enters the dialog
// in Form34.
QWidget *ErzeugeForm34() { return new TForm34; }
