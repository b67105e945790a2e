// Where windows stand, on a real X server with a window manager, measured by the frames the
// window manager drew: the stochastics windows of the graph window open at their places by the
// bar from their first opening on, docked and in full screen, and follow the bar through the
// scale switch, leaving the module tabs, the tools and the scale button to the user; the data module's dialogs open where their buttons put
// them or where the user left them; the file and print dialogs open centred in either language
// and at either scale; a colour chooser stays on the screen; a scale round trip leaves the two
// main windows and the menu bar as a start at that scale gives them.
#include "program_start_fixture.h"
#include "support/desktop.h"

#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/logistic_dialog.h"
#include "export/print_job.h"
#include "functions/vertical_lines_dialog.h"
#include "shell/small_dialogs.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "windows/interface_scale.h"
#include "windows/presentation_layout.h"
#include "platform/window_system.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const QRect kSchirm(0, 0, 1600, 1000);
// A loaded machine frames and places a window within seconds; each wait ends as soon as the
// window stands still.
constexpr int kGrenzeMs = 10000;

std::uint32_t XFenster(const QWidget *w)
{
    return std::uint32_t(w->internalWinId());
}

std::string Text(const QRect &r)
{
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x "
           + std::to_string(r.height());
}

// The window's settled frame as the window manager has it (see GibRuhigenRahmen); empty while it
// is hidden.
QRect Rahmen(const QWidget *w, const std::function<bool(const QRect &)> &passt = {})
{
    return w->isVisible() ? GibRuhigenRahmen(XFenster(w), kGrenzeMs, passt) : QRect();
}

// A control's rectangle on the screen.
QRect AufSchirm(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Runs `frage`, which opens a modal box, measures the box's settled frame while it is open
// (once it stands where `passt` says, bounded) and closes it. A null frame when none opened.
QRect RahmenDerBox(const std::function<void()> &frage, const std::function<bool(const QRect &)> &passt = {})
{
    QRect rahmen;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> box;
        WarteBis([&box] {
            QWidget *w = QApplication::activeModalWidget();
            if (w && w->isVisible())
                box = w;
            return box != nullptr;
        });
        if (!box)
            return;
        rahmen = Rahmen(box, passt);
        if (auto *dialog = qobject_cast<QDialog *>(box.data()))
            dialog->reject();
    });
    frage();
    return rahmen;
}

// The frame `r` moved as little as it takes to stand on the screen.
QRect AufDemSchirm(QRect r)
{
    r.moveTo(std::clamp(r.x(), kSchirm.left(), kSchirm.right() + 1 - r.width()),
             std::clamp(r.y(), kSchirm.top(), kSchirm.bottom() + 1 - r.height()));
    return r;
}

bool Nahe(const QRect &a, const QRect &b, int abstand = 2)
{
    return a.size() == b.size() && (a.topLeft() - b.topLeft()).manhattanLength() <= abstand;
}

// What keeps the user from the graph window's control `k` (shown): empty when the user reaches
// it at its middle and along its lower edge, where the window manager has the graph window on
// top and the graph window has the control there (childAt); else what lies over it.
std::string Verdeckt(const QWidget *k)
{
    const QRect r = AufSchirm(k);
    for (const QPoint &p : {r.center(), QPoint(r.left() + 2, r.bottom() - 1), QPoint(r.center().x(), r.bottom() - 1),
                            QPoint(r.right() - 2, r.bottom() - 1)}) {
        const std::uint32_t oben = GibFensterBei(p);
        const std::string wo = k->objectName().toStdString() + " at " + std::to_string(p.x()) + ", " + std::to_string(p.y());
        if (oben != XFenster(Graphik))
            return wo + " under " + Fenstername(oben).toStdString();
        const QWidget *dort = Graphik->childAt(Graphik->mapFromGlobal(p));
        if (dort != k && !k->isAncestorOf(dort))
            return wo + " under " + (dort ? dort->objectName().toStdString() : std::string("nothing"));
    }
    return {};
}

// The same for the full-screen bar's control `name`.
std::string Verdeckt(const char *name)
{
    QWidget *k = nullptr;
    for (QWidget *w : Graphik->PageControlStochGra->findChildren<QWidget *>(QLatin1String(name)))
        if (w->isVisible())
            k = w;
    return k ? Verdeckt(k) : std::string(name) + " not shown";
}

// What a window opened from the graph window keeps from the user of the graph window's module
// tabs, its scale button and its "Interaktiv" tools, as far as they show: empty when nothing.
std::string VerdecktVonWerkzeugen()
{
    std::vector<const QWidget *> werkzeuge = {Graphik->TabSet1, Graphik->GroesserButton2};
    for (const QAbstractButton *k : Graphik->AktivBox->findChildren<QAbstractButton *>())
        werkzeuge.push_back(k);
    std::string verdeckt;
    for (const QWidget *k : werkzeuge)
        if (k && k->isVisible() && k->width() > 4 && k->height() > 4)
            if (const std::string wo = Verdeckt(k); !wo.empty())
                verdeckt += wo + "; ";
    return verdeckt;
}

// While it lives, each resize the program makes of the shown window `fenster` waits until the
// window system shows the window at its new size, before the program goes on: the window manager
// has carried the resize out, and pushed a window that grew past the screen's edge back onto it.
// So it goes on a loaded machine, where the window manager answers before the program's switch
// has ended.
class TVerwalterAntwortetZuerst : public QObject
{
public:
    explicit TVerwalterAntwortetZuerst(QWidget *fenster) : fenster_(fenster) { fenster->installEventFilter(this); }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel != fenster_ || ereignis->type() != QEvent::Resize || ereignis->spontaneous() || !fenster_->isVisible())
            return false;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < kGrenzeMs) {
            const std::optional<TSystemfenster> system = FrageFensterBeimSystem(fenster_);
            if (!system || system->innen.size() == fenster_->size())
                break;
            QThread::msleep(10);
        }
        return false;
    }

private:
    QWidget *fenster_;
};

class Fensterplaetze : public Programmstarttest
{
protected:
    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        StarteMitEchtenDialogen(kSchirm);
    }

    void TearDown() override
    {
        if (Form1)
            VerbergeNebenfenster();
        Programmstarttest::TearDown();
        SetzeArbeitsflaeche(QRect());
    }

    // "Stochastik" in "Vollbild" at 100 %, switched as the user does (the buttons keep the scale
    // shown), the graph window covering the screen.
    static void ZeigeStochastikImVollbildBei100()
    {
        if (Graphik->gross)
            Form1->GroesserButton->click();
        ASSERT_FALSE(Graphik->gross);
        Klicke(mStochastik);
        StartePraesentation(true);
        ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && !Form1->isVisible(); }, kGrenzeMs));
        ASSERT_TRUE(WarteBis([] { return GibRahmenrechteckBeimVerwalter(XFenster(Graphik)) == kSchirm; }, kGrenzeMs));
    }

    // Where a dialog of `groesse` stands below the bar's page control: its frame's right edge 2
    // pixels inside the control's.
    static QPoint UnterDerLeiste(const QSize &groesse)
    {
        const QRect r = AufSchirm(Graphik->PageControlStochGra);
        return QPoint(r.right() - 1 - groesse.width(), r.bottom() + 1);
    }

    // Where the tips window stands: right of the "Interaktiv" group, 12 pixels below its top.
    static QPoint NebenDerGruppe(const QSize &)
    {
        const QRect gruppe = AufSchirm(Graphik->AktivBox);
        return QPoint(gruppe.right() + 5, gruppe.top() + 12);
    }

    // The graph window's windows that follow its controls through the scale switch, each with
    // the page that shows its button, the place of its frame by the frame's size, and the bar's
    // controls it leaves to the user.
    struct TFolgendesFenster
    {
        const char *fenster;
        int seite;
        const char *knopf;
        QPoint (*ecke)(const QSize &);
        std::vector<const char *> frei;
    };
    static std::vector<TFolgendesFenster> FolgendeFenster()
    {
        return {{"Stochdlg", sBin, "SpeedButton123", UnterDerLeiste, {"CheckBox9", "CheckBox10"}},
                {"BaumDlg", sUrne, "SpeedButton112", UnterDerLeiste, {}},
                {"BaumDesigner", sBaum, "SpeedButton113", UnterDerLeiste, {"SpeedGrammatik"}},
                {"TippsBaumDlg", sBaum, "SpeedTipps", NebenDerGruppe, {}}};
    }

    // The program ended and started again on the whole screen: every window fresh, never shown.
    void StarteNeu()
    {
        Beende();
        StarteAufFlaeche(kSchirm);
    }

    static void Druecke(QWidget *fenster, const char *name)
    {
        auto *knopf = fenster->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(knopf, nullptr) << name;
        knopf->click();
        Laufe();
    }

    // Shows the window by `zeige`, measures its settled frame, and hides it again.
    static QRect Oeffnung(QWidget *fenster, const std::function<void()> &zeige,
                          const std::function<bool(const QRect &)> &passt = {})
    {
        zeige();
        if (!WarteBis([fenster] { return fenster->isVisible(); }))
            return {};
        return Rahmen(fenster, passt);
    }

    static void Verberge(QWidget *fenster)
    {
        fenster->hide();
        WarteBis([fenster] { return GibRahmenrechteckBeimVerwalter(XFenster(fenster)).isNull() || !fenster->isVisible(); });
        Laufe();
    }
};

} // namespace

// Docked and in full screen, the settings dialog, "Urne und Baum", the tree designer and the tips
// window, each opened by its button of the graph window, stand below the bar's page control (all
// but the tips right-aligned with it, the tips right of the "Interaktiv" group), at their first
// opening as at the next, at 125 % and at 100 %: a window placed before it was ever framed stood
// a title bar higher at its first opening and covered the bar's controls, and the urn dialog
// below the panel of its button covered the module tabs, the tools and the scale button. The
// user reaches "kumuliert" and "standardisiert" beside the settings dialog, "Grammatik" beside
// the designer, and the module tabs, the scale button and the tools beside each.
TEST_F(Fensterplaetze, TheStochasticsWindowsOpenBelowTheBarAtOnePlace)
{
    const auto leiste = [] { return static_cast<const QWidget *>(Graphik->PageControlStochGra); };
    // At each scale docked first, then in full screen.
    const std::pair<bool, bool> laeufe[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const auto &[gross, vollbild] : laeufe) {
        SCOPED_TRACE(std::string(gross ? "125 %" : "100 %") + (vollbild ? ", full screen" : ", docked"));
        if (!vollbild) {
            if (!gross)
                StarteNeu();
            Vergroessere(gross, kSchirm, 96);
            Klicke(mStochastik);
        } else {
            StartePraesentation(true);
            ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && !Form1->isVisible(); }, kGrenzeMs));
            ASSERT_TRUE(WarteBis([] { return GibRahmenrechteckBeimVerwalter(XFenster(Graphik)) == kSchirm; }, kGrenzeMs));
        }
        for (const TFolgendesFenster &f : FolgendeFenster()) {
            SCOPED_TRACE(f.fenster);
            WaehleStochastikseite(f.seite, Form1);
            Laufe();
            // The bar takes the page's height once its layout has run (later on a loaded machine):
            // the window is opened below the bar as it then stands.
            QRect bar = AufSchirm(leiste());
            QElapsedTimer ruhig, gesamt;
            ruhig.start();
            gesamt.start();
            while (ruhig.elapsed() < 300 && gesamt.elapsed() < 3000) {
                WarteBis([] { return false; }, 50);
                if (const QRect jetzt = AufSchirm(leiste()); jetzt != bar) {
                    bar = jetzt;
                    ruhig.restart();
                }
            }
            QWidget *fenster = nullptr;
            const auto zeige = [&] {
                Druecke(Graphik, f.knopf);
                fenster = GibFormular(QLatin1String(f.fenster));
            };
            zeige();
            ASSERT_NE(fenster, nullptr);
            const QRect erster = Oeffnung(fenster, [] {});
            ASSERT_FALSE(erster.isNull()) << "never framed";
            EXPECT_EQ(erster.topLeft(), f.ecke(erster.size())) << Text(erster);
            // The bar of full screen and its controls.
            if (vollbild) {
                EXPECT_FALSE(erster.intersects(bar)) << "frame " << Text(erster) << " on the bar " << Text(bar);
                for (const char *name : f.frei)
                    EXPECT_EQ(Verdeckt(name), "");
            }
            EXPECT_EQ(VerdecktVonWerkzeugen(), "") << "frame " << Text(erster);
            Verberge(fenster);
            const QRect zweiter = Oeffnung(fenster, zeige);
            EXPECT_TRUE(Nahe(zweiter, erster, 0)) << "second opening at " << Text(zweiter) << ", first at " << Text(erster);
            Verberge(fenster);
        }
        if (vollbild) {
            BeendePraesentation();
            ASSERT_TRUE(WarteBis([] { return !Praesentationsmodus && Form1->isVisible(); }, kGrenzeMs));
        }
    }
}

// The settings dialog, "Urne und Baum", the tree designer and the tips window, each opened in
// full screen at 100 %, follow the bar through its scale switches (the bar grows at 125 %: a
// dialog that kept its top covered "kumuliert" and "standardisiert", the tips window kept its
// place and covered the grown "Interaktiv" group), where opening them at that scale puts them,
// and leave the bar's controls, the module tabs, the scale button and the tools under them to
// the user; closed and opened again after them, each opens there, never a title bar lower. One
// dragged away by the user stays where the user put it.
TEST_F(Fensterplaetze, TheStochasticsWindowsFollowTheBarThroughFullScreenScaleSwitches)
{
    ASSERT_NO_FATAL_FAILURE(ZeigeStochastikImVollbildBei100());
    auto *skala = Graphik->GroesserButton2;
    ASSERT_NE(skala, nullptr);
    // The bar's page control at each scale as the first switch there lays it out (at 100 % as
    // entering "Vollbild" does): every later switch gives it again.
    QRect bei[2];
    for (const auto &f : FolgendeFenster()) {
        SCOPED_TRACE(f.fenster);
        const auto amPlatz = [&f](const QRect &r) { return r.topLeft() == f.ecke(r.size()); };
        if (Graphik->gross) {
            skala->click();
            ASSERT_TRUE(WarteBis([] { return !Graphik->gross; }, kGrenzeMs));
        }
        WaehleStochastikseite(f.seite, Form1);
        Laufe();
        bei[0] = AufSchirm(Graphik->PageControlStochGra);
        bei[1] = QRect();
        const auto zeige = [&f] { Druecke(Graphik, f.knopf); };
        zeige();
        QWidget *dialog = GibFormular(QLatin1String(f.fenster));
        ASSERT_NE(dialog, nullptr);
        const QRect erster = Oeffnung(dialog, [] {}, amPlatz);
        EXPECT_TRUE(amPlatz(erster)) << Text(erster);
        for (int wechsel = 1; wechsel <= 4; ++wechsel) {
            SCOPED_TRACE("scale switch " + std::to_string(wechsel));
            const bool gross = !Graphik->gross;
            skala->click();
            ASSERT_TRUE(WarteBis([gross] { return Graphik->gross == gross; }, kGrenzeMs));
            Laufe();
            const QRect bar = AufSchirm(Graphik->PageControlStochGra);
            if (bei[gross].isNull())
                bei[gross] = bar;
            EXPECT_EQ(Text(bar), Text(bei[gross])) << "the bar's page control moved or grew, the strip " << Text(Graphik->CoolBar2->geometry());
            const QRect rahmen = Rahmen(dialog, amPlatz);
            EXPECT_FALSE(rahmen.intersects(bar)) << "frame " << Text(rahmen) << " on the bar " << Text(bar);
            EXPECT_TRUE(amPlatz(rahmen)) << "shown at " << Text(rahmen);
            for (const char *name : f.frei)
                EXPECT_EQ(Verdeckt(name), "");
            EXPECT_EQ(VerdecktVonWerkzeugen(), "") << "frame " << Text(rahmen);
            Verberge(dialog);
            const QRect wieder = Oeffnung(dialog, zeige, amPlatz);
            EXPECT_TRUE(amPlatz(wieder)) << "opened again at " << Text(wieder);
        }
        // Dragged away (towards the screen's middle), it keeps the user's place through a switch.
        const int weg = Rahmen(dialog).center().x() < kSchirm.center().x() ? 300 : -300;
        ASSERT_TRUE(ZieheFensterAmTitel(XFenster(dialog), QPoint(weg, 0)));
        const QRect gezogen = Rahmen(dialog);
        skala->click();
        Laufe();
        EXPECT_EQ(Rahmen(dialog).topLeft(), gezogen.topLeft()) << "the user's place went";
        Verberge(dialog);
    }
    // Docked again, once the window system shows the docked frame: "Vollbild" entered at 125 %
    // lays the bar out as the switches did.
    bool angedockt = false;
    QObject beobachter;
    BeobachteGesetztesLayout(&beobachter, [&angedockt] { angedockt = true; });
    BeendePraesentation();
    ASSERT_TRUE(WarteBis([&angedockt] { return angedockt && !Praesentationsmodus && Form1->isVisible(); }, kGrenzeMs));
    ASSERT_TRUE(Graphik->gross);
    StartePraesentation(true);
    ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && !Form1->isVisible(); }, kGrenzeMs));
    ASSERT_TRUE(WarteBis([] { return GibRahmenrechteckBeimVerwalter(XFenster(Graphik)) == kSchirm; }, kGrenzeMs));
    WarteBis([&bei] { return AufSchirm(Graphik->PageControlStochGra) == bei[1]; }, kGrenzeMs);
    EXPECT_EQ(Text(AufSchirm(Graphik->PageControlStochGra)), Text(bei[1])) << "entered at 125 %";
    BeendePraesentation();
    ASSERT_TRUE(WarteBis([] { return !Praesentationsmodus && Form1->isVisible(); }, kGrenzeMs));
}

// The stochastics windows, opened at 100 % in "Vollbild" by a click on their button of the bar,
// follow the bar through its switch to 125 % clicked by the user, and leave the bar's controls,
// the module tabs, the scale button and the tools under them to the user: also when the click
// comes while the window manager is still settling the window (a click on another control is no
// drag of it), and when the window manager pushes the grown window back from the screen's edge
// before the switch has ended, as on a loaded machine (a push of the window manager's is no
// place of the user's).
TEST_F(Fensterplaetze, TheStochasticsWindowsFollowTheBarThroughTheScaleButtonClicked)
{
    ASSERT_NO_FATAL_FAILURE(ZeigeStochastikImVollbildBei100());
    for (const auto &f : FolgendeFenster())
        for (const bool sofort : {true, false}) {
            SCOPED_TRACE(std::string(f.fenster) + (sofort ? ", the scale button clicked at once" : ", clicked later"));
            const auto amPlatz = [&f](const QRect &r) { return r.topLeft() == f.ecke(r.size()); };
            if (Graphik->gross) {
                ASSERT_TRUE(KlickeMaus(AufSchirm(Graphik->GroesserButton2).center()));
                ASSERT_TRUE(WarteBis([] { return !Graphik->gross; }, kGrenzeMs));
            }
            WaehleStochastikseite(f.seite, Form1);
            Laufe();
            auto *knopf = Graphik->findChild<QAbstractButton *>(QLatin1String(f.knopf));
            ASSERT_TRUE(knopf && knopf->isVisible());
            ASSERT_TRUE(KlickeMaus(AufSchirm(knopf).center()));
            ASSERT_TRUE(WarteBis([&f] {
                const QWidget *d = GibFormular(QLatin1String(f.fenster));
                return d && d->isVisible();
            }, kGrenzeMs));
            QWidget *dialog = GibFormular(QLatin1String(f.fenster));
            const QRect erster = Rahmen(dialog, amPlatz);
            ASSERT_TRUE(amPlatz(erster)) << "opened at " << Text(erster);
            // Later: once the window manager's framing is long over.
            if (!sofort)
                WarteBis([] { return false; }, 2000);
            {
                TVerwalterAntwortetZuerst zuerst(dialog);
                ASSERT_TRUE(KlickeMaus(AufSchirm(Graphik->GroesserButton2).center()));
                ASSERT_TRUE(WarteBis([] { return Graphik->gross; }, kGrenzeMs));
                Laufe();
            }
            const QRect rahmen = Rahmen(dialog, amPlatz);
            EXPECT_TRUE(amPlatz(rahmen)) << "shown at " << Text(rahmen) << ", the bar "
                                         << Text(AufSchirm(Graphik->PageControlStochGra));
            for (const char *name : f.frei)
                EXPECT_EQ(Verdeckt(name), "");
            EXPECT_EQ(VerdecktVonWerkzeugen(), "") << "frame " << Text(rahmen);
            Verberge(dialog);
        }
    BeendePraesentation();
    ASSERT_TRUE(WarteBis([] { return !Praesentationsmodus && Form1->isVisible(); }, kGrenzeMs));
}


// The logistic dialog opens just above its button, right-aligned with it, at every opening, also
// after the user closed it or dragged it away; the data dialog opened from the main window's button opens at
// the screen's right edge and afterwards where the user left it, from the graph window's button
// below the graph window's function edit at the right edge; never a title bar lower at a later
// opening.
TEST_F(Fensterplaetze, TheDataDialogsOpenWhereTheirButtonsOrTheUserPutThem)
{
    Klicke(mDaten);
    Form1->StringGrid1->LeereWerte();
    const char *const paare[][2] = {{"1", "1,2"}, {"2", "1,4"}, {"4", "3,5"}, {"6", "4,5"}, {"8", "5,1"}};
    for (int i = 0; i < 5; ++i) {
        Form1->StringGrid1->SetzeZelle(i + 1, 1, QLatin1String(paare[i][0]));
        Form1->StringGrid1->SetzeZelle(i + 1, 2, QLatin1String(paare[i][1]));
    }
    Rufe(Dienste().StringGrid1KeyUp);
    Form1->PageControl2->setCurrentIndex(1);
    Laufe();

    {
        SCOPED_TRACE("LogiDlg");
        auto *knopf = Form1->findChild<QAbstractButton *>(QStringLiteral("logiBut"));
        ASSERT_NE(knopf, nullptr);
        const QRect k = AufSchirm(knopf);
        const auto zeige = [] { Druecke(Form1, "logiBut"); };
        zeige();
        ASSERT_NE(LogiDlg, nullptr);
        const QRect erster = Oeffnung(LogiDlg, [] {});
        // Above the button, right-aligned with it (on the screen).
        QRect soll(QPoint(), erster.size());
        soll.moveBottomRight(QPoint(k.right() + 1, k.top() + 2));
        EXPECT_EQ(Text(erster), Text(AufDemSchirm(soll)));
        // Closed by its "Schließen" and by the window manager's close button (the window system
        // lets the window go: its next opening is a new one, whose frame Qt still knew).
        Druecke(LogiDlg, "OKBtn");
        Verberge(LogiDlg);
        EXPECT_EQ(Text(Oeffnung(LogiDlg, zeige)), Text(erster)) << "opening after \"Schließen\"";
        ASSERT_TRUE(SchliesseBeimVerwalter(XFenster(LogiDlg)));
        ASSERT_TRUE(WarteBis([] { return !LogiDlg->isVisible(); }, kGrenzeMs));
        Verberge(LogiDlg);
        EXPECT_EQ(Text(Oeffnung(LogiDlg, zeige)), Text(erster)) << "opening after the title bar's close button";
        Verberge(LogiDlg);
        EXPECT_TRUE(Nahe(Oeffnung(LogiDlg, zeige), erster, 0)) << "opening after a hide";
        ASSERT_TRUE(ZieheFensterAmTitel(XFenster(LogiDlg), QPoint(60, 40)));
        Verberge(LogiDlg);
        EXPECT_TRUE(Nahe(Oeffnung(LogiDlg, zeige), erster, 0)) << "opening after the drag";
        Verberge(LogiDlg);
    }
    {
        SCOPED_TRACE("SplineDlg");
        const auto vomHauptfenster = [] { Druecke(Form1, "SplineDButt"); };
        vomHauptfenster();
        ASSERT_NE(SplineDlg, nullptr);
        const QRect erster = Oeffnung(SplineDlg, [] {});
        EXPECT_LE(std::abs(erster.right() - (kSchirm.right() - 10)), 1) << Text(erster);
        Verberge(SplineDlg);
        EXPECT_TRUE(Nahe(Oeffnung(SplineDlg, vomHauptfenster), erster, 0)) << "second opening";
        ASSERT_TRUE(ZieheFensterAmTitel(XFenster(SplineDlg), QPoint(-300, 40)));
        const QRect gelassen = Rahmen(SplineDlg);
        Verberge(SplineDlg);
        EXPECT_TRUE(Nahe(Oeffnung(SplineDlg, vomHauptfenster), gelassen, 0)) << "opening after the drag";
        Verberge(SplineDlg);
        // The graph window's buttons place it anew.
        const QRect funktion = AufSchirm(Graphik->Edit3);
        const auto vomGrafikfenster = [] { Druecke(Graphik, "SplineBButt1"); };
        const QRect platz = Oeffnung(SplineDlg, vomGrafikfenster);
        EXPECT_EQ(platz.top(), funktion.bottom() + 4) << Text(platz);
        EXPECT_EQ(platz.right(), kSchirm.right() - 10) << Text(platz);
        Verberge(SplineDlg);
        EXPECT_TRUE(Nahe(Oeffnung(SplineDlg, vomGrafikfenster), platz, 0)) << "second opening by the graph window";
        Verberge(SplineDlg);
    }
}

// The third-parameter window hangs below the Lyapunov editor's sequence edit, right-aligned with
// it, above the editor: opened by the editor's "c", and, open from the main window's "c", at the
// editor's next opening (it stayed where the main window put it, under the editor, until the
// editor was moved).
TEST_F(Fensterplaetze, TheThirdParameterWindowHangsBelowTheLyapunovEditorsSequence)
{
    Klicke(mFraktale);
    if (auto *typen = Form1->findChild<QTabBar *>(QStringLiteral("TabControl1")))
        typen->setCurrentIndex(2);
    Laufe();
    auto *folge = Form1->findChild<QLineEdit *>(QStringLiteral("EditZustaende"));
    QWidget *editor = GibFormular(QStringLiteral("Form38"));
    QWidget *drittes = GibFormular(QStringLiteral("LjapDlg"));
    ASSERT_TRUE(folge && editor && drittes);
    folge->setText(QStringLiteral("bcab"));
    Laufe();
    // Below the page's sequence edit, the frames' right edges together.
    const auto unterDerFolge = [editor](const QRect &r) {
        const QRect e = AufSchirm(editor->findChild<QWidget *>(QStringLiteral("EditZustaende")));
        return r.topLeft() == QPoint(e.right() + 1 - r.width(), e.bottom() + 1);
    };
    const auto pruefe = [&](const char *wann) {
        SCOPED_TRACE(wann);
        ASSERT_TRUE(WarteBis([drittes] { return drittes->isVisible(); }, kGrenzeMs)) << "not shown";
        const QRect rahmen = Rahmen(drittes, unterDerFolge);
        const QRect e = AufSchirm(editor->findChild<QWidget *>(QStringLiteral("EditZustaende")));
        EXPECT_TRUE(unterDerFolge(rahmen)) << Text(rahmen) << ", the sequence edit " << Text(e);
        EXPECT_TRUE(WarteBis([drittes] {
            const std::uint32_t x = XFenster(drittes);
            return x && GibFensterBei(GibFensterrechteck(x).center()) == x;
        }, kGrenzeMs)) << Fenstername(GibFensterBei(GibFensterrechteck(XFenster(drittes)).center())).toStdString()
                       << " lies over it";
    };
    for (const int oeffnung : {1, 2, 3}) {
        SCOPED_TRACE("opening " + std::to_string(oeffnung) + " of the editor");
        Druecke(Form1, "FormeleditLjapButton");
        ASSERT_TRUE(WarteBis([editor] { return !Rahmen(editor).isNull(); }, kGrenzeMs));
        if (oeffnung == 1) {
            Druecke(editor, "SpeedButton232");
            pruefe("opened by the editor's \"c\"");
        } else {
            pruefe("open from the main window's \"c\" as the editor opened");
        }
        editor->close();
        ASSERT_TRUE(WarteBis([editor, drittes] { return !editor->isVisible() && !drittes->isVisible(); }, kGrenzeMs));
        Laufe();
        // The main window's "c" opens it again, at the preview group.
        auto *c = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton232"));
        ASSERT_NE(c, nullptr);
        c->click();
        ASSERT_TRUE(WarteBis([drittes] { return !Rahmen(drittes).isNull(); }, kGrenzeMs));
    }
    drittes->hide();
}

// "Speichern unter", "Öffnen" and the print dialog open with their frames centred on the screen,
// in German and English, at 125 % and 100 % (the longer German filters make the file dialogs grow
// as they show).
TEST_F(Fensterplaetze, TheFileAndPrintDialogsOpenCentred)
{
    const QPoint mitte = kSchirm.center();
    const auto mittig = [mitte](const QRect &r) { return (r.center() - mitte).manhattanLength() <= 2; };
    struct TFall
    {
        const char *name;
        std::function<void()> frage;
    };
    const TFall faelle[] = {
        {"Speichern unter", [] { WaehleSpeicherdatei(Form1, QStringLiteral("a")); }},
        {"Oeffnen", [] { WaehleOeffnendatei(Form1); }},
        {"print dialog", [] {
             QPrinter drucker;
             const auto vorher = WaehleDrucker;
             SetzeDruckerwahlZurueck();
             WaehleDrucker(drucker);
             WaehleDrucker = vorher;
         }},
    };
    for (const int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        for (const bool gross : {true, false}) {
            Vergroessere(gross, kSchirm, 96);
            Laufe();
            for (const TFall &f : faelle) {
                SCOPED_TRACE(std::string(f.name) + (sprache ? ", English, " : ", German, ") + (gross ? "125 %" : "100 %"));
                const QRect rahmen = RahmenDerBox(f.frage, mittig);
                ASSERT_FALSE(rahmen.isNull()) << "no dialog opened";
                EXPECT_TRUE(mittig(rahmen)) << "frame at " << Text(rahmen);
            }
        }
    }
    Form1->deutsch1Click(Form1);
}

// The version dialog opens centred over the main window at either scale (on the screen: the
// main window is narrower than the dialog); a colour chooser asked from a dialog at the screen's
// foot stays on the screen.
TEST_F(Fensterplaetze, TheVersionDialogAndAColourChooserStandWhereTheyBelong)
{
    for (const bool gross : {true, false}) {
        SCOPED_TRACE(gross ? "125 %" : "100 %");
        Vergroessere(gross, kSchirm, 96);
        Laufe();
        const QRect haupt = Rahmen(Form1);
        QWidget *version = GibFormular(QStringLiteral("UpdateDlg"));
        ASSERT_NE(version, nullptr);
        const auto soll = [haupt](const QRect &r) {
            QRect mittig = r;
            mittig.moveCenter(haupt.center());
            return AufDemSchirm(mittig);
        };
        const QRect rahmen = Oeffnung(version, [] { Form1->Update1Click(Form1); },
                                      [&soll](const QRect &r) { return Nahe(r, soll(r)); });
        EXPECT_TRUE(Nahe(rahmen, soll(rahmen))) << Text(rahmen) << ", the main window " << Text(haupt);
        Verberge(version);
    }
    for (const bool gross : {true, false}) {
        SCOPED_TRACE(gross ? "colour chooser, 125 %" : "colour chooser, 100 %");
        Vergroessere(gross, kSchirm, 96);
        SenkrechteDlg->show();
        ASSERT_TRUE(WarteBis([] { return !Rahmen(SenkrechteDlg).isNull(); }));
        SenkrechteDlg->move(600, kSchirm.bottom() + 1 - SenkrechteDlg->frameGeometry().height());
        SenkrechteDlg->raise();
        SenkrechteDlg->activateWindow();
        ASSERT_TRUE(WarteBis([] { return SenkrechteDlg->isActiveWindow(); }, kGrenzeMs));
        const QRect dialog = Rahmen(SenkrechteDlg, [](const QRect &r) { return r.bottom() >= kSchirm.bottom() - 2; });
        ASSERT_GE(dialog.bottom(), kSchirm.bottom() - 2) << Text(dialog);
        const QRect waehler = RahmenDerBox([] { Druecke(SenkrechteDlg, "SFarbe"); },
                                           [](const QRect &r) { return kSchirm.contains(r); });
        ASSERT_FALSE(waehler.isNull()) << "no chooser opened";
        EXPECT_TRUE(kSchirm.contains(waehler)) << "chooser at " << Text(waehler);
        Verberge(SenkrechteDlg);
    }
}

// 100 % -> 125 % -> 100 %: after each switch the two main windows have the frames and the menu
// bar the height and font that a start at that scale gives them (in English, where the bar at
// a wrong font wraps "Window" onto a second row).
TEST_F(Fensterplaetze, AScaleRoundTripLeavesTheMainWindowsAsAStartAtThatScale)
{
    struct TBild
    {
        QRect haupt, grafik;
        int leiste;
        QFont schrift;
    };
    const auto bild = [] {
        auto *leiste = Form1->findChild<QMenuBar *>();
        EXPECT_TRUE(leiste && leiste->isVisible()) << "no menu bar";
        return TBild{Rahmen(Form1), Rahmen(Graphik), leiste ? leiste->height() : 0, leiste ? leiste->font() : QFont()};
    };
    const auto vergleiche = [](const TBild &ist, const TBild &soll) {
        EXPECT_EQ(Text(ist.haupt), Text(soll.haupt)) << "main window";
        EXPECT_EQ(Text(ist.grafik), Text(soll.grafik)) << "graph window";
        EXPECT_EQ(ist.leiste, soll.leiste) << "menu bar's height";
        EXPECT_EQ(ist.schrift.pointSizeF(), soll.schrift.pointSizeF()) << "menu bar's font";
    };
    // The menu bar shown, in English (its longest row), kept in the settings as the user leaves it.
    Form1->english1Click(Form1);
    if (!Form1->findChild<QMenuBar *>() || !Form1->findChild<QMenuBar *>()->isVisible())
        Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste1"))->trigger();
    // A start on this screen is at 125 %; the scale the user leaves is the next start's.
    StarteNeu();
    ASSERT_TRUE(Graphik->gross);
    const TBild start125 = bild();
    Form1->GroesserButton->click();
    Laufe();
    ASSERT_FALSE(Graphik->gross);
    StarteNeu();
    ASSERT_FALSE(Graphik->gross);
    const TBild start100 = bild();
    const struct
    {
        bool gross;
        const TBild &soll;
        const char *name;
    } schritte[] = {{true, start125, "100 % -> 125 %"}, {false, start100, "100 % -> 125 % -> 100 %"}};
    for (const auto &schritt : schritte) {
        SCOPED_TRACE(schritt.name);
        Form1->GroesserButton->click();
        Laufe();
        ASSERT_EQ(Graphik->gross, schritt.gross);
        vergleiche(bild(), schritt.soll);
    }
}


// The menu bar switched on at one scale and the scale switched: the menu bar and the two main
// windows are as a start at the new scale with the menu bar on gives them (the bar kept the font
// of the scale it was switched on at, and the main window the room of that font's bar). While
// the fractal preview is drawn after the menu bar came, the graph window already has the main
// window's height.
TEST_F(Fensterplaetze, TheMenuBarSwitchedOnBeforeAScaleSwitchIsAsAStartWithIt)
{
    struct TBild
    {
        QRect haupt, grafik;
        int leiste;
        double schrift;
    };
    const auto bild = [] {
        auto *leiste = Form1->findChild<QMenuBar *>();
        EXPECT_TRUE(leiste && leiste->isVisible()) << "no menu bar";
        return TBild{Rahmen(Form1), Rahmen(Graphik), leiste ? leiste->height() : 0,
                     leiste ? leiste->font().pointSizeF() : 0.0};
    };
    // The menu item of the program running now.
    const auto menueleiste = [](bool an) {
        auto *punkt = Form1->findChild<QAction *>(QStringLiteral("ZeigeHauptmenuleiste1"));
        ASSERT_NE(punkt, nullptr);
        if (punkt->isChecked() != an)
            punkt->trigger();
        Laufe();
    };
    const auto skala = [] {
        const bool gross = !Graphik->gross;
        Form1->GroesserButton->click();
        ASSERT_TRUE(WarteBis([gross] { return Graphik->gross == gross; }, kGrenzeMs));
        Laufe();
    };
    // The starts with the menu bar on, at either scale (a start on this screen is at 125 %; the
    // scale the user leaves is the next start's).
    ASSERT_TRUE(Graphik->gross);
    menueleiste(true);
    StarteNeu();
    const TBild start125 = bild();
    skala();
    StarteNeu();
    ASSERT_FALSE(Graphik->gross);
    const TBild start100 = bild();
    const auto vergleiche = [](const TBild &ist, const TBild &soll) {
        EXPECT_EQ(Text(ist.haupt), Text(soll.haupt)) << "main window";
        EXPECT_EQ(Text(ist.grafik), Text(soll.grafik)) << "graph window";
        EXPECT_EQ(ist.leiste, soll.leiste) << "menu bar's height";
        EXPECT_EQ(ist.schrift, soll.schrift) << "menu bar's font";
    };
    // Started at 125 % without the bar: 100 %, the bar on, 125 % again; and the other way.
    for (const bool anfang : {true, false}) {
        SCOPED_TRACE(anfang ? "started at 125 %" : "started at 100 %");
        menueleiste(false);
        if (Graphik->gross != anfang)
            skala();
        StarteNeu();
        ASSERT_EQ(Graphik->gross, anfang);
        skala();
        menueleiste(true);
        {
            SCOPED_TRACE("menu bar on after the switch");
            vergleiche(bild(), anfang ? start100 : start125);
        }
        skala();
        SCOPED_TRACE("switched back");
        vergleiche(bild(), anfang ? start125 : start100);
    }
    // In "Fraktale", the menu bar switched on at 100 %: the preview's drawing finds both windows
    // equally high.
    menueleiste(false);
    if (Graphik->gross)
        skala();
    Klicke(mFraktale);
    std::vector<std::pair<int, int>> hoehen;
    {
        const TDienstErsatz<void()> zeichne(&TDienste::EinmalZeichnen, [&hoehen] {
            hoehen.emplace_back(Form1->height(), Graphik->height());
        });
        menueleiste(true);
    }
    ASSERT_FALSE(hoehen.empty()) << "no preview drawn";
    for (const auto &[haupt, grafik] : hoehen)
        EXPECT_EQ(grafik, haupt) << "the graph window while the preview is drawn";
    menueleiste(false);
}
