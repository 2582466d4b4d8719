// The scene's life: what it owns, in which order it is made and released,
// the lists it hands the game screen, and its part of the room host.
#include "world/Scene.h"

#include "objects/Actor.h"
#include "objects/ItemSprite.h"
#include "resources/MrfMgr.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/ItemScript.h"
#include "world/RoomManager.h"

namespace {

// Every sound category: pausing the room pauses them all.
constexpr uint32_t kAllSoundsMask = kRoomSoundCategories | SNDCAT_MUSIC;

// Every manager shares the services' folder and rotation; Init passes true for the music archive
// only.
std::unique_ptr<CMrfMgr> OpenArchiveManager(const CSceneServices& services, bool withMusic) {
  auto manager = std::make_unique<CMrfMgr>();
  manager->SetFolder(services.resourceFolder);
  manager->SetRotation(services.rotation);
  // Without its music archive the manager still loads entries by name.
  manager->Open(withMusic, false);
  return manager;
}

}  // namespace

// The constructor only records the services and resets the flags; the room manager, archives and
// hero wait for Init.
CScene::CScene(CSceneServices services) : m_services(std::move(services)) { Reset(); }

CScene::~CScene() = default;

void CScene::Reset() {
  m_resourcesValid = 0;
  m_objectsValid = 0;
  m_itemsValid = 0;
  m_pBackground = nullptr;
  m_pWalkMap = nullptr;
  m_pMaskWalkMap = nullptr;
  m_ptCamera = POINT{0, 0};
  m_pCarriedItem = nullptr;
  m_inputEnabled = 1;
  m_inputExplicit = 0;
  m_cursorShown = 1;
  m_cursorExplicit = 0;
  m_pending = PendingAction{};
  m_cameraMode = 0;
  m_cameraTarget = 0;
  m_bCameraSettled = 1;
  m_trackToRelease = 0;
  m_interrupted = 0;
  m_bLongPressOn = 1;
  m_bHeroOpensInventory = 1;
  m_keyPressed = 0;
}

// The room manager, archives, hero and talkers all exist before CreateRooms registers the rooms
// and enters the start screen.
int CScene::Init() {
  m_pRoomManager = std::make_unique<CRoomManager>(this);
  m_pHeroArchive = OpenArchiveManager(m_services, false);
  m_pRoomArchive = OpenArchiveManager(m_services, false);
  m_pItemArchive = OpenArchiveManager(m_services, false);
  m_pMusicArchive = OpenArchiveManager(m_services, true);
  // The lists are marked stale, so the game screen collects them again once the archives exist.
  m_resourcesValid = 0;
  m_objectsValid = 0;
  m_itemsValid = 0;
  m_pHero = std::make_unique<CActor>();
  LoadHero();
  CreateTalkers();
  m_pRoomManager->CreateRooms();
  return 1;
}

int CScene::Shutdown() {
  // Talkers go first because they are objects of the hero archive, which UnloadHero releases
  // below.
  ShutdownTalkers();
  if (m_pRoomManager) m_pRoomManager->DestroyRooms();
  // Id 0 with the all flag clears every entry. The registries forget their objects before
  // UnloadRoomEntry releases the entries those objects belong to.
  UndefineTrack(0, 1);
  RemoveItem(0, 1);
  RemoveInteractive(0, 1);
  UnloadRoomEntry(0, 1);
  UnloadHero();
  // Rooms may have defined tracks and given items while they were left.
  UndefineTrack(0, 1);
  RemoveItem(0, 1);
  m_pHero.reset();
  // Archives close only after every registry has let go of their objects, and the room manager is
  // dropped last.
  for (auto* archive : {&m_pHeroArchive, &m_pRoomArchive, &m_pItemArchive, &m_pMusicArchive}) {
    if (*archive) (*archive)->Close();
    archive->reset();
  }
  m_pRoomManager.reset();
  return 1;
}

int CScene::CollectResources(std::vector<CResource*>& list) {
  for (CMrfMgr* archive :
       {m_pHeroArchive.get(), m_pRoomArchive.get(), m_pMusicArchive.get(), m_pItemArchive.get()}) {
    if (archive != nullptr) archive->CollectResources(list);
  }
  m_resourcesValid = 1;
  return 1;
}

int CScene::CollectObjects(std::vector<CResource*>& list) {
  // The hero comes first, then room objects by id, then the sound objects of loaded tracks; tracks
  // not yet loaded are skipped.
  if (m_pHero) list.push_back(m_pHero.get());
  for (const auto& [id, object] : m_roomObjects) list.push_back(object);
  for (const auto& [id, track] : m_tracks) {
    if (track.object != nullptr) list.push_back(track.object);
  }
  m_objectsValid = 1;
  return 1;
}

int CScene::CollectItems(std::vector<CItemSprite*>& list) {
  if (m_services.gameState != nullptr) {
    // Items follow the game state's inventory order, and an inventory id without an item object is
    // left out.
    for (const uint32_t id : m_services.gameState->GetInventory()) {
      if (CItemSprite* item = FindItemObject(id)) list.push_back(item);
    }
  }
  m_itemsValid = 1;
  return 1;
}

// The service callbacks are optional, and a missing one makes the call do nothing.
void CScene::SetBusy(bool busy, bool blackScreen) {
  if (m_services.setBusy) m_services.setBusy(busy, blackScreen);
}

void CScene::FlushInput() {
  if (m_services.flushInput) m_services.flushInput();
}

// Zeroing all three flags makes the game screen collect every list again.
void CScene::InvalidateLists() {
  m_resourcesValid = 0;
  m_objectsValid = 0;
  m_itemsValid = 0;
}

void CScene::StopRoomSounds() {
  // Only the room categories stop, so music keeps playing across the change.
  if (m_services.sound != nullptr) m_services.sound->Stop(0, kRoomSoundCategories, false);
}

void CScene::PauseSounds(bool pause) {
  // Unlike StopRoomSounds, the mask includes music, so a pause silences everything.
  if (m_services.sound != nullptr) m_services.sound->Pause(0, pause, kAllSoundsMask);
}

int CScene::RunItemScript(CRoom* room, int32_t type, int32_t a, int32_t b) {
  // The scope prefix calls the free RunItemScript rather than this member again.
  return ::RunItemScript(*this, room, type, a, b);
}

void CScene::SetTextEnabled(uint32_t textId, bool enabled) {
  if (m_services.setTextEnabled) m_services.setTextEnabled(textId, enabled);
}

void CScene::SetVerbText3(uint32_t objectId, uint32_t builtinTextId) {
  if (m_services.setVerbText3) m_services.setVerbText3(objectId, builtinTextId);
}

void CScene::SetObjectState(uint32_t objectId, uint8_t state) {
  if (m_services.setObjectState) m_services.setObjectState(objectId, state);
}

bool CScene::HasText(uint32_t textId) const {
  // Without a hasText service, every text counts as present.
  return !m_services.hasText || m_services.hasText(textId);
}
