#include "stochastics/page_switch.h"

#include "document/document_globals.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_help.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/module_controls_table.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

std::function<bool(const QString &)> FrageZuruecksetzen = [](const QString &frage) {
    if (!BestaetigungDlg)
        return false;
    if (!frage.isEmpty())
        BestaetigungDlg->Label1->setText(frage);
    QApplication::processEvents();
    return BestaetigungDlg->exec() == ModalJa;
};

namespace {

constexpr int kModulStochastik = 2;

// The text entry naming each page (none for the hidden page 5).
int Seitentext(int seite)
{
    constexpr int eintraege[] = {1544, 1531, 1671, 1474, 1476};
    return seite >= 0 && seite < 5 ? eintraege[seite] : 0;
}

int gGezeigteSeite = 0; // the page shown before the last change of the index

void Zeige(QWidget *fenster, const char *name, bool sichtbar)
{
    if (!fenster)
        return;
    if (auto *w = fenster->findChild<QWidget *>(QString::fromLatin1(name)))
        w->setVisible(sichtbar);
}

void Verberge(const char *formular, bool schliessen)
{
    if (QWidget *w = GibFormular(QString::fromLatin1(formular))) {
        if (schliessen)
            w->close();
        else
            w->hide();
    }
}

// Marks the handling of a user's input on the page control, so that the index change it
// causes runs the switch as a user's switch.
class TBenutzerfilter : public QObject
{
public:
    using QObject::QObject;
    bool aktiv = false;

protected:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::Wheel: {
            if (aktiv)
                return false;
            aktiv = true;
            struct TEnde
            {
                bool &a;
                ~TEnde() { a = false; }
            } ende{aktiv};
            ziel->removeEventFilter(this);
            const bool erledigt = ziel->event(e);
            ziel->installEventFilter(this);
            return erledigt;
        }
        default:
            return false;
        }
    }
};

// The hotkeys of the pages: Ctrl+Alt and the key select the stochastics module and the page.
constexpr std::pair<Qt::Key, int> kSeitentasten[] = {
    {Qt::Key_B, sBaum}, {Qt::Key_U, sUrne}, {Qt::Key_H, sNorm}, {Qt::Key_V, sBin}, {Qt::Key_Y, sTest}};

void ErzeugeSeitentasten(TForm1 &f)
{
    for (const auto &[taste, seite] : kSeitentasten) {
        auto *kurz = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | taste), &f);
        kurz->setObjectName(QStringLiteral("StochSeitentaste%1").arg(seite));
        const int s = seite;
        QObject::connect(kurz, &QShortcut::activated, kurz, [kurz, s] {
            if (!Form1 || !Form1->TabSet1)
                return;
            if (Form1->TabSet1->currentIndex() != kModulStochastik)
                Form1->TabSet1->setCurrentIndex(kModulStochastik);
            WaehleStochastikseite(s, kurz);
        });
    }
}

} // namespace

QString ZuruecksetzFrage(int seite)
{
    if (!Seitentext(seite))
        return {};
    return Sprachtext(734) + QStringLiteral("\n\r\"") + Sprachtext(1386) + QStringLiteral(" (")
           + Sprachtext(Seitentext(seite)) + QStringLiteral(")\" ") + Sprachtext(706);
}

void PageControlStochU1Changing()
{
    if (Form1 && Form1->PageControlStochU1)
        Form1->altertab = gGezeigteSeite;
}

void PageControlStochU1Change(QObject *Sender)
{
    if (!Form1 || !Form1->PageControlStochU1)
        return;
    TForm1 &f = *Form1;
    const int P = f.PageControlStochU1->currentIndex();
    const int M = f.TabSet1 ? f.TabSet1->currentIndex() : 0;
    const bool baum = M == kModulStochastik && P < 2;
    gGezeigteSeite = P;
    ZeigeVerteilungsseite(P);
    BeschrifteAchsenknoepfe(); // also brings the texts into a newly chosen language
    BeschrifteHilfeknoepfe(f.PanelStoch);

    // Axis tabs of the graph window on the stochastics module.
    if (M == kModulStochastik && Graphik) {
        Zeige(Graphik, "TabAchs1", P >= 2);
        Zeige(Graphik, "TabAchs2", P >= 2);
        Zeige(Graphik, "TabAchs3D", false);
        Zeige(Graphik, "TabZahl3D", false);
    }
    AchsenBinomial();
    // Twin windows.
    if (P != 1) {
        Verberge("UebernahmeDlg", false);
        Verberge("BaumDlg", true);
    }
    if (P < 2)
        Verberge("Stochdlg", false);
    if (P != 0)
        Verberge("BaumDesigner", true);
    AllesSp.Form1Sp.Int3 = P;
    if (Graphik) {
        if (baum) {
            Graphik->StatusBar1->setToolTip(QString());
            Graphik->StatusBar1->unsetCursor();
        } else {
            Graphik->StatusBar1->setToolTip(Sprachtext(286) + QLatin1Char('|') + Sprachtext(287));
        }
    }
    if (M == kModulStochastik && Seitentext(P))
        SetzeStatusfeld(f.StatusBar1, 0,
                        QLatin1Char(' ') + Sprachtext(1386) + QStringLiteral(": ") + Sprachtext(Seitentext(P)));
    if (Graphik) {
        for (QToolButton *b : {Graphik->SpeedButton7, Graphik->SpeedButton11, Graphik->SpeedButton9})
            if (b)
                b->setVisible(P >= 2);
        Zeige(Graphik, "SpeedButton10", P >= 2);
        if (Graphik->SpeedButton12)
            Graphik->SpeedButton12->show();
    }
    if (baum) {
        Modusnummer = 1;
        if (Graphik && Graphik->UrsprungButton) {
            Graphik->UrsprungButton->setCheckable(true);
            Graphik->UrsprungButton->setChecked(true);
        }
        Rufe(Dienste().Graphik_WaehleWerkzeug, Sender);
    }
    if (M == kModulStochastik && P == sTest)
        for (int i = 1; i <= 6; ++i)
            if (BerDaten[i].aktuell)
                BerDaten[i].PunktZeigeDat = true;
    if (M == kModulStochastik && P >= sNorm && P <= sTest) {
        struct TEnde
        {
            ~TEnde()
            {
                if (Graphik)
                    Graphik->resizeoff = false;
            }
        } ende;
        if (Graphik)
            Graphik->resizeoff = true;
        if (f.altertab != sHistogramm) {
            AktualisiereAchsen();
            if (Graphik)
                Graphik->resizeoff = true;
            BerechneBinomial();
            AktualisiereBinomial();
        }
    }
    if (Graphik) {
        Graphik->GraphikResize();
        Rufe(Dienste().Graphik_Statusanzeige);
    }
    QApplication::processEvents();
    const bool vonHand =
        Sender && (Sender == f.PageControlStochU1 || (Graphik && Sender == static_cast<QObject *>(Graphik->PageControlStochGra)));
    if (vonHand && FrageZuruecksetzen(ZuruecksetzFrage(P))) {
        if (Graphik && Graphik->isMaximized())
            Graphik->SpeedButton15Click(Sender);
        else
            f.SpeedButton3Click(Sender);
    }
    if (Graphik && !Graphik->windowTitle().contains(QLatin1Char('.')) && f.StatusBar1)
        Graphik->setWindowTitle(GibStatusfeld(f.StatusBar1, 0) + QStringLiteral(" - ") + f.windowTitle());
}

void WaehleStochastikseite(int seite, QObject *Sender)
{
    if (!Form1 || !Form1->PageControlStochU1)
        return;
    {
        const QSignalBlocker stumm(Form1->PageControlStochU1);
        Form1->PageControlStochU1->setCurrentIndex(seite);
    }
    PageControlStochU1Change(Sender);
}

void VerbindeSeitenwechsel(TForm1 &f)
{
    QTabBar *tabs = f.PageControlStochU1;
    gGezeigteSeite = tabs->currentIndex();
    tabs->setTabVisible(sHistogramm, false); // no command selects the histogram page
    ErzeugeSeitentasten(f);
    auto *filter = new TBenutzerfilter(tabs);
    tabs->installEventFilter(filter);
    QObject::connect(tabs, &QTabBar::currentChanged, filter, [filter, tabs](int seite) {
        if (filter->aktiv) {
            PageControlStochU1Changing();
            PageControlStochU1Change(tabs);
        } else {
            // Set from code: only the page's controls follow; the caller runs the switch.
            gGezeigteSeite = seite;
            ZeigeVerteilungsseite(seite);
        }
    });
}
