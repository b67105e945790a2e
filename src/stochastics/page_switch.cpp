#include "stochastics/page_switch.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "platform/event_hook.h"
#include "document/document_globals.h"
#include "platform/text_fit.h"
#include "shell/control_texts.h"
#include "shell/confirm_dialogs.h"
#include "shell/control_texts.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/graph_tree_controls.h"
#include "shell/label_registry.h"
#include "windows/axis_pages.h"
#include "stochastics/page_help.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/tab_fit.h"
#include "windows/module_controls_table.h"
#include "document/module_numbers.h"
#include "functions/function_rows.h"
#include "windows/tool_numbers.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QAbstractButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <cmath>

std::function<bool(const QString &)> FrageZuruecksetzen = [](const QString &frage) {
    if (!BestaetigungDlg)
        return false;
    if (!frage.isEmpty())
        BestaetigungDlg->Label1->setText(frage);
    VerarbeiteNachrichten();
    return BestaetigungDlg->exec() == ModalJa;
};

namespace {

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
    if (auto *w = GibElement<QWidget>(fenster, QString::fromLatin1(name)))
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

// A hint "short|long": the tooltip shows the short part, as the labelling writes it.
void SetzeHinweis(QWidget *fenster, const char *name, const QString &text)
{
    if (QWidget *w = GibElement<QWidget>(fenster, name))
        SetzeHinweisText(w, text);
}

void SetzeText(QWidget *fenster, const char *name, const QString &text)
{
    if (auto *l = GibElement<QLabel>(fenster, name))
        l->setText(text);
}

// The first sheet of the graph window's axis panel carries its caption as a property (the
// module switch writes it the same way).
void SetzeAchsenblattTitel(const QString &text)
{
    if (Graphik)
        SetzeBeschriftung(Graphik, "troupbox1tabs0", text, false);
}

// Slider position: a half goes to the even neighbour.
int Stellung(double wert)
{
    return static_cast<int>(std::nearbyint(wert));
}

// TStochdlg.Anpass: the twin of the distribution pages shows the panel of the page.
void StochdlgAnpass(int P)
{
    QWidget *twin = GibFormular(QStringLiteral("Stochdlg"));
    if (!twin || P < sNorm || P > sTest)
        return;
    Zeige(twin, "PanelN", P == sNorm);
    Zeige(twin, "PanelB", P == sBin);
    Zeige(twin, "PanelT", P == sTest);
}

// The large tip panel on the pages with axes while the origin tool is active.
void ZeigeTippfelder(int M, int P)
{
    const int art = Form1 && Form1->TabControl3 ? Form1->TabControl3->currentIndex() : 0;
    const bool gross = Modusnummer == mdKeiner
        && ((M == mFunktionen && art != arPlot) || (M == mStochastik && P >= 2) || M == mDaten
            || M == mGeometrie || M == m3DGeometrie);
    Zeige(Graphik, "EP2", gross);
    Zeige(Graphik, "EP", !gross);
}

// Tab 3 of the label dialog has no caption on the tree pages and in the 3D geometry.
void SetzeBeschriftungsreiter(int M, bool baum)
{
    auto *tabs = GibElement<QTabBar>(GibFormular(QStringLiteral("BeschriftungDlg")), "TabControl1");
    if (!tabs || tabs->count() <= 3)
        return;
    if (M == m3DGeometrie || baum) {
        // A tab without a caption (the empty text stands for the one invisible character).
        tabs->setTabText(3, QString());
        if (tabs->currentIndex() == 3) {
            tabs->setCurrentIndex(0);
            Rufe(Dienste().BeschriftungDlg_TabControl1Change);
        }
    } else {
        tabs->setTabText(3, Sprachtext(1089) + QStringLiteral(" (") + Sprachtext(1107) + QLatin1Char(')'));
    }
}

// Grid buttons and the axis check boxes.
void ZeigeGitterknoepfe(int M, bool baum)
{
    if (baum) {
        for (const char *name : {"SpeedButton33", "SpeedButton32", "CB4", "SpeedButton127", "CB3"})
            Zeige(Graphik, name, false);
        for (const char *name : {"SpeedButton155", "SpeedButton156"})
            Zeige(Graphik, name, true);
        return;
    }
    for (const char *name : {"SpeedButton33", "SpeedButton32"})
        Zeige(Graphik, name, M == mFunktionen);
    for (const char *name : {"SpeedButton155", "SpeedButton156"})
        Zeige(Graphik, name, M != mFunktionen);
    Zeige(Graphik, "CB4", M == m3DGeometrie);
    Zeige(Graphik, "CB3", M == m3DGeometrie);
    Zeige(Graphik, "SpeedButton127", M != m3DGeometrie);
}

// The graph window's axis panel becomes the panel of the drawing area's size, and the
// tree's layout sliders show the tree of the page.
void OrdneBaumseiteAn(int P)
{
    ErzeugeGrafikBaumregler();
    ZeigeGrafikUrnenstart(P == sUrne);
    for (const char *name : {"TrackBar1", "TrackBar2", "BitBtn1", "BitBtn2", "Edit1", "Edit2", "Panel1"})
        Zeige(Graphik, name, false);
    for (const char *name : {"lb2", "lb4"})
        Zeige(Graphik, name, true);
    // With one left edge for both, the height box goes one row below the width box.
    if (Graphik)
        Graphik->StelleGroessenfelderUntereinander();
    if (Graphik && Graphik->Troupbox1)
        Graphik->Troupbox1->update();
    SetzeAchsenblattTitel(Sprachtext(731));
    for (const char *name : {"PanelStochSlider", "PanelStochSlider2"})
        Zeige(Graphik, name, true);
    Zeige(Graphik, "PanelCheckbox7", P == 0);
    Zeige(Graphik, "PunktButton", false);

    SpiegleBaumregler(P == 0 ? Baumdiagramm2 : Baumdiagramm);
}

// The axis panel of the pages with axes.
void OrdneAchsenseiteAn()
{
    for (const char *name : {"lb2", "lb4"})
        Zeige(Graphik, name, false);
    SetzeAchsenblattTitel(Sprachtext(354));
    for (const char *name : {"Edit1", "Edit2", "TrackBar1", "TrackBar2", "BitBtn1", "BitBtn2"})
        Zeige(Graphik, name, true);
    if (Graphik)
        Graphik->StelleGroessenfelderWiederHer();
    // "aktueller Pfad" belongs to the tree and lies on the axis panel: it goes with the sliders.
    for (const char *name : {"PanelStochSlider", "PanelStochSlider2", "PanelCheckbox7"})
        Zeige(Graphik, name, false);
    for (const char *name : {"PunktButton", "Panel1"})
        Zeige(Graphik, name, true);
}

// The page tabs of the graph window (shown while it is maximised): a tab bar inside the frame
// PageControlStochGra with the pages of the main window's page control.
QTabBar *GrafikSeitenreiter()
{
    if (!Graphik || !Graphik->PageControlStochGra)
        return nullptr;
    QFrame *rahmen = Graphik->PageControlStochGra;
    if (auto *tabs = rahmen->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
        return tabs;
    auto *tabs = new QTabBar(rahmen);
    tabs->setGeometry(0, 0, rahmen->width(), 24);
    tabs->setExpanding(false);
    if (Form1 && Form1->PageControlStochU1)
        for (int i = 0; i < Form1->PageControlStochU1->count(); ++i)
            tabs->addTab(Form1->PageControlStochU1->tabText(i));
    if (tabs->count() > sHistogramm)
        SetzeReiterSichtbar(tabs, sHistogramm, false);
    // The bar spans the frame at either scale, every page's tab in sight.
    LassReiterPassen(tabs, true);
    QObject::connect(tabs, &QTabBar::currentChanged, rahmen, [rahmen](int) {
        // The page switch sets the index with the signals blocked: a change arriving here is the user's.
        PageControlStochGraChange(rahmen);
    });
    return tabs;
}

// The page, and the captions of the tabs in the language now chosen.
void FolgeGrafikSeitenreiter(int P)
{
    QTabBar *tabs = GrafikSeitenreiter();
    if (!tabs)
        return;
    const QSignalBlocker still(tabs);
    if (Form1 && Form1->PageControlStochU1)
        for (int i = 0; i < tabs->count() && i < Form1->PageControlStochU1->count(); ++i)
            tabs->setTabText(i, Form1->PageControlStochU1->tabText(i));
    tabs->setCurrentIndex(P);
}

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
            Form1->BetreteModul(mStochastik, kurz);
            WaehleStochastikseite(s, kurz);
        });
    }
}

} // namespace

QString ZuruecksetzFrage(int seite)
{
    if (!Seitentext(seite))
        return {};
    return Sprachtext(734) + QStringLiteral("\n\"") + Sprachtext(1386) + QStringLiteral(" (")
           + Sprachtext(Seitentext(seite)) + QStringLiteral(")\" ") + Sprachtext(706);
}

void PageControlStochU1Changing()
{
    if (Form1 && Form1->PageControlStochU1)
        Form1->altertab = gGezeigteSeite;
}

namespace {

// The twin windows of the other pages close.
void SchliesseZwillingsfenster(int P)
{
    if (P != 1) {
        Verberge("UebernahmeDlg", false);
        Verberge("BaumDlg", true);
    }
    if (P < 2)
        Verberge("Stochdlg", false);
    if (P != 0)
        Verberge("BaumDesigner", true);
}

// The status hint of the graph window: none on the tree pages.
void SetzeSeitenhinweis(bool baum)
{
    if (!Graphik)
        return;
    if (baum) {
        Graphik->StatusBar1->setToolTip(QString());
        Graphik->StatusBar1->unsetCursor();
    } else {
        Graphik->StatusBar1->setToolTip(Sprachtext(286) + QLatin1Char('|') + Sprachtext(287));
    }
}

// The status panel names the page; the axis buttons of the graph window show on the pages
// with axes.
void ZeigeSeitenstatus(TForm1 &f, int M, int P)
{
    if (M == mStochastik && Seitentext(P))
        SetzeStatusfeld(f.StatusBar1, 0,
                        QLatin1Char(' ') + Sprachtext(1386) + QStringLiteral(": ") + Sprachtext(Seitentext(P)));
    if (!Graphik)
        return;
    for (QToolButton *b : {Graphik->SpeedButton7, Graphik->SpeedButton11, Graphik->SpeedButton9})
        if (b)
            b->setVisible(P >= 2);
    Zeige(Graphik, "SpeedButton10", P >= 2);
    if (Graphik->SpeedButton12)
        Graphik->SpeedButton12->show();
}

// The tree pages work with the origin tool; the graph window lays out the page.
void RichteSeiteImGrafikfensterEin(int M, int P, bool baum, QObject *Sender)
{
    if (baum) {
        Modusnummer = mdKeiner;
        if (Graphik && Graphik->UrsprungButton) {
            Graphik->UrsprungButton->setCheckable(true);
            Graphik->UrsprungButton->setChecked(true);
        }
        Rufe(Dienste().Graphik_WaehleWerkzeug, Sender);
    }
    if (Graphik) {
        ZeigeGitterknoepfe(M, baum);
        if (baum)
            OrdneBaumseiteAn(P);
        if ((M == mStochastik && P >= 2) || M == mDaten)
            OrdneAchsenseiteAn();
    }
}

// The test page shows the current data sets' points; the distribution pages recompute
// (not when coming from the histogram) with the redraw held back meanwhile.
void BerechneSeiteNeu(TForm1 &f, int M, int P)
{
    if (M == mStochastik && P == sTest)
        for (int i = 1; i <= 6; ++i)
            if (BerDaten[i].aktuell)
                BerDaten[i].PunktZeigeDat = true;
    if (!(M == mStochastik && P >= sNorm && P <= sTest))
        return;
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

// A page chosen by hand asks whether to reset the module.
void FrageNachSeitenwechsel(TForm1 &f, int P, QObject *Sender)
{
    const bool vonHand =
        Sender && (Sender == f.PageControlStochU1 || (Graphik && Sender == static_cast<QObject *>(Graphik->PageControlStochGra)));
    if (vonHand && FrageZuruecksetzen(ZuruecksetzFrage(P))) {
        if (Graphik && Graphik->isMaximized())
            Graphik->SpeedButton15Click(Sender);
        else
            f.SpeedButton3Click(Sender);
    }
}

} // namespace

// Switching the stochastics page: shows its controls, axes and drawing.
void PageControlStochU1Change(QObject *Sender)
{
    if (!Form1 || !Form1->PageControlStochU1)
        return;
    TForm1 &f = *Form1;
    const int P = f.PageControlStochU1->currentIndex();
    const int M = f.TabSet1 ? f.TabSet1->currentIndex() : 0;
    const bool baum = M == mStochastik && P < 2;
    gGezeigteSeite = P;
    ZeigeVerteilungsseite(P);
    BeschrifteAchsenknoepfe(); // also brings the texts into a newly chosen language
    BeschrifteHilfeknoepfe(f.PanelStoch);

    // Axis tabs of the graph window on the stochastics module.
    if (M == mStochastik)
        SetzeAchsenseiten();
    AchsenBinomial();
    if (Graphik)
        ZeigeTippfelder(M, P);
    SetzeBeschriftungsreiter(M, baum);
    SchliesseZwillingsfenster(P);
    AllesSp.Form1Sp.Int3 = P;
    StochdlgAnpass(P);
    Zeige(GibFormular(QStringLiteral("Stochdlg")), "Panel1", P == sTest);
    SetzeSeitenhinweis(baum);
    FolgeGrafikSeitenreiter(P);
    ZeigeSeitenstatus(f, M, P);
    RichteSeiteImGrafikfensterEin(M, P, baum, Sender);
    BerechneSeiteNeu(f, M, P);
    if (Graphik) {
        Graphik->GraphikResize();
        Rufe(Dienste().Graphik_Statusanzeige);
    }
    // The page's captions are set now: those too long for their control get a smaller font.
    PasseSchriftenAn(f.PanelStoch);
    PasseSchriftenAn(Graphik);
    VerarbeiteNachrichten();
    FrageNachSeitenwechsel(f, P, Sender);
    if (Graphik && !Graphik->windowTitle().contains(QLatin1Char('.')) && f.StatusBar1)
        Graphik->setWindowTitle(GibStatusfeld(f.StatusBar1, 0) + QStringLiteral(" - ") + f.windowTitle());
}

void PageControlStochGraChange(QObject *Sender)
{
    QTabBar *tabs = GrafikSeitenreiter();
    if (!tabs || !Form1 || !Form1->PageControlStochU1)
        return;
    {
        // Set from code: neither handler of the main window's page control runs.
        const QSignalBlocker stumm(Form1->PageControlStochU1);
        Form1->PageControlStochU1->setCurrentIndex(tabs->currentIndex());
    }
    gGezeigteSeite = tabs->currentIndex();
    ZeigeVerteilungsseite(gGezeigteSeite);
    if (Sender && Sender == static_cast<QObject *>(Graphik->PageControlStochGra))
        PageControlStochU1Change(Sender);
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
    SetzeReiterSichtbar(tabs, sHistogramm, false); // no command selects the histogram page
    ErzeugeSeitentasten(f);
    GrafikSeitenreiter();
    // The graph window's page tabs take the captions the labelling gives the main window's.
    SetzeLabelRoutine(QStringLiteral("TGraphik.PageControlStochGraBeschriften"), [](QWidget *) {
        if (Form1 && Form1->PageControlStochU1)
            FolgeGrafikSeitenreiter(Form1->PageControlStochU1->currentIndex());
    });
    auto *filter = new TBenutzerfilter(tabs);
    tabs->installEventFilter(filter);
    QObject::connect(tabs, &QTabBar::currentChanged, filter, [filter, tabs](int seite) {
        if (filter->aktiv) {
            PageControlStochU1Changing();
            PageControlStochU1Change(tabs);
        } else {
            // Set from code: only the page's controls and the graph window's page tabs follow;
            // the caller runs the switch. The graph window's tree controls, which serve both
            // trees, show the tree of a tree page (a document opened on one had its tree read
            // while another page showed).
            gGezeigteSeite = seite;
            ZeigeVerteilungsseite(seite);
            FolgeGrafikSeitenreiter(seite);
            if ((seite == sBaum || seite == sUrne) && Graphik
                && GibElementFallsGebaut<QSlider>(Graphik, QStringLiteral("TrackBar11")))
                SpiegleBaumregler(seite == sBaum ? Baumdiagramm2 : Baumdiagramm);
        }
    });
}

void SetzeBaumrichtung(bool waagerecht)
{
    auto *hoch = GibElement<QAbstractButton>(Graphik, "Buttonhoch");
    auto *quer = GibElement<QAbstractButton>(Graphik, "ButtonQuer");
    auto *hochBild = GibElement<QAbstractButton>(Graphik, "Buttonhochglyph");
    auto *querBild = GibElement<QAbstractButton>(Graphik, "Buttonquerglyph");
    if (hoch && quer && hochBild && querBild) {
        hoch->setIcon((waagerecht ? hochBild : querBild)->icon());
        quer->setIcon((waagerecht ? querBild : hochBild)->icon());
    }
    const QString breite = Sprachtext(1612) + QLatin1Char('|') + Sprachtext(14);
    const QString hoehe = Sprachtext(1613) + QLatin1Char('|') + Sprachtext(14);
    SetzeHinweis(Graphik, "ButtonQuer", waagerecht ? breite : hoehe);
    SetzeHinweis(Graphik, "Buttonhoch", waagerecht ? hoehe : breite);
    for (const char *name : {"Editox", "Editoy"})
        Zeige(Graphik, name, !waagerecht);
    for (const char *name : {"Editly", "Editlx"})
        Zeige(Graphik, name, waagerecht);
    SetzeText(Form1, "Label268", Sprachtext(waagerecht ? 1760 : 1759));
    SetzeText(GibFormular(QStringLiteral("BaumDesigner")), "Label268", Sprachtext(waagerecht ? 1762 : 1761));
}


void SpiegleBaumregler(const TBaumDiagramm &baum)
{
    if (auto *r = GibElement<QRadioButton>(Graphik, baum.waagerecht ? "Radiowaagerecht" : "Radiosenkrecht")) {
        const QSignalBlocker still(r);
        r->setChecked(true);
    }
    const std::pair<const char *, double> regler[] = {
        {"TrackBar12", 19 - 4 * baum.schrittx},
        {"TrackBar11", 22 - 8 * baum.schritty},
        {"TrackBar4", 10 * (baum.radx - baum.rady)},
        {"TrackBar10", 21 - 40 * baum.rady},
    };
    for (const auto &[name, wert] : regler)
        if (auto *s = GibElement<QSlider>(Graphik, name)) {
            const QSignalBlocker still(s);
            s->setValue(Stellung(wert));
        }
    auto *waag = GibElement<QRadioButton>(Graphik, "Radiowaagerecht");
    SetzeBaumrichtung(waag ? waag->isChecked() : baum.waagerecht);
}
