// In each of the seven modules, entered fresh with a typical example loaded, a visit to every
// other module whose entry asks the reset question, answered "Ja", resets every module: the
// module visited is then what a Reset makes of it in a fresh program, and the module left,
// entered again (answered "Nein"), is what the same visit leaves in a fresh program on the same
// page: nothing of the example stays but what a Reset keeps by its rules.
#include "switch_round_trip_fixture.h"

#include "fractals/fractal_panels.h"
#include "space/space_input_panel.h"
#include "windows/total_reset.h"

#include <QTabWidget>

namespace {

// The modules whose entry asks the reset question ("Raummodul" and "Fraktale" ask nothing, so a
// visit there is the visit answered "Nein").
bool FragtReset(int modul)
{
    return modul != mRaummodul && modul != mFraktale;
}

// The page of a module that a Reset keeps (the 3D module's page, the stochastics page, the data
// page, the geometry variant, the fractal type; the function kind goes back to the first).
QWidget *Seitenwahl(int modul)
{
    switch (modul) {
    case mRaummodul:
        return Raumeingabe() ? Raumeingabe()->PageControl1 : nullptr;
    case mStochastik:
        return Form1->PageControlStochU1;
    case mDaten:
        return Form1->PageControl2;
    case mGeometrie:
        return Form1->TabControl5;
    case mFraktale:
        return Fraktalelement<QTabBar>("TabControl1");
    default:
        return nullptr;
    }
}

int GibSeite(int modul)
{
    QWidget *w = Seitenwahl(modul);
    if (auto *leiste = qobject_cast<QTabBar *>(w))
        return leiste->currentIndex();
    if (auto *seiten = qobject_cast<QTabWidget *>(w))
        return seiten->currentIndex();
    return -1;
}

void SetzeSeite(int modul, int seite)
{
    QWidget *w = Seitenwahl(modul);
    if (auto *leiste = qobject_cast<QTabBar *>(w))
        leiste->setCurrentIndex(seite);
    else if (auto *seiten = qobject_cast<QTabWidget *>(w))
        seiten->setCurrentIndex(seite);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// What may differ on the way from module `modul` through `ziel` (answered "Ja") by the rules
// of the Reset.
std::vector<TErlaubt> Erlaubt(int modul, int ziel)
{
    std::vector<TErlaubt> erlaubt;
    const auto dazu = [&erlaubt](const char *pfad, const char *feld, const char *regel) {
        erlaubt.push_back({QLatin1String(pfad), QLatin1String(feld), QLatin1String(regel)});
    };
    // A Reset in "3D Geometrie" at 125 % leaves the extents kept for the plane as they were
    // (its table leaves the 2D copies unchanged there): back in a plane module the drawing has
    // the example's extents, sheet sizes and the places that follow from them.
    if (ziel == m3DGeometrie && modul != mRaummodul && modul != mFraktale) {
        const char *regel = "a Reset in \"3D Geometrie\" at 125 % keeps the plane's extents";
        dazu("Graphik/(PaintBox1|Pfeil[lorue]|Shape6|YoutubeButton|cm3)", "geometry", regel);
        dazu("Graphik/Troupbox1/ComboBox[12]", "text", regel);
        dazu("Graphik/Troupbox1/ComboBox[12]", "index", regel);
        dazu("<picture>", "pixels", regel);
        dazu("<document>", "bytes", regel);
    }
    return erlaubt;
}

// The differences of the ways from module `modul` known and not mended yet; one that shows on
// none of its ways is reported. None is known now.
std::vector<TErlaubt> Offen(int)
{
    return {};
}

class Resetbesuch : public Schalterrundreise, public ::testing::WithParamInterface<int>
{
protected:
    // The next start is a very first one: the settings of the start before gone.
    void Frisch()
    {
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
    }
};

TEST_P(Resetbesuch, AVisitAnsweredJaLeavesWhatTheResetOfAFreshProgramLeaves)
{
    const int modul = GetParam();
    QStringList fehler;
    QSet<QString> gesehen;
    const std::vector<TErlaubt> offen = Offen(modul);
    const auto vergleiche = [&](const TProgrammbild &erwartet, const TProgrammbild &ist, const QString &wo,
                                std::vector<TErlaubt> erlaubt) {
        erlaubt.insert(erlaubt.end(), offen.begin(), offen.end());
        QStringList erlaubte;
        const QStringList anders = Programmunterschiede(erwartet, ist, erlaubt, &erlaubte);
        MerkeOffene(offen, erlaubte, gesehen);
        if (!anders.isEmpty())
            fehler << QStringLiteral("== %1: ").arg(wo) + QString::fromStdString(Unterschiedstext(anders, 40));
    };
    for (int ziel = 0; ziel < ModulAnzahl; ++ziel) {
        if (ziel == modul || !FragtReset(ziel))
            continue;
        const QString reise = QStringLiteral("%1, visit of %2 answered \"Ja\"")
                                  .arg(QLatin1String(kModulnamen[modul]), QLatin1String(kModulnamen[ziel]));
        // The way itself, from the module with its example.
        Frisch();
        BetreteModul(modul);
        if (HasFatalFailure())
            return;
        const int seite = GibSeite(modul);
        KlickeModul(ziel, true);
        const TProgrammbild besucht = Schnappschuss();
        KlickeModul(modul);
        const TProgrammbild zurueck = Schnappschuss();
        // The module visited, entered in a fresh program and reset. A module whose page a Reset
        // keeps (the 3D module's kind of view, the stochastics page, the data page, the
        // geometry variant, the fractal type) is left on the example's page by the same visit;
        // that fresh program then goes back as the way did.
        Frisch();
        StarteAuf();
        if (seite >= 0) {
            KlickeModul(modul);
            SetzeSeite(modul, seite);
            KlickeModul(ziel, true);
        } else {
            KlickeModul(ziel);
            ResetAllerModule();
        }
        Laufe();
        vergleiche(Schnappschuss(), besucht, reise + QStringLiteral(", the module visited"), Erlaubt(modul, ziel));
        // The module left, on the example's page, after the same visit in a fresh program.
        if (seite < 0) {
            Frisch();
            StarteAuf();
            KlickeModul(modul);
            KlickeModul(ziel, true);
        }
        KlickeModul(modul);
        vergleiche(Schnappschuss(), zurueck, reise + QStringLiteral(", back (\"Nein\")"), Erlaubt(modul, ziel));
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    PruefeOffene(offen, gesehen);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(JedesModul, Resetbesuch, ::testing::Range(0, ModulAnzahl),
                         [](const ::testing::TestParamInfo<int> &info) {
                             std::string name = kModulnamen[info.param];
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
