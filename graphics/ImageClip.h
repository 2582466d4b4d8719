#pragma once
// Keeps a draw's source rectangle inside its image: source rectangles come
// from archive data. An unscaled draw loses the same pixels at the matching
// edge of the destination (the other edge when mirrored, flags 0x4 and 0x8);
// a scaled draw keeps its destination.
#include <cstdint>

#include "platform/Types.h"

// False when nothing of the source lies inside the image.
bool ClipSourceToImage(RECT& src, RECT& dst, int width, int height, uint32_t flags);
