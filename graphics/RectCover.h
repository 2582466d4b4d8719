#pragma once
// The pixels that a list of possibly overlapping rectangles covers, as
// rectangles that do not overlap: a repaint under them then touches each
// pixel once, however often the frame's draws marked it.
#include <vector>

#include "platform/Types.h"

// The part of the rectangles inside `bounds`, as horizontal bands: within a
// band the pieces are disjoint and sorted left to right, and neighbouring
// bands that cover the same columns are one. With `vertical` the bands run
// down the columns instead, for a picture stored turned, whose rows are
// then long copies.
std::vector<RECT> DisjointCover(const std::vector<RECT>& rects, const RECT& bounds,
                                bool vertical = false);
