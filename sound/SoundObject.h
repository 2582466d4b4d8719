#pragma once
// The game object through which scripts control a sound: a command and a
// few playing options are set on it, and once per frame its Update turns
// the command into sound-system calls and follows the sound until it ends.
#include <cstdint>
#include <functional>

#include "resources/Resource.h"

class CSoundResource;
class CSoundSystem;

enum : uint32_t {
  SOUNDCMD_PLAY = 0,
  SOUNDCMD_STOP = 1,
  SOUNDCMD_PAUSE = 2,
};

enum : uint32_t {
  SOUNDSTATE_STOPPED = 0,
  SOUNDSTATE_PLAYING = 1,
  SOUNDSTATE_PAUSED = 2,
};

class CSoundObject : public CResource {
 public:
  CSoundObject() : CSoundObject(0) {}

  CSoundObject* SetSound(CSoundResource* sound);
  CSoundResource* GetSound() const { return m_pSound; }
  // Every command clears the finished flag; a stop also asks for a stop at
  // the next update, whatever the command is by then.
  CSoundObject* SetCommand(uint32_t command);
  // Mode 0 plays the whole sound once, mode 1 loops the section.
  CSoundObject* SetMode(uint32_t mode);
  CSoundObject* SetLoopRange(int startMs, int endMs);
  CSoundObject* SetLoopCount(int count);
  CSoundObject* SetKeepPosition(bool on);
  CSoundObject* SetFade(bool on);
  uint32_t GetMode() const { return m_nMode; }
  int GetLoopStart() const { return m_nLoopStart; }
  int GetLoopEnd() const { return m_nLoopEnd; }
  int GetLoopCount() const { return m_nLoopCount; }
  bool GetKeepPosition() const { return m_bKeepPosition != 0; }
  uint32_t IsFinished() const { return m_bFinished; }
  uint32_t GetState() const { return m_nState; }
  // Marks the object stopped and finished without touching the sound.
  CSoundObject* ResetState();
  int Update(CSoundSystem* soundSystem);

  // Told of every command given to a sound object (not of the stop an
  // object gives itself when its sound has ended); for a journal of the
  // game. None by default.
  using CommandWatch = std::function<void(const CSoundObject& sound, uint32_t command)>;
  static void WatchCommands(CommandWatch watch);

 protected:
  explicit CSoundObject(uint32_t subtype) : CResource(RES_OBJECT, subtype) {}

 private:
  void Command(uint32_t command);

  CSoundResource* m_pSound = nullptr;
  int m_nLoopStart = 0;
  int m_nLoopEnd = 0;
  int m_nLoopCount = 1;
  uint32_t m_bKeepPosition = 0;
  uint32_t m_nCommand = SOUNDCMD_STOP;
  uint32_t m_nState = SOUNDSTATE_STOPPED;
  uint32_t m_nMode = 0;
  uint32_t m_bStopRequest = 0;
  uint32_t m_bFinished = 1;
  uint32_t m_bFade = 0;
};

// The three kinds the object factory builds; they differ only in subtype.
class CSpeechSound : public CSoundObject {
 public:
  CSpeechSound() : CSoundObject(SUB_SPEECHSOUND) {}
};

class CMusicTrack : public CSoundObject {
 public:
  CMusicTrack() : CSoundObject(SUB_MUSICTRACK) {}
};

class CEffectSound : public CSoundObject {
 public:
  CEffectSound() : CSoundObject(SUB_EFFECTSOUND) {}
};
