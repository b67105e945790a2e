/*
 * Exercises the main window's tool panel through its real widgets: list buttons, variant tabs,
 * snap labels, help buttons and the layout of the button groups. The fixture adds a circles dialog
 * to the base dialog fixture, has the panel built if it is missing, and replaces the reset
 * question by a recorder that answers no. The tests find widgets by object name, click or relabel
 * them, deliver pending events and read back geometry, fonts, settings or recorded texts. The
 * question hook, the dialog registration and the tool number are global, so they are put back
 * after use.
 */
#include "geometry_dialogs_fixture.h"

#include "geometry2d/circles_dialog.h"
#include "geometry2d/geometry_panel.h"
#include "geometry2d/panel_tools.h"
#include "geometry2d/tool_selector.h"
#include "platform/text_fit.h"
#include "shell/confirm_dialogs.h"
#include "shell/help_link.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "shell/services.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

namespace {

class Geometriepanel : public GeometrieDialogTest
{
protected:
    void SetUp() override
    {
        GeometrieDialogTest::SetUp();
        kreise.reset(new TKreise2dlg);
        kreise->FormCreate(kreise.get());
        // Registration passes a bare pointer while the fixture keeps ownership, which is why
        // TearDown registers null under the same name before it destroys the dialog.
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), kreise.get());
        frage_ = StelleResetFrage;
        // The lambda captures this, so the saved handler has to be back in place before the
        // fixture dies. ModalNein declines the reset, so objects a test has set up stay.
        StelleResetFrage = [this](const QString &text) {
            fragen.push_back(text);
            return ModalNein;
        };
        // GroupBox4 is the sign that the panel is already there. A second build on the same form
        // would add widgets with duplicate names, and a search by name could then return the wrong
        // one.
        if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
            ErzeugeGeometriepanel(*Form1);
        // Switching the module may itself raise a question, so the list is emptied after the
        // switch and each test counts from zero.
        Form1->TabSet1->setCurrentIndex(mGeometrie);
        fragen.clear();
    }
    void TearDown() override
    {
        StelleResetFrage = frage_;
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), nullptr);
        kreise.reset();
        GeometrieDialogTest::TearDown();
    }
    template <class T>
    T *Element(const char *name) const
    {
        return Form1->findChild<T *>(QLatin1String(name));
    }
    // Delivers a press and a release straight to the widget, synchronously and without a real
    // pointer. The position is in the widget's own coordinates; the global one is derived from it.
    static void Klicke(QWidget *w, QPoint wo)
    {
        QMouseEvent druck(QEvent::MouseButtonPress, wo, w->mapToGlobal(wo), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, wo, w->mapToGlobal(wo), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(w, &los);
    }

    std::unique_ptr<TKreise2dlg> kreise;
    QStringList fragen;

private:
    std::function<int(const QString &)> frage_;
};

TEST_F(Geometriepanel, ListButtonOpensItsDialogWithTheCaretAtTheEndAndClosesItAgain)
{
    auto *knopf = Element<QToolButton>("SpeedButton8");
    ASSERT_TRUE(knopf);
    kreise->zeige(1);
    knopf->click();
    ASSERT_TRUE(kreise->isVisible());
    EXPECT_TRUE(kreise->geklickt);
    EXPECT_EQ(kreise->focusWidget(), kreise->Edit3);
    EXPECT_EQ(kreise->Edit3->cursorPosition(), kreise->Edit3->text().size());
    knopf->click();
    EXPECT_FALSE(kreise->isVisible());

    Element<QToolButton>("SpeedButton7")->click();
    EXPECT_TRUE(punkte->isVisible()) << "the points button runs the main window's handler";
}

// Tells three ways of reaching a variant apart: a mouse click on another tab asks, a switch by
// code does not, and a click on the tab already shown does not either. Index 0 goes with
// GeometrieEinfach and Bool1 true, index 1 with both false.
TEST_F(Geometriepanel, OnlyAUserClickOnAVariantTabAsksForTheReset)
{
    Punkte[1].xStr = QStringLiteral("3");
    QTabBar *varianten = Form1->TabControl5;
    varianten->setCurrentIndex(0);
    fragen.clear();
    const QRect reiter = varianten->tabRect(1);
    Klicke(varianten, QPoint(reiter.left() + 4, reiter.center().y()));
    EXPECT_EQ(varianten->currentIndex(), 1);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].contains(QStringLiteral(" II  ("))) << fragen[0].toStdString();
    // Declining the reset keeps the objects but does not undo the switch: tab and flags already
    // stand at variant II.
    EXPECT_FALSE(Einstellungen.GeometrieEinfach);
    EXPECT_FALSE(AllesSp.Form1Sp.Bool1);
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("3")) << "\"Nein\" keeps every object";

    // A document or an example switches through the service: no question.
    varianten->setCurrentIndex(0);
    Rufe(Dienste().TabControl5Change);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_TRUE(Einstellungen.GeometrieEinfach);
    EXPECT_TRUE(AllesSp.Form1Sp.Bool1);
    // A click on the tab shown asks nothing, and the next switch by a document neither.
    Klicke(varianten, varianten->tabRect(0).center());
    // A click that changes no tab must not be remembered as the user's; otherwise this switch by
    // code would be taken for one and ask. The setting follows here without a call of the service.
    varianten->setCurrentIndex(1);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_FALSE(Einstellungen.GeometrieEinfach);
}

TEST_F(Geometriepanel, SnapLabelsMoveBothSliders)
{
    auto *label = Element<QLabel>("Label1");
    ASSERT_TRUE(label);
    // Removing both possible separators makes 0,01 and 0.01 compare alike as 001, so the check
    // does not depend on the decimal separator in force.
    EXPECT_EQ(label->text().remove(QLatin1Char(',')).remove(QLatin1Char('.')), QStringLiteral("001"));
    Klicke(label, QPoint(2, 2));
    EXPECT_EQ(Form1->TrackBar3->value(), 3);
    EXPECT_EQ(Graphik->findChild<QSlider *>(QStringLiteral("TrackBar3"))->value(), 3);
    Klicke(Element<QLabel>("Label10"), QPoint(2, 2));
    EXPECT_EQ(Form1->TrackBar3->value(), 0);
}

} // namespace

namespace {

TEST_F(Geometriepanel, EveryListButtonLiesInsideTheEditGroup)
{
    auto *gruppe = Element<QGroupBox>("GroupBox4");
    ASSERT_TRUE(gruppe);
    int anzahl = 0;
    // The table of list buttons comes from the code under test, with its length written to anzahl,
    // so a button added there is covered without a change here.
    const TListenknopf *knoepfe = GibListenknoepfe(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        auto *knopf = Element<QToolButton>(knoepfe[i].knopf);
        ASSERT_TRUE(knopf) << knoepfe[i].knopf;
        EXPECT_TRUE(gruppe->rect().contains(knopf->geometry())) << knoepfe[i].knopf;
    }
}

} // namespace

namespace {

TEST_F(Geometriepanel, HelpOpensThePageOfTheToolAtWorkAndGalleryThePageOfTheModule)
{
    QStringList geoeffnet;
    // The opener records addresses instead of passing them on. It refers to a local list, so it is
    // replaced by null at the end of the test.
    SetzeAdressOeffner([&geoeffnet](const QUrl &url) { geoeffnet << url.toString(); });
    const int modus = Modusnummer;
    auto *hilfe = Element<QToolButton>("SpeedButton168");
    auto *galerie = Element<QToolButton>("SpeedButton266");
    ASSERT_TRUE(hilfe && galerie);
    EXPECT_FALSE(hilfe->isHidden());
    const QString basis = Sprachtext(521) + QLatin1Char('/');
    const std::pair<int, const char *> faelle[] = {{1, "gIs.html"}, {2300, "gIi6.html"}, {2301, "gIi6.html"},
                                                   {1030, "gIi5.html"}, {1055, "gIw3.html"}, {3300, "gIw6.html"}};
    for (auto [wert, seite] : faelle) {
        Modusnummer = wert;
        hilfe->click();
        ASSERT_FALSE(geoeffnet.isEmpty()) << wert;
        EXPECT_EQ(geoeffnet.takeLast(), basis + QLatin1String(seite)) << wert;
    }
    Modusnummer = 1;
    galerie->click();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet.takeLast(), basis + QStringLiteral("galerie3.html"));
    EXPECT_TRUE(galerie->toolTip().isEmpty()) << "the address is not left behind as a tooltip";
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    galerie->click();
    hilfe->click();
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_EQ(geoeffnet[0], basis + QStringLiteral("galerie10.html"));
    EXPECT_EQ(geoeffnet[1], basis + QStringLiteral("3d1.html"));
    Modusnummer = modus;
    SetzeAdressOeffner(nullptr);
}

TEST_F(Geometriepanel, ShownButtonsFillTheRowsWithoutGapsOrOverlapsAndTheGroupFollows)
{
    auto *gruppe = Element<QGroupBox>("GroupBox4");
    ASSERT_TRUE(gruppe);
    // isVisible is true only when the ancestors are shown as well, so both the window and the
    // panel are shown first.
    Form1->show();
    Form1->Panel2->show();
    ASSERT_TRUE(gruppe->isVisible());
    for (int modul : {mGeometrie, m3DGeometrie}) {
        Form1->TabSet1->setCurrentIndex(modul);
        // A long caption takes more than one cell.
        auto *kreise = Element<QToolButton>("SpeedButton8");
        if (modul == mGeometrie)
            kreise->setText(QStringLiteral("Kreise und Ellipsen mit langen Namen"));
        // A changed caption only posts a layout request; delivering it now brings the geometry up
        // to date.
        QApplication::sendPostedEvents();
        QList<QToolButton *> gezeigt;
        for (QToolButton *k : gruppe->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (!k->isHidden())
                gezeigt << k;
        ASSERT_GE(gezeigt.size(), 3) << modul;
        int unten = 0;
        for (QToolButton *k : gezeigt) {
            EXPECT_TRUE(gruppe->rect().contains(k->geometry())) << k->objectName().toStdString();
            // The demand is capped at 240 pixels: a caption 180 wide needs a button of at least
            // 180, one 300 wide only 240.
            EXPECT_GE(k->width(), std::min(k->fontMetrics().horizontalAdvance(k->text()), 240))
                << k->objectName().toStdString();
            unten = std::max(unten, k->geometry().bottom());
            for (QToolButton *andere : gezeigt)
                if (andere != k)
                    EXPECT_FALSE(k->geometry().intersects(andere->geometry()))
                        << k->objectName().toStdString() << " on " << andere->objectName().toStdString();
        }
        // With the lowest button ending at 190, for instance, the group may be at most 202 high.
        EXPECT_LE(gruppe->height() - unten, 12) << "the group ends below its last row";
        EXPECT_TRUE(gezeigt.last()->objectName() == QLatin1String("SpeedButton266")) << "the gallery closes the group";
        kreise->setText(QStringLiteral("Kreise"));
    }
}

// A button's cells and font follow its caption alone, not the caption it showed before: a
// caption that had to shrink in three cells, relabelled with one that fits two cells in the
// button's own font, takes its own font and the two cells again (as a language switch meets
// them, and as a start in that language lays them out).
TEST_F(Geometriepanel, AButtonsCellsAndFontFollowItsCaptionNotTheOneBefore)
{
    auto *gruppe = Element<QGroupBox>("GroupBox4");
    auto *knopf = Element<QToolButton>("SpeedButton8");
    ASSERT_TRUE(gruppe && knopf);
    Form1->show();
    Form1->Panel2->show();
    const double eigene = knopf->font().pointSizeF();
    // Relabelled, then fitted as the labelling fits every caption.
    const auto beschrifte = [&](const QString &text) {
        // Two deliveries are needed: the first lays out the new caption, on which the fitting
        // depends, and the second handles the layout that a changed font asks for.
        knopf->setText(text);
        QApplication::sendPostedEvents();
        PasseSchriftenAn(gruppe);
        QApplication::sendPostedEvents();
        return std::pair{knopf->geometry(), knopf->font().pointSizeF()};
    };
    const QString mittel = QStringLiteral("Kreise, Ellipsen");
    const auto frisch = beschrifte(mittel);
    EXPECT_EQ(frisch.second, eigene) << "the caption fits its cells in the button's own font";
    const auto lang = beschrifte(QStringLiteral("Kreise und Ellipsen mit sehr langen Namen, die nie passen"));
    // Makes sure the long caption really shrank the font; without that the comparison after it
    // would prove nothing.
    ASSERT_LT(lang.second, eigene);
    EXPECT_EQ(beschrifte(mittel), frisch);
    beschrifte(QStringLiteral("Kreise"));
}

// The snap row takes room in the drawing group only while it shows (while a tool works); the
// edit group below follows.
TEST_F(Geometriepanel, TheSnapRowOpensAndClosesItsRoom)
{
    auto *zeichnen = Element<QWidget>("GroupBox5U1");
    auto *bearbeiten = Element<QWidget>("GroupBox4");
    ASSERT_TRUE(zeichnen && bearbeiten);
    ZeigePunktfang(true);
    const int offen = zeichnen->height();
    EXPECT_TRUE(zeichnen->rect().contains(Element<QWidget>("TrackBar3")->geometry()));
    ZeigePunktfang(false);
    Element<QWidget>("CheckBox2")->hide();  // "Foto mit" goes with the row at rest
    OrdneZeichengruppeNeu(zeichnen);
    EXPECT_LE(zeichnen->height(), offen - 50);
    EXPECT_GT(bearbeiten->y(), zeichnen->geometry().bottom());
    EXPECT_LE(bearbeiten->y() - zeichnen->geometry().bottom(), 12);
    Element<QWidget>("CheckBox2")->show();
    ZeigePunktfang(true);
    // Exact equality: closing and opening the row must not let the height drift.
    EXPECT_EQ(zeichnen->height(), offen);
}

} // namespace

namespace {

// Counts the font changes and layout requests below `wurzel`.
class TUnruhe : public QObject
{
public:
    // A filter on the application sees the events of the widgets below wurzel without hooking them
    // singly, including widgets created later.
    explicit TUnruhe(QWidget *wurzel) : wurzel_(wurzel) { qApp->installEventFilter(this); }
    ~TUnruhe() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The type check comes before the cast, which is valid only for widgets. A widget is not
        // its own ancestor, hence the separate comparison with wurzel_.
        if ((e->type() == QEvent::FontChange || e->type() == QEvent::LayoutRequest) && o->isWidgetType()
            && (o == wurzel_ || wurzel_->isAncestorOf(static_cast<QWidget *>(o))))
            ++anzahl;
        return false;
    }
    int anzahl = 0;

private:
    QWidget *wurzel_;
};

// The English caption of two lines ("Polygons" / "Linestrings", parted by a line feed and a
// carriage return as the labelling writes it) takes the cells and font its widest line needs: the
// font of its neighbours, each line within the button. Once placed, the group rests: it used to
// measure both lines as one, shrink the font, lay itself out again for the new font, give the
// caption its own font back and shrink it again, keeping a core busy while nothing happened.
TEST_F(Geometriepanel, ACaptionOfTwoLinesKeepsItsNeighboursFontAndTheGroupRests)
{
    auto *gruppe = Element<QGroupBox>("GroupBox4");
    auto *knopf = Element<QToolButton>("VieleckeButton");
    ASSERT_TRUE(gruppe && knopf);
    Form1->show();
    Form1->Panel2->show();
    const QString vorher = knopf->text();
    knopf->setText(QStringLiteral("Polygons\n\rLinestrings"));
    QApplication::sendPostedEvents();
    PasseSchriftenAn(gruppe);
    // Handling one event may post further ones, so a few rounds let the group settle before it is
    // measured.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QToolButton *nachbar = nullptr;
    // Takes the first shown button without an icon as the reference for the font.
    for (QToolButton *k : gruppe->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (k != knopf && !k->isHidden() && k->icon().isNull() && !nachbar)
            nachbar = k;
    ASSERT_TRUE(nachbar);
    EXPECT_EQ(knopf->font().pointSizeF(), nachbar->font().pointSizeF()) << nachbar->objectName().toStdString();
    for (const QString &zeile : {QStringLiteral("Polygons"), QStringLiteral("Linestrings")})
        EXPECT_LE(knopf->fontMetrics().horizontalAdvance(zeile) + 4, knopf->width()) << zeile.toStdString();
    {
        const TUnruhe unruhe(gruppe);
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        EXPECT_EQ(unruhe.anzahl, 0) << "the group lays itself out again without a change";
    }
    knopf->setText(vorher);
    QApplication::sendPostedEvents();
}

} // namespace
