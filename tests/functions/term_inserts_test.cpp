// The one-term inserts: each writes its term, kind and ranges into the current row only,
// through the main window's edits, and leaves the graph window drawing whatever happens.
#include "windows/document_files_fixture.h"

#include "functions/example_library.h"
#include "functions/function_dialogs.h"
#include "functions/function_rows.h"
#include "shell/start_state.h"
#include "functions/term_inserts.h"
#include "platform/core/numbers.h"
#include "platform/status_bar.h"
#include "shell/services.h"
#include "windows/module.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gives each test a main window with its example menu, reset to the function mode, and a
// registered parameter window. The helpers look up inserts by name and turn the table's number
// texts into values to compare with.
class Einsaetze : public DokumentDateien
{
protected:
    void SetUp() override
    {
        // Has to come first: the lines below already use the main window.
        DokumentDateien::SetUp();
        ErzeugeBeispielmenue(*Form1);
        ResetAuf(mFunktionen);
        // The parameter window of the families, created and registered as the start does.
        parameterfenster.reset(ErzeugeFormelDlg());
        // The registry gets a plain pointer; the fixture keeps ownership. Tests find the window
        // again by this name.
        MeldeFormularAn(QStringLiteral("Formel_Dlg"), parameterfenster.get());
    }
    void TearDown() override
    {
        // Puts the language back, because a test may end with language 1 in force.
        WaehleSprache(0);
        parameterfenster.reset(); // before the graph window, which may have become its parent
        DokumentDateien::TearDown();
    }

    static void WaehleZeile(int zeile)
    {
        // Rows count from 1, combo items from 0. The handler is called directly afterwards, so the
        // row is current on return.
        Form1->ComboBox1->setCurrentIndex(zeile - 1);
        Form1->ComboBox1Change(Form1->ComboBox1);
        // A failure here ends only this helper, not the test that called it.
        ASSERT_EQ(Funktionsnummer, zeile);
    }
    static QString Gleichung(int zeile) { return Funktionszeilen[std::size_t(zeile)]->GibGleichung(); }
    // Returns a reference, so a name that is not in the table cannot be passed on as null. The
    // exception carries the name and ends the test.
    static const TTermEinsatz &Einsatz(const char *name)
    {
        const TTermEinsatz *e = GibTermeinsatz(QLatin1String(name));
        if (!e)
            throw std::invalid_argument(name);
        return *e;
    }
    // A number text of the table as the row stores it.
    static double Wert(const char *text)
    {
        // Reads texts such as 2Pi or 0{sep}1. The ending Pi is cut off and becomes a factor, so
        // 2Pi gives 2 * 3.14159..., and a bare Pi leaves an empty text that has to count as 1.
        QString t = QString::fromUtf8(text);
        double faktor = 1;
        if (t.endsWith(QLatin1String("Pi"))) {
            t.chop(2);
            faktor = kPi;
            if (t.isEmpty())
                t = QStringLiteral("1");
        }
        t.replace(QLatin1String("{sep}"), QStringLiteral("."));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return t.toDouble() * faktor;
    }

    std::unique_ptr<QWidget> parameterfenster;
};

TEST_F(Einsaetze, EveryInsertWritesItsTermKindAndRangeIntoTheCurrentRow)
{
    // The texts that depend on the language are checked in English below.
    {
        // The inserts run one after the other into the same row, so a value left over from the
        // previous one would show up as a wrong kind, range or equation.
        for (const TTermEinsatz &e : Termeinsaetze()) {
            const std::string name = e.name;
            ASSERT_NO_THROW(FuegeTermEin(e)) << name;
            QString gleichung = QString::fromUtf8(e.gleichung);
            // Only the placeholder follows the language. A comma written out in the table stays as
            // it is.
            gleichung.replace(QLatin1String("{sep}"), QString(DecimalSeparator()));
            EXPECT_EQ(Gleichung(1), gleichung) << name;
            EXPECT_EQ(Form1->Edit1->text(), gleichung) << name;
            EXPECT_EQ(GibFunktionsart(1), e.art) << name;
            // Checked after each insert, since a flag left up would carry over to the next.
            EXPECT_FALSE(Graphik->resizeoff) << name;
            // The caret stands at the end of both equation edits.
            EXPECT_EQ(Form1->Edit1->cursorPosition(), gleichung.size()) << name;
            EXPECT_EQ(Graphik->Edit3->cursorPosition(), Graphik->Edit3->text().size()) << name;
            const TFunktion *f = Funktionszeilen[1];
            // Polar rows keep their range apart from GibXvon and GibXbis, so it is read through
            // functions of its own. For surfaces no range is compared.
            if (e.art == faPolar) {
                EXPECT_DOUBLE_EQ(GibBereichVonPi(1), Wert(e.von)) << name;
                EXPECT_DOUBLE_EQ(GibBereichBisPi(1), Wert(e.bis)) << name;
            } else if (e.art != faFlaeche) {
                // A small tolerance, because the limits may be multiples of Pi.
                EXPECT_NEAR(f->GibXvon(), Wert(e.von), 1e-9) << name;
                EXPECT_NEAR(f->GibXbis(), Wert(e.bis), 1e-9) << name;
            }
            if (e.art == faParameter) {
                EXPECT_EQ(GibZweitgleichung(1), QString::fromUtf8(e.zweit)) << name;
            }
            // Looks at the first character: an empty text means that the insert lists no family
            // range, and then there is nothing to compare.
            if (*e.tvon) {
                EXPECT_DOUBLE_EQ(f->GibTvon(), Wert(e.tvon)) << name;
                EXPECT_DOUBLE_EQ(f->GibTstep(), Wert(e.tstep)) << name;
            }
        }
    }
}

TEST_F(Einsaetze, AnInsertChangesTheCurrentRowOnly)
{
    // Rows 1 and 2 get different kinds first, so that an insert reaching beyond row 3 would be
    // noticed in the kind as well as in the equation.
    WaehleZeile(1);
    FuegeTermEin(Einsatz("Normalparabel1Click"));
    WaehleZeile(2);
    FuegeTermEin(Einsatz("Rose1Click"));
    // Ten places, so that k is the row number; place 0 stays unused.
    QString vorher[10];
    int arten[10];
    for (int k = 1; k <= 9; ++k) {
        vorher[k] = Gleichung(k);
        arten[k] = GibFunktionsart(k);
    }
    WaehleZeile(3);
    FuegeTermEin(Einsatz("Lissajous11Click"));
    EXPECT_EQ(Funktionsnummer, 3);
    EXPECT_EQ(Gleichung(3), QStringLiteral("x(φ) = 3*sin(2*φ-1/2*Pi)"));
    EXPECT_EQ(GibZweitgleichung(3), QStringLiteral("y(φ) = 3*sin(1*φ)"));
    EXPECT_EQ(GibFunktionsart(3), faParameter);
    EXPECT_NEAR(Funktionszeilen[3]->GibXbis(), 2 * kPi, 1e-12);
    // Row 3 is left out because it is the one that was meant to change.
    for (int k : {1, 2, 4, 5, 6, 7, 8, 9}) {
        EXPECT_EQ(Gleichung(k), vorher[k]) << k;
        EXPECT_EQ(GibFunktionsart(k), arten[k]) << k;
    }
    // Fixed texts in addition to the copies: they show that the earlier inserts really arrived in
    // their rows.
    EXPECT_EQ(Gleichung(1), QStringLiteral("f(x) = x^2"));
    EXPECT_EQ(GibFunktionsart(2), faPolar);
}

TEST_F(Einsaetze, TheKindSwitchRunsOnlyWhenItsButtonIsUp)
{
    // ks is down after the reset: a line does not switch the kind again.
    Form1->StatusBar1->SetzeText(0, QStringLiteral("vorher"));
    // The status text serves as a probe. The kind switch writes its own text there, so the planted
    // word survives only if the switch did not run.
    FuegeTermEin(Einsatz("Ursprungsgerade1Click"));
    EXPECT_EQ(Form1->StatusBar1->Text(0), QStringLiteral("vorher"));
    EXPECT_EQ(GibFunktionsart(1), faExplizit);
    // A polar curve presses kb; the next polar curve finds it down.
    FuegeTermEin(Einsatz("Kreis1Click"));
    EXPECT_NE(Form1->StatusBar1->Text(0), QStringLiteral("vorher"));
    EXPECT_EQ(Form1->TabControl3->currentIndex(), GibArtReiter(faPolar));
    // The word has to be planted again, because the switch just before overwrote it.
    Form1->StatusBar1->SetzeText(0, QStringLiteral("vorher"));
    FuegeTermEin(Einsatz("Rose1Click"));
    EXPECT_EQ(Form1->StatusBar1->Text(0), QStringLiteral("vorher"));
    EXPECT_EQ(GibFunktionsart(1), faPolar);
    // A surface always runs the kind switch, its button down or not, and paints again.
    for (int mal = 0; mal < 2; ++mal) {
        // Planted anew in each round. The first round comes from a polar row, the second finds the
        // surface button already down, and the text must change in both.
        Form1->StatusBar1->SetzeText(0, QStringLiteral("vorher"));
        FuegeTermEin(Einsatz("Sattel2Click"));
        EXPECT_NE(Form1->StatusBar1->Text(0), QStringLiteral("vorher")) << mal;
        EXPECT_TRUE(Form1->ksid4->isChecked());
        EXPECT_EQ(GibFunktionsart(1), faFlaeche);
        // A widget whose updates stay off is not painted again, so they have to be back on once
        // the insert is done.
        EXPECT_TRUE(Graphik->Plot3D1->updatesEnabled());
        EXPECT_FALSE(Graphik->resizeoff);
    }
}

TEST_F(Einsaetze, TextsKeepTheirSeparatorsAndBlanks)
{
    // Language 0 writes numbers with a comma, language 1 with a point.
    const struct
    {
        int sprache;
        const char *parallele, *schritt;
    } faelle[] = {{0, "y(x) = 1,5", "0,1"}, {1, "y(x) = 1.5", "0.1"}};
    for (const auto &f : faelle) {
        WaehleSprache(f.sprache);
        FuegeTermEin(Einsatz("ParallelezurxAchse1Click"));
        EXPECT_EQ(Gleichung(1), QLatin1String(f.parallele));
        // The equation must also parse with the separator that was put in, not merely read right.
        EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK());
        FuegeTermEin(Einsatz("Geraden1Click"));
        EXPECT_EQ(Form1->Estept->text(), QLatin1String(f.schritt));
        // Shown text and stored number are checked separately: 0,1 and 0.1 both have to arrive as
        // the same step.
        EXPECT_DOUBLE_EQ(Funktionszeilen[1]->GibTstep(), 0.1);
        // Written as listed, whatever the language.
        FuegeTermEin(Einsatz("LogarithmischeSpirale1Click"));
        // The comma and the missing blank after the equals sign come from the table and must
        // survive in the second round too, where the language uses a point.
        EXPECT_EQ(Gleichung(1), QStringLiteral("r(φ) =0,5*exp(0,1*φ)"));
    }
    FuegeTermEin(Einsatz("Harmonograph13Click"));
    // Language 1 is still in force after the loop, yet the comma stays, and so does the blank at
    // the end, which a trim would remove.
    EXPECT_TRUE(GibZweitgleichung(1).endsWith(QLatin1String(")*exp(-0,012*t) ")));
    EXPECT_EQ(Form1->Edit1p->text(), GibZweitgleichung(1));
}

TEST_F(Einsaetze, AFailingRowChangeLeavesTheGraphWindowDrawingAndTheChartPainting)
{
    // Replaces a service that the insert calls halfway through. The replacement lasts as long as
    // this object and makes the insert fail after it has begun to change the windows.
    TDienstErsatz<void()> fehler(&TDienste::TraceParam_Anpassen,
                                 [] { throw std::runtime_error("row change failed"); });
    EXPECT_THROW(FuegeTermEin(Einsatz("Harmonograph11Click")), std::runtime_error);
    // The flag has to be lowered on the way out of an exception too, or the graph window would
    // stay blocked after one failed insert.
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_THROW(FuegeTermEin(Einsatz("Kuppel1Click")), std::runtime_error);
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_TRUE(Graphik->Plot3D1->updatesEnabled());
}

TEST_F(Einsaetze, TheMenusRunTheirInserts)
{
    QAction *einfuegen = Form1->findChild<QAction *>(QStringLiteral("Beispiele1"));
    ASSERT_TRUE(einfuegen && einfuegen->menu());
    EXPECT_EQ(einfuegen->text(), QStringLiteral("Einfügen"));
    EXPECT_TRUE(Form1->MainMenu->actions().contains(einfuegen));
    for (const TTermEinsatz &e : Termeinsaetze())
        for (const char *name : e.menues) {
            // The action may belong to the main window or to the popup menu, so both are searched
            // by object name before the test gives up.
            QAction *a = Form1->findChild<QAction *>(QLatin1String(name));
            if (!a && Form1->PopupMenu1)
                a = Form1->PopupMenu1->findChild<QAction *>(QLatin1String(name));
            ASSERT_TRUE(a) << name;
            EXPECT_TRUE(a->isEnabled()) << name;
            // This property ties a menu entry to its insert, so several entries can lead to the
            // same one.
            EXPECT_EQ(a->property("einsatz").toString(), QLatin1String(e.name)) << name;
        }
    // trigger runs the connected code before it returns, so the row can be read on the next line.
    Form1->findChild<QAction *>(QStringLiteral("NormalparabelNullstellen1und21"))->trigger();
    EXPECT_EQ(Gleichung(1), QStringLiteral("g(x) = 1/2*(x+1)*(x-2)"));
    Form1->PopupMenu1->findChild<QAction *>(QStringLiteral("Normalparabel3"))->trigger();
    EXPECT_EQ(Gleichung(1), QStringLiteral("g(x) = 1/2*(x+1)*(x-2)"));
    Form1->PopupMenu1->findChild<QAction *>(QStringLiteral("Spirograph11"))->trigger();
    // The row was not a parameter curve before, so the new kind shows that the popup entry ran its
    // insert.
    EXPECT_EQ(GibFunktionsart(1), faParameter);
}

// The same kind of lookup for the table of formula inserts: an unknown name ends the test with an
// exception instead of a null dereference.
const TFormeleinsatz &Formel(const char *name)
{
    const TFormeleinsatz *e = GibFormeleinsatz(QLatin1String(name));
    if (!e)
        throw std::invalid_argument(name);
    return *e;
}

TEST_F(Einsaetze, AFormulaInsertWritesTheRowOfTheFormulaPanelOnly)
{
    FuegeTermEin(Einsatz("Normalparabel1Click"));
    QString vorher[10];
    for (int k = 1; k <= 9; ++k)
        vorher[k] = Gleichung(k);
    // The row is chosen through the formula panel's own combo, where index 2 is row 3. The insert
    // has to follow this choice.
    Form1->ComboBox14->setCurrentIndex(2);
    Form1->ComboBox14Change(Form1->ComboBox14);
    ASSERT_EQ(Funktionsnummer, 3);
    FuegeFormelEin(Formel("fm3Click"));
    EXPECT_EQ(Gleichung(3), QStringLiteral("f(x,a,d,e) = a*(x-d)^2+e"));
    EXPECT_EQ(GibFunktionsart(3), faFesteParameter);
    // This pointer is read again after each later insert, which relies on an insert filling the
    // row object in place rather than replacing it.
    const TFunktion *f = Funktionszeilen[3];
    EXPECT_DOUBLE_EQ(f->GibXvon(), -100);
    // Parameters count from 1 in the order of the equation's head: a is 1, d is 2 and e is 3.
    EXPECT_DOUBLE_EQ(f->GibVakut(2), 3);
    EXPECT_DOUBLE_EQ(f->GibVstep(1), 0.1);
    EXPECT_DOUBLE_EQ(f->GibVvon(3), -5);
    for (int k : {1, 2, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(Gleichung(k), vorher[k]) << k;
    EXPECT_EQ(Form1->Evonx->text(), QStringLiteral("-100"));
    EXPECT_EQ(Form1->Ebisx->text(), QStringLiteral("100"));
    EXPECT_TRUE(Form1->ksid5->isChecked());
    // at throws for a missing entry, so an absent label fails the test instead of being created
    // empty.
    EXPECT_EQ(Achsenbeschriftungen.at(2).Text, QStringLiteral("f(x)"));
    EXPECT_EQ(Form1->Edit1->cursorPosition(), Form1->Edit1->text().size());
    // Drawing must be allowed again once the insert has finished.
    EXPECT_TRUE(ZeichnenErlaubt);

    // Every formula parses with its named parameters.
    for (const TFormeleinsatz &e : Formeleinsaetze()) {
        FuegeFormelEin(e);
        EXPECT_EQ(Gleichung(3), QString::fromUtf8(e.gleichung)) << e.name;
        EXPECT_TRUE(f->GibGleichungOK()) << e.name;
        // The first parameter listed in the table is number 1 in the row.
        EXPECT_DOUBLE_EQ(f->GibVakut(1), e.parameter.begin()->akut) << e.name;
    }

    // The throw parabola keeps the steps of h₀, v₀ and g that the row had.
    FuegeFormelEin(Formel("fph1Click"));
    EXPECT_DOUBLE_EQ(f->GibVstep(2), 0.2);
    EXPECT_DOUBLE_EQ(f->GibVstep(3), 0.2);
    // Read from the row instead of written as a number, because it is compared with the same step
    // after the next insert.
    const double g = f->GibVstep(4);
    FuegeFormelEin(Formel("fph2Click"));
    EXPECT_DOUBLE_EQ(f->GibVstep(1), 1);
    EXPECT_DOUBLE_EQ(f->GibVstep(2), 0.2);
    EXPECT_DOUBLE_EQ(f->GibVstep(3), 0.2);
    // The second throw formula sets the first step to 1 but has to leave the fourth as it found
    // it.
    EXPECT_DOUBLE_EQ(f->GibVstep(4), g);
    EXPECT_DOUBLE_EQ(f->GibVbis(3), 15);
    EXPECT_DOUBLE_EQ(f->GibXvon(), 0);
}

TEST_F(Einsaetze, FormulaInsertsDrawAgainAfterAFaultAndFollowTheMaximisedGraph)
{
    {
        // The braces end the replacement, so the inserts further down run with the real service
        // again.
        TDienstErsatz<void()> fehler(&TDienste::TraceParam_Anpassen,
                                     [] { throw std::runtime_error("row change failed"); });
        EXPECT_THROW(FuegeFormelEin(Formel("fm5Click")), std::runtime_error);
        // Both flags have to return to their resting state although the insert was left by an
        // exception.
        EXPECT_TRUE(ZeichnenErlaubt);
        EXPECT_FALSE(Graphik->resetGraphik);
    }
    // While the graph window is maximised the parameter window follows each insert.
    QWidget *formel = GibFormular(QStringLiteral("Formel_Dlg"));
    ASSERT_TRUE(formel);
    // Starts from a hidden window, so that showing it can be traced to an insert.
    formel->hide();
    FuegeFormelEin(Formel("fm1Click"));
    // The graph window is not maximised yet, so the insert must leave the parameter window hidden.
    EXPECT_FALSE(formel->isVisible());
    EXPECT_EQ(AktuelleFunktion, Funktionszeilen[std::size_t(Funktionsnummer)]);
    Graphik->show();
    Graphik->showMaximized();
    // resetGraphik is up only while an insert runs and cannot be seen afterwards, so it is sampled
    // from inside a service that the insert calls.
    bool waehrend = false;
    // The old value is kept with an or, so a later call with the flag down does not wipe out an
    // earlier hit.
    TDienstErsatz<void()> beobachter(&TDienste::TraceParam_Anpassen,
                                     [&] { waehrend = waehrend || Graphik->resetGraphik; });
    FuegeFormelEin(Formel("fm2Click"));
    EXPECT_TRUE(formel->isVisible());
    EXPECT_TRUE(waehrend);
    EXPECT_FALSE(Graphik->resetGraphik);
    // The term menu runs the formula inserts.
    QAction *fm4 = Form1->PopupMenu1->findChild<QAction *>(QStringLiteral("fm4"));
    ASSERT_TRUE(fm4);
    EXPECT_TRUE(fm4->isEnabled());
    // The parameter window is already visible here, so this also covers an insert that finds it
    // open.
    fm4->trigger();
    EXPECT_EQ(Gleichung(Funktionsnummer), QStringLiteral("f(x,a,x₁,x₂) = a∙(x-x₁)∙(x-x₂)"));
    EXPECT_TRUE(formel->isVisible()); // open already: it stays open
    // Hides the window and brings the graph back to its normal size before the fixture takes both
    // down.
    formel->hide();
    Graphik->showNormal();
}

} // namespace
