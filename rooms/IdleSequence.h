#pragma once
// A character's idle sequence on a random timer: when the timer expires and
// the character is not held by a conversation, its clips play one after the
// other in place of its rest clip; after the last the rest clip shows again
// and the timer restarts. The sequence's state is which of its clips shows.
#include <cstdint>
#include <vector>

class CScene;

struct CIdleSequence {
  uint32_t timerId = 0;
  uint32_t groupId = 0;
  uint32_t restClip = 0;
  std::vector<uint32_t> clips = {};
  uint32_t baseMs = 0;
  uint32_t spreadMs = 0;
};

// OnEventSync: starts the sequence once the timer expired; true when it did.
bool StartIdle(CScene& scene, const CIdleSequence& idle);
// OnEvent: a finished clip of the sequence hands over to the next one, the
// last one to the rest clip with the timer restarted.
void AdvanceIdle(CScene& scene, const CIdleSequence& idle);
// Enter: starts the timer.
void StartIdleTimer(CScene& scene, const CIdleSequence& idle);
