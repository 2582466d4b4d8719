#pragma once
// Number conversions shared by the path finder and the walker. Rounding of
// computed positions is the one of every game object (objects/Point.h).
#include <cstdint>

#include "objects/Point.h"

inline int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }
