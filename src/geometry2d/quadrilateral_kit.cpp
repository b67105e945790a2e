/*
 * Builds a form for the measures of a quadrilateral from tables and evaluates it again on each
 * input. Choosing a shape, typing a measure and ticking the box all lead to SpeedButton1Click,
 * which shows the controls of the shape, reads and colours its measures and passes them to
 * BerechneViereck for the light. The index of a measure is the same in kMasszeilen, in Masse() and
 * in the array of values, and the index of a shape is its position in the combo box, so these
 * orders must stay in step.
 */
#include "geometry2d/quadrilateral_kit.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/kit_placing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TVierecksbaukastenDlg *VierecksbaukastenDlg = nullptr;

namespace {

// The position here becomes the combo box index, which also selects the row of kSichtbar and is
// passed on as the shape number. Reordering the names alone would show the wrong controls.
const char *const kFormnamen[Viereckformen] = {"Quadrat", "Rechteck", "Raute", "Parallelogramm",
                                               "Trapez", "Gleichschenkliges Trapez", "Drachenviereck"};

// One measure: its label, edit (default, text colour) and unit label; the rows share places.
struct TMasszeile
{
    // Measures that share a zeile lie on top of each other, so a shape must never show two of them
    // together. Row 1 holds b and e, row 2 holds the angle, c and f. A unit label can also serve
    // two measures, as Label8 does for Edit2 and Edit6.
    const char *label, *text, *edit, *vorgabe;
    TColor farbe;
    int zeile;
    const char *einheit;
};
// clang-format off
constexpr TMasszeile kMasszeilen[Viereckmasse] = {
    {"Label1", "Seite a =", "Edit1", "3", 0x0000FF, 0, "Label7"},
    {"Label2", "Seite b =", "Edit2", "2", 0xFF0000, 1, "Label8"},
    {"Label3", "Winkel α =", "Edit3", "45", 0x008000, 2, "Label4"},
    {"Label5", "Höhe h =", "Edit4", "1", 0x800080, 3, "Label9"},
    {"Label6", "Seite c =", "Edit5", "2", 0x008000, 2, "Label10"},
    {"Label11", "e =", "Edit6", "6", 0xFF0000, 1, "Label8"},
    {"Label12", "f =", "Edit7", "4", 0x008000, 2, "Label10"},
};
// clang-format on

// The controls each shape shows beside the side a (Label1, Edit1, Label7 always show).
const char *const kSichtbar[Viereckformen] = {
    "",
    "Edit2 Label2 Label8",
    "Edit3 Label3 Label4",
    "Edit2 Label2 Label8 Edit3 Label3 Label4",
    "Edit2 Label2 Label8 Edit4 Label5 Label9 Edit5 Label6 Label10 CheckBox1",
    "Edit4 Label5 Label9 Edit5 Label6 Label10",
    "Edit6 Label11 Edit7 Label12 Label8 Label10",
};
// Everything that can be hidden. A control named in kSichtbar but absent here would never be
// switched.
constexpr const char *kWechselnd = "Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Label2 Label3 Label4 Label5 Label6 Label8 "
                                   "Label9 Label10 Label11 Label12 CheckBox1";

} // namespace

TVierecksbaukastenDlg::TVierecksbaukastenDlg()
    : TBaukastenDlg("VierecksbaukastenDlg", QStringLiteral("Baukasten für Vierecke"), 203, 168, 3300, "/gIw6.html")
{
    VierecksbaukastenDlg = this;
    w = NeuesElement<QComboBox>(this, "w", QRect(4, 4, 195, 22));
    for (const char *form : kFormnamen)
        w->addItem(QString::fromUtf8(form));
    w->setCurrentIndex(Quadrat);
    // Both arrays follow the order of kMasszeilen. Label4 is left out because it is the unit of
    // the angle, not the name of a measure.
    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    QLabel **labels[] = {&Label1, &Label2, &Label3, &Label5, &Label6, &Label11, &Label12};
    for (int m = 0; m < Viereckmasse; ++m) {
        const TMasszeile &z = kMasszeilen[m];
        // Rows are 26 pixels apart: zeile 2 puts the edit at y = 84 and its label at 87.
        const int y = 32 + 26 * z.zeile;
        *labels[m] = NeuesElement<QLabel>(this, z.label, QRect(4, y + 3, 64, 16), QString::fromUtf8(z.text));
        QLineEdit *edit = *edits[m] = NeuesElement<QLineEdit>(this, z.edit, QRect(70, y, 46, 22), QLatin1String(z.vorgabe));
        QFont fett = edit->font();
        fett.setBold(true);
        edit->setFont(fett);
        SetzeSchriftfarbe(edit, z.farbe);
        FaerbeKoordinate(edit, true);
        // A shared unit label is created by the first measure that names it and found again by the
        // second: Label10 is made for Edit5 and reused for Edit7.
        if (!GibElementFallsGebaut<QLabel>(this, QLatin1String(z.einheit)))
            NeuesElement<QLabel>(this, z.einheit, QRect(120, y + 3, 20, 16), QStringLiteral("cm"));
        // Connected after the default text is in place, so filling the edit does not start an
        // evaluation while later controls are still null.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { SpeedButton1Click(edit); });
    }
    // The loop created the unit labels by name only; the members are filled in here. Label4
    // replaces its "cm" with the degree sign and keeps it, since SpeedButton1Click renews only the
    // length units.
    Label4 = GibElement<QLabel>(this, QStringLiteral("Label4"));
    Label4->setText(QStringLiteral("°"));
    Label7 = GibElement<QLabel>(this, QStringLiteral("Label7"));
    Label8 = GibElement<QLabel>(this, QStringLiteral("Label8"));
    Label9 = GibElement<QLabel>(this, QStringLiteral("Label9"));
    Label10 = GibElement<QLabel>(this, QStringLiteral("Label10"));
    CheckBox1 = NeuesElement<QCheckBox>(this, "CheckBox1", QRect(142, 110, 60, 20), QStringLiteral("β ≤ 90°"));
    CheckBox1->setChecked(true);
    connect(w, &QComboBox::currentIndexChanged, this, [this] { SpeedButton1Click(w); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { SpeedButton1Click(CheckBox1); });
    ErzeugeAmpel(168, 32);
    ErzeugeAblagezeile(140);
    RichteDialoghinweiseEin(this);
}

TVierecksbaukastenDlg::~TVierecksbaukastenDlg()
{
    if (VierecksbaukastenDlg == this)
        VierecksbaukastenDlg = nullptr;
}

std::array<QLineEdit *, Viereckmasse> TVierecksbaukastenDlg::Masse() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
}

// Any input of the quadrilateral kit: shows the shape's measures, checks them and sets the light.
void TVierecksbaukastenDlg::SpeedButton1Click(QObject *Sender)
{
    // Renewed on each input, so a changed length unit appears with the next entry.
    for (QLabel *einheit : {Label7, Label8, Label9, Label10})
        einheit->setText(Laengeneinheit());
    // With nothing selected the index is -1, which clamps to 0, the first shape.
    const int form = std::clamp(w->currentIndex(), 0, Viereckformen - 1);
    // The controls of the shape show, the others hide.
    const QStringList sichtbar = QString::fromLatin1(kSichtbar[form]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Whole names are compared, so Label1 is not confused with Label11. For the trapezium Edit2,
    // Edit4 and Edit5 show while Edit3, Edit6 and Edit7 hide; the square has an empty list and
    // hides everything named here.
    for (const QString &name : QString::fromLatin1(kWechselnd).split(QLatin1Char(' ')))
        if (QWidget *element = GibElement<QWidget>(this, name))
            element->setVisible(sichtbar.contains(name));
    // Every measure of the shape is read and coloured; the one just typed also gets the
    // current separator.
    const auto edits = Masse();
    // Measures the shape does not use stay empty, so text left in a hidden edit has no effect on
    // the result.
    std::array<std::optional<double>, Viereckmasse> werte{};
    for (int m : MasseDerForm(form)) {
        QLineEdit *edit = edits[std::size_t(m)];
        const auto wert = werte[std::size_t(m)] = LiesWert(edit, Sender == edit);
        // The test of wert comes first because an unreadable entry has no value to dereference; it
        // is coloured like one that is out of range.
        FaerbeKoordinate(edit, wert && MasswertGueltig(form, m, *wert));
    }
    // Only a result of 1 sets the light to 3; any other result sets it to 1. The state of
    // CheckBox1 is passed for all shapes, although only the trapezium shows it.
    ampel(BerechneViereck(form, werte, CheckBox1->isChecked(), Flagge) == 1 ? 3 : 1);
}

int TVierecksbaukastenDlg::LegeAb(QPointF a)
{
    return LegeViereckAb(a);
}

QWidget *ErzeugeVierecksbaukastenDlg()
{
    return new TVierecksbaukastenDlg;
}
