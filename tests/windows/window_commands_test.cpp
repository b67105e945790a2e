// The graph window's file menu and its owner-drawn look, the sound and touch buttons, the
// interactive tools menu and the decisions of the print and export commands.
#include "document_files_fixture.h"

#include "shell/control_texts.h"
#include "shell/print_requests.h"
#include "shell/services.h"
#include "windows/main_window_commands.h"
#include "windows/menu_style.h"
#include "windows/module.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>

namespace {

class Fensterbefehle : public DokumentDateien
{
};

TEST_F(Fensterbefehle, FileMenuOffersTheFileCommandsWithTheirShortcuts)
{
    const struct
    {
        QAction *aktion;
        const char *text;
        QKeySequence taste;
    } punkte[] = {
        {Graphik->Neu1, "Neu", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Graphik->ffnen1, "Öffnen...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Graphik->Speichern2, "Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Graphik->Speichern1, "Speichern unter...", QKeySequence(Qt::CTRL | Qt::Key_U)},
    };
    const QList<QAction *> menue = Graphik->PopupMenu1->actions();
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(menue.at(i), punkte[i].aktion);
        EXPECT_EQ(punkte[i].aktion->text(), QString::fromUtf8(punkte[i].text));
        EXPECT_EQ(punkte[i].aktion->shortcut(), punkte[i].taste);
        EXPECT_TRUE(punkte[i].aktion->isVisible());
        EXPECT_EQ(GibMenueTag(punkte[i].aktion), 2);
    }
    EXPECT_FALSE(Graphik->Speichern2->isEnabled());
    // The main window's "Datei" button shows this menu.
    ASSERT_NE(Form1->SpeedButton14, nullptr);
    EXPECT_FALSE(Form1->SpeedButton14->isHidden());
}

TEST_F(Fensterbefehle, NewAnsweredNoChangesNothing)
{
    antwort = ModalNein;
    speichername = Pfad("neu.kv12");
    Graphik->Neu1->trigger();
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
    QFile::remove(speichername);
    Graphik->Speichern2->trigger();
    EXPECT_EQ(vorgaben.size(), 1);
    EXPECT_TRUE(QFile::exists(speichername));
}

TEST_F(Fensterbefehle, PrintAndExportItemsShowOnlyWithTheirDialogs)
{
    Graphik->PasseDateimenueAn();
    EXPECT_FALSE(Graphik->Drucken1->isVisible());
    EXPECT_FALSE(Graphik->Exportieren1->isVisible());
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
    QFont schrift;
    schrift.setPixelSize(14);
    const QFontMetrics fm(schrift);
    EXPECT_EQ(MesseMenuepunkt(QStringLiteral("-"), QString(), schrift).height(), 7);
    EXPECT_EQ(MesseMenuepunkt(QString(), QString(), schrift).height(), fm.height() + 8);
    const QSize neu = MesseMenuepunkt(QStringLiteral("Neu"), QStringLiteral("Ctrl+N"), schrift);
    EXPECT_EQ(neu.width(), fm.horizontalAdvance(QStringLiteral("Neu   Ctrl+N ")) + 28);
    EXPECT_EQ(neu.height(), fm.height() + 8);
    // The accelerator mark takes no room.
    EXPECT_EQ(MesseMenuepunkt(QStringLiteral("&Datei"), QString(), schrift).width(),
              fm.horizontalAdvance(QStringLiteral("Datei")) + 28);
}

// Renders one item 200 x 24 and returns the picture.
QImage Zeichne(const TMenuepunkt &punkt)
{
    QImage bild(200, 24, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    QFont schrift;
    schrift.setPixelSize(16);
    ZeichneMenuepunkt(p, bild.rect(), punkt, schrift);
    return bild;
}

bool EnthaeltFarbe(const QImage &bild, const QRect &bereich, const QColor &farbe)
{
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
    EXPECT_EQ(bild.pixelColor(2, 2), QColor(130, 186, 0));
    EXPECT_EQ(bild.pixelColor(190, 20), QColor(130, 186, 0));
    // Disabled: white with grey-blue text even while highlighted.
    punkt.aktiv = false;
    bild = Zeichne(punkt);
    EXPECT_EQ(bild.pixelColor(190, 20), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(2, 2), MenueIconspalte);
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
    EXPECT_EQ(bild.pixelColor(100, 11), MenueIconspalte);
    EXPECT_EQ(bild.pixelColor(100, 12), MenueIconspalte);
    EXPECT_EQ(bild.pixelColor(100, 5), QColor(Qt::white));
}

TEST(Menueaussehen, HighlightColoursByTag)
{
    EXPECT_EQ(GibHervorhebungsfarbe(1), QColor(255, 143, 50));
    EXPECT_EQ(GibHervorhebungsfarbe(16), QColor(90, 146, 0));
    EXPECT_EQ(GibHervorhebungsfarbe(0), QColor(0, 114, 198));
    EXPECT_EQ(GibHervorhebungsfarbe(17), QColor(0, 114, 198));
}

TEST_F(Fensterbefehle, SoundButtonsAllFollowOneSwitch)
{
    Graphik->soundbutton2->click();
    EXPECT_TRUE(Graphik->soundbutton2->isChecked());
    EXPECT_TRUE(Graphik->SoundButton->isChecked());
    EXPECT_TRUE(Form1->SoundButton->isChecked());
    EXPECT_FALSE(Form1->Sound1->isChecked());
    EXPECT_TRUE(Einstellungen.TonAus);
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
    Graphik->TouchSpeedMouseDown(Graphik->TouchSpeed);
    EXPECT_TRUE(GibHinweisText(Graphik->TouchSpeed).endsWith(Sprachtext(1857)));
    Graphik->TouchSpeed2->click();
    EXPECT_FALSE(Form1->Touch1->isChecked());
    EXPECT_EQ(Einstellungen.TouchModus, -1);
}

TEST(Interaktivmenue, GeometryToolsKeepAGeometryModule)
{
    const int erwartet[] = {mGeometrie, mGeometrie, mStochastik, mGeometrie,
                            mGeometrie, m3DGeometrie, mGeometrie};
    for (int modul = 0; modul <= 6; ++modul)
        EXPECT_EQ(GibMenueModul(modul), erwartet[modul]) << modul;
}

TEST_F(Fensterbefehle, InteractiveEntriesSwitchModuleAndSelectTheTool)
{
    QStringList werkzeuge;
    TDienstErsatz<void(QObject *)> wahl(&TDienste::Graphik_WaehleWerkzeug, [&](QObject *w) {
        werkzeuge << (w ? w->objectName() : QStringLiteral("-"));
    });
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
    Ellipsen[4].Radius = QStringLiteral("4");
    Form1->SpeedButton1Click(Form1);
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
    QList<int> seiten;
    int poster = 0;
    TDienstErsatz<void(const TExportauftrag &)> kopie(
        &TDienste::KopierDlg_Zeige, [&](const TExportauftrag &a) { seiten << a.seite; });
    TDienstErsatz<void()> plakat(&TDienste::Form34_Zeige, [&] { ++poster; });
    Form1->TabSet1->setCurrentIndex(mGeometrie);
    Form1->Exportieren1Click(Form1);
    Form1->TabSet1->setCurrentIndex(m3DGeometrie);
    Form1->Exportieren1Click(Form1);
    Form1->SpeedButton2Click(Form1);
    EXPECT_EQ(seiten, (QList<int>{2, 1, -1}));
    Form1->TabSet1->setCurrentIndex(mFraktale);
    Form1->Exportieren1Click(Form1);
    EXPECT_EQ(poster, 1);
    EXPECT_EQ(seiten.size(), 3);
}

TEST(Beschriftungsdialog, UnitTexts)
{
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
    Form1->findChild<QAction *>(QStringLiteral("I8"))->setChecked(true);
    Graphik->TabSet1->setCurrentIndex(mDaten);
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mDaten);
    EXPECT_FALSE(Form1->findChild<QAction *>(QStringLiteral("I8"))->isChecked());
}

} // namespace
