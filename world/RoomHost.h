#pragma once
// What the room manager and the room base class need of the world around
// them: the scene (its list flags, its cutscene and menu hand-over, items,
// hero, camera and gesture flags), the sounds, the two text displays, the
// global item script, the game state and the application's busy indicator.
// The scene implements it; tests implement it to watch the rooms.
#include <cstdint>

class CGameState;
class CRoom;
class CScene;

class CRoomHost {
 public:
  virtual ~CRoomHost() = default;

  // The scene the rooms script; null for a host that is no scene.
  virtual CScene* GetScene() { return nullptr; }
  virtual CGameState* GetGameState() = 0;

  // Application: busy cursor (over a black screen) and the pen-event queue.
  virtual void SetBusy(bool busy, bool blackScreen) = 0;
  virtual void FlushInput() = 0;

  // Scene: after a room change its drawing, input and item lists are
  // rebuilt.
  virtual void InvalidateLists() = 0;
  // Scene: carry out a room's cutscene or menu request.
  virtual void StartCutscene() = 0;
  virtual void OpenMenu() = 0;
  // The cutscene player: the cutscene the next request plays (its done
  // flag cleared), and whether it has been played to its end.
  virtual void SetCutscene(uint32_t) {}
  virtual bool IsCutsceneDone() { return true; }
  // Scene: items (with their objects) and the hero and camera placement that
  // a room's start takes over from a loaded game.
  virtual void RemoveItem(uint32_t itemId, int all) = 0;
  virtual void AddItem(uint32_t itemId) = 0;
  virtual void PlaceHero(int32_t x, int32_t y, int32_t facing) = 0;
  virtual void SetCameraPos(int32_t x, int32_t y) = 0;
  // Scene: whether a long press opens anything at all (the action popup on
  // an object, the inventory bar on the hero), and whether a long press on
  // the visible hero opens the inventory bar.
  virtual void SetLongPressOn(bool on) = 0;
  virtual void SetHeroOpensInventory(bool on) = 0;

  // Sounds: a room that is left stops speech, effects and the speech stream
  // (music goes on); pausing a room pauses every sound.
  virtual void StopRoomSounds() = 0;
  virtual void PauseSounds(bool pause) = 0;

  // The text display that posted a line hook (0 main, 1 ambient): whether it
  // still waits for the room, and its answer (14 after a before-line hook,
  // 15 after an after-line hook).
  virtual bool IsTalkerWaitingForRoom(uint32_t talkerIndex) = 0;
  virtual void AnswerTalker(uint32_t talkerIndex, int request) = 0;
  // A room that is left ends what both text displays say: their talk
  // animations borrow the room's clips, which its Leave frees, and a hook
  // a display waits for is answered by no room any more.
  virtual void StopRoomTalk() {}

  // The game-wide item script, run on the event thread after a room's
  // OnEvent returned nonzero; 0 when it requested a room change.
  virtual int RunItemScript(CRoom* room, int32_t type, int32_t a, int32_t b) = 0;
};
