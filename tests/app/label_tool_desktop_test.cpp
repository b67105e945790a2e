// The label tool on a real X server with a window manager: chosen by the main window's button,
// the graph window's button or the "Interaktiv" menu, at 125 % and 100 %, the pointer moved over
// the drawing and a text typed through the X server, a click places that text as a label (the
// edit that follows the pointer had the focus inside the inactive graph window, so the keys
// stayed with the main window and the click placed nothing).
#include "desktop_keys_fixture.h"

#include "windows/interface_scale.h"
#include "windows/paint_box.h"

#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// X keysyms of the keys typed.
constexpr std::uint32_t kTasteUmschalt = 0xffe1; // Shift_L
constexpr std::uint32_t kTasteA = 0x61;
constexpr std::uint32_t kTasteB = 0x62;

// The first receiver of each key typed through the X server, in order.
class TTastenspur : public QObject
{
public:
    TTastenspur() { qApp->installEventFilter(this); }
    ~TTastenspur() override { qApp->removeEventFilter(this); }

    bool Angekommen(int taste) const
    {
        return std::any_of(empfaenger.begin(), empfaenger.end(),
                           [taste](const auto &e) { return e.first == taste; });
    }

    std::vector<std::pair<int, QPointer<QWidget>>> empfaenger;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Qt passes a key on to the parents as the same event; the next key may reuse its place.
        if (e->type() == QEvent::KeyPress && e->spontaneous() && o->isWidgetType() && e != letzte) {
            empfaenger.push_back({static_cast<QKeyEvent *>(e)->key(), static_cast<QWidget *>(o)});
            letzte = e;
        } else if (e->type() == QEvent::KeyRelease) {
            letzte = nullptr;
        }
        return false;
    }

private:
    const QEvent *letzte = nullptr;
};

class Beschriftungswerkzeug : public Tastenwege
{
protected:
    // The shown button `name` of the window `fenster` itself.
    static QAbstractButton *Knopf(QWidget *fenster, const char *name)
    {
        for (QAbstractButton *k : fenster->findChildren<QAbstractButton *>(QLatin1String(name)))
            if (k->window() == fenster && k->isVisible())
                return k;
        return nullptr;
    }

    // A click on the button through the X server; what failed, empty when it was clicked.
    static std::string Klick(QAbstractButton *k)
    {
        if (!k)
            return "the button is not shown";
        return KlickeKnopf(k) ? std::string() : "the button took no click";
    }

    // Waits until the menu shows on the screen with the item `eintrag`, and clicks that item
    // through the X server.
    static bool KlickeEintrag(QMenu *menue, QAction *eintrag)
    {
        if (!menue || !eintrag
            || !WarteBis([&] { return Gezeigt(menue) && menue->actionGeometry(eintrag).isValid(); },
                         kAntwortMs))
            return false;
        return KlickeMaus(menue->mapToGlobal(menue->actionGeometry(eintrag).center()));
    }

    // "Interaktiv", "Geometrie", "Beschriftung" of the main window's menu bar, clicked through
    // the X server (the fixture's watcher, which closes menus, waits meanwhile). What failed;
    // empty when the tool was chosen.
    std::string WaehleImMenue()
    {
        auto *interaktiv = Form1->findChild<QAction *>(QStringLiteral("Interaktiv2"));
        // The bar lays its menus out in rows, each a bar of its own.
        QMenuBar *leiste = nullptr;
        for (QMenuBar *zeile : Form1->findChildren<QMenuBar *>())
            if (zeile->isVisible() && zeile->actions().contains(interaktiv))
                leiste = zeile;
        auto *geometrie = Form1->findChild<QAction *>(QStringLiteral("Geo1"));
        auto *beschriftung = Form1->findChild<QAction *>(QStringLiteral("I2b"));
        if (!leiste || !interaktiv || !interaktiv->menu() || !geometrie || !geometrie->menu()
            || !beschriftung)
            return "the menu has no item \"Beschriftung\" under \"Interaktiv\", \"Geometrie\"";
        waechter.stop();
        std::string fehler;
        if (!KlickeMaus(leiste->mapToGlobal(leiste->actionGeometry(interaktiv).center())))
            fehler = "the click on \"Interaktiv\" was refused";
        else if (!KlickeEintrag(interaktiv->menu(), geometrie))
            fehler = "\"Geometrie\" did not show";
        else if (!KlickeEintrag(geometrie->menu(), beschriftung))
            fehler = "\"Beschriftung\" did not show";
        else if (!WarteBis([] { return Modusnummer == 6; }, kAntwortMs))
            fehler = "the item chose no label tool";
        for (QMenu *m : {interaktiv->menu(), geometrie->menu()})
            if (m->isVisible())
                m->close();
        waechter.start();
        return fehler;
    }

    // The label tool off, the labels placed gone, the typewriter at rest, and the main window
    // with the keys, as after the user's work in it.
    static bool Ausgangslage()
    {
        if (!WarteBis([] { return !Graphik->Animation; }, kAntwortMs))
            return false;
        if (Modusnummer != 1)
            Rufe(Dienste().Graphik_UrsprungButtonClick);
        for (int n = 1; n <= 27; ++n)
            ::Beschriftungen[std::size_t(n)].Text.clear();
        Graphik->BeschrS.clear();
        Graphik->GraphikResize();
        return Modusnummer == 1 && KlickeTitel(Form1);
    }

    // A point of the drawing on the screen, where the graph window is the topmost window and the
    // label edit fits beside the pointer.
    static QPoint Zeichenpunkt()
    {
        QWidget *box = Graphik->PaintBox1;
        const QRect sichtbar = box->visibleRegion().boundingRect();
        return box->mapToGlobal(
            QPoint(sichtbar.left() + sichtbar.width() / 3, sichtbar.top() + sichtbar.height() / 2));
    }
};

struct TWahlweg
{
    const char *name;
    std::function<std::string()> waehle; // what failed; empty when the tool was chosen
};

// Each way of choosing the label tool at each scale: "Ab" typed over the drawing becomes label 1.
TEST_F(Beschriftungswerkzeug, TheTextTypedAfterEachWayOfChoosingTheToolBecomesTheLabel)
{
    // "Geometrie", the reset question answered "Ja".
    StelleResetFrage = [](const QString &) { return ModalJa; };
    Klicke(mGeometrie);
    ASSERT_EQ(Form1->TabSet1->currentIndex(), mGeometrie);
    // The main window's menu bar, which the options show.
    ZeigeHauptmenueleiste(true);
    auto *edit = Graphik->findChild<QLineEdit *>(QStringLiteral("BeschrEdit"));
    ASSERT_NE(edit, nullptr);

    const TWahlweg wege[] = {
        {"the main window's button", [] { return Klick(Knopf(Form1, "Beschriftbutton")); }},
        {"the graph window's button", [] { return Klick(Knopf(Graphik, "BeschriftButton")); }},
        {"the menu \"Interaktiv\"", [this] { return WaehleImMenue(); }},
    };
    for (const bool gross : {true, false}) {
        SCOPED_TRACE(gross ? "125 %" : "100 %");
        Vergroessere(gross, kSchirm, 96);
        ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
        ASSERT_EQ(IstSkaliert(Graphik), gross);
        for (const TWahlweg &weg : wege) {
            SCOPED_TRACE(weg.name);
            ASSERT_TRUE(Ausgangslage());
            const std::string fehler = weg.waehle();
            ASSERT_EQ(fehler, "");
            ASSERT_EQ(Modusnummer, 6);
            // The pointer onto the drawing: the edit follows it.
            const QPoint punkt = Zeichenpunkt();
            ASSERT_EQ(GibFensterBei(punkt), Xfenster(Graphik))
                << Fenstername(GibFensterBei(punkt)).toStdString();
            ASSERT_TRUE(BewegeMaus(punkt - QPoint(6, 4)) && BewegeMaus(punkt));
            ASSERT_TRUE(WarteBis([edit] { return edit->isVisible(); }, kAntwortMs))
                << "the edit did not follow the pointer";
            TTastenspur spur;
            ASSERT_TRUE(TippeKuerzel(kTasteUmschalt, kTasteA) && TippeTaste(kTasteB));
            ASSERT_TRUE(WarteBis([&spur] { return spur.Angekommen(Qt::Key_B); }, kAntwortMs))
                << "the keys arrived nowhere; the keyboard is with "
                << Fenstername(GibTastaturfenster()).toStdString()
                << ", active: " << Name(QApplication::activeWindow()).toStdString()
                << ", keys seen: " << spur.empfaenger.size();
            const QWidget *ziel = spur.empfaenger.back().second;
            ASSERT_TRUE(KlickeMaus(punkt));
            WarteBis([] { return !::Beschriftungen[1].Text.isEmpty(); }, 3000);
            EXPECT_EQ(::Beschriftungen[1].Text, QStringLiteral("Ab"))
                << "the keys went to " << Name(ziel).toStdString() << " in "
                << (ziel ? Name(ziel->window()).toStdString() : "");
            EXPECT_EQ(Graphik->BeschrS, QStringLiteral("A"));
        }
    }
}

} // namespace
