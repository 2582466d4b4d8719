#pragma once
// Room 0x20006 on the room kit. The hub is entered from the start screen
// (which waits with saved games) with the two tracks it plays defined, as
// the rooms that own them do, either in its normal state or as the first
// room of a new game.
#include <string>
#include <vector>

#include "objects/SpriteGroup.h"
#include "rooms/opening/Room20006.h"
#include "rooms/opening/StartRoom.h"
#include "tests/kit/RoomKit.h"
#include "world/RoomManager.h"

namespace kit {

constexpr uint32_t kHub = 0x20006;

using Lines = std::vector<std::string>;

class Room20006Test : public RoomKit {
 protected:
  // Enters the hub with the variables set before it starts.
  void EnterHub(const VarValues& vars = {}, bool newGame = false) {
    savedGames = true;
    StartGame();
    Scene().DefineTrack(0xC0001, 0x2000001);
    Scene().DefineTrack(0xC0002, 0x2000002);
    SetVar(VarNewGameArrival, newGame ? 1 : 0);
    for (const auto& [id, value] : vars) SetVar(id, value);
    journal.clear();
    Scene().GetRoomManager()->ChangeRoom(kHub, 1);
  }

  // A scenario in the hub's normal state; the journal lines compared are
  // those with the prefixes given (all when none).
  void RunHub(const Scenario& scenario, const std::vector<std::string>& prefixes = {}) {
    SCOPED_TRACE(scenario.name);
    EnterHub(scenario.vars);
    for (uint32_t item : scenario.items) Scene().AddItem(item);
    for (const Input& input : scenario.inputs) Apply(input);
    for (const auto& [id, value] : scenario.expectVars) {
      EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
    }
    if (scenario.expectJournal.empty()) return;
    Lines lines;
    for (const std::string& line : journal) {
      bool keep = prefixes.empty();
      for (const std::string& prefix : prefixes) keep = keep || line.rfind(prefix, 0) == 0;
      if (keep) lines.push_back(line);
    }
    EXPECT_EQ(lines, scenario.expectJournal);
  }

  void Lock(uint32_t groupId, bool on) {
    auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(groupId));
    ASSERT_NE(group, nullptr);
    if (on) {
      group->Lock();
    } else {
      group->Unlock();
    }
  }

  std::u16string UseWord(uint32_t objectId) {
    const CObjectEntry* object = Database().FindObject(objectId);
    return object != nullptr ? object->slots[2].text1 : u"";
  }
};

}  // namespace kit
