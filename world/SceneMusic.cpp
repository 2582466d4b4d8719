// Music tracks. Rooms define them once, load and play them as they enter;
// playing one stops the others, and the one faded out last is released once
// the sound system has let it fall silent. A track's object belongs to its
// music entry and dies when the track is stopped.
#include "resources/MrfMgr.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "world/Scene.h"
#include "world/SceneLog.h"

// Defining an existing identifier again keeps the first record. The object stays null until
// LoadTrack makes it.
int CScene::DefineTrack(uint32_t trackId, uint32_t entryId) {
  m_tracks.try_emplace(trackId, CTrackRecord{trackId, entryId, nullptr});
  return 1;
}

int CScene::LoadTrack(uint32_t trackId) {
  const CTrackRecord* track = FindTrack(trackId);
  if (track == nullptr) {
    SceneLog("track not defined", trackId);
    return 1;
  }
  // A track that already has an object is not loaded a second time.
  if (track->object != nullptr) return 1;
  LoadTrackEntry(track->entryId);
  CreateTrackObject(track->entryId, trackId);
  return 1;
}

int CScene::LoadTrackEntry(uint32_t entryId) {
  if (m_pMusicArchive->LoadMusic(entryId) == nullptr) SceneLog("music entry not loaded", entryId);
  m_resourcesValid = 0;
  return 1;
}

int CScene::CreateTrackObject(uint32_t entryId, uint32_t trackId) {
  CTrackRecord* track = FindTrack(trackId);
  if (track == nullptr) {
    SceneLog("track not defined", trackId);
    return 1;
  }
  track->object = dynamic_cast<CMusicTrack*>(m_pMusicArchive->CreateObject(entryId, trackId));
  if (track->object == nullptr) SceneLog("track object not made", trackId);
  m_objectsValid = 0;
  return 1;
}

// Every other track with an object is told to stop, with a fade if asked, and the last of them in
// map order becomes the one to release. Example: tracks 1 and 2 are loaded and PlayTrack(2, 1)
// runs: track 1 gets fade and stop, m_trackToRelease becomes 1, and track 2 plays with a fade.
int CScene::PlayTrack(uint32_t trackId, int fade) {
  CTrackRecord* track = FindTrack(trackId);
  if (track == nullptr || track->object == nullptr) {
    SceneLog("track not loaded", trackId);
    return 1;
  }
  if (m_services.trackPlayed) m_services.trackPlayed(trackId, fade);
  // The track is wanted again: it is no longer released when silent.
  if (m_trackToRelease == trackId) m_trackToRelease = 0;
  bool stoppedOther = false;
  for (auto& [id, other] : m_tracks) {
    if (id == trackId || other.object == nullptr) continue;
    other.object->SetFade(fade != 0);
    other.object->SetCommand(SOUNDCMD_STOP);
    m_trackToRelease = id;
    stoppedOther = true;
  }
  track->object->ResetState();
  // A fade is used only if something was stopped, so a track starting from silence plays without
  // one.
  track->object->SetFade(fade != 0 && stoppedOther);
  track->object->SetCommand(SOUNDCMD_PLAY);
  return 1;
}

// The sound stops at once by entry, then the entry is released, which nulls the record's object
// through ForgetTrackObjectsOf. The definition stays, so LoadTrack can make the track again.
int CScene::StopTrack(uint32_t trackId) {
  const CTrackRecord* track = FindTrack(trackId);
  if (track == nullptr || track->object == nullptr) return 1;
  if (m_services.sound != nullptr) m_services.sound->Stop(track->entryId, 0, false);
  if (m_trackToRelease == trackId) m_trackToRelease = 0;
  UnloadTrackEntry(track->entryId);
  return 1;
}

int CScene::UnloadTrackEntry(uint32_t entryId) {
  if (!m_pMusicArchive) return 1;
  ForgetTrackObjectsOf(entryId);
  m_pMusicArchive->Release(entryId, false);
  m_resourcesValid = 0;
  m_objectsValid = 0;
  return 1;
}

// Called before the archive release, while the entry's group still holds the objects to compare.
void CScene::ForgetTrackObjectsOf(uint32_t entryId) {
  for (auto& [id, track] : m_tracks) {
    if (DiesWithEntry(*m_pMusicArchive, entryId, false, track.object)) track.object = nullptr;
  }
}

int CScene::UndefineTrack(uint32_t trackId, int all) {
  if (all != 0) {
    // StopTrack only changes the records' objects, not the map, so iterating here stays valid
    // until the clear.
    for (const auto& [id, track] : m_tracks) StopTrack(id);
    m_tracks.clear();
    return 1;
  }
  StopTrack(trackId);
  m_tracks.erase(trackId);
  return 1;
}

CTrackRecord* CScene::FindTrack(uint32_t trackId) {
  const auto it = m_tracks.find(trackId);
  return it == m_tracks.end() ? nullptr : &it->second;
}

CMusicTrack* CScene::FindTrackObject(uint32_t trackId) const {
  const auto it = m_tracks.find(trackId);
  return it == m_tracks.end() ? nullptr : it->second.object;
}

// Called from Update each frame. It waits while the sound system reports the entry as playing,
// that is while the fade-out runs. A track or object that has gone only clears the mark. Without a
// sound system the track is stopped at once.
void CScene::ReleaseFadedTrack() {
  if (m_trackToRelease == 0) return;
  const CTrackRecord* track = FindTrack(m_trackToRelease);
  if (track == nullptr || track->object == nullptr) {
    m_trackToRelease = 0;
    return;
  }
  if (m_services.sound != nullptr && m_services.sound->IsPlaying(track->entryId)) return;
  StopTrack(m_trackToRelease);
}
