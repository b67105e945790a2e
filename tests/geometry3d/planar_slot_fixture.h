// Tests on the planar slots 81..100 of Figuren3D: every slot starts reset, German texts with
// the decimal comma; the slots and the separator are put back afterwards.
#pragma once

#include "document/document_globals.h"
#include "geometry3d/planar_figures.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <gtest/gtest.h>

#include <memory>

class PlanareSlotsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorher_ = std::make_unique<TZweipunkt3DArray>(Figuren3D);
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        WaehleSprache(0);
        for (int s = 81; s <= 100; ++s)
            SetzeFlaeche3DZurueck(s);
    }
    void TearDown() override
    {
        SetDecimalSeparator(trenner_);
        Figuren3D = *vorher_;
    }

private:
    std::unique_ptr<TZweipunkt3DArray> vorher_;
    QChar trenner_;
};
