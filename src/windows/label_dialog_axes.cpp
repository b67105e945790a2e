// The axis page of the label dialog: visibility, captions, numbers, fonts, spacing, units,
// start values and the logarithmic settings of the two 2D axes. Each half (x left, y right)
// is built and handled by the same code; the document's axis records 1..4 hold the result.
#include "windows/label_dialog.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "axes/axis_panels.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/unit_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

namespace {

// Background of a unit edit whose text the classifier accepts; kRosa below marks a text it
// rejects. EditChange and EdityChange choose between the two at each keystroke.
constexpr TColor kHellgruen = 0xC8FFE6;
constexpr TColor kRosa = 0xC8E6FF;


// The names of one half's controls (x first, y second) and the records they edit.
struct THaelftenNamen
{
    // The strings are object names and captions, filled by position in kNamen. A field moved here
    // without moving the strings there still compiles, but gives controls the wrong name or text.
    const char *reiter, *reitertext, *sicht, *stopcheck, *striche, *stop, *titelgruppe, *zahlengruppe, *titel;
    const char *titelort[3], *titelorttext[3], *zahlenort[2], *zahlenorttext[2], *abstand;
    const char *titelgroesse, *zahlengroesse, *titelhg, *zahlenhg, *zeige0;
    const char *titelfarbe, *zahlenfarbe, *titelschrift, *zahlenschrift;
    const char *einheit, *einheittext, *start, *starttext;
    const char *cblog, *logpanel, *logpanel2, *exponent, *resh, *dekade, *stil, *rand;
    // The headings: of the caption's and the numbers' place and format rows, of the unit group,
    // of the log panels' rows, and the unit edit's note of the pi forms.
    const char *titelausrichtung, *titelformat, *zahlenausrichtung, *zahlenformat, *einheitgruppe;
    const char *logstart, *logstarttext, *logdekade, *logdekadetext, *logstil, *pinotiz;
};

// Index 0 is the x half, index 1 the y half. The object names matter beyond this table:
// SchreibeLaengeneinheit finds labels by name, and TitelChange looks for an edit named Edit1 or
// Edit2 in the graph window.
const THaelftenNamen kNamen[2] = {
    {"TabSet1", "x-Achse", "sichtx", "Stopxcheck", "StrichexCheck", "StopX", "GroupBox1", "GroupBox6", "Edit1",
     {"SpeedButton41", "SpeedButton42", "SpeedButton73"}, {"oben", "unten", "Mitte"},
     {"SpeedButton18", "SpeedButton19"}, {"unten", "oben"}, "abx",
     "ComboBox10", "ComboBox12", "CheckBox19", "CheckBox21", "CheckBox23",
     "SpeedButton6", "SpeedButton71", "SpeedButton7", "SpeedButton72",
     "Edit", "Einheit der 1. Achse", "Startx", "Startwert links",
     "cblogx", "PanelxLog", "Panelx2Log", "Edit14", "ResHx", "ComboBox14", "XComboBoxSchriftStyle",
     "XCheckBoxLinksRand", "Label2", "Label3", "Label26a", "Label25", "GroupBox8",
     "Label18", "Startwert der x-Achse", "Label19", "Breite einer Dekade je", "Label23", "Label11"},
    {"TabSet2", "y-Achse", "sichty", "stopycheck", "Stricheycheck", "StopY", "GroupBox2", "GroupBox4", "Edit2",
     {"SpeedButton2", "SpeedButton40", "SpeedButton74"}, {"rechts", "links", "hoch"},
     {"SpeedButton20", "SpeedButton21"}, {"links", "rechts"}, "aby",
     "ComboBox11", "ComboBox13", "CheckBox20", "CheckBox22", "CheckBox24",
     "SpeedButton67", "SpeedButton69", "SpeedButton68", "SpeedButton70",
     "Edity", "Einheit der 2. Achse", "Starty", "Startwert unten",
     "cblogy", "PanelyLog", "Panely2log", "Edit12", "ResHZ", "ComboBox15", "YComboBoxSchriftStyle",
     "YCheckBoxLinksRand", "Label14", "Label13", "Label29a", "Label27a", "GroupBox9",
     "Label16", "Startwert der y-Achse", "Label17", "Höhe einer Dekade je", "Label24", "Label12"},
};

// The position is the spacing code stored in Art of the number record: "5/1" is entry 3, so
// choosing it stores 3. Reordering the texts would change what existing records mean.
const char *const kAbstandTexte[] = {"1", "2", "5", "5/1", "-1/5/1"};
// The document stores the position plus one, so "5" at position 3 belongs to the stored value 4.
// New lengths can only go at the end, and the range check 1..8 in ZeigeLogPanels must grow with
// them.
const char *const kDekaden[] = {"1", "2", "4", "5", "8", "10", "20", "25"};

// Creates a named control at the given place. The text is read as UTF-8 because captions such as
// "HG weiß" hold non-ASCII letters; a null text becomes an empty string.
template <class T>
T *Neu(QWidget *eltern, const char *name, const QRect &platz, const char *text = nullptr)
{
    return NeuesElement<T>(eltern, QLatin1String(name), platz, text ? QString::fromUtf8(text) : QString());
}

// With umschalter set the button keeps a checked state, which the place buttons and Stop need
// because their handlers and the refill read or set it. Colour, font and reset buttons only fire.
QToolButton *Knopf(QWidget *eltern, const char *name, const QRect &platz, const char *text, bool umschalter)
{
    auto *k = Neu<QToolButton>(eltern, name, platz, text);
    k->setCheckable(umschalter);
    return k;
}

// The axis records are numbered x caption 1, y caption 2, x numbers 3, y numbers 4. So e <= 2
// means a caption, and an even e means the y axis.
int Titelrecord(bool y) { return y ? 2 : 1; }
int Zahlenrecord(bool y) { return y ? 4 : 3; }

// Place code of the numbers, +10 while they are hidden.
qint32 &Zahlenort(bool y) { return y ? Ellipsen[15].k : Ellipsen[15].j; }
// 0 is the first side button, 1 the second. The third place, "Mitte" or "hoch", is not stored here
// but as Art 1 in Achsenreserve[13] for x and [14] for y, and it overrides this value. Returned by
// reference, so an assignment writes the document.
qint32 &Titelort(bool y) { return y ? Ellipsen[16].k : Ellipsen[16].j; }

} // namespace

// Builds both halves in one loop from kNamen and stores the controls that handlers need in Achsen.
// Handlers mostly hang on signals that only user action raises (clicked, activated, textEdited),
// so refilling the controls from code does not write back to the document. The caption edit is the
// exception, see its connection below.
void TBeschriftungDlg::BaueAchsenseite()
{
    for (int h = 0; h < 2; ++h) {
        const THaelftenNamen &n = kNamen[h];
        const bool y = h == 1;
        TAchsenhaelfte &a = Achsen[std::size_t(h)];
        auto *seite = new QWidget(Panel1);
        // The halves are 396 wide and start at 0 and 398, which leaves a gap of 2 pixels between
        // them.
        seite->setGeometry(h * 398, 0, 396, kAchsenseitenhoehe);

        auto *reiter = Neu<QTabBar>(seite, n.reiter, {4, 0, 120, 20});
        reiter->addTab(QString::fromLatin1(n.reitertext));
        a.sicht = Neu<QCheckBox>(seite, n.sicht, {4, 24, 90, 20}, "sichtbar");
        a.Stopcheck = Neu<QCheckBox>(seite, n.stopcheck, {100, 24, 80, 20}, "Zahlen");
        a.Striche = Neu<QCheckBox>(seite, n.striche, {190, 24, 80, 20}, "Striche");
        a.Stop = Knopf(seite, n.stop, {280, 24, 20, 20}, nullptr, true);
        a.Stop->setToolTip(QStringLiteral("Keine Zahlen"));
        // The button stays hidden and serves as the state behind the "Zahlen" box: checked means
        // no numbers. StopClick, ZahlenortClick and the graph window's CB4 update read it.
        a.Stop->hide();

        // The caption: its text, then the row of its place and the row of its format.
        a.Titelgruppe = Neu<QGroupBox>(seite, n.titelgruppe, {4, 48, 388, 110}, "Beschriftung");
        a.Titel = Neu<QLineEdit>(a.Titelgruppe, n.titel, {8, 20, 120, 24});
        QFont f = a.Titel->font();
        f.setPixelSize(13);
        a.Titel->setFont(f);
        Neu<QLabel>(a.Titelgruppe, n.titelausrichtung, {8, 54, 96, 18}, "Ausrichtung");
        // A QButtonGroup is exclusive by default, so checking one place releases the other two,
        // also when the refill does it. The caption group box owns it as its parent.
        auto *titelorte = new QButtonGroup(a.Titelgruppe);
        for (int i = 0; i < 3; ++i) {
            // Buttons of width 54 at a step of 56 begin at 106, 162 and 218.
            a.Titelort[i] = Knopf(a.Titelgruppe, n.titelort[i], {106 + 56 * i, 50, 54, 24}, n.titelorttext[i], true);
            titelorte->addButton(a.Titelort[i]);
        }
        a.Titelort[2]->setToolTip(y ? QStringLiteral("senkrecht Mitte links (nur TT-Schriften)")
                                    : QStringLiteral("Mitte unten"));
        Neu<QLabel>(a.Titelgruppe, n.titelformat, {8, 82, 96, 18}, "Formatierung");
        auto *titelfarbe = Knopf(a.Titelgruppe, n.titelfarbe, {106, 78, 42, 24}, "Farbe", false);
        auto *titelschrift = Knopf(a.Titelgruppe, n.titelschrift, {150, 78, 44, 24}, "Schrift", false);
        a.TitelGroesse = Neu<QComboBox>(a.Titelgruppe, n.titelgroesse, {198, 78, 64, 24});
        a.TitelHG = Neu<QCheckBox>(a.Titelgruppe, n.titelhg, {268, 81, 112, 18}, "HG weiß");

        // The numbers: the row of their place, the row of their format, their spacing.
        a.Zahlengruppe = Neu<QGroupBox>(seite, n.zahlengruppe, {4, 162, 388, 130}, "Zahlen");
        Neu<QLabel>(a.Zahlengruppe, n.zahlenausrichtung, {8, 24, 96, 18}, "Ausrichtung");
        auto *zahlenorte = new QButtonGroup(a.Zahlengruppe);
        for (int i = 0; i < 2; ++i) {
            a.Zahlenort[i] = Knopf(a.Zahlengruppe, n.zahlenort[i], {106 + 56 * i, 20, 54, 24}, n.zahlenorttext[i], true);
            zahlenorte->addButton(a.Zahlenort[i]);
        }
        Neu<QLabel>(a.Zahlengruppe, n.zahlenformat, {8, 52, 96, 18}, "Formatierung");
        auto *zahlenfarbe = Knopf(a.Zahlengruppe, n.zahlenfarbe, {106, 48, 42, 24}, "Farbe", false);
        auto *zahlenschrift = Knopf(a.Zahlengruppe, n.zahlenschrift, {150, 48, 44, 24}, "Schrift", false);
        a.ZahlenGroesse = Neu<QComboBox>(a.Zahlengruppe, n.zahlengroesse, {198, 48, 64, 24});
        a.ZahlenHG = Neu<QCheckBox>(a.Zahlengruppe, n.zahlenhg, {268, 51, 112, 18}, "HG weiß");
        a.Zeige0 = Neu<QCheckBox>(a.Zahlengruppe, n.zeige0, {8, 80, 96, 18}, "Zeige 0");
        Neu<QLabel>(a.Zahlengruppe, y ? "Label15" : "Label1", {106, 80, 120, 18}, "Abstand");
        auto *abstaende = new QButtonGroup(a.Zahlengruppe);
        for (int i = 0; i < 5; ++i) {
            // Yields the names abx0 to abx4 or aby0 to aby4. The temporary byte array behind
            // constData() lives until the end of this statement, so the pointer must not be kept
            // for later use.
            a.Abstand[i] = Neu<QRadioButton>(a.Zahlengruppe, QStringLiteral("%1%2").arg(QLatin1String(n.abstand)).arg(i)
                                                                 .toLatin1().constData(),
                                             {8 + 74 * i, 104, 72, 20}, kAbstandTexte[i]);
            a.Abstand[i]->setProperty("tag", i);
            abstaende->addButton(a.Abstand[i]);
        }
        for (QComboBox *c : {a.TitelGroesse, a.ZahlenGroesse})
            c->addItems(GroessenlistenTexte());

        // The unit and the start value of the axis.
        auto *einheitgruppe = Neu<QGroupBox>(seite, n.einheitgruppe, {4, 296, 388, 80}, "Einheit");
        Neu<QLabel>(einheitgruppe, y ? "Label4" : "Label20", {8, 22, 150, 18}, n.einheittext);
        auto *einheit = Neu<QLineEdit>(einheitgruppe, n.einheit, {160, 20, 90, 22});
        Neu<QLabel>(einheitgruppe, y ? "Label8" : "Label7", {254, 22, 62, 18}, "je 1 cm");
        auto *pi = Neu<QLabel>(einheitgruppe, n.pinotiz, {318, 14, 66, 34}, "(Pi, Pi/2,\nPi/3, Pi/4)");
        QFont klein = pi->font();
        klein.setPointSizeF(klein.pointSizeF() * 0.9);
        pi->setFont(klein);
        Neu<QLabel>(einheitgruppe, y ? "Label6" : "Label5", {8, 52, 150, 18}, n.starttext);
        auto *start = Neu<QLineEdit>(einheitgruppe, n.start, {160, 50, 90, 22});
        start->setToolTip(QStringLiteral("Ganze Zahlen ohne 1"));
        einheit->setToolTip(QStringLiteral("Positive Werte, Pi, Pi/2, Pi/3, Pi/4"));
        a.cblog = Neu<QCheckBox>(seite, n.cblog, {4, 382, 120, 18}, "logarithmisch");
        // Only the y half has this box, hence a single member outside TAchsenhaelfte.
        if (y)
            CheckBoxy = Neu<QCheckBox>(seite, "CheckBoxy", {130, 382, 80, 18}, "2 Dez.");

        // The logarithmic axis: the start exponent, the length of a decade, the notation.
        a.LogPanel = Neu<QWidget>(seite, n.logpanel, {4, 404, 388, 54});
        Neu<QLabel>(a.LogPanel, n.logstart, {0, 4, 150, 18}, n.logstarttext);
        Neu<QLabel>(a.LogPanel, y ? "LabelZehny" : "LabelZehnx", {152, 4, 24, 18}, "10  ");
        a.Startexponent = Neu<QLineEdit>(a.LogPanel, n.exponent, {178, 2, 50, 22}, "0");
        auto *resh = Knopf(a.LogPanel, n.resh, {232, 2, 54, 22}, "Reset", false);
        resh->setToolTip(QStringLiteral("Setzt diesen Wert ") +
                         (y ? QStringLiteral("als Startwert der y-Achse") : QStringLiteral("als Startwert der x-Achse")));
        Neu<QLabel>(a.LogPanel, n.logdekade, {0, 32, 150, 18}, n.logdekadetext);
        a.Dekade = Neu<QComboBox>(a.LogPanel, n.dekade, {152, 30, 60, 22});
        for (const char *text : kDekaden)
            a.Dekade->addItem(QString::fromLatin1(text));
        // Position 3 is "5". It stays until ZeigeLogPanels finds a stored value from 1 to 8.
        a.Dekade->setCurrentIndex(3);
        Neu<QLabel>(a.LogPanel, y ? "Label10" : "Label9", {216, 32, 30, 18}, "cm");
        a.LogPanel2 = Neu<QWidget>(seite, n.logpanel2, {4, 460, 388, 26});
        Neu<QLabel>(a.LogPanel2, n.logstil, {0, 4, 96, 18}, "Schreibweise");
        a.SchriftStyle = Neu<QComboBox>(a.LogPanel2, n.stil, {98, 2, 170, 22});
        a.SchriftStyle->addItems(LogZahlstile());
        a.LinksRand = Neu<QCheckBox>(a.LogPanel2, n.rand, {274, 4, 112, 18}, "Rand 2cm");
        a.LinksRand->setToolTip(QStringLiteral("Rand links neben der y-Achse"));
        a.LogPanel->hide();
        a.LogPanel2->hide();

        (y ? Edity : Edit) = einheit;
        (y ? Starty : Startx) = start;

        // For x this gives records 1 and 3, for y 2 and 4. The lambdas below capture these
        // numbers, so each handler knows its record without asking the sender.
        const int t = Titelrecord(y), z = Zahlenrecord(y);
        for (auto [w, e] : {std::pair{titelfarbe, t}, std::pair{zahlenfarbe, z}}) {
            w->setToolTip(QStringLiteral("Farbe"));
            w->setProperty("tag", e);
            // The init capture e = e is needed because e is a structured binding, which a C++17
            // lambda cannot capture by its plain name.
            connect(w, &QToolButton::clicked, this, [this, e = e] { AchsenFarbeClick(e); });
        }
        for (auto [w, e] : {std::pair{titelschrift, t}, std::pair{zahlenschrift, z}}) {
            w->setToolTip(QStringLiteral("Schrift"));
            w->setProperty("tag", e);
            connect(w, &QToolButton::clicked, this, [this, e = e] { AchsenSchriftClick(e); });
        }
        connect(a.sicht, &QCheckBox::clicked, this, [this, y] { sichtClick(y); });
        connect(a.Stopcheck, &QCheckBox::clicked, this, [this, y] { StopcheckClick(y); });
        connect(a.Stop, &QToolButton::clicked, this, [this, y] { StopClick(y); });
        connect(a.Striche, &QCheckBox::clicked, this, [this, y] { StricheCheckClick(y); });
        for (int i = 0; i < 3; ++i)
            connect(a.Titelort[i], &QToolButton::clicked, this,
                    [this, y, i, k = a.Titelort[i]] { TitelortClick(y, i, k); });
        for (int i = 0; i < 2; ++i)
            connect(a.Zahlenort[i], &QToolButton::clicked, this, [this, y, i] { ZahlenortClick(y, i); });
        connect(a.TitelGroesse, &QComboBox::activated, this, [this, t] { AchsenGroesseChange(t); });
        connect(a.ZahlenGroesse, &QComboBox::activated, this, [this, z] { AchsenGroesseChange(z); });
        connect(a.TitelHG, &QCheckBox::clicked, this, [this, t] { AchsenHGClick(t); });
        connect(a.ZahlenHG, &QCheckBox::clicked, this, [this, z] { AchsenHGClick(z); });
        connect(a.Zeige0, &QCheckBox::clicked, this, [this, z] { Zeige0Click(z); });
        for (int i = 0; i < 5; ++i)
            connect(a.Abstand[i], &QRadioButton::clicked, this, [this, y, i] { AbstandClick(y, i); });
        // textChanged also fires when code sets the text, so ZeigeAchsenBeschr must block this
        // edit while it refills it. Otherwise the refill would run TitelChange, which writes the
        // record and may redraw.
        connect(a.Titel, &QLineEdit::textChanged, this, [this, y] { TitelChange(y); });
        connect(a.cblog, &QCheckBox::clicked, this, [this, y] { cblogMouseUp(y); });
        connect(a.Startexponent, &QLineEdit::textEdited, this, [this, y] { StartexponentChange(y); });
        // The reset button shares the edit's handler: it applies the exponent as it stands in the
        // edit once more, even if nothing was typed.
        connect(resh, &QToolButton::clicked, this, [this, y] { StartexponentChange(y); });
        connect(a.Dekade, &QComboBox::activated, this, [this, y] { DekadeChange(y); });
        connect(a.SchriftStyle, &QComboBox::activated, this, [this, y] { SchriftStyleChange(y); });
        connect(a.LinksRand, &QCheckBox::clicked, this, [this, y] { LinksRandClick(y); });
    }
    // These members are filled in different passes of the loop, so their signals are connected
    // only after it.
    connect(Edit, &QLineEdit::textEdited, this, [this] { EditChange(Edit); });
    connect(Edity, &QLineEdit::textEdited, this, [this] { EdityChange(Edity); });
    connect(Startx, &QLineEdit::textEdited, this, [this] { StartxChange(Startx); });
    connect(Starty, &QLineEdit::textEdited, this, [this] { StartyChange(Starty); });
    connect(CheckBoxy, &QCheckBox::clicked, this, [this] { CheckBoxyClick(CheckBoxy); });
}

namespace {

// The graph window's axis pages show what this page shows.
void ZeigeZwillingeImGrafikfenster()
{
    if (Graphik)
        Graphik->ZeigeAchsenzwillinge();
}

} // namespace

// Does nothing unless geklickt is set and the graph window exists. Handlers that must redraw in
// any case call GraphikResize themselves.
void TBeschriftungDlg::AchsenNeuzeichnen()
{
    if (geklickt && Graphik)
        Graphik->GraphikResize();
}

// --- refill ---

void TBeschriftungDlg::ZeigeAchsenBeschr()
{
    // Copies the records into the controls, one half per pass, and then sets which groups show.
    // The record numbers come from Titelrecord and Zahlenrecord, the place codes from Ellipsen.
    for (int h = 0; h < 2; ++h) {
        const bool y = h == 1;
        TAchsenhaelfte &a = Achsen[std::size_t(h)];
        const TBeschrift &titel = Achsenbeschriftungen[Titelrecord(y)];
        const TBeschrift &zahlen = Achsenbeschriftungen[Zahlenrecord(y)];
        const qint32 ort = Zahlenort(y);
        // The blockers live until the end of this pass, so signals stay off for all the
        // assignments below. They sit in a vector because a QSignalBlocker can be moved but not
        // copied.
        std::vector<QSignalBlocker> stumm;
        for (QObject *o : std::initializer_list<QObject *>{a.sicht, a.Stopcheck, a.Stop, a.Striche, a.TitelHG,
                                                           a.ZahlenHG, a.Zeige0, a.Titel})
            stumm.emplace_back(o);
        a.sicht->setChecked(titel.id == 1);
        if (Graphik && (y ? Graphik->sichty : Graphik->sichtx))
            (y ? Graphik->sichty : Graphik->sichtx)->setChecked(titel.id == 1);
        a.Striche->setChecked(titel.Art == 1);
        a.TitelHG->setChecked(titel.vorne);
        a.TitelGroesse->setCurrentIndex(GroessenlistenIndex(titel.Schrift.size));
        // Values outside 1..4 fall back to the first button: Art 3 checks "5/1", Art 7 checks "1".
        // The record itself is not corrected.
        const int k = zahlen.Art >= 1 && zahlen.Art <= 4 ? zahlen.Art : 0;
        a.Abstand[std::size_t(k)]->setChecked(true);
        a.Zeige0->setChecked(zahlen.Rahmen == 1);
        a.ZahlenHG->setChecked(zahlen.vorne);
        a.ZahlenGroesse->setCurrentIndex(GroessenlistenIndex(zahlen.Schrift.size));
        // setText would move the cursor to the end and clear the undo history, so an unchanged
        // text is left alone, for instance when a refill comes while the user types.
        if (a.Titel->text() != titel.Text)
            a.Titel->setText(titel.Text);
        // Caption place: "Mitte"/"hoch" overrides the side.
        const bool besonders = (y ? Achsenreserve[14].Art : Achsenreserve[13].Art) == 1;
        // Art 1 picks button 2 whatever side is stored; otherwise 0 picks button 0 and any other
        // value button 1.
        a.Titelort[besonders ? 2 : (Titelort(y) != 0 ? 1 : 0)]->setChecked(true);
        // The last digit is the place, with or without the 10 for hidden numbers. For 11 the
        // second button is checked, Stop becomes checked and the "Zahlen" box unchecked. A last
        // digit other than 0 or 1 leaves the place buttons as they were.
        if (ort % 10 == 0 || ort % 10 == 1)
            a.Zahlenort[std::size_t(ort % 10)]->setChecked(true);
        a.Stop->setChecked(ort > 9);
        a.Stopcheck->setChecked(ort < 10);
        // The groups follow the switches.
        const bool sichtbar = a.sicht->isChecked();
        a.Titelgruppe->setVisible(sichtbar);
        a.Stopcheck->setVisible(sichtbar);
        a.Zahlengruppe->setVisible(sichtbar && a.Stopcheck->isChecked());
        // "Striche" is offered only while the axis is visible and its numbers are off, so it and
        // the number group never show together.
        a.Striche->setVisible(sichtbar && !a.Stopcheck->isChecked());
    }
    ZeigeLogPanels();
    ZeigeZwillingeImGrafikfenster();
}

// Reads Achsenreserve[15] for x and [16] for y; Art 1 means logarithmic. The notation and the left
// margin exist once for both axes, in [16].m and [16].c, so both halves show the same values.
void TBeschriftungDlg::ZeigeLogPanels()
{
    for (int h = 0; h < 2; ++h) {
        const bool y = h == 1;
        TAchsenhaelfte &a = Achsen[std::size_t(h)];
        const TReserve &r = Achsenreserve[y ? 16 : 15];
        const bool log = r.Art == 1;
        const QSignalBlocker stumm(a.cblog);
        a.cblog->setChecked(log);
        a.LogPanel->setVisible(log);
        a.LogPanel2->setVisible(log);
        // The zero box applies to a linear axis only, as a logarithmic one has no zero.
        a.Zeige0->setVisible(!log);
        // The stored value counts from 1: 4 selects position 3, which is "5". Outside 1..8 the
        // list keeps its selection.
        if (r.j >= 1 && r.j <= 8)
            a.Dekade->setCurrentIndex(r.j - 1);
        // Clamped because the stored number may lie outside the list; a value too large then shows
        // the last notation instead of an empty field.
        a.SchriftStyle->setCurrentIndex(std::clamp(int(Achsenreserve[16].m), 0, a.SchriftStyle->count() - 1));
        a.LinksRand->setChecked(Achsenreserve[16].c);
    }
    CheckBoxy->setVisible(Achsenreserve[16].Art != 1);
}

// --- visibility and numbers ---

void TBeschriftungDlg::sichtClick(bool y)
{
    // Stores the visibility as id 1 or 0 in the caption record and sets the same groups as
    // ZeigeAchsenBeschr does. A change to the visibility rules has to be made in both places.
    TAchsenhaelfte &a = Achsen[y ? 1 : 0];
    const bool an = a.sicht->isChecked();
    if (Graphik && (y ? Graphik->sichty : Graphik->sichtx))
        (y ? Graphik->sichty : Graphik->sichtx)->setChecked(an);
    Achsenbeschriftungen[Titelrecord(y)].id = an ? 1 : 0;
    a.Titelgruppe->setVisible(an);
    a.Stopcheck->setVisible(an);
    a.Zahlengruppe->setVisible(an && a.Stopcheck->isChecked());
    a.Striche->setVisible(an && !a.Stopcheck->isChecked());
    // The axes box of the graph window is off exactly when both axes are hidden.
    if (Graphik && Graphik->CB3)
        Graphik->CB3->setChecked(Achsen[0].sicht->isChecked() || Achsen[1].sicht->isChecked());
    ZeigeZwillingeImGrafikfenster();
    AchsenNeuzeichnen();
}

// The box is the opposite of the hidden Stop button. setChecked raises no clicked signal, so
// StopClick is called directly to do the work.
void TBeschriftungDlg::StopcheckClick(bool y)
{
    TAchsenhaelfte &a = Achsen[y ? 1 : 0];
    a.Stop->setChecked(!a.Stopcheck->isChecked());
    StopClick(y);
}

// Hides or shows an axis's numbers by adding 10 to the place code or taking it off again, so the
// place survives while the numbers are off: 1 becomes 11 and later 1 again.
void TBeschriftungDlg::StopClick(bool y)
{
    TAchsenhaelfte &a = Achsen[y ? 1 : 0];
    qint32 &ort = Zahlenort(y);
    const bool verborgen = a.Stop->isChecked();
    if (verborgen) {
        // The test keeps a second call from adding another 10, which would make 21 out of 11.
        if (ort < 10)
            ort += 10;
    } else {
        if (ort > 9)
            ort -= 10;
        // After the 10 is gone only 0 and 1 are valid places; a stored 14, for example, would
        // leave 4 and is set to 0.
        if (ort < 0 || ort > 1)
            ort = 0;
    }
    {
        const QSignalBlocker stumm(a.Stopcheck);
        a.Stopcheck->setChecked(!verborgen);
    }
    a.Zahlengruppe->setVisible(!verborgen && a.sicht->isChecked());
    a.Striche->setVisible(verborgen && a.sicht->isChecked());
    // "skaliert" of the graph window is off exactly when both number sets are hidden.
    if (Graphik && Graphik->CB4)
        Graphik->CB4->setChecked(!(Achsen[0].Stop->isChecked() && Achsen[1].Stop->isChecked()));
    ZeigeZwillingeImGrafikfenster();
    AchsenNeuzeichnen();
}

// The tick mark switch goes into Art of the caption record (1 or 2). Art of the number record (3
// or 4) holds the spacing, so the two must not be mixed up.
void TBeschriftungDlg::StricheCheckClick(bool y)
{
    Achsenbeschriftungen[Titelrecord(y)].Art = Achsen[y ? 1 : 0].Striche->isChecked() ? 1 : 0;
    ZeigeZwillingeImGrafikfenster();
    AchsenNeuzeichnen();
}

// --- places ---

void TBeschriftungDlg::TitelortClick(bool y, int ort, QObject *)
{
    TBeschrift &titel = Achsenbeschriftungen[Titelrecord(y)];
    TReserve &besonders = Achsenreserve[y ? 14 : 13];
    if (ort == 2) {
        // Centred below the drawing resp. upright at the left edge, in bold.
        besonders.Art = Achsen[y ? 1 : 0].Titelort[2]->isChecked() ? 1 : 0;
        // Adds bold and keeps the other style bits. The side in Titelort is not touched, as the
        // refill gives this place priority over it.
        titel.Schrift.style = TFontStyles(titel.Schrift.style | fsBold);
        ZeigeZwillingeImGrafikfenster();
        if (Graphik)
            Graphik->GraphikResize();
        return;
    }
    Titelort(y) = ort;
    besonders.Art = 0;
    // Clears the whole style, so the bold of the third place goes, together with any other style
    // bit of the caption.
    titel.Schrift.style = 0;
    ZeigeZwillingeImGrafikfenster();
    AchsenNeuzeichnen();
}

// Keeps the 10 while the numbers are hidden: choosing the second place then stores 11, and
// StopClick later turns it into 1.
void TBeschriftungDlg::ZahlenortClick(bool y, int ort)
{
    Zahlenort(y) = Achsen[y ? 1 : 0].Stop->isChecked() ? 10 + ort : ort;
    ZeigeZwillingeImGrafikfenster();
    AchsenNeuzeichnen();
}

// --- fonts and options ---

void TBeschriftungDlg::AchsenGroesseChange(int e)
{
    const bool y = e == 2 || e == 4;
    QComboBox *liste = e <= 2 ? Achsen[y ? 1 : 0].TitelGroesse : Achsen[y ? 1 : 0].ZahlenGroesse;
    const int k = liste->currentIndex();
    // Position 0, positions from 16 on and -1 for no selection leave the stored size as it is; the
    // graph is redrawn all the same.
    if (k >= 1 && k < 16)
        Achsenbeschriftungen[e].Schrift.size = GroesseDesListenIndex(k);
    if (Graphik)
        Graphik->GraphikResize();
}

// e is the record 1..4: up to 2 the caption's box is read, above that the box of the numbers, and
// the even records belong to y.
void TBeschriftungDlg::AchsenHGClick(int e)
{
    const bool y = e == 2 || e == 4;
    const TAchsenhaelfte &a = Achsen[y ? 1 : 0];
    Achsenbeschriftungen[e].vorne = (e <= 2 ? a.TitelHG : a.ZahlenHG)->isChecked();
    if (Graphik)
        Graphik->GraphikResize();
}

// An axis's zero box: stores whether that axis's numbers show the zero and redraws the graph.
void TBeschriftungDlg::Zeige0Click(int e)
{
    Achsenbeschriftungen[e].Rahmen = Achsen[e == 4 ? 1 : 0].Zeige0->isChecked() ? 1 : 0;
    if (Graphik)
        Graphik->GraphikResize();
}

// art is the position of the radio button, 0 to 4, and goes unchanged into the number record. The
// refill then shows the buttons as the record has them.
void TBeschriftungDlg::AbstandClick(bool y, int art)
{
    Achsenbeschriftungen[Zahlenrecord(y)].Art = art;
    zeigeBeschr(this);
    if (Graphik)
        Graphik->GraphikResize();
}

// The dialog works directly on the record's font, and the refill then takes the controls from the
// record again. After a cancel the font is unchanged, yet refill and redraw still run.
void TBeschriftungDlg::AchsenFarbeClick(int e)
{
    WaehleSchriftfarbe(this, Achsenbeschriftungen[e].Schrift);
    zeigeBeschr(this);
    update();
    if (Graphik)
        Graphik->GraphikResize();
}

void TBeschriftungDlg::AchsenSchriftClick(int e)
{
    WaehleSchrift(this, Achsenbeschriftungen[e].Schrift);
    // The refill brings the size list in line with the size that the font dialog has left in the
    // record.
    zeigeBeschr(this);
    update();
    if (Graphik)
        Graphik->GraphikResize();
}

// --- caption texts ---

void TBeschriftungDlg::TitelChange(bool y)
{
    // The caption records carry the texts the axis painter writes.
    const QString text = Achsen[y ? 1 : 0].Titel->text();
    // The record is written before the edit of the same name in the graph window, so whatever
    // reacts to that edit's change already finds the new text.
    Achsenbeschriftungen[Titelrecord(y)].Text = text;
    if (Graphik)
        if (auto *edit = GibElement<QLineEdit>(Graphik, QLatin1String(y ? "Edit2" : "Edit1")))
            edit->setText(text);
    AchsenNeuzeichnen();
}

// --- units ---

void TBeschriftungDlg::EditChange(QObject *)
{
    // Classifies the text with the current decimal separator and colours the edit. The unit is not
    // stored here: an accepted text is passed to the x unit dialog's edit, and only while its
    // einxmode is set. A rejected text stops here.
    const bool gut = KlassifiziereXEinheit(Edit->text(), DecimalSeparator()).has_value();
    SetzeHintergrund(Edit, gut ? kHellgruen : kRosa);
    if (gut && GibEinheitXDlg().einxmode)
        GibEinheitXDlg().Edit->setText(Edit->text());
}

// Works as EditChange does, but with the y classifier and the y unit dialog, which has its own
// switch einymode.
void TBeschriftungDlg::EdityChange(QObject *)
{
    const bool gut = KlassifiziereYEinheit(Edity->text(), DecimalSeparator()).has_value();
    SetzeHintergrund(Edity, gut ? kHellgruen : kRosa);
    if (gut && GibEinheitYDlg().einymode)
        GibEinheitYDlg().Edit->setText(Edity->text());
}

// The y unit dialog does the work. Its box is set first and its handler then called, so that the
// handler finds the new state.
void TBeschriftungDlg::CheckBoxyClick(QObject *)
{
    TEinheitYDlg &dlg = GibEinheitYDlg();
    dlg.CheckBoxy->setChecked(CheckBoxy->isChecked());
    dlg.CheckBoxyClick(dlg.CheckBoxy);
}

// --- logarithmic axes ---

void TBeschriftungDlg::cblogMouseUp(bool y)
{
    if (!Graphik)
        return;
    // The numbering runs crosswise: Log1 belongs to y and Log2 to x.
    QToolButton *schalter = y ? Graphik->Log1 : Graphik->Log2;
    schalter->setChecked(Achsen[y ? 1 : 0].cblog->isChecked());
    // The switch refuses log axes while a row of another kind exists and raises both buttons.
    Graphik->Log0Click(schalter);
    // Reads the switches back from the document, so if Log0Click has refused the logarithmic axis,
    // the box loses its tick again and the panels stay hidden.
    ZeigeLogPanels();
}

// Passes the start exponent through the graph window's edit for the same axis, Edit11 for y and
// Edit14 for x, and lets that window's handler do the work. Without a graph window nothing
// happens.
void TBeschriftungDlg::StartexponentChange(bool y)
{
    if (!Graphik)
        return;
    QLineEdit *eigen = Achsen[y ? 1 : 0].Startexponent;
    QLineEdit *zwilling = y ? Graphik->Edit11 : Graphik->Edit14;
    {
        // Keeps setText from raising the twin's change signal, as the handler is called explicitly
        // just below and would otherwise run twice if connected to it.
        const QSignalBlocker stumm(zwilling);
        zwilling->setText(eigen->text());
    }
    if (y)
        Graphik->Edit11Change(eigen);
    else
        Graphik->Edit14Change(eigen);
    // Copied last, so the edit and the log panel around it take the background the twin has after
    // its handler ran.
    SetzeHintergrund(eigen, GibHintergrund(zwilling));
    SetzeHintergrund(eigen->parentWidget(), GibHintergrund(zwilling));
}

// Carries the chosen position over to the graph window's list, ComboBox12 for y and ComboBox13 for
// x. Setting the index from code raises no activated signal, hence the explicit call of the
// handler.
void TBeschriftungDlg::DekadeChange(bool y)
{
    if (!Graphik)
        return;
    const int i = Achsen[y ? 1 : 0].Dekade->currentIndex();
    QComboBox *combo = y ? Graphik->ComboBox12 : Graphik->ComboBox13;
    combo->setCurrentIndex(i);
    if (y)
        Graphik->ComboBox12Change(combo);
    else
        Graphik->ComboBox13Change(combo);
}

// Both axes share one notation, so the other half's list is set to the same position before the
// value goes into Achsenreserve[16].m.
void TBeschriftungDlg::SchriftStyleChange(bool y)
{
    const int i = Achsen[y ? 1 : 0].SchriftStyle->currentIndex();
    {
        const QSignalBlocker stumm(Achsen[y ? 0 : 1].SchriftStyle);
        Achsen[y ? 0 : 1].SchriftStyle->setCurrentIndex(i);
    }
    Achsenreserve[16].m = i;
    if (Graphik)
        Graphik->GraphikResize();
}

// The margin is one setting for the drawing: the other half's box, the record and the graph
// window's box all take the new state. The handlers here hang on clicked, so setting the other
// half's box does not call this method again.
void TBeschriftungDlg::LinksRandClick(bool y)
{
    const bool an = Achsen[y ? 1 : 0].LinksRand->isChecked();
    Achsen[y ? 0 : 1].LinksRand->setChecked(an);
    Achsenreserve[16].c = an;
    if (Graphik) {
        if (Graphik->CheckBoxLinksRand)
            Graphik->CheckBoxLinksRand->setChecked(an);
        Graphik->GraphikResize();
    }
}

// Changes the texts only; no value is converted. The labels are found by the object names given in
// BaueAchsenseite: Label7 and Label9 in the x half, Label8 and Label10 in the y half.
void TBeschriftungDlg::SchreibeLaengeneinheit(bool zoll)
{
    const QString u = zoll ? QStringLiteral("in") : QStringLiteral("cm");
    const QString je = Sprachtext(zoll ? 1123 : 1122);
    for (const char *name : {"Label7", "Label8"})
        if (auto *label = GibElement<QLabel>(this, QLatin1String(name)))
            label->setText(je);
    for (const char *name : {"Label9", "Label10"})
        if (auto *label = GibElement<QLabel>(this, QLatin1String(name)))
            label->setText(u);
    for (TAchsenhaelfte &a : Achsen) {
        // The number 2 stays and only the unit after it changes, so the caption ends in "2cm" or
        // "2in".
        a.LinksRand->setText(Sprachtext(2114) + QStringLiteral(" 2") + u);
        a.Dekade->setToolTip(Sprachtext(2094));
        a.Dekade->setStatusTip(zoll ? QStringLiteral("(in)") : QStringLiteral("in cm"));
    }
}
