/*
 * Turns the inherited angle dialog into the arc dialog by rearranging, hiding and relabelling its
 * controls and adding two buttons that measure the radius from an end point. A measured radius is
 * written to the radius edit and then goes through that edit's change handler, as a typed one
 * would. The global pointer is shared state: the constructor sets it, the destructor clears it,
 * and the reset service looks it up. Creation takes two steps, the constructor and then
 * FormCreate.
 */
#include "geometry2d/arc_dialog.h"

#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/polygon_records.h"
#include "platform/core/number_text.h"
#include "shell/control_texts.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/text_table.h"

#include <QComboBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

// Null while no arc dialog exists, so users must test it.
TKreisbogenDlg *KreisbogenDlg = nullptr;

TKreisbogenDlg::TKreisbogenDlg(QWidget *parent) : TWinkelDlg(parent, -1, "KreisbogenDlg")
{
    KreisbogenDlg = this;
    setWindowTitle(QStringLiteral("Kreissektoren und Kreisbögen"));
    pfeilEcken = 3;
    GroupBox1->setTitle(QStringLiteral(" Kreisbogen erstellen "));
    Label22->setText(QStringLiteral("1.   Mittelpunkt"));
    // The centre's show toggle has its own name here.
    Zeilen[1].Zeigen->setObjectName(QStringLiteral("SpeedButton128"));
    // The radius comes from its edit or from one of the end points, whose buttons take a row
    // below it.
    const int r = EditRadius->y();
    // Makes room for one row of 28 pixels. The margin of 10 leaves widgets level with the radius
    // edit in place. This must run before the two buttons below are created: at r + 28 they would
    // be caught too and land at r + 56.
    for (QObject *o : GroupBox1->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && w->y() > r + 10)
            w->move(w->x(), w->y() + 28);
    // The box grows by the same 28 pixels, and the box beneath it moves down by as much, so both
    // numbers must change together.
    GroupBox1->resize(GroupBox1->width(), GroupBox1->height() + 28);
    GroupBox2->move(GroupBox2->x(), GroupBox2->y() + 28);
    EditRadius->move(130, r);
    SpeedButton129 = NeuesElement<QToolButton>(GroupBox1, "SpeedButton129", QRect(6, r + 28, 206, 24),
                                               QStringLiteral("Radius von Punkt 1. Schenkel"));
    SpeedButton143 = NeuesElement<QToolButton>(GroupBox1, "SpeedButton143", QRect(216, r + 28, 206, 24),
                                               QStringLiteral("Radius von Punkt 2. Schenkel"));
    connect(SpeedButton129, &QToolButton::clicked, this, [this] { SpeedButton129Click(); });
    connect(SpeedButton143, &QToolButton::clicked, this, [this] { SpeedButton143Click(); });
    GroupBox4->setTitle(QStringLiteral(" Kreisbogen"));
    // The arrows follow the one stroke button the arc offers.
    BLinks1->move(Zeilen[1].Striche[1]->pos());
    Brechts1->move(Zeilen[1].Striche[2]->x() + 2, Zeilen[1].Striche[2]->y());
    // The rays are the radii: style, colour and the two toggles only.
    GroupBox2->resize(GroupBox2->width(), 50);
    SpeedButton130->move(140, 20);
    SpeedButton131->move(164, 20);
    GroupBox3->move(GroupBox3->x(), GroupBox4->geometry().bottom() + 6);
    SpeedButton142->setText(QStringLiteral("Restbogen"));
    // Automatic radius, ray lengths and names, the strokes "||" and "|||" and the second arc
    // have no place in this window.
    for (QWidget *w : std::initializer_list<QWidget *>{RadioAuto, RadioRadius, RadioButton11, RadioButton12, Label35,
                                                       Label37, Zeilen[1].Seite, Zeilen[3].Seite, EditLaenge1,
                                                       EditLaenge2, Zeilen[1].Striche[1], Zeilen[1].Striche[2],
                                                       GroupBox6})
        Versteckt.push_back(w);
    // Runs over the whole member list, so entries that were in it before this constructor are
    // hidden as well.
    for (QWidget *w : Versteckt)
        w->hide();
    SetzeUntereLeiste(360);
    // The routine captures nothing and works on the widget it is given; beschriften is virtual, so
    // the override below runs.
    SetzeLabelRoutine(QStringLiteral("TKreisbogenDlg.beschriften"), [](QWidget *w) {
        if (auto *d = qobject_cast<TVieleckDlg *>(w))
            d->beschriften();
    });
}

TKreisbogenDlg::~TKreisbogenDlg()
{
    // A dialog created later has taken over the pointer; destroying the older one must not clear
    // it.
    if (KreisbogenDlg == this)
        KreisbogenDlg = nullptr;
}

void TKreisbogenDlg::LoescheKreisbogen(int i)
{
    // An index outside 0 to 49 is ignored.
    if (i >= 0 && i <= 49)
        SetzeKreisbogenZurueck(Vielecke[i]);
}

void TKreisbogenDlg::loesche(int i)
{
    // Tested before the edits are emptied, so a bad index leaves the display untouched too.
    if (i < 0 || i > 49)
        return;
    for (QLineEdit *e : {EditWinkel1, EditWinkel, EditBog, EditBog1})
        SchreibeEdit(e, QString());
    LoescheKreisbogen(i);
}

void TKreisbogenDlg::SetzeRadius(TVieleck &r, double wert)
{
    // The radii end on the arc.
    r.radius = wert;
    // Both lengths must stay equal to the radius, so a new radius is written to all three fields
    // together.
    r.Punkt[12].laengeP = r.Punkt[11].laengeP = wert;
}

// k is the row of the end point, 2 or 3; row 1 holds the centre.
void TKreisbogenDlg::RadiusVonPunkt(int k)
{
    const std::optional<double> mx = LiesZahl(Zeilen[1].X->text()), my = LiesZahl(Zeilen[1].Y->text()),
                                px = LiesZahl(Zeilen[k].X->text()), py = LiesZahl(Zeilen[k].Y->text());
    // One unreadable coordinate is enough to keep the old radius.
    if (!mx || !my || !px || !py)
        return;
    // Centre (1|2) and point (4|6) give hypot(3, 4) = 5. Coinciding points give 0, which is
    // written as well.
    SchreibeEdit(EditRadius, FloatToTextGeneral(std::hypot(*px - *mx, *py - *my), 8, 5));
    EditRadiusChange();
}

// Takes the radius from the centre's distance to the second point.
void TKreisbogenDlg::SpeedButton129Click()
{
    RadiusVonPunkt(2);
}

// Takes the radius from the centre's distance to the third point.
void TKreisbogenDlg::SpeedButton143Click()
{
    RadiusVonPunkt(3);
}

int TKreisbogenDlg::Reitereintrag() const
{
    return 711; // "Bogen"
}

int TKreisbogenDlg::Hinweiseintrag() const
{
    return 716; // "Kreisbogen"
}

QString TKreisbogenDlg::Hilfeseite() const
{
    return QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("z.html");
}

const char *TKreisbogenDlg::Werkzeug() const
{
    return "KreisbogButton";
}

void TKreisbogenDlg::beschriften()
{
    // Comes first, so that the arc's wording below replaces whatever the base writes to the same
    // controls.
    TWinkelDlg::beschriften();
    GroupBox1->setTitle(QLatin1Char(' ') + Sprachtext(715) + QLatin1Char(' '));
    SetzeHinweisText(Zeilen[1].Zeigen, GibHinweisText(Zeilen[1].WinkelZeigen));
    SetzeHinweisText(Speedbutton100, Sprachtext(679) + QLatin1Char('|') + Sprachtext(358));
    SetzeHinweisText(SpeedButton1, Sprachtext(396) + QLatin1Char('|') + Sprachtext(147));
    SetzeHinweisText(SpeedButton17, Sprachtext(396) + QLatin1Char('|') + Sprachtext(357));
    for (QAbstractButton *k : {static_cast<QAbstractButton *>(SpeedButton8), static_cast<QAbstractButton *>(SpeedButton3),
                               static_cast<QAbstractButton *>(SpeedButton2)})
        SetzeHinweisText(k, Sprachtext(396) + QLatin1Char('|') + Sprachtext(650));
    SpeedButton129->setText(Sprachtext(1247));
    SpeedButton143->setText(Sprachtext(1248));
    SpeedButton142->setText(Sprachtext(1670));
    SpeedButton1->setText(Sprachtext(257));
    Label22->setText(QStringLiteral("1.   ") + Sprachtext(396));
    GroupBox4->setTitle(QLatin1Char(' ') + Sprachtext(716));
    GroupBox6->setTitle(QLatin1Char(' ') + Sprachtext(716) + QStringLiteral(" 2 "));
    GroupBox3->setTitle(QLatin1Char(' ') + Sprachtext(51) + QLatin1Char(' '));
    zeige(tsIndex);
}

QWidget *ErzeugeKreisbogenDlg()
{
    auto *dlg = new TKreisbogenDlg; // sets KreisbogenDlg
    // Called on the finished object, so virtual calls made from it reach the arc's overrides. The
    // dialog has no parent here; its lifetime is up to the caller.
    dlg->FormCreate(dlg);
    return dlg;
}

void InstalliereKreisbogendienste()
{
    // The lambda reads the global at each call, so the service can be installed before a dialog
    // exists and finds its successor after one is destroyed.
    InstalliereFamiliendienste([]() -> TVieleckDlg * { return KreisbogenDlg; }, nullptr,
                               &TDienste::KreisbogenDlg_SpeedButton100Click, [] {
                                   // LoescheKreisbogen is static and can therefore be handed over
                                   // as the reset for a single record.
                                   TVieleckDlg::SetzeDatenZurueck(-1, TKreisbogenDlg::LoescheKreisbogen,
                                                                  TVieleckDlg::TGesamtreset::Gezeichnet, false);
                               });
}
