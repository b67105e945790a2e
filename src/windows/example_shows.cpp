#include "windows/example_shows.h"
#include "axes/scale_controls.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "platform/pending_messages.h"
#include "functions/function_rows.h"
#include "platform/rot3d.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

bool IstUnten(QWidget *fenster, const char *name)
{
    auto *knopf = GibElement<QAbstractButton>(fenster, name);
    return knopf && knopf->isChecked();
}

int Seitenindex(QWidget *fenster, const char *name)
{
    QWidget *w = GibElement<QWidget>(fenster, name);
    if (auto *tabs = qobject_cast<QTabBar *>(w))
        return std::max(tabs->currentIndex(), 0);
    if (auto *seiten = qobject_cast<QTabWidget *>(w))
        return std::max(seiten->currentIndex(), 0);
    if (w)
        if (auto *tabs = w->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            return std::max(tabs->currentIndex(), 0);
    return 0;
}

} // namespace

void SetzeRaumbeispielflaeche(TGraphik &g, QObject *Sender)
{
    g.Rot3D1->Clear();
    if (g.ComboBox1->currentIndex() == 6 && g.ComboBox2->currentIndex() == 10)
        return;
    g.Rot3D1->hide();
    g.Rot3D1->Clear();
    g.u1 = -6;
    g.u2 = 7;
    g.v1 = 5;
    g.v2 = -4;
    for (QComboBox *breite : {g.ComboBox2, g.ComboBox2a}) {
        const QSignalBlocker stumm(breite);
        breite->setCurrentIndex(10);
    }
    for (QComboBox *hoehe : {g.ComboBox1, g.ComboBox1a}) {
        const QSignalBlocker stumm(hoehe);
        hoehe->setCurrentIndex(6);
    }
    // The module's extents from now on, as the size boxes would keep them: a later module
    // switch (a language switch selects the module again) takes them back, not older ones.
    const bool raum3D = Form1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
    MerkeBreite(g, raum3D);
    MerkeHoehe(g, raum3D);
    g.GraphikResize(Sender);
}

namespace {

// Animator on exactly when the rotation button "Rotieren" is down.
void SetzeAnimatorNachRotation(TGraphik &g)
{
    if (!g.Animator)
        return;
    if (IstUnten(&g, "Rot3DB2"))
        g.Animator->start();
    else
        g.Animator->stop();
}

// The three arrow panels: name, parent panel, buttons (name, glyph).
struct TShowknopf
{
    QToolButton *TGraphik::*feld;
    const char *name;
    Qt::ArrowType pfeil;
    const char *text;
};

} // namespace

TBeispielshows &Beispielshows()
{
    static TBeispielshows shows;
    return shows;
}

int GibNaechstesBeispiel(int nummer, int richtung, int anzahl)
{
    int n = (nummer + richtung) % anzahl; // truncating, sign of the dividend
    if (n < 0)
        n += anzahl + 1;
    if (n == 0)
        n = anzahl;
    return n;
}

int GibNaechstesRaumbeispiel(int nummer, int richtung)
{
    int n = (nummer + richtung) % 52;
    if (n <= 0)
        n += 52;
    return n;
}

int GibStochastikStart(int modul)
{
    return modul == mDaten ? 26 : 1;
}

int GibGeometrieStart(int modul)
{
    return modul == m3DGeometrie ? 16 : 1;
}

int GibFunktionenStart(int art)
{
    // kp (kind 2) starts with the polar curves like kb; kps (kind 3) with the parametric ones.
    constexpr int start[] = {1, 53, 53, 67, 96, 118};
    return art >= 0 && art < 6 ? start[art] : 1;
}

int GibRaumbeispielseite(int nummer)
{
    return nummer <= 12 ? 0 : nummer <= 28 ? 1 : nummer <= 40 ? 2 : 3;
}

int GibRaumStart(int seite)
{
    constexpr int start[] = {0, 12, 28, 40};
    return seite >= 0 && seite < 4 ? start[seite] : 0;
}

void TGraphik::ErzeugeBeispielshows()
{
    // The panels lie in the left strip's box " Beispielshow " below its size button; the
    // module switch shows the one of the module group.
    QWidget *box = GroupBox12 ? static_cast<QWidget *>(GroupBox12) : this;
    const struct
    {
        QFrame *TGraphik::*feld;
        const char *name;
        std::initializer_list<TShowknopf> knoepfe;
    } panels[] = {
        {&TGraphik::PanelSpeed1, "PanelSpeed1",
         {{&TGraphik::Speedvor, "Speedvor", Qt::LeftArrow, nullptr},
          {&TGraphik::Speedzurueck, "Speedzurueck", Qt::RightArrow, nullptr}}},
        {&TGraphik::PanelSpeed3, "PanelSpeed3",
         {{&TGraphik::Speed3vor, "Speed3vor", Qt::LeftArrow, nullptr},
          {&TGraphik::Speed3zurueck, "Speed3zurueck", Qt::RightArrow, nullptr}}},
        {&TGraphik::PanelSpeed2, "PanelSpeed2",
         {{&TGraphik::Speed2vor, "Speed2vor", Qt::LeftArrow, nullptr},
          {&TGraphik::Speed2Stop, "Speed2Stop", Qt::NoArrow, "■"},
          {&TGraphik::Speed2zurueck, "Speed2zurueck", Qt::RightArrow, nullptr}}},
    };
    for (const auto &p : panels) {
        auto *panel = NeuesElement<QFrame>(box, QLatin1String(p.name), QRect(2, 42, 54, 24));
        panel->hide();
        this->*p.feld = panel;
        const int breite = 54 / int(p.knoepfe.size());
        int x = 0;
        for (const TShowknopf &k : p.knoepfe) {
            auto *knopf = NeuesElement<QToolButton>(panel, QLatin1String(k.name), QRect(x, 0, breite, 24));
            if (k.text)
                knopf->setText(QString::fromUtf8(k.text));
            else
                knopf->setArrowType(k.pfeil);
            x += breite;
            this->*k.feld = knopf;
        }
    }
    SetzeGlyphe(Speed2Stop, QStringLiteral("stop"));
    // A step is taken when the mouse is released over a button: the click.
    connect(Speedvor, &QToolButton::clicked, this, [this] { SpeedvorClick(Speedvor); });
    connect(Speedzurueck, &QToolButton::clicked, this, [this] { SpeedvorClick(Speedzurueck); });
    connect(Speed3vor, &QToolButton::clicked, this, [this] { Speed3vorClick(Speed3vor); });
    connect(Speed3zurueck, &QToolButton::clicked, this,
            [this] { Speed3vorClick(Speed3zurueck); });
    connect(Speed2vor, &QToolButton::clicked, this, [this] { Speed2vorClick(Speed2vor); });
    connect(Speed2zurueck, &QToolButton::clicked, this,
            [this] { Speed2vorClick(Speed2zurueck); });
    MeldeStoppknopf(Speed2Stop);
    connect(Speed2Stop, &QToolButton::clicked, this, [this] { SpeedStopClick(Speed2Stop); });
}

void TGraphik::SpeedvorClick(QObject *Sender)
{
    if (!Form1)
        return;
    const int modul = Form1->TabSet1->currentIndex();
    const int richtung = Sender == Speedvor ? -1 : 1;
    const bool stochastik = modul == mStochastik || modul == mDaten;
    int TGraphik::*merker = stochastik ? &TGraphik::merktags : &TGraphik::merktagg;
    int n = GibNaechstesBeispiel(this->*merker, richtung, stochastik ? 56 : 32);
    if (!Form1->AntwortJa)
        n = stochastik ? GibStochastikStart(modul) : GibGeometrieStart(modul);
    const TBeispiellader lader = stochastik ? Beispielshows().StochastikDaten.at(n)
                                            : Beispielshows().Geometrie.at(n);
    Rufe(lader, Sender);
    // The number moves only when the example was accepted: a declined question leaves the
    // show where it was.
    if (Form1->AntwortJa)
        this->*merker = n;
}

// The example arrows: show the next or previous function or space example.
void TGraphik::Speed3vorClick(QObject *Sender)
{
    if (!Form1)
        return;
    const int modul = Form1->TabSet1->currentIndex();
    if (Sender != Speed3vor && Sender != Speed3zurueck)
        return;
    const int richtung = Sender == Speed3vor ? -1 : 1;

    if (modul == mFunktionen) {
        int n = GibNaechstesBeispiel(merktagx, richtung, 142);
        if (!Form1->AntwortJa)
            n = GibFunktionenStart(GibFunktionsart(Funktionsnummer));
        Rufe(Beispielshows().Funktionen.at(n), Sender);
        if (Form1->AntwortJa)
            merktagx = n;
        return;
    }
    if (modul != mRaummodul)
        return;

    if (Animator)
        Animator->stop();
    if (!Form1->AntwortJa) {
        merktagRot = GibRaumStart(Seitenindex(Form1, "PageControl1"));
        Form1->Meldung();
        SetzeAnimatorNachRotation(*this);
        if (!Form1->AntwortJa)
            return;
    }
    merktagRot = GibNaechstesRaumbeispiel(merktagRot, richtung);
    SetzeRaumbeispielflaeche(*this, Sender);
    if (TabSet1 && TabSet1->currentIndex() != mRaummodul)
        Rot3D1->show();
    if (Animator)
        Animator->stop();
    Rot3D1->hide();
    Form1->beispiel3dmode = true;
    Rufe(Beispielshows().Raummodul.at(merktagRot));
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    Rufe(Dienste().Graphik_TrackbarV2Change);
    Form1->beispiel3dmode = false;
    Rufe(Dienste().ZeichneRaummodul);
    SetzeAnimatorNachRotation(*this);
    Rot3D1->show();
    Rufe(Dienste().FarbRot_uebertrageForm1);
    // The caption box and the floating slider and colour windows follow the preset's page.
    Rufe(Dienste().ZeigeRaumseite, GibRaumbeispielseite(merktagRot));
}

// The fractal example arrows: show the next or previous fractal example.
void TGraphik::Speed2vorClick(QObject *Sender)
{
    if (!Form1)
        return;
    Form1->stop = true;
    Speed2zurueck->setEnabled(false);
    Speed2vor->setEnabled(false);
    if (!merktipps2) {
        tipps(2);
        merktipps2 = true;
    } else if (!merktipps3) {
        tipps(3);
        merktipps3 = true;
    } else {
        tipps(4);
    }
    Form1->stop = true;
    const int n = GibNaechstesBeispiel(merktagf, Sender == Speed2vor ? -1 : 1, 54);
    Form1->stop = true;
    Rufe(Beispielshows().Fraktale.at(n), Sender);
    // As in the other shows, a declined example leaves the number where it was.
    if (Form1->AntwortJa)
        merktagf = n;
    // A drawing the example asked for enables the arrows at its end, drawn whole or stopped.
    if (!Beispielshows().Fraktale.at(n) || !Dienste().FraktalzeichnungLaeuft || !Dienste().FraktalzeichnungLaeuft()) {
        Speed2zurueck->setEnabled(true);
        Speed2vor->setEnabled(true);
    }
}

// The stop marks the picture it stopped as out of date (a complete one stays current).
void TGraphik::SpeedStopClick(QObject *)
{
    if (Form1)
        Form1->stop = true;
    Rufe(Dienste().StoppeFraktalzeichnung);
}
