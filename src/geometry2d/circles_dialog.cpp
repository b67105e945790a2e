/*
 * Builds and runs a tool window in which the user edits ten circles or ellipses, one tab at a
 * time. The data lives outside the dialog in the global arrays Punkte and Ellipsen: a user action
 * goes through a connected lambda to a handler, which writes to the record picked by tsIndex and
 * then asks the graph window for a redraw through Neuzeichnen. The way back is zeige, which fills
 * the controls and has to follow whatever changes tsIndex or a record behind their back. Handlers
 * that test geklickt store the value in any case and redraw only while it is set.
 */
#include "geometry2d/circles_dialog.h"
#include "shell/small_dialog.h"
#include "geometry2d/tool_selector.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/figure_dialog_wiring.h"
#include "platform/colors.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <optional>

// Set by the constructor and cleared by the destructor. Null means that no dialog exists, and the
// label routine and the service lambda in this file test for that before they use it.
TKreise2dlg *Kreise2dlg = nullptr;

namespace {

// Circle k runs from 1 to this number and uses Ellipsen[k] and Punkte[10 + k], so circle 3 is
// Ellipsen[3] and Punkte[13]. Pfeil_rClick and Pfeil_lClick have the resulting range 11 to 20
// written out and must change with it.
constexpr int kKreise = 10;
// Fill option digit of radio items 0..5.
constexpr const char *kOptionen[] = {"1", "0", "2", "3", "4", "5"};
// In the order of the mark buttons. The stored value fuell is the index plus 1, so TGlyphe::Ring
// stands for fuell 2.
constexpr TGlyphe kMarkenglyphen[3] = {TGlyphe::Kreuz, TGlyphe::Ring, TGlyphe::Punkt};

// Puts a blank on both sides of the text, as the group box titles in the constructor have them.
QString Rahmen(int eintrag)
{
    return QLatin1Char(' ') + Sprachtext(eintrag) + QLatin1Char(' ');
}

} // namespace

std::optional<int> FuelloptionItem(const QString &radius)
{
    // The position in kOptionen is the item, and the first two are swapped against their digits:
    // "0" gives item 1 and "1" gives item 0. The comparison is exact, so an empty text or "1 "
    // finds nothing.
    for (int i = 0; i < 6; ++i)
        if (radius == QLatin1String(kOptionen[i]))
            return i;
    return std::nullopt;
}

// Creates the controls at fixed positions, connects them and registers the label routine last.
// Captions and sample values such as "M" and "2" are start values that beschriften and zeige
// replace.
TKreise2dlg::TKreise2dlg(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    Kreise2dlg = this;
    setObjectName(QStringLiteral("Kreise2dlg"));
    setWindowTitle(QStringLiteral("Kreise und E."));
    RichteWerkzeugfensterEin(this, 600, 274);

    TabControl1 = NeuesElement<QTabBar>(this, "TabControl1", QRect(8, 4, 584, 26));
    for (int k = 1; k <= kKreise; ++k)
        TabControl1->addTab(QString::number(k) + QLatin1Char('.'));
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged. The lambda would then call zeige while Edit1 and the other controls are
    // still null.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] {
        TabControl1Change(TabControl1);
        // The tab's mouse-up: the new circle is shown.
        zeige(tsIndex);
        Fokus();
    });

    QFont fett = font();
    fett.setBold(true);
    // The label belongs to eltern, which deletes it, so no pointer has to be kept.
    auto zeichen = [](QWidget *eltern, const char *text, int x, int y) {
        auto *l = new QLabel(QString::fromLatin1(text), eltern);
        l->setGeometry(x, y, 8, 18);
    };

    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(8, 34, 300, 92));
    GroupBox1->setTitle(QStringLiteral(" 1. Kreis (Ellipse) "));
    Label35 = NeuesElement<QLabel>(GroupBox1, "Label35", QRect(8, 27, 80, 18), QStringLiteral("Mittelpunkt"));
    Edit3 = NeuesElement<QLineEdit>(GroupBox1, "Edit3", QRect(90, 24, 50, 24), QStringLiteral("M"));
    Edit3->setFont(fett);
    zeichen(GroupBox1, "(", 143, 27);
    Edit1 = NeuesElement<QLineEdit>(GroupBox1, "Edit1", QRect(152, 24, 60, 24));
    zeichen(GroupBox1, "|", 214, 27);
    Edit2 = NeuesElement<QLineEdit>(GroupBox1, "Edit2", QRect(222, 24, 60, 24));
    zeichen(GroupBox1, ")", 285, 27);
    Label28 = NeuesElement<QLabel>(GroupBox1, "Label28", QRect(8, 61, 80, 18), QStringLiteral("Radius x"));
    Edit31 = NeuesElement<QLineEdit>(GroupBox1, "Edit31", QRect(90, 58, 60, 24), QStringLiteral("2"));
    Label32 = NeuesElement<QLabel>(GroupBox1, "Label32", QRect(158, 61, 62, 18), QStringLiteral("Radius y"));
    Edit32 = NeuesElement<QLineEdit>(GroupBox1, "Edit32", QRect(222, 58, 60, 24), QStringLiteral("2"));
    for (QLineEdit *e : {Edit1, Edit2, Edit31, Edit32})
        e->setFont(fett);
    FaerbeKoordinate(Edit1, false);
    FaerbeKoordinate(Edit2, false);
    FaerbeKoordinate(Edit31, true);
    FaerbeKoordinate(Edit32, true);

    GroupBox2 = NeuesElement<QGroupBox>(this, "GroupBox2", QRect(8, 130, 300, 76));
    GroupBox2->setTitle(QStringLiteral(" Mittelpunkt "));
    const char *ortnamen[] = {"SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43"};
    for (int i = 0; i < 4; ++i) {
        Orte[i] = NeuerGlyphenknopf(GroupBox2, ortnamen[i], QRect(8 + 22 * i, 22, 22, 22));
        Orte[i]->setIcon(GlyphenIcon(kBeschriftungsorte[i]));
    }
    const char *markennamen[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
    for (int i = 0; i < 3; ++i) {
        Marken[i] = NeuerGlyphenknopf(GroupBox2, markennamen[i], QRect(104 + 22 * i, 22, 22, 22));
        Marken[i]->setIcon(GlyphenIcon(kMarkenglyphen[i]));
    }
    Ortgruppe = ErzeugeKnopfgruppe(this, {Orte[0], Orte[1], Orte[2], Orte[3]});
    Markengruppe = ErzeugeKnopfgruppe(this, {Marken[0], Marken[1], Marken[2]});
    SpeedButton101 = NeuerGlyphenknopf(GroupBox2, "SpeedButton101", QRect(180, 22, 22, 22));
    SpeedButton101->setIcon(GlyphenIcon(TGlyphe::Schrift));
    SpeedButton4 = NeuerGlyphenknopf(GroupBox2, "SpeedButton4", QRect(204, 22, 22, 22));
    SpeedButton4->setIcon(GlyphenIcon(TGlyphe::Farbe));
    SpeedButton102 = NeuerGlyphenknopf(GroupBox2, "SpeedButton102", QRect(228, 22, 22, 22));
    SpeedButton102->setCheckable(true);
    SpeedButton102->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
    CheckBox3 = NeuesElement<QCheckBox>(GroupBox2, "CheckBox3", QRect(8, 50, 120, 20), QStringLiteral("HG weiß"));

    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", QRect(316, 34, 140, 58));
    GroupBox3->setTitle(QStringLiteral(" Kreislinie "));
    ComboBox2 = NeuesElement<QComboBox>(GroupBox3, "ComboBox2", QRect(8, 24, 60, 24));
    // The lambda looks the colour up when it is called, so the list can follow both tsIndex and a
    // newly picked line colour. zeige asks for the repaint.
    RichteLinienstilListeEin(ComboBox2, 4, [this] { return Punkte[10 + tsIndex].Farbe; });
    SFarbe = NeuesElement<QToolButton>(GroupBox3, "SFarbe", QRect(74, 24, 58, 24), QStringLiteral("Farbe"));

    GroupBox4 = NeuesElement<QGroupBox>(this, "GroupBox4", QRect(316, 96, 140, 58));
    GroupBox4->setTitle(QStringLiteral(" Füllfläche "));
    CheckBox2 = NeuesElement<QCheckBox>(GroupBox4, "CheckBox2", QRect(8, 26, 64, 20), QStringLiteral("vorne"));
    SpeedButton90 = NeuesElement<QToolButton>(GroupBox4, "SpeedButton90", QRect(74, 24, 58, 24),
                                              QStringLiteral("Farbe"));

    RadioGroup1 = NeuesElement<QGroupBox>(this, "RadioGroup1", QRect(316, 158, 276, 74));
    RadioGroup1->setTitle(QStringLiteral(" Optionen Füllfläche "));
    Optionen = new QButtonGroup(this);
    const char *optionstexte[] = {"gefüllt", "farblos", "transparent", "schraffiert 1", "schraffiert 2", "horizontal"};
    // The items fill two columns from top to bottom: item 4 lands in the second column and second
    // row, at x = 142 and y = 36. The loop index becomes the button id, which RadioGroup1Click
    // uses as index into kOptionen.
    for (int i = 0; i < 6; ++i) {
        Optionsknoepfe[i] = new QRadioButton(QString::fromUtf8(optionstexte[i]), RadioGroup1);
        Optionsknoepfe[i]->setGeometry(8 + 134 * (i / 3), 18 + 18 * (i % 3), 130, 18);
        Optionen->addButton(Optionsknoepfe[i], i);
    }

    // In this pair the button named with l enlarges and the one named with r shrinks. The pair
    // Pfeil_r and Pfeil_l below works the other way round.
    Pfeil_l_2 = NeuesElement<QToolButton>(this, "Pfeil_l_2", QRect(464, 40, 24, 24), QStringLiteral("+"));
    Pfeil_r_2 = NeuesElement<QToolButton>(this, "Pfeil_r_2", QRect(490, 40, 24, 24), QStringLiteral("−"));
    SetzeGroessenpfeile(Pfeil_l_2, Pfeil_r_2);
    Label28_2 = NeuesElement<QLabel>(this, "Label28_2", QRect(518, 43, 74, 18), QStringLiteral("Schrift"));
    zeig1 = NeuesElement<QToolButton>(this, "zeig1", QRect(464, 72, 128, 26), QStringLiteral("Zeigen"));
    zeig1->setCheckable(true);
    zeig1->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
    zeig1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton20 = NeuesElement<QToolButton>(this, "SpeedButton20", QRect(464, 104, 128, 26), QStringLiteral("Reset"));
    SpeedButton20->setIcon(GlyphenIcon(TGlyphe::Zurueck));
    SpeedButton20->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    const int unten = 240;
    BitBtn5 = NeuesElement<QPushButton>(this, "BitBtn5", QRect(8, unten, 62, 28), QStringLiteral("Hilfe"));
    SpeedButton99 = NeuesElement<QToolButton>(this, "SpeedButton99", QRect(74, unten, 84, 28), QStringLiteral("Interaktiv"));
    SpeedButton99->setCheckable(true);
    Pfeil_r = NeuesElement<QToolButton>(this, "Pfeil_r", QRect(164, unten + 2, 24, 24), QStringLiteral("+"));
    Pfeil_l = NeuesElement<QToolButton>(this, "Pfeil_l", QRect(190, unten + 2, 24, 24), QStringLiteral("−"));
    SetzeGroessenpfeile(Pfeil_r, Pfeil_l);
    Label4 = NeuesElement<QLabel>(this, "Label4", QRect(218, unten + 5, 60, 18), QStringLiteral("Schrift"));
    TrackBar2 = NeuesElement<QSlider>(this, "TrackBar2", QRect(280, unten + 2, 120, 24));
    RichteTransparenzreglerEin(TrackBar2);
    SpeedButton100 = NeuesElement<QPushButton>(this, "SpeedButton100", QRect(408, unten, 80, 28), QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(492, unten, 100, 28), QStringLiteral("Schließen"));
    OKBtn->setDefault(true);

    // Texts the program writes (zeige) arrive without textEdited.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textEdited, this, [this] { Edit3Change(); });
    connect(Edit31, &QLineEdit::textEdited, this, [this] { Edit31Change(); });
    connect(Edit32, &QLineEdit::textEdited, this, [this] { Edit32Change(); });
    // idClicked, clicked and activated are not emitted by setChecked or setCurrentIndex, so zeige
    // can fill the controls without writing back into the records. Button ids start at 0 and the
    // stored values at 1, hence id + 1.
    connect(Markengruppe, &QButtonGroup::idClicked, this, [this](int id) { MarkeClick(id + 1); });
    connect(Ortgruppe, &QButtonGroup::idClicked, this, [this](int id) { OrtClick(id + 1); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    connect(SpeedButton102, &QToolButton::clicked, this, [this] { SpeedButton102Click(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(SFarbe, &QToolButton::clicked, this, [this] { SFarbeClick(); });
    // Runs the same handler as SFarbe, because the circle line and its centre share the one colour
    // in Punkte[10 + tsIndex].Farbe.
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SFarbeClick(); });
    connect(SpeedButton90, &QToolButton::clicked, this, [this] { SpeedButton90Click(); });
    connect(SpeedButton101, &QToolButton::clicked, this, [this] { SpeedButton101Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(Optionen, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
    connect(zeig1, &QToolButton::clicked, this, [this] { zeig1Click(); });
    connect(Pfeil_l_2, &QToolButton::clicked, this, [this] { Pfeil_l_2Click(); });
    connect(Pfeil_r_2, &QToolButton::clicked, this, [this] { Pfeil_r_2Click(); });
    connect(SpeedButton20, &QToolButton::clicked, this, [this] { SpeedButton20Click(); });
    connect(SpeedButton99, &QToolButton::clicked, this, [this] { SpeedButton99Click(); });
    VerbindeFigurendialog(this);
    // The lambda captures nothing and goes through the global pointer, so a call after the dialog
    // is gone finds null instead of a dangling this.
    SetzeLabelRoutine(QStringLiteral("TKreise2dlg.beschriften"), [](QWidget *) {
        if (Kreise2dlg)
            Kreise2dlg->beschriften();
    });
}

// Clears the pointer and the label routine only while the pointer still means this dialog. A
// second dialog built in the meantime has entered itself, and its entries must survive the end of
// the first.
TKreise2dlg::~TKreise2dlg()
{
    if (Kreise2dlg == this) {
        Kreise2dlg = nullptr;
        SetzeLabelRoutine(QStringLiteral("TKreise2dlg.beschriften"), {});
    }
}

// Goes back to the first circle and holds redraws off. geklickt is set again from outside, through
// the public member or the Qt property of the same name.
void TKreise2dlg::FormCreate(QObject *)
{
    tsIndex = 1;
    geklickt = false;
}

// Without a graph window this does nothing; the value a handler has stored before the call is kept
// all the same.
void TKreise2dlg::Neuzeichnen() const
{
    if (Graphik)
        Graphik->GraphikResize();
}

void TKreise2dlg::Fokus()
{
    FokussiereAmEnde(Edit3);
}

void TKreise2dlg::loesche(int k)
{
    // Guards both array accesses: k = 0 or k = 11 would reach Punkte[10] or Punkte[21], which
    // belong to none of the ten circles.
    if (k < 1 || k > kKreise)
        return;
    TPunkte &m = Punkte[10 + k];
    m.xStr.clear();
    m.yStr.clear();
    // Character 77 is "M", so circle 1 is named "M", circle 2 "N" and circle 10 "V". No two
    // circles start with the same name.
    m.Text = QChar(76 + k);
    m.fuell = 1;
    // Selects the fourth button of Orte, as the stored place is the button's index plus 1.
    m.Ort = 4;
    m.Farbe = 0x008000;
    // The font's own colour differs from Farbe above. This does no harm to the display, as zeige
    // colours the edits from Farbe and SpeedButton101Click puts Farbe into the font before
    // offering it.
    m.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), 0xFF0000, 10, 0};
    m.merkgegenwinkel = false;
    TReserve &e = Ellipsen[k];
    // Equal radii in x and y make the default figure a circle of radius 2.
    e.rechts = QStringLiteral("2");
    e.oben = QStringLiteral("2");
    e.mitte = QStringLiteral("1");
    // Digit "0" is radio item 1, the option without a fill.
    e.Radius = QStringLiteral("0");
    // unten is the opposite of the box "vorne", so the box is ticked for a default circle.
    e.unten = false;
    e.Farbe = 0xF4F4FF;
    e.Art = 1;
    // Leaves zeig1 unpressed. The flag kreisgezeichnet is not part of the defaults, so
    // zeigeTabKreis goes on showing its present value.
    e.id = 0;
}

// Copies from the records to the controls and refreshes the tab captions at the end. tsIndex is
// not changed here, so k should be the current number: the line style list takes its colour by
// tsIndex and would otherwise show that of another circle.
void TKreise2dlg::zeige(int k)
{
    if (k < 1 || k > kKreise)
        return;
    TPunkte &m = Punkte[10 + k];
    TReserve &e = Ellipsen[k];
    SchreibeEdit(Edit1, m.xStr);
    SchreibeEdit(Edit2, m.yStr);
    // Starts from the edit's present font and replaces family, bold and italic. The size is left
    // out, so the edit stays readable however large the name is drawn, and the size arrows need no
    // call of zeige.
    QFont f = Edit3->font();
    f.setFamily(m.SchriftReserv.name);
    f.setBold(m.SchriftReserv.style & fsBold);
    f.setItalic(m.SchriftReserv.style & fsItalic);
    Edit3->setFont(f);
    SchreibeEdit(Edit3, m.Text);
    // A stored value outside 1 to 3 has no button. The button pressed for the circle shown before
    // then stays pressed; the same holds for the place below.
    if (m.fuell >= 1 && m.fuell <= 3)
        DrueckeKnopf(Markengruppe, m.fuell - 1);
    if (m.Ort >= 1 && m.Ort <= 4)
        DrueckeKnopf(Ortgruppe, m.Ort - 1);
    {
        // setChecked and setCurrentIndex still emit toggled and currentIndexChanged. The blockers
        // keep a listener to those signals from taking the filling for user input, and they end
        // with this block.
        const QSignalBlocker s1(CheckBox3), s2(zeig1), s3(SpeedButton102), s4(CheckBox2), s5(ComboBox2);
        CheckBox3->setChecked(m.merkgegenwinkel);
        zeig1->setChecked(e.id == 1);
        SchreibeEdit(Edit31, e.rechts);
        SchreibeEdit(Edit32, e.oben);
        // Any text other than "1" counts as pressed, while SpeedButton102Click writes just "0" or
        // "1".
        SpeedButton102->setChecked(e.mitte != QLatin1String("1"));
        // The one place where zeige writes to a record: an empty option becomes "1", so that the
        // lookup below finds item 0 instead of leaving the previous circle's option checked.
        if (e.Radius.isEmpty())
            e.Radius = QStringLiteral("1");
        CheckBox2->setChecked(!e.unten);
        // Indexes 0 to 3 are the four line styles; -1 clears the selection for any other stored
        // number.
        ComboBox2->setCurrentIndex(e.Art >= 0 && e.Art <= 3 ? e.Art : -1);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, Edit3, Edit31, Edit32, SFarbe, SpeedButton4})
        SetzeSchriftfarbe(w, m.Farbe);
    ZeigeFuellfarbe(SpeedButton90, e.Farbe);
    // Stands after the loop above, which has given these four edits the line colour as well. Here
    // they are coloured by whether their text can be read as a coordinate.
    for (QLineEdit *edit : {Edit1, Edit2, Edit31, Edit32})
        FaerbeKoordinate(edit, KoordinateLesbar(edit->text(), false));
    // The list fetches its colour through the lambda from the constructor, so a changed circle or
    // colour needs a repaint to become visible.
    ComboBox2->update();
    // A stored option that is none of the six digits leaves the group as it is.
    if (const std::optional<int> item = FuelloptionItem(e.Radius)) {
        // Keeps the group from reporting the checked button as a change of option.
        const QSignalBlocker stumm(Optionen);
        Optionsknoepfe[*item]->setChecked(true);
    }
    RadioGroup1->update();
    zeigeTabKreis();
}

// Rewrites all ten captions, tab k - 1 for circle k: circle 3 reads "3. *" while kreisgezeichnet
// is set and "3." otherwise. The flag is read here, not set, so the stars are as recent as the
// last call.
void TKreise2dlg::zeigeTabKreis()
{
    for (int k = 1; k <= kKreise; ++k)
        TabControl1->setTabText(k - 1, QString::number(k) + (Ellipsen[k].kreisgezeichnet ? QStringLiteral(". *")
                                                                                         : QStringLiteral(".")));
}

// Switching tabs selects that circle.
void TKreise2dlg::TabControl1Change(QObject *)
{
    // Tab 0 is circle 1. Only the number changes here; the lambda connected to the tabs calls
    // zeige afterwards, and a direct caller has to do the same.
    tsIndex = TabControl1->currentIndex() + 1;
}

// Shared by the two centre edits. The coordinate is stored as the text NimmKoordinateAn returns,
// not as a number, so zeige can show it again and judge whether it is readable; x chooses between
// xStr and yStr.
void TKreise2dlg::Mittelpunktkoordinate(QLineEdit *edit, bool x)
{
    const QString text = NimmKoordinateAn(edit, TTrennerErsatz::Alle, false);
    TPunkte &m = Punkte[10 + tsIndex];
    (x ? m.xStr : m.yStr) = text;
    // The redraw comes before zeige, so the tab stars are written from the flags as the redraw
    // leaves them.
    if (geklickt) {
        Neuzeichnen();
        zeige(tsIndex);
    }
}

// Works like Mittelpunktkoordinate, but on Ellipsen: x selects rechts, the radius in x, and
// otherwise oben, the radius in y. No zeige follows, so the tab captions stay as they are.
void TKreise2dlg::Radius(QLineEdit *edit, bool x)
{
    const QString text = NimmKoordinateAn(edit, TTrennerErsatz::Alle, false);
    TReserve &e = Ellipsen[tsIndex];
    (x ? e.rechts : e.oben) = text;
    if (geklickt)
        Neuzeichnen();
}

// The centre's x edit: stores the coordinate and redraws.
void TKreise2dlg::Edit1Change()
{
    Mittelpunktkoordinate(Edit1, true);
}

// The centre's y edit: stores the coordinate and redraws.
void TKreise2dlg::Edit2Change()
{
    Mittelpunktkoordinate(Edit2, false);
}

// The name edit: renames the circle's centre and redraws.
void TKreise2dlg::Edit3Change()
{
    // The name is stored as typed and without a check, so it may also be empty.
    Punkte[10 + tsIndex].Text = Edit3->text();
    if (geklickt)
        Neuzeichnen();
}

// "Radius x": stores the radius in x and redraws.
void TKreise2dlg::Edit31Change()
{
    Radius(Edit31, true);
}

// "Radius y": stores the radius in y and redraws.
void TKreise2dlg::Edit32Change()
{
    Radius(Edit32, false);
}

// Expects the stored value 1 to 3, not the button id, and does not check it. For another value
// zeige would press no button.
void TKreise2dlg::MarkeClick(int fuell)
{
    Punkte[10 + tsIndex].fuell = fuell;
    if (geklickt)
        Neuzeichnen();
}

// ort runs from 1 to 4 in the order of Orte, and like the mark it is stored unchecked.
void TKreise2dlg::OrtClick(int ort)
{
    Punkte[10 + tsIndex].Ort = ort;
    if (geklickt)
        Neuzeichnen();
}

// "HG weiß": gives the name a white background.
void TKreise2dlg::CheckBox3Click()
{
    // In this dialog merkgegenwinkel holds the switch for the white background. The redraw that
    // follows does not depend on geklickt.
    Punkte[10 + tsIndex].merkgegenwinkel = CheckBox3->isChecked();
    Neuzeichnen();
}

// Shows or hides the ellipse's centre.
void TKreise2dlg::SpeedButton102Click()
{
    // Pressed is stored as the text "0" and released as "1", the one value zeige shows as
    // released.
    Ellipsen[tsIndex].mitte = SpeedButton102->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    if (geklickt)
        Neuzeichnen();
}

// The line style list: sets the circle's line style and redraws.
void TKreise2dlg::ComboBox2Change()
{
    Ellipsen[tsIndex].Art = ComboBox2->currentIndex();
    if (geklickt)
        Neuzeichnen();
}

// Serves SFarbe and SpeedButton4. A cancelled choice returns nothing and leaves the colour alone,
// but the refresh runs either way. zeige is needed because the edits and both buttons carry the
// line colour.
void TKreise2dlg::SFarbeClick()
{
    TPunkte &m = Punkte[10 + tsIndex];
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, m.Farbe))
        m.Farbe = *farbe;
    if (geklickt) {
        zeige(tsIndex);
        update();
        Neuzeichnen();
    }
}

// Lets the user pick the colour of the filled area.
void TKreise2dlg::SpeedButton90Click()
{
    // The reference is taken before the picker opens, so the colour goes to the circle that was
    // current at the click. This is the colour of the area; the line's colour is kept in Punkte.
    TReserve &e = Ellipsen[tsIndex];
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, e.Farbe))
        e.Farbe = *farbe;
    if (geklickt) {
        zeige(tsIndex);
        update();
        Neuzeichnen();
    }
}

// Lets the user pick the name's font; the circle line takes its colour.
void TKreise2dlg::SpeedButton101Click()
{
    TPunkte &m = Punkte[10 + tsIndex];
    TSchrift vorgabe = m.SchriftReserv;
    // The choice starts from the colour in use. SFarbeClick changes Farbe without touching the
    // font's own colour, so the two can differ at this point.
    vorgabe.color = m.Farbe;
    // WaehleSchrift can be unset. That counts as a cancelled choice, and font and colour stay as
    // they are.
    if (const std::optional<TSchrift> schrift = WaehleSchrift ? WaehleSchrift(this, vorgabe) : std::nullopt) {
        m.SchriftReserv = *schrift;
        m.Farbe = schrift->color; // the circle line takes the name's colour
    }
    if (geklickt) {
        zeige(tsIndex);
        update();
        Neuzeichnen();
    }
}

// "vorne": draws the filled area in front of or behind the other objects.
void TKreise2dlg::CheckBox2Click()
{
    // Inverted in both directions: a ticked box is stored as unten = false, and zeige ticks the
    // box for false.
    Ellipsen[tsIndex].unten = !CheckBox2->isChecked();
    if (geklickt)
        Neuzeichnen();
}

// " Optionen Füllfläche ": sets which area around the circle is filled.
void TKreise2dlg::RadioGroup1Click(int item)
{
    // Keeps the index within the six entries of kOptionen; -1, Qt's id for no button, is dropped
    // too.
    if (item < 0 || item > 5)
        return;
    Ellipsen[tsIndex].Radius = QLatin1String(kOptionen[item]);
    if (geklickt)
        Neuzeichnen();
}

void TKreise2dlg::zeig1Click()
{
    // zeige shows the button as pressed for 1 alone, so any other number counts as off.
    Ellipsen[tsIndex].id = zeig1->isChecked() ? 1 : 0;
    if (geklickt)
        Neuzeichnen();
}

// Enlarges the name of every circle from its own present size instead of setting a common one. The
// controls do not show the size, so a redraw is enough.
void TKreise2dlg::Pfeil_rClick()
{
    for (int k = 11; k <= 20; ++k)
        Punkte[k].SchriftReserv.size = GroesserePunktgroesse(Punkte[k].SchriftReserv.size);
    if (geklickt)
        Neuzeichnen();
}

// Counterpart of Pfeil_rClick over the same records, 11 to 20, which is 10 + k for k = 1 to 10.
void TKreise2dlg::Pfeil_lClick()
{
    for (int k = 11; k <= 20; ++k)
        Punkte[k].SchriftReserv.size = KleinerePunktgroesse(Punkte[k].SchriftReserv.size);
    if (geklickt)
        Neuzeichnen();
}

// Changes one name only: on tab 3 it is the size in Punkte[13].
void TKreise2dlg::Pfeil_l_2Click()
{
    TSchrift &s = Punkte[10 + tsIndex].SchriftReserv;
    s.size = GroesserePunktgroesse(s.size);
    if (geklickt)
        Neuzeichnen();
}

void TKreise2dlg::Pfeil_r_2Click()
{
    TSchrift &s = Punkte[10 + tsIndex].SchriftReserv;
    s.size = KleinerePunktgroesse(s.size);
    if (geklickt)
        Neuzeichnen();
}

// "Reset" beside the tabs: clears the current circle.
void TKreise2dlg::SpeedButton20Click()
{
    // loesche changes the records alone, so zeige has to follow; otherwise the controls would go
    // on showing the values just cleared.
    loesche(tsIndex);
    zeige(tsIndex);
    if (geklickt)
        Neuzeichnen();
    Fokus();
}

// "Reset" below the dialog: clears every circle and goes back to the first tab.
void TKreise2dlg::SpeedButton100Click(QObject *)
{
    {
        // Without the blocker the tab change would run the connected lambda and show circle 1
        // before it is cleared. That lambda is also what sets tsIndex, so the number is set by
        // hand below.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(0);
    }
    tsIndex = 1;
    for (int k = 1; k <= kKreise; ++k)
        loesche(k);
    zeige(1);
    if (geklickt)
        Neuzeichnen();
    Fokus();
}

// Switches the circle tool on or off.
void TKreise2dlg::SpeedButton99Click()
{
    if (!Graphik)
        return;
    // The switch is turned into the press of a button in the graph window, found by its object
    // name: KreisButton for on, UrsprungButton for off. Renaming either button there breaks the
    // lookup.
    const char *knopf = SpeedButton99->isChecked() ? "KreisButton" : "UrsprungButton";
    TracebuttonClick(GibElement<QObject>(Graphik, QLatin1String(knopf)));
}

// The transparency slider: sets how see-through the dialog is.
void TKreise2dlg::TrackBar2Change()
{
    SetzeTransparenz(this, TrackBar2->value());
}

// Opens the help page of the circles dialog.
void TKreise2dlg::BitBtn5Click()
{
    OeffneDialoghilfe(BitBtn5, QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("k.html"));
}

void TKreise2dlg::OKBtnClick()
{
    SchliesseGeometriedialog(this);
}

// The lambda does what follows a click on a tab: show the circle and move the focus to the name.
// It reads tsIndex when it runs, so it shows the circle that is current then.
bool TKreise2dlg::FormShortCut(int taste)
{
    return BlaettereFigurenreiter(TabControl1, taste, tsIndex, [this] {
        zeige(tsIndex);
        Fokus();
    });
}

// Replaces the constructor's captions by entries of the text table. It changes no record, so it
// can run again at any time, as the registered label routine does.
void TKreise2dlg::beschriften()
{
    setWindowTitle(Sprachtext(176));
    GroupBox1->setTitle(Rahmen(376));
    Label35->setText(Sprachtext(377));
    GroupBox2->setTitle(Rahmen(396));
    Label28->setText(Sprachtext(378));
    Label32->setText(Sprachtext(379));
    GroupBox3->setTitle(Rahmen(382));
    SetzeHinweisText(ComboBox2, Sprachtext(240));
    SFarbe->setText(Sprachtext(147));
    GroupBox4->setTitle(Rahmen(383));
    CheckBox2->setText(Sprachtext(384));
    SpeedButton90->setText(Sprachtext(147));
    RadioGroup1->setTitle(Rahmen(385));
    // Must keep the order of kOptionen, because caption i belongs to item i. Items 3 and 4 share
    // entry 389 and differ by the digit added.
    const QString optionen[] = {Sprachtext(386), Sprachtext(387), Sprachtext(670),
                                Sprachtext(389) + QStringLiteral(" 1"), Sprachtext(389) + QStringLiteral(" 2"),
                                Sprachtext(390)};
    for (int i = 0; i < 6; ++i)
        Optionsknoepfe[i]->setText(optionen[i]);
    CheckBox3->setText(Sprachtext(816));
    zeig1->setText(Sprachtext(647));
    SetzeHinweisText(SpeedButton102, Sprachtext(647));
    // The four places have consecutive entries: i = 0 to 3 takes 726 to 729.
    for (int i = 0; i < 4; ++i)
        SetzeHinweisText(Orte[i], Sprachtext(351) + QLatin1Char('|') + Sprachtext(726 + i));
    for (QToolButton *k : Marken)
        SetzeHinweisText(k, Sprachtext(396) + QLatin1Char('|') + Sprachtext(650));
    SetzeHinweisText(Edit1, Sprachtext(359));
    SetzeHinweisText(Edit2, Sprachtext(359));
    SetzeHinweisText(Edit3, Sprachtext(351));
    SetzeHinweisText(SpeedButton101, Sprachtext(357));
    Label28_2->setText(Sprachtext(357));
    Label4->setText(Sprachtext(357));
    SpeedButton20->setText(Sprachtext(14));
    SpeedButton100->setText(Sprachtext(14));
    OKBtn->setText(Sprachtext(336));
    BitBtn5->setText(Sprachtext(60));
    SpeedButton99->setText(Sprachtext(507));
}

// Records may have changed while the dialog was hidden, so the controls are filled again at every
// showing. The circle tool's button is decided here as well, since the graph window can come or go
// after the constructor has run.
void TKreise2dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The circle tool works with the graph window's construction tools: shown when there is one.
    SpeedButton99->setVisible(Graphik != nullptr);
    zeige(tsIndex);
}

// The base class gets the event in any case; the status display is called only while geklickt is
// set.
void TKreise2dlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    if (geklickt)
        Rufe(Dienste().Graphik_Statusanzeige);
}

// Lets other modules run the full reset without including the dialog class. The lambda looks at
// the global pointer on each call, so it can be installed before the dialog exists and does
// nothing after it is deleted.
void InstalliereKreisdienste()
{
    Dienste().Kreise2dlg_SpeedButton100Click = [] {
        if (Kreise2dlg)
            Kreise2dlg->SpeedButton100Click(Kreise2dlg->SpeedButton100);
    };
}
