#pragma once
// What the scene is handed by the screen that owns it: the shared services
// it works with, and the ways back to the application and the game screen.
// A callback that is not set does nothing (and a pen that is asked about is
// up).
#include <cstdint>
#include <functional>
#include <string>

class CGameState;
class CPreDraw;
class CSoundSystem;
class CTalkDisplay;

struct CSceneServices {
  // Images and the priority mask; the screen width that the camera keeps.
  CPreDraw* display = nullptr;
  CSoundSystem* sound = nullptr;
  CGameState* gameState = nullptr;
  // The folder the archives are read from, and the screen rotation their
  // images are prepared for.
  std::u16string resourceFolder;
  int rotation = 0;

  // The application: the busy indicator (over a black screen) and the pen
  // events queued while a room changed.
  std::function<void(bool busy, bool blackScreen)> setBusy;
  std::function<void()> flushInput;

  // The composition: readies a text display the scene made (index 0 the
  // main one, 1 the ambient one) with what lies above the world: the game
  // database, the speech archive's folder and the display's font label. And
  // the game database's text switch, for the game-wide item script and the
  // rooms, its verb word of an object's use choice and an object's state
  // (which of its links answer), for the rooms.
  std::function<void(CTalkDisplay& display, int index)> prepareTalker;
  std::function<void(uint32_t textId, bool enabled)> setTextEnabled;
  std::function<void(uint32_t objectId, uint32_t builtinTextId)> setVerbText3;
  std::function<void(uint32_t objectId, uint8_t state)> setObjectState;
  // Whether the game database has the text (without it: every text counts
  // as there).
  std::function<bool(uint32_t textId)> hasText;

  // The game screen: hands over to the cutscene player or the menu with the
  // room paused, opens or closes the inventory bar, closes the action popup,
  // blanks the room view, and tells whether the pen is down on it and where
  // its action popup is.
  std::function<void()> startCutscene;
  std::function<void()> openMenu;
  std::function<void(bool show)> showInventory;
  std::function<void()> closeActionPopup;
  std::function<void(bool on)> setBlank;
  std::function<bool()> isPenDown;
  // The cutscene player: chooses the next cutscene (clearing its done
  // flag), and tells whether it has ended.
  std::function<void(uint32_t id)> setCutscene;
  std::function<bool()> isCutsceneDone;
  // Where the action popup stands on the screen; false while it is closed.
  std::function<bool(int& x, int& y)> findActionPopup;

  // Told of every track a room plays, with the fade it asks for (a fade
  // shows only when another track was loaded); for a journal of the game.
  std::function<void(uint32_t trackId, int fade)> trackPlayed;
};
