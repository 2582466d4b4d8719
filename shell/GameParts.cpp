/*
 * Hands the archive manager its loader callback and the object creators, and hands the room
 * manager the room table.
 */
#include "shell/GameParts.h"

#include "graphics/ImageLoaders.h"
#include "resources/MrfMgr.h"
#include "rooms/RoomTable.h"
#include "shell/ObjectCreators.h"
#include "sound/Mp3Loader.h"
#include "world/RoomManager.h"

namespace {

// Given as a callback that fills whatever loader list it is passed.
void AddGameLoaders(CResourceLoaderList& loaders) {
  AddImageLoaders(loaders);
  AddMp3Loader(loaders);
}

}  // namespace

void RegisterGameParts() {
  CMrfMgr::SetGameParts(AddGameLoaders, GetObjectCreators());
  CRoomManager::SetGameRooms(GetRoomTable());
}
