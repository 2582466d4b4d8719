#pragma once
// Owns the forty rooms, knows the current one, ticks it once per frame and
// carries out the rooms' requests at the end of the tick: a room change, a
// cutscene or the menu, one per tick in that order of priority.
#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "world/RoomEvent.h"
#include "world/RoomTable.h"

class CRoom;
class CRoomHost;
class CScene;

class CRoomManager {
 public:
  // CreateRooms registers `rooms`, or without them the game's rooms, which
  // the program registers once before it makes a room manager.
  explicit CRoomManager(CRoomHost* host);
  CRoomManager(CRoomHost* host, std::span<const CRoomTableRow> rooms);
  static void SetGameRooms(std::span<const CRoomTableRow> rooms);
  virtual ~CRoomManager();
  CRoomManager(const CRoomManager&) = delete;
  CRoomManager& operator=(const CRoomManager&) = delete;

  // Registers the rooms of its room table in order, then enters the start
  // screen.
  int CreateRooms();
  // Takes ownership; runs the room's Define. A second room with an id
  // already present is shut down and deleted; the first stays.
  int AddRoom(CRoom* room, uint32_t id);
  int RemoveRoom(uint32_t id, int all);
  CRoom* FindRoom(uint32_t id) const;

  // Script threads: requests carried out at the end of the tick.
  void GotoRoom(uint32_t id);
  void RequestCutscene(int mode);
  void RequestMenu(int mode);

  int ChangeRoom(uint32_t id, int force);
  int LeaveRoom();
  int Tick(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx, int32_t wy);
  int PostDialogueHook(const CDialogueHook& hook);
  int GetRequestMode() const { return m_requestMode; }
  bool HasPendingRequest() const;
  int Pause(int pause, int mode);
  int DestroyRooms();

  CRoom* GetCurrentRoom() const { return m_pCurrentRoom; }
  CRoomHost* GetHost() const { return m_pHost; }
  // The scene the rooms script; null while the host is no scene.
  CScene* GetScene() const;

 private:
  // Stops the room's scripts, shuts it down and deletes it.
  void DeleteRoom(std::unique_ptr<CRoom>& room);

  CRoom* m_pCurrentRoom = nullptr;
  std::map<uint32_t, std::unique_ptr<CRoom>> m_rooms;
  CRoomHost* m_pHost = nullptr;
  std::span<const CRoomTableRow> m_table;
  uint32_t m_changePending = 0;
  uint32_t m_nextRoom = 0;
  uint32_t m_cutsceneRequest = 0;
  uint32_t m_menuRequest = 0;
  int m_requestMode = 0;
};
