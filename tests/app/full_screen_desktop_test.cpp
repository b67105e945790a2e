// "Vollbild" on a real X server with a window manager: leaving full screen gives the graph window
// back the docked frame it had before, round after round, the docked frame of the new scale after
// a scale switch made in full screen, and leaves a place the user then gives the window alone.
#include "fractal_stopper.h"
#include "program_start_fixture.h"
#include "support/desktop.h"

#include "platform/pending_messages.h"
#include "platform/status_bar.h"
#include "windows/paint_box.h"
#include "windows/presentation_layout.h"
#include "platform/window_system.h"

#include "shell/settings_record.h"
#include "windows/interface_scale.h"
#include "fractals/fractal_module.h"
#include "platform/control_lookup.h"
#include "fractals/fractal_panels.h"
#include "document/module_numbers.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <map>

namespace {

// The X keysyms of F11 and of the letter q.
constexpr std::uint32_t kF11 = 0xffc8;
constexpr std::uint32_t kQ = 0x71;
// A window manager answers within a few event turns; a loaded machine takes longer.
constexpr int kAntwortMs = 10000;

std::string Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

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

    // A shown window of the program has the keyboard, as the X server says and as Qt knows, so a
    // key typed goes to it (Qt may still name a window active that the window manager is taking
    // the keyboard from, and a window Qt does not know active loses the keys).
    static bool HatTastatur()
    {
        QWidget *aktiv = QApplication::activeWindow();
        return aktiv && aktiv->isVisible() && GibTastaturfenster() == std::uint32_t(aktiv->winId());
    }

    // The state of the two windows, for the message of a failed wait on Angedockt or DecktSchirm.
    static std::string Fensterbefund()
    {
        const QRect x = Grafikrechteck(), qt = Graphik->geometry();
        return std::string(Praesentationsmodus ? "full screen" : "docked") + (Graphik->gross ? " at 125 %" : " at 100 %")
               + ", graph window " + (Gezeigt(Graphik) ? "" : "not shown, ") + (Graphik->isMaximized() ? "maximised for Qt, " : "")
               + "X server " + Text(x) + ", Qt " + Text(qt) + (Graphik->frameGeometry() == qt ? " without frame" : "")
               + (Gezeigt(Form1) ? ", main window shown" : ", main window not shown");
    }

    // Who has the keyboard, for the message of a failed wait on HatTastatur.
    static std::string Tastaturbefund()
    {
        QWidget *aktiv = QApplication::activeWindow();
        return "the keyboard is with " + Fenstername(GibTastaturfenster()).toStdString() + ", Qt's active window is "
               + (aktiv ? Fenstername(std::uint32_t(aktiv->winId())).toStdString() : std::string("none"));
    }

    // The program started afresh at 125 % (gross) or 100 %, as the stored settings choose it
    // (the others as a first start has them, so it starts in "Funktionen" each time).
    void StarteMitSkala(bool gross)
    {
        Einstellungen = TEinstellungen();
        Einstellungen.GrafikGross = gross ? 1 : 0;
        SpeichereEinstellung();
        Beende();
        StarteAufFlaeche(kSchirm);
        ASSERT_EQ(Graphik->gross, gross);
        ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs)) << Fensterbefund();
    }

    static QAbstractButton *Vollbildknopf() { return Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5")); }
};

// The frames of the two windows as the window system shows them: the graph window's inside and
// frame, the main window's inside.
struct TDockrahmen
{
    QRect grafik, grafikrahmen, haupt;
    bool operator==(const TDockrahmen &) const = default;
};

TDockrahmen GibDockrahmen()
{
    const auto grafik = std::uint32_t(Graphik->internalWinId());
    return {GibFensterrechteck(grafik), GibRahmenrechteckBeimVerwalter(grafik),
            GibFensterrechteck(std::uint32_t(Form1->internalWinId()))};
}

std::string Text(const TDockrahmen &d)
{
    return "graph window " + Text(d.grafik) + " (frame " + Text(d.grafikrahmen) + "), main window " + Text(d.haupt);
}

// The drawing and the status bar with its object panels as the graph window lays them out.
struct TInnenbild
{
    QRect zeichnung, statusleiste;
    QStringList panels; // width and text of each panel after the first (which follows the pointer)
    bool operator==(const TInnenbild &) const = default;
};

TInnenbild GibInnenbild()
{
    TStatusleiste &leiste = *Graphik->StatusBar1;
    if (leiste.OnVorbereiten)
        leiste.OnVorbereiten();
    TInnenbild bild{Graphik->PaintBox1->geometry(), leiste.isVisible() ? leiste.geometry() : QRect(), {}};
    for (int p = 1; p < leiste.PanelAnzahl(); ++p)
        if (leiste.Breite(p) > 0)
            bild.panels << QStringLiteral("%1 \"%2\"").arg(leiste.Breite(p)).arg(leiste.Text(p));
    return bild;
}

std::string Text(const TInnenbild &b)
{
    return "drawing " + Text(b.zeichnung) + ", status bar " + Text(b.statusleiste) + ", panels "
           + b.panels.join(QStringLiteral(", ")).toStdString();
}

// The controls of the full-screen bar (the strip, the toolbar rows and the module's page copy)
// that do not lie whole inside the window and each control that holds them.
QStringList AusserhalbDerLeiste()
{
    QStringList aussen;
    TGraphik &g = *Graphik;
    const QWidget *const leisten[] = {g.CoolBar2,      g.Troupbox1,      g.Troupbox2,      g.TroupBox2_2,
                                      g.Troupbox2_3D,  g.troupbox6,      g.Troupbox7,      g.TabLinks,
                                      g.TabControl3Gra, g.PageControl1_2, g.TabControlGeoGr, g.PageControlStochGra,
                                      g.PageControl1,  g.PanelG8};
    for (const QWidget *leiste : leisten) {
        if (!leiste || !leiste->isVisible())
            continue;
        for (QWidget *w : leiste->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->size().isEmpty() || w->objectName().isEmpty()
                || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QRect ort(w->mapTo(&g, QPoint(0, 0)), w->size());
            QRect sicht = g.rect();
            bool gerollt = false;
            for (QWidget *e = w->parentWidget(); e && e != &g; e = e->parentWidget()) {
                sicht &= QRect(e->mapTo(&g, QPoint(0, 0)), e->size());
                gerollt = gerollt || qobject_cast<QAbstractScrollArea *>(e->parentWidget());
            }
            if (!gerollt && !sicht.contains(ort))
                aussen << w->objectName() + QStringLiteral(" at ") + QString::fromStdString(Text(ort))
                              + QStringLiteral(" outside ") + QString::fromStdString(Text(sicht));
        }
    }
    aussen.removeDuplicates();
    return aussen;
}

QPoint Mitte(const QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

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
        ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs)) << Fensterbefund();
        const QRect innen = Grafikrechteck(), rahmen = Graphik->frameGeometry();
        for (int runde = 0; runde < 10; ++runde) {
            SCOPED_TRACE(runde);
            vollbild->click();
            ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << "full screen did not cover the screen: " << Fensterbefund();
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
            ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << "no window of the program has the keyboard: " << Tastaturbefund();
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

// Notes the widgets that took a mouse press while it lives, for the message of a failed wait.
class TDruckzeuge : public QObject
{
public:
    TDruckzeuge() { qApp->installEventFilter(this); }
    ~TDruckzeuge() override { qApp->removeEventFilter(this); }
    QString Befund() const { return empfaenger.isEmpty() ? QStringLiteral("nothing") : empfaenger.join(QLatin1String(", ")); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && o->isWidgetType())
            empfaenger << o->objectName() + QLatin1Char('@')
                              + QString::fromStdString(Text(static_cast<QWidget *>(o)->geometry()));
        return false;
    }

private:
    QStringList empfaenger;
};

// Each way to an object dialog of plane geometry, clicked through the X server: the dialog
// becomes the active window, so a key typed next lands in its named edit (behind its text)
// and no edit of the graph window changes (a dialog shown but not active left the keys to the graph window, whose
// x axis then read "xq").
TEST_F(Vollbildrunden, AnObjectDialogOpenedByAClickTakesTheKeysInItsNamedEdit)
{
    // A point and a segment for the status panels.
    Punkte[1].xStr = QStringLiteral("1");
    Punkte[1].yStr = QStringLiteral("2");
    SetzeEineStrecke();
    Klicke(mGeometrie);
    Form1->AlignForm();
    ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs)) << Fensterbefund();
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
            ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
        }
        QWidget *dialog = GibFormular(QLatin1String(weg.dialog));
        ASSERT_NE(dialog, nullptr);
        dialog->hide();
        auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(weg.edit));
        ASSERT_NE(edit, nullptr);
        const QPoint punkt = weg.punkt();
        ASSERT_FALSE(punkt.isNull()) << "nothing to click";
        const QStringList grafik = Grafikedits();
        const QRect grafikVorher = Grafikrechteck();
        TDruckzeuge druck;
        ASSERT_TRUE(KlickeMaus(punkt));
        EXPECT_TRUE(WarteBis([&] { return dialog->isVisible() && QApplication::activeWindow() == dialog; }, kAntwortMs))
            << (dialog->isVisible() ? "shown" : "not shown") << ", active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none")
            << ", keyboard with " << Fenstername(GibTastaturfenster()).toStdString() << ", pressed "
            << druck.Befund().toStdString() << ", clicked at " << punkt.x() << ',' << punkt.y() << ", graph window "
            << Text(grafikVorher) << " then " << Text(Grafikrechteck());
        const QString vorher = edit->text();
        ASSERT_TRUE(TippeTaste(kQ));
        // The field the dialog focused as it opened has its caret behind the name: the key
        // goes there.
        EXPECT_TRUE(WarteBis([&] { return edit->text() == vorher + QLatin1Char('q'); }, kAntwortMs))
            << "the edit reads \"" << edit->text().toStdString() << "\"";
        EXPECT_EQ(Grafikedits(), grafik);
        edit->setText(vorher);
        dialog->hide();
        if (weg.vollbild) {
            BeendeVollbild(nullptr);
            // A loaded window manager may still move the docked window for a while (the check
            // after the docking puts that back): the next click waits until it has ended, as a
            // user clicks the window where it stays.
            ASSERT_TRUE(WarteBis([] { return Angedockt() && !DockrahmenpruefungWacht(*Graphik); }, 2 * kAntwortMs))
                << Fensterbefund();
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

// A drag of the graph window by its title bar 1 s and 5 s after F11 ended "Vollbild": the window
// stays where it was dropped (it used to snap back to the dock until the user clicked inside the
// program); the end of each round docks it first.
TEST_F(Vollbildrunden, ADragAfterTheEndOfFullScreenStaysWhereItWasDropped)
{
    auto *vollbild = Vollbildknopf();
    ASSERT_NE(vollbild, nullptr);
    ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs)) << Fensterbefund();
    const QRect innen = Grafikrechteck();
    const QPoint versatz(120, 90);
    for (const int nachMs : {1000, 5000}) {
        SCOPED_TRACE(nachMs);
        vollbild->click();
        ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
        ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << Tastaturbefund();
        ASSERT_TRUE(TippeTaste(kF11));
        QElapsedTimer uhr;
        uhr.start();
        ASSERT_TRUE(WarteBis([&] { return Angedockt() && Grafikrechteck() == innen; }, kAntwortMs))
            << "docked at " << Text(innen) << ", now at " << Text(Grafikrechteck());
        WarteBis([&] { return uhr.elapsed() >= nachMs; }, nachMs + 1000);
        ASSERT_TRUE(ZieheFensterAmTitel(std::uint32_t(Graphik->internalWinId()), versatz))
            << "the window manager did not move the window: at " << Text(Grafikrechteck());
        EXPECT_FALSE(WarteBis([&] { return Grafikrechteck().topLeft() != innen.topLeft() + versatz; }, 3000))
            << "dropped at " << Text(innen.translated(versatz)) << ", now at " << Text(Grafikrechteck());
        // The main window's docking puts it back for the next round.
        Form1->AlignForm();
        ASSERT_TRUE(WarteBis([&] { return Angedockt() && Grafikrechteck() == innen; }, kAntwortMs));
    }
}

// Records the places Qt learns for a window from the window system.
class TOrtzeuge : public QObject
{
public:
    explicit TOrtzeuge(QWidget *fenster) : fenster_(fenster) { fenster->installEventFilter(this); }
    ~TOrtzeuge() override
    {
        if (fenster_)
            fenster_->removeEventFilter(this);
    }
    std::vector<QRect> orte;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel == fenster_ && (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize))
            orte.push_back(fenster_->geometry());
        return false;
    }

private:
    QPointer<QWidget> fenster_;
};

// A window manager on a loaded machine may carry out a request for the graph window's frame
// late, after the end of "Vollbild" had docked the window, and move it away again (where the
// maximised window's inside stood). No mouse button is held meanwhile, so it is no drag of the
// user: the window goes back to its docked frame while the check after the docking watches (it
// used to stay there, the move taken for the user's). A window manager so slow that the move
// comes after the check's bounded time has ended: the program leaves the window where it is.
TEST_F(Vollbildrunden, AMoveWithoutADragAfterTheEndOfFullScreenIsPutBack)
{
    auto *vollbild = Vollbildknopf();
    ASSERT_NE(vollbild, nullptr);
    ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs)) << Fensterbefund();
    const QRect innen = Grafikrechteck();
    vollbild->click();
    ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
    ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << Tastaturbefund();
    ASSERT_TRUE(TippeTaste(kF11));
    ASSERT_TRUE(WarteBis([&] { return Angedockt() && Grafikrechteck() == innen; }, kAntwortMs)) << Fensterbefund();
    Laufe();
    const QRect rahmen = GibRahmenrechteckBeimVerwalter(std::uint32_t(Graphik->internalWinId()));
    const QRect spaet(QPoint(innen.left() - rahmen.left(), innen.top() - rahmen.top()), innen.size());
    ASSERT_NE(spaet, innen);
    // The pointer rests away from where the moved window's title bar will stand (a click of an
    // earlier test may have left it there): a pointer on the title bar marks a move as the user's.
    ASSERT_TRUE(BewegeMaus(QPoint(kSchirm.right() - 5, kSchirm.bottom() - 5)));
    TOrtzeuge zeuge(Graphik);
    // Whether the check watched when the window system told the program of the move (the
    // program's own filters see the move before the check looks at it).
    std::optional<bool> wachteBeimZug;
    struct TZugzeuge : QObject
    {
        std::function<void()> gesehen;
        bool eventFilter(QObject *ziel, QEvent *e) override
        {
            if (ziel == Graphik && e->type() == QEvent::Move)
                gesehen();
            return false;
        }
    } zugzeuge;
    zugzeuge.gesehen = [&] {
        if (!wachteBeimZug && Graphik->geometry() == spaet)
            wachteBeimZug = DockrahmenpruefungWacht(*Graphik);
    };
    qApp->installEventFilter(&zugzeuge);
    ASSERT_TRUE(FordereFensterrechteckAn(Graphik, spaet));
    ASSERT_TRUE(WarteBis([&] { return std::count(zeuge.orte.begin(), zeuge.orte.end(), spaet) > 0; }, kAntwortMs))
        << "the window manager did not move the window: at " << Text(Grafikrechteck());
    qApp->removeEventFilter(&zugzeuge);
    ASSERT_TRUE(wachteBeimZug.has_value());
    if (*wachteBeimZug) {
        EXPECT_TRUE(WarteBis([&] { return Angedockt() && Grafikrechteck() == innen; }, kAntwortMs))
            << "docked at " << Text(innen) << ", now " << Fensterbefund();
    } else {
        Laufe();
        EXPECT_EQ(Grafikrechteck(), spaet) << "put back after the check had ended";
    }
}

// The two ways a user switches the scale inside "Vollbild": the bar's scale button and the gear
// menu's item, both clicked through the X server.
enum class TSkalenweg { Knopf, Zahnrad };

void SchalteSkalaImVollbild(TSkalenweg weg)
{
    if (weg == TSkalenweg::Knopf) {
        QAbstractButton *knopf = Graphik->GroesserButton2;
        ASSERT_TRUE(knopf->isVisible());
        // A click that a loaded machine delivers before the bar's window stands where Qt put it
        // reaches no button: the button is clicked again only while it has taken no press for a
        // good while (a second press would switch back).
        bool gedrueckt = false, gesendet = false;
        const QMetaObject::Connection druck =
            QObject::connect(knopf, &QAbstractButton::pressed, knopf, [&gedrueckt] { gedrueckt = true; });
        for (int versuch = 0; versuch < 3 && !gedrueckt; ++versuch) {
            gesendet = KlickeMaus(Mitte(knopf)) || gesendet;
            WarteBis([&gedrueckt] { return gedrueckt; }, kAntwortMs);
        }
        QObject::disconnect(druck);
        ASSERT_TRUE(gesendet);
        ASSERT_TRUE(gedrueckt) << "the bar's scale button took no click";
        return;
    }
    ASSERT_TRUE(Graphik->EinstButtonG->isVisible());
    // The menu runs its own event loop: the item is clicked from inside it. A click that a loaded
    // machine delivers before the menu takes the pointer leaves the menu open: the item is
    // clicked again while the menu still shows, never once it has closed.
    QMenu *menue = Form1->PopupMenuEinstell;
    bool gezeigt = false, geklickt = false;
    const QMetaObject::Connection zeigen = QObject::connect(menue, &QMenu::aboutToShow, menue, [menue, &gezeigt, &geklickt] {
        gezeigt = true;
        QTimer::singleShot(0, menue, [menue, &geklickt] {
            for (int versuch = 0; versuch < 3 && menue->isVisible(); ++versuch) {
                if (!WarteBis([menue] { return menue->isVisible() && menue->windowHandle() && menue->windowHandle()->isExposed(); },
                              kAntwortMs))
                    break;
                geklickt = KlickeMaus(menue->mapToGlobal(menue->actionGeometry(Form1->Anzeige1).center())) || geklickt;
                WarteBis([menue] { return !menue->isVisible(); }, 3000);
            }
            if (menue->isVisible())
                menue->close();
        });
    });
    // The gear button likewise: clicked again only while no menu has shown for a good while.
    bool gesendet = false;
    for (int versuch = 0; versuch < 3 && !gezeigt; ++versuch) {
        gesendet = KlickeMaus(Mitte(Graphik->EinstButtonG)) || gesendet;
        WarteBis([&] { return gezeigt; }, kAntwortMs / 2);
    }
    WarteBis([&] { return gezeigt && !menue->isVisible(); }, kAntwortMs + 3 * 3000);
    QObject::disconnect(zeigen);
    ASSERT_TRUE(gesendet);
    ASSERT_TRUE(gezeigt) << "the gear button showed no menu";
    ASSERT_TRUE(geklickt && !menue->isVisible()) << "the gear menu's item was not clicked";
}

// Every module, "Vollbild", the scale switched there by the bar's button or the gear menu (125 -> 100 %
// and 100 -> 125 %), then F11 or the bar's restore button: the bar keeps every control inside the
// window, and the docked windows take the frames a docked scale switch gives, the drawing and the
// status bar with its panels the places a fresh start at the new scale gives them. (The end used to
// dock the graph window at the other scale's size, with the drawing lower and no object panels.)
TEST_F(Vollbildrunden, AScaleSwitchInFullScreenDocksAsASwitchMadeDocked)
{
    for (const bool vonGross : {true, false}) {
        const bool gross = !vonGross;
        SCOPED_TRACE(vonGross ? "125 -> 100 %" : "100 -> 125 %");
        // The frames of a docked switch, from a fresh start.
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(vonGross));
        Form1->GroesserButton->click();
        ASSERT_TRUE(WarteBis([&] { return Graphik->gross == gross && Angedockt() && Grafikrechteck() == Graphik->geometry(); },
                             kAntwortMs));
        Laufe();
        const TDockrahmen rahmen = GibDockrahmen();
        // The inside of each module's graph window as a fresh start at the new scale lays it out.
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(gross));
        std::map<int, TInnenbild> frisch;
        for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
            Klicke(modul);
            ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs)) << Fensterbefund();
            frisch[modul] = GibInnenbild();
        }
        for (int modul = mFunktionen; modul <= mFraktale; ++modul)
            for (const TSkalenweg weg : {TSkalenweg::Knopf, TSkalenweg::Zahnrad}) {
                const bool perF11 = (weg == TSkalenweg::Knopf) == vonGross;
                SCOPED_TRACE(QStringLiteral("module %1, %2, ended by %3")
                                 .arg(modul)
                                 .arg(QLatin1String(weg == TSkalenweg::Knopf ? "bar button" : "gear menu"))
                                 .arg(QLatin1String(perF11 ? "F11" : "the bar's restore button"))
                                 .toStdString());
                ASSERT_NO_FATAL_FAILURE(StarteMitSkala(vonGross));
                Klicke(modul);
                ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs)) << Fensterbefund();
                Vollbildknopf()->click();
                ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
                ASSERT_NO_FATAL_FAILURE(SchalteSkalaImVollbild(weg));
                ASSERT_TRUE(WarteBis([&] { return Graphik->gross == gross && DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
                Laufe();
                const QStringList aussen = AusserhalbDerLeiste();
                EXPECT_TRUE(aussen.isEmpty()) << aussen.join(QLatin1Char('\n')).toStdString();
                if (perF11) {
                    ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << Tastaturbefund();
                    ASSERT_TRUE(TippeTaste(kF11));
                } else {
                    QWidget *zurueck = Graphik->CoolBar2->findChild<QWidget *>(QStringLiteral("MaxiB"));
                    ASSERT_TRUE(zurueck && zurueck->isVisible());
                    ASSERT_TRUE(KlickeMaus(Mitte(zurueck)));
                }
                EXPECT_TRUE(WarteBis([&] { return Angedockt() && GibDockrahmen() == rahmen; }, kAntwortMs))
                    << "a docked switch gives " << Text(rahmen) << ",\nnow " << Text(GibDockrahmen());
                Laufe();
                EXPECT_EQ(GibInnenbild(), frisch[modul])
                    << "a fresh start: " << Text(frisch[modul]) << ",\nnow " << Text(GibInnenbild());
                if (HasFailure())
                    return;
            }
    }
}

// With the main menu bar switched on by its item, full screen entered and left by F11 at 125 % and
// at 100 %, and the scale switched there by the bar's button both ways: the graph window docks beside
// the main window at the main window's height, with the bar's room. (After the switch in full
// screen it docked at the height the main window has without the bar.)
TEST_F(Vollbildrunden, WithTheMenuBarTheGraphWindowDocksAtTheMainWindowsHeight)
{
    const struct
    {
        bool gross, skala;
        const char *name;
    } faelle[] = {{true, false, "125 %, F11 in and out"},
                  {false, false, "100 %, F11 in and out"},
                  {true, true, "125 -> 100 % in full screen"},
                  {false, true, "100 -> 125 % in full screen"}};
    // Both windows docked as the X server has them, the graph window as high as the main window.
    const auto gleichHoch = [] {
        return Angedockt() && Grafikrechteck().height() == GibFensterrechteck(std::uint32_t(Form1->internalWinId())).height();
    };
    const auto befund = [] {
        return Fensterbefund() + ", main window at the X server "
               + Text(GibFensterrechteck(std::uint32_t(Form1->internalWinId())));
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(fall.gross));
        const int ohneLeiste = Form1->height();
        auto *punkt = Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste1"));
        ASSERT_TRUE(punkt && !punkt->isChecked());
        punkt->trigger();
        ASSERT_TRUE(Form1->MainMenu && Form1->MainMenu->isVisible());
        ASSERT_GT(Form1->height(), ohneLeiste);
        ASSERT_TRUE(WarteBis(gleichHoch, kAntwortMs)) << befund();
        ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << Tastaturbefund();
        ASSERT_TRUE(TippeTaste(kF11));
        ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
        if (fall.skala) {
            ASSERT_NO_FATAL_FAILURE(SchalteSkalaImVollbild(TSkalenweg::Knopf));
            ASSERT_TRUE(WarteBis([&] { return Graphik->gross != fall.gross && DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
            Laufe();
        }
        ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << Tastaturbefund();
        ASSERT_TRUE(TippeTaste(kF11));
        EXPECT_TRUE(WarteBis(gleichHoch, kAntwortMs)) << befund();
        EXPECT_TRUE(Form1->MainMenu->isVisible());
        if (HasFailure())
            return;
    }
}

// Where the graph window lays out each control of its full-screen bar (each shown control that has a
// name, in the window's coordinates; the red arrow tells the picture's state, checked apart).
QStringList GibLeistenbild()
{
    QStringList bild;
    for (QWidget *w : Graphik->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || w == Graphik->RotPfeil)
            continue;
        const QRect ort(w->mapTo(Graphik, QPoint(0, 0)), w->size());
        bild << w->objectName() + QLatin1Char(' ') + QString::fromStdString(Text(ort));
    }
    bild.sort();
    return bild;
}

// The picture is marked "Neu zeichnen" exactly while it is not the one its settings give at its size.
bool MarkeStimmt() { return Graphik->RotPfeil->isHidden() == !FraktalbildVeraltet(); }

// A Lyapunov document that draws for long (n2 = 6001, "sofort neu"), opened while another module
// is shown; F11 typed while it draws, then the bar's scale button clicked, both through the X
// server: the bar is laid out as a full screen entered at the new scale lays it out, F11 then
// docks both windows at the frames a docked switch gives, and the picture is marked out of date
// exactly when it is. (The switch ran inside the drawing: the layout stayed at the old scale and
// the windows docked at odd sizes, or the program crashed.)
TEST_F(Vollbildrunden, AScaleSwitchInFullScreenWhileALyapunovDocumentDrawsLaysOutAsEnteredThere)
{
    const QString dokument = Pfad(QStringLiteral("ljapunow.kv12"));
    const auto ruhig = [] {
        return GibAuftragsphase() == TAuftragsphase::Keine && GibZeichentiefe() == 0 && !FraktalzeichnungWartet();
    };
    // Every drawing stopped while `tun` runs and the program settles after it, also one that
    // starts meanwhile (a timer that runs between its columns stops it, as "Stopp" does).
    const auto ohneZeichnung = [&](const std::function<void()> &tun) {
        const TFraktalstopper stopp;
        if (GibZeichentiefe() > 0 || FraktalzeichnungWartet())
            StopButtonClick();
        tun();
        bool still = false;
        for (int i = 0; i < 3 && !still; ++i) {
            still = WarteBis(ruhig, kAntwortMs);
            Laufe();
            still = still && ruhig();
        }
        return still;
    };
    const auto halteAn = [&] { return ohneZeichnung([] {}); };
    // The user's key or click while the document draws: sent from between the drawing's
    // columns, where the window system's input comes in.
    const auto waehrendEsZeichnet = [](const std::function<bool()> &tun, const std::function<bool()> &wann = [] { return true; }) {
        bool getan = false, gesendet = false;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            if (!getan && GibZeichentiefe() > 0 && wann()) {
                getan = true;
                gesendet = tun();
            }
        });
        waechter.start();
        // A drawing the held key stopped may be drawn again before the key is given back.
        return WarteBis([&] { return getan; }, 30 * kAntwortMs) && gesendet;
    };
    {
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(true));
        Klicke(mFraktale);
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(2);
        ASSERT_TRUE(WarteBis(ruhig, kAntwortMs));
        auto *sofort = GibElement<QCheckBox>(Graphik, "CheckBox3");
        ASSERT_TRUE(sofort);
        sofort->setChecked(true);
        ASSERT_TRUE(halteAn());
        Funktionsspeicher[43].bstep = 6001;
        ASSERT_FALSE(Speichere(QStringLiteral("ljapunow")).isEmpty());
    }
    for (const bool vonGross : {true, false}) {
        const bool gross = !vonGross;
        SCOPED_TRACE(vonGross ? "125 -> 100 %" : "100 -> 125 %");
        // The frames of a docked switch.
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(vonGross));
        Form1->GroesserButton->click();
        ASSERT_TRUE(WarteBis([&] { return Graphik->gross == gross && Angedockt(); }, kAntwortMs));
        Laufe();
        const TDockrahmen rahmen = GibDockrahmen();
        // The bar of a full screen entered at the new scale with the document shown.
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(gross));
        ASSERT_TRUE(ohneZeichnung([&] {
            Oeffne(dokument);
            Vollbildknopf()->click();
            EXPECT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
        }));
        const QStringList frisch = GibLeistenbild();

        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(vonGross));
        ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << Tastaturbefund();
        oeffnenname = dokument;
        Form1->SpeedButton7Click(Form1);
        ASSERT_EQ(Form1->TabSet1->currentIndex(), mFraktale);
        ASSERT_TRUE(waehrendEsZeichnet([] { return TippeTaste(kF11); })) << "no drawing after the open";
        // Once the scale has switched, the whole picture at the new scale is not waited for: it
        // is stopped as it draws, as the user would.
        TFraktalstopper danach([&] { return Graphik->gross == gross; });
        // The full screen draws the picture at its size: the bar's scale button clicked while it
        // does (the press and release as the window system hands them to the button, which may
        // not stand where the X server has the window yet on a loaded machine).
        ASSERT_TRUE(waehrendEsZeichnet(
            [] {
                QWidget *knopf = Graphik->GroesserButton2;
                const QPointF p(knopf->rect().center());
                for (const auto typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(knopf, new QMouseEvent(typ, p, knopf->mapToGlobal(p), Qt::LeftButton,
                                                                       typ == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                       : Qt::NoButton,
                                                                       Qt::NoModifier));
                return true;
            },
            [] { return Praesentationsmodus && Graphik->GroesserButton2->isVisible(); }))
            << "no drawing in full screen; " << Fensterbefund();
        ASSERT_TRUE(WarteBis([&] { return Graphik->gross == gross && DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
        danach.Ende();
        ASSERT_TRUE(halteAn());
        Laufe();
        const QStringList jetzt = GibLeistenbild();
        QStringList nurFrisch, nurJetzt;
        for (const QString &z : frisch)
            if (!jetzt.contains(z))
                nurFrisch << z;
        for (const QString &z : jetzt)
            if (!frisch.contains(z))
                nurJetzt << z;
        EXPECT_TRUE(nurFrisch.isEmpty() && nurJetzt.isEmpty())
            << "entered at that scale:\n" << nurFrisch.join(u'\n').toStdString() << "\nswitched there:\n"
            << nurJetzt.join(u'\n').toStdString();
        EXPECT_TRUE(MarkeStimmt()) << "in full screen";
        ASSERT_TRUE(WarteBis(HatTastatur, kAntwortMs)) << Tastaturbefund();
        ASSERT_TRUE(TippeTaste(kF11));
        EXPECT_TRUE(WarteBis([&] { return Angedockt() && GibDockrahmen() == rahmen; }, kAntwortMs))
            << "a docked switch gives " << Text(rahmen) << ",\nnow " << Text(GibDockrahmen());
        ASSERT_TRUE(halteAn());
        Laufe();
        EXPECT_TRUE(MarkeStimmt()) << "docked";
        if (HasFailure())
            return;
    }
}

// Takes the mouse presses and the releases that reach a button of the program, and keeps them
// from it (the buttons' own work is not what is looked at).
class TKnopfdruecke : public QObject
{
public:
    TKnopfdruecke() { qApp->installEventFilter(this); }
    ~TKnopfdruecke() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease
            && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *knopf = qobject_cast<QAbstractButton *>(o);
        if (!knopf)
            return false;
        (e->type() == QEvent::MouseButtonRelease ? losgelassen : gedrueckt).push_back(knopf);
        return true;
    }
    std::vector<QPointer<QAbstractButton>> gedrueckt, losgelassen;
};

// While it lives, `mitten` (when set) runs once from inside the next scale switch, once the
// windows have their new sizes and before anything is painted: the user still sees the old
// layout.
struct TImWechsel
{
    TImWechsel()
    {
        Dienste().PasseVorschaugroessenAn = [this] {
            if (mitten)
                std::exchange(mitten, {})();
            if (vorschau)
                vorschau();
        };
    }
    ~TImWechsel() { Dienste().PasseVorschaugroessenAn = vorschau; }
    TImWechsel(const TImWechsel &) = delete;
    TImWechsel &operator=(const TImWechsel &) = delete;
    const std::function<void()> vorschau = Dienste().PasseVorschaugroessenAn;
    std::function<void()> mitten;
};

// "Vollbild", a click through the X server given while the scale switches (from inside it, once
// the windows have their new sizes and before anything is painted: the user still sees the old
// layout) on a button whose place another button takes at the new scale, found from the window:
// every shown button of the graph window. Both ways: the press reaches the button that was
// clicked, never the one that moved under that spot. (It ran the other one: a click on "Münzwurf"
// loaded another urn example.)
TEST_F(Vollbildrunden, AClickGivenWhileTheScaleSwitchesReachesTheButtonThatWasClicked)
{
    TImWechsel imWechsel;
    std::function<void()> &mitten = imWechsel.mitten;
    for (const bool vonGross : {false, true}) {
        SCOPED_TRACE(vonGross ? "125 -> 100 %" : "100 -> 125 %");
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(vonGross));
        Vollbildknopf()->click();
        ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
        const auto schalte = [](bool gross) {
            Graphik->GroesserButton2->click();
            return WarteBis([&] { return Graphik->gross == gross && Praesentationsmodus && Graphik->isMaximized(); },
                            kAntwortMs);
        };
        // The buttons and their middles in the window, and what lies there at the other scale.
        struct TKandidat
        {
            QPointer<QAbstractButton> knopf;
            QPoint mitte;
            QPointer<QAbstractButton> dann;
        };
        std::vector<TKandidat> kandidaten;
        for (QAbstractButton *k : Graphik->findChildren<QAbstractButton *>())
            if (k->isVisible() && k->isEnabled() && k->window() == Graphik && k != Graphik->GroesserButton2) {
                const QPoint mitte = k->mapTo(Graphik, k->rect().center());
                if (Graphik->childAt(mitte) == k)
                    kandidaten.push_back({k, mitte, nullptr});
            }
        Laufe();
        ASSERT_TRUE(schalte(!vonGross)) << Fensterbefund();
        Laufe();
        std::vector<TKandidat> verdeckt;
        for (TKandidat &k : kandidaten) {
            k.dann = qobject_cast<QAbstractButton *>(Graphik->childAt(k.mitte));
            if (k.knopf && k.knopf->isVisible() && k.dann && k.dann != k.knopf && k.dann->isEnabled())
                verdeckt.push_back(k);
        }
        ASSERT_FALSE(verdeckt.empty()) << "no button takes another's place at the other scale";
        ASSERT_TRUE(schalte(vonGross)) << Fensterbefund();
        Laufe();
        // The first, one in the middle and the last of them.
        for (const std::size_t i : {std::size_t(0), verdeckt.size() / 2, verdeckt.size() - 1}) {
            const TKandidat &k = verdeckt[i];
            ASSERT_TRUE(k.knopf && k.dann);
            SCOPED_TRACE(k.knopf->objectName().toStdString() + " (" + k.knopf->text().toStdString() + "), at the other scale "
                         + k.dann->objectName().toStdString() + " (" + k.dann->text().toStdString() + ")");
            ASSERT_EQ(Graphik->childAt(k.mitte), k.knopf) << "the layout is not the one it was";
            TKnopfdruecke druecke;
            bool gesendet = false;
            const QPoint punkt = Graphik->mapToGlobal(k.mitte);
            mitten = [&gesendet, punkt] { gesendet = KlickeMaus(punkt); };
            ASSERT_TRUE(schalte(!vonGross)) << Fensterbefund();
            ASSERT_TRUE(gesendet) << "no click given inside the switch";
            ASSERT_TRUE(WarteBis([] { return GibWartendeAnfragen() == 0; }, kAntwortMs));
            WarteBis([&] { return !druecke.losgelassen.empty(); }, 2000);
            Laufe();
            ASSERT_EQ(druecke.gedrueckt.size(), 1u);
            EXPECT_EQ(druecke.gedrueckt.front(), k.knopf)
                << "the press reached "
                << (druecke.gedrueckt.front() ? druecke.gedrueckt.front()->objectName().toStdString() : "a button gone");
            EXPECT_EQ(druecke.losgelassen, druecke.gedrueckt) << "the release went elsewhere";
            ASSERT_TRUE(schalte(vonGross)) << Fensterbefund();
            Laufe();
        }
    }
}
// Takes the presses and releases that reach a module tab bar of the program, with the tab under
// each, and keeps them from it (the module switch and its question are not what is looked at).
class TReiterdruecke : public QObject
{
public:
    TReiterdruecke() { qApp->installEventFilter(this); }
    ~TReiterdruecke() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *leiste = qobject_cast<QTabBar *>(o);
        if (!leiste || (leiste != Form1->TabSet1 && leiste != Graphik->TabSet1)
            || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease))
            return false;
        const int reiter = leiste->tabAt(static_cast<QMouseEvent *>(e)->position().toPoint());
        (e->type() == QEvent::MouseButtonPress ? gedrueckt : losgelassen).push_back({leiste, reiter});
        return true;
    }
    std::vector<std::pair<QPointer<QTabBar>, int>> gedrueckt, losgelassen;
};

// Docked and in "Vollbild", both ways: every module tab clicked through the X server while the
// scale switches (from inside it, once the windows have their new sizes: the user still sees the
// old layout) is the tab that takes the click, though the tabs do not grow with their column and
// another tab lies at that spot at the new scale. (A click on "Stochastik" asked for "Daten".)
TEST_F(Vollbildrunden, AModuleTabClickedWhileTheScaleSwitchesIsTheTabThatTakesTheClick)
{
    TImWechsel imWechsel;
    std::function<void()> &mitten = imWechsel.mitten;
    int anderswo = 0; // clicks whose spot another tab takes at the other scale
    for (const bool vonGross : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(StarteMitSkala(vonGross));
        for (const bool vollbild : {false, true}) {
            SCOPED_TRACE(std::string(vollbild ? "full screen, " : "docked, ") + (vonGross ? "125 -> 100 %" : "100 -> 125 %"));
            if (vollbild) {
                Vollbildknopf()->click();
                ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs)) << Fensterbefund();
            }
            QTabBar *leiste = vollbild ? static_cast<QTabBar *>(Graphik->TabSet1) : Form1->TabSet1;
            QWidget *fenster = leiste->window();
            const auto schalte = [vollbild](bool gross) {
                (vollbild ? static_cast<QAbstractButton *>(Graphik->GroesserButton2) : Form1->GroesserButton)->click();
                return WarteBis(
                    [&] {
                        return Graphik->gross == gross
                               && (vollbild ? Praesentationsmodus && Graphik->isMaximized() : Angedockt());
                    },
                    kAntwortMs);
            };
            Laufe();
            for (int i = 0; i < leiste->count(); ++i) {
                if (!leiste->isTabVisible(i) || !leiste->isTabEnabled(i))
                    continue;
                SCOPED_TRACE(leiste->tabText(i).toStdString());
                const QPoint mitte = leiste->mapTo(fenster, leiste->tabRect(i).center());
                ASSERT_EQ(fenster->childAt(mitte), leiste) << "the tab is not reached";
                const QPoint punkt = fenster->mapToGlobal(mitte);
                TReiterdruecke druecke;
                bool gesendet = false;
                mitten = [&gesendet, punkt] { gesendet = KlickeMaus(punkt); };
                ASSERT_TRUE(schalte(!vonGross)) << Fensterbefund();
                ASSERT_TRUE(gesendet) << "no click given inside the switch";
                anderswo += leiste->tabAt(leiste->mapFrom(fenster, mitte)) != i;
                ASSERT_TRUE(WarteBis([] { return GibWartendeAnfragen() == 0; }, kAntwortMs));
                WarteBis([&] { return !druecke.losgelassen.empty(); }, 2000);
                Laufe();
                ASSERT_EQ(druecke.gedrueckt.size(), 1u);
                EXPECT_EQ(druecke.gedrueckt.front().first, leiste);
                EXPECT_EQ(druecke.gedrueckt.front().second, i) << "the press reached another tab";
                EXPECT_EQ(druecke.losgelassen, druecke.gedrueckt) << "the release went elsewhere";
                ASSERT_TRUE(schalte(vonGross)) << Fensterbefund();
                Laufe();
            }
        }
    }
    EXPECT_GT(anderswo, 0) << "no tab lies where another was at the other scale: the table shows nothing";
}
} // namespace
