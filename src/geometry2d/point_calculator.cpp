/*
 * Runs the dialog that computes one point of Punkte, either from the current function at a
 * parameter value or by converting between Cartesian and polar coordinates. zeigePunktRech loads
 * the record Punkte[nr], so nr must be set before it; afterwards textChanged signals drive the
 * work. Because the handlers write into each other's edits, shared flags break the loops: machwas
 * is off while the record is loaded, machkartes marks Cartesian edits written by the program,
 * machpolar marks polar ones, and change5 and change9 keep the two angle edits from answering each
 * other. Results go into the record as text, and Auffrischen refreshes the points dialog.
 */
#include "geometry2d/point_calculator.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/points_dialog.h"
#include "platform/core/number_text.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/program_start.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/main_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>
#include <numbers>

// Set by the constructor and cleared by the destructor, so it has to be tested for null before
// use.
TPunktrech *Punktrech = nullptr;

// A variable holding a function, so the way the dialog is shown can be exchanged. The default
// blocks in exec until the dialog is closed.
std::function<void(QDialog *)> ZeigePunktrechner = [](QDialog *d) { d->exec(); };

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Every value the calculator writes: fixed point, 4 decimals, the current separator.
QString Zahl(long double wert)
{
    return FloatToTextFixed(wert, 10, 4);
}

// A flag set for the time of a handler and given back its earlier value afterwards, so a
// handler that runs inside another leaves the outer one's flags as it found them.
class TGesetzt
{
public:
    // vorher_ takes the old value in the initialiser list, before the body overwrites the flag.
    TGesetzt(bool &flagge, bool wert) : flagge_(flagge), vorher_(flagge) { flagge_ = wert; }
    // Restoring in the destructor covers the early returns too, which Polar has several of.
    ~TGesetzt() { flagge_ = vorher_; }
    // A copy would write the old value back a second time, possibly after another guard had
    // changed the flag.
    TGesetzt(const TGesetzt &) = delete;
    TGesetzt &operator=(const TGesetzt &) = delete;

private:
    // Held by reference, so the flag must outlive the guard; here the flags are members of the
    // dialog and the guards are locals of its methods.
    bool &flagge_;
    bool vorher_;
};

// The separator of the other language replaced in an edit that the user or the program
// changed; the caret goes to the end when something was replaced.
void Trennzeichen(QLineEdit *edit)
{
    // The edit is written only when the text differs. That lets the caret stay where the user
    // types, and a handler started by the write finds nothing more to replace.
    const QString text = ErsetzeFremdenTrenner(edit->text(), TTrennerErsatz::Alle);
    if (text != edit->text()) {
        SchreibeEdit(edit, text);
        edit->end(false);
    }
}

// Reads a coordinate as a number and gives an empty optional when TextToFloat cannot. Callers use
// that to tell a convertible coordinate from some other text.
std::optional<long double> Klartext(const QString &text)
{
    return TextToFloat(text);
}

// Builds a group box title: the entry of the text table with one blank on either side.
QString Leer(int eintrag)
{
    return QLatin1Char(' ') + Sprachtext(eintrag) + QLatin1Char(' ');
}

// Lets the points dialog show the changed record; without that dialog nothing happens.
void Auffrischen()
{
    if (PunkteDlg)
        PunkteDlg->zeigePunk();
}

} // namespace

TPunktrech::TPunktrech(QWidget *parent) : QDialog(parent)
{
    Punktrech = this;
    setObjectName(QStringLiteral("Punktrech"));
    setWindowTitle(QStringLiteral("Punktrechner"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setFixedSize(420, 250);
    setModal(true);

    // The curve page is inserted first and so is the left tab, although it is TabSheet2.
    // beschrifte finds the tabs with indexOf and does not depend on this order.
    PageControl1 = NeuesElement<QTabWidget>(this, "PageControl1", QRect(4, 4, 412, 200));
    TabSheet2 = NeueReiterseite(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Punkt auf Kurve"));
    TabSheet1 = NeueReiterseite(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Kartesische und Polarkoordinaten"));

    // Page "Punkt auf Kurve".
    QWidget *s = TabSheet2;
    Label10 = NeuesElement<QLabel>(s, "Label10", QRect(6, 4, 28, 18), QStringLiteral("1."));
    Label12 = NeuesElement<QLabel>(s, "Label12", QRect(34, 4, 370, 18), QStringLiteral("f"));
    Label13 = NeuesElement<QLabel>(s, "Label13", QRect(34, 22, 370, 18), QStringLiteral("f"));
    GroupBox3 = NeuesElement<QGroupBox>(s, "GroupBox3", QRect(4, 42, 250, 78));
    GroupBox3->setTitle(QStringLiteral(" Variable "));
    wphi = NeuesElement<QRadioButton>(GroupBox3, "wphi", QRect(6, 18, 40, 20), QStringLiteral("φ"));
    walpha = NeuesElement<QRadioButton>(GroupBox3, "walpha", QRect(6, 38, 40, 20), QStringLiteral("α"));
    wphi->setChecked(true);
    // The group makes the two units exclusive and supplies the one signal for both. wphi is
    // checked before the signal is connected, so building the dialog does not start wphiClick.
    auto *winkel = new QButtonGroup(this);
    winkel->addButton(wphi);
    winkel->addButton(walpha);
    Label9 = NeuesElement<QLabel>(GroupBox3, "Label9", QRect(48, 28, 40, 18), QStringLiteral("x ="));
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit7 = NeuesElement<QLineEdit>(GroupBox3, "Edit7", QRect(92, 25, 130, 24));
    FaerbeKoordinate(Edit7, false);
    Label16 = NeuesElement<QLabel>(GroupBox3, "Label16", QRect(226, 28, 12, 18), QStringLiteral("°"));
    Label16->hide();
    Label17 = NeuesElement<QLabel>(GroupBox3, "Label17", QRect(48, 54, 160, 18), QStringLiteral("(Bruch, Pi, Term)"));
    GroupBox4 = NeuesElement<QGroupBox>(s, "GroupBox4", QRect(258, 42, 146, 78));
    GroupBox4->setTitle(QStringLiteral(" Scharparameter "));
    Label11 = NeuesElement<QLabel>(GroupBox4, "Label11", QRect(6, 20, 130, 18), QStringLiteral("a ="));
    Edit6 = NeuesElement<QLineEdit>(GroupBox4, "Edit6", QRect(6, 42, 130, 24), QStringLiteral("0"));
    FaerbeKoordinate(Edit6, true);
    Label15 = NeuesElement<QLabel>(s, "Label15", QRect(6, 128, 48, 18), QStringLiteral("Punkt:"));
    Edit8 = NeuesElement<QLineEdit>(s, "Edit8", QRect(56, 125, 60, 24));
    Label14 = NeuesElement<QLabel>(s, "Label14", QRect(122, 128, 280, 18), QStringLiteral("(|)"));
    QFont fett = Label14->font();
    fett.setBold(true);
    Label14->setFont(fett);
    Label4 = NeuesElement<QLabel>(s, "Label4", QRect(122, 146, 280, 18), QStringLiteral("r ="));

    // Page "Kartesische und Polarkoordinaten".
    s = TabSheet1;
    GroupBox1 = NeuesElement<QGroupBox>(s, "GroupBox1", QRect(4, 4, 400, 58));
    GroupBox1->setTitle(QStringLiteral(" Kartesische Koordinaten "));
    Edit3 = NeuesElement<QLineEdit>(GroupBox1, "Edit3", QRect(8, 24, 60, 24));
    // Places the fixed signs between the edits. They get no object name and beschrifte does not
    // touch them, so they stay the same in each language.
    auto zeichen = [](QWidget *eltern, const char *text, int x, int y) {
        auto *l = new QLabel(QString::fromUtf8(text), eltern);
        l->setGeometry(x, y, 30, 18);
    };
    zeichen(GroupBox1, "(", 72, 27);
    Edit1 = NeuesElement<QLineEdit>(GroupBox1, "Edit1", QRect(80, 24, 130, 24));
    zeichen(GroupBox1, "|", 214, 27);
    Edit2 = NeuesElement<QLineEdit>(GroupBox1, "Edit2", QRect(222, 24, 130, 24));
    zeichen(GroupBox1, ")", 356, 27);
    GroupBox2 = NeuesElement<QGroupBox>(s, "GroupBox2", QRect(4, 66, 400, 92));
    GroupBox2->setTitle(QStringLiteral(" Polarkoordinaten "));
    zeichen(GroupBox2, "r =", 8, 27);
    Edit4 = NeuesElement<QLineEdit>(GroupBox2, "Edit4", QRect(40, 24, 130, 24));
    zeichen(GroupBox2, "φ =", 190, 27);
    Edit5 = NeuesElement<QLineEdit>(GroupBox2, "Edit5", QRect(222, 24, 130, 24));
    zeichen(GroupBox2, "α =", 8, 57);
    Edit9 = NeuesElement<QLineEdit>(GroupBox2, "Edit9", QRect(40, 54, 130, 24));
    zeichen(GroupBox2, "°", 174, 57);

    TrackBar2 = NeuesElement<QSlider>(this, "TrackBar2", QRect(8, 214, 150, 24));
    RichteTransparenzreglerEin(TrackBar2);
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(308, 210, 104, 30), QStringLiteral("Schließen"));
    OKBtn->setDefault(true);

    // Every edit reacts to every change of its text, typed or written: the flags decide
    // which change converts what.
    connect(Edit7, &QLineEdit::textChanged, this, [this] { Edit7Change(Edit7); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit7Change(Edit6); });
    // A switch toggles two buttons, one off and one on. Reacting only to the one going on runs
    // wphiClick once per switch.
    connect(winkel, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool an) {
        if (an)
            wphiClick();
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    connect(Edit9, &QLineEdit::textChanged, this, [this] { Edit9Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(Edit3); });
    connect(Edit8, &QLineEdit::textChanged, this, [this] { Edit3Change(Edit8); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });

    RichteDialoghinweiseEin(this);
    // The routine goes through the global pointer instead of capturing this, so it never holds on
    // to a deleted dialog.
    SetzeLabelRoutine(QStringLiteral("TPunktrech.beschrifte"), [](QWidget *) {
        if (Punktrech)
            Punktrech->beschrifte();
    });
}

TPunktrech::~TPunktrech()
{
    // Only the dialog that the global pointer names may clear it and the label routine; if a later
    // instance has taken over, both belong to that one.
    if (Punktrech == this) {
        Punktrech = nullptr;
        SetzeLabelRoutine(QStringLiteral("TPunktrech.beschrifte"), {});
    }
}

void TPunktrech::beschrifte()
{
    setWindowTitle(Sprachtext(1790));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), Sprachtext(1791));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), Sprachtext(1792));
    GroupBox1->setTitle(QLatin1Char(' ') + Sprachtext(1027) + QLatin1Char(' ') + Sprachtext(510)
                        + QLatin1Char(' '));
    GroupBox2->setTitle(Leer(1063));
    Label15->setText(Sprachtext(512) + QLatin1Char(':'));
    GroupBox4->setTitle(Leer(341));
    // The same choice of title as in zeigePunktRech, so a relabelling while the dialog is open
    // keeps the title that fits the kind of function. Change both places together.
    const int gruppe = parameterf == 1 ? 666 : parameterf == 2 ? 602 : 601;
    GroupBox3->setTitle(Leer(gruppe));
    wphi->setToolTip(Sprachtext(719));
    walpha->setToolTip(Sprachtext(720));
    Label17->setText(Sprachtext(1534));
    OKBtn->setText(Sprachtext(336));
    // The hints of the calculator buttons in the points dialog are set here as well; its rows
    // count from 1 to 10.
    if (PunkteDlg)
        for (int r = 1; r <= 10; ++r)
            SetzeHinweisText(PunkteDlg->Zeilen[r].rechner,
                             Sprachtext(1790) + QLatin1Char('|') + Sprachtext(1792) + QStringLiteral(" / ")
                                 + Sprachtext(1791));
}

void TPunktrech::zeigePunktRech()
{
    // Off while the edits are filled: their handlers still run on each setText, but must not take
    // the half loaded values for input and store them.
    machwas = false;
    const TPunkte &p = Punkte[nr];
    for (QLineEdit *e : {Edit3, Edit8}) {
        QFont f = e->font();
        f.setFamily(p.SchriftReserv.name);
        f.setBold(p.SchriftReserv.style & fsBold);
        f.setItalic(p.SchriftReserv.style & fsItalic);
        e->setFont(f);
        SetzeSchriftfarbe(e, p.Farbe);
    }
    // Copies, not references: setting the name edits runs Edit3Change, which writes to the record
    // and refreshes the points dialog while x and y are still to be shown.
    const QString name = p.Text, x = p.xStr, y = p.yStr;
    Edit3->setText(name);
    Edit8->setText(name);
    Edit1->setText(x);
    Edit2->setText(y);
    FaerbeKoordinate(Edit1, Klartext(x).has_value());
    FaerbeKoordinate(Edit2, Klartext(y).has_value());
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, Label14})
        SetzeSchriftfarbe(w, p.Farbe);
    // Called directly because Kartesisch skips the conversion while machwas is off.
    ZeigePolar();

    machwas = true;
    // parameterf steers Edit7Change: 1 polar curve, 2 parametric curve with x from the first and y
    // from the second function, 5 fixed parameters, 0 the remaining kinds.
    parameterf = 0;
    TFunktion *f = AktuelleFunktion;
    const int art = GibFunktionsart(Funktionsnummer);
    const bool schar = f && f->GibZustand() == QLatin1String(" Funktionenschar ");
    Label10->setText(QString::number(Funktionsnummer) + QStringLiteral(".  "));
    Label12->setText(f ? f->GibGleichung() : QString());
    for (QWidget *w : std::initializer_list<QWidget *>{Label12, Label14, Label15, GroupBox3})
        w->show();
    if (art == faParameterPi || art == faParameter) {
        Label13->setText(Zweitfunktion ? Zweitfunktion->GibGleichung() : QString());
        Label13->show();
        parameterf = 2;
    } else {
        Label13->hide();
        parameterf = art == faPolar ? 1 : art == faFesteParameter ? 5 : 0;
    }
    // With fixed parameters the box stays hidden, since Edit7Change then takes the value from the
    // function and not from Edit6.
    GroupBox4->setVisible(schar && art != faFesteParameter);
    GroupBox3->setTitle(Leer(parameterf == 1 ? 666 : parameterf == 2 ? 602 : 601));
    Label11->setText((f ? f->GibParameter() : QString()) + QStringLiteral(" ="));
    Label9->setText((f ? f->GibVariable() : QString()) + QStringLiteral(" ="));
    const bool polar = parameterf == 1;
    Label4->setVisible(polar);
    wphi->setVisible(polar);
    walpha->setVisible(polar);
    // For a polar curve the two radio buttons name the variable, so the label keeps only the
    // equals sign. Otherwise the choice falls back to radians, and no degree sign is left over
    // from an earlier polar curve.
    if (polar)
        Label9->setText(QStringLiteral("  ="));
    else
        wphi->setChecked(true);
    // Brought in line with the button shown, so that the next wphiClick compares against the right
    // unit.
    gradVorher_ = walpha->isChecked();
    Label16->setVisible(walpha->isChecked());
    {
        // machwas is already on here, so with live signals the reset of either edit would run
        // Edit7Change and might store a curve point halfway through.
        const QSignalBlocker s1(Edit7), s2(Edit6);
        Edit7->setText(QString());
        Edit6->setText(QStringLiteral("0"));
    }
    FaerbeKoordinate(Edit6, true);
    // One run after both edits are reset replaces the blocked signals and brings colour and result
    // labels up to date.
    Edit7Change(Edit7);
}

// The parameter edit: computes the point of the current function at that value.
void TPunktrech::Edit7Change(QObject *Sender)
{
    // Only the edit that changed is corrected and coloured, but the point is computed from Edit7
    // and Edit6 together, whichever of them sent the signal.
    if (auto *edit = qobject_cast<QLineEdit *>(Sender)) {
        Trennzeichen(edit);
        const bool lesbar = LiesTerm(edit->text()).has_value();
        FaerbeKoordinate(edit, lesbar);
        if (!lesbar)
            Label4->setText(QStringLiteral("r ="));
    }
    auto ohneErgebnis = [this] {
        Label14->setText(QStringLiteral("(|)"));
        Label4->setText(QStringLiteral("r ="));
    };
    TFunktion *f = AktuelleFunktion;
    const QString werttext = Edit7->text();
    // Remembers whether the text is a number as it stands or a term that has to be evaluated; the
    // default case below chooses the x text by it.
    const bool exakt = LiesZahl(werttext).has_value();
    const std::optional<double> wert = LiesTerm(werttext);
    // Without a function or a readable value the labels are emptied and the stored point keeps its
    // coordinates.
    if (!f || !wert) {
        ohneErgebnis();
        return;
    }
    long double v = *wert;
    // The function is evaluated in radians, so 60 entered with walpha checked becomes 1.0472. For
    // the other kinds the unit does not matter.
    if (parameterf == 1 && walpha->isChecked())
        v = v * kPi / 180;
    // Slot 0 carries the variable, slot 1 the family parameter, and slots 2 to 10 the values the
    // function already holds, so that evaluating here does not alter them.
    FELD werte{};
    werte[0] = v;
    if (parameterf == 5) {
        werte[1] = f->GibVakut(1);
    } else {
        const std::optional<double> p1 = LiesTerm(Edit6->text());
        if (!p1) {
            ohneErgebnis();
            return;
        }
        werte[1] = *p1;
    }
    for (int i = 2; i <= 10; ++i)
        werte[std::size_t(i)] = f->GibVakut(i);
    f->SetzeWertDerVariablen(werte);
    // Emptied before the checks, so each return below leaves no result of an earlier value on
    // show.
    ohneErgebnis();
    if (!f->GibErgebnisDefiniert())
        return;
    switch (parameterf) {
    case 2: {
        if (!Zweitfunktion || !Form1 || !Form1->Edit1p)
            return;
        // The second equation is taken afresh from the main window's edit before it is evaluated,
        // and both functions get the same values, so x and y belong to one parameter.
        Zweitfunktion->SetzeGleichung(Form1->Edit1p->text());
        Zweitfunktion->SetzeWertDerVariablen(werte);
        if (!Zweitfunktion->GibErgebnisDefiniert() || !Zweitfunktion->GibGleichungOK())
            return;
        const QString x = Zahl(f->GibErgebnis()), y = Zahl(Zweitfunktion->GibErgebnis());
        Label14->setText(QLatin1Char('(') + x + QLatin1Char('|') + y + QLatin1Char(')'));
        SchreibeErgebnis(x, y);
        break;
    }
    case 1: {
        const long double r = f->GibErgebnis();
        Label4->setText(QStringLiteral("r = ") + Zahl(r));
        // Example: r = 2 at 60 degrees gives x = 1.0000 and y = 1.7321.
        const QString x = Zahl(r * std::cos(v)), y = Zahl(r * std::sin(v));
        Label14->setText(QLatin1Char('(') + x + QLatin1Char('|') + y + QLatin1Char(')'));
        SchreibeErgebnis(x, y);
        break;
    }
    default: {
        const QString y = Zahl(f->GibErgebnis());
        // A typed number is kept as x exactly as written, with all its digits; the value of a term
        // is written with 4 decimals, a third as 0.3333.
        if (exakt) {
            Label14->setText(QStringLiteral(" (") + werttext + QLatin1Char('|') + y + QLatin1Char(')'));
            SchreibeErgebnis(werttext, y);
        } else {
            const QString x = Zahl(v);
            Label14->setText(QLatin1Char('(') + x + QLatin1Char('|') + y + QLatin1Char(')'));
            SchreibeErgebnis(x, y);
        }
    }
    }
}

void TPunktrech::SchreibeErgebnis(const QString &x, const QString &y)
{
    // Nothing is stored while a record is being loaded.
    if (!machwas)
        return;
    Punkte[nr].xStr = x;
    Punkte[nr].yStr = y;
    {
        // With machkartes set, Kartesisch neither stores nor converts. Otherwise the new x would
        // be converted together with the old text of y still in its edit.
        TGesetzt kartes(machkartes, true);
        Edit1->setText(x);
        Edit2->setText(y);
    }
    {
        // Stores x once more and shows the point in polar form without converting back.
        TGesetzt kartes(machkartes, false);
        TGesetzt polar(machpolar, true);
        // Called directly, since setText sends no signal when the text stays the same. One call is
        // enough for both coordinates because ZeigePolar reads x and y from the record.
        Edit1Change();
    }
    Auffrischen();
}

void TPunktrech::wphiClick()
{
    const bool grad = walpha->isChecked();
    Label16->setVisible(grad);
    // The value is converted only on a real change of unit. Without the comparison a repeated call
    // would convert a number that is already in the new unit.
    const bool gewechselt = grad != gradVorher_;
    gradVorher_ = grad;
    if (!gewechselt || parameterf != 1 || Edit7->text().isEmpty())
        return;
    const std::optional<double> wert = LiesTerm(Edit7->text());
    // Runs the curve handler with the converted value.
    Edit7->setText(wert ? Zahl(grad ? *wert * 180 / kPi : *wert * kPi / 180) : QString());
}

void TPunktrech::ZeigePolar()
{
    // Works from the record, not from the edits, so the coordinates must be stored before the
    // call. Callers also have machpolar set or machwas off, or writing the polar edits would
    // convert back and round the point.
    const std::optional<long double> x = Klartext(Punkte[nr].xStr), y = Klartext(Punkte[nr].yStr);
    if (!x || !y) {
        for (QLineEdit *e : {Edit4, Edit5, Edit9})
            e->setText(QString());
        return;
    }
    const long double r = std::hypot(*x, *y);
    // atan2 finds the quadrant and gives angles from -π to π: the point (-1|1) yields r = 1.4142,
    // φ = 2.3562 and α = 135.0000. The origin gets 0 explicitly, since a negative zero in x would
    // make atan2 return π.
    const long double phi = r == 0 ? 0 : std::atan2(*y, *x);
    Edit4->setText(Zahl(r));
    Edit5->setText(Zahl(phi));
    Edit9->setText(Zahl(phi * 180 / kPi));
}

// Common part of both Cartesian edits; x selects the coordinate to store. The text goes into the
// record as it stands in the edit, readable or not, and ZeigePolar empties the polar edits if it
// is no number.
void TPunktrech::Kartesisch(QLineEdit *edit, bool x)
{
    NimmZahlAn(edit);
    TGesetzt polar(machpolar, true);
    if (machwas && !machkartes) {
        (x ? Punkte[nr].xStr : Punkte[nr].yStr) = edit->text();
        Auffrischen();
        ZeigePolar();
    }
}

// The x edit: takes the cartesian coordinate and updates the polar ones.
void TPunktrech::Edit1Change()
{
    Kartesisch(Edit1, true);
}

// The y edit: takes the cartesian coordinate and updates the polar ones.
void TPunktrech::Edit2Change()
{
    Kartesisch(Edit2, false);
}

// welche: 0 r, 1 phi (radians), 2 alpha (degrees).
void TPunktrech::Polar(QLineEdit *edit, int welche)
{
    Trennzeichen(edit);
    // φ may be a term, while r and α must be plain numbers.
    const bool lesbar = welche == 1 ? LiesTerm(edit->text()).has_value() : Klartext(edit->text()).has_value();
    FaerbeKoordinate(edit, lesbar);
    // The flag is off when the other angle's handler has just written this edit. The colour is
    // updated, but converting back would replace the text the user is typing with a rounded one.
    if ((welche == 1 && !change5) || (welche == 2 && !change9))
        return;
    // Stays set to the end of the method, so the Cartesian edits written below do not store
    // themselves and do not trigger ZeigePolar.
    TGesetzt kartes(machkartes, true);
    if (!machwas || machpolar)
        return;
    // Empties the Cartesian display only: with machkartes set the record keeps its last
    // coordinates until the polar input is readable again.
    const auto scheitern = [this] {
        for (QLineEdit *e : {Edit1, Edit2, Edit9})
            e->setText(QString());
    };
    const std::optional<long double> r = Klartext(Edit4->text());
    if (!r) {
        scheitern();
        return;
    }
    long double phi = 0;
    if (welche == 2) {
        const std::optional<long double> alpha = Klartext(Edit9->text());
        if (!alpha) {
            scheitern();
            return;
        }
        // Example: r = 2 and α = 30 show φ = 0.5236 and give the point (1.7321|1.0000). The
        // unrounded angle is used for the point, not the text written to Edit5.
        phi = *alpha * kPi / 180;
        TGesetzt c5(change5, false), c9(change9, false);
        Edit5->setText(Zahl(phi));
    } else {
        const std::optional<double> gelesen = LiesTerm(Edit5->text());
        if (!gelesen) {
            scheitern();
            return;
        }
        phi = *gelesen;
        if (welche == 1) {
            TGesetzt c5(change5, false), c9(change9, false);
            Edit9->setText(Zahl(phi * 180 / kPi));
        } else {
            // change9 is set: the degree handler runs inside and writes phi back in the
            // number format.
            Edit9->setText(Zahl(phi * 180 / kPi));
        }
    }
    // Computed from the r and phi read above. If the degree handler ran in between and wrote a
    // point from the rounded angle, these lines replace it.
    const QString x = Zahl(*r * std::cos(phi)), y = Zahl(*r * std::sin(phi));
    Edit1->setText(x);
    Edit2->setText(y);
    // Stored explicitly, because machkartes keeps the Cartesian handlers from doing it.
    Punkte[nr].xStr = x;
    Punkte[nr].yStr = y;
    Auffrischen();
}

// The r edit: takes the polar radius and updates the cartesian coordinates.
void TPunktrech::Edit4Change()
{
    Polar(Edit4, 0);
}

// The phi edit (radians): takes the polar angle and updates the cartesian coordinates.
void TPunktrech::Edit5Change()
{
    Polar(Edit5, 1);
}

// The alpha edit (degrees): takes the polar angle and updates the cartesian coordinates.
void TPunktrech::Edit9Change()
{
    Polar(Edit9, 2);
}

// Either name edit: renames the point and keeps the other name edit in step.
void TPunktrech::Edit3Change(QObject *Sender)
{
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit)
        return;
    const QString text = edit->text();
    // An empty edit does not erase the name: the record keeps the last one while the user retypes
    // it.
    if (!text.isEmpty())
        Punkte[nr].Text = text;
    Auffrischen();
    QLineEdit *anderes = edit == Edit3 ? Edit8 : Edit3;
    // Runs this handler again for the other edit. There both texts agree, so the exchange ends
    // after one step.
    if (anderes->text() != text)
        anderes->setText(text);
}

// The calculator's transparency, which the point dialog follows.
void TPunktrech::TrackBar2Change()
{
    SetzeTransparenz(this, TrackBar2->value());
    if (PunkteDlg)
        PunkteDlg->TrackBar2->setValue(TrackBar2->value());
}

void TPunktrech::OKBtnClick()
{
    // Hiding the dialog also ends the exec that shows it by default.
    close();
    if (PunkteDlg)
        PunkteDlg->OKBtn->setEnabled(true);
}

void TPunktrech::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (WineModus)
        SetzeVordergrund(this, true);
}

void TPunktrech::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Repeated here because the window can be closed without OKBtn, by Escape or its title bar,
    // and the points dialog's button must become usable again then too.
    if (PunkteDlg)
        PunkteDlg->OKBtn->setEnabled(true);
}
