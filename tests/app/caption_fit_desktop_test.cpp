// Captions after switches of language and scale: the whole caption shown, line by line, inside
// its control and its parent, in the font of its neighbours. One program start walks the rows.
#include "switch_walk_desktop_fixture.h"

#include "functions/function_rows.h"
#include "platform/text_fit.h"
#include "stochastics/designer_twin.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace {

// The layouts a caption shows in.
enum TLage { kAngedockt = 1, kVollbild = 2, kBeide = 3 };

// A caption the table checks: where it is (the window, the control's name, the module and the
// layouts that show it, what else brings it into view) and the neighbour whose font it shares.
struct TBeschriftung
{
    const char *fenster; // "Form1", "Graphik" or the name of another window of the program
    const char *name;
    const char *nachbar; // a control in the same row; null: the first captioned sibling
    int modul;
    int lagen;
    std::function<void()> zeige;
};

QWidget *Fenster(const char *name)
{
    if (QLatin1String(name) == QLatin1String("Form1"))
        return Form1;
    if (QLatin1String(name) == QLatin1String("Graphik"))
        return Graphik;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// The shown control of that name (the main window and the full-screen strip may both hold one).
QWidget *GezeigtesElement(const char *fenster, const char *name)
{
    for (QWidget *w : Fenster(fenster)->findChildren<QWidget *>(QLatin1String(name)))
        if (w->isVisible())
            return w;
    return nullptr;
}

QWidget *Nachbar(QWidget *w, const char *name)
{
    // A control of the same parent, or a shown one beside its group in the same window.
    if (name) {
        if (auto *n = w->parentWidget()->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            return n;
        for (QWidget *n : w->window()->findChildren<QWidget *>(QLatin1String(name)))
            if (n->isVisible())
                return n;
        return nullptr;
    }
    for (QWidget *n : w->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (n != w && n->isVisible() && n->metaObject() == w->metaObject() && GibBeschriftungsbreite(n) > 0)
            return n;
    return nullptr;
}

// What is wrong with the caption of `w`: cut by its own width or its parent's edge, or in
// another font than its neighbour's.
QStringList Befund(QWidget *w, QWidget *nachbar)
{
    QStringList fehler;
    // A tab bar (or a page control's): every tab that reads something whole and inside the bar.
    const QTabBar *reiter = qobject_cast<const QTabBar *>(w);
    if (const auto *seiten = qobject_cast<const QTabWidget *>(w))
        reiter = seiten->tabBar();
    if (reiter)
        for (int i = 0; i < reiter->count(); ++i) {
            const QString text = reiter->tabText(i);
            const QRect platz = reiter->tabRect(i);
            if (!reiter->isTabVisible(i) || text.trimmed().isEmpty())
                continue;
            if (reiter->fontMetrics().horizontalAdvance(text) > platz.width() || platz.right() >= reiter->width()
                || reiter->mapTo(w->parentWidget(), platz.topRight()).x() >= w->parentWidget()->width())
                fehler << QStringLiteral("%1's tab \"%2\" is cut").arg(w->objectName(), text);
        }
    const int noetig = GibBeschriftungsbreite(w);
    const QString name = w->objectName();
    if (noetig > w->width())
        fehler << QStringLiteral("%1 needs %2 px for its caption, has %3").arg(name).arg(noetig).arg(w->width());
    // A control that shows no caption (an edit) is cut where it reaches past its parent.
    const int sichtbar = noetig > 0 ? std::min(noetig, w->width()) : w->width();
    if (w->x() + sichtbar > w->parentWidget()->width())
        fehler << QStringLiteral("%1 is cut at its parent's edge (%2 + %3 > %4)")
                      .arg(name)
                      .arg(w->x())
                      .arg(sichtbar)
                      .arg(w->parentWidget()->width());
    // A label's caption ends at least a blank's width before a label that follows in its row:
    // closer, the two read as one word ("m fromto").
    if (qobject_cast<const QLabel *>(w) && noetig > 0)
        for (QWidget *n : w->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const int ende = w->x() + std::min(noetig, w->width());
            if (n == w || n->isHidden() || !qobject_cast<const QLabel *>(n) || GibBeschriftungsbreite(n) <= 0
                || n->x() <= w->x() || n->y() >= w->y() + w->height() || w->y() >= n->y() + n->height())
                continue;
            // Where the next label's text starts: after its frame, margin and indent.
            const auto *folgt = static_cast<const QLabel *>(n);
            const int anfang = n->x() + folgt->frameWidth() + folgt->margin() + std::max(folgt->indent(), 0);
            if (anfang - ende < w->fontMetrics().horizontalAdvance(QLatin1Char(' ')))
                fehler << QStringLiteral("%1 ends at %2, the text of %3 starts at %4: no blank between them")
                              .arg(name)
                              .arg(ende)
                              .arg(n->objectName())
                              .arg(anfang);
        }
    if (!nachbar) {
        if (!reiter)
            fehler << QStringLiteral("%1 has no neighbour").arg(name);
    }
    else if (std::abs(w->font().pointSizeF() - nachbar->font().pointSizeF()) > 0.01)
        fehler << QStringLiteral("%1 in %2 pt (%3 px wide), its neighbour %4 in %5 pt")
                      .arg(name)
                      .arg(w->font().pointSizeF())
                      .arg(w->width())
                      .arg(nachbar->objectName())
                      .arg(nachbar->font().pointSizeF());
    return fehler;
}

class Beschriftungstabelle : public Schalterweg
{
};

// The captions that a switch of language or scale used to cut or set smaller than their row:
// every row x {German, English} x {125 %, 100 %}, docked and in "Vollbild" where the control shows
// there too.
TEST_F(Beschriftungstabelle, EveryCaptionIsWholeInItsNeighboursFont)
{
    const auto achsenseite = [] {
        if (auto *leiste = Graphik->Troupbox1->findChild<QTabBar *>(QStringLiteral("Troupbox1Seiten")))
            leiste->setCurrentIndex(1);
    };
    // A family of the "Formel" kind with two parameters, the second one chosen.
    const auto formel = [] {
        Form1->TabControl3->setCurrentIndex(arFormel);
        if (Form1->Edit1->text() != QLatin1String("f(x,a,b) = a*sin(b*x)"))
            Form1->Edit1->setText(QStringLiteral("f(x,a,b) = a*sin(b*x)"));
        Form1->TabSetVChange(1);
    };
    // A family of functions with the parameter m.
    const auto schar = [] {
        Form1->TabControl3->setCurrentIndex(0);
        if (Form1->Edit1->text() != QLatin1String("f(x,m) = m*x^2"))
            Form1->Edit1->setText(QStringLiteral("f(x,m) = m*x^2"));
    };
    // The tree designer, opened by the graph window's button.
    const auto designer = [] {
        if (!BaumDesigner || !BaumDesigner->isVisible())
            GrafikSpeedButton113Click();
        EXPECT_TRUE(WarteBis([] { return BaumDesigner && Gezeigt(BaumDesigner); }, kAntwortMs)) << "tree designer";
    };
    // The data module's examples page, and its first page again afterwards.
    const auto beispielseite = [] {
        if (Form1->PageControl2->count() > 3) {
            Form1->PageControl2->setTabVisible(3, true);
            Form1->PageControl2->setCurrentIndex(3);
        }
    };
    const auto ersteSeite = [] { Form1->PageControl2->setCurrentIndex(0); };
    const std::vector<TBeschriftung> zeilen = {
        // "Polygons" / "Linestrings": two lines in the edit group and the graph window's object bar.
        {"Form1", "VieleckeButton", nullptr, mGeometrie, kAngedockt, {}},
        {"Graphik", "VieleckeButton", nullptr, mGeometrie, kVollbild, {}},
        // "Zahlen" / "Numbers" of the axis page, beside the axis's own check box.
        {"Graphik", "Stopxcheck", "sichtx", mFunktionen, kBeide, achsenseite},
        // "Beschriftung" in the row under " Einblenden " of the normal distribution.
        // (It shows once the distributions allow captions; the row shows it as they do.)
        {"Form1", "SpeedButton199", "SpeedButton203", mStochastik, kAngedockt, [] {
             Form1->PageControlStochU1->setCurrentIndex(2);
             if (auto *k = Form1->findChild<QWidget *>(QStringLiteral("SpeedButton199")))
                 k->show();
         }},
        // "Attraktoren" / "Attractors", the last tab of the space module's page control, and of
        // the kinds' pages in the full-screen strip.
        {"Form1", "PageControl1", nullptr, mRaummodul, kAngedockt, {}},
        {"Graphik", "PageControl1_2Seiten", nullptr, mRaummodul, kVollbild, {}},
        // "c.y" of the Julia constant in the full-screen fractal panel.
        {"Graphik", "Edit17", "Edit16", mFraktale, kVollbild, [] {
             // The fractal type "Julia": the second tab of the fractal panel.
             if (auto *typen = Form1->findChild<QTabBar *>(QStringLiteral("TabControl1")))
                 typen->setCurrentIndex(1);
             Laufe();
         }},
        // "Import Daten" / "Import Data" beside "Export Daten".
        {"Form1", "GroupBox89", "GroupBox90", mDaten, kAngedockt, ersteSeite},
        // "Export CSV" and "Vorlage erstellen" in the font of "Import CSV" beside them.
        {"Form1", "ExportBtn", "ImportBtn", mDaten, kAngedockt, ersteSeite},
        {"Form1", "SpeedButton125", "ImportBtn", mDaten, kAngedockt, ersteSeite},
        // The family's parameter tabs "a = 1", "b = 2,5" beside "b =".
        {"Form1", "TabSetV", "Label303", mFunktionen, kAngedockt, formel},
        // The range captions of a family: "m von" / "m from" before "bis" / "to", in both windows.
        {"Form1", "Label5", "Label7", mFunktionen, kAngedockt, schar},
        {"Form1", "Label7", "Label5", mFunktionen, kAngedockt, schar},
        {"Graphik", "Label6", "Label8", mFunktionen, kVollbild, schar},
        // The tree designer's "Vorgänger" / "Predecessor" and "Sonderfall:" / "Special case:".
        {"BaumDesigner", "Label150", "SpeedButton141", mStochastik, kBeide, designer},
        {"BaumDesigner", "Label151", "SpeedButton143", mStochastik, kBeide, designer},
        {"BaumDesigner", "Label1", "CheckBox1", mStochastik, kBeide, designer},
        // "1. Dateneingabe" beside "2. Regression" on the full-screen data page.
        {"Graphik", "SplineBButt1", "SplineBButt3", mDaten, kVollbild, {}},
        // The examples of physics, chemistry and biology in the font of "Beispiele Log-Plots" below
        // their group (the group's title, fitted into a smaller font, took its buttons along).
        {"Form1", "BFreierFall", "SpeedButton284", mDaten, kAngedockt, beispielseite},
        {"Form1", "Button11", "SpeedButton284", mDaten, kAngedockt, beispielseite},
        {"Form1", "Button12", "SpeedButton284", mDaten, kAngedockt, beispielseite},
        {"Form1", "Button15", "SpeedButton284", mDaten, kAngedockt, beispielseite},
        {"Form1", "Button13", "SpeedButton284", mDaten, kAngedockt, beispielseite},
        {"Form1", "Button17", "SpeedButton284", mDaten, kAngedockt, beispielseite},
        {"Form1", "Button18", "SpeedButton284", mDaten, kAngedockt, beispielseite},
        {"Form1", "Button19", "SpeedButton284", mDaten, kAngedockt, beispielseite},
    };
    QStringList fehler;
    Durchlaufe([&](bool gross, bool englisch, bool vollbild) {
        for (const TBeschriftung &z : zeilen) {
            if (!(z.lagen & (vollbild ? kVollbild : kAngedockt)))
                continue;
            ZeigeModul(z.modul, vollbild);
            if (z.zeige)
                z.zeige();
            Laufe();
            const QString zeile = QStringLiteral("%1 %2, ").arg(QLatin1String(z.fenster), QLatin1String(z.name))
                                  + Zustand(gross, englisch, vollbild);
            if (!Fenster(z.fenster)) {
                fehler << zeile + QStringLiteral(": no such window");
                continue;
            }
            QWidget *w = GezeigtesElement(z.fenster, z.name);
            if (!w) {
                // Which of its parents hides it.
                QStringList kette;
                for (QWidget *p = Fenster(z.fenster)->findChild<QWidget *>(QLatin1String(z.name)); p; p = p->parentWidget())
                    if (p->isHidden())
                        kette << p->objectName();
                fehler << zeile + QStringLiteral(": not shown (hidden: %1)").arg(kette.join(QStringLiteral(", ")));
                continue;
            }
            for (const QString &f : Befund(w, Nachbar(w, z.nachbar)))
                fehler << zeile + QStringLiteral(": ") + f;
        }
    });
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The Lyapunov example buttons of the main window's fractal panel, with the "c" buttons beside
// them, from the group that holds both.
std::vector<QWidget *> Ljapunowknoepfe()
{
    std::vector<QWidget *> knoepfe;
    for (QWidget *erster : Form1->findChildren<QWidget *>(QStringLiteral("Bsp1Button"))) {
        QWidget *gruppe = erster->parentWidget();
        if (!erster->isVisible() || !gruppe->findChild<QWidget *>(QStringLiteral("c1"), Qt::FindDirectChildrenOnly))
            continue;
        for (const char *name : {"Bsp1Button", "Bsp2Button", "Bsp3Button", "Bsp4Button", "c1", "c2", "c3", "c4"})
            knoepfe.push_back(gruppe->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly));
        break;
    }
    return knoepfe;
}

// After a language and a scale round trip (German 125 % -> English -> 100 % -> German -> 125 %)
// the Lyapunov examples stand where they stood, their captions with them: each example button
// ends a pixel before its "c" button, at either scale.
TEST_F(Beschriftungstabelle, TheLyapunovExamplesStandWhereTheyStoodAfterARoundTrip)
{
    SetzeArbeitsflaeche(kSchirm);
    Einstellungen = TEinstellungen();
    Einstellungen.GrafikGross = 1;
    SpeichereEinstellung();
    StarteAufFlaeche(kSchirm);
    ZeigeModul(mFraktale, false);
    // The Lyapunov diagram: the third tab of the fractal panel.
    if (auto *typen = Form1->findChild<QTabBar *>(QStringLiteral("TabControl1")))
        typen->setCurrentIndex(2);
    Laufe();
    const auto plaetze = [](const char *wo) {
        std::vector<QRect> r;
        const std::vector<QWidget *> knoepfe = Ljapunowknoepfe();
        EXPECT_EQ(knoepfe.size(), 8u) << wo;
        for (std::size_t k = 0; k < knoepfe.size(); ++k) {
            r.push_back(knoepfe[k]->geometry());
            if (k < 4 && knoepfe[k + 4]->isVisible())
                EXPECT_EQ(knoepfe[k]->geometry().right() + 2, knoepfe[k + 4]->x()) << wo << ", example " << k + 1;
        }
        return r;
    };
    const std::vector<QRect> vorher = plaetze("at the start");
    const auto skala = [](bool gross) {
        Form1->GroesserButton->click();
        ASSERT_TRUE(WarteBis([&] { return Graphik->gross == gross && Steht(false); }, kAntwortMs));
        Laufe();
    };
    Form1->english1Click(Form1);
    skala(false);
    plaetze("at 100 %");
    Form1->deutsch1Click(Form1);
    skala(true);
    const std::vector<QRect> nachher = plaetze("after the round trip");
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t k = 0; k < vorher.size(); ++k)
        EXPECT_EQ(nachher[k], vorher[k]) << Ljapunowknoepfe()[k]->objectName().toStdString();
}

} // namespace
