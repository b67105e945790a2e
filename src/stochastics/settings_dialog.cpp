#include "stochastics/settings_dialog.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "stochastics/dialog_size.h"

#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "platform/slider_scale.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_examples.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/distribution_results.h"
#include "stochastics/distribution_scales.h"
#include "stochastics/form_combo_delegate.h"
#include "stochastics/test_page.h"
#include "stochastics/test_page_controls.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/tab_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace {

QPointer<TStochdlg> gDlg;
constexpr TColor kBlassgruen = 0xB3EACF;

int Seite()
{
    return Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
}

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

struct TBauer
{
    QWidget *eltern;

    template <typename T>
    T *Neu(const char *name, QRect platz, const char *text = nullptr)
    {
        return NeuesElement<T>(eltern, QString::fromLatin1(name), platz, QString::fromUtf8(text));
    }
    QLabel *Text(QRect platz, const char *text) { return Neu<QLabel>(nullptr, platz, text); }
    QLineEdit *Ergebnis(const char *name, QRect platz) { return Ergebnisfeld(Neu<QLineEdit>(name, platz)); }
    // An edit whose changes go to the main window's handler.
    QLineEdit *Eingabe(const char *name, QRect platz, void (*handler)(QObject *))
    {
        auto *e = Neu<QLineEdit>(name, platz);
        QObject::connect(e, &QLineEdit::textChanged, e, [e, handler] { handler(e); });
        return e;
    }
    QCheckBox *Haken(const char *name, QRect platz, const char *text, void (*handler)(QObject *))
    {
        auto *c = Neu<QCheckBox>(name, platz, text);
        QObject::connect(c, &QCheckBox::clicked, c, [c, handler] { handler(c); });
        return c;
    }
};

QFrame *Schiebepanel(TBauer &b, const char *name, QRect platz, QColor farbe)
{
    auto *p = b.Neu<QFrame>(name, platz);
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, farbe);
    p->setPalette(pal);
    return p;
}

// --- the display settings of the binomial group (main handler, or the alternative record) ---

template <typename Aktion>
bool FuerAlternative(Aktion aktion, bool auchBeimAktualisieren = false)
{
    bool getan = false;
    for (int i = 1; i <= 3; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || (r.aktualisiere && !auchBeimAktualisieren))
            continue;
        aktion(BerDaten[i + 3], i);
        getan = true;
    }
    return getan;
}

bool Haken(QObject *o)
{
    auto *c = qobject_cast<QCheckBox *>(o);
    return c && c->isChecked();
}

void Bereich(QObject *Sender, int j, void (*haupt)(QObject *))
{
    if (!StochdlgAlternativ()) {
        haupt(Sender);
        return;
    }
    const bool an = Haken(Sender);
    if (FuerAlternative([&](TBerDatenRecord &t, int) { t.checkbereich[j] = an; })) {
        BerechneBinomial();
        AktualisiereBinomial();
        Neuzeichnen();
    }
}

void Darstellung(QObject *Sender, void (*haupt)(QObject *), void (*setze)(TBerDatenRecord &, QObject *))
{
    if (!StochdlgAlternativ()) {
        haupt(Sender);
        return;
    }
    if (FuerAlternative([&](TBerDatenRecord &t, int) { setze(t, Sender); }))
        Neuzeichnen();
}

void SetzeFuellung(QFrame *f, TColor farbe)
{
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, ColorToQColor(farbe));
    f->setPalette(p);
}

// A colour shape of the binomial group: slot `tag` of the current records, or of their
// alternative records in the alternative mode.
void FarbformClick(QFrame *feld, int tag)
{
    const bool alternativ = StochdlgAlternativ();
    bool gewaehlt = false;
    for (int i = 1; i <= 3; ++i) {
        if (!BerDaten[i].aktuell)
            continue;
        TBerDatenRecord &ziel = BerDaten[alternativ ? i + 3 : i];
        TColor farbe = QColorToColor(feld->palette().color(QPalette::Window));
        if (!WaehleVerteilungsfarbe(feld, farbe))
            continue;
        ziel.HistoFarbe[tag] = farbe;
        SetzeFuellung(feld, farbe);
        gewaehlt = true;
    }
    if (!gewaehlt)
        return;
    AktualisiereBinomial();
    Neuzeichnen();
}

class TFarbformKlick : public QObject
{
public:
    TFarbformKlick(QObject *eltern, int tag) : QObject(eltern), m_tag(tag) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            if (auto *f = qobject_cast<QFrame *>(ziel)) {
                FarbformClick(f, m_tag);
                return true;
            }
        return false;
    }

private:
    int m_tag;
};

// A swatch of the normal distribution: the main window's handler of its colour slot.
class TFarbfeldKlick : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        FarbfeldMouseDown(ziel);
        return true;
    }
};

// A colour swatch of the normal distribution: `slot` names the swatch of the main window whose
// colour slot it edits (its own name when it has a twin there).
QFrame *Farbfeld(TBauer &b, const char *name, QPoint ort, const char *slot = nullptr)
{
    auto *feld = b.Neu<QFrame>(name, {ort.x(), ort.y(), 16, 16});
    feld->setFrameShape(QFrame::Box);
    SetzeFuellung(feld, clWhite);
    feld->setCursor(Qt::PointingHandCursor);
    if (slot)
        feld->setProperty("farbfeld", QLatin1String(slot));
    feld->installEventFilter(new TFarbfeldKlick(feld));
    return feld;
}

QToolButton *Knopf(TBauer &b, const char *name, QRect platz, const char *text, void (*handler)(QObject *),
                   bool umschalter = true)
{
    auto *k = b.Neu<QToolButton>(name, platz, text);
    k->setCheckable(umschalter);
    QObject::connect(k, &QToolButton::clicked, k, [k, handler] { handler(k); });
    return k;
}

// The normal distribution's curve, areas, vertical lines and captions, each switched by its
// button; the areas and lines with their colours, the lines also one by one.
void BaueNormalgruppe(QGroupBox *gruppe)
{
    TBauer g{gruppe};
    Knopf(g, "SpeedButton201", {6, 20, 90, 22}, "Kurve", SpeedButton201Click);
    Knopf(g, "SpeedButton169", {100, 20, 90, 22}, "bearbeiten",
          [](QObject *s) {
              if (Form1)
                  Form1->SpeedButton13Click(s);
          },
          false);
    Knopf(g, "SpeedButton204", {6, 48, 90, 22}, "Flächen", SpeedButton204Click);
    const struct
    {
        const char *Label, *Text, *Form, *Slot;
    } flaechen[] = {{"Label3", "links", "Shape1", "Shape27"},
                    {"Label5", "Mitte", "Shape2", "Shape28"},
                    {"Label4", "rechts", "Shape3", "Shape29"}};
    int x = 100;
    for (const auto &f : flaechen) {
        g.Neu<QLabel>(f.Label, {x, 51, 40, 16}, f.Text);
        Farbfeld(g, f.Form, {x + 42, 51}, f.Slot);
        x += 60;
    }
    Knopf(g, "SpeedButton203", {6, 76, 90, 22}, "Senkrechte", SpeedButton203Click);
    const struct
    {
        const char *Haken, *Zeichen, *ZeichenText, *Index, *IndexText, *Form, *Slot;
        void (*Klick)(QObject *);
    } linien[] = {{"CheckBox23", "Label6", "µ", nullptr, nullptr, "Shape4", "Shape35", CheckBox23Click},
                  {"CheckBox37", "Label8", "x", "Label7", "₁", "Shape6", "Shape34", CheckBox37Click},
                  {"CheckBox38", "Label10", "x", "Label9", "₂", "Shape5", "Shape36", CheckBox38Click}};
    x = 100;
    for (const auto &l : linien) {
        g.Haken(l.Haken, {x, 78, 18, 18}, nullptr, l.Klick);
        g.Neu<QLabel>(l.Zeichen, {x + 18, 79, 10, 16}, l.ZeichenText);
        if (l.Index)
            g.Neu<QLabel>(l.Index, {x + 28, 79, 10, 16}, l.IndexText);
        Farbfeld(g, l.Form, {x + 40, 79}, l.Slot);
        x += 60;
    }
    Knopf(g, "SpeedButton199", {6, 104, 90, 22}, "Beschriftung", SpeedButton199Click);
}

void BaueDarstellung(QWidget *seite, TStochdlg *dlg)
{
    TBauer b{seite};
    auto *g1 = b.Neu<QGroupBox>("GroupBox1", {4, 4, 284, 70}, " Was wird gezeichnet? ");
    TBauer w{g1};
    w.Haken("CheckBox1", {6, 20, 18, 18}, nullptr, CheckBox6Click);
    w.Neu<QLabel>("Label2", {26, 21, 120, 16}, "Normalverteilung");
    w.Haken("CheckBox2", {6, 44, 18, 18}, nullptr, CheckBox8Click);
    w.Neu<QLabel>("Label1", {26, 45, 120, 16}, "Binomialverteilung");
    w.Haken("CheckBox4", {150, 20, 130, 18}, "kumuliert", CheckBox9Click);
    w.Haken("CheckBox3", {150, 44, 130, 18}, "standardisiert", CheckBox10Click);

    auto *g2 = b.Neu<QGroupBox>("GroupBox2", {4, 78, 284, 50}, " Achsen ");
    TBauer a{g2};
    auto *auto_ = a.Neu<QToolButton>("SpeedButton209", {6, 20, 140, 22}, "automatisch anpassen");
    auto_->setCheckable(true);
    auto_->setChecked(!StochAchsenAnpassen); // down: the axes are fixed
    QObject::connect(auto_, &QToolButton::clicked, auto_, [auto_] { SpeedButtonAutoClick(auto_); });
    auto *breite3 = a.Neu<QToolButton>("SpeedButton1", {150, 20, 62, 22}, "µ ± 3σ");
    auto *breite5 = a.Neu<QToolButton>("SpeedButton2", {216, 20, 62, 22}, "µ ± 5σ");
    for (QToolButton *k : {breite3, breite5}) {
        k->setCheckable(true);
        k->setAutoExclusive(true);
        QObject::connect(k, &QToolButton::clicked, k, [breite5] {
            StochSigmaBreite = breite5->isChecked() ? 5 : 3;
            if (Graphik)
                Graphik->resizeoff = true;
            Rufe(Dienste().AktualisiereAchsen);
            if (Graphik)
                Graphik->resizeoff = true;
            BerechneBinomial();
            if (Graphik)
                Graphik->resizeoff = true;
            AktualisiereBinomial();
            if (Graphik)
                Graphik->resizeoff = false;
            Neuzeichnen();
        });
    }
    breite3->setChecked(StochSigmaBreite != 5);
    breite5->setChecked(StochSigmaBreite == 5);

    auto *p1 = b.Neu<QFrame>("Panel1", {4, 132, 284, 26});
    TBauer p{p1};
    auto *h0 = p.Neu<QRadioButton>("RadioButton1", {6, 3, 130, 20}, "H₀: p₀");
    auto *h1 = p.Neu<QRadioButton>("RadioButton2", {140, 3, 130, 20}, "p");
    h0->setChecked(true);
    for (QRadioButton *r : {h0, h1})
        QObject::connect(r, &QRadioButton::clicked, r, [] { AktualisiereBinomial(); });
    p1->hide();

    BaueNormalgruppe(b.Neu<QGroupBox>("GroupBox77", {4, 162, 284, 132}, " Normalverteilung "));

    auto *g3 = b.Neu<QGroupBox>("GroupBox3", {4, 298, 284, 180}, " Binomialverteilung ");
    TBauer h{g3};
    h.Neu<QLabel>("Label159", {6, 23, 40, 16}, "Form");
    auto *punkte = h.Neu<QComboBox>("ComboBox10", {48, 19, 60, 22});
    for (int i = 0; i <= 5; ++i)
        punkte->addItem(QString::number(i) + QStringLiteral("."));
    punkte->setItemDelegate(new TFormEintragDelegate(TFormEintragDelegate::Punktform, punkte));
    QObject::connect(punkte, &QComboBox::activated, punkte, [punkte] {
        Darstellung(punkte, ComboBox10Change, [](TBerDatenRecord &t, QObject *s) {
            t.PunktForm = qobject_cast<QComboBox *>(s)->currentIndex();
        });
    });
    auto *farbe = h.Neu<QToolButton>("SpeedButton205", {116, 19, 80, 22}, "Farbe");
    QObject::connect(farbe, &QToolButton::clicked, farbe, [farbe] {
        if (!StochdlgAlternativ()) {
            SpeedButton205Click(farbe);
            return;
        }
        bool gewaehlt = false;
        FuerAlternative(
            [&](TBerDatenRecord &t, int) {
                TColor c = t.PunktFarbe[1];
                if (WaehleVerteilungsfarbe(farbe, c)) {
                    t.PunktFarbe[1] = c;
                    SetzeSchriftfarbe(farbe, c);
                    gewaehlt = true;
                }
            },
            true);
        if (gewaehlt) {
            AktualisiereBinomial();
            Neuzeichnen();
        }
    });
    h.Neu<QLabel>("Label160", {6, 51, 70, 16}, "Histogramm");
    auto *histo = h.Neu<QComboBox>("ComboBox11", {78, 47, 60, 22});
    for (int i = 0; i <= 4; ++i)
        histo->addItem(QString::number(i) + QStringLiteral("."));
    histo->setItemDelegate(new TFormEintragDelegate(TFormEintragDelegate::Histogrammform, histo));
    auto *dreiD = h.Haken("CheckBox53", {146, 49, 60, 18}, "3D", [](QObject *s) {
        Darstellung(s, CheckBox53Click, [](TBerDatenRecord &t, QObject *o) { t.DreiD = Haken(o) ? 1 : 0; });
    });
    auto *kariert = h.Haken("CheckBox36", {146, 73, 130, 18}, "kariert", [](QObject *s) {
        Darstellung(s, CheckBox36Click, [](TBerDatenRecord &t, QObject *o) { t.HistoMuster = Haken(o) ? 1 : 0; });
    });
    QObject::connect(histo, &QComboBox::activated, histo, [histo, dreiD, kariert] {
        if (!StochdlgAlternativ()) {
            ComboBox11Change(histo);
            return;
        }
        const int form = histo->currentIndex();
        dreiD->setEnabled(form == 2 || form == 3);
        kariert->setEnabled(form == 2 || form == 3);
        if (FuerAlternative([form](TBerDatenRecord &t, int) { t.HistoForm = form; }))
            Neuzeichnen();
    });
    h.Haken("CheckBox7", {6, 73, 130, 18}, "transp.", [](QObject *s) {
        Darstellung(s, CheckBox7Click, [](TBerDatenRecord &t, QObject *o) { t.HistoTransparent = Haken(o); });
    });
    struct TZeile
    {
        const char *Haken, *Label, *Text, *Form;
        int Tag;
        void (*Bereich)(QObject *);
    };
    const TZeile zeilen[] = {
        {nullptr, "Label21", "Grundfarbe", "Shape7", 1, nullptr},
        {"CheckBox8", "Label14", "Bereich Mittelwert", "Shape14", 2,
         [](QObject *s) { Bereich(s, 1, CheckBox12Click); }},
        {"CheckBox6", "Label12", "Bereich links", "Shape8", 3, [](QObject *s) { Bereich(s, 2, CheckBox13Click); }},
        {"CheckBox5", "Label13", "Bereich rechts", "Shape10", 4, [](QObject *s) { Bereich(s, 3, CheckBox14Click); }},
    };
    int y = 98;
    for (const TZeile &z : zeilen) {
        if (z.Haken)
            h.Haken(z.Haken, {6, y, 18, 18}, nullptr, z.Bereich);
        h.Neu<QLabel>(z.Label, {26, y + 1, 140, 16}, z.Text);
        auto *form = h.Neu<QFrame>(z.Form, {180, y, 40, 16});
        form->setFrameShape(QFrame::Box);
        SetzeFuellung(form, clWhite);
        form->setCursor(Qt::PointingHandCursor);
        form->installEventFilter(new TFarbformKlick(form, z.Tag));
        y += 20;
    }

    b.Neu<QLabel>("Label55", {6, 486, 100, 16}, "Transparenz");
    auto *spur = b.Neu<QSlider>("TrackBar2", {110, 482, 176, 24});
    RichteTransparenzreglerEin(spur);
    QObject::connect(spur, &QSlider::valueChanged, dlg, [dlg](int wert) { SetzeTransparenz(dlg, wert); });
}

// A caption of the panels that reads as running text below the controls.
QLabel *Erklaerung(TBauer &b, const char *name, QRect platz, const char *text, bool fett = false)
{
    auto *l = b.Neu<QLabel>(name, platz, text);
    l->setWordWrap(true);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void BaueNorm(QWidget *panel)
{
    TBauer b{panel};
    auto *tabs = b.Neu<QTabBar>("TabSet5", {4, 2, 284, 24});
    tabs->addTab(QStringLiteral("Normalverteilung"));
    tabs->addTab(QStringLiteral("Standardnormalverteilung"));
    tabs->setExpanding(true);
    LassReiterPassen(tabs);
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs, [](int i) {
        if (auto *haupt = GibElement<QTabBar>(Form1, QStringLiteral("TabSet5")))
            haupt->setCurrentIndex(i);
    });
    // µ, σ and the bounds, each with the colour of its vertical line.
    b.Neu<QLabel>("Label188", {6, 35, 26, 16}, "µ =");
    b.Eingabe("Edit51", {32, 32, 86, 22}, Edit51Change);
    Farbfeld(b, "Shape35", {120, 35});
    b.Neu<QLabel>("Label189", {140, 35, 24, 16}, "σ =");
    b.Eingabe("Edit52", {164, 32, 92, 22}, Edit52Change);
    b.Neu<QLabel>("Label223", {6, 63, 10, 16}, "x");
    b.Neu<QLabel>("Label206", {16, 63, 28, 16}, "₁ =");
    b.Eingabe("Edit68", {44, 60, 74, 22}, Edit68Change);
    b.Eingabe("Edit72", {44, 60, 74, 22}, Edit72Change)->hide();
    Farbfeld(b, "Shape34", {120, 63});
    b.Neu<QLabel>("Label224", {140, 63, 10, 16}, "x");
    b.Neu<QLabel>("Label207", {150, 63, 26, 16}, "₂ =");
    b.Eingabe("Edit69", {176, 60, 80, 22}, Edit68Change);
    b.Eingabe("Edit73", {176, 60, 80, 22}, Edit72Change)->hide();
    Farbfeld(b, "Shape36", {260, 63});
    // The rows of the main window's page, with the same captions that read "X" or "Z", each
    // with the colour of its area and (hidden, as there) the box of that area.
    b.Neu<QLabel>("Label217", {6, 93, 34, 16}, "P(X≤");
    b.Neu<QLabel>("Label226", {40, 93, 8, 16}, "x");
    b.Text({48, 93, 68, 16}, "₁) = P(Z ≤");
    b.Ergebnis("Edit56", {116, 90, 60, 22});
    b.Text({178, 93, 16, 16}, ") =");
    b.Ergebnis("Edit54", {196, 90, 64, 22});
    Farbfeld(b, "Shape27", {264, 93});
    b.Neu<QLabel>("Label218", {6, 121, 34, 16}, "P(X≥");
    b.Neu<QLabel>("Label229", {40, 121, 8, 16}, "x");
    b.Text({48, 121, 68, 16}, "₂) = P(Z ≥");
    b.Ergebnis("Edit57", {116, 118, 60, 22});
    b.Text({178, 121, 16, 16}, ") =");
    b.Ergebnis("Edit62", {196, 118, 64, 22});
    Farbfeld(b, "Shape28", {264, 121});
    b.Neu<QLabel>("Label221", {6, 149, 14, 16}, "P(");
    b.Neu<QLabel>("Label231", {20, 149, 8, 16}, "x");
    b.Text({28, 149, 8, 16}, "₁");
    b.Neu<QLabel>("Label216", {36, 149, 30, 16}, "≤X≤");
    b.Neu<QLabel>("Label234", {66, 149, 8, 16}, "x");
    b.Text({74, 149, 42, 16}, "₂) = P(");
    b.Ergebnis("Edit61", {116, 146, 52, 22});
    b.Text({170, 149, 32, 16}, "≤ Z ≤");
    b.Ergebnis("Edit58", {204, 146, 52, 22});
    b.Text({258, 149, 6, 16}, ")");
    Farbfeld(b, "Shape29", {264, 149});
    for (const char *name : {"CheckBox32", "CheckBox33", "CheckBox34"})
        b.Haken(name, {0, 0, 18, 18}, nullptr, CheckBox32Click)->hide();
    b.Text({180, 177, 14, 16}, "=");
    b.Ergebnis("Edit63", {196, 174, 88, 22});
    b.Haken("CheckBox35", {6, 176, 160, 18}, "+1 Dezimale", CheckBox25Click);
    // What the numbers mean, by the mode: X with µ and σ, or Z.
    Erklaerung(b, "Label19", {6, 206, 190, 18}, "Normalverteilung", true);
    b.Neu<QLabel>("Label39", {200, 206, 84, 18});
    b.Neu<QLabel>("Label37", {200, 206, 84, 18})->hide();
    Erklaerung(b, "Label11", {6, 226, 278, 18}, "Normalverteilte Zufallsgröße X");
    Erklaerung(b, "Label17", {6, 226, 278, 18}, "Standardnormalverteilte Zufallsgröße Z")->hide();
    Erklaerung(b, "Label16", {6, 246, 278, 36}, "mit Erwartungswert E(X)=μ und Standardabweichung σ");
    Erklaerung(b, "Label18", {6, 246, 278, 36}, "mit Erwartungswert E(Z)=0 und Standardabweichung σ=1")->hide();
    Erklaerung(b, "Label20", {6, 288, 278, 36}, "Die Werte entsprechen den Tabellenwerten der");
    Erklaerung(b, "Label22", {6, 326, 278, 36}, "Verteilungsfunktion Φ(x) der Standardnormalverteilung");
}

void BaueBin(QWidget *panel)
{
    TBauer b{panel};
    auto *combo = b.Neu<QComboBox>("ComboBox2", {4, 4, 44, 22});
    combo->addItems({QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")});
    QObject::connect(combo, &QComboBox::activated, combo, [combo] { ComboBox16Change(combo); });
    b.Neu<QLabel>("Label158", {54, 7, 22, 16}, "n =");
    b.Eingabe("Edit21", {76, 4, 70, 22}, Edit21Change);
    b.Neu<QLabel>("Label156", {152, 7, 22, 16}, "p =");
    b.Eingabe("Edit20", {174, 4, 110, 22}, Edit20Change);
    b.Neu<QLabel>("Label172", {6, 31, 24, 16}, "µ =");
    b.Neu<QLabel>("Label162", {32, 31, 100, 16});
    b.Neu<QLabel>("Label167", {140, 31, 24, 16}, "σ =");
    b.Neu<QLabel>("Label168", {166, 31, 118, 16});
    auto *tabs = b.Neu<QTabBar>("TabSet3", {4, 52, 284, 24});
    tabs->addTab(QStringLiteral("Binomialverteilung"));
    tabs->addTab(QStringLiteral("Näherungsformel"));
    tabs->setExpanding(true);
    LassReiterPassen(tabs);
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs, [](int i) { TabSet3Click(i); });
    b.Haken("CheckBox13", {4, 84, 18, 18}, nullptr, CheckBox13Click);
    b.Text({24, 85, 40, 16}, "P(X ≤");
    b.Eingabe("Edit36", {64, 82, 50, 22}, Edit53Change);
    b.Text({118, 85, 22, 16}, ") =");
    b.Ergebnis("Edit175", {144, 82, 140, 22});
    b.Haken("CheckBox14", {4, 112, 18, 18}, nullptr, CheckBox14Click);
    b.Text({24, 113, 40, 16}, "P(X ≥");
    b.Eingabe("Edit37", {64, 110, 50, 22}, Edit55Change);
    b.Text({118, 113, 22, 16}, ") =");
    b.Ergebnis("Edit178", {144, 110, 140, 22});
    b.Haken("CheckBox12", {4, 140, 18, 18}, nullptr, CheckBox12Click);
    b.Text({24, 141, 16, 16}, "P(");
    b.Eingabe("Edit40", {40, 138, 46, 22}, Edit59Change);
    b.Text({88, 141, 40, 16}, "≤ X ≤");
    b.Eingabe("Edit41", {128, 138, 46, 22}, Edit60Change);
    b.Text({176, 141, 18, 16}, ") =");
    b.Ergebnis("Edit181", {196, 138, 88, 22});
    b.Text({150, 169, 28, 16}, "α =");
    b.Ergebnis("Edit90", {180, 166, 104, 22});
    b.Haken("CheckBox27", {4, 168, 140, 18}, "+1 Dezimale", CheckBox27Click);
    auto *skalen = Schiebepanel(b, "PanelScale", {4, 194, 284, 41}, Qt::white);
    skalen->setFrameShape(QFrame::NoFrame);
    ErzeugeVerteilungsskala(skalen, TSkalenart::Grenze1, true)->move(1, 1);
    ErzeugeVerteilungsskala(skalen, TSkalenart::Grenze2, true)->move(1, 19);
    // What the numbers mean; the last line by the tab: the binomial table, or Φ.
    Erklaerung(b, "Label15", {6, 242, 278, 18}, "Binomialverteilung", true);
    Erklaerung(b, "Label25", {6, 262, 278, 18}, "Binomialverteilte Zufallsvariable X");
    Erklaerung(b, "Label26", {6, 282, 278, 36}, "mit n Versuchen und der Trefferwahrscheinlichkeit p");
    Erklaerung(b, "Label23", {6, 320, 278, 36}, "Die Werte entsprechen den Tabellenwerten der");
    Erklaerung(b, "Label36", {6, 358, 278, 36}, "Binomialverteilung B(n,p,k)");
    Erklaerung(b, "Label24", {6, 358, 278, 36}, "Verteilungsfunktion Φ(x) der Standardnormalverteilung")->hide();
    // The approximation of de Moivre-Laplace, shown on the second tab.
    auto *naeherung = BaueNaeherungspanel(panel, {8, 398});
    const auto verbinde = [naeherung](const char *name, void (*handler)(QObject *)) {
        QObject *o = GibElement<QObject>(naeherung, QLatin1String(name));
        if (auto *e = qobject_cast<QLineEdit *>(o))
            QObject::connect(e, &QLineEdit::textChanged, e, [e, handler] { handler(e); });
        else if (auto *c = qobject_cast<QCheckBox *>(o))
            QObject::connect(c, &QCheckBox::clicked, c, [c, handler] { handler(c); });
    };
    verbinde("Edit53", Edit53Change);
    verbinde("Edit55", Edit55Change);
    verbinde("Edit59", Edit59Change);
    verbinde("Edit60", Edit60Change);
    verbinde("CheckBox17", CheckBox13Click);
    verbinde("CheckBox18", CheckBox14Click);
    verbinde("CheckBox24", CheckBox24Click);
    verbinde("CheckBox25", CheckBox25Click);
    naeherung->hide();
}

void BaueTest(QWidget *panel)
{
    TBauer b{panel};
    auto *g1 = b.Neu<QGroupBox>("GroupBox76", {4, 0, 284, 70}, " 1. Hypothese und Test ");
    TBauer h{g1};
    h.Neu<QLabel>("Label173", {6, 21, 24, 16}, "n =");
    h.Eingabe("Edit39", {30, 18, 70, 22}, Edit21Change);
    h.Text({110, 21, 30, 16}, "p₀ =");
    h.Eingabe("Edit38", {140, 18, 100, 22}, Edit20Change);
    const std::pair<const char *, const char *> richtungen[] = {
        {"RadioButton4", "linksseitig"}, {"RadioButton5", "rechtsseitig"}, {"RadioButton6", "beidseitig"}};
    int x = 6;
    for (const auto &[name, text] : richtungen) {
        auto *r = h.Neu<QRadioButton>(name, {x, 44, 92, 20}, text);
        const QString n = QLatin1String(name);
        QObject::connect(r, &QRadioButton::clicked, r, [n] {
            // The main window's button of the same name is checked; its handler runs.
            if (auto *haupt = GibElement<QRadioButton>(Form1, n))
                haupt->click();
        });
        x += 92;
    }

    auto *g2 = b.Neu<QGroupBox>("GroupBox78", {4, 74, 284, 76}, " 2. Signifikanzniveau ");
    TBauer a{g2};
    a.Text({6, 21, 26, 16}, "α =");
    a.Eingabe("Edit64", {32, 18, 70, 22}, Edit64Change);
    a.Text({106, 21, 16, 16}, "%");
    auto *p28 = Schiebepanel(a, "Panel28", {16, 44, 247, 26}, ColorToQColor(kBlassgruen));
    ErzeugeVerteilungsskala(p28, TSkalenart::Niveau, true)->move(1, 2);

    auto *g3 = b.Neu<QGroupBox>("GroupBox81", {4, 154, 284, 230}, " 3. Ablehnungsbereich ermitteln ");
    TBauer e{g3};
    auto *tabs = e.Neu<QTabBar>("TabSet6", {4, 18, 276, 24});
    tabs->addTab(QStringLiteral("mit Binomialverteilung"));
    tabs->addTab(QStringLiteral("mit Näherung"));
    tabs->setExpanding(true);
    tabs->setUsesScrollButtons(false);
    LassReiterPassen(tabs);
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs, [](int i) { TabSet6Click(i); });
    e.Neu<QLabel>("Label279", {4, 49, 42, 16}, "links:");
    e.Text({46, 49, 36, 16}, "P(X≤");
    e.Ergebnis("Edit113", {82, 46, 40, 22});
    e.Text({124, 49, 20, 16}, ") =");
    e.Ergebnis("Edit112", {144, 46, 70, 22});
    e.Neu<QLabel>("Label198", {4, 75, 90, 16}, "c links = µ −");
    e.Ergebnis("Edit65", {94, 72, 56, 22});
    e.Neu<QLabel>("Label183", {152, 75, 26, 16}, "σ =");
    e.Ergebnis("Edit66", {178, 72, 100, 22});
    e.Neu<QLabel>("Label277", {4, 101, 42, 16}, "rechts:");
    e.Text({46, 101, 36, 16}, "P(X≥");
    e.Ergebnis("Edit109", {82, 98, 40, 22});
    e.Text({124, 101, 20, 16}, ") =");
    e.Ergebnis("Edit108", {144, 98, 70, 22});
    e.Neu<QLabel>("LabelCRechts", {4, 127, 90, 16}, "c rechts = µ +");
    e.Ergebnis("Edit67", {94, 124, 56, 22});
    e.Text({152, 127, 26, 16}, "σ =");
    e.Ergebnis("Edit76", {178, 124, 100, 22});
    e.Text({4, 153, 12, 16}, "α");
    e.Neu<QLabel>("Label261", {18, 153, 40, 16}, "genau");
    e.Text({60, 153, 12, 16}, "=");
    e.Ergebnis("Edit91", {74, 150, 120, 22});
    auto *bino = e.Neu<QToolButton>("SpeedButton200", {198, 150, 48, 22}, "bin");
    QObject::connect(bino, &QToolButton::clicked, bino, [bino] { SpeedButton200Click(bino); });
    e.Neu<QLabel>("Label251", {4, 179, 116, 16}, "Ablehnungsbereich");
    e.Ergebnis("Edit93", {122, 176, 156, 22});
    e.Neu<QLabel>("Label252", {4, 205, 116, 16}, "Annahmebereich");
    e.Ergebnis("Edit92", {122, 202, 156, 22});

    auto *g4 = b.Neu<QGroupBox>("GroupBox82", {4, 388, 284, 106}, " 4. β-Fehler ");
    TBauer be{g4};
    be.Neu<QLabel>("Label254", {6, 21, 30, 16}, "p₁ =");
    auto *p1 = be.Neu<QLineEdit>("Edit81", {36, 18, 70, 22});
    QObject::connect(p1, &QLineEdit::textChanged, p1, [p1] {
        // The main handler writes this edit itself while it computes.
        if (Form1 && Form1->schreibp1)
            return;
        Edit81Change(p1);
    });
    auto *bin2 = be.Neu<QToolButton>("SpeedButton202", {184, 18, 94, 22}, "binomial");
    QObject::connect(bin2, &QToolButton::clicked, bin2, [bin2] { SpeedButton200Click(bin2); });
    auto *p29 = Schiebepanel(be, "Panel29", {16, 44, 247, 26}, ColorToQColor(kBlassgruen));
    ErzeugeVerteilungsskala(p29, TSkalenart::Alternative, true)->move(1, 2);
    // β is the probability of accepting the null hypothesis when p₁ holds.
    be.Neu<QLabel>("Label267", {6, 79, 48, 16}, "P(Ann.)");
    be.Text({54, 79, 34, 16}, "= β =");
    be.Ergebnis("Edit114", {88, 76, 70, 22});
    be.Text({162, 79, 44, 16}, "1 − β =");
    be.Ergebnis("Edit115", {206, 76, 72, 22});
}

} // namespace

bool StochdlgAlternativ()
{
    if (!gDlg || Seite() != sTest)
        return false;
    auto *p = GibElement<QRadioButton>(gDlg, QStringLiteral("RadioButton2"));
    return p && p->isChecked();
}

TStochdlg::TStochdlg(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Stochdlg"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setMinimumSize(300, 500);
    resize(300, 500);
    PageControl1 = NeuesElement<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(2, 2, 296, 458));
    auto *darstellung = new QWidget;
    darstellung->setObjectName(QStringLiteral("TabSheet4"));
    auto *berechnung = new QWidget;
    berechnung->setObjectName(QStringLiteral("TabSheet5"));
    PageControl1->addTab(darstellung, QStringLiteral("Darstellung"));
    PageControl1->addTab(berechnung, QStringLiteral("Berechnung"));
    BaueDarstellung(darstellung, this);
    TBauer b{berechnung};
    BaueNorm(b.Neu<QFrame>("PanelN", {0, 0, 292, 552}));
    BaueBin(b.Neu<QFrame>("PanelB", {0, 0, 292, 552}));
    BaueTest(b.Neu<QFrame>("PanelT", {0, 0, 292, 552}));

    TBauer unten{this};
    auto *hilfe = unten.Neu<QToolButton>("SpeedButton175", {4, 468, 80, 26}, "Hilfe");
    QObject::connect(hilfe, &QToolButton::clicked, this, [] {
        const int s = Seite();
        const QString adresse = Sprachtext(521) + (s == sBin    ? QStringLiteral("/stoch4.html")
                                                   : s == sTest ? QStringLiteral("/stoch5.html")
                                                                : QStringLiteral("/stoch3.html"));
        const QUrl url(adresse);
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    });
    auto *ok = unten.Neu<QPushButton>("OKBtn", {196, 468, 100, 26}, "Schließen");
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    SetzeTransparenz(this, 255);
}

void TStochdlg::Anpass()
{
    const int s = Seite();
    if (s < sNorm || s > sTest)
        return;
    for (const auto &[name, seite] : {std::pair{"PanelN", int(sNorm)}, std::pair{"PanelB", int(sBin)},
                                      std::pair{"PanelT", int(sTest)}})
        if (auto *p = GibElement<QWidget>(this, QLatin1String(name)))
            p->setVisible(s == seite);
    if (auto *p = GibElement<QWidget>(this, QStringLiteral("Panel1")))
        p->setVisible(s == sTest);
}

void TStochdlg::Zeige(int seite)
{
    PageControl1->setCurrentIndex(seite);
    show();
    raise();
}

void TStochdlg::resizeEvent(QResizeEvent *event)
{
    // The pages fill the window; "Hilfe" and "Schließen" stay at its foot.
    // (By the buttons' own heights, so that the foot holds them at either interface scale.)
    auto *hilfe = GibElement<QWidget>(this, QStringLiteral("SpeedButton175"));
    auto *ok = GibElement<QWidget>(this, QStringLiteral("OKBtn"));
    const int fuss = ok ? ok->height() + 14 : 40;
    PageControl1->setGeometry(2, 2, width() - 4, height() - fuss);
    if (hilfe)
        hilfe->move(4, height() - hilfe->height() - 6);
    if (ok)
        ok->move(width() - ok->width() - 4, height() - ok->height() - 6);
    QDialog::resizeEvent(event);
}

void TStochdlg::showEvent(QShowEvent *event)
{
    // The window grows to hold its pages when their controls have grown (larger fonts).
    const QSize ganz = NoetigeDialoggroesse(PageControl1, 44);
    if (ganz.width() > width() || ganz.height() > height())
        resize(std::max(ganz.width(), width()), std::max(ganz.height(), height()));
    Anpass();
    QDialog::showEvent(event);
}

TStochdlg *Stochdlg() { return gDlg; }

TStochdlg *ErzeugeStochdlg(QWidget *parent)
{
    if (gDlg)
        return gDlg;
    gDlg = new TStochdlg(parent);
    gDlg->hide();
    MeldeFormularAn(QStringLiteral("Stochdlg"), gDlg);
    return gDlg;
}

void StochdlgKnopf(int seite)
{
    TStochdlg *d = Stochdlg();
    if (!d)
        return;
    if (d->isVisible() && d->PageControl1->currentIndex() == seite)
        d->hide();
    else
        d->Zeige(seite);
}
