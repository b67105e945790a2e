#include "stochastics/graph_distribution_controls.h"

#include "platform/control_lookup.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/distribution_examples.h"
#include "stochastics/designer_graph.h"
#include "stochastics/distribution_pages.h"
#include "platform/control_kit.h"
#include "platform/window_frame.h"
#include "stochastics/settings_dialog.h"
#include "stochastics/test_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

// The help buttons of the graph window's pages with their pages of the online help.
constexpr std::pair<const char *, const char *> kHilfe[] = {
    {"SpeedButton114", "/stoch1.html"}, {"SpeedButton140", "/stoch2.html"}, {"SpeedButton116", "/stoch3.html"},
    {"SpeedButton117", "/stoch4.html"}, {"SpeedButton119", "/stoch5.html"},
};

constexpr int kSeitenbreite = 243;

// One page: its name, the main window's page it follows, the settings buttons (display,
// calculation), the help button, the example buttons with their example, the distribution list
// and the two check boxes (none on "Test", which has the test side instead).
struct TGrafikseite
{
    const char *Name;
    int Seite;
    const char *Darstellung, *Berechnung, *Hilfe;
    struct TBeispiel
    {
        const char *Knopf, *Beispiel;
    } Beispiele[3];
    const char *Liste, *Kumuliert, *Standardisiert;
};

constexpr TGrafikseite kSeiten[] = {
    {"TabSheet10", sNorm, "SpeedButton115", "SpeedButton124", "SpeedButton116",
     {{"Button4", "Button4Click"}, {"Button5", "Button5Click"}, {"Button6", "Button6Click"}},
     "ComboBox17", "CheckBox29", "CheckBox28"},
    {"TabSheet7", sBin, "SpeedButton118", "SpeedButton123", "SpeedButton117",
     {{"Button1a", "Button1Click"}, {"Button2", "Button2Click"}, {"Button3", "Button3Click"}},
     "ComboBox16", "CheckBox9", "CheckBox10"},
    {"TabSheet8", sTest, "SpeedButton120", "SpeedButton125", "SpeedButton119",
     {{"Button7", "Button7Click"}, {"Button9", "Button9Click"}, {"Button8", "Button8Click"}},
     "ComboBox11", nullptr, nullptr},
};

// The example buttons' captions (the label list renews them with the language).
QString Beispieltext(const char *knopf)
{
    const QString sep = DecimalSeparator();
    const std::pair<const char *, QString> texte[] = {
        {"Button4", QStringLiteral("µ=6 σ≈1") + sep + QLatin1Char('5')},
        {"Button5", QStringLiteral("µ=20 σ≈3") + sep + QLatin1Char('5')},
        {"Button6", QStringLiteral("µ=33 σ≈4") + sep + QLatin1Char('7')},
        {"Button1a", QStringLiteral("n=10 p=0") + sep + QLatin1Char('6')},
        {"Button2", QStringLiteral("n=50 p=0") + sep + QLatin1Char('4')},
        {"Button3", QStringLiteral("n=100 p=1/3")},
        {"Button7", Sprachtext(1751)},
        {"Button9", Sprachtext(1751)},
        {"Button8", Sprachtext(1752)},
    };
    for (const auto &[name, text] : texte)
        if (qstrcmp(name, knopf) == 0)
            return text;
    return {};
}

// A graph-window page is shown exactly while the main window's page of the same index is (and
// a caption while its edit is).
class TSeitenfolge : public QObject
{
public:
    TSeitenfolge(QWidget *grafikseite, QWidget *hauptseite) : QObject(grafikseite), m_seite(grafikseite)
    {
        hauptseite->installEventFilter(this);
        grafikseite->setVisible(!hauptseite->isHidden());
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (m_seite && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
            m_seite->setVisible(e->type() == QEvent::ShowToParent);
        return false;
    }

private:
    QPointer<QWidget> m_seite;
};

QWidget *Hauptseite(int seite)
{
    TVerteilungsseiten *s = Form1 ? Verteilungsseiten() : nullptr;
    if (!s)
        return nullptr;
    switch (seite) {
    case sNorm:
        return s->SeiteNorm;
    case sBin:
        return s->SeiteBin;
    default:
        return Testseite();
    }
}

// The distribution inputs of a page in its first row: (label, edit, handler) in order.
struct TGrafikeingabe
{
    const char *Text;
    const char *Edit;
    void (*Handler)(QObject *);
};

void BaueEingaben(QWidget *inhalt, std::initializer_list<TGrafikeingabe> eingaben)
{
    // The labels take their text's width, the edits share the rest.
    const int breite = inhalt->width() - 4;
    int texte = 0;
    for (const TGrafikeingabe &e : eingaben)
        texte += inhalt->fontMetrics().horizontalAdvance(QString::fromUtf8(e.Text)) + 4;
    const int feld = (breite - texte) / int(eingaben.size()) - 2;
    int x = 2;
    for (const TGrafikeingabe &e : eingaben) {
        const QString text = QString::fromUtf8(e.Text);
        auto *l = new QLabel(text, inhalt);
        const int w = inhalt->fontMetrics().horizontalAdvance(text) + 4;
        l->setGeometry(x, 1, w, 18);
        x += w;
        auto *edit = NeuesElement<QLineEdit>(inhalt, e.Edit, {x, 0, feld, 20});
        // The caption goes with its edit (µ and σ hide in the standard normal mode).
        new TSeitenfolge(l, edit);
        auto *handler = e.Handler;
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, handler] { handler(edit); });
        x += feld + 2;
    }
}

void BaueSeite(QWidget *rahmen, const TGrafikseite &t)
{
    // Laid out for the frame's designed width: the frame only grows (with the maximised window).
    auto *seite = NeuesElement<QWidget>(rahmen, t.Name, {0, 24, kSeitenbreite, rahmen->height() - 24});
    // Four rows: the inputs, the settings and help, the examples, the list and the options. The
    // page and its frame grow to show them all (FolgeRahmenbreite).
    QWidget *inhalt = RollbarerSeiteninhalt(seite, 4);
    const int breite = inhalt->width();
    const int w = (breite - 8) / 3;
    auto platz = [w](int i) { return QRect(2 + (i % 3) * (w + 2), 1 + (i / 3) * 19, w, 18); };
    switch (t.Seite) {
    case sNorm:
        BaueEingaben(inhalt, {{"µ =", "Edit51", Edit51Change}, {"σ =", "Edit52", Edit52Change}});
        break;
    case sBin:
        BaueEingaben(inhalt, {{"n =", "Edit21", Edit21Change}, {"p =", "Edit20", Edit20Change}});
        break;
    default:
        BaueEingaben(inhalt, {{"n =", "Edit39", Edit21Change}, {"p₀ =", "Edit74", Edit20Change},
                              {"α =", "Edit64", Edit64Change}});
        break;
    }
    // The second row: the settings buttons and help; on "Test" narrower, beside p1 of the
    // alternative.
    const bool test = t.Seite == sTest;
    const int k = test ? 62 : w;
    const int y = 20;
    auto erste = [&](int i) { return i < 2 ? QRect(2 + i * (k + 2), y, k, 18) : QRect(2 + 2 * (k + 2), y, test ? 40 : w, 18); };
    auto *darstellung = NeuesElement<QToolButton>(inhalt, t.Darstellung, erste(0), Sprachtext(1684));
    darstellung->setToolTip(Sprachtext(1684) + QLatin1Char('|') + Sprachtext(1683));
    QObject::connect(darstellung, &QToolButton::clicked, seite, [] { GrafikStochdlgKnopf(0); });
    auto *berechnung = NeuesElement<QToolButton>(inhalt, t.Berechnung, erste(1), Sprachtext(1685));
    berechnung->setToolTip(Sprachtext(1685) + QLatin1Char('|') + Sprachtext(1683));
    QObject::connect(berechnung, &QToolButton::clicked, seite, [] { GrafikStochdlgKnopf(1); });
    auto *hilfe = NeuesElement<QToolButton>(inhalt, t.Hilfe, erste(2), Sprachtext(60));
    QObject::connect(hilfe, &QToolButton::clicked, hilfe, [hilfe] { GrafikHilfeKnopfClick(hilfe); });
    if (test) {
        const int x = erste(2).right() + 4;
        auto *text = new QLabel(QStringLiteral("p₁ ="), inhalt);
        text->setGeometry(x, y, 26, 18);
        auto *p1 = NeuesElement<QLineEdit>(inhalt, "Edit81", {x + 26, y, breite - x - 28, 19});
        QObject::connect(p1, &QLineEdit::textChanged, p1, [p1] {
            // The main handler writes this copy itself while it computes.
            if (Form1 && !Form1->schreibp1)
                Edit81Change(p1);
        });
    }
    int i = 6;
    for (const auto &[knopf, beispiel] : t.Beispiele) {
        auto *b = NeuesElement<QToolButton>(inhalt, knopf, platz(i++), Beispieltext(knopf));
        b->setToolTip(b->text());
        const QString name = QLatin1String(beispiel);
        QObject::connect(b, &QToolButton::clicked, b, [name, b] { LadeVerteilungsbeispiel(name, b); });
    }

    // The last row, left to right: the distribution list, on "Norm." the two examples of the
    // density and the distribution function, then "kumuliert" and "standardisiert" or the test
    // side.
    const QRect zeile = platz(9);
    int x = zeile.left();
    auto naechster = [&](int breite) {
        const QRect r(x, zeile.top(), breite, zeile.height());
        x += breite + 2;
        return r;
    };
    auto *liste = NeuesElement<QComboBox>(inhalt, t.Liste, naechster(40));
    liste->addItems({QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")});
    liste->setToolTip(Sprachtext(1678) + QLatin1Char('|') + Sprachtext(1679));
    QObject::connect(liste, &QComboBox::activated, liste, [liste] { ComboBox16Change(liste); });
    if (t.Seite == sNorm)
        for (const auto &[knopf, text, beispiel] : {std::tuple{"SpeedButton121", u"φ(x)", "x1Click"},
                                                    std::tuple{"SpeedButton122", u"Φ(x)", "x2Click"}}) {
            auto *b = NeuesElement<QToolButton>(inhalt, knopf, naechster(30), QString::fromUtf16(text));
            const QString name = QLatin1String(beispiel);
            QObject::connect(b, &QToolButton::clicked, b, [name, b] { LadeVerteilungsbeispiel(name, b); });
        }
    const int rechts = breite - 2;
    if (t.Kumuliert) {
        const int breite = (rechts - x) / 2 - 2;
        auto *kumuliert = NeuesElement<QCheckBox>(inhalt, t.Kumuliert, naechster(breite), Sprachtext(1681));
        QObject::connect(kumuliert, &QCheckBox::clicked, kumuliert, [kumuliert] { CheckBox9Click(kumuliert); });
        auto *normiert = NeuesElement<QCheckBox>(inhalt, t.Standardisiert, naechster(rechts - x), Sprachtext(1682));
        QObject::connect(normiert, &QCheckBox::clicked, normiert, [normiert] { CheckBox10Click(normiert); });
        for (QCheckBox *c : {kumuliert, normiert})
            c->setToolTip(c->text());
        return;
    }
    // The test side: the main window's radio button of the same name is checked (its handler
    // runs there).
    const int knopfbreite = (rechts - x) / 3 - 2;
    for (int k = 0; k < 3; ++k) {
        const char *name = k == 0 ? "RadioButton4" : k == 1 ? "RadioButton5" : "RadioButton6";
        auto *r = NeuesElement<QRadioButton>(inhalt, name, naechster(knopfbreite), Sprachtext(1723 + k));
        r->setToolTip(r->text());
        const QString n = QLatin1String(name);
        QObject::connect(r, &QRadioButton::clicked, r, [n] {
            if (QWidget *test = Testseite())
                if (auto *haupt = GibElement<QRadioButton>(test, n); haupt && !haupt->isChecked())
                    haupt->click();
        });
    }
}

QRect VerfuegbarerBereich(const QPoint &punkt)
{
    QScreen *s = QGuiApplication::screenAt(punkt);
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

} // namespace

void ErzeugeGrafikVerteilungsseiten()
{
    if (!Graphik || !Graphik->PageControlStochGra || !Form1)
        return;
    QWidget *rahmen = Graphik->PageControlStochGra;
    for (const TGrafikseite &t : kSeiten) {
        if (GibElementFallsGebaut<QWidget>(rahmen, QLatin1String(t.Name), Qt::FindDirectChildrenOnly))
            continue;
        BaueSeite(rahmen, t);
        auto *seite = GibElement<QWidget>(rahmen, QLatin1String(t.Name), Qt::FindDirectChildrenOnly);
        FolgeRahmenbreite(seite);
        if (QWidget *haupt = Hauptseite(t.Seite))
            new TSeitenfolge(seite, haupt);
        else
            seite->hide();
    }
}

QPoint DialogplatzUnter(const QRect &bezug, const QSize &groesse, const QRect &bereich)
{
    QPoint p(bezug.left() + bezug.width() - groesse.width() - 2, bezug.top() + bezug.height());
    if (bereich.isValid()) {
        p.setX(std::max(bereich.left(), std::min(p.x(), bereich.right() + 1 - groesse.width())));
        p.setY(std::max(bereich.top(), std::min(p.y(), bereich.bottom() + 1 - groesse.height())));
    }
    return p;
}

void PlatziereUnterStochreitern(QWidget *dialog, bool unterFarbfenster)
{
    if (!Graphik || !Graphik->PageControlStochGra)
        return;
    // The rule reads the tabs anew at each call, so the dialog follows them when they move or
    // grow (a scale switch).
    PlatziereRahmen(
        dialog,
        [dialog, reiter = QPointer<QWidget>(Graphik->PageControlStochGra), unterFarbfenster](const QSize &rahmen) {
            if (!reiter)
                return GibRahmenrechteck(dialog).topLeft();
            QRect bezug(reiter->mapToGlobal(QPoint(0, 0)), reiter->size());
            if (unterFarbfenster) {
                // The 3D colour window may lie just there: the dialog goes below it.
                QWidget *farbe = GibFormular(QStringLiteral("FarbRot"));
                const int oben = UnterFarbfenster(bezug.bottom() + 1,
                                                  farbe && farbe->isVisible() ? GibRahmenrechteck(farbe) : QRect());
                bezug.setBottom(oben - 1);
            }
            return DialogplatzUnter(bezug, rahmen, VerfuegbarerBereich(bezug.bottomRight()));
        },
        TRegelart::folgt);
}

void GrafikStochdlgKnopf(int seite)
{
    TStochdlg *d = Stochdlg();
    if (!d)
        return;
    if (d->isVisible() && d->PageControl1->currentIndex() == seite) {
        d->hide();
        return;
    }
    PlatziereUnterStochreitern(d, true);
    d->Zeige(seite);
    if (auto *p = GibElement<QWidget>(d, QStringLiteral("Panel1")))
        p->setVisible(Form1 && Form1->PageControlStochU1 && Form1->PageControlStochU1->currentIndex() == sTest);
}

int UnterFarbfenster(int unten, const QRect &farbfenster)
{
    if (farbfenster.isValid() && std::abs(farbfenster.top() - unten) < 10)
        return unten + farbfenster.height() + 10;
    return unten;
}

QString GrafikHilfeAdresse(const QString &name)
{
    for (const auto &[knopf, seite] : kHilfe)
        if (name == QLatin1String(knopf))
            return Sprachtext(521) + QLatin1String(seite);
    return {};
}

void GrafikHilfeKnopfClick(QObject *Sender)
{
    auto *b = qobject_cast<QToolButton *>(Sender);
    const QString adresse = b ? GrafikHilfeAdresse(b->objectName()) : QString();
    if (adresse.isEmpty())
        return;
    b->setToolTip(adresse);
    OeffneSpeedButtonHinweis(b);
    b->setToolTip(QString());
}
