#pragma once
// The room tests of the small areas: a room entered from a neighbour with
// the variables set, what shows, the texts switched, whether a line hook
// still runs, and the events that leave the room.
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "platform/Random.h"
#include "resources/Timer.h"
#include "sound/SoundObject.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/HeroGestures.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/TalkDisplay.h"

namespace kit {

// Texts by their identifiers.
using Texts = std::set<uint32_t>;

class SmallAreaTest : public EventThatLeavesKit {
 protected:
  // Into the room from the neighbour whose came-from flag is given, with
  // the variables set, and one frame on; the journal starts after it.
  void EnterFrom(uint32_t room, uint32_t cameFrom, VarValues vars) {
    vars.push_back({cameFrom, 1});
    RunScenario({.name = "enter", .room = room, .vars = vars});
    Frame();
    journal.clear();
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // The two characters every room can hear speak are there, each holding
  // its clip, hidden until it speaks.
  void ExpectSharedCharacters() {
    for (auto [group, clip] : {std::pair{0x1000A3u, 0x20718u}, std::pair{0x1000E2u, 0x2093Au}}) {
      EXPECT_EQ(GroupListen(group), clip) << std::hex << group;
      EXPECT_TRUE(Object(clip).exists) << std::hex << clip;
      EXPECT_FALSE(Shown(clip)) << std::hex << clip;
    }
  }
  // Whether the room's start shows a hero that the room before hid.
  bool StartShowsTheHero(uint32_t room) {
    StartGame();
    Scene().GetHero()->Show(0, 1);
    ChangeRoom(room);
    return Hero().visible;
  }
  // The rows of the walk map's priority band (numbered from 1).
  std::pair<int, int> Band(int band) {
    const RECT& rows = Scene().GetWalkMap()->GetBand(band);
    return {rows.top, rows.bottom};
  }
  // The texts switched off ("text-") or on ("text+") since the journal was
  // last cleared.
  Texts Switched(const char* prefix) const {
    Texts texts;
    for (const std::string& line : Journal(prefix)) {
      texts.insert(static_cast<uint32_t>(std::stoul(line.substr(line.find(' ') + 1))));
    }
    return texts;
  }
  // The room's news flag is raised at the first event after the news reset
  // was carried out (by the game-wide item script, after the room's turn),
  // and not in an event that leaves the room by the exit at `exit`.
  void ExpectNewsSettles(uint32_t room, uint32_t newsFlag, Point exit, uint32_t exitTarget) {
    constexpr uint32_t kReset = 0xD0000014;
    constexpr uint32_t kPending = 0xD0000015;
    StartGame();
    SetVar(kPending, 1);
    SetVar(kReset, 1);
    ChangeRoom(room);
    Frame();
    EXPECT_EQ(Var(kReset), 0);
    EXPECT_EQ(Var(kPending), 1) << "the reset was not carried out yet";
    EXPECT_EQ(Var(newsFlag), 0);
    Frame();
    EXPECT_EQ(Var(kPending), 0);
    EXPECT_EQ(Var(newsFlag), 1);
    RunScenario({.name = "the event leaves",
                 .room = room,
                 .vars = {{kPending, 1}},
                 .inputs = {{Input::kDoubleTap, exit.x, exit.y}, Wait(1)},
                 .expectVars = {{kPending, 1}, {newsFlag, 0}},
                 .expectRoom = exitTarget});
  }
  // Frames on, and which of the sounds `ids` play, each change once.
  std::vector<std::vector<uint32_t>> SoundsHeard(std::span<const uint32_t> ids, int frames) {
    std::vector<std::vector<uint32_t>> heard;
    for (int i = 0; i < frames; ++i) {
      Frame();
      std::vector<uint32_t> playing;
      for (uint32_t id : ids) {
        const auto* sound = dynamic_cast<const CSoundObject*>(Scene().FindObject(id));
        if (sound != nullptr && sound->GetState() == SOUNDSTATE_PLAYING) playing.push_back(id);
      }
      if (heard.empty() || heard.back() != playing) heard.push_back(playing);
    }
    return heard;
  }
  // A seed after which the generator's next number is `value` (0 to
  // 32767): a random wait or pick drawn right after it lies on a bound.
  static uint32_t SeedDrawing(int value) {
    for (uint32_t seed = 1;; ++seed) {
      SeedRandom(seed);
      if (Random() == value) return seed;
    }
  }
  // The milliseconds left on the room's timer `id`; -1 when there is none.
  int TimerLeft(uint32_t id) {
    const auto* timer = dynamic_cast<const CTimer*>(Scene().FindObject(id));
    return timer != nullptr ? timer->GetRemainingMs() : -1;
  }
  // Frames on, and the hero's gestures in the order they start, the one he
  // is in already first.
  std::vector<int> GesturesIn(int frames) {
    HeroGestures gestures;
    for (int i = 0; i <= frames; ++i) {
      if (i > 0) Frame();
      gestures.Look(*Scene().GetHero());
    }
    return gestures.seen;
  }
  // In the room as it stands (its characters held by the caller where
  // their idle clips would change on their own): the texts, before and
  // after their lines 0 and 2 (or only after, for texts hooked before
  // their lines), change nothing: no wait, no line, sound,
  // track, cutscene, text switch or item, none of `vars`, nothing shown or
  // hidden, no step or turn of the hero, no room change (the fixture's
  // `quiet` lines aside).
  void ExpectHooksChangeNothing(std::span<const uint32_t> texts, std::span<const uint32_t> vars,
                                std::span<const uint32_t> objects, bool afterOnly = false) {
    const uint32_t room = CurrentRoom();
    Frame();
    journal.clear();
    auto snapshot = [&] {
      std::vector<int32_t> state;
      for (uint32_t id : vars) state.push_back(Var(id));
      for (uint32_t id : objects) state.push_back(Object(id).visibleFlag);
      state.push_back(Hero().visibleFlag);
      state.push_back(Hero().pos.x);
      state.push_back(Hero().pos.y);
      state.push_back(Scene().GetHero()->m_nWantedFacing);
      return state;
    };
    const std::vector<int32_t> before = snapshot();
    const std::vector<uint32_t> items = Items();
    CRoom& current = *Scene().GetRoomManager()->GetCurrentRoom();
    for (uint32_t text : texts) {
      for (bool beforeLine : {true, false}) {
        if (beforeLine && afterOnly) continue;
        for (int index : {0, 2}) {
          SCOPED_TRACE(testing::Message()
                       << text << (beforeLine ? " before " : " after ") << index);
          Hook(beforeLine, text, index, 1);
          EXPECT_FALSE(current.IsHookThreadDetached()) << "no wait";
          Frames(2);
          EXPECT_EQ(snapshot(), before);
        }
      }
    }
    std::vector<std::string> seen;
    for (const std::string& line : journal) {
      if (std::ranges::find(quiet, line) == quiet.end()) seen.push_back(line);
    }
    EXPECT_EQ(seen, std::vector<std::string>{});
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(CurrentRoom(), room);
  }
  bool HookBusy() { return Scene().GetRoomManager()->GetCurrentRoom()->IsHookThreadDetached(); }
  // A hooked line said as in a conversation (the kit's SayHooked: its
  // speaker's group locked, the room's hooks around it), watched frame by
  // frame until the talk is done: which of `ids` are shown, each change
  // once. A forced show of a locked clip shows here while the talk lasts;
  // its end gives the group back as it was.
  std::vector<std::vector<uint32_t>> ShownThroughHookedLine(uint32_t textId, int lineIndex,
                                                            uint32_t speaker,
                                                            std::span<const uint32_t> ids) {
    // Given no frame, the kit only starts the line, and says it still runs.
    EXPECT_NONFATAL_FAILURE(SayHooked(textId, lineIndex, speaker, 0), "still said");
    std::vector<std::vector<uint32_t>> seen;
    const auto note = [&] {
      std::vector<uint32_t> shown;
      for (uint32_t id : ids) {
        if (Shown(id)) shown.push_back(id);
      }
      if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    };
    note();
    EXPECT_TRUE(RunUntil(
        [&] {
          note();
          return !Scene().GetMainTalker()->IsBusy();
        },
        2000));
    return seen;
  }
};

}  // namespace kit
