#pragma once
// What room scripts need of the application beyond the scene (which also
// reaches the cutscene player): the saved games, the running and the
// finished game and the Shadows setting. The shell hands them in once before any room runs; a
// callback that is not set does nothing and the answers are no.
#include <cstdint>
#include <functional>

struct CRoomServices {
  std::function<bool()> hasSavedGames = {};
  std::function<void()> setGameRunning = {};
  std::function<bool()> getShadows = {};
  // The end screen marks the game finished: the menu then offers neither
  // Resume nor Save until a game runs again.
  std::function<void()> setGameFinished = {};
};

void SetRoomServices(CRoomServices services);
const CRoomServices& GetRoomServices();
