/*
 * Wraps four application calls in lambdas holding a reference to app, so the services must not
 * outlive it.
 */
#include "shell/GameAppRooms.h"

#include "shell/GameApp.h"

CRoomServices MakeRoomServices(CGameApp& app) {
  CRoomServices services;
  services.hasSavedGames = [&app] { return app.HasSavedGames(); };
  services.setGameRunning = [&app] { app.SetGameRunning(); };
  services.getShadows = [&app] { return app.GetShadows(); };
  services.setGameFinished = [&app] { app.SetGameFinished(); };
  return services;
}
