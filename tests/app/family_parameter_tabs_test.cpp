// The parameter tabs of a family in the started program: the main window's tab set and the
// family dialog's read "name = value" with the value shown, whichever way the value changed
// (the dialog's slider dragged, its player run, a value typed into it), docked and in
// "Vollbild", where the main window is hidden.
#include "program_start_fixture.h"

#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/family_parameter_dialog.h"
#include "functions/function_rows.h"
#include "windows/presentation_layout.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

using Scharreiter = Programmstarttest;

enum class TScharweg { Schieber, Spieler, Getippt };

// Drags the slider's handle by the mouse to the place of `ziel`, as the window system gives
// the press, the moves and the release.
void ZieheSchiebergriff(QSlider *schieber, int ziel)
{
    QStyleOptionSlider option;
    option.initFrom(schieber);
    option.orientation = schieber->orientation();
    option.minimum = schieber->minimum();
    option.maximum = schieber->maximum();
    option.sliderPosition = schieber->sliderPosition();
    option.sliderValue = schieber->value();
    option.singleStep = schieber->singleStep();
    option.pageStep = schieber->pageStep();
    option.upsideDown = schieber->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    QStyle *stil = schieber->style();
    const QRect griff = stil->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, schieber);
    const QRect rinne = stil->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, schieber);
    const int spanne = rinne.width() - griff.width();
    const int x = rinne.x() + griff.width() / 2
                  + QStyle::sliderPositionFromValue(schieber->minimum(), schieber->maximum(), ziel, spanne);
    const auto sende = [schieber](QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe) {
        QMouseEvent e(art, QPointF(p), schieber->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(schieber, &e);
    };
    const QPoint start = griff.center();
    sende(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        sende(QEvent::MouseMove, QPoint(start.x() + (x - start.x()) * i / 4, start.y()), Qt::LeftButton);
    sende(QEvent::MouseButtonRelease, QPoint(x, start.y()), Qt::NoButton);
}

// Lets the program run until `fertig` holds, for at most `ms` milliseconds; whether it came to.
bool LaufeBisScharwert(const std::function<bool()> &fertig, int ms)
{
    const QDeadlineTimer frist(ms);
    while (!fertig() && !frist.hasExpired())
        LaufeUndNicke();
    return fertig();
}

void TippeInsFeld(QWidget *w, const QString &text)
{
    for (QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(w, &los);
    }
}

// "Geradengleichung" (y = m∙x + b, m = 0,5), docked or in "Vollbild", with the family dialog
// shown, each way of changing m: both tab sets read the value the edits show.
TEST_F(Scharreiter, BothTabSetsReadTheValueShownDockedAndInFullScreen)
{
    Starte();
    Form1->show();
    Graphik->show();
    Laufe();
    auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
    ASSERT_TRUE(vollbild && Formel_Dlg);
    TFormel_Dlg *dialog = Formel_Dlg;
    for (const bool voll : {false, true})
        for (const TScharweg weg : {TScharweg::Schieber, TScharweg::Spieler, TScharweg::Getippt}) {
            const std::string wo = std::string(voll ? "Vollbild" : "docked") + ", "
                                   + (weg == TScharweg::Schieber  ? "the slider dragged"
                                      : weg == TScharweg::Spieler ? "the player run"
                                                             : "a value typed");
            ASSERT_TRUE(Dienste().LadeBeispielNamens(QStringLiteral("SpeedButton157Click"), nullptr, false)) << wo;
            Laufe();
            if (voll && !Graphik->isMaximized()) {
                vollbild->click();
                Laufe();
            }
            ASSERT_EQ(Graphik->isMaximized(), voll) << wo;
            ASSERT_EQ(Form1->isVisible(), !voll) << wo;
            if (!dialog->isVisible()) {
                Graphik->SpeedButton38->click();
                Laufe();
            }
            ASSERT_TRUE(dialog->isVisible()) << wo;
            const int k = Form1->TabSetV->currentIndex();
            ASSERT_EQ(k, 0) << wo;
            ASSERT_EQ(dialog->EditTAkut->text(), QStringLiteral("0,5")) << wo;
            ASSERT_EQ(Form1->TabSetV->tabText(k), QStringLiteral("m = 0,5")) << wo;
            ASSERT_EQ(dialog->TabSetV->tabText(k), QStringLiteral("m = 0,5")) << wo;

            switch (weg) {
            case TScharweg::Schieber:
                ZieheSchiebergriff(dialog->TrackBar6, dialog->TrackBar6->value() + 32);
                break;
            case TScharweg::Spieler:
                dialog->Speedzurueck->click();
                EXPECT_TRUE(LaufeBisScharwert([dialog] { return dialog->EditTAkut->text() != QStringLiteral("0,5"); }, 20000)) << wo;
                dialog->SpeedButton234->click();
                break;
            case TScharweg::Getippt:
                QApplication::setActiveWindow(dialog);
                dialog->EditTAkut->setFocus();
                dialog->EditTAkut->selectAll();
                TippeInsFeld(dialog->EditTAkut, QStringLiteral("3,7"));
                break;
            }
            Laufe();
            const QString gezeigt = dialog->EditTAkut->text();
            EXPECT_NE(gezeigt, QStringLiteral("0,5")) << wo;
            EXPECT_EQ(Form1->EditTAkut->text(), gezeigt) << wo;
            EXPECT_EQ(Funktionszeilen[1]->GibVakut(1), LiesZahl(gezeigt).value_or(0)) << wo;
            EXPECT_EQ(Form1->TabSetV->tabText(k), QStringLiteral("m = ") + gezeigt) << wo;
            EXPECT_EQ(dialog->TabSetV->tabText(k), QStringLiteral("m = ") + gezeigt) << wo;
        }
    BeendeVollbild(nullptr);
    Laufe();
}

} // namespace
