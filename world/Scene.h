#pragma once
// The running room world and the rooms' interface to it. The scene owns the
// room manager, the archive managers of the current room's pictures, the
// hero, the carried items and the music, and registers by identifier the
// room objects, the item objects, what the player can act on and the music
// tracks; it knows the background, the walk map and the camera, and turns
// each frame's pen event into walks, walk-and-act actions and the room's
// tick. The game screen creates it, hands it every frame's input and
// rebuilds its drawing, input and item lists from it when the scene marks
// them out of date.
//
// Objects made through an archive manager belong to that manager's entries
// and die when their entry is released; the registries only point to them.
// The scene owns the hero and the track records.
//
// Called on the main thread, and by room scripts on their threads while the
// main thread waits for them; the flags that detached scripts poll are
// atomic.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "world/RoomEvent.h"
#include "world/RoomHost.h"
#include "world/SceneServices.h"
#include "world/TalkDisplay.h"

class CActor;
class CBitmap;
class CCursor;
class CInventory;
class CItemSprite;
class CMrfMgr;
class CMusicTrack;
class CObjectList;
class CResource;
class CRoomManager;
class CSprite;
class CSpriteGroup;
class CWalkMap;

// A music track: its identifier (0xC00nn), its entry of the music archive
// (0x20000nn) and its sound object while it is loaded.
struct CTrackRecord {
  uint32_t trackId = 0;
  uint32_t entryId = 0;
  CMusicTrack* object = nullptr;
};

class CScene : public CRoomHost {
 public:
  static constexpr uint32_t kHeroId = 0x20051;
  // Archives of the hero and of the carried items' icons (the music
  // archive is the one every archive manager opens on request).
  static constexpr char16_t kHeroArchive[] = u"PW38";
  static constexpr char16_t kItemArchive[] = u"PW40";

  explicit CScene(CSceneServices services);
  ~CScene() override;
  CScene(const CScene&) = delete;
  CScene& operator=(const CScene&) = delete;

  // Life. The object list is set before Init; Init creates the room
  // manager, the archives and the hero, then the rooms, and enters the start
  // screen. The cursor and the inventory bar are set after Init.
  void SetObjectList(CObjectList* list) { m_pObjectList = list; }
  int Init();
  int Shutdown();
  void SetCursor(CCursor* cursor) { m_pCursor = cursor; }
  void SetInventory(CInventory* inventory) { m_pInventory = inventory; }

  // The game screen's lists; each collect marks its list up to date again.
  int CollectResources(std::vector<CResource*>& list);
  int CollectObjects(std::vector<CResource*>& list);
  int CollectItems(std::vector<CItemSprite*>& list);
  bool IsResourceListValid() const { return m_resourcesValid != 0; }
  bool IsObjectListValid() const { return m_objectsValid != 0; }
  bool IsItemListValid() const { return m_itemsValid != 0; }

  // One frame: the pen's event (turned into walks and walk-and-act actions,
  // then the room manager's tick), then the camera and the music.
  int HandleInput(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx, int32_t wy);
  int Update();

  // Camera: mode 0 follows the hero, mode 1 keeps the view centred on x.
  void SetCamera(int mode, int x);
  // The left edge of the view, kept on the background.
  void SetCameraPos(int32_t x, int32_t y) override;
  POINT GetCamera() const { return m_ptCamera; }
  bool IsCameraSettled() const { return m_bCameraSettled.load() != 0; }

  // The room's pictures and objects.
  int LoadRoom(const std::u16string& archiveName);
  int LoadRoomEntry(uint32_t entryId, const std::u16string& archiveName);
  int UnloadRoomEntry(uint32_t entryId, int all);
  int AddRoomObject(uint32_t entryId, uint32_t objectId);
  int RemoveRoomObject(uint32_t objectId, int all);
  CResource* FindRoomObject(uint32_t objectId) const;
  // The hero, else a room object, else a carried item, else a loaded
  // track's sound object; null for anything else.
  CResource* FindObject(uint32_t id) const;
  CSpriteGroup* FindGroupOf(uint32_t id) const;
  int AddInteractive(CResource* object);
  int RemoveInteractive(uint32_t id, int all);
  bool IsInteractive(uint32_t id) const;
  int SetWalkMap(CWalkMap* walkMap);
  CWalkMap* GetWalkMap() const { return m_pWalkMap; }
  CBitmap* GetBackground() const { return m_pBackground; }

  // Carried items, in the game state's inventory order.
  void AddItem(uint32_t itemId) override;
  void RemoveItem(uint32_t itemId, int all) override;
  int ReplaceItem(uint32_t oldId, uint32_t newId);
  int LoadItemEntry(uint32_t entryId);
  int UnloadItemEntry(uint32_t entryId, int all);
  int AddItemObject(uint32_t entryId, uint32_t itemId);
  int RemoveItemObject(uint32_t itemId, int all);
  CItemSprite* FindItemObject(uint32_t itemId) const;

  // Music tracks: defined once, loaded and played by the rooms, released
  // when stopped.
  int DefineTrack(uint32_t trackId, uint32_t entryId);
  int LoadTrack(uint32_t trackId);
  int PlayTrack(uint32_t trackId, int fade);
  int StopTrack(uint32_t trackId);
  int UndefineTrack(uint32_t trackId, int all);
  CTrackRecord* FindTrack(uint32_t trackId);
  CMusicTrack* FindTrackObject(uint32_t trackId) const;
  int LoadTrackEntry(uint32_t entryId);
  int UnloadTrackEntry(uint32_t entryId);
  int CreateTrackObject(uint32_t entryId, uint32_t trackId);

  // The two text displays: the main one (lines, captions, conversations)
  // and the ambient one (remarks in passing); null until Init made them.
  CTalkDisplay* GetMainTalker() const { return m_pMainTalker; }
  CTalkDisplay* GetAmbientTalker() const { return m_pAmbientTalker; }
  int SayAt(uint32_t textId, int mode, int x, int y);
  int SayAmbient(uint32_t textId, int mode, int x, int y, int interrupt);
  int ShowCaption(uint32_t textId, int x, int y);
  int HeroSay(uint32_t textId);
  int StopAmbient();
  bool IsAmbientBusy() const;

  // Input and cursor switches. A change made with the explicit mark is kept
  // when a conversation ends instead of the state saved at its start.
  int EnableInput(int on, int explicitChange);
  int ShowCursor(int on, int explicitChange);
  bool IsInputEnabled() const { return m_inputEnabled != 0; }
  bool IsInputSetExplicitly() const { return m_inputExplicit != 0; }
  bool IsCursorShown() const { return m_cursorShown != 0; }
  bool IsCursorSetExplicitly() const { return m_cursorExplicit != 0; }
  void ClearExplicitSwitches() {
    m_inputExplicit = 0;
    m_cursorExplicit = 0;
  }
  // Where the game screen's action popup stands; false while it is closed.
  bool GetActionPopupPosition(POINT& position) const;
  int ShowInventory(int on);
  void SetLongPressOn(bool on) override { m_bLongPressOn = on ? 1 : 0; }
  bool IsLongPressOn() const { return m_bLongPressOn != 0; }
  void SetHeroOpensInventory(bool on) override { m_bHeroOpensInventory = on ? 1 : 0; }
  bool IsHeroOpensInventory() const { return m_bHeroOpensInventory != 0; }

  // Interruptions: set by new player input; rooms clear it before a
  // scripted walk and take an exit only while it stays clear.
  void SetInterrupted(int value) { m_interrupted = value; }
  int IsInterrupted() const { return m_interrupted.load(); }
  int ClearPendingAction();
  int ClearSelection();
  int StopAll(int dropWalkMap);
  int FreezeScreen(int on);
  void StartCutscene() override;
  void OpenMenu() override;
  void SetCutscene(uint32_t id) override;
  bool IsCutsceneDone() override;
  void SetKeyPressed(int value) { m_keyPressed = value; }
  int TakeKeyPressed(int clear);

  // The hero and its archive.
  int LoadHero();
  int UnloadHero();

  CActor* GetHero() const { return m_pHero.get(); }
  CSoundSystem* GetSoundSystem() const { return m_services.sound; }
  // The game database's switch of a text, and the verb word (a built-in
  // text) of an object's use choice (through the composition).
  void SetTextEnabled(uint32_t textId, bool enabled);
  void SetVerbText3(uint32_t objectId, uint32_t builtinTextId);
  // The game database's state of an object, which chooses among its links.
  void SetObjectState(uint32_t objectId, uint8_t state);
  // Whether the game database has the text: a room that counts its way
  // through a run of texts stops short of a missing one.
  bool HasText(uint32_t textId) const;
  CCursor* GetCursor() const { return m_pCursor; }
  CObjectList* GetObjectList() const { return m_pObjectList; }
  CRoomManager* GetRoomManager() const { return m_pRoomManager.get(); }
  CSprite* GetCarriedItem() const { return m_pCarriedItem; }
  int32_t GetPendingActionType() const { return m_pending.type; }

  // The room manager's and the rooms' way into the world.
  CScene* GetScene() override { return this; }
  CGameState* GetGameState() override { return m_services.gameState; }
  void SetBusy(bool busy, bool blackScreen) override;
  void FlushInput() override;
  void InvalidateLists() override;
  void PlaceHero(int32_t x, int32_t y, int32_t facing) override;
  void StopRoomSounds() override;
  void PauseSounds(bool pause) override;
  bool IsTalkerWaitingForRoom(uint32_t talkerIndex) override;
  void AnswerTalker(uint32_t talkerIndex, int request) override;
  void StopRoomTalk() override;
  int RunItemScript(CRoom* room, int32_t type, int32_t a, int32_t b) override;

 private:
  // The walk-and-act action that waits for the hero to arrive and turn.
  struct PendingAction {
    int32_t type = 0;
    int32_t a = 0;
    int32_t b = 0;
    uint32_t started = 0;
  };

  void Reset();
  // Input handling by event type; the event may be replaced.
  void HandleEvent(CRoomEvent& event);
  void HandleTap(CRoomEvent& event);
  void HandleVerb(CRoomEvent& event);
  void HandleItemDrop(CRoomEvent& event);
  void DeliverPendingAction(CRoomEvent& event);
  // Cursor shape and the object caption for a pen over object a.
  void Hover(bool active, int32_t a);
  void WalkHeroTo(int x, int y);
  CSprite* FindRoomSprite(uint32_t id) const;
  void UpdateCamera();
  // The main text display's requests of a frame's input (a caption, a
  // response), dropping the object caption it shows, and stopping both
  // displays at once.
  void RequestTalk(int request, int32_t a, int32_t b);
  // The displays are made with the hero archive and go with it.
  CTalkDisplay* CreateTalker(uint32_t objectId, int index);
  void CreateTalkers();
  void ShutdownTalkers();
  CTalkDisplay* Talker(uint32_t index) const;
  void DropCaption();
  void StopTalkers(bool dropWalkMap);
  void ReleaseFadedTrack();
  // Whether releasing `entryId` (or everything) of an archive deletes the
  // object, which is kept there under its own identifier.
  static bool DiesWithEntry(CMrfMgr& archive, uint32_t entryId, bool all, const CResource* object);
  // Who still points at a walk map whose entry is released lets go of it.
  void DropReleasedWalkMap(uint32_t entryId, bool all);
  // Registries lose the objects of released entries.
  void ForgetRoomObjectsOf(uint32_t entryId, bool all);
  void ForgetItemObjectsOf(uint32_t entryId, bool all);
  void ForgetTrackObjectsOf(uint32_t entryId);
  // Releases an item's icon entry unless another carried item uses it.
  void ReleaseIcon(uint32_t itemId);
  int BackgroundWidth() const;
  int ScreenWidth() const;
  // x kept within [0, background width - screen width], 0 on a background
  // no wider than the screen.
  int32_t ClampCameraX(int32_t x) const;

  CSceneServices m_services;
  std::unique_ptr<CRoomManager> m_pRoomManager;
  std::unique_ptr<CMrfMgr> m_pHeroArchive;
  std::unique_ptr<CMrfMgr> m_pRoomArchive;
  std::unique_ptr<CMrfMgr> m_pItemArchive;
  std::unique_ptr<CMrfMgr> m_pMusicArchive;
  std::map<uint32_t, CResource*> m_roomObjects;
  std::map<uint32_t, CItemSprite*> m_itemObjects;
  std::set<uint32_t> m_interactive;
  std::map<uint32_t, CTrackRecord> m_tracks;
  uint32_t m_resourcesValid = 0;
  uint32_t m_objectsValid = 0;
  uint32_t m_itemsValid = 0;
  CBitmap* m_pBackground = nullptr;
  CWalkMap* m_pWalkMap = nullptr;
  // The walk map whose mask the display draws with.
  CWalkMap* m_pMaskWalkMap = nullptr;
  CObjectList* m_pObjectList = nullptr;
  std::unique_ptr<CActor> m_pHero;
  CCursor* m_pCursor = nullptr;
  POINT m_ptCamera;
  // The two text displays, objects of the hero archive.
  CTalkDisplay* m_pMainTalker = nullptr;
  CTalkDisplay* m_pAmbientTalker = nullptr;
  CInventory* m_pInventory = nullptr;
  CSprite* m_pCarriedItem = nullptr;
  uint32_t m_inputEnabled = 1;
  uint32_t m_inputExplicit = 0;
  uint32_t m_cursorShown = 1;
  uint32_t m_cursorExplicit = 0;
  PendingAction m_pending;
  int32_t m_cameraMode = 0;
  int32_t m_cameraTarget = 0;
  std::atomic<int32_t> m_bCameraSettled{1};
  // The track PlayTrack faded out, released once silent; 0 when none.
  uint32_t m_trackToRelease = 0;
  std::atomic<int32_t> m_interrupted{0};
  uint32_t m_bLongPressOn = 1;
  uint32_t m_bHeroOpensInventory = 1;
  std::atomic<int32_t> m_keyPressed{0};
};
