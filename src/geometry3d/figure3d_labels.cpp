// The labels and hints of the 3D figure dialogs, as one table: which controls of which groups
// get which texts of the text table. A value is pieces joined by " + ": an entry number or a
// literal in double quotes; an item list separates its values by ", ".
#include "geometry3d/figure3d_dialog.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "shell/control_texts.h"
#include "shell/text_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>

namespace {

// The target decides which branch of beschriften applies a row. Fenster is handled before the
// control names are read, Hinweis and Eintraege have their own cases, and Text runs in the default
// branch, so a newly added target without its own case would be treated as Text.
enum class TZiel { Text, Hinweis, Eintraege, Fenster };

// Groups as bits: 0 segments .. 3 vectors, 4 planar figures.
constexpr int kGerade = 0x0F, kFlaeche = 0x10, kAlle = 0x1F;

// One row gives one value to every control it names, in each group whose bit is set. A control
// that needs both a text and a hint takes two rows, as SpeedButton10 does.
struct TBeschriftung3D
{
    // Bit c stands for group c: 0x04 is group 2 alone, kGerade (0x0F) covers groups 0 to 3, and
    // kFlaeche (0x10) is group 4.
    int gruppen;
    // These are Qt object names, matched exactly and case-sensitively by findChild. The list stays
    // empty for a Fenster row, which addresses the dialog itself.
    const char *namen; // controls, separated by blanks
    TZiel ziel;
    // The separators are split off before quotes are looked at. A literal must therefore never
    // contain a plus sign between two blanks, and inside an Eintraege row it must not contain a
    // comma followed by a blank. In a Text row such a comma is harmless, as in GroupBox10.
    const char *wert;
};

// clang-format off
constexpr TBeschriftung3D kBeschriftungen[] = {
    {kAlle, "BitBtn5", TZiel::Text, "60"},
    {kAlle, "OKBtn", TZiel::Text, "336"},
    {kGerade, "ComboBox2", TZiel::Eintraege, "579, 530, 581, 583"},
    {kFlaeche, "ComboBox2", TZiel::Eintraege, "584, 793, 1204 + \" (\" + 51 + \")\", 1204 + \" (\" + 655 + \")\""},
    {kAlle, "Edit1", TZiel::Hinweis, "\"1. \" + 512 + \"|\" + 351"},
    {kAlle, "Edit2", TZiel::Hinweis, "\"2. \" + 512 + \"|\" + 351"},
    {kAlle, "Edit4", TZiel::Hinweis, "\"1. \" + 512 + \"|1. \" + 359"},
    {kAlle, "Edit5", TZiel::Hinweis, "\"1. \" + 512 + \"|2. \" + 359"},
    {kAlle, "Edit11", TZiel::Hinweis, "\"1. \" + 512 + \"|3. \" + 359"},
    {kAlle, "Edit6", TZiel::Hinweis, "\"2. \" + 512 + \"|1. \" + 359"},
    {kAlle, "Edit7", TZiel::Hinweis, "\"2. \" + 512 + \"|2. \" + 359"},
    {kAlle, "Edit10", TZiel::Hinweis, "\"2. \" + 512 + \"|3. \" + 359"},
    {kAlle, "Edit12 Edit14", TZiel::Hinweis, "\"1. \" + 359"},
    {kAlle, "Edit13 Edit15", TZiel::Hinweis, "\"2. \" + 359"},
    {kAlle, "Edit19 Edit18", TZiel::Hinweis, "\"3. \" + 359"},
    {kAlle, "Edit24", TZiel::Hinweis, "\"D12|\" + 351"},
    {kAlle, "Edit23", TZiel::Hinweis, "\"D23|\" + 351"},
    {kAlle, "Edit22", TZiel::Hinweis, "\"D13|\" + 351"},
    {kAlle, "SpeedButton18", TZiel::Hinweis, "\"D12|\" + 647"},
    {kAlle, "SpeedButton19", TZiel::Hinweis, "\"D23|\" + 647"},
    {kAlle, "SpeedButton20", TZiel::Hinweis, "\"D13|\" + 647"},
    {kAlle, "SpeedButton6", TZiel::Hinweis, "\"1. \" + 512 + \"|\" + 647"},
    {kAlle, "SpeedButton7", TZiel::Hinweis, "\"2. \" + 512 + \"|\" + 647"},
    {kAlle, "SpeedButton11", TZiel::Hinweis, "51 + \"|\" + 257"},
    {kAlle, "SpeedButton12 SpeedButton13 SpeedButton14 SpeedButton17", TZiel::Hinweis, "51 + \"|\" + 650"},
    {kAlle, "SpeedButton16", TZiel::Hinweis, "149"},
    {kAlle, "SpeedButton113", TZiel::Hinweis, "1109 + \"|\" + 1110"},
    {kAlle, "SpeedButton123", TZiel::Hinweis, "1109 + \"|\" + 1111"},
    {kAlle, "SpeedButton133", TZiel::Hinweis, "1109 + \"|\" + 1112"},
    {kAlle, "Edit8", TZiel::Hinweis, "351 + \"|\" + 810"},
    {kAlle, "Edit9", TZiel::Hinweis, "351 + \"|\" + 811"},
    {kAlle, "CheckBox1 CheckBox3", TZiel::Text, "816"},
    {kAlle, "CheckBox1 CheckBox3", TZiel::Hinweis, "814 + \"|\" + 815"},
    {kAlle, "SpeedButton15", TZiel::Hinweis, "351 + \"|\" + 817"},
    {kAlle, "SpeedButton3 SpeedButton4 SpeedButton5", TZiel::Hinweis, "812 + \"|\" + 813"},
    {kAlle, "SpeedButton1 SpeedButton27", TZiel::Hinweis, "357"},
    {kAlle, "ComboBox1", TZiel::Hinweis, "240"},
    {kAlle, "ComboBox2", TZiel::Hinweis, "651"},
    {kAlle, "SpeedButton9", TZiel::Hinweis, "652"},
    {kAlle, "SpeedButton10", TZiel::Hinweis, "647"},
    {kAlle, "SpeedButton10", TZiel::Text, "647"},
    {kAlle, "SpeedButton2", TZiel::Hinweis, "358"},
    {kGerade, "SpeedButton11", TZiel::Text, "147"},
    {kFlaeche, "SpeedButton11 SpeedButton2", TZiel::Text, "\"\""},
    {kAlle, "GroupBox4", TZiel::Text, "\" \" + 365 + \" \""},
    {kAlle, "GroupBox2", TZiel::Text, "\" \" + 649 + \" \""},
    {kAlle, "GroupBox1", TZiel::Text, "\" \" + 51 + \" \""},
    {0x01, "", TZiel::Fenster, "654 + \" 3D\""},
    {0x02, "", TZiel::Fenster, "119 + \" 3D\""},
    {0x04, "", TZiel::Fenster, "653 + \" 3D\""},
    {0x08, "", TZiel::Fenster, "655 + \" 3D\""},
    {0x10, "", TZiel::Fenster, "53 + \" 3D\""},
    {kAlle, "SpeedButton100", TZiel::Text, "14"},
    {kGerade, "SpeedInter", TZiel::Text, "507"},
    {kFlaeche, "SpeedInter", TZiel::Text, "\" \" + 1252 + \": \" + 1207 + \", \" + 1204"},
    {kAlle, "SpeedInterK", TZiel::Text, "\" \" + 1252 + \": \" + 791"},
    {kAlle, "Label28", TZiel::Text, "648"},
    {kGerade, "SpeedButton2", TZiel::Text, "14"},
    {kAlle, "SpeedButton9", TZiel::Text, "1146"},
    {kAlle, "Label27", TZiel::Text, "79"},
    {kAlle, "Label26", TZiel::Text, "583"},
    {kAlle, "Label29", TZiel::Text, "1148 + \":\""},
    {kAlle, "GroupBox7", TZiel::Text, "\" \" + 1140 + \" \" + 1141 + \" \""},
    {kAlle, "CheckBox2", TZiel::Text, "1150"},
    {kAlle, "Richtungsvektor", TZiel::Text, "472"},
    {kAlle, "Stuetzvektor", TZiel::Text, "1198"},
    {kAlle, "GroupBox8", TZiel::Text, "\" \" + 454 + \" \""},
    // The planar dialog's own controls.
    {kFlaeche, "SpeedButton53", TZiel::Text, "1243"},
    {kFlaeche, "SpeedButton54", TZiel::Text, "1268"},
    {kFlaeche, "CheckBoxViereck", TZiel::Text, "\" \" + 1241 + \" \""},
    {kFlaeche, "GroupBox11", TZiel::Text, "\" \" + 1242 + \" \""},
    {kFlaeche, "SpeedButton34", TZiel::Text, "724"},
    {kFlaeche, "GroupBox3", TZiel::Text, "\" \" + 724 + \" \""},
    {kFlaeche, "SpeedButton35", TZiel::Text, "1214"},
    {kFlaeche, "SpeedButton113", TZiel::Text, "1221"},
    {kFlaeche, "SpeedButton133", TZiel::Text, "1222"},
    {kFlaeche, "SpeedButton143", TZiel::Text, "655"},
    {kFlaeche, "SpeedButton143", TZiel::Hinweis, "1217"},
    {kFlaeche, "GroupBox9", TZiel::Text, "\" \" + 1217 + \" \""},
    {kFlaeche, "RadioButton9 RadioButton7", TZiel::Text, "386"},
    {kFlaeche, "RadioButton8", TZiel::Text, "387"},
    {kFlaeche, "Normalenvektor", TZiel::Text, "1200"},
    {kFlaeche, "Edit31", TZiel::Hinweis, "\"1. \" + 359"},
    {kFlaeche, "Edit30", TZiel::Hinweis, "\"2. \" + 359"},
    {kFlaeche, "Edit29", TZiel::Hinweis, "\"3. \" + 359"},
    {kFlaeche, "Edit3", TZiel::Hinweis, "472 + \"|\" + 351"},
    {kFlaeche, "Edit32", TZiel::Hinweis, "1198 + \"|\" + 351"},
    {kFlaeche, "Edit33", TZiel::Hinweis, "472 + \"|\" + 351"},
    {kFlaeche, "Edit27", TZiel::Hinweis, "\"3. \" + 512 + \"|\" + 351"},
    {kFlaeche, "Edit25", TZiel::Hinweis, "\"3. \" + 512 + \"|1. \" + 359"},
    {kFlaeche, "Edit26", TZiel::Hinweis, "\"3. \" + 512 + \"|2. \" + 359"},
    {kFlaeche, "Edit28", TZiel::Hinweis, "\"3. \" + 512 + \"|3. \" + 359"},
    {kFlaeche, "SpeedButton21", TZiel::Hinweis, "\"3. \" + 512 + \"|\" + 647"},
    {kFlaeche, "Edit34", TZiel::Hinweis, "\"4. \" + 512 + \"|\" + 351"},
    {kFlaeche, "Edit37", TZiel::Hinweis, "\"4. \" + 512 + \"|1. \" + 359"},
    {kFlaeche, "Edit36", TZiel::Hinweis, "\"4. \" + 512 + \"|2. \" + 359"},
    {kFlaeche, "Edit35", TZiel::Hinweis, "\"4. \" + 512 + \"|3. \" + 359"},
    {kFlaeche, "SpeedButton26", TZiel::Hinweis, "\"4. \" + 512 + \"|\" + 647"},
    {kFlaeche, "SpeedButton8 SpeedButton24", TZiel::Hinweis, "472 + \"|\" + 257"},
    {kFlaeche, "SpeedButton22", TZiel::Hinweis, "1198 + \"|\" + 257"},
    {kFlaeche, "SpeedButton15 SpeedButton23 SpeedButton25 SpeedButton29 SpeedButton30 SpeedButton31 SpeedButton32 SpeedButton33",
     TZiel::Hinweis, "351 + \"|\" + 817"},
    {kFlaeche, "ComboBox2 ComboBox3 ComboBox4 ComboBox6", TZiel::Hinweis, "240"},
    {kFlaeche, "GroupBox10", TZiel::Text, "\" \" + 20 + \" (\" + 673 + \", \" + 1206 + \", \" + 1205 + \") \""},
    {kFlaeche, "DreieckeButton", TZiel::Hinweis, "1039 + \"|\" + 584 + \" 1\""},
    {kFlaeche, "SpeedButton46", TZiel::Hinweis, "1039 + \"|\" + 584 + \" 2\""},
    {kFlaeche, "SpeedButton48", TZiel::Hinweis, "1039 + \"|\" + 747 + \" 1\""},
    {kFlaeche, "SpeedButton49", TZiel::Hinweis, "1039 + \"|\" + 747 + \" 2\""},
    {kFlaeche, "SpeedButton50", TZiel::Hinweis, "1039 + \"|\" + 1204 + \" 1\""},
    {kFlaeche, "SpeedButton51", TZiel::Hinweis, "1039 + \"|\" + 1204 + \" 2\""},
    {kFlaeche, "SpeedButton52", TZiel::Hinweis, "1039 + \"|\" + 1226"},
};
// clang-format on

// A value: entry numbers and quoted literals joined by " + ".
QString Wert(const QString &wert)
{
    // The value "1. " + 512 + "|" + 351 splits into four pieces: the literal 1. with its trailing
    // blank, entry 512, a bar and entry 351, appended in that order. Blanks inside the quotes
    // survive, which is how the group box titles get their padding. A pair of quotes with nothing
    // between them yields an empty text. The size test keeps a lone quote from counting as both
    // the opening and the closing one. An unquoted piece that is no number turns into 0 through
    // toInt and so asks for entry 0.
    QString text;
    for (const QString &stueck : wert.split(QStringLiteral(" + "))) {
        if (stueck.startsWith(QLatin1Char('"')) && stueck.endsWith(QLatin1Char('"')) && stueck.size() >= 2)
            text += stueck.mid(1, stueck.size() - 2);
        else
            text += Sprachtext(stueck.toInt());
    }
    return text;
}

} // namespace

// Runs in two passes: first the table rows, then two hints built from the item texts of ComboBox2.
// The second pass has to come last because the table has just renamed those items. Texts are
// replaced rather than appended, so the method can run again whenever the text table changes.
// ComboBox2, Edit3 and SpeedButton8 must exist by then, since they are used without a null check,
// and c and tsIndex must select a valid slot.
void TGeraden3DDlg::beschriften()
{
    // Rows apply from top to bottom, so a later row wins over an earlier one for the same control
    // and target. For group 4, ComboBox2 first gets hint 651 from a kAlle row and then 240 from a
    // kFlaeche row; moving the special row above the general one would undo it.
    for (const TBeschriftung3D &z : kBeschriftungen) {
        // With c = 4 the mask is 0x10: kAlle and kFlaeche rows pass, kGerade rows are skipped.
        if (!(z.gruppen & (1 << c)))
            continue;
        // Still the unevaluated expression: an item list has to be cut into its values before Wert
        // may resolve the pieces.
        const QString wert = QString::fromUtf8(z.wert);
        // Must come before the loop over names, because a window row names no control and the loop
        // would run zero times, leaving the title unset.
        if (z.ziel == TZiel::Fenster) {
            setWindowTitle(Wert(wert));
            continue;
        }
        for (const QString &name : QString::fromLatin1(z.namen).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A row names the controls of every kind of the dialog; this kind lacks some.
            QObject *o = findChild<QObject *>(name);
            // A misspelled name in the table ends here too, without any message; the control then
            // simply keeps its old text.
            if (!o)
                continue;
            switch (z.ziel) {
            case TZiel::Hinweis:
                SetzeHinweisText(o, Wert(wert));
                break;
            case TZiel::Eintraege:
                if (auto *liste = qobject_cast<QComboBox *>(o)) {
                    const QStringList werte = wert.split(QStringLiteral(", "));
                    // Existing items are renamed in place, so the selected index and the number of
                    // items stay as they are. Both bounds matter: surplus values are dropped, and
                    // items beyond the last value keep their text.
                    for (int i = 0; i < werte.size() && i < liste->count(); ++i)
                        liste->setItemText(i, Wert(werte[i]));
                }
                break;
            default:
                // Tool buttons, push buttons, check boxes and radio buttons all derive from
                // QAbstractButton, so one cast serves them. A group box does not and takes its
                // text as a title. A control of another class, such as a line edit, is left
                // untouched by a Text row.
                if (auto *knopf = qobject_cast<QAbstractButton *>(o))
                    knopf->setText(Wert(wert));
                else if (auto *label = qobject_cast<QLabel *>(o))
                    label->setText(Wert(wert));
                else if (auto *gruppe = qobject_cast<QGroupBox *>(o))
                    gruppe->setTitle(Wert(wert));
                break;
            }
        }
    }
    // The hints that name a kind: the current figure's and the group's first figure's.
    const QChar bar = QLatin1Char('|');
    // The last decimal digit of Art picks the item: 2 and 12 both give the third entry, and a
    // digit beyond the list gives an empty text. For group 4 this replaces the hint a table row
    // has just set on Edit3.
    SetzeHinweisText(Edit3, Sprachtext(351) + bar + ComboBox2->itemText(Figur().Art % 10));
    // Uses slot 20 * c + 1 whatever tab is shown: with c = 1 and tsIndex = 3 the hint above reads
    // slot 23, this one slot 21. It likewise replaces the table's hint for SpeedButton8 in group
    // 4.
    SetzeHinweisText(SpeedButton8, ComboBox2->itemText(Figuren3D[20 * c + 1][1].Art % 10) + bar + Sprachtext(257));
    // An open dialog shows its new texts at once; a hidden one has nothing to show (the start
    // labels all four hidden ones).
    if (isVisible())
        VerarbeiteNachrichten();
}
