// Tab bars too narrow for their texts set them smaller instead of scrolling tabs out of sight,
// and the tab bar of a container keeps the container's width.
#include "windows/control_table.h"
#include "windows/tab_fit.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

TEST(Reitergroesse, SchrumpftNurSoweitNoetigUndNichtUnterDieKleinsteGroesse)
{
    const struct
    {
        double groesse;
        int texte[2], raender[2];
        int breite;
        double stufe, erwartet;
    } faelle[] = {
        {8.0, {100, 100}, {20, 20}, 240, 0.5, 8.0},   // fits exactly
        {8.0, {100, 100}, {20, 20}, 500, 0.5, 8.0},   // never grows past its own size
        {8.0, {100, 100}, {20, 20}, 190, 0.5, 6.0},   // 150 px of text room: 6 points
        {8.0, {100, 100}, {20, 20}, 215, 0.5, 7.0},   // 175 px: 7.0, the half point below 7.0
        {8.0, {100, 100}, {20, 20}, 60, 0.5, 6.0},    // no room: the smallest size
        {11.0, {150, 150}, {24, 24}, 294, 1.0, 9.0},  // pixels: whole steps, 9.02 -> 9
        {11.0, {150, 150}, {24, 24}, 276, 1.0, 8.0},  // 8.36 -> 8
        {11.0, {150, 150}, {24, 24}, 100, 1.0, 8.0},  // pixels: 8 at the least
        {5.0, {100, 100}, {0, 0}, 100, 0.5, 5.0},     // a font below the floor stays as it is
    };
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(PassendeReitergroesse(f.groesse, f.texte, f.raender, 2, f.breite, f.stufe), f.erwartet)
            << f.breite;
}

TEST(Reitergroesse, LangeTexteWerdenKleinerGesetztUndKurzeWiederInDerEigenenGroesse)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(400, 100);
    auto *leiste = new QTabBar(fenster.get());
    QFont schrift = leiste->font();
    schrift.setPixelSize(13);
    leiste->setFont(schrift);
    leiste->addTab(QStringLiteral("Geometrie I  (ohne Gitterlinien)"));
    leiste->addTab(QStringLiteral("Geometrie II  (mit Gitterlinien)"));
    leiste->setGeometry(0, 0, 340, 24);
    LassReiterPassen(leiste);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LT(leiste->font().pixelSize(), 13);
    EXPECT_LE(leiste->tabRect(1).right(), leiste->width()) << "the last tab shows whole";

    leiste->setTabText(0, QStringLiteral("I"));
    leiste->setTabText(1, QStringLiteral("II"));
    leiste->update();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(leiste->font().pixelSize(), 13) << "short texts take the bar's own size again";

    // The interface scale enlarges the smaller font by a quarter: the bar's own size grows with
    // it, so a wide bar shows the texts at a quarter above the first size, not above the smaller.
    leiste->setTabText(0, QStringLiteral("Geometrie I  (ohne Gitterlinien)"));
    leiste->setTabText(1, QStringLiteral("Geometrie II  (mit Gitterlinien)"));
    leiste->update();
    QApplication::processEvents();
    QApplication::processEvents();
    const int klein = leiste->font().pixelSize();
    ASSERT_LT(klein, 13);
    schrift.setPixelSize(klein * 5 / 4);
    leiste->setFont(schrift);
    leiste->resize(2000, 30);  // the scale makes the bar a quarter higher, too
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GE(leiste->font().pixelSize(), 15);
}

// A bar whose tabs were set smaller and that then loses every tab (the geometry variants in
// "3D Geometrie") takes its own font back, whichever texts it had before.
TEST(Reitergroesse, EineLeereLeisteNimmtIhreEigeneSchriftWieder)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(400, 100);
    auto *leiste = new QTabBar(fenster.get());
    QFont schrift = leiste->font();
    schrift.setPointSizeF(11);
    leiste->setFont(schrift);
    leiste->addTab(QStringLiteral("Geometry I  (simple, without coordinates)"));
    leiste->addTab(QStringLiteral("Geometry II  (with coordinates)"));
    leiste->setGeometry(0, 0, 300, 24);
    LassReiterPassen(leiste);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_LT(leiste->font().pointSizeF(), 11);
    while (leiste->count() > 0)
        leiste->removeTab(0);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(leiste->font().pointSizeF(), 11);
}

// A bar without scroll arrows that is too narrow even at the smallest size shows its arrows,
// so its last tab stays within reach; wide enough again, it goes without them.
TEST(Reitergroesse, ZuSchmalAuchInDerKleinstenGroesseZeigtDiePfeile)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(400, 100);
    auto *leiste = new QTabBar(fenster.get());
    for (const char *text : {"1. Dateneingabe", "2. Regression", "3. Histogramm", "Beispiele"})
        leiste->addTab(QLatin1String(text));
    leiste->setUsesScrollButtons(false);
    leiste->setGeometry(0, 0, 120, 24);
    LassReiterPassen(leiste);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(leiste->usesScrollButtons());
    leiste->resize(400, 24);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(leiste->usesScrollButtons());
    EXPECT_LE(leiste->tabRect(3).right(), leiste->width());
}

// Two texts that do not fit side by side even in the smallest font: the tabs take narrower
// margins and show whole, without arrows.
TEST(Reitergroesse, ZuBreiteTexteNehmenSchmalereRaenderVorDenPfeilen)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(400, 100);
    auto *leiste = new QTabBar(fenster.get());
    for (const char *text : {"mit Binomialverteilung", "mit Näherungsverfahren"})
        leiste->addTab(QString::fromUtf8(text));
    leiste->setUsesScrollButtons(false);
    leiste->setGeometry(0, 0, 220, 24);
    QFont schrift = leiste->font();
    schrift.setPointSizeF(9);
    leiste->setFont(schrift);
    // Measured at the smallest size with the usual margins, the two tabs are too wide.
    QTabBar probe;
    QFont klein = schrift;
    klein.setPointSizeF(6);
    probe.setFont(klein);
    for (int i = 0; i < 2; ++i)
        probe.addTab(leiste->tabText(i));
    ASSERT_GT(probe.tabRect(1).right(), 220);
    LassReiterPassen(leiste);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(leiste->usesScrollButtons());
    EXPECT_LE(leiste->tabRect(1).right(), leiste->width()) << "the last tab shows whole";
}

// Narrow margins are no trace: a bar that had to take them at a small scale and is then given
// more room and a larger font (the interface scale back at 125 %) shows its tabs as a bar that
// always had that room and font.
TEST(Reitergroesse, SchmaleRaenderGeltenNurFuerDenPlatzFuerDenSieGewaehltWurden)
{
    const auto neueLeiste = [](QWidget *fenster, const QRect &platz, double punkte) {
        auto *leiste = new QTabBar(fenster);
        for (const char *text : {"mit Binomialverteilung", "mit Näherungsverfahren"})
            leiste->addTab(QString::fromUtf8(text));
        leiste->setUsesScrollButtons(false);
        leiste->setGeometry(platz);
        QFont schrift = leiste->font();
        schrift.setPointSizeF(punkte);
        leiste->setFont(schrift);
        LassReiterPassen(leiste);
        return leiste;
    };
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(700, 100);
    const QRect gross(0, 40, 273, 30);
    QTabBar *gewechselt = neueLeiste(fenster.get(), QRect(0, 0, 220, 24), 9);
    QTabBar *frisch = neueLeiste(fenster.get(), gross, 11.16);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_NE(gewechselt->style(), frisch->style()) << "the small bar takes narrow margins, the large one needs none";
    gewechselt->setGeometry(gross.translated(300, 0));
    QFont schrift = gewechselt->font();
    schrift.setPointSizeF(schrift.pointSizeF() * 1.24);
    gewechselt->setFont(schrift);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(gewechselt->style(), frisch->style());
    EXPECT_DOUBLE_EQ(gewechselt->font().pointSizeF(), frisch->font().pointSizeF());
    EXPECT_EQ(gewechselt->tabRect(1), frisch->tabRect(1));
}

// The narrower margins follow the room the bar has, not the room it had: wide enough again for
// its own margins, the bar takes them back, as a bar that was never narrow shows them.
TEST(Reitergroesse, SchmalereRaenderGehenWiederWennDieEigenenPassen)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(800, 100);
    auto *leiste = new QTabBar(fenster.get());
    for (const char *text : {"1. Dateneingabe", "2. Regression", "3. Histogramm", "Beispiele"})
        leiste->addTab(QLatin1String(text));
    leiste->setUsesScrollButtons(false);
    QFont schrift = leiste->font();
    schrift.setPointSizeF(9);
    leiste->setFont(schrift);
    const int eigen = leiste->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, leiste);
    leiste->setGeometry(0, 0, 230, 24);
    LassReiterPassen(leiste);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_LT(leiste->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, leiste), eigen);
    leiste->resize(600, 24);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(leiste->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, leiste), eigen);
    EXPECT_EQ(leiste->font().pointSizeF(), 9);
    EXPECT_LE(leiste->tabRect(3).right(), leiste->width());
}

// A bar lower than its tabs: font and picture shrink until the text's foot lies inside the bar
// (the text stands in the middle of its tab, an unselected one lower by the style's shift).
TEST(Reitergroesse, DieTexteBleibenInDerHoeheDerLeiste)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(400, 100);
    auto *leiste = new QTabBar(fenster.get());
    leiste->setDrawBase(false);
    leiste->addTab(QStringLiteral("Gitterlinien"));
    QPixmap bild(16, 16);
    bild.fill(Qt::black);
    leiste->addTab(QIcon(bild), QStringLiteral("logarithmisch"));
    leiste->setGeometry(0, 0, 300, 18);
    ASSERT_GT(leiste->tabRect(1).height(), 18) << "the fixture's tabs are higher than the bar";
    LassReiterPassen(leiste);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    const int versatz = leiste->style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, leiste);
    for (int i = 0; i < 2; ++i) {
        const QRect r = leiste->tabRect(i);
        EXPECT_LE(r.top() + (r.height() + leiste->fontMetrics().height()) / 2 + versatz, leiste->height()) << i;
    }
    EXPECT_LE(leiste->iconSize().height(), 16);
}

TEST(Reitergroesse, DieLeisteEinesBehaeltersNimmtDessenBreite)
{
    auto behaelter = std::make_unique<QWidget>();
    behaelter->resize(120, 60);
    QTabBar *leiste = ErzeugeReiterleiste(behaelter.get(), QStringList(2));
    behaelter->show();
    QApplication::processEvents();
    EXPECT_EQ(leiste->width(), 120);
    behaelter->resize(330, 60);
    QApplication::processEvents();
    EXPECT_EQ(leiste->width(), 330);
}

// A page control makes its bar only as wide as the bar asks: the tabs fit the control's
// width, in the largest font that does, not a bar that narrows with every smaller font.
TEST(Reitergroesse, DieReiterEinerSeitensteuerungNutzenDerenBreite)
{
    QTabWidget seiten;
    QFont schrift = seiten.font();
    schrift.setPixelSize(15);
    seiten.setFont(schrift);
    seiten.resize(380, 200);
    for (const char *text : {"Logistische Gleichung", "Sinus\u00B2", "Sinus\u00B2 Ziduvu", "Eigene Formel"})
        seiten.addTab(new QWidget, QString::fromUtf8(text));
    QTabBar *leiste = seiten.tabBar();
    LassReiterPassen(leiste);
    seiten.show();
    // Every fit asks the control for a new layout, and every layout resizes the bar.
    for (int i = 0; i < 10; ++i) {
        seiten.resize(380 + i % 2, 200);
        QApplication::processEvents();
    }
    const int groesse = leiste->font().pixelSize();
    EXPECT_LT(groesse, 15) << "the texts do not fit at 15 pixels";
    EXPECT_LE(leiste->tabRect(3).right(), seiten.width());
    // One pixel more would no longer fit the control.
    QFont groesser = leiste->font();
    groesser.setPixelSize(groesse + 1);
    const QFontMetrics masse(groesser), jetzt(leiste->font());
    int breite = 0;
    for (int i = 0; i < 4; ++i)
        breite += leiste->tabRect(i).width() + masse.horizontalAdvance(leiste->tabText(i))
                  - jetzt.horizontalAdvance(leiste->tabText(i));
    EXPECT_GT(breite, seiten.width());
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(leiste->tabRect(i).width(), jetzt.horizontalAdvance(leiste->tabText(i))) << i;
}

} // namespace

namespace {

// A family's parameter slots: "a = 1" and "b = 2,5", then eight blank ones (" "). The blank
// tabs take a narrow place: the two parameters keep the bar's font (with blank tabs of the
// usual width they would be set smaller), and every tab stands inside the bar; more parameters
// make the texts smaller again.
TEST(Reitergroesse, LeereReiterStehenSchmalUndLassenDenTextenIhreSchrift)
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(400, 100);
    auto *leiste = new TLueckenreiter(fenster.get());
    QFont schrift = leiste->font();
    schrift.setPointSizeF(11);
    leiste->setFont(schrift);
    leiste->setUsesScrollButtons(true);
    leiste->setExpanding(false);
    leiste->addTab(QStringLiteral("a = 1"));
    leiste->addTab(QStringLiteral("b = 2,5"));
    for (int i = 2; i < 10; ++i)
        leiste->addTab(QStringLiteral(" "));
    leiste->setGeometry(0, 0, 340, 34);
    LassReiterPassen(leiste);
    fenster->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(leiste->font().pointSizeF(), 11);
    EXPECT_LT(leiste->tabRect(9).right(), leiste->width()) << "the last slot stands inside the bar";
    EXPECT_LT(leiste->tabRect(2).width(), leiste->tabRect(0).width() / 2) << "a blank slot is narrow";
    for (int i = 2; i < 10; ++i)
        leiste->setTabText(i, QStringLiteral("k%1 = 1000").arg(i));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LT(leiste->font().pointSizeF(), 11);
}

} // namespace

namespace {

// Counts the fonts a bar is given.
class TSchriftzaehler : public QObject
{
public:
    explicit TSchriftzaehler(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FontChange)
            ++anzahl;
        return false;
    }
    int anzahl = 0;
};

// A fit settles: each change of the bar's width or of its texts sets its font at most once, a bar
// painted again and again (a caret or a slider beside it) keeps its font, and the font for a
// width and a tab set is the same whether the bar grew or shrank to that width. Family slots
// with three parameters and seven blank slots (a blank slot is as wide as the font is high, so
// it is narrower in a smaller font), and a low bar with a picture that shrinks with its font;
// each at every width from the room of the smallest font to that of its own.
TEST(Reitergroesse, EinePassungSetztJeAenderungHoechstensEinmalEineSchrift)
{
    struct TSatz
    {
        const char *name;
        bool luecken;
        QStringList texte;
        int hoehe;
    };
    const auto familie = [](QStringList parameter) {
        while (parameter.size() < 10)
            parameter << QStringLiteral(" ");
        return parameter;
    };
    const TSatz saetze[] = {
        {"Waagerechter Wurf", true,
         familie({QStringLiteral("v\u2080 = 8"), QStringLiteral("h\u2080 = 7"), QStringLiteral("g = 9,81")}),
         22},
        {"a = -2,5", true,
         familie({QStringLiteral("a = -2,5"), QStringLiteral("b = 1"), QStringLiteral("c = 1")}), 22},
        {"grid pages", false, {QStringLiteral("Gitterlinien"), QStringLiteral("logarithmisch")}, 18},
    };
    QPixmap bild(16, 16);
    bild.fill(Qt::black);
    for (const TSatz &satz : saetze) {
        SCOPED_TRACE(satz.name);
        const auto neueLeiste = [&](QWidget *fenster, double punkte) {
            QTabBar *leiste = satz.luecken ? new TLueckenreiter(fenster) : new QTabBar(fenster);
            QFont schrift = leiste->font();
            schrift.setPointSizeF(punkte);
            leiste->setFont(schrift);
            leiste->setDrawBase(false);
            leiste->setExpanding(false);
            leiste->setUsesScrollButtons(true);
            for (const QString &text : satz.texte)
                leiste->addTab(text);
            if (!satz.luecken)
                leiste->setTabIcon(1, QIcon(bild));
            return leiste;
        };
        // The room the tabs take with their own margins at the smallest size and at their own.
        QWidget probe;
        const auto platz = [&](double punkte) {
            QTabBar *leiste = neueLeiste(&probe, punkte);
            const int breite = leiste->tabRect(leiste->count() - 1).right() + 1;
            delete leiste;
            return breite;
        };
        const int schmal = platz(6.5), weit = platz(9);
        ASSERT_LT(schmal, weit);

        auto fenster = std::make_unique<QWidget>();
        fenster->resize(weit + 50, 60);
        QTabBar *leiste = neueLeiste(fenster.get(), 9);
        leiste->setGeometry(0, 0, weit + 4, satz.hoehe);
        LassReiterPassen(leiste);
        TSchriftzaehler schriften(leiste);
        fenster->show();
        const auto lasse = [&] {
            for (int i = 0; i < 4; ++i) {
                leiste->update();
                QApplication::processEvents();
            }
        };
        lasse();
        std::map<int, double> abwaerts;
        const auto ruhtBei = [&](int breite, const char *weg) {
            schriften.anzahl = 0;
            lasse();
            EXPECT_EQ(schriften.anzahl, 0) << weg << " " << breite << ": the bar at rest set its font again";
            EXPECT_LE(leiste->tabRect(leiste->count() - 1).right(), breite) << weg << " " << breite;
        };
        for (int breite = weit + 4; breite >= schmal; --breite) {
            leiste->resize(breite, satz.hoehe);
            schriften.anzahl = 0;
            lasse();
            EXPECT_LE(schriften.anzahl, 1) << "narrower, " << breite;
            ruhtBei(breite, "narrower");
            abwaerts[breite] = leiste->font().pointSizeF();
        }
        for (int breite = schmal; breite <= weit + 4; ++breite) {
            leiste->resize(breite, satz.hoehe);
            schriften.anzahl = 0;
            lasse();
            EXPECT_LE(schriften.anzahl, 1) << "wider, " << breite;
            ruhtBei(breite, "wider");
            EXPECT_EQ(leiste->font().pointSizeF(), abwaerts[breite]) << breite;
        }
        if (satz.luecken)
            EXPECT_EQ(leiste->font().pointSizeF(), 9) << "room for the own size";
        // A text changed as the slider changes a value: one font at most, and the font of a bar
        // that had these texts from the start.
        if (satz.luecken) {
            const int breite = (schmal + weit) / 2;
            leiste->resize(breite, satz.hoehe);
            lasse();
            for (const char *wert : {"a = -2,4", "a = -12,45", "a = -2,5"}) {
                schriften.anzahl = 0;
                leiste->setTabText(0, QLatin1String(wert));
                lasse();
                EXPECT_LE(schriften.anzahl, 1) << wert;
                ruhtBei(breite, wert);
            }
            QTabBar *frisch = neueLeiste(fenster.get(), 9);
            for (int i = 0; i < leiste->count(); ++i)
                frisch->setTabText(i, leiste->tabText(i));
            frisch->setGeometry(0, 30, breite, satz.hoehe);
            LassReiterPassen(frisch);
            frisch->show();
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(leiste->font().pointSizeF(), frisch->font().pointSizeF());
        }
    }
}

} // namespace
