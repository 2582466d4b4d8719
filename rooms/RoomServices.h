#pragma once
// What room scripts need of the application beyond the scene: the cutscene
// player, the saved games, the running game and the Shadows setting. The
// shell hands them in once before any room runs; a callback that is not set
// does nothing, a cutscene counts as done at once and the answers are no.
#include <cstdint>
#include <functional>

struct CRoomServices {
  // Chooses the next cutscene and clears the player's done flag.
  std::function<void(uint32_t cutsceneId)> setCutscene;
  // The cutscene player's done flag, set when the player stops.
  std::function<bool()> isCutsceneDone;
  std::function<bool()> hasSavedGames;
  std::function<void()> setGameRunning;
  std::function<bool()> getShadows;
};

void SetRoomServices(CRoomServices services);
const CRoomServices& GetRoomServices();
