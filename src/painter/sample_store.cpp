#include "painter/sample_store.h"

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>

struct TAbtastEintrag
{
    TAbtastschluessel schluessel;
    std::vector<TAbtastwert> werte;
    bool vollstaendig = false;
};

namespace {

using TSlot = std::tuple<const TFunktion *, std::int64_t, bool>;

// Beyond this many samples in all, the store starts afresh (a printer page or a family of
// many members would otherwise keep megabytes).
constexpr std::size_t kHoechstensWerte = std::size_t(1) << 20;

struct TSpeicher
{
    std::map<TSlot, TAbtastEintrag> eintraege;
    std::size_t werte = 0; // samples in complete records
};

TSpeicher &Speicher()
{
    static TSpeicher speicher;
    return speicher;
}

} // namespace

TAbtastfolge::TAbtastfolge(const TAbtastschluessel &schluessel, bool speicherbar)
    : ausnahmen_(std::uncaught_exceptions())
{
    if (!speicherbar)
        return;
    TSpeicher &s = Speicher();
    if (s.werte > kHoechstensWerte) {
        s.eintraege.clear();
        s.werte = 0;
    }
    TAbtastEintrag &e = s.eintraege[TSlot(schluessel.funktion, schluessel.mitglied, schluessel.drucker)];
    if (e.vollstaendig && e.schluessel == schluessel) {
        wiederholt_ = true;
    } else {
        if (e.vollstaendig)
            s.werte -= std::min(s.werte, e.werte.size());
        e.schluessel = schluessel;
        e.werte.clear();
        e.vollstaendig = false;
    }
    eintrag_ = &e;
}

TAbtastfolge::~TAbtastfolge()
{
    // A sweep that ran to its end leaves a complete record for the next redraw.
    if (!eintrag_ || wiederholt_ || std::uncaught_exceptions() > ausnahmen_)
        return;
    eintrag_->vollstaendig = true;
    Speicher().werte += eintrag_->werte.size();
}

bool TAbtastfolge::Wiederholt() const
{
    return wiederholt_ && position_ < eintrag_->werte.size();
}

const TAbtastwert &TAbtastfolge::Nimm()
{
    return eintrag_->werte[position_++];
}

void TAbtastfolge::Merke(const TAbtastwert &w)
{
    if (eintrag_ && !wiederholt_)
        eintrag_->werte.push_back(w);
}

void VergissAbtastwerte()
{
    Speicher().eintraege.clear();
    Speicher().werte = 0;
}
