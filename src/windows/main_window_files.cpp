// Saving and opening documents: the save routine with its snapshot of the windows, the resume
// and template writers, the open command, the dispatcher by extension with its closing steps
// and the failure path that every reader shares.
#include "windows/main_window.h"
#include "platform/focus_rules.h"
#include "platform/pending_messages.h"
#include "platform/status_bar.h"
#include "platform/control_lookup.h"
#include "shell/window_lookup.h"

#include "document/document_format.h"
#include "document/document_globals.h"
#include "document/document_names.h"
#include "document/function_records.h"
#include "formula/function_object.h"
#include "shell/services.h"
#include "shell/confirm_dialogs.h"
#include "shell/document_hooks.h"
#include "shell/shell_routines.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "windows/control_table.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/open_command.h"
#include "windows/save_failure.h"
#include "windows/value_table_texts.h"
#include "functions/function_rows.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSaveFile>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

namespace {

using F = TForm1;

const TSteuerelement<F, QToolButton> kDateiKnoepfe[] = {
    // The Reset button of the tool bar; saving and opening are menu items with short cuts.
    {&F::SpeedButton3, "SpeedButton3", "CoolBar1", {0, 2, 46, 22}, "Reset"},
    {&F::Bog2, "Bog2", "Panel1", {0, 0, 24, 20}, "R"},
    {&F::SpeedZahl, "SpeedZahl", "Panel2", {196, 32, 84, 20}, nullptr},
    {&F::Ursprungbutton, "Ursprungbutton", "Panel2", {0, 0, 24, 20}, nullptr},
};
// Controls of the module panels that the reset and the reader set.
const TSteuerelement<F, QCheckBox> kModulKaestchen[] = {
    {&F::CBnegativ, "CBnegativ", "Panel2", {196, 32, 84, 18}, "negativ"},
    {&F::CBNull, "CBNull", "Panel2", {196, 50, 84, 18}, nullptr},
    {&F::CheckBox2, "CheckBox2", "Panel2", {0, 0, 80, 18}, nullptr},
};
const TSteuerelement<F, QTabBar> kModulReiter[] = {
    {&F::TabSet2, "TabSet2", "PanelDaten", {0, 0, 200, 20}, nullptr},
    {&F::PageControl2, "PageControl2", "PanelDaten", {0, 0, 200, 20}, nullptr},
};
// The tree designer's predecessor edits name the start node, as after a Reset.
const TSteuerelement<F, QLineEdit> kModulEdits[] = {
    {&F::Edit17, "Edit17", nullptr, {0, 0, 40, 20}, "1"},
    {&F::Edit18, "Edit18", nullptr, {0, 0, 40, 20}, "1"},
};
const TSteuerelement<F, QComboBox> kModulCombos[] = {
    {&F::ComboBox3, "ComboBox3", "Panel4", {0, 0, 60, 20}, nullptr},
    {&F::ComboBox5, "ComboBox5", "PanelDaten", {0, 0, 60, 20}, nullptr},
    {&F::ComboBox6, "ComboBox6", "PanelDaten", {0, 0, 60, 20}, nullptr},
    {&F::ComboBox7, "ComboBox7", "PanelDaten", {0, 0, 60, 20}, nullptr},
};
const TSteuerelement<F, QSlider> kModulSchieber[] = {
    {&F::TrackBar3, "TrackBar3", "Panel2", {0, 0, 100, 20}, nullptr},
};

// The name the save dialog showed last; it starts as "001.kv12".
QString &LetzterDialogname()
{
    static QString name = QStringLiteral("001.kv12");
    return name;
}

enum class TSchnappschuss { Dokument, Fortsetzung, Vorlage };

// Copies the live state of the windows and of the function objects into the document.
void NimmSchnappschuss(TForm1 &f, TSchnappschuss art)
{
    AllesSp.aktivSp = Funktionsnummer;
    if (Graphik) {
        GraphikSpeicher &g = AllesSp.GraphikSp;
        g.u1 = Graphik->u1;
        g.u2 = Graphik->u2;
        g.v1 = Graphik->v1;
        g.v2 = Graphik->v2;
        g.TrackBar1Position = Graphik->TrackBar1->value();
        g.TrackBar2Position = Graphik->TrackBar2->value();
        g.TrackbarReserve = 1;
        g.faktor = Graphik->faktor;
        g.faktory = Graphik->faktory;
        g.ComboBox1Text = Graphik->ComboBox1->currentText();
        g.Combobox2Text = Graphik->ComboBox2->currentText();
        g.CB4checked = Graphik->CB4->isChecked();
        g.CB2checked = Graphik->CB2->isChecked();
        g.CB3checked = Graphik->CB3->isChecked();
        g.linienmodus = Graphik->linemode;
    }
    Form1Speicher &s = AllesSp.Form1Sp;
    s.EvonxText = f.Evonx->text();
    s.EbisxText = f.Ebisx->text();
    s.EvontText = f.Evont->text();
    s.EbistText = f.Ebist->text();
    s.EsteptText = f.Estept->text();
    s.Edit1Text = f.Edit1->text();
    s.Combobox1Text = f.ComboBox1->currentText();
    s.Edit2Text = GibWertetabellenText("Edit2", s.Edit2Text);
    s.Edit3Text = GibWertetabellenText("Edit3", s.Edit3Text);
    s.EditErgebnisText = GibWertetabellenText("EditErgebnis", s.EditErgebnisText);
    s.Int3 = f.PageControlStochU1->currentIndex();
    // The geometry variant shown travels with the document (set: variant I).
    s.Bool1 = Einstellungen.GeometrieEinfach;
    if (AktuelleFunktion)
        SchreibeFunktionInSpeicher(*AktuelleFunktion, Funktionsspeicher[0],
                                   art != TSchnappschuss::Vorlage);
    for (int zeile = 1; zeile <= 12; ++zeile)
        if (Funktionszeilen[std::size_t(zeile)])
            SchreibeFunktionInSpeicher(*Funktionszeilen[std::size_t(zeile)],
                                       Funktionsspeicher[zeile], true);
    // The axis captions as the graph window's caption edits show them (the caption records
    // while those edits are not built).
    if (Graphik) {
        const auto titel = [](const char *name, int record) {
            const QLineEdit *edit = GibElement<QLineEdit>(Graphik, QLatin1String(name));
            return edit ? edit->text() : Achsenbeschriftungen[record].Text;
        };
        AllesSp.GraphikSp.Edit1Text = titel("Edit1", 1);
        AllesSp.GraphikSp.Edit2Text = titel("Edit2", 2);
    }
    // The surface plot and the 3D viewer write their settings into Plot3dSpeicher and
    // Plot3dSpeicher2; the resume and template writers leave the viewer's axis names and
    // colours as they are.
    Rufe(Dienste().Plot3dSpeicherAusAnsicht);
    Rufe(Dienste().Plot3dSpeicher2AusAnsicht, art == TSchnappschuss::Dokument);
    for (TFigur &figur : Figuren)
        if (!figur.Punkt1.xStr.isEmpty())
            figur.geaendert = true;
    for (TVieleck &vieleck : Vielecke)
        if (!vieleck.Punkt[1].xStr.isEmpty())
            vieleck.geaendert = true;
}

// Writes the document in the current format to `pfad` atomically; on failure `fehler` says
// why and the previous file stays.
bool SchreibeDokumentdatei(const TForm1 &f, const QString &pfad, QString &fehler)
{
    Funktionsspeicher[44].checked = false;
    TFensterwerte w;
    SetzeModulcode(Dokument, f.TabSet1->currentIndex(), w);
    if (Graphik) {
        w.ks3D = Graphik->ks3D;
        w.box = Graphik->box;
    }
    w.DatensatzTab = f.TabSet2->currentIndex();
    QSaveFile datei(pfad);
    const QByteArray bytes = SchreibeDokument(w);
    if (datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size() && datei.commit())
        return true;
    datei.cancelWriting();
    // The reason in the interface's language.
    fehler = Speicherfehlertext(GibSpeicherfehler(pfad, bytes.size()), Einstellungen.Sprache == 1);
    return false;
}

void SetzeSpeichernAktiv(TForm1 &f, bool aktiv)
{
    f.Speichern1->setEnabled(aktiv);
    if (Graphik && Graphik->Speichern2)
        Graphik->Speichern2->setEnabled(aktiv);
}

QString Dateifehlertext()
{
    return Sprachtext(327) + QStringLiteral(": ") + Sprachtext(13);
}

} // namespace

void TForm1::ErzeugeDateisteuerelemente()
{
    ::ErzeugeSteuerelemente(this, kDateiKnoepfe);
    ::ErzeugeSteuerelemente(this, kModulKaestchen);
    ::ErzeugeSteuerelemente(this, kModulReiter);
    ::ErzeugeSteuerelemente(this, kModulEdits);
    ::ErzeugeSteuerelemente(this, kModulCombos);
    ::ErzeugeSteuerelemente(this, kModulSchieber);
    for (QWidget *w : std::initializer_list<QWidget *>{
             Bog2, SpeedZahl, Ursprungbutton, CBnegativ, CBNull, CheckBox2, TabSet2,
             PageControl2, Edit17, Edit18, ComboBox3, ComboBox5, ComboBox6, ComboBox7,
             TrackBar3})
        w->hide();
    for (QToolButton *b : {Bog2, Ursprungbutton})
        b->setCheckable(true);
    for (const char *name : {"DatA", "DatB", "DatC", "DatD"})
        TabSet2->addTab(QLatin1String(name));
    for (int seite = 0; seite < 4; ++seite)
        PageControl2->addTab(QString::number(seite + 1));
    for (const char *text : {" 20", " 50", " 70", "100", "500"})
        ComboBox6->addItem(QLatin1String(text));
    for (int form = 0; form <= 5; ++form)
        ComboBox5->addItem(QString::number(form));
    for (int form = 0; form <= 4; ++form)
        ComboBox7->addItem(QString::number(form));
    ComboBox3->addItem(QString());
    TrackBar3->setOrientation(Qt::Horizontal);

    QMenu *datei = MainMenu->addMenu(QStringLiteral("Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    const struct
    {
        QAction *TForm1::*feld;
        const char *name, *text;
        QKeySequence taste;
        void (TForm1::*handler)(QObject *);
    } punkte[] = {
        {&F::Neu1, "Neu1", "Reset", QKeySequence(Qt::CTRL | Qt::Key_R), &F::Neu1Click},
        {&F::Neu2, "Neu2", "Neu", QKeySequence(Qt::CTRL | Qt::Key_N), &F::Neu2Click},
        {&F::ffnen1, "ffnen1", "Öffnen...", QKeySequence(Qt::CTRL | Qt::Key_O), &F::ffnen1Click},
        {&F::Speichern1, "Speichern1", "Speichern", QKeySequence(Qt::CTRL | Qt::Key_S),
         &F::Speichern1Click},
        {&F::Speichernunter1, "Speichernunter1", "Speichern unter...",
         QKeySequence(Qt::CTRL | Qt::Key_U), &F::Speichernunter1Click},
    };
    for (const auto &p : punkte) {
        QAction *aktion = datei->addAction(QString::fromUtf8(p.text));
        aktion->setObjectName(QLatin1String(p.name));
        aktion->setShortcut(p.taste);
        addAction(aktion); // the short cut works while the menu bar is hidden
        const auto handler = p.handler;
        connect(aktion, &QAction::triggered, this, [this, handler] { (this->*handler)(this); });
        this->*p.feld = aktion;
    }
    Speichern1->setEnabled(false);

    // The print, picture export and copy entries; their keys (Ctrl+D, Ctrl+I, F5, F6) are
    // served by the key handler, so the entries only show them. Shown when printing and the
    // export are part of the program.
    datei->addSeparator();
    const struct
    {
        const char *name, *text;
        QKeySequence taste;
        void (TForm1::*handler)(QObject *);
    } export_punkte[] = {
        {"Drucken1", "Drucken...", QKeySequence(Qt::CTRL | Qt::Key_D), &F::Drucken1Click},
        {"Exportieren1", "Exportieren...", QKeySequence(Qt::CTRL | Qt::Key_I), &F::Exportieren1Click},
        {"GraphenalsBitmap1", "Graphen als Bitmap", QKeySequence(Qt::Key_F5),
         &F::GraphenalsBitmap1Click},
        {"GraphenalsMetadatei1", "Graphen als Metadatei", QKeySequence(Qt::Key_F6),
         &F::GraphenalsMetadatei1Click},
    };
    const bool exportDa = bool(Dienste().KopierDlg_Zeige) && bool(Dienste().Graphik_Button1Click);
    // The submenu "Kopieren..." after "Drucken..." gathers the copy entries once more.
    auto *kopieren = new QMenu(QStringLiteral("Kopieren..."), this);
    kopieren->menuAction()->setObjectName(QStringLiteral("Druckereinrichtung1"));
    kopieren->menuAction()->setVisible(exportDa);
    for (const auto &p : export_punkte) {
        QAction *aktion = datei->addAction(QString::fromUtf8(p.text));
        if (p.handler == &F::Drucken1Click)
            datei->addMenu(kopieren);
        else
            kopieren->addAction(aktion);
        aktion->setObjectName(QLatin1String(p.name));
        aktion->setShortcut(p.taste);
        aktion->setShortcutContext(Qt::WidgetShortcut);
        aktion->setVisible(p.handler == &F::Drucken1Click ? bool(Dienste().DruckDlg_Zeige) : exportDa);
        const auto handler = p.handler;
        connect(aktion, &QAction::triggered, this, [this, handler] { (this->*handler)(this); });
    }
    // "Beenden" closes the main window (the system serves its Alt+F4; the entry shows it).
    datei->addSeparator();
    QAction *beenden = datei->addAction(QStringLiteral("Beenden"));
    beenden->setObjectName(QStringLiteral("Beenden1"));
    beenden->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    beenden->setShortcutContext(Qt::WidgetShortcut);
    connect(beenden, &QAction::triggered, this, [this] { Beenden1Click(this); });

    connect(SpeedButton3, &QToolButton::pressed, this, [this] { SpeedButton3MouseDown(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });

    // The exit and settings dialogs save through these (unless a test put its own there).
    if (!SchreibeDokumentNach)
        SchreibeDokumentNach = [](const QString &pfad) {
            return Form1
                   && Form1->SchreibeStartdokument(
                       pfad, QFileInfo(pfad).fileName() == QLatin1String(VorlageDateiName));
        };
    if (!SpeichereDokument)
        SpeichereDokument = [] { return Form1 && Form1->SpeedButton6Click(Form1); };
}

// Saves the document, asking for a name unless it goes straight to its file; false if not saved.
bool TForm1::SpeedButton6Click(QObject *)
{
    // The name.
    QString name;
    if (Datei.direkt) {
        name = Datei.filename;
    } else {
        name = WaehleSpeicherdatei(this, GibSpeichervorgabe(Datei, LetzterDialogname()));
        if (name.isEmpty())
            return false;
        LetzterDialogname() = name;
    }

    // Hourglass until the end, however the routine ends. A save that does not complete
    // also drops "write without dialog", so that "Speichern unter..." asks again.
    const bool direkt = Datei.direkt;
    Datei.direkt = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Sanduhr
    {
        ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    } sanduhr;

    // The current extension; only "Ja" replaces an existing file. "Speichern" writes
    // over its own file without asking, but asks before a document of an older format
    // replaces a file under its new name.
    const QString ziel = NormalisiereDokumentname(name);
    const bool fragen = !direkt || ziel != Datei.filename;
    if (fragen && QFileInfo::exists(ziel) && FrageBestaetigung(Sprachtext(160)) != ModalJa)
        return false;

    SetzeSpeichernAktiv(*this, true);
    NimmSchnappschuss(*this, TSchnappschuss::Dokument);
    QString fehler;
    if (!SchreibeDokumentdatei(*this, ziel, fehler)) {
        ZeigeInfo(Sprachtext(757), Dateifehlertext() + QStringLiteral("\n") + ziel
                                       + QStringLiteral("\n") + fehler);
        return false;
    }

    // The current document.
    Datei.unbenannt = false;
    SetzeDateipfad(Datei, ziel);
    if (Graphik)
        Graphik->setWindowTitle(Datei.name + QStringLiteral(" - ") + windowTitle());
    return true;
}

// Saves the document to its file, or asks for a name when it has none yet.
void TForm1::Speichern1Click(QObject *)
{
    // A document without a file of its own (a new one, the resume document, a template) has
    // nowhere to go without a name: "Speichern" then asks for one as "Speichern unter..." does.
    Datei.direkt = !Datei.unbenannt && !Datei.filename.isEmpty();
    SpeedButton6Click(this);
}

// Saves the document under a name to be chosen.
void TForm1::Speichernunter1Click(QObject *)
{
    SpeedButton6Click(this);
}

// Asks whether to save everything in a new file and, if so, saves it under a chosen name.
void TForm1::Neu2Click(QObject *)
{
    if (FrageBestaetigung(Sprachtext(226) + QStringLiteral("?")) == ModalJa)
        SpeedButton6Click(this);
}

// Starts anew, as the reset button does.
void TForm1::Neu1Click(QObject *)
{
    SpeedButton3Click(this);
}

bool TForm1::SchreibeStartdokument(const QString &pfad, bool vorlage)
{
    NimmSchnappschuss(*this, vorlage ? TSchnappschuss::Vorlage : TSchnappschuss::Fortsetzung);
    QString fehler;
    return SchreibeDokumentdatei(*this, pfad, fehler);
}

void TForm1::Meldung2()
{
    AntwortJa = false;
    VerarbeiteNachrichten();
    AntwortJa = FrageBestaetigung(Sprachtext(449) + QStringLiteral("\n") + Sprachtext(349))
                == ModalJa;
}

void TForm1::ffnen1Click(QObject *)
{
    SpeedButton7Click(this);
}

void TForm1::GibTastenZurueck(QWidget *eingabe)
{
    const bool vollbild = Graphik && Graphik->isMaximized();
    QWidget *fenster = vollbild ? static_cast<QWidget *>(Graphik) : this;
    QWidget *gleichung = vollbild ? Graphik->Edit3 : Edit1;
    QWidget *ziel = nullptr;
    if (eingabe && (eingabe->window() == this || eingabe->window() == Graphik) && eingabe->window()->isVisible()
        && NimmtTexteingabe(eingabe))
        ziel = eingabe;
    else if (NimmtTexteingabe(gleichung))
        ziel = gleichung;
    else if (!vollbild)
        ziel = GibErstesTextfeld(fenster);
    if (!ziel || !FokussiereSicher(ziel))
        return;
    SetzeMarkeAnsEnde(ziel);
    GibTasten(ziel->window());
}

// Opens a document chosen in the file dialog.
void TForm1::SpeedButton7Click(QObject *Sender)
{
    const TOeffnungLaeuft laeuft;
    // The control the user typed in as the command came (its dialogs take the keys meanwhile).
    const QPointer<QWidget> eingabe = QApplication::focusWidget();
    oeffnen3dmode = true;
    if (Graphik)
        Graphik->SchalteMausdrehung3D(false);
    const QString pfad = WaehleOeffnendatei(this);
    if (!pfad.isEmpty()) {
        if (Modusnummer == mdKeiner)
            Modusnummer = -1;
        for (const char *dialog :
             {"EinheitXDlg", "EinheitYDlg", "BeschriftungDlg", "SenkrechteDlg", "FlaechenDlg",
              "PunkteDlg", "GleiRot", "FarbRot", "Punkte3DDlg", "Kreise2dlg", "Geraden2Dlg",
              "Geraden3DDlg", "Vektor3DDlg", "Strecken3DDlg", "Strahl3DDlg", "Dreieck3DDlg",
              "Vektor2Dlg", "Strecken2Dlg", "Strahl2Dlg", "VieleckDlg", "ViereckDlg",
              "DreieckDlg", "KreisbogenDlg", "WinkelDlg"})
            if (QWidget *w = GibFormularFallsGebaut(QLatin1String(dialog)))
                w->hide();
        // A file that is missing or unreadable is reported before anything is reset.
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            ZeigeInfo(Sprachtext(757), Dateifehlertext() + QStringLiteral("\n") + pfad);
            AntwortJa = false;
        } else {
            datei.close();
            Meldung2();
        }
        if (!AntwortJa) {
            if (Modusnummer == -1)
                Modusnummer = mdKeiner;
        } else {
            if (Graphik)
                Graphik->resetGraphik = true;
            oeffnenmodus = true;
            SpeedButton3Click(this);
            oeffnenmodus = false;
            if (Graphik)
                Graphik->resetGraphik = false;
            oeffnen3dmode = false;
            oeffne(pfad);
            if (Graphik)
                Graphik->GraphikResize(Sender);
            GibTastenZurueck(eingabe);
        }
    }
    VerarbeiteNachrichten();
    if (Graphik)
        Graphik->SchalteMausdrehung3D(true);
    oeffnen3dmode = false;
}

namespace {
// Set by a read that failed while a document opens (its reset has rebuilt the windows).
bool LesefehlerGemeldet = false;
} // namespace

void TForm1::oeffne(const QString &filename)
{
    const TOeffnungLaeuft laeuft;
    const TSuchlauf suche;
    const TMenueHakenLauf haken;
    LesefehlerGemeldet = false;
    oeffnen3dmode = true;
    if (Graphik)
        Graphik->resizeoff = true;
    boxzeichnen = true;

    // The closing steps run however the reading ends.
    struct Abschluss
    {
        TForm1 &f;
        bool aktiv = true;
        ~Abschluss()
        {
            if (!aktiv)
                return;
            const int tab = f.TabSet1->currentIndex();
            if (tab == mFunktionen)
                f.buttonsanpassen();
            if (Graphik)
                Graphik->resizeoff = false;
            // The module of the document is built as its tab builds it, now that the
            // document's kind, page and type are in place (the switch of the reading ran
            // before them, and none runs when the module stays). A failed read has reset
            // the windows already (it leaves the document without a name of its own).
            if (!LesefehlerGemeldet) {
                // The build puts the y unit slider where the y factor stands in its table; the
                // document keeps the place it stored, also beside a factor of its own that no
                // place gives (as some examples pair them).
                const int yStellung = Graphik ? Graphik->TrackBar1->value() : 0;
                f.ZeigeModul(&f);
                if (Graphik && Graphik->TrackBar1->value() != yStellung) {
                    Graphik->einheitymode = false;
                    Graphik->TrackBar1->setValue(yStellung);
                    Graphik->einheitymode = true;
                }
            }
            // The stored 3D settings into the surface chart and the 3D viewer, after the
            // module entry (which halts a turning view): a document saved turning turns again.
            Rufe(Dienste().uebertragePlot3dSpeicher);
            Rufe(Dienste().uebertragePlot3dSpeicher2);
            // The surface of a row of kind 4 on tab 0 (the animator follows with the 3D
            // function module).
            if (tab == mFunktionen && Funktionsspeicher[Funktionsnummer].id == faFlaeche) {
                Rufe(Dienste().Graphik_erzeugeGitter);
                f.ComboBox1Change(&f);
            }
            if (tab == mRaummodul) {
                VerarbeiteNachrichten();
                f.oeffnen3dmode = false;
                Rufe(Dienste().ZeichneRaummodul);
            }
            f.oeffnen3dmode = false;
            VerarbeiteNachrichten();
            Rufe(Dienste().Graphik_Statusanzeige);
            VerarbeiteNachrichten();
            if (Graphik)
                Graphik->StatusBar1->repaint();
            // The narrow formula edit shows a long formula from its start, as after an
            // example (the module's build left its caret at the end).
            if (f.Editfkt4)
                f.Editfkt4->setCursorPosition(0);
        }
    } abschluss{*this};

    if (!QFileInfo::exists(filename))
        return;
    Datei.unbenannt = false;
    Datei.ausset = false;
    SetzeDateipfad(Datei, filename);

    const TDokumentLeser leser = GibDokumentLeser(filename);
    if (leser == TDokumentLeser::Keiner) {
        // No reader: the message, the redraw and the 3D drawing back on, and none of the
        // closing steps.
        ZeigeInfo(Sprachtext(327), Sprachtext(1009) + QStringLiteral(" ") + Sprachtext(178));
        abschluss.aktiv = false;
        if (Graphik)
            Graphik->resizeoff = false;
        oeffnen3dmode = false;
        return;
    }
    if (IstVorlagenname(filename)) {
        Datei.unbenannt = true;
        Datei.ausset = true;
    }
    if (!Datei.ausset) {
        SetzeSpeichernAktiv(*this, true);
        if (Graphik)
            Graphik->setWindowTitle(Datei.name + QStringLiteral(" - ") + windowTitle());
    } else {
        SetzeSpeichernAktiv(*this, false);
        SetzeGrafiktitelOhneDatei();
        Datei.unbenannt = true;
    }

    try {
        switch (leser) {
        case TDokumentLeser::kvn121: oeffne_kvn121(filename); break;
        case TDokumentLeser::kvn12: oeffne_kvn12(filename); break;
        case TDokumentLeser::kvn11: oeffne_kvn11(filename); break;
        case TDokumentLeser::kvn: oeffne_kvn(filename); break;
        case TDokumentLeser::kvf: oeffne_kvf(filename); break;
        case TDokumentLeser::kvd: oeffne_kvd(filename); break;
        case TDokumentLeser::Keiner: break;
        }
    } catch (const std::exception &) {
        ZeigeInfo(Sprachtext(757), Dateifehlertext());
    }
}

void TForm1::SetzeGrafiktitelOhneDatei()
{
    if (Graphik && !Graphik->windowTitle().contains(QLatin1Char('.')))
        SetzeGrafiktitelAusStatus();
}

void TForm1::SetzeGrafiktitelAusStatus()
{
    if (Graphik)
        Graphik->setWindowTitle(StatusBar1->Text(0) + QStringLiteral(" - ") + windowTitle());
}

void TForm1::Lesefehler()
{
    LesefehlerGemeldet = true;
    Datei.unbenannt = true;
    SetzeGrafiktitelOhneDatei();
    // The reset of a failure path never opens the template: a damaged template must not
    // open itself again.
    const bool gesperrt = vorlageGesperrt;
    vorlageGesperrt = true;
    SpeedButton3Click(this);
    vorlageGesperrt = gesperrt;
    ZeigeInfo(Sprachtext(757), Dateifehlertext());
}

void TForm1::FraktalInit(int nummer)
{
    Rufe(Dienste().FraktalInit, nummer, vergroessert);
}

// Marks that the reset button was pressed.
void TForm1::SpeedButton3MouseDown()
{
    resetStart = true;
}

void TGraphik::ErzeugeDateibefehle()
{
    const struct
    {
        QAction *TGraphik::*feld;
        const char *name, *text;
        QKeySequence taste;
        void (TGraphik::*handler)(QObject *);
    } punkte[] = {
        {&TGraphik::Neu1, "Neu1", "Neu", QKeySequence(Qt::CTRL | Qt::Key_N), &TGraphik::Neu1Click},
        {&TGraphik::ffnen1, "ffnen1", "Öffnen...", QKeySequence(Qt::CTRL | Qt::Key_O),
         &TGraphik::ffnen1Click},
        {&TGraphik::Speichern2, "Speichern2", "Speichern", QKeySequence(Qt::CTRL | Qt::Key_S),
         &TGraphik::Speichern2Click},
        {&TGraphik::Speichern1, "Speichern1", "Speichern unter...",
         QKeySequence(Qt::CTRL | Qt::Key_U), &TGraphik::Speichern1Click},
    };
    for (const auto &p : punkte) {
        auto *aktion = new QAction(QString::fromUtf8(p.text), this);
        aktion->setObjectName(QLatin1String(p.name));
        aktion->setShortcut(p.taste);
        addAction(aktion);
        const auto handler = p.handler;
        connect(aktion, &QAction::triggered, this, [this, handler] { (this->*handler)(this); });
        this->*p.feld = aktion;
    }
    Speichern2->setEnabled(false);

    SpeedButton15 = new QToolButton(this);
    SpeedButton15->setObjectName(QStringLiteral("SpeedButton15"));
    SpeedButton15->setText(QStringLiteral("Reset"));
    SpeedButton15->hide();
    connect(SpeedButton15, &QToolButton::pressed, this, [] {
        if (Form1)
            Form1->resetStart = true;
    });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(SpeedButton15); });

    // Controls that the reset and the reader set; their panels give them their places.
    for (QToolButton **knopf : {&UrsprungButton, &Bog3, &Log1, &Log2}) {
        *knopf = new QToolButton(this);
        (*knopf)->setCheckable(true);
        (*knopf)->hide();
    }
    UrsprungButton->setObjectName(QStringLiteral("UrsprungButton"));
    Bog3->setObjectName(QStringLiteral("Bog3"));
    Log1->setObjectName(QStringLiteral("Log1"));
    Log2->setObjectName(QStringLiteral("Log2"));
    const struct
    {
        QCheckBox *TGraphik::*feld;
        const char *name;
    } kaestchen[] = {{&TGraphik::CB4, "CB4"},
                     {&TGraphik::cblogx, "cblogx"},
                     {&TGraphik::cblogy, "cblogy"},
                     {&TGraphik::sichtx, "sichtx"},
                     {&TGraphik::sichty, "sichty"}};
    for (const auto &k : kaestchen) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QLatin1String(k.name));
        box->hide();
        this->*k.feld = box;
    }
    // "Skala" of the 3D geometry stands in the axis box, in the place of the curtain button.
    if (Troupbox1) {
        CB4->setParent(Troupbox1);
        CB4->setGeometry(146, 62, 44, 18);
        CB4->hide();
    }
    for (QLineEdit **edit : {&Edit11, &Edit14}) {
        *edit = new QLineEdit(this);
        (*edit)->hide();
    }
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit14->setObjectName(QStringLiteral("Edit14"));
}

// Saves the document, as the main window's "save" item does.
void TGraphik::Speichern2Click(QObject *)
{
    if (Form1)
        Form1->Speichern1Click(this);
}

// Saves the document, as the main window's save button does.
void TGraphik::Speichern1Click(QObject *)
{
    if (Form1)
        Form1->SpeedButton6Click(this);
}

// Asks whether to save everything in a new file and does so, as the main window does.
void TGraphik::Neu1Click(QObject *)
{
    if (Form1)
        Form1->Neu2Click(this);
}

void TGraphik::ffnen1Click(QObject *)
{
    if (Form1)
        Form1->SpeedButton7Click(this);
}

// Resets the program, as the main window's reset button does.
void TGraphik::SpeedButton15Click(QObject *)
{
    // The animator and the rotation buttons stop here once the 3D views have them.
    if (!Form1)
        return;
    Form1->stopptimer3();
    resetGraphik = true;
    Form1->SpeedButton3Click(SpeedButton15);
    resetGraphik = false;
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
}
