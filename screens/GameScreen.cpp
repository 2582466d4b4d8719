#include "screens/GameScreen.h"

#include <new>

#include "base/InputEvent.h"
#include "graphics/Viewport.h"
#include "objects/ObjectList.h"
#include "resources/Resource.h"
#include "screens/PlainScreen.h"
#include "screens/ScreenHost.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

CGameScreen::CGameScreen() = default;

CGameScreen::~CGameScreen() = default;

bool CGameScreen::Init(CScreenHost* host) {
  if (!CScreenBase::Init(host)) return false;
  m_pObjectList.reset(new (std::nothrow) CObjectList);
  if (!m_pObjectList) return false;
  CSceneServices services = host->GetSceneServices();
  services.startCutscene = [this] { StartCutscene(); };
  services.openMenu = [this] { OpenMenuFromWorld(); };
  services.showInventory = [this](bool show) { ShowInventory(show, false); };
  services.isPenDown = [this] { return m_penDown; };
  m_pScene.reset(new (std::nothrow) CScene(std::move(services)));
  if (!m_pScene) return false;
  m_pScene->SetObjectList(m_pObjectList.get());
  m_pScene->Init();
  m_pScene->SetCursor(host->GetCursor());
  return true;
}

bool CGameScreen::Shutdown() {
  if (m_pScene) m_pScene->Shutdown();
  m_pScene.reset();
  m_pObjectList.reset();
  return CScreenBase::Shutdown();
}

void CGameScreen::Activate(bool on) {
  m_active = on;
  if (m_pScene && m_pScene->GetRoomManager() != nullptr) {
    m_pScene->GetRoomManager()->Pause(on ? 0 : 1, 0);
  }
  if (on && m_pHost != nullptr) {
    m_pHost->SetInputEnabled(true);
    m_pHost->SetBusy(false, false);
  }
}

int CGameScreen::Frame() {
  if (m_menuRequested) {
    m_menuRequested = false;
    m_pHost->SetMenuMode(true);
    return 0;
  }
  CObjectList& list = *m_pObjectList;
  const CResource* under = list.m_pObjectUnder;
  m_pScene->HandleInput(list.m_nEventCode, under != nullptr ? int32_t(under->GetId()) : 0, 0,
                        list.m_nScreenX, list.m_nScreenY, list.m_nWorldX, list.m_nWorldY);
  list.ResetEvent();
  m_pScene->Update();
  DrawPlainScreen(m_pHost, m_inventoryShown ? 0x0410 : 0x0010, m_lastX, m_lastY);
  return 1;
}

void CGameScreen::OnInput(int type, int x, int y) {
  if (!m_pObjectList) return;
  m_lastX = x;
  m_lastY = y;
  if (type == PEN_DOWN) m_penDown = true;
  if (type == PEN_UP || type == PEN_DOUBLE) m_penDown = false;
  const CViewport* viewport = m_pHost->GetViewport();
  const int scrollX = viewport != nullptr ? viewport->GetScrollX() : 0;
  const int scrollY = viewport != nullptr ? viewport->GetScrollY() : 0;
  m_pObjectList->SetPointer(x, y, x + scrollX, y + scrollY, type);
}

void CGameScreen::RequestMenu() { m_menuRequested = true; }

void CGameScreen::ShowInventory(bool show, bool toggle) {
  m_inventoryShown = toggle ? !m_inventoryShown : show;
}

void CGameScreen::PrevInventoryPage() { --m_inventoryPage; }
void CGameScreen::NextInventoryPage() { ++m_inventoryPage; }
void CGameScreen::OnActionKey() { ++m_actionKeys; }

bool CGameScreen::InventoryKeysAllowed() const { return m_active; }

int CGameScreen::RequestedPauseMode() const {
  return m_pScene->GetRoomManager()->GetRequestMode() != 0 ? 1 : 0;
}

void CGameScreen::StartCutscene() {
  if (m_pHost->IsSuspended()) return;
  m_pScene->GetRoomManager()->Pause(1, RequestedPauseMode());
  m_pHost->SetCutsceneMode(true);
}

void CGameScreen::OpenMenuFromWorld() {
  if (m_pHost->IsSuspended()) return;
  m_pHost->SetBusy(true, true);
  m_pScene->GetRoomManager()->Pause(1, RequestedPauseMode());
  m_pHost->SetMenuMode(true);
}
