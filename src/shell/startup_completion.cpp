#include "shell/startup_completion.h"

#include "platform/pending_messages.h"
#include "shell/services.h"
#include "platform/control_lookup.h"

#include "axes/scale.h"
#include "document/document_globals.h"
#include "document/document_names.h"
#include "document/document_reset.h"
#include "document/module_numbers.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "geometry3d/surface_assistant.h"
#include "platform/core/numbers.h"
#include "shell/confirm_dialogs.h"
#include "shell/form_labelling.h"
#include "shell/program_start.h"
#include "shell/settings_dialog.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/splash_screen.h"
#include "shell/text_table.h"
#include "shell/transparency_dialog.h"
#include "shell/window_lookup.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/row_colours.h"
#include "windows/module.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"
#include "windows/open_command.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

TFormOeffne *FormOeffne = nullptr;
std::function<bool(const QString &)> OeffneDokument = [](const QString &pfad) {
    if (!Form1)
        return false;
    // The dispatcher marks a document that failed (or a template) as having no file of its own.
    Form1->oeffne(pfad);
    return !Datei.unbenannt;
};

namespace {

// The "Reset" handlers of the geometry and label dialogs, in the order they empty them: every
// dialog a Reset empties, so the start leaves their records as a Reset does.
constexpr TDienstFeld kGeometrieResets[] = {
    &TDienste::VieleckDlg_SpeedButton100Click,  &TDienste::KreisbogenDlg_SpeedButton100Click,
    &TDienste::WinkelDlg_SpeedButton100Click,   &TDienste::ViereckDlg_SpeedButton100Click,
    &TDienste::DreieckDlg_SpeedButton100Click,  &TDienste::Kreise2dlg_SpeedButton100Click,
    &TDienste::Geraden2Dlg_SpeedButton100Click, &TDienste::Geraden3DDlg_SpeedButton100Click,
    &TDienste::Dreieck3DDlg_SpeedButton100Click, &TDienste::Strecken3DDlg_SpeedButton100Click,
    &TDienste::Strahl3DDlg_SpeedButton100Click, &TDienste::Vektor3DDlg_SpeedButton100Click,
    &TDienste::Strecken2Dlg_SpeedButton100Click, &TDienste::Strahl2Dlg_SpeedButton100Click,
    &TDienste::Vektor2Dlg_SpeedButton100Click,  &TDienste::BeschriftungDlg_SpeedButton100Click,
};

// The presets of the 3D module in the order they fill their slots (43/44, 41/42, 45/46, 47/48).
constexpr TDienstFeld kRaumbeispiele[] = {
    &TDienste::SetzeRaumbeispielPickover1, &TDienste::SetzeRaumbeispielLorenz, &TDienste::SetzeRaumbeispielVivianiKurve,
    &TDienste::SetzeRaumbeispielQuadrat,
};

// Controls that show mathematical symbols and take "Arial" under Wine.
struct TArialListe
{
    const char *fenster;
    const char *namen;
};
constexpr TArialListe kArialSteuerelemente[] = {
    {"Form1", "Bfloor BfvonxPi xyphi xyta BfvonxtPi phibtn BXPiklein BxPi ByvonxPi Byvonx2Pi "
              "abtn Label208 Label209 Label222 Label213 Label189 SpeedButton182 SpeedButton213 "
              "Label167 Label169 Label175 Label200 Label185 Label183 Label242 Label250 Edit93"},
    {"BeschriftungDlg", "BDelta BSum BGPhi BitBtn6 BitBtn9 BitBtn13 BitBtn14 BitBtn15 BitBtn16 "
                        "BitBtn17 BitBtn18 BitBtn19 BitBtn27 BPfeil BZuordnung BitBtn30 BitBtn31 "
                        "BitBtn32 BitBtn50 BitBtn41 BitBtn38 BitBtn45 BitBtn46 BitBtn47 BitBtn48 "
                        "BitBtn49 BitBtn51 BitBtn59 BitBtn74 BitBtn75"},
    {"Stochdlg", "SpeedButton1 SpeedButton2 Label208 Label209 Label222 Label213 Label189 "
                 "Label167 Label169 Label175 Label200 Label185 Label183 Label242 Label250 Edit93"},
    {"Graphik", "Label189 SpeedButton121 SpeedButton122 Button4 Button5 Button6"},
};

void SetzeText(QWidget *fenster, const char *name, const QString &text)
{
    if (!fenster)
        return;
    QWidget *w = GibElement<QWidget>(fenster, QLatin1String(name));
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *knopf = qobject_cast<QAbstractButton *>(w))
        knopf->setText(text);
}

void SetzeComboIndex(QWidget *fenster, const char *name, int index)
{
    if (!fenster)
        return;
    if (auto *combo = GibElement<QComboBox>(fenster, QLatin1String(name)))
        if (index < combo->count())
            combo->setCurrentIndex(index);
}

void SetzeHaken(QWidget *fenster, const char *name, bool haken)
{
    if (!fenster)
        return;
    if (auto *knopf = GibElement<QAbstractButton>(fenster, QLatin1String(name))) {
        knopf->setCheckable(true);
        knopf->setChecked(haken);
    }
}

void ZeichneStatusleisteNeu()
{
    if (Graphik && Graphik->StatusBar1)
        Graphik->StatusBar1->update();
}

// Labels every form from the text table. The controls the module tables name are created
// first, so the first module switch finds them all and need not label the forms again; the
// windows are polished first, so the buttons get their glyphs before their captions (a picture
// button keeps its caption as after any later labelling).
void BeschrifteAlleFormulare()
{
    ErgaenzeModulsteuerelemente();
    for (QWidget *fenster : QApplication::topLevelWidgets())
        fenster->ensurePolished();
    beschriften();
    if (EinstellDlg)
        EinstellDlg->CheckFile();
}

// The data defaults written as numbers (the histogram's class width, the splines' smoothing),
// with the decimal separator of the language of the moment.
void ZeigeDatenzahlen()
{
    const QString glaettung = QStringLiteral("0") + DecimalSeparator() + QStringLiteral("25");
    SetzeText(Form1, "Edit116", glaettung);
    SetzeText(GibModulfenster("SplineDlg"), "Edit3", glaettung);
}

// The data controls of the main window and the data dialog follow the defaults.
void ZeigeDatenVorgaben()
{
    QWidget *spline = GibModulfenster("SplineDlg");
    ZeigeDatenzahlen();
    SetzeComboIndex(Form1, "ComboBox5", 3);
    SetzeComboIndex(spline, "ComboBox5", 3);
    SetzeComboIndex(Form1, "ComboBox6", 0);
    // The data panel built with the main window shows the sets' defaults: the histogram
    // swatches, "Start ab Farbe" and "Wiederholung ab Farbe" of DatA.
    Rufe(Dienste().ZeigeDatensatz);
    Rufe(Dienste().ZeichneBitmapForm1);
    Rufe(Dienste().ZeichnePunkteForm1);
    SetzeHaken(Form1, "RadioMehr", true);
    SetzeHaken(spline, "RadioMehr", true);
    Rufe(Dienste().SetzeZurueckBaumdiagramm);
    Rufe(Dienste().SetzeZurueckBaum2);
    Rufe(Dienste().SetzeZurueckBinomial);
    Rufe(Dienste().SetzeZurueckVerteilungsseiten);
    SetzeText(Form1, "Edit20", QStringLiteral("0") + DecimalSeparator() + QStringLiteral("5"));
}

// The options of the settings record in the windows.
void WendeOptionenAn()
{
    const QRect arbeitsflaeche = GibArbeitsflaeche();
    Einstellungen.GrafikGross = GrafikGrossNachDatei(Einstellungen.GrafikGross,
                                                     arbeitsflaeche.width(), GibBildschirmDPI());

    // The document's geometry variant is the one the settings choose (set: variant I).
    AllesSp.Form1Sp.Bool1 = Einstellungen.GeometrieEinfach;
    SetzeHaken(Form1, "CheckBox57", !Einstellungen.NurRechtsklickMenue);
    SetzeMenueHaken({"Grafikfenster1", "Grafikfenster2"}, Einstellungen.DockingAus == 0);
    if (Einstellungen.Menueleiste != 0)
        Rufe(Dienste().ZeigeHauptmenueleiste, true);
    if (Einstellungen.GrafikGross == 1)
        Rufe(Dienste().Graphik_vergroessere);
    if (Graphik) {
        SetzeHaken(Graphik, "GeoButton", Einstellungen.GeodreieckAus);
        Graphik->Geodreieckein = !Einstellungen.GeodreieckAus;
    }
    if (Einstellungen.TippsAus)
        Rufe(Dienste().Graphik_Blasen);
    if (Graphik && Graphik->PanelTouch) {
        const int modul = Form1 ? Form1->TabSet1->currentIndex() : 0;
        const bool werkzeugFrei = Modusnummer != mdKeiner && Modusnummer != mdFlaechenassistent
            && Modusnummer != mdKoerperassistent;
        Graphik->PanelTouch->setVisible(Einstellungen.TouchModus == 1 && werkzeugFrei
                                        && (modul == mFunktionen || modul == mStochastik
                                            || modul == mGeometrie || modul == m3DGeometrie));
    }
    if (Form1) {
        Form1->WendeOptionenAn();
        Form1->AlignForm();
    }
}

// The language, its menu marks and the labels of every form.
void WaehleStartsprache()
{
    WaehleSprache(Einstellungen.Sprache);
    // The number texts the forms' creation wrote before the language was known.
    WandleFlaechenbereichstexte();
    ZeigeDatenzahlen();
    Form1->SetzeSprachhaken(Einstellungen.Sprache);
    if (Einstellungen.Sprache == 1) {
        SetzeMenueHaken({"english1", "Altenglish1"}, true);
        SetzeMenueHaken({"deutsch1", "Altdeutsch1", "franzsisch1"}, false);
    } else if (Einstellungen.Sprache == 0) {
        SetzeMenueHaken({"deutsch1", "Altdeutsch1"}, true);
    }
    // The German-only help item; the short introduction "neu3a" has no address and stays hidden.
    if ((Einstellungen.Sprache == 0 || Einstellungen.Sprache == 1) && Form1)
        for (QAction *aktion : GibElemente<QAction>(Form1, QStringLiteral("AltNeu3")))
            aktion->setVisible(Einstellungen.Sprache == 0);
    BeschrifteAlleFormulare();
}

// The start module and what it loads.
int WaehleStartmodul()
{
    const int tab = BestimmeStartmodul(Einstellungen);
    if (tab == mGeometrie)
        Form1->SetzeGeometrieTabs();
    Form1->TabSet1->setCurrentIndex(tab);
    if (tab == mDaten)
        Rufe(Dienste().SpeedButton121Click);
    if (tab == mFraktale) {
        // The marked type with the module's panels, drawn, as the release of the module tab
        // shows it.
        Rufe(Dienste().FraktalUpdate);
        int typ = 0;
        for (int nummer = 41; nummer <= 43; ++nummer)
            if (Funktionsspeicher[nummer].checked)
                typ = nummer - 41;
        Rufe(Dienste().WaehleFraktaltyp, typ);
    }
    if (tab == mStochastik) {
        for (int satz = 0; satz <= 3; ++satz)
            Datensaetze[satz].HistoForm = 4;
        SetzeComboIndex(Form1, "ComboBox7", 4);
        SetzeComboIndex(GibModulfenster("SplineDlg"), "ComboBox7", 4);
    }
    return tab;
}

// The follow-up of an opened start document.
void ZeigeStartdokument()
{
    Rufe(Dienste().BeschriftungDlg_zeigeBeschr);
    Form1->TabSet1->setCurrentIndex(Dokumentmodul);
    if (Graphik)
        Graphik->TabSet1->setCurrentIndex(Dokumentmodul);
    Form1->resetStart = false;
    if (Graphik)
        Graphik->GraphikResize(Form1);
    ZeichneStatusleisteNeu();
}

// The start template, the resume document or the default input line.
void OeffneStartdokument(int tab)
{
    const QString vorlage = EinstellungsPfad(VorlageDateiName);
    const QString fortsetzung = EinstellungsPfad(FortsetzungsDateiName);
    const QString erststart = EinstellungsPfad(ErststartDateiName);
    const bool vorlageDa = QFileInfo(vorlage).isFile();
    if (!vorlageDa)
        Einstellungen.EigeneVorlage = false;
    SetzeMenueHaken({"EigeneVorlagefrStartundReset1", "AltEigeneVorlagefrStartundReset"},
                    Einstellungen.EigeneVorlage);
    if (EinstellDlg) {
        const QSignalBlocker stumm(EinstellDlg->CheckBox2);
        EinstellDlg->CheckBox2->setChecked(Einstellungen.EigeneVorlage);
    }

    const bool weiter = Einstellungen.Weiterarbeiten;
    SetzeMenueHaken({"ProStart", "AltProStart"}, weiter);
    if (BestaetigungDlg2) {
        const QSignalBlocker stumm(BestaetigungDlg2->CheckBox1);
        BestaetigungDlg2->CheckBox1->setChecked(weiter);
    }

    switch (WaehleStartdokument(weiter, Einstellungen.EigeneVorlage, vorlageDa,
                                QFileInfo(fortsetzung).isFile(), QFileInfo(erststart).isFile())) {
    case TStartdokument::Vorlage:
        OeffneDokument(vorlage);
        ZeigeStartdokument();
        break;
    case TStartdokument::Fortsetzung:
        OeffneDokument(fortsetzung);
        ZeigeStartdokument();
        break;
    case TStartdokument::Erststart:
        if (Graphik)
            Graphik->resetGraphik = true;
        try {
            if (ResetAllerModule)
                ResetAllerModule();
        } catch (...) {
            if (Graphik)
                Graphik->resetGraphik = false;
            throw;
        }
        if (Graphik)
            Graphik->resetGraphik = false;
        OeffneDokument(erststart);
        Form1->resetStart = false;
        if (Graphik)
            Graphik->GraphikResize(Form1);
        ZeichneStatusleisteNeu();
        break;
    case TStartdokument::Keins:
        if (weiter || !Einstellungen.EigeneVorlage)
            Form1->Edit1->setText(GibStartfunktion(Einstellungen.ModulGeometrie, tab, weiter));
        break;
    }
    if (!weiter)
        Form1->resetStart = false;
}

// What every start runs.
void RichteModulEin(int tab)
{
    const bool ohneDokument = !Einstellungen.Weiterarbeiten && !Einstellungen.EigeneVorlage;

    // The angle unit's keys in the colour of the unit, as every reset shows them.
    Rufe(Dienste().Bogaktualisieren);
    Rufe(Dienste().AktualisiereBaum2);
    Rufe(Dienste().beschrifteNaeherung);
    WendeStartDeckkraftAn();
    if (Graphik) {
        if (tab == mFunktionen)
            Graphik->StatusBar1->setToolTip(Sprachtext(286) + QLatin1Char('|') + Sprachtext(287));
        else if (tab == mFraktale)
            Graphik->StatusBar1->setToolTip(QString());
        else
            Graphik->StatusBar1->setToolTip(Sprachtext(803) + QLatin1Char('|') + Sprachtext(804));
        Graphik->StatusBar1->setCursor(tab == mFraktale ? QCursor(Qt::ArrowCursor) : GibCursor(4717));
    }
    if (tab != mFunktionen) {
        if (ohneDokument && Graphik)
            Graphik->linemode = tab == mGeometrie && Einstellungen.GeometrieEinfach
                                    ? QStringLiteral("0b") : QStringLiteral("1b");
        Form1->SetzeGeometrieTabs();
    } else {
        SetzeStatusfeld(Form1->StatusBar1, 0, QLatin1Char(' ') + Sprachtext(657));
        SetzeMenueHaken({"Funktionen1"}, true);
        if (ohneDokument && Graphik && Graphik->CB3)
            Graphik->CB3->setChecked(true);
    }
    if (ohneDokument && Graphik) {
        SetzeStartausdehnung(*Graphik, tab, Form1->vergroessert);
        const bool gross = Form1->vergroessert;
        if (tab == m3DGeometrie) {
            for (const char *name : {"ComboBox2", "ComboBox2a"})
                SetzeComboIndex(Graphik, name, gross ? 14 : 8);
            for (const char *name : {"ComboBox1", "ComboBox1a"})
                SetzeComboIndex(Graphik, name, gross ? 9 : 6);
        }
        if (tab == mStochastik || tab == mDaten || tab == mGeometrie) {
            const bool achsen = !(tab == mGeometrie && Einstellungen.GeometrieEinfach);
            SetzeHaken(GibModulfenster("BeschriftungDlg"), "sichtx", achsen);
            SetzeHaken(GibModulfenster("BeschriftungDlg"), "sichty", achsen);
            Achsenbeschriftungen[1].id = achsen ? 1 : 0;
            Achsenbeschriftungen[2].id = achsen ? 1 : 0;
            if (!achsen && Graphik->CB3)
                Graphik->CB3->setChecked(false);
        }
        if (tab == mDaten && Funktionszeilen[1]) {
            Funktionszeilen[1]->SetzeZustand(QStringLiteral(" Funktion "));
            Funktionsspeicher[1].id = faExplizit;
            Funktionszeilen[1]->SetzeGleichung(QStringLiteral("f(x) = "));
            // The function input shows the row it edits, as a Reset in "Daten" leaves it: the
            // "f(x) = x^2" of the labelling would come back into the row with the next
            // relabelling (a language switch).
            Form1->Edit1->setText(Funktionszeilen[1]->GibGleichung());
        }
    }
    if (QSlider *genauigkeit = GibElement<QSlider>(Form1, QStringLiteral("TrackBar3")))
        genauigkeit->setValue(tab == mStochastik ? 1 : 2);
    SetzeHaken(Form1, "CheckBox2", tab != mStochastik && tab != m3DGeometrie);
    if (tab == mRaummodul)
        Form1->SetzeRaummodulStatus();
    if (Graphik && Graphik->GeoButton)
        Graphik->GeoButton->setVisible(tab != mFunktionen);
    Rufe(Dienste().Graphik_Statusanzeige);
    ZeichneStatusleisteNeu();
}

// The document named on the command line replaces any start document.
void OeffneStartdatei()
{
    if (Startdatei.isEmpty())
        return;
    if (!QFileInfo(Startdatei).isFile()) {
        // A missing file or a folder: reported, and the start document stays.
        ZeigeInfo(Sprachtext(757), Sprachtext(327) + QStringLiteral(": ") + Sprachtext(13)
                                       + QStringLiteral("\n") + Startdatei);
        return;
    }
    if (Graphik)
        Graphik->resetGraphik = true;
    if (ResetAllerModule)
        ResetAllerModule();
    if (Graphik)
        Graphik->resetGraphik = false;
    if (OeffneDokument(Startdatei)) {
        Datei.unbenannt = false;
        SetzeDateipfad(Datei, Startdatei);
    }
    Form1->resetStart = false;
    ZeichneStatusleisteNeu();
}

// The start module entered as its tab's release enters it, both windows shown, the
// start marked complete.
void ZeigeFenster()
{
    // The windows come: the start screen goes (it would stand over them, above every window,
    // while its fade ran).
    BeendeStartbildschirm();
    Form1->ZeigeModul(Form1);
    // The current row's inputs in its colour, as a row switch shows them.
    FaerbeZeilenfelder(*Form1);
    Form1->show();
    // The enlarged view may have widened the main window while it was hidden, when the graph
    // window could not dock yet: dock it at the edge as it is now.
    if (Graphik && !Graphik->isMaximized())
        Form1->AlignForm();
    if (Graphik)
        Graphik->show();
    ZeichneStatusleisteNeu();
    StartAbgeschlossen = true;
    // oldtab keeps the value the main window starts with: the first module click asks only
    // when it leaves that module.
    const int tab = Form1->TabSet1->currentIndex();
    if (tab == mFunktionen)
        Rufe(Dienste().buttonsanpassen);
    const int art = Funktionsnummer >= 1 && Funktionsnummer <= 9 ? Funktionsspeicher[Funktionsnummer].id : 0;
    QTimer *animator = GibElement<QTimer>(Graphik, QStringLiteral("Animator"));
    const auto unten = [](const char *name) {
        auto *knopf = GibElement<QAbstractButton>(Graphik, QLatin1String(name));
        return knopf && knopf->isChecked();
    };
    if ((tab == mFunktionen && art == faFlaeche) || art >= faFesteParameter) {
        Rufe(Dienste().Graphik_erzeugeGitter);
        if (animator)
            unten("Rot3DB") ? animator->start() : animator->stop();
    }
    if (tab == mRaummodul && animator)
        unten("Rot3DB2") ? animator->start() : animator->stop();
    if (Graphik)
        Graphik->GraphikResize(Form1);
    Rufe(Dienste().Graphik_Statusanzeige);
    if (Graphik)
        PasseStatusfelderAn(Graphik->StatusBar1);
}

// Under Wine some captions and the fonts of the symbol controls change.
void PasseWineAn()
{
    if (!WineModus)
        return;
    SetzeText(Form1, "TabDat1", QStringLiteral("1. ") + Sprachtext(1396));
    for (const char *fenster : {"Form1", "Stochdlg"})
        if (QWidget *f = GibModulfenster(fenster))
            if (auto *tabs = GibElement<QTabBar>(f, QStringLiteral("TabSet3")))
                if (tabs->count() > 1)
                    tabs->setTabText(1, Sprachtext(1736));
    for (const TArialListe &liste : kArialSteuerelemente) {
        QWidget *f = GibModulfenster(liste.fenster);
        if (!f)
            continue;
        for (const QString &name : QString::fromLatin1(liste.namen).split(QLatin1Char(' ')))
            if (QWidget *w = GibElement<QWidget>(f, name)) {
                QFont schrift = w->font();
                schrift.setFamily(QStringLiteral("Arial"));
                w->setFont(schrift);
            }
    }
}

} // namespace

int BestimmeStartmodul(const TEinstellungen &e)
{
    int tab = mFunktionen;
    if (e.Modul3DGeometrie)
        tab = m3DGeometrie;
    else if (e.ModulGeometrie || e.ModulFraktale)
        tab = e.ModulFraktale ? mFraktale : e.ModulGeometrieRaum ? mStochastik : mGeometrie;
    if (e.LetztesModul >= 1 && e.LetztesModul <= 3)
        tab = e.LetztesModul;
    return tab;
}

TStartdokument WaehleStartdokument(bool weiterarbeiten, bool eigeneVorlage, bool vorlageDa,
                                   bool fortsetzungDa, bool erststartDa)
{
    if (weiterarbeiten) {
        if (fortsetzungDa)
            return TStartdokument::Fortsetzung;
        if (erststartDa)
            return TStartdokument::Erststart;
        return TStartdokument::Keins;
    }
    if (eigeneVorlage && vorlageDa)
        return TStartdokument::Vorlage;
    return TStartdokument::Keins;
}

QString GibStartfunktion(bool modulGeometrie, int tab, bool fortsetzen)
{
    if (fortsetzen)
        return modulGeometrie ? QStringLiteral("f(x) = x^2") : QStringLiteral("f(x) =");
    if (modulGeometrie || tab == mStochastik)
        return QStringLiteral("f(x) =");
    return QStringLiteral("f(x) = x^2");
}

bool SetzeStartausdehnung(TMassstab &m, int tab, bool gross)
{
    if (tab == mStochastik || tab == mDaten || tab == mGeometrie) {
        m.u1 = m.u12D = -1;
        m.u2 = m.u22D = gross ? 12 : 10;
        m.v2 = m.v22D = -1;
        m.v1 = m.v12D = 8;
        return true;
    }
    if (tab == m3DGeometrie) {
        if (gross) {
            m.u1 = -5, m.u2 = 12, m.v2 = -5, m.v1 = 7;
            m.u13D = -5, m.u23D = 12, m.v23D = -5, m.v13D = 7;
        } else {
            m.u1 = -4, m.u2 = 7, m.v2 = -3, m.v1 = 6;
            m.u13D = -3, m.u23D = 8, m.v23D = -3, m.v13D = 6;
        }
        return true;
    }
    return false;
}

TFormOeffne::TFormOeffne(QWidget *parent) : QWidget(parent)
{
    FormOeffne = this;
    setObjectName(QStringLiteral("FormOeffne"));
    hide();
}

TFormOeffne::~TFormOeffne()
{
    if (FormOeffne == this)
        FormOeffne = nullptr;
}

void TFormOeffne::FormCreate(QObject *)
{
    if (!Form1)
        return;
    // The start opens its documents and shows its windows first; a drawing they ask for (a
    // fractal document's preview and picture) runs once the windows are shown.
    const TOeffnungLaeuft oeffnung;
    const TSuchlauf suche;
    const TMenueHakenLauf haken;

    WineModus = false;
    StochSigmaBreite = 3;
    StochAchsenAnpassen = true;
    // The four data sets take their defaults; the data controls of both windows show them, and
    // the tree and distribution pages take theirs.
    SetzeDatensatzStandard(Dokument);
    // The defaults are written in German until the settings name the language.
    SetDecimalSeparator(QLatin1Char(','));
    ZeigeDatenVorgaben();

    // Defaults before the settings are read.
    StartAbgeschlossen = false;
    Dokumentmodul = 0;
    Datei.unbenannt = true;
    Datei.direkt = false;
    BeendenBestaetigt = false;
    Einstellungen.GeometrieEinfach = true;
    // Every object entry at its start value, as the reset leaves it in this variant.
    SetzeZurueckObjekte(Dokument, Einstellungen.GeometrieEinfach);
    Einstellungen.OhneBeendenDialog = false;
    Einstellungen.ModulGeometrie = false;
    Einstellungen.Menueleiste = 0;
    Einstellungen.Sprache = 0;
    Einstellungen.LetztesModul = 0;
    SetzeMenueHaken({"deutsch1", "Altdeutsch1", "cm", "Altcm"}, true);
    SetzeMenueHaken({"english1", "Altenglish1", "franzsisch1", "inch", "AltInch"}, false);
    for (int zeile = 1; zeile <= 9; ++zeile) {
        Funktionsspeicher[zeile].bvon = -1;
        Funktionsspeicher[zeile].bbis = 1;
    }

    // The settings file. A missing file leaves the defaults; an unreadable one
    // has been reported by the reader and is treated the same way.
    const bool gelesen = LadeEinstellungen() == EinstellungsDateiZustand::Gelesen;
    int tab = mFunktionen;
    if (gelesen) {
        WendeOptionenAn();
        WaehleStartsprache();
        for (TDienstFeld beispiel : kRaumbeispiele)
            Rufe(beispiel);
        Rufe(Dienste().SetzeZurueckRaumachsen);
        if (Einstellungen.ModulFraktale)
            Rufe(Dienste().FraktalUpdate);
        tab = WaehleStartmodul();
        for (TDienstFeld reset : kGeometrieResets)
            Rufe(reset);
        SetzeAssistentenslotsZurueck();
        OeffneStartdokument(tab);
    } else {
        // The enlarged presentation by the screen, the default line, German labels.
        const QRect flaeche = GibArbeitsflaeche();
        Einstellungen.GrafikGross = GrafikGrossOhneDatei(flaeche.width(), flaeche.height(),
                                                         GibBildschirmDPI(), Form1->height());
        if (Einstellungen.GrafikGross == 1) {
            SetzeHaken(Form1, "GroesserButton", true);
            SetzeHaken(Graphik, "GroesserButton", true);
            SetzeHaken(Graphik, "GroesserButton2", true);
            Rufe(Dienste().Graphik_vergroessere);
        }
        Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
        WaehleSprache(0);
        Form1->SetzeSprachhaken(0);
        BeschrifteAlleFormulare();
        Form1->TabSet1->setCurrentIndex(mFunktionen);
        // The first start shows the options of the defaults (the sound item checked, ...),
        // sets the 3D presets with the captions of the text table just read and the 3D axis
        // options ("auch <0" ticked), and empties the
        // geometry dialogs as a start with settings does, so it leaves the document a Reset
        // leaves and every tool's figures show as after their dialog's "Reset".
        Form1->WendeOptionenAn();
        for (TDienstFeld beispiel : kRaumbeispiele)
            Rufe(beispiel);
        Rufe(Dienste().SetzeZurueckRaumachsen);
        for (TDienstFeld reset : kGeometrieResets)
            Rufe(reset);
        SetzeAssistentenslotsZurueck();
    }

    RichteModulEin(Form1->TabSet1->currentIndex());
    // What opening the document of the command line reports shows over the finished main
    // window.
    HalteMeldungenZurueck(true);
    OeffneStartdatei();
    ZeigeFenster();
    // The tool buttons of both windows, all built now, in the state of the origin tool (the
    // launchers flat), as every reset leaves them.
    if (Form1->TabSet1->currentIndex() != mFraktale)
        Rufe(Dienste().Graphik_TracebuttonClick);
    PasseWineAn();
    Form1->SetzePunktButton();
    VerarbeiteNachrichten();
    ZeichneStatusleisteNeu();
    HalteMeldungenZurueck(false);
}
