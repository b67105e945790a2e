// Boxes, questions and colour choosers open above the window they were asked from, also when
// that window stays on top of the others: on a real X server with a window manager, the box is
// the top-level window at its own centre. The stochastics windows stay above the graph window
// when the user clicks into its drawing; the small dialogs open centred on the screen by their
// frames, and the colour choosers over the window that asked; a question the user drags stays
// where it is dropped. The tables docked below the main window stand inside the work area.
#include "desktop_program_fixture.h"
#include "support/desktop.h"

#include "document/module_numbers.h"
#include "fractals/fractal_colour_window.h"
#include "platform/control_lookup.h"
#include "platform/window_frame.h"
#include "platform/window_system.h"
#include "fractals/fractal_interaction.h"
#include "functions/areas_dialog.h"
#include "functions/overview_dialog.h"
#include "functions/vertical_lines_dialog.h"
#include "geometry2d/geometry_panel.h"
#include "geometry3d/figure3d_dialog.h"
#include "shell/confirm_dialogs.h"
#include "shell/information_dialog.h"
#include "shell/settings_dialog.h"
#include "shell/transparency_dialog.h"
#include "space/floating_panels.h"
#include "space/space_toolbar.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/label_dialog.h"
#include "windows/main_window.h"
#include "windows/file_dialogs.h"
#include "windows/paint_box.h"
#include "windows/presentation_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// The window manager stacks a new window within a few event turns.
constexpr int kStapelGrenzeMs = 2000;
// A loaded machine frames and places a window within seconds; a wait for a place ends as soon
// as the window stands there.
constexpr int kPlatzGrenzeMs = 10000;

// Opens a box by `frage` and, while the box is open (the first modal window other than
// `ausser` shown), runs `miss` on it; the box is closed again in every case. False when no box
// opened.
bool MitOffenerBox(const std::function<void()> &frage, const std::function<void(const QPointer<QWidget> &)> &miss,
                   const QWidget *ausser = nullptr)
{
    bool geoeffnet = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> box;
        WarteBis([&box, ausser] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != ausser && modal->isVisible())
                box = modal;
            return box != nullptr;
        });
        if (!box)
            return;
        geoeffnet = true;
        miss(box);
        if (auto *dialog = qobject_cast<QDialog *>(box.data()))
            dialog->done(QDialog::Rejected);
        else if (box)
            box->close();
    });
    frage();
    return geoeffnet;
}

class Boxstapel : public Desktopprogrammtest
{
protected:
    // Shows the window and makes it the active one, as a click into it does.
    static bool Oeffne(QWidget *fenster)
    {
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
        return WarteBis([fenster] { return fenster->isActiveWindow(); });
    }

    // Asks the box from the open window and says what lay on top at the box's centre while it
    // was open; the box is closed again in every case.
    static QString Pruefe(QWidget *fenster, const std::function<void()> &frage)
    {
        QString befund;
        const bool geoeffnet = MitOffenerBox(frage, [&befund](const QPointer<QWidget> &box) {
            const std::uint32_t x = std::uint32_t(box->internalWinId());
            std::uint32_t oben = 0;
            WarteBis(
                [&] {
                    if (!box)
                        return true;
                    oben = GibFensterBei(GibFensterrechteck(x).center());
                    return oben == x;
                },
                kStapelGrenzeMs);
            befund = oben == x ? QString() : Fenstername(oben) + QStringLiteral(" lies over the box");
        }, fenster);
        return geoeffnet ? befund : QStringLiteral("no box opened");
    }

    static void Klicke(QWidget *fenster, const char *name)
    {
        auto *knopf = fenster->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(knopf, nullptr) << name;
        knopf->click();
    }
};

// The window of a case, its information box and its colour chooser as a user raises them.
struct TStapelfenster
{
    const char *name;
    std::function<QWidget *()> fenster;
    std::function<void(QWidget *)> information;
    std::function<void(QWidget *)> farbe;
};

const std::vector<TStapelfenster> &Fenster()
{
    static const std::vector<TStapelfenster> liste = {
        {"EinstellDlg", [] { return static_cast<QWidget *>(EinstellDlg); },
         // "Info": the template's information text.
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("BitBtn4"))->click(); },
         [](QWidget *) { QColorDialog::getColor(Qt::red); }},
        {"BeschriftungDlg", [] { return static_cast<QWidget *>(BeschriftungDlg); },
         // The refusal of a log axis while a row is no plain function.
         [](QWidget *w) {
             Funktionsspeicher[2].id = 1;
             auto *log = w->findChild<QCheckBox *>(QStringLiteral("cblogx"));
             log->click();
         },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SpeedButton4"))->click(); }},
        {"SenkrechteDlg", [] { return static_cast<QWidget *>(SenkrechteDlg); },
         [](QWidget *) { ZeigeInfo(Sprachtext(757), Sprachtext(314)); },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SFarbe"))->click(); }},
        {"FlaechenDlg", [] { return static_cast<QWidget *>(FlaechenDlg); },
         [](QWidget *) { ZeigeInfo(Sprachtext(757), Sprachtext(314)); },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SFarbe"))->click(); }},
        {"Uebersicht_Dlg", [] { return static_cast<QWidget *>(Uebersicht_Dlg); },
         [](QWidget *) { ZeigeInfo(Sprachtext(757), Sprachtext(314)); },
         [](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("SFarbe"))->click(); }},
    };
    return liste;
}

} // namespace

// Each stay-on-top window with its information box, a question and its colour chooser.
TEST_F(Boxstapel, EveryBoxShowsAboveTheStayOnTopWindowItWasAskedFrom)
{
    for (const TStapelfenster &f : Fenster()) {
        SCOPED_TRACE(f.name);
        QWidget *fenster = f.fenster();
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        ASSERT_TRUE(Oeffne(fenster)) << "the window did not become active";
        const QString information = Pruefe(fenster, [&] { f.information(fenster); });
        EXPECT_TRUE(information.isEmpty()) << "information box: " << information.toStdString();
        ASSERT_TRUE(Oeffne(fenster));
        const QString frage = Pruefe(fenster, [] { FrageBestaetigung(Sprachtext(441)); });
        EXPECT_TRUE(frage.isEmpty()) << "question: " << frage.toStdString();
        ASSERT_TRUE(Oeffne(fenster));
        const QString farbe = Pruefe(fenster, [&] { f.farbe(fenster); });
        EXPECT_TRUE(farbe.isEmpty()) << "colour chooser: " << farbe.toStdString();
        fenster->hide();
        Funktionsspeicher[2].id = 0;
    }
}

namespace {

// The X window of a program's window.
std::uint32_t XFenster(const QWidget *w)
{
    return std::uint32_t(w->internalWinId());
}

// The window's settled frame as the window manager has it (see GibRuhigenRahmen).
QRect RuhigerRahmen(const QWidget *w, int grenzeMs, const std::function<bool(const QRect &)> &passt = {})
{
    return GibRuhigenRahmen(XFenster(w), grenzeMs, passt);
}

// Whether the window is the top one at its own centre, waiting (bounded) for the window
// manager to stack it.
bool ObenAnSeinerMitte(const QWidget *w)
{
    return WarteBis(
        [w] {
            const std::uint32_t x = XFenster(w);
            return x && w->isVisible() && GibFensterBei(GibFensterrechteck(x).center()) == x;
        },
        kStapelGrenzeMs);
}

// A click into the graph window's drawing: the program's press and release at the drawing's
// centre, and the window manager raising and activating the window as a click does.
bool KlickeInDieZeichnung()
{
    QWidget *zeichnung = Graphik->PaintBox1;
    const QPointF mitte(zeichnung->width() / 2.0, zeichnung->height() / 2.0);
    const QPointF global = zeichnung->mapToGlobal(mitte);
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zeichnung, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(zeichnung, &los);
    Graphik->raise();
    Graphik->activateWindow();
    return WarteBis([] { return Graphik->isActiveWindow(); });
}

// The graph window's button `name`, pressed.
void DrueckeGrafikknopf(const char *name)
{
    auto *knopf = Graphik->findChild<QAbstractButton *>(QLatin1String(name));
    ASSERT_NE(knopf, nullptr) << name;
    knopf->click();
}

} // namespace

// "Urne und Baumdiagramm", the designer, the settings on both of their pages, the tips and
// the transfer dialog, each opened by its graph-window button, stay the top window at their
// centres after a click into the drawing, docked and in full screen; one press of the
// designer button hides the designer, the next shows it.
TEST_F(Boxstapel, TheStochasticsWindowsStayAboveTheGraphWindowWhenTheDrawingIsClicked)
{
    struct TFall
    {
        const char *fenster;
        int seite;
        const char *knopf;
    };
    const TFall faelle[] = {
        {"BaumDlg", sUrne, "SpeedButton112"},   {"UebernahmeDlg", sUrne, "SpeedButton129"},
        {"BaumDesigner", sBaum, "SpeedButton113"}, {"TippsBaumDlg", sBaum, "SpeedTipps"},
        {"Stochdlg", sBin, "SpeedButton123"},   {"Stochdlg", sBin, "SpeedButton118"},
    };
    Programmstarttest::Klicke(mStochastik);
    for (const bool vollbild : {false, true}) {
        SCOPED_TRACE(vollbild ? "full screen" : "docked");
        if (vollbild) {
            StartePraesentation(true);
            ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && !Form1->isVisible(); }));
        }
        for (const TFall &f : faelle) {
            SCOPED_TRACE(std::string(f.fenster) + " by " + f.knopf);
            VerbergeNebenfenster();
            WaehleStochastikseite(f.seite, Form1);
            Laufe();
            ASSERT_TRUE(KlickeInDieZeichnung()) << "the graph window did not become active";
            DrueckeGrafikknopf(f.knopf);
            QWidget *dialog = GibFormular(QLatin1String(f.fenster));
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(WarteBis([dialog] { return dialog->isVisible(); })) << "the button showed nothing";
            EXPECT_TRUE(ObenAnSeinerMitte(dialog)) << "opened under another window";
            ASSERT_TRUE(KlickeInDieZeichnung());
            EXPECT_TRUE(ObenAnSeinerMitte(dialog)) << Fenstername(GibFensterBei(GibFensterrechteck(XFenster(dialog)).center())).toStdString()
                                                   << " lies over it after the click into the drawing";
            if (QLatin1String(f.knopf) == QLatin1String("SpeedButton113")) {
                DrueckeGrafikknopf(f.knopf);
                EXPECT_FALSE(dialog->isVisible()) << "the first press did not hide it";
                DrueckeGrafikknopf(f.knopf);
                EXPECT_TRUE(dialog->isVisible()) << "the next press did not show it";
                EXPECT_TRUE(ObenAnSeinerMitte(dialog));
            }
        }
        VerbergeNebenfenster();
        if (vollbild) {
            BeendePraesentation();
            WarteBis([] { return !Praesentationsmodus && Form1->isVisible(); });
        }
    }
}

namespace {

// Whether a frame's centre lies at `mitte`, give or take the pixel a window manager may nudge.
std::function<bool(const QRect &)> MittigBei(const QPoint &mitte)
{
    return [mitte](const QRect &r) { return (r.center() - mitte).manhattanLength() <= 2; };
}

// The frame of the window once the window manager has framed it, it lies at `mitte` and it
// stands still (bounded: a window that never gets there is measured where it is).
QRect RahmenBei(const QWidget *w, const QPoint &mitte)
{
    return RuhigerRahmen(w, kPlatzGrenzeMs, MittigBei(mitte));
}

// The frame of the modal box that `frage` opens, measured while it is open once it stands
// where `passt`; the box is closed.
QRect RahmenDerBox(const std::function<bool(const QRect &)> &passt, const std::function<void()> &frage)
{
    QRect rahmen;
    MitOffenerBox(frage, [&rahmen, &passt](const QPointer<QWidget> &box) { rahmen = RuhigerRahmen(box, kPlatzGrenzeMs, passt); });
    return rahmen;
}

} // namespace

// The small dialogs and the label dialog open with the centre of their frames on the screen's
// centre, at 125 % and 100 % (the main window lies at the screen's left edge); the label dialog
// has the same frame at its first opening as at the next.
TEST_F(Boxstapel, TheSmallDialogsOpenCentredOnTheScreen)
{
    const QRect bildschirm(0, 0, 1600, 1000);
    const QPoint mitte = bildschirm.center();
    struct TFall
    {
        const char *name;
        std::function<void()> frage;
    };
    const std::vector<TFall> faelle = {
        {"TransparDlg", [] { TransparDlg->exec(); }},
        {"EinstellDlg", [] { EinstellDlg->exec(); }},
        {"BestaetigungDlg", [] { FrageBestaetigung(Sprachtext(441)); }},
        {"BestaetigungDlg2", [] {
             BestaetigungDlg2->Label1->setText(Sprachtext(294));
             BestaetigungDlg2->exec();
         }},
        {"InformationDlg", [] { ZeigeInfo(Sprachtext(757), Sprachtext(314)); }},
    };
    for (const bool gross : {true, false}) {
        SCOPED_TRACE(gross ? "125 %" : "100 %");
        Vergroessere(gross, bildschirm, 96);
        Laufe();
        for (const TFall &f : faelle) {
            SCOPED_TRACE(f.name);
            ASSERT_TRUE(Oeffne(Form1));
            const QRect rahmen = RahmenDerBox(MittigBei(mitte), f.frage);
            ASSERT_FALSE(rahmen.isNull()) << "no box opened";
            EXPECT_LE((rahmen.center() - mitte).manhattanLength(), 4)
                << "frame at " << rahmen.x() << ", " << rahmen.y() << ", " << rahmen.width() << " x " << rahmen.height();
        }
        SCOPED_TRACE("BeschriftungDlg");
        ASSERT_TRUE(Oeffne(Form1));
        Form1->SpeedButton12Click(Form1);
        ASSERT_TRUE(BeschriftungDlg->isVisible());
        const QRect erster = RahmenBei(BeschriftungDlg, mitte);
        EXPECT_LE((erster.center() - mitte).manhattanLength(), 4)
            << "frame at " << erster.x() << ", " << erster.y();
        Form1->SpeedButton12Click(Form1);
        ASSERT_FALSE(BeschriftungDlg->isVisible());
        Laufe();
        Form1->SpeedButton12Click(Form1);
        const QRect zweiter = RahmenBei(BeschriftungDlg, erster.center());
        EXPECT_EQ(zweiter, erster) << "the second opening moved the dialog";
        BeschriftungDlg->hide();
    }
}

// The figure dialogs of "3D Geometrie", each opened by its button of the main window's panel,
// open with their frames centred on the screen, at the first opening as at the next.
TEST_F(Boxstapel, TheSpaceFigureDialogsOpenAtOnePlace)
{
    const QPoint mitte = QRect(0, 0, 1600, 1000).center();
    Programmstarttest::Klicke(m3DGeometrie);
    int anzahl = 0;
    const TListenknopf *knoepfe = GibListenknoepfe(anzahl);
    std::vector<QWidget *> gesehen;
    for (int i = 0; i < anzahl; ++i) {
        const TListenknopf &k = knoepfe[i];
        auto *dialog = k.dialog3D ? qobject_cast<TGeraden3DDlg *>(GibFormular(QLatin1String(k.dialog3D))) : nullptr;
        if (!dialog || std::find(gesehen.begin(), gesehen.end(), dialog) != gesehen.end())
            continue;
        gesehen.push_back(dialog);
        SCOPED_TRACE(k.dialog3D);
        auto *knopf = Form1->findChild<QAbstractButton *>(QLatin1String(k.knopf));
        ASSERT_TRUE(knopf && knopf->isVisible()) << k.knopf;
        // The panel's button is pressed from code: which window is active does not matter.
        Oeffne(Form1);
        knopf->click();
        ASSERT_TRUE(dialog->isVisible());
        const QRect erster = RahmenBei(dialog, mitte);
        EXPECT_LE((erster.center() - mitte).manhattanLength(), 4)
            << "frame at " << erster.x() << ", " << erster.y() << ", " << erster.width() << " x " << erster.height();
        knopf->click();
        ASSERT_FALSE(dialog->isVisible());
        Laufe();
        knopf->click();
        ASSERT_TRUE(dialog->isVisible());
        // The window manager may place a window mapped again a pixel or two off; the fault was a
        // second opening a title bar lower.
        const QRect zweiter = RahmenBei(dialog, mitte);
        EXPECT_EQ(zweiter.size(), erster.size());
        EXPECT_LE((zweiter.center() - erster.center()).manhattanLength(), 4)
            << "the second opening moved the dialog to " << zweiter.x() << ", " << zweiter.y();
        dialog->hide();
    }
    EXPECT_EQ(gesehen.size(), 5u) << "segments, lines, rays, vectors and planar figures";
}

// The colour chooser asked from the fractal colour window, from the settings dialog (the main
// window its parent), and from the space module's floating colour panel in full screen (the
// main window hidden), opens over the window that asked, not at the main window's place at the
// screen's left edge.
TEST_F(Boxstapel, TheColourChooserOpensOverTheFloatingWindowThatAsked)
{
    const auto pruefe = [](QWidget *fenster, const std::function<void()> &frage) {
        // The user asks from the window that has the keys. On a loaded machine the window
        // manager may still hand them on (after the window hidden before) once the window has
        // become active: the chooser is then asked once more, the window active again.
        QRect bei, rahmen;
        const QWidget *aktivBeimFragen = nullptr;
        for (int versuch = 0; versuch < 2 && aktivBeimFragen != fenster; ++versuch) {
            ASSERT_TRUE(Oeffne(fenster)) << "the window did not become active";
            // Where the window manager shows the window (Qt's idea of its size may lag behind).
            bei = GibRahmenrechteckBeimVerwalter(XFenster(fenster));
            rahmen = RahmenDerBox([bei](const QRect &r) { return bei.contains(r.center()); }, [&] {
                aktivBeimFragen = QApplication::activeWindow();
                frage();
            });
        }
        ASSERT_EQ(aktivBeimFragen, fenster) << "the window lost the keys before the chooser was asked";
        ASSERT_FALSE(rahmen.isNull()) << "no chooser opened";
        // The chooser is placed by Qt inside the screen's work area, and belongs to the active window.
        const QRect arbeit = fenster->screen() ? fenster->screen()->availableGeometry() : QRect();
        const QWidget *aktiv = QApplication::activeWindow();
        EXPECT_TRUE(bei.contains(rahmen.center()))
            << "chooser centred at " << rahmen.center().x() << ", " << rahmen.center().y() << ", the window at "
            << bei.x() << ", " << bei.y() << ", " << bei.width() << " x " << bei.height() << "; work area "
            << arbeit.x() << ", " << arbeit.y() << ", " << arbeit.width() << " x " << arbeit.height()
            << "; active window " << (aktiv ? aktiv->objectName().toStdString() : std::string("none"));
    };
    Programmstarttest::Klicke(mFraktale);
    ASSERT_NE(Form37, nullptr);
    {
        SCOPED_TRACE("Form37");
        Form37->move(900, 300);
        pruefe(Form37, [] { WaehleFraktalfarbe(0xFF); });
        Form37->hide();
    }
    {
        // Asked with the main window at the screen's left edge as the chooser's parent.
        SCOPED_TRACE("EinstellDlg");
        EinstellDlg->move(1000, 300);
        pruefe(EinstellDlg, [] { QColorDialog::getColor(Qt::red, Form1); });
        EinstellDlg->hide();
    }
    Programmstarttest::Klicke(mRaummodul);
    StartePraesentation(true);
    ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && !Form1->isVisible(); }));
    ASSERT_NE(FarbRot, nullptr);
    {
        SCOPED_TRACE("FarbRot");
        FarbRot->move(1000, 400);
        pruefe(FarbRot, [] { WaehleRaumfarbe(Form1, Qt::red); });
        FarbRot->hide();
    }
    BeendePraesentation();
    WarteBis([] { return !Praesentationsmodus && Form1->isVisible(); });
}

// Qt reads a window's frame from the window manager's frame window when the window manager has
// not told the frame yet, and keeps what it read. Read while the window manager has just made
// its frame window (one pixel wide, the window at its corner), that frame is smaller than the
// window. Such a frame is not taken as the frame the windows share: a colour chooser asked
// afterwards still opens over the window that asked (it opened a window's width away). Here the
// settings dialog's window is held for a moment in a one-pixel window of the test's own, with no
// frame told, as the window manager's new frame window holds it.
TEST_F(Boxstapel, AFrameReadFromAFrameWindowJustMadeIsNotTheWindowsFrame)
{
    xcb_connection_t *c = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    ASSERT_NE(c, nullptr);
    const auto rundreise = [c] { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); };
    const auto atom = [c](const char *name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> a(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr), &std::free);
        return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    EinstellDlg->move(600, 300);
    ASSERT_TRUE(Oeffne(EinstellDlg));
    const QRect gerahmt = RuhigerRahmen(EinstellDlg, kPlatzGrenzeMs);
    ASSERT_FALSE(gerahmt.isNull()) << "never framed";
    const QMargins rahmen = GibFensterrahmen(EinstellDlg);
    ASSERT_EQ(gerahmt.size(), EinstellDlg->size().grownBy(rahmen));

    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t halter = xcb_generate_id(c);
    const std::uint32_t ohneVerwalter = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, halter, wurzel, 300, 200, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &ohneVerwalter);
    xcb_map_window(c, halter);
    const xcb_window_t dialog = XFenster(EinstellDlg);
    xcb_reparent_window(c, dialog, halter, 0, 0);
    rundreise();
    const auto zurueck = qScopeGuard([&] {
        EinstellDlg->hide();
        Laufe();
        xcb_reparent_window(c, dialog, wurzel, 600, 300);
        xcb_destroy_window(c, halter);
        rundreise();
        Laufe();
    });
    // The window manager lets the window go, and its frame is no longer told.
    ASSERT_TRUE(WarteBis([dialog] {
        const std::vector<std::uint32_t> stapel = GibFensterstapel();
        return std::find(stapel.begin(), stapel.end(), dialog) == stapel.end();
    }));
    Laufe();
    // Qt reads the frame anew when the window is moved; the window manager may still tell a
    // frame meanwhile, which is taken away again.
    bool einPixel = false;
    for (int versuch = 0; versuch < 10 && !einPixel; ++versuch) {
        xcb_delete_property(c, dialog, atom("_NET_FRAME_EXTENTS"));
        rundreise();
        EinstellDlg->move(EinstellDlg->pos() + QPoint(versuch % 2 ? -1 : 1, 0));
        einPixel = WarteBis([] { return EinstellDlg->frameGeometry().width() < EinstellDlg->width(); }, 1000);
    }
    // Now and then Qt keeps the frame it knew: the state this test needs did not come.
    if (!einPixel)
        GTEST_SKIP() << "Qt did not read the one-pixel frame: " << EinstellDlg->frameGeometry().width() << " x "
                     << EinstellDlg->frameGeometry().height();

    const QMargins gelesen = GibFensterrahmen(EinstellDlg);
    EXPECT_EQ(gelesen, rahmen) << "read " << gelesen.left() << ", " << gelesen.top() << ", " << gelesen.right() << ", "
                               << gelesen.bottom();
    EXPECT_TRUE(GibRahmenrechteck(EinstellDlg).contains(EinstellDlg->geometry()));

    // Asked from a window the window manager frames.
    Programmstarttest::Klicke(mFraktale);
    ASSERT_NE(Form37, nullptr);
    Form37->move(900, 300);
    ASSERT_TRUE(Oeffne(Form37));
    const QRect bei = GibRahmenrechteckBeimVerwalter(XFenster(Form37));
    const QRect chooser = RahmenDerBox([bei](const QRect &r) { return bei.contains(r.center()); },
                                       [] { WaehleFraktalfarbe(0xFF); });
    ASSERT_FALSE(chooser.isNull()) << "no chooser opened";
    EXPECT_TRUE(bei.contains(chooser.center())) << "chooser centred at " << chooser.center().x() << ", "
                                                << chooser.center().y();
    Form37->hide();
}

namespace {

// Where a box stood when the user saw it at its place, where a move by `weg` took it, and where
// it stood after a while.
struct TVersetzteFrage
{
    QRect vorher, versetzt, danach;
    bool bewegt = false;
};

// Asks the box of `frage` (a question centred on the screen unless said otherwise) and moves it
// by `weg` through `versetze` as soon as it stands where `passt`, while the program may still be
// placing it; the box is closed again.
TVersetzteFrage VersetzeFrage(const QPoint &weg, const std::function<bool(QWidget *, const QPoint &)> &versetze,
                              const std::function<void()> &frage = [] { FrageBestaetigung(Sprachtext(441)); },
                              const std::function<bool(const QRect &)> &passt = MittigBei(QPoint(800, 500)))
{
    TVersetzteFrage f;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> box;
        WarteBis([&box] {
            box = QApplication::activeModalWidget();
            return box && box->isVisible();
        });
        if (!box)
            return;
        const std::uint32_t x = XFenster(box);
        f.vorher = RuhigerRahmen(box, kPlatzGrenzeMs, passt);
        WarteBis([&box] { return !box || box->frameGeometry() != box->geometry(); });
        f.bewegt = versetze(box, weg);
        const QRect ziel = f.vorher.translated(weg);
        WarteBis([&] {
            f.versetzt = GibRahmenrechteckBeimVerwalter(x);
            return (f.versetzt.topLeft() - ziel.topLeft()).manhattanLength() <= 2;
        });
        // Any answer of the program comes within the time it keeps a window centred.
        WarteBis([&] { return (GibRahmenrechteckBeimVerwalter(x).topLeft() - f.versetzt.topLeft()).manhattanLength() > 2; },
                 2500);
        f.danach = RuhigerRahmen(box, kPlatzGrenzeMs);
        if (auto *dialog = qobject_cast<QDialog *>(box.data()))
            dialog->done(QDialog::Rejected);
    });
    frage();
    return f;
}

} // namespace

// A question the user drags by its title bar as soon as it is shown stays where it was
// dropped: the centring while the window manager frames it never undoes the user's move.
TEST_F(Boxstapel, AQuestionDraggedRightAfterItOpensStaysWhereItWasDropped)
{
    ASSERT_TRUE(Oeffne(Form1));
    const QPoint weg(-260, 170);
    // By the title bar, each step waiting (bounded) for the window manager to carry it.
    const TVersetzteFrage f = VersetzeFrage(weg, [](QWidget *box, const QPoint &um) { return ZieheFensterAmTitel(XFenster(box), um); });
    ASSERT_FALSE(f.vorher.isNull()) << "no question opened";
    ASSERT_TRUE(f.bewegt) << "the X server refused the drag";
    EXPECT_EQ(f.versetzt.topLeft(), f.vorher.translated(weg).topLeft()) << "the drag did not move the question";
    EXPECT_EQ(f.danach.topLeft(), f.versetzt.topLeft()) << "the question jumped back after the drag";
}

// A window manager that carries out an old request late, or maps a box elsewhere than asked
// (seen on a loaded machine: a colour chooser at the screen's corner), may move a box the program
// has just placed, with no drag by the user (the pointer far from the box): a question is put
// back in the centre, a chooser over the window that asked.
TEST_F(Boxstapel, ABoxMovedWithoutADragRightAfterItOpensComesBackToItsPlace)
{
    const auto versetze = [](QWidget *box, const QPoint &um) {
        return FordereFensterrechteckAn(box, GibFensterrechteck(XFenster(box)).translated(um));
    };
    const auto zeigerZurueck = qScopeGuard([vorher = QCursor::pos()] { QCursor::setPos(vorher); });
    QCursor::setPos(5, 995);
    {
        SCOPED_TRACE("question");
        ASSERT_TRUE(Oeffne(Form1));
        const TVersetzteFrage f = VersetzeFrage(QPoint(-260, 170), versetze);
        ASSERT_FALSE(f.vorher.isNull()) << "no question opened";
        ASSERT_TRUE(f.bewegt);
        ASSERT_FALSE(f.versetzt.isNull());
        EXPECT_EQ(f.danach, f.vorher) << "the question stayed at " << f.danach.x() << ", " << f.danach.y();
    }
    {
        SCOPED_TRACE("colour chooser");
        Programmstarttest::Klicke(mFraktale);
        ASSERT_NE(Form37, nullptr);
        Form37->move(900, 300);
        ASSERT_TRUE(Oeffne(Form37));
        const QRect bei = GibRahmenrechteckBeimVerwalter(XFenster(Form37));
        // Moved towards the screen's top-left corner, off the window that asked.
        const TVersetzteFrage f = VersetzeFrage(QPoint(-700, -160), versetze, [] { WaehleFraktalfarbe(0xFF); },
                                                [bei](const QRect &r) { return bei.contains(r.center()); });
        Form37->hide();
        ASSERT_FALSE(f.vorher.isNull()) << "no chooser opened";
        ASSERT_TRUE(f.bewegt);
        ASSERT_FALSE(f.versetzt.isNull());
        ASSERT_FALSE(bei.contains(f.versetzt.center())) << "the move left the chooser over the window";
        // Over the window again (centred anew at its size, a few pixels from where Qt first put it).
        EXPECT_TRUE(bei.contains(f.danach.center())) << "the chooser stayed at " << f.danach.x() << ", " << f.danach.y();
    }
}

namespace {

// The program's windows that stay on top, as the program has made them.
std::vector<QWidget *> ObenFenster()
{
    std::vector<QWidget *> liste;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType art = w->windowType();
        if (w != Form1 && w != Graphik && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && art != Qt::Popup && art != Qt::ToolTip && !w->isModal())
            liste.push_back(w);
    }
    return liste;
}

// The points a user looks at and clicks in a box: its centre and each of its buttons.
std::vector<QPoint> Blickpunkte(const QWidget *box)
{
    std::vector<QPoint> punkte{box->mapToGlobal(box->rect().center())};
    for (const QAbstractButton *knopf : box->findChildren<QAbstractButton *>())
        if (knopf->isVisible())
            punkte.push_back(knopf->mapToGlobal(knopf->rect().center()));
    return punkte;
}

// Opens the box by `frage` and says which window, if any, lay over it at one of its points
// once the window manager had stacked it; the box is closed again. `platz` gets the box's
// frame.
QString PruefeBoxpunkte(const std::function<void()> &frage, QRect *platz = nullptr)
{
    QString befund;
    const bool geoeffnet = MitOffenerBox(frage, [&befund, platz](const QPointer<QWidget> &box) {
        const std::uint32_t x = XFenster(box);
        QPoint verdeckt;
        std::uint32_t oben = 0;
        WarteBis(
            [&] {
                if (!box)
                    return true;
                for (const QPoint &p : Blickpunkte(box))
                    if ((oben = GibFensterBei(p)) != x) {
                        verdeckt = p;
                        return false;
                    }
                return true;
            },
            kStapelGrenzeMs);
        befund = !box || oben == x ? QString()
                                   : Fenstername(oben) + QStringLiteral(" lies over the box at %1, %2")
                                                             .arg(verdeckt.x()).arg(verdeckt.y());
        if (platz && box)
            *platz = GibRahmenrechteckBeimVerwalter(x);
    });
    return geoeffnet ? befund : QStringLiteral("no box opened");
}

} // namespace

// Every window of the program that stays on top, moved over the place where a box asked from
// the main window opens: the question, "Speichern unter" and the colour chooser are the top
// window at their centres and at each of their buttons.
TEST_F(Boxstapel, EveryBoxStandsAboveEveryStayOnTopWindowMovedOverIt)
{
    const struct
    {
        const char *name;
        std::function<void()> frage;
    } boxen[] = {
        {"question", [] { FrageBestaetigung(Sprachtext(441)); }},
        {"save as", [] { WaehleSpeicherdatei(Form1, QStringLiteral("kurve")); }},
        {"colour chooser", [] { TUebersicht_Dlg::WaehleFarbe(Form1, 0xFF); }},
    };
    const std::vector<QWidget *> oben = ObenFenster();
    ASSERT_FALSE(oben.empty());
    for (const auto &b : boxen) {
        SCOPED_TRACE(b.name);
        VerbergeNebenfenster();
        ASSERT_TRUE(Oeffne(Form1));
        QRect platz;
        ASSERT_EQ(PruefeBoxpunkte(b.frage, &platz).toStdString(), "");
        ASSERT_FALSE(platz.isNull());
        for (QWidget *fenster : oben) {
            SCOPED_TRACE(fenster->objectName().toStdString());
            VerbergeNebenfenster();
            fenster->show();
            QRect ueber = fenster->frameGeometry();
            ueber.moveCenter(platz.center());
            fenster->move(ueber.topLeft());
            ASSERT_TRUE(Oeffne(Form1));
            ASSERT_TRUE(WarteBis([fenster] { return GibFensterBei(fenster->frameGeometry().center()) == XFenster(fenster); },
                                 kStapelGrenzeMs))
                << "the window does not lie over the place";
            EXPECT_EQ(PruefeBoxpunkte(b.frage).toStdString(), "");
            fenster->hide();
        }
    }
}

// The value table and the geometry and fractal info tables, opened by "Tabelle" at 100 % and
// 125 %, with the menu bar off and on: the frame the window manager drew lies inside the work
// area (a table that does not fit below the main window is pulled up).
TEST_F(Boxstapel, TheDockedTablesStandInsideTheWorkArea)
{
    const QRect arbeit(0, 0, 1600, 1000);
    const struct
    {
        int modul;
        const char *tabelle;
    } faelle[] = {{mFunktionen, "Form2"}, {mGeometrie, "Form23"}, {mFraktale, "Form36"}};
    auto *menueleiste = GibElement<QAction>(Form1, QStringLiteral("ZeigeHauptmenuleiste1"));
    ASSERT_NE(menueleiste, nullptr);
    for (const bool gross : {false, true}) {
        SCOPED_TRACE(gross ? "125 %" : "100 %");
        Vergroessere(gross, arbeit, 96);
        for (const bool menue : {false, true}) {
            SCOPED_TRACE(menue ? "menu bar on" : "menu bar off");
            if (menueleiste->isChecked() != menue)
                menueleiste->trigger();
            ASSERT_EQ(menueleiste->isChecked(), menue);
            for (const auto &f : faelle) {
                SCOPED_TRACE(f.tabelle);
                VerbergeNebenfenster();
                Programmstarttest::Klicke(f.modul);
                Form1->SpeedButton4->click();
                QWidget *tabelle = GibFormular(QLatin1String(f.tabelle));
                ASSERT_NE(tabelle, nullptr);
                ASSERT_TRUE(WarteBis([tabelle] { return tabelle->isVisible(); })) << "\"Tabelle\" showed nothing";
                // The window manager's frame, once it stands where the program put it.
                QRect rahmen;
                WarteBis(
                    [&] {
                        rahmen = GibRahmenrechteckBeimVerwalter(XFenster(tabelle));
                        return !rahmen.isNull() && rahmen == GibRahmenrechteck(tabelle);
                    },
                    kStapelGrenzeMs);
                EXPECT_TRUE(arbeit.contains(rahmen)) << "frame at " << rahmen.x() << ", " << rahmen.y() << ", "
                                                     << rahmen.width() << " x " << rahmen.height();
                tabelle->hide();
            }
        }
        menueleiste->trigger();
    }
}

// The third-parameter window opened by the Lyapunov editor's "c" belongs to the editor: a click
// on the editor's title bar leaves it above the editor, and "c" pressed again shows it on top.
TEST_F(Boxstapel, TheThirdParameterWindowStaysAboveTheLyapunovEditor)
{
    Programmstarttest::Klicke(mFraktale);
    auto *folge = Form1->findChild<QLineEdit *>(QStringLiteral("EditZustaende"));
    QWidget *editor = GibFormular(QStringLiteral("Form38"));
    QWidget *drittes = GibFormular(QStringLiteral("LjapDlg"));
    ASSERT_TRUE(folge && editor && drittes);
    folge->setText(QStringLiteral("bcab"));
    editor->move(600, 200);
    ASSERT_TRUE(Oeffne(editor));
    auto *c = editor->findChild<QAbstractButton *>(QStringLiteral("SpeedButton232"));
    ASSERT_NE(c, nullptr);
    c->click();
    ASSERT_TRUE(WarteBis([drittes] { return drittes->isVisible(); })) << "\"c\" showed nothing";
    EXPECT_TRUE(ObenAnSeinerMitte(drittes)) << "opened under another window";
    // The editor's title bar, away from the third-parameter window.
    const QRect rahmen = GibRahmenrechteckBeimVerwalter(XFenster(editor));
    const QPoint titel(rahmen.left() + 30, (rahmen.top() + GibFensterrechteck(XFenster(editor)).top()) / 2);
    ASSERT_FALSE(GibRahmenrechteckBeimVerwalter(XFenster(drittes)).contains(titel));
    ASSERT_TRUE(KlickeMaus(titel));
    ASSERT_TRUE(WarteBis([editor] { return editor->isActiveWindow(); })) << "the click did not reach the editor";
    EXPECT_TRUE(ObenAnSeinerMitte(drittes)) << Fenstername(GibFensterBei(GibFensterrechteck(XFenster(drittes)).center())).toStdString()
                                           << " lies over it after the click on the editor";
    c->click();
    EXPECT_TRUE(ObenAnSeinerMitte(drittes)) << "\"c\" again left it under another window";
    drittes->hide();
    editor->hide();
}

// Every window of the program a user opens (found from the program's windows, each form built),
// shown, dragged by its title bar, closed and shown again twice: it comes back where the user
// left it, or where it places itself at every opening; never a title bar lower (Qt forgot the
// frame of a hidden window, and each opening crept down the screen). The windows that open
// centred on the screen do so at every opening.
TEST_F(Boxstapel, AWindowShownAgainStandsWhereItStood)
{
    for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge())
        GibFormular(QLatin1String(eintrag.klasse + 1));
    std::vector<QPointer<QWidget>> fenster;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const auto *dialog = qobject_cast<QDialog *>(w);
        if (w != Form1 && w != Graphik && !w->isVisible() && w->windowType() != Qt::Popup
            && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Desktop && !qobject_cast<QMenu *>(w)
            && !qobject_cast<QMenuBar *>(w) && !(dialog && dialog->isModal()))
            fenster.push_back(w);
    }
    ASSERT_GT(fenster.size(), 20u);
    const auto ruhig = [](QWidget *w) { return RuhigerRahmen(w, kPlatzGrenzeMs); };
    const auto text = [](const QRect &r) {
        return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x "
               + std::to_string(r.height());
    };
    // A window manager may nudge a window it maps again by a pixel.
    const auto nahe = [](const QRect &a, const QRect &b) {
        return a.size() == b.size() && (a.topLeft() - b.topLeft()).manhattanLength() <= 2;
    };
    const QPoint mitte = QRect(0, 0, 1600, 1000).center();
    int gezogen = 0;
    for (const QPointer<QWidget> &w : fenster) {
        if (!w)
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        const bool mittig = w->findChild<QObject *>(QStringLiteral("OeffneMittig"), Qt::FindDirectChildrenOnly);
        w->show();
        const QRect erster = ruhig(w);
        ASSERT_FALSE(erster.isNull()) << "never framed";
        if (mittig) {
            EXPECT_LE((erster.center() - mitte).manhattanLength(), 4) << "opened at " << text(erster);
        }
        QRect gelassen = erster;
        // Towards the screen's middle: the window manager holds a window back at the screen's edge.
        const QPoint versatz(erster.center().x() > mitte.x() ? -37 : 37, erster.center().y() > mitte.y() ? -23 : 23);
        if (ZieheFensterAmTitel(XFenster(w), versatz)) {
            ++gezogen;
            gelassen = ruhig(w);
        }
        w->hide();
        Laufe();
        w->show();
        const QRect zweiter = ruhig(w);
        if (mittig) {
            EXPECT_TRUE(nahe(zweiter, erster)) << "opened again at " << text(zweiter) << ", first at " << text(erster);
        } else {
            EXPECT_TRUE(nahe(zweiter, gelassen) || nahe(zweiter, erster))
                << "opened again at " << text(zweiter) << ", left at " << text(gelassen) << ", first at " << text(erster);
        }
        w->hide();
        Laufe();
        w->show();
        const QRect dritter = ruhig(w);
        EXPECT_TRUE(nahe(dritter, zweiter)) << "opened a third time at " << text(dritter) << ", before at " << text(zweiter);
        w->hide();
        Laufe();
    }
    EXPECT_GT(gezogen, 20);
}
