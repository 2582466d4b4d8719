#pragma once
// A character's idle sequence on a random timer: when the timer expires and
// the character is not held by a conversation, its clips play one after the
// other in place of its rest clip; after the last the rest clip shows again
// and the timer restarts. The sequence's state is which of its clips shows.
//
// Variants: how each clip plays; a sequence without a character (an
// ambient animation) or without a rest clip; a flag raised while it runs
// and another that keeps it from starting or going on (so that two
// sequences of one character exclude each other); a timer that is used up
// even when it expires while the character talks; steps that wait while the
// character talks; the rest clip played again at the end.
#include <cstdint>
#include <vector>

#include "rooms/ClipSteps.h"

class CScene;

struct CIdleSequence {
  uint32_t timerId = 0;
  uint32_t groupId = 0;
  uint32_t restClip = 0;
  std::vector<uint32_t> clips = {};
  uint32_t baseMs = 0;
  uint32_t spreadMs = 0;
  // Index-aligned with clips; missing rows leave the clips as they are.
  std::vector<steps::ClipPlayback> playback = {};
  // 1 while the sequence runs.
  uint32_t runningVar = 0;
  // While this variable is nonzero the sequence neither starts nor goes on.
  uint32_t blockVar = 0;
  // The timer is looked at before the character's lock: an expiry while
  // the character talks is used up, and the character rests until the room
  // is entered again.
  bool timerFirst = false;
  // A step waits while the character talks.
  bool holdWhileLocked = false;
  // The rest clip plays again when the sequence ends.
  bool replayRest = false;
};

// OnEventSync: starts the sequence once the timer expired; true when it did.
bool StartIdle(CScene& scene, const CIdleSequence& idle);
// Starts the sequence at once, for a room that tests the timer itself (one
// timer serving two sequences, or gates of its own).
void BeginIdle(CScene& scene, const CIdleSequence& idle);
// OnEvent: a finished clip of the sequence hands over to the next one, the
// last one to the rest clip with the timer restarted.
void AdvanceIdle(CScene& scene, const CIdleSequence& idle);
// Enter: starts the timer.
void StartIdleTimer(CScene& scene, const CIdleSequence& idle);
