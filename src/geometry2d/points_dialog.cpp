/*
 * Edits the plane points in Punkte through ten rows and three pages. A handler gets its row from
 * the sender with ZeileVon, Eintrag turns row and page into the entry, and the change is stored
 * there at once; zeigePunk goes the other way and refills the rows from Punkte. The flag
 * `geklickt` holds back the redraw in many handlers, though not the storing. Code elsewhere
 * reaches the refill and the full reset through the services that InstallierePunktdienste sets.
 */
#include "geometry2d/points_dialog.h"
#include "shell/small_dialog.h"
#include "geometry2d/tool_selector.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/figure_dialog_wiring.h"
#include "geometry2d/point_calculator.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

TPunkteDlg *PunkteDlg = nullptr;

namespace {

// Rows per page; Zeilen is used from index 1, kZeilennamen from index 0.
constexpr int kZeilen = 10;
constexpr TColor kBlau = 0xFF0000;

// The controls of one row, by their names.
struct TZeilennamen
{
    // The table below fills these fields by position, so their order must not change. The name
    // edit comes first although its number is the highest of the three: "Edit3", then x "Edit1"
    // and y "Edit2".
    const char *name, *x, *y;
    std::array<const char *, 4> marken, orte;
    const char *groesse, *hgWeiss, *zeig, *farbe, *schrift, *rechner, *reset;
};

// clang-format off
constexpr TZeilennamen kZeilennamen[kZeilen] = {
    {"Edit3", "Edit1", "Edit2", {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton80"},
     {"SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43"},
     "ComboBox2", "CheckBox1", "zeig1", "SpeedButton10", "SpeedButton101", "SpeedButton124", "SpeedButton90"},
    {"Edit6", "Edit4", "Edit5", {"SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton81"},
     {"SpeedButton44", "SpeedButton45", "SpeedButton46", "SpeedButton47"},
     "ComboBox1", "CheckBox2", "zeig2", "SpeedButton15", "SpeedButton102", "SpeedButton113", "SpeedButton91"},
    {"Edit9", "Edit7", "Edit8", {"SpeedButton11", "SpeedButton12", "SpeedButton13", "SpeedButton82"},
     {"SpeedButton48", "SpeedButton49", "SpeedButton50", "SpeedButton51"},
     "ComboBox3", "CheckBox3", "zeig3", "SpeedButton19", "SpeedButton103", "SpeedButton114", "SpeedButton92"},
    {"Edit12", "Edit10", "Edit11", {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton83"},
     {"SpeedButton52", "SpeedButton53", "SpeedButton54", "SpeedButton55"},
     "ComboBox4", "CheckBox4", "zeig4", "SpeedButton20", "SpeedButton104", "SpeedButton115", "SpeedButton93"},
    {"Edit15", "Edit13", "Edit14", {"SpeedButton21", "SpeedButton22", "SpeedButton23", "SpeedButton84"},
     {"SpeedButton56", "SpeedButton57", "SpeedButton58", "SpeedButton59"},
     "ComboBox5", "CheckBox5", "zeig5", "SpeedButton25", "SpeedButton105", "SpeedButton116", "SpeedButton94"},
    {"Edit18", "Edit16", "Edit17", {"SpeedButton26", "SpeedButton27", "SpeedButton28", "SpeedButton85"},
     {"SpeedButton60", "SpeedButton61", "SpeedButton62", "SpeedButton63"},
     "ComboBox6", "CheckBox6", "zeig6", "SpeedButton34", "SpeedButton106", "SpeedButton117", "SpeedButton95"},
    {"Edit21", "Edit19", "Edit20", {"SpeedButton30", "SpeedButton31", "SpeedButton32", "SpeedButton86"},
     {"SpeedButton64", "SpeedButton65", "SpeedButton66", "SpeedButton67"},
     "ComboBox7", "CheckBox7", "zeig7", "SpeedButton39", "SpeedButton107", "SpeedButton118", "SpeedButton96"},
    {"Edit24", "Edit22", "Edit23", {"SpeedButton35", "SpeedButton36", "SpeedButton37", "SpeedButton87"},
     {"SpeedButton68", "SpeedButton69", "SpeedButton70", "SpeedButton71"},
     "ComboBox8", "CheckBox8", "zeig8", "SpeedButton75", "SpeedButton108", "SpeedButton119", "SpeedButton97"},
    {"Edit27", "Edit25", "Edit26", {"SpeedButton4", "SpeedButton9", "SpeedButton14", "SpeedButton88"},
     {"SpeedButton24", "SpeedButton29", "SpeedButton33", "SpeedButton38"},
     "ComboBox9", "CheckBox9", "zeig9", "SpeedButton111", "SpeedButton109", "SpeedButton120", "SpeedButton98"},
    {"Edit30", "Edit28", "Edit29", {"SpeedButton72", "SpeedButton73", "SpeedButton74", "SpeedButton89"},
     {"SpeedButton76", "SpeedButton77", "SpeedButton78", "SpeedButton79"},
     "ComboBox10", "CheckBox10", "zeig10", "SpeedButton112", "SpeedButton110", "SpeedButton121", "SpeedButton99"},
};
// clang-format on


// The entries the dialog edits: 1..10 and 21..40.
template <class F>
void FuerAllePunkte(F &&f)
{
    // Entries 11..20 are left out on purpose of the page layout: page 0 holds 1..10, pages 1 and 2
    // hold 21..40.
    for (int k = 1; k <= 10; ++k)
        f(k);
    for (int k = 21; k <= 40; ++k)
        f(k);
}

bool Modul(int modul)
{
    // Also false while the main window or its tab set does not exist yet.
    return Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == modul;
}

} // namespace

QString StandardPunktname(int k)
{
    // Character codes: 64 + 1 = 65 is "A" and 64 + 10 is "J". The second range continues without a
    // gap, 54 + 21 = 75 being "K" and 54 + 36 = 90 "Z".
    if (k >= 1 && k <= 10)
        return QChar(64 + k);
    if (k >= 21 && k <= 36)
        return QChar(54 + k);
    switch (k) {
    case 37:
        return QStringLiteral("Ä");
    case 38:
        return QStringLiteral("Ö");
    case 39:
        return QStringLiteral("Ü");
    case 40:
        return QStringLiteral("Ë");
    // Entries outside both ranges, 11..20 among them, get an empty name.
    default:
        return {};
    }
}

// Leaves `id` as it is; the two reset buttons set it to 0 themselves, while FormCreate does not.
// An empty xStr also makes the entry free again for the next click of the point tool.
void SetzePunktZurueck(int k)
{
    TPunkte &p = Punkte[k];
    p.xStr.clear();
    p.yStr.clear();
    p.Text = StandardPunktname(k);
    p.fuell = 1;
    p.Ort = 4;
    p.Farbe = kBlau;
    p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), kBlau, 10, 0};
    // For points this field holds the white background of the name, see CheckBox1Click.
    p.merkgegenwinkel = false;
}

// Builds the controls row by row from kZeilennamen and then the foot. It does not touch Punkte:
// the entries get their defaults in FormCreate and reach the rows through zeigePunk.
TPunkteDlg::TPunkteDlg(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    PunkteDlg = this;
    setObjectName(QStringLiteral("PunkteDlg"));
    setWindowTitle(QStringLiteral("Punkte"));
    RichteWerkzeugfensterEin(this, 644, 366);

    ErzeugePunkteseiten(this, 644);

    QFont namensfont = font();
    namensfont.setPixelSize(13);
    namensfont.setBold(true);
    QFont fett = font();
    fett.setBold(true);

    for (int r = 1; r <= kZeilen; ++r) {
        const TZeilennamen &n = kZeilennamen[r - 1];
        TZeile &z = Zeilen[r];
        // Rows are 28 pixels apart: row 1 lies at y = 36, row 10 at 36 + 9 * 28 = 288.
        const int y = 36 + (r - 1) * 28;
        auto klammer = [&](const char *text, int x) {
            auto *l = new QLabel(QString::fromLatin1(text), this);
            l->setGeometry(x, y + 3, 7, 18);
            l->setAlignment(Qt::AlignCenter);
        };
        z.name = NeuesElement<QLineEdit>(this, n.name, QRect(8, y, 77, 24));
        z.name->setFont(namensfont);
        z.name->setText(StandardPunktname(r));
        klammer("(", 86);
        z.x = NeuesElement<QLineEdit>(this, n.x, QRect(94, y, 41, 24));
        klammer("|", 136);
        z.y = NeuesElement<QLineEdit>(this, n.y, QRect(144, y, 41, 24));
        klammer(")", 186);
        for (QLineEdit *e : {z.x, z.y}) {
            e->setFont(fett);
            // The rows start without coordinates, so both edits take the colour of an unreadable
            // one.
            FaerbeKoordinate(e, false);
        }
        BaueMarkenUndOrte(this, z, n, 196, y, r);
        z.groesse = NeuesElement<QComboBox>(this, n.groesse, QRect(374, y, 58, 24));
        RichteGroessenlisteEin(z.groesse);
        z.hgWeiss = NeuesElement<QCheckBox>(this, n.hgWeiss, QRect(436, y + 2, 82, 20));
        z.hgWeiss->setText(QStringLiteral("HG weiß"));
        z.zeig = NeuerZeilenknopf(this, n.zeig, QRect(520, y + 1, 22, 22), r);
        z.zeig->setCheckable(true);
        z.zeig->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
        z.farbe = NeuerZeilenknopf(this, n.farbe, QRect(544, y + 1, 22, 22), r);
        z.farbe->setIcon(GlyphenIcon(TGlyphe::Farbe));
        z.schrift = NeuerZeilenknopf(this, n.schrift, QRect(568, y + 1, 22, 22), r);
        z.schrift->setIcon(GlyphenIcon(TGlyphe::Schrift));
        z.rechner = NeuerZeilenknopf(this, n.rechner, QRect(592, y + 1, 22, 22), r);
        z.rechner->setIcon(GlyphenIcon(TGlyphe::Rechner));
        z.reset = NeuerZeilenknopf(this, n.reset, QRect(616, y + 1, 22, 22), r);
        z.reset->setIcon(GlyphenIcon(TGlyphe::Zurueck));
        // Stores the row number on the controls; ZeileVon reads it back in the handlers. The
        // buttons above were given theirs when created.
        for (QObject *o : std::initializer_list<QObject *>{z.name, z.x, z.y, z.groesse, z.hgWeiss})
            SetzeZeile(o, r);

        // Texts the program writes (a refill, the calculator) arrive without textEdited.
        connect(z.name, &QLineEdit::textEdited, this, [this, e = z.name] { Edit3Change(e); });
        // The lambda carries its own widget pointer and passes it as the sender, so one handler
        // can serve ten rows.
        connect(z.x, &QLineEdit::textEdited, this, [this, e = z.x] { Edit1Change(e); });
        connect(z.y, &QLineEdit::textEdited, this, [this, e = z.y] { Edit2Change(e); });
        // `activated` and `clicked` report actions of the user, not setCurrentIndex or setChecked,
        // so a refill does not write back through these handlers.
        connect(z.groesse, &QComboBox::activated, this, [this, c = z.groesse] { ComboBox2Change(c); });
        connect(z.hgWeiss, &QCheckBox::clicked, this, [this, c = z.hgWeiss] { CheckBox1Click(c); });
        connect(z.zeig, &QToolButton::clicked, this, [this, k = z.zeig] { zeig1Click(k); });
        connect(z.farbe, &QToolButton::clicked, this, [this, k = z.farbe] { SpeedButton10Click(k); });
        connect(z.schrift, &QToolButton::clicked, this, [this, k = z.schrift] { SpeedButton101Click(k); });
        connect(z.rechner, &QToolButton::clicked, this, [this, k = z.rechner] { SpeedButton124Click(k); });
        connect(z.reset, &QToolButton::clicked, this, [this, k = z.reset] { SpeedButton90Click(k); });
    }

    // The foot starts 10 pixels below the last row's band: 36 + 280 + 10 = 326.
    const int unten = 36 + kZeilen * 28 + 10;
    BauePunktefuss(this, unten);
    TrackBar2 = NeuesElement<QSlider>(this, "TrackBar2", QRect(318, unten + 2, 120, 24));
    RichteTransparenzreglerEin(TrackBar2);
    SpeedButton100 = NeuesElement<QPushButton>(this, "SpeedButton100", QRect(446, unten, 80, 28));
    SpeedButton100->setText(QStringLiteral("Reset"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(532, unten, 104, 28));
    OKBtn->setText(QStringLiteral("Schließen"));
    OKBtn->setDefault(true);
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(SpeedButton5); });
    VerbindeFigurendialog(this);
}

// The global is cleared only if it still means this dialog; one created later may have taken it
// over.
TPunkteDlg::~TPunkteDlg()
{
    if (PunkteDlg == this)
        PunkteDlg = nullptr;
}

// Puts the 30 editable entries back to their defaults, so running it discards points already set.
void TPunkteDlg::FormCreate(QObject *)
{
    geklickt = false;
    SetzeTransparenz(this, 255);
    FuerAllePunkte([](int k) { SetzePunktZurueck(k); });
}

// Page 0 maps rows to 1..10. Page 1 gives r + 20, so row 3 is entry 23, and page 2 gives r + 30,
// so row 10 is entry 40. A tab index of -1 counts as page 0. The row itself is not checked here.
int TPunkteDlg::Eintrag(int r) const
{
    const int seite = TabControl1->currentIndex();
    return seite <= 0 ? r : r + 10 * seite + 10;
}

// Does nothing without a graph window, so the handlers need no test of their own.
void TPunkteDlg::Neuzeichnen() const
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Refills the ten rows of the current page from Punkte. Besides showing the entries it rewrites
// their coordinate texts, so it is not a pure display routine.
void TPunkteDlg::zeigePunk()
{
    // Read once for the whole refill: whether a coordinate counts as readable depends on its axis
    // being logarithmic.
    const bool logX = GibLogX(), logY = GibLogY();
    for (int r = 1; r <= kZeilen; ++r) {
        TZeile &z = Zeilen[r];
        TPunkte &p = Punkte[Eintrag(r)];
        {
            // Silent for the length of this block, so that setting the controls does not look like
            // a change to whoever listens to them.
            const QSignalBlocker s1(z.zeig), s2(z.groesse), s3(z.hgWeiss);
            z.zeig->setChecked(p.id == 1);
            z.groesse->setCurrentIndex(GroessenIndex(p.SchriftReserv.size));
            z.hgWeiss->setChecked(p.merkgegenwinkel);
        }
        SetzeNamensschrift(z.name, p.SchriftReserv);
        SchreibeEdit(z.name, p.Text);
        // A stored text in the other language's separator is shown and kept in this one.
        p.xStr = ErsetzeFremdenTrenner(p.xStr, TTrennerErsatz::Alle);
        p.yStr = ErsetzeFremdenTrenner(p.yStr, TTrennerErsatz::Alle);
        SchreibeEdit(z.x, p.xStr);
        SchreibeEdit(z.y, p.yStr);
        for (QLineEdit *e : {z.name, z.x, z.y})
            SetzeSchriftfarbe(e, p.Farbe);
        // The same rule as while typing, so a point at PI/2 stays light green.
        FaerbeKoordinate(z.x, KoordinateLesbar(p.xStr, logX));
        FaerbeKoordinate(z.y, KoordinateLesbar(p.yStr, logY));
        // Takes the whole entry, as the pressed buttons follow from its fuell and Ort.
        ZeigeMarkeUndOrt(z, p);
    }
}

// A row's name edit: renames that point and redraws.
void TPunkteDlg::Edit3Change(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    // A sender without a valid row is ignored; this also protects the index into Zeilen.
    if (r < 1 || r > kZeilen)
        return;
    Punkte[Eintrag(r)].Text = Zeilen[r].name->text();
    if (geklickt)
        Neuzeichnen();
}

// Shared by both coordinate edits; `x` selects the edit, the target field and the axis whose
// logarithmic setting applies.
void TPunkteDlg::Koordinatenedit(QObject *Sender, bool x)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    QLineEdit *edit = x ? Zeilen[r].x : Zeilen[r].y;
    // What gets stored is the text this call returns, which can differ from the raw input, for
    // instance in the decimal separator.
    const QString text = NimmKoordinateAn(edit, TTrennerErsatz::Alle, x ? GibLogX() : GibLogY());
    // The conditional below yields a reference, so the assignment goes straight into the chosen
    // field of the entry.
    TPunkte &p = Punkte[Eintrag(r)];
    (x ? p.xStr : p.yStr) = text;
    if (geklickt)
        Neuzeichnen();
}

// A row's x edit: takes the coordinate of that point.
void TPunkteDlg::Edit1Change(QObject *Sender)
{
    Koordinatenedit(Sender, true);
}

// A row's y edit: takes the coordinate of that point.
void TPunkteDlg::Edit2Change(QObject *Sender)
{
    Koordinatenedit(Sender, false);
}

// Shared by the mark buttons of the rows; `fuell` is stored unchecked, so the caller must pass a
// valid mark.
void TPunkteDlg::MarkeClick(QObject *Sender, int fuell)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    Punkte[Eintrag(r)].fuell = fuell;
    if (geklickt)
        Neuzeichnen();
}

// The same pattern for the place of the name beside the point, stored in Ort.
void TPunkteDlg::OrtClick(QObject *Sender, int ort)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    Punkte[Eintrag(r)].Ort = ort;
    if (geklickt)
        Neuzeichnen();
}

// The font size of a row's point name.
void TPunkteDlg::ComboBox2Change(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    // An index that stands for no size gives no value, and the entry keeps its old size.
    if (const std::optional<int> groesse = GroesseVonIndex(Zeilen[r].groesse->currentIndex()))
        Punkte[Eintrag(r)].SchriftReserv.size = *groesse;
    // Redraws whatever `geklickt` says, unlike the text edits.
    Neuzeichnen();
}

// A row's white background behind the point name.
void TPunkteDlg::CheckBox1Click(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    Punkte[Eintrag(r)].merkgegenwinkel = Zeilen[r].hgWeiss->isChecked();
    Neuzeichnen();
}

void TPunkteDlg::zeig1Click(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    // The counterpart of zeigePunk, which checks the button when `id` is 1. Coordinates stay
    // stored while the button is off.
    Punkte[Eintrag(r)].id = Zeilen[r].zeig->isChecked() ? 1 : 0;
    Neuzeichnen();
}

// Lets the user pick the colour of the row's point.
void TPunkteDlg::SpeedButton10Click(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    TPunkte &p = Punkte[Eintrag(r)];
    // Without a colour from the picker the old one stays; the refill and the redraw follow in
    // either case.
    if (const std::optional<TColor> farbe = WaehleObjektfarbe(this, p.Farbe))
        p.Farbe = *farbe;
    // Needed because the row's three edits are written in the point's colour.
    zeigePunk();
    update();
    Neuzeichnen();
}

// Lets the user pick the font of the row's point name.
void TPunkteDlg::SpeedButton101Click(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    TPunkte &p = Punkte[Eintrag(r)];
    // The picker works on the entry itself and returns nothing used here, so the refill below
    // reads the result from Punkte.
    WaehlePunktschrift(this, p);
    if (geklickt) {
        zeigePunk();
        update();
        Neuzeichnen();
    }
}

// Opens the point calculator for the row's point, beside the pressed button.
void TPunkteDlg::SpeedButton124Click(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen || !Punktrech)
        return;
    // Beside the pressed button; a desktop that places windows itself may ignore this.
    if (auto *knopf = qobject_cast<QWidget *>(Sender))
        Punktrech->move(knopf->mapToGlobal(QPoint(22, 0)));
    // Must be set before zeigePunktRech, which fills the calculator for the point `nr`.
    Punktrech->nr = Eintrag(r);
    Punktrech->zeigePunktRech();
    // Switched off before the call below, because that one may run a modal loop and return only
    // after the calculator is closed.
    OKBtn->setEnabled(false);
    ZeigePunktrechner(Punktrech);
}

// Clears the row's point: empty coordinates, its default name, mark and place.
void TPunkteDlg::SpeedButton90Click(QObject *Sender)
{
    const int r = ZeileVon(Sender);
    if (r < 1 || r > kZeilen)
        return;
    const int k = Eintrag(r);
    if (k < 1)
        return;
    SetzePunktZurueck(k);
    // Set here because SetzePunktZurueck leaves it alone.
    Punkte[k].id = 0;
    TZeile &z = Zeilen[r];
    // The row is written directly because the full refill below is skipped while `geklickt` is
    // false.
    SchreibeEdit(z.x, QString());
    SchreibeEdit(z.y, QString());
    SchreibeEdit(z.name, Punkte[k].Text);
    // Button positions count from 0, the stored values from 1: fuell 1 is button 0 and Ort 4 is
    // button 3.
    DrueckeKnopf(z.markengruppe, 0);
    DrueckeKnopf(z.ortgruppe, 3);
    if (geklickt) {
        zeigePunk();
        update();
        Neuzeichnen();
    }
}

// "Reset" below the dialog: clears every point and its traces, back to the first tab.
void TPunkteDlg::SpeedButton100Click(QObject *)
{
    // Both histories go together with the points; otherwise they would still list objects that no
    // longer exist.
    if (Graphik) {
        Graphik->PunktS.clear();
        Graphik->TraceS.clear();
    }
    FuerAllePunkte([](int k) {
        SetzePunktZurueck(k);
        Punkte[k].id = 0;
    });
    {
        // Keeps the tab change from starting its own refill; the one below follows when `geklickt`
        // is set.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex(0);
    }
    if (geklickt) {
        zeigePunk();
        Neuzeichnen();
    }
    FokusZeile(1);
}

// Another page of ten points: shown, the first row focused.
void TPunkteDlg::TabControl1Change(QObject *)
{
    // The refill comes first, so the focus lands on a row that already shows the new page.
    zeigePunk();
    FokusZeile(1);
}

// Enlarges the names on all three pages, not just the visible one. Each size is stepped from its
// own value, so different sizes are not levelled.
void TPunkteDlg::Pfeil_rClick(QObject *)
{
    FuerAllePunkte([](int k) {
        Punkte[k].SchriftReserv.size = GroesserePunktgroesse(Punkte[k].SchriftReserv.size);
    });
    if (geklickt)
        Neuzeichnen();
    // Runs even when the redraw was skipped, so the size boxes match the entries.
    zeigePunk();
}

// The counterpart of Pfeil_rClick, with the same reach and the same order of steps.
void TPunkteDlg::Pfeil_lClick(QObject *)
{
    FuerAllePunkte([](int k) {
        Punkte[k].SchriftReserv.size = KleinerePunktgroesse(Punkte[k].SchriftReserv.size);
    });
    if (geklickt)
        Neuzeichnen();
    zeigePunk();
}

// Switches the point tool on or off.
void TPunkteDlg::SpeedButton5Click(QObject *)
{
    if (!Graphik)
        return;
    // In 3D geometry the graph window's menu item stands in for the tool button, and the check
    // state of SpeedButton5 is not adjusted.
    if (Modul(m3DGeometrie)) {
        TracebuttonClick(GibElement<QObject>(Graphik, QStringLiteral("MenuItem6")));
        return;
    }
    auto *punktknopf = GibElement<QAbstractButton>(Graphik, QStringLiteral("PunktButton"));
    TracebuttonClick(punktknopf);
    // Read after the click has been handled, so this button takes over the state of the graph
    // window's button. If that one is not found, it ends up unchecked.
    SpeedButton5->setChecked(punktknopf && punktknopf->isChecked());
}

// The dialog's transparency.
void TPunkteDlg::TrackBar2Change(QObject *)
{
    // While `geklickt` is false a moved slider changes nothing, and the 255 set in FormCreate
    // stays.
    if (geklickt)
        SetzeTransparenz(this, TrackBar2->value());
}

// Opens the help page of the module.
void TPunkteDlg::BitBtn5Click(QObject *)
{
    // Asks the graph window's own tab set, not the main window's as Modul does. Without a graph
    // window the geometry page is chosen.
    const bool funktionen = Graphik && Graphik->TabSet1 && Graphik->TabSet1->currentIndex() == mFunktionen;
    OeffneDialoghilfe(BitBtn5, funktionen ? QStringLiteral("/fb3.html")
                                          : QStringLiteral("/g") + QStringLiteral("I") + QStringLiteral("b1.html"));
}

void TPunkteDlg::OKBtnClick(QObject *)
{
    close();
}

void TPunkteDlg::FokusZeile(int r)
{
    // `r` is used as an index unchecked and must be 1..10.
    FokussiereAmEnde(Zeilen[r].name);
}

bool TPunkteDlg::FormShortCut(int taste)
{
    const int seite = TabControl1->currentIndex();
    // Turns to a page and focuses a given row. The signal is blocked because TabControl1Change
    // would refill a second time and move the focus to row 1.
    auto blaettere = [this](int neueSeite, int zeile) {
        {
            const QSignalBlocker stumm(TabControl1);
            TabControl1->setCurrentIndex(neueSeite);
        }
        zeigePunk();
        FokusZeile(zeile);
    };
    // The helper gets the page, the page count 3, the rows per page and the focused row, and calls
    // one of two functions: `blaettere` for a row on another page, the second for a row on this
    // one.
    return BehandleBlaettertaste(taste, seite, 3, kZeilen, ZeileVon(focusWidget()), blaettere,
                                 [this](int zeile) { FokusZeile(zeile); });
}

void TPunkteDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const bool funktionen = Modul(mFunktionen);
    // The calculator works on the current function row, so its buttons appear in the functions
    // module only. Checked at each showing, since the module can change in between.
    for (int r = 1; r <= kZeilen; ++r)
        Zeilen[r].rechner->setVisible(funktionen);
    // The point tool works with the graph window's construction tools: shown when there is one.
    SpeedButton5->setVisible(Graphik != nullptr);
    // Points set by clicks or loaded while the dialog was hidden appear through this refill.
    zeigePunk();
}

void TPunkteDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    if (geklickt)
        Rufe(Dienste().Graphik_Statusanzeige);
}

// The services capture nothing and look up PunkteDlg when called, so they may be installed before
// the dialog exists and do nothing once it is gone.
void InstallierePunktdienste()
{
    Dienste().PunkteDlg_zeigePunk = [] {
        if (PunkteDlg)
            PunkteDlg->zeigePunk();
    };
    // Runs the handler of the lower "Reset" directly, so it works even if that button is disabled
    // or hidden.
    Dienste().PunkteDlg_SpeedButton100Click = [] {
        if (PunkteDlg)
            PunkteDlg->SpeedButton100Click(PunkteDlg->SpeedButton100);
    };
}
