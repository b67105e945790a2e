#include "geometry_dialogs_fixture.h"

#include "geometry2d/circles_dialog.h"
#include "geometry2d/geometry_panel.h"
#include "shell/confirm_dialogs.h"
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

namespace {

class Geometriepanel : public GeometrieDialogTest
{
protected:
    void SetUp() override
    {
        GeometrieDialogTest::SetUp();
        kreise.reset(new TKreise2dlg);
        kreise->FormCreate(kreise.get());
        MeldeFormularAn(QStringLiteral("Kreise2dlg"), kreise.get());
        frage_ = StelleResetFrage;
        StelleResetFrage = [this](const QString &text) {
            fragen.push_back(text);
            return ModalNein;
        };
        if (!Form1->findChild<QWidget *>(QStringLiteral("GroupBox4")))
            ErzeugeGeometriepanel(*Form1);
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
    EXPECT_FALSE(Einstellungen.GeometrieEinfach);
    EXPECT_FALSE(AllesSp.Form1Sp.Bool1);
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("3")) << "\"Nein\" keeps every object";

    // A document or an example switches through the service: no question.
    varianten->setCurrentIndex(0);
    Rufe(Dienste().TabControl5Change);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_TRUE(Einstellungen.GeometrieEinfach);
    EXPECT_TRUE(AllesSp.Form1Sp.Bool1);
}

TEST_F(Geometriepanel, SnapLabelsMoveBothSliders)
{
    auto *label = Element<QLabel>("Label1");
    ASSERT_TRUE(label);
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
    const TListenknopf *knoepfe = GibListenknoepfe(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        auto *knopf = Element<QToolButton>(knoepfe[i].knopf);
        ASSERT_TRUE(knopf) << knoepfe[i].knopf;
        EXPECT_TRUE(gruppe->rect().contains(knopf->geometry())) << knoepfe[i].knopf;
    }
}

} // namespace
