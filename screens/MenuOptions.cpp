// The speech-text and left-handed switches and the three volume rows.
//
// A volume moves in thirteen steps of 128 / 12; the step and the factor
// that turns a volume into a step are single-precision constants given by
// their bits, and every rounding is half away from zero, so that each step
// lands on the same volume: 0, 11, 21, 32, 43, 53, 64, 75, 85, 96, 107, 117,
// 128.
#include <algorithm>
#include <bit>

#include "base/Numbers.h"
#include "objects/Button.h"
#include "objects/MessageBox.h"
#include "screens/MenuHost.h"
#include "screens/MenuScreen.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"
#include "sound/SoundSystem.h"

namespace {

const float kVolumeStep = std::bit_cast<float>(0x412AAAAAu);
// One unit above 12 / 128 in the last bit.
const float kVolumeFactor = std::bit_cast<float>(0x3DC00001u);
constexpr int kFrameCount = 13;

}  // namespace

struct CMenuScreen::VolumeRow {
  CSprite* CMenuScreen::*slider;
  CButton* CMenuScreen::*minus;
  CButton* CMenuScreen::*plus;
  int (CSoundSystem::*get)() const;
  int (CSoundSystem::*set)(int);
  CSoundObject* CMenuScreen::*sample;
};

const CMenuScreen::VolumeRow& CMenuScreen::Volumes(int row) {
  static const VolumeRow kRows[3] = {
      {&CMenuScreen::m_pMusicSlider, &CMenuScreen::m_pMusicDownButton,
       &CMenuScreen::m_pMusicUpButton, &CSoundSystem::GetMusicVolume, &CSoundSystem::SetMusicVolume,
       &CMenuScreen::m_pMusicSample},
      {&CMenuScreen::m_pSpeechSlider, &CMenuScreen::m_pSpeechDownButton,
       &CMenuScreen::m_pSpeechUpButton, &CSoundSystem::GetSpeechVolume,
       &CSoundSystem::SetSpeechVolume, &CMenuScreen::m_pSpeechSample},
      {&CMenuScreen::m_pEffectSlider, &CMenuScreen::m_pEffectDownButton,
       &CMenuScreen::m_pEffectUpButton, &CSoundSystem::GetEffectVolume,
       &CSoundSystem::SetEffectVolume, &CMenuScreen::m_pEffectSample},
  };
  return kRows[row];
}

CButton* CMenuScreen::GetVolumeButton(int row, bool plus) const {
  const VolumeRow& volume = Volumes(row);
  return this->*(plus ? volume.plus : volume.minus);
}

int CMenuScreen::VolumeToFrame(float volume) {
  const int frame = RoundHalfAway(volume * kVolumeFactor) + 1;
  return std::clamp(frame, 1, kFrameCount);
}

int CMenuScreen::StepVolume(int volume, int direction, int& frame) {
  const float moved = direction < 0 ? float(volume) - kVolumeStep : float(volume) + kVolumeStep;
  frame = VolumeToFrame(float(RoundHalfAway(moved)));
  const float product = float(frame) * kVolumeStep;
  return RoundHalfAway(product - kVolumeStep);
}

void CMenuScreen::ChangeVolume(const VolumeRow& row, int direction) {
  CSoundSystem* sound = Sound();
  if (sound == nullptr) return;
  int frame = 1;
  const int volume = StepVolume((sound->*row.get)(), direction, frame);
  (this->*row.slider)->SetFrame(frame);
  (sound->*row.set)(volume);
  if (CSoundObject* sample = this->*row.sample) sample->SetCommand(SOUNDCMD_PLAY);
}

// The volume buttons in the order they are asked: effects, speech, music,
// minus before plus. True when one was clicked.
bool CMenuScreen::HandleVolumeClicks() {
  for (int row : {2, 1, 0}) {
    const VolumeRow& volume = Volumes(row);
    if ((this->*volume.minus)->TakeEvent() == BUTTON_EVENT_CLICK) {
      ChangeVolume(volume, -1);
      return true;
    }
    if ((this->*volume.plus)->TakeEvent() == BUTTON_EVENT_CLICK) {
      ChangeVolume(volume, +1);
      return true;
    }
  }
  return false;
}

void CMenuScreen::StopSamples() {
  CSoundSystem* sound = Sound();
  if (sound == nullptr) return;
  for (CSoundObject* sample : {m_pMusicSample, m_pSpeechSample, m_pEffectSample}) {
    if (sample != nullptr && sample->GetSound() != nullptr) {
      sound->Stop(sample->GetSound()->GetId(), 0, false);
    }
  }
}

void CMenuScreen::SetToggle(CButton* toggle, CSprite* mark, bool on) {
  toggle->SetState(on ? BUTTON_PRESSED : BUTTON_NORMAL);
  mark->SetFrame(on ? 2 : 1);
}

void CMenuScreen::OnSpeechTextToggle() {
  const bool on = m_pSpeechTextToggle->GetState() == BUTTON_PRESSED;
  m_pSpeechTextMark->SetFrame(on ? 2 : 1);
  m_pApp->SetSpeechText(on);
}

void CMenuScreen::OnLefthandedToggle() {
  m_bLefthandedBefore = m_pApp->GetLefthanded();
  const bool on = m_pLefthandedToggle->GetState() == BUTTON_PRESSED;
  m_pLefthandedMark->SetFrame(on ? 2 : 1);
  m_pApp->SetLefthanded(on);
  if (CMessageBox* restart = Box(4)) {
    restart->Open(1);
    EnableButtons(false);
  }
}

void CMenuScreen::RestoreLefthanded() {
  m_pApp->SetLefthanded(m_bLefthandedBefore);
  SetToggle(m_pLefthandedToggle, m_pLefthandedMark, m_pApp->GetLefthanded());
}
