#pragma once
// The form in which the tests of rooms 0x20007 to 0x2000B were written,
// kept over the kit until they use it directly: rooms entered from a
// started game, and the journal without the quiet lines.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Point.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "tests/kit/RoomKit.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit {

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
  // A fresh game with the variables set, into the room, the hero put at
  // `heroAt` when given, and one frame; the journal starts after it.
  void EnterRoomWith(uint32_t room, const VarValues& vars, std::optional<Point> heroAt = {}) {
    StartGame();
    for (const auto& [id, value] : vars) SetVar(id, value);
    ChangeRoom(room);
    if (heroAt) Scene().GetHero()->SetPosition(heroAt->x, heroAt->y);
    Frame();
    journal.clear();
  }
  void ChangeRoom(uint32_t room) {
    Scene().DefineTrack(kAreaTrack, 0x2000002);
    journal.clear();
    Scene().GetRoomManager()->ChangeRoom(room, 1);
  }
  // The kit's one runner with the room the scenario ends in checked when
  // given (the form these tests were written in).
  void RunRoomScenario(const Scenario& scenario, uint32_t expectRoom = 0) {
    Scenario row = scenario;
    if (expectRoom != 0) row.expectRoom = expectRoom;
    RunScenario(row);
  }
  // Frames until the dialogue-hook thread is free again after a posted
  // hook.
  int HookFrames(bool before, uint32_t text) {
    Hook(before, text, 0, 1);
    int frames = 1;
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    while (room->IsHookThreadDetached() && frames < 400) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // Frames until the room changes; where the hero stood in the last frame
  // before the change (none when the room did not change within `limit`).
  std::optional<Point> HeroPosAsTheRoomChanges(int limit = 300) {
    const uint32_t room = CurrentRoom();
    Point last = Hero().pos;
    if (!RunUntil(
            [&] {
              if (CurrentRoom() != room) return true;
              last = Hero().pos;
              return false;
            },
            limit)) {
      return std::nullopt;
    }
    return last;
  }
  // The journal without the lines in `quiet`.
  std::vector<std::string> Story() const {
    std::vector<std::string> lines;
    for (const std::string& line : journal) {
      if (std::find(quiet.begin(), quiet.end(), line) == quiet.end()) lines.push_back(line);
    }
    return lines;
  }
};

}  // namespace kit
