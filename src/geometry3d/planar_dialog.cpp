/*
 * Builds and runs the dialog for triangles, parallelograms, free quadrilaterals and planes in
 * space, as an extension of the line dialog TGeraden3DDlg whose controls it moves, hides or
 * reuses. Record 1 of a slot in Figuren3D holds the figure with its corners 1, 2, 10 and 11;
 * records 2 to 4 hold its further lines or vectors. Handlers write the user's input into these
 * records and then refresh the controls, redraw the graph, or both. In the other direction
 * Flaechenschritt fills the controls from the records step by step, with ZeigeArt arranging them
 * for the kind of figure and ZeigeErgebnis showing the calculated values.
 */
#include "geometry3d/planar_dialog.h"

#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry3d/planar_figures.h"
#include "geometry3d/plane_input_forms.h"
#include "geometry3d/surface_assistant.h"
#include "platform/core/number_text.h"
#include "shell/control_texts.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPixmap>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

constexpr TColor kGrau = 0x808080, kRot = 0x0000FF;
constexpr int kEcken[4] = {1, 2, 10, 11}; // P, Q, R, D
// The rows of the lines group, top to bottom.
constexpr int kZeilenY[4] = {20, 46, 72, 98};
// The size of the dialog.
constexpr int kBreite = 640, kHoehe = 514;

// The example buttons: button, example, picture (0 triangle, 1 parallelogram, 2 plane), the
// number on the button and the tab of the figure the example writes.
struct TFlaechenbeispiel
{
    const char *knopf, *beispiel;
    int form;
    const char *ziffer;
    int reiter;
};
constexpr TFlaechenbeispiel kFlaechenbeispiele[] = {
    {"DreieckeButton", "Dreieck11Click", 0, "1", 0},     {"SpeedButton46", "Dreieck21Click", 0, "2", 0},
    {"SpeedButton48", "Parallelogramm11Click", 1, "1", 4}, {"SpeedButton49", "Parallelogramm21Click", 1, "2", 4},
    {"SpeedButton50", "Ebene1Click", 2, "1", 9},         {"SpeedButton51", "Ebene2Click", 2, "2", 9},
    {"SpeedButton52", "Ebene3Click", 2, "3", 9},
};

// A small picture of a triangle, a parallelogram or a plane in oblique view.
QIcon Beispielbild(int form)
{
    // A new pixmap has undefined contents, so it is cleared to transparent before anything is
    // painted.
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF figur;
    if (form == 0)
        figur << QPointF(1.5, 14.5) << QPointF(14.5, 12.5) << QPointF(7.5, 1.5);
    else
        figur << QPointF(0.5, 13.5) << QPointF(10.5, 13.5) << QPointF(15.5, 3.5) << QPointF(5.5, 3.5);
    const QColor fuellung = form == 0 ? QColor(0xAA, 0xFF, 0xD5) : form == 1 ? QColor(0xFF, 0xE0, 0xB0)
                                                                             : QColor(0xB7, 0xFF, 0xFF);
    p.setBrush(fuellung);
    p.setPen(QPen(QColor(0, 0, 0xFF), 1));
    p.drawPolygon(figur);
    if (form == 2) {
        // The plane's normal vector.
        p.setPen(QPen(QColor(0xFF, 0x80, 0), 1.5));
        p.drawLine(QPointF(8, 8.5), QPointF(8, 0.5));
    }
    return QIcon(bild);
}

// Returns a reference into the point, so a caller can read or replace the text. Axis 0 is x, 1 is
// y, and other values mean z.
QString &Text(TPunkte3D &p, int achse)
{
    return achse == 0 ? p.xStr : achse == 1 ? p.yStr : p.zStr;
}

// Shows a state from the record without sending signals, so no handler takes it for user input.
// The button still repaints, as only its signals are blocked.
void Setze(QAbstractButton *k, bool unten)
{
    const QSignalBlocker stumm(k);
    k->setChecked(unten);
}

} // namespace

// The groups are built first, because VerbindeFlaechenelemente connects through the member
// pointers and the table linien_ that they fill. The base constructor has by then created the
// inherited controls that the groups rearrange.
TDreieck3DDlg::TDreieck3DDlg(QWidget *parent) : TGeraden3DDlg(4, parent)
{
    setWindowTitle(QStringLiteral("Flächen 3D - Ebene"));
    RichteWerkzeugfensterEin(this, kBreite, kHoehe);
    TabControl1->setGeometry(4, 4, kBreite - 8, 26);

    BauePunktgruppe();
    BaueLiniengruppe();
    BaueGleichungsgruppe();
    BaueFuellungUndOptionen();
    BaueUntereZeile();
    VerbindeFlaechenelemente();
    RichteDialoghinweiseEin(this);
}

// Points: P, Q (inherited), R and D, the side and show toggles, the right column.
void TDreieck3DDlg::BauePunktgruppe()
{
    GroupBox1->setGeometry(4, 32, 420, 140);
    // The separators in the row at y = 104 belong to D and are collected in dKlammern_, so that
    // ZeigeArt can show or hide them with the rest of that row.
    const auto zeichen = [this](const char *t, int x, int y) {
        auto *l = new QLabel(QString::fromUtf8(t), GroupBox1);
        l->setGeometry(x, y + 2, 8, 18);
        if (y == 104)
            dKlammern_.push_back(l);
    };
    Edit27 = NeuesElement<QLineEdit>(GroupBox1, "Edit27", QRect(8, 76, 38, 22));
    Edit34 = NeuesElement<QLineEdit>(GroupBox1, "Edit34", QRect(8, 104, 38, 22));
    const char *rN[3] = {"Edit25", "Edit26", "Edit28"}, *dN[3] = {"Edit39", "Edit42", "Edit43"},
               *dfN[3] = {"Edit37", "Edit36", "Edit35"};
    // Pointers to the member pointers let one loop create the controls and store them in the
    // members. The names above and the members here must keep the same order, x, y, z.
    QLineEdit **r[3] = {&Edit25, &Edit26, &Edit28}, **d[3] = {&Edit39, &Edit42, &Edit43},
              **df[3] = {&Edit37, &Edit36, &Edit35};
    const char *vor[3] = {"(", "|", "|"};
    QFont fett = Edit4->font();
    for (int a = 0; a < 3; ++a) {
        zeichen(vor[a], 50 + 60 * a, 76);
        zeichen(vor[a], 50 + 60 * a, 104);
        *r[a] = NeuesElement<QLineEdit>(GroupBox1, rN[a], QRect(58 + 60 * a, 76, 52, 22));
        *d[a] = NeuesElement<QLineEdit>(GroupBox1, dN[a], QRect(58 + 60 * a, 104, 52, 22));
        *df[a] = NeuesElement<QLineEdit>(GroupBox1, dfN[a], QRect(58 + 60 * a, 104, 52, 22));
        (*df[a])->setReadOnly(true);
        SetzeHintergrund(*df[a], 0xD8D8D8);
        for (QLineEdit *e : {*r[a], *d[a], *df[a]})
            e->setFont(fett);
    }
    zeichen(")", 232, 76);
    zeichen(")", 232, 104);
    SpeedButton30 = NeuerGlyphenschalter(GroupBox1, "SpeedButton30", QRect(244, 20, 22, 22), TGlyphe::Schraeg, TGlyphe::Doppelpfeil);
    SpeedButton31 = NeuerGlyphenschalter(GroupBox1, "SpeedButton31", QRect(244, 48, 22, 22), TGlyphe::Schraeg, TGlyphe::Doppelpfeil);
    SpeedButton32 = NeuerGlyphenschalter(GroupBox1, "SpeedButton32", QRect(244, 76, 22, 22), TGlyphe::Schraeg, TGlyphe::Doppelpfeil);
    SpeedButton33 = NeuerGlyphenschalter(GroupBox1, "SpeedButton33", QRect(244, 104, 22, 22), TGlyphe::Schraeg, TGlyphe::Doppelpfeil);
    SpeedButton6->move(268, 20);
    SpeedButton7->move(268, 48);
    SpeedButton21 = NeuerGlyphenschalter(GroupBox1, "SpeedButton21", QRect(268, 76, 22, 22), TGlyphe::Haken, TGlyphe::Weg);
    SpeedButton26 = NeuerGlyphenschalter(GroupBox1, "SpeedButton26", QRect(268, 104, 22, 22), TGlyphe::Haken, TGlyphe::Weg);
    // In the row of D, which the plane kinds hide (with "bel. Viereck").
    SpeedButton53 = NeuerGlyphenknopf(GroupBox1, "SpeedButton53", QRect(8, 104, 250, 22), QStringLiteral("Eingabe über Koordinatengleichung"));
    SpeedButton54 = NeuerGlyphenknopf(GroupBox1, "SpeedButton54", QRect(262, 104, 124, 22), QStringLiteral("Normalenform"));
    CheckBox3 = NeuesElement<QCheckBox>(GroupBox1, "CheckBox3", QRect(300, 20, 112, 20), QStringLiteral("HG weiß"));
    SpeedButton27 = NeuerGlyphenknopf(GroupBox1, "SpeedButton27", QRect(300, 46, 22, 22));
    SpeedButton27->setIcon(GlyphenIcon(TGlyphe::Schrift));
    SpeedButton11->setGeometry(326, 46, 86, 22);
    SpeedButton11->setIcon(GlyphenIcon(TGlyphe::Farbe));
    // Three of the inherited markers are used, matching the values 1 to 3 that MarkeClick accepts.
    for (int i = 0; i < 3; ++i)
        Marken[i]->move(300 + 24 * i, 76);
    Marken[3]->hide();
    Marken[4]->hide();
    CheckBoxViereck = NeuesElement<QCheckBox>(GroupBox1, "CheckBoxViereck", QRect(300, 104, 116, 20),
                                              QStringLiteral("bel. Viereck"));

}

// Lines and labels: one row per record.
void TDreieck3DDlg::BaueLiniengruppe()
{
    GroupBox2->setGeometry(428, 32, 208, 140);
    GroupBox2->setTitle(QStringLiteral(" Linien und Beschriftung "));
    for (QWidget *w : std::initializer_list<QWidget *>{Edit8, Edit9, CheckBox1, SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton5})
        w->hide();
    SpeedButton41 = NeuerGlyphenschalter(GroupBox2, "SpeedButton41", QRect(), TGlyphe::Haken, TGlyphe::Weg);
    linien_[0] = {Edit3, SpeedButton15, SpeedButton8, ComboBox1, SpeedButton41};
    const struct
    {
        const char *edit, *seite, *farbe, *stil, *weg;
    } namen[3] = {{"Edit32", "SpeedButton23", "SpeedButton22", "ComboBox3", "SpeedButton36"},
                  {"Edit33", "SpeedButton25", "SpeedButton24", "ComboBox4", "SpeedButton42"},
                  {"Edit38", "SpeedButton29", "SpeedButton28", "ComboBox5", "SpeedButton43"}};
    QLineEdit **linienEdits[3] = {&Edit32, &Edit33, &Edit38};
    QToolButton **seiten[3] = {&SpeedButton23, &SpeedButton25, &SpeedButton29},
                **farben[3] = {&SpeedButton22, &SpeedButton24, &SpeedButton28},
                **wege[3] = {&SpeedButton36, &SpeedButton42, &SpeedButton43};
    QComboBox **stile[3] = {&ComboBox3, &ComboBox4, &ComboBox5};
    for (int i = 0; i < 3; ++i) {
        // j is the record number behind this row: i = 0, 1, 2 stand for the records 2, 3, 4.
        const int j = i + 2;
        *linienEdits[i] = NeuesElement<QLineEdit>(GroupBox2, namen[i].edit, QRect());
        *seiten[i] = NeuerGlyphenknopf(GroupBox2, namen[i].seite, QRect(), QStringLiteral("⇅"));
        SetzeGlyphe(*seiten[i], QStringLiteral("label_other_side"));
        (*seiten[i])->setCheckable(true);
        *farben[i] = NeuerGlyphenknopf(GroupBox2, namen[i].farbe, QRect());
        (*farben[i])->setIcon(GlyphenIcon(TGlyphe::Farbe));
        *stile[i] = NeuesElement<QComboBox>(GroupBox2, namen[i].stil, QRect());
        (*stile[i])->setProperty("Tag", j);
        // The callback looks up slot and colour when it is called, so the list follows the figure
        // edited at that moment. j is captured by value because the loop moves on.
        RichteLinienstilListeEin(*stile[i], 9, [this, j] { return Figuren3D[Slot()][j].Farbe; });
        *wege[i] = NeuerGlyphenschalter(GroupBox2, namen[i].weg, QRect(), TGlyphe::Haken, TGlyphe::Weg);
        linien_[std::size_t(j - 1)] = {*linienEdits[i], *seiten[i], *farben[i], *stile[i], *wege[i]};
    }
    SpeedButton8->setText(QString());
    SpeedButton8->setIcon(GlyphenIcon(TGlyphe::Farbe));
    // Line 4 stands in the third place; the kinds move the first three.
    for (int k = 0; k < 3; ++k)
        SetzeZeile(linien_[std::size_t(k)], k);
    SetzeZeile(linien_[3], 2);
    // This group covers the same rectangle as GroupBox2. ZeigeArt shows GroupBox9 for kind 2 and
    // GroupBox2 for the other kinds, never both.
    GroupBox9 = NeuesElement<QGroupBox>(this, "GroupBox9", QRect(428, 32, 208, 140));
    GroupBox9->setTitle(QStringLiteral(" Ortsvektor und Spannvektoren "));
    SpeedButton143 = NeuesElement<QPushButton>(GroupBox9, "SpeedButton143", QRect(8, 24, 190, 26), QStringLiteral("Vektoren"));

}

// The equation x = P + r u + s v and the coordinate equation; the four-point test box.
void TDreieck3DDlg::BaueGleichungsgruppe()
{
    const QFont fett = Edit4->font();
    GroupBox6->setGeometry(4, 176, kBreite - 8, 118);
    Label12->move(440, 44);
    Label16->move(472, 44);
    for (QLabel *l : {Label17, Label24})
        l->move(488, 44);
    Label25->move(530, 44);
    Label37 = NeuesElement<QLabel>(GroupBox6, "Label37", QRect(314, 44, 30, 18), QStringLiteral("+  s"));
    auto *klammerAuf = new QLabel(QStringLiteral("("), GroupBox6);
    auto *klammerZu = new QLabel(QStringLiteral(")"), GroupBox6);
    QFont gross = klammerAuf->font();
    gross.setPixelSize(62);
    gross.setWeight(QFont::Light);
    for (QLabel *k : {klammerAuf, klammerZu})
        k->setFont(gross);
    klammerAuf->setGeometry(340, 14, 14, 72);
    klammerZu->setGeometry(436, 14, 14, 72);
    // The components of the second spanning vector run from top to bottom as Edit31, Edit30,
    // Edit29, that is x, y, z against the numbering of the names.
    Edit31 = NeuesElement<QLineEdit>(GroupBox6, "Edit31", QRect(354, 18, 80, 22));
    Edit30 = NeuesElement<QLineEdit>(GroupBox6, "Edit30", QRect(354, 42, 80, 22));
    Edit29 = NeuesElement<QLineEdit>(GroupBox6, "Edit29", QRect(354, 66, 80, 22));
    for (QLineEdit *e : {Edit31, Edit30, Edit29})
        e->setFont(fett);
    Label36 = NeuesElement<QLabel>(GroupBox6, "Label36", QRect(8, 94, kBreite - 24, 18), QStringLiteral("Koordinatengleichung"));
    // Takes the place of GroupBox6 when the quadrilateral is free; ZeigeArt switches between the
    // two.
    GroupBox11 = NeuesElement<QGroupBox>(this, "GroupBox11", QRect(4, 176, kBreite - 8, 118));
    GroupBox11->setTitle(QStringLiteral(" Test: Liegen die vier Punkte des Vierecks in einer Ebene? "));
    GroupBox11->hide();
    // The status line is a child of the dialog and not of a group, so it stays visible whichever
    // of the two groups above it is shown.
    Label42 = NeuesElement<QLabel>(this, "Label42", QRect(8, 298, kBreite - 16, 18));

}

// Fill, 3D options, options, normal vector (piercing points are not shown here), the examples.
void TDreieck3DDlg::BaueFuellungUndOptionen()
{
    GroupBox7->hide();
    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", QRect(4, 320, 250, 74));
    GroupBox3->setTitle(QStringLiteral(" Füllfläche"));
    SpeedButton34 = NeuerGlyphenknopf(GroupBox3, "SpeedButton34", QRect(8, 18, 76, 22), QStringLiteral("Füllung"));
    SpeedButton35 = NeuerGlyphenknopf(GroupBox3, "SpeedButton35", QRect(88, 18, 76, 22), QStringLiteral("Aussen"));
    ComboBox6 = NeuesElement<QComboBox>(GroupBox3, "ComboBox6", QRect(170, 18, 70, 22));
    ComboBox6->setProperty("Tag", 10);
    RichteLinienstilListeEin(ComboBox6, 9, [this] { return Figur().Farbe3; });
    RadioButton9 = NeuesElement<QRadioButton>(GroupBox3, "RadioButton9", QRect(8, 46, 100, 20), QStringLiteral("gefüllt"));
    RadioButton8 = NeuesElement<QRadioButton>(GroupBox3, "RadioButton8", QRect(110, 46, 100, 20), QStringLiteral("farblos"));
    // Below the visible area of the group, as in the form.
    RadioButton7 = NeuesElement<QRadioButton>(GroupBox3, "RadioButton7", QRect(8, 90, 100, 20), QStringLiteral("gefüllt"));
    RadioButton7->hide();
    GroupBox5->setGeometry(258, 320, 150, 74);
    GroupBox5->setTitle(QStringLiteral("3D-Optionen  "));
    // Of the inherited display buttons, index 0 and index 2 stay in use. AnzeigeClick maps them to
    // the values 0 and 1.
    Anzeigen[0]->setGeometry(8, 18, 134, 22);
    Anzeigen[0]->setText(QStringLiteral("Hilfslinien"));
    Anzeigen[2]->setGeometry(8, 44, 134, 22);
    Anzeigen[2]->setText(QStringLiteral("keine Hilfslinien"));
    Anzeigen[1]->hide();
    GroupBox4->setGeometry(412, 320, 224, 104);
    ComboBox2->setGeometry(8, 18, 208, 22);
    SpeedButton9->hide();
    SpeedButton10->setGeometry(8, 44, 208, 24);
    SpeedButton2->setGeometry(8, 72, 208, 24);
    // "Erzeuge weitere Vektoren": the title in its own line above the buttons.
    GroupBox8->setGeometry(4, 396, 404, 44);
    Stuetzvektor->hide();
    Richtungsvektor->hide();
    Normalenvektor = NeuesElement<QPushButton>(GroupBox8, "Normalenvektor", QRect(4, 16, 200, 24), QStringLiteral("Normalenvektor"));
    // The example buttons: a picture of the figure and its number, the name in the hint.
    GroupBox10 = NeuesElement<QGroupBox>(this, "GroupBox10", QRect(4, 440, kBreite - 8, 38));
    GroupBox10->setTitle(QStringLiteral(" Beispiele (Dreiecke, Parallelogramme, Ebenen) "));
    for (std::size_t i = 0; i < std::size(kFlaechenbeispiele); ++i) {
        const TFlaechenbeispiel &b = kFlaechenbeispiele[i];
        // Seven buttons of 84 pixels at a spacing of 88: the last starts at 8 + 88 * 6 = 536 and
        // ends at 620, inside the group's 632.
        QToolButton *k = NeuerGlyphenknopf(GroupBox10, b.knopf, QRect(8 + 88 * int(i), 14, 84, 20), QLatin1String(b.ziffer));
        k->setIcon(Beispielbild(b.form));
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // b is captured by reference, which holds because it refers to an element of the constant
        // table at file level and not to a local copy. The button pointer is captured by value.
        connect(k, &QToolButton::clicked, this, [this, &b, k] { BeispielClick(k, b.beispiel, b.reiter); });
    }

}

// The bottom row and the two assistant toggles (they come with the assistants).
void TDreieck3DDlg::BaueUntereZeile()
{
    // The inherited bottom row is laid out around y = 422. Taking the difference keeps small
    // offsets between its controls: with unten = 514 - 34 = 480, a control at y = 425 lands at
    // 483.
    const int unten = kHoehe - 34;
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn5, SpeedInter, Pfeil_r, Pfeil_l, Label28, TrackBar2,
                                                       SpeedButton100, OKBtn})
        w->move(w->x() + 88, unten + (w->y() - 422));
    // The loop above has shifted this button to the right along with the others; it goes back to
    // the left edge here.
    BitBtn5->move(4, unten);
    SpeedInterK = NeuerGlyphenknopf(this, "SpeedInterK", QRect(66, unten, 166, 28), QStringLiteral("Körper"));
    SpeedInterK->setCheckable(true);
    SpeedInterK->hide();
    // The surface assistant's toggle beside "Normalenvektor": its caption needs the room.
    SpeedInter->setParent(GroupBox8);
    // The position counts from the new parent, and setParent resets it, so the geometry has to
    // follow the change of parent.
    SpeedInter->setGeometry(206, 16, 194, 24);

}

// The handlers of the planar controls.
void TDreieck3DDlg::VerbindeFlaechenelemente()
{
    // Texts the program writes arrive without textEdited.
    QLineEdit *const r[3] = {Edit25, Edit26, Edit28}, *const d[3] = {Edit39, Edit42, Edit43};
    for (int a = 0; a < 3; ++a) {
        connect(r[a], &QLineEdit::textEdited, this, [this, e = r[a], a] { Koordinatenedit(e, 10, a); });
        connect(d[a], &QLineEdit::textEdited, this, [this, e = d[a], a] { Koordinatenedit(e, 11, a); });
    }
    // Each component of the spanning vector is paired with R's edit of the same axis.
    // ZeigeErgebnis shows the reverse direction, the vector as R minus P.
    const std::pair<QLineEdit *, QLineEdit *> spann[3] = {{Edit31, Edit25}, {Edit30, Edit26}, {Edit29, Edit28}};
    for (int a = 0; a < 3; ++a)
        connect(spann[a].first, &QLineEdit::textEdited, this,
                [this, e = spann[a].first, z = spann[a].second, a] { Spannedit(e, a, 10, z); });
    // The names of P and Q show and redraw here.
    for (QLineEdit *e : {Edit1, Edit2})
        disconnect(e, &QLineEdit::textEdited, this, nullptr);
    // These connections must come after the disconnect above, which removes every connection from
    // this signal to the dialog and would take the new ones with it.
    for (QLineEdit *e : {Edit1, Edit2, Edit27, Edit34})
        connect(e, &QLineEdit::textEdited, this, [this, e] { Eckentext(e); });
    for (int j = 2; j <= 4; ++j) {
        const TLinienzeile &z = linien_[std::size_t(j - 1)];
        connect(z.edit, &QLineEdit::textEdited, this, [this, e = z.edit, j] { Linientext(e, j); });
        connect(z.seite, &QToolButton::clicked, this, [this, k = z.seite, j] { LinienseiteClick(k, j); });
        connect(z.farbe, &QToolButton::clicked, this, [this, j] { Linienfarbe(j); });
        connect(z.stil, &QComboBox::activated, this, [this, c = z.stil] { Linienstil(c); });
    }
    for (int j = 1; j <= 4; ++j)
        connect(linien_[std::size_t(j - 1)].weg, &QToolButton::clicked, this,
                [this, k = linien_[std::size_t(j - 1)].weg, j] { LinienwegClick(k, j); });
    const std::pair<QToolButton *, int> ort1[4] = {{SpeedButton30, 1}, {SpeedButton31, 2}, {SpeedButton32, 10}, {SpeedButton33, 11}};
    // The init captures copy the pair's parts by value. A structured binding cannot be captured by
    // name in C++17, and a reference would dangle once the loop has ended.
    for (const auto &[k, punkt] : ort1)
        connect(k, &QToolButton::clicked, this, [this, k = k, punkt = punkt] { Ort1Click(k, punkt); });
    connect(SpeedButton21, &QToolButton::clicked, this, [this] { AusblendenClick(SpeedButton21, 10); });
    connect(SpeedButton26, &QToolButton::clicked, this, [this] { AusblendenClick(SpeedButton26, 11); });
    connect(SpeedButton34, &QToolButton::clicked, this, [this] { FuellfarbeClick(false); });
    connect(SpeedButton35, &QToolButton::clicked, this, [this] { FuellfarbeClick(true); });
    connect(ComboBox6, &QComboBox::activated, this, [this] { Linienstil(ComboBox6); });
    connect(SpeedButton27, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    connect(CheckBoxViereck, &QCheckBox::clicked, this, [this] { CheckBoxViereckClick(); });
    for (QRadioButton *rb : {RadioButton9, RadioButton8, RadioButton7})
        connect(rb, &QRadioButton::clicked, this, [this] { RadioButtonClick(); });
    connect(SpeedButton143, &QPushButton::clicked, this, [this] { SpeedButton143Click(); });
    connect(Normalenvektor, &QPushButton::clicked, this, [this] { NormalenvektorClick(); });
    connect(SpeedButton53, &QToolButton::clicked, this, [this] { SpeedButton53Click(); });
    connect(SpeedButton54, &QToolButton::clicked, this, [this] { SpeedButton54Click(); });
    // The surface assistant: its toggle, and a tab change reloads it while it shows.
    disconnect(SpeedInter, &QToolButton::clicked, this, nullptr);
    connect(SpeedInter, &QToolButton::clicked, this, [this] { FlaechenassistentClick(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int index) {
        if (FlaechenW && FlaechenW->isVisible()) {
            FlaechenW->ComboBox1->setCurrentIndex(index);
            FlaechenW->RadioGroup1Click();
        }
    });
}

// Puts the five controls of one line into row platz, with small offsets that line up edits and
// buttons of different style. Row 2 has y = 72, so the edit stands at 73 and the colour button at
// 71.
void TDreieck3DDlg::SetzeZeile(const TLinienzeile &z, int platz)
{
    // Places of the 100 % layout, taken at the scale the dialog has.
    const int y = kZeilenY[platz];
    SetzeEntwurfsplatz(z.edit, QRect(8, y + 1, 58, 22));
    SetzeEntwurfsplatz(z.seite, QRect(68, y, 24, 22));
    SetzeEntwurfsplatz(z.farbe, QRect(94, y - 1, 24, 22));
    SetzeEntwurfsplatz(z.stil, QRect(120, y + 1, 54, 22));
    SetzeEntwurfsplatz(z.weg, QRect(176, y - 1, 24, 22));
}

// The pattern of most handlers here: store the state in the record, let zeige bring the controls
// into line with it, then redraw the graph.
void TDreieck3DDlg::AusblendenClick(QToolButton *knopf, int punkt)
{
    Figur().Punkt[punkt].weg = knopf->isChecked();
    zeige(tsIndex);
    Neuzeichnen();
}

// Hides or shows the whole figure.
void TDreieck3DDlg::SpeedButton10Click()
{
    Figur().komplettweg = SpeedButton10->isChecked();
    zeige(tsIndex);
    Neuzeichnen();
}

void TDreieck3DDlg::MarkeClick(int fuell)
{
    // Values outside 1 to 3 leave the figure as it is.
    if (fuell < 1 || fuell > 3)
        return;
    // All four corners are set whatever the kind, so D already matches if the figure later becomes
    // a parallelogram.
    for (int nr : kEcken)
        Figur().Punkt[nr].fuell = fuell;
    zeige(tsIndex);
    Neuzeichnen();
}

void TDreieck3DDlg::AnzeigeClick(int anzeige)
{
    // Button 0 stores 0 and the other buttons store 1. The value goes to each listed point
    // separately, in the figure and in the end points of records 2 and 3.
    const int wert = anzeige == 0 ? 0 : 1;
    auto &slot = Figuren3D[Slot()];
    for (int nr : {1, 2, 9, 10, 11})
        slot[1].Punkt[nr].Anzeige3D = wert;
    for (int j = 2; j <= 3; ++j)
        slot[j].Punkt[1].Anzeige3D = slot[j].Punkt[2].Anzeige3D = wert;
    zeige(tsIndex);
    Neuzeichnen();
}

// Picks the colour of the corner points.
void TDreieck3DDlg::SpeedButton11Click()
{
    auto &slot = Figuren3D[Slot()];
    // The choice starts from the colour of point 1. Without a chosen colour the records stay
    // unchanged, while ZeigeNachWahl runs in either case.
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, slot[1].Punkt[1].Farbe)) {
        for (int nr : kEcken)
            slot[1].Punkt[nr].Farbe = *farbe;
        // The line records have end points of their own, which need the new colour too, or they
        // would differ from the corners.
        for (int j = 2; j <= 4; ++j)
            slot[j].Punkt[1].Farbe = slot[j].Punkt[2].Farbe = *farbe;
    }
    ZeigeNachWahl();
}

// Lets the user pick the font of all the figure's names.
void TDreieck3DDlg::SpeedButton1Click()
{
    auto &slot = Figuren3D[Slot()];
    // WaehleSchrift may be unset; that counts as no choice, just like an empty result, and the
    // fonts stay as they are.
    if (const std::optional<TSchrift> schrift =
            WaehleSchrift ? WaehleSchrift(this, slot[1].Punkt[1].SchriftReserv) : std::nullopt) {
        for (int nr : {1, 2, 10, 11, 9})
            slot[1].Punkt[nr].SchriftReserv = *schrift;
        for (int j = 2; j <= 3; ++j)
            slot[j].Punkt[1].SchriftReserv = *schrift;
    }
    zeige(tsIndex);
    Neuzeichnen();
}

// Enlarges the names in the slots 81 to 100, not just in the figure shown. The sizes sit in the
// corner points of record 1 and in point 1 of records 2 to 4.
void TDreieck3DDlg::Pfeil_rClick()
{
    for (int s = 81; s <= 100; ++s) {
        auto &slot = Figuren3D[s];
        for (int nr : {1, 2, 9, 10, 11})
            slot[1].Punkt[nr].SchriftReserv.size += 2;
        for (int j = 2; j <= 4; ++j)
            slot[j].Punkt[1].SchriftReserv.size += 2;
    }
    Neuzeichnen();
}

void TDreieck3DDlg::Pfeil_lClick()
{
    for (int s = 81; s <= 100; ++s) {
        auto &slot = Figuren3D[s];
        // Point 1 stands for the five points of the record, which are made smaller together. A
        // size of 8 goes to 6 and then stays there. The line names below are limited one by one
        // through KleinerePunktgroesse.
        if (slot[1].Punkt[1].SchriftReserv.size > 6)
            for (int nr : {1, 2, 9, 10, 11})
                slot[1].Punkt[nr].SchriftReserv.size -= 2;
        for (int j = 2; j <= 4; ++j) {
            int &groesse = slot[j].Punkt[1].SchriftReserv.size;
            groesse = KleinerePunktgroesse(groesse);
        }
    }
    Neuzeichnen();
}

// Opens the help page of the plane or of the triangle, by the kind chosen.
void TDreieck3DDlg::BitBtn5Click()
{
    // With no kind selected the index is -1, which opens the page of the triangle.
    OeffneDialoghilfe(BitBtn5, ComboBox2->currentIndex() >= 2 ? QStringLiteral("/3d9.html") : QStringLiteral("/3d8.html"));
}

void TDreieck3DDlg::Eckentext(QLineEdit *edit)
{
    TFigur3D &f = Figur();
    // Finds the point from the edit that sent the text. An edit other than the first three is
    // taken as D's, so connect nothing but corner names to this handler.
    const int nr = edit == Edit1 ? 1 : edit == Edit2 ? 2 : edit == Edit27 ? 10 : 11;
    f.Punkt[nr].Text = edit->text();
    zeige(tsIndex);
    Neuzeichnen();
}

// The text is stored twice, as Beschrift2, 3 or 4 of the figure and as Beschrift of the line's own
// record. ZeigeErgebnis fills the edits from the figure's copy, so the two must stay equal.
void TDreieck3DDlg::Linientext(QLineEdit *edit, int j)
{
    auto &slot = Figuren3D[Slot()];
    (j == 2 ? slot[1].Beschrift2 : j == 3 ? slot[1].Beschrift3 : slot[1].Beschrift4) = edit->text();
    slot[j].Beschrift = edit->text();
    Neuzeichnen();
}

// The place buttons of points 1, 2, 10 and 11: switch that point's placing and redraw.
void TDreieck3DDlg::Ort1Click(QToolButton *knopf, int punkt)
{
    Figur().Punkt[punkt].Ort1 = knopf->isChecked() ? 1 : 0;
    zeige(tsIndex);
    Neuzeichnen();
}

// The side of a line's label is kept in point 7 of that line's record. Step 16 of Flaechenschritt
// reads the same field to set the button.
void TDreieck3DDlg::LinienseiteClick(QToolButton *knopf, int j)
{
    Figuren3D[Slot()][j].Punkt[7].Ort = knopf->isChecked() ? 1 : 0;
    Neuzeichnen();
}

void TDreieck3DDlg::LinienwegClick(QToolButton *knopf, int j)
{
    Figuren3D[Slot()][j].weg = knopf->isChecked();
    zeige(tsIndex);
    Neuzeichnen();
}

void TDreieck3DDlg::Linienfarbe(int j)
{
    TFigur3D &f = Figuren3D[Slot()][j];
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, f.Farbe))
        f.Farbe = *farbe;
    ZeigeNachWahl();
}

void TDreieck3DDlg::FuellfarbeClick(bool aussen)
{
    TFigur3D &f = Figur();
    // The reference picks the field once, so the colour offered at the start and the colour
    // written back are certain to be the same one: Farbe3 for the outside, Farbe2 for the fill.
    TColor &feld = aussen ? f.Farbe3 : f.Farbe2;
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, feld))
        feld = *farbe;
    ZeigeNachWahl();
}

// "HG weiß": gives the figure's labels a white background.
void TDreieck3DDlg::CheckBox3Click()
{
    auto &slot = Figuren3D[Slot()];
    // merke has the opposite sense of the box: ticked means false. The points 12 to 14 use
    // merkgegenwinkel, which follows the box directly, hence the second negation. Step 17 of
    // Flaechenschritt undoes the first one for display.
    const bool merke = !CheckBox3->isChecked();
    slot[1].Punkt[7].merke = merke;
    for (int nr = 12; nr <= 14; ++nr)
        slot[1].Punkt[nr].merkgegenwinkel = !merke;
    for (int j = 2; j <= 4; ++j)
        slot[j].Punkt[7].merke = merke;
    Neuzeichnen();
}

void TDreieck3DDlg::CheckBoxViereckClick()
{
    // ReserveB marks the free quadrilateral. ZeigeArt reads it to choose the title, typed or
    // computed edits for D, and the equation or the four-point test.
    Figur().ReserveB = CheckBoxViereck->isChecked();
    zeige(tsIndex);
    Neuzeichnen();
}

void TDreieck3DDlg::RadioButtonClick()
{
    TFigur3D &f = Figur();
    // Radio buttons in one group exclude each other, so one assignment takes effect at most. The
    // hidden RadioButton7 stands for the value 2, which ZeigeErgebnis can select although the user
    // cannot click it.
    if (RadioButton9->isChecked())
        f.gefuellt = 1;
    if (RadioButton8->isChecked())
        f.gefuellt = 0;
    if (RadioButton7->isChecked())
        f.gefuellt = 2;
    ZeigeNachWahl();
}

void TDreieck3DDlg::BeispielClick(QObject *Sender, const char *beispiel, int reiter)
{
    // The loader is an optional service. If it is not set, the dialog still changes to the tab and
    // shows itself.
    if (const auto lade = Dienste().LadeBeispielNamens)
        lade(QLatin1String(beispiel), Sender, false);
    TabControl1->setCurrentIndex(reiter);
    show();
}

// "Vektoren": switches the figure to its vector kind.
void TDreieck3DDlg::SpeedButton143Click()
{
    {
        // The list's signals are blocked while the index changes, and the handler is then called
        // directly, so the change of kind runs once.
        const QSignalBlocker stumm(ComboBox2);
        ComboBox2->setCurrentIndex(3);
    }
    ComboBox2Change(ComboBox2);
}

void TDreieck3DDlg::NormalenvektorClick()
{
    // A result of 0 means that no vector was created, and nothing is shown then. Otherwise the
    // number is the slot that the vector dialog opens.
    const int s = ErzeugeNormalenvektor3D(Slot());
    if (!s)
        return;
    ZeigeImVektordialog3D(s);
    if (Graphik)
        Graphik->GraphikResize();
}

void TDreieck3DDlg::FlaechenassistentClick()
{
    if (!FlaechenW)
        return;
    // The click has already switched the toggle, so unchecked here means that the user wants the
    // assistant closed.
    if (!SpeedInter->isChecked()) {
        FlaechenW->hide();
        return;
    }
    // The assistant gets the current tab and loads its content before the tool is selected. The
    // check at the end then looks at whether the window really appeared.
    FlaechenW->ComboBox1->setCurrentIndex(TabControl1->currentIndex());
    FlaechenW->RadioGroup1Click();
    if (Form1)
        Rufe(Dienste().Graphik_WaehleWerkzeug, GibElement<QObject>(Form1, QStringLiteral("FlaechenB")));
    // Without the tool (no construction tools, another module) the toggle does not stay down.
    if (!FlaechenW->isVisible())
        Setze(SpeedInter, false);
}

// Opens the plane's coordinate form.
void TDreieck3DDlg::SpeedButton53Click()
{
    OeffneEbenenform(Form39);
}

// Opens the plane form of the normal vector.
void TDreieck3DDlg::SpeedButton54Click()
{
    OeffneEbenenform(Normalenformular);
}

void TDreieck3DDlg::OeffneEbenenform(TEbenenformular *form)
{
    if (!form)
        return;
    // Old entries are cleared first. If one of the nine coordinates cannot be read, the form
    // therefore opens with names but without values.
    form->loesche();
    form->SetzeNamen(Edit1->text(), Edit2->text(), Edit27->text());
    const std::optional<TVektor> P = LiesVektor3D(Edit4->text(), Edit5->text(), Edit11->text()),
                                 Q = LiesVektor3D(Edit6->text(), Edit7->text(), Edit10->text()),
                                 R = LiesVektor3D(Edit25->text(), Edit26->text(), Edit28->text());
    if (P && Q && R) {
        // Negative zero equals 0, so it is replaced here and cannot appear in a field as "-0".
        const auto t = [](double v) { return FloatToTextGeneral(v == 0 ? 0.0 : v, 15); };
        // Form39 expects four values, the coefficients a, b, c and d. The other form takes six:
        // the support point, then the normal vector, each as X, Y, Z.
        if (form == Form39) {
            const TKoordinatenform k = BerechneKoordinatenform3D(*P, *Q, *R);
            form->SetzeEingaben({t(k.a), t(k.b), t(k.c), t(k.d)});
        } else {
            const TNormalenform n = BerechneNormalenform3D(*P, *Q, *R);
            form->SetzeEingaben({t(n.Stuetzpunkt.X), t(n.Stuetzpunkt.Y), t(n.Stuetzpunkt.Z), t(n.Normale.X),
                                 t(n.Normale.Y), t(n.Normale.Z)});
        }
    }
    // The mode is stored in the form, which outlives this call, so a value left from an earlier
    // use has to be reset before exec.
    form->assistentmodus = false;
    form->exec();
}

// Takes over three points as nine texts in the order P, Q, R, each with x, y, z. Index 6, for
// instance, goes to Edit25 and so to axis 0 of point 10.
void TDreieck3DDlg::UebernimmPunkte(const std::array<QString, 9> &texte)
{
    const struct
    {
        QLineEdit *edit;
        int punkt, achse;
    } ziele[9] = {{Edit4, 1, 0},  {Edit5, 1, 1},  {Edit11, 1, 2}, {Edit6, 2, 0},  {Edit7, 2, 1},
                  {Edit10, 2, 2}, {Edit25, 10, 0}, {Edit26, 10, 1}, {Edit28, 10, 2}};
    for (int i = 0; i < 9; ++i) {
        SchreibeEdit(ziele[i].edit, texte[std::size_t(i)]);
        // Writing an edit from the program does not emit textEdited, so the handler that carries
        // the value into the record is called by hand.
        Koordinatenedit(ziele[i].edit, ziele[i].punkt, ziele[i].achse);
    }
}

// Arranges the dialog for one kind: 0 triangle, 1 parallelogram or free quadrilateral, 2 and 3 the
// two plane kinds. It reads ReserveB from the record shown, so that flag must be up to date before
// the call.
void TDreieck3DDlg::ZeigeArt(int art)
{
    TFigur3D &f = Figuren3D[angezeigt_][1];
    CheckBoxViereck->setVisible(art == 1);
    // The rows of the lines by kind.
    static constexpr int kPlaetze[4][3] = {{0, 1, 2}, {0, 1, 3}, {-1, -1, -1}, {1, 0, 2}};
    if (art >= 0 && art <= 3)
        for (int k = 0; k < 3; ++k)
            if (kPlaetze[art][k] >= 0)
                SetzeZeile(linien_[std::size_t(k)], kPlaetze[art][k]);
    QString name;
    switch (art) {
    case 0: name = Sprachtext(584); break;
    case 1: name = Sprachtext(f.ReserveB ? 585 : 747); break;
    case 2: name = Sprachtext(1204) + QStringLiteral(" (") + Sprachtext(51) + QLatin1Char(')'); break;
    default: name = Sprachtext(1204) + QStringLiteral(" (") + Sprachtext(655) + QLatin1Char(')'); break;
    }
    // Entry 1 of the list stands for both the parallelogram and the free quadrilateral, so its
    // text follows ReserveB.
    if (art == 1)
        ComboBox2->setItemText(1, Sprachtext(f.ReserveB ? 585 : 793));
    setWindowTitle(Sprachtext(175) + QStringLiteral(" 3D - ") + name);
    const bool vierte = art == 1;
    SpeedButton53->setVisible(art >= 2);
    SpeedButton54->setVisible(art >= 2);
    // For kind 1 this shows both sets of D's edits, which lie on top of each other. The loops that
    // depend on frei have to come later, as they hide one set again.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit34, Edit37, Edit36, Edit35, Edit39, Edit42, Edit43,
                                                       SpeedButton28, SpeedButton29, Edit38, ComboBox5, SpeedButton43,
                                                       SpeedButton26, SpeedButton33})
        w->setVisible(vierte);
    for (QLabel *l : dKlammern_)
        l->setVisible(vierte);
    const bool eckenzeile = art != 3; // the point rows' side and show buttons and markers
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton6, SpeedButton7, SpeedButton21, SpeedButton11,
                                                       Marken[0], Marken[1], Marken[2]})
        w->setVisible(eckenzeile);
    const bool seiten = art != 2;
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton30, SpeedButton31, SpeedButton32})
        w->setVisible(seiten);
    GroupBox2->setVisible(art != 2);
    GroupBox9->setVisible(art == 2);
    SpeedButton35->setVisible(art >= 2);
    ComboBox6->setVisible(art >= 2);
    // The fourth point: typed for a free quadrilateral, computed for a parallelogram.
    const bool frei = vierte && f.ReserveB;
    for (QLineEdit *e : {Edit39, Edit42, Edit43})
        e->setVisible(frei);
    for (QLineEdit *e : {Edit37, Edit36, Edit35})
        e->setVisible(vierte && !frei);
    {
        const QSignalBlocker stumm(CheckBoxViereck);
        CheckBoxViereck->setChecked(f.ReserveB);
    }
    // Both groups fill the same rectangle, so they always get opposite states.
    GroupBox6->setVisible(!frei);
    GroupBox11->setVisible(frei);
    SetzeKantenart3D(angezeigt_, art);
}

// Fills one part of the controls from the record of the slot shown; the number picks the part.
// Numbers without a case change nothing here. Handlers must not run while this happens, which is
// why signals are blocked or the silent Setze is used.
void TDreieck3DDlg::Flaechenschritt(int schritt)
{
    auto &slot = Figuren3D[angezeigt_];
    TFigur3D &f = slot[1];
    switch (schritt) {
    case 1:
        for (QLineEdit *e : {Edit37, Edit36, Edit35})
            SchreibeEdit(e, QString());
        Label36->setText(Sprachtext(1213));
        SetzeSchriftfarbe(Label36, kGrau);
        Label42->clear();
        break;
    case 10:
        {
            // Programmed changes to the lists must not look like a choice by the user. A stored
            // style outside 0 to 8 selects -1, which leaves the list without a selection.
            const QSignalBlocker s1(ComboBox6), s3(ComboBox3), s4(ComboBox4), s5(ComboBox5);
            ComboBox6->setCurrentIndex(f.AussenGestrichelt >= 0 && f.AussenGestrichelt <= 8 ? f.AussenGestrichelt : -1);
            QComboBox *stile[3] = {ComboBox3, ComboBox4, ComboBox5};
            for (int j = 2; j <= 4; ++j)
                stile[j - 2]->setCurrentIndex(slot[j].Gestrichelt >= 0 && slot[j].Gestrichelt <= 8 ? slot[j].Gestrichelt : -1);
        }
        for (int j = 1; j <= 4; ++j)
            Setze(linien_[std::size_t(j - 1)].weg, slot[j].weg);
        // The support edits in the colour of the support vector for the plane kinds.
        if (f.combobox2itemindex >= 2)
            for (QLineEdit *e : {Edit12, Edit13, Edit19})
                SetzeSchriftfarbe(e, slot[2].Farbe);
        break;
    case 11:
        Setze(SpeedButton10, f.komplettweg);
        Setze(SpeedButton6, f.Punkt[1].weg);
        Setze(SpeedButton7, f.Punkt[2].weg);
        Setze(SpeedButton21, f.Punkt[10].weg);
        Setze(SpeedButton26, f.Punkt[11].weg);
        break;
    case 16:
        Setze(SpeedButton23, slot[2].Punkt[7].Ort == 1);
        Setze(SpeedButton25, slot[3].Punkt[7].Ort == 1);
        Setze(SpeedButton29, slot[4].Punkt[7].Ort == 1);
        Setze(SpeedButton30, f.Punkt[1].Ort1 == 1);
        Setze(SpeedButton31, f.Punkt[2].Ort1 == 1);
        Setze(SpeedButton32, f.Punkt[10].Ort1 == 1);
        Setze(SpeedButton33, f.Punkt[11].Ort1 == 1);
        break;
    case 17:
        // The box shows the opposite of merke, matching the way CheckBox3Click stores it.
        Setze(CheckBox3, !f.Punkt[7].merke);
        break;
    case 19: {
        // Selecting the kind here only displays it; an unblocked signal could start the change of
        // kind again. A stored kind outside 0 to 3 shows no selection, and ZeigeArt gets the raw
        // value because it handles that case itself.
        const QSignalBlocker stumm(ComboBox2);
        ComboBox2->setCurrentIndex(f.combobox2itemindex >= 0 && f.combobox2itemindex <= 3 ? f.combobox2itemindex : -1);
        ZeigeArt(f.combobox2itemindex);
        break;
    }
    case 21: {
        const int art = f.combobox2itemindex;
        static constexpr int kTitel[4] = {1202, 1203, 1201, 1201};
        // The clamp keeps the index inside the table: a kind of -1 uses entry 0. The two plane
        // kinds share one title.
        GroupBox6->setTitle(QLatin1Char(' ') + Sprachtext(kTitel[std::clamp(art, 0, 3)]) + QLatin1Char(' '));
        for (QLabel *l : {Label9, Label10, Label11, Label13, Label7, Label16})
            l->show();
        Label26->hide();
        Label27->hide();
        // Label24 and Label17 stand at the same position, so their conditions are exact opposites
        // and one of them is shown for every kind.
        Label24->setVisible(art <= 1);
        Label17->setVisible(art >= 2);
        Label25->setVisible(art == 0);
        Label12->setVisible(art != 1);
        Label37->setVisible(true);
        break;
    }
    case 22: {
        for (QToolButton *k : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton9})
            k->hide();
        const QChar bar = QLatin1Char('|');
        for (QObject *o : std::initializer_list<QObject *>{Edit3, Edit33, Edit38})
            SetzeHinweisText(o, Sprachtext(472) + bar + Sprachtext(351));
        SetzeHinweisText(Edit32, Sprachtext(1198) + bar + Sprachtext(351));
        SetzeHinweisText(SpeedButton8, Sprachtext(472) + bar + Sprachtext(257));
        SetzeHinweisText(SpeedButton24, Sprachtext(472) + bar + Sprachtext(257));
        SetzeHinweisText(SpeedButton22, Sprachtext(1198) + bar + Sprachtext(257));
        for (QObject *o : std::initializer_list<QObject *>{SpeedButton15, SpeedButton23, SpeedButton25})
            SetzeHinweisText(o, Sprachtext(351) + bar + Sprachtext(817));
        for (QObject *o : std::initializer_list<QObject *>{ComboBox2, ComboBox3, ComboBox4, ComboBox6})
            SetzeHinweisText(o, Sprachtext(240));
        break;
    }
    case 24:
        ZeigeErgebnis();
        break;
    default:
        break;
    }
}

void TDreieck3DDlg::ZeigeErgebnis()
{
    auto &slot = Figuren3D[angezeigt_];
    TFigur3D &f = slot[1];
    TPunkte3D &P = f.Punkt[1], &R = f.Punkt[10], &D = f.Punkt[11];
    // Without a graph window both scale factors are 1, so the calculation still runs.
    const double faktor = Graphik ? Graphik->faktor : 1, faktory = Graphik ? Graphik->faktory : 1;
    const TFlaechenergebnis e = BerechneFlaeche3D(angezeigt_, faktor, faktory);
    // The fourth corner of a parallelogram.
    const QString dTexte[3] = {D.xStr, D.yStr, D.zStr};
    QLineEdit *dAnzeige[3] = {Edit37, Edit36, Edit35}, *dEingabe[3] = {Edit39, Edit42, Edit43};
    for (int a = 0; a < 3; ++a) {
        // The read-only edits matter for a parallelogram alone. An edit that has the focus is left
        // out below, so that a refresh during typing does not replace the unfinished text or move
        // the cursor.
        if (f.combobox2itemindex == 1 && !f.ReserveB)
            SchreibeEdit(dAnzeige[a], dTexte[a]);
        if (!dEingabe[a]->hasFocus())
            SchreibeEdit(dEingabe[a], dTexte[a]);
    }
    // Colours, names, R's edits, the second spanning vector, the equation, the status.
    SetzeSchriftfarbe(SpeedButton34, f.Farbe2);
    SetzeSchriftfarbe(SpeedButton35, f.Farbe3);
    {
        const QSignalBlocker s1(RadioButton7), s2(RadioButton8), s3(RadioButton9);
        RadioButton8->setChecked(f.gefuellt == 0);
        RadioButton9->setChecked(f.gefuellt == 1);
        RadioButton7->setChecked(f.gefuellt == 2);
    }
    // For the vector kind each point takes the colour of its vector: P that of record 2, Q that of
    // record 1 and R that of record 3. Otherwise all of them use the colour of point 1.
    const bool vektoren = f.combobox2itemindex == 3;
    for (QLineEdit *e : {Edit1, Edit4, Edit5, Edit11})
        SetzeSchriftfarbe(e, vektoren ? slot[2].Farbe : P.Farbe);
    for (QLineEdit *e : {Edit2, Edit6, Edit7, Edit10})
        SetzeSchriftfarbe(e, vektoren ? f.Farbe : P.Farbe);
    for (QLineEdit *e : {Edit25, Edit26, Edit27, Edit28})
        SetzeSchriftfarbe(e, vektoren ? slot[3].Farbe : P.Farbe);
    for (QLineEdit *e : {Edit34, Edit39, Edit42, Edit43})
        SetzeSchriftfarbe(e, P.Farbe);
    SchreibeEdit(Edit27, R.Text);
    SchreibeEdit(Edit34, D.Text);
    // The edits take family, bold and italic from the font of point 1 but keep their own size,
    // because the size buttons apply to the drawing and would burst the rows here.
    QFont schrift = Edit27->font();
    schrift.setFamily(P.SchriftReserv.name);
    schrift.setBold(P.SchriftReserv.style & fsBold);
    schrift.setItalic(P.SchriftReserv.style & fsItalic);
    for (QLineEdit *e : {Edit27, Edit34, Edit32, Edit33, Edit38})
        e->setFont(schrift);
    SetzeSchriftfarbe(Edit32, slot[2].Farbe);
    SetzeSchriftfarbe(Edit33, slot[3].Farbe);
    SetzeSchriftfarbe(Edit38, slot[4].Farbe);
    SchreibeEdit(Edit32, f.Beschrift2);
    SchreibeEdit(Edit33, f.Beschrift3);
    SchreibeEdit(Edit38, f.Beschrift4);
    QLineEdit *rEdits[3] = {Edit25, Edit26, Edit28}, *vEdits[3] = {Edit31, Edit30, Edit29},
              *pEdits[3] = {Edit4, Edit5, Edit11};
    for (int a = 0; a < 3; ++a) {
        if (!rEdits[a]->hasFocus())
            SchreibeEdit(rEdits[a], Text(R, a));
        // The colouring judges the text that stands in the edit, including one being typed, and
        // not the value in the record.
        FaerbeKoordinate(rEdits[a], KoordinateLesbar(rEdits[a]->text(), false));
        FaerbeKoordinate(dEingabe[a], KoordinateLesbar(dEingabe[a]->text(), false));
        // Written by the program: never moves R.
        if (rEdits[a]->text().isEmpty() || pEdits[a]->text().isEmpty())
            SchreibeEdit(vEdits[a], QString());
        if (!vEdits[a]->hasFocus()) {
            // The vector is R minus P for each axis: R.x = 5 and P.x = 2 give 3. Rounding to 15
            // digits hides binary remainders, so 0.3 - 0.1 shows as 0.2 and not as
            // 0.19999999999999998. If a text is not a number, the edit keeps what it has.
            const std::optional<double> rw = LiesZahl(Text(R, a)), pw = LiesZahl(Text(P, a));
            if (rw && pw)
                SchreibeEdit(vEdits[a], FloatToTextGeneral((long double)*rw - *pw, 15));
        }
        SetzeSchriftfarbe(vEdits[a], slot[3].Farbe);
    }
    // The equation appears only if there is a result and linieok is set. In the other cases the
    // same text stands here that step 1 puts in as a start.
    Label36->setText(e.berechnet || !e.Gleichung.isEmpty() ? (f.linieok ? e.Gleichung : Sprachtext(1213))
                                                           : Sprachtext(1213));
    SetzeSchriftfarbe(Label36, kGrau);
    Label42->setText(e.Status);
    SetzeSchriftfarbe(Label42, e.Status.isEmpty() ? kRot : e.Statusfarbe);
    zeigeTab();
}
