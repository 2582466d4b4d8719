#include "world/RoomManager.h"

#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomHost.h"

namespace {
std::span<const CRoomTableRow> g_gameRooms;
}

void CRoomManager::SetGameRooms(std::span<const CRoomTableRow> rooms) { g_gameRooms = rooms; }

CRoomManager::CRoomManager(CRoomHost* host) : CRoomManager(host, g_gameRooms) {}

CRoomManager::CRoomManager(CRoomHost* host, std::span<const CRoomTableRow> rooms)
    : m_pHost(host), m_table(rooms) {}

CRoomManager::~CRoomManager() { RemoveRoom(0, 1); }

int CRoomManager::CreateRooms() {
  for (const CRoomTableRow& row : m_table) {
    CRoom* room = row.create();
    room->SetOwner(this);
    room->SetId(row.id);
    AddRoom(room, row.id);
  }
  ChangeRoom(kStartRoomId, 0);
  return 1;
}

int CRoomManager::AddRoom(CRoom* room, uint32_t id) {
  std::unique_ptr<CRoom> owned(room);
  room->Define();
  // try_emplace leaves `owned` alone when the id is taken: it is deleted here.
  if (!m_rooms.try_emplace(id, std::move(owned)).second) {
    owned->Shutdown();
    return 1;
  }
  if (CGameState* state = m_pHost->GetGameState()) state->DefineRoom(id);
  return 1;
}

int CRoomManager::RemoveRoom(uint32_t id, int all) {
  if (all != 0) {
    for (auto& entry : m_rooms) DeleteRoom(entry.second);
    m_rooms.clear();
    m_pCurrentRoom = nullptr;
    return 1;
  }
  const auto it = m_rooms.find(id);
  if (it == m_rooms.end()) return 1;
  if (it->second.get() == m_pCurrentRoom) m_pCurrentRoom = nullptr;
  DeleteRoom(it->second);
  m_rooms.erase(it);
  return 1;
}

CScene* CRoomManager::GetScene() const { return m_pHost->GetScene(); }

void CRoomManager::DeleteRoom(std::unique_ptr<CRoom>& room) {
  // A script still running (the current room was not left) ends before any
  // of the room's own code runs.
  room->StopScripts();
  room->Shutdown();
  room.reset();
}

CRoom* CRoomManager::FindRoom(uint32_t id) const {
  const auto it = m_rooms.find(id);
  return it == m_rooms.end() ? nullptr : it->second.get();
}

void CRoomManager::GotoRoom(uint32_t id) {
  m_nextRoom = id;
  m_changePending = 1;
}

void CRoomManager::RequestCutscene(int mode) {
  m_requestMode = mode;
  m_cutsceneRequest = 1;
}

void CRoomManager::RequestMenu(int mode) {
  m_requestMode = mode;
  m_menuRequest = 1;
}

bool CRoomManager::HasPendingRequest() const {
  return m_changePending != 0 || m_cutsceneRequest != 0 || m_menuRequest != 0;
}

int CRoomManager::ChangeRoom(uint32_t id, int force) {
  CRoom* room = FindRoom(id);
  if (room == nullptr) {
    // An id that is not registered (a damaged saved game may carry one)
    // leaves the current room as it is.
    m_changePending = 0;
    return 0;
  }
  CGameState* state = m_pHost->GetGameState();
  if (m_pCurrentRoom != nullptr) {
    if (m_pCurrentRoom->GetId() == id && force == 0) return 1;
    m_pHost->SetBusy(true, true);
    LeaveRoom();
    m_pHost->SetBusy(false, false);
  } else if (state != nullptr && state->IsLoading()) {
    return 1;
  }
  if (state != nullptr && state->TakeRestored(0) != 0) {
    // A loaded game starts afresh: a double tap made in the game before the
    // load, still waiting in a room (a waiting event outlives a visit), is
    // not handed to it.
    for (auto& entry : m_rooms) entry.second->m_eventQueue.clear();
  }
  m_pCurrentRoom = room;
  m_pHost->SetBusy(true, true);
  room->Enter();
  if (state != nullptr) state->SetRoom(id);
  m_pHost->InvalidateLists();
  room->Start();
  m_pHost->FlushInput();
  m_pHost->SetBusy(false, false);
  m_changePending = 0;
  return 1;
}

int CRoomManager::LeaveRoom() {
  if (m_pCurrentRoom == nullptr) return 1;
  // The scripts end first, then the talk: either may still use the room's
  // objects, which the room's Leave releases.
  m_pCurrentRoom->StopScripts();
  m_pHost->StopRoomTalk();
  m_pHost->StopRoomSounds();
  m_pCurrentRoom->Leave();
  return 1;
}

int CRoomManager::Tick(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                       int32_t wy) {
  if (m_pCurrentRoom != nullptr) m_pCurrentRoom->Tick(type, a, b, x, y, wx, wy);
  if (m_changePending != 0) {
    ChangeRoom(m_nextRoom, 1);
  } else if (m_cutsceneRequest != 0) {
    m_cutsceneRequest = 0;
    m_pHost->StartCutscene();
  } else if (m_menuRequest != 0) {
    m_menuRequest = 0;
    m_pHost->OpenMenu();
  }
  return 1;
}

int CRoomManager::PostDialogueHook(const CDialogueHook& hook) {
  if (m_pCurrentRoom != nullptr) m_pCurrentRoom->PostDialogueHook(hook);
  return 1;
}

int CRoomManager::Pause(int pause, int mode) {
  if (m_pCurrentRoom == nullptr) return 1;
  m_pCurrentRoom->Pause(pause, mode);
  m_pHost->PauseSounds(pause == 1);
  return 1;
}

int CRoomManager::DestroyRooms() {
  LeaveRoom();
  RemoveRoom(0, 1);
  return 1;
}
