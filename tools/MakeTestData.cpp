// Writes the test data set: a program folder whose Resources hold the 45
// archives the game opens. Usage: pemblet_make_testdata [--saved-game] DIR
// With --saved-game the folder also holds one saved game (slot 0, in room
// 0x20006 after a new game's arrival), so that the start screen offers Load
// beside New Game.
#include <cstdio>
#include <cstring>

#include "tools/lib/SaveGameWriter.h"
#include "tools/lib/StorySaves.h"
#include "tools/lib/TestDataSet.h"

namespace {

bool WriteSavedGame(const std::string& dir) {
  return tools::WriteSaveGameFile(dir + "/SaveGame/Pemblet00.gam", tools::HubAfterTheArrival());
}

}  // namespace

int main(int argc, char** argv) {
  const bool savedGame = argc == 3 && std::strcmp(argv[1], "--saved-game") == 0;
  if (argc != 2 && !savedGame) {
    std::fprintf(stderr, "usage: %s [--saved-game] DIR\n", argv[0]);
    return 2;
  }
  const char* dir = argv[argc - 1];
  if (!tools::WriteTestDataSet(dir) || (savedGame && !WriteSavedGame(dir))) {
    std::fprintf(stderr, "cannot write the test data set into %s\n", dir);
    return 1;
  }
  return 0;
}
