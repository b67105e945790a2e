/*
 * Extends the general polygon dialog into one for triangles, adding a panel of special lines,
 * points, circles and the Euler line. Constant tables drive it: each row gives the control names
 * and the record entry behind them, and BaueSonderfeld turns the rows into widgets and handlers.
 * User input goes through Satz() into the record and is followed by a redraw, while zeige copies a
 * record back into the controls with their signals blocked. The rows must therefore exist before
 * zeige fills them. The global DreieckDlg gives the installed services their way to the dialog.
 */
#include "geometry2d/triangle_dialog.h"

#include "document/document_globals.h"
#include "geometry2d/dialog_kit.h"
#include "platform/colors.h"
#include "geometry2d/polygon_records.h"
#include "shell/control_texts.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

TDreieckDlg *DreieckDlg = nullptr;

namespace {

// The rows of the special panel: control names and the entry each stands for.
struct TLinienzeile
{
    const char *label, *text, *farbe, *breite;
    // Colour and line style are read from this first entry, but a change is written to all three,
    // so the group stays uniform. Visibility is kept per line.
    int erste;                    // Linie[erste .. erste + 2]
    const char *zeigen[3];        // toggles of the lines Linie[erste + 2], [erste + 1], [erste]
};
constexpr TLinienzeile kLinien[4] = {
    {"Label31", "Mittelsenkrechte", "SpeedButton130", "ComboBox20", 10, {"SpeedButton129", "SpeedButton128", "SpeedButton131"}},
    {"Label32", "Winkelhalbierende", "SpeedButton142", "ComboBox26", 7, {"SpeedButton141", "SpeedButton140", "SpeedButton143"}},
    {"Label33", "Höhen", "SpeedButton138", "ComboBox24", 4, {"SpeedButton137", "SpeedButton136", "SpeedButton139"}},
    {"Label34", "Seitenhalbierende", "SpeedButton134", "ComboBox22", 1, {"SpeedButton133", "SpeedButton132", "SpeedButton135"}},
};
struct TEinzelzeile
{
    // A null breite means the row has no line style list. The label and the buttons then take up
    // the freed width.
    const char *label, *text, *farbe, *breite, *zeigen;
    int eintrag;
};
// The special points: Punkt[eintrag].
constexpr TEinzelzeile kPunkte[4] = {
    {"Label35", "Mittelsenkrechte", "SpeedButton154", nullptr, "SpeedButton153", 7},
    {"Label36", "Winkelhalbierende", "SpeedButton158", nullptr, "SpeedButton157", 6},
    {"Label37", "Höhenschnittpunkt", "SpeedButton162", nullptr, "SpeedButton161", 5},
    {"Label38", "Schwerpunkt", "SpeedButton166", nullptr, "SpeedButton165", 4},
};
// The circles and the Euler line: Winkel[eintrag].
constexpr TEinzelzeile kKreise[4] = {
    {"Label39", "Umkreis", "SpeedButton151", "ComboBox34", "SpeedButton1150", 7},
    {"Label40", "Inkreis", "SpeedButton145", "ComboBox19", "SpeedButton1144", 6},
    {"Label42", "Feuerbachkreis", "SpeedButton149", "ComboBox23", "SpeedButton1148", 8},
    {"Label41", "Eulersche Gerade", "SpeedButton147", "ComboBox21", "SpeedButton1146", 5},
};
// Indexes Winkel and has to agree with the Feuerbachkreis row of kKreise, because the toggle
// handler compares the two.
constexpr int kNeunpunktkreis = 8;

constexpr int kReihe = 26;
constexpr int kSonderoben = 268;

// A row label in the colour of its object.
void FaerbeLabel(QLabel *label, TColor farbe)
{
    // Works on a copy of the label's own palette, so the other colour roles stay as they were.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ColorToQColor(farbe));
    label->setPalette(p);
}

// A colour button: the colour wheel, its hint names the object.
QToolButton *Farbrad(QWidget *eltern, const char *name, const QRect &platz)
{
    auto *k = NeuesElement<QToolButton>(eltern, name, platz);
    k->setIcon(GlyphenIcon(TGlyphe::Farbe));
    return k;
}

// Stores the entry number in the button. For the line rows, ZeileVon reads it back as the index
// into Linie, both when the user toggles and when zeige refreshes.
QToolButton *Schalter(QWidget *eltern, const char *name, const QRect &platz, int eintrag)
{
    auto *k = NeuerSchalter(eltern, name, platz);
    SetzeZeile(k, eintrag);
    return k;
}

} // namespace

TDreieckDlg::TDreieckDlg(QWidget *parent) : TVieleckDlg(parent, 39, "DreieckDlg")
{
    DreieckDlg = this;
    setWindowTitle(QStringLiteral("Dreiecke"));
    meisterZeilen = 3;
    // Three corners always: no polygon/polyline switch.
    GroupBox8a->hide();
    // The order matters from here on: the panel is compacted to the bottom edge of GroupBox7 once
    // the groups are arranged, and anzeige can hide the special groups only after BaueSonderfeld
    // has made them.
    OrdneGruppenAn(3);
    VerdichtePanel(GroupBox7->y() + GroupBox7->height() + 6);
    BaueSonderfeld();
    anzeige(false);
}

TDreieckDlg::~TDreieckDlg()
{
    // If a later dialog has already taken over the global pointer, it is left alone.
    if (DreieckDlg == this)
        DreieckDlg = nullptr;
}

void TDreieckDlg::BaueSonderfeld()
{
    // Four rows of 26 plus 24 give 128. The last row starts at 20 + 3 * 26 = 98 and its 22 high
    // buttons end at 120, inside the frame.
    const int hoehe = 24 + kReihe * 4;
    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", QRect(8, kSonderoben, 316, hoehe));
    GroupBox3->setTitle(QStringLiteral(" Besondere Linien "));
    GroupBox8 = NeuesElement<QGroupBox>(this, "GroupBox8", QRect(328, kSonderoben, 210, hoehe));
    GroupBox8->setTitle(QStringLiteral(" Ausgezeichnete Punkte "));
    GroupBox14 = NeuesElement<QGroupBox>(this, "GroupBox14", QRect(542, kSonderoben, 232, hoehe));
    GroupBox14->setTitle(QStringLiteral(" Besondere Kreise und Geraden "));

    for (int i = 0; i < 4; ++i) {
        const int y = 20 + kReihe * i;
        const TLinienzeile &l = kLinien[i];
        TSonderzeile &z = Linien[std::size_t(i)];
        z.Label = NeuesElement<QLabel>(GroupBox3, l.label, QRect(6, y + 3, 150, 18), QString::fromUtf8(l.text));
        z.Farbe = Farbrad(GroupBox3, l.farbe, QRect(158, y, 22, 22));
        z.Breite = NeuesElement<QComboBox>(GroupBox3, l.breite, QRect(182, y, 58, 22));
        // The colour comes from a callback instead of a fixed value, so the list can follow
        // whichever record Satz() returns at that moment.
        RichteLinienstilListeEin(z.Breite, 4, [this, e = l.erste] { return Satz().Linie[e].Farbe; });
        for (int j = 0; j < 3; ++j)
            z.Zeigen[std::size_t(j)] = Schalter(GroupBox3, l.zeigen[j], QRect(244 + 22 * j, y, 22, 22), l.erste + 2 - j);
        // Buttons run from the highest entry down: with erste = 10, SpeedButton129 stands for 12,
        // SpeedButton128 for 11 and SpeedButton131 for 10. The handler therefore asks the button
        // for its entry and doesn't count positions.
        for (QToolButton *t : z.Zeigen)
            connect(t, &QToolButton::toggled, this, [this, t](bool unten) {
                // While umschalt is set, a toggle is not taken as user input and the record stays
                // unchanged.
                if (umschalt)
                    return;
                // A pressed button stores 0, which means shown, and a released one stores 5. zeige
                // tests for 0, so any other value appears as released.
                Satz().Linie[ZeileVon(t)].fuell = unten ? 0 : 5;
                Neuzeichnen();
            });
        connect(z.Farbe, &QToolButton::clicked, this, [this, e = l.erste] {
            TVieleck &r = Satz();
            // A cancelled choice yields an empty optional and leaves all three colours alone; the
            // refresh below runs either way.
            if (const std::optional<TColor> wahl = WaehleObjektfarbe(this, r.Linie[e].Farbe))
                for (int k = e; k <= e + 2; ++k)
                    r.Linie[k].Farbe = *wahl;
            Zeige();
            Neuzeichnen();
        });
        // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so
        // refreshing the list doesn't write to the record.
        connect(z.Breite, &QComboBox::activated, this, Bewacht(
                                                           [e = l.erste](TVieleck &r, int breite) {
                                                               for (int k = e; k <= e + 2; ++k)
                                                                   r.Linie[k].art2 = breite;
                                                           },
                                                           false));
    }
    // Points and circles: one entry a row.
    auto einzeln = [this](QGroupBox *g, const TEinzelzeile &e, TSonderzeile &z, int y,
                          TArray<TPunkte, 1, 12> TVieleck::*feld) {
        // The member pointer feld selects Punkt or Winkel, which lets one lambda build both
        // columns. Handlers capture feld and the entry by value, since the parameters are gone by
        // the time a signal arrives.
        z.Label = NeuesElement<QLabel>(g, e.label, QRect(6, y + 3, e.breite ? 120 : 150, 18), QString::fromUtf8(e.text));
        z.Farbe = Farbrad(g, e.farbe, QRect(e.breite ? 128 : 158, y, 22, 22));
        if (e.breite) {
            z.Breite = NeuesElement<QComboBox>(g, e.breite, QRect(152, y, 50, 22));
            RichteLinienstilListeEin(z.Breite, 4, [this, feld, i = e.eintrag] { return (Satz().*feld)[i].Farbe; });
            connect(z.Breite, &QComboBox::activated, this,
                    Bewacht([feld, i = e.eintrag](TVieleck &r, int breite) { (r.*feld)[i].art2 = breite; }, false));
        }
        z.Zeigen[0] = Schalter(g, e.zeigen, QRect(e.breite ? 204 : 182, y, 22, 22), e.eintrag);
        connect(z.Zeigen[0], &QToolButton::toggled, this, [this, feld, i = e.eintrag](bool unten) {
            if (umschalt)
                return;
            TVieleck &r = Satz();
            // The nine-point circle shows and hides its centre with it.
            if (feld == &TVieleck::Winkel && i == kNeunpunktkreis)
                r.Punkt[8].fuell = unten ? 0 : 5;
            (r.*feld)[i].fuell = unten ? 0 : 5;
            Neuzeichnen();
        });
        connect(z.Farbe, &QToolButton::clicked, this, [this, feld, i = e.eintrag] {
            // The reference is taken before the colour dialog opens, so the choice goes to the
            // record that was current at the click.
            TColor &farbe = (Satz().*feld)[i].Farbe;
            if (const std::optional<TColor> wahl = WaehleObjektfarbe(this, farbe))
                farbe = *wahl;
            Zeige();
            Neuzeichnen();
        });
    };
    for (int i = 0; i < 4; ++i) {
        einzeln(GroupBox8, kPunkte[i], Punkte[std::size_t(i)], 20 + kReihe * i, &TVieleck::Punkt);
        einzeln(GroupBox14, kKreise[i], Kreise[std::size_t(i)], 20 + kReihe * i, &TVieleck::Winkel);
    }
}

void TDreieckDlg::zeige(int fig)
{
    // The base class handles its own controls first, for every fig. The special rows are filled
    // for figures 1 to 10 and otherwise keep their last state.
    TVieleckDlg::zeige(fig);
    if (fig < 1 || fig > 10)
        return;
    const TVieleck &r = Vielecke[c + fig];
    auto setze = [](QToolButton *t, bool unten) {
        // Without the blocker, setChecked would emit toggled, and the handler could write to the
        // record and redraw during a mere display.
        const QSignalBlocker stumm(t);
        t->setChecked(unten);
    };
    auto breite = [](QComboBox *l, int art2) {
        const QSignalBlocker stumm(l);
        // A style outside 0 to 3 has no list entry and clears the selection with -1. The explicit
        // update repaints the list even if the index is unchanged, because the colour may differ.
        l->setCurrentIndex(art2 >= 0 && art2 <= 3 ? art2 : -1);
        l->update();
    };
    for (int i = 0; i < 4; ++i) {
        const TLinienzeile &l = kLinien[i];
        const TSonderzeile &z = Linien[std::size_t(i)];
        // Each button reads its own entry, so the three lines of a row can differ in visibility,
        // while style and colour below come from the first entry.
        for (QToolButton *t : z.Zeigen)
            setze(t, r.Linie[ZeileVon(t)].fuell == 0);
        breite(z.Breite, r.Linie[l.erste].art2);
        FaerbeLabel(z.Label, r.Linie[l.erste].Farbe);
        const TSonderzeile &p = Punkte[std::size_t(i)];
        setze(p.Zeigen[0], r.Punkt[kPunkte[i].eintrag].fuell == 0);
        FaerbeLabel(p.Label, r.Punkt[kPunkte[i].eintrag].Farbe);
        const TSonderzeile &k = Kreise[std::size_t(i)];
        // The nine-point toggle follows the circle, not its centre.
        setze(k.Zeigen[0], r.Winkel[kKreise[i].eintrag].fuell == 0);
        breite(k.Breite, r.Winkel[kKreise[i].eintrag].art2);
        FaerbeLabel(k.Label, r.Winkel[kKreise[i].eintrag].Farbe);
    }
    // Common start of both hints: with tsIndex 3 it is "3. ", then text 584 and a bar, after which
    // each button adds its own text.
    const QString vorne = QString::number(tsIndex) + QStringLiteral(". ") + Sprachtext(584) + QLatin1Char('|');
    SetzeHinweisText(SpeedButton20, vorne + Sprachtext(358));
    SetzeHinweisText(SpeedButton19, vorne + Sprachtext(647));
}

void TDreieckDlg::LoescheDreieck(int i)
{
    // An index outside 0 to 49 is ignored. Having no need of a dialog object, this function serves
    // both loesche and the reset service installed below.
    if (i >= 0 && i <= 49)
        SetzeDreieckZurueck(Vielecke[i], Einstellungen.GeometrieEinfach);
}

void TDreieckDlg::loesche(int i)
{
    LoescheDreieck(i);
}

void TDreieckDlg::anzeige(bool gross)
{
    // The base layout comes first. As long as GroupBox3 is null there is no special panel yet, and
    // nothing more is done.
    TVieleckDlg::anzeige(gross);
    if (!GroupBox3)
        return;
    for (QGroupBox *g : {GroupBox3, GroupBox8, GroupBox14})
        g->setVisible(gross);
    // The special panel stands below the corner groups; the bottom bar follows it, or takes
    // its place (its top, at the present scale) in the narrow layout.
    const int unten = gross ? GroupBox3->geometry().bottom() + 8 : GroupBox3->y();
    // At the unscaled size this is 268 + 127 + 8 = 403 in the wide layout, as QRect::bottom() is
    // the top plus the height minus one, and 268 in the narrow one.
    SetzeUntereLeiste(unten);
}

QString TDreieckDlg::Winkelknopftext(bool) const
{
    return Sprachtext(699); // "Winkel, Linien, Kreise"
}

// "Reset" below the dialog: clears every triangle.
void TDreieckDlg::Speedbutton100Click()
{
    SetzeAlleZurueck(false, TGesamtreset::Nur);
}

// Clears the triangle on the current tab.
void TDreieckDlg::SpeedButton20Click()
{
    SetzeAktuellenZurueck(false);
}

QString TDreieckDlg::Hilfeseite() const
{
    return QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("3.html");
}

const char *TDreieckDlg::Werkzeug() const
{
    return "Dreieck1";
}

QWidget *ErzeugeDreieckDlg()
{
    // No parent is passed here, and the new dialog is returned to the caller after FormCreate has
    // run.
    auto *dlg = new TDreieckDlg; // sets DreieckDlg
    dlg->FormCreate(dlg);
    return dlg;
}

void InstalliereDreieckdienste()
{
    // The lambda reads the global on each call, so the services can be installed before a dialog
    // exists and see null again once it is destroyed.
    InstalliereFamiliendienste([]() -> TVieleckDlg * { return DreieckDlg; }, &TDienste::DreieckDlg_anzeige,
                               &TDienste::DreieckDlg_SpeedButton100Click, [] {
                                   // Resets the records through the static function, without going
                                   // through DreieckDlg; 39 is the same number the constructor
                                   // hands to the base class.
                                   TVieleckDlg::SetzeDatenZurueck(39, TDreieckDlg::LoescheDreieck,
                                                                  TVieleckDlg::TGesamtreset::Nur, false);
                               });
}
