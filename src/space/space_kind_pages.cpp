#include "space/space_kind_pages.h"

#include "platform/window_filter.h"
#include "platform/control_lookup.h"

#include "platform/control_kit.h"
#include "platform/text_fit.h"
#include "platform/window_frame.h"
#include "space/floating_panels.h"
#include "space/space_examples.h"
#include "space/space_input_panel.h"
#include "space/space_presets.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Per kind: the page's name, the twins of "dünn" and "Punkte".
struct TArtseite
{
    const char *seite, *fein, *punkte;
};
const TArtseite kSeiten[4] = {{"TabSheet1", "Checkfein1_2", "CheckPunkte1"},
                              {"TabSheet4", "Checkfein4_2", "CheckPunkte2"},
                              {"TabSheet3", "Checkfein3_2", "CheckPunkte3"},
                              {"TabSheet2", "CheckFein_2", "CheckPunkte4"}};

const char *const kSeitenname = "PageControl1_2Seiten";

// The graph window's line option passes its state to the main window's twin, whose handler
// stores and redraws.
void LinienoptionGeklickt(int art, bool fein, bool an)
{
    if (!Form1 || Form1->wechsel)
        return;
    if (TRaumeingabe *e = Raumeingabe())
        (fein ? e->CheckFein : e->CheckPunkte)[std::size_t(art)]->setChecked(an);
}

void ZeigeSchwebend(TGraphik &g, QWidget *fenster, QWidget *anderes)
{
    if (!fenster)
        return;
    if (fenster->isVisible()) {
        fenster->hide();
        return;
    }
    const int art = RaumeingabeSeite();
    ZeigeSchwebendeSeite(art);
    const QPoint ecke = g.PageControl1_2->mapToGlobal(QPoint(0, g.PageControl1_2->height()));
    int oben = ecke.y();
    if (anderes && anderes->isVisible() && std::abs(anderes->y() - oben) < 10)
        oben = anderes->y() + GibRahmenrechteck(anderes).height() + 10;
    const int links = g.PageControl1_2->mapToGlobal(QPoint(0, 0)).x() + g.PageControl1_2->width() - fenster->width() - 2;
    fenster->move(links, oben);
    fenster->show();
}

} // namespace

namespace {
void BaueRaumartseiten(TGraphik &g);
} // namespace

QTabWidget *Raumartseiten(const TGraphik &g)
{
    return GibElementFallsGebaut<QTabWidget>(&g, QString::fromLatin1(kSeitenname));
}

void ErzeugeRaumartseiten(TGraphik &g)
{
    if (Raumartseiten(g))
        return;
    // Built with the places of the 100 % layout, taking the scale with the window.
    BaueImEntwurfsmass([&g] { BaueRaumartseiten(g); });
}

namespace {

// The pages of the kinds in "Vollbild": as wide as their frame, the example buttons, the two
// dialog buttons and the two line options in rows that fill the width; the pages and the frame
// as high as the rows. Places of the 100 % layout, at the scale the window has.
class TRaumseitenreihen : public TFensterfilter
{
public:
    TRaumseitenreihen(TGraphik &g, QTabWidget *tabs) : TFensterfilter(&g, tabs), g_(g), tabs_(tabs)
    {
        Beobachte(g.PageControl1_2);
    }

    void Ordne()
    {
        QWidget *rahmen = g_.PageControl1_2;
        if (ordnet_ || !rahmen)
            return;
        ordnet_ = true;
        const bool gross = IstSkaliert(&g_);
        const int breite = std::max(EntwurfsLaenge(rahmen->width(), gross), 200);
        const int innen = breite - 8;
        int zeilen = 1;
        for (int i = 0; i < tabs_->count(); ++i) {
            // The page's buttons share one width, wide enough for the longest caption in the
            // buttons' own font where the bar has room: the row keeps its font.
            int knopfbreite = 91;
            for (QObject *kind : tabs_->widget(i)->children())
                if (auto *w = qobject_cast<QAbstractButton *>(kind); w && !qobject_cast<QCheckBox *>(w))
                    knopfbreite = std::max(knopfbreite, EntwurfsLaenge(GibEigeneBeschriftungsbreite(w) + 2, gross));
            knopfbreite = std::min(knopfbreite, std::max(innen / 3 - 1, 91));
            int x = 2, y = 2;
            for (QObject *kind : tabs_->widget(i)->children()) {
                auto *w = qobject_cast<QAbstractButton *>(kind);
                if (!w)
                    continue;
                const bool option = qobject_cast<QCheckBox *>(w) != nullptr;
                const int b = option ? 80 : knopfbreite;
                if (x > 2 && x + b > innen) {
                    x = 2;
                    y += 24;
                }
                SetzeEntwurfsplatz(w, option ? QRect(x + 4, y + 2, b, 18) : QRect(x, y, b, 22));
                x += b + (option ? 6 : 1);
            }
            zeilen = std::max(zeilen, (y - 2) / 24 + 1);
        }
        const int reiter = EntwurfsLaenge(tabs_->tabBar()->sizeHint().height(), gross);
        const int hoehe = std::max(reiter + 8 + 24 * zeilen, 84);
        SetzeEntwurfsplatz(tabs_, {0, 0, breite, hoehe});
        rahmen->resize(rahmen->width(), std::max(SkaliereLaenge(84, gross), tabs_->height()));
        // The captions take the font their new widths allow.
        PasseSchriftenAn(tabs_);
        ordnet_ = false;
    }

protected:
    bool Filtere(QObject *objekt, QEvent *e) override
    {
        if (objekt == g_.PageControl1_2 && e->type() == QEvent::Resize)
            Ordne();
        return false;
    }

private:
    TGraphik &g_;
    QTabWidget *tabs_;
    bool ordnet_ = false;
};

void BaueRaumartseiten(TGraphik &g)
{
    auto *tabs = NeuesElement<QTabWidget>(g.PageControl1_2, QString::fromLatin1(kSeitenname), QRect(0, 0, 1200, g.PageControl1_2->height()));
    for (int art = 0; art < 4; ++art) {
        auto *seite = new QWidget;
        seite->setObjectName(QString::fromLatin1(kSeiten[art].seite));
        tabs->addTab(seite, Raumartname(art));
        int k = 0;
        QToolButton *erster = nullptr;
        for (const TRaumbeispielKnopf &b : Raumbeispielknoepfe) {
            if (RaumbeispielArt(b.nr) != art || !b.graphik)
                continue;
            auto *knopf = new QToolButton(seite);
            knopf->setObjectName(QString::fromLatin1(b.graphik));
            ReiheRaumbeispielknopfEin(knopf, erster);
            SetzeRaumbeispielknopf(knopf, b.nr, 84);
            knopf->setGeometry(2 + (k % 6) * 92, 2 + (k / 6) * 24, 91, 22);
            // The example loads when the mouse is released over the button.
            QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf] { SpeedButton32Click(knopf); });
            ++k;
        }
        const int x = 2 + 6 * 92 + 6;
        auto *gleichungen = new QToolButton(seite);
        gleichungen->setObjectName(QStringLiteral("SpeedButton48_%1").arg(art + 1));
        gleichungen->setText(Sprachtext(1317));
        gleichungen->setGeometry(x, 2, 90, 22);
        QObject::connect(gleichungen, &QToolButton::clicked, &g, [&g] { SpeedButton48Click(g); });
        auto *farben = new QToolButton(seite);
        farben->setObjectName(QStringLiteral("SpeedButton53_%1").arg(art + 1));
        farben->setText(Sprachtext(996));
        farben->setGeometry(x, 26, 90, 22);
        QObject::connect(farben, &QToolButton::clicked, &g, [&g] { SpeedButton53Click(g); });
        auto *fein = NeuesElement<QCheckBox>(seite, QString::fromLatin1(kSeiten[art].fein), QRect(x + 96, 4, 80, 18), Sprachtext(1298));
        QObject::connect(fein, &QCheckBox::clicked, &g, [art](bool an) { LinienoptionGeklickt(art, true, an); });
        auto *punkte = NeuesElement<QCheckBox>(seite, QString::fromLatin1(kSeiten[art].punkte), QRect(x + 96, 28, 80, 18), Sprachtext(51));
        QObject::connect(punkte, &QCheckBox::clicked, &g, [art](bool an) { LinienoptionGeklickt(art, false, an); });
    }
    tabs->setCurrentIndex(RaumeingabeSeite());
    // The main window's page control takes the same page and its change handler runs.
    QObject::connect(tabs, &QTabWidget::currentChanged, &g, [](int seite) {
        TRaumeingabe *e = Raumeingabe();
        if (e && e->PageControl1->currentIndex() != seite)
            e->PageControl1->setCurrentIndex(seite);
    });
    tabs->show();
    Rufe(Dienste().BeschrifteFenster, QStringLiteral("TGraphik"));
    (new TRaumseitenreihen(g, tabs))->Ordne();
}

} // namespace

void SetzeRaumleistenSeite(TGraphik &g, int art)
{
    if (QTabWidget *tabs = Raumartseiten(g)) {
        const QSignalBlocker stumm(tabs);
        tabs->setCurrentIndex(art);
    }
}

// Shows or hides the floating input window of the 3D module.
void SpeedButton48Click(TGraphik &g)
{
    ZeigeSchwebend(g, GleiRot, FarbRot);
}

// Shows or hides the floating colour window of the 3D module.
void SpeedButton53Click(TGraphik &g)
{
    if (FarbRot && FarbRot->isVisible()) {
        FarbRot->hide();
        return;
    }
    if (FarbRot)
        FarbRot->wechselForm1 = true;
    ZeigeSchwebend(g, FarbRot, GleiRot);
    if (FarbRot) {
        FarbRot->uebertrageForm1();
        FarbRot->wechselForm1 = false;
    }
}
