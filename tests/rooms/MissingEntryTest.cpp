// Each opening room entered with each entry of its archive left out in
// turn: taps over the whole room, double taps, keys and frames, then a
// change of room. A room whose entry is missing does without the object; it
// never crashes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "tests/kit/RoomKit.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/TestDataManifest.h"
#include "world/RoomManager.h"

namespace kit {
namespace {

struct RoomRow {
  uint32_t room;
  std::vector<tools::ArchiveManifest> (*manifest)();
  // Where the run goes afterwards.
  uint32_t next;
};

const RoomRow kRooms[] = {
    {0x20006, tools::Room20006Manifest, 0x20009}, {0x20007, tools::Room20007Manifest, 0x20006},
    {0x20008, tools::Room20008Manifest, 0x20006}, {0x20009, tools::Room20009Manifest, 0x20006},
    {0x2000A, tools::Room2000AManifest, 0x20009}, {0x2000B, tools::Room2000BManifest, 0x20009},
};

// A few hundred frames of input over a room up to 640 pixels wide.
std::vector<Input> Playing() {
  std::vector<Input> inputs = {Wait(5)};
  for (int y : {60, 140, 200, 230}) {
    for (int x = 20; x < 640; x += 90) {
      inputs.push_back({Input::kTap, x, y});
      inputs.push_back(Wait(4));
    }
  }
  inputs.push_back({Input::kKey, 1});
  inputs.push_back({Input::kDoubleTap, 300, 200});
  inputs.push_back(Wait(60));
  return inputs;
}

class MissingEntryTest : public RoomKit, public ::testing::WithParamInterface<RoomRow> {};

TEST_P(MissingEntryTest, EveryEntryLeftOutInTurnCrashesNothing) {
  const RoomRow& row = GetParam();
  // The room's own archive is the first of its manifests.
  const tools::ArchiveManifest own = row.manifest().front();
  tools::ManifestWriter writer;
  writer.Prepare(own.entries);
  tools::ArchiveWriter whole;
  for (const tools::ManifestEntry& entry : own.entries) ASSERT_TRUE(writer.Add(whole, entry));
  char name[32];
  std::snprintf(name, sizeof(name), "Resources/PW%02d.mrf", own.archive);
  const std::string path = m_dir / name;
  tracks.push_back({0xC0001, 0x2000001});
  const std::vector<Input> inputs = Playing();
  for (size_t i = 0; i < own.entries.size(); ++i) {
    const uint32_t left = own.entries[i].id;
    SCOPED_TRACE(::testing::Message() << std::hex << "without entry 0x" << left);
    ASSERT_TRUE(whole.Without(left).Write(path));
    // The hub alternates between its two starts: the arrival of a new game
    // and the normal room.
    RunScenario({.savedGames = true,
                 .room = row.room,
                 .vars = {{VarNewGameArrival, static_cast<int32_t>(i % 2)}},
                 .inputs = inputs});
    Scene().GetRoomManager()->ChangeRoom(row.next, 1);
    Frames(3);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(OpeningRooms, MissingEntryTest, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<RoomRow>& info) {
                           char name[16];
                           std::snprintf(name, sizeof(name), "Room%X", info.param.room);
                           return std::string(name);
                         });

}  // namespace
}  // namespace kit
