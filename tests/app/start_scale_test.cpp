// The program started on the work areas its interface scale is chosen for, as a new user meets
// it: on 1600 x 1000 it starts at 125 % and lays its windows out at that scale first. Every
// module keeps its controls whole there and after the switch to 100 %, every window opens
// inside the work area wherever it was, and the docked tables that fit below the main window
// leave the status bars of both main windows free.
#include "program_start_fixture.h"
#include "support/control_look.h"

#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/logistic_dialog.h"
#include "data/regression.h"
#include "data/regression_page.h"
#include "platform/text_fit.h"
#include "windows/interface_scale.h"
#include "windows/window_placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QRect kGross(0, 0, 1600, 1000);
const QRect kKlein(0, 0, 1280, 800);

class Startskala : public Programmstarttest
{
protected:
    void TearDown() override
    {
        VerbergeNebenfenster();
        Programmstarttest::TearDown();
        SetzeArbeitsflaeche(QRect());
    }

    // Starts the program as on a screen with the work area `flaeche`, both windows shown.
    void StarteAuf(const QRect &flaeche)
    {
        StarteAufFlaeche(flaeche);
    }

    // A click on the main window's scale button ("100%" / "125%").
    static void SchalteSkala()
    {
        Form1->GroesserButton->click();
        Laufe();
    }

    // The windows of the program a user opens: dialogs, tables, kits and tool windows.
    static std::vector<QWidget *> Programmfenster()
    {
        std::vector<QWidget *> fenster;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            const Qt::WindowType art = w->windowType();
            // (The main menu bar, detached while hidden, is a part of the main window.)
            if (w != Form1 && w != Graphik && !w->objectName().isEmpty()
                && !w->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<QMenuBar *>(w)
                && (qobject_cast<QDialog *>(w) || art == Qt::Tool || art == Qt::Dialog || art == Qt::Window))
                fenster.push_back(w);
        }
        return fenster;
    }

    // Each shown window's frame inside the work area (one larger than it at its top left corner);
    // the two main windows keep their own rules.
    static void PruefePlatz(const QRect &flaeche, const QString &wo, QStringList &fehler)
    {
        for (QWidget *w : Programmfenster()) {
            if (!w->isVisible())
                continue;
            const QRect r = w->frameGeometry();
            const bool waagerecht = r.left() >= flaeche.left()
                                    && (r.right() <= flaeche.right() || r.left() == flaeche.left());
            const bool senkrecht = r.top() >= flaeche.top()
                                   && (r.bottom() <= flaeche.bottom() || r.top() == flaeche.top());
            if (!waagerecht || !senkrecht)
                fehler << wo + QStringLiteral(": %1 at %2,%3 %4x%5 outside the work area")
                                   .arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
    }

    // No shown table lies on the status bar of the main window or of the graph window.
    static void PruefeStatusleisten(const QString &wo, QStringList &fehler)
    {
        for (const char *name : {"Form2", "Form23", "Form36"}) {
            QWidget *tabelle = GibFormular(QLatin1String(name));
            if (!tabelle || !tabelle->isVisible())
                continue;
            // A table that does not fit below the main window is pulled up over both windows'
            // lower edges, keeping the room the docking keeps free at the work area's bottom.
            if (Form1->frameGeometry().bottom() + 3 + tabelle->frameGeometry().height()
                > kGross.bottom() + 1 - kTabellenabstandUnten)
                continue;
            for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
                const QStatusBar *leiste = fenster->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
                if (!leiste || !leiste->isVisible())
                    continue;
                const QRect r(leiste->mapToGlobal(QPoint(0, 0)), leiste->size());
                if (tabelle->frameGeometry().intersects(r))
                    fehler << wo + QStringLiteral(": %1 on the status bar of %2").arg(QLatin1String(name), fenster->objectName());
            }
        }
    }
};

// Started on 1600 x 1000 the program is at 125 %; every module's two windows show their
// controls whole, inside their containers and on no other, at 125 % and after the user's
// switch to 100 %, in German and English (the tree sliders of the stochastics strip stay whole
// below the example show, whose place is noted in the 100 % layout; the 3D box panel built
// at 125 % has its switches side by side).
TEST_F(Startskala, EveryModuleStaysWholeAt125PercentAndAfterTheSwitchTo100Percent)
{
    StarteAuf(kGross);
    ASSERT_TRUE(Graphik->gross);
    QStringList fehler;
    for (const bool gross : {true, false}) {
        if (!gross)
            SchalteSkala();
        ASSERT_EQ(Graphik->gross, gross);
        for (const int sprache : {0, 1}) {
            if (sprache == 1)
                Form1->english1Click(Form1);
            for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
                Klicke(modul);
                const QString wo = QStringLiteral("%1 %, language %2, module %3").arg(gross ? 125 : 100).arg(sprache).arg(modul);
                for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
                    const QString wer = wo + (fenster == Form1 ? QStringLiteral(", main window") : QStringLiteral(", graph window"));
                    PruefeGanzesFenster(fenster, wer, fehler);
                    PruefeReiter(fenster, wer, fehler);
                }
            }
            Klicke(mFunktionen);
            if (sprache == 1)
                Form1->deutsch1Click(Form1);
        }
    }
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// Started at 125 %, the data panel's pages show their captions whole in either language: a
// label the scale widened for its caption keeps off the control that begins right after it
// ("Verbinden" beside the line's colour on the points page), and the switch to English and back
// leaves every page as the start laid it out.
TEST_F(Startskala, TheDataPagesShowTheirCaptionsWholeAt125PercentInEitherLanguage)
{
    StarteAuf(kGross);
    ASSERT_TRUE(Graphik->gross);
    Klicke(mDaten);
    QTabBar *seiten = Form1->PageControl2;
    ASSERT_TRUE(seiten);
    const auto platz = [seiten] {
        QList<QRect> plaetze;
        for (int seite = 0; seite < seiten->count(); ++seite) {
            seiten->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            for (const QWidget *w : Form1->findChildren<QWidget *>())
                if (w->isVisibleTo(Form1))
                    plaetze << w->geometry();
        }
        seiten->setCurrentIndex(0);
        return plaetze;
    };
    const QList<QRect> vorher = platz();
    QStringList fehler;
    for (const int sprache : {0, 1, 0}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        else if (Einstellungen.Sprache != 0)
            Form1->deutsch1Click(Form1);
        Laufe();
        for (int seite = 0; seite < seiten->count(); ++seite) {
            seiten->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            PruefeGanzesFenster(Form1, QStringLiteral("language %1, page %2").arg(sprache).arg(seite), fehler);
        }
        seiten->setCurrentIndex(0);
    }
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(platz(), vorher);
}

// Started at 125 %, the data dialog shows each fit's result whole, one fit after the other on
// the same data: the read-only fields of its regression page (the fit's name and quality, the
// data set) and those of the logistic dialog hold their whole texts ("Anpassung: 0,9976109",
// "Logistisches Wachstum"), and no tab bar of the data dialogs scrolls a tab out of sight.
TEST_F(Startskala, TheDataDialogsShowEveryFitsResultWholeAt125Percent)
{
    StarteAuf(kGross);
    ASSERT_TRUE(Graphik->gross);
    Klicke(mDaten);
    const std::pair<const char *, const char *> paare[] = {
        {"1", "2,1"}, {"2", "4,7"}, {"3", "9,8"}, {"4", "18,2"}, {"5", "27,3"}, {"6", "33,9"}, {"7", "37,2"}, {"8", "38,9"}};
    Form1->StringGrid1->LeereWerte();
    int zeile = 1;
    for (const auto &[x, y] : paare) {
        Form1->StringGrid1->SetzeZelle(zeile, 1, QString::fromUtf8(x));
        Form1->StringGrid1->SetzeZelle(zeile++, 2, QString::fromUtf8(y));
    }
    StringGrid1KeyUp();
    TSplineDlg &dialog = GibSplineDlg();
    dialog.show();
    TLogiDlg &logistisch = GibLogiDlg();
    logistisch.setWindowModality(Qt::NonModal);
    logistisch.show();
    logistisch.EditS->setText(QStringLiteral("40"));
    SplineDatenMaxY = 38.9;
    Laufe();
    QStringList fehler;
    const auto pruefe = [&fehler](QWidget *fenster, const QString &wo) {
        for (QLineEdit *edit : fenster->findChildren<QLineEdit *>())
            if (edit->isReadOnly() && edit->isVisibleTo(fenster) && !edit->objectName().isEmpty()
                && QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > GibTextfeldbreite(edit))
                fehler << wo + QStringLiteral(": \"") + edit->text() + QStringLiteral("\" cut in ")
                              + fenster->objectName() + QLatin1Char('.') + edit->objectName()
                              + QStringLiteral(" (%1 of %2 px)").arg(QFontMetrics(edit->font()).horizontalAdvance(edit->text()))
                                    .arg(GibTextfeldbreite(edit));
        for (QTabBar *leiste : fenster->findChildren<QTabBar *>())
            if (leiste->isVisibleTo(fenster))
                for (QToolButton *pfeil : leiste->findChildren<QToolButton *>())
                    if (pfeil->isVisibleTo(leiste))
                        fehler << wo + QStringLiteral(": the tab bar ") + fenster->objectName() + QLatin1Char('.')
                                      + leiste->parentWidget()->objectName() + QStringLiteral(" scrolls");
    };
    for (int art = int(TFitArt::Gerade); art <= int(TFitArt::Spline); ++art) {
        SpeedButton41Click(TFitArt(art));
        Laufe();
        dialog.PageControl1->setCurrentIndex(1);
        for (int seite = 0; seite < logistisch.PageControl1->count(); ++seite) {
            logistisch.PageControl1->setCurrentIndex(seite);
            Laufe();
            const QString wo = QStringLiteral("fit %1 (%2), logistic page %3").arg(art).arg(Form1->EditNaeh->text()).arg(seite);
            pruefe(&dialog, wo);
            pruefe(&logistisch, wo);
        }
    }
    logistisch.hide();
    dialog.hide();
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// On both work areas every window opened where it would lie outside (left of the screen, above
// it, beyond its lower right corner) shows inside the work area; the value table and the two
// info tables docked below the main window leave both status bars free on 1600 x 1000 where
// they fit below it; after
// the scale switch every shown window is placed inside again and the tables still leave the
// status bars free.
TEST_F(Startskala, WindowsOpenAndStayInsideTheWorkAreaAndOffTheStatusBars)
{
    QStringList fehler;
    for (const QRect &flaeche : {kGross, kKlein}) {
        StarteAuf(flaeche);
        const QString wo = QStringLiteral("%1x%2 at %3 %").arg(flaeche.width()).arg(flaeche.height());
        const QString vorher = wo.arg(Graphik->gross ? 125 : 100);
        for (QWidget *fenster : Programmfenster())
            for (const QPoint ecke : {QPoint(-11, 200), QPoint(300, -30), flaeche.bottomRight() - QPoint(50, 50)}) {
                fenster->move(ecke);
                fenster->show();
                QCoreApplication::processEvents();
                PruefePlatz(flaeche, vorher + QStringLiteral(", opened at %1,%2").arg(ecke.x()).arg(ecke.y()), fehler);
                fenster->hide();
            }
        // The tables as the user keeps them open, docked below the main window.
        for (const char *name : {"Form2", "Form23", "Form36"})
            GibFormular(QLatin1String(name))->show();
        Form1->AlignForm();
        QCoreApplication::processEvents();
        PruefePlatz(flaeche, vorher + QStringLiteral(", docked"), fehler);
        if (flaeche == kGross)
            PruefeStatusleisten(vorher + QStringLiteral(", docked"), fehler);
        SchalteSkala();
        const QString nachher = wo.arg(Graphik->gross ? 125 : 100) + QStringLiteral(" after the switch");
        PruefePlatz(flaeche, nachher, fehler);
        if (flaeche == kGross)
            PruefeStatusleisten(nachher, fehler);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != Form1 && w != Graphik)
                w->hide();
        Beende();
    }
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// Started with "Zeige Hauptmenuleiste" on, the main menu bar spans the main window at the
// scale of the start: each top-level menu has a place of its own in the rows of the bar, where
// the user meets it, and none waits in an overflow list, at 125 %, after 125 -> 100 % (in the
// font and height of a start at 100 %, with every menu that start shows) and after
// 125 -> 100 -> 125 % (as at the start).
TEST_F(Startskala, TheMainMenuBarShowsEveryMenuAtStartAndAfterTheSwitches)
{
    // The menus the bar shows whole, in its own font: each one in the row of the bar that holds
    // it. A menu in an overflow list or cut off at a row's end is a finding.
    struct TLeiste
    {
        QStringList ganz;
        QFont schrift;
        int hoehe = 0;
    };
    const auto lies = [](const QString &wo, QStringList &fehler) {
        TLeiste l;
        QMenuBar *leiste = Form1->MainMenu;
        if (!leiste || leiste->parentWidget() != Form1 || !leiste->isVisible()) {
            fehler << wo + QStringLiteral(": the menu bar is not shown");
            return l;
        }
        l.schrift = leiste->font();
        l.hoehe = leiste->height();
        if (leiste->geometry() != QRect(0, 0, Form1->width(), leiste->height()))
            fehler << wo + QStringLiteral(": the bar is not at the window's top, as wide as the window");
        QList<QMenuBar *> zeilen = leiste->findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
        zeilen.removeIf([](const QMenuBar *z) { return !z->isVisible(); });
        zeilen.prepend(leiste);
        for (QAction *menue : leiste->actions()) {
            if (!menue->isVisible())
                continue;
            bool gesehen = false;
            for (QMenuBar *zeile : zeilen) {
                const QRect platz = zeile->actionGeometry(menue);
                if (platz.isEmpty() || !zeile->rect().contains(platz))
                    continue;
                const QPoint mitte = zeile->mapTo(Form1, platz.center());
                gesehen = gesehen || (Form1->childAt(mitte) == zeile && zeile->actionAt(platz.center()) == menue);
            }
            if (gesehen)
                l.ganz << menue->text();
            else
                fehler << wo + QStringLiteral(": \"%1\" has no place in the bar").arg(menue->text());
        }
        for (QMenuBar *zeile : zeilen) {
            const auto *ueberlauf = zeile->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
            if (ueberlauf && ueberlauf->isVisible() && Form1->childAt(ueberlauf->mapTo(Form1, ueberlauf->rect().center())) == ueberlauf)
                fehler << wo + QStringLiteral(": an overflow button shows");
            if (zeile->font() != l.schrift)
                fehler << wo + QStringLiteral(": a row of the bar has another font");
        }
        if (l.ganz.isEmpty())
            fehler << wo + QStringLiteral(": no menu in the bar");
        return l;
    };
    // A start with the bar on at the scale `gross`.
    const auto starte = [this](bool gross) {
        Einstellungen = TEinstellungen();
        Einstellungen.Menueleiste = 1;
        Einstellungen.GrafikGross = gross ? 1 : 0;
        ASSERT_TRUE(SchreibeEinstellungsdatei());
        StarteAuf(kGross);
        ASSERT_EQ(Graphik->gross, gross);
    };
    starte(false);
    if (HasFatalFailure())
        return;
    QStringList fehler;
    const TLeiste start100 = lies(QStringLiteral("a start at 100 %"), fehler);
    Beende();
    starte(true);
    if (HasFatalFailure())
        return;
    const TLeiste start125 = lies(QStringLiteral("a start at 125 %"), fehler);
    SchalteSkala();
    ASSERT_FALSE(Graphik->gross);
    const TLeiste nach100 = lies(QStringLiteral("after 125 -> 100 %"), fehler);
    for (const QString &menue : start100.ganz)
        if (!nach100.ganz.contains(menue))
            fehler << QStringLiteral("after 125 -> 100 %: \"%1\" does not fit as at a start at 100 %").arg(menue);
    if (nach100.schrift != start100.schrift || nach100.hoehe != start100.hoehe)
        fehler << QStringLiteral("after 125 -> 100 %: the bar's font %1 and height %2, at a start at 100 % %3 and %4")
                      .arg(nach100.schrift.toString()).arg(nach100.hoehe).arg(start100.schrift.toString()).arg(start100.hoehe);
    SchalteSkala();
    ASSERT_TRUE(Graphik->gross);
    const TLeiste zurueck125 = lies(QStringLiteral("after 125 -> 100 -> 125 %"), fehler);
    if (zurueck125.schrift != start125.schrift || zurueck125.hoehe != start125.hoehe)
        fehler << QStringLiteral("after 125 -> 100 -> 125 %: the bar's font or height differs from the start's");
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace
