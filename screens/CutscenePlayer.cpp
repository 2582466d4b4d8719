/*
 * Plays a cutscene chosen by id as timed still images over a soundtrack. Init creates the archive
 * manager and object list. Activate(true) loads the script's soundtrack and slot images into the
 * object list, registers their resources with display and sound, and arms the first frame. Each
 * Frame ends on a released tap, otherwise applies the latest due cue, draws, and ends once the
 * soundtrack finishes or the script's total time passes. End leaves cutscene mode; Activate(false)
 * unloads and restores the music volume, and Shutdown undoes Init.
 */
#include "screens/CutscenePlayer.h"

#include <new>
#include <vector>

#include "graphics/PreDraw.h"
#include "graphics/Viewport.h"
#include "objects/Cursor.h"
#include "objects/ObjectList.h"
#include "objects/PointerCode.h"
#include "objects/Sprite.h"
#include "resources/MrfMgr.h"
#include "screens/ScreenHost.h"
#include "screens/ScreenResources.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"
#include "sound/SoundSystem.h"

namespace {
// The viewport's world size on activation, with the scroll at 0, so script positions are screen
// pixels.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
}  // namespace

CCutscenePlayer::CCutscenePlayer() = default;

CCutscenePlayer::~CCutscenePlayer() = default;

bool CCutscenePlayer::Init(CScreenHost* host) {
  // A second Init while archives exist is refused. Any failure leaves both owned objects reset, so
  // Init can be called again.
  if (m_pArchives || host == nullptr) return false;
  m_pArchives.reset(new (std::nothrow) CMrfMgr);
  if (!m_pArchives) return false;
  m_pObjectList.reset(new (std::nothrow) CObjectList);
  if (!m_pObjectList || !CScreenBase::Init(host)) {
    m_pObjectList.reset();
    m_pArchives.reset();
    return false;
  }
  const CSceneServices services = host->GetSceneServices();
  m_pDisplay = host->GetDisplay();
  m_pSound = services.sound;
  m_pArchives->SetFolder(services.resourceFolder);
  m_pArchives->SetRotation(services.rotation);
  // Without its archives the player plays nothing, and only a tap ends a
  // cutscene.
  m_pArchives->Open(true, true);
  return true;
}

bool CCutscenePlayer::Shutdown() {
  // False if Init never succeeded. Resources are released from display and sound while the
  // archives still list them, before the archives are closed and destroyed.
  if (!m_pArchives) return false;
  ReleaseResources();
  RestoreMusicVolume();
  m_pArchives->Close();
  m_pObjectList->RemoveGuiObject(nullptr, 1);
  m_pObjectList->RemoveSceneObject(nullptr, 1);
  m_pSoundtrack = nullptr;
  for (CSprite*& image : m_pImages) image = nullptr;
  m_pArchives.reset();
  m_pObjectList.reset();
  m_pDisplay = nullptr;
  m_pSound = nullptr;
  return CScreenBase::Shutdown();
}

CSprite* CCutscenePlayer::GetImage(int slot) const {
  // Out-of-range slots give null instead of reading past the array.
  return slot >= 0 && slot < kCutsceneSlots ? m_pImages[slot] : nullptr;
}

void CCutscenePlayer::Activate(bool on) {
  if (m_pHost == nullptr) return;
  if (!on) {
    Unload();
    return;
  }
  if (CViewport* viewport = m_pHost->GetViewport()) {
    viewport->m_worldWidth = kScreenWidth;
    viewport->m_worldHeight = kScreenHeight;
    viewport->SetScrollX(0);
    viewport->SetScrollY(0);
  }
  if (m_pDisplay != nullptr) m_pDisplay->AddDirtyRect(nullptr);
  if (CCursor* cursor = m_pHost->GetCursor()) cursor->Show(0, 0);
  // Load's result is ignored; with an unknown id nothing loads, and Frame then finds no script to
  // run or draw.
  Load(m_nCutsceneId);
  if (m_pSoundtrack != nullptr) {
    // The soundtrack plays at the speech volume; the player's own music
    // volume comes back when the cutscene is unloaded.
    if (m_pSound != nullptr) {
      // The volume is saved only while nothing is saved (-1). A repeat activation without an
      // unload therefore keeps the player's own volume instead of saving the speech volume.
      if (m_nSavedMusicVolume < 0) m_nSavedMusicVolume = m_pSound->GetMusicVolume();
      m_pSound->SetMusicVolume(m_pSound->GetSpeechVolume());
    }
    m_pSoundtrack->SetCommand(SOUNDCMD_PLAY);
  }
  // The timer starts in RunScript on the first Frame, so the script's times count from the first
  // drawn frame, not from loading.
  m_Timer.Stop();
  m_bFirstFrame = true;
  m_pHost->SetBusy(false, false);
}

int CCutscenePlayer::Frame() {
  if (m_pHost == nullptr) return 1;
  // A released tap ends the cutscene at once; the event is reset first so it is not handled again,
  // and nothing is drawn this frame.
  if (IsUpCode(m_pObjectList->m_nEventCode)) {
    m_pObjectList->ResetEvent();
    End();
    return 1;
  }
  // The display stays locked until Frame returns.
  CDisplayLock lock(m_pDisplay);
  if (const CutsceneScript* script = FindCutsceneScript(m_nCutsceneId)) {
    RunScript(*script);
    m_pObjectList->DrawScene(m_pDisplay, m_pSound);
  }
  // Nothing repaints under the dirty rectangles here: each frame draws over
  // the last, so what the images marked is forgotten at once instead of
  // piling up while the cutscene runs.
  if (m_pDisplay != nullptr) m_pDisplay->ClearDirtyRects();
  const bool soundtrackEnded = m_pSoundtrack != nullptr && m_pSoundtrack->IsFinished() != 0;
  // On the frame that ends the cutscene, nothing is presented.
  if (soundtrackEnded || m_Timer.IsExpired(1) != 0) {
    End();
  } else if (m_pDisplay != nullptr) {
    m_pDisplay->Present();
  }
  return 1;
}

void CCutscenePlayer::OnInput(int type, int x, int y) {
  if (m_pHost == nullptr) return;
  // Only records the pointer; Frame reads the resulting event code.
  m_pObjectList->SetPointer(x, y, x, y, type);
}

void CCutscenePlayer::RunScript(const CutsceneScript& script) {
  // On the first frame only: slot 0 is shown at the origin (its script position is not used), and
  // the other slots are placed but stay hidden until a cue shows them.
  if (m_bFirstFrame) {
    m_bFirstFrame = false;
    if (m_pSoundtrack != nullptr) m_pSoundtrack->SetCommand(SOUNDCMD_PLAY);
    m_Timer.Start(script.totalMs);
    if (m_pImages[0] != nullptr) {
      m_pImages[0]->Show(1, 0);
      m_pImages[0]->SetPosition(0, 0);
    }
    for (int slot = 1; slot < script.SlotCount(); ++slot) {
      if (m_pImages[slot] != nullptr) {
        m_pImages[slot]->SetPosition(script.positions[slot].x, script.positions[slot].y);
      }
    }
  }
  // Cues are walked from the last, and only the first one already due is applied before returning,
  // so a script's cues must ascend in time. In 0x400002 at 15000 ms, cues 15440 and 17400 are not
  // yet due, so cue 14200 shows slot 4 and hides slot 2.
  for (auto cue = script.cues.rbegin(); cue != script.cues.rend(); ++cue) {
    if (m_Timer.HasElapsed(cue->ms) == 0) continue;
    for (int slot = 0; slot < script.SlotCount(); ++slot) {
      if (m_pImages[slot] == nullptr) continue;
      // Show is applied before hide, so a slot named in both ends hidden.
      if (cue->show & (SlotSet{1} << slot)) m_pImages[slot]->Show(1, 0);
      if (cue->hide & (SlotSet{1} << slot)) m_pImages[slot]->Show(0, 0);
    }
    return;
  }
}

void CCutscenePlayer::End() {
  if (m_pHost == nullptr) return;
  // The soundtrack is stopped by the id of its sound. Leaving cutscene mode is the player's
  // hand-back to its host.
  if (m_pSoundtrack != nullptr && m_pSound != nullptr && m_pSoundtrack->GetSound() != nullptr) {
    m_pSound->Stop(m_pSoundtrack->GetSound()->GetId(), 0, false);
  }
  m_pHost->SetCutsceneMode(false);
}

bool CCutscenePlayer::Load(uint32_t id) {
  const CutsceneScript* script = FindCutsceneScript(id);
  if (script == nullptr) return false;
  m_pSoundtrack = LoadSoundtrack(script->soundEntry, script->soundObject, script->fromMusic);
  for (int slot = 0; slot < script->SlotCount(); ++slot) {
    // An image that fails to load leaves its slot null, and RunScript skips null slots; Load
    // returns false only for an unknown id.
    m_pImages[slot] = LoadImage(script->EntryOf(slot), script->ObjectOf(slot));
  }
  RegisterResources();
  return true;
}

bool CCutscenePlayer::Unload() {
  if (!m_pObjectList || !m_pArchives) return false;
  ReleaseResources();
  RestoreMusicVolume();
  m_pObjectList->RemoveSceneObject(nullptr, 1);
  // Objects leave the scene list before the archives release their data, and the pointers are
  // cleared so GetSoundtrack and GetImage return null.
  m_pArchives->Release(0, true);
  m_pSoundtrack = nullptr;
  for (CSprite*& image : m_pImages) image = nullptr;
  return true;
}

CSoundObject* CCutscenePlayer::LoadSoundtrack(uint32_t entry, uint32_t object, bool fromMusic) {
  if (!m_pArchives || !m_pObjectList) return nullptr;
  // fromMusic picks the music archive for the soundtrack entry, otherwise the cutscene archive.
  // The created object must be a speech, music or effect sound, or no soundtrack is used.
  CResource* sound = fromMusic ? m_pArchives->LoadMusic(entry) : m_pArchives->LoadCutscene(entry);
  if (sound == nullptr) return nullptr;
  CResource* built = m_pArchives->CreateObject(entry, object);
  if (built == nullptr) return nullptr;
  switch (built->GetSubtype()) {
    case SUB_SPEECHSOUND:
    case SUB_MUSICTRACK:
    case SUB_EFFECTSOUND: break;
    default: return nullptr;
  }
  m_pObjectList->AddSceneObject(built);
  return static_cast<CSoundObject*>(built);
}

CSprite* CCutscenePlayer::LoadImage(uint32_t entry, uint32_t object) {
  if (!m_pArchives || !m_pObjectList) return nullptr;
  if (m_pArchives->LoadCutscene(entry) == nullptr) return nullptr;
  CResource* built = m_pArchives->CreateObject(entry, object);
  if (built == nullptr || built->GetSubtype() != SUB_SPRITE) return nullptr;
  auto* image = static_cast<CSprite*>(built);
  // Images are drawn in screen space and start hidden; the first frame or a cue shows them.
  image->m_bWorldSpace = 0;
  image->Show(0, 0);
  m_pObjectList->AddSceneObject(image);
  return image;
}

void CCutscenePlayer::RegisterResources() {
  std::vector<CResource*> resources;
  m_pArchives->CollectResources(resources);
  // Every resource the archives hold, images and sounds alike, is registered with the display and
  // sound system.
  RegisterScreenResources(resources, m_pDisplay, m_pSound, 0);
}

void CCutscenePlayer::ReleaseResources() {
  if (!m_pArchives) return;
  std::vector<CResource*> resources;
  m_pArchives->CollectResources(resources);
  for (CResource* resource : resources) {
    // Each resource goes back to the display or the sound system by its type; other types are left
    // alone.
    if (resource->GetType() == RES_IMAGE && m_pDisplay != nullptr) {
      m_pDisplay->ReleaseImage(resource->GetId(), false);
    } else if (resource->GetType() == RES_SOUND && m_pSound != nullptr) {
      m_pSound->UnregisterSound(resource->GetId(), false);
    }
  }
}

void CCutscenePlayer::RestoreMusicVolume() {
  // -1 means nothing is saved, so calling this twice (Shutdown after Unload) changes the volume
  // only once.
  if (m_nSavedMusicVolume < 0) return;
  if (m_pSound != nullptr) m_pSound->SetMusicVolume(m_nSavedMusicVolume);
  m_nSavedMusicVolume = -1;
}
