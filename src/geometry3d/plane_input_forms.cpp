/*
 * Turns a plane typed in one of three notations into three points, using one window class whose
 * kind decides the input fields and the conversion. The constructor lists the inputs in reading
 * order, and that order is what the computation indexes. Each edit leads to a recomputation that
 * first withdraws the valid flag and restores it only after fresh points are stored, so the
 * transfer button never passes on points that do not match the inputs. The receiver is chosen at
 * transfer time from the kind and from a flag that lasts until the window is hidden.
 */
#include "geometry3d/plane_input_forms.h"

#include "formula/pi_fraction_text.h"
#include "geometry2d/dialog_kit.h"
#include "geometry3d/planar_dialog.h"
#include "geometry3d/surface_assistant.h"
#include "platform/core/number_text.h"
#include "shell/label_registry.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each pointer is set by its window's constructor and returned to null by the destructor.
TParameterformular *Parameterformular = nullptr;
TNormalenformular *Normalenformular = nullptr;
TForm39 *Form39 = nullptr;

namespace {

constexpr int kBreite = 460, kHoehe = 250;

QLabel *Zeichen(QWidget *eltern, const QString &text, const QRect &platz)
{
    auto *l = new QLabel(text, eltern);
    l->setGeometry(platz);
    return l;
}

// A column of three edits (x over y over z) at `x`.
void Spalte(QWidget *eltern, int x, std::initializer_list<std::pair<QLineEdit **, const char *>> edits)
{
    int y = 16;
    // Each pair carries the address of the member to fill, because the edits do not exist yet when
    // the list is written. The rows land at y = 16, 42 and 68.
    for (const auto &[edit, name] : edits) {
        *edit = NeuesElement<QLineEdit>(eltern, name, QRect(x, y, 70, 22));
        y += 26;
    }
}

// What differs between the windows apart from their inputs. `titelEintrag` is the text table entry
// that replaces `titel` in beschrifte.
struct TFormdaten
{
    const char *objekt, *titel, *gruppe;
    int titelEintrag;
};
// Indexed with int(TArt), so the rows must stay in the order of that enumeration.
constexpr TFormdaten kFormen[3] = {
    {"Parameterformular", "Eingabe der Parameterform", " Punkte ", 1276},
    {"Normalenformular", "Eingabe der Normalenform", " Punkte ", 1268},
    {"Form39", "Eingabe der Koordinatengleichung", " Vorschlag ", 1213},
};

} // namespace

QString Zahltext5(double wert)
{
    // -0.0 == 0 holds, so a negative zero is swapped for 0.0 before formatting and no "-0"
    // appears. One third becomes 0.33333.
    return FloatToTextGeneral(wert == 0 ? 0.0 : wert, 5);
}

TEbenenformular::TEbenenformular(TArt art, QWidget *parent) : QDialog(parent), art_(art)
{
    const TFormdaten &daten = kFormen[int(art)];
    setObjectName(QLatin1String(daten.objekt));
    setWindowTitle(QString::fromUtf8(daten.titel));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setFixedSize(kBreite, kHoehe);
    setModal(true);

    auto *eingabe = new QWidget(this);
    eingabe->setGeometry(4, 4, kBreite - 8, 100);
    switch (art) {
    case TArt::Parameterform:
        Zeichen(eingabe, QStringLiteral("x  ="), QRect(8, 44, 36, 18));
        Spalte(eingabe, 44, {{&Edit12, "Edit12"}, {&Edit13, "Edit13"}, {&Edit19, "Edit19"}});
        Zeichen(eingabe, QStringLiteral("+ r ·"), QRect(124, 44, 36, 18));
        Spalte(eingabe, 160, {{&Edit14, "Edit14"}, {&Edit15, "Edit15"}, {&Edit18, "Edit18"}});
        Zeichen(eingabe, QStringLiteral("+  s ·"), QRect(240, 44, 40, 18));
        Spalte(eingabe, 280, {{&Edit31, "Edit31"}, {&Edit30, "Edit30"}, {&Edit29, "Edit29"}});
        // This order fixes the indices in berechnepunkte: w[0..2] is p, w[3..5] is u, w[6..8] is
        // v. The third column counts downwards, so Edit31 is the x of v and Edit29 its z.
        eingaben_ = {Edit12, Edit13, Edit19, Edit14, Edit15, Edit18, Edit31, Edit30, Edit29};
        break;
    case TArt::Normalenform:
        Zeichen(eingabe, QStringLiteral("(  x  −"), QRect(8, 44, 48, 18));
        Spalte(eingabe, 56, {{&Edit12, "Edit12"}, {&Edit13, "Edit13"}, {&Edit19, "Edit19"}});
        Zeichen(eingabe, QStringLiteral(")  *"), QRect(134, 44, 30, 18));
        Spalte(eingabe, 166, {{&Edit14, "Edit14"}, {&Edit15, "Edit15"}, {&Edit18, "Edit18"}});
        Zeichen(eingabe, QStringLiteral("=  0"), QRect(246, 44, 40, 18));
        eingaben_ = {Edit12, Edit13, Edit19, Edit14, Edit15, Edit18};
        break;
    case TArt::Koordinatengleichung: {
        QLineEdit **edits[4] = {&Edit1, &Edit2, &Edit3, &Edit4};
        const char *namen[4] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        const char *hinter[3] = {"x  +", "y  +", "z  ="};
        // The fields start at x = 8, 116, 224 and 332; the signs follow the first three at 76, 184
        // and 292.
        for (int i = 0; i < 4; ++i) {
            *edits[i] = NeuesElement<QLineEdit>(eingabe, namen[i], QRect(8 + 108 * i, 40, 64, 22));
            if (i < 3)
                Zeichen(eingabe, QLatin1String(hinter[i]), QRect(76 + 108 * i, 42, 32, 18));
        }
        eingaben_ = {Edit1, Edit2, Edit3, Edit4};
        break;
    }
    }
    // Connected only after `eingaben_` is complete, since the handler reads the whole list. Each
    // lambda keeps its own edit, so no sender lookup is needed.
    for (QLineEdit *e : eingaben_)
        connect(e, &QLineEdit::textChanged, this, [this, e] { EditChange(e); });

    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(4, 108, kBreite - 8, 96));
    GroupBox1->setTitle(QString::fromLatin1(daten.gruppe));
    QLabel **zeilen[3] = {&Label3, &Label4, &Label5};
    const char *zeilennamen[3] = {"Label3", "Label4", "Label5"};
    for (int i = 0; i < 3; ++i)
        *zeilen[i] = NeuesElement<QLabel>(GroupBox1, zeilennamen[i], QRect(12, 20 + 24 * i, kBreite - 32, 20));

    Button1 = NeuesElement<QPushButton>(this, "Button1", QRect(4, kHoehe - 36, 280, 30),
                                        QStringLiteral("Punkte übertragen und schließen"));
    Button2 = NeuesElement<QPushButton>(this, "Button2", QRect(kBreite - 124, kHoehe - 36, 120, 30),
                                        QStringLiteral("schließen"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // The key is built from the object name, for example "TForm39.beschrifte", so each kind
    // registers its own entry. The routine receives a plain widget, hence the cast.
    SetzeLabelRoutine(QLatin1Char('T') + QLatin1String(daten.objekt) + QStringLiteral(".beschrifte"),
                      [](QWidget *form) {
                          if (auto *f = qobject_cast<TEbenenformular *>(form))
                              f->beschrifte();
                      });
}

void TEbenenformular::FormCreate(QObject *)
{
    SetzeTransparenz(this, 255);
    OvO = TVektor{};
    okpunkte = false;
    assistentmodus = false;
}

// With okpunkte false, the transfer button closes the window without handing anything over until a
// recomputation succeeds.
void TEbenenformular::loesche()
{
    OvA = OvB = OvC = TVektor{};
    for (QLineEdit *e : eingaben_) {
        SchreibeEdit(e, QString());
        FaerbeKoordinate(e, false);
    }
    pStr.clear();
    qStr.clear();
    rStr.clear();
    okpunkte = false;
    for (QLabel *l : {Label3, Label4, Label5})
        l->clear();
}

// The result lines shrink to the bare names even if coordinates stood there; the next
// recomputation adds them again. Setting the names before the inputs therefore gives complete
// lines.
void TEbenenformular::SetzeNamen(const QString &p, const QString &q, const QString &r)
{
    pStr = p;
    qStr = q;
    rStr = r;
    ZeigeNamen();
}

void TEbenenformular::ZeigeNamen()
{
    Label3->setText(pStr);
    Label4->setText(qStr);
    Label5->setText(rStr);
}

void TEbenenformular::SetzeEingaben(const std::vector<QString> &texte)
{
    // Stops at the shorter list: surplus texts are ignored, and inputs without a text keep their
    // content.
    for (std::size_t i = 0; i < texte.size() && i < eingaben_.size(); ++i) {
        SchreibeEdit(eingaben_[i], texte[i]);
        FaerbeKoordinate(eingaben_[i], KoordinateLesbar(texte[i], false));
    }
    berechnepunkte();
}

void TEbenenformular::EditChange(QLineEdit *edit)
{
    // Every form colours by what the computation reads, so "PI/2" is green in all three.
    NimmKoordinateAn(edit, TTrennerErsatz::Erstes, false);
    berechnepunkte();
}

void TEbenenformular::berechnepunkte()
{
    // Withdrawn before anything is read, so every early return below leaves the bare names on show
    // and nothing to transfer.
    okpunkte = false;
    ZeigeNamen();
    std::vector<double> w;
    // One unreadable input ends the attempt. After the loop `w` holds a value for each input:
    // nine, six or four, which the fixed indices below rely on.
    for (QLineEdit *e : eingaben_) {
        const std::optional<double> zahl = LiesZahl(e->text());
        if (!zahl)
            return;
        w.push_back(*zahl);
    }
    std::optional<TPunkttripel> punkte;
    switch (art_) {
    case TArt::Parameterform:
        punkte = BerechnePunkteAusParameterform3D({w[0], w[1], w[2]}, {w[3], w[4], w[5]}, {w[6], w[7], w[8]});
        break;
    case TArt::Normalenform:
        punkte = BerechneParameterformAusNormalenform3D({w[0], w[1], w[2]}, {w[3], w[4], w[5]});
        break;
    case TArt::Koordinatengleichung:
        punkte = BerechneEbenenpunkteAusKoordinatenform3D(w[0], w[1], w[2], w[3]);
        break;
    }
    // The conversion found no points for these numbers. OvA, OvB and OvC keep their earlier
    // values, so they count only while okpunkte is true.
    if (!punkte)
        return;
    OvA = (*punkte)[0];
    OvB = (*punkte)[1];
    OvC = (*punkte)[2];
    // For the name "P" and the point (1, -2, 3) this gives "P ( 1 | -2 | 3 )".
    const auto zeile = [](const QString &name, const TVektor &v) {
        return name + QStringLiteral(" ( ") + Zahltext5(v.X) + QStringLiteral(" | ") + Zahltext5(v.Y)
               + QStringLiteral(" | ") + Zahltext5(v.Z) + QStringLiteral(" )");
    };
    Label3->setText(zeile(pStr, OvA));
    Label4->setText(zeile(qStr, OvB));
    Label5->setText(zeile(rStr, OvC));
    okpunkte = true;
}

// Point i starts at index 3 * i, so the z of the second point is at 5. The receiver gets these
// rounded texts, not the full precision of the vectors.
std::array<QString, 9> TEbenenformular::Punkttexte() const
{
    std::array<QString, 9> t;
    const TVektor *p[3] = {&OvA, &OvB, &OvC};
    for (int i = 0; i < 3; ++i) {
        t[std::size_t(3 * i)] = Zahltext5(p[i]->X);
        t[std::size_t(3 * i + 1)] = Zahltext5(p[i]->Y);
        t[std::size_t(3 * i + 2)] = Zahltext5(p[i]->Z);
    }
    return t;
}

// Takes over the form's points, if they are valid, and closes the form.
void TEbenenformular::Button1Click()
{
    if (okpunkte) {
        const std::array<QString, 9> texte = Punkttexte();
        // The parameter form goes to the assistant whatever the flag says; the other two go there
        // only in assistant mode and otherwise to the plane dialog. If the target window does not
        // exist, nothing is transferred.
        if (art_ == TArt::Parameterform || assistentmodus) {
            if (FlaechenW)
                FlaechenW->UebernimmPunkte(texte);
        } else if (auto *dlg = qobject_cast<TDreieck3DDlg *>(Dreieck3DDlg)) {
            dlg->UebernimmPunkte(texte);
        }
    }
    // Reached without valid points too: the button closes the window in any case.
    accept();
}

// Cancels the form.
void TEbenenformular::Button2Click()
{
    reject();
}

// Replaces the constructor's German texts from the text table. All three kinds get the same group
// title here, entry 51, set between blanks.
void TEbenenformular::beschrifte()
{
    setWindowTitle(Sprachtext(kFormen[int(art_)].titelEintrag));
    Button1->setText(Sprachtext(1244));
    Button2->setText(Sprachtext(336));
    GroupBox1->setTitle(QLatin1Char(' ') + Sprachtext(51) + QLatin1Char(' '));
}

void TEbenenformular::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Under Wine the modal window could open behind the stay-on-top callers.
    if (WineModus)
        SetzeVordergrund(this, true);
}

void TEbenenformular::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Cleared on each hide, so a caller has to set the flag again before each showing.
    // Button1Click has already read it when accept() hides the window.
    assistentmodus = false;
}

TParameterformular::TParameterformular(QWidget *parent) : TEbenenformular(TArt::Parameterform, parent)
{
    Parameterformular = this;
}

TParameterformular::~TParameterformular()
{
    // If a second window of this kind has taken over the pointer meanwhile, destroying the first
    // must not clear it. The other two destructors follow the same rule.
    if (Parameterformular == this)
        Parameterformular = nullptr;
}

TNormalenformular::TNormalenformular(QWidget *parent) : TEbenenformular(TArt::Normalenform, parent)
{
    Normalenformular = this;
}

TNormalenformular::~TNormalenformular()
{
    if (Normalenformular == this)
        Normalenformular = nullptr;
}

TForm39::TForm39(QWidget *parent) : TEbenenformular(TArt::Koordinatengleichung, parent)
{
    Form39 = this;
}

TForm39::~TForm39()
{
    if (Form39 == this)
        Form39 = nullptr;
}
