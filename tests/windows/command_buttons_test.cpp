// The "2D" and colour buttons of the input panels, the fractal and info-table copy items of
// both windows, the help items that open tutorial pages and the pictures of the menu items.
#include "document_files_fixture.h"

#include "formula/function_object.h"
#include "shell/control_texts.h"
#include "shell/form_labelling.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "platform/colors.h"
#include "windows/main_window_commands.h"
#include "windows/menu_style.h"
#include "windows/module.h"
#include "windows/row_colour_choice.h"
#include "windows/row_settings.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include <memory>

namespace {

class Befehlsknoepfe : public DokumentDateien
{
protected:
    void TearDown() override
    {
        ZeigeMenue = zeigeMenue;
        WaehleZeilenfarbe = zeilenfarbe;
        SetzeAdressOeffner(nullptr);
        DokumentDateien::TearDown();
    }

    QToolButton *Knopf(const char *name) const
    {
        return Form1->findChild<QToolButton *>(QLatin1String(name));
    }

    QAction *Grafikpunkt(const char *name) const
    {
        return Graphik->findChild<QAction *>(QLatin1String(name));
    }

    const std::function<void(QMenu *, const QPoint &)> zeigeMenue = ZeigeMenue;
    const decltype(WaehleZeilenfarbe) zeilenfarbe = WaehleZeilenfarbe;
};

TEST_F(Befehlsknoepfe, TwoDButtonOpensTheTwoDMenuAtItsUpperRightWithoutPoints)
{
    QToolButton *zweiD = Knopf("ZweiDButton");
    ASSERT_NE(zweiD, nullptr);
    // Without the construction tools there is no menu to open and no button.
    EXPECT_TRUE(zweiD->isHidden());
    auto *menue = new QMenu(Graphik);
    menue->setObjectName(QStringLiteral("PopupMenu7"));
    QAction *punkte = menue->addAction(QStringLiteral("Punkte"));
    punkte->setObjectName(QStringLiteral("Punkte1"));
    menue->addAction(QStringLiteral("Winkel"))->setObjectName(QStringLiteral("Winkel1"));
    PasseZweiDKnoepfeAn(*Form1);
    EXPECT_FALSE(zweiD->isHidden());
    EXPECT_EQ(zweiD->text(), QStringLiteral("2D"));

    QMenu *gezeigt = nullptr;
    QPoint ort;
    bool gedrueckt = false, punkteDa = true;
    ZeigeMenue = [&](QMenu *m, const QPoint &p) {
        gezeigt = m;
        ort = p;
        gedrueckt = zweiD->isDown();
        punkteDa = punkte->isVisible();
    };
    zweiD->click();
    EXPECT_EQ(gezeigt, menue);
    EXPECT_EQ(ort, zweiD->mapToGlobal(QPoint(zweiD->width(), 0)));
    EXPECT_TRUE(gedrueckt);
    EXPECT_FALSE(punkteDa);
    EXPECT_FALSE(zweiD->isDown());

    // The twins of the data and stochastics panels run the same command.
    gezeigt = nullptr;
    Form1->ZweiDButtonClick(Knopf("SpeedButton195"));
    EXPECT_EQ(gezeigt, menue);
    delete menue;
    PasseZweiDKnoepfeAn(*Form1);
    EXPECT_TRUE(zweiD->isHidden());
}

TEST_F(Befehlsknoepfe, ButtonsHaveTheirCaptionsAndLieOnNothing)
{
    auto *menue = new QMenu(Graphik);
    menue->setObjectName(QStringLiteral("PopupMenu7"));
    PasseZweiDKnoepfeAn(*Form1);
    for (const char *name : {"ZweiDButton", "SpeedButton154", "SpeedButton183", "SpeedButton195"}) {
        QToolButton *knopf = Knopf(name);
        ASSERT_NE(knopf, nullptr) << name;
        EXPECT_EQ(knopf->text(), QStringLiteral("2D")) << name;
        EXPECT_TRUE(GibHinweisText(knopf).endsWith(Sprachtext(1208))) << name;
    }
    // Their panels have no tool rows yet: the data and stochastics twins wait hidden.
    for (const char *name : {"SpeedButton154", "SpeedButton183", "SpeedButton195"})
        EXPECT_TRUE(Knopf(name)->isHidden()) << name;
    QToolButton *farbe = Knopf("SpeedButton223");
    ASSERT_NE(farbe, nullptr);
    EXPECT_FALSE(farbe->text().isEmpty());
    // Shown in their panels, on no other shown control but a group box round them.
    for (QToolButton *knopf : {Knopf("ZweiDButton"), farbe}) {
        QWidget *panel = knopf->parentWidget();
        EXPECT_TRUE(knopf->isVisibleTo(panel)) << knopf->objectName().toStdString();
        EXPECT_TRUE(panel->rect().contains(knopf->geometry())) << knopf->objectName().toStdString();
        for (QWidget *w : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != knopf && w->isVisibleTo(panel) && !qobject_cast<QGroupBox *>(w))
                EXPECT_FALSE(w->geometry().intersects(knopf->geometry()))
                    << knopf->objectName().toStdString() << " on " << w->objectName().toStdString();
    }
    delete menue;
}

TEST_F(Befehlsknoepfe, FamilyColourButtonColoursTheCurrentRow)
{
    WaehleZeilenfarbe = [](QWidget *, TColor) -> std::optional<TColor> { return RGBColor(10, 20, 30); };
    Knopf("SpeedButton223")->click();
    EXPECT_EQ(AktuelleFunktion->GibFarbe(), RGBColor(10, 20, 30));
    // A cancelled colour dialog keeps the colour.
    WaehleZeilenfarbe = [](QWidget *, TColor) -> std::optional<TColor> { return std::nullopt; };
    Form1->SpeedButton137Click(Form1);
    EXPECT_EQ(AktuelleFunktion->GibFarbe(), RGBColor(10, 20, 30));
}

TEST_F(Befehlsknoepfe, FractalPictureCopySwitchesToTheFractalsFirst)
{
    QList<int> module;
    TDienstErsatz<void()> kopie(&TDienste::Graphik_Button1Click,
                                [&] { module << Form1->TabSet1->currentIndex(); });
    TDienstErsatz<void(QImage &, const std::function<void(int, int)> &, bool &)> bild(
        &TDienste::ZeichneFraktalbild, [](QImage &, const std::function<void(int, int)> &, bool &) {});
    Form1->TabSet1->setCurrentIndex(mFunktionen);
    Graphik->PasseDateimenueAn();
    EXPECT_FALSE(Graphik->FraktalbildalsBitmap1->isVisible());
    Graphik->FraktalbildalsBitmap1->trigger();
    QAction *taste = Form1->findChild<QAction *>(QStringLiteral("FraktalbildalsBitmap1"));
    ASSERT_NE(taste, nullptr);
    EXPECT_EQ(taste->shortcut(), QKeySequence(Qt::Key_F10));
    taste->trigger();
    EXPECT_EQ(module, (QList<int>{mFraktale, mFraktale}));
    Graphik->PasseDateimenueAn();
    EXPECT_TRUE(Graphik->FraktalbildalsBitmap1->isVisible());
}

TEST_F(Befehlsknoepfe, InfoTableCopyItemsRunTheMainWindowsItemsInTheirModule)
{
    int geometrie = 0;
    auto *zwilling = new QAction(Form1);
    zwilling->setObjectName(QStringLiteral("tg2"));
    QObject::connect(zwilling, &QAction::triggered, [&] { ++geometrie; });
    TDienstErsatz<QList<QStringList>()> tabelle(&TDienste::Form23_Tabelle, [] { return QList<QStringList>(); });
    QAction *tg2 = Grafikpunkt("tg2");
    QAction *tf1 = Grafikpunkt("tf1");
    ASSERT_NE(tg2, nullptr);
    ASSERT_NE(tf1, nullptr);
    EXPECT_TRUE(Graphik->Kopieren1->actions().contains(tg2));
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    Graphik->PasseDateimenueAn();
    EXPECT_TRUE(tg2->isVisible());
    EXPECT_TRUE(Graphik->Kopieren1->menuAction()->isVisible());
    // The fractal table does not exist here.
    EXPECT_FALSE(tf1->isVisible());
    tg2->trigger();
    EXPECT_EQ(geometrie, 1);
    Form1->TabSet1->setCurrentIndex(mDaten);
    Graphik->PasseDateimenueAn();
    EXPECT_FALSE(tg2->isVisible());
}

TEST_F(Befehlsknoepfe, CopyItemsShowOnlyInTheModulesThatHaveWhatTheyCopy)
{
    TDienstErsatz<void(int)> tabellen(&TDienste::ZeigeWertetabellenExport, [](int) {});
    TDienstErsatz<void()> kopie(&TDienste::Graphik_Button1Click, [] {});
    const struct
    {
        int modul;
        bool wertetabelle, grafik;
    } faelle[] = {{mFunktionen, true, true}, {mGeometrie, false, true}, {mDaten, false, true},
                  {mFraktale, false, false}};
    for (const auto &f : faelle) {
        Form1->TabSet1->setCurrentIndex(f.modul);
        Graphik->PasseDateimenueAn();
        EXPECT_EQ(Graphik->WertetabelleanExcel1->isVisible(), f.wertetabelle) << f.modul;
        EXPECT_EQ(Graphik->GraphenalsBitmap1->isVisible(), f.grafik) << f.modul;
    }
}

TEST_F(Befehlsknoepfe, HelpItemsOpenTheirTutorialPageOnly)
{
    QList<QUrl> geoeffnet;
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet << url; });
    QAction *tutorial = Form1->findChild<QAction *>(QStringLiteral("AltExperimentierenmitGraphen2"));
    ASSERT_NE(tutorial, nullptr);
    tutorial->trigger();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet.front().path().endsWith(QStringLiteral("tutorial/bf1.html")));
    // The short introduction has no address: hidden, and it opens nothing.
    QAction *einfuehrung = Form1->findChild<QAction *>(QStringLiteral("neu3a"));
    ASSERT_NE(einfuehrung, nullptr);
    EXPECT_FALSE(einfuehrung->isVisible());
    einfuehrung->trigger();
    Form1->neu3aClick(Form1);
    EXPECT_EQ(geoeffnet.size(), 1);
    // The labelling of the German forms leaves it hidden and names the tutorial item.
    beschriften();
    EXPECT_FALSE(einfuehrung->isVisible());
    EXPECT_EQ(tutorial->text(), Sprachtext(800));
    EXPECT_EQ(GibHinweisText(tutorial), Sprachtext(515));
    SetzeHinweisText(einfuehrung, QStringLiteral("https://hilfe.schulmathe.invalid/kurz.docx"));
    Form1->neu3aClick(einfuehrung);
    EXPECT_EQ(geoeffnet.size(), 2);
}

// Renders one item 200 x 24 with the menu font.
QImage Zeichne(const TMenuepunkt &punkt)
{
    QImage bild(200, 24, QImage::Format_RGB32);
    QPainter p(&bild);
    QFont schrift;
    schrift.setPixelSize(14);
    ZeichneMenuepunkt(p, bild.rect(), punkt, schrift);
    return bild;
}

// The pixels of the icon column's 16 x 16 image place that are not the column's colour.
int Bildpunkte(const QImage &bild, QColor *summe = nullptr)
{
    int n = 0;
    int r = 0, g = 0, b = 0;
    for (int y = 4; y < 20; ++y)
        for (int x = 6; x < 22; ++x)
            if (const QColor c = bild.pixelColor(x, y); c != MenueIconspalte) {
                ++n;
                r += c.red();
                g += c.green();
                b += c.blue();
            }
    if (summe && n)
        *summe = QColor(r / n, g / n, b / n);
    return n;
}

TEST(Menuebilder, ItemsShowTheirImageGreyedWhenDisabledAndTheMarkWhenChecked)
{
    TMenuepunkt punkt;
    punkt.text = QStringLiteral("Drucken...");
    EXPECT_EQ(Bildpunkte(Zeichne(punkt)), 0);
    punkt.bild = GibMenuebild(mbDrucken);
    QColor farbig, grau;
    ASSERT_GT(Bildpunkte(Zeichne(punkt), &farbig), 20);
    punkt.aktiv = false;
    ASSERT_GT(Bildpunkte(Zeichne(punkt), &grau), 0);
    EXPECT_LT(grau.hsvSaturation(), farbig.hsvSaturation());
    // A checked item shows the check mark of the list instead of its own image.
    punkt.aktiv = true;
    punkt.hakbar = punkt.haken = true;
    const QImage mitHaken = Zeichne(punkt);
    TMenuepunkt nurHaken = punkt;
    nurHaken.bild = QIcon();
    EXPECT_EQ(mitHaken, Zeichne(nurHaken));
}

TEST_F(Befehlsknoepfe, EveryFileMenuItemHasAPictureAndTheMenuDrawsIt)
{
    // Every picture of the image list has its glyph file.
    for (int bild = 0; bild < mbAnzahl; ++bild)
        EXPECT_FALSE(GibMenuebild(bild).isNull()) << bild;
    QList<QAction *> punkte = Graphik->PopupMenu1->actions() + Graphik->Kopieren1->actions();
    for (QAction *a : punkte)
        if (!a->isSeparator())
            EXPECT_FALSE(GibMenuebild(GibMenuebildindex(a)).isNull()) << a->objectName().toStdString();
    // The owner-drawn menu takes the picture from the item's image index.
    QMenu menue;
    QAction *drucken = menue.addAction(QStringLiteral("Drucken..."));
    SetzeMenuebild(drucken, mbDrucken);
    SetzeMenuStil(&menue);
    menue.adjustSize();
    const QImage bild = menue.grab().toImage();
    const QRect platz = menue.actionGeometry(drucken);
    const QImage punkt = bild.copy(platz.x(), platz.y() + platz.height() / 2 - 12, 200, 24);
    EXPECT_GT(Bildpunkte(punkt), 20);
}

// The graph window's file menu as the user sees it: its separators 7 pixels high, every other
// item as high as its text and 8 pixels.
TEST_F(Befehlsknoepfe, FileMenuSeparatorsMeasureSevenPixels)
{
    QMenu *menue = Graphik->PopupMenu1;
    menue->adjustSize();
    const int text = QFontMetrics(menue->font()).height() + 8;
    int trenner = 0;
    for (QAction *a : menue->actions()) {
        if (!a->isVisible())
            continue;
        const int hoehe = menue->actionGeometry(a).height();
        if (a->isSeparator()) {
            // (a separator next to another one is collapsed by the menu)
            if (hoehe == 0)
                continue;
            ++trenner;
            EXPECT_EQ(hoehe, 7);
        } else {
            EXPECT_EQ(hoehe, text) << a->text().toStdString();
        }
    }
    EXPECT_GE(trenner, 1);
}

} // namespace
