// Whether a document is being opened: the open dialog's command, the dispatcher TForm1.oeffne
// and the start completion (until it has shown the windows) count themselves while they run,
// so work that must not run inside them (a fractal drawing, its preview too) waits for their
// end.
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
