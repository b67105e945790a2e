#include "stochastics/graph_tree_controls.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "stochastics/designer_graph.h"
#include "stochastics/graph_distribution_controls.h"

#include "document/document_globals.h"
#include "platform/colors.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/text_table.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "stochastics/urn_dialog.h"
#include "stochastics/urn_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <optional>

namespace {

constexpr TColor kGueltig = 0xC8FFE6;
constexpr TColor kUngueltig = 0xC8E6FF;

template <typename T>
T *Neu(QWidget *eltern, const char *name, QRect platz, const QString &text = {})
{
    auto *w = NeuesElement<T>(eltern, QString::fromLatin1(name), platz, text);
    // Shown explicitly: the panel may be visible already, and a child added then stays hidden.
    w->show();
    return w;
}

int Position(const char *name)
{
    const QSlider *s = GibElement<QSlider>(Graphik, name);
    return s ? s->value() : 0;
}

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

void SetzeGrund(QWidget *w, TColor farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ColorToQColor(farbe));
    w->setPalette(p);
}

int Seite()
{
    return Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : -1;
}

// The tree the sliders lay out: the urn tree on "Urne", the designer tree on "Baum", none
// on the other pages.
TBaumDiagramm *BaumDerSeite()
{
    switch (Seite()) {
    case sBaum:
        return &Baumdiagramm2;
    case sUrne:
        return &Baumdiagramm;
    default:
        return nullptr;
    }
}

// A number in the current decimal format: the other separator is no part of a number.
std::optional<double> LiesKommazahl(QString text)
{
    const QChar sep = DecimalSeparator();
    const QChar fremd = sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    if (text.contains(fremd))
        return std::nullopt;
    text.replace(sep, QLatin1Char('.'));
    bool ok = false;
    const double wert = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

struct TRegler
{
    const char *slider, *knopf;
    int x, von, bis, normal;
};
// Height of the tree, its width, node height, extra node width, each with its reset button.
constexpr TRegler kRegler[] = {
    {"TrackBar11", "Buttonhoch", 0, 1, 21, 14},
    {"TrackBar12", "ButtonQuer", 14, 1, 15, 11},
    {"TrackBar10", "ButtonVergr", 29, 1, 17, 10},
    {"TrackBar4", "ButtonKreis", 44, 0, 10, 0},
};

// The panel: the one the module table created empty (moved into `eltern`), or a new hidden one.
QFrame *Tafel(const char *name, QWidget *eltern, QRect platz)
{
    QFrame *f = GibElementFallsGebaut<QFrame>(Graphik, QLatin1String(name));
    if (!f) {
        f = Neu<QFrame>(eltern, name, platz);
        f->hide();
    } else if (f->parentWidget() != eltern) {
        const bool sichtbar = !f->isHidden();
        f->setParent(eltern);
        f->setVisible(sichtbar);
    }
    f->setGeometry(platz);
    return f;
}

} // namespace

void ErzeugeGrafikBaumregler()
{
    ErzeugeGrafikBaumdesigner();
    ErzeugeGrafikVerteilungsseiten();
    if (!Graphik || GibElementFallsGebaut<QSlider>(Graphik, QStringLiteral("TrackBar11")))
        return;
    // Sliders: in the left tool strip below the example show.
    QWidget *leiste = Graphik->TabLinks ? static_cast<QWidget *>(Graphik->TabLinks) : Graphik;
    QFrame *regler = Tafel("PanelStochSlider", leiste, {0, 424, 58, 146});
    // The glyph sources of the height and width buttons (they change places with the orientation).
    auto *hochBild = Neu<QToolButton>(regler, "Buttonhochglyph", {0, 0, 20, 20});
    hochBild->setIcon(GibGlyphe(QStringLiteral("tree_height")));
    hochBild->hide();
    auto *querBild = Neu<QToolButton>(regler, "Buttonquerglyph", {0, 0, 20, 20});
    querBild->setIcon(GibGlyphe(QStringLiteral("tree_width")));
    querBild->hide();
    for (const TRegler &r : kRegler) {
        auto *knopf = Neu<QToolButton>(regler, r.knopf, {r.x, 0, 14, 14});
        knopf->setIconSize({10, 10});
        auto *s = Neu<QSlider>(regler, r.slider, {r.x, 16, 14, 128});
        s->setOrientation(Qt::Vertical);
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
        s->setRange(r.von, r.bis);
        s->setValue(r.normal);
        s->setProperty("Normal", r.normal);
        QObject::connect(knopf, &QToolButton::clicked, s, [s] { s->setValue(s->property("Normal").toInt()); });
    }
    GibElement<QToolButton>(Graphik, "ButtonVergr")->setIcon(GibGlyphe(QStringLiteral("zoom_in")));
    GibElement<QToolButton>(Graphik, "ButtonKreis")->setIcon(GibGlyphe(QStringLiteral("node_width")));
    GibElement<QToolButton>(Graphik, "ButtonVergr")->setToolTip(Sprachtext(14));
    GibElement<QToolButton>(Graphik, "ButtonKreis")->setToolTip(Sprachtext(14));
    QObject::connect(GibElement<QSlider>(Graphik, "TrackBar10"), &QSlider::valueChanged, regler,
                     [] { TrackBar10Change(GibElement<QSlider>(Graphik, "TrackBar10")); });
    QObject::connect(GibElement<QSlider>(Graphik, "TrackBar4"), &QSlider::valueChanged, regler,
                     [] { TrackBar10Change(GibElement<QSlider>(Graphik, "TrackBar4")); });
    QObject::connect(GibElement<QSlider>(Graphik, "TrackBar11"), &QSlider::valueChanged, regler, [] { TrackBar11Change(); });
    QObject::connect(GibElement<QSlider>(Graphik, "TrackBar12"), &QSlider::valueChanged, regler, [] { TrackBar12Change(); });

    // Orientation, start point, trials and "Start": in the axis panel, where the tree pages
    // leave the place of the scale controls free.
    QWidget *achsen = Graphik->Troupbox1 ? static_cast<QWidget *>(Graphik->Troupbox1) : Graphik;
    QFrame *start = Tafel("PanelStochSlider2", achsen, {110, 14, 176, 46});
    auto *waag = Neu<QRadioButton>(start, "Radiowaagerecht", {0, 0, 92, 20}, Sprachtext(1519));
    auto *senk = Neu<QRadioButton>(start, "Radiosenkrecht", {92, 0, 84, 20}, Sprachtext(1520));
    waag->setChecked(true);
    for (QRadioButton *r : {waag, senk})
        QObject::connect(r, &QRadioButton::clicked, start, [r] { GrafikRadiowaagerechtClick(r); });
    for (const char *name : {"Editlx", "Editox"})
        Neu<QLineEdit>(start, name, {0, 24, 38, 22});
    for (const char *name : {"Editly", "Editoy"})
        Neu<QLineEdit>(start, name, {40, 24, 38, 22});
    for (const char *name : {"Editlx", "Editox", "Editly", "Editoy"}) {
        auto *e = GibElement<QLineEdit>(Graphik, name);
        QObject::connect(e, &QLineEdit::textChanged, start, [e] { StartpunktChange(e); });
    }
    auto *versuche = Neu<QLineEdit>(start, "Edit10", {82, 24, 50, 22});
    QObject::connect(versuche, &QLineEdit::textChanged, start, [] { GrafikEdit10Change(); });
    auto *los = Neu<QToolButton>(start, "SpeedButton129", {134, 24, 42, 22}, Sprachtext(79));
    QObject::connect(los, &QToolButton::clicked, start, [] { SpeedButton129Click(); });

    // "aktueller Pfad" of the designer tree: beside the start point, where "Urne" has its trials.
    QFrame *pfad = Tafel("PanelCheckbox7", start, {82, 24, 94, 22});
    auto *aktuell = Neu<QCheckBox>(pfad, "CheckBox7", {0, 2, 94, 18}, Sprachtext(1659));
    aktuell->setToolTip(Sprachtext(1661) + QLatin1Char('|') + Sprachtext(1660));
    aktuell->setChecked(Baumdiagramm2.aktuellerPfad);
    QObject::connect(aktuell, &QCheckBox::clicked, pfad, [] { GrafikCheckBox7Click(); });

    ZeigeGrafikUrnenstart(Seite() == sUrne);
    ErzeugeUrnendialogknopf();
    // The graph window may come after the urn page's last refresh: show the urn tree now.
    const TBaumDiagramm &b = Baumdiagramm;
    const std::pair<const char *, double> punkte[] = {
        {"Editlx", b.startlinksx}, {"Editly", b.startlinksy}, {"Editox", b.startobenx}, {"Editoy", b.startobeny}};
    for (const auto &[name, wert] : punkte) {
        auto *e = GibElement<QLineEdit>(Graphik, name);
        const QSignalBlocker still(e);
        e->setText(QString::number(wert).replace(QLatin1Char('.'), DecimalSeparator()));
    }
    const QSignalBlocker still(versuche);
    versuche->setText(QString::number(b.Simulationsversuche));
}

void ZeigeGrafikUrnenstart(bool urne)
{
    for (const char *name : {"Edit10", "SpeedButton129"})
        if (auto *w = GibElement<QWidget>(Graphik, name))
            w->setVisible(urne);
}

// The node size slider: resizes the tree's nodes and redraws.
void TrackBar10Change(QObject *Sender)
{
    if (TBaumDiagramm *b = BaumDerSeite()) {
        b->schritty = (22 - Position("TrackBar11")) * 0.125;
        if (Sender && Sender == GibElement<QSlider>(Graphik, "TrackBar10"))
            b->rady = (21 - Position("TrackBar10")) * 0.025;
        b->radx = Position("TrackBar4") * 0.1 + b->rady;
    }
    Neuzeichnen();
}

// The vertical spacing slider: moves the tree's nodes further apart or closer vertically; redraws.
void TrackBar11Change()
{
    if (TBaumDiagramm *b = BaumDerSeite())
        b->schritty = (22 - Position("TrackBar11")) * 0.125;
    Neuzeichnen();
}

// The horizontal spacing slider: moves the tree's stages further apart or closer; redraws.
void TrackBar12Change()
{
    if (TBaumDiagramm *b = BaumDerSeite())
        b->schrittx = (19 - Position("TrackBar12")) * 0.25;
    Neuzeichnen();
}

void StartpunktChange(QLineEdit *edit)
{
    if (!edit || (Form1 && Form1->beispielmode))
        return;
    const QChar sep = DecimalSeparator();
    const QChar fremd = sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString text = edit->text();
    if (const qsizetype i = text.indexOf(fremd); i >= 0) {
        text[i] = sep;
        const QSignalBlocker still(edit);
        edit->setText(text);
        edit->setCursorPosition(int(text.size()));
    }
    const auto wert = LiesKommazahl(text);
    if (!wert) {
        SetzeGrund(edit, kUngueltig);
        return;
    }
    const QString name = edit->objectName();
    TBaumDiagramm &b = Baumdiagramm;
    double *feld = name == QLatin1String("Editlx")   ? &b.startlinksx
                   : name == QLatin1String("Editox") ? &b.startobenx
                   : name == QLatin1String("Editly") ? &b.startlinksy
                                                     : &b.startobeny;
    *feld = *wert;
    SetzeGrund(edit, kGueltig);
    Neuzeichnen();
}

void GrafikRadiowaagerechtClick(QObject *Sender)
{
    auto *waag = GibElement<QRadioButton>(Graphik, "Radiowaagerecht");
    if (!waag || !Form1)
        return;
    const bool waagerecht = waag->isChecked();
    const bool vomKnopf = Sender && Sender->inherits("QRadioButton");
    auto fokus = [] {
        if (auto *s = GibElement<QSlider>(Graphik, "TrackBar12"); s && s->isVisible())
            s->setFocus();
    };
    if (Seite() == sUrne) {
        if (!Form1->AktualBaummwaag) {
            if (TUrnenseite *u = Urnenseite()) {
                (waagerecht ? u->Radiowaagerecht : u->Radiosenkrecht)->setChecked(true);
                RadiowaagerechtClick();
            }
        }
        if (vomKnopf)
            fokus();
        Form1->AktualBaummwaag = false;
        return;
    }
    Baumdiagramm2.waagerecht = waagerecht;
    SetzeBaumrichtung(waagerecht);
    if (vomKnopf)
        fokus();
    Neuzeichnen();
}

// The graph window's number of draws: colours it by validity and copies it to the urn page.
void GrafikEdit10Change()
{
    auto *edit = GibElement<QLineEdit>(Graphik, "Edit10");
    if (!edit)
        return;
    bool ok = false;
    const qint64 wert = edit->text().trimmed().toLongLong(&ok);
    if (!ok || wert < 1 || wert > 1000001) {
        SetzeGrund(edit, kUngueltig);
        return;
    }
    SetzeGrund(edit, kGueltig);
    if (TUrnenseite *u = Urnenseite())
        if (u->Edit13->text() != edit->text())
            u->Edit13->setText(edit->text());
}

// Highlights the current path of the tree or not; the designer's box follows.
void GrafikCheckBox7Click()
{
    auto *aktuell = GibElement<QCheckBox>(Graphik, "CheckBox7");
    if (!aktuell)
        return;
    const bool an = aktuell->isChecked();
    if (QWidget *designer = GibFormular(QStringLiteral("BaumDesigner")))
        if (auto *zwilling = GibElement<QCheckBox>(designer, QStringLiteral("CheckBox7"))) {
            const QSignalBlocker still(zwilling);
            zwilling->setChecked(an);
        }
    Baumdiagramm2.aktuellerPfad = an;
    Neuzeichnen();
}
