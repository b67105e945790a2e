// The module switch of both windows, the tab release with its reset question, the check marks
// of the "Interaktiv" menu and the hidden "Modus" menu.
#include "windows/module_switch.h"

#include "platform/pending_messages.h"
#include "platform/window_filter.h"
#include "windows/label_dialog.h"
#include "windows/main_window_commands.h"
#include "platform/control_lookup.h"
#include "platform/text_fit.h"

#include "document/document_globals.h"
#include "shell/confirm_dialogs.h"
#include "shell/services.h"
#include "shell/control_texts.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "windows/axis_pages.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/presentation_layout.h"
#include "windows/row_colours.h"
#include "document/module_numbers.h"
#include "functions/function_rows.h"
#include "windows/tool_numbers.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

std::function<int(const QString &)> StelleResetFrage = [](const QString &) {
    return BestaetigungDlg ? BestaetigungDlg->exec() : ModalNein;
};

namespace {

const std::vector<const char *> kWerkzeugdialoge = {
    "Form37",        "SplineDlg",    "UebernahmeDlg", "EinheitXDlg",   "EinheitYDlg",
    "BeschriftungDlg", "SenkrechteDlg", "FlaechenDlg", "PunkteDlg",    "GleiRot",
    "FarbRot",       "Punkte3DDlg",  "Geraden2Dlg",   "Geraden3DDlg",  "Dreieck3DDlg",
    "Vektor3DDlg",   "Strecken3DDlg", "Strahl3DDlg",  "Vektor2Dlg",    "Strecken2Dlg",
    "Strahl2Dlg",    "VieleckDlg",   "ViereckDlg",    "DreieckDlg",    "KreisbogenDlg",
    "WinkelDlg",     "Uebersicht_Dlg",
};

// The entries of the "Interaktiv" menu that Hakenweg unchecks, in its order.
constexpr const char *kHakenweg[] = {
    "I1", "I1b", "I4", "I4b", "I10", "Sekante1", "I8", "I9", "I3", "I2", "I2b", "I5",
    "I12", "I11", "I6", "I7", "I7a", "I7b", "I1010", "I1020", "I1030", "I1040", "I1050",
    "I1055", "I1060", "I1070", "I2100", "I2200", "I2300", "I2400", "I2500", "I3100", "I3200",
    "I3300", "M1", "M2", "M3", "J1", "J2", "L1", "L2", "Funk1", "Geo1", "Frak1", "Mandel1",
    "Julia1", "Ljap1",
};

// The "Interaktiv" menu: submenu, its entries with their captions.
struct TMenueEintrag
{
    const char *name;
    const char *text;
};
struct TUntermenue
{
    const char *eltern;  // null: the "Interaktiv" menu itself
    const char *name;
    const char *text;
    std::vector<TMenueEintrag> eintraege;
};
const std::vector<TUntermenue> kInteraktiv = {
    {nullptr, "Funk1", "Funktionen",
     {{"I1", "Ursprung (Voreinstellung)"}, {"I2", "Beschriftung"}, {"I4", "Punkt"},
      {"I3", "Senkrechte"}, {"I7", "Assistent: Parabel"}, {"I7a", "Normalparabel"},
      {"I7b", "Parabel durch drei Punkte"}, {"I6", "Assistent: Gerade"}, {"I12", "Gerade 3"},
      {"I11", "Gerade 2"}, {"Sekante1", "Sekante"}, {"I8", "Tangente"}, {"I9", "Normale"},
      {"I10", "Tracepunkt"}}},
    {nullptr, "Geo1", "Geometrie",
     {{"I1b", "Ursprung (Voreinstellung)"}, {"I2b", "Beschriftung"}, {"I4b", "Punkt"},
      {"I2200", "Zirkel"}, {"I2100", "Winkel"}, {"I1020", "Strecke"}, {"I1010", "Gerade"},
      {"I1030", "Halbgerade"}, {"I1040", "Vektor"}, {"I2300", "Dreieck"}, {"I2400", "Viereck"},
      {"I2500", "Vieleck"}, {"I5", "Kreis"}, {"I1070", "Mittelpunkt"},
      {"I1060", "Mittelsenkrechte"}, {"I1055", "Parallele"}, {"I1050", "Senkrechte"},
      {"I3200", "Dreiecksbaukasten"}, {"I3300", "Viereckbaukasten"}, {"I3100", "Geodreieck"}}},
    {nullptr, "Frak1", "Fraktale", {}},
    {"Frak1", "Mandel1", "Mandelbrot", {{"M1", "Markieren"}, {"M2", "Verschieben"}, {"M3", "Julia-Konstante"}}},
    {"Frak1", "Julia1", "Julia", {{"J1", "Markieren"}, {"J2", "Verschieben"}}},
    {"Frak1", "Ljap1", "Ljapunow", {{"L1", "Markieren"}, {"L2", "Verschieben"}}},
};

// The hidden "Modus" menu: handler, tab, item and the marker kept in oldtab.
struct TModusEintrag
{
    const char *name;
    int tab;
    int marker;
    int eintrag;        // name in the question: entry 657 or 578
    const char *zusatz; // appended to the name
};
constexpr TModusEintrag kModus[] = {
    {"Funktionen1", 0, 0, 657, ""},
    {"Geometrie2", 2, 2, 578, " I"},
    {"Geometrie1", 4, 3, 578, " II"},
};

void Zeige(QWidget *fenster, const char *name, bool sichtbar)
{
    if (QWidget *w = GibElement<QWidget>(fenster, name))
        w->setVisible(sichtbar);
}

void ZeigeFallsGebaut(QWidget *fenster, const char *name, bool sichtbar)
{
    if (QWidget *w = GibElementFallsGebaut<QWidget>(fenster, name))
        w->setVisible(sichtbar);
}

bool UntenFallsGebaut(QWidget *fenster, const char *name)
{
    const auto *knopf = GibElementFallsGebaut<QAbstractButton>(fenster, name);
    return knopf && knopf->isChecked();
}

void LoeseFallsGebaut(QWidget *fenster, const char *name)
{
    if (auto *knopf = GibElementFallsGebaut<QAbstractButton>(fenster, name)) {
        knopf->setCheckable(true);
        knopf->setChecked(false);
    }
}

// The check mark of a menu entry of the main window.
bool Haken(const char *name)
{
    const QAction *aktion = Form1 ? GibElementFallsGebaut<QAction>(Form1, QLatin1String(name)) : nullptr;
    return aktion && aktion->isChecked();
}

bool Unten(QWidget *fenster, const char *name)
{
    const auto *knopf = GibElement<QAbstractButton>(fenster, name);
    return knopf && knopf->isChecked();
}

// The selected page or tab of a tab bar, tab widget or combo box (0 while it is missing).
int Seite(QWidget *fenster, const char *name)
{
    QWidget *w = GibElementFallsGebaut<QWidget>(fenster, name);
    if (auto *tabs = qobject_cast<QTabBar *>(w))
        return std::max(tabs->currentIndex(), 0);
    if (auto *seiten = qobject_cast<QTabWidget *>(w))
        return std::max(seiten->currentIndex(), 0);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return std::max(combo->currentIndex(), 0);
    return 0;
}

void SetzeHinweis(QWidget *w, const QString &hinweis)
{
    if (w)
        SetzeHinweisText(w, hinweis);
}

void SchliesseFenster(const char *name)
{
    if (QWidget *fenster = GibFormularFallsGebaut(QString::fromLatin1(name)))
        fenster->hide();
}

void SetzeLinks(QWidget *fenster, const char *name, int links)
{
    if (QWidget *w = GibElement<QWidget>(fenster, name))
        w->move(links, w->y());
}

int Links(QWidget *fenster, const char *name)
{
    QWidget *w = GibElement<QWidget>(fenster, name);
    return w ? w->x() : 0;
}

int Breite(QWidget *fenster, const char *name)
{
    QWidget *w = GibElement<QWidget>(fenster, name);
    return w ? w->width() : 0;
}

// The tab bar of the graph window's geometry tab control.
QTabBar *GibGeometrieReiter()
{
    QWidget *behaelter = Graphik ? Graphik->TabControlGeoGr : nullptr;
    return behaelter ? behaelter->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Active panel at Panel4.Left, the other one parked beyond the cool bar.
void StellePanele(const char *aktiv, const char *geparkt)
{
    const int platz = Links(Form1, "Panel4");
    const int park = Breite(Form1, "CoolBar1") + 50;
    if (aktiv)
        SetzeLinks(Form1, aktiv, platz);
    SetzeLinks(Form1, geparkt, park);
}

// The log-axis controls: the decade controls replace the unit slider while the axis is
// logarithmic and allowed.
void SetzeLogAchsen(bool erlaubt)
{
    struct TAchse
    {
        int reserve;
        const char *linear[2];
        const char *dekade[3];
    };
    constexpr TAchse achsen[] = {
        {16, {"TrackBar1", "BitBtn2"}, {"ComboBox12", "Label38", "TrackBar5"}},
        {15, {"TrackBar2", "BitBtn1"}, {"ComboBox13", "Label42", "TrackBar6"}},
    };
    for (const TAchse &a : achsen) {
        const bool log = erlaubt && Achsenreserve[a.reserve].Art == 1;
        for (const char *name : a.linear)
            Zeige(Graphik, name, !log);
        for (const char *name : a.dekade)
            Zeige(Graphik, name, log);
    }
}

void SetzeBreite(QWidget *fenster, const char *name, int breite)
{
    if (QWidget *w = GibElement<QWidget>(fenster, name))
        w->resize(std::max(breite, 0), w->height());
}

int Rechts(QWidget *fenster, const char *name)
{
    return Links(fenster, name) + Breite(fenster, name);
}

// Whether the window has all the named controls.
bool Hat(QWidget *fenster, std::initializer_list<const char *> namen)
{
    for (const char *name : namen)
        if (!GibElementFallsGebaut<QWidget>(fenster, name))
            return false;
    return true;
}

// The figure row of the geometry panel: the space module lines up the line, ray and vector
// buttons under the polygon buttons, the plane modules under the panels Panel30 and Panel31.
void OrdneFigurenreiheAn(int modul)
{
    QWidget *f = Form1;
    QWidget *gerade = GibElement<QWidget>(f, "GeradButton");
    QWidget *strahl = GibElement<QWidget>(f, "HalbgeradButton");
    QWidget *vektor = GibElement<QWidget>(f, "VektorButton");
    if (!gerade || !strahl || !vektor)
        return;
    // The geometry panel's tool strip lays its buttons out in rows itself.
    if (GibElement<QWidget>(f, "PanelTas"))
        return;
    if (modul == m3DGeometrie) {
        if (!Hat(f, {"Punktbutton", "VieleckButton", "Kreisbutton"}))
            return;
        SetzeBreite(f, "GeradButton", Breite(f, "Punktbutton"));
        int strahlBreite = Breite(f, "VieleckButton");
        int vektorLinks = Links(f, "Kreisbutton");
        int vektorBreite = Breite(f, "Kreisbutton");
        if (Einstellungen.Sprache == 0) {
            strahlBreite += 10;
            vektorLinks += 10;
            vektorBreite -= 10;
        }
        strahl->setGeometry(Links(f, "VieleckButton"), strahl->y(), strahlBreite, strahl->height());
        vektor->setGeometry(vektorLinks, vektor->y(), std::max(vektorBreite, 0), vektor->height());
    } else if (Hat(f, {"Panel30", "Panel31", "Kreisbutton"})) {
        gerade->resize(std::max(Rechts(f, "Panel30") - gerade->x(), 0), gerade->height());
        strahl->setGeometry(Rechts(f, "Panel30"), strahl->y(),
                            std::max(Rechts(f, "Panel31") - Rechts(f, "Panel30"), 0), strahl->height());
        vektor->setGeometry(Rechts(f, "Panel31"), vektor->y(),
                            std::max(Links(f, "Kreisbutton") - Rechts(f, "Panel31"), 0), vektor->height());
    }
}

// The function panel of module 0 and the width of its accessory row.
void SetzeFunktionspanel(int modul, int art)
{
    const bool formel = art == arFormel;
    // The family panel (GroupBox67) follows the function kind itself.
    Zeige(Form1, "PanelFkt", !formel);
    if (formel && modul == mFunktionen)
        if (auto *edit = GibElement<QLineEdit>(Form1, "Editfkt4")) {
            edit->setFocus();
            edit->end(false);
        }
    const bool plot = modul == mFunktionen && art == arPlot;
    ZeigeFallsGebaut(Form1, "BeispielBox", plot);
    OrdneZubehoerzeileAn(plot);
    ZeigeArtabhaengigeSteuerelemente();
}

// The sub-states of the modules the table does not cover.
void WendeUnterzustaendeAn(int modul, int art, int stochSeite)
{
    ZeigeArtabhaengigeSteuerelemente();
    if (modul == mFunktionen && art == arPlot && Unten(Form1, "ksid4"))
        ZeigeFlaechendiagramm(true, false);
    if (modul == mStochastik) {
        const bool achsen = stochSeite >= 2;
        if (achsen) {
            for (const char *name : {"TrackBar1", "BitBtn2", "TrackBar2", "BitBtn1", "Edit1", "Edit2",
                                     "PunktButton", "SpeedButton127", "SpeedButton7", "SpeedButton9",
                                     "SpeedButton10", "SpeedButton11", "Panel1"})
                Zeige(Graphik, name, true);
            for (const char *name : {"PanelStochSlider", "PanelStochSlider2", "PanelCheckbox7", "lb2", "lb4"})
                Zeige(Graphik, name, false);
        }
        // Beside the start point: the designer's "aktueller Pfad", or the urn's trials.
        if (stochSeite <= 1) {
            Zeige(Graphik, "PanelCheckbox7", stochSeite == 0);
            for (const char *name : {"Edit10", "SpeedButton129"})
                ZeigeFallsGebaut(Graphik, name, stochSeite == 1);
        }
    }
    if (modul == mGeometrie && Einstellungen.GeometrieEinfach) {
        for (const char *name : {"TrackBar1", "BitBtn2", "TrackBar2", "BitBtn1", "Edit1", "Edit2"})
            Zeige(Graphik, name, false);
        for (const char *name : {"lb2", "lb4"})
            Zeige(Graphik, name, true);
    }
    if (modul == m3DGeometrie) {
        const bool typ4 = Graphik->ks3D == 4;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
            if (typ4)
                Zeige(fenster, "SpeedButton6", true);
            Zeige(fenster, "CBnegativ", typ4);
            Zeige(fenster, "CBNull", typ4);
        }
        Zeige(Form1, "SpeedZahl", !typ4);
    }
    // The copy of the module's input tabs shows while the graph window is maximised.
    ZeigeModulseitenkopie(*Graphik, modul);
}

// The captions of the geometry tools, the geometry I/II ones too.
void SetzeGeometriebeschriftungen(int modul)
{
    const bool raum = modul == m3DGeometrie;
    for (const TGeometriebeschriftung &b : GibGeometriebeschriftungen()) {
        if (b.nur3D && !raum)
            continue;
        QString text = Sprachtext(raum && b.eintrag3D ? b.eintrag3D : b.eintrag);
        if (raum)
            text += QStringLiteral(" 3D");
        SetzeBeschriftung(GibModulfenster(b.fenster), b.name, text, b.menue);
    }
    if (modul != mFunktionen && modul != mGeometrie && modul != m3DGeometrie)
        return;
    const bool einfach = modul == mGeometrie && Einstellungen.GeometrieEinfach;
    for (const TGeometrieVariante &v : GibGeometrieVarianten()) {
        QString text = Sprachtext(einfach ? v.eintragI : v.eintragII);
        if (raum && v.mit3D)
            text += QStringLiteral(" 3D");
        SetzeBeschriftung(GibModulfenster(v.fenster), v.name, text, v.menue);
    }
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        if (auto *knopf = GibElement<QAbstractButton>(fenster, "VektorenButton"))
            SetzeHinweis(knopf, Sprachtext(177) + QLatin1Char('|') + knopf->text());
}

// The unit texts and the y unit slider.
void SetzeEinheiten(int modul)
{
    const bool raum = modul == m3DGeometrie;
    QWidget *einheitX = GibFormular(QStringLiteral("EinheitXDlg"));
    QWidget *einheitY = GibFormular(QStringLiteral("EinheitYDlg"));
    const QString achseX = Sprachtext(raum ? 1104 : 342);
    const QString achseY = Sprachtext(raum ? 1105 : 343);
    if (einheitX)
        einheitX->setWindowTitle(achseX);
    if (einheitY)
        einheitY->setWindowTitle(achseY);
    SetzeHinweis(GibElement<QWidget>(Graphik, "BitBtn1"),
                 Sprachtext(285) + QLatin1Char('|') + Sprachtext(raum ? 1103 : 270));
    SetzeHinweis(GibElement<QWidget>(Graphik, "BitBtn2"),
                 Sprachtext(285) + QLatin1Char('|') + Sprachtext(raum ? 1105 : 271));
    SetzeHinweis(Graphik->CB3, raum ? Sprachtext(255) + QLatin1Char('?') : Sprachtext(280));
    // The unit items live in the menu bar, a window of its own: asked through the main window.
    const bool zoll = Form1 && Form1->inch && Form1->inch->isChecked();
    const QString einheit = Sprachtext(344) + (zoll ? QStringLiteral(" 1/2 in")
                                                                     : QStringLiteral(" 1 cm"));
    if (einheitX)
        SetzeBeschriftung(einheitX, "Label1", achseX + QLatin1Char(' ') + einheit, false);
    if (einheitY)
        SetzeBeschriftung(einheitY, "Label1", achseY + QLatin1Char(' ') + einheit, false);
    SetzeHinweis(Graphik->TrackBar2, achseX + QLatin1Char('|') + einheit);
    SetzeHinweis(Graphik->TrackBar1, achseY + QLatin1Char('|') + einheit);
    Graphik->ZeigeYEinheitstellung();
}

// The fractal mouse-mode checks of the "Interaktiv" menu.
void SetzeFraktalhaken()
{
    const int typ = Seite(Form1, "TabControl1");
    const bool ausschneiden = UntenFallsGebaut(Graphik, "SpeedButton21");
    if (typ == 0) {
        if (ausschneiden)
            SetzeMenueHaken({"M1"}, true);
        if (UntenFallsGebaut(Graphik, "SpeedButton22"))
            SetzeMenueHaken({"M2"}, true);
        if (Unten(Graphik, "SpeedButton26"))
            SetzeMenueHaken({"M3"}, true);
        SetzeMenueHaken({"Frak1", "Mandel1"}, true);
    } else if (typ == 1) {
        SetzeMenueHaken({ausschneiden ? "J1" : "J2"}, true);
        SetzeMenueHaken({"Frak1", "Julia1"}, true);
    } else {
        SetzeMenueHaken({ausschneiden ? "L1" : "L2"}, true);
        SetzeMenueHaken({"Frak1", "Ljap1"}, true);
    }
}

// Runs a handler with a mouse-up filter on the tab set: after the release, once no work is on
// the stack (its question is asked after the work a click came into has returned, never
// inside it). A click on the greyed tab set (locked while a drawing runs) does nothing, as a
// disabled control takes no click: pressed or released while it is greyed, it runs no handler.
class TReleaseFilter : public TFensterfilter
{
public:
    explicit TReleaseFilter(TForm1 *form) : TFensterfilter(form), form_(form) {}
    bool Filtere(QObject *, QEvent *ereignis) override
    {
        const bool frei = form_->TabSet1 && form_->TabSet1->isEnabled();
        if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonDblClick)
            gedrueckt_ = frei;
        if (ereignis->type() != QEvent::MouseButtonRelease)
            return false;
        const bool geklickt = gedrueckt_ && frei;
        gedrueckt_ = false;
        if (geklickt)
            QTimer::singleShot(0, form_, [f = form_] {
                static const char schluessel = 0;
                NachDerArbeit(f, &schluessel, [f] { f->TabSet1MouseUp(f->TabSet1); });
            });
        return false;
    }

private:
    TForm1 *form_;
    bool gedrueckt_ = false; // the press of the click came to the tab set while it was usable
};

// Whether the axis panel holds only the size of the drawing area: on the tree pages of
// stochastics and in the simple plane geometry.
bool ZeigtZeichenflaechenmasse(int modul, int stochSeite)
{
    return (modul == mStochastik && stochSeite <= 1) || (modul == mGeometrie && Einstellungen.GeometrieEinfach);
}

// The caption of the axis panel's first sheet in `modul`: "Maße der Zeichenfläche" where the
// panel holds only those, else "Achsen". The module switch writes it, and so does a labelling
// of the graph window after it (the lists hold the caption of the simple geometry).
void SetzeAchsenblatttitel(int modul, int stochSeite)
{
    SetzeBeschriftung(Graphik, "troupbox1tabs0", Sprachtext(ZeigtZeichenflaechenmasse(modul, stochSeite) ? 731 : 354),
                      false);
}

} // namespace

// Status panel 0 of the main window for modules 0, 2, 3, 4, 5 and 6. In "Funktionen" the
// pressed kind button names the kind: the tab "Parameter" stands for two kinds, told apart
// only by the button.
QString GibModulstatus(int modul, int stochSeite, int datenSeite, int fraktaltyp)
{
    const QString leer = QStringLiteral(" ");
    switch (modul) {
    case mFunktionen: {
        QString text = leer + Sprachtext(657);
        for (int art = faExplizit; art <= faFesteParameter; ++art)
            if (Unten(Form1, GibArtKnopf(art)))
                text += QStringLiteral(": ") + GibArtStatustext(art, false);
        return text;
    }
    case mStochastik: {
        constexpr int seiten[] = {1544, 1531, 1671, 1474, 1476};
        if (stochSeite > 4)
            return {};
        return leer + Sprachtext(1386) + QStringLiteral(": ") + Sprachtext(seiten[stochSeite]);
    }
    case mDaten: {
        QString seite;
        if (datenSeite == 0)
            seite = Sprachtext(1897);
        else if (datenSeite == 1)
            seite = Sprachtext(1391) + QStringLiteral(", ") + Sprachtext(1390) + QStringLiteral(", ") + Sprachtext(2005);
        else if (datenSeite == 2)
            seite = Sprachtext(1470);
        else
            seite = Sprachtext(20);
        return leer + Sprachtext(1396) + QStringLiteral(": ") + seite;
    }
    case mGeometrie:
        return Einstellungen.GeometrieEinfach
                   ? leer + Sprachtext(578) + QStringLiteral(" I  (") + Sprachtext(752) + QLatin1Char(')')
                   : leer + Sprachtext(578) + QStringLiteral(" II  (") + Sprachtext(753) + QLatin1Char(')');
    case m3DGeometrie:
        return leer + Sprachtext(254) + QStringLiteral(" (") + Sprachtext(1387) + QLatin1Char(')');
    case mFraktale: {
        const int typ = fraktaltyp;
        const int name = typ == 1 ? 869 : typ == 2 ? 871 : 868;
        const int art2 = typ == 2 ? 934 : 870;
        const QString verbinder = Haken("english1") && !Haken("deutsch1")
                                      ? QStringLiteral(" ") : QStringLiteral("-");
        return leer + Sprachtext(866) + QStringLiteral(": ") + Sprachtext(name) + verbinder + Sprachtext(art2);
    }
    default:
        return {};
    }
}

void ZeigeFlaechendiagramm(bool diagramm, bool logErlaubt)
{
    if (!Graphik)
        return;
    Zeige(Graphik, "Plot3D1", diagramm);
    // The plane drawing lies under the chart and its side panel, which lets it show through.
    Zeige(Graphik, "PaintBox1", !diagramm);
    // The chart's " Interaktiv " box is built with the chart's first picture; its range and
    // axis-name edits, which the other modules hide, come back with it.
    ZeigeFallsGebaut(Graphik, "AktivBox3D", diagramm);
    for (const char *name : {"Editx3d", "Edity3d", "Editz3d", "XHigh", "XLow", "YHigh", "YLow", "ZHigh", "ZLow"})
        ZeigeFallsGebaut(Graphik, name, diagramm);
    for (const char *name : {"AktivBox", "Troupbox2", "cm3", "Shape6", "Edit1", "Edit2", "Pfeilu", "Pfeilo",
                             "Pfeilr", "Pfeill"})
        Zeige(Graphik, name, !diagramm);
    // The units and decades of the plane's axes mean nothing to the chart; back in the plane
    // they follow the axes' kind again.
    if (diagramm) {
        for (const char *name : {"TrackBar1", "TrackBar2", "BitBtn1", "BitBtn2", "Label38", "TrackBar5",
                                 "ComboBox12", "Label42", "TrackBar6", "ComboBox13", "Rechteck1", "Rechteck2"})
            Zeige(Graphik, name, false);
    } else {
        SetzeLogAchsen(logErlaubt);
    }
}

void SetzeModulbeschriftungen()
{
    if (!Form1 || !Form1->TabSet1 || !Graphik)
        return;
    const int modul = Form1->TabSet1->currentIndex();
    SetzeGeometriebeschriftungen(modul);
    Form1->SetzePunktButton();
    // The lists hold the status text of a module alone; the module names its kind or page too.
    const QString status = GibModulstatus(modul, Form1->PageControlStochU1->currentIndex(), Seite(Form1, "PageControl2"),
                                          Seite(Form1, "TabControl1"));
    if (!status.isEmpty())
        SetzeStatusfeld(Form1->StatusBar1, 0, status);
    if (modul != mFraktale)
        SetzeAchsenblatttitel(modul, Form1->PageControlStochU1->currentIndex());
}

void OrdneZubehoerzeileAn(bool plot)
{
    QWidget *f = Form1;
    auto *zeile = GibElement<QWidget>(f, "PanelZub");
    auto *gruppe = GibElement<QGroupBox>(f, "GroupBox3Zub");
    auto *tasten = GibElement<QWidget>(f, "PanelFkt");
    if (!zeile || !gruppe || !tasten)
        return;
    const bool gross = Graphik && Graphik->gross;
    // The surface examples' box is built with the first surface.
    auto *beispiele = GibElementFallsGebaut<QGroupBox>(f, QStringLiteral("BeispielBox"));
    QWidget *zweiD = GibElement<QWidget>(f, "ZweiDButton");
    // The row spans the key panel above it.
    const int breite = tasten->geometry().right() + 1 - zeile->x();
    int gruppenbreite = breite;
    // "Beschriftung" beside the editor only while the group has the row's width (the menu item
    // stays beside the examples).
    if (auto *beschriftung = GibElement<QWidget>(f, "SpeedButton12"))
        beschriftung->setVisible(!(plot && beispiele));
    if (plot && beispiele) {
        // The group as narrow as its "Editor" button and its title allow, the examples beside it
        // to the row's end, their six buttons in two rows of three.
        int innen = 0;
        for (QWidget *w : gruppe->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                innen = std::max(innen, w->geometry().right() + 1 + w->x());
        // The title in the group's own font: one fitted into a narrower group before (another
        // language's title) must not keep the group narrow.
        const int titel = QFontMetrics(GibEigeneSchrift(gruppe), gruppe).horizontalAdvance(gruppe->title())
                          + SkaliereLaenge(16, gross);
        gruppenbreite = std::max(innen, titel);
        const int luecke = SkaliereLaenge(2, gross);
        beispiele->setGeometry(zeile->x() + gruppenbreite + luecke, zeile->y(), breite - gruppenbreite - luecke,
                               zeile->height());
        const int rand = SkaliereLaenge(4, gross), abstand = SkaliereLaenge(2, gross);
        const int knopfbreite = (beispiele->width() - 2 * rand - 2 * abstand) / 3;
        const QList<QToolButton *> knoepfe = beispiele->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        // Each row's top and foot scaled as the interface scale scales them (by the edges).
        for (qsizetype k = 0; k < knoepfe.size(); ++k) {
            const int oben = 15 + int(k / 3) * 17;
            knoepfe[k]->setGeometry(rand + int(k % 3) * (knopfbreite + abstand), SkaliereLaenge(oben, gross), knopfbreite,
                                    SkaliereLaenge(oben + 16, gross) - SkaliereLaenge(oben, gross));
        }
        beispiele->raise();
    }
    // The surface chart has no "2D" button; elsewhere it stands at the row's right end.
    const bool mitZweiD = zweiD && !plot && GibZweiDMenue();
    if (zweiD)
        zweiD->setVisible(mitZweiD);
    gruppe->resize(gruppenbreite, gruppe->height());
    const int zeilenbreite = mitZweiD ? std::max(zweiD->geometry().right() + 1, gruppenbreite) : gruppenbreite;
    zeile->resize(zeilenbreite, zeile->height());
    // The captions take their own fonts again where the new widths give them room.
    PasseSchriftenAn(zeile);
}

QString GibResetFrage(int modul, bool geometrieEinfach)
{
    QString name;
    switch (modul) {
    case mFunktionen: name = Sprachtext(657); break;
    case mStochastik: name = Sprachtext(1386); break;
    case mDaten: name = Sprachtext(1396); break;
    case m3DGeometrie: name = Sprachtext(254); break;
    case mGeometrie:
        name = geometrieEinfach
                   ? Sprachtext(578) + QStringLiteral(" I  (") + Sprachtext(752) + QLatin1Char(')')
                   : Sprachtext(578) + QStringLiteral(" II  (") + Sprachtext(753) + QLatin1Char(')');
        break;
    default: return {};
    }
    return Sprachtext(734) + QStringLiteral("\n\"") + name + QStringLiteral("\" ") + Sprachtext(706);
}

void TForm1::ErzeugeModulmenues()
{
    // "Interaktiv" with its submenus; the entries are actions of the main window.
    auto *interaktiv = new QMenu(QStringLiteral("Interaktiv"), this);
    MainMenu->addMenu(interaktiv);
    interaktiv->menuAction()->setObjectName(QStringLiteral("Interaktiv2"));
    for (const TUntermenue &u : kInteraktiv) {
        QMenu *eltern = interaktiv;
        if (u.eltern)
            for (QMenu *m : findChildren<QMenu *>())
                if (m->menuAction()->objectName() == QLatin1String(u.eltern))
                    eltern = m;
        auto *menue = new QMenu(QString::fromUtf8(u.text), this);
        eltern->addMenu(menue);
        menue->menuAction()->setObjectName(QLatin1String(u.name));
        menue->menuAction()->setCheckable(true);
        for (const TMenueEintrag &e : u.eintraege) {
            auto *aktion = new QAction(QString::fromUtf8(e.text), this);
            aktion->setObjectName(QLatin1String(e.name));
            aktion->setCheckable(true);
            menue->addAction(aktion);
        }
    }
    if (QAction *geodreieck = GibElement<QAction>(this, QStringLiteral("I3100")))
        geodreieck->setVisible(false);

    // "Modus", never shown, in the settings menu.
    auto *modus = new QMenu(QStringLiteral("Modus"), this);
    Einstellungen1->addMenu(modus);
    modus->menuAction()->setObjectName(QStringLiteral("Modus1"));
    modus->menuAction()->setVisible(false);
    auto *gruppe = new QActionGroup(this);
    for (const auto &[name, text] : {std::pair{"Funktionen1", "Funktionen"},
                                     std::pair{"Geometrie2", "Geometrie 1"},
                                     std::pair{"Geometrie1", "Geometrie 2"},
                                     std::pair{"Chaos1", "Chaos"}}) {
        auto *aktion = new QAction(QString::fromUtf8(text), this);
        aktion->setObjectName(QLatin1String(name));
        aktion->setCheckable(true);
        gruppe->addAction(aktion);
        modus->addAction(aktion);
    }
    connect(GibElement<QAction>(this, QStringLiteral("Funktionen1")), &QAction::triggered, this,
            [this] { Funktionen1Click(this); });
    connect(GibElement<QAction>(this, QStringLiteral("Geometrie2")), &QAction::triggered, this,
            [this] { Geometrie2Click(this); });
    connect(GibElement<QAction>(this, QStringLiteral("Geometrie1")), &QAction::triggered, this,
            [this] { Geometrie1Click(this); });

    // The switch runs whenever the tab index changes; the release follows the click.
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(TabSet1); });
    (new TReleaseFilter(this))->Beobachte(TabSet1);
}

void TForm1::Hakenweg()
{
    // One walk over the window's actions (a lookup per name would walk the whole window
    // once per name), then the names in their order.
    std::vector<QList<QAction *>> je_name(std::size(kHakenweg));
    for (QAction *aktion : findChildren<QAction *>()) {
        const QString name = aktion->objectName();
        for (std::size_t k = 0; k < std::size(kHakenweg); ++k)
            if (name == QLatin1String(kHakenweg[k]))
                je_name[k].append(aktion);
    }
    for (const QList<QAction *> &aktionen : je_name)
        for (QAction *aktion : aktionen)
            aktion->setChecked(false);
}

int TForm1::GibMenueModul() const
{
    return ::GibMenueModul(TabSet1->currentIndex());
}

void TForm1::SetzePunktButton()
{
    if (!Graphik)
        return;
    const int modul = TabSet1->currentIndex();
    const QString klick = Sprachtext(528) + QLatin1Char('|') + Sprachtext(266) + QStringLiteral("|33");
    QString text, hinweis;
    if (modul == m3DGeometrie) {
        text = Sprachtext(512) + QStringLiteral(" 3D");
        hinweis = Sprachtext(512) + QStringLiteral(" 3D  ") + klick;
    } else if (modul == mDaten && Seite(this, "PageControl2") == 0) {
        text = Sprachtext(2068);
        hinweis = Sprachtext(2068) + QLatin1Char(' ') + klick;
    } else {
        text = Sprachtext(512);
        hinweis = Sprachtext(512) + QLatin1Char(' ') + klick;
    }
    if (auto *knopf = GibElement<QAbstractButton>(Graphik, "PunktButton")) {
        knopf->setText(text);
        SetzeHinweis(knopf, hinweis);
    }
}

void TForm1::SetzeGeometrieTabs()
{
    const int modul = TabSet1->currentIndex();
    const bool einfach = Einstellungen.GeometrieEinfach;
    {
        // Emptying and refilling the tab bar selects its first tab on the way; that is no
        // choice of variant I, so the variant's handler must not see it.
        const QSignalBlocker stumm(TabControl5);
        if (modul == m3DGeometrie) {
            while (TabControl5->count() > 0)
                TabControl5->removeTab(0);
        } else {
            if (TabControl5->count() == 0) {
                TabControl5->addTab(Sprachtext(578) + QStringLiteral(" I  (") + Sprachtext(752) + QLatin1Char(')'));
                TabControl5->addTab(Sprachtext(578) + QStringLiteral(" II  (") + Sprachtext(753) + QLatin1Char(')'));
            }
            TabControl5->setCurrentIndex(einfach ? 0 : 1);
        }
    }
    if (QWidget *gruppe = GibElement<QWidget>(this, "GroupBox5U1"))
        if (QWidget *tasten = GibElement<QWidget>(this, "PanelTas"))
            tasten->resize(tasten->width(), std::max(gruppe->height() - tasten->y() - 10, 0));
    if (QTabBar *geoGr = GibGeometrieReiter()) {
        const QSignalBlocker stumm(geoGr);
        if (modul == m3DGeometrie) {
            if (geoGr->count() == 2) {
                while (geoGr->count() > 0)
                    geoGr->removeTab(0);
                geoGr->addTab(Sprachtext(55) + QStringLiteral(" - ") + Sprachtext(254));
            }
        } else {
            if (geoGr->count() <= 1) {
                while (geoGr->count() > 0)
                    geoGr->removeTab(0);
                geoGr->addTab(Sprachtext(55) + QStringLiteral(" - ") + Sprachtext(578) + QStringLiteral(" I"));
                geoGr->addTab(Sprachtext(55) + QStringLiteral(" - ") + Sprachtext(578) + QStringLiteral(" II"));
            }
            geoGr->setCurrentIndex(einfach ? 0 : 1);
        }
    }
}

void TForm1::SetzeRaummodulStatus()
{
    const int seite = Seite(this, "PageControl1");
    constexpr int seiten[] = {1282, 1306, 1284, 1283};
    QString name = Sprachtext(seiten[std::clamp(seite, 0, 3)]);
    if (seite == 2)
        name += QStringLiteral(" (") + Sprachtext(1283) + QLatin1Char(')');
    SetzeStatusfeld(StatusBar1, 0, QLatin1Char(' ') + Sprachtext(1281) + QStringLiteral(": ") + name);
    if (!Graphik)
        return;
    Graphik->StatusBar1->setToolTip(QString());
    // The graph window's title names the page shown, as after the module's entry, also when an
    // example turns to another page (a document's name stays).
    if (TabSet1->currentIndex() == mRaummodul && !Graphik->windowTitle().contains(QLatin1Char('.')))
        Graphik->setWindowTitle(GibStatusfeld(StatusBar1, 0) + QStringLiteral(" - ") + windowTitle());
}

void massstabboxzeigen()
{
    if (!Graphik)
        return;
    // The module switch asks before the fractal panels are built on the module's first visit.
    QWidget *einstellungen = GibElementFallsGebaut<QWidget>(Graphik, QStringLiteral("AktivBox3"));
    QWidget *wurzel = einstellungen ? einstellungen : Graphik;
    auto *massstab = GibElementFallsGebaut<QCheckBox>(wurzel, QStringLiteral("CheckBox1"));
    auto *zweite = GibElementFallsGebaut<QCheckBox>(wurzel, QStringLiteral("CheckBox5"));
    const bool gedreht = Modusnummer == mdLjapunow && Funktionsspeicher[48].id != 0;
    const bool inPanel = einstellungen && massstab && massstab->parentWidget() == einstellungen;
    if (!inPanel || !zweite)
        return;
    zweite->setChecked(true);
    zweite->setEnabled(false);
    zweite->setVisible(gedreht);
    massstab->setVisible(!gedreht);
    // The second box reads "Maßstab angleichen": "Maßstab" beside it, "angleichen" below.
    for (const char *name : {"Label19", "Label13"})
        if (QWidget *l = GibElementFallsGebaut<QWidget>(wurzel, QLatin1String(name)))
            l->setVisible(gedreht);
    if (Graphik->Label14)
        Graphik->Label14->hide();
}

namespace {

// What the module switch reads once, before its steps change anything.
struct TModulwechsel
{
    TForm1 &f;
    int modul;
    int art;        // kind tab of the function panel
    int stochSeite; // page of the stochastics panel
    int datenSeite; // page of the data panel
};

bool LogAchsenErlaubt(const TModulwechsel &w)
{
    return ::LogAchsenErlaubt(w.modul, w.art);
}

// The tool dialogs close, the tool checks go, the log-axis controls follow the module.
void RaeumeWerkzeugeAb(const TModulwechsel &w)
{
    for (const char *name : kWerkzeugdialoge)
        SchliesseFenster(name);
    w.f.Hakenweg();
    SetzeLogAchsen(LogAchsenErlaubt(w));
}

// The origin tool and the point button.
void SetzeWerkzeugZurueck(const TModulwechsel &w)
{
    if (Modusnummer != mdKeiner && w.modul != mRaummodul && w.modul != mFraktale)
        Rufe(Dienste().Graphik_UrsprungButtonClick);
    w.f.SetzePunktButton();
}

// The graph window's view and tab set follow; the zoom and magnifier windows close.
void FolgeImGrafikfenster(const TModulwechsel &w)
{
    Graphik->ZeigeRaumansicht(w.modul == mRaummodul);
    {
        const QSignalBlocker stumm(Graphik->TabSet1);
        Graphik->TabSet1->setCurrentIndex(w.modul);
    }
    w.f.TabSet1->update();
    for (const char *name : {"Form2", "Form23", "Form36"})
        SchliesseFenster(name);
}

// The fractal options of the graph window hide outside the fractal module.
void VerbergeFraktaloptionen(const TModulwechsel &w)
{
    if (w.modul != mFraktale)
        for (const char *name : {"CheckBox1", "Label13", "Label14", "CheckBox5", "Label19", "CheckBox3"})
            Zeige(Graphik, name, false);
}

// The tree windows stay only on their own stochastics page.
void SchliesseBaumfenster(const TModulwechsel &w)
{
    if (w.modul == mStochastik) {
        Modusnummer = mdKeiner;
        if (w.stochSeite != 1)
            SchliesseFenster("BaumDlg");
        if (w.stochSeite != 0)
            SchliesseFenster("BaumDesigner");
    } else {
        SchliesseFenster("BaumDlg");
        SchliesseFenster("BaumDesigner");
    }
}

// The extents of the module.
void WaehleAusdehnung(const TModulwechsel &w)
{
    if (w.modul == m3DGeometrie) {
        Graphik->u1 = Graphik->u13D, Graphik->u2 = Graphik->u23D;
        Graphik->v1 = Graphik->v13D, Graphik->v2 = Graphik->v23D;
    } else {
        Graphik->u1 = Graphik->u12D, Graphik->u2 = Graphik->u22D;
        Graphik->v1 = Graphik->v12D, Graphik->v2 = Graphik->v22D;
    }
}

// The formula dialogs close outside the function module; the space grid and
// the "3D" status of the 3D geometry.
void StelleRaumgeometrieEin(const TModulwechsel &w)
{
    if (w.modul != mFunktionen) {
        SchliesseFenster("Formel_Dlg");
        SchliesseFenster("Sonderz_Dlg");
    }
    if (w.modul == m3DGeometrie) {
        if (auto *raste = GibElement<QSlider>(Graphik, "TrackBar3"))
            raste->setValue(1);
        const QString anzeige = QStringLiteral("3D");
        SetzeStatusfeld(Graphik->StatusBar1, 0, QLatin1Char(' ') + anzeige);
    }
}

// The controls of both windows by module.
void WendeModultabellenAn(const TModulwechsel &w)
{
    WendeTabelleAn(GibModulSteuertabelle(), w.modul);
    WendeTabelleAn(GibModulMenuetabelle(), w.modul);
    // A logarithmic axis keeps its decade controls where the table shows the unit sliders.
    if (LogAchsenErlaubt(w))
        SetzeLogAchsen(true);
    SetzeAchsenseiten();
    WendeUnterzustaendeAn(w.modul, w.art, w.stochSeite);
    if (w.modul == mFunktionen && w.art == arPlot)
        Zeige(&w.f, "GroupBox2a", true);
    // The table shows the grid page's buttons; while the axis panel shows another page (the
    // log page) they wait on theirs.
    if (Graphik && Graphik->Troupbox2)
        if (auto *seiten = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
            seiten && seiten->currentIndex() > 0)
            Graphik->ZeigeGitterseite(seiten->currentIndex());
}

// The mode and the windows of the other modules.
void SchliesseFremdeFenster(const TModulwechsel &w)
{
    if (w.modul != mFraktale) {
        Modusnummer = mdKeiner;
        Rufe(Dienste().Graphik_ZeigeWerkzeug);
    }
    if (w.modul == mFraktale) {
        for (const char *name : {"Form2", "Form23", "Form36", "Formel_Dlg", "Sonderz_Dlg", "Form35",
                                 "Form38", "BaumDlg", "BaumDesigner", "Stochdlg", "Form37",
                                 "SplineDlg", "Kreise2dlg"})
            SchliesseFenster(name);
    } else {
        for (const char *name : {"Form35", "Form37", "Form38", "LjapDlg"})
            SchliesseFenster(name);
    }
}

// The video button at the right edge of the drawing surface, else left of "1 inch".
void StelleVideoknopf(const TModulwechsel &w)
{
    QWidget *youtube = Graphik->YoutubeButton;
    if (!youtube)
        return;
    if (w.modul == mRaummodul || w.modul == mFraktale || Unten(&w.f, "ksid4"))
        youtube->move(Graphik->PaintBox1->x() + Graphik->PaintBox1->width() - youtube->width(), youtube->y());
    else
        youtube->move(Graphik->cm3->x() - youtube->width(), youtube->y());
}

// Status hint and cursor of the graph window.
void SetzeGrafikhinweis(const TModulwechsel &w)
{
    const int modul = w.modul;
    const bool logArt = w.art % 4 == 0;
    QString hinweis;
    if ((modul == mFunktionen && logArt) || modul == mDaten || (modul == mStochastik && w.stochSeite >= 2))
        hinweis = Sprachtext(286) + QLatin1Char('|') + Sprachtext(287);
    else if (modul != mStochastik && modul != mFraktale)
        hinweis = Sprachtext(803) + QLatin1Char('|') + Sprachtext(804);
    if (modul != mFraktale)
        Graphik->StatusBar1->setToolTip(hinweis.section(QLatin1Char('|'), 0, 0));
    const bool hand = modul != mRaummodul && modul != mFraktale &&
                      !(modul == mStochastik && w.stochSeite <= 1);
    Graphik->StatusBar1->setCursor(hand ? GibCursor(4717) : QCursor(Qt::ArrowCursor));
}

// The fractal picture's size boxes (cm and inches) show the drawing's size the module takes:
// the picture is drawn at that size, whatever size another module (a Reset in "3D-Geometrie")
// left in them.
void ZeigeBildgroesse()
{
    const TGraphik &g = *Graphik;
    const struct
    {
        int laenge;
        QComboBox *cm, *zoll;
    } laengen[] = {{g.u2 - g.u1, g.ComboBox5, g.ComboBox7}, {g.v1 - g.v2, g.ComboBox6, g.ComboBox8}};
    for (const auto &l : laengen)
        for (QComboBox *combo : {l.cm, l.zoll})
            if (combo && l.laenge >= 3 && l.laenge - 3 < combo->count()) {
                const QSignalBlocker still(combo);
                combo->setCurrentIndex(l.laenge - 3);
            }
}

// The fractal module: the groups, mode and captions of the chosen type.
void StelleFraktalmodulEin(const TModulwechsel &w)
{
    TForm1 &f = w.f;
    const int typ = Seite(&f, "TabControl1");
    // The mouse mode "Julia Konstante" lives while the user stays on the Mandelbrot-type set:
    // coming from another module (whose entry left the mode number at none of the three
    // types) ends it for "Ausschneiden", giving back what it put away; a second run of the
    // switch in the module (a language or scale switch) keeps it.
    if (Modusnummer != mdMandelbrot)
        if (auto *julia = GibElementFallsGebaut<QToolButton>(Graphik, QStringLiteral("SpeedButton26"));
            julia && julia->isChecked())
            Rufe(Dienste().FraktalmausAusschneiden);
    // The groups of the chosen type: the fractal-type switch of the release sets them so,
    // and a second run of the switch must not change them.
    WendeTabelleAn(GibFraktalgruppentabelle(), std::clamp(typ, 0, 2));
    SetzeTabText(Graphik->Troupbox7, 0, Sprachtext(typ == 2 ? 1008 : 915));
    Modusnummer = mdMandelbrot + std::clamp(typ, 0, 2);
    // The Julia mode still on keeps its groups and the caption of its preview (a language
    // switch relabelled it); another type ends it as the type switch below does.
    Rufe(Dienste().ZeigeFraktalmausmodus);
    ZeigeBildgroesse();
    SetzeStatusfeld(f.StatusBar1, 1, QString());
    SetzeMenueHaken({"Chaos1"}, true);
    StellePanele(nullptr, "Panel2");
    StellePanele(nullptr, "Panel1");
    const bool ljap = Modusnummer == mdLjapunow;
    SetzeBeschriftung(Graphik, "Label18", Sprachtext(ljap ? 914 : 142), false);
    SetzeBeschriftung(Graphik, "Label17", Sprachtext(ljap ? 913 : 373), false);
    Rufe(Dienste().bl);
    // The module table shows the caption's second word; the type says whether its box shows.
    massstabboxzeigen();
}

// The module blocks, the status panel and the panels of the module.
void StelleModulpaneleEin(const TModulwechsel &w)
{
    TForm1 &f = w.f;
    const int modul = w.modul;
    SchreibeModulbytes(modul);
    const QString status = GibModulstatus(modul, w.stochSeite, w.datenSeite, Seite(&f, "TabControl1"));
    if (!status.isEmpty())
        SetzeStatusfeld(f.StatusBar1, 0, status);
    if (modul == mFunktionen) {
        StellePanele("Panel1", "Panel2");
        SetzeMenueHaken({"Funktionen1"}, true);
        for (TDienstFeld name : {&TDienste::VieleckDlg_anzeige, &TDienste::DreieckDlg_anzeige, &TDienste::ViereckDlg_anzeige})
            Rufe(name);
        Graphik->GraphikResize(&f);
    } else if (modul == mDaten) {
        SetzeBeschriftung(Graphik, "troupbox1tabs0", Sprachtext(354), false);
        StellePanele("Panel2", "Panel1");
    } else if (modul == mGeometrie || modul == m3DGeometrie) {
        Zeige(&f, "Panel4", false);
        StellePanele("Panel2", "Panel1");
        f.SetzeGeometrieTabs();
        if (modul == mGeometrie)
            SetzeMenueHaken({f.TabControl5->currentIndex() == 1 ? "Geometrie1" : "Geometrie2"}, true);
    } else if (modul == mFraktale) {
        StelleFraktalmodulEin(w);
    }
}

// Sizes of the drawing area and the vector captions.
void SetzeGroessenfelder(const TModulwechsel &w)
{
    const int modul = w.modul;
    if (ZeigtZeichenflaechenmasse(modul, w.stochSeite)) {
        // With one left edge for both, the height box goes one row below the width box
        // (beside the axes they stand side by side).
        Graphik->StelleGroessenfelderUntereinander();
    } else if (modul != mFraktale) {
        Graphik->StelleGroessenfelderWiederHer();
    }
    if (modul != mFraktale)
        SetzeAchsenblatttitel(modul, w.stochSeite);
    const bool pfeile = Einstellungen.GeometrieEinfach;
    if (QWidget *vektoren = GibFormular(QStringLiteral("Vektor2Dlg")))
        vektoren->setWindowTitle(Sprachtext(pfeile ? 733 : 655));
    SetzeHinweis(GibElement<QWidget>(&w.f, "VektorButton"),
                 Sprachtext(pfeile && modul != m3DGeometrie ? 732 : 583) + QLatin1Char(' ') +
                     Sprachtext(528) + QLatin1Char('|') + Sprachtext(266) + QStringLiteral("|31"));
}

// The table button, the tool menu of the module and its checks.
void SetzeTabellenknopfUndHaken(const TModulwechsel &w)
{
    if (auto *tabelle = GibElement<QAbstractButton>(&w.f, "SpeedButton4")) {
        tabelle->setText(Sprachtext(58));
        if (w.modul == mFraktale)
            SetzeHinweis(tabelle, Sprachtext(775) + QLatin1Char('|') + Sprachtext(866));
        else if (Einstellungen.ModulGeometrie)
            SetzeHinweis(tabelle, Sprachtext(775) + QLatin1Char('|') + Sprachtext(578));
        else
            SetzeHinweis(tabelle, Sprachtext(229) + QLatin1Char('|') + Sprachtext(476));
    }
    SetzeMenueHaken({w.modul == mFunktionen ? "Funk1" : "Geo1"}, true);
    Graphik->AktivBox->setTitle(QLatin1Char(' ') + Sprachtext(507) + QLatin1Char(' '));
    w.f.Hakenweg();
    if (w.modul == mFraktale)
        SetzeFraktalhaken();
}

// The label dialog's axis page, empty where the module has no axes to label.
void SetzeBeschriftungsachsenseite(const TModulwechsel &w)
{
    QWidget *beschriftung = GibFormular(QStringLiteral("BeschriftungDlg"));
    auto *tabs = beschriftung ? GibElement<QTabBar>(beschriftung, QStringLiteral("TabControl1")) : nullptr;
    if (!tabs || tabs->count() <= 3)
        return;
    const bool ohne = w.modul == m3DGeometrie || (w.modul == mStochastik && w.stochSeite <= 1);
    tabs->setTabText(3, ohne ? QStringLiteral(" ")
                             : Sprachtext(1089) + QStringLiteral(" (") + Sprachtext(1107) + QLatin1Char(')'));
    if (ohne && tabs->currentIndex() == 3) {
        tabs->setCurrentIndex(0);
        if (BeschriftungDlg)
            BeschriftungDlg->TabControl1Change();
    }
}

// The space module and the 3D function plot take up their drawing and turning.
void StarteRaumansichten(const TModulwechsel &w, QObject *Sender)
{
    if (w.modul == mRaummodul) {
        Rufe(Dienste().uebertragePlot3dSpeicher2);
        if (Unten(Graphik, "Rot3DB2"))
            if (auto *animator = GibElement<QTimer>(Graphik, QStringLiteral("Animator")))
                animator->start();
        w.f.SetzeRaummodulStatus();
    }
    if (w.modul == mFunktionen && Unten(&w.f, "ksid4")) {
        w.f.Edit1Change(Sender);
        Rufe(Dienste().uebertrageFunktion);
        Graphik->Plot3D1->show();
        if (Unten(Graphik, "Rot3DB"))
            if (auto *animator = GibElement<QTimer>(Graphik, QStringLiteral("Animator")))
                animator->start();
    }
}

// The buttons fit the module; the space module draws.
void PasseKnoepfeAn(const TModulwechsel &w)
{
    if (Form1)
        Form1->buttonsanpassen();
    if (w.modul == mRaummodul) {
        Zeige(Graphik, "GroupBox12", true);
        Rufe(Dienste().ZeichneRaummodul);
    }
}

// The final state once more, after the services above may have changed it.
void SetzeEndzustand(const TModulwechsel &w)
{
    SetzeFunktionspanel(w.modul, w.art);
    Graphik->ZeigeRaumansicht(w.modul == mRaummodul);
    if (w.modul == mStochastik)
        Zeige(Graphik, "GroupBox12", true);
    SetzeAchsenseiten();
    // The line-style box by the grid kind, as the redraw sets it.
    Graphik->SetzeStrichwahlAktiv();
    w.f.SetzePunktButton();
    // The hidden panel behind the status text holds the tool number, empty in the modules
    // without tools, whichever module the user comes from.
    const bool ohneWerkzeug = w.modul == mRaummodul || w.modul == mFraktale;
    SetzeStatusfeld(w.f.StatusBar1, 1, ohneWerkzeug ? QString() : QString::number(Modusnummer));
}

// Title, status and toolbars of the graph window.
void ErneuereGrafikfenster(const TModulwechsel &w)
{
    Graphik->StatusBar1->update();
    if (!Graphik->windowTitle().contains(QLatin1Char('.')))
        Graphik->setWindowTitle(GibStatusfeld(w.f.StatusBar1, 0) + QStringLiteral(" - ") + w.f.windowTitle());
    Graphik->Troupbox1->update();
    Zeige(Graphik, "But2c", w.modul == m3DGeometrie);
    Rufe(Dienste().PasseRaumachsenfelderAn);
    if (w.modul == mDaten && Modusnummer == mdKeiner)
        Zeige(Graphik, "GroupBox12", true);
    Rufe(Dienste().Graphik_Statusanzeige);
    Graphik->StapeleLeistengruppen();
    Graphik->ZeigeAchsentitel();
}

} // namespace

bool LogAchsenErlaubt(int modul, int artReiter)
{
    return (modul == mFunktionen && IstLogVertraeglich(artReiter)) || modul == mDaten;
}

void ZeigeArtabhaengigeSteuerelemente()
{
    if (!Form1 || !Form1->TabSet1 || !Form1->TabControl3)
        return;
    const int modul = Form1->TabSet1->currentIndex();
    const int reiter = Form1->TabControl3->currentIndex();
    const bool log = LogAchsenErlaubt(modul, reiter);
    if (Graphik)
        SetzeReiterSichtbar(GibElement<QWidget>(Graphik, "TabLog"), log);
    if (BeschriftungDlg)
        for (const auto &achse : BeschriftungDlg->Achsen)
            if (achse.cblog)
                achse.cblog->setVisible(log);
    const bool plot = modul == mFunktionen && reiter == arPlot;
    Zeige(Graphik, "CheckBoxBeschriftPlot3D", plot);
    Zeige(Graphik, "EditBeschriftPlot3D", plot);
}

void HalteRaumdrehungAn()
{
    if (!Graphik)
        return;
    if (auto *animator = GibElement<QTimer>(Graphik, QStringLiteral("Animator")))
        animator->stop();
    // The turn buttons come with the space module's tool strip.
    LoeseFallsGebaut(Graphik, "Rot3DB");
    LoeseFallsGebaut(Graphik, "Rot3DB2");
}

void HalteDrehungAn()
{
    HalteRaumdrehungAn();
    if (Form1)
        Form1->stopptimer3();
}

// The module tabs: switches to the chosen module and sets up its controls.
void TForm1::TabSet1Click(QObject *Sender)
{
    if (!Graphik)
        return;
    // A switch shows, hides and labels hundreds of controls by name.
    const TSuchlauf suche;
    const TMenueHakenLauf haken;
    ErzeugeModulsteuerelemente();
    const int modul = TabSet1->currentIndex();
    if (modul < 0 || modul >= ModulAnzahl)
        return;
    const TModulwechsel w{*this, modul, TabControl3->currentIndex(), PageControlStochU1->currentIndex(),
                          Seite(this, "PageControl2")};
    RaeumeWerkzeugeAb(w);
    SetzeWerkzeugZurueck(w);
    HalteDrehungAn();
    FolgeImGrafikfenster(w);
    VerbergeFraktaloptionen(w);
    SetzeFunktionspanel(modul, w.art);
    SchliesseBaumfenster(w);
    WaehleAusdehnung(w);
    StelleRaumgeometrieEin(w);
    SetzeGeometriebeschriftungen(modul);
    OrdneFigurenreiheAn(modul);
    SetzeEinheiten(modul);
    WendeModultabellenAn(w);
    SchliesseFremdeFenster(w);
    StelleVideoknopf(w);
    SetzeGrafikhinweis(w);
    StelleModulpaneleEin(w);
    SetzeGroessenfelder(w);
    SetzeTabellenknopfUndHaken(w);
    SetzeBeschriftungsachsenseite(w);
    StarteRaumansichten(w, Sender);
    PasseKnoepfeAn(w);
    SetzeEndzustand(w);
    ErneuereGrafikfenster(w);
    // The row's controls the module's panels built just now show the row's colour too.
    FaerbeZeilenfelder(*this);
}

void TForm1::ZeigeModul(QObject *Sender)
{
    TabSet1Click(Sender);
    const int modul = TabSet1->currentIndex();
    if (modul == mFraktale) {
        // The picture's place follows the rows the switch left shown (the space views' row
        // goes) before the fractal is drawn there.
        if (Graphik)
            Graphik->GraphikResize(this);
        Rufe(Dienste().TabControl1Change);
        // The change a Reset made in another module ends here, where the picture is shown.
        Rufe(Dienste().ZeichneVeraltetesFraktalbild);
    } else if (Graphik) {
        Graphik->GraphikResize(this);
        const QString frage = GibResetFrage(modul, Einstellungen.GeometrieEinfach);
        if (!frage.isEmpty() && BestaetigungDlg)
            BestaetigungDlg->Label1->setText(frage);
    }
    const bool touch = Einstellungen.TouchModus == 1;
    if (Graphik && Graphik->PanelTouch) {
        const bool werkzeugFrei = Modusnummer != mdKeiner && Modusnummer != mdFlaechenassistent
            && Modusnummer != mdKoerperassistent;
        Graphik->PanelTouch->setVisible(touch && werkzeugFrei
                                        && (modul == mFunktionen || modul == mStochastik
                                            || modul == mGeometrie || modul == m3DGeometrie));
    }
    if (Graphik) {
        for (QWidget *w : {static_cast<QWidget *>(Graphik->TrackBar1), static_cast<QWidget *>(Graphik->TrackBar2)})
            w->update();
        VerarbeiteNachrichten();
    }
    SetzePunktButton();
    if (modul == mDaten && Modusnummer == mdKeiner && Graphik)
        Zeige(Graphik, "GroupBox12", true);
}

void TForm1::BetreteModul(int modul, QObject *Sender)
{
    if (modul < 0 || modul >= ModulAnzahl || TabSet1->currentIndex() == modul)
        return;
    TabSet1->setCurrentIndex(modul); // runs the switch (TabSet1Click)
    ZeigeModul(Sender);
}

// A release on the module tabs: remembers the module, shows it and may ask to reset it.
void TForm1::TabSet1MouseUp(QObject *Sender)
{
    const int modul = TabSet1->currentIndex();
    Einstellungen.LetztesModul = modul;
    if (StartAbgeschlossen)
        SpeichereEinstellung();
    ZeigeModul(Sender);
    if (oldtab != modul && modul != mRaummodul && modul != mFraktale) {
        const QString frage = BestaetigungDlg ? BestaetigungDlg->Label1->text()
                                              : GibResetFrage(modul, Einstellungen.GeometrieEinfach);
        oldtab = modul;
        if (StelleResetFrage && StelleResetFrage(frage) == ModalJa && ResetAllerModule)
            ResetAllerModule();
    }
    oldtab = modul;
    SetzePunktButton();
    if (modul == mDaten && Modusnummer == mdKeiner && Graphik)
        Zeige(Graphik, "GroupBox12", true);
}

namespace {
void WaehleModusEintrag(TForm1 *form, const TModusEintrag &e, QObject *Sender)
{
    form->TabSet1->setCurrentIndex(e.tab);
    SetzeMenueHaken({e.name}, true);
    form->TabSet1Click(Sender);
    if (form->oldtab == e.marker)
        return;
    const QString frage = Sprachtext(734) + QStringLiteral(" \"") + Sprachtext(e.eintrag) +
                          QString::fromLatin1(e.zusatz) + QStringLiteral("\" ") + Sprachtext(706);
    if (BestaetigungDlg)
        BestaetigungDlg->Label1->setText(frage);
    if (StelleResetFrage && StelleResetFrage(frage) == ModalJa && ResetAllerModule)
        ResetAllerModule();
    form->oldtab = e.marker;
}
} // namespace

// Switches to the functions module.
void TForm1::Funktionen1Click(QObject *Sender)
{
    WaehleModusEintrag(this, kModus[0], Sender);
}

// Switches to geometry I.
void TForm1::Geometrie2Click(QObject *Sender)
{
    WaehleModusEintrag(this, kModus[1], Sender);
}

// Switches to geometry II.
void TForm1::Geometrie1Click(QObject *Sender)
{
    WaehleModusEintrag(this, kModus[2], Sender);
}
