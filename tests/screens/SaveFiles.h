#pragma once
// Reads a saved-game file back as the game's loader does, for checking what
// a save wrote.
#include <filesystem>
#include <memory>

#include "platform/Text.h"
#include "resources/Resource.h"
#include "world/SaveGameFile.h"
#include "world/SaveState.h"

namespace test {

// The whole snapshot, thumbnail included; null when the file is missing or
// does not parse.
inline std::unique_ptr<CSaveState> ReadSaveFile(const std::filesystem::path& path) {
  CSaveGameFile loader;
  std::unique_ptr<CResource> read(loader.LoadFromFile(Utf8ToWide(path.string())));
  auto* snapshot = dynamic_cast<CSaveState*>(read.get());
  if (snapshot == nullptr || !snapshot->Parse(false)) return nullptr;
  read.release();
  return std::unique_ptr<CSaveState>(snapshot);
}

}  // namespace test
