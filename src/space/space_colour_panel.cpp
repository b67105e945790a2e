/*
 * Builds the colour controls of one kind from a table of names and lays them out again for
 * whatever radios are checked. BaueFarbseite creates the boxes and returns their pointers in a
 * TFarbseite; the other functions take that struct and keep no state of their own. The radios are
 * the only memory of mode, count, formula and plane: the Gewaehlt functions read them back as
 * numbers from 1 or 2 upwards, and PasseFarbseiteAn decides from these what shows and where. Cell
 * colours travel separately, between the record pair and the four cells.
 */
#include "space/space_colour_panel.h"

#include "platform/control_kit.h"
#include "space/colour_gradient.h"
#include "windows/form_shape.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The names of one page's controls; the surface page has no plane.
struct TFarbnamen
{
    const char *modusBox, *farbBox, *formelBox, *ebeneBox;
    const char *modus[3], *anzahl[3];
    const char *formelSuffix, *ebeneSuffix; // "Radio1Abstand" + suffix, "Radio1Rot" + suffix
    const char *zellen[4];
    const char *panel, *oben, *unten;
    int ersterKnopf; // the preset buttons are SpeedButton<n> .. SpeedButton<n + 11>
};

// The row is the kind. Upper and lower case vary from row to row ("BereicheRadio",
// "Bereicheradio2"), so the names cannot be put together from a pattern. The null ebeneBox in row
// 1 makes BaueFarbseite skip the plane group.
const TFarbnamen kNamen[4] = {
    {"GroupBox41", "GroupBox17", "GroupBox52", "GroupBox42",
     {"EineFarbeRot", "AbstandRadio", "BereicheRadio"},
     {"ZweifarbenRot", "DreifarbenRot", "VierFarbenRot"}, "", "",
     {"ShapeStart", "ShapeMittig", "ShapeEnd", "Shape4Farb"}, "Panel10", "LabelOben", "LabelUnten", 45},
    {"GroupBox45", "GroupBox44", "GroupBox53", nullptr,
     {"EineFarbeRot2", "AbstandRadio2", "Bereicheradio2"},
     {"ZweiFarbenRot2", "DreiFarbenRot2", "Vierfarbenrot2"}, "2", nullptr,
     {"ShapeStart2", "ShapeMittig2", "ShapeEnd2", "Shape4farb2"}, "Panel11", "LabelOben2", "LabelUnten2", 107},
    {"GroupBox48", "GroupBox47", "GroupBox54", "GroupBox46",
     {"EineFarbeRot3", "AbstandRadio3", "BereicheRadio3"},
     {"ZweiFarbenRot3", "DreiFarbenrot3", "VierfarbenRot3"}, "3", "3",
     {"ShapeStart3", "ShapeMittig3", "ShapeEnd3", "Shape4Farb3"}, "Panel12", "LabelOben3", "LabelUnten3", 65},
    {"GroupBox51", "GroupBox50", "GroupBox55", "GroupBox49",
     {"EineFarbeRot4", "AbstandRadio4", "BereicheRadio4"},
     {"ZweiFarbenRot4", "DreiFarbenRot4", "VierFarbenRot4"}, "4", "4",
     {"ShapeStart4", "ShapeMittig4", "ShapeEnd4", "Shape4Farb4"}, "Panel13", "LabelOben4", "LabelUnten4", 77},
};

// The button of tag t is SpeedButton<first + kTagVersatz[t - 1]> on every page.
constexpr int kTagVersatz[12] = {1, 3, 5, 0, 4, 2, 6, 7, 8, 9, 10, 11};
// Colour option by tag - 1: tag 2 gives option 12, tag 4 option 2. Each option from 1 to 12 occurs
// once, so every option has its button.
constexpr int kTagOption[12] = {1, 12, 7, 2, 6, 8, 3, 10, 9, 11, 5, 4};

// On the surface page the third mode is a distance too, which is why PasseFarbseiteAn treats mode
// 3 differently there.
const char *const kModusTexte[4][3] = {{"einfarbig", "Abstand", "Bereiche"},
                                       {"einfarbig", "Abstand u", "Abstand v"},
                                       {"einfarbig", "Abstand", "Bereiche"},
                                       {"einfarbig", "Abstand", "Bereiche"}};
// Row 1 belongs to the surface page, row 0 to the three other kinds; BaueFarbseite picks it with
// `art == 1` as index.
const char *const kFormelTexte[2][6] = {{"1.", "2.", "3.", "-1.", "-2.", "-3."},
                                        {"1.", "2.", "3.", "4.", "5.", "6."}};
const char *const kEbenenTexte[3] = {"yz", "xz", "xy"};

QColor Farbe(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The glyph of a colour option: its four colours side by side.
QIcon Optionsbild(int option)
{
    // Options count from 1. An option of 0, FarboptionZuTag's answer to an unknown tag, would wrap
    // to a huge index, so it must not get here.
    const TFarboption &o = Farboptionen[std::size_t(option - 1)];
    QPixmap bild(16, 12);
    QPainter maler(&bild);
    const TColor farben[4] = {o.Farbe, o.Farbe2, o.Farbe3, o.Farbe4};
    for (int i = 0; i < 4; ++i)
        maler.fillRect(i * 4, 0, 4, 12, Farbe(farben[i]));
    return QIcon(bild);
}

// Changes only top and height. It also shows the cell, because PasseFarbseiteAn hides all four
// before it places the ones it needs.
void SetzeZelle(TFormShape *zelle, int oben, int hoehe)
{
    zelle->setGeometry(zelle->x(), oben, zelle->width(), hoehe);
    zelle->show();
}

// The position of the checked radio plus `erster`: with `erster` 2 the third count radio gives 4.
// Null entries are skipped, so the surface page's empty plane group yields 0.
int Gewaehlt(std::span<QRadioButton *const> radios, int erster)
{
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (radios[i] && radios[i]->isChecked())
            return erster + int(i);
    return 0;
}

} // namespace

int FarboptionZuTag(int tag)
{
    return tag >= 1 && tag <= 12 ? kTagOption[tag - 1] : 0;
}

// `art` indexes the name table and must be 0..3. The start radios are checked before
// PasseFarbseiteAn runs at the end, since the layout is derived from them.
TFarbseite BaueFarbseite(QWidget *eltern, int art, const TFarbseitenMasse &m)
{
    const TFarbnamen &n = kNamen[art];
    TFarbseite s;
    s.art = art;
    const auto name = [](const char *t) { return QString::fromUtf8(t); };
    // The contents start below the group titles.
    const int t = QFontMetrics(eltern->font()).height() + 4;
    s.modusBox = NeuesElement<QGroupBox>(eltern, name(n.modusBox), m.modus, QStringLiteral(" Farbmodus"));
    // The box is the group's parent and deletes it. The group is exclusive by default, so checking
    // one mode clears the others.
    auto *modi = new QButtonGroup(s.modusBox);
    for (int i = 0; i < 3; ++i) {
        s.modus[i] = NeuesElement<QRadioButton>(s.modusBox, name(n.modus[i]), {4, t + 20 * i, m.modus.width() - 6, 18},
                                       QString::fromUtf8(kModusTexte[art][i]));
        modi->addButton(s.modus[i]);
    }
    const int farbBreite = m.farbe.width();
    s.farbBox = NeuesElement<QGroupBox>(eltern, name(n.farbBox), m.farbe, QStringLiteral(" Farbe "));
    s.zellenPanel = NeuesElement<QFrame>(s.farbBox, name(n.panel), {4, t, 20, 50});
    for (int i = 0; i < 4; ++i) {
        s.zellen[i] = NeuesElement<TFormShape>(s.zellenPanel, name(n.zellen[i]), {1, 1, 18, 12});
        s.zellen[i]->setCursor(Qt::PointingHandCursor);
    }
    auto *anzahl = new QButtonGroup(s.farbBox);
    for (int i = 0; i < 3; ++i) {
        s.anzahl[i] = NeuesElement<QRadioButton>(s.farbBox, name(n.anzahl[i]), {28, t + 16 * i, 36, 16},
                                        QString::number(i + 2));
        anzahl->addButton(s.anzahl[i]);
    }
    s.oben = NeuesElement<QLabel>(s.farbBox, name(n.oben), {28, t + 2, 38, 16}, QString::fromUtf8("x ≥ 0"));
    s.unten = NeuesElement<QLabel>(s.farbBox, name(n.unten), {28, t + 32, 38, 16}, QStringLiteral("x < 0"));
    // The colour options right of the count radios, in as many columns as the narrow box holds.
    const int spalten = std::clamp((farbBreite - 70) / 19, 1, 6);
    // Rounded up so that no button is lost: a box 127 wide holds (127 - 70) / 19 = 3 columns and
    // needs (12 + 2) / 3 = 4 rows. The row height divides what is left below the title, within
    // 10..15.
    const int zeilen = (12 + spalten - 1) / spalten;
    const int zeilenhoehe = std::clamp((m.farbe.height() - t - 2) / zeilen, 10, 15);
    for (int tag = 1; tag <= 12; ++tag) {
        // On page 0, where the first button is 45, tag 1 becomes SpeedButton46 and tag 4
        // SpeedButton45.
        const QString knopfname = QStringLiteral("SpeedButton%1").arg(n.ersterKnopf + kTagVersatz[tag - 1]);
        const int spalte = (tag - 1) % spalten, zeile = (tag - 1) / spalten;
        auto *k = NeuesElement<QToolButton>(s.farbBox, knopfname, {66 + 19 * spalte, t + zeilenhoehe * zeile, 18, zeilenhoehe});
        k->setProperty("Tag", tag);
        k->setIcon(Optionsbild(FarboptionZuTag(tag)));
        k->setIconSize(QSize(14, zeilenhoehe - 4));
        s.vorlagen[std::size_t(tag - 1)] = k;
    }
    // Formula radios in two columns where the box is wide enough, else in one.
    s.formelBox = NeuesElement<QGroupBox>(eltern, name(n.formelBox), m.formel, QStringLiteral(" Farbformel "));
    auto *formeln = new QButtonGroup(s.formelBox);
    const int formelSpalten = m.formel.width() >= 70 ? 2 : 1;
    const int spaltenbreite = (m.formel.width() - 6) / formelSpalten;
    // Filled column by column, unlike the option buttons: in two columns of three rows, entry 4
    // lands in column 1, row 1, so "-2." stands beside "2.".
    const int formelZeilen = 6 / formelSpalten;
    for (int i = 0; i < 6; ++i) {
        s.formel[i] = NeuesElement<QRadioButton>(s.formelBox, QStringLiteral("Radio%1Abstand%2").arg(i + 1).arg(name(n.formelSuffix)),
                                        {4 + spaltenbreite * (i / formelZeilen), t + 18 * (i % formelZeilen), spaltenbreite, 18},
                                        QString::fromUtf8(kFormelTexte[art == 1][i]));
        formeln->addButton(s.formel[i]);
    }
    if (n.ebeneBox) {
        s.ebeneBox = NeuesElement<QGroupBox>(eltern, name(n.ebeneBox), m.formel, QStringLiteral(" Trennebene "));
        auto *ebenen = new QButtonGroup(s.ebeneBox);
        for (int i = 0; i < 3; ++i) {
            s.ebene[i] = NeuesElement<QRadioButton>(s.ebeneBox, QStringLiteral("Radio%1Rot%2").arg(i + 1).arg(name(n.ebeneSuffix)),
                                           {4, t + 20 * i, m.formel.width() - 6, 18}, QString::fromUtf8(kEbenenTexte[i]));
            ebenen->addButton(s.ebene[i]);
        }
        s.ebene[0]->setChecked(true);
    }
    s.modus[0]->setChecked(true);
    s.anzahl[0]->setChecked(true);
    s.formel[0]->setChecked(true);
    // These two records only carry the colours of option 1 to the cells and are dropped
    // afterwards.
    TFunktionSpeicher r1, r2;
    SetzeFarboption(1, r1, r2);
    ZeigeZellfarben(s, r1, r2);
    PasseFarbseiteAn(s);
    return s;
}

int GewaehlterFarbmodus(const TFarbseite &s)
{
    return Gewaehlt(s.modus, 1);
}

int GewaehlteFarbanzahl(const TFarbseite &s)
{
    return Gewaehlt(s.anzahl, 2);
}

int GewaehlteFarbformel(const TFarbseite &s)
{
    return Gewaehlt(s.formel, 1);
}

int GewaehlteTrennebene(const TFarbseite &s)
{
    return Gewaehlt(s.ebene, 1);
}

// Run this after any change of the radios. It works from the radios and the positions of the
// boxes, not from the previous layout, so repeated calls give the same result.
void PasseFarbseiteAn(const TFarbseite &s)
{
    const bool flaeche = s.art == 1;
    const int modus = GewaehlterFarbmodus(s);
    // 1. Side labels by the separating plane.
    if (!flaeche) {
        static const char *const achsen[3] = {"x", "y", "z"};
        // Plane 1 is yz, whose two sides differ in x, hence the label "x". With no plane checked
        // the labels keep their text.
        if (const int ebene = GewaehlteTrennebene(s)) {
            const QString a = QString::fromLatin1(achsen[ebene - 1]);
            s.oben->setText(a + QString::fromUtf8(" ≥ 0"));
            s.unten->setText(a + QStringLiteral(" < 0"));
        }
    }
    // 2. Boxes by mode.
    const bool bereiche = !flaeche && modus == 3;
    // Never true together with `bereiche`. The count radios and the side labels share the same
    // place in the colour box, so only one of the two sets may show.
    const bool abstand = modus == 2 || (flaeche && modus == 3);
    s.formelBox->setVisible(abstand);
    if (s.ebeneBox)
        s.ebeneBox->setVisible(bereiche);
    // 3. Cells by mode and count.
    const int h = s.zellenPanel->height() - 2;
    // Stacking order differs from index order: with four colours, cell 3 (`vierte`) stands third
    // and cell 2 (`ende`) at the bottom.
    auto &[start, mittig, ende, vierte] = s.zellen;
    for (TFormShape *z : s.zellen)
        z->hide();
    for (QRadioButton *r : s.anzahl)
        r->setVisible(abstand);
    s.oben->setVisible(bereiche);
    s.unten->setVisible(bereiche);
    if (abstand) {
        // With no count checked the result is 0, and the division below would fail; two colours
        // are the least.
        const int n = std::max(2, GewaehlteFarbanzahl(s));
        const int q = h / n;
        SetzeZelle(start, 1, q);
        if (n >= 3)
            SetzeZelle(mittig, q + 1, q);
        if (n == 4)
            SetzeZelle(vierte, 2 * q + 1, q);
        // The last cell takes the remainder of the division: for h = 50 and n = 4, q is 12, the
        // tops are 1, 13, 25 and 37, and this cell is 50 - 36 = 14 high.
        SetzeZelle(ende, (n - 1) * q + 1, h - (n - 1) * q);
    } else if (bereiche) {
        const int q = h / 2;
        SetzeZelle(start, 1, q);
        SetzeZelle(mittig, q + 1, h - q);
    } else {
        // Also the case when no mode is checked.
        SetzeZelle(start, 1, h);
    }
    // 4. The colour box's width, where it stands between the mode and the formula box.
    if (s.farbBox->y() != s.formelBox->y() || s.farbBox->x() < s.modusBox->x())
        return;
    const int links = s.farbBox->x();
    // isHidden asks for the box's own flag. isVisible would be false for every box as long as the
    // window itself is not shown.
    const bool rechtsBelegt = !s.formelBox->isHidden() || (s.ebeneBox && !s.ebeneBox->isHidden());
    // Example: mode box ending at 84, colour box from 90, formula box from 200 and 80 wide. With
    // the right side taken the width is 200 - 90 - 6 = 104, leaving the same gap of 6; otherwise
    // it is 280 - 90 = 190.
    const int breite = rechtsBelegt
                           ? s.formelBox->x() - links - (links - (s.modusBox->x() + s.modusBox->width()))
                           : s.formelBox->x() + s.formelBox->width() - links;
    s.farbBox->resize(breite, s.farbBox->height());
}

// Any index above 2 means the second record. SpeichereZellfarbe must keep the same assignment, or
// a stored colour would come back in another cell.
TColor Zellfarbe(int zelle, const TFunktionSpeicher &r1, const TFunktionSpeicher &r2)
{
    switch (zelle) {
    case 0: return r1.Farbe;
    case 1: return r1.Farbe2;
    case 2: return r1.Farbe3;
    default: return r2.Farbe;
    }
}

void SpeichereZellfarbe(int zelle, TColor farbe, TFunktionSpeicher &r1, TFunktionSpeicher &r2)
{
    switch (zelle) {
    case 0: r1.Farbe = farbe; break;
    case 1: r1.Farbe2 = farbe; break;
    case 2: r1.Farbe3 = farbe; break;
    default: r2.Farbe = farbe; break;
    }
}

void ZeigeZellfarben(const TFarbseite &s, const TFunktionSpeicher &r1, const TFunktionSpeicher &r2)
{
    for (int i = 0; i < 4; ++i) {
        const QColor c = Farbe(Zellfarbe(i, r1, r2));
        s.zellen[std::size_t(i)]->setzePinsel(c);
        s.zellen[std::size_t(i)]->setzeStift(c);
    }
}
