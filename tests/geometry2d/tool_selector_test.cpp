// The tool selector on the real windows: the chosen value, the pressed buttons, checked menu
// items and raised launchers of both windows, the popups, the assistant question and the
// small handlers around it.
#include "tool_fixture.h"

#include "shell/settings_record.h"

#include <QFile>
#include <QDir>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Whether the user reaches `w` with the mouse: what lies under its centre and under its corners
// (2 pixels in) is `w` or a control in it, not one that covers it.
bool Erreichbar(QWidget *w)
{
    QWidget *fenster = w->window();
    const QRect r = w->rect().adjusted(2, 2, -2, -2);
    for (const QPoint &p : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        // childAt skips hidden children, so a hidden control is not found at its own place and
        // counts as not reachable. The tests below use this to show that a panel is gone. The
        // result may also be a child of the control, hence isAncestorOf.
        QWidget *dort = fenster->childAt(w->mapTo(fenster, p));
        if (!dort || (dort != w && !w->isAncestorOf(dort)))
            return false;
    }
    return true;
}

TEST_F(WerkzeugTest, PunkteZweimalKehrtZumUrsprungZurueck)
{
    Modul(mGeometrie);
    QAbstractButton *punkt = G("PunktButton");
    ASSERT_NE(punkt, nullptr);
    // One choice has to reach the buttons of both windows and the one in the points dialog. The
    // second click must release all of them again, or a button would show a tool that is no longer
    // active.
    TracebuttonClick(punkt);
    EXPECT_EQ(Modusnummer, 2);
    EXPECT_TRUE(Unten(punkt));
    EXPECT_TRUE(Unten(F("Punktbutton")));
    EXPECT_TRUE(Unten(punkte->SpeedButton5));
    TracebuttonClick(punkt);
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_TRUE(Unten(G("UrsprungButton")));
    EXPECT_TRUE(Unten(F("Ursprungbutton")));
    EXPECT_FALSE(Unten(F("Punktbutton")));
    EXPECT_FALSE(Unten(punkt));
    EXPECT_FALSE(Unten(punkte->SpeedButton5));
}

TEST_F(WerkzeugTest, ImRaummodulWaehltPunkteDen3DPunkt)
{
    Modul(m3DGeometrie);
    // The value is set directly to a step of the 3D segment, so the choice starts in the middle of
    // another figure and has to replace it.
    Modusnummer = 5013;
    TracebuttonClick(G("PunktButton"));
    EXPECT_EQ(Modusnummer, 5002);
    EXPECT_TRUE(Unten(G("PunktButton")));
}

TEST_F(WerkzeugTest, TangenteNachNormaleBleibtBei4)
{
    Modul(mFunktionen);
    TracebuttonClick(G("NormaleButton"));
    EXPECT_EQ(Modusnummer, 4);
    EXPECT_FALSE(Graphik->TangentenModus);
    EXPECT_TRUE(Unten(G("NormaleButton")));
    EXPECT_TRUE(Haken(F<QAction>("I9")));
    // Both tools have the value 4, so Modusnummer does not change here. TangentenModus, the
    // pressed button and the menu check are what show the change, and without the flag this click
    // would count as a second choice and switch off.
    TracebuttonClick(G("TangenteButton"));
    EXPECT_EQ(Modusnummer, 4);
    EXPECT_TRUE(Graphik->TangentenModus);
    EXPECT_TRUE(Unten(G("TangenteButton")));
    EXPECT_FALSE(Unten(G("NormaleButton")));
    EXPECT_TRUE(Haken(F<QAction>("I8")));
    EXPECT_FALSE(Haken(F<QAction>("I9")));
    TracebuttonClick(G("TangenteButton"));
    EXPECT_EQ(Modusnummer, 1);
}

TEST_F(WerkzeugTest, VieleckUndStreckenzugMitDemEckenpanel)
{
    Modul(mGeometrie);
    // Mode and value are set as after three corners of a polyline. Choosing the polygon must then
    // clear the mode, hide the corner panel and begin again at 2500.
    Graphik->streckenzugmode = true;
    Modusnummer = 2503;
    TracebuttonClick(G<QAction>("Vieleck1"));
    EXPECT_EQ(Modusnummer, 2500);
    EXPECT_FALSE(Graphik->streckenzugmode);
    EXPECT_FALSE(Erreichbar(Graphik->PanelStreckenzug));
    EXPECT_TRUE(Unten(G("FlaechenButton")));
    // The value stays 2500 while the mode turns on, so the pressed launcher moves from the area
    // button to the line button and the panel appears.
    TracebuttonClick(G<QAction>("Streckenzug1"));
    EXPECT_TRUE(Graphik->streckenzugmode);
    EXPECT_TRUE(Erreichbar(Graphik->PanelStreckenzug));
    EXPECT_TRUE(Unten(G("LinienButton")));
    EXPECT_FALSE(Unten(G("FlaechenButton")));
    EXPECT_TRUE(Erhaben(G("VieleckeButton")) || !G("VieleckeButton"));
    // Streckenzug1 and MenuItem17a stand for the same tool, so the second sender switches off what
    // the first switched on.
    TracebuttonClick(G<QAction>("MenuItem17a"));
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_FALSE(Erreichbar(Graphik->PanelStreckenzug));
}

TEST_F(WerkzeugTest, EinAndererSenderFrischtNurAuf)
{
    Modul(mGeometrie);
    TracebuttonClick(G<QAction>("Strecke1"));
    ASSERT_EQ(Modusnummer, 1020);
    // The segment tool: its buttons, menu item, launchers and dialog button.
    EXPECT_TRUE(Unten(G("ZweiDIButt")));
    EXPECT_TRUE(Unten(G("SpeedButton37")));
    EXPECT_TRUE(Unten(G("LinienButton")));
    EXPECT_TRUE(Unten(F("StreckButton")));
    EXPECT_TRUE(Haken(F<QAction>("I1020")));
    // Both entries of zweipunkt have a button SpeedInter, and only the dialog at index 0 belongs
    // to the segment. Pressing it by name alone would mark the other one too.
    EXPECT_TRUE(Unten(zweipunkt[0]->SpeedInter));
    EXPECT_FALSE(Unten(zweipunkt[1]->SpeedInter));
    // Both windows are searched and a launcher that a window lacks is skipped. A raised launcher
    // has autoRaise off, since Qt draws the frame of an auto-raise button only under the mouse.
    for (QWidget *fenster : {static_cast<QWidget *>(Graphik), static_cast<QWidget *>(Form1)})
        for (const char *name : {"StreckenButton", "zweiDButt"}) {
            auto *b = fenster->findChild<QToolButton *>(QString::fromLatin1(name));
            if (b)
                EXPECT_FALSE(b->autoRaise()) << name;
        }
    if (auto *geraden = F<QToolButton>("GeradenButton"))
        EXPECT_TRUE(geraden->autoRaise());
    // The refresh after the first click keeps all of it but the base-value menu check.
    Modusnummer = 1021;
    // PaintBox1 is no tool sender, so the call leaves 1021 alone and only refreshes the display.
    // The menu item is checked for exactly 1020, while the buttons stay pressed for the later step
    // as well.
    TracebuttonClick(Graphik->PaintBox1);
    EXPECT_EQ(Modusnummer, 1021);
    EXPECT_FALSE(Haken(F<QAction>("I1020")));
    EXPECT_TRUE(Unten(G("LinienButton")));
    EXPECT_TRUE(Unten(F("StreckButton")));
    EXPECT_TRUE(Unten(zweipunkt[0]->SpeedInter));
}

TEST_F(WerkzeugTest, ParabelDurchDreiPunkteFragtNurBeiGefuelltenZeilen)
{
    Modul(mFunktionen);
    // The lines count from 1 to 9. A text that ends at the equals sign holds no function, so
    // nothing could be lost and the tool starts at 509 without a question.
    for (int i = 1; i <= 9; ++i)
        Funktionszeilen[i]->SetzeGleichung(QStringLiteral("f(x) ="));
    TracebuttonClick(G<QAction>("ParabeldurchdreiPunkte"));
    EXPECT_EQ(Modusnummer, 509);
    EXPECT_FALSE(AssistentFenster->isVisible());
    TracebuttonClick(G("UrsprungButton"));

    // One filled line is enough for the question. Modusnummer then waits at 592, and either answer
    // leads on to 509.
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = x^2"));
    TracebuttonClick(G<QAction>("ParabeldurchdreiPunkte"));
    EXPECT_EQ(Modusnummer, 592);
    EXPECT_TRUE(AssistentFenster->isVisible());
    EXPECT_EQ(AssistentFenster->Feld1->text(), Sprachtext(643));
    AssistentFenster->NeinButtonClick(AssistentFenster->NeinButton);
    EXPECT_EQ(Modusnummer, 509);
    EXPECT_TRUE(Funktionszeilen[3]->GibGleichungOK());

    // The tool is active at 509, yet the same item asks again instead of switching off, because
    // the choice of an assistant does not toggle.
    TracebuttonClick(G<QAction>("ParabeldurchdreiPunkte"));
    ASSERT_EQ(Modusnummer, 592);
    AssistentFenster->JaButtonClick(AssistentFenster->JaButton);
    EXPECT_EQ(Modusnummer, 509);
    // Yes clears all nine lines, not just the filled one.
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(Funktionszeilen[i]->GibGleichungOK()) << i;
    // An answer without a waiting assistant does nothing.
    JaButtonClick(nullptr);
    EXPECT_EQ(Modusnummer, 509);
}

TEST_F(WerkzeugTest, PopupBefehlLaeuftNachDemOeffner)
{
    Modul(mGeometrie);
    QAbstractButton *linien = G("LinienButton");
    // No tool has the value -1, so the check below also fails when the popup was not shown at all.
    int waehrend = -1;
    // The replaced hook picks the item while the opener is still running, as a user would from an
    // open popup.
    ZeigeWerkzeugmenue() = [&](QMenu *m, const QPoint &) {
        for (QAction *a : m->actions())
            if (a->objectName() == QLatin1String("Strecke1"))
                a->trigger();
        waehrend = Modusnummer;
    };
    LinienButtonClick(linien);
    // The opener saw the value from before the choice and released its button.
    EXPECT_EQ(waehrend, 1);
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_FALSE(Unten(linien));
    // The chosen command was queued, and it runs only when the event loop gets its turn. Without
    // this call the value would still be 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(Modusnummer, 1020);
    EXPECT_TRUE(Unten(linien));
    // Opened again while the segment tool is active: pressed again after the popup.
    ZeigeWerkzeugmenue() = [](QMenu *, const QPoint &) {};
    LinienButtonClick(linien);
    EXPECT_TRUE(Unten(linien));
    // This launcher does not belong to the active segment, so it is released after its popup,
    // while LinienButton above was pressed again.
    KonstruktButtonClick(G("KonstruktButton"));
    EXPECT_FALSE(Unten(G("KonstruktButton")));
}

TEST_F(WerkzeugTest, Eckenzahl)
{
    Modul(mGeometrie);
    QAbstractButton *fuenf = G("SpeedButton161");
    ASSERT_NE(fuenf, nullptr);
    EXPECT_EQ(fuenf->text(), QStringLiteral("5"));
    SpeedButton159Click(fuenf);
    EXPECT_EQ(Graphik->Punktezahl, 5);
    // At 2505 five corners are placed, so a total of 6 still leaves room and is accepted without a
    // message.
    Modusnummer = 2505;
    SpeedButton159Click(G("SpeedButton162"));
    EXPECT_EQ(Graphik->Punktezahl, 6);
    EXPECT_TRUE(infos.isEmpty());
    // Fewer corners than already placed: refused, the count's button pressed again.
    Modusnummer = 2504;
    // A real click checks the button before its handler runs. Setting it by hand shows that the
    // refusal has to move the mark back to the button for 6.
    G("SpeedButton159")->setChecked(true);
    SpeedButton159Click(G("SpeedButton159"));
    EXPECT_EQ(Graphik->Punktezahl, 6);
    EXPECT_TRUE(Unten(G("SpeedButton162")));
    ASSERT_EQ(infos.size(), 1);
    // The message names the four corners that 2504 stands for. The spaces around the digit keep it
    // from matching inside a longer number.
    EXPECT_TRUE(infos[0].contains(QStringLiteral(" 4 "))) << infos[0].toStdString();
}

TEST_F(WerkzeugTest, GeodreieckUmschalterSchreibtDieEinstellungenSofort)
{
    Modul(mGeometrie);
    // Any settings file from earlier is removed, so the file opened below can only come from the
    // handler itself.
    QFile::remove(QDir(ordner.path()).filePath(QLatin1String(EinstellungsDateiName)));
    // The button works in reverse: checked means that the set square is off, so Geodreieckein must
    // become false and the stored GeodreieckAus true.
    Graphik->GeoButton->setChecked(true);
    GeoButtonClick(Graphik->GeoButton);
    EXPECT_FALSE(Graphik->Geodreieckein);
    EXPECT_FALSE(Form1->Geodreieck1->isChecked());
    QFile datei(QDir(ordner.path()).filePath(QLatin1String(EinstellungsDateiName)));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(LiesEinstellungen(datei.readAll()).GeodreieckAus);
}

TEST_F(WerkzeugTest, TouchHinweisEinmal)
{
    // In touch mode three mouse presses pass in silence and the fourth brings the hint. Ten more
    // add nothing, which shows that the hint does not come back with the count.
    Einstellungen.TouchModus = 1;
    for (int i = 0; i < 3; ++i)
        PruefeTouchBedienung(false);
    EXPECT_TRUE(infos.isEmpty());
    PruefeTouchBedienung(false);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(Sprachtext(1861)));
    for (int i = 0; i < 10; ++i)
        PruefeTouchBedienung(false);
    EXPECT_EQ(infos.size(), 1);

    // Both counters go back to zero so that the other direction starts fresh. There the mouse is
    // expected, and the first touch already brings its own hint.
    Mausklickzahl = Touchklickzahl = 0;
    Einstellungen.TouchModus = 0;
    PruefeTouchBedienung(false);
    EXPECT_EQ(infos.size(), 1);
    PruefeTouchBedienung(true);
    ASSERT_EQ(infos.size(), 2);
    EXPECT_TRUE(infos[1].contains(Sprachtext(1862)));
}

TEST_F(WerkzeugTest, WerkzeugleisteJeModul)
{
    const struct
    {
        int modul;
        const char *sichtbar;
        const char *verborgen;
    } faelle[] = {
        {mFunktionen, "Tracebutton", "LinienButton"},
        {mGeometrie, "LinienButton", "Tracebutton"},
        {m3DGeometrie, "SpeedButton383D", "FlaechenButton"},
    };
    for (const auto &f : faelle) {
        Modul(f.modul);
        EXPECT_TRUE(G(f.sichtbar)->isVisibleTo(Graphik)) << f.sichtbar;
        EXPECT_FALSE(G(f.verborgen)->isVisibleTo(Graphik)) << f.verborgen;
        // Every shown tool button has its glyph and caption, and none lies on another.
        QList<QRect> plaetze;
        for (auto *b : Graphik->AktivBox->findChildren<QToolButton *>()) {
            // The points button keeps its place even while the module switch hides it.
            if (!b->isVisibleTo(Graphik) && b->objectName() != QLatin1String("PunktButton"))
                continue;
            EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
            // Each button is compared with those kept before it, so every pair is tested once. The
            // list starts empty for each module, because buttons of different modules may share a
            // place.
            for (const QRect &r : plaetze)
                EXPECT_FALSE(r.intersects(b->geometry())) << b->objectName().toStdString();
            plaetze.push_back(b->geometry());
        }
    }
}

TEST_F(WerkzeugTest, InteraktivUndObjektdialogMenue)
{
    Modul(mGeometrie);
    Graphik->InteraktivBox->setChecked(false);
    // setChecked does not emit clicked, so the handler is called directly after the state has been
    // set.
    InteraktivBoxClick(Graphik->InteraktivBox);
    EXPECT_FALSE(Graphik->AktivBox->isVisibleTo(Graphik));
    EXPECT_FALSE(Form1->Interaktiv1->isChecked());
    Graphik->InteraktivBox->setChecked(true);
    InteraktivBoxClick(Graphik->InteraktivBox);
    EXPECT_TRUE(Graphik->AktivBox->isVisibleTo(Graphik));
    EXPECT_TRUE(Form1->Interaktiv1->isChecked());

    // The object-dialog popup offers only dialogs that exist and toggles them.
    auto *zweiD = G<QToolButton>("zweiDButt");
    ASSERT_NE(zweiD, nullptr);
    QStringList angeboten;
    // The offered items are collected in a first pass and the choice is made in a second, so the
    // list is complete before a command can change anything.
    ZeigeWerkzeugmenue() = [&](QMenu *m, const QPoint &) {
        for (QAction *a : m->actions())
            if (a->isVisible())
                angeboten << a->objectName();
        for (QAction *a : m->actions())
            if (a->objectName() == QLatin1String("Strecke2"))
                a->trigger();
    };
    zweiDButtClick(zweiD);
    QCoreApplication::processEvents();
    EXPECT_TRUE(angeboten.contains(QStringLiteral("Strecke2")));
    EXPECT_TRUE(angeboten.contains(QStringLiteral("Punkte1")));
    EXPECT_FALSE(angeboten.contains(QStringLiteral("MenuItem2"))); // no quadrilateral dialog here
    EXPECT_TRUE(zweipunkt[0]->isVisible());
    EXPECT_FALSE(Unten(zweiD));
}

TEST_F(WerkzeugTest, GeometrieTabsDesGrafikfensters)
{
    Modul(mGeometrie);
    auto *reiter = Graphik->TabControlGeoGr->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(reiter, nullptr);
    ASSERT_GE(reiter->count(), 2);
    QStringList fragen;
    // The replaced question records its text and answers No, so no dialog blocks the test.
    StelleResetFrage = [&](const QString &f) {
        fragen << f;
        return ModalNein;
    };
    // The test chooses whichever tab is not current, so it works from either setting. The first
    // tab stands for the simple variant: when that is set, index 1 is chosen and the setting
    // becomes false, even though the question is answered with No.
    const bool vorher = Einstellungen.GeometrieEinfach;
    reiter->setCurrentIndex(vorher ? 1 : 0);
    TabControlGeoGrChange(Graphik->TabControlGeoGr);
    EXPECT_EQ(Form1->TabControl5->currentIndex(), vorher ? 1 : 0);
    EXPECT_EQ(Einstellungen.GeometrieEinfach, !vorher);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].startsWith(Sprachtext(734)));
    // Called by the program (another sender) it asks nothing.
    TabControlGeoGrChange(Graphik);
    EXPECT_EQ(fragen.size(), 1);
}

} // namespace
