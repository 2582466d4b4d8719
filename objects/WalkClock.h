#pragma once
// The walker's clock: milliseconds since the walk started, measured on the
// high-resolution counter in float seconds like every interval of the game.
#include <cstdint>

class CWalkClock {
 public:
  // Starts counting from now, whether or not it ran before.
  void Restart();
  // Whole milliseconds since Restart; 0 before the first one.
  int32_t GetElapsedMs() const;

 private:
  bool m_running = false;
  int64_t m_start = 0;
};
