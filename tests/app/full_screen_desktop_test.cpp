// "Vollbild" on a real X server with a window manager: leaving full screen gives the graph window
// back the docked frame it had before, round after round.
#include "program_start_fixture.h"
#include "support/desktop.h"

#include "platform/status_bar.h"
#include "windows/presentation_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// The X keysyms of F11 and of the letter q.
constexpr std::uint32_t kF11 = 0xffc8;
constexpr std::uint32_t kQ = 0x71;
// A window manager answers within a few event turns; a loaded machine takes longer.
constexpr int kAntwortMs = 10000;

class Vollbildrunden : public Programmstarttest
{
protected:
    const QRect kSchirm{0, 0, 1600, 1000};

    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        StarteAufFlaeche(kSchirm);
    }

    // The graph window's inside as the X server has it, in root coordinates.
    static QRect Grafikrechteck() { return GibFensterrechteck(std::uint32_t(Graphik->internalWinId())); }

    static bool Gezeigt(QWidget *w) { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

    // The docked graph window as the window manager has placed it: the X server and Qt agree on
    // its inside, and it has its frame.
    static bool Angedockt()
    {
        return !Praesentationsmodus && Gezeigt(Graphik) && Gezeigt(Form1) && !Graphik->isMaximized()
               && Grafikrechteck() == Graphik->geometry() && Graphik->frameGeometry() != Graphik->geometry();
    }

    bool DecktSchirm() const
    {
        return Praesentationsmodus && Graphik->isMaximized() && Gezeigt(Graphik) && Grafikrechteck() == kSchirm;
    }

    static QWidgetList GezeigteFenster()
    {
        QWidgetList fenster;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                fenster << w;
        return fenster;
    }

    // A window of the program has the keyboard, so a key typed goes to it.
    static bool HatTastatur() { return QApplication::activeWindow() != nullptr; }
};

// A dialog the bar of the full-screen layout opens and closes again in a module.
struct TLeistendialog
{
    int modul;
    std::function<QAbstractButton *()> knopf;
};

// Ten rounds of "Vollbild", a dialog opened and closed from the bar, and F11 typed: after each
// round the graph window has the frame it was docked in before the first round. (The end used to
// keep the full-screen size or dock the window with its title bar above the screen.)
TEST_F(Vollbildrunden, EachEndDocksTheGraphWindowInItsFrameBeforeTheFirstRound)
{
    const TLeistendialog faelle[] = {
        {mStochastik, [] { return Graphik->CoolBar2->findChild<QAbstractButton *>(QStringLiteral("SpeedButton12")); }},
        {mGeometrie, [] { return Graphik->TabControlGeoGr->findChild<QAbstractButton *>(QStringLiteral("StreckenButton")); }},
    };
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_NE(vollbild, nullptr);
    for (const TLeistendialog &fall : faelle) {
        SCOPED_TRACE(fall.modul);
        Klicke(fall.modul);
        Form1->AlignForm();
        ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
        const QRect innen = Grafikrechteck(), rahmen = Graphik->frameGeometry();
        for (int runde = 0; runde < 10; ++runde) {
            SCOPED_TRACE(runde);
            vollbild->click();
            ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << "full screen did not cover the screen";
            QAbstractButton *knopf = fall.knopf();
            ASSERT_NE(knopf, nullptr);
            ASSERT_TRUE(knopf->isVisible());
            const QWidgetList vorher = GezeigteFenster();
            knopf->click();
            QWidget *dialog = nullptr;
            for (QWidget *w : GezeigteFenster())
                if (!vorher.contains(w))
                    dialog = w;
            ASSERT_NE(dialog, nullptr) << "the bar's button opened no dialog";
            ASSERT_TRUE(WarteBis([dialog] { return Gezeigt(dialog); }, kAntwortMs));
            knopf->click();
            ASSERT_TRUE(WarteBis([dialog] { return !dialog->isVisible(); }, kAntwortMs));
            ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << "no window of the program has the keyboard";
            ASSERT_TRUE(TippeTaste(kF11));
            EXPECT_TRUE(WarteBis([&] { return Angedockt() && Grafikrechteck() == innen && Graphik->frameGeometry() == rahmen; },
                                 kAntwortMs))
                << "docked before at " << innen.x() << "," << innen.y() << " " << innen.width() << "x" << innen.height()
                << ", now at " << Grafikrechteck().x() << "," << Grafikrechteck().y() << " " << Grafikrechteck().width()
                << "x" << Grafikrechteck().height() << (Praesentationsmodus ? " (still in full screen)" : "")
                << (Graphik->isMaximized() ? " (maximised)" : "") << ", Qt has " << Graphik->geometry().x() << ","
                << Graphik->geometry().y() << " " << Graphik->width() << "x" << Graphik->height();
            if (HasFailure())
                return;
        }
    }
}

// The list button of the main window's geometry panel (in its group " 2. Bearbeiten "; the
// names recur elsewhere).
QAbstractButton *Listenknopf(const char *name)
{
    for (QAbstractButton *k : Form1->findChildren<QAbstractButton *>(QLatin1String(name)))
        for (QWidget *e = k->parentWidget(); k->isVisible() && e && e != Form1; e = e->parentWidget())
            if (e->objectName() == QLatin1String("GroupBox4"))
                return k;
    return nullptr;
}

// The middle of the graph window's status panel whose object code lies in [von, bis] (root
// coordinates); a null point when no panel shows such an object.
QPoint Statuspanel(int von, int bis)
{
    TStatusleiste &leiste = *Graphik->StatusBar1;
    if (leiste.OnVorbereiten)
        leiste.OnVorbereiten();
    int links = leiste.Breite(0);
    for (int p = 1; p <= 16; ++p) {
        const int code = Graphik->StatusbarS[std::size_t(p)];
        if (code >= von && code <= bis && leiste.Breite(p) > 4)
            return leiste.mapToGlobal(QPoint(links + leiste.Breite(p) / 2, leiste.height() / 2));
        links += leiste.Breite(p);
    }
    return {};
}

// A way to an object dialog a user clicks, the dialog and the edit that takes the keys.
struct TDialogweg
{
    const char *name;
    bool vollbild;
    std::function<QPoint()> punkt; // where the click goes, in root coordinates
    const char *dialog, *edit;
};

QPoint Knopfmitte(QAbstractButton *k)
{
    return k && k->isVisible() ? k->mapToGlobal(k->rect().center()) : QPoint();
}

// The texts of the graph window's edits (its axis names and numbers among them).
QStringList Grafikedits()
{
    QStringList texte;
    for (const QLineEdit *e : Graphik->findChildren<QLineEdit *>())
        texte << e->objectName() + QLatin1Char('=') + e->text();
    return texte;
}

// Each way to an object dialog of plane geometry, clicked through the X server: the dialog
// becomes the active window, so a key typed next lands in its named edit and no edit of the
// graph window changes (a dialog shown but not active left the keys to the graph window, whose
// x axis then read "xq").
TEST_F(Vollbildrunden, AnObjectDialogOpenedByAClickTakesTheKeysInItsNamedEdit)
{
    // A point and a segment for the status panels.
    Punkte[1].xStr = QStringLiteral("1");
    Punkte[1].yStr = QStringLiteral("2");
    SetzeEineStrecke();
    Klicke(mGeometrie);
    Form1->AlignForm();
    ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
    const TDialogweg wege[] = {
        {"list button \"Punkte\"", false, [] { return Knopfmitte(Listenknopf("SpeedButton7")); }, "PunkteDlg", "Edit3"},
        {"list button \"Strecken\"", false, [] { return Knopfmitte(Listenknopf("StreckenButton")); }, "Strecken2Dlg", "Edit1"},
        {"list button \"Dreiecke\"", false, [] { return Knopfmitte(Listenknopf("DreieckeButton")); }, "DreieckDlg", "Edit5"},
        {"full-screen bar button \"Geraden\"", true,
         [] { return Knopfmitte(Graphik->TabControlGeoGr->findChild<QAbstractButton *>(QStringLiteral("GeradenButton"))); },
         "Geraden2Dlg", "Edit1"},
        {"status panel of a segment", false, [] { return Statuspanel(101, 120); }, "Strecken2Dlg", "Edit1"},
        {"status panel of a point", false, [] { return Statuspanel(201, 201); }, "PunkteDlg", "Edit3"},
    };
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_NE(vollbild, nullptr);
    for (const TDialogweg &weg : wege) {
        SCOPED_TRACE(weg.name);
        if (weg.vollbild) {
            vollbild->click();
            ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs));
        }
        QWidget *dialog = GibFormular(QLatin1String(weg.dialog));
        ASSERT_NE(dialog, nullptr);
        dialog->hide();
        auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(weg.edit));
        ASSERT_NE(edit, nullptr);
        const QPoint punkt = weg.punkt();
        ASSERT_FALSE(punkt.isNull()) << "nothing to click";
        const QStringList grafik = Grafikedits();
        ASSERT_TRUE(KlickeMaus(punkt));
        EXPECT_TRUE(WarteBis([&] { return dialog->isVisible() && QApplication::activeWindow() == dialog; }, kAntwortMs))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        const QString vorher = edit->text();
        ASSERT_TRUE(TippeTaste(kQ));
        EXPECT_TRUE(WarteBis([&] { return edit->text() == vorher + QLatin1Char('q'); }, kAntwortMs))
            << "the edit reads \"" << edit->text().toStdString() << "\"";
        EXPECT_EQ(Grafikedits(), grafik);
        edit->setText(vorher);
        dialog->hide();
        if (weg.vollbild) {
            BeendeVollbild(nullptr);
            ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
        }
    }
}

// The colour chooser, the font chooser and the point calculator, each asked from the points
// dialog and closed again: the points dialog is the active window afterwards, so the keys go
// on to it.
TEST_F(Vollbildrunden, AClosedBoxGivesTheKeyboardBackToTheDialogThatAskedIt)
{
    Klicke(mGeometrie);
    QWidget *punkte = GibFormular(QStringLiteral("PunkteDlg"));
    ASSERT_NE(punkte, nullptr);
    const std::pair<const char *, std::function<void()>> boxen[] = {
        {"colour chooser", [] { QColorDialog::getColor(Qt::red); }},
        {"font chooser", [] {
             bool ok = false;
             QFontDialog::getFont(&ok);
         }},
        {"point calculator", [punkte] {
             auto *knopf = punkte->findChild<QAbstractButton *>(QStringLiteral("SpeedButton124"));
             ASSERT_NE(knopf, nullptr);
             knopf->click();
         }},
    };
    for (const auto &[name, frage] : boxen) {
        SCOPED_TRACE(name);
        punkte->show();
        punkte->raise();
        punkte->activateWindow();
        ASSERT_TRUE(WarteBis([punkte] { return punkte->isActiveWindow(); }, kAntwortMs));
        bool gesehen = false;
        QTimer::singleShot(0, [&gesehen, punkte] {
            QPointer<QWidget> box;
            WarteBis([&] {
                box = QApplication::activeModalWidget();
                return box && box != punkte && box->isVisible() && box->isActiveWindow();
            }, kAntwortMs);
            gesehen = box != nullptr;
            if (auto *dialog = qobject_cast<QDialog *>(box.data()))
                dialog->done(QDialog::Rejected);
        });
        frage();
        ASSERT_TRUE(gesehen) << "no box opened";
        EXPECT_TRUE(WarteBis([punkte] { return punkte->isActiveWindow(); }, kAntwortMs))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    }
    punkte->hide();
}

} // namespace
