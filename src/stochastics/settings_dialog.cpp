#include "stochastics/settings_dialog.h"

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
#include "stochastics/distribution_pages.h"
#include "stochastics/distribution_results.h"
#include "stochastics/distribution_scales.h"
#include "stochastics/form_combo_delegate.h"
#include "stochastics/test_page.h"
#include "stochastics/test_page_controls.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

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
constexpr TColor kErgebnisgrund = 0x696027;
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
        auto *w = new T(eltern);
        if (name)
            w->setObjectName(QLatin1String(name));
        w->setGeometry(platz);
        if (text) {
            const QString t = QString::fromUtf8(text);
            if constexpr (requires { w->setTitle(t); })
                w->setTitle(t);
            else if constexpr (requires { w->setText(t); })
                w->setText(t);
        }
        return w;
    }
    QLabel *Text(QRect platz, const char *text) { return Neu<QLabel>(nullptr, platz, text); }
    QLineEdit *Ergebnis(const char *name, QRect platz)
    {
        auto *e = Neu<QLineEdit>(name, platz);
        e->setReadOnly(true);
        SetzeHintergrund(e, kErgebnisgrund);
        SetzeSchriftfarbe(e, kAqua);
        return e;
    }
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

    auto *g3 = b.Neu<QGroupBox>("GroupBox3", {4, 162, 284, 180}, " Binomialverteilung ");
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

    b.Neu<QLabel>("Label55", {6, 350, 100, 16}, "Transparenz");
    auto *spur = b.Neu<QSlider>("TrackBar2", {110, 346, 176, 24});
    RichteTransparenzreglerEin(spur);
    QObject::connect(spur, &QSlider::valueChanged, dlg, [dlg](int wert) { SetzeTransparenz(dlg, wert); });
}

void BaueNorm(QWidget *panel)
{
    TBauer b{panel};
    auto *tabs = b.Neu<QTabBar>("TabSet5", {4, 2, 284, 24});
    tabs->addTab(QStringLiteral("Normalverteilung"));
    tabs->addTab(QStringLiteral("Standardnormalverteilung"));
    tabs->setExpanding(true);
    tabs->setElideMode(Qt::ElideRight);
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs, [](int i) {
        if (auto *haupt = Form1 ? Form1->findChild<QTabBar *>(QStringLiteral("TabSet5")) : nullptr)
            haupt->setCurrentIndex(i);
    });
    b.Text({6, 35, 26, 16}, "µ =");
    b.Eingabe("Edit51", {32, 32, 90, 22}, Edit51Change);
    b.Text({138, 35, 26, 16}, "σ =");
    b.Eingabe("Edit52", {164, 32, 90, 22}, Edit52Change);
    b.Neu<QLabel>("Label8", {6, 63, 10, 16}, "x");
    b.Text({16, 63, 28, 16}, "₁ =");
    b.Eingabe("Edit68", {44, 60, 80, 22}, Edit68Change);
    b.Eingabe("Edit72", {44, 60, 80, 22}, Edit72Change)->hide();
    b.Neu<QLabel>("Label10", {138, 63, 10, 16}, "x");
    b.Text({148, 63, 28, 16}, "₂ =");
    b.Eingabe("Edit69", {176, 60, 80, 22}, Edit68Change);
    b.Eingabe("Edit73", {176, 60, 80, 22}, Edit72Change)->hide();
    // The rows of the main window's page, with the same captions that read "X" or "Z".
    b.Neu<QLabel>("Label217", {6, 93, 34, 16}, "P(X≤");
    b.Neu<QLabel>("Label226", {40, 93, 8, 16}, "x");
    b.Text({48, 93, 68, 16}, "₁) = P(Z ≤");
    b.Ergebnis("Edit56", {116, 90, 60, 22});
    b.Text({178, 93, 16, 16}, ") =");
    b.Ergebnis("Edit54", {196, 90, 88, 22});
    b.Neu<QLabel>("Label218", {6, 121, 34, 16}, "P(X≥");
    b.Neu<QLabel>("Label229", {40, 121, 8, 16}, "x");
    b.Text({48, 121, 68, 16}, "₂) = P(Z ≥");
    b.Ergebnis("Edit57", {116, 118, 60, 22});
    b.Text({178, 121, 16, 16}, ") =");
    b.Ergebnis("Edit62", {196, 118, 88, 22});
    b.Text({6, 149, 14, 16}, "P(");
    b.Neu<QLabel>("Label231", {20, 149, 8, 16}, "x");
    b.Text({28, 149, 8, 16}, "₁");
    b.Neu<QLabel>("Label216", {36, 149, 30, 16}, "≤X≤");
    b.Neu<QLabel>("Label234", {66, 149, 8, 16}, "x");
    b.Text({74, 149, 42, 16}, "₂) = P(");
    b.Ergebnis("Edit61", {116, 146, 52, 22});
    b.Text({170, 149, 32, 16}, "≤ Z ≤");
    b.Ergebnis("Edit58", {204, 146, 52, 22});
    b.Text({258, 149, 8, 16}, ")");
    b.Text({180, 177, 14, 16}, "=");
    b.Ergebnis("Edit63", {196, 174, 88, 22});
    b.Haken("CheckBox35", {6, 176, 160, 18}, "+1 Dezimale", CheckBox25Click);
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
    auto *tabs = b.Neu<QTabBar>("TabSet3", {4, 30, 284, 24});
    tabs->addTab(QStringLiteral("Binomialverteilung"));
    tabs->addTab(QStringLiteral("Näherungsformel"));
    tabs->setExpanding(true);
    tabs->setElideMode(Qt::ElideRight);
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs, [](int i) { TabSet3Click(i); });
    b.Haken("CheckBox13", {4, 62, 18, 18}, nullptr, CheckBox13Click);
    b.Text({24, 63, 40, 16}, "P(X ≤");
    b.Eingabe("Edit36", {64, 60, 50, 22}, Edit53Change);
    b.Text({118, 63, 22, 16}, ") =");
    b.Ergebnis("Edit175", {144, 60, 140, 22});
    b.Haken("CheckBox14", {4, 90, 18, 18}, nullptr, CheckBox14Click);
    b.Text({24, 91, 40, 16}, "P(X ≥");
    b.Eingabe("Edit37", {64, 88, 50, 22}, Edit55Change);
    b.Text({118, 91, 22, 16}, ") =");
    b.Ergebnis("Edit178", {144, 88, 140, 22});
    b.Haken("CheckBox12", {4, 118, 18, 18}, nullptr, CheckBox12Click);
    b.Text({24, 119, 16, 16}, "P(");
    b.Eingabe("Edit40", {40, 116, 46, 22}, Edit59Change);
    b.Text({88, 119, 40, 16}, "≤ X ≤");
    b.Eingabe("Edit41", {128, 116, 46, 22}, Edit60Change);
    b.Text({176, 119, 18, 16}, ") =");
    b.Ergebnis("Edit181", {196, 116, 88, 22});
    b.Text({150, 147, 28, 16}, "α =");
    b.Ergebnis("Edit90", {180, 144, 104, 22});
    b.Haken("CheckBox27", {4, 146, 140, 18}, "+1 Dezimale", CheckBox27Click);
    auto *skalen = Schiebepanel(b, "PanelScale", {4, 172, 284, 41}, Qt::white);
    skalen->setFrameShape(QFrame::NoFrame);
    ErzeugeVerteilungsskala(skalen, TSkalenart::Grenze1, true)->move(1, 1);
    ErzeugeVerteilungsskala(skalen, TSkalenart::Grenze2, true)->move(1, 19);
}

void BaueTest(QWidget *panel)
{
    TBauer b{panel};
    b.Text({6, 7, 24, 16}, "n =");
    b.Eingabe("Edit39", {30, 4, 70, 22}, Edit21Change);
    b.Text({110, 7, 30, 16}, "p₀ =");
    b.Eingabe("Edit38", {140, 4, 100, 22}, Edit20Change);
    const std::pair<const char *, const char *> richtungen[] = {
        {"RadioButton4", "linksseitig"}, {"RadioButton5", "rechtsseitig"}, {"RadioButton6", "beidseitig"}};
    int x = 4;
    for (const auto &[name, text] : richtungen) {
        auto *r = b.Neu<QRadioButton>(name, {x, 30, 96, 20}, text);
        const QString n = QLatin1String(name);
        QObject::connect(r, &QRadioButton::clicked, r, [n] {
            // The main window's button of the same name is checked; its handler runs.
            if (auto *haupt = Form1 ? Form1->findChild<QRadioButton *>(n) : nullptr)
                haupt->click();
        });
        x += 96;
    }
    b.Text({6, 59, 26, 16}, "α =");
    b.Eingabe("Edit64", {32, 56, 70, 22}, Edit64Change);
    b.Text({106, 59, 16, 16}, "%");
    auto *p28 = Schiebepanel(b, "Panel28", {20, 82, 247, 26}, ColorToQColor(kBlassgruen));
    ErzeugeVerteilungsskala(p28, TSkalenart::Niveau, true)->move(1, 2);
    auto *tabs = b.Neu<QTabBar>("TabSet6", {4, 112, 284, 24});
    tabs->addTab(QStringLiteral("mit Binomialverteilung"));
    tabs->addTab(QStringLiteral("mit Näherung"));
    tabs->setExpanding(true);
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideRight);
    QObject::connect(tabs, &QTabBar::tabBarClicked, tabs, [](int i) { TabSet6Click(i); });
    b.Neu<QLabel>("Label279", {4, 143, 42, 16}, "links:");
    b.Text({46, 143, 36, 16}, "P(X≤");
    b.Ergebnis("Edit113", {82, 140, 40, 22});
    b.Text({124, 143, 20, 16}, ") =");
    b.Ergebnis("Edit112", {144, 140, 70, 22});
    b.Text({4, 169, 90, 16}, "c links = µ −");
    b.Ergebnis("Edit65", {94, 166, 56, 22});
    b.Text({152, 169, 26, 16}, "σ =");
    b.Ergebnis("Edit66", {178, 166, 106, 22});
    b.Neu<QLabel>("Label277", {4, 195, 42, 16}, "rechts:");
    b.Text({46, 195, 36, 16}, "P(X≥");
    b.Ergebnis("Edit109", {82, 192, 40, 22});
    b.Text({124, 195, 20, 16}, ") =");
    b.Ergebnis("Edit108", {144, 192, 70, 22});
    b.Text({4, 221, 90, 16}, "c rechts = µ +");
    b.Ergebnis("Edit67", {94, 218, 56, 22});
    b.Text({152, 221, 26, 16}, "σ =");
    b.Ergebnis("Edit76", {178, 218, 106, 22});
    b.Text({4, 247, 12, 16}, "α");
    b.Neu<QLabel>("Label261", {18, 247, 40, 16}, "genau");
    b.Text({60, 247, 12, 16}, "=");
    b.Ergebnis("Edit91", {74, 244, 120, 22});
    auto *bino = b.Neu<QToolButton>("SpeedButton200", {198, 244, 48, 22}, "bin");
    QObject::connect(bino, &QToolButton::clicked, bino, [bino] { SpeedButton200Click(bino); });
    b.Neu<QLabel>("Label251", {4, 273, 116, 16}, "Ablehnungsbereich");
    b.Ergebnis("Edit93", {122, 270, 162, 22});
    b.Neu<QLabel>("Label252", {4, 299, 116, 16}, "Annahmebereich");
    b.Ergebnis("Edit92", {122, 296, 162, 22});
    b.Text({6, 329, 30, 16}, "p₁ =");
    auto *p1 = b.Neu<QLineEdit>("Edit81", {36, 326, 70, 22});
    QObject::connect(p1, &QLineEdit::textChanged, p1, [p1] {
        // The main handler writes this edit itself while it computes.
        if (Form1 && Form1->schreibp1)
            return;
        Edit81Change(p1);
    });
    auto *bin2 = b.Neu<QToolButton>("SpeedButton202", {190, 326, 94, 22}, "binomial");
    QObject::connect(bin2, &QToolButton::clicked, bin2, [bin2] { SpeedButton200Click(bin2); });
    auto *p29 = Schiebepanel(b, "Panel29", {20, 352, 247, 26}, ColorToQColor(kBlassgruen));
    ErzeugeVerteilungsskala(p29, TSkalenart::Alternative, true)->move(1, 2);
    b.Text({6, 387, 24, 16}, "β =");
    b.Ergebnis("Edit114", {30, 384, 96, 22});
    b.Text({132, 387, 44, 16}, "1 − β =");
    b.Ergebnis("Edit115", {176, 384, 108, 22});
}

} // namespace

bool StochdlgAlternativ()
{
    if (!gDlg || Seite() != sTest)
        return false;
    auto *p = gDlg->findChild<QRadioButton *>(QStringLiteral("RadioButton2"));
    return p && p->isChecked();
}

TStochdlg::TStochdlg(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Stochdlg"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setMinimumSize(300, 500);
    resize(300, 500);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(2, 2, 296, 458);
    auto *darstellung = new QWidget;
    darstellung->setObjectName(QStringLiteral("TabSheet4"));
    auto *berechnung = new QWidget;
    berechnung->setObjectName(QStringLiteral("TabSheet5"));
    PageControl1->addTab(darstellung, QStringLiteral("Darstellung"));
    PageControl1->addTab(berechnung, QStringLiteral("Berechnung"));
    BaueDarstellung(darstellung, this);
    TBauer b{berechnung};
    BaueNorm(b.Neu<QFrame>("PanelN", {0, 0, 292, 420}));
    BaueBin(b.Neu<QFrame>("PanelB", {0, 0, 292, 420}));
    BaueTest(b.Neu<QFrame>("PanelT", {0, 0, 292, 420}));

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
        if (auto *p = findChild<QWidget *>(QLatin1String(name)))
            p->setVisible(s == seite);
    if (auto *p = findChild<QWidget *>(QStringLiteral("Panel1")))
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
    PageControl1->setGeometry(2, 2, width() - 4, height() - 40);
    if (auto *hilfe = findChild<QWidget *>(QStringLiteral("SpeedButton175")))
        hilfe->move(4, height() - 32);
    if (auto *ok = findChild<QWidget *>(QStringLiteral("OKBtn")))
        ok->move(width() - ok->width() - 4, height() - 32);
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
