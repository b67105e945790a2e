// Keeps the drawings of the animator tick's preview sections (tool registry) and puts them
// back when the test ends, so a test may plug in sections of its own.
#pragma once

#include "geometry2d/preview_context.h"
#include "geometry2d/tool_modes.h"

#include <functional>
#include <map>

class TVorschauSicherung
{
public:
    TVorschauSicherung()
    {
        for (TWerkzeug &w : Werkzeugregister())
            for (TVorschauabschnitt &a : w.Vorschau)
                zeichner_[a.rang] = a.zeichne;
    }
    ~TVorschauSicherung()
    {
        for (TWerkzeug &w : Werkzeugregister())
            for (TVorschauabschnitt &a : w.Vorschau)
                a.zeichne = zeichner_[a.rang];
    }
    TVorschauSicherung(const TVorschauSicherung &) = delete;
    TVorschauSicherung &operator=(const TVorschauSicherung &) = delete;

private:
    std::map<int, std::function<void(TVorschaukontext &)>> zeichner_;
};
