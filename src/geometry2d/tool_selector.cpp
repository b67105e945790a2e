// The tool selector (TracebuttonClick) and what it sets: the tool's value, the pressed state
// of every tool control, the status prompt, the snap controls, the assistant window and the
// layout of the tool panels.
#include "geometry2d/tool_selector.h"
#include "shell/start_state.h"
#include "geometry2d/panel_tools.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "geometry2d/paint_box_input.h"
#include "geometry2d/tool_modes.h"
#include "platform/focus_rules.h"
#include "platform/program_faults.h"
#include "platform/status_bar.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/small_dialogs.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_controls_table.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "functions/function_rows.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

int Mausklickzahl = 0;
int Touchklickzahl = 0;

namespace {

void Zeige(QWidget *fenster, const char *name, bool sichtbar)
{
    if (auto *w = GibElement<QWidget>(fenster, name))
        w->setVisible(sichtbar);
}

void SetzeText(QWidget *fenster, const char *name, const QString &text)
{
    if (auto *l = GibElement<QLabel>(fenster, name))
        l->setText(text);
}

// Presses a button or checks a menu item of a window.
void Druecke(char fenster, const std::string &name, bool wert)
{
    QWidget *f = fenster == 'G' ? static_cast<QWidget *>(Graphik) : static_cast<QWidget *>(Form1);
    if (!f)
        return;
    const QString n = QString::fromStdString(name);
    // A tool's name belongs to a menu entry or to a button: it is asked as the one, then the other.
    if (auto *a = f->findChild<QAction *>(n)) {
        a->setCheckable(true);
        a->setChecked(wert);
        return;
    }
    auto *knopf = GibElement<QAbstractButton>(f, n);
    if (!knopf)
        return;
    knopf->setCheckable(true);
    knopf->setChecked(wert);
}

int Textbreite(const QString &text)
{
    const QFont schrift = Graphik && Graphik->StatusBar1 ? Graphik->StatusBar1->font() : QFont();
    return QFontMetrics(schrift).horizontalAdvance(text);
}

void Panel0(const QString &text, int breite = -1)
{
    if (!Graphik || !Graphik->StatusBar1)
        return;
    Graphik->StatusBar1->SetzeText(0, text);
    if (breite >= 0)
        Graphik->StatusBar1->SetzeBreite(0, breite);
}

void VerbergeTraceParam()
{
    if (QWidget *t = GibFormular(QStringLiteral("TraceParam")))
        t->hide();
}

bool EineZeileGueltig()
{
    for (int i = 1; i <= 9; ++i)
        if (Funktionszeilen[i] && Funktionszeilen[i]->GibGleichungOK())
            return true;
    return false;
}

int Raste()
{
    auto *raste = Graphik ? Graphik->TrackBar3 : nullptr;
    return raste ? raste->value() : 2;
}

int GrafikTab()
{
    return Graphik && Graphik->TabSet1 ? Graphik->TabSet1->currentIndex() : 0;
}

TKnopflage Knopflage()
{
    return {Modusnummer, AktuellesModul(), Graphik->TangentenModus, Graphik->streckenzugmode, GrafikTab()};
}

// Shows the text of `Sprachtexte` entry in the hint label and both "Foto mit" boxes.
void Fotozeile(bool sichtbar, int eintrag)
{
    for (QWidget *fenster : {static_cast<QWidget *>(Graphik), static_cast<QWidget *>(Form1)}) {
        Zeige(fenster, "LabelText", sichtbar);
        SetzeText(fenster, "LabelText", Sprachtext(eintrag));
    }
    Zeige(Graphik, "CheckBox2", sichtbar);
}

// Places a window with its top-left corner at a client point of a control.
void Platziere(QWidget *fenster, QWidget *an, QPoint punkt)
{
    if (fenster && an)
        fenster->move(an->mapToGlobal(punkt));
}

void WendeWahlAn(const TWahl &w, QObject *Sender)
{
    TGraphik &g = *Graphik;
    Modusnummer = w.modus;
    g.TangentenModus = w.tangentenModus;
    g.streckenzugmode = w.streckenzugmode;
    for (const TKnopfwirkung &k : w.druecken)
        Druecke(k.fenster, k.name, true);
    if (w.zweiDISpiegeln) {
        Druecke('G', "ZweiDIButt", true);
        Druecke('F', "ZweiDIButt", true);
    }
    if (w.datenpunkteFolgen) {
        const bool zweiDI = IstUnten("Graphik", "ZweiDIButt");
        Druecke('F', "DatenPunktInteraktiv", zweiDI);
        if (auto *d = GibElement<QAbstractButton>(GibFormular(QStringLiteral("SplineDlg")), "DatenPunktInteraktiv"))
            d->setChecked(IstUnten("Form1", "DatenPunktInteraktiv"));
    }
    if (w.baukasten != TBaukasten::Keiner) {
        QWidget *kit = GibFormular(w.baukasten == TBaukasten::Dreieck ? QStringLiteral("DreiecksbaukastenDlg")
                                                                      : QStringLiteral("VierecksbaukastenDlg"));
        if (kit) {
            auto *knopf = GibElement<QWidget>(&g, "KonstruktButton");
            Platziere(kit, knopf, QPoint(knopf ? knopf->width() : 0, 0));
            kit->show();
        }
    }
    if (w.assistent != TAssistent::Keiner) {
        const bool flaeche = w.assistent == TAssistent::Flaeche;
        if (auto *inter = GibElement<QAbstractButton>(GibFormular(QStringLiteral("Dreieck3DDlg")),
                                                   flaeche ? "SpeedInter" : "SpeedInterK"))
            inter->setChecked(!w.ausgeschaltet);
        // The assistant loads the chosen slot or range before it shows, writing nothing.
        if (!w.ausgeschaltet)
            Rufe(flaeche ? Dienste().FlaechenW_RadioGroup1Click : Dienste().KoerperW_ComboBox1Change);
        if (!w.ausgeschaltet)
            if (QWidget *assistent = GibFormular(flaeche ? QStringLiteral("FlaechenW") : QStringLiteral("KoerperW")))
                assistent->show();
    }
    if (w.koerperSchliessen)
        if (QWidget *koerper = GibFormular(QStringLiteral("KoerperW")))
            koerper->hide();
    Q_UNUSED(Sender);
}

// The assistant window's title and width.
void BeschrifteAssistent(int modus)
{
    TAssistentFenster *a = AssistentFenster;
    if (!a || !a->Feld1 || !a->Feld2)
        return;
    const struct
    {
        int modus, eintrag;
        bool mitFrage; // the width also holds the question
        bool nurFrage; // the width of the question only
    } kTitel[] = {{382, 548, false, false}, {92, 543, false, false}, {192, 591, true, false},
                  {592, 643, true, false},  {82, 574, false, true},  {282, 571, false, true}};
    for (const auto &t : kTitel) {
        if (t.modus != modus)
            continue;
        a->Feld1->setText(Sprachtext(t.eintrag));
        const int titel = QFontMetrics(a->Feld1->font()).horizontalAdvance(a->Feld1->text());
        const int breite = t.nurFrage ? a->Feld2->width() : t.mitFrage ? std::max(titel, a->Feld2->width()) : titel;
        a->resize(breite + 14, a->height());
    }
}

void ZeigeVorgabestatus(const TStatusvorgabe &status)
{
    if (status.gesetzt)
        Panel0(status.text, status.breite);
}

// The status panel says "3D" in the 3D geometry.
void ZeigeRaumstatus(TGraphik &g, int modul)
{
    if (modul != m3DGeometrie)
        return;
    g.Anzeige = QStringLiteral("3D");
    Panel0(QLatin1Char(' ') + g.Anzeige, Textbreite(QStringLiteral(" 3D")) + 12);
}

// A tool chosen by its base value; an assistant opens its window when a row can take
// its result, else it starts its working tool at once.
void BereiteGrundwerkzeugVor(TGraphik &g, int m, int modul, const TStatusvorgabe &status)
{
    if (m > 1000) {
        ZeigePunktfang(true);
        Fotozeile(true, 381);
    } else {
        Fotozeile(false, 510);
    }
    ZeigeVorgabestatus(status);
    ZeigeRaumstatus(g, modul);
    VerbergeTraceParam();
    if (!IstAssistentenwert(m)) {
        ZeigePunktfang(m > 1000);
        g.altmovex = -3;
        g.Animator->stop();
        return;
    }
    g.Animator->stop();
    if (EineZeileGueltig() && AssistentFenster) {
        Platziere(AssistentFenster, g.PaintBox1, QPoint(5, 5));
        ZeigePunktfang(true);
        g.PaintBox1Paint();
        AssistentFenster->show();
    } else {
        ZeigePunktfang(true);
        g.PaintBox1Paint();
        g.altmovex = -3;
        Modusnummer = Arbeitswert(m);
        TracebuttonClick(&g);
        g.Statusanzeige();
        g.Animator->stop();
    }
}

// The point tool and the point-setting geometry tools.
void BereitePunktwerkzeugVor(TGraphik &g, int n, int modul, const TStatusvorgabe &status)
{
    if (n == 2) {
        g.Animator->stop();
        g.altmovex = -1000;
        ZeigePunktfang(true);
        const bool datenGrid = modul == mDaten && Form1 && Form1->PageControl2 && Form1->PageControl2->currentIndex() == 0;
        Fotozeile(!datenGrid, 510);
        ZeigeVorgabestatus(status);
        VerbergeTraceParam();
    }
    if (n >= 5002 && n <= 5045 && GibWerkzeug(n) && n % 10 >= 2) {
        g.Animator->stop();
        g.altmovex = -1000;
        ZeigePunktfang(true);
        Fotozeile(true, 510);
        VerbergeTraceParam();
    }
}

// The function tools (values 3, 4, 5, 7 and 58): snap row, photo row and prompt.
void BereiteKurvenwerkzeugVor(TGraphik &g, int n)
{
    if (n == 3 || n == 58 || n == 4) {
        ZeigePunktfang(true);
        Fotozeile(true, n == 58 ? 998 : n == 3 ? 510 : g.TangentenModus ? 511 : 456);
        Panel0(GibWerkzeugstatus(n, g.TangentenModus, Raste()).text,
               GibWerkzeugstatus(n, g.TangentenModus, Raste()).breite);
    }
    if (n == 5 || n == 7) {
        ZeigePunktfang(true);
        Fotozeile(n == 7, n == 7 ? 381 : 510);
        Panel0(GibWerkzeugstatus(n, g.TangentenModus, Raste()).text,
               GibWerkzeugstatus(n, g.TangentenModus, Raste()).breite);
        VerbergeTraceParam();
    }
}

// The label tool gets an empty black edit and its cursor; any other tool releases
// the label dialog's placing buttons. The label tool chosen (`gewaehlt`), from whichever
// window, gives the graph window the keys: the edit that follows the pointer over the drawing
// takes the text typed next, and a focus given inside an inactive window reaches no key.
void BereiteBeschriftungVor(TGraphik &g, int n, bool gewaehlt)
{
    auto *edit = GibElement<QLineEdit>(&g, "BeschrEdit");
    if (n == 6) {
        ZeigePunktfang(false);
        Fotozeile(false, 510);
        Panel0(QString(), 10);
        if (edit) {
            edit->clear();
            QFont schrift(QStringLiteral("Tahoma"));
            edit->setFont(schrift);
            QPalette p = edit->palette();
            p.setColor(QPalette::Text, Qt::black);
            edit->setPalette(p);
            edit->setProperty("Tag", 12);
        }
        VerbergeTraceParam();
        for (const char *name : {"typer", "typer2"})
            if (auto *w = GibElement<QWidget>(&g, name))
                w->setCursor(GibCursor(4713));
        g.PaintBox1->setCursor(GibCursor(4713));
        if (gewaehlt && g.isVisible())
            GibTasten(&g);
    } else {
        g.PaintBox1->setCursor(GibCursor(4716));
        if (QWidget *dlg = GibFormular(QStringLiteral("BeschriftungDlg")))
            for (int i = 1; i <= 9; ++i)
                if (auto *b = GibElement<QAbstractButton>(dlg, QStringLiteral("B%1").arg(i).toLatin1().constData()))
                    if (b->isChecked())
                        b->click();
    }
}

// Prompts, snap controls and hint label of the value; `gewaehlt`: a tool control chose it.
void BereiteWerkzeugVor(bool gewaehlt)
{
    TGraphik &g = *Graphik;
    const int m = Modusnummer;
    const int modul = AktuellesModul();
    const TStatusvorgabe status = GibWerkzeugstatus(m, g.TangentenModus, Raste());
    if (IstGrundwert(m))
        BereiteGrundwerkzeugVor(g, m, modul, status);
    const int n = Modusnummer;
    BereitePunktwerkzeugVor(g, n, modul, status);
    ZeigeRaumstatus(g, modul);
    BereiteKurvenwerkzeugVor(g, n);
    BereiteBeschriftungVor(g, n, gewaehlt);
}

} // namespace

bool Touchmodus()
{
    return Einstellungen.TouchModus == 1;
}

int AktuellesModul()
{
    return Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : 0;
}

bool GeometrieIGezeigt()
{
    return AktuellesModul() == mGeometrie && Einstellungen.GeometrieEinfach;
}

bool GeometrieIIGezeigt()
{
    return AktuellesModul() == mGeometrie && !Einstellungen.GeometrieEinfach;
}

namespace {

// The button `name` of the window `f` itself, not of a dialog it owns that uses the same name.
QAbstractButton *EigenerKnopf(QWidget *f, const QString &name)
{
    for (QAbstractButton *k : FindeElemente<QAbstractButton>(f, name))
        if (k->window() == f)
            return k;
    return nullptr;
}

// A window of the state lists as far as it is built: a dialog built later takes the states
// then (SpiegeleDialogknoepfe).
QWidget *GebautesFenster(const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("Form1"))
        return Form1;
    if (n == QLatin1String("Graphik"))
        return Graphik;
    return GibFormularFallsGebaut(n);
}

} // namespace

void ZeigeWerkzeugknoepfe()
{
    if (Graphik)
        WendeKnopfzustaendeAn(Werkzeugknoepfe(Knopflage()));
}

void SpiegeleDialogknoepfe()
{
    if (Graphik)
        WendeKnopfzustaendeAn(Dialogspiegel(Knopflage(), IstUnten));
}

bool IstUnten(const char *formular, const char *name)
{
    QWidget *f = GebautesFenster(formular);
    if (!f)
        return false;
    // A menu entry or a button of this name (the button is looked up with its record).
    if (auto *a = f->findChild<QAction *>(QString::fromLatin1(name)))
        return a->isChecked();
    auto *knopf = EigenerKnopf(f, QString::fromLatin1(name));
    return knopf && knopf->isChecked();
}

void WendeKnopfzustaendeAn(const std::vector<TKnopfzustand> &zustaende)
{
    for (const TKnopfzustand &z : zustaende) {
        QWidget *f = GebautesFenster(z.formular.c_str());
        if (!f)
            continue;
        const QString name = QString::fromStdString(z.name);
        if (z.art == TZustandsart::Haken) {
            if (auto *a = GibElement<QAction>(f, name)) {
                a->setCheckable(true);
                a->setChecked(z.wert);
            }
            continue;
        }
        auto *knopf = EigenerKnopf(f, name);
        if (!knopf)
            continue;
        if (z.art == TZustandsart::Unten) {
            // A button that cannot stay down has nothing to release (a name the lists share
            // with a plain button, as the space module's example button "SpeedButton37").
            if (!z.wert && !knopf->isCheckable())
                continue;
            knopf->setCheckable(true);
            knopf->setChecked(z.wert);
        } else if (auto *tb = qobject_cast<QToolButton *>(knopf)) {
            tb->setAutoRaise(z.wert);
        } else if (auto *pb = qobject_cast<QPushButton *>(knopf)) {
            pb->setFlat(z.wert);
        }
    }
}

void ZeigePunktfang(bool sichtbar)
{
    for (QWidget *f : {static_cast<QWidget *>(Graphik), static_cast<QWidget *>(Form1)})
        for (const char *name : {"Label12", "Label10", "Label11", "Label2", "Label1", "Label32", "TrackBar3"}) {
            auto *w = GibElement<QWidget>(f, name);
            // The graph window keeps its snap slider as a hidden twin of the main window's
            // until its snap row has a place in a panel.
            if (w && (f != Graphik || w->parentWidget() != Graphik))
                w->setVisible(sichtbar);
        }
    // The geometry panel's drawing group closes or opens the row's room.
    if (Form1)
        OrdneZeichengruppeNeu(GibElement<QWidget>(Form1, QStringLiteral("GroupBox5U1")));
}

namespace {

// The assistants close, the tool of the button is chosen, the buttons, prompts
// and snap controls follow, and the drawing is repainted.
void WaehleWerkzeugDesKnopfs(TGraphik &g, QObject *Sender)
{
    for (const char *name : {"FlaechenW", "KoerperW"})
        if (QWidget *w = GibFormular(QString::fromLatin1(name)))
            w->hide();
    if (AssistentFenster)
        AssistentFenster->hide();
    g.Animator->stop();
    TFenster fenster = TFenster::Sonst;
    for (QObject *o = Sender; o; o = o->parent()) {
        if (o == &g) {
            fenster = TFenster::Graphik;
            break;
        }
        if (o == Form1) {
            fenster = TFenster::Hauptfenster;
            break;
        }
    }
    const TWahllage lage{Modusnummer, AktuellesModul(), g.TangentenModus, g.streckenzugmode};
    const TWahl wahl = Sender ? WaehleWerkzeug(fenster, Sender->objectName().toStdString(), lage) : TWahl{};
    if (wahl.erkannt)
        WendeWahlAn(wahl, Sender);
    Zeige(&g, "PanelStreckenzug",
          g.streckenzugmode && Modusnummer >= mdVieleck && Modusnummer <= mdVieleckK7);
    ZeigeWerkzeugknoepfe();
    BeschrifteAssistent(Modusnummer);
    Panel0(QString());
    for (const char *name : {"CheckBox2", "LabelText"})
        if (auto *w = GibElement<QWidget>(&g, name)) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            w->setPalette(p);
        }
    if (auto *foto = GibElement<QWidget>(&g, "CheckBox2"))
        foto->setEnabled(true);
    BereiteWerkzeugVor(wahl.erkannt);
    Rufe(Dienste().TraceParam_Anpassen);
    const int modul = AktuellesModul();
    const bool plot3D = Form1 && Form1->ksid4 && Form1->ksid4->isChecked();
    if (!(modul == mRaummodul || modul == mFraktale || (modul == mFunktionen && plot3D)))
        g.PaintBox1Paint();
    g.Statusanzeige();
}

// The curtain repaints; the prompt-box toggles and the set-square button show
// with the tools that use them.
void ZeigeWerkzeugrahmen(TGraphik &g, int m, int modul)
{
    if (g.Vorhang && g.Vorhang->isChecked())
        g.PaintBox1->update();
    if (g.Rechteck1)
        g.Rechteck1->setVisible(ZeigeRechteck1(m) && modul != mRaummodul && modul != mFraktale);
    if (g.Rechteck2)
        g.Rechteck2->setVisible(ZeigeRechteck2(m) && modul != mRaummodul && modul != mFraktale);
    if (g.GeoButton)
        g.GeoButton->setVisible(ZeigeGeoButton(m) && modul != mRaummodul && modul != m3DGeometrie
                                && modul != mFraktale);
}

// The dialogs' buttons, the tool number and the photo and hint controls of
// the main window mirror the graph window.
void SpiegeleWerkzeugzustand(TGraphik &g, int m, int modul)
{
    SpiegeleDialogknoepfe();
    if (Form1 && Form1->StatusBar1 && Form1->StatusBar1->PanelAnzahl() > 1)
        Form1->StatusBar1->SetzeText(1, modul == mRaummodul ? QString() : QString::number(m));
    if (!Form1)
        return;
    auto *foto = GibElement<QCheckBox>(&g, "CheckBox2");
    if (foto && Form1->CheckBox2) {
        Form1->CheckBox2->setChecked(foto->isChecked());
        Form1->CheckBox2->setVisible(!foto->isHidden());
    }
    auto *hinweis = GibElement<QLabel>(&g, "LabelText");
    // The main window's twin comes with its geometry panel, built at the module's first use.
    if (auto *haupt = GibElementFallsGebaut<QLabel>(Form1, QStringLiteral("LabelText")); hinweis && haupt) {
        haupt->setVisible(!hinweis->isHidden());
        haupt->setText(hinweis->text());
    }
}

// The construction kits close with other tools; the touch strip shows
// while a tool works in a module with a drawing.
void PasseKaestenUndTouchleisteAn(TGraphik &g, int m, int modul)
{
    if (m != 3200)
        if (QWidget *kit = GibFormular(QStringLiteral("DreiecksbaukastenDlg")))
            kit->hide();
    if (m != 3300)
        if (QWidget *kit = GibFormular(QStringLiteral("VierecksbaukastenDlg")))
            kit->hide();
    g.statusanzeige_mode = true;
    if (g.PanelTouch)
        g.PanelTouch->setVisible(Touchmodus() && m != 1 && m != 5052 && m != 5062
                                 && (modul == mFunktionen || modul == mStochastik
                                     || modul == mGeometrie || modul == m3DGeometrie));
}

// The option panel with captions (EP2) or the one with icons (EP).
void WaehleEingabefeld(TGraphik &g, int m, int modul)
{
    bool gross = false;
    if (m == 1 && Form1) {
        const int art = Form1->TabControl3 ? Form1->TabControl3->currentIndex() : 0;
        const int seite = Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
        gross = (modul == mFunktionen && art != arPlot) || (modul == mStochastik && seite > 1)
                || modul == mDaten || modul == mGeometrie || modul == m3DGeometrie;
    }
    Zeige(&g, "EP", !gross);
    Zeige(&g, "EP2", gross);
}

} // namespace

void TracebuttonClick(QObject *Sender)
{
    TGraphik *g = Graphik;
    if (!g)
        return;
    Zeige(g, "PanelStreckenzug", false);
    Flagge.winkel1s = Flagge.winkel2s = Flagge.winkel3s = QStringLiteral("0");
    try {
        WaehleWerkzeugDesKnopfs(*g, Sender);
    } catch (const std::exception &e) {
        // The tool stays as it is; the layout below still follows.
        MeldeProgrammfehler("the tool choice", e);
    }
    const int m = Modusnummer;
    const int modul = AktuellesModul();
    ZeigeWerkzeugrahmen(*g, m, modul);
    SpiegeleWerkzeugzustand(*g, m, modul);
    PasseKaestenUndTouchleisteAn(*g, m, modul);
    // The layout of the left tool column follows in the redraw.
    if (modul != mFraktale && modul != mRaummodul)
        g->GraphikResize(Sender);
    g->Statusanzeige();
    WaehleEingabefeld(*g, m, modul);
    if (m == 1 && Form1)
        Form1->Hakenweg();
}

void InstalliereWerkzeugdienste()
{
    TDienste &d = Dienste();
    d.Graphik_ErzeugeWerkzeuge = [] {
        if (Graphik)
            ErzeugeWerkzeuge(*Graphik);
    };
    d.Graphik_TracebuttonClick = [] { TracebuttonClick(Graphik); };
    d.Graphik_WaehleWerkzeug = [](QObject *Sender) { TracebuttonClick(Sender); };
    d.Graphik_ZeigeWerkzeug = [] {
        ZeigeWerkzeugknoepfe();
        SpiegeleDialogknoepfe();
        // No tool checks a menu item, as after the selector.
        if (Modusnummer == mdKeiner && Form1)
            Form1->Hakenweg();
    };
    d.Graphik_UrsprungButtonClick = [] {
        if (Graphik)
            TracebuttonClick(Graphik->UrsprungButton);
    };
    d.Graphik_JaButtonClick = [](QObject *Sender) { JaButtonClick(Sender); };
    d.Graphik_NeinButtonClick = [](QObject *Sender) { NeinButtonClick(Sender); };
    // A move at the pointer's last place: the preview follows a changed value.
    d.Graphik_AktualisiereVorschau = [] {
        if (Graphik)
            PaintBox1MouseMove(Graphik->PaintBox1, Qt::NoButton, Mauszustand.movex, Mauszustand.movey);
    };
}
