#pragma once
// The room tests of area 0x80: what every room that takes part in the
// area's mechanisms shows of them: its area timer restored by Start, stored
// by each completed event and turning the item back when the time ran out;
// the call to room 0x800007, which waits while a conversation holds the
// hero; the hook after line 29243 and the interlude after line 27094.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/ActorRules.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/last_chapter/Area80.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace kit {

// The music entry of each track a room defines: its Define run again with
// the tracks undefined, since of two rooms that define a track the first
// one registered stands and would hide the other's entry.
inline void ExpectTracksDefinedOn(CScene& scene, uint32_t room,
                                  std::initializer_list<std::pair<uint32_t, uint32_t>> tracks) {
  CRoom* defining = scene.GetRoomManager()->FindRoom(room);
  ASSERT_NE(defining, nullptr);
  for (const auto& [track, entry] : tracks) scene.UndefineTrack(track, 0);
  defining->Define();
  for (const auto& [track, entry] : tracks) {
    const CTrackRecord* record = scene.FindTrack(track);
    ASSERT_NE(record, nullptr) << std::hex << track;
    EXPECT_EQ(record->entryId, entry) << std::hex << track;
  }
}

// The scene's walk map is the room's object `id`, made from `entry`.
inline void ExpectWalkMapFrom(CScene& scene, uint32_t id, uint32_t entry) {
  EXPECT_EQ(scene.GetWalkMap(), scene.FindRoomObject(id)) << std::hex << id;
  tables::ExpectWalkMapFrom(scene, {id, entry});
}

// A hooked line said while a conversation holds a character, as a row: the
// room entered by the test, hooks run alone before it (the conversation's
// earlier lines, which set the stage), then the line; the changes in which
// of `ids` show, from before the line until its hooks are done.
struct HeldLine {
  const char* name;
  uint32_t held;
  std::vector<std::pair<bool, uint32_t>> stage;
  uint32_t text;
  std::vector<uint32_t> ids;
  std::vector<std::vector<uint32_t>> shown;
  // Those of `ids` that show as the line starts, between its hooks.
  std::optional<std::vector<uint32_t>> said = {};
};

class Area80RoomTest : public SmallAreaTest {
 protected:
  // Runs `frames` frames: whether the hero took up `action` in any of them.
  bool HeroTakesAction(int action, int frames) {
    bool taken = false;
    for (int i = 0; i < frames; ++i) {
      Frame();
      taken = taken || Scene().GetHero()->m_nAction == action;
    }
    return taken;
  }

  void ExpectCarriesAreaTimer(uint32_t room, uint32_t timerId) {
    RunScenario({.name = "restored and stored",
                 .room = room,
                 .vars = {{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, 5000}},
                 .inputs = {Wait(3)}});
    auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(timerId));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_GT(Var(VarAreaTimerMs), 4000);
    EXPECT_LT(Var(VarAreaTimerMs), 5000);
    // Run out: the item turns back at the first frame. The items are room
    // 0x800001's, defined here with icons the data set has.
    StartGame();
    for (const auto& [id, value] :
         VarValues{{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, 0}})
      SetVar(id, value);
    ChangeRoom(room);
    m_state.DefineItem(area80::kTimedItem, 0x40281);
    m_state.DefineItem(area80::kFormerItem, 0x40282);
    Scene().AddItem(area80::kTimedItem);
    Frames(3);
    EXPECT_EQ(Var(VarAreaTimerArmed), 0);
    EXPECT_EQ(Var(VarAreaTimerExpired), 1);
    EXPECT_EQ(Items(), std::vector<uint32_t>{area80::kFormerItem});
    // Not carried: nothing restored, nothing stored.
    RunScenario({.name = "not carried",
                 .room = room,
                 .vars = {{VarAreaTimerMs, 5000}},
                 .inputs = {Wait(3)},
                 .expectVars = {{VarAreaTimerMs, 5000}}});
    EXPECT_FALSE(dynamic_cast<CTimer*>(Scene().FindObject(timerId))->IsRunning());
  }

  // In the room as it stands, with the area timer carried: the call to room
  // 0x800007 raised while the hero talks keeps the inventory bar closed on
  // every event; once he is free the room changes, and the leaving event
  // stores no time.
  void ExpectCallToRoom800007Waits(uint32_t room) {
    SetVar(VarAreaTimerOn, 1);
    SetVar(VarAreaTimerMs, 30000);
    Lock(0, true);
    SetVar(VarFinalSceneCall, 1);
    Frames(3);
    EXPECT_FALSE(InventoryShown());
    EXPECT_EQ(CurrentRoom(), room);
    Scene().ShowInventory(1);
    Frame();
    EXPECT_FALSE(InventoryShown()) << "closed again on every event";
    const int32_t stored = Var(VarAreaTimerMs);
    EXPECT_LT(stored, 30000) << "stored while the call waits";
    Lock(0, false);
    Frames(2);
    EXPECT_EQ(Var(VarFinalSceneCall), 0);
    EXPECT_EQ(CurrentRoom(), area80::kRoom800007);
    EXPECT_EQ(Var(VarAreaTimerMs), stored) << "the leaving event stores nothing";
  }

  // The texts beside the hooked ones change nothing (SmallAreaTest's check),
  // with the variables of the room's page (first to last) and the shared
  // hook's flag.
  void ExpectTextsChangeNothing(std::span<const uint32_t> texts, uint32_t firstVar,
                                uint32_t lastVar, std::span<const uint32_t> objects) {
    std::vector<uint32_t> vars;
    for (uint32_t id = firstVar; id <= lastVar; ++id) vars.push_back(id);
    vars.push_back(StoryFlag20);
    ExpectHooksChangeNothing(texts, vars, objects);
  }

  // Line `lineIndex` of `textId` said by the hero through the talk
  // controller while the conversation holds character `held` (its earlier
  // lines did: an unforced show or hide of its clips is ignored), until the
  // room's hooks are done: each change in which of `ids` show, from before
  // the line on; and in `said`, those that show as the line starts.
  std::vector<std::vector<uint32_t>> ShownThroughHeldLine(uint32_t held, uint32_t textId,
                                                          int lineIndex,
                                                          std::span<const uint32_t> ids,
                                                          std::vector<uint32_t>* said = nullptr) {
    std::vector<std::vector<uint32_t>> seen;
    const std::string line = "line " + std::to_string(textId) + ":" + std::to_string(lineIndex);
    bool started = false;
    const auto note = [&] {
      std::vector<uint32_t> shown;
      for (uint32_t id : ids) {
        if (Shown(id)) shown.push_back(id);
      }
      if (seen.empty() || seen.back() != shown) seen.push_back(shown);
      if (!started && !Journal(line).empty()) {
        started = true;
        if (said != nullptr) *said = shown;
      }
    };
    Lock(held, true);
    note();
    everyFrame = note;
    SayHooked(textId, lineIndex);
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    EXPECT_TRUE(RunUntil([room] { return !room->IsHookThreadDetached(); }, 1000));
    everyFrame = nullptr;
    return seen;
  }

  // Each row in a room entered afresh by `enter`.
  void ExpectHeldLines(const std::function<void()>& enter, std::span<const HeldLine> rows) {
    for (const HeldLine& row : rows) {
      SCOPED_TRACE(row.name);
      enter();
      for (const auto& [before, text] : row.stage) Hook(before, text, 0, 200);
      std::vector<uint32_t> said;
      EXPECT_EQ(ShownThroughHeldLine(row.held, row.text, 0, row.ids, &said), row.shown);
      if (row.said) {
        EXPECT_EQ(said, *row.said);
      }
    }
  }

  void ExpectInterludeAndSharedHook(uint32_t room) {
    RunScenario({.name = "interlude",
                 .room = room,
                 .inputs = {{Input::kHookAfter, 27094, 0}},
                 .expectJournal = {"cutscene 0x400008"},
                 .journalOnly = {"cutscene"}});
    RunScenario({.name = "29243",
                 .room = room,
                 .vars = {{StoryFlag24, 1}},
                 .inputs = {{Input::kHookAfter, area80::kLineSharedHook, 0}},
                 .expectVars = {{StoryFlag20, 1}}});
    RunScenario({.name = "29243 is only after the line",
                 .room = room,
                 .inputs = {{Input::kHookBefore, area80::kLineSharedHook, 0}},
                 .expectVars = {{StoryFlag20, 0}}});
  }
};

}  // namespace kit
