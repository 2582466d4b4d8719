#pragma once
// What a screen needs of the application around it: the display it draws
// on, the busy indicator, pen input on or off, and the switch to the menu or
// a cutscene and back; for the game screen also its scene's services, the
// pointer cursor, the view onto the world and whether the program is
// suspended. The shell implements it and hands it to each screen.
#include "world/SceneServices.h"

class CCursor;
class CMenuHost;
class CCutscenePlayer;
class CPreDraw;
class CTextLabel;
class CViewport;

// The player's settings that the game screen applies when it becomes
// current.
struct CPlaySettings {
  bool speechText = true;
  bool shadows = true;
  bool transparency = true;
  int textSpeed = 5;
};

class CScreenHost {
 public:
  virtual CPreDraw* GetDisplay() const = 0;
  virtual void SetBusy(bool busy, bool blackScreen) = 0;
  virtual void SetInputEnabled(bool on) = 0;
  virtual void SetMenuMode(bool on) = 0;
  virtual void SetCutsceneMode(bool on) = 0;
  // The services and the application's ways back (busy indicator, pen
  // queue) that a scene is made with; the game screen adds its own.
  virtual CSceneServices GetSceneServices() = 0;
  virtual CCursor* GetCursor() const = 0;
  virtual CViewport* GetViewport() const = 0;
  virtual bool IsSuspended() const = 0;
  // What the menu screen needs besides; null where there is no menu.
  virtual CMenuHost* GetMenuHost() { return nullptr; }
  // The game screen's further needs: the settings, the label the message
  // boxes write their captions with, and emptying the pen-event queue.
  virtual CPlaySettings GetPlaySettings() const { return {}; }
  virtual CTextLabel* GetCaptionLabel() const { return nullptr; }
  virtual void FlushInput() {}
  // The cutscene player, for the rooms' cutscene requests.
  virtual CCutscenePlayer* GetCutscenePlayer() const { return nullptr; }

 protected:
  ~CScreenHost() = default;
};
