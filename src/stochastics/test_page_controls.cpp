#include "stochastics/test_page_controls.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "platform/colors.h"
#include "shell/services.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/test_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>

namespace {

struct TFarbfeld
{
    const char *Name;
    TFarbfeldArt Art;
    int Tag;
};

constexpr TFarbfeldArt H = TFarbfeldArt::Histogramm, F = TFarbfeldArt::FlaecheNorm,
                       S = TFarbfeldArt::SenkrechteNorm;

// Every swatch with its slot and tag. A swatch edits the slot whose colour it shows: the
// histogram colours 1 to 6 (`Shape22`, `Shape11`, `Shape20`, `Shape21`, `Shape16`, `Shape17`),
// the basic colour `Shape13`, the bar at the mean `Shape52`, the left region `Shape9`/`Shape19`
// and the right region `Shape12`/`Shape51`; the spares of the hidden histogram page follow.
constexpr TFarbfeld kFarbfelder[] = {
    {"Shape22", H, 1}, {"Shape11", H, 2}, {"Shape20", H, 3}, {"Shape21", H, 4}, {"Shape16", H, 5},
    {"Shape17", H, 6}, {"Shape13", H, 1}, {"Shape52", H, 2}, {"Shape9", H, 3},  {"Shape19", H, 3},
    {"Shape12", H, 4}, {"Shape51", H, 4},
    {"Shape24", H, 5}, {"Shape25", H, 6}, {"Shape31", H, 1}, {"Shape33", H, 2}, {"Shape38", H, 3},
    {"Shape39", H, 4}, {"Shape40", H, 5}, {"Shape42", H, 6}, {"Shape43", H, 1}, {"Shape44", H, 2},
    {"Shape45", H, 3}, {"Shape46", H, 4}, {"Shape47", H, 5}, {"Shape48", H, 6}, {"Shape49", H, 1},
    {"Shape50", H, 2},
    {"Shape27", F, 1}, {"Shape28", F, 2}, {"Shape29", F, 3},
    {"Shape35", S, 1}, {"Shape34", S, 2}, {"Shape36", S, 3},
    {"Shape23", S, 1}, {"Shape30", S, 2}, {"Shape37", S, 3},
};

const TFarbfeld *Farbfeld(const QString &name)
{
    for (const TFarbfeld &f : kFarbfelder)
        if (name == QLatin1String(f.Name))
            return &f;
    return nullptr;
}

// The test directions: the region panels shown, the level labels, the hypothesis label and
// the stored `testart`.
struct TRichtung
{
    const char *Knopf;
    bool Rechts, Links; // Panel24/Panel26 (right region), Panel25/Panel27 (left region)
    const char *Niveau;
    const char *Hypothese;
    int testart;
};
constexpr TRichtung kRichtungen[] = {
    {"RadioButton4", false, true, "α", ": p ≥", 1},
    {"RadioButton5", true, false, "α", ": p ≤", 2},
    {"RadioButton6", true, true, "α/2", ": p =", 0},
};

QWidget *gPanel = nullptr;

// The controls of the "Test" page stay hidden while the page is not laid out; what the page
// is to show is kept in their property "gezeigt".
void Zeigen(const char *name, bool an)
{
    if (auto *w = GibElement<QWidget>(gPanel, name))
        w->setProperty("gezeigt", an);
}

void Redraw()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Outline aqua while the mouse is over a swatch, medium grey otherwise.
class TFarbfeldRahmen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        auto *feld = qobject_cast<QFrame *>(ziel);
        if (feld && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
            QPalette p = feld->palette();
            p.setColor(QPalette::WindowText, e->type() == QEvent::Enter ? QColor(Qt::cyan) : QColor(128, 128, 128));
            feld->setPalette(p);
        }
        if (feld && e->type() == QEvent::MouseButtonPress) {
            FarbfeldMouseDown(feld);
            return true;
        }
        return false;
    }
};

void SetzeFarbfeldfarbe(QFrame *feld, TColor farbe)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, ColorToQColor(farbe));
    feld->setPalette(p);
}

const TRichtung *ZeigeTestrichtung();

} // namespace

void ZeigeFarbfelder(const TBerDatenRecord &r)
{
    for (const TFarbfeld &f : kFarbfelder) {
        auto *feld = GibElement<QFrame>(gPanel, f.Name);
        if (!feld)
            continue;
        const TColor farbe = f.Art == TFarbfeldArt::Histogramm    ? r.HistoFarbe[f.Tag]
                             : f.Art == TFarbfeldArt::FlaecheNorm ? r.HistoFarbeNorm[f.Tag]
                                                                  : r.SenkrechtFarbeNorm[f.Tag];
        SetzeFarbfeldfarbe(feld, farbe);
    }
}

TColor Farbfeldfarbe(const QWidget *feld) { return QColorToColor(feld->palette().color(QPalette::Window)); }

void ErzeugeTestseitenelemente(QWidget *panel)
{
    gPanel = panel;
    auto *rahmen = new TFarbfeldRahmen(panel);
    for (const TFarbfeld &f : kFarbfelder) {
        auto *feld = new QFrame(panel);
        feld->setObjectName(QLatin1String(f.Name));
        feld->setFrameShape(QFrame::Box);
        feld->setAutoFillBackground(true);
        feld->setGeometry(0, 0, 16, 16);
        feld->setCursor(Qt::PointingHandCursor);
        feld->hide();
        feld->installEventFilter(rahmen);
    }
    // "mit Binomialverteilung" is the first tab: the mean line of the approximation waits.
    Zeigen("Shape23", false);
    auto *tabs = new QTabBar(panel);
    tabs->setObjectName(QStringLiteral("TabSet6"));
    tabs->addTab(QStringLiteral("mit Binomialverteilung"));
    tabs->addTab(QStringLiteral("mit Näherung"));
    tabs->hide();
    QObject::connect(tabs, &QTabBar::currentChanged, tabs, [](int t) { TabSet6Click(t); });
    for (const char *name : {"Panel22", "Panel23", "Panel24", "Panel25", "Panel26", "Panel27"}) {
        auto *p = new QFrame(panel);
        p->setObjectName(QLatin1String(name));
        p->hide();
    }
    for (const char *name : {"Label285", "Label288", "Label238"}) {
        auto *l = new QLabel(panel);
        l->setObjectName(QLatin1String(name));
        l->hide();
    }
    auto *haken = new QCheckBox(panel);
    haken->setObjectName(QStringLiteral("CheckBox26"));
    haken->hide();
    Zeigen("CheckBox26", false);
    QObject::connect(haken, &QCheckBox::toggled, haken, [haken] { CheckBox23Click(haken); });
    const char *texte[] = {"linksseitig", "rechtsseitig", "beidseitig"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(texte[i]), panel);
        b->setObjectName(QLatin1String(kRichtungen[i].Knopf));
        b->hide();
        QObject::connect(b, &QRadioButton::clicked, b, [b] { RadioButton5Click(b); });
        // A direction the program checks (a document, a reset) shows its panels too.
        QObject::connect(b, &QRadioButton::toggled, b, [](bool an) {
            if (an)
                ZeigeTestrichtung();
        });
    }
}

QFrame *SetzeFarbfeld(QWidget *eltern, const char *name, QPoint ort)
{
    auto *feld = GibElement<QFrame>(gPanel, name);
    if (!feld || !eltern)
        return nullptr;
    feld->setParent(eltern);
    feld->setGeometry(ort.x(), ort.y(), 16, 16);
    const QVariant gezeigt = feld->property("gezeigt");
    feld->setVisible(!gezeigt.isValid() || gezeigt.toBool());
    return feld;
}

void FarbfeldMouseDown(QObject *Sender)
{
    auto *feld = qobject_cast<QFrame *>(Sender);
    // A swatch of another window names the slot it edits by the main window's swatch.
    const QVariant slot = feld ? feld->property("farbfeld") : QVariant();
    const TFarbfeld *f = feld ? Farbfeld(slot.isValid() ? slot.toString() : feld->objectName()) : nullptr;
    if (!f)
        return;
    bool gewaehlt = false;
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell)
            continue;
        TColor farbe = Farbfeldfarbe(feld);
        if (!WaehleVerteilungsfarbe(Form1, farbe))
            continue; // cancel leaves the slot as it is
        gewaehlt = true;
        switch (f->Art) {
        case TFarbfeldArt::Histogramm:
            r.HistoFarbe[f->Tag] = farbe;
            break;
        case TFarbfeldArt::FlaecheNorm:
            r.HistoFarbeNorm[f->Tag] = farbe;
            break;
        case TFarbfeldArt::SenkrechteNorm:
            r.SenkrechtFarbeNorm[f->Tag] = farbe;
            break;
        }
        SetzeFarbfeldfarbe(feld, farbe);
    }
    if (f->Art == TFarbfeldArt::SenkrechteNorm && !gewaehlt)
        return;
    if (f->Art != TFarbfeldArt::Histogramm)
        BerechneBinomial();
    AktualisiereBinomial();
    Redraw();
    if (f->Art == TFarbfeldArt::FlaecheNorm)
        Rufe(Dienste().FlaechenDlg_ZeigeFlae);
    else if (f->Art == TFarbfeldArt::SenkrechteNorm)
        Rufe(Dienste().SenkrechteDlg_zeigeSenk);
}

void ZeigeTestgenauigkeit(int t)
{
    Zeigen("Panel22", t != 0);
    Zeigen("Panel23", t == 0);
    Zeigen("CheckBox26", t != 0);
    Zeigen("Shape23", t != 0);
    Zeigen("Shape52", t == 0);
    if (auto *tabs = GibElement<QTabBar>(gPanel, "TabSet6"); tabs && tabs->currentIndex() != t) {
        const QSignalBlocker stumm(tabs);
        tabs->setCurrentIndex(t);
    }
}

// The tabs of the test page: shows the panel of the chosen tab and its drawing.
void TabSet6Click(int t)
{
    ZeigeTestgenauigkeit(t);
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.aktualisiere)
            continue;
        if (t == 1) {
            r.ZeigeFunk = true;
            r.ZeigeFunkchecked = false;
            for (int j = 1; j <= 3; ++j) {
                r.checkBereichNorm[j] = false;
                r.checkSenkrechtNorm[j] = true;
            }
            r.HistoForm = 1;
        } else {
            r.ZeigeFunk = false;
            r.HistoForm = 3;
        }
        if (i <= 3)
            BerDaten[i + 3].HistoForm = r.HistoForm;
        for (int j = 1; j <= 3; ++j)
            r.checkbereich[j] = true;
        r.Testgenau = t;
        Rufe(Dienste().Edit64Change);
        BerechneBinomial();
        AktualisiereBinomial();
        Redraw();
    }
}

namespace {

// The checked direction's panels, level captions and hypothesis; null while none is checked.
const TRichtung *ZeigeTestrichtung()
{
    const TRichtung *richtung = nullptr;
    for (const TRichtung &r : kRichtungen)
        if (auto *b = GibElement<QRadioButton>(gPanel, r.Knopf); b && b->isChecked())
            richtung = &r;
    if (!richtung)
        return nullptr;
    const std::pair<const char *, bool> panels[] = {{"Panel24", richtung->Rechts},
                                                   {"Panel26", richtung->Rechts},
                                                   {"Panel25", richtung->Links},
                                                   {"Panel27", richtung->Links}};
    for (const auto &[name, an] : panels)
        Zeigen(name, an);
    for (const char *name : {"Label285", "Label288"})
        if (auto *l = GibElement<QLabel>(gPanel, name))
            l->setText(QString::fromUtf8(richtung->Niveau));
    const QString hypothese = QString::fromUtf8(richtung->Hypothese);
    if (auto *l = GibElement<QLabel>(gPanel, "Label238"))
        l->setText(hypothese);
    if (Graphik)
        // The graph window's twin: the graph window builds no test page of its own yet.
        if (auto *l = Graphik->findChild<QLabel *>(QStringLiteral("Label238")))
            l->setText(hypothese);
    return richtung;
}

} // namespace

// The direction of the test: stores the chosen direction and recalculates the test.
void RadioButton5Click(QObject *)
{
    const TRichtung *richtung = ZeigeTestrichtung();
    if (!richtung)
        return;
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.aktualisiere)
            continue;
        r.testart = richtung->testart;
        Rufe(Dienste().Edit64Change);
    }
}
