#pragma once
// Reads a saved-game file back as the game's loader does, for checking what
// a save wrote.
#include <filesystem>
#include <memory>

#include "platform/Text.h"
#include "tools/lib/SaveGameWriter.h"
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

// A game saved in the opening hub, where the start screen's Load brings a
// run: with the variables the room's start keeps as they are in a game
// saved there (its came-from flag, the arrival switch and the keeper's
// activity).
inline tools::SaveGameImage HubSaveImage(const std::u16string& name) {
  tools::SaveGameImage image;
  image.room = 0x20006;
  image.name = name;
  image.vars = {{0x50001, 42}, {0x50002, 7}, {0xB0007, 1}, {0xB0008, 0}, {0xB002D, 1}};
  image.heroX = 412;
  image.heroY = 170;
  return image;
}

}  // namespace test
