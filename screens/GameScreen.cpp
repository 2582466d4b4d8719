// The in-game screen's life and its frame: what it makes and releases, the
// hand-overs to the menu and the cutscene player, the lists it keeps in
// step with the scene, and drawing.
#include "screens/GameScreen.h"

#include <new>

#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "graphics/Viewport.h"
#include "objects/ActionPopup.h"
#include "objects/Actor.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "objects/ObjectList.h"
#include "objects/TextLabel.h"
#include "resources/MrfMgr.h"
#include "screens/CutscenePlayer.h"
#include "screens/ScreenHost.h"
#include "screens/ScreenResources.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/SaveState.h"
#include "world/Scene.h"
#include "world/TalkDisplay.h"

namespace {

constexpr char16_t kGuiArchive[] = u"PW39";
constexpr uint32_t kPopupEntry = 0x4F101;
constexpr uint32_t kInventoryEntry = 0x4F102;
constexpr uint32_t kUpArrowEntry = 0x4F103;
constexpr uint32_t kDownArrowEntry = 0x4F104;
constexpr uint16_t kTopLayer = 0xFFFF;
constexpr uint16_t kBarLayer = 0xFFFE;
constexpr uint32_t kAllSoundCategories = 15;
constexpr uint32_t kMusicCategory = 2;

// Returns the object cast to T only when the archive built one of the expected subtype. A null
// object or any other subtype gives null, so callers treat a wrongly typed entry as absent.
template <typename T>
T* Built(CResource* object, uint32_t subtype) {
  return object != nullptr && object->GetSubtype() == subtype ? static_cast<T*>(object) : nullptr;
}

// Copies the background's size into the viewport as the world's extent. A null viewport or
// background leaves the viewport unchanged.
void SetWorldSize(CViewport* viewport, const CBitmap* background) {
  if (viewport == nullptr || background == nullptr) return;
  viewport->m_worldWidth = background->GetWidth();
  viewport->m_worldHeight = background->GetHeight();
}

}  // namespace

CGameScreen::CGameScreen() = default;

CGameScreen::~CGameScreen() = default;

bool CGameScreen::Init(CScreenHost* host) {
  // A second Init is refused because a live archive manager marks an initialised screen. A failed
  // base Init is refused as well.
  if (m_pArchives || !CScreenBase::Init(host)) return false;
  m_pArchives.reset(new (std::nothrow) CMrfMgr);
  CSceneServices services = host->GetSceneServices();
  m_pDisplay = host->GetDisplay();
  m_pSound = services.sound;
  m_pGameState = services.gameState;
  // These callbacks capture this, so they are valid only while this screen and the scene it owns
  // both live. They are added to the services before the services are moved into the scene.
  services.startCutscene = [this] { StartCutscene(); };
  services.openMenu = [this] { OpenMenuFromWorld(); };
  services.showInventory = [this](bool show) { ShowInventory(show, false); };
  services.closeActionPopup = [this] { CloseActionPopup(false); };
  services.setBlank = [this](bool on) { SetBlank(on); };
  services.isPenDown = [this] { return m_bPenDown; };
  // The player exists once all three screens do; rooms ask for it later.
  services.setCutscene = [this](uint32_t id) {
    if (CCutscenePlayer* player = m_pHost->GetCutscenePlayer()) {
      player->SetCutscene(id);
      player->m_bDone = 0;
    }
  };
  services.isCutsceneDone = [this] {
    const CCutscenePlayer* player = m_pHost->GetCutscenePlayer();
    return player == nullptr || player->m_bDone != 0;
  };
  // Each allocation depends on the one before it: a failed archive manager leaves no scene, and a
  // failed scene leaves no object list. The single check below then undoes all of them and the
  // base class's Init.
  if (m_pArchives) {
    m_pArchives->SetFolder(services.resourceFolder);
    m_pArchives->SetRotation(services.rotation);
    m_pScene.reset(new (std::nothrow) CScene(std::move(services)));
  }
  if (m_pScene) m_pObjectList.reset(new (std::nothrow) CObjectList);
  if (!m_pObjectList) {
    m_pScene.reset();
    m_pArchives.reset();
    CScreenBase::Shutdown();
    return false;
  }
  // The scene gets the shared list before its own Init, and the archives are opened before LoadGui
  // loads from them. SyncScene then fills the resource, object and item lists ahead of the first
  // frame.
  m_pScene->SetObjectList(m_pObjectList.get());
  m_pArchives->Open(false, false);
  m_pScene->Init();
  LoadGui();
  SyncScene();
  CCursor* cursor = host->GetCursor();
  // m_pInventory stays null when its entry did not build, and the scene is handed that null.
  if (m_pInventory != nullptr) m_pInventory->m_pCursor = cursor;
  m_pScene->SetCursor(cursor);
  m_pScene->SetInventory(m_pInventory);
  if (CTextLabel* caption = host->GetCaptionLabel()) {
    caption->Show(1, 0);
    caption->SetAlignment(1);
  }
  return true;
}

bool CGameScreen::LoadGui() {
  // All four interface entries are loaded before any object is created. Each creation below may
  // fail on its own and is then skipped.
  for (const uint32_t entry : {kPopupEntry, kInventoryEntry, kUpArrowEntry, kDownArrowEntry}) {
    m_pArchives->Load(entry, kGuiArchive);
  }
  m_pPopup = Built<CActionPopup>(m_pArchives->CreateObject(kPopupEntry, kPopupId), SUB_ACTIONPOPUP);
  if (m_pPopup != nullptr) {
    m_pPopup->SetColourKey(1);
    m_pPopup->SetAnchor(42, 41);
    m_pPopup->SetLayer(kTopLayer);
    m_pObjectList->AddGuiObject(m_pPopup);
  }
  m_pInventory =
      Built<CInventory>(m_pArchives->CreateObject(kInventoryEntry, kInventoryId), SUB_INVENTORY);
  if (m_pInventory != nullptr) {
    m_pInventory->SetLayer(kBarLayer);
    m_pObjectList->AddGuiObject(m_pInventory);
  }
  auto* up = Built<CButton>(m_pArchives->CreateObject(kUpArrowEntry, kUpArrowId), SUB_BUTTON);
  auto* down = Built<CButton>(m_pArchives->CreateObject(kDownArrowEntry, kDownArrowId), SUB_BUTTON);
  // Both arrows are handled alike and differ only in how they link to the bar. A missing arrow is
  // skipped, and arrows still join the list when there is no bar.
  for (CButton* arrow : {up, down}) {
    if (arrow == nullptr) continue;
    arrow->SetLayer(kTopLayer);
    if (m_pInventory != nullptr) {
      if (arrow == up) {
        m_pInventory->SetUpButton(arrow);
      } else {
        m_pInventory->SetDownButton(arrow);
      }
    }
    m_pObjectList->AddGuiObject(arrow);
  }
  if (m_pInventory != nullptr) {
    m_pInventory->SetColourKey(1);
    m_pInventory->ShowPanel(0);
    m_pInventory->SetPosition(5, 22);
  }
  // Every resource of the screen's own archives is registered with flag 0. The room's resources,
  // by contrast, are registered by SyncScene with IMAGE_TEMPORARY.
  std::vector<CResource*> resources;
  m_pArchives->CollectResources(resources);
  RegisterScreenResources(resources, m_pDisplay, m_pSound, 0);
  if (m_pDisplay != nullptr) m_pDisplay->AddDirtyRect(nullptr);
  return true;
}

bool CGameScreen::Shutdown() {
  // Returns false when Init never succeeded or Shutdown already ran, since m_pArchives is what
  // both set and clear.
  if (!m_pArchives) return false;
  // Sound in all categories is stopped before the archives close.
  if (m_pSound != nullptr) m_pSound->Stop(0, kAllSoundCategories, false);
  m_pArchives->Close();
  // The popup and the bar were made by the archive manager that was just closed. So the raw
  // pointers are dropped, and the scene loses its inventory before its own Shutdown.
  m_pPopup = nullptr;
  m_pInventory = nullptr;
  m_pScene->SetInventory(nullptr);
  m_pScene->Shutdown();
  if (m_pDisplay != nullptr) m_pDisplay->ReleaseImage(0, true);
  if (m_pSound != nullptr) m_pSound->UnregisterSound(0, true);
  m_pObjectList->RemoveGuiObject(nullptr, 1);
  m_pArchives.reset();
  m_pScene.reset();
  m_pObjectList.reset();
  // The cached lists and m_pBackground hold raw pointers into the scene and archives just
  // released, so they are emptied too.
  m_Resources.clear();
  m_Objects.clear();
  m_Items.clear();
  m_pBackground = nullptr;
  return CScreenBase::Shutdown();
}

void CGameScreen::Activate(bool on) {
  // m_bActive is set even when there is no room manager and nothing else happens.
  m_bActive = on;
  CRoomManager* rooms = m_pScene ? m_pScene->GetRoomManager() : nullptr;
  if (rooms == nullptr) return;
  if (!on) {
    rooms->Pause(1, 0);
    return;
  }
  const CPlaySettings settings = m_pHost->GetPlaySettings();
  for (CTalkDisplay* talker : {MainTalker(), AmbientTalker()}) {
    if (talker == nullptr) continue;
    talker->SetSubtitles(settings.speechText ? 1 : 0);
    // textSpeed 0 gives 1000 and each step adds 1000; for example, 2 gives 3000.
    talker->m_displayTime = static_cast<uint32_t>(settings.textSpeed) * 1000 + 1000;
  }
  if (CActor* hero = m_pScene->GetHero()) hero->SetShadow(settings.shadows ? 1 : 0);
  if (m_pDisplay != nullptr) m_pDisplay->SetTransparency(settings.transparency ? 1 : 0);
  if (m_pGameState != nullptr && m_pGameState->TakeRestored(0) != 0) {
    // After a load the saved room is entered by a room change at the end
    // of the next tick; the old room's music stops at once.
    if (m_pSound != nullptr) m_pSound->Stop(0, kMusicCategory, false);
    rooms->GotoRoom(m_pGameState->GetRoom());
    if (m_pInventory != nullptr) m_pInventory->SetFirstVisible(m_pGameState->GetInventoryScroll());
  } else {
    // When the same room resumes, the world size is set again from the kept background and the
    // room is unpaused with Pause(0, 0).
    if (m_pDisplay != nullptr) m_pDisplay->AddDirtyRect(nullptr);
    SetWorldSize(m_pHost->GetViewport(), m_pBackground);
    rooms->Pause(0, 0);
  }
  // Both paths end with the cursor hidden, input enabled and the busy state cleared.
  if (CCursor* cursor = m_pHost->GetCursor()) cursor->Show(0, 0);
  m_pHost->SetInputEnabled(true);
  m_pHost->SetBusy(false, false);
}

int CGameScreen::Frame() {
  // Without a scene the frame does nothing but still reports 1.
  if (!m_pScene) return 1;
  // A menu request waits while either talk display is busy, so a line in progress finishes first.
  // The hand-over then happens without drawing this frame.
  if (m_bMenuRequested && !AnyTalkerBusy()) {
    m_bMenuRequested = false;
    EnterMenu();
    return 0;
  }
  // Lists are synced before input so the pen meets the room's current objects. They are synced
  // once more after the scripts and the bar have run, so the frame draws what they left.
  SyncScene();
  if (m_pScene->IsInputEnabled()) m_pObjectList->UpdateInput();
  InterpretInput();
  DispatchAction();
  UpdateScene();
  if (m_pInventory != nullptr) m_pInventory->Update();
  SyncScene();
  Draw(true);
  return 1;
}

int CGameScreen::SyncScene() {
  // An invalid resource list means the room's resources changed. The display drops its images, the
  // room's resources are collected again and registered as IMAGE_TEMPORARY, and the background and
  // world size follow the new room.
  if (!m_pScene->IsResourceListValid()) {
    if (m_pDisplay != nullptr) {
      m_pDisplay->PurgeImages();
      m_pDisplay->AddDirtyRect(nullptr);
    }
    m_Resources.clear();
    m_pScene->CollectResources(m_Resources);
    RegisterScreenResources(m_Resources, m_pDisplay, m_pSound, IMAGE_TEMPORARY);
    if (m_pDisplay != nullptr) m_pDisplay->AddDirtyRect(nullptr);
    m_pBackground = m_pScene->GetBackground();
    SetWorldSize(m_pHost->GetViewport(), m_pBackground);
    // A pen event made while the room changed is lost, and so is a long
    // press that began in the old room.
    m_pObjectList->ResetEvent();
    if (m_pInventory != nullptr) m_pInventory->ResetDrag();
    m_pHost->FlushInput();
    m_bPenDown = false;
    StopLongPress();
  }
  // The old scene objects are removed from the shared list with RemoveSceneObject(nullptr, 1)
  // before the freshly collected set is added.
  if (!m_pScene->IsObjectListValid()) {
    m_Objects.clear();
    m_pObjectList->RemoveSceneObject(nullptr, 1);
    m_pScene->CollectObjects(m_Objects);
    for (CResource* object : m_Objects) m_pObjectList->AddSceneObject(object);
  }
  // The bar receives a new item list only when the scene reports that the item list changed.
  if (!m_pScene->IsItemListValid()) {
    m_Items.clear();
    m_pScene->CollectItems(m_Items);
    if (m_pInventory != nullptr) m_pInventory->SetItems(m_Items);
  }
  // Always returns 1.
  return 1;
}

int CGameScreen::UpdateScene() {
  m_pScene->Update();
  // A script run may have changed the room, so the lists are synced before the camera is followed.
  SyncScene();
  CViewport* viewport = m_pHost->GetViewport();
  const int cameraX = m_pScene->GetCamera().x;
  // Only the camera's x moves the view. For example, camera x 160 with scroll 120 sets the scroll
  // to 160 and marks a redraw, while equal values do nothing.
  if (viewport != nullptr && cameraX != viewport->GetScrollX()) {
    viewport->SetScrollX(cameraX);
    if (m_pDisplay != nullptr) m_pDisplay->AddDirtyRect(nullptr);
  }
  return 1;
}

bool CGameScreen::Draw(bool withCursor) {
  if (m_pDisplay == nullptr) return true;
  // The lock is held from the first paint to Present, so the whole frame is drawn under it.
  CDisplayLock lock(m_pDisplay);
  // While blank, only a cleared frame is presented, with no objects, talk lines or cursor. Talk
  // displays are not updated then either.
  if (m_bBlank) {
    m_pDisplay->Clear(0x0000, false);
  } else {
    if (m_pBackground != nullptr) {
      m_pDisplay->DrawBackground(m_pBackground->GetId(), true);
    } else {
      // Without a background the rectangles are painted black: what was on
      // the screen before (a splash, the busy indicator drawn by its thread
      // at its own pace) never shows through.
      m_pDisplay->Clear(0x0000, true);
    }
    m_pObjectList->DrawScene(m_pDisplay, m_pSound);
    m_pObjectList->DrawGui(m_pDisplay, m_pSound);
    // The ambient line is drawn before the main one, and both come after the scene and interface
    // objects and before the cursor.
    for (CTalkDisplay* talker : {AmbientTalker(), MainTalker()}) {
      if (talker != nullptr) talker->Update(m_pDisplay, m_pSound);
    }
    CCursor* cursor = m_pHost->GetCursor();
    if (withCursor && cursor != nullptr) cursor->Draw(m_pDisplay);
  }
  m_pDisplay->Present();
  return true;
}

void CGameScreen::EnterMenu() {
  // RequestMenu turned scene input off, and it is turned back on here so play can resume with
  // input.
  m_pScene->EnableInput(1, 1);
  m_pScene->StopAll(0);
  CCursor* cursor = m_pHost->GetCursor();
  if (cursor != nullptr) {
    cursor->Show(1, 0);
    cursor->SetAttachedItem(nullptr);
  }
  if (m_pInventory != nullptr) m_pInventory->ShowPanel(0);
  if (m_pPopup != nullptr) m_pPopup->Show(0, 0);
  if (cursor != nullptr) cursor->AllowAllShapes(1);
  // The frame is drawn without the cursor and with the bar and popup hidden, so none of them
  // appears in the thumbnail.
  Draw(false);
  // The thumbnail is the game as it was drawn, before the busy indicator
  // goes over it.
  if (m_pDisplay != nullptr) m_pDisplay->TakeScreenshot(kThumbnailWidth, kThumbnailHeight);
  m_pHost->SetBusy(true, false);
  m_pScene->GetRoomManager()->Pause(1, 0);
  // The hero's position and facing, the camera and the bar's scroll go into the game state. After
  // a load, Activate restores the scroll with GetInventoryScroll.
  if (m_pGameState != nullptr) {
    if (const CActor* hero = m_pScene->GetHero()) {
      m_pGameState->SetHeroPos(hero->m_ptPos.x, hero->m_ptPos.y);
      m_pGameState->SetHeroDir(hero->m_nFacing);
    }
    m_pGameState->SetCameraPos(m_pScene->GetCamera().x, m_pScene->GetCamera().y);
    if (m_pInventory != nullptr) m_pGameState->SetInventoryScroll(m_pInventory->GetFirstVisible());
  }
  m_pHost->SetMenuMode(true);
}

int CGameScreen::RequestedPauseMode() const {
  // Returns 1 when the room manager has a nonzero request mode, else 0. The room's hand-overs pass
  // it as Pause's second argument.
  return m_pScene->GetRoomManager()->GetRequestMode() != 0 ? 1 : 0;
}

void CGameScreen::StartCutscene() {
  // Ignored while the host is suspended. Otherwise the room pauses before the host switches to the
  // cutscene player.
  if (m_pHost->IsSuspended()) return;
  m_pScene->GetRoomManager()->Pause(1, RequestedPauseMode());
  m_pHost->SetCutsceneMode(true);
}

// Unlike RequestMenu, this hand-over skips EnterMenu, so no thumbnail is taken and nothing is
// written to the game state. The busy indicator is raised first.
void CGameScreen::OpenMenuFromWorld() {
  if (m_pHost->IsSuspended()) return;
  m_pHost->SetBusy(true, true);
  m_pScene->GetRoomManager()->Pause(1, RequestedPauseMode());
  m_pHost->SetMenuMode(true);
}

void CGameScreen::SetBlank(bool on) {
  // Setting the current state again does nothing. A change redraws at once instead of waiting for
  // the next frame.
  if (on == m_bBlank) return;
  m_bBlank = on;
  if (m_pDisplay != nullptr) m_pDisplay->AddDirtyRect(nullptr);
  Draw(true);
}

CTalkDisplay* CGameScreen::MainTalker() const {
  return m_pScene ? m_pScene->GetMainTalker() : nullptr;
}

CTalkDisplay* CGameScreen::AmbientTalker() const {
  return m_pScene ? m_pScene->GetAmbientTalker() : nullptr;
}

// A missing talk display counts as idle.
bool CGameScreen::AnyTalkerBusy() const {
  const CTalkDisplay* main = MainTalker();
  const CTalkDisplay* ambient = AmbientTalker();
  return (main != nullptr && main->IsBusy()) || (ambient != nullptr && ambient->IsBusy());
}
