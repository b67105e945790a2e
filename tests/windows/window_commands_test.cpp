// The graph window's file menu and its owner-drawn look, the sound and touch buttons, the
// interactive tools menu and the decisions of the print and export commands.
#include "document_files_fixture.h"

#include "shell/control_texts.h"
#include "shell/print_requests.h"
#include "shell/program_start.h"
#include "platform/colors.h"
#include "shell/services.h"
#include "windows/main_window_commands.h"
#include "windows/menu_style.h"
#include "windows/module.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Tests the commands, menus and drawing of the graph window by driving the real window objects and
// comparing what they did with written-out expectations. The fixture tests trigger actions or
// click buttons on Graphik and Form1, while TDienstErsatz objects put recording lambdas in place
// of dialogs and exports, so a command shows up as an entry in a list or a counter. The drawing
// tests render a TMenuepunkt into a small image and compare pixel colours. Form1, Graphik,
// Einstellungen, Ellipsen and WineModus are shared global state, so a test that changes them has
// to keep its steps in order. The class adds nothing to DokumentDateien, whose members such as
// antwort, fragen, vorgaben and speichername steer and record the questions and file dialogs.
class Fensterbefehle : public DokumentDateien
{
};

TEST_F(Fensterbefehle, FileMenuOffersTheFileCommandsWithTheirShortcuts)
{
    const struct
    {
        QAction *aktion;
        // Kept as UTF-8 bytes, which is why the comparison goes through QString::fromUtf8: a
        // Latin-1 conversion would garble the umlaut of the second entry.
        const char *text;
        QKeySequence taste;
    } punkte[] = {
        {Graphik->Neu1, "Neu", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Graphik->ffnen1, "Öffnen...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Graphik->Speichern2, "Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Graphik->Speichern1, "Speichern unter...", QKeySequence(Qt::CTRL | Qt::Key_U)},
    };
    const QList<QAction *> menue = Graphik->PopupMenu1->actions();
    // Position counts as well: the four file commands must be the first four actions of the menu.
    // A wrong pointer ends the test at once, because the checks after it would then describe
    // another item.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(menue.at(i), punkte[i].aktion);
        EXPECT_EQ(punkte[i].aktion->text(), QString::fromUtf8(punkte[i].text));
        EXPECT_EQ(punkte[i].aktion->shortcut(), punkte[i].taste);
        EXPECT_TRUE(punkte[i].aktion->isVisible());
        EXPECT_EQ(GibMenueTag(punkte[i].aktion), 2);
    }
    // Nothing has been saved yet, so there is no file name to write to.
    // SaveWithAFileNameOpensNoDialog covers the other half, where a first save enables this item.
    EXPECT_FALSE(Graphik->Speichern2->isEnabled());
    // The main window's "Datei" button shows this menu.
    ASSERT_NE(Form1->SpeedButton14, nullptr);
    EXPECT_FALSE(Form1->SpeedButton14->isHidden());
}

// The graph window's whole file menu as it is built: every item in its order (separators as
// "-", the items of "Kopieren..." indented), its name, caption, key, colour tag and picture, and
// what each item runs when chosen; the toolbar strip of the presentation layout and the switches
// of the left strip with their captions, places and pictures.
TEST_F(Fensterbefehle, FileMenuAndToolbarStripAsBuilt)
{
    QStringList bau;
    // The function calls itself for submenus. That needs a named std::function captured by
    // reference, since a lambda held in an auto variable cannot be used inside its own
    // initialiser.
    const std::function<void(const QMenu *, const QString &)> lies = [&](const QMenu *menue, const QString &einzug) {
        for (const QAction *a : menue->actions()) {
            if (a->isSeparator()) {
                bau << einzug + QStringLiteral("-");
                continue;
            }
            // One line per item: name, caption, key, shortcut context, colour tag, picture index.
            // "Neu1|Neu|Ctrl+N|1|2|0" reads as Ctrl+N in context 1 (Qt::WindowShortcut), tag 2,
            // picture 0; a context of 0 is Qt::WidgetShortcut.
            bau << einzug
                       + QStringLiteral("%1|%2|%3|%4|%5|%6")
                             .arg(a->objectName(), a->text(), a->shortcut().toString())
                             .arg(a->shortcutContext())
                             .arg(GibMenueTag(a))
                             .arg(GibMenuebildindex(a));
            // The item that opens a submenu is listed first and its children follow two spaces
            // deeper, so "Kopieren1" stands directly above "  GraphenalsBitmap1" in the expected
            // list.
            if (a->menu())
                lies(a->menu(), einzug + QStringLiteral("  "));
        }
    };
    lies(Graphik->PopupMenu1, QString());
    const QStringList menueErwartet = {
        QStringLiteral("Neu1|Neu|Ctrl+N|1|2|0"),
        QStringLiteral("ffnen1|Öffnen...|Ctrl+O|1|2|1"),
        QStringLiteral("Speichern2|Speichern|Ctrl+S|1|2|2"),
        QStringLiteral("Speichern1|Speichern unter...|Ctrl+U|1|2|3"),
        QStringLiteral("-"),
        QStringLiteral("Drucken1|Drucken...|Ctrl+D|0|3|4"),
        QStringLiteral("Kopieren1|Kopieren...||1|3|5"),
        QStringLiteral("  GraphenalsBitmap1|Graphen als Bitmap|F5|0|3|6"),
        QStringLiteral("  GraphenalsMetadatei1|Graphen als Metadatei|F6|0|3|6"),
        QStringLiteral("  FraktalbildalsBitmap1|Fraktalbild als Bitmap|F10|0|3|6"),
        QStringLiteral("  WertetabelleinZwischenablage1|Wertetabelle in Zwischenablage||0|4|7"),
        QStringLiteral("  WertetabelleanExcel1|Wertetabelle an Excel||0|4|7"),
        QStringLiteral("  WertetabelleanWord1|Wertetabelle an Word||0|4|7"),
        QStringLiteral("  tg1|Tabelle Geometrie in Zwischenablage||0|4|7"),
        QStringLiteral("  tg2|Tabelle Geometrie an Excel||0|4|7"),
        QStringLiteral("  tg3|Tabelle Geometrie an Word||0|4|7"),
        QStringLiteral("  tf1|Infotabelle Fraktale in Zwischenablage||0|4|7"),
        QStringLiteral("  tf2|Infotabelle Fraktale an Excel||0|4|7"),
        QStringLiteral("  tf3|Infotabelle Fraktale an Word||0|4|7"),
        QStringLiteral("Exportieren1|Speichern als Bilddatei...|Ctrl+I|0|3|8"),
        QStringLiteral("-"),
        QStringLiteral("Reset1|Reset|Ctrl+R|0|5|9"),
        QStringLiteral("Beenden1|Beenden|Alt+F4|0|5|10"),
    };
    // Joined into one std::string, the lists are printed by GoogleTest as readable text on
    // failure, and a missing, extra or moved item fails just as a changed caption does.
    EXPECT_EQ(bau.join(QLatin1Char('\n')).toStdString(), menueErwartet.join(QLatin1Char('\n')).toStdString());

    QStringList knoepfe;
    // The casts give both strips the same pointer type, because a braced list in a range-based for
    // must have one element type. Only direct children are read, in the parent's own child order,
    // so buttons nested deeper would not appear.
    for (const QWidget *eltern : {static_cast<QWidget *>(Graphik->CoolBar2), static_cast<QWidget *>(Graphik->GroupBoxPanel4)})
        for (const QToolButton *k : eltern->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Geometry is relative to the parent widget, which is why the first button of either
            // strip starts at 2,2.
            const QRect r = k->geometry();
            knoepfe << QStringLiteral("%1/%2|%3|%4,%5,%6,%7|%8|%9|%10")
                           .arg(eltern->objectName(), k->objectName(), k->text())
                           .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                           .arg(k->isCheckable())
                           .arg(k->toolTip())
                           .arg(!k->icon().isNull());
        }
    // The places follow a gap of two pixels: SpeedButton4 starts at 2 and is 50 wide, so
    // SpeedButton14 starts at 2 + 50 + 2 = 54. In the left strip the same sum runs downwards, 2 +
    // 20 + 2 = 24. A button that changes its width therefore moves all those to its right.
    const QStringList knoepfeErwartet = {
        QStringLiteral("CoolBar2/SpeedButton4|Datei|2,2,50,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton14|Beispiele|54,2,62,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton8|Drucken|118,2,56,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton13|Export|176,2,50,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton28|Poster|228,2,50,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton7|Editor|280,2,50,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton9|Flächen|332,2,56,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton11|Senkrechte|390,2,70,23|0||0"),
        QStringLiteral("CoolBar2/SpeedButton12|Beschriftung|462,2,80,23|0||0"),
        QStringLiteral("CoolBar2/EinstButtonG||544,2,24,23|0|Einstellungen|1"),
        QStringLiteral("CoolBar2/SpeedButton36||570,2,24,23|0|Hilfe|1"),
        QStringLiteral("CoolBar2/BlasenButton||596,2,24,23|1|Tipps|1"),
        QStringLiteral("CoolBar2/SoundButton||622,2,24,23|1|Sound|1"),
        QStringLiteral("CoolBar2/TouchSpeed||648,2,24,23|1|Touch|1"),
        QStringLiteral("CoolBar2/MiniB||674,2,24,23|0|_|1"),
        QStringLiteral("CoolBar2/ExitB||700,2,24,23|0|X|1"),
        QStringLiteral("CoolBar2/SpeedButton15|Reset|726,2,44,23|0||0"),
        QStringLiteral("GroupBoxPanel4/GroesserButton|100%|2,2,50,20|1||0"),
        QStringLiteral("GroupBoxPanel4/Blasenbutton2|Tipps|2,24,50,20|1||0"),
        QStringLiteral("GroupBoxPanel4/soundbutton2|Sound|2,46,50,20|1||0"),
        QStringLiteral("GroupBoxPanel4/TouchSpeed2|Touch |2,68,50,20|1||0"),
    };
    EXPECT_EQ(knoepfe.join(QLatin1Char('\n')).toStdString(), knoepfeErwartet.join(QLatin1Char('\n')).toStdString());

    // What each item runs: the services it calls, the question it asks, the window it closes.
    QStringList lauf;
    // The replacements are named locals so that they live until the end of the test. Their lambdas
    // hold a reference to lauf, which is declared before them and so outlives them.
    TDienstErsatz<void(const TDruckauftrag &)> druck(&TDienste::DruckDlg_Zeige,
                                                     [&](const TDruckauftrag &) { lauf << QStringLiteral("drucken"); });
    // speicherseite is recorded too, because the menu item and the toolbar button open the same
    // dialog differently: Exportieren1 asks for the save page, SpeedButton13 does not.
    TDienstErsatz<void(const TExportauftrag &)> kopie(&TDienste::KopierDlg_Zeige, [&](const TExportauftrag &a) {
        lauf << QStringLiteral("kopierdialog%1").arg(a.speicherseite ? QStringLiteral(" save page") : QString());
    });
    TDienstErsatz<void(bool)> format(&TDienste::KopierDlg_WaehleFormat,
                                     [&](bool b) { lauf << QStringLiteral("format %1").arg(b); });
    TDienstErsatz<void()> bild(&TDienste::Graphik_Button1Click, [&] { lauf << QStringLiteral("bild"); });
    TDienstErsatz<void(int)> tabelle(&TDienste::ZeigeWertetabellenExport,
                                     [&](int art) { lauf << QStringLiteral("wertetabelle %1").arg(art); });
    TDienstErsatz<void()> plakat(&TDienste::Form34_Zeige, [&] { lauf << QStringLiteral("poster"); });
    TDienstErsatz<void()> reset(&TDienste::SetzeZurueckBinomial, [&] { lauf << QStringLiteral("reset"); });
    struct TSchliessen : QObject
    {
        QStringList *lauf;
        // Returning true keeps the close event from reaching Form1, and ignore() makes
        // QWidget::close report a refusal. Without the ignore() the event would stay accepted and
        // Qt would hide the main window in the middle of the test.
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() != QEvent::Close)
                return false;
            *lauf << QStringLiteral("schliessen");
            e->ignore();
            return true;
        }
    } schliessen;
    // Must be set before the filter is installed, since the pointer has no initial value and the
    // filter writes through it.
    schliessen.lauf = &lauf;
    Form1->installEventFilter(&schliessen);
    // Should a command ask something, it is answered No. The question text would also land in the
    // recorded line, and as the expected lines contain none, an item that starts asking fails
    // here.
    antwort = ModalNein;
    QStringList ablauf;
    // Runs one action with both records emptied first, so its line holds nothing of the action
    // before. Events are processed before reading the records, to catch work that the action only
    // queued. Services come first in the line, questions after them.
    const auto waehle = [&](QAction *a) {
        lauf.clear();
        fragen.clear();
        a->trigger();
        QCoreApplication::processEvents();
        ablauf << a->objectName() + QStringLiteral(": ") + (lauf + fragen).join(QStringLiteral(", "));
    };
    // Fixes the module for the first round, because Exportieren1 depends on it: here it opens the
    // copy dialog, on the fractal tab the poster.
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    for (QAction *a : {Graphik->Drucken1, Graphik->GraphenalsBitmap1, Graphik->GraphenalsMetadatei1,
                       Graphik->WertetabelleinZwischenablage1, Graphik->WertetabelleanExcel1,
                       Graphik->WertetabelleanWord1, Graphik->Exportieren1, Graphik->Reset1, Graphik->Beenden1})
        waehle(a);
    // The info tables run their twins in the main window's menu.
    for (const char *name : {"tg1", "tg2", "tg3", "tf1", "tf2", "tf3"}) {
        // Receiver of the connections below. It dies at the end of the pass and takes them along,
        // so actions that already existed under this name stop writing to lauf.
        QObject zeuge;
        // Commands find their twin by object name among the children of Form1, so an action with
        // that name and parent is enough to stand for the real menu entry.
        auto *zwilling = new QAction(QLatin1String(name), Form1);
        zwilling->setObjectName(QLatin1String(name));
        // Every action of that name is watched, not just the new one. The single "zwilling tg1" in
        // the expected line then also shows that exactly one of them was triggered.
        for (QAction *a : Form1->findChildren<QAction *>(QLatin1String(name)))
            QObject::connect(a, &QAction::triggered, &zeuge, [&lauf, name] { lauf << QStringLiteral("zwilling %1").arg(QLatin1String(name)); });
        waehle(Graphik->findChild<QAction *>(QLatin1String(name)));
        // Form1 outlives this loop, so the extra action is deleted here; otherwise a later lookup
        // by name could find it.
        delete zwilling;
    }
    // Tool buttons have no trigger(), so the steps of waehle are repeated with click(). Questions
    // are not recorded in this round.
    for (QToolButton *k : {Graphik->SpeedButton8, Graphik->SpeedButton13, Graphik->SpeedButton28}) {
        lauf.clear();
        k->click();
        QCoreApplication::processEvents();
        ablauf << k->objectName() + QStringLiteral(": ") + lauf.join(QStringLiteral(", "));
    }
    // Comes after the other commands on purpose: it moves the main window to the fractal tab. The
    // following Exportieren1 runs on that tab, which is why it appears twice in the expected list,
    // first with the save page and then with "poster".
    waehle(Graphik->FraktalbildalsBitmap1);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale);
    waehle(Graphik->Exportieren1);
    Form1->removeEventFilter(&schliessen);
    const QStringList ablaufErwartet = {
        QStringLiteral("Drucken1: drucken"),
        QStringLiteral("GraphenalsBitmap1: format 1, bild"),
        QStringLiteral("GraphenalsMetadatei1: format 0, bild"),
        QStringLiteral("WertetabelleinZwischenablage1: wertetabelle 0"),
        QStringLiteral("WertetabelleanExcel1: wertetabelle 1"),
        QStringLiteral("WertetabelleanWord1: wertetabelle 2"),
        QStringLiteral("Exportieren1: kopierdialog save page"),
        QStringLiteral("Reset1: reset"),
        QStringLiteral("Beenden1: schliessen"),
        QStringLiteral("tg1: zwilling tg1"),
        QStringLiteral("tg2: zwilling tg2"),
        QStringLiteral("tg3: zwilling tg3"),
        QStringLiteral("tf1: zwilling tf1"),
        QStringLiteral("tf2: zwilling tf2"),
        QStringLiteral("tf3: zwilling tf3"),
        QStringLiteral("SpeedButton8: drucken"),
        QStringLiteral("SpeedButton13: kopierdialog"),
        QStringLiteral("SpeedButton28: poster"),
        QStringLiteral("FraktalbildalsBitmap1: bild"),
        QStringLiteral("Exportieren1: poster"),
    };
    EXPECT_EQ(ablauf.join(QLatin1Char('\n')).toStdString(), ablaufErwartet.join(QLatin1Char('\n')).toStdString());
}

TEST_F(Fensterbefehle, NewAnsweredNoChangesNothing)
{
    antwort = ModalNein;
    // A path that does not exist yet. If New saved in spite of the No, the file would appear here
    // and the last check would notice it.
    speichername = Pfad("neu.kv12");
    Graphik->Neu1->trigger();
    // Exactly one question, and no entry in vorgaben, so the No ended the command before a file
    // dialog came up.
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_TRUE(vorgaben.isEmpty());
    EXPECT_FALSE(QFile::exists(speichername));
}

TEST_F(Fensterbefehle, SaveWithAFileNameOpensNoDialog)
{
    speichername = Pfad("erst.kv12");
    Graphik->Speichern1->trigger();
    ASSERT_TRUE(QFile::exists(speichername));
    ASSERT_EQ(vorgaben.size(), 1);
    EXPECT_TRUE(Graphik->Speichern2->isEnabled());
    // With the file gone, its return can only come from Speichern2. The count in vorgaben staying
    // at 1 shows that the second save reused the known name instead of asking again.
    QFile::remove(speichername);
    Graphik->Speichern2->trigger();
    EXPECT_EQ(vorgaben.size(), 1);
    EXPECT_TRUE(QFile::exists(speichername));
}

TEST_F(Fensterbefehle, PrintAndExportItemsShowOnlyWithTheirDialogs)
{
    // Visibility is worked out when this is called, not when a service appears, so it has to run
    // again after the print service is put in place below.
    Graphik->PasseDateimenueAn();
    EXPECT_FALSE(Graphik->Drucken1->isVisible());
    EXPECT_FALSE(Graphik->Exportieren1->isVisible());
    // Asked of the menu's action, because QMenu::isVisible() tells whether the menu is popped up
    // at the moment, not whether its entry is offered.
    EXPECT_FALSE(Graphik->Kopieren1->menuAction()->isVisible());
    int gedruckt = 0;
    TDienstErsatz<void(const TDruckauftrag &)> druck(&TDienste::DruckDlg_Zeige,
                                                     [&](const TDruckauftrag &) { ++gedruckt; });
    Graphik->PasseDateimenueAn();
    EXPECT_TRUE(Graphik->Drucken1->isVisible());
    Graphik->Drucken1->trigger();
    EXPECT_EQ(gedruckt, 1);
}

TEST(Menueaussehen, MeasureSeparatorsAndItems)
{
    // A size in pixels keeps the measured numbers independent of the screen's resolution.
    QFont schrift;
    schrift.setPixelSize(14);
    const QFontMetrics fm(schrift);
    EXPECT_EQ(MesseMenuepunkt(QStringLiteral("-"), QString(), schrift).height(), 7);
    // An empty caption is still a normal item of font height plus 8; it is the caption "-" that
    // makes a separator with its fixed height of 7.
    EXPECT_EQ(MesseMenuepunkt(QString(), QString(), schrift).height(), fm.height() + 8);
    const QSize neu = MesseMenuepunkt(QStringLiteral("Neu"), QStringLiteral("Ctrl+N"), schrift);
    // Caption and shortcut are measured as one string, with three spaces between them and one
    // behind, plus 28 pixels. Without a shortcut these spaces drop out, as the "&Datei" case
    // shows.
    EXPECT_EQ(neu.width(), fm.horizontalAdvance(QStringLiteral("Neu   Ctrl+N ")) + 28);
    EXPECT_EQ(neu.height(), fm.height() + 8);
    // The accelerator mark takes no room.
    EXPECT_EQ(MesseMenuepunkt(QStringLiteral("&Datei"), QString(), schrift).width(),
              fm.horizontalAdvance(QStringLiteral("Datei")) + 28);
}

// Renders one item 200 x 24 and returns the picture.
QImage Zeichne(const TMenuepunkt &punkt, TMenueschema schema = TMenueschema::Grafik)
{
    // The format has no alpha, so colours can be compared exactly. The black ground makes any spot
    // the drawing leaves out visible, since the tests expect white or scheme colours there.
    QImage bild(200, 24, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    QFont schrift;
    schrift.setPixelSize(16);
    ZeichneMenuepunkt(p, bild.rect(), punkt, schrift, schema);
    return bild;
}

bool EnthaeltFarbe(const QImage &bild, const QRect &bereich, const QColor &farbe)
{
    // right() and bottom() of a QRect are still inside it, hence the <=. QRect(32, 0, 160, 24)
    // covers x 32 to 191 and y 0 to 23. The match is exact, so for smoothed text it needs at least
    // one pixel that a stroke covers fully.
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                return true;
    return false;
}

TEST(Menueaussehen, HighlightDisabledHeadingAndSeparator)
{
    TMenuepunkt punkt;
    punkt.text = QStringLiteral("Speichern");
    punkt.tag = 2;
    punkt.hervorgehoben = true;
    // Highlighted: the tag's colour over the whole item, the icon column included.
    QImage bild = Zeichne(punkt);
    // Two probes clear of the caption: (2, 2) lies in the icon column, (190, 20) near the right
    // end. Both must show the same colour.
    EXPECT_EQ(bild.pixelColor(2, 2), QColor(130, 186, 0));
    EXPECT_EQ(bild.pixelColor(190, 20), QColor(130, 186, 0));
    // Disabled: white with grey-blue text even while highlighted.
    punkt.aktiv = false;
    bild = Zeichne(punkt);
    EXPECT_EQ(bild.pixelColor(190, 20), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(2, 2), MenueIconspalte);
    // Captions start at x = 32, so the search begins there and cannot be satisfied by something
    // drawn in the icon column.
    EXPECT_TRUE(EnthaeltFarbe(bild, QRect(32, 0, 160, 24), MenueGraublau));
    EXPECT_FALSE(EnthaeltFarbe(bild, bild.rect(), QColor(130, 186, 0)));
    // A heading: icon-column colour with its top line.
    TMenuepunkt kopf;
    kopf.text = QStringLiteral("Kopf");
    kopf.tag = 100;
    bild = Zeichne(kopf);
    EXPECT_EQ(bild.pixelColor(100, 0), MenueKopflinie);
    EXPECT_EQ(bild.pixelColor(190, 20), MenueIconspalte);
    // "Schließen" of the node menu turns red when highlighted.
    kopf.tag = 101;
    kopf.hervorgehoben = true;
    bild = Zeichne(kopf);
    EXPECT_EQ(bild.pixelColor(190, 20), QColor(255, 0, 0));
    // A separator: a 2-pixel line in the middle from the icon column on.
    TMenuepunkt trenner;
    trenner.text = QStringLiteral("-");
    bild = Zeichne(trenner);
    // The item is 24 high, so its middle falls between rows 11 and 12 and the line takes both. Row
    // 5 further down serves as proof that the rest stays white.
    EXPECT_EQ(bild.pixelColor(100, 11), MenueIconspalte);
    EXPECT_EQ(bild.pixelColor(100, 12), MenueIconspalte);
    EXPECT_EQ(bild.pixelColor(100, 5), QColor(Qt::white));
}

TEST(Menueaussehen, HighlightColoursByTag)
{
    // Tags 0 and 17 lie just outside the range from 1 to 16 and share one fallback colour, so this
    // checks both ends of the range.
    EXPECT_EQ(GibHervorhebungsfarbe(1), QColor(255, 143, 50));
    EXPECT_EQ(GibHervorhebungsfarbe(16), QColor(90, 146, 0));
    EXPECT_EQ(GibHervorhebungsfarbe(0), QColor(0, 114, 198));
    EXPECT_EQ(GibHervorhebungsfarbe(17), QColor(0, 114, 198));
}

QColor Win(int farbe)
{
    // The expected numbers are TColor values with red in the lowest byte, so 255 is pure red,
    // where Qt's QRgb order would make it blue. Going through ColorToQColor keeps that conversion
    // in one place.
    return ColorToQColor(TColor(farbe));
}

// The darkest pixel of a region (the text).
int Fettmass(const QImage &bild)
{
    // Counts the pixels whose lightness is below 160 on the scale from 0 to 255. With equal text
    // and size a bold caption covers more of them, so two counts can be compared as stroke weight.
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y).lightness() < 160)
                ++dunkel;
    return dunkel;
}

TEST(Menueschemata, BackgroundByTagSchemeAndState)
{
    using S = TMenueschema;
    // A row gives scheme, tag, highlighted, enabled and the expected colour. Together the rows fix
    // an order of precedence: being a heading beats being disabled, as in {Daten, 100, true,
    // false}, and being disabled beats being highlighted, as in {Stochastik, 3, true, false},
    // which comes out white.
    const struct
    {
        S schema;
        int tag;
        bool hervorgehoben, aktiv;
        int farbe; // at the right end of the item
    } faelle[] = {
        {S::Funktionen, 16, true, true, 6579430},
        {S::Geometrie, 16, true, true, 15093880},
        {S::Raummodul, 16, true, true, 2508754},
        {S::Stochastik, 3, true, true, 13808235},
        {S::Daten, 8, true, true, 11643194},
        {S::Fraktale, 10, true, true, 9198309},
        // 33 and 51 have colours of their own only in some schemes.
        {S::Stochastik, 33, true, true, 16757341},
        {S::Geometrie, 33, true, true, 13005312},
        {S::Funktionen, 51, true, true, 3313663},
        {S::Verschiedene, 0, true, true, 13005312},
        {S::Verschiedene, 77, true, true, 13005312},
        // Not highlighted: white; disabled: white even when highlighted.
        {S::Funktionen, 16, false, true, 16777215},
        {S::Stochastik, 3, true, false, 16777215},
        // A heading keeps the stripe colour when highlighted, disabled or both.
        {S::Geometrie, 100, true, true, 9568222},
        {S::Daten, 100, true, false, 14019518},
        // Every tag from 100 up is a heading in the function scheme only.
        {S::Funktionen, 105, false, true, 7600379},
        {S::Geometrie, 105, false, true, 16777215},
        // The graph window's tag-101 heading turns red, the other schemes' 101 is no heading.
        {S::Grafik, 101, true, true, 255},
        {S::Fraktale, 101, true, true, 13005312},
    };
    for (const auto &f : faelle) {
        TMenuepunkt punkt;
        punkt.text = QStringLiteral("Eintrag");
        punkt.tag = f.tag;
        punkt.hervorgehoben = f.hervorgehoben;
        punkt.aktiv = f.aktiv;
        const QImage bild = Zeichne(punkt, f.schema);
        // x = 195 lies right of the caption, so the background is read. The streamed text names
        // the row, because all failures in this loop would otherwise point to the same place.
        EXPECT_EQ(bild.pixelColor(195, 20), Win(f.farbe))
            << "scheme " << int(f.schema) << " tag " << f.tag << " highlighted "
            << f.hervorgehoben << " enabled " << f.aktiv;
    }
}

TEST(Menueschemata, DisabledItemIsGreyTextOnWhiteEvenWhenSelected)
{
    for (TMenueschema schema : {TMenueschema::Stochastik, TMenueschema::Funktionen}) {
        TMenuepunkt punkt;
        // Wide letters with thick strokes make sure that some pixels carry the pure text colour,
        // which the exact search below depends on.
        punkt.text = QStringLiteral("MMMMMM");
        punkt.tag = 16;
        punkt.hervorgehoben = true;
        punkt.aktiv = false;
        const QImage bild = Zeichne(punkt, schema);
        // Expected colours are taken from the scheme's own table, so the test checks where they
        // are used, not their values.
        const TMenueschemadaten &s = GibMenueschemadaten(schema);
        EXPECT_EQ(bild.pixelColor(2, 2), s.streifen);
        EXPECT_EQ(bild.pixelColor(195, 2), QColor(Qt::white));
        EXPECT_TRUE(EnthaeltFarbe(bild, QRect(32, 0, 120, 24), s.grau));
        EXPECT_FALSE(EnthaeltFarbe(bild, bild.rect(), GibHervorhebungsfarbe(16, schema)));
    }
}

TEST(Menueschemata, SelectedHeadingKeepsTheHeadingLook)
{
    TMenuepunkt kopf;
    kopf.text = QStringLiteral("Geometrie");
    kopf.tag = 100;
    const QImage ruhig = Zeichne(kopf, TMenueschema::Geometrie);
    // Nothing but the highlight changes between the two pictures, so comparing them whole shows
    // that it has no effect on a heading.
    kopf.hervorgehoben = true;
    const QImage gewaehlt = Zeichne(kopf, TMenueschema::Geometrie);
    // The same picture: stripe colour, top line, bold centred text.
    EXPECT_EQ(ruhig, gewaehlt);
    const TMenueschemadaten &s = GibMenueschemadaten(TMenueschema::Geometrie);
    EXPECT_EQ(gewaehlt.pixelColor(100, 0), s.kopflinie);
    EXPECT_EQ(gewaehlt.pixelColor(2, 20), s.streifen);
    // This area spans x 60 to 139, the middle of the 200 pixel wide item, where a centred caption
    // must leave its colour.
    EXPECT_TRUE(EnthaeltFarbe(gewaehlt, QRect(60, 2, 80, 20), s.kopftext));
    // Centred: the text keeps off the left part where plain captions start.
    EXPECT_FALSE(EnthaeltFarbe(gewaehlt, QRect(32, 2, 20, 20), s.kopftext));
    // Bold: more dark pixels than the same caption as a plain item.
    TMenuepunkt normal = kopf;
    // Copied from the heading after it was highlighted, so both the tag and the highlight have to
    // be reset to get a plain item with the same caption.
    normal.tag = 0;
    normal.hervorgehoben = false;
    // The cut starts at x = 28 and y = 1 to leave out the stripe and the heading's top line, which
    // would otherwise count as text.
    EXPECT_GT(Fettmass(gewaehlt.copy(28, 1, 172, 22)),
              Fettmass(Zeichne(normal, TMenueschema::Geometrie).copy(28, 1, 172, 22)));
}

TEST(Menueschemata, UnderWineTheSchemesWineTagsAreWrittenInArial)
{
    using S = TMenueschema;
    // family() returns the name that was asked for, so the comparisons work even where this font
    // is not installed.
    QFont schrift(QStringLiteral("DejaVu Sans"));
    // WineModus is global, so its value is saved and put back at the end. The checks in between
    // are EXPECT and not ASSERT, since an ASSERT would leave the function before the restoring
    // line.
    const bool wine = WineModus;
    WineModus = true;
    // The pair of scheme and tag decides, not the tag alone: 51 means Arial in Funktionen but not
    // in Geometrie, 33 in Stochastik and Daten but not in Grafik.
    const struct
    {
        S schema;
        int tag;
        bool arial;
    } faelle[] = {{S::Funktionen, 51, true}, {S::Funktionen, 101, true}, {S::Stochastik, 33, true},
                  {S::Daten, 33, true},      {S::Funktionen, 3, false},  {S::Geometrie, 51, false},
                  {S::Grafik, 33, false}};
    for (const auto &f : faelle)
        EXPECT_EQ(GibMenueschrift(schrift, f.tag, f.schema).family() == QLatin1String("Arial"), f.arial)
            << int(f.schema) << " " << f.tag;
    WineModus = false;
    EXPECT_EQ(GibMenueschrift(schrift, 51, S::Funktionen).family(), schrift.family());
    WineModus = wine;
}

TEST(Menueschemata, CheckedRadioItemShowsTheRadioMarkOfItsState)
{
    TMenuepunkt punkt;
    punkt.text = QStringLiteral("Deutsch");
    punkt.hakbar = punkt.haken = punkt.radio = true;
    // A plain red square as the item's own image, so that a search for red tells whether that
    // image was drawn or the mark took its place.
    QPixmap rot(16, 16);
    rot.fill(Qt::red);
    punkt.bild = QIcon(rot);
    // The mark's number is 86 for a check item or 88 for a radio item, plus 1 when highlighted: a
    // highlighted radio item gives 89. An unchecked item gives -1, meaning no mark, and its own
    // image is drawn instead.
    EXPECT_EQ(GibHakenbild(punkt), 88);
    QImage bild = Zeichne(punkt, TMenueschema::Verschiedene);
    // Image 88: the grey-blue dot in the middle of the stripe; the item's own image not shown.
    EXPECT_EQ(bild.pixelColor(14, 12), MenueGraublau);
    EXPECT_FALSE(EnthaeltFarbe(bild, bild.rect(), QColor(Qt::red)));
    punkt.hervorgehoben = true;
    EXPECT_EQ(GibHakenbild(punkt), 89);
    bild = Zeichne(punkt, TMenueschema::Verschiedene);
    EXPECT_EQ(bild.pixelColor(14, 12), QColor(Qt::white));
    // A check item: 86 and 87; unchecked: its own image.
    punkt.radio = false;
    EXPECT_EQ(GibHakenbild(punkt), 87);
    punkt.hervorgehoben = false;
    EXPECT_EQ(GibHakenbild(punkt), 86);
    punkt.haken = false;
    EXPECT_EQ(GibHakenbild(punkt), -1);
    // The 16 x 16 image sits around (14, 12), the same centre as the mark: x from 6 to 21 and, in
    // the 24 pixel high item, y from 4 to 19.
    EXPECT_TRUE(EnthaeltFarbe(Zeichne(punkt, TMenueschema::Verschiedene), QRect(6, 4, 16, 16),
                              QColor(Qt::red)));
}

TEST(Menueschemata, SeparatorUsesTheSchemesSeparatorColour)
{
    TMenuepunkt trenner;
    trenner.text = QStringLiteral("-");
    const QImage bild = Zeichne(trenner, TMenueschema::NurRaummodul);
    // Stripe and separator differ in this scheme only.
    EXPECT_EQ(bild.pixelColor(100, 11), Win(11061759));
    EXPECT_EQ(bild.pixelColor(100, 12), Win(11061759));
    // At x = 10 the stripe's colour must show on the same row, so the separator line does not run
    // across the stripe.
    EXPECT_EQ(bild.pixelColor(10, 12), Win(11070207));
    EXPECT_EQ(bild.pixelColor(100, 5), QColor(Qt::white));
}

// The style finds the scheme of a real menu: set on the menu, inherited by a submenu, or
// set on one item.
TEST(Menueschemata, MenusDrawTheirItemsInTheirScheme)
{
    QMenu menue;
    QAction *a = menue.addAction(QStringLiteral("Sinus"));
    SetzeMenueTag(a, 16);
    QMenu *unter = menue.addMenu(QStringLiteral("Mehr"));
    QAction *b = unter->addAction(QStringLiteral("Kosinus"));
    SetzeMenueTag(b, 16);
    QAction *t = menue.addSeparator();
    QAction *c = menue.addAction(QStringLiteral("Punkt"));
    SetzeMenueTag(c, 16);
    // A scheme set on the item itself wins over that of the menu, although the menu's scheme is
    // set afterwards.
    SetzeMenueschema(c, TMenueschema::Geometrie);
    SetzeMenuStil(&menue, TMenueschema::Funktionen);
    EXPECT_EQ(GibMenueschema(a, &menue), TMenueschema::Funktionen);
    EXPECT_EQ(GibMenueschema(b, unter), TMenueschema::Funktionen);
    EXPECT_EQ(GibMenueschema(c, &menue), TMenueschema::Geometrie);
    // A menu without a scheme is drawn like the graph window's menus.
    QMenu ohne;
    EXPECT_EQ(GibMenueschema(ohne.addAction(QStringLiteral("x")), &ohne), TMenueschema::Grafik);

    // The menu has to be open before it is grabbed: it is laid out then, which actionGeometry
    // relies on, and setActiveAction makes the style paint the item as highlighted.
    menue.popup(QPoint(0, 0));
    menue.setActiveAction(a);
    QImage bild = menue.grab().toImage();
    const QRect ra = menue.actionGeometry(a);
    // The same colours as for tag 16 of Funktionen and Geometrie in BackgroundByTagSchemeAndState.
    // Both items have tag 16 here too, so the different result comes from the scheme.
    EXPECT_EQ(bild.pixelColor(ra.right() - 4, ra.center().y()), Win(6579430));
    menue.setActiveAction(c);
    bild = menue.grab().toImage();
    const QRect rc = menue.actionGeometry(c);
    EXPECT_EQ(bild.pixelColor(rc.right() - 4, rc.center().y()), Win(15093880));
    // A real menu takes its heights from the style as well: this is the 7 pixels that
    // MesseMenuepunkt gives for "-".
    EXPECT_EQ(menue.actionGeometry(t).height(), 7);
    // The longest caption fits its text rectangle (32 from the left, 8 from the right), and a
    // submenu's caption keeps clear of its arrow.
    QAction *lang = menue.addAction(QStringLiteral("Gedämpfte Lissajous-Figur 9"));
    QAction *gruppe = menue.addMenu(QStringLiteral("Verteilungen, Testen von Hypothesen"))->menuAction();
    // Closed and opened again so that the menu is laid out with the two captions added since.
    menue.hide();
    menue.popup(QPoint(0, 0));
    const QFontMetrics fm(menue.font());
    // 40 is the sum of the two margins, 32 + 8. The submenu's entry needs another 12 for the
    // arrow.
    EXPECT_GE(menue.actionGeometry(lang).width(), fm.horizontalAdvance(lang->text()) + 40);
    EXPECT_GE(menue.actionGeometry(gruppe).width(), fm.horizontalAdvance(gruppe->text()) + 40 + 12);
    menue.hide();
}

// A menu a module adds to the graph window later takes the owner-drawn look, its submenus
// when it opens.
TEST_F(Fensterbefehle, EveryPopupMenuOfTheGraphWindowIsOwnerDrawn)
{
    // The unique_ptr deletes the menu at the end of the test although Graphik is its parent. That
    // is no double deletion, because a QObject removes itself from its parent when it is
    // destroyed.
    auto menue = std::make_unique<QMenu>(Graphik);
    QMenu *unter = menue->addMenu(QStringLiteral("Knoten"));
    // Lets work that was queued when the menu was added to Graphik run before the style is looked
    // at.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dynamic_cast<TMenuStil *>(menue->style()));
    EXPECT_EQ(GibMenueschema(nullptr, menue.get()), TMenueschema::Grafik);
    // Emitted by hand, so the submenu gets its style without a menu appearing on the screen.
    emit menue->aboutToShow();
    EXPECT_TRUE(dynamic_cast<TMenuStil *>(unter->style()));
}

TEST_F(Fensterbefehle, SoundButtonsAllFollowOneSwitch)
{
    // A pressed button means sound off, while the Sound1 menu item is checked when sound is on.
    // That is why Sound1 is expected opposite to the three buttons and equal to the negated
    // TonAus.
    Graphik->soundbutton2->click();
    EXPECT_TRUE(Graphik->soundbutton2->isChecked());
    EXPECT_TRUE(Graphik->SoundButton->isChecked());
    EXPECT_TRUE(Form1->SoundButton->isChecked());
    EXPECT_FALSE(Form1->Sound1->isChecked());
    EXPECT_TRUE(Einstellungen.TonAus);
    // Switches back through a different button than before, which proves that they share one state
    // and also leaves the setting switched on again.
    Graphik->SoundButton->click();
    EXPECT_FALSE(Graphik->soundbutton2->isChecked());
    EXPECT_FALSE(Form1->SoundButton->isChecked());
    EXPECT_TRUE(Form1->Sound1->isChecked());
    EXPECT_FALSE(Einstellungen.TonAus);
}

TEST_F(Fensterbefehle, TouchButtonsSwitchTouchModeAndTellTheirState)
{
    Graphik->TouchSpeed2->click();
    EXPECT_TRUE(Form1->Touch1->isChecked());
    EXPECT_TRUE(Graphik->TouchSpeed->isChecked());
    EXPECT_EQ(Einstellungen.TouchModus, 1);
    // The handler is called directly, since click() sends no mouse press to it. While touch mode
    // is on, the hint must end with the text for that state.
    Graphik->TouchSpeedMouseDown(Graphik->TouchSpeed);
    EXPECT_TRUE(GibHinweisText(Graphik->TouchSpeed).endsWith(Sprachtext(1857)));
    Graphik->TouchSpeed2->click();
    EXPECT_FALSE(Form1->Touch1->isChecked());
    // Off is stored as -1 and not 0, so code that tests TouchModus for non-zero would take it for
    // on.
    EXPECT_EQ(Einstellungen.TouchModus, -1);
}

TEST(Interaktivmenue, GeometryToolsKeepAGeometryModule)
{
    // Indexed by module number: entry 2 gives mStochastik and entry 5 m3DGeometrie, the other five
    // give mGeometrie.
    const int erwartet[] = {mGeometrie, mGeometrie, mStochastik, mGeometrie,
                            mGeometrie, m3DGeometrie, mGeometrie};
    for (int modul = 0; modul <= 6; ++modul)
        EXPECT_EQ(GibMenueModul(modul), erwartet[modul]) << modul;
}

TEST_F(Fensterbefehle, InteractiveEntriesSwitchModuleAndSelectTheTool)
{
    QStringList werkzeuge;
    // The service may be handed a null pointer for "no tool", which is recorded as "-" rather than
    // dereferenced.
    TDienstErsatz<void(QObject *)> wahl(&TDienste::Graphik_WaehleWerkzeug, [&](QObject *w) {
        werkzeuge << (w ? w->objectName() : QStringLiteral("-"));
    });
    // The three rounds build on each other: I8 is left checked here, so the next round can show
    // that I2100 unchecks it without leaving its module, and the final count of 3 covers one
    // service call for each trigger.
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    auto *tangente = Form1->findChild<QAction *>(QStringLiteral("I8"));
    ASSERT_NE(tangente, nullptr);
    tangente->trigger();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    EXPECT_TRUE(tangente->isChecked());
    ASSERT_EQ(werkzeuge.size(), 1);

    Form1->TabSet1->setCurrentIndex(mStochastik);
    Form1->findChild<QAction *>(QStringLiteral("I2100"))->trigger();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mStochastik);
    EXPECT_FALSE(tangente->isChecked());

    Form1->TabSet1->setCurrentIndex(mDaten);
    Form1->findChild<QAction *>(QStringLiteral("I5"))->trigger();
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mGeometrie);
    EXPECT_EQ(werkzeuge.size(), 3);
}

TEST(Druckbefehl, GridOptionAndValueTableText)
{
    EXPECT_FALSE(GitterlinienOptionSichtbar(QStringLiteral("0a")));
    EXPECT_FALSE(GitterlinienOptionSichtbar(QStringLiteral("3 ")));
    EXPECT_TRUE(GitterlinienOptionSichtbar(QStringLiteral("1b")));
    const QString f = QStringLiteral("f(x) = a*x^2");
    // With all three flags set the text is built from the formula, two spaces, Sprachtext(154) and
    // "  a=2". With the third flag false and "x" as value the parameter part falls away. With the
    // first flag false a question mark takes the place of the formula, although f is passed.
    EXPECT_EQ(GibWertetabellentext(f, true, true, true, QStringLiteral("a"), QStringLiteral("2")),
              Sprachtext(155) + QLatin1Char(' ') + f + QStringLiteral("  ") + Sprachtext(154)
                  + QStringLiteral("  a=2"));
    EXPECT_EQ(GibWertetabellentext(f, true, true, false, QStringLiteral("a"), QStringLiteral("x")),
              Sprachtext(155) + QLatin1Char(' ') + f);
    EXPECT_EQ(GibWertetabellentext(f, false, false, false, {}, {}),
              Sprachtext(155) + QStringLiteral(" ?"));
}

TEST(Druckbefehl, CaptionsByModule)
{
    // One lage is carried through the test and only partly changed, so fields set earlier, such as
    // wertetabellentext, still hold in the later steps.
    TDrucklage lage;
    lage.wertetabellentext = QStringLiteral("T");
    lage.linemode = QStringLiteral("1b");
    TDruckauftrag a = GibDruckauftrag(lage);
    EXPECT_TRUE(a.cb1Sichtbar);
    EXPECT_EQ(a.cb1Text, QStringLiteral("T"));
    EXPECT_EQ(a.titel, Sprachtext(362));
    lage.modul = mDaten;
    a = GibDruckauftrag(lage);
    EXPECT_FALSE(a.cb1Sichtbar);
    EXPECT_EQ(a.titel, Sprachtext(1526));
    lage.modul = mGeometrie;
    lage.geometrieFlag = true;
    a = GibDruckauftrag(lage);
    EXPECT_EQ(a.cb1Text, QStringLiteral("mit ") + Sprachtext(130));
    EXPECT_EQ(a.titel, Sprachtext(955));
    // geometrieFlag is still true here, so this also shows that fractal mode takes precedence over
    // it in the title.
    lage.fraktalmodus = true;
    a = GibDruckauftrag(lage);
    EXPECT_TRUE(a.fraktal);
    EXPECT_EQ(a.titel, Sprachtext(956));
}

TEST_F(Fensterbefehle, HatchedCirclesAreOfferedTheCopyDialogInstead)
{
    int gedruckt = 0, kopiert = 0;
    bool bitmap = false;
    TDienstErsatz<void(const TDruckauftrag &)> druck(&TDienste::DruckDlg_Zeige,
                                                     [&](const TDruckauftrag &) { ++gedruckt; });
    TDienstErsatz<void(const TExportauftrag &)> kopie(&TDienste::KopierDlg_Zeige,
                                                      [&](const TExportauftrag &) { ++kopiert; });
    TDienstErsatz<void(bool)> format(&TDienste::KopierDlg_WaehleFormat,
                                     [&](bool b) { bitmap = b; });
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    // A radius text in entry 4 is what makes the print command switch to the copy dialog with the
    // bitmap format and one message.
    Ellipsen[4].Radius = QStringLiteral("4");
    Form1->SpeedButton1Click(Form1);
    // Ellipsen is global, so the entry is emptied before the checks. The second click then runs
    // without it and has to print.
    Ellipsen[4].Radius.clear();
    EXPECT_EQ(gedruckt, 0);
    EXPECT_EQ(kopiert, 1);
    EXPECT_TRUE(bitmap);
    EXPECT_EQ(meldungen.size(), 1);
    Form1->SpeedButton1Click(Form1);
    EXPECT_EQ(gedruckt, 1);
}

TEST_F(Fensterbefehle, ExportMenuSelectsTheSavePageOrThePoster)
{
    QList<bool> seiten;
    int poster = 0;
    TDienstErsatz<void(const TExportauftrag &)> kopie(
        &TDienste::KopierDlg_Zeige, [&](const TExportauftrag &a) { seiten << a.speicherseite; });
    TDienstErsatz<void()> plakat(&TDienste::Form34_Zeige, [&] { ++poster; });
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    Form1->Exportieren1Click(Form1);
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    Form1->Exportieren1Click(Form1);
    Form1->SpeedButton2Click(Form1);
    // In order: the menu command on the geometry tab, the same on the 3D tab, then SpeedButton2,
    // which opens the same dialog without the save page. On the fractal tab the poster opens
    // instead, so the list stays at three entries.
    EXPECT_EQ(seiten, (QList<bool>{true, true, false}));
    Form1->TabSet1->setCurrentIndex(mFraktale);
    Form1->Exportieren1Click(Form1);
    EXPECT_EQ(poster, 1);
    EXPECT_EQ(seiten.size(), 3);
}

TEST(Beschriftungsdialog, UnitTexts)
{
    // The second argument decides how the number is read: 2.0 stays "2" for 4 but becomes "Pi" for
    // 5. With 1, as in the version for Y, fractions of Pi are recognised by their value, while 0.5
    // stays a decimal with a point.
    EXPECT_EQ(GibEinheitstextX(2.0, 4), QStringLiteral("2"));
    EXPECT_EQ(GibEinheitstextX(2.0, 5), QStringLiteral("Pi"));
    EXPECT_EQ(GibEinheitstextX(M_PI / 4, 1), QStringLiteral("Pi/4"));
    EXPECT_EQ(GibEinheitstextY(M_PI / 2), QStringLiteral("Pi/2"));
    EXPECT_EQ(GibEinheitstextY(0.5), QStringLiteral("0.5"));
}

} // namespace

namespace {

TEST_F(Fensterbefehle, GraphWindowModuleTabsSwitchTheMainWindow)
{
    // setChecked() does not emit triggered, so the tool is marked without running its command,
    // which would switch the module by itself.
    Form1->findChild<QAction *>(QStringLiteral("I8"))->setChecked(true);
    Graphik->TabSet1->setCurrentIndex(mDaten);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mDaten);
    EXPECT_FALSE(Form1->findChild<QAction *>(QStringLiteral("I8"))->isChecked());
}

} // namespace
