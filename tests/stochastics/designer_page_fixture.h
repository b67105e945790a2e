// The page "Baum" on fresh windows, with the language, the questions and the tree of a test
// kept to itself.
#pragma once

#include "distribution_fixture.h"
#include "stochastics/designer_page.h"
#include "document/document_globals.h"
#include "shell/confirm_dialogs.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/designer_tree.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "stochastics/stochastics_services.h"
#include "stochastics/urn_page.h"
#include "support/both_windows.h"
#include "windows/file_dialogs.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

// Saves the global trees, texts, design values and dialog functions before a test and puts them
// back afterwards, so a test may overwrite any of these. SetUp saves first, then installs its own
// answers, builds the windows and refreshes the page. TearDown runs the same steps backwards, also
// when an ASSERT in SetUp has stopped it early.
class BaumseiteTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_baum = Baumdiagramm2;
        m_urne = Baumdiagramm;
        m_texte = Sprachtexte;
        m_frage = FrageZuruecksetzen;
        m_bestaetigung = FrageBestaetigung;
        m_kopiert = KnotenDesignKopiert;
        m_design = KnotenDesign;
        m_farbwahl = WaehleMarkenfarbe;
        m_klang = Klangausgabe;
        Klangausgabe = [this](const QString &name) { klaenge.append(name); };
        FuelleSprachtexte(LiesSprachliste(0));
        FrageZuruecksetzen = [](const QString &) { return false; };
        // The answer is read when the question is asked, so a test can still change it after
        // SetUp. The function captures this fixture and must be replaced in TearDown before the
        // fixture is destroyed.
        FrageBestaetigung = [this](const QString &) {
            ++fragen;
            return antwort;
        };
        ErzeugeBeideFenster(false);
        InstalliereStochastikDienste();
        Form1->TabSet1->setCurrentIndex(2);
        ASSERT_NE(Verteilungsseiten(), nullptr);
        s = Baumseite();
        ASSERT_NE(s, nullptr);
        // Reset before refresh, so that the page shows the reset tree and not what the global held
        // before.
        Rufe(Dienste().SetzeZurueckBaum2);
        Rufe(Dienste().AktualisiereBaum2);
        WaehleStochastikseite(sBaum, nullptr);
    }
    void TearDown() override
    {
        Timer2Timer(); // a blink still running ends with the test
        LoescheBeideFenster();
        Klangausgabe = m_klang;
        WaehleMarkenfarbe = m_farbwahl;
        KnotenDesign = m_design;
        KnotenDesignKopiert = m_kopiert;
        FrageBestaetigung = m_bestaetigung;
        FrageZuruecksetzen = m_frage;
        Sprachtexte = m_texte;
        Baumdiagramm = m_urne;
        Baumdiagramm2 = m_baum;
        Verteilungstest::TearDown();
    }

    void Aktualisiere() { Rufe(Dienste().AktualisiereBaum2); }

    // Three nodes on stage 1, three on stage 2 with the last one under node 2; stage 2 is
    // the last stage and node 2.1 the current node.
    static void DreiElternAufStufeZwei()
    {
        // Expects the default tree with two nodes on stage 1. Index 0 of a stage is unused, so the
        // appended copy becomes node 3 and a size of 4 leaves nodes 1 to 3. The nodes of stage 3
        // stay stored behind the lowered Stufen. Page and path table are not refreshed here.
        TBaumDiagramm &b = Baumdiagramm2;
        b.Knoten[1].append(b.Knoten[1][2]);
        b.KnotenjeStufe[1] = 3;
        b.Knoten[2].resize(4);
        b.KnotenjeStufe[2] = 3;
        b.Knoten[2][3].Mutter = 2;
        b.Stufen = 2;
        b.Stufeindex = 2;
        b.Knotenindex = 1;
    }

    TBaumseite *s = nullptr;
    // Counts calls of FrageBestaetigung only; FrageZuruecksetzen answers false without being
    // counted.
    int fragen = 0;
    int antwort = ModalJa;
    QStringList klaenge;

private:
    TBaumDiagramm m_baum, m_urne;
    std::array<QString, SprachtexteAnzahl> m_texte;
    std::function<bool(const QString &)> m_frage;
    std::function<int(const QString &)> m_bestaetigung;
    bool m_kopiert = false;
    TKnoten m_design;
    std::function<bool(QWidget *, TColor &)> m_farbwahl;
    std::function<void(const QString &)> m_klang;
};
