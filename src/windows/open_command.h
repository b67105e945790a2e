// Whether a document is being opened: the open dialog's command and the dispatcher
// TForm1.oeffne count themselves while they run, so work that must not run inside them (a
// long fractal drawing) waits for their end.
#pragma once

// The depth of the open commands running, nested ones counted.
inline int LaufendeOeffnungen = 0;

// Counts an open command while it runs.
class TOeffnungLaeuft
{
public:
    TOeffnungLaeuft() { ++LaufendeOeffnungen; }
    ~TOeffnungLaeuft() { --LaufendeOeffnungen; }
    TOeffnungLaeuft(const TOeffnungLaeuft &) = delete;
    TOeffnungLaeuft &operator=(const TOeffnungLaeuft &) = delete;
};
