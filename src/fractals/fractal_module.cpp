#include "fractals/fractal_module.h"

#include "platform/box_owner.h"
#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "fractals/complex_formula_editor.h"
#include "fractals/fractal_colour_panel.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_ring.h"
#include "fractals/fractal_settings.h"
#include "fractals/escape_time_examples.h"
#include "fractals/fractal_example_menus.h"
#include "fractals/lyapunov_examples.h"
#include "fractals/lyapunov_formula_editor.h"
#include "fractals/poster_export.h"
#include "fractals/third_parameter_window.h"
#include "windows/module_controls_table.h"
#include "windows/module_switch.h"
#include "windows/module.h"
#include "windows/open_command.h"
#include "windows/module_tab_set.h"
#include "shell/control_texts.h"
#include "shell/settings_record.h"
#include "platform/pending_messages.h"
#include "platform/program_faults.h"
#include "platform/status_bar.h"
#include "platform/text_fit.h"
#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "formula/function_object.h"
#include "platform/bitmap.h"
#include "shell/services.h"
#include "shell/splash_screen.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace {

QTabBar *Typreiter() { return Fraktalelement<QTabBar>("TabControl1"); }

// The "invers" box of the main window's fractal panel (not the other boxes of that name).
bool Invers()
{
    const QCheckBox *box = Form1 ? GibElement<QCheckBox>(Form1->Panel4, "CheckBox1") : nullptr;
    return box && box->isChecked();
}

int Rund(double x) { return int(std::clamp<double>(std::nearbyint(x), -2e9, 2e9)); }

} // namespace

TFraktalbild GibFraktalbild(int Typ)
{
    const TFunktionSpeicher &m = Funktionsspeicher[41];
    const TFunktionSpeicher &f = Funktionsspeicher[Typ == 41 ? 41 : 42];
    TFraktalbild a;
    a.Typ = Typ;
    a.Xvon = f.Xvon;
    a.Xbis = f.Xbis;
    a.yvon = f.yvon;
    a.ybis = f.ybis;
    a.nmax = Rund(f.astep);
    a.R = Rund(f.bstep);
    a.Formel = std::clamp(m.Staerke, 0, 7);
    a.K = Typ != 41 || a.Formel == 7 ? TComplex{f.avon, f.abis} : TComplex{0, 0};
    a.d = GibGlaettungsbasis();
    a.invers = Invers();
    a.Po = Rund(m.bvon);
    a.Oo = Rund(m.bbis);
    a.Pi = Rund(m.cvon);
    a.Oi = Rund(m.cbis);
    a.farben = GibFarbschema();
    a.editorFormel = Funktionsspeicher[43].Gleichung;
    a.reellesPaar = m.xStep == 1.0;
    a.xneu = m.Gleichung;
    a.yneu = Funktionsspeicher[42].Gleichung;
    a.editorBrauchbar = parserfunk;
    return a;
}

namespace {

// The third Lyapunov parameter: the text the third-parameter window shows (its text is kept
// with the document, which stands in while there is no window).
QString DrittParametertext()
{
    return LjapDlg && LjapDlg->EditC ? LjapDlg->EditC->text() : Zweitgleichungen[15].Radius;
}

} // namespace

TLjapunowbild GibLjapunowbild()
{
    const TFunktionSpeicher &m = Funktionsspeicher[41];
    const TFunktionSpeicher &l = Funktionsspeicher[43];
    const TFunktionSpeicher &k47 = Funktionsspeicher[47];
    const TFunktionSpeicher &k48 = Funktionsspeicher[48];
    TLjapunowbild a;
    a.Xvon = l.Xvon;
    a.Xbis = l.Xbis;
    a.yvon = l.yvon;
    a.ybis = l.ybis;
    a.n1 = std::clamp(Rund(l.astep), 0, 65535);
    a.n2 = std::clamp(Rund(l.bstep), 0, 65535);
    a.folge = l.Zustand;
    TLjapunowAbbildung &abb = a.abbildung;
    abb.art = std::clamp(k47.Modus, 0, 3);
    abb.x0 = abb.art == 0 ? 0.5 : abb.art == 1 ? k47.Tstep : abb.art == 2 ? k48.Tstep
                                                                          : Funktionsspeicher[49].Tstep;
    abb.k1 = k47.Tbis;
    abb.k2 = k48.Tbis;
    abb.A = k48.Tvon;
    abb.B = k48.Takut;
    abb.N = k48.Staerke;
    abb.M = k48.mode;
    a.fText = k48.Gleichung;
    a.gText = k47.Gleichung;
    // One that is not a number counts as 0.
    const QString cText = DrittParametertext();
    bool ok = false;
    const double c = cText.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    a.rc = ok ? c : 0;
    a.rotation = std::clamp(k48.id, 0, 2);
    a.Pn = Rund(m.bvon);
    a.On = Rund(m.bbis);
    a.Pp = Rund(m.cvon);
    a.Op = Rund(m.cbis);
    a.farben = GibFarbschema();
    return a;
}

namespace {

// The drawing running now, when one does (never more than one: one asked for while it runs
// waits until it has returned). Its stop, which its workers read directly, is set by the stop
// button and by every request that comes while it runs.
std::vector<std::shared_ptr<std::atomic<bool>>> &LaufendeZeichnungen()
{
    static std::vector<std::shared_ptr<std::atomic<bool>>> laufend;
    return laufend;
}

// Counts a drawing among the running ones while it draws.
class TZeichenlauf
{
public:
    TZeichenlauf() { LaufendeZeichnungen().push_back(abbruch); }
    ~TZeichenlauf() { std::erase(LaufendeZeichnungen(), abbruch); }
    static int Tiefe() { return int(LaufendeZeichnungen().size()); }
    TZeichenlauf(const TZeichenlauf &) = delete;
    TZeichenlauf &operator=(const TZeichenlauf &) = delete;

    const std::shared_ptr<std::atomic<bool>> abbruch = std::make_shared<std::atomic<bool>>(false);
};

// Whether a drawing of the screen must not start now: another one is on the stack, or pending
// messages are processed, held input is given back or a modal window is open
// (platform/pending_messages.h). One asked for then waits until that has ended (NachDerArbeit),
// and the drawing running stops.
bool ZeichnungGesperrt() { return TZeichenlauf::Tiefe() > 0 || AnfragenWarten(); }

// Stops the drawing running, its workers at once.
void StoppeLaufende()
{
    if (Form1)
        Form1->stop = true;
    for (const std::shared_ptr<std::atomic<bool>> &abbruch : LaufendeZeichnungen())
        abbruch->store(true);
}

// A drawing as a work that processes pending messages: the stop buttons take the user's clicks
// while it runs (platform/pending_messages.h); any other input of the user is held back and
// comes back once the job has returned. A request among it stops a drawing of the screen (not as
// "Stopp": what the job had still to draw is drawn after it); a print, copy or export runs on.
const char kFraktalarbeit[] = "fractal drawing";
class TZeichenarbeit : public TArbeitslauf
{
public:
    explicit TZeichenarbeit(bool ausgabe = false) : TArbeitslauf(kFraktalarbeit)
    {
        if (!ausgabe)
            BeiEingabe([] { StoppeLaufende(); });
    }
};

// A drawing into a picture under the gate: a drawing of the screen none while another runs or
// requests must wait (the running one is stopped instead, 0 columns drawn), nor when it was
// asked for before the user's stop and waited since; a print, copy or export none while another
// drawing runs. The preview cache belongs to the drawing while it runs, and is kept only when
// it was filled whole.
template <class FZeichne>
int ZeichneEinzeln(QImage &bild, TZeichenziel ziel, FZeichne &&zeichne)
{
    if (!Form1)
        return 0;
    const bool ausgabe = ziel == TZeichenziel::Ausgabe;
    if (!ausgabe && VorDemStoppAngefragt())
        return 0;
    if (ausgabe ? TZeichenlauf::Tiefe() > 0 : ZeichnungGesperrt()) {
        if (!ausgabe)
            StoppeLaufende();
        return 0;
    }
    const TZeichenarbeit arbeit(ausgabe);
    QVector<QVector<double>> werte, betrag2;
    const bool vorschau = ziel == TZeichenziel::Vorschau;
    if (vorschau) {
        werte.swap(Form1->boxarray);
        betrag2.swap(Form1->Radiusarray);
    }
    TVorschauCache cache{&werte, &betrag2, Form1->boxarrayverwenden};
    const int spalten = zeichne(vorschau ? &cache : nullptr);
    if (vorschau && Form1 && spalten >= bild.width()) {
        Form1->boxarray.swap(werte);
        Form1->Radiusarray.swap(betrag2);
    }
    return spalten;
}

// Progress of a drawing: pending messages are processed every tenth column of the plain loop
// and between the waits of the workers; the picture is shown as it grows. The drawing goes on
// while neither the main window's flag nor its own stop is set.
TSpaltenRueckruf Fortschritt(const QImage &bild, int alle,
                             const std::function<void(const QImage &)> &zeigen,
                             const std::function<void(int, int)> &spalten,
                             const std::shared_ptr<std::atomic<bool>> &abbruch, bool ausgabe)
{
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    return [&bild, alle, zeigen, spalten, uhr, abbruch, ausgabe](int x, bool parallel) {
        if (spalten)
            spalten(x, bild.width());
        if (parallel || x % alle == 0) {
            if (zeigen && x > 0 && uhr->elapsed() > 100) {
                // Only finished columns are read; the workers write other ones.
                zeigen(bild.copy(0, 0, x, bild.height()));
                uhr->restart();
            }
            VerarbeiteNachrichten();
        }
        if (ausgabe)
            return Form1 && !Form1->ausgabestopp && !abbruch->load();
        return Form1 && !Form1->stop && !abbruch->load();
    };
}

} // namespace

int ZeichnenFraktale(QImage &bild, int Typ, TZeichenziel ziel,
                     const std::function<void(const QImage &)> &zeigen,
                     const std::function<void(int, int)> &spalten)
{
    return ZeichneEinzeln(bild, ziel, [&](TVorschauCache *cache) {
        Form1->stop = true;
        const TFraktalbild auftrag = GibFraktalbild(Typ);
        if (bild.width() <= 0 || bild.height() <= 0)
            return 0;
        Form1->stop = false;
        Form1->ausgabestopp = false;
        const TZeichenlauf lauf;
        return ZeichneFraktalRaster(auftrag, bild, cache, 0,
                                    Fortschritt(bild, 10, zeigen, spalten, lauf.abbruch, ziel == TZeichenziel::Ausgabe),
                                    lauf.abbruch.get());
    });
}

int ZeichnenLyapunow(QImage &bild, TZeichenziel ziel,
                     const std::function<void(const QImage &)> &zeigen,
                     const std::function<void(int, int)> &spalten)
{
    return ZeichneEinzeln(bild, ziel, [&](TVorschauCache *cache) {
        Form1->stop = true;
        const TLjapunowbild auftrag = GibLjapunowbild();
        if (bild.width() <= 0 || bild.height() <= 0)
            return 0;
        Form1->stop = false;
        Form1->ausgabestopp = false;
        const TZeichenlauf lauf;
        if (cache)
            cache->betrag2 = nullptr;
        return ZeichneLjapunowRaster(auftrag, bild, cache, 0,
                                     Fortschritt(bild, 5, zeigen, spalten, lauf.abbruch, ziel == TZeichenziel::Ausgabe),
                                     lauf.abbruch.get());
    });
}

namespace {

// The picture a label shows, at the label's size (white where it shows none).
QImage Bild(const QLabel *label, QSize groesse)
{
    QImage bild = label->pixmap().toImage();
    if (bild.size() != groesse) {
        bild = QImage(groesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
    }
    return bild.convertToFormat(QImage::Format_RGB32);
}

// Shows the picture in the label with the finished columns `teil` over it.
void ZeigeTeil(QLabel *label, const QImage &alt, const QImage &teil)
{
    QImage zusammen = alt;
    QPainter maler(&zusammen);
    maler.drawImage(0, 0, teil);
    maler.end();
    label->setPixmap(QPixmap::fromImage(zusammen));
}

int Typ() { return 41 + std::clamp(Typreiter() ? Typreiter()->currentIndex() : Modusnummer - 41, 0, 2); }

// Draws type `typ` into `bild`; the number of columns drawn (all unless stopped).
int Zeichne(QImage &bild, int typ, TZeichenziel ziel, const std::function<void(const QImage &)> &zeigen)
{
    if (typ == 43)
        return ZeichnenLyapunow(bild, ziel, zeigen);
    return ZeichnenFraktale(bild, typ, ziel, zeigen);
}

bool zeichnetBild = false;

// What the picture of the graph window was drawn from: the fractal records, the type, the
// "invers" box, the working colours, the editor formula's state, the third Lyapunov parameter
// and the picture's size; and the picture kept then. The picture is out of date exactly when
// these are no longer what they were: a relayout or a visit to another module that keeps them
// leaves it current, one that changes its size makes it a stretched copy until it is back.
struct TBildstand
{
    std::vector<TFunktionSpeicher> saetze;
    int typ = 0;
    bool invers = false;
    TFarbschema farben;
    bool editorBrauchbar = true;
    QString drittParameter;
    QSize groesse;
    qint64 bild = 0; // the cache key of the picture kept: a zoom or a shift alters it
    bool operator==(const TBildstand &) const = default;
};

TBildstand AktuellerBildstand()
{
    TBildstand stand;
    for (int nummer = 41; nummer <= 49; ++nummer)
        stand.saetze.push_back(Funktionsspeicher[nummer]);
    // Saving marks the module in record 44; the picture does not read it.
    stand.saetze[44 - 41].checked = false;
    stand.typ = Typ();
    stand.invers = Invers();
    stand.farben = GibFarbschema();
    stand.editorBrauchbar = parserfunk;
    stand.drittParameter = DrittParametertext();
    if (Graphik && Graphik->Image1)
        stand.groesse = Graphik->Image1->size();
    if (Fraktalbitmap)
        stand.bild = Fraktalbitmap->Image().cacheKey();
    return stand;
}

// What the program running now knows of its picture; a program started anew (a new graph
// window) begins with a blank picture that is drawn by itself.
struct TBildzustand
{
    // The state of the last picture drawn whole; none while the picture shows no finished
    // drawing.
    std::optional<TBildstand> gezeichneterStand;
    // The picture stays as it is until a drawing is asked for: white after a Reset, partly
    // drawn after a stop (a blank picture is otherwise drawn by itself, as at the start).
    bool stehenlassen = false;
    // An input marked the picture out of date since the user last ended an input.
    bool eingabeMarkiert = false;
    // The user's stops so far, and how many there had been when an input last marked the
    // picture: a stop after the input's change ends the picture its end asks for.
    int stopps = 0, stoppsBeiMarke = 0;
    QPointer<TGraphik> fenster;
};

// A state of the program running now, held in `zustand` with the graph window it belongs to:
// when that window is not the current one (the program ended, or started anew), the state
// starts afresh.
template <class TZustand>
TZustand &ZustandDiesesProgramms(TZustand &zustand)
{
    if (zustand.fenster != Graphik) {
        zustand = {};
        zustand.fenster = Graphik;
    }
    return zustand;
}

TBildzustand &Bildzustand()
{
    static TBildzustand zustand;
    return ZustandDiesesProgramms(zustand);
}

// Disables the controls that could start other work while the picture is drawn, shows the stop
// button and says on the redraw button that a drawing runs, and undoes it all when it goes out
// of scope (also after an error). A lock taken while one holds (the picture of the drawing job)
// leaves it to the outer one. A preview of its own (`nurStopp`), which a key in a field draws,
// only shows the stop and that it draws: the controls stay as they are, so that the field keeps
// the keys and every key typed meanwhile lands there, however long the preview takes. The
// picture takes no input while it is locked. A text field the lock takes the keys from keeps
// those typed meanwhile (TTastenfeld); the lock's taking them is no end of its input.
class TSperre
{
public:
    explicit TSperre(bool nurStopp = false)
    {
        if (tiefe++ > 0) {
            // The picture drawn inside a preview's lock locks the controls from now on.
            if (!nurStopp && aeussere && !aeussere->alles)
                aeussere->SperreAlles();
            return;
        }
        aussen = true;
        aeussere = this;
        fenster = Graphik;
        // (The keys of a box that closed just now go back to its window's control.)
        fokus = GibTastenempfaenger();
        stopp = GibElement<QWidget>(Graphik, "StopButton");
        if (stopp)
            stopp->show();
        for (QWidget *halt : Nebenstopps())
            halt->setEnabled(true);
        if (fenster)
            fenster->ZeigeZeichenlauf(true);
        if (!nurStopp)
            SperreAlles();
    }
    ~TSperre()
    {
        --tiefe;
        if (!aussen)
            return;
        aeussere = nullptr;
        eingabesperre.reset();
        if (zeiger)
            QApplication::restoreOverrideCursor();
        if (fenster)
            fenster->ZeigeZeichenlauf(false);
        for (const QPointer<QWidget> &w : widgets)
            if (w)
                w->setEnabled(true);
        for (const QPointer<QAction> &a : aktionen)
            if (a)
                a->setEnabled(true);
        if (bild)
            bild->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // The keys go back where the user worked before the drawing; after the user's stop
        // (or where that control is gone) they stay with the window, never with the control
        // Qt passes them on to when the stop hides.
        QWidget *hatte = stopp ? stopp->window()->focusWidget() : nullptr;
        if (stopp && hatte == stopp)
            stopp->window()->setFocus(Qt::OtherFocusReason);
        if (stopp)
            stopp->hide();
        for (QWidget *halt : Nebenstopps())
            halt->setEnabled(false);
        QWidget *jetzt = fokus ? fokus->window()->focusWidget() : nullptr;
        if (fokus && fokus->isVisible() && fokus->isEnabled() && !Bildzustand().stehenlassen
            && (!jetzt || jetzt == fokus->window()))
            fokus->setFocus(Qt::OtherFocusReason);
        // The text field the keys were typed for has them again, also after a stop: the one the
        // lock took them from, or another of its window the user clicked into meanwhile; unless
        // the user gave them to another control of its window.
        QWidget *feld = tastenfeld && tastenfeld->Feld() ? tastenfeld->Feld() : genommen.data();
        QWidget *dort = feld ? feld->window()->focusWidget() : nullptr;
        if (feld && feld->isVisible() && feld->isEnabled() && (!dort || dort == feld->window() || dort == genommen))
            feld->setFocus(Qt::OtherFocusReason);
    }
    TSperre(const TSperre &) = delete;
    TSperre &operator=(const TSperre &) = delete;

    // Whether the lock is taking the keys from a control now: that control's focus-out is not
    // the user's leaving it.
    static bool NimmtTasten() { return nimmtTasten; }

private:
    // The stops beside "Stopp" that are usable while it shows: the example show's small one and
    // the complex formula editor's.
    static std::vector<QWidget *> Nebenstopps()
    {
        std::vector<QWidget *> stopps;
        if (QWidget *klein = GibElement<QWidget>(Graphik, "Speed2Stop"))
            stopps.push_back(klein);
        if (Form35 && Form35->SpeedButton6)
            stopps.push_back(Form35->SpeedButton6);
        return stopps;
    }
    void SperreAlles()
    {
        alles = true;
        static const char *const graphik[] = {
            "troupbox6", "Troupbox7", "PanelG8", "GroupBox10", "GroupBox11",
            "EinstButtonG", "SpeedButton36", "Speed2vor", "Speed2zurueck", "SpeedButton15",
            "SpeedButton4", "SpeedButton28", "SpeedButton8", "SpeedButton14", "SpeedButton7",
            "SpeedButton12", "SpeedButton11", "SpeedButton20", "SpeedButton9", "SpeedButton5"};
        static const char *const haupt[] = {"Panel4", "CoolBar1", "TabSet1"};
        static const char *const menue[] = {"Datei1", "Interaktiv2", "Zubehr1", "Beispiele1",
                                            "Beispiele2", "Fenster1", "Einstellungen2",
                                            "Hilfe1", "Hotkeys1"};
        std::vector<QWidget *> zuSperren;
        for (const char *name : graphik)
            zuSperren.push_back(GibElement<QWidget>(Graphik, name));
        for (const char *name : haupt)
            zuSperren.push_back(GibElement<QWidget>(Form1, name));
        // A control with the keys that is locked would pass them on to the next one of its
        // window (a range edit, its text selected): the stop takes them, or the window.
        QWidget *jetzt = GibTastenempfaenger();
        if (jetzt && std::any_of(zuSperren.begin(), zuSperren.end(),
                                 [jetzt](QWidget *w) { return w && (w == jetzt || w->isAncestorOf(jetzt)); })) {
            // A text field keeps what is typed into it meanwhile, for after the lock.
            if (auto *feld = qobject_cast<QLineEdit *>(jetzt); feld && !feld->isReadOnly()) {
                tastenfeld.emplace(feld);
                genommen = feld;
            }
            nimmtTasten = true;
            if (stopp && jetzt->window() == stopp->window() && stopp->isVisible())
                stopp->setFocus(Qt::OtherFocusReason);
            else
                jetzt->window()->setFocus(Qt::OtherFocusReason);
            nimmtTasten = false;
        }
        for (QWidget *w : zuSperren)
            Sperre(w);
        for (const char *name : menue) {
            // The menu's item in the bar, named itself or through its menu.
            QAction *a = Form1 ? GibElementFallsGebaut<QAction>(Form1, QLatin1String(name)) : nullptr;
            if (!a && Form1)
                if (QMenu *m = GibElementFallsGebaut<QMenu>(Form1, QLatin1String(name)))
                    a = m->menuAction();
            if (a && a->isEnabled()) {
                a->setEnabled(false);
                aktionen.push_back(a);
            }
        }
        // The bar itself with its greyed titles: a click on a title does nothing, as on any
        // locked control (held for after the drawing, it opened its menu then).
        if (Form1)
            Sperre(Form1->MainMenu);
        // The picture takes no mouse input (its clicks do nothing); disabled, it would be shown
        // greyed while it grows.
        if (Graphik && Graphik->Image1 && !Graphik->Image1->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            Graphik->Image1->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            bild = Graphik->Image1;
        }
        if (Graphik && Graphik->Image1)
            eingabesperre.emplace(Graphik->Image1);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        zeiger = true;
    }
    void Sperre(QWidget *w)
    {
        if (w && w->isEnabled()) {
            w->setEnabled(false);
            widgets.push_back(w);
        }
    }
    static inline int tiefe = 0;
    static inline bool nimmtTasten = false;
    static inline TSperre *aeussere = nullptr;
    bool aussen = false, zeiger = false, alles = false;
    std::vector<QPointer<QWidget>> widgets;
    std::vector<QPointer<QAction>> aktionen;
    QPointer<QWidget> bild, fokus, stopp, genommen;
    QPointer<TGraphik> fenster;
    std::optional<TEingabesperre> eingabesperre;
    std::optional<TTastenfeld> tastenfeld;
};

// The example show's arrows, which a step disabled until its drawing has ended (drawn whole or
// stopped).
void GibBeispielpfeileFrei()
{
    if (!Graphik)
        return;
    for (QWidget *pfeil : {static_cast<QWidget *>(Graphik->Speed2vor), static_cast<QWidget *>(Graphik->Speed2zurueck)})
        if (pfeil)
            pfeil->setEnabled(true);
}

// The picture is blank while the sample points of the picture are all white (and it is not
// meant to be).
bool BildLeer()
{
    if (Bildzustand().stehenlassen)
        return false;
    if (!Fraktalbitmap || Fraktalbitmap->Width() < 20 || Fraktalbitmap->Height() < 20)
        return true;
    const QImage &bild = Fraktalbitmap->Image();
    const int W = bild.width(), H = bild.height();
    const QPoint punkte[] = {{2, 2}, {W - 2, H - 2}, {W / 2, H / 2}, {W / 4, H / 4},
                             {W / 8, H / 8}, {W / 16, H / 16}};
    return std::all_of(std::begin(punkte), std::end(punkte),
                       [&](QPoint p) { return (bild.pixel(p) & 0xFFFFFF) == 0xFFFFFF; });
}

// The drawings asked for while they must wait (inside an open command, or a start until its
// windows are shown): the preview of the document, then its picture, each once, as one job.
struct TAusstehend
{
    bool vorschau = false;    // the preview of the current type
    bool bild = false;        // the picture, when it is blank (or, with `veraltet`, out of date)
    bool veraltet = false;
    QPointer<QTimer> zeitgeber; // the job's timer (one shot, a child of the graph window)
    int versuche = 0;           // the waits left for the start screen and the graph window
    bool laeuft = false;      // the job draws now
    QPointer<TGraphik> fenster; // the graph window of the program that asked
    TAuftragsphase phase = TAuftragsphase::Keine; // while it draws
    int lauf = 0;               // counts the jobs dropped: a job that sees it change has ended
    // An open command's Reset came: once the open has ended, a picture that is not the one the
    // document gives is cleared to white before anything is drawn (a stop keeps this to do).
    bool bildPruefen = false;
};

// The job of the program running now (a program ended takes its job's timer with it).
TAusstehend &Ausstehend()
{
    static TAusstehend zustand;
    return ZustandDiesesProgramms(zustand);
}

void FuehreAusstehendeAus(int versuche);
void PruefeBildNachDokument();

// Drops what the job was to draw (a job drawing now ends at its next step); its timer stays
// for the next request.
void VerwirfAusstehende()
{
    TAusstehend &a = Ausstehend();
    if (a.zeitgeber)
        a.zeitgeber->stop();
    a.vorschau = a.bild = a.veraltet = false;
    ++a.lauf;
}

// The job's phase while it draws (back to what it was when it ends, also by an error): the
// job planned, or a preview or picture asked for at once.
class TAuftragslauf
{
public:
    explicit TAuftragslauf(std::optional<TAuftragsphase> phase = std::nullopt)
        : laeuftVorher(Ausstehend().laeuft), phaseVorher(Ausstehend().phase)
    {
        Ausstehend().laeuft = true;
        if (phase)
            Ausstehend().phase = *phase;
    }
    ~TAuftragslauf()
    {
        Ausstehend().laeuft = laeuftVorher;
        Ausstehend().phase = laeuftVorher ? phaseVorher : TAuftragsphase::Keine;
    }
    TAuftragslauf(const TAuftragslauf &) = delete;
    TAuftragslauf &operator=(const TAuftragslauf &) = delete;

private:
    const bool laeuftVorher;
    const TAuftragsphase phaseVorher;
};


void PlaneAusstehende(int wartezeit, int versuche)
{
    if (!Graphik)
        return;
    TAusstehend &a = Ausstehend();
    if (!a.zeitgeber) {
        a.zeitgeber = new QTimer(Graphik);
        a.zeitgeber->setSingleShot(true);
        QObject::connect(a.zeitgeber, &QTimer::timeout, Graphik, [] { FuehreAusstehendeAus(Ausstehend().versuche); });
    }
    // A request that may run sooner than the one planned brings the job forward; a job
    // planned already keeps its count of waits.
    if (!a.zeitgeber->isActive())
        a.versuche = versuche;
    else if (a.zeitgeber->remainingTime() <= wartezeit)
        return;
    a.zeitgeber->start(wartezeit);
}

// Draws the preview of the current type into its box, showing it as it grows when `zeigen`;
// whether it was drawn whole (not stopped). While the user picks a Julia constant on the
// Mandelbrot picture, the preview is the Julia set of that constant, as its caption says.
bool ZeichneVorschau(bool zeigen)
{
    const QPointer<QLabel> ziel = Vorschauziel();
    if (!ziel)
        return true;
    QImage bild = Bild(ziel, ziel->size());
    const QImage alt = bild;
    const bool julia = JuliamodusAn();
    int spalten = 0;
    Zeichenabschnitt("the fractal preview", [&] {
        spalten = Zeichne(bild, julia ? mdJulia : Modusnummer, julia ? TZeichenziel::Bild : TZeichenziel::Vorschau,
                          zeigen ? std::function<void(const QImage &)>([ziel, &alt](const QImage &teil) {
                              if (ziel)
                                  ZeigeTeil(ziel, alt, teil);
                          })
                                 : std::function<void(const QImage &)>());
    });
    if (!ziel)
        return false;
    ziel->setPixmap(QPixmap::fromImage(bild));
    return spalten >= bild.width();
}

// The job: waits while an open command or another drawing runs (and, for the picture, until
// the start screen has gone and the graph window is shown), then draws the preview as a drawing
// the user starts draws (the box growing), then the picture; from the preview to the picture
// the controls stay locked and the stop button shown. A stop in any phase ends the job: what it
// had still to draw is dropped, the picture stays as it is, marked out of date.
void FuehreAusstehendeAus(int versuche)
{
    if (!Form1 || !Graphik)
        return;
    // A job that ends with nothing left to draw gives the example show's arrows free.
    struct TPfeile
    {
        ~TPfeile()
        {
            if (!FraktalzeichnungWartet() && !zeichnetBild && TZeichenlauf::Tiefe() == 0)
                GibBeispielpfeileFrei();
        }
    } pfeile;
    // Never inside a drawing or another work's message processing: once it has returned.
    if (ZeichnungGesperrt() || Ausstehend().laeuft || zeichnetBild) {
        static const char schluessel = 0;
        NachDerArbeit(Graphik, &schluessel, [versuche] { PlaneAusstehende(0, versuche); });
        return;
    }
    if (LaufendeOeffnungen > 0) {
        PlaneAusstehende(0, versuche);
        return;
    }
    PruefeBildNachDokument();
    if (Modusnummer < mdMandelbrot || Modusnummer > mdLjapunow) {
        VerwirfAusstehende();
        return;
    }
    if (!Ausstehend().vorschau && !Ausstehend().bild)
        return;
    const int lauf = Ausstehend().lauf;
    const auto beendet = [lauf] { return !Graphik || Ausstehend().lauf != lauf; };
    const TZeichenarbeit arbeit;
    const TAuftragslauf auftrag;
    std::optional<TSperre> sperre;
    if (Ausstehend().vorschau) {
        Ausstehend().vorschau = false;
        // A preview alone (one a key asked for, drawn anew after a layout stopped it) locks no
        // more than a preview does; with the picture to follow, the controls are locked from
        // the preview on.
        sperre.emplace(!Ausstehend().bild);
        Ausstehend().phase = TAuftragsphase::Vorschau;
        const bool ganz = ZeichneVorschau(true);
        // The user's stop dropped what the job was to draw.
        if (beendet() || !Graphik)
            return;
        if (!ganz) {
            // Stopped by a request that came meanwhile (a layout, a setting): it runs after
            // this job, and what this job had still to draw waits with it, the preview too.
            Graphik->Neuzeichnen(Graphik);
            Ausstehend().vorschau = true;
            if (versuche > 0)
                PlaneAusstehende(0, versuche - 1);
            else
                VerwirfAusstehende();
            return;
        }
        // A picture never drawn is drawn once, as after a preview drawn at once.
        if (BildLeer())
            Ausstehend().bild = true;
        // Between the preview and the picture the messages are processed once, as between the
        // columns of a drawing: a stop that came in now ends the job.
        Ausstehend().phase = TAuftragsphase::Zwischen;
        VerarbeiteNachrichten();
        if (beendet())
            return;
    }
    if (!Ausstehend().bild)
        return;
    if (!SplashBeendet || !Graphik->isVisible()) {
        if (versuche > 0)
            PlaneAusstehende(200, versuche - 1);
        else
            VerwirfAusstehende();
        return;
    }
    const bool auchVeraltet = Ausstehend().veraltet;
    Ausstehend().bild = Ausstehend().veraltet = false;
    // A picture a Reset cleared, or a stop left, waits for a drawing asked for.
    const bool noetig = !Bildzustand().stehenlassen && (BildLeer() || (auchVeraltet && !Graphik->RotPfeil->isHidden()));
    if (noetig && Graphik->Image1->isVisible()) {
        if (!sperre)
            sperre.emplace();
        Ausstehend().phase = TAuftragsphase::Bild;
        ZeichnenButtonClick();
    }
}

// Draws the picture once the module switch has laid the windows out and the start screen has
// gone, when it is blank then (or, with `auchVeraltet`, marked out of date); inside an open
// command once it has ended, as one the user starts, which the stop button ends. Requests
// made while one waits join it.
void ZeichneWennLeer(bool auchVeraltet)
{
    // Asked for before the user's stop, and waited: the stop dropped it.
    if (VorDemStoppAngefragt())
        return;
    Ausstehend().bild = true;
    Ausstehend().veraltet = Ausstehend().veraltet || auchVeraltet;
    PlaneAusstehende(SplashBeendet ? 0 : 200, 100);
}

} // namespace

int GibZeichentiefe() { return TZeichenlauf::Tiefe(); }

bool FraktalzeichnungWartet()
{
    const TAusstehend &a = Ausstehend();
    return a.vorschau || a.bild || a.laeuft;
}

TAuftragsphase GibAuftragsphase()
{
    const TAusstehend &a = Ausstehend();
    if (a.laeuft)
        return a.phase;
    return a.vorschau || a.bild ? TAuftragsphase::Wartet : TAuftragsphase::Keine;
}

QLabel *Vorschauziel()
{
    QLabel *ziel = Form1 ? Form1->Box : nullptr;
    if (Graphik && !Graphik->windowstatewsnormal)
        if (QLabel *gbox = GibElement<QLabel>(Graphik, "GBox"))
            ziel = gbox;
    return ziel && ziel->width() > 0 && ziel->height() > 0 ? ziel : nullptr;
}

void EinmalZeichnen()
{
    if (!Form1)
        return;
    // The gradient bar first: it shows the density and offset the panel holds now (at start
    // they are filled after the bar was first painted).
    GradientZeichnen();
    Form1->stop = true;
    // A preview asked for before the user's stop, which waited since (a layout switch's, a
    // click's given back), is dropped by the stop as the drawing running was.
    const auto gewuenscht = [] {
        return Form1 && Form1->boxzeichnen && !Form1->beispielwahl && Modusnummer >= mdMandelbrot
               && Modusnummer <= mdLjapunow && !VorDemStoppAngefragt();
    };
    if (gewuenscht() && ZeichnungGesperrt()) {
        // Asked for inside a drawing or a work's message processing: the drawing running stops
        // and the preview is drawn once that has returned.
        StoppeLaufende();
        Form1->boxzeichnen = false;
        static const char schluessel = 0;
        NachDerArbeit(Graphik, &schluessel, [] {
            if (Form1) {
                Form1->boxzeichnen = true;
                EinmalZeichnen();
            }
        });
        return;
    }
    VerarbeiteNachrichten();
    if (!Form1)
        return;
    if (gewuenscht()) {
        if (LaufendeOeffnungen > 0) {
            // A document's preview, of whatever size, is drawn once the open has ended.
            Ausstehend().vorschau = true;
            PlaneAusstehende(0, 100);
        } else if (ZeichnungGesperrt() || Ausstehend().laeuft) {
            // A job drawing now (this preview was asked for from inside it): after it.
            Ausstehend().vorschau = true;
            PlaneAusstehende(0, 100);
        } else {
            Ausstehend().vorschau = false;
            const int lauf = Ausstehend().lauf;
            bool ganz = true;
            {
                const TZeichenarbeit arbeit;
                const TAuftragslauf auftrag(TAuftragsphase::Vorschau);
                const TSperre sperre(true);
                ganz = ZeichneVorschau(false);
            }
            if (!ganz && Ausstehend().lauf == lauf && Form1) {
                // Stopped by a request that came meanwhile, not by the user's stop (which drops
                // what was to be drawn): the preview is drawn once that request has run.
                Ausstehend().vorschau = true;
                PlaneAusstehende(0, 100);
            } else if (BildLeer()) {
                // A picture never drawn (as at start in this module) is drawn once.
                ZeichneWennLeer(false);
            }
        }
    }
    Form1->boxzeichnen = false;
}

void ZeichnenButtonClick()
{
    // Asked for before the user's stop and waited since: the stop dropped it.
    if (!Form1 || !Graphik || Form1->beispielwahl || VorDemStoppAngefragt())
        return;
    if (zeichnetBild || ZeichnungGesperrt()) {
        // Asked for while a drawing runs or messages are processed: that drawing stops, and
        // the picture is drawn once it has returned, as the user asked.
        StoppeLaufende();
        static const char schluessel = 0;
        NachDerArbeit(Graphik, &schluessel, [] { ZeichnenButtonClick(); });
        return;
    }
    const TZeichenarbeit arbeit;
    const TAuftragslauf auftrag(TAuftragsphase::Bild);
    zeichnetBild = true;
    Bildzustand().stehenlassen = false;
    Graphik->Gezeichnet(Graphik);
    // The picture window of the picture about to be drawn.
    {
        const TFunktionSpeicher &satz = Funktionsspeicher[Typ()];
        Bildfenster = {satz.Xvon, satz.Xbis, satz.yvon, satz.ybis};
    }
    const QPointer<QLabel> image1 = Graphik->Image1;
    const QSize groesse = image1->size();
    QImage bild = Bild(image1, groesse);
    Bildzustand().gezeichneterStand.reset();
    bool ganz = false;
    {
        TSperre sperre;
        if (SplashBeendet) {
            const QImage alt = bild;
            const TBildstand stand = AktuellerBildstand();
            int spalten = 0;
            Zeichenabschnitt("the fractal", [&] {
                spalten = Zeichne(bild, Typ(), TZeichenziel::Bild, [image1, &alt](const QImage &teil) {
                    if (image1)
                        ZeigeTeil(image1, alt, teil);
                });
            });
            // At the window's size (a stretched copy when the window system changed it meanwhile).
            if (image1)
                image1->setPixmap(QPixmap::fromImage(
                    bild.size() == image1->size()
                        ? bild
                        : bild.scaled(image1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
            ganz = spalten >= bild.width();
            if (ganz)
                Bildzustand().gezeichneterStand = stand;
        }
        if (Fraktalbitmap) {
            Fraktalbitmap->Assign(bild);
            if (Bildzustand().gezeichneterStand)
                Bildzustand().gezeichneterStand->bild = Fraktalbitmap->Image().cacheKey();
        }
    }
    zeichnetBild = false;
    GibBeispielpfeileFrei();
    // A drawing stopped before its last column (by the stop button, or by a request that came
    // in while it ran), or one the window system gave another size meanwhile, leaves a picture
    // that is not the settings' one.
    if (SplashBeendet && Graphik && (!ganz || !image1 || image1->size() != groesse)) {
        Graphik->Neuzeichnen(Graphik);
        // Stopped by a request, not by the user's stop: the picture is drawn again once that
        // request has run (it may be drawn at another size then).
        if (!Bildzustand().stehenlassen)
            ZeichneWennLeer(true);
    }
}

void LeereFraktalbild()
{
    if (!Fraktalbitmap || !Graphik || !Form1)
        return;
    const bool hier = Form1->TabSet1->currentIndex() == mFraktale;
    // Elsewhere a picture never drawn stays so: the module draws it when it is first shown.
    if (!hier && BildLeer())
        return;
    Fraktalbitmap->SetSize(Fraktalbitmap->Width(), Fraktalbitmap->Height());
    Graphik->Image1->setPixmap(QPixmap::fromImage(Fraktalbitmap->Image()));
    Bildzustand().gezeichneterStand.reset();
    // The red arrow and the button belong to "Fraktale"; entered again, it marks the picture.
    if (hier)
        Graphik->Neuzeichnen(Graphik);
    Bildzustand().stehenlassen = !SofortNeuGewaehlt();
    if (!Bildzustand().stehenlassen)
        ZeichneWennLeer(false);
}

bool FraktalbildVeraltet()
{
    // The picture and its size first: another picture (or none drawn) is out of date before
    // the settings are looked at, which need the panels a drawing built.
    if (!Bildzustand().gezeichneterStand || !Fraktalbitmap || !Graphik
        || Fraktalbitmap->Image().cacheKey() != Bildzustand().gezeichneterStand->bild
        || Graphik->Image1->size() != Bildzustand().gezeichneterStand->groesse)
        return true;
    return !(*Bildzustand().gezeichneterStand == AktuellerBildstand());
}

void MarkiereFraktalbildVeraltet()
{
    if (!Graphik)
        return;
    Graphik->Neuzeichnen(Graphik);
    Bildzustand().eingabeMarkiert = true;
    Bildzustand().stoppsBeiMarke = Bildzustand().stopps;
    // Without "sofort neu", a change the user undid (a box ticked and unticked, a value typed
    // back) leaves the drawn picture current: once the handlers of this input have written
    // their records, and no drawing runs, the mark follows the picture against the settings.
    // (With it, the drawing the input asks for follows.)
    if (SofortNeuGewaehlt())
        return;
    QTimer::singleShot(0, Graphik, [] {
        static const char schluessel = 0;
        NachDerArbeit(Graphik, &schluessel, [] {
            if (Graphik && !zeichnetBild && !Ausstehend().laeuft && Form1
                && Form1->TabSet1->currentIndex() == mFraktale)
                Graphik->ZeigeFraktalbildstand();
        });
    });
}

void BeendeFraktaleingabe()
{
    if (!Graphik)
        return;
    // After the input's own handler, which may run after this one.
    QTimer::singleShot(0, Graphik, [] {
        if (!Bildzustand().eingabeMarkiert)
            return;
        Bildzustand().eingabeMarkiert = false;
        // The user stopped since the input changed the settings: the stop ended the picture
        // its end asks for as well (the press on the stop itself ends the input, taking the
        // keys from its field, before or after the stop comes in).
        if (Bildzustand().stopps != Bildzustand().stoppsBeiMarke)
            return;
        if (!Form1 || Form1->TabSet1->currentIndex() != mFraktale || !SofortNeuGewaehlt())
            return;
        // A drawing asked for: also over a picture a Reset cleared or a stop left.
        Bildzustand().stehenlassen = false;
        ZeichneWennLeer(true);
    });
}

void VerbindeFraktaleingaben(QWidget *panel)
{
    if (!panel)
        return;
    const auto ende = [] { BeendeFraktaleingabe(); };
    // A text ends with Return or when its edit is left; only one the user typed counts (the
    // handlers write the texts of the twin edits back, which the edit's own flag would forget).
    for (QLineEdit *edit : panel->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(edit->parentWidget())) {
            QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setProperty("fraktaleingabe", true); });
            QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
                // The drawing's lock taking the keys is not the user's leaving the field.
                if (!edit->property("fraktaleingabe").toBool() || TSperre::NimmtTasten())
                    return;
                edit->setProperty("fraktaleingabe", false);
                BeendeFraktaleingabe();
            });
        }
    for (QComboBox *liste : panel->findChildren<QComboBox *>())
        QObject::connect(liste, &QComboBox::activated, liste, ende);
    for (QAbstractButton *knopf : panel->findChildren<QAbstractButton *>())
        if (qobject_cast<QCheckBox *>(knopf) || qobject_cast<QRadioButton *>(knopf)
            || knopf->objectName().startsWith(QLatin1String("Stern")))
            QObject::connect(knopf, &QAbstractButton::clicked, knopf, ende);
    for (QSlider *schieber : panel->findChildren<QSlider *>())
        QObject::connect(schieber, &QSlider::sliderReleased, schieber, ende);
}

void StopButtonClick()
{
    // A stop at rest (the example show's stop stays usable) leaves a complete picture current.
    const bool lief = !LaufendeZeichnungen().empty() || GibAuftragsphase() != TAuftragsphase::Keine
                      || FraktalzeichnungWartet();
    if (Form1)
        Form1->stop = true;
    ++Bildzustand().stopps;
    // What was asked for before it and waits draws nothing (a layout switch's preview, a click
    // held meanwhile): the stop ends the drawing, not only the one running now.
    MeldeNutzerstopp();
    // Every drawing running, the latest and those it runs inside, and their workers with them.
    for (const std::shared_ptr<std::atomic<bool>> &abbruch : LaufendeZeichnungen())
        abbruch->store(true);
    // The drawing job ends too, in whatever phase; and the picture the stop left is not drawn
    // by itself for being blank.
    VerwirfAusstehende();
    PruefeBildNachDokument();
    Bildzustand().stehenlassen = true;
    GibBeispielpfeileFrei();
    if (Graphik && lief)
        Graphik->Neuzeichnen(Graphik);
    else if (Graphik)
        Graphik->ZeigeFraktalbildstand();
}

namespace {

// After an open command: the picture of the document before, when it is not the one the new
// document gives at its size, is cleared to white; with "sofort neu" the blank picture is then
// drawn, else it stays white, marked out of date, until a drawing is asked for.
void PruefeBildNachDokument()
{
    if (!Ausstehend().bildPruefen || LaufendeOeffnungen > 0 || !Graphik || !Form1)
        return;
    Ausstehend().bildPruefen = false;
    if (!FraktalbildVeraltet())
        return;
    if (Fraktalbitmap) {
        Fraktalbitmap->SetSize(Fraktalbitmap->Width(), Fraktalbitmap->Height());
        Graphik->Image1->setPixmap(QPixmap::fromImage(Fraktalbitmap->Image()));
    }
    Bildzustand().gezeichneterStand.reset();
    Bildzustand().stehenlassen = !SofortNeuGewaehlt();
    if (Form1->TabSet1->currentIndex() == mFraktale)
        Graphik->Neuzeichnen(Graphik);
}

} // namespace

void LeereFraktalbildVorDokument()
{
    if (!Form1 || !Graphik)
        return;
    VerwirfAusstehende();
    Ausstehend().bildPruefen = true;
    PlaneAusstehende(0, 100);
    for (QLabel *box : {Form1->Box, GibElementFallsGebaut<QLabel>(Graphik, QStringLiteral("GBox"))})
        if (box && box->width() > 0 && box->height() > 0) {
            QPixmap weiss(box->size());
            weiss.fill(Qt::white);
            box->setPixmap(weiss);
        }
    // The preview cache held the document before: a recolouring must not show it.
    Form1->boxarray.clear();
    Form1->Radiusarray.clear();
}

namespace {

// The info table's labels and the last type in the settings.
void Form1_beschriftungNachTyp()
{
    Form36_beschriftung();
    if (Einstellungen.LetzterFraktaltyp != Modusnummer) {
        Einstellungen.LetzterFraktaltyp = Modusnummer;
        SpeichereEinstellung();
    }
}

// The mouse mode "Ausschneiden" in place of the Julia mode (or with `jederModus`, of any
// other), set without the mode switch's handler; what the Julia mode put away comes back.
void VerlasseJuliamodus(bool jederModus = false)
{
    auto *aus = GibElementFallsGebaut<QToolButton>(Graphik, QStringLiteral("SpeedButton21"));
    auto *julia = GibElementFallsGebaut<QToolButton>(Graphik, QStringLiteral("SpeedButton26"));
    if (!aus || aus->isChecked())
        return;
    const bool warJulia = julia && julia->isChecked();
    if (!warJulia && !jederModus)
        return;
    {
        const QSignalBlocker sperre(aus);
        aus->setChecked(true);
    }
    if (warJulia)
        ZeigeOhneJuliamodus();
}

void Typwechsel(bool vomReiter)
{
    if (!Form1)
        return;
    ErzeugeFraktalsteuerelemente();
    // The user's choice of a type draws it, also over a picture a Reset cleared.
    if (vomReiter)
        Bildzustand().stehenlassen = false;
    if (vomReiter && Fraktalbitmap && Graphik) {
        Fraktalbitmap->SetSize(Fraktalbitmap->Width(), Fraktalbitmap->Height());
        Graphik->Image1->setPixmap(QPixmap::fromImage(Fraktalbitmap->Image()));
    }
    Modusnummer = Typ();
    // The editors of the other types close; the complex editor shows the controls of its type.
    if (LjapDlg && LjapDlg->isVisible()
        && !(Modusnummer == mdLjapunow && Funktionsspeicher[43].Zustand.contains(QLatin1Char('c'))))
        LjapDlg->close();
    if (Modusnummer == mdLjapunow) {
        if (Form35)
            Form35->close();
    } else {
        if (Form35)
            Form35->SetzeLayout(Modusnummer);
        if (Form38)
            Form38->close();
    }
    // The presentation panel's tabs, the groups of the type and the size tab's caption.
    if (Graphik)
        if (QTabBar *reiter = Graphik->TabControl2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QSignalBlocker sperre(reiter);
            reiter->setCurrentIndex(Modusnummer - 41);
        }
    if (Form1->TabSet1->currentIndex() == mFraktale) {
        WendeTabelleAn(GibFraktalgruppentabelle(), Modusnummer - 41);
        if (JuliamodusAn())
            ZeigeJuliamodus();
        if (Graphik)
            SetzeTabText(Graphik->Troupbox7, 0, Sprachtext(Modusnummer == mdLjapunow ? 1008 : 915));
    }
    massstabboxzeigen();
    PasseFraktalpraesentationAn();
    // The mouse mode "Julia Konstante" belongs to the Mandelbrot-type set.
    // Another type leaves the mode for "Ausschneiden", and what the mode put away comes back.
    if (QWidget *julia = GibElement<QWidget>(Graphik, "SpeedButton26")) {
        if (Modusnummer != mdMandelbrot)
            VerlasseJuliamodus();
        julia->setVisible(Modusnummer == mdMandelbrot);
    }
    PasseFarbzeilenAn();
    GradientZeichnen();
    if (Graphik && Form1->TabSet1->currentIndex() == mFraktale) {
        static const char *const punkt[] = {" c(|)", " z0(|)", " P(b|a)"};
        Graphik->StatusBar1->SetzeBreite(0, 2000);
        Graphik->StatusBar1->SetzeText(0, QLatin1String(punkt[Modusnummer - 41]));
        static const int name[][2] = {{868, 870}, {869, 870}, {871, 934}};
        const QAction *deutsch = GibElement<QAction>(Form1, QStringLiteral("deutsch1"));
        const bool de = !deutsch || !deutsch->isCheckable() || deutsch->isChecked();
        SetzeStatusfeld(Form1->StatusBar1, 0, QLatin1Char(' ') + Sprachtext(866) + QStringLiteral(": ")
                        + Sprachtext(name[Modusnummer - 41][0]) + (de ? QStringLiteral("-") : QStringLiteral(" "))
                        + Sprachtext(name[Modusnummer - 41][1]));
        // The graph window's title names the new type too (unless it names a document).
        Form1->SetzeGrafiktitelOhneDatei();
        const bool ljap = Modusnummer == mdLjapunow;
        if (QWidget *bereich = Graphik->troupbox6) {
            if (auto *l = GibElement<QLabel>(bereich, QStringLiteral("Label18")))
                l->setText(Sprachtext(ljap ? 914 : 142));
            if (auto *l = GibElement<QLabel>(bereich, QStringLiteral("Label17")))
                l->setText(Sprachtext(ljap ? 913 : 373));
        }
    }
    if (Graphik) {
        Graphik->Image1->raise(); // over the frame shape behind it
        if (QWidget *gruppe = GibElement<QWidget>(Graphik, "AktivBox2"))
            gruppe->show();
    }
    for (int nummer = 41; nummer <= 43; ++nummer)
        Funktionsspeicher[nummer].checked = nummer == Modusnummer;
    Form1->boxzeichnen = true;
    FraktalUpdate();
    Form1->boxzeichnen = true;
    Form1_beschriftungNachTyp();
    Form1->stop = true;
    EinmalZeichnen();
    if (BildLeer() || (Graphik && Graphik->RotPfeil->isVisible()))
        ZeichneWennLeer(true);
}

} // namespace

// The fractal-type tabs: switches to the chosen kind of fractal.
void TabControl1Change() { Typwechsel(false); }

void ZeigeFraktaltyp(int typ)
{
    ErzeugeFraktalsteuerelemente();
    if (QTabBar *reiter = Typreiter()) {
        const QSignalBlocker sperre(reiter);
        reiter->setCurrentIndex(std::clamp(typ, 0, 2));
    }
}

void WaehleFraktaltyp(int typ)
{
    ZeigeFraktaltyp(typ);
    Typwechsel(false);
}

static void ErzeugeFraktalsteuerelementeOhnePanels();

void ErzeugeFraktalsteuerelemente()
{
    if (Form1 && Graphik && Form1->Panel4 && !Form1->Panel4->property("fraktalpanels").toBool()) {
        // Built on the first visit of the module, with the places of the 100 % layout: while
        // 125 % is on, they take the scale with their windows.
        BaueImEntwurfsmass([] {
            ErzeugeFraktalsteuerelementeOhnePanels();
            ErzeugeFraktalpanels();
            // They take the captions and hints of the language of the moment, not the German
            // they are created with.
            Rufe(Dienste().BeschrifteFenster, QStringLiteral("TForm1"));
            Rufe(Dienste().BeschrifteFenster, QStringLiteral("TGraphik"));
        });
        PasseVorschaugroessenAn();
        PasseFraktalpraesentationAn();
        return;
    }
    ErzeugeFraktalsteuerelementeOhnePanels();
}

void ErzeugeFraktalsteuerelementeOhnePanels()
{
    if (Form1 && Form1->Panel4 && !Typreiter()) {
        auto *reiter = new QTabBar(Form1->Panel4);
        reiter->setObjectName(QStringLiteral("TabControl1"));
        reiter->setExpanding(false);
        reiter->setDrawBase(false);
        reiter->setUsesScrollButtons(false);
        reiter->setElideMode(Qt::ElideRight);
        for (const char *text : {"Mandelbrot-Menge", "Julia-Menge", "Ljapunow-Diagramm"})
            reiter->addTab(QString::fromUtf8(text));
        reiter->setGeometry(4, 4, std::max(Form1->Panel4->width() - 8, 200), 26);
        // The three names whole side by side: the strip's font as much smaller as they need.
        QFont schrift = reiter->font();
        while (reiter->sizeHint().width() > reiter->width() && schrift.pointSizeF() > 6) {
            schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
            reiter->setFont(schrift);
        }
        reiter->show();
        QObject::connect(reiter, &QTabBar::currentChanged, reiter, [] { Typwechsel(true); });
    }
    if (Graphik && Graphik->TabLinks && !GibElementFallsGebaut<QWidget>(Graphik, QStringLiteral("StopButton"))) {
        // The group " Aktiv " at the top of the left bar holds the redraw button and, while a
        // picture is drawn, the stop button; the module table shows it in "Fraktale" only.
        auto *gruppe = GibElement<QGroupBox>(Graphik, "AktivBox2");
        if (!gruppe) {
            gruppe = new QGroupBox(Graphik->PanelTabLinks);
            gruppe->setObjectName(QStringLiteral("AktivBox2"));
            gruppe->setVisible(Modusnummer >= mdMandelbrot && Modusnummer <= mdLjapunow);
        }
        // In the strip's panel, beside the other modules' groups it stands in for.
        gruppe->setParent(Graphik->PanelTabLinks);
        gruppe->setTitle(QLatin1Char(' ') + Sprachtext(949) + QLatin1Char(' '));
        gruppe->setGeometry(0, 0, Graphik->GibLeistenbreite(), 112);
        QFont schrift = gruppe->font();
        schrift.setPointSizeF(std::max(6.0, schrift.pointSizeF() - 2));
        QFont titel = schrift; // the title has the narrow bar's width
        titel.setPointSizeF(std::max(5.5, schrift.pointSizeF() - 1.5));
        gruppe->setFont(titel);
        QPushButton *zeichnen = Graphik->ZeichnenButton;
        zeichnen->setParent(gruppe);
        SetzeEigeneSchrift(zeichnen, schrift);
        zeichnen->setToolTip(Sprachtext(847));
        zeichnen->setGeometry(2, 18, gruppe->width() - 4, 40);
        zeichnen->show();
        auto *stopp = NeuerKnopf(gruppe, Sprachtext(906));
        stopp->setObjectName(QStringLiteral("StopButton"));
        stopp->setToolTip(Sprachtext(846));
        stopp->setFont(schrift);
        stopp->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
        stopp->setGeometry(2, 64, gruppe->width() - 4, 40);
        stopp->hide();
        MeldeStoppknopf(stopp);
        QObject::connect(stopp, &QPushButton::clicked, stopp, [] { StopButtonClick(); });
        auto *klein = new QToolButton(Graphik);
        klein->setObjectName(QStringLiteral("Speed2Stop"));
        klein->setText(Sprachtext(906));
        klein->setEnabled(false);
        klein->hide();
        MeldeStoppknopf(klein);
        QObject::connect(klein, &QToolButton::clicked, klein, [] { StopButtonClick(); });
        QObject::connect(Graphik->ZeichnenButton, &QPushButton::clicked, Graphik->ZeichnenButton,
                         [] { ZeichnenButtonClick(); });
    }
}

void InstalliereFraktaldienste()
{
    Dienste().bl = [] { bl(); };
    Dienste().FraktalInit = FraktalInit;
    // Its callers (a layout switch, a Reset, an open) draw the one preview themselves, or none.
    Dienste().Graphik_ComboBox5Change = PasseBildbreiteAn;
    Dienste().Graphik_ComboBox6Change = PasseBildhoeheAn;
    Dienste().Form36_beschriftung = [] {
        Form36_beschriftung();
        BeschrifteFraktalpanels();
    };
    Dienste().aenderungspeichern = [] { aenderungspeichern(); };
    Dienste().Form36_Tabelle = [] {
        QList<QStringList> zeilen;
        if (Form36)
            for (const QStringList &zeile : Form36->Tabelle())
                zeilen << zeile;
        return zeilen;
    };
    Dienste().Graphik_SpeedButton26Click = [](QObject *Sender) { SpeedButton26Click(Sender); };
    Dienste().FraktalmausAusschneiden = [] { VerlasseJuliamodus(true); };
    Dienste().ZeigeFraktalmausmodus = [] {
        if (JuliamodusAn())
            ZeigeJuliamodus();
    };
    Dienste().FraktalbildVeraltet = [] { return FraktalbildVeraltet(); };
    Dienste().FraktalzeichnungLaeuft = [] { return FraktalzeichnungWartet() || zeichnetBild || GibZeichentiefe() > 0; };
    Dienste().LeereFraktalbild = [] { LeereFraktalbild(); };
    Dienste().LeereFraktalbildVorDokument = [] { LeereFraktalbildVorDokument(); };
    // A picture out of date where it can be drawn (a document read, the module shown again
    // after a Reset made elsewhere): drawn with "sofort neu" once the windows are laid out (a
    // drawing during the read would take a size the read has not set yet).
    Dienste().ZeichneVeraltetesFraktalbild = [] {
        if (SofortNeuGewaehlt())
            ZeichneWennLeer(true);
    };
    Dienste().FraktalUpdate = [] { FraktalUpdate(); };
    Dienste().EinmalZeichnen = [] { EinmalZeichnen(); };
    Dienste().StoppeFraktalzeichnung = [] { StopButtonClick(); };
    Dienste().ZeichneJuliaVorschau = [] { ZeichneJuliaVorschau(); };
    // A scale switch in full screen places the presentation panel anew too, as entering full
    // screen at that scale does.
    Dienste().PasseVorschaugroessenAn = [] {
        PasseVorschaugroessenAn();
        PasseFraktalpraesentationAn();
    };
    Dienste().TabControl1Change = [] { TabControl1Change(); };
    Dienste().WaehleFraktaltyp = [](int typ) { WaehleFraktaltyp(typ); };
    TrageLjapunowgalerieEin();
    TrageFluchtgalerieEin();
    Dienste().ErzeugeFraktalbeispielmenues = [] {
        if (Form1)
            ErzeugeFraktalbeispielmenues(*Form1);
    };
    Dienste().Form34_Zeige = [] {
        if (Form34)
            Form34->Zeige();
    };
    // The picture of a copy or a print, at the size the caller made it: the current type drawn
    // into it on all cores; `fertig` tells whether every column was drawn (not stopped).
    Dienste().ZeichneFraktalbild = [](QImage &bild, const std::function<void(int, int)> &fortschritt,
                                      bool &fertig) {
        const int typ = Typ();
        const int spalten = typ == 43 ? ZeichnenLyapunow(bild, TZeichenziel::Ausgabe, {}, fortschritt)
                                      : ZeichnenFraktale(bild, typ, TZeichenziel::Ausgabe, {}, fortschritt);
        fertig = spalten >= bild.width() && bild.width() > 0 && Form1 && !Form1->ausgabestopp;
        if (fortschritt)
            fortschritt(spalten, bild.width());
    };
}
