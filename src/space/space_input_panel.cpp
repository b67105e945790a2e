/*
 * Builds the four input pages for curves, surfaces, sequences and attractors, and keeps their
 * widgets, the function records and the floating twins in step. Typing runs through EditGeaendert,
 * which checks the text, stores it in a record and asks for a redraw; UebertrageSeiten goes the
 * other way and fills the widgets from the records. One static table ties each field to its record
 * member, another describes the page layout. While Graphik->resetmode3D2 is set, the edit, check
 * box and radio handlers leave records and drawing alone, so a transfer needs it set. Raumeingabe
 * creates the panel on demand.
 */
#include "space/space_input_panel.h"
#include "space/space_kind_pages.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"

#include "document/document_bounds.h"
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "formula/term_parser.h"
#include "platform/core/numbers.h"
#include "platform/text_fit.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "space/floating_panels.h"
#include "space/range_edit_text.h"
#include "space/space_examples.h"
#include "space/space_functions.h"
#include "space/space_presets.h"
#include "space/colour_gradient.h"
#include "space/space_services.h"
#include "space/space_toolbar.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "document/module_numbers.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QToolButton>

namespace {

using G = TRaumfeldgruppe;
using R = TFunktionSpeicher;

// The position in this list is the identity of a field: the same index is used for the edits of
// this panel and for their twins in GleiRot. Reordering or inserting here therefore has to match
// what GleiRot->Feld(i) returns. In each entry exactly one of the three member pointers (double,
// integer, text) is set, and EditGeaendert and UebertrageSeiten use that to choose how to store
// and show the value.
std::vector<TRaumfeld> BaueFelder()
{
    std::vector<TRaumfeld> f;
    const auto term = [&](const char *n, int art, int satz, QString R::*feld, const char *vorgabe) {
        f.push_back({n, art, G::Term, satz, nullptr, nullptr, feld, vorgabe});
    };
    // Terms: kinds 0, 2, 1, 3 in the order the floating window passes them on.
    term("EditXStr1", 0, 0, &R::Gleichung, "a* (1 + cos(t))");
    term("EdityStr1", 0, 0, &R::Zustand, "a*sin(t)");
    term("Editzstr1", 0, 1, &R::Gleichung, "2*a*sin(t/2)");
    term("EditXStr3", 2, 0, &R::Gleichung, "sin(a*y)-z*cos(b*x)");
    term("EditYStr3", 2, 0, &R::Zustand, "z*sin(c*x)-cos(d*y)");
    term("EditZStr3", 2, 1, &R::Gleichung, "sin(x)");
    term("EditXStr4", 1, 0, &R::Gleichung, "10-4*u-4*v");
    term("EditYStr4", 1, 0, &R::Zustand, "-10+6*u+0*v");
    term("EditzStr4", 1, 1, &R::Gleichung, "0+0*u+4*v");
    term("EditXStr", 3, 0, &R::Gleichung, "a*(y-x)");
    term("EditYStr", 3, 0, &R::Zustand, "x*(b-z)-y");
    term("EditZStr", 3, 1, &R::Gleichung, "x*y-c*z");
    // Parameters a..g of kinds 0, 2, 1, 3.
    double R::*const parameter[7] = {&R::avon, &R::bvon, &R::cvon, &R::abis, &R::bbis, &R::cbis, &R::cstep};
    // Both tables are indexed by kind, so their rows stand in the order 0, 1, 2, 3, although the
    // loop below appends the fields in the order 0, 2, 1, 3.
    static const char *const namen[4][7] = {
        {"Editk11", "Editk21", "Editk31", "Editk41", "Editk51", "Editk61", "Editk71"},
        {"Editk14", "Editk24", "Editk34", "Editk44", "Editk54", "Editk64", "Editk74"},
        {"EditK13", "EditK23", "EditK33", "EditK43", "EditK53", "EditK63", "EditK73"},
        {"EditK1", "EditK2", "EditK3", "EditK4", "EditK5", "Editk6", "Editk7"}};
    static const char *const vorgaben[4][7] = {{"10", "0", "0", "0", "0", "0", "0"},
                                               {"0", "0", "0", "0", "0", "0", "0"},
                                               {"2,24", "0,43", "-0,65", "-2,43", "0", "0", "0"},
                                               {"10", "28,5", "2,6", "0", "0", "0", "0"}};
    for (int art : {0, 2, 1, 3})
        for (int i = 0; i < 7; ++i)
            f.push_back({namen[art][i], art, G::Parameter, 0, parameter[i], nullptr, nullptr, vorgaben[art][i]});
    const auto ganz = [&](const char *n, int art, G g, int satz, qint32 R::*feld, const char *vorgabe) {
        f.push_back({n, art, g, satz, nullptr, feld, nullptr, vorgabe});
    };
    const auto zahl = [&](const char *n, int art, G g, int satz, double R::*feld, const char *vorgabe) {
        f.push_back({n, art, g, satz, feld, nullptr, nullptr, vorgabe});
    };
    // The records have two similar integer members: mode holds the number of steps, Modus the
    // leading steps. A surface uses mode twice, in record 1 for u and in record 2 for v.
    ganz("EditSchritte1", 0, G::Schritte, 0, &R::mode, "5000");
    ganz("EditSchritte3", 2, G::Schritte, 0, &R::mode, "10000");
    ganz("EditSchritte4r", 1, G::Schritte, 0, &R::mode, "10");
    ganz("EditSchritte4s", 1, G::Schritte, 1, &R::mode, "10");
    ganz("EditSchritte", 3, G::Schritte, 0, &R::mode, "10000");
    zahl("Editvor1", 0, G::Bereich, 0, &R::Tvon, "0");
    // This is 4 pi to six decimals. The preset curve contains sin(t/2), so it closes only after t
    // has run through 4 pi, not 2 pi.
    zahl("Editweite1", 0, G::Bereich, 0, &R::Tbis, "12,566371");
    zahl("EditVor4r", 1, G::Bereich, 0, &R::Tvon, "0");
    zahl("EditWeite4r", 1, G::Bereich, 0, &R::Tbis, "1");
    // The v range lies in avon and abis of record 2. The same members of record 1 are the
    // constants a and d, so mixing up the record number would overwrite a constant.
    zahl("EditVor4s", 1, G::Bereich, 1, &R::avon, "0");
    zahl("EditWeite4s", 1, G::Bereich, 1, &R::abis, "1");
    ganz("EditVor", 3, G::Vorschritte, 0, &R::Modus, "0");
    ganz("EditVor3", 2, G::Vorschritte, 0, &R::Modus, "0");
    zahl("EditWeite", 3, G::Weite, 0, &R::Tstep, "0,01");
    // For attractors and sequences Tvon is the start value of z, while for curves and surfaces the
    // same member is the lower end of t or u.
    zahl("Edit22", 3, G::Startwert, 0, &R::Xvon, "1");
    zahl("Edit23", 3, G::Startwert, 0, &R::yvon, "1");
    zahl("Edit24", 3, G::Startwert, 0, &R::Tvon, "1");
    zahl("Edit26", 2, G::Startwert, 0, &R::Xvon, "1");
    zahl("Edit27", 2, G::Startwert, 0, &R::yvon, "1");
    zahl("Edit28", 2, G::Startwert, 0, &R::Tvon, "1");
    return f;
}

} // namespace

// The index is not checked here, so callers must pass a kind from 0 to 3. The edit names have to
// match names in BaueFelder letter for letter, including the mixed case, because BaueFeldbox finds
// each field through them. The flag after a box title chooses the layout: true puts each entry on
// a line of its own, false sets them side by side in columns.
const TSeitenbau &Seitenbau(int art)
{
    static const TSeitenbau seiten[4] = {
        {{{"GroupBox30", " Parametergleichungen mit Parameter t ", true,
           {{{"", "x(t)", "EditXStr1"}}, {{"", "y(t)", "EdityStr1"}}, {{"", "z(t)", "Editzstr1"}}}},
          {"GroupBox31", " Konstante ", false,
           {{{"", "a", "Editk11"}}, {{"", "b", "Editk21"}}, {{"", "c", "Editk31"}}, {{"", "d", "Editk41"}},
            {{"", "e", "Editk51"}}, {{"", "f", "Editk61"}}, {{"", "g", "Editk71"}}}},
          {"GroupBox33", " Parameter t ", false,
           {{{"Label111", "t von", "Editvor1"}}, {{"Label112", "t bis", "Editweite1"}},
            {{"Label113", "Schritte", "EditSchritte1"}}}}},
         "GroupBox34", "CheckPunkte1", "Checkfein1", "GroupBox35", " Beispiele von Parameterkurven ",
         "webhilfe1", "SpeedButton256"},
        {{{"GroupBox32", " Parametergleichungen mit u und v ", true,
           {{{"", "x(u,v)", "EditXStr4"}}, {{"", "y(u,v)", "EditYStr4"}}, {{"", "z(u,v)", "EditzStr4"}}}},
          {"GroupBox36", " Konstante ", false,
           {{{"", "a", "Editk14"}}, {{"", "b", "Editk24"}}, {{"", "c", "Editk34"}}, {{"", "d", "Editk44"}},
            {{"", "e", "Editk54"}}, {{"", "f", "Editk64"}}, {{"", "g", "Editk74"}}}},
          {"GroupBox37", " Parameter u ", false,
           {{{"Label130", "u von", "EditVor4r"}}, {{"Label131", "u bis", "EditWeite4r"}},
            {{"Label132", "Schritte", "EditSchritte4r"}}}},
          {"GroupBox40", " Parameter v ", false,
           {{{"Label133", "v von", "EditVor4s"}}, {{"Label134", "v bis", "EditWeite4s"}},
            {{"Label135", "Schritte", "EditSchritte4s"}}}}},
         "GroupBox38", "CheckPunkte2", "CheckFein4", "GroupBox39", " Beispiele ", "webhilfe2", "SpeedButton255"},
        {{{"GroupBox24", " Bildungsgesetz der Folge ", true,
           {{{"", "x(n+1)", "EditXStr3"}}, {{"", "y(n+1)", "EditYStr3"}}, {{"", "z(n+1)", "EditZStr3"}}}},
          {"GroupBox25", " Konstante ", false,
           {{{"", "a", "EditK13"}}, {{"", "b", "EditK23"}}, {{"", "c", "EditK33"}}, {{"", "d", "EditK43"}},
            {{"", "e", "EditK53"}}, {{"", "f", "EditK63"}}, {{"", "g", "EditK73"}}}},
          {"GroupBox26", " Startwert ", false, {{{"", "x", "Edit26"}}, {{"", "y", "Edit27"}}, {{"", "z", "Edit28"}}}},
          {"GroupBox27", " Schritte und Weite ", false,
           {{{"Label82", "Vorschritte", "EditVor3"}}, {{"Label83", "Schritte", "EditSchritte3"}}}}},
         "GroupBox28", "CheckPunkte3", "CheckFein3", "GroupBox29", " Beispiele von Folgen ", "webhilfe3",
         "SpeedButton257"},
        {{{"GroupBox22", " Differentialgleichungen ", true,
           {{{"", "\u1E8B", "EditXStr"}}, {{"", "\u1E8F", "EditYStr"}}, {{"", "\u017C", "EditZStr"}}}},
          {"GroupBox18", " Konstante ", false,
           {{{"", "a", "EditK1"}}, {{"", "b", "EditK2"}}, {{"", "c", "EditK3"}}, {{"", "d", "EditK4"}},
            {{"", "e", "EditK5"}}, {{"", "f", "Editk6"}}, {{"", "g", "Editk7"}}}},
          {"GroupBox19", " Startwert ", false, {{{"", "x", "Edit22"}}, {{"", "y", "Edit23"}}, {{"", "z", "Edit24"}}}},
          {"GroupBox20", " Schritte und Weite ", false,
           {{{"Label45", "Vorschritte", "EditVor"}}, {{"Label46", "Schritte", "EditSchritte"}},
            {{"Label49", "Weite dt", "EditWeite"}}}}},
         "GroupBox21", "CheckPunkte4", "CheckFein", "GroupBox23", " Beispiele von Attraktoren ", "webhilfe4",
         "SpeedButton258"},
    };
    return seiten[art];
}

namespace {

// Width of a page in the 100 % layout; the boxes, buttons and columns below are all derived from
// it.
constexpr int kSeitenbreite = 276;

// Returned by reference so that Raumeingabe can set the pointer and VergissRaumeingabe can clear
// it.
TRaumeingabe *&Instanz()
{
    static TRaumeingabe *eingabe = nullptr;
    return eingabe;
}

// Sets a flag for the duration of a scope and puts the old value back.
class TSetzeFlagge
{
public:
    explicit TSetzeFlagge(bool &f) : flagge(f), vorher(f) { f = true; }
    ~TSetzeFlagge() { flagge = vorher; }

private:
    bool &flagge;
    bool vorher;
};

// True while the program itself is writing the widgets. Without a graph window there is no such
// flag, and the answer is false.
bool Schutz()
{
    return Graphik && Graphik->resetmode3D2;
}

void Zeichne()
{
    if (!Schutz())
        Rufe(Dienste().ZeichneRaummodul);
}

void Faerbe(QLineEdit *edit, const QColor &farbe)
{
    // Only the base colour is changed in a copy of the palette. KopiereGruppe later hands the
    // whole palette to the twin, which is how the colour gets there.
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, farbe);
    edit->setPalette(p);
}

// A term being typed is parsed into this scratch record, so that a half-typed or faulty term never
// disturbs RaumFunkX, RaumFunkY and RaumFunkZ, from which points are computed.
FUNKTIONRec &TestFunk2()
{
    static FUNKTIONRec f;
    return f;
}

QString ZahlText(double x)
{
    return FormatierePiBruch(x);
}

// The narrow edits of a row of columns (the constants a .. g) show a number of five characters
// whole, such as the Lorenz attractor's "2,667": their font is the panel's, made smaller in half
// points until such a number fits.
void PasseZahlenschriftAn(QLineEdit *edit)
{
    QFont f = edit->font();
    const QString muster = QStringLiteral("0,000");
    const int breite = GibTextfeldbreite(edit);
    // A font set in pixels reports a point size of -1 and cannot be shrunk in points, so it is
    // left alone, as is one that already fits.
    if (f.pointSizeF() <= 0 || QFontMetrics(f).horizontalAdvance(muster) <= breite)
        return;
    // The condition tests the size after the next step, so the font never drops below
    // kKleinsteSchrift, even if the number still does not fit then.
    while (f.pointSizeF() - 0.5 >= kKleinsteSchrift && QFontMetrics(f).horizontalAdvance(muster) > breite)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    edit->setFont(f);
}

} // namespace

const std::vector<TRaumfeld> &Raumfelder()
{
    static const std::vector<TRaumfeld> felder = BaueFelder();
    return felder;
}

// A name that is not in the table gives the size of the table, not -1. Callers have to check for
// that, or use an access that does. The comparison is case-sensitive, which matters for names such
// as "EditK5" and "Editk6".
std::size_t RaumfeldIndex(const char *name)
{
    const auto &alle = Raumfelder();
    std::size_t i = 0;
    while (i < alle.size() && qstrcmp(alle[i].name, name) != 0)
        ++i;
    return i;
}

// Creates a box with its labels and edits, enters each edit in felder at its table index and
// leaves placing to the callback. The vector must already have the size of the field table. The
// box belongs to the page, and the labels and edits to the box, so Qt deletes them with their
// parents.
QGroupBox *BaueFeldbox(QWidget *seite, const TFeldbox &b, const QRect &ort, std::vector<QLineEdit *> &felder,
                       const std::function<void(int i, QLabel *label, QLineEdit *edit)> &lege)
{
    auto *box = new QGroupBox(QString::fromUtf8(b.titel), seite);
    box->setObjectName(QString::fromUtf8(b.box));
    box->setGeometry(ort);
    for (std::size_t i = 0; i < b.eintraege.size(); ++i) {
        const auto &[labelname, labeltext, editname] = b.eintraege[i];
        auto *label = new QLabel(QString::fromUtf8(labeltext), box);
        // An entry with an empty label name gets no object name; its edit is still named.
        if (*labelname)
            label->setObjectName(QString::fromUtf8(labelname));
        auto *edit = new QLineEdit(box);
        edit->setObjectName(QString::fromUtf8(editname));
        const std::size_t k = RaumfeldIndex(editname);
        // at() throws for a name missing from the table, before the index is used unchecked two
        // lines below.
        felder.at(k) = edit;
        // The preset is set before the callback runs. Baue connects textChanged only in that
        // callback, so presets are neither checked nor stored in the records.
        edit->setText(QString::fromUtf8(Raumfelder()[k].vorgabe));
        edit->setCursorPosition(0);
        lege(int(i), label, edit);
    }
    return box;
}

QColor RaumfeldFarbeGut()
{
    return QColor(230, 255, 200);
}

QColor RaumfeldFarbeSchlecht()
{
    return QColor(255, 230, 200);
}

// A parameter may have any sign and be zero, so there are only two outcomes: readable or not.
TRaumlesung LiesRaumparameter(const QString &text, QChar trenner, double &wert)
{
    return LiesRaumbereich(text, trenner, wert) ? TRaumlesung::Angenommen : TRaumlesung::Unlesbar;
}

namespace {
// Separates the refusals because only a negative number brings up a message in EditGeaendert. A
// zero that is not allowed is merely Abgelehnt, which colours the edit without interrupting
// someone who is about to type "0,01". NaN fails both comparisons and is Abgelehnt as well.
TRaumlesung NachVorzeichen(double x, bool nullErlaubt)
{
    if (x > 0 || (nullErlaubt && x == 0))
        return TRaumlesung::Angenommen;
    return x < 0 ? TRaumlesung::Negativ : TRaumlesung::Abgelehnt;
}

bool LiesGanzzahl(const QString &text, int &wert)
{
    bool ok = false;
    // toInt fails for empty text, for decimals such as "10,5" and for numbers beyond the int
    // range; wert is then 0 and must not be used.
    wert = text.trimmed().toInt(&ok);
    return ok;
}
} // namespace

TRaumlesung LiesRaumschritte(const QString &text, int &wert)
{
    return LiesGanzzahl(text, wert) ? NachVorzeichen(wert, false) : TRaumlesung::Unlesbar;
}

TRaumlesung LiesRaumvorschritte(const QString &text, int &wert)
{
    return LiesGanzzahl(text, wert) ? NachVorzeichen(wert, true) : TRaumlesung::Unlesbar;
}

TRaumlesung LiesRaumweite(const QString &text, QChar trenner, double &wert)
{
    return LiesBereichszahl(text, trenner, wert) ? NachVorzeichen(wert, false) : TRaumlesung::Unlesbar;
}

// The form is the QObject parent and deletes this object with itself. Instanz() is still null
// while Baue runs, so RaumeingabeSeite answers from Plot3dSpeicher2 during that time.
TRaumeingabe::TRaumeingabe(TForm1 &f) : QObject(&f), form(f)
{
    Baue();
}

QLineEdit *TRaumeingabe::Feld(const char *name) const
{
    const std::size_t i = RaumfeldIndex(name);
    return i < felder.size() ? felder[i] : nullptr;
}

// Lays out each page from top to bottom, with y as the running upper edge: field boxes, display
// options, colour panel, examples, then the buttons. Signals of the tab widget are connected only
// after the last page exists, and the source of the current kind is registered after that.
void TRaumeingabe::Baue()
{
    QWidget *panel = form.Panel4_2;
    PageControl1 = new QTabWidget(panel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideRight);
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    auto *rahmen = new QVBoxLayout(panel);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(PageControl1);
    // The contents of a group box start below its title (in the 100 % layout: pages built
    // while 125 % is on take the scale afterwards).
    QFont entwurf = PageControl1->font();
    if (const QVariant vorher = form.property("schriftVor125"); IstSkaliert(&form) && vorher.isValid()
                                                                 && entwurf.pointSizeF() > 0)
        entwurf.setPointSizeF(vorher.toDouble());
    // Height of the title zone, from which all rows are measured. With a font 16 pixels high t is
    // 20: a box of three lines is then 20 + 66 + 2 = 88 high, a box of columns 58.
    const int t = QFontMetrics(entwurf).height() + 4;
    const auto &alle = Raumfelder();
    // Sized before the first box is built, because BaueFeldbox stores by index and does not
    // append.
    felder.assign(alle.size(), nullptr);
    for (int art = 0; art < 4; ++art) {
        auto *seite = new QWidget;
        seite->setObjectName(QStringLiteral("TabSheetRaum%1").arg(art + 1));
        constexpr int seitentexte[4] = {602, 1306, 1284, 1283};
        PageControl1->addTab(seite, Sprachtext(seitentexte[art]));
        const TSeitenbau &bau = Seitenbau(art);
        int y = 2;
        for (const TFeldbox &b : bau.boxen) {
            const int n = int(b.eintraege.size());
            const int hoehe = b.zeilen ? t + 22 * n + 2 : t + 38;
            // Seven constants give columns of (272 - 8) / 7 = 37 pixels with edits 34 wide, which
            // is why their font may have to shrink. max() guards the division against a box
            // without entries.
            const int breite = kSeitenbreite - 4, spalte = (breite - 8) / std::max(n, 1);
            BaueFeldbox(seite, b, {2, y, breite, hoehe}, felder, [&](int i, QLabel *label, QLineEdit *edit) {
                if (b.zeilen) {
                    label->setGeometry(6, t + 22 * i, 52, 20);
                    edit->setGeometry(60, t + 22 * i, breite - 66, 20);
                } else {
                    label->setGeometry(4 + spalte * i, t - 2, spalte - 2, 16);
                    edit->setGeometry(4 + spalte * i, t + 14, spalte - 3, 20);
                    PasseZahlenschriftAn(edit);
                }
                Faerbe(edit, RaumfeldFarbeGut());
                connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditGeaendert(edit); });
            });
            y += hoehe + 2;
        }
        // A page with many examples shows them in three columns and its "Hilfe" and "Galerie"
        // beside the display group, so that everything fits the page at 100 %.
        int beispielzahl = 0;
        // Each comparison adds 0 or 1. Example 15 is left out since its button is hidden and takes
        // no place.
        for (const TRaumbeispielKnopf &b : Raumbeispielknoepfe)
            beispielzahl += RaumbeispielArt(b.nr) == art && b.haupt && b.nr != 15;
        const bool eng = beispielzahl > 8;
        // In the narrow case the display group is 276 - 8 - 116 = 152 wide, which leaves room for
        // two buttons of 58. Otherwise it fills 272.
        const int knopfbreite = 58, darstellungsbreite = eng ? kSeitenbreite - 8 - 2 * knopfbreite : kSeitenbreite - 4;
        auto *darstellung = new QGroupBox(QStringLiteral(" Darstellung "), seite);
        darstellung->setObjectName(QString::fromUtf8(bau.darstellung));
        darstellung->setGeometry(2, y, darstellungsbreite, t + 22);
        const std::size_t a = std::size_t(art);
        const int kaestchen = (darstellungsbreite - 16) / 2;
        CheckPunkte[a] = new QCheckBox(QStringLiteral("Punkte"), darstellung);
        CheckPunkte[a]->setObjectName(QString::fromUtf8(bau.punkte));
        CheckPunkte[a]->setGeometry(8, t, std::min(kaestchen, 120), 18);
        CheckFein[a] = new QCheckBox(QString::fromUtf8("dünn"), darstellung);
        CheckFein[a]->setObjectName(QString::fromUtf8(bau.fein));
        CheckFein[a]->setGeometry(eng ? 12 + kaestchen : 136, t, std::min(kaestchen, 120), 18);
        // Centres the 24 pixel buttons on the display group, moved down by 2. It has to be
        // computed here, before y moves on to the colour panel.
        const int knopfzeile = y + (t + 22 - 24) / 2 + 2;
        connect(CheckPunkte[a], &QCheckBox::toggled, this, [this, a] { CheckPunkte1Click(CheckPunkte[a]); });
        connect(CheckFein[a], &QCheckBox::toggled, this, [this, a] { CheckFeinClick(CheckFein[a]); });
        y += darstellung->height() + 2;
        // The colour panel.
        // Mode and formula (or plane) side by side, the colour box below them across the page.
        const int oberhoehe = t + 62, farbhoehe = t + 54;
        TFarbseite &fs = Farbseiten[a] = BaueFarbseite(
            seite, art,
            {{2, y, 134, oberhoehe}, {2, y + oberhoehe + 2, kSeitenbreite - 4, farbhoehe}, {138, y, kSeitenbreite - 140, oberhoehe}});
        // A slot of these groups can be empty, hence the test for null. Changing a choice toggles
        // two radio buttons, one off and one on; reacting only to the one switched on stores and
        // draws once.
        for (auto *gruppe : {&fs.modus, &fs.anzahl, &fs.ebene})
            for (QRadioButton *r : *gruppe)
                if (r)
                    connect(r, &QRadioButton::toggled, this, [this, r](bool an) {
                        if (an)
                            ZweifarbenRotClick(r);
                    });
        for (QRadioButton *r : fs.formel)
            connect(r, &QRadioButton::toggled, this, [this, r](bool an) {
                if (an)
                    ZweifarbenRotClick(r);
            });
        for (QToolButton *k : fs.vorlagen)
            connect(k, &QToolButton::clicked, this, [this, k] { SpeedButton45Click(k); });
        // The colour cells report clicks and hovering through eventFilter of this object.
        for (TFormShape *z : fs.zellen)
            z->installEventFilter(this);
        y += oberhoehe + farbhoehe + 4;
        // Examples (two columns, long names shortened with their full name as hint), help
        // and gallery.
        auto *beispiele = new QGroupBox(QString::fromUtf8(bau.beispielTitel), seite);
        beispiele->setObjectName(QString::fromUtf8(bau.beispielBox));
        const int spalten = eng ? 3 : 2;
        const int breite = (kSeitenbreite - 14) / spalten;
        int k = 0;
        QToolButton *erster = nullptr;
        for (const TRaumbeispielKnopf &b : Raumbeispielknoepfe) {
            if (RaumbeispielArt(b.nr) != art || !b.haupt)
                continue;
            auto *knopf = new QToolButton(beispiele);
            knopf->setObjectName(QString::fromUtf8(b.haupt));
            // The rotation about the x axis has no button of its own here: it is in no row.
            if (b.nr != 15)
                ReiheRaumbeispielknopfEin(knopf, erster);
            SetzeRaumbeispielknopf(knopf, b.nr, breite - 8);
            // k counts visible buttons only, so the hidden one leaves no gap: the next button
            // takes the same cell.
            knopf->setGeometry(4 + (k % spalten) * breite, t + (k / spalten) * 21, breite - 1, 20);
            connect(knopf, &QToolButton::clicked, this, [knopf] { SpeedButton32Click(knopf); });
            if (b.nr == 15)
                knopf->hide();
            else
                ++k;
        }
        // The row count is rounded up: 7 buttons in 2 columns give (7 + 1) / 2 = 4 rows.
        beispiele->setGeometry(2, y, kSeitenbreite - 4, t + ((k + spalten - 1) / spalten) * 21 + 2);
        y += beispiele->height() + 4;
        auto *hilfe = NeuerKnopf(seite, QStringLiteral("Hilfe"));
        hilfe->setObjectName(QString::fromUtf8(bau.hilfe));
        if (eng)
            hilfe->setGeometry(darstellungsbreite + 4, knopfzeile, knopfbreite, 24);
        else
            hilfe->setGeometry(2, y, 80, 24);
        connect(hilfe, &QPushButton::clicked, this, [hilfe] { BitBtn5Click(hilfe); });
        auto *galerie = new QToolButton(seite);
        galerie->setObjectName(QString::fromUtf8(bau.galerie));
        galerie->setText(QStringLiteral("Galerie"));
        if (eng)
            galerie->setGeometry(darstellungsbreite + 6 + knopfbreite, knopfzeile, knopfbreite, 24);
        else
            galerie->setGeometry(86, y, 80, 24);
        connect(galerie, &QToolButton::clicked, this, [galerie] { Raumgalerie(galerie); });
        if (art == 1) {
            auto *rotation = new QToolButton(seite);
            rotation->setObjectName(QStringLiteral("SpeedButton277"));
            rotation->setText(QString::fromUtf8("Rotationskörp."));
            rotation->setGeometry(170, y, kSeitenbreite - 172, 24); // the rest of the row
            connect(rotation, &QToolButton::clicked, this, [rotation] { Raumgalerie(rotation); });
        }
    }
    // The page is chosen before currentChanged is connected, so building the panel does not count
    // as a change of page and draws nothing. The stored number is clamped because it may lie
    // outside the four pages.
    PageControl1->setCurrentIndex(std::clamp(int(Plot3dSpeicher2.reserv[0]), 0, 3));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    PageControl1->show();
    // The registered function can outlive the tab widget. The QPointer then becomes null, and the
    // stored kind is used instead of a dangling pointer. max() turns the -1 of a tab widget
    // without pages into 0.
    SetzeRaumartQuelle([tabs = QPointer<QTabWidget>(PageControl1)] {
        return tabs ? std::max(tabs->currentIndex(), 0) : int(Plot3dSpeicher2.reserv[0]);
    });
    ErzeugeRaumbeispielmenue(form);
    Rufe(Dienste().BeschrifteFenster, QStringLiteral("TForm1"));
}

// Handles the colour cells only. A mouse press is consumed here; entering and leaving just change
// the outline and are passed on. On leaving, the outline takes the fill colour again, so the grey
// frame disappears.
bool TRaumeingabe::eventFilter(QObject *ziel, QEvent *ereignis)
{
    auto *zelle = qobject_cast<TFormShape *>(ziel);
    if (!zelle)
        return false;
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
        ShapeStartMouseDown(zelle);
        return true;
    case QEvent::Enter:
        zelle->setzeStift(QColor(128, 128, 128));
        break;
    case QEvent::Leave:
        zelle->setzeStift(zelle->pinsel());
        break;
    default:
        break;
    }
    return false;
}

// Copies either the texts or the palettes of one group, on all four pages, to the twins with the
// same index. Nothing happens until the floating panel GleiRot exists. form.wechsel is true while
// the twins are written.
void TRaumeingabe::KopiereGruppe(TRaumfeldgruppe gruppe, bool farben)
{
    if (!GleiRot)
        return;
    TSetzeFlagge wechsel(form.wechsel);
    const auto &alle = Raumfelder();
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (alle[i].gruppe == gruppe) {
            if (farben)
                GleiRot->Feld(i)->setPalette(felder[i]->palette());
            else {
                QLineEdit *zwilling = GleiRot->Feld(i);
                zwilling->setText(felder[i]->text());
                // A narrow edit shows the start of its number, unless it is being typed in.
                if (!zwilling->hasFocus())
                    zwilling->setCursorPosition(0);
            }
        }
}

// Works in a fixed order: copy the text to the twins, unify the decimal separator, read the text
// by the rule of its group, then store and draw or mark it as refused, and finally copy the
// colour. Since a refused text is never stored, the record keeps the last accepted value and the
// drawing stays valid while someone types.
void TRaumeingabe::EditGeaendert(QLineEdit *Sender)
{
    const auto &alle = Raumfelder();
    const auto it = std::find(felder.begin(), felder.end(), Sender);
    if (it == felder.end())
        return;
    const TRaumfeld &f = alle[std::size_t(it - felder.begin())];
    // The texts go to the floating twins; while an example of another module loads,
    // nothing else happens.
    KopiereGruppe(f.gruppe, false);
    if (form.beispielmode)
        return;
    // Every separator of the other kind becomes the current one.
    const QChar trenner = DecimalSeparator();
    const QChar anderer = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString text = Sender->text();
    if (text.contains(anderer)) {
        text.replace(anderer, trenner);
        {
            // Without the blocker setText would call this method again. The blocked signal is also
            // why the group has to be copied once more below.
            const QSignalBlocker stumm(Sender);
            Sender->setText(text);
        }
        // setText puts the cursor at the end anyway, and this keeps it there when the replaced
        // character was the one just typed.
        Sender->setCursorPosition(int(text.size()));
        KopiereGruppe(f.gruppe, false);
    }
    // 4 .. 7: read by the group's rule.
    double zahl = 0;
    int ganz = 0;
    TRaumlesung lesung = TRaumlesung::Unlesbar;
    switch (f.gruppe) {
    case G::Parameter: lesung = LiesRaumparameter(text, trenner, zahl); break;
    case G::Bereich:
        if (const std::optional<double> w = LiesZahl(text)) {
            zahl = *w;
            lesung = TRaumlesung::Angenommen;
        }
        break;
    case G::Startwert:
        lesung = LiesBereichszahl(text, trenner, zahl) ? TRaumlesung::Angenommen : TRaumlesung::Unlesbar;
        break;
    case G::Schritte:
        lesung = LiesRaumschritte(text, ganz);
        // No more steps than the drawing takes: a surface's grid, a curve's steps.
        if (lesung == TRaumlesung::Angenommen
            && ganz > (f.art == raOberflaechen ? kHoechsteFlaechenschritte : kHoechsteKurvenschritte))
            lesung = TRaumlesung::Abgelehnt;
        break;
    case G::Vorschritte:
        lesung = LiesRaumvorschritte(text, ganz);
        // The leading steps count in the steps the drawing takes: one is left to draw.
        if (lesung == TRaumlesung::Angenommen && ganz > kHoechsteVorschritte)
            lesung = TRaumlesung::Abgelehnt;
        break;
    case G::Weite: lesung = LiesRaumweite(text, trenner, zahl); break;
    case G::Term: {
        int fehlerOrt = 0;
        bool unstetig = false, ok = false;
        // The head comes from the kind of the field, not from the current page, because texts on
        // hidden pages change too. With the wrong head, u and v would be unknown names in a
        // surface term.
        ANALYSE(TestFunk2(), RaumKopf(f.art) + text, fehlerOrt, unstetig, ok);
        lesung = ok ? TRaumlesung::Angenommen : TRaumlesung::Unlesbar;
        break;
    }
    }
    if (lesung == TRaumlesung::Angenommen) {
        Faerbe(Sender, RaumfeldFarbeGut());
        // While the transfer writes the edits, the records already hold the exact values:
        // storing the shown (rounded) text back would change them.
        if (!Schutz()) {
            // satz is 0 or 1 and chooses within the pair: "EditWeite4s" has kind 1 and satz 1, so
            // "1" goes to abis of record 47 + 1 = 48.
            TFunktionSpeicher &r = Raumfunktionen[RaumRecordIndex(f.art) + f.satz];
            if (f.zahl)
                r.*f.zahl = zahl;
            else if (f.ganz)
                r.*f.ganz = ganz;
            else if (f.text)
                r.*f.text = text;
            Zeichne();
        }
    } else {
        Faerbe(Sender, RaumfeldFarbeSchlecht());
        // The message answers the user's typing; a text the program shows asks nothing.
        if (lesung == TRaumlesung::Negativ && !Schutz())
            ZeigeInfo(Sprachtext(757), Sprachtext(156));
    }
    // The colours go to the twins.
    KopiereGruppe(f.gruppe, true);
}

// Copies the check marks of all four kinds to the boxes of the graph window, found by name; a name
// not found is skipped. The arrays are indexed by kind, so the numbers inside the names do not
// follow the index.
void TRaumeingabe::KopiereLinienoptionen()
{
    if (!Graphik)
        return;
    static const char *const fein[4] = {"Checkfein1_2", "Checkfein4_2", "Checkfein3_2", "CheckFein_2"};
    static const char *const punkte[4] = {"CheckPunkte1", "CheckPunkte2", "CheckPunkte3", "CheckPunkte4"};
    TSetzeFlagge wechsel(form.wechsel);
    for (int art = 0; art < 4; ++art) {
        if (auto *c = GibElement<QCheckBox>(Graphik, QString::fromLatin1(fein[art])))
            c->setChecked(CheckFein[std::size_t(art)]->isChecked());
        if (auto *c = GibElement<QCheckBox>(Graphik, QString::fromLatin1(punkte[art])))
            c->setChecked(CheckPunkte[std::size_t(art)]->isChecked());
    }
}

// The twins are updated even during a transfer, but record and drawing are not. The box is taken
// from the current page and not from the sender, which fits a click, since only the visible page
// can be clicked.
void TRaumeingabe::CheckFeinClick(QObject *)
{
    KopiereLinienoptionen();
    if (Schutz())
        return;
    const int art = RaumeingabeSeite();
    Raumfunktionen[RaumRecordIndex(art)].checked = CheckFein[std::size_t(art)]->isChecked();
    Rufe(Dienste().ZeichneRaummodul);
}

// Draws the current object with points or without, and redraws the 3D module.
void TRaumeingabe::CheckPunkte1Click(QObject *)
{
    KopiereLinienoptionen();
    if (Schutz())
        return;
    const int art = RaumeingabeSeite();
    // In record 1 Staerke is the points option; in record 2 the same member holds the dividing
    // plane.
    Raumfunktionen[RaumRecordIndex(art)].Staerke = CheckPunkte[std::size_t(art)]->isChecked() ? 1 : 0;
    Rufe(Dienste().ZeichneRaummodul);
}

// Record 2 needs only Gleichung for the z term, so its Zustand and checked hold the caption text
// and whether it is shown. Also usable without the input panel, as it reads nothing but the
// records.
void ZeigeRaumseite(int art)
{
    const TFunktionSpeicher &r2 = Raumfunktionen[RaumRecordIndex(art) + 1];
    if (Graphik) {
        Graphik->CheckBoxBeschriftRot3D->setChecked(r2.checked);
        Graphik->EditBeschrift3D->setText(r2.Zustand);
    }
    ZeigeSchwebendeSeite(art);
    if (Form1)
        Form1->SetzeRaummodulStatus();
}

// The 3D input tabs: show the chosen kind of object and redraw it.
void TRaumeingabe::PageControl1Change()
{
    const int art = RaumeingabeSeite();
    if (Graphik) {
        // Keeps the handlers from storing or drawing while the widgets are switched to the other
        // kind. It is released below, before the redraw is queued.
        Graphik->resetmode3D2 = true;
        if (Graphik->Animator)
            Graphik->Animator->stop();
    }
    // Stored before anything is shown, so that code reading the kind from Plot3dSpeicher2 already
    // sees the new page.
    Plot3dSpeicher2.reserv[0] = art;
    ZeigeRaumseite(art);
    if (!Graphik)
        return;
    SetzeRaumleistenSeite(*Graphik, art);
    ZeigeRaumbereiche(*Graphik, [](double x) {
        return QString::number(x, 'g', 15).replace(QLatin1Char('.'), DecimalSeparator());
    });
    Graphik->resetmode3D2 = false;
    // What is pending runs first; the scene follows unless a transfer started meanwhile.
    QTimer::singleShot(0, Graphik, [] {
        // Tested again when the timer fires, since the state may have changed by then. Graphik is
        // the context object, so the call is dropped if the window is destroyed first.
        if (Graphik && !Graphik->resetmode3D2)
            Rufe(Dienste().ZeichneRaummodul);
    });
    RaumAnimatorNachRotieren(*Graphik);
    // -1 stands for a missing tab set and matches none of the modules below.
    const int modul = form.TabSet1 ? form.TabSet1->currentIndex() : -1;
    const auto *ksid4 = GibElement<QAbstractButton>(&form, QStringLiteral("ksid4"));
    if ((modul == mFunktionen && ksid4 && ksid4->isChecked()) || modul == mStochastik || modul == mGeometrie
        || modul == m3DGeometrie)
        Graphik->Troupbox2->show();
}

// Stores the choices of all four pages, whichever button was pressed. A getter that returns 0
// leaves the stored value unchanged, so a page without a choice loses nothing. Nothing is stored
// while an example loads or a transfer runs, when the buttons are switched by the program.
void TRaumeingabe::ZweifarbenRotClick(QObject *Sender)
{
    if (form.beispielmode || Schutz())
        return;
    for (const TFarbseite &s : Farbseiten) {
        TFunktionSpeicher &r1 = Raumfunktionen[RaumRecordIndex(s.art)];
        TFunktionSpeicher &r2 = Raumfunktionen[RaumRecordIndex(s.art) + 1];
        if (const int ebene = GewaehlteTrennebene(s))
            r2.Staerke = ebene;
        if (const int modus = GewaehlterFarbmodus(s))
            r1.id = modus;
        // Mode 1 always stores 1 as the number of colours, whatever the count buttons show. The
        // other modes store the chosen count.
        if (GewaehlterFarbmodus(s) == 1)
            r2.id = 1;
        else if (const int anzahl = GewaehlteFarbanzahl(s))
            r2.id = anzahl;
        if (const int formel = GewaehlteFarbformel(s))
            r1.TrackbarFposition = formel;
    }
    farbanpassungRot();
    Zeichne();
    // Focus is moved only when the button can really be seen, so a choice made by the program on a
    // hidden page does not take it away from elsewhere.
    if (auto *w = qobject_cast<QWidget *>(Sender); w && form.isVisible() && PageControl1->isVisible() && w->isVisible())
        w->setFocus();
}

void TRaumeingabe::ShapeStartMouseDown(TFormShape *Sender)
{
    if (Schutz() || !Graphik)
        return;
    // The rotation stops before the colour dialog opens and is dealt with again at the end, also
    // when the dialog is cancelled.
    if (Graphik->Animator)
        Graphik->Animator->stop();
    for (const TFarbseite &s : Farbseiten)
        for (int i = 0; i < 4; ++i)
            if (s.zellen[std::size_t(i)] == Sender) {
                TFunktionSpeicher &r1 = Raumfunktionen[RaumRecordIndex(s.art)];
                TFunktionSpeicher &r2 = Raumfunktionen[RaumRecordIndex(s.art) + 1];
                if (const std::optional<QColor> wahl = WaehleRaumfarbe(&form, Sender->pinsel())) {
                    Sender->setzePinsel(*wahl);
                    // The outline takes the new colour as well; otherwise a frame in the old or
                    // the hover colour would remain around the cell.
                    Sender->setzeStift(*wahl);
                    // The position i in the page's row of cells tells which of the four colours is
                    // stored.
                    SpeichereZellfarbe(i, RGBColor(wahl->red(), wahl->green(), wahl->blue()), r1, r2);
                }
            }
    farbanpassungRot();
    Rufe(Dienste().ZeichneRaummodul);
    RaumAnimatorNachRotieren(*Graphik);
}

// k is the index of record 1 of a pair; the option is applied to that record and the next.
void TRaumeingabe::farbwahl3D(int k, int n)
{
    SetzeFarboption(n, Raumfunktionen[k], Raumfunktionen[k + 1]);
}

// A colour option of the colour page: applies it to the surface and redraws.
void TRaumeingabe::SpeedButton45Click(QObject *Sender)
{
    for (const TFarbseite &s : Farbseiten)
        for (QToolButton *k : s.vorlagen)
            if (k == Sender)
                farbwahl3D(RaumRecordIndex(s.art), FarboptionZuTag(k->property("Tag").toInt()));
    // The option was applied to the records only, so the cells have to be filled from them before
    // the pages are adapted.
    ZeigeAlleZellfarben();
    farbanpassungRot();
    Zeichne();
}

void TRaumeingabe::ZeigeAlleZellfarben()
{
    for (const TFarbseite &s : Farbseiten)
        ZeigeZellfarben(s, Raumfunktionen[RaumRecordIndex(s.art)], Raumfunktionen[RaumRecordIndex(s.art) + 1]);
}

// Adapts the four colour pages to their current choices, then the floating colour panel, unless
// that panel has its own wechselFarbrot flag set.
void TRaumeingabe::farbanpassungRot()
{
    for (const TFarbseite &s : Farbseiten)
        PasseFarbseiteAn(s);
    if (FarbRot && !FarbRot->wechselFarbrot)
        FarbRot->farbanpassungRot();
}

namespace {
// Selects the button for a stored value, where erster is the value of the first button. With
// erster = 2 a stored 3 gives i = 1, the second button. A value outside the three, or an empty
// slot, leaves the choice as it was.
void Waehle(const std::array<QRadioButton *, 3> &radios, int wert, int erster)
{
    const int i = wert - erster;
    if (i >= 0 && i < 3 && radios[std::size_t(i)])
        radios[std::size_t(i)]->setChecked(true);
}
} // namespace

// Fills all four pages from the records. Call it with resetmode3D2 set: each setText and
// setChecked triggers its handler, which would otherwise write rounded texts back and draw again
// for every field. The check box handlers would even store under the visible page while another
// kind is being filled.
void TRaumeingabe::UebertrageSeiten()
{
    const auto &alle = Raumfelder();
    for (int art : {0, 1, 3, 2}) {
        const TFunktionSpeicher &r1 = Raumfunktionen[RaumRecordIndex(art)];
        const TFunktionSpeicher &r2 = Raumfunktionen[RaumRecordIndex(art) + 1];
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const TRaumfeld &f = alle[i];
            if (f.art != art)
                continue;
            const TFunktionSpeicher &r = f.satz == 0 ? r1 : r2;
            QString text;
            if (f.text)
                text = r.*f.text;
            else if (f.ganz)
                text = QString::number(r.*f.ganz);
            else if (f.gruppe == G::Weite)
                text = QString::number(r.*f.zahl, 'g', 15).replace(QLatin1Char('.'), DecimalSeparator());
            else
                text = ZahlText(r.*f.zahl);
            felder[i]->setText(text);
            felder[i]->setCursorPosition(0); // narrow edits show the start of the number
        }
        CheckFein[std::size_t(art)]->setChecked(r1.checked);
        CheckPunkte[std::size_t(art)]->setChecked(r1.Staerke != 0);
        const TFarbseite &s = Farbseiten[std::size_t(art)];
        ZeigeZellfarben(s, r1, r2);
        // A stored 0 counts as the first mode.
        Waehle(s.modus, std::max(r1.id, 1), 1);
        // The six buttons stand for the values 1 to 6; the test protects the array access, and
        // another value keeps the present choice.
        if (r1.TrackbarFposition >= 1 && r1.TrackbarFposition <= 6)
            s.formel[std::size_t(r1.TrackbarFposition - 1)]->setChecked(true);
        // A stored 1, as mode 1 leaves it, matches no count button, so the earlier count stays
        // selected.
        Waehle(s.anzahl, r2.id, 2);
        Waehle(s.ebene, r2.Staerke, 1);
    }
    farbanpassungRot();
}

// Returns null as long as the main window or its panel does not exist, and creates the input panel
// on the first call after that. Callers have to allow for null.
TRaumeingabe *Raumeingabe()
{
    static bool imBau = false;
    if (!Instanz() && !imBau && Form1 && Form1->Panel4_2) {
        // Building calls services that may ask for the panel again. The flag makes such a nested
        // call return null instead of starting a second build.
        imBau = true;
        // Built with the places of the 100 % layout, taking the scale with the window.
        BaueImEntwurfsmass([] { Instanz() = new TRaumeingabe(*Form1); });
        imBau = false;
        // The static pointer is cleared on destruction, so a later call does not receive a deleted
        // object.
        QObject::connect(Instanz(), &QObject::destroyed, [] { VergissRaumeingabe(); });
    }
    return Instanz();
}

void VergissRaumeingabe()
{
    Instanz() = nullptr;
    // With the source removed, Raumart reads the stored kind again.
    SetzeRaumartQuelle({});
}

// Asks for the page without creating the panel. Unlike the fallback of Raumart, the stored number
// is clamped to 0..3, so the result can index the tables of the four pages.
int RaumeingabeSeite()
{
    TRaumeingabe *e = Instanz();
    return e ? std::max(e->PageControl1->currentIndex(), 0) : std::clamp(int(Plot3dSpeicher2.reserv[0]), 0, 3);
}
