// Both windows with the data services, on copies of the document, the statistics, the data-set
// curves and the decimal separator, all restored afterwards.
#pragma once

#include "data/data_services.h"
#include "data/data_set_stats.h"
#include "document/document_globals.h"
#include "formula/data_set_curves.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "support/both_windows.h"

#include <gtest/gtest.h>

#include <array>

class Datenfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copies are taken before the language, the services and the windows are set up, so
        // that TearDown brings back the state from before the test.
        dokument = Dokument;
        dienste = Dienste();
        for (int s = 0; s < 4; ++s)
            statistik[size_t(s)] = Stats(s);
        kurven = GetDataSetCurves();
        trenner = DecimalSeparator();
        WaehleSprache(0);
        // An empty handler takes the messages, so they are neither shown nor recorded here.
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        InstalliereDatendienste();
        ErzeugeBeideFenster(false);
    }

    void TearDown() override
    {
        // The windows go first, while the document and the services they were built on are still
        // in place.
        LoescheBeideFenster();
        SetzeInfoAnzeige(nullptr);
        Dokument = dokument;
        Dienste() = dienste;
        for (int s = 0; s < 4; ++s)
            Stats(s) = statistik[size_t(s)];
        SetDataSetCurves(kurven);
        SetDecimalSeparator(trenner);
    }

private:
    TDokument dokument;
    TDienste dienste;
    std::array<TCurveFit, 4> statistik;
    // Just the pointer is kept; the curves object is neither copied nor owned here.
    const DataSetCurves *kurven = nullptr;
    QChar trenner;
};
