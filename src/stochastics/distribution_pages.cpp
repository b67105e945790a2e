#include "stochastics/distribution_pages.h"

#include "platform/text_fit.h"
#include "platform/control_lookup.h"
#include "platform/control_kit.h"
#include "stochastics/graph_tree_controls.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/range_input.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_defaults.h"
#include "stochastics/distribution_examples.h"
#include "stochastics/distribution_input.h"
#include "stochastics/distribution_results.h"
#include "stochastics/form_combo_delegate.h"
#include "stochastics/interval_markers.h"
#include "stochastics/page_help.h"
#include "stochastics/page_switch.h"
#include "stochastics/designer_page.h"
#include "stochastics/urn_page.h"
#include "stochastics/test_page_controls.h"
#include "stochastics/test_page.h"
#include "stochastics/settings_dialog.h"
#include "stochastics/control_mirroring.h"
#include "stochastics/distribution_scales.h"
#include "platform/slider_scale.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/tab_fit.h"
#include "document/module_numbers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <type_traits>

#include <cmath>
#include <initializer_list>

std::function<bool(QWidget *, TColor &)> WaehleVerteilungsfarbe = [](QWidget *eltern, TColor &farbe) {
    const QColor gewaehlt = QColorDialog::getColor(ColorToQColor(farbe), eltern);
    if (!gewaehlt.isValid())
        return false;
    farbe = QColorToColor(gewaehlt);
    return true;
};

namespace {

TVerteilungsseiten *gSeiten = nullptr;
QPointer<TForm1> gSeitenForm;

constexpr TColor kSalmon = kRosa;
constexpr TColor kErgebnisgrund = 0x696027; // RGB(39, 96, 105)

// Sets resizeoff for the lifetime of the guard and clears it on every exit.
class TZeichnenAus
{
public:
    TZeichnenAus()
    {
        if (Graphik)
            Graphik->resizeoff = true;
    }
    ~TZeichnenAus()
    {
        if (Graphik)
            Graphik->resizeoff = false;
    }
};

// Holds the redraw back inside a routine that a chain may call: sets resizeoff and puts the
// previous state back on every exit, so a routine run alone ends with the redraw allowed and a
// routine inside a chain leaves the chain's lock in place.
class TZeichnenGesperrt
{
public:
    TZeichnenGesperrt() : m_vorher(Graphik && Graphik->resizeoff)
    {
        if (Graphik)
            Graphik->resizeoff = true;
    }
    ~TZeichnenGesperrt()
    {
        if (Graphik)
            Graphik->resizeoff = m_vorher;
    }

private:
    bool m_vorher;
};

// Sets a Boolean flag of the main window while alive.
class TMerker
{
public:
    explicit TMerker(bool &flagge) : m_flagge(flagge) { m_flagge = true; }
    ~TMerker() { m_flagge = false; }

private:
    bool &m_flagge;
};

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

TVerteilungsLage Lage()
{
    TVerteilungsLage lage;
    if (Form1) {
        lage.Modul = Form1->TabSet1 ? Form1->TabSet1->currentIndex() : 0;
        lage.Seite = Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
    }
    return lage;
}

QWidget *Dialog() { return GibFormular(QStringLiteral("Stochdlg")); }

// The control of that name in the window itself (not in a dialog that the window owns).
template <typename T>
T *Kind(QWidget *fenster, const QString &name)
{
    if (!fenster)
        return nullptr;
    for (T *t : FindeElemente<T>(fenster, name))
        if (t->window() == fenster)
            return t;
    return nullptr;
}

// The controls of a name in the main window, the settings dialog and the graph window.
template <typename T>
QList<T *> Zwillinge(const QString &name, int fenster = fHaupt | fDialog | fGrafik)
{
    QList<T *> liste;
    if (fenster & fHaupt)
        if (T *t = Kind<T>(Form1, name))
            liste.append(t);
    if (fenster & fDialog)
        if (T *t = Kind<T>(Dialog(), name))
            liste.append(t);
    if (fenster & fGrafik)
        if (T *t = Kind<T>(Graphik, name))
            liste.append(t);
    return liste;
}

void SetzeHaken(std::initializer_list<const char *> namen, bool an, int fenster = fHaupt | fDialog | fGrafik)
{
    for (const char *name : namen)
        for (QCheckBox *box : Zwillinge<QCheckBox>(QLatin1String(name), fenster))
            if (box->isChecked() != an)
                box->setChecked(an);
}

void SetzeTexte(std::initializer_list<const char *> namen, const QString &text, int fenster)
{
    for (const char *name : namen)
        for (QLineEdit *edit : Zwillinge<QLineEdit>(QLatin1String(name), fenster))
            if (edit->text() != text)
                edit->setText(text);
}

bool IstSender(QObject *sender, std::initializer_list<const char *> namen)
{
    if (!sender)
        return false;
    for (const char *name : namen)
        if (sender->objectName() == QLatin1String(name))
            return true;
    return false;
}

bool Haken(QObject *sender)
{
    auto *box = qobject_cast<QCheckBox *>(sender);
    return box && box->isChecked();
}

// Walks the current records that are not being refreshed; returns whether one was visited.
template <typename Aktion>
bool FuerAktuelle(Aktion aktion, bool auchBeimAktualisieren = false)
{
    bool besucht = false;
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || (r.aktualisiere && !auchBeimAktualisieren))
            continue;
        besucht = true;
        if (!aktion(r, i))
            break;
    }
    return besucht;
}

bool AufVerteilungsseite()
{
    const int seite = Lage().Seite;
    return seite == sNorm || seite == sBin || seite == sTest;
}

// Replaces the first foreign decimal separator of an edit; true when the text was changed
// (the nested change event then reads the value).
bool NormalisiereEdit(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    if (!edit)
        return false;
    const auto neu = NormalisiereTrenner(edit->text());
    if (!neu)
        return false;
    edit->setText(*neu);
    edit->setCursorPosition(int(neu->size()));
    return true;
}

QString Text(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    return edit ? edit->text() : QString();
}

void Faerbe(QObject *sender, TColor farbe)
{
    if (auto *w = qobject_cast<QWidget *>(sender))
        SetzeHintergrund(w, farbe);
}

// --- the curve row of the current distribution ---

void RichteKurvenzeileEin(const TKurvenzeile &z)
{
    if (!Form1 || z.Nummer < 1 || z.Nummer >= int(Funktionszeilen.size()))
        return;
    TFunktion *zeile = Funktionszeilen[std::size_t(z.Nummer)];
    if (!zeile)
        return;
    TForm1 &f = *Form1;
    const bool zeigtZeile = f.ComboBox1 && f.ComboBox1->currentIndex() == z.Nummer - 1;
    const auto zeigeZeile = [&f, &z] {
        if (!f.ComboBox1)
            return;
        const QSignalBlocker stumm(f.ComboBox1);
        f.ComboBox1->setCurrentIndex(z.Nummer - 1);
        if (f.ComboBox1->isEditable())
            f.ComboBox1->setEditText(QString::number(z.Nummer) + QStringLiteral("."));
        Funktionsnummer = z.Nummer;
    };
    if (!z.Zeigen) {
        if (!zeigtZeile)
            zeigeZeile();
        if (f.CheckedButton)
            f.CheckedButton->setChecked(true);
        zeile->SetzeChecked(false);
        return;
    }
    if (!zeigtZeile) {
        zeigeZeile();
        f.ComboBox1Change(f.ComboBox1);
    }
    if (f.CheckedButton)
        f.CheckedButton->setChecked(false);
    zeile->SetzeChecked(z.Eingeschaltet);
    if (f.TabControl3) {
        const QSignalBlocker stumm(f.TabControl3);
        f.TabControl3->setCurrentIndex(0);
    }
    if (Graphik && Graphik->TabControl3Gra)
        if (auto *leiste = Graphik->TabControl3Gra->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QSignalBlocker stumm(leiste);
            leiste->setCurrentIndex(0);
        }
    zeile->SetzeGleichung(z.Term);
    zeile->SetzeXvon(z.Von);
    zeile->SetzeXbis(z.Bis);
    if (!z.SchreibeEdits)
        return;
    if (f.Edit1 && f.Edit1->text() != z.Term)
        f.Edit1->setText(z.Term);
    // A domain edit that shows the bound already keeps its text (a document's or an
    // example's, with more digits than the curve's own).
    // A long bound shows its start in the narrow edit.
    if (f.Evonx && !ZeigtBereichswert(f.Evonx->text(), z.Von)) {
        f.Evonx->setText(z.VonText);
        f.Evonx->setCursorPosition(0);
    }
    if (f.Ebisx && !ZeigtBereichswert(f.Ebisx->text(), z.Bis)) {
        f.Ebisx->setText(z.BisText);
        f.Ebisx->setCursorPosition(0);
    }
}

// --- mirroring the record into the input controls ---

void ZeigeNormalmodus(TVerteilungsseiten &s, int modus)
{
    const bool standard = modus == 2;
    for (QWidget *w : std::initializer_list<QWidget *>{s.Edit68, s.Edit69})
        w->setVisible(!standard);
    for (QWidget *w : std::initializer_list<QWidget *>{s.Edit72, s.Edit73})
        w->setVisible(standard);
    // The standard normal distribution has µ = 0 and σ = 1 (the edits hide by the mirroring).
    for (const auto &[label, text] : {std::pair{s.LabelMue, standard ? "µ = 0" : "µ ="},
                                      std::pair{s.LabelSigma, standard ? "σ = 1" : "σ ="}}) {
        if (label->text() == QString::fromUtf8(text))
            continue;
        label->setText(QString::fromUtf8(text));
        label->resize(label->sizeHint().width(), label->height());
    }
}

void SpiegleEingaben(const TBerDatenRecord &r, int i, TVerteilungsseiten &s)
{
    Spiegle(SpiegelgruppeA(), r, Spiegellage(r, i));
    // The test's tab is set quietly there; its panels follow it here.
    ZeigeTestgenauigkeit(r.Testgenau);
    // This window's own x/z labels of the page "Norm.".
    ZeigeNormalmodus(s, r.Normalmodus);
    s.ComboBox10->update();
    s.ComboBox11->update();
}

void WendeAn(const std::vector<TAnzeige> &anzeigen)
{
    for (const TAnzeige &a : anzeigen)
        for (QWidget *w : Zwillinge<QWidget>(a.Name, a.Fenster)) {
            if (a.Text) {
                if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                    if (edit->text() != *a.Text)
                        edit->setText(*a.Text);
                } else if (auto *label = qobject_cast<QLabel *>(w)) {
                    label->setText(*a.Text);
                    // A computed number (µ, σ): a language switch writes it with the new separator.
                    label->setProperty(kZahlentext, true);
                }
            }
            if (a.Schrift)
                SetzeSchriftfarbe(w, *a.Schrift);
            if (a.Grund)
                SetzeHintergrund(w, *a.Grund);
        }
}

// --- building the pages ---

struct TBauer
{
    QWidget *eltern;

    template <typename T>
    T *Neu(T *&feld, const char *name, QRect platz, const char *text = nullptr)
    {
        return feld = NeuesElement<T>(eltern, QString::fromLatin1(name), platz, QString::fromUtf8(text));
    }
    QLabel *Text(QRect platz, const char *text)
    {
        auto *l = new QLabel(QString::fromUtf8(text), eltern);
        l->setGeometry(platz);
        return l;
    }
};

} // namespace

QLineEdit *Ergebnisfeld(QLineEdit *e)
{
    e->setReadOnly(true);
    SetzeHintergrund(e, kErgebnisgrund);
    SetzeSchriftfarbe(e, kAqua);
    e->setProperty(kZahlentext, true);
    return e;
}

QFrame *BaueNaeherungspanel(QWidget *eltern, QPoint ort)
{
    QFrame *panel = nullptr;
    TBauer{eltern}.Neu(panel, "Panel17", {ort.x(), ort.y(), 276, 150});
    panel->setFrameShape(QFrame::StyledPanel);
    TBauer a{panel};
    QCheckBox *haken = nullptr;
    QLineEdit *edit = nullptr, *phi1 = nullptr, *phi2 = nullptr, *phi3 = nullptr, *phi4 = nullptr;
    a.Neu(haken, "CheckBox17", {4, 8, 18, 18});
    a.Text({24, 9, 40, 16}, "P(X ≤");
    a.Neu(edit, "Edit53", {60, 6, 40, 22});
    a.Text({102, 9, 50, 16}, ") ≈ Φ(");
    Ergebnisfeld(a.Neu(phi1, "Edit33", {152, 6, 40, 22}));
    a.Text({194, 9, 8, 16}, ")");
    Ergebnisfeld(a.Neu(edit, "Edit25", {204, 6, 48, 22}));
    a.Neu(haken, "CheckBox18", {4, 36, 18, 18});
    a.Text({24, 37, 40, 16}, "P(X ≥");
    a.Neu(edit, "Edit55", {60, 34, 40, 22});
    a.Text({102, 37, 56, 16}, ") ≈ 1−Φ(");
    Ergebnisfeld(a.Neu(phi2, "Edit42", {158, 34, 36, 22}));
    a.Text({194, 37, 8, 16}, ")");
    Ergebnisfeld(a.Neu(edit, "Edit45", {204, 34, 48, 22}));
    a.Text({4, 65, 14, 16}, "P(");
    a.Neu(edit, "Edit59", {18, 62, 40, 22});
    a.Text({60, 65, 34, 16}, "≤X≤");
    a.Neu(edit, "Edit60", {92, 62, 40, 22});
    a.Text({134, 65, 20, 16}, ") ≈");
    Ergebnisfeld(a.Neu(edit, "Edit46", {204, 62, 68, 22}));
    a.Text({4, 93, 16, 16}, "Φ(");
    Ergebnisfeld(a.Neu(phi3, "Edit43", {20, 90, 50, 22}));
    a.Text({72, 93, 40, 16}, ") − Φ(");
    Ergebnisfeld(a.Neu(phi4, "Edit44", {112, 90, 50, 22}));
    a.Text({164, 93, 10, 16}, ")");
    for (QLineEdit *z : {phi1, phi2, phi3, phi4}) {
        SetzeHintergrund(z, kHellblau);
        SetzeSchriftfarbe(z, 0);
    }
    a.Neu(haken, "CheckBox24", {4, 122, 130, 18}, "Korrektur ±0,5");
    a.Neu(haken, "CheckBox25", {140, 122, 130, 18}, "+1 Dezimale");
    return panel;
}

namespace {

void BaueBin(TVerteilungsseiten &s)
{
    TBauer b{s.SeiteBin};
    b.Neu(s.ComboBox16, "ComboBox16", {4, 4, 44, 22});
    b.Neu(s.Label158, "Label158", {52, 7, 24, 16}, "n =");
    b.Neu(s.Edit21, "Edit21", {76, 4, 64, 22});
    b.Neu(s.Label156, "Label156", {146, 7, 24, 16}, "p =");
    b.Neu(s.Edit20, "Edit20", {170, 4, 80, 22});
    b.Neu(s.CheckBox12, "CheckBox12", {4, 32, 18, 18});
    b.Neu(s.Label172, "Label172", {24, 33, 24, 16}, "µ =");
    b.Neu(s.Label162, "Label162", {50, 33, 68, 16});
    // The colour of the bar at the mean, beside the range box around it.
    SetzeFarbfeld(s.SeiteBin, "Shape11", {120, 33});
    b.Neu(s.Label167, "Label167", {140, 33, 24, 16}, "σ =");
    b.Neu(s.Label168, "Label168", {166, 33, 110, 16});

    QGroupBox *was = nullptr;
    b.Neu(was, "GroupBox72", {4, 54, 276, 66}, " Was wird gezeichnet? ");
    TBauer g{was};
    g.Neu(s.CheckBox6, "CheckBox6", {6, 18, 18, 18});
    g.Neu(s.Label214, "Label214", {26, 19, 126, 16}, "Normalverteilung");
    g.Neu(s.CheckBox8, "CheckBox8", {6, 40, 18, 18});
    g.Neu(s.Label215, "Label215", {26, 41, 126, 16}, "Binomialverteilung");
    g.Neu(s.CheckBox9, "CheckBox9", {154, 18, 118, 18}, "kumuliert");
    g.Neu(s.CheckBox10, "CheckBox10", {154, 40, 118, 18}, "standardisiert");
    g.Neu(s.SpeedButton207, "SpeedButton207", {180, 0, 92, 18}, "Einstellungen");
    QObject::connect(s.SpeedButton207, &QToolButton::clicked, s.SpeedButton207, [] { StochdlgKnopf(0); });

    QGroupBox *punkte = nullptr;
    b.Neu(punkte, "GroupBox73", {4, 124, 110, 92}, " Punkte ");
    TBauer p{punkte};
    p.Neu(s.Label159, "Label159", {6, 22, 36, 16}, "Form");
    p.Neu(s.ComboBox10, "ComboBox10", {44, 18, 60, 22});
    p.Neu(s.SpeedButton205, "SpeedButton205", {6, 46, 98, 22}, "Farbe");

    QGroupBox *histo = nullptr;
    b.Neu(histo, "GroupBox71", {118, 124, 162, 92}, " Histogramm ");
    TBauer h{histo};
    h.Neu(s.Label160, "Label160", {6, 22, 36, 16}, "Form");
    h.Neu(s.ComboBox11, "ComboBox11", {44, 18, 60, 22});
    h.Neu(s.CheckBox53, "CheckBox53", {110, 20, 48, 18}, "3D");
    h.Neu(s.CheckBox7, "CheckBox7", {6, 46, 150, 18}, "transparent");
    h.Neu(s.CheckBox36, "CheckBox36", {6, 68, 150, 18}, "kariert");

    b.Neu(s.TabSet3, "TabSet3", {4, 222, 276, 24});
    s.TabSet3->addTab(QStringLiteral("Binomialverteilung"));
    s.TabSet3->addTab(QStringLiteral("Näherungsformel von de Moivre-Laplace"));
    s.TabSet3->setExpanding(false);
    LassReiterPassen(s.TabSet3);

    // The exact probabilities.
    b.Neu(s.PanelExakt, "PanelBinomialExakt", {4, 248, 276, 150});
    s.PanelExakt->setFrameShape(QFrame::StyledPanel);
    TBauer e{s.PanelExakt};
    e.Neu(s.CheckBox13, "CheckBox13", {4, 8, 18, 18});
    e.Text({24, 9, 40, 16}, "P(X ≤");
    e.Neu(s.Edit36, "Edit36", {64, 6, 50, 22});
    e.Text({118, 9, 22, 16}, ") =");
    Ergebnisfeld(e.Neu(s.Edit175, "Edit175", {144, 6, 90, 22}));
    e.Neu(s.CheckBox14, "CheckBox14", {4, 36, 18, 18});
    e.Text({24, 37, 40, 16}, "P(X ≥");
    e.Neu(s.Edit37, "Edit37", {64, 34, 50, 22});
    e.Text({118, 37, 22, 16}, ") =");
    Ergebnisfeld(e.Neu(s.Edit178, "Edit178", {144, 34, 90, 22}));
    e.Text({24, 65, 16, 16}, "P(");
    e.Neu(s.Edit40, "Edit40", {40, 62, 46, 22});
    e.Text({88, 65, 40, 16}, "≤ X ≤");
    e.Neu(s.Edit41, "Edit41", {128, 62, 46, 22});
    e.Text({176, 65, 18, 16}, ") =");
    Ergebnisfeld(e.Neu(s.Edit181, "Edit181", {196, 62, 54, 22}));
    e.Text({150, 93, 28, 16}, "α =");
    Ergebnisfeld(e.Neu(s.Edit90, "Edit90", {180, 90, 92, 22}));
    e.Neu(s.CheckBox27, "CheckBox27", {4, 122, 160, 18}, "+1 Dezimale");
    // Each range row with the colour of its bars: left, right, and the basic colour of the bars
    // between the bounds.
    SetzeFarbfeld(s.PanelExakt, "Shape9", {254, 9});
    SetzeFarbfeld(s.PanelExakt, "Shape12", {254, 37});
    SetzeFarbfeld(s.PanelExakt, "Shape13", {254, 65});

    // The approximation of de Moivre-Laplace.
    s.Panel17 = BaueNaeherungspanel(s.SeiteBin, {4, 248});
    const auto hole = [&s](auto *&feld, const char *name) {
        feld = GibElement<std::remove_reference_t<decltype(*feld)>>(s.Panel17, QLatin1String(name));
    };
    hole(s.CheckBox17, "CheckBox17");
    hole(s.CheckBox18, "CheckBox18");
    hole(s.CheckBox24, "CheckBox24");
    hole(s.CheckBox25, "CheckBox25");
    hole(s.Edit53, "Edit53");
    hole(s.Edit55, "Edit55");
    hole(s.Edit59, "Edit59");
    hole(s.Edit60, "Edit60");
    hole(s.Edit33, "Edit33");
    hole(s.Edit42, "Edit42");
    hole(s.Edit43, "Edit43");
    hole(s.Edit44, "Edit44");
    hole(s.Edit25, "Edit25");
    hole(s.Edit45, "Edit45");
    hole(s.Edit46, "Edit46");
    SetzeFarbfeld(s.Panel17, "Shape19", {254, 9});
    SetzeFarbfeld(s.Panel17, "Shape51", {254, 37});
    TBauer a{s.Panel17};
    a.Neu(s.SpeedButton214, "SpeedButton214", {250, 120, 22, 22}, "…");
    s.SpeedButton214->hide();
    s.Panel17->hide();

    // The bound scales: k1 on top, k2 below.
    QFrame *skalen = nullptr;
    b.Neu(skalen, "PanelScale", {4, 452, 276, 41});
    skalen->setFrameShape(QFrame::NoFrame);
    skalen->setAutoFillBackground(true);
    {
        QPalette pal = skalen->palette();
        pal.setColor(QPalette::Window, Qt::white);
        skalen->setPalette(pal);
    }
    ErzeugeVerteilungsskala(skalen, TSkalenart::Grenze1)->move(1, 1);
    ErzeugeVerteilungsskala(skalen, TSkalenart::Grenze2)->move(1, 19);

    // The hidden continuity box "+ 0,5".
    b.Neu(s.CheckBox11, "CheckBox11", {4, 402, 80, 18}, "+ 0,5");
    s.CheckBox11->hide();

    s.ComboBox16->addItems({QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")});
    for (int i = 0; i <= 5; ++i)
        s.ComboBox10->addItem(QString::number(i) + QStringLiteral("."));
    for (int i = 0; i <= 4; ++i)
        s.ComboBox11->addItem(QString::number(i) + QStringLiteral("."));
    s.ComboBox10->setItemDelegate(new TFormEintragDelegate(TFormEintragDelegate::Punktform, s.ComboBox10));
    s.ComboBox11->setItemDelegate(new TFormEintragDelegate(TFormEintragDelegate::Histogrammform, s.ComboBox11));
}

void BaueNorm(TVerteilungsseiten &s)
{
    TBauer b{s.SeiteNorm};
    b.Neu(s.ComboBox17, "ComboBox17", {4, 4, 44, 22});
    b.Neu(s.TabSet5, "TabSet5", {52, 2, 228, 24});
    s.TabSet5->addTab(QStringLiteral("Normalverteilung"));
    s.TabSet5->addTab(QStringLiteral("Standardnormalverteilung"));
    s.TabSet5->setExpanding(false);
    LassReiterPassen(s.TabSet5);
    s.ComboBox17->addItems({QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")});

    // µ, σ and the bounds, each with the box and the colour of its vertical line.
    b.Neu(s.CheckBox23, "CheckBox23", {4, 34, 18, 18});
    b.Neu(s.LabelMue, "Label188", {24, 35, 26, 16}, "µ =");
    b.Neu(s.Edit51, "Edit51", {50, 32, 74, 22});
    SetzeFarbfeld(s.SeiteNorm, "Shape35", {126, 35});
    b.Neu(s.LabelSigma, "Label189", {146, 35, 26, 16}, "σ =");
    b.Neu(s.Edit52, "Edit52", {172, 32, 80, 22});
    b.Neu(s.CheckBox37, "CheckBox37", {4, 62, 18, 18});
    b.Neu(s.Label223, "Label223", {24, 63, 8, 16}, "x");
    b.Text({32, 63, 22, 16}, "₁ =")->setObjectName(QStringLiteral("Label206"));
    b.Neu(s.Edit68, "Edit68", {54, 60, 70, 22});
    b.Neu(s.Edit72, "Edit72", {54, 60, 70, 22});
    SetzeFarbfeld(s.SeiteNorm, "Shape34", {126, 63});
    b.Neu(s.CheckBox38, "CheckBox38", {146, 62, 18, 18});
    b.Neu(s.Label224, "Label224", {166, 63, 8, 16}, "x");
    b.Text({174, 63, 22, 16}, "₂ =")->setObjectName(QStringLiteral("Label207"));
    b.Neu(s.Edit69, "Edit69", {196, 60, 62, 22});
    b.Neu(s.Edit73, "Edit73", {196, 60, 62, 22});
    SetzeFarbfeld(s.SeiteNorm, "Shape36", {262, 63});
    s.Edit72->hide();
    s.Edit73->hide();

    // The probabilities; "X" and "x" become "Z" and "z" in the standard normal mode. Each row
    // with the colour of its area under the curve.
    b.Neu(s.Label217, "Label217", {4, 93, 34, 16}, "P(X≤");
    b.Neu(s.Label226, "Label226", {38, 93, 8, 16}, "x");
    b.Text({46, 93, 70, 16}, "₁) = P(Z ≤");
    Ergebnisfeld(b.Neu(s.Edit56, "Edit56", {116, 90, 56, 22}));
    b.Text({174, 93, 20, 16}, ") =");
    Ergebnisfeld(b.Neu(s.Edit54, "Edit54", {196, 90, 60, 22}));
    SetzeFarbfeld(s.SeiteNorm, "Shape27", {260, 93});
    b.Neu(s.Label218, "Label218", {4, 121, 34, 16}, "P(X≥");
    b.Neu(s.Label229, "Label229", {38, 121, 8, 16}, "x");
    b.Text({46, 121, 70, 16}, "₂) = P(Z ≥");
    Ergebnisfeld(b.Neu(s.Edit57, "Edit57", {116, 118, 56, 22}));
    b.Text({174, 121, 20, 16}, ") =");
    Ergebnisfeld(b.Neu(s.Edit62, "Edit62", {196, 118, 60, 22}));
    SetzeFarbfeld(s.SeiteNorm, "Shape28", {260, 121});
    b.Text({4, 149, 14, 16}, "P(")->setObjectName(QStringLiteral("Label221"));
    b.Neu(s.Label231, "Label231", {18, 149, 8, 16}, "x");
    b.Text({26, 149, 8, 16}, "₁");
    b.Neu(s.Label216, "Label216", {34, 149, 30, 16}, "≤X≤");
    b.Neu(s.Label234, "Label234", {64, 149, 8, 16}, "x");
    b.Text({72, 149, 44, 16}, "₂) = P(");
    Ergebnisfeld(b.Neu(s.Edit61, "Edit61", {116, 146, 48, 22}));
    b.Text({166, 149, 32, 16}, "≤ Z ≤");
    Ergebnisfeld(b.Neu(s.Edit58, "Edit58", {198, 146, 48, 22}));
    b.Text({248, 149, 8, 16}, ")");
    SetzeFarbfeld(s.SeiteNorm, "Shape29", {260, 149});
    b.Text({180, 177, 14, 16}, "=");
    Ergebnisfeld(b.Neu(s.Edit63, "Edit63", {196, 174, 60, 22}));
    b.Neu(s.CheckBox35, "CheckBox35", {4, 176, 160, 18}, "+1 Dezimale");

    QGroupBox *was = nullptr;
    b.Neu(was, "GroupBox79", {4, 200, 276, 66}, " Was wird gezeichnet? ");
    TBauer g{was};
    g.Neu(s.CheckBox19, "CheckBox19", {6, 18, 18, 18});
    g.Neu(s.Label205, "Label205", {26, 19, 126, 16}, "Normalverteilung");
    g.Neu(s.CheckBox22, "CheckBox22", {6, 40, 18, 18});
    g.Neu(s.Label204, "Label204", {26, 41, 126, 16}, "Binomialverteilung");
    g.Neu(s.CheckBox29, "CheckBox29", {154, 18, 118, 18}, "kumuliert");
    g.Neu(s.CheckBox28, "CheckBox28", {154, 40, 118, 18}, "standardisiert");
    g.Neu(s.SpeedButton206, "SpeedButton206", {180, 0, 92, 18}, "Einstellungen");
    QObject::connect(s.SpeedButton206, &QToolButton::clicked, s.SpeedButton206, [] { StochdlgKnopf(0); });

    QGroupBox *ein = nullptr;
    b.Neu(ein, "GroupBox77", {4, 270, 276, 48}, " Einblenden ");
    TBauer e{ein};
    e.Neu(s.SpeedButton201, "SpeedButton201", {6, 18, 56, 22}, "Kurve");
    s.SpeedButton201->setCheckable(true);
    e.Neu(s.SpeedButton204, "SpeedButton204", {64, 18, 60, 22}, "Flächen");
    e.Neu(s.SpeedButton203, "SpeedButton203", {126, 18, 70, 22}, "Senkrechte");
    e.Neu(s.SpeedButton199, "SpeedButton199", {198, 18, 74, 22}, "Beschriftung");
    // The four share the row by their captions, in one font.
    TeileZeile({s.SpeedButton201, s.SpeedButton204, s.SpeedButton203, s.SpeedButton199});
    // Down: the areas or the vertical lines are switched off.
    s.SpeedButton204->setCheckable(true);
    s.SpeedButton203->setCheckable(true);
    for (QCheckBox **c : {&s.CheckBox32, &s.CheckBox33, &s.CheckBox34}) {
        *c = new QCheckBox(s.SeiteNorm);
        (*c)->hide();
    }
    s.CheckBox32->setObjectName(QStringLiteral("CheckBox32"));
    s.CheckBox33->setObjectName(QStringLiteral("CheckBox33"));
    s.CheckBox34->setObjectName(QStringLiteral("CheckBox34"));
    b.Neu(s.SpeedButton215, "SpeedButton215", {250, 172, 22, 22}, "…");
    s.SpeedButton215->hide();
}

void Verbinde(TVerteilungsseiten &s)
{
    const auto edit = [](QLineEdit *e, void (*h)(QObject *)) {
        QObject::connect(e, &QLineEdit::textChanged, e, [e, h] { h(e); });
    };
    const auto box = [](QCheckBox *c, void (*h)(QObject *)) {
        QObject::connect(c, &QCheckBox::toggled, c, [c, h] { h(c); });
    };
    const auto combo = [](QComboBox *c, void (*h)(QObject *)) {
        QObject::connect(c, &QComboBox::activated, c, [c, h] { h(c); });
    };
    edit(s.Edit21, Edit21Change);
    edit(s.Edit20, Edit20Change);
    edit(s.Edit36, Edit53Change);
    edit(s.Edit53, Edit53Change);
    edit(s.Edit37, Edit55Change);
    edit(s.Edit55, Edit55Change);
    edit(s.Edit40, Edit59Change);
    edit(s.Edit59, Edit59Change);
    edit(s.Edit41, Edit60Change);
    edit(s.Edit60, Edit60Change);
    edit(s.Edit51, Edit51Change);
    edit(s.Edit52, Edit52Change);
    edit(s.Edit68, Edit68Change);
    edit(s.Edit69, Edit68Change);
    edit(s.Edit72, Edit72Change);
    edit(s.Edit73, Edit72Change);
    for (QCheckBox *c : {s.CheckBox6, s.CheckBox19})
        box(c, CheckBox6Click);
    for (QCheckBox *c : {s.CheckBox8, s.CheckBox22})
        box(c, CheckBox8Click);
    for (QCheckBox *c : {s.CheckBox9, s.CheckBox29})
        box(c, CheckBox9Click);
    for (QCheckBox *c : {s.CheckBox10, s.CheckBox28})
        box(c, CheckBox10Click);
    box(s.CheckBox11, CheckBox11Click);
    box(s.CheckBox12, CheckBox12Click);
    for (QCheckBox *c : {s.CheckBox13, s.CheckBox17})
        box(c, CheckBox13Click);
    for (QCheckBox *c : {s.CheckBox14, s.CheckBox18})
        box(c, CheckBox14Click);
    box(s.CheckBox24, CheckBox24Click);
    for (QCheckBox *c : {s.CheckBox25, s.CheckBox35})
        box(c, CheckBox25Click);
    box(s.CheckBox27, CheckBox27Click);
    box(s.CheckBox23, CheckBox23Click);
    box(s.CheckBox37, CheckBox37Click);
    box(s.CheckBox38, CheckBox38Click);
    for (QCheckBox *c : {s.CheckBox32, s.CheckBox33, s.CheckBox34})
        box(c, CheckBox32Click);
    box(s.CheckBox7, CheckBox7Click);
    box(s.CheckBox36, CheckBox36Click);
    box(s.CheckBox53, CheckBox53Click);
    combo(s.ComboBox10, ComboBox10Change);
    combo(s.ComboBox11, ComboBox11Change);
    combo(s.ComboBox16, ComboBox16Change);
    combo(s.ComboBox17, ComboBox16Change);
    QObject::connect(s.SpeedButton201, &QToolButton::clicked, s.SpeedButton201,
                     [b = s.SpeedButton201] { SpeedButton201Click(b); });
    QObject::connect(s.SpeedButton205, &QToolButton::clicked, s.SpeedButton205,
                     [b = s.SpeedButton205] { SpeedButton205Click(b); });
    QObject::connect(s.SpeedButton203, &QToolButton::clicked, s.SpeedButton203,
                     [b = s.SpeedButton203] { SpeedButton203Click(b); });
    QObject::connect(s.SpeedButton204, &QToolButton::clicked, s.SpeedButton204,
                     [b = s.SpeedButton204] { SpeedButton204Click(b); });
    QObject::connect(s.TabSet3, &QTabBar::currentChanged, s.TabSet3, [](int i) { TabSet3Click(i); });
    QObject::connect(s.TabSet5, &QTabBar::currentChanged, s.TabSet5, [](int i) { TabSet5Click(i); });
}

} // namespace

TVerteilungsseiten &ErzeugeVerteilungsseiten(TForm1 &f)
{
    if (gSeiten && gSeitenForm == &f)
        return *gSeiten;
    delete gSeiten;
    gSeiten = new TVerteilungsseiten;
    gSeitenForm = &f;
    TVerteilungsseiten &s = *gSeiten;
    const QRect platz(0, 30, f.PanelStoch->width(), f.PanelStoch->height() - 30);
    s.SeiteNorm = NeuesElement<QWidget>(f.PanelStoch, QStringLiteral("SeiteNormalverteilung"), platz);
    s.SeiteBin = NeuesElement<QWidget>(f.PanelStoch, QStringLiteral("SeiteBinomialverteilung"), platz);
    // The swatches and the test page's controls are made first: the pages put them in place.
    ErzeugeTestseitenelemente(f.PanelStoch);
    BaueBin(s);
    BaueNorm(s);
    Verbinde(s);
    ErzeugeAchsenknoepfe(s.SeiteNorm, s.SeiteBin, f.PanelStoch);
    ErzeugeHilfeknoepfe(s.SeiteNorm, s.SeiteBin, f.PanelStoch);
    ErzeugeTestseite(f, platz);
    ErzeugeVerteilungsbeispiele(f, s, Testseite());
    ErzeugeStochdlg(&f);
    ErzeugeUrnenseite(f, platz);
    ErzeugeBaumseite(f, platz);
    {
        TUrnenseite *urne = Urnenseite();
        QWidget *beispiele = urne ? GibElement<QWidget>(urne->Seite, QStringLiteral("GroupBox62")) : nullptr;
        SetzeBaumhilfeknoepfe(f.PanelStoch, Baumseite() ? Baumseite()->Seite : nullptr, urne ? urne->Seite : nullptr,
                              beispiele);
    }
    ErzeugeGrafikBaumregler();
    VerbindeSeitenwechsel(f);
    ZeigeVerteilungsseite(f.PageControlStochU1->currentIndex());
    // The pages go when the main window goes.
    QObject::connect(&f, &QObject::destroyed, [] {
        delete gSeiten;
        gSeiten = nullptr;
    });
    return s;
}

void ZeigeVerteilungsseite(int seite)
{
    if (!gSeiten)
        return;
    gSeiten->SeiteNorm->setVisible(seite == sNorm);
    gSeiten->SeiteBin->setVisible(seite == sBin);
    if (QWidget *test = Testseite())
        test->setVisible(seite == sTest);
    if (TUrnenseite *urne = Urnenseite())
        urne->Seite->setVisible(seite == sUrne);
    if (TBaumseite *baum = Baumseite())
        baum->Seite->setVisible(seite == sBaum);
}

TVerteilungsseiten *Verteilungsseiten()
{
    if (!Form1)
        return nullptr;
    return &ErzeugeVerteilungsseiten(*Form1);
}

// --- routines ---

void BerechneBinomial()
{
    TZeichnenGesperrt aus;
    const TVerteilungsLage lage = Lage();
    const double faktor = Graphik ? Graphik->faktor : 1, faktory = Graphik ? Graphik->faktory : 1;
    for (int i = 1; i <= 6; ++i) {
        if (const auto zeile = BerechneVerteilung(BerDaten[i], lage); zeile && Form1)
            RichteKurvenzeileEin(*zeile);
        if (SetzeIntervallmarken(i, BerDaten[i], lage, faktor, faktory, {Flaechen, Senkrechten, Beschriftungen}) &&
            Graphik)
            Graphik->faktorvorher = faktor;
    }
}

void AktualisiereBinomial()
{
    TVerteilungsseiten *s = Verteilungsseiten();
    if (!s)
        return;
    TZeichnenGesperrt aus;
    const TVerteilungsLage lage = Lage();
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell)
            continue;
        r.aktualisiere = true;
        struct TEnde
        {
            TBerDatenRecord &r;
            ~TEnde() { r.aktualisiere = false; }
        } ende{r};
        SpiegleEingaben(r, i, *s);
        WendeAn(BerechneErgebnisse(r, lage, Form1->schreibnorm));
        ZeigeFarbfelder(r);
        Spiegle(SpiegelgruppeB(), r, Spiegellage(r, i));
        if (i <= 3)
            SpiegleTestseite(r);
    }
}

void SetzeZurueckBinomial(int modus)
{
    Verteilungsseiten(); // the pages exist from the first reset on, before the labelling
    if (!SetzeZurueckVerteilungen(BerDaten, modus, Lage()))
        return;
    if (modus == 4 && Form1) {
        Form1->schreibalf = false;
        Form1->schreibp = false;
        if (Graphik)
            Graphik->resizeoff = true;
    }
}

void SetzeZurueckVerteilungsseiten()
{
    // The caller redraws; the lock that mode 4 sets ends with this routine.
    TZeichnenGesperrt gesperrt;
    // The test's results go with the test: the test page shows those of its example after a
    // Reset made there, and none after one made elsewhere.
    LeereTestergebnisse();
    LeereBeta();
    for (int modus : {2, 3, 4})
        SetzeZurueckBinomial(modus);
    const TVerteilungsLage lage = Lage();
    if (lage.Modul != mStochastik || lage.Seite < sNorm)
        return;
    BerechneBinomial();
    AktualisiereBinomial();
    Rufe(Dienste().AktualisiereAchsen);
    BerechneBinomial();
    AchsenBinomial();
    AktualisiereBinomial();
    if (lage.Seite == sTest)
        Rufe(Dienste().Edit64Change);
}

void AchsenBinomial()
{
    if (!Graphik)
        return;
    const TVerteilungsLage lage = Lage();
    const int altertab = Form1 ? Form1->altertab : 0;
    FuerAktuelle(
        [&](TBerDatenRecord &r, int) {
            if (const auto texte = Achsentexte(r, lage, altertab)) {
                // The narrow caption edits show their texts' starts.
                for (const auto &[name, text] : {std::pair{"Edit1", texte->first}, std::pair{"Edit2", texte->second}})
                    if (auto *edit = GibElement<QLineEdit>(Graphik, QLatin1String(name))) {
                        edit->setText(text);
                        edit->setCursorPosition(0);
                    }
            }
            return true;
        },
        true);
}

// The tabs of the distribution page: shows the approximation panel or the exact one.
void TabSet3Click(int index)
{
    TVerteilungsseiten *s = Verteilungsseiten();
    if (!s)
        return;
    FuerAktuelle([index](TBerDatenRecord &r, int) {
        r.Tabset3tabindex = index;
        return true;
    });
    s->Panel17->setVisible(index == 1);
    s->PanelExakt->setVisible(index != 1);
}

// The normal page's tabs: the mode of the current normal distributions (1 plain, 2 standard).
void TabSet5Click(int index)
{
    if (!Form1 || !FuerAktuelle([index](TBerDatenRecord &r, int) {
            r.Normalmodus = index + 1;
            return true;
        }))
        return;
    TMerker flagge(Form1->schreibtabset5);
    RechneAchsen(true);
}

// --- chains ---

void RechneEinfach()
{
    {
        TZeichnenAus aus;
        BerechneBinomial();
        AktualisiereBinomial();
    }
    Neuzeichnen();
}

void RechneVoll()
{
    {
        TZeichnenAus aus;
        BerechneBinomial();
        Rufe(Dienste().AktualisiereAchsen);
        AktualisiereBinomial();
        Rufe(Dienste().Edit64Change);
    }
    Neuzeichnen();
}

void RechneNormal(bool mitSenkrechten)
{
    {
        TZeichnenAus aus;
        Rufe(Dienste().AktualisiereAchsen);
        BerechneBinomial();
        AktualisiereBinomial();
        // A new mean moves the mean line: the vertical-lines dialog shows it if it is open.
        if (mitSenkrechten)
            Rufe(Dienste().SenkrechteDlg_zeigeSenk);
    }
    Neuzeichnen();
}

void RechneAchsen(bool mitErgebnissen)
{
    {
        TZeichnenAus aus;
        BerechneBinomial();
        Rufe(Dienste().AktualisiereAchsen);
        AchsenBinomial();
        BerechneBinomial();
        if (mitErgebnissen)
            AktualisiereBinomial();
    }
    Neuzeichnen();
}

// --- handlers ---

// The number of trials n: stores a valid n for every current distribution and recalculates.
void Edit21Change(QObject *Sender)
{
    const auto n = LiesAnzahlVersuche(Text(Sender));
    if (!n) {
        Faerbe(Sender, kSalmon);
        return;
    }
    const bool besucht = FuerAktuelle([&](TBerDatenRecord &r, int) {
        if (r.pBer > 0 && r.pBer < 1) {
            r.nBer = *n;
            Faerbe(Sender, kHellgruen);
        } else
            Faerbe(Sender, kSalmon);
        return true;
    });
    if (!besucht)
        return;
    RechneVoll();
    // The copies in the other windows take the typed text (their handlers would only compute
    // the same again); the mirroring leaves an n that is already stored alone.
    const QString text = Text(Sender);
    const TColor grund = GibHintergrund(qobject_cast<QWidget *>(Sender));
    for (const char *name : {"Edit21", "Edit39"})
        for (QLineEdit *e : Zwillinge<QLineEdit>(QLatin1String(name)))
            if (e != Sender) {
                if (e->text() != text) {
                    const QSignalBlocker stumm(e);
                    e->setText(text);
                }
                SetzeHintergrund(e, grund);
            }
}

// The hit probability p of the current distributions; coloured by its check.
void Edit20Change(QObject *Sender)
{
    if (NormalisiereEdit(Sender) || !Form1)
        return;
    const auto p = LiesTrefferwahrscheinlichkeit(Text(Sender));
    if (!p) {
        Faerbe(Sender, kHellorange);
        return;
    }
    Faerbe(Sender, kHellgruen);
    const bool besucht = FuerAktuelle([&](TBerDatenRecord &r, int) {
        if (r.nBer > 0)
            r.pBer = *p;
        return true;
    });
    if (!besucht)
        return;
    TMerker flagge(Form1->schreibp);
    RechneVoll();
    SetzeTexte({"Edit20", "Edit38"}, Text(Sender), fHaupt | fDialog);
    SetzeTexte({"Edit20", "Edit74"}, Text(Sender), fGrafik);
}

namespace {

// The four bound edits: k1 or k2 from the typed value plus a shift.
void GrenzeGeaendert(QObject *Sender, int TBerDatenRecord::*feld, int verschiebung)
{
    const int seite = Lage().Seite;
    if (seite != sBin && seite != sTest)
        return;
    const auto k = LiesGrenze(Text(Sender));
    if (!k) {
        Faerbe(Sender, kHellorange);
        return;
    }
    Faerbe(Sender, kHellgruen);
    if (FuerAktuelle([&](TBerDatenRecord &r, int) {
            r.*feld = *k + verschiebung;
            return true;
        }))
        RechneEinfach();
}

// The real-number edits of "Norm.": separator, parse, colour; nothing when invalid.
std::optional<double> LiesNormEdit(QObject *Sender, int modus, bool mitTerm)
{
    if (Lage().Seite != sNorm || NormalisiereEdit(Sender))
        return std::nullopt;
    bool passend = false;
    FuerAktuelle([&](TBerDatenRecord &r, int) {
        passend = r.Normalmodus == modus;
        return false;
    });
    if (!passend)
        return std::nullopt;
    const QString text = Text(Sender);
    std::optional<double> wert;
    if (mitTerm)
        wert = LiesZahl(text);
    else if (const auto w = TextToFloat(text))
        wert = double(*w);
    return wert;
}

} // namespace

// The bound edits of the interval: each sets k1 or k2 of the current distributions.
void Edit53Change(QObject *Sender) { GrenzeGeaendert(Sender, &TBerDatenRecord::k1, 0); }
void Edit55Change(QObject *Sender) { GrenzeGeaendert(Sender, &TBerDatenRecord::k2, 0); }
void Edit59Change(QObject *Sender) { GrenzeGeaendert(Sender, &TBerDatenRecord::k1, -1); }
void Edit60Change(QObject *Sender) { GrenzeGeaendert(Sender, &TBerDatenRecord::k2, 1); }

// The mean mu of the normal page; coloured by its check.
void Edit51Change(QObject *Sender)
{
    if (Lage().Seite != sNorm || !Form1)
        return;
    const QString vorher = Text(Sender);
    const auto mu = LiesNormEdit(Sender, 1, true);
    if (Text(Sender) != vorher)
        return; // the separator was replaced; the nested call did the work
    if (!mu) {
        if (LiesZahl(Text(Sender)) == std::nullopt)
            Faerbe(Sender, kHellorange);
        return;
    }
    Faerbe(Sender, kHellgruen);
    if (!FuerAktuelle([&](TBerDatenRecord &r, int) {
            r.mueNorm = *mu;
            return true;
        }))
        return;
    TMerker flagge(Form1->schreibnorm);
    RechneNormal(true);
    TZeichnenAus aus;
    SetzeTexte({"Edit51"}, Text(Sender), fHaupt | fDialog | fGrafik);
}

// The standard deviation sigma of the normal page; coloured by its check.
void Edit52Change(QObject *Sender)
{
    if (Lage().Seite != sNorm || !Form1)
        return;
    const QString vorher = Text(Sender);
    const auto sigma = LiesNormEdit(Sender, 1, true);
    if (Text(Sender) != vorher)
        return;
    if (!sigma) {
        if (LiesZahl(Text(Sender)) == std::nullopt)
            Faerbe(Sender, kSalmon);
        return;
    }
    Faerbe(Sender, *sigma <= 1e-9 ? kSalmon : kHellgruen);
    if (!FuerAktuelle([&](TBerDatenRecord &r, int) {
            r.sigmanorm = *sigma;
            return true;
        }))
        return;
    TMerker flagge(Form1->schreibnorm);
    RechneNormal(false);
    TZeichnenAus aus;
    for (QLineEdit *e : Zwillinge<QLineEdit>(QStringLiteral("Edit52"))) {
        if (e->text() != Text(Sender))
            e->setText(Text(Sender));
        SetzeHintergrund(e, *sigma <= 1e-9 ? kSalmon : kHellgruen);
    }
}

namespace {

void NormgrenzeGeaendert(QObject *Sender, int modus, double TBerDatenRecord::*links,
                         double TBerDatenRecord::*rechts, const char *linkerName)
{
    if (Lage().Seite != sNorm || !Form1)
        return;
    const QString vorher = Text(Sender);
    const auto x = LiesNormEdit(Sender, modus, false);
    if (Text(Sender) != vorher)
        return;
    if (!x) {
        if (!TextToFloat(Text(Sender)))
            Faerbe(Sender, kHellorange);
        return;
    }
    Faerbe(Sender, kHellgruen);
    const bool linkeGrenze = IstSender(Sender, {linkerName});
    if (!FuerAktuelle([&](TBerDatenRecord &r, int) {
            r.*(linkeGrenze ? links : rechts) = *x;
            return true;
        }))
        return;
    TMerker flagge(Form1->schreibnorm);
    RechneEinfach();
}

} // namespace

// A bound of the normal distribution's interval (left or right edit); coloured by its check.
void Edit68Change(QObject *Sender)
{
    NormgrenzeGeaendert(Sender, 1, &TBerDatenRecord::k1Norm, &TBerDatenRecord::k2Norm, "Edit68");
}

// A bound of the standard normal distribution's interval (left or right edit); coloured by its check.
void Edit72Change(QObject *Sender)
{
    NormgrenzeGeaendert(Sender, 2, &TBerDatenRecord::k1Standard, &TBerDatenRecord::k2Standard, "Edit72");
}

// Shows the density function over the distribution, mirrored to every twin box.
void CheckBox6Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    if (!FuerAktuelle([an](TBerDatenRecord &r, int) {
            r.ZeigeFunk = an;
            return true;
        }))
        return;
    SetzeHaken({"CheckBox6", "CheckBox19", "CheckBox58"}, an, fHaupt);
    SetzeHaken({"CheckBox8", "CheckBox19", "CheckBox12"}, an, fGrafik);
    SetzeHaken({"CheckBox1"}, an, fDialog);
    RechneEinfach();
}

// Shows or hides the points of the current distributions; all the twin boxes follow.
void CheckBox8Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    if (!FuerAktuelle(
            [an](TBerDatenRecord &r, int) {
                r.PunktZeigeDat = an;
                return true;
            },
            true))
        return;
    SetzeHaken({"CheckBox8", "CheckBox22", "CheckBox61"}, an, fHaupt);
    SetzeHaken({"CheckBox2"}, an, fDialog);
    SetzeHaken({"CheckBox13", "CheckBox11"}, an, fGrafik);
    AktualisiereBinomial();
    Neuzeichnen();
}

// "summiert": shows the cumulative distribution, mirrored to every twin box.
void CheckBox9Click(QObject *Sender)
{
    if (!AufVerteilungsseite())
        return;
    const bool an = Haken(Sender);
    if (!FuerAktuelle([an](TBerDatenRecord &r, int i) {
            for (TBerDatenRecord *t : {&r, i <= 3 ? &BerDaten[i + 3] : nullptr})
                if (t)
                    t->summiert = t->summiertnorm = an;
            return true;
        }))
        return;
    SetzeHaken({"CheckBox9", "CheckBox29", "CheckBox59"}, an, fHaupt);
    SetzeHaken({"CheckBox9", "CheckBox29"}, an, fGrafik);
    SetzeHaken({"CheckBox4"}, an, fDialog);
    RechneAchsen(true);
}

// "normiert": shows the distribution pages' bars as a density, mirrored to every twin box.
void CheckBox10Click(QObject *Sender)
{
    if (!AufVerteilungsseite())
        return;
    const bool an = Haken(Sender);
    if (!FuerAktuelle([an](TBerDatenRecord &r, int i) {
            for (TBerDatenRecord *t : {&r, i <= 3 ? &BerDaten[i + 3] : nullptr})
                if (t)
                    t->normiert = t->normiertnorm = an;
            return true;
        }))
        return;
    SetzeHaken({"CheckBox10", "CheckBox28", "CheckBox60"}, an, fHaupt);
    SetzeHaken({"CheckBox10", "CheckBox28"}, an, fGrafik);
    SetzeHaken({"CheckBox3"}, an, fDialog);
    RechneAchsen(false);
}

// The correction switch ("korrektur") of the current distributions; recomputes.
void CheckBox11Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    if (FuerAktuelle([an](TBerDatenRecord &r, int) {
            r.korrektur = an;
            return true;
        }))
        RechneEinfach();
}

namespace {

void BereichGeaendert(QObject *Sender, int element, std::initializer_list<const char *> gruppe)
{
    if (!AufVerteilungsseite())
        return;
    const bool an = Haken(Sender);
    if (!FuerAktuelle([&](TBerDatenRecord &r, int) {
            r.checkbereich[element] = an;
            return true;
        }))
        return;
    SetzeHaken(gruppe, an, fHaupt | fDialog);
    RechneEinfach();
}

} // namespace

// The three area boxes: show or hide area 1, 2 or 3 and tick their twins alike.
void CheckBox12Click(QObject *Sender) { BereichGeaendert(Sender, 1, {"CheckBox12"}); }
void CheckBox13Click(QObject *Sender) { BereichGeaendert(Sender, 2, {"CheckBox13", "CheckBox17"}); }
void CheckBox14Click(QObject *Sender) { BereichGeaendert(Sender, 3, {"CheckBox14", "CheckBox18"}); }

namespace {

// A vertical line of "Norm." or "Test" switched by its box: element j of every current record,
// the twin boxes of the group set alike, the vertical-lines dialog shows the change.
void SenkrechteGeaendert(QObject *Sender, int j, std::initializer_list<const char *> gruppe)
{
    const bool an = Haken(Sender);
    if (!FuerAktuelle([&](TBerDatenRecord &r, int) {
            r.checkSenkrechtNorm[j] = an;
            return true;
        }))
        return;
    SetzeHaken(gruppe, an, fHaupt | fDialog);
    RechneEinfach();
    Rufe(Dienste().SenkrechteDlg_zeigeSenk);
}

} // namespace

// The three vertical-line boxes: show or hide line 1, 2 or 3 and tick their twins alike.
void CheckBox23Click(QObject *Sender) { SenkrechteGeaendert(Sender, 1, {"CheckBox23", "CheckBox26"}); }
void CheckBox37Click(QObject *Sender) { SenkrechteGeaendert(Sender, 2, {"CheckBox37", "CheckBox39"}); }
void CheckBox38Click(QObject *Sender) { SenkrechteGeaendert(Sender, 3, {"CheckBox38", "CheckBox40"}); }

// The three area check boxes of the normal page: shows or hides area j.
void CheckBox32Click(QObject *Sender)
{
    if (Lage().Seite != sNorm)
        return;
    const int j = IstSender(Sender, {"CheckBox32"}) ? 1 : IstSender(Sender, {"CheckBox33"}) ? 2 : IstSender(Sender, {"CheckBox34"}) ? 3 : 0;
    if (j == 0)
        return;
    const bool an = Haken(Sender);
    if (!FuerAktuelle([&](TBerDatenRecord &r, int) {
            r.checkBereichNorm[j] = an;
            return true;
        }))
        return;
    RechneEinfach();
    Rufe(Dienste().FlaechenDlg_ZeigeFlae);
}

namespace {

// "Senkrechte" and "Flächen" of the normal distribution: pressing a button that is down switches
// its three marks of the current data set off, otherwise on; then the dialog that lists them follows.
void SchalteNormMarken(QObject *Sender, TArray<bool, 1, 3> TBerDatenRecord::*marken, TDienstFeld zeige)
{
    auto *b = qobject_cast<QToolButton *>(Sender);
    if (!b)
        return;
    const bool an = !b->isChecked();
    if (!FuerAktuelle([an, marken](TBerDatenRecord &r, int) {
            for (int j = 1; j <= 3; ++j)
                (r.*marken)[j] = an;
            return true;
        }))
        return;
    RechneEinfach();
    Rufe(zeige);
}

} // namespace

// "Senkrechte" on the normal distribution page.
void SpeedButton203Click(QObject *Sender)
{
    SchalteNormMarken(Sender, &TBerDatenRecord::checkSenkrechtNorm, &TDienste::SenkrechteDlg_zeigeSenk);
}

// "Flächen" on the normal distribution page.
void SpeedButton204Click(QObject *Sender)
{
    SchalteNormMarken(Sender, &TBerDatenRecord::checkBereichNorm, &TDienste::FlaechenDlg_ZeigeFlae);
}

// The continuity correction 0.5 of the binomial and test pages.
void CheckBox24Click(QObject *Sender)
{
    const int seite = Lage().Seite;
    if (seite != sBin && seite != sTest)
        return;
    const bool an = Haken(Sender);
    if (!FuerAktuelle([an](TBerDatenRecord &r, int) {
            r.Korrektur05 = an;
            return true;
        }))
        return;
    AktualisiereBinomial();
    SetzeHaken({"CheckBox24"}, an, fHaupt | fDialog);
}

// One more decimal place in the binomial probabilities.
void CheckBox27Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    if (!FuerAktuelle([an](TBerDatenRecord &r, int) {
            r.pluseineStellebino = an;
            return true;
        }))
        return;
    AktualisiereBinomial();
    SetzeHaken({"CheckBox27"}, an, fHaupt | fDialog);
}

// One more decimal place in the binomial results.
void CheckBox25Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    if (!FuerAktuelle([an](TBerDatenRecord &r, int) {
            r.pluseineStelle = an;
            return true;
        }))
        return;
    AktualisiereBinomial();
    SetzeHaken({"CheckBox25", "CheckBox35"}, an, fHaupt | fDialog);
}

namespace {

template <typename Setze>
void Darstellung(Setze setze)
{
    if (FuerAktuelle([&](TBerDatenRecord &r, int) {
            setze(r);
            return true;
        }))
        Neuzeichnen();
}

} // namespace

// Transparent histogram bars on the distribution pages.
void CheckBox7Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    Darstellung([an](TBerDatenRecord &r) { r.HistoTransparent = an; });
}

// Hatched histogram bars on the distribution pages.
void CheckBox36Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    Darstellung([an](TBerDatenRecord &r) { r.HistoMuster = an ? 1 : 0; });
}

// Histogram bars drawn in 3D on the distribution pages.
void CheckBox53Click(QObject *Sender)
{
    const bool an = Haken(Sender);
    Darstellung([an](TBerDatenRecord &r) { r.DreiD = an ? 1 : 0; });
}

// The point form of the distribution pages.
void ComboBox10Change(QObject *Sender)
{
    auto *c = qobject_cast<QComboBox *>(Sender);
    if (!c)
        return;
    const int index = c->currentIndex();
    Darstellung([index](TBerDatenRecord &r) { r.PunktForm = index; });
}

// The histogram form of the distribution pages; 3D and hatching only for the filled forms.
void ComboBox11Change(QObject *Sender)
{
    auto *c = qobject_cast<QComboBox *>(Sender);
    TVerteilungsseiten *s = Verteilungsseiten();
    if (!c || !s)
        return;
    const int index = c->currentIndex();
    const bool flaechig = index == 2 || index == 3;
    s->CheckBox53->setEnabled(flaechig);
    s->CheckBox36->setEnabled(flaechig);
    Darstellung([index](TBerDatenRecord &r) { r.HistoForm = index; });
}

// Chooses which of the six distributions of the binomial page is the current one.
void ComboBox16Change(QObject *Sender)
{
    auto *c = qobject_cast<QComboBox *>(Sender);
    if (!c || c->currentIndex() < 0)
        return;
    for (int i = 1; i <= 6; ++i)
        BerDaten[i].aktuell = false;
    BerDaten[c->currentIndex() + 1].aktuell = true;
    AktualisiereBinomial();
    Neuzeichnen();
}

// Hides or shows the distribution function's graph.
void SpeedButton201Click(QObject *Sender)
{
    auto *b = qobject_cast<QToolButton *>(Sender);
    if (!b)
        return;
    const bool unten = b->isChecked();
    if (FuerAktuelle([unten](TBerDatenRecord &r, int) {
            r.ZeigeFunkchecked = !unten;
            return true;
        }))
        RechneEinfach();
}

// Picks the point colour of the current distributions.
void SpeedButton205Click(QObject *Sender)
{
    auto *b = qobject_cast<QToolButton *>(Sender);
    if (!b)
        return;
    TColor farbe = GibSchriftfarbe(b);
    if (WaehleVerteilungsfarbe(b, farbe)) {
        FuerAktuelle(
            [farbe](TBerDatenRecord &r, int) {
                r.PunktFarbe[1] = farbe;
                return true;
            },
            true);
        SetzeSchriftfarbe(b, farbe);
    }
    AktualisiereBinomial();
    Neuzeichnen();
}
