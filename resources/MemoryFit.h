#pragma once
// Whether the memory manager could ever hand out a block of a given size in a
// category: the block and its header must fit in one region the category may
// use. Sizes that come from outside data are checked with this first, so
// that a declared size no memory image can hold is refused as damaged data
// instead of ending the program as an exhausted memory image.
#include <cstdint>

bool MemoryFits(uint64_t size, uint32_t category);
