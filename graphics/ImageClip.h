#pragma once
// Keeps a draw's source rectangle inside its image: source rectangles come
// from archive data. An unscaled draw loses the same pixels at the matching
// edge of the destination (the other edge when mirrored, flags 0x4 and 0x8);
// a scaled draw keeps its destination.
#include <cstdint>

#include "platform/Types.h"

// False when nothing of the source lies inside the image.
bool ClipSourceToImage(RECT& src, RECT& dst, int width, int height, uint32_t flags);

// Cuts a source drawn unscaled into a smaller destination (a silhouette of a
// scaled sprite) to the destination's size, keeping the pixels that land at
// its top-left corner: the source's far end where mirrored (flags 0x4, 0x8).
// Nothing is then written outside the destination.
void FitSourceToDestination(RECT& src, const RECT& dst, uint32_t flags);
