// The saved-game reader on a saved-game file: the header checks, the blob's
// counts and thumbnail, and taking the snapshot over into a game state and a
// game database that know a few rooms, items, objects and texts.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "dialogue/GameDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "tools/lib/TestDataSet.h"
#include "world/GameState.h"
#include "world/SaveGameFile.h"
#include "world/SaveState.h"

namespace {

struct Game {
  Game() {
    state.DefineRoom(0x20006);
    state.DefineItem(0xA0001, 0x40001);
    const tools::TextTables tables = tools::TestDataTexts();
    const std::vector<uint8_t> texts = tools::TextTable(tables.texts);
    const std::vector<uint8_t> names = tools::ObjectNameTable(tables.names);
    const std::vector<uint8_t> links = tools::LinkTable(tables.links);
    database.ParseTexts(texts.data(), texts.size());
    database.ParseObjectNames(names.data(), names.size());
    database.ParseLinks(links.data(), links.size());
  }
  CGameState state;
  CGameDatabase database{&state};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitMemory();
  static fuzz::InputFile file("save");
  static Game game;
  if (!file.Write(data, size)) return 0;
  CSaveGameFile codec;
  std::unique_ptr<CSaveState> snapshot(static_cast<CSaveState*>(codec.LoadFromFile(file.Path())));
  if (snapshot == nullptr || !snapshot->Parse(true) || !snapshot->Parse(false)) return 0;
  game.state.SetLoading();
  if (game.state.Serialize(snapshot.get(), 0) == 1) game.database.SerializeState(snapshot.get(), 0);
  return 0;
}
