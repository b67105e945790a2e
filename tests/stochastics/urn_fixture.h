// The urn page on both windows, with the urn record, texts and replaceable dialogs of a test
// kept to itself.
#pragma once

#include "distribution_fixture.h"
#include "document/document_globals.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "stochastics/distribution_pages.h"
#include "stochastics/page_switch.h"
#include "stochastics/stochastics_services.h"
#include "stochastics/urn_page.h"
#include "stochastics/urn_simulation.h"
#include "support/both_windows.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <random>

// Each test gets the urn page on real but hidden windows, a freshly reset urn and a fixed random
// seed. SetUp first saves the globals it or a test may change, then builds the windows, switches
// to the page and resets and redraws the urn. TearDown removes the windows before it puts the
// saved globals back, and both frame their work with the base class's own steps.
class UrnenseiteTest : public Verteilungstest
{
protected:
    void SetUp() override
    {
        Verteilungstest::SetUp();
        m_baum = Baumdiagramm;
        m_texte = Sprachtexte;
        m_frage = FrageZuruecksetzen;
        m_farbe = WaehleMarkenfarbe;
        FuelleSprachtexte(LiesSprachliste(0));
        FrageZuruecksetzen = [](const QString &) { return false; };
        VorDenFenstern();
        ErzeugeBeideFenster(false);
        InstalliereStochastikDienste();
        Form1->TabSet1->setCurrentIndex(2);
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, so the
        // saves above have to come first.
        ASSERT_NE(Verteilungsseiten(), nullptr);
        s = Urnenseite();
        ASSERT_NE(s, nullptr);
        Rufe(Dienste().SetzeZurueckBaumdiagramm);
        Rufe(Dienste().AktualisiereBaumdiagramm);
        WaehleStochastikseite(sUrne, nullptr);
        // Seeded last, so that nothing in the set-up uses up draws.
        SetzeZufallssaat(12345);
    }
    void TearDown() override
    {
        delete UebernahmeDlg;
        LoescheBeideFenster();
        WaehleMarkenfarbe = m_farbe;
        FrageZuruecksetzen = m_frage;
        Sprachtexte = m_texte;
        Baumdiagramm = m_baum;
        // Keeps the fixed seed from reaching later tests.
        SetzeZufallssaat(std::random_device{}());
        Verteilungstest::TearDown();
    }

    // Runs before the windows are made (services they need at creation).
    virtual void VorDenFenstern() {}

    TUrnenseite *s = nullptr;

private:
    TBaumDiagramm m_baum;
    std::array<QString, SprachtexteAnzahl> m_texte;
    std::function<bool(const QString &)> m_frage;
    std::function<bool(QWidget *, TColor &)> m_farbe;
};
