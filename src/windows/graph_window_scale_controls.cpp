// The graph window's extent and scale controls: the width and height combos with their inch
// twins, the x and y unit sliders and the four shift arrows around the paint box.
#include "windows/graph_window.h"

#include "axes/axis_records.h"
#include "axes/scale_controls.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"
#include "windows/unit_dialogs.h"
#include "shell/services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QSlider>
#include <QToolButton>

namespace {

// Whether the main window shows "3D Geometrie", whose extents are kept apart.
bool Raumgeometrie()
{
    return Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
}

void SetzeIndex(QComboBox *combo, int index)
{
    if (combo)
        combo->setCurrentIndex(index);
}

// Keeps a length combo, its inch twin and the twins of the fractal panel on one index: the
// one the Sender shows.
void GleicheLaengenAb(QObject *Sender, QComboBox *cm, QComboBox *zoll, QComboBox *cmBild, QComboBox *zollBild)
{
    if (Sender == zoll) {
        SetzeIndex(cm, zoll->currentIndex());
        SetzeIndex(zollBild, zoll->currentIndex());
    } else if (Sender == cm) {
        SetzeIndex(zoll, cm->currentIndex());
        SetzeIndex(zollBild, cm->currentIndex());
    }
    SetzeIndex(cmBild, cm->currentIndex());
}

} // namespace

void TGraphik::RichteAchsenEin()
{
    // The axis records start with their defaults; documents replace them later.
    SetzeAchsenRecordsZurueck(true);

    // The x unit slider; it shares its place with the x decade slider, which a logarithmic
    // x axis shows instead.
    TrackBar2 = new QSlider(Qt::Horizontal, Troupbox1);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setGeometry(TrackBar6->geometry());
    TrackBar2->setRange(EinheitMin, EinheitMax);
    TrackBar2->setValue(1);
    TrackBar1->setRange(EinheitMin, EinheitMax);
    TrackBar1->setValue(1);
    // Decade sizes of logarithmic axes, in cm; 5 until chosen otherwise.
    for (QComboBox *combo : {ComboBox12, ComboBox13}) {
        if (combo->count() == 0) {
            for (const char *text : {"1", "2", "4", "5", "8", "10", "20", "25"})
                combo->addItem(QString::fromLatin1(text));
            combo->setCurrentIndex(3);
        }
    }

    // Combos run their handler when the user picks an item; sliders also when moved from code.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(ComboBox2); });
    connect(ComboBox2a, &QComboBox::activated, this, [this] { ComboBox2Change(ComboBox2a); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(ComboBox1); });
    connect(ComboBox1a, &QComboBox::activated, this, [this] { ComboBox1Change(ComboBox1a); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(TrackBar2); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(TrackBar1); });
    connect(Pfeill, &QToolButton::clicked, this, [this] { PfeillClick(Pfeill); });
    connect(Pfeilr, &QToolButton::clicked, this, [this] { PfeilrClick(Pfeilr); });
    connect(Pfeilo, &QToolButton::clicked, this, [this] { PfeiloClick(Pfeilo); });
    connect(Pfeilu, &QToolButton::clicked, this, [this] { PfeiluClick(Pfeilu); });
    connect(Rechteck1, &QToolButton::clicked, this, [this] { Rechteck1Click(Rechteck1); });
    connect(Rechteck2, &QToolButton::clicked, this, [this] { Rechteck2Click(Rechteck2); });
}

// The width list: sets the drawing's width, redraws and refills the value table.
void TGraphik::ComboBox2Change(QObject *Sender)
{
    GleicheLaengenAb(Sender, ComboBox2, ComboBox2a, ComboBox5, ComboBox7);
    if (SetzeBreite(*this, ComboBox2->currentText().toInt())) {
        GraphikResize();
        // The table shows the x values of the new width.
        Rufe(Dienste().Form2_Wertetabelle);
    }
    MerkeBreite(*this, Raumgeometrie());
}

// The height list: sets the drawing's height and redraws.
void TGraphik::ComboBox1Change(QObject *Sender)
{
    GleicheLaengenAb(Sender, ComboBox1, ComboBox1a, ComboBox6, ComboBox8);
    if (SetzeHoehe(*this, ComboBox1->currentText().toInt())) {
        GraphikResize();
        MerkeHoehe(*this, Raumgeometrie());
    }
}

void TGraphik::ZeigeAchsenlaengen()
{
    // Index i of the combos is i + 3 cm (or half as many inches); other lengths show nothing new.
    const struct
    {
        int laenge;
        QComboBox *cm, *zoll;
    } laengen[] = {{u2 - u1, ComboBox2, ComboBox2a}, {v1 - v2, ComboBox1, ComboBox1a}};
    for (const auto &l : laengen)
        for (QComboBox *combo : {l.cm, l.zoll})
            if (combo && l.laenge >= 3 && l.laenge - 3 < combo->count() && combo->currentIndex() != l.laenge - 3)
                combo->setCurrentIndex(l.laenge - 3);
}

// The x unit slider: sets the scale factor of the x axis, shows it in the unit dialog, redraws.
void TGraphik::TrackBar2Change(QObject *)
{
    if (!einheitxmode)
        return;
    faktor = FaktorDerXPosition(TrackBar2->value());
    if (EinheitXDlg)
        SchreibeXEinheitStill(XEinheitText(TrackBar2->value(), faktor));
    GraphikResize();
}

// The y unit slider: sets the y factor and the unit dialog's text.
void TGraphik::TrackBar1Change(QObject *)
{
    if (!einheitymode)
        return;
    faktory = FaktorDerYPosition(TrackBar1->value());
    // The y dialog's own change handling maps the text back to this position and factor.
    if (EinheitYDlg)
        EinheitYDlg->Edit->setText(YEinheitText(faktory));
    GraphikResize();
}

void TGraphik::ZeigeYEinheitstellung()
{
    int stellung = 0;
    if (!GibYEinheitstellung(faktory, stellung))
        return;
    einheitymode = false;
    TrackBar1->setValue(stellung);
    einheitymode = true;
}

void TGraphik::MerkeAusdehnung(bool breite, bool hoehe)
{
    GraphikResize();
    if (breite)
        MerkeBreite(*this, Raumgeometrie());
    if (hoehe)
        MerkeHoehe(*this, Raumgeometrie());
}

void TGraphik::PfeillClick(QObject *)
{
    VerschiebeAnsicht(*this, TPfeil::Links);
    MerkeAusdehnung(true, false);
}

void TGraphik::PfeilrClick(QObject *)
{
    VerschiebeAnsicht(*this, TPfeil::Rechts);
    MerkeAusdehnung(true, false);
}

void TGraphik::PfeiloClick(QObject *)
{
    VerschiebeAnsicht(*this, TPfeil::Oben);
    MerkeAusdehnung(false, true);
}

void TGraphik::PfeiluClick(QObject *)
{
    VerschiebeAnsicht(*this, TPfeil::Unten);
    MerkeAusdehnung(false, true);
}

// The first frame: redraws the graph.
void TGraphik::Rechteck1Click(QObject *)
{
    GraphikResize();
}

// The second frame: a click on it does nothing.
void TGraphik::Rechteck2Click(QObject *) {}
