/*
 * Loads the examples of the 3D module, whether chosen by a button in either window or from the
 * examples menu, and keeps the captions of those buttons up to date. One table ties each example
 * number to its control names. Buttons find their number by object name and menu entries carry it
 * in their tool tip; both then run through LadeRaumbeispiel, which hides the scene, sets the
 * example, passes it on to the controls and draws. The help and gallery handlers stand apart: they
 * lend a button a tool tip with the page to open.
 */
#include "space/space_examples.h"

#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "platform/text_fit.h"
#include "shell/label_registry.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "space/floating_panels.h"
#include "space/space_functions.h"
#include "space/space_input_panel.h"
#include "space/space_presets.h"
#include "space/space_services.h"
#include "space/space_toolbar.h"
#include "windows/example_popup.h"
#include "windows/example_shows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

// Names are unique only within a column: "SpeedButton63" is example 6 in the main window but 29 in
// the graph window, so a lookup has to know the window. Null means that this window has no button
// for the example.
const std::array<TRaumbeispielKnopf, 52> Raumbeispielknoepfe = {{
    {1, "SpeedButton36", "SpeedButton71", "p11"},
    {2, "SpeedButton39", "SpeedButton74", "p21"},
    {3, "SpeedButton60", "SpeedButton85", "p31"},
    {4, "SpeedButton37", "SpeedButton73", "p41"},
    {5, "SpeedButton57", "SpeedButton87", "p51"},
    {6, "SpeedButton63", "SpeedButton90", "p61"},
    {7, "SpeedButton38", "SpeedButton72", "p71"},
    {8, "SpeedButton59", "SpeedButton88", "p81"},
    {9, "SpeedButton62", "SpeedButton89", "p91"},
    {10, "SpeedButton64", "SpeedButton86", "p101"},
    {11, "SpeedButton58", "SpeedButton84", "p111"},
    {12, "SpeedButton61", "SpeedButton91", "p121"},
    {13, "SpeedButton40", "SpeedButton51", "o11"},
    {14, "SpeedButton105", "SpeedButton96", "o21"},
    {15, "SpeedButton106", "SpeedButton94", "o31"},
    {16, "SpeedButton42", "SpeedButton52", "o161"},
    {17, nullptr, "SpeedButton55", "o41"},
    {18, nullptr, nullptr, "o51"},
    {19, "SpeedButton44", "SpeedButton97", "o61"},
    {20, nullptr, "SpeedButton98", "o71"},
    {21, "SpeedButton43", "SpeedButton56", "o81"},
    {22, nullptr, "SpeedButton93", "o91"},
    {23, nullptr, "SpeedButton92", "o101"},
    {24, nullptr, "SpeedButton95", "o111"},
    {25, nullptr, "SpeedButton99", "o121"},
    {26, nullptr, nullptr, "o131"},
    {27, nullptr, nullptr, "o141"},
    {28, nullptr, nullptr, "o151"},
    {29, "SpeedButton6", "SpeedButton63", "f12"},
    {30, "SpeedButton89", "SpeedButton102", "f22"},
    {31, "SpeedButton30", "SpeedButton64", "f32"},
    {32, "SpeedButton95", "SpeedButton100", "f42"},
    {33, "SpeedButton31", "SpeedButton66", "f52"},
    {34, "SpeedButton96", "SpeedButton101", "f62"},
    {35, "SpeedButton29", "SpeedButton65", "f72"},
    {36, "SpeedButton92", "SpeedButton103", "f82"},
    {37, "SpeedButton94", "SpeedButton104", "f92"},
    {38, "SpeedButton90", "SpeedButton107", "f101"},
    {39, "SpeedButton93", "SpeedButton105", "f111"},
    {40, "SpeedButton91", "SpeedButton106", "f121"},
    {41, "SpeedButton32", "Speedbutton59", "a11"},
    {42, "SpeedButton33", "SpeedButton61", "a21"},
    {43, "SpeedButton34", "SpeedButton60", "a31"},
    {44, "SpeedButton35", "SpeedButton62", "a41"},
    {45, "SpeedButton103", "SpeedButton83", "a51"},
    {46, "SpeedButton104", "SpeedButton76", "a61"},
    {47, "SpeedButton98", "SpeedButton82", "a71"},
    {48, "SpeedButton102", "SpeedButton77", "a81"},
    {49, "SpeedButton99", "SpeedButton81", "a91"},
    {50, "SpeedButton100", "SpeedButton79", "a101"},
    {51, "SpeedButton101", "SpeedButton78", "a111"},
    {52, "SpeedButton97", "SpeedButton80", "a121"},
}};

namespace {

// Loads example nr (no number: nothing) with the scene held off meanwhile, then shows it.
void LadeRaumbeispiel(int nr, QObject *Sender, bool menue)
{
    // Both callers check Graphik and Form1 first; neither is tested here.
    TGraphik &g = *Graphik;
    SetzeRaumbeispielflaeche(g, Sender);
    if (Form1->TabSet1->currentIndex() != mRaummodul)
        g.Rot3D1->MakeVisible();
    if (g.Animator)
        g.Animator->stop();
    g.Rot3D1->hide();
    // Stays set from the preset through the transfer to the controls and is cleared before the
    // drawing call below.
    Form1->beispiel3dmode = true;
    // A number outside the range, such as the 0 of an unknown button, sets no example, yet the
    // transfer and the redraw still take place.
    if (nr >= 1 && nr <= RaumbeispielAnzahl)
        SetzeRaumbeispiel(nr);
    Rufe(Dienste().uebertragePlot3dSpeicher2);
    // p11Click updates the colour window itself, after it has refreshed the input page, so the
    // menu path skips it here.
    if (!menue && FarbRot)
        FarbRot->uebertrageForm1();
    if (Graphik && Graphik->Rot3D1)
        RaumleisteLupeGeaendert(*Graphik);
    Form1->beispiel3dmode = false;
    Rufe(Dienste().ZeichneRaummodul);
    RaumAnimatorNachRotieren(g);
    g.Rot3D1->show();
}

} // namespace

// Compares the whole name, including case, and takes the first match in the column chosen by
// `graphik`.
int RaumbeispielZuKnopf(const QString &name, bool graphik)
{
    for (const TRaumbeispielKnopf &k : Raumbeispielknoepfe) {
        const char *n = graphik ? k.graphik : k.haupt;
        if (n && name == QLatin1String(n))
            return k.nr;
    }
    return 0;
}

// An example button: loads that example of the 3D module and draws it.
void SpeedButton32Click(QObject *Sender)
{
    if (!Form1 || !Graphik || !Sender)
        return;
    // The window that holds the sender decides which column of names applies.
    const bool graphik = Sender->parent() && Graphik->isAncestorOf(qobject_cast<QWidget *>(Sender));
    const int nr = RaumbeispielZuKnopf(Sender->objectName(), graphik);
    // After a normal run this repeats what LadeRaumbeispiel has already done. It counts when
    // loading ends in an exception, which would otherwise leave the scene hidden and the flag set.
    struct TAufraeumen
    {
        ~TAufraeumen()
        {
            Form1->beispiel3dmode = false;
            Graphik->Rot3D1->show();
        }
    } aufraeumen;
    LadeRaumbeispiel(nr, Sender, false);
}

void p11Click(QObject *Sender)
{
    auto *eintrag = qobject_cast<QAction *>(Sender);
    if (!Form1 || !Graphik || !eintrag)
        return;
    // An AntwortJa that is already set skips the question. If it is still unset after Meldung, the
    // handler leaves before anything has changed.
    if (!Form1->AntwortJa)
        Form1->Meldung();
    if (!Form1->AntwortJa)
        return;
    Form1->BetreteModul(mRaummodul, Sender);
    // ErzeugeRaumbeispielmenue wrote the plain number into the tool tip. Any other text converts
    // to 0, and no example is set.
    Graphik->merktagRot = eintrag->toolTip().toInt();
    LadeRaumbeispiel(Graphik->merktagRot, Sender, true);
    // Follows the load, so that the input page and then the colour window take over the new
    // example's state.
    if (TRaumeingabe *e = Raumeingabe())
        e->PageControl1Change();
    if (FarbRot)
        FarbRot->uebertrageForm1();
}

// Pages count from 0, the files from 1: page 2 gives "Rot3.html", and a page of 7 is held at
// "Rot4.html".
QString RaumHilfeseite(int seite)
{
    return QStringLiteral("Rot%1.html").arg(std::clamp(seite, 0, 3) + 1);
}

// Shows the hint with the help page of the current 3D input page.
void BitBtn5Click(QObject *Sender)
{
    auto *knopf = qobject_cast<QWidget *>(Sender);
    if (!knopf)
        return;
    // The tool tip holds text and page, joined by '/', only while the hint is opened; it is
    // emptied below so that hovering does not show it.
    knopf->setToolTip(Sprachtext(521) + QLatin1Char('/') + RaumHilfeseite(RaumeingabeSeite()));
    if (qobject_cast<QPushButton *>(Sender))
        OeffneBitBtnHinweis(Sender);
    else
        OeffneSpeedButtonHinweis(Sender);
    knopf->setToolTip(QString());
}

void Raumgalerie(QObject *Sender)
{
    auto *knopf = qobject_cast<QToolButton *>(Sender);
    if (!knopf)
        return;
    // Button, page, and the hint it keeps afterwards (text-table entries, 0 for none).
    static const struct
    {
        const char *name, *seite;
        int hinweis;
    } galerien[] = {{"SpeedButton256", "/galerie11.html", 0},
                    {"SpeedButton255", "/galerie11.html#Oberflaechen", 1306},
                    {"SpeedButton257", "/galerie11.html#Punktwolken", 0},
                    {"SpeedButton258", "/galerie11.html#Attraktoren", 0},
                    {"SpeedButton277", "/galerie15.html", 211}};
    for (const auto &gal : galerien)
        if (knopf->objectName() == QLatin1String(gal.name)) {
            // As in BitBtn5Click the tool tip lends the page to the call, but here a button with a
            // hint number gets a lasting hint afterwards.
            knopf->setToolTip(Sprachtext(521) + QLatin1String(gal.seite));
            OeffneSpeedButtonHinweis(knopf);
            knopf->setToolTip(gal.hinweis ? Sprachtext(526) + QLatin1Char(' ') + Sprachtext(gal.hinweis) : QString());
        }
}

// Number and width are kept as properties, from which BeschrifteRaumbeispielknoepfe can repeat
// this call after a change of language.
void SetzeRaumbeispielknopf(QToolButton *knopf, int nr, int breite)
{
    knopf->setProperty("raumbeispiel", nr);
    knopf->setProperty("raumbeispielbreite", breite);
    const QString titel = RaumbeispielTitel(nr);
    // Measured with the font the button has now, in pixels; the tool tip keeps the name that may
    // be cut here.
    knopf->setText(knopf->fontMetrics().elidedText(titel, Qt::ElideRight, breite));
    knopf->setToolTip(titel);
    // The static's initialiser runs once, with the first button marked. Later calls, also those
    // from the relabelling itself, do not register again.
    static const bool registriert = [] {
        SetzeLabelRoutine(QStringLiteral("TRaumeingabe.beschrifte"), [](QWidget *) { BeschrifteRaumbeispielknoepfe(); });
        return true;
    }();
    (void)registriert;
}

void ReiheRaumbeispielknopfEin(QToolButton *knopf, QToolButton *&erster)
{
    if (!erster)
        erster = knopf;
    // A font set with its size counts as the control's own (an inherited one set back does not).
    QFont schrift = knopf->font();
    schrift.setPointSizeF(schrift.pointSizeF());
    knopf->setFont(schrift);
    // Each button is tied to the first one, which links the row together. For the first button
    // both entries are the same.
    VerbindeTextzeilen({erster, knopf});
}

void BeschrifteRaumbeispielknoepfe()
{
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
        if (!fenster)
            continue;
        for (QToolButton *knopf : fenster->findChildren<QToolButton *>()) {
            // Only SetzeRaumbeispielknopf sets this property, so an invalid value means some other
            // tool button, which is left alone.
            const QVariant nr = knopf->property("raumbeispiel");
            if (nr.isValid())
                SetzeRaumbeispielknopf(knopf, nr.toInt(), knopf->property("raumbeispielbreite").toInt());
        }
    }
}

void ErzeugeRaumbeispielmenue(QWidget &form1)
{
    QMenu *pa1 = GibBeispielgruppe(form1, QStringLiteral("pa1"));
    // A menu that already has entries is kept, so a second call adds nothing.
    if (!pa1 || !pa1->isEmpty())
        return;
    static const char *const untermenues[4] = {"Parameterkurven1", "Oberflchen1", "Folgen1", "Attraktoren1"};
    for (int art = 0; art < 4; ++art) {
        QMenu *unter = NeueBeispielgruppe(pa1, QLatin1String(untermenues[art]), Raumartname(art));
        for (const TRaumbeispielKnopf &k : Raumbeispielknoepfe) {
            // The whole table is searched for each kind, so a submenu lists its examples in table
            // order.
            if (RaumbeispielArt(k.nr) != art)
                continue;
            QAction *a = NeuerBeispielpunkt(unter, QLatin1String(k.menue), RaumbeispielTitel(k.nr), 4);
            // Read back by p11Click as the example to load, so it must stay a bare number.
            a->setToolTip(QString::number(k.nr));
            VerbindeBeispielpunkt(a, [](QObject *Sender) { p11Click(Sender); });
        }
    }
}
