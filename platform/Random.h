#pragma once
// The program's one pseudo-random generator: 0 to 32767, seeded with 4711.
#include <cstdint>

constexpr int kRandomMax = 32767;

int Random();
void SeedRandom(uint32_t seed);
