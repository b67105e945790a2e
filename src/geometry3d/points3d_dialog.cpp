/*
 * Edits thirty points of space in a dialog that shows ten rows on each of three pages. A control's
 * handler finds its row from the sender, adds the page offset to get the index into Punkte3D and
 * writes to that record. The records hold the state: zeigepunk converts their coordinate texts
 * into numbers and refills the visible rows from them, so it has to run after a change of text and
 * before the graph is redrawn. Many redraws wait until `geklickt` is true, which FormCreate
 * switches off. Helpers for reading a point and for making its position vector work without the
 * dialog.
 */
#include "geometry3d/points3d_dialog.h"
#include "shell/small_dialog.h"

#include "platform/control_lookup.h"
#include "platform/glyphs.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "geometry3d/figure3d_dialog.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/figure_dialog_wiring.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

TPunkte3DDlg *Punkte3DDlg = nullptr;
// Called with the slot of a newly made position vector. It may be empty, so the vector button
// tests it first.
std::function<void(int slot)> ZeigeVektorslot3D;

namespace {

constexpr int kZeilen = 10;
// Three pages of kZeilen rows. The factor 10 in Eintrag and the page count 3 in FormShortCut are
// written out there and must change together with these two constants.
constexpr int kPunkte = 30;

// The controls of one row, by their names.
struct TZeilennamen
{
    const char *name, *x, *y, *z;
    std::array<const char *, 4> marken, orte;
    const char *groesse, *hgWeiss, *farbe, *schrift, *reset;
};

// clang-format off
constexpr TZeilennamen kZeilennamen[kZeilen] = {
    {"Edit3", "Edit1", "Edit2", "Edit40", {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton80"},
     {"SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43"},
     "ComboBox2", "CheckBox1", "SpeedButton10", "SpeedButton101", "SpeedButton90"},
    {"Edit6", "Edit4", "Edit5", "Edit31", {"SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton81"},
     {"SpeedButton44", "SpeedButton45", "SpeedButton46", "SpeedButton47"},
     "ComboBox1", "CheckBox2", "SpeedButton15", "SpeedButton102", "SpeedButton91"},
    {"Edit9", "Edit7", "Edit8", "Edit32", {"SpeedButton11", "SpeedButton12", "SpeedButton13", "SpeedButton82"},
     {"SpeedButton48", "SpeedButton49", "SpeedButton50", "SpeedButton51"},
     "ComboBox3", "CheckBox3", "SpeedButton19", "SpeedButton103", "SpeedButton92"},
    {"Edit12", "Edit10", "Edit11", "Edit33", {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton83"},
     {"SpeedButton52", "SpeedButton53", "SpeedButton54", "SpeedButton55"},
     "ComboBox4", "CheckBox4", "SpeedButton20", "SpeedButton104", "SpeedButton93"},
    {"Edit15", "Edit13", "Edit14", "Edit34", {"SpeedButton21", "SpeedButton22", "SpeedButton23", "SpeedButton84"},
     {"SpeedButton56", "SpeedButton57", "SpeedButton58", "SpeedButton59"},
     "ComboBox5", "CheckBox5", "SpeedButton25", "SpeedButton105", "SpeedButton94"},
    {"Edit18", "Edit16", "Edit17", "Edit35", {"SpeedButton26", "SpeedButton27", "SpeedButton28", "SpeedButton85"},
     {"SpeedButton60", "SpeedButton61", "SpeedButton62", "SpeedButton63"},
     "ComboBox6", "CheckBox6", "SpeedButton34", "SpeedButton106", "SpeedButton95"},
    {"Edit21", "Edit19", "Edit20", "Edit36", {"SpeedButton30", "SpeedButton31", "SpeedButton32", "SpeedButton86"},
     {"SpeedButton64", "SpeedButton65", "SpeedButton66", "SpeedButton67"},
     "ComboBox7", "CheckBox7", "SpeedButton39", "SpeedButton107", "SpeedButton96"},
    {"Edit24", "Edit22", "Edit23", "Edit37", {"SpeedButton35", "SpeedButton36", "SpeedButton37", "SpeedButton87"},
     {"SpeedButton68", "SpeedButton69", "SpeedButton70", "SpeedButton71"},
     "ComboBox8", "CheckBox8", "SpeedButton75", "SpeedButton108", "SpeedButton97"},
    {"Edit27", "Edit25", "Edit26", "Edit38", {"SpeedButton4", "SpeedButton9", "SpeedButton14", "SpeedButton88"},
     {"SpeedButton24", "SpeedButton29", "SpeedButton33", "SpeedButton38"},
     "ComboBox9", "CheckBox9", "SpeedButton111", "SpeedButton109", "SpeedButton98"},
    {"Edit30", "Edit28", "Edit29", "Edit39", {"SpeedButton72", "SpeedButton73", "SpeedButton74", "SpeedButton89"},
     {"SpeedButton76", "SpeedButton77", "SpeedButton78", "SpeedButton79"},
     "ComboBox10", "CheckBox10", "SpeedButton112", "SpeedButton110", "SpeedButton99"},
};
// clang-format on

// The display buttons of a row stand for Anzeige3D 1, 2, 0.
constexpr int kAnzeigen[3] = {1, 2, 0};

// Returns a reference, so callers can read and write the text through it. Each axis other than 0
// and 1 means z, so the caller has to check the range.
QString &Koordinatentext(TPunkte3D &p, int achse)
{
    return achse == 0 ? p.xStr : achse == 1 ? p.yStr : p.zStr;
}

} // namespace

// A value other than 1 and 2 gets the picture of the point alone, which is what display 0 means.
QIcon GibAnzeigeglyphe(int anzeige)
{
    return GibGlyphe(anzeige == 1   ? QStringLiteral("coordinate_lines")
                     : anzeige == 2 ? QStringLiteral("coordinate_rectangle")
                                    : QStringLiteral("point_alone"));
}

// Numbers outside the array are ignored; the overload that takes the record does the resetting.
void SetzePunkt3DZurueck(int n)
{
    if (TPunkte3DArray::contains(n))
        SetzePunkt3DZurueck(Punkte3D[n], n);
}

// Turns the three texts into numbers; punktok stays true only if all three can be read. With "1",
// an unreadable text and "3", x becomes 1, y and z keep their old values and punktok is false.
void LiesPunkt3D(TPunkte3D &p)
{
    // With a text missing no number is touched, so x, y and z still hold what was read earlier.
    if (p.xStr.isEmpty() || p.yStr.isEmpty() || p.zStr.isEmpty()) {
        p.punktok = false;
    } else {
        // In this order; a coordinate read before a failure keeps its new value.
        p.punktok = true;
        for (int achse = 0; achse < 3 && p.punktok; ++achse) {
            const std::optional<double> wert = LiesZahl(Koordinatentext(p, achse));
            if (!wert) {
                p.punktok = false;
                break;
            }
            (achse == 0 ? p.x : achse == 1 ? p.y : p.z) = *wert;
        }
    }
    // From the coordinates just read, so a point moved across a plane is drawn in its new group.
    p.sichtbar_vor_x2x3 = p.x >= 0;
    // The flags are set after a failed read too, from whatever the numbers then are. Zero counts
    // as the positive side: (0, 2, -1) gives true for sichtbar_vor_x2x3 and false for sichtbar2
    // and sichtbar.
    p.sichtbar2 = p.z >= 0;
    p.sichtbar = p.x >= 0 && p.y >= 0 && p.z >= 0;
}

// The caller must pass a valid point number, as it is not checked here. The result is the slot of
// the new vector, or 0 if a coordinate text is empty.
int ErzeugeOrtsvektor3D(int n)
{
    const TPunkte3D &q = Punkte3D[n];
    if (q.xStr.isEmpty() || q.yStr.isEmpty() || q.zStr.isEmpty())
        return 0;
    const QString null[3] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const QString bis[3] = {q.xStr, q.yStr, q.zStr};
    // The texts are passed on rather than the numbers, so an entry such as "1/3" is not rounded. A
    // point named "A" gives a vector labelled "a".
    return ErzeugeVektor3D(null, bis, q.Text.toLower());
}

TPunkte3DDlg::TPunkte3DDlg(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    Punkte3DDlg = this;
    setObjectName(QStringLiteral("Punkte3DDlg"));
    setWindowTitle(QStringLiteral("Punkte 3D"));
    constexpr int breite = 684;
    RichteWerkzeugfensterEin(this, breite, 366);

    ErzeugePunkteseiten(this, breite);

    QFont namensfont = font();
    namensfont.setPixelSize(13);
    namensfont.setBold(true);
    QFont fett = font();
    fett.setBold(true);

    // Rows count from 1, as ZeileVon and Eintrag expect, while the name table counts from 0. Row 1
    // stands at y = 36 and row 10 at 288.
    for (int r = 1; r <= kZeilen; ++r) {
        const TZeilennamen &n = kZeilennamen[r - 1];
        TZeile &z = Zeilen[r];
        const int y = 36 + (r - 1) * 28;
        auto zeichen = [&](const char *text, int x) {
            auto *l = new QLabel(QString::fromLatin1(text), this);
            l->setGeometry(x, y + 3, 7, 18);
            l->setAlignment(Qt::AlignCenter);
        };
        z.name = NeuesElement<QLineEdit>(this, n.name, QRect(8, y, 60, 24));
        z.name->setFont(namensfont);
        z.name->setText(StandardPunkt3Dname(r));
        const char *koordinaten[3] = {n.x, n.y, n.z};
        const char *vor[3] = {"(", "|", "|"};
        for (int a = 0; a < 3; ++a) {
            zeichen(vor[a], 70 + 50 * a);
            z.xyz[a] = NeuesElement<QLineEdit>(this, koordinaten[a], QRect(78 + 50 * a, y, 41, 24));
            z.xyz[a]->setFont(fett);
            FaerbeKoordinate(z.xyz[a], false);
        }
        zeichen(")", 220);
        BaueMarkenUndOrte(this, z, n, 232, y, r);
        z.hgWeiss = NeuesElement<QCheckBox>(this, n.hgWeiss, QRect(410, y + 2, 76, 20), QStringLiteral("HG weiß"));
        // Row 1 gets SpeedButton113, 123 and 133, row 10 gets 122, 132 and 142. The vector buttons
        // continue with 143 to 152, so the numbers do not collide with each other or with the
        // table, which ends at 112.
        const QString anzeigenamen[3] = {QStringLiteral("SpeedButton%1").arg(112 + r),
                                         QStringLiteral("SpeedButton%1").arg(122 + r),
                                         QStringLiteral("SpeedButton%1").arg(132 + r)};
        for (int i = 0; i < 3; ++i) {
            z.anzeigen[i] = NeuerZeilenknopf(this, qPrintable(anzeigenamen[i]), QRect(488 + 23 * i, y + 1, 22, 22), r);
            // The buttons stand in the order of kAnzeigen: coordinate lines, rectangle, point
            // alone. Position and stored value therefore differ.
            z.anzeigen[i]->setIcon(GibAnzeigeglyphe(kAnzeigen[i]));
        }
        z.anzeigegruppe = ErzeugeKnopfgruppe(this, {z.anzeigen[0], z.anzeigen[1], z.anzeigen[2]});
        z.farbe = NeuerZeilenknopf(this, n.farbe, QRect(560, y + 1, 22, 22), r);
        z.farbe->setIcon(GlyphenIcon(TGlyphe::Farbe));
        z.schrift = NeuerZeilenknopf(this, n.schrift, QRect(584, y + 1, 22, 22), r);
        z.schrift->setIcon(GlyphenIcon(TGlyphe::Schrift));
        z.reset = NeuerZeilenknopf(this, n.reset, QRect(608, y + 1, 22, 22), r);
        z.reset->setIcon(GlyphenIcon(TGlyphe::Zurueck));
        z.vektor = NeuerZeilenknopf(this, qPrintable(QStringLiteral("SpeedButton%1").arg(142 + r)),
                               QRect(632, y + 1, 44, 22), r);
        // The position vector from the origin to the row's point.
        z.vektor->setText(QStringLiteral("0→"));
        // The size lists stand outside the visible width, as in the form: hidden, they keep the
        // rows' label sizes for the code that reads them.
        z.groesse = NeuesElement<QComboBox>(this, n.groesse, QRect(breite + 20, y, 58, 24));
        z.groesse->hide();
        RichteGroessenlisteEin(z.groesse);
        // Zeile reads this number back from the sender. The row buttons received theirs when they
        // were created.
        for (QObject *o : std::initializer_list<QObject *>{z.name, z.xyz[0], z.xyz[1], z.xyz[2], z.groesse, z.hgWeiss})
            SetzeZeile(o, r);

        // Texts the program writes (a refill) arrive without textEdited.
        connect(z.name, &QLineEdit::textEdited, this, [this, e = z.name] { Edit3Change(e); });
        for (int a = 0; a < 3; ++a)
            connect(z.xyz[a], &QLineEdit::textEdited, this, [this, e = z.xyz[a], a] { Koordinatenedit(e, a); });
        // Hands over the display value, not the button's position: the third button reports 0.
        for (int i = 0; i < 3; ++i)
            connect(z.anzeigen[i], &QToolButton::clicked, this,
                    [this, k = z.anzeigen[i], i] { AnzeigeClick(k, kAnzeigen[i]); });
        // `activated` and `clicked` come from the user's action only, so a refill by zeigepunk
        // does not run these handlers.
        connect(z.groesse, &QComboBox::activated, this, [this, c = z.groesse] { ComboBox2Change(c); });
        connect(z.hgWeiss, &QCheckBox::clicked, this, [this, c = z.hgWeiss] { CheckBox1Click(c); });
        connect(z.farbe, &QToolButton::clicked, this, [this, k = z.farbe] { SpeedButton10Click(k); });
        connect(z.schrift, &QToolButton::clicked, this, [this, k = z.schrift] { SpeedButton101Click(k); });
        connect(z.reset, &QToolButton::clicked, this, [this, k = z.reset] { SpeedButton90Click(k); });
        connect(z.vektor, &QToolButton::clicked, this, [this, k = z.vektor] { SpeedButton143Click(k); });
    }

    // Gives 326, the top of the footer below the tenth row.
    const int unten = 36 + kZeilen * 28 + 10;
    // Must come before the connection of SpeedButton5 below, which needs that button to exist.
    BauePunktefuss(this, unten);
    NeuesElement<QLabel>(this, "Label55", QRect(318, unten + 5, 80, 18), QStringLiteral("Transparenz"));
    TrackBar2 = NeuesElement<QSlider>(this, "TrackBar2", QRect(400, unten + 2, 100, 24));
    RichteTransparenzreglerEin(TrackBar2);
    SpeedButton100 = NeuesElement<QPushButton>(this, "SpeedButton100", QRect(506, unten, 70, 28), QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(582, unten, 94, 28), QStringLiteral("Schließen"));
    OKBtn->setDefault(true);
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(SpeedButton5); });
    // Comes last, when the rows and the footer controls exist.
    VerbindeFigurendialog(this);
}

TPunkte3DDlg::~TPunkte3DDlg()
{
    // Leaves the pointer alone if a newer dialog has already taken it over.
    if (Punkte3DDlg == this)
        Punkte3DDlg = nullptr;
}

// Resets all thirty points, so calling it later would discard whatever has been entered. With
// `geklickt` false, handlers that depend on it do not redraw yet.
void TPunkte3DDlg::FormCreate(QObject *)
{
    geklickt = false;
    SetzeTransparenz(this, 255);
    for (int n = 1; n <= kPunkte; ++n)
        SetzePunkt3DZurueck(n);
}

// Gives the sender's row from 1 to 10, or 0 for an object that belongs to no row; the handlers
// take 0 as a sign to do nothing.
int TPunkte3DDlg::Zeile(const QObject *Sender) const
{
    const int r = ZeileVon(Sender);
    return r >= 1 && r <= kZeilen ? r : 0;
}

int TPunkte3DDlg::Eintrag(int r) const
{
    // Row 3 of the first page is point 3, row 10 of the third page is point 30. A tab bar without
    // a current tab reports -1, which counts as the first page.
    return 10 * std::max(0, TabControl1->currentIndex()) + r;
}

void TPunkte3DDlg::Neuzeichnen() const
{
    if (Graphik)
        Graphik->GraphikResize();
}

void TPunkte3DDlg::zeigepunk()
{
    // Reads all thirty points, not just the visible page, so the numbers of the hidden pages are
    // up to date for the drawing too.
    for (int n = 1; n <= kPunkte; ++n)
        LiesPunkt3D(Punkte3D[n]);
    for (int r = 1; r <= kZeilen; ++r) {
        TZeile &z = Zeilen[r];
        const TPunkte3D &p = Punkte3D[Eintrag(r)];
        {
            // Refilling must not look like a change made by the user, so both controls are silent
            // until the end of this block.
            const QSignalBlocker s1(z.groesse), s2(z.hgWeiss);
            // The list works with positions, the record with sizes; ComboBox2Change converts back
            // with GroesseVonIndex.
            z.groesse->setCurrentIndex(GroessenIndex(p.SchriftReserv.size));
            // For a point this field holds the state of the white background box; CheckBox1Click
            // writes it.
            z.hgWeiss->setChecked(p.merkgegenwinkel);
        }
        SetzeNamensschrift(z.name, p.SchriftReserv);
        SchreibeEdit(z.name, p.Text);
        SetzeSchriftfarbe(z.name, p.Farbe);
        const QString texte[3] = {p.xStr, p.yStr, p.zStr};
        for (int a = 0; a < 3; ++a) {
            SchreibeEdit(z.xyz[a], texte[a]);
            SetzeSchriftfarbe(z.xyz[a], p.Farbe);
        }
        // Looks for the position that belongs to the stored value: 1 presses button 0, 2 presses
        // button 1 and 0 presses button 2. Another value presses none.
        for (int i = 0; i < 3; ++i)
            if (kAnzeigen[i] == p.Anzeige3D)
                DrueckeKnopf(z.anzeigegruppe, i);
        ZeigeMarkeUndOrt(z, p);
    }
}

// A row's name edit: renames that point and redraws.
void TPunkte3DDlg::Edit3Change(QObject *Sender)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    Punkte3D[Eintrag(r)].Text = Zeilen[r].name->text();
    if (geklickt)
        Neuzeichnen();
}

void TPunkte3DDlg::Koordinatenedit(QObject *Sender, int achse)
{
    const int r = Zeile(Sender);
    // Koordinatentext would take an axis outside 0 to 2 for z, so such a value is stopped here.
    if (!r || achse < 0 || achse > 2)
        return;
    const QString text = NimmKoordinateAn(Zeilen[r].xyz[achse], TTrennerErsatz::Erstes, false);
    TPunkte3D &p = Punkte3D[Eintrag(r)];
    // Emptying a field leaves the mark as it was; the reset of the row and the reset of all points
    // take it away.
    if (!text.isEmpty())
        p.geaendert = true;
    Koordinatentext(p, achse) = text;
    // Has to follow the storing of the text, because it works out the numbers from the records.
    // The redraw after it then uses the new position.
    zeigepunk();
    if (geklickt)
        Neuzeichnen();
}

// The pointer to member lets mark and place share this code; a sender outside the rows changes
// nothing.
void TPunkte3DDlg::SetzeFeld(QObject *Sender, qint32 TPunkte3D::*feld, int wert)
{
    if (const int r = Zeile(Sender)) {
        Punkte3D[Eintrag(r)].*feld = wert;
        if (geklickt)
            Neuzeichnen();
    }
}

void TPunkte3DDlg::MarkeClick(QObject *Sender, int fuell)
{
    SetzeFeld(Sender, &TPunkte3D::fuell, fuell);
}

void TPunkte3DDlg::OrtClick(QObject *Sender, int ort)
{
    SetzeFeld(Sender, &TPunkte3D::Ort, ort);
}

void TPunkte3DDlg::AnzeigeClick(QObject *Sender, int anzeige)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    // "ohne Linien" takes effect while its button is down.
    if (anzeige != 0 || !knopf || knopf->isChecked())
        Punkte3D[Eintrag(r)].Anzeige3D = anzeige;
    if (geklickt)
        Neuzeichnen();
}

// The font size of a row's point name.
void TPunkte3DDlg::ComboBox2Change(QObject *Sender)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    // A list position without a size keeps the old one.
    if (const std::optional<int> groesse = GroesseVonIndex(Zeilen[r].groesse->currentIndex()))
        Punkte3D[Eintrag(r)].SchriftReserv.size = *groesse;
    // Does not wait for `geklickt`; the handlers for white background, colour and position vector
    // redraw in the same way.
    Neuzeichnen();
}

// A row's white background behind the point name.
void TPunkte3DDlg::CheckBox1Click(QObject *Sender)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    Punkte3D[Eintrag(r)].merkgegenwinkel = Zeilen[r].hgWeiss->isChecked();
    Neuzeichnen();
}

// Lets the user pick the colour of the row's point.
void TPunkte3DDlg::SpeedButton10Click(QObject *Sender)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    TPunkte3D &p = Punkte3D[Eintrag(r)];
    // Without a chosen colour the old one stays. `p` refers to the record itself, so the
    // assignment takes effect there, and zeigepunk then recolours the name and coordinate edits
    // from it.
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, p.Farbe))
        p.Farbe = *farbe;
    zeigepunk();
    update();
    Neuzeichnen();
}

// Lets the user pick the font of the row's point name.
void TPunkte3DDlg::SpeedButton101Click(QObject *Sender)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    TPunkte3D &p = Punkte3D[Eintrag(r)];
    // Gets the record itself and reports nothing back, so the row is refreshed whether or not the
    // font changed.
    WaehlePunktschrift(this, p);
    if (geklickt) {
        zeigepunk();
        update();
        Neuzeichnen();
    }
}

// Clears the row's point: empty coordinates, its default name, mark, place and display.
void TPunkte3DDlg::SpeedButton90Click(QObject *Sender)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    const int n = Eintrag(r);
    SetzePunkt3DZurueck(n);
    Punkte3D[n].geaendert = false;
    TZeile &z = Zeilen[r];
    // The row is emptied by hand because zeigepunk below runs only when `geklickt` is true;
    // otherwise the old texts would remain on show.
    for (QLineEdit *e : z.xyz)
        SchreibeEdit(e, QString());
    SchreibeEdit(z.name, Punkte3D[n].Text);
    // These numbers are positions in the button groups, not stored values: position 0 of the
    // display group stands for Anzeige3D 1.
    DrueckeKnopf(z.markengruppe, 2);
    DrueckeKnopf(z.ortgruppe, 1);
    DrueckeKnopf(z.anzeigegruppe, 0);
    if (geklickt) {
        zeigepunk();
        update();
        Neuzeichnen();
    }
}

// Makes the position vector of the row's point and shows it.
void TPunkte3DDlg::SpeedButton143Click(QObject *Sender)
{
    const int r = Zeile(Sender);
    if (!r)
        return;
    const int slot = ErzeugeOrtsvektor3D(Eintrag(r));
    // 0 means that no vector was made, for instance because a coordinate is empty; then there is
    // nothing to show or redraw.
    if (!slot)
        return;
    if (ZeigeVektorslot3D)
        ZeigeVektorslot3D(slot);
    Neuzeichnen();
}

// Clears every point.
void TPunkte3DDlg::SpeedButton100Click(QObject *)
{
    // Covers all three pages, whichever one is visible.
    for (int n = 1; n <= kPunkte; ++n) {
        SetzePunkt3DZurueck(n);
        Punkte3D[n].geaendert = false;
    }
    {
        // Returning to the first page would otherwise send a page change in the middle of the
        // reset; the refill and the focus follow explicitly below.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(0);
    }
    if (geklickt) {
        zeigepunk();
        Neuzeichnen();
    }
    FokusZeile(1);
}

// Another page of points: shown, the first row focused.
void TPunkte3DDlg::TabControl1Change(QObject *)
{
    // Eintrag already uses the new page here, so on the second page the rows fill with points 11
    // to 20.
    zeigepunk();
    FokusZeile(1);
}

// Applies the given step function to the name size of all thirty points, not just the visible ten.
// The rows are refilled even while `geklickt` is false, so they show the new sizes at once.
void TPunkte3DDlg::Schriftgroessen(int (*neu)(int))
{
    for (int n = 1; n <= kPunkte; ++n)
        Punkte3D[n].SchriftReserv.size = neu(Punkte3D[n].SchriftReserv.size);
    if (geklickt)
        Neuzeichnen();
    zeigepunk();
}

void TPunkte3DDlg::Pfeil_rClick(QObject *)
{
    Schriftgroessen(GroesserePunktgroesse);
}

void TPunkte3DDlg::Pfeil_lClick(QObject *)
{
    Schriftgroessen(KleinerePunktgroesse);
}

// Switches the point tool on or off.
void TPunkte3DDlg::SpeedButton5Click(QObject *)
{
    if (!Graphik)
        return;
    auto *punktknopf = GibElement<QAbstractButton>(Graphik, QStringLiteral("PunktButton"));
    Rufe(Dienste().Graphik_WaehleWerkzeug, punktknopf);
    // The state is copied from the graph window's button after the switch, so this button shows
    // what really happened there. If that button is not found, it is released.
    SpeedButton5->setChecked(punktknopf && punktknopf->isChecked());
}

// The dialog's transparency.
void TPunkte3DDlg::TrackBar2Change(QObject *)
{
    // Slider movements before `geklickt` is set do not alter the window.
    if (geklickt)
        SetzeTransparenz(this, TrackBar2->value());
}

// Opens the dialog's help page.
void TPunkte3DDlg::BitBtn5Click(QObject *)
{
    OeffneDialoghilfe(BitBtn5, QStringLiteral("/3d6.html"));
}

void TPunkte3DDlg::OKBtnClick(QObject *)
{
    close();
}

// Uses r directly as an index, so it must be a row from 1 to 10.
void TPunkte3DDlg::FokusZeile(int r)
{
    FokussiereAmEnde(Zeilen[r].name);
}

void TPunkte3DDlg::Blaettere(int seite, int zeile)
{
    {
        // TabControl1Change puts the focus on row 1, but here the caller names the row. The tab
        // bar therefore stays silent and the refill is done below.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(seite);
    }
    zeigepunk();
    FokusZeile(zeile);
}

bool TPunkte3DDlg::FormShortCut(int taste)
{
    // The helper gets the page, the limits and the row of the focused control, and decides between
    // two actions: turn to a page and row, or move within the current page. Its answer is passed
    // on as the result.
    return BehandleBlaettertaste(
        taste, TabControl1->currentIndex(), 3, kZeilen, ZeileVon(focusWidget()),
        [this](int seite, int zeile) { Blaettere(seite, zeile); }, [this](int zeile) { FokusZeile(zeile); });
}

void TPunkte3DDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The point tool comes with the graph window's construction tools.
    SpeedButton5->setVisible(bool(Dienste().Graphik_WaehleWerkzeug));
    // Refilled at each showing, so changes made to the records while the dialog was hidden become
    // visible.
    zeigepunk();
}

void TPunkte3DDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    if (geklickt)
        Rufe(Dienste().Graphik_Statusanzeige);
}

void InstallierePunkte3Ddienste()
{
    // The pointer is tested at each call, not at installation, so the services can be set up
    // before the dialog exists and do nothing after it is gone.
    Dienste().Punkte3DDlg_zeigepunk = [] {
        if (Punkte3DDlg)
            Punkte3DDlg->zeigepunk();
    };
    Dienste().Punkte3DDlg_SpeedButton100Click = [] {
        if (Punkte3DDlg)
            Punkte3DDlg->SpeedButton100Click(Punkte3DDlg->SpeedButton100);
    };
}
