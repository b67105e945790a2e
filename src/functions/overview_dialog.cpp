// The function overview: building its nine rows and the handlers that pass every edit on to
// the main window's function panel.
#include "functions/overview_dialog.h"
#include "shell/small_dialog.h"
#include "platform/focus_rules.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/scale_gauge.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/family_parameter_dialog.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "functions/line_style_items.h"
#include "functions/overview_rules.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/virtual_keys.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/toggle_glyph.h"
#include "windows/axis_pages.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/row_settings.h"
#include "windows/tool_numbers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

// Set by the constructor and cleared by the destructor, so it is null while no overview exists.
TUebersicht_Dlg *Uebersicht_Dlg = nullptr;

// A replaceable function object rather than a plain call, so the colour question can be answered
// without the picker. It returns the chosen colour, or nothing when the picker is cancelled;
// SwatchMouseDown then leaves the field as it was.
std::function<std::optional<TColor>(QWidget *, TColor)> TUebersicht_Dlg::WaehleFarbe =
    [](QWidget *eltern, TColor vorgabe) -> std::optional<TColor> {
    // getColor reports a cancelled picker as an invalid colour, which is why validity is tested
    // before the conversion back to TColor.
    const QColor c = QColorDialog::getColor(ColorToQColor(vorgabe), eltern);
    if (!c.isValid())
        return std::nullopt;
    return RGBColor(c.red(), c.green(), c.blue());
};

namespace {

// The prescribed names of the controls of each row (index 0 = row 1).
struct TZeilennamen
{
    // kNamen fills these fields by position. All of them are plain strings, so two swapped names
    // would still compile but would give the controls each other's names.
    const char *beschriftung, *gleichung, *zweit, *xvon, *xbis, *xvonPi, *xbisPi, *tvon, *tbis,
        *tstep, *stil, *farbe, *farbe2, *bearbeiten;
    // Indexed by kind code, which is also the button's id in its group and the index into
    // kArtLinks.
    std::array<const char *, 6> art;  // kind codes 0..5
    // The order is that of the table, not of the controls from left to right: index 1 is "t von"
    // and index 2 is the x "bis".
    std::array<const char *, 5> labels;  // "x von", "t von", x "bis", t "bis", "Schritt"
};

// One entry per row, read by ErzeugeZeile as kNamen[r - 1]. The names follow no numbering rule, so
// they can't be computed from the row; controls that do follow one, such as "LabelD3", get their
// names there.
constexpr TZeilennamen kNamen[9] = {
    {"Label1", "Edit3", "Edit3p", "Evonx", "Ebisx", "EvonxPi", "EbisxPi", "Evont", "Ebist",
     "Estept", "ComboBox4", "SFarbe", "SFarbe2", "SpeedButton124",
     {"ks", "kb", "kp", "kps", "k31", "ksid5"},
     {"Label2", "Label6", "Label7", "Label8", "Label9"}},
    {"Label12", "Edit1", "Edit66", "Edit2", "Edit5", "Edit50", "Edit51", "Edit4", "Edit6",
     "Edit7", "ComboBox1", "SpeedButton1", "SpeedButton2", "SpeedButton61",
     {"SpeedButton21", "SpeedButton22", "SpeedButton23", "SpeedButton24", "k32", "SpeedButton33"},
     {"Label13", "Label14", "Label15", "Label16", "Label17"}},
    {"Label18", "Edit8", "Edit67", "Edit9", "Edit11", "Edit52", "Edit53", "Edit10", "Edit12",
     "Edit13", "ComboBox2", "SpeedButton3", "SpeedButton4", "SpeedButton62",
     {"SpeedButton25", "SpeedButton26", "SpeedButton27", "SpeedButton28", "k33", "SpeedButton50"},
     {"Label19", "Label20", "Label21", "Label22", "Label23"}},
    {"Label24", "Edit14", "Edit68", "Edit15", "Edit17", "Edit54", "Edit55", "Edit16", "Edit18",
     "Edit19", "ComboBox3", "SpeedButton5", "SpeedButton6", "SpeedButton63",
     {"SpeedButton29", "SpeedButton30", "SpeedButton31", "SpeedButton32", "k34", "SpeedButton55"},
     {"Label25", "Label26", "Label27", "Label28", "Label29"}},
    {"Label30", "Edit20", "Edit69", "Edit21", "Edit23", "Edit56", "Edit57", "Edit22", "Edit24",
     "Edit25", "ComboBox5", "SpeedButton7", "SpeedButton8", "SpeedButton64",
     {"SpeedButton34", "SpeedButton35", "SpeedButton36", "SpeedButton37", "k35", "SpeedButton56"},
     {"Label31", "Label32", "Label33", "Label34", "Label35"}},
    {"Label36", "Edit26", "Edit70", "Edit27", "Edit29", "Edit58", "Edit59", "Edit28", "Edit30",
     "Edit31", "ComboBox6", "SpeedButton9", "SpeedButton10", "SpeedButton65",
     {"SpeedButton38", "SpeedButton39", "SpeedButton40", "SpeedButton41", "k36", "SpeedButton57"},
     {"Label37", "Label38", "Label39", "Label40", "Label41"}},
    {"Label42", "Edit32", "Edit71", "Edit33", "Edit35", "Edit60", "Edit61", "Edit34", "Edit36",
     "Edit37", "ComboBox7", "SpeedButton11", "SpeedButton12", "SpeedButton66",
     {"SpeedButton44", "SpeedButton45", "SpeedButton46", "SpeedButton47", "k37", "SpeedButton58"},
     {"Label43", "Label44", "Label45", "Label46", "Label47"}},
    {"Label48", "Edit38", "Edit72", "Edit39", "Edit41", "Edit62", "Edit63", "Edit40", "Edit42",
     "Edit43", "ComboBox8", "SpeedButton13", "SpeedButton14", "SpeedButton67",
     {"SpeedButton51", "SpeedButton52", "SpeedButton53", "SpeedButton54", "k38", "SpeedButton59"},
     {"Label49", "Label50", "Label51", "Label52", "Label53"}},
    {"Label54", "Edit44", "Edit73", "Edit45", "Edit47", "Edit64", "Edit65", "Edit46", "Edit48",
     "Edit49", "ComboBox9", "SpeedButton15", "SpeedButton16", "SpeedButton68",
     {"SpeedButton42", "SpeedButton43", "SpeedButton48", "SpeedButton49", "k39", "SpeedButton60"},
     {"Label5", "Label3", "Label4", "Label10", "Label11"}},
};

// The glyph of a kind button (kind codes 0..5): a parabola, a rose in polar form, a
// parametric loop, a surface mesh, and a family of parabolas for the formula with parameters.
QIcon GibArtglyphe(int art)
{
    // All curves below are drawn in pixel coordinates of this 16 by 16 picture, with y growing
    // downwards.
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The surface is drawn as eight lines in the same small space, so it gets a thinner pen than
    // the single curves.
    p.setPen(QPen(QColor(0x20, 0x40, 0xA0), art == faFlaeche ? 1.0 : 1.4));
    QPolygonF linie;
    switch (art) {
    case faExplizit:
        for (int i = 0; i <= 20; ++i) {
            // x runs from -1 to 1 in steps of 0.1. At i = 0 the point is (1.5, 3), at i = 10 it is
            // the lowest point (8, 14), and at i = 20 it is (14.5, 3).
            const double x = -1 + i / 10.0;
            linie << QPointF(8 + 6.5 * x, 14 - 11 * x * x);
        }
        p.drawPolyline(linie);
        break;
    case faPolar:
        for (int i = 0; i <= 60; ++i) {
            // One full turn in 60 steps. The radius may be negative: at t = pi/2 it is -6.5, which
            // puts the point below the centre at (8, 14.5). These negative stretches give two of
            // the four petals.
            const double t = i * M_PI / 30, r = 6.5 * std::cos(2 * t);
            linie << QPointF(8 + r * std::cos(t), 8 - r * std::sin(t));
        }
        p.drawPolyline(linie);
        break;
    case faParameterPi:
    case faParameter:
        for (int i = 0; i <= 60; ++i) {
            const double t = i * M_PI / 30;
            // Both parametric kinds share this picture, a closed curve with frequencies 2 and 3
            // that stays between 1.5 and 14.5 in both directions.
            linie << QPointF(8 + 6.5 * std::sin(2 * t), 8 - 6.5 * std::sin(3 * t));
        }
        p.drawPolyline(linie);
        break;
    case faFlaeche:
    {
        // A mesh over a tilted square with a bulge in the middle.
        const auto punkt = [](double u, double v) {
            // Maps u and v, each from 0 to 1, into the picture: (0, 0) lands at (1.5, 13.5) and
            // (1, 1) at (14.5, 3.5). The sine product is 0 on the edges and 1 in the middle, so
            // (0.5, 0.5) is lifted by 3 to (8, 5.5).
            return QPointF(1.5 + 8 * u + 5 * v, 13.5 - 3 * u - 7 * v - 3 * std::sin(M_PI * u) * std::sin(M_PI * v));
        };
        for (int i = 0; i <= 3; ++i) {
            QPolygonF a, b;
            // a holds the mesh line with u fixed, b the one with v fixed. Seven points per line
            // are needed for the bulge to show; the end points alone would give straight lines.
            for (int k = 0; k <= 6; ++k) {
                a << punkt(i / 3.0, k / 6.0);
                b << punkt(k / 6.0, i / 3.0);
            }
            p.drawPolyline(a);
            p.drawPolyline(b);
        }
        break;
    }
    default:
        // Taken by the kind with parameters and by a code that no case above names.
        for (double a : {0.6, 1.2, 2.4}) {
            QPolygonF kurve;
            for (int i = 0; i <= 20; ++i) {
                const double x = -1 + i / 10.0;
                // The steep curves would leave the picture: for a = 2.4 and x = 1 the height comes
                // to -14.8 and is held at 1, while a = 0.6 ends at 6.8.
                kurve << QPointF(8 + 7 * x, std::max(1.0, 14 - 12 * a * x * x));
            }
            p.drawPolyline(kurve);
        }
        break;
    }
    return QIcon(bild);
}

// A swatch of a colour, the picture of the second-colour buttons.
QIcon GibFarbfeld(TColor farbe)
{
    QPixmap bild(14, 12);
    bild.fill(ColorToQColor(farbe));
    QPainter p(&bild);
    p.setPen(Qt::darkGray);
    // A rectangle drawn with a one-pixel pen covers one pixel more than its width and height, so
    // 13 by 11 frames the whole 14 by 12 picture.
    p.drawRect(0, 0, 13, 11);
    return QIcon(bild);
}
// Left edges of the kind buttons in a row's button panel (kind 2 beyond the panel's edge).
constexpr int kArtLinks[6] = {0, 25, 200, 50, 75, 100};

// A row needs at most 48 pixels (its panels are that high), which leaves a gap of 4 to the next
// row.
constexpr int kZeilenabstand = 52;
constexpr int kZeilenhoehe = 24;   // visibility button for one edit line
constexpr int kDoppelhoehe = 48;   // for two edit lines (parametric kinds)

int ZeilenTop(int r)
{
    // Row 1 starts at 6 and row 9 at 6 + 8 * 52 = 422. Its panels therefore end at 470, above the
    // footer, which ErzeugeFusszeile puts at 480.
    return 6 + (r - 1) * kZeilenabstand;
}

// Creates a named control and marks it with its row. ZeileVon reads this "Tag" to find the row of
// a clicked or focused control; row 0 means a footer control, which gets no mark.
template <class T>
T *Neu(QWidget *eltern, const QString &name, const QRect &platz, int zeile)
{
    T *w = NeuesElement<T>(eltern, name, platz);
    if (zeile > 0)
        w->setProperty("Tag", zeile);
    return w;
}

QLabel *NeuesLabel(QWidget *eltern, const QString &name, const QRect &platz, const QString &text,
                   int zeile, Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *l = Neu<QLabel>(eltern, name, platz, zeile);
    l->setText(text);
    l->setAlignment(ausrichtung);
    return l;
}

// The start text is written here, before ErzeugeZeile connects the change handlers, so filling an
// edit runs none of them.
QLineEdit *NeuesEdit(QWidget *eltern, const char *name, const QRect &platz, const char *text,
                     const QString &hinweis, int zeile)
{
    QLineEdit *e = Neu<QLineEdit>(eltern, QLatin1String(name), platz, zeile);
    e->setText(QString::fromUtf8(text));
    e->setToolTip(hinweis);
    return e;
}

// The caption of the angle toggle and its font colour (green while radians are on).
void BeschrifteBog4(QToolButton *bog4)
{
    const bool grad = bog4->isChecked();
    bog4->setText(Sprachtext(2056) + QStringLiteral(": ") + (grad ? QStringLiteral("DEG") : QStringLiteral("RAD")));
    // TColor keeps red in its lowest byte, so 0x0000C0 is a dark red. The green 0x138813 has equal
    // outer bytes and reads the same either way round.
    SetzeSchriftfarbe(bog4, grad ? TColor(0x0000C0) : TColor(0x138813));
}


} // namespace

// Makes the swatch, which is local to this file, available to other code.
QIcon GibZusatzfarbfeld(TColor farbe)
{
    return GibFarbfeld(farbe);
}

// ---- construction --------------------------------------------------------------------------

TUebersicht_Dlg::TUebersicht_Dlg(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    Uebersicht_Dlg = this;
    setObjectName(QStringLiteral("Uebersicht_Dlg"));
    setWindowTitle(QStringLiteral("Übersicht"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The dialog stays open beside the main window, so its edits can change while the user works
    // elsewhere. The handlers therefore ask IstAktiv before they pass a change on.
    setModal(false);
    setFixedSize(996, 529);
    for (int r = 1; r <= 9; ++r)
        ErzeugeZeile(r);
    ErzeugeFusszeile();
    // findChildren sees the controls that exist at this moment, at any depth, so this must follow
    // the building of the rows and the footer. A control added later would miss the row keys and
    // the swatch clicks handled in eventFilter.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Creation: summaries cleared, the colour button's design width, opaque, rows filled.
    stab.fill(QString());
    // Taken while the button still has the 98 pixels from ErzeugeZeile. Once ZeigeScharbereich has
    // narrowed it to 48, the full width could no longer be read from it.
    MerkeWidth = Zeilen[1].Farbe->width();
    SetzeTransparenz(this, 255);
    zeichneneu();
}

// Clears the global pointer if it still names this dialog; a dialog created later has put itself
// there and must stay reachable.
TUebersicht_Dlg::~TUebersicht_Dlg()
{
    if (Uebersicht_Dlg == this)
        Uebersicht_Dlg = nullptr;
}

// Builds row r, from 1 to 9, in a fixed order: controls with their start values first, handlers
// last. Connecting earlier would run the handlers on a half-built row, where pointers such as
// z.Tvon are not yet set.
void TUebersicht_Dlg::ErzeugeZeile(int r)
{
    // The name table counts from 0, while Zeilen is indexed by the row number itself.
    const TZeilennamen &n = kNamen[r - 1];
    TZeile &z = Zeilen[std::size_t(r)];
    z.nummer = r;
    const int y = ZeilenTop(r);
    auto name = [](const char *s) { return QString::fromLatin1(s); };
    auto nummeriert = [r](const char *s) { return QString::fromLatin1(s) + QString::number(r); };

    z.Beschriftung = NeuesLabel(this, name(n.beschriftung), {4, y + 3, 22, 18},
                                QString::number(r) + QStringLiteral(". "), r);
    z.Sichtbar = Neu<QToolButton>(this, nummeriert("CheckedButton"), {26, y, 20, kZeilenhoehe}, r);
    z.Sichtbar->setCheckable(true);
    z.Sichtbar->setToolTip(Sprachtext(1028));
    z.Sichtbar->setIcon(GibSchalterglyphe(QStringLiteral("check_mark"), QStringLiteral("dash_hidden")));
    const QString gleichungshinweis = QStringLiteral("Funktionsgleichung oder Funktionenschar");
    z.Gleichung = NeuesEdit(this, n.gleichung, {50, y, 475, 22}, "f(x) = x^2", gleichungshinweis, r);
    // The second equation and the summary below share the place under the first equation, so both
    // start hidden and at most one of them should show at a time.
    z.Zweitgleichung = NeuesEdit(this, n.zweit, {50, y + 25, 475, 22}, "f(x) = x^2", gleichungshinweis, r);
    z.Zweitgleichung->hide();
    z.Zusammenfassung = NeuesLabel(this, nummeriert("LabelD"), {50, y + 26, 475, 18}, QString(), r);
    z.Zusammenfassung->hide();

    // The kind buttons, one exclusive group per row, and the caption under them.
    z.Knopfleiste = Neu<QFrame>(this, nummeriert("PanelArt"), {528, y, 154, 46}, r);
    // One group per row: pressing a kind releases the row's previous one and leaves the other rows
    // alone.
    auto *gruppe = new QButtonGroup(this);
    gruppe->setExclusive(true);
    for (int art = 0; art < 6; ++art) {
        QToolButton *k = Neu<QToolButton>(z.Knopfleiste, name(n.art[std::size_t(art)]),
                                          {kArtLinks[art], 0, 24, 22}, r);
        k->setIcon(GibArtglyphe(art));
        k->setCheckable(true);
        gruppe->addButton(k, art);
        z.Art[std::size_t(art)] = k;
        // r and art are captured by value, since the loop variable is gone when the click comes.
        // clicked is used rather than toggled, so setting a button from code does not run ksClick.
        connect(k, &QToolButton::clicked, this, [this, r, art] { ksClick(r, art); });
    }
    // The hidden button still counts: ksClick reads the checked state of all six, so a row can
    // hold this kind although the user can't press it here.
    z.Art[faParameterPi]->hide();
    z.Artbeschriftung = NeuesLabel(z.Knopfleiste, nummeriert("LabelArt"), {1, 25, 60, 16}, QString(), r);

    // The domain and family panel.
    z.Panel = Neu<QFrame>(this, nummeriert("Panel"), {686, y, 306, 48}, r);
    QFrame *p = z.Panel;
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    z.LabelXvon = NeuesLabel(p, name(n.labels[0]), {0, 2, 42, 18}, QStringLiteral("x von"), r, rechts);
    z.Xvon = NeuesEdit(p, n.xvon, {44, 0, 42, 22}, "-20", QStringLiteral("Definitionsbereich: linke Grenze"), r);
    z.LabelXbis = NeuesLabel(p, name(n.labels[2]), {88, 2, 18, 18}, QStringLiteral("bis"), r);
    z.Xbis = NeuesEdit(p, n.xbis, {108, 0, 42, 22}, "20", QStringLiteral("Definitionsbereich: rechte Grenze"), r);
    // The edits for multiples of pi lie over the plain ones but are 10 pixels narrower: this one
    // ends at 76, and its pi sign starts at 77. They and their signs are hidden at the end of this
    // block.
    z.XvonPi = NeuesEdit(p, n.xvonPi, {44, 0, 32, 22}, "-1", QStringLiteral("Definitionsbereich: linke Grenze"), r);
    z.LabelPiVon = NeuesLabel(p, nummeriert("LabelPiVon"), {77, 2, 10, 18}, QStringLiteral("\u03C0"), r);
    z.XbisPi = NeuesEdit(p, n.xbisPi, {108, 0, 32, 22}, "1", QStringLiteral("Definitionsbereich: rechte Grenze"), r);
    z.LabelPiBis = NeuesLabel(p, nummeriert("LabelPiBis"), {141, 2, 10, 18}, QStringLiteral("\u03C0"), r);
    z.Stil = new QComboBox(p);
    // The samples in the row's colour; items "10." and "11." follow the current row's kind.
    ZeichneStrichstile(z.Stil, [r] {
        // Looked up each time an item is painted, so a changed colour or kind needs just an
        // update() of the list, as ksClick does. A row without a function is drawn in black.
        const TFunktion *f = Funktionszeilen[std::size_t(r)];
        const int art = GibFunktionsart(Funktionsnummer);
        // Compares kind codes as a range, so it relies on the kinds with these extra items lying
        // between faPolar and faFlaeche.
        return TStrichstilVorlage{ColorToQColor(f ? f->GibFarbe() : 0), art >= faPolar && art <= faFlaeche};
    });
    z.Stil->setObjectName(name(n.stil));
    z.Stil->setGeometry(154, 0, 50, 22);
    z.Stil->setProperty("Tag", r);
    z.Stil->setToolTip(QStringLiteral("Linienart"));
    // Item "1." has index 0. StilChange hands this index unchanged to the main window's list, so
    // the order of the items matters.
    for (int i = 1; i <= 11; ++i)
        z.Stil->addItem(QString::number(i) + QLatin1Char('.'));
    // At full width this button reaches 306 and lies under the second colour button, which starts
    // at 258. ZeigeScharbereich narrows it to 48 whenever that button shows.
    z.Farbe = Neu<QPushButton>(p, name(n.farbe), {208, 0, 98, 22}, r);
    z.Farbe->setToolTip(QStringLiteral("Farbe"));
    z.Farbe2 = Neu<QPushButton>(p, name(n.farbe2), {258, 0, 48, 22}, r);
    z.Farbe2->setToolTip(QStringLiteral("Zusatzfarbe"));
    z.LabelTvon = NeuesLabel(p, name(n.labels[1]), {0, 28, 42, 18}, QStringLiteral("t von"), r, rechts);
    z.Tvon = NeuesEdit(p, n.tvon, {44, 26, 42, 22}, "1", QStringLiteral("Parameter: Startwert"), r);
    z.LabelTbis = NeuesLabel(p, name(n.labels[3]), {88, 28, 18, 18}, QStringLiteral("bis"), r);
    z.Tbis = NeuesEdit(p, n.tbis, {108, 26, 42, 22}, "5", QStringLiteral("Parameter: Endwert"), r);
    z.LabelSchritt = NeuesLabel(p, name(n.labels[4]), {150, 28, 42, 18}, QStringLiteral("Schritt"), r, rechts);
    z.Tstep = NeuesEdit(p, n.tstep, {194, 26, 42, 22}, "1", QStringLiteral("Parameter: Schrittweite"), r);
    z.Bearbeiten = Neu<QPushButton>(p, name(n.bearbeiten), {238, 26, 68, 22}, r);
    z.Bearbeiten->setText(Sprachtext(602));
    z.Bearbeiten->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{z.XvonPi, z.XbisPi, z.LabelPiVon, z.LabelPiBis})
        w->hide();

    // The colour panel of a 3D-plot row, in the panel's place.
    z.PanelB = Neu<QFrame>(this, nummeriert("Panel") + QLatin1Char('b'), {686, y, 306, 48}, r);
    z.PanelB->hide();
    QFrame *b = z.PanelB;
    z.ZweiFarben = Neu<QRadioButton>(b, nummeriert("ZweiFarben"), {0, 2, 74, 20}, r);
    z.ZweiFarben->setText(QStringLiteral("2 Farben"));
    // Matches the hidden middle field below: with two colours only the upper and lower fields
    // show. It is set before the click handlers are connected.
    z.ZweiFarben->setChecked(true);
    z.DreiFarben = Neu<QRadioButton>(b, nummeriert("DreiFarben"), {0, 24, 74, 20}, r);
    z.DreiFarben->setText(QStringLiteral("3 Farben"));
    auto *radios = new QButtonGroup(this);
    radios->addButton(z.ZweiFarben);
    radios->addButton(z.DreiFarben);
    z.ShapeOben = Neu<TFormShape>(b, nummeriert("ShapeOben"), {78, kFarbfelderEntwurf.obenTop, 28, kFarbfelderEntwurf.obenHoehe}, r);
    z.ShapeMitte = Neu<TFormShape>(b, nummeriert("ShapeMitte"), {78, kFarbfelderEntwurf.mitteTop, 28, kFarbfelderEntwurf.mitteHoehe}, r);
    z.Shapeunten = Neu<TFormShape>(b, nummeriert("Shapeunten"), {78, kFarbfelderEntwurf.untenTop, 28, kFarbfelderEntwurf.untenHoehe}, r);
    z.ShapeOben->setzePinsel(Qt::yellow);
    z.ShapeMitte->setzePinsel(Qt::cyan);
    z.Shapeunten->setzePinsel(Qt::magenta);
    z.ShapeMitte->hide();
    // Brings the lower field to the front of its siblings, so it is the one seen and clicked
    // wherever the fields overlap.
    z.Shapeunten->raise();
    z.Dichte = NeuesElement<TScaleGauge>(b, nummeriert("SGauge"), QRect(112, 13, 140, 20));
    z.Dichte->setProperty("Tag", r);
    z.Dichte->setToolTip(QStringLiteral("Farbdichte"));
    z.ButtF = Neu<QPushButton>(b, nummeriert("ButtF"), {256, 12, 50, 22}, r);
    z.ButtF->setText(QStringLiteral("0"));
    z.ButtF->setToolTip(QStringLiteral("Farbdichte: 0"));

    // Handlers.
    connect(z.Sichtbar, &QToolButton::clicked, this, [this, r] { CheckedButtonClick(r); });
    // textChanged also fires when code writes the text. The sender is handed on because
    // GleichungChange passes text to the main window only when it comes from this very edit.
    connect(z.Gleichung, &QLineEdit::textChanged, this, [this, r] { GleichungChange(r, sender()); });
    connect(z.Zweitgleichung, &QLineEdit::textChanged, this, [this, r] { Edit3pChange(r); });
    const std::pair<QLineEdit *, TBereich> bereiche[] = {
        {z.Xvon, bXvon}, {z.Xbis, bXbis}, {z.Tvon, bTvon}, {z.Tbis, bTbis}, {z.Tstep, bTstep}};
    // The copy `bereich = bereich` is needed because a structured binding can't be captured by its
    // bare name before C++20.
    for (const auto &[edit, bereich] : bereiche)
        connect(edit, &QLineEdit::textChanged, this, [this, r, bereich = bereich] { BereichChange(r, bereich); });
    connect(z.XvonPi, &QLineEdit::textChanged, this, [this, r] { PiBereichChange(r, false); });
    connect(z.XbisPi, &QLineEdit::textChanged, this, [this, r] { PiBereichChange(r, true); });
    // activated comes from a choice by the user, not from setCurrentIndex, so a refresh that sets
    // the style does not come back through StilChange.
    connect(z.Stil, &QComboBox::activated, this, [this, r] { StilChange(r); });
    connect(z.Farbe, &QPushButton::clicked, this, [this, r] { FarbeClick(r, false); });
    connect(z.Farbe2, &QPushButton::clicked, this, [this, r] { FarbeClick(r, true); });
    connect(z.Bearbeiten, &QPushButton::clicked, this, [this, r] { SpeedButton124Click(r); });
    connect(z.ZweiFarben, &QRadioButton::clicked, this, [this, r] { ZweiFarbenClick(r, true); });
    connect(z.DreiFarben, &QRadioButton::clicked, this, [this, r] { ZweiFarbenClick(r, false); });
    connect(z.ButtF, &QPushButton::clicked, this, [this, r] { ButtF1Click(r); });
    z.Dichte->OnMouseDown = [this, r](TScale *, Qt::MouseButtons, int, int) { SGauge1MouseDown(r); };
    z.Dichte->OnMouseMove = [this, r](TScale *, Qt::MouseButtons knoepfe, int x, int) {
        SGauge1MouseMove(r, x, knoepfe & Qt::LeftButton);
    };
}

void TUebersicht_Dlg::ErzeugeFusszeile()
{
    const int y = 480;
    Bog4 = Neu<QToolButton>(this, QStringLiteral("Bog4"), {4, y, 150, 26}, 0);
    Bog4->setCheckable(true);
    Bog4->setToolTip(QStringLiteral("Rad \u2194 Deg"));
    // The button starts unpressed, so the first caption reads RAD.
    BeschrifteBog4(Bog4);
    Label56 = NeuesLabel(this, QStringLiteral("Label56"), {168, y + 4, 80, 18}, QStringLiteral("Farbwechsel"), 0);
    // The four colour sets: set i has the button named SpeedButton17 + i and the caption i + 1.
    for (int i = 0; i < 4; ++i) {
        QToolButton *k = Neu<QToolButton>(this, QStringLiteral("SpeedButton%1").arg(17 + i),
                                          {250 + i * 28, y, 26, 26}, 0);
        k->setText(QString::number(i + 1));
        k->setToolTip(QStringLiteral("Farboption %1").arg(i + 1));
        QFont schrift = k->font();
        schrift.setBold(true);
        k->setFont(schrift);
        // Each digit is written in the colour that its set gives to row 1.
        SetzeSchriftfarbe(k, Farbsaetze[std::size_t(i)].farbe[0]);
        Farboptionen[std::size_t(i)] = k;
        connect(k, &QToolButton::clicked, this, [this, i] { FarboptionClick(i); });
    }
    Label55 = NeuesLabel(this, QStringLiteral("Label55"), {374, y + 4, 80, 18}, QStringLiteral("Transparenz"), 0);
    TrackBar2 = Neu<QSlider>(this, QStringLiteral("TrackBar2"), {456, y + 2, 160, 22}, 0);
    // Done before valueChanged is connected, so setting up the slider does not touch the dialog's
    // opacity.
    RichteTransparenzreglerEin(TrackBar2);
    BitBtn5 = Neu<QPushButton>(this, QStringLiteral("BitBtn5"), {790, y, 96, 26}, 0);
    BitBtn5->setText(QStringLiteral("Hilfe"));
    OKBtn = Neu<QPushButton>(this, QStringLiteral("OKBtn"), {892, y, 96, 26}, 0);
    OKBtn->setText(QStringLiteral("Schließen"));
    connect(Bog4, &QToolButton::clicked, this, [this] { Bog4Click(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

// ---- helpers ---------------------------------------------------------------------------------

bool TUebersicht_Dlg::IstAktiv() const
{
    // True while this dialog is the active window. The handlers take this as the sign that the
    // user made the change here; without it, text written in from the main window would be sent
    // straight back there.
    return QApplication::activeWindow() == this;
}

int TUebersicht_Dlg::ZeileVon(const QObject *o)
{
    // Climbs from the object through its parents to the first one with a "Tag", so an untagged
    // inner part of a control still finds its row. Null, or a chain without a tag such as a footer
    // button's, gives 0.
    for (; o; o = o->parent()) {
        const QVariant tag = o->property("Tag");
        if (tag.isValid())
            return tag.toInt();
    }
    return 0;
}

void TUebersicht_Dlg::SchreibeText(QLineEdit *edit, const QString &text)
{
    // setText drops the selection and moves the caret to the end, so an equal text is left
    // untouched.
    if (edit && edit->text() != text)
        edit->setText(text);
}

void SchreibeBereichstext(QLineEdit *ziel, const QString &text)
{
    // As the user's input: the range edit stores only what was typed, never a shown value.
    SchreibeBereichseingabe(ziel, text);
}

// Makes row r the current one the way a user would: it writes, for r = 3, the text "3." into the
// main window's row list and runs that list's change handler. The handlers here call it first,
// because the main window's routines and AktuelleFunktion work on the current row and take no row
// number. A row outside 1..9 is ignored.
void TUebersicht_Dlg::WaehleZeile(int r, bool nurWennAnders)
{
    if (!Form1 || r < 1 || r > 9)
        return;
    const QString text = QString::number(r) + QLatin1Char('.');
    // Used while an equation is typed, so the row change does not run again for every character.
    if (nurWennAnders && Form1->ComboBox1->currentText() == text)
        return;
    Form1->ComboBox1->setEditText(text);
    Form1->ComboBox1Change(Form1->ComboBox1);
}

// Shows or hides the family range with the second colour button. Whether Tvon is hidden then
// serves as the row's record of this state, which GleichungChange and ksClick read.
void TUebersicht_Dlg::ZeigeScharbereich(TZeile &z, bool sichtbar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{z.Tvon, z.Tbis, z.Tstep, z.LabelTvon,
                                                        z.LabelTbis, z.LabelSchritt, z.Farbe2})
        w->setVisible(sichtbar);
    // The first colour button makes room for the second one or takes its space back: 48 pixels
    // with a family, 98 without.
    z.Farbe->resize(sichtbar ? z.Farbe2->width() : MerkeWidth, z.Farbe->height());
}

// ---- handlers --------------------------------------------------------------------------------

void TUebersicht_Dlg::GleichungChange(int r, QObject *Sender)
{
    TZeile &z = Zeilen[std::size_t(r)];
    // Lets through only typing in this row's own edit while the dialog is active. Other calls go
    // straight to the relabelling at the end.
    if (Sender == z.Gleichung && IstAktiv() && Form1) {
        // Text, caret and selection, and whether the family range shows.
        const QString text = z.Gleichung->text();
        // Caret and selection are noted first because the steps below may rewrite this edit, which
        // would put the caret at the end in the middle of typing.
        const int caret = z.Gleichung->cursorPosition();
        const int auswahlStart = z.Gleichung->selectionStart();
        const int auswahlLaenge = int(z.Gleichung->selectedText().size());
        // isHidden asks about the edit's own state. isVisible would also be false whenever the
        // dialog itself is not shown.
        const bool tVorher = !z.Tvon->isHidden();
        // The row must be current before the text goes into Edit1, otherwise another row's
        // function would get it.
        WaehleZeile(r, true);
        SchreibeText(Form1->Edit1, text);
        // Puts the typed text back in case the row change or the main window's handler replaced
        // it.
        SchreibeText(z.Gleichung, text);
        if (auswahlLaenge > 0)
            z.Gleichung->setSelection(auswahlStart, auswahlLaenge);
        else
            z.Gleichung->setCursorPosition(std::min(caret, int(z.Gleichung->text().size())));
        // The family range follows the main window's.
        const bool schar = Form1->Evont && !Form1->Evont->isHidden();
        // The main window has judged the new text by now, so its range edits decide whether this
        // row shows a family.
        ZeigeScharbereich(z, schar);
        // The full refresh is run only when the range appears or disappears, not on every key.
        if (schar != tVorher)
            zeichneneu();
        const TFunktion *f = Funktionszeilen[std::size_t(r)];
        // A row without a function object counts as invalid.
        SetzeHintergrund(z.Gleichung, f && f->GibGleichungOK() ? FarbeGueltig : FarbeUngueltig);
    }
    beschrifteVariablen();
}

// Second equation of row r: makes the row current and takes the text.
void TUebersicht_Dlg::Edit3pChange(int r)
{
    // Without this test the text that a refresh writes into the edit would make its row current.
    if (!IstAktiv() || !Form1)
        return;
    // Text, caret and selection are read before WaehleZeile, since the row change and zeichneneu
    // may rewrite the edit.
    QLineEdit *edit = Zeilen[std::size_t(r)].Zweitgleichung;
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    const int auswahlStart = edit->selectionStart();
    const int auswahlLaenge = int(edit->selectedText().size());
    WaehleZeile(r);
    SchreibeText(Form1->Edit1p, text);
    zeichneneu();
    // The caret is held within the text: at position 12 in a text that now has 9 characters it
    // goes to 9.
    if (auswahlLaenge > 0)
        edit->setSelection(auswahlStart, auswahlLaenge);
    else
        edit->setCursorPosition(std::min(caret, int(edit->text().size())));
}

void TUebersicht_Dlg::BereichChange(int r, TBereich bereich)
{
    TZeile &z = Zeilen[std::size_t(r)];
    // Indexed by TBereich, so this list and `ziele` below must both keep the enum's order; a swap
    // in one of them would send a bound to the wrong edit.
    QLineEdit *const edits[] = {z.Xvon, z.Xbis, z.Tvon, z.Tbis, z.Tstep};
    QLineEdit *edit = edits[bereich];
    // The decimal separator; the corrected text runs this handler again.
    if (const std::optional<QString> neu = KorrigiereTrennzeichen(edit->text(), DecimalSeparator())) {
        // setText runs this handler again on the corrected text before it returns, and that inner
        // call does all the rest. Hence the return below, without which the value would be passed
        // on twice.
        edit->setText(*neu);
        edit->end(false);
        return;
    }
    // Colours the edit even when the text comes from a refresh; only handing the value on needs
    // the active window.
    SetzeHintergrund(edit, LiesZahl(edit->text()) ? FarbeGueltig : FarbeUngueltig);
    if (!IstAktiv() || !Form1)
        return;
    WaehleZeile(r);
    QLineEdit *const ziele[] = {Form1->Evonx, Form1->Ebisx, Form1->Evont, Form1->Ebist, Form1->Estept};
    QLineEdit *ziel = ziele[bereich];
    if (!ziel)
        return;
    SchreibeBereichstext(ziel, edit->text());
    // The main window's edit has the last word: if it marks a readable number as invalid, the same
    // colour appears here.
    SetzeHintergrund(edit, GibHintergrund(ziel));
}

void TUebersicht_Dlg::PiBereichChange(int r, bool bis)
{
    TZeile &z = Zeilen[std::size_t(r)];
    QLineEdit *edit = bis ? z.XbisPi : z.XvonPi;
    if (const std::optional<QString> neu = KorrigiereTrennzeichen(edit->text(), DecimalSeparator())) {
        edit->setText(*neu);
        edit->end(false);
        return;
    }
    // Unlike BereichChange this uses the plain decimal conversion, since the edit holds a factor
    // that stands before the pi sign. The colour is not taken from the main window afterwards.
    SetzeHintergrund(edit, TextToFloat(edit->text()) ? FarbeGueltig : FarbeUngueltig);
    if (!IstAktiv() || !Form1)
        return;
    WaehleZeile(r);
    SchreibeBereichstext(bis ? Form1->EbisxPi : Form1->EvonxPi, edit->text());
}

void TUebersicht_Dlg::StilChange(int r)
{
    if (!IstAktiv() || !Form1)
        return;
    WaehleZeile(r);
    // Setting the index is not a choice by the user, so the main window's handler is called by
    // hand. Both lists must hold the styles in the same order.
    Form1->ComboBox2->setCurrentIndex(Zeilen[std::size_t(r)].Stil->currentIndex());
    Form1->ComboBox2Change(Form1->ComboBox2);
}

void TUebersicht_Dlg::FarbeClick(int r, bool zweite)
{
    if (!IstAktiv() || !Form1)
        return;
    // The main window's colour handlers are given no row, so the row has to be current before one
    // of them runs.
    WaehleZeile(r);
    if (zweite)
        Form1->SFarbe2Click(Form1->SFarbe2);
    else
        Form1->SFarbeClick(Form1->SFarbe);
    zeichneneu();
}

void TUebersicht_Dlg::CheckedButtonClick(int r)
{
    TZeile &z = Zeilen[std::size_t(r)];
    // The click has already switched the button, so this is the new state. Pressed means hidden,
    // hence the negation when it is stored.
    const bool unten = z.Sichtbar->isChecked();
    if (TFunktion *f = Funktionszeilen[std::size_t(r)])
        f->SetzeChecked(!unten);
    if (!Form1)
        return;
    // The current row's twins elsewhere.
    if (r == Funktionsnummer) {
        // setChecked sends no clicked signal, so the twins change their look without running their
        // own click handlers. The graph window may not exist yet.
        for (QToolButton *k : {Form1->CheckedButton, Form1->SpeedButton139, Form1->SpeedButton181,
                               Graphik ? Graphik->CheckedButton : nullptr})
            if (k)
                k->setChecked(unten);
        if (QWidget *spline = GibFormular(QStringLiteral("SplineDlg")))
            if (auto *k = GibElement<QToolButton>(spline, QStringLiteral("SpeedButton139")))
                k->setChecked(unten);
    }
    // A surface goes through the main window's equation handler again; for the other kinds
    // redrawing the graph is enough.
    if (Form1->ksid4 && Form1->ksid4->isChecked())
        Form1->Edit1Change(this);
    else if (Graphik)
        Graphik->GraphikResize(this);
}

namespace {

// The option panel and axis pages of the graph window follow the module and the kind; each
// control is set only when the graph window has it.
void SetzeSichtbar(QWidget *fenster, const char *name, bool sichtbar)
{
    if (fenster)
        if (auto *w = GibElement<QWidget>(fenster, QLatin1String(name)))
            w->setVisible(sichtbar);
}

} // namespace

// Takes over a pressed kind button. The group has already switched the buttons, so the kinds of
// all rows are read back from them and stored first; everything after that, from the row change to
// the final tab refresh, relies on the stored kinds.
void TUebersicht_Dlg::ksClick(int zeile, int art)
{
    // Every row's kind from its buttons.
    for (int r = 1; r <= 9; ++r)
        for (int k = 0; k < 6; ++k)
            if (Zeilen[std::size_t(r)].Art[std::size_t(k)]->isChecked())
                SetzeFunktionsart(r, k);
    for (int r = 1; r <= 9; ++r) {
        TZeile &z = Zeilen[std::size_t(r)];
        const bool formel = z.Art[faFesteParameter]->isChecked();
        z.Bearbeiten->setVisible(formel);
        // The summary belongs to rows with a formula or a family range, and an empty one stays
        // hidden.
        z.Zusammenfassung->setVisible((formel || !z.Tvon->isHidden()) && !z.Zusammenfassung->text().isEmpty());
    }
    QObject *sender = Zeilen[std::size_t(zeile)].Art[std::size_t(art)];
    // The pointer tool comes back for a 3D plot.
    if (IstAktiv() && Form1) {
        WaehleZeile(zeile);
        if (GibFunktionsart(zeile) == faFlaeche && Graphik) {
            // Set before the tool routine runs, and it also counts in `mitText` below, which needs
            // mdKeiner.
            Modusnummer = mdKeiner;
            if (Graphik->UrsprungButton)
                Graphik->UrsprungButton->setChecked(true);
            Rufe(Dienste().Graphik_WaehleWerkzeug, sender);
            if (Graphik->Animator) {
                auto *rot = GibElement<QToolButton>(Graphik, QStringLiteral("Rot3DB"));
                if (rot && rot->isChecked())
                    Graphik->Animator->start();
                else
                    Graphik->Animator->stop();
            }
            if (Graphik->StatusBar1 && Graphik->StatusBar1->PanelAnzahl() > 0)
                Graphik->StatusBar1->SetzeText(0, QStringLiteral(" P(||)"));
            Graphik->GraphikResize(this);
        }
    }
    ZeigeEditp();
    zeigeEditsundlabels();
    // The line samples depend on the kind but are worked out only while painting, so the lists
    // must be told to paint again.
    for (int r = 1; r <= 9; ++r)
        Zeilen[std::size_t(r)].Stil->update();
    if (Form1 && Graphik) {
        // The option panel.
        const int modul = Form1->TabSet1->currentIndex();
        const int reiter = Form1->TabControl3->currentIndex();
        // Without the page control this is 0, which fails the test for a page above 1 below.
        const int stochseite = Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
        // An example: in the module mFunktionen with tab 4 this is false, so "EP" shows and "EP2"
        // is hidden. A selected tool also makes it false, whatever the module.
        const bool mitText = Modusnummer == mdKeiner
                             && ((modul == mFunktionen && reiter != 4) || (modul == mStochastik && stochseite > 1)
                                 || modul == mDaten || modul == mGeometrie || modul == m3DGeometrie);
        SetzeSichtbar(Graphik, "EP", !mitText);
        SetzeSichtbar(Graphik, "EP2", mitText);
        // The axis pages.
        SetzeAchsenseiten();
    }
    // The parameter dialog belongs to the row it was opened for.
    if (art == faFesteParameter && Formel_Dlg && Formel_Dlg->merkeaktiv != zeile)
        Formel_Dlg->hide();
    zeichneneu();
    // Runs last, so the main window's tab handler meets the new kind and the refreshed rows.
    if (Form1)
        Form1->TabControl3Change(Form1->TabControl3);
}

// A row's edit button: opens the formula dialog for that row's function.
void TUebersicht_Dlg::SpeedButton124Click(int zeile)
{
    // Comes first because the parameter panel and `merkeaktiv` below both go by the current row.
    WaehleZeile(zeile);
    if (!Formel_Dlg || !Form1)
        return;
    // The main window's parameter panel shows the row's parameters before the dialog copies it.
    if (Form1->TabSetV)
        Form1->TabSetVChange(std::max(Form1->TabSetV->currentIndex(), 0));
    // The formula dialog is a window of its own, so the button's corner is converted to screen
    // coordinates.
    QPushButton *knopf = Zeilen[std::size_t(zeile)].Bearbeiten;
    Formel_Dlg->ZeigeAn(this, knopf->mapToGlobal(QPoint(0, 0)), WirksameDeckkraft(Einstellungen));
    // Remembers the row the dialog was opened for. ksClick compares it and hides the dialog when
    // another row takes the kind with parameters.
    Formel_Dlg->merkeaktiv = Funktionsnummer;
}

void TUebersicht_Dlg::ZweiFarbenClick(int zeile, bool zwei)
{
    if (!IstAktiv() || !Form1)
        return;
    WaehleZeile(zeile);
    // Tested after the row change, so that it speaks for the clicked row and not for the one that
    // was current before.
    if (!Form1->ksid4 || !Form1->ksid4->isChecked())
        return;
    TZeile &z = Zeilen[std::size_t(zeile)];
    if ((zwei ? z.ZweiFarben : z.DreiFarben)->isChecked()) {
        // The main window's radio buttons carry no row number in their names, since they stand for
        // the current row.
        if (auto *radio = GibElement<QRadioButton>(Form1, zwei ? QStringLiteral("ZweiFarben") : QStringLiteral("DreiFarben")))
            radio->setChecked(true);
        if (AktuelleFunktion)
            AktuelleFunktion->SetzeZweifarbenchecked(zwei);
    }
    for (int r = 1; r <= 9; ++r)
        OrdneFarbfelderAn(Zeilen[std::size_t(r)]);
}

// Asks for a new colour for one of the three fields of a surface row and writes it to three
// places: the field here, its twin in the main window and the current function. Needs the row to
// be current, because AktuelleFunktion receives the colour.
void TUebersicht_Dlg::SwatchMouseDown(int zeile, TFormShape *feld)
{
    if (!IstAktiv() || !Form1)
        return;
    WaehleZeile(zeile);
    // While resetmode3D is set the click still makes the row current but opens no picker.
    if (!Form1->ksid4 || !Form1->ksid4->isChecked() || (Graphik && Graphik->resetmode3D))
        return;
    const QColor alt = feld->pinsel();
    const std::optional<TColor> neu = WaehleFarbe(this, RGBColor(alt.red(), alt.green(), alt.blue()));
    if (!neu)
        return;
    const QColor farbe = ColorToQColor(*neu);
    feld->setzePinsel(farbe);
    // The outline takes the fill colour as well, which removes the grey that eventFilter gave it
    // when the mouse entered.
    feld->setzeStift(farbe);
    const TZeile &z = Zeilen[std::size_t(zeile)];
    // The main window has a single set of fields, so the names lack the row number that they carry
    // here ("ShapeOben3").
    const char *name = feld == z.ShapeOben ? "ShapeOben" : feld == z.ShapeMitte ? "ShapeMitte" : "Shapeunten";
    if (auto *hauptfeld = GibElement<TFormShape>(Form1, QLatin1String(name))) {
        hauptfeld->setzePinsel(farbe);
        hauptfeld->setzeStift(farbe);
    }
    if (AktuelleFunktion) {
        if (feld == z.ShapeOben)
            AktuelleFunktion->SetzeColorHigh(*neu);
        else if (feld == z.ShapeMitte)
            AktuelleFunktion->SetzeColorMid(*neu);
        else
            AktuelleFunktion->SetzeColorLow(*neu);
    }
}

// A click on the colour density of a row makes it current in the surface chart.
void TUebersicht_Dlg::SGauge1MouseDown(int zeile)
{
    if (IstAktiv() && Form1 && Form1->ksid4 && Form1->ksid4->isChecked())
        WaehleZeile(zeile);
}

// Dragging the colour density of a row in the surface chart.
void TUebersicht_Dlg::SGauge1MouseMove(int zeile, int x, bool links)
{
    TScaleGauge *regler = Zeilen[std::size_t(zeile)].Dichte;
    // At least 1, so a gauge without width can't cause a division by zero.
    const int breite = std::max(regler->width(), 1);
    merkgaugex = x;
    if (!links) {
        // Moving without the button notes the value under the pointer as the start of a later
        // drag. On a gauge 140 wide, x = 70 gives 70 / 140 * 200 = 100.
        merkvalue = double(x) / breite * 200.0;
        return;
    }
    if (!IstAktiv() || !Form1 || !Form1->ksid4 || !Form1->ksid4->isChecked())
        return;
    // The stored density never leaves the gauge's range.
    const double wert = GibGezogeneFarbdichte(merkvalue, merkgaugex, breite);
    regler->SetValue(wert);
    // The row is not selected here; this relies on SGauge1MouseDown having made it current when
    // the drag began.
    if (AktuelleFunktion)
        AktuelleFunktion->SetzeSGauge1value(wert);
    // The surface chart's gauges and colour scale follow the current row.
    if (zeile == Funktionsnummer) {
        // Runs after the density is stored, since these routines read from the current function
        // and not from the gauge.
        Rufe(Dienste().uebertrageFunktion);
        Rufe(Dienste().Graphik_TrackBarZhochChange);
    }
}

// A row's reset button: sets the row's density back to 0.
void TUebersicht_Dlg::ButtF1Click(int zeile)
{
    if (IstAktiv() && Form1 && Form1->ksid4 && Form1->ksid4->isChecked())
        WaehleZeile(zeile);
    // The density of the row whose button was pressed goes back to 0 (also when another row
    // is current, whose density stays).
    Zeilen[std::size_t(zeile)].Dichte->SetValue(0);
    // Goes through the row's own function and not through AktuelleFunktion, because outside the
    // surface chart the pressed row need not be current.
    if (TFunktion *f = Funktionszeilen[std::size_t(zeile)])
        f->SetzeSGauge1value(0);
    if (zeile == Funktionsnummer && Form1 && Form1->ksid4 && Form1->ksid4->isChecked()) {
        Rufe(Dienste().uebertrageFunktion);
        Rufe(Dienste().Graphik_TrackBarZhochChange);
    }
    zeichneneu();
}

// Gives every existing function both colours of set `satz` (0..3), replacing colours that were
// chosen by hand. Other numbers are ignored.
void TUebersicht_Dlg::FarboptionClick(int satz)
{
    if (satz < 0 || satz > 3)
        return;
    const TFarbsatz &s = Farbsaetze[std::size_t(satz)];
    for (int r = 1; r <= 9; ++r)
        if (TFunktion *f = Funktionszeilen[std::size_t(r)]) {
            // The sets count from 0, so row 1 takes entry 0 and row 9 entry 8.
            f->SetzeFarbe(s.farbe[std::size_t(r - 1)]);
            f->SetzeFarbe2(s.farbe2[std::size_t(r - 1)]);
        }
    // Selecting the current row once more lets the main window pick up its new colours.
    if (Form1)
        Form1->ComboBox1Change(Form1->ComboBox1);
    zeichneneu();
    if (Graphik)
        Graphik->GraphikResize(this);
}

// Switches angles between degrees and radians, together with the other windows' buttons.
void TUebersicht_Dlg::Bog4Click()
{
    // Without the main window's button there is no state to switch, so only the caption is matched
    // to the button.
    if (!Form1 || !Form1->Bog) {
        BeschrifteBog4(Bog4);
        return;
    }
    // The toggle follows the main window's state, not its own.
    const bool grad = !Form1->Bog->isChecked();
    // Overwrites the state the click has just given this button. If the main window is in degrees,
    // `grad` becomes false and all the buttons go to radians, even if this one had drifted apart.
    Bog4->setChecked(grad);
    for (QToolButton *k : {Form1->Bog, Form1->Bog2, Graphik ? Graphik->Bog3 : nullptr})
        if (k)
            k->setChecked(grad);
    // Comes after all the buttons are set and before the equation is evaluated and the graph
    // redrawn, so both see the new angle unit.
    Rufe(Dienste().Bogaktualisieren);
    BeschrifteBog4(Bog4);
    Form1->Edit1Change(this);
    if (Graphik)
        Graphik->GraphikResize(this);
}

// The transparency slider: makes the dialog more or less see-through.
void TUebersicht_Dlg::TrackBar2Change()
{
    SetzeTransparenz(this, TrackBar2->value());
}

// Shows the hint with the dialog's help page.
void TUebersicht_Dlg::BitBtn5Click()
{
    // The hint carries the page to the routine that opens it. It is emptied afterwards, so
    // hovering over the button does not show the address.
    BitBtn5->setToolTip(Sprachtext(521) + QStringLiteral("/fb1.html"));
    OeffneBitBtnHinweis(BitBtn5);
    BitBtn5->setToolTip(QString());
}

void TUebersicht_Dlg::OKBtnClick()
{
    if (Graphik)
        FokussiereSicher(GibElement<QWidget>(Graphik, QStringLiteral("CursorBar")));
    // A close from code is not spontaneous, so closeEvent does not hand the keys back; the focus
    // has been given to the graph window's bar instead.
    close();
}

// Moves between the equation edits with the row keys. It returns true for every row key, even when
// there is no row to go to or the target is disabled, so the key does nothing else in the focused
// control.
bool TUebersicht_Dlg::FormShortCut(int taste)
{
    if (!IstZeilentaste(taste))
        return false;
    // Gives 0 when the focus is outside the rows, for instance in the footer; GibZeileNachTaste
    // decides what follows from that.
    const int zeile = ZeileVon(QApplication::focusWidget());
    if (const std::optional<int> ziel = GibZeileNachTaste(zeile, taste)) {
        QLineEdit *edit = Zeilen[std::size_t(*ziel)].Gleichung;
        if (edit->isEnabled()) {
            edit->setFocus();
            edit->end(false);
        }
    }
    return true;
}

void TUebersicht_Dlg::keyPressEvent(QKeyEvent *event)
{
    if (FormShortCut(VirtuellerTastencode(*event)))
        return;
    // Handled here rather than by QDialog so that the keys can be handed back. That has to follow
    // close(), since GibTastenZurueck does nothing while the dialog is visible.
    if (event->key() == Qt::Key_Escape) {
        close();
        GibTastenZurueck();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sees the events of all controls before they do. It consumes row keys and clicks on colour fields
// and passes everything else on.
bool TUebersicht_Dlg::eventFilter(QObject *ziel, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        // The row keys are the dialog's, whatever control has the focus (a combo would step
        // its items otherwise).
        // An open list of a combo keeps its arrow keys.
        if (auto *w = qobject_cast<QWidget *>(ziel); w && w->window() != this)
            break;
        auto *taste = static_cast<QKeyEvent *>(ereignis);
        // With a modifier such as Shift the key stays with the control, so text can still be
        // selected. If the control ignores it, keyPressEvent gets it and does not ask for
        // modifiers.
        if (taste->modifiers() == Qt::NoModifier && FormShortCut(VirtuellerTastencode(*taste)))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        // The colour fields are plain shapes without a click signal connected, so their clicks are
        // caught here, with any mouse button.
        if (auto *feld = qobject_cast<TFormShape *>(ziel)) {
            SwatchMouseDown(ZeileVon(feld), feld);
            return true;
        }
        break;
    case QEvent::Enter:
        // A grey outline marks the field under the mouse; on leaving, the outline goes back to the
        // fill colour.
        if (auto *feld = qobject_cast<TFormShape *>(ziel))
            feld->setzeStift(Qt::gray);
        break;
    case QEvent::Leave:
        if (auto *feld = qobject_cast<TFormShape *>(ziel))
            feld->setzeStift(feld->pinsel());
        break;
    case QEvent::MouseMove:
        // Refreshes the graph window's status display while the mouse moves over the dialog,
        // except for a surface or while the rotation button is pressed.
        if (Form1 && !(Form1->ksid4 && Form1->ksid4->isChecked()) && Graphik) {
            auto *drehen = GibElement<QToolButton>(Graphik, QStringLiteral("Rot3DB"));
            if (!(drehen && drehen->isChecked()))
                Graphik->Statusanzeige();
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void TUebersicht_Dlg::GibTastenZurueck()
{
    // Returns the keys to the control that had the focus when the dialog was shown, provided the
    // dialog has really gone; a close that was refused changes nothing.
    if (Form1 && !isVisible())
        Form1->GibTastenZurueck(eingabe_);
}

void TUebersicht_Dlg::showEvent(QShowEvent *event)
{
    // Read before the dialog is shown, as long as the focus is still where the user was working.
    eingabe_ = QApplication::focusWidget();
    QDialog::showEvent(event);
}

void TUebersicht_Dlg::hideEvent(QHideEvent *event)
{
    // The formula dialog is placed at a button of this one, so it does not stay behind alone.
    if (Formel_Dlg)
        Formel_Dlg->hide();
    QDialog::hideEvent(event);
}

void TUebersicht_Dlg::closeEvent(QCloseEvent *event)
{
    if (Formel_Dlg)
        Formel_Dlg->close();
    // Must come before the test of isAccepted below, which relies on its outcome. A spontaneous
    // event comes from the window system, so the closes by Escape and OKBtn are left out. The
    // timer waits until the dialog is hidden, which GibTastenZurueck requires.
    QDialog::closeEvent(event);
    // The window's close button: the keys go back once the dialog has gone.
    if (event->spontaneous() && event->isAccepted())
        QTimer::singleShot(0, this, [this] { GibTastenZurueck(); });
}
