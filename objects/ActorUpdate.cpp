// The hero's frame: walking and turning, drawing the chosen clips under the
// walk map's planes, footsteps, and the end of finished actions.
#include "graphics/FrameTable.h"
#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "sound/SoundObject.h"

// Without a walk map, or while hidden, nothing happens. If no clip is found for the state, even
// after the mirror and fallback searches, drawing and footsteps are skipped and m_pCurSprite keeps
// the last clip.
void CActor::Update(CPreDraw* pd, CSoundSystem* sound) {
  const CWalkMap* map = m_walker.GetWalkMap();
  if (map == nullptr || !m_bVisible) return;
  Advance();

  int mirrored = 0;
  CAnimSprite* body = FindAnimation(m_nAnimState, m_nFacing, mirrored);
  if (body == nullptr) return;
  int shadowMirrored = 0;
  CAnimSprite* shadow =
      m_bShadow ? FindAnimation(ACTOR_SHADOW, m_nFacing, shadowMirrored) : nullptr;

  m_pCurSprite = body;
  PlaceClip(*body, mirrored);
  body->SetMode(actor_rules::IsBlinkState(m_nAnimState) ? ANIM_BLINK : ANIM_ALL);
  if (shadow != nullptr) PlaceClip(*shadow, shadowMirrored);
  // Gestures play once so that EndFinishedAction can see them stop; the other states loop.
  body->SetRepeatCount(actor_rules::IsGestureState(m_nAnimState) ? 1 : 0);
  StartClip(*body);

  // The plane flags at the hero's feet decide the priority planes of both the shadow and the body.
  const uint32_t planes = map->GetBandFlags(m_ptPos.x, m_ptPos.y);
  // The shadow is drawn before the body so that the body lies over it.
  if (shadow != nullptr) DrawShadow(*shadow, *body, planes, pd);
  SetPlanes(*body, planes);
  body->SetShadeMode(m_bShadow ? SHADE_DEPTH : SHADE_NONE);
  body->Draw(pd);

  if (m_nAnimState == ACTOR_WALK) PlayFootsteps(sound, m_nFacing, body->m_nFrame);
  // This runs after drawing, so an action ends on the frame its clip is seen stopped.
  // m_pPrevSprite is set afterwards, so StartClip on the next frame compares against this body.
  if (!m_bActionDone) EndFinishedAction(*body);
  m_pPrevSprite = body;
}

void CActor::Advance() {
  if (m_nAction != ACTOR_DO_STOP) {
    // The walker moves only while the walk state is shown, so the walk waits while a turn plays.
    if (m_nAnimState == ACTOR_WALK && m_bWalking) {
      POINT position{m_ptPos.x, m_ptPos.y};
      int32_t facing = m_nWantedFacing;
      m_bWalking = m_walker.Step(position, facing) ? 1 : 0;
      m_ptPos = Point(position.x, position.y);
      if (!m_bFacingSet) m_nWantedFacing = facing;
    }
    // State and turn change only on timer ticks, so a turn advances 45 degrees per tick.
    if (FrameTimerExpired()) {
      m_nAnimState = AnimStateFor(m_nAction);
      if (m_nAnimState == ACTOR_TURN) m_nFacing = actor_rules::TurnStep(m_nFacing, m_nWantedFacing);
    }
  } else if (FrameTimerExpired()) {
    m_nAnimState = AnimStateFor(ACTOR_DO_STOP);
  }
}

void CActor::PlaceClip(CAnimSprite& clip, int mirrored) {
  clip.SetPosition(m_ptPos.x, m_ptPos.y);
  clip.UpdateScale(100, 0);
  clip.SetAnchor(m_ptAnchor.x, m_ptAnchor.y);
  clip.SetFps(m_nFps);
  clip.m_bWorldSpace = m_bWorldSpace;
  clip.Show(m_bVisible, 0);
  clip.m_bFlipX = mirrored;
}

void CActor::StartClip(CAnimSprite& body) {
  const bool gesture = actor_rules::IsGestureState(m_nAnimState);
  // The first clip ever is started without stopping anything; when the clip changes, the old one
  // is stopped before the new one plays.
  if (m_pPrevSprite == nullptr) {
    body.Play(PLAY_PLAYING);
  } else if (m_pPrevSprite != &body) {
    m_pPrevSprite->Play(PLAY_STOPPED);
    body.Play(PLAY_PLAYING);
  } else if (gesture && m_bGestureAsked && body.GetPlayState() == PLAY_STOPPED) {
    // The same gesture asked for again right after it ended: it plays
    // again instead of counting as played already.
    body.Play(PLAY_PLAYING);
  }
  if (gesture) m_bGestureAsked = 0;
}

void CActor::SetPlanes(CAnimSprite& clip, uint32_t planes) {
  if (planes != 0) {
    clip.SetPriorityOn(1);
    clip.SetPriorityPlanes(planes);
  } else {
    clip.SetPriorityOn(0);
  }
}

void CActor::DrawShadow(CAnimSprite& shadow, const CAnimSprite& body, uint32_t planes,
                        CPreDraw* pd) {
  // Outside a walk the shadow shows frame 1. During a walk it follows the body, so a body on frame
  // 12 with a 10-frame shadow shows shadow frame 10.
  int frame = 1;
  if (m_nAnimState == ACTOR_WALK) {
    // A shadow with fewer frames than the walk holds its last one.
    const auto count = [](const CAnimSprite& clip) {
      return clip.m_pFrameTable != nullptr ? static_cast<int>(clip.m_pFrameTable->GetFrameCount())
                                           : 0;
    };
    frame = count(shadow) >= count(body) ? body.m_nFrame.load() : count(shadow);
  }
  shadow.SetFrame(frame);
  SetPlanes(shadow, planes);
  shadow.Draw(pd);
}

void CActor::PlayFootsteps(CSoundSystem* sound, int facing, int frame) {
  const ActorFoot foot = actor_rules::FootAt(facing, frame);
  if (foot != ACTOR_FOOT_NONE) {
    // Material 0 plays nothing. A material with no sound for that foot returns early, which also
    // skips the update of the last footstep.
    const int material = m_walker.GetWalkMap()->GetMaterial(m_ptPos.x, m_ptPos.y);
    if (material != 0) {
      const SoundTable& table = foot == ACTOR_FOOT_A ? m_footstepsA : m_footstepsB;
      const auto it = table.find(material);
      if (it == table.end()) return;
      m_pFootstep = it->second;
      // Given on every game frame of the step frame; the sound object starts
      // the sound only when it is not playing already.
      m_pFootstep->SetCommand(SOUNDCMD_PLAY);
    }
  }
  // The last footstep sound is updated on every walking frame, also between steps.
  if (m_pFootstep != nullptr) m_pFootstep->Update(sound);
}

void CActor::EndFinishedAction(const CAnimSprite& body) {
  const bool facingReached = m_nFacing == m_nWantedFacing;
  switch (m_nAction) {
    case ACTOR_DO_TURN:
      if (facingReached) SetAction(ACTOR_DO_STOP);
      break;
    case ACTOR_DO_WALK:
      if (m_ptPos == m_ptTarget) {
        // On arrival the facing reached becomes the wanted one, so AnimStateFor sees no pending
        // turn.
        SetWantedFacing(m_nFacing);
        SetAction(ACTOR_DO_STOP);
      }
      break;
    case ACTOR_DO_GESTURE_3:
    case ACTOR_DO_GESTURE_4:
    case ACTOR_DO_GESTURE_5:
      // A gesture ends only once its clip has stopped and any turn before it has finished.
      if (body.GetPlayState() == PLAY_STOPPED && facingReached) SetAction(ACTOR_DO_STOP);
      break;
    default: break;
  }
}
