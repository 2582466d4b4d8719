#pragma once
// Rooms that name an object, item or track that does not exist get nothing
// done; a debug build says so on the error stream, so that the mistake can
// be found.
#include <cstdint>
#include <cstdio>

inline void SceneLog([[maybe_unused]] const char* what, [[maybe_unused]] uint32_t id) {
#ifndef NDEBUG
  std::fprintf(stderr, "scene: %s (0x%08X)\n", what, static_cast<unsigned>(id));
#endif
}
