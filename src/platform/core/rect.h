// A rectangle given by its edges; Right and Bottom lie just outside it. QtCore-free, so the
// document records can hold rectangles (the node boxes of a tree) as well as the canvas.
#pragma once

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect &) const = default;
};
