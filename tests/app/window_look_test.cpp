// The whole program (every subsystem builds its panels through its services), both windows in
// every module and both languages, and every page of the data, space, geometry and stochastics
// panels (the graph window with each stochastics page too): no
// shown button without caption or picture, no shown control on another it does not belong to,
// no caption wider than its box.
#include "program_fixture.h"
#include "support/control_look.h"
#include "support/drawing_clicks.h"

#include "shell/confirm_dialogs.h"
#include "shell/information_dialog.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "geometry2d/triangle_kit.h"
#include "windows/example_protocol.h"
#include "windows/file_dialogs.h"
#include "windows/paint_box.h"
#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "data/data_dialog.h"
#include "platform/core/numbers.h"

#include <QApplication>
#include <QDialog>
#include <QStandardPaths>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>
#include <functional>
#include <map>

#include "app/service_installer.h"
#include "platform/fonts.h"
#include "shell/services.h"
#include "shell/confirm_dialogs.h"
#include "stochastics/distribution_arrays.h"
#include "stochastics/page_switch.h"
#include "windows/module_switch.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"

#include "document/module_numbers.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "space/surface_colours.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/window_placement.h"
#include "windows/presentation_layout.h"
#include "windows/tool_numbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

using Fensterbild = ProgrammTest;

// The work area the scale is switched for, and the graph window's width as designed.
const QRect kArbeit(0, 0, 1600, 1000);
constexpr int kGrafikEntwurfsbreite = 707;

// The graph window as wide as the start makes it on that work area (the offscreen screen is
// only 800 x 600, where it starts narrower).
void StelleGrafikbreiteEin()
{
    Graphik->resize(BerechneGrafikfensterbreite(kGrafikEntwurfsbreite, Graphik->Troupbox1->width(),
                                                Form1->vergroessert, kArbeit.width(), 96,
                                                Form1->frameGeometry()),
                    Graphik->height());
    Graphik->weitegrafik = Graphik->width();
    Graphik->GraphikResize(Graphik);
}

// The program's language as its menu chooses it: 0 German, 1 English.
void WaehleProgrammsprache(int sprache)
{
    if (sprache == 1)
        Form1->english1Click(Form1);
    else
        Form1->deutsch1Click(Form1);
}

// Runs `schritt` at 100 % and after the switch to 125 % for the work area, each time in German
// and in English; the program stays at 125 %.
void JedesMassUndJedeSprache(const std::function<void(bool gross, int sprache)> &schritt)
{
    for (const bool gross : {false, true}) {
        if (gross)
            Vergroessere(true, kArbeit, 96);
        for (int sprache : {0, 1}) {
            WaehleProgrammsprache(sprache);
            schritt(gross, sprache);
        }
    }
}

// The tab strips `fenster` shows (those of its tab widgets too), but the module tabs: a click
// on one of them is the walk's own step.
std::vector<QPointer<QTabBar>> GibReiter(QWidget *fenster)
{
    std::vector<QPointer<QTabBar>> reiter;
    for (QTabBar *leiste : fenster->findChildren<QTabBar *>())
        if (leiste->isVisibleTo(fenster) && static_cast<QWidget *>(leiste) != static_cast<QWidget *>(Form1->TabSet1) && leiste->count() > 1)
            reiter.emplace_back(leiste);
    return reiter;
}

// The controls around the drawing (its shift arrows, the scale bar and the buttons under it)
// lie on none of the window's boxes `kaesten` and end above the status bar.
void PruefeZeichenflaechenrand(const std::vector<QWidget *> &kaesten, const QString &wo, QStringList &fehler)
{
    const std::initializer_list<QWidget *> begleiter = {Graphik->Pfeilo, Graphik->Pfeilu, Graphik->Pfeill,
                                                        Graphik->Pfeilr, Graphik->cm3, Graphik->Shape6,
                                                        Graphik->YoutubeButton, Graphik->GeoButton,
                                                        Graphik->LabelMandel};
    for (QWidget *k : kaesten)
        for (QWidget *w : begleiter)
            if (w && w->isVisible() && w->parentWidget() == Graphik && k->geometry().intersects(w->geometry()))
                fehler << wo + QStringLiteral(": ") + k->objectName() + QStringLiteral(" on ") + w->objectName()
                              + QStringLiteral(" (%1,%2 %3x%4 / %5,%6 %7x%8)")
                                    .arg(k->x()).arg(k->y()).arg(k->width()).arg(k->height())
                                    .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    for (QWidget *w : begleiter)
        if (w && w->isVisible() && w->parentWidget() == Graphik && w->geometry().intersects(Graphik->StatusBar1->geometry()))
            fehler << wo + QStringLiteral(": ") + w->objectName() + QStringLiteral(" on StatusBar1 (%1 below its top)")
                              .arg(w->geometry().bottom() - Graphik->StatusBar1->y() + 1);
}

// The graph window's boxes and bars as they lie in it.
std::vector<QWidget *> GibKaesten()
{
    std::vector<QWidget *> kaesten;
    for (QWidget *w : Graphik->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->size().isEmpty() && !w->objectName().isEmpty()
            && (qobject_cast<QGroupBox *>(w) || qstrcmp(w->metaObject()->className(), "QFrame") == 0))
            kaesten.push_back(w);
    return kaesten;
}

// Both windows as the module shown now has them, with every other page of every tab strip
// they show and every page of the stochastics panel.
void PruefeModul(const QString &wo, QStringList &fehler)
{
    PruefeGanzesFenster(Form1, wo + QStringLiteral(", main window"), fehler);
    PruefeGanzesFenster(Graphik, wo + QStringLiteral(", graph window"), fehler);
    PruefeTextanfaenge(Form1, wo + QStringLiteral(", main window"), fehler);
    PruefeTextanfaenge(Graphik, wo + QStringLiteral(", graph window"), fehler);
    PruefeZeichenflaechenrand(GibKaesten(), wo + QStringLiteral(", graph window"), fehler);
    // Every other page of every tab strip the two windows show in this module, as a
    // click on its tab shows it, then the page from before again.
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        for (const QPointer<QTabBar> &leiste : GibReiter(fenster)) {
            if (!leiste || !leiste->isVisibleTo(fenster))
                continue;
            const int vorher = leiste->currentIndex();
            const QString name = leiste->objectName().startsWith(QLatin1String("qt_"))
                                     ? leiste->parentWidget()->objectName()
                                     : leiste->objectName();
            for (int seite = 0; leiste && seite < leiste->count(); ++seite) {
                if (seite == vorher || !leiste->isTabVisible(seite) || !leiste->isTabEnabled(seite))
                    continue;
                leiste->setCurrentIndex(seite);
                QCoreApplication::processEvents();
                const QString hier = wo + QStringLiteral(", %1 page %2").arg(name).arg(seite);
                for (QWidget *w : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
                    const QString wer = hier + (w == Form1 ? QStringLiteral(", main window") : QStringLiteral(", graph window"));
                    PruefeGanzesFenster(w, wer, fehler);
                    PruefeReiter(w, wer, fehler);
                }
            }
            if (leiste)
                leiste->setCurrentIndex(vorher);
        }
    // Every page of the stochastics panel, switched as a command does (nothing asks),
    // with both windows arranged for it.
    auto *stoch = Form1->PageControlStochU1;
    if (stoch && stoch->isVisibleTo(Form1)) {
        for (int seite = 1; seite <= stoch->count(); ++seite) {
            const int s = seite % stoch->count(); // ends on the first page again
            if (!stoch->isTabVisible(s))
                continue;
            WaehleStochastikseite(s, nullptr);
            const QString hier = wo + QStringLiteral(", stochastics page %1, ").arg(s);
            for (QWidget *w : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
                const QString wer = hier + (w == Form1 ? QStringLiteral("main window") : QStringLiteral("graph window"));
                PruefeGanzesFenster(w, wer, fehler);
                PruefeReiter(w, wer, fehler);
                PruefeTextanfaenge(w, wer, fehler);
            }
        }
    }
}

TEST_F(Fensterbild, NoBlankButtonsOverlapsOrCutTextsInAnyModule)
{
    const auto frage = StelleResetFrage;
    StelleResetFrage = [](const QString &) { return ModalNein; };
    const int breite = Graphik->width(), weite = Graphik->weitegrafik;
    StelleGrafikbreiteEin();
    QStringList fehler;
    for (int schritt = 0; schritt < 4; ++schritt) {
        // German and English at 100 %, then after the switch to 125 % in both.
        const int sprache = schritt % 2;
        if (schritt == 2)
            Vergroessere(true, kArbeit, 96);
        WaehleProgrammsprache(sprache);
        for (int modul = 0; modul <= 6; ++modul) {
            // As a click on the module tab does (the fractal panel comes with the mouse-up),
            // answering the reset question with "Nein".
            Form1->TabSet1->setCurrentIndex(modul);
            Form1->TabSet1MouseUp(Form1->TabSet1);
            const QString wo = QStringLiteral("%1 %, language %2, module %3").arg(schritt < 2 ? 100 : 125).arg(sprache).arg(modul);
            PruefeModul(wo, fehler);
        }
    }
    Vergroessere(false, kArbeit, 96);
    StelleResetFrage = frage;
    Graphik->weitegrafik = weite;
    Graphik->resize(breite, Graphik->height());
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n"
                                  << fehler.join(QLatin1Char('\n')).toStdString();
}

// The settings group of the graph window's strip shows only while something in it does, and
// the groups below it keep their place either way.
TEST_F(Fensterbild, TheSettingsGroupOfTheStripShowsOnlyWithContent)
{
    const int modus = Modusnummer;
    Graphik->show();
    Form1->TabSet1->setCurrentIndex(0);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    QGroupBox *gruppe = Graphik->GroupBox4;
    QWidget *beispiele = Graphik->GroupBox12;
    Modusnummer = 1;  // the pointer tool: no settings
    Graphik->GraphikResize();
    ASSERT_TRUE(beispiele->isVisible());
    const int oben = beispiele->y();
    EXPECT_FALSE(gruppe->isVisible());
    // Something shown inside brings the group back, without moving the one below.
    Graphik->Label14->setText(QStringLiteral("x"));
    Graphik->Label14->show();
    EXPECT_TRUE(gruppe->isVisible());
    EXPECT_EQ(beispiele->y(), oben);
    Graphik->Label14->hide();
    EXPECT_FALSE(gruppe->isVisible());
    // A tool with settings fills it.
    Modusnummer = 2;
    Graphik->GraphikResize();
    EXPECT_TRUE(gruppe->isVisible());
    EXPECT_TRUE(Graphik->GroupBoxPanel4->isVisible());
    Modusnummer = modus;
    Graphik->GraphikResize();
}

// While a tool is at work the strip's settings box shows its switches "100%", "Tipps",
// "Sound" and "Touch " in a column, whole, inside the box and on no other control, in both
// languages and at both scales.
TEST_F(Fensterbild, TheSettingsBoxShowsItsSwitchesWholeInBothLanguagesAndScales)
{
    const int modus = Modusnummer;
    Graphik->show();
    Form1->TabSet1->setCurrentIndex(0);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    QStringList fehler;
    for (int schritt = 0; schritt < 4; ++schritt) {
        const bool gross = schritt >= 2;
        const int sprache = schritt % 2;
        Vergroessere(gross, kArbeit, 96);
        WaehleProgrammsprache(sprache);
        Modusnummer = 2;
        Graphik->GraphikResize();
        const QString wo = QStringLiteral("%1 %, language %2").arg(gross ? 125 : 100).arg(sprache);
        QWidget *kasten = Graphik->GroupBoxPanel4;
        ASSERT_TRUE(kasten->isVisible()) << wo.toStdString();
        const std::pair<QToolButton *, int> schalter[] = {{Graphik->GroesserButton, -1},
                                                          {Graphik->Blasenbutton2, 1580},
                                                          {Graphik->soundbutton2, 128},
                                                          {Graphik->TouchSpeed2, -1}};
        int unten = -1;
        for (const auto &[k, eintrag] : schalter) {
            ASSERT_TRUE(k);
            EXPECT_TRUE(k->isVisible()) << k->objectName().toStdString() << ", " << wo.toStdString();
            EXPECT_GT(k->y(), unten) << k->objectName().toStdString() << " stands below the one before";
            unten = k->geometry().bottom();
            if (eintrag >= 0)
                EXPECT_EQ(k->text().trimmed(), Sprachtext(eintrag)) << wo.toStdString();
            EXPECT_TRUE(Graphik->GroupBox4->rect().contains(
                QRect(k->mapTo(Graphik->GroupBox4, QPoint(0, 0)), k->size())))
                << k->objectName().toStdString() << " lies outside the box, " << wo.toStdString();
        }
        PruefeGanzesFenster(Graphik, wo + QStringLiteral(", graph window with a tool"), fehler);
    }
    Vergroessere(false, kArbeit, 96);
    Form1->deutsch1Click(Form1);
    Modusnummer = modus;
    Graphik->GraphikResize();
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The surface chart's side panel is its " Interaktiv " box: the title in the language of the
// moment, every control of the box below it, whole and on no other, at both scales, also when
// the first chart comes while 125 % is on.
TEST_F(Fensterbild, TheChartsInteractiveBoxShowsItsTitleAboveItsControls)
{
    Graphik->show();
    Vergroessere(true, kArbeit, 96);
    Rufe(Dienste().Graphik_erzeugeGitter);
    ASSERT_TRUE(Graphik->Plot3D1);
    // The current row becomes a surface, as the "Plot" tab makes it.
    const int art = GibFunktionsart(Funktionsnummer);
    Form1->kbClick(faFlaeche, Form1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Graphik->Plot3D1->isVisibleTo(Graphik));
    auto *box = Graphik->findChild<QGroupBox *>(QStringLiteral("AktivBox3D"));
    ASSERT_TRUE(box);
    QStringList fehler;
    for (int schritt = 0; schritt < 6; ++schritt) {
        const bool gross = schritt < 2 || schritt >= 4;
        const int sprache = schritt % 2;
        Vergroessere(gross, kArbeit, 96);
        WaehleProgrammsprache(sprache);
        QCoreApplication::processEvents();
        const QString wo = QStringLiteral("step %1: %2 %, language %3").arg(schritt).arg(gross ? 125 : 100).arg(sprache);
        EXPECT_TRUE(box->isVisible()) << wo.toStdString();
        // The controls take the box's scale: the range edits fill its width as at 100 %.
        auto *bis = Graphik->findChild<QLineEdit *>(QStringLiteral("XHigh"));
        ASSERT_TRUE(bis);
        EXPECT_GT(bis->geometry().right(), box->width() * 9 / 10) << wo.toStdString();
        EXPECT_EQ(box->title(), QLatin1Char(' ') + Sprachtext(507) + QLatin1Char(' ')) << wo.toStdString();
        QStyleOptionGroupBox art;
        art.initFrom(box);
        art.text = box->title();
        art.textAlignment = box->alignment();
        art.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        art.lineWidth = 1;
        const QRect titel = box->style()->subControlRect(QStyle::CC_GroupBox, &art, QStyle::SC_GroupBoxLabel, box);
        ASSERT_FALSE(titel.isEmpty());
        for (QWidget *w : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(box) && !w->size().isEmpty())
                EXPECT_GT(w->y(), titel.bottom()) << w->objectName().toStdString() << " under the title, " << wo.toStdString();
        PruefeGeschwister(box, wo + QStringLiteral(", AktivBox3D"), fehler);
        // The view buttons keep one row, also with the English captions at 100 %.
        const auto *start = box->findChild<QWidget *>(QStringLiteral("Start3DB"));
        for (const char *name : {"Vorn3DB", "Oben3DB"}) {
            const auto *knopf = box->findChild<QWidget *>(QLatin1String(name));
            ASSERT_TRUE(start && knopf) << name;
            EXPECT_EQ(knopf->y(), start->y()) << name << ", " << wo.toStdString();
        }
    }
    Vergroessere(false, kArbeit, 96);
    Form1->deutsch1Click(Form1);
    Form1->kbClick(art, Form1);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// Captions the module walk does not reach at 125 %: the surface colours of a plot and the
// fractal window's button that equalises the scale.
TEST_F(Fensterbild, CaptionsOfLaterPanelsFitAtTheLargerScale)
{
    Form1->show();
    Graphik->show();
    const int modus = Modusnummer;
    QStringList fehler;
    Vergroessere(true);
    ErzeugeFlaechenfarben(*Form1, *Graphik);  // as the first plot at 125 % does
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        ZeigeFlaechenfarben(true);
        auto *farben = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBoxFarben3D"));
        ASSERT_TRUE(farben);
        PruefeGeschwister(farben, QStringLiteral("surface colours, language %1").arg(sprache), fehler);
        PruefeGeschwister(Graphik->PanelFunk3D, QStringLiteral("plot colours, language %1").arg(sprache), fehler);
        ZeigeFlaechenfarben(false);
        Form1->TabSet1->setCurrentIndex(mFraktale);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        if (QWidget *fraktal = Graphik->Troupbox7)
            PruefeGeschwister(fraktal, QStringLiteral("fractal bar, language %1").arg(sprache), fehler);
        Form1->TabSet1->setCurrentIndex(0);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    Vergroessere(false);
    Modusnummer = modus;
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The 3D module's example buttons of both windows, at either scale and in either language:
// the buttons of one box or page share one font, the one the longest caption needs, at 125 %
// larger than at 100 % (none keeps the other scale's size).
TEST_F(Fensterbild, TheSpaceExampleButtonsOfARowShareOneFont)
{
    Form1->show();
    Graphik->show();
    Form1->TabSet1->setCurrentIndex(mRaummodul);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    QStringList fehler;
    std::map<std::pair<QWidget *, int>, double> hundert;
    JedesMassUndJedeSprache([&](bool gross, int sprache) {
        QCoreApplication::processEvents();
        const QString wo = QStringLiteral("%1 %, language %2").arg(gross ? 125 : 100).arg(sprache);
        std::map<QWidget *, std::vector<QToolButton *>> reihen;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            for (QToolButton *knopf : fenster->findChildren<QToolButton *>())
                if (knopf->property("raumbeispiel").isValid() && !knopf->isHidden())
                    reihen[knopf->parentWidget()].push_back(knopf);
        // The four pages of the main window's panel and of the graph window's bar.
        EXPECT_EQ(reihen.size(), 8u) << wo.toStdString();
        for (const auto &[reihe, knoepfe] : reihen) {
            const double punkte = knoepfe.front()->font().pointSizeF();
            for (const QToolButton *knopf : knoepfe)
                if (knopf->font().pointSizeF() != punkte)
                    fehler << wo + QStringLiteral(", %1/%2 \"%3\": %4 pt, its row %5 pt")
                                       .arg(reihe->objectName(), knopf->objectName(), knopf->text())
                                       .arg(knopf->font().pointSizeF()).arg(punkte);
            if (!gross)
                hundert[{reihe, sprache}] = punkte;
            else if (punkte <= hundert[{reihe, sprache}] && punkte > kKleinsteSchrift)
                fehler << wo + QStringLiteral(", %1: %2 pt, at 100 % %3 pt").arg(reihe->objectName()).arg(punkte)
                                   .arg(hundert[{reihe, sprache}]);
        }
    });
    Vergroessere(false, kArbeit, 96);
    WaehleProgrammsprache(0);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The graph window's axis pages "x-Achse" and "y-Achse" in both languages and at both scales:
// the tabs whole in their bar, the controls of each page inside it, on none of the others and
// with their captions whole.
TEST_F(Fensterbild, TheAxisPagesShowWholeInBothLanguagesAndScales)
{
    Form1->show();
    Graphik->show();
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    auto *leiste = Graphik->Troupbox1->findChild<QTabBar *>(QStringLiteral("Troupbox1Seiten"));
    ASSERT_TRUE(leiste && leiste->isVisible());
    QStringList fehler;
    for (bool gross : {false, true}) {
        Vergroessere(gross);
        for (int sprache : {0, 1}) {
            if (sprache == 1)
                Form1->english1Click(Form1);
            for (int seite = 1; seite <= 2; ++seite) {
                leiste->setCurrentIndex(seite);
                const QString wo = QStringLiteral("%1, language %2, page %3")
                                       .arg(QLatin1String(gross ? "125 %" : "100 %"))
                                       .arg(sprache)
                                       .arg(seite);
                // A tab's text stands in the middle of its tab, an unselected one lower by the
                // style's shift; the page below the bar covers what reaches further down.
                const QFontMetrics schrift(leiste->font());
                const int versatz = leiste->style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, leiste);
                for (int i = 0; i < leiste->count(); ++i) {
                    const QRect r = leiste->tabRect(i);
                    const int unten = r.top() + (r.height() + schrift.height()) / 2
                                      + (i == leiste->currentIndex() ? 0 : versatz);
                    if (unten > leiste->height())
                        fehler << wo + QStringLiteral(": text of tab %1 cut at the bar's foot (%2 in %3)")
                                           .arg(i)
                                           .arg(unten)
                                           .arg(leiste->height());
                }
                QWidget *blatt = Graphik->Troupbox1->findChild<QWidget *>(
                    QLatin1String(seite == 1 ? "TabAchs1" : "TabAchs2"), Qt::FindDirectChildrenOnly);
                ASSERT_TRUE(blatt && blatt->isVisible()) << wo.toStdString();
                PruefeGanzesFenster(blatt, wo, fehler);
                // The page lies in the box, below the tabs.
                if (!Graphik->Troupbox1->rect().contains(blatt->geometry()) || blatt->y() < leiste->height())
                    fehler << wo + QStringLiteral(": page outside its box");
            }
            leiste->setCurrentIndex(0);
            if (sprache == 1)
                Form1->deutsch1Click(Form1);
        }
    }
    Vergroessere(false);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The fractal panel while the Julia constant is picked: the type tabs and the preview's title
// "Vorschau: Julia-Menge" whole, at 100 % and 125 %, in both languages.
TEST_F(Fensterbild, TheFractalPanelShowsItsTabsAndPreviewTitleWhole)
{
    const auto frage = StelleResetFrage;
    StelleResetFrage = [](const QString &) { return ModalNein; };
    const bool hinweis = Graphik->juliamessagegezeigt;
    Graphik->juliamessagegezeigt = true;  // the hint box is checked on its own
    const int modus = Modusnummer;
    QStringList fehler;
    JedesMassUndJedeSprache([&](bool gross, int sprache) {
        Form1->TabSet1->setCurrentIndex(mFraktale);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        auto *julia = Graphik->findChild<QToolButton *>(QStringLiteral("SpeedButton26"));
        ASSERT_TRUE(julia);
        julia->click();
        auto *vorschau = Fraktalelement<QGroupBox>("GroupBox7");
        ASSERT_TRUE(vorschau);
        ASSERT_TRUE(vorschau->title().contains(Sprachtext(869)));
        const QString wo = QStringLiteral("%1 %, language %2").arg(gross ? 125 : 100).arg(sprache);
        PruefeGeschwister(vorschau->parentWidget(), wo, fehler);
        PruefeReiter(Form1, wo, fehler);
        Graphik->findChild<QToolButton *>(QStringLiteral("SpeedButton21"))->click();
        Form1->TabSet1->setCurrentIndex(mFunktionen);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    });
    Vergroessere(false, kArbeit, 96);
    Modusnummer = modus;
    Graphik->juliamessagegezeigt = hinweis;
    StelleResetFrage = frage;
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// Whether the test switched to 125 % for a work area of 1280 x 800.
bool kleineFlaecheGross = false;

// The whole program as it starts, with every window and dialog the start creates and the
// message boxes its routines show.
class Gesamtbild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(ordner.isValid());
        SetzeEinstellungsOrdner(ordner.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige(nullptr);
        vorherDokument = Dokument;
        vorherEinstellungen = Einstellungen;
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        LoadApplicationFonts();
        dienste = Dienste();
        InstalliereDienste();
        frage = StelleResetFrage;
        SetzeDateidialogeZurueck();
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1 && Graphik);
        StelleGrafikbreiteEin();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != Form1 && w != Graphik)
                w->hide();
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        StelleResetFrage = frage;
        Dienste() = dienste;
        SetzeEinstellungsOrdner(QString());
        Dokument = vorherDokument;
        Einstellungen = vorherEinstellungen;
        WaehleSprache(0);
        SetDecimalSeparator(QLatin1Char(','));
    }

    // Shows a window as the user sees it and checks it; a window shown already stays shown.
    static void Pruefe(QWidget *fenster, const QString &wo, QStringList &fehler)
    {
        const bool gezeigt = fenster->isVisible();
        fenster->show();
        QCoreApplication::processEvents();
        PruefeGanzesFenster(fenster, wo, fehler);
        PruefeTextanfaenge(fenster, wo, fehler);
        // The window, with a title bar of 30 pixels, fits the work areas the scale is chosen
        // for: 1600 x 1000 and 1280 x 800 (at 125 % there when the test switched it for that
        // area: the program itself starts at 100 % on it).
        std::vector<QSize> flaechen{QSize(1600, 1000)};
        if (!Graphik->gross || kleineFlaecheGross)
            flaechen.push_back(QSize(1280, 800));
        for (const QSize arbeit : flaechen)
            if (fenster->width() > arbeit.width() || fenster->height() + 30 > arbeit.height())
                fehler << wo + QStringLiteral(": %1x%2 does not fit a work area of %3x%4")
                                   .arg(fenster->width()).arg(fenster->height())
                                   .arg(arbeit.width()).arg(arbeit.height());
        if (!gezeigt)
            fenster->hide();
    }

    // Opens a modal box through the program's own routine and checks it while it shows.
    static void PruefeModal(const std::function<void()> &oeffne, const QString &wo, QStringList &fehler)
    {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            gesehen = true;
            PruefeGanzesFenster(box, wo, fehler);
            PruefeTextanfaenge(box, wo, fehler);
            if (auto *dialog = qobject_cast<QDialog *>(box))
                dialog->done(ModalNein);
        });
        oeffne();
        if (!gesehen)
            fehler << wo + QStringLiteral(": no box shown");
    }

    // Every window of the program and its message boxes at the present scale and language.
    void PruefeAlles(const QString &zustand, QStringList &fehler)
    {
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            const Qt::WindowType art = fenster->windowType();
            const bool programmfenster = qobject_cast<QDialog *>(fenster) || art == Qt::Tool
                                         || art == Qt::Dialog || art == Qt::Window;
            if (!programmfenster || fenster->objectName().isEmpty()
                || fenster->objectName().startsWith(QLatin1String("qt_")))
                continue;
            Pruefe(fenster, zustand + QStringLiteral(", ") + fenster->objectName(), fehler);
        }
        const QString zeilenende = QStringLiteral("\n\r");
        const std::pair<QString, std::function<void()>> boxen[] = {
            {QStringLiteral("reset question"), [this] {
                 // The program's own question, whatever a test answers meanwhile.
                 const QString text = GibResetFrage(mGeometrie, true);
                 BestaetigungDlg->Label1->setText(text);
                 frage(text);
             }},
            {QStringLiteral("example confirmation"), [] { FrageBestaetigung(GibBeispielfrage()); }},
            {QStringLiteral("Julia hint"), [] { ZeigeInfo(Sprachtext(757), Sprachtext(861) + QStringLiteral(": \n\r") + Sprachtext(862)); }},
            {QStringLiteral("sequence with c"), [&] {
                 ZeigeInfo(Sprachtext(757) + QLatin1Char(' ') + Sprachtext(2020),
                           Sprachtext(2021) + zeilenende + zeilenende + Sprachtext(2022) + zeilenende + Sprachtext(2023));
             }},
        };
        for (const auto &[name, oeffne] : boxen)
            PruefeModal(oeffne, zustand + QStringLiteral(", ") + name, fehler);
    }

    QTemporaryDir ordner;
    TDokument vorherDokument;
    TEinstellungen vorherEinstellungen;
    TDienste dienste;
    std::function<int(const QString &)> frage;
};

// Every window, dialog and message box at 100 %, after 100 -> 125 % and back, in both languages:
// every control inside its window and container, none on another outside the table of
// deliberate places, every caption whole, every button with a caption or picture, the window
// inside the work area.
TEST_F(Gesamtbild, EveryWindowFitsAt100PercentAndAfterEachSwitch)
{
    QStringList fehler;
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        const QString s = sprache == 0 ? QStringLiteral("de") : QStringLiteral("en");
        PruefeAlles(s + QStringLiteral(" 100 %"), fehler);
        Vergroessere(true, kArbeit, 96);
        PruefeAlles(s + QStringLiteral(" 100 -> 125 %"), fehler);
        Vergroessere(false, kArbeit, 96);
        PruefeAlles(s + QStringLiteral(" 125 -> 100 %"), fehler);
    }
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The same when the program starts at 125 %: the windows created before the switch and every
// box shown afterwards take the scale.
TEST_F(Gesamtbild, EveryWindowFitsWhenTheProgramStartsAt125Percent)
{
    QStringList fehler;
    Vergroessere(true, kArbeit, 96);
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        PruefeAlles(sprache == 0 ? QStringLiteral("de 125 %") : QStringLiteral("en 125 %"), fehler);
    }
    Vergroessere(false, kArbeit, 96);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The windows as each module shows them (the geometry dialogs take their full layout with the
// special lines, points and circles there), at 100 % and after the switch to 125 %.
TEST_F(Gesamtbild, EveryWindowFitsInEveryModule)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    QStringList fehler;
    for (const bool gross : {false, true}) {
        if (gross)
            Vergroessere(true, kArbeit, 96);
        for (int modul = mRaummodul; modul <= mFraktale; ++modul) {
            Form1->TabSet1->setCurrentIndex(modul);
            Form1->TabSet1MouseUp(Form1->TabSet1);
            PruefeAlles(QStringLiteral("%1 %, module %2").arg(gross ? 125 : 100).arg(modul), fehler);
        }
        Form1->TabSet1->setCurrentIndex(mFunktionen);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    Vergroessere(false, kArbeit, 96);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The triangle kit opened with its panel button at 125 % shows "bei" in the size of "A(", also
// after the scale was switched back and forth and the language with it.
TEST_F(Gesamtbild, TheTriangleKitShowsBeiInTheSizeOfTheCornerAt125Percent)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    auto *knopf = Form1->findChild<QToolButton *>(QStringLiteral("DreiecksbaukastenButton"));
    auto *ursprung = Form1->findChild<QToolButton *>(QStringLiteral("Ursprungbutton"));
    ASSERT_TRUE(knopf && ursprung);
    for (const bool gross : {true, false, true}) {
        SCOPED_TRACE(gross ? "125 %" : "100 %");
        Vergroessere(gross, kArbeit, 96);
        QApplication::processEvents();
        if (!DreiecksbaukastenDlg || !DreiecksbaukastenDlg->isVisible()) {
            ursprung->click();
            knopf->click();
        }
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        ASSERT_TRUE(DreiecksbaukastenDlg && DreiecksbaukastenDlg->isVisible());
        WaehleProgrammsprache(1);
        WaehleProgrammsprache(0);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        const QLabel *bei = DreiecksbaukastenDlg->Label16, *ecke = DreiecksbaukastenDlg->Label15;
        EXPECT_EQ(bei->font().pointSizeF(), ecke->font().pointSizeF());
        EXPECT_GE(bei->width(), bei->fontMetrics().horizontalAdvance(bei->text()));
    }
    Vergroessere(false, kArbeit, 96);
}

// The dialogs and tables a user opens most, each through its own opener (the menu item or
// button the user clicks), at 100 % and after the switch to 125 %, in German and English: what
// the opener shows is what is checked (a dialog that places its controls when it opens places
// them at the scale it has).
TEST_F(Gesamtbild, EveryDialogFitsAsItsOpenerShowsIt)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    const auto knopf = [](QWidget *fenster, const char *name) {
        return [fenster, name] {
            auto *k = fenster->findChild<QAbstractButton *>(QLatin1String(name));
            ASSERT_TRUE(k) << name;
            k->click();
        };
    };
    struct TOeffner
    {
        int modul;
        const char *fenster;  // nullptr: a modal box
        std::function<void()> oeffne;
    };
    const TOeffner oeffner[] = {
        {mFunktionen, nullptr, [] { Graphik->Beenden1->trigger(); }},
        {mFunktionen, nullptr, [] { Graphik->Drucken1->trigger(); }},
        {mFunktionen, nullptr, [] { Graphik->Exportieren1->trigger(); }},
        {mFunktionen, "Form2", knopf(Form1, "SpeedButton4")},
        {mGeometrie, "BeschriftungDlg", knopf(Form1, "SpeedButton17")},
        {mGeometrie, "PunkteDlg", knopf(Form1, "SpeedButton7")},
        {m3DGeometrie, "Punkte3DDlg", knopf(Form1, "SpeedButton7")},
        {mFraktale, "Form35", [] {
             auto *k = Fraktalelement<QAbstractButton>("ButtonEdit");
             ASSERT_TRUE(k);
             k->click();
         }},
        {mFraktale, "Form36", knopf(Form1, "SpeedButton4")},
        {mFraktale, "Form38", [] {
             auto *k = Fraktalelement<QAbstractButton>("FormeleditLjapButton");
             ASSERT_TRUE(k);
             k->click();
         }},
    };
    QStringList fehler;
    for (int schritt = 0; schritt < 4; ++schritt) {
        const bool gross = schritt >= 2;
        if (schritt == 2)
            Vergroessere(true, kArbeit, 96);
        WaehleProgrammsprache(schritt % 2);
        for (const TOeffner &o : oeffner) {
            Form1->TabSet1->setCurrentIndex(o.modul);
            Form1->TabSet1MouseUp(Form1->TabSet1);
            const QString wo = QStringLiteral("%1 %, %2, module %3, %4")
                                   .arg(gross ? 125 : 100)
                                   .arg(schritt % 2 ? QStringLiteral("en") : QStringLiteral("de"))
                                   .arg(o.modul)
                                   .arg(o.fenster ? QLatin1String(o.fenster) : QLatin1String("box"));
            if (!o.fenster) {
                PruefeModal(o.oeffne, wo, fehler);
                continue;
            }
            o.oeffne();
            QCoreApplication::processEvents();
            QWidget *fenster = GibFormular(QLatin1String(o.fenster));
            if (!fenster || !fenster->isVisible()) {
                fehler << wo + QStringLiteral(": not shown by its opener");
                continue;
            }
            Pruefe(fenster, wo, fehler);
            fenster->hide();
        }
    }
    Vergroessere(false, kArbeit, 96);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The first docking after the start gives the value table its nominal width at the scale the
// table has: at 125 % its cells and its Excel and Word buttons stay whole.
TEST_F(Gesamtbild, TheValueTableDocksWithItsWidthAtTheScale)
{
    Vergroessere(true, kArbeit, 96);
    Form1->show();
    QWidget *tabelle = GibFormular(QStringLiteral("Form2"));
    ASSERT_TRUE(tabelle);
    tabelle->show();
    QCoreApplication::processEvents();
    const bool start = Graphik->start;
    Graphik->start = true;
    Form1->AlignForm();
    Graphik->start = start;
    QStringList fehler;
    Pruefe(tabelle, QStringLiteral("value table after docking"), fehler);
    tabelle->hide();
    Vergroessere(false, kArbeit, 96);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// At 125 % switched on a work area of 1280 x 800 (the 125 % button is there; the start keeps
// 100 % because the main window would grow past the height): every dialog, table and box fits
// that area. The two main windows are left out: they are as high as the design makes them.
TEST_F(Gesamtbild, EveryDialogFitsA1280By800WorkAreaAt125Percent)
{
    const QRect klein(0, 0, 1280, 800);
    Vergroessere(true, klein, 96);
    kleineFlaecheGross = true;
    QStringList fehler;
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        PruefeAlles(sprache == 0 ? QStringLiteral("de 125 % on 1280 x 800") : QStringLiteral("en 125 % on 1280 x 800"), fehler);
    }
    kleineFlaecheGross = false;
    Vergroessere(false, klein, 96);
    fehler.removeIf([](const QString &f) {
        return f.contains(QLatin1String(", Form1:")) || f.contains(QLatin1String(", Graphik:"));
    });
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The presentation layout maximises the graph window to the screen; 125 % needs the screen of
// the work area (these tests run on the wide offscreen screen, see tests/app/CMakeLists.txt).
void PruefeBreitbild()
{
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    ASSERT_GE(schirm.width(), kArbeit.width()) << "the screen is " << schirm.width() << " px wide";
    ASSERT_GE(schirm.height(), kArbeit.height()) << "the screen is " << schirm.height() << " px high";
}

// The copies of the module's input tabs that "Vollbild" shows, each in its module.
struct TVollbildleiste
{
    int modul;
    QWidget *(*leiste)();
};
const TVollbildleiste kVollbildleisten[] = {
    {mFunktionen, []() -> QWidget * { return Graphik->TabControl3Gra; }},
    {mRaummodul, []() -> QWidget * { return Graphik->PageControl1_2; }},
    {mStochastik, []() -> QWidget * { return Graphik->PageControlStochGra; }},
    {mDaten, []() -> QWidget * { return Graphik->PageControl1; }},
    {mGeometrie, []() -> QWidget * { return Graphik->TabControlGeoGr; }},
    {m3DGeometrie, []() -> QWidget * { return Graphik->TabControlGeoGr; }},
    {mFraktale, []() -> QWidget * { return Graphik->PanelG8; }},
};

// The buttons of a bar a user can reach: each wholly inside the bar (and inside the page of a
// scrolled page it shows on; a row scrolled away is left out) and the control a click at its
// middle meets.
void PruefeLeistenknoepfe(QWidget *leiste, const QString &wo, QStringList &fehler)
{
    const QRect flaeche(leiste->mapTo(Graphik, QPoint(0, 0)), leiste->size());
    for (QAbstractButton *k : leiste->findChildren<QAbstractButton *>()) {
        if (!k->isVisibleTo(Graphik) || k->size().isEmpty() || qobject_cast<QTabBar *>(k->parentWidget()))
            continue;
        const QRect ort(k->mapTo(Graphik, QPoint(0, 0)), k->size());
        // Every control between the button and the bar clips it, a scrolled page's content too.
        QRect sicht = flaeche;
        bool gerollt = false;
        for (QWidget *e = k->parentWidget(); e && e != leiste; e = e->parentWidget()) {
            sicht &= QRect(e->mapTo(Graphik, QPoint(0, 0)), e->size());
            gerollt = gerollt || qobject_cast<QAbstractScrollArea *>(e->parentWidget());
        }
        if (!ort.intersects(sicht) && gerollt)
            continue;
        if (!sicht.contains(ort)) {
            fehler << wo + QStringLiteral(": ") + k->objectName() + QStringLiteral(" outside its bar");
            continue;
        }
        // A caption shows whole: the button is as high as a line of its text.
        if (!k->text().trimmed().isEmpty() && k->height() < k->fontMetrics().height())
            fehler << wo + QStringLiteral(": ") + k->objectName()
                          + QStringLiteral(" cut to %1 pixels").arg(k->height());
        const QWidget *getroffen = Graphik->childAt(ort.center());
        while (getroffen && getroffen != k && !qobject_cast<const QAbstractButton *>(getroffen))
            getroffen = getroffen->parentWidget();
        if (getroffen != k)
            fehler << wo + QStringLiteral(": ") + k->objectName() + QStringLiteral(" not reached (")
                          + (getroffen ? getroffen->objectName() : QStringLiteral("nothing")) + QStringLiteral(")");
    }
}

// The copy of the module's input tabs as "Vollbild" shows it: below its own tab strip, beside the
// grid box and on none of the boxes of the axes and the grid, the drawing or its arrows, every
// button inside it and reached by a click; no group of the window lies on another control.
void PruefeVollbildleiste(QWidget *seite, const QString &wo, QStringList &fehler)
{
    if (!seite->isVisible()) {
        fehler << wo + QStringLiteral(" not shown");
        return;
    }
    PruefeReiter(Graphik, wo, fehler);
    PruefeFenster(seite, wo, fehler);
    PruefeLeistenknoepfe(seite, wo, fehler);
    for (QWidget *w : {static_cast<QWidget *>(Graphik->Troupbox1), static_cast<QWidget *>(Graphik->Troupbox2),
                       static_cast<QWidget *>(Graphik->PaintBox1), static_cast<QWidget *>(Graphik->Pfeilo),
                       static_cast<QWidget *>(Graphik->Pfeill), static_cast<QWidget *>(Graphik->Pfeilr)})
        if (w && w->isVisible() && w->parentWidget() == seite->parentWidget() && w->geometry().intersects(seite->geometry()))
            fehler << wo + QStringLiteral(" on ") + w->objectName()
                          + QStringLiteral(" (%1,%2 %3x%4 / %5,%6 %7x%8)")
                                .arg(seite->x()).arg(seite->y()).arg(seite->width()).arg(seite->height())
                                .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    // Nothing shown lies on the tabs of the panel's own strip.
    if (QTabBar *leiste = seite->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        QRect reiter;
        for (int i = 0; i < leiste->count(); ++i)
            reiter |= leiste->tabRect(i).translated(leiste->pos());
        for (QWidget *w : seite->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != leiste && w->isVisibleTo(seite) && !w->size().isEmpty() && w->geometry().intersects(reiter))
                fehler << wo + QStringLiteral(": ") + w->objectName() + QStringLiteral(" on the tabs");
    }
    // The window's boxes and bars: none lies on another.
    const std::vector<QWidget *> kaesten = GibKaesten();
    for (std::size_t i = 0; i < kaesten.size(); ++i)
        for (std::size_t j = i + 1; j < kaesten.size(); ++j)
            if (kaesten[i]->geometry().intersects(kaesten[j]->geometry()) && !Verdeckt(kaesten[i], kaesten[j])
                && !Verdeckt(kaesten[j], kaesten[i]))
                fehler << wo + QStringLiteral(": ") + kaesten[i]->objectName() + QStringLiteral(" on ")
                              + kaesten[j]->objectName();
    PruefeZeichenflaechenrand(kaesten, wo, fehler);
}

// In the two geometry modules the bar holds the buttons of the object dialogs; "Strecken" opens
// its dialog and closes it again.
void PruefeObjektleiste(int modul, const QString &wo, QStringList &fehler)
{
    QWidget *seite = Graphik->TabControlGeoGr;
    for (const char *name : {"SpeedButton18", "StreckenButton", "GeradenButton", "HalbgeradenButton", "VektorenButton",
                             "DreieckeButton"}) {
        auto *k = seite->findChild<QAbstractButton *>(QLatin1String(name));
        if (!k || !k->isVisible())
            fehler << wo + QStringLiteral(": no ") + QLatin1String(name);
    }
    auto *k = seite->findChild<QAbstractButton *>(QStringLiteral("StreckenButton"));
    if (!k || !k->isVisible())
        return;
    QWidget *dialog = GibFormular(QLatin1String(modul == mGeometrie ? "Strecken2Dlg" : "Strecken3DDlg"));
    k->click();
    QCoreApplication::processEvents();
    if (!dialog || !dialog->isVisible())
        fehler << wo + QStringLiteral(": \"Strecken\" opens no dialog");
    k->click();
    QCoreApplication::processEvents();
    if (dialog && dialog->isVisible())
        fehler << wo + QStringLiteral(": \"Strecken\" leaves its dialog open");
}

// The captions of the presentation strip's buttons in one font: a long one ("Senkrechte",
// "Vertical lines") widens its button rather than taking a smaller font than its neighbours.
// The space module's example buttons in the bar `seite`, which has room, keep their own font.
void PruefeLeistenschrift(QWidget *seite, const QString &wo, QStringList &fehler)
{
    for (const QToolButton *k : seite->findChildren<QToolButton *>())
        if (k->property("raumbeispiel").isValid() && k->isVisibleTo(Graphik)
            && k->font().pointSizeF() < GibEigeneSchrift(k).pointSizeF())
            fehler << wo + QStringLiteral(": the example \"%1\" in %2 pt, its own font %3 pt")
                              .arg(k->text()).arg(k->font().pointSizeF()).arg(GibEigeneSchrift(k).pointSizeF());
    const QToolButton *erster = nullptr;
    for (const QToolButton *k : Graphik->CoolBar2->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!k->isVisibleTo(Graphik) || !k->icon().isNull() || k->text().trimmed().isEmpty())
            continue;
        if (!erster)
            erster = k;
        else if (k->font().pointSizeF() != erster->font().pointSizeF())
            fehler << wo + QStringLiteral(": the strip's \"%1\" in %2 pt, \"%3\" in %4 pt")
                              .arg(k->text()).arg(k->font().pointSizeF()).arg(erster->text()).arg(erster->font().pointSizeF());
        if (k->fontMetrics().horizontalAdvance(k->text()) > k->width())
            fehler << wo + QStringLiteral(": the strip's \"%1\" cut").arg(k->text());
    }
}

// "Vollbild" in every module (every page of "Stochastik"), at 100 % and 125 %, in German and
// English: the module's bar as PruefeVollbildleiste checks it; in the geometry modules the
// object dialogs open from it.
TEST_F(Gesamtbild, ThePresentationLayoutKeepsTheInputTabsWhole)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    QStringList fehler;
    ASSERT_NO_FATAL_FAILURE(PruefeBreitbild());
    JedesMassUndJedeSprache([&](bool gross, int sprache) {
        for (const TVollbildleiste &v : kVollbildleisten) {
            Form1->TabSet1->setCurrentIndex(v.modul);
            Form1->TabSet1MouseUp(Form1->TabSet1);
            vollbild->click();
            QCoreApplication::processEvents();
            QWidget *seite = v.leiste();
            const QString wo = QStringLiteral("%1 %, language %2, module %3, %4")
                                   .arg(gross ? 125 : 100).arg(sprache).arg(v.modul).arg(seite->objectName());
            if (v.modul == mStochastik) {
                for (int s = 0; s < Form1->PageControlStochU1->count(); ++s)
                    if (Form1->PageControlStochU1->isTabVisible(s)) {
                        WaehleStochastikseite(s, nullptr);
                        QCoreApplication::processEvents();
                        PruefeVollbildleiste(seite, wo + QStringLiteral(", page %1").arg(s), fehler);
                    }
                WaehleStochastikseite(0, nullptr);
            } else {
                PruefeVollbildleiste(seite, wo, fehler);
            }
            if (v.modul == mGeometrie || v.modul == m3DGeometrie)
                PruefeObjektleiste(v.modul, wo, fehler);
            PruefeLeistenschrift(seite, wo, fehler);
            BeendeVollbild(nullptr);
            QCoreApplication::processEvents();
        }
    });
    Vergroessere(false, kArbeit, 96);
    WaehleProgrammsprache(0);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// What a user reaches in the graph window: each shown control with its place and the control a
// click at its middle meets (the control itself, or the one lying on it).
struct TErreichbar
{
    QRect ort;
    QString getroffen;
    QString text() const
    {
        return QStringLiteral("%1,%2 %3x%4 -> %5").arg(ort.x()).arg(ort.y()).arg(ort.width()).arg(ort.height()).arg(getroffen);
    }
    // The same place up to the pixels the captions' widths of a row round to at the scale, and
    // the same control met there.
    bool gleich(const TErreichbar &b) const
    {
        const auto nah = [](int x, int y) { return std::abs(x - y) <= 4; };
        return getroffen == b.getroffen && nah(ort.left(), b.ort.left()) && nah(ort.top(), b.ort.top())
               && nah(ort.right(), b.ort.right()) && nah(ort.bottom(), b.ort.bottom());
    }
};

std::map<QString, TErreichbar> GibErreichbares()
{
    const auto name = [](const QWidget *w) {
        QString pfad;
        for (; w && w != Graphik; w = w->parentWidget())
            pfad.prepend(QLatin1Char('/') + w->objectName());
        return pfad;
    };
    std::map<QString, TErreichbar> orte;
    for (QWidget *w : Graphik->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->size().isEmpty() || w->objectName().isEmpty()
            || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect ort(w->mapTo(Graphik, QPoint(0, 0)), w->size());
        const QWidget *getroffen = Graphik->childAt(ort.center());
        while (getroffen && getroffen->objectName().isEmpty())
            getroffen = getroffen->parentWidget();
        orte[name(w)] = {ort, getroffen ? name(getroffen) : QStringLiteral("nothing")};
    }
    return orte;
}

// The differences of two such records, each line naming the control and both states.
QStringList Unterschiede(const std::map<QString, TErreichbar> &direkt, const std::map<QString, TErreichbar> &gewechselt)
{
    QStringList fehler;
    for (const auto &[name, ort] : direkt) {
        const auto da = gewechselt.find(name);
        if (da == gewechselt.end())
            fehler << name + QStringLiteral(": ") + ort.text() + QStringLiteral(" entered directly, not shown after the switch");
        else if (!da->second.gleich(ort))
            fehler << name + QStringLiteral(": ") + ort.text() + QStringLiteral(" entered directly, ") + da->second.text()
                          + QStringLiteral(" after the switch");
    }
    for (const auto &[name, ort] : gewechselt)
        if (!direkt.count(name))
            fehler << name + QStringLiteral(": ") + ort.text() + QStringLiteral(" after the switch, not shown entered directly");
    return fehler;
}

// "Vollbild" in every module, the scale (100 -> 125 %, 125 -> 100 %) or the language (at 125 %)
// switched inside it: the controls of the graph window stand where "Vollbild" entered after the
// same switch puts them, and a click at each one's middle meets the same control.
TEST_F(Gesamtbild, ThePresentationLayoutAfterASwitchInItEqualsTheOneEnteredAfterTheSwitch)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    ASSERT_NO_FATAL_FAILURE(PruefeBreitbild());
    const struct
    {
        const char *name;
        bool skala;
        std::function<void()> hin, zurueck;
    } wechsel[] = {
        {"100 -> 125 %", true, [] { Vergroessere(true, kArbeit, 96); }, [] { Vergroessere(false, kArbeit, 96); }},
        {"125 -> 100 %", true, [] { Vergroessere(false, kArbeit, 96); }, [] { Vergroessere(true, kArbeit, 96); }},
        {"German -> English at 125 %", false, [] { WaehleProgrammsprache(1); }, [] { WaehleProgrammsprache(0); }},
    };
    QStringList fehler;
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        QCoreApplication::processEvents();
        for (const auto &w : wechsel) {
            if (!w.skala || QLatin1String(w.name) == QLatin1String("125 -> 100 %"))
                Vergroessere(true, kArbeit, 96);
            const QString wo = QStringLiteral("module %1, %2").arg(modul).arg(QLatin1String(w.name));
            vollbild->click();
            QCoreApplication::processEvents();
            w.hin();
            QCoreApplication::processEvents();
            const std::map<QString, TErreichbar> gewechselt = GibErreichbares();
            BeendeVollbild(nullptr);
            QCoreApplication::processEvents();
            w.zurueck();
            w.hin();
            vollbild->click();
            QCoreApplication::processEvents();
            const std::map<QString, TErreichbar> direkt = GibErreichbares();
            BeendeVollbild(nullptr);
            QCoreApplication::processEvents();
            w.zurueck();
            for (const QString &f : Unterschiede(direkt, gewechselt))
                fehler << wo + QStringLiteral(": ") + f;
        }
        Vergroessere(false, kArbeit, 96);
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// In "Vollbild" of every module, opening and closing the graph window's file menu leaves its
// tool buttons as the module table shows them (a '.' keeps what the module showed).
TEST_F(Gesamtbild, ThePresentationFileMenuKeepsTheModulesToolButtons)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    ASSERT_NO_FATAL_FAILURE(PruefeBreitbild());
    const char *const knoepfe[] = {"SpeedButton7", "SpeedButton9", "SpeedButton10", "SpeedButton11",
                                   "SpeedButton12", "SpeedButton13", "SpeedButton28"};
    QStringList fehler;
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        vollbild->click();
        QCoreApplication::processEvents();
        std::map<QString, bool> vorher;
        for (const char *name : knoepfe)
            if (auto *k = GibElement<QWidget>(Graphik, QLatin1String(name)))
                vorher[QLatin1String(name)] = k->isVisibleTo(Graphik);
        Graphik->PopupMenu1->popup(Graphik->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::processEvents();
        Graphik->PopupMenu1->close();
        QCoreApplication::processEvents();
        for (const char *name : knoepfe) {
            auto *k = GibElement<QWidget>(Graphik, QLatin1String(name));
            ASSERT_TRUE(k) << name;
            char zelle = '.';
            for (const TModulSteuerzeile &z : GibModulSteuertabelle())
                if (z.wirkung == TModulWirkung::Sichtbar && z.namen && qstrcmp(z.fenster, "Graphik") == 0
                    && QString::fromLatin1(z.namen).split(QLatin1Char(' ')).contains(QLatin1String(name)))
                    zelle = z.zustand[modul];
            const bool soll = zelle == '.' ? vorher[QLatin1String(name)] : zelle == '+';
            if (k->isVisibleTo(Graphik) != soll)
                fehler << QStringLiteral("module %1: %2 %3").arg(modul).arg(QLatin1String(name))
                              .arg(QLatin1String(soll ? "hidden" : "shown"));
        }
        BeendeVollbild(nullptr);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// "Vollbild" with a family row current and with the formula kind, in both languages, at 100 %
// and after the switch to 125 %: the function panel shows every control whole and on no other, the domain and the
// family edits under their captions, no frame or panel without a control in it; "Parameter"
// opens the family dialog under the button.
TEST_F(Gesamtbild, ThePresentationFunctionPanelShowsTheFamilyAndTheFormulaKindWhole)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    QWidget *seite = Graphik->TabControl3Gra;
    const QString gleichung = Form1->Edit1->text();
    QStringList fehler;
    ASSERT_NO_FATAL_FAILURE(PruefeBreitbild());
    for (const int lauf : {0, 1, 2, 3}) {
        const int sprache = lauf % 2;
        const bool gross = lauf >= 2;
        if (lauf == 2)
            Vergroessere(true, kArbeit, 96);
        WaehleProgrammsprache(sprache);
        Form1->TabSet1->setCurrentIndex(mFunktionen);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        Form1->TabControl3->setCurrentIndex(0);
        Form1->Edit1->setText(QStringLiteral("f(x,t)=t*x^2"));
        // A family up to 10: the narrow "bis" ("to") shows both digits.
        Form1->Ebist->setText(QStringLiteral("10"));
        vollbild->click();
        QCoreApplication::processEvents();
        for (const bool formel : {false, true}) {
            const QString wo = QStringLiteral("%1 %, language %2, %3")
                                   .arg(gross ? 125 : 100)
                                   .arg(sprache)
                                   .arg(QLatin1String(formel ? "formula kind" : "family row"));
            if (formel) {
                Graphik->GibArtReiterleiste()->setCurrentIndex(4);
                QCoreApplication::processEvents();
            }
            ASSERT_TRUE(seite->isVisible()) << wo.toStdString();
            PruefeFenster(seite, wo, fehler);
            PruefeInnerhalb(seite, wo, fehler);
            // The edits of the domain, and of the family, each under its caption.
            std::vector<std::pair<QWidget *, QWidget *>> paare{{Graphik->Label5, Graphik->Evonx},
                                                               {Graphik->Label7, Graphik->Ebisx}};
            if (!formel)
                paare.insert(paare.end(), {{Graphik->Label6, Graphik->Evont},
                                           {Graphik->Label8, Graphik->Ebist},
                                           {Graphik->Label9, Graphik->Estept}});
            for (const auto &[titel, edit] : paare) {
                EXPECT_TRUE(titel->isVisibleTo(seite) && edit->isVisibleTo(seite))
                    << wo.toStdString() << ", " << edit->objectName().toStdString();
                EXPECT_TRUE(titel->geometry().bottom() < edit->y() && titel->x() <= edit->x() + 2
                            && titel->geometry().right() >= edit->x())
                    << wo.toStdString() << ", " << titel->objectName().toStdString() << " not over "
                    << edit->objectName().toStdString();
            }
            // The family's captions side by side, each whole in its own font ("a from", "to",
            // "Step" share the panel by their widths).
            if (!formel) {
                for (const QLabel *titel : {Graphik->Label6, Graphik->Label8, Graphik->Label9}) {
                    const QFontMetrics masse(GibEigeneSchrift(titel), titel);
                    EXPECT_LE(masse.horizontalAdvance(titel->text()), titel->width())
                        << wo.toStdString() << ", " << titel->objectName().toStdString() << " \""
                        << titel->text().toStdString() << "\"";
                }
                // Each family edit shows its number whole, also one typed longer in the bar.
                for (const QString &bis : {QStringLiteral("10"), QStringLiteral("100")}) {
                    if (Graphik->Ebist->text() != bis)
                        Graphik->Ebist->setText(bis);
                    for (const QLineEdit *edit : {Graphik->Evont, Graphik->Ebist, Graphik->Estept})
                        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), GibTextfeldbreite(edit))
                            << wo.toStdString() << ", " << edit->objectName().toStdString() << " \""
                            << edit->text().toStdString() << "\" in " << edit->width() << " px";
                    PruefeFenster(seite, wo + QStringLiteral(", to ") + bis, fehler);
                }
                Graphik->Ebist->setText(QStringLiteral("10"));
            }
            // No frame or panel stands empty.
            for (QWidget *w : seite->findChildren<QWidget *>()) {
                const bool kasten = qobject_cast<QGroupBox *>(w) || qstrcmp(w->metaObject()->className(), "QFrame") == 0
                                    || qstrcmp(w->metaObject()->className(), "QWidget") == 0;
                if (!kasten || !w->isVisibleTo(seite) || w->size().isEmpty() || w->objectName().isEmpty()
                    || w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                bool inhalt = false;
                for (QWidget *k : w->findChildren<QWidget *>())
                    inhalt |= k->isVisibleTo(w) && !k->objectName().isEmpty()
                              && !k->objectName().startsWith(QLatin1String("qt_"));
                if (!inhalt)
                    fehler << wo + QStringLiteral(": empty ") + w->objectName();
            }
            if (formel) {
                // Choosing the kind opened the family dialog.
                QWidget *dialog = GibFormular(QStringLiteral("Formel_Dlg"));
                ASSERT_TRUE(dialog);
                ASSERT_TRUE(dialog->isVisible()) << wo.toStdString();
                // At the left edge of the panel, under the button (the window then keeps to the
                // screen).
                const QPoint knopf = Graphik->SpeedButton38->mapToGlobal(QPoint(0, 0));
                const QPoint platz = GibFormelDlgPlatz(*Graphik);
                EXPECT_LE(std::abs(platz.x() - seite->mapToGlobal(QPoint(0, 0)).x()), 2)
                    << wo.toStdString() << ": the dialog at " << platz.x() << ", the button at " << knopf.x();
                EXPECT_GE(dialog->frameGeometry().top(), knopf.y() + Graphik->SpeedButton38->height() - 2) << wo.toStdString();
                dialog->hide();
                Graphik->GibArtReiterleiste()->setCurrentIndex(0);
            }
        }
        BeendeVollbild(nullptr);
        QCoreApplication::processEvents();
    }
    Vergroessere(false, kArbeit, 96);
    Form1->deutsch1Click(Form1);
    Form1->Edit1->setText(gleichung);
    Form1->Ebist->setText(QStringLiteral("5"));
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// "Vollbild" on the Lyapunov diagram, at 100 % and 125 %: every control of the group of size
// and rotation is reached at its centre, with the page shown directly and after a click on
// another module's tab of the graph window (answered "Nein") and back.
TEST_F(Gesamtbild, ThePresentationLyapunovPageShowsItsSizeAndRotationGroupAfterAnotherModule)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild);
    QStringList fehler;
    ASSERT_NO_FATAL_FAILURE(PruefeBreitbild());
    // A click on the graph window's module tab, as the user makes it.
    const auto klickeModul = [](int modul) {
        QTabBar *reiter = Graphik->TabSet1;
        KlickeMitVorschau(reiter, reiter->tabRect(modul).center());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    for (const bool gross : {false, true}) {
        if (gross)
            Vergroessere(true, kArbeit, 96);
        Form1->TabSet1->setCurrentIndex(mFraktale);
        Form1->TabSet1MouseUp(Form1->TabSet1);
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(2);
        TabControl1Change();
        QCoreApplication::processEvents();
        ASSERT_EQ(Modusnummer, mdLjapunow);
        vollbild->click();
        QCoreApplication::processEvents();
        for (const bool umweg : {false, true}) {
            const QString wo = QStringLiteral("%1 %%2").arg(gross ? 125 : 100)
                                   .arg(QLatin1String(umweg ? ", after another module" : ""));
            if (umweg) {
                klickeModul(mFunktionen);
                EXPECT_EQ(Form1->TabSet1->currentIndex(), mFunktionen) << wo.toStdString();
                klickeModul(mFraktale);
                EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << wo.toStdString();
            }
            QWidget *gruppe = Graphik->Troupbox7;
            ASSERT_TRUE(gruppe->isVisible()) << wo.toStdString();
            ASSERT_TRUE(Graphik->PanelG8->isVisible()) << wo.toStdString();
            for (QWidget *w : gruppe->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(Graphik) || w->size().isEmpty() || w->objectName().isEmpty()
                    || w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar *>(w->parentWidget()))
                    continue;
                const QPoint mitte = w->mapTo(Graphik, QRect(QPoint(0, 0), w->size()).center());
                const QWidget *getroffen = Graphik->childAt(mitte);
                while (getroffen && getroffen != w)
                    getroffen = getroffen->parentWidget();
                if (!getroffen)
                    fehler << wo + QStringLiteral(": ") + w->objectName() + QStringLiteral(" not reached (")
                                  + (Graphik->childAt(mitte) ? Graphik->childAt(mitte)->objectName() : QStringLiteral("nothing"))
                                  + QStringLiteral(")");
            }
        }
        BeendeVollbild(nullptr);
        QCoreApplication::processEvents();
        typen->setCurrentIndex(0);
        TabControl1Change();
        QCoreApplication::processEvents();
    }
    Vergroessere(false, kArbeit, 96);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The place and font size of a control.
struct TPlatz
{
    QRect r;
    double punkte;
    QString text() const
    {
        return QStringLiteral("%1,%2 %3x%4 %5 pt").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(punkte, 0, 'f', 2);
    }
    // The same to the eye: each edge within a pixel (rounded at the other scale), the font
    // within one step of the caption fitting (half a point: fitted at the other scale or for
    // the caption of another language).
    bool gleich(const TPlatz &p) const
    {
        return std::abs(r.left() - p.r.left()) <= 1 && std::abs(r.top() - p.r.top()) <= 1
               && std::abs(r.right() - p.r.right()) <= 1 && std::abs(r.bottom() - p.r.bottom()) <= 1
               && std::abs(punkte - p.punkte) <= 0.5 + 1e-9;
    }
};

// The place and font size of every shown control of both windows, by its path of names.
std::map<QString, TPlatz> GibPlaetze()
{
    std::map<QString, TPlatz> plaetze;
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        for (QWidget *w : fenster->findChildren<QWidget *>()) {
            if (w->isWindow() || !w->isVisibleTo(fenster) || w->objectName().isEmpty()
                || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QString pfad = w->objectName();
            for (QWidget *e = w->parentWidget(); e && e != fenster->parentWidget(); e = e->parentWidget())
                pfad.prepend(e->objectName() + QLatin1Char('/'));
            plaetze[pfad] = {w->geometry(), w->font().pointSizeF()};
        }
    return plaetze;
}

// Panels built while 125 % is on (the space module's pages and the fractal panels of both
// windows on their first visit, the pages of any module built as they first show) take the
// scale with their window: whole at 125 %, and after the switch back to 100 % every control
// where a visit at 100 % puts it, with its font; whole in English at either scale too.
TEST_F(Gesamtbild, PanelsBuiltAt125PercentComeBackWholeAt100Percent)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    QStringList fehler;
    // Each module as its first visit at 100 % shows it, in a program that never left 100 %.
    const auto besuche = [](int modul) {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    };
    std::vector<std::map<QString, TPlatz>> entwurf;
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        besuche(modul);
        entwurf.push_back(GibPlaetze());
    }
    // A fresh program: every module first visited at 125 %.
    besuche(mFunktionen);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != Form1 && w != Graphik)
            w->hide();
    GibFormulareFrei();
    ErzeugeFormulare({});
    ASSERT_TRUE(Form1 && Graphik);
    StelleGrafikbreiteEin();
    Vergroessere(true, kArbeit, 96);
    for (const bool gross : {true, false}) {
        if (!gross)
            Vergroessere(false, kArbeit, 96);
        for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
            besuche(modul);
            const QString wo = QStringLiteral("built at 125 %, %1 %, module %2").arg(gross ? 125 : 100).arg(modul);
            if (!gross)
                for (const auto &[pfad, platz] : GibPlaetze()) {
                    const auto soll = entwurf[std::size_t(modul)].find(pfad);
                    if (soll != entwurf[std::size_t(modul)].end() && !soll->second.gleich(platz))
                        fehler << wo + QStringLiteral(": ") + pfad + QStringLiteral(" at ") + platz.text()
                                      + QStringLiteral(", at 100 % ") + soll->second.text();
                }
            PruefeModul(wo, fehler);
        }
        // The same in English.
        Form1->english1Click(Form1);
        for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
            besuche(modul);
            PruefeModul(QStringLiteral("built at 125 %, %1 %, English, module %2").arg(gross ? 125 : 100).arg(modul), fehler);
        }
        Form1->deutsch1Click(Form1);
    }
    besuche(mFunktionen);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The binomial and test pages write their axis captions ("P(X=k)") into the graph window's
// narrow caption edits: each shows the start of its caption, at 100 % and 125 %, also after a
// language switch.
TEST_F(Gesamtbild, TheDistributionPagesShowTheStartsOfTheirAxisCaptions)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    const auto seitenfrage = FrageZuruecksetzen;
    FrageZuruecksetzen = [](const QString &) { return false; };  // "Nein" to the page's question
    Form1->show();
    Graphik->show();
    Form1->TabSet1->setCurrentIndex(mStochastik);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    QStringList fehler;
    JedesMassUndJedeSprache([&](bool gross, int sprache) {
        for (int seite : {sBin, sTest}) {
            // As a click on the page's tab does.
            WaehleStochastikseite(seite, Form1->PageControlStochU1);
            QCoreApplication::processEvents();
            ASSERT_EQ(Graphik->Edit2->text(), QStringLiteral("P(X=k)"));
            PruefeTextanfaenge(Graphik, QStringLiteral("%1 %, language %2, page %3").arg(gross ? 125 : 100).arg(sprache).arg(seite),
                               fehler);
            WaehleStochastikseite(sBaum, Form1->PageControlStochU1);
        }
    });
    Vergroessere(false, kArbeit, 96);
    FrageZuruecksetzen = seitenfrage;
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The polyline tool with its corner buttons, as a user clicks: the button "5" is what lies at
// its own centre in the graph window, and after it five clicks on the drawing make a pentagon.
TEST_F(Gesamtbild, FiveOnTheCornerPanelAndFiveClicksMakeAPentagon)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    auto *zug = Form1->findChild<QAbstractButton *>(QStringLiteral("StreckenzugButton"));
    ASSERT_TRUE(zug);
    zug->click();
    ASSERT_EQ(Modusnummer, 2500);
    ASSERT_TRUE(Graphik->streckenzugmode);
    Graphik->GraphikResize(Graphik);
    QCoreApplication::processEvents();
    auto *fuenf = Graphik->findChild<QAbstractButton *>(QStringLiteral("SpeedButton161"));
    ASSERT_TRUE(fuenf);
    ASSERT_EQ(fuenf->text(), QStringLiteral("5"));
    const QPoint mitte = fuenf->mapTo(Graphik, fuenf->rect().center());
    QWidget *getroffen = Graphik->childAt(mitte);
    ASSERT_EQ(getroffen, fuenf) << (getroffen ? getroffen->objectName().toStdString() : "nothing");
    KlickeMitVorschau(getroffen, getroffen->mapFrom(Graphik, mitte));
    EXPECT_EQ(Graphik->Punktezahl, 5);
    int vorher = 0;
    for (int i = 0; i <= 49; ++i)
        vorher += Vielecke[i].geaendert;
    TPaintBox *flaeche = Graphik->PaintBox1;
    const QPoint ecken[] = {{200, 100}, {300, 150}, {280, 260}, {150, 260}, {120, 150}};
    for (const QPoint &p : ecken)
        KlickeMitVorschau(flaeche, p);
    int fuenfeck = 0, nachher = 0;
    for (int i = 0; i <= 49; ++i) {
        nachher += Vielecke[i].geaendert;
        if (Vielecke[i].geaendert && Vielecke[i].ecken == 5)
            fuenfeck = i;
    }
    EXPECT_EQ(nachher, vorher + 1);
    EXPECT_GT(fuenfeck, 0) << "no polygon of five corners";
    Graphik->UrsprungButton->click();
}

// The 3D figure dialogs show all twenty tabs, each with the mark " *" of a computed figure,
// without scroll arrows; and no window's group title lies under a control. At 100 % and
// 125 %, in German and English.
TEST_F(Gesamtbild, FigureDialogTabsAllShowAndNoGroupTitleLiesUnderAControl)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    Form1->TabSet1MouseUp(Form1->TabSet1);
    QStringList fehler;
    JedesMassUndJedeSprache([&](bool gross, int sprache) {
        const QString zustand = QStringLiteral("%1 %, %2").arg(gross ? 125 : 100).arg(sprache ? QStringLiteral("en") : QStringLiteral("de"));
        for (const char *name : {"Strecken3DDlg", "Geraden3DDlg", "Strahl3DDlg", "Vektor3DDlg", "Dreieck3DDlg"}) {
            QWidget *dialog = GibFormular(QLatin1String(name));
            auto *leiste = dialog ? dialog->findChild<QTabBar *>(QStringLiteral("TabControl1")) : nullptr;
            if (!leiste) {
                fehler << zustand + QStringLiteral(": no tabs in ") + QLatin1String(name);
                continue;
            }
            // The widest captions the display writes: every figure computed.
            for (int n = 1; n <= leiste->count(); ++n)
                leiste->setTabText(n - 1, QString::number(n) + QStringLiteral(". *"));
            const bool gezeigt = dialog->isVisible();
            dialog->show();
            QCoreApplication::processEvents();
            PruefeReiter(dialog, zustand + QStringLiteral(", ") + QLatin1String(name), fehler);
            if (!gezeigt)
                dialog->hide();
        }
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            const Qt::WindowType art = fenster->windowType();
            if (!(qobject_cast<QDialog *>(fenster) || art == Qt::Tool || art == Qt::Dialog || art == Qt::Window)
                || fenster->objectName().isEmpty() || fenster->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const bool gezeigt = fenster->isVisible();
            fenster->show();
            QCoreApplication::processEvents();
            PruefeGruppentitel(fenster, zustand + QStringLiteral(", ") + fenster->objectName(), fehler);
            if (!gezeigt)
                fenster->hide();
        }
    });
    Vergroessere(false, kArbeit, 96);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The planar dialog of "3D Geometrie" keeps the rows of its lines (and every other control)
// apart for each kind its kind list offers, chosen as the user chooses it; the constants of the
// Lorenz attractor show their whole numbers. At 100 %, after the switch to 125 % and back, in
// German and English.
TEST_F(Gesamtbild, ThePlanarKindsKeepTheirRowsApartAndTheAttractorConstantsShowWhole)
{
    StelleResetFrage = [](const QString &) { return ModalNein; };
    QStringList fehler;
    for (const bool gross : {false, true, false}) {
        Vergroessere(gross, kArbeit, 96);
        for (int sprache : {0, 1}) {
            WaehleProgrammsprache(sprache);
            const QString zustand = QStringLiteral("%1 %, %2").arg(gross ? 125 : 100).arg(sprache ? QStringLiteral("en") : QStringLiteral("de"));
            Form1->TabSet1->setCurrentIndex(m3DGeometrie);
            Form1->TabSet1MouseUp(Form1->TabSet1);
            auto *dialog = qobject_cast<QDialog *>(GibFormular(QStringLiteral("Dreieck3DDlg")));
            auto *arten = dialog ? dialog->findChild<QComboBox *>(QStringLiteral("ComboBox2")) : nullptr;
            ASSERT_TRUE(arten);
            dialog->show();
            for (int art = 0; art < arten->count(); ++art) {
                arten->setCurrentIndex(art);
                emit arten->activated(art);
                QCoreApplication::processEvents();
                PruefeGanzesFenster(dialog, zustand + QStringLiteral(", kind \"") + arten->itemText(art) + QLatin1Char('"'), fehler);
            }
            dialog->hide();

            Form1->TabSet1->setCurrentIndex(mRaummodul);
            Form1->TabSet1MouseUp(Form1->TabSet1);
            auto *lorenz = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton32"));
            auto *konstanten = Form1->findChild<QGroupBox *>(QStringLiteral("GroupBox18"));
            ASSERT_TRUE(lorenz && konstanten);
            lorenz->click();
            QCoreApplication::processEvents();
            for (QLineEdit *edit : konstanten->findChildren<QLineEdit *>()) {
                const int noetig = edit->fontMetrics().horizontalAdvance(edit->text());
                if (noetig > GibTextfeldbreite(edit))
                    fehler << zustand + QStringLiteral(": \"") + edit->text() + QStringLiteral("\" cut in ")
                                  + edit->objectName() + QStringLiteral(" (%1 of %2 pixels)").arg(GibTextfeldbreite(edit)).arg(noetig);
            }
        }
    }
    WaehleProgrammsprache(0);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The data dialog, built on its first use, at 100 % and 125 % in German and English: its lists
// show their chosen item whole ("Polynom  Grad 3" among them) and its fields the fit's quality,
// no control on another.
TEST_F(Gesamtbild, TheDataDialogShowsItsListsWhole)
{
    // The fit's quality as a fit of the free fall shows it.
    Form1->EditQualitaet->setText(QStringLiteral(" Anpassung: 0,9995303"));
    TSplineDlg *dialog = &GibSplineDlg();
    dialog->show();
    QStringList fehler;
    JedesMassUndJedeSprache([&](bool gross, int sprache) {
        for (int seite = 0; seite < dialog->PageControl1->count(); ++seite) {
            dialog->PageControl1->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            PruefeFenster(dialog, QStringLiteral("%1 %, %2, page %3").arg(gross ? 125 : 100)
                                            .arg(sprache ? QStringLiteral("en") : QStringLiteral("de")).arg(seite),
                                fehler);
        }
    });
    dialog->hide();
    Vergroessere(false, kArbeit, 96);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The label dialog's "Tipp" shows the tips window with the markup tips over the word-processor
// steps, readable, and after OK the window shows its steps again for the next copy; the export
// dialog's "Hilfe und Tipps" shows the help on copying with every line of its memos. Both
// scales, both languages.
TEST_F(Gesamtbild, TheTipsWindowAndTheCopyHelpShowTheirTextsWhole)
{
    QWidget *beschriftung = GibFormular(QStringLiteral("BeschriftungDlg"));
    auto *tipps = qobject_cast<QDialog *>(GibFormular(QStringLiteral("BestaetigungDlgT")));
    auto *kopieren = GibFormular(QStringLiteral("KopierDlg"));
    ASSERT_TRUE(beschriftung && tipps && kopieren);
    auto *tipp = beschriftung->findChild<QAbstractButton *>(QStringLiteral("SpeedButton3"));
    auto *markup = tipps->findChild<QWidget *>(QStringLiteral("Panel2"));
    auto *ok = tipps->findChild<QAbstractButton *>(QStringLiteral("OKBtn"));
    auto *hilfe = kopieren->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"));
    ASSERT_TRUE(tipp && markup && ok && hilfe);
    QStringList fehler;
    JedesMassUndJedeSprache([&](bool gross, int sprache) {
        const QString wo = QStringLiteral("%1 %, language %2").arg(gross ? 125 : 100).arg(sprache);
        beschriftung->show();
        tipp->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(tipps->isVisible()) << wo.toStdString();
        EXPECT_TRUE(markup->isVisibleTo(tipps)) << wo.toStdString();
        PruefeGanzesFenster(tipps, wo + QStringLiteral(", tips after \"Tipp\""), fehler);
        // The last heading, "Beispiel", has its example under it: the text as typed and as drawn.
        auto *ueberschrift = markup->findChild<QLabel *>(QStringLiteral("Label45"));
        ASSERT_TRUE(ueberschrift);
        EXPECT_EQ(ueberschrift->text(), Sprachtext(1039)) << wo.toStdString();
        for (const char *name : {"BeispielMarkup", "BeispielAnzeige"}) {
            auto *beispiel = markup->findChild<QLabel *>(QLatin1String(name));
            ASSERT_TRUE(beispiel) << name;
            EXPECT_GE(beispiel->y(), ueberschrift->geometry().bottom()) << wo.toStdString() << ", " << name;
            EXPECT_EQ(tipps->childAt(beispiel->mapTo(tipps, beispiel->rect().center())), beispiel)
                << wo.toStdString() << ", " << name;
        }
        EXPECT_EQ(markup->findChild<QLabel *>(QStringLiteral("BeispielMarkup"))->text(),
                  QStringLiteral("x<h>2</h> + a<t>1</t>"));
        ok->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(tipps->isVisible()) << wo.toStdString();
        EXPECT_FALSE(markup->isVisibleTo(tipps)) << wo.toStdString();
        tipps->show();
        QCoreApplication::processEvents();
        PruefeGanzesFenster(tipps, wo + QStringLiteral(", tips after OK"), fehler);
        tipps->hide();
        beschriftung->hide();
        // "Hilfe und Tipps" of the picture page.
        kopieren->show();
        PruefeModal([hilfe] { hilfe->click(); }, wo + QStringLiteral(", copy help"), fehler);
        kopieren->hide();
    });
    Vergroessere(false, kArbeit, 96);
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace

