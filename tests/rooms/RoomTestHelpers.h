#pragma once
// What the tests of the opening rooms add to the room kit: rooms entered
// from a started game (so that tracks other rooms define are there), a load
// into a room, dialogue hooks posted as a talk display posts them, and
// direct access to the room's sprites.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/Point.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "tests/kit/RoomKit.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/SaveState.h"

namespace kit {

// Frames as a scenario's input.
inline Input Wait(int n) { return {Input::kFrames, n}; }

class RoomTest : public RoomKit {
 protected:
  // Track 0xC0002, which the area's music room defines, and which the rooms
  // here play.
  static constexpr uint32_t kAreaTrack = 0xC0002;

  // A fresh game, then straight into the room; the journal starts with it.
  void EnterRoom(uint32_t room) {
    StartGame();
    ChangeRoom(room);
  }
  void ChangeRoom(uint32_t room) {
    Scene().DefineTrack(kAreaTrack, 0x2000002);
    journal.clear();
    Scene().GetRoomManager()->ChangeRoom(room, 1);
  }
  // RunScenario with the room entered that way and the variables set
  // before its Enter; the journal is compared without the lines in `quiet`
  // (what every start of the room journals), and the room the scenario ends
  // in is checked when given.
  void RunRoomScenario(const Scenario& scenario, uint32_t expectRoom = 0) {
    SCOPED_TRACE(scenario.name);
    savedGames = scenario.savedGames;
    StartGame();
    for (const auto& [id, value] : scenario.vars) SetVar(id, value);
    ChangeRoom(scenario.room);
    for (uint32_t item : scenario.items) Scene().AddItem(item);
    for (const Input& input : scenario.inputs) Apply(input);
    for (const auto& [id, value] : scenario.expectVars) {
      EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
    }
    if (!scenario.expectJournal.empty()) EXPECT_EQ(Story(), scenario.expectJournal);
    if (expectRoom != 0) EXPECT_EQ(CurrentRoom(), expectRoom);
  }
  // The journal without the lines in `quiet`.
  std::vector<std::string> Story() const {
    std::vector<std::string> lines;
    for (const std::string& line : journal) {
      if (std::find(quiet.begin(), quiet.end(), line) == quiet.end()) lines.push_back(line);
    }
    return lines;
  }
  std::vector<std::string> quiet;
  // As the menu loads a game saved in `room` with the hero at `pos`: the
  // state as it stands becomes the saved one, and the room starts anew.
  void LoadSavedGame(uint32_t room, Point pos, int facing) {
    m_state.SetHeroPos(pos.x, pos.y);
    m_state.SetHeroDir(facing);
    CSaveState snapshot;
    ASSERT_EQ(m_state.Serialize(&snapshot, 1), 1);
    ASSERT_EQ(m_state.Serialize(&snapshot, 0), 1);
    Scene().GetRoomManager()->ChangeRoom(room, 1);
  }
  // A line hook as a text display posts it, with frames until it is done.
  void Hook(bool before, uint32_t textId, int lineIndex, int frames = 120) {
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    ASSERT_NE(room, nullptr);
    room->PostDialogueHook({.before = before ? 1u : 0u,
                            .talkerIndex = 0,
                            .textId = textId,
                            .lineIndex = static_cast<uint8_t>(lineIndex),
                            .lineKind = 7});
    Frames(frames);
  }
  CSprite* Sprite(uint32_t id) { return dynamic_cast<CSprite*>(Scene().FindObject(id)); }
  CAnimSprite* Clip(uint32_t id) { return dynamic_cast<CAnimSprite*>(Scene().FindObject(id)); }
  uint32_t GroupListen(uint32_t id) {
    auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(id));
    return group != nullptr ? group->GetListenClip() : 0;
  }
};

}  // namespace kit
