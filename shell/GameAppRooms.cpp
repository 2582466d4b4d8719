#include "shell/GameAppRooms.h"

#include "screens/CutscenePlayer.h"
#include "shell/GameApp.h"

CRoomServices MakeRoomServices(CGameApp& app) {
  CRoomServices services;
  // The cutscene player is looked up at each call: it is made after the
  // rooms are given their services.
  services.setCutscene = [&app](uint32_t id) {
    if (CCutscenePlayer* player = app.GetCutscenePlayer()) {
      player->SetCutscene(id);
      player->m_done = 0;
    }
  };
  services.isCutsceneDone = [&app] {
    const CCutscenePlayer* player = app.GetCutscenePlayer();
    return player == nullptr || player->m_done != 0;
  };
  services.hasSavedGames = [&app] { return app.HasSavedGames(); };
  services.setGameRunning = [&app] { app.SetGameRunning(); };
  services.getShadows = [&app] { return app.GetShadows(); };
  return services;
}
