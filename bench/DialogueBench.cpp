// Costs of the game database: reading the text tables at start-up, and
// turning a game with all its flags into a saved game's blob and back.
#include <benchmark/benchmark.h>

#include <vector>

#include "dialogue/GameDatabase.h"
#include "graphics/Bitmap.h"
#include "base/MemMgr.h"
#include "tools/lib/TextArchiveWriter.h"
#include "world/GameState.h"
#include "world/SaveState.h"

namespace {

// A text archive's tables of the given number of texts, with an object and
// a link for every tenth text.
tools::TextTables Tables(uint32_t texts) {
  tools::TextTables tables;
  for (uint32_t id = 1; id <= texts; ++id) {
    tables.texts.push_back({.id = id,
                            .followUps = {id + 1, id + 2},
                            .text = "A line that a character says.|And a second one.",
                            .voice = "SPEAKER02_L05_0001",
                            .directives = {{0, 0x106C7}, {2, 0}}});
    if (id % 10 == 0) {
      tables.names.push_back({0x20000 + id, {"thing", "other thing"}, 0});
      tables.links.push_back({3, 0x20000 + id, {id, id + 1}, "Open", ""});
    }
  }
  return tables;
}

void BM_ParseTextTables(benchmark::State& state) {
  const tools::TextTables tables = Tables(uint32_t(state.range(0)));
  const std::vector<uint8_t> texts = tools::TextTable(tables.texts);
  const std::vector<uint8_t> names = tools::ObjectNameTable(tables.names);
  const std::vector<uint8_t> links = tools::LinkTable(tables.links);
  for (auto _ : state) {
    CGameDatabase database(nullptr);
    database.ParseTexts(texts.data(), texts.size());
    database.ParseObjectNames(names.data(), names.size());
    database.ParseLinks(links.data(), links.size());
    benchmark::DoNotOptimize(database.GetTextCount());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) *
                          int64_t(texts.size() + names.size() + links.size()));
}
BENCHMARK(BM_ParseTextTables)->Arg(1000)->Arg(15000);

// The database's flags into a snapshot, the blob built, and parsed again.
void BM_SaveGameBlob(benchmark::State& state) {
  CMemMgr owner(nullptr);
  CMemMgr::Init(8u << 20, 8u << 20, 0, 0, 8u << 20, 8u << 20);
  {
    const tools::TextTables tables = Tables(uint32_t(state.range(0)));
    const std::vector<uint8_t> texts = tools::TextTable(tables.texts);
    const std::vector<uint8_t> names = tools::ObjectNameTable(tables.names);
    const std::vector<uint8_t> links = tools::LinkTable(tables.links);
    CGameState game;
    CGameDatabase database(&game);
    database.ParseTexts(texts.data(), texts.size());
    database.ParseObjectNames(names.data(), names.size());
    database.ParseLinks(links.data(), links.size());
    CBitmap thumbnail;
    thumbnail.Create(122, 91, 16, -1, MEMCAT_GFX);
    for (auto _ : state) {
      CSaveState snapshot;
      game.Serialize(&snapshot, 1);
      database.SerializeState(&snapshot, 1);
      snapshot.SetThumbnail(&thumbnail);
      snapshot.Serialize();
      benchmark::DoNotOptimize(snapshot.Parse(false));
    }
  }
  CMemMgr::Shutdown();
}
BENCHMARK(BM_SaveGameBlob)->Arg(15000);

}  // namespace
