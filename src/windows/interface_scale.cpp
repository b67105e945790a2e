#include "windows/interface_scale.h"

#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/window_placement.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace {

// The factor of the 125 % interface.
constexpr int kMal = 124;
constexpr int kDurch = 100;

int Hoch(int wert)
{
    return int(Round((long double)wert * kMal / kDurch));
}

int Runter(int wert)
{
    return int(Round((long double)wert * kDurch / kMal));
}

// Back to 100 %: the value from before the enlargement when the enlarged value is untouched,
// else the enlarged value scaled down.
int Zurueck(int jetzt, const QVariant &vorher)
{
    if (vorher.isValid() && Hoch(vorher.toInt()) == jetzt)
        return vorher.toInt();
    return Runter(jetzt);
}

QRect SkaliereRechteck(QWidget *w, const char *merkname, const QRect &r, bool gross)
{
    if (gross) {
        w->setProperty(merkname, r);
        return QRect(Hoch(r.x()), Hoch(r.y()), Hoch(r.width()), Hoch(r.height()));
    }
    const QRect vorher = w->property(merkname).toRect();
    const bool hatVorher = w->property(merkname).isValid();
    const auto teil = [&](int jetzt, int alt) { return Zurueck(jetzt, hatVorher ? QVariant(alt) : QVariant()); };
    return QRect(teil(r.x(), vorher.x()), teil(r.y(), vorher.y()), teil(r.width(), vorher.width()),
                 teil(r.height(), vorher.height()));
}

void SkaliereSchrift(QWidget *w, bool gross)
{
    QFont schrift = w->font();
    const int punkte = schrift.pixelSize() > 0 ? schrift.pixelSize() : schrift.pointSize();
    if (punkte <= 0)
        return;
    int neu;
    if (gross) {
        w->setProperty("schriftVor125", punkte);
        neu = Hoch(punkte);
    } else {
        neu = Zurueck(punkte, w->property("schriftVor125"));
    }
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(neu, 1));
    else
        schrift.setPointSize(std::max(neu, 1));
    w->setFont(schrift);
}

bool IstMaximiert()
{
    return Graphik && Graphik->isMaximized();
}

} // namespace

int SkaliereLaenge(int wert, bool gross)
{
    return gross ? Hoch(wert) : wert;
}

int BerechneGrafikbreiteGross(int breite, int arbeitsbreite, int dpi, int troupbox1Breite,
                              const QRect &hauptfenster)
{
    if (arbeitsbreite < 1370)
        breite = 844;
    if (arbeitsbreite < 1302)
        breite = 756;
    if (dpi > 105)
        breite = int(Round(std::min<long double>(
            arbeitsbreite - (hauptfenster.left() + hauptfenster.width() + 10),
            troupbox1Breite / 290.0L * 707.0L)));
    return breite;
}

QPoint BerechneSkalierungsplatz(const QRect &a, bool gross, int fensterhoehe)
{
    QPoint ecke(a.left() + 2, a.top() + 2);
    if (!gross && a.width() > 1052)
        ecke = QPoint(a.left() + 20, a.top() + (a.height() > 801 ? 50 : 20));
    if (a.height() - 20 < fensterhoehe)
        ecke.setY(a.top() + 1);
    return ecke;
}

void SkaliereFenster(QWidget *fenster, bool gross, bool mitGroesse)
{
    if (!fenster)
        return;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->isWindow())
            continue;
        w->setGeometry(SkaliereRechteck(w, "platzVor125", w->geometry(), gross));
        if (w->testAttribute(Qt::WA_SetFont))
            SkaliereSchrift(w, gross);
    }
    SkaliereSchrift(fenster, gross);
    if (mitGroesse) {
        const QRect neu = SkaliereRechteck(fenster, "groesseVor125", QRect(QPoint(), fenster->size()), gross);
        fenster->resize(neu.size());
    }
}

void Vergroessere(bool gross, const QRect &arbeitsflaeche, int dpi)
{
    if (!Graphik || !Form1 || Graphik->gross == gross)
        return;
    TGraphik &g = *Graphik;
    TForm1 &f = *Form1;
    // 1
    g.gross = gross;
    for (QAction *punkt : {f.Anzeige1})
        if (punkt)
            punkt->setChecked(gross);
    if (g.GroesserButton2)
        g.GroesserButton2->setText(gross ? QStringLiteral("125%") : QStringLiteral("100%"));
    // 2: the docked width; going back gives the width from before exactly.
    if (gross) {
        g.setProperty("weitegrafikVor125", g.weitegrafik);
        g.weitegrafik = Hoch(g.weitegrafik);
    } else {
        g.weitegrafik = Zurueck(g.weitegrafik, g.property("weitegrafikVor125"));
    }
    // 3: the main window, scaled and placed in the work area.
    const bool resizeoff = g.resizeoff;
    g.resizeoff = true;
    f.vergroesserbar = true;
    SkaliereFenster(&f, gross, true);
    if (KannFensterPlatzieren())
        f.move(BerechneSkalierungsplatz(arbeitsflaeche, gross, f.frameGeometry().height()));
    f.vergroesserbar = false;
    // 4: the graph window.
    const bool maximiert = IstMaximiert();
    SkaliereFenster(&g, gross, false);
    if (!maximiert) {
        int breite = g.weitegrafik;
        if (gross)
            breite = BerechneGrafikbreiteGross(breite, arbeitsflaeche.width(), dpi,
                                               g.Troupbox1 ? g.Troupbox1->width() : 290,
                                               f.frameGeometry());
        g.resize(breite, f.height());
    } else {
        PassePraesentationAnSkalierungAn(gross);
        g.verkleinern1 = true;
    }
    g.resizeoff = resizeoff;
    // 10
    if (!maximiert)
        f.AlignForm();
    g.GraphikResize(&g);
    // 11: the formula help, the symbol keypad and the fractals' third-parameter window take the
    // new scale; a shown one opens again at the control it belongs to.
    struct
    {
        const char *name;
        std::function<void(QWidget *)> platziere;
    } const schwebend[] = {
        {"Formel_Dlg", [&g](QWidget *dlg) {
             if (!g.SpeedButton38)
                 return;
             dlg->move(GibFormelDlgPlatz(g));
             g.SpeedButton38->setChecked(true);
         }},
        {"Sonderz_Dlg", [&g](QWidget *dlg) {
             if (!g.Edit3)
                 return;
             dlg->move(GibSonderzDlgPlatz(g));
             if (g.SpeedButton40)
                 g.SpeedButton40->setChecked(true);
         }},
        {"LjapDlg", nullptr},
    };
    for (const auto &s : schwebend) {
        QWidget *dlg = GibFormular(QLatin1String(s.name));
        if (!dlg)
            continue;
        const bool sichtbar = dlg->isVisible();
        dlg->hide();
        SkaliereFenster(dlg, gross, true);
        if (!sichtbar)
            continue;
        if (!s.platziere) {
            dlg->show();
            PlatziereLjapDlg(Praesentationsmodus);
            continue;
        }
        s.platziere(dlg);
        SetzeTransparenz(dlg, WirksameDeckkraft(Einstellungen));
        dlg->show();
    }
}

void Vergroessere(bool gross)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect arbeit = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    Vergroessere(gross, arbeit, GibBildschirmDPI());
}

void VerbindeSkalierungsknoepfe(TGraphik &g)
{
    for (QToolButton *knopf : {g.GroesserButton, g.GroesserButton2}) {
        if (!knopf)
            continue;
        knopf->setCheckable(true);
        QObject::connect(knopf, &QToolButton::clicked, &g, [knopf] {
            if (!Form1 || !Form1->GroesserButton)
                return;
            Form1->GroesserButton->setChecked(knopf->isChecked());
            Form1->GroesserButtonClick(knopf);
        });
    }
}
