// What the tests of the module "Raummodul" share: a fixture that keeps the document and the
// module's globals as they were, and a kind set for the duration of a test.
#pragma once

#include "document/document_globals.h"
#include "space/colour_gradient.h"
#include "space/space_functions.h"
#include "space/space_scene.h"
#include "windows/example_shows.h"

#include <gtest/gtest.h>

class RaumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dokument = Dokument;
        funkX = RaumFunkX;
        funkY = RaumFunkY;
        funkZ = RaumFunkZ;
        variablen = Raumvariablen;
        schrittweite = Raumschrittweite;
        verlauf = Raumfarbverlauf;
        zeichner = RaumobjektZeichner();
        raumshow = Beispielshows().Raummodul;
    }
    void TearDown() override
    {
        SetzeRaumartQuelle({});
        Dokument = dokument;
        RaumFunkX = funkX;
        RaumFunkY = funkY;
        RaumFunkZ = funkZ;
        Raumvariablen = variablen;
        Raumschrittweite = schrittweite;
        Raumfarbverlauf = verlauf;
        SetzeRaumobjektZeichner(zeichner);
        Beispielshows().Raummodul = raumshow;
    }

    // Makes `art` the current kind, as the input panel's page control would.
    static void Art(int art)
    {
        SetzeRaumartQuelle([art] { return art; });
    }

private:
    TDokument dokument;
    FUNKTIONRec funkX, funkY, funkZ;
    FELD variablen{};
    long double schrittweite = 0;
    std::array<TColor, RaumfarbverlaufGroesse> verlauf{};
    std::function<void(TRaumszene &, int)> zeichner;
    decltype(TBeispielshows::Raummodul) raumshow;
};
