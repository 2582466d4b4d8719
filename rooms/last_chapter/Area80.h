#pragma once
// What the rooms of area 0x80 share: the area timer, which turns the timed
// item back after 60 s and which rooms 0x800001 to 0x800006 carry from one
// to the next in game variables; the hook after line 29243, which has its
// effect in whichever of them it is spoken; the call that sends the hero to
// room 0x800007 as soon as he is free; and the area music.
#include <cstdint>

#include "rooms/RoomSteps.h"
#include "rooms/StoryFlags.h"

class CRoom;
class CScene;

namespace area80 {

// The timed item and the one it turns back into.
constexpr uint32_t kTimedItem = 0xA0323;
constexpr uint32_t kFormerItem = 0xA0322;
constexpr uint32_t kLineTimedItem = 28017;
constexpr uint32_t kLineSharedHook = 29243;
// The story flags the shared line and its counterpart in the hub, line
// 29158, read: the hub's scene of line 29162 has ended once; line 29243
// was spoken; line 29158 was spoken.
constexpr uint32_t kHubSceneEnded = StoryFlag19;
constexpr uint32_t kSharedLineSpoken = StoryFlag20;
constexpr uint32_t kHubLine29158Spoken = StoryFlag24;
// The answers they open: after the hub's scene, after both lines, and
// after line 29158 alone.
constexpr uint32_t kAnswerAfterTheScene = 29185;
constexpr uint32_t kAnswerAfterBothLines = 29270;
constexpr uint32_t kAnswerAfterTheHubLine = 29160;
// The area timer object each taking-part room makes in Enter; room 0x800004
// uses its 0xF0001 to 0xF0004 for other things.
constexpr uint32_t kAreaTimer = 0xF0001;
constexpr uint32_t kAreaTimer800004 = 0xF0005;
constexpr int32_t kAreaTimerMs = 60000;
constexpr uint32_t kRoom800007 = 0x800007;
// The area music, which rooms 0x800002 and 0x800006 define.
constexpr uint32_t kAreaTrack = 0xC0012;

// Before line 28017: the timed item (the former one taken back if it had
// turned), the variables, and 60 s on the room's timer unless it runs
// already (heard again, the deadline stays).
void StartAreaTimer(CScene& scene, uint32_t timerId);
// In Start: the timer from the stored time while the rooms carry it.
void RestoreAreaTimer(CScene& scene, uint32_t timerId);
// Last in OnEvent, only when the whole chain returned 1: the time left.
void StoreAreaTimer(CScene& scene, uint32_t timerId);
// Every frame: once the time ran out, the item turns back (only once).
void CheckAreaTimer(CScene& scene, uint32_t timerId);
// The hub, before line index 1 of texts 29211 and 29214: the rooms stop
// carrying the time; the current room's timer runs on.
void StopCarryingAreaTimer(CScene& scene);
// The hub, before line index 1 of texts 29217 and 29222: the item is handed
// over and nothing turns back.
void HandOverTimedItem(CScene& scene);
// After line 29243: line 29185 or 29270 opens by the story so far, and the
// hub's counterpart after line 29158 learns that this line came first.
void OpenTheAnswersOfTheSharedLine(CScene& scene);
// A handler of the OnEvent chain: while room 0x800007 calls, the inventory
// bar stays hidden; once the hero is free he goes there (0, the chain ends).
int CallToRoom800007(CRoom& room);
void StartAreaMusic(CScene& scene);

// The two rows every room of the area has in its table after the lines:
// the shared line's answers, and the interlude cutscene after line 27094.
template <class Room>
void OpenTheAnswers(Room& room, uint32_t, int) {
  OpenTheAnswersOfTheSharedLine(steps::SceneOf(room));
}
template <class Room>
void PlayTheInterlude(Room& room, uint32_t, int) {
  steps::CutsceneInterlude(room);
}
constexpr uint32_t kLineInterlude = 27094;

}  // namespace area80
