#pragma once
// Game databases filled from tables written by the text-archive writer.
#include <gtest/gtest.h>

#include "dialogue/GameDatabase.h"
#include "tools/lib/TextArchiveWriter.h"
#include "world/GameState.h"

namespace test {

// Feeds the three tables to the readers, as loading the archive would.
inline bool FillDatabase(CGameDatabase& database, const tools::TextTables& tables) {
  const std::vector<uint8_t> texts = tools::TextTable(tables.texts);
  const std::vector<uint8_t> names = tools::ObjectNameTable(tables.names);
  const std::vector<uint8_t> links = tools::LinkTable(tables.links);
  const bool ok = database.ParseTexts(texts.data(), texts.size()) &&
                  database.ParseObjectNames(names.data(), names.size()) &&
                  database.ParseLinks(links.data(), links.size());
  database.BuildKeyMaps();
  return ok;
}

class DatabaseFixture : public ::testing::Test {
 protected:
  void Fill(const tools::TextTables& tables) { ASSERT_TRUE(FillDatabase(database, tables)); }
  std::u16string Line(int index = 0) const { return response.lines[index].text; }

  CGameState state;
  CGameDatabase database{&state};
  CTalkResponse response;
};

}  // namespace test
