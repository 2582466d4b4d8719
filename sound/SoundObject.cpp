/*
 * Keeps a sound object's requested command and options. Update compares the request with the state
 * last reached and calls the sound system only on a change. SetCommand reports to an optional
 * global watch and then records the command. A stop also leaves a request that Update serves
 * before the command.
 */
#include "sound/SoundObject.h"

#include <utility>

#include "sound/SoundResource.h"
#include "sound/SoundSystem.h"

CSoundObject* CSoundObject::SetSound(CSoundResource* sound) {
  m_pSound = sound;
  return this;
}

namespace {

// A function-local static, made on first use. It stays empty until WatchCommands sets one, so
// SetCommand skips it until then.
CSoundObject::CommandWatch& Watch() {
  static CSoundObject::CommandWatch watch;
  return watch;
}

}  // namespace

void CSoundObject::WatchCommands(CommandWatch watch) { Watch() = std::move(watch); }

CSoundObject* CSoundObject::SetCommand(uint32_t command) {
  if (Watch()) Watch()(*this, command);
  Command(command);
  return this;
}

void CSoundObject::Command(uint32_t command) {
  m_nCommand = command;
  if (command == SOUNDCMD_STOP) m_bStopRequest = 1;
  m_bFinished = 0;
}

CSoundObject* CSoundObject::SetMode(uint32_t mode) {
  m_nMode = mode;
  return this;
}

CSoundObject* CSoundObject::SetLoopRange(int startMs, int endMs) {
  m_nLoopStart = startMs;
  m_nLoopEnd = endMs;
  return this;
}

CSoundObject* CSoundObject::SetLoopCount(int count) {
  m_nLoopCount = count;
  return this;
}

CSoundObject* CSoundObject::SetKeepPosition(bool on) {
  m_bKeepPosition = on ? 1 : 0;
  return this;
}

CSoundObject* CSoundObject::SetFade(bool on) {
  m_bFade = on ? 1 : 0;
  return this;
}

CSoundObject* CSoundObject::ResetState() {
  m_nState = SOUNDSTATE_STOPPED;
  m_bFinished = 1;
  return this;
}

int CSoundObject::Update(CSoundSystem* soundSystem) {
  if (soundSystem == nullptr) return 1;
  const uint32_t id = m_pSound != nullptr ? m_pSound->GetId() : 0;
  const bool fade = m_bFade != 0;
  // A stop followed by a play before one update both take effect: the pending stop stops the
  // sound, then the play starts it again.
  if (m_bStopRequest != 0) {
    m_bStopRequest = 0;
    if (m_nState != SOUNDSTATE_STOPPED) {
      soundSystem->Stop(id, 0, fade);
      m_nState = SOUNDSTATE_STOPPED;
    }
    m_bFinished = 1;
  }
  switch (m_nCommand) {
    case SOUNDCMD_STOP:
      if (m_nState != SOUNDSTATE_STOPPED) {
        soundSystem->Stop(id, 0, fade);
        m_nState = SOUNDSTATE_STOPPED;
        m_bFinished = 1;
      }
      break;
    case SOUNDCMD_PAUSE:
      if (m_nState == SOUNDSTATE_PLAYING) {
        soundSystem->Pause(id, true, 0);
        m_nState = SOUNDSTATE_PAUSED;
      }
      break;
    case SOUNDCMD_PLAY:
      if (m_nState != SOUNDSTATE_PLAYING) {
        // Mode 0 passes the whole range, 0 to -1, which the sound system takes as no loop points.
        // Mode 1 passes the object's own loop range and position setting.
        if (m_nMode == 0) {
          soundSystem->Play(id, 0, -1, true, m_nLoopCount, fade);
        } else if (m_nMode == 1) {
          soundSystem->Play(id, m_nLoopStart, m_nLoopEnd, m_bKeepPosition != 0, m_nLoopCount, fade);
        }
        m_nState = SOUNDSTATE_PLAYING;
      } else if (!soundSystem->IsPlaying(id) && !soundSystem->IsPaused(id)) {
        // The sound has ended by itself: stop, and finish at the next update.
        Command(SOUNDCMD_STOP);
      }
      break;
    default: break;
  }
  return 1;
}
