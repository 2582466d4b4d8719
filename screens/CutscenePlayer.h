#pragma once
// The cutscene player: still images from the cutscene archive that appear
// and disappear at fixed times over a soundtrack, until the time is up, the
// soundtrack ends or the player taps the screen. A room chooses the
// cutscene and clears the done flag; the application makes the player
// current, and the player hands back by leaving cutscene mode, upon which
// the application sets the done flag the room waits for.
#include <cstdint>
#include <memory>

#include "resources/Timer.h"
#include "screens/CutsceneScripts.h"
#include "screens/Screen.h"

class CMrfMgr;
class CObjectList;
class CPreDraw;
class CSoundObject;
class CSoundSystem;
class CSprite;

class CCutscenePlayer : public CScreenBase {
 public:
  CCutscenePlayer();
  ~CCutscenePlayer() override;

  // Also false when the archive manager or the object list cannot be made.
  bool Init(CScreenHost* host) override;
  bool Shutdown() override;
  // On loads the cutscene and starts it from its beginning; off unloads it.
  void Activate(bool on) override;
  // Skip test, script, drawing, end test; 1.
  int Frame() override;
  void OnInput(int type, int x, int y) override;

  // The cutscene the next activation plays.
  void SetCutscene(uint32_t id) { m_nCutsceneId = id; }
  uint32_t GetCutscene() const { return m_nCutsceneId; }

  // The loaded soundtrack and images (null when empty or not loaded).
  CSoundObject* GetSoundtrack() const { return m_pSoundtrack; }
  CSprite* GetImage(int slot) const;

  // 1 once the player has left cutscene mode; rooms clear it before asking
  // for a cutscene and wait for it.
  uint8_t m_bDone = 0;

 private:
  void End();
  bool Load(uint32_t id);
  bool Unload();
  CSoundObject* LoadSoundtrack(uint32_t entry, uint32_t object, bool fromMusic);
  CSprite* LoadImage(uint32_t entry, uint32_t object);
  void RegisterResources();
  void ReleaseResources();
  // The script contract: the first frame starts the soundtrack and the
  // timer and places the slots; every frame applies the latest due cue.
  void RunScript(const CutsceneScript& script);
  // Gives the music volume the cutscene changed back.
  void RestoreMusicVolume();

  std::unique_ptr<CMrfMgr> m_pArchives;
  std::unique_ptr<CObjectList> m_pObjectList;
  CPreDraw* m_pDisplay = nullptr;
  CSoundSystem* m_pSound = nullptr;
  uint32_t m_nCutsceneId = 0;
  CSoundObject* m_pSoundtrack = nullptr;
  CSprite* m_pImages[kCutsceneSlots] = {};
  CTimer m_Timer;
  bool m_bFirstFrame = false;
  // The player's music volume while a soundtrack plays at the speech
  // volume; -1 when the volume is the player's own.
  int m_nSavedMusicVolume = -1;
};
