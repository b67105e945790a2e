// Samples of the explicit graphs kept from one redraw to the next. A redraw that changes only
// colours, line styles or captions evaluates no term again: a graph member whose term, variable
// values, sample positions, logarithmic axes and angle unit are those of the last redraw
// replays its samples. Terms that read the data-set curves are never kept (the curves can
// change without any of this changing).
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TFunktion;
struct TAbtastEintrag;

// One evaluation of a graph member: the value and the two flags of the function object.
struct TAbtastwert
{
    long double y = 0;
    bool definiert = false;
    bool signumVonNull = false;
};

// Everything an explicit graph member's samples depend on.
struct TAbtastschluessel
{
    const TFunktion *funktion = nullptr;
    std::int64_t mitglied = 0;        // member number within the row
    bool drucker = false;             // screen and printer keep separate samples
    QString gleichung;                // the parsed definition text (without blanks)
    std::array<double, 11> variablen; // the values of the further variables; x and the member left 0
    double xs = 0, xe = 0, schritt = 0, faktor = 0, a = 0;
    bool logX = false, logY = false, grad = false;
    bool operator==(const TAbtastschluessel &) const = default;
};

// The samples of one member, in the order the sweep asks for them.
class TAbtastfolge
{
public:
    // The stored samples when the key matches the last one of this slot (then `Nimm` replays
    // them), otherwise an empty record that `Merke` fills.
    TAbtastfolge(const TAbtastschluessel &schluessel, bool speicherbar);
    ~TAbtastfolge();
    TAbtastfolge(const TAbtastfolge &) = delete;
    TAbtastfolge &operator=(const TAbtastfolge &) = delete;

    // True while samples are replayed; `Nimm` gives the next one.
    bool Wiederholt() const;
    // True when this sweep's samples come from the store.
    bool AusDemSpeicher() const { return wiederholt_; }
    const TAbtastwert &Nimm();
    // Records a freshly evaluated sample.
    void Merke(const TAbtastwert &w);

private:
    TAbtastEintrag *eintrag_ = nullptr;
    std::size_t position_ = 0;
    bool wiederholt_ = false;
    int ausnahmen_ = 0; // exceptions in flight at the start: a sweep left by an exception is not kept
};

// Forgets every kept sample (tests; the data-set side may call it too).
void VergissAbtastwerte();
