// The example menus: the sections of PopupMenu2, the wrappers and stubs that lead to the
// examples, the gallery steps without a menu item, the help links and the menu buttons.
#include "example_library_fixture.h"

#include "functions/example_links.h"
#include "shell/help_link.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/example_popup.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/row_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

#include <memory>

namespace {

// Lookups run against the popup that GibBeispielpopup yields for Form1 at the moment of the call,
// so nothing is cached between tests. Items are addressed by object name, not by caption, because
// the captions change with the language.
class Beispielmenues : public Beispielbibliothek
{
protected:
    // Two tests maximise the graph window. Restoring it here rather than at the end of their
    // bodies also covers a fatal assertion, which leaves the body early. The null check allows for
    // a run in which no graph window exists, and the base teardown comes last so that the window
    // is still there to be restored.
    void TearDown() override
    {
        if (Graphik)
            Graphik->showNormal();
        Beispielbibliothek::TearDown();
    }

    static QMenu *Popup() { return GibBeispielpopup(*Form1); }
    // The search is recursive, so actions owned by submenus are found too. An unknown name gives a
    // null pointer, which callers have to check before they use the item.
    static QAction *Punkt(const char *name)
    {
        return Popup()->findChild<QAction *>(QLatin1String(name));
    }
};

// Replaces the menu opener for one test: records the menu and the point.
class TMenueZeuge
{
public:
    // The previous opener is saved before the replacement goes in. The replacement captures this,
    // so the object must stay alive for as long as it is installed. Results are overwritten by
    // each opening but never cleared, so a test that opens several menus has to reset the fields
    // itself.
    TMenueZeuge() : alt_(ZeigeMenue)
    {
        ZeigeMenue = [this](QMenu *m, const QPoint &ort) {
            menue = m;
            punkt = ort;
            for (QToolButton *k : Form1->findChildren<QToolButton *>())
                if (k->isDown())
                    gedrueckt = k;
        };
    }
    // Without this, ZeigeMenue would keep a function that points into a destroyed object, and the
    // next menu opened by a later test would write through it.
    ~TMenueZeuge() { ZeigeMenue = alt_; }
    QMenu *menue = nullptr;
    QPoint punkt;
    // Sampled while the menu is being opened, since the button may be up again once click()
    // returns. Only Form1's buttons are scanned: a press in the graph window leaves the old value
    // in place.
    QToolButton *gedrueckt = nullptr;

private:
    std::function<void(QMenu *, const QPoint &)> alt_;
};

TEST_F(Beispielmenues, SectionsStandInModuleOrderWithTheirSchemes)
{
    // A heading is recognised by exclusion: it has no submenu, is not a separator and carries tag
    // 100. The comparison covers order as well as content, so moving a section fails just like
    // dropping one.
    QStringList koepfe;
    for (QAction *a : Popup()->actions())
        if (!a->menu() && !a->isSeparator() && GibMenueTag(a) == 100)
            koepfe << a->objectName();
    EXPECT_EQ(koepfe, (QStringList{"Galerien0", "Funktionen2", "N51", "DreiDFunktionen", "Formeln1",
                                   "Raummodul1", "s1", "Daten1", "N3", "N31"}));
    const std::pair<const char *, TMenueschema> schemata[] = {
        {"VerschiedeneGeraden2", TMenueschema::Funktionen}, {"log4x6a", TMenueschema::Funktionen},
        {"s5", TMenueschema::Stochastik},        {"N6151", TMenueschema::Stochastik},
        {"MenuItem20a", TMenueschema::Daten},    {"Achteck2", TMenueschema::Geometrie},
        {"Galerien5", TMenueschema::Geometrie},  {"GalerieDaten1", TMenueschema::Daten},
        {"Galerien0", TMenueschema::Verschiedene},
    };
    SetzeMenuStil(Popup());
    // The scheme is asked for with the item's parent widget, which is the submenu for a nested
    // item. The same popup therefore yields different schemes from one item to the next.
    for (const auto &[name, schema] : schemata) {
        QAction *a = Punkt(name);
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(GibMenueschema(a, qobject_cast<QWidget *>(a->parent())), schema) << name;
    }
    // The two captions no label list writes follow the language when the menu opens.
    const int sprache = Einstellungen.Sprache;
    Einstellungen.Sprache = 1;
    WaehleSprache(1);
    // The signal is emitted by hand, so the captions are refreshed without a menu appearing on
    // screen. The language setting can be put back right after it, before the texts are compared.
    emit Popup()->aboutToShow();
    Einstellungen.Sprache = sprache;
    EXPECT_EQ(Punkt("Galerien0")->text(), QStringLiteral("Galleries"));
    EXPECT_EQ(Punkt("ProjektFraktale2")->text(), Sprachtext(1853));
    // Every item is found under its name alone, so the labelling writes its caption.
    for (QAction *a : Popup()->findChildren<QAction *>())
        if (!a->objectName().isEmpty())
            EXPECT_EQ(Form1->findChildren<QAction *>(a->objectName()).size(), 1) << a->objectName().toStdString();
}

// The main window's owner-drawn menus in their schemes; the log-scale pop-ups keep the style's
// own drawing.
TEST_F(Beispielmenues, TheMainWindowsMenusAreDrawnInTheirSchemes)
{
    const std::pair<const char *, TMenueschema> menues[] = {
        {"PopupMenu2", TMenueschema::Verschiedene}, {"PopupMenu4", TMenueschema::Funktionen},
        {"PopupMenuSpline", TMenueschema::Daten},   {"PopupMenu1", TMenueschema::Verschiedene},
        {"PopupMenuEinstell", TMenueschema::Verschiedene}, {"PopupMenuHilfe", TMenueschema::Verschiedene},
    };
    for (const auto &[name, schema] : menues) {
        auto *m = Form1->findChild<QMenu *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(m) << name;
        EXPECT_TRUE(dynamic_cast<TMenuStil *>(m->style())) << name;
        // With no action given, the question is about the menu as a whole rather than about one of
        // its items.
        EXPECT_EQ(GibMenueschema(nullptr, m), schema) << name;
    }
    for (const char *name : {"PopupLog", "PopupLog2", "PopupLog3"}) {
        auto *m = Form1->findChild<QMenu *>(QLatin1String(name));
        ASSERT_TRUE(m) << name;
        EXPECT_FALSE(dynamic_cast<TMenuStil *>(m->style())) << name;
    }
}

TEST_F(Beispielmenues, AnItemShowsOnlyWithItsHandlerAndSectionsOnlyWithAnItem)
{
    using Z = TPopupzeile;
    // Two sections of different shape: k1 holds e1 directly, while k2 holds e2 below the group g1.
    // Binding only e2 must therefore bring up k2, g1 and e2 and leave k1 and e1 hidden, which
    // shows that visibility passes through a group up to its heading.
    const TPopupzeile zeilen[] = {
        {Z::Kopf, "k1", "Eins"},    {Z::Eintrag, "e1", "a", 3}, {Z::Kopf, "k2", "Zwei"},
        {Z::Gruppe, "g1", "Gruppe"}, {Z::Eintrag, "e2", "b", 3}, {Z::Ende},
    };
    QMenu menue;
    BaueMenuezeilen(&menue, zeilen, std::size(zeilen));
    auto *e1 = menue.findChild<QAction *>(QStringLiteral("e1"));
    auto *e2 = menue.findChild<QAction *>(QStringLiteral("e2"));
    auto sichtbar = [&](const char *name) { return menue.findChild<QAction *>(QLatin1String(name))->isVisible(); };
    PasseBeispielmenueAn(&menue);
    for (const char *name : {"k1", "e1", "k2", "g1", "e2"})
        EXPECT_FALSE(sichtbar(name)) << name;
    int geladen = 0;
    // The counter tells the handlers apart. One trigger must give exactly 1: the first handler
    // adds 1 only if the sender is e2, whereas the refused one would add 100.
    ASSERT_TRUE(VerbindeBeispielpunkt(e2, [&](QObject *Sender) { geladen += Sender == e2; }));
    // A second handler is refused: the item keeps the first.
    EXPECT_FALSE(VerbindeBeispielpunkt(e2, [&](QObject *) { geladen += 100; }));
    PasseBeispielmenueAn(&menue);
    EXPECT_FALSE(sichtbar("k1"));
    EXPECT_FALSE(sichtbar("e1"));
    EXPECT_TRUE(sichtbar("k2"));
    EXPECT_TRUE(sichtbar("g1"));
    e2->trigger();
    EXPECT_EQ(geladen, 1);
    VerbindeBeispielpunkt(e1, [](QObject *) {});
    PasseBeispielmenueAn(&menue);
    EXPECT_TRUE(sichtbar("k1"));

    // In the example menu, a row's item shows exactly when the library holds its example.
    PasseBeispielmenueAn(Popup());
    // Rows that belong to another menu or have an empty item name are skipped, as there is nothing
    // in this popup to look up for them.
    for (const TBeispielverweis &v : Beispielverweise())
        if (qstrcmp(v.menue, "PopupMenu2") == 0 && *v.punkt) {
            QAction *a = Punkt(v.punkt);
            ASSERT_TRUE(a) << v.punkt;
            EXPECT_EQ(a->isVisible(), !GibVerweisziel(v).isEmpty()) << v.punkt;
        }
}

TEST_F(Beispielmenues, AWrapperKeepsAMaximisedGraphWindowMaximised)
{
    Zeige();
    Graphik->showMaximized();
    // The change of window state is delivered through events, so they are processed before the
    // state and the size are read as the reference.
    QCoreApplication::processEvents();
    ASSERT_TRUE(Graphik->isMaximized());
    const QSize groesse = Graphik->size();
    bool waehrendGesetzt = false;
    // The flag is clear again when the trigger returns, so it can only be seen set from inside the
    // load. The substituted display service samples it there.
    TDienstErsatz<void()> beobachter(&TDienste::beispieleDatenanzeigen,
                                     [&] { waehrendGesetzt = Graphik->resetGraphik; });
    antwort = ModalJa;
    Punkt("VerschiedeneGeraden2")->trigger();
    EXPECT_EQ(Graphik->merktagx, 1);
    EXPECT_TRUE(waehrendGesetzt);
    EXPECT_FALSE(Graphik->resetGraphik);
    EXPECT_TRUE(Graphik->isMaximized());
    EXPECT_EQ(Graphik->size(), groesse);
    // Declined: nothing loads, the flag is clear.
    Form1->AntwortJa = false;
    antwort = ModalNein;
    // The 5 is a marker: if the declined call loaded anything, the gallery number would be
    // overwritten and the check below would fail.
    Graphik->merktagx = 5;
    EXPECT_FALSE(FuehreBeispielverweisAus(*GibBeispielverweis(QStringLiteral("Rose3Click")), nullptr));
    EXPECT_EQ(Graphik->merktagx, 5);
    EXPECT_FALSE(Graphik->resetGraphik);
}

// Not maximised, a wrapper behaves like its loader, and a stub like its target: the same
// document and the same gallery number.
TEST_F(Beispielmenues, WrappersAndStubsGiveTheDocumentOfTheirTarget)
{
    const struct
    {
        const char *punkt, *ziel;
    } faelle[] = {
        {"VerschiedeneGeraden2", "VerschiedeneGeraden1Click"},
        {"ph7", "SpeedButton230Click"},
        {"hue21", "SpeedButton276Click"}, // a stub of a stub
        {"log5x7", "Logx7Click"},
        {"MenuItem20a", "MenuItem20Click"},
        {"Abi11", "Abi11Click"},
    };
    antwort = ModalJa;
    // Both from the same state: another example first, so that each has to write it all.
    auto vorher = [] {
        // A fatal assertion in a lambda leaves only the lambda, so the test itself goes on after a
        // failure here.
        ASSERT_TRUE(LadeBeispiel(QStringLiteral("Lemniskate1Click")));
        Graphik->merktagx = Graphik->merktags = 0;
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.punkt);
        vorher();
        ASSERT_TRUE(LadeBeispiel(QLatin1String(f.ziel)));
        // A copy is needed because the next call of vorher() loads another example into the same
        // global Dokument. The two gallery numbers and the first equation are kept for the same
        // reason.
        const auto erwartet = std::make_unique<TDokument>(Dokument);
        const int x = Graphik->merktagx, s = Graphik->merktags;
        const QString zeile1 = Gleichung(1);
        vorher();
        // The search starts at Form1 instead of using Punkt(), so a row may name an item of any
        // menu below the main window.
        QAction *a = Form1->findChild<QAction *>(QLatin1String(f.punkt));
        ASSERT_TRUE(a);
        a->trigger();
        EXPECT_TRUE(Dokument == *erwartet);
        EXPECT_EQ(Graphik->merktagx, x);
        EXPECT_EQ(Graphik->merktags, s);
        EXPECT_EQ(Gleichung(1), zeile1);
        EXPECT_FALSE(Graphik->resetGraphik);
    }
}

TEST_F(Beispielmenues, TheWrappersWithoutAnItemAreReachedThroughTheGallery)
{
    QList<int> nummern;
    for (const TBeispielverweis &v : Beispielverweise())
        if (v.rahmen && !*v.punkt)
            nummern << v.nummer;
    // The numbers come in table order, not sorted, so rearranging the rows changes this list too.
    EXPECT_EQ(nummern, (QList<int>{29, 27, 38, 41, 42, 45}));
    Zeige();
    Graphik->showMaximized();
    antwort = ModalJa;
    for (int n : nummern) {
        // The number of a row doubles as the index into the gallery's functions, and at() throws
        // if it is out of range. The window is maximised once before the loop, so each step also
        // relies on the previous one having left it that way.
        Beispielshows().Funktionen.at(std::size_t(n))(nullptr);
        EXPECT_EQ(Graphik->merktagx, n);
        EXPECT_TRUE(Graphik->isMaximized()) << n;
        EXPECT_FALSE(Graphik->resetGraphik);
    }
}

TEST_F(Beispielmenues, HelpLinksOpenTheirTutorialPageAndLeaveNoHint)
{
    QList<QUrl> geoeffnet;
    // The recorder takes the place of the real opener, so no browser starts. It holds a reference
    // to the local list and has to be removed before the test ends.
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet << url; });
    const QString basis = Sprachtexte[521];
    for (const auto &[name, seite] : {std::pair{"SpeedButton238", "/fe7.html"}, std::pair{"SpeedButton253", "/galerie13.html"}}) {
        auto *knopf = Form1->findChild<QToolButton *>(QLatin1String(name));
        ASSERT_TRUE(knopf) << name;
        knopf->click();
        // Fatal, because last() must not be called on an empty list.
        ASSERT_FALSE(geoeffnet.isEmpty());
        EXPECT_EQ(geoeffnet.last(), QUrl(basis + QLatin1String(seite)));
        EXPECT_TRUE(knopf->toolTip().isEmpty());
    }
    // Only http and https are handed on; the hint is empty all the same.
    Sprachtexte[521] = QStringLiteral("file:///etc");
    geoeffnet.clear();
    auto *hilfe = Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton238"));
    hilfe->click();
    // The shared text table and the opener are put back before the final checks, which need only
    // the local list and the button.
    Sprachtexte[521] = basis;
    SetzeAdressOeffner({});
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(hilfe->toolTip().isEmpty());
}

TEST_F(Beispielmenues, MenuButtonsOpenTheirMenusAtTheirCorners)
{
    Zeige();
    TMenueZeuge zeuge;
    // "Logarithmische Skalen": PopupLog3 one pixel right of the lower left corner, pressed
    // meanwhile.
    auto *log = Form1->findChild<QToolButton *>(QStringLiteral("SpeedButton285"));
    ASSERT_TRUE(log);
    log->click();
    ASSERT_TRUE(zeuge.menue);
    EXPECT_EQ(zeuge.menue->objectName(), QStringLiteral("PopupLog3"));
    // The expected point is built from the button's own height, so it holds for any layout: a
    // button 20 pixels high gives (1, 20), mapped to screen coordinates.
    EXPECT_EQ(zeuge.punkt, log->mapToGlobal(QPoint(1, log->height())));
    EXPECT_EQ(zeuge.gedrueckt, log);
    EXPECT_FALSE(log->isDown());
    // The examples buttons of both windows open PopupMenu2.
    ASSERT_TRUE(Form1->SpeedButton16);
    Form1->SpeedButton16->click();
    EXPECT_EQ(zeuge.menue, Popup());
    EXPECT_EQ(zeuge.punkt, Form1->SpeedButton16->mapToGlobal(QPoint(0, Form1->SpeedButton16->height())));
    EXPECT_FALSE(Form1->SpeedButton16->isDown());
    // Both graph window buttons open the same menu as the one before. Without the reset, a button
    // that did nothing would still pass on the earlier record.
    zeuge.menue = nullptr;
    Graphik->SpeedButton14->click();
    EXPECT_EQ(zeuge.menue, Popup());
    zeuge.menue = nullptr;
    Graphik->SpeedButton128->click();
    EXPECT_EQ(zeuge.menue, Popup());
    // This button uses its lower right corner, (width, height), whereas SpeedButton16 above uses
    // the lower left one, (0, height).
    EXPECT_EQ(zeuge.punkt, Graphik->SpeedButton128->mapToGlobal(
                               QPoint(Graphik->SpeedButton128->width(), Graphik->SpeedButton128->height())));
}

} // namespace
