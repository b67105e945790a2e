// The tool buttons of the main window's geometry panel on the real windows: each chooses its
// tool through the selector, which puts the buttons of both windows down.
#include "tool_fixture.h"

#include "geometry2d/geometry_panel.h"

#include <QCheckBox>
#include <QMenu>

namespace {

class Panelwerkzeuge : public WerkzeugTest
{
protected:
    void SetUp() override
    {
        WerkzeugTest::SetUp();
        if (!Form1->findChild<QWidget *>(QStringLiteral("PanelTas")))
            ErzeugeGeometriepanel(*Form1);
    }
};

TEST_F(Panelwerkzeuge, JederKnopfWaehltSeinWerkzeugUndEinZweiterKlickBeendetEs)
{
    struct TFall
    {
        int modul;
        const char *knopf;
        int modus;
    };
    const TFall faelle[] = {
        {mGeometrie, "StreckButton", 1020},  {mGeometrie, "GeradButton", 1010},   {mGeometrie, "HalbgeradButton", 1030},
        {mGeometrie, "VektorButton", 1040},  {mGeometrie, "Punktbutton", 2},      {mGeometrie, "Beschriftbutton", 6},
        {mGeometrie, "Kreisbutton", 7},      {mGeometrie, "DreieckButton", 2300}, {mGeometrie, "SenkButton", 1050},
        {mGeometrie, "KreisbogButton", 2200}, {mGeometrie, "WinkButton", 2100},
        {m3DGeometrie, "StreckButton", 5012}, {m3DGeometrie, "Punktbutton", 5002}, {m3DGeometrie, "VektorButton", 5042},
    };
    for (const TFall &f : faelle) {
        Modul(f.modul);
        QAbstractButton *knopf = F(f.knopf);
        ASSERT_TRUE(knopf) << f.knopf;
        knopf->click();
        EXPECT_EQ(Modusnummer, f.modus) << f.knopf;
        EXPECT_TRUE(Unten(knopf)) << f.knopf;
        EXPECT_FALSE(Unten(F("Ursprungbutton"))) << f.knopf;
        knopf->click();
        EXPECT_EQ(Modusnummer, 1) << f.knopf;
        EXPECT_FALSE(Unten(knopf)) << f.knopf;
        EXPECT_TRUE(Unten(F("Ursprungbutton"))) << f.knopf;
    }
    // The main window's own field is the button on the panel (one button of that name).
    EXPECT_EQ(Form1->findChildren<QToolButton *>(QStringLiteral("Ursprungbutton")).size(), 1);
    EXPECT_EQ(Form1->Ursprungbutton, F("Ursprungbutton"));
    // The graph window's tool chosen there shows on the panel too.
    Modul(mGeometrie);
    G("KreisButton")->click();
    EXPECT_TRUE(Unten(F("Kreisbutton")));
}

TEST_F(Panelwerkzeuge, VieleckUndStreckenzugTeilenSichDasWerkzeug)
{
    Modul(mGeometrie);
    QAbstractButton *zug = F("StreckenzugButton"), *vieleck = F("VieleckButton");
    zug->click();
    EXPECT_EQ(Modusnummer, 2500);
    EXPECT_TRUE(Graphik->streckenzugmode);
    EXPECT_TRUE(Unten(zug));
    // The other of the two switches the kind and keeps the tool; the active one ends it.
    vieleck->click();
    EXPECT_EQ(Modusnummer, 2500);
    EXPECT_FALSE(Graphik->streckenzugmode);
    EXPECT_TRUE(Unten(vieleck));
    EXPECT_FALSE(Unten(zug));
    vieleck->click();
    EXPECT_EQ(Modusnummer, 1);
    EXPECT_FALSE(Unten(vieleck));
    EXPECT_TRUE(Unten(F("Ursprungbutton")));
}

TEST_F(Panelwerkzeuge, ZweiDObjekteOeffnetDasWerkzeugmenueDesGrafikfensters)
{
    Modul(m3DGeometrie);
    QAbstractButton *zweiD = F("ZweiDIButt");
    ASSERT_TRUE(zweiD);
    EXPECT_FALSE(zweiD->isHidden());
    QString geoeffnet;
    ZeigeWerkzeugmenue() = [&](QMenu *m, const QPoint &) { geoeffnet = m->objectName(); };
    zweiD->click();
    EXPECT_EQ(geoeffnet, QStringLiteral("PopupMenu8"));
    EXPECT_FALSE(Unten(zweiD)) << "no tool of the menu was chosen";
    // Its twin among the list buttons opens the menu of the plane dialogs.
    QAbstractButton *dialoge = F("zweiDButt");
    ASSERT_TRUE(dialoge);
    EXPECT_FALSE(dialoge->isHidden());
    dialoge->click();
    EXPECT_EQ(geoeffnet, QStringLiteral("PopupMenu7"));
    EXPECT_FALSE(Unten(dialoge));
    // In the plane the 2D tools have buttons of their own; the set square is never offered.
    Modul(mGeometrie);
    EXPECT_TRUE(zweiD->isHidden());
    EXPECT_TRUE(dialoge->isHidden());
    EXPECT_TRUE(F("GeodreieckButton")->isHidden());
    EXPECT_FALSE(F("Kreisbutton")->isHidden());
    Modul(m3DGeometrie);
    EXPECT_TRUE(F("Kreisbutton")->isHidden());
    EXPECT_FALSE(F("Punktbutton")->isHidden());
}

TEST_F(Panelwerkzeuge, FotoMitFolgtImAnderenFensterUndMachtDiePunktknoepfeFlach)
{
    Modul(mGeometrie);
    Modusnummer = 4; // the tangent tool at work
    QCheckBox *foto = Form1->CheckBox2;
    auto *zwilling = Graphik->findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
    ASSERT_TRUE(foto && zwilling);
    foto->setChecked(true);
    zwilling->setChecked(true);
    foto->click();
    EXPECT_FALSE(zwilling->isChecked());
    EXPECT_FALSE(Erhaben(F("SpeedButton10"))) << "flat while no photo is taken";
    EXPECT_FALSE(Erhaben(G("SpeedButton10")));
    zwilling->click();
    EXPECT_TRUE(foto->isChecked()) << "and back from the graph window";
    EXPECT_TRUE(Erhaben(F("SpeedButton10")));
    Modusnummer = 1;
}

} // namespace

