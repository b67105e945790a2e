// The controls that follow the function kind, whichever way the kind was chosen: the graph
// window's page "logarithmisch" and the caption dialog's log switches where logarithmic axes
// are offered (the kinds "Funktion" and "---" of "Funktionen", every kind in "Daten"), the
// surface chart's caption switch and edit in the kind "Plot" (reachable under the chart); the
// domain edits of both windows in plain numbers or, for polar curves and curves in φ, in
// multiples of pi with a "π" on the right of each edit.
#include "program_start_fixture.h"

#include "functions/function_rows.h"
#include "platform/status_bar.h"
#include "windows/label_dialog.h"
#include "windows/presentation_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

enum class TWeg { Hauptreiter, Grafikreiter, Taste };

const char *Name(TWeg weg)
{
    switch (weg) {
    case TWeg::Hauptreiter:
        return "main window tab";
    case TWeg::Grafikreiter:
        return "graph window tab";
    case TWeg::Taste:
        return "hotkey";
    }
    return "";
}

class Artsteuerelemente : public Programmstarttest
{
protected:
    void SetUp() override
    {
        Programmstarttest::SetUp();
        Starte();
        Form1->show();
        Graphik->show();
        Laufe();
    }

    // Chooses the kind tab `reiter` (0 "Funktion" .. 4 "---") the way `weg`.
    static void WaehleArt(TWeg weg, int reiter)
    {
        switch (weg) {
        case TWeg::Hauptreiter:
            Form1->TabControl3->setCurrentIndex(reiter);
            break;
        case TWeg::Grafikreiter:
            Graphik->GibArtReiterleiste()->setCurrentIndex(reiter);
            break;
        case TWeg::Taste: {
            // Ctrl+Alt+F, P, R, T, D: "Funktionen" with that kind tab.
            DrueckeKuerzel(Form1->Edit1, QByteArrayLiteral("FPRTD").at(reiter), Qt::ControlModifier | Qt::AltModifier);
            break;
        }
        }
        Laufe();
    }

    static bool LogseiteAngeboten()
    {
        const QTabBar *leiste = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
        return leiste && leiste->isTabVisible(1);
    }

    // Whether a click on the middle of `w` reaches it in the graph window.
    static bool Erreichbar(const QWidget *w)
    {
        if (!w || !w->isVisible())
            return false;
        const QPoint mitte = w->mapTo(Graphik, w->rect().center());
        return Graphik->childAt(mitte) == w;
    }

    // The controls as the module and the kind tab ask.
    static void Pruefe(int modul, int reiter, const std::string &wo)
    {
        const bool log = modul == mDaten || reiter == 0 || reiter == 4;
        const bool plot = modul == mFunktionen && reiter == 3;
        EXPECT_EQ(LogseiteAngeboten(), log) << wo;
        ASSERT_TRUE(BeschriftungDlg) << wo;
        for (const auto &achse : BeschriftungDlg->Achsen)
            EXPECT_EQ(!achse.cblog->isHidden(), log) << wo;
        EXPECT_EQ(Erreichbar(Graphik->CheckBoxBeschriftPlot3D), plot) << wo;
        EXPECT_EQ(Erreichbar(Graphik->EditBeschriftPlot3D), plot) << wo;
    }
};

// Every change of kind, by either window's tab and by the hotkey; after it the module switch to
// "Daten" and back.
TEST_F(Artsteuerelemente, FollowTheKindByEveryWayIn)
{
    for (TWeg weg : {TWeg::Hauptreiter, TWeg::Grafikreiter, TWeg::Taste})
        for (int von = 0; von <= 4; ++von)
            for (int nach = 0; nach <= 4; ++nach) {
                if (von == nach)
                    continue;
                const std::string wo = std::string(Name(weg)) + ", " + std::to_string(von) + " -> " + std::to_string(nach);
                WaehleArt(TWeg::Hauptreiter, von);
                WaehleArt(weg, nach);
                ASSERT_EQ(Form1->TabControl3->currentIndex(), nach) << wo;
                Pruefe(mFunktionen, nach, wo);
                if (weg != TWeg::Hauptreiter)
                    continue;
                Klicke(mDaten);
                Pruefe(mDaten, nach, wo + ", Daten");
                Klicke(mFunktionen);
                Pruefe(mFunktionen, nach, wo + ", back in Funktionen");
            }
}

// Every kind, chosen as a user does (the kind tab; the buttons "x,y(φ)" and "x,y(t)" of the tab
// "Parameter"): both windows show the domain in plain numbers or in multiples of pi with the
// "π" beside each of its edits, never both. The graph window shows its function panel in
// "Vollbild".
TEST_F(Artsteuerelemente, TheDomainIsInMultiplesOfPiForPolarCurvesAndCurvesInPhi)
{
    struct TArt
    {
        int art, reiter;
        QToolButton *TForm1::*knopf;
        bool pi;
    };
    const TArt arten[] = {{faExplizit, 0, nullptr, false},       {faPolar, 1, nullptr, true},
                          {faParameterPi, 2, &TForm1::kp, true}, {faParameter, 2, &TForm1::kps, false},
                          {faFlaeche, 3, nullptr, false},        {faFesteParameter, 4, nullptr, false}};
    struct TFenster
    {
        QWidget *fenster;
        QWidget *x[2], *pi[2];
        QLabel *zeichen[2];
    };
    const TFenster fenster[] = {
        {Form1, {Form1->Evonx, Form1->Ebisx}, {Form1->EvonxPi, Form1->EbisxPi}, {Form1->Pi1, Form1->Pi2}},
        {Graphik, {Graphik->Evonx, Graphik->Ebisx}, {Graphik->EvonXPi, Graphik->EbisxPi}, {Graphik->Pi1, Graphik->Pi2}}};
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    vollbild->click();
    Laufe();
    // Each kind is also left for the next one and for the first one after the round; in
    // "Vollbild" (first) the graph window's panel is checked where a user meets it.
    for (const bool voll : {true, false}) {
        if (!voll) {
            vollbild->click();
            Laufe();
        }
        for (int runde = 0; runde < 2; ++runde)
            for (const TArt &a : arten) {
                const std::string wo = "kind " + std::to_string(a.art) + ", round " + std::to_string(runde)
                    + (voll ? ", Vollbild" : "");
                WaehleArt(TWeg::Hauptreiter, a.reiter);
                if (a.knopf) {
                    (Form1->*a.knopf)->click();
                    Laufe();
                }
                ASSERT_EQ(GibFunktionsart(Funktionsnummer), a.art) << wo;
                for (const TFenster &f : fenster) {
                    const std::string w = wo + ", " + f.fenster->objectName().toStdString();
                    for (int i = 0; i < 2; ++i) {
                        ASSERT_TRUE(f.x[i] && f.pi[i] && f.zeichen[i]) << w;
                        EXPECT_EQ(f.x[i]->isHidden(), a.pi) << w << ", " << f.x[i]->objectName().toStdString();
                        EXPECT_EQ(f.pi[i]->isHidden(), !a.pi) << w << ", " << f.pi[i]->objectName().toStdString();
                        EXPECT_EQ(f.zeichen[i]->isHidden(), !a.pi) << w << ", " << f.zeichen[i]->objectName().toStdString();
                        // The "π" reads right after its edit, on the edit's line, whole.
                        EXPECT_EQ(f.zeichen[i]->text(), QStringLiteral("\u03C0")) << w;
                        const QRect edit = f.pi[i]->geometry(), zeichen = f.zeichen[i]->geometry();
                        EXPECT_EQ(f.zeichen[i]->parentWidget(), f.pi[i]->parentWidget()) << w;
                        EXPECT_GE(zeichen.left(), edit.right() + 1) << w;
                        EXPECT_LE(zeichen.left(), edit.right() + 4) << w;
                        EXPECT_LT(std::abs(zeichen.center().y() - edit.center().y()), 3) << w;
                        EXPECT_GE(zeichen.width(), f.zeichen[i]->fontMetrics().horizontalAdvance(f.zeichen[i]->text())) << w;
                        // Where the window shows its function panel, a click finds both.
                        if (!a.pi || (f.fenster == Graphik && !voll))
                            continue;
                        for (QWidget *teil : {static_cast<QWidget *>(f.pi[i]), static_cast<QWidget *>(f.zeichen[i])}) {
                            const QWidget *gefunden = f.fenster->childAt(teil->mapTo(f.fenster, teil->rect().center()));
                            EXPECT_EQ(gefunden, teil) << w << ", " << teil->objectName().toStdString() << " under "
                                                      << (gefunden ? gefunden->objectName().toStdString() : "nothing");
                        }
                    }
                    // The second edit starts right of the first one's "π".
                    EXPECT_GT(f.pi[1]->geometry().left(), f.zeichen[0]->geometry().right()) << w;
                }
                // In "Vollbild" the round stops before the surface kind, whose chart takes the
                // place of the function panel.
                if (voll && a.art == faParameter)
                    break;
            }
    }
}

// The row switch: each row brings its own kind, and the status bar and the graph window's
// caption name it ("Funktionen: Polarkoordinaten" never stays over a function row).
TEST_F(Artsteuerelemente, FollowTheKindOfTheChosenRow)
{
    const int reiter[] = {1, 3, 0, 4, 2};
    for (int zeile = 1; zeile <= 5; ++zeile) {
        Form1->WaehleZeilentaste(zeile, Form1);
        WaehleArt(TWeg::Hauptreiter, reiter[zeile - 1]);
    }
    for (int runde = 0; runde < 2; ++runde)
        for (int zeile = 1; zeile <= 5; ++zeile) {
            Form1->WaehleZeilentaste(zeile, Form1);
            Laufe();
            const std::string wo = "row " + std::to_string(zeile);
            ASSERT_EQ(Form1->TabControl3->currentIndex(), reiter[zeile - 1]) << wo;
            Pruefe(mFunktionen, reiter[zeile - 1], wo);
            const QString status =
                QStringLiteral(" ") + Sprachtext(657) + QStringLiteral(": ") + GibArtStatustext(GibFunktionsart(zeile), false);
            EXPECT_EQ(Form1->StatusBar1->Text(0), status) << wo;
            EXPECT_EQ(Graphik->windowTitle(), status + QStringLiteral(" - ") + Form1->windowTitle()) << wo;
        }
}

// Every way a row becomes current (or a Reset makes row 1 current): both windows' kind tabs show
// the kind of the row, and in "Vollbild" the graph window's equation edits follow the kind: the
// second equation beside the first, never on it, and a click on the first one's library arrow
// reaches it. After a Reset the status bar names row 1's kind.
TEST_F(Artsteuerelemente, BothWindowsKindTabsAndEquationEditsFollowEveryRowSwitch)
{
    struct TArt
    {
        int art, reiter;
        QToolButton *TForm1::*knopf;
    };
    const TArt arten[] = {{faExplizit, 0, nullptr},        {faPolar, 1, nullptr}, {faParameterPi, 2, &TForm1::kp},
                          {faParameter, 2, &TForm1::kps}, {faFlaeche, 3, nullptr}, {faFesteParameter, 4, nullptr}};
    // Row n + 1 takes kind n.
    const auto gibArt = [&arten](int art) {
        WaehleArt(TWeg::Hauptreiter, arten[art].reiter);
        if (arten[art].knopf) {
            (Form1->*arten[art].knopf)->click();
            Laufe();
        }
        ASSERT_EQ(GibFunktionsart(Funktionsnummer), art);
    };
    // Each kind as row 1 of a document of its own, and rows 1..6 of the kinds 0..5 for the switches.
    std::vector<QString> dokumente;
    for (int art = 0; art < 6; ++art) {
        Form1->WaehleZeilentaste(1, Form1);
        ASSERT_NO_FATAL_FAILURE(gibArt(art));
        Speichere(QStringLiteral("art%1").arg(art));
        dokumente.push_back(Pfad(QStringLiteral("art%1.kv12").arg(art)));
    }
    const auto richteZeilenEin = [&] {
        for (int zeile = 1; zeile <= 6; ++zeile) {
            Form1->WaehleZeilentaste(zeile, Form1);
            ASSERT_NO_FATAL_FAILURE(gibArt(zeile - 1));
        }
    };
    ASSERT_NO_FATAL_FAILURE(richteZeilenEin());
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    vollbild->click();
    Laufe();
    ASSERT_TRUE(Graphik->TabControl3Gra->isVisible());

    enum TWechsel { Hauptcombo, Grafikcombo, Ziffernblock, Oeffnen, Reset };
    const char *const namen[] = {"main row combo", "graph row combo", "Ctrl+keypad", "open", "Reset"};
    const auto pruefe = [](int art, const std::string &wo) {
        ASSERT_EQ(GibFunktionsart(Funktionsnummer), art) << wo;
        EXPECT_EQ(Form1->TabControl3->currentIndex(), GibArtReiter(art)) << wo;
        EXPECT_EQ(Graphik->GibArtReiterleiste()->currentIndex(), GibArtReiter(art)) << wo;
        const std::array<QToolButton *, 6> knoepfe = Graphik->GibArtknoepfe();
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(knoepfe[std::size_t(k)]->isChecked(), k == art) << wo << ", graph window's button of kind " << k;
        QLineEdit *erste = Graphik->Edit3, *zweite = Graphik->Edit3p;
        if (!erste->isVisible())
            return;
        const bool zwei = art == faParameterPi || art == faParameter;
        EXPECT_EQ(zweite->isVisible(), zwei) << wo;
        if (zwei)
            EXPECT_FALSE(erste->geometry().intersects(zweite->geometry()))
                << wo << ": Edit3 " << erste->x() << ".." << erste->geometry().right() << ", Edit3p " << zweite->x()
                << ".." << zweite->geometry().right();
        // The library arrow at the right end of the first edit.
        const QPoint pfeil = erste->mapTo(Graphik, QPoint(erste->width() - 8, erste->height() / 2));
        const QWidget *getroffen = Graphik->childAt(pfeil);
        EXPECT_TRUE(getroffen && (getroffen == erste || erste->isAncestorOf(getroffen)))
            << wo << ": the arrow of Edit3 under " << (getroffen ? getroffen->objectName().toStdString() : "nothing");
    };
    for (const TWechsel weg : {Hauptcombo, Grafikcombo, Ziffernblock, Oeffnen, Reset})
        for (int art = 0; art < 6; ++art) {
            const std::string wo = std::string(namen[weg]) + ", kind " + std::to_string(art);
            // From a row of another kind.
            const int vorher = (art + 2) % 6 + 1;
            Form1->WaehleZeilentaste(vorher, Form1);
            Laufe();
            const int zeile = art + 1;
            switch (weg) {
            case Hauptcombo:
                Form1->ComboBox1->setCurrentIndex(zeile - 1);
                emit Form1->ComboBox1->textActivated(Form1->ComboBox1->currentText());
                break;
            case Grafikcombo:
                Graphik->ComboBox3->setCurrentIndex(zeile - 1);
                emit Graphik->ComboBox3->textActivated(Graphik->ComboBox3->currentText());
                break;
            case Ziffernblock:
                DrueckeKuerzel(Graphik->Edit3, Qt::Key_0 + zeile, Qt::ControlModifier | Qt::KeypadModifier);
                break;
            case Oeffnen:
                Oeffne(dokumente[std::size_t(art)]);
                break;
            case Reset:
                // Row `zeile` current; the Reset makes row 1 of kind 0 current.
                Form1->WaehleZeilentaste(zeile, Form1);
                Laufe();
                Graphik->SpeedButton15Click(Graphik->SpeedButton15);
                break;
            }
            Laufe();
            ASSERT_TRUE(Graphik->TabControl3Gra->isVisible()) << wo;
            if (weg == Reset) {
                pruefe(faExplizit, wo);
                EXPECT_EQ(Form1->StatusBar1->Text(0), QStringLiteral(" ") + Sprachtext(657) + QStringLiteral(": ")
                                                          + GibArtStatustext(faExplizit, false))
                    << wo;
            } else if (weg == Oeffnen) {
                // A document gives row 1 a curve in φ as a curve in t.
                ASSERT_EQ(Funktionsnummer, 1) << wo;
                pruefe(art == faParameterPi ? faParameter : art, wo);
            } else {
                ASSERT_EQ(Funktionsnummer, zeile) << wo;
                pruefe(art, wo);
            }
            // The document and the Reset replaced the rows: they are set up again.
            if (weg == Oeffnen || weg == Reset)
                ASSERT_NO_FATAL_FAILURE(richteZeilenEin());
        }
    BeendeVollbild(nullptr);
    Laufe();
}

// "Vollbild", another module and back (its reset question answered "Nein"), F11, the kind
// "x,y(φ)" and a Reset: the Reset leaves row 1's kind in both windows and in the status bar.
TEST_F(Artsteuerelemente, AResetAfterAModuleVisitInFullScreenNamesRowOnesKind)
{
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    vollbild->click();
    Laufe();
    Klicke(mFraktale);
    Klicke(mFunktionen);
    // F11 in the graph window, then "x,y(φ)".
    const bool voll = Graphik->isMaximized();
    DrueckeKuerzel(Graphik->isMaximized() ? static_cast<QWidget *>(Graphik->Edit3) : Form1->Edit1, Qt::Key_F11,
                   Qt::NoModifier);
    Laufe();
    ASSERT_NE(Graphik->isMaximized(), voll);
    WaehleArt(Graphik->isMaximized() ? TWeg::Grafikreiter : TWeg::Hauptreiter, 2);
    Form1->kp->click();
    Laufe();
    ASSERT_EQ(GibFunktionsart(Funktionsnummer), faParameterPi);
    if (Graphik->isMaximized())
        Graphik->SpeedButton15Click(Graphik->SpeedButton15);
    else
        Form1->SpeedButton3Click(Form1->SpeedButton3);
    Laufe();
    EXPECT_EQ(GibFunktionsart(Funktionsnummer), faExplizit);
    EXPECT_EQ(Form1->TabControl3->currentIndex(), 0);
    EXPECT_EQ(Graphik->GibArtReiterleiste()->currentIndex(), 0);
    EXPECT_EQ(Form1->StatusBar1->Text(0),
              QStringLiteral(" ") + Sprachtext(657) + QStringLiteral(": ") + GibArtStatustext(faExplizit, false));
    if (Graphik->isMaximized()) {
        BeendeVollbild(nullptr);
        Laufe();
    }
}

} // namespace
