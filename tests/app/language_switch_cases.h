// The cases of the language switch's pictures: each module entered fresh with a typical example
// loaded, the differences the switch may make by rule and the faults still open.
#pragma once

#include "program_snapshot.h"

#include "data/data_grid.h"
#include "document/document_bounds.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/lyapunov_examples.h"
#include "functions/example_library.h"
#include "functions/function_rows.h"
#include "platform/core/numbers.h"
#include "shell/control_texts.h"
#include "shell/settings_record.h"
#include "space/space_input_panel.h"
#include "stochastics/distribution_examples.h"
#include "stochastics/page_switch.h"
#include "support/mouse_clicks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

namespace {

// A module entered fresh and brought into the state a user typically has there; `bereite`
// checks that the state shows what the case is about. `startregeln`: what the switch leaves
// different from a start in the other language with the same example, by rule.
struct TModulfall
{
    int modul;
    const char *name;
    std::function<void()> bereite;
    std::vector<TErlaubt> startregeln = {};
};

// The texts an example wrote into the document (the drawing's captions, the axis titles, the
// terms it computed) are the user's from then on: the switch rewrites the data points' numbers
// and relabels the controls, but translates no content. The term reader reads either
// separator, so a term keeps its meaning.
const QString kInhalt = QStringLiteral("the example's captions, titles and terms are the document's content");

QWidget *Element(QWidget *fenster, const char *name)
{
    return fenster ? fenster->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

const std::vector<TModulfall> &Modulfaelle()
{
    static const std::vector<TModulfall> faelle = {
        // The formula kind with a parameter at a negative decimal: its tab reads "a = -0,2".
        {mFunktionen, "Funktionen", [] {
             Form1->TabControl3->setCurrentIndex(arFormel);
             Form1->Edit1->setText(QStringLiteral("f(x,a) = a*x^2"));
             TFunktion &z = *AktuelleFunktion;
             z.SetzeVvon(-5, 1);
             z.SetzeVbis(5, 1);
             z.SetzeVstep(0.1, 1);
             z.SetzeVakut(1, 1);
             Form1->TabSetVChange(0);
             Form1->TrackBar6->setValue(48); // -5 + 48 * 0.1
             ASSERT_TRUE(Form1->TabSetV->tabText(0).contains(QStringLiteral("-0") + DecimalSeparator() + QLatin1Char('2')))
                 << Form1->TabSetV->tabText(0).toStdString();
         }},
        // The attractors' page with its twelve examples' short names.
        {mRaummodul, "Raummodul", [] {
             ASSERT_TRUE(Raumeingabe());
             Raumeingabe()->PageControl1->setCurrentIndex(3);
             ASSERT_EQ(GibSichtbarenText(Element(Form1, "SpeedButton32")), Sprachtext(1292));
         }},
        // "n=10 p=0,6" on "Bin.": µ = 6 and σ = 1,54919 in labels.
        {mStochastik, "Stochastik", [] {
             ASSERT_TRUE(LadeVerteilungsbeispiel(QStringLiteral("Button1Click"), nullptr));
             auto *sigma = qobject_cast<QLabel *>(Element(Form1->PanelStoch, "Label168"));
             ASSERT_TRUE(sigma && sigma->isVisibleTo(Form1));
             ASSERT_TRUE(sigma->text().contains(DecimalSeparator())) << sigma->text().toStdString();
         },
         // "Binomialverteilung" and "n=10 p=0,6" in the drawing, the curve term.
         {{QStringLiteral("<picture>"), QStringLiteral("pixels"), kInhalt},
          {QStringLiteral("<document>"), QStringLiteral("bytes"), kInhalt}}},
        // Kepler's planets: decimals in the data grid.
        {mDaten, "Daten", [] {
             ASSERT_TRUE(LadeBeispiel(QStringLiteral("Logxy7Click")));
             ASSERT_EQ(Form1->StringGrid1->Zelle(3, 1), QStringLiteral("149") + DecimalSeparator() + QLatin1Char('6'));
         },
         // The axis titles in their edits and in the drawing, the regression's term in the
         // status bar.
         {{QStringLiteral("Graphik/Troupbox1/Edit[12]"), QStringLiteral("text"), kInhalt},
          {QStringLiteral("Graphik/StatusBar1"), QStringLiteral("text"), kInhalt},
          {QStringLiteral("<picture>"), QStringLiteral("pixels"), kInhalt},
          {QStringLiteral("<document>"), QStringLiteral("bytes"), kInhalt}}},
        {mGeometrie, "Geometrie", [] {}},
        {m3DGeometrie, "3D Geometrie", [] {}},
        // "Ziduvu 138" on the Lyapunov tab: a view turned to the right, whose scale is always
        // equal ("Maßstab angleichen" checked and disabled in place of "Maßstab"). Its picture
        // is drawn at each start of the case: the smallest of those views (9 x 9 cm, twelve
        // letters), with the fewest passes the edits take typed in (each pass runs the twelve
        // letters at every pixel).
        {mFraktale, "Fraktale", [] {
             if (auto *sofort = Element(Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3")), "CheckBox3"))
                 qobject_cast<QCheckBox *>(sofort)->setChecked(false); // only the previews are drawn
             auto *typen = Fraktalelement<QTabBar>("TabControl1");
             ASSERT_TRUE(typen);
             typen->setCurrentIndex(2);
             TabControl1Change();
             LadeLjapunowbeispiel(*GibLjapunowbeispiel(32));
             ASSERT_EQ(Funktionsspeicher[48].id, 1);
             for (const auto &[name, laeufe] : {std::pair{"Edit9", kKleinsteVorlaeufe}, {"Edit8", kKleinsteSummenlaeufe}}) {
                 auto *edit = Fraktalelement<QLineEdit>(name);
                 ASSERT_TRUE(edit && edit->isVisibleTo(Form1)) << name;
                 edit->setText(QString::number(laeufe));
             }
             ASSERT_EQ(Funktionsspeicher[43].astep, kKleinsteVorlaeufe);
             ASSERT_EQ(Funktionsspeicher[43].bstep, kKleinsteSummenlaeufe);
         }},
        // The mouse mode "Julia Konstante" on the Mandelbrot set: the groups of the Julia
        // constant in place of the colour options, the preview of the Julia set under its
        // caption.
        {mFraktale, "Fraktale, Julia constant mode", [] {
             if (auto *sofort = Element(Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3")), "CheckBox3"))
                 qobject_cast<QCheckBox *>(sofort)->setChecked(false);
             auto *typen = Fraktalelement<QTabBar>("TabControl1");
             ASSERT_TRUE(typen);
             typen->setCurrentIndex(0);
             TabControl1Change();
             auto *julia = qobject_cast<QAbstractButton *>(Element(Graphik, "SpeedButton26"));
             ASSERT_TRUE(julia && julia->isVisible());
             julia->click();
             ASSERT_TRUE(Fraktalelement<QWidget>("GroupBox6")->isVisible());
             ASSERT_FALSE(Fraktalelement<QWidget>("TabControl2")->isVisible());
             auto *vorschau = Fraktalelement<QGroupBox>("GroupBox7");
             ASSERT_TRUE(vorschau && vorschau->title().contains(Sprachtext(869)));
         }},
        // The surface chart of "Plot" with its side panel, whose captions change with the
        // language: nothing of the plane drawing shows through it.
        {mFunktionen, "Funktionen, Plot", [] {
             Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
             Form1->TabControl3->setCurrentIndex(arPlot);
             ASSERT_TRUE(Graphik->Plot3D1->isVisible());
             // The range edits with the separator of the language the program runs in, also
             // after a start in English (no reset wrote them anew).
             const std::pair<const char *, const char *> bereiche[] = {
                 {"XLow", "3"}, {"XHigh", "-3"}, {"YLow", "3"}, {"YHigh", "-3"}, {"ZLow", "-11"}, {"ZHigh", "11"}};
             for (const auto &[name, ganz] : bereiche) {
                 auto *edit = qobject_cast<QLineEdit *>(Element(Graphik, name));
                 ASSERT_TRUE(edit) << name;
                 EXPECT_EQ(edit->text(), QLatin1String(ganz) + DecimalSeparator() + QLatin1Char('5')) << name;
             }
         }},
        // The histogram page, bars of variable width: the width at its default 0,25.
        {mDaten, "Daten, Histogramm", [] {
             KlickeReiter(Form1->PageControl2, 2);
             if (auto *variabel = qobject_cast<QToolButton *>(Element(Form1, "cb7ti2")))
                 variabel->click();
             auto *breite = qobject_cast<QLineEdit *>(Element(Form1, "Edit116"));
             ASSERT_TRUE(breite && breite->isVisibleTo(Form1));
             // Written with the separator of the language the program runs in.
             ASSERT_EQ(breite->text().toStdString(), (QStringLiteral("0") + DecimalSeparator() + QStringLiteral("25")).toStdString());
         }},
    };
    return faelle;
}

// What the switch may change, by rule. The switch selects the current module again, and the
// module switch writes the status text of the page shown and the graph window's title from it,
// where loading an example left the module's plain name.
const std::vector<TErlaubt> kRegeln = {
    {QStringLiteral("Graphik"), QStringLiteral("text"), QStringLiteral("the module switch writes the graph window's title from the status text")},
    {QStringLiteral("Form1/StatusBar1"), QStringLiteral("text"), QStringLiteral("the module switch writes the status text of the page shown")},
    // The option panels of the tools take no room while no tool is at work.
    {QStringLiteral("Graphik/EP2?"), QStringLiteral("shown"), QStringLiteral("the tools' option panels have no size while no tool is at work")},
};

// Differences that are faults still open, each named so that it shows in the output; an entry
// that no longer shows is reported, so that it goes from its list. After the round trip:
const std::vector<TErlaubt> kOffenRundreise = {
};
// ... and against a start in English:
const std::vector<TErlaubt> kOffenStart = {
};

// Checks that `nachher` equals `vorher` but for the rules and the open faults `offen`; notes the
// open faults seen.
void Vergleiche(const TProgrammbild &vorher, const TProgrammbild &nachher, const std::string &wo,
                const std::vector<TErlaubt> &offen, QSet<QString> &gesehen,
                const std::vector<TErlaubt> &regeln = {})
{
    std::vector<TErlaubt> alle = kRegeln;
    alle.insert(alle.end(), regeln.begin(), regeln.end());
    alle.insert(alle.end(), offen.begin(), offen.end());
    QStringList erlaubte;
    const QStringList anders = Programmunterschiede(vorher, nachher, alle, &erlaubte);
    EXPECT_TRUE(anders.isEmpty()) << wo << ": " << Unterschiedstext(anders);
    MerkeOffene(offen, erlaubte, gesehen);
}

class Sprachwechselbild : public Programmbildtest
{
protected:
    // Started (in the language of the settings file), the module entered and prepared.
    void StarteFall(const TModulfall &fall)
    {
        StarteAuf();
        KlickeModul(fall.modul);
        fall.bereite();
        Laufe();
    }

    static void Englisch()
    {
        Form1->english1Click(Form1);
        Laufe();
    }
    static void Deutsch()
    {
        Form1->deutsch1Click(Form1);
        Laufe();
    }
};

} // namespace
