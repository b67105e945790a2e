// The fixtures of the surface chart's tests: a chart and a row with the grid table kept as it
// was, and both windows with the chart's panel on the current row.
#pragma once

#include "space_test_support.h"

#include "formula/function_object.h"
#include "platform/core/numbers.h"
#include "platform/plot3d.h"
#include "space/surface_panel.h"
#include "space/surface_plot.h"
#include "support/both_windows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <vector>

// The surface of a row of kind "Plot": the chart, a row, and the grid table as it was.
class Flaeche : public RaumTest
{
protected:
    void SetUp() override
    {
        RaumTest::SetUp();
        for (int i = 1; i <= FlaecheGrenzeGitter; ++i)
            for (int j = 1; j <= FlaecheGrenzeGitter; ++j)
                ok.push_back(OKArray(i, j));
        chart.RangeXLow = chart.RangeYLow = -3.5;
        chart.RangeXHigh = chart.RangeYHigh = 3.5;
        zeile.SetzeChecked(true);
    }
    void TearDown() override
    {
        std::size_t k = 0;
        for (int i = 1; i <= FlaecheGrenzeGitter; ++i)
            for (int j = 1; j <= FlaecheGrenzeGitter; ++j)
                OKArray(i, j) = ok[k++];
        RaumTest::TearDown();
    }
    void Gleichung(const char *text) { zeile.SetzeGleichung(QString::fromUtf8(text)); }

    TPlot3D chart;
    TFunktion zeile;
    std::vector<char> ok;
};

// The panel in the graph window, on the current row.
class FlaechenPanel : public Flaeche
{
protected:
    void SetUp() override
    {
        Flaeche::SetUp();
        trenner = DecimalSeparator();
        ErzeugeBeideFenster(false);
        AktuelleFunktion->SetzeGleichung(QStringLiteral("f(x,y) = x*y"));
        AktuelleFunktion->SetzeChecked(true);
        Graphik->Plot3D1->resize(600, 500);
        ErzeugeFlaechenleiste(*Graphik);
        FlaecheErzeugeGitter(*Graphik);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        SetDecimalSeparator(trenner);
        SetzeFarbdichte(0);
        Flaeche::TearDown();
    }
    template <class T> static T *E(const char *name)
    {
        T *w = Graphik->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static TPlot3D &C() { return *Graphik->Plot3D1; }
    QChar trenner;
};
