// The function panel of the main window: the formula keyboard inserts into the equation edits,
// shows the buttons of the row's kind, and no shown control lies on another or cuts its text;
// its twins in the full-screen layout paint the grounds it paints.
#include "painter/window_fixture.h"
#include "support/control_look.h"
#include "support/painted_ground.h"

#include "functions/edit_colors.h"
#include "functions/function_dialogs.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "platform/colors.h"
#include "platform/core/numbers.h"
#include "platform/fonts.h"
#include "shell/symbol_keypad.h"
#include "windows/graph_window.h"
#include "windows/module_tab_set.h"
#include "windows/presentation_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>


namespace {

class Funktionsfeld : public WindowTest
{
protected:
    void SetUp() override
    {
        LoadApplicationFonts();
        WindowTest::SetUp();
        Form1->TabSet1->setCurrentIndex(0);
        Form1->TabSet1Click(Form1);
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char(','));
        WindowTest::TearDown();
    }
    TForm1 &f() { return *Form1; }
    QPushButton *Taste(const char *name)
    {
        auto *k = f().PanelFkt->findChild<QPushButton *>(QLatin1String(name));
        EXPECT_TRUE(k) << name;
        return k;
    }
    // A key of the keyboard, else a control of the function panel.
    bool Gezeigt(const char *name)
    {
        QWidget *w = f().PanelFkt->findChild<QPushButton *>(QLatin1String(name));
        if (!w)
            w = f().Panel1->findChild<QWidget *>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w && w->isVisibleTo(&f());
    }
    void Art(int reiter) { f().TabControl3->setCurrentIndex(reiter); }
    // "Vollbild", its layout as the window shows it once the switch's own events are handled.
    static void Vollbild()
    {
        StarteVollbild(nullptr);
        ASSERT_TRUE(Praesentationsmodus);
        QCoreApplication::processEvents();
    }
};

TEST_F(Funktionsfeld, KeysInsertAtTheCaretAndHeadsReplaceTheEquation)
{
    f().Edit1->setText(QStringLiteral("f(x) = x^2"));
    f().edit1gek = true;
    f().Edit1->setSelection(7, 3);
    Taste("Bsin")->click();
    EXPECT_EQ(f().Edit1->text(), QStringLiteral("f(x) = sin("));
    Taste("B2")->click();
    Taste("BPi")->click();
    Taste("BKlZu1")->click();
    EXPECT_EQ(f().Edit1->text(), QStringLiteral("f(x) = sin(2π)"));
    EXPECT_EQ(f().Edit1->cursorPosition(), 14);
    // at the caret in the middle
    f().Edit1->setCursorPosition(7);
    Taste("Bminus")->click();
    EXPECT_EQ(f().Edit1->text(), QStringLiteral("f(x) = -sin(2π)"));
    EXPECT_EQ(f().Edit1->cursorPosition(), 8);

    // The head replaces the whole text, whatever was selected.
    f().Edit1->setSelection(0, 2);
    Taste("Byvonx")->click();
    EXPECT_EQ(f().Edit1->text(), QStringLiteral("y(x) = "));
    EXPECT_EQ(f().Edit1->cursorPosition(), 7);

    // Curves: the head writes both equations, a variable goes to the edit used last.
    Art(2);
    Taste("xyt")->click();
    EXPECT_EQ(f().Edit1->text(), QStringLiteral("x(t) = "));
    EXPECT_EQ(f().Edit1p->text(), QStringLiteral("y(t) = "));
    f().edit1gek = false;
    f().Edit1p->setCursorPosition(7);
    Taste("tbtn")->click();
    EXPECT_EQ(f().Edit1p->text(), QStringLiteral("y(t) = t"));
    EXPECT_EQ(f().Edit1->text(), QStringLiteral("x(t) = "));
}

// A sum longer than the 32,767 characters a line edit takes by default is a valid row: the
// function input, its twin in the graph window and the row hold it whole.
TEST_F(Funktionsfeld, ARowLongerThanALineEditsDefaultLimitStaysWhole)
{
    const QString term = QStringLiteral("f(x) = x") + QStringLiteral("+1").repeated(20000);
    f().Edit1->setText(term);
    EXPECT_EQ(f().Edit1->text().size(), term.size());
    EXPECT_EQ(AktuelleFunktion->GibGleichung().size(), term.size());
    ASSERT_TRUE(Graphik && Graphik->Edit3);
    Graphik->Edit3->setText(term);
    EXPECT_EQ(Graphik->Edit3->text().size(), term.size());
    for (QLineEdit *twin : {f().Edit1p, f().Edit14, f().Editfkt4, Graphik->Edit3p}) {
        twin->setText(term);
        EXPECT_EQ(twin->text().size(), term.size()) << twin->objectName().toStdString();
    }
}

TEST_F(Funktionsfeld, KeyboardAndDomainRowShowTheControlsOfTheKind)
{
    struct TFall
    {
        int reiter;
        const char *gleichung;
        std::vector<const char *> gezeigt, verborgen;
    };
    const TFall faelle[] = {
        {0, "f(x) = x^2", {"Bfvonx", "Bfvonxt", "Byvonx", "Bx", "GroupBox2", "CheckedButton", "Evonx"}, {"Bt", "By", "BxPi", "xyt", "abtn", "BFvonxy"}},
        {0, "f(x,t) = t*x", {"Bfvonx", "Bx", "Bt"}, {"By", "tbtn"}},
        {1, "r(φ) = 2", {"GroupBox2", "EvonxPi", "BfvonxPi", "BxPi", "BfvonxtPi", "ByvonxPi", "Byvonx2Pi"}, {"Bfvonx", "Bx", "By", "Bt"}},
        {2, "x(t) = cos(t)", {"GroupBox2", "xyt", "xyta", "BXPiklein", "tbtn", "abtn", "Byvonx2Pi"}, {"Bfvonx", "xyphi", "phibtn"}},
        {3, "f(x,y) = x*y", {"BFvonxy", "Bzvonxy", "Bfvonxt", "By"}, {"Bfvonx", "Bt", "xyt", "GroupBox2", "CheckedButton", "Evonx"}},
    };
    for (const TFall &fall : faelle) {
        Art(fall.reiter);
        f().Edit1->setText(QString::fromUtf8(fall.gleichung));
        ASSERT_TRUE(f().PanelFkt->isVisibleTo(&f())) << fall.reiter;
        for (const char *name : fall.gezeigt)
            EXPECT_TRUE(Gezeigt(name)) << name << " on tab " << fall.reiter;
        for (const char *name : fall.verborgen)
            EXPECT_FALSE(Gezeigt(name)) << name << " on tab " << fall.reiter;
        for (const char *name : {"B0", "BKomma", "Bsin", "BWurzel"})
            EXPECT_TRUE(Gezeigt(name)) << name << " on tab " << fall.reiter;
    }
    // The formula kind shows its family panel in the keyboard's place.
    Art(4);
    EXPECT_FALSE(f().PanelFkt->isVisibleTo(&f()));
    EXPECT_TRUE(f().GroupBox67->isVisibleTo(&f()));
    EXPECT_FALSE(Gezeigt("GroupBox2"));
    EXPECT_FALSE(Gezeigt("Evonx"));
}

TEST_F(Funktionsfeld, SymbolPanelWritesIntoTheFormulaEdit)
{
    Art(4);
    ASSERT_TRUE(f().GroupBox67->isVisibleTo(&f()));
    EXPECT_FALSE(f().PanelSonderzeichen->isVisibleTo(&f()));
    f().SpeedButton225->click();
    ASSERT_TRUE(f().PanelSonderzeichen->isVisibleTo(&f()));
    // It leaves the formula edit uncovered.
    EXPECT_FALSE(f().PanelSonderzeichen->geometry().intersects(f().Editfkt4->geometry()));

    const auto knopf = [&](const char *name) {
        auto *k = f().PanelSonderzeichen->findChild<QAbstractButton *>(QLatin1String(name));
        EXPECT_TRUE(k) << name;
        return k;
    };
    f().edit1gek = true;
    f().Editfkt4->setText(QStringLiteral("f(x) = a*x"));
    f().Editfkt4->setSelection(7, 1);
    knopf("BitBtnAlpha")->click();
    knopf("BitBtnt1")->click();
    EXPECT_EQ(f().Editfkt4->text(), QStringLiteral("f(x) = α₁*x"));
    EXPECT_EQ(f().Editfkt4->cursorPosition(), 9);
    knopf("BitBtn5")->click();
    EXPECT_EQ(f().Editfkt4->text(), QStringLiteral("f(x) = α*x"));
    // The term reaches the row through the edits' own change handlers.
    EXPECT_EQ(f().Edit1->text(), QStringLiteral("f(x) = α*x"));

    knopf("SpeedButton228")->click();
    EXPECT_FALSE(f().PanelSonderzeichen->isVisibleTo(&f()));
    EXPECT_FALSE(f().SpeedButton225->isChecked());
}

// In "Vollbild" the graph window's fields stand for the main window's: a text typed there paints
// its field as the docked twin paints its own, light green when it reads and pink when not.
TEST_F(Funktionsfeld, AFullScreenFieldPaintsTheGroundOfItsDockedTwin)
{
    const struct
    {
        const char *feld;
        QLineEdit *TGraphik::*vollbild;
        QLineEdit *TForm1::*gedockt;
        const char *text;
        TColor grund;
    } faelle[] = {
        {"equation", &TGraphik::Edit3, &TForm1::Edit1, "f(x) = x^2+", FarbeUngueltig},
        {"equation", &TGraphik::Edit3, &TForm1::Edit1, "f(x) = x^2", FarbeGueltig},
        {"x von", &TGraphik::Evonx, &TForm1::Evonx, "-20a", FarbeUngueltig},
        {"x von", &TGraphik::Evonx, &TForm1::Evonx, "-20", FarbeGueltig},
    };
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            f().english1Click(&f());
        Vollbild();
        for (const auto &fall : faelle) {
            SCOPED_TRACE(QStringLiteral("language %1, %2 \"%3\"")
                             .arg(sprache)
                             .arg(QLatin1String(fall.feld), QString::fromUtf8(fall.text))
                             .toStdString());
            QLineEdit *vollbild = Graphik->*fall.vollbild;
            ASSERT_TRUE(vollbild->isVisible());
            ASSERT_GT(vollbild->width(), 20);
            // Typed over the whole text, as a paste does.
            vollbild->selectAll();
            vollbild->insert(QString::fromUtf8(fall.text));
            EXPECT_EQ(GemalterGrund(vollbild).name(), ColorToQColor(fall.grund).name());
            EXPECT_EQ(GemalterGrund(vollbild).name(), GemalterGrund(f().*fall.gedockt).name());
        }
        BeendeVollbild(nullptr);
    }
    f().deutsch1Click(&f());
}

// Every field of the full-screen panel that shows whether its text reads (the equation, the
// range edits, the row list) paints the ground the program gives it, pink and light green.
TEST_F(Funktionsfeld, EveryFullScreenFieldPaintsTheGroundTheProgramGivesIt)
{
    f().Edit1->setText(QStringLiteral("f(x,t) = t*x^2"));
    Vollbild();
    // The fields the program colours, found in the full-screen layout.
    QList<QWidget *> felder;
    for (QWidget *w : Graphik->findChildren<QWidget *>()) {
        const bool feld = (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()))
                          || qobject_cast<QComboBox *>(w);
        const TColor grund = GibHintergrund(w);
        if (feld && w->isVisible() && (grund == FarbeGueltig || grund == FarbeUngueltig))
            felder << w;
    }
    QStringList namen;
    for (QWidget *w : std::as_const(felder))
        namen << w->objectName();
    for (const char *name : {"Edit3", "Evonx", "Ebisx", "Evont", "Ebist", "Estept", "ComboBox3"})
        EXPECT_TRUE(namen.contains(QLatin1String(name))) << name << " among " << namen.join(QLatin1Char(' ')).toStdString();

    // Each text made unreadable by a key typed at its end, and readable again by Backspace.
    for (QWidget *w : std::as_const(felder)) {
        auto *combo = qobject_cast<QComboBox *>(w);
        QLineEdit *edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(w);
        ASSERT_TRUE(edit) << w->objectName().toStdString();
        edit->setFocus();
        edit->end(false);
        for (const TColor soll : {FarbeUngueltig, FarbeGueltig}) {
            // A key as the user types it.
            QKeyEvent taste(QEvent::KeyPress, soll == FarbeUngueltig ? 0 : int(Qt::Key_Backspace), Qt::NoModifier,
                            soll == FarbeUngueltig ? QStringLiteral("#") : QString());
            QApplication::sendEvent(edit, &taste);
            const std::string wo = w->objectName().toStdString() + " reading \"" + edit->text().toStdString() + '"';
            EXPECT_EQ(GibHintergrund(w), soll) << wo;
            const QColor gemalt = GemalterGrund(w);
            EXPECT_EQ(gemalt.name(), ColorToQColor(soll).name()) << wo;
        }
    }
    BeendeVollbild(nullptr);
}

TEST_F(Funktionsfeld, ShownControlsNeitherOverlapNorCutTheirTexts)
{
    // The accessory group at the bottom of the panel, as the overview dialog adds it.
    ErzeugeEditorknopf(f());
    QStringList fehler;
    for (int sprache : {0, 1}) {
        if (sprache == 1)
            f().english1Click(&f());
        for (int reiter = 0; reiter <= 4; ++reiter)
            for (const char *gleichung : {"f(x) = x^2", "f(x,t) = t*x"}) {
                Art(reiter);
                f().Edit1->setText(QString::fromUtf8(gleichung));
                const QString wo = QStringLiteral("language %1, tab %2, %3")
                                       .arg(sprache)
                                       .arg(reiter)
                                       .arg(QString::fromUtf8(gleichung));
                for (QWidget *eltern : {static_cast<QWidget *>(f().Panel1),
                                        static_cast<QWidget *>(f().PanelFkt),
                                        static_cast<QWidget *>(f().GroupBox2),
                                        static_cast<QWidget *>(f().PanelFunkX),
                                        static_cast<QWidget *>(f().GroupBox67)})
                    if (eltern->isVisibleTo(&f()))
                        PruefeGeschwister(eltern, wo, fehler);
            }
    }
    f().deutsch1Click(&f());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

} // namespace
