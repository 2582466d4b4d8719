#pragma once
// Pictures for the archives the tools write: 16-bit pixels painted by a
// function, and strips of equal frames side by side with their frame table.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/lib/ArchiveWriter.h"

namespace tools {

// A 16-bit picture whose pixel (x, y) `colour` gives.
std::vector<uint8_t> Pixels(int w, int h, const std::function<uint16_t(int, int)>& colour);

// n frames of w x h side by side, placed with their top-left corner at 0.
std::vector<FrameRecord> Strip(int n, int w, int h);

// A compressed entry of a strip of n frames of w x h; `colour(frame, x, y)`
// paints them.
void AddStrip(ArchiveWriter& archive, uint32_t id, int n, int w, int h,
              const std::function<uint16_t(int, int, int)>& colour);

}  // namespace tools
