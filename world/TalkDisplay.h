#pragma once
// A text display as the scene and the game screen drive it: the talk
// controller implements it a floor above, and the scene makes its two
// displays through the hero archive's object factory and reaches them only
// through this interface.
#include <cstdint>

#include "objects/ListUpdated.h"

class CPreDraw;
class CScene;
class CSoundSystem;

// What a display is asked to do (the scene's captions, responses and text
// operations, and the room's answers to a line hook).
enum TalkRequest : uint32_t {
  TALK_RESET = 0,
  TALK_CAPTION_NAME = 1,
  TALK_CAPTION_SLOT1 = 2,
  TALK_CAPTION_SLOT3 = 3,
  TALK_CAPTION_SLOT2 = 4,
  TALK_CAPTION_USE_WITH = 5,
  TALK_RESPOND_SLOT1 = 6,
  TALK_RESPOND_SLOT3 = 7,
  TALK_RESPOND_SLOT2 = 8,
  TALK_RESPOND_USE_WITH = 9,
  TALK_SAY_AT_POSITION = 10,
  TALK_SAY_AT_SPEAKER = 11,
  TALK_SHOW_AT_POSITION = 12,
  TALK_SAY_AND_CONTINUE = 13,
  TALK_HOOK_BEFORE_DONE = 14,
  TALK_HOOK_AFTER_DONE = 15,
};

class CTalkDisplay : public CListUpdated {
 public:
  virtual ~CTalkDisplay() = default;

  // Wiring by the scene, after the composition readied the display (see
  // CSceneServices::prepareTalker): the scene it speaks in; then Init; the
  // ambient display is marked secondary.
  virtual void Attach(CScene* scene) = 0;
  virtual bool Init() = 0;
  virtual int Shutdown() = 0;
  virtual void SetSecondary(int secondary) = 0;

  virtual int Request(uint32_t type, uint32_t id, uint32_t other) = 0;
  // A world point the text's box stands on (bottom edge, centred).
  virtual void SetTextPos(int x, int y) = 0;
  // now: at once; else at the next update.
  virtual int Stop(CSoundSystem* sound, int now) = 0;
  virtual bool IsBusy() const = 0;
  virtual bool IsShowingLabel() const = 0;
  virtual bool IsWaitingForRoom() const = 0;
  virtual bool IsOccupied() const = 0;

  // The game screen: one update per frame while it draws, every pen event,
  // a skip of the current line (the result: still occupied), and the
  // subtitle setting.
  int Update(CPreDraw* predraw, CSoundSystem* sound) override = 0;
  virtual int SetPointer(int x, int y, int worldX, int worldY, uint32_t eventType) = 0;
  virtual int SkipLine() = 0;
  virtual void SetSubtitles(int on) = 0;

  // How long a line stays without a playing recording, in milliseconds. The
  // game screen writes the text-speed setting into it; each line replaces
  // it with its own before it starts.
  uint32_t m_displayTime = 3000;
};
