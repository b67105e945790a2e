// Keeps the distribution records and the decimal separator of a test to itself.
#pragma once

#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "stochastics/distribution_defaults.h"
#include "support/mouse_clicks.h"
#include "windows/main_window.h"

#include <gtest/gtest.h>

// A mouse click on a tab of the main window's stochastics pages, as a user makes it.
inline void KlickeStochastikseite(int seite)
{
    KlickeReiter(Form1->PageControlStochU1, seite);
}

class Verteilungstest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_daten = BerDaten;
        m_trenner = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        SetzeZurueckVerteilungen(BerDaten, 0, {2, 3});
    }
    void TearDown() override
    {
        BerDaten = m_daten;
        SetDecimalSeparator(m_trenner);
    }

    // Record 1 as B(n, p) with the bounds k1, k2.
    static TBerDatenRecord &Binomial(int n, double p, int k1 = 3, int k2 = 8)
    {
        TBerDatenRecord &r = BerDaten[1];
        r.nBer = n;
        r.pBer = p;
        r.k1 = k1;
        r.k2 = k2;
        return r;
    }

private:
    TBerDatenarray m_daten;
    QChar m_trenner;
};
