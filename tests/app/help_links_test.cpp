// The help and gallery links of the whole program: every item the label lists name under the
// help menus, the gallery menu and the author's entry exists, and the links open their pages.
#include "program_fixture.h"

#include "shell/form_labelling.h"
#include "shell/help_link.h"
#include "shell/text_table.h"

#include <QAction>
#include <QUrl>

namespace {

using Hilfeverweise = ProgrammTest;

// Works in two halves: first the listed names are held against the targets reported as missing,
// then four actions are triggered with a recording opener in place and the recorded addresses are
// compared.
TEST_F(Hilfeverweise, EveryHelpAndGalleryItemOfTheLabelListsExistsAndOpensItsPage)
{
    const QStringList namen = {
        QStringLiteral("Hilfe1"), QStringLiteral("Inhalt1Alt"), QStringLiteral("AltSuchen1"),
        QStringLiteral("AltNeu3"), QStringLiteral("AltKopieren1"), QStringLiteral("Altastensteuerung1"),
        QStringLiteral("AltHotkeys2"), QStringLiteral("Alteber1"), QStringLiteral("AltEndungen1"),
        QStringLiteral("AltTotalreset"), QStringLiteral("\u00dc1"), QStringLiteral("\u00dc5"),
        QStringLiteral("F13"), QStringLiteral("Autor1"), QStringLiteral("GalerieStochastik1"),
        QStringLiteral("Galerie3DGeometrie1"), QStringLiteral("Galerien1"), QStringLiteral("Screenshots1"),
    };
    // A missing target fails the test only if its name is in `namen`; the message then gives the
    // place that refers to it.
    for (const TFehlendesLabelZiel &f : FehlendeLabelZiele())
        EXPECT_FALSE(namen.contains(f.ziel)) << f.ort.toStdString() << " " << f.ziel.toStdString();

    std::vector<QString> geoeffnet;
    // The opener holds `geoeffnet` by reference, so it must be taken out again before the vector
    // goes out of scope.
    SetzeAdressOeffner([&](const QUrl &url) { geoeffnet.push_back(url.toString()); });
    for (const char *name : {"Autor1", "GalerieStochastik1", "Galerie3DGeometrie1", "Galerien6"})
        Form1->findChild<QAction *>(QLatin1String(name))->trigger();
    SetzeAdressOeffner(nullptr);
    const QString basis = Sprachtexte[521];
    // Same order as the triggers above: "Autor1" gives galerie7, "Galerien6" galerie2. The
    // comparison covers order and count, so a link opening twice or not at all fails too.
    const std::vector<QString> erwartet{basis + QStringLiteral("/galerie7.html"),
                                        basis + QStringLiteral("/galerie12.html"),
                                        basis + QStringLiteral("/galerie10.html"),
                                        basis + QStringLiteral("/galerie2.html")};
    EXPECT_EQ(geoeffnet, erwartet);
    EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("Autor1"))->text(), Sprachtexte[35]);
}

} // namespace
