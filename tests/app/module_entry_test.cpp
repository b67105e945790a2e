// Every way into a module from the program gives what the module's own tab gives: an example of
// a module loaded from another module, a step of the example show into the next module; in
// English and at 125 % as in German at 100 %, and across the two languages. The first sheet of
// the axis panel keeps its module's caption through a late labelling.
#include "document_paths_fixture.h"

#include "windows/interface_scale.h"

#include <QTabBar>

// The tests of this file are a suite of their own: the fixture of a header is a type of each
// translation unit, and all tests of one suite share one type.
using Moduleintritt = Dokumentwege;

namespace {

// What a Reset keeps by its rules, taken back from the document `von` of a Reset before: the
// kind of the 3D module's view (the Reset leaves the current 3D selection) and the
// distributions' standardised bounds and probabilities (their reset leaves them).
void NimmBehalteneWerte(const TDokument &von)
{
    Plot3dSpeicher2.reserv[0] = von.Plot3dSpeicher2.reserv[0];
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        const TBerDatenRecord &v = von.BerDaten[i];
        for (double TBerDatenRecord::*feld :
             {&TBerDatenRecord::xNormPhi1, &TBerDatenRecord::xNormPhi2, &TBerDatenRecord::xNormPhi3,
              &TBerDatenRecord::xNormPhi4, &TBerDatenRecord::xNorm1, &TBerDatenRecord::xNorm2,
              &TBerDatenRecord::xNorm3, &TBerDatenRecord::xNorm4, &TBerDatenRecord::yNormPhi1,
              &TBerDatenRecord::yNormPhi2, &TBerDatenRecord::yNormPhi3, &TBerDatenRecord::yNormPhi4,
              &TBerDatenRecord::yNorm1, &TBerDatenRecord::yNorm2, &TBerDatenRecord::yNorm3,
              &TBerDatenRecord::yNorm4})
            r.*feld = v.*feld;
        r.p0oderp1 = v.p0oderp1;
    }
}

// In English and at 125 % as in German at 100 %: the example of each module saved, opened
// again from another module, shows the same controls and picture and saves the same bytes; a
// Reset after them gives the document of a Reset before them (but what a Reset keeps by its
// rules); no message comes up (a number text written with the other language's separator would
// fail to read).
TEST_F(Moduleintritt, EveryModuleReopensAsSavedInEnglishAndAtBothScales)
{
    struct TFassung
    {
        bool englisch, gross;
    };
    for (const TFassung &fassung : {TFassung{true, false}, TFassung{true, true}, TFassung{false, true}}) {
        const std::string art = std::string(fassung.englisch ? "English" : "German") + (fassung.gross ? " 125 %" : " 100 %");
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        if (fassung.englisch)
            Form1->english1Click(Form1);
        Vergroessere(fassung.gross, QRect(0, 0, 1600, 1000), 96);
        const auto reset = [this] {
            Klicke(mFunktionen);
            Form1->SpeedButton3Click(Form1->SpeedButton3);
            Laufe();
            return Speichere(QStringLiteral("reset"));
        };
        const QByteArray erst = reset();
        const auto erstdokument = std::make_unique<TDokument>(Dokument);
        for (const TModulbeispiel &b : Modulbeispiele()) {
            modul = b.modul;
            const std::string wo = art + ", module " + std::to_string(modul) + ", " + b.name;
            Klicke(modul);
            ASSERT_TRUE(b.Lade()) << wo;
            Laufe();
            const TStand gespeichert = Stand(modul, QStringLiteral("dokument"));
            ASSERT_FALSE(gespeichert.bytes.isEmpty()) << wo;
            Klicke(modul == mFunktionen ? mDaten : mFunktionen);
            Oeffne(Pfad(QStringLiteral("dokument.kv12")));
            Vergleiche(gespeichert, Stand(modul, QStringLiteral("wieder")), wo);
        }
        NimmBehalteneWerte(*erstdokument);
        // The Reset keeps the stochastics page too (its steps only decide by it).
        Klicke(mStochastik);
        Form1->PageControlStochU1->setCurrentIndex(erstdokument->AllesSp.Form1Sp.Int3);
        Laufe();
        const QByteArray danach = reset();
        EXPECT_TRUE(danach == erst) << art << ", Reset: " << Stelle(erst, danach) << "\n"
                                    << Dokumentunterschiede(*erstdokument, Dokument).join(u'\n').toStdString();
        EXPECT_TRUE(meldungen.isEmpty()) << art << ":\n" << meldungen.join(u'\n').toStdString();
        meldungen.clear();
        Beende();
    }
}

// An example of a module loaded while another module is shown gives what it gives loaded in its
// own module after a visit of that other module (a fractal example sets only the fractal
// records, so what a visit left in the document stays): the controls of both windows, the
// picture and the bytes saved.
TEST_F(Moduleintritt, AnExampleLoadedFromAnotherModuleIsAsLoadedInItsOwn)
{
    const auto lade = [](const TModulbeispiel &b) {
        ASSERT_TRUE(b.Lade()) << b.name;
        Laufe();
    };
    const auto neustart = [this] {
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName)); // each start in "Funktionen"
        Starte();
    };
    for (const TModulbeispiel &b : Modulbeispiele()) {
        modul = b.modul;
        for (int von = 0; von < ModulAnzahl; ++von) {
            if (von == modul)
                continue;
            neustart();
            Klicke(von);
            Klicke(modul);
            lade(b);
            const TStand eigen = Stand(modul, QStringLiteral("eigen"));
            neustart();
            Klicke(von);
            lade(b);
            Vergleiche(eigen, Stand(modul, QStringLiteral("fremd")),
                       std::string(b.name) + " loaded in module " + std::to_string(von));
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// The example show crosses modules: its step from the last stochastics example to the first
// data example, and from the last plane geometry example to the first 3D geometry one, enters
// the next module as its tab does (controls, picture and bytes as loaded in that module).
TEST_F(Moduleintritt, AShowStepIntoTheNextModuleIsAsTheExampleLoadedThere)
{
    struct TFall
    {
        int von, nach, letzte;
        bool stochastik;
    };
    for (const TFall &f : {TFall{mStochastik, mDaten, 25, true}, TFall{mGeometrie, m3DGeometrie, 15, false}}) {
        modul = f.nach;
        const auto lade = [&f](bool zeige) {
            Form1->AntwortJa = true;
            if (zeige) {
                (f.stochastik ? Graphik->merktags : Graphik->merktagg) = f.letzte;
                Graphik->SpeedvorClick(Graphik->Speedzurueck); // one step on
            } else {
                const std::size_t n = std::size_t(f.letzte + 1);
                Rufe(f.stochastik ? Beispielshows().StochastikDaten.at(n) : Beispielshows().Geometrie.at(n), nullptr);
            }
            Laufe();
        };
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        Klicke(f.von);
        Klicke(f.nach);
        lade(false);
        const TStand dort = Stand(modul, QStringLiteral("dort"));
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        Klicke(f.von);
        lade(true);
        Vergleiche(dort, Stand(modul, QStringLiteral("show")), "show step from module " + std::to_string(f.von));
        Beende();
    }
}

// A document saved in one language opens in the other without a message (its number texts read
// with the other separator) and draws the picture it drew.
TEST_F(Moduleintritt, ADocumentSavedInOneLanguageOpensInTheOther)
{
    for (const bool nachEnglisch : {true, false}) {
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        if (!nachEnglisch)
            Form1->english1Click(Form1);
        std::vector<std::pair<int, QImage>> bilder;
        for (const TModulbeispiel &b : Modulbeispiele()) {
            modul = b.modul;
            Klicke(modul);
            ASSERT_TRUE(b.Lade()) << b.name;
            Laufe();
            bilder.push_back({modul, Stand(modul, QStringLiteral("modul%1").arg(modul)).bild});
        }
        nachEnglisch ? Form1->english1Click(Form1) : Form1->deutsch1Click(Form1);
        for (const auto &[m, bild] : bilder) {
            modul = m;
            Klicke(modul == mFunktionen ? mDaten : mFunktionen);
            Oeffne(Pfad(QStringLiteral("modul%1.kv12").arg(m)));
            EXPECT_EQ(Form1->TabSet1->currentIndex(), m);
            // The axis numbers change their separator.
            EXPECT_LT(Abweichung(bild, Bild(m)), 0.002) << "module " << m << (nachEnglisch ? " in English" : " in German");
        }
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
        meldungen.clear();
        Beende();
    }
}

// The first sheet of the graph window's axis panel keeps its module's caption when the graph
// window is labelled again after the module switch (the first Reset builds the surface strip and
// labels it, the first function example does so too), in both languages.
TEST_F(Moduleintritt, TheAxisSheetKeepsItsModulesCaptionThroughALateLabelling)
{
    struct TFall
    {
        int modul, stochSeite, eintrag;
    };
    for (const bool englisch : {false, true}) {
        Starte();
        if (englisch)
            Form1->english1Click(Form1);
        auto *leiste = Graphik->findChild<QTabBar *>(QStringLiteral("Troupbox1Seiten"));
        ASSERT_TRUE(leiste);
        // The first function example of the show, its Reset labelling the graph window.
        Form1->AntwortJa = false;
        Graphik->Speed3vorClick(Graphik->Speed3vor);
        Laufe();
        EXPECT_EQ(leiste->tabText(0), Sprachtext(354)) << "English " << englisch;
        const TFall faelle[] = {{mFunktionen, 0, 354},
                                {mDaten, 0, 354},
                                {mStochastik, 0, 731},
                                {mStochastik, 3, 354},
                                {mGeometrie, 0, Einstellungen.GeometrieEinfach ? 731 : 354}};
        for (const TFall &f : faelle) {
            Klicke(f.modul);
            if (f.modul == mStochastik) {
                Form1->PageControlStochU1->setCurrentIndex(f.stochSeite);
                Laufe();
            }
            Rufe(Dienste().BeschrifteFenster, QStringLiteral("TGraphik"));
            EXPECT_EQ(leiste->tabText(0), Sprachtext(f.eintrag))
                << "module " << f.modul << ", page " << f.stochSeite << ", English " << englisch;
        }
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
    }
}

} // namespace
