// Keeps the drawings of the animator tick's preview sections (tool registry) and puts them
// back when the test ends, so a test may plug in sections of its own.
#pragma once

#include "geometry2d/preview_context.h"
#include "geometry2d/tool_modes.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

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

// Keeps the click handlers of the construction tools and the families' right-click undo and
// puts them back when the test ends.
class TKlickhandlerSicherung
{
public:
    TKlickhandlerSicherung()
    {
        for (int h = 0; h < int(TKlickhandler::Anzahl); ++h)
            handler_[std::size_t(h)] = GibKlickhandler(TKlickhandler(h));
        for (TWerkzeug &w : Werkzeugregister())
            rechts_.push_back(w.Rechtsklick);
    }
    ~TKlickhandlerSicherung()
    {
        for (int h = 0; h < int(TKlickhandler::Anzahl); ++h)
            SetzeKlickhandler(TKlickhandler(h), handler_[std::size_t(h)]);
        std::size_t i = 0;
        for (TWerkzeug &w : Werkzeugregister())
            w.Rechtsklick = rechts_[i++];
    }
    TKlickhandlerSicherung(const TKlickhandlerSicherung &) = delete;
    TKlickhandlerSicherung &operator=(const TKlickhandlerSicherung &) = delete;

private:
    std::array<TKlickfunktion, std::size_t(TKlickhandler::Anzahl)> handler_;
    std::vector<TKlickfunktion> rechts_;
};
