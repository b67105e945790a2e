// The tool buttons of the main window's geometry panel on the real windows: each chooses its
// tool through the selector, which puts the buttons of both windows down.
#include "tool_fixture.h"

#include "geometry2d/geometry_panel.h"

#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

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

// The menus of the plane objects group their items under captions that cannot be chosen; the
// logarithmic axes hide the groups of arcs and areas with their captions and keep the lines.
TEST_F(Panelwerkzeuge, DieObjektmenuesGliedernIhrePunkteUnterUeberschriften)
{
    Modul(m3DGeometrie);
    struct TGruppe
    {
        const char *menue, *kopf, *erster;
        bool logGezeigt;
    };
    const TGruppe gruppen[] = {
        {"PopupMenu8", "MenuItem5", "MenuItem6", false}, {"PopupMenu8", "MenuItem9", "MenuItem10", true},
        {"PopupMenu8", "MenuItem14", "MenuItem15", false}, {"PopupMenu7", "PunkteWinkel1", "Punkte1", false},
        {"PopupMenu7", "Linien1", "Strecke2", true},      {"PopupMenu7", "Flchen1", "MenuItem1", false},
        {"PopupMenu3", "Linien", "Strecke1", true},
    };
    for (bool logarithmisch : {false, true}) {
        Graphik->ZeigeLogWerkzeuge(logarithmisch);
        for (const TGruppe &g : gruppen) {
            auto *menue = Graphik->findChild<QMenu *>(QLatin1String(g.menue));
            ASSERT_TRUE(menue) << g.menue;
            const QList<QAction *> punkte = menue->actions();
            qsizetype k = 0;
            while (k < punkte.size() && punkte[k]->objectName() != QLatin1String(g.kopf))
                ++k;
            ASSERT_TRUE(k >= 0 && k + 1 < punkte.size()) << g.kopf;
            EXPECT_EQ(punkte[k + 1]->objectName(), QLatin1String(g.erster)) << g.kopf;
            EXPECT_FALSE(punkte[k]->isEnabled()) << g.kopf;
            EXPECT_EQ(punkte[k]->isVisible(), !logarithmisch || g.logGezeigt) << g.kopf << " log " << logarithmisch;
        }
    }
    Graphik->ZeigeLogWerkzeuge(false);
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
    // A menu tool that does not press the button itself leaves it down.
    for (int modus : {7, 83}) {
        ZeigeWerkzeugmenue() = [modus](QMenu *, const QPoint &) { Modusnummer = modus; };
        zweiD->click();
        EXPECT_TRUE(Unten(zweiD)) << modus;
    }
    Modusnummer = 1;
    ZeigeWerkzeugmenue() = [&](QMenu *m, const QPoint &) { geoeffnet = m->objectName(); };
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

TEST_F(Panelwerkzeuge, KnoepfeAndererTeileReihenSichEin)
{
    // An assistant's button made in the panel at a place of its own, and a kit's button made
    // below the snap row.
    // (The panel may have made them already.)
    auto *flaeche = Form1->findChild<QToolButton *>(QStringLiteral("FlaechenB2"));
    if (!flaeche) {
        flaeche = new QToolButton(Form1->Panel2);
        flaeche->setObjectName(QStringLiteral("FlaechenB2"));
        flaeche->setText(QStringLiteral("Assistent: Fläche"));
    }
    flaeche->setParent(Form1->Panel2);
    flaeche->setGeometry(4, 392, 136, 26);
    auto *zeichnen = Form1->findChild<QWidget *>(QStringLiteral("GroupBox5U1"));
    auto *baukasten = Form1->findChild<QToolButton *>(QStringLiteral("DreiecksbaukastenButton"));
    if (!baukasten) {
        baukasten = new QToolButton(zeichnen);
        baukasten->setObjectName(QStringLiteral("DreiecksbaukastenButton"));
        baukasten->setText(QStringLiteral("Baukasten für Dreiecke"));
    }
    baukasten->setParent(zeichnen);
    baukasten->setGeometry(8, zeichnen->height() - 4, 260, 24);
    baukasten->show();
    Modul(m3DGeometrie);
    Modul(mGeometrie);
    auto *tasten = Form1->findChild<QWidget *>(QStringLiteral("PanelTas"));
    for (QToolButton *k : {flaeche, baukasten})
        EXPECT_EQ(k->parentWidget(), tasten) << k->objectName().toStdString();
    EXPECT_TRUE(flaeche->isHidden()) << "the module table keeps it to \"3D Geometrie\"";
    EXPECT_FALSE(baukasten->isHidden());
    EXPECT_TRUE(tasten->rect().contains(baukasten->geometry()));
    for (QToolButton *k : tasten->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (k != baukasten && !k->isHidden())
            EXPECT_FALSE(k->geometry().intersects(baukasten->geometry())) << k->objectName().toStdString();
}

} // namespace

