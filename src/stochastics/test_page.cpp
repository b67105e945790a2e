#include "stochastics/test_page.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "platform/colors.h"
#include "platform/control_kit.h"
#include "platform/slider_scale.h"
#include "shell/label_registry.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_input.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/distribution_results.h"
#include "stochastics/distribution_scales.h"
#include "stochastics/hypothesis_test.h"
#include "stochastics/settings_dialog.h"
#include "stochastics/test_page_controls.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/tab_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

bool StochNaeherung = false;

namespace {

constexpr TColor kBlassgruen = 0xB3EACF; // a valid value on the slider panels

QPointer<QWidget> gSeite;

// Sets the flag of the main window while alive and clears it afterwards.
class TSetzeFlagge
{
public:
    explicit TSetzeFlagge(bool &flagge) : m_flagge(flagge) { m_flagge = true; }
    ~TSetzeFlagge() { m_flagge = false; }

private:
    bool &m_flagge;
};

QList<QWidget *> Fenster(int welche)
{
    QList<QWidget *> f;
    if ((welche & fHaupt) && Form1)
        f.append(Form1);
    if (welche & fGrafik)
        if (Graphik)
            f.append(Graphik);
    if (welche & fDialog)
        if (QWidget *d = GibFormular(QStringLiteral("Stochdlg")))
            f.append(d);
    return f;
}

// The controls of a name in the windows (not those of a dialog the window owns); a name that
// only some of the windows hold is no miss.
template <typename T>
QList<T *> Felder(const char *name, int welche = fHaupt | fDialog | fGrafik)
{
    QList<T *> liste;
    for (QWidget *w : Fenster(welche))
        for (T *t : w->findChildren<T *>(QLatin1String(name)))
            if (t->window() == w)
                liste.append(t);
    return liste;
}

void Faerbe(const char *name, TColor farbe, int welche = fHaupt | fDialog | fGrafik)
{
    for (QLineEdit *e : Felder<QLineEdit>(name, welche))
        SetzeHintergrund(e, farbe);
}

void FaerbePanel(const char *name, TColor farbe)
{
    for (QFrame *p : Felder<QFrame>(name, fHaupt | fDialog)) {
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, ColorToQColor(farbe));
        p->setPalette(pal);
    }
}

QLineEdit *Hauptfeld(const char *name)
{
    const auto liste = Felder<QLineEdit>(name, fHaupt);
    return liste.isEmpty() ? nullptr : liste.first();
}

QString Text(QObject *o)
{
    auto *e = qobject_cast<QLineEdit *>(o);
    return e ? e->text() : QString();
}

// Replaces a foreign decimal separator; true when the text changed (the nested change event
// then does the work).
bool Normalisiere(QObject *o)
{
    auto *e = qobject_cast<QLineEdit *>(o);
    if (!e)
        return false;
    const auto neu = NormalisiereTrenner(e->text());
    if (!neu)
        return false;
    e->setText(*neu);
    e->setCursorPosition(int(neu->size()));
    return true;
}

int Seite()
{
    return Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : 0;
}

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Copies the sender's text into the other edits of its name, without running their handlers.
void KopiereText(QObject *Sender, const char *name)
{
    const QString t = Text(Sender);
    for (QLineEdit *e : Felder<QLineEdit>(name))
        if (e != Sender && e->text() != t) {
            const QSignalBlocker stumm(e);
            e->setText(t);
        }
}

void FaerbeSender(QObject *Sender, TColor farbe)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        SetzeHintergrund(w, farbe);
}

// The test's invalid state: results empty, p1 back to 0, alpha marked.
void NiveauUngueltig(TBerDatenRecord &r, int i)
{
    AktualisiereSkalen("Scale2");
    LeereTestergebnisse();
    LeereBeta();
    r.beta = 0;
    if (i <= 3) {
        TBerDatenRecord &t = BerDaten[i + 3];
        if (t.nBer != 0) {
            t.nBer = 0;
            t.BerPunkte.clear();
            t.Bersumme.clear();
            t.HistoFarbArray.clear();
            t.mue = t.Sigma = 0;
            t.FunkNormal = QStringLiteral("f(x) =");
        }
    }
    SetzeTestfelder("Edit81", QStringLiteral("0"), false);
    AktualisiereSkalen("ScaleBeta");
    FaerbePanel("Panel28", kHellorange);
    FaerbePanel("Panel29", kHellorange);
    Faerbe("Edit81", kHellorange);
    Faerbe("Edit64", kHellorange);
}

// The panels that the direction buttons and TabSet6 show by their property "gezeigt".
class TGezeigtFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange) {
            auto *w = qobject_cast<QWidget *>(ziel);
            const QVariant v = ziel->property("gezeigt");
            if (w && v.isValid())
                w->setVisible(v.toBool());
        }
        return false;
    }
};

struct TBauer
{
    QWidget *eltern;

    QWidget *vorrat = nullptr; // where the page's controls wait until the page is built

    template <typename T>
    T *Neu(const char *name, QRect platz, const char *text = nullptr)
    {
        T *w = nullptr;
        // Only some controls have a stand-in waiting: a missing one is built.
        if (name && vorrat)
            w = vorrat->findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (w) {
            // Adopted: it keeps its connections; its own text stays.
            w->setParent(eltern);
            w->setGeometry(platz);
            const QVariant gezeigt = w->property("gezeigt");
            w->setVisible(!gezeigt.isValid() || gezeigt.toBool());
            if (text && w->property("text").toString().isEmpty())
                w->setProperty("text", QString::fromUtf8(text));
            return w;
        }
        w = new T(eltern);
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
    QLineEdit *Ergebnis(const char *name, QRect platz) { return Ergebnisfeld(Neu<QLineEdit>(name, platz)); }
};

QFrame *Schiebepanel(TBauer &b, const char *name, QRect platz)
{
    auto *p = b.Neu<QFrame>(name, platz);
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, ColorToQColor(kBlassgruen));
    p->setPalette(pal);
    return p;
}

void Baue(TForm1 &f, QWidget *seite)
{
    auto *filter = new TGezeigtFilter(seite);
    auto gezeigt = [filter](QWidget *w) {
        w->installEventFilter(filter);
        return w;
    };
    TBauer b{seite, f.PanelStoch};

    auto *g1 = b.Neu<QGroupBox>("GroupBox76", {4, 0, 276, 96}, " 1. Hypothese und Test ");
    TBauer h{g1, f.PanelStoch};
    auto *combo = h.Neu<QComboBox>("ComboBox21", {6, 18, 44, 22});
    combo->addItems({QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")});
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int) { ComboBox16Change(combo); });
    h.Text({56, 21, 24, 16}, "n =")->setObjectName(QStringLiteral("Label173"));
    auto *n = h.Neu<QLineEdit>("Edit39", {80, 18, 64, 22});
    QObject::connect(n, &QLineEdit::textChanged, n, [n] { Edit21Change(n); });
    h.Text({152, 21, 30, 16}, "p₀ =");
    auto *p = h.Neu<QLineEdit>("Edit38", {182, 18, 86, 22});
    QObject::connect(p, &QLineEdit::textChanged, p, [p] { Edit20Change(p); });
    h.Text({6, 47, 22, 16}, "H₀");
    h.Neu<QLabel>("Label238", {28, 47, 40, 16}, ": p =");
    h.Text({68, 47, 24, 16}, "p₀");
    // The direction buttons are connected where they were made.
    h.Neu<QRadioButton>("RadioButton6", {140, 45, 130, 20}, "beidseitig");
    h.Neu<QRadioButton>("RadioButton4", {6, 68, 128, 20}, "linksseitig");
    h.Neu<QRadioButton>("RadioButton5", {140, 68, 130, 20}, "rechtsseitig");

    auto *g2 = b.Neu<QGroupBox>("GroupBox78", {4, 100, 276, 80}, " 2. Signifikanzniveau wird vorgegeben: ");
    TBauer a{g2, f.PanelStoch};
    a.Text({8, 22, 26, 16}, "α =");
    auto *alpha = a.Neu<QLineEdit>("Edit64", {34, 18, 70, 22});
    QObject::connect(alpha, &QLineEdit::textChanged, alpha, [alpha] { Edit64Change(alpha); });
    a.Text({108, 22, 16, 16}, "%");
    auto *p28 = Schiebepanel(a, "Panel28", {14, 46, 247, 26});
    ErzeugeVerteilungsskala(p28, TSkalenart::Niveau)->move(1, 2);

    auto *g3 = b.Neu<QGroupBox>("GroupBox81", {4, 184, 276, 186}, " 3. Ablehnungsbereich (Verwerfungsbereich) ");
    TBauer e{g3, f.PanelStoch};
    if (auto *tabs = GibElement<QTabBar>(f.PanelStoch, QStringLiteral("TabSet6"))) {
        tabs->setParent(g3);
        tabs->setGeometry(6, 18, 220, 24);
        tabs->setExpanding(true);
        tabs->setUsesScrollButtons(false);
        LassReiterPassen(tabs);
        tabs->show();
    }
    // Beside the tabs the mean: with the approximation its line (box and colour), with the
    // binomial distribution the colour of its bar.
    e.Text({228, 22, 12, 16}, "µ");
    gezeigt(e.Neu<QCheckBox>("CheckBox26", {240, 21, 18, 18}));
    gezeigt(e.Neu<QFrame>("Shape23", {258, 22, 16, 16}));
    gezeigt(e.Neu<QFrame>("Shape52", {258, 22, 16, 16}));
    auto *p23 = gezeigt(e.Neu<QFrame>("Panel23", {6, 44, 264, 56}));
    auto *p22 = gezeigt(e.Neu<QFrame>("Panel22", {6, 44, 264, 56}));
    if (!p22->property("gezeigt").isValid())
        p22->hide();
    TBauer bi{p23, f.PanelStoch};
    auto *p25 = gezeigt(bi.Neu<QFrame>("Panel25", {0, 0, 264, 26}));
    auto *p24 = gezeigt(bi.Neu<QFrame>("Panel24", {0, 28, 264, 26}));
    TBauer l{p25, f.PanelStoch};
    l.Neu<QLabel>("Label279", {0, 5, 42, 16}, "links:");
    l.Text({42, 5, 36, 16}, "P(X≤");
    l.Ergebnis("Edit113", {78, 2, 40, 22});
    l.Text({120, 5, 22, 16}, ") =");
    l.Ergebnis("Edit112", {142, 2, 70, 22});
    l.Text({214, 5, 12, 16}, "≤");
    l.Neu<QLabel>("Label285", {228, 5, 34, 16}, "α/2");
    TBauer r{p24, f.PanelStoch};
    r.Neu<QLabel>("Label277", {0, 5, 42, 16}, "rechts:");
    r.Text({42, 5, 36, 16}, "P(X≥");
    r.Ergebnis("Edit109", {78, 2, 40, 22});
    r.Text({120, 5, 22, 16}, ") =");
    r.Ergebnis("Edit108", {142, 2, 70, 22});
    r.Text({214, 5, 12, 16}, "≤");
    r.Neu<QLabel>("Label288", {228, 5, 34, 16}, "α/2");
    TBauer na{p22, f.PanelStoch};
    auto *p27 = gezeigt(na.Neu<QFrame>("Panel27", {0, 0, 264, 26}));
    auto *p26 = gezeigt(na.Neu<QFrame>("Panel26", {0, 28, 264, 26}));
    // Each critical value with the box and the colour of its vertical line.
    struct TKritisch
    {
        QWidget *panel;
        const char *text, *quantil, *wert, *haken, *farbe;
        void (*klick)(QObject *);
        const char *mue, *sigma; // the names of the captions of µ and σ (the right σ has none)
    };
    for (const TKritisch &k : {TKritisch{p27, "c links = µ −", "Edit65", "Edit66", "CheckBox39", "Shape30", CheckBox37Click, "Label198", "Label183"},
                               TKritisch{p26, "c rechts = µ +", "Edit67", "Edit76", "CheckBox40", "Shape37", CheckBox38Click, "LabelCRechts", nullptr}}) {
        TBauer c{k.panel, f.PanelStoch};
        c.Text({0, 5, 84, 16}, k.text)->setObjectName(QLatin1String(k.mue));
        c.Ergebnis(k.quantil, {84, 2, 50, 22});
        QLabel *sigma = c.Text({136, 5, 26, 16}, "σ =");
        if (k.sigma)
            sigma->setObjectName(QLatin1String(k.sigma));
        c.Ergebnis(k.wert, {162, 2, 62, 22});
        auto *haken = c.Neu<QCheckBox>(k.haken, {227, 4, 18, 18});
        QObject::connect(haken, &QCheckBox::toggled, haken, [haken, klick = k.klick] { klick(haken); });
        c.Neu<QFrame>(k.farbe, {247, 5, 16, 16});
    }
    e.Text({6, 106, 12, 16}, "α");
    e.Neu<QLabel>("Label261", {20, 106, 40, 16}, "genau");
    e.Text({62, 106, 12, 16}, "=");
    e.Ergebnis("Edit91", {76, 102, 120, 22});
    auto *bino = e.Neu<QToolButton>("SpeedButton200", {200, 102, 48, 22}, "bin");
    QObject::connect(bino, &QToolButton::clicked, bino, [bino] { SpeedButton200Click(bino); });
    e.Neu<QLabel>("Label251", {6, 132, 116, 16}, "Ablehnungsbereich");
    e.Ergebnis("Edit93", {124, 128, 146, 22});
    e.Neu<QLabel>("Label252", {6, 158, 116, 16}, "Annahmebereich");
    e.Ergebnis("Edit92", {124, 154, 146, 22});

    auto *g4 = b.Neu<QGroupBox>("GroupBox82", {4, 374, 276, 108}, " 4. β-Fehler ");
    TBauer be{g4, f.PanelStoch};
    be.Text({8, 22, 30, 16}, "p₁ =")->setObjectName(QStringLiteral("Label254"));
    auto *p1 = be.Neu<QLineEdit>("Edit81", {38, 18, 70, 22});
    QObject::connect(p1, &QLineEdit::textChanged, p1, [p1] { Edit81Change(p1); });
    auto *bin2 = be.Neu<QToolButton>("SpeedButton202", {176, 18, 92, 22}, "binomial");
    QObject::connect(bin2, &QToolButton::clicked, bin2, [bin2] { SpeedButton200Click(bin2); });
    auto *p29 = Schiebepanel(be, "Panel29", {14, 44, 247, 26});
    ErzeugeVerteilungsskala(p29, TSkalenart::Alternative)->move(1, 2);
    // β is the probability of accepting the null hypothesis when p₁ holds.
    be.Neu<QLabel>("Label267", {8, 80, 48, 16}, "P(Ann.)");
    be.Text({56, 80, 34, 16}, "= β =");
    be.Ergebnis("Edit114", {90, 76, 66, 22});
    be.Text({160, 80, 44, 16}, "1 − β =");
    be.Ergebnis("Edit115", {204, 76, 64, 22});

    // The page's "automatisch anpassen" and gallery buttons wait in the panel until now; they
    // stand right of α (the label dialog's glyph joins them).
    const std::pair<const char *, QRect> knoepfe[] = {{"SpeedButton210", {186, 18, 26, 22}},
                                                      {"SpeedButton265", {214, 18, 26, 22}}};
    for (const auto &[name, platz] : knoepfe)
        if (auto *k = GibElement<QToolButton>(f.PanelStoch, QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            k->setParent(g2);
            k->setGeometry(platz);
            k->show();
        }

    // What is drawn: the density of the normal distribution and the bars of the binomial one,
    // the same switches as on "Norm." and "Bin."; the settings dialog beside the title:
    // "Einstellungen" opens its display page, the small button its calculation page (each
    // hides it when that page shows already).
    auto *g5 = b.Neu<QGroupBox>("GroupBox84", {4, 484, 276, 38}, " Was wird gezeichnet? ");
    TBauer w{g5, f.PanelStoch};
    const struct
    {
        const char *haken, *label, *text;
        QRect platz;
        void (*klick)(QObject *);
    } zeichne[] = {{"CheckBox58", "Label149", "Normalverteilung", {6, 18, 130, 18}, CheckBox6Click},
                   {"CheckBox61", "Label260", "Binomialverteilung", {138, 18, 134, 18}, CheckBox8Click}};
    for (const auto &z : zeichne) {
        auto *haken = w.Neu<QCheckBox>(z.haken, {z.platz.x(), z.platz.y(), 18, 18});
        QObject::connect(haken, &QCheckBox::toggled, haken, [haken, klick = z.klick] { klick(haken); });
        w.Neu<QLabel>(z.label, {z.platz.x() + 20, z.platz.y() + 1, z.platz.width() - 20, 16}, z.text);
    }
    auto *einstellungen = w.Neu<QToolButton>("SpeedButton208", {150, 0, 92, 18}, "Einstellungen");
    QObject::connect(einstellungen, &QToolButton::clicked, einstellungen, [] { StochdlgKnopf(0); });
    auto *berechnung = w.Neu<QToolButton>("SpeedButton216", {244, 0, 28, 18}, "…");
    QObject::connect(berechnung, &QToolButton::clicked, berechnung, [] { StochdlgKnopf(1); });
}

} // namespace

QWidget *ErzeugeTestseite(TForm1 &f, const QRect &platz)
{
    if (gSeite && gSeite->window() == &f)
        return gSeite;
    auto *seite = NeuesElement<QWidget>(f.PanelStoch, QStringLiteral("SeiteTest"), platz);
    Baue(f, seite);
    seite->hide();
    gSeite = seite;
    SetzeLabelZustand(QStringLiteral("StochNaeherung"), [] { return QVariant(StochNaeherung ? 1 : 0); });
    return seite;
}

QWidget *Testseite() { return gSeite; }

void SetzeTestfelder(const char *name, const QString &text, bool mitHandler)
{
    bool erster = true;
    for (QLineEdit *e : Felder<QLineEdit>(name)) {
        if (e->text() == text)
            continue;
        if (mitHandler && erster) {
            e->setText(text);
            erster = false;
            continue;
        }
        const QSignalBlocker stumm(e);
        e->setText(text);
    }
}

void LeereTestergebnisse()
{
    for (const char *name : kTestergebnisfelder)
        for (QLineEdit *e : Felder<QLineEdit>(name, fHaupt | fDialog))
            e->clear();
}

void LeereBeta()
{
    for (const char *name : {"Edit114", "Edit115"})
        for (QLineEdit *e : Felder<QLineEdit>(name, fHaupt | fDialog))
            e->clear();
}

// The significance level alpha: stores a valid alpha and recalculates the test.
void Edit64Change(QObject *Sender)
{
    if (!Form1)
        return;
    if (!Sender)
        Sender = Hauptfeld("Edit64");
    if (!Sender || Normalisiere(Sender))
        return;
    TForm1 &f = *Form1;
    // While alpha is handled the alpha edits are not rewritten; the flag goes with the handler
    // on every way out, so the next document shows its own alpha before the test reads it.
    const TSetzeFlagge schreibend(f.schreibalf);
    KopiereText(Sender, "Edit64");
    const QString text = Text(Sender);
    const int seite = Seite();
    for (int i = 1; i <= 6 && seite > 2; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.aktualisiere)
            continue;
        const auto zahl = LiesZahl(text);
        if (!zahl) {
            FaerbePanel("Panel28", kHellorange);
            FaerbeSender(Sender, kHellorange);
            f.schreibalf = f.schreibp = false;
            return;
        }
        const double a = *zahl / 100;
        if (a <= 0 || a >= 1) {
            r.alpha = a * 100;
            NiveauUngueltig(r, i);
            return;
        }
        if (r.nBer > 0 && seite == 4) {
            r.alpha = a * 100;
            AktualisiereSkalen("Scale2");
            const auto e = BerechneTest(r, a, StochNaeherung);
            if (!e) {
                // The quantile found no value: no results rather than made-up ones.
                NiveauUngueltig(r, i);
                return;
            }
            // A one-sided test writes only its own side: the other side's results of the
            // test before (a reset's example, the document before) go first.
            LeereTestergebnisse();
            for (const auto &[name, wert] : e->Felder)
                for (QLineEdit *feld : Felder<QLineEdit>(name, fHaupt | fDialog))
                    feld->setText(wert);
            r.k1 = e->k1;
            r.k2 = e->k2;
            r.k1Norm = e->k1Norm;
            r.k2Norm = e->k2Norm;
            FaerbeSender(Sender, kHellgruen);
            if (r.beta <= 0) {
                // Without p1 there is no beta: the results of the test before go.
                LeereBeta();
                BerechneBinomial();
                AktualisiereBinomial();
                Neuzeichnen();
            } else {
                Edit81Change(Hauptfeld("Edit81"));
            }
        }
        Faerbe("Edit64", kHellgruen);
        FaerbePanel("Panel28", kBlassgruen);
    }
    f.schreibalf = f.schreibp = false;
    if (QLineEdit *haupt = Hauptfeld("Edit64"); haupt && haupt->text() == QLatin1String("0")) {
        Faerbe("Edit64", kHellorange);
        FaerbePanel("Panel28", kHellorange);
    }
}

// The probability p1 of the test: stores a valid p1 and recalculates the type II error.
void Edit81Change(QObject *Sender)
{
    if (!Form1)
        return;
    if (!Sender)
        Sender = Hauptfeld("Edit81");
    if (!Sender || Normalisiere(Sender))
        return;
    TForm1 &f = *Form1;
    // While p1 is handled the p edits are not rewritten; the flag goes with the handler, so
    // the next write of the program (a reset, a document) shows p again.
    const TSetzeFlagge schreibend(f.schreibp);
    KopiereText(Sender, "Edit81");
    const QString text = Text(Sender);
    auto ungueltig = [&] {
        LeereBeta();
        FaerbePanel("Panel29", kHellorange);
        FaerbeSender(Sender, kHellorange);
        Faerbe("Edit81", kHellorange);
    };
    for (int i = 1; i <= 3; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.aktualisiere || r.nBer <= 0 || r.alpha <= 1e-7)
            continue;
        TBerDatenRecord &t = BerDaten[i + 3];
        const auto p1 = LiesZahl(text);
        if (!p1) {
            ungueltig();
            return;
        }
        r.beta = *p1;
        if (*p1 > 1e-7 && *p1 < 1) {
            t.k1 = r.k1;
            t.k2 = r.k2;
            t.nBer = r.nBer;
            t.pBer = *p1;
            BerechneBinomial();
            const auto b = BerechneBeta(r, t, StochNaeherung);
            if (!b) {
                LeereBeta();
                t.nBer = 0;
            } else {
                for (QLineEdit *e : Felder<QLineEdit>("Edit114", fHaupt | fDialog))
                    e->setText(Prozenttext(b->Beta, b->Stellen));
                for (QLineEdit *e : Felder<QLineEdit>("Edit115", fHaupt | fDialog))
                    e->setText(Prozenttext(1 - b->Beta, b->Stellen));
            }
            AktualisiereSkalen("ScaleBeta");
            {
                TSetzeFlagge flagge(f.schreibp1);
                BerechneBinomial();
                AktualisiereBinomial();
                Neuzeichnen();
            }
            FaerbeSender(Sender, kHellgruen);
            Faerbe("Edit81", kHellgruen);
            FaerbePanel("Panel29", kBlassgruen);
            continue;
        }
        // p1 outside (1e-7, 1): no beta, and the alternative distribution leaves the graph.
        AktualisiereSkalen("ScaleBeta");
        ungueltig();
        t.nBer = 0;
        t.BerPunkte.clear();
        t.Bersumme.clear();
        t.HistoFarbArray.clear();
        t.mue = t.Sigma = 0;
        t.FunkNormal = QStringLiteral("f(x) =");
        {
            TSetzeFlagge flagge(f.schreibp1);
            AktualisiereBinomial();
            Neuzeichnen();
        }
        t.aktuell = false;
        return;
    }
}

// Switches between exact values and the approximation and recalculates the test.
void SpeedButton200Click(QObject *)
{
    StochNaeherung = !StochNaeherung;
    BerechneBinomial();
    if (Graphik)
        Graphik->resizeoff = true;
    Rufe(Dienste().AktualisiereAchsen);
    Edit64Change(nullptr);
    if (Graphik)
        Graphik->resizeoff = false;
    BeschrifteNaeherung();
}

void BeschrifteNaeherung()
{
    for (QToolButton *b : Felder<QToolButton>("SpeedButton200", fHaupt | fDialog))
        b->setText(Sprachtext(StochNaeherung ? 1754 : 1753));
    for (QToolButton *b : Felder<QToolButton>("SpeedButton202", fHaupt | fDialog))
        b->setText(Sprachtext(StochNaeherung ? 1755 : 1756));
}

void SpiegleTestseite(const TBerDatenRecord &r)
{
    // The scales read the records when they paint; the bound scales follow n.
    PasseGrenzskalenAn(r.nBer);
    AktualisiereSkalen("Scale2");
    AktualisiereSkalen("ScaleBeta");
}
