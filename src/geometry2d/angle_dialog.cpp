/*
 * Describes an angle by a vertex S (row 1), a point T on the first ray (row 2) and a point U on
 * the second (row 3), and keeps these points in step with two angles, each shown in degrees and
 * radians. A typed text sets a flag before its handler runs; the handler then computes the
 * dependent values and writes them with SchreibeText, which calls their handlers in turn. Without
 * a flag most handlers merely store, and that ends the mutual updates. The record's Punkt[12]
 * holds the first ray's direction, Punkt[11] the angle between the rays.
 */
#include "geometry2d/angle_dialog.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "formula/trigonometry.h"
#include "functions/edit_colors.h"
#include "geometry2d/angle_texts.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/polygon_records.h"
#include "platform/core/number_text.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/text_table.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <cmath>
#include <numbers>

TWinkelDlg *WinkelDlg = nullptr;

namespace {

// Turns degrees into radians: 180 * kGradBogen is pi.
constexpr double kGradBogen = std::numbers::pi / 180;

// The first ray's point is put at this distance from the vertex when a direction is typed.
constexpr double kStrahllaenge = 4;

QLabel *Text(QWidget *eltern, const char *name, const QRect &platz, const QString &text)
{
    return NeuesElement<QLabel>(eltern, name, platz, text);
}

// A fixed sign beside an edit. No pointer is kept, as the parent owns the label; the 3 pixels set
// it level with the other row labels.
void Zeichen(QWidget *eltern, const char *text, int x, int y)
{
    auto *l = new QLabel(QString::fromUtf8(text), eltern);
    l->setGeometry(x, y + 3, 24, 18);
}

// Shows a state without emitting the button's signals, so that loading a record is not taken for
// input.
void Setze(QAbstractButton *knopf, bool unten)
{
    const QSignalBlocker stumm(knopf);
    knopf->setChecked(unten);
}

} // namespace

TWinkelDlg::TWinkelDlg(QWidget *parent) : TWinkelDlg(parent, 9, "WinkelDlg") {}

// Only basis 9 sets the global WinkelDlg and registers the label routine, so a dialog built on
// this class with another basis leaves both alone. The controls must be built before Verbinde
// connects them, and anzeige needs the finished groups.
TWinkelDlg::TWinkelDlg(QWidget *parent, int basis, const char *name) : TVieleckDlg(parent, basis, name)
{
    if (basis == 9)
        WinkelDlg = this;
    setWindowTitle(QStringLiteral("Winkel"));
    BaueWinkelfenster();
    Verbinde();
    if (basis == 9)
        SetzeLabelRoutine(QStringLiteral("TWinkelDlg.beschriften"), [](QWidget *w) {
            if (auto *d = qobject_cast<TVieleckDlg *>(w))
                d->beschriften();
        });
    anzeige(false);
}

TWinkelDlg::~TWinkelDlg()
{
    // Leaves the pointer alone when it names another dialog.
    if (WinkelDlg == this)
        WinkelDlg = nullptr;
}

// Turns the polygon form of the base class into the angle form: its controls are moved or given a
// new parent, the missing ones are added and the rest is hidden. It may run only once per dialog,
// since the corner rows are shifted relative to where they stand.
void TWinkelDlg::BaueWinkelfenster()
{
    // " Winkel erstellen ": the three points, the radius and the two angles.
    GroupBox1->setTitle(QStringLiteral(" Winkel erstellen "));
    GroupBox1->setGeometry(8, 36, 430, 212);
    const char *zeilennamen[] = {"Label22", "Label23", "Label24"};
    const char *zeilentexte[] = {"1.   Scheitelpunkt", "2.   Punkt auf 1. Schenkel", "3.   Punkt auf 2. Schenkel"};
    QLabel **zeilenlabel[] = {&Label22, &Label23, &Label24};
    for (int k = 1; k <= 3; ++k) {
        // The three rows stand at y = 20, 46 and 72.
        const int y = 20 + 26 * (k - 1);
        *zeilenlabel[k - 1] = Text(GroupBox1, zeilennamen[k - 1], QRect(6, y + 3, 176, 18),
                                   QString::fromUtf8(zeilentexte[k - 1]));
        TEckzeile &z = Zeilen[k];
        // Shifted 176 to the right to clear the row's caption. The edits and the toggle sit on the
        // row's y, the bracket labels 3 lower.
        for (QWidget *w : std::initializer_list<QWidget *>{z.Name, z.Klammern[0], z.X, z.Klammern[1], z.Y,
                                                           z.Klammern[2], z.Zeigen})
            w->move(w->x() + 176, y + (w == z.Name || w == z.X || w == z.Y || w == z.Zeigen ? 0 : 3));
    }
    // 20 + 78 + 4 = 102, so the two angle rows below come to stand at 150 and 178, inside the
    // group's height of 212.
    const int r = 20 + 26 * 3 + 4;
    Label32 = Text(GroupBox1, "Label32", QRect(6, r + 3, 120, 18), QStringLiteral("4.   Radius"));
    RadioAuto = NeuesElement<QRadioButton>(GroupBox1, "RadioAuto", QRect(130, r + 2, 60, 20), QStringLiteral("auto"));
    RadioRadius = NeuesElement<QRadioButton>(GroupBox1, "RadioRadius", QRect(192, r + 2, 20, 20));
    // The number kept with each button is the value its click stores: 1 for automatic, 0 for the
    // user's own radius. Verbinde reads it back with ZeileVon.
    SetzeZeile(RadioAuto, 1);
    SetzeZeile(RadioRadius, 0);
    EditRadius = NeuesElement<QLineEdit>(GroupBox1, "EditRadius", QRect(214, r, 60, 22));
    Labeloder2 = Text(GroupBox1, "Labeloder2", QRect(6, r + 30, 36, 18), QStringLiteral("oder"));
    auto *linie = NeuesElement<QFrame>(GroupBox1, "Shape1", QRect(44, r + 38, 376, 2));
    linie->setFrameShape(QFrame::HLine);
    // Builds one angle row, a degree edit and a radian edit joined by "oder", and hands the new
    // controls back through the reference parameters.
    auto winkelzeile = [this](int y, const char *label, const char *text, QLabel *&l, const char *grad,
                              QLineEdit *&g, const char *oder, QLabel *&o, const char *bog, QLineEdit *&b) {
        l = Text(GroupBox1, label, QRect(6, y + 3, 200, 18), QString::fromUtf8(text));
        g = NeuesElement<QLineEdit>(GroupBox1, grad, QRect(208, y, 64, 22));
        Zeichen(GroupBox1, "°", 274, y);
        o = Text(GroupBox1, oder, QRect(286, y + 3, 36, 18), QStringLiteral("oder"));
        b = NeuesElement<QLineEdit>(GroupBox1, bog, QRect(324, y, 64, 22));
        Zeichen(GroupBox1, "rad", 392, y);
    };
    winkelzeile(r + 48, "Label34", "2.   Winkel zur positiven x-Achse", Label34, "EditWinkel", EditWinkel,
                "Labeloder", Labeloder, "EditBog1", EditBog1);
    winkelzeile(r + 76, "Label31", "3.   Winkel des Kreisbogens", Label31, "EditWinkel1", EditWinkel1, "Labeloder1",
                Labeloder1, "EditBog", EditBog);

    // " Schenkel ": line style and colour of the rays, their names, lengths and toggles.
    GroupBox2->setTitle(QStringLiteral(" Schenkel "));
    GroupBox2->setGeometry(8, 252, 430, 100);
    ComboBox1->setParent(GroupBox2);
    ComboBox1->setGeometry(6, 20, 70, 22);
    SpeedButton16->setGeometry(80, 20, 50, 22);
    RadioButton11 = NeuesElement<QRadioButton>(GroupBox2, "RadioButton11", QRect(140, 21, 60, 20), QStringLiteral("auto"));
    RadioButton12 = NeuesElement<QRadioButton>(GroupBox2, "RadioButton12", QRect(204, 21, 150, 20),
                                               QStringLiteral("variable Länge"));
    SetzeZeile(RadioButton11, 1);
    SetzeZeile(RadioButton12, 0);
    Label35 = Text(GroupBox2, "Label35", QRect(6, 49, 90, 18), QStringLiteral("1. Schenkel"));
    Label37 = Text(GroupBox2, "Label37", QRect(6, 75, 90, 18), QStringLiteral("2. Schenkel"));
    Zeilen[1].Seite->setGeometry(100, 46, 60, 22); // Edit25, first ray
    Zeilen[3].Seite->setGeometry(100, 72, 60, 22); // Edit28, second ray
    EditLaenge1 = NeuesElement<QLineEdit>(GroupBox2, "EditLaenge1", QRect(166, 46, 60, 22));
    EditLaenge2 = NeuesElement<QLineEdit>(GroupBox2, "EditLaenge2", QRect(166, 72, 60, 22));
    auto schalter = [this](const char *name, int y) {
        auto *k = NeuesElement<QToolButton>(GroupBox2, name, QRect(232, y, 22, 22));
        k->setCheckable(true);
        k->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
        return k;
    };
    SpeedButton130 = schalter("SpeedButton130", 46);
    SpeedButton131 = schalter("SpeedButton131", 72);

    // The two arcs: label, arc width and style, fill.
    auto bogengruppe = [this](QGroupBox *g, int oben, TEckzeile &z, bool zweite, QComboBox *&breite,
                              const char *breitenname, QToolButton *&links, const char *linksname,
                              QToolButton *&rechts, const char *rechtsname,
                              std::array<QRadioButton *, 3> radio, QToolButton *schrift) {
        g->setGeometry(444, oben, 252, 124);
        g->show();
        QComboBox *liste = zweite ? z.Winkel2 : z.Winkel;
        liste->setGeometry(90, 20, 56, 22);
        (zweite ? z.Winkel2Schrift : z.WinkelSchrift)->move(150, 20);
        schrift->move(174, 20);
        breite = NeuesElement<QComboBox>(g, breitenname, QRect(90, 46, 54, 22));
        // The colour is read from Satz() at each call, so the list follows the record being
        // edited.
        RichteLinienstilListeEin(breite, 4, [this, zweite] {
            return zweite ? Satz().Winkel2[1].Farbe : Satz().Winkel[1].Farbe;
        });
        auto striche = zweite ? z.Striche2 : z.Striche;
        for (int i = 0; i < 3; ++i)
            striche[std::size_t(i)]->move(146 + 20 * i, 46);
        links = NeuesElement<QToolButton>(g, linksname, QRect(206, 46, 22, 22), QStringLiteral("<-"));
        rechts = NeuesElement<QToolButton>(g, rechtsname, QRect(228, 46, 22, 22), QStringLiteral("->"));
        for (QToolButton *k : {links, rechts}) {
            k->setCheckable(true);
            SetzeZeile(k, 101);
        }
        QButtonGroup *gruppe = zweite ? z.Strichgruppe2 : z.Strichgruppe;
        // The arrows join the button group of the strokes with ids 3 and 4. They stand for the
        // art2 values 4 and 5, which is why zeige presses the button numbered art2 - 1.
        gruppe->addButton(links, 3);
        gruppe->addButton(rechts, 4);
        (zweite ? z.Winkel2Zeigen : z.WinkelZeigen)->move(90, 72);
        (zweite ? z.Winkel2Fuellung : z.WinkelFuellung)->move(114, 72);
        for (int i = 0; i < 3; ++i)
            radio[std::size_t(i)]->setGeometry(6 + 80 * i, 98, 78, 20);
    };
    GroupBox4->setTitle(QStringLiteral(" Winkel 1 "));
    GroupBox6->setTitle(QStringLiteral(" Winkel 2 (360° - Winkel 1) "));
    bogengruppe(GroupBox4, 36, Zeilen[1], false, ComboBox19, "ComboBox19", BLinks1, "BLinks1", Brechts1, "Brechts1",
                {RadioButton4, RadioButton5, RadioButton6}, SpeedButton38);
    bogengruppe(GroupBox6, 164, Zeilen[1], true, ComboBox20, "ComboBox20", BLinks2, "BLinks2", BRechts2, "BRechts2",
                {RadioButton1, RadioButton2, RadioButton3}, SpeedButton123);
    for (QGroupBox *g : {GroupBox4, GroupBox6}) {
        const bool zweite = g == GroupBox6;
        QLabel *zeilen[3] = {};
        const char *namen[2][3] = {{"Label39", "Label33", "Label40"}, {"Label43", "Label42", "Label41"}};
        const char *texte[3] = {"Beschriftung", "Bogen", "Füllfläche"};
        for (int i = 0; i < 3; ++i)
            zeilen[i] = Text(g, namen[zweite][i], QRect(6, 23 + 26 * i, 82, 18), QString::fromUtf8(texte[i]));
        // The labels are kept in members because beschriften gives them their texts later.
        if (zweite) {
            Label43 = zeilen[0];
            Label42 = zeilen[1];
            Label41 = zeilen[2];
        } else {
            Label39 = zeilen[0];
            Label33 = zeilen[1];
            Label40 = zeilen[2];
        }
    }

    // " Punkte ": the points' colour, font and marker form, moved out of the corner group.
    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", QRect(444, 292, 252, 54));
    GroupBox3->setTitle(QStringLiteral(" Punkte "));
    // Buttons of the base form that move to the new group under new object names; code that looks
    // them up by name needs the names on the right.
    const std::pair<QAbstractButton *, const char *> punkte[] = {{SpeedButton1, "SpeedButton136"},
                                                                 {SpeedButton17, "SpeedButton135"},
                                                                 {SpeedButton8, "SpeedButton133"},
                                                                 {SpeedButton3, "SpeedButton134"},
                                                                 {SpeedButton2, "SpeedButton132"}};
    int x = 6;
    for (auto [knopf, name] : punkte) {
        knopf->setParent(GroupBox3);
        knopf->setObjectName(QLatin1String(name));
        knopf->move(x, 22);
        // Changing the parent hides a visible widget, so the button is shown explicitly in its new
        // group.
        knopf->show();
        // Each button starts 4 pixels after the one before it, whatever its width.
        x += knopf->width() + 4;
    }

    // The panel: "Restwinkel", the sizes, "Zeigen" and "Reset".
    PGroupBox5->setGeometry(702, 36, 200, 124);
    SpeedButton142 = NeuesElement<QToolButton>(PGroupBox5, "SpeedButton142", QRect(0, 0, 200, 26),
                                               QStringLiteral("Restwinkel"));
    Pfeil_l_2->move(0, 34);
    Pfeil_r_2->move(26, 34);
    Label28_2->move(54, 37);
    SpeedButton19->setGeometry(0, 64, 98, 26);
    SpeedButton20->setGeometry(102, 64, 98, 26);

    // What the angle window does not show.
    Versteckt = {GroupBox7, LabelModus, GroupBox8a, SpeedButton126, SpeedButton127, SpeedButton36,
                 SpeedButtonEraser1, SpeedButtonEraser2, SpeedButtonEraser3, SpeedButton35, SpeedButton33,
                 SpeedButton37, SpeedButton39, SpeedButton40, SpeedButton122, Zeilen[2].Seite, Label843};
    // The row numbers go in all eight rows, the arc controls from row 2 on and the point controls
    // from row 4 on. Row 2 thus keeps its name, coordinates and toggle.
    for (int k = 1; k <= 8; ++k) {
        TEckzeile &z = Zeilen[k];
        Versteckt.push_back(z.Nummer);
        if (k >= 2)
            for (QWidget *w : std::initializer_list<QWidget *>{z.Winkel, z.Striche[0], z.Striche[1], z.Striche[2],
                                                               z.WinkelSchrift, z.WinkelFuellung, z.WinkelZeigen,
                                                               z.Winkel2, z.Striche2[0], z.Striche2[1], z.Striche2[2],
                                                               z.Winkel2Schrift, z.Winkel2Fuellung, z.Winkel2Zeigen})
                Versteckt.push_back(w);
        if (k >= 4)
            for (QWidget *w : std::initializer_list<QWidget *>{z.Klammern[0], z.Klammern[1], z.Klammern[2], z.Name,
                                                               z.X, z.Y, z.Zeigen, z.Seite})
                Versteckt.push_back(w);
    }
    for (QWidget *w : Versteckt)
        w->hide();
    GroupBox1->resize(GroupBox1->width(), 212);
    SetzeUntereLeiste(360);
}

// Connects the controls this class adds. The edits use textEdited, which Qt emits for typing but
// not for setText, so a flag set here does mean that the user typed.
void TWinkelDlg::Verbinde()
{
    auto tippen = [this](QLineEdit *e, bool TWinkelDlg::*flag, void (TWinkelDlg::*aenderung)()) {
        connect(e, &QLineEdit::textEdited, this, [this, flag, aenderung] {
            // Set before the handler is called, because the handler tests the flag and clears it
            // at its end.
            this->*flag = true;
            (this->*aenderung)();
        });
    };
    tippen(EditWinkel, &TWinkelDlg::Winkelgrad1, &TWinkelDlg::EditWinkelChange);
    tippen(EditBog1, &TWinkelDlg::winkelbog1, &TWinkelDlg::EditBog1Change);
    tippen(EditWinkel1, &TWinkelDlg::Winkelgrad, &TWinkelDlg::EditWinkel1Change);
    tippen(EditBog, &TWinkelDlg::winkelbog, &TWinkelDlg::EditBogChange);

    // Radius and ray lengths: a rejected text leaves the value.
    auto zahl = [this](QLineEdit *e, std::function<void(TVieleck &, double)> setze) {
        connect(e, &QLineEdit::textEdited, this, [this, e, setze] {
            Pruefe(e);
            if (umschalt)
                return;
            if (const std::optional<double> wert = LiesZahl(e->text()))
                setze(Satz(), *wert);
            if (geklickt) {
                update();
                Neuzeichnen();
            }
        });
    };
    connect(EditRadius, &QLineEdit::textEdited, this, [this] { EditRadiusChange(); });
    // The first ray's length lives in Punkt[12] and the second's in Punkt[11]; zeige reads them in
    // the same way, so the two places have to change together.
    zahl(EditLaenge1, [](TVieleck &r, double wert) { r.Punkt[12].laengeP = wert; });
    zahl(EditLaenge2, [](TVieleck &r, double wert) { r.Punkt[11].laengeP = wert; });

    auto modus = [this](QRadioButton *knopf, int TVieleck::*feld) {
        // Stores the number kept with the clicked button: RadioRadius writes autoradius = 0,
        // RadioAuto writes 1.
        connect(knopf, &QRadioButton::clicked, this, Bewacht([knopf, feld](TVieleck &r, bool) { r.*feld = ZeileVon(knopf); }));
    };
    modus(RadioAuto, &TVieleck::autoradius);
    modus(RadioRadius, &TVieleck::autoradius);
    modus(RadioButton11, &TVieleck::autoschenkel);
    modus(RadioButton12, &TVieleck::autoschenkel);
    // A pressed button stores 0. The first ray's button works on zeigschenkel2 and the second's on
    // zeigschenkel1, just as zeige shows them.
    connect(SpeedButton130, &QToolButton::clicked, this,
            Bewacht([](TVieleck &r, bool unten) { r.zeigschenkel2 = unten ? 0 : 1; }, false));
    connect(SpeedButton131, &QToolButton::clicked, this,
            Bewacht([](TVieleck &r, bool unten) { r.zeigschenkel1 = unten ? 0 : 1; }, false));
    connect(ComboBox19, &QComboBox::activated, this, Bewacht([](TVieleck &r, int i) { r.Punkt[11].art2 = i; }, false));
    connect(ComboBox20, &QComboBox::activated, this, Bewacht([](TVieleck &r, int i) { r.Punkt[12].art2 = i; }, false));
    connect(SpeedButton142, &QToolButton::clicked, this, [this] { SpeedButton142Click(); });
}

void TWinkelDlg::EditRadiusChange()
{
    Pruefe(EditRadius);
    // During a tab switch the text must not be written into a record.
    if (umschalt)
        return;
    // A rejected text leaves the radius.
    if (const std::optional<double> wert = LiesZahl(EditRadius->text()))
        SetzeRadius(Satz(), *wert);
    if (geklickt) {
        update();
        Neuzeichnen();
    }
}

void TWinkelDlg::SetzeRadius(TVieleck &r, double wert)
{
    r.radius = wert;
}

// The base class is set up first. The loop then resets the records c + 1 to c + 10, one for each
// tab, and empties the angle edits on the way.
void TWinkelDlg::FormCreate(QObject *Sender)
{
    TVieleckDlg::FormCreate(Sender);
    Winkelgrad = winkelbog = punktsetz = Winkelgrad1 = winkelbog1 = punktsetz1 = false;
    for (int fig = 1; fig <= 10; ++fig)
        loesche(c + fig);
}

void TWinkelDlg::Pruefe(QLineEdit *edit)
{
    NimmKoordinateAn(edit, TTrennerErsatz::Erstes, false);
}

// Writes a computed text and then calls the edit's own handler, since setting a text by program
// emits no textEdited. That is how computed values reach the record. An equal text returns at
// once, which keeps handlers that write to each other from running in circles.
void TWinkelDlg::SchreibeText(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    SchreibeEdit(edit, text);
    if (edit == EditWinkel)
        EditWinkelChange();
    else if (edit == EditBog1)
        EditBog1Change();
    else if (edit == EditWinkel1)
        EditWinkel1Change();
    else if (edit == EditBog)
        EditBogChange();
    else
        for (int k = 1; k <= 3; ++k)
            if (edit == Zeilen[k].X || edit == Zeilen[k].Y)
                Koordinatenaenderung(k, edit == Zeilen[k].X, edit);
}

namespace {

// Gives a point only when both coordinates read as numbers, so a half-typed one stops the
// dependent calculations and no 0 is put in its place.
std::optional<TVector> LiesPunkt(const QLineEdit *x, const QLineEdit *y)
{
    const std::optional<double> a = LiesZahl(x->text()), b = LiesZahl(y->text());
    if (!a || !b)
        return std::nullopt;
    return TVector{*a, *b};
}

} // namespace

// Places point k at a distance and direction (in radians) from the vertex: with S = (1, 2), length
// 4 and a direction of pi/2 the point becomes (1, 6). X and Y are written one after the other, and
// each runs its handler, so in between an angle may be computed from the new X and the old Y; the
// second write puts it right.
void TWinkelDlg::SetzePunkt(int k, double laenge, double bogen)
{
    const std::optional<TVector> s = LiesPunkt(Zeilen[1].X, Zeilen[1].Y);
    if (!s)
        return;
    SchreibeText(Zeilen[k].X, Dreistellig(s->X + laenge * std::cos(bogen)));
    SchreibeText(Zeilen[k].Y, Dreistellig(s->Y + laenge * std::sin(bogen)));
}

// Recomputes the direction of the first ray from S and T. Winkelgrad1 and winkelbog1 are not set
// here, so the handlers of the two edits only store.
void TWinkelDlg::checkwinkel1()
{
    const std::optional<TVector> s = LiesPunkt(Zeilen[1].X, Zeilen[1].Y), t = LiesPunkt(Zeilen[2].X, Zeilen[2].Y);
    if (!s || !t)
        return;
    // The first leg runs from S to a far point at the same height, which is the positive x
    // direction. With S = (0, 0) and T = (0, 3) the result is 90.
    const double phi = BerechneWinkelGrad(1e7, s->Y, s->X, s->Y, t->X, t->Y);
    SchreibeText(EditWinkel, Gradtext(phi));
    SchreibeText(EditBog1, Bogentext(phi * kGradBogen));
}

// Recomputes the angle of the arc at S from the first ray to the second: S = (0, 0), T = (1, 0)
// and U = (0, 1) give 90. If one point is unreadable, both angle texts stay.
void TWinkelDlg::checkwinkel()
{
    const std::optional<TVector> s = LiesPunkt(Zeilen[1].X, Zeilen[1].Y), t = LiesPunkt(Zeilen[2].X, Zeilen[2].Y),
                                 u = LiesPunkt(Zeilen[3].X, Zeilen[3].Y);
    if (!s || !t || !u)
        return;
    const double alpha = BerechneWinkelGrad(t->X, t->Y, s->X, s->Y, u->X, u->Y);
    SchreibeText(EditWinkel1, Gradtext(alpha));
    SchreibeText(EditBog, Bogentext(alpha * kGradBogen));
}

// Places U from the typed arc angle, as far from S as T is. With S = (0, 0), T = (0, 2) and 90
// degrees the first ray points to 90, so U lies at 180 degrees and becomes (-2, 0).
void TWinkelDlg::checkpunkt()
{
    const std::optional<TVector> s = LiesPunkt(Zeilen[1].X, Zeilen[1].Y), t = LiesPunkt(Zeilen[2].X, Zeilen[2].Y);
    const std::optional<double> alpha = LiesZahl(EditWinkel1->text());
    // A typo in the angle (or a point still being typed) leaves U as it is: emptying its edits
    // would write the empty texts into the record and lose the point.
    if (!s || !t || !alpha)
        return;
    const double r = GibVektorlaenge(SubtrahiereVektoren(*t, *s));
    const double phi = BerechneWinkelGrad(1e7, s->Y, s->X, s->Y, t->X, t->Y);
    SetzePunkt(3, r, (*alpha + phi) * kGradBogen);
    // The radian text follows from the degrees; winkelbog is false here, so its handler stores it
    // and does not place U again.
    SchreibeText(EditBog, Bogentext(*alpha * kGradBogen));
}

// Turns the first ray to the typed direction and takes the second along. Example: S = (0, 0), T =
// (2, 0), U = (0, 2) with an arc of 90. Typing 90 as direction moves T to (0, 4); U is then placed
// at 180 degrees and the same distance, at (-4, 0).
void TWinkelDlg::checkpunkt1()
{
    // Saved first, because moving T runs checkwinkel, which overwrites the arc angle with the one
    // to the old U.
    const QString bogen = EditBog->text();
    const std::optional<double> phi = LiesZahl(EditWinkel->text());
    if (!phi || !LiesPunkt(Zeilen[1].X, Zeilen[1].Y))
        return;
    SetzePunkt(2, kStrahllaenge, *phi * kGradBogen);
    SchreibeText(EditBog1, Bogentext(*phi * kGradBogen));
    // The angle of the arc stays as it was: its radian text again places the second point.
    winkelbog = true;
    SchreibeText(EditBog, bogen);
    winkelbog = false;
}

void TWinkelDlg::EditWinkelChange()
{
    Pruefe(EditWinkel);
    // Stored before the points move: their handlers may call zeige, which reloads this edit from
    // the record and would bring back the old text.
    Satz().Punkt[12].xStr = EditWinkel->text();
    if (Winkelgrad1) {
        checkpunkt1();
        if (geklickt)
            zeige(tsIndex);
    }
    // Cleared only at the end. A later computed text must find the flag false, or it would move
    // the points.
    Winkelgrad1 = false;
}

// The second angle's arc-measure edit: stores it and, when typed, sets the angle and its ray.
void TWinkelDlg::EditBog1Change()
{
    Pruefe(EditBog1);
    Satz().Punkt[12].yStr = EditBog1->text();
    if (winkelbog1) {
        // As in checkpunkt1, the arc angle is saved before T moves and written back afterwards.
        const QString bogen = EditBog->text();
        const std::optional<TBogenwert> phi = LiesBogen(EditBog1->text());
        if (phi && LiesPunkt(Zeilen[1].X, Zeilen[1].Y)) {
            SchreibeText(EditWinkel, Gradtext(phi->grad));
            // Uses the radian value itself, so the rounding of the degree text does not enter into
            // T.
            SetzePunkt(2, kStrahllaenge, phi->bogen);
            winkelbog = true;
            SchreibeText(EditBog, bogen);
            winkelbog = false;
        }
    }
    winkelbog1 = false;
}

// The second angle's degree edit: stores it and its arc marks, then checks the point again.
void TWinkelDlg::EditWinkel1Change()
{
    Pruefe(EditWinkel1);
    TVieleck &r = Satz();
    r.Punkt[11].xStr = EditWinkel1->text();
    // Done for typed and computed texts alike, since it comes before the test of the flag. The
    // mark of the angle goes to Punkt[11], that of the remaining angle to Punkt[12].
    const TWinkelmarken marken = Winkelmarken(LiesZahl(EditWinkel1->text()));
    r.Punkt[11].merkgegenwinkel = marken.winkel;
    r.Punkt[12].merkgegenwinkel = marken.rest;
    if (Winkelgrad) {
        // checkpunkt writes the radian edit; with this flag still set, its handler would place U a
        // second time from the radian text.
        winkelbog = false;
        checkpunkt();
        if (geklickt)
            zeige(tsIndex);
    }
    Winkelgrad = false;
}

// The radian text of the arc. When typed, or written back by a turn of the first ray, it sets the
// degree text and places U at T's distance from S; when computed it is only stored.
void TWinkelDlg::EditBogChange()
{
    Pruefe(EditBog);
    Satz().Punkt[11].yStr = EditBog->text();
    if (winkelbog) {
        winkelbog = false;
        const std::optional<TBogenwert> alpha = LiesBogen(EditBog->text());
        const std::optional<TVector> s = LiesPunkt(Zeilen[1].X, Zeilen[1].Y),
                                     t = LiesPunkt(Zeilen[2].X, Zeilen[2].Y);
        if (alpha && s && t) {
            SchreibeText(EditWinkel1, Gradtext(alpha->grad));
            const double r = GibVektorlaenge(SubtrahiereVektoren(*t, *s));
            const double phi = BerechneWinkelGrad(1e7, s->Y, s->X, s->Y, t->X, t->Y);
            // Reads the degree text back so that U matches the degrees on display; the exact value
            // serves only if that text cannot be read.
            SetzePunkt(3, r, (LiesZahl(EditWinkel1->text()).value_or(alpha->grad) + phi) * kGradBogen);
        }
        // An unreadable radian text leaves U and the degree text as they are.
        if (geklickt)
            zeige(tsIndex);
    }
    winkelbog = false;
}

// The way in for typed coordinates. The flag tells Koordinatenaenderung that T or U was typed; the
// vertex needs none, because its branch treats both cases alike.
void TWinkelDlg::KoordinateGetippt(int k, bool x, QLineEdit *edit)
{
    if (k == 2)
        punktsetz1 = true;
    else if (k == 3)
        punktsetz = true;
    Koordinatenaenderung(k, x, edit);
}

// Stores a coordinate and updates what depends on it. A change of S or T recomputes the arc angle.
// The first ray's direction is recomputed only for a typed T, as a computed T came from that
// direction. For U the arc angle follows only when it was typed, so that placing U by an angle
// does not write over that angle.
void TWinkelDlg::Koordinatenaenderung(int k, bool x, QLineEdit *edit)
{
    Koordinate(k, x, edit);
    if (k == 1) {
        checkwinkel();
        if (geklickt)
            zeige(tsIndex);
    } else if (k == 2) {
        if (punktsetz1)
            checkwinkel1();
        checkwinkel();
        if (geklickt) {
            zeige(tsIndex);
            Neuzeichnen();
        }
        punktsetz1 = false;
    } else if (k == 3) {
        if (punktsetz) {
            checkwinkel();
            if (geklickt)
                zeige(tsIndex);
        }
        Neuzeichnen();
        punktsetz = false;
    }
}

// Swaps the two ray points; the shown points and both angles follow.
void TWinkelDlg::SpeedButton142Click()
{
    TVieleck &r = Satz();
    // Only the coordinate texts change places; names, colours and the other fields stay with their
    // points.
    std::swap(r.Punkt[2].xStr, r.Punkt[3].xStr);
    std::swap(r.Punkt[2].yStr, r.Punkt[3].yStr);
    // The swapped points are shown, and the angles follow them.
    zeige(tsIndex);
    // Both functions read the edits and not the record, so they have to come after the zeige call.
    checkwinkel1();
    checkwinkel();
    if (geklickt)
        zeige(tsIndex);
    Neuzeichnen();
}

// Shows record c + fig. The base class fills the common controls, then the ones unused here are
// hidden again. A fig outside 1..10 goes no further, which protects the access to Vielecke.
void TWinkelDlg::zeige(int fig)
{
    TVieleckDlg::zeige(fig);
    for (QWidget *w : Versteckt)
        w->hide();
    if (fig < 1 || fig > 10)
        return;
    const TVieleck &r = Vielecke[c + fig];
    // The angle texts are loaded only for the tab in front. SchreibeEdit is used and not
    // SchreibeText, so no handler recomputes or moves a point.
    if (fig == TabControl1->currentIndex() + 1) {
        SchreibeEdit(EditWinkel, r.Punkt[12].xStr);
        SchreibeEdit(EditBog1, r.Punkt[12].yStr);
        SchreibeEdit(EditWinkel1, r.Punkt[11].xStr);
        SchreibeEdit(EditBog, r.Punkt[11].yStr);
        for (QLineEdit *e : {EditWinkel, EditBog1, EditWinkel1, EditBog})
            FaerbeKoordinate(e, KoordinateLesbar(e->text(), false));
    }
    SchreibeEdit(EditRadius, FloatToTextGeneral(r.radius, 15));
    SchreibeEdit(EditLaenge1, FloatToTextGeneral(r.Punkt[12].laengeP, 15));
    SchreibeEdit(EditLaenge2, FloatToTextGeneral(r.Punkt[11].laengeP, 15));
    // These texts were just made from numbers, so they are coloured as readable without a test.
    for (QLineEdit *e : {EditRadius, EditLaenge1, EditLaenge2})
        FaerbeKoordinate(e, true);
    for (QToolButton *k : {BLinks1, Brechts1})
        SetzeSchriftfarbe(k, r.Winkel[1].Farbe);
    for (QToolButton *k : {BLinks2, BRechts2})
        SetzeSchriftfarbe(k, r.Winkel2[1].Farbe);
    Setze(SpeedButton130, r.zeigschenkel2 == 0);
    Setze(SpeedButton131, r.zeigschenkel1 == 0);
    for (auto [liste, art2] : {std::pair{ComboBox19, r.Punkt[11].art2}, std::pair{ComboBox20, r.Punkt[12].art2}}) {
        const QSignalBlocker stumm(liste);
        // A style outside 0..3 leaves the list without a choice and the record as it is.
        liste->setCurrentIndex(art2 >= 0 && art2 <= 3 ? art2 : -1);
        liste->update();
    }
    // Both calls are needed: Qt ignores unchecking the checked button of an exclusive group, so a
    // change from 1 to 0 takes effect when RadioRadius is checked.
    Setze(RadioAuto, r.autoradius == 1);
    Setze(RadioRadius, r.autoradius == 0);
    // A radius of one's own can be typed only while automatic is off; the ray lengths below follow
    // autoschenkel in the same way.
    EditRadius->setEnabled(r.autoradius != 1);
    Setze(RadioButton11, r.autoschenkel == 1);
    Setze(RadioButton12, r.autoschenkel == 0);
    EditLaenge1->setEnabled(r.autoschenkel != 1);
    EditLaenge2->setEnabled(r.autoschenkel != 1);
    ZeigeFuellfarbe(Zeilen[1].WinkelFuellung, r.Winkel[1].Farbe2);
    ZeigeFuellfarbe(Zeilen[1].Winkel2Fuellung, r.Winkel2[1].Farbe2);
    // The arrow styles 4 and 5 press their buttons; the strokes were pressed by the base.
    for (auto [gruppe, art2] :
         {std::pair{Zeilen[1].Strichgruppe, r.Winkel[1].art2}, std::pair{Zeilen[1].Strichgruppe2, r.Winkel2[1].art2}})
        if (art2 >= 4 && art2 <= 5)
            DrueckeKnopf(gruppe, art2 - 1);
    // The tab's number and the entry's name go before the bar, as in "3. ", the name and "|"; the
    // hint of each reset button follows it.
    const QString vorne =
        QString::number(tsIndex) + QStringLiteral(". ") + Sprachtext(Hinweiseintrag()) + QLatin1Char('|');
    SetzeHinweisText(SpeedButton20, vorne + Sprachtext(358));
    SetzeHinweisText(SpeedButton19, vorne + Sprachtext(647));
}

// Renews all ten tabs whatever the argument: tab 4 reads "4." and, once its figure is drawn, "4. "
// with the name.
void TWinkelDlg::ZeigeReitertexte(int)
{
    for (int i = 1; i <= 10; ++i)
        TabControl1->setTabText(i - 1, QString::number(i) + (Vielecke[c + i].Figurgezeichnet
                                                                 ? QStringLiteral(". ") + Sprachtext(Reitereintrag())
                                                                 : QStringLiteral(".")));
}

int TWinkelDlg::Reitereintrag() const
{
    return 666;
}

int TWinkelDlg::Hinweiseintrag() const
{
    return 666;
}

// The panel is the rightmost part: 702 + 200 = 902.
int TWinkelDlg::RechterRand() const
{
    return PGroupBox5->x() + PGroupBox5->width();
}

// Resets the record alone and touches no control, so it can be handed to SetzeDatenZurueck as a
// plain function. An index outside 0..49 is ignored.
void TWinkelDlg::LoescheWinkel(int i)
{
    if (i >= 0 && i <= 49)
        SetzeWinkelZurueck(Vielecke[i]);
}

// Takes a record index (c + tab number), not a tab number. The edits are emptied without running
// their handlers, whichever tab the record belongs to.
void TWinkelDlg::loesche(int i)
{
    if (i < 0 || i > 49)
        return;
    for (QLineEdit *e : {EditWinkel1, EditWinkel, EditBog, EditBog1})
        SchreibeEdit(e, QString());
    LoescheWinkel(i);
}

void TWinkelDlg::anzeige(bool)
{
    // One layout: the arcs' groups always show.
    GroupBox4->show();
    PasseBreiteAn();
}

// "Reset" below the dialog: clears every angle.
void TWinkelDlg::Speedbutton100Click()
{
    SetzeAlleZurueck(false, TGesamtreset::Gezeichnet);
}

// Clears the angle on the current tab.
void TWinkelDlg::SpeedButton20Click()
{
    SetzeAktuellenZurueck(false);
}

// Switching tabs shows that angle's points and angles.
void TWinkelDlg::TabControl1Change()
{
    // Holds back the storing of numbers while the edits change over to another record. tsIndex is
    // set before anything is loaded, and the angles are computed after zeige because they are read
    // from the edits.
    umschalt = true;
    tsIndex = TabControl1->currentIndex() + 1;
    zeige(tsIndex);
    checkwinkel1();
    checkwinkel();
    umschalt = false;
    Fokus();
}

// The angles are computed afresh from the points at each showing. The flags are cleared last, so
// the first text that is computed and not typed meets none left over.
void TWinkelDlg::showEvent(QShowEvent *event)
{
    TVieleckDlg::showEvent(event);
    checkwinkel1();
    checkwinkel();
    Winkelgrad = winkelbog = punktsetz = Winkelgrad1 = winkelbog1 = punktsetz1 = false;
}

QString TWinkelDlg::Hilfeseite() const
{
    return QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("w.html");
}

const char *TWinkelDlg::Werkzeug() const
{
    return "WinkButton";
}

// Runs after the base class's labels so that the angle's own texts win. Hints copied with
// GibHinweisText are taken as they stand at that moment. The closing zeige renews the hints that
// carry the tab number.
void TWinkelDlg::beschriften()
{
    TVieleckDlg::beschriften();
    // Group titles get a blank on either side.
    const auto rahmen = [](const QString &t) { return QLatin1Char(' ') + t + QLatin1Char(' '); };
    GroupBox1->setTitle(rahmen(Sprachtext(701)));
    Label22->setText(QStringLiteral("1.   ") + Sprachtext(703));
    Label23->setText(QStringLiteral("2.   ") + Sprachtext(709));
    Label24->setText(QStringLiteral("3.   ") + Sprachtext(710));
    Label34->setText(QStringLiteral("2.   ") + Sprachtext(705));
    Label31->setText(QStringLiteral("3.   ") + Sprachtext(704));
    Label32->setText(QStringLiteral("4.   ") + Sprachtext(717));
    for (QLabel *l : {Labeloder, Labeloder1, Labeloder2})
        l->setText(Sprachtext(707));
    RadioAuto->setText(Sprachtext(708));
    RadioButton11->setText(Sprachtext(708));
    RadioButton12->setText(Sprachtext(714));
    for (QLineEdit *e : {EditWinkel1, EditWinkel})
        SetzeHinweisText(e, Sprachtext(666) + QLatin1Char('|') + Sprachtext(720));
    for (QLineEdit *e : {EditBog1, EditBog})
        SetzeHinweisText(e, Sprachtext(666) + QLatin1Char('|') + Sprachtext(719));
    SetzeHinweisText(EditRadius, Sprachtext(722));
    GroupBox4->setTitle(QLatin1Char(' ') + Sprachtext(666) + QStringLiteral(" 1 "));
    GroupBox6->setTitle(QLatin1Char(' ') + Sprachtext(666) + QStringLiteral(" 2 (360° - ") + Sprachtext(1668)
                        + QStringLiteral(" 1) "));
    Label39->setText(Sprachtext(351));
    Label43->setText(Sprachtext(351));
    Label33->setText(Sprachtext(711));
    Label42->setText(Sprachtext(711));
    Label40->setText(Sprachtext(383));
    Label41->setText(Sprachtext(383));
    SpeedButton142->setText(Sprachtext(1669));
    SetzeHinweisText(SpeedButton142, Sprachtext(652));
    SpeedButton1->setText(Sprachtext(257));
    SetzeHinweisText(ComboBox19, GibHinweisText(ComboBox1));
    SetzeHinweisText(ComboBox20, GibHinweisText(ComboBox1));
    GroupBox2->setTitle(rahmen(Sprachtext(713)));
    const QString schenkel[] = {QStringLiteral("1. ") + Sprachtext(712), QStringLiteral("2. ") + Sprachtext(712)};
    Label35->setText(schenkel[0]);
    Label37->setText(schenkel[1]);
    SetzeHinweisText(EditLaenge1, schenkel[0] + QLatin1Char('|') + Sprachtext(721));
    SetzeHinweisText(EditLaenge2, schenkel[1] + QLatin1Char('|') + Sprachtext(721));
    SetzeHinweisText(Zeilen[1].Seite, schenkel[0] + QLatin1Char('|') + Sprachtext(351));
    SetzeHinweisText(Zeilen[3].Seite, schenkel[1] + QLatin1Char('|') + Sprachtext(351));
    SetzeHinweisText(SpeedButton130, schenkel[0] + QLatin1Char('|') + GibHinweisText(Zeilen[1].Zeigen));
    SetzeHinweisText(SpeedButton131, schenkel[1] + QLatin1Char('|') + GibHinweisText(Zeilen[1].Zeigen));
    SetzeHinweisText(SpeedButton16, Sprachtext(713) + QLatin1Char('|') + Sprachtext(147));
    GroupBox3->setTitle(rahmen(Sprachtext(51)));
    zeige(tsIndex);
}

// FormCreate is a separate step after construction and resets the angle records, so creating the
// dialog clears them. It has no parent, and the caller receives the pointer.
QWidget *ErzeugeWinkelDlg()
{
    auto *dlg = new TWinkelDlg; // sets WinkelDlg
    dlg->FormCreate(dlg);
    return dlg;
}

void InstalliereWinkeldienste()
{
    // The first function looks up WinkelDlg at each call and so gives null once the dialog is
    // gone. The last one resets the data through static functions, with the same basis 9 and the
    // same kind of reset as the dialog's own button, and needs no dialog for it.
    InstalliereFamiliendienste([]() -> TVieleckDlg * { return WinkelDlg; }, nullptr,
                               &TDienste::WinkelDlg_SpeedButton100Click, [] {
                                   TVieleckDlg::SetzeDatenZurueck(9, TWinkelDlg::LoescheWinkel,
                                                                  TVieleckDlg::TGesamtreset::Gezeichnet, false);
                               });
}
