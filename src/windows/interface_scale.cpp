#include "windows/interface_scale.h"

#include "platform/glyphs.h"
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
        g.verkleinern1 = true;
    }
    g.resizeoff = resizeoff;
    // 10
    if (!maximiert)
        f.AlignForm();
    g.GraphikResize(&g);
}

void Vergroessere(bool gross)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect arbeit = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    Vergroessere(gross, arbeit, GibBildschirmDPI());
}

// ---- presentation --------------------------------------------------------------------------------

namespace {

// The strip's buttons at its right end: "Präsentation beenden" for a window with a frame, the
// three frame buttons (minimise, back to the docked layout, close) for a frameless one. Under
// Wine the window keeps its frame, so the three buttons stand in whenever it is maximised.
void PlatziereLeistenknoepfe(TGraphik &g)
{
    QFrame *leiste = g.CoolBar2;
    if (!leiste)
        return;
    leiste->setGeometry(0, 0, g.width(), leiste->height());
    const bool randlos = WineModus ? g.isMaximized()
                                   : bool(g.windowFlags() & Qt::FramelessWindowHint);
    auto *ende = leiste->findChild<QToolButton *>(QStringLiteral("SpeedButton5"));
    auto *maxi = leiste->findChild<QToolButton *>(QStringLiteral("MaxiB"));
    int rechts = leiste->width() - 1;
    for (QToolButton *knopf : {g.ExitB, maxi, g.MiniB}) {
        if (!knopf)
            continue;
        rechts -= knopf->width();
        knopf->move(rechts, knopf->y());
        knopf->setVisible(randlos);
    }
    if (ende) {
        ende->setText(Sprachtext(260)); // "Präsentation beenden" in the current language
        ende->adjustSize();
        ende->move(leiste->width() - ende->width() - 1, ende->y());
        ende->setVisible(!randlos);
        ende->raise();
    }
}

// Keeps the strip as wide as the window while the presentation lasts.
class TLeistenbreite : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Resize && Praesentationsmodus && ziel == Graphik)
            PlatziereLeistenknoepfe(*Graphik);
        return false;
    }
};

// The presentation's own buttons in the strip `CoolBar2`, made once: "Präsentation beenden"
// and `MaxiB` ("(F11)") both lead back to the docked layout.
void ErzeugeLeistenknoepfe(TGraphik &g)
{
    QWidget *leiste = g.CoolBar2 ? static_cast<QWidget *>(g.CoolBar2) : &g;
    if (leiste->findChild<QToolButton *>(QStringLiteral("SpeedButton5")))
        return;
    auto *ende = new QToolButton(leiste);
    ende->setObjectName(QStringLiteral("SpeedButton5"));
    ende->move(0, 2);
    ende->hide();
    QObject::connect(ende, &QToolButton::clicked, &g, [] { BeendePraesentation(); });
    auto *maxi = new QToolButton(leiste);
    maxi->setObjectName(QStringLiteral("MaxiB"));
    SetzeGlyphe(maxi, QStringLiteral("window_restore"));
    maxi->setToolTip(QStringLiteral("(F11)"));
    maxi->setGeometry(0, 2, g.ExitB ? g.ExitB->width() : 24, 23);
    maxi->hide();
    QObject::connect(maxi, &QToolButton::clicked, &g, [] { BeendePraesentation(); });
    g.installEventFilter(new TLeistenbreite(&g));
}

// The toolbar rows and the left strip stand below the strip `CoolBar2` and right of the module
// tabs during a presentation. They move by an offset and back by the same offset, so that
// leaving the presentation puts them where they were.
constexpr char kVersatz[] = "schulmathePraesentationsversatz";

void VerschiebeLeisten(TGraphik &g, bool an)
{
    const QPoint bisher = g.property(kVersatz).toPoint();
    QPoint versatz;
    if (an) {
        const int dockOben = g.Troupbox1->y() - bisher.y();
        const int oben = int(Round(g.CoolBar2->height() / 27.0L * 35));
        versatz = QPoint(g.TabSet1->width(), oben - dockOben);
    }
    const QPoint schritt = versatz - bisher;
    if (schritt.isNull())
        return;
    for (QWidget *w : {static_cast<QWidget *>(g.Troupbox1), static_cast<QWidget *>(g.Troupbox2),
                       static_cast<QWidget *>(g.TroupBox2_2),
                       static_cast<QWidget *>(g.Troupbox2_3D),
                       static_cast<QWidget *>(g.TabControl3Gra),
                       static_cast<QWidget *>(g.PageControl1_2),
                       static_cast<QWidget *>(g.TabControlGeoGr),
                       static_cast<QWidget *>(g.PageControlStochGra),
                       static_cast<QWidget *>(g.PageControl1), static_cast<QWidget *>(g.PanelG8),
                       static_cast<QWidget *>(g.troupbox6), static_cast<QWidget *>(g.Troupbox7),
                       static_cast<QWidget *>(g.TabLinks)})
        if (w)
            w->move(w->pos() + schritt);
    g.setProperty(kVersatz, versatz);
}

void ZeigePraesentationslayout(bool an)
{
    TGraphik &g = *Graphik;
    Praesentationsmodus = an;
    ErzeugeLeistenknoepfe(g);
    if (g.CoolBar2) {
        VerschiebeLeisten(g, an);
        g.CoolBar2->setVisible(an);
        if (an) {
            PlatziereLeistenknoepfe(g);
            g.CoolBar2->raise();
        }
    }
    const int tabsOben = an && g.CoolBar2 ? g.CoolBar2->height() : 0;
    g.TabSet1->setGeometry(0, tabsOben, g.TabSet1->width(),
                           std::max(g.StatusBar1->y() - tabsOben, 1));
    g.TabSet1->setVisible(an);
}

} // namespace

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

void StartePraesentation(bool randlos)
{
    if (!Graphik || !Form1)
        return;
    TGraphik &g = *Graphik;
    Rufe(Dienste().stopptimer3);
    g.resizeoff = true;
    g.resetmode3D2 = true;
    g.windows7scharf = false;
    g.hide();
    if (randlos && !WineModus)
        g.setWindowFlag(Qt::FramelessWindowHint, true);
    Form1->wertetab = false;
    ZeigePraesentationslayout(true);
    g.showMaximized();
    Form1->hide();
    g.resizeoff = false;
    g.windows7scharf = true;
    g.resetmode3D2 = false;
    ZeigePraesentationslayout(true);
    g.GraphikResize(&g);
    g.fertiggewechselt = true;
}

void BeendePraesentation()
{
    if (!Graphik || !Form1)
        return;
    TGraphik &g = *Graphik;
    Rufe(Dienste().stopptimer3);
    g.resizeoff = true;
    g.resetmode3D2 = true;
    g.windows7scharf = false;
    g.windowstatewsnormal = true;
    ZeigePraesentationslayout(false);
    Form1->show();
    if (g.windowFlags() & Qt::FramelessWindowHint)
        g.setWindowFlag(Qt::FramelessWindowHint, false);
    g.showNormal();
    if (g.verkleinern1) {
        g.resize(g.weitegrafik, Form1->height());
        g.verkleinern1 = false;
    }
    g.resizeoff = false;
    Form1->AlignForm();
    g.GraphikResize(&g);
    g.windows7scharf = true;
    g.resetmode3D2 = false;
    g.fertiggewechselt = true;
}

void StarteVollbild(QObject *Sender)
{
    const bool randlos = Form1 && Sender
                         && Sender == Form1->findChild<QObject *>(QStringLiteral("SpeedButton5"));
    StartePraesentation(randlos);
}

void BeendeVollbild(QObject *)
{
    BeendePraesentation();
}

void PraesentationDurchRahmen()
{
    if (!Graphik || !Form1)
        return;
    ZeigePraesentationslayout(true);
    Form1->hide();
}

void AndockenDurchRahmen()
{
    if (!Graphik || !Form1)
        return;
    TGraphik &g = *Graphik;
    ZeigePraesentationslayout(false);
    Form1->show();
    if (g.verkleinern1) {
        g.resize(g.weitegrafik, Form1->height());
        g.verkleinern1 = false;
    }
}
