#pragma once
// The room tests of the small areas: a room entered from a neighbour with
// the variables set, what shows, the texts switched, and whether a line
// hook still runs.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "objects/WalkMap.h"
#include "tests/rooms/RoomTestHelpers.h"

namespace kit {

// Texts by their identifiers.
using Texts = std::set<uint32_t>;

class SmallAreaTest : public RoomTest {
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
  bool HookBusy() { return Scene().GetRoomManager()->GetCurrentRoom()->IsHookThreadDetached(); }
};

}  // namespace kit
